// The account broken down by one detail number on both backends, in
// process and over HTTP: the openers the balance menus call show the
// totals and the grouped lines of the account (rows equal to an
// independent grouping, the account's remainder the signed sum of its
// lines, the row without detail only with its lines), the frame answers
// the main window's account and detail questions, the next and previous
// buttons follow the account mode and stop with their message at the end,
// the drill-down menu follows the current row, and the content page checks
// its entries in order.
#include "BreakdownTestKit.h"
#include "LedgerReportFixture.h"
#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/breakdowns/ui/AccDet_nDlg.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/OrvaUtils.h"
#include "client/RequestEval.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/framework/tests/RequestLog.h"

#include <map>

namespace {

TObject* toolObject(TToolButton* b) { return b; }

}  // namespace

class AccDetNReportTest : public LedgerReportTest {
 protected:
  static void SetUpTestSuite() {
    RegisterTransListDDModule();
    RegisterAccDetNDDModules();
    LedgerReportTest::SetUpTestSuite();
  }
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    RegisterAccDetNReports();
    acc3 = addAcc(QStringLiteral("3"), 1, 0, QStringLiteral("حساب تفكيك"));
    const int art = addArt("B1", 20, 20, EncodeDate(2024, 8, 1), D1, 0, 1, 0);
    // debit, credit, detail 2 code (empty: none)
    const struct {
      qint64 deb, cre;
      const char* det2;
    } lines[] = {{100, 0, "1001"}, {0, 30, "1001"}, {50, 0, "1002"}, {0, 25, ""}, {10, 0, "20"}};
    int order = 0;
    for (const auto& l : lines) {
      const QString code = u(l.det2);
      conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det2Key, "
                                   "tr_Desc) values (?, ?, ?, ?, ?, ?, 'x')"),
                    {art, ++order * 1024, acc3, DbValue(Currency::fromRaw(l.deb * 10000)),
                     DbValue(Currency::fromRaw(l.cre * 10000)), code.isEmpty() ? DbValue() : DbValue(Dets.at(code))});
      auto& e = expected[code.isEmpty() ? QStringLiteral("-") : code];
      e.first += l.deb;
      e.second += l.cre;
      signedSum += l.cre - l.deb;
    }
    art_ = std::make_unique<TArtParams>();
    art_->SetupForSW(0, true, 15, ArtKindAll, D1, true, 0, 0, 0, 0);
    art_->PeriodKind = 4;
    art_->FromDate = FY1403();
    art_->ToDate = FY1404() - 1;
    for (int n = 1; n < ArtSWSlotCount; ++n)
      art_->SWParams(n).StateSet = 0;
  }
  void TearDown() override {
    art_.reset();
    LedgerReportTest::TearDown();
  }
  std::map<QString, std::pair<qint64, qint64>> shown(TOrvaCDS* lines) {
    std::map<QString, std::pair<qint64, qint64>> rows;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TField* code = lines->FieldByName(QStringLiteral("ad_DetCode"));
      rows[code->IsNull() ? QStringLiteral("-") : code->AsString()] = {breakdowntest::money(lines, "ad_Deb"),
                                                                       breakdowntest::money(lines, "ad_Cre")};
    }
    return rows;
  }

  int acc3 = 0;
  qint64 signedSum = 0;
  std::map<QString, std::pair<qint64, qint64>> expected;
  std::unique_ptr<TArtParams> art_;
};

TEST_P(AccDetNReportTest, TheBalanceMenusOpenerShowsTheTotalsOfTheAccount) {
  // The item the balance reports' display menu opens for detail 2.
  const TBalAccountDrillOpener* opener = FindBalanceAccountDrill(QStringLiteral("mi_AccDet_2"));
  ASSERT_NE(opener, nullptr);
  TBalAccountDrill drill;
  drill.AccKey = acc3;
  drill.ArtParams = art_.get();
  (*opener)(drill);
  // The frame the opener docked, owned by the main window.
  TAccDet_n_CDSFrame* f = nullptr;
  for (int i = 0; i < host->ComponentCount() && !f; ++i)
    f = dynamic_cast<TAccDet_n_CDSFrame*>(host->Components(i));
  ASSERT_NE(f, nullptr);
  breakdowntest::FreeFrame<TAccDet_n_CDSFrame> guard{f};
  TOrvaCDS* lines = f->GetDetCDS();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(shown(lines), expected);
  EXPECT_EQ(breakdowntest::money(f->DynCDS.get(), "acc_RemCrePositive"), signedSum);
  // The row without detail leads the index.
  lines->First();
  EXPECT_FALSE(lines->FieldByName(QStringLiteral("ad_HasDetail"))->AsBoolean());
  EXPECT_EQ(lines->FieldByName(QStringLiteral("ad_DetName"))->AsString(), u("جمع عمليات فاقد تفصيلي 2"));
  // The main window's questions: the account, and the detail of the row.
  TMessage ask{tmmAskAccKey, 0, 0, 0};
  f->WndProc(ask);
  EXPECT_EQ(ask.Result, acc3);
  TMessage det{tmmAskDetKey, 0, 0, 0};
  f->WndProc(det);
  EXPECT_EQ(det.Result, 0) << "the row without detail";
  lines->Next();
  f->WndProc(det);
  EXPECT_EQ(det.Result, Dets.at(QStringLiteral("1001")));
  // The caption record answers the header fields.
  EXPECT_EQ(f->BreakdownStatus().Key, 2);
  EXPECT_EQ(f->BreakdownStatus().Text(bcGrouping), u("برحسب تفصيليهاي عملياتي (سطح آخر)"));
}

TEST_P(AccDetNReportTest, TheDrillDownMenuFollowsTheRow) {
  TAccDet_n_CDSFrame* f = ShowAccDetNReport(acc3, 2, art_.get(), nullptr, false);
  ASSERT_NE(f, nullptr);
  breakdowntest::FreeFrame<TAccDet_n_CDSFrame> guard{f};
  TOrvaCDS* lines = f->GetDetCDS();
  lines->First();
  f->menu_DisplayPopup(nullptr);
  EXPECT_FALSE(f->mi_AccTrans->Enabled());
  EXPECT_TRUE(f->mi_DetTrans->Enabled());
  EXPECT_EQ(f->mi_DetTrans->Caption(), u("ريز عمليات فاقد تفصيلي"));
  EXPECT_FALSE(f->mi_TagNote->Visible()) << "no tag mask";
  lines->Next();
  f->menu_DisplayPopup(nullptr);
  EXPECT_TRUE(f->mi_AccTrans->Enabled());
  for (int i = 0; i < f->mi_AccDet_n->Count(); ++i) {
    TMenuItem* mi = f->mi_AccDet_n->Items(i);
    EXPECT_EQ(mi->Visible(), mi->Tag != 2) << "the report's own number is hidden";
    EXPECT_EQ(mi->Caption(), u("تفصيلي %1").arg(mi->Tag));
  }
}

TEST_P(AccDetNReportTest, TheChartTakesTheRowsRemaindersAndTheRowWithoutDetailDrillsIntoItsLines) {
  TAccDet_n_CDSFrame* f = ShowAccDetNReport(acc3, 2, art_.get(), nullptr, false);
  ASSERT_NE(f, nullptr);
  breakdowntest::FreeFrame<TAccDet_n_CDSFrame> guard{f};
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* dlg = dynamic_cast<TPieChartDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->ValueField->FieldName, QStringLiteral("ad_RemCrePositive"));
      EXPECT_EQ(dlg->LabelField->FieldName, QStringLiteral("ad_DetName"));
      EXPECT_EQ(dlg->PeriodText, art_->GetPeriodText());
      form->SetModalResult(mrCancel);
    });
    f->btn_ChartClick(nullptr);
  }
  // Enter on the row without detail: the grouped report of the lines
  // without detail 2 only.
  f->GetDetCDS()->First();
  f->mi_DetTransClick(nullptr);
  TAccTransDet_n_CDSFrame* g = nullptr;
  for (int i = 0; i < host->ComponentCount() && !g; ++i)
    g = dynamic_cast<TAccTransDet_n_CDSFrame*>(host->Components(i));
  ASSERT_NE(g, nullptr);
  breakdowntest::FreeFrame<TAccTransDet_n_CDSFrame> grouped{g};
  EXPECT_TRUE(g->GetParams().Lvl.ByLevel);
  EXPECT_EQ(g->GetParams().Lvl.Level, 0);
  EXPECT_EQ(g->GetDetCDS()->RecordCount(), 1 + 3) << "one line and its group's markers";
}

TEST_P(AccDetNReportTest, TheGroupedOpenerWithTheNoDetailFlagShowsOnlyTheLinesWithoutDetail) {
  const struct {
    const char* name;
    bool noDetailOnly;
    int realLines, groups;
  } cases[] = {{"all lines", false, 5, 4}, {"lines without detail 2 only", true, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAccTransDet_n_CDSFrame* f = ShowAccTransDetNReport(acc3, 2, art_.get(), nullptr, false, c.noDetailOnly);
    ASSERT_NE(f, nullptr);
    breakdowntest::FreeFrame<TAccTransDet_n_CDSFrame> guard{f};
    TOrvaCDS* lines = f->GetDetCDS();
    EXPECT_EQ(lines->RecordCount(), c.realLines + 3 * c.groups);
    EXPECT_FALSE(f->Truncated);
    qint64 deb = 0, cre = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      deb += breakdowntest::money(lines, "tr_Deb");
      cre += breakdowntest::money(lines, "tr_Cre");
    }
    if (c.noDetailOnly) {
      EXPECT_EQ(cre - deb, 25);
    } else {
      EXPECT_EQ(cre - deb, signedSum) << "the markers leave the column totals";
      EXPECT_EQ(breakdowntest::money(f->DynCDS.get(), "acc_RemCrePositive"), signedSum);
    }
  }
}

TEST_P(AccDetNReportTest, AtTheLineLimitTheScreenSaysSoAndTheAccountRemainderStaysWhole) {
  const struct {
    const char* name;
    int limit;
    bool truncated;
  } cases[] = {{"under the limit", 10, false}, {"cut at three lines", 3, true}, {"cut at two lines", 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* f = Create<TAccTransDet_n_CDSFrame>();
    breakdowntest::FreeFrame<TAccTransDet_n_CDSFrame> guard{f};
    TAccDetNParams& p = f->GetParams();
    SetBreakdownAccKey(acc3, p.Mst);
    p.Lvl.DetNum = 2;
    p.Art().Assign(*art_);
    p.LineLimit = c.limit;
    ASSERT_TRUE(f->PrepareReport(false));
    EXPECT_EQ(f->Truncated, c.truncated);
    ASSERT_NE(f->lbl_Truncated, nullptr);
    EXPECT_EQ(f->lbl_Truncated->Visible(), c.truncated);
    if (c.truncated) {
      EXPECT_EQ(f->lbl_Truncated->Caption(), FormatV(u(SAccTransDetNTruncated), c.limit, c.limit));
    }
    // The last group's sum row holds all its lines, shown or not; the
    // markers still leave the column totals to the shown lines.
    TOrvaCDS* lines = f->GetDetCDS();
    QString lastCode;
    qint64 shownDeb = 0, allDeb = 0, sumRowDeb = 0, sumRowCre = 0;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      const int key = lines->FieldByName(QStringLiteral("ad_DetKey"))->AsInteger();
      allDeb += breakdowntest::money(lines, "tr_Deb");
      if (key >= 0 || lines->FieldByName(QStringLiteral("ad_DetKey"))->IsNull()) {
        shownDeb += breakdowntest::money(lines, "tr_Deb");
        TField* code = lines->FieldByName(QStringLiteral("ad_DetCode"));
        lastCode = code->IsNull() ? QStringLiteral("-") : code->AsString();
      } else if (key == bmSumRow) {
        sumRowDeb = breakdowntest::money(lines, "tr_Deb");
        sumRowCre = breakdowntest::money(lines, "tr_Cre");
      }
    }
    EXPECT_EQ(allDeb, shownDeb);
    EXPECT_EQ(std::make_pair(sumRowDeb, sumRowCre), expected.at(lastCode)) << lastCode.toStdString();
    // The remainder of all five lines, not of the three shown.
    EXPECT_EQ(breakdowntest::money(f->DynCDS.get(), "acc_RemCrePositive"), signedSum);
  }
}

TEST_P(AccDetNReportTest, AnOpenSendsEachRequestOnce) {
  auto* f = Create<TAccDet_n_CDSFrame>();
  breakdowntest::FreeFrame<TAccDet_n_CDSFrame> guard{f};
  TAccDetNParams& p = f->GetParams();
  TRequestLog log(*app->DCOMConn());
  SetBreakdownAccKey(acc3, p.Mst);
  p.Lvl.DetNum = 2;
  p.Art().Assign(*art_);
  // The whole fiscal year: the header names the last voucher's date.
  p.Art().PeriodKind = 0;
  ASSERT_TRUE(f->PrepareReport(false));
  EXPECT_EQ(shown(f->GetDetCDS()), expected);
  // The account's code and level, the year's last voucher date for the
  // header, the screen's form definition, and the report's rows: each once.
  EXPECT_EQ(log.Repeated(), QStringList()) << log.Text().toStdString();
  EXPECT_EQ(log.Calls.size(), 4) << log.Text().toStdString();
}

TEST_P(AccDetNReportTest, NextAndPreviousFollowTheAccountModeAndStopAtTheEnd) {
  TAccDet_n_CDSFrame* f = ShowAccDetNReport(acc3, 2, art_.get(), nullptr, false);
  ASSERT_NE(f, nullptr);
  breakdowntest::FreeFrame<TAccDet_n_CDSFrame> guard{f};
  {
    // "3" is the last operational account.
    ModalSteps steps;
    steps.Answer(mrOk);
    f->btn_NextPrevClick(toolObject(f->btn_NextPage));
    EXPECT_EQ(steps.Messages, QStringList{u("حساب \"بعدي\" وجود ندارد.")});
  }
  EXPECT_EQ(f->GetParams().Mst.Key, acc3) << "the shown account stays";
  f->btn_NextPrevClick(toolObject(f->btn_PrevPage));
  EXPECT_EQ(f->GetParams().Mst.Key, Accs.at(QStringLiteral("2")));
  EXPECT_EQ(f->DynCDS->FieldByName(QStringLiteral("acc_Code"))->AsString(), QStringLiteral("2"));
  EXPECT_EQ(f->GetDetCDS()->RecordCount(), 0) << "account 2 has no lines in the range";
}

TEST_P(AccDetNReportTest, AnUnknownAccountIsRefusedByTheOpener) {
  try {
    ShowAccDetNReport(999999, 2, art_.get(), nullptr, false);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, u(SAccNotFound));
  }
}

TEST_P(AccDetNReportTest, TheContentPageChecksInOrder) {
  auto* dlg = Create<TAccDet_n_Dlg>(nullptr);
  struct Free {
    TAccDet_n_Dlg* d;
    ~Free() { d->Free(); }
  } guard{dlg};
  TAccDet_n_ContentFrame* c = dlg->ContentFrame;
  TMstAccDefRec mst;
  TDetNLevelDefRec lvl;
  c->ParamsToControls(mst, lvl, AccDetNKind, 0, false);
  const struct {
    const char* name;
    int mode, level;
    bool includeNull;
    const char* code;
    const char* message;
  } cases[] = {
      {"level 0 without the lines without detail", 1, 0, false, "3", SBreakdownLevel0NoNull},
      {"level above 20", 1, 21, true, "3", SBreakdownBadLevel},
      {"no account", 0, 1, true, "", SBreakdownNoAcc},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    c->cb_DetMode->SetItemIndex(k.mode);
    c->edt_DetLevel->SetAsInteger(k.level);
    c->cb_IncludeNull->SetChecked(k.includeNull);
    c->edt_AccCode->SetCode(u(k.code));
    try {
      c->CheckParams();
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(k.message));
    }
  }
  // A good entry: the record takes the account, its level and the choices.
  c->cb_DetMode->SetItemIndex(0);
  c->cb_DetNum->SetItemIndex(2);
  c->cb_DetNumChange(c->cb_DetNum);
  c->edt_AccCode->SetCode(QStringLiteral("3"));
  c->CheckParams();
  EXPECT_EQ(c->cb_IncludeNull->Caption(), u("عمليات فاقد تفصيلي 3 در گزارش ظاهر شوند"));
  c->ControlsToParams(mst, lvl);
  EXPECT_EQ(mst.Key, acc3);
  EXPECT_EQ(mst.StartCode, QStringLiteral("3"));
  EXPECT_EQ(lvl.DetNum, 3);
}

VIVUR_CDSFRAME_ROADS(AccDetNReportTest);

// A user without facility 245 over HTTP (in process the caller holds every
// facility): the openers refuse on the client, and the server refuses the
// definitions' rows to a client that asks for them all the same.
class AccDetNRightsTest : public AccDetNReportTest {
 protected:
  AccDetNRightsTest() {
    TExtSet s(FacilitySetCount);
    s.Fill();
    s.Exclude(FacAccBreakdown);
    GrantSet = s.ToHex();
  }
};

TEST_P(AccDetNRightsTest, WithoutTheBreakdownFacilityTheServerRefusesTheRows) {
  if (!isHttp())
    GTEST_SKIP() << "in process the caller holds every facility";
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(ShowAccDetNReport(acc3, 2, art_.get(), nullptr, false), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1) << "the rights message";
  }
  for (TDataDef* dd : {AccDet_n_DD_DM->dd_AccDet_n, AccTransDet_n_DD_DM->dd_AccTransDet_n}) {
    TDynamicCDS ds;
    ds.SetDataDef(dd);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    TDataSetDef* master = ds.GetDataSetDef(nullptr);
    master->UseFieldByName(QStringLiteral("acc_Key"), true);
    master->WhereClause = QStringLiteral("(acc_Key = %1)").arg(acc3);
    EXPECT_THROW(ds.OpenOrCreate(), Exception) << dd->DDId;
  }
}

VIVUR_CDSFRAME_ROADS(AccDetNRightsTest);
