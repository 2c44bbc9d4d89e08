// What the entity's reports by periods share (its summary by date periods,
// its due-date status): the content page's entity code and report form,
// the report dialog's pages around the content ("محدوده" the voucher range,
// "شرايط" the lines filter) and the print dialog's pages around the entity
// range ("اسناد", "شرايط" of the entities and of the lines, "ترتيب
// نهادها", then the printer). A report adds its own choices through the
// hooks.
#pragma once

#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "treasury/receipts/ui/CFCAPRepBase.h"

#include <functional>

class TComboBox;
class TFilterCDSFrame;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;

// The entity code (its caption given) and the report form.
class TCFCAPPeriodContentFrame : public TFrame {
  VIVUR_CLASS(TCFCAPPeriodContentFrame)
 public:
  explicit TCFCAPPeriodContentFrame(TComponent* owner) : TFrame(owner) {}

  TLabel *lbl_AccPackCode = nullptr, *lbl_Zfd = nullptr;
  TZfdCodeEdit* edt_AccPackCode = nullptr;
  TComboBox* cb_Zfd = nullptr;

 protected:
  // The code at the top, the form at formTop (in tab order).
  void buildCode(const char* codeCaption);
  void buildForm(int formTop);
  void loadCodeAndForm(TTransMDRepParams& p, bool reportCreated);
  // The code to its entity (SCFCAPNoAccPack when empty).
  void checkCode();
  // SNoTransRepForm without a chosen form.
  void checkForm() const;
  void saveCodeAndForm(TTransMDRepParams& p, bool reportCreated) const;

 private:
  int key_ = 0;
  QString code_;
};

// "محتوي" (the content page the report makes), "محدوده", "شرايط".
class TCFCAPPeriodReportDlg : public TReportDlg {
  VIVUR_CLASS(TCFCAPPeriodReportDlg)
 public:
  explicit TCFCAPPeriodReportDlg(TComponent* owner) : TReportDlg(owner) {}

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TAccDateLedgerArtRangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

 protected:
  // The pages; the content frame is made on its sheet by `content`.
  void buildPages(const char* caption, const std::function<TCFCAPPeriodContentFrame*(TTabSheet*)>& content);
  void loadRangeAndFilter(TDateLedgerMDRepParams& p);
};

// "نهادها" (the report's entity range page), "اسناد", "شرايط", "ترتيب
// نهادها", the printer page.
class TCFCAPPeriodPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCAPPeriodPrnDlg)
 public:
  explicit TCFCAPPeriodPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}

  TTabSheet *ts_AccPacks = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TPageControl* pc_Filter = nullptr;
  TTabSheet *ts_AccPackFilter = nullptr, *ts_ArtFilter = nullptr;
  TAccDateLedgerArtRangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame *AccPackFilterFrame = nullptr, *ArtFilterFrame = nullptr;
  TSortOrderFrame* AccPackSortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  // The code order, the report's choices, the voucher range, then the base.
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;

 protected:
  void buildPages(const char* caption, const std::function<TCFCAPPrnRangeFrame*(TTabSheet*)>& content);
  // The template this dialog prints (null for any other) and the report's
  // own choices on the entity page.
  virtual TDateLedgerMDRepPrnTmpl* templateOf(IZpdPrintTarget* tpl) const = 0;
  virtual void loadChoices(TDateLedgerMDRepParams& p) = 0;
  virtual void checkChoices() = 0;
  virtual void saveChoices(TDateLedgerMDRepParams& p) = 0;

 private:
  TCFCAPPrnRangeFrame* content_ = nullptr;
};
