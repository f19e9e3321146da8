#include "QtServices.h"

#include <QApplication>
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

} // namespace ui::qt
