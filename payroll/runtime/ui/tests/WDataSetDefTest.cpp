// The columns a payroll dataset definition builds from field definitions:
// names, captions, joins and lookups per data type and group, pick lists,
// ranges, the back-pay sub-query, run-time binding, program variables and
// copies. The field managers are filled in memory; the reads against a
// database are in WDataSetDefDbTest.cpp.
#include "client/AccHU.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

const QString wddRlm = QString(QChar(0x200F));

template <class Def>
Def* wddAdd(TWFieldMngr& m, int key, int num, const char* name, int type) {
  auto d = std::make_unique<Def>(&m);
  d->Key = key;
  d->Num = num;
  d->Name = QString::fromLatin1(name);
  d->DataType = type;
  return static_cast<Def*>(m.Add(std::move(d)));
}

struct TWDDOwned {
  TWDataSetDef* def;
  explicit TWDDOwned(const char* table) : def(Create<TWDataSetDef>(nullptr, nullptr)) {
    def->TableName = QString::fromLatin1(table);
  }
  ~TWDDOwned() { def->Free(); }
  TWDataSetDef* operator->() const { return def; }
};

QStringList wddNames(const TDataSetDef* def) {
  QStringList out;
  for (int i = 0; i < def->Fields()->Count(); ++i)
    out << def->Fields()->GetItem(i)->FieldName;
  return out;
}

class WDataSetDefColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterWDataSetDefClasses();
    WCltFieldMngrs().Clear();
  }
  void TearDown() override {
    SetWEnumMemberList({});
    WCltFieldMngrs().Clear();
  }
  TWCltFieldMngrs& m = WCltFieldMngrs();
};

}  // namespace

TEST_F(WDataSetDefColumnsTest, AnEnumerationFieldGivesItsTenLookupColumnsAndThreeJoins) {
  auto* grade = wddAdd<TWFixFieldDef>(m.Fix, 1, 12, "grade", wdtEnum);
  grade->EnumGroupKey = 5;
  for (bool memberList : {false, true}) {
    TClientDataSet members;
    SetWEnumMemberList([&](int group) { return memberList && group == 5 ? &members : nullptr; });
    TWDDOwned def("_WFixInf");
    def->AddFixFields(true, true, false);
    QStringList expected{"fi_FI12",        "fi_FI12Code",    "fi_FI12Name_",   "fi_FI12CodeName",
                         "fi_FI12OName_",  "fi_FI12AccCode", "fi_FI12AccName", "fi_FI12AccOName",
                         "fi_FI12DetCode", "fi_FI12DetName", "fi_FI12DetOName"};
    if (memberList)
      expected.insert(3, QStringLiteral("fi_FI12NameLU"));
    EXPECT_EQ(wddNames(def.def), expected);
    ASSERT_EQ(def->JoinTables()->Count(), 3);
    const TDSDJoinTable* en = def->JoinTables()->GetItem(0);
    EXPECT_EQ(en->TableName, QStringLiteral("_WEnums ENFI12"));
    EXPECT_EQ(en->JoinExp, QStringLiteral("ENFI12.en_Key = fi_FI12"));
    EXPECT_EQ(en->JoinKind, jkLeftOuter);
    EXPECT_EQ(def->JoinTables()->GetItem(1)->TableName, QStringLiteral("_Accs ENACCFI12"));
    EXPECT_EQ(def->JoinTables()->GetItem(1)->JoinExp, QStringLiteral("ENFI12.en_AccKey = ENACCFI12.acc_Key"));
    EXPECT_EQ(def->JoinTables()->GetItem(1)->NestedJTName, QStringLiteral("_WEnums ENFI12"));
    EXPECT_EQ(def->JoinTables()->GetItem(2)->TableName, QStringLiteral("_Dets ENDETFI12"));

    auto* value = static_cast<TWDDField*>(def->FindField(QStringLiteral("fi_FI12")));
    EXPECT_EQ(value->DataType(), dftInteger);
    EXPECT_EQ(value->UsageCtrl, ducNone);
    EXPECT_TRUE(value->OnValidate);
    EXPECT_EQ(value->LookupTable, QStringLiteral("_WEnums ENFI12"));
    auto* code = static_cast<TWDDField*>(def->FindField(QStringLiteral("fi_FI12Code")));
    EXPECT_EQ(value->LookupFields[0], code);
    EXPECT_EQ(code->SQLExpr, QStringLiteral("ENFI12.en_Code"));
    EXPECT_EQ(code->JoinTableName(), QStringLiteral("_WEnums ENFI12"));
    EXPECT_EQ(code->Desc, QStringLiteral("پپ: کد grade - ") + wddRlm + QStringLiteral("FI12"));
    EXPECT_EQ(code->EllipsisHint, QStringLiteral("انتخاب grade"));
    EXPECT_EQ(code->GetEditStyle(), desEllipsis);
    EXPECT_TRUE(code->OnSetText);
    EXPECT_TRUE(code->OnEditBtnClick);
    EXPECT_FALSE(code->ReadOnly);
    EXPECT_EQ(code->ProviderFlags, TProviderFlags());
    const TDDField* accCode = def->FindField(QStringLiteral("fi_FI12AccCode"));
    EXPECT_EQ(accCode->SQLExpr, QStringLiteral("ENACCFI12.acc_Code"));
    EXPECT_EQ(accCode->JoinTableName(), QStringLiteral("_Accs ENACCFI12"));
    EXPECT_EQ(accCode->DataType(), dftCode);
    EXPECT_TRUE(accCode->ReadOnly);
    EXPECT_EQ(def->FindField(QStringLiteral("fi_FI12CodeName"))->SQLExpr,
              QStringLiteral("(N'(' + cast(ENFI12.en_Code as nvarchar(12)) + N')  ' + ENFI12.en_Name)"));
    if (memberList) {
      const TDDField* lu = def->FindField(QStringLiteral("fi_FI12NameLU"));
      EXPECT_EQ(lu->Kind(), dfkLookUp);
      EXPECT_EQ(lu->KeyFields, QStringLiteral("fi_FI12"));
      EXPECT_EQ(lu->LookupDataSet, &members);
      EXPECT_EQ(lu->UsageCtrl, ducScrOnly);
    }
  }
}

TEST_F(WDataSetDefColumnsTest, EachGroupAndTypeGetsItsColumnKind) {
  wddAdd<TWMainFieldDef>(m.Main, 1, 3, "grade", wdtEnum)->EnumGroupKey = 5;
  wddAdd<TWMainFieldDef>(m.Main, 2, 4, "start", wdtDate);
  wddAdd<TWMainFieldDef>(m.Main, 3, 5, "pay", wdtAmount);
  wddAdd<TWMainFieldDef>(m.Main, 4, 6, "hours", wdtDuration);
  wddAdd<TWMainFieldDef>(m.Main, 5, 7, "rate", wdtFloat);
  wddAdd<TWMainFieldDef>(m.Main, 6, 8, "cur", wdtCurrUnit);
  struct Case {
    int group;
    int num;
    const char* column;
    TDDFieldDataType type;
    const char* joinTable;
  };
  const Case cases[] = {
      {wrkMain, 4, "mi_MA4", dftDate, "_WMainInf"},     {wrkMainDiff, 4, "mi_DM4", dftFloat, "_BPSQ"},
      {wrkBPInf, 4, "bpi_MA4", dftFloat, ""},           {wrkMain, 5, "mi_MA5", dftCurrency, "_WMainInf"},
      {wrkMain, 6, "mi_MA6", dftDuration, "_WMainInf"}, {wrkMain, 7, "mi_MA7", dftFloat, "_WMainInf"},
      {wrkMainDiff, 3, "mi_DM3", dftInteger, "_BPSQ"},  {wrkBPInf, 3, "bpi_MA3", dftInteger, ""},
      {wrkMainDiff, 8, "mi_DM8", dftInteger, "_BPSQ"},  {wrkMainOther, 5, "mi_OM5", dftCurrency, "_BPSQ"},
  };
  TWDDOwned def("_WBPInf");
  def->AddMainFields(false, false, false);
  def->AddDiffMainFields(false, false);
  def->AddOldMainFields(false, false);
  def->AddBPFields(true, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    const TDDField* f = def->FindField(QString::fromLatin1(c.column));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DataType(), c.type);
    EXPECT_EQ(f->JoinTableName(), QString::fromLatin1(c.joinTable));
    EXPECT_TRUE(f->ReadOnly);
  }
  // Differences and back-pay records show an enumeration's or a unit's key
  // only; new and old values their lookups.
  for (const char* none : {"mi_DM3Code", "bpi_MA3Code", "mi_DM8Code", "bpi_MA8Name_"})
    EXPECT_EQ(def->FindField(QString::fromLatin1(none)), nullptr) << none;
  for (const char* some : {"mi_MA3Code", "mi_OM3DetOName", "mi_MA8Abbrev", "mi_MA8NameLU"})
    EXPECT_NE(def->FindField(QString::fromLatin1(some)), nullptr) << some;
  EXPECT_EQ(def->FindField(QStringLiteral("mi_MA8Code"))->SQLExpr, QStringLiteral("CUMA8.cu_Code"));
  EXPECT_EQ(def->FindField(QStringLiteral("mi_OM5"))->SQLExpr,
            QStringLiteral("(IsNull(mi_MA5, 0) - IsNull(mi_DM5, 0))"));
  EXPECT_EQ(def->FindField(QStringLiteral("mi_OM4"))->SQLExpr,
            QStringLiteral("(case when mi_DM4 is null then mi_MA4 when mi_MA4 is null then -mi_DM4 - 2 else "
                           "NullIf(mi_MA4 - mi_DM4, -2) end)"));
  EXPECT_EQ(def->FindField(QStringLiteral("mi_DM5"))->Desc, QStringLiteral("حت: pay - ") + wddRlm + "DM5");
  EXPECT_EQ(def->FindField(QStringLiteral("bpi_MA5"))->Desc, QStringLiteral("سم: pay"));
}

TEST_F(WDataSetDefColumnsTest, IntegerPickListsTakeTheNumbersInBraces) {
  struct Case {
    const char* text;
    QStringList captions, values;
  };
  const Case cases[] = {
      {"{10} first\nsecond\n{20} third", {"first", "second", "third"}, {"10", "11", "20"}},
      {"{5} a\nb", {"a", "b"}, {"5", "6"}},
      {"a\nb\n{x} c", {"a", "b", "c"}, {"1", "2", "3"}},
  };
  int key = 0;
  for (const Case& c : cases) {
    m.Fix.Clear();
    auto* f = wddAdd<TWFixFieldDef>(m.Fix, ++key, 2, "kind", wdtInteger);
    f->IsPickList = true;
    f->PickList = QString::fromLatin1(c.text);
    TWDDOwned def("_WFixInf");
    def->AddFixFields(true, true, false);
    const TDDField* col = def->FindField(QStringLiteral("fi_FI2"));
    EXPECT_EQ(col->GetEditStyle(), desPickListOnly);
    EXPECT_TRUE(col->CanGroup);
    QStringList captions, values;
    for (int i = 0; i < col->PickList()->Count(); ++i)
      captions << col->PickList()->Strings(i);
    for (int i = 0; i < col->ValueList()->Count(); ++i)
      values << col->ValueList()->Strings(i);
    EXPECT_EQ(captions, c.captions) << c.text;
    EXPECT_EQ(values, c.values) << c.text;
  }
}

TEST_F(WDataSetDefColumnsTest, AmountBoundsMeanWhatTheUserDefinedAndAMissingUnitLeavesNoRelation) {
  wddAdd<TWFixFieldDef>(m.Fix, 1, 7, "currency", wdtCurrUnit);
  wddAdd<TWFixFieldDef>(m.Fix, 2, 8, "unit", wdtAmntUnit);
  struct Case {
    int num, type, unitKey;
    TUnitRelation relation;
    const char* unitColumn;
  };
  const Case cases[] = {
      {20, wdtAmount, 0, urMainCurrBased, ""},     {21, wdtCurrAmount, 1, urOtherCurrBased, "fi_FI7"},
      {22, wdtQuantity, 2, urUnitBased, "fi_FI8"}, {23, wdtFreeAmount, 0, urNone, ""},
      {24, wdtCurrAmount, 99, urNone, ""},         {25, wdtQuantity, 99, urNone, ""},
  };
  int key = 10;
  for (const Case& c : cases) {
    auto* f = wddAdd<TWFixFieldDef>(m.Fix, ++key, c.num, "amount", c.type);
    f->CurrUnitFieldKey = c.type == wdtCurrAmount ? c.unitKey : 0;
    f->AmntUnitFieldKey = c.type == wdtQuantity ? c.unitKey : 0;
    f->RangeCtrl = 3;
    f->MinCurr = Currency::fromString(QStringLiteral("1000"));
    f->MaxCurr = Currency::fromString(QStringLiteral("5000.5"));
  }
  // The references resolve as a load does; keys 99 name no field.
  for (int i = 0; i < m.Fix.Count(); ++i) {
    TWFieldDef* d = m.Fix.Items(i);
    for (int j = 0; j < m.Fix.Count(); ++j) {
      if (m.Fix.Items(j)->Key == d->CurrUnitFieldKey)
        d->CurrUnitField = m.Fix.Items(j);
      if (m.Fix.Items(j)->Key == d->AmntUnitFieldKey)
        d->AmntUnitField = m.Fix.Items(j);
    }
  }
  TWDDOwned def("_WFixInf");
  def->AddFixFields(true, true, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    const TDDField* f = def->FindField(WFieldColName(wrkFix, c.num, 0));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->DataType(), dftCurrency);
    EXPECT_EQ(f->UnitRelation(), c.relation);
    EXPECT_EQ(f->UnitIdFieldName(), QString::fromLatin1(c.unitColumn));
    EXPECT_EQ(f->RangeInf()->RangeCtrl, drcBoth);
    EXPECT_EQ(f->RangeInf()->MinCurr, Currency::fromString(QStringLiteral("1000")));
    EXPECT_EQ(f->RangeInf()->MaxCurr, Currency::fromString(QStringLiteral("5000.5")));
  }
  // Read-only columns take no range.
  TWDDOwned ro("_WFixInf");
  ro->AddFixFields(true, false, false);
  EXPECT_EQ(ro->FindField(QStringLiteral("fi_FI20"))->RangeInf()->RangeCtrl, drcNone);
}

TEST_F(WDataSetDefColumnsTest, AMainFieldTakesTheRangeOfTheFieldItRefersTo) {
  auto* fix = wddAdd<TWFixFieldDef>(m.Fix, 1, 2, "base", wdtInteger);
  fix->RangeCtrl = 1;
  fix->MinInt = 7;
  auto* ref = wddAdd<TWMainFieldDef>(m.Main, 2, 3, "copy", wdtInteger);
  ref->RefKind = 1;
  ref->RefFixFieldKey = 1;
  ref->RefFixField = fix;
  auto* own = wddAdd<TWMainFieldDef>(m.Main, 3, 4, "own", wdtInteger);
  own->RangeCtrl = 3;
  own->MinInt = 1;
  TWDDOwned def("_WBPWRInf");
  def->AddBPWRFields(true, true);
  // Only the referring field is a back-pay worksheet column.
  EXPECT_EQ(wddNames(def.def), QStringList{"bpwri_MA3"});
  const TDDField* f = def->FindField(QStringLiteral("bpwri_MA3"));
  EXPECT_EQ(f->RangeInf()->RangeCtrl, drcMin);
  EXPECT_EQ(f->RangeInf()->MinInt, 7);
  EXPECT_EQ(f->XL_ColName, QStringLiteral("BPWR3"));
  TWDDOwned main("_WMainInf");
  main->AddMainFields(true, true, false);
  EXPECT_EQ(main->FindField(QStringLiteral("mi_MA4"))->RangeInf()->RangeCtrl, drcNone);
}

TEST_F(WDataSetDefColumnsTest, TheBackPaySubQueryOfNoRunIsTypedNullsAndOfARunListItsSums) {
  wddAdd<TWMainFieldDef>(m.Main, 1, 5, "pay", wdtAmount);
  wddAdd<TWMainFieldDef>(m.Main, 2, 6, "start", wdtDate);
  wddAdd<TWMainFieldDef>(m.Main, 3, 7, "count", wdtInteger);
  TWDDOwned def("_WFixInf");
  // Without the join nothing happens.
  def->SetBPSubQueryByFix(QStringLiteral("1"), 0, 0, 0);
  EXPECT_EQ(def->JoinTables()->Count(), 0);
  TDSDJoinTable* jt = def->AddJoin(QStringLiteral("_BPSQ"), QString::fromLatin1(SWRunTime), QString(),
                                   QString::fromLatin1(SWRunTime), true, jkLeftOuter);
  def->SetBPSubQueryByFix(QStringLiteral("-1"), 3, 1, 9);
  EXPECT_EQ(jt->JoinExp, QStringLiteral("mi_DMKey = NULL"));
  EXPECT_EQ(jt->TableSQL, QStringLiteral("(select mi_DMKey = NULL, mi_DM5 = cast(NULL as money), mi_DM6 = cast(NULL "
                                         "as float), mi_DM7 = NULL) _BPSQ"));
  def->SetBPSubQueryByFix(QStringLiteral("4,9"), 3, 1, 9);
  EXPECT_EQ(jt->JoinExp, QStringLiteral("mi_DMKey = fi_Key"));
  EXPECT_EQ(jt->TableSQL,
            QStringLiteral("(select mi_DMKey = bpi_FixKey, mi_DM5 = sum(bpi_MA5), mi_DM6 = sum(bpi_MA6), mi_DM7 = "
                           "sum(bpi_MA7) from _WBPInf where bpi_Month >= 3 AND bpi_Month <= 9 AND "
                           "IsNull(bpi_ArtKey, bpi_MainArtKey) is not null AND bpi_BPLogKey in (4,9) group by "
                           "bpi_FixKey) _BPSQ"));
  def->SetBPSubQueryByMain(QString(), 2);
  EXPECT_EQ(jt->JoinExp, QStringLiteral("mi_DMKey = mi_Key"));
  EXPECT_EQ(jt->TableSQL, QStringLiteral("(select mi_DMKey = bpi_MainKey, mi_DM5 = sum(bpi_MA5), mi_DM6 = "
                                         "sum(bpi_MA6), mi_DM7 = sum(bpi_MA7) from _WBPInf where IsNull(bpi_ArtKey, "
                                         "bpi_MainArtKey) is null group by bpi_MainKey) _BPSQ"));
  // A key list goes into the text: anything but numbers is refused.
  EXPECT_THROW(def->SetBPSubQueryByMain(QStringLiteral("1) union select 1 --"), 0), Exception);
}

TEST_F(WDataSetDefColumnsTest, RunTimeColumnsBindToTheNewTheDifferenceOrTheOldValues) {
  wddAdd<TWMainFieldDef>(m.Main, 1, 5, "pay", wdtAmount);
  wddAdd<TWMainFieldDef>(m.Main, 2, 6, "start", wdtDate);
  wddAdd<TWMainFieldDef>(m.Main, 3, 7, "grade", wdtEnum)->EnumGroupKey = 1;
  TWDDOwned def("_WMainInf");
  def->AddMainFields(true, false, false);
  def->AddDiffMainFields(false, false);
  def->AddOldMainFields(false, false);
  def->AddRTMainFields(false, false);
  EXPECT_EQ(def->FindField(QStringLiteral("mi_RM5"))->SQLExpr, QString::fromLatin1(SWRunTime));
  EXPECT_EQ(def->FindField(QStringLiteral("mi_RM7Code"))->JoinTableName(), QString());
  struct Case {
    int mode;
    const char *pay, *start, *grade, *gradeCode, *gradeCodeJoin;
  };
  const Case cases[] = {
      {0, "mi_MA5", "mi_MA6", "mi_MA7", "ENMA7.en_Code", "_WEnums ENMA7"},
      {1, "mi_DM5", "cast(null as DateTime)", "mi_DM7", "NULL", ""},
      {2, "(IsNull(mi_MA5, 0) - IsNull(mi_DM5, 0))",
       "(case when mi_DM6 is null then mi_MA6 when mi_MA6 is null then -mi_DM6 - 2 else NullIf(mi_MA6 - mi_DM6, -2) "
       "end)",
       "(IsNull(mi_MA7, 0) - IsNull(mi_DM7, 0))", "ENOM7.en_Code", "_WEnums ENOM7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    def->SetRunTimeMode(c.mode);
    EXPECT_EQ(def->FindField(QStringLiteral("mi_RM5"))->SQLExpr, QString::fromLatin1(c.pay));
    EXPECT_EQ(def->FindField(QStringLiteral("mi_RM6"))->SQLExpr, QString::fromLatin1(c.start));
    EXPECT_EQ(def->FindField(QStringLiteral("mi_RM7"))->SQLExpr, QString::fromLatin1(c.grade));
    EXPECT_EQ(def->FindField(QStringLiteral("mi_RM7Code"))->SQLExpr, QString::fromLatin1(c.gradeCode));
    EXPECT_EQ(def->FindField(QStringLiteral("mi_RM7Code"))->JoinTableName(), QString::fromLatin1(c.gradeCodeJoin));
  }
  EXPECT_EQ(def->FindField(QStringLiteral("mi_RM7Name_"))->SQLExpr, QString::fromLatin1("ENOM7.en_Name"));
  def->SetRunTimeMode(1);
  EXPECT_EQ(def->FindField(QStringLiteral("mi_RM7Name_"))->SQLExpr, QStringLiteral("cast(NULL as nvarchar(255))"));
  EXPECT_EQ(def->FindField(QStringLiteral("mi_RM7AccCode"))->SQLExpr, QStringLiteral("cast(NULL as varchar(255))"));
}

TEST_F(WDataSetDefColumnsTest, ProgramVariablesComeAndGoAsColumnsOfTheirOwn) {
  TWSymbols symbols;
  symbols.Add(wstVar, 23, false, QStringLiteral("total"));
  symbols.Add(wstFix, 4, false, QString());
  symbols.Add(wstVar, 0, true, QString());
  TWDDOwned def("_WFixInf");
  def->AddVarFields(symbols);
  EXPECT_EQ(wddNames(def.def), (QStringList{"var_VAR23", "var_VAR0"}));
  auto* v = static_cast<TWDDField*>(def->FindField(QStringLiteral("var_VAR23")));
  EXPECT_EQ(v->XL_ColName, QStringLiteral("C3"));
  EXPECT_EQ(v->Desc, QStringLiteral("متغير C3: ") + wddRlm + QStringLiteral("total"));
  EXPECT_EQ(v->Kind(), dfkCltIntCalc);
  EXPECT_EQ(v->DataType(), dftFloat);
  EXPECT_EQ(v->VarNum, 23);
  EXPECT_TRUE(v->ReadOnly);
  EXPECT_EQ(def->FindField(QStringLiteral("var_VAR0"))->Desc, QStringLiteral("متغير A0"));
  def->DeleteVarFields();
  EXPECT_EQ(def->Fields()->Count(), 0);
}

TEST_F(WDataSetDefColumnsTest, ACopyLinksAndBindsItsOwnColumns) {
  wddAdd<TWFixFieldDef>(m.Fix, 1, 12, "grade", wdtEnum)->EnumGroupKey = 5;
  TWDDOwned def("_WFixInf");
  def->AddFixFields(true, true, false);
  TDataSetDef* copy = def->NewDataSetDef(nullptr);
  copy->Assign(def.def);
  auto* w = dynamic_cast<TWDataSetDef*>(copy);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(wddNames(copy), wddNames(def.def));
  auto* value = static_cast<TWDDField*>(copy->FindField(QStringLiteral("fi_FI12")));
  EXPECT_EQ(value->Group, wrkFix);
  EXPECT_EQ(value->FieldDef, m.Fix.Items(0));
  EXPECT_EQ(value->LookupTable, QStringLiteral("_WEnums ENFI12"));
  for (size_t k = 0; k < value->LookupFields.size(); ++k) {
    ASSERT_NE(value->LookupFields[k], nullptr) << k;
    EXPECT_EQ(value->LookupFields[k]->GetDataSetDef(), w) << k;
    EXPECT_EQ(value->LookupFields[k]->SubKind, TWDDField::LinkSubKinds[k]);
  }
  EXPECT_TRUE(value->OnValidate);
  EXPECT_TRUE(value->LookupFields[0]->OnSetText);
  copy->Free();
}
