// Writing goods down to their normal unit price on a transfer sheet
// (TXferTransGenerator): for the sheet's warehouse, from the first day of
// the fiscal year to the sheet's date, every goods item (and batch) whose
// book value is above its normal unit price times its amount gets a
// transfer line with price change (45) and a counter line (47) bringing the
// same amount back at the normal unit price; goods costed by specific
// identification get one pair per unconsumed receipt lot, referring to it.
// The transfer lines get no price: it follows from the goods' costing
// method when the sheet is priced.
//
// The two statements read the books with "?" parameters (dates, warehouse,
// set key, codes); their sums are amounts again (a sum of bigint is numeric
// on PostgreSQL), and the value compared with the normal price uses the
// database's money product, so both backends select the same rows.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/ui/Forms.h"

#include <QString>
#include <functional>
#include <vector>

class TBitBtn;
class TComboBox;
class TEdit;
class TLabel;
class TRadioGroup;
class TXferInvArtCDSFrame;
class TZfdCodeEdit;
struct TQueryParam;
using TQueryParams = std::vector<TQueryParam>;

inline constexpr int FacXferGenNormPrice = 579;
inline constexpr char SXferGenTitle[] = "تبديل بهاي کالاها به \"اقل بهاي تمام شده و بهاي نرمال\"";
inline constexpr char SXferGenNoSet[] = "مجموعه کالا انتخاب نشده است.";
inline constexpr char SXferGenCodeOrder[] = "کد كالاي شروع بايد کوچکتر يا مساوي کد كالاي خاتمه باشد.";
inline constexpr char SXferGenReading[] = "خواندن اطلاعات از سرور";
inline constexpr char SXferGenAdding[] = "افزودن سطرها به برگه (تعداد = %d)";
inline constexpr char SXferGenPickMat[] = "انتخاب كالا";
inline constexpr char SXferGenRowFailed[] = "خطا حين افزودن سطر به برگه\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";

// The dialog's choices, kept by the generator from one run to the next.
struct TXferGenChoices {
  int MatCond = 0;  // 0 all goods, 1 a goods set, 2 a code range
  int SetKey = 0;
  QString StCode, EndCode, CodePat;
  QString TransDesc, XOTransDesc;
};

// The two statements (the text after "select") and their parameters:
// query A, goods not costed by specific identification, one row a goods
// item and batch; query B, goods of specific identification, one row an
// unconsumed receipt lot.
struct TXferGenQuery {
  QString Sql;
  TQueryParams Params;
};
TXferGenQuery XferGenQueryA(const TXferGenChoices& c, TDateTime fyStart, TDateTime date, int stockKey);
TXferGenQuery XferGenQueryB(const TXferGenChoices& c, TDateTime fyStart, TDateTime date, int stockKey);

class TXferInvArtGenConfirmDlg : public TForm {
  VIVUR_CLASS(TXferInvArtGenConfirmDlg)
 public:
  explicit TXferInvArtGenConfirmDlg(TComponent* owner);
  void AfterConstruction() override;
  void LoadChoices(const TXferGenChoices& c);
  TXferGenChoices Choices() const;
  // The enabling of the set and the code range by the condition.
  void rg_MatCondClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

  TRadioGroup* rg_MatCond = nullptr;
  TLabel *lbl_Set = nullptr, *lbl_MatStCode = nullptr, *lbl_MatEndCode = nullptr, *lbl_MatCodePat = nullptr,
         *lbl_InHandTransDesc = nullptr, *lbl_XOTransDesc = nullptr, *lbl_Msg = nullptr;
  TComboBox* cb_Set = nullptr;
  TBitBtn *btn_Set = nullptr, *btn_OK = nullptr, *btn_Cancel = nullptr;
  TZfdCodeEdit *edt_MatStCode = nullptr, *edt_MatEndCode = nullptr, *edt_MatCodePat = nullptr;
  TEdit *edt_InHandTransDesc = nullptr, *edt_XOTransDesc = nullptr;
  // The goods picker on a code edit's text (name search after "//", else
  // the goods tree); the chosen code replaces the text.
  void mat_CodeBtnClick(TZfdCodeEdit* edit);

 private:
  std::vector<int> setKeys_;
};

class TXferTransGenerator {
 public:
  explicit TXferTransGenerator(TXferInvArtCDSFrame& editor) : editor_(editor) {}
  // Facility 579, the dialog with the last choices, then both statements
  // and the lines; a failed row asks whether to go on.
  void Run();
  TXferGenChoices Choices;
  // The dialog; tests answer it.
  std::function<bool(TXferGenChoices& choices)> Confirm;

 private:
  TXferInvArtCDSFrame& editor_;
};
