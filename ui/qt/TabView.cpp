// A tab control: one page per tab, the controls of a tab on its page; the tab the learner
// brings to the front is the model's tab.
#include "WidgetView.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

#include "ui/Window.h"

#include <functional>

namespace ui::qt {

namespace {

// Tells when a page takes its place: a tab control lays out its pages only once it is shown.
class PageWatcher : public QObject {
public:
    PageWatcher(QObject* parent, std::function<void()> moved) : QObject(parent), moved_(std::move(moved)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) moved_();
        return false;
    }
private:
    std::function<void()> moved_;
};

class TabView : public WidgetView {
public:
    using WidgetView::WidgetView;
    QWidget* childParent(int tab) override {
        QWidget* page = tabs_ ? tabs_->widget(tab) : nullptr;
        return page ? page : widget();
    }
    // The row of tabs takes the focus in the tab control's place; the arrow keys, Ctrl+Tab and
    // Ctrl+PageDown bring another page to the front.
    std::vector<QWidget*> tabStops() const override {
        if (tabs_ && tabs_->count() > 0) return {tabs_->tabBar()};
        return {};
    }
    // Named as a screen reader names a row of tabs: by the tab in front.
    QString accessibleName() const override {
        const auto& tabControl = static_cast<const TabControl&>(control_);
        const QString front = withoutMnemonic(tabControl.Tabs.get().value(tabControl.Tab)).simplified();
        return front.isEmpty() ? WidgetView::accessibleName() : front;
    }

protected:
    QWidget* build(QWidget* parent) override {
        tabs_ = new QTabWidget(parent);
        // The controls on the pages are placed from the tab control's top: when the pages
        // move below the tabs, the controls go with them, whenever they were made.
        watcher_ = new PageWatcher(tabs_, [this] {
            for (Control* c : control_.window().controls())
                if (c->container() == &control_ && c->view) c->view->sync(PropId::Top);
        });
        QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int tab) {
            if (!syncing()) static_cast<TabControl&>(control_).userShowTab(tab);
        });
        return tabs_;
    }
    void syncOwn(PropId id) override {
        auto& tabControl = static_cast<TabControl&>(control_);
        if (tabs_->count() != tabControl.Tabs.get().size()) {
            while (tabs_->count()) delete tabs_->widget(0);
            for (const QString& caption : tabControl.Tabs.get()) {
                // Pages in the face colour, as the labels on them are.
                auto* page = new QWidget;
                page->setAutoFillBackground(true);
                page->installEventFilter(watcher_);
                tabs_->addTab(page, caption);
            }
        }
        if (id == PropId::Tab || id == PropId::Tabs) {
            tabs_->setCurrentIndex(tabControl.Tab);
            syncAccessibleName();
            tabs_->tabBar()->setAccessibleName(accessibleName());
        }
    }

private:
    QTabWidget* tabs_ = nullptr;
    PageWatcher* watcher_ = nullptr;
};

} // namespace

std::unique_ptr<WidgetView> makeTabView(WindowWidget& window, Control& control) {
    return std::make_unique<TabView>(window, control);
}

} // namespace ui::qt
