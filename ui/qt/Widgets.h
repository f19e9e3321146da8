#pragma once
// Small widgets the standard set lacks: a line, and a text field above an always-open list.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QListView>
#include <QListWidget>
#include <QStringListModel>
#include <functional>
#include <QStyledItemDelegate>
#include <QWidget>

namespace ui::qt {

class LineWidget : public QWidget {
public:
    using QWidget::QWidget;
    QPoint from, to;  // in the widget's own pixels
    QColor color;
    bool dotted = false;
protected:
    void paintEvent(QPaintEvent*) override;
};

// Option buttons and check boxes answer a click anywhere in their rectangle, not only on the
// mark and the caption.
template <class Button>
class WholeAreaButton : public Button {
public:
    using Button::Button;
protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};
using OptionWidget = WholeAreaButton<QRadioButton>;
using CheckWidget = WholeAreaButton<QCheckBox>;

class SimpleComboWidget : public QWidget {
public:
    explicit SimpleComboWidget(QWidget* parent);
    QLineEdit* edit;
    QListWidget* list;
protected:
    void resizeEvent(QResizeEvent*) override;
};

// A drop-down combo box drawn by the style, with a text field (or, not editable, the current
// item) and a list that opens under it. Lighter than QComboBox: the list and its popup are
// only made when first opened.
class DropDownCombo : public QWidget {
public:
    DropDownCombo(QWidget* parent, bool editable);
    QLineEdit* edit() const { return edit_; }  // null when not editable
    void setItems(const QStringList& items);
    int count() const { return int(items_.size()); }
    QString itemText(int row) const { return items_.value(row); }
    void setCurrentRow(int row);
    int currentRow() const { return row_; }
    void setText(const QString& text);  // the shown text, when not editable
    bool popupShown() const;
    void showPopup();
    void hidePopup();
    // The user picked an item: from the open list, or with the arrow keys.
    std::function<void(int row)> picked;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initStyleOption(class QStyleOptionComboBox* option) const;
    void pick(int row);
    QLineEdit* edit_ = nullptr;
    QStringList items_;
    QStringListModel* model_ = nullptr;
    QListView* popup_ = nullptr;
    int row_ = -1;
    QString text_;
};

// Draws list items that hold tab characters in columns.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(QObject* parent, std::vector<int> stops)
        : QStyledItemDelegate(parent), stops_(std::move(stops)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
private:
    std::vector<int> stops_;
};

} // namespace ui::qt
