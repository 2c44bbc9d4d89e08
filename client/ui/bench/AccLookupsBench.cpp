// Lookups of typed account codes, as every voucher line makes them: 10,000
// accounts in five levels, GetAccInfByCode and AccJumpCodeToKey through the
// in-process server's local broker, against bare AS_GetRecords calls of the
// same statements through the same broker. Goal: each within twice the
// bare calls.
#include "client/OrvaSecurity.h"
#include "client/UserSessions.h"
#include "client/ui/AccCltApp.h"
#include "core/XMLUtils.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/BenchSettings.h"
#include "server/LocalVivURSrvDM.h"
#include "server/ServerSchema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <random>
#include <unistd.h>

namespace {

// A leaf account in both spellings: Code runs the numbers of its levels together, Jump puts
// slashes between them. The first leaf has the numbers 1, 1, 10, 10 and 10, so its Code is
// "11101010" and its Jump "1/1/10/10/10".
struct TLeaf {
  QString Code, Jump;
};

// Levels: 4 roots of 1 digit, 5 children of 1 digit each, then 5, 10 and 9
// children of 2 digits: 10,124 accounts, 9,000 of them leaves.
std::vector<TLeaf> fill(DbConnection& c, int& total) {
  // Prepared once and bound anew for each account.
  DbCommand ins(c, QStringLiteral("insert into _Accs (acc_Key, acc_Num, acc_Code, acc_ParentKey, acc_Level, "
                                  "acc_ChildrenDigitCount, acc_Name) values (?, ?, ?, ?, ?, ?, ?)"));
  // Indexed by level from 0. digits gives the width of the children's numbers, so each entry must
  // agree with the next entry of firstNum: two-digit numbers start at 10 and run to 14, 19 and 18,
  // never to a third digit. Leaves have no children, hence the 0.
  const int counts[] = {4, 5, 5, 10, 9}, firstNum[] = {1, 1, 10, 10, 10}, digits[] = {1, 2, 2, 2, 0};
  std::vector<TLeaf> leaves;
  int key = 0;
  // Depth first, so a parent's row is stored before its children's. It is a std::function because
  // the lambda calls itself by name.
  std::function<void(int, int, const QString&, const QString&)> add = [&](int level, int parent, const QString& code,
                                                                          const QString& jump) {
    for (int i = 0; i < counts[level]; ++i) {
      const int num = firstNum[level] + i;
      const QString c2 = code + QString::number(num), j2 = jump.isEmpty() ? QString::number(num) : jump + '/' + QString::number(num);
      // A parent of 0 marks a root and is stored as null, which the statement for the first part
      // of a jump code tests for. Levels are stored from 1, though counted from 0 here.
      ins.bindAll({DbValue(++key), DbValue(num), DbValue(c2), parent ? DbValue(parent) : DbValue(), DbValue(level + 1),
                   DbValue(digits[level]), DbValue(QStringLiteral("acc %1").arg(c2))});
      ins.execute();
      // key is still that of the row just inserted, so it can be passed down as the parent; the
      // recursion then raises it further.
      if (level == 4)
        leaves.push_back({c2, j2});
      else
        add(level + 1, key, c2, j2);
    }
  };
  add(0, 0, QString(), QString());
  total = key;
  return leaves;
}

}  // namespace

// Builds the database, logs a client in, then times each lookup against its bare statements over
// the same picks. The exit code is 0 only when no lookup failed and both ratios are at most 2.
int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  ServerSchema::registerFunctions();
  auto cfg = DbTesting::serverConfig(DbBackend::SQLite);
  DbTesting::TestDatabase db(*cfg);
  std::vector<TLeaf> leaves;
  int accountCount = 0;
  {
    auto conn = db.open();
    ServerSchema::upgrade(*conn);
    conn->execute(QStringLiteral("update _orva_SysInf set orvsys_StartDate = ?, orvsys_StartDateIsFarsi = 0"),
                  {DbValue::fromDateTime(EncodeDate(2022, 1, 1))});
    // The user row must carry the identifier of the caller who logs in later, so the same token is
    // impersonated here and again before the sessions are made.
    TCallerImpersonation as(TCallerToken{getuid() + 7, QStringLiteral("clerk"), {}});
    conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, 'u', 0, 3, 'ff')"),
                  {DbValue(TCallerIdentity::Current().SidText)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    // One transaction for all 10,124 inserts; otherwise SQLite would commit each one by itself,
    // which is far slower.
    conn->beginTransaction();
    leaves = fill(*conn, accountCount);
    conn->commit();
  }
  TCallerImpersonation as(TCallerToken{getuid() + 7, QStringLiteral("clerk"), {}});
  TUserSessions sessions(FacilitySetCount);
  sessions.Init();
  TLocalVivURSrvDM::RegisterSoftwareKinds(sessions);
  TLocalVivURSrvDM module(db.server(), sessions, db.name());
  TAccCltApp* app = Create<TAccCltApp>(nullptr);
  app->SetLocalBroker(&module);
  app->LoginToServer(db.name());

  // The fixed seed gives the same 500 picks on every run, so runs can be compared. A leaf may be
  // picked more than once.
  std::mt19937 rng(7);
  std::vector<TLeaf> picks;
  for (int i = 0; i < 500; ++i)
    picks.push_back(leaves[rng() % leaves.size()]);

  // The statements of the lookups, sent as bare data requests.
  TConnectionBroker* broker = app->DCOMConn();
  const QString ownerData = QStringLiteral("<RQST RecNo=\"0\" _Sid=\"%1\"/>").arg(app->Sid);
  // Sends one statement straight to the broker, with its values packed as P1, P2 and so on:
  // integers as ftInteger, everything else as wide strings. The owner data is copied for each
  // call, so that every request starts from the same text.
  auto bare = [&](const QString& sql, const std::vector<QVariant>& values) {
    std::vector<TPackedValue> params;
    for (size_t i = 0; i < values.size(); ++i)
      params.push_back({QStringLiteral("P%1").arg(i + 1),
                        values[i].typeId() == QMetaType::Int ? TFieldType::ftInteger : TFieldType::ftWideString, 1, values[i]});
    QByteArray packed = PackValues(params);
    QString od = ownerData;
    int recs = 0;
    return broker->AS_GetRecords(QStringLiteral("_FreeCmdDP"), -1, recs, grMetaData, sql, packed, od).size();
  };
  const QString byCode = QStringLiteral(
      "acc_Key, acc_Level, acc_ChildrenDigitCount, acc_Dept, acc_Name, acc_DeptFree from _Accs where acc_Code = ?");
  const QString top = QStringLiteral("acc_Key, acc_ChildrenDigitCount from _Accs where (acc_Num = ?) and (acc_ParentKey is null)");
  const QString below = QStringLiteral("acc_Key, acc_ChildrenDigitCount from _Accs where (acc_Num = ?) and (acc_ParentKey = ?)");

  // Wall-clock seconds, from nanoseconds.
  auto time = [](const std::function<void()>& f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
  };
  int failures = 0;
  const double lookups = time([&] {
    for (const TLeaf& l : picks) {
      int key, level, digits, dept;
      QString name;
      bool free;
      // A false result adds 1, so failures counts failed lookups of both kinds.
      failures += !app->GetAccInfByCode(l.Code, key, level, digits, dept, name, free);
    }
  });
  const double bareLookups = time([&] {
    for (const TLeaf& l : picks)
      bare(byCode, {l.Code});
  });
  // A jump code of five parts is five statements, each given the key the
  // one before found.
  std::vector<std::vector<int>> chains;
  {
    for (const TLeaf& l : picks) {
      std::vector<int> chain;
      int parent = 0;
      for (const QString& part : l.Jump.split('/')) {
        // Done outside the timed parts, so the bare run has its parent keys ready and need not
        // unpack any reply. A parent of 0 selects the statement for roots.
        app->OpenReqSQL(parent ? below : top, parent ? QVariantList{part.toInt(), parent} : QVariantList{part.toInt()});
        parent = app->ReqCDS()->Fields()[0]->AsInteger();
        chain.push_back(parent);
      }
      chains.push_back(chain);
    }
  }
  const double jumps = time([&] {
    for (const TLeaf& l : picks) {
      int key = 0;
      failures += !app->AccJumpCodeToKey(l.Jump, key);
    }
  });
  // Part p uses the key found for part p - 1. For "1/1/10/10/10" that is one call of top and four
  // of below, so 500 picks make 2,500 calls.
  const double bareJumps = time([&] {
    for (size_t i = 0; i < picks.size(); ++i) {
      const QStringList parts = picks[i].Jump.split('/');
      for (int p = 0; p < parts.size(); ++p)
        bare(p == 0 ? top : below, p == 0 ? std::vector<QVariant>{parts[p].toInt()}
                                                  : std::vector<QVariant>{parts[p].toInt(), chains[i][size_t(p - 1)]});
    }
  });
  // The logout comes while the broker is still attached; then the client lets go of the module and
  // is freed, all before the module, sessions and database go out of scope.
  app->LogoutCurrent();
  app->SetLocalBroker(nullptr);
  app->Free();
  // Client time over bare time: 0.30 s against 0.20 s would give 1.50 and meet the goal.
  const double r1 = lookups / bareLookups, r2 = jumps / bareJumps;
  std::printf("%d accounts, %zu lookups: GetAccInfByCode %.3f s, bare %.3f s, ratio %.2f; AccJumpCodeToKey %.3f s, bare "
              "%.3f s, ratio %.2f (goal 2.00)\n",
              accountCount, picks.size(), lookups, bareLookups, r1, jumps, bareJumps, r2);
  if (failures)
    std::printf("%d lookups failed\n", failures);
  return failures == 0 && r1 <= 2.0 && r2 <= 2.0 ? 0 : 1;
}
