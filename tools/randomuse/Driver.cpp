#include "Driver.h"

#include "Invariants.h"
#include "Learner.h"

#include "app/Windows.h"
#include "app/pictures/Pictures.h"
#include "ui/Program.h"
#include "ui/TestServices.h"
#include "ui/qt/PlatformNotes.h"
#include "ui/qt/QtView.h"
#include "ui/qt/WindowWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace randomuse {

using namespace ui;

// One start of the program: its services, its windows and, with the real widgets, its Qt side.
class Driver::Session {
public:
    Session(const Options& options, const QString& windir, bool unsetWindir) {
        TestRig rig = makeTestServices();
        clock = rig.clock;
        auto learnerBoxes = std::make_unique<LearnerBoxes>();
        boxes = learnerBoxes.get();
        rig.services.messageBoxes = std::move(learnerBoxes);
        // As the scenario runner sets up a program: its own "Windir", and beneath it the data
        // directory that stands in when "Windir" is not set.
        if (!unsetWindir) rig.environment->values[QStringLiteral("Windir")] = windir;
        rig.environment->dataDir = windir + QStringLiteral("/.data-home/tensario");
        program = std::make_unique<Program>(std::move(rig.services));
        if (options.registerWindows) options.registerWindows(*program);
        else app::registerWindows(*program);
        if (options.real) {
            view = std::make_unique<qt::QtView>(*program, app::picture);
            qt::QtView* v = view.get();
            world.windowWidget = [v](Window& w) { return v->widget(w); };
            world.widgetOf = [v](Window& w, Control& c) { return static_cast<qt::WindowWidget*>(v->widget(w))->widgetOf(c); };
        }
        auto previous = program->onWindow;
        program->onWindow = [this, previous](Window& w, WindowEvent e, PropId id) {
            auto& hidden = world.hiddenCountdowns;
            if (e == WindowEvent::Shown || e == WindowEvent::Unloaded) {
                // Shown again, or closed for good (its next use starts as designed).
                if (e == WindowEvent::Shown) world.shown.push_back(&w);
                hidden.erase(std::remove_if(hidden.begin(), hidden.end(), [&w](const CountdownCaption& c) { return c.window == &w; }),
                             hidden.end());
            } else if (e == WindowEvent::Hidden) {
                countdownsOf(w, hidden);
            }
            if (previous) previous(w, e, id);
        };
        world.program = program.get();
        world.boxes = boxes;
        world.clock = clock;
        world.view = options.real;
    }
    ~Session() {
        view.reset();
        program.reset();
    }

    std::unique_ptr<Program> program;
    std::unique_ptr<qt::QtView> view;
    VirtualClock* clock;
    LearnerBoxes* boxes;
    World world;
};

// The scenario of a replay, written line by line as it goes, so that a crash or a hang
// leaves every line before it written.
struct Driver::Writer {
    QString title;
    std::function<void(const QString&)> sink;
    int starts = 0;

    void line(const QString& l) { sink(l + u'\n'); }
    void begin(const ColourFile& colour) {
        if (starts++ > 0) line(QString());
        line(QStringLiteral("scenario ") +
             quoted(starts == 1 ? title : QStringLiteral("%1, started again (%2)").arg(title).arg(starts)));
        if (colour.unsetWindir) line(QStringLiteral("unset-windir"));
        if (const std::optional<QByteArray> bytes = colour.read())
            line(QStringLiteral("file %1 %2").arg(quoted(colour.relativePath()), quotedBytes(*bytes)));
        else if (!colour.unsetWindir)
            // The Windows directory has its system32 directory, where the colour file goes.
            line(QStringLiteral("file \"system32/.keep\" \"\""));
        line(QStringLiteral("start"));
    }
    // The reply to a box goes ahead of the action that shows the box.
    void answer(const LearnerBoxes::Shown& box) { line(QStringLiteral("answer ") + quoted(replyText(box.reply))); }
    void action(const Action& a) { line(a.line()); }
    void failure(const Failure& f) {
        line(QString());
        for (const QString& l : f.message.split(u'\n')) line(QStringLiteral("# ") + l);
        for (const QString& l : f.expectations) line(l);
    }
};

namespace {
// Qt's warnings during an action: the program asked Qt for something wrong.
QStringList qtMessages;
void keepMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (ui::qt::isPlatformNote(message)) return;
    if (type != QtDebugMsg && type != QtInfoMsg) qtMessages.append(message);
}
} // namespace

Driver::Driver(Options options, bool unsetWindir) : options_(options), unsetWindir_(unsetWindir) {
    if (!unsetWindir_) QDir(dir_.path()).mkpath(QStringLiteral("system32"));
    qInstallMessageHandler(keepMessage);
}

Driver::~Driver() = default;

void Driver::startSession(Writer* writer) {
    const ColourFile colour{dir_.path(), unsetWindir_};
    if (writer) writer->begin(colour);
    session_ = std::make_unique<Session>(options_, dir_.path(), unsetWindir_);
    session_->world.colour = colour;
    if (writer) session_->boxes->onShow = [writer](const LearnerBoxes::Shown& box) { writer->answer(box); };
    session_->world.keyDone = [this] {
        if (onKey) onKey();
    };
    session_->program->mainWindow().Show();
}

void Driver::stopSession(Outcome& outcome) {
    if (!session_) return;
    outcome.virtualMs += session_->clock->nowMs();
    session_.reset();
}

Outcome Driver::generate(quint64 seed, int count) { return run(nullptr, seed, count, nullptr); }

Outcome Driver::replay(const std::vector<Action>& actions) { return run(&actions, 0, 0, nullptr); }

Outcome Driver::scenario(const std::vector<Action>& actions, const QString& title,
                         std::function<void(const QString&)> sink) {
    Writer writer;
    writer.title = title;
    writer.sink = std::move(sink);
    return run(&actions, 0, 0, &writer);
}

QString Driver::scenario(const std::vector<Action>& actions, const QString& title) {
    QString text;
    scenario(actions, title, [&text](const QString& piece) { text += piece; });
    return text;
}

namespace {
quint64 fnv(quint64 h, const QString& s) {
    for (QChar c : s) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return h * 1099511628211ull;
}
} // namespace

Outcome Driver::run(const std::vector<Action>* replayed, quint64 seed, int count, Writer* writer) {
    Outcome out;
    Learner learner(seed);
    quint64 digest = 14695981039346656037ull;
    auto start = [&]() -> std::optional<Failure> {
        startSession(writer);
        ++out.starts;
        learner.newStart();
        return checkStart(session_->world);
    };
    std::optional<Failure> failure = start();
    const int total = replayed ? int(replayed->size()) : count;
    if (replayed) out.actions = *replayed;
    for (int i = 0; i < total && !failure; ++i) {
        if (session_->program->ended()) {
            stopSession(out);
            if ((failure = start())) {
                out.failedAt = i;
                break;
            }
        }
        World& world = session_->world;
        Action a = replayed ? (*replayed)[i] : learner.draw(world);
        if (!replayed) out.actions.push_back(a);
        if (!applicable(world, a)) continue;
        const Before before = snapshot(world);
        world.shown.clear();
        world.hiddenCountdowns.clear();
        world.boxes->shown.clear();
        qtMessages.clear();
        if (onAction) onAction(i, a);
        try {
            perform(world, a);
        } catch (const ScreenError& e) {
            failure = Failure{QStringLiteral("screen"), QString::fromUtf8(e.what()), {}};
        } catch (const std::exception& e) {
            failure = Failure{QStringLiteral("exception"),
                              QStringLiteral("the action threw: %1").arg(QString::fromUtf8(e.what())), {}};
        }
        if (session_->view) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (onActionDone) onActionDone();
        ++out.performed;
        ++out.used[a.window.isEmpty() ? a.line().section(u' ', 0, 0) : a.window];
        for (const LearnerBoxes::Shown& box : world.boxes->shown) ++out.boxes[box.text.simplified()];
        for (Window* w : world.shown) ++out.opened[w->name().section(u'#', 0, 0)];
        digest = fnv(digest, a.line());
        if (writer) writer->action(a);
        if (!failure && !qtMessages.isEmpty())
            failure = Failure{QStringLiteral("qt message"), QStringLiteral("Qt warned: ") + qtMessages.join(u'\n'), {}};
        if (!failure) failure = check(world, before, a);
        if (failure) out.failedAt = i;
    }
    if (failure) {
        out.failure = failure;
        if (writer) writer->failure(*failure);
    } else if (session_) {
        // The same run on another temporary "Windir" ends in the same state.
        out.endState = stateText(*session_->program).replace(dir_.path(), QStringLiteral("$Windir"));
        digest = fnv(digest, out.endState);
    }
    out.digest = digest;
    stopSession(out);
    return out;
}

} // namespace randomuse
