#pragma once
// The window's side of the device link: the one link with its log, the
// transfer commands run against the window's data set (reporting to the
// window's transfer host), the status poll of the link timer and the send
// line's history.

#include <functional>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/data/device_data.h"
#include "core/link/exchange.h"
#include "core/link/link_log.h"
#include "core/link/transfers.h"
#include "core/session/file_session.h"

namespace varnel {

inline constexpr const char* kStatusPollLine = "!Q\r";
// The connect's offer to receive.
inline constexpr const char* kAskReceiveText = "データを受信しますか？";
inline constexpr int kTxHistoryMax = 20;

class LinkSession final {
 public:
  // The transfers report to `host`, the window's link glue (a
  // WindowTransferHost, which keeps the change marks).
  LinkSession(DeviceData& data, LinkState& link, FileSession& files, Prompter& prompter, TransferHost& host,
              const Clock& clock);

  DeviceLink& link() { return link_; }
  LinkState& state() { return state_; }
  LinkLog& log() { return log_; }
  Transfers& transfers() { return transfers_; }
  std::vector<std::string>& history() { return history_; }

  // Connect, and on Yes receive everything (the deferred start runs it too).
  bool Connect();

  // The status poll of one timer tick: sent only while connected and idle.
  bool StatusPollDue() const { return varnel::StatusPollDue(state_); }
  void StatusPoll() { link_.SendCommand(kStatusPollLine); }

  // The free send of the log page; returns the line sent (empty: none).
  std::string FreeSend(const std::string& typed);

  // The close query: whether the window may close. Offers first to send
  // what the device lacks while connected (with `send_all`, the window's
  // checked send; a plain send all without it), then to save.
  bool CloseQuery(const std::function<void()>& send_all = {});

 private:
  LinkState& state_;
  FileSession& files_;
  Prompter& prompter_;
  LinkLog log_;
  DeviceLink link_;
  Transfers transfers_;
  std::vector<std::string> history_;
};

}  // namespace varnel
