// The name a player's answer is stored under, and the form every stored name takes.
#pragma once

#include <QString>

namespace ranking {

// The name box's title text and answer text when nothing usable was typed.
inline const QString NamePromptDefault = QStringLiteral("输入您的姓名");
inline const QString AnonymousName = QStringLiteral("匿名客户");

// 255 characters: as long as a classic single-line input box accepts; the name box counts down from it.
inline constexpr int MaxNameLength = 255;

// The rank tables' name column is as wide as this many characters of its 12-point CJK font: a longer name shows
// cut, with an ellipsis, and the name box says so.
inline constexpr int ShownNameLength = 7;

// A name as the rank file can hold it: TAB, CR and LF become spaces (each would split or shift the file's rows)
// and the length is capped, so a pasted novel cannot outgrow what the loader reads back.
QString StorableName(const QString& name);

// The name for the answer of the name box: trimmed of ordinary spaces; the untouched default text, nothing
// (also a cancelled box) or one ideographic space give 匿名客户.
QString PlayerName(const QString& answer);

} // namespace ranking
