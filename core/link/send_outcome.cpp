/*
 * Turns a SendOutcome into the list of changed parts. It visits settings, schedule, tables and
 * patterns in send order and merges consecutive wholly taken tables or patterns into one run.
 */
#include "core/link/send_outcome.h"

namespace varnel {
namespace {

void AddRun(std::vector<HeldRun>& runs, PartKind kind, int number, const PartResult& r) {
  if (r.held == PartHeld::Before) return;
  // A part held partly stands alone: its line count is its own.
  if (r.held == PartHeld::New && !runs.empty()) {
    HeldRun& last = runs.back();
    // Joins only when the previous run is of the same kind, also New, and ends at number - 1:
    // tables 1..2 New followed by table 3 New become one run 1..3.
    if (last.kind == kind && last.held == PartHeld::New && last.last + 1 == number) {
      last.last = number;
      return;
    }
  }
  runs.push_back({kind, r.held, number, number, r.held == PartHeld::Partly ? r.lines : 0});
}

}  // namespace

std::vector<HeldRun> ChangedParts(const SendOutcome& o) {
  std::vector<HeldRun> runs;
  AddRun(runs, PartKind::Hdr, 1, o.hdr);
  AddRun(runs, PartKind::Schedule, 1, o.schedule);
  for (int t = 0; t < kTableCount; ++t) AddRun(runs, PartKind::Table, t + 1, o.tables[t]);
  for (int p = 0; p < kPatternCount; ++p) AddRun(runs, PartKind::Pattern, p + 1, o.patterns[p]);
  return runs;
}

}  // namespace varnel
