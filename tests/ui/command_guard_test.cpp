// An exception that escapes the core where the window calls into it is shown
// there, and the window stays usable: the event loop never sees it.

#include <QAction>
#include <QApplication>
#include <stdexcept>

#include "tests/ui/window_fixture.h"
#include "ui/actions/action_registry.h"

namespace varnel::ui::testing {
namespace {

TEST_F(WindowTest, AnExceptionFromAMenuCommandIsShownAndTheWindowGoesOn) {
  MainWindow& w = Start();
  int runs = 0;
  w.actions().Connect(Act::Help, &w, [&runs] {
    ++runs;
    throw std::runtime_error("the command broke");
  });
  QAction* help = w.action("HelpAction");
  help->trigger();
  EXPECT_EQ(prompter.Errors(), (std::vector<std::string>{"the command broke"}));
  EXPECT_EQ(prompter.shown.back().caption, "エラー");
  // The help page opened by the command's own handler, and both run again.
  help->trigger();
  QApplication::processEvents();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(prompter.Errors().size(), 2u);
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace varnel::ui::testing
