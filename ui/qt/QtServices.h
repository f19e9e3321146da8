#pragma once
// The desktop's message boxes.
#include "ui/Services.h"

namespace ui::qt {

class QtMessageBoxes : public MessageBoxes {
public:
    MsgResult show(const QString& text, MsgButtons buttons, const QString& caption) override;
};

} // namespace ui::qt
