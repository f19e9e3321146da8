#pragma once
// A property of a control or window: reads like a plain value, and every assignment that
// changes it tells its owner, which updates the screen and raises the toolkit's events.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace ui {

enum class PropId {
    Caption, Text, Visible, Enabled, Left, Top, Width, Height, BackColor, ForeColor,
    FontName, FontSize, FontBold, Alignment, Locked, ToolTip, Tag, Value, ListIndex, List,
    Selection, Default, Cancel, Checked, Interval, Min, Max, Picture, Tab, MousePointer,
    X1, Y1, X2, Y2, BorderStyle, Buttons, Orientation, MultiLine, Style
};

class PropOwner {
public:
    virtual ~PropOwner() = default;
    // Called after a property took a different value.
    virtual void propertyChanged(PropId id) = 0;
};

template <class T>
class Prop {
public:
    Prop(PropOwner* owner, PropId id, T initial = T())
        : owner_(owner), id_(id), value_(std::move(initial)) {}
    Prop(const Prop&) = delete;
    Prop& operator=(const Prop& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

    Prop& operator=(T value) {
        if (value == value_) return *this;
        value_ = std::move(value);
        owner_->propertyChanged(id_);
        return *this;
    }
    // Sets the value and updates the screen, but raises no event of the control.
    void setQuietly(T value, bool notify = true);

private:
    PropOwner* owner_;
    PropId id_;
    T value_;
};

// While a Quiet of an owner lives, its propertyChanged calls only update the screen.
class Quiet {
public:
    static bool active(const PropOwner* o) { return o == current_; }
    explicit Quiet(const PropOwner* o) : previous_(current_) { current_ = o; }
    ~Quiet() { current_ = previous_; }
private:
    inline static const PropOwner* current_ = nullptr;
    const PropOwner* previous_;
};

template <class T>
void Prop<T>::setQuietly(T value, bool notify) {
    if (value == value_) return;
    value_ = std::move(value);
    if (notify) {
        Quiet q(owner_);
        owner_->propertyChanged(id_);
    }
}

// Colours are 24-bit with red in the low byte; values with the top bit set are system colours.
using Color = std::uint32_t;
constexpr Color ButtonFace = 0x8000000F;
constexpr Color WindowBackground = 0x80000005;
constexpr Color WindowText = 0x80000008;
constexpr Color ButtonText = 0x80000012;
constexpr Color Black = 0x000000;

} // namespace ui
