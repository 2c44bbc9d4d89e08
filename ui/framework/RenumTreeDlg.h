// The dialog that asks the first number for renumbering every child of one
// tree node: it names, in the words of the calling tree, the group, how many
// children are renumbered and how many codes change, keeps the start number
// within what the children digit count holds, and asks for confirmation.
// Every tree screen (accounts, details, goods, centres, locations, payroll
// units) calls it with its own words.
//
//   int start = firstChildNum;
//   if (ExecRenumTreeDlg("حساب", "حسابها", "حسابهاي", caption, 2, 5, 40, start)) send(start);
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TSpinEdit;

inline constexpr char SRenumStartTooLarge[] = "عدد وارد شده بايد كوچكتر يا مساوي %d باشد.";

class TRenumTreeDlg : public TForm {
  VIVUR_CLASS(TRenumTreeDlg)
 public:
  explicit TRenumTreeDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Msg1 = nullptr, *lbl_Parent = nullptr, *lbl_Count = nullptr, *lbl_Msg2 = nullptr,
         *lbl_CodeCount = nullptr, *lbl_StartNum = nullptr;
  TSpinEdit* edt_StartNum = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The texts in the caller's words (`item` singular, `itemsA` and `itemsB`
  // the two plurals), the start number shown and the highest one allowed.
  void PrepareRenumDlg(const QString& item, const QString& itemsA, const QString& itemsB, const QString& parent,
                       int childDigitCount, int childCount, int codeCount, int startNum);
  // Raises above the highest start number; asks the confirmation (No: a
  // silent abort).
  void CheckStartNumber();
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  int MaxStartNum() const { return maxStart_; }
  const QString& ConfirmText() const { return confirm_; }

 private:
  int maxStart_ = 0;
  QString confirm_;
};

// Shows the dialog; on OK gives the chosen start number and true.
bool ExecRenumTreeDlg(const QString& item, const QString& itemsA, const QString& itemsB, const QString& parent,
                      int childDigitCount, int childCount, int codeCount, int& startNum);
