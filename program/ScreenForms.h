// The composition root's list of the screens' forms: the one place that names them all.
#pragma once

#include "shell/Program.h"

Program::ScreenForms screenForms();
