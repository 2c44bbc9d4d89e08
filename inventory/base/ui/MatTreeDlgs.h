// The four small dialogs of the goods tree's batch commands: the move or
// copy of dropped goods (TMatDropDlg), the search and replace of the goods
// unit (TMatUnitReplaceDlg), the relation of goods to a warehouse
// (TMatStockRelDlg) and one minor unit for goods (TMatSingleMinorUnitDlg).
// Each only collects the answers; the caller keeps them between uses so
// that a dialog opens with the last choices, and the tree acts on them.
//
//   TMatDropFlags flags;                 // kept by the caller
//   if (ExecMatDropDlg(n, flags)) flags.Copy ? copy(flags) : move();
//   if (ExecMatSingleMinorUnitDlg(n)) send(MatMinorUnitChoice());
#pragma once

#include "inventory/base/ui/InvDropDlg.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TZfdNumEdit;

inline constexpr char SNoSysUnits[] = "واحدهاي سيستم تعريف نشدهاند.";
inline constexpr char SSameUnits[] = "واحدهاي جستجو و جايگزين بايد متفاوت باشند.";
inline constexpr char SMinorUnitNotSet[] = "\"واحد\" تعيين نشده است.";
inline constexpr char SMinorFactorNotSet[] = "ضريب تبديل تعيين نشده است.";

// What a drop of goods on a group does: a move, or a copy with the data
// that go with the copies.
struct TMatDropFlags {
  bool Copy = false;
  bool Children = false, FinPat = false, SalesFinPat = false, SalesDet = false, IsService = false;
};

class TMatDropDlg : public TInvDropDlg {
  VIVUR_CLASS(TMatDropDlg)
 public:
  explicit TMatDropDlg(TComponent* owner) : TInvDropDlg(owner) {}
  void AfterConstruction() override;

  TCheckBox *cb_CopyChildren = nullptr, *cb_CopyFinPat = nullptr, *cb_CopyIsService = nullptr,
            *cb_CopySalesFinPat = nullptr, *cb_CopySalesDet = nullptr;

  void Prepare(int count, const TMatDropFlags& flags);
  // The answers as they stand: the boxes count for a copy only.
  TMatDropFlags Answers(const TMatDropFlags& incoming) const;
};

// On OK updates `flags` (a move keeps the copy flags as they came) and
// gives true; Cancel changes nothing.
bool ExecMatDropDlg(int count, TMatDropFlags& flags);

// The answers of the unit replacement.
struct TMatUnitReplaceOptions {
  int SrcUnit = -1, ReplaceUnit = -1;  // unit numbers
  bool All = true, Confirm = true;
  int Scope = 0;  // 0 all rows, 1 from the cursor on, 2 back from it, 3 the marked rows
};

class TMatUnitReplaceDlg : public TForm {
  VIVUR_CLASS(TMatUnitReplaceDlg)
 public:
  explicit TMatUnitReplaceDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TComboBox *cb_SrcUnits = nullptr, *cb_ReplaceUnits = nullptr;
  TRadioGroup *rg_SearchScope = nullptr, *rg_All = nullptr;
  TCheckBox* cb_Confirm = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(const TMatUnitReplaceOptions& options, int markedCount, const QString& caption);
  TMatUnitReplaceOptions Answers() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  std::vector<int> units_;  // the unit number of each item of both boxes
};

bool ExecMatUnitReplaceDlg(TMatUnitReplaceOptions& options, int markedCount, const QString& caption);

class TMatStockRelDlg : public TForm {
  VIVUR_CLASS(TMatStockRelDlg)
 public:
  explicit TMatStockRelDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_MatCount = nullptr;
  TComboBox* cb_Stocks = nullptr;
  TEdit* edt_Location = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(int count, int stockKey, const QString& location);
  int StockKey() const;
  // "[code] name" of the chosen warehouse.
  QString StockCaption() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  std::vector<int> stocks_;
};

// On OK the chosen warehouse (with its caption for the confirmation) and
// place.
bool ExecMatStockRelDlg(int count, int& stockKey, QString& location, QString& stockCaption);

// The minor-unit choice, kept for the run of the program.
struct TMatMinorUnitChoice {
  int Unit = -1;
  bool PerMain = false;
  Currency Factor;
  bool Approx = false;
  int Tolerance = 0;
  bool Modify = false;
};
TMatMinorUnitChoice& MatMinorUnitChoice();

class TMatSingleMinorUnitDlg : public TForm {
  VIVUR_CLASS(TMatSingleMinorUnitDlg)
 public:
  explicit TMatSingleMinorUnitDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_MatCount = nullptr, *lbl_Tolerance = nullptr;
  TComboBox* cb_Units = nullptr;
  TRadioGroup *rg_PerMain = nullptr, *rg_Approx = nullptr;
  TZfdNumEdit *edt_Factor = nullptr, *edt_Tolerance = nullptr;
  TCheckBox* cb_Modify = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(int count, const TMatMinorUnitChoice& choice);
  TMatMinorUnitChoice Answers() const;
  // The tolerance only for an approximate factor.
  void rg_ApproxClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // The unit name of the choice, for the confirmation.
  QString UnitName() const;

 private:
  std::vector<int> units_;
};

// On OK stores the answers in MatMinorUnitChoice() and gives true; with
// the chosen unit's name for the confirmation.
bool ExecMatSingleMinorUnitDlg(int count, QString& unitName);
