#pragma once
// The platform's own style, but the menu bar's overflow arrow, which a fixed window never
// shows, is loaded when first drawn rather than when every menu bar is made.
#include <QProxyStyle>

namespace ui::qt {

class LeanStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace ui::qt
