#pragma once
// The heading row of the editing grids. It never highlights a section, so
// it measures its sections in the face it draws them with: Qt's own header
// measures every section in the bold of its face, ready for a highlighted
// one, and with the Noto CJK fonts that bold is a face of one more 20 MB
// collection to load before the window first paints.

#include <QHeaderView>

namespace varnel::ui {

class GridHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit GridHeader(QWidget* parent);

 protected:
  QSize sectionSizeFromContents(int logical_index) const override;
};

}  // namespace varnel::ui
