// A new issue sheet of many goods lines saved from the sheet editor on each
// backend, through the in-process server: the whole save (the checks
// before it, the one delta, the server's write path, the re-read of the
// stored sheet and its numbers message) against the write path's own time
// for that delta, which the save's call to the server measures. Goal: the
// save within 1.5 times the write path (each the median of the rounds).
// The floor beside it: the write path and the re-read of what it stored,
// without which the editor cannot show the sheet's numbers. The lines are
// typed in through the editor's own events before each save, timed apart
// at two sizes so that their cost per line shows whether it grows.
// Usage: inventory_documents_ui_bench_SheetSaveBench [lines] [rounds]
// (default 10000 3). PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "client/OrvaSecurity.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/BaseInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtCDSFrame.h"
#include "inventory/documents/ui/ExtInvArtsDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "platform/data/AppServer.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "platform/testkit/BenchSettings.h"
#include "platform/ui/StdCtrls.h"
#include "server/AccUserSessions.h"
#include "server/ServerSchema.h"
#include "server/VivURSrvDM.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int kGoods = 1000;

// The editor's calls to the server, passed on, the time of each kind kept.
class TTimedAppServer : public IAppServer {
 public:
  explicit TTimedAppServer(IAppServer* inner) : inner_(inner) {}
  double ApplyMs = 0, ReadMs = 0;
  int Applies = 0, Reads = 0;
  QByteArray AS_GetRecords(const QString& p, int count, int& recsOut, int options, const QString& text,
                           QByteArray& params, QString& owner) override {
    QElapsedTimer t;
    t.start();
    QByteArray r = inner_->AS_GetRecords(p, count, recsOut, options, text, params, owner);
    ReadMs += t.nsecsElapsed() / 1e6;
    ++Reads;
    return r;
  }
  QByteArray AS_ApplyUpdates(const QString& p, const QByteArray& delta, int maxErrors, int& errors,
                             QString& owner) override {
    QElapsedTimer t;
    t.start();
    QByteArray r = inner_->AS_ApplyUpdates(p, delta, maxErrors, errors, owner);
    ApplyMs += t.nsecsElapsed() / 1e6;
    ++Applies;
    return r;
  }
  QVariant AS_DataRequest(const QString& p, const QVariant& data) override { return inner_->AS_DataRequest(p, data); }
  QVariant AS_DataRequestXML(const QString& p, TDOMDocument& request, const TXMLRequestWriter& wire,
                             TDOMDocument& reply, bool& inReply) override {
    return inner_->AS_DataRequestXML(p, request, wire, reply, inReply);
  }
  QByteArray AS_RowRequest(const QString& p, const QByteArray& row, int type, QString& owner) override {
    return inner_->AS_RowRequest(p, row, type, owner);
  }
  QByteArray AS_GetParams(const QString& p, QString& owner) override { return inner_->AS_GetParams(p, owner); }
  void AS_Execute(const QString& p, const QString& text, QByteArray& params, QString& owner) override {
    inner_->AS_Execute(p, text, params, owner);
  }
  QStringList AS_GetProviderNames() override { return inner_->AS_GetProviderNames(); }

 private:
  IAppServer* inner_;
};

// Answers the numbers message a new sheet's save shows.
class TOkAnswerer {
 public:
  TOkAnswerer() {
    timer_.setInterval(2);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = dynamic_cast<TCustomForm*>(w);
        if (f && w->isVisible() && (f->FormState() & (1u << fsModal)))
          f->SetModalResult(mrOk);
      }
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

struct TSeed {
  int Stock = 0, Center = 0, Kind = 0, FirstMat = 0;
};

// One department, a stock account in the goods' posting pattern, a
// warehouse every goods item is kept in, a centre and an issue kind; the
// clerk keeps inventory sheets in the department with every centre.
TSeed seed(DbConnection& c) {
  TSeed s;
  const auto key = [&](const QString& sql) { return int(c.scalar(sql).toInt64()); };
  c.beginTransaction();
  c.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (1, 'one')"));
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Name) values (3, 'stock')"));
  c.execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (5, 'kilo')"));
  c.execute(QStringLiteral("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3)"));
  c.execute(
      QStringLiteral("insert into _MatFinPatStock (mfpst_MatFinPatKey, mfpst_AccKey, mfpst_Kind) select "
                     "min(mfp_Key), (select min(acc_Key) from _Accs), 0 from _MatFinPats"));
  c.execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (12, 'central')"));
  c.execute(QStringLiteral("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('3', 3, 'shop')"));
  c.execute(
      QStringLiteral("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class, iak_TransKinds, "
                     "iak_DefaultTransKind, iak_OppKinds, iak_DefaultSeries) values (900, 'issue', 1, 5, 2, 6, 1)"));
  c.execute(QStringLiteral("WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) SELECT %1, 'good', "
                           "(select min(ut_Num) from _Units), (select min(mfp_Key) from _MatFinPats) FROM n")
                .arg(c.dialect().castToText(QStringLiteral("1000 + i"))),
            {DbValue(kGoods - 1)});
  c.execute(
      QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) select mat_Key, (select min(st_Key) "
                     "from _Stocks) from _Mats"));
  c.execute(QStringLiteral("update _Users set u_SWCtrl2 = 3, u_Dept = (select min(dpt_Num) from _Depts)"));
  c.execute(QStringLiteral("insert into _UserInvCenter (ui_UserNum) select u_Num from _Users where u_IsGroup = 0"));
  c.execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  c.commit();
  if (c.dialect().isPostgreSQL())
    c.execute(QStringLiteral("vacuum analyze"));
  s.Stock = key(QStringLiteral("select min(st_Key) from _Stocks"));
  s.Center = key(QStringLiteral("select min(ic_Key) from _InvCenters"));
  s.Kind = key(QStringLiteral("select min(iak_Key) from _InvArtKinds"));
  s.FirstMat = key(QStringLiteral("select min(mat_Key) from _Mats"));
  return s;
}

// The lines typed in as a user enters them: warehouse, kind, goods, centre,
// counterparty kind and amount, each line posted through the editor.
void typeLines(TBaseInvArtCDSFrame* f, const TSeed& s, int lines) {
  TOrvaCDS* ds = f->InHandTransesCDS();
  ds->DisableControls();
  for (int i = 0; i < lines; ++i) {
    // Past the last line, as the grid appends a line below the last.
    ds->Last();
    ds->Next();
    ds->Append();
    ds->FieldByName(QStringLiteral("itr_StockKey"))->SetAsInteger(s.Stock);
    ds->FieldByName(QStringLiteral("itr_TransKind"))->SetAsInteger(2);
    ds->FieldByName(QStringLiteral("itr_MatKey"))->SetAsInteger(s.FirstMat + i % kGoods);
    ds->FieldByName(QStringLiteral("itr_InvCenterKey"))->SetAsInteger(s.Center);
    ds->FieldByName(QStringLiteral("itr_OppKind"))->SetAsInteger(1);
    ds->FieldByName(QStringLiteral("itr_Amount"))->SetAsInteger(3);
    ds->Post();
  }
  ds->EnableControls();
}

struct TRound {
  double TypeMs = 0, SaveMs = 0, ApplyMs = 0, ReadMs = 0;
  int Stored = 0, Reads = 0;
};

TBaseInvArtCDSFrame* newSheet(const TSeed& s, TDateTime day) {
  TBaseInvArtCDSFrame* f = NewInvArt(1, s.Kind, false, day);
  if (!f)
    throw Exception(QStringLiteral("no new sheet"));
  f->DynCDS->FieldByName(QStringLiteral("iart_StockKey"))->SetAsInteger(s.Stock);
  f->DynCDS->FieldByName(QStringLiteral("art_Desc"))->SetAsString(QStringLiteral("bench"));
  return f;
}

TRound saveRound(TAccCltApp* app, DbConnection& c, const TSeed& s, TDateTime day, int lines) {
  TRound r;
  TBaseInvArtCDSFrame* f = newSheet(s, day);
  QElapsedTimer t;
  t.start();
  typeLines(f, s, lines);
  r.TypeMs = t.nsecsElapsed() / 1e6;
  TTimedAppServer timed(static_cast<IAppServer*>(app->DCOMConn()));
  f->DynCDS->AppServer = &timed;
  {
    TOkAnswerer ok;
    t.restart();
    if (!f->ApplyUpdates())
      throw Exception(QStringLiteral("the save did not run"));
    r.SaveMs = t.nsecsElapsed() / 1e6;
  }
  if (timed.Applies != 1)
    throw Exception(QStringLiteral("the save sent %1 deltas").arg(timed.Applies));
  r.ApplyMs = timed.ApplyMs;
  r.ReadMs = timed.ReadMs;
  r.Reads = timed.Reads;
  const int key = f->DynCDS->FieldByName(QStringLiteral("art_Key"))->AsInteger();
  f->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  f->Free();
  r.Stored =
      int(c.scalar(QStringLiteral("select count(*) from _InvTranses where itr_ArtKey = ?"), {DbValue(key)}).toInt64());
  if (r.Stored != lines)
    throw Exception(QStringLiteral("%1 lines stored of %2").arg(r.Stored).arg(lines));
  return r;
}

void measure(const DbServerConfig& cfg, const QString& name, int lines, int rounds) {
  DbTesting::TestDatabase db(cfg);
  std::unique_ptr<DbConnection> conn = db.open();
  if (conn->dialect().isPostgreSQL())
    conn->execute(QStringLiteral("set jit = off"));
  ServerSchema::upgrade(*conn);
  conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                {DbValue::fromDateTime(EncodeDate(2024, 1, 1))});
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, "
                               "'clerk', 0, 3, ?)"),
                {DbValue(TCallerIdentity::Current().SidText), DbValue(QString(400, QLatin1Char('f')))});
  const TSeed s = seed(*conn);
  TAccUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TVivURSrvDM::RegisterSoftwareKinds(sessions);
  TVivURSrvDM module(db.server(), db.name(), sessions);
  auto* app = Create<TAccCltApp>(nullptr);
  app->SetLocalBroker(&module);
  app->LoginToServer(db.name());
  app->SysInf().SetCurrentFiscalYear(EncodeDate(2024, 1, 1));
  // The typing at a tenth of the lines, against which the full size's
  // cost per line shows whether it grows.
  const TRound small = saveRound(app, *conn, s, EncodeDate(2024, 2, 1), lines / 10);
  saveRound(app, *conn, s, EncodeDate(2024, 2, 1), lines);  // warm-up
  std::vector<double> save, apply, read, type;
  int reads = 0;
  for (int i = 0; i < rounds; ++i) {
    const TRound r = saveRound(app, *conn, s, EncodeDate(2024, 2, 2 + i), lines);
    save.push_back(r.SaveMs);
    apply.push_back(r.ApplyMs);
    read.push_back(r.ReadMs);
    type.push_back(r.TypeMs);
    reads = r.Reads;
  }
  app->LogoutCurrent();
  app->SetLocalBroker(nullptr);
  app->Free();
  const double S = Median(save), A = Median(apply), R = Median(read), T = Median(type);
  std::printf("%-10s %d lines: save from the editor %9.2f ms, its write path %9.2f ms: ratio %.2f (goal <= 1.5) %s\n",
              qPrintable(name), lines, S, A, S / A, S / A <= 1.5 ? "met" : "MISSED");
  std::printf(
      "%-10s floor: the write path and the re-read of the stored sheet %9.2f ms (re-read %9.2f ms in %d reads, "
      "%d at %d lines): ratio %.2f; the save over that floor %.2f; the client's own part %9.2f ms\n",
      qPrintable(name), A + R, R, reads, small.Reads, lines / 10, (A + R) / A, S / (A + R), S - A - R);
  std::printf("%-10s typing the lines: %.4f ms a line at %d lines, %.4f ms a line at %d\n", qPrintable(name),
              small.TypeMs / (lines / 10), lines / 10, T / lines, lines);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  // The program's own direction, whose message forms the answerer knows.
  QApplication::setLayoutDirection(Qt::RightToLeft);
  const int lines = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
  MakeSheetDefModules();
  RegisterExtInvArtFrame();
  auto* host = Create<TParentForm>(nullptr);
  host->SetBounds(0, 0, 900, 560);
  host->Show();
  TReportParams::MainWindow = host;
  RegisterInvArtOpeners();
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(b);
    try {
      measure(*cfg, name, lines, rounds);
    } catch (const Exception& e) {
      std::printf("%-10s not measured: %s\n", qPrintable(name), qPrintable(e.message()));
    }
    std::fflush(stdout);
  }
  TReportParams::MainWindow = nullptr;
  host->Free();
  return 0;
}
