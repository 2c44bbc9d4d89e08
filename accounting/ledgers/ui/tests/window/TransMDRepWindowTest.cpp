// The pages of one account's lines read among the lines of the first
// vouchers by date, on both backends, in process and over HTTP: every page
// equals the lines in ledger order read straight from the tables, whether
// the first window holds the page, the window is widened for a sparse
// account, or the page lies deep in the account; a line counted under its
// auxiliary voucher stands at that voucher's date.
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

namespace {

class TWindowParams : public TTransMDRepParams {
 public:
  TWindowParams() : TTransMDRepParams(AccTransDD_DM->dd_AccBase, AccTransDD_DM->dsd_Transes, false, 30, 110) {}
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override { return std::make_unique<TMstAccParams>(); }
};

// Voucher conditions without the period: the lines' where no longer
// implies the conditions the window's vouchers are chosen by.
class TNoPeriodParams : public TWindowParams {
 public:
  void AddDetailFilter(QString& where) override { ArtParams().AddTotalStateWhere(where); }
};

class TWindowRep : public TTransMDRepCDSFrame {
 public:
  explicit TWindowRep(std::unique_ptr<TWindowParams> params = std::make_unique<TWindowParams>())
      : TTransMDRepCDSFrame(std::move(params)) {}
  TReportDlg* CreateReportDlg() override { throw Exception(QStringLiteral("no dialog in this test")); }

  using Row = TLineRow;
  std::vector<Row> Rows() { return ShownLineRows(LinesCDS()); }
  // The page was read among the lines of a window of vouchers.
  bool Windowed() const { return WindowVouchers() > 0; }
};

}  // namespace

class TransMDRepWindowTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    addVouchers();
  }
  void TearDown() override {
    TReportParams::MainWindow = nullptr;
    if (frame)
      frame->Free();
    LedgerReportTest::TearDown();
  }

  // 400 vouchers, four a day (a date's vouchers tie), numbered against
  // their keys, every third in the next fiscal year. Account "2" has 12
  // lines on each voucher, "102" one line on every fifth; a line of "2" in
  // each ten counts under an auxiliary voucher 150 vouchers away.
  static TDateTime dateOf(int v) { return (v % 3 == 2 ? FY1404() : FY1403()) + 10 + v / 4; }
  static TDateTime periodEnd() { return FY1404() + 300; }
  void addVouchers() {
    conn->beginTransaction();
    const int count = 400;
    for (int v = 0; v < count; ++v)
      arts.push_back(insertKey(
          QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_Kind, art_State, "
                         "art_OwnerSW) values (?, ?, ?, ?, 0, 1, 0)"),
          {1000 + count - v, 1000 + v, DbValue::fromDateTime(dateOf(v)), D1}, "art_Key", "_Arts"));
    DbCommand line(*conn, QStringLiteral("insert into _Transes (tr_ArtKey, tr_AuxArtKey, tr_AccKey, tr_OwnerSW, "
                                         "tr_TotalState, tr_Order, tr_Deb, tr_Cre) values (?, ?, ?, 0, 0, ?, ?, ?)"));
    int n = 0;
    auto add = [&](int v, int aux, const QString& acc) {
      ++n;
      const qint64 amount = 10000LL * (1 + (n * 37) % 101) + n % 7;
      line.bindAll({arts[size_t(v)], aux < 0 ? DbValue() : DbValue(arts[size_t(aux)]), Accs.at(acc),
                    1024 * (100 - n % 50), DbValue(Currency::fromRaw(n % 3 ? amount : 0)),
                    DbValue(Currency::fromRaw(n % 3 ? 0 : amount))});
      line.execute();
    };
    for (int v = 0; v < count; ++v) {
      for (int i = 0; i < 12; ++i)
        add(v, i == 5 && v % 10 == 0 ? (v + 150) % count : -1, QStringLiteral("2"));
      if (v % 5 == 1)
        add(v, -1, QStringLiteral("102"));
    }
    conn->commit();
    // The statistics PostgreSQL's own upkeep gathers after a load of this
    // size: without them it plans the ledger's reads as if the tables were
    // empty, a second a page.
    if (backend() == DbBackend::PostgreSQL)
      conn->executeBatch(QStringLiteral("ANALYZE _Arts; ANALYZE _Transes"));
  }

  // The account's lines in ledger order with their running sums, read
  // straight from the tables: each under the voucher that counts for it,
  // both vouchers dated from `from`.
  std::vector<TWindowRep::Row> expected(const QString& acc, TDateTime from = FY1403()) {
    auto cur = conn->query(
        QStringLiteral("select t.tr_Key, t.tr_Deb, t.tr_Cre from _Transes t inner join _Arts own on own.art_Key = "
                       "t.tr_ArtKey inner join _Arts a on a.art_Key = case when t.tr_AuxArtKey is not null and "
                       "t.tr_OwnerSW = 0 then t.tr_AuxArtKey else t.tr_ArtKey end where t.tr_AccKey = ? and "
                       "a.art_OwnerSW = 0 and a.art_Date >= ? and a.art_Date <= ? and own.art_Date >= ? order by "
                       "a.art_Date, a.art_OwnerSW, a.art_Num, t.tr_Order, t.tr_Key"),
        {Accs.at(acc), DbValue::fromDateTime(from), DbValue::fromDateTime(periodEnd()), DbValue::fromDateTime(from)});
    return RunningLineRows(*cur);
  }

  TWindowRep* open(const QString& acc, int pageSize,
                   std::unique_ptr<TWindowParams> params = std::make_unique<TWindowParams>()) {
    frame = Create<TWindowRep>(std::move(params));
    frame->LinesPageSize = pageSize;
    for (QString name : {"tr_Key", "tr_Deb", "tr_Cre", "tr_FloatDeb", "tr_FloatCre", "tr_RemDebPos"})
      frame->DetDSD->UseField(name, nullptr, QString());
    auto& p = static_cast<TWindowParams&>(frame->GetParams());
    p.ArtParams().SetupForSW(0, false, 15, 15, D1, true, FY1403(), periodEnd(), 0, 0);
    static_cast<TMstAccParams&>(p.MasterParams()).SetAccKey(Accs.at(acc));
    frame->RunReport(false, false);
    return frame;
  }

  void expectPages(TWindowRep* f, const std::vector<TWindowRep::Row>& all, std::initializer_list<int> pages) {
    const int size = f->LinesPageSize;
    for (int page : pages) {
      f->GotoLinesPage(page);
      ASSERT_EQ(f->LinesPage(), page);
      const auto first = all.begin() + (page - 1) * size;
      const std::vector<TWindowRep::Row> want(first, std::min(first + size, all.end()));
      EXPECT_EQ(f->Rows(), want) << "page " << page;
    }
  }

  std::vector<int> arts;
  TWindowRep* frame = nullptr;
};

TEST_P(TransMDRepWindowTest, ADenseAccountsPagesComeFromTheFirstVouchers) {
  const auto all = expected(QStringLiteral("2"));
  ASSERT_EQ(all.size(), 4800u);
  TWindowRep* f = open(QStringLiteral("2"), 100);
  EXPECT_TRUE(f->Windowed());
  const std::vector<TWindowRep::Row> first(all.begin(), all.begin() + 100);
  EXPECT_EQ(f->Rows(), first);
  // Deep pages and the last, each with the sums of every line before it.
  expectPages(f, all, {2, 17, 30, 48});
  EXPECT_EQ(f->LinesCount(), 4800);
  EXPECT_EQ(f->TotalDeb().raw(), all.back().floatDeb);
  EXPECT_EQ(f->TotalCre().raw(), all.back().floatCre);
}

TEST_P(TransMDRepWindowTest, ASparseAccountWidensTheWindowUntilThePageIsWhole) {
  const auto all = expected(QStringLiteral("102"));
  ASSERT_EQ(all.size(), 80u);
  // Page 1 needs more vouchers than the first window holds; page 4 ends
  // the account inside a widened window.
  TWindowRep* f = open(QStringLiteral("102"), 25);
  EXPECT_EQ(f->Rows(), std::vector<TWindowRep::Row>(all.begin(), all.begin() + 25));
  expectPages(f, all, {4, 2, 3});
  EXPECT_EQ(f->LinesCount(), 80);
  // Stepping onto the dense account reads its own first page.
  f->GotoLinesPage(1);
  static_cast<TMstAccParams&>(static_cast<TWindowParams&>(f->GetParams()).MasterParams())
      .SetAccKey(Accs.at(QStringLiteral("2")));
  f->ApplyParams();
  f->DynCDS->MarkXMLStale();
  f->RefreshData(false);
  const auto dense = expected(QStringLiteral("2"));
  EXPECT_EQ(f->Rows(), std::vector<TWindowRep::Row>(dense.begin(), dense.begin() + 25));
  EXPECT_TRUE(f->Windowed());
}

TEST_P(TransMDRepWindowTest, WithoutThePeriodAmongItsConditionsAReportReadsEveryLine) {
  const auto all = expected(QStringLiteral("2"));
  TWindowRep* f = open(QStringLiteral("2"), 100, std::make_unique<TNoPeriodParams>());
  EXPECT_EQ(f->WindowVouchers(), 0);
  EXPECT_EQ(f->Rows(), std::vector<TWindowRep::Row>(all.begin(), all.begin() + 100));
  expectPages(f, all, {29});
}

VIVUR_CDSFRAME_ROADS(TransMDRepWindowTest);
