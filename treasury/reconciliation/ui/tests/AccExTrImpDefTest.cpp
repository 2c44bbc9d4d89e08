// The statement import definition: its columns kept in the shape of the
// amount kind, its text (the target names and types follow the field
// numbers and are not written) read back and copied equal.
#include "client/ui/OrvaInstance.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmStream.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"

#include <gtest/gtest.h>

namespace {

// Deleter that lets a unique_ptr own a component and release it through Free(), so a failed
// assertion that leaves a test early still frees it.
struct FreeImpDef {
  void operator()(TComponent* c) const { c->Free(); }
};
using TImpDefPtr = std::unique_ptr<TAccExTrImpDef, FreeImpDef>;
TImpDefPtr newImpDef() { return TImpDefPtr(Create<TAccExTrImpDef>(nullptr)); }

// Numbers are listed by column position, so a comparison checks order as well as content. Position
// and number can differ: with akAmountAndKind, position 6 holds number 8.
std::vector<int> fieldNums(const TAccExTrImpDef& d) {
  std::vector<int> out;
  for (int i = 0; i < d.Fields()->Count(); ++i)
    out.push_back(d.Field(i)->AccFieldNum());
  return out;
}

// The written text serves as the measure of equality below; values that are not written, such as
// target names and types, need checks of their own.
QString impDefText(TComponent* c) { return TDfmWriter().WriteRoot(c, nullptr); }

TEST(AccExTrImpDef, ANewDefinitionHasTheCommonColumnsAndDebitAndCredit) {
  auto d = newImpDef();
  EXPECT_EQ(d->GetInstanceTypeName(), QString::fromUtf8("شيوه فراخواني صورتحساب"));
  d->KeepFieldsInShape();
  EXPECT_EQ(fieldNums(*d), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  // In the starting amount kind each column's number equals its position, so num also serves as
  // the index passed to Field().
  const struct {
    int num;
    const char* name;
    TFieldType type;
    const char* caption;
  } columns[] = {
      {0, "etr_Num", TFieldType::ftInteger, "شماره"},     {2, "etr_Date", TFieldType::ftDateTime, "تاريخ"},
      {4, "etr_Desc", TFieldType::ftString, "شرح"},       {6, "etr_Deb", TFieldType::ftBCD, "مبلغ بدهکار"},
      {7, "etr_Cre", TFieldType::ftBCD, "مبلغ بستانکار"},
  };
  for (const auto& c : columns) {
    EXPECT_EQ(d->Field(c.num)->DstFieldName, QString::fromLatin1(c.name)) << c.num;
    EXPECT_EQ(d->Field(c.num)->DataType, c.type) << c.num;
    EXPECT_EQ(d->Field(c.num)->Caption(), QString::fromUtf8(c.caption)) << c.num;
  }
  // FieldByNum searches by field number and returns null for a number the current kind lacks, here
  // that of the amount column.
  EXPECT_EQ(d->FieldByNum(afnCre), d->Field(7));
  EXPECT_EQ(d->FieldByNum(afnAmount), nullptr);
  // Both values lie outside the numbers used here, 0 to 11; a refused number must leave the old
  // one in place.
  EXPECT_THROW(d->Field(0)->SetAccFieldNum(12), Exception);
  EXPECT_THROW(d->Field(0)->SetAccFieldNum(-1), Exception);
  EXPECT_EQ(d->Field(0)->AccFieldNum(), 0);
}

// Switching the amount kind keeps the common columns' mappings; the amount
// columns of the new kind start unmapped; the same kind again changes
// nothing.
TEST(AccExTrImpDef, SwitchingTheAmountKindKeepsTheCommonMappings) {
  auto d = newImpDef();
  d->KeepFieldsInShape();
  // Each column gets a distinct nonzero source index, so a lost or swapped mapping shows up and 0
  // can stand for unmapped.
  for (int i = 0; i < d->Fields()->Count(); ++i)
    d->Field(i)->SrcIndex = i + 1;
  // The steps share one definition and depend on their order. The first keeps the starting kind,
  // so its amounts stay mapped; the last returns to that kind but expects unmapped amounts.
  const struct {
    int kind;
    std::vector<int> nums;
    bool amountsMapped;
  } steps[] = {
      {akDebCre, {0, 1, 2, 3, 4, 5, 6, 7}, true},     {akAmountAndKind, {0, 1, 2, 3, 4, 5, 8, 9}, false},
      {akDebPositive, {0, 1, 2, 3, 4, 5, 10}, false}, {akCrePositive, {0, 1, 2, 3, 4, 5, 11}, false},
      {akDebCre, {0, 1, 2, 3, 4, 5, 6, 7}, false},
  };
  for (const auto& s : steps) {
    d->AmountKind = s.kind;
    d->KeepFieldsInShape();
    EXPECT_EQ(fieldNums(*d), s.nums) << s.kind;
    for (int i = 0; i < AccExTrCommonFieldCount; ++i)
      EXPECT_EQ(d->Field(i)->SrcIndex, i + 1) << s.kind << " column " << i;
    EXPECT_EQ(d->Field(AccExTrCommonFieldCount)->SrcIndex != 0, s.amountsMapped) << s.kind;
    // 40 differs from the 7 set at the start and from 0, so a second call that rebuilt the columns
    // would be noticed.
    d->Field(AccExTrCommonFieldCount)->SrcIndex = 40;
    d->KeepFieldsInShape();
    EXPECT_EQ(d->Field(AccExTrCommonFieldCount)->SrcIndex, 40) << s.kind << ": the same kind again";
    d->Field(AccExTrCommonFieldCount)->SrcIndex = 0;
  }
  EXPECT_EQ(d->Field(8 - 2)->Caption(), QString::fromUtf8("مبلغ بدهکار"));
  d->AmountKind = akAmountAndKind;
  d->KeepFieldsInShape();
  EXPECT_EQ(d->Field(6)->Caption(), QString::fromUtf8("مبلغ مطلق"));
  EXPECT_EQ(d->Field(7)->Caption(), QString::fromUtf8("نوع مبلغ"));
}

TEST(AccExTrImpDef, TextReadBackAndCopyAreEqual) {
  auto d = newImpDef();
  d->SourceKind = iskFixedText;
  d->CharCode = 1;
  d->TopSkip = 2;
  d->AmountKind = akAmountAndKind;
  d->KeepFieldsInShape();
  d->Field(2)->SrcStart = 5;
  d->Field(2)->SrcLen = 10;
  d->Field(2)->FourDigitYear = d->Field(2)->DateHasSep = true;
  // Position 7 holds number 9 in this kind, the boolean column.
  d->Field(7)->TrueValue = QStringLiteral("C");
  const QString dfm = impDefText(d.get());
  // The amount kind follows the columns; a column keeps its field number,
  // never the name and type that follow from it.
  EXPECT_GT(dfm.indexOf(QStringLiteral("AmountKind = 1")), dfm.indexOf(QStringLiteral("Fields = <")))
      << dfm.toStdString();
  EXPECT_FALSE(dfm.contains(QStringLiteral("DstFieldName"))) << dfm.toStdString();
  EXPECT_FALSE(dfm.contains(QStringLiteral("DataType"))) << dfm.toStdString();
  EXPECT_TRUE(dfm.contains(QStringLiteral("AccFieldNum = 9"))) << dfm.toStdString();

  auto read = newImpDef();
  // The columns are not shaped beforehand, so 8 and 9 must result from reading the text.
  ReadInstanceText(dfm, read.get(), QStringLiteral("refused"));
  EXPECT_EQ(impDefText(read.get()), dfm);
  EXPECT_EQ(fieldNums(*read), (std::vector<int>{0, 1, 2, 3, 4, 5, 8, 9}));
  // Neither name nor type was in the text; both are derived again from number 9.
  EXPECT_EQ(read->Field(7)->DstFieldName, QStringLiteral("etr_IsCre"));
  EXPECT_EQ(read->Field(7)->DataType, TFieldType::ftBoolean);

  auto copy = newImpDef();
  // Shaping first gives the copy columns 6 and 7, so Assign has to replace existing amount columns
  // with 8 and 9.
  copy->KeepFieldsInShape();
  copy->Assign(d.get());
  EXPECT_EQ(impDefText(copy.get()), dfm);
  EXPECT_EQ(copy->AmountKind, akAmountAndKind);
  EXPECT_EQ(copy->Field(6)->DstFieldName, QStringLiteral("etr_Amount"));
}

}  // namespace
