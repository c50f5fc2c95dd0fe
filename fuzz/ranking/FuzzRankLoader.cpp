// Any bytes as rank.dat: loading must neither crash nor hang, and what it loads must survive a save and a reload.
#include <cstddef>
#include <cstdint>

#include "ranking/PlayerName.h"
#include "ranking/RankCodec.h"
#include "ranking/Spaces.h"

using namespace ranking;

namespace {

// A stored name comes back without TABs or line breaks and without the spaces those leave at its ends.
RankTables AsReloaded(RankTables tables) {
    for (RankSide side : {WinnersSide, LosersSide}) {
        for (QString& name : ColumnsOf(tables, side).names)
            name = TrimSpaces(StorableName(name)).toString();
    }
    return tables;
}

bool SameRows(RankTables& a, RankTables& b) {
    for (RankSide side : {WinnersSide, LosersSide}) {
        const RankColumns left = ColumnsOf(a, side);
        const RankColumns right = ColumnsOf(b, side);
        if (left.names != right.names || left.yields != right.yields || left.amounts != right.amounts)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RankTables loaded;
    if (!ParseRankText(loaded, QByteArrayView(data, qsizetype(size))))
        return 0;
    RankTables expected = AsReloaded(loaded);
    RankTables reloaded;
    if (ParseRankText(reloaded, RankFileText(loaded)) != RankLines || !SameRows(reloaded, expected))
        __builtin_trap();
    return 0;
}
