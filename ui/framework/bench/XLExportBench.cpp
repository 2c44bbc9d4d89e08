// A table filled into a prepared workbook: a list template over the units
// of a SQLite database read through the in-process server, its rows written
// into the workbook's table (key, number, code, name, with a header comment)
// and the workbook written back. Reports the time of the export, of the
// write-back and the process's peak memory, for 100,000 rows and for
// 1,000,000, each in a process of its own; goal: the peak at a million rows
// within 2 x the peak at 100,000 (the rows stream, memory does not grow
// with them).
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "core/DataDef.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/sheet/XlsxEditor.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/XLExport.h"

#include <sys/resource.h>
#include <xlsxwriter.h>
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kRows[] = {100000, 1000000};

long peakKiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// The prepared workbook: one table "Units" with a comment on a header cell.
void prepare(const QString& file) {
  lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Units");
  // The table options take writable strings; these outlive the closed book.
  char keyHeader[] = "XKEY", numHeader[] = "ut_Num", codeHeader[] = "ut_Code", nameHeader[] = "ut_Name";
  char tableName[] = "Units";
  lxw_table_column key = {}, num = {}, code = {}, name = {};
  key.header = keyHeader;
  num.header = numHeader;
  code.header = codeHeader;
  name.header = nameHeader;
  lxw_table_column* columns[] = {&key, &num, &code, &name, nullptr};
  lxw_table_options options = {};
  options.name = tableName;
  options.columns = columns;
  worksheet_add_table(sheet, 0, 0, 1, 3, &options);
  worksheet_write_comment(sheet, 0, 3, "SV=");
  workbook_close(book);
}

}  // namespace

// One size in a process of its own, so that its peak is its own.
int runSize(int argc, char** argv, int Rows) {
  QApplication qapp(argc, argv);
  QTemporaryDir dir;
  auto cfg = DbTesting::serverConfig(DbBackend::SQLite);
  TBenchApp bench(*cfg);
  // The rows come after the login: the application object keeps the units
  // it found at login for its lookups, which is not the export's memory.
  TAccCltApp* app = bench.Login();
  bench.Conn().execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) with recursive c(x) as "
                                      "(select 1 union all select x + 1 from c where x < cast(? as integer)) "
                                      "select x, 'واحد ' || x from c"),
                       {DbValue(Rows)});
  app->dd_Units->XL_BaseLOName = QStringLiteral("Units");

  const QString file = dir.filePath(QStringLiteral("prepared.xlsx"));
  prepare(file);
  const long before = peakKiB();
  auto t0 = std::chrono::steady_clock::now();
  TXlsxEditor book;
  book.Open(file);
  {
    auto x = CreateForExcel<TSimpleTemplate>(app->dd_Units, book.Tables());
    x->XL_Export(nullptr);
  }
  const double exported = MsSince(t0);
  t0 = std::chrono::steady_clock::now();
  book.Save();
  const double saved = MsSince(t0);
  TXlsxEditor check;
  check.Open(file);
  std::printf("%d rows into a prepared workbook: export %.0f ms, write-back %.0f ms, table rows %d; "
              "peak memory %ld MiB (%ld MiB before)\n",
              Rows, exported, saved, check.Tables().at(0)->RowCount(), peakKiB() / 1024, before / 1024);
  return check.Tables().at(0)->RowCount() == Rows ? 0 : 1;
}

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 2 && QByteArray(argv[1]) == "--rows")
    return runSize(1, argv, QByteArray(argv[2]).toInt());
  long peaks[2] = {};
  for (int i = 0; i < 2; ++i) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--rows"), QString::number(kRows[i])});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
      std::printf("the run of %d rows failed\n", kRows[i]);
      return 1;
    }
    const QString line = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    std::printf("%s\n", qPrintable(line));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("peak memory (\\d+) MiB")).match(line);
    peaks[i] = m.captured(1).toLong();
  }
  std::printf("peak at %d rows / peak at %d rows = %.2f (goal <= 2)\n", kRows[1], kRows[0],
              peaks[0] > 0 ? double(peaks[1]) / double(peaks[0]) : 0.0);
  return 0;
}
