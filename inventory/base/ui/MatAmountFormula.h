// Amount formulas: stored definitions (instances of TMatAmountFormula) that
// compute a line's amount from a few numbers the user types, such as a
// length, a width and a count giving an area. A formula has a result unit
// (its instance user data holds the unit's code), variables named A1..Z9,
// an expression of the report engine's language over those names and a
// description template whose ((A1)) placeholders take the values.
//
//   auto* f = Create<TMatAmountFormula>(nullptr);
//   f->LoadInstance(key);
//   f->PrepareUnit();                 // raises for a missing or removed unit
//   f->Vars()->GetVar(0)->Value = Currency::fromString("2.5");
//   QString text = f->ExpandDesc();
#pragma once

#include "client/ui/OrvaInstance.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/Collection.h"

#include <QString>
#include <memory>

inline constexpr char SMatAmountFormulaClassName[] = "TMatAmountFormula";
inline constexpr char SMatAmountFormulaKindTitle[] = "فرمول محاسبه مقدار";
inline constexpr char SMAFNoUnit[] = "واحد مقدار نتيجه فرمول تعيين نشده است.";
inline constexpr char SMAFBadUnit[] = "واحد مقدار نتيجه، نادرست (يا حذف شده) است.";
inline constexpr char SMAFVarTableFull[] = "جدول متغيرها به انتها رسيده است.";

// The right to define amount formulas.
inline constexpr int FacMatAmountFormulas = 825;

class TMatAmountFormula;

class TMatAmountFormulaVar : public TCollectionItem {
  VIVUR_CLASS(TMatAmountFormulaVar)
 public:
  explicit TMatAmountFormulaVar(TCollection* collection) : TCollectionItem(collection) {}

  QString IdStr;  // a capital letter and a digit 1..9
  QString Desc;
  Currency DefValue;
  // Set by the evaluating dialog; never stored nor copied.
  Currency Value;

  QString DisplayName() const override;
  // (letter - 'A') * 10 + digit for a two-character IdStr (A1 = 1, B1 = 11,
  // Z9 = 259), -1 for any other length.
  int NumId() const;
  void Assign(const TPersistent* source) override;
};

class TMatAmountFormulaVars : public TOwnedCollection<TMatAmountFormulaVar> {
  VIVUR_CLASS(TMatAmountFormulaVars)
 public:
  explicit TMatAmountFormulaVars(TPersistent* owner) : TOwnedCollection<TMatAmountFormulaVar>(owner) {}
  TMatAmountFormulaVar* GetVar(int index) const { return Items(index); }
  // Whether a variable other than `except` has the identifier (exact text).
  bool HasIdStr(const QString& idStr, const TMatAmountFormulaVar* except = nullptr) const;
  // The first identifier after `from` (digit up to 9, then the next letter
  // from digit 1) that no variable has; SMAFVarTableFull beyond Z9.
  QString NextFreeIdStr(const QString& from) const;
};

class TMatAmountFormula : public TOrvaInstance {
  VIVUR_CLASS(TMatAmountFormula)
 public:
  explicit TMatAmountFormula(TComponent* owner);
  ~TMatAmountFormula() override;

  TMatAmountFormulaVars* Vars() const { return vars_.get(); }
  void SetVars(const TMatAmountFormulaVars* vars) { vars_->Assign(vars); }
  QString Expr;
  QString Desc;

  // Filled by PrepareUnit.
  int UnitNum = 0;
  QString UnitName;
  int UnitFracCount = 0;

  // The result unit from the user data (a unit code): refuses a missing
  // code and one no unit has.
  void PrepareUnit();
  TMatAmountFormulaVar* FindVar(int numId) const;
  // The description with every ((X9)) placeholder replaced by its
  // variable's value; one of no variable (or digit 0) disappears.
  QString ExpandDesc() const;
  void Assign(const TPersistent* source) override;

 private:
  std::unique_ptr<TMatAmountFormulaVars> vars_;
};
