#pragma once
// The ready-made items of the parameter input assistant "パラメータ入力支援"
// and what choosing one does to its text. An item's caption is a label, one
// space and the text it inserts; the window builds its menu from these lists.

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

struct AssistantItem {
  std::string caption;     // label, a space, the inserted text; empty: a separator
  bool new_column = false;  // the menu starts a new column at this item
};

struct AssistantMenu {
  std::string title;
  std::vector<AssistantItem> items;
};

// "コントロールコード" (NUL 0x00 .. US 0x1F, a new column at DLE), "MIDI" (the
// four status bytes) and the player's commands (20 + 4 start items, stop and
// blackout, each ending in ",0x0D").
const std::vector<AssistantMenu>& AssistantMenus();

// The text an item inserts: its caption after the first space.
std::string_view AssistantItemText(std::string_view caption);
// The field's text after choosing an item: the item's text alone in an empty
// field, else appended after a comma.
std::string InsertAssistantItem(const std::string& field, std::string_view caption);
// The window caption for the field's text: "パラメータ入力支援 - [3/15 バイト]";
// `previous` when the text cannot be counted (the caption is then left alone).
std::string AssistantCaption(std::string_view field, const std::string& previous);
inline constexpr const char* kAssistantTitle = "パラメータ入力支援";

}  // namespace varnel
