#include "QtServices.h"
#include "Companions.h"

#include <QApplication>
#include <QLibrary>
#include <QMessageBox>

namespace ui::qt {

MsgResult QtMessageBoxes::show(const QString& text, MsgButtons buttons, const QString& caption) {
    QMessageBox box(buttons == MsgButtons::YesNo ? QMessageBox::Question : QMessageBox::NoIcon,
                    caption, text,
                    buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    const int answer = box.exec();
    if (buttons == MsgButtons::OK) return MsgResult::OK;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

namespace {

class SilentMedia : public MediaDevice {
public:
    void setFileName(const QString&) override {}
    void command(const QString&) override {}
};

using MakeMedia = MediaDevice* (*)();

// The module stays loaded to the end: the players it made run its code. No library object is
// kept for it (one kept to the end would never be freed).
MakeMedia loadModule(const QString& path) {
    return reinterpret_cast<MakeMedia>(QLibrary::resolve(path, "tensario_make_media"));
}

} // namespace

std::unique_ptr<MediaDevice> makeMediaDevice(const QString& modulePath) {
    const MakeMedia make = loadModule(modulePath);
    return make ? std::unique_ptr<MediaDevice>(make()) : nullptr;
}

std::unique_ptr<MediaDevice> makeMediaDevice() {
    static const MakeMedia make = loadModule(mediaModulePath());
    if (!make) return std::make_unique<SilentMedia>();
    return std::unique_ptr<MediaDevice>(make());
}

} // namespace ui::qt
