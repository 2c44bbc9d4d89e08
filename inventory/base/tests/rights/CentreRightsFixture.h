// The inventory base's server tests: the accounting server's sessions,
// which load the users' centre lists, the list set for every user, the
// users' module levels, detail accounts, and the error a request ends with.
#pragma once

#include "client/tests/AccAppServerFixture.h"
#include "platform/rtl/Exception.h"
#include "server/AccTreeProcs.h"
#include "server/AccUserSessions.h"

#include <algorithm>
#include <functional>
#include <map>

#include <vector>

class CentreRightsTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() { ServerSchema::registerFunctions(); }
  std::unique_ptr<TUserSessions> createSessions() override {
    return std::make_unique<TAccUserSessions>(FacilitySetCount);
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // The numbers the module under test answers itself; the recorder of the
  // fixture answers the other later modules' numbers.
  virtual std::vector<int> ownRequests() const { return {}; }
  void registerTestRequests(TOrvaVQSrvDM& dm) override {
    const std::vector<int> own = ownRequests();
    for (int n : LaterModuleRequests())
      if (std::find(own.begin(), own.end(), n) == own.end())
        recorder.Register(dm, n);
  }
  // Every row of a coded tree as "name=code/level", in code order
  // (prefix: "ic", table: "_InvCenters").
  QString treeRows(const char* prefix, const char* table) {
    QStringList rows;
    auto cur = conn->query(QStringLiteral("select %1_Name, %1_Code, %1_Level from %2 order by %1_Code")
                               .arg(QLatin1String(prefix), QLatin1String(table)));
    while (cur->next())
      rows << QStringLiteral("%1=%2/%3")
                  .arg(cur->value(0).toString(), cur->value(1).toString(), cur->value(2).toString());
    return rows.join(QLatin1Char(' '));
  }
  // The users' use of inventory (module 2) and sales (module 3).
  void levels(int inventory, int sales) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = ?, u_SWCtrl3 = ?"),
                  {DbValue(inventory), DbValue(sales)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  // The error text of the call, empty when it passed.
  static QString errorOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const Exception& e) {
      return e.Message.isEmpty() ? QStringLiteral("<empty>") : e.Message;
    }
    return {};
  }
  static ::testing::AssertionResult ok(const std::function<void()>& call) {
    const QString e = errorOf(call);
    if (e.isEmpty())
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << e.toStdString();
  }
  // A detail account under the parent (0: the first level).
  int detail(int parent, int num, const char* name, int digits) {
    std::map<QString, QVariant> v{
        {"det_num", num}, {"det_name", QString::fromLatin1(name)}, {"det_childrendigitcount", digits}};
    if (parent)
      v["det_parentkey"] = parent;
    return AccTrees::InsertRow(*conn, AccTrees::Dets(), v);
  }
  // The users' allowed centres: the keys given, null for all of them.
  void allowCentres(const std::vector<QVariant>& keys) {
    conn->execute(QStringLiteral("delete from _UserInvCenter"));
    for (const QVariant& k : keys)
      conn->execute(
          QStringLiteral("insert into _UserInvCenter (ui_UserNum, ui_InvCenterKey) select u_Num, ? from _Users "
                         "where u_IsGroup = 0"),
          {DbValue::fromVariant(k)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
};
