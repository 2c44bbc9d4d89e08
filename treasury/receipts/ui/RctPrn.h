// Receipt printing: the print definitions of a receipt with its voucher's
// lines (dd_CFCRct: the receipt and voucher over the main lines and the
// counterparty lines, by the category's nature), the column-set template
// that prints one receipt or a category's set, the template of the receipt
// list, and the print dialogs with their content frames.
//
//   auto* t = Create<TRctMDPrnTmpl>(nullptr);   // 330 and 335 first
//   t->Params->SingleRct = true;
//   t->Params->RctKey = key;
//   t->PrepareReceiptQuery();                   // kind and column set of its category
//   RunPrnTemplate(p, PrnModePrint);
#pragma once

#include "treasury/receipts/ui/RctDD_DM.h"
#include "treasury/receipts/ui/RctDlgs.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <memory>

class TBRBand;
class TBRCustomBand;
class TBRSubDetail;
class TCheckBox;
class TFilterCDSFrame;
class TRctsParams;
class TSortOrderFrame;
class TTabSheet;

inline constexpr char SRctPrnGone[] = "رسيد مورد نظر يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SRctPrnCatGone[] = "نوع رسيد مورد نظر يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SRctPrnAllCats[] = "RctMDPanTmpl with AllRctCats.";
// A cancelled receipt's background in the list print.
inline constexpr unsigned RctPrnCanceledColor = 0xD2E6D2;

class TCFCRctDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCRctDD_DM)
 public:
  explicit TCFCRctDD_DM(TComponent* owner);
  ~TCFCRctDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_CFCRct = nullptr;
  TDataSetDef *dsd_CFCRct = nullptr, *dsd_MajorTranses = nullptr, *dsd_MinorTranses = nullptr;

  // Expands the shared voucher and line groups.
  void DataModuleCreate(TObject* Sender);
};

extern TCFCRctDD_DM* CFCRctDD_DM;
TCFCRctDD_DM& RequireCFCRctDD(TComponent* owner = nullptr);

class TRctMDPrnTmpl : public TMDTemplate, public IRctsParamsHolder {
  VIVUR_CLASS(TRctMDPrnTmpl)
 public:
  // Needs 330 and 335; kind 231 without a column set until the query.
  explicit TRctMDPrnTmpl(TComponent* owner);
  // Unbound: the design only (the print designer).
  TRctMDPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TRctMDPrnTmpl() override;
  QStringList DfmResources() const override;

  TBRBand *MinorHdrBnd = nullptr, *MinorFtrBnd = nullptr;
  TBRSubDetail* MinorDetBnd = nullptr;
  std::unique_ptr<TRctsParams> Params;
  TRctsParams* RctsParams() const override { return Params.get(); }

  // One receipt or a category's set: the kind and column set of the
  // category, the master's WHERE and the two line lists' WHEREs.
  void PrepareReceiptQuery();
  void PrepareTheReport(bool background) override;
  void CreateParams(TDataDef* dataDef) override;
  void DynCDSCalcFields(TDataSet* DataSet);

  TDataSetDef* MasterDef();
  TDataSetDef* MajorDef();
  TDataSetDef* MinorDef();

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// The receipt list's print (the list's kind); needs 330.
class TRctsPrnTmpl : public TSimpleTemplate, public IRctsParamsHolder {
  VIVUR_CLASS(TRctsPrnTmpl)
 public:
  explicit TRctsPrnTmpl(TComponent* owner);
  TRctsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TRctsPrnTmpl() override;
  void CreateParams(TDataDef* dataDef) override;
  void PrepareTheReport(bool background) override;
  // The clauses and captions of the template's own dataset definition.
  void PrepareQuery();
  TRctsParams* RctsParams() const override { return Params.get(); }
  void DetailBandBeforePrint(TBRCustomBand* Sender, bool& PrintBand);
  void DynCDSCalcFields(TDataSet* DataSet);
  std::unique_ptr<TRctsParams> Params;
};

// A category's set: the category is chosen, the page options added.
class TRctMDContentFrame : public TRctBaseContentFrame {
  VIVUR_CLASS(TRctMDContentFrame)
 public:
  explicit TRctMDContentFrame(TComponent* owner) : TRctBaseContentFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox *cb_EachRctInNewPage = nullptr, *cb_ResetPageNum = nullptr, *cb_HideMinorPart = nullptr;

  void ParamsToControls(const TRctsParams& p) override;
  void ControlsToParams(TRctsParams& p) override;
};

// The list's print content: cancelled receipts coloured, natures checked.
class TRctZpdContentFrame : public TRctBaseContentFrame {
  VIVUR_CLASS(TRctZpdContentFrame)
 public:
  explicit TRctZpdContentFrame(TComponent* owner) : TRctBaseContentFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox* cb_ColorCanceled = nullptr;

  void LoadFor(const TRctsParams& p, bool forExcel);
  void ControlsToParams(TRctsParams& p) override;
  void CheckParams() override;
};

class TRctSinglePrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TRctSinglePrnDlg)
 public:
  explicit TRctSinglePrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;
  TCheckBox* cb_HideMinorPart = nullptr;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TRctMultiPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TRctMultiPrnDlg)
 public:
  explicit TRctMultiPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TRctMDContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TRctsPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TRctsPrnDlg)
 public:
  explicit TRctsPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TRctZpdContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TRctCatsPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TRctCatsPrnDlg)
 public:
  explicit TRctCatsPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;
};
