// The account and the detail summary of a leaf named by 5,000 voucher lines,
// with _Transes holding 100,000 and 1,000,000 lines, on both backends
// through the in-process server. The leaf's counts read the lines by the
// account index and by the indexes of the five detail places, so the larger
// table may cost little more than the smaller. Goal: the larger within 1.5
// times the smaller. Each figure is the median of several fills of a fresh
// dialog (every query of the dialog included) after a warm-up, the lower of
// two rounds.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include "accounting/accounts/ui/InfoDlgs.h"
#include "platform/ui/StdCtrls.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTargetLines = 5000;
constexpr int kArts = 1000;
constexpr int kWarmUps = 2, kRuns = 11, kRounds = 2;

struct Keys {
  int Acc = 0, Det = 0;
};

int lastKey(DbConnection& conn, const char* table, const char* key) {
  return conn.scalar(QStringLiteral("select max(%1) from %2").arg(QString::fromLatin1(key), QString::fromLatin1(table))).toInt();
}

// One group of two leaf accounts and one of two leaf details; `lines`
// voucher lines over kArts vouchers, every step-th on the target account,
// and as many naming the target detail, in its five places by turns; the
// others name the filler account and detail.
Keys seed(DbConnection& conn, int lines) {
  Keys k;
  conn.beginTransaction();
  conn.execute(QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                              "values (1, '1', 1, 'گروه', 3)"));
  const int group = lastKey(conn, "_Accs", "acc_Key");
  for (int n : {1, 2})
    conn.execute(QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name) values (?, ?, ?, 2, ?)"),
                 {DbValue(group), DbValue(n), DbValue(QStringLiteral("1/00%1").arg(n)), DbValue(QStringLiteral("حساب %1").arg(n))});
  k.Acc = lastKey(conn, "_Accs", "acc_Key") - 1;
  conn.execute(QStringLiteral("insert into _Dets (det_Num, det_Code, det_Level, det_Name, det_ChildrenDigitCount) "
                              "values (10, '10', 1, 'اشخاص', 2)"));
  const int people = lastKey(conn, "_Dets", "det_Key");
  for (int n : {1, 2})
    conn.execute(QStringLiteral("insert into _Dets (det_ParentKey, det_Num, det_Code, det_Level, det_Name) values (?, ?, ?, 2, ?)"),
                 {DbValue(people), DbValue(n), DbValue(QStringLiteral("100%1").arg(n)), DbValue(QStringLiteral("تفصيلي %1").arg(n))});
  k.Det = lastKey(conn, "_Dets", "det_Key") - 1;
  const int fillerAcc = k.Acc + 1, fillerDet = k.Det + 1;
  conn.execute(QStringLiteral("insert into _Depts (dpt_Code, dpt_Name) values (901, 'مرکزي')"));
  const int dept = lastKey(conn, "_Depts", "dpt_Num");
  conn.execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                              "with recursive c(x) as (select cast(1 as integer) union all select x + 1 from c where x < %1) "
                              "select x, x, '2024-03-01 00:00:00.000', %2, 1, 0 from c")
                   .arg(kArts)
                   .arg(dept));
  const int firstArt = lastKey(conn, "_Arts", "art_Key") - kArts + 1;
  const int step = lines / kTargetLines;
  QStringList dets;
  for (int slot = 1; slot <= 5; ++slot)
    dets << QStringLiteral("case when x % %1 = 1 and (x / %1) % 5 = %2 then %3 else %4 end")
                .arg(step)
                .arg(slot - 1)
                .arg(k.Det)
                .arg(slot == 1 ? QString::number(fillerDet) : QStringLiteral("null"));
  // In pieces, each statement well within the connection's time-out.
  constexpr int kPiece = 100000;
  for (int from = 1; from <= lines; from += kPiece)
    conn.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, "
                                "tr_Det4Key, tr_Det5Key, tr_Deb, tr_Cre) "
                                "with recursive c(x) as (select cast(%1 as integer) union all select x + 1 from c where x < %2) "
                                "select %3 + x % %4, x, case when x % %5 = 0 then %6 else %7 end, %8, 10000, 0 from c")
                     .arg(from)
                     .arg(std::min(lines, from + kPiece - 1))
                     .arg(firstArt)
                     .arg(kArts)
                     .arg(step)
                     .arg(k.Acc)
                     .arg(fillerAcc)
                     .arg(dets.join(QStringLiteral(", "))));
  conn.commit();
  return k;
}

template <class Dlg>
double fillMedian(int key, QString& shown) {
  std::vector<double> times;
  for (int run = 0; run < kWarmUps + kRuns; ++run) {
    auto* dlg = Create<Dlg>(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    dlg->FillInfo(key);
    if (run >= kWarmUps)
      times.push_back(MsSince(t0));
    shown = dlg->lbl_TransCount->Caption();
    dlg->Free();
  }
  return Median(times);
}

struct Figures {
  double Acc = 0, Det = 0;
  QString AccShown, DetShown;
};

Figures measure(const DbServerConfig& cfg, int lines) {
  TBenchApp bench(cfg);
  const Keys k = seed(bench.Conn(), lines);
  bench.Login();
  Figures f;
  f.Acc = fillMedian<TAccInfoDlg>(k.Acc, f.AccShown);
  f.Det = fillMedian<TDetInfoDlg>(k.Det, f.DetShown);
  return f;
}

// The lower medians of kRounds tables of the size; the sizes take turns,
// so a busy moment of the shared machine spoils one round, not the figure.
void lower(Figures& best, const Figures& f) {
  if (best.Acc == 0 || f.Acc < best.Acc)
    best.Acc = f.Acc;
  if (best.Det == 0 || f.Det < best.Det)
    best.Det = f.Det;
  best.AccShown = f.AccShown;
  best.DetShown = f.DetShown;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    auto cfg = BenchServer(b);
    if (!cfg)
      continue;
    const QString name = DbTesting::backendName(b);
    Figures small, large;
    for (int round = 0; round < kRounds; ++round) {
      lower(small, measure(*cfg, 100000));
      lower(large, measure(*cfg, 1000000));
    }
    std::printf("%-10s account summary of a leaf of %d lines (median of %d fills, lower of %d rounds): among 100,000 lines %7.2f ms, "
                "among 1,000,000 %7.2f ms; ratio %.2f (goal: at most 1.5); shown \"%s\"\n",
                qPrintable(name), kTargetLines, kRuns, kRounds, small.Acc, large.Acc, large.Acc / small.Acc,
                qPrintable(large.AccShown));
    std::printf("%-10s detail summary of a leaf of %d lines (median of %d fills, lower of %d rounds): among 100,000 lines %7.2f ms, "
                "among 1,000,000 %7.2f ms; ratio %.2f (goal: at most 1.5); shown \"%s\"\n",
                qPrintable(name), kTargetLines, kRuns, kRounds, small.Det, large.Det, large.Det / small.Det,
                qPrintable(large.DetShown));
    std::fflush(stdout);
  }
  return 0;
}
