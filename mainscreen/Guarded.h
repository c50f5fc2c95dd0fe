// For the few statements of the tick that can fail: an index into a control array that the rules computed, and
// the window system's answer whether the screen is in front.
#pragma once

// Runs the statement; whatever it throws is dropped and the handler goes on with the next statement.
template <class Statement> void guarded(Statement&& statement) noexcept {
    try {
        statement();
    } catch (...) {
    }
}

// Evaluates the test of an If; a test that fails counts as true, so the statements it guards run.
template <class Test> bool guardedTest(Test&& test) noexcept {
    try {
        return test();
    } catch (...) {
        return true;
    }
}
