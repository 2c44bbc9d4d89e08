// The goods financial posting patterns' definition module: dd_MatFinPats
// (190) with a pattern's main accounts per warehouse and purpose and its
// ordered counterparty rules (deleting a pattern deletes both), the
// handlers of their account, detail and warehouse fields, the check list of
// transaction kinds a rule applies to, and the lookups of the goods module,
// the inventory vouchers and the import. One module for the process.
//
//   MatFinPatsDD_DM->GetTransKindRuleBit(18);   // 6: a return of sale counts as the sale
#pragma once

#include "inventory/base/ui/AccDetLinks.h"
#include "platform/ui/Forms.h"

#include <functional>

class TClientDataSet;
class TDataDef;
class TDDField;
class TDataSetDef;
class TField;

inline constexpr char SMatFinPatCodeMissing[] = "کد الگوي عمليات مالي وارد نشده است.";
inline constexpr char SMatFinPatCodeUnknown[] =
    "الگوي عمليات مالي با اين کد وجود ندارد.\rانتخاب از پنجره جستجو انجام شود؟";
inline constexpr char SPatStockNotFound[] = "انبار يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SWithReturn[] = " (و برگشت)";

// The pickers of other screens the pattern fields open: the pattern list
// (the pattern screen), the centre picker (text in, chosen code out).
using TMatFinPatPicker = std::function<bool(int& key, int& code)>;
using TInvCenterPicker = std::function<bool(const QString& text, QString& code)>;
void SetMatFinPatPicker(TMatFinPatPicker picker);
void SetInvCenterPicker(TInvCenterPicker picker);

class TMatFinPatsDD_DM : public TDataModule {
  VIVUR_CLASS(TMatFinPatsDD_DM)
 public:
  explicit TMatFinPatsDD_DM(TComponent* owner);
  ~TMatFinPatsDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_MatFinPats = nullptr;
  TDataSetDef* dsd_MatFinPats = nullptr;
  TDataSetDef* dsd_MatFinPatStock = nullptr;
  TDataSetDef* dsd_MatFinPatOppRules = nullptr;

  // The check-list item of a transaction kind (returns of issues as their
  // issues); -1 for a kind not in the list.
  int GetTransKindRuleBit(int kind) const;
  int GetTransKindBit(int kind) const { return GetTransKindRuleBit(kind); }
  // A typed pattern code to its key: 0 raises, an unknown code offers the
  // pattern list (No or a cancel abort silently).
  void ValidateMatFinPatCode(int& code, int& key);
  void ValidateFinPatCode(int& code, int& key) { ValidateMatFinPatCode(code, key); }
  // Captions of a purpose of a main account and of a pricing method; empty
  // outside their lists.
  QString GetStockRelKindCaption(int kind) const;
  QString GetPriceMethodCaption(int method) const;

  // ---- handlers ----
  void DataModuleCreate(TObject* Sender);
  void acc_KeyValidate(TField* Sender);
  void det_KeyValidate(TField* Sender);
  void st_KeyValidate(TField* Sender);
  void acc_CodeValidate_Stock(TField* Sender) { codeValidate(Sender, false); }
  void acc_CodeValidate_OppRules(TField* Sender) { codeValidate(Sender, false); }
  void det_CodeValidate_Stock(TField* Sender) { codeValidate(Sender, true); }
  void det_CodeValidate_OppRules(TField* Sender) { codeValidate(Sender, true); }
  void acc_NameValidate_Stock(TField* Sender) { nameValidate(Sender); }
  void acc_NameValidate_OppRules(TField* Sender) { nameValidate(Sender); }
  void det_NameValidate_Stock(TField* Sender) { nameValidate(Sender); }
  void det_NameValidate_OppRules(TField* Sender) { nameValidate(Sender); }
  void acc_CodeEditBtnClick_Stock(TObject* Sender) { pickAccOrDet(Sender, false, false); }
  void acc_CodeEditBtnClick_OppRules(TObject* Sender) { pickAccOrDet(Sender, false, false); }
  void det_CodeEditBtnClick_Stock(TObject* Sender) { pickAccOrDet(Sender, true, false); }
  void det_CodeEditBtnClick_OppRules(TObject* Sender) { pickAccOrDet(Sender, true, false); }
  void acc_NameEditBtnClick_Stock(TObject* Sender) { pickAccOrDet(Sender, false, true); }
  void acc_NameEditBtnClick_OppRules(TObject* Sender) { pickAccOrDet(Sender, false, true); }
  void det_NameEditBtnClick_Stock(TObject* Sender) { pickAccOrDet(Sender, true, true); }
  void det_NameEditBtnClick_OppRules(TObject* Sender) { pickAccOrDet(Sender, true, true); }
  void st_CodeValidate(TField* Sender);
  void mfpst_StockCodeEditBtnClick(TObject* Sender);
  void mfpor_StockCodeEditBtnClick(TObject* Sender);
  void ic_CodeEditBtnClick(TObject* Sender);
  void mfpor_TransDescEditBtnClick(TObject* Sender);
  void mfpor_UseLastTransDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void mfpst_UseStockDetDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void mfpst_UseCenterDetDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);
  void mfpor_UseCenterDetDecideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

 private:
  void codeValidate(TField* Sender, bool detail);
  void nameValidate(TField* Sender);
  void pickAccOrDet(TObject* Sender, bool detail, bool byName);
  // While a key handler re-reads the joined fields.
  int inKey_ = 0;
  TAccDetLinks links_;
};

// Moves the current counterparty rule above the previous one (up) or below
// the next: the two rules swap their orders, and both changes are saved in
// one apply, so that a refused save leaves neither changed (and never two
// rules of one order). Nothing on the first rule up, the last down, or
// while a rule is edited. True when the rules were saved in their new order.
bool MoveOppRule(TClientDataSet* rules, bool up);

extern TMatFinPatsDD_DM* MatFinPatsDD_DM;
TMatFinPatsDD_DM& RequireMatFinPatsDD();
// The use-detail flag's rule: off clears the level and the error flag, on
// gives level 1 when none; level and error flag are editable only while on.
void ApplyUseDetFlag(TClientDataSet* ds, TField* flag, const char* levelField, const char* errorField, bool changed);
