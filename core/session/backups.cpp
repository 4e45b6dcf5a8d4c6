/*
 * Keeps the timestamped backups of the device's programme in one folder. Stems lists the .dat
 * files whose names match the backup pattern and sorts them oldest first. WriteBackup writes a new
 * pair under a free name, then prunes with PruneBackups, sparing the new one. ListBackups,
 * NewestBackup and ReadBackup read that sorted list back. A .cfg file without a matching .dat is
 * never listed or pruned.
 */
#include "core/session/backups.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <system_error>

#include "core/data/programme_files.h"
#include "core/data/programme_pair.h"
#include "core/data/slot_list.h"

namespace varnel {
namespace fs = std::filesystem;
namespace {

const std::regex& BackupName() {
  // Matches the stem "YYYY-MM-DD_HHMMSS", an optional "-N" count and the .dat extension only.
  static const std::regex name(R"((\d{4})-(\d{2})-(\d{2})_(\d{2})(\d{2})(\d{2})(-\d+)?\.dat)");
  return name;
}

// The stems of the backups in `folder`, oldest first: the stems sort by
// date and time, and "-2" sorts after the plain stem.
std::vector<std::string> Stems(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> stems;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing.
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (std::regex_match(name, BackupName())) stems.push_back(name.substr(0, name.size() - 4));
  }
  std::sort(stems.begin(), stems.end(), [](const std::string& a, const std::string& b) {
    // "…_120000-10" after "…_120000-9": the same second compares by count.
    const std::string a_base = a.substr(0, 17), b_base = b.substr(0, 17);
    if (a_base != b_base) return a_base < b_base;
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
  });
  return stems;
}

}  // namespace

std::string BackupStem(DateValue now) {
  const DateParts d = DecodeDate(now);
  const TimeParts t = DecodeTime(now);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d%02d%02d", d.Year, d.Month, d.Day, t.Hour, t.Minute, t.Second);
  return buf;
}

void PruneBackups(const std::string& folder, int keep, const std::string& spared) {
  std::vector<std::string> stems = Stems(folder);
  const auto own = std::find(stems.begin(), stems.end(), spared);
  if (own != stems.end()) {
    stems.erase(own);
    // The spared backup takes one of the kept places. With 22 backups and keep 20, 21 stay in the
    // list, keep becomes 19, and the two oldest are removed.
    --keep;
  }
  std::error_code ec;
  // Removal errors are ignored; a backup whose .dat remains is listed again and retried at the
  // next prune.
  for (size_t i = 0; i + std::max(keep, 0) < stems.size(); ++i) {
    fs::remove(fs::path(folder) / (stems[i] + ".dat"), ec);
    fs::remove(fs::path(folder) / (stems[i] + ".cfg"), ec);
  }
}

std::string WriteBackup(const DeviceData& held, const std::string& folder, DateValue now, FileProblem& problem) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    problem = FileProblem{folder, FileAction::MakeFolder, FileReason::System, ec.value()};
    return {};
  }
  const std::string stem = BackupStem(now);
  std::string name = stem;
  // A name counts as taken when either of its files exists, so a second backup in the same second
  // becomes STEM-2, then STEM-3.
  for (int n = 2; fs::exists(fs::path(folder) / (name + ".dat")) || fs::exists(fs::path(folder) / (name + ".cfg")); ++n) {
    name = stem + "-" + std::to_string(n);
  }
  const std::string base = (fs::path(folder) / name).string();
  auto copy = std::make_unique<DeviceData>(held);  // writing puts the slots in order
  try {
    WriteProgrammePair(base + ".dat", base + ".cfg", *copy);
  } catch (const FileError& e) {
    problem = e.Problem();
    return {};
  }
  // The backup just taken stays even when the clock puts it among the
  // oldest (a PC clock set back, backups of a clock that ran ahead).
  PruneBackups(folder, kBackupsKept, name);
  return base + ".dat";
}

std::vector<BackupInfo> ListBackups(const std::string& folder) {
  std::vector<std::string> stems = Stems(folder);
  // Stems come oldest first; reversing them puts the newest first.
  std::reverse(stems.begin(), stems.end());
  std::vector<BackupInfo> list;
  for (const std::string& stem : stems) {
    BackupInfo b;
    b.path = (fs::path(folder) / (stem + ".dat")).string();
    const std::string cfg = BackupSettingsPath(b.path);
    if (fs::exists(cfg)) b.cfg_path = cfg;
    std::smatch m;
    const std::string name = stem + ".dat";
    // This always matches, since every stem came from a name that matched in Stems.
    std::regex_match(name, m, BackupName());
    b.year = std::stoi(m.str(1));
    b.month = std::stoi(m.str(2));
    b.day = std::stoi(m.str(3));
    b.hour = std::stoi(m.str(4));
    b.minute = std::stoi(m.str(5));
    b.second = std::stoi(m.str(6));
    // When the file cannot be read, entries, steps and records keep their -1.
    try {
      auto data = std::make_unique<DeviceData>();
      ReadProgramme(b.path, *data);
      b.entries = UsedLength(data->Schedule);
      b.steps = 0;
      for (const auto& t : data->Tables) b.steps += UsedLength(t.Steps);
      b.records = 0;
      for (const auto& p : data->Patterns) b.records += UsedLength(p.Records);
    } catch (const std::exception&) {
      // Listed all the same: the restore tells why it cannot be read.
    }
    list.push_back(std::move(b));
  }
  return list;
}

std::string NewestBackup(const std::string& folder) {
  const std::vector<std::string> stems = Stems(folder);
  return stems.empty() ? std::string() : (fs::path(folder) / (stems.back() + ".dat")).string();
}

std::string BackupSettingsPath(const std::string& dat) {
  return fs::path(dat).replace_extension(".cfg").string();
}

void ReadBackup(const std::string& dat, DeviceData& data) {
  ReadProgramme(dat, data);
  const std::string cfg = BackupSettingsPath(dat);
  const bool has_cfg = fs::exists(cfg);
  if (has_cfg) ReadSettings(cfg, data);
  // Every table and pattern is marked, so a send all writes them all. The general settings count
  // as changed only when a settings file was read; without one, they are not sent.
  for (auto& t : data.Tables) t.SendPending = true;
  for (auto& p : data.Patterns) p.SendPending = true;
  data.Hdr.HdrInfoChanged = has_cfg;
}

}  // namespace varnel
