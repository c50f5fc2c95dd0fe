// The prompt box's message as a line of text: what its pictures, digits and yield say together.
#pragma once

#include <QString>

class FrmMain;

// Empty while the box is hidden.
QString PromptMessage(const FrmMain& frm);
