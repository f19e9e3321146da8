#pragma once
// The running program: the services, the windows by name (created on first reference), and
// the end of the program.
#include "Services.h"
#include "Window.h"

#include <map>

namespace ui {

inline const QString AppCaption = QStringLiteral("Tensario 7.0");

enum class WindowEvent { Created, Shown, Hidden, Unloaded, Changed };

// One window of a family of windows of one shape (the pages of a test, the story windows):
// its name and its row in the family's table. Declared once as a constant, so that a
// misspelt member does not compile: inline constexpr ui::FormOf<StoryWindow> Form55{"Form55", 0};
template <class W>
struct FormOf {
    const char* name;
    int index;
};

class Program {
public:
    explicit Program(Services services);
    ~Program();

    using Factory = std::function<std::unique_ptr<Window>(Program&, const QString& name)>;
    void registerWindow(const QString& name, Factory factory);
    // A window that is made anew for each opening, named NAME#1, NAME#2, ...; NAME is the newest.
    void registerFreshWindow(const QString& name, Factory factory);
    bool knows(const QString& name) const;
    // The names of every window registered, in name order (those made anew per opening apart).
    QStringList registeredNames() const;
    bool isFresh(const QString& baseName) const { return freshFactories_.count(baseName) > 0; }

    // Registers a window class under its name (UI_FORM), or one window of a family.
    template <class W> void add() {
        registerWindow(QString::fromLatin1(W::Name), [](Program& p, const QString&) { return std::make_unique<W>(p); });
    }
    template <class W> void add(FormOf<W> member) {
        registerWindow(QString::fromLatin1(member.name), [member](Program& p, const QString&) {
            return std::make_unique<W>(p, member);
        });
    }
    // The main window: shown at start, and where every way out of another window leads.
    template <class W> void addMain() {
        add<W>();
        main_ = QString::fromLatin1(W::Name);
    }
    Window& mainWindow() { return window(main_); }
    const QString& mainWindowName() const { return main_; }

    // The window, created and loaded on first reference or after its close box. An unknown
    // name throws: it is a fault of the caller.
    Window& window(const QString& name);
    // The same, typed: a misspelt window does not compile.
    template <class W> W& form() { return static_cast<W&>(window(QString::fromLatin1(W::Name))); }
    template <class W> W& form(FormOf<W> member) {
        return static_cast<W&>(window(QString::fromLatin1(member.name)));
    }
    // A new instance of a window made anew for each opening. The instances closed before are
    // deleted.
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
    QString main_;
    bool ended_ = false;
};

} // namespace ui
