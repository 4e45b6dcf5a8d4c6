#include "ui/list_popup.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace varnel::ui {

namespace {

// The desktop's style, except that a drop-down list never opens as a menu.
// One for the whole program: a style sheet on each list would give every
// list a style of its own, which costs the window's start.
class ListStyle final : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

QStyle* SharedListStyle() {
  // Owned by the application; made again for a later application (tests).
  static QPointer<QStyle> style;
  if (!style) {
    style = new ListStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

void LimitListRows(QComboBox* list, int rows) {
  list->setMaxVisibleItems(rows);
  list->setStyle(SharedListStyle());
}

}  // namespace varnel::ui
