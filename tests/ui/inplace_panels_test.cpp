/*
 * Tests InplacePanels against a 600x400 window holding a table view over a 5x4 model, with the
 * current cell at row 2, column 1. The fixture records every Chosen emission. The tests open a
 * panel over that cell, drive its popup list by keys, and check the reported choice or the cancel.
 */
#include "ui/inplace_panels.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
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
    owner.activateWindow();
    // The popup focus that both tests wait for is only given to an active window.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
    grid.setCurrentIndex(model.index(2, 1));
    // Each emission is appended in order, so a test can check that exactly one choice arrived and
    // which panel sent it.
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

  QAbstractItemView* popup = panels.list(InplacePanel::Type)->view();
  ASSERT_TRUE(QTest::qWaitFor([popup] { return QApplication::focusWidget() == popup; }, 2000));
  // Home goes to the first row and two Downs to the third, which Return accepts.
  QTest::keyClick(popup, Qt::Key_Home);
  QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !chosen.empty(); }, 2000)) << "no choice reported within 2 s";
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(panels.col(), -1);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].first, InplacePanel::Type);
  EXPECT_EQ(chosen[0].second, QString::fromUtf8("日出 +"));
}

TEST_F(InplacePanelsTest, EscCancelsTheList) {
  panels.Show(InplacePanel::Dist, &grid);
  QAbstractItemView* popup = panels.list(InplacePanel::Dist)->view();
  ASSERT_TRUE(QTest::qWaitFor([popup] { return QApplication::focusWidget() == popup; }, 2000));
  QTest::keyClick(popup, Qt::Key_Down);
  QTest::keyClick(popup, Qt::Key_Escape);
  // Escape closes the popup first; processEvents then lets queued handling of that close run
  // before cancelled() is read.
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000));
  QApplication::processEvents();
  EXPECT_TRUE(panels.cancelled());
  EXPECT_FALSE(panels.panel(InplacePanel::Dist)->isVisible());
  EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace varnel::ui
