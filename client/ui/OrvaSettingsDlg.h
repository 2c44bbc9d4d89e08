// The settings dialog's base: a modal form with a tree of settings nodes and
// the panel that edits the selected node. The base gives the tree, the page
// that chooses the stored form definition or column set of each screen and
// report (TOrvaFormDefSettingFrame), the two modes and the storing of the
// choices; the accounting dialog derives from it and builds the tree with its
// own pages.
//
// System mode edits the system settings (the opener first requires facility
// 12) and stores them with request 22; user mode edits the current user's
// (facility 13), applied permanently (request 23, after the independent-user
// check) or only for the running program (no request). SMTP passwords typed
// in the pages go to the server with their own request (client/SmtpSecret.h).
//
//   auto* dlg = Create<TMyDlg>(nullptr);  // the opener frees it after use
//   dlg->SetUserMode(true);
//   switch (dlg->ShowModal()) { case mrOk: dlg->StoreUserChoices(true); ... }
#pragma once

#include "client/SmtpSecret.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include <memory>

class TBaseSettings;
class TOrvaCDS;
class TOrvaCltApp;

inline constexpr char SSettingsCaptionUser[] = "تنظيمات سيستم (براي كاربر فعلي)";
inline constexpr char SSettingsCaptionSys[] = "تنظيمات سيستم (براي تمام كاربران)";
inline constexpr char SSettingsUserHelp1[] = "اعمال \"دائمي\" منجر به ذخيرهسازي تنظيمات براي كاربردهاي آتي ميشود.";
inline constexpr char SSettingsUserHelp2[] =
    "اعمال \"موقت\" منجر به ذخيرهسازي نميشود. تنظيمات در دفعات بعدي استفاده از سيستم بدون تغيير خواهند ماند.";
inline constexpr char SRemoveUserCaption[] = "استفاده از پيش فرض عمومي سيستم";
inline constexpr char SRemoveSysCaption[] = "استفاده از پيش فرض اروا";
inline constexpr char SFormDefsQuery[] = "fd_Kind, fd_Num, fd_OrvaId, fd_Name from _FormDef order by fd_Kind, fd_Order";
inline constexpr char SMDDefsQuery[] =
    "pmd_Kind, pmd_Num, pmd_OrvaId, pmd_Desc from _PrnMetaData order by pmd_Kind, pmd_Order";
// A shipped definition is listed with its maker identifier.
inline constexpr char SMakerIdSuffix[] = " - [%d]";

// Node kinds of the base: a group, the form choice of a screen, the column
// set choice of a report; the accounting nodes add more.
enum : int { SettingGroupNode = 0, SettingFormNode = 1, SettingMDNode = 2 };

// A node of the settings tree and the choice it carries.
class TSettingNode : public TTreeNode {
 public:
  explicit TSettingNode(TTreeNodes* owner) : TTreeNode(owner) {}
  int NodeKind = SettingGroupNode;
  int NodeDDKind = 0;
  bool NodeRemoveFlag = false;  // the next level decides
  int NodeDataNum = 0;
  bool IsChoice() const { return NodeKind == SettingFormNode || NodeKind == SettingMDNode; }
  // Into the settings' system or user tables; other kinds write nothing.
  virtual void WriteSystemChoice(TBaseSettings& settings);
  virtual void WriteUserChoice(TBaseSettings& settings);
};

// One stored form definition or column set the choice page offers.
class TFormDefItem : public TCollectionItem {
  VIVUR_CLASS(TFormDefItem)
 public:
  explicit TFormDefItem(TCollection* c) : TCollectionItem(c) {}
  bool IsMD = false;
  int Kind = 0;
  int Num = 0;
  int OrvaId = 0;
  QString Caption;
};

class TFormDefItems : public TOwnedCollection<TFormDefItem> {
 public:
  TFormDefItems() : TOwnedCollection<TFormDefItem>(nullptr) {}
};

// The page that chooses the stored form definition (node kind 1) or column
// set (node kind 2) of the selected node.
class TOrvaFormDefSettingFrame : public TFrame {
  VIVUR_CLASS(TOrvaFormDefSettingFrame)
 public:
  explicit TOrvaFormDefSettingFrame(TComponent* owner) : TFrame(owner) {}
  QStringList DfmResources() const override;
  TCheckBox* cb_Remove = nullptr;
  TLabel* lbl_FormDefs = nullptr;
  TComboBox* cb_FormDefs = nullptr;
  TButton* btn_Zfd = nullptr;
  TButton* btn_Zpd = nullptr;
  TButton* btn_MD = nullptr;

  // ---- introduced operations, in slot order (module pages override the
  // first five for node kinds of their own)
  // The page into the current node: its own-choice flag, and the chosen
  // definition when one is selected.
  virtual void SaveNode();
  // The current node into the page.
  virtual void LoadNode();
  // The definitions of the current node's kind; the node's value chooses
  // the entry (a negative value: the maker's definition of that id).
  virtual void FillDefinitions();
  virtual void Init(TFormDefItems* items, bool userMode);
  // Stores the choice shown into the current choice node, then shows the
  // new node (the page hides itself for a node that is no choice).
  virtual void SelectNode(TTreeNode* node);
  virtual void RefreshNode() { SelectNode(current_); }
  // Refills the list after the definitions changed, when the page shows.
  virtual void RefreshIfVisible();

  TSettingNode* CurrentNode() const { return current_; }
  bool UserMode() const { return userMode_; }
  TFormDefItems* Items() const { return items_; }

  void cb_RemoveClick(TObject* Sender);
  void btn_ZfdClick(TObject* Sender);
  void btn_ZpdClick(TObject* Sender);
  void btn_MDClick(TObject* Sender);

 private:
  // The kind a designer button opens: the node's, or with Ctrl held one
  // typed by hand; false when the typing was cancelled.
  bool designerKind(const char* caption, const char* prompt, int& kind);
  TFormDefItems* items_ = nullptr;
  bool userMode_ = false;
  TSettingNode* current_ = nullptr;
  std::vector<const TFormDefItem*> shown_;  // the combo's items
};

class TOrvaSettingsDlg : public TForm {
  VIVUR_CLASS(TOrvaSettingsDlg)
 public:
  explicit TOrvaSettingsDlg(TComponent* owner);
  ~TOrvaSettingsDlg() override;
  void AfterConstruction() override;
  QStringList DfmResources() const override;

  TPanel* pnl_CltArea = nullptr;
  TTreeView* trv_Settings = nullptr;
  TPanel* pnl_Frame = nullptr;
  TOrvaFormDefSettingFrame* FormDefsFrame = nullptr;
  TPanel* pnl_BottomUser = nullptr;
  TButton* btn_OKSaveUser = nullptr;
  TButton* btn_OKUser = nullptr;
  TButton* btn_CancelUser = nullptr;
  TLabel* lbl_UserHelp = nullptr;
  TPanel* pnl_BottomSys = nullptr;
  TButton* btn_OK = nullptr;
  TButton* btn_Cancel = nullptr;

  TFormDefItems* DefItems() const { return items_.get(); }
  bool UserMode() const { return userMode_; }
  // Set from outside when stored definitions change while the dialog is open.
  bool DefsChanged = false;

  virtual void trv_SettingsChange(TObject* Sender, TTreeNode* Node);
  virtual void trv_SettingsCreateNodeClass(TObject* Sender, TTreeNodeClass& NodeClass);
  virtual void FormCloseQuery(TObject* Sender, bool& CanClose);
  virtual void FormActivate(TObject* Sender);
  virtual void btn_OKClick(TObject* Sender);
  virtual void RefreshDefs();
  virtual void LoadDefItems();
  virtual std::unique_ptr<TFormDefItems> CreateDefItems();
  virtual void SetUserMode(bool userMode);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void btn_CancelClick(TObject* Sender);

  // The query of LoadDefItems (text after SELECT): kind, number, maker id
  // and name first, then what ReadDefItem reads.
  virtual QString DefItemsQuery(bool columnSets) const;
  virtual void ReadDefItem(TFormDefItem&, TOrvaCDS&) {}

  void StoreSysChoices();
  void StoreUserChoices(bool permanent);

  TSettingNode* AddRootNode(const QString& caption);
  TSettingNode* AddGroupNode(TTreeNode* parent, const QString& caption);
  TSettingNode* AddChoiceNode(TTreeNode* parent, const QString& caption, int dataNum, bool removeFlag, int kind,
                              int nodeKind);

 private:
  void forEachNode(const std::function<void(TSettingNode&)>& f);
  std::unique_ptr<TFormDefItems> items_;
  bool userMode_ = false;
};

// The SMTP password of a scope on the server: stores one (an empty text
// clears it) and answers whether one is set now; never reads it back.
bool StoreSmtpPassword(TOrvaCltApp& app, TSmtpScope scope, const QString& password);
bool HasSmtpPassword(TOrvaCltApp& app, TSmtpScope scope);
