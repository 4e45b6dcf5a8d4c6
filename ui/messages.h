#pragma once
// The window's words for what went wrong: the one table of its Japanese
// texts for the core's error values. Texts the program's design gives are
// used exactly as given. Each value's kinds are an exhaustive switch (the
// build makes a missing case an error), so a new kind cannot reach the
// screen without its words.

#include <string>

#include "core/data/data_file_notes.h"
#include "core/io/file_error.h"

namespace varnel::ui {

// A general settings file that could not be saved: the design's text, with
// the file's problem on the next line.
inline constexpr const char* kSaveFailedText = "保存に失敗しました";

// "ファイル「PATH」: 保存できません (ディスクに空きがありません)".
std::string Japanese(const FileProblem& problem);

// "ファイル「PATH」の次の内容は読めませんでした。…" and the first notes,
// one a line, then how many more.
std::string Japanese(const std::string& path, const DataFileNotes& notes);

// One note: "[Schedule] Data2: ありません (Data2 から 2 件を読み飛ばしました)".
std::string Japanese(const DataFileNote& note);

// The system's reason for an error number, in Japanese.
std::string ErrnoJapanese(int error);

}  // namespace varnel::ui
