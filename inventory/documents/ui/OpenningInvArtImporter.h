// The two fills of a saved opening-stock sheet that the server does: many
// goods at once by a goods description (request 174, the dialog
// "افزودن يكباره تعدادي كالا"), or the end stock of the previous year's
// closing sheet the user picks (request 186). The editor's commands call
// them after its own checks and reload the sheet when they answer true.
//
//   RegisterOpenningInvArtImporters();   // the module's client registration
#pragma once

#include "inventory/documents/ui/SelectMultiMatFrame.h"

class TBitBtn;
class TDOMNode;
class TOpenningInvArtCDSFrame;
class TZfdNumEdit;

inline constexpr char SOpenningMultiMatCaption[] = "افزودن يكباره تعدادي كالا";
inline constexpr char SOpenningMultiMatAdded[] = "تعداد %d سطر به برگه افزوده شد.";
inline constexpr char SOpenningMultiMatNoMFP[] =
    "الگوي عمليات مالي براي %d كالا فاقد حساب و تفصيليهاي اصلي موجودي براي انبار برگه (يا تمام انبارها) ميباشد.";
inline constexpr char SOpenningMultiMatNoStockDet[] =
    "حساب و تفصيليهاي اصلي در الگوي عمليات مالي %d كالا وابسته به تفصيلي انبار تعريف شدهاند اما انبار برگه فاقد "
    "تفصيلي ميباشد.";
inline constexpr char SOpenningMultiMatNoBatch[] = "%d كالا وابسته به بچ تعريف شدهاند اما پيشفرض كد بچ تعيين نشده است.";
inline constexpr char SOpenningClosingFirstYear[] =
    "برگه موجودي ابتداي دوره مربوط به سال اول بهرهبرداري از سيستم است. فراخواني موجودي انتهاي دوره از \"سال قبل\" "
    "ميسر نيست. آيا ادامه عمليات را تاييد ميكنيد؟";

class TOpenningMultiMatParams : public TSelectMultiMatParams {
 public:
  int BatchCode = 0;
  int BatchKey = 0;  // 0: none
  QString Desc;
  int ArtKey = 0;
  bool NonDupMats = false;

  void Assign(const TSelectMultiMatParams& source) override;
  // Request 174's attributes, in their order.
  void WriteRequest(const TDOMNode& root) const;
};

class TOpenningMultiMatFrame : public TSelectMultiMatFrame {
  VIVUR_CLASS(TOpenningMultiMatFrame)
 public:
  explicit TOpenningMultiMatFrame(TComponent* owner) : TSelectMultiMatFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_TransInfMsg = nullptr, *lbl_BatchCode = nullptr, *lbl_Desc = nullptr;
  TZfdNumEdit* edt_BatchCode = nullptr;
  TEdit* edt_Desc = nullptr;
  TCheckBox* cb_NonDupMats = nullptr;
  // The default batch ValidateInput resolved from its code.
  int BatchKey = 0;

  // The base checks, then the batch: a code other than 0 becomes its key
  // (an unknown one offers the batch list; any other answer aborts).
  void ValidateInput() override;
  void LoadFromParams(const TSelectMultiMatParams& params) override;
  void SaveToParams(TSelectMultiMatParams& params) override;
  void edt_BatchCodeButtonClick(TObject* Sender);
};

class TOpenningMultiMatDlg : public TForm {
  VIVUR_CLASS(TOpenningMultiMatDlg)
 public:
  explicit TOpenningMultiMatDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TOpenningMultiMatFrame* ContentFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // OK runs the frame's checks; a refusal is shown and the dialog stays.
  void FormCloseQuery(TObject* Sender, bool& CanClose);
};

// The description in, the dialog shown; on OK the choices written back.
bool ShowOpenningMultiMatDlg(TOpenningMultiMatParams& params);

class TOpenningInvArtImporter {
 public:
  // True when the request was sent (the sheet then changed on the server).
  static bool ImportMultiMat(TOpenningInvArtCDSFrame* editor);
  static bool ImportClosing(TOpenningInvArtCDSFrame* editor);
  // The reply of 174 as its one message.
  static QString MultiMatReplyText(const TDOMNode& reply);
};

// The opening editor's fills of many goods and of the closing sheet.
void RegisterOpenningInvArtImporters();
