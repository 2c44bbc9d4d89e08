// The voucher pattern screens on both backends, in process and over
// vivur-server: the lists from the menu in grid edit with the next code for
// a new pattern (an event pattern asking its kind only when the list shows
// every kind), copies through requests 277 and 319 read back from the
// database, the chooser on the typed code refusing a pattern of another
// kind, the lines of a salary-voucher pattern showing 3 and 5 as 4 without
// writing, the checks before a line is saved, moving lines, and the
// patterns printed to PDF with the texts their lines build.
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdBitBtn.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/language/WSymbols.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/vouchers/ui/WFPLinesCDSFrame.h"
#include "payroll/vouchers/ui/WFinPatsCDSFrame.h"
#include "payroll/vouchers/ui/WFinPatsPrn.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "server/ServerSchema.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString wfpFa(const char* s) { return QString::fromUtf8(s); }

class WFinPatScreensTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("update _Users set u_SWCtrl4 = 3"));
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    ASSERT_TRUE(app->IsSWFullUse(WFinPatPayrollSWKind));
    conn->execute(QStringLiteral("insert into _WFixDef (fd_Num, fd_Name, fd_DataType) values (7, ?, 5)"),
                  {DbValue(wfpFa("شماره بيمه"))});
    fixField = number(QStringLiteral("select fd_Key from _WFixDef"));
    conn->execute(QStringLiteral("insert into _WMainDef (md_Num, md_Name, md_DataType) values (3, ?, 0)"),
                  {DbValue(wfpFa("حقوق پايه"))});
    mainField = number(QStringLiteral("select md_Key from _WMainDef"));
    conn->execute(QStringLiteral("insert into _WTransKinds (trk_Code, trk_Name) values (1, ?), (2, ?)"),
                  {DbValue(wfpFa("وام")), DbValue(wfpFa("اضافه کار"))});
    loan = number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 1"));
    overtime = number(QStringLiteral("select trk_Key from _WTransKinds where trk_Code = 2"));
    conn->execute(QStringLiteral("insert into _WTransDef (trd_TransKindKey, trd_Num, trd_Name, trd_DataType) "
                                 "values (?, 4, ?, 0)"),
                  {DbValue(loan), DbValue(wfpFa("مبلغ قسط"))});
    transField = number(QStringLiteral("select trd_Key from _WTransDef"));
    conn->execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name) values (1, '1', 1, ?)"),
                  {DbValue(wfpFa("هزينه حقوق"))});
    acc = number(QStringLiteral("select acc_Key from _Accs"));
    WCltFieldMngrs().Load();
    // The lists and lines dock in a main window, as from the menu.
    host = std::make_unique<wdefstest::TDockHost>();
  }
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    host.reset();
    WCltFieldMngrs().Clear();
    SetPrnPageAnalyzer({});
    AccAppServerTest::TearDown();
  }
  // The copies are this module's own requests.
  bool recordsLaterRequest(int n) const override { return n != 277 && n != 319; }

  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  int pattern(int code, int kind, const char* name, const QString& symbols = {}) {
    DbCommand cmd(*conn, QStringLiteral("insert into _WFinPats (fp_Code, fp_Kind, fp_Name, fp_PrgSrc, fp_PrgSymbols) "
                                        "values (?, ?, ?, ?, ?) returning fp_Key"));
    cmd.bindAll({DbValue(code), DbValue(kind), DbValue(wfpFa(name)), DbValue(wfpFa("A0 = 1 ; حقوق")),
                 symbols.isEmpty() ? DbValue() : DbValue(symbols)});
    return int(cmd.executeReturningKey());
  }
  int eventPattern(int code, int kind, const char* name) {
    DbCommand cmd(*conn, QStringLiteral("insert into _WTransFinPats (trfp_TransKindKey, trfp_Code, trfp_Name) "
                                        "values (?, ?, ?) returning trfp_Key"));
    cmd.bindAll({DbValue(kind), DbValue(code), DbValue(wfpFa(name))});
    return int(cmd.executeReturningKey());
  }
  // A line of a salary pattern taking its amount from the main field by
  // `content` (3, 4 or 5), or from the personnel field (1).
  void line(int key, int order, int content, const char* desc = "d", int accSrc = 0) {
    conn->execute(
        QStringLiteral("insert into _WFinPatLines (fpl_FinPatKey, fpl_Order, fpl_ContentType, "
                       "fpl_ContentFixFieldKey, fpl_ContentMainFieldKey, fpl_IsCredit, fpl_AccKey, "
                       "fpl_AccSrc, fpl_AccCodePattern, fpl_UseStaffDet, fpl_StaffDetNum, "
                       "fpl_ErrorOnNoStaffDet, fpl_DTRDetNum, fpl_UseEnum1, fpl_Enum1FixFieldKey, "
                       "fpl_Enum1DetNum, fpl_Enum2DetNum, fpl_TransDesc) values (?, ?, ?, ?, ?, 0, ?, ?, "
                       "?, ?, 2, 1, 1, 0, null, 1, 1, ?)"),
        {DbValue(key), DbValue(order), DbValue(content), content == 1 ? DbValue(fixField) : DbValue(),
         content >= 3 ? DbValue(mainField) : DbValue(), DbValue(acc), DbValue(accSrc),
         accSrc ? DbValue(QStringLiteral("81##")) : DbValue(), DbValue(accSrc ? 1 : 0), DbValue(wfpFa(desc))});
  }
  void eventLine(int key, int order) {
    conn->execute(QStringLiteral("insert into _WTransFinPatLines (trfpl_Order, trfpl_ContentType, "
                                 "trfpl_ContentFieldKey, trfpl_IsCredit, trfpl_AccKey, trfpl_StaffDetNum, "
                                 "trfpl_Enum1DetNum, trfpl_Enum2DetNum, trfpl_FinPatKey) values (?, 1, ?, 1, ?, 1, "
                                 "1, 1, ?)"),
                  {DbValue(order), DbValue(transField), DbValue(acc), DbValue(key)});
  }
  template <class F>
  F* keep(F* f) {
    frames.push_back(f);
    return f;
  }
  static QStringList pickValues(TDataSetDef* dsd, const char* field) {
    return dsd->FindField(QString::fromLatin1(field))->ValueList()->ToStringList();
  }
  QString refusal(TOrvaCDS& ds) {
    try {
      ds.Post();
    } catch (const Exception& e) {
      ds.Cancel();
      return e.message();
    }
    return QString();
  }
  bool holdsEveryRight() const { return !isHttp() && geteuid() == 0; }

  int fixField = 0, mainField = 0, transField = 0, loan = 0, overtime = 0, acc = 0;
  // The floating screens the test made; the docked ones go with the host.
  std::vector<TChildFrame*> frames;
  std::unique_ptr<wdefstest::TDockHost> host;
};

}  // namespace

// From the menu's entry the list is in grid edit; a new pattern gets 1 in
// an empty table, else the largest code plus 1 whatever lower codes are
// free; an untouched new row is no change.
TEST_P(WFinPatScreensTest, TheListOpensInGridEditAndANewPatternTakesTheNextCode) {
  TWFinPatsCDSFrame* list = TWFinPatsCDSFrame::ShowList(-1);
  EXPECT_TRUE(list->btn_GridEdit->Down());
  EXPECT_FALSE(list->btn_Select->Visible());
  TOrvaCDS& ds = *list->DynCDS;
  for (int expected : {1, 8}) {
    if (expected == 8) {
      pattern(3, 0, "a");
      pattern(7, 1, "b");
      // As after the program editor saved: read again at the activation.
      TWFinPatsCDSFrame::MarkStale();
      EXPECT_TRUE(list->Stale);
      list->Activate();
      EXPECT_FALSE(list->Stale);
      EXPECT_EQ(ds.RecordCount(), 3);
    }
    ds.Insert();
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("fp_Code")), expected);
    EXPECT_FALSE(ds.Modified());
    ds.FieldByName(QStringLiteral("fp_Name"))->SetAsString(wfpFa("سند حقوق"));
    ds.FieldByName(QStringLiteral("fp_Kind"))->SetAsInteger(0);
    ds.Post();
    EXPECT_EQ(number(QStringLiteral("select count(*) from _WFinPats where fp_Code = ?"), {DbValue(expected)}), 1);
  }
  // A read source's size is its count of characters.
  ASSERT_TRUE(ds.Locate(QStringLiteral("fp_Code"), 3));
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("fp_PrgSrcSize")), wfpFa("A0 = 1 ; حقوق").size());
}

// The event list of every kind asks the kind of a new pattern (cancelled:
// nothing is added); a kind's own list gives its kind without asking.
TEST_P(WFinPatScreensTest, ANewEventPatternAsksItsKindOnlyInTheListOfEveryKind) {
  eventPattern(4, loan, "قسط وام");
  auto* all = TWTransFinPatsCDSFrame::ShowList(-1);
  {
    int asked = 0;
    ModalSteps cancel;
    cancel.Then([&asked](TCustomForm* form) {
      ++asked;
      form->SetModalResult(mrCancel);
    });
    EXPECT_THROW(all->DynCDS->Insert(), EAbort);
    EXPECT_EQ(asked, 1);
  }
  auto* ofKind = keep(Create<TWTransFinPatsCDSFrame>(overtime, false));
  ofKind->RunReport(false, true);
  EXPECT_TRUE(ofKind->DynCDS->IsEmpty());
  ModalSteps none;
  TOrvaCDS& ds = *ofKind->DynCDS;
  ds.Insert();
  EXPECT_TRUE(none.Messages.isEmpty());
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("trfp_Code")), 1);
  ds.FieldByName(QStringLiteral("trfp_Name"))->SetAsString(wfpFa("اضافه کار"));
  ds.Post();
  EXPECT_EQ(number(QStringLiteral("select trfp_TransKindKey from _WTransFinPats where trfp_Code = 1")), overtime);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WTransFinPats")), 2);
}

// No to the question sends nothing; Yes gives a pattern under the largest
// code plus 1 with the same lines, read back, and the list stands on it.
TEST_P(WFinPatScreensTest, ACopyHasTheSameLinesAndTheListStandsOnIt) {
  const int salary = pattern(4, 0, "سند حقوق");
  line(salary, 1, 1);
  line(salary, 2, 4);
  pattern(9, 1, "معوقه");
  const int event = eventPattern(2, loan, "قسط وام");
  eventLine(event, 1);
  const struct {
    bool Events;
    int Code, NewCode;
    const char* Name;
    const char* Lines;
  } cases[] = {{false, 4, 10, "سند حقوق",
                "select l.fpl_Order, l.fpl_ContentType from _WFinPatLines l inner join _WFinPats p on "
                "l.fpl_FinPatKey = p.fp_Key where p.fp_Code = ? order by l.fpl_Order"},
               {true, 2, 3, "قسط وام",
                "select l.trfpl_Order, l.trfpl_ContentType from _WTransFinPatLines l inner join _WTransFinPats p on "
                "l.trfpl_FinPatKey = p.trfp_Key where p.trfp_Code = ? order by l.trfpl_Order"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Events);
    TWFinPatListFrame* list = c.Events ? static_cast<TWFinPatListFrame*>(TWTransFinPatsCDSFrame::ShowList(-1))
                                       : TWFinPatsCDSFrame::ShowList(-1);
    const TWFinPatFamily& f = list->Family;
    TOrvaCDS& ds = *list->DynCDS;
    const QString count = QStringLiteral("select count(*) from _%1").arg(c.Events ? "WTransFinPats" : "WFinPats");
    const int before = number(count);
    ASSERT_TRUE(ds.Locate(f.H("_Code"), c.Code));
    {
      ModalSteps no;
      no.Answer(mrNo);
      EXPECT_THROW(list->btn_CopyClick(nullptr), EAbort);
      EXPECT_EQ(no.Messages, QStringList{FormatV(wfpFa(SConfirmWFinPatCopy), c.Code, wfpFa(c.Name))});
    }
    EXPECT_EQ(number(count), before);
    ModalSteps yes;
    yes.Answer(mrYes);
    list->btn_CopyClick(nullptr);
    EXPECT_EQ(ds.GetFieldInt(f.H("_Code")), c.NewCode);
    EXPECT_EQ(ds.GetFieldStr(f.H("_Name")), wfpFa(c.Name));
    auto rows = [&](int code) {
      QStringList out;
      auto cur = conn->query(QString::fromLatin1(c.Lines), {DbValue(code)});
      while (cur->next())
        out << QStringLiteral("%1:%2").arg(cur->value(0).toInt()).arg(cur->value(1).toInt());
      return out;
    };
    EXPECT_FALSE(rows(c.Code).isEmpty());
    EXPECT_EQ(rows(c.NewCode).size(), rows(c.Code).size());
    EXPECT_EQ(number(count), before + 1);
  }
}

// The chooser of salary vouchers' patterns stands on the first code
// beginning with the typed digits; a pattern of another kind is refused
// with the kind's message and the chooser stays open. The event chooser
// shows its kind's patterns only.
TEST_P(WFinPatScreensTest, TheChooserStandsOnTheTypedCodeAndRefusesAnotherKind) {
  pattern(5, 0, "a");
  pattern(12, 0, "b");
  pattern(13, 0, "c");
  pattern(1, 1, "back pay");
  int code = 1, key = 0;
  bool refused = false, stayed = false;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* list = form->findChild<TWFinPatsCDSFrame*>();
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(list->btn_Select->Visible());
      EXPECT_EQ(list->DynCDS->RecordCount(), 3);
      EXPECT_EQ(list->CurrentCode(), 12);
      // The row made a back-pay pattern under the chooser.
      TOrvaCDS& ds = *list->DynCDS;
      ds.Edit();
      ds.FieldByName(QStringLiteral("fp_Kind"))->SetAsInteger(1);
      try {
        list->btn_SelectClick(nullptr);
      } catch (const Exception& e) {
        refused = e.message() == FormatV(wfpFa(SWFinPatWrongKind), TWPrgsDD_DM::GetFinPatKindCaption(0));
      }
      stayed = list->GetModalResult() != mrOk;
      ds.Cancel();
      ASSERT_TRUE(ds.Locate(QStringLiteral("fp_Code"), 13));
      list->btn_SelectClick(nullptr);
    });
    ASSERT_TRUE(TWFinPatsCDSFrame::SelectFinPat(1, code, key));
  }
  EXPECT_TRUE(refused);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(code, 13);
  EXPECT_EQ(key, number(QStringLiteral("select fp_Key from _WFinPats where fp_Code = 13")));

  eventPattern(21, loan, "loan 21");
  eventPattern(2, overtime, "overtime 2");
  ModalSteps events;
  int shown = 0;
  events.Then([&](TCustomForm* form) {
    auto* list = form->findChild<TWTransFinPatsCDSFrame*>();
    ASSERT_NE(list, nullptr);
    shown = list->DynCDS->RecordCount();
    list->btn_SelectClick(nullptr);
  });
  code = 2;
  ASSERT_TRUE(TWTransFinPatsCDSFrame::SelectTransFinPat(loan, code, key));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(code, 21);
}

// A salary-voucher pattern's lines show stored 3 and 5 as 4 and offer 0,
// 1, 2, 4 and 6, writing nothing; a back-pay pattern offers all seven.
TEST_P(WFinPatScreensTest, ASalaryVouchersLinesShowThreeAndFiveAsFourWithoutWriting) {
  const int salary = pattern(1, 0, "s");
  line(salary, 1, 3);
  line(salary, 2, 5);
  const int backPay = pattern(2, 1, "b");
  line(backPay, 1, 3);
  auto* lines = TWFPLinesCDSFrame::ShowLines(salary, 0, false);
  EXPECT_TRUE(lines->Caption().endsWith(QStringLiteral(" (1)"))) << lines->Caption().toStdString();
  const QStringList offered{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                            QStringLiteral("6")};
  for (const char* column : {"fpl_ContentType", "fpl_CurrContentType", "fpl_AmntContentType"}) {
    EXPECT_EQ(pickValues(lines->DetDSD, column), offered) << column;
    EXPECT_EQ(lines->DetDSD->FindField(QString::fromLatin1(column))->PickList()->Strings(3), wfpFa(SWFPLMainFieldItem));
  }
  TOrvaCDS& ds = *lines->LinesCDS();
  ASSERT_EQ(ds.RecordCount(), 2);
  for (ds.First(); !ds.Eof(); ds.Next()) {
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("fpl_ContentType")), 4);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("fpl_ContentDesc"))->DisplayText(), wfpFa("(3) حقوق پايه"));
  }
  EXPECT_EQ(lines->DynCDS->ChangeCount(), 0);
  EXPECT_EQ(number(QStringLiteral("select sum(fpl_ContentType) from _WFinPatLines where fpl_FinPatKey = ?"),
                   {DbValue(salary)}),
            8);
  auto* other = TWFPLinesCDSFrame::ShowLines(backPay, 1, false);
  EXPECT_EQ(pickValues(other->DetDSD, "fpl_ContentType").size(), 7);
  EXPECT_EQ(other->LinesCDS()->GetFieldInt(QStringLiteral("fpl_ContentType")), 3);
}

// The checks before a line is saved, in their order, for both families.
TEST_P(WFinPatScreensTest, ALineIsCheckedBeforeItIsSaved) {
  TWSymbols fieldsOnly;
  fieldsOnly.Add(wstMain, 1, false, QString());
  QString symbols;
  fieldsOnly.SaveToXMLText(symbols);
  const int salary = pattern(1, 1, "s", symbols);
  auto* lines = TWFPLinesCDSFrame::ShowLines(salary, 1, false);
  EXPECT_EQ(pickValues(lines->DetDSD, "fpl_ContentVar"), QStringList{QStringLiteral("-1")});
  TOrvaCDS& ds = *lines->LinesCDS();
  ds.Append();
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("fpl_StaffDetNum")), 1);
  EXPECT_EQ(ds.GetFieldInt(QStringLiteral("fpl_TotalState")), 0);
  EXPECT_FALSE(ds.Modified());
  ds.FieldByName(QStringLiteral("fpl_IsCredit"))->SetAsBoolean(false);
  ds.FieldByName(QStringLiteral("fpl_AccKey"))->SetAsInteger(acc);
  EXPECT_EQ(refusal(ds).toStdString(), wfpFa(SWFPLNoContent).toStdString());

  const QString typeLabel = ds.FieldByName(QStringLiteral("fpl_ContentType"))->DisplayLabel();
  const QString varLabel = ds.FieldByName(QStringLiteral("fpl_ContentVar"))->DisplayLabel();
  const QString fixLabel = ds.FieldByName(QStringLiteral("fpl_ContentFixFieldNumName"))->DisplayLabel();
  // Each case on a fresh line: content, variable, totalling, code source.
  const struct {
    int Content, Var, Total, AccSrc;
    QString Refusal;
  } cases[] = {
      {6, -1, 0, 0, FormatV(wfpFa(SWFPLRequired), typeLabel, wfpFa("يکي از متغيرهاي برنامه"), varLabel)},
      {1, -2, 0, 0, FormatV(wfpFa(SWFPLRequired), typeLabel, wfpFa("يکي از فيلدهاي مشخصات پايه پرسنلي"), fixLabel)},
      {1, -2, 2, 1, wfpFa(SWFPLSubTotalEnum)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Content);
    ds.Append();
    ds.FieldByName(QStringLiteral("fpl_IsCredit"))->SetAsBoolean(false);
    ds.FieldByName(QStringLiteral("fpl_AccKey"))->SetAsInteger(acc);
    ds.FieldByName(QStringLiteral("fpl_ContentType"))->SetAsInteger(c.Content);
    if (c.Var > -2)
      ds.FieldByName(QStringLiteral("fpl_ContentVar"))->SetAsInteger(c.Var);
    if (c.Content == 1 && c.Total)
      ds.FieldByName(QStringLiteral("fpl_ContentFixFieldKey"))->SetAsInteger(fixField);
    if (c.AccSrc) {
      ds.FieldByName(QStringLiteral("fpl_AccSrc"))->SetAsInteger(c.AccSrc);
      ds.FieldByName(QStringLiteral("fpl_UseStaffDet"))->SetAsBoolean(true);
      ds.FieldByName(QStringLiteral("fpl_TotalState"))->SetAsInteger(c.Total);
      // Totalling other than 0 takes the code sources and the staff detail.
      EXPECT_EQ(ds.GetFieldInt(QStringLiteral("fpl_AccSrc")), 0);
      EXPECT_FALSE(ds.FieldByName(QStringLiteral("fpl_UseStaffDet"))->AsBoolean());
    }
    EXPECT_EQ(refusal(ds).toStdString(), c.Refusal.toStdString());
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WFinPatLines")), 0);

  // The event lines: an event-field enumerator does not total by persons;
  // totalling by members needs enumerator 1 or 2.
  const int event = eventPattern(1, loan, "e");
  auto* eventLines = TWTRFPLinesCDSFrame::ShowLines(event, false);
  TOrvaCDS& es = *eventLines->LinesCDS();
  const QString enumLabel = es.FieldByName(QStringLiteral("trfpl_UseEnum1"))->DisplayLabel();
  const struct {
    int Total, Enum1;
    QString Refusal;
  } events[] = {{3, 3, FormatV(wfpFa(SWTRFPLEnumInStaffTotal), enumLabel)},
                {2, 0, wfpFa(SWTRFPLSubTotalEnum)},
                {3, 0, QString()}};
  for (const auto& c : events) {
    SCOPED_TRACE(c.Total);
    es.Append();
    es.FieldByName(QStringLiteral("trfpl_IsCredit"))->SetAsBoolean(true);
    es.FieldByName(QStringLiteral("trfpl_AccKey"))->SetAsInteger(acc);
    es.FieldByName(QStringLiteral("trfpl_ContentType"))->SetAsInteger(1);
    es.FieldByName(QStringLiteral("trfpl_ContentFieldKey"))->SetAsInteger(transField);
    es.FieldByName(QStringLiteral("trfpl_TotalState"))->SetAsInteger(c.Total);
    if (c.Enum1) {
      es.FieldByName(QStringLiteral("trfpl_UseEnum1"))->SetAsInteger(c.Enum1);
      es.FieldByName(QStringLiteral("trfpl_Enum1TRFieldKey"))->SetAsInteger(transField);
    }
    if (c.Refusal.isEmpty()) {
      ModalSteps saved;
      es.Post();
      EXPECT_TRUE(saved.Messages.isEmpty()) << saved.Messages.join(QLatin1Char('|')).toStdString();
      continue;
    }
    EXPECT_EQ(refusal(es).toStdString(), c.Refusal.toStdString());
  }
  // With totalling by persons a plain line is kept.
  EXPECT_EQ(number(QStringLiteral("select trfpl_TotalState from _WTransFinPatLines")), 3);
}

// A line typed in its dialog is stored with the dialog's OK and dropped
// with its Cancel, in the salary and the event patterns' lines (a fresh
// system keeps no form of either dialog: the module's own is shown).
TEST_P(WFinPatScreensTest, TheLineDialogsStoreTheirLineWithOKAndDropItWithCancel) {
  const struct {
    bool Events;
    const char *Head, *Table;
  } cases[] = {{false, "fpl", "_WFinPatLines"}, {true, "trfpl", "_WTransFinPatLines"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Head);
    const QString head = QString::fromLatin1(c.Head);
    TWFinPatLinesFrame* lines =
        c.Events ? static_cast<TWFinPatLinesFrame*>(TWTRFPLinesCDSFrame::ShowLines(eventPattern(1, loan, "e"), false))
                 : TWFPLinesCDSFrame::ShowLines(pattern(1, 1, "s"), 1, false);
    // Out of grid edit a new line opens the dialog.
    lines->btn_DetGridEdit->SetDown(false);
    for (const char* button : {"btn_OK", "btn_Cancel"}) {
      SCOPED_TRACE(button);
      bool clicked = false;
      ModalSteps steps;
      steps.Then([&](TCustomForm* f) {
        TZfdBitBtn* b = nullptr;
        for (auto* w : f->findChildren<QWidget*>())
          if (auto* z = dynamic_cast<TZfdBitBtn*>(w); z && z->Name() == QLatin1String(button) && z->isVisible())
            b = z;
        ASSERT_NE(b, nullptr) << "the dialog shows no " << button;
        TOrvaCDS& ds = *lines->LinesCDS();
        ds.FieldByName(head + QStringLiteral("_IsCredit"))->SetAsBoolean(true);
        ds.FieldByName(head + QStringLiteral("_AccKey"))->SetAsInteger(acc);
        ds.FieldByName(head + QStringLiteral("_ContentType"))->SetAsInteger(c.Events ? 1 : 3);
        ds.FieldByName(c.Events ? QStringLiteral("trfpl_ContentFieldKey") : QStringLiteral("fpl_ContentMainFieldKey"))
            ->SetAsInteger(c.Events ? transField : mainField);
        ASSERT_TRUE(b->Enabled());
        b->Click();
        clicked = true;
      });
      lines->btn_DetInsertClick(nullptr);
      EXPECT_TRUE(clicked);
      EXPECT_TRUE(steps.Messages.isEmpty()) << steps.Messages.join(QLatin1Char('|')).toStdString();
    }
    EXPECT_EQ(number(QStringLiteral("select count(*) from %1").arg(QLatin1String(c.Table))), 1);
  }
}

// Moving the second line up exchanges the two orders in the database; the
// first line does not move up.
TEST_P(WFinPatScreensTest, MovingTheSecondLineUpExchangesTheOrders) {
  const int key = pattern(1, 1, "s");
  line(key, 10, 1, "a");
  line(key, 20, 1, "b");
  auto* lines = TWFPLinesCDSFrame::ShowLines(key, 1, false);
  TOrvaCDS& ds = *lines->LinesCDS();
  auto orders = [&] {
    QStringList out;
    auto cur = conn->query(QStringLiteral("select fpl_TransDesc, fpl_Order from _WFinPatLines order by fpl_Order"));
    while (cur->next())
      out << QStringLiteral("%1%2").arg(cur->value(0).toString()).arg(cur->value(1).toInt());
    return out.join(QLatin1Char(','));
  };
  ds.First();
  lines->UpdateOnIdle();
  EXPECT_FALSE(lines->btn_DetMoveUp->Enabled());
  lines->MoveLine(true);
  EXPECT_EQ(orders(), QStringLiteral("a10,b20"));
  ds.Next();
  lines->UpdateOnIdle();
  EXPECT_TRUE(lines->btn_DetMoveUp->Enabled());
  EXPECT_FALSE(lines->btn_DetMoveDown->Enabled());
  lines->MoveLine(true);
  EXPECT_EQ(orders(), QStringLiteral("b10,a20"));
  EXPECT_EQ(ds.GetFieldStr(QStringLiteral("fpl_TransDesc")), QStringLiteral("b"));
}

// The patterns printed to PDF: codes 0 to 0 and every kind print all, the
// names and the texts a line builds; a kind set keeps its kinds only (an
// integer condition on both backends); the dialog's refusals.
TEST_P(WFinPatScreensTest, ThePatternsPrintWithTheTextsOfTheirLines) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  const int salary = pattern(1, 0, "روش حقوق ماهانه");
  line(salary, 1, 1, "d", 1);
  pattern(2, 1, "روش معوقه سالانه");
  const TWFinPatFamily& f = WFinPatFamily(false);
  // One text column of the lines a print: the code patterns, then the
  // other uses.
  auto print = [&](int kinds, const char* lineColumn, QString* pdf = nullptr) {
    app->GetSettings()->SetUserMDDef(
        f.ListKind,
        StoreColumnSet(
            *conn, f.ListKind, "TMDTemplate",
            MasterDetailColumnSetDfm({20, 170}, f.PrnDSD(), {QStringLiteral("fp_Code"), QStringLiteral("fp_Name")},
                                     f.PrnLinesDSD(), {QString(), QString::fromLatin1(lineColumn)})),
        false);
    TPrnTemplate* run = CreateWFinPatsPrnTmpl(f, 0, 7);
    auto* t = static_cast<TWFinPatsPrnTmpl*>(run);
    TWFinPatsPrnDlg* dlg = CreateWFinPatsPrnDlg(f);
    EXPECT_EQ(dlg->Caption(), wfpFa(SWFinPatsPrnDlgCaption));
    dlg->LoadSetup(nullptr, t);
    for (int k = 0; k < 3; ++k)
      dlg->ContentFrame->clb_Kinds->SetChecked(k, (kinds & (1 << k)) != 0);
    dlg->CheckSetup();
    dlg->ApplySetup(t);
    dlg->Free();
    EXPECT_EQ(t->Params->WhereText(t->MasterDSD).contains(QStringLiteral("Power")), kinds != 7);
    return wdefstest::PrintToText(run, app, QStringLiteral("wfinpats.pdf"), pdf);
  };
  QString pdf;
  const QString all = print(7, "fpl_AccDetPatDesc", &pdf);
  for (const char* shown : {"روش حقوق ماهانه", "روش معوقه سالانه", "تعيين کد حساب با الگوي", "به همراه شماره پرسنلي"})
    EXPECT_TRUE(all.contains(wdefstest::Printed(wfpFa(shown)))) << shown << "\n" << all.toStdString();
  const QString fonts = cupsqueue::Tool("pdffonts", {pdf});
  const QStringList fontRows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
  EXPECT_FALSE(fontRows.isEmpty()) << fonts.toStdString();
  for (const QString& row : fontRows)
    EXPECT_TRUE(row.contains(QStringLiteral(" yes "))) << row.toStdString();
  const QString aux = print(7, "fpl_AuxDesc");
  // The digit and the note's parentheses read in their own order.
  for (const char* shown : {"استفاده از تفصيلي پرسنل درج در تفصيلي", "2", "خطا در صورت عدم وجود"})
    EXPECT_TRUE(aux.contains(wdefstest::Printed(wfpFa(shown)))) << shown << "\n" << aux.toStdString();
  const QString backPay = print(2, "fpl_AuxDesc");
  EXPECT_TRUE(backPay.contains(wdefstest::Printed(wfpFa("روش معوقه سالانه")))) << backPay.toStdString();
  EXPECT_FALSE(backPay.contains(wdefstest::Printed(wfpFa("روش حقوق ماهانه"))));

  TWFinPatsPrnDlg* dlg = CreateWFinPatsPrnDlg(f);
  const struct {
    int Start, End, Kinds;
    const char* Refusal;
  } cases[] = {{5, 4, 7, "کد \"روش تشکيل سند\" شروع بايد كوچكتر يا مساوي کد خاتمه آن باشد."},
               {0, 0, 0, SWFinPatsPrnNoKind}};
  for (const auto& c : cases) {
    dlg->ContentFrame->edt_StCode->SetAsInteger(c.Start);
    dlg->ContentFrame->edt_EndCode->SetAsInteger(c.End);
    for (int k = 0; k < 3; ++k)
      dlg->ContentFrame->clb_Kinds->SetChecked(k, (c.Kinds & (1 << k)) != 0);
    try {
      dlg->ContentFrame->Check();
      ADD_FAILURE() << c.Refusal;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), wfpFa(c.Refusal));
    }
  }
  dlg->Free();
}

// The event patterns' print: the names and the lines' enumerator words.
TEST_P(WFinPatScreensTest, TheEventPatternsPrint) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  const int key = eventPattern(3, loan, "روش قسط وام");
  eventLine(key, 1);
  conn->execute(QStringLiteral("insert into _WEnumGroups (eg_Code, eg_Name) values (1, 'places')"));
  conn->execute(
      QStringLiteral("insert into _WTransDef (trd_TransKindKey, trd_Num, trd_Name, trd_DataType, "
                     "trd_EnumGroupKey) values (?, 5, ?, 6, ?)"),
      {DbValue(loan), DbValue(wfpFa("محل خدمت")), DbValue(number(QStringLiteral("select eg_Key from _WEnumGroups")))});
  const int place = number(QStringLiteral("select trd_Key from _WTransDef where trd_Num = 5"));
  conn->execute(QStringLiteral("update _WTransFinPatLines set trfpl_TotalState = 2, trfpl_UseEnum1 = 3, "
                               "trfpl_Enum1TRFieldKey = ?"),
                {DbValue(place)});
  WCltFieldMngrs().Load();
  const TWFinPatFamily& f = WFinPatFamily(true);
  app->GetSettings()->SetUserMDDef(
      f.ListKind,
      StoreColumnSet(
          *conn, f.ListKind, "TMDTemplate",
          MasterDetailColumnSetDfm({20, 170}, f.PrnDSD(), {QStringLiteral("trfp_Code"), QStringLiteral("trfp_Name")},
                                   f.PrnLinesDSD(), {QString(), QStringLiteral("trfpl_AuxDesc")})),
      false);
  TPrnTemplate* run = CreateWFinPatsPrnTmpl(f, 0, 7);
  const QString text = wdefstest::PrintToText(run, app, QStringLiteral("wtransfinpats.pdf"));
  for (const char* shown : {"روش قسط وام", "معينکننده 1 فيلد", "محل خدمت رخداد"})
    EXPECT_TRUE(text.contains(wdefstest::Printed(wfpFa(shown)))) << shown << "\n" << text.toStdString();
}

// Pictures of both lists and a line's dialog.
TEST_P(WFinPatScreensTest, PicturesOfTheListsAndALineDialog) {
  const int key = pattern(1, 1, "روش نمونه");
  line(key, 1, 1);
  eventPattern(1, loan, "روش رخداد");
  auto* salary = TWFinPatsCDSFrame::ShowList(-1);
  EXPECT_FALSE(wdefstest::SavePicture(salary, QStringLiteral("WFinPatsCDSFrame.png")).isEmpty());
  auto* events = TWTransFinPatsCDSFrame::ShowList(-1);
  EXPECT_FALSE(wdefstest::SavePicture(events, QStringLiteral("WTransFinPatsCDSFrame.png")).isEmpty());
  auto* lines = TWFPLinesCDSFrame::ShowLines(key, 1, false);
  ModalSteps steps;
  QString shot;
  steps.Then([&shot](TCustomForm* form) {
    shot = wdefstest::SavePicture(form, QStringLiteral("WFPLineDlgFrame.png"));
    form->SetModalResult(mrCancel);
  });
  lines->btn_DetEditByDlgClick(nullptr);
  EXPECT_FALSE(shot.isEmpty());
}

VIVUR_ACC_ROADS(WFinPatScreensTest);
