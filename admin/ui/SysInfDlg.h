// The system information of one database, page by page: the company's
// names and group, the start date of the books in its own calendar, the
// main currency and the weekend; the default shapes of the code trees;
// the voucher, sales and payroll options. It edits a TSysInfRec; the window
// that opened it reads and writes the record on the server.
#pragma once

#include "admin/SysInfRec.h"
#include "platform/ui/Forms.h"

#include <vector>

class TAdminMainForm;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TPageControl;
class TRadioGroup;
class TTabSheet;
class TZfdCheckListBox;
class TZfdDateEdit;
class TZfdNumEdit;

inline constexpr char SSysInfDlgCaption[] = "مشخصات يک سيستم اطلاعاتي";
inline constexpr char SNotSpecifiedFmt[] = "\"%s\" تعيين نشده است.";
inline constexpr char SCompanyNameField[] = "نام شرکت";
inline constexpr char SStartDateField[] = "تاريخ شروع عمليات مالي";
inline constexpr char SEsfand30Refused[] = "30 اسفند به عنوان تاريخ شروع عمليات مالي قابل قبول نيست.";
inline constexpr char SFebruary29Refused[] = "29 فوريه به عنوان تاريخ شروع عمليات مالي قابل قبول نيست.";
inline constexpr char SRangeFmt[] = "\"%s\" بايد بين %d و %d باشد.";
inline constexpr char SWageYearIncomplete[] = "لطفا سال شروع سيستم دستمزد را به صورت کامل (4 رقمي) وارد کنيد";
inline constexpr char SSolarMonthRange[] = "%s تا %s";
inline constexpr char SLatinMonthRange[] = "%s to %s";
// Between the solar and the Christian numbering of a year.
inline constexpr int SolarToChristianYears = 621;

class TSysInfDlg : public TForm {
  VIVUR_CLASS(TSysInfDlg)
 public:
  explicit TSysInfDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPageControl* pc_SysInf = nullptr;
  TTabSheet *ts_General = nullptr, *ts_Accs = nullptr, *ts_Dets = nullptr, *ts_Arts = nullptr, *ts_Mats = nullptr,
            *ts_ICs = nullptr, *ts_GeoLocs = nullptr, *ts_Sales = nullptr, *ts_Wage = nullptr;
  // General.
  TLabel *lbl_CompanyName = nullptr, *lbl_CompanyOtherName = nullptr, *lbl_Group = nullptr,
         *lbl_StartDate = nullptr, *lbl_MainCurr = nullptr, *lbl_WeekEndHolidays = nullptr;
  TEdit *edt_CompanyName = nullptr, *edt_CompanyOtherName = nullptr, *edt_Group = nullptr;
  TZfdDateEdit* edt_StartDate = nullptr;
  TCheckBox* cb_StartDateIsLatin = nullptr;
  TComboBox *cb_MainCurr = nullptr, *cb_WeekEndHolidays = nullptr;
  // Accounts and detail accounts.
  TLabel *lbl_AccMainLevel = nullptr, *lbl_AccRootDigitCount = nullptr, *lbl_AccDefaultLevelCount = nullptr,
         *lbl_AccDefaultNumDigitCount = nullptr, *lbl_AccDefaultMainNumDigitCount = nullptr,
         *lbl_AccDefaultDetNumDigitCount = nullptr;
  TZfdNumEdit *edt_AccMainLevel = nullptr, *edt_AccRootDigitCount = nullptr, *edt_AccDefaultLevelCount = nullptr,
              *edt_AccDefaultMainNumDigitCount = nullptr, *edt_AccDefaultDetNumDigitCount = nullptr;
  TLabel *lbl_DetRootDigitCount = nullptr, *lbl_DetDefaultLevelCount = nullptr, *lbl_DetDigitCountHead = nullptr,
         *lbl_DetDefaultDigitCount = nullptr;
  TZfdNumEdit *edt_DetRootDigitCount = nullptr, *edt_DetDefaultLevelCount = nullptr,
              *edt_DetDefaultDigitCount = nullptr;
  // Vouchers.
  TCheckBox *cb_ResetArtNumEachYear = nullptr, *cb_FinalizeArtOrder = nullptr, *cb_AllowEmptyDraftArts = nullptr,
            *cb_UnitsInTotal = nullptr, *cb_CurrsInTotal = nullptr, *cb_KeepAuxTransOrder = nullptr;
  TRadioGroup* rg_NewArtsOperational = nullptr;
  // Goods, centres, geographic locations.
  TLabel *lbl_MatRootDigitCount = nullptr, *lbl_MatDefaultLevelCount = nullptr, *lbl_MatDigitCountHead = nullptr,
         *lbl_MatDefaultDigitCount = nullptr;
  TZfdNumEdit *edt_MatRootDigitCount = nullptr, *edt_MatDefaultLevelCount = nullptr,
              *edt_MatDefaultDigitCount = nullptr;
  TLabel *lbl_ICRootDigitCount = nullptr, *lbl_ICDefaultLevelCount = nullptr, *lbl_ICDigitCountHead = nullptr,
         *lbl_ICDefaultDigitCount = nullptr;
  TZfdNumEdit *edt_ICRootDigitCount = nullptr, *edt_ICDefaultLevelCount = nullptr, *edt_ICDefaultDigitCount = nullptr;
  TLabel *lbl_GLRootDigitCount = nullptr, *lbl_GLDefaultLevelCount = nullptr, *lbl_GLDigitCountHead = nullptr,
         *lbl_GLDefaultDigitCount = nullptr;
  TZfdNumEdit *edt_GLRootDigitCount = nullptr, *edt_GLDefaultLevelCount = nullptr, *edt_GLDefaultDigitCount = nullptr;
  // Sales.
  TCheckBox *cb_AllowCustICMismatch = nullptr, *cb_CheckCustCreInPreArts = nullptr;
  TLabel *lbl_LastManInvoiceSeries = nullptr, *lbl_LastManInvoiceNum = nullptr, *lbl_CheckCustCre = nullptr;
  TZfdNumEdit *edt_LastManInvoiceSeries = nullptr, *edt_LastManInvoiceNum = nullptr;
  TZfdCheckListBox* clb_CheckCustCre = nullptr;
  // Payroll.
  TCheckBox* cb_WDateIsLatin = nullptr;
  TLabel *lbl_WBaseYear = nullptr, *lbl_WBaseMonth = nullptr, *lbl_OrgUnits = nullptr;
  TZfdNumEdit* edt_WBaseYear = nullptr;
  TComboBox* cb_WBaseMonth = nullptr;
  TLabel *lbl_OURootDigitCount = nullptr, *lbl_OUDefaultLevelCount = nullptr, *lbl_OUDigitCountHead = nullptr,
         *lbl_OUDefaultDigitCount = nullptr;
  TZfdNumEdit *edt_OURootDigitCount = nullptr, *edt_OUDefaultLevelCount = nullptr, *edt_OUDefaultDigitCount = nullptr;
  TButton *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Fills the controls from the record, the currencies from the database.
  void LoadFrom(TAdminMainForm* window, TSysInfRec* rec, const QString& dbName);
  // Checks the entries in order and, when all pass, writes them into the
  // record; the first failing check raises and leaves the record as it was.
  void SaveTo();
  TSysInfRec* Rec() const { return rec_; }

  void FormCreate(TObject* Sender);
  void cb_StartDateIsLatinClick(TObject* Sender);
  void cb_WDateIsLatinClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  void RebuildWageMonths();
  std::vector<TZfdNumEdit*> codeShapeEdits() const;
  TSysInfRec* rec_ = nullptr;
};
