/*
 * Checks the window title and the two change marks. TitleText shows the base name of the data
 * file, or a placeholder when there is none, then adds F for a changed file and R for a changed
 * device. ApplyMarkEvent moves both marks by the event; each case starts with both marks equal.
 */
#include "core/session/window_state.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(TitleText, ShowsFileNameAndChangeMarks) {
  struct Case {
    const char* file;
    bool file_modified;
    bool device_modified;
    const char* title;
  } cases[] = {
      {"", false, false, "Varnel Utility  < 無題 >"},
      {"", true, true, "Varnel Utility  < 無題 > - 変更有:F:R"},
      {"/home/op/spring.dat", true, true, "Varnel Utility  <spring.dat> - 変更有:F:R"},
      {"/home/op/spring.dat", true, false, "Varnel Utility  <spring.dat> - 変更有:F"},
      {"/home/op/spring.dat", false, true, "Varnel Utility  <spring.dat> - 変更有:R"},
      {"local.dat", false, false, "Varnel Utility  <local.dat>"},
  };
  for (const auto& c : cases) {
    WindowState state;
    state.DataFileName = c.file;
    state.FileModified = c.file_modified;
    state.DeviceModified = c.device_modified;
    EXPECT_EQ(TitleText(kAppTitle, state), c.title) << c.file << c.file_modified << c.device_modified;
  }
}

TEST(ApplyMarkEvent, FollowsTheChangeMarkTable) {
  struct Case {
    MarkEvent event;
    bool start;  // both marks before the event
    bool file_after;
    bool device_after;
  } cases[] = {
      {MarkEvent::Edit, false, true, true},     {MarkEvent::Open, true, false, true},
      {MarkEvent::Open, false, false, true},    {MarkEvent::Save, true, false, true},
      {MarkEvent::Save, false, false, false},   {MarkEvent::Receive, true, false, false},
      {MarkEvent::Send, true, true, false},     {MarkEvent::Send, false, false, false},
      {MarkEvent::Show, true, false, false},
  };
  // Read off the rows: Edit sets both marks, and Open clears the file mark but sets the device
  // mark. Save clears only the file mark, and Send clears only the device mark. Receive and Show
  // clear both, shown from both set.
  for (const auto& c : cases) {
    WindowState state;
    state.FileModified = state.DeviceModified = c.start;
    ApplyMarkEvent(state, c.event);
    EXPECT_EQ(state.FileModified, c.file_after) << static_cast<int>(c.event) << c.start;
    EXPECT_EQ(state.DeviceModified, c.device_after) << static_cast<int>(c.event) << c.start;
  }
}

}  // namespace
}  // namespace varnel
