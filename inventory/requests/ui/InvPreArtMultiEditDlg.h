// The one property of the request sheet's marked lines the user sets at
// once, and its value: goods, kind, amount, warehouse, centre, batch,
// state, reserved, confirmed, description or other description. The
// editor keeps the choices, so the dialog opens with the previous ones; OK
// checks the value and keeps the dialog open when the check fails.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TDDField;
class TEdit;
class TLabel;
class TZfdCodeEdit;

inline constexpr char SIPAMultiEditCaption[] = "اصلاح يكباره سطرهاي علامتگذاري شده";
inline constexpr char SIPAMultiEditNoCenter[] =
    "كد مرکز تعيين نشده است. اين وضعيت منجر به حذف مرکز از سطرهاي علامتگذاري شده خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SIPAMultiEditNoOtherDesc[] =
    "شرح ديگر (لاتين)تعيين نشده است. اين وضعيت منجر به حذف شرح ديگر (لاتين)از سطرهاي علامتگذاري شده خواهد شد. آيا "
    "تاييد ميكنيد؟";

// The request editor's multi-edit choices.
struct TIPAMEParams {
  enum TEditKind : int {
    ekMat,
    ekTransKind,
    ekAmount,
    ekStock,
    ekCenter,
    ekBatch,
    ekState,
    ekReserved,
    ekConfirmed,
    ekDesc,
    ekODesc
  };
  int EditKind = ekMat;
  int MatKey = 0;
  QString MatCode;
  int TransKind = -1;
  Currency Amount;  // exact, as the lines hold it
  int StockKey = 0;
  int CenterKey = 0;
  QString CenterCode;
  int BatchKey = 0, BatchCode = 0;
  int State = 0;
  bool Reserved = false, Confirmed = false;
  QString ODesc, Desc;
};

class TInvPreArtMultiEditDlg : public TForm {
  VIVUR_CLASS(TInvPreArtMultiEditDlg)
 public:
  explicit TInvPreArtMultiEditDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Count = nullptr, *lbl_EditKind = nullptr, *lbl_Value = nullptr;
  TComboBox *cmb_EditKind = nullptr, *cmb_TransKind = nullptr, *cmb_Stock = nullptr, *cmb_State = nullptr;
  TZfdCodeEdit *edt_MatCode = nullptr, *edt_CenterCode = nullptr, *edt_BatchCode = nullptr;
  TEdit *edt_Amount = nullptr, *edt_Desc = nullptr, *edt_OtherDesc = nullptr;
  TCheckBox *cb_Reserved = nullptr, *cb_Confirmed = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // True on OK, every choice written back.
  static bool Execute(int markedCount, int centerKind, const TDDField* transKindDef, const TDDField* stateDef,
                      TIPAMEParams& params);

  void cmb_EditKindChange(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void fill(int markedCount, const TDDField* transKindDef, const TDDField* stateDef, const TIPAMEParams& params);
  void writeBack(TIPAMEParams& params) const;
  // The chosen value's check; false (or a refusal) keeps the dialog open.
  bool checkValue();
  std::vector<int> transKinds_, stocks_, states_;
  int centerKind_ = -1;
  int matKey_ = 0, centerKey_ = 0, batchKey_ = 0, batchCode_ = 0;
  QString matCode_, centerCode_;
};
