// The save check of a voucher of 1,200 lines on 700 remainder-controlled
// accounts in the voucher viewer, over a database of 1,000,000 lines spread
// over those accounts, against the bare remainder aggregate for the same 700
// accounts on the benchmark's own connection; on both backends through the
// in-process server. Goal: the check within 1.5 times the aggregate, in two
// batched queries (500 and 200 accounts). Each figure is the median of
// several runs after a warm-up.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "accounting/vouchers/ui/TransValidator.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "accounting/vouchers/ui/bench/ControlledAccounts.h"
#include "admin/bench/VoucherFill.h"
#include "client/SysInf.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"

#include <QApplication>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDbLines = 1000000, kAccounts = 700, kVoucherLines = 1200;
constexpr int kWarmUps = 1, kRuns = 5;

struct TFigures {
  double CheckMs = 0, AggregateMs = 0, ServedMs = 0;
  int Queries = 0, Inserted = 0, Rows = 0;
  int64_t LinesSummed = 0;
};

TFigures measure(DbBackend backend, const DbServerConfig& cfg) {
  TBenchApp bench(cfg);
  DbConnection& c = bench.Conn();
  c.setCommandTimeout(0);
  c.beginTransaction();
  FillVoucherLines(c, kDbLines);
  // A debit-controlled pattern and its accounts under a group of their own;
  // the filled lines go round them.
  c.execute(QStringLiteral("insert into _AccGovPats (ap_Code, ap_Name, ap_RemCtrl) values (1, 'controlled', 1)"));
  const int pattern = c.scalar(QStringLiteral("select ap_Key from _AccGovPats where ap_Code = 1")).toInt();
  c.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Name, acc_ChildrenDigitCount) values (2, '2', 'controlled', 3)"));
  const int group = c.scalar(QStringLiteral("select acc_Key from _Accs where acc_Num = 2 and acc_ParentKey is null")).toInt();
  const std::vector<int> accs = InsertPatternAccounts(c, group, 3, kAccounts, pattern);
  c.execute(QStringLiteral("update _Transes set tr_AccKey = (select acc_Key from _Accs where acc_ParentKey = ? "
                           "and acc_Num = 1 + tr_Key % ?)"),
            {DbValue(group), DbValue(kAccounts)});
  // The books start on the first filled date: every line is in the year.
  c.execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = (select min(art_Date) from _Arts), "
                           "orvsys_StartDateIsFarsi = 1"));
  // The edited voucher, empty, on the last date.
  const DbValue date = c.scalar(QStringLiteral("select max(art_Date) from _Arts"));
  const int num = c.scalar(QStringLiteral("select max(art_Num) from _Arts")).toInt() + 1;
  c.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State) "
                           "values (?, ?, ?, (select min(dpt_Num) from _Depts), 1)"),
            {DbValue(num), DbValue(num), date});
  const int art = c.scalar(QStringLiteral("select max(art_Key) from _Arts")).toInt();
  c.commit();
  if (backend == DbBackend::PostgreSQL)
    c.execute(QStringLiteral("analyze"));
  const TDateTime artDate = date.toDateTime();
  const int dept = c.scalar(QStringLiteral("select art_Dept from _Arts where art_Key = ?"), {DbValue(art)}).toInt();

  TAccCltApp* app = bench.Login();
  app->SysInf().SetCurrentFiscalYearOf(artDate);
  auto* frame = Create<TSingleArtFrame>(nullptr, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, artDate, true, dept, 0);
  TDataSetDef* def = frame->LinesDef();
  for (QString name : {"tr_Order", "tr_OwnerSW", "tr_Desc", "tr_Deb", "tr_Cre", "tr_Curr", "tr_CurrAmount", "tr_Unit",
                       "tr_UnitAmount", "ap_ManDets", "ap_TransManTags", "ap_RemCtrl", "ap_RemDets", "ap_RemTransTags"})
    def->UseField(name, nullptr, QString());
  for (int i = 1; i <= 5; ++i) {
    QString name = QStringLiteral("tr_Det%1Key").arg(i);
    def->UseField(name, nullptr, QString());
  }
  for (int j = 1; j <= 15; ++j) {
    QString name = QStringLiteral("tr_Tag%1").arg(j);
    def->UseField(name, nullptr, QString());
  }
  frame->SetArtKey(art);
  // The new lines, written as an import fills them: a debit of 1 each, so
  // no remainder goes wrong and no question is asked.
  TOrvaCDS* lines = frame->TransCDS();
  lines->DisableControls();
  lines->SetAggregatesActive(false);
  frame->BeginLineFill();
  // The account lookups are left out too: the accounts' patterns are
  // written here, and a lookup per line costs a server request each.
  struct Suspended {
    Suspended() { TArtMD_DD_DM::SuspendEvents(); }
    ~Suspended() { TArtMD_DD_DM::ResumeEvents(); }
  };
  std::optional<Suspended> suspended(std::in_place);
  for (int i = 0; i < kVoucherLines; ++i) {
    lines->Append();
    lines->FieldByName(QStringLiteral("tr_ArtKey"))->SetAsInteger(art);
    lines->FieldByName(QStringLiteral("tr_Order"))->SetAsInteger(1024 * (i + 1));
    lines->FieldByName(QStringLiteral("tr_AccKey"))->SetAsInteger(accs[size_t(i % kAccounts)]);
    lines->FieldByName(QStringLiteral("tr_Deb"))->SetAsCurrency(Currency::fromInt64(1));
    ForceFieldValue(lines->FieldByName(QStringLiteral("ap_RemCtrl")), 1);
    lines->Post();
  }
  suspended.reset();
  frame->EndLineFill();
  lines->EnableControls();

  // The bare aggregate: the same accounts, department, year and states.
  QStringList keys;
  for (int k : accs)
    keys << QString::number(k);
  QString fy;
  app->GetFiscalYearArtCond(fy);
  const QString aggregate =
      QStringLiteral("select tr_AccKey, count(*), sum(tr_Deb - tr_Cre) from _Transes inner join _Arts on tr_ArtKey = art_Key "
                     "where (art_State > 0) and (art_Dept = ?) and (%1) and (tr_TotalState = 0) and (tr_AccKey in (%2)) "
                     "group by tr_AccKey")
          .arg(fy, keys.join(QLatin1Char(',')));

  std::vector<double> check, bare, served;
  TFigures f;
  for (int i = 0; i < kWarmUps + kRuns; ++i) {
    auto t = std::chrono::steady_clock::now();
    const TTransValidator::TResult r = TTransValidator::CheckLines<TTransValidator>(*frame, false);
    const double v = MsSince(t);
    f.Queries = TTransValidator::LastQueryCount();
    f.Inserted = r.InsertedCount;
    t = std::chrono::steady_clock::now();
    auto rows = c.query(aggregate, {DbValue(dept)});
    int n = 0;
    int64_t summed = 0;
    while (rows->next()) {
      ++n;
      summed += rows->value(1).toInt();
    }
    const double a = MsSince(t);
    // The same aggregate through the in-process server, as the client asks
    // (the request takes what follows the select).
    t = std::chrono::steady_clock::now();
    app->OpenReqSQL(aggregate.mid(int(qstrlen("select "))), {dept});
    app->ReqCDS()->Close();
    const double s = MsSince(t);
    f.Rows = n;
    f.LinesSummed = summed;
    if (i >= kWarmUps) {
      check.push_back(v);
      bare.push_back(a);
      served.push_back(s);
    }
  }
  frame->Free();
  f.CheckMs = Median(check);
  f.AggregateMs = Median(bare);
  f.ServedMs = Median(served);
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  RegisterVouchersDDModules();
  CreateDDModules(nullptr);
  int failed = 0;
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const TFigures f = measure(b, *cfg);
    const QByteArray name = DbTesting::backendName(b).toLocal8Bit();
    const double ratio = f.CheckMs / f.AggregateMs;
    std::printf("%-10s save check (%d lines, %d accounts) %8.2f ms  bare aggregate %8.2f ms  ratio %.2f (goal <= 1.5) %s\n",
                name.constData(), f.Inserted, kAccounts, f.CheckMs, f.AggregateMs, ratio, ratio <= 1.5 ? "met" : "MISSED");
    std::printf("%-10s aggregate rows %d over %lld stored lines; validator queries %d (goal 2) %s; "
                "the aggregate through the server %.2f ms\n",
                name.constData(), f.Rows, static_cast<long long>(f.LinesSummed), f.Queries, f.Queries == 2 ? "met" : "MISSED",
                f.ServedMs);
    if (f.Queries != 2 || f.Inserted != kVoucherLines || f.Rows != kAccounts || f.LinesSummed != kDbLines)
      ++failed;
  }
  return failed ? 1 : 0;
}
