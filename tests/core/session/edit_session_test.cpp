/*
 * Tests EditSession, which runs each change to the device data through Change with an EditScope
 * naming the parts it may touch, and keeps undo and redo steps holding only those parts. The tests
 * check the marks a change sets: the file and device modified flags and SendPending per table and
 * pattern. They cover how ChangeKind::Order and Tidy differ from edits, the step limit, the events
 * that clear the history, step names for the edit menu, and the notices listeners get naming the
 * changed slots. Each test builds its own Fixture, so no state carries over.
 */
#include "core/session/edit_session.h"
#include "core/data/schedule_ops.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/data/table_ops.h"
#include "core/calendar/schedule_resolution.h"
#include "core/session/page_rules.h"

namespace varnel {
namespace {

// A data set with a few used slots in every part, and the marks cleared.
struct Fixture {
  std::unique_ptr<DeviceData> data = std::make_unique<DeviceData>();
  WindowState state;
  // Declared after data and state, so both exist when EditSession binds to them.
  EditSession edits{*data, state};

  Fixture() {
    // The year whose DayStates the schedule tests read.
    state.CurYear = 2025;
    for (int i = 0; i < 3; ++i) {
      SchItem& e = data->Schedule[i];
      e.Kind = kSchDated;
      // Entries 0 to 2 start on 1 January, 1 February and 1 March 2025, end on 31 December and use
      // tables 0 to 2.
      SetSchDates(e, {2025, 1 + i, 1}, {2025, 12, 31});
      e.WeekdayMask = 0x7F;
      e.TableNo = i;
    }
    for (int t = 0; t < 3; ++t) {
      for (int s = 0; s < 4; ++s) {
        TblStep& st = data->Tables[t].Steps[s];
        st.Kind = kStepClock;
        st.Time = 3600 * s;
        st.PatternNo = 1;
        // The step number makes each comment differ, so a step put back into the wrong slot shows.
        st.Comment = "a comment long enough to live on the heap #" + std::to_string(s);
      }
    }
    // The only used record in any pattern.
    data->Patterns[2].Records[0].Target = kTargetContact;
    data->Patterns[2].Records[0].Params[3] = 1;
    data->Patterns[2].Records[0].Comment = "点灯";
  }

  // Stands for data just saved and sent.
  void ClearMarks() {
    state.FileModified = state.DeviceModified = false;
    for (auto& t : data->Tables) t.SendPending = false;
    for (auto& p : data->Patterns) p.SendPending = false;
  }
};

// Everything a step could lose: the programme, comments, tags and send flags.
::testing::AssertionResult SameData(const DeviceData& a, const DeviceData& b) {
  // Compares every stored field of each entry except DayStates, and names the first slot that
  // differs.
  for (int i = 0; i < kSchItemCount; ++i) {
    const SchItem &x = a.Schedule[i], &y = b.Schedule[i];
    if (x.Kind != y.Kind || x.StartDate != y.StartDate || x.EndDate != y.EndDate || x.StartYear != y.StartYear ||
        x.StartMonth != y.StartMonth || x.StartDay != y.StartDay || x.EndYear != y.EndYear ||
        x.EndMonth != y.EndMonth || x.EndDay != y.EndDay || x.WeekdayMask != y.WeekdayMask ||
        x.HolidayMask != y.HolidayMask || x.TableNo != y.TableNo) {
      return ::testing::AssertionFailure() << "schedule entry " << i;
    }
  }
  for (int t = 0; t < kTableCount; ++t) {
    for (int s = 0; s < kStepCount; ++s) {
      const TblStep &x = a.Tables[t].Steps[s], &y = b.Tables[t].Steps[s];
      if (x.Kind != y.Kind || x.Time != y.Time || x.PatternNo != y.PatternNo || x.Tag != y.Tag ||
          x.Comment != y.Comment) {
        return ::testing::AssertionFailure() << "table " << t << " step " << s;
      }
    }
  }
  for (int p = 0; p < kPatternCount; ++p) {
    for (int r = 0; r < kRecordCount; ++r) {
      const PtnRec &x = a.Patterns[p].Records[r], &y = b.Patterns[p].Records[r];
      if (x.Target != y.Target || x.Time != y.Time || x.Params != y.Params || x.Tag != y.Tag ||
          x.Comment != y.Comment) {
        return ::testing::AssertionFailure() << "pattern " << p << " record " << r;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(EditSession, AnEditMarksItsPartsAndUndoAndRedoGiveThemBackExactly) {
  Fixture f;
  f.ClearMarks();
  const DeviceData before = *f.data;
  ASSERT_TRUE(f.edits.Change(EditScope::Table(1), [](DeviceData& d) {
    DeleteSteps(d, 1, 0, 2);
    d.Tables[1].Steps[0].Comment = "changed";
    return true;
  }));
  const DeviceData after = *f.data;
  EXPECT_TRUE(f.state.FileModified);
  EXPECT_TRUE(f.state.DeviceModified);
  EXPECT_TRUE(f.data->Tables[1].SendPending);
  EXPECT_FALSE(f.data->Tables[0].SendPending);
  EXPECT_FALSE(f.data->Patterns[1].SendPending);

  // Saved and sent since: the undo makes both true again.
  f.ClearMarks();
  // ClearMarks stood for a save and send of the changed data, so the undone data differs from both
  // and all three marks come back.
  ASSERT_EQ(f.edits.Undo(), EditScope::Table(1));
  EXPECT_TRUE(SameData(*f.data, before));
  EXPECT_TRUE(f.state.FileModified && f.state.DeviceModified && f.data->Tables[1].SendPending);
  EXPECT_FALSE(f.edits.CanUndo());

  f.ClearMarks();
  ASSERT_EQ(f.edits.Redo(), EditScope::Table(1));
  EXPECT_TRUE(SameData(*f.data, after));
  EXPECT_TRUE(f.state.FileModified && f.data->Tables[1].SendPending);
  // With nothing left to redo, Redo returns an empty result.
  EXPECT_FALSE(f.edits.Redo().has_value());
}

TEST(EditSession, RefusedAndUnchangedChanges) {
  Fixture f;
  f.ClearMarks();
  const DeviceData before = *f.data;
  // A refusal after a partial write leaves nothing behind and marks nothing.
  EXPECT_FALSE(f.edits.Change(EditScope::Schedule(), [](DeviceData& d) {
    // Writes to two entries before refusing; both must be undone.
    d.Schedule[0].Kind = kSchEmpty;
    d.Schedule[5].WeekdayMask = 3;
    return false;
  }));
  EXPECT_TRUE(SameData(*f.data, before));
  EXPECT_FALSE(f.state.FileModified || f.state.DeviceModified);
  EXPECT_FALSE(f.edits.CanUndo());
  // A cell stored again unchanged marks the data but gives no undo step.
  EXPECT_TRUE(f.edits.Change(EditScope::Pattern(2), [](DeviceData& d) {
    d.Patterns[2].Records[0].Comment = "点灯";
    return true;
  }));
  EXPECT_TRUE(f.state.FileModified && f.state.DeviceModified && f.data->Patterns[2].SendPending);
  EXPECT_FALSE(f.edits.CanUndo());
}

TEST(EditSession, SortsAreUndoneWithoutMarksAndTidyingIsNotKept) {
  Fixture f;
  f.data->Tables[0].Steps[0].Time = 80000;  // out of order
  const DeviceData unsorted = *f.data;
  f.ClearMarks();
  // Order marks nothing, but it is still an undo step.
  EXPECT_TRUE(f.edits.Change(EditScope::Table(0), [](DeviceData& d) {
    SortSteps(d, 0);
    return true;
  }, ChangeKind::Order));
  EXPECT_FALSE(f.state.FileModified || f.data->Tables[0].SendPending);
  ASSERT_TRUE(f.edits.Undo());
  EXPECT_TRUE(SameData(*f.data, unsorted));
  EXPECT_FALSE(f.state.FileModified || f.state.DeviceModified);

  // Tidying neither marks nor joins the history, and keeps the redo side.
  ASSERT_TRUE(f.edits.CanRedo());
  EXPECT_TRUE(f.edits.Change(EditScope::Table(1), [](DeviceData& d) {
    d.Tables[1].Steps[0].Time = 9;
    return true;
  }, ChangeKind::Tidy));
  EXPECT_FALSE(f.state.FileModified);
  EXPECT_FALSE(f.edits.CanUndo());
  EXPECT_TRUE(f.edits.CanRedo());
  // A new edit drops the redo side.
  f.edits.Change(EditScope::Table(2), [](DeviceData& d) {
    d.Tables[2].Steps[0].Time = 9;
    return true;
  });
  EXPECT_FALSE(f.edits.CanRedo());
}

TEST(EditSession, CommandsOverManyPartsMarkAndRestoreThemAll) {
  Fixture f;
  f.ClearMarks();
  const DeviceData before = *f.data;
  // With joins the scopes, and the undo returns the joined scope.
  const EditScope all = EditScope::AllTables().With(EditScope::Pattern(2));
  f.edits.Change(all, [](DeviceData& d) {
    for (int t = 0; t < kTableCount; ++t) ClearSteps(d, t);
    d.Patterns[2].Records[0].Params[3] = 2;
    return true;
  });
  for (const auto& t : f.data->Tables) EXPECT_TRUE(t.SendPending);
  EXPECT_TRUE(f.data->Patterns[2].SendPending);
  EXPECT_FALSE(f.data->Patterns[3].SendPending);
  ASSERT_EQ(f.edits.Undo(), all);
  EXPECT_TRUE(SameData(*f.data, before));
}

TEST(EditSession, UndoingTheScheduleResolvesTheYearShownAgain) {
  Fixture f;
  f.edits.Change(EditScope::Schedule(), [](DeviceData& d) {
    std::swap(d.Schedule[0], d.Schedule[2]);
    d.Schedule[0].WeekdayMask = 0;
    return true;
  });
  // The change left entry 0 with the March start and no weekdays; the undo puts back the January
  // entry and works its DayStates out again.
  f.edits.Undo();
  // Entry 0 runs every day from January 1: day 0 applies.
  EXPECT_EQ(f.data->Schedule[0].DayStates[0], 2);
  EXPECT_EQ(f.data->Schedule[2].DayStates[0], 0);  // from March 1 only
}

TEST(EditSession, KeepsTheLastHundredSteps) {
  Fixture f;
  // Each pass sets Time to i, so once the oldest five steps are dropped, undoing all stops at 5.
  for (int i = 1; i <= kDefaultHistorySteps + 5; ++i) {
    f.edits.Change(EditScope::Table(5), [i](DeviceData& d) {
      d.Tables[5].Steps[0].Kind = kStepClock;
      d.Tables[5].Steps[0].Time = i;
      return true;
    });
  }
  EXPECT_EQ(f.edits.UndoSteps(), kDefaultHistorySteps);
  while (f.edits.Undo()) {
  }
  EXPECT_EQ(f.data->Tables[5].Steps[0].Time, 5);  // the five oldest steps were dropped
  // Each undone step becomes a redo step.
  EXPECT_EQ(f.edits.RedoSteps(), kDefaultHistorySteps);
}

TEST(EditSession, OpeningReceivingAndClearingStartTheHistoryAgain) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> event;
  };
  const Case cases[] = {
      {"open", [](Fixture& f) { ApplyMarkEvent(f.state, MarkEvent::Open); }},
      {"receive", [](Fixture& f) { ApplyMarkEvent(f.state, MarkEvent::Receive); }},
      {"general settings", [](Fixture& f) { f.edits.ClearHistory(); }},
  };
  // Two changes and one undo leave both an undo and a redo side; the event must drop both yet keep
  // the data at Time 1.
  for (const Case& c : cases) {
    Fixture f;
    f.edits.Change(EditScope::Table(0), [](DeviceData& d) {
      d.Tables[0].Steps[0].Time = 1;
      return true;
    });
    f.edits.Change(EditScope::Table(0), [](DeviceData& d) {
      d.Tables[0].Steps[0].Time = 2;
      return true;
    });
    f.edits.Undo();
    c.event(f);
    EXPECT_FALSE(f.edits.CanUndo()) << c.name;
    EXPECT_FALSE(f.edits.CanRedo()) << c.name;
    EXPECT_FALSE(f.edits.Undo().has_value()) << c.name;
    EXPECT_EQ(f.data->Tables[0].Steps[0].Time, 1) << c.name;
  }
  // Saving, sending and showing keep it.
  Fixture f;
  f.edits.Change(EditScope::Table(0), [](DeviceData& d) {
    d.Tables[0].Steps[0].Time = 1;
    return true;
  });
  // None of these events clears the history.
  for (MarkEvent e : {MarkEvent::Save, MarkEvent::Send, MarkEvent::Show}) ApplyMarkEvent(f.state, e);
  EXPECT_TRUE(f.edits.CanUndo());
}

// A step keeps the part it touched, not the data set: a mark toggled in a
// full schedule, or a comment in a full table, costs a few kilobytes.
TEST(EditSession, AStepKeepsOnlyThePartItTouched) {
  Fixture f;
  for (auto& e : f.data->Schedule) {
    e = f.data->Schedule[0];
  }
  f.edits.Change(EditScope::Schedule(), [](DeviceData& d) {
    d.Schedule[100].WeekdayMask = 1;
    return true;
  });
  // The lower bound shows the step keeps more than the one entry that changed.
  EXPECT_LT(f.edits.HistoryBytes(), 16u * 1024);
  EXPECT_GT(f.edits.HistoryBytes(), 200u * 40);
}


TEST(EditSession, UndoingBackToWhatIsSavedClearsTheMarks) {
  Fixture f;
  f.ClearMarks();  // what the file and the device hold
  const auto set_time = [&f](int t) {
    // The name given here is shown in the edit menu.
    f.edits.Change("時刻の入力", EditScope::Table(0), [t](DeviceData& d) {
      d.Tables[0].Steps[0].Time = t;
      return true;
    });
  };
  set_time(100);
  EXPECT_TRUE(f.state.FileModified && f.state.DeviceModified);
  // Back to the data that was saved and sent, so both marks clear.
  ASSERT_TRUE(f.edits.Undo());
  EXPECT_FALSE(f.state.FileModified || f.state.DeviceModified);
  ASSERT_TRUE(f.edits.Redo());
  EXPECT_TRUE(f.state.FileModified && f.state.DeviceModified);

  // Saved with the first edit; the device still holds the state before it.
  f.state.FileModified = false;
  set_time(200);
  struct Case {
    bool undo;
    bool file, device;
  };
  // The history runs from the original to 100 and then to 200; the file holds 100 and the device
  // the original, so each mark clears only at the state its own side holds.
  const Case cases[] = {
      {true, false, true},   // back to what was saved
      {true, true, false},   // back to what the device holds
      {false, false, true},  // forward to what was saved
      {false, true, true},   // past it
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.undo ? f.edits.Undo() : f.edits.Redo());
    EXPECT_EQ(f.state.FileModified, c.file) << (c.undo ? "undo" : "redo");
    EXPECT_EQ(f.state.DeviceModified, c.device) << (c.undo ? "undo" : "redo");
  }

  // A sort marks nothing, so undoing it does not count as a difference.
  Fixture g;
  g.data->Tables[0].Steps[0].Time = 80000;
  g.ClearMarks();
  g.edits.Change("ソート", EditScope::Table(0), [](DeviceData& d) {
    SortSteps(d, 0);
    return true;
  }, ChangeKind::Order);
  ASSERT_TRUE(g.edits.Undo());
  EXPECT_FALSE(g.state.FileModified || g.state.DeviceModified);
}

TEST(EditSession, StepsAreNamedForTheEditMenu) {
  Fixture f;
  EXPECT_EQ(f.edits.UndoName(), "");
  f.edits.Change("日付の入力", EditScope::Schedule(), [](DeviceData& d) {
    d.Schedule[0].WeekdayMask = 1;
    return true;
  });
  f.edits.Change(EditScope::Pattern(2), [](DeviceData& d) {
    d.Patterns[2].Records[0].Comment = "消灯";
    return true;
  });
  // The newest step has no name, even though an older one has.
  EXPECT_EQ(f.edits.UndoName(), "");  // an unnamed step
  ASSERT_TRUE(f.edits.Undo());
  EXPECT_EQ(f.edits.UndoName(), "日付の入力");
  ASSERT_TRUE(f.edits.Undo());
  EXPECT_EQ(f.edits.RedoName(), "日付の入力");
  // A non-empty name follows the label after a colon; an empty one leaves the label alone.
  EXPECT_EQ(HistoryCaption("元に戻す(&Z)", f.edits.RedoName()), "元に戻す(&Z): 日付の入力");
  EXPECT_EQ(HistoryCaption("元に戻す(&Z)", ""), "元に戻す(&Z)");
}

TEST(EditSession, ListenersHearWhichSlotsChanged) {
  Fixture f;
  std::vector<EditNotice> heard;
  // The id is what Unlisten takes.
  const int id = f.edits.Listen([&heard](const EditNotice& n) { heard.push_back(n); });
  struct Case {
    const char* name;
    EditScope scope;
    std::function<void(DeviceData&)> change;
    int first, last;  // last < first: none
  };
  const Case cases[] = {
      {"one step's time", EditScope::Table(1), [](DeviceData& d) { d.Tables[1].Steps[2].Time = 7; }, 2, 2},
      {"a new step after the last", EditScope::Table(1), [](DeviceData& d) { d.Tables[1].Steps[4].Kind = kStepClock; },
       4, 4},
      {"the first step deleted: the others move up", EditScope::Table(0),
       [](DeviceData& d) { DeleteSteps(d, 0, 0, 1); }, 0, kStepCount - 2},
      {"one entry's mark", EditScope::Schedule(), [](DeviceData& d) { d.Schedule[1].WeekdayMask = 1; }, 1, 1},
      {"the same value stored again", EditScope::Pattern(2), [](DeviceData& d) { d.Patterns[2].Records[0].Time = 0; },
       0, -1},
  };
  for (const Case& c : cases) {
    heard.clear();
    f.edits.Change(c.scope, [&](DeviceData& d) {
      c.change(d);
      return true;
    });
    ASSERT_EQ(heard.size(), 1u) << c.name;
    EXPECT_TRUE(heard[0].scope == c.scope) << c.name;
    // A change that touches no slot is heard with first 0 and last -1.
    EXPECT_EQ(heard[0].first, c.last < c.first ? 0 : c.first) << c.name;
    EXPECT_EQ(heard[0].last, c.last) << c.name;
  }
  // An undo is heard with the same slots; a refused change is not heard.
  heard.clear();
  // The last case made no undo step, so this undoes the mark on schedule entry 1, heard as slots 1
  // to 1.
  ASSERT_TRUE(f.edits.Undo());
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, 1);
  EXPECT_EQ(heard[0].last, 1);
  heard.clear();
  f.edits.Change(EditScope::Table(0), [](DeviceData& d) {
    d.Tables[0].Steps[0].Time = 5;
    return false;
  });
  // A refused change is not heard.
  EXPECT_TRUE(heard.empty());
  // The day states of the entry that changed follow it at once.
  f.edits.Change(EditScope::Schedule(), [](DeviceData& d) {
    d.Schedule[2].WeekdayMask = 0;
    return true;
  });
  // Entry 2 with no weekdays: day 100 is in range but no longer applies.
  EXPECT_EQ(f.data->Schedule[2].DayStates[100], kDayInRange);
  f.edits.Unlisten(id);
  heard.clear();
  ASSERT_TRUE(f.edits.Undo());
  // The listener was removed, so the undo is not heard, yet the day states still follow the entry.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(f.data->Schedule[2].DayStates[100], kDayApplies);
}

}  // namespace
}  // namespace varnel
