#pragma once
// The question before a file holding bytes that are no text is saved over:
// the save keeps the rest of the file, with U+FFFD in their place. One text
// for the settings file and the data file.

#include <string>

namespace varnel {

// problem: the words for the file's problem (naming the file and the first
// line with such bytes); what: what is saved ("設定", "データ").
inline std::string AskSaveOverBadBytesText(const std::string& problem, const std::string& what) {
  return problem + "\n" + what + "を保存すると、読めなかった部分は \uFFFD に置き換わります。保存しますか？\n" +
         "「いいえ」ではファイルはそのまま残り、" + what + "の変更は保存されません。";
}

}  // namespace varnel
