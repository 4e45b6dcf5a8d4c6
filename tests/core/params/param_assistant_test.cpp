/*
 * Checks the parameter input helper: three menus of captioned items, the insertion of an item's
 * bytes into a comma-separated parameter field, and the window caption that counts the field's
 * bytes against a limit of 15. The caption's count is set against what ParamTextToBytes reads from
 * the same text.
 */
#include "core/params/param_assistant.h"

#include <gtest/gtest.h>

#include "core/params/param_codec.h"

namespace varnel {
namespace {

// Returns a pointer into the items of AssistantMenus, or nullptr when no caption matches.
const AssistantItem* Find(const std::string& caption) {
  for (const auto& menu : AssistantMenus()) {
    for (const auto& item : menu.items) {
      if (item.caption == caption) return &item;
    }
  }
  return nullptr;
}

TEST(ParamAssistant, TheMenus) {
  const auto& menus = AssistantMenus();
  ASSERT_EQ(menus.size(), 3u);
  EXPECT_EQ(menus[0].title, "コントロールコード");
  EXPECT_EQ(menus[1].title, "MIDI");
  int items = 0;
  for (const auto& menu : menus) {
    // Items with an empty caption are not counted.
    for (const auto& item : menu.items) items += !item.caption.empty();
  }
  EXPECT_EQ(items, 62);
  struct Case {
    const char* caption;
    bool new_column;
  };
  const Case cases[] = {
      {"NUL 0x00", false},        {"VT 0x0B", false},         {"CR 0x0D", false},
      {"DLE 0x10", true},         {"US 0x1F", false},         {"ノートオン 0x90", false},
      {"プログラム・チェンジ 0xC0", false}, {"スタート \"P1\",0x0D", false}, {"スタート \"P16\",0x0D", true},
      {"スタート \"PS4\",0x0D", false}, {"ストップ \"S\",0x0D", false}, {"暗転 \"B\",0x0D", false},
  };
  for (const Case& c : cases) {
    const AssistantItem* item = Find(c.caption);
    ASSERT_NE(item, nullptr) << c.caption;
    EXPECT_EQ(item->new_column, c.new_column) << c.caption;
  }
  // CR sits at index 13, the same as its code 0x0D.
  EXPECT_EQ(menus[0].items[13].caption, "CR 0x0D");
}

TEST(ParamAssistant, Inserting) {
  // Only the part after the item's name goes in: into an empty field alone, and after a comma
  // otherwise.
  std::string field = InsertAssistantItem("", "CR 0x0D");
  EXPECT_EQ(field, "0x0D");
  field = InsertAssistantItem(field, "LF 0x0A");
  EXPECT_EQ(field, "0x0D,0x0A");
  EXPECT_EQ(AssistantCaption(field, "x"), "パラメータ入力支援 - [2/15 バイト]");

  // The P12 start item adds four bytes.
  ParamBytes bytes{};
  // The three quoted characters of P12 plus 0x0D make 4 bytes.
  EXPECT_EQ(ParamTextToBytes(InsertAssistantItem("", "スタート \"P12\",0x0D"), bytes, 15), 4);
  EXPECT_EQ(InsertAssistantItem("1", "スタート \"P12\",0x0D"), "1,\"P12\",0x0D");
}

TEST(ParamAssistant, Caption) {
  struct Case {
    const char* field;
    const char* caption;
  };
  // Sixteen items pass the limit of 15, and the caption shows the count with an over-limit mark.
  const Case cases[] = {
      {"1,2,3", "パラメータ入力支援 - [3/15 バイト]"},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "パラメータ入力支援 - [16/15 バイト 超過!]"},
      // A quoted A straight before 0x0D cannot be counted: the caption stays.
      {"\"A\"0x0D", "before"},
      {"0xZZ", "before"},
  };
  for (const Case& c : cases) EXPECT_EQ(AssistantCaption(c.field, "before"), c.caption) << c.field;
  // On OK the codec takes the A and drops the 0x0D.
  ParamBytes bytes{};
  // Byte 0 holds the count, so the A lands in bytes[1].
  EXPECT_EQ(ParamTextToBytes("\"A\"0x0D", bytes, 15), 1);
  EXPECT_EQ(bytes[1], 'A');
}

}  // namespace
}  // namespace varnel
