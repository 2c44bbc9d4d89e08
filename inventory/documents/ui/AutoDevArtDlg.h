// The accounting voucher that moves the deviation balances of the chosen
// inventory sheets (purchase deviations to the goods' stock, or
// consumption-rate deviations to the cost factors and centres): the user
// picks the deviation and the sheets, the accounting editor's new-voucher
// dialog gives the header, and the server builds and saves the voucher
// (request 192), answering its numbers.
//
//   TAutoDevArtDlg::Execute();   // the new-voucher rights and facility 526
#pragma once

#include "inventory/base/ui/InvArtsParams.h"
#include "platform/ui/Forms.h"

#include <memory>

class TBaseInvArtParamsFrame;
class TBitBtn;
class TDOMNode;
class TLabel;
class TRadioGroup;

inline constexpr char SAutoDevArtCaption[] = "تنظيم سند حسابداري انتقال مانده حسابهاي انحراف";
inline constexpr char SAutoDevArtInDev[] = "انتقال مانده حسابها (و تفصيليهاي) انحراف خريد به موجودي كالاها";
inline constexpr char SAutoDevArtOutDev[] =
    "انتقال مانده حسابها (و تفصيليهاي) انحراف نرخ مصرف به عوامل (و مراكز) هزينه";
inline constexpr char SAutoDevArtDeptMismatch[] =
    "وضعيت بخش (شعبه) تعيين شده در محدوده برگهها، با بخش (شعبه) سند حاصله مطابقت ندارد. در اين شرايط اگر يك يا چند "
    "حساب (يا تفصيلي) وابسته به بخش (شعبه) ديگري بوده ولي در اين فرايند داراي مانده باشند، ايجاد سند با خطا مواجه "
    "خواهد شد.\r\rآيا تاييد ميكنيد؟";
inline constexpr char SAutoDevArtConfirm[] =
    "تاييد %s.\r\rمشخصات سند حسابداري حاصله:\rتاريخ: %s\rشرح عمومي: %s\rبخش (شعبه): %s\r\rآيا ادامه عمليات (تشكيل "
    "سند حسابداري انتقال مانده) را تاييد ميكنيد؟";
inline constexpr char SAutoDevArtDone[] =
    "يك سند حسابداري جديد براي انتقال مانده حسابها (و تفصيليهاي) انحراف تشكيل و در سيستم ذخيره شد.\r\rشماره سند "
    "جديد در تمام بخشها: %d\rشماره سند در بخش مربوط: %d\rشماره توالي: %d\rشماره مبنا: %d";

// The sheets whose deviation lines the voucher clears; the server reads
// the lines under this alias.
class TAutoDevArtParams : public TInvArtsParams {
 public:
  QString GetStockKeyCol() const override { return QStringLiteral("itm.itr_StockKey"); }
  // The sheet range as the request's <Sheets> element: values, never a
  // condition text.
  void WriteSheets(const TDOMNode& sheets) const;
};

class TAutoDevArtDlg : public TForm {
  VIVUR_CLASS(TAutoDevArtDlg)
 public:
  explicit TAutoDevArtDlg(TComponent* owner);
  ~TAutoDevArtDlg() override;
  void AfterConstruction() override;

  TRadioGroup* rg_Kind = nullptr;
  TLabel* lbl_Msg = nullptr;
  TBaseInvArtParamsFrame* ContentFrame = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  bool ForOutDev = false;
  // The new voucher's header.
  int Dept = 0;
  TDateTime Date = 0;
  QString Desc, ODesc;
  int Kind = 0, RefNum = 0, State = 0;
  // The reply.
  int Key = 0, Num = 0, NumInDept = 0;

  // The choice and the sheet range into the dialog.
  void InitData();
  // OK: the range is validated and taken, opening processing off and the
  // operational and verified sheets only. Raises with the frame's message.
  void Confirm();
  // The header from the accounting editor's new-voucher dialog; cancelling
  // it aborts silently.
  void TakeHeader();
  // The department warning when the sheets are not all of the voucher's
  // department, then the confirmation; false when the user declines.
  bool AskToGo();
  // Request 192 and its reply; the result's message.
  void SendRequest();

  void FormCloseQuery(TObject* Sender, bool& CanClose);

  // The new-voucher rights and 526, the dialog, then the steps above.
  static bool Execute();

 private:
  std::unique_ptr<TAutoDevArtParams> params_;
};

void RegisterAutoDevArtCommand();
