/*
 * Tests StatusProgress, which lays a progress bar over one status panel and writes messages to
 * another. Begin shows the bar, blanks the bar's panel and puts its text in the text panel,
 * SetFraction sets the bar, and End hides the bar and writes its text.
 */
#include "ui/status_progress.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QStatusBar>

namespace varnel::ui {
namespace {

TEST(StatusProgress, BarCoversItsPanelWhileATransferRuns) {
  QMainWindow window;
  StatusPanels panels(window.statusBar(), {120, 150, 200, 50});
  window.show();
  StatusProgress progress(&panels, 2);
  progress.set_text_panel(1);
  ASSERT_NE(progress.progress_bar(), nullptr);
  EXPECT_FALSE(progress.progress_bar()->isVisible());

  panels.SetText(2, "3/15");
  progress.Begin(QString::fromUtf8("受信中"));
  EXPECT_TRUE(progress.progress_bar()->isVisible());
  EXPECT_EQ(panels.panel(1)->text(), QString::fromUtf8("受信中"));
  EXPECT_EQ(panels.panel(2)->text(), QString());
  progress.SetFraction(0.456);
  // SetFraction(0.456) gives 45, so the percentage is cut down rather than rounded, and 3.0 is
  // held at 100.
  EXPECT_EQ(progress.progress_bar()->value(), 45);
  progress.SetFraction(3.0);
  EXPECT_EQ(progress.progress_bar()->value(), 100);
  progress.End(QString::fromUtf8("完了"));
  EXPECT_FALSE(progress.progress_bar()->isVisible());
  EXPECT_EQ(panels.panel(1)->text(), QString::fromUtf8("完了"));

  // Without a bar panel there is no bar, and nothing fails.
  StatusProgress none(&panels, 7);
  EXPECT_EQ(none.progress_bar(), nullptr);
  none.Begin("x");
  none.SetFraction(0.5);
  none.End("y");
}

}  // namespace
}  // namespace varnel::ui
