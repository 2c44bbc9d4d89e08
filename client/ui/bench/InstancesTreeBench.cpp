// Building the instances tree: LoadTree with ArrangeTree over 5,000
// instances in ten levels, against the bare fetch of the same rows through
// the request dataset (reading each row's fields), in the same run, through
// the in-process broker, on each backend. Goal: at most three times the
// bare fetch. PostgreSQL runs when VIVUR_PG_HOST names a server
// (scripts/test-services.sh start).
#include "client/OrvaSecurity.h"
#include "client/RequestEval.h"
#include "client/UserSessions.h"
#include "client/ui/InstancesTreeBaseDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/TestDatabases.h"
#include "platform/testkit/BenchSettings.h"
#include "server/OrvaVQSrvDM.h"
#include "server/ServerSchema.h"
#include "server/SessionRequests.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <random>

namespace {

// Answers with the same FacilitySetCount that run() passes to TUserSessions, so the client and the
// in-process server of the bench agree on the number of facilities.
class TBenchCltApp : public TOrvaCltApp {
 public:
  explicit TBenchCltApp(TComponent* owner) : TOrvaCltApp(owner) {}
  int GetFacilityCount() override { return FacilitySetCount; }
  QString GetDBNamePrefix() override { return QStringLiteral("_VivUR"); }
};

// Levels must divide Instances without remainder: 5000 / 10 gives 500 rows a level. fill() derives
// each row's level from that quotient, and run() expects exactly that many top-level nodes.
constexpr int Instances = 5000, Levels = 10, Rounds = 5;

// Each level's rows hang under random rows of the level above; orders are
// shuffled so that arranging moves nodes.
void fill(DbConnection& c) {
  c.execute(QStringLiteral("insert into _orva_Classes (cls_Name) values ('TBenchDef')"));
  const int cls = c.scalar(QStringLiteral("select cls_Key from _orva_Classes where cls_Name = 'TBenchDef'")).toInt();
  // The fixed seed repeats the same orders and parents in each call, so both backends build the
  // same tree and their figures can be compared.
  std::mt19937 rnd(29);
  std::vector<int> orders(Instances);
  for (int i = 0; i < Instances; ++i)
    orders[i] = i + 1;
  std::shuffle(orders.begin(), orders.end(), rnd);
  const int perLevel = Instances / Levels;
  std::vector<int> keys;
  // The key is returned from each insert because the rows of the next level need it as their
  // parent.
  DbCommand ins(c, QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_ParentKey, ins_Name, ins_Order, ins_UserData) "
                                  "values (?, ?, ?, ?, ?) returning ins_Key"));
  for (int i = 0; i < Instances; ++i) {
    const int level = i / perLevel;
    // Row 1234 is on level 2, so its parent is drawn from keys 500 to 999, the rows of level 1,
    // which are already inserted. Rows of level 0 get a null parent.
    const DbValue parent = level == 0 ? DbValue() : DbValue(keys[(level - 1) * perLevel + int(rnd() % perLevel)]);
    ins.bindAll({DbValue(cls), parent, DbValue(QStringLiteral("تعريف %1").arg(i)), DbValue(orders[i]), DbValue(i % 7)});
    keys.push_back(int(ins.executeReturningKey()));
  }
}

double bareFetch(TOrvaCltApp* app, TInstancesTreeBaseDlg* dlg) {
  QElapsedTimer t;
  t.start();
  // The query is joined from the dialog's own clauses, so the bare fetch reads the rows the tree
  // is built from. The class name is the one parameter.
  app->OpenReqSQL(dlg->GetSelectList() + dlg->GetFromClause() + dlg->GetWhereClause() + dlg->GetOrderClause(),
                  {QStringLiteral("TBenchDef")});
  TOrvaCDS* ds = app->ReqCDS();
  // Fields are looked up once, before the loop, so that the time per row is spent on moving and
  // reading, not on searching by name.
  std::vector<TField*> ints;
  for (const char* f : {"ins_Key", "ins_Order", "ins_ParentKey", "ins_OrvaId", "ins_UserData"})
    ints.push_back(ds->FieldByName(QString::fromLatin1(f)));
  TField* insName = ds->FieldByName(QStringLiteral("ins_Name"));
  TField* clsName = ds->FieldByName(QStringLiteral("cls_Name"));
  // The sum makes use of each value read, so the reads cannot be optimised away. It also shows
  // whether any row came back.
  long sum = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    for (TField* f : ints)
      sum += f->AsInteger();
    sum += insName->AsString().size() + clsName->AsString().size();
  }
  ds->Close();
  if (sum == 0)
    std::printf("no rows\n");
  return t.nsecsElapsed() / 1e9;
}

// Returns 0 for a pass or a skipped backend and 1 for a failure, so a machine without a PostgreSQL
// server can still pass.
int run(DbBackend backend) {
  auto cfg = DbTesting::serverConfig(backend);
  const QString name = DbTesting::backendName(backend);
  if (!cfg) {
    std::printf("%-10s skipped: no server (VIVUR_PG_HOST)\n", qPrintable(name));
    return 0;
  }
  // Declared before the connection, the sessions and the module, so it is destroyed after them.
  DbTesting::TestDatabase db(*cfg);
  auto conn = db.open();
  ServerSchema::upgrade(*conn);
  conn->execute(QStringLiteral("insert into _Users (u_sid, u_Name, u_IsGroup, u_SWCtrl0, u_GrantSet) values (?, ?, 0, 3, 'ff')"),
                {DbValue(TCallerIdentity::Current().SidText), DbValue(QStringLiteral("bench"))});
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  // One transaction spans all 5,000 inserts. It is committed before the server module is made,
  // since the module receives only the server and database name, not this connection.
  conn->beginTransaction();
  fill(*conn);
  conn->commit();
  TUserSessions sessions(FacilitySetCount);
  sessions.Init();
  RegisterSoftwareKinds(sessions);
  TOrvaVQSrvDM module(db.server(), db.name(), sessions);
  auto* app = Create<TBenchCltApp>(nullptr);
  app->SetLocalServer(&module);
  app->LoginToServer(db.name());
  auto* dlg = Create<TInstancesTreeBaseDlg>(nullptr);
  // The huge start values make the first round's times win the minimum.
  double bare = 1e9, tree = 1e9;
  int nodes = 0;
  // The best of a few rounds of each, taken in turns.
  for (int r = 0; r < Rounds; ++r) {
    bare = std::min(bare, bareFetch(app, dlg));
    QElapsedTimer t;
    t.start();
    dlg->SetUp(QStringLiteral("TBenchDef"), QStringLiteral("محك"), false);
    tree = std::min(tree, t.nsecsElapsed() / 1e9);
    nodes = dlg->TheTreeView->Items()->Count();
  }
  int topLevel = 0;
  for (TTreeNode* n = dlg->FirstNode(); n; n = n->GetNextSibling())
    ++topLevel;
  const double ratio = tree / bare;
  std::printf("%-10s %d instances, %d levels: LoadTree %.3f s, bare fetch %.3f s, ratio %.2f (goal 3.00); %d nodes, %d top-level\n",
              qPrintable(name), Instances, Levels, tree, bare, ratio, nodes, topLevel);
  // The order matters: the dialog goes before its application, the logout needs the server still
  // attached, and the application lets go of the module, a local of this function, before both
  // end.
  dlg->Free();
  app->LogoutCurrent();
  app->SetLocalServer(nullptr);
  app->Free();
  // A fast but wrong tree fails too: there must be 5,000 nodes, 500 of them at the top.
  return ratio <= 3.0 && nodes == Instances && topLevel == Instances / Levels ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  UseBenchSettingsFolder();
  QApplication qapp(argc, argv);
  ServerSchema::registerFunctions();
  int rc = 0;
  // The results are combined with |=, so a failure on SQLite is kept while PostgreSQL still runs.
  for (DbBackend b : {DbBackend::SQLite, DbBackend::PostgreSQL})
    rc |= run(b);
  return rc;
}
