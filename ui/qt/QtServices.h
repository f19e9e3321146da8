#pragma once
// The desktop's message boxes and media player.
#include "ui/Services.h"

#include <memory>

namespace ui::qt {

class QtMessageBoxes : public MessageBoxes {
public:
    MsgResult show(const QString& text, MsgButtons buttons, const QString& caption) override;
};

// A player on Qt Multimedia, from the media module that came with the program (loaded on the
// first call); a player that stays silent when the module cannot be loaded.
std::unique_ptr<MediaDevice> makeMediaDevice();
// The same from the module at modulePath; nullptr when it cannot be loaded.
std::unique_ptr<MediaDevice> makeMediaDevice(const QString& modulePath);

} // namespace ui::qt
