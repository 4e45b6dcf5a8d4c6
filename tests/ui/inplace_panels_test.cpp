#include "ui/inplace_panels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QStandardItemModel>

namespace varnel::ui {
namespace {

class InplacePanelsTest : public ::testing::Test {
 protected:
  InplacePanelsTest() : model(5, 4), panels(&owner) {
    grid.setParent(&owner);
    grid.setModel(&model);
    owner.resize(600, 400);
    grid.resize(600, 400);
    owner.show();
    grid.setCurrentIndex(model.index(2, 1));
    QObject::connect(&panels, &InplacePanels::Chosen, [this](InplacePanel p, const QString& text) {
      chosen.emplace_back(p, text);
    });
  }
  QWidget owner;
  QTableView grid;
  QStandardItemModel model;
  InplacePanels panels;
  std::vector<std::pair<InplacePanel, QString>> chosen;
};

TEST_F(InplacePanelsTest, PanelCoversTheCurrentCellAndReportsTheChoice) {
  panels.Show(InplacePanel::Type, &grid);
  QFrame* frame = panels.panel(InplacePanel::Type);
  const QRect cell = grid.visualRect(model.index(2, 1));
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->pos(), cell.topLeft());
  EXPECT_EQ(frame->width(), cell.width());
  EXPECT_EQ(panels.col(), 1);
  EXPECT_EQ(panels.row(), 3);
  EXPECT_EQ(panels.list(InplacePanel::Type)->count(), 6);

  panels.list(InplacePanel::Type)->setCurrentIndex(2);
  panels.list(InplacePanel::Type)->hidePopup();
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(panels.col(), -1);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].first, InplacePanel::Type);
  EXPECT_EQ(chosen[0].second, QString::fromUtf8("日出 +"));
}

TEST_F(InplacePanelsTest, EscCancelsTheList) {
  panels.Show(InplacePanel::Dist, &grid);
  QComboBox* list = panels.list(InplacePanel::Dist);
  list->setCurrentIndex(1);
  QTest::keyClick(list, Qt::Key_Escape);
  list->hidePopup();
  EXPECT_TRUE(panels.cancelled());
  EXPECT_FALSE(panels.panel(InplacePanel::Dist)->isVisible());
  EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace varnel::ui
