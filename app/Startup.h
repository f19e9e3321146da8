#pragma once
#include <functional>

class QWidget;

namespace app {

// Starts the trainer on the desktop and runs it until it ends. mainShown, when given, is
// called with the main window's real widget right after it was shown (the benchmark uses it).
int runTrainer(int argc, char** argv, const std::function<void(QWidget&)>& mainShown = {});

} // namespace app
