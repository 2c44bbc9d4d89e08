// The options of the automatic purchase-request lines: the source (the
// issue lines of a request sheet, a goods set or a goods code range), the
// kind, warehouse, supply centre and description of the new lines. OK
// checks the choices in a fixed order and keeps the dialog open on a
// failure; Cancel leaves the options as they were.
#pragma once

#include "platform/ui/Forms.h"

class TAutoPreTrsInsParams;
class TBitBtn;
class TCheckBox;
class TComboBox;
class TDDField;
class TEdit;
class TLabel;
class TSpeedButton;
class TZfdCodeEdit;

inline constexpr char SAutoPreTransNoSheet[] = "برگه درخواست انتخاب نشده است.";
inline constexpr char SAutoPreTransNoSet[] = "مجموعه کالا انتخاب نشده است.";
inline constexpr char SAutoPreTransCodeOrder[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SAutoPreTransNoKind[] = "نوع رخداد تعيين نشده است.";
inline constexpr char SAutoPreTransNoStock[] = "براي پردازش با توجه به انبار، تعيين \"انبار\" الزامي است.";

class TAutoPreTransDlg : public TForm {
  VIVUR_CLASS(TAutoPreTransDlg)
 public:
  explicit TAutoPreTransDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Heading = nullptr, *lbl_Kind = nullptr, *lbl_InvPreArt = nullptr, *lbl_Set = nullptr,
         *lbl_MatStCode = nullptr, *lbl_MatEndCode = nullptr, *lbl_MatCodePat = nullptr, *lbl_TransKind = nullptr,
         *lbl_Stock = nullptr, *lbl_InvCenter = nullptr, *lbl_Desc = nullptr, *lbl_DescNote = nullptr;
  TComboBox *cb_Kind = nullptr, *cb_Set = nullptr, *cmb_TransKind = nullptr;
  TEdit *edt_InvPreArtDesc = nullptr, *edt_Desc = nullptr;
  TSpeedButton *btn_InvPreArt = nullptr, *btn_Set = nullptr;
  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr, *edt_StockCode = nullptr,
               *edt_InvCenterCode = nullptr;
  TCheckBox *cb_NegativePreRemOnly = nullptr, *cb_SingleStockRem = nullptr, *cb_UseLastCenterKey = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // The options into the controls; the kinds 0 to 5 of the lines' kind
  // field (its pick list is the sheet kind's).
  void Start(TAutoPreTrsInsParams& params, TDDField* transKind);
  // The controls into the options (after OK).
  void Save(TAutoPreTrsInsParams& params);

  void cb_KindChange(TObject* Sender);
  void btn_InvPreArtClick(TObject* Sender);
  void btn_SetClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The chosen kind, or -1.
  int ChosenTransKind() const;

 private:
  // The OK's checks in their order; the codes become keys.
  void checkChoices();
  void pickMatCode(TZfdCodeEdit* edit);
  int invPreArtKey_ = 0;
  int dept_ = 0;
  int stockKey_ = 0, centerKey_ = 0;
};
