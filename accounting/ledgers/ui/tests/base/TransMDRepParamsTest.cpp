// The foreign-amount columns of the lines: in each line's own currency, or
// restated in one unit at the report's rate, as the server computes them;
// a rate far below one ten-thousandth still divides, and a unit without a
// rate leaves the columns empty after its message.
#include "ModalSteps.h"
#include "accounting/ledgers/ui/TransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "reports/BooksFixture.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"

#include <cmath>

namespace {

// Supplies only the master parameters the base leaves to its descendants. The null definitions
// passed to the base are enough here because each test hands its own lines definition to
// SetDetailTableSQL.
class TAccProbeParams : public TTransMDRepParams {
 public:
  TAccProbeParams() : TTransMDRepParams(nullptr, nullptr, false, 0, 0) {}
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override { return std::make_unique<TMstAccParams>(); }
};

// The order matters: index 0 is the unit column, and the loops from 1 to 4 read the amounts, so
// g[0] to g[3] below are debit, credit, debit-positive and credit-positive.
const char* const kCurrFields[] = {"tr_CnvCurr", "tr_CurrDeb", "tr_CurrCre", "tr_CurrDebPos", "tr_CurrCrePos"};

}  // namespace

class TransMDRepParamsTest : public BooksTest {
 protected:
  // The definition belongs to holder and is freed with it. Each call overwrites holder, so a test
  // calling this again must free the previous one first; TearDown frees just the last.
  TDataSetDef* linesDef() {
    holder = Create<TComponent>(nullptr);
    auto* d = Create<TDataSetDef>(holder);
    d->TableName = QStringLiteral("_Transes");
    for (const char* n : kCurrFields) {
      TDDField* f = d->Fields()->Add();
      f->FieldName = QString::fromLatin1(n);
    }
    return d;
  }
  void TearDown() override {
    if (holder)
      holder->Free();
    BooksTest::TearDown();
  }
  // Each line's key and the four amount columns, as the server computes them.
  std::map<int, std::vector<qint64>> amounts(TDataSetDef* d) {
    QString list;
    for (int i = 1; i < 5; ++i)
      list += QStringLiteral(", ") + d->FindField(QString::fromLatin1(kCurrFields[i]))->SQLExpr;
    DbSqlTypes types;
    for (const char* m : {"tr_deb", "tr_cre", "tr_curramount"})
      types.insert(QString::fromLatin1(m), DbSqlType::Money);
    auto cur = conn->query(
        conn->dialect().translate(QStringLiteral("select tr_Key") + list + QStringLiteral(" from _Transes"), types));
    // Amounts are kept as raw ten-thousandths. A null becomes LLONG_MIN, so an empty column can't
    // pass for a zero amount.
    std::map<int, std::vector<qint64>> out;
    while (cur->next())
      for (int i = 1; i < 5; ++i)
        out[cur->value(0).toInt()].push_back(cur->value(i).isNull() ? LLONG_MIN : cur->value(i).toInt64());
    return out;
  }
  TComponent* holder = nullptr;
};

TEST_P(TransMDRepParamsTest, RateTextKeepsEveryDigitThatCounts) {
  EXPECT_EQ(TTransMDRepParams::RateText(0.00001), QStringLiteral("0.00001"));
  EXPECT_EQ(TTransMDRepParams::RateText(38000), QStringLiteral("38000"));
  // Eight decimals must come out as plain digits, not as an exponent such as 4e-08.
  EXPECT_EQ(TTransMDRepParams::RateText(0.00000004), QStringLiteral("0.00000004"));
  EXPECT_EQ(TTransMDRepParams::RateText(0), QString());
  EXPECT_EQ(TTransMDRepParams::RateText(-1), QString());
}

TEST_P(TransMDRepParamsTest, AmountsRestatedAtTheRate) {
  // A unit none of the lines is in: every line is restated.
  const int unit = 77;
  std::map<int, std::pair<qint64, qint64>> booked;
  // The null test is needed because in SQL a null tr_Curr compared with <> is not true, and those
  // lines would drop out.
  auto rows =
      conn->query(QStringLiteral("select tr_Key, tr_Deb, tr_Cre from _Transes where tr_Curr is null or tr_Curr <> ?"),
                  {DbValue(unit)});
  while (rows->next())
    booked[rows->value(0).toInt()] = {rows->value(1).toInt64(), rows->value(2).toInt64()};
  // With no lines booked, the loop over them would check nothing and the test would pass.
  ASSERT_FALSE(booked.empty());
  for (double rate : {0.00001, 38000.0}) {
    TAccProbeParams p;
    p.CnvCurrList.Items = {{unit, rate}};
    p.ArtParams().CnvCurr = true;
    p.ArtParams().CnvCurrUnit = unit;
    TDataSetDef* d = linesDef();
    p.SetDetailTableSQL(d);
    EXPECT_EQ(d->FindField(QStringLiteral("tr_CnvCurr"))->SQLExpr, QString::number(unit));
    EXPECT_EQ(p.ArtParams().CnvRate, rate);
    const auto got = amounts(d);
    for (const auto& [key, dc] : booked) {
      // A net debit of 4 is raw 40000. At rate 38000 it gives 4 / 38000 * 10000 = 1.05, rounded to
      // 1; at 0.00001 it gives 4000000000.
      const long double net = (long double)(dc.first - dc.second) / 10000.0L;
      // The restated amount, in ten-thousandths.
      const qint64 r = std::llroundl(net / rate * 10000.0L);
      const std::vector<qint64>& g = got.at(key);
      // The sign of the net picks one side: a net credit has a negative r, shown as -r in the
      // credit column with zero in the debit column.
      EXPECT_EQ(g[0], net >= 0 ? r : 0) << key << " at " << rate;
      EXPECT_EQ(g[1], net < 0 ? -r : 0) << key << " at " << rate;
      EXPECT_EQ(g[2], r) << key << " at " << rate;
      EXPECT_EQ(g[3], -r) << key << " at " << rate;
    }
    holder->Free();
    // Cleared so that TearDown does not free the same holder again after the last rate.
    holder = nullptr;
  }
}

TEST_P(TransMDRepParamsTest, AUnitWithoutARateShowsItsMessageAndEmptyColumns) {
  TAccProbeParams p;
  p.CnvCurrList.Items.clear();
  p.ArtParams().CnvCurr = true;
  p.ArtParams().CnvCurrUnit = 1;
  TDataSetDef* d = linesDef();
  ModalSteps steps;
  // The answer is queued before the call that raises the message, since that call waits for it.
  steps.Answer(mrOk);
  p.SetDetailTableSQL(d);
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_TRUE(steps.Messages[0].startsWith(QStringLiteral("نرخ تبديل به واحد اصلي در صفحه نرخهاي ارز براي واحد پول")));
  // The typed null keeps the select valid, so amounts can still run it and find every column
  // empty.
  for (int i = 1; i < 5; ++i)
    EXPECT_EQ(d->FindField(QString::fromLatin1(kCurrFields[i]))->SQLExpr, QStringLiteral("cast(null as money)"));
  for (const auto& [key, g] : amounts(d))
    for (qint64 v : g)
      EXPECT_EQ(v, LLONG_MIN) << key;
  // Without conversion each line keeps its own currency.
  p.ArtParams().CnvCurr = false;
  // The same definition is used again, so this call must replace the expressions left by the
  // failed conversion.
  p.SetDetailTableSQL(d);
  EXPECT_EQ(d->FindField(QStringLiteral("tr_CnvCurr"))->SQLExpr, QStringLiteral("tr_Curr"));
  p.PrepareCaptions(nullptr, d);
  QVariant note;
  p.GetVirtualValue(tmcCurrNote, note);
  EXPECT_EQ(note, QString::fromUtf8(SCurrNotConverted));
}

VIVUR_CDSFRAME_ROADS(TransMDRepParamsTest);
