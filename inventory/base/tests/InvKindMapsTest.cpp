// The maps between inventory transaction kinds and the positions of the
// sheet-kind lists and of the counterparty rules' check list.
#include "inventory/base/InvKindMaps.h"

#include <gtest/gtest.h>

namespace {

using namespace InvKindMaps;

// Two tables of argument and expected answer pin both directions of the maps: a position gives a
// kind, a kind gives its position, and -1 answers whatever has no partner. The receipt list joins
// separate runs of kinds, so positions 0, 6 and 12 give 0, 18 and 30. The first test then walks
// the 18 positions of both lists there and back. The second treats the rules' map, where several
// kinds may share one item.
TEST(InvKindMaps, SheetKindListsMapKindsAndPositionsBothWays) {
  const struct {
    int (*fn)(int);
    const char* name;
    int arg, expected;
  } cases[] = {
      {RcvKindByIndex, "RcvKindByIndex", 0, 0},   {RcvKindByIndex, "RcvKindByIndex", 5, 5},
      {RcvKindByIndex, "RcvKindByIndex", 6, 18},  {RcvKindByIndex, "RcvKindByIndex", 11, 23},
      {RcvKindByIndex, "RcvKindByIndex", 12, 30}, {RcvKindByIndex, "RcvKindByIndex", 17, 35},
      {RcvKindByIndex, "RcvKindByIndex", 18, -1}, {RcvKindByIndex, "RcvKindByIndex", -1, -1},
      {RcvKindIndex, "RcvKindIndex", 6, -1},      {RcvKindIndex, "RcvKindIndex", 18, 6},
      {RcvKindIndex, "RcvKindIndex", 35, 17},     {RcvKindIndex, "RcvKindIndex", 51, -1},
      {RcvKindIndex, "RcvKindIndex", 52, -1},     {ExtKindByIndex, "ExtKindByIndex", 0, 6},
      {ExtKindByIndex, "ExtKindByIndex", 6, 12},  {ExtKindByIndex, "ExtKindByIndex", 12, 24},
      {ExtKindByIndex, "ExtKindByIndex", 17, 29}, {ExtKindByIndex, "ExtKindByIndex", 23, -1},
      {ExtKindIndex, "ExtKindIndex", 24, 12},     {ExtKindIndex, "ExtKindIndex", 6, 0},
      {ExtKindIndex, "ExtKindIndex", 0, -1},      {ExtKindIndex, "ExtKindIndex", 18, -1},
      {PreKindByIndex, "PreKindByIndex", 23, 23}, {PreKindByIndex, "PreKindByIndex", 24, -1},
      {PreKindByIndex, "PreKindByIndex", 30, -1}, {PreKindIndex, "PreKindIndex", 0, 0},
      {PreKindIndex, "PreKindIndex", 40, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.fn(c.arg), c.expected) << c.name << "(" << c.arg << ")";
  // Each list is a bijection between its positions and its kinds.
  for (int p = 0; p < 18; ++p) {
    EXPECT_EQ(RcvKindIndex(RcvKindByIndex(p)), p);
    EXPECT_EQ(ExtKindIndex(ExtKindByIndex(p)), p);
  }
}

// Kinds 6, 18 and 30 all give item 6, so a kind can't be recovered from its item; 23 and 35
// likewise share item 11.
TEST(InvKindMaps, CounterpartyRulesCountReturnsOfIssuesAsTheirIssues) {
  const struct {
    int kind, item;
  } cases[] = {
      {0, 0},   {6, 6},   {17, 17}, {18, 6},  {23, 11}, {24, 18}, {29, 23}, {30, 6},  {35, 11},
      {40, 24}, {42, 26}, {45, 27}, {49, 28}, {38, 29}, {39, 30}, {36, -1}, {37, -1}, {43, -1},
      {44, -1}, {46, -1}, {47, -1}, {48, -1}, {50, -1}, {51, -1}, {-1, -1}, {52, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TransKindRuleBit(c.kind), c.item) << "kind " << c.kind;
  // The check list's items in order, and each item's kind maps back.
  EXPECT_EQ(RuleItemKind(24), 40);
  EXPECT_EQ(RuleItemKind(30), 39);
  EXPECT_EQ(RuleItemKind(31), -1);
  // Only the way from item to kind and back is checked. For item 6 the loop would accept kind 6,
  // 18 or 30, as each leads back to 6.
  for (int i = 0; i < RuleItemCount; ++i)
    EXPECT_EQ(TransKindRuleBit(RuleItemKind(i)), i) << i;
}

}  // namespace
