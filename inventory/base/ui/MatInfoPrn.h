// The print of the goods information: one block per operational goods item
// of a code range (or of the item the summary shows), its main record with
// the counts, tree position, pending amounts and stock figures the summary
// works out, over its warehouses in the fiscal window with their amounts,
// prices and exitable prices (report kind 532).
//
//   auto* t = Create<TMatInfoPrnTmpl>(nullptr);      // facility 432, silently
//   t->Params->StCode = t->Params->EndCode = code;
//   // a TMatInfoPrnDlg: LoadSetup, CheckSetup, ApplySetup; then RunPrnTemplate
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TBRCustomBand;
class TCheckBox;
class TDataSet;
class TFilterCDSFrame;
class TFilterDef;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;

inline constexpr int MatInfoPrnKind = 532;
// The stored filters the conditions page offers.
inline constexpr int MatInfoFilterKind = 20;
inline constexpr char SMatInfoPrnCaption[] = "چاپ خلاصه اطلاعات کالا(ها)";
inline constexpr char SMatInfoPrnNoGoods[] = "در محدوده انتخاب شده هيچ كالاي عملياتي وجود ندارد.";

class TMatInfoParams : public TReportParams {
 public:
  // The three page options start from the user's master-detail print
  // settings.
  TMatInfoParams();
  ~TMatInfoParams() override;
  TMatInfoParams(const TMatInfoParams&) = delete;
  TMatInfoParams& operator=(const TMatInfoParams&) = delete;

  bool PrintEmptyMats = true, ForceNewPage = false, ResetPageNum = false;
  // Empty: an open end.
  QString StCode, EndCode;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;

  // The user's conditions, operational goods only, the code range; the
  // codes quoted, never pasted.
  QString WhereText(TDataSetDef* dsd) const;
  // The user's sort, then the goods code.
  QString OrderText(TDataSetDef* dsd) const;
};

class TMatInfoPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TMatInfoPrnTmpl)
 public:
  // Facility 432 (a silent refusal); the column set of kind 532.
  explicit TMatInfoPrnTmpl(TComponent* owner);
  // The design only (the print designer): the two bands bound.
  TMatInfoPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TMatInfoPrnTmpl() override;

  std::unique_ptr<TMatInfoParams> Params;

  TDataSetDef* MatsDSD() const;
  TDataSetDef* StocksDSD() const;
  // The goods' condition and order, the warehouse lines of the fiscal
  // window.
  void ApplyParams();
  void CreateParams(TDataDef* dataDef) override;
  void PrepareTheReport(bool background) override;
  // Then the figures of every goods item and its warehouses; a range
  // without operational goods stops the print with its message.
  void OpenData(bool inThread) override;
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& PrintBand);
  void ReportZpdGetStatMsg(TDataSet* dataSet, bool& update, QString& msg);

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  TDataSet* stocksDataSet() const;
  bool masterPrinted_ = true;
};

// Pages "محتوي" (the code range and the three page options), "شرايط",
// "ترتيب", then the printer's.
class TMatInfoPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TMatInfoPrnDlg)
 public:
  explicit TMatInfoPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TZfdCodeEdit *edt_StCode = nullptr, *edt_EndCode = nullptr;
  TCheckBox *cb_HideEmptyMats = nullptr, *cb_EachMatInNewPage = nullptr, *cb_ResetPageNum = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  // The start code may not sort after the end code.
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
  void cb_EachMatInNewPageClick(TObject* Sender);
  void edt_MatCodeClick(TZfdCodeEdit* edit);
};

// The summary's print of one goods item: the dialog, then the run.
void PrintMatInfo(const QString& code);
