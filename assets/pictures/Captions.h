// The texts the pictures show, for the game to say what a picture says (to a screen reader).
#pragma once

#include <QString>

// The caption `key` of captions.txt as one line; empty when there is none.
QString Caption(const QString& key);
