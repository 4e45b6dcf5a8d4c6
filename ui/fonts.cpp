#include "ui/fonts.h"

#include <QStringList>

namespace varnel::ui {

QFont GridFont(int pixel_size, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Monospace")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  return font;
}

}  // namespace varnel::ui
