// The voucher list's prints: the list itself (TArtListPrnTmpl, a simple
// template on dd_Art with the list's parameters, the states mask used as it
// stands for every module, and its print dialog), and the listed vouchers
// in their module's voucher print. The list print's dialog is in
// ArtListDlg.h.
//
//   auto* t = TArtListPrnTmpl::Make(nullptr, false);
//   t->SetParams(frame->ArtParams());   // the print facility of the module
//   t->ApplyParams();
//   RunPrnTemplate(p, PrnModePrint);
#pragma once

#include "ui/framework/PrnTemplate.h"

#include <memory>

class TArtListCDSFrame;
class TArtListFrameParams;

class TArtListPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TArtListPrnTmpl)
 public:
  explicit TArtListPrnTmpl(TComponent* owner);
  ~TArtListPrnTmpl() override;
  static TArtListPrnTmpl* Make(TComponent* owner, bool forExcel);

  std::unique_ptr<TArtListFrameParams> Params;

  // The print facility of the parameters' module (117, 313, 458, 616,
  // 885): for the spreadsheet an error, otherwise the refusal message and a
  // silent abort; then the parameters are taken.
  void SetParams(const TArtListFrameParams& p);
  void CreateParams(TDataDef* dataDef) override;
  // The print's WHERE (the states mask unchanged for every module), order,
  // line-count join and report texts.
  void ApplyParams();
  void DynCDSCalcFields(TDataSet* DataSet);
};


// The listed vouchers in the module's voucher print (TArtPrnDlg), with the
// list's range, conditions and order and the current fiscal year.
void PrintListedArts(TArtListCDSFrame* frame);
