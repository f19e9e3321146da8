// A toolbar: a row of flat buttons with pictures; a click is the model's button click by key.
#include "WidgetView.h"
#include "WindowWidget.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace ui::qt {

namespace {

class ToolbarView : public WidgetView {
public:
    using WidgetView::WidgetView;
    // Each button takes the focus in the toolbar's place, and Enter or Space presses it.
    std::vector<QWidget*> tabStops() const override {
        std::vector<QWidget*> stops;
        if (bar_)
            for (QToolButton* b : bar_->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) stops.push_back(b);
        return stops;
    }
    // A flat button shows no focus of its own.
    void focusChanged(QObject* watched, bool in) override {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button && button->parentWidget() == bar_) showFocusFrame(button, in, true);
    }
    bool press(QObject* watched) override {
        auto* button = qobject_cast<QToolButton*>(watched);
        if (!button || button->parentWidget() != bar_) return false;
        button->click();
        return true;
    }

protected:
    QWidget* build(QWidget* parent) override {
        bar_ = new QWidget(parent);
        layout_ = new QHBoxLayout(bar_);
        layout_->setContentsMargins(2, 0, 2, 0);
        layout_->setSpacing(1);
        layout_->addStretch();
        return bar_;
    }
    void syncOwn(PropId id) override {
        if (id != PropId::Buttons) return;
        auto& bar = static_cast<Toolbar&>(control_);
        const auto& model = bar.Buttons.get();
        auto buttons = bar_->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        if (int(buttons.size()) != int(model.size())) {
            qDeleteAll(buttons);
            buttons.clear();
            for (const Toolbar::Button& b : model) {
                auto* tool = new QToolButton(bar_);
                tool->setAutoRaise(true);
                tool->setFixedSize(px(bar.Height), px(bar.Height));
                tool->setIconSize(QSize(16, 16));
                const QString key = b.key;
                QObject::connect(tool, &QToolButton::clicked, tool, [&bar, key] { bar.userClick(key); });
                watch(tool);
                layout_->insertWidget(layout_->count() - 1, tool);
                buttons.append(tool);
            }
        }
        const PictureSource& pictures = window_.pictures();
        for (int i = 0; i < int(buttons.size()); ++i) {
            const Toolbar::Button& b = model[size_t(i)];
            buttons[i]->setToolTip(b.toolTip);
            // A picture is named by its tip, or else by its key.
            const QString name = b.toolTip.simplified();
            buttons[i]->setAccessibleName(name.isEmpty() ? b.key : name);
            if (pictures) buttons[i]->setIcon(QPixmap::fromImage(pictures(b.picture)));
            buttons[i]->setDown(b.value == 1);
        }
    }

private:
    QWidget* bar_ = nullptr;
    QHBoxLayout* layout_ = nullptr;
};

} // namespace

std::unique_ptr<WidgetView> makeToolbarView(WindowWidget& window, Control& control) {
    return std::make_unique<ToolbarView>(window, control);
}

} // namespace ui::qt
