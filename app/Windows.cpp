#include "Windows.h"

#include "Form64.h"
#include "dictionary/Form48.h"

namespace app {

template <class W>
static ui::Program::Factory make() {
    return [](ui::Program& program, const QString& name) { return std::make_unique<W>(program, name); };
}

void registerWindows(ui::Program& program) {
    program.registerWindow(QStringLiteral("Form64"), make<Form64>());
    program.registerWindow(QStringLiteral("Form48"), make<dictionary::Form48>());
}

} // namespace app
