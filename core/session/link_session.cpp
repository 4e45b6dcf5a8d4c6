#include "core/session/link_session.h"

#include <algorithm>

#include "core/link/free_send.h"
#include "core/text/byte_count.h"

namespace varnel {

LinkSession::LinkSession(DeviceData& data, LinkState& link, FileSession& files, Prompter& prompter,
                         TransferHost& host, const Clock& clock)
    : state_(link), files_(files), link_(link, prompter, &log_), transfers_(data, link_, host, clock) {}

std::string LinkSession::FreeSend(const std::string& typed) {
  return varnel::FreeSend(link_, typed, history_);
}

bool LinkSession::CloseQuery() {
  // The offer to send is a question of a link command: no poll meanwhile.
  LinkBusyScope busy(state_);
  return files_.CloseQuery(state_.Connected, [this] { transfers_.ExecuteSendAll(); });
}

}  // namespace varnel
