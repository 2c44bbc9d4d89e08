// The print templates of the analyses by receipt and payment instruments
// (DocAnalysis.h). The totals print each row kind in its colour, the total
// rows' labels in the cheque-book column and the compensating rows blank;
// the lines print their voucher numbers, and their sums per instrument and
// due state come from the column set's group rows (due state and
// instrument are groupable). The account, detail and entity prints derive
// from these.
#pragma once

#include "accounting/ledgers/ui/DocAnalysis.h"

class TField;

class TDocAnalysisPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TDocAnalysisPrnTmpl)
 public:
  using TBaseTransMDRepPrnTmpl::TBaseTransMDRepPrnTmpl;
  TDocAnalysisParams& DocParams() const { return static_cast<TDocAnalysisParams&>(*Params); }

  TField *LineKindField = nullptr, *DueStateField = nullptr;

  void DynCDSSetUpRunTime();
  // The grouping by the instruments' detail accounts, when chosen.
  void DynCDSAfterOpen(TDataSet* DataSet);
  // The cheque-book column joins the description controls.
  void PrepareTheReport(bool background) override;
  // Bold labels but on instrument rows; the row kind's colour on the band
  // and its child bands; nothing printed on a compensating row.
  void DetailBndBeforePrint(TBRCustomBand* Sender, bool& printIt);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

class TTransDocAnalysisPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TTransDocAnalysisPrnTmpl)
 public:
  using TBaseTransMDRepPrnTmpl::TBaseTransMDRepPrnTmpl;

  // The lines' voucher number (art_CalcNum) by the department choice.
  void DynCDSSetUpRunTime();

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};
