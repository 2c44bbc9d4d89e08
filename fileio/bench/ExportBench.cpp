// Export runs at two sizes, ten times apart: a text method in the Iran
// System page (10,000 and 100,000 rows) and a sales method into an Access
// table (25,000 and 250,000 report rows). Goal: the larger run within 11
// times the smaller, rows written without a pass over the earlier ones.
#include "fileio/TTMSExporter.h"
#include "fileio/WExpWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Times a whole text run, from building the writer to the end of Finish, so that the file write
// counts too. The widths have to hold the largest values, because a number too wide for its column
// raises. At 100,000 rows the row number fills all six places of the first column, and the summed
// amounts come to 130,000,050,000, twelve digits in a column of fifteen.
qint64 textRun(const QString& dir, int rows) {
  std::vector<TWExpLine> lines(4);
  lines[0].DstFieldIsNum = true;
  lines[0].Width = 6;
  lines[1].Width = 30;
  lines[2].DstFieldIsNum = true;
  lines[2].Width = 15;
  lines[2].TotalKind = TWExpTotalKind::Sum;
  lines[3].FixStr = QStringLiteral("$|");
  QElapsedTimer t;
  t.start();
  TWExpTxtWriter w(dir + QStringLiteral("/bench.txt"), tcpIranSystem, QStringLiteral(","), ttTotalLast, lines,
                   TWExpAppend::Replace);
  for (int i = 1; i <= rows; ++i)
    w.AddRow({TWExpValue::number(i), TWExpValue::text(QStringLiteral("علی رضایی شماره %1").arg(i)),
              TWExpValue::number(1250000.0 + i), TWExpValue::text(QStringLiteral("حساب %1").arg(i))});
  w.Finish();
  return t.elapsed();
}

// A report with one current row: the field definitions are fixed in the constructor, while
// accessRun replaces row before each WriteRow. Four of the seven fields, such as
// sart_FFGeoLocCode, are defined here although no line in accessRun names them as its source.
class TBenchReport : public TTTMSRowSource {
 public:
  TBenchReport() {
    for (const auto& [n, type] : {std::pair{"str_MatCode", TTTMSFieldType::Text},
                                  {"str_MatName", TTTMSFieldType::Text},
                                  {"str_SArtSTRPrice3Sum", TTTMSFieldType::Amount},
                                  {"sart_DocKind", TTTMSFieldType::Integer},
                                  {"sart_FFGeoLocCode", TTTMSFieldType::Text},
                                  {"ab_IsFirm_Cust", TTTMSFieldType::Boolean},
                                  {"ab_FirmKind_Cust", TTTMSFieldType::Integer}})
      defs.insert(QString::fromLatin1(n), TTTMSField{QString::fromLatin1(n), type, {}, {}});
  }
  const TTTMSField* FieldDef(const QString& name) const override {
    // The pointer goes into the hash itself, so it stays valid only while defs is not changed;
    // after the constructor nothing here changes it. An unknown name gives null, and Value gives
    // an invalid QVariant.
    auto it = defs.find(name);
    return it == defs.end() ? nullptr : &*it;
  }
  QVariant Value(const QString& name) const override { return row.value(name); }
  QHash<QString, TTTMSField> defs;
  QVariantHash row;
};

// Times one Access run. The file name carries the row count, and best repeats each size, so the
// file of the previous repeat is removed before Create. Creating the file and building the
// definition stay outside the measured time; opening, reading the lines, writing the rows and
// Finish are inside it.
qint64 accessRun(const QString& dir, int rows, const TStateCatCache& cats) {
  const QString file = dir + QStringLiteral("/bench%1.mdb").arg(rows);
  QFile::remove(file);
  TMdbFile::Create(file, {{QStringLiteral("Foroush_Detail"),
                           {{"Radif", TMdbType::Long, 0},
                            {"KalaCode", TMdbType::Text, 20},
                            {"KalaKhadamatName", TMdbType::Text, 255},
                            {"StateCode", TMdbType::Integer, 0},
                            {"CityCode", TMdbType::Long, 0},
                            {"Price", TMdbType::Double, 0},
                            {"BargashtType", TMdbType::Byte, 0},
                            {"HCKharidarType1Code", TMdbType::Integer, 0}}}});
  TTTMSExpDef def;
  def.FileName = file;
  def.TableName = QStringLiteral("Foroush_Detail");
  const std::pair<const char*, int> lines[] = {{"Radif", tecRowNum},           {"KalaCode", tecField},
                                               {"KalaKhadamatName", tecField}, {"StateCode", tecState},
                                               {"CityCode", tecCity},          {"Price", tecField},
                                               {"BargashtType", tecReturn},    {"HCKharidarType1Code", tecBuyerKind}};
  // Runs parallel to lines by index, and the loop takes its bound from lines, so a new line needs
  // an entry here too. The empty ones belong to lines whose kind is not tecField.
  const char* sources[] = {"", "str_MatCode", "str_MatName", "", "", "str_SArtSTRPrice3Sum", "", ""};
  for (size_t i = 0; i < std::size(lines); ++i)
    def.Lines.push_back(
        {QString::fromLatin1(lines[i].first), lines[i].second, QString::fromLatin1(sources[i]), -1, {}, {}});
  TTTMSOptions o;
  o.SumLTP = true;
  // The prices below run from 0 to 999 and so fall on both sides of this value, in the same
  // proportion at both sizes.
  o.LTPValue = 100;
  QElapsedTimer t;
  t.start();
  TTTMSExporter x(std::move(def), o, cats, nullptr);
  x.Open(TTTMSExporter::TExisting::Replace);
  TBenchReport report;
  x.ReadLines(report);
  for (int i = 1; i <= rows; ++i) {
    // Each value repeats in a short cycle, so the larger run brings more rows but no new codes or
    // names. The location codes run from 0100 to 0129, the ones main loads into the cache: row 31
    // gives 31 % 30 = 1 and so 0101.
    report.row = {{"str_MatCode", QStringLiteral("M%1").arg(i % 500)},
                  {"str_MatName", QStringLiteral("کالای شماره %1").arg(i % 500)},
                  {"str_SArtSTRPrice3Sum", double(i % 1000)},
                  {"sart_DocKind", i % 7 == 0 ? 1 : 0},
                  {"sart_FFGeoLocCode", QStringLiteral("01%1").arg(i % 30, 2, 10, QLatin1Char('0'))},
                  {"ab_IsFirm_Cust", i % 3 == 0},
                  {"ab_FirmKind_Cust", i % 5}};
    x.WriteRow(report);
  }
  x.Finish(0);
  return t.elapsed();
}

void report(const char* what, qint64 small, qint64 large) {
  // A small run of 0 ms gives a ratio of 0 instead of a division by zero. As an example, 40 ms and
  // 420 ms give 10.5, within the goal.
  const double ratio = small > 0 ? double(large) / double(small) : 0;
  std::printf("%s: %lld ms and %lld ms (%.1fx; goal 11x) %s\n", what, static_cast<long long>(small),
              static_cast<long long>(large), ratio, ratio <= 11 ? "met" : "MISSED");
}

}  // namespace

int main() {
  QTemporaryDir dir;
  TStateCatCache cats;
  std::vector<TStateCatCache::TGeoLoc> locs = {{1, 1, QStringLiteral("01")}, {2, 1, QStringLiteral("0101")}};
  for (int i = 0; i < 30; ++i)
    locs.push_back({3, i, QStringLiteral("01%1").arg(i, 2, 10, QLatin1Char('0'))});
  // The cache has to be filled before the Access runs, which share it and only read it.
  cats.Load(locs);
  // The better of three runs of each size, the smaller first.
  auto best = [](const std::function<qint64()>& run) {
    // -1 stands for no run yet, because 0 ms is a possible result.
    qint64 b = -1;
    for (int i = 0; i < 3; ++i) {
      const qint64 ms = run();
      b = b < 0 ? ms : std::min(b, ms);
    }
    return b;
  };
  const QString d = dir.path();
  const qint64 text10k = best([&] { return textRun(d, 10000); });
  const qint64 text100k = best([&] { return textRun(d, 100000); });
  report("text, code page 2, 10,000 and 100,000 rows", text10k, text100k);
  const qint64 access25k = best([&] { return accessRun(d, 25000, cats); });
  const qint64 access250k = best([&] { return accessRun(d, 250000, cats); });
  report("Access, 25,000 and 250,000 rows", access25k, access250k);
  // A missed goal shows only in the printed line; the exit code stays 0.
  return 0;
}
