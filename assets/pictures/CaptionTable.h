// The texts drawn into the pictures, as captions.txt gives them: one "key=text" a line, "#" starts a comment.
#pragma once

#include <QHash>
#include <QString>

namespace pictures {

QHash<QString, QString> ParseCaptions(const QString& text);

// A caption as one line of text, for what reads it rather than looks at it: the "|" that breaks its drawn lines goes.
QString SpokenCaption(const QString& caption);

// The caption of the band the risk gauge's picture `step` (0-12) names: low up to step 5, medium up to 9, high above.
QString GaugeBandKey(int step);

} // namespace pictures
