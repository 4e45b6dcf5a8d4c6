#include "ui/list_popup.h"

namespace varnel::ui {

void LimitListRows(QComboBox* list, int rows) {
  list->setMaxVisibleItems(rows);
  list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

}  // namespace varnel::ui
