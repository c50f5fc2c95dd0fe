// A trading screen stand-in that writes down each call the end of a game makes.
#pragma once

#include <QStringList>

#include "ranking/ResultScreen.h"

namespace ranking_test {

// Each override turns its call into one line of text and appends it to a single list, so a test
// can compare names, arguments and order in one go. No movie is written, played or deleted; a path
// only ends up in the text.
class RecordingResultScreen final : public ranking::ResultScreen {
public:
    void setArrowCursor() override { calls << "arrow cursor"; }
    void setCustomCursor() override { calls << "custom cursor"; }
    void writeResultMovie(ranking::RankSide side, const QString& path) override {
        // The side goes in first and the path last, so a percent sign in the path is not taken for
        // a placeholder.
        calls << QStringLiteral("write movie %1 %2").arg(side).arg(path);
    }
    void playResultMovie(ranking::RankSide side, const QString& path) override {
        calls << QStringLiteral("loop movie %1 %2").arg(side).arg(path);
    }
    void showResultBox(ranking::RankSide side) override { calls << QStringLiteral("show box %1").arg(side); }
    void stopResultMovie(ranking::RankSide side) override { calls << QStringLiteral("stop movie %1").arg(side); }
    void hideResultBox(ranking::RankSide side) override { calls << QStringLiteral("hide box %1").arg(side); }
    void deleteResultMovie(const QString& path) override { calls << QStringLiteral("delete %1").arg(path); }
    void ShowRanks() override { calls << "show ranks"; }
    void SwitchHelpRank(int mode) override { calls << QStringLiteral("panel %1").arg(mode); }

    QStringList calls;
};

} // namespace ranking_test
