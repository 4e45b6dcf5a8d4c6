#include "core/link/free_send.h"

#include <cctype>

#include "core/text/history.h"

namespace varnel {

std::string FreeSendLine(const std::string& typed) {
  // A pasted text may carry LF or CR LF line breaks: only the first line goes.
  std::string line = typed.substr(0, typed.find_first_of("\r\n"));
  for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (line.empty()) return {};
  return line + "\r";
}

std::string FreeSend(DeviceLink& link, const std::string& typed, std::vector<std::string>& history) {
  const std::string line = FreeSendLine(typed);
  if (line.empty()) return {};
  if (line[0] == '?') {
    link.RequestLine(line);
  } else {
    link.SendCommand(line);
  }
  // The history keeps the text without its CR: the send line shows it as
  // typed, and the settings file, which turns a CR into a blank, holds it
  // unchanged from one run to the next.
  AddToHistory(history, line.substr(0, line.size() - 1));
  return line;
}

std::string LinkStateText(const LinkState& s) {
  std::string text = "USB";
  if (s.UsbPort != 0) {
    text += std::to_string(s.UsbPort) + ":" + (s.PortOpen || s.PortReleased ? "OK" : "NG");
  } else {
    text += "_:__";
  }
  return text + " " + (s.Connected ? "接続" : "切断");
}

}  // namespace varnel
