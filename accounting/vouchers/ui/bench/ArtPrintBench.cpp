// Reading a voucher of 1,000 lines for its print: the KDM layout (every line
// read twice and grouped by main account) against the ordinary print of the
// same voucher, on both backends through the in-process server. Goal: the
// KDM read within 1.5 times the ordinary one. Each figure is the median of
// several runs after a warm-up.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/vouchers/ui/ArtKDM.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtPrnTmpl.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLines = 1000;
// Fifty leaves for 1,000 lines, so each leaf takes 20 lines and each main account 100 for the KDM
// grouping.
constexpr int kMains = 10, kLeaves = 5;
// The warm-up rounds run but are not recorded; nine recorded rounds, an odd number, leave one
// middle value for the median.
constexpr int kWarmUps = 2, kRuns = 9;

// Ten main accounts of five leaves each, and one voucher whose lines go
// round the leaves, debit and credit in turn. Returns the fiscal year start.
TDateTime seed(DbConnection& c) {
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_AccMainLevel = 1"));
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  std::vector<int> leaves;
  for (int m = 1; m <= kMains; ++m) {
    // Two child digits match the leaf codes built below: main 1 has code 11, and its first leaf
    // 1101.
    c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_Level, acc_ChildrenDigitCount) "
                             "values (?, ?, ?, 1, 2)"),
              {DbValue(m), DbValue(QString::number(10 + m)), DbValue(QStringLiteral("main %1").arg(m))});
    // Reads back the key of the row just inserted; this relies on keys ascending and on no other
    // session adding accounts meanwhile.
    const int main = c.scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt();
    for (int l = 1; l <= kLeaves; ++l) {
      c.execute(QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Name, acc_Level) "
                               "values (?, ?, ?, ?, 2)"),
                {DbValue(main), DbValue(l), DbValue(QStringLiteral("%1%2").arg(10 + m).arg(l, 2, 10, QLatin1Char('0'))),
                 DbValue(QStringLiteral("leaf %1-%2").arg(m).arg(l))});
      leaves.push_back(c.scalar(QStringLiteral("select max(acc_Key) from _Accs")).toInt());
    }
  }
  const TDateTime date = EncodeDate(2024, 3, 1);
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                           "values (1, 1, ?, (select min(dpt_Num) from _Depts), 1)"),
            {DbValue::fromDateTime(date)});
  const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
  // One command is bound again for each line, so the statement text is built once for the 1,000
  // inserts.
  DbCommand line(c, QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_Desc) "
                                   "values (?, ?, ?, ?, ?, ?)"));
  for (int i = 0; i < kLines; ++i) {
    line.bindAll({DbValue(art), DbValue(1024 * (i + 1)), DbValue(leaves[size_t(i) % leaves.size()]),
                  DbValue(i % 2 ? 0 : 10000), DbValue(i % 2 ? 10000 : 0), DbValue(QStringLiteral("line %1").arg(i))});
    line.execute();
  }
  return c.scalar(QStringLiteral("select orvsys_StartDate from _orva_SysInf")).toDateTime();
}

// One read of the voucher's lines through a fresh template; the rows read.
int readOnce(bool kdm, IAppServer* server, TAccCltApp* app) {
  TBaseArtPrnTmpl* t;
  if (kdm) {
    // Kept in its own type until ApplyKDMSetup has run; the request is the same as in the other
    // branch, so both layouts read the same voucher.
    auto* k = TArtKDMPrnTmpl::Make(nullptr);
    k->SetPrintParams(SingleArtPrnRequest(0, 1, true, 0, EncodeDate(2024, 1, 1), 1));
    k->ApplyKDMSetup(true, 0);
    t = k;
  } else {
    t = TAccArtPrnTmpl::Make(nullptr);
    t->SetPrintParams(SingleArtPrnRequest(0, 1, true, 0, EncodeDate(2024, 1, 1), 1));
  }
  t->BuildWhere();
  t->ApplyOrder();
  for (QString f : {"tr_AccCode", "tr_AccName", "tr_Desc", "tr_Deb", "tr_Cre"})
    t->LinesDef()->UseField(f, nullptr, QString());
  // The dataset gets its server and host after the conditions, order and fields are set and before
  // it opens, since the opening does the read.
  t->DynCDS->AppServer = server;
  t->DynCDS->Host = app;
  t->DynCDS->OpenOrCreate();
  int rows = 0;
  // The lines arrive nested in the header's TransesDS field. If the field is not found the count
  // stays 0, which shows in the printed row figures.
  if (auto* nested = dynamic_cast<TDataSetField*>(t->DynCDS->FindField(QStringLiteral("TransesDS")))) {
    TClientDataSet* lines = nested->NestedDataSet();
    for (lines->First(); !lines->Eof(); lines->Next())
      ++rows;
  }
  // Freed only after the count, as the nested lines hang on this template's dataset; creating and
  // freeing the template are part of the measured time.
  t->Free();
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  // Registered before CreateDDModules runs, and once for both backends.
  RegisterVouchersDDModules();
  CreateDDModules(nullptr);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    TBenchApp bench(*cfg);
    DbConnection& c = bench.Conn();
    // One transaction around the whole seed spares a separate commit for each of its more than
    // 1,000 inserts.
    c.beginTransaction();
    seed(c);
    c.commit();
    if (b == DbBackend::PostgreSQL)
      c.execute(QStringLiteral("analyze"));
    // The login follows the commit, so the session finds the finished voucher.
    TAccCltApp* app = bench.Login();
    auto* server = static_cast<IAppServer*>(app->DCOMConn());
    std::vector<double> plain, kdm;
    int plainRows = 0, kdmRows = 0;
    // The two layouts take turns within each round, so a slow spell of the machine tends to touch
    // both. Rounds 0 and 1 are dropped, 2 to 10 kept.
    for (int i = 0; i < kWarmUps + kRuns; ++i) {
      auto t = std::chrono::steady_clock::now();
      plainRows = readOnce(false, server, app);
      const double p = MsSince(t);
      t = std::chrono::steady_clock::now();
      kdmRows = readOnce(true, server, app);
      const double k = MsSince(t);
      if (i >= kWarmUps) {
        plain.push_back(p);
        kdm.push_back(k);
      }
    }
    const double p = Median(plain), k = Median(kdm);
    // With medians of 10 ms and 12 ms the ratio is 1.20 and prints as met; 16 ms gives 1.60 and
    // MISSED. The exit code is 0 either way.
    std::printf(
        "%-10s 1,000-line voucher: ordinary %8.2f ms (%d rows)  KDM %8.2f ms (%d rows)  ratio %.2f "
        "(goal <= 1.5) %s\n",
        qPrintable(DbTesting::backendName(b)), p, plainRows, k, kdmRows, k / p, k / p <= 1.5 ? "met" : "MISSED");
  }
  return 0;
}
