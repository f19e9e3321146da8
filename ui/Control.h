#pragma once
// The controls of the form toolkit: plain objects holding each control's properties and
// raising its events with the toolkit's semantics. Windows own them as members.
#include "Prop.h"

#include <functional>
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
    virtual bool read(const QString& property, QString& out) const;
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

    Prop<int> Left{this, PropId::Left, 0};
    Prop<int> Top{this, PropId::Top, 0};
    Prop<int> Width{this, PropId::Width, 0};
    Prop<int> Height{this, PropId::Height, 0};
    Prop<bool> Visible{this, PropId::Visible, true};
    Prop<bool> Enabled{this, PropId::Enabled, true};
    Prop<QString> Caption{this, PropId::Caption};
    Prop<Color> BackColor{this, PropId::BackColor, ButtonFace};
    Prop<Color> ForeColor{this, PropId::ForeColor, ButtonText};
    // An empty font name and a zero size take the window's font, as the designer does.
    Prop<QString> FontName{this, PropId::FontName};
    Prop<double> FontSize{this, PropId::FontSize, 0};
    Prop<bool> FontBold{this, PropId::FontBold, false};
    Prop<QString> ToolTipText{this, PropId::ToolTip};
    Prop<QString> Tag{this, PropId::Tag};
    Prop<int> MousePointer{this, PropId::MousePointer, DefaultPointer};

    std::function<void()> Click;
    std::function<void()> MouseMove;

    // The Qt side listens here to keep its widget in step.
    std::function<void(PropId)> onView;

    void raise(const std::function<void()>& handler) { if (handler) handler(); }

protected:
    virtual void resetOwn() {}
    // A property of this kind changed by the program (not quietly): raise its event.
    virtual void changedByProgram(PropId) {}

private:
    Window* window_;
    QString name_;
    Kind kind_;
    Control* container_ = nullptr;
    int containerTab_ = 0;
};

class Frame : public Control {
public:
    Frame(Window* w, QString name) : Control(w, std::move(name), Kind::Frame) {}
};

class Label : public Control {
public:
    Label(Window* w, QString name);
    Prop<int> Alignment{this, PropId::Alignment, AlignLeft};
    Prop<int> BorderStyle{this, PropId::BorderStyle, 0};
    std::function<void()> Change;
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;
};

// What a text box and the field of a combo box share: the text, its selection, and typing.
class TextField : public Control {
public:
    TextField(Window* w, QString name, Kind kind);

    Prop<QString> Text{this, PropId::Text};
    Prop<int> SelStart{this, PropId::Selection, 0};
    Prop<int> SelLength{this, PropId::Selection, 0};
    Prop<bool> Locked{this, PropId::Locked, false};

    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> Change;
    std::function<void(int keyCode)> KeyUp;

    QString SelText() const;
    void setSelection(int start, int length);

    // User input, in the toolkit's order: KeyPress, the edit, Change, KeyUp.
    void userType(QChar ch);
    void userBackspace();
    void userDelete();
    // Enter reaching the field: KeyPress with code 13, nothing inserted.
    void userReturn();
    // An edit that is no typed character (a paste, a cut): the new text, then Change.
    void userReplace(const QString& text, int caret) { if (editable()) userEdit(text, caret); }
    bool canTakeFocus() const override { return true; }
    bool read(const QString& property, QString& out) const override;
    virtual bool editable() const { return !Locked; }

protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;
    void userEdit(const QString& text, int caret);
};

class TextBox : public TextField {
public:
    TextBox(Window* w, QString name);
    Prop<int> Alignment{this, PropId::Alignment, AlignLeft};
    Prop<bool> MultiLine{this, PropId::MultiLine, false};
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
};

// Style 0: drop-down combo; 1: text field above an always-open list; 2: drop-down list.
class ComboBox : public TextField {
public:
    enum Style { DropDownCombo = 0, SimpleCombo = 1, DropDownList = 2 };
    ComboBox(Window* w, QString name);

    Prop<int> Style{this, PropId::Style, DropDownCombo};
    Prop<int> ListIndex{this, PropId::ListIndex, -1};
    bool Sorted = false;

    const QStringList& List() const { return list_; }
    int ListCount() const { return list_.size(); }
    void AddItem(const QString& item);
    void setItems(QStringList items);
    void Clear();

    // A pick from the list by the user: ListIndex and Text change, then Click; no Change.
    void userPick(int index);
    bool editable() const override { return Style != DropDownList && !Locked; }
    bool read(const QString& property, QString& out) const override;

protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;

private:
    QStringList list_;
};

class ListBox : public Control {
public:
    ListBox(Window* w, QString name);
    Prop<int> ListIndex{this, PropId::ListIndex, -1};
    const QStringList& List() const { return list_; }
    int ListCount() const { return list_.size(); }
    void AddItem(const QString& item);
    void setItems(QStringList items);
    void Clear();
    QString Text() const;
    // Tab stops in pixels for items holding tab characters.
    std::vector<int> tabStops;
    void userPick(int index);
    bool canTakeFocus() const override { return true; }
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;
private:
    QStringList list_;
};

class CommandButton : public Control {
public:
    CommandButton(Window* w, QString name);
    Prop<bool> Default{this, PropId::Default, false};
    Prop<bool> Cancel{this, PropId::Cancel, false};
    bool canTakeFocus() const override { return true; }
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;
};

// Option buttons of one container exclude each other; a value set by the program raises no Click.
class OptionButton : public Control {
public:
    OptionButton(Window* w, QString name);
    Prop<bool> Value{this, PropId::Value, false};
    bool canTakeFocus() const override { return true; }
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;
};

// Value 0 unticked, 1 ticked, 2 greyed tick.
class CheckBox : public Control {
public:
    CheckBox(Window* w, QString name);
    Prop<int> Value{this, PropId::Value, 0};
    bool canTakeFocus() const override { return true; }
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
};

class Timer : public Control {
public:
    Timer(Window* w, QString name);
    ~Timer() override;
    Prop<int> Interval{this, PropId::Interval, 0};
    std::function<void()> Tick;  // the Timer event
    bool read(const QString& property, QString& out) const override;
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
    Prop<bool> Checked{this, PropId::Checked, false};
    QString Shortcut;  // "Ctrl+Q", "F1"; empty for none
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
private:
    MenuItem* parent_;
};

class Image : public Control {
public:
    Image(Window* w, QString name);
    Prop<QString> Picture{this, PropId::Picture};
    bool Stretch = false;
protected:
    void resetOwn() override;
};

// Drawn from (X1,Y1) to (X2,Y2); BorderStyle 1 solid, 3 dotted.
class Line : public Control {
public:
    Line(Window* w, QString name);
    Prop<int> X1{this, PropId::X1, 0};
    Prop<int> Y1{this, PropId::Y1, 0};
    Prop<int> X2{this, PropId::X2, 0};
    Prop<int> Y2{this, PropId::Y2, 0};
    Prop<int> BorderStyle{this, PropId::BorderStyle, 1};
    void set(int x1, int y1, int x2, int y2) { X1 = x1; Y1 = y1; X2 = x2; Y2 = y2; }
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
};

// Progress bar and slider: a position between Min and Max.
class RangeControl : public Control {
public:
    RangeControl(Window* w, QString name, Kind kind);
    Prop<int> Min{this, PropId::Min, 0};
    Prop<int> Max{this, PropId::Max, 100};
    Prop<int> Value{this, PropId::Value, 0};
    Prop<bool> Vertical{this, PropId::Orientation, false};
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
};

class ProgressBar : public RangeControl {
public:
    ProgressBar(Window* w, QString name) : RangeControl(w, std::move(name), Kind::ProgressBar) {}
};

// A value set by the program raises Change, as a move by the user does.
class Slider : public RangeControl {
public:
    Slider(Window* w, QString name);
    Prop<int> SelStart{this, PropId::Selection, 0};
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
    };
    Toolbar(Window* w, QString name);
    std::vector<Button> buttons;
    void addButton(QString key, QString toolTip, QString picture);
    Button* button(const QString& key);
    void setButtonValue(Button& button, int value);
    std::function<void(Button&)> ButtonClick;
    void userClick(const QString& key);
protected:
    void resetOwn() override;
};

class TabControl : public Control {
public:
    TabControl(Window* w, QString name);
    QStringList tabs;
    Prop<int> Tab{this, PropId::Tab, 0};
    std::function<void()> Change;  // another tab came to the front
    void userShowTab(int tab);
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
    void changedByProgram(PropId id) override;
};

// Plays an audio file on the toolkit's media commands.
class MediaControl : public Control {
public:
    MediaControl(Window* w, QString name);
    ~MediaControl() override;
    Prop<QString> FileName{this, PropId::Text};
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
    bool read(const QString& property, QString& out) const override;
protected:
    void resetOwn() override;
private:
    std::unique_ptr<WebEngine> engine_;
};

QString boolText(bool b);

} // namespace ui
