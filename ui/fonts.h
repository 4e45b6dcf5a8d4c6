#pragma once
// The grids' Japanese face: full-width characters exactly twice as wide as
// half-width ones, so columns of mixed text line up.

#include <QFont>

namespace varnel::ui {

QFont GridFont(int pixel_size = 15, bool bold = false);

}  // namespace varnel::ui
