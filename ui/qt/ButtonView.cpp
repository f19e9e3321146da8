// Command buttons, option buttons and check boxes: a click is the model's click, which
// decides the value; the widget then shows the model's value.
#include "WidgetView.h"
#include "WindowWidget.h"

#include "ui/Window.h"

#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace ui::qt {

namespace {

// Option buttons and check boxes answer a click anywhere in their rectangle, not only on the
// mark and the caption.
class OptionWidget : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;
protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckWidget : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class ButtonView : public WidgetView {
public:
    using WidgetView::WidgetView;
    // The arrow keys move within a group of option buttons, and the option they reach is
    // selected, as the focus selects it.
    bool input(QObject*, QEvent* event) override {
        if (control_.kind() != Kind::OptionButton || event->type() != QEvent::KeyPress) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        int step = 0;
        if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Right) step = 1;
        else if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Left) step = -1;
        if (!step) return false;
        if (Control* next = window_.nextOption(control_, step)) window_.model().userFocus(*next);
        return true;
    }

protected:
    QWidget* build(QWidget* parent) override {
        switch (control_.kind()) {
        case Kind::OptionButton: {
            auto* radio = new OptionWidget(parent);
            radio->setAutoExclusive(false);
            button_ = radio;
            break;
        }
        case Kind::CheckBox: {
            auto* check = new CheckWidget(parent);
            check->setTristate(true);
            button_ = check;
            break;
        }
        default: {
            auto* push = new QPushButton(parent);
            push->setAutoDefault(false);
            QObject::connect(push, &QPushButton::clicked, push, [this] { window_.model().userClick(control_); });
            return button_ = push;
        }
        }
        QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
            if (syncing()) return;
            window_.model().userClick(control_);
            // The widget toggled itself; the model's value is what counts.
            sync(PropId::Value);
        });
        return button_;
    }
    void syncOwn(PropId id) override {
        const Kind kind = control_.kind();
        if (id == PropId::Caption)
            button_->setText(kind == Kind::CommandButton ? control_.Caption.get() : displayed(control_, control_.Caption));
        if (id == PropId::Picture && kind == Kind::CommandButton) {
            // A picture key shows its picture on the button, as large as the button allows.
            const QString& key = static_cast<CommandButton&>(control_).Picture;
            const QImage image = key.isEmpty() || !window_.pictures() ? QImage() : window_.pictures()(key);
            button_->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
            const QSize room = button_->size() - QSize(8, 8);
            if (!image.isNull()) button_->setIconSize(image.size().scaled(room.expandedTo(QSize(8, 8)), Qt::KeepAspectRatio));
        }
        if (kind == Kind::OptionButton && (id == PropId::Value || id == PropId::Visible || id == PropId::Enabled))
            window_.optionsChanged(control_);
        if (id != PropId::Value) return;
        if (kind == Kind::OptionButton) {
            button_->setChecked(static_cast<OptionButton&>(control_).Value);
        } else if (kind == Kind::CheckBox) {
            const int v = static_cast<CheckBox&>(control_).Value;
            static_cast<QCheckBox*>(button_)->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked
                                                                                          : Qt::Unchecked);
        }
    }

private:
    QAbstractButton* button_ = nullptr;
};

} // namespace

std::unique_ptr<WidgetView> makeButtonView(WindowWidget& window, Control& control) {
    return std::make_unique<ButtonView>(window, control);
}

} // namespace ui::qt

#include "ButtonView.moc"
