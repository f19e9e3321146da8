#pragma once
// The controls of the form toolkit: plain objects holding each control's properties and
// raising its events with the toolkit's semantics. Windows own them as members.
#include "Prop.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace ui {

class Window;
class MediaDevice;
class WebEngine;

enum class Kind {
    Frame, Label, TextBox, ComboBox, ListBox, CommandButton, OptionButton, CheckBox, Timer,
    MenuItem, Image, Line, ProgressBar, Slider, Toolbar, TabControl, MediaControl, WebView
};

enum Pointer { DefaultPointer = 0, ArrowPointer = 1, HandPointer = 99 };
enum Align { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

// Key codes of KeyPress and KeyUp.
constexpr int KeyBack = 8;
constexpr int KeyReturn = 13;
constexpr int KeyDelete = 46;

// The keys that move the caret of a field without typing.
enum class CaretKey { Left, Right, Home, End };

// The Qt side's view of one control: told of every property change.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void sync(PropId id) = 0;
};

class Control : public PropOwner {
public:
    Control(Window* window, QString name, Kind kind);
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Window& window() const { return *window_; }
    const QString& name() const { return name_; }
    Kind kind() const { return kind_; }

    // The frame or tab control this control lies in (nullptr: the window), and the tab.
    Control* container() const { return container_; }
    int containerTab() const { return containerTab_; }
    void placeIn(Control* container, int tab = 0) { container_ = container; containerTab_ = tab; }

    // Puts every property back to the toolkit's default, as a freshly created control.
    void reset();
    // Reads a property by its toolkit name as text; false when this kind has no such property.
    bool read(const QString& property, QString& out) const;
    virtual bool canTakeFocus() const { return false; }
    // Whether the user can reach it: visible and enabled, and so are its containers.
    bool reachable() const;

    void propertyChanged(PropId id) override;
    // Called once the window's design values are all set.
    virtual void designed() {}

    void move(int left, int top, int width = -1, int height = -1);
    void font(const QString& name, double size, bool bold = false);
    QString effectiveFontName() const;
    double effectiveFontSize() const;

    Prop<int> Left{this, "Left", PropId::Left, 0};
    Prop<int> Top{this, "Top", PropId::Top, 0};
    Prop<int> Width{this, "Width", PropId::Width, 0};
    Prop<int> Height{this, "Height", PropId::Height, 0};
    Prop<bool> Visible{this, "Visible", PropId::Visible, true};
    Prop<bool> Enabled{this, "Enabled", PropId::Enabled, true};
    Prop<QString> Caption{this, "Caption", PropId::Caption};
    Prop<Color> BackColor{this, "BackColor", PropId::BackColor, ButtonFace};
    Prop<Color> ForeColor{this, "ForeColor", PropId::ForeColor, ButtonText};
    // An empty font name and a zero size take the window's font, as the designer does.
    Prop<QString> FontName{this, "FontName", PropId::FontName, {}, &fontNameText};
    Prop<double> FontSize{this, "FontSize", PropId::FontSize, 0, &fontSizeText};
    Prop<bool> FontBold{this, "FontBold", PropId::FontBold, false};
    // Drawn with the font's weight and face, so it shares their id.
    Prop<bool> FontUnderline{this, "FontUnderline", PropId::FontBold, false};
    Prop<QString> ToolTipText{this, "ToolTipText", PropId::ToolTip};
    Prop<QString> Tag{this, "Tag", PropId::Tag};
    Prop<int> MousePointer{this, "MousePointer", PropId::MousePointer, DefaultPointer};
    // The place in the window's focus order; -1 keeps the order of declaration.
    Prop<int> TabIndex{this, "TabIndex", PropId::TabIndex, -1};

    std::function<void()> Click;
    std::function<void()> MouseMove;
    // Whether a handler answers the Click: an element of a control array asks its array.
    bool handlesClick() const { return arrayClick ? bool(*arrayClick) : bool(Click); }
    // The array's Click, set by the array for its elements.
    const std::function<void(int)>* arrayClick = nullptr;

    // The Qt side's view, kept in step with every change; null when the window is not shown.
    ControlView* view = nullptr;

    void raise(const std::function<void()>& handler) { if (handler) handler(); }

    // While a ViewHold of a control lives, its view learns of the changes once, when the hold
    // ends: a paste types many characters, each raising its events, and the screen needs to
    // show only the last state.
    class ViewHold {
    public:
        explicit ViewHold(Control& c) : c_(c) { ++c_.viewHolds_; }
        ~ViewHold() { c_.releaseView(); }
        ViewHold(const ViewHold&) = delete;
        ViewHold& operator=(const ViewHold&) = delete;
    private:
        Control& c_;
    };

protected:
    // What a reset does beyond the properties (a timer's clock, a player).
    virtual void resetOwn() {}
    // A property of this kind changed by the program (not quietly): raise its event.
    virtual void changedByProgram(PropId) {}
    // Values read by name that are no stored property (ListCount, List(3), SelText).
    virtual bool readDerived(const QString&, QString&) const { return false; }

private:
    static QString fontNameText(const PropOwner& owner, const QString&);
    static QString fontSizeText(const PropOwner& owner, const double&);

    void releaseView();

    Window* window_;
    QString name_;
    Kind kind_;
    Control* container_ = nullptr;
    int containerTab_ = 0;
    int viewHolds_ = 0;
    std::vector<PropId> heldChanges_;
};

class Frame : public Control {
public:
    Frame(Window* w, QString name) : Control(w, std::move(name), Kind::Frame) {}
};

class Label : public Control {
public:
    Label(Window* w, QString name);
    Prop<int> Alignment{this, "Alignment", PropId::Alignment, AlignLeft};
    Prop<int> BorderStyle{this, "BorderStyle", PropId::BorderStyle, 0};
    std::function<void()> Change;
protected:
    void changedByProgram(PropId id) override;
};

// What a text box and the field of a combo box share: the text, its selection, and typing.
class TextField : public Control {
public:
    // A one-line field holds at most this many characters, as the desktop's fields do: a
    // character typed into a full field is refused (its KeyPress is still raised), a paste
    // is cut where the field is full, and a longer text set by the program is cut too, so
    // that the field on the screen always holds the model's text.
    static constexpr int MaxLength = 32767;

    TextField(Window* w, QString name, Kind kind);

    Prop<QString> Text{this, "Text", PropId::Text};
    Prop<int> SelStart{this, "SelStart", PropId::Selection, 0};
    Prop<int> SelLength{this, "SelLength", PropId::Selection, 0};
    Prop<bool> Locked{this, "Locked", PropId::Locked, false};

    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> Change;
    std::function<void(int keyCode)> KeyUp;

    QString SelText() const;
    void setSelection(int start, int length);

    // User input, in the toolkit's order: KeyPress, the edit, Change, KeyUp. A character
    // beyond the first plane (an emoji) is one key: KeyPress gets its code point.
    void userType(QChar ch) { userType(char32_t(ch.unicode())); }
    void userType(char32_t ch);
    // Whether a character can be typed into a one-line field: no control characters, no
    // line breaks, nothing unassigned.
    static bool typeable(char32_t ch);
    void userBackspace();
    void userDelete();
    // Enter reaching the field: KeyPress with code 13, nothing inserted.
    void userReturn();
    // A paste, typed as the learner would type it: character by character through userType,
    // each with its events. A line break ends it; characters that are not printable are left
    // out; what does not fit into the full field is cut. A field that cannot be edited takes
    // none of it. The view shows the end state once.
    void userPaste(const QString& text);
    // Left, Right, Home, End: the caret moves, a selection collapses; no event.
    void userMoveCaret(CaretKey key);
    // An edit that is no typed character (a cut, an undo): the new text, then Change.
    void userReplace(const QString& text, int caret) {
        if (editable()) userEdit(text.left(maxLength()), std::min(caret, maxLength()));
    }
    bool canTakeFocus() const override { return true; }
    virtual bool editable() const { return !Locked; }
    virtual int maxLength() const { return MaxLength; }
    void propertyChanged(PropId id) override;

protected:
    void changedByProgram(PropId id) override;
    bool readDerived(const QString& property, QString& out) const override;
    void userEdit(const QString& text, int caret);
    // The user changed the text; called before Change is raised.
    virtual void userEdited() {}
};

class TextBox : public TextField {
public:
    TextBox(Window* w, QString name);
    Prop<int> Alignment{this, "Alignment", PropId::Alignment, AlignLeft};
    Prop<bool> MultiLine{this, "MultiLine", PropId::MultiLine, false};
    // Several lines hold as much as memory allows.
    int maxLength() const override { return MultiLine ? std::numeric_limits<int>::max() : MaxLength; }
};

// Style 0: drop-down combo; 1: text field above an always-open list; 2: drop-down list.
class ComboBox : public TextField {
public:
    enum Style { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };
    ComboBox(Window* w, QString name);

    Prop<int> Style{this, "Style", PropId::Style, DropDownCombo};
    Prop<int> ListIndex{this, "ListIndex", PropId::ListIndex, -1};
    // Items added later go to their place in the list's order.
    Prop<bool> Sorted{this, "Sorted", PropId::Sorted, false};
    Prop<QStringList> Items{this, "List", PropId::List};
    // The row the list shows, and where the arrow keys go on from: ListIndex, except that a
    // list always open under its field follows the typing to the first item that starts
    // with the text (in any case). That is no pick: no Click, ListIndex and Text stay. An
    // emptied field leaves no row highlighted; a text no item starts with leaves the list
    // where the typing led it last.
    Prop<int> Highlight{this, "", PropId::Highlight, -1};

    const QStringList& List() const { return Items; }
    int ListCount() const { return int(Items.get().size()); }
    void AddItem(const QString& item);
    void setItems(QStringList items);
    void Clear();

    // A pick from the list by the user: ListIndex and Text change, then Click; no Change.
    void userPick(int index);
    // The arrow keys: the item before (-1) or after (+1) the highlighted one becomes a pick;
    // at either end nothing happens.
    void userStep(int delta);
    bool editable() const override { return Style != DropDownList && !Locked; }
    void propertyChanged(PropId id) override;

protected:
    void changedByProgram(PropId id) override;
    void userEdited() override;
    bool readDerived(const QString& property, QString& out) const override;
};

class ListBox : public Control {
public:
    ListBox(Window* w, QString name);
    Prop<int> ListIndex{this, "ListIndex", PropId::ListIndex, -1};
    Prop<QStringList> Items{this, "List", PropId::List};
    // Tab stops in pixels for items holding tab characters.
    Prop<std::vector<int>> TabStops{this, "TabStops", PropId::TabStops};
    const QStringList& List() const { return Items; }
    int ListCount() const { return int(Items.get().size()); }
    void AddItem(const QString& item);
    void setItems(QStringList items);
    void Clear();
    QString Text() const;
    void userPick(int index);
    // The arrow keys: the previous (-1) or next (+1) item becomes a pick; at either end
    // nothing happens.
    void userStep(int delta);
    bool canTakeFocus() const override { return true; }
protected:
    void changedByProgram(PropId id) override;
    bool readDerived(const QString& property, QString& out) const override;
};

class CommandButton : public Control {
public:
    CommandButton(Window* w, QString name);
    Prop<bool> Default{this, "Default", PropId::Default, false};
    Prop<bool> Cancel{this, "Cancel", PropId::Cancel, false};
    Prop<QString> Picture{this, "Picture", PropId::Picture};  // picture key, shown instead of a caption
    bool canTakeFocus() const override { return true; }
protected:
    void changedByProgram(PropId id) override;
};

// Option buttons of one container exclude each other; a value set by the program raises no Click.
class OptionButton : public Control {
public:
    OptionButton(Window* w, QString name);
    // Reads -1 when selected, 0 when not.
    Prop<bool> Value{this, "Value", PropId::Value, false,
                     [](const PropOwner&, const bool& v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }};
    bool canTakeFocus() const override { return true; }
protected:
    void changedByProgram(PropId id) override;
};

// Value 0 unticked, 1 ticked, 2 greyed tick.
class CheckBox : public Control {
public:
    CheckBox(Window* w, QString name);
    Prop<int> Value{this, "Value", PropId::Value, 0};
    bool canTakeFocus() const override { return true; }
};

class Timer : public Control {
public:
    Timer(Window* w, QString name);
    ~Timer() override;
    Prop<int> Interval{this, "Interval", PropId::Interval, 0};
    std::function<void()> Tick;  // the Timer event
    bool running() const { return clockId_ != 0; }
    void designed() override { restart(); }
protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;
private:
    void restart();
    void stopClock();
    int clockId_ = 0;
};

class MenuItem : public Control {
public:
    MenuItem(Window* w, QString name, MenuItem* parent = nullptr);
    MenuItem* parentMenu() const { return parent_; }
    bool isSeparator() const { return Caption.get() == QLatin1String("-"); }
    Prop<bool> Checked{this, "Checked", PropId::Checked, false};
    Prop<QString> Shortcut{this, "Shortcut", PropId::Shortcut};  // "Ctrl+Q", "F1"; empty for none
private:
    MenuItem* parent_;
};

class Image : public Control {
public:
    Image(Window* w, QString name);
    Prop<QString> Picture{this, "Picture", PropId::Picture};
    Prop<bool> Stretch{this, "Stretch", PropId::Stretch, false};
};

// Drawn from (X1,Y1) to (X2,Y2); BorderStyle 1 solid, 3 dotted.
class Line : public Control {
public:
    Line(Window* w, QString name);
    Prop<int> X1{this, "X1", PropId::X1, 0};
    Prop<int> Y1{this, "Y1", PropId::Y1, 0};
    Prop<int> X2{this, "X2", PropId::X2, 0};
    Prop<int> Y2{this, "Y2", PropId::Y2, 0};
    Prop<int> BorderStyle{this, "BorderStyle", PropId::BorderStyle, 1};
    void set(int x1, int y1, int x2, int y2) { X1 = x1; Y1 = y1; X2 = x2; Y2 = y2; }
};

// Progress bar and slider: a position between Min and Max.
class RangeControl : public Control {
public:
    RangeControl(Window* w, QString name, Kind kind);
    Prop<int> Min{this, "Min", PropId::Min, 0};
    Prop<int> Max{this, "Max", PropId::Max, 100};
    Prop<int> Value{this, "Value", PropId::Value, 0};
    Prop<bool> Vertical{this, "Vertical", PropId::Orientation, false};
};

class ProgressBar : public RangeControl {
public:
    ProgressBar(Window* w, QString name) : RangeControl(w, std::move(name), Kind::ProgressBar) {}
};

// A value set by the program raises Change, as a move by the user does.
class Slider : public RangeControl {
public:
    Slider(Window* w, QString name);
    Prop<int> SelStart{this, "SelStart", PropId::Selection, 0};
    std::function<void()> Change;
    void userSlide(int value);
    bool canTakeFocus() const override { return true; }
protected:
    void changedByProgram(PropId id) override;
};

class Toolbar : public Control {
public:
    struct Button {
        QString key;
        QString toolTip;
        QString picture;
        int value = 0;  // 1 pressed, 0 released
        bool operator==(const Button&) const = default;
    };
    Toolbar(Window* w, QString name);
    // Reads as KEY:VALUE for each button, in order.
    Prop<std::vector<Button>> Buttons{this, "Buttons", PropId::Buttons, {}, &buttonsText};
    void addButton(QString key, QString toolTip, QString picture);
    const Button* button(const QString& key) const;
    void setButtonValue(const QString& key, int value);
    std::function<void(const Button&)> ButtonClick;
    void userClick(const QString& key);
protected:
    bool readDerived(const QString& property, QString& out) const override;
private:
    static QString buttonsText(const PropOwner&, const std::vector<Button>& buttons);
};

class TabControl : public Control {
public:
    TabControl(Window* w, QString name);
    Prop<QStringList> Tabs{this, "Tabs", PropId::Tabs};
    Prop<int> Tab{this, "Tab", PropId::Tab, 0};
    std::function<void()> Change;  // another tab came to the front
    void userShowTab(int tab);
protected:
    void changedByProgram(PropId id) override;
};

// Plays an audio file on the toolkit's media commands.
class MediaControl : public Control {
public:
    MediaControl(Window* w, QString name);
    ~MediaControl() override;
    Prop<QString> FileName{this, "FileName", PropId::Text};
    void Command(const QString& command);
    MediaDevice* device() const { return device_.get(); }
protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;
private:
    MediaDevice& ensureDevice();
    std::unique_ptr<MediaDevice> device_;
};

class WebView : public Control {
public:
    WebView(Window* w, QString name);
    ~WebView() override;
    WebEngine& engine();
    std::function<void()> NavigateComplete;
    std::function<void()> DownloadComplete;
protected:
    void resetOwn() override;
    bool readDerived(const QString& property, QString& out) const override;
private:
    std::unique_ptr<WebEngine> engine_;
};

QString boolText(bool b);

} // namespace ui
