#pragma once
// A window of the form toolkit: its own properties and events, its controls in focus order,
// and the user actions that reach them (clicks, keys, focus, hover, the close box).
#include "Control.h"

#include <map>
#include <vector>

namespace ui {

class Program;

enum class Border { None, FixedSingle, Sizable, FixedDialog };

// An array of controls of one kind, written Name(Index). An element comes into being when
// first used, and raises the array's events with its index.
template <class C>
class ControlArray {
public:
    ControlArray(Window* window, QString name) : window_(window), name_(std::move(name)) {}
    C& operator()(int index) {
        auto it = items_.find(index);
        if (it == items_.end()) {
            it = items_.emplace(index, std::make_unique<C>(window_, name_ + QStringLiteral("(%1)").arg(index))).first;
            wire(*it->second, index);
        }
        return *it->second;
    }
    int count() const { return int(items_.size()); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    std::function<void(int index)> Click;
    std::function<void(int index)> MouseMove;
    std::function<void(int index)> Change;

private:
    void wire(C& c, int index) {
        c.Click = [this, index] { if (Click) Click(index); };
        c.arrayClick = &Click;
        c.MouseMove = [this, index] { if (MouseMove) MouseMove(index); };
        if constexpr (requires { c.Change; }) c.Change = [this, index] { if (Change) Change(index); };
    }
    Window* window_;
    QString name_;
    std::map<int, std::unique_ptr<C>> items_;
};

class Window : public PropOwner {
public:
    Window(Program& program, QString name);
    Window(Program& program, const char* name) : Window(program, QString::fromLatin1(name)) {}
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Program& program() const { return program_; }
    const QString& name() const { return name_; }

    Prop<QString> Caption{this, "Caption", PropId::Caption};
    Prop<bool> Visible{this, "Visible", PropId::Visible, false};
    Prop<Color> BackColor{this, "BackColor", PropId::BackColor, ButtonFace};
    Prop<int> Width{this, "Width", PropId::Width, 4800};
    Prop<int> Height{this, "Height", PropId::Height, 3600};
    Prop<QString> FontName{this, "FontName", PropId::FontName, QStringLiteral("MS Sans Serif")};
    Prop<double> FontSize{this, "FontSize", PropId::FontSize, 8.25};
    Prop<Border> BorderStyle{this, "BorderStyle", PropId::BorderStyle, Border::Sizable};
    Prop<bool> ControlBox{this, "ControlBox", PropId::ControlBox, true};  // the close box
    Prop<bool> MinButton{this, "MinButton", PropId::MinButton, false};
    Prop<bool> MaxButton{this, "MaxButton", PropId::MaxButton, false};
    // Shown in the middle of the screen.
    Prop<bool> Centred{this, "Centred", PropId::Centred, true};
    Prop<QString> Icon{this, "Icon", PropId::Icon};  // picture key of the window icon

    // The client area in twips (the toolkit's ScaleWidth and ScaleHeight).
    int ScaleWidth() const;
    int ScaleHeight() const;
    // Reads a property of the window by its toolkit name; false when there is none.
    bool read(const QString& property, QString& out) const;

    std::function<void()> Load;
    std::function<void(int& cancel)> Unload;
    std::function<void()> Activate;
    std::function<void()> Resize;
    std::function<void()> MouseMove;

    void Show();
    void Hide();

    // Every control, in the order they were declared: later ones lie on top.
    const std::vector<Control*>& controls() const { return controls_; }
    // The controls in focus order: by TabIndex where one is set, else in declared order.
    std::vector<Control*> focusOrder() const;
    Control* control(const QString& name) const;
    std::vector<MenuItem*> menuItems() const;

    Control* focused() const { return focus_; }
    void setFocus(Control* control);
    CommandButton* defaultButton() const;
    CommandButton* cancelButton() const;

    // Called by the Program: builds the controls as designed, then Load. And the close box.
    void create();
    bool loaded() const { return loaded_; }
    // While the design values are set, the controls raise no events.
    bool designing() const { return designing_; }
    void unload();

    // User actions, shared by the Qt side and the scenario runner.
    bool userClick(Control& control);
    void userFocus(Control& control);
    bool userShortcut(const QString& chord);
    void userEnter();
    void userEscape();
    void userHover(Control* control);  // nullptr: the window's background
    void userClose();

    void propertyChanged(PropId id) override;

    // Registration, done by every control's constructor.
    void adopt(Control* control) { controls_.push_back(control); }
    void forget(Control* control);

protected:
    // Sets every design value of the window and its controls.
    virtual void design() = 0;

private:
    void focusFirst();

    Program& program_;
    QString name_;
    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
    bool loaded_ = false;
    bool designing_ = false;
};

} // namespace ui
