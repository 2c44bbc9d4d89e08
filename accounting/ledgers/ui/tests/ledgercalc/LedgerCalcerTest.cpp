// The ledger calculators over the books of the report tests, on both
// backends, in process and over HTTP: the computed rows of each opening
// mode with their sort orders, amounts and running columns, the sums before
// the range read from the server (by key, by code prefix, from a start
// date), one grouped statement for a run of many masters that answers what
// the masters' own statements answer, and the captions of the period kinds.
#include "LedgerReportFixture.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/VoucherConds_p.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ArtParams.h"

namespace {

Currency c(qint64 raw) { return Currency::fromRaw(raw); }

// A row the calculator left: sort, kind, debit, credit, running debit,
// running credit, debit-positive remainder, description.
struct TRow {
  int sort, kind;
  qint64 deb, cre, floatDeb, floatCre, remDeb;
  QString desc;
  bool operator==(const TRow&) const = default;
  friend void PrintTo(const TRow& r, std::ostream* os) {
    *os << "{" << r.sort << ", " << r.kind << ", " << r.deb << ", " << r.cre << ", " << r.floatDeb << ", " << r.floatCre
        << ", " << r.remDeb << ", " << r.desc.toStdString() << "}";
  }
};

struct TLedgerData {
  TClientDataSet master, lines;
  // prefix: "acc" or "det", the master's kind.
  explicit TLedgerData(const char* prefix = "acc") {
    master.FieldDefs().Add(QStringLiteral("%1_Key").arg(QLatin1String(prefix)), TFieldType::ftInteger);
    master.FieldDefs().Add(QStringLiteral("%1_Code").arg(QLatin1String(prefix)), TFieldType::ftString, 30);
    master.CreateDataSet();
    for (const char* n : {"tr_SortOrder", "tr_LineKind", "tr_RepOrder", "art_Num", "art_NumInDept", "art_CalcNum"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftInteger);
    for (const char* n : {"bal_Deb", "bal_Cre", "tr_Amount", "tr_AmountNeg", "tr_RemDebPos", "tr_RemCrePos",
                          "tr_FloatDeb", "tr_FloatCre"})
      lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
    lines.FieldDefs().Add(QStringLiteral("tr_Desc"), TFieldType::ftWideString, 200);
    lines.FieldDefs().Add(QStringLiteral("tr_OtherDesc"), TFieldType::ftWideString, 200);
    lines.CreateDataSet();
  }
  void addLine(int num, qint64 deb, qint64 cre) {
    lines.Append();
    lines.FieldByName(QStringLiteral("art_Num"))->SetAsInteger(num);
    lines.FieldByName(QStringLiteral("art_NumInDept"))->SetAsInteger(num + 100);
    lines.FieldByName(QStringLiteral("bal_Deb"))->SetAsCurrency(c(deb));
    lines.FieldByName(QStringLiteral("bal_Cre"))->SetAsCurrency(c(cre));
    lines.FieldByName(QStringLiteral("tr_LineKind"))->SetAsInteger(0);
    lines.Post();
  }
  std::vector<TRow> rows() {
    lines.SetIndexFieldNames(QStringLiteral("tr_SortOrder"));
    std::vector<TRow> out;
    auto cur = [this](const char* n) { return lines.FieldByName(QString::fromLatin1(n))->AsCurrency().raw(); };
    for (lines.First(); !lines.Eof(); lines.Next())
      out.push_back({lines.FieldByName(QStringLiteral("tr_SortOrder"))->AsInteger(),
                     lines.FieldByName(QStringLiteral("tr_LineKind"))->AsInteger(), cur("bal_Deb"), cur("bal_Cre"),
                     cur("tr_FloatDeb"), cur("tr_FloatCre"), cur("tr_RemDebPos"),
                     lines.FieldByName(QStringLiteral("tr_Desc"))->AsString()});
    return out;
  }
  qint64 total(const char* field) {
    qint64 sum = 0;
    for (lines.First(); !lines.Eof(); lines.Next())
      sum += lines.FieldByName(QString::fromLatin1(field))->AsCurrency().raw();
    return sum;
  }
};

}  // namespace

class LedgerCalcerTest : public LedgerReportTest {
 protected:
  void SetUp() override {
    LedgerReportTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    // Accounting vouchers of fiscal year 1403 from 1403/02/12 on: A1 and
    // its line L1 on account 101 lie before the range.
    art = std::make_unique<TArtParams>();
    setRange(EncodeDate(2024, 5, 1));
    // The sums are read through a report's definition, as in the reports.
    sums = std::make_unique<TDynamicCDS>();
    sums->ProviderName = QString::fromLatin1(TheDSPName);
    sums->SetDataDef(AccTransDD_DM->dd_AccBase);
    sums->AppServer = app->DCOMConn();
  }
  // Accounting vouchers of the current fiscal year (1403) from the date on.
  void setRange(TDateTime from) {
    art->SetupForSW(0, true, 15, 15, D1, true, 0, 0, 0, 0);
    art->PeriodKind = 4;
    art->FromDate = from;
    art->ToDate = FY1404() - 1;
  }
  void TearDown() override {
    art.reset();
    sums.reset();
    LedgerReportTest::TearDown();
  }
  void addMaster(TLedgerData& d, const char* code) {
    d.master.AppendRecord({Accs.at(QString::fromLatin1(code)), QString::fromLatin1(code)});
  }
  // A calculator of the account ledger over the datasets.
  std::unique_ptr<TAccLedgerCalcer> calcer(TLedgerData& d, TDateTime start, int mode, bool group) {
    auto c = std::make_unique<TAccLedgerCalcer>(nullptr, &d.lines, &d.master, *art, start, mode, group);
    c->SumsDataSet = sums.get();
    return c;
  }
  std::unique_ptr<TArtParams> art;
  std::unique_ptr<TDynamicCDS> sums;
};

TEST_P(LedgerCalcerTest, EachOpeningModePlacesItsRows) {
  const QString before = u(SLedgerBeforeRange), inRange = u(SLedgerInRange);
  struct Case {
    int mode;
    std::vector<TRow> expected;
  } cases[] = {
      // The sum before the range first, an empty balancing row, then the
      // lines running on from it.
      {lomAtStart,
       {{1, -2, 10000, 0, 10000, 0, 10000, before},
        {2, -4, 0, 0, 10000, 0, 0, QString()},
        {3, 0, 50000, 0, 60000, 0, 60000, QString()},
        {4, 0, 0, 20000, 60000, 20000, 40000, QString()}}},
      // The lines from zero, then the balancing row that cancels the range
      // once, the sum before the range and the sum within it.
      {lomAtEnd,
       {{3, 0, 50000, 0, 50000, 0, 50000, QString()},
        {4, 0, 0, 20000, 50000, 20000, 30000, QString()},
        {5, -4, -50000, -20000, 50000, 20000, 30000, QString()},
        {6, -2, 10000, 0, 10000, 0, 10000, before},
        {7, -3, 50000, 20000, 50000, 20000, 30000, inRange}}},
      // No sum before the range at all.
      {lomNone, {{3, 0, 50000, 0, 50000, 0, 50000, QString()}, {4, 0, 0, 20000, 50000, 20000, 30000, QString()}}},
  };
  for (const Case& k : cases) {
    TLedgerData d;
    addMaster(d, "101");
    d.addLine(7, 50000, 0);
    d.addLine(8, 0, 20000);
    auto calc = calcer(d, 0, k.mode, false);
    calc->Run();
    EXPECT_EQ(d.rows(), k.expected) << "mode " << k.mode;
    EXPECT_EQ(calc->OpeningStatements(), k.mode == lomNone ? 0 : 1) << "mode " << k.mode;
    // The footers: opening plus range in modes 0 and 1, the range alone in 2.
    EXPECT_EQ(d.total("bal_Deb"), k.mode == lomNone ? 50000 : 60000) << "mode " << k.mode;
    EXPECT_EQ(d.total("bal_Cre"), 20000) << "mode " << k.mode;
  }
}

TEST_P(LedgerCalcerTest, LinesAreNumberedFromOneAndCarryTheirVoucherNumber) {
  TLedgerData d;
  addMaster(d, "101");
  d.addLine(7, 50000, 0);
  d.addLine(8, 0, 20000);
  auto calc = calcer(d, 0, lomAtStart, false);
  calc->Run();
  d.lines.SetIndexFieldNames(QStringLiteral("tr_SortOrder"));
  d.lines.Locate(QStringLiteral("tr_SortOrder"), 3, {});
  EXPECT_EQ(d.lines.FieldByName(QStringLiteral("tr_RepOrder"))->AsInteger(), 1);
  // Vouchers counted across departments: their own number.
  EXPECT_EQ(d.lines.FieldByName(QStringLiteral("art_CalcNum"))->AsInteger(), 7);
  EXPECT_EQ(d.lines.FieldByName(QStringLiteral("tr_Amount"))->AsCurrency(), c(-50000));
  EXPECT_EQ(d.lines.FieldByName(QStringLiteral("tr_AmountNeg"))->AsCurrency(), c(50000));
  d.lines.Locate(QStringLiteral("tr_SortOrder"), 1, {});
  EXPECT_EQ(d.lines.FieldByName(QStringLiteral("tr_OtherDesc"))->AsString(), QString::fromLatin1(SLedgerBeforeRangeEn));
  // The datasets keep no change log of the calculation.
  EXPECT_EQ(d.lines.ChangeCount(), 0);
}

TEST_P(LedgerCalcerTest, AMasterWithoutOperationsBeforeTheRangeGetsNoComputedRows) {
  for (int mode : {lomAtStart, lomAtEnd, lomNone}) {
    TLedgerData d;
    // 102 has no line before the range of its fiscal year.
    addMaster(d, "102");
    d.addLine(7, 50000, 0);
    auto calc = calcer(d, 0, mode, false);
    calc->Run();
    EXPECT_EQ(d.rows().size(), 1u) << "mode " << mode;
  }
}

TEST_P(LedgerCalcerTest, AStartDateLimitsTheSumAndNamesItsDate) {
  TLedgerData d;
  addMaster(d, "101");
  d.addLine(7, 50000, 0);
  // From the day after A1: nothing of the fiscal year before the range
  // is left.
  auto late = calcer(d, FY1403() + 1, lomAtStart, false);
  late->Run();
  EXPECT_EQ(d.rows().size(), 1u);
  TLedgerData d2;
  addMaster(d2, "101");
  d2.addLine(7, 50000, 0);
  auto from = calcer(d2, FY1403(), lomAtStart, false);
  from->Run();
  const std::vector<TRow> rows = d2.rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].deb, 10000);
  // The solar date stands right to left inside the caption, behind one mark.
  EXPECT_EQ(rows[0].desc, QString::fromUtf8("جمع عمليات از \u200F1403/01/01 تا آغاز محدوده گزارش"));
  EXPECT_EQ(rows[0].desc.count(QChar(0x200F)), 1);
}

TEST_P(LedgerCalcerTest, AGroupMasterTakesTheAccountsUnderItsCodeOnly) {
  // From 1403/03/12: L1, L2 and L3 lie before the range.
  setRange(EncodeDate(2024, 6, 1));
  struct Case {
    const char* code;
    bool group;
    qint64 opening;
  } cases[] = {
      {"1", true, 30000},   // L1 and L3 of 101, L2 of 1_1
      {"1_", true, 10000},  // L2 of 1_1 only: its "_" is no wildcard
      {"101", false, 20000},
      {"102", false, 0},
  };
  for (const Case& k : cases) {
    TLedgerData d;
    addMaster(d, k.code);
    d.addLine(7, 10000, 0);
    auto calc = calcer(d, 0, lomAtStart, k.group);
    calc->Run();
    const std::vector<TRow> rows = d.rows();
    EXPECT_EQ(rows.size() > 1 ? rows[0].deb : 0, k.opening) << k.code;
  }
}

TEST_P(LedgerCalcerTest, AnAccountsOpeningTakesEveryVoucherBeforeTheRangeWhateverItsKey) {
  // From 1403/03/12. A12 lies in the range but is keyed before A11, which
  // lies before it: the opening's vouchers are no run of keys.
  setRange(EncodeDate(2024, 6, 1));
  const int a12 = addArt("A12", 12, 12, EncodeDate(2024, 6, 10), D1, 0, 1, 0);
  const int a11 = addArt("A11", 11, 11, EncodeDate(2024, 5, 20), D1, 0, 1, 0);
  addTrans("L12", a12, QStringLiteral("101"), 0, 0, 0, 0, 0, 70000);
  addTrans("L11", a11, QStringLiteral("101"), 0, 0, 0, 0, 0, 5000);
  // A second line of A11 adds to its sum; a line of another account and a
  // total line of A11 stay out of it.
  addTrans("L11b", a11, QStringLiteral("101"), 0, 0, 0, 0, 0, 2000);
  addTrans("L11c", a11, QStringLiteral("102"), 0, 0, 0, 0, 0, 300000);
  addTrans("L11T", a11, QStringLiteral("101"), 0, 1, 0, 0, 0, 40000);
  struct Case {
    TDateTime start;
    qint64 opening;
  } cases[] = {
      {0, 10000 + 10000 + 5000 + 2000},     // L1, L3, L11 and L11b
      {FY1403() + 1, 10000 + 5000 + 2000},  // L3, L11 and L11b
      {EncodeDate(2024, 5, 21), 0},         // no voucher of the stretch
  };
  for (const Case& k : cases) {
    TLedgerData d;
    addMaster(d, "101");
    d.addLine(7, 10000, 0);
    auto calc = calcer(d, k.start, lomAtStart, false);
    calc->Run();
    const std::vector<TRow> rows = d.rows();
    EXPECT_EQ(rows.size() > 1 ? rows[0].deb : 0, k.opening) << k.start;
  }
}

TEST_P(LedgerCalcerTest, ARunOfManyMastersReadsTheirSumsInOneStatement) {
  setRange(EncodeDate(2024, 6, 1));
  for (bool group : {false, true}) {
    const std::vector<const char*> codes =
        group ? std::vector<const char*>{"1", "1_", "2"} : std::vector<const char*>{"101", "102", "1_1", "2"};
    // Each master alone, then all at once: the same sums before the range,
    // master by master. (The masters here share one lines dataset, so only
    // the sum rows are compared.)
    auto sumRows = [](TClientDataSet& lines) {
      std::vector<std::pair<qint64, qint64>> out;
      lines.SetIndexFieldNames(QString());
      for (lines.First(); !lines.Eof(); lines.Next())
        if (lines.FieldByName(QStringLiteral("tr_LineKind"))->AsInteger() == llkBeforeRange)
          out.emplace_back(lines.FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw(),
                           lines.FieldByName(QStringLiteral("bal_Cre"))->AsCurrency().raw());
      return out;
    };
    std::vector<std::pair<qint64, qint64>> alone;
    for (const char* code : codes) {
      TLedgerData d;
      addMaster(d, code);
      auto calc = calcer(d, 0, lomAtStart, group);
      calc->Run();
      for (const auto& r : sumRows(d.lines))
        alone.push_back(r);
    }
    TLedgerData all;
    for (const char* code : codes)
      addMaster(all, code);
    auto calc = calcer(all, 0, lomAtStart, group);
    calc->Run();
    EXPECT_EQ(calc->OpeningStatements(), 1) << group;
    EXPECT_EQ(sumRows(all.lines), alone) << group;
    EXPECT_FALSE(alone.empty()) << group;
  }
}

TEST_P(LedgerCalcerTest, ADetailMasterTakesItsLinesOnEveryChosenLevel) {
  setRange(EncodeDate(2024, 6, 1));
  struct Case {
    const char* code;
    bool group;
    int levels;
    qint64 opening;
  } cases[] = {
      {"1001", false, 31, 10000},  // L1, detail 1
      {"1002", false, 31, 10000},  // L3, detail 2
      {"1002", false, 1, 0},       // detail 2 not in the report
      {"10", true, 31, 20000},     // both, by code
      {"10", true, 2, 10000},      // L3 only
      {"20", true, 31, 0},
  };
  for (const Case& k : cases) {
    art->DetLevels = k.levels;
    TLedgerData d("det");
    d.master.AppendRecord({Dets.at(QString::fromLatin1(k.code)), QString::fromLatin1(k.code)});
    d.addLine(7, 10000, 0);
    TDetLedgerCalcer calc(nullptr, &d.lines, &d.master, *art, 0, lomAtStart, k.group);
    calc.SumsDataSet = sums.get();
    calc.Run();
    const std::vector<TRow> rows = d.rows();
    EXPECT_EQ(rows.size() > 1 ? rows[0].deb : 0, k.opening) << k.code << " " << k.levels;
  }
  // All four detail masters in one statement, each with its own sum.
  art->DetLevels = 31;
  TLedgerData all("det");
  for (const char* code : {"1001", "1002", "20"})
    all.master.AppendRecord({Dets.at(QString::fromLatin1(code)), QString::fromLatin1(code)});
  TDetLedgerCalcer calc(nullptr, &all.lines, &all.master, *art, 0, lomAtEnd, false);
  calc.SumsDataSet = sums.get();
  calc.Run();
  EXPECT_EQ(calc.OpeningStatements(), 1);
  int sums2 = 0;
  for (all.lines.First(); !all.lines.Eof(); all.lines.Next())
    if (all.lines.FieldByName(QStringLiteral("tr_LineKind"))->AsInteger() == llkBeforeRange) {
      EXPECT_EQ(all.lines.FieldByName(QStringLiteral("bal_Deb"))->AsCurrency().raw(), 10000);
      ++sums2;
    }
  EXPECT_EQ(sums2, 2);
}

TEST_P(LedgerCalcerTest, AMissingRequiredFieldRaises) {
  TClientDataSet master, lines;
  master.FieldDefs().Add(QStringLiteral("acc_Key"), TFieldType::ftInteger);
  master.FieldDefs().Add(QStringLiteral("acc_Code"), TFieldType::ftString, 30);
  master.CreateDataSet();
  lines.FieldDefs().Add(QStringLiteral("bal_Deb"), TFieldType::ftBCD);
  lines.CreateDataSet();
  TAccLedgerCalcer calc(nullptr, &lines, &master, *art, 0, lomAtStart, false);
  EXPECT_THROW(calc.Run(), Exception);
  // The change log is switched on again.
  EXPECT_TRUE(lines.LogChanges());
}

TEST(LedgerCalcerCaptions, PeriodKindCaptions) {
  const std::pair<int, const char*> cases[] = {
      {0, "سرجمع برحسب ماههاي سال شمسي"},
      {1, "سرجمع برحسب ماههاي سال ميلادي"},
      {2, "سرجمع برحسب فصلهاي سال شمسي"},
      {3, "سرجمع برحسب دورههاي 3 ماهه در سال مالي"},
      {4, "سرجمع برحسب روزهاي سال"},
      {5, "سرجمع برحسب \"هفته - شنبه تا جمعه\""},
      {6, "سرجمع برحسب \"هفته - دوشنبه تا يكشنبه\""},
      {7, "سرجمع برحسب سالهاي مالي"},
      {8, "سرحمع برحسب محدودههاي 12 روزه"},
      {0x80 | 2, "سرجمع برحسب فصلهاي سال شمسي"},  // the high bit is not the kind's
  };
  for (const auto& [kind, text] : cases)
    EXPECT_EQ(GetPeriodKindCaption(kind, 12), QString::fromUtf8(text)) << kind;
}

TEST(LedgerCalcerTerms, AConditionSplitsIntoVoucherAndLineTermsUnlessATermReadsBoth) {
  struct Case {
    const char* where;
    bool apart;
    const char *arts, *lines;
  } cases[] = {
      {"(art_Date >= '2024-05-01') and ((art_OwnerSW = 0) and (tr_TotalState = 0))", true,
       "(art_Date >= '2024-05-01') and (art_OwnerSW = 0)", "(tr_TotalState = 0)"},
      // A column's name inside a literal is no column.
      {"tr_Desc = 'art_Kind' and Power(2, art_Kind) & 3 <> 0", true, "(Power(2, art_Kind) & 3 <> 0)",
       "(tr_Desc = 'art_Kind')"},
      {"(art_Date < '2024-05-01') and ((art_OwnerSW = 0) or (tr_OwnerSW = 1))", false, "(art_Date < '2024-05-01')", ""},
      {"tr_ArtKey in (select art_Key from _Arts where art_Kind = 1)", false, "", ""},
      {"", true, "", ""},
  };
  for (const Case& k : cases) {
    QString arts, lines;
    EXPECT_EQ(SplitVoucherAndLineTerms(QString::fromLatin1(k.where), arts, lines), k.apart) << k.where;
    EXPECT_EQ(arts, QString::fromLatin1(k.arts)) << k.where;
    EXPECT_EQ(lines, QString::fromLatin1(k.lines)) << k.where;
  }
}

TEST(LedgerCalcerCodes, CodePrefixRangeIsExactAndBoundedForDigitCodes) {
  struct Case {
    const char* code;
    const char* sql;
    int params;
  } cases[] = {
      {"109", "(acc_Code >= ? and acc_Code < ? and left(acc_Code, 3) = ?)", 3},
      {"99", "(acc_Code >= ? and left(acc_Code, 2) = ?)", 2},
      {"1_", "(acc_Code >= ? and left(acc_Code, 2) = ?)", 2},
  };
  for (const Case& k : cases) {
    QVariantList params;
    EXPECT_EQ(CodePrefixRange(QStringLiteral("acc_Code"), QString::fromLatin1(k.code), params),
              QString::fromLatin1(k.sql));
    EXPECT_EQ(params.size(), k.params);
  }
  QVariantList params;
  CodePrefixRange(QStringLiteral("c"), QStringLiteral("109"), params);
  EXPECT_EQ(params.at(1).toString(), QStringLiteral("11"));
}

VIVUR_CDSFRAME_ROADS(LedgerCalcerTest);
