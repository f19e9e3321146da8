#pragma once
// The real window of a model window: its frame (title, icon, size, close box), its menu bar,
// the focus order and the stacking of its controls, and the input that belongs to the window
// as a whole (hover over the background, focus, Enter, Esc, menu chords). Each control's
// widget is its kind's view (WidgetView.h).
#include "QtView.h"

#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace ui::qt {

class WidgetView;

class WindowWidget : public QWidget {
    Q_OBJECT
public:
    WindowWidget(QtView& view, Window& window);
    ~WindowWidget() override;
    // The model's controls stop reaching this window's widgets: the window was closed, and
    // the widgets wait to be deleted.
    void detach();
    // Hidden: gives back the platform window and the backing store, which hold an image of the
    // whole window; the next show makes them anew. The widgets stay.
    void release();

    Window& model() const { return window_; }
    const PictureSource& pictures() const { return view_.pictures(); }

    void syncWindow(PropId id);
    void syncFocus();

    // The control's widget, made now if the control and its containers are shown; else null.
    QWidget* ensure(Control& c);
    // The control's widget if it has one.
    QWidget* widgetOf(const Control& c) const;
    // Input on w goes through the window to the view.
    void watch(QWidget* w, WidgetView* view);
    // The label's caption names another control; a change of it renames that control.
    void nameFrom(const Control& label);
    void captionChanged(const Control& c);
    // Of each group of option buttons, Tab stops at one only: the selected one, else the
    // first; the arrow keys go on within the group. Called when an option changes.
    void optionsChanged(const Control& option);
    // The next (+1) or previous (-1) option button of the option's group, round; null if none.
    Control* nextOption(const Control& option, int step) const;

    // While a view brings its widget in step with the model, no signal of a widget is input.
    bool syncing() const { return syncing_; }
    class Syncing {
    public:
        explicit Syncing(WindowWidget& w) : w_(w), was_(w.syncing_) { w_.syncing_ = true; }
        ~Syncing() { w_.syncing_ = was_; }
        Syncing(const Syncing&) = delete;
        Syncing& operator=(const Syncing&) = delete;
    private:
        WindowWidget& w_;
        bool was_;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct MenuLink;
    QWidget* parentFor(Control& c);
    void orderFocus();
    void orderOptionStops();
    void orderOptionStops(const Control& option);
    void restack();
    void buildMenus();
    bool hasChildren(MenuItem* item) const;
    void fillMenu(QMenu* menu, MenuItem* parent);
    void syncMenu(MenuItem& item, PropId id);

    QtView& view_;
    Window& window_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* area_;
    std::map<const Control*, std::unique_ptr<WidgetView>> views_;
    std::map<QObject*, WidgetView*> owners_;
    std::vector<const Control*> nameSources_;
    std::map<Control*, QAction*> actions_;
    std::vector<std::unique_ptr<MenuLink>> menuLinks_;
    bool syncing_ = false;
    bool built_ = false;
    bool detached_ = false;
};

} // namespace ui::qt
