// Helpers shared by the ranking tests: tables as text, files as bytes.
#pragma once

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include "ranking/RankTables.h"

namespace ranking_test {

inline ranking::RankTables DefaultTables() {
    ranking::RankTables tables;
    ranking::SetDefaultRanks(tables);
    return tables;
}

// Row 0 to 9 (winners, then losers) as "name/yield/amount".
inline QString RowText(ranking::RankTables& tables, int row) {
    const ranking::RankColumns columns =
        ranking::ColumnsOf(tables, row < ranking::RankRows ? ranking::WinnersSide : ranking::LosersSide);
    const int i = row % ranking::RankRows;
    return QStringLiteral("%1/%2/%3").arg(columns.names[i]).arg(columns.yields[i]).arg(columns.amounts[i]);
}

inline QStringList AllRows(ranking::RankTables tables) {
    QStringList rows;
    for (int row = 0; row < 2 * ranking::RankRows; ++row)
        rows << RowText(tables, row);
    return rows;
}

inline QByteArray Gb18030(const QString& text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every name in `folder`: a save leaves nothing behind but rank.dat.
inline QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace ranking_test
