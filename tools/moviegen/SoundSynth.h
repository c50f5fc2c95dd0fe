// The movies' sounds, synthesised from a few sine partials: no recordings travel with the sources.
#pragma once

#include <QByteArray>
#include <QString>

namespace moviegen {

// The named sound as a 16-bit mono WAV at 44.1 kHz; empty for an unknown name. Names: trade, click, refuse,
// chime, coins, fanfare, consolation, farewell.
QByteArray synthesizeSound(const QString& name);

} // namespace moviegen
