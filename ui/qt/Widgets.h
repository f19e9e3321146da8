#pragma once
// Small widgets the standard set lacks: a line, and a text field above an always-open list.
#include <QLineEdit>
#include <QListWidget>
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

class SimpleComboWidget : public QWidget {
public:
    explicit SimpleComboWidget(QWidget* parent);
    QLineEdit* edit;
    QListWidget* list;
protected:
    void resizeEvent(QResizeEvent*) override;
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
