#pragma once
#include <functional>
#include <thread>

class QWidget;

namespace app {

// Starts the trainer on the desktop and runs it until it ends. mainShown, when given, is
// called with the main window's real widget right after it was shown (the benchmark uses it).
int runTrainer(int argc, char** argv, const std::function<void(QWidget&)>& mainShown = {});

// The allocator set for a program of one window at a time, in two steps; the trainer takes
// both. First thing: two heaps at most, so that the work beside the start-up allocates from a
// heap of its own rather than waiting on the making of the application object for the one
// heap, and every later thread shares these two rather than getting a heap of its own, which
// would stay resident half empty.
void tuneAllocatorForStartUp();
// Once the first window is shown: large blocks (the image behind a window) are taken from the
// system and given back to it at once, rather than from the heap, where those of windows hidden
// or closed would leave holes that stay resident. Not earlier: measured side by side, the
// start-up is a few per cent quicker with glibc's own threshold.
void tuneAllocatorForWindows();

// Starts work on a thread beside the starting program. Qt takes the first thread that makes a
// QObject for the program's main thread, so this thread claims that first: work beside it that
// opens a file before the application object exists can no longer win that race.
std::thread startBeside(std::function<void()> work);

} // namespace app
