#pragma once
// What the transfer commands need from the window that runs them: its change
// marks and title, its save prompt, the general settings page's seven lists,
// and the progress shown in the status bar. The window implements it; the
// command line and the tests implement it with plain state.

#include <array>
#include <string>

#include "core/data/device_data.h"
#include "core/data/hdr_selections.h"
#include "core/link/transfer_step.h"

namespace varnel {

enum class SaveAnswer { Ok, Yes, No, Cancel };

class TransferHost {
 public:
  virtual ~TransferHost() = default;

  // Offers to save unsaved changes; Cancel stops a receive before it starts.
  virtual SaveAnswer AskSaveChanges() = 0;
  // The general settings were received: select them in the seven lists
  // (serial port 2's parity and stop lists are off at 31250 baud).
  virtual void ShowHdrInfo(const HdrInfo& hdr) = 0;
  // The positions selected in the seven lists.
  virtual HdrSelections SelectedHdrInfo() = 0;
  // The schedule phase of a receive ended: the schedule grid follows it.
  virtual void ScheduleReceived() {}
  // Final steps of every receive, after success and failure alike: the data
  // is untitled and unmarked, the pages and the title follow it.
  virtual void ReceiveFinished() = 0;
  // End of a send all: the device holds what the window holds.
  virtual void SendFinished() = 0;
  // Before a send, the data is put in the order the device will hold it:
  // first the pages put the table and pattern they show in order, keeping
  // their current rows on their steps; the send then does the rest.
  virtual void PutShownInOrder() {}

  virtual void ProgressStart(TransferStep step) = 0;
  virtual void ProgressSet(double fraction) = 0;
  virtual void ProgressFinish() = 0;
  virtual void BusyCursor(bool /*on*/) {}
  // Asked before every line of a send and every request of a read: true
  // ends the transfer there (the exchange under way is finished first).
  virtual bool StopRequested() { return false; }
};

}  // namespace varnel
