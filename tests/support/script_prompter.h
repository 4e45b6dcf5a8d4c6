#pragma once
// A prompter with scripted answers that records what it was asked to show.
//
// A question takes the next answer from `answers` while it holds any (for
// AskYesNo, Yes is yes and anything else no); once `answers` is empty it gets
// the standing answer, `yes` or `yes_no_cancel`. Tests in which every
// question is planned call CancelUnplanned, so that a question nobody planned
// is answered No or Cancel and stops what asked it. An input box likewise
// takes the next text from `inputs` while it holds any, then `input`.
//
// What went wrong is put into words by `file_words`, `notes_words` and
// `failure_words` when a test sets them (the window's tests set the window's
// Japanese), else by a short tag; either way the value is kept in
// `file_problems`, `data_notes` or `failures`.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/prompter.h"
#include "core/data/data_file_notes.h"
#include "core/io/file_error.h"
#include "core/link/transfer_failure.h"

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
  std::deque<Answer> answers;
  bool yes = true;
  Answer yes_no_cancel = Answer::Yes;
  std::deque<std::optional<std::string>> inputs;
  std::optional<std::string> input;
  int beeps = 0;  // warning sounds played

  void CancelUnplanned() {
    yes = false;
    yes_no_cancel = Answer::Cancel;
  }

  void ShowError(const std::string& t, const std::string& c) override { shown.push_back({"error", t, c, {}}); }
  void ShowWarning(const std::string& t, const std::string& c) override { shown.push_back({"warning", t, c, {}}); }
  bool AskYesNo(const std::string& t, const std::string& c) override {
    shown.push_back({"yesno", t, c, {}});
    if (answers.empty()) return yes;
    return Next() == Answer::Yes;
  }
  Answer AskYesNoCancel(const std::string& t, const std::string& c) override {
    shown.push_back({"yesnocancel", t, c, {}});
    return answers.empty() ? yes_no_cancel : Next();
  }
  std::optional<std::string> InputBox(const std::string& c, const std::string& p, const std::string& i) override {
    shown.push_back({"input", p, c, i});
    if (inputs.empty()) return input;
    auto a = inputs.front();
    inputs.pop_front();
    return a;
  }
  void Beep() override { ++beeps; }
  // A refusal plays the sound too; its reasons are kept in order.
  void Refuse(const std::string& reason) override {
    ++beeps;
    refusals.push_back(reason);
  }
  std::vector<std::string> refusals;

  std::function<std::string(const FileProblem&)> file_words;
  std::function<std::string(const std::string&, const DataFileNotes&)> notes_words;
  std::vector<FileProblem> file_problems;
  std::vector<DataFileNotes> data_notes;
  std::function<std::string(const TransferFailure&)> failure_words;
  std::vector<TransferFailure> failures;
  std::string Words(const FileProblem& p) override {
    file_problems.push_back(p);
    return file_words ? file_words(p) : "file problem: " + p.path;
  }
  std::string Words(const std::string& path, const DataFileNotes& n) override {
    data_notes.push_back(n);
    return notes_words ? notes_words(path, n) : "data file notes: " + path;
  }
  std::string Words(const TransferFailure& f) override {
    failures.push_back(f);
    return failure_words ? failure_words(f) : "transfer failure";
  }

  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& s : shown) n += s.kind == kind;
    return n;
  }
  // The yes/no and yes/no/cancel questions as "caption:text", in order.
  std::vector<std::string> Asked() const {
    std::vector<std::string> out;
    for (const auto& s : shown) {
      if (s.kind == "yesno" || s.kind == "yesnocancel") out.push_back(s.caption + ":" + s.text);
    }
    return out;
  }
  // The texts of the errors and warnings shown, in order.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& s : shown) {
      if (s.kind == "error" || s.kind == "warning") out.push_back(s.text);
    }
    return out;
  }

 private:
  Answer Next() {
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace varnel::test
