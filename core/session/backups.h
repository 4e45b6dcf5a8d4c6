#pragma once
// The backups of the device's programme in the config folder's backups/:
// a data file and a settings file per backup, named after the moment it was
// taken ("2026-12-16_153012.dat" and ".cfg"; "-2", "-3" ... for a second one
// in the same second), the newest kBackupsKept kept. Taking one, listing
// them for a restore, and finding the newest.

#include <string>
#include <vector>

#include "core/common/date_value.h"
#include "core/data/device_data.h"
#include "core/io/file_error.h"

namespace varnel {

inline constexpr int kBackupsKept = 20;

// "2026-12-16_153012": the name of the backup taken at `now`.
std::string BackupStem(DateValue now);

// Saves `held` as STEM.dat and STEM.cfg in `folder` (created when missing),
// then keeps only the newest kBackupsKept by name, and this one whatever its
// name. Returns the data file's path;
// empty with `problem` set when it failed.
std::string WriteBackup(const DeviceData& held, const std::string& folder, DateValue now, FileProblem& problem);

// Removes all but the newest `keep` backups (by name) from `folder`; the
// backup named `spared` (its stem) is never removed and counts as one kept.
void PruneBackups(const std::string& folder, int keep, const std::string& spared = {});

// One backup as the restore lists it.
struct BackupInfo {
  std::string path;      // its data file
  std::string cfg_path;  // its settings file; empty when it has none
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The size of the programme it holds: used schedule entries, steps of all
  // tables, records of all patterns; -1 each when the file does not read.
  int entries = -1, steps = -1, records = -1;
};

// The backups in `folder`, newest first; none when the folder is missing.
std::vector<BackupInfo> ListBackups(const std::string& folder);

// The newest backup's data file; empty when there is none.
std::string NewestBackup(const std::string& folder);

// The settings file that belongs to a backup's data file (the same name
// with ".cfg").
std::string BackupSettingsPath(const std::string& dat);

// Reads a backup into `data` to be sent whole: every table and pattern
// marked, the general settings too when its settings file is there. Throws
// FileError naming the file and the reason.
void ReadBackup(const std::string& dat, DeviceData& data);

}  // namespace varnel
