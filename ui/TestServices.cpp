#include "TestServices.h"

#include "RealServices.h"

namespace ui {

int VirtualClock::start(int intervalMs, std::function<void()> tick) {
    const int id = nextId_++;
    timers_[id] = {intervalMs, now_ + intervalMs, std::move(tick)};
    return id;
}

void VirtualClock::stop(int id) { timers_.erase(id); }

void VirtualClock::advance(qint64 ms) {
    const qint64 target = now_ + ms;
    while (true) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due))
                next = it;
        if (next == timers_.end()) break;
        now_ = next->second.due;
        next->second.due += next->second.interval;
        // The tick may stop this timer or start others: copy before the call.
        auto tick = next->second.tick;
        tick();
    }
    now_ = target;
}

MsgResult ScriptedMessageBoxes::show(const QString& text, MsgButtons buttons, const QString& caption) {
    shown.push_back({text, buttons, caption});
    if (!answers.empty()) {
        const MsgResult answer = answers.front();
        answers.pop_front();
        const bool fits = buttons == MsgButtons::OK ? answer == MsgResult::OK
                                                    : answer == MsgResult::Yes || answer == MsgResult::No;
        if (fits) return answer;
        failure = QStringLiteral("the box \"%1\" cannot be answered with the queued reply").arg(text);
        return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::No;
    }
    if (buttons == MsgButtons::OK) return MsgResult::OK;
    failure = QStringLiteral("no reply was queued for the box \"%1\"").arg(text);
    return MsgResult::No;
}

std::optional<QString> MapEnvironment::variable(const QString& name) const {
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

FakeWebEngine::~FakeWebEngine() {
    if (pendingId_) clock_.stop(pendingId_);
}

void FakeWebEngine::begin(std::function<void()> complete) {
    stop();
    pendingId_ = clock_.start(100, [this, complete] {
        clock_.stop(pendingId_);
        pendingId_ = 0;
        complete();
    });
}

void FakeWebEngine::arrive(const QString& url) {
    url_ = url;
    title_ = QStringLiteral("Page ") + url;
    if (navigateComplete) navigateComplete();
    if (downloadComplete) downloadComplete();
}

void FakeWebEngine::navigate(const QString& url) {
    begin([this, url] {
        auto redirect = redirects.find(url);
        const QString landed = redirect == redirects.end() ? url : redirect->second;
        history_ = history_.mid(0, position_ + 1);
        history_.append(landed);
        position_ = int(history_.size()) - 1;
        arrive(landed);
    });
}

void FakeWebEngine::goBack() {
    if (position_ <= 0) return;
    begin([this] { arrive(history_[--position_]); });
}

void FakeWebEngine::goForward() {
    if (position_ + 1 >= history_.size()) return;
    begin([this] { arrive(history_[++position_]); });
}

void FakeWebEngine::refresh() {
    begin([this] { if (downloadComplete) downloadComplete(); });
}

void FakeWebEngine::stop() {
    if (pendingId_) clock_.stop(pendingId_);
    pendingId_ = 0;
}

TestRig makeTestServices() {
    TestRig rig;
    auto clock = std::make_unique<VirtualClock>();
    auto boxes = std::make_unique<ScriptedMessageBoxes>();
    auto environment = std::make_unique<MapEnvironment>();
    rig.clock = clock.get();
    rig.boxes = boxes.get();
    rig.environment = environment.get();
    rig.services.clock = std::move(clock);
    rig.services.messageBoxes = std::move(boxes);
    rig.services.environment = std::move(environment);
    rig.services.files = std::make_unique<RealTextFiles>();
    rig.services.makeMedia = [] { return std::make_unique<RecordingMedia>(); };
    VirtualClock* c = rig.clock;
    rig.services.makeWebEngine = [c] { return std::make_unique<FakeWebEngine>(*c); };
    return rig;
}

} // namespace ui
