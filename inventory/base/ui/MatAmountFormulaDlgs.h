// The screens of the amount formulas: the tree of the stored formulas
// (TMatAmountFormulaTreeDlg, the main menu's command), the definition
// dialog of one formula with its variables frame, and the dialog of one
// variable.
//
//   OpenMatAmountFormulas(0);   // needs facility 825; silent without it
#pragma once

#include "client/ui/InstancesTreeDlg.h"
#include "ui/framework/LocalCDSFrame.h"

#include <functional>

class TBitBtn;
class TComboBox;
class TEdit;
class TLabel;
class TMatAmountFormula;
class TMatAmountFormulaVar;
class TMatAmountFormulaVars;
class TZfdNumEdit;

inline constexpr char SMAFVarDlgCaption[] = "تدوين يك متغير";
inline constexpr char SMAFVarNoName[] = "نام متغير تعيين نشده است.";
inline constexpr char SMAFDefDlgCaption[] = "تعريف فرمول محاسبه مقدار";
inline constexpr char SMAFNoName[] = "نام فرمول تعيين نشده است.";
inline constexpr char SMAFNoUnitChosen[] = "واحد مقدار (نتيجه) تعيين نشده است.";
inline constexpr char SMAFTreeCaption[] = "تعريف فرمولهاي محاسبه مقدار";
inline constexpr char SMAFNodeCaption[] = "%1 (%2)";
inline constexpr char SMAFNodeBadUnit[] = "واحد مقدار، نادرست يا حذف شده";
inline constexpr char SMAFNodeNoUnit[] = "واحد مقدار، تعيين نشده";

class TMatAmountFormulaVarDlg : public TForm {
  VIVUR_CLASS(TMatAmountFormulaVarDlg)
 public:
  explicit TMatAmountFormulaVarDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Var = nullptr, *lbl_Desc = nullptr, *lbl_DefValue = nullptr;
  TComboBox *cb_VarChar = nullptr, *cb_VarNum = nullptr;
  TEdit* edt_Desc = nullptr;
  TZfdNumEdit* edt_DefValue = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The variable's identifier among what the other variables leave free.
  void LoadVar(const TMatAmountFormulaVar* var);
  void SaveVar(TMatAmountFormulaVar* var) const;

  void cb_VarCharChange(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  static int Execute(TMatAmountFormulaVar* var);

 private:
  // Whether another variable than the edited one has letter + digit.
  bool taken(QChar letter, int digit) const;
  void fillDigits(QChar wanted);
  const TMatAmountFormulaVar* var_ = nullptr;
};

class TMatAmountFormulaVarsCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TMatAmountFormulaVarsCDSFrame)
 public:
  explicit TMatAmountFormulaVarsCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
  // The copy takes the next identifier no variable has.
  void CopyItem(TCollectionItem* source, TCollectionItem* item) override;
  // The variable dialog the frame opens (tests answer it).
  static std::function<int(TMatAmountFormulaVar*)> VarEditor;
};

class TMatAmountFormulaDefDlg : public TForm {
  VIVUR_CLASS(TMatAmountFormulaDefDlg)
 public:
  explicit TMatAmountFormulaDefDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Name = nullptr, *lbl_Units = nullptr, *lbl_Expr = nullptr, *lbl_Desc = nullptr;
  TEdit *edt_Name = nullptr, *edt_Expr = nullptr, *edt_Desc = nullptr;
  TComboBox* cb_Units = nullptr;
  TMatAmountFormulaVarsCDSFrame* VarsFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void LoadFormula(TMatAmountFormula* formula, int unitCode, const QString& name);
  void SaveFormula(TMatAmountFormula* formula, int& unitCode, QString& name) const;
  // The unit code of the list's choice, -1 for none.
  int ChosenUnitCode() const;

  void edt_ExprDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  void edt_ExprDragDrop(TObject* Sender, TObject* Source, int X, int Y);
  void edt_DescDragDrop(TObject* Sender, TObject* Source, int X, int Y);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  static bool Execute(TMatAmountFormula* formula, int& unitCode, QString& name);

 private:
  // The variable under the grid's cursor, null when none.
  TMatAmountFormulaVar* draggedVar() const;
  std::vector<int> unitCodes_;
};

class TMAFInsNode : public TInsNode {
 public:
  explicit TMAFInsNode(TTreeNodes* owner) : TInsNode(owner) {}
  QString MakeCaption(const QString& name, int orvaId, int userData) const override;
};

class TMatAmountFormulaTreeDlg : public TInstancesTreeDlg {
  VIVUR_CLASS(TMatAmountFormulaTreeDlg)
 public:
  explicit TMatAmountFormulaTreeDlg(TComponent* owner) : TInstancesTreeDlg(owner) {}

  TComponent* CreateInstanceObject() override;
  bool EditInstance(QString& name, int& userData, TComponent* instance, TComponent* ancestor) override;
  void CheckModifyRight() override;
  bool HasModifyRight() override;
  void SetUpDialog() override;
  // Runs the selected formula as a test, with no line behind it.
  void btn_PreviewClick(TObject* Sender);

  // The definition dialog the tree opens (tests answer it).
  static std::function<bool(TMatAmountFormula* formula, int& unitCode, QString& name)> DefEditor;
};

// The definitions' tree, at the formula of `key` when it is 1 or more;
// null without facility 825.
TMatAmountFormulaTreeDlg* OpenMatAmountFormulas(int key);
// The evaluating dialog of a stored formula, given by the documents'
// screens (the tree's test button runs it).
void SetMatAmountFormulaTester(std::function<void(int insKey)> tester);
