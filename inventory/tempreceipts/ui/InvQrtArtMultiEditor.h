// One field of the marked temporary receipt lines changed at once: goods,
// transaction kind, amount, warehouse, centre, batch, the cancelling of an
// inspection or of a return, description or Latin description. The
// choice is kept for the whole run of the program, so the dialog opens
// with the previous one; every line goes through the editor's line rules.
//
//   TInvQrtArtMultiEditor(editor).Execute();
#pragma once

#include "inventory/tempreceipts/ui/InvQrtArtBaseMultiEditor.h"
#include "platform/rtl/Currency.h"

#include <vector>

class TComboBox;
class TZfdCodeEdit;

inline constexpr char SIQAMultiEditCaption[] = "اصلاح يكباره سطرهاي علامتگذاري شده";
inline constexpr char SIQAMultiEditConfirm[] = "تاييد اصلاح يکباره\r\rاصلاح فيلد \"%s\" براي %d سطر";
inline constexpr char SIQAMultiEditNoDescField[] =
    "اصلاح يكباره شرح عمليات ميسر نيست (شرح در فرم برگه تعريف نشده است).";
inline constexpr char SIQAMultiEditNoODescField[] =
    "اصلاح يكباره شرح ديگر (لاتين) عمليات ميسر نيست (شرح ديگر در فرم برگه تعريف نشده است).";

// The multi-edit choice of the temporary receipt editor.
struct TIQAMultiEditInf {
  enum TEditKind : int {
    ekMat,
    ekTransKind,
    ekAmount,
    ekStock,
    ekCenter,
    ekBatch,
    ekCancelInspect,
    ekCancelReturn,
    ekDesc,
    ekODesc
  };
  int EditKind = ekMat;
  QString Caption;  // of the chosen edit kind
  int MatKey = 0;
  QString MatCode;
  int TransKind = -1;
  Currency Amount;
  int StockKey = 0;
  int CenterKey = 0;
  QString CenterCode;
  int BatchKey = 0, BatchCode = 0;  // a batch code of 0 takes the batch off the lines
  QString Desc, ODesc;
};

// The one choice of the program.
TIQAMultiEditInf& InvQrtMultiEditInf();

class TInvQrtArtMultiEditDlg : public TForm {
  VIVUR_CLASS(TInvQrtArtMultiEditDlg)
 public:
  explicit TInvQrtArtMultiEditDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Count = nullptr, *lbl_EditKind = nullptr, *lbl_Value = nullptr;
  TComboBox *cb_EditKind = nullptr, *cmb_TransKind = nullptr, *cmb_Stock = nullptr;
  TZfdCodeEdit *edt_MatCode = nullptr, *edt_CenterCode = nullptr, *edt_BatchCode = nullptr;
  TZfdNumEdit* edt_Amount = nullptr;
  TEdit *edt_Desc = nullptr, *edt_OtherDesc = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // True on OK, the choice written back.
  static bool Execute(int markedCount, TIQAMultiEditInf& inf);

  void cb_EditKindChange(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void fill(int markedCount, const TIQAMultiEditInf& inf);
  void writeBack(TIQAMultiEditInf& inf) const;
  // The chosen value's check; false (or a refusal) keeps the dialog open.
  bool checkValue();
  std::vector<int> transKinds_, stocks_;
  int matKey_ = 0, centerKey_ = 0, batchKey_ = 0, batchCode_ = 0;
  QString matCode_, centerCode_;
};

class TInvQrtArtMultiEditor : public TInvQrtArtBaseMultiEditor {
 public:
  explicit TInvQrtArtMultiEditor(TInvQrtArtCDSFrame* editor) : TInvQrtArtBaseMultiEditor(editor) {}

  QString GetCaption() override;
  void BindFields() override;
  void EditLine() override;
  bool AskDetails() override;
  bool Confirm() override;

 private:
  TField *iqtr_TransKind = nullptr, *iqtr_MatKey = nullptr, *iqtr_Amount = nullptr, *iqtr_InvCenterKey = nullptr,
         *iqtr_InvBatchKey = nullptr, *iqtr_StockKey = nullptr, *iqtr_Desc = nullptr, *iqtr_ODesc = nullptr;
};
