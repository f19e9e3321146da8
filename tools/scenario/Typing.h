#pragma once
// One character typed into a field as a learner types it: a line break is Enter, which presses
// the window's default button when the learner can reach it and else reaches the field; a
// backspace deletes; any other character is typed.
#include "ui/Control.h"
#include "ui/Window.h"

namespace scenario {

inline void typeKey(ui::Window& w, ui::TextField& f, char32_t ch) {
    if (ch == U'\r') {
        if (ui::CommandButton* b = w.defaultButton(); b && b->reachable()) b->raise(b->Click);
        else f.userReturn();
    } else if (ch == U'\b') {
        f.userBackspace();
    } else {
        f.userType(ch);
    }
}

} // namespace scenario
