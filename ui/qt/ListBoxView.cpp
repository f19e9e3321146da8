// A list box: a pick with the mouse, or a step with the arrow keys, is the model's pick.
// Items holding tab characters are drawn in columns at the tab stops.
#include "WidgetView.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <functional>

namespace ui::qt {

namespace {

class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TabStopDelegate(QObject* parent, std::vector<int> stops)
        : QStyledItemDelegate(parent), stops_(std::move(stops)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextOption textOption;
        QList<qreal> tabs;
        for (int s : stops_) tabs.append(s);
        textOption.setTabArray(tabs);
        painter->save();
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                            : QPalette::Text));
        painter->drawText(QRectF(opt.rect.adjusted(3, 0, 0, 0)), text, textOption);
        painter->restore();
    }

private:
    std::vector<int> stops_;
};

// A list that the focus reaches (by Tab) makes no pick: the item view's own habit of making
// its first row current when it gets the focus is no choice of the learner's.
class ListWidget : public QListWidget {
public:
    using QListWidget::QListWidget;
    bool focusing = false;
    std::function<void()> focused;

protected:
    void focusInEvent(QFocusEvent* e) override {
        focusing = true;
        QListWidget::focusInEvent(e);
        focusing = false;
        if (focused) focused();
    }
};

class ListBoxView : public WidgetView {
public:
    using WidgetView::WidgetView;
    bool input(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if ((e->key() != Qt::Key_Up && e->key() != Qt::Key_Down) || e->modifiers() != Qt::NoModifier) return false;
        listBox().userStep(e->key() == Qt::Key_Down ? 1 : -1);
        return true;
    }

protected:
    QWidget* build(QWidget* parent) override {
        ListBox& l = listBox();
        list_ = new ListWidget(parent);
        if (!l.TabStops.get().empty()) list_->setItemDelegate(new TabStopDelegate(list_, l.TabStops));
        QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
            if (!syncing() && !list_->focusing) listBox().userPick(row);
        });
        list_->focused = [this] {
            if (list_->currentRow() == listBox().ListIndex) return;
            WindowWidget::Syncing scope(window_);
            list_->setCurrentRow(listBox().ListIndex);
        };
        return list_;
    }
    bool fieldColours() const override { return true; }
    void syncOwn(PropId id) override {
        ListBox& l = listBox();
        if (id == PropId::List) {
            list_->clear();
            for (const QString& item : l.List()) list_->addItem(displayed(l, item));
        }
        if (id == PropId::ListIndex || id == PropId::List) list_->setCurrentRow(l.ListIndex);
    }

private:
    ListBox& listBox() const { return static_cast<ListBox&>(control_); }
    ListWidget* list_ = nullptr;
};

} // namespace

std::unique_ptr<WidgetView> makeListBoxView(WindowWidget& window, Control& control) {
    return std::make_unique<ListBoxView>(window, control);
}

} // namespace ui::qt

#include "ListBoxView.moc"
