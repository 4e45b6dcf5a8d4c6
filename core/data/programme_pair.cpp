#include "core/data/programme_pair.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/data/data_file.h"
#include "core/data/programme_files.h"
#include "core/io/atomic_file.h"
#include "core/io/file_error.h"
#include "core/io/text_codec.h"
#include "core/io/text_file.h"

namespace varnel {
namespace fs = std::filesystem;
namespace {

// The file a path ends at, as one name for comparing: a link is followed as
// a save follows it, and so is "..".
fs::path Canonical(const std::string& path) {
  std::string target = path;
  try {
    target = SaveTarget(path);
  } catch (const FileError&) {
    // a loop of links: the saves refuse it with its name
  }
  std::error_code ec;
  const fs::path t = fs::weakly_canonical(target, ec);
  return ec ? fs::path(target) : t;
}

// Beside the target, as short as an atomic save's temporary name whatever
// the target's name, and found by the next save of the target if a killed
// run leaves it.
fs::path Temporary(const fs::path& target) {
  char pid[16];
  std::snprintf(pid, sizeof(pid), "%08x", static_cast<unsigned>(::getpid()));
  return target.parent_path() / (TemporaryPrefix(target.filename().string()) + pid);
}

// Writes one file of the pair to its temporary name; a failure names the
// file the operator asked for, not the temporary one.
template <typename Write>
void WriteBeside(const std::string& path, const fs::path& temp, Write write) {
  try {
    write(temp.string());
  } catch (const FileError& e) {
    throw FileError(ForPath(e.Problem(), path));
  }
}

}  // namespace

void CheckNoBadBytes(const std::string& dat) {
  const auto existing = ReadFileToSaveOver(dat);
  if (!existing) return;
  if (auto bad = BadBytes(dat, DecodeFileBytes(*existing))) throw FileError(AsSaveFailure(*bad));
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return Canonical(a) == Canonical(b);
}

void WriteProgrammePair(const std::string& dat, const std::string& cfg, DeviceData& data) {
  // What stands at either target is looked at before anything is written:
  // a folder, a pipe or a write-protected file would otherwise refuse its
  // rename only after the other file had taken its place.
  CheckSaveTarget(dat);
  if (!cfg.empty()) CheckSaveTarget(cfg);
  // Links stay links: each file takes the place its link points to.
  const fs::path dat_target = SaveTarget(dat);
  const fs::path dat_temp = Temporary(dat_target);
  const fs::path cfg_target = cfg.empty() ? fs::path() : fs::path(SaveTarget(cfg));
  const fs::path cfg_temp = cfg.empty() ? fs::path() : Temporary(cfg_target);
  auto discard = [&] {
    std::error_code ignored;
    fs::remove(dat_temp, ignored);
    if (!cfg.empty()) fs::remove(cfg_temp, ignored);
  };
  try {
    // Written over what the target holds now, as every save of a data file
    // is: the sections and "General" keys the program does not know stay.
    // Bytes that are no text there would be kept as U+FFFD: the file is
    // left as it was instead.
    CheckNoBadBytes(dat);
    WriteBeside(dat, dat_temp, [&](const std::string& p) {
      const auto existing = ReadFileToSaveOver(dat_target.string());
      WriteFileAtomic(p, WriteDataBytes(existing.value_or(std::string()), dat, data));
    });
    if (!cfg.empty()) WriteBeside(cfg, cfg_temp, [&](const std::string& p) { WriteSettings(p, data); });
  } catch (...) {
    discard();
    throw;
  }
  std::error_code ec;
  // A temporary file takes the target's permission bits.
  auto keep_mode = [&](const fs::path& target, const fs::path& temp) {
    if (const auto st = fs::status(target, ec); !ec && fs::exists(st)) fs::permissions(temp, st.permissions(), ec);
  };
  auto rename = [&](const fs::path& temp, const fs::path& target, const std::string& path) {
    fs::rename(temp, target, ec);
    if (!ec) return;
    const int error = ec.value();
    discard();
    throw FileError(path, FileAction::Save, FileReason::System, error);
  };
  keep_mode(dat_target, dat_temp);
  if (!cfg.empty()) {
    keep_mode(cfg_target, cfg_temp);
    rename(cfg_temp, cfg_target, cfg);
  }
  rename(dat_temp, dat_target, dat);
}

}  // namespace varnel
