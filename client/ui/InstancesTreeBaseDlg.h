// The tree of the stored instances of one class: every kind of definition's
// dialog derives from it. The list query gives the rows in ins_Order order as
// top-level nodes; ArrangeTree then hangs each under the node of its parent
// key, so siblings keep that order. A parent not listed leaves the node at
// the top level, and so does a parent chain that loops.
//
//   auto* dlg = Create<TMyTreeDlg>(nullptr);
//   dlg->SetUp("TMyDef", "تعريف من", false);
#pragma once

#include "client/ui/OrvaImages.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

#include <QHash>
#include <QString>

inline constexpr char SInsMakerIdSuffix[] = " - [%d]";
inline constexpr char SInsSelectList[] =
    "ins_Key, ins_Order, ins_ParentKey, ins_OrvaId, ins_Name, cls_Name, ins_UserData ";
inline constexpr char SInsFromClause[] = "from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key ";
// The class name goes as the query's one parameter, never into the text;
// free SQL is not translated, so the function is named without its owner.
inline constexpr char SInsWhereClause[] =
    "where (zsf_ClassIs((select cls_Key from _orva_Classes where cls_Name = ?), ins_ClassKey) = 1) ";
inline constexpr char SInsOrderClause[] = "order by ins_Order";
inline constexpr char SInsBaseDefConfirm[] =
    "اين %s جزيي از تعاريف پايه سيستم است. توصيه ميکنيم بجاي اصلاح اين تعاريف، %0:s جديد تعريف کنيد.\r"
    "آيا مايل به ادامه عمليات اصلاح ميباشيد؟";
inline constexpr char SInsBaseDefRefused[] =
    "اين %s جزيي از تعاريف پايه سيستم است و قابل اصلاح نيست. بجاي اصلاح اين تعاريف، %0:s جديد تعريف کنيد.";


class TInsNode : public TTreeNode {
 public:
  explicit TInsNode(TTreeNodes* owner) : TTreeNode(owner) {}
  int InsKey = 0;
  int InsOrder = 0;
  int InsParentKey = 0;  // 0: none
  int InsOrvaId = 0;     // 0: a user's own definition
  int InsUserData = 0;
  bool InsIsRoot = false;
  QString InsName;

  // The name, with the maker identifier of a shipped definition; node
  // classes of other kinds also show the user data.
  virtual QString MakeCaption(const QString& name, int orvaId, int userData) const;
  QString GetCaption() const { return MakeCaption(InsName, InsOrvaId, InsUserData); }
};

class TInstancesTreeBaseDlg : public TForm {
  VIVUR_CLASS(TInstancesTreeBaseDlg)
 public:
  explicit TInstancesTreeBaseDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  // The tree shows the program's instances pictures.
  void Loaded() override;

  TTreeView* TheTreeView = nullptr;

  QString InsClassName;
  QString KindTitle;
  bool SelectMode = false;

  virtual void LoadTree();
  virtual TInsNode* AddInsNode(TTreeNode* parent, int key, bool isRoot, const QString& name, int userData,
                               int orvaId, int parentKey, int order);
  virtual void ArrangeTree();
  virtual QString GetFromClause() { return QString::fromUtf8(SInsFromClause); }
  virtual QString GetOrderClause() { return QString::fromUtf8(SInsOrderClause); }
  virtual QString GetSelectList() { return QString::fromUtf8(SInsSelectList); }
  virtual QString GetWhereClause() { return QString::fromUtf8(SInsWhereClause); }
  virtual void SetUp(const QString& className, const QString& kindTitle, bool selectMode);
  // forEditing: a shipped definition is changed only after the user, holding
  // Ctrl and Alt, confirms it.
  virtual bool CanModifyNode(TTreeNode* node, bool forEditing);

  TInsNode* FindNodeByOrvaId(int orvaId) const;
  TInsNode* FindNodeByKey(int key) const;
  TInsNode* FirstNode() const;
  // Makes the node the last child of `parent` (null: the last top-level node).
  void MoveNodeTo(TTreeNode* node, TTreeNode* parent);

  void TheTreeViewCreateNodeClass(TObject* Sender, TTreeNodeClass& NodeClass);
  void TheTreeViewDeletion(TObject* Sender, TTreeNode* Node);
  void FormClose(TObject* Sender, TCloseAction& Action);

 protected:
  // Whether Ctrl and Alt are both held (tests answer for the keyboard).
  virtual bool CtrlAltHeld() const;

 private:
  QHash<int, TInsNode*> byKey_;
  // The deletion event comes from the base node's destructor, when the
  // node is no TInsNode any more: its key is found by its address.
  QHash<const TTreeNode*, int> keyOf_;
};
