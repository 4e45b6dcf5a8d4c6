#pragma once
// A drop-down list that opens as a scrolled list of at most `rows` rows
// whatever the desktop's style: some styles (Fusion among them) otherwise
// open a fixed-choice list as a menu of all its items, so the No. list of
// the 50 patterns covered the whole screen. All such lists share one style
// (the desktop's, with that one hint changed), made with the first.

#include <QComboBox>

namespace varnel::ui {

void LimitListRows(QComboBox* list, int rows);

}  // namespace varnel::ui
