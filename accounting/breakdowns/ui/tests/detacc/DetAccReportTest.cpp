// A detail account broken down by accounts on both backends, in process
// and over HTTP: the totals equal an independent grouping of the detail's
// lines read straight from the tables, by the lines' own accounts and by
// the accounts of level 1 (a group whose code holds "_" gathers only its
// own subtree); rows without remainder hide on request; the grouped
// report's marker rows leave the column totals to the lines and the
// detail's remainder is the signed sum of its lines, also when the screen
// is cut at its line limit; the openers refuse an unknown detail and the
// dialog's checks keep it open; without facility 246 the server refuses
// the rows.
#include "BreakdownTestKit.h"
#include "LedgerReportFixture.h"
#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/breakdowns/ui/DetAccDlg.h"
#include "accounting/breakdowns/ui/DetAccPrn.h"
#include "accounting/breakdowns/ui/DetAccRep.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/MasterDetailColumnSet.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/tests/ModalSteps.h"

#include <map>

namespace {

// Account code to debit and credit.
using Rows = std::map<QString, std::pair<qint64, qint64>>;

}  // namespace

// Fixture that posts one voucher whose totals can be worked out by hand, then offers two roads to
// the same figures: independent() groups the lines by plain SQL, while totals() builds the report
// frame and shown() reads its rows back. Both give a map from account code to whole debit and
// credit, so a test compares them with one equality. A test changes a report's parameters on its
// frame; art_ is the range they copy from.
class DetAccReportTest : public LedgerReportTest {
 protected:
  // The data definitions are registered before the base suite set-up, the reports themselves in
  // SetUp after the base has run; a derived fixture inherits this order.
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterDetAccDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    // A fatal assertion or a skip in the base SetUp only returns from that function, so it has to
    // be asked about here; otherwise the inserts below would run on books that were never
    // prepared.
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterDetAccReports();
    addAcc(QStringLiteral("3"), 1, 0, QStringLiteral("حساب سوم"));
    art = addArt("B1", 20, 20, EncodeDate(2024, 8, 1), D1, 0, 1, 0);
    // account, details 1 and 3 (empty: none), debit, credit
    const struct {
      const char* acc;
      const char *det1, *det3;
      qint64 deb, cre;
    } lines[] = {
        {"101", "1001", "", 100, 0}, {"102", "", "1001", 0, 40},   {"1_1", "1001", "", 60, 0},
        {"2", "1001", "", 0, 25},    {"3", "1001", "1001", 30, 0}, {"101", "1002", "", 500, 0},
        {"102", "", "", 7, 0},       {"102", "1001", "", 0, 5},    {"3", "1001", "", 0, 30},
    };
    // Orders run 1024, 2048 and so on to 9216, one step a line. An empty detail code becomes a
    // null key rather than a lookup in Dets, which would throw.
    int order = 0;
    auto det = [this](const char* code) { return *code ? DbValue(Dets.at(u(code))) : DbValue(); };
    // Seven of the nine lines carry 1001 in number 1 or 3; the line of 1002 and the one without
    // details must stay out. By account they give 101: 100/0, 102: 0/45, 1_1: 60/0, 2: 0/25 and 3:
    // 30/30, so credit less debit is 100 - 190 = -90. Changing a line changes the literal figures
    // in the tests too: the seven lines, the balanced account 3 and the 600 of account 101.
    for (const auto& l : lines)
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                                   "tr_Det3Key, tr_Desc) values (?, ?, ?, ?, ?, ?, ?, 'x')"),
                    {art, ++order * 1024, Accs.at(u(l.acc)), DbValue(Currency::fromRaw(l.deb * 10000)),
                     DbValue(Currency::fromRaw(l.cre * 10000)), det(l.det1), det(l.det3)});
    art_ = std::make_unique<TArtParams>();
    art_->SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    art_->PeriodKind = 4;
    // Only this voucher's date: the books' own lines stay out.
    art_->FromDate = art_->ToDate = EncodeDate(2024, 8, 1);
    // Starts at 1, so slot 0 keeps the states SetupForSW gave it and the other slots choose
    // nothing.
    for (int n = 1; n < ArtSWSlotCount; ++n)
      art_->SWParams(n).StateSet = 0;
    // A bit for each detail number: 1 is number 1 and 4 is number 3, which the header shows as "1
    // - 3". Number 2 is not searched.
    art_->DetLevels = 1 | 4;
  }
  void TearDown() override {
    // The range goes before the base takes its environment down.
    art_.reset();
    LedgerReportTest::TearDown();
  }

  // The lines of 1001 in number 1 or 3 by account code, straight from the
  // tables; byLevel1 sums each account under its level-1 ancestor.
  Rows independent(bool byLevel1, qint64& signedSum) {
    // The "or" takes a line once even when both numbers hold 1001, as the 30 on account 3 does;
    // adding up two separate queries would count it twice.
    auto rows =
        conn->query(QStringLiteral("select acc_Code, sum(tr_Deb), sum(tr_Cre) from _Transes inner join _Accs on "
                                   "tr_AccKey = acc_Key where tr_ArtKey = ? and (tr_Det1Key = ? or tr_Det3Key = "
                                   "?) group by acc_Code"),
                    {art, Dets.at(QStringLiteral("1001")), Dets.at(QStringLiteral("1001"))});
    // Level 1 gathers every account whose code starts with its code (1_1
    // under both 1 and 1_, 101 under 1 only).
    const QStringList level1{QStringLiteral("1"), QStringLiteral("1_"), QStringLiteral("2"), QStringLiteral("3")};
    Rows r;
    // Reset here, so the caller's earlier value doesn't matter. The sum is credit less debit, the
    // sign of det_RemCrePositive.
    signedSum = 0;
    while (rows->next()) {
      const QString code = rows->value(0).toString();
      // Amounts are stored with four decimals as raw integers; dividing by 10000 undoes the
      // scaling of SetUp, so the division is exact while the test amounts are whole.
      const qint64 deb = rows->value(1).toInt64() / 10000, cre = rows->value(2).toInt64() / 10000;
      // Without byLevel1 the only target is the account's own code, which passes the prefix test
      // at once. With it, a line is added to every matching level-1 code and enters signedSum each
      // time: 1_1 counts under 1 and 1_, which makes the sum -150 instead of -90.
      for (const QString& into : byLevel1 ? level1 : QStringList{code}) {
        if (!code.startsWith(into))
          continue;
        r[into].first += deb;
        r[into].second += cre;
        signedSum += cre - deb;
      }
    }
    return r;
  }
  // Walks the dataset to its end and leaves the cursor there. Rows are assigned by code, not
  // added, so a code shown twice would keep just its last row.
  Rows shown(TOrvaCDS* lines) {
    Rows rows;
    for (lines->First(); !lines->Eof(); lines->Next())
      rows[lines->FieldByName(QStringLiteral("ad_AccCode"))->AsString()] = {breakdowntest::money(lines, "ad_Deb"),
                                                                            breakdowntest::money(lines, "ad_Cre")};
    return rows;
  }
  // Totals of the detail with the account grouping.
  TDetAccCDSFrame* totals(int mode, int level, bool hideZero) {
    // The frame is the caller's to free once it is returned; when PrepareReport fails it is freed
    // here and the caller gets null, which is why the tests assert on the pointer before guarding
    // it.
    auto* f = Create<TDetAccCDSFrame>();
    TDetAccParams& p = f->GetParams();
    SetBreakdownDetKey(Dets.at(QStringLiteral("1001")), p.Mst);
    p.Lvl.Mode = uint8_t(mode);
    p.Lvl.Level = level;
    p.Lvl.WithUpperLeaves = true;
    p.Lvl.HideZeroRem = hideZero;
    // The range is copied into the frame's own parameters, so the cases of a test start from the
    // same art_.
    p.Art().Assign(*art_);
    if (!f->PrepareReport(false)) {
      f->Free();
      return nullptr;
    }
    return f;
  }

  int art = 0;
  std::unique_ptr<TArtParams> art_;
};

TEST_P(DetAccReportTest, TheTotalsEqualAnIndependentGroupingByAccount) {
  const struct {
    const char* name;
    int mode, level;
    bool byLevel1, hideZero;
  } cases[] = {
      {"the lines' own accounts", 0, 1, false, false},
      {"accounts of level 1", 2, 1, true, false},
      {"general accounts", 1, 1, true, false},
      {"own accounts without the balanced ones", 0, 1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TDetAccCDSFrame* f = totals(c.mode, c.level, c.hideZero);
    ASSERT_NE(f, nullptr);
    breakdowntest::FreeFrame<TDetAccCDSFrame> guard{f};
    qint64 signedSum = 0;
    Rows expected = independent(c.byLevel1, signedSum);
    // Hiding the balanced account leaves signedSum right, since its 30 and 30 add nothing to the
    // remainder.
    if (c.hideZero)
      expected.erase(QStringLiteral("3")) /* 30 and 30 */;
    EXPECT_EQ(shown(f->GetDetCDS()), expected);
    EXPECT_EQ(breakdowntest::money(f->DynCDS.get(), "det_RemCrePositive"), signedSum);
    EXPECT_EQ(f->BreakdownStatus().Text(bcDetNums), QStringLiteral("1 - 3"));
  }
}

TEST_P(DetAccReportTest, TheGroupedMarkersSumToZeroAndTheRemainderStaysWholeAtTheLineLimit) {
  const struct {
    const char* name;
    int limit;
    bool truncated;
  } cases[] = {{"all lines", 100, false}, {"cut at three lines", 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* f = Create<TDetTransAccCDSFrame>();
    // Guarded before the first assertion that can return, so the frame is freed also when
    // PrepareReport fails.
    breakdowntest::FreeFrame<TDetTransAccCDSFrame> guard{f};
    TDetAccParams& p = f->GetParams();
    SetBreakdownDetKey(Dets.at(QStringLiteral("1001")), p.Mst);
    p.Lvl.Mode = 0;
    p.Art().Assign(*art_);
    p.LineLimit = c.limit;
    ASSERT_TRUE(f->PrepareReport(false));
    EXPECT_EQ(f->Truncated, c.truncated);
    qint64 signedSum = 0;
    const Rows groups = independent(false, signedSum);
    TOrvaCDS* lines = f->GetDetCDS();
    if (!c.truncated) {
      // Five accounts hold the seven lines, so the full report has 7 + 3 * 5 = 22 records. The cut
      // case has no fixed count here.
      EXPECT_EQ(lines->RecordCount(), 7 + 3 * int(groups.size())) << "seven lines and three markers an account";
    }
    qint64 markerDeb = 0, markerCre = 0, sumRowDeb = 0, sumRowCre = 0;
    QString lastCode;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const int key = lines->FieldByName(QStringLiteral("ad_AccKey"))->AsInteger();
      // Ordinary lines carry a real account key above zero, markers a key that is not. The code is
      // remembered from lines only, so after the loop lastCode names the last group shown.
      if (key > 0) {
        lastCode = lines->FieldByName(QStringLiteral("ad_AccCode"))->AsString();
        continue;
      }
      markerDeb += breakdowntest::money(lines, "tr_Deb");
      markerCre += breakdowntest::money(lines, "tr_Cre");
      // Overwritten at each sum row, so the last group's totals remain. They are compared with the
      // whole group from the tables, which at the limit proves that the sum row also counts lines
      // left off the screen.
      if (key == bmSumRow) {
        sumRowDeb = breakdowntest::money(lines, "tr_Deb");
        sumRowCre = breakdowntest::money(lines, "tr_Cre");
      }
    }
    EXPECT_EQ(markerDeb, 0);
    EXPECT_EQ(markerCre, 0);
    EXPECT_EQ(std::make_pair(sumRowDeb, sumRowCre), groups.at(lastCode)) << lastCode.toStdString();
    EXPECT_EQ(breakdowntest::money(f->DynCDS.get(), "det_RemCrePositive"), signedSum);
  }
}

TEST_P(DetAccReportTest, TheOpenersRefuseAnUnknownDetailAndAGroupIsTakenByItsCode) {
  try {
    // Reaching ADD_FAILURE means nothing was thrown; it records the failure without throwing, so
    // the handler below sees only the opener's refusal.
    ShowDetAccReport(999999, art_.get(), nullptr, false);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SDetNotFound));
  }
  // The group 10 gathers 1001's and 1002's lines.
  TDetAccCDSFrame* f = ShowDetAccReport(Dets.at(QStringLiteral("10")), art_.get(), nullptr, false);
  ASSERT_NE(f, nullptr);
  breakdowntest::FreeFrame<TDetAccCDSFrame> guard{f};
  // Mode 1 marks a subject taken by its code. Account 101 then shows 600: the 100 of 1001 and the
  // 500 of 1002.
  EXPECT_EQ(f->GetParams().Mst.Mode, 1);
  const Rows rows = shown(f->GetDetCDS());
  EXPECT_EQ(rows.at(QStringLiteral("101")), std::make_pair(qint64(600), qint64(0)));
  // The frame answers with the key of its subject, here the group itself and not one of the
  // details under it.
  TMessage ask{tmmAskDetKey, 0, 0, 0};
  f->WndProc(ask);
  EXPECT_EQ(ask.Result, Dets.at(QStringLiteral("10")));
}

TEST_P(DetAccReportTest, TheDialogsChecksKeepItOpen) {
  const struct {
    const char* name;
    const char* code;
    int level;
    const char* message;
  } cases[] = {
      {"account level 0", "1001", 0, "شماره \"سطح\" بايد بين يک و 20 باشد."},
      {"account level 21", "1001", 21, "شماره \"سطح\" بايد بين يک و 20 باشد."},
      {"no detail", "", 1, "تفصيلي انتخاب نشده است."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModalSteps steps;
    bool shownAgain = false;
    // The steps are used up in order: fill the dialog and press OK, dismiss the message, then meet
    // the dialog again and cancel it. Levels 0 and 21 lie just outside the range 1 to 20, and the
    // case without a detail has a valid level so that only the missing detail is refused.
    steps
        .Then([&](TCustomForm* form) {
          auto* dlg = dynamic_cast<TDetAccDlg*>(form);
          ASSERT_NE(dlg, nullptr);
          dlg->RangeFrame->LoadRange(*art_);
          dlg->ContentFrame->edt_DetCode->SetCode(u(c.code));
          dlg->ContentFrame->edt_AccLevel->SetAsInteger(c.level);
          form->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([&](TCustomForm* form) {
          shownAgain = dynamic_cast<TDetAccDlg*>(form) != nullptr;
          form->SetModalResult(mrCancel);
        });
    EXPECT_EQ(ShowDetAccReportFromMenu(), nullptr);
    EXPECT_EQ(steps.Messages, QStringList{u(c.message)});
    EXPECT_TRUE(shownAgain);
  }
}

// The frame's print: its choices reach the template and the print dialog,
// which shows them on the family's pages, keeps itself open on a bad
// account level and applies what was changed; the grouped print's dialog
// has its own title and no box of rows without remainder.
TEST_P(DetAccReportTest, ThePrintDialogLoadsChecksAndAppliesTheFramesChoices) {
  const QString dfm = MasterDetailColumnSetDfm({60, 40, 40}, DetAccDataDef(false)->_DataSetDef(),
                                               {QStringLiteral("det_Code"), QStringLiteral("det_Name"), QString()},
                                               DetAccLinesDef(false),
                                               {QStringLiteral("ad_AccCode"), QStringLiteral("ad_Deb"), QStringLiteral("ad_Cre")});
  // The column set is stored as the user's definition before the frame is asked for its print
  // template.
  app->GetSettings()->SetUserMDDef(DetAccKind, StoreColumnSet(*conn, DetAccKind, "TMDTemplate", dfm), false);
  TDetAccCDSFrame* f = totals(2, 1, true);
  ASSERT_NE(f, nullptr);
  breakdowntest::FreeFrame<TDetAccCDSFrame> guard{f};
  TPrnTemplate* tmpl = f->CreatePrnTemplate();
  // The guards free in reverse order of declaration: the dialog first, then the template, then the
  // frame they were both made from.
  breakdowntest::FreeFrame<TPrnTemplate> tmplGuard{tmpl};
  auto* t = dynamic_cast<TDetAccPrnTmpl*>(tmpl);
  ASSERT_NE(t, nullptr);
  f->PreparePrnTemplate(t);
  EXPECT_EQ(t->Params->Lvl.Mode, 2);
  EXPECT_TRUE(t->Params->Lvl.HideZeroRem);
  TZpdPrintDlg* dlg = f->CreatePrnDlg();
  breakdowntest::FreeFrame<TZpdPrintDlg> dlgGuard{dlg};
  auto* d = dynamic_cast<TDetAccPrnDlg*>(dlg);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Caption(), u(SDetAccPrnTitle));
  EXPECT_EQ(d->ts_Content->Caption(), u("تفصيلي و حسابها"));
  d->LoadSetup(f, t);
  TDetAccPrnContentFrame* c = d->ContentFrame;
  EXPECT_EQ(c->cb_AccMode->ItemIndex(), 2);
  EXPECT_EQ(c->edt_AccLevel->GetAsInteger(), 1);
  EXPECT_TRUE(c->cb_NoZeroRem->Checked());
  // The bad level is typed after LoadSetup, which fills the controls. CheckSetup must throw on it
  // and pass once the level is 2.
  c->edt_AccLevel->SetAsInteger(21);
  try {
    d->CheckSetup();
    ADD_FAILURE() << "level 21 accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SBreakdownBadLevel));
  }
  c->edt_AccLevel->SetAsInteger(2);
  c->cb_NoZeroRem->SetChecked(false);
  d->CheckSetup();
  // Both values differ from what was loaded (level 1, box ticked), so the two checks after this
  // show that ApplySetup wrote the controls back into the template.
  d->ApplySetup(t);
  EXPECT_EQ(t->Params->Lvl.Level, 2);
  EXPECT_FALSE(t->Params->Lvl.HideZeroRem);

  auto* g = Create<TDetTransAccPrnDlg>(nullptr);
  breakdowntest::FreeFrame<TDetTransAccPrnDlg> groupedGuard{g};
  EXPECT_EQ(g->Caption(), u(SDetTransAccPrnTitle));
  g->ContentFrame->ParamsToControls(TMstAccDefRec{}, TAccLevelDefRec{});
  EXPECT_FALSE(g->ContentFrame->cb_NoZeroRem->Enabled());
}

VIVUR_CDSFRAME_ROADS(DetAccReportTest);

// A user without facility 246 over HTTP: the openers refuse on the
// client, and the server refuses the definitions' rows all the same.
class DetAccRightsTest : public DetAccReportTest {
 protected:
  DetAccRightsTest() {
    // Every facility is granted but one, so a refusal can be laid to that one alone. The set is
    // built in the constructor because GoogleTest runs it before SetUp.
    TExtSet s(FacilitySetCount);
    s.Fill();
    s.Exclude(FacDetAccBreakdown);
    GrantSet = s.ToHex();
  }
};

TEST_P(DetAccRightsTest, WithoutTheFacilityTheServerRefusesTheRows) {
  if (!isHttp())
    GTEST_SKIP() << "in process the caller holds every facility";
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The opener reports the missing right in a message box, answered by the step above, and then
    // leaves by EAbort instead of returning null.
    EXPECT_THROW(ShowDetAccReport(Dets.at(QStringLiteral("1001")), art_.get(), nullptr, false), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1) << "the rights message";
  }
  // Opens both definitions through a bare dataset, going round the openers and their client check,
  // so the exception has to come from opening the rows. The detail asked for exists and has lines.
  for (TDataDef* dd : {DetAccDD_DM->dd_DetAcc, DetTransAccDD_DM->dd_DetTransAcc}) {
    TDynamicCDS ds;
    ds.SetDataDef(dd);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    TDataSetDef* master = ds.GetDataSetDef(nullptr);
    master->UseFieldByName(QStringLiteral("det_Key"), true);
    master->WhereClause = QStringLiteral("(det_Key = %1)").arg(Dets.at(QStringLiteral("1001")));
    EXPECT_THROW(ds.OpenOrCreate(), Exception) << dd->DDId;
  }
}

VIVUR_CDSFRAME_ROADS(DetAccRightsTest);
