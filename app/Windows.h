#pragma once
#include "ui/Program.h"

namespace app {

inline const QString MainWindow = QStringLiteral("Form64");

// Makes every window of the program known to it by name.
void registerWindows(ui::Program& program);

} // namespace app
