// varnel settings: read or write one key of the program's settings file in
// its config folder, as the window keeps it (so scripts need not parse the
// file themselves).

#include <filesystem>
#include <ostream>

#include "cli/command.h"
#include "cli/english.h"
#include "core/data/ini_store.h"
#include "core/io/code_points.h"
#include "core/io/file_error.h"
#include "platform/config_dir.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& args, CommandIo& io) {
  if (args.empty()) throw UsageError{"get or set is needed"};
  const std::string path = platform::SettingsFilePath(platform::ConfigDir());
  if (args[0] == "get") {
    if (args.size() != 3) throw UsageError{"get needs a section and a key"};
    const IniStore ini(path);
    // A key that is not set: exit 1 without a message (a file that cannot
    // be read throws, and its message is shown).
    if (!ini.ValueExists(args[1], args[2])) return kExitFailed;
    io.out << ini.ReadString(args[1], args[2], "") << "\n";
    // Bytes that are no text: the value may hold U+FFFD where they stood.
    if (const auto& bad = ini.BadBytes()) {
      io.err << "varnel settings: " << InEnglish(*bad) << "\n";
      return kExitFailed;
    }
    return kExitOk;
  }
  if (args[0] == "set") {
    if (args.size() != 4) throw UsageError{"set needs a section, a key and a value"};
    // Refused rather than written as a line that would read back as
    // another section, key or value, or with its bad bytes replaced.
    for (size_t i = 1; i < 4; ++i) {
      if (ValidUtf8(args[i]) != args[i]) throw UsageError{"the section, key and value must be UTF-8 text"};
    }
    if (!IniSectionNameFits(args[1])) {
      throw UsageError{"a section name must not be empty, hold ']' or a line break, or begin or end with a blank"};
    }
    if (!IniKeyNameFits(args[2])) {
      throw UsageError{"a key must not be empty, hold '=' or a line break, begin with ';' or '[', or begin or end "
                       "with a blank"};
    }
    if (args[3].find_first_of("\r\n") != std::string::npos) throw UsageError{"a value cannot hold a line break"};
    if (CharCount(args[3]) > kIniValueMaxChars) {
      throw UsageError{"a value cannot be longer than " + std::to_string(kIniValueMaxChars) + " characters"};
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) throw FileError(path, FileAction::Save, FileReason::System, ec.value());
    // Read to keep the rest of the file: what stops that stops the save.
    IniStore ini = ReadingForSave([&] { return IniStore(path); });
    // Saving would write U+FFFD for what could not be read, and nobody is
    // there to ask: the file stays as it is.
    if (const auto& bad = ini.BadBytes()) throw FileError(AsSaveFailure(*bad));
    ini.WriteString(args[1], args[2], args[3]);
    ini.Save();
    return kExitOk;
  }
  throw UsageError{"unknown action: " + args[0]};
}

VARNEL_COMMAND(Command{"settings", "get SECTION KEY | set SECTION KEY VALUE",
                       "read (exit 1 when the key is not set) or write one key of the program's settings "
                       "file",
                       Run});

}  // namespace
}  // namespace varnel::cli
