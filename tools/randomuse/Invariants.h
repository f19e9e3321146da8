#pragma once
// What a learner relies on, checked after every action:
//  - the program ends only by the main window's "Quit";
//  - the hub: while the program runs exactly one window is shown, and the main window is shown
//    exactly when no other window is (every window opened from another hides its opener, every
//    way out of one shows the next or the main window; the web page window, opened from the
//    about window, too);
//  - no hidden window counts down: a countdown label ("mm:ss") of a hidden window keeps the
//    caption it had when the window was hidden (at the start of an action, or during it),
//    until the window is shown again;
//  - the result windows show totals and marks within their ranges, the mark the one the total
//    earns, and exactly the total's band lit;
//  - the colour file is absent, or holds the old or a new whole line of a colour the menu
//    offers; a new line is the colour the main window shows; no half-written file is left;
//    at start the main window shows the stored colour;
//  - a hidden window is silent: its media control was not told "PLAY" last;
//  - windows closed for good do not pile up: at most the web page window closed last is held;
//  - with the real widgets, the windows shown on the screen are the model's shown windows.
#include "Action.h"
#include "Driver.h"
#include "World.h"

namespace randomuse {

struct Before {
    std::optional<QByteArray> colour;
    std::vector<CountdownCaption> countdowns;  // of hidden windows
};

Before snapshot(World& world);
std::optional<Failure> check(World& world, const Before& before, const Action& action);
// Right after a start of the program.
std::optional<Failure> checkStart(World& world);
// Every property of every window, for comparing two runs.
QString stateText(ui::Program& program);

} // namespace randomuse
