// The sales export from a report screen of 25,000 and of 250,000 rows into
// an Access table: the whole run (the report read again with the method's
// fields, every row located by its key and written, the file put in place).
// Goal: the larger within 11 times the smaller, the rows found through one
// index of the report's keys rather than a search per key.
#include "ui/framework/bench/ReportBench.h"

#include "fileio/WExpVar.h"
#include "fileio/ui/SalesExporter.h"
#include "fileio/ui/WExpDlgs.h"
#include "fileio/ui/WExportDlg.h"
#include "fileio/ui/tests/salesexp/SalesListReport.h"
#include "platform/access/MdbFile.h"
#include "platform/rtl/Currency.h"

#include <QTimer>
#include <cstdio>

namespace {

// kLarge is both the number of seeded rows and the size of the larger report. The smaller report
// is a key range of the same table, so kSmall must stay below kLarge for the ratio to compare two
// sizes.
constexpr int kSmall = 25000, kLarge = 250000;
constexpr int kWarmUps = 1, kRuns = 3;

// The same spec creates the Access file and names the method's target table, so the two can't
// drift apart.
const TMdbTableSpec& kTable = SalesAccessTable();

void seed(DbConnection& c) {
  CreateSalesListTable(c);
  // The condition is i < ?, so binding kLarge - 1 makes i run from 0 to 249999, which is 250,000
  // rows with keys 1 to 250000. Integer division puts ten rows under one art_Num: i = 20 to 29 all
  // get 2.
  c.execute(
      QStringLiteral(
          "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
          "INSERT INTO _SalesTransesUnion (str_Key, str_TransKind, str_MatCode, str_MatName, str_MatParentKey, "
          "str_MatLevel, str_SArtSTRPrice3Sum, sart_DocKind, sart_FFGeoLocCode, ab_IsFirm_Cust, "
          "ab_FirmKind_Cust, art_Date, art_Num, cust_Name) "
          "SELECT i + 1, i % 2, 'K' || i, 'goods ' || i, 0, 1, ?, 0, '230507', 0, 0, ?, i / 10, 'buyer ' || i "
          "FROM n"),
      {DbValue(kLarge - 1), DbValue(Currency::fromDouble(150000)), DbValue::fromDateTime(EncodeDate(2024, 3, 25))});
}

int seedMethod(DbConnection& c, const QString& file) {
  DbCommand cmd(c, QStringLiteral("insert into _SalesExpDefs (sed_Code, sed_Name, sed_FileName, sed_TableName) "
                                  "values (1, 'bench', ?, ?) returning sed_Key"));
  cmd.bindAll({DbValue(file), DbValue(kTable.Name)});
  const int key = int(cmd.executeReturningKey());
  // Each line gives the target field, then the content type and the report field. Only type 1
  // names a report field; the others pass null, which is stored as SQL NULL.
  const std::pair<const char*, std::pair<int, const char*>> lines[] = {
      {"Radif", {0, nullptr}},
      {"KalaCode", {1, "str_MatCode"}},
      {"KalaKhadamatName", {1, "str_MatName"}},
      {"KharidarLastNameSherkatName", {1, "cust_Name"}},
      {"BargashtType", {2, nullptr}},
      {"HCKharidarTypeCode", {3, nullptr}},
      {"StateCode", {4, nullptr}},
      {"CityCode", {5, nullptr}},
      {"Price", {1, "str_SArtSTRPrice3Sum"}}};
  int order = 0;
  // The order is incremented before it is bound, so Radif gets 1 and Price gets 9.
  for (const auto& [dst, content] : lines)
    c.execute(QStringLiteral("insert into _SalesExpLines (sel_ExpDefKey, sel_Order, sel_DstFieldName, "
                             "sel_ContentType, sel_ContentFieldName) values (?, ?, ?, ?, ?)"),
              {DbValue(key), DbValue(++order), DbValue(QString::fromLatin1(dst)), DbValue(content.first),
               content.second ? DbValue(QString::fromLatin1(content.second)) : DbValue()});
  return key;
}

// Answers the run's dialogs: the export dialog with OK, the question on a
// table that holds records with "replace".
class TAnswerer {
 public:
  // Run() blocks while a dialog is open, but the dialog's own event loop still fires this timer.
  // Up to about 5 ms of waiting per dialog therefore falls inside the measured time.
  TAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QWidget* w = QApplication::activeModalWidget();
      // With no modal window w is null, both casts give null and the tick does nothing.
      if (auto* d = dynamic_cast<TSalesExportDlg*>(w))
        d->SetModalResult(mrOk);
      else if (auto* q = dynamic_cast<TSalesExpTableExistsDlg*>(w)) {
        // The choice must be set before the modal result closes the dialog. Replacing keeps the
        // table from growing run by run, which would make later runs slower than earlier ones.
        q->rg_TableExists->SetItemIndex(1);
        q->SetModalResult(mrOk);
      }
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// Index 0 is the small report and 1 the large one.
struct TFigures {
  double Ms[2] = {0, 0};
  int Rows[2] = {0, 0};
};

TFigures measure(const DbServerConfig& cfg, DbBackend backend) {
  TBenchApp b(cfg);
  SeedInOneGo(b.Conn(), backend, [&] { seed(b.Conn()); });
  // The process id keeps benches running at the same time from sharing a file.
  const QString file = QDir::tempPath() + QStringLiteral("/vivur-bench-ttms-%1.mdb").arg(getpid());
  QFile::remove(file);
  TMdbFile::Create(file, {kTable});
  const int method = seedMethod(b.Conn(), file);
  b.Login();

  auto* dm = Create<TSalesListDD_DM>(nullptr);
  TSalesListReport* frames[2];
  const int sizes[2] = {kSmall, kLarge};
  for (int k = 0; k < 2; ++k) {
    frames[k] = Create<TSalesListReport>(dm->dd());
    // Keys start at 1 without gaps, so the upper bound is also the row count.
    frames[k]->Where = QStringLiteral("str_Key <= %1").arg(sizes[k]);
    // Both reports are prepared before the timing starts, so opening them is not part of the
    // figures.
    frames[k]->PrepareReport(false);
  }
  TAnswerer answers;
  TFigures out;
  // A new exporter is made for each run, and Rows keeps the count of the last one.
  auto run = [&](int k) {
    TSalesExporter x(frames[k], method, true);
    x.Run();
    out.Rows[k] = x.AppendedCount();
  };
  const auto [small, large] = MedianTimesOf(
      kWarmUps, kRuns, [&] { run(0); }, [&] { run(1); });
  out.Ms[0] = small;
  out.Ms[1] = large;
  // The frames were created on the module's dd(), so they go before the module.
  for (TSalesListReport* f : frames)
    f->Free();
  dm->Free();
  QFile::remove(file);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return RunReportBench(
      argc, argv, [] {},
      [](const DbServerConfig& cfg, DbBackend b, const QString& name) {
        const TFigures f = measure(cfg, b);
        // The large report has ten times the rows, so a limit of 11 allows a tenth above linear
        // growth: 100 ms against 1100 ms gives 11.00 and still meets it.
        const double ratio = f.Ms[1] / f.Ms[0];
        std::printf("%-10s Access export  %d rows %9.1f ms  %d rows %9.1f ms  ratio %.2f (goal <= 11) %s\n",
                    qPrintable(name), f.Rows[0], f.Ms[0], f.Rows[1], f.Ms[1], ratio, ratio <= 11 ? "met" : "MISSED");
        // Flushed at once so that the line shows when its backend is done, even with output going
        // to a pipe.
        std::fflush(stdout);
      });
}
