#pragma once
// The steps a transfer shows progress for, as values: the window words them
// in Japanese (ui/messages), the command line in English (cli/english).

namespace varnel {

enum class TransferStep {
  GetSettings,  // receiving the general settings
  GetSchedule,
  GetTables,
  GetPatterns,
  PutSettings,  // sending the general settings
  PutSchedule,
  PutTables,
  PutPatterns,
};

}  // namespace varnel
