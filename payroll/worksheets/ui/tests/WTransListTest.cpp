// The wage events' worksheet, list and record view on both backends, in
// process and over vivur-server, as a user meets them: a new event's
// series, confirmation and stamps read back from the database; the back-pay
// keys a move sends and the salaries the server marks, a doctored key
// marking nothing; an event in a voucher kept; the list's voucher mode and
// last row per person; the record view's steps within its departments; the
// dialog's refusals; pictures of the three screens.
#include "admin/ShippedDefinitions.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/ui/WZfdDefDlg.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/definitions/ui/tests/WDefKindDialogs.h"
#include "payroll/language/WFieldValues.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "payroll/runtime/ui/WReplaceInf.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/screens/ui/tests/WPayrollAppTest.h"
#include "payroll/worksheets/ui/WBaseRecPrnTmpl.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixSelDlg.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WTransParamsFrame.h"
#include "payroll/worksheets/ui/WTransRecCDSFrame.h"
#include "payroll/worksheets/ui/WWorksheetsClient.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/SimpleColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include "ui/main/DefKinds.h"
#include "ui/main/MainForm.h"

namespace {

QString wtt(const char* s) { return QString::fromUtf8(s); }

// Months count from January 2024 (month 1) on the Latin calendar.
TDateTime wttDay(int month, int day) { return EncodeDate(2024, month, day); }

class WTransListTest : public WPayrollAppTest {
 protected:
  void prepareDatabase() override {
    conn->execute("update _orva_SysInf set orvsys_WBaseYear = 2024, orvsys_WBaseMonth = 0, orvsys_WDateIsLatin = 1");
    conn->executeBatch(
        "insert into _WOrgUnits (ou_Num, ou_Name) values (1, 'u'); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_DefSeries) values (1, 'leave', 12); "
        "insert into _WTransKinds (trk_Code, trk_Name, trk_DefSeries, trk_IsContract) values (2, 'contract', 3, 1)");
    plain = conn->scalar("select trk_Key from _WTransKinds where trk_Code = 1").toInt();
    contract = conn->scalar("select trk_Key from _WTransKinds where trk_Code = 2").toInt();
    conn->beginTransaction();
    for (int k : {plain, contract}) {
      WDataTables::CreateTransInfTable(*conn, k);
      const int num = k == plain ? 1 : 2;
      conn->execute(
          "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_TransKindKey) values (1, ?, "
          "'days', ?, ?)",
          {DbValue(num), DbValue(wdtAmount), DbValue(k)});
      WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, num, wdtAmount, 0, false, k});
    }
    conn->commit();
    for (const auto& [num, dept] : {std::pair{10, 1}, std::pair{20, 2}, std::pair{30, 1}})
      conn->execute(
          "insert into _WFixInf (fi_Num, fi_CardNum, fi_Surname, fi_Name, fi_Dept, fi_OrgUnitKey) select ?, ?, "
          "?, 'n', ?, ou_Key from _WOrgUnits",
          {DbValue(num), DbValue(num), DbValue(QStringLiteral("s%1").arg(num)), DbValue(dept)});
  }
  void SetUp() override {
    WPayrollAppTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute("insert into _UserDept (ud_UserNum, ud_DeptNum) select u_Num, 1 from _Users where u_IsGroup = 0");
    conn->execute("update _UsersVersion set uv_Value = uv_Value + 1");
    app->RefreshUserInf();
    me = app->GetUserNum();
    for (int month = 1; month <= 4; ++month) {
      conn->execute(
          "insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) select ?, min(u_Num), ?, 'r' "
          "from _Users",
          {DbValue::fromDateTime(wttDay(6, 1)), DbValue(month)});
      conn->execute(
          "insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, mi_DateTime) "
          "select (select max(ml_Key) from _WMainLog), fi_Key, fi_Dept, fi_OrgUnitKey, ?, ? from _WFixInf "
          "where fi_Num = 10",
          {DbValue(month), DbValue::fromDateTime(wttDay(6, 1))});
    }
    records = Create<TWRecDD_DM>(nullptr);
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (records)
      records->Free();
    records = nullptr;
    WPayrollAppTest::TearDown();
  }

  int fixKey(int num) { return conn->scalar("select fi_Key from _WFixInf where fi_Num = ?", {DbValue(num)}).toInt(); }
  QString table(int k) const { return WDataTables::TransInfTableName(k); }
  int event(int k, int fixNum, int series, int num, TDateTime eff, bool confirmed = true) {
    conn->execute(
        QStringLiteral("insert into %1 (wtr_FixKey, wtr_Series, wtr_Num, wtr_EffDate, wtr_Confirmed, "
                       "wtr_DateTime, wtr_Inserter, wtr_Confirmer) values (?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(table(k)),
        {DbValue(fixKey(fixNum)), DbValue(series), DbValue(num), DbValue::fromDateTime(eff), DbValue(confirmed),
         DbValue::fromDateTime(wttDay(1, 1)), DbValue(me), confirmed ? DbValue(me) : DbValue()});
    return conn->scalar(QStringLiteral("select max(wtr_Key) from %1").arg(table(k))).toInt();
  }
  // The worksheet or list of the kind, read without the dialog.
  TWTransListCDSFrame* open(int k, bool listMode, const std::function<void(TWTransListParams&)>& setUp = {}) {
    auto* f = Create<TWTransListCDSFrame>(k, listMode);
    frames.push_back(f);
    f->ListParams()->TransParams->FromDate = 0;
    f->ListParams()->DeptOUParams->DeptNums = QStringLiteral("AA");
    if (setUp)
      setUp(*f->ListParams());
    EXPECT_TRUE(f->PrepareReport(false));
    f->DynCDS->AutoApply = true;
    return f;
  }
  static QStringList column(TDataSet& ds, const char* name) {
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QString::fromLatin1(name))->AsString();
    return out;
  }
  QString marked() {
    auto cur = conn->query("select mi_Month from _WMainInf where mi_NeedsBP <> 0 order by mi_Month");
    QStringList out;
    while (cur->next())
      out << cur->value(0).toString();
    return out.join(QLatin1Char(','));
  }
  QString mainKey(int month) {
    return conn->scalar("select mi_Key from _WMainInf where mi_Month = ?", {DbValue(month)}).toString();
  }
  void picture(TChildFrame* f, const char* name) {
    f->SetBounds(0, 0, 900, 360);
    SaveScreenshot(f, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QLatin1Char('/') +
                          QString::fromLatin1(name));
  }

  int plain = 0, contract = 0, me = 0;
  TWRecDD_DM* records = nullptr;
  std::vector<TChildFrame*> frames;
};

}  // namespace

// A new event chosen through the person chooser takes the kind's default
// series, and is confirmed only for a holder of 1119 (and 1120 for another
// department's person); the stored row carries the server's moment and the
// user as inserter and confirmer.
TEST_P(WTransListTest, ANewEventTakesTheKindsSeriesAndIsConfirmedOnlyWithItsFacilities) {
  const struct Case {
    std::vector<int> withheld;
    int person;
    bool confirmed;
  } cases[] = {{{}, 10, true}, {{1119}, 10, false}, {{}, 20, true}, {{1120}, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.person);
    withoutFacilities(c.withheld);
    conn->execute(QStringLiteral("delete from %1").arg(table(plain)));
    TWTransListCDSFrame* f = open(plain, false);
    // Typed in the grid: the record dialog does not open on the new row.
    f->btn_GridEdit->SetDown(true);
    const TDateTime before = Now() - 1.0 / 24;
    {
      ModalSteps steps;
      steps.Then([&](TCustomForm* form) {
        auto* d = static_cast<TWFixSelDlg*>(form);
        d->edt_PN->SetText(QString::number(c.person));
        d->lb_Fix->OnDblClick(d->lb_Fix);
      });
      f->btn_InsertClick(f->btn_Insert);
    }
    ASSERT_EQ(f->DynCDS->State(), TDataSetState::dsInsert);
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("wtr_Series"))->AsInteger(), 12);
    EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("wtr_Confirmed"))->AsBoolean(), c.confirmed);
    f->DynCDS->FieldByName(QStringLiteral("wtr_EffDate"))->SetAsDateTime(wttDay(2, 5));
    f->DynCDS->Post();
    auto cur = conn->query(QStringLiteral("select wtr_FixKey, wtr_Series, wtr_Num, wtr_Confirmed, wtr_Inserter, "
                                          "wtr_Confirmer, wtr_DateTime from %1")
                               .arg(table(plain)));
    ASSERT_TRUE(cur->next());
    EXPECT_EQ(cur->value(0).toInt(), fixKey(c.person));
    EXPECT_EQ(cur->value(1).toInt(), 12);
    EXPECT_EQ(cur->value(2).toInt(), 1);  // the server's first number of the series
    EXPECT_EQ(cur->value(3).toInt() != 0, c.confirmed);
    EXPECT_EQ(cur->value(4).toInt(), me);
    EXPECT_EQ(cur->isNull(5) ? 0 : cur->value(5).toInt(), c.confirmed ? me : 0);
    EXPECT_GT(DbValue::fromVariant(cur->value(6).toVariant()).toDateTime(), before);
  }
}

// Moving an event to another date sends the salaries its old date touched
// and the server marks them; changing its amount sends nothing; a key the
// client doctors marks nothing; a contract kind's last event marks from its
// month on.
TEST_P(WTransListTest, MovingAnEventMarksTheSalariesOfItsOldDate) {
  const struct Case {
    const char* what;
    bool contractKind;
    const char* column;
    bool doctor;
    const char* sent;  // months of the keys sent
    const char* marks;
  } cases[] = {
      {"the amount changed", false, "wtr_TR1", false, "", ""},
      {"moved from month 2 to 3", false, "wtr_EffDate", false, "2", "2"},
      {"moved, with a doctored key", false, "wtr_EffDate", true, "4", "2"},
      {"a contract kind's last event moved", true, "wtr_EffDate", false, "2,3,4", "2,3,4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    conn->execute("update _WMainInf set mi_NeedsBP = 0");
    const int k = c.contractKind ? contract : plain;
    conn->execute(QStringLiteral("delete from %1").arg(table(k)));
    event(k, 10, 1, 1, wttDay(2, 5));
    TWTransListCDSFrame* f = open(k, false);
    QString sent;
    f->DynCDS->OrvaBeforeApplyUpdates = [&, own = f->DynCDS->OrvaBeforeApplyUpdates](TOrvaCDS* s, TDOMDocument& req) {
      own(s, req);
      sent = req.documentElement().getAttribute(QStringLiteral("BPNMKeys"));
      if (c.doctor)
        req.documentElement().setAttribute(QStringLiteral("BPNMKeys"), mainKey(4));
    };
    f->DynCDS->First();
    f->DynCDS->Edit();
    if (QLatin1String(c.column) == QLatin1String("wtr_EffDate"))
      f->DynCDS->FieldByName(QStringLiteral("wtr_EffDate"))->SetAsDateTime(wttDay(3, 10));
    else
      f->DynCDS->FieldByName(QString::fromLatin1(c.column))->SetAsFloat(3);
    f->DynCDS->Post();
    QStringList want;
    for (const QString& m : QString::fromLatin1(c.sent).split(QLatin1Char(','), Qt::SkipEmptyParts))
      want << mainKey(m.toInt());
    EXPECT_EQ(sent, c.doctor ? mainKey(2) : want.join(QLatin1Char(',')));
    EXPECT_EQ(marked(), QString::fromLatin1(c.marks));
  }
}

// An event in a payroll voucher is not edited; the screen says why.
TEST_P(WTransListTest, AnEventInAVoucherCannotBeEdited) {
  const int key = event(plain, 10, 1, 1, wttDay(2, 5));
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, 1)",
                {DbValue::fromDateTime(wttDay(3, 1))});
  conn->execute(QStringLiteral("update %1 set wtr_ArtKey = (select max(art_Key) from _Arts)").arg(table(plain)));
  TWTransListCDSFrame* f = open(plain, false);
  try {
    f->DynCDS->Edit();
    ADD_FAILURE() << "edited";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wtt(SWTransInArt));
  }
  EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsBrowse);
  EXPECT_EQ(conn->scalar(QStringLiteral("select wtr_Num from %1 where wtr_Key = ?").arg(table(plain)), {DbValue(key)})
                .toInt(),
            1);
  // An event without voucher opens no voucher list.
  conn->execute(QStringLiteral("update %1 set wtr_ArtKey = null").arg(table(plain)));
  TWTransListCDSFrame* h = open(plain, false);
  try {
    h->ShowArtList();
    ADD_FAILURE() << "an empty voucher list opened";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), wtt(SWTransArtListEmpty));
  }
  // The commands name the marked rows.
  event(plain, 10, 1, 2, wttDay(2, 6));
  TWTransListCDSFrame* m = open(plain, false);
  m->UpdateCaptions();
  EXPECT_EQ(m->mi_RunProcess->Caption(), wtt(SWTransProcessCurrent));
  EXPECT_EQ(m->btn_Delete->Hint(), wtt(SWTransDeleteCurrent) + QStringLiteral(" (Ctrl+Del)"));
  for (int row : {1, 2}) {
    m->DynCDS->SetRecNo(row);
    m->GetMstGrid()->SelectedRows()->SetCurrentRowSelected(true);
  }
  m->UpdateCaptions();
  EXPECT_EQ(m->mi_RunProcess->Caption(), FormatV(wtt(SWTransProcessMarked), 2));
  EXPECT_EQ(m->mi_WArtList->Caption(), FormatV(wtt(SWTransArtListMarked), 2, wtt("رخداد")));
  EXPECT_EQ(m->btn_Delete->Hint(), FormatV(wtt(SWTransDeleteMarked), 2) + QStringLiteral(" (Ctrl+Del)"));
  // Without 928 nothing is edited either.
  conn->execute(QStringLiteral("update %1 set wtr_ArtKey = null").arg(table(plain)));
  withoutFacilities({WTransEditFacility});
  TWTransListCDSFrame* g = open(plain, false);
  EXPECT_THROW(g->DynCDS->Edit(), Exception);
}

// The list in voucher mode 1 shows only confirmed events without voucher,
// whatever the states ask; with the last row per person a person of three
// events shows the last, and nothing is left to send.
TEST_P(WTransListTest, TheListsVoucherModeAndLastRowPerPerson) {
  event(plain, 10, 1, 1, wttDay(2, 1));
  event(plain, 10, 1, 2, wttDay(2, 3));
  event(plain, 10, 1, 3, wttDay(2, 2));
  event(plain, 20, 1, 4, wttDay(2, 1), false);
  const int vouchered = event(plain, 30, 1, 5, wttDay(2, 1));
  conn->execute("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept) values (9, 9, ?, 1)",
                {DbValue::fromDateTime(wttDay(3, 1))});
  conn->execute(
      QStringLiteral("update %1 set wtr_ArtKey = (select max(art_Key) from _Arts) where wtr_Key = ?").arg(table(plain)),
      {DbValue(vouchered)});
  TWTransListCDSFrame* all = open(plain, true);
  EXPECT_EQ(column(*all->DynCDS, "wtr_Num"), (QStringList{"1", "4", "5", "3", "2"}));
  all->DynCDS->First();
  EXPECT_EQ(all->Perform(fmPersonKey), fixKey(10));
  TWTransListCDSFrame* mode1 = open(plain, true, [](TWTransListParams& p) {
    p.VoucherMode = 1;
    p.TransParams->ConfirmState = 2;
  });
  EXPECT_EQ(column(*mode1->DynCDS, "wtr_Num"), (QStringList{"1", "3", "2"}));
  TWTransListCDSFrame* last = open(plain, true, [](TWTransListParams& p) { p.LastRowPerFix = true; });
  EXPECT_EQ(column(*last->DynCDS, "wtr_Num"), (QStringList{"4", "5", "2"}));
  EXPECT_EQ(last->DynCDS->ChangeCount(), 0);
  EXPECT_TRUE(last->CloseQuery(false));
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from %1").arg(table(plain))).toInt(), 5);
  picture(all, "WTransList.png");
  picture(open(plain, false), "WTransWorksheet.png");
}

// The record view steps two events of one person on one date and series in
// number order, skips persons of departments the filter leaves out, and
// says so at the end.
TEST_P(WTransListTest, TheRecordViewStepsWithinItsDepartments) {
  const int second = event(plain, 10, 1, 2, wttDay(2, 1));
  const int first = event(plain, 10, 1, 1, wttDay(2, 1));
  event(plain, 20, 1, 3, wttDay(2, 1));
  const int later = event(plain, 30, 1, 1, wttDay(2, 4));
  conn->execute(QStringLiteral("update %1 set wtr_TR1 = 70000").arg(table(plain)));
  TWDeptOUParams depts(0, WAllDeptsRepFacility, true);
  depts.DeptNums = QStringLiteral("1");
  TWTransRecCDSFrame* f = TWTransRecCDSFrame::Prepare(plain, first, &depts);
  frames.push_back(f);
  auto shown = [&] { return f->DynCDS->FieldByName(QStringLiteral("wtr_Key"))->AsInteger(); };
  EXPECT_EQ(shown(), first);
  EXPECT_EQ(f->Perform(fmPersonKey), fixKey(10));
  // The event's field as a record line.
  ASSERT_NE(f->GetDetCDS(), nullptr);
  EXPECT_EQ(column(*f->GetDetCDS(), "fr_Name"), QStringList{QStringLiteral("days")});
  f->StepClick(f->btn_NextPage);
  EXPECT_EQ(shown(), second);
  f->StepClick(f->btn_NextPage);
  EXPECT_EQ(shown(), later);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->StepClick(f->btn_NextPage), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{wtt(SWNoNextTrans)});
  }
  EXPECT_EQ(shown(), later);
  // The same person's previous event: none before person 30's only one.
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->StepClick(f->btn_FirstPage), EAbort);
    EXPECT_EQ(steps.Messages, QStringList{wtt(SWNoPriorTrans)});
  }
  f->StepClick(f->btn_PrevPage);
  EXPECT_EQ(shown(), second);
  picture(f, "WTransRecCDSFrame.png");
  // A deleted event does not open.
  EXPECT_THROW(TWTransRecCDSFrame::Prepare(plain, later + 100, nullptr), Exception);
}

// A date given to the client's statements as a parameter compares with the
// stored dates as a date on both backends (on SQLite it went as a text and
// never equalled one: the record view's steps within one day skipped).
TEST_P(WTransListTest, AClientStatementsDateParameterComparesAsADate) {
  int num = 0;
  for (int day : {1, 1, 1, 4})
    event(plain, 10, 1, ++num, wttDay(2, day));
  const struct {
    const char* op;
    int count;
  } cases[] = {{"=", 3}, {">", 1}, {"<", 0}, {">=", 4}, {"<=", 3}};
  for (const auto& c : cases) {
    auto q =
        OpenWCltQuery(QStringLiteral("count(*) from %1 where wtr_EffDate %2 ?").arg(table(plain), QLatin1String(c.op)),
                      {WFieldValues::dateParam(wttDay(2, 1))});
    q->Open();
    EXPECT_EQ(q->Fields()[0]->AsInteger(), c.count) << c.op;
  }
}

// The parameters of one kind take another's choices only from the same
// kind: a list's filters, order and flags; a record's event filter.
TEST_P(WTransListTest, TheParametersCopyOnlyWithinTheirKind) {
  TWTransListParams source(plain, true), same(plain, true), other(contract, true);
  source.VoucherMode = 1;
  source.LastRowPerFix = true;
  source.FixParams.FromNum = 20;
  source.TransParams->FromSeriesNum = QStringLiteral("3/1");
  same.Assign(source);
  EXPECT_EQ(same.VoucherMode, 1);
  EXPECT_TRUE(same.LastRowPerFix);
  EXPECT_EQ(same.FixParams.FromNum, 20);
  EXPECT_EQ(same.TransParams->FromSeriesNum, QStringLiteral("3/1"));
  try {
    other.Assign(source);
    ADD_FAILURE() << "another kind's list parameters copied";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SWTransListKindMismatch));
  }
  EXPECT_EQ(other.VoucherMode, 0);
  TWTransRecParams rec(plain), recOther(contract);
  rec.TransParams->ToSeriesNum = QStringLiteral("9/9");
  try {
    recOther.Assign(rec);
    ADD_FAILURE() << "another kind's record parameters copied";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SWTransRecKindMismatch));
  }
  EXPECT_TRUE(recOther.TransParams->ToSeriesNum.isEmpty());
}

// The event frame's refusals, in the dialog's order.
TEST_P(WTransListTest, TheEventFrameRefusesReversedRangesAndEmptyStates) {
  auto* frame = Create<TWTransParamsFrame>(nullptr);
  struct Free {
    TWTransParamsFrame* f;
    ~Free() { f->Free(); }
  } free{frame};
  const struct Case {
    const char* from;
    const char* to;
    TDateTime start, end;
    unsigned confirmStates, artStates;
    const char* message;  // empty: accepted
  } cases[] = {
      {"12/5", "12/3", 0, 0, 3, 3, SWTransSeriesNumRange},
      {"5", "3", 0, 0, 3, 3, SWTransSeriesNumRange},
      {"12", "12/3", 0, 0, 3, 3, ""},
      {"12/5", "13/1", 0, 0, 3, 3, ""},
      {"13/1", "12/9", 0, 0, 3, 3, SWTransSeriesNumRange},
      {"", "", wttDay(3, 1), wttDay(2, 1), 3, 3, SWTransDateRange},
      {"", "", wttDay(3, 1), 0, 3, 3, ""},
      {"", "", 0, 0, 0, 3, "confirm"},
      {"", "", 0, 0, 3, 0, "art"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
    frame->edt_StSeriesNum->SetCode(QString::fromLatin1(c.from));
    frame->edt_EndSeriesNum->SetCode(QString::fromLatin1(c.to));
    frame->edt_StDate->SetDate(c.start);
    frame->edt_EndDate->SetDate(c.end);
    frame->clb_ConfirmState->SetCheckedBits(c.confirmStates);
    frame->clb_ArtState->SetCheckedBits(c.artStates);
    QString want = QString::fromUtf8(c.message);
    if (want == QLatin1String("confirm"))
      want = FormatV(wtt(SWStatesNotChecked), wtt("تایید شده"), wtt("تایید نشده"));
    else if (want == QLatin1String("art"))
      want = FormatV(wtt(SWStatesNotChecked), wtt("سند شده"), wtt("سند نشده"));
    try {
      frame->Validate();
      EXPECT_TRUE(want.isEmpty()) << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), want);
    }
  }
}

// The worksheet's and the list's forms, print templates and column sets
// open in the payroll definition dialogs for the event kind the command
// names; a new form's defaults come from that kind's screen in its mode.
TEST_P(WTransListTest, TheDefinitionDialogsOfTheEventScreensOpenForTheirEventKind) {
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  auto* fieldDefs = Create<TWFieldDefDD_DM>(nullptr);
  auto* main = Create<TParentMainForm>(nullptr);
  main->NoAppUtils = true;
  main->Show();
  RegisterWTransListDefKinds();
  const struct Case {
    int formKind;
    bool listMode;
  } cases[] = {{WTransWorksheetFormKind, false}, {WTransListFormKind, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formKind);
    const TDefKindRow* forms = TDefKindHandlers::Find(TDefDispatcher::FormDefs, c.formKind);
    ASSERT_TRUE(forms && forms->Open);
    forms->Open(c.formKind, contract);
    TWMstZfdDefDlg* dlg = nullptr;
    for (TCustomForm* f : main->ChildForms)
      if (auto* d = dynamic_cast<TWMstZfdDefDlg*>(f); d && d->GetKind() == c.formKind)
        dlg = d;
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TransKindKey(), contract);
    EXPECT_TRUE(dlg->Caption().endsWith(QStringLiteral(" (contract)"))) << dlg->Caption().toStdString();
    ASSERT_TRUE(dlg->FrameClass);
    TBaseCDSFrame* made = dlg->FrameClass.Construct();
    auto* screen = dynamic_cast<TWTransListCDSFrame*>(made);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TransKindKey(), contract);
    EXPECT_EQ(screen->ListMode(), c.listMode);
    made->Free();
    for (TDefDispatcher p : {TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs}) {
      const TDefKindRow* row = TDefKindHandlers::Find(p, c.formKind);
      ASSERT_TRUE(row && row->Open);
      row->Open(c.formKind, contract);
    }
  }
  int designers = 0;
  for (TCustomForm* f : main->ChildForms)
    designers += f->ClassInfo() == &TWZpdDefDlg::StaticClassInfo() || f->ClassInfo() == &TWMDDefDlg::StaticClassInfo();
  EXPECT_EQ(designers, 4);
  for (const Case& c : cases)
    for (TDefDispatcher p : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
      TDefKindHandlers::Unregister(p, c.formKind);
  main->Free();
  fieldDefs->Free();
}

// The event's record dialog (831) has its forms in the plain payroll form
// dialog for the kind the command names, without prints; a new form's
// defaults come from the dialog over a worksheet of that kind.
TEST_P(WTransListTest, TheRecordDialogsFormsOpenForTheirEventKind) {
  RegisterWTransListDefKinds();
  wdefstest::CheckDefKindDialogs(*conn, {{WTransDlgFormKind, contract, &TWZfdDefDlg::StaticClassInfo(),
                                          &TWTransDlgFrame::StaticClassInfo(), QStringLiteral("contract"), -1, false}});
}

// Ctrl+F9 opens the monthly variables of the row's person in both modes,
// floating like the screen, once their view is registered: without it the
// command is hidden and the key does nothing; an empty screen opens nothing.
TEST_P(WTransListTest, CtrlF9OpensTheMonthlyVariablesOfTheRowsPerson) {
  const int shown = event(plain, 30, 7, 81, wttDay(2, 1));
  std::vector<int> opened;
  const struct Case {
    bool listMode, registered, empty;
    std::vector<int> opened;
  } cases[] = {{false, true, false, {fixKey(30)}},
               {true, true, false, {fixKey(30)}},
               {false, false, false, {}},
               {true, true, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.listMode << c.registered << c.empty);
    opened.clear();
    WFixInfLinks::ShowWRRec = nullptr;
    if (c.registered)
      WFixInfLinks::ShowWRRec = [&](int key, int, const TWDeptOUParams* depts, const TWMainParams*, bool floating) {
        EXPECT_NE(depts, nullptr);
        EXPECT_FALSE(floating);
        opened.push_back(key);
      };
    TWTransListCDSFrame* f = open(plain, c.listMode, [&](TWTransListParams& p) {
      if (c.empty)
        p.FixParams.FromNum = p.FixParams.ToNum = 99;
    });
    if (!c.empty)
      ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("wtr_Key"), shown, {}));
    f->JumpMenu->OnPopup(f->JumpMenu);
    EXPECT_EQ(f->mi_WWRRec->Visible(), c.registered);
    quint16 key = 120;  // F9
    f->FrameKeyDown(key, 1u << ssCtrl);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(opened, c.opened);
  }
  WFixInfLinks::ShowWRRec = nullptr;
}

// Copying the current line keeping its person: 927 and, for another
// department's row, 1080 are required; the copy keeps the confirmed flag
// only with 1119 (and 1120 for another department). While a row is being
// edited, and on an empty worksheet, nothing is copied and nothing asked.
TEST_P(WTransListTest, CopyingTheCurrentLineFollowsTheInsertAndConfirmRights) {
  const struct Case {
    const char* name;
    int person;
    std::vector<int> withheld;
    bool editing;
    int stored;  // the person's events afterwards; -1: refused
    bool confirmed;
  } cases[] = {
      {"own", 10, {}, false, 2, true},
      {"own without 1119", 10, {1119}, false, 2, false},
      {"own without 927", 10, {927}, false, -1, false},
      {"other", 20, {}, false, 2, true},
      {"other without 1120", 20, {1120}, false, 2, false},
      {"other without 1080", 20, {1080}, false, -1, false},
      {"editing", 10, {}, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    withoutFacilities({});
    conn->execute(QStringLiteral("delete from %1").arg(table(plain)));
    const int source = event(plain, c.person, 7, 5, wttDay(2, 3));
    conn->execute(QStringLiteral("update %1 set wtr_TR1 = 4560000").arg(table(plain)));
    TWTransListCDSFrame* f = open(plain, false);
    ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("wtr_Key"), source, {}));
    withoutFacilities(c.withheld);
    if (c.editing) {
      f->DynCDS->Edit();
      f->DynCDS->FieldByName(QStringLiteral("wtr_TR1"))->SetAsFloat(7);
    }
    ModalSteps steps;
    if (c.stored < 0) {
      steps.Answer(mrOk);
      EXPECT_THROW(f->CopyCurrLine(true), EAbort);
      EXPECT_EQ(steps.Messages.size(), 1);
    } else {
      f->CopyCurrLine(true);
      EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(QLatin1Char('\n')).toStdString();
    }
    if (c.editing) {
      EXPECT_EQ(f->DynCDS->State(), TDataSetState::dsEdit) << "the edit is left to the user";
      f->DynCDS->Cancel();
    }
    const int count = conn->scalar(QStringLiteral("select count(*) from %1 where wtr_FixKey = ?").arg(table(plain)),
                                   {DbValue(fixKey(c.person))})
                          .toInt();
    EXPECT_EQ(count, c.stored < 0 ? 1 : c.stored);
    if (c.stored == 2) {
      auto cur =
          conn->query(QStringLiteral("select wtr_Confirmed, wtr_TR1 from %1 where wtr_Key <> ?").arg(table(plain)),
                      {DbValue(source)});
      ASSERT_TRUE(cur->next());
      EXPECT_EQ(cur->value(0).toInt() != 0, c.confirmed);
      EXPECT_EQ(cur->value(1).toInt(), 4560000);
    }
  }
  // An empty worksheet copies nothing and asks for no right.
  withoutFacilities({927});
  conn->execute(QStringLiteral("delete from %1").arg(table(plain)));
  TWTransListCDSFrame* f = open(plain, false);
  ModalSteps steps;
  f->CopyCurrLine(true);
  f->CopyCurrLine(false);
  EXPECT_TRUE(steps.Messages.isEmpty());
  withoutFacilities({});
}

// The worksheet's record dialog shows the current event in its edits; the
// series and number typed there are saved with the server's stamps and
// read back; Cancel keeps the stored row.
TEST_P(WTransListTest, TheRecordDialogSavesTheTypedEvent) {
  const int key = event(plain, 10, 12, 5, wttDay(2, 1));
  TWTransListCDSFrame* f = open(plain, false);
  ASSERT_TRUE(f->DlgFrame);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("wtr_Key"), key, {}));
  auto edit = [&](const char* name) {
    return dynamic_cast<TZfdDBEdit*>(f->DlgFrame->FindComponent(QString::fromLatin1(name)));
  };
  const struct Case {
    TModalResult close;
    const char* series;
    const char* num;
    int storedSeries, storedNum;
  } cases[] = {{mrCancel, "8", "66", 12, 5}, {mrOk, "9", "77", 9, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    bool shown = false;
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      // Closed whatever the checks find.
      struct Close {
        TCustomForm* form;
        TModalResult result;
        ~Close() { form->SetModalResult(result); }
      } close{form, c.close};
      TZfdDBEdit *series = edit("edt_wtr_Series"), *num = edit("edt_wtr_Num");
      ASSERT_TRUE(series && num && edit("edt_wtr_EffDate") && edit("edt_wtr_TR1"))
          << !!series << !!num << !!edit("edt_wtr_EffDate") << !!edit("edt_wtr_TR1");
      // The edit's text carries direction marks around the digits.
      QString digits = num->GetText();
      digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
      shown = digits == QStringLiteral("5");
      for (auto [e, text] : {std::pair{series, c.series}, std::pair{num, c.num}}) {
        e->SetFocus();
        ProcessMessages();
        e->selectAll();
        inputsim::KeyClicks(e, QString::fromLatin1(text));
      }
      series->SetFocus();
      ProcessMessages();
    });
    f->btn_EditByDlgClick(nullptr);
    EXPECT_TRUE(shown) << "the dialog shows the current event";
    auto row = conn->query(
        QStringLiteral("select wtr_Series, wtr_Num, wtr_Modifier from %1 where wtr_Key = ?").arg(table(plain)),
        {DbValue(key)});
    ASSERT_TRUE(row->next());
    EXPECT_EQ(row->value(0).toInt(), c.storedSeries);
    EXPECT_EQ(row->value(1).toInt(), c.storedNum);
    if (c.close == mrOk)
      EXPECT_EQ(row->value(2).toInt(), me) << "the server's modifier";
  }
}

// With a dialog form of the kind chosen (831) the record dialog is that
// form: its edit shows the current event and what is typed there is
// saved, and none of the dialog's own edits is made. A form of another
// event kind is not offered in the worksheet's dialog.
TEST_P(WTransListTest, TheRecordDialogShowsTheChosenFormOfItsKind) {
  const int form = wdefstest::StoreDlgForm(*conn, WTransDlgFormKind, plain, "edt_Number", "WDDMstDSD", "wtr_Num");
  wdefstest::StoreDlgForm(*conn, WTransDlgFormKind, contract, "edt_Other", "WDDMstDSD", "wtr_Num");
  {
    auto* f = Create<TWTransListCDSFrame>(plain, false);
    frames.push_back(f);
    auto* dlg = static_cast<TWTransListDlg*>(f->CreateReportDlg());
    dlg->ParamsToControls(f);
    EXPECT_EQ(dlg->cb_DlgZfd->Items()->Count(), 1);
    EXPECT_EQ(WTRComboFormNum(dlg->cb_DlgZfd), form);
    dlg->Free();
  }
  const int key = event(plain, 10, 12, 5, wttDay(2, 1));
  TWTransListCDSFrame* f = open(plain, false, [&](TWTransListParams& p) { p.DlgFormNum = form; });
  ASSERT_TRUE(f->DlgFrame);
  EXPECT_EQ(wdefstest::FindOwned(f->DlgFrame, QStringLiteral("edt_wtr_Num")), nullptr) << "no edit of its own";
  auto* num = dynamic_cast<TZfdDBEdit*>(wdefstest::FindOwned(f->DlgFrame, QStringLiteral("edt_Number")));
  ASSERT_NE(num, nullptr);
  ASSERT_TRUE(f->DynCDS->Locate(QStringLiteral("wtr_Key"), key, {}));
  QString shown;
  ModalSteps steps;
  steps.Then([&](TCustomForm* dialog) {
    QString digits = num->GetText();
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    shown = digits;
    num->SetFocus();
    ProcessMessages();
    num->selectAll();
    inputsim::KeyClicks(num, QStringLiteral("78"));
    dialog->SetModalResult(mrOk);
  });
  f->btn_EditByDlgClick(nullptr);
  EXPECT_EQ(shown, QStringLiteral("5"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select wtr_Num from %1 where wtr_Key = ?").arg(table(plain)), {DbValue(key)})
                .toInt(),
            78);
}

VIVUR_ACC_ROADS(WTransListTest);

namespace {

// One event's complete record printed to PDF through a stored column set:
// the person's number, the event's number and its lines (the days of
// event n are n + 500 at the amounts' scale).
class WTransRecPrintTest : public WTransListTest {
 protected:
  void SetUp() override {
    WTransListTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    TWTransRecParams p(plain);
    auto* rec = static_cast<TWRecDDMngr*>(p.DDMngr.get());
    const int num = StoreColumnSet(*conn, WTransRecFormKind, "TWTransRecPrnTmpl",
                                   MasterDetailColumnSetDfm({30, 30, 40, 60}, rec->MstDSD(), {"fi_Num", "wtr_Num"},
                                                            rec->LinesDSD(), {"", "", "fr_Name", "fr_NData"}));
    app->GetSettings()->SetUserMDDef(WTransRecFormKind, num, false);
    shown = event(plain, 10, 7, 41, wttDay(2, 1));
    event(plain, 10, 7, 42, wttDay(2, 3));
    event(plain, 30, 7, 43, wttDay(2, 5));
    conn->execute(QStringLiteral("update %1 set wtr_TR1 = (wtr_Num + 500) * 10000").arg(table(plain)));
  }
  TWTransRecCDSFrame* view() {
    TWDeptOUParams depts(0, WAllDeptsRepFacility, true);
    depts.DeptNums = QStringLiteral("1");
    TWTransRecCDSFrame* f = TWTransRecCDSFrame::Prepare(plain, shown, &depts);
    frames.push_back(f);
    return f;
  }
  // The print command's template, set through the print dialog as the user
  // leaves or changes it; the pages' texts.
  QStringList print(const std::function<void(TWTransRecPrnDlg*)>& fill, const char* name) {
    TWTransRecCDSFrame* f = view();
    auto* t = static_cast<TWTransRecPrnTmpl*>(f->CreatePrnTemplate());
    std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
    f->PreparePrnTemplate(t);
    auto* dlg = Create<TWTransRecPrnDlg>(nullptr);
    dlg->LoadSetup(f, t);
    fill(dlg);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    SetPrnPageAnalyzer({});
    return cupsqueue::PdfPageTexts(pdf);
  }
  int shown = 0;
};

}  // namespace

// The print of the shown event starts preset to it: its person, its series
// and number, any date; widening the range in the dialog prints the
// person's next event too, and the persons the range leaves out stay out.
TEST_P(WTransRecPrintTest, ThePrintOfTheShownEventShowsItsFields) {
  const struct Case {
    const char* name;
    const char* endSeriesNum;  // empty: as preset
    std::vector<const char*> present, absent;
  } cases[] = {
      {"preset", "", {"days", "541", "41"}, {"42", "43"}},
      {"widened", "7/43", {"days", "541", "542"}, {"43"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList pages = print(
        [&](TWTransRecPrnDlg* d) {
          EXPECT_EQ(d->TransParamsFrame->edt_StSeriesNum->GetCode(), QStringLiteral("7/41"));
          EXPECT_EQ(d->MstFixPrnFrame->edt_StPNum->GetText(), QStringLiteral("10"));
          EXPECT_EQ(d->ts_FixFilter->Caption(), wtt("شرايط"));
          EXPECT_EQ(d->FixFilterFrame->lbl_Local->Caption(), wtt("شرايط رخدادها"));
          if (*c.endSeriesNum)
            d->TransParamsFrame->edt_EndSeriesNum->SetCode(QString::fromLatin1(c.endSeriesNum));
        },
        "WTransRec.pdf");
    ASSERT_FALSE(pages.isEmpty());
    const QString all = pages.join(QLatin1Char('\n'));
    for (const char* w : c.present)
      EXPECT_TRUE(all.contains(QLatin1String(w))) << w << "\n" << all.toStdString();
    for (const char* w : c.absent)
      EXPECT_FALSE(all.contains(QLatin1String(w))) << w << "\n" << all.toStdString();
  }
}

// The print needs 972 and 973 whatever opened the view.
TEST_P(WTransRecPrintTest, ThePrintNeedsItsTwoFacilities) {
  for (int withheld : {WTransRecFacility, WRepPrintFacility}) {
    SCOPED_TRACE(withheld);
    withoutFacilities({});
    TWTransRecCDSFrame* f = view();
    withoutFacilities({withheld});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
}

// The record's dialog shows the kind, refuses what cannot show a record and
// hands the chosen data types to the view it opens.
TEST_P(WTransRecPrintTest, TheRecordDialogShowsTheKindAndRefusesWhatCannotShowARecord) {
  auto* f = Create<TWTransRecCDSFrame>(shown, plain);
  frames.push_back(f);
  const struct Case {
    const char* name;
    unsigned types;
    bool formsWithoutChoice;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"no data type", 0, false, SWNoDataTypeChecked},
      {"forms to choose from, none chosen", 0x3fff, true, SWRecNoDisplayForm},
      {"only texts", 1u << wdtText, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* dlg = static_cast<TWTransRecDlg*>(f->CreateReportDlg());
    struct Free {
      TWTransRecDlg* d;
      ~Free() { d->Free(); }
    } guard{dlg};
    dlg->ParamsToControls(f);
    EXPECT_EQ(dlg->msg_TransKind->Caption(), QStringLiteral("(1) leave"));
    for (int i = 0; i < 14; ++i)
      dlg->RecParamsFrame->clb_DataTypes->SetChecked(i, c.types & (1u << i));
    if (c.formsWithoutChoice) {
      dlg->cb_Zfd->Items()->AddObject(QStringLiteral("a form"), reinterpret_cast<TObject*>(intptr_t(7)));
      dlg->cb_Zfd->SetItemIndex(-1);
    }
    QString said;
    try {
      dlg->CheckParams();
    } catch (const Exception& e) {
      said = e.message();
    }
    EXPECT_EQ(said, c.refusal ? wtt(c.refusal) : QString());
    if (!c.refusal)
      dlg->ControlsToParams(f);
  }
  EXPECT_EQ(f->RecParams()->DataTypes, 1u << wdtText);
  // The amount field "days" is not among the lines the view reads.
  ASSERT_TRUE(f->PrepareReport(false));
  ASSERT_NE(f->GetDetCDS(), nullptr);
  EXPECT_EQ(column(*f->GetDetCDS(), "fr_Name"), QStringList{});
}

VIVUR_ACC_ROADS(WTransRecPrintTest);

namespace {

// The events list printed to PDF through the kind's own column set: each
// event's person, number and days (event n has n + 500 days at the
// amounts' scale); another kind's column set is not offered.
class WTransListPrintTest : public WTransListTest {
 protected:
  void SetUp() override {
    WTransListTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    for (int k : {plain, contract}) {
      TWTransListParams p(k, true);
      const int num = StoreColumnSet(
          *conn, WTransListFormKind, "TWTransListPrnTmpl",
          SimpleColumnSetDfm(p.DDMngr->MstDSD(), 330,
                             {{"fi_Num", 30}, {"wtr_Num", 30}, {k == plain ? "wtr_TR1" : "wtr_TR2", 40}}));
      conn->execute(
          "update _PrnMetaData set pmd_WTransKindKey = ?, pmd_Desc = ? where pmd_Num = ?",
          {DbValue(k), DbValue(QString::fromLatin1(k == plain ? "leave rows" : "contract rows")), DbValue(num)});
      app->GetSettings()->WTRDDKs()->SetDef(k, WTransListFormKind, true, false, num);
    }
    for (int n : {61, 62, 63})
      event(plain, 10, 7, n, wttDay(2, n - 60));
    event(plain, 30, 7, 64, wttDay(2, 1));
    conn->execute(QStringLiteral("update %1 set wtr_TR1 = (wtr_Num + 500) * 10000").arg(table(plain)));
  }
  // The list's print command through its dialog; the dialog's print forms
  // and the pages' texts.
  QStringList print(bool lastRow, QStringList& forms, QString& title) {
    TWTransListCDSFrame* f = open(plain, true);
    auto* t = static_cast<TWTransListPrnTmpl*>(f->CreatePrnTemplate());
    std::unique_ptr<TPrnTemplate, void (*)(TPrnTemplate*)> keep(t, [](TPrnTemplate* p) { p->Free(); });
    f->PreparePrnTemplate(t);
    auto* dlg = Create<TWTransListPrnDlg>(nullptr);
    dlg->LoadSetup(f, t);
    for (int i = 0; i < dlg->PrnSetupFrame->cb_MD->Items()->Count(); ++i)
      forms << dlg->PrnSetupFrame->cb_MD->Items()->Strings(i);
    title = t->Report->ReportTitle;
    dlg->cb_LastRowPerFix->SetChecked(lastRow);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
    const QString pdf = testkit::tempDir() + QStringLiteral("/WTransList.pdf");
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    SetPrnPageAnalyzer({});
    return cupsqueue::PdfPageTexts(pdf);
  }
};

}  // namespace

// The list prints its events with the kind's field; with the last row per
// person, person 10's third event alone stands for his three.
TEST_P(WTransListPrintTest, TheListPrintsItsEventsWithTheKindsColumnSet) {
  const struct Case {
    bool lastRow;
    std::vector<const char*> present, absent;
  } cases[] = {
      {false, {"561", "562", "563", "564"}, {}},
      {true, {"563", "564"}, {"561", "562"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastRow);
    QStringList forms;
    QString title;
    const QStringList pages = print(c.lastRow, forms, title);
    EXPECT_EQ(forms, QStringList{QStringLiteral("leave rows")});
    EXPECT_EQ(title, wtt("چاپ ") + wtt(SWTransListTitle));
    ASSERT_FALSE(pages.isEmpty());
    const QString all = pages.join(QLatin1Char('\n'));
    for (const char* w : c.present)
      EXPECT_TRUE(all.contains(QLatin1String(w))) << w << "\n" << all.toStdString();
    for (const char* w : c.absent)
      EXPECT_FALSE(all.contains(QLatin1String(w))) << w << "\n" << all.toStdString();
  }
}

// The list's print needs 962 and 973, the worksheet's 925 and 929.
TEST_P(WTransListPrintTest, ThePrintIsRefusedWithoutItsFacilities) {
  const struct Case {
    bool listMode;
    int withheld;
  } cases[] = {{true, WTransListPrintFacility},
               {true, WTransListFacility},
               {false, WTransWorksheetPrintFacility},
               {false, WTransWorksheetFacility}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withheld);
    withoutFacilities({});
    TWTransListCDSFrame* f = open(plain, c.listMode);
    withoutFacilities({c.withheld});
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(f->CreatePrnTemplate(), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  // With them the worksheet's print is made.
  withoutFacilities({});
  TPrnTemplate* t = open(plain, false)->CreatePrnTemplate();
  ASSERT_NE(t, nullptr);
  t->Free();
}

// The list written into a workbook: the events table's comment names the
// kind by its code (WTK=1 the leave kind); each event fills a row of the
// kind's column set. A comment without a kind, or naming none, and a user
// without the list's print facility are refused and nothing is written.
TEST_P(WTransListPrintTest, TheWorkbookExportWritesTheEventsOfTheCommentsKind) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  const char program[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["fi_Num", "wtr_Num", "wtr_TR1"])
t = Table(displayName=sys.argv[2], ref="A1:C2")
if sys.argv[3]:
    t.comment = sys.argv[3]
ws.add_table(t)
wb.save(sys.argv[1])
)PY";
  const QString path = testkit::tempDir() + QStringLiteral("/wtranslist.xlsx");
  auto prepare = [&](const char* table, const char* comment) {
    QFile::remove(path);
    return sheettest::RunPython(QString::fromUtf8(program),
                                {path, QString::fromLatin1(table), QString::fromLatin1(comment)});
  };
  event(contract, 10, 3, 70, wttDay(2, 9));
  ASSERT_EQ(prepare("OrvaWTransList2", "note=leave;WTK=1"), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TWTransListPrnTmpl::CreateForExcel(nullptr, book.Tables());
    auto* t = static_cast<TWTransListPrnTmpl*>(x->Template);
    EXPECT_TRUE(t->ForExcel);
    EXPECT_EQ(t->ListParams()->TransKindKey(), plain);
    EXPECT_TRUE(t->ListParams()->ListMode);
    // The filters travel with the workbook.
    std::vector<TObject*> extra;
    x->AddExtraDataSets(extra);
    EXPECT_EQ(extra.size(), 3u);
    t->ListParams()->TransParams->FromDate = 0;
    t->ListParams()->DeptOUParams->DeptNums = QStringLiteral("AA");
    t->PrepareQuery();
    x->XL_Export({});
    book.Save();
  }
  const QJsonObject read = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(read.contains(QStringLiteral("error"))) << read.value(QStringLiteral("error")).toString().toStdString();
  const QJsonObject cells =
      read.value(QStringLiteral("sheets")).toArray().at(0).toObject().value(QStringLiteral("cells")).toObject();
  auto cell = [&](char col, int row) {
    return cells.value(QStringLiteral("%1%2").arg(QLatin1Char(col)).arg(row))
        .toObject()
        .value(QStringLiteral("value"))
        .toVariant()
        .toString();
  };
  QStringList rows;
  for (int r = 2; cells.contains(QStringLiteral("B%1").arg(r)); ++r)
    rows << cell('A', r) + QLatin1Char(' ') + cell('B', r) + QLatin1Char(' ') + cell('C', r);
  // In the list's order: date, then series and number.
  EXPECT_EQ(rows, (QStringList{QStringLiteral("10 61 561"), QStringLiteral("30 64 564"), QStringLiteral("10 62 562"),
                               QStringLiteral("10 63 563")}));

  // A comment without a kind, or naming none, is refused with its message.
  const struct {
    const char* table;
    const char* comment;
    QString message;
  } refused[] = {{"OrvaWTransList", "", wtt(SWXLNoTransKind)},
                 {"OtherList", "WTK=1", wtt(SWXLNoTransKind)},
                 {"OrvaWTransList", "WTK=9", FormatV(wtt(SWXLTransKindNotFound), 9)},
                 {"OrvaWTransList", "WTK=x", FormatV(wtt(SWXLBadTransKind), QStringLiteral("x"))}};
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.table) + " " + c.comment);
    ASSERT_EQ(prepare(c.table, c.comment), QString());
    TXlsxEditor book;
    book.Open(path);
    try {
      TWTransListPrnTmpl::CreateForExcel(nullptr, book.Tables());
      ADD_FAILURE() << "exported";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
  // Without the list's facility or its print's, the user is told and the
  // export stops.
  ASSERT_EQ(prepare("OrvaWTransList", "WTK=1"), QString());
  for (int withheld : {WTransListPrintFacility, WTransListFacility}) {
    SCOPED_TRACE(withheld);
    withoutFacilities({withheld});
    TXlsxEditor book;
    book.Open(path);
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(TWTransListPrnTmpl::CreateForExcel(nullptr, book.Tables()), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  withoutFacilities({});
}

VIVUR_ACC_ROADS(WTransListPrintTest);

namespace {

// The leave kind with a text field, wtr_TR3, for search and replace.
class WTransListReplaceTest : public WTransListTest {
 protected:
  void prepareDatabase() override {
    WTransListTest::prepareDatabase();
    conn->execute(
        "insert into _WTransDef (trd_Order, trd_Num, trd_Name, trd_DataType, trd_StrLen, trd_TransKindKey) values "
        "(2, 3, 'note', ?, 40, ?)",
        {DbValue(wdtText), DbValue(plain)});
    WDataTables::AddFieldColumns(*conn, {WDataTables::TWFieldOwner::Trans, 3, wdtText, 40, false, plain});
  }
  void TearDown() override {
    SetWFieldChooser(nullptr);
    SetWReplaceDialog(nullptr);
    WTransListTest::TearDown();
  }
};

}  // namespace

// Search and replace (Ctrl+H) works in a text field of the worksheet's own
// kind, chosen among that kind's texts alone; the replaced events are
// stored.
TEST_P(WTransListReplaceTest, CtrlHReplacesInTheKindsTextField) {
  const int first = event(plain, 10, 7, 1, wttDay(2, 1));
  const int second = event(plain, 30, 7, 2, wttDay(2, 2));
  conn->execute(QStringLiteral("update %1 set wtr_TR3 = 'old note'").arg(table(plain)));
  QString askedTable;
  SetWFieldChooser([&](TWFSParams& p, QList<TDDField*>& chosen) {
    askedTable = p.Mngr->MstDSD()->TableName;
    EXPECT_EQ(p.DataTypes, 1u << wdtText);
    if (TDDField* f = p.Mngr->MstDSD()->FindField(QStringLiteral("wtr_TR3")))
      chosen << f;
    return !chosen.isEmpty();
  });
  SetWReplaceDialog([&](const QString&, TWReplaceInf& inf, int) {
    inf = TWReplaceInf();
    inf.SrchStr = QStringLiteral("old");
    inf.ReplaceStr = QStringLiteral("new");
    inf.SearchScope = 0;
    inf.ReplaceAll = true;
    return true;
  });
  TWTransListCDSFrame* f = open(plain, false);
  ASSERT_NE(f->mi_Replace, nullptr);
  EXPECT_EQ(f->mi_Replace->ShortCut(), TShortCut(0x4000 | 'H'));
  f->mi_Replace->Click();
  EXPECT_EQ(askedTable, table(plain));
  auto text = [&](int k) {
    return conn->scalar(QStringLiteral("select wtr_TR3 from %1 where wtr_Key = ?").arg(table(plain)), {DbValue(k)})
        .toString();
  };
  EXPECT_EQ(text(first), QStringLiteral("new note"));
  EXPECT_EQ(text(second), QStringLiteral("new note"));
}

VIVUR_ACC_ROADS(WTransListReplaceTest);
