#pragma once
// The program's own pictures, drawn in code: the flags, the window icon and the toolbar icons.
#include <QImage>
#include <QString>

namespace app {

// The picture for a key ("flag-ru-large", "icon", "tool-Run" ...); a null image for none.
QImage picture(const QString& key);

// The program's icon ("icon" is the one at 32 x 32) at any size, and the same drawing as SVG.
QImage appIcon(int size);
QByteArray appIconSvg();

} // namespace app
