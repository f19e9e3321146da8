#pragma once
// How a window is written (docs/windows.md shows one whole):
//
//   class Form42 : public ui::Window {
//       UI_FORM(Form42);                       // its name, and its constructor
//       UI_CONTROL(TextBox, Text1);            // each control declared once, by its name
//       UI_CONTROL(CommandButton, Command1);
//       ...
//   };
//
//   Form42::Form42(Program& program) : Window(program, Name) {
//       UI_ON(Command1, Click);                // calls Command1_Click()
//   }
//   void Form42::design() {                    // one statement per control, only what differs
//       *this << caption("Test A") << size(4800, 2400);
//       Command1 << at(120, 1200, 1095, 375) << caption("OK") << isDefault;
//   }
//
// A property a kind does not have (an Interval on a label) does not compile.
#include "Window.h"

#include <concepts>
#include <initializer_list>
#include <utility>

// Declares the control NAME of kind KIND (Label, TextBox, ...); the window knows it by NAME.
#define UI_CONTROL(KIND, NAME) ::ui::KIND NAME{this, QStringLiteral(#NAME)}
// A menu item under PARENT; a top-level menu is a UI_CONTROL(MenuItem, NAME).
#define UI_MENU(NAME, PARENT) ::ui::MenuItem NAME{this, QStringLiteral(#NAME), &PARENT}
// A control array, NAME(0), NAME(1), ...: elements come into being when first used.
#define UI_ARRAY(KIND, NAME) ::ui::ControlArray<::ui::KIND> NAME{this, QStringLiteral(#NAME)}
// Connects the event EVENT of CONTROL to the member function CONTROL_EVENT.
#define UI_ON(CONTROL, EVENT)                                                               \
    ::ui::events::EVENT(CONTROL) = [this](auto&&... args) {                                \
        return CONTROL##_##EVENT(std::forward<decltype(args)>(args)...);                    \
    }
// Connects the window's own event EVENT (Load, Unload, Activate, MouseMove) to Form_EVENT.
#define UI_ON_FORM(EVENT)                                                                   \
    this->EVENT = [this](auto&&... args) { return Form_##EVENT(std::forward<decltype(args)>(args)...); }
// Names a window class after its window and declares its constructor; the registry and
// program().form<CLASS>() find it by that name.
#define UI_FORM(CLASS)                                                                      \
public:                                                                                     \
    static constexpr char Name[] = #CLASS;                                                  \
    explicit CLASS(::ui::Program& program)

namespace ui {

// The events by their toolkit names, for UI_ON.
namespace events {
template <class C> auto& Click(C& c) { return c.Click; }
template <class C> auto& MouseMove(C& c) { return c.MouseMove; }
template <class C> auto& Change(C& c) { return c.Change; }
template <class C> auto& KeyPress(C& c) { return c.KeyPress; }
template <class C> auto& KeyUp(C& c) { return c.KeyUp; }
template <class C> auto& ButtonClick(C& c) { return c.ButtonClick; }
template <class C> auto& NavigateComplete(C& c) { return c.NavigateComplete; }
template <class C> auto& DownloadComplete(C& c) { return c.DownloadComplete; }
inline auto& Timer(ui::Timer& t) { return t.Tick; }
} // namespace events

// The design values, written Control << at(...) << caption(...).
namespace design {

template <class F>
struct Setter {
    F apply;
};
template <class F> Setter(F) -> Setter<F>;

template <class C, class F>
    requires std::derived_from<C, PropOwner>
C& operator<<(C& target, const Setter<F>& setter) {
    setter.apply(target);
    return target;
}

// Several values as one, to name what controls share: const auto result = locked << pointer(1);
template <class F, class G>
auto operator<<(Setter<F> first, Setter<G> second) {
    return Setter{[first = std::move(first), second = std::move(second)](auto& c) {
        first.apply(c);
        second.apply(c);
    }};
}

// Position and size in twips.
inline auto at(int left, int top, int width, int height) {
    return Setter{[=](Control& c) { c.Left = left; c.Top = top; c.Width = width; c.Height = height; }};
}
inline auto size(int width, int height) {
    return Setter{[=](Window& w) { w.Width = width; w.Height = height; }};
}
inline auto caption(QString text) {
    return Setter{[text = std::move(text)](auto& c) { c.Caption = text; }};
}
inline auto text(QString value) {
    return Setter{[value = std::move(value)](auto& c) { c.Text = value; }};
}
inline auto font(QString name, double points, bool bold = false) {
    return Setter{[=](auto& c) {
        c.FontName = name;
        c.FontSize = points;
        if constexpr (requires { c.FontBold; }) c.FontBold = bold;
    }};
}
// The face alone; the size stays the window's.
inline auto fontName(QString name) {
    return Setter{[name = std::move(name)](auto& c) { c.FontName = name; }};
}
inline auto back(Color color) { return Setter{[=](auto& c) { c.BackColor = color; }}; }
inline auto fore(Color color) { return Setter{[=](Control& c) { c.ForeColor = color; }}; }
inline auto tip(QString text) {
    return Setter{[text = std::move(text)](Control& c) { c.ToolTipText = text; }};
}
inline auto tag(QString text) {
    return Setter{[text = std::move(text)](Control& c) { c.Tag = text; }};
}
inline auto pointer(int kind) { return Setter{[=](Control& c) { c.MousePointer = kind; }}; }
inline auto tabIndex(int place) { return Setter{[=](Control& c) { c.TabIndex = place; }}; }
// Lies in a frame, or on page TAB of a tab control.
inline auto in(Control& container, int tab = 0) {
    return Setter{[&container, tab](Control& c) { c.placeIn(&container, tab); }};
}
inline const Setter underline{[](Control& c) { c.FontUnderline = true; }};
inline const Setter hidden{[](auto& c) { c.Visible = false; }};
inline const Setter disabled{[](Control& c) { c.Enabled = false; }};

inline const Setter isDefault{[](CommandButton& b) { b.Default = true; }};
inline const Setter isCancel{[](CommandButton& b) { b.Cancel = true; }};
inline const Setter locked{[](TextField& t) { t.Locked = true; }};
inline const Setter multiLine{[](TextBox& t) { t.MultiLine = true; }};
inline const Setter sorted{[](ComboBox& c) { c.Sorted = true; }};
inline const Setter checked{[](MenuItem& m) { m.Checked = true; }};
inline const Setter stretch{[](Image& i) { i.Stretch = true; }};
inline const Setter vertical{[](RangeControl& r) { r.Vertical = true; }};
inline const Setter dotted{[](Line& l) { l.BorderStyle = 3; }};
inline auto align(int alignment) { return Setter{[=](auto& c) { c.Alignment = alignment; }}; }
inline auto style(int kind) { return Setter{[=](ComboBox& c) { c.Style = kind; }}; }
inline auto items(QStringList list) {
    return Setter{[list = std::move(list)](auto& c) { c.setItems(list); }};
}
inline auto tabStops(std::vector<int> stops) {
    return Setter{[stops = std::move(stops)](ListBox& l) { l.TabStops = stops; }};
}
inline auto interval(int ms) { return Setter{[=](Timer& t) { t.Interval = ms; }}; }
inline auto range(int min, int max) {
    return Setter{[=](RangeControl& r) { r.Min = min; r.Max = max; }};
}
inline auto value(int v) { return Setter{[=](auto& c) { c.Value = v; }}; }
inline auto line(int x1, int y1, int x2, int y2) {
    return Setter{[=](Line& l) { l.set(x1, y1, x2, y2); }};
}
// The picture of an image, or of a button.
inline auto picture(QString key) {
    return Setter{[key = std::move(key)](auto& c) { c.Picture = key; }};
}
inline auto shortcut(QString chord) {
    return Setter{[chord = std::move(chord)](MenuItem& m) { m.Shortcut = chord; }};
}
inline auto tabs(QStringList captions) {
    return Setter{[captions = std::move(captions)](TabControl& t) { t.Tabs = captions; }};
}
// A label's border (1: a single line), or a window's.
inline auto border(int style) { return Setter{[=](Label& l) { l.BorderStyle = style; }}; }
inline auto border(Border style) { return Setter{[=](Window& w) { w.BorderStyle = style; }}; }
inline const Setter noControlBox{[](Window& w) { w.ControlBox = false; }};
inline const Setter minButton{[](Window& w) { w.MinButton = true; }};
inline const Setter notCentred{[](Window& w) { w.Centred = false; }};
inline auto icon(QString key) {
    return Setter{[key = std::move(key)](Window& w) { w.Icon = key; }};
}

} // namespace design
} // namespace ui
