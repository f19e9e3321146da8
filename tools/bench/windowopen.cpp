// The window-open benchmark: from the click on each of the main window's entry points to the
// first paint of the window it opens, on the real widgets. Every button, menu item and
// toolbar button of the main window is tried; those that open a window are timed, each
// opening in a fresh program so that the window is made on first use, as the learner meets it.
//
// Usage: tensario-window-open [--runs N] [--quick]
//   --runs N  timed runs per entry point (default 11); the median and the worst are reported
//   --quick   one run, no warm-up: checks that every entry point opens a window that paints
// Exit status 1 when an entry point's window never paints.
#include "WidgetBench.h"
#include "app/Windows.h"
#include "app/pictures/Pictures.h"
#include "ui/TestServices.h"
#include "ui/qt/QtView.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

namespace {

using namespace ui;

// One click: on a control of a window, and for the toolbar on a button's key.
struct Step {
    QString window;
    QString control;
    QString key;
    QString label() const {
        const QString c = window + u'.' + control;
        return key.isEmpty() ? c : c + QStringLiteral(" \"") + key + u'"';
    }
};
using Path = std::vector<Step>;

QString labelOf(const Path& path) {
    QStringList parts;
    for (const Step& s : path) parts.append(s.label());
    // The pages of a test answered one after the other, told as one step.
    if (parts.size() > 6) parts = parts.mid(0, 3) + QStringList{QStringLiteral("(%1 clicks)").arg(parts.size() - 4)} + parts.mid(parts.size() - 1);
    return parts.join(QStringLiteral(" > "));
}

struct Outcome {
    enum Kind { Opened, NoWindow, Ended, NeverPainted } kind = NoWindow;
    QString target;
    double ms = 0;
    // The buttons the opened window offers, each one step further.
    std::vector<Step> next;
};

class Bench {
    // A fresh program on the test services, its main window shown and painted.
    struct Session {
        explicit Session(Bench& bench) {
            TestRig rig = makeTestServices();
            rig.environment->values[QStringLiteral("Windir")] = bench.windir_.path();
            rig.environment->dataDir = bench.windir_.path() + QStringLiteral("/data");
            program = std::make_unique<Program>(std::move(rig.services));
            app::registerWindows(*program);
            view = std::make_unique<qt::QtView>(*program, app::picture);
            Window& main = program->mainWindow();
            bench.watch_.arm();
            main.Show();
            QWidget* widget = view->widget(main);
            QElapsedTimer waited;
            waited.start();
            while (bench.watch_.firstPaintNs(widget) < 0 && waited.elapsed() < 3000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        ~Session() {
            view.reset();
            program.reset();
            QCoreApplication::processEvents();
        }
        std::unique_ptr<Program> program;
        std::unique_ptr<qt::QtView> view;
    };


public:
    explicit Bench(PaintWatch& watch) : watch_(watch) {}

    // The main window's entry points: its buttons, menu items and toolbar buttons.
    std::vector<Path> entries() {
        Session s(*this);
        std::vector<Path> list;
        Window& main = s.program->mainWindow();
        for (Control* c : main.controls()) {
            if (c->kind() == Kind::Toolbar) {
                for (const Toolbar::Button& b : static_cast<Toolbar*>(c)->Buttons.get())
                    list.push_back({{main.name(), c->name(), b.key}});
            } else if ((c->kind() == Kind::CommandButton || c->kind() == Kind::MenuItem) && c->Click) {
                list.push_back({{main.name(), c->name(), {}}});
            }
        }
        return list;
    }

    // Follows the path in a fresh program, timing its last click.
    Outcome open(const Path& path) {
        Session s(*this);
        Outcome out;
        for (size_t i = 0; i + 1 < path.size(); ++i)
            if (!click(s, path[i])) return out;
        std::set<Window*> before;
        for (Window* w : s.program->windows())
            if (w->Visible) before.insert(w);
        watch_.arm();
        if (!click(s, path.back())) return out;
        if (s.program->ended()) {
            out.kind = Outcome::Ended;
            return out;
        }
        Window* target = nullptr;
        for (Window* w : s.program->windows())
            if (w->Visible && !before.count(w) && w != &s.program->mainWindow()) target = w;
        if (!target) return out;
        out.target = target->name();
        QWidget* widget = s.view->widget(*target);
        QElapsedTimer waited;
        waited.start();
        while (watch_.firstPaintNs(widget) < 0 && waited.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const qint64 ns = watch_.firstPaintNs(widget);
        out.kind = ns < 0 ? Outcome::NeverPainted : Outcome::Opened;
        out.ms = ns / 1e6;
        fill(*target);
        for (Control* c : target->controls())
            if (c->kind() == Kind::CommandButton && c->reachable()) out.next.push_back({target->name(), c->name(), {}});
        return out;
    }

    // A window of pages answered by picking an option (a test): the clicks that take it, from the
    // end of `path`, through its pages by the first option of each and the button that the
    // pick makes the default, up to the click that leaves it for another window. None when the
    // window has no option to pick or a pick leads nowhere.
    std::optional<Path> answerThrough(const Path& path) {
        Session s(*this);
        for (const Step& step : path)
            if (!click(s, step)) return std::nullopt;
        Window* target = nullptr;
        for (Window* w : s.program->windows())
            if (w->Visible && w != &s.program->mainWindow()) target = w;
        if (!target) return std::nullopt;
        Path longer = path;
        for (int picks = 0; picks < 100 && target->Visible; ++picks) {
            Control* option = nullptr;
            for (Control* c : target->controls())
                if (c->kind() == Kind::OptionButton && c->reachable()) {
                    option = c;
                    break;
                }
            if (!option) return std::nullopt;
            longer.push_back({target->name(), option->name(), {}});
            click(s, longer.back());
            CommandButton* next = target->defaultButton();
            if (!next || !next->reachable()) return std::nullopt;
            longer.push_back({target->name(), next->name(), {}});
            click(s, longer.back());
        }
        if (target->Visible) return std::nullopt;
        return longer;
    }

private:
    // A name in every empty box the learner could type into, so that an OK can be pressed.
    static void fill(Window& w) {
        for (Control* c : w.controls())
            if (c->kind() == Kind::TextBox && c->reachable()) {
                auto& box = static_cast<TextBox&>(*c);
                if (box.editable() && box.Text.get().isEmpty())
                    for (QChar ch : QStringLiteral("Name")) box.userType(ch);
            }
    }

    bool click(Session& s, const Step& step);

    PaintWatch& watch_;
    QTemporaryDir windir_;
};

bool Bench::click(Session& s, const Step& step) {
    if (!s.program->knows(step.window)) return false;
    Window& w = s.program->window(step.window);
    fill(w);
    Control* control = w.control(step.control);
    if (!control || !control->reachable()) return false;
    if (step.key.isEmpty()) w.userClick(*control);
    else static_cast<Toolbar*>(control)->userClick(step.key);
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 11;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--quick") quick = true;
        else if (a == "--runs" && i + 1 < argc) runs = std::max(1, atoi(argv[++i]));
    }
    if (quick) runs = 1;
    WidgetBench widgets(argc, argv);
    Bench bench(widgets.watch);

    // Every entry point of the main window, then the windows their windows open in turn (up
    // to three clicks deep), each window timed once, by the shortest way to it.
    struct Row { Path path; QString target; std::vector<double> ms; bool failed = false; };
    std::vector<Row> rows;
    QStringList skipped;
    std::set<QString> reached;
    std::vector<Path> level = bench.entries();
    for (int depth = 1; depth <= 3 && !level.empty(); ++depth) {
        std::vector<Path> deeper;
        for (const Path& path : level) {
            const Outcome first = bench.open(path);
            if (first.kind == Outcome::NoWindow || first.kind == Outcome::Ended) {
                if (depth == 1)
                    skipped.append(path.back().label() + (first.kind == Outcome::Ended ? QStringLiteral(" (ends the program)") : QString()));
                continue;
            }
            // Each entry point counts; deeper, only windows not reached before.
            if (depth > 1 && reached.count(first.target)) continue;
            const bool newWindow = reached.insert(first.target).second;
            if (newWindow) {
                for (const Step& step : first.next) {
                    Path longer = path;
                    longer.push_back(step);
                    deeper.push_back(longer);
                }
                // A test's pages: answered through to the window they lead to.
                if (std::optional<Path> answered = bench.answerThrough(path)) deeper.push_back(*answered);
            }
            Row row{path, first.target, {}};
            // The first opening in the process loads the fonts, the style and the pictures:
            // it is not counted unless there is to be one run only.
            if (quick) row.ms.push_back(first.ms);
            for (int r = 0; r < runs && !quick; ++r) {
                const Outcome o = bench.open(path);
                if (o.kind != Outcome::Opened) {
                    row.failed = true;
                    break;
                }
                row.ms.push_back(o.ms);
            }
            row.failed = row.failed || first.kind == Outcome::NeverPainted;
            rows.push_back(row);
        }
        level = std::move(deeper);
    }

    std::printf("click to first paint of the window opened, %d run%s each, fresh program per run (ms)\n", runs,
                runs == 1 ? "" : "s");
    std::printf("%-10s %8s %8s   %s\n", "window", "median", "worst", "clicks");
    int failed = 0, over = 0;
    std::vector<double> medians;
    for (const Row& row : rows) {
        if (row.failed || row.ms.empty()) {
            ++failed;
            std::printf("%-10s %8s %8s   %s\n", qPrintable(row.target), "NO PAINT", "", qPrintable(labelOf(row.path)));
            continue;
        }
        const double m = median(row.ms);
        medians.push_back(m);
        if (m > 16.0) ++over;
        std::printf("%-10s %8.2f %8.2f   %s%s\n", qPrintable(row.target), m, *std::max_element(row.ms.begin(), row.ms.end()),
                    qPrintable(labelOf(row.path)), m > 16.0 ? "  (over one frame)" : "");
    }
    if (!medians.empty())
        std::printf("%zu openings timed; slowest median %.2f ms; %d over one frame (16 ms)\n", medians.size(),
                    *std::max_element(medians.begin(), medians.end()), over);
    std::printf("main-window controls that open no window: %s\n", qPrintable(skipped.join(QStringLiteral(", "))));
    return failed ? 1 : 0;
}
