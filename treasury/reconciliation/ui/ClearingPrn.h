// The prints of the clearing worksheet's two lists: the lines (kind 893),
// read again from the server with the worksheet's parameters and ordered by
// number, and the numbers (kind 894), built on the client from the lines
// the worksheet shows. Both print their amounts in the worksheet's
// currency.
//
//   auto* t = Create<TCLRTransesPrnTmpl>(nullptr);
//   t->Prepare(params);                 // what the lines' print command does
//   RunPrnTemplate(t, PrnModePreview);
#pragma once

#include "ui/framework/PrnTemplate.h"

#include <memory>

class TClientDataSet;
class TCLRTransParams;

class TCLRTransesPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TCLRTransesPrnTmpl)
 public:
  explicit TCLRTransesPrnTmpl(TComponent* owner);
  TCLRTransesPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TCLRTransesPrnTmpl() override;
  // A copy of the worksheet's parameters applied with the order.
  void Prepare(const TCLRTransParams& params);
  void OpenData(bool inThread) override;
  TCLRTransParams* Params() const { return params_.get(); }

 private:
  std::unique_ptr<TCLRTransParams> params_;
};

class TCLRFocusedNumsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TCLRFocusedNumsPrnTmpl)
 public:
  explicit TCLRFocusedNumsPrnTmpl(TComponent* owner);
  TCLRFocusedNumsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TCLRFocusedNumsPrnTmpl() override;
  // The worksheet's parameters and the lines its numbers are built from.
  void Prepare(const TCLRTransParams& params, TClientDataSet* lines);
  void OpenData(bool inThread) override;
  TCLRTransParams* Params() const { return params_.get(); }

 private:
  std::unique_ptr<TCLRTransParams> params_;
  TClientDataSet* lines_ = nullptr;
};

void RegisterClearingPrints();
