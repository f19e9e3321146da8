#include "QtView.h"

#include "FontFaces.h"
#include "LeanStyle.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

namespace ui::qt {



QtView::QtView(Program& program, PictureSource pictures)
    : program_(program), pictures_(std::move(pictures)) {
    program_.onWindow = [this](Window& w, WindowEvent e, PropId id) { onWindow(w, e, id); };
}

QtView::~QtView() {
    program_.onWindow = nullptr;
    for (auto& [window, widget] : widgets_) delete widget.data();
}

QWidget* QtView::widget(Window& window) {
    auto& slot = widgets_[&window];
    if (!slot) slot = new WindowWidget(*this, window);
    return slot;
}

QImage QtView::render(Window& window) {
    QWidget* w = widget(window);
    w->ensurePolished();
    w->adjustSize();
    return w->grab().toImage();
}

void QtView::onWindow(Window& window, WindowEvent event, PropId id) {
    auto it = widgets_.find(&window);
    WindowWidget* existing = it == widgets_.end() ? nullptr : it->second.data();
    switch (event) {
    case WindowEvent::Shown: {
        QWidget* w = widget(window);
        if (window.Centred && w->screen()) {
            const QRect screen = w->screen()->availableGeometry();
            w->move(screen.center() - QPoint(w->width() / 2, w->height() / 2));
        }
        w->show();
        w->raise();
        w->activateWindow();
        static_cast<WindowWidget*>(w)->syncFocus();
        break;
    }
    case WindowEvent::Hidden:
        if (existing) {
            existing->hide();
            existing->release();
        }
        break;
    case WindowEvent::Unloaded:
        if (existing) {
            existing->detach();
            existing->hide();
            existing->deleteLater();
        }
        widgets_.erase(&window);
        break;
    case WindowEvent::Changed:
        if (!existing) break;
        if (id == PropId::Selection) existing->syncFocus();
        else existing->syncWindow(id);
        break;
    case WindowEvent::Created:
        break;
    }
}

void applyApplicationLook() {
    QFont dialogFont(drawnFamily(QStringLiteral("Verdana")));
    dialogFont.setPointSizeF(8.25);
    QApplication::setFont(dialogFont);
    QApplication::setStyle(new LeanStyle);
}

} // namespace ui::qt
