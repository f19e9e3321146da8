/*
 * Keeps window factories by name and owns every window in windows_, creating each on first
 * reference through window(). A window registered as fresh instead gets a new numbered instance on
 * each openFresh; freshCounts_ numbers these openings, and knows and window use it to send the
 * bare name to the newest instance. end hides all windows and resets their timers and media
 * controls once, then calls onEnd; notify passes window events on to onWindow.
 */
#include "Program.h"

namespace ui {

Program::Program(Services services) : services_(std::move(services)) {}

Program::~Program() {
    // Windows go first: their timers and players still need the services.
    windows_.clear();
}

void Program::registerWindow(const QString& name, Factory factory) {
    factories_[name] = std::move(factory);
}

void Program::registerFreshWindow(const QString& name, Factory factory) {
    freshFactories_[name] = std::move(factory);
}

// A registered name is known at once. For a fresh family, the bare name is known once it has been
// opened at least once, and an instance name such as "Test#2" only while windows_ still holds that
// instance.
bool Program::knows(const QString& name) const {
    if (factories_.count(name)) return true;
    const int hash = name.indexOf(u'#');
    if (freshFactories_.count(hash < 0 ? name : name.left(hash)))
        return hash < 0 ? freshCounts_.count(name) > 0 : windows_.count(name) > 0;
    return false;
}

QStringList Program::registeredNames() const {
    QStringList names;
    for (const auto& [name, factory] : factories_) names.append(name);
    return names;
}

Window& Program::window(const QString& name) {
    auto it = windows_.find(name);
    if (it == windows_.end()) {
        // The bare name of a fresh family goes to its newest instance: after two openings, "Test"
        // looks up "Test#2".
        if (auto fresh = freshCounts_.find(name); fresh != freshCounts_.end())
            return window(name + u'#' + QString::number(fresh->second));
        auto factory = factories_.find(name);
        if (factory == factories_.end())
            throw std::out_of_range("no window named " + name.toStdString());
        it = windows_.emplace(name, factory->second(*this, name)).first;
    }
    Window& w = *it->second;
    // A window that was unloaded is created again on this reference, so closing it does not make
    // it unreachable.
    if (!w.loaded()) w.create();
    return w;
}

Window& Program::openFresh(const QString& name) {
    auto factory = freshFactories_.find(name);
    if (factory == freshFactories_.end())
        throw std::out_of_range("no window named " + name.toStdString());
    // The closed instances go now: none of them can be shown again, and kept they would
    // pile up with every opening.
    const QString prefix = name + u'#';
    // Keys sharing the prefix sort together starting at lower_bound, so the loop stops at the
    // first key without it; loaded instances are kept.
    for (auto it = windows_.lower_bound(prefix); it != windows_.end() && it->first.startsWith(prefix);)
        it = it->second->loaded() ? std::next(it) : windows_.erase(it);
    // Counts start at zero, so the first opening is NAME#1.
    const int number = ++freshCounts_[name];
    const QString instance = name + u'#' + QString::number(number);
    Window& w = *windows_.emplace(instance, factory->second(*this, instance)).first->second;
    w.create();
    return w;
}

Window* Program::existing(const QString& name) const {
    auto it = windows_.find(name);
    return it != windows_.end() && it->second->loaded() ? it->second.get() : nullptr;
}

std::vector<Window*> Program::windows() const {
    std::vector<Window*> all;
    for (auto& [name, w] : windows_) all.push_back(w.get());
    return all;
}

void Program::end() {
    // A second call returns here, so onEnd runs only once.
    if (ended_) return;
    ended_ = true;
    for (auto& [name, w] : windows_) {
        w->Hide();
        for (Control* c : w->controls())
            if (c->kind() == Kind::Timer || c->kind() == Kind::MediaControl) c->reset();
    }
    if (onEnd) onEnd();
}

MsgResult Program::msgBox(const QString& text, MsgButtons buttons) {
    return services_.messageBoxes->show(text, buttons, AppCaption);
}

std::unique_ptr<MediaDevice> Program::makeMedia() { return services_.makeMedia(); }

std::unique_ptr<WebEngine> Program::makeWebEngine() { return services_.makeWebEngine(); }

void Program::notify(Window& window, WindowEvent event, PropId id) {
    if (onWindow) onWindow(window, event, id);
}

} // namespace ui
