#pragma once
// The program's own pictures, drawn in code: the flags, the window icon and the toolbar icons.
#include <QImage>
#include <QString>

namespace app {

// The picture for a key ("flag-ru-large", "icon", "tool-Run" ...); a null image for none.
QImage picture(const QString& key);

} // namespace app
