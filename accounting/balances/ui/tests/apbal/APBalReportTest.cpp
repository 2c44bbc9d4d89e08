// The balance by account operation patterns against the books with
// details, on both backends, in process and over vivur-server: cash's
// pattern keeps detail 1 apart (one row per detail-1 value plus one for its
// lines without one), bank's pattern keeps nothing apart, and "other" has
// no pattern at all and still gives its one row, so that the report adds
// up to the books; the remainder control keeps the rows on the wrong side
// of their pattern; the order ends with the account and detail codes; the
// details command opens the row's account under the row's detail; the
// server refuses the report to a user without its facility; the dialog
// carries the parameters both ways; the print shows the rows and the
// remainder control's caption in its PDF.
#include "../BalancePrintKit.h"
#include "../DetBalanceFixture.h"

#include "accounting/balances/ui/APBalDlg.h"
#include "accounting/balances/ui/APBalReport.h"
#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"

#include "mlbal/MLBalRefusal.h"

#include <cmath>
#include <map>
#include <set>

namespace {

using mlbaltest::refusal;
using mlbaltest::u;

// Stands in for the voucher-line list's opener while it lives.
struct AccTransSpy {
  explicit AccTransSpy(TTransMDRepOpener spy) {
    if (const TTransMDRepOpener* before = FindTransMDRepOpener(tmmAccTrans))
      previous = *before;
    SetTransMDRepOpener(tmmAccTrans, std::move(spy));
  }
  ~AccTransSpy() { SetTransMDRepOpener(tmmAccTrans, previous); }
  TTransMDRepOpener previous;
};

// An amount field in the books' units (a ten-thousandth).
int64_t amount(TDataSet* ds, const QString& field) { return std::llround(ds->FieldByName(field)->AsFloat() * 10000); }

class APBalReport : public balprint::PrintBooks<DetBalanceBooks> {
 protected:
  static void SetUpTestSuite() {
    RegisterMLBalDDModule();
    DetBalanceBooks::SetUpTestSuite();
  }
  void SetUp() override {
    balprint::PrintBooks<DetBalanceBooks>::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // Cash must stay on the credit side and keeps detail 1 apart; bank
    // must stay on the debit side; other has no pattern.
    pattern(1, 1, 2);
    pattern(2, 0, 1);
    setPattern(cash, 1);
    setPattern(bank, 2);
  }
  void TearDown() override {
    for (TAPBalCDSFrame* f : frames)
      f->Free();
    frames.clear();
    balprint::PrintBooks<DetBalanceBooks>::TearDown();
  }
  void pattern(int code, int remDets, int remCtrl) {
    conn->execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_RemDets, ap_RemTransTags, ap_RemCtrl) "
                                 "values (?, ?, ?, 0, ?)"),
                  {DbValue(code), DbValue(QStringLiteral("p%1").arg(code)), DbValue(remDets), DbValue(remCtrl)});
  }
  void setPattern(int acc, int code) {
    const int key = number(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = %1").arg(code));
    conn->execute(QStringLiteral("update _Accs set acc_GovPatKey = ? where acc_Key = ?"), {DbValue(key), DbValue(acc)});
  }
  TAPBalCDSFrame* open(int remCtrlKind = 0) {
    auto* f = Create<TAPBalCDSFrame>();
    frames.push_back(f);
    TAPBalParams& p = f->GetParams();
    p.Art.PeriodKind = 0;
    chooseAll(p.Art);
    p.Art.HideNoRems = false;
    p.RemCtrlKind = remCtrlKind;
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  struct Sums {
    int64_t deb = 0, cre = 0;
    bool operator==(const Sums& o) const { return deb == o.deb && cre == o.cre; }
  };
  // The rows by account and detail-1 key (0 for none).
  static std::map<std::pair<int, int>, Sums> rowsOf(TDataSet* ds) {
    std::map<std::pair<int, int>, Sums> rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::pair key{ds->FieldByName(QStringLiteral("apb_AccKey"))->AsInteger(),
                          ds->FieldByName(QStringLiteral("apb_Det1Key"))->AsInteger()};
      EXPECT_EQ(rows.count(key), 0u) << key.first << "/" << key.second << " twice";
      rows[key] = {amount(ds, QStringLiteral("apb_Deb")),
                   amount(ds, QStringLiteral("apb_Cre"))};
    }
    return rows;
  }
  // The same from the books: cash by detail 1, every other account whole.
  std::map<std::pair<int, int>, Sums> expected() const {
    std::map<std::pair<int, int>, Sums> want;
    for (const Line& l : books) {
      Sums& s = want[{l.acc, l.acc == cash ? l.dets[0] : 0}];
      s.deb += l.deb;
      s.cre += l.cre;
    }
    return want;
  }
  static bool locate(TDataSet* ds, int acc, int det1) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (ds->FieldByName(QStringLiteral("apb_AccKey"))->AsInteger() == acc &&
          ds->FieldByName(QStringLiteral("apb_Det1Key"))->AsInteger() == det1)
        return true;
    return false;
  }
  std::vector<TAPBalCDSFrame*> frames;
};

}  // namespace

TEST_P(APBalReport, RowsFollowEachAccountsPatternAndAccountsWithoutOneAreKept) {
  TAPBalCDSFrame* f = open();
  TDataSet* ds = f->DynCDS.get();
  const auto rows = rowsOf(ds);
  EXPECT_EQ(rows, expected());
  // Cash: the lines without detail 1 make a row of their own.
  EXPECT_EQ(rows.count({cash, 0}), 1u);
  EXPECT_EQ(rows.count({cash, p1}), 1u);
  // The account without a pattern is one row, its pattern columns empty.
  ASSERT_TRUE(locate(ds, other, 0));
  EXPECT_TRUE(ds->FieldByName(QStringLiteral("apb_AccGovPatCode"))->IsNull());
  EXPECT_EQ(amount(ds, QStringLiteral("apb_RemDeb")), 3 * 10000);
  // Bank's pattern keeps no detail: its details are not shown.
  ASSERT_TRUE(locate(ds, bank, 0));
  for (int n = 1; n <= 5; ++n)
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("apb_Det%1Key").arg(n))->IsNull()) << n;
  EXPECT_EQ(amount(ds, QStringLiteral("apb_RemCre")), 177 * 10000);
  // Debit total equals credit total equals the books.
  int64_t deb = 0, cre = 0, books_ = 0;
  for (const auto& [key, s] : rows) {
    deb += s.deb;
    cre += s.cre;
  }
  for (const Line& l : books)
    books_ += l.deb;
  EXPECT_EQ(deb, books_);
  EXPECT_EQ(cre, books_);
}

TEST_P(APBalReport, TheRemainderControlKeepsTheRowsOnTheWrongSideOfTheirPattern) {
  // Bank must stay debit and is credit; cash must stay credit and its
  // rows of R, p1 and no detail are debit, its p2 row credit.
  const struct {
    int kind;
    std::set<std::pair<int, int>> rows;
  } cases[] = {
      {1, {{bank, 0}}},
      {2, {{cash, R}, {cash, p1}, {cash, 0}}},
      {3, {{bank, 0}, {cash, R}, {cash, p1}, {cash, 0}}},
  };
  for (const auto& c : cases) {
    TAPBalCDSFrame* f = open(c.kind);
    std::set<std::pair<int, int>> got;
    for (const auto& [key, s] : rowsOf(f->DynCDS.get()))
      got.insert(key);
    EXPECT_EQ(got, c.rows) << "kind " << c.kind;
    QVariant caption;
    f->GetGroupedBalValue(203, caption);
    EXPECT_EQ(caption.toString(), TAPBalParams::RemCtrlCaption(c.kind));
  }
  EXPECT_EQ(TAPBalParams::RemCtrlCaption(0), u("انجام نشود"));
  EXPECT_EQ(TAPBalParams::RemCtrlCaption(4), QString());
}

TEST_P(APBalReport, HideNoRemsAndTheUsersOrderComeBeforeTheCodes) {
  // A voucher that squares other (debit 3 before) and cash's p2 row
  // (credit 3 before).
  conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW, "
                               "art_Kind, art_Desc) values (90, 90, '2024-06-01 00:00:00.000', 1, 1, 0, 0, 'x')"));
  const int art = number(QStringLiteral("select max(art_Key) from _Arts"));
  const struct {
    int acc, deb, cre, det1;
  } lines[] = {{other, 0, 3, 0}, {cash, 3, 0, p2}};
  int lineOrder = 0;
  for (const auto& l : lines) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Det1Key, "
                                 "tr_Desc) values (?, ?, ?, ?, ?, ?, 'x')"),
                  {DbValue(art), DbValue(++lineOrder * 1024), DbValue(l.acc), DbValue(int64_t(l.deb) * 10000),
                   DbValue(int64_t(l.cre) * 10000), l.det1 ? DbValue(l.det1) : DbValue()});
    books.push_back({QStringLiteral("2024-06-01"), 0, l.acc, int64_t(l.deb) * 10000, int64_t(l.cre) * 10000,
                     {l.det1, 0, 0, 0, 0}});
  }
  TAPBalCDSFrame* f = open();
  auto shown = rowsOf(f->DynCDS.get());
  EXPECT_EQ(shown, expected());
  ASSERT_EQ(shown.count({other, 0}), 1u);
  ASSERT_EQ(shown.count({cash, p2}), 1u);
  TAPBalParams& p = f->GetParams();
  p.Art.HideNoRems = true;
  p.RowOrder()->SetSortList(QString::number(MLBalDD().dsd_APBal->IndexOfField(QStringLiteral("apb_AccName"))),
                            MLBalDD().dsd_APBal);
  f->ApplyParams();
  f->DynCDS->Close();
  f->DynCDS->Open();
  auto hidden = expected();
  hidden.erase({other, 0});
  hidden.erase({cash, p2});
  EXPECT_EQ(rowsOf(f->DynCDS.get()), hidden);
  const QString order = f->DynCDS->GetDataSetDef(nullptr)->OrderByClause;
  const int name = order.indexOf(QStringLiteral("acc_Name"), 0, Qt::CaseInsensitive);
  const int code = order.indexOf(QStringLiteral("(ac.acc_Code)"));
  const int det1 = order.indexOf(QStringLiteral("(d1.det_Code)"));
  const int det5 = order.indexOf(QStringLiteral("(d5.det_Code)"));
  EXPECT_TRUE(name >= 0 && name < code && code < det1 && det1 < det5) << order.toStdString();
  EXPECT_TRUE(f->DynCDS->GetDataSetDef(nullptr)->WhereClause.contains(QStringLiteral("IsNull(apb_Deb, 0) <> IsNull(apb_Cre, 0)")));
  QVariant caption;
  f->GetGroupedBalValue(APBalRowOrderContentId, caption);
  EXPECT_FALSE(caption.toString().isEmpty()) << "the row order's caption";
}

TEST_P(APBalReport, TheDetailsCommandOpensTheRowsAccountUnderItsDetail) {
  std::vector<std::pair<int, QString>> opened;
  AccTransSpy spy([&](const TTransMDRepDrill& d) {
    opened.push_back({d.MasterKey, d.DetFilter ? d.DetFilter->AsCaptionStr() : QString()});
    ASSERT_NE(d.DetFilter, nullptr);
    ASSERT_EQ(d.DetFilter->Conds()->Count(), d.MasterKey == cash ? 1 : 0);
  });

  TAPBalCDSFrame* f = open();
  TDataSet* ds = f->DynCDS.get();
  ASSERT_TRUE(locate(ds, cash, p1));
  EXPECT_EQ(f->RowAccKey(), cash);
  EXPECT_EQ(f->RowDetKey(), p1);
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, cash);
  EXPECT_TRUE(opened[0].second.contains(QStringLiteral("1001"))) << opened[0].second.toStdString();
  // The row without detail 1 asks for lines without one.
  ASSERT_TRUE(locate(ds, cash, 0));
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[1].second.contains(u("وجود ندارد"))) << opened[1].second.toStdString();
  // Bank keeps no detail: its own lines, no detail condition; the detail
  // items are hidden on its row.
  ASSERT_TRUE(locate(ds, bank, 0));
  EXPECT_EQ(f->RowDetKey(), 0);
  f->menu_DisplayPopup(nullptr);
  EXPECT_FALSE(f->mi_DetTrans->Visible());
  EXPECT_TRUE(f->mi_AccTrans->Visible());
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[2].first, bank);
  // The main window asks the row's keys.
  ASSERT_TRUE(locate(ds, cash, p1));
  TMessage m{tmmAskDetKey, 0, 0, 0};
  f->WndProc(m);
  EXPECT_EQ(m.Result, p1);
}

TEST_P(APBalReport, APatternsLineTagSplitsItsAccountAndNarrowsTheRowsLines) {
  // Bank's pattern keeps line tag 5 apart: its line of 100 carries 4.
  TATTagsDef* tags = app->TagsDef();
  ASSERT_NE(tags, nullptr);
  tags->TransTags()->GetTag(5)->Enabled = true;
  tags->TransTags()->GetTag(5)->IncludePickList = false;
  conn->execute(QStringLiteral("update _AccGovPats set ap_RemTransTags = 16 where ap_Code = 2"));
  conn->execute(QStringLiteral("update _Transes set tr_Tag5 = 4 where tr_AccKey = ? and tr_Cre = 1000000"),
                {DbValue(bank)});
  // Cash has a tag too, but its pattern does not keep it.
  conn->execute(QStringLiteral("update _Transes set tr_Tag5 = 4 where tr_AccKey = ?"), {DbValue(cash)});
  QString caption;
  AccTransSpy spy([&](const TTransMDRepDrill& d) { caption = d.DetFilter->AsCaptionStr(); });

  TAPBalCDSFrame* f = open();
  TDataSet* ds = f->DynCDS.get();
  std::map<std::pair<int, int>, int64_t> got;
  for (ds->First(); !ds->Eof(); ds->Next())
    got[{ds->FieldByName(QStringLiteral("apb_AccKey"))->AsInteger(),
         ds->FieldByName(QStringLiteral("tr_Tag5"))->AsInteger()}] += amount(ds, QStringLiteral("apb_Cre"));
  EXPECT_EQ(got.at({bank, 4}), 100 * 10000);
  EXPECT_EQ(got.at({bank, 0}), 77 * 10000);
  EXPECT_EQ(got.count({cash, 4}), 0u) << "cash's pattern keeps no tag";
  EXPECT_EQ(f->GetParams().RowOrder()->IndexList(), QString());
  EXPECT_TRUE(f->DynCDS->GetDataSetDef(nullptr)->OrderByClause.endsWith(QStringLiteral("tr_Tag5")));
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ds->FieldByName(QStringLiteral("apb_AccKey"))->AsInteger() == bank &&
        ds->FieldByName(QStringLiteral("tr_Tag5"))->AsInteger() == 4)
      break;
  ASSERT_FALSE(ds->Eof());
  f->btn_ViewClick(nullptr);
  EXPECT_FALSE(caption.isEmpty()) << "the row's tag made a condition";
  TFilterDef* conds = f->RowConds();
  EXPECT_EQ(conds->Conds()->Count(), 1);
  EXPECT_TRUE(conds->UsesField(QStringLiteral("tr_Tag5")));
  conds->Free();
}

// The report's statement goes to the server with the report's definition:
// over HTTP a user without facility 1226 is refused.
TEST_P(APBalReport, TheServerRefusesTheReportWithoutItsFacility) {
  TAPBalCDSFrame* f = open();
  ASSERT_GT(f->DynCDS->RecordCount(), 0);
  if (!isHttp())
    return;  // in process the requests run as the administrator
  withoutRights({FacAPBal});
  f->DynCDS->Close();
  EXPECT_FALSE(refusal([f] { f->DynCDS->Open(); }).isEmpty());
  {
    // The opener asks the client's rights first and says so in a message.
    ModalSteps steps;
    steps.Answer(mrOk);
    refusal([] { ShowAPBalReport(); });
    EXPECT_EQ(steps.Messages, QStringList({app->GetNoRightText(FacAPBal)}));
  }
  withoutRights({});
  EXPECT_EQ(refusal([f] { f->DynCDS->Open(); }), QString());
}

TEST_P(APBalReport, TheDialogCarriesTheParametersBothWays) {
  TAPBalCDSFrame* f = open(2);
  TAPBalParams& p = f->GetParams();
  p.Art.AccStCode = QStringLiteral("101");
  auto* dlg = Create<TAPBalDlg>(nullptr);
  struct Free {
    TForm* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->ParamsToControls(f);
  TAPBalContentFrame* c = dlg->Pages.ContentFrame;
  ASSERT_EQ(c->cb_AVKind->Items()->Count(), 4);
  EXPECT_EQ(c->cb_AVKind->ItemIndex(), 2);
  EXPECT_EQ(c->cb_AVKind->Items()->Strings(3), TAPBalParams::RemCtrlCaption(3));
  EXPECT_EQ(c->BaseLBalContentFrame->StCodes[0]->GetCode(), QStringLiteral("101"));
  c->BaseLBalContentFrame->EndCodes[0]->SetCode(QStringLiteral("1"));
  EXPECT_EQ(refusal([dlg] { dlg->CheckParams(); }), u(SMLBalBadCodeRange).arg(u("حساب")));
  c->BaseLBalContentFrame->EndCodes[0]->SetCode(QStringLiteral("102"));
  c->cb_AVKind->SetItemIndex(3);
  EXPECT_EQ(refusal([dlg] { dlg->CheckParams(); }), QString());
  dlg->ControlsToParams(f);
  EXPECT_EQ(p.RemCtrlKind, 3);
  EXPECT_EQ(p.Art.AccEndCode, QStringLiteral("102"));
  // The code range reaches the rows: cash and bank only.
  f->ApplyParams();
  f->DynCDS->Close();
  f->DynCDS->Open();
  for (const auto& [key, s] : rowsOf(f->DynCDS.get()))
    EXPECT_NE(key.first, other);
}

TEST_P(APBalReport, ThePrintShowsTheRowsAndTheRemainderControlInItsPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TDataSetDef* dsd = MLBalDD().dsd_APBal;
  const QString dfm = balprint::columnSetDfm(dsd, {203}, {{"apb_AccName", 60}, {"apb_Deb", 40}, {"apb_Cre", 40}});
  const int num = StoreColumnSet(*conn, APBalKind, "TSimpleTemplate", dfm);
  app->GetSettings()->SetUserMDDef(APBalKind, num, false);

  TAPBalCDSFrame* f = open(1);
  TPrnTemplate* run = f->CreatePrnTemplate();
  auto* t = static_cast<TAPBalPrnTmpl*>(run);
  f->PreparePrnTemplate(t);
  EXPECT_EQ(t->Params().RemCtrlKind, 1);
  {
    auto* d = Create<TAPBalPrnDlg>(nullptr);
    d->LoadSetup(f, t);
    EXPECT_EQ(d->Pages.ContentFrame->cb_AVKind->ItemIndex(), 1);
    d->CheckSetup();
    d->ApplySetup(t);
    d->Free();
  }
  const QString pdf = balprint::pdfOf(t, "apbal.pdf");
  RunPrnTemplate(run, PrnModePrint);
  ASSERT_NE(run, nullptr);
  TDataSet* rows = t->DynCDS.get();
  EXPECT_EQ(rows->RecordCount(), 1) << "bank alone is on the wrong side";
  const QString text = balprint::bare(balprint::checkedText(pdf));
  EXPECT_TRUE(text.contains(balprint::bare(u("بانك")))) << text.toStdString();
  EXPECT_TRUE(text.contains(balprint::bare(TAPBalParams::RemCtrlCaption(1)))) << "the remainder control header";
  EXPECT_FALSE(text.contains(balprint::bare(u("صندوق")))) << "cash is on its side";
  run->Free();
}

VIVUR_ACC_ROADS(APBalReport);
