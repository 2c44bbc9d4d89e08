// The entity selection tree: the receipt and payment entities under their
// operation centres, the centres under the four centre kinds, with a jump
// to a code, a search by name and a page of conditions; and the modal
// picker that every entity code button of the module opens.
//
//   QString code = QStringLiteral("12/3");
//   int key = 0;
//   if (TCFCAccPackSelectByTree::SelectByCode(code, key)) ...
#pragma once

#include "client/VQParams.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"

#include <functional>

class TBitBtn;
class TButton;
class TComboBox;
class TEdit;
class TPageControl;
class TTabSheet;
class TZfdCheckListBox;

inline constexpr char SAccPackSelectTitle[] = "انتخاب نهاد دريافت و پرداخت";
inline constexpr char SAccPackNotChosen[] = "نهاد دريافت و پرداخت انتخاب نشده است.";
inline constexpr char SAccPackNotOnEntity[] =
    "نهاد دريافت و پرداخت انتخاب نشده است (مكاننما برروي يك نهاد قرار ندارد).";
inline constexpr char SAccPackNameNotFound[] = "نهادي با نام و شرايط درج شده يافت نشد.";
inline constexpr char SAccPackNoOtherName[] = "نهاد ديگري با نام و شرايط درج شده يافت نشد.";

// What one build of the tree admits. A bit set equal to its field's "all"
// adds no condition.
class TCFCAccPacksSelectParams : public TOrvaVQParams {
 public:
  TCFCAccPacksSelectParams();

  int IsUnfinChoice = 2;
  int Types = 7;
  int DocStates = 63;
  QString CodeToLocate;
  int OpKinds = 15;
  int FixedCenterKey = 0;

  void Assign(const TCFCAccPacksSelectParams& s);
  // "where ... " with a blank after it, or empty.
  QString ConditionText() const;

  int AllTypes = 7, AllDocStates = 63, AllOpKinds = 15;
};

// Node kinds, also the image indexes.
enum TCFCAPNodeKind : int { apnRoot = 0, apnKindGroup = 1, apnCentre = 2, apnEntity = 3 };

class TCFCAPTreeNode : public TTreeNode {
 public:
  explicit TCFCAPTreeNode(TTreeNodes* owner) : TTreeNode(owner) {}
  int AccPackKey = 0;
  QString Name, Code;
  TCFCAPNodeKind Kind = apnRoot;
  // The name; with a code, the name, U+200F, two blanks and the code.
  QString Caption() const;
};

// What the three tool buttons open for an entity's key; each is installed
// by the report it opens, and a button without one does nothing.
enum TAccPackTreeReport : int { aptLedger = 0, aptOperations = 1, aptSummary = 2 };
void SetAccPackTreeReportOpener(TAccPackTreeReport report, std::function<void(int accPackKey)> opener);

class TCFCAccPackSelectTreeFrame : public TFrame {
  VIVUR_CLASS(TCFCAccPackSelectTreeFrame)
 public:
  explicit TCFCAccPackSelectTreeFrame(TComponent* owner);
  ~TCFCAccPackSelectTreeFrame() override;
  void AfterConstruction() override;

  TTreeView* AccPacksTreeView = nullptr;
  TButton *btn_Ledger = nullptr, *btn_Operations = nullptr, *btn_Summary = nullptr;
  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Search = nullptr, *ts_Conditions = nullptr;
  TEdit *edt_Name = nullptr, *edt_Code = nullptr;
  TComboBox *cb_SearchKind = nullptr, *cb_SearchScope = nullptr, *cb_AccPackIsUnfin = nullptr;
  TButton *btn_Srch = nullptr, *btn_SrchAgain = nullptr, *btn_Jump = nullptr, *btn_Filter = nullptr;
  TZfdCheckListBox *zfdcl_DocsState = nullptr, *zfdcl_Types = nullptr, *zfdcl_OpKinds = nullptr;

  TCFCAccPacksSelectParams& Params() { return params_; }

  // The parameters copied in when given, shown on the conditions page, the
  // tree built anew (one read) and the code to locate jumped to.
  void Rebuild(const TCFCAccPacksSelectParams* params = nullptr);
  void CheckSelection() const;
  QString SelectedCode() const;
  int SelectedKey() const;
  // The node of the code, else the first centre whose code begins with it
  // or that it begins with, else the root; an empty code does nothing.
  void JumpToCode(const QString& code);
  // again: from after the selected node.
  void SearchName(bool again);
  TCFCAPTreeNode* RootNode() const { return root_; }

  void btn_SrchClick(TObject* Sender);
  void btn_SrchAgainClick(TObject* Sender);
  void btn_JumpClick(TObject* Sender);
  void btn_FilterClick(TObject* Sender);

 private:
  std::vector<TCFCAPTreeNode*> nodesInOrder() const;
  TCFCAPTreeNode* selected() const;
  TCFCAPTreeNode* addNode(TTreeNode* parent, TCFCAPNodeKind kind, const QString& name, const QString& code, int key);
  void openReport(TAccPackTreeReport report);
  void focusTree();
  TCFCAccPacksSelectParams params_;
  TCFCAPTreeNode* root_ = nullptr;
};

class TCFCAccPackSelectByTree : public TForm {
  VIVUR_CLASS(TCFCAccPackSelectByTree)
 public:
  explicit TCFCAccPackSelectByTree(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TCFCAccPackSelectTreeFrame* TreeFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The picker built with the parameters; on OK the entity's key and code.
  static bool Execute(const TCFCAccPacksSelectParams& params, int& key, QString& code);
  // Default parameters locating the code; on OK the chosen code and key.
  static bool SelectByCode(QString& code, int& key);
};
