/*
 * Builds the three ready-made menus of the parameter input assistant once, and turns a chosen item
 * into parameter text. Each caption carries the text it inserts after its first space, so
 * AssistantItemText serves every menu. InsertAssistantItem joins that text to the field with a
 * comma, and AssistantCaption puts the field's byte count in the window title.
 */
#include "core/params/param_assistant.h"

#include <cstdio>

#include "core/params/param_codec.h"
#include "core/text/byte_count.h"

namespace varnel {

namespace {

AssistantMenu ControlCodes() {
  static const char* const kNames[32] = {
      "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",  "VT",  "FF", "CR", "SO", "SI",
      "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS", "GS", "RS", "US",
  };
  AssistantMenu menu{"コントロールコード", {}};
  for (int code = 0; code < 32; ++code) {
    char caption[16];
    // Captions run from "NUL 0x00" to "US 0x1F". The longest is 8 characters, which fits the
    // 16-byte buffer.
    std::snprintf(caption, sizeof caption, "%s 0x%02X", kNames[code], code);
    menu.items.push_back({caption, code == 0x10});
  }
  return menu;
}

AssistantMenu Midi() {
  return {"MIDI",
          {{"ノートオン 0x90"}, {"ノートオフ 0x80"}, {"コントロール・チェンジ 0xB0"}, {"プログラム・チェンジ 0xC0"}}};
}

// The playback recorder's commands: each a quoted command and a CR.
AssistantMenu Player() {
  AssistantMenu menu{"QUENTAR", {}};
  for (int n = 1; n <= 20; ++n) {
    // These are the start items "P1" to "P20"; the column break falls before "P16".
    menu.items.push_back({"スタート \"P" + std::to_string(n) + "\",0x0D", n == 16});
  }
  // An empty caption is a separator. It has no space, so it would insert nothing.
  menu.items.push_back({});
  for (int n = 1; n <= 4; ++n) menu.items.push_back({"スタート \"PS" + std::to_string(n) + "\",0x0D"});
  menu.items.push_back({});
  menu.items.push_back({"ストップ \"S\",0x0D"});
  menu.items.push_back({"暗転 \"B\",0x0D"});
  return menu;
}

}  // namespace

const std::vector<AssistantMenu>& AssistantMenus() {
  static const std::vector<AssistantMenu> menus{ControlCodes(), Midi(), Player()};
  return menus;
}

std::string_view AssistantItemText(std::string_view caption) {
  const size_t space = caption.find(' ');
  // A caption without a space inserts nothing; "CR 0x0D" inserts "0x0D".
  return space == std::string_view::npos ? std::string_view() : caption.substr(space + 1);
}

std::string InsertAssistantItem(const std::string& field, std::string_view caption) {
  const std::string_view text = AssistantItemText(caption);
  if (field.empty()) return std::string(text);
  // For example, the field "\"P1\"" and the item "CR 0x0D" give "\"P1\",0x0D".
  return field + "," + std::string(text);
}

std::string AssistantCaption(std::string_view field, const std::string& previous) {
  const ByteCount count = ByteCountText(field, kParamLimit);
  if (!count.ok) return previous;
  return std::string(kAssistantTitle) + " - [" + count.text + "]";
}

}  // namespace varnel
