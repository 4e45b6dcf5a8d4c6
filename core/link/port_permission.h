#pragma once
// What the operator is told when the system refuses a serial device to the
// user (permission denied): USB serial devices belong to the group dialout,
// which the user must join. The window says it in Japanese, the command line
// in English.

namespace varnel {

inline constexpr const char* kPortPermissionText =
    "シリアルポートを開く権限がありません。\n"
    "dialout グループに参加してから、ログインし直してください:\n"
    "sudo usermod -aG dialout $USER";

inline constexpr const char* kPortPermissionTextEn =
    "permission denied: join the dialout group and log in again (sudo usermod -aG dialout $USER)";

}  // namespace varnel
