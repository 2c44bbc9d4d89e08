// The payroll screens' pattern data definitions and what is built on them:
// each factory's manager (its definition, tables, groups, detail and
// after-creation steps), the kinds the definition dialogs take (mask, form
// kind, factory), the report-variable handlers' choice of the asking frame,
// the composed names and the silent refusal of the user lookup, and the
// per-person file names.
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WFixHTMLFileMngr.h"
#include "payroll/screens/ui/tests/WPatTestKit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Strings.h"

#include <gtest/gtest.h>

namespace {

// Gives each test the same small set of payroll fields, so the columns that the factories add to a
// pattern can be named exactly. The fields live in a process-wide manager, hence the clearing on
// both ends.
class WDataPatKindsTest : public WPatModuleTest {
 protected:
  void SetUp() override {
    TWCltFieldMngrs& m = WCltFieldMngrs();
    // Fields left by another test would add columns of their own, so the set starts empty.
    m.Clear();
    // Personnel field 12 of kind 2 and 14 of kind 0, a monthly field, a
    // main field, an event field of kind 7.
    WPatAddField<TWFixFieldDef>(m.Fix, 1, 12, wdtAmount)->Kind = 2;
    WPatAddField<TWFixFieldDef>(m.Fix, 9, 14, wdtAmount);
    WPatAddField<TWWRFieldDef>(m.WR, 2, 13, wdtInteger);
    // The second number returns in the column names the tests ask for: 20 gives mi_MA20 and
    // mi_DM20, just as 12 gives fi_FI12 and 13 gives fi_WR13.
    WPatAddField<TWMainFieldDef>(m.Main, 3, 20, wdtAmount);
    // The factories for events are called with kind 7 below, so the field belongs to that same
    // kind.
    WPatAddField<TWTransFieldDef>(m.Trans, 5, 30, wdtAmount)->TransKindKey = 7;
    // Comes after the last field is added, so that the lookups cover the whole set.
    WPatRebuildLookups();
  }
  void TearDown() override { WCltFieldMngrs().Clear(); }
};

// Packs the field groups of one side, master or detail, into a bit set with bit g standing for
// group g. Groups 1 and 2 alone give 2 + 4 = 6.
unsigned wpkGroupsOf(const TWDDMngr& m, bool detail) {
  unsigned set = 0;
  for (int g = 1; g <= 10; ++g) {
    // Reset for each group, so an answer about one group cannot carry over to the next. A group
    // counts only if it is present and lies on the side that was asked for.
    bool inDetail = false;
    if (m.GetFieldGroupSet(g, &inDetail) && inDetail == detail)
      set |= 1u << g;
  }
  return set;
}

// Builds the expected set in the same form: {1, 2, 10} gives 2 + 4 + 1024 = 1030. Comparing whole
// sets catches an unexpected group as well as a missing one.
constexpr unsigned wpkBits(std::initializer_list<int> groups) {
  unsigned s = 0;
  for (int g : groups)
    s |= 1u << g;
  return s;
}

}  // namespace

// Walks through the factories and checks what each manager was built on: its definition, captions,
// table and the groups on either side.
TEST_F(WDataPatKindsTest, EachFactoryBuildsItsScreensManagerOnItsPattern) {
  TWDataPatDD_DM& dm = WDataPatDD();
  // The factory is kept as a function, so a manager is built only when its case is reached and is
  // released before the next one.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TWDDMngr>()> make;
    int ddId;
    const char* caption;
    const char* excel;
    const char* table;
    const char* mstDesc;
    unsigned mst;
    const char* detDesc;  // nullptr: no detail
    unsigned det;
  };
  // The texts are compared character by character, and they mix the Arabic and the Persian form of
  // the letter yeh. Making the spelling uniform here alone would break the comparison.
  const Case cases[] = {
      {"FixInf", [&] { return dm.MakeFixInfDDMngr(); }, 394, "مشخصات پايه پرسنلي", "OrvaWFixInf", "_WFixInf",
       "اطلاعات پرسنل", wpkBits({1, 2, 3, 4, 10}), nullptr, 0},
      {"BPWRAdd", [&] { return dm.MakeBPWRAddDDMngr(); }, 394, "مشخصات پايه پرسنلي", "OrvaWFixInf", "_WFixInf",
       "اطلاعات پرسنل", wpkBits({1, 2, 3}), nullptr, 0},
      {"MainRep0", [&] { return dm.MakeMainRepDDMngr0(); }, 416, "گزارش اصلی دستمزد", "OrvaWMainRep", "_WFixInf",
       "اطلاعات پرسنل و دستمزد", wpkBits({1, 2, 3, 4, 5, 6, 10}), nullptr, 0},
      {"MainRep1", [&] { return dm.MakeMainRepDDMngr(1); }, 415, "گزارش کنترلی قبل از ثبت", "OrvaWPrePostMainRep",
       "_WFixInf", "اطلاعات پرسنل و دستمزد", wpkBits({1, 2, 3, 4, 5, 6, 10}), nullptr, 0},
      {"MainRep3", [&] { return dm.MakeMainRepDDMngr3(); }, 423, "گزارش مقایسهای معوقه", "OrvaWBPRep", "_WFixInf",
       "اطلاعات پرسنل و دستمزد", wpkBits({1, 2, 3, 4, 5, 6, 10}), nullptr, 0},
      {"WRInf", [&] { return dm.MakeWRInfDDMngr(); }, 417, "اطلاعات متغير ماهانه", "OrvaWWRInf", "_WFixInf",
       "اطلاعات متغير ماهانه", wpkBits({1, 2, 3, 4, 10}), nullptr, 0},
      {"TransList", [&] { return dm.MakeTransListDDMngr(7); }, 418, "کاربرگ رخدادهای دستمزد", "", "_WTransInf7",
       "اطلاعات رخدادها", wpkBits({1, 2, 7, 10}), nullptr, 0},
      {"TransRep", [&] { return dm.MakeTransRepDDMngr(7); }, 439, "فهرست رخدادهای دستمزد", "OrvaWTransList",
       "_WTransInf7", "اطلاعات رخدادها", wpkBits({1, 2, 7, 10}), nullptr, 0},
      {"FixTranses", [&] { return dm.MakeFixTransesDDMngr(7); }, 419, "رخدادهای دستمزد یکی از پرسنل",
       "OrvaWFixTransList", "_WFixInf", "اطلاعات پرسنل", wpkBits({1, 2, 3}), "اطلاعات رخدادها", wpkBits({7, 10})},
      {"Post", [&] { return dm.MakePostDDMngr(); }, 420, "محاسبه و ثبت حقوق", "", "_WFixInf", "محاسبه و ثبت حقوق",
       wpkBits({1, 2, 10}), nullptr, 0},
      {"BPWRInf", [&] { return dm.MakeBPWRInfDDMngr(); }, 421, "کاربرگ محاسبه معوقه", "OrvaWBPWRInf", "_WBPWRInf",
       "اطلاعات کاربرگ محاسبه معوقه", wpkBits({1, 2, 3, 9, 10}), nullptr, 0},
      {"FixMainRep", [&] { return dm.MakeFixMainRepDDMngr(); }, 432, "گزارش ماهانه حقوق پرسنل", "OrvaWFixMain",
       "_WFixInf", "اطلاعات پرسنل", wpkBits({1, 2}), "اطلاعات دستمزد ماهانه", wpkBits({3, 4, 5, 6, 10})},
      {"MainBPRep", [&] { return dm.MakeMainBPRepDDMngr(); }, 436, "سوابق معوقه يک رکورد اصلي حقوق", "", "_WFixInf",
       "اطلاعات پرسنل و دستمزد", wpkBits({1, 2, 3, 4, 5}), "اطلاعات سوابق معوقه", wpkBits({8})},
      {"PayBill", [&] { return dm.MakePayBillDDMngr(); }, 437, "اطلاعات فيش حقوق", "", "_WFixInf", "فيش حقوق",
       wpkBits({1, 2, 3, 4, 5, 6, 10}), nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = c.make();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DataDef()->DDId, c.ddId);
    EXPECT_EQ(m->DataDef()->Desc(), QString::fromUtf8(c.caption));
    EXPECT_EQ(m->DataDef()->DescZpd, QString::fromUtf8(c.caption));
    EXPECT_EQ(m->DataDef()->XL_BaseLOName, QString::fromLatin1(c.excel));
    EXPECT_TRUE(m->DataDef()->OnGetVDataInFrame);
    // Definition 420 is the only one here without a handler for templates. The same definition is
    // the one marked as forms only in the test of the dialogs' kinds.
    EXPECT_EQ(bool(m->DataDef()->OnGetVDataInTmpl), c.ddId != 420);
    EXPECT_EQ(m->MstDSD()->TableName, QString::fromLatin1(c.table));
    EXPECT_EQ(m->MstDSD()->Desc, QString::fromUtf8(c.mstDesc));
    EXPECT_EQ(wpkGroupsOf(*m, false), c.mst);
    // A detail definition must exist exactly where the case describes one, so a manager that gains
    // a detail by mistake fails too.
    EXPECT_EQ(m->EffDetDSD() != nullptr, c.detDesc != nullptr);
    if (c.detDesc) {
      EXPECT_EQ(m->EffDetDSD()->Desc, QString::fromUtf8(c.detDesc));
      EXPECT_EQ(wpkGroupsOf(*m, true), c.det);
    }
  }
}

// Checks what the factories still adjust once the pattern is merged: which columns are offered,
// which are always read, how keys are written and how details follow their master.
TEST_F(WDataPatKindsTest, TheFactoriesAfterCreationSteps) {
  TWDataPatDD_DM& dm = WDataPatDD();
  // A missing column gives -1, so it cannot be mistaken for one that is present but not offered.
  auto usage = [](const TWDDMngr& m, const char* name) {
    const TDDField* f = m.MstDSD()->FindField(QLatin1String(name));
    return f ? int(f->UsageCtrl) : -1;
  };
  // Group 4 (the differences) is carried but not offered.
  auto fix = dm.MakeFixInfDDMngr();
  // Both columns come from main field 20, yet only the value is offered. Reading ducNone and not
  // -1 proves that the difference column is there.
  EXPECT_EQ(usage(*fix, "mi_DM20"), int(ducNone));
  EXPECT_EQ(usage(*fix, "mi_MA20"), int(ducFree));
  // The monthly worksheet writes by the person's key.
  auto wr = dm.MakeWRInfDDMngr();
  // With these flags the person's key takes part in finding the row, which the worksheet needs in
  // order to write its values back.
  EXPECT_EQ(wr->MstDSD()->FindField(QStringLiteral("fi_Key"))->ProviderFlags, pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(usage(*wr, "mi_DM20"), int(ducNone));
  // The event worksheet offers no monthly values.
  EXPECT_EQ(usage(*dm.MakeTransListDDMngr(7), "fi_WR13"), int(ducNone));
  // The back-pay worksheet reads its records' runs.
  const TDSDJoinTable* log = dm.MakeBPWRInfDDMngr()->MstDSD()->FindJoinTable(QStringLiteral("_WMainLog"));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->JoinExp, QStringLiteral("mi_MainLogKey = ml_Key"));
  EXPECT_EQ(log->JoinKind, jkLeftOuter);
  EXPECT_TRUE(log->AlwaysJoint);
  // The control report: its fixed main columns, main values, and
  // personnel values of kind 2 always read; kind 0 not.
  auto pre = dm.MakeMainRepDDMngr(1);
  // True only for a column that exists and is always read; a missing column gives false as well.
  auto used = [&](const char* name) {
    const TDDField* f = pre->MstDSD()->FindField(QLatin1String(name));
    return f && f->AlwaysUsed;
  };
  for (const char* name : {"mi_DeptCode", "mi_OrgUnitOName", "mi_MonthStr", "mi_MA20", "fi_FI12"})
    EXPECT_TRUE(used(name)) << name;
  EXPECT_FALSE(used("fi_FI14"));
  // The plain main report has the same column but leaves it to the user's choice, so the forced
  // reading belongs to the control report alone.
  EXPECT_FALSE(dm.MakeMainRepDDMngr0()->MstDSD()->FindField(QStringLiteral("mi_MA20"))->AlwaysUsed);
  // The detail links of the master/detail reports.
  auto fm = dm.MakeFixMainRepDDMngr();
  // The master field name makes the detail rows follow the current person; the back-pay report
  // below does the same with the main record's key.
  EXPECT_EQ(fm->EffDetDSD()->FindField(QStringLiteral("mi_FixKey"))->MasterFieldName, QStringLiteral("fi_Key"));
  EXPECT_TRUE(fm->GetRunPrgOnDet());
  EXPECT_EQ(dm.MakeMainBPRepDDMngr()->EffDetDSD()->FindField(QStringLiteral("bpi_MainKey"))->MasterFieldName,
            QStringLiteral("mi_Key"));
}

// A dialog is opened by its form kind, and the mask and factory it gets must belong to that kind.
// A mix-up would open one screen's dialog on another screen's definition.
TEST_F(WDataPatKindsTest, TheDefinitionDialogsTakeMaskFormKindAndFactoryTogether) {
  struct Case {
    int formKind, mask, ddId;
    bool formsOnly;
  };
  const Case cases[] = {{823, 39, 394, false}, {827, 39, 416, false}, {839, 39, 423, false}, {828, 39, 417, false},
                        {830, 56, 418, false}, {858, 59, 439, false}, {832, 63, 419, false}, {834, 35, 420, true},
                        {835, 39, 421, false}, {848, 39, 432, false}, {855, 39, 436, false}, {856, 39, 437, false}};
  int count = 0;
  WPatFormKinds(count);
  // Comparing the counts makes the test fail when a kind is added without a case here.
  EXPECT_EQ(count, int(std::size(cases)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formKind);
    const TWPatKind k = WPatKindOf(c.formKind);
    EXPECT_EQ(k.FormKind, c.formKind);
    EXPECT_EQ(k.ActFlags, c.mask);
    EXPECT_EQ(k.FormsOnly, c.formsOnly);
    ASSERT_TRUE(k.MakeMngr);
    // All factories are called in the same way, with a kind key. It is 7 because SetUp defined an
    // event field for that kind.
    EXPECT_EQ(k.MakeMngr(7)->DataDef()->DDId, c.ddId);
  }
  // A form kind that is not in the table gives an empty record, with form kind 0 and no factory,
  // and raises nothing. Callers have to check for that.
  EXPECT_EQ(WPatKindOf(826).FormKind, 0);
  EXPECT_FALSE(WPatKindOf(826).MakeMngr);
}

namespace {

// Stands in for a screen's frame or template. It answers with the content number it was asked for,
// so 310 gives "v310" and the test sees that the right variable got through.
struct TWpkSource : TComponent, IWPatVDataSource {
  TWpkSource(TWPatScreen s, bool t) : TComponent(nullptr), screen(s), tmpl(t) {}
  TWPatScreen screen;
  bool tmpl;
  TWPatScreen WPatScreen() const override { return screen; }
  bool IsWPatTemplate() const override { return tmpl; }
  void GetWPatReportVariable(int contentId, QVariant& value) override { value = QStringLiteral("v%1").arg(contentId); }
};

// Stands in for a record dialog. The opener is not passed on as the owner, so it can be found only
// through WPatOpener.
struct TWpkRecDlg : TComponent, IWPatRecordDialog {
  explicit TWpkRecDlg(TComponent* o) : TComponent(nullptr), opener(o) {}
  TComponent* opener;
  TComponent* WPatOpener() const override { return opener; }
};

}  // namespace

// A handler answers only if the asking component belongs to the definition's own screen and is of
// the right sort, frame or template. The cases differ from one another in one of these points at a
// time.
TEST_F(WDataPatKindsTest, AReportVariableIsAnsweredOnlyForItsOwnScreensFrameOrTemplate) {
  TWDataPatDD_DM& dm = WDataPatDD();
  TVirtualField* vf = dm.dd_WMainRepPat->VirtualFields()->Add();
  vf->ContentId = 310;
  TWpkSource mainFrame(TWPatScreen::MainRep, false), mainTmpl(TWPatScreen::MainRep, true),
      other(TWPatScreen::FixInf, false);
  TWpkRecDlg dlg(&mainFrame);
  // Calls one of the two handlers directly. A handler that does not answer leaves the variant
  // empty, and its text is then an empty string, which the refusals below compare with.
  auto ask = [&](TDataDef* dd, bool tmpl, TComponent* asking) {
    QVariant v;
    (tmpl ? dd->OnGetVDataInTmpl : dd->OnGetVDataInFrame)(dd, asking, vf, v);
    return v.toString();
  };
  EXPECT_EQ(ask(dm.dd_WMainRepPat, false, &mainFrame), QStringLiteral("v310"));
  // The three main-report definitions share the handlers.
  EXPECT_EQ(ask(dm.dd_WPrePostMainRepPat, false, &mainFrame), QStringLiteral("v310"));
  EXPECT_EQ(ask(dm.dd_WBPRepPat, true, &mainTmpl), QStringLiteral("v310"));
  // A record dialog asks through its opener.
  EXPECT_EQ(ask(dm.dd_WMainRepPat, false, &dlg), QStringLiteral("v310"));
  // Another screen, a template asking the frame handler, a plain
  // component: no answer.
  EXPECT_EQ(ask(dm.dd_WMainRepPat, false, &other), QString());
  EXPECT_EQ(ask(dm.dd_WMainRepPat, false, &mainTmpl), QString());
  TComponent plain(nullptr);
  EXPECT_EQ(ask(dm.dd_WMainRepPat, false, &plain), QString());
  // The component that was refused above is answered here, because this definition belongs to its
  // screen. The refusal therefore lies in the pairing and not in the component.
  EXPECT_EQ(ask(dm.dd_WFixInfPat, false, &other), QStringLiteral("v310"));
}

namespace {

// A personnel row bound to a copy of the pattern.
struct TWpkFixRow {
  // Released by hand in the destructor. The pattern is merged into it, so a test can choose its
  // columns without touching the shared module.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TClientDataSet ds;
  explicit TWpkFixRow(std::initializer_list<const char*> fields) {
    def->TableName = QStringLiteral("_WFixInf");
    def->MergeJoinTables(WDataPatDD().dsd_WFixInfPat);
    def->MergeFields(WDataPatDD().dsd_WFixInfPat);
    // Only the named columns become fields of the dataset, so a test must list each one it wants
    // to reach through f().
    for (const char* name : fields)
      def->SetFieldUsed(def->IndexOfField(QLatin1String(name)), true);
    // Binding comes before CreateDataSet, which builds the dataset from the bound fields. Append
    // then leaves a new row open for writing.
    def->BindToDataSet(&ds, false);
    ds.CreateDataSet();
    ds.Append();
  }
  ~TWpkFixRow() {
    // The dataset is bound to the definition, so it is closed before the definition is freed.
    ds.Close();
    def->Free();
  }
  TField* f(const char* name) { return ds.FieldByName(QLatin1String(name)); }
};

}  // namespace

// Writing the surname or the first name composes both full names, in either order and with the
// Persian comma between them.
TEST_F(WDataPatKindsTest, ChangingANamePartComposesBothNamesEvenWhenTheyAreReadOnly) {
  TWpkFixRow row({"fi_Surname", "fi_Name", "fi_Surname_Name", "fi_Name_Surname"});
  // A read-only field would refuse an ordinary write, so the composing step has to get past this
  // without leaving the field writable afterwards.
  row.f("fi_Surname_Name")->ReadOnly = true;
  row.f("fi_Name_Surname")->ReadOnly = true;
  row.f("fi_Surname")->SetAsString(QStringLiteral("رضايي"));
  row.f("fi_Name")->SetAsString(QStringLiteral("علي"));
  EXPECT_EQ(row.f("fi_Surname_Name")->AsString(), QStringLiteral("رضايي، علي"));
  EXPECT_EQ(row.f("fi_Name_Surname")->AsString(), QStringLiteral("علي، رضايي"));
  EXPECT_TRUE(row.f("fi_Name_Surname")->ReadOnly);
  // While a lookup fills the row nothing is composed.
  WDataPatDD().LookupBusy = true;
  row.f("fi_Name")->SetAsString(QStringLiteral("حسن"));
  // The flag sits on the shared module. It is lowered before the check, since otherwise composing
  // would stay switched off for whatever runs next.
  WDataPatDD().LookupBusy = false;
  EXPECT_EQ(row.f("fi_Surname_Name")->AsString(), QStringLiteral("رضايي، علي"));
}

TEST_F(WDataPatKindsTest, TheUserLookupOfAnyOtherFieldAbortsSilently) {
  TWpkFixRow row({"fi_Num"});
  // EAbort ends the operation without a message to the user. The handler is given a field it does
  // not serve, and it must refuse it instead of running a user lookup.
  EXPECT_THROW(WDataPatDD().u_NumValidate(row.f("fi_Num")), EAbort);
}

// Follows the file name through each mode, first for a person without a detail account and then
// with one, and ends with the mail target taken from the same row.
TEST_F(WDataPatKindsTest, PerPersonFileNamesByMode) {
  TWpkFixRow row(
      {"fi_Num", "fi_CardNum", "fi_Surname", "fi_Name", "ab_DetCode_Fix", "ab_DetName_Fix", "ab_MainEmail_Fix"});
  TStrings modes;
  TWFixHTMLFileMngr::FillFileNameModes(row.def, &modes);
  // The captions stand at the index of their mode, so eight entries mean modes 0 to 7.
  ASSERT_EQ(modes.Count(), 8);
  EXPECT_EQ(modes.Strings(4), QStringLiteral("نرکيب شماره پرسنلي، نام و نام خانوادگي"));
  EXPECT_EQ(modes.Strings(7), QStringLiteral("نشاني الکترونيکي - Email Address"));
  row.f("fi_Num")->SetAsLargeInt(12);
  row.f("fi_CardNum")->SetAsLargeInt(700);
  row.f("fi_Surname")->SetAsString(QStringLiteral("sur"));
  row.f("fi_Name")->SetAsString(QStringLiteral("name"));
  // Modes 3 and 4 use the same parts in a different order: "sur - name" and "name - sur". Mode 8
  // lies past the last caption and, like mode 0, leaves the name alone.
  struct Case {
    int mode;
    bool added;
    const char* name;
  };
  // A person without a detail account: modes 5 to 7 add nothing; mode 3
  // always adds.
  const Case cases[] = {{0, false, "base"},
                        {1, true, "base - 12"},
                        {2, true, "base - 700"},
                        {3, true, "base - 12 - sur - name"},
                        {4, true, "base - 12 - name - sur"},
                        {5, false, "base"},
                        {6, false, "base"},
                        {7, false, "base"},
                        {8, false, "base"}};
  for (const Case& c : cases) {
    // The name is changed in place, so it starts again from "base" in each pass.
    QString name = QStringLiteral("base");
    // The return value tells whether anything was added, and it must agree with the name itself.
    EXPECT_EQ(TWFixHTMLFileMngr::PerPersonFileName(name, c.mode), c.added) << c.mode;
    EXPECT_EQ(name, QLatin1String(c.name)) << c.mode;
  }
  row.f("ab_DetCode_Fix")->SetAsString(QStringLiteral("1/2"));
  row.f("ab_MainEmail_Fix")->ReadOnly = false;
  row.f("ab_MainEmail_Fix")->SetAsString(QStringLiteral("a@b.c"));
  QString name = QStringLiteral("base");
  // Mode 6 joins the detail's code and name. The code "1/2" becomes "1-2", and the name is still
  // empty, which leaves the bare separator at the end.
  EXPECT_TRUE(TWFixHTMLFileMngr::PerPersonFileName(name, 6));
  // A code's "/" stays inside the one file name.
  EXPECT_EQ(name, QStringLiteral("base - 1-2 - "));
  // A ".." goes, however it was written.
  for (const char* code : {"../x", "...x", "..\\x"}) {
    row.f("ab_DetCode_Fix")->SetAsString(QLatin1String(code));
    name = QStringLiteral("base");
    EXPECT_TRUE(TWFixHTMLFileMngr::PerPersonFileName(name, 5)) << code;
    EXPECT_FALSE(name.contains(QLatin1String(".."))) << code << " " << name.toStdString();
    // Only the start and the end are fixed, because the three codes lose different characters in
    // between. The "x" at the end shows that the rest of the code survives.
    EXPECT_TRUE(name.startsWith(QLatin1String("base - ")) && name.endsWith(QLatin1Char('x'))) << name.toStdString();
  }
  QString who, address;
  TWFixHTMLFileMngr::GetEmailTarget(row.def, false, who, address);
  // The person's name is put together with the first name before the surname and a space between
  // them, not taken from the composed columns, which this row does not have.
  EXPECT_EQ(who, QStringLiteral("name sur"));
  EXPECT_EQ(address, QStringLiteral("a@b.c"));
  // A value that is not one address is refused.
  for (const char* bad : {"a@b.c\r\nBcc: x@y.z", "a@b.c, x@y.z", "a@b.c;x@y.z", "a@b.c x@y.z"}) {
    row.f("ab_MainEmail_Fix")->SetAsString(QLatin1String(bad));
    // Each value holds more than one address, divided by a line break, a comma, a semicolon or a
    // space. All four must raise an exception, so no part of such a value is used.
    EXPECT_THROW(TWFixHTMLFileMngr::GetEmailTarget(row.def, false, who, address), Exception) << bad;
  }
  // Spaces around a single address are cut off and accepted; only a space inside the value counts
  // as a separator.
  row.f("ab_MainEmail_Fix")->SetAsString(QStringLiteral(" a@b.c "));
  TWFixHTMLFileMngr::GetEmailTarget(row.def, false, who, address);
  EXPECT_EQ(address, QStringLiteral("a@b.c"));
}
