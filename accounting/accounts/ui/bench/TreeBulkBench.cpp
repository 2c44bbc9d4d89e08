// Two bulk commands of the accounts tree screen on a group of 1,000 and of
// 10,000 descendants, on both backends through the in-process server: the
// copy with children (request 133) and the renumbering of the group's
// children (request 235), which forms again the codes of the whole subtree.
// Both walk the subtree once, so ten times the rows should cost about ten
// times the time. Goal: the larger within 12 times the smaller in the same
// run. Each size is measured in two rounds, the sizes in turns, each round
// on a database of its own; the lower time counts.
#include "platform/testkit/BenchSettings.h"
#include "ui/framework/bench/BenchApp.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSubGroups = 10, kRounds = 2;

// Top-level group 001 with kSubGroups groups of leaves, `descendants` rows
// below it in all, and the empty group 002 the copy goes to. Returns the
// key of group 001.
int seed(DbConnection& conn, int descendants) {
  conn.execute(QStringLiteral("update _orva_SysInf set orvsys_AccRootDigitCount = 3"));
  conn.beginTransaction();
  DbCommand top(conn,
                QStringLiteral("insert into _Accs (acc_Num, acc_Code, acc_Level, acc_Name, acc_ChildrenDigitCount) "
                               "values (?, ?, 1, ?, 2) returning acc_Key"));
  top.bindAll({DbValue(1), DbValue(QStringLiteral("001")), DbValue(QStringLiteral("مبداء"))});
  const int group = int(top.executeReturningKey());
  top.bindAll({DbValue(2), DbValue(QStringLiteral("002")), DbValue(QStringLiteral("مقصد"))});
  top.executeReturningKey();
  DbCommand sub(conn, QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name, "
                                     "acc_ChildrenDigitCount) values (?, ?, ?, 2, ?, 4) returning acc_Key"));
  DbCommand leaf(conn, QStringLiteral("insert into _Accs (acc_ParentKey, acc_Num, acc_Code, acc_Level, acc_Name) "
                                      "values (?, ?, ?, 3, ?)"));
  const int leaves = descendants / kSubGroups - 1;
  for (int s = 1; s <= kSubGroups; ++s) {
    const QString subCode = QStringLiteral("001%1").arg(s, 2, 10, QLatin1Char('0'));
    sub.bindAll({DbValue(group), DbValue(s), DbValue(subCode), DbValue(QStringLiteral("گروه ") + subCode)});
    const int subKey = int(sub.executeReturningKey());
    for (int l = 1; l <= leaves; ++l) {
      const QString code = subCode + QStringLiteral("%1").arg(l, 4, 10, QLatin1Char('0'));
      leaf.bindAll({DbValue(subKey), DbValue(l), DbValue(code), DbValue(QStringLiteral("حساب ") + code)});
      leaf.execute();
    }
  }
  conn.commit();
  return group;
}

struct Times {
  double copy = 1e300, renumber = 1e300;
};

// One round on a database of its own; false when the copy or the
// renumbering did not do its work.
bool measure(DbBackend backend, int descendants, Times& t) {
  auto cfg = BenchServer(backend);
  if (!cfg)
    return false;
  TBenchApp bench(*cfg);
  const int group = seed(bench.Conn(), descendants);
  TAccCltApp* app = bench.Login();
  const int target = bench.Conn().scalar(QStringLiteral("select acc_Key from _Accs where acc_Code = '002'")).toInt();
  auto t0 = std::chrono::steady_clock::now();
  app->CopyAcc(group, target, true, false, false, false);
  t.copy = std::min(t.copy, MsSince(t0));
  t0 = std::chrono::steady_clock::now();
  app->RenumberChildren(235, group, 11);
  t.renumber = std::min(t.renumber, MsSince(t0));
  // The copy holds the group and its descendants under 002; the renumbered
  // subgroups start at 11, their leaves below them.
  DbConnection& c = bench.Conn();
  const int copied = c.scalar(QStringLiteral("select count(*) from _Accs where acc_Code like '002%'")).toInt();
  const int moved = c.scalar(QStringLiteral("select count(*) from _Accs where acc_Code like '00111%'")).toInt();
  return copied == descendants + 2 && moved == descendants / kSubGroups;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL}) {
    const QString name = DbTesting::backendName(b);
    if (!DbTesting::serverConfig(b)) {
      BenchServer(b);
      continue;
    }
    Times small, large;
    bool ok = true;
    for (int round = 0; round < kRounds; ++round) {
      ok = measure(b, 1000, small) && ok;
      ok = measure(b, 10000, large) && ok;
    }
    std::printf(
        "%-10s copy with children: 1,000 descendants %8.1f ms, 10,000 %8.1f ms, ratio %.2f; renumbering: "
        "%8.1f ms and %8.1f ms, ratio %.2f (goal: each ratio at most 12; lower of %d rounds)%s\n",
        qPrintable(name), small.copy, large.copy, large.copy / small.copy, small.renumber, large.renumber,
        large.renumber / small.renumber, kRounds, ok ? "" : " - WRONG RESULT");
    std::fflush(stdout);
  }
  return 0;
}
