// A programme with Japanese comments saved as UTF-8 by an editor, copied
// with `varnel copy`, opened in the window and saved there under another
// name keeps every comment character for character.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/data_file.h"
#include "core/io/text_codec.h"
#include "core/session/grid_columns.h"
#include "tests/support/processes.h"
#include "tests/ui/window_fixture.h"
#include "ui/pages/schedule_page.h"

namespace varnel::ui::testing {
namespace {

using test::ReadBytes;
using test::RunVarnel;
using test::WriteBytes;

std::vector<std::string> Comments(const DeviceData& d) {
  std::vector<std::string> out;
  for (const auto& t : d.Tables) {
    for (const auto& s : t.Steps) {
      if (s.Kind != kStepUnset) out.push_back(s.Comment);
    }
  }
  for (const auto& p : d.Patterns) {
    for (const auto& r : p.Records) {
      if (r.Target != kTargetEmpty) out.push_back(r.Comment);
    }
  }
  return out;
}

TEST_F(WindowTest, JapaneseCommentsSurviveUtf8FileCopyAndTheWindowsSave) {
  struct Case {
    const char* name;
    std::vector<std::string> comments;
    TextEncoding saved_as;
  };
  const Case cases[] = {
      {"text CP932 carries",
       {"日の出10分前に門灯を消す", "昼休み「正午」", "ｼﾘｱﾙ送出 ﾃｽﾄ", "①系統～②系統", "ＶＡＲＮＥＫ　全館", "終業 (パターン無し)"},
       TextEncoding::kCp932},
      {"text only UTF-16 carries", {"雨天時 ☂ 🌧", "〜 波ダッシュ", "한국어 안내", "¥100 料金"}, TextEncoding::kUtf16LeBom},
  };
  MainWindow& w = Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto programme = std::make_unique<DeviceData>();
    for (size_t i = 0; i < c.comments.size(); ++i) {
      const int n = static_cast<int>(i);
      TblStep& step = programme->Tables[n % 3].Steps[n / 3];
      step.Kind = kStepClock;
      step.Time = 3600 * (n + 1);
      step.Comment = c.comments[i];
      PtnRec& rec = programme->Patterns[n].Records[0];
      rec.Target = kTargetContact;
      rec.Comment = c.comments[c.comments.size() - 1 - i];
    }
    const std::vector<std::string> expected = Comments(*programme);
    // As an editor on Linux saves it: UTF-8, no byte order mark.
    WriteDataFile((dir / "in.dat").string(), *programme);
    WriteBytes((dir / "in.dat").string(), DecodeFileBytes(ReadBytes((dir / "in.dat").string())).text);

    const auto r = RunVarnel({"copy", (dir / "in.dat").string(), (dir / "copied.dat").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");

    dialogs.answers = {(dir / "copied.dat").string()};
    ChooseFromMenu(w, Qt::Key_F, Qt::Key_O);  // 開く
    ASSERT_TRUE(prompter.shown.empty()) << prompter.shown[0].text;
    EXPECT_EQ(w.state().DataFileName, (dir / "copied.dat").string());
    dialogs.answers = {(dir / "saved.dat").string()};
    ChooseFromMenu(w, Qt::Key_F, Qt::Key_A);  // 名前を付けて保存
    ASSERT_TRUE(prompter.shown.empty()) << prompter.shown[0].text;
    EXPECT_EQ(w.state().DataFileName, (dir / "saved.dat").string());

    for (const char* file : {"copied.dat", "saved.dat"}) {
      SCOPED_TRACE(file);
      const std::string bytes = ReadBytes((dir / file).string());
      EXPECT_EQ(DecodeFileBytes(bytes).encoding, c.saved_as);
      auto back = std::make_unique<DeviceData>();
      DataFileNotes notes;
      ASSERT_TRUE(ReadDataFile((dir / file).string(), *back, &notes));
      EXPECT_TRUE(notes.empty());
      EXPECT_EQ(Comments(*back), expected);
    }
  }
}

// Save As onto another file whose other sections hold bytes that are no
// text: the window asks first, naming the file and the line. No leaves the
// file byte for byte and the window on its untitled data; yes saves, the
// bytes becoming U+FFFD, and asks nothing more.
TEST_F(WindowTest, SaveAsOverAFileWithBytesOfNoEncodingAsksFirst) {
  const std::string other = (dir / "other.dat").string();
  const std::string bytes = "[Memo]\r\nAuthor=\x90\xDD\x94\xF5\x89\xDB\xFF\xFE\r\n";
  WriteBytes(other, bytes);
  MainWindow& w = Start();
  struct Step {
    const char* name;
    Answer answer;
    bool saved;
  };
  for (const Step& st : {Step{"no", Answer::No, false}, Step{"yes", Answer::Yes, true}}) {
    SCOPED_TRACE(st.name);
    prompter.shown.clear();
    prompter.answers = {st.answer};
    dialogs.answers = {other};
    ChooseFromMenu(w, Qt::Key_F, Qt::Key_A);  // 名前を付けて保存
    ASSERT_EQ(prompter.Asked().size(), 1u);
    const std::string asked = prompter.Asked()[0];
    EXPECT_NE(asked.find("「" + other + "」"), std::string::npos) << asked;
    EXPECT_NE(asked.find("2 行目に UTF-8 としても CP932 としても読めないバイトがあります"), std::string::npos) << asked;
    EXPECT_TRUE(prompter.Errors().empty());
    EXPECT_EQ(w.state().DataFileName, st.saved ? other : "");
    if (!st.saved) {
      EXPECT_EQ(ReadBytes(other), bytes);
    }
  }
  // The memo stays ahead of the programme, with U+FFFD for the bytes.
  const DecodedText saved = DecodeFileBytes(ReadBytes(other));
  EXPECT_EQ(saved.text.rfind(DecodeFileBytes(bytes).text, 0), 0u) << saved.text;
  EXPECT_NE(saved.text.find("\uFFFD"), std::string::npos);
  auto back = std::make_unique<DeviceData>();
  DataFileNotes notes;
  ASSERT_TRUE(ReadDataFile(other, *back, &notes));
  EXPECT_TRUE(notes.empty());
}

// Save As to a name the file system cannot take: the message says the file
// could not be saved (the save reads the file it writes over first, and
// that reading is part of the save), and the window keeps its name and its
// mark of unsaved changes.
TEST_F(WindowTest, SaveAsToANameThatCannotBeTakenSaysItCouldNotBeSaved) {
  WriteBytes((dir / "plain").string(), "x");
  const struct Case {
    const char* name;
    std::string path;
    const char* reason;
  } cases[] = {
      {"a name too long", (dir / (std::string(300, 'a') + ".dat")).string(), "名前が長すぎます"},
      {"a path through a plain file", (dir / "plain" / "a.dat").string(), "パスの途中にフォルダでないものがあります"},
  };
  MainWindow& w = Start();
  ASSERT_NO_FATAL_FAILURE(TypeIntoCell(w.schedule_page()->grid(), 1, kSchColStart, "20250401"));
  const QString title = w.windowTitle();
  ASSERT_TRUE(title.endsWith(":F:R")) << title.toStdString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.shown.clear();
    dialogs.answers = {c.path};
    ChooseFromMenu(w, Qt::Key_F, Qt::Key_A);  // 名前を付けて保存
    EXPECT_EQ(prompter.Errors(), std::vector<std::string>{"ファイル「" + c.path + "」: 保存できません (" + c.reason + ")"});
    EXPECT_EQ(w.windowTitle(), title);
  }
}

}  // namespace
}  // namespace varnel::ui::testing
