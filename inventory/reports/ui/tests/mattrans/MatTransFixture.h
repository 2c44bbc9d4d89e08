// The goods card tests' fixture: receipts and issues of two goods items at
// two centres on both backends, in process and over vivur-server, with
// the independent statements the tests compare the reports with.
#pragma once

#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ModuleArtHooks.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/reports/ui/InvAggedTransParamsFrame.h"
#include "inventory/reports/ui/InvTransMDCalcers.h"
#include "inventory/reports/ui/InvTransMDRepCDSFrame.h"
#include "inventory/reports/ui/InvTransMDRepDlg.h"
#include "inventory/reports/ui/InvTransTwoDimChartDlg.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "inventory/reports/ui/tests/InvRepDefModules.h"
#include "platform/chart/ChartData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "server/AccTreeProcs.h"
#include "server/ServerSchema.h"
#include "server/tests/RegisteredShipped.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainForm.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

QString mtFa(const char* text) { return QString::fromUtf8(text); }

// The solar year and month of a date as one number (yyyymm).
int solarMonth(TDateTime date) {
  // Solar year 1402, month 7 gives 1402 * 100 + 7 = 140207, so results compare in calendar order
  // and the day is dropped.
  int y = 0, m = 0, d = 0;
  DecodeSolarDate(DateTimeToSolar(date), y, m, d);
  return y * 100 + m;
}

// Turns the outcome of a call into text a test can compare: empty when nothing was thrown,
// "<silent>" for EAbort, otherwise the exception's message. An exception of any other type passes
// through to the test.
QString mtRaised(const std::function<void()>& f) {
  try {
    f();
  } catch (const EAbort&) {
    // EAbort is handled ahead of Exception so that a silent abort stays distinct from an error
    // with a message.
    return QStringLiteral("<silent>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

// Day numbers throughout are offsets from F. The goods and their lines are inserted anew for each
// test, so expected sums may rest on the figures in SetUp.
class MatTransScreen : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() {
    InvSheetServedTest::SetUpTestSuite();
    MakeInvRepDefModules();
  }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    // A skip or fatal failure in the base only ends the base's own SetUp, so it has to be asked
    // for here before the connection is used. Derived fixtures repeat the check after calling this
    // one.
    if (IsSkipped() || HasFatalFailure())
      return;
    host = Create<TParentForm>(nullptr);
    TReportParams::MainWindow = host;
    // At least 30 days after the start date, so days 1 and 2 lie after it as well. A start date of
    // 45000 gives 45040, one of 45100 gives 45130.
    F = TDateTime(std::max(int(app->SysInf().StartDate), 45010) + 30);
    int st15 = 0;
    insertSheetPlaces(stock, st15, c3);
    c9 = insertKey("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('9', 9, 'c9') returning ic_Key");
    const int pat = insertKey(
        "insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (9, 'avg', 3) returning mfp_Key");
    const int unit = insertKey("insert into _Units (ut_Code, ut_Name) values (6, 'box') returning ut_Num");
    gA = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('71', 'alpha', ?, ?) returning "
        "mat_Key",
        {DbValue(unit), DbValue(pat)});
    gB = insertKey(
        "insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('72', 'beta', ?, ?) returning "
        "mat_Key",
        {DbValue(unit), DbValue(pat)});
    kind = insertKey("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (901, 'k', 0) returning iak_Key");
    // The unit above went straight into the table; an already open units dataset would not hold
    // it, so it is closed to be read again.
    app->UnitsDS()->Close();
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    // Out of date order: days 1 and 2 come before the range (from day 3).
    line(5, gA, 6, 3, 31, c9);
    // Alpha has 5 - 1 = 4 worth 50 - 10 = 40 before day 3. Its quantity then runs 6, 10, 7, 5 and
    // its value 62, 106, 75, 55 over days 3 to 6.
    line(1, gA, 0, 5, 50, c9);
    line(3, gA, 0, 2, 22, c3);
    line(2, gA, 6, 1, 10, c3);
    line(4, gA, 0, 4, 44, c9);
    line(6, gA, 6, 2, 20, c3);
    // Beta has nothing before day 3, so a report from that day has no earlier sum to show for it.
    line(3, gB, 0, 7, 70, c9);
  }
  void TearDown() override {
    // The frames go before the host: shown cards are among its child widgets, and destroying it
    // first would leave dangling pointers in this list.
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    // This hook and MainWindow are static and outlive the test, so they are cleared to keep one
    // test's values from reaching the next.
    TModuleArtHooks::OpenInvArt = nullptr;
    TReportParams::MainWindow = nullptr;
    // Still null when SetUp returned early.
    if (host)
      host->Free();
    host = nullptr;
    InvSheetServedTest::TearDown();
  }
  // A receipt (kind 0) or issue (kind 6) of `amount` worth `price`.
  void line(int day, int mat, int transKind, int amount, int price, int center) {
    // Gives each call's sheet its own number, starting from 1 in every test.
    ++sheets;
    const int sheet = insertSheet({kind, F + day, int(kUserDept), stock, center, 1, sheets, sheets, sheets, 0});
    // insertSheet answers the sheet's iart_Key, while the rows below refer to its iart_ArtKey.
    const int art =
        conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)}).toInt();
    // The price stands in the debit column for issues too; linesOf takes the direction from
    // itr_TransKind instead.
    const int trans = insertKey(
        "insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, tr_OrgArtKey) "
        "values (?, 1, ?, ?, 0, 2, 1, ?) returning tr_Key",
        {DbValue(art), DbValue(acc), DbValue(Currency(price)), DbValue(art)});
    // Amount and price are stored unsigned, and the date is the sheet's own, F + day.
    insertKey(
        "insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, "
        "itr_MatKey, itr_Order, itr_Amount, itr_Price, itr_OppKind) values (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 2) "
        "returning itr_Key",
        {DbValue(trans), DbValue(art), DbValue::fromDateTime(F + day), DbValue(transKind), DbValue(stock),
         DbValue(center), DbValue(mat), DbValue(Currency(amount)), DbValue(Currency(price))});
  }
  // Parameters that restrict nothing but the range, from day `from`.
  void range(TInvAggedTransParams& p, int from, bool before) const {
    p.AllDepts = true;
    p.SingleFY = false;
    p.ProcessOpenning = false;
    p.HideNoRemains = p.HideSolds = false;
    p.MergeRets = p.MergeAdjPrices = p.MergeAdjAmounts = p.UseArtRangeInDiffs = false;
    p.EstPriceCtrl = 15;
    // A `from` of 0 leaves the start date zero; 3 gives F + 3, the day linesOf splits at.
    p.StDate = from > 0 ? F + from : TDateTime(0);
    p.EndDate = 0;
    p.PrePeriod = before;
    p.PrePeriodStDate = 0;
  }
  TMatTransCDSFrame* open(int mat, int aggKind, int from, bool before) {
    TInvAggedTransParams p;
    range(p, from, before);
    return open(mat, aggKind, p);
  }
  // The frame is recorded for TearDown to free, so a test must not free it itself.
  TMatTransCDSFrame* open(int mat, int aggKind, const TInvAggedTransParams& p, const TFilterDef* filter = nullptr) {
    TMatTransCDSFrame* f = OpenMatTransReport(mat, aggKind, 0, p.PrePeriod, false, filter, &p);
    frames.push_back(f);
    return f;
  }
  // The goods item's lines in the card's order, with their signed
  // quantity and value: an independent statement.
  struct TLine {
    int key;
    // Negative for issues, so adding the lines up gives the running remainders.
    Currency qty, value;
  };
  // `cond` is spliced into the statement and must hold exactly one placeholder, which is bound to
  // F + 3 whatever range the report was given. For alpha, "art_Date >= ?" gives quantities 2, 4,
  // -3, -2, and "art_Date < ?" gives 5, -1.
  std::vector<TLine> linesOf(int mat, const char* cond) {
    std::vector<TLine> out;
    auto q = conn->query(QStringLiteral("select itr_Key, case when itr_TransKind = 0 then itr_Amount else -itr_Amount "
                                        "end, case when itr_TransKind = 0 then itr_Price else -itr_Price end from "
                                        "_InvTranses inner join _Arts on art_Key = itr_ArtKey where itr_MatKey = ? "
                                        "and %1 order by art_Date, art_Num, itr_Order")
                             .arg(QLatin1String(cond)),
                         {DbValue(mat), DbValue::fromDateTime(F + 3)});
    while (q->next())
      out.push_back({q->value(0).toInt(), q->value(1).toCurrency(), q->value(2).toCurrency()});
    return out;
  }
  void installShippedForms() {
    DbTransaction tr(*conn);
    // A failed assertion leaves before the commit, but returns only from this helper; the calling
    // test goes on unless it checks for fatal failures.
    ASSERT_FALSE(UpdateRegisteredShippedForms(*conn).isEmpty());
    tr.commit();
  }
  // The cards the main window shows.
  std::vector<TMatTransCDSFrame*> shownCards() const {
    std::vector<TMatTransCDSFrame*> out;
    // The search covers widgets nested at any depth, and the cast keeps just the cards.
    for (QWidget* w : host->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TMatTransCDSFrame*>(w))
        out.push_back(f);
    return out;
  }
  // The one card shown that the test does not know yet, kept for freeing.
  TMatTransCDSFrame* newCard() {
    // Null when no unknown card is shown; with several, the last one found wins. Recording it
    // makes it known, so a second call does not answer it again.
    TMatTransCDSFrame* found = nullptr;
    for (TMatTransCDSFrame* s : shownCards())
      if (std::find(frames.begin(), frames.end(), s) == frames.end())
        found = s;
    if (found)
      frames.push_back(found);
    return found;
  }
  static QString text(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name))->AsString(); }

  TParentForm* host = nullptr;
  // Tests that create a frame themselves add it here to have it freed.
  std::vector<TChildFrame*> frames;
  TDateTime F = 0;
  int stock = 0, c3 = 0, c9 = 0, gA = 0, gB = 0, kind = 0, acc = 0, sheets = 0;
};

}  // namespace
