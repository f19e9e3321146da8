#include "WidgetView.h"

#include "FontFaces.h"
#include "WindowWidget.h"

#include "ui/KyrgyzFont.h"
#include "ui/Window.h"

#include <QApplication>
#include <algorithm>
#include <QPainter>
#include <iterator>
#include <QWidget>

namespace ui::qt {

int px(int twips) { return qRound(twips / 15.0); }

QColor colorOf(Color c, const QPalette& palette) {
    if (c & 0x80000000u) {
        // The toolkit's system colours, by number, as this desktop's palette has them.
        static constexpr QPalette::ColorRole roles[] = {
            QPalette::Button,          // 0x00 scroll bars
            QPalette::Dark,            // 0x01 desktop
            QPalette::Highlight,       // 0x02 active title bar
            QPalette::Mid,             // 0x03 inactive title bar
            QPalette::Window,          // 0x04 menu bar
            QPalette::Base,            // 0x05 window background
            QPalette::Shadow,          // 0x06 window frame
            QPalette::WindowText,      // 0x07 menu text
            QPalette::Text,            // 0x08 window text
            QPalette::HighlightedText, // 0x09 active title-bar text
            QPalette::Button,          // 0x0A active border
            QPalette::Button,          // 0x0B inactive border
            QPalette::Mid,             // 0x0C application workspace
            QPalette::Highlight,       // 0x0D highlight
            QPalette::HighlightedText, // 0x0E highlighted text
            QPalette::Button,          // 0x0F button face
            QPalette::Dark,            // 0x10 button shadow
            QPalette::PlaceholderText, // 0x11 grey text
            QPalette::ButtonText,      // 0x12 button text
            QPalette::WindowText,      // 0x13 inactive title-bar text
            QPalette::Light,           // 0x14 button highlight
            QPalette::Shadow,          // 0x15 3D dark shadow
            QPalette::Midlight,        // 0x16 3D light
            QPalette::ToolTipText,     // 0x17 tool tip text
            QPalette::ToolTipBase,     // 0x18 tool tip background
        };
        const unsigned index = c & 0xFFu;
        return palette.color(index < std::size(roles) ? roles[index] : QPalette::Button);
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QString displayed(const Control& c, const QString& text) {
    return c.effectiveFontName() == KyrgyzFont ? kyrgyzLetters(text) : text;
}

QString storedText(const Control& c, const QString& text) {
    return c.effectiveFontName() == KyrgyzFont ? kyrgyzStored(text) : text;
}

QFont fontOf(const Control& c) {
    QFont f(drawnFamily(c.effectiveFontName()));
    f.setPointSizeF(c.effectiveFontSize());
    f.setBold(c.FontBold);
    f.setUnderline(c.FontUnderline);
    return f;
}

Qt::Alignment alignmentOf(int a) {
    switch (a) {
    case AlignRight: return Qt::AlignRight;
    case AlignCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

QString withoutMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') out += caption[i];
        else if (i + 1 < caption.size() && caption[i + 1] == u'&') out += caption[++i];
    }
    return out;
}

bool clickableByKey(const Control& c) {
    const Kind k = c.kind();
    return (k == Kind::Label || k == Kind::Image || k == Kind::Frame) && c.handlesClick();
}

namespace {

// A dotted rectangle laid over a control that has the keyboard focus, inside its edges: the
// control's own drawing and place stay as they are, and the mouse goes through it. Its dots
// are dark on light, seen on any ground; over a picture, whose edge may be as dark as the
// dots, a line in the highlight colour runs inside them.
class FocusFrame : public QWidget {
public:
    FocusFrame(QWidget* target, bool picture) : QWidget(target), picture_(picture) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect edge = rect().adjusted(0, 0, -1, -1);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(edge);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(edge);
        if (picture_) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1));
            p.drawRect(edge.adjusted(1, 1, -1, -1));
        }
    }

private:
    bool picture_;
};

} // namespace

void showFocusFrame(QWidget* target, bool shown, bool picture) {
    static const QString Name = QStringLiteral("focusFrame");
    QWidget* frame = target->findChild<QWidget*>(Name, Qt::FindDirectChildrenOnly);
    if (!frame) {
        if (!shown) return;
        frame = new FocusFrame(target, picture);
        frame->setObjectName(Name);
    }
    frame->setGeometry(target->rect());
    frame->raise();
    frame->setVisible(shown);
}

void WidgetView::focusChanged(QObject* watched, bool in) {
    if (watched == widget_ && clickableByKey(control_)) showFocusFrame(widget_, in, control_.kind() == Kind::Image);
}

std::vector<QWidget*> WidgetView::tabStops() const {
    if (widget_ && (control_.canTakeFocus() || clickableByKey(control_))) return {widget_};
    return {};
}

bool WidgetView::press(QObject*) {
    if (!clickableByKey(control_)) return false;
    // What a click with the mouse does.
    window_.model().userClick(control_);
    return true;
}

// The label that describes a control: the nearest label with a caption that stands just above
// it or just to its left in the same frame or tab page, as the learner reads it; else the
// nearest such label declared before it there, else before it in the window. Hidden labels
// (counters, codes) name nothing.
const Control* WidgetView::describingLabel() const {
    constexpr int Slack = 60, Reach = 600;  // twips
    const Control& me = control_;
    const int left = me.Left, top = me.Top, right = me.Left + me.Width, bottom = me.Top + me.Height;
    const Control* beside = nullptr;
    int besideDistance = Reach + 1;
    const Control* inContainer = nullptr;
    const Control* inWindow = nullptr;
    bool before = true;
    for (const Control* c : me.window().controls()) {
        if (c == &me) {
            before = false;
            continue;
        }
        if (c->kind() != Kind::Label || !c->Visible || c->Caption.get().trimmed().isEmpty()) continue;
        const bool here = c->container() == me.container() && c->containerTab() == me.containerTab();
        if (before) {
            inWindow = c;
            if (here) inContainer = c;
        }
        if (!here) continue;
        const int cLeft = c->Left, cTop = c->Top, cRight = c->Left + c->Width, cBottom = c->Top + c->Height;
        int distance = Reach + 1;
        if (cBottom <= top + Slack && cLeft < right && left < cRight) distance = std::max(0, top - cBottom);
        else if (cRight <= left + Slack && cTop < bottom && top < cBottom) distance = std::max(0, left - cRight);
        if (distance < besideDistance) {
            beside = c;
            besideDistance = distance;
        }
    }
    if (beside) return beside;
    return inContainer ? inContainer : inWindow;
}

QString WidgetView::accessibleName() const {
    const Kind k = control_.kind();
    const bool captioned = k == Kind::Label || k == Kind::Frame || k == Kind::CommandButton ||
                           k == Kind::OptionButton || k == Kind::CheckBox;
    if (captioned) {
        const QString caption = withoutMnemonic(displayed(control_, control_.Caption)).simplified();
        if (!caption.isEmpty()) return caption;
    }
    if (const QString tip = control_.ToolTipText.get().simplified(); !tip.isEmpty()) return tip;
    if (nameSource_) return withoutMnemonic(displayed(*nameSource_, nameSource_->Caption)).simplified();
    // A control no label describes (a story's text) is what the window is about.
    if (control_.kind() == Kind::Line) return QString();
    return withoutMnemonic(control_.window().Caption).simplified();
}

void WidgetView::syncAccessibleName() {
    // While the widget is made, its name waits for the last of its properties.
    if (!widget_ || !named_) return;
    // A new name is news to a screen reader, and costs as much: the same name is not set again.
    const QString name = accessibleName();
    if (widget_->accessibleName() != name) widget_->setAccessibleName(name);
    // The field that takes the focus for a combo box is what a screen reader names.
    if (QWidget* proxy = widget_->focusProxy(); proxy && proxy->accessibleName() != name) proxy->setAccessibleName(name);
}

void WidgetView::create(QWidget* parent) {
    widget_ = build(parent);
    watch(widget_);
    if (clickableByKey(control_)) widget_->setFocusPolicy(Qt::TabFocus);
    // Lines are drawn, not read; the others are named by their caption or their label.
    if (control_.kind() != Kind::Line && control_.kind() != Kind::Label) {
        nameSource_ = describingLabel();
        if (nameSource_) window_.nameFrom(*nameSource_);
    }
    // The font brings the texts and lists along.
    for (PropId id : {PropId::Left, PropId::Visible, PropId::Enabled, PropId::FontName,
                      PropId::BackColor, PropId::ToolTip, PropId::MousePointer,
                      PropId::Alignment, PropId::Locked, PropId::ListIndex, PropId::Selection,
                      PropId::Checked, PropId::Value, PropId::Picture, PropId::Buttons, PropId::Tab})
        sync(id);
    named_ = true;
    syncAccessibleName();
}

void WidgetView::sync(PropId id) {
    if (!widget_) {
        // A hidden control gets its widget when it is first shown.
        if (id == PropId::Visible && control_.Visible) window_.ensure(control_);
        return;
    }
    WindowWidget::Syncing scope(window_);
    syncShared(id);
    syncOwn(id);
}

bool WidgetView::syncing() const { return window_.syncing(); }

void WidgetView::watch(QWidget* w) { window_.watch(w, this); }

void WidgetView::syncShared(PropId id) {
    QWidget* w = widget_;
    switch (id) {
    case PropId::Left: case PropId::Top: case PropId::Width: case PropId::Height:
    case PropId::X1: case PropId::Y1: case PropId::X2: case PropId::Y2: case PropId::BorderStyle:
        syncGeometry();
        break;
    case PropId::Visible: w->setVisible(control_.Visible); break;
    case PropId::Enabled: w->setEnabled(control_.Enabled); break;
    case PropId::FontName: case PropId::FontSize: case PropId::FontBold:
        if (!control_.FontName.get().isEmpty() || control_.FontSize > 0 || control_.FontBold || control_.FontUnderline)
            w->setFont(fontOf(control_));
        else if (w->testAttribute(Qt::WA_SetFont)) w->setFont(QFont());
        syncOwn(PropId::Text);
        syncOwn(PropId::Caption);
        syncOwn(PropId::List);
        // A caption in the Kyrgyz font is read with the letters it stands for.
        syncAccessibleName();
        window_.captionChanged(control_);
        break;
    case PropId::ToolTip:
        w->setToolTip(control_.ToolTipText);
        syncAccessibleName();
        break;
    case PropId::Caption:
        syncAccessibleName();
        window_.captionChanged(control_);
        break;
    case PropId::MousePointer: applyPointer(w); break;
    case PropId::BackColor: case PropId::ForeColor: syncColours(); break;
    default: break;
    }
}

void WidgetView::applyPointer(QWidget* target) const {
    if (control_.MousePointer == HandPointer) target->setCursor(Qt::PointingHandCursor);
    else if (control_.MousePointer == ArrowPointer) target->setCursor(Qt::ArrowCursor);
    else target->unsetCursor();
}

void WidgetView::syncGeometry() {
    int top = px(control_.Top);
    // A tab control's children are placed from its own top, above the page.
    if (Control* container = control_.container(); container && container->kind() == Kind::TabControl)
        top -= widget_->parentWidget()->mapTo(window_.widgetOf(*container), QPoint(0, 0)).y();
    widget_->setGeometry(px(control_.Left), top, px(control_.Width), px(control_.Height));
}

void WidgetView::syncColours() {
    const bool field = fieldColours();
    // A control whose colours are those it would inherit needs no palette of its own.
    const Color inherited = field ? WindowBackground
                                  : control_.container() ? control_.container()->BackColor.get()
                                                         : control_.window().BackColor.get();
    const bool usual = control_.BackColor == inherited && control_.ForeColor == (field ? WindowText : ButtonText);
    if (usual && !widget_->testAttribute(Qt::WA_SetPalette)) return;
    QPalette p = widget_->palette();
    const QPalette& base = QApplication::palette();
    p.setColor(field ? QPalette::Base : QPalette::Window, colorOf(control_.BackColor, base));
    p.setColor(field ? QPalette::Text : QPalette::WindowText, colorOf(control_.ForeColor, base));
    widget_->setPalette(p);
}

bool WidgetView::clickOnPress(QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    window_.model().userClick(control_);
    return true;
}

std::unique_ptr<WidgetView> makeView(WindowWidget& window, Control& control) {
    switch (control.kind()) {
    case Kind::Frame: return makeFrameView(window, control);
    case Kind::Label: return makeLabelView(window, control);
    case Kind::TextBox: return makeTextBoxView(window, control);
    case Kind::ComboBox: return makeComboBoxView(window, control);
    case Kind::ListBox: return makeListBoxView(window, control);
    case Kind::CommandButton:
    case Kind::OptionButton:
    case Kind::CheckBox: return makeButtonView(window, control);
    case Kind::Image: return makeImageView(window, control);
    case Kind::Line: return makeLineView(window, control);
    case Kind::ProgressBar:
    case Kind::Slider: return makeRangeView(window, control);
    case Kind::Toolbar: return makeToolbarView(window, control);
    case Kind::TabControl: return makeTabView(window, control);
    case Kind::WebView: return makeWebPlaceholderView(window, control);
    case Kind::Timer:
    case Kind::MediaControl:
    case Kind::MenuItem: return nullptr;
    }
    return nullptr;
}

} // namespace ui::qt
