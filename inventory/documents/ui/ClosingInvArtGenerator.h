// The closing-stock generator (TClosingInvArtGenerator): the user fills a
// closing sheet's header and general counterparty in a closing editor that
// is never shown as a window, confirms the goods and the options in
// TClosingInvArtConfirmDlg, and the server makes the sheets (request 185);
// the sheets it made are listed in TGeneratedInvArtsDlg.
//
//   RegisterClosingInvArtGeneratorCommand();   // mi_NewInvClosing
//   RunClosingInvArtGenerator();                // the command itself
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <vector>

class TBaseInvArtCDSFrame;
class TBitBtn;
class TCheckBox;
class TClosingInvArtCDSFrame;
class TComboBox;
class TDOMNode;
class TEdit;
class TLabel;
class TMemo;
class TRadioGroup;
class TSpinEdit;
class TStringGrid;
class TZfdCodeEdit;

inline constexpr char SClosingGenTitle[] = "تشكيل برگه موجودي انتهاي دوره";
inline constexpr char SClosingGenWait[] = "سيستم در حال تشكيل برگه(هاي) انتهاي دوره ميباشد";
inline constexpr char SClosingGenNoLimit[] = "حداکثر تعداد سطرهاي هر برگه درج نشده است.";
inline constexpr char SClosingGenNoSet[] = "مجموعه کالا انتخاب نشده است.";
inline constexpr char SClosingGenCodeOrder[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SClosingGenMeanFin[] = "مانده حسابهاي موجودي كالاهاي \"ميانگين\" صفر شوند";
inline constexpr char SClosingGenSummary[] =
    "تاريخ: %s\rسري: %d\rشماره: %s\r\rانبار: %s\r\rشرح برگه: %s\r\rبخش (شعبه): %s\rشماره عطف: %s\rشماره ارجاع: "
    "%s\rشماره پيگيري: %s\r\rكد طرف حساب عمومي: %s\r%sشرح طرف حساب عمومي: %s";
inline constexpr char SClosingGenDetLine[] = "تفصيلي %d: %s\r";
inline constexpr char SGeneratedInvArtsTitle[] = "اطلاعات برگههاي انبار ايجاد شده";
inline constexpr char SGeneratedInvArtsNone[] = "شرايط تعيين شده منجر به ايجاد هيچ برگه انباري نشد.";
inline constexpr char SGeneratedInvArt[] =
    "برگه انبار %s:\rسري برگه: %d\rشماره برگه: %d\rشماره سند در تمام بخشها: %d\rشماره سند در بخش مربوط: %d\rشماره "
    "توالي: %d\rشماره مبنا: %d";

// The header of the sheets a server request makes, read from the new sheet
// of an editor that is never shown, with its summary for the user's
// confirmation (the closing generator, the stock-taking registration).
class TInvSheetHeaderInf {
 public:
  int KindKey = 0, StockKey = 0;
  TDateTime Date = 0;
  int Series = 0;
  QString Num, Desc, ODesc;
  int Dept = 0;
  QString RefNum, InvRefNum, InvONum;
  int OppAccKey = 0;
  int OppDetKeys[5] = {};
  QString OppDesc, OppODesc;
  // Shown in the summary only.
  QString StockName, OppAccCode, OppDetCodes[5];

  // The values from an editor's new header and general counterparty line.
  void TakeHeader(TBaseInvArtCDSFrame& frame);
  QString SummaryText() const;
};

class TClosingInvArtGenerator : public TInvSheetHeaderInf {
 public:
  // The dialog's choices.
  int CondKind = 0;  // 0 all goods, 1 the goods of a set, 2 a code range
  int Limit = 0;     // lines per sheet, 0 for no limit
  int SetKey = 0;
  QString TransDesc, StCode, EndCode, CodePat;
  bool MeanFin = true;

  // The header dialog of a hidden closing editor; false (nothing to do)
  // when the kind choice or the dialog is cancelled.
  bool ReadHeader();
  // The header's values; the line description becomes the sheet
  // description.
  void TakeHeader(TClosingInvArtCDSFrame& frame);
  // Request 185's attributes, in their order.
  void WriteRequest(const TDOMNode& req) const;
  // The request under its wait form; the reply's sheets listed.
  void SendRequest();
};

class TClosingInvArtConfirmDlg : public TForm {
  VIVUR_CLASS(TClosingInvArtConfirmDlg)
 public:
  explicit TClosingInvArtConfirmDlg(TComponent* owner);
  void AfterConstruction() override;

  TLabel* lbl_Msg = nullptr;
  TMemo* mm_Summary = nullptr;
  TRadioGroup* rg_MatCond = nullptr;
  TLabel* lbl_Set = nullptr;
  TComboBox* cb_Set = nullptr;
  TBitBtn* btn_Set = nullptr;
  TLabel *lbl_StCode = nullptr, *lbl_EndCode = nullptr, *lbl_CodePat = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr, *edt_CodePat = nullptr;
  TCheckBox* cb_Limit = nullptr;
  TLabel* lbl_Limit = nullptr;
  TSpinEdit* edt_Limit = nullptr;
  TLabel* lbl_TransDesc = nullptr;
  TEdit* edt_TransDesc = nullptr;
  TCheckBox* cb_MeanFin = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void LoadFrom(const TClosingInvArtGenerator& g);
  // The checks of OK; the choices into g. Raises with the refusal.
  void SaveTo(TClosingInvArtGenerator& g) const;
  int ChosenSetKey() const;
  void rg_MatCondClick(TObject* Sender);
  void cb_LimitClick(TObject* Sender);
  void btn_SetClick(TObject* Sender);
  void mat_CodeBtnClick(TZfdCodeEdit* edit);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  TClosingInvArtGenerator* target_ = nullptr;
  friend void RunClosingInvArtGenerator();
};

// The layout of the generated-sheet reports: a read-only memo filling the
// form and "خروج", which Escape presses as well.
void PlaceGeneratedSheetsMemo(TForm* form, const QString& caption, TMemo*& memo, TBitBtn*& close);

// The inventory sheets a server request made (its ASavedArtInf elements),
// one block each numbered in words; raises when it names none.
QString GeneratedInvArtsText(const TDOMNode& reply);

class TGeneratedInvArtsDlg : public TForm {
  VIVUR_CLASS(TGeneratedInvArtsDlg)
 public:
  explicit TGeneratedInvArtsDlg(TComponent* owner);
  void AfterConstruction() override;
  // The sheets of a reply; raises before showing when there are none.
  static void Execute(const TDOMNode& reply);
  // A given text under a given caption, in the same dialog.
  static void ShowText(const QString& caption, const QString& text);
  TMemo* mm_Text = nullptr;
  TBitBtn* btn_Close = nullptr;
};
void ShowGeneratedInvArts(const TDOMNode& reply);

// Facilities 487 and 488, the header, the dialog, the request; every
// cancellation ends silently.
void RunClosingInvArtGenerator();
void RegisterClosingInvArtGeneratorCommand();
