#pragma once
// The free send of the log page and the history of its send line.

#include <string>
#include <vector>

#include "core/link/exchange.h"
#include "core/link/link_state.h"
#include "core/text/history.h"

namespace varnel {

// The line a typed text sends: the text up to its first CR (or line break),
// in upper case, with one CR appended; empty when nothing is left to send.
std::string FreeSendLine(const std::string& typed);

// Sends the typed text ("?" lines as a request, the rest as a command) and
// records the sent line without its CR at the top of the history
// (AddToHistory). Returns the line sent (empty when nothing was sent).
std::string FreeSend(DeviceLink& link, const std::string& typed, std::vector<std::string>& history);

// The link state as the status bar shows it: "USB3:OK 接続", "USB_:__ 切断".
// A port let go after a disconnect shows OK: it opened and is free for use.
std::string LinkStateText(const LinkState& state);

}  // namespace varnel
