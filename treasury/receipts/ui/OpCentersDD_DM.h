// The definition module of the financial operation centres: the table as
// the centre list, its dialog and its print read it (dd_OpCenters, 155),
// the two validators through which other screens turn a typed centre code
// into its key, and the caption of a centre kind.
//
//   QString code = "12/";
//   int key = 0;
//   RequireOpCentersDD().ValidateOpCenterCode(code, key);   // the picker
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

// Screen kinds of the centre list and of its edit dialog (the list's
// print kind is the list's).
inline constexpr int OpCentersListKind = 219;
inline constexpr int OpCentersDlgKind = 220;

// Facilities of the centres.
enum : int { FacOpCentersView = 324, FacOpCentersDefine = 325, FacOpCentersDelete = 326 };

// Centre kinds (op_Kind).
enum : int { OpKindOther = 0, OpKindBank = 1, OpKindCashBox = 2, OpKindPettyCash = 3 };

inline constexpr char SOpCenterCodeMissing[] = "کد مرکز عمليات وارد نشده است.";
inline constexpr char SOpCenterUnknown[] = "مرکز عمليات مالي با اين کد وجود ندارد.";
inline constexpr char SBankCodeMissing[] = "کد بانك (مرکز عمليات مالي) وارد نشده است.";
inline constexpr char SBankUnknown[] = "بانك (مرکز عمليات مالي) با اين کد وجود ندارد.";
inline constexpr char SOpCenterNotBank[] = "مركز عمليات انتخاب شده (%s) از نوع \"بانك\" نيست.";
inline constexpr char SChooseFromSearch[] = "انتخاب از پنجره جستجو انجام شود؟";
inline constexpr char SOpCenterGone[] = "مرکز عمليات مالي مورد نظر يافت نشد (يا حذف شده است)";

class TOpCentersDD_DM : public TDataModule {
  VIVUR_CLASS(TOpCentersDD_DM)
 public:
  explicit TOpCentersDD_DM(TComponent* owner);
  ~TOpCentersDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_OpCenters = nullptr;
  TDataSetDef* dsd_OpCenters = nullptr;

  // A typed centre code to its key: an empty code raises; a code ending in
  // "/" or an unknown one the user agrees to search for opens the picker
  // of every kind; a picker closed without a choice aborts silently, a
  // choice replaces both. Callers abort their own assignment when Code came
  // back changed.
  void ValidateOpCenterCode(QString& Code, int& Key);
  // The same for a centre that must be a bank: the bank-only picker, and a
  // known centre of another kind raises with the typed code.
  void ValidateBankCode(QString& Code, int& Key);
  // The pick-list caption of a kind; empty for a kind the list lacks.
  QString GetOpKindName(int Kind) const;
  // 2 to the power of the number of kinds, less 1.
  int AllKinds() const;

 private:
  void validate(QString& code, int& key, int kind);
};

extern TOpCentersDD_DM* OpCentersDD_DM;

// Makes the module once for the program (under owner); later calls answer
// the one made.
TOpCentersDD_DM& RequireOpCentersDD(TComponent* owner = nullptr);
