#include "core/session/link_session.h"

#include <algorithm>

#include "core/link/free_send.h"
#include "core/text/byte_count.h"

namespace varnel {

LinkSession::LinkSession(DeviceData& data, LinkState& link, FileSession& files, Prompter& prompter,
                         TransferHost& host, const Clock& clock)
    : state_(link), files_(files), prompter_(prompter), link_(link, prompter, &log_), transfers_(data, link_, host, clock) {}

bool LinkSession::Connect() {
  return transfers_.Connect([this] { return prompter_.AskYesNo(kAskReceiveText, kConfirmCaption); });
}

std::string LinkSession::FreeSend(const std::string& typed) {
  const std::string line = varnel::FreeSend(link_, typed, history_);
  // A record line typed by hand changes what the device holds: what this
  // program knew of it is no longer sure.
  if (!line.empty() && line[0] == ':') transfers_.ForgetKnown();
  return line;
}

bool LinkSession::CloseQuery(const std::function<void()>& send_all) {
  // The offer to send is a question of a link command: no poll meanwhile.
  LinkBusyScope busy(state_);
  if (send_all) return files_.CloseQuery(state_.Connected, send_all);
  return files_.CloseQuery(state_.Connected, [this] { transfers_.ExecuteSendAll(); });
}

}  // namespace varnel
