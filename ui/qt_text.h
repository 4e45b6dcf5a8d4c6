#pragma once
// The core speaks UTF-8 std::string, Qt speaks QString.

#include <QString>
#include <string>

namespace varnel::ui {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline QString Q(const char* s) { return QString::fromUtf8(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

}  // namespace varnel::ui
