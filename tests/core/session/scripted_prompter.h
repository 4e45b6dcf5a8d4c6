/*
 * Answers yes/no questions from a queue the test fills beforehand, and records each question,
 * error and warning for later checks. Warnings go into the same list as errors, input boxes always
 * return no value, and beeps do nothing.
 */
#pragma once
// A Prompter that gives answers from a script and records what was asked.

#include <deque>
#include <string>
#include <vector>

#include "core/common/prompter.h"

namespace varnel::testing {

class ScriptedPrompter : public Prompter {
 public:
  std::deque<Answer> answers;  // for AskYesNo (Yes/No) and AskYesNoCancel
  std::vector<std::string> asked;
  std::vector<std::string> errors;

  void ShowError(const std::string& text, const std::string&) override { errors.push_back(text); }
  void ShowWarning(const std::string& text, const std::string&) override { errors.push_back(text); }
  bool AskYesNo(const std::string& text, const std::string& caption) override {
    return Next(text, caption) == Answer::Yes;
  }
  Answer AskYesNoCancel(const std::string& text, const std::string& caption) override {
    return Next(text, caption);
  }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void Beep() override {}

 private:
  // The question is recorded as caption, colon, text even when no answer is queued; an empty queue
  // answers Cancel, which AskYesNo reads as no.
  Answer Next(const std::string& text, const std::string& caption) {
    asked.push_back(caption + ":" + text);
    if (answers.empty()) return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace varnel::testing
