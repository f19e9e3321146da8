#pragma once
// Gives every shown model window a real Qt window with one widget per control, keeps the
// widgets in step with the model, and turns user input on them into the model's user events.
#include "ui/Program.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QWidget;

namespace ui::qt {

// Draws the picture named by key (flags, icons, banners) at its natural size.
using PictureSource = std::function<QImage(const QString& key)>;

class WindowWidget;

class QtView : public QObject {
    Q_OBJECT
public:
    QtView(Program& program, PictureSource pictures);
    ~QtView() override;

    // The real window of a model window, built on first use.
    QWidget* widget(Window& window);
    // Renders the window as it looks on the screen, menu bar and all.
    QImage render(Window& window);
    const PictureSource& pictures() const { return pictures_; }

    // Called by a window's close request.
    std::function<void(Window&)> closeRequested;

private:
    void onWindow(Window& window, WindowEvent event, PropId id);
    Program& program_;
    PictureSource pictures_;
    std::map<Window*, QPointer<WindowWidget>> widgets_;
};

// The application's own look, once the application object exists: menus, tool tips and
// message boxes in the labels' face and size (one font less to load), and the program's style.
void applyApplicationLook();

} // namespace ui::qt
