// The editor of the stored instances of one class: every kind of
// definition's dialog derives from it and says which object it edits
// (CreateInstanceObject), how (EditInstance) and which right guards it
// (CheckModifyRight, HasModifyRight). Each change goes to the server first;
// the nodes follow only once it succeeded, so a refused step leaves the
// tree as it was. One instance at a time travels between databases as an
// XML file; its text is checked against the dialog's own class before
// anything is asked of the server.
//
//   ShowInstancesTreeDlg(TMyTreeDlg::StaticClassInfo(), "TMyDef", "تعريف من", 0);
//   int key = 0;
//   if (SelectInstanceByTree(TMyTreeDlg::StaticClassInfo(), "TMyDef", "تعريف من", key, "انتخاب")) ...
#pragma once

#include "client/ui/InstancesTreeBaseDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "platform/ui/ToolBar.h"

class TDOMDocument;
class TDOMNode;

inline constexpr char SInsNewName[] = "%s جديد";
inline constexpr char SInsNoName[] = "نام %s تعيين نشده است.";
inline constexpr char SInsCopyPrefix[] = "تكرار ";
inline constexpr char SInsBaseDefNoDelete[] = "اين %s جزيي از تعاريف پايه سيستم است و قابل حذف نيست.";
inline constexpr char SInsHasChildren[] = "اين %s داراي زيرگروه است و قابل حذف نيست.";
inline constexpr char SInsDeleteConfirm[] = "تاييد حذف %s تحت مكاننما.\rتوجه: اطلاعات حذف شده قابل بازگشت نخواهد بود.";
inline constexpr char SInsMoveConfirm[] = "تاييد تغيير %s سرگروه (پدر).\r\rاز: %s\rبه: %s\rنام %s فرزند: %s";
inline constexpr char SInsFileDesc[] = "%s\rنام: %s";
inline constexpr char SInsBadXMLFile[] = "فايل xml نادرست است يا مربوط به اين نرمافزار نيست.";
inline constexpr char SInsOtherAppFile[] = "فايل xml مربوط به اين نرمافزار نيست.";
inline constexpr char SInsOtherClassFile[] = "فايل XML حاوي يك %s نيست.";
inline constexpr char SInsNoNameInFile[] = "%s موجود در فايل XML فاقد نام است.";
inline constexpr char SInsOrvaIdOfOtherKind[] = "كد %d از قبل در سيستم به \"نوع\" ديگري بجز %s نسبت داده شده است.";
inline constexpr char SInsNotInList[] =
    "%s پيش فرض اروای موجود در فايل xml در سيستم موجود است ولي در فهرست ديده نميشود. لطفا پنجره تعريف را ببنديد و "
    "مجددا آنرا احضار نماييد.";
inline constexpr char SInsParentNotFound[] = "%s سرگروه (پدر) به نام \"%s\" يافت نشد.";
inline constexpr char SInsParentWithoutOrvaId[] = "Sys Error: Ins with OrvaId has a parent with no OrvaId.";
inline constexpr char SInsReplaceConfirm[] = "تاييد \"جايگزيني\" يك %s (به نام %s) با محتويات فايل صادره XML.";
inline constexpr char SInsImportConfirm[] = "تاييد فراخواني يك %s (به نام %s) از فايل صادره XML.";

// A drop this close to the tree's left edge, over no node, makes the
// dragged instance a top-level one.
inline constexpr int InsTopLevelDropMargin = 30;

class TInstancesTreeDlg : public TInstancesTreeBaseDlg {
  VIVUR_CLASS(TInstancesTreeDlg)
 public:
  explicit TInstancesTreeDlg(TComponent* owner) : TInstancesTreeBaseDlg(owner) {}
  QStringList DfmResources() const override;
  void Loaded() override;

  TToolBar* tb_OrvaDef = nullptr;
  TToolButton* btn_Add = nullptr;
  TToolButton* btn_AddChild = nullptr;
  TToolButton* btn_ModifyName = nullptr;
  TToolButton* btn_Modify = nullptr;
  TToolButton* btn_Delete = nullptr;
  TToolButton* btn_Copy = nullptr;
  TToolButton* btn_MoveUp = nullptr;
  TToolButton* btn_MoveDown = nullptr;
  TToolButton* btn_SaveXML = nullptr;
  TToolButton* btn_LoadXML = nullptr;
  TToolButton* btn_Preview = nullptr;
  TToolButton* btn_Select = nullptr;
  TToolButton* btn_Exit = nullptr;

  // The node being dragged; none outside a drag.
  TInsNode* DragNode = nullptr;

  virtual int InsertInstance(int parentKey, const QString& name, const QString& dfm, int userData, int orvaId);
  // Exchanges the orders of two siblings (a stands before b afterwards).
  virtual void SwapInstanceOrder(TInsNode* a, TInsNode* b);
  virtual void WriteInstanceXML(TInsNode* node, TDOMDocument& doc, const TDOMNode& ins);
  virtual void CheckImportXML(const TDOMNode& ins, bool& exists, int& parentKey, int& existingKey);
  virtual void ImportInstanceAsNew(const TDOMNode& ins, int parentKey);
  virtual void ReplaceInstanceFromXML(const TDOMNode& ins, int existingKey, int parentKey);
  // The ancestor object takes the inherited state, the instance the whole.
  virtual void LoadInstanceInto(TInsNode* node, TComponent* instance, TComponent* ancestor);
  // The object of the dialog's class (none in the base, which then edits
  // and brings in no texts).
  virtual TComponent* CreateInstanceObject() { return nullptr; }
  // Shows the kind's definition dialog over the instance; true when accepted.
  virtual bool EditInstance(QString& name, int& userData, TComponent* instance, TComponent* ancestor) { return false; }
  virtual void CheckModifyRight() {}
  virtual void SetUpDialog() {}
  virtual bool HasModifyRight() { return true; }
  void SetUp(const QString& className, const QString& kindTitle, bool selectMode) override;

  void TheTreeViewChange(TObject* Sender, TTreeNode* Node);
  void TheTreeViewEditing(TObject* Sender, TTreeNode* Node, bool& AllowEdit);
  void TheTreeViewEdited(TObject* Sender, TTreeNode* Node, QString& S);
  void TheTreeViewDblClick(TObject* Sender);
  void TheTreeViewKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  void TheTreeViewStartDrag(TObject* Sender, TDragObject*& DragObject);
  void TheTreeViewDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void TheTreeViewDragDrop(TObject* Sender, TObject* Source, int X, int Y);
  void TheTreeViewEndDrag(TObject* Sender, TObject* Target, int X, int Y);
  void btn_AddClick(TObject* Sender);
  void btn_ModifyNameClick(TObject* Sender);
  void btn_ModifyClick(TObject* Sender);
  void btn_DeleteClick(TObject* Sender);
  void btn_CopyClick(TObject* Sender);
  void btn_MoveClick(TObject* Sender);
  void btn_SaveXMLClick(TObject* Sender);
  void btn_LoadXMLClick(TObject* Sender);
  void btn_SelectClick(TObject* Sender);
  void btn_ExitClick(TObject* Sender);

  void SaveInstanceToXML();
  void LoadInstanceFromXML();
  // The selected node, when it is an instance's.
  TInsNode* SelectedNode() const;

 protected:
  // The file to write or read (tests answer for the user).
  virtual bool ChooseXMLFile(QString& fileName, TXMLFileDlgKind kind);
  // Whether Ctrl is held (the exit button then shows the text).
  virtual bool CtrlHeld() const;

 private:
  void updateButtons();
  // Hangs the node under `parent` (none: the top level) where its order
  // puts it among its new siblings, as loading the tree again would.
  void placeUnder(TInsNode* node, TTreeNode* parent);
  // Whether a drop at x, y is acceptable; `target` the node there (none:
  // the top level).
  bool canDropAt(int x, int y, TInsNode*& target) const;
  // A stored text read into `object` through the class filter.
  void readText(const QString& text, TComponent* object, const QString& name);
  // Refuses a file's text that does not read into an object of this
  // dialog's class.
  void checkImportedText(const QString& text);
};

// The instances dialog of a class: the one already open is brought up,
// else a new one opened (not waiting); the instance of `key` is selected.
TInstancesTreeDlg* ShowInstancesTreeDlg(const TClassInfo& dialogClass, const QString& className, const QString& kindTitle,
                                        int key);
// The tree in select mode, opened at `key`: true with `key` the chosen
// instance's.
bool SelectInstanceByTree(const TClassInfo& dialogClass, const QString& className, const QString& kindTitle, int& key,
                          const QString& caption);
