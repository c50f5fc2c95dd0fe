// GB18030 is byte for byte GBK for every name GBK can hold, so files of the classic Chinese code page load
// unchanged, and it holds every other character too, emoji included.
#include "ranking/RankCodec.h"
#include "game/GameResult.h"
#include "ranking/CountSubstring.h"
#include "ranking/GameResultRules.h"
#include "ranking/PlayerName.h"
#include "ranking/RankNumber.h"
#include "ranking/Spaces.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace ranking {
namespace {

constexpr char RankEncoding[] = "GB18030";

enum class LineOutcome { Skipped, Accepted, Failed };

// Stores one line as row `row` (winners 0 to 4, then losers) in the order name, yield, amount, so a number that
// does not fit leaves the fields before it stored.
LineOutcome TakeLine(RankTables& tables, int row, QStringView rawLine) {
    const QStringView line = TrimSpaces(rawLine);
    if (CountSubstring(line.toString(), QStringLiteral("\t")) != 2)
        return LineOutcome::Skipped;
    const qsizetype firstTab = line.indexOf(u'\t');
    const qsizetype secondTab = line.indexOf(u'\t', firstTab + 1);
    RankColumns columns = ColumnsOf(tables, row < RankRows ? WinnersSide : LosersSide);
    const int i = row % RankRows;
    // A line that starts with a TAB keeps its row with an empty name: skipping it would move every later row up.
    columns.names[i] = TrimSpaces(line.first(firstTab)).toString();
    const std::optional<std::int32_t> yield = ParseRankNumber(line.sliced(firstTab + 1, secondTab - firstTab - 1));
    if (!yield)
        return LineOutcome::Failed;
    // A file may hold any number; the tables hold no yield a game could not have produced.
    columns.yields[i] = std::min(*yield, row < RankRows ? game::MaxWinnerYield : game::MaxLoserYield);
    const std::optional<std::int32_t> amount = ParseRankNumber(line.sliced(secondTab + 1));
    if (!amount)
        return LineOutcome::Failed;
    columns.amounts[i] = *amount;
    return LineOutcome::Accepted;
}

} // namespace

std::optional<int> ParseRankText(RankTables& tables, QByteArrayView bytes) {
    QStringDecoder decoder(RankEncoding);
    if (!decoder.isValid())
        return std::nullopt;
    int row = 0;
    qsizetype start = 0;
    while (start < bytes.size() && row < RankLines) {
        qsizetype end = bytes.indexOf('\r', start); // a line ends at CR or CR LF; a lone LF is text
        if (end < 0)
            end = bytes.size();
        decoder.resetState(); // a broken sequence at the end of one line must not eat into the next
        const QString line = decoder.decode(bytes.sliced(start, end - start));
        start = end + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
        switch (TakeLine(tables, row, line)) {
        case LineOutcome::Failed:
            return std::nullopt;
        case LineOutcome::Accepted:
            ++row;
            break;
        case LineOutcome::Skipped:
            break;
        }
    }
    return row;
}

QByteArray RankFileText(const RankTables& tables) {
    QString text;
    auto appendRows = [&text](const std::array<QString, RankRows>& names,
                              const std::array<std::int32_t, RankRows>& yields,
                              const std::array<std::int32_t, RankRows>& amounts) {
        for (int i = 0; i < RankRows; ++i)
            text += StorableName(names[i]) + u'\t' + QString::number(yields[i]) + u'\t' + QString::number(amounts[i]) +
                    QStringLiteral("\r\n");
    };
    appendRows(tables.RankWinName, tables.RankWinYield, tables.RankWinAmount);
    appendRows(tables.RankLoseName, tables.RankLoseYield, tables.RankLoseAmount);
    QStringEncoder encoder(RankEncoding);
    if (!encoder.isValid())
        return {};
    return encoder.encode(text);
}

} // namespace ranking
