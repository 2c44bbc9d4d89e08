// The print of one mean-date worksheet: its header as the master band over
// its lines, both carrying the values the calculator works out after the
// read, so that the paper shows what the screen shows. The column set is
// the user's choice of kind 746.
//
//   TPrnTemplate* t = CreateMeanDateDocPrnTmpl(layout);   // facility 831
//   static_cast<TMeanDateDocPrnTmpl*>(t)->SetDoc(params);  // the worksheet
#pragma once

#include "accounting/ledgers/ui/MeanDateDD_DM.h"
#include "ui/framework/PrnTemplate.h"

#include <memory>

class TZpdPrintDlg;

class TMeanDateDocPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TMeanDateDocPrnTmpl)
 public:
  TMeanDateDocPrnTmpl(TComponent* owner, int mdNum);
  // The design only (the print designer); it cannot run.
  TMeanDateDocPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TMeanDateDocPrnTmpl() override;

  std::unique_ptr<TMeanDateDocParams> Params;

  // The worksheet to print: the parameters copied, the master condition set.
  void SetDoc(const TMeanDateDocParams& params);
  void PrepareTheReport(bool background) override;
  void DynCDSAfterOpen(TDataSet* DataSet);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// Facility 831: the template with the column set `mdNum`.
TMeanDateDocPrnTmpl* CreateMeanDateDocPrnTmpl(int mdNum);
// The framework's print dialog captioned for the worksheets, on its settings
// page (whose tab is hidden).
TZpdPrintDlg* CreateMeanDateDocPrnDlg();
