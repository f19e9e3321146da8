#include "HelperWindows.h"

#include "HelperWebEngine.h"
#include "Protocol.h"

#include <QJsonArray>
#include <QTimer>

namespace info::web {

using namespace ui;

namespace {

WebView* webViewOf(Window& window) {
    for (Control* c : window.controls())
        if (c->kind() == Kind::WebView) return static_cast<WebView*>(c);
    return nullptr;
}

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Toolbar: return QStringLiteral("toolbar");
    case Kind::Frame: return QStringLiteral("frame");
    case Kind::Label: return QStringLiteral("label");
    case Kind::ComboBox: return QStringLiteral("combo");
    case Kind::WebView: return QStringLiteral("web");
    default: return QString();
    }
}

// A control as it is now: the helper draws these kinds, and knows the others by name only.
QJsonObject stateOf(Control& c) {
    QJsonObject s{{QStringLiteral("do"), QStringLiteral("control")},
                  {QStringLiteral("name"), c.name()},
                  {QStringLiteral("kind"), kindName(c.kind())},
                  {QStringLiteral("left"), c.Left.get()},
                  {QStringLiteral("top"), c.Top.get()},
                  {QStringLiteral("width"), c.Width.get()},
                  {QStringLiteral("height"), c.Height.get()},
                  {QStringLiteral("visible"), c.Visible.get()},
                  {QStringLiteral("enabled"), c.Enabled.get()},
                  {QStringLiteral("caption"), c.Caption.get()},
                  {QStringLiteral("tip"), c.ToolTipText.get()}};
    if (c.container()) s.insert(QStringLiteral("container"), c.container()->name());
    if (c.kind() == Kind::ComboBox) {
        auto& combo = static_cast<ComboBox&>(c);
        s.insert(QStringLiteral("text"), combo.Text.get());
        s.insert(QStringLiteral("items"), QJsonArray::fromStringList(combo.List()));
        s.insert(QStringLiteral("index"), combo.ListIndex.get());
    } else if (c.kind() == Kind::Toolbar) {
        QJsonArray buttons;
        for (const Toolbar::Button& b : static_cast<Toolbar&>(c).Buttons.get())
            buttons.append(QJsonObject{{QStringLiteral("key"), b.key},
                                       {QStringLiteral("tip"), b.toolTip},
                                       {QStringLiteral("picture"), b.picture}});
        s.insert(QStringLiteral("buttons"), buttons);
    }
    return s;
}

} // namespace

// One window on its helper's screen: every control is watched, and its changes are sent.
struct HelperWindows::Screen {
    struct Link : ControlView {
        Link(Screen& s, Control& c) : screen(s), control(c) {}
        void sync(PropId) override { screen.send(stateOf(control)); }
        Screen& screen;
        Control& control;
    };
    Screen(Window& w, HelperWebEngine& e) : window(w), engine(&e) {
        e.gone = [this] { engine = nullptr; };
        for (Control* c : window.controls()) {
            if (kindName(c->kind()).isEmpty()) continue;
            links.push_back(std::make_unique<Link>(*this, *c));
            c->view = links.back().get();
        }
    }
    ~Screen() {
        for (auto& link : links)
            if (link->control.view == link.get()) link->control.view = nullptr;
        if (engine) {
            engine->gone = nullptr;
            engine->input = nullptr;
            engine->ended = nullptr;
        }
    }
    void send(const QJsonObject& message) {
        if (engine) engine->send(message);
    }
    void sendWindow() {
        send(QJsonObject{{QStringLiteral("do"), QStringLiteral("window")},
                         {QStringLiteral("caption"), window.Caption.get()},
                         {QStringLiteral("width"), window.Width.get()},
                         {QStringLiteral("height"), window.Height.get()},
                         {QStringLiteral("icon"), window.Icon.get()}});
    }
    void sendAll() {
        sendWindow();
        for (auto& link : links) send(stateOf(link->control));
    }
    Window& window;
    HelperWebEngine* engine;
    std::vector<std::unique_ptr<Link>> links;
};

HelperWindows::HelperWindows(Program& program) : program_(program), next_(program.onWindow) {
    program_.onWindow = [this](Window& w, WindowEvent e, PropId id) { onWindow(w, e, id); };
}

HelperWindows::~HelperWindows() {
    screens_.clear();
    program_.onWindow = next_;
}

HelperWindows::Screen* HelperWindows::open(Window& window) {
    if (auto it = screens_.find(&window); it != screens_.end()) return it->second.get();
    if (drawnHere_.count(&window)) return nullptr;
    WebView* view = webViewOf(window);
    auto* engine = view ? dynamic_cast<HelperWebEngine*>(&view->engine()) : nullptr;
    if (!engine || !engine->running()) {
        drawnHere_.insert(&window);
        return nullptr;
    }
    auto screen = std::make_unique<Screen>(window, *engine);
    engine->input = [this, &window](const QJsonObject& m) {
        const QString ev = m.value(QStringLiteral("ev")).toString();
        if (ev == u"close") {
            closeLater(window);
            return;
        }
        if (ev == u"resize") {
            // The client area in pixels; the window's size in twips, with its border and title.
            window.Width = m.value(QStringLiteral("width")).toInt() * 15 + (window.Width - window.ScaleWidth());
            window.Height = m.value(QStringLiteral("height")).toInt() * 15 + (window.Height - window.ScaleHeight());
            if (window.Resize) window.Resize();
            return;
        }
        Control* c = window.control(m.value(QStringLiteral("control")).toString());
        if (!c || !c->reachable()) return;
        if (ev == u"button" && c->kind() == Kind::Toolbar) {
            static_cast<Toolbar*>(c)->userClick(m.value(QStringLiteral("key")).toString());
        } else if (c->kind() == Kind::ComboBox) {
            auto* combo = static_cast<ComboBox*>(c);
            if (ev == u"pick") {
                window.setFocus(combo);
                combo->userPick(m.value(QStringLiteral("index")).toInt());
            } else if (ev == u"edit") {
                window.setFocus(combo);
                combo->userReplace(m.value(QStringLiteral("text")).toString(), m.value(QStringLiteral("caret")).toInt());
            } else if (ev == u"enter") {
                window.setFocus(combo);
                window.userEnter();
            }
        }
    };
    // A helper that ends takes its window with it, as the close box would.
    engine->ended = [this, &window] { closeLater(window); };
    Screen* s = screen.get();
    screens_[&window] = std::move(screen);
    s->sendAll();
    return s;
}

void HelperWindows::closeLater(Window& window) {
    // By name: a closed web page window is deleted when the next one opens.
    QTimer::singleShot(0, &context_, [this, name = window.name()] {
        Window* w = program_.existing(name);
        if (w && screens_.count(w) && w->Visible) w->userClose();
    });
}

void HelperWindows::onWindow(Window& window, WindowEvent event, PropId id) {
    Screen* screen = nullptr;
    if (event == WindowEvent::Shown) screen = open(window);
    else if (auto it = screens_.find(&window); it != screens_.end()) screen = it->second.get();
    if (!screen) {
        if (event == WindowEvent::Unloaded) drawnHere_.erase(&window);
        if (next_) next_(window, event, id);
        return;
    }
    switch (event) {
    case WindowEvent::Shown:
        screen->send(QJsonObject{{QStringLiteral("do"), QStringLiteral("show")}});
        break;
    case WindowEvent::Hidden:
        screen->send(QJsonObject{{QStringLiteral("do"), QStringLiteral("hide")}});
        break;
    case WindowEvent::Changed:
        if (id == PropId::Caption || id == PropId::Icon) screen->sendWindow();
        break;
    case WindowEvent::Unloaded:
        screens_.erase(&window);
        break;
    case WindowEvent::Created:
        break;
    }
}

} // namespace info::web
