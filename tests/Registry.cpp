#include "Difficult.h"
#include "Form23.h"
#include "Form24.h"
#include "Preparation.h"
#include "Start.h"
#include "TestA.h"
#include "TestB.h"
#include "TestC.h"
#include "TestD.h"
#include "TestE40.h"

namespace tests {

void registerWindows(ui::Program& program) {
    program.add<Form24>();
    for (auto member : {Form42, Form43, Form44, Form47, Form54}) program.add(member);
    for (auto member : {Form3, Form69, Form72}) program.add(member);
    for (auto member : APages) program.add(member);
    for (auto member : BPages) program.add(member);
    program.add<Form23>();
    program.add(Form35);
    program.add(Form36);
    program.add<Form37>();
    program.add<Form45>();
    program.add<Form46>();
    program.add<Form52>();
    program.add<Form53>();
    for (auto member : {Form1, Form67, Form70}) program.add(member);
    for (auto member : {Form65, Form68, Form71}) program.add(member);
}

void openTestsWindow(ui::Program& program) { program.form<Form24>().Show(); }

void startTest(ui::Program& program, Test test) {
    switch (test) {
    case Test::A:
        startA(program);
        break;
    case Test::B:
        startB(program);
        break;
    case Test::C:
        startC(program);
        break;
    case Test::D:
        startD(program);
        break;
    case Test::E40:
        startE40(program);
        break;
    case Test::F:
    case Test::G:
    case Test::H:
        startDifficult(program, test);
        break;
    }
}

void nameChanged(ui::Program& program, Test test, const QString& name) {
    // Test E40's result window takes the name as it is typed.
    if (test == Test::E40) program.form<Form53>().Label1.Caption = name;
}

} // namespace tests
