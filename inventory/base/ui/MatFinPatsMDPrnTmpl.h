// The print of the posting patterns: each pattern with its main accounts
// and then its counterparty rules, both lists optional. The dialog chooses
// the pricing methods (at least one), standard or non-standard patterns or
// both, and the patterns' conditions (group 18) and order; the code always
// ends the order.
//
//   auto* t = CreateMatFinPatsPrnTmpl();   // facility 384
//   t->Params->PriceMethods = 1 << 3;      // FIFO only
//   t->ApplyParams();
//   RunPrnTemplate(...);
#pragma once

#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

class TCheckBox;
class TCheckListBox;
class TDataSetDef;
class TFilterCDSFrame;
class TFilterDef;
class TRadioGroup;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;

inline constexpr char SMatFinPatsPrintTitle[] = "چاپ فهرست الگوهاي عمليات مالي";
inline constexpr char SNoPriceMethodChosen[] = "هيچ يک از انواع روشهاي تعيين بها انتخاب نشده است.";
inline constexpr int MatFinPatsFilterGroup = 18;
// The five pricing methods, bit n for method n.
inline constexpr int AllPriceMethods = 31;

enum TMatFinPatStdFilter : int { mfsStdOnly = 0, mfsNonStdOnly = 1, mfsBoth = 2 };

class TMatFinPatsParams : public TReportParams {
 public:
  TMatFinPatsParams();
  ~TMatFinPatsParams() override;

  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  int PriceMethods = AllPriceMethods;
  int FullPriceMethods = AllPriceMethods;
  TMatFinPatStdFilter StdFilter = mfsBoth;
  bool HideMainAccs = false;
  bool HideOppRules = false;

  // The patterns' WHERE and ORDER BY over their dataset definition.
  QString WhereText(TDataSetDef* dsd) const;
  QString OrderText(TDataSetDef* dsd) const;
};

class TMatFinPatsMDPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TMatFinPatsMDPrnTmpl)
 public:
  TMatFinPatsMDPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet, TOrvaCDS* templateDataSet,
                       IAppServer* broker, TDataDef* dataDef);
  // The design only (the print designer): the three bands bound.
  TMatFinPatsMDPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TMatFinPatsMDPrnTmpl() override;
  QStringList DfmResources() const override;

  TBRBand* RulesHdrBnd = nullptr;
  TBRSubDetail* RulesBnd = nullptr;
  TBRBand* RulesFtrBnd = nullptr;
  std::unique_ptr<TMatFinPatsParams> Params;

  // The parameters onto the dataset: the patterns' conditions and order,
  // the details' orders.
  void ApplyParams();
  // The patterns' definition of the template's dataset (the design's for
  // the designers' template).
  TDataSetDef* PatsDSD() const;
  void PrepareTheReport(bool background) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// The content page: the pricing methods, the standard filter and the two
// lists to leave out.
class TMatFinPatsPrnContentFrame : public TFrame {
  VIVUR_CLASS(TMatFinPatsPrnContentFrame)
 public:
  explicit TMatFinPatsPrnContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TCheckListBox* clb_PriceMethods = nullptr;
  TRadioGroup* rg_StdFilter = nullptr;
  TCheckBox *cb_HideMainAccs = nullptr, *cb_HideOppRules = nullptr;

  void LoadFrom(const TMatFinPatsParams& params);
  // Refuses an empty choice of methods.
  void CheckSetup() const;
  void ApplyTo(TMatFinPatsParams& params) const;
};

class TMatFinPatPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TMatFinPatPrnDlg)
 public:
  explicit TMatFinPatPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TMatFinPatsPrnContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The print with the column set of the settings (facility 384).
TMatFinPatsMDPrnTmpl* CreateMatFinPatsPrnTmpl();
