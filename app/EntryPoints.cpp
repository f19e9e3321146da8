// The main window's ways into the other windows: each shows its target, presets what the
// target needs, and hides the main window. A target that this build does not have yet is
// left alone, and the main window stays as it is.
#include "Form64.h"

#include <stdexcept>

namespace app {

using namespace ui;

namespace {

template <class C>
C& part(Window& w, const char* name) {
    auto* control = dynamic_cast<C*>(w.control(QString::fromLatin1(name)));
    if (!control) throw std::logic_error(std::string(name) + " is missing on " + w.name().toStdString());
    return *control;
}

// A test's preparation window: the name box emptied, OK disabled, Cancel the default button.
std::function<void(Window&)> preparation(const char* ok, const char* cancel, bool startCounter) {
    return [=](Window& w) {
        part<TextBox>(w, "Text1").Text = QString();
        part<CommandButton>(w, ok).Enabled = false;
        part<CommandButton>(w, cancel).Default = true;
        if (startCounter) part<Timer>(w, "Timer1").Enabled = true;
    };
}

std::function<void(Window&)> storyWindow() {
    return [](Window& w) {
        part<CommandButton>(w, "Command3").Enabled = true;
        part<CommandButton>(w, "Command4").Enabled = false;
        part<CommandButton>(w, "Command5").Enabled = false;
    };
}

} // namespace

void Form64::wireEntryPoints() {
    struct Entry {
        std::vector<Control*> triggers;
        const char* target;
        bool hideFirst;
        std::function<void(Window&)> preset;
    };
    auto about = [this](int tab) {
        return [this, tab](Window& w) {
            part<Timer>(w, "Timer1").Enabled = true;
            part<TabControl>(w, "SSTab1").Tab = tab;
            Timer1.Enabled = false;
        };
    };
    const std::vector<Entry> entries = {
        {{&Command14}, "Form24", false, {}},
        {{&Command15}, "Form38", false, [](Window& w) { part<Timer>(w, "Timer1").Enabled = true; }},
        {{&Command7, &Helper}, "Form66", false, {}},
        {{&Command6, &program}, "Form4", false, about(1)},
        {{&creaters}, "Form4", false, about(0)},
        {{&listofIV}, "Form48", false, {}},
        {{&grammar}, "Form5", false, {}},
        {{&gamememory}, "Form39", false, [](Window& w) { part<TabControl>(w, "SSTab1").Tab = 0; }},
        {{&test_a}, "Form42", false, preparation("Command2", "Command1", false)},
        {{&test_b}, "Form43", false, preparation("Command2", "Command1", false)},
        {{&test_c}, "Form44", false, preparation("Command2", "Command1", false)},
        {{&test_d}, "Form47", false, preparation("Command1", "Command2", false)},
        {{&test_e40}, "Form54", false, preparation("Command2", "Command1", false)},
        {{&test_f}, "Form3", true, preparation("Command2", "Command1", true)},
        {{&test_g}, "Form69", true, preparation("Command2", "Command1", true)},
        {{&test_h}, "Form72", true, preparation("Command2", "Command1", true)},
        {{&farmhouse}, "Form55", true, storyWindow()},
        {{&annebarbara}, "Form56", true, storyWindow()},
        {{&johnnie}, "Form57", true, storyWindow()},
        {{&blossom}, "Form58", true, storyWindow()},
        {{&apartment}, "Form59", true, storyWindow()},
        {{&tour}, "Form60", true, storyWindow()},
        {{&bradynewsstand}, "Form61", true, storyWindow()},
    };
    for (const Entry& e : entries) {
        const QString target = QString::fromLatin1(e.target);
        auto open = [this, target, hideFirst = e.hideFirst, preset = e.preset] {
            if (!Window::program().knows(target)) return;
            if (hideFirst) Hide();
            Window& w = Window::program().window(target);
            w.Show();
            if (preset) preset(w);
            if (!hideFirst) Hide();
        };
        for (Control* trigger : e.triggers) trigger->Click = open;
    }
}

} // namespace app
