// The payroll data-definition manager over the pattern module and field
// managers filled in memory: the master and detail it builds for a
// parameter set (tables, link joins, patterns, payroll columns), the Sys
// Errors of sets it cannot build, fields-only managers, the marking of the
// columns a program reads and the names a stored form binds to.
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/language/WSymbols.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/tests/WPatTestKit.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"

#include <gtest/gtest.h>

namespace {

// Fills the shared field managers with a small known set for each test: one personnel, one
// monthly, two main and two event fields. The tests then build managers from parameter sets and
// compare the column names made from these numbers.
class WDDMngrTest : public WPatModuleTest {
 protected:
  void SetUp() override {
    TWCltFieldMngrs& m = WCltFieldMngrs();
    // The managers outlive a single test, so anything left in them would add columns to the
    // definitions built here and upset the exact name lists.
    m.Clear();
    // The last number is the one that reaches the column name: 12 gives fi_FI12, 13 gives fi_WR13
    // and 20 gives mi_MA20.
    WPatAddField<TWFixFieldDef>(m.Fix, 1, 12, wdtAmount);
    WPatAddField<TWWRFieldDef>(m.WR, 2, 13, wdtInteger);
    WPatAddField<TWMainFieldDef>(m.Main, 3, 20, wdtAmount);
    WPatAddField<TWMainFieldDef>(m.Main, 4, 21, wdtDate);
    // Two event fields of different kinds: the parameter sets ask for kind 7, so field 30 must
    // appear as wtr_TR30 and field 31 of kind 8 must stay out.
    auto* ev = WPatAddField<TWTransFieldDef>(m.Trans, 5, 30, wdtAmount);
    ev->TransKindKey = 7;
    auto* other = WPatAddField<TWTransFieldDef>(m.Trans, 6, 31, wdtAmount);
    other->TransKindKey = 8;
    rebuild();
  }
  static void rebuild() { WPatRebuildLookups(); }
  void TearDown() override { WCltFieldMngrs().Clear(); }
  // Returns the message of the exception raised while building, or an empty text when the set is
  // accepted, so a set wrongly accepted fails against its expected error.
  static QString refusal(const TWDDParams& p) {
    try {
      TWDDMngr::New(p);
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  // The base group is given apart from the mask of further groups, and the event kind is 7
  // whatever the base.
  static TWDDParams params(int base, unsigned groups, bool editable = false) {
    TWDDParams p;
    p.MstBaseGroup = base;
    p.MstGroups = groups;
    p.MstEditable = editable;
    p.TransKindKey = 7;
    return p;
  }
};

// Group g is bit g of the mask, so groups 2 and 3 give 4 + 8 = 12.
constexpr unsigned wmBit(int g) { return 1u << g; }

}  // namespace

TEST_F(WDDMngrTest, PersonnelWithMonthlyAndMainValuesIsOneDefinitionOnThePersonnelTable) {
  // Group 1 is not in the mask, yet its columns are expected below: the base group brings its own
  // fields.
  auto m = TWDDMngr::New(params(1, wmBit(2) | wmBit(3), true));
  TWDataSetDef* def = m->MstDSD();
  EXPECT_EQ(m->DataDef()->Name(), QStringLiteral("WDDDataDef"));
  EXPECT_EQ(m->DataDef()->_DataSetDef(), def);
  EXPECT_EQ(def->Name(), QStringLiteral("WDDMstDSD"));
  EXPECT_EQ(def->TableName, QStringLiteral("_WFixInf"));
  EXPECT_EQ(m->EffDetDSD(), nullptr);
  // Without a detail the display order column leads the master; the test with a detail finds it
  // there instead.
  EXPECT_EQ(def->Fields()->GetItem(0)->FieldName, QStringLiteral("DisplayOrder"));
  EXPECT_EQ(def->Fields()->GetItem(0)->Kind(), dfkOrder);
  // Personnel and monthly values on the base table, the main values joined.
  EXPECT_EQ(def->FindField(QStringLiteral("fi_FI12"))->JoinTableName(), QString());
  EXPECT_FALSE(def->FindField(QStringLiteral("fi_FI12"))->ReadOnly);
  EXPECT_EQ(def->FindField(QStringLiteral("fi_WR13"))->JoinTableName(), QString());
  EXPECT_EQ(def->FindField(QStringLiteral("mi_MA20"))->JoinTableName(), QStringLiteral("_WMainInf"));
  const TDSDJoinTable* main = def->FindJoinTable(QStringLiteral("_WMainInf"));
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->JoinExp, QStringLiteral("mi_FixKey = fi_Key"));
  EXPECT_TRUE(main->AlwaysJoint);
  // The patterns' columns: the editable personnel one, the main one read-only.
  EXPECT_FALSE(def->FindField(QStringLiteral("fi_Name"))->ReadOnly);
  // The cast keeps a null pointer null, so the assertion after it still catches a missing column.
  const auto* month = static_cast<TWDDField*>(def->FindField(QStringLiteral("mi_Month")));
  ASSERT_NE(month, nullptr);
  EXPECT_EQ(month->Group, 3);
  EXPECT_EQ(month->JoinTableName(), QStringLiteral("_WMainInf"));
  // Both columns come from the main table, but the pattern's column falls in category 3 and the
  // payroll column in category 4.
  EXPECT_EQ(TWFSParams::FieldCategory(month), 3);
  EXPECT_EQ(TWFSParams::FieldCategory(static_cast<TWDDField*>(def->FindField(QStringLiteral("mi_MA20")))), 4);
  EXPECT_NE(def->FindField(QStringLiteral("ab_DetCode_Fix")), nullptr);
  // The base table's prefix comes first and the joined table's after it.
  EXPECT_EQ(def->XL_ColPrefixes()->IndexOf(QStringLiteral("fi_")), 0);
  EXPECT_EQ(def->XL_ColPrefixes()->IndexOf(QStringLiteral("mi_")), 1);
  // A stored name may carry an owner in front: "Frame1." is passed over and the rest is matched.
  // An unknown name gives null rather than an error.
  EXPECT_EQ(m->ResolveStoredName(QStringLiteral("Frame1.WDDMstDSD")), def);
  EXPECT_EQ(m->ResolveStoredName(QStringLiteral("WDDDataDef")), m->DataDef());
  EXPECT_EQ(m->ResolveStoredName(QStringLiteral("Other")), nullptr);
  // Both flags start opposite to the expected answers, so the checks prove that the call wrote
  // them.
  bool inDetail = true, editableBase = false;
  EXPECT_TRUE(m->GetFieldGroupSet(1, &inDetail, &editableBase));
  EXPECT_FALSE(inDetail);
  EXPECT_TRUE(editableBase);
  EXPECT_FALSE(m->GetFieldGroupSet(7));
}

TEST_F(WDDMngrTest, EventsOfAKindWithTheirPersonsAndADetail) {
  TWDDParams p = params(7, wmBit(1));
  p.HasEffDet = true;
  p.DetBaseGroup = 8;
  // The link is stated as a pair of columns; it ends up as the master field name on the detail's
  // bpi_FixKey column.
  p.DetLinkField = QStringLiteral("bpi_FixKey");
  p.MstLinkField = QStringLiteral("wtr_FixKey");
  auto m = TWDDMngr::New(p);
  TWDataSetDef* mst = m->MstDSD();
  // The event table's name ends in the kind's key, here 7.
  EXPECT_EQ(mst->TableName, QStringLiteral("_WTransInf7"));
  EXPECT_EQ(mst->FindJoinTable(QStringLiteral("_WFixInf"))->JoinExp, QStringLiteral("wtr_FixKey = fi_Key"));
  EXPECT_NE(mst->FindField(QStringLiteral("wtr_TR30")), nullptr);
  EXPECT_EQ(mst->FindField(QStringLiteral("wtr_TR31")), nullptr);  // another kind's field
  EXPECT_EQ(mst->FindField(QStringLiteral("fi_FI12"))->JoinTableName(), QStringLiteral("_WFixInf"));
  EXPECT_TRUE(mst->FindField(QStringLiteral("wtr_Key"))->ReadOnly);  // the read-only pattern
  TWDataSetDef* det = m->EffDetDSD();
  ASSERT_NE(det, nullptr);
  EXPECT_EQ(det->Name(), QStringLiteral("WDDDetDSD"));
  EXPECT_EQ(det->TableName, QStringLiteral("_WBPInf"));
  EXPECT_EQ(det->MasterDataSetDef(), mst);
  EXPECT_EQ(det->FindField(QStringLiteral("bpi_FixKey"))->MasterFieldName, QStringLiteral("wtr_FixKey"));
  EXPECT_EQ(det->Fields()->GetItem(0)->FieldName, QStringLiteral("DisplayOrder"));
  EXPECT_NE(mst->Fields()->GetItem(0)->FieldName, QStringLiteral("DisplayOrder"));
  EXPECT_FALSE(m->DetailHasFix());
  bool inDetail = false;
  EXPECT_TRUE(m->GetFieldGroupSet(8, &inDetail));
  EXPECT_TRUE(inDetail);
}

// The join to the differences exists from the start but holds placeholders for its SQL and its
// condition until the run's keys are known.
TEST_F(WDDMngrTest, DifferencesWaitForTheirSubQuery) {
  auto m = TWDDMngr::New(params(3, wmBit(4) | wmBit(5)));
  const TDSDJoinTable* bpsq = m->MstDSD()->FindJoinTable(QStringLiteral("_BPSQ"));
  ASSERT_NE(bpsq, nullptr);
  EXPECT_EQ(bpsq->TableSQL, QString::fromLatin1(SWRunTime));
  EXPECT_EQ(bpsq->JoinExp, QString::fromLatin1(SWRunTime));
  // The pointer fetched earlier sees the new condition, so the join is changed in place. With the
  // key "-1" it compares with NULL, which under standard SQL matches no row.
  m->MstDSD()->SetBPSubQueryByMain(QStringLiteral("-1"), 0);
  EXPECT_EQ(bpsq->JoinExp, QStringLiteral("mi_DMKey = NULL"));
}

TEST_F(WDDMngrTest, AParameterSetThatCannotBeBuiltRaisesItsSysError) {
  // Takes the set by value and returns the changed copy, so a table entry can set the flag inline.
  auto simplified = [](TWDDParams p) {
    p.SimplifiedFix = true;
    return p;
  };
  struct Case {
    TWDDParams params;
    const char* error;
  };
  // The editable check comes before the base table check: base 4 reports the first when editable
  // and the second when not. Groups 8 and 9 are refused the other way round, when they are added
  // to another base.
  const Case cases[] = {
      {simplified(params(1, 0, true)), "Sys Error: SimplifiedFix can not be Editable (TWDDMngr)."},
      {params(3, 0, true), "Sys Error: NewMain should not be Editable (TWDDMngr)."},
      {params(4, 0, true), "Sys Error: DiffMain should not be Editable (TWDDMngr)."},
      {params(4, 0), "Sys Error: DiffMain should not be BaseTable (TWDDMngr)."},
      {params(5, 0), "Sys Error: OldMain should not be BaseTable (TWDDMngr)."},
      {params(6, 0), "Sys Error: RTMain should not be BaseTable (TWDDMngr)."},
      {params(8, 0, true), "Sys Error: BP should not be Editable (TWDDMngr)."},
      {params(1, wmBit(8)), "Sys Error: BP should always be BaseTable (TWDDMngr)."},
      {params(1, wmBit(9)), "Sys Error: BPWR should always be BaseTable (TWDDMngr)."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal(c.params), QString::fromLatin1(c.error));
}

TEST_F(WDDMngrTest, AFieldsOnlyManagerBuildsThePayrollColumnsAlone) {
  // Base 4 and group 9 off the base are both refused for a full manager in the test above; the
  // fields-only flag set next lifts both refusals.
  TWDDParams p = params(4, wmBit(9) | wmBit(1));
  p.FieldsOnly = true;
  WPatAddField<TWFixFieldDef>(WCltFieldMngrs().Fix, 9, 14, wdtEnum)->EnumGroupKey = 1;
  auto* ref = WPatAddField<TWMainFieldDef>(WCltFieldMngrs().Main, 10, 22, wdtAmount);
  // Of the three main fields only this one, with a reference kind, shows up in the worksheet group
  // as bpwri_MA22, while all three give a difference column.
  ref->RefKind = 1;
  auto m = TWDDMngr::New(p);
  QStringList names;
  for (int i = 0; i < m->MstDSD()->Fields()->Count(); ++i)
    names << m->MstDSD()->Fields()->GetItem(i)->FieldName;
  // No display order, no pattern, no lookups; a difference on the base
  // table and a worksheet group off it are taken.
  EXPECT_EQ(names, (QStringList{"mi_DM20", "mi_DM21", "mi_DM22", "fi_FI12", "fi_FI14", "bpwri_MA22"}));
  EXPECT_TRUE(m->IsFieldsOnly());
}

TEST_F(WDDMngrTest, AProgramMarksTheColumnsItReads) {
  auto m = TWDDMngr::New(params(3, wmBit(1)));
  TWSymbols symbols;
  symbols.Add(wstMainOther, 20, false, QString());  // the old value, in a manager without group 5
  symbols.Add(wstFix, 12, false, QString());
  symbols.Add(wstTrans, 30, false, QString());  // not covered
  symbols.Add(wstVar, 4, true, QStringLiteral("v"));
  TWDataSetDef* def = m->MstDSD();
  // Checked before marking, so the true value afterwards can only come from the call.
  ASSERT_FALSE(def->FindField(QStringLiteral("mi_MA20"))->AlwaysUsed);
  m->MarkUsedFields(def, symbols);
  EXPECT_TRUE(def->FindField(QStringLiteral("mi_MA20"))->AlwaysUsed);
  EXPECT_TRUE(def->FindField(QStringLiteral("fi_FI12"))->AlwaysUsed);
  EXPECT_FALSE(def->FindField(QStringLiteral("mi_MA21"))->AlwaysUsed);
  // A symbol text applied with its variables.
  QString text;
  symbols.SaveToXMLText(text);
  // The same symbols, including the event field this manager does not cover, are applied here
  // without an error; the variable numbered 4 becomes the column var_VAR4.
  m->ApplySymbolsText(def, QStringLiteral("p"), 5, true, true, text);
  EXPECT_NE(def->FindField(QStringLiteral("var_VAR4")), nullptr);
  // A program naming a field that is gone.
  TWSymbols stale;
  // No personnel field 99 is registered, unlike event field 30, which exists but lies outside the
  // manager's groups.
  stale.Add(wstFix, 99, false, QString());
  stale.SaveToXMLText(text);
  try {
    m->ApplySymbolsText(def, QStringLiteral("prog"), 5, true, true, text);
    // Without this line a call that raises nothing would let the test pass.
    ADD_FAILURE() << "a stale program was applied";
  } catch (const Exception& e) {
    // The message must carry the program name passed as the second argument, set off by carriage
    // returns.
    EXPECT_TRUE(e.message().contains(QStringLiteral("\r\rprog\r\r"))) << e.message().toStdString();
  }
}

// The list search of a payroll definition's field box: the inherited search
// while no chooser is registered or for a definition the chooser does not
// serve; else the chooser, whose first choice (or the box's own column when
// nothing is chosen) the box selects before its change handler runs.
TEST_F(WDDMngrTest, AFieldBoxSearchesThroughThePayrollFieldChooser) {
  TWDDParams p = params(1, wmBit(3));
  p.FieldsOnly = true;
  auto m = TWDDMngr::New(p);
  TWDataSetDef* def = m->MstDSD();
  auto* combo = Create<TComboBox>(nullptr);
  // Each item carries its field as the object, which ties a field returned by the chooser to a
  // position in the box.
  for (int i = 0; i < def->Fields()->Count(); ++i)
    combo->Items()->AddObject(def->Fields()->GetItem(i)->Desc, def->Fields()->GetItem(i));
  ASSERT_GE(combo->Items()->Count(), 3);
  int changes = 0;
  combo->OnChange = [&changes](TObject*) { ++changes; };
  int inherited = 0;
  SetListSearchHandler([&inherited](TObject*, QChar, const QString&) { ++inherited; });
  def->ShowListSearch(combo, QLatin1Char('f'), QString());
  EXPECT_EQ(inherited, 1);

  TWFSParams seen;
  QList<TDDField*> answer;
  bool ok = true;
  // The answer and the result are captured by reference, so the later steps steer the same chooser
  // by changing those variables. The parameters are copied out to be checked after the call.
  SetWFieldChooser([&](TWFSParams& given, QList<TDDField*>& chosen) {
    seen = given;
    chosen = answer;
    return ok;
  });
  const int last = combo->Items()->Count() - 1;
  answer = {def->Fields()->GetItem(last)};
  combo->SetItemIndex(1);
  // Counting restarts here so that the change expected below belongs to the search alone.
  changes = 0;
  def->ShowListSearch(combo, QLatin1Char('f'), QString());
  EXPECT_EQ(inherited, 1);
  EXPECT_EQ(seen.Mngr, m.get());
  EXPECT_FALSE(seen.Detail);
  EXPECT_EQ(seen.SearchKey, QLatin1Char('f'));
  EXPECT_EQ(seen.Items, combo->Items());
  EXPECT_EQ(combo->ItemIndex(), last);
  EXPECT_EQ(changes, 1);
  // Cancelled: the column the box showed, or its first item.
  ok = false;
  combo->SetItemIndex(1);
  def->ShowListSearch(combo, QChar(), QString());
  EXPECT_EQ(combo->ItemIndex(), 1);
  ok = true;
  answer.clear();
  combo->SetItemIndex(-1);
  def->ShowListSearch(combo, QChar(), QString());
  EXPECT_EQ(combo->ItemIndex(), 0);
  // One change for each of the three searches through the chooser: a choice, a cancel and an empty
  // answer.
  EXPECT_EQ(changes, 3);

  // A detail definition of a manager without a detail, and a definition of
  // no manager, keep the inherited search.
  auto* detail = Create<TWDataSetDef>(nullptr, m.get());
  detail->SetMasterDataSetDef(def);
  auto* plain = Create<TWDataSetDef>(nullptr, nullptr);
  detail->ShowListSearch(combo, QChar(), QString());
  plain->ShowListSearch(combo, QChar(), QString());
  EXPECT_EQ(inherited, 3);
  // With a detail the detail's search offers the detail's columns.
  TWDDParams withDetail = params(1, 0);
  withDetail.HasEffDet = true;
  withDetail.DetBaseGroup = 3;
  auto md = TWDDMngr::New(withDetail);
  // The count of inherited searches stays at 3, which shows that the chooser served this call.
  md->EffDetDSD()->ShowListSearch(combo, QChar(), QString());
  EXPECT_EQ(inherited, 3);
  EXPECT_TRUE(seen.Detail);
  EXPECT_EQ(seen.Mngr, md.get());
  // Both handlers are registered outside the test and hold references to its local variables, so
  // they must be taken back before those go out of scope.
  SetWFieldChooser({});
  SetListSearchHandler({});
  // These objects were created without an owner and are freed by hand, while the manager they
  // refer to still exists.
  detail->Free();
  plain->Free();
  combo->Free();
}

TEST(WFSParams, DefaultsAndItems) {
  TWFSParams p;
  // The defaults have every low bit set: 15 categories, 14 data types and 3 kinds in each of the
  // last three masks. A search with no items given returns -1.
  EXPECT_EQ(p.Categories, 0x7fffu);
  EXPECT_EQ(p.DataTypes, 0x3fffu);
  EXPECT_EQ(p.FixKinds, 7u);
  EXPECT_EQ(p.MainKinds, 7u);
  EXPECT_EQ(p.MainRefKinds, 7u);
  EXPECT_EQ(p.FindItemIndex(QStringLiteral("x")), -1);
}
