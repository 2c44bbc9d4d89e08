// The dialog with which a voucher editor changes its marked lines at once:
// the description, the debit or the credit amount, the account or one of
// the five details. The choice is kept in the editor's parameters between
// uses; OK resolves a typed code (an operational account, an operational
// detail) or asks before an empty value clears the field on every marked
// line. The editor itself applies the choice to the lines.
//
//   TAMEParams p;                       // one per editor, kept
//   if (TArtMultiEditDlg::Execute(marked, p)) apply(p);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TRadioGroup;
class TEdit;
class TZfdCodeEdit;
class TZfdNumEdit;

inline constexpr char SAMECaption[] = "اصلاح يكباره سطرهاي علامتگذاري شده";
inline constexpr char SAMEEmptyDesc[] =
    "شرح تعيين نشده است. اين وضعيت منجر به حذف شرح از سطرهاي علامتگذاري شده خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SAMEZeroAmount[] =
    "مبلغ تعيين نشده است. اين وضعيت منجر به حذف مبلغ از سطرهاي علامتگذاري شده خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SAMEEmptyDet[] =
    "كد تفصيلي تعيين نشده است. اين وضعيت منجر به حذف تفصيلي %d از سطرهاي علامتگذاري شده خواهد شد. آيا تاييد "
    "ميكنيد؟";

// What to change on the marked lines.
struct TAMEParams {
  // 0 description, 1 debit amount, 2 credit amount, 3 account, 4..8 detail
  // level 1..5.
  enum : int { ekDesc = 0, ekDeb = 1, ekCre = 2, ekAcc = 3, ekDet1 = 4, ekDet5 = 8 };
  int EditKind = ekDesc;
  QString NewDetCode;
  QString NewDesc;
  QString NewAccCode;
  int NewAccKey = 0;
  int NewDetKey = 0;
  // Only the description may be edited (inventory and sales vouchers).
  bool DescOnly = false;
  Currency NewAmount;
};

class TArtMultiEditDlg : public TForm {
  VIVUR_CLASS(TArtMultiEditDlg)
 public:
  explicit TArtMultiEditDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  // Shows the dialog over the parameters; on OK writes them back and
  // answers true.
  static bool Execute(int markedCount, TAMEParams& params);

  TLabel *lbl_MSCountMsg = nullptr, *lbl_MSCount = nullptr, *lbl_Desc = nullptr, *lbl_Amount = nullptr,
         *lbl_AccCode = nullptr, *lbl_DetCode = nullptr;
  TRadioGroup* rg_EditKind = nullptr;
  TEdit* edt_Desc = nullptr;
  TZfdNumEdit* edt_Amount = nullptr;
  TZfdCodeEdit *edt_AccCode = nullptr, *edt_DetCode = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Fills the controls from the parameters.
  void Load(int markedCount, const TAMEParams& params);
  // Writes the controls (and the resolved keys) into the parameters.
  void Store(TAMEParams& params) const;

  void rg_EditKindClick(TObject* Sender);
  void edt_AccCodeElpBtnClick(TObject* Sender);
  void edt_DetCodeElpBtnClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  // The OK checks: a silent abort after No, the resolution's own error.
  void checkOk();
  int accKey_ = 0, detKey_ = 0;
};
