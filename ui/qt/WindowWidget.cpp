#include "WindowWidget.h"

#include "FontFaces.h"
#include "WidgetView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace ui::qt {

// A menu item's view is its action in the menu bar.
struct WindowWidget::MenuLink : ControlView {
    MenuLink(WindowWidget& w, MenuItem& i) : window(w), item(i) {}
    void sync(PropId id) override { window.syncMenu(item, id); }
    WindowWidget& window;
    MenuItem& item;
};

WindowWidget::WindowWidget(QtView& view, Window& window)
    : QWidget(nullptr), view_(view), window_(window), area_(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area_);
    area_->setAutoFillBackground(true);
    area_->setMouseTracking(true);
    area_->installEventFilter(this);
    syncWindow(PropId::FontName);
    for (Control* c : window_.controls()) {
        if (c->kind() == Kind::MenuItem) continue;
        if (std::unique_ptr<WidgetView> v = makeView(*this, *c)) {
            c->view = v.get();
            views_[c] = std::move(v);
        }
    }
    // Widgets are made for the controls that are shown; a hidden control gets its widget
    // when it is first shown.
    for (Control* c : window_.controls()) ensure(*c);
    built_ = true;
    orderFocus();
    restack();
    // The menu bar comes last: the desktop may be asked whether it shows menus itself.
    buildMenus();
    if (menuBar_) layout->setMenuBar(menuBar_);
    for (MenuItem* item : window_.menuItems()) {
        if (!actions_.count(item)) continue;
        menuLinks_.push_back(std::make_unique<MenuLink>(*this, *item));
        item->view = menuLinks_.back().get();
        for (PropId id : {PropId::Enabled, PropId::Visible, PropId::Checked}) syncMenu(*item, id);
    }
    for (PropId id : {PropId::Caption, PropId::BackColor, PropId::Width}) syncWindow(id);
    if (!window_.Icon.get().isEmpty() && pictures())
        setWindowIcon(QPixmap::fromImage(pictures()(window_.Icon)));
}

// A window shown again before this one was deleted already has its new widget's views.
void WindowWidget::detach() {
    // Once detached, the model window may be gone before this widget is: never touch it again.
    if (detached_) return;
    detached_ = true;
    syncing_ = true;
    for (auto& [control, v] : views_)
        if (v->control().view == v.get()) v->control().view = nullptr;
    for (auto& link : menuLinks_)
        if (link->item.view == link.get()) link->item.view = nullptr;
}

void WindowWidget::release() {
    if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
    // Shown again, the window comes back where it was, not where the desktop would place a
    // new one.
    const QPoint at = pos();
    destroy(true, true);
    move(at);
}

WindowWidget::~WindowWidget() {
    detach();
    // The controls' widgets go before their views.
    delete area_;
    area_ = nullptr;
}

QWidget* WindowWidget::ensure(Control& c) {
    auto it = views_.find(&c);
    if (it == views_.end()) return nullptr;
    WidgetView& v = *it->second;
    if (v.widget()) return v.widget();
    if (!c.Visible || (c.container() && !ensure(*c.container()))) return nullptr;
    v.create(parentFor(c));
    for (Control* child : window_.controls())
        if (child->container() == &c) ensure(*child);
    if (built_) {
        orderFocus();
        restack();
    }
    return v.widget();
}

QWidget* WindowWidget::widgetOf(const Control& c) const {
    auto it = views_.find(&c);
    return it == views_.end() ? nullptr : it->second->widget();
}

QWidget* WindowWidget::parentFor(Control& c) {
    Control* container = c.container();
    if (!container) return area_;
    auto it = views_.find(container);
    if (it == views_.end() || !it->second->widget()) return area_;
    return it->second->childParent(c.containerTab());
}

void WindowWidget::watch(QWidget* w, WidgetView* view) {
    owners_[w] = view;
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

// Labels, pictures and lines are drawn on the window itself, beneath the other controls, and
// among themselves in the order they were declared, the later on top.
void WindowWidget::restack() {
    const auto& all = window_.controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const Kind k = (*it)->kind();
        if (k != Kind::Label && k != Kind::Image && k != Kind::Line) continue;
        if (QWidget* w = widgetOf(**it)) w->lower();
    }
}

void WindowWidget::nameFrom(const Control& label) {
    if (std::find(nameSources_.begin(), nameSources_.end(), &label) == nameSources_.end())
        nameSources_.push_back(&label);
}

void WindowWidget::captionChanged(const Control& c) {
    if (std::find(nameSources_.begin(), nameSources_.end(), &c) == nameSources_.end()) return;
    for (auto& [control, v] : views_)
        if (v->nameSource() == &c) v->syncAccessibleName();
}

// The focus order is the order of the controls; a control with several stops (a toolbar's
// buttons) has them in its place.
void WindowWidget::orderFocus() {
    QWidget* previous = nullptr;
    for (Control* c : window_.focusOrder()) {
        auto it = views_.find(c);
        if (it == views_.end()) continue;
        for (QWidget* w : it->second->tabStops()) {
            if (previous) QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
    orderOptionStops();
}

namespace {
bool sameGroup(const Control& a, const Control& b) {
    return a.kind() == Kind::OptionButton && b.kind() == Kind::OptionButton && a.container() == b.container() &&
           a.containerTab() == b.containerTab();
}
} // namespace

void WindowWidget::optionsChanged(const Control& option) {
    if (built_) orderOptionStops(option);
}

// The place of each control in the focus order, as Window::focusOrder() sorts them: by
// TabIndex where one is set, else by the order of declaration, the earlier declared first.
namespace {
std::pair<int, int> focusPlace(const Control& c, int declared) { return {c.TabIndex >= 0 ? int(c.TabIndex) : declared, declared}; }
} // namespace

void WindowWidget::orderOptionStops() {
    std::vector<const Control*> done;
    for (Control* c : window_.controls())
        if (c->kind() == Kind::OptionButton &&
            std::none_of(done.begin(), done.end(), [c](const Control* d) { return sameGroup(*c, *d); })) {
            done.push_back(c);
            orderOptionStops(*c);
        }
}

// The group's stop: its selected option if the learner can reach it, else its first.
void WindowWidget::orderOptionStops(const Control& option) {
    const Control* stop = nullptr;
    bool stopSelected = false;
    std::pair<int, int> stopPlace;
    int declared = 0;
    for (Control* c : window_.controls()) {
        const int place = declared++;
        if (!sameGroup(option, *c) || !c->reachable()) continue;
        const bool selected = static_cast<OptionButton*>(c)->Value;
        const std::pair<int, int> at = focusPlace(*c, place);
        if (!stop || (selected && !stopSelected) || (selected == stopSelected && at < stopPlace)) {
            stop = c;
            stopSelected = selected;
            stopPlace = at;
        }
    }
    for (Control* c : window_.controls())
        if (QWidget* w = sameGroup(option, *c) ? widgetOf(*c) : nullptr)
            w->setFocusPolicy(c == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

Control* WindowWidget::nextOption(const Control& option, int step) const {
    std::vector<Control*> group;
    for (Control* c : window_.focusOrder())
        if (c == &option || (sameGroup(option, *c) && c->reachable() && widgetOf(*c))) group.push_back(c);
    if (group.size() < 2) return nullptr;
    const auto at = std::find(group.begin(), group.end(), &option) - group.begin();
    const auto n = qsizetype(group.size());
    return group[size_t((at + step + n) % n)];
}

// Ctrl+Tab and Ctrl+PageDown bring the next page of the window's tab control to the front
// (Ctrl+Shift+Tab and Ctrl+PageUp the previous) when the focus is outside it; inside, the tab
// control does it itself.
void WindowWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool back = key == Qt::Key_Backtab || key == Qt::Key_PageUp ||
                      (key == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
    const bool forward = !back && (key == Qt::Key_Tab || key == Qt::Key_PageDown);
    if (!ctrl || (!forward && !back)) {
        QWidget::keyPressEvent(event);
        return;
    }
    for (Control* c : window_.focusOrder()) {
        if (c->kind() != Kind::TabControl || !c->reachable() || !widgetOf(*c)) continue;
        auto& tabs = static_cast<TabControl&>(*c);
        const int count = int(tabs.Tabs.get().size());
        if (count < 2) continue;
        tabs.userShowTab((tabs.Tab + (back ? count - 1 : 1)) % count);
        return;
    }
    QWidget::keyPressEvent(event);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (view_.closeRequested) view_.closeRequested(window_);
}

void WindowWidget::syncWindow(PropId id) {
    switch (id) {
    case PropId::Caption:
        setWindowTitle(window_.Caption);
        setAccessibleName(window_.Caption);
        for (auto& [control, v] : views_)
            if (!v->nameSource()) v->syncAccessibleName();
        break;
    case PropId::FontName:
    case PropId::FontSize: {
        QFont f(drawnFamily(window_.FontName));
        f.setPointSizeF(window_.FontSize);
        area_->setFont(f);
        break;
    }
    case PropId::BackColor: {
        QPalette p = area_->palette();
        p.setColor(QPalette::Window, colorOf(window_.BackColor, QApplication::palette()));
        area_->setPalette(p);
        // Controls that inherited the old colour keep their own.
        for (auto& [control, v] : views_)
            if (!control->container()) v->sync(PropId::BackColor);
        break;
    }
    case PropId::Width:
    case PropId::Height: {
        // The client area as designed, grown where the design places controls beyond it, so
        // that no control is cut off by this desktop's larger title and menu bars. A control
        // that starts beyond the client area is out of view by design (a panel the window
        // shows by widening itself) and grows nothing.
        const int scaleWidth = window_.ScaleWidth(), scaleHeight = window_.ScaleHeight();
        int width = px(scaleWidth), height = px(scaleHeight);
        for (Control* control : window_.controls())
            if (!control->container() && control->kind() != Kind::Line && control->kind() != Kind::MenuItem &&
                control->kind() != Kind::Timer && control->Left < scaleWidth && control->Top < scaleHeight) {
                width = std::max(width, px(control->Left + control->Width) + 4);
                height = std::max(height, px(control->Top + control->Height) + 8);
            }
        area_->setFixedSize(width, height);
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::MSWindowsFixedSizeDialogHint;
        if (window_.ControlBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
        if (window_.MinButton) flags |= Qt::WindowMinimizeButtonHint;
        setWindowFlags(flags);
        adjustSize();
        setFixedSize(sizeHint());
        break;
    }
    default: break;
    }
}

void WindowWidget::syncFocus() {
    Control* focused = window_.focused();
    QWidget* w = focused ? widgetOf(*focused) : nullptr;
    if (!w || w->hasFocus()) return;
    Syncing scope(*this);
    w->setFocus(Qt::OtherFocusReason);
}

// ---- Menus -----------------------------------------------------------------------------------

// The menu bar's own menus are made at once; the menus below them when first opened. Every
// item's action exists from the start, so that its shortcut works before its menu was seen.
void WindowWidget::buildMenus() {
    for (MenuItem* item : window_.menuItems()) {
        if (!menuBar_) menuBar_ = new QMenuBar(this);
        if (hasChildren(item)) {
            if (!item->parentMenu()) {
                QMenu* menu = menuBar_->addMenu(item->Caption);
                actions_[item] = menu->menuAction();
                QObject::connect(menu, &QMenu::aboutToShow, this, [this, menu, item] { fillMenu(menu, item); });
            }
            continue;
        }
        auto* action = new QAction(item->isSeparator() ? QString() : item->Caption.get(), this);
        action->setSeparator(item->isSeparator());
        if (!item->Shortcut.get().isEmpty()) {
            action->setShortcut(QKeySequence(item->Shortcut));
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        QObject::connect(action, &QAction::triggered, this, [this, item] {
            window_.userClick(*item);
            syncMenu(*item, PropId::Checked);
        });
        actions_[item] = action;
    }
}

bool WindowWidget::hasChildren(MenuItem* item) const {
    for (MenuItem* other : window_.menuItems())
        if (other->parentMenu() == item) return true;
    return false;
}

void WindowWidget::fillMenu(QMenu* menu, MenuItem* parent) {
    if (!menu->actions().isEmpty()) return;
    for (MenuItem* item : window_.menuItems()) {
        if (item->parentMenu() != parent) continue;
        if (hasChildren(item)) {
            QMenu* sub = menu->addMenu(item->Caption);
            actions_[item] = sub->menuAction();
            QObject::connect(sub, &QMenu::aboutToShow, this, [this, sub, item] { fillMenu(sub, item); });
            for (PropId id : {PropId::Enabled, PropId::Visible}) syncMenu(*item, id);
        } else {
            menu->addAction(actions_[item]);
        }
    }
}

void WindowWidget::syncMenu(MenuItem& item, PropId id) {
    auto found = actions_.find(&item);
    if (found == actions_.end()) return;
    QAction* a = found->second;
    switch (id) {
    case PropId::Caption: if (!item.isSeparator()) a->setText(item.Caption); break;
    case PropId::Enabled: a->setEnabled(item.Enabled); break;
    case PropId::Visible: a->setVisible(item.Visible); break;
    case PropId::Checked:
        a->setCheckable(item.Checked);
        a->setChecked(item.Checked);
        break;
    default: break;
    }
}

// ---- Input -----------------------------------------------------------------------------------

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (syncing_) return false;
    WidgetView* v = nullptr;
    if (auto it = owners_.find(watched); it != owners_.end()) v = it->second;
    else if (watched != area_) return false;
    Control* c = v ? &v->control() : nullptr;
    switch (event->type()) {
    case QEvent::MouseMove: {
        // A move over a control goes up to the controls it lies in and to the window as
        // well: theirs is only the move over their own ground.
        auto* target = static_cast<QWidget*>(watched);
        for (QWidget* under = target->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
             under && under != target; under = under->parentWidget())
            if (auto it = owners_.find(under); it != owners_.end() && it->second != v) return false;
        window_.userHover(c);
        return false;
    }
    case QEvent::FocusOut:
        if (v) v->focusChanged(watched, false);
        return false;
    case QEvent::FocusIn:
        if (v) v->focusChanged(watched, true);
        // A label or a toolbar button that Tab reached is no focus the model knows of.
        if (c && window_.focused() != c && c->canTakeFocus()) {
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) window_.userFocus(*c);
            else window_.setFocus(c);
        }
        return false;
    case QEvent::ShortcutOverride: {
        // A menu shortcut wins over the field's own use of the chord (Ctrl+A selects all).
        auto* key = static_cast<QKeyEvent*>(event);
        const QString chord = QKeySequence(key->keyCombination()).toString();
        for (MenuItem* item : window_.menuItems())
            if (!item->Shortcut.get().isEmpty() && QKeySequence(item->Shortcut).toString() == chord) {
                event->ignore();
                return true;
            }
        return false;
    }
    case QEvent::KeyPress: {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        const bool plain = (keyEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (v && plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && v->press(watched))
            return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            window_.userEnter();
            return true;
        }
        if (key == Qt::Key_Escape) {
            window_.userEscape();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return v && v->input(watched, event);
}

} // namespace ui::qt
