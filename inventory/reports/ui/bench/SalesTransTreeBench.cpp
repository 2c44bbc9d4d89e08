// The sales-view trace tree of a contract line with 200 goods requests and
// 2,000 inventory lines (each with the sales line made from it, every
// tenth with an adjustment, one approved temporary receipt a request not
// yet taken in, and adjunct-contract lines on the contract's line): the
// window opened on the contract line (every level's statements, in key
// batches, and the nodes) against the same level statements run bare on
// the same database (goal: within 1.5 times). Each figure is the median of
// several runs after a warm-up; the spread is the slowest run less the
// fastest.
// Usage: inventory_reports_ui_bench_SalesTransTreeBench [requests]
// [lines a request] (default 200 10). PostgreSQL runs when VIVUR_PG_HOST
// names a server.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "core/ui/OrvaCDS.h"
#include "inventory/reports/ui/SalesTransTreeFrame.h"
#include "inventory/reports/ui/tests/SalesModuleTables.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Eight passes in all: the first is thrown away and seven are kept. An odd number of kept runs
// gives timesOf a true middle value.
constexpr int kWarmUps = 1, kRuns = 7, kAdjuncts = 5;
// The day number the seeded dates are counted from: the contract falls on it, and the other sheets
// are dated by adding days, which keeps them in a plausible sequence.
constexpr int kYearStart = 45000;

using namespace SalesTree;

// The keys seed hands to bareLevels, so that the bare statements ask for the same rows as the
// tree. Lines holds the plain inventory lines only; an adjustment is reached through the line it
// refers to and is not listed. With 200 requests of 10 lines it holds 200 and 2,000 keys.
struct TChain {
  int Contract = 0;
  std::vector<int> Requests, Lines;
};

// Reads a single key or number. In seed it follows an insert and selects the max key, which is the
// row just written as long as keys ascend and nothing else inserts in between.
int one(DbConnection& c, const QString& sql) { return int(c.scalar(sql).toInt64()); }

// The contract, its adjunct contract, the requests, receipts, inventory
// lines with their adjustments, and the sales lines.
TChain seed(DbConnection& c, int requests, int perRequest) {
  // The bulk load may outlast the usual command limit, so the limit is lifted here and put back at
  // the end, leaving the measured statements to run under the connection's own setting.
  const int timeout = c.commandTimeout();
  c.setCommandTimeout(0);
  CreateSalesModuleTables(c);
  // One transaction around thousands of single-row inserts, so that the database commits once and
  // not after each row.
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level) values (1, '1', 'a', 1)"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (1, 'u')"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name) values (1, 'p')"));
  c.execute(
      QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('1', 'm', (select "
                     "max(ut_Num) from _Units), (select max(mfp_Key) from _MatFinPats))"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('1', 1, 'c')"));
  c.execute(QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name) values (1, 'k')"));
  c.execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'r')"));
  c.execute(QStringLiteral("insert into _SalesKinds (sk_Code, sk_Name) values (1, 'k')"));
  c.execute(QStringLiteral("insert into _SalesCenters (sc_Code, sc_Name) values (1, 'c')"));
  // These subselects are spliced into the statement texts, so the master rows' keys need not be
  // read back. No user is inserted here: the database must already hold one, or the inserter
  // columns get null.
  const QString dept = QStringLiteral("(select min(dpt_Num) from _Depts)"),
                user = QStringLiteral("(select min(u_Num) from _Users)");
  // center also serves as the customer key of the contract and of the sales sheet below.
  const QString matKey = QStringLiteral("(select min(mat_Key) from _Mats)"),
                stock = QStringLiteral("(select min(st_Key) from _Stocks)"),
                center = QStringLiteral("(select min(ic_Key) from _InvCenters)");
  TChain chain;
  c.execute(QStringLiteral("insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, pr_CustKey, "
                           "pr_DebSide, pr_SalesKindKey, pr_SalesCenterKey, pr_DeliveryCondKey, pr_PaymentMethodKey) "
                           "values (1, %1, 1, 1, ?, %2, 0, 1, 1, 1, 1)")
                .arg(dept, center),
            {DbValue::fromDateTime(kYearStart)});
  const int contractDoc = one(c, QStringLiteral("select max(pr_Key) from _Proformas"));
  // The adjunct document points at the contract through pr_AdjProformaKey and is dated thirty days
  // after it.
  c.execute(QStringLiteral("insert into _Proformas (pr_DocKind, pr_Dept, pr_Series, pr_Num, pr_Date, "
                           "pr_AdjProformaKey) values (2, %1, 1, 2, ?, ?)")
                .arg(dept),
            {DbValue::fromDateTime(kYearStart + 30), DbValue(contractDoc)});
  const int adjunctDoc = one(c, QStringLiteral("select max(pr_Key) from _Proformas"));
  // The contract line covers exactly what the inventory lines deliver: with 200 requests of 10
  // lines the amount is 2,000, and at a unit price of 10 the price is 20,000.
  c.execute(QStringLiteral("insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, prtr_MatKey, "
                           "prtr_Amount, prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, prtr_HideUnitPrice, "
                           "prtr_UnitPrice, prtr_Price, prtr_DirectDiscount, prtr_DirectFare, prtr_DirectTax, "
                           "prtr_PaymentMethodKey, prtr_Inserter) values (?, 0, 1, %1, ?, 0, 0, 0, 0, ?, ?, 0, 0, 0, "
                           "1, %2)")
                .arg(matKey, user),
            {DbValue(contractDoc), DbValue(Currency(requests * perRequest)), DbValue(Currency(10)),
             DbValue(Currency(10 * requests * perRequest))});
  chain.Contract = one(c, QStringLiteral("select max(prtr_Key) from _ProformaTranses"));
  // Each adjunct line names the contract line in prtr_AdjTransKey, the column the adjunct level in
  // bareLevels selects by.
  for (int i = 0; i < kAdjuncts; ++i)
    c.execute(QStringLiteral("insert into _ProformaTranses (prtr_ProformaKey, prtr_TransKind, prtr_Order, "
                             "prtr_MatKey, prtr_Amount, prtr_UseMinorUnit, prtr_PriceOrg, prtr_PriceKind, "
                             "prtr_HideUnitPrice, prtr_UnitPrice, prtr_Price, prtr_DirectDiscount, prtr_DirectFare, "
                             "prtr_DirectTax, prtr_AdjTransKey, prtr_Inserter) values (?, 3, ?, %1, ?, 0, 2, 0, 0, ?, "
                             "?, 0, 0, 0, ?, %2)")
                  .arg(matKey, user),
              {DbValue(adjunctDoc), DbValue(i + 1), DbValue(Currency(1)), DbValue(Currency(10)), DbValue(Currency(10)),
               DbValue(chain.Contract)});
  // One request sheet a request line, one inventory sheet of 50 lines.
  c.execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, "
                           "ipart_Dept, ipart_StockKey) values ((select min(ipak_Key) from _InvPreArtKinds), 1, 1, ?, "
                           "%1, %2)")
                .arg(dept, stock),
            {DbValue::fromDateTime(kYearStart + 1)});
  const int preArt = one(c, QStringLiteral("select max(ipart_Key) from _InvPreArts"));
  c.execute(QStringLiteral("insert into _InvQrtArts (iqart_Date, iqart_Dept, iqart_Series, iqart_Num, iqart_StockKey, "
                           "iqart_InvCenterKey) values (?, %1, 1, 1, %2, %3)")
                .arg(dept, stock, center),
            {DbValue::fromDateTime(kYearStart + 2)});
  const int qrtArt = one(c, QStringLiteral("select max(iqart_Key) from _InvQrtArts"));
  // Day 200 lies after every inventory sheet, the latest of which can be day 152. The number 9999
  // keeps the sheet apart from the inventory sheets, which are numbered 1, 2, 3 and so on (up to
  // 40 with the default sizes).
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, art_State) "
                           "values (9999, 9999, ?, %1, 3, 1)")
                .arg(dept),
            {DbValue::fromDateTime(kYearStart + 200)});
  const int salesArt = one(c, QStringLiteral("select max(art_Key) from _Arts"));
  c.execute(QStringLiteral("insert into _SalesArts (sart_ArtKey, sart_DocKind, sart_Series, sart_Num, sart_CustKey, "
                           "sart_SalesKindKey, sart_SalesCenterKey) values (?, 0, 1, 1, %1, (select min(sk_Key) from "
                           "_SalesKinds), (select min(sc_Key) from _SalesCenters))")
                .arg(center),
            {DbValue(salesArt)});
  int sheet = 0, sheetArt = 0, order = 0, day = 0;
  for (int r = 0; r < requests; ++r) {
    // The requested amount is one more than the number of lines: with 10 lines of amount 1 each,
    // 11 leaves room for the temporary receipt of 1 as well. The key comes back with the insert,
    // which spares a second query for each request.
    DbCommand req(c, QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, "
                                    "iptr_MatKey, iptr_Amount, iptr_StockKey, iptr_Inserter, iptr_Confirmed, "
                                    "iptr_Confirmer, iptr_ProformaTransKey) values (?, 0, ?, %1, ?, %2, %3, 1, %3, ?) "
                                    "returning iptr_Key")
                         .arg(matKey, stock, user));
    req.bindAll({DbValue(preArt), DbValue(r + 1), DbValue(Currency(perRequest + 1)), DbValue(chain.Contract)});
    const int request = int(req.executeReturningKey());
    chain.Requests.push_back(request);
    // The receipt is tied to its request by iqtr_InvPreTransKey alone; no inventory line refers to
    // it, which is what leaves it not yet taken in.
    c.execute(QStringLiteral("insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, "
                             "iqtr_MatKey, iqtr_StockKey, iqtr_InvCenterKey, iqtr_Amount, iqtr_State, iqtr_Inspector, "
                             "iqtr_InspectDate, iqtr_InvPreTransKey, iqtr_Inserter) values (?, 1, ?, %1, %2, %3, ?, "
                             "1, %4, ?, ?, %4)")
                  .arg(matKey, stock, center, user),
              {DbValue(qrtArt), DbValue(r + 1), DbValue(Currency(1)), DbValue::fromDateTime(kYearStart + 3),
               DbValue(request)});
    for (int l = 0; l < perRequest; ++l) {
      // A new sheet every fifty lines, counted across requests, so a sheet can hold lines of
      // several of them. As order starts at 0, the first line opens a sheet and sheetArt is set
      // before lineOf uses it. 2,000 lines make 40 sheets.
      if (order % 50 == 0) {
        ++day;
        // The dates wrap after 150 sheets: sheet 1 falls on day 4, sheet 149 on day 152 and sheet
        // 150 on day 3 again.
        c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_OwnerSW, "
                                 "art_State) values (?, ?, ?, %1, 2, 1)")
                      .arg(dept),
                  {DbValue(day), DbValue(day), DbValue::fromDateTime(kYearStart + 3 + day % 150)});
        sheetArt = one(c, QStringLiteral("select max(art_Key) from _Arts"));
        c.execute(QStringLiteral("insert into _InvArts (iart_InvArtKindKey, iart_StockKey, iart_InvCenterKey, "
                                 "iart_ArtKey, iart_Series, iart_Num) values ((select min(iak_Key) from "
                                 "_InvArtKinds), %1, %2, ?, 1, ?)")
                      .arg(stock, center),
                  {DbValue(sheetArt), DbValue(day)});
        ++sheet;
      }
      // Runs on over all sheets and does not restart at 1 on a new one. An adjustment takes the
      // same number as the line it adjusts.
      ++order;
      // Writes the accounting line first, because the inventory line needs its key, then the
      // inventory line with the date of its sheet. A diffRef above 0 makes an adjustment: it
      // refers to that line and carries no request key. With 0 it is a plain line of the current
      // request. The two links are never both set, and the sales insert below relies on that.
      auto lineOf = [&](int transKind, int diffRef) {
        DbCommand tr(c, QStringLiteral("insert into _Transes (tr_ArtKey, tr_AccKey, tr_Order, tr_Deb, tr_InvKind, "
                                       "tr_OrgArtKey) values (?, (select min(acc_Key) from _Accs), ?, 10000, 1, ?) "
                                       "returning tr_Key"));
        tr.bindAll({DbValue(sheetArt), DbValue(order), DbValue(sheetArt)});
        const int trans = int(tr.executeReturningKey());
        DbCommand line(c, QStringLiteral("insert into _InvTranses (itr_TransKey, itr_ArtKey, itr_Date, itr_Order, "
                                         "itr_TransKind, itr_MatKey, itr_StockKey, itr_InvCenterKey, itr_Amount, "
                                         "itr_Price, itr_OppKind, itr_InvPreTransKey, itr_DiffRefKey) select ?, ?, "
                                         "art_Date, ?, ?, %1, %2, %3, ?, 100, 1, ?, ? from _Arts where art_Key = ? "
                                         "returning itr_Key")
                              .arg(matKey, stock, center));
        line.bindAll({DbValue(trans), DbValue(sheetArt), DbValue(order), DbValue(transKind), DbValue(Currency(1)),
                      diffRef > 0 ? DbValue() : DbValue(request), diffRef > 0 ? DbValue(diffRef) : DbValue(),
                      DbValue(sheetArt)});
        return int(line.executeReturningKey());
      };
      const int key = lineOf(0, 0);
      chain.Lines.push_back(key);
      // Tested after the push, so the 10th, 20th and 30th lines get an adjustment, 200 of them for
      // 2,000 lines. Kind 49 is one of the two kinds the adjustment level selects.
      if (chain.Lines.size() % 10 == 0)
        lineOf(49, key);
    }
  }
  // One sales line for each plain inventory line, made in a single statement. The adjustments have
  // no request key, so the condition leaves them out.
  c.execute(QStringLiteral("insert into _SalesTranses (str_ArtKey, str_Order, str_UseMinorUnit, str_PriceKind, "
                           "str_UnitPrice, str_Price, str_DirectDiscount, str_DirectFare, str_DirectTax, "
                           "str_InvTransKey) select ?, itr_Order, 0, 0, 10, 10, 0, 0, 0, itr_Key from _InvTranses "
                           "where itr_InvPreTransKey is not null"),
            {DbValue(salesArt)});
  // Commit comes before the analyze, so that PostgreSQL plans the measured statements with
  // statistics of the full tables and not of empty ones.
  c.commit();
  if (c.backend() == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  c.setCommandTimeout(timeout);
  return chain;
}

// The level statements the tree of the contract line runs, bare: the
// same texts, keys and batches, each row fetched, no node made.
void bareLevels(const TChain& chain) {
  // Takes each row and does nothing with it, so the time is that of the statements and the
  // fetching. A level added to the tree has to be added below too, or the ratio compares unequal
  // work.
  const TTreeReader::TRow none = [](TOrvaCDS*) {};
  TTreeReader::Run(TTransNode::GetSQL(nkRoot, QStringLiteral("mat_IsService, prtr_ProformaTransKey"),
                                      QStringLiteral("prtr_Key = ?")),
                   {chain.Contract}, none);
  TTreeReader::Run(TTransNode::GetSQL(nkGoodsRequest, QString(), QStringLiteral("iptr_ProformaTransKey = ?")),
                   {chain.Contract}, none);
  // {L} marks the place of the key list, filled batch by batch from the keys passed in.
  TTreeReader::RunBatched(TTransNode::GetSQL(nkInvLine, QStringLiteral("itr_InvPreTransKey"),
                                             QStringLiteral("where itr_InvPreTransKey in ({L})")),
                          chain.Requests, none);
  TTreeReader::RunBatched(TTransNode::GetSQL(nkSalesMain, QStringLiteral("str_InvTransKey"), QString()), chain.Lines,
                          none);
  TTreeReader::RunBatched(
      TTransNode::GetSQL(nkInvAdjustment, QStringLiteral("itr_DiffRefKey"),
                         QStringLiteral("where (itr_TransKind in (49, 50)) and (itr_DiffRefKey in ({L}))")),
      chain.Lines, none);
  // The seed writes only kinds 0 and 49, so this level finds no rows; it is run because the cost
  // of asking belongs to the comparison.
  TTreeReader::RunBatched(TTransNode::GetSQL(nkInvReturn, QStringLiteral("itr_PriceRefKey"),
                                             QStringLiteral("where (itr_TransKind >= 12) and (itr_TransKind <= 23) "
                                                            "and (itr_PriceRefKey in ({L}))")),
                          chain.Lines, none);
  // The receipt level is asked twice: here by the inventory lines' own keys, and next by request,
  // which finds the one temporary receipt of each.
  TTreeReader::RunBatched(TTransNode::GetSQL(nkReceipt, QString(), QStringLiteral("itr_Key in ({L})")), chain.Lines,
                          none);
  TTreeReader::RunBatched(TTransNode::GetSQL(nkReceipt, QString(), QStringLiteral("iqtr_InvPreTransKey in ({L})")),
                          chain.Requests, none);
  TTreeReader::Run(TTransNode::GetSQL(nkAdjunct, QString(),
                                      QStringLiteral("prtr_AdjTransKey = ? order by pDet.pr_Date, pDet.pr_Series, "
                                                     "pDet.pr_Num, prtr_Order")),
                   {chain.Contract}, none);
}

struct TTimes {
  double Median = 0, Spread = 0;
};

// Takes its own copy to sort, and needs at least one value. Times of 7, 5, 30, 6, 9, 6 and 8 sort
// to 5, 6, 6, 7, 8, 9, 30: the median is 7 and the spread 25, so one slow run shows in the spread
// without moving the median.
TTimes timesOf(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return {t[t.size() / 2], t.back() - t.front()};
}

struct TFigures {
  TTimes Tree, Bare;
  int Nodes = 0;
};

// Seeds one database, then times the tree and the bare statements in turn. The seed is committed,
// with the sales tables created, before the login is made.
TFigures measure(const DbServerConfig& cfg, int requests, int perRequest) {
  TBenchApp bench(cfg);
  const TChain chain = seed(bench.Conn(), requests, perRequest);
  TAccCltApp* app = bench.Login();
  // The sales module usable in the login, its tables there.
  app->RequestEval()->SetSWLevel(3, 2);
  TSalesTreeModule::TablesPresent = true;
  TParentForm* host = Create<TParentForm>(nullptr);
  // A static pointer to the host form, set before the first tree is opened and cleared again
  // before the host is freed, so that it does not outlive the form. The next backend's call sets
  // its own.
  TReportParams::MainWindow = host;
  TFigures f;
  std::vector<double> tree, bare;
  // The two alternate, so that a slow spell of the machine falls on both.
  for (int run = 0; run < kWarmUps + kRuns; ++run) {
    QElapsedTimer t;
    t.start();
    TSalesTransTreeFrame* frame = TSalesTransTreeFrame::DoTree(chain.Contract, 0);
    // Read at once, so that counting the nodes and freeing the frame stay out of the tree's time.
    const double treeMs = double(t.nsecsElapsed()) / 1e6;
    // Has to be read before the frame is freed. Each run overwrites it, so the last run's count is
    // the one reported.
    f.Nodes = frame->trv_Main->Items()->Count();
    frame->Free();
    // Restarted after the free, so that taking the window down is not charged to the bare
    // statements.
    t.restart();
    bareLevels(chain);
    const double bareMs = double(t.nsecsElapsed()) / 1e6;
    // Run 0 is the warm-up and is dropped from both lists alike; runs 1 to 7 are kept.
    if (run >= kWarmUps) {
      tree.push_back(treeMs);
      bare.push_back(bareMs);
    }
  }
  f.Tree = timesOf(tree);
  f.Bare = timesOf(bare);
  TReportParams::MainWindow = nullptr;
  host->Free();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  const int requests = argc > 1 ? std::atoi(argv[1]) : 200;
  const int perRequest = argc > 2 ? std::atoi(argv[2]) : 10;
  ServerSchema::registerFunctions();
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    // An empty result means this backend is not available here; the loop passes over it and the
    // other one is still measured.
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const TFigures f = measure(*cfg, requests, perRequest);
    // The ratio is taken from the two medians, not from single runs: 150 ms for the tree against
    // 100 ms bare prints 1.50, just within the goal.
    std::printf(
        "%-10s sales-view tree of a contract line with %d requests and %d inventory lines (median of %d, "
        "spread): the tree %8.1f ms (%.1f, %d nodes), bare level statements %8.1f ms (%.1f), ratio %.2f "
        "(goal: at most 1.5)\n",
        qPrintable(DbTesting::backendName(b)), requests, requests * perRequest, kRuns, f.Tree.Median, f.Tree.Spread,
        f.Nodes, f.Bare.Median, f.Bare.Spread, f.Tree.Median / f.Bare.Median);
    // Pushes out the finished backend's figures before the next long run, even when the output
    // goes to a pipe or a file and is buffered.
    std::fflush(stdout);
  }
  return 0;
}
