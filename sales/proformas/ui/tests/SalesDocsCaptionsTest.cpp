// The captions of the proforma definitions' kinds, as the inventory and
// sales screens show them, and the tariff change rule slots of line fields.
#include "platform/rtl/Literal.h"
#include "sales/proformas/ui/SalesDocsDD_DM.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this overload through QString's own namespace, the global one, so it must stay
// outside the unnamed namespace. Failed comparisons then show the text itself.
void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

TEST(SalesDocsCaptions, EachKindHasItsPickListCaptionAndNoOtherValueHasOne) {
  // The cases take the ends of the lists and the values just outside them: 3 is one past the three
  // document kinds, 11 one past the eleven auxiliary kinds, and -1 lies below the first.
  const struct {
    QString (*caption)(int);
    int value;
    const char* text;
  } cases[] = {
      {&TSalesDocsDD_DM::GetDocKindCaption, 0, "پيشفاکتور"},
      {&TSalesDocsDD_DM::GetDocKindCaption, 1, "قرارداد"},
      {&TSalesDocsDD_DM::GetDocKindCaption, 2, "قرارداد الحاقي"},
      {&TSalesDocsDD_DM::GetDocKindCaption, 3, ""},
      {&TSalesDocsDD_DM::GetDocKindCaption, -1, ""},
      {&TSalesDocsDD_DM::GetTransKindCaption, 0, "اصلي"},
      {&TSalesDocsDD_DM::GetTransKindCaption, 2, "كسر يا اضافه"},
      {&TSalesDocsDD_DM::GetTransKindCaption, 3, "تعديل"},
      {&TSalesDocsDD_DM::GetTransKindCaption, 4, ""},
      {&TSalesDocsDD_DM::GetAuxTransKindCaption, 0, "ملحقات"},
      {&TSalesDocsDD_DM::GetAuxTransKindCaption, 3, "خدمات فروش"},
      {&TSalesDocsDD_DM::GetAuxTransKindCaption, 10, "ساير لوازم مصرفي جنبي"},
      {&TSalesDocsDD_DM::GetAuxTransKindCaption, 11, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.caption(c.value), u8(c.text)) << c.value;
}

// A list that already holds two entries gives the auxiliary kinds the
// values 2 to 12, each caption after the prefix.
TEST(SalesDocsCaptions, AuxiliaryKindsFollowADefinitionsOwnValues) {
  QStringList values{QStringLiteral("0"), QStringLiteral("1")};
  QStringList picks{u8("اصلي"), u8("جنبي")};
  TSalesDocsDD_DM::FillAuxTransKindPickList(values, picks, u8("جنبي - "));
  // These must be fatal checks, since the loop below indexes up to entry 12 in both lists.
  ASSERT_EQ(values.size(), 13);
  ASSERT_EQ(picks.size(), 13);
  // Entry 0 of the auxiliary kinds lands at index 2 with the value "2", entry 10 at index 12 with
  // the value "12".
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(values[i + 2], QString::number(i + 2));
    EXPECT_EQ(picks[i + 2], u8("جنبي - ") + TSalesDocsDD_DM::GetAuxTransKindCaption(i));
  }
}

TEST(SalesDocsCaptions, ARuleFieldsSlotIsItsLastDigit) {
  const struct {
    const char* name;
    // Key10 ends in the digit 0, which stands for slot 10; the empty name checks the guard before
    // the last character is read.
    int slot;
  } cases[] = {{"prtr_TariffChangeRuleKey1", 1},
               {"prtr_TariffChangeRuleKey10", 10},
               {"prtr_TCRResultKind7", 7},
               {"prtr_TariffChangeRuleName", -1},
               {"", -1}};
  for (const auto& c : cases)
    EXPECT_EQ(TSalesDocsDD_DM::TCRSlotOfField(QString::fromLatin1(c.name)), c.slot) << c.name;
}

}  // namespace
