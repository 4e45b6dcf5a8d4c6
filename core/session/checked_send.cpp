#include "core/session/checked_send.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <system_error>
#include <vector>

#include "core/data/programme_pair.h"
#include "core/tools/device_compare.h"

namespace varnel {
namespace fs = std::filesystem;
namespace {

bool IsBackupName(const std::string& name) {
  static const std::regex kName(R"(\d{4}-\d{2}-\d{2}_\d{6}(-\d+)?\.dat)");
  return std::regex_match(name, kName);
}

}  // namespace

std::string BackupStem(DateValue now) {
  const DateParts d = DecodeDate(now);
  const TimeParts t = DecodeTime(now);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d%02d%02d", d.Year, d.Month, d.Day, t.Hour, t.Minute, t.Second);
  return buf;
}

void PruneBackups(const std::string& folder, int keep) {
  std::error_code ec;
  std::vector<std::string> stems;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (IsBackupName(name)) stems.push_back(name.substr(0, name.size() - 4));
  }
  // The stems sort by date and time; "-2" sorts after the plain stem.
  std::sort(stems.begin(), stems.end());
  for (size_t i = 0; i + keep < stems.size(); ++i) {
    fs::remove(fs::path(folder) / (stems[i] + ".dat"), ec);
    fs::remove(fs::path(folder) / (stems[i] + ".cfg"), ec);
  }
}

std::string BackupDevice(Transfers& transfers, const std::string& folder, DateValue now, std::string& error) {
  auto got = std::make_unique<DeviceData>();
  if (!transfers.ReadDevice(*got)) {
    error = kBackupFailedText;
    return {};
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = kNoFolderOpen + folder + kNoFolderClose + ec.message();
    return {};
  }
  const std::string stem = BackupStem(now);
  std::string base = (fs::path(folder) / stem).string();
  for (int n = 2; fs::exists(base + ".dat") || fs::exists(base + ".cfg"); ++n) {
    base = (fs::path(folder) / (stem + "-" + std::to_string(n))).string();
  }
  try {
    WriteProgrammePair(base + ".dat", base + ".cfg", *got);
  } catch (const std::exception& e) {
    error = e.what();
    return {};
  }
  PruneBackups(folder, kBackupsKept);
  return base + ".dat";
}

bool VerifySent(Transfers& transfers, const DeviceData& sent, const ProgrammeParts& parts, Prompter& prompter) {
  auto got = std::make_unique<DeviceData>();
  if (!transfers.ReadDevice(*got)) return false;
  const std::vector<DeviceDifference> diffs = CompareOnDevice(sent, *got, parts);
  if (diffs.empty()) return true;
  std::string text = std::string(kVerifyFailedText) + "\n";
  for (size_t i = 0; i < std::min(diffs.size(), kVerifyItemsShown); ++i) {
    text += DifferenceText(diffs[i], kSentLabel, kReceivedLabel) + "\n";
  }
  text += CompareSummary(diffs.size());
  prompter.ShowError(text, kErrorCaption);
  return false;
}

CheckedSendResult CheckedSendAll(Transfers& transfers, const SendChecks& checks, Prompter& prompter,
                                 const Clock& clock, std::string& error) {
  if (!transfers.CanSendAll()) return CheckedSendResult::SendFailed;
  // What the device cannot hold stops the send before the backup reads it.
  if (!transfers.PrepareSend()) return CheckedSendResult::Refused;
  if (checks.backup && BackupDevice(transfers, checks.backup_folder, clock.Now(), error).empty()) {
    if (!transfers.CanSendAll() || !prompter.AskYesNo(std::string(kBackupGoOnText) + "\n" + error, kConfirmCaption)) {
      return CheckedSendResult::Stopped;
    }
  }
  // The marks that say what is sent are cleared by the send.
  const ProgrammeParts sent = transfers.PartsToSend();
  if (!transfers.SendAll()) return CheckedSendResult::SendFailed;
  if (checks.verify && !VerifySent(transfers, transfers.data(), sent, prompter)) {
    return CheckedSendResult::VerifyFailed;
  }
  return CheckedSendResult::Sent;
}

}  // namespace varnel
