// The account and detail pickers of every code field: the tree dialogs
// (the whole tree, one class's tree, the tree of a code list), the entry
// points that open the search by name for "//" and the tree otherwise, and
// the resolution of a typed code (full code, jump code, or "/" at the end
// to pick) with the checks of a mode. InstallAccountPickers makes them the
// answers of every code button of the system.
//
//   QString code = edt->GetText();
//   int key = -1, level = 0;
//   TSelectAccByTreeDlg::ResolveAccCode(2, key, code, level);   // aborts silently on cancel
#pragma once

#include "ui/framework/BaseSelectByTreeDlg.h"

#include <functional>

class TBaseTreeFrame;
class TComboBox;
class TControl;
class TMenuItem;
class TPopupMenu;
class TToolButton;

inline constexpr char SAccNotFoundByKey[] = "حساب مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SAccCodeMissingAsk[] = "حسابي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب حساب ميباشيد؟";
inline constexpr char SAccNotGeneral[] = "حساب [%s %s] يك حساب \"كل\" نيست.";
inline constexpr char SAccNotLeaf[] = "حساب [%s %s] يك حساب عملياتي (سطح آخر) نيست.";
inline constexpr char SDetNotFoundByKey[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SDetCodeMissingAsk[] = "تفصيلي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب تفصيلي ميباشيد؟";
inline constexpr char SDetNotLeaf[] = "تفصيلي [%s %s] يك تفصيلي عملياتي (سطح آخر) نيست.";
inline constexpr char SDetNotInList[] = "تفصيلي انتخاب شده با حساب مندرج در سطر سند مرتبط نيست.";

// Editing the tree from a picker (the node, or a child added to it); the
// tree screens install them, until then their commands are disabled.
using TEditFromTreeHook = std::function<void(TBaseTreeFrame* tree, bool addChild)>;
void SetEditAccFromTree(TEditFromTreeHook hook);
void SetEditDetFromTree(TEditFromTreeHook hook);

// What the account and detail tree dialogs share: the repurposed tree
// buttons, the report keys and the checks of the choice.
class TSelectByTreeDlg : public TBaseSelectByTreeDlg {
  VIVUR_CLASS(TSelectByTreeDlg)
 public:
  explicit TSelectByTreeDlg(TComponent* owner) : TBaseSelectByTreeDlg(owner) {}
  void AfterConstruction() override;

  int Mode = 0;
  int DeptFilter = -1;

  // The edit button's drop-down: edit the selected node, or add a child.
  TPopupMenu* menu_Edit = nullptr;
  TMenuItem *mi_Edit = nullptr, *mi_AddChild = nullptr;

  TBaseTreeFrame* TreeFrame() override { return tree_; }
  void ReadSelection() override;
  // The selected node's refusal; empty accepts it.
  virtual QString CheckNode(class TItemNode* node) = 0;
  virtual TBaseTreeFrame* MakeTree() = 0;
  virtual bool IsAccounts() const = 0;
  // Loads the tree and jumps to the code, quietly.
  void Start(const QString& code);
  virtual void LoadTree() = 0;

  void trv_MainChange(TObject* Sender, class TTreeNode* Node);
  void trv_MainDblClick(TObject* Sender);
  void trv_MainKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  void btn_ReportClick(TObject* Sender);
  void btn_EditClick(TObject* Sender);
  void mi_AddChildClick(TObject* Sender);
  void btn_SelectByNameClick(TObject* Sender);

 protected:
  void openReport(int kind);
  virtual bool selectByName(QString& code, int& key) = 0;
  TBaseTreeFrame* tree_ = nullptr;
};

class TSelectAccByTreeDlg : public TSelectByTreeDlg {
  VIVUR_CLASS(TSelectAccByTreeDlg)
 public:
  using TSelectByTreeDlg::TSelectByTreeDlg;
  void AfterConstruction() override;
  QString CheckNode(TItemNode* node) override;
  TBaseTreeFrame* MakeTree() override;
  bool IsAccounts() const override { return true; }
  void LoadTree() override;

  // A typed code to an account: out key, code (the full one) and level;
  // aborts silently when the user cancels, raises the mode's message.
  static void ResolveAccCode(int mode, int& key, QString& code, int& level);
  // The same with the check of an account-kind combo (0 operational, 1
  // general) in place of the mode; the combo follows the account.
  static void ResolveAccCodeInCombo(TComboBox* kindCombo, int& key, QString& code, int& level);

 protected:
  bool selectByName(QString& code, int& key) override;
};

class TSelectDetByTreeDlg : public TSelectByTreeDlg {
  VIVUR_CLASS(TSelectDetByTreeDlg)
 public:
  using TSelectByTreeDlg::TSelectByTreeDlg;
  void AfterConstruction() override;
  // Only below these codes (none: any detail).
  QStringList CodeList;
  QString CheckNode(TItemNode* node) override;
  TBaseTreeFrame* MakeTree() override;
  bool IsAccounts() const override { return false; }
  void LoadTree() override;

  // A typed code to a detail: out key, code (the full one) and level.
  static void ResolveDetCode(int mode, int& key, QString& code, int& level);
  // Mode 0, then the check of a level combo (item 0: operational only).
  static void ResolveDetCodeInCombo(TComboBox* levelCombo, int& key, QString& code, int& level);
  void btn_SelectByListClick();

 protected:
  bool selectByName(QString& code, int& key) override;
};

class TSelectFilteredDetByTreeDlg : public TSelectDetByTreeDlg {
  VIVUR_CLASS(TSelectFilteredDetByTreeDlg)
 public:
  using TSelectDetByTreeDlg::TSelectDetByTreeDlg;
  void AfterConstruction() override;
  int DetClass = 0;
  TBaseTreeFrame* MakeTree() override;
  void LoadTree() override;
  // The caption of a class's dialog.
  static QString ClassCaption(int detClass);

 protected:
  bool selectByName(QString& code, int& key) override;
};

bool SelectAcc(int mode, int deptFilter, QString& code, int& key);
bool SelectAccByTree(int mode, int deptFilter, QString& code, int& key);
bool SelectDet(int mode, int deptFilter, QString& code, int& key);
bool SelectDetByTree(int mode, int deptFilter, QString& code, int& key);
bool SelectDetInList(int mode, int deptFilter, const QStringList& codes, int& key, QString& code);
bool SelectFilteredDet(int mode, int detClass, int deptFilter, int& key, QString& code);
// The ellipsis of a class tree's code edit: the class picker at the
// edit's text, the choice written back.
void PickFilteredDetForCodeEdit(int detClass, TControl* control);

// The application's answers to the code buttons of every screen, and the
// allowed details of Ctrl+R of the account lists.
void InstallAccountPickers();
