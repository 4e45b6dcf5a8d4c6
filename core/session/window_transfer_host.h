#pragma once
// The window's answer to a transfer's end, in one piece: a receive (also a
// failed one) leaves the data untitled and marked as the device's, a send
// that every line took clears the device mark; then the widgets follow
// (DataReceived, MarksChanged). The save prompt before a receive is the file
// session's. The window's link glue derives from it and implements the rest
// of TransferHost (the general settings lists, progress, cursor) itself.

#include "core/link/transfer_host.h"
#include "core/session/file_session.h"
#include "core/session/window_state.h"

namespace varnel {

class WindowTransferHost : public TransferHost {
 public:
  WindowTransferHost(WindowState& window, FileSession& files) : window_(window), files_(files) {}

  SaveAnswer AskSaveChanges() final { return files_.AskSaveChanges(); }
  void ReceiveFinished() final {
    window_.DataFileName.clear();
    ApplyMarkEvent(window_, MarkEvent::Receive);
    DataReceived();
  }
  void SendFinished() final {
    ApplyMarkEvent(window_, MarkEvent::Send);
    MarksChanged();
  }

 protected:
  // After the marks of a receive: the grids, the pages and the title follow.
  virtual void DataReceived() = 0;
  // After the marks of a send: the title follows.
  virtual void MarksChanged() = 0;

 private:
  WindowState& window_;
  FileSession& files_;
};

}  // namespace varnel
