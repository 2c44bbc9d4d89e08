// The chart of accounts against one accounting server on both backends,
// in process and over vivur-server (the accounting application objects of
// AccAppServerFixture), with the chart's definition modules made once for
// the program and the code structure the tests count on:
//   accounts: top-level numbers of 1 digit, main level 2, 2 digits for the
//   children above the main level, 3 with "/" at and below it, leaves from
//   level 3 on;
//   details: top-level numbers of 2 digits, 2 digits for children, "/"
//   from level 2 on, leaves from level 3 on.
#pragma once

#include "accounting/accounts/ui/AccountsModules.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdContainers.h"
#include "core/ui/CommonDD_DM.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/BaseTreeFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <functional>

class AccountsTest : public AccAppServerTest {
 protected:
  // The codes of every node of the tree, each node read and expanded, depth
  // first.
  static QStringList allCodes(TBaseTreeFrame* tree) {
    QStringList shown;
    std::function<void(TItemNode*)> walk = [&](TItemNode* n) {
      if (!n->Loaded && n->ChildCount > 0)
        n->Expand(false);
      for (int i = 0; i < n->Count(); ++i) {
        auto* child = static_cast<TItemNode*>(n->Item(i));
        shown << child->Code;
        walk(child);
      }
    };
    walk(tree->RootNode());
    return shown;
  }

  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterAccountsDDModules();
    CreateDDModules(nullptr);
  }
  void prepareDatabase() override {
    conn->execute(QStringLiteral(
        "update _orva_SysInf set orvsys_AccRootDigitCount = 1, orvsys_AccMainLevel = 2, "
        "orvsys_AccDefaultMainNumDigitCount = 2, orvsys_AccDefaultDetNumDigitCount = 3, orvsys_AccDefaultLevelCount = 3, "
        "orvsys_DetRootDigitCount = 2, orvsys_DetMainLevel = 2, orvsys_DetDefaultDigitCount = 2, "
        "orvsys_DetDefaultLevelCount = 3"));
  }

  // A stored form of a screen kind, chosen by the user, whose master
  // header holds the label lbl_Stored; its number.
  int storedForm(int kind) {
    conn->execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Name, fd_FormDfm, fd_MstHdrDfm) values (?, 'x', ?, ?)"),
                  {DbValue(kind),
                   DbValue(QStringLiteral("object ZfdForm1: TZfdForm\n  Caption = 'x'\n  ClientWidth = 600\n"
                                          "  ClientHeight = 400\n  XMLData = '<ZFD/>'\nend\n")),
                   DbValue(QStringLiteral("object MstHdr: TZfdFrame\n  Width = 480\n  Height = 30\n  object "
                                          "lbl_Stored: TZfdLabel\n    Caption = 'stored'\n  end\nend\n"))});
    const int num = number(QStringLiteral("select max(fd_Num) from _FormDef"));
    app->Settings->SetUserFormDef(kind, num, false);
    return num;
  }
  // Whether a screen shows the stored form's master header.
  static bool showsStoredForm(TBaseCDSFrame* f) {
    for (int i = 0; i < f->ControlCount(); ++i)
      if (auto* p = dynamic_cast<TZfdFrame*>(f->Controls(i)); p && p->FindComponent(QStringLiteral("lbl_Stored")))
        return true;
    return false;
  }

  // Rows written as the server's write path writes them (codes formed).
  int account(const std::map<QString, QVariant>& v) { return AccTrees::InsertRow(*conn, AccTrees::Accs(), v); }
  int detail(const std::map<QString, QVariant>& v) { return AccTrees::InsertRow(*conn, AccTrees::Dets(), v); }
  QString text(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toString(); }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  QStringList column(const QString& sql, const QVector<DbValue>& params = {}) {
    QStringList out;
    auto cur = conn->query(sql, params);
    while (cur->next())
      out << cur->value(0).toString();
    return out;
  }
};
