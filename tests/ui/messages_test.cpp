// What went wrong, provoked for real, as the window says it (Japanese) and as
// the command line says it (English): every reason a file fails, every note
// of a data file that could not be read whole and every kind of transfer
// failure (on the simulated device).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "cli/english.h"
#include "core/data/data_file.h"
#include "core/data/ini_store.h"
#include "core/data/hdr_selections.h"
#include "core/data/schedule_ops.h"
#include "core/data/settings_file.h"
#include "core/io/atomic_file.h"
#include "core/io/text_file.h"
#include "core/link/transfers.h"
#include "core/session/backups.h"
#include "core/text/text_list_file.h"
#include "sim/model/varnek_model.h"
#include "tests/sim/transfer_host_fake.h"
#include "tests/support/memory_port.h"
#include "tests/support/sample_data.h"
#include "tests/support/script_prompter.h"
#include "tests/support/temp_dir.h"
#include "ui/messages.h"

namespace varnel::ui {
namespace {

using cli::InEnglish;
using test::TempDir;
using test::WriteBytes;

// Each case provokes a real failure on disk and checks the FileError it throws in both languages.
// The fixtures built first give the cases a named pipe, a plain file to use as a folder, a link
// that points at itself and a link into a folder that does not exist.
TEST(Messages, EveryReasonAFileFails) {
  TempDir dir;
  const std::string fifo = dir.File("pipe");
  // The named pipe exists on disk but is no regular file, so both the read case and the save case
  // must refuse it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // "plain" is a file, so any path below it, such as plain/x or plain/backups, fails with the
  // system's Not a directory.
  WriteBytes(dir.File("plain"), "x");
  // The link target is relative to the link's own folder, so "loop" resolves to itself and gives
  // the loop-of-links case.
  std::filesystem::create_symlink("loop", dir.File("loop"));
  // The relative target leads into p/none, which no case ever creates, so the message can name
  // that folder.
  std::filesystem::create_symlink("none/a.dat", dir.File("link"));
  // One byte past kMaxFileBytes is the smallest size the save must refuse.
  const std::string big(kMaxFileBytes + 1, 'x');
  // kMaxFileLines + 1 newline characters make one line more than the limit allows.
  const std::string many_lines(kMaxFileLines + 1, '\n');
  // The lambda returns nothing, so a case passes only by leaving through the thrown FileError.
  auto read_list = [&](const std::string& name, const std::string& bytes) {
    WriteBytes(dir.File(name), bytes);
    LoadListFromFile(dir.File(name));
  };
  // Each call writes over the same a.dat, so every data-file case names p/a.dat in its expected
  // text.
  auto read_data = [&](const std::string& bytes) {
    WriteBytes(dir.File("a.dat"), bytes);
    auto d = std::make_unique<DeviceData>();
    ReadDataFile(dir.File("a.dat"), *d);
  };
  // The expected texts embed the temporary folder's path, so they are built at run time.
  const std::string p = dir.path();
  // fault must throw FileError; japanese and english are the exact texts Japanese() and
  // InEnglish() must give for its Problem().
  const struct Case {
    const char* name;
    std::function<void()> fault;
    std::string japanese;
    std::string english;
  } cases[] = {
      {"no such file", [&] { LoadListFromFile(p + "/none.txt"); }, "ファイル「" + p + "/none.txt」: ファイルがありません",
       p + "/none.txt: no such file"},
      {"the system refuses a read", [&] { ReadFileBytes(p + "/plain/x"); },
       "ファイル「" + p + "/plain/x」: 読み込めません (パスの途中にフォルダでないものがあります)",
       p + "/plain/x: cannot read it (Not a directory)"},
      {"the system refuses a save", [&] { WriteFileAtomic(p + "/none/x.dat", "x"); },
       "ファイル「" + p + "/none/x.dat」: 保存できません (ファイルまたはフォルダがありません)",
       p + "/none/x.dat: cannot save it (No such file or directory)"},
      {"the disk takes no more",
       [&] {
         // The limit is a local of this lambda, so it lasts only for this one write. The reason in
         // the message is the system's own (File too large), unlike the save-too-much case, whose
         // reason is the program's own size limit.
         test::FileSizeLimit limit(64);
         WriteFileAtomic(p + "/full.pdf", std::string(10000, 'x'));
       },
       "ファイル「" + p + "/full.pdf」: 保存できません (ファイルが大きすぎます)",
       p + "/full.pdf: cannot save it (File too large)"},
      {"read a folder", [&] { ReadFileBytes(p); }, "ファイル「" + p + "」: 読み込めません (フォルダです)",
       p + ": cannot read it (a folder)"},
      {"save over a folder", [&] { WriteFileAtomic(p, "x"); }, "ファイル「" + p + "」: 保存できません (フォルダです)",
       p + ": cannot save it (a folder)"},
      {"read a pipe", [&] { ReadFileBytes(fifo); }, "ファイル「" + fifo + "」: 読み込めません (通常のファイルではありません)",
       fifo + ": cannot read it (not a regular file)"},
      {"save over a pipe", [&] { WriteFileAtomic(fifo, "x"); },
       "ファイル「" + fifo + "」: 保存できません (通常のファイルではありません)", fifo + ": cannot save it (not a regular file)"},
      {"save too much", [&] { WriteFileAtomic(p + "/big", big); },
       "ファイル「" + p + "/big」: 保存できません (ファイルが大きすぎます)", p + "/big: cannot save it (the file is too large)"},
      {"save too many lines", [&] { WriteTextFile(p + "/lines", many_lines); },
       "ファイル「" + p + "/lines」: 保存できません (行が多すぎます)", p + "/lines: cannot save it (too many lines)"},
      {"save settings with no name", [&] { IniStore().Save(); }, "ファイル「」: 保存先のファイル名がありません",
       ": no file name to save to"},
      {"not a data file", [&] { read_data("\x89PNG\r\n"); }, "ファイル「" + p + "/a.dat」: データファイルではありません",
       p + "/a.dat: not a data file"},
      {"not a settings file",
       [&] {
         // The file exists and is readable, so the failure comes from its content, not from a
         // missing file.
         WriteBytes(p + "/a.cfg", "0300\r\n");
         // hdr only receives the settings; the case needs nothing from it but the throw.
         HdrInfo hdr;
         ReadSettingsFile(p + "/a.cfg", hdr);
       },
       "ファイル「" + p + "/a.cfg」: 全般設定ファイルではありません", p + "/a.cfg: not a general settings file"},
      {"a date that does not exist", [&] { read_data("[Schedule]\r\nSize=1\r\nData1=2024/13/01,2024/12/31,0,0,0\r\n"); },
       "ファイル「" + p + "/a.dat」: [Schedule] Data1: 不正な日付です (2024/13/01,2024/12/31,0,0,0)",
       p + "/a.dat: [Schedule] Data1: not a valid date (2024/13/01,2024/12/31,0,0,0)"},
      {"bytes neither UTF-8 nor CP932", [&] { read_list("l1", "a\r\n\xFF\xFF\r\n"); },
       "ファイル「" + p + "/l1」: 読み込めません (2 行目に UTF-8 としても CP932 としても読めないバイトがあります)",
       p + "/l1: cannot read it (line 2 holds bytes that are neither UTF-8 nor CP932)"},
      {"bytes that are no UTF-8", [&] { read_list("l2", "\xEF\xBB\xBF" "a\xFF\r\n"); },
       "ファイル「" + p + "/l2」: 読み込めません (1 行目に UTF-8 として読めないバイトがあります)",
       p + "/l2: cannot read it (line 1 holds bytes that are no UTF-8)"},
      {"units that are no UTF-16", [&] { read_list("l3", std::string("\xFF\xFE" "A\0\n\0\x00\xD8", 8)); },
       "ファイル「" + p + "/l3」: 読み込めません (2 行目に UTF-16 として読めないバイトがあります)",
       p + "/l3: cannot read it (line 2 holds bytes that are no UTF-16)"},
      {"a loop of links", [&] { WriteFileAtomic(p + "/loop", "x"); },
       "ファイル「" + p + "/loop」: 保存できません (シンボリックリンクが循環しています)",
       p + "/loop: cannot save it (the symbolic links form a loop)"},
      {"a link into a missing folder", [&] { WriteFileAtomic(p + "/link", "x"); },
       "ファイル「" + p + "/link」: 保存できません (リンク先のフォルダ「" + p + "/none」がありません)",
       p + "/link: cannot save it (the folder " + p + "/none the link points into does not exist)"},
      // The backup's folder is made with std::filesystem, which throws no
      // FileError: the backup gives the value back.
      {"a folder that cannot be made",
       [&] {
         // WriteBackup reports failure through why and an empty return instead of throwing. The
         // lambda therefore throws the FileError itself, so the case fits the loop's single catch.
         FileProblem why;
         auto data = std::make_unique<DeviceData>();
         // The backup folder lies under the file "plain", so creating it fails with Not a
         // directory.
         if (WriteBackup(*data, p + "/plain/backups", DateValue{}, why).empty()) throw FileError(why);
       },
       "フォルダ「" + p + "/plain/backups」を作れません: パスの途中にフォルダでないものがあります",
       "cannot create the folder " + p + "/plain/backups: Not a directory"},
  };
  // A case that returns reaches ADD_FAILURE. An exception of any other type escapes the loop and
  // fails the whole test.
  for (const auto& c : cases) {
    // The case name is attached to any failure reported in this iteration.
    SCOPED_TRACE(c.name);
    try {
      c.fault();
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      // Both texts come from one Problem() value, so the window and the command line describe the
      // same failure.
      EXPECT_EQ(Japanese(e.Problem()), c.japanese);
      EXPECT_EQ(InEnglish(e.Problem()), c.english);
    }
  }
}

// Each file carries exactly one flaw. The read must go on and leave a single note, and each note's
// text names the value the read used in place of the bad one.
TEST(Messages, EveryNoteOfADataFileReadInPart) {
  // A schedule entry with its final table-number field empty; cases append 40 or 0 to complete it.
  const std::string entry = "2024/01/01,2024/01/31,0x7f,0,";
  const struct Case {
    const char* name;
    std::string file;
    std::string japanese;
    std::string english;
  } cases[] = {
      {"bytes of no encoding", "[TimeTable1]\nSize=1\nStep1=1,00:00:01,0\nRem1=\xFF\n",
       "4 行目に UTF-8 としても CP932 としても読めないバイトがあります (読めないバイトは \uFFFD として読みました)",
       "line 4 holds bytes that are neither UTF-8 nor CP932 (they were read as U+FFFD)"},
      {"a time that does not read", "[TimeTable4]\nSize=1\nStep1=1,8:30:00,0\n",
       "[TimeTable4] Step1: 時刻「8:30:00」が読めません (00:00:00 として読みました)",
       "[TimeTable4] Step1: the time '8:30:00' does not read (read as 00:00:00)"},
      {"a time too long", "[TimeTable4]\nSize=1\nStep1=1,99:99:99,0\n",
       "[TimeTable4] Step1: 時刻「99:99:99」は 99:59:59 を超えます (99:59:59 として読みました)",
       "[TimeTable4] Step1: the time '99:99:99' is beyond 99:59:59 (read as 99:59:59)"},
      {"a parameter that is no number", "[Pattern4]\nSize=1\nRecord1=1,00:00:01,zz\n",
       "[Pattern4] Record1: パラメータ「zz」が読めません (0 として読みました)",
       "[Pattern4] Record1: the parameter 'zz' is no number (read as 0)"},
      {"weekdays that are no number", "[Schedule]\nSize=1\nData1=2024/01/01,2024/01/31,月火,0,0\n",
       "[Schedule] Data1: 曜日「月火」が読めません (なしとして読みました)",
       "[Schedule] Data1: the weekday mask '月火' is no number (read as none)"},
      {"a table number out of range", "[Schedule]\nSize=1\nData1=" + entry + "40\n",
       "[Schedule] Data1: 時間テーブル番号「40」は範囲外です (なしとして読みました)",
       "[Schedule] Data1: the table number '40' is out of range (read as none)"},
      {"a target out of range", "[Pattern3]\nSize=1\nRecord1=300,00:00:01\n",
       "[Pattern3] Record1: 対象「300」は範囲外です (44 として読みました)",
       "[Pattern3] Record1: the target '300' is out of range (read as 44)"},
      {"an empty step", "[TimeTable5]\nSize=1\nStep1=0,00:00:01,0\n",
       "[TimeTable5] Step1: 種類「0」の行は空きです (保存すると消えます)",
       "[TimeTable5] Step1: the kind '0' makes the line empty (lost when the file is saved over)"},
      {"a size that is no count", "[TimeTable1]\nSize=4.0\n",
       "[TimeTable1] Size: 「4.0」は件数として読めません (0 件として読みました)",
       "[TimeTable1] Size: '4.0' is no count (read as 0)"},
      {"a size too large", "[Pattern2]\nSize=51\n" + [] {
         // Exactly 50 records, numbered 1 to 50, so only Size=51 is at fault and the note says the
         // first 50 were read.
         std::string records;
         for (int i = 1; i <= 50; ++i) records += "Record" + std::to_string(i) + "=1,00:00:01\n";
         return records;
       }(),
       "[Pattern2] Size: 51 件は多すぎます (50 件まで読みました)", "[Pattern2] Size: 51 is too many (the first 50 read)"},
      {"a step missing", "[TimeTable3]\nSize=3\nStep1=1,00:00:10,0\n",
       "[TimeTable3] Step2: ありません (Step2 から 2 件を読み飛ばしました)",
       "[TimeTable3] Step2: missing (2 from Step2 on skipped)"},
      {"dates not yyyy/mm/dd", "[Schedule]\nSize=2\nData1=2024/4/1,2024/09/30,0x7f,0,1\nData2=" + entry + "0\n",
       "[Schedule] Data1: 日付が yyyy/mm/dd の形ではありません (Data1 から 2 件を読み飛ばしました)",
       "[Schedule] Data1: the dates are not yyyy/mm/dd (2 from Data1 on skipped)"},
      {"keys and lines a save drops", "[TimeTable6]\nSize=0\nColor=red\n; memo\n",
       "[TimeTable6] Color, キー以外の行 1 行: 保存すると消えます",
       "[TimeTable6] Color, 1 line that is no key: lost when the file is saved over"},
      {"a year the device cannot keep", "[Schedule]\nSize=1\nData1=1999/01/01,2024/01/31,0x7f,0,0\n",
       "[Schedule] Data1: 開始の年 1999 は送れません (2000～2099)",
       "[Schedule] Data1: the start year 1999 cannot be sent (2000..2099)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = std::make_unique<DeviceData>();
    DataFileNotes notes;
    // The bytes are read from memory under the name n.dat, and no note text contains a path; the
    // file is named only in the combined message of the next test.
    ReadDataBytes(c.file, "n.dat", *d, &notes);
    // The ASSERT stops the case before notes[0] is used when no note, or more than one, came.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(Japanese(notes[0]), c.japanese);
    EXPECT_EQ(InEnglish(notes[0]), c.english);
  }
}

// The notes as one message: the file named first, twenty notes, then how
// many more.
TEST(Messages, NotesNameTheFileAndShortenLongLists) {
  // Twenty-five notes of kind Missing, for Data1 through Data25.
  DataFileNotes notes;
  for (int i = 1; i <= 25; ++i) notes.push_back({NoteKind::Missing, "Schedule", "Data" + std::to_string(i)});
  const std::string japanese = Japanese("/d/a.dat", notes);
  const std::string english = InEnglish("/d/a.dat", notes);
  // rfind with position 0 can only match at the start, so this checks the message begins with the
  // heading, a blank line and then the first note.
  EXPECT_EQ(japanese.rfind("ファイル「/d/a.dat」の次の内容は読めませんでした。上書き保存すると失われます。\n\n[Schedule] Data1: ", 0),
            0u)
      << japanese;
  EXPECT_EQ(english.rfind("/d/a.dat: what follows could not be read and is lost when the file is saved over\n\n"
                          "[Schedule] Data1: ",
                          0),
            0u)
      << english;
  // Data20 is listed and Data21 is not, so exactly twenty notes appear and 25 - 20 = 5 are left
  // over.
  for (const std::string& text : {japanese, english}) {
    EXPECT_NE(text.find("Data20: "), std::string::npos);
    EXPECT_EQ(text.find("Data21: "), std::string::npos);
  }
  // The text after the last newline is the count of notes not shown.
  EXPECT_EQ(japanese.substr(japanese.rfind('\n') + 1), "ほか 5 件");
  EXPECT_EQ(english.substr(english.rfind('\n') + 1), "and 5 more");
}

// What a save loses comes under its own heading, first; what it keeps (a
// year the device cannot keep) under a heading that promises no loss.
TEST(Messages, NotesASaveKeepsAreNotCalledLost) {
  // A start year of 1999 lies outside 2000..2099, but the file keeps it, so the note belongs under
  // the read-in-full heading.
  const DataFileNote year{NoteKind::YearNotKept, "Schedule", "Data1", NoteField::StartYear, "1999", 1999};
  // A dropped key has no entry name, so its text shows the key Color where the entry would be.
  const DataFileNote dropped{NoteKind::Dropped, "Schedule", "", NoteField::None, "Color"};
  const struct {
    const char* name;
    DataFileNotes notes;
    std::string japanese;
    std::string english;
  } cases[] = {
      {"only a year",
       {year},
       "ファイル「/d/a.dat」はすべて読み込みました。次の点にご注意ください。\n\n[Schedule] Data1: 開始の年 1999 は送れません "
       "(2000～2099)",
       "/d/a.dat: read in full; note what follows\n\n[Schedule] Data1: the start year 1999 cannot be sent "
       "(2000..2099)"},
      {"a year and a loss: the loss first",
       {year, dropped},
       "ファイル「/d/a.dat」の次の内容は読めませんでした。上書き保存すると失われます。\n\n[Schedule] Color: 保存すると消えます\n\n"
       "ファイル「/d/a.dat」はすべて読み込みました。次の点にご注意ください。\n\n[Schedule] Data1: 開始の年 1999 は送れません "
       "(2000～2099)",
       "/d/a.dat: what follows could not be read and is lost when the file is saved over\n\n[Schedule] Color: lost when the file is saved over\n\n"
       "/d/a.dat: read in full; note what follows\n\n[Schedule] Data1: the start year 1999 cannot be sent "
       "(2000..2099)"},
  };
  // Even though the year note is pushed first, the loss section comes first, and a blank line
  // separates the two sections.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Japanese("/d/a.dat", c.notes), c.japanese);
    EXPECT_EQ(InEnglish("/d/a.dat", c.notes), c.english);
  }
}

// A transfer between the program and the simulated device, with the device's
// faults set by the test.
struct SimTransfer {
  // Fills the simulated device with sample data, marks the port open and connected, and routes the
  // program's writes to the model. Each reply the model gives comes back through the port with its
  // delay and its gap between bytes.
  SimTransfer() {
    test::FillSample(model.Data());
    state.PortOpen = true;
    state.Connected = true;
    link.SetPort(&port);
    // The lambda holds this, so the model it feeds is the one of this very object.
    port.on_write = [this](const std::string& bytes, test::MemoryPort& p) {
      for (const auto& a : model.Feed(bytes)) p.Arrive(a.bytes, a.delay_ms, a.byte_gap_ms);
    };
  }
  // Members are built in declaration order. Everything link and transfers are built from is
  // declared above them, so moving those two higher would hand them unbuilt members.
  sim::VarnekModel model;
  // The program's copy of the data; the device's copy lives in model.
  DeviceData data;
  LinkState state;
  test::ScriptPrompter prompter;
  test::FakeHost host;
  test::MemoryPort port;
  DeviceLink link{state, prompter};
  SystemClock clock;
  Transfers transfers{data, link, host, clock};
};

// Each case sets one fault on the device or on the data, runs a transfer, and expects exactly one
// failure recorded by the prompter.
TEST(Messages, EveryKindOfTransferFailure) {
  const std::string cannot_hold = "スケジュール2: 開始の年 1999 は送れません (2000～2099)";
  const struct Case {
    const char* name;
    std::function<void(SimTransfer&)> run;
    std::string japanese;
    std::string english;
  } cases[] = {
      {"a command unanswered",
       [](SimTransfer& t) {
         // The model stays silent to !S, and the English text names that command.
         t.model.Fault().silent = {"!S"};
         t.transfers.ReceiveAll();
       },
       kNoAnswerText, "no answer from the device to !S"},
      {"a read refused",
       [](SimTransfer& t) {
         // The read goes into a local DeviceData; the failure is what counts here.
         t.model.Fault().refuse = {"!S"};
         DeviceData got;
         t.transfers.ReadDevice(got);
       },
       kReadRefusedText, "the device refused to give its data"},
      {"the version request unanswered",
       [](SimTransfer& t) {
         // The English text names the version request rather than the raw command.
         t.model.Fault().silent = {"?V"};
         t.transfers.ReceiveAll();
       },
       "VARNEKのバージョンの問い合わせに応答がありません", "no answer from the device to the version request"},
      {"the version request refused",
       [](SimTransfer& t) {
         t.model.Fault().refuse = {"?V"};
         t.transfers.ReceiveAll();
       },
       kBadVersionText, "the device refused the version request"},
      {"a version that does not read",
       [](SimTransfer& t) {
         // The window shows kBadVersionText for the refused, the unreadable and the too-old
         // version alike; only the English tells them apart.
         t.model.Fault().garble = {"?V"};
         t.transfers.ReceiveAll();
       },
       kBadVersionText, "the device's reply to the version request does not read"},
      {"a version below 1.00",
       [](SimTransfer& t) {
         // 0x063 is 99, which the message shows as 0.99, below the 1.00 the case requires.
         t.model.SetFirmware(0x063);
         t.transfers.ReceiveAll();
       },
       kBadVersionText, "the device's firmware is too old (0.99)"},
      {"the general settings malformed",
       [](SimTransfer& t) {
         t.model.Fault().cut = {"?I"};
         t.transfers.ReceiveAll();
       },
       kHdrFailedText, "receiving the general settings failed: the reply does not read"},
      {"an entry unanswered",
       [](SimTransfer& t) {
         // Command numbers count from zero and messages from one, so ?S03 is entry 4.
         t.model.Fault().silent = {"?S03"};
         t.transfers.ReceiveAll();
       },
       kSchFailedText, "receiving the schedule failed at entry 4: no answer from the device"},
      {"an entry's reply for another",
       [](SimTransfer& t) {
         // The reply to ?S02 carries another entry's number, so the failure is at entry 3.
         t.model.Fault().wrong_echo = {"?S02"};
         t.transfers.ReceiveAll();
       },
       kSchFailedText, "receiving the schedule failed at entry 3: the reply is for another entry"},
      {"a step refused",
       [](SimTransfer& t) {
         // Both two-digit fields count from zero, so ?T0101 is table 2, step 2.
         t.model.Fault().refuse = {"?T0101"};
         t.transfers.ReceiveAll();
       },
       kTblFailedText, "receiving a time table failed at table 2, step 2: the device refused the request"},
      {"a record malformed",
       [](SimTransfer& t) {
         // By the same counting, ?P0001 is pattern 1, record 2.
         t.model.Fault().garble = {"?P0001"};
         t.transfers.ReceiveAll();
       },
       kPtnFailedText, "receiving a pattern failed at pattern 1, record 2: the reply does not read"},
      {"values the device cannot hold",
       [](SimTransfer& t) {
         // Schedule[1], shown as entry 2, gets a start year of 1999. The check before the send
         // refuses it, and its single line follows kCannotHoldText after a newline.
         test::FillSample(t.data);
         SetSchDates(t.data.Schedule[1], {1999, 1, 1}, {2001, 12, 31});
         t.transfers.SendAll();
       },
       std::string(kCannotHoldText) + "\n" + cannot_hold,
       "the device cannot hold these values; nothing was sent\nschedule entry 2: the start year 1999 cannot be sent "
       "(2000..2099)"},
  };
  // A fresh SimTransfer for each case, so one case's faults never reach the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimTransfer t;
    c.run(t);
    ASSERT_EQ(t.prompter.failures.size(), 1u);
    EXPECT_EQ(Japanese(t.prompter.failures[0]), c.japanese);
    EXPECT_EQ(InEnglish(t.prompter.failures[0]), c.english);
  }
}

// The values the device cannot hold, by their places; the window's texts are
// the ones the send has always shown.
TEST(Messages, EveryValueTheDeviceCannotHold) {
  using enum HoldProblem;
  // entry, table and step count from zero and show one higher; high is the top of the list's
  // range, as in 0..48.
  const struct Case {
    CannotHold value;
    const char* japanese;
    const char* english;
  } cases[] = {
      {{.problem = YearOutside, .entry = 1, .value = 1999, .start = true},
       "スケジュール2: 開始の年 1999 は送れません (2000～2099)", "schedule entry 2: the start year 1999 cannot be sent (2000..2099)"},
      {{.problem = YearOutside, .entry = 0, .value = 2100, .start = false},
       "スケジュール1: 終了の年 2100 は送れません (2000～2099)", "schedule entry 1: the end year 2100 cannot be sent (2000..2099)"},
      {{.problem = NoSuchTable, .entry = 0, .value = 41}, "スケジュール1: 時間表 41 はありません (1～32)",
       "schedule entry 1: there is no time table 41 (1..32)"},
      {{.problem = NoSuchPattern, .table = 2, .step = 2, .value = 78}, "時間表3 ステップ3: パターン 78 はありません (1～50)",
       "table 3, step 3: there is no pattern 78 (1..50)"},
      {{.problem = MidiOnPort1, .list = kSer1Baud, .value = kMidiBaudIndex},
       "全般設定 シリアル1速度: 31250(MIDI) はシリアルポート2だけの設定です",
       "general settings: serial port 1 speed: 31250 (MIDI) is for serial port 2 only"},
      {{.problem = NotInList, .list = kArea, .value = 255, .high = 48}, "全般設定 地域: 255 は一覧にありません (0～48)",
       "general settings: area: 255 is not in its list (0..48)"},
  };
  // The Japanese text serves as the trace because every case's Japanese text is different.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.japanese);
    EXPECT_EQ(Japanese(c.value), c.japanese);
    EXPECT_EQ(InEnglish(c.value), c.english);
  }
}

// The progress of each step of a transfer: the status bar's Japanese and the
// terminal's English.
TEST(Messages, EveryStepOfATransfer) {
  using enum TransferStep;
  // The eight steps: four receive steps and four send steps, each in both languages.
  const struct Case {
    TransferStep step;
    const char* japanese;
    const char* english;
  } cases[] = {
      {GetSettings, "全般設定取得中...", "receiving the general settings"},
      {GetSchedule, "スケジュール取得中...", "receiving the schedule"},
      {GetTables, "時間表取得中...", "receiving the time tables"},
      {GetPatterns, "パターン取得中...", "receiving the patterns"},
      {PutSettings, "全般設定転送中...", "sending the general settings"},
      {PutSchedule, "スケジュール転送中...", "sending the schedule"},
      {PutTables, "時間表転送中...", "sending the time tables"},
      {PutPatterns, "パターン転送中...", "sending the patterns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(Japanese(c.step), c.japanese);
    EXPECT_EQ(InEnglish(c.step), c.english);
  }
}

// Whatever the phase and the kind, both say something, and the command
// line says it in English.
TEST(Messages, EveryTransferFailureHasWords) {
  // The loops run from 0 through Send and OldFirmware. They reach every value only if those are
  // the last enumerators and the numbering has no gaps.
  for (int phase = 0; phase <= static_cast<int>(TransferPhase::Send); ++phase) {
    for (int kind = 0; kind <= static_cast<int>(FailureKind::OldFirmware); ++kind) {
      TransferFailure f(static_cast<TransferPhase>(phase), static_cast<FailureKind>(kind), 1, 2);
      // version and command are filled in so that any kind whose text includes them has something
      // to show.
      f.version = 99;
      f.command = "!C";
      SCOPED_TRACE(testing::Message() << "phase " << phase << ", kind " << kind);
      EXPECT_FALSE(Japanese(f).empty());
      const std::string english = InEnglish(f);
      EXPECT_FALSE(english.empty());
      // A char with its top bit set is part of a multibyte sequence, so the English must be plain
      // ASCII throughout.
      EXPECT_TRUE(std::all_of(english.begin(), english.end(), [](char ch) { return (ch & 0x80) == 0; })) << english;
    }
  }
}

}  // namespace
}  // namespace varnel::ui
