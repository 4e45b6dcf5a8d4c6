/*
 * Tests the file session that opens, saves and closes data files on behalf of the window state,
 * driven through in-memory fakes for the file dialogs, the file store and a scripted prompter. The
 * fixture builds one FileSession over references to its members, so each test sets state, store
 * files, dialog answers and prompter answers before calling Open, OpenFile, Save, SaveAs,
 * AskSaveChanges or CloseQuery, then checks what was asked, what was written and which marks
 * remain. The store's Stamp is the per-path write count, which lets tests simulate another program
 * writing a file between the session's reads and saves.
 */
#include "core/session/file_session.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <stdexcept>

#include "core/io/file_error.h"
#include "tests/support/script_prompter.h"

namespace varnel {
namespace {

using test::ScriptPrompter;

// Records every request and returns the canned answer; an empty optional plays the part of a
// cancelled dialog.
class FakeDialogs : public FileDialogs {
 public:
  std::optional<std::string> open_answer;
  std::optional<std::string> save_answer;
  std::vector<FileDialogRequest> requests;
  std::optional<std::string> OpenPath(const FileDialogRequest& r) override {
    requests.push_back(r);
    return open_answer;
  }
  std::optional<std::string> SavePath(const FileDialogRequest& r) override {
    requests.push_back(r);
    return save_answer;
  }
};

// Files kept in memory; a file named "bad.dat" fails half way through
// reading, after it has already overwritten the schedule.
class FakeStore : public DataFileStore {
 public:
  // Read copies only Schedule, Tables and Patterns out of these, which is why an open leaves the
  // header and the clipboards alone.
  std::map<std::string, std::unique_ptr<DeviceData>> files;
  // When set, every Write throws a read-only-filesystem FileError before anything is stored or
  // counted.
  bool fail_writes = false;

  // Notes are handed back before the bad.dat check, so a path can report notes even on a read that
  // then fails.
  std::map<std::string, DataFileNotes> notes_of;

  // Returns false for a path not in files, which the session reports as a file problem.
  bool Read(const std::string& path, DeviceData& data, DataFileNotes& notes) override {
    if (const auto n = notes_of.find(path); n != notes_of.end()) notes = n->second;
    // Changing the schedule before throwing means the later check that Schedule[0] is still empty
    // shows the session keeps a failed read out of the live data.
    if (path == "/data/bad.dat") {
      data.Schedule[0].Kind = kSchDated;
      FileProblem problem(path, FileAction::Read, FileReason::BadDate);
      problem.key = "[Schedule] Data1";
      throw FileError(problem);
    }
    const auto it = files.find(path);
    if (it == files.end()) return false;
    data.Schedule = it->second->Schedule;
    data.Tables = it->second->Tables;
    data.Patterns = it->second->Patterns;
    return true;
  }
  // Files holding bytes that are no text, and where.
  std::map<std::string, FileProblem> bad_bytes_of;
  // Checks run in order: a forced failure throws first, then a listed bad-bytes path is refused
  // only when the caller asks to refuse; any other case stores a copy and counts the write.
  std::optional<FileProblem> Write(const std::string& path, DeviceData& data, OverBadBytes over) override {
    if (fail_writes) throw FileError(path, FileAction::Save, FileReason::System, EROFS);
    if (const auto bad = bad_bytes_of.find(path); bad != bad_bytes_of.end() && over == OverBadBytes::Refuse) {
      return bad->second;
    }
    files[path] = std::make_unique<DeviceData>(data);
    // Bumping the count changes Stamp, so a later save can tell this version from the one it read.
    ++writes[path];
    return std::nullopt;
  }
  // Every write of a file, by the session or by another program, makes a
  // new version of it.
  std::map<std::string, uint64_t> writes;
  // A missing file has no stamp, so a removed file looks like nothing to lose. After AddFile alone
  // the stamp is 0; one write makes it 1.
  std::optional<FileStamp> Stamp(const std::string& path) override {
    if (!files.count(path)) return std::nullopt;
    FileStamp stamp;
    stamp.modified_ns = static_cast<int64_t>(writes[path]);
    return stamp;
  }
};

// The session is declared last, so it is built after the data, state, prompter, dialogs and store
// it takes by reference; "/home/op" is where dialogs start before any save.
class FileSessionTest : public ::testing::Test {
 protected:
  FileSessionTest() : session(*data, state, prompter, dialogs, store, "/home/op") { prompter.CancelUnplanned(); }

  // Writes straight into the store without counting a write, so the file's stamp stays 0 until a
  // test bumps it.
  void AddFile(const std::string& path, int table_no) {
    auto file = std::make_unique<DeviceData>();
    file->Schedule[0].Kind = kSchEveryYear;
    file->Schedule[0].TableNo = table_no;
    store.files[path] = std::move(file);
  }

  // Held by pointer so a test can swap in fresh data, but then it must build a new FileSession
  // over the new object, since the fixture's session keeps the old reference.
  std::unique_ptr<DeviceData> data = std::make_unique<DeviceData>();
  WindowState state;
  ScriptPrompter prompter;
  FakeDialogs dialogs;
  FakeStore store;
  FileSession session;
};

// With nothing modified the answer is Ok and no question is shown.
TEST_F(FileSessionTest, AskSaveChangesWithoutChangesAsksNothing) {
  EXPECT_EQ(session.AskSaveChanges(), SaveAnswer::Ok);
  EXPECT_TRUE(prompter.Asked().empty());
}

TEST_F(FileSessionTest, AskSaveChangesAnswers) {
  struct Case {
    const char* name;
    const char* file;          // DataFileName before
    Answer answer;
    std::optional<std::string> save_dialog;
    bool fail_writes;
    SaveAnswer result;
    bool still_modified;
    const char* written;  // path written, or nullptr
  } cases[] = {
      {"no", "/d/a.dat", Answer::No, std::nullopt, false, SaveAnswer::No, true, nullptr},
      {"cancel", "/d/a.dat", Answer::Cancel, std::nullopt, false, SaveAnswer::Cancel, true, nullptr},
      {"yes saves to the file", "/d/a.dat", Answer::Yes, std::nullopt, false, SaveAnswer::Yes, false, "/d/a.dat"},
      {"yes untitled asks a name", "", Answer::Yes, "/d/new.dat", false, SaveAnswer::Yes, false, "/d/new.dat"},
      {"save-as dialog cancelled", "", Answer::Yes, std::nullopt, false, SaveAnswer::Cancel, true, nullptr},
      {"write fails", "/d/a.dat", Answer::Yes, std::nullopt, true, SaveAnswer::Cancel, true, nullptr},
  };
  // Each case starts from an empty store and fresh window state so one case's write or rename
  // cannot leak into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.files.clear();
    store.fail_writes = c.fail_writes;
    state = WindowState{};
    state.DataFileName = c.file;
    state.FileModified = true;
    dialogs.save_answer = c.save_dialog;
    // One scripted answer per case; exactly one save question is expected, even when a Save As
    // dialog or a failed write follows.
    prompter.answers = {c.answer};
    prompter.shown.clear();
    EXPECT_EQ(session.AskSaveChanges(), c.result);
    ASSERT_EQ(prompter.Asked().size(), 1u);
    EXPECT_EQ(prompter.Asked()[0], "確認:データが変更されています。保存しますか？");
    EXPECT_EQ(state.FileModified, c.still_modified);
    // A successful save both creates the file and renames the window to it; otherwise nothing is
    // written and the old name stays.
    if (c.written) {
      EXPECT_EQ(store.files.count(c.written), 1u);
      EXPECT_EQ(state.DataFileName, c.written);
    } else {
      EXPECT_TRUE(store.files.empty());
      EXPECT_EQ(state.DataFileName, c.file);
    }
  }
}

// Opening clears the file mark but sets the device mark and every send-pending flag, since the
// device does not yet hold what was just read.
TEST_F(FileSessionTest, OpenTakesTheFileAndMarksEverythingUnsent) {
  AddFile("/data/spring.dat", 4);
  data->Hdr.Area = 7;
  data->StepClipboard[0].Kind = kStepClock;
  dialogs.open_answer = "/data/spring.dat";
  ASSERT_TRUE(session.Open());
  EXPECT_EQ(state.DataFileName, "/data/spring.dat");
  EXPECT_FALSE(state.FileModified);
  EXPECT_TRUE(state.DeviceModified);
  EXPECT_EQ(data->Schedule[0].TableNo, 4);
  for (const auto& t : data->Tables) EXPECT_TRUE(t.SendPending);
  for (const auto& p : data->Patterns) EXPECT_TRUE(p.SendPending);
  // The general settings and the clipboards are no part of a data file.
  EXPECT_EQ(data->Hdr.Area, 7);
  EXPECT_EQ(data->StepClipboard[0].Kind, kStepClock);
  EXPECT_EQ(TitleText(kAppTitle, state), "Varnel Utility  <spring.dat> - 変更有:R");
}

// Open (through the dialog) and OpenFile (a path from the command line, a
// drop or the recent files) stop at the same points.
TEST_F(FileSessionTest, OpenThatStopsEarlyChangesNothing) {
  // Each case stops the open at a different point: the save question, the open dialog, a missing
  // file, or a read that throws.
  struct Case {
    const char* name;
    bool modified;
    std::deque<Answer> answers;
    std::optional<std::string> path;
    std::vector<std::string> errors;
  } cases[] = {
      {"save question cancelled", true, {Answer::Cancel}, "/data/spring.dat", {}},
      {"dialog cancelled", false, {}, std::nullopt, {}},
      {"no such file", false, {}, "/data/missing.dat", {"file problem: /data/missing.dat"}},
      {"broken file", false, {}, "/data/bad.dat", {"file problem: /data/bad.dat"}},
  };
  AddFile("/data/spring.dat", 4);
  // Runs every case once through Open and once through OpenFile; cases with no path have nothing
  // to pass to OpenFile and are skipped there.
  for (const bool dialog : {true, false}) {
    for (const auto& c : cases) {
      if (!dialog && !c.path) continue;
      SCOPED_TRACE(std::string(c.name) + (dialog ? " (dialog)" : " (path)"));
      // Fresh data and a fresh session per pass, so the schedule bad.dat overwrote in an earlier
      // pass cannot make the empty-schedule check pass or fail by accident.
      data = std::make_unique<DeviceData>();
      FileSession s(*data, state, prompter, dialogs, store, "/home/op");
      state = WindowState{};
      state.DataFileName = "/data/old.dat";
      state.FileModified = c.modified;
      prompter.answers = c.answers;
      prompter.shown.clear();
      dialogs.open_answer = c.path;
      dialogs.requests.clear();
      EXPECT_FALSE(dialog ? s.Open() : s.OpenFile(*c.path));
      // The open dialog appears only through Open, and only when no save question came first; a
      // cancelled save question stops before the dialog.
      EXPECT_EQ(dialogs.requests.size(), dialog && !c.modified ? 1u : 0u);
      EXPECT_EQ(state.DataFileName, "/data/old.dat");
      EXPECT_EQ(state.FileModified, c.modified);
      EXPECT_FALSE(state.DeviceModified);
      EXPECT_EQ(data->Schedule[0].Kind, kSchEmpty);
      EXPECT_FALSE(data->Tables[0].SendPending);
      EXPECT_EQ(prompter.Errors(), c.errors);
    }
  }
}

// Answering No to the save question drops the unsaved changes and opens the given path without
// showing any dialog.
TEST_F(FileSessionTest, OpenFileAsksAboutUnsavedChangesFirst) {
  AddFile("/data/spring.dat", 4);
  state.DataFileName = "/data/old.dat";
  state.FileModified = true;
  prompter.answers = {Answer::No};
  ASSERT_TRUE(session.OpenFile("/data/spring.dat"));
  EXPECT_EQ(prompter.Asked(), std::vector<std::string>{"確認:データが変更されています。保存しますか？"});
  EXPECT_TRUE(dialogs.requests.empty());
  EXPECT_EQ(state.DataFileName, "/data/spring.dat");
  EXPECT_EQ(data->Schedule[0].TableNo, 4);
  EXPECT_TRUE(data->Patterns[49].SendPending);
}

// The suffix test ignores case and accepts a bare ".dat", but not "dat" without a dot or anything
// after the suffix.
TEST(DataFileSuffix, DatInAnyCase) {
  for (const char* yes : {"a.dat", "/x/B.DAT", "c.Dat", ".dat"}) EXPECT_TRUE(HasDataFileSuffix(yes)) << yes;
  for (const char* no : {"a.cfg", "dat", "a.dat~", "a.data", ""}) EXPECT_FALSE(HasDataFileSuffix(no)) << no;
}

// A file that held what could not be read: one warning on open, and a
// question before a save over that file makes the loss permanent; another
// file, or the same one after it was saved once, asks nothing.
TEST_F(FileSessionTest, IncompleteFileWarnsOnOpenAndAsksBeforeSavingOverIt) {
  // The steps share one session and run in order: each one depends on what the step before did to
  // the file name and the notes remembered from the open.
  AddFile("/data/old.dat", 1);
  const DataFileNotes notes = {{NoteKind::NotDates, "Schedule", "Data2"}};
  store.notes_of["/data/old.dat"] = notes;
  dialogs.open_answer = "/data/old.dat";
  ASSERT_TRUE(session.Open());
  ASSERT_EQ(prompter.Count("warning"), 1);
  EXPECT_EQ(prompter.data_notes, std::vector<DataFileNotes>{notes});
  EXPECT_EQ(prompter.Errors(), std::vector<std::string>{"data file notes: /data/old.dat"});
  EXPECT_EQ(data->Schedule[0].TableNo, 1);  // what could be read is there

  struct Step {
    const char* name;
    bool save_as;
    const char* target;  // for Save As
    std::deque<Answer> answers;
    bool saved;
    size_t questions;
  };
  const Step steps[] = {
      {"no keeps the file", false, nullptr, {Answer::No}, false, 1},
      {"save as another file asks nothing", true, "/data/new.dat", {}, true, 0},
      {"save as the same file asks", true, "/data/old.dat", {Answer::Yes}, true, 1},
      {"once saved, saving again asks nothing", false, nullptr, {}, true, 0},
  };
  state.DataFileName = "/data/old.dat";
  for (const Step& st : steps) {
    SCOPED_TRACE(st.name);
    // Removing the Save As target each time means every Save As to it finds no file there.
    store.files.erase("/data/new.dat");
    prompter.shown.clear();
    prompter.answers = st.answers;
    state.FileModified = true;
    // The comma operator sets the dialog's answer before SaveAs reads it.
    const bool saved = st.save_as ? (dialogs.save_answer = st.target, session.SaveAs()) : session.Save();
    EXPECT_EQ(saved, st.saved);
    const auto asked = prompter.Asked();
    ASSERT_EQ(asked.size(), st.questions);
    if (st.questions) {
      EXPECT_EQ(asked[0], std::string("確認:") + kAskSaveOverNotesText);
    }
    // Save As renames the window; putting the old name back makes the next step save over the file
    // opened again.
    if (st.save_as) state.DataFileName = "/data/old.dat";
  }
}

// Saving over a file that holds bytes that are no text asks first, naming
// the file and the line: for another file (Save As) and for the file opened
// if the bytes came after it was read. The file opened with them was
// already asked about (one question, not two). No writes nothing.
TEST_F(FileSessionTest, SavingOverBytesOfNoEncodingAsksOnceNamingTheLine) {
  // The problem the store returns for other.dat; it must reach the prompter unchanged, line
  // included.
  FileProblem bad("/data/other.dat", FileAction::Read, FileReason::BadBytesNoMark);
  bad.line = 2;
  // The question shows the file problem first, then the fixed text about the replaced bytes.
  const std::string question = std::string("確認:file problem: /data/other.dat\n") +
                               "データを保存すると、読めなかった部分は \uFFFD に置き換わります。保存しますか？\n"
                               "「いいえ」ではファイルはそのまま残り、データの変更は保存されません。";
  struct Case {
    const char* name;
    bool opened_with_bad_bytes;  // the file was opened, its notes telling the bytes
    const char* save_as;         // nullptr: Save over the file opened
    Answer answer;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"save as another file, no", false, "/data/other.dat", Answer::No, {question}},
      {"save as another file, yes", false, "/data/other.dat", Answer::Yes, {question}},
      {"bytes written after the open, yes", false, nullptr, Answer::Yes, {question}},
      {"opened with them, yes", true, nullptr, Answer::Yes, {std::string("確認:") + kAskSaveOverNotesText}},
      {"opened with them, no", true, nullptr, Answer::No, {std::string("確認:") + kAskSaveOverNotesText}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.files.clear();
    store.notes_of.clear();
    store.bad_bytes_of = {{"/data/other.dat", bad}};
    AddFile("/data/other.dat", 1);
    if (c.opened_with_bad_bytes) {
      DataFileNote note{NoteKind::BadBytes};
      note.line = 2;
      store.notes_of["/data/other.dat"] = {note};
    }
    // Cleared so OpenFile asks no save question before opening.
    state.FileModified = false;
    if (!c.save_as) {
      ASSERT_TRUE(session.OpenFile("/data/other.dat"));
    }
    // A change made after the open, so the stored file shows 7 if the save went through and 1 if
    // it did not.
    data->Schedule[0].TableNo = 7;
    state.FileModified = true;
    prompter.shown.clear();
    prompter.file_problems.clear();
    prompter.answers = {c.answer};
    dialogs.save_answer = c.save_as ? std::optional<std::string>(c.save_as) : std::nullopt;
    const bool saved = c.save_as ? session.SaveAs() : session.Save();
    EXPECT_EQ(saved, c.answer == Answer::Yes);
    EXPECT_EQ(prompter.Asked(), c.asked);
    if (c.asked[0] == question) {
      EXPECT_EQ(prompter.file_problems, std::vector<FileProblem>{bad});
    }
    // On No the file keeps the content it had before, and the unsaved change keeps the file mark
    // set.
    EXPECT_EQ(store.files["/data/other.dat"]->Schedule[0].TableNo, saved ? 7 : 1);
    EXPECT_EQ(state.FileModified, !saved);
  }
}

// A file whose only note is one a save keeps (a year the device cannot
// keep): told on open, but saving over it loses nothing and asks nothing.
TEST_F(FileSessionTest, NotesASaveKeepsAreToldButNotAskedAbout) {
  AddFile("/data/old.dat", 1);
  // A year the device cannot keep is reported on open, but a save writes it back, so there is no
  // loss to ask about.
  const DataFileNotes notes = {{NoteKind::YearNotKept, "Schedule", "Data1", NoteField::StartYear, "1999", 1999}};
  store.notes_of["/data/old.dat"] = notes;
  ASSERT_TRUE(session.OpenFile("/data/old.dat"));
  EXPECT_EQ(prompter.data_notes, std::vector<DataFileNotes>{notes});
  state.FileModified = true;
  EXPECT_TRUE(session.Save());
  EXPECT_TRUE(prompter.Asked().empty());
}

// Saving over the file read or saved last after another program wrote it
// asks first; No keeps that program's file and the unsaved changes.
TEST_F(FileSessionTest, SavingOverWhatAnotherProgramWroteAsksFirst) {
  enum class Meanwhile { Nothing, Written, Removed };
  struct Case {
    const char* name;
    bool save_as;  // saved last under another name, which is then written
    Meanwhile meanwhile;
    std::deque<Answer> answers;
    bool asked;
    bool saved;
  };
  const Case cases[] = {
      {"nothing happened", false, Meanwhile::Nothing, {}, false, true},
      {"written, No", false, Meanwhile::Written, {Answer::No}, true, false},
      {"written, Yes", false, Meanwhile::Written, {Answer::Yes}, true, true},
      {"removed: nothing to lose", false, Meanwhile::Removed, {}, false, true},
      {"the file saved as, written, No", true, Meanwhile::Written, {Answer::No}, true, false},
      {"the file saved as, not written", true, Meanwhile::Nothing, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.files.clear();
    // Clearing the mark keeps OpenFile from asking about the previous case's unsaved change.
    state.FileModified = false;  // the last case's unsaved changes are dropped
    AddFile("/data/a.dat", 1);
    ASSERT_TRUE(session.OpenFile("/data/a.dat"));
    std::string path = "/data/a.dat";
    if (c.save_as) {
      path = "/data/b.dat";
      dialogs.save_answer = path;
      ASSERT_TRUE(session.SaveAs());
    }
    data->Schedule[0].TableNo = 5;
    state.FileModified = true;
    // Written replaces the content with table 9 and bumps the count, so the stamp no longer
    // matches the one seen at the open or the last save; Removed leaves no stamp at all.
    if (c.meanwhile == Meanwhile::Written) {
      AddFile(path, 9);
      ++store.writes[path];
    } else if (c.meanwhile == Meanwhile::Removed) {
      store.files.erase(path);
    }
    prompter.shown.clear();
    prompter.answers = c.answers;

    EXPECT_EQ(session.Save(), c.saved);
    EXPECT_EQ(prompter.Asked(), c.asked ? std::vector<std::string>{"確認:" + AskSaveOverChangedText(path)}
                                        : std::vector<std::string>{});
    EXPECT_EQ(state.FileModified, !c.saved);
    // The file exists in every case: a removed file is written again by the save.
    ASSERT_TRUE(store.files.count(path));
    EXPECT_EQ(store.files[path]->Schedule[0].TableNo, c.saved ? 5 : 9);
    if (!c.saved) continue;
    // The session's own save is no change by another program.
    state.FileModified = true;
    prompter.shown.clear();
    EXPECT_TRUE(session.Save());
    EXPECT_TRUE(prompter.Asked().empty());
  }
}

// Save needs both a file name and a modification; an untitled window can only use Save As, and a
// successful save turns Save off again.
TEST_F(FileSessionTest, SaveIsOfferedOnlyForANamedModifiedFile) {
  EXPECT_FALSE(session.SaveEnabled());
  state.FileModified = true;
  EXPECT_FALSE(session.SaveEnabled());  // untitled: only Save As
  state.DataFileName = "/d/a.dat";
  EXPECT_TRUE(session.SaveEnabled());
  EXPECT_TRUE(session.Save());
  EXPECT_FALSE(session.SaveEnabled());
}

// A failed Save As keeps the old name and the file mark, and shows exactly one error built from
// the thrown problem.
TEST_F(FileSessionTest, SaveAsThatFailsKeepsTheOldNameAndTheMark) {
  state.DataFileName = "/d/a.dat";
  state.FileModified = true;
  store.fail_writes = true;
  dialogs.save_answer = "/readonly/b.dat";
  EXPECT_FALSE(session.SaveAs());
  EXPECT_EQ(state.DataFileName, "/d/a.dat");
  EXPECT_TRUE(state.FileModified);
  ASSERT_EQ(prompter.Errors().size(), 1u);
  EXPECT_EQ(prompter.file_problems,
            std::vector<FileProblem>{FileProblem("/readonly/b.dat", FileAction::Save, FileReason::System, EROFS)});
}

// The first dialog starts in the folder given at construction; after saving to /srv/data/x.dat the
// next one starts in /srv/data and proposes the dat suffix.
TEST_F(FileSessionTest, DialogsStartInTheDataFilesFolder) {
  dialogs.save_answer = "/srv/data/x.dat";
  session.SaveAs();
  session.SaveAs();
  ASSERT_EQ(dialogs.requests.size(), 2u);
  EXPECT_EQ(dialogs.requests[0].start_dir, "/home/op");
  EXPECT_EQ(dialogs.requests[1].start_dir, "/srv/data");
  EXPECT_EQ(dialogs.requests[1].default_suffix, "dat");
  EXPECT_EQ(SettingsFileDialog(state, "/home/op").pattern, "*.cfg");
}

// When connected, the send question comes first and Yes runs the send callback; the save question
// follows only if the file is modified.
TEST_F(FileSessionTest, CloseQuery) {
  struct Case {
    const char* name;
    bool connected;
    bool file_modified;
    std::deque<Answer> answers;
    bool may_close;
    bool sent;
    std::vector<std::string> asked;
  } cases[] = {
      {"nothing to ask", false, false, {}, true, false, {}},
      {"unsaved, No closes", false, true, {Answer::No}, true, false, {"確認:データが変更されています。保存しますか？"}},
      {"unsaved, Cancel stays", false, true, {Answer::Cancel}, false, false,
       {"確認:データが変更されています。保存しますか？"}},
      {"connected: send first, then save question", true, true, {Answer::Yes, Answer::No}, true, true,
       {"終了確認:データが変更されています。転送しますか？", "確認:データが変更されています。保存しますか？"}},
      {"connected, no send", true, false, {Answer::No}, true, false,
       {"終了確認:データが変更されています。転送しますか？"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state = WindowState{};
    state.DataFileName = "/d/a.dat";
    state.FileModified = c.file_modified;
    state.DeviceModified = true;
    prompter.answers = c.answers;
    prompter.shown.clear();
    bool sent = false;
    // The callback only records that it ran, so the case can tell a send from no send.
    EXPECT_EQ(session.CloseQuery(c.connected, [&] { sent = true; }), c.may_close);
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(prompter.Asked(), c.asked);
  }
}

}  // namespace
}  // namespace varnel
