// The pattern page's share of the randomized editing test.

#include <cstdio>

#include "core/data/pattern_ops.h"
#include "tests/core/session/random_edits.h"

namespace varnel::test {

namespace {

// A record time as an operator might leave it in the masked editor or an input
// box: mostly within 0..5999, some past it, some unfinished.
std::string RandomTimeText(EditWorld& w) {
  // Fills a 24-byte buffer; the longest text it can get, such as "--:120:60", fits with room to
  // spare.
  char text[24];
  // Nine in ten draws keep the minutes at two digits. The rest run to 100..120, so the text
  // overflows its two-digit place and the page has to refuse or clip it.
  const int minutes = w.Chance(90) ? w.Pick(0, 99) : w.Pick(100, 120);
  // One draw in twenty leaves the seconds place as a space after a lone digit, the way a
  // half-filled masked editor leaves it.
  if (w.Chance(5)) {
    std::snprintf(text, sizeof text, "--:%d :00", w.Pick(0, 9));
  } else {
    // Seconds run to 60, one past a real second. The largest well-formed text, "--:99:59", is
    // 99*60+59 = 5999, the top of the range the pattern check allows.
    std::snprintf(text, sizeof text, "--:%02d:%02d", minutes, w.Pick(0, 60));
  }
  return text;
}

// Draws from a fixed pool that mixes texts the parameter parser should take with malformed ones,
// plus an empty text.
std::string RandomParamText(EditWorld& w) {
  const char* texts[] = {"0x0D", "\"P1\",0x0D", "o_x_p", "OXPOXPOXPOXPOXPO", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
                         "0xZZ", "\"A\"0x0D", "", "144,60,127"};
  // Indices 0..8 cover all nine texts of the pool.
  return texts[w.Pick(0, 8)];
}

int RandomRow(EditWorld& w) {
  // The grid has one row for each record plus the empty row after them, never more than
  // kRecordCount. With 3 records the usual pick is row 1..4.
  const int rows = std::min(w.pattern.Count() + 1, kRecordCount);
  // One draw in twenty may hit row 0 or kRecordCount+1, rows outside the records, to see the page
  // leave them alone.
  return w.Chance(95) ? w.Pick(1, rows) : w.Pick(0, kRecordCount + 1);
}

RowRange RandomSelection(EditWorld& w, int row) {
  // Six in ten selections are the one row. The rest stretch down by up to four rows and are capped
  // at the last record row.
  return w.Chance(60) ? RowRange{row, row} : RowRange{row, std::min(row + w.Pick(0, 4), kRecordCount)};
}

// Opens the editor on a random row of the given column, then commits or abandons the text.
void TypeInto(EditWorld& w, int col, const std::string& text) {
  const GridCell at{RandomRow(w), col};
  w.pattern.OpenEditor(at);
  // Now and then the editor is left with Esc: nothing is committed.
  if (!w.Chance(10)) w.pattern.CommitText(at, text);
  // The editor is closed on both paths, so a left-open editor never carries over into the next
  // move.
  w.pattern.EditorClosed();
}

}  // namespace

void AddPatternMoves(std::vector<RandomMove>& moves) {
  // The weights only count relative to the other moves in the same list, so this move is drawn 15
  // times as often as a move weighted 1.
  moves.push_back({"type a record time", 15, [](EditWorld& w) { TypeInto(w, kPtnColTime, RandomTimeText(w)); }});
  moves.push_back({"type a parameter", 12, [](EditWorld& w) { TypeInto(w, kPtnColParam, RandomParamText(w)); }});
  moves.push_back({"type a record comment", 5, [](EditWorld& w) {
                     const char* texts[] = {"", "再生", "a, \"b\""};
                     TypeInto(w, kPtnColComment, texts[w.Pick(0, 2)]);
                   }});
  moves.push_back({"target list", 10, [](EditWorld& w) {
                     const char* texts[] = {"接点出力", "シリアル1送出", "シリアル2送出", "?"};
                     // The last choice is not one of the list's entries, so the page must ignore a
                     // text it does not know.
                     w.pattern.TargetChosen({RandomRow(w), kPtnColTarget}, texts[w.Pick(0, 3)]);
                   }});
  moves.push_back({"pattern key", 6, [](EditWorld& w) {
                     const int row = RandomRow(w);
                     // The column is drawn over all pattern columns, so Delete also lands on
                     // columns that may not clear anything.
                     w.pattern.DeleteKey({row, w.Pick(0, kPatternColumns - 1)}, RandomSelection(w, row));
                   }});
  moves.push_back({"pattern command", 20, [](EditWorld& w) {
                     // Draws 0..7, one value for each of the eight slot commands the cast assumes.
                     const auto c = static_cast<SlotCommand>(w.Pick(0, 7));
                     // The two commands that wipe everything are skipped in 85 of 100 draws so the
                     // data does not keep emptying out.
                     if ((c == SlotCommand::DeleteAll || c == SlotCommand::ClearAll) && w.Chance(85)) return;
                     // The prompter's answers are set before Run. The page reads them only if the
                     // command asks.
                     w.prompter.yes = w.Chance(70);
                     if (w.Chance(10)) {
                       // A missing input stands for an input box closed without an answer.
                       w.prompter.input = std::nullopt;
                     } else if (c == SlotCommand::CopyFrom) {
                       // Pattern numbers 0..51 are drawn, which can be the pattern itself or past
                       // the last one.
                       w.prompter.input = std::to_string(w.Pick(0, 51));
                     } else if (c == SlotCommand::Shift) {
                       const char* signs[] = {"+", "-", ""};
                       // Minutes up to 120 and a missing sign test both the shift's direction and
                       // its range.
                       w.prompter.input = signs[w.Pick(0, 2)] + std::string("00:") + std::to_string(w.Pick(0, 120)) +
                                          ":" + std::to_string(w.Pick(0, 59));
                     } else {
                       w.prompter.input = "00:" + std::to_string(w.Pick(0, 110)) + ":00";
                     }
                     const int row = RandomRow(w);
                     w.pattern.Run(c, {row, w.Pick(0, kPatternColumns - 1)}, RandomSelection(w, row));
                   }});
  moves.push_back({"parameter assistant", 4, [](EditWorld& w) {
                     const int row = RandomRow(w);
                     // Skips rows where the page offers no assistant text.
                     if (!w.pattern.AssistantText(row)) return;
                     // One close in five has no text, as when the assistant is cancelled.
                     w.pattern.AssistantClosed(row, w.Chance(20) ? std::nullopt
                                                                 : std::optional<std::string>(RandomParamText(w)));
                   }});
  // Marked false because choosing a pattern may tidy the data on the program's own account; -1
  // tests choosing nothing.
  moves.push_back({"choose a pattern", 2,
                   [](EditWorld& w) { w.pattern.Choose(w.Chance(90) ? w.Pick(0, 5) : -1); }, false});
}

void AddPatternChecks(std::vector<DataCheck>& checks) {
  checks.push_back([](const DeviceData& d) -> std::string {
    // Walks every record of every pattern and reports only the first fault found.
    for (int p = 0; p < kPatternCount; ++p) {
      for (int i = 0; i < kRecordCount; ++i) {
        const PtnRec& r = d.Patterns[p].Records[i];
        const std::string at = "pattern " + std::to_string(p) + " record " + std::to_string(i) + ": ";
        switch (r.Target) {
          // Target 0 passes along with the four named targets.
          case 0: case kTargetContact: case kTargetSer1: case kTargetSer2: case kTargetEmpty:
            break;
          default:
            return at + "target";
        }
        if (r.Time < 0 || r.Time > 5999) return at + "time";
        // The byte-count limit applies only to the two serial targets; other targets may use
        // Params[0] freely.
        if ((r.Target == kTargetSer1 || r.Target == kTargetSer2) && r.Params[0] > 15) return at + "byte count";
      }
    }
    return {};
  });
}

}  // namespace varnel::test
