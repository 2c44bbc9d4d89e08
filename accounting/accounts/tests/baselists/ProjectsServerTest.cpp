// The projects as the server keeps them: a row written to nv_DetsProjects
// is a class-4 detail under its group plus its supplementary row, and the
// server decides who may read and write them and the small lists, whatever
// the client checked. Bare datasets stand for a client without its checks.
#include "AccountsFixture.h"

#include "client/AccRequestEval.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "server/DefinitionProviders.h"

namespace {

// Writes projects and small lists through bare datasets and compares the server's answers with the
// tables. open prepares a dataset for a definition, the tests change rows in it, and apply sends
// the changes and returns the refusals of that call. Both share the refusals member, which the
// handler set in open fills, so a dataset must not be used after its fixture is gone. Rights are
// changed with withoutFacilities and setSWLevel, and the tests put them back themselves where a
// later step needs them.
QString utf8(const char* s) { return QString::fromUtf8(s); }

class ProjectsServer : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    group = detail({{"det_num", 40}, {"det_name", "projects"}, {"det_childrendigitcount", 2}, {"det_kind", 4}});
  }

  // A bare dataset of the definition with all its fields; refusals are
  // collected and skipped.
  std::unique_ptr<TDynamicCDS> open(TDataDef* def, const QString& where = QString()) {
    auto ds = std::make_unique<TDynamicCDS>();
    ds->AppServer = app->DCOMConn();
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->SetDataDef(def);
    TDataSetDef* dsd = ds->GetDataSetDef();
    // Every field of the definition is asked for by name, so the tests can set any of them without
    // knowing what a screen would choose.
    for (int i = 0; i < dsd->Fields()->Count(); ++i)
      dsd->UseField(dsd->Fields()->GetItem(i)->FieldName, nullptr, QString());
    // The condition has to be in place before Open, which does the reading.
    if (!where.isEmpty())
      ds->SetWhereStr(where);
    // Cancelling drops the refused change from the dataset, so it is not sent again with the next
    // apply, and the message is kept for the test to compare.
    ds->OnReconcileError = [this](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& a) {
      refusals << e.message();
      a = TReconcileAction::raCancel;
    };
    ds->Open();
    return ds;
  }
  // Limited to the children of the fixture's group, so details made elsewhere do not appear in it.
  std::unique_ptr<TDynamicCDS> projects() {
    return open(app->dd_ProjectTree, QStringLiteral("det_ParentKey = %1").arg(group));
  }
  void set(TDataSet& ds, const char* field, const QVariant& v) {
    ds.FieldByName(QString::fromLatin1(field))->SetAsVariant(v);
  }
  // Applies the pending changes; the refusals of the call.
  QStringList apply(TDynamicCDS& ds) {
    // Cleared first, so that the returned list holds nothing from an earlier call.
    refusals.clear();
    // With -1 there is no limit on errors: the server goes through all pending changes instead of
    // stopping at the first refusal.
    ds.ApplyUpdates(-1);
    return refusals;
  }
  // The key is sent as -1, a placeholder, and the real one is read from the same row after the
  // server has answered. A refusal gives 0, so callers check for a key above 0 and print the
  // refusals if it fails.
  int newProject(TDynamicCDS& ds, int num, const char* name) {
    ds.Append();
    set(ds, "det_ParentKey", group);
    set(ds, "det_Num", num);
    set(ds, "det_Name", QString::fromLatin1(name));
    set(ds, "det_Key", -1);
    set(ds, "prj_Subject", QStringLiteral("subject of %1").arg(QString::fromLatin1(name)));
    ds.Post();
    return apply(ds).isEmpty() ? ds.FieldByName(QStringLiteral("det_Key"))->AsInteger() : 0;
  }
  // Level 2 takes full use away and 3 gives it back, in both columns and for every user. The
  // version is raised with it, before the application refreshes what it knows of the user.
  void setSWLevel(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl0 = ?, u_SWCtrl4 = ?"), {DbValue(level), DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }

  int group = 0;
  QStringList refusals;
};

}  // namespace

TEST_P(ProjectsServer, AProjectIsADetailAndItsSupplementaryRowWrittenTogether) {
  // The group is tied to department 1 first, so that the check below can show the new project
  // taking its department without the client sending one.
  conn->execute(QStringLiteral("update _Dets set det_DeptFree = 0, det_Dept = 1 where det_Key = ?"), {DbValue(group)});
  auto ds = projects();
  const int key = newProject(*ds, 3, "bridge");
  ASSERT_GT(key, 0) << refusals.join(QLatin1Char('|')).toStdString();
  const QString code = text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(key)});
  // The number 3 is padded to the group's two digits and put after the group's code, which gives
  // the ending 03.
  EXPECT_EQ(code, text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(group)}) +
                      QStringLiteral("03"));
  // The dataset is not reopened before this check, so the code can only have come back with the
  // answer to the update.
  EXPECT_EQ(ds->FieldByName(QStringLiteral("det_Code"))->AsString(), code) << "the formed code goes back";
  EXPECT_EQ(number(QStringLiteral("select det_Kind from _Dets where det_Key = ?"), {DbValue(key)}), 4);
  EXPECT_EQ(number(QStringLiteral("select det_Level from _Dets where det_Key = ?"), {DbValue(key)}), 2);
  EXPECT_EQ(number(QStringLiteral("select det_Dept from _Dets where det_Key = ? and det_DeptFree = 0"), {DbValue(key)}),
            1)
      << "the group's department";
  EXPECT_EQ(text(QStringLiteral("select prj_Subject from _Projects where prj_DetKey = ?"), {DbValue(key)}),
            QStringLiteral("subject of bridge"));

  // An edit writes both parts; the number re-forms the code.
  ds->Edit();
  set(*ds, "det_Name", QStringLiteral("tunnel"));
  set(*ds, "det_Num", 7);
  set(*ds, "prj_Num", QStringLiteral("P-7"));
  ds->Post();
  ASSERT_TRUE(apply(*ds).isEmpty()) << refusals.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(text(QStringLiteral("select det_Name from _Dets where det_Key = ?"), {DbValue(key)}),
            QStringLiteral("tunnel"));
  // Changing the number from 3 to 7 replaces the ending 03 by 07, while the key stays the same.
  EXPECT_TRUE(text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(key)})
                  .endsWith(QStringLiteral("07")));
  EXPECT_EQ(text(QStringLiteral("select prj_Num from _Projects where prj_DetKey = ?"), {DbValue(key)}),
            QStringLiteral("P-7"));
  // Still one row after the insertion and the edit: the edit changed the supplementary row and did
  // not add a second.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Projects")), 1);

  // A detail made in the detail tree gains its supplementary row on its
  // first edit here.
  const int plain = detail({{"det_parentkey", group},
                            {"det_num", 9},
                            {"det_name", "plain"},
                            {"det_kind", 4},
                            {"det_deptfree", 0},
                            {"det_dept", 1}});
  // The detail was written past this dataset, which must read again before it can find the row.
  ds->Close();
  ds->Open();
  ASSERT_TRUE(ds->Locate(QStringLiteral("det_Key"), plain, {}));
  ds->Edit();
  set(*ds, "prj_Subject", QStringLiteral("late"));
  ds->Post();
  ASSERT_TRUE(apply(*ds).isEmpty()) << refusals.join(QLatin1Char('|')).toStdString();
  // The row for this detail did not exist before, so a change to an existing project has to insert
  // into _Projects when there is nothing to update.
  EXPECT_EQ(text(QStringLiteral("select prj_Subject from _Projects where prj_DetKey = ?"), {DbValue(plain)}),
            QStringLiteral("late"));

  // Deleting removes both.
  ASSERT_TRUE(ds->Locate(QStringLiteral("det_Key"), key, {}));
  ds->Delete();
  ASSERT_TRUE(apply(*ds).isEmpty()) << refusals.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets where det_Key = ?"), {DbValue(key)}), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Projects where prj_DetKey = ?"), {DbValue(key)}), 0);
}

TEST_P(ProjectsServer, ProjectsStayUnderAProjectGroup) {
  // A group that could take children but is of class 1, so that the class is the only reason for a
  // refusal.
  const int people = detail({{"det_num", 10}, {"det_name", "people"}, {"det_childrendigitcount", 2}, {"det_kind", 1}});
  const int ali = detail({{"det_parentkey", people}, {"det_num", 1}, {"det_name", "ali"}, {"det_kind", 1}});
  // Counted after the two details above, so any difference later comes from a project that should
  // have been refused.
  const int before = number(QStringLiteral("select count(*) from _Dets"));
  struct Case {
    const char* what;
    QVariant parent;
  } cases[] = {{"at the root", QVariant()}, {"under a group of another class", people}};
  for (const Case& c : cases) {
    // A new dataset for each case, so nothing from the previous one is still pending.
    auto ds = projects();
    ds->Append();
    set(*ds, "det_ParentKey", c.parent);
    set(*ds, "det_Num", 5);
    set(*ds, "det_Name", QStringLiteral("x"));
    ds->Post();
    EXPECT_EQ(apply(*ds).size(), 1) << c.what;
  }
  EXPECT_TRUE(refusals.isEmpty() || !refusals.first().isEmpty());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Dets")), before);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Projects")), 0);

  // _Projects itself names only details of class 4.
  auto rows = open(app->dd_Projects);
  rows->Append();
  set(*rows, "prj_DetKey", ali);
  set(*rows, "det_Name", QStringLiteral("ali"));
  set(*rows, "prj_Subject", QStringLiteral("s"));
  rows->Post();
  const QStringList refused = apply(*rows);
  // Stops here if nothing was refused. The class is checked for this way in as well, so a
  // project's data cannot be hung on a person by writing to _Projects directly.
  ASSERT_EQ(refused.size(), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Projects")), 0);
}

// Each change without one of its conditions is refused by the server and
// stored with all of them.
TEST_P(ProjectsServer, TheServerDecidesProjectAndListRights) {
  // Belongs to department 2, unlike the fixture's group, and serves the case that withholds 192.
  const int other = detail({{"det_num", 41},
                            {"det_name", "their projects"},
                            {"det_childrendigitcount", 2},
                            {"det_kind", 4},
                            {"det_deptfree", 0},
                            {"det_dept", 2}});
  struct Case {
    const char* what;
    std::function<void()> deny;
    // Receives the step that takes the right away and calls it itself, at the moment between
    // reading and writing.
    std::function<QStringList(const std::function<void()>& deny)> change;
    const char* count;  // 0 while refused, 1 once written
  };
  // The dataset is read before the right is taken away.
  auto addUnder = [&](int parent, const char* name, const std::function<void()>& deny) {
    auto ds = open(app->dd_ProjectTree, QStringLiteral("det_ParentKey = %1").arg(parent));
    // Without 204 the reading would already throw, as the end of this test shows, and the refusal
    // of the write would never be reached.
    deny();
    // The new number is the count of stored children plus one: p1 gets 1 in the empty group, and
    // p2 gets 2 once p1 is stored. A refused attempt leaves the count as it was, so the repeat
    // uses the same number.
    ds->Append();
    set(*ds, "det_ParentKey", parent);
    set(*ds, "det_Num",
        number(QStringLiteral("select count(*) from _Dets where det_ParentKey = ?"), {DbValue(parent)}) + 1);
    set(*ds, "det_Name", QString::fromLatin1(name));
    ds->Post();
    return apply(*ds);
  };
  // Code 90 can be used for all three lists, and again after a refusal, because each list has its
  // own table and a refused row is not stored. The definition decides which further fields are
  // filled.
  auto addCode = [&](TDataDef* def, const char* codeField, const char* nameField, const char* name,
                     const std::function<void()>& deny) {
    auto ds = open(def);
    deny();
    ds->Append();
    set(*ds, codeField, 90);
    set(*ds, nameField, QString::fromLatin1(name));
    if (def == app->dd_CurrUnits) {
      set(*ds, "cu_CnvToMain", 1.0);
      set(*ds, "cu_FracCount", 0);
    }
    if (def == app->dd_Units)
      set(*ds, "ut_FracCount", 0);
    ds->Post();
    return apply(*ds);
  };
  const Case cases[] = {
      {"a project without 204", [&] { withoutFacilities({204}); }, [&](auto& d) { return addUnder(group, "p1", d); },
       "select count(*) from _Dets where det_Name = 'p1'"},
      {"a project without full use of a voucher software", [&] { setSWLevel(2); },
       [&](auto& d) { return addUnder(group, "p2", d); }, "select count(*) from _Dets where det_Name = 'p2'"},
      {"a project in another department without 192", [&] { withoutFacilities({192}); },
       [&](auto& d) { return addUnder(other, "p3", d); }, "select count(*) from _Dets where det_Name = 'p3'"},
      {"a unit without 10", [&] { withoutFacilities({10}); },
       [&](auto& d) { return addCode(app->dd_Units, "ut_Code", "ut_Name", "u1", d); },
       "select count(*) from _Units where ut_Name = 'u1'"},
      {"a currency without 11", [&] { withoutFacilities({11}); },
       [&](auto& d) { return addCode(app->dd_CurrUnits, "cu_Code", "cu_Name", "c1", d); },
       "select count(*) from _CurrUnits where cu_Name = 'c1'"},
      {"a department without 210", [&] { withoutFacilities({210}); },
       [&](auto& d) { return addCode(app->dd_Depts, "dpt_Code", "dpt_Name", "d1", d); },
       "select count(*) from _Depts where dpt_Name = 'd1'"},
  };
  for (const Case& c : cases) {
    // Exactly one refusal with the access message is expected; any other error, such as a missing
    // value, would show as a different text.
    EXPECT_EQ(c.change(c.deny), QStringList{utf8(SAccessLevelError)}) << c.what;
    EXPECT_EQ(number(QString::fromLatin1(c.count)), 0) << c.what;
    // Both kinds of right are restored whichever the case took, so the cases do not depend on one
    // another.
    setSWLevel(3);
    withoutFacilities({});
    // The same change with nothing denied must go through. This proves that the refusal came from
    // the missing right and not from the row itself.
    EXPECT_EQ(c.change([] {}), QStringList{}) << c.what;
    EXPECT_EQ(number(QString::fromLatin1(c.count)), 1) << c.what;
  }
  // Reading the projects needs 204.
  withoutFacilities({204});
  // The throw comes while the dataset is opened, so neither definition gives out rows without the
  // facility.
  EXPECT_THROW(projects(), Exception);
  EXPECT_THROW(open(app->dd_Projects), Exception);
}

VIVUR_ACC_ROADS(ProjectsServer);
