#pragma once
// A prompter with scripted answers that records what it was asked to show.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/common/prompter.h"

namespace varnel::test {

class ScriptPrompter final : public Prompter {
 public:
  struct Shown {
    std::string kind;  // "error", "warning", "yesno", "yesnocancel", "input"
    std::string text;
    std::string caption;
    std::string initial;  // the text an input box starts with
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
  bool yes = true;
  Answer yes_no_cancel = Answer::Yes;
  std::optional<std::string> input;
  int beeps = 0;  // warning sounds played

  void ShowError(const std::string& t, const std::string& c) override { shown.push_back({"error", t, c, {}}); }
  void ShowWarning(const std::string& t, const std::string& c) override { shown.push_back({"warning", t, c, {}}); }
  bool AskYesNo(const std::string& t, const std::string& c) override {
    shown.push_back({"yesno", t, c, {}});
    return yes;
  }
  Answer AskYesNoCancel(const std::string& t, const std::string& c) override {
    shown.push_back({"yesnocancel", t, c, {}});
    return yes_no_cancel;
  }
  std::optional<std::string> InputBox(const std::string& c, const std::string& p, const std::string& i) override {
    shown.push_back({"input", p, c, i});
    return input;
  }
  void Beep() override { ++beeps; }

  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& s : shown) n += s.kind == kind;
    return n;
  }
};

}  // namespace varnel::test
