// The stored instances against a server on both backends, through the
// in-process broker and through HTTP: a definition class of the tests' own
// and the rows it is stored in.
#pragma once

#include "client/tests/CltAppFixture.h"
#include "client/ui/InstancesTreeBaseDlg.h"
#include "client/ui/OrvaInstance.h"
#include "platform/rtl/SysUtils.h"

class TTestInsDef : public TOrvaInstance {
  VIVUR_CLASS(TTestInsDef)
 public:
  explicit TTestInsDef(TComponent* owner) : TOrvaInstance(owner) {}
  QString Caption;
  int Width = 0;
  int Height = 0;
};

// The keyboard as the test sets it.
class TTestTreeDlg : public TInstancesTreeBaseDlg {
 public:
  explicit TTestTreeDlg(TComponent* owner) : TInstancesTreeBaseDlg(owner) {}
  bool CtrlAlt = false;

 protected:
  bool CtrlAltHeld() const override { return CtrlAlt; }
};

inline QString defText(const QString& props) {
  return QStringLiteral("object TestInsDef: TTestInsDef\r\n") + props + QStringLiteral("end\r\n");
}

inline const QString Kind = QStringLiteral("تعريف آزمايشي");

class InstancesTest : public CltAppTest {
 protected:
  void SetUp() override {
    // As the programs do at start-up: the list query calls zsf_ClassIs.
    ServerSchema::registerFunctions();
    CltAppTest::SetUp();
    if (IsSkipped())
      return;
    conn->execute(QStringLiteral("insert into _orva_Classes (cls_Name) values ('TTestInsDef')"));
    app->LoginToServer(db->name());
    ASSERT_TRUE(app->IsLoggedIn());
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    CltAppTest::TearDown();
  }
  int insert(int parent, const QString& name, const QString& dfm = {}, int orvaId = 0, int userData = 0,
             const QString& cls = QStringLiteral("TTestInsDef")) {
    return app->InsertInstance(parent, name, cls, dfm, userData, orvaId);
  }
  void setParent(int key, int parent) {
    conn->execute(QStringLiteral("update _orva_Instances set ins_ParentKey = ? where ins_Key = ?"),
                  {DbValue(parent), DbValue(key)});
  }
  void setOrder(int key, int order) { app->SetInstanceOrder(key, order); }
  TTestTreeDlg* openTree() {
    dlg = Create<TTestTreeDlg>(nullptr);
    dlg->SetUp(QStringLiteral("TTestInsDef"), Kind, false);
    return dlg;
  }
  // The tree as "name(children...)" in the tree's order.
  static QString shape(TTreeNode* n) {
    QStringList out;
    for (; n; n = n->GetNextSibling()) {
      auto* i = dynamic_cast<TInsNode*>(n);
      QString s = i ? i->InsName : QStringLiteral("?");
      if (n->GetFirstChild())
        s += QLatin1Char('(') + shape(n->GetFirstChild()) + QLatin1Char(')');
      out << s;
    }
    return out.join(QLatin1Char(' '));
  }
  TTestTreeDlg* dlg = nullptr;
};

