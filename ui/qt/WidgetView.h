#pragma once
// The widget of one control, kept in step with it. Each kind of control has its own view, in
// its own file; what every kind shares is here: the place in twips, visibility, the enabled
// state, the font, the colours, the tool tip and the pointer. A view turns input on its
// widget into the model's user events and holds no behaviour of the program.
#include "ui/Control.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <memory>
#include <vector>

class QEvent;
class QObject;
class QWidget;

namespace ui::qt {

class WindowWidget;

// Twips to pixels: 15 twips a pixel.
int px(int twips);
// A toolkit colour; the system colours (top bit set) come from the palette.
QColor colorOf(Color c, const QPalette& palette);
// Texts in the Kyrgyz font are shown with the Kyrgyz letters their stored characters stand
// for, and stored back the same way.
QString displayed(const Control& c, const QString& text);
QString storedText(const Control& c, const QString& text);
QFont fontOf(const Control& c);
Qt::Alignment alignmentOf(int alignment);
// A caption as a screen reader says it: without the mnemonic marker ("&&" is one "&").
QString withoutMnemonic(const QString& caption);
// Whether the control acts on a click although the toolkit gives it no focus (a label or a
// picture used as a link or a button): Tab reaches it, and Enter or Space is its click.
bool clickableByKey(const Control& c);
// A dotted frame over target while it has the focus, that neither moves nor covers it.
void showFocusFrame(QWidget* target, bool shown, bool picture);

class WidgetView : public ControlView {
public:
    WidgetView(WindowWidget& window, Control& control) : window_(window), control_(control) {}
    WidgetView(const WidgetView&) = delete;
    WidgetView& operator=(const WidgetView&) = delete;

    Control& control() const { return control_; }
    // Null until the control is first shown.
    QWidget* widget() const { return widget_; }
    // Makes the widget under parent and brings it in step with every property.
    void create(QWidget* parent);
    void sync(PropId id) final;

    // Where the controls lying in this one are placed (a tab control: the page of the tab).
    virtual QWidget* childParent(int tab) { return widget_; }
    // Input on one of this view's widgets that the window did not take (clicks, keys);
    // true when it is taken.
    virtual bool input(QObject* watched, QEvent* event) { return false; }
    // Enter or Space on watched, before the window's Enter: true when it pressed the control.
    virtual bool press(QObject* watched);

    // The widgets of this control that Tab stops at, in order; none when it takes no focus.
    virtual std::vector<QWidget*> tabStops() const;
    // The name a screen reader gives the control: its caption, else its tool tip, else the
    // caption of the label that describes it, else the window's caption (lines have none).
    virtual QString accessibleName() const;
    void syncAccessibleName();
    // The label whose caption names this control; null when its own caption or tip does.
    const Control* nameSource() const { return nameSource_; }
    // The focus came to watched (in) or left it: a control the toolkit draws no focus for
    // shows a focus frame.
    virtual void focusChanged(QObject* watched, bool in);

protected:
    virtual QWidget* build(QWidget* parent) = 0;
    // This kind's own properties; called for every change after the shared ones.
    virtual void syncOwn(PropId id) {}
    // Fields and lists take the ground and text colours of a text, not those of the window.
    virtual bool fieldColours() const { return false; }
    virtual void syncGeometry();
    virtual void syncColours();
    void applyPointer(QWidget* target) const;
    // A press of the mouse is the control's Click (labels, pictures, frames): true when taken.
    bool clickOnPress(QEvent* event);
    // Input on w reaches the window (hover, focus, Enter, Esc) and then input().
    void watch(QWidget* w);
    // While the view brings a widget in step, the widget's signals are no user input.
    bool syncing() const;

    WindowWidget& window_;
    Control& control_;

private:
    void syncShared(PropId id);
    const Control* describingLabel() const;
    QWidget* widget_ = nullptr;
    const Control* nameSource_ = nullptr;
    bool named_ = false;
};

// The view of each kind; null for the kinds that have no widget (timers, media controls)
// and for menu items, which the window's menu bar shows.
std::unique_ptr<WidgetView> makeView(WindowWidget& window, Control& control);

std::unique_ptr<WidgetView> makeFrameView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeLabelView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeTextBoxView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeComboBoxView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeListBoxView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeButtonView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeImageView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeLineView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeRangeView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeToolbarView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeTabView(WindowWidget& window, Control& control);
std::unique_ptr<WidgetView> makeWebPlaceholderView(WindowWidget& window, Control& control);

} // namespace ui::qt
