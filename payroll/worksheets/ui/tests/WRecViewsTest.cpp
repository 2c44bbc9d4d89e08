// The payroll record views' shared parts on both backends, in process and
// over vivur-server: the lines a person's row gives (which fields qualify,
// hide-empty, back-pay modes, the texts of determinants, pick lists and
// changed values, the order), the parameters' copy with its look-ups, the
// fields page's refusals and the print range page; the personnel record's
// dialog, its print to PDF (a page per person, five persons a packet) and
// the server's refusal of each view's rows without its facility.
#include "client/AccHU.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WBaseRecPrnTmpl.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "payroll/worksheets/ui/WTransRecCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <QFile>

#include <tuple>

namespace {

// The message constants are UTF-8 bytes, so both sides of a comparison have to be decoded that
// way. fromLatin1 would turn each non-ASCII letter into several wrong ones and no refusal would
// match.
QString wrt(const char* s) { return QString::fromUtf8(s); }

// Each call builds a new manager on the shared personnel definition, and its owner is whoever
// takes the pointer. params() hands it on to the parameter object, so no two parameter objects
// share one.
std::unique_ptr<TWDDMngr> wrtFixMngr() {
  TWDDParams p;
  p.DataDef = WDataPatDD().dd_WFixInfPat;
  p.MstDesc = QStringLiteral("fix");
  p.MstBaseGroup = wrkFix;
  return TWDDMngr::New(p);
}

// A detail dataset of the lines, as the views' detail definition has it.
std::unique_ptr<TClientDataSet> wrtLines(bool bp) {
  // fd_Key and fr_Num are the only numbers here; every value column is text, because the lines
  // carry what the user reads and not the raw value.
  auto ds = std::make_unique<TClientDataSet>();
  ds->FieldDefs().Add(QStringLiteral("fd_Key"), TFieldType::ftInteger);
  ds->FieldDefs().Add(QStringLiteral("fr_Num"), TFieldType::ftInteger);
  QStringList texts = {"fr_Name", "fr_OName", "fr_DataType", "fr_EnumGroupCodeName", "fr_NData", "fr_NAuxOName"};
  // The difference, the old value and the old value's second name exist in back-pay lines only.
  if (bp)
    texts << "fr_DData"
          << "fr_OData"
          << "fr_OAuxOName";
  for (const QString& t : texts)
    ds->FieldDefs().Add(t, TFieldType::ftWideString, 255);
  ds->CreateDataSet();
  return ds;
}

// The definitions seeded here decide which lines the tests expect. A change to an order, number,
// name, type or kind below shifts the expected lists in several tests at once, those of the
// derived fixtures included.
class WRecViewsTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    // The second insert selects from the groups, so it gives one member per group. With the single
    // group before it there is exactly one member, which the scalar reads below rely on.
    conn->executeBatch(
        "insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'grades'); "
        "insert into _WEnums (en_GroupKey, en_Code, en_Name, en_OName) select eg_Key, 4, 'senior', 'sr' "
        "from _WEnumGroups");
    // The database gives the keys, so they are read back. Values in the rows hold the member's
    // key, while the lines show its code 4.
    member = conn->scalar("select en_Key from _WEnums").toInt();
    const int group = conn->scalar("select eg_Key from _WEnumGroups").toInt();
    // The defined order (7, 3, 5, 1, 9, 2), the numeric order and the order by name (ahead, bonus,
    // count, grade, nick, rate) all differ, so a sort by the wrong column shows. Kinds 0, 1 and 2
    // are each used, for the tests of the kind masks.
    struct Def {
      int order, num;
      const char* name;
      int type, kind, len;
      const char* pickList;
    } fix[] = {{1, 7, "rate", wdtAmount, 0, 0, nullptr},  {2, 3, "nick", wdtText, 0, 40, nullptr},
               {3, 5, "grade", wdtEnum, 1, 0, nullptr},   {4, 1, "count", wdtInteger, 1, 0, "{1} one\r\n{2} two"},
               {5, 9, "bonus", wdtAmount, 2, 0, nullptr}, {6, 2, "ahead", wdtDate, 0, 0, nullptr}};
    // Only the determinant gets a group key, the others get null. The pick list flag and its text
    // go together: one line per choice, with the stored number in braces, so that a stored 2 reads
    // as "two".
    for (const Def& d : fix)
      conn->execute(
          "insert into _WFixDef (fd_Order, fd_Num, fd_Name, fd_OName, fd_DataType, fd_Kind, fd_StrLen, "
          "fd_EnumGroupKey, fd_IsPickList, fd_PickList) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {DbValue(d.order), DbValue(d.num), DbValue(QString::fromLatin1(d.name)),
           DbValue(QStringLiteral("o-") + QLatin1String(d.name)), DbValue(d.type), DbValue(d.kind), DbValue(d.len),
           d.type == wdtEnum ? DbValue(group) : DbValue(), DbValue(d.pickList ? 1 : 0),
           d.pickList ? DbValue(QString::fromLatin1(d.pickList)) : DbValue()});
    // Pay is the only field of kind 1, and the back-pay test relies on that when it narrows the
    // kinds to that one.
    Def main[] = {{1, 20, "pay", wdtAmount, 1, 0, nullptr},
                  {2, 21, "level", wdtEnum, 0, 0, nullptr},
                  {3, 22, "memo", wdtText, 0, 30, nullptr},
                  {4, 23, "when", wdtDate, 2, 0, nullptr}};
    for (const Def& d : main)
      conn->execute(
          "insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType, md_Kind, md_EnumGroupKey) "
          "values (?, ?, ?, ?, ?, ?)",
          {DbValue(d.order), DbValue(d.num), DbValue(QString::fromLatin1(d.name)), DbValue(d.type), DbValue(d.kind),
           d.type == wdtEnum ? DbValue(group) : DbValue()});
  }
  // Each call gives an object that has read no look-ups yet, which the copy test depends on. The
  // numbers after the record kind are the ones the personnel record's own parameters are checked
  // for further down.
  std::unique_ptr<TWBaseRecParams> params(int recKind) {
    return std::make_unique<TWBaseRecParams>(wrtFixMngr(), recKind, -1, 0, 842, 118, 53);
  }
  // One person's personnel row (two with the second's unknown member).
  std::unique_ptr<TClientDataSet> fixRows(bool second) {
    auto ds = std::make_unique<TClientDataSet>();
    // The columns stand in the order in which AppendRecord gets its values below, so a new column
    // needs its value at the same place in both rows.
    ds->FieldDefs().Add(QStringLiteral("fi_Key"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("fi_FI7"), TFieldType::ftCurrency);
    ds->FieldDefs().Add(QStringLiteral("fi_FI3"), TFieldType::ftWideString, 40);
    ds->FieldDefs().Add(QStringLiteral("fi_FI5"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("fi_FI1"), TFieldType::ftInteger);
    ds->FieldDefs().Add(QStringLiteral("fi_FI9"), TFieldType::ftCurrency);
    ds->FieldDefs().Add(QStringLiteral("fi_FI2"), TFieldType::ftDateTime);
    ds->CreateDataSet();
    // One row covers the kinds of emptiness: rate is zero, nick is empty text, bonus and ahead are
    // null. Only grade and count hold something to show.
    ds->AppendRecord({1, 0, QString(), member, 2, QVariant(), QVariant()});
    // The key 999 belongs to no member, and the rest of the grade's neighbours are mostly null, so
    // with determinants alone this person's one line is that of the unknown member.
    if (second)
      ds->AppendRecord({2, QVariant(), QStringLiteral("x"), 999, QVariant(), QVariant(), QVariant()});
    return ds;
  }
  // A formatted number without the formatter's direction marks and its
  // zero decimals ("12,500/00" is "12,500").
  static QString plain(QString text) {
    // The marks are invisible, so without this a comparison would fail with two texts that look
    // the same.
    text.remove(QChar(0x200F));
    text.remove(QChar(0x1F));
    // Either decimal sign may come from the formatter. Only zero decimals go: "12,500/00" loses
    // its last three characters, while "12,500/25" would stay whole.
    for (const char* zeros : {"/00", ".00"})
      if (text.endsWith(QLatin1String(zeros)))
        text.chop(3);
    return text;
  }
  // The lines as "num|data|aux" (back pay: "num|data|diff|old").
  static QStringList lines(TClientDataSet& ds, bool bp = false) {
    // The walk moves the dataset's own cursor and leaves it at the end, so a caller that wants a
    // certain line afterwards has to locate it.
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      auto text = [&](const char* name) { return plain(ds.FieldByName(QString::fromLatin1(name))->AsString()); };
      QString line = text("fr_Num") + QLatin1Char('|') + text("fr_NData") + QLatin1Char('|');
      // A back-pay line for 50 after 40 reads "20|50|10|40". The second names are left out of that
      // form.
      line += bp ? text("fr_DData") + QLatin1Char('|') + text("fr_OData") : text("fr_NAuxOName");
      out << line;
    }
    return out;
  }
  // Key of the only determinant member, set while the database is prepared and read by the tests
  // as a cell value.
  int member = 0;
};

}  // namespace

TEST_P(WRecViewsTest, APersonsRowGivesALinePerQualifyingField) {
  // The bonus comes in a dataset of its own, next to the person's row. The person's fi_FI9 is null
  // in fixRows, so a "12,500" in the lines can only have come from here, and it has to be merged
  // before hide-empty judges the field.
  auto bonus = std::make_unique<TClientDataSet>();
  bonus->FieldDefs().Add(QStringLiteral("fi_FI9"), TFieldType::ftCurrency);
  bonus->CreateDataSet();
  bonus->AppendRecord({QVariant::fromValue(Currency::fromInt64(12500))});
  // Types and kinds are bit masks. 0x3fff has all 14 data type bits set. Kinds 7 takes 0, 1 and 2,
  // while 5 leaves out kind 1 and so drops grade and count; with the zero rate and the empty nick
  // hidden, only the bonus is left.
  struct Case {
    const char* name;
    bool hideEmpty;
    unsigned types, kinds;
    int order;
    bool two;
    // Expected lines in their order. In the case with two persons the second gives "5||":
    // hide-empty looks at the stored value, 999, and not at the empty text it leads to, so the
    // line stays.
    QStringList lines;
  } cases[] = {
      {"hide-empty drops zero, empty text and null",
       true,
       0x3fff,
       7,
       wfoDefined,
       false,
       {"5|(4)  senior|sr", "1|two|", "9|12,500|"}},
      {"every field without it",
       false,
       0x3fff,
       7,
       wfoDefined,
       false,
       {"7|0|", "3||", "5|(4)  senior|sr", "1|two|", "9|12,500|", "2||"}},
      {"by number", false, 0x3fff, 7, wfoNum, false, {"1|two|", "2||", "3||", "5|(4)  senior|sr", "7|0|", "9|12,500|"}},
      {"by name", true, 0x3fff, 7, wfoName, false, {"9|12,500|", "1|two|", "5|(4)  senior|sr"}},
      {"no determinants", true, 0x3fff & ~(1u << wdtEnum), 7, wfoDefined, false, {"1|two|", "9|12,500|"}},
      {"no orders' fields", true, 0x3fff, 5, wfoDefined, false, {"9|12,500|"}},
      {"an unknown member shows nothing", true, 1u << wdtEnum, 7, wfoDefined, true, {"5|(4)  senior|sr", "5||"}},
  };
  // Parameters, person rows and lines are made anew for each case, since Run fills the detail and
  // then locks it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = params(wrvFix);
    p->HideEmpty = c.hideEmpty;
    p->DataTypes = c.types;
    p->FixKinds = c.kinds;
    p->FieldOrder = c.order;
    auto master = fixRows(c.two);
    auto detail = wrtLines(false);
    TWBaseRecProcess::Run(*p, *master, *detail, bonus.get(), p->DDMngr->MstDSD());
    EXPECT_EQ(lines(*detail), c.lines);
    // The lines are for display only. They must not be open to editing, nor stand in the change
    // log as inserts waiting to be applied.
    EXPECT_TRUE(detail->ReadOnly);
    EXPECT_EQ(detail->ChangeCount(), 0);
  }
  // What a line says of its field.
  auto p = params(wrvFix);
  // Field 3 is empty text for this person, so with hide-empty on there would be no line to locate
  // below.
  p->HideEmpty = false;
  auto master = fixRows(false);
  auto detail = wrtLines(false);
  TWBaseRecProcess::Run(*p, *master, *detail, bonus.get(), p->DDMngr->MstDSD());
  // Fatal on a miss, because the checks after it would otherwise read whatever line the cursor
  // happens to be on.
  ASSERT_TRUE(detail->Locate(QStringLiteral("fr_Num"), 3));
  EXPECT_EQ(detail->FieldByName(QStringLiteral("fr_Name"))->AsString(), QStringLiteral("nick"));
  EXPECT_EQ(detail->FieldByName(QStringLiteral("fr_OName"))->AsString(), QStringLiteral("o-nick"));
  // The length follows the type's name for text only: 40 from the definition gives "(40)", and the
  // determinant below gets no such addition.
  EXPECT_EQ(detail->FieldByName(QStringLiteral("fr_DataType"))->AsString(), WFieldValueKindName(wdtText) + "(40)");
  ASSERT_TRUE(detail->Locate(QStringLiteral("fr_Num"), 5));
  // Code and name of the group, not its key: group 1, "grades", reads "(1) grades".
  EXPECT_EQ(detail->FieldByName(QStringLiteral("fr_EnumGroupCodeName"))->AsString(), QStringLiteral("(1) grades"));
  EXPECT_EQ(detail->FieldByName(QStringLiteral("fr_DataType"))->AsString(), WFieldValueKindName(wdtEnum));
}

TEST_P(WRecViewsTest, BackPayLinesFollowTheirModeAndMarkChangedCodes) {
  // One row holds each field three times, as the new value, the difference and the old value. That
  // makes twelve columns, named by WFieldColName so that Run finds them under the names it looks
  // for.
  auto ds = std::make_unique<TClientDataSet>();
  for (int n : {20, 21, 22, 23})
    for (int kind : {wrkMain, wrkMainDiff, wrkMainOther}) {
      // The difference and the old value take the type of the field itself, even for text and
      // dates, where no difference is filled in below.
      const TFieldType t = n == 20   ? TFieldType::ftCurrency
                           : n == 21 ? TFieldType::ftInteger
                           : n == 22 ? TFieldType::ftWideString
                                     : TFieldType::ftDateTime;
      ds->FieldDefs().Add(WFieldColName(kind, n, 0), t, n == 22 ? 30 : 0);
    }
  ds->CreateDataSet();
  // pay 50 after 40 (difference 10); level changed; memo unchanged; when
  // empty everywhere.
  ds->Append();
  // Works on the row opened by Append, so every call has to come before Post. For level the
  // difference 1 says no more than that the code changed: a difference of codes has no meaning to
  // show, so its line has "****". The old value 0 names no member and shows as nothing.
  auto set = [&](int kind, int n, const QVariant& v) { ds->FieldByName(WFieldColName(kind, n, 0))->SetValue(v); };
  set(wrkMain, 20, QVariant::fromValue(Currency::fromInt64(50)));
  set(wrkMainDiff, 20, QVariant::fromValue(Currency::fromInt64(10)));
  set(wrkMainOther, 20, QVariant::fromValue(Currency::fromInt64(40)));
  set(wrkMain, 21, member);
  set(wrkMainDiff, 21, 1);
  set(wrkMainOther, 21, 0);
  set(wrkMain, 22, QStringLiteral("same"));
  set(wrkMainOther, 22, QStringLiteral("same"));
  ds->Post();
  // The four fields tell the modes apart: pay and level have a difference, memo has a value
  // without one, and when has neither. wbpAll keeps all four, wbpLatest those with a current
  // value, wbpDiff those with a difference. wbpEither matches wbpLatest here, as no field has a
  // difference without a current value.
  struct Case {
    int mode;
    QStringList lines;
  } cases[] = {
      {wbpAll, {"20|50|10|40", "21|(4)  senior|****|", "22|same||same", "23|||"}},
      {wbpLatest, {"20|50|10|40", "21|(4)  senior|****|", "22|same||same"}},
      {wbpDiff, {"20|50|10|40", "21|(4)  senior|****|"}},
      {wbpEither, {"20|50|10|40", "21|(4)  senior|****|", "22|same||same"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto p = params(wrvBP);
    p->BPDisplayMode = c.mode;
    auto detail = wrtLines(true);
    // Run is called here without a bonus dataset and without a master definition; back-pay lines
    // need neither.
    TWBaseRecProcess::Run(*p, *ds, *detail);
    EXPECT_EQ(lines(*detail, true), c.lines);
  }
  // The main kinds choose too.
  auto p = params(wrvBP);
  p->BPDisplayMode = wbpAll;
  // The mask has only the bit of kind 1, so although the mode shows everything, pay alone is left.
  p->MainKinds = 1u << 1;
  auto detail = wrtLines(true);
  TWBaseRecProcess::Run(*p, *ds, *detail);
  EXPECT_EQ(lines(*detail, true).size(), 1);
}

TEST_P(WRecViewsTest, TheParametersCopyTheirChoicesAndLookUpsOnce) {
  auto a = params(wrvFix);
  // None of these choices should be a default, or the comparison after Assign could pass without
  // anything having been copied.
  a->DataTypes = 5;
  a->FixKinds = 2;
  a->HideEmpty = false;
  a->FieldOrder = wfoName;
  a->Format.DecimalDigits = 7;
  a->MstFix->FromNum = a->MstFix->ToNum = 12;
  // This has to come before the members are deleted, so that the object holds the look-up by then.
  // It is keyed by the member's key as text.
  ASSERT_EQ(a->Enums().size(), 1);
  EXPECT_EQ(a->Enums().value(QString::number(member)).Name, QStringLiteral("senior"));
  // The copy needs no read of its own: the members are gone meanwhile.
  conn->execute("delete from _WEnums");
  // Made after the delete, so a read of its own would find nothing. A size of 1 can only mean that
  // Assign brought the look-up along.
  auto b = params(wrvFix);
  b->Assign(*a);
  EXPECT_EQ(b->Enums().size(), 1);
  // All five choices are compared at once; a new choice in the parameters should join both ties.
  EXPECT_EQ(std::tie(b->DataTypes, b->FixKinds, b->HideEmpty, b->FieldOrder, b->Format.DecimalDigits),
            std::tie(a->DataTypes, a->FixKinds, a->HideEmpty, a->FieldOrder, a->Format.DecimalDigits));
  // The person selection is an object inside the parameters, and its range has to come across as
  // well.
  EXPECT_EQ(b->MstFix->FromNum, 12);
  // Another record kind is refused.
  auto main = params(wrvMain);
  // Written out, not as EXPECT_THROW, because the text of the refusal is checked too. Without
  // ADD_FAILURE an Assign that refused nothing would pass silently.
  try {
    main->Assign(*a);
    ADD_FAILURE() << "not refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wrt(SWRecKindMismatch));
  }
  // A fresh object reads: none left now.
  EXPECT_TRUE(params(wrvFix)->Enums().isEmpty());
  // The report variables: the person selection's, then 403 and 404.
  a->FixCondCaption = QStringLiteral("c");
  a->FixOrderCaption = QStringLiteral("o");
  QVariant v;
  a->GetReportVariable(WFixCondVar, v);
  EXPECT_EQ(v.toString(), QStringLiteral("c"));
  a->GetReportVariable(WFixOrderVar, v);
  EXPECT_EQ(v.toString(), QStringLiteral("o"));
}

TEST_P(WRecViewsTest, TheFieldsAndRangePagesRefuseWhatCannotBeShown) {
  // The frames need a form as parent. They are created with the host as owner, so freeing the host
  // is enough and neither frame is freed on its own.
  TForm* host = Create<TForm>(nullptr);
  struct Free {
    TForm* f;
    ~Free() { f->Free(); }
  } guard{host};
  auto* f = Create<TWBaseRecParamsFrame>(host);
  f->SetParent(host);
  auto p = params(wrvFix);
  f->SetParams(*p);
  EXPECT_EQ(f->cb_AllTypes->State(), cbChecked);
  // The list's handler is called by hand after the change, standing in for the user's click. It is
  // the handler that brings the box for all types up to date: one of fourteen is now off, so the
  // box goes grey.
  f->clb_DataTypes->SetChecked(3, false);
  f->clb_DataTypes->OnClickCheck(f->clb_DataTypes);
  EXPECT_EQ(f->cb_AllTypes->State(), cbGrayed);
  // A refusal hangs on a list being both shown and empty. The fourth case has no kind ticked at
  // all and still passes, since both kind lists are hidden. The type list is asked in every case.
  struct Case {
    const char* name;
    bool fixVisible, mainVisible;
    unsigned types, fixKinds, mainKinds;
    const char* refusal;
  } cases[] = {
      {"no data type", true, false, 0, 7, 0, SWNoDataTypeChecked},
      {"no personnel kind", true, false, 1, 0, 0, SWNoFixKindChecked},
      {"no main kind", false, true, 1, 0, 0, SWNoMainKindChecked},
      {"a hidden list is not asked", false, false, 1, 0, 0, nullptr},
      {"enough", true, true, 1, 1, 4, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p->DataTypes = c.types;
    p->FixKinds = c.fixKinds;
    p->MainKinds = c.mainKinds;
    f->SetParams(*p);
    // Which lists show has to be settled before Validate, which skips the hidden ones.
    f->ShowLists(c.fixVisible, c.mainVisible, false);
    // Stays empty when nothing is thrown, which is what an accepted case expects.
    QString said;
    try {
      f->Validate();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said, c.refusal ? wrt(c.refusal) : QString());
  }
  // "تمام انواع" ticks and clears them all.
  f->cb_AllTypes->SetChecked(true);
  // Ticking first and clearing second takes the box through both full states. The last case above
  // left a single type ticked, so the list has really changed each time.
  f->cb_AllTypes->SetChecked(false);
  TWBaseRecParams back(wrtFixMngr(), wrvFix, -1, 0, 842, 118, 53);
  // GetParams writes back what is ticked, here nothing at all, and does not refuse. An empty
  // choice is Validate's business, so a caller has to ask that first.
  f->GetParams(back);
  EXPECT_EQ(back.DataTypes, 0u);
  f->cb_AllTypes->SetChecked(true);
  // The position in the radio group is the value of the field order itself, so the items must stay
  // in the order of the wfo constants.
  f->rg_FieldOrder->SetItemIndex(wfoNum);
  f->GetParams(back);
  EXPECT_EQ(back.DataTypes, 0x3fffu);
  EXPECT_EQ(back.FieldOrder, wfoNum);

  auto* range = Create<TWMstFixParamsPrnFrame>(host);
  range->SetParent(host);
  // The user's print settings give the defaults.
  p->MstFix->NewPagePerMaster = false;
  range->SetParams(*p->MstFix);
  // Page numbers can start again for each person only where each person starts a page, so the
  // second box is open only while the first is ticked.
  EXPECT_FALSE(range->cb_ResetPageNum->Enabled());
  // Only a range with both ends given and the first above the last is refused, as 10 to 5. An
  // empty end leaves the range open, and equal ends mean one person.
  struct Range {
    const char *from, *to;
    bool refused;
  } ranges[] = {{"10", "5", true}, {"0", "5", false}, {"5", "", false}, {"5", "5", false}};
  for (const Range& r : ranges) {
    SCOPED_TRACE(std::string(r.from) + "-" + r.to);
    range->edt_StPNum->SetText(QLatin1String(r.from));
    range->edt_EndPNum->SetText(QLatin1String(r.to));
    QString said;
    try {
      range->Validate();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said, r.refused ? wrt(SWBadFixNumRange) : QString());
  }
  // The edits still hold 5 and 5 from the last range above, and GetParams reads those below.
  // Another last row in that table changes the numbers expected there.
  range->cb_NoEmptyMasters->SetChecked(true);
  range->cb_NewPagePerFix->SetChecked(true);
  EXPECT_TRUE(range->cb_ResetPageNum->Enabled());
  range->cb_ResetPageNum->SetChecked(true);
  range->GetParams(*p->MstFix);
  EXPECT_EQ(std::tie(p->MstFix->FromNum, p->MstFix->ToNum), std::make_tuple(int64_t(5), int64_t(5)));
  // The box says what to leave out and the parameter says what to print, so the value is turned
  // round on the way.
  EXPECT_FALSE(p->MstFix->PrintEmptyMasters);
  EXPECT_TRUE(p->MstFix->NewPagePerMaster);
  EXPECT_TRUE(p->MstFix->ResetPageNumPerMaster);
}

TEST_P(WRecViewsTest, EachViewsManagerReadsItsValueColumnsAndCarriesTheLines) {
  auto* module = Create<TWRecDD_DM>(nullptr);
  // Frees the module also when one of the fatal checks below returns early. The managers made in
  // the loop are gone by then.
  struct Free {
    TWRecDD_DM* m;
    ~Free() { m->Free(); }
  } guard{module};
  auto names = [](const TDataSetDef* def) {
    QStringList out;
    for (int i = 0; i < def->Fields()->Count(); ++i)
      out << def->Fields()->GetItem(i)->FieldName;
    return out;
  };
  // The lists are compared in order, so these seven have to stand as the definition has them, with
  // each view's own value columns after them.
  const QStringList base{"fd_Key",      "fr_DisplayOrder",     "fr_Num", "fr_Name", "fr_OName",
                         "fr_DataType", "fr_EnumGroupCodeName"};
  // The value columns carry the numbers of the seeded definitions: 7, 5 and 9 for personnel, 20
  // and 21 for the main fields. Back pay has three columns for field 20, told apart by their
  // prefix.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TWRecDDMngr>()> make;
    int ddId;
    const char* table;
    QStringList alwaysRead, notRead, lines;
  } cases[] = {
      {"personnel",
       [&] { return module->MakeFixRecDDMngr(); },
       WFixRecDDId,
       "_WFixInf",
       {"fi_FI7", "fi_FI5", "fi_FI9"},
       {},
       base + QStringList{"fr_NData", "fr_NAuxOName"}},
      {"main",
       [&] { return module->MakeMainRecDDMngr(); },
       WMainRecDDId,
       "_WMainInf",
       {"mi_MA20", "mi_MA21"},
       {"fi_FI7", "fi_FI5"},
       base + QStringList{"fr_NData", "fr_NAuxOName"}},
      {"back pay",
       [&] { return module->MakeBPRecDDMngr(); },
       WBPRecDDId,
       "_WMainInf",
       {"mi_MA20", "mi_DM20", "mi_OM20"},
       {"fi_FI7"},
       base + QStringList{"fr_NData", "fr_NAuxOName", "fr_DData", "fr_OData", "fr_OAuxOName"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = c.make();
    EXPECT_EQ(m->DataDef()->DDId, c.ddId);
    EXPECT_EQ(m->MstDSD()->TableName, QLatin1String(c.table));
    // The lines are made from these columns of the person's row. They have to be marked as always
    // used, since a form that shows only the lines names none of them itself.
    for (const QString& col : c.alwaysRead) {
      const TDDField* f = m->MstDSD()->FindField(col);
      ASSERT_NE(f, nullptr) << col.toStdString();
      EXPECT_TRUE(f->AlwaysUsed) << col.toStdString();
    }
    // A column that is missing altogether is as good as one that is not read, so only those found
    // are checked.
    for (const QString& col : c.notRead)
      if (const TDDField* f = m->MstDSD()->FindField(col))
        EXPECT_FALSE(f->AlwaysUsed) << col.toStdString();
    // No display order of the manager's own on the master.
    EXPECT_EQ(m->MstDSD()->FindField(QStringLiteral("DisplayOrder")), nullptr);
    const TWDataSetDef* lines = m->LinesDSD();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->Name(), QStringLiteral("WDDDetDSD"));
    // The lines are made by Run from the person's row and not read, so the definition carries a
    // condition meant to bring no rows. SuppressAutoMD goes with it: the lines have no column with
    // the person's key by which they could be tied to him.
    EXPECT_EQ(lines->WhereClause, QStringLiteral("fd_Key = -1"));
    EXPECT_TRUE(lines->SuppressAutoMD);
    EXPECT_EQ(lines->MasterDataSetDef(), m->MstDSD());
    EXPECT_EQ(names(lines), c.lines);
  }
  // The views' report variables, the person conditions and order among them.
  bool cond = false, order = false;
  // Both flags are gathered over the whole list, since the two variables may stand anywhere in it.
  for (int i = 0; i < module->dd_WFixRecPat->VirtualFields()->Count(); ++i) {
    cond = cond || module->dd_WFixRecPat->VirtualFields()->GetItem(i)->ContentId == WFixCondVar;
    order = order || module->dd_WFixRecPat->VirtualFields()->GetItem(i)->ContentId == WFixOrderVar;
  }
  EXPECT_TRUE(cond && order);
  EXPECT_EQ(TWRecDD_DM::FixRecActFlags(), 33);
  // The complete personnel record's parameters carry the lines as their detail.
  TWFixRecParams fix;
  EXPECT_EQ(fix.DataDef->DDId, WFixRecDDId);
  ASSERT_NE(fix.DetailDSD, nullptr);
  EXPECT_EQ(fix.DetailDSD->Name(), QStringLiteral("WDDDetDSD"));
  EXPECT_EQ(std::tie(fix.RecKind, fix.TransKindKey, fix.ReportKind, fix.SettingNum),
            std::make_tuple(int(wrvFix), -1, 842, 118));
  EXPECT_EQ(fix.MstFix->GetDeptColumnKind(), 0);
  EXPECT_EQ(fix.MstFix->GetFacility(), WAllDeptsRepFacility);
  EXPECT_EQ(fix.MstFix->Filter()->Kind, 53);
}

namespace {

// The personnel record over three persons of two departments, read from
// the server.
class WFixRecTest : public WRecViewsTest {
 protected:
  void prepareDatabase() override {
    // The base goes first, as the value columns added below belong to the fields it defines.
    WRecViewsTest::prepareDatabase();
    conn->executeBatch("insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u')");
    conn->beginTransaction();
    using O = WDataTables::TWFieldOwner;
    // Numbers and types repeat the personnel definitions of the base fixture, and text needs its
    // length too. A field defined there without a column here could not be read from the server.
    for (const auto& f :
         {WDataTables::TWValueField{O::Fix, 7, wdtAmount}, WDataTables::TWValueField{O::Fix, 3, wdtText, 40},
          WDataTables::TWValueField{O::Fix, 5, wdtEnum}, WDataTables::TWValueField{O::Fix, 1, wdtInteger},
          WDataTables::TWValueField{O::Fix, 9, wdtAmount}, WDataTables::TWValueField{O::Fix, 2, wdtDate}})
      WDataTables::AddFieldColumns(*conn, f);
    conn->commit();
    struct Person {
      int num, dept;
      // The raw stored amount, in ten-thousandths: 70000 shows as 7 in the lines.
      int64_t rate;
      const char* nick;
    } persons[] = {{10, 1, 70000, "ten"}, {20, 2, 0, "twenty"}, {30, 1, 0, ""}};
    // The statement inserts one person per unit, and there is one unit. The literal 2 gives
    // everyone the count "two", so each has at least one line. Grade, bonus and date stay null and
    // are hidden.
    for (const Person& p : persons)
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI7, "
          "fi_FI3, fi_FI1) select ?, ?, 's', 'n', ?, ou_Key, ?, ?, 2 from _WOrgUnits",
          {DbValue(p.num), DbValue(p.num), DbValue(p.dept), DbValue(p.rate), DbValue(QString::fromLatin1(p.nick))});
  }
  void SetUp() override {
    WRecViewsTest::SetUp();
    // A skip or a fatal failure in the base returns only from the base's own SetUp, so it has to
    // be asked for here before anything is built on it.
    if (IsSkipped() || HasFatalFailure())
      return;
    module = Create<TWRecDD_DM>(nullptr);
  }
  // Takes things down in the reverse order of their making: frames, module, then what the base
  // holds. The module is still null when SetUp returned early.
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (module)
      module->Free();
    module = nullptr;
    WRecViewsTest::TearDown();
  }
  int fixKey(int num) { return conn->scalar("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}).toInt(); }
  // The department parameters live only during this call, so Prepare has to take what it needs
  // from them before it returns. The frame joins the list for TearDown after that; when Prepare
  // refuses by an exception, nothing is added.
  TWFixRecCDSFrame* open(int num, const char* depts) {
    TWDeptOUParams d(0, WAllDeptsRepFacility, true);
    d.DeptNums = QString::fromLatin1(depts);
    TWFixRecCDSFrame* f = TWFixRecCDSFrame::Prepare(fixKey(num), &d);
    frames.push_back(f);
    return f;
  }
  static QString person(TWFixRecCDSFrame* f) { return f->DynCDS->FieldByName(QStringLiteral("fi_Num"))->AsString(); }
  TWRecDD_DM* module = nullptr;
  std::vector<TChildFrame*> frames;
};

}  // namespace

TEST_P(WFixRecTest, TheRecordShowsThePersonsLinesAndStepsWithinItsDepartments) {
  TWFixRecCDSFrame* f = open(10, "1");
  EXPECT_EQ(f->Caption(), QString::fromUtf8(SWFixRecDlgCaption));
  EXPECT_EQ(person(f), QStringLiteral("10"));
  TOrvaCDS* detail = f->GetDetCDS();
  ASSERT_NE(detail, nullptr);
  // Hide-empty: the rate, the nickname and the count.
  EXPECT_EQ(lines(*detail), (QStringList{"7|7|", "3|ten|", "1|two|"}));
  ASSERT_NE(f->dbg_Lines, nullptr);
  // Above the lines, without a stored form, the person they are of.
  const auto header = [](TWFixRecCDSFrame* r) {
    QStringList shown;
    for (const char* name : {"edt_fi_Num", "edt_fi_Surname", "edt_fi_Name"})
      if (auto* e = dynamic_cast<TZfdDBEdit*>(r->FindComponent(QLatin1String(name)))) {
        // The letters shown, without the direction marks of a number.
        QString text = e->GetText();
        text.removeIf([](QChar c) { return !c.isPrint(); });
        shown << text;
      }
    return shown.join(QLatin1Char('|'));
  };
  EXPECT_EQ(header(f), QStringLiteral("10|s|n"));
  // Others ask the frame for its person by this message, so the answer has to follow each step, as
  // the same check after the step shows.
  EXPECT_EQ(f->Perform(fmPersonKey), fixKey(10));
  // The next person of department 1 is 30, whose rate and nickname are empty.
  f->StepFix(true);
  EXPECT_EQ(person(f), QStringLiteral("30"));
  EXPECT_EQ(header(f), QStringLiteral("30|s|n"));
  EXPECT_EQ(lines(*f->GetDetCDS()), QStringList{"1|two|"});
  EXPECT_EQ(f->Perform(fmPersonKey), fixKey(30));
  {
    // Has to exist before the step, since it answers the message box that would otherwise wait for
    // a user. The block ends its life before the later steps, which are to show no message.
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->StepFix(true), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SWNoNextFix)});
  }
  // A step that finds no one leaves the record where it was, which is what lets the step back
  // reach 10.
  EXPECT_EQ(person(f), QStringLiteral("30"));
  f->StepFix(false);
  EXPECT_EQ(person(f), QStringLiteral("10"));
  // Every department: 20 comes between them.
  TWFixRecCDSFrame* all = open(10, "AA");
  all->StepFix(true);
  EXPECT_EQ(person(all), QStringLiteral("20"));
  EXPECT_EQ(lines(*all->GetDetCDS()), (QStringList{"3|twenty|", "1|two|"}));
  // The record as the user sees it.
  all->SetBounds(0, 0, 760, 360);
  // The picture goes to the folder named by the environment variable, or to the tests' temporary
  // folder when it is not set.
  SaveScreenshot(
      all, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/WFixRecCDSFrame.png"));
}

// The personnel view's (842) and one event's view's (846) forms, print
// templates and column sets open in the payroll record form dialog (not the
// worksheets' one), the event view's for the kind the command names; a new
// form's defaults come from the view, of that kind.
TEST_P(WFixRecTest, TheDefinitionDialogsOfTheViewsOpen) {
  conn->execute("insert into _WTransKinds (trk_Code, trk_Name) values (6, 'mission')");
  // Commands and parameters name an event kind by its key, not by its code 6, so the key is read
  // back.
  const int kind = conn->scalar("select trk_Key from _WTransKinds where trk_Code = 6").toInt();
  conn->beginTransaction();
  // An event kind has a table of its own, which has to exist before its view can be opened. The
  // view reads it over the server, hence the commit first.
  WDataTables::CreateTransInfTable(*conn, kind);
  conn->commit();
  // The kinds have to be registered before the check, which looks up dialog and frame by form
  // kind.
  RegisterWFixRecDefKinds();
  RegisterWTransRecDefKinds();
  const TClassInfo* plain = &TWZfdDefDlg::StaticClassInfo();
  wdefstest::CheckDefKindDialogs(
      *conn,
      {{WFixRecFormKind, 0, plain, &TWFixRecCDSFrame::StaticClassInfo()},
       {WTransRecFormKind, kind, plain, &TWTransRecCDSFrame::StaticClassInfo(), QStringLiteral("mission")}},
      [&](const wdefstest::TDefKindCase& c, TBaseCDSFrame* made) {
        // The cast below holds for the event view only; for the personnel frame it would be wrong,
        // so that case leaves first.
        if (c.FormKind != WTransRecFormKind)
          return;
        TWTransRecParams* p = static_cast<TWTransRecCDSFrame*>(made)->TransRecParams();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->TransKindKey, kind);
      });
}

TEST_P(WFixRecTest, TheRecordNeedsFacility968) {
  // The right is taken away before the frame opens, since the refusal comes from Prepare: one
  // message, then the silent EAbort.
  withoutFacilities({WFixRecFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(open(10, "AA"), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// Ctrl+F9 opens the person's monthly variables once that view is there;
// until then its button stays hidden and the key does nothing.
TEST_P(WFixRecTest, TheMonthlyVariablesButtonWaitsForItsView) {
  // The link is one variable for the whole program, and the function put there holds references to
  // this test's locals. Left in place, it would reach into a finished test, so it is cleared
  // however this one ends.
  struct Reset {
    ~Reset() { WFixInfLinks::ShowWRRec = nullptr; }
  } reset;
  WFixInfLinks::ShowWRRec = nullptr;
  quint16 key = 120;
  TWFixRecCDSFrame* before = open(10, "1");
  ASSERT_NE(before->btn_View, nullptr);
  EXPECT_FALSE(before->btn_View->Visible());
  // The link is empty at this point, so the frame has to look before it calls.
  before->FrameKeyDown(key, 1u << ssCtrl);
  int shownKey = 0;
  QString shownDepts;
  // The parameter fixKey hides the fixture's method of that name inside this function only; the
  // check at the end uses the method again. The departments may come as null and are asked for
  // before use.
  WFixInfLinks::ShowWRRec = [&](int fixKey, int, const TWDeptOUParams* depts, const TWMainParams*, bool) {
    shownKey = fixKey;
    shownDepts = depts ? depts->DeptNums : QString();
  };
  // A new frame is opened because the button's visibility is checked on one that was made with the
  // link already in place.
  TWFixRecCDSFrame* f = open(30, "1");
  EXPECT_TRUE(f->btn_View->Visible());
  EXPECT_EQ(f->btn_View->Hint(), wrt(SWWRRecOfFixHint));
  key = 120;
  f->FrameKeyDown(key, 1u << ssCtrl);
  // The key is passed by reference and set to zero once handled, so that nothing else acts on it.
  // That is why it is set to 120 anew before the call.
  EXPECT_EQ(key, 0);
  EXPECT_EQ(shownKey, fixKey(30));
  EXPECT_EQ(shownDepts, QStringLiteral("1"));
}

// The dialog refuses what cannot show a record and hands the chosen person
// to the frame.
TEST_P(WFixRecTest, TheDialogRefusesWhatCannotShowARecord) {
  // Made without Prepare, so it has no person yet, and the dialog is what gives it one.
  auto* f = Create<TWFixRecCDSFrame>();
  frames.push_back(f);
  // Each refused case lacks one thing and has the rest in order, so the message can only be about
  // that one.
  struct Case {
    const char* name;
    const char* num;
    unsigned types, kinds;
    bool formsWithoutChoice;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"no person", "", 0x3fff, 7, false, SWFixNumMissing},
      {"no data type", "10", 0, 7, false, SWNoDataTypeChecked},
      {"no personnel kind", "10", 0x3fff, 0, false, SWNoFixKindChecked},
      {"forms to choose from, none chosen", "10", 0x3fff, 7, true, SWRecNoDisplayForm},
      {"enough", "20", 0x3fff, 7, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dlg = static_cast<TWFixRecDlg*>(f->CreateReportDlg());
    struct Free {
      TWFixRecDlg* d;
      ~Free() { d->Free(); }
    } guard{dlg};
    // Fills the controls from the frame first; whatever the case sets afterwards overrides it. The
    // other way round the case's values would be lost.
    dlg->ParamsToControls(f);
    EXPECT_EQ(dlg->GetText(), wrt(SWFixRecDlgCaption));
    EXPECT_EQ(dlg->MstFixFrame->lbl_PNum->Caption(), wrt(SWFixRecPNumCaption));
    // The main kinds have no part in a personnel record, and as their list is hidden, Validate
    // does not ask for a choice there.
    EXPECT_FALSE(dlg->RecParamsFrame->clb_MainKinds->Visible());
    dlg->MstFixFrame->edt_PNum->SetText(QLatin1String(c.num));
    for (int i = 0; i < 14; ++i)
      dlg->RecParamsFrame->clb_DataTypes->SetChecked(i, c.types & (1u << i));
    for (int i = 0; i < 3; ++i)
      dlg->RecParamsFrame->clb_FixKinds->SetChecked(i, c.kinds & (1u << i));
    if (c.formsWithoutChoice) {
      // The item's object is a number in a pointer's clothing and must not be followed. With an
      // item in the list and none selected the dialog asks for a form; the accepted case shows
      // that without this step it does not.
      dlg->cb_Zfd->Items()->AddObject(QStringLiteral("a form"), reinterpret_cast<TObject*>(intptr_t(7)));
      dlg->cb_Zfd->SetItemIndex(-1);
    }
    QString said;
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said, c.refusal ? wrt(c.refusal) : QString());
    if (!c.refusal) {
      // Only accepted input is carried over. The typed number 20 becomes the range's start, and
      // the person's key is looked up from it.
      dlg->ControlsToParams(f);
      EXPECT_EQ(f->RecParams()->MstFix->MasterKey, fixKey(20));
      EXPECT_EQ(f->RecParams()->MstFix->FromNum, 20);
    }
  }
  // The chosen person is the one the record reads.
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(person(f), QStringLiteral("20"));
}

namespace {

// The record printed to PDF through a stored column set: each person's
// number over his lines' numbers, names and values.
class WFixRecPrintTest : public WFixRecTest {
 protected:
  // The stored column set refers to columns of both definitions, so it can be made only after the
  // base has set up the database.
  void SetUp() override {
    WFixRecTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    TWFixRecParams p;
    // The manager belongs to p, so p has to live until the column set is written.
    auto* rec = static_cast<TWRecDDMngr*>(p.DDMngr.get());
    // Four widths for four columns. The person's band fills the first with his number; the lines
    // leave that one blank and put number, name and value in the other three.
    const int num = StoreColumnSet(*conn, WFixRecFormKind, "TWFixRecPrnTmpl",
                                   MasterDetailColumnSetDfm({30, 40, 60, 60}, rec->MstDSD(), {"fi_Num"},
                                                            rec->LinesDSD(), {"", "fr_Num", "fr_Name", "fr_NData"}));
    // Makes the new set the user's choice for this form kind, so that the print takes it without
    // being asked.
    app->GetSettings()->SetUserMDDef(WFixRecFormKind, num, false);
  }
  // The template of the record of person 10, as its print command makes it.
  TWFixRecPrnTmpl* prepared() {
    // The caller has to free the template, while the frame stays in the list for TearDown. The
    // tests do so through a guard in their own body, so the template goes before the frame it was
    // made from.
    TWFixRecCDSFrame* f = open(10, "AA");
    auto* t = static_cast<TWFixRecPrnTmpl*>(f->CreatePrnTemplate());
    f->PreparePrnTemplate(t);
    return t;
  }
  // Through the print dialog as the user sets it; the pages' texts.
  QStringList print(TWFixRecPrnTmpl* t, const std::function<void(TWFixRecPrnDlg*)>& fill, const char* name) {
    auto* dlg = Create<TWFixRecPrnDlg>(nullptr);
    // The order is that of a user at the dialog: load from the template, change, check, write
    // back. What fill sets reaches the template only through ApplySetup.
    dlg->LoadSetup(nullptr, t);
    fill(dlg);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    // The hook is shared by all prints, so it is set for this run and emptied again after it.
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    // A file left from an earlier run would be read as this one's result if nothing were printed.
    // The cases of one test even share a name.
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    // The run gets a pointer variable of its own, of the base type. The callers still use t
    // afterwards, to read its dataset and to free it.
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    SetPrnPageAnalyzer({});
    return cupsqueue::PdfPageTexts(pdf);
  }
  // Empty ends leave the range open, and then everyone is printed.
  static void range(TWFixRecPrnDlg* d, const char* from, const char* to, bool newPage) {
    d->MstFixPrnFrame->edt_StPNum->SetText(QLatin1String(from));
    d->MstFixPrnFrame->edt_EndPNum->SetText(QLatin1String(to));
    d->MstFixPrnFrame->cb_NewPagePerFix->SetChecked(newPage);
  }
};

}  // namespace

TEST_P(WFixRecPrintTest, TwoPersonsPrintEachOnHisOwnPageWithHisLines) {
  TWFixRecPrnTmpl* t = prepared();
  // Objects of the platform are released by Free and not by delete, hence the deleter.
  std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
  const QStringList pages = print(
      t, [](TWFixRecPrnDlg* d) { range(d, "10", "20", true); }, "WFixRecTwo.pdf");
  // Fatal, because the pages are indexed right below. The same check shows that the new page per
  // person took effect.
  ASSERT_EQ(pages.size(), 2) << pages.join("\n---\n").toStdString();
  // Person 10: his rate, nickname and count; person 20: his nickname and count.
  for (const char* w : {"rate", "nick", "ten", "count", "two"})
    EXPECT_TRUE(pages[0].contains(QLatin1String(w))) << w << "\n" << pages[0].toStdString();
  EXPECT_FALSE(pages[0].contains(QLatin1String("twenty"))) << pages[0].toStdString();
  for (const char* w : {"nick", "twenty", "count", "two"})
    EXPECT_TRUE(pages[1].contains(QLatin1String(w))) << w << pages[1].toStdString();
  EXPECT_FALSE(pages[1].contains(QLatin1String("rate"))) << "hide-empty drops his zero rate";
}

// Only the amounts: person 20's rate is zero, so he has no line; he
// prints (his number alone) unless persons without lines are left out.
TEST_P(WFixRecPrintTest, APersonWithoutLinesPrintsOnlyWhenAsked) {
  struct Case {
    bool leaveOut;
    int pages;
  } cases[] = {{false, 2}, {true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leaveOut);
    TWFixRecPrnTmpl* t = prepared();
    std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
    const QStringList pages = print(
        t,
        [&](TWFixRecPrnDlg* d) {
          range(d, "10", "20", true);
          d->MstFixPrnFrame->cb_NoEmptyMasters->SetChecked(c.leaveOut);
          // The position in the list is the data type itself, so this ticks the amounts and clears
          // the other thirteen.
          for (int i = 0; i < 14; ++i)
            d->RecParamsFrame->clb_DataTypes->SetChecked(i, i == wdtAmount);
        },
        "WFixRecEmpty.pdf");
    // Person 10 has his rate of 7 as a line and comes first in both cases. Person 20 makes the
    // second page, or none when those without lines are left out.
    ASSERT_EQ(pages.size(), c.pages) << pages.join("\n---\n").toStdString();
    EXPECT_TRUE(pages[0].contains(QLatin1String("rate"))) << pages[0].toStdString();
    EXPECT_FALSE(pages.join(QLatin1Char('\n')).contains(QLatin1String("nick")));
  }
}

TEST_P(WFixRecPrintTest, SevenPersonsComeFiveAtATime) {
  // Four more besides the three of the fixture make seven. They have a nickname only, each his
  // own, so that every one of them can be found in the text.
  for (int n : {40, 50, 60, 70})
    conn->execute(
        "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey, fi_FI3) "
        "select ?, ?, 's', 'n', 1, ou_Key, ? from _WOrgUnits",
        {DbValue(n), DbValue(n), DbValue(QStringLiteral("p%1").arg(n))});
  TWFixRecPrnTmpl* t = prepared();
  std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
  EXPECT_EQ(t->DynCDS->PacketRecords, TWBaseRecPrnTmpl::FixesPerPacket);
  // No range and no new page per person: several share a page here, so the pages are joined before
  // the search.
  const QStringList pages = print(
      t, [](TWFixRecPrnDlg* d) { range(d, "", "", false); }, "WFixRecSeven.pdf");
  const QString all = pages.join(QLatin1Char('\n'));
  for (const char* w : {"ten", "twenty", "p40", "p50", "p60", "p70"})
    EXPECT_TRUE(all.contains(QLatin1String(w))) << w << all.toStdString();
  // The second packet held the last two persons.
  EXPECT_EQ(t->DynCDS->Page, 2);
  // Seven in packets of five leave 7 - 5 = 2. The dataset holds the current packet only, so this
  // would be 7 if all had been read at once.
  EXPECT_EQ(t->DynCDS->RecordCount(), 2);
}

TEST_P(WFixRecPrintTest, ThePrintNeeds973Besides968) {
  // Opened while the user still has every right; only the print is then refused, and the open
  // record is not.
  TWFixRecCDSFrame* f = open(10, "AA");
  withoutFacilities({WRepPrintFacility});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
  EXPECT_EQ(steps.Messages.size(), 1);
}

// The server reads each view's persons only for a caller with the view's
// facility, whatever the client holds.
TEST_P(WFixRecTest, TheServerRefusesEachViewsRowsWithoutItsFacility) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TWRecDDMngr>()> make;
    // Facilities taken from the user for the case. Pre-post reads with either of two: 968 alone is
    // enough, and it is refused only when 970 is missing as well.
    std::vector<int> without;
    bool refused;
  } cases[] = {
      {"personnel without 968", [&] { return module->MakeFixRecDDMngr(); }, {968}, true},
      {"monthly variables without 969", [&] { return module->MakeWRRecDDMngr(); }, {969}, true},
      {"main without 970", [&] { return module->MakeMainRecDDMngr(); }, {970}, true},
      {"back pay without 971", [&] { return module->MakeBPRecDDMngr(); }, {971}, true},
      {"monthly variables with 969", [&] { return module->MakeWRRecDDMngr(); }, {968, 970}, false},
      {"pre-post with 968", [&] { return module->MakePrePostRecDDMngr(); }, {970}, false},
      {"pre-post without 968 and 970", [&] { return module->MakePrePostRecDDMngr(); }, {968, 970}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rights are changed straight in the table, so nothing on the client's side learns of it.
    // Raising the version tells the server that the rights it may have read before no longer hold.
    conn->execute(QStringLiteral("update _Users set u_GrantSet = ?"), {DbValue(grantSet(c.without))});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    auto m = c.make();
    // A bare dataset on the server's provider, without a frame, so no check made in a view can
    // refuse before the server does. The manager is declared before it and so outlives it, as the
    // dataset uses its definition.
    TDynamicCDS ds;
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.SetDataDef(m->DataDef());
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    bool failed = false;
    QString said;
    try {
      ds.OpenOrCreate();
    } catch (const Exception& e) {
      failed = true;
      said = e.message();
    }
    // The server's message is printed on a mismatch, since a failure for another reason, such as a
    // missing table, would count as a refusal here too.
    EXPECT_EQ(failed, c.refused) << said.toStdString();
    if (!c.refused) {
      EXPECT_TRUE(ds.Active());
    }
  }
}

// Parameterised tests run only where their fixture is instantiated, and a derived fixture does not
// get this from its base. A new fixture needs a line of its own here.
VIVUR_ACC_ROADS(WRecViewsTest);
VIVUR_ACC_ROADS(WFixRecTest);
VIVUR_ACC_ROADS(WFixRecPrintTest);
