#include "core/session/link_session.h"

#include <algorithm>

#include "core/link/free_send.h"
#include "core/text/byte_count.h"

namespace varnel {

LinkSession::LinkSession(DeviceData& data, WindowState& window, LinkState& link, FileSession& files,
                         Prompter& prompter, LinkView& view, const Clock& clock)
    : data_(data),
      window_(window),
      state_(link),
      files_(files),
      view_(view),
      link_(link, prompter, &log_),
      transfers_(data, link_, *this, clock) {}

std::string LinkSession::FreeSend(const std::string& typed) {
  return varnel::FreeSend(link_, typed, history_);
}

bool LinkSession::CloseQuery() {
  // The offer to send is a question of a link command: no poll meanwhile.
  LinkBusyScope busy(state_);
  return files_.CloseQuery(state_.Connected, [this] { transfers_.ExecuteSendAll(); });
}

void LinkSession::ReceiveFinished() {
  window_.DataFileName.clear();
  ApplyMarkEvent(window_, MarkEvent::Receive);
  view_.DataReceived();
}

void LinkSession::SendFinished() {
  ApplyMarkEvent(window_, MarkEvent::Send);
  view_.MarksChanged();
}

}  // namespace varnel
