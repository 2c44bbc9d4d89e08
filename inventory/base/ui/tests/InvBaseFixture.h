// The inventory base screens against one server on both backends, in
// process and over vivur-server (AccAppServerFixture): the chart's and the
// inventory base's definition modules made once, the users with full use
// of inventory unless a test takes it away.
#pragma once

#include "accounting/accounts/ui/AccountsModules.h"
#include "client/tests/AccAppServerFixture.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvBaseModules.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Exception.h"
#include "server/tests/CallerModule.h"
#include "platform/ui/ComCtrls.h"
#include "ui/framework/BaseTreeFrame.h"

#include <functional>
#include <vector>

// The names of a definition's fields, in order.
inline QStringList DefFieldNames(const TDataSetDef* def) {
  QStringList out;
  for (int i = 0; i < def->Fields()->Count(); ++i)
    out << def->Fields()->GetItem(i)->FieldName;
  return out;
}

class InvBaseTest : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterAccountsDDModules();
    RegisterInvBaseDDModules();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    setInventoryLevel(3);
  }
  void setInventoryLevel(int level) {
    conn->execute(QStringLiteral("update _Users set u_SWCtrl2 = ?"), {DbValue(level)});
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
  }
  void TearDown() override {
    if (app)
      app->LocalModuleFactory = nullptr;
    AccAppServerTest::TearDown();
  }
  // The name searches' workers get a module of their own in process too,
  // called as the session's user (over HTTP a connection of their own).
  template <class Module = TCallerModule>
  void giveWorkersTheirModule() {
    if (!isHttp())
      app->LocalModuleFactory = [this]() -> std::unique_ptr<TServerModule> {
        return std::make_unique<Module>(db->server(), db->name(), *sessions, tokens[0]);
      };
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // The first column of a statement's rows as texts.
  QStringList column(const QString& sql, const QVector<DbValue>& params = {}) {
    QStringList out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  }
  // What a step refused with: "abort" for a silent abort, the message of
  // any other error, nothing when it passed.
  static QString refusal(const std::function<void()>& step) {
    try {
      step();
    } catch (const EAbort&) {
      return QStringLiteral("abort");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  // A dataset of the definition read through the session's server as a
  // screen reads it, the named fields used; not yet open.
  std::unique_ptr<TDynamicCDS> definitionDataSet(TDataDef* dd, const QStringList& fields = {}) {
    auto ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(dd);
    ds->ProviderName = QString::fromLatin1(TheDSPName);
    ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds->Host = app;
    TDataSetDef* main = ds->GetDataSetDef(nullptr);
    for (QString f : fields)
      main->UseField(f, nullptr, QString());
    return ds;
  }
  // The tree's node of the code, made current.
  static TItemNode* treeNode(TBaseTreeFrame* tree, const char* code) {
    tree->JumpToCode(QString::fromLatin1(code), false);
    TItemNode* n = tree->SelectedNode();
    EXPECT_EQ(n ? n->Code : QString(), QString::fromLatin1(code));
    return n;
  }
  // The nodes of the codes selected in this order, the first current.
  static std::vector<TItemNode*> selectTreeNodes(TBaseTreeFrame* tree, std::initializer_list<const char*> codes) {
    std::vector<TItemNode*> nodes;
    for (const char* c : codes)
      nodes.push_back(treeNode(tree, c));
    tree->trv_Main->SetSelected(nodes.front());
    for (size_t i = 1; i < nodes.size(); ++i)
      nodes[i]->setSelected(true);
    return nodes;
  }
  // Every node's code under the root, depth first, every group loaded,
  // joined by spaces.
  static QString treeCodes(TBaseTreeFrame* t) {
    QStringList out;
    walkTree(t, t->RootNode(), out);
    return out.join(QLatin1Char(' '));
  }

 private:
  static void walkTree(TBaseTreeFrame* t, TItemNode* n, QStringList& out) {
    if (n->ItemKey != -1)
      out << n->Code;
    if (n->ChildDigitCount > 0 && !n->Loaded)
      t->ReloadChildren(n);
    for (int i = 0; i < n->Count(); ++i)
      walkTree(t, static_cast<TItemNode*>(n->Item(i)), out);
  }
};
