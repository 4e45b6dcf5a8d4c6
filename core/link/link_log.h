#pragma once
// The communication log: every exchange with the device, recorded only
// while the log page is shown. Never trimmed; not saved.

#include <functional>
#include <string>
#include <vector>

namespace varnel {

class LinkLog {
 public:
  // Whether the log page is shown; nothing is recorded while it is not.
  bool Shown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }

  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  // All lines, each ended by a line break (the clipboard text).
  std::string Text() const;

  // A command and its outcome. Lines containing "!Q" in any letter case
  // (the status poll) are never recorded.
  void LogCommand(const std::string& line, bool acknowledged);
  // A request, recorded as soon as it is written.
  void LogRequest(const std::string& line);
  // The reply to a request (empty when none came).
  void LogReply(const std::string& reply);
  // What a command made of its exchanges (a send's result), in the
  // operator's words.
  void LogNote(const std::string& text);

  // Called after each recorded exchange, so the view can select the last
  // line and repaint.
  std::function<void()> OnAppended;

 private:
  void Append(std::string line);
  void Appended();

  bool shown_ = false;
  std::vector<std::string> lines_;
};

// Log texts; the indented lines begin with the ideographic space U+3000.
inline constexpr const char* kLogAck = "\u3000← ACK";
inline constexpr const char* kLogFailed = "\u3000失敗";
inline constexpr const char* kLogReplyPrefix = "\u3000← ";
inline constexpr const char* kLogReplyRefused = "\u3000← 失敗";
inline constexpr const char* kLogNoReply = "\u3000無応答";
inline constexpr const char* kLogNotePrefix = "＊ ";

}  // namespace varnel
