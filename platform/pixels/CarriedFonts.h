// Fonts the program carries for machines that lack the ones its font table names.
#pragma once

namespace platform {

// Registers each carried font whose family this machine lacks; text in a missing face, the dialogs' included, falls
// back on them. Without them every number and every Chinese text the program draws itself would show as empty
// boxes. Needs the Qt application; returns how many fonts it registered.
int provideMissingFonts();
// The same, once in the program's life, before the first text is drawn: looking at the machine's fonts takes a
// while, which the first frame need not wait for.
void ensureCarriedFonts();

} // namespace platform
