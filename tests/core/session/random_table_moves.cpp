// The time table page's share of the randomized editing test.

#include <cstdio>

#include "core/data/table_ops.h"
#include "tests/core/session/random_edits.h"

namespace varnel::test {

namespace {

// A time as an operator might leave it in the masked editor or an input box:
// mostly within the day, some past it, some unfinished.
std::string RandomTimeText(EditWorld& w) {
  char text[16];
  const int hours = w.Chance(90) ? w.Pick(0, 23) : w.Pick(24, 99);
  if (w.Chance(5)) {
    std::snprintf(text, sizeof text, "%02d:%d :00", hours, w.Pick(0, 5));
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, w.Pick(0, 59), w.Pick(0, 59));
  }
  return text;
}

// The grid's rows that hold a step or the empty row after them.
int RandomRow(EditWorld& w) {
  const int rows = std::min(w.table.Count() + 1, kStepCount);
  return w.Chance(95) ? w.Pick(1, rows) : w.Pick(0, kStepCount + 1);
}

RowRange RandomSelection(EditWorld& w, int row) {
  return w.Chance(60) ? RowRange{row, row} : RowRange{row, std::min(row + w.Pick(0, 4), kStepCount)};
}

std::optional<std::string> RandomAnswer(EditWorld& w, SlotCommand c) {
  if (w.Chance(10)) return std::nullopt;
  switch (c) {
    case SlotCommand::Shift: {
      const char* signs[] = {"+", "-", ""};
      return signs[w.Pick(0, 2)] + RandomTimeText(w);
    }
    case SlotCommand::CopyFrom:
      return w.Chance(10) ? std::string() : std::to_string(w.Pick(0, 33));
    default:
      return RandomTimeText(w);
  }
}

}  // namespace

void AddTableMoves(std::vector<RandomMove>& moves) {
  moves.push_back({"type a time", 20, [](EditWorld& w) {
                     const GridCell at{RandomRow(w), kTblColTime};
                     const std::string opened = w.table.OpenEditor(at).text;
                     const std::string text = w.Chance(20) ? opened : RandomTimeText(w);
                     // Now and then the editor is left with Esc: nothing is committed.
                     if (!w.Chance(10)) w.table.CommitText(at, text);
                   }});
  moves.push_back({"type a comment", 8, [](EditWorld& w) {
                     const char* texts[] = {"", "照明", "a, \"b\"", "ポンプ停止"};
                     const GridCell at{RandomRow(w), kTblColComment};
                     w.table.OpenEditor(at);
                     w.table.CommitText(at, texts[w.Pick(0, 3)]);
                   }});
  moves.push_back({"kind list", 10, [](EditWorld& w) {
                     w.table.KindChosen({RandomRow(w), kTblColKind}, w.Pick(-1, kStepKindChoices));
                   }});
  moves.push_back({"pattern list", 8, [](EditWorld& w) {
                     w.table.PatternChosen({RandomRow(w), kTblColPattern}, std::to_string(w.Pick(0, 51)));
                   }});
  moves.push_back({"table key", 8, [](EditWorld& w) {
                     const int row = RandomRow(w);
                     w.table.DeleteKey({row, w.Pick(0, kTableColumns - 1)}, RandomSelection(w, row));
                   }});
  moves.push_back({"table command", 25, [](EditWorld& w) {
                     const auto c = static_cast<SlotCommand>(w.Pick(0, 7));
                     // Clearing everything is rare, and refused now and then.
                     if ((c == SlotCommand::DeleteAll || c == SlotCommand::ClearAll) && w.Chance(85)) return;
                     w.prompter.yes = w.Chance(70);
                     w.prompter.input = RandomAnswer(w, c);
                     const int row = RandomRow(w);
                     w.table.Run(c, {row, w.Pick(0, kTableColumns - 1)}, RandomSelection(w, row));
                   }});
  // Choosing a table and the search put the chosen table in order on the
  // program's own account.
  moves.push_back({"choose a table", 2,
                   [](EditWorld& w) { w.table.Choose(w.Chance(90) ? w.Pick(0, 5) : -1); }, false});
  moves.push_back({"search", 1, [](EditWorld& w) {
                     char text[16];
                     std::snprintf(text, sizeof text, "%04d/%02d/%02d", w.Pick(2024, 2027), w.Pick(0, 13),
                                   w.Pick(1, 31));
                     w.table.Find(text);
                   }, false});
}

void AddTableChecks(std::vector<DataCheck>& checks) {
  checks.push_back([](const DeviceData& d) -> std::string {
    for (int t = 0; t < kTableCount; ++t) {
      for (int i = 0; i < kStepCount; ++i) {
        const TblStep& s = d.Tables[t].Steps[i];
        const std::string at = "table " + std::to_string(t) + " step " + std::to_string(i) + ": ";
        switch (s.Kind) {
          case kStepUnset: case kStepClock: case kStepSunrisePlus: case kStepSunriseMinus:
          case kStepSunsetPlus: case kStepSunsetMinus:
            break;
          default:
            return at + "kind";
        }
        if (s.Time < 0 || s.Time > 86399) return at + "time";
        if (s.PatternNo < -1 || s.PatternNo >= kPatternCount) return at + "pattern number";
      }
    }
    return {};
  });
}

}  // namespace varnel::test
