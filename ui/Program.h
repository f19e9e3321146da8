#pragma once
// The running program: the services, the windows by name (created on first reference), and
// the end of the program.
#include "Services.h"
#include "Window.h"

#include <map>

namespace ui {

inline const QString AppCaption = QStringLiteral("Tensario 7.0");

enum class WindowEvent { Created, Shown, Hidden, Unloaded, Changed };

class Program {
public:
    explicit Program(Services services);
    ~Program();

    using Factory = std::function<std::unique_ptr<Window>(Program&, const QString& name)>;
    void registerWindow(const QString& name, Factory factory);
    // A window that is made anew for each opening, named NAME#1, NAME#2, ...; NAME is the newest.
    void registerFreshWindow(const QString& name, Factory factory);
    bool knows(const QString& name) const;
    bool isFresh(const QString& baseName) const { return freshFactories_.count(baseName) > 0; }

    // The window, created and loaded on first reference or after its close box.
    Window& window(const QString& name);
    template <class W> W& form(const QString& name) { return static_cast<W&>(window(name)); }
    // A new instance of a window made anew for each opening.
    Window& openFresh(const QString& name);
    // The window if it exists and is loaded, without creating it.
    Window* existing(const QString& name) const;
    std::vector<Window*> windows() const;

    void end();
    bool ended() const { return ended_; }

    Clock& clock() { return *services_.clock; }
    Environment& environment() { return *services_.environment; }
    TextFiles& files() { return *services_.files; }
    MsgResult msgBox(const QString& text, MsgButtons buttons = MsgButtons::OK);
    std::unique_ptr<MediaDevice> makeMedia();
    std::unique_ptr<WebEngine> makeWebEngine();

    // The Qt side listens here.
    std::function<void(Window&, WindowEvent, PropId)> onWindow;
    std::function<void()> onEnd;
    void notify(Window& window, WindowEvent event, PropId id = PropId::Visible);

private:
    Services services_;
    std::map<QString, Factory> factories_;
    std::map<QString, Factory> freshFactories_;
    std::map<QString, std::unique_ptr<Window>> windows_;
    std::map<QString, int> freshCounts_;
    bool ended_ = false;
};

} // namespace ui
