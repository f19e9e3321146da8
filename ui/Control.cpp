#include "Control.h"

#include "Collation.h"
#include "Program.h"
#include "Window.h"

#include <algorithm>
#include <optional>

namespace ui {

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

namespace {
QString num(qint64 v) { return QString::number(v); }
QString num(double v) { return QString::number(v, 'g', 6); }
} // namespace

// ---- Control ---------------------------------------------------------------------------------

Control::Control(Window* window, QString name, Kind kind)
    : window_(window), name_(std::move(name)), kind_(kind) {
    window_->adopt(this);
}

Control::~Control() { window_->forget(this); }

namespace {
// While a control is reset, its property changes neither reach the screen nor raise events.
const Control* resetting = nullptr;
} // namespace

void Control::reset() {
    const Control* previous = resetting;
    resetting = this;
    Left = 0; Top = 0; Width = 0; Height = 0;
    Visible = true; Enabled = true;
    Caption = QString();
    BackColor = ButtonFace; ForeColor = ButtonText;
    FontName = QString(); FontSize = 0; FontBold = false;
    ToolTipText = QString(); Tag = QString(); MousePointer = DefaultPointer;
    resetOwn();
    resetting = previous;
}

void Control::propertyChanged(PropId id) {
    if (resetting == this) return;
    if (onView) onView(id);
    if (!Quiet::active(this) && !window_->designing()) changedByProgram(id);
}

void Control::move(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    if (width >= 0) Width = width;
    if (height >= 0) Height = height;
}

void Control::font(const QString& name, double size, bool bold) {
    FontName = name;
    FontSize = size;
    FontBold = bold;
}

QString Control::effectiveFontName() const {
    return FontName.get().isEmpty() ? window_->FontName.get() : FontName.get();
}

double Control::effectiveFontSize() const {
    return FontSize > 0 ? FontSize.get() : window_->FontSize.get();
}

bool Control::reachable() const {
    if (!Visible || !Enabled) return false;
    if (kind_ == Kind::MenuItem) {
        auto* parent = static_cast<const MenuItem*>(this)->parentMenu();
        return !parent || parent->reachable();
    }
    if (!container_) return true;
    if (container_->kind() == Kind::TabControl &&
        static_cast<const TabControl*>(container_)->Tab != containerTab_)
        return false;
    return container_->reachable();
}

bool Control::read(const QString& p, QString& out) const {
    if (p == u"Left") out = num(qint64(Left));
    else if (p == u"Top") out = num(qint64(Top));
    else if (p == u"Width") out = num(qint64(Width));
    else if (p == u"Height") out = num(qint64(Height));
    else if (p == u"Visible") out = boolText(Visible);
    else if (p == u"Enabled") out = boolText(Enabled);
    else if (p == u"Caption") out = Caption;
    else if (p == u"BackColor") out = num(qint64(BackColor.get()));
    else if (p == u"ForeColor") out = num(qint64(ForeColor.get()));
    else if (p == u"FontName") out = effectiveFontName();
    else if (p == u"FontSize") out = num(effectiveFontSize());
    else if (p == u"FontBold") out = boolText(FontBold);
    else if (p == u"ToolTipText") out = ToolTipText;
    else if (p == u"Tag") out = Tag;
    else if (p == u"MousePointer") out = num(qint64(MousePointer));
    else return false;
    return true;
}

// ---- Label -----------------------------------------------------------------------------------

Label::Label(Window* w, QString name) : Control(w, std::move(name), Kind::Label) {}

void Label::resetOwn() { Alignment = AlignLeft; BorderStyle = 0; }

void Label::changedByProgram(PropId id) {
    if (id == PropId::Caption) raise(Change);
}

bool Label::read(const QString& p, QString& out) const {
    if (p == u"Alignment") { out = num(qint64(Alignment)); return true; }
    return Control::read(p, out);
}

// ---- TextField -------------------------------------------------------------------------------

TextField::TextField(Window* w, QString name, Kind kind) : Control(w, std::move(name), kind) {
    BackColor.setQuietly(WindowBackground, false);
    ForeColor.setQuietly(WindowText, false);
}

void TextField::resetOwn() {
    Text = QString(); SelStart = 0; SelLength = 0; Locked = false;
    BackColor = WindowBackground; ForeColor = WindowText;
}

QString TextField::SelText() const { return Text.get().mid(SelStart, SelLength); }

void TextField::setSelection(int start, int length) {
    const int size = Text.get().size();
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    SelStart.setQuietly(start);
    SelLength.setQuietly(length);
}

void TextField::changedByProgram(PropId id) {
    if (id == PropId::Text) {
        setSelection(0, 0);
        raise(Change);
    } else if (id == PropId::Selection) {
        setSelection(SelStart, SelLength);
    }
}

void TextField::userEdit(const QString& text, int caret) {
    const bool changed = text != Text.get();
    Text.setQuietly(text);
    setSelection(caret, 0);
    if (changed) raise(Change);
}

void TextField::userType(QChar ch) {
    int key = ch.unicode();
    if (KeyPress) KeyPress(key);
    if (key != 0 && editable()) {
        const QString& t = Text.get();
        if (key == KeyBack) {
            if (SelLength > 0) userEdit(QString(t).remove(SelStart, SelLength), SelStart);
            else if (SelStart > 0) userEdit(QString(t).remove(SelStart - 1, 1), SelStart - 1);
        } else if (key != KeyReturn) {
            userEdit(QString(t).replace(SelStart, SelLength, QChar(key)), SelStart + 1);
        }
    }
    if (KeyUp) KeyUp(key);
}

void TextField::userBackspace() { userType(QChar(KeyBack)); }

void TextField::userReturn() { userType(QChar(KeyReturn)); }

void TextField::userDelete() {
    if (editable()) {
        const QString& t = Text.get();
        if (SelLength > 0) userEdit(QString(t).remove(SelStart, SelLength), SelStart);
        else if (SelStart < t.size()) userEdit(QString(t).remove(SelStart, 1), SelStart);
    }
    if (KeyUp) KeyUp(KeyDelete);
}

bool TextField::read(const QString& p, QString& out) const {
    if (p == u"Text") out = Text;
    else if (p == u"SelStart") out = num(qint64(SelStart));
    else if (p == u"SelLength") out = num(qint64(SelLength));
    else if (p == u"SelText") out = SelText();
    else if (p == u"Locked") out = boolText(Locked);
    else return Control::read(p, out);
    return true;
}

// ---- TextBox ---------------------------------------------------------------------------------

TextBox::TextBox(Window* w, QString name) : TextField(w, std::move(name), Kind::TextBox) {}

void TextBox::resetOwn() {
    TextField::resetOwn();
    Alignment = AlignLeft;
    MultiLine = false;
}

bool TextBox::read(const QString& p, QString& out) const {
    if (p == u"Alignment") { out = num(qint64(Alignment)); return true; }
    return TextField::read(p, out);
}

// ---- ComboBox --------------------------------------------------------------------------------

ComboBox::ComboBox(Window* w, QString name) : TextField(w, std::move(name), Kind::ComboBox) {}

void ComboBox::resetOwn() {
    TextField::resetOwn();
    Style = DropDownCombo;
    ListIndex = -1;
    Sorted = false;
    list_.clear();
}

void ComboBox::AddItem(const QString& item) {
    if (Sorted)
        list_.insert(std::upper_bound(list_.begin(), list_.end(), item, listTextLess), item);
    else
        list_.append(item);
    propertyChanged(PropId::List);
}

void ComboBox::setItems(QStringList items) {
    if (Sorted && !std::is_sorted(items.begin(), items.end(), listTextLess)) sortListTexts(items);
    list_ = std::move(items);
    ListIndex.setQuietly(-1, false);
    propertyChanged(PropId::List);
}

void ComboBox::Clear() {
    list_.clear();
    ListIndex.setQuietly(-1, false);
    propertyChanged(PropId::List);
}

void ComboBox::changedByProgram(PropId id) {
    if (id == PropId::ListIndex) {
        if (ListIndex >= 0 && ListIndex < list_.size()) {
            Text.setQuietly(list_[ListIndex]);
            setSelection(0, Text.get().size());
            raise(Click);
        }
    } else {
        TextField::changedByProgram(id);
    }
}

void ComboBox::userPick(int index) {
    if (index < 0 || index >= list_.size()) return;
    ListIndex.setQuietly(index);
    Text.setQuietly(list_[index]);
    setSelection(0, Text.get().size());
    raise(Click);
}

// ListIndex, ListCount and List(N) of a combo box or list box; nullopt: not one of them.
static std::optional<bool> readList(const QStringList& list, int index, const QString& p, QString& out) {
    if (p == u"ListIndex") out = num(qint64(index));
    else if (p == u"ListCount") out = num(qint64(list.size()));
    else if (p.startsWith(u"List(") && p.endsWith(u')')) {
        bool ok = false;
        const int i = p.mid(5, p.size() - 6).toInt(&ok);
        if (!ok) return false;
        out = (i >= 0 && i < list.size()) ? list[i] : QString();
    } else return std::nullopt;
    return true;
}

bool ComboBox::read(const QString& p, QString& out) const {
    if (auto known = readList(list_, ListIndex, p, out)) return *known;
    return TextField::read(p, out);
}

// ---- ListBox ---------------------------------------------------------------------------------

ListBox::ListBox(Window* w, QString name) : Control(w, std::move(name), Kind::ListBox) {
    BackColor.setQuietly(WindowBackground, false);
    ForeColor.setQuietly(WindowText, false);
}

void ListBox::resetOwn() {
    ListIndex = -1;
    list_.clear();
    tabStops.clear();
    BackColor = WindowBackground;
    ForeColor = WindowText;
}

void ListBox::AddItem(const QString& item) { list_.append(item); propertyChanged(PropId::List); }

void ListBox::setItems(QStringList items) {
    list_ = std::move(items);
    ListIndex.setQuietly(-1, false);
    propertyChanged(PropId::List);
}

void ListBox::Clear() { setItems({}); }

QString ListBox::Text() const {
    return (ListIndex >= 0 && ListIndex < list_.size()) ? list_[ListIndex] : QString();
}

void ListBox::changedByProgram(PropId id) {
    if (id == PropId::ListIndex && ListIndex >= 0) raise(Click);
}

void ListBox::userPick(int index) {
    if (index < 0 || index >= list_.size()) return;
    ListIndex.setQuietly(index);
    raise(Click);
}

bool ListBox::read(const QString& p, QString& out) const {
    if (auto known = readList(list_, ListIndex, p, out)) return *known;
    if (p == u"Text") {
        out = Text();
        return true;
    }
    return Control::read(p, out);
}

// ---- CommandButton ---------------------------------------------------------------------------

CommandButton::CommandButton(Window* w, QString name)
    : Control(w, std::move(name), Kind::CommandButton) {}

void CommandButton::resetOwn() { Default = false; Cancel = false; }

void CommandButton::changedByProgram(PropId id) {
    // One default button and one cancel button per window.
    if (id != PropId::Default && id != PropId::Cancel) return;
    for (Control* c : window().controls()) {
        if (c == this || c->kind() != Kind::CommandButton) continue;
        auto* other = static_cast<CommandButton*>(c);
        if (id == PropId::Default && Default) other->Default.setQuietly(false);
        if (id == PropId::Cancel && Cancel) other->Cancel.setQuietly(false);
    }
}

bool CommandButton::read(const QString& p, QString& out) const {
    if (p == u"Default") out = boolText(Default);
    else if (p == u"Cancel") out = boolText(Cancel);
    else return Control::read(p, out);
    return true;
}

// ---- OptionButton, CheckBox ------------------------------------------------------------------

OptionButton::OptionButton(Window* w, QString name)
    : Control(w, std::move(name), Kind::OptionButton) {}

void OptionButton::resetOwn() { Value = false; }

void OptionButton::changedByProgram(PropId id) {
    if (id != PropId::Value || !Value) return;
    for (Control* c : window().controls()) {
        if (c == this || c->kind() != Kind::OptionButton || c->container() != container() ||
            c->containerTab() != containerTab())
            continue;
        static_cast<OptionButton*>(c)->Value = false;
    }
}

bool OptionButton::read(const QString& p, QString& out) const {
    if (p == u"Value") { out = Value ? QStringLiteral("-1") : QStringLiteral("0"); return true; }
    return Control::read(p, out);
}

CheckBox::CheckBox(Window* w, QString name) : Control(w, std::move(name), Kind::CheckBox) {}

void CheckBox::resetOwn() { Value = 0; }

bool CheckBox::read(const QString& p, QString& out) const {
    if (p == u"Value") { out = num(qint64(Value)); return true; }
    return Control::read(p, out);
}

// ---- Timer -----------------------------------------------------------------------------------

Timer::Timer(Window* w, QString name) : Control(w, std::move(name), Kind::Timer) {}

Timer::~Timer() { stopClock(); }

void Timer::resetOwn() {
    stopClock();
    Interval = 0;
}

void Timer::stopClock() {
    if (clockId_) window().program().clock().stop(clockId_);
    clockId_ = 0;
}

void Timer::restart() {
    stopClock();
    if (Enabled && Interval > 0 && !window().program().ended())
        clockId_ = window().program().clock().start(Interval, [this] { raise(Tick); });
}

void Timer::changedByProgram(PropId id) {
    if (id == PropId::Enabled || id == PropId::Interval) restart();
}

bool Timer::read(const QString& p, QString& out) const {
    if (p == u"Interval") { out = num(qint64(Interval)); return true; }
    return Control::read(p, out);
}

// ---- MenuItem, Image, Line -------------------------------------------------------------------

MenuItem::MenuItem(Window* w, QString name, MenuItem* parent)
    : Control(w, std::move(name), Kind::MenuItem), parent_(parent) {}

void MenuItem::resetOwn() { Checked = false; }

bool MenuItem::read(const QString& p, QString& out) const {
    if (p == u"Checked") out = boolText(Checked);
    else if (p == u"Shortcut") out = Shortcut;
    else return Control::read(p, out);
    return true;
}

Image::Image(Window* w, QString name) : Control(w, std::move(name), Kind::Image) {}

void Image::resetOwn() { Picture = QString(); Stretch = false; }

Line::Line(Window* w, QString name) : Control(w, std::move(name), Kind::Line) {
    ForeColor.setQuietly(WindowText, false);
}

void Line::resetOwn() { X1 = 0; Y1 = 0; X2 = 0; Y2 = 0; BorderStyle = 1; ForeColor = WindowText; }

bool Line::read(const QString& p, QString& out) const {
    if (p == u"X1") out = num(qint64(X1));
    else if (p == u"Y1") out = num(qint64(Y1));
    else if (p == u"X2") out = num(qint64(X2));
    else if (p == u"Y2") out = num(qint64(Y2));
    else return Control::read(p, out);
    return true;
}

// ---- RangeControl, Slider --------------------------------------------------------------------

RangeControl::RangeControl(Window* w, QString name, Kind kind) : Control(w, std::move(name), kind) {}

void RangeControl::resetOwn() { Min = 0; Max = 100; Value = 0; Vertical = false; }

bool RangeControl::read(const QString& p, QString& out) const {
    if (p == u"Min") out = num(qint64(Min));
    else if (p == u"Max") out = num(qint64(Max));
    else if (p == u"Value") out = num(qint64(Value));
    else return Control::read(p, out);
    return true;
}

Slider::Slider(Window* w, QString name) : RangeControl(w, std::move(name), Kind::Slider) {}

void Slider::changedByProgram(PropId id) {
    if (id == PropId::Value) raise(Change);
}

void Slider::userSlide(int value) { Value = std::clamp(value, int(Min), int(Max)); }

// ---- Toolbar, TabControl ---------------------------------------------------------------------

Toolbar::Toolbar(Window* w, QString name) : Control(w, std::move(name), Kind::Toolbar) {}

void Toolbar::resetOwn() { buttons.clear(); }

void Toolbar::addButton(QString key, QString toolTip, QString picture) {
    buttons.push_back({std::move(key), std::move(toolTip), std::move(picture), 0});
    propertyChanged(PropId::Buttons);
}

Toolbar::Button* Toolbar::button(const QString& key) {
    for (auto& b : buttons)
        if (b.key == key) return &b;
    return nullptr;
}

void Toolbar::setButtonValue(Button& b, int value) {
    if (b.value == value) return;
    b.value = value;
    propertyChanged(PropId::Buttons);
}

void Toolbar::userClick(const QString& key) {
    Button* b = button(key);
    if (b && ButtonClick) ButtonClick(*b);
}

TabControl::TabControl(Window* w, QString name) : Control(w, std::move(name), Kind::TabControl) {}

void TabControl::resetOwn() { tabs.clear(); Tab = 0; }

void TabControl::changedByProgram(PropId id) {
    if (id == PropId::Tab) raise(Change);
}

void TabControl::userShowTab(int tab) {
    if (tab >= 0 && tab < tabs.size()) Tab = tab;
}

bool TabControl::read(const QString& p, QString& out) const {
    if (p == u"Tab") { out = num(qint64(Tab)); return true; }
    return Control::read(p, out);
}

// ---- MediaControl, WebView -------------------------------------------------------------------

MediaControl::MediaControl(Window* w, QString name) : Control(w, std::move(name), Kind::MediaControl) {}

MediaControl::~MediaControl() = default;

MediaDevice& MediaControl::ensureDevice() {
    if (!device_) device_ = window().program().makeMedia();
    return *device_;
}

void MediaControl::resetOwn() {
    if (device_) device_->command(QStringLiteral("CLOSE"));
    FileName = QString();
}

void MediaControl::changedByProgram(PropId id) {
    if (id == PropId::Text) ensureDevice().setFileName(FileName);
}

void MediaControl::Command(const QString& command) { ensureDevice().command(command); }

WebView::WebView(Window* w, QString name) : Control(w, std::move(name), Kind::WebView) {}

WebView::~WebView() = default;

WebEngine& WebView::engine() {
    if (!engine_) {
        engine_ = window().program().makeWebEngine();
        engine_->navigateComplete = [this] { raise(NavigateComplete); };
        engine_->downloadComplete = [this] { raise(DownloadComplete); };
    }
    return *engine_;
}

void WebView::resetOwn() { engine_.reset(); }

bool WebView::read(const QString& p, QString& out) const {
    auto* self = const_cast<WebView*>(this);
    if (p == u"Busy") out = boolText(self->engine().busy());
    else if (p == u"LocationURL") out = self->engine().locationUrl();
    else if (p == u"LocationName") out = self->engine().locationName();
    else return Control::read(p, out);
    return true;
}

} // namespace ui
