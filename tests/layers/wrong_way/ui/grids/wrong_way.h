#pragma once
// A deliberate wrong-way include: a grid reaching up into the main window.
// The layer check must reject this tree (tests/CMakeLists.txt); the include of
// a file of ui/ itself from below, on the first line, must pass unremarked.

#include "ui/qt_text.h"
#include "ui/main_window.h"
