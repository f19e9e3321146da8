#include "QtView.h"

#include "LeanStyle.h"
#include "WindowWidget.h"

#include "ui/KyrgyzFont.h"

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
    QFont dialogFont(QStringLiteral("Verdana"));
    dialogFont.setPointSizeF(8.25);
    QApplication::setFont(dialogFont);
    QApplication::setStyle(new LeanStyle);
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Reference Sans Serif"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"));
    // DejaVu Sans has the Kyrgyz letters ү, ө, ң, and is loaded for the other texts anyway.
    QFont::insertSubstitution(KyrgyzFont, QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

} // namespace ui::qt
