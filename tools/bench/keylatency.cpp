// Keystroke latency on the real widgets: from a key event delivered to the main window's
// lookup box to the result boxes repainted (their paint events processed), offscreen. The
// keys are the letters of real verbs and translations, typed into the lookup box of each
// language, each word from an empty box; every keystroke is timed.
//
// Usage: tensario-keystroke-latency [--words N] [--quick]
//   --words N  words per language (default 80, spread over the whole list)
//   --quick    the CTest form: 8 words per language; fails when a keystroke leaves a changed
//              result box unpainted or the median is over a generous 40 ms
// Exit status 1 when a result box was not repainted or the budget is broken (99th percentile
// under 4 ms, or the --quick bound).
#include "WidgetBench.h"
#include "app/Form64.h"
#include "app/Startup.h"
#include "app/Windows.h"
#include "app/pictures/Pictures.h"
#include "dictionary/VerbTable.h"
#include "ui/TestServices.h"
#include "ui/qt/ComboBoxView.h"
#include "ui/qt/QtView.h"
#include "ui/qt/WindowWidget.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using namespace ui;
using dictionary::Language;

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p / 100.0 * double(v.size() - 1) + 0.5));
    return v[i];
}

const char* languageName(Language l) {
    switch (l) {
    case Language::English: return "English";
    case Language::Russian: return "Russian";
    case Language::Uzbek: return "Uzbek";
    case Language::Kyrgyz: return "Kyrgyz";
    }
    return "";
}

} // namespace

int main(int argc, char** argv) {
    int words = 80;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--quick") quick = true;
        else if (a == "--words" && i + 1 < argc) words = std::max(1, atoi(argv[++i]));
    }
    if (quick) words = 8;
    // As the trainer starts.
    app::tuneAllocatorForStartUp();
    app::tuneAllocatorForWindows();
    WidgetBench bench(argc, argv);
    PaintWatch& watch = bench.watch;
    Program program(makeTestServices().services);
    app::registerWindows(program);
    qt::QtView view(program, app::picture);
    auto& w = program.form<app::Form64>();
    w.Show();
    auto* window = static_cast<qt::WindowWidget*>(view.widget(w));
    QElapsedTimer clock;
    clock.start();
    while (!watch.painted(window) && clock.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);

    TextBox* results[] = {&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text6, &w.Text5, &w.Text7};
    ComboBox* boxes[] = {&w.Combo1, &w.Combo2, &w.Combo3, &w.Combo4};
    const dictionary::VerbTable& verbs = dictionary::VerbTable::builtIn();

    std::map<Language, std::vector<double>> times;
    std::vector<double> changedTimes, unchangedTimes;
    int unpainted = 0;
    for (Language language : dictionary::Languages) {
        w.switchLanguage(int(language) + 1);
        QCoreApplication::processEvents();
        ComboBox& box = *boxes[size_t(language)];
        auto* combo = qobject_cast<qt::DropDownCombo*>(window->widgetOf(box));
        if (!combo || !combo->edit()) {
            std::fprintf(stderr, "the %s lookup box has no field\n", languageName(language));
            return 1;
        }
        QLineEdit* edit = combo->edit();
        const QStringList& keys = verbs.sortedKeys(language);
        const int step = std::max(1, int(keys.size()) / words);
        for (int k = 0; k < int(keys.size()) && k / step < words; k += step) {
            // Each word from an empty box: the whole text selected, nothing typed yet.
            w.typedLength = 0;
            box.setSelection(0, int(box.Text.get().size()));
            QCoreApplication::processEvents();
            for (QChar ch : keys[k]) {
                QStringList before;
                for (TextBox* r : results) before.append(r->Text);
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
                watch.arm();
                QElapsedTimer t;
                t.start();
                QCoreApplication::sendEvent(edit, &press);
                // The boxes whose text changed must repaint; with none changed, the field.
                std::vector<const QWidget*> due;
                for (int i = 0; i < int(std::size(results)); ++i)
                    if (results[i]->Text.get() != before[i] && results[i]->Visible)
                        if (const QWidget* rw = window->widgetOf(*results[i])) due.push_back(rw);
                const bool changed = !due.empty();
                if (due.empty()) due.push_back(edit);
                const auto allPainted = [&] {
                    return std::all_of(due.begin(), due.end(), [&](const QWidget* d) { return watch.painted(d); });
                };
                while (!allPainted() && t.elapsed() < 1000) QCoreApplication::processEvents();
                const double ms = t.nsecsElapsed() / 1e6;
                if (!allPainted()) ++unpainted;
                times[language].push_back(ms);
                (changed ? changedTimes : unchangedTimes).push_back(ms);
                QCoreApplication::sendEvent(edit, &release);
            }
        }
    }

    std::printf("key event to repainted result boxes, real widgets, offscreen (ms)\n");
    std::printf("%-8s %6s %8s %8s %8s\n", "language", "keys", "median", "p99", "worst");
    std::vector<double> all;
    for (const auto& [language, t] : times) {
        all.insert(all.end(), t.begin(), t.end());
        std::printf("%-8s %6zu %8.3f %8.3f %8.3f\n", languageName(language), t.size(), percentile(t, 50),
                    percentile(t, 99), percentile(t, 100));
    }
    const double median = percentile(all, 50), p99 = percentile(all, 99);
    std::printf("%-8s %6zu %8.3f %8.3f %8.3f\n", "all", all.size(), median, p99, percentile(all, 100));
    std::printf("%-8s %6zu %8.3f %8.3f %8.3f   (a result box changed)\n", "changed", changedTimes.size(),
                percentile(changedTimes, 50), percentile(changedTimes, 99), percentile(changedTimes, 100));
    std::printf("%-8s %6zu %8.3f %8.3f %8.3f   (the same verb: the lookup box alone)\n", "same", unchangedTimes.size(),
                percentile(unchangedTimes, 50), percentile(unchangedTimes, 99), percentile(unchangedTimes, 100));
    if (unpainted) std::printf("FAILED: %d keystrokes left a changed result box unpainted\n", unpainted);
    if (quick) {
        const bool ok = !unpainted && median <= 40.0;
        std::printf(ok ? "ok (quick bound: median under 40 ms)\n" : "FAILED: over the quick bound of 40 ms\n");
        return ok ? 0 : 1;
    }
    const bool ok = !unpainted && p99 < 4.0;
    std::printf(ok ? "within budget (99th percentile under 4 ms)\n" : "OVER BUDGET (99th percentile under 4 ms)\n");
    return ok ? 0 : 1;
}
