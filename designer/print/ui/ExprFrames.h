// Building print expressions: the formula editor with its pick lists of
// functions, operators and variables (TExprBuilderFrame), the list of a
// formula's variables (TExprVarsCDSFrame), the expression page
// (TpceExprFrame) and the page of one variable (TpceExprVarFrame). The
// column-set cell pages reuse the editor and the variable list.
#pragma once

#include "core/ui/DynamicCDS.h"
#include "designer/forms/ui/CompEdit.h"
#include "ui/framework/LocalCDSFrame.h"

#include <functional>
#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TPanel;
class TRichEdit;
class TZpdExprVar;
class TZpdExprVars;
struct TBRLibraryEntry;

inline constexpr char SExprNoDataSetDef[] = "DataDef with no DataSetDef!";
inline constexpr char SExprVarsFull[] = "جدول متغيرها به انتها رسيده است.";
inline constexpr char SExprNotSet[] = "\"%1\" تعيين نشده است.";
inline constexpr char SExprFixedValue[] = "مقدار ثابت";

// The name after `idStr` that no variable of `vars` but `self` carries:
// the next digit, or the next letter with digit 1 after 9. Raises the
// end-of-table message past Z9.
QString NextExprVarId(const QString& idStr, const TZpdExprVars* vars, const TZpdExprVar* self);

class TExprBuilderFrame : public TFrame {
  VIVUR_CLASS(TExprBuilderFrame)
 public:
  explicit TExprBuilderFrame(TComponent* owner);

  enum TPickMode { pmNone = 0, pmFunctions = 1, pmOperators = 2, pmVariables = 3 };

  TRichEdit* re_Expr = nullptr;
  TLabel *lbl_Expr = nullptr, *lbl_FuncName = nullptr, *lbl_FuncDesc = nullptr;
  TButton *btn_FuncList = nullptr, *btn_OprList = nullptr, *btn_VarList = nullptr;
  TCheckBox* cb_Currency = nullptr;
  TListBox* lb_Select = nullptr;
  TListBox* lb_Symb = nullptr;  // hidden: "symbol|description"

  // The names of the formula's variables; unset: no variable list.
  std::function<QStringList()> VarNames;
  // The amount box was clicked by the user.
  std::function<void()> OnAmountClick;

  void SetExprText(const QString& text);
  QString GetExprText() const;
  void SetAmountFlag(bool v);
  bool GetAmountFlag() const;
  TPickMode PickMode() const { return mode_; }
  bool PickListShown() const;
  void HidePickList();

  // The word around the caret and its bounds in the text.
  QString WordAtCaret(int* start = nullptr, int* end = nullptr) const;

  void re_ExprKeyDown(TObject* sender, quint16& key, TShiftState shift);
  void re_ExprKeyUp(TObject* sender, quint16& key, TShiftState shift);
  void lb_SelectClick(TObject* sender);
  void lb_SelectDblClick(TObject* sender);
  void lb_SelectKeyUp(TObject* sender, quint16& key, TShiftState shift);
  void btn_FuncListClick(TObject* sender);
  void btn_OprListClick(TObject* sender);
  void btn_VarListClick(TObject* sender);
  bool IsShortCut(quint16 shortCut);

 private:
  void loadFunctions();
  void showPickList();
  void pick();
  void showEntry(const QString& name, const QString& desc);
  TPickMode mode_ = pmNone;
  QStringList functionNames_;
};

// The variables of a formula; each is edited in a nested editor on the
// variable page.
class TExprVarsCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TExprVarsCDSFrame)
 public:
  explicit TExprVarsCDSFrame(TComponent* owner);
  void AfterConstruction() override;
  TCompEditDlg* Editor = nullptr;

  void LoadVars(TZpdExprVars* vars, TCompEditDlg* editor);
  void ItemToRecord(TCollectionItem* item) override;
  int EditItem(TCollectionItem* item, int nextState, int prevState) override;
  void CopyItem(TCollectionItem* source, TCollectionItem* item) override;
};

class TpceExprFrame : public TceFrame {
  VIVUR_CLASS(TpceExprFrame)
 public:
  TpceExprFrame(TComponent* owner, TCompEditDlg* editor);
  ~TpceExprFrame() override;

  TLabel *lbl_DataSetDef = nullptr, *lbl_DesignKind = nullptr, *lbl_FieldName = nullptr, *lbl_Reset = nullptr;
  TComboBox *cb_DataSetDef = nullptr, *cb_DesignKind = nullptr, *cb_FieldName = nullptr, *cb_Reset = nullptr;
  TPanel *pnl_Field = nullptr, *pnl_Formula = nullptr;
  TExprBuilderFrame* ExprFrame = nullptr;
  TExprVarsCDSFrame* ExprVarsFrame = nullptr;
  std::unique_ptr<TZpdExprVars> FExprVars;  // the page's copy

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void HandleShortCut(quint16& key, TShiftState shift) override;

  virtual void cb_DesignKindChange(TObject* sender);
  virtual void cb_DataSetDefChange(TObject* sender);
  void cb_FieldNameChange(TObject* sender);
  void AmountChanged(bool byUser);

 private:
  TPersistent* component_ = nullptr;
};

class TpceExprVarFrame : public TceFrame {
  VIVUR_CLASS(TpceExprVarFrame)
 public:
  TpceExprVarFrame(TComponent* owner, TCompEditDlg* editor);

  TComboBox *cb_VarChar = nullptr, *cb_VarDigit = nullptr, *cb_DataSetDef = nullptr, *cb_FieldName = nullptr;
  TLabel *lbl_Var = nullptr, *lbl_DataSetDef = nullptr, *lbl_FieldName = nullptr, *lbl_FixData = nullptr;
  TEdit* edt_FixData = nullptr;

  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

  void cb_VarCharChange(TObject* sender);
  void cb_DataSetDefChange(TObject* sender);
  void cb_FieldNameChange(TObject* sender);

 private:
  bool taken(QChar letter, QChar digit) const;
  TZpdExprVar* var_ = nullptr;
};

// Fills `combo` with the dataset definitions of the editor's data
// definition for printing ("تعيين نشده" alone without one), selects
// `current` or the first item and disables the combo and its label when
// there is nothing to choose. Answers the selection.
TDataSetDef* FillPrintDataSetCombo(TceFrame* page, TComboBox* combo, TLabel* label, TDataSetDef* current,
                                   bool withFixed = false);
TDataSetDef* DataSetOfCombo(const TComboBox* combo);
// Numeric fields for a formula (durations only when `durations`).
bool IsFormulaField(const TDDField* field, bool durations);
