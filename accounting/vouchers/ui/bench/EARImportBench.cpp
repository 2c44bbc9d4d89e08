// Importing a 10,000-line exchange file into a draft being edited, from the
// file to the lines in the editor (reading, the server's completion of the
// codes, the append loop), against reading the same file into an XML
// document, on both backends through the in-process server. Goal: within
// 5 times. Each figure is the median of several runs after a warm-up.
// The file goes to a folder of the run's own, so that runs at once do not
// write over each other's, and the folder goes with the run, failed or not.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/vouchers/ui/ArtEAR.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccTreeProcs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 10000, kAccounts = 200, kWarmUps = 1, kRuns = 5;

class TBenchEditor : public TUpdateArtFrame {
 public:
  using TUpdateArtFrame::TUpdateArtFrame;
  TChildFrame* CreateLineDlgFrame() override { return nullptr; }
  TChildFrame* CreateArtDlgFrame() override { return nullptr; }
  void FocusLineStart() override {}
  void CheckRight(int facility) override { AccCltApp()->CheckRight(facility); }
  bool HasRight(int facility) override { return AccCltApp()->HasRight(facility); }
  void CheckIndependentUser(int facility) override { AccCltApp()->CheckIndependentUser(facility); }
};

// The file at path: lines over kAccounts leaf accounts, each with a
// description.
void writeFile(const QString& path, const QStringList& codes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw Exception(QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
  f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML Desc=\"bench\">");
  for (int i = 0; i < kLines; ++i)
    f.write(QStringLiteral("<_FTrans Acc=\"%1\" %2=\"%3.25\" Desc=\"line %4 &amp; more\" DueN=\"%4\"/>")
                .arg(codes[i % codes.size()], i % 2 ? QStringLiteral("Cre") : QStringLiteral("Deb"))
                .arg(i + 1)
                .arg(i)
                .toUtf8());
  f.write("</_VQXML>");
  if (!f.flush())
    throw Exception(QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
}

struct TFigures {
  double ImportMs = 0, ReadMs = 0;
};

TFigures measure(const DbServerConfig& cfg) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  c.setCommandTimeout(0);
  TAccCltApp* app = bench.Login();
  const TDateTime date = EncodeDate(2024, 3, 1);
  app->SysInf().CurFYStart = app->SysInf().GetFiscalYearStartOf(date);
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  QStringList codes;
  const int group = AccTrees::InsertRow(c, AccTrees::Accs(),
                                        {{QStringLiteral("acc_num"), 1},
                                         {QStringLiteral("acc_name"), QStringLiteral("g")},
                                         {QStringLiteral("acc_childrendigitcount"), 3}});
  for (int i = 1; i <= kAccounts; ++i) {
    const int key = AccTrees::InsertRow(c, AccTrees::Accs(),
                                        {{QStringLiteral("acc_parentkey"), group},
                                         {QStringLiteral("acc_num"), i},
                                         {QStringLiteral("acc_name"), QStringLiteral("a%1").arg(i)}});
    codes << c.scalar(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(key)}).toString();
  }
  c.commit();
  QTemporaryDir dir;
  if (!dir.isValid())
    throw Exception(QStringLiteral("cannot make a temporary folder: %1").arg(dir.errorString()));
  const QString path = dir.filePath(QStringLiteral("exchange.xml"));
  writeFile(path, codes);
  std::vector<double> imports, reads;
  for (int run = 0; run < kWarmUps + kRuns; ++run) {
    c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_Version) "
                             "values (?, ?, ?, 1, 0, 1)"),
              {DbValue(run + 1), DbValue(run + 1), DbValue::fromDateTime(date)});
    const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
    auto* frame = Create<TBenchEditor>(nullptr, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, true, 1, 0);
    for (QString name : {"tr_AccCode", "tr_AccName", "tr_Deb", "tr_Cre", "tr_Desc", "tr_DueNum", "tr_Order"})
      frame->LinesDef()->UseField(name, nullptr, QString());
    frame->SetArtKey(art);
    frame->StartEdit();
    // The open editor reads its voucher's record count from the event loop;
    // a user picks the file after that, so it is not the import's.
    auto t = std::chrono::steady_clock::now();
    while (!frame->DynCDS->CountKnown() && MsSince(t) < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    t = std::chrono::steady_clock::now();
    {
      TArtEARImporter importer(frame, QStringLiteral("bench"));
      importer.LoadFile(path);
      importer.AddLinesFromXML();
    }
    const double importMs = MsSince(t);
    const int imported = frame->TransCDS()->RecordCount();
    t = std::chrono::steady_clock::now();
    {
      TDOMDocument doc;
      doc.load(path);
    }
    const double readMs = MsSince(t);
    frame->CancelUpdates(true);
    frame->Free();
    if (imported != kLines)
      throw Exception(QStringLiteral("imported %1 lines of %2").arg(imported).arg(kLines));
    if (run >= kWarmUps) {
      imports.push_back(importMs);
      reads.push_back(readMs);
    }
  }
  return {Median(imports), Median(reads)};
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  RegisterVouchersDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    TFigures f;
    try {
      f = measure(*cfg);
    } catch (const Exception& e) {
      // Caught, so that the run's folder is removed on the way here.
      std::fprintf(stderr, "%s: %s\n", qPrintable(DbTesting::backendName(b)), e.what());
      return 1;
    }
    const double ratio = f.ImportMs / f.ReadMs;
    std::printf(
        "%-10s %d-line exchange file: import into a draft %9.1f ms  read into a document %8.1f ms  ratio %.1f "
        "(goal <= 5) %s\n",
        qPrintable(DbTesting::backendName(b)), kLines, f.ImportMs, f.ReadMs, ratio, ratio <= 5 ? "met" : "MISSED");
  }
  return 0;
}
