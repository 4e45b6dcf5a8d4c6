/*
 * Stands in for the window during transfers. A test sets the public answer fields before a call.
 * Each callback then counts itself or keeps its argument, so the test can check afterwards what
 * the transfer told the window and in what order. Nothing resets between calls, so tests start
 * over by assigning FakeHost{}.
 */
#pragma once
// A transfer host that keeps the window's side as plain state.

#include <functional>
#include <string>
#include <vector>

#include "core/link/transfer_host.h"

namespace varnel::test {

class FakeHost final : public TransferHost {
 public:
  SaveAnswer save_answer = SaveAnswer::Ok;
  // These defaults are the selections that the refusal cases in transfers_test restore before each
  // edit, so a case only changes the list it tests.
  HdrSelections selections{3, 0, 0, 3, 0, 0, 13};
  int save_asked = 0;
  int hdr_shown = 0;
  HdrInfo shown_hdr;
  int schedule_received = 0;
  int receive_finished = 0;
  int send_finished = 0;
  std::vector<TransferStep> progress;  // steps started
  bool progress_open = false;
  int put_in_order = 0;
  // Runs inside PutShownInOrder, so a test can look at the port at that moment; the packing test
  // uses this to show that ordering comes before the first line is written.
  std::function<void()> on_put_in_order;

  SaveAnswer AskSaveChanges() override {
    ++save_asked;
    return save_answer;
  }
  void ShowHdrInfo(const HdrInfo& hdr) override {
    ++hdr_shown;
    shown_hdr = hdr;
  }
  HdrSelections SelectedHdrInfo() override { return selections; }
  void ScheduleReceived() override { ++schedule_received; }
  void ReceiveFinished() override { ++receive_finished; }
  void SendFinished() override { ++send_finished; }
  void PutShownInOrder() override {
    ++put_in_order;
    if (on_put_in_order) on_put_in_order();
  }
  void ProgressStart(TransferStep step) override {
    progress.push_back(step);
    progress_open = true;
  }
  void ProgressSet(double) override {}
  void ProgressFinish() override { progress_open = false; }
  // Asked before every line of a send and request of a read.
  std::function<bool()> stop;
  bool StopRequested() override { return stop && stop(); }
};

}  // namespace varnel::test
