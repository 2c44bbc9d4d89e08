// The address book over 1,000 and 100,000 entries, on both backends
// through the in-process server: the list's first page (the window made and
// read in its default order, until its first packet is in the dataset) and
// the duplicate check of a new row whose surname and name an entry already
// has (the private read before a post, through IX__AddressBook_SurnameFirmName).
// Goal: the large book within 1.5 times the small one for each. Each figure
// is the median of several runs after a warm-up.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "office/addressbook/ui/AddrBookCDSFrame.h"
#include "office/addressbook/ui/AddrBookModules.h"
#include "office/geo/ui/GeoModules.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <cstdio>

namespace {

constexpr int kWarmUps = 2, kRuns = 9;
constexpr int kSizes[] = {1000, 100000};

// Entries with surnames spread over the alphabet and a name each; every
// hundredth shares its surname with the next, as families do.
void seed(DbConnection& c, int count) {
  DbCommand ins(c, QStringLiteral("insert into _AddressBook (ab_SurnameFirm, ab_Name, ab_MainPhoneNum, ab_Address) "
                                  "values (?, ?, ?, ?)"));
  for (int i = 0; i < count; ++i) {
    const int family = i % 100 == 1 ? i - 1 : i;
    ins.bindAll({DbValue(QStringLiteral("نام خانوادگي %1").arg(family, 6, 10, QLatin1Char('0'))),
                 DbValue(QStringLiteral("نام %1").arg(i)),
                 DbValue(QStringLiteral("021%1").arg(i, 8, 10, QLatin1Char('0'))),
                 DbValue(QStringLiteral("خيابان %1، پلاك %2").arg(i % 500).arg(i % 97))});
    ins.execute();
  }
}

struct TFigures {
  double FirstPage = 0, Duplicate = 0;
};

TAddrBookCDSFrame* openList() {
  auto* f = Create<TAddrBookCDSFrame>(false, false);
  if (!f->PrepareReport(false) || !f->DynCDS->Active() || f->DynCDS->IsEmpty()) {
    f->Free();
    throw Exception(QStringLiteral("the list did not open"));
  }
  return f;
}

TFigures measure(const DbServerConfig& cfg, DbBackend backend, int count) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  c.setCommandTimeout(0);
  c.beginTransaction();
  seed(c, count);
  c.commit();
  if (backend == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  bench.Login();
  TFigures out;
  std::vector<double> pages, dups;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    const auto t = std::chrono::steady_clock::now();
    TAddrBookCDSFrame* f = openList();
    const double ms = MsSince(t);
    f->Free();
    if (i >= kWarmUps)
      pages.push_back(ms);
  }
  // The middle entry's surname and name typed into a new row.
  const int middle = count / 2;
  TAddrBookCDSFrame* f = openList();
  try {
    TDynamicCDS& ds = *f->DynCDS;
    ds.Append();
    ds.FieldByName(QStringLiteral("ab_SurnameFirm"))
        ->SetAsString(QStringLiteral("نام خانوادگي %1").arg(middle, 6, 10, QLatin1Char('0')));
    ds.FieldByName(QStringLiteral("ab_Name"))->SetAsString(QStringLiteral("نام %1").arg(middle));
    for (int i = 0; i < kWarmUps + kRuns; ++i) {
      QStringList found;
      const auto t = std::chrono::steady_clock::now();
      const bool dup = f->FindDuplicate(found);
      const double ms = MsSince(t);
      if (!dup)
        throw Exception(QStringLiteral("the duplicate was not found"));
      if (i >= kWarmUps)
        dups.push_back(ms);
    }
    ds.Cancel();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
  out.FirstPage = Median(pages);
  out.Duplicate = Median(dups);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  RegisterGeoDDModules();
  RegisterAddrBookDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(b);
    TFigures f[2];
    try {
      for (int k = 0; k < 2; ++k)
        f[k] = measure(*cfg, b, kSizes[k]);
    } catch (const Exception& e) {
      std::printf("%-10s not measured: %s\n", qPrintable(name), qPrintable(e.message()));
      std::fflush(stdout);
      continue;
    }
    const double pageRatio = f[1].FirstPage / f[0].FirstPage, dupRatio = f[1].Duplicate / f[0].Duplicate;
    std::printf(
        "%-10s first page        1,000 entries %9.2f ms  100,000 entries %9.2f ms  ratio %.2f (goal <= 1.5) %s\n",
        qPrintable(name), f[0].FirstPage, f[1].FirstPage, pageRatio, pageRatio <= 1.5 ? "met" : "MISSED");
    std::printf(
        "%-10s duplicate check   1,000 entries %9.2f ms  100,000 entries %9.2f ms  ratio %.2f (goal <= 1.5) %s\n",
        qPrintable(name), f[0].Duplicate, f[1].Duplicate, dupRatio, dupRatio <= 1.5 ? "met" : "MISSED");
    std::fflush(stdout);
  }
  return 0;
}
