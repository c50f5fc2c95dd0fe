// Statement-by-statement error handling for handlers that must never stop: a failing statement is skipped.
#pragma once

// Runs one statement; whatever it throws is dropped and the handler goes on with the next statement.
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
