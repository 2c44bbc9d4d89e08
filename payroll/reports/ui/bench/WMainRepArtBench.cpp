// The salary voucher of 2,000 persons made from the main salary report by
// a pattern of ten lines without totalling (20,000 lines), in process as
// the report's command makes it: the pattern read, the lines built from
// the report's rows, their accounts resolved by request 278 (one code per
// person on the first line), sorted and described, the voucher stored and
// the records marked by request 279, the report read again. Against the
// bare work of the same data: the look-ups of the same distinct codes, the
// table's own bulk insert of the same lines and the marking updates of the
// same records, in one transaction rolled back. The goals of the two
// requests alone are WArtRequestsBench's (1.5 times their bare work); this
// one prints the whole making beside the bare work. Medians of three
// rounds after a warm-up; between rounds the voucher is removed and the
// records unmarked.
// SQLite, then PostgreSQL when scripts/test-services.sh runs one
// (VIVUR_BENCH_BACKENDS names one backend alone).
// Usage: payroll_reports_ui_bench_WMainRepArtBench [persons] (default 2000).
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/RequestEval.h"
#include "client/SysInf.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/runtime/WDataTables.h"
#include "payroll/runtime/ui/WCltFieldMngrs.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/vouchers/PayrollVouchersServer.h"
#include "payroll/vouchers/WArtRequests.h"
#include "payroll/vouchers/ui/WAMFinPatLines.h"
#include "payroll/vouchers/ui/WArtMaker.h"
#include "payroll/vouchers/ui/WageUpdateArtFrame.h"
#include "payroll/worksheets/ui/bench/WScreenBenchMain.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/BenchFigures.h"
#include "platform/testkit/BenchServer.h"
#include "server/LocalVivURSrvDM.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kWmaLines = 10;
constexpr int kWmaFieldNum = 2001;

// The modal windows of a making answered as the user does: the
// confirmation and the success message with their default, the header
// dialog with OK; `made` takes the time the success message shows (the
// voucher stored).
class TWmaAnswers {
 public:
  explicit TWmaAnswers(QElapsedTimer& clock) : clock_(clock) {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
  }
  qint64 Made = -1, Headed = -1;
  int Messages = 0;

 private:
  void poll() {
    TCustomForm* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* form = dynamic_cast<TCustomForm*>(w);
          form && w->isVisible() && (form->FormState() & (1u << fsModal)) && w == QApplication::activeModalWidget())
        f = form;
    if (static_cast<QWidget*>(f) == last_.data())
      return;
    last_ = f;
    if (!f)
      return;
    if (dynamic_cast<TMessageForm*>(f)) {
      if (++Messages == 2)
        Made = clock_.nsecsElapsed();
      f->SetModalResult(Messages == 1 ? mrYes : mrOk);
    } else {
      Headed = clock_.nsecsElapsed();
      f->SetModalResult(mrOk);
    }
  }
  QElapsedTimer& clock_;
  QTimer timer_;
  QPointer<QWidget> last_;
};

// The persons, a main field, the accounts of the pattern's lines (one per
// person under "21", nine others), the pattern and the report's list form.
int wmaSeed(DbConnection& conn, int persons, int& patKey) {
  SeedWBenchBooks(conn);
  // The books start with the first payroll month, 1402/01/01.
  conn.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
               {DbValue::fromDateTime(EncodeDate(2023, 3, 21))});
  conn.beginTransaction();
  conn.execute(QStringLiteral("insert into _WMainDef (md_Order, md_Num, md_Name, md_DataType) values (1, ?, 'm', 0)"),
               {DbValue(kWmaFieldNum)});
  WDataTables::AddFieldColumns(conn, {WDataTables::TWFieldOwner::Main, kWmaFieldNum, wdtAmount});
  DbBulkRows fix({QStringLiteral("fi_Num"), QStringLiteral("fi_CardNum"), QStringLiteral("fi_Surname"),
                  QStringLiteral("fi_Name"), QStringLiteral("fi_Dept"), QStringLiteral("fi_OrgUnitKey")});
  const int unit = conn.scalar(QStringLiteral("select min(ou_Key) from _WOrgUnits")).toInt();
  DbBulkRows accs({QStringLiteral("acc_Num"), QStringLiteral("acc_Code"), QStringLiteral("acc_Name")});
  for (int n = 1; n <= persons; ++n) {
    fix.append({DbValue(n), DbValue(n), DbValue(QStringLiteral("s%1").arg(n)), DbValue(QStringLiteral("n")), DbValue(1),
                DbValue(unit)});
    accs.append({DbValue(100 + n), DbValue(QStringLiteral("21%1").arg(n, 4, 10, QLatin1Char('0'))),
                 DbValue(QStringLiteral("a"))});
  }
  conn.bulkInsert(QStringLiteral("_WFixInf"), fix);
  conn.execute(
      QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_ChildrenDigitCount) values (1, "
                     "'21', 'w', 4)"));
  conn.bulkInsert(QStringLiteral("_Accs"), accs);
  for (int i = 2; i <= kWmaLines; ++i)
    conn.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name) values (?, ?, 'b')"),
                 {DbValue(10 + i), DbValue(QStringLiteral("4%1").arg(i))});
  conn.execute(QStringLiteral("insert into _WFinPats (fp_Code, fp_Kind, fp_Name) values (1, 0, 'salary')"));
  patKey = conn.scalar(QStringLiteral("select max(fp_Key) from _WFinPats")).toInt();
  const int field = conn.scalar(QStringLiteral("select md_Key from _WMainDef")).toInt();
  // Five debits and five credits of the pay, a line each per person.
  for (int i = 1; i <= kWmaLines; ++i) {
    const int acc = i == 1 ? 0
                           : conn.scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = ?"),
                                         {DbValue(QStringLiteral("4%1").arg(i))})
                                 .toInt();
    conn.execute(QStringLiteral("insert into _WFinPatLines (fpl_FinPatKey, fpl_Order, fpl_StaffDetNum, "
                                "fpl_DTRDetNum, fpl_Enum1DetNum, fpl_Enum2DetNum, fpl_ContentType, "
                                "fpl_ContentMainFieldKey, fpl_TransWageKind, fpl_TransDesc, fpl_IsCredit, "
                                "fpl_AccSrc, fpl_AccCodePattern, fpl_AccKey, fpl_TotalState) values (?, ?, 1, 1, 1, "
                                "1, ?, ?, 1, 'pay', ?, ?, ?, ?, ?)"),
                 {DbValue(patKey), DbValue(i), DbValue(wamcMain), DbValue(field), DbValue(i > kWmaLines / 2 ? 1 : 0),
                  DbValue(i == 1 ? 1 : 0), i == 1 ? DbValue(QStringLiteral("21????")) : DbValue(),
                  i == 1 ? DbValue() : DbValue(acc), DbValue(wamtNone)});
  }
  conn.execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_DetDfm) values (?, 1, 'list', ?)"),
               {DbValue(WMainRepFormKind),
                DbValue(QStringLiteral("object Det: TZfdFrame\n  Width = 600\n  Height = 300\n  object dbg_Stored: "
                                       "TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 600\n    Height = 300\n"
                                       "    Align = alClient\n    DataSetDef = WDDMstDSD\n    Columns = <\n"
                                       "      item\n        _FieldName = 'fi_Num'\n      end\n      item\n"
                                       "        _FieldName = 'mi_Month'\n      end>\n  end\nend\n"))});
  conn.commit();
  return conn.scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
}

// The month's records of every person, each paid 1000 + his number.
void wmaPost(DbConnection& conn, int month) {
  conn.execute(QStringLiteral("insert into _WMainLog (ml_DateTime, ml_Inserter, ml_Month, ml_Desc) "
                              "select ?, min(u_Num), ?, 'run' from _Users"),
               {DbValue::fromDateTime(Now()), DbValue(month)});
  conn.execute(QStringLiteral("insert into _WMainInf (mi_MainLogKey, mi_FixKey, mi_Dept, mi_OrgUnitKey, mi_Month, "
                              "mi_DateTime, mi_IsClear, mi_MA%1) select ml_Key, fi_Key, fi_Dept, fi_OrgUnitKey, "
                              "ml_Month, ml_DateTime, 0, (1000 + fi_Num) * 10000 from _WFixInf, _WMainLog")
                   .arg(kWmaFieldNum));
  conn.execute(QStringLiteral("analyze"));
}

bool wmaRunOn(DbBackend backend, int persons) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return true;
  const QString name = DbTesting::backendName(backend);
  DbTesting::TestDatabase db(*cfg);
  int form = 0, patKey = 0;
  {
    auto seed = db.open();
    seed->setCommandTimeout(0);
    form = wmaSeed(*seed, persons, patKey);
  }
  auto conn = db.open();
  conn->setCommandTimeout(0);
  if (conn->dialect().isPostgreSQL())
    conn->execute(QStringLiteral("set jit = off"));
  RegisterPayrollVouchersServer();
  // The voucher modules' data definitions, once.
  RegisterVouchersDDModules();
  RegisterAccountsDDModules();
  RegisterWPrgsDDModules();
  CreateDDModules(nullptr);
  if (!ArtMD_DD_DM)
    Create<TArtMD_DD_DM>(nullptr);
  TUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TLocalVivURSrvDM::RegisterSoftwareKinds(sessions);
  TLocalVivURSrvDM module(db.server(), sessions, db.name());
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  app->SetLocalBroker(&module);
  RegisterWCltFieldMngrTasks(*app);
  RegisterWageArtEditor();
  app->LoginToServer(db.name());
  if (!app->IsLoggedIn() || WCltFieldMngrs().Main.Count() != 1) {
    std::fprintf(stderr, "no payroll session\n");
    app->Free();
    return false;
  }
  // A month of the fiscal year, whose last day the voucher takes.
  const int month = app->DateToWageMonth(app->SysInf().CurFYStart + 40);
  wmaPost(*conn, month);
  const QString keyList = QStringLiteral("select mi_Key from _WMainInf");
  int lines = 0, marked = 0, artKey = 0;
  bool failed = false;
  std::vector<double> makes, prepared;
  QElapsedTimer clock;
  auto make = [&] {
    auto* f = Create<TWMainRepCDSFrame>(int(wmrmMain));
    TWMainRepParams* p = f->GetMainRepParams();
    p->Month = month;
    p->EndMonth = month;
    p->ZfdNum = form;
    p->ArtMode = 1;
    if (!f->PrepareReport(false) || f->DynCDS->RecordCount() != persons) {
      std::fprintf(stderr, "the report did not open with the persons\n");
      failed = true;
      f->Free();
      return;
    }
    const TWArtReportInf inf{1, month, month, QString(), p->BPParams->BPLogKeys};
    clock.start();
    {
      TWmaAnswers answers(clock);
      try {
        TWArtMaker::MakeFromReport(f, inf, patKey, true);
      } catch (const Exception& e) {
        std::fprintf(stderr, "the maker failed: %s\n", qPrintable(e.message()));
        failed = true;
      }
      if (answers.Made < 0 || answers.Headed < 0) {
        std::fprintf(stderr, "the voucher was not made\n");
        failed = true;
      } else {
        makes.push_back(double(answers.Made - answers.Headed) / 1e6);
      }
    }
    prepared.push_back(double(clock.nsecsElapsed()) / 1e6);
    f->Free();
    artKey = conn->scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
    lines =
        conn->scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ?"), {DbValue(artKey)}).toInt();
    marked =
        conn->scalar(QStringLiteral("select count(*) from _WMainInf where mi_ArtKey = ?"), {DbValue(artKey)}).toInt();
  };
  // The made voucher's lines, inserted again with the codes' look-ups and
  // the marking updates, rolled back.
  std::vector<double> bares;
  auto bare = [&] {
    QStringList columns{QStringLiteral("tr_ArtKey"), QStringLiteral("tr_OrgArtKey"), QStringLiteral("tr_Order"),
                        QStringLiteral("tr_AccKey"), QStringLiteral("tr_Desc"),      QStringLiteral("tr_Deb"),
                        QStringLiteral("tr_Cre"),    QStringLiteral("tr_WageKind")};
    DbBulkRows rows(columns);
    {
      auto c = conn->query(QStringLiteral("select %1 from _Transes where tr_ArtKey = ? order by tr_Order")
                               .arg(columns.join(QStringLiteral(", "))),
                           {DbValue(artKey)});
      while (c->next()) {
        QVector<DbValue> r;
        for (int i = 0; i < int(columns.size()); ++i)
          r << DbValue(c->value(i));
        rows.append(r);
      }
    }
    QStringList codes;
    {
      auto c = conn->query(QStringLiteral("select distinct acc_Code from _Transes inner join _Accs on acc_Key = "
                                          "tr_AccKey where tr_ArtKey = ?"),
                           {DbValue(artKey)});
      while (c->next())
        codes << c->value(0).toString();
    }
    QList<int> keys;
    {
      auto c = conn->query(keyList);
      while (c->next())
        keys << c->value(0).toInt();
    }
    QElapsedTimer t;
    t.start();
    conn->beginTransaction();
    for (int i = 0; i < codes.size(); i += 500) {
      const QStringList part = codes.mid(i, 500);
      QVector<DbValue> params;
      for (const QString& code : part)
        params << DbValue(code);
      auto c = conn->query(QStringLiteral("select acc_Code, acc_Key from _Accs where acc_Code in (%1)")
                               .arg(QStringList(part.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                           params);
      while (c->next()) {
      }
    }
    conn->bulkInsert(QStringLiteral("_Transes"), rows);
    for (int i = 0; i < keys.size(); i += WArtRequests::MaxChunkKeys) {
      QStringList part;
      for (int k : keys.mid(i, WArtRequests::MaxChunkKeys))
        part << QString::number(k);
      conn->execute(QStringLiteral("update _WMainInf set mi_ArtKey = ? where mi_Key in (%1) and mi_ArtKey is null")
                        .arg(part.join(QLatin1Char(','))),
                    {DbValue(artKey)});
    }
    bares.push_back(double(t.nsecsElapsed()) / 1e6);
    conn->rollback();
  };
  auto unmake = [&] {
    conn->execute(QStringLiteral("update _WMainInf set mi_ArtKey = null where mi_ArtKey = ?"), {DbValue(artKey)});
    conn->execute(QStringLiteral("delete from _Transes where tr_ArtKey = ?"), {DbValue(artKey)});
    conn->execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(artKey)});
  };
  for (int round = 0; round < 4 && !failed; ++round) {
    make();
    if (failed)
      break;
    conn->execute(QStringLiteral("update _WMainInf set mi_ArtKey = null where mi_ArtKey = ?"), {DbValue(artKey)});
    bare();
    unmake();
    if (round == 0) {  // the warm-up
      makes.clear();
      prepared.clear();
      bares.clear();
    }
  }
  app->LogoutCurrent();
  app->Free();
  if (failed || lines != persons * kWmaLines || marked != persons) {
    std::fprintf(stderr, "the voucher has %d lines of %d and marks %d records of %d\n", lines, persons * kWmaLines,
                 marked, persons);
    return false;
  }
  std::printf(
      "%-10s salary voucher of %d persons by %d lines, %d lines: made %.1f ms (from the header to the stored "
      "voucher; %.1f ms with the report read again); bare look-ups, bulk insert and marking %.1f ms; ratio %.2f "
      "(the goals of 278 and 279 alone, 1.50: WArtRequestsBench); medians of 3\n",
      qPrintable(name), persons, kWmaLines, lines, Median(makes), Median(prepared), Median(bares),
      Median(makes) / Median(bares));
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) { return RunWScreenBench(argc, argv, wmaRunOn); }
