#pragma once
// The offscreen platform, on which the tests and benchmarks draw the windows, has no stacking
// of windows and no size hints, and says so whenever a window is raised or a made window is
// given a fixed size ("This plugin does not support raise()"). Such a note tells what the
// platform lacks; it is not a fault of the program.
#include <QString>

namespace ui::qt {

inline bool isPlatformNote(const QString& message) { return message.startsWith(u"This plugin does not support "); }

} // namespace ui::qt
