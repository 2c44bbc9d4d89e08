// The code-set calculator over 10,000 balance rows against code sets of 100
// and of 1,000 prefix patterns ("123%"), four columns, every line kept.
// Goal: 1,000 patterns within 3 times 100 in the same run. For comparison
// the plain cross product of the same rows and patterns with the wildcard
// match. Each figure is the median of several runs after a warm-up.
#include "accounting/accounts/ui/CSCalcer.h"
#include "client/TextFilters.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBalanceRows = 10000;
constexpr int kWarmUps = 1, kRuns = 7;

QString prefixOf(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// Codes of three digits of group and five of their own: 10 per group of 1,000.
void fillBalance(TClientDataSet& bal) {
  bal.FieldDefs().Add(QStringLiteral("det_Code"), TFieldType::ftWideString, 40);
  bal.FieldDefs().Add(QStringLiteral("bal_Deb"), TFieldType::ftBCD);
  bal.FieldDefs().Add(QStringLiteral("bal_Cre"), TFieldType::ftBCD);
  bal.CreateDataSet();
  for (int i = 0; i < kBalanceRows; ++i)
    bal.AppendRecord({prefixOf(i % 1000) + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')),
                      QVariant::fromValue(Currency::fromInt64(i % 7)),
                      QVariant::fromValue(Currency::fromInt64(i % 3))});
}

void fillLines(TClientDataSet& lines, int patterns) {
  lines.FieldDefs().Add(QStringLiteral("dcsl_Key"), TFieldType::ftInteger);
  lines.FieldDefs().Add(QStringLiteral("dcsl_SrchStr"), TFieldType::ftWideString, 255);
  for (const char* n : {"det_Deb", "det_Cre", "det_RemDeb", "det_RemCre", "det_Rem"})
    lines.FieldDefs().Add(QString::fromLatin1(n), TFieldType::ftBCD);
  lines.FieldDefs().Add(QStringLiteral("det_HasRemain"), TFieldType::ftBoolean);
  lines.CreateDataSet();
  for (int p = 0; p < patterns; ++p)
    lines.AppendRecord({p + 1, prefixOf(p * (1000 / patterns)) + QStringLiteral("%")});
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double timeCalcer(int patterns) {
  std::vector<double> runs;
  for (int r = 0; r < kWarmUps + kRuns; ++r) {
    TClientDataSet bal, lines;
    fillBalance(bal);
    fillLines(lines, patterns);
    QElapsedTimer t;
    t.start();
    TCS4Calcer c(true, nullptr, false, 2, &bal, &lines);
    c.Execute();
    if (r >= kWarmUps)
      runs.push_back(t.nsecsElapsed() / 1e6);
  }
  return median(runs);
}

// The cross product the calculator no longer runs: every code against every
// pattern.
double timeCrossProduct(int patterns) {
  QStringList codes, masks;
  for (int i = 0; i < kBalanceRows; ++i)
    codes << prefixOf(i % 1000) + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
  for (int p = 0; p < patterns; ++p)
    masks << prefixOf(p * (1000 / patterns)) + QStringLiteral("%");
  QElapsedTimer t;
  t.start();
  long matches = 0;
  for (const QString& c : codes)
    for (const QString& m : masks)
      matches += MatchWildcard(c, m, QLatin1Char('_'), QLatin1Char('%'));
  const double ms = t.nsecsElapsed() / 1e6;
  if (matches != kBalanceRows * patterns / 1000)
    std::printf("unexpected match count %ld\n", matches);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double ms100 = timeCalcer(100), ms1000 = timeCalcer(1000);
  std::printf(
      "code-set calculator, %d balance rows (median of %d): 100 prefix patterns %7.2f ms, 1,000 prefix "
      "patterns %7.2f ms; ratio %.2f (goal: at most 3)\n",
      kBalanceRows, kRuns, ms100, ms1000, ms1000 / ms100);
  std::printf("plain cross product with the wildcard match: 100 patterns %7.2f ms, 1,000 patterns %7.2f ms\n",
              timeCrossProduct(100), timeCrossProduct(1000));
  return 0;
}
