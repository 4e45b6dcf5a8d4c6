#pragma once
// A deliberate wrong-way include: the data layer reaching up into the
// session. The layer check must reject this tree (tests/CMakeLists.txt); the
// include from below on the first line must pass unremarked.

#include "core/common/date_value.h"
#include "core/session/layout.h"
