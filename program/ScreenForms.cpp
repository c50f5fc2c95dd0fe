// Every screen's form, for the program and for the tests that run it whole.
#include "program/ScreenForms.h"

#include "mainscreen/FrmMain.h"
#include "screens/FrmBye.h"
#include "screens/FrmLogo.h"
#include "screens/FrmWelcome.h"

namespace {

template <class F> Program::FormFactory formOf() {
    return [](Program& program) { return std::make_unique<F>(program); };
}

} // namespace

Program::ScreenForms screenForms() {
    return {{Screen::Logo, formOf<FrmLogo>()},
            {Screen::Welcome, formOf<FrmWelcome>()},
            {Screen::Main, formOf<FrmMain>()},
            {Screen::Bye, formOf<FrmBye>()}};
}
