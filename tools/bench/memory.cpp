// Memory over the whole program, on the real widgets: the resident memory after the main
// window's first paint, after every window was opened and closed once, and every 10 rounds of
// opening and closing all of them again. Beside the resident memory (VmRSS), the heap in use
// (mallinfo2) and the live widgets are counted, which do not depend on what the allocator
// keeps for later.
//
// Each window is opened as the program opens it (Program::window + Show), waited for until it
// has painted, the virtual clock run on by a second so that its timers tick, and closed by its
// close box (Hide where it has none, as its own buttons do). The web page window, made anew for
// each opening, is opened as the program's links open it.
//
// Usage: tensario-memory [--rounds N] [--every K] [--each] [--quick]
//   --rounds N  rounds after the first (default 100), figures every K rounds (default 10)
//   --each      what each window left behind at its first opening
//   --quick     the CTest form: 3 rounds to settle, then 12; fails when the live widgets or
//               windows grow at all, or the heap in use by more than 64 KiB a round
// Exit status 1 when a budget is broken or a window never paints.
#include "WidgetBench.h"
#include "app/Startup.h"
#include "app/Windows.h"
#include "app/pictures/Pictures.h"
#include "info/frmBrowser.h"
#include "ui/TestServices.h"
#include "ui/qt/QtView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

using namespace ui;

struct Figures {
    long rssKib = 0;
    long heapKib = 0;
    int widgets = 0;
    int windows = 0;
};

long residentKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Deletes the widgets of closed windows (deleteLater) and settles the queue.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

class Bench {
public:
    Bench(PaintWatch& watch) : watch_(watch) {
        TestRig rig = makeTestServices();
        rig.environment->values[QStringLiteral("Windir")] = windir_.path();
        rig.environment->dataDir = windir_.path() + QStringLiteral("/data");
        clock_ = rig.clock;
        boxes_ = rig.boxes;
        program_ = std::make_unique<Program>(std::move(rig.services));
        app::registerWindows(*program_);
        view_ = std::make_unique<qt::QtView>(*program_, app::picture);
        view_->closeRequested = [](Window& w) { w.userClose(); };
        names_ = program_->registeredNames();
        names_.removeAll(program_->mainWindowName());
    }

    // Shows the main window and waits for its first paint.
    bool start() {
        Window& main = program_->mainWindow();
        watch_.arm();
        main.Show();
        return waitForPaint(main);
    }

    // Opens and closes every window once; false when one never painted. With `each`, prints
    // what each window's opening left behind.
    bool round(bool each = false) {
        bool allPainted = true;
        for (const QString& name : names_) {
            const Figures before = each ? figures() : Figures{};
            if (program_->ended()) return false;
            Window& w = program_->window(name);
            watch_.arm();
            w.Show();
            if (!waitForPaint(w)) {
                // A window may close itself or hand over to another as it loads.
                if (w.Visible) {
                    std::fprintf(stderr, "%s never painted\n", qPrintable(name));
                    allPainted = false;
                }
            }
            clock_->advance(1000);
            closeAll();
            if (each) {
                const Figures after = figures();
                std::printf("  %-26s %+8ld %+8ld %+8d\n", qPrintable(name), after.rssKib - before.rssKib,
                            after.heapKib - before.heapKib, after.widgets - before.widgets);
            }
        }
        watch_.arm();
        info::frmBrowser& browser = info::frmBrowser::open(*program_, QStringLiteral("about:blank"));
        if (!waitForPaint(browser)) {
            std::fprintf(stderr, "the web page window never painted\n");
            allPainted = false;
        }
        clock_->advance(1000);
        closeAll();
        boxes_->shown.clear();
        boxes_->answers.clear();
        settle();
        return allPainted;
    }

    Figures figures() {
        settle();
        Figures f;
        f.rssKib = residentKib();
        const struct mallinfo2 m = mallinfo2();
        f.heapKib = long((m.uordblks + m.hblkhd) / 1024);
        f.widgets = int(QApplication::allWidgets().size());
        f.windows = int(program_->windows().size());
        return f;
    }

private:
    bool waitForPaint(Window& w) {
        QWidget* widget = view_->widget(w);
        QElapsedTimer waited;
        waited.start();
        while (!watch_.painted(widget) && waited.elapsed() < 3000) {
            if (!w.Visible) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return watch_.painted(widget);
    }

    // Every window but the main one closed: by its close box, or hidden where it has none.
    void closeAll() {
        for (int pass = 0; pass < 3; ++pass) {
            bool any = false;
            for (Window* w : program_->windows()) {
                if (w == &program_->mainWindow() || !w->loaded() || !w->Visible) continue;
                any = true;
                if (w->ControlBox) w->userClose();
                if (w->Visible) w->Hide();
            }
            if (!any) break;
        }
        Window& main = program_->mainWindow();
        if (!main.Visible) main.Show();
        QCoreApplication::processEvents();
    }

    PaintWatch& watch_;
    QTemporaryDir windir_;
    VirtualClock* clock_ = nullptr;
    ScriptedMessageBoxes* boxes_ = nullptr;
    std::unique_ptr<Program> program_;
    std::unique_ptr<qt::QtView> view_;
    QStringList names_;
};

void print(const char* when, const Figures& f) {
    std::printf("%-28s %8ld %8ld %8d %8d\n", when, f.rssKib, f.heapKib, f.widgets, f.windows);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 100, every = 10;
    bool quick = false, each = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--quick") quick = true;
        else if (a == "--each") each = true;
        else if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, atoi(argv[++i]));
        else if (a == "--every" && i + 1 < argc) every = std::max(1, atoi(argv[++i]));
    }
    // As the trainer starts.
    app::tuneAllocatorForStartUp();
    WidgetBench widgets(argc, argv);
    Bench bench(widgets.watch);
    if (!bench.start()) {
        std::fprintf(stderr, "the main window never painted\n");
        return 1;
    }
    app::tuneAllocatorForWindows();
    std::printf("%-28s %8s %8s %8s %8s\n", "", "RSS KiB", "heap KiB", "widgets", "windows");
    const Figures start = bench.figures();
    print("main window painted", start);
    if (!bench.round(each)) return 1;
    const Figures once = bench.figures();
    print("every window once", once);

    if (quick) {
        // Settled: every window made, every picture and font drawn once.
        for (int i = 0; i < 3; ++i)
            if (!bench.round()) return 1;
        const Figures settled = bench.figures();
        print("after 3 more rounds", settled);
        const int more = 12;
        for (int i = 0; i < more; ++i)
            if (!bench.round()) return 1;
        const Figures end = bench.figures();
        print("after 12 more rounds", end);
        const double heapPerRound = double(end.heapKib - settled.heapKib) / more;
        std::printf("heap growth %.1f KiB a round; widgets %+d, windows %+d over %d rounds\n", heapPerRound,
                    end.widgets - settled.widgets, end.windows - settled.windows, more);
        const bool ok = end.widgets <= settled.widgets && end.windows <= settled.windows && heapPerRound <= 64.0;
        if (!ok) std::printf("FAILED: memory grows as the windows open and close\n");
        return ok ? 0 : 1;
    }

    std::vector<Figures> samples;
    for (int r = 1; r <= rounds; ++r) {
        if (!bench.round()) return 1;
        if (r % every == 0) {
            samples.push_back(bench.figures());
            print(qPrintable(QStringLiteral("after %1 more rounds").arg(r)), samples.back());
        }
    }
    // Budgets: all windows once within 1.5x of the start-up figure; over the rounds, no
    // growth: every figure of the second half of the rounds within 2 % (RSS) of the first
    // sample, and the live widgets and windows the same.
    const double onceRatio = double(once.rssKib) / start.rssKib;
    std::printf("every window once / start-up: %.2fx (budget 1.50x)\n", onceRatio);
    bool ok = onceRatio <= 1.5;
    if (!samples.empty()) {
        const Figures& first = samples.front();
        long maxRss = 0, maxHeap = 0;
        for (size_t i = samples.size() / 2; i < samples.size(); ++i) {
            maxRss = std::max(maxRss, samples[i].rssKib);
            maxHeap = std::max(maxHeap, samples[i].heapKib);
            ok = ok && samples[i].widgets <= first.widgets && samples[i].windows <= first.windows;
        }
        const double rssGrowth = 100.0 * (maxRss - first.rssKib) / first.rssKib;
        const double heapGrowth = 100.0 * (maxHeap - first.heapKib) / first.heapKib;
        std::printf("second half against the first sample: RSS %+.2f %%, heap %+.2f %% (band 2 %%)\n", rssGrowth,
                    heapGrowth);
        ok = ok && rssGrowth <= 2.0 && heapGrowth <= 2.0;
    }
    std::printf(ok ? "within budget\n" : "OVER BUDGET\n");
    return ok ? 0 : 1;
}
