// The prints of the saved discrepancy statements: the list (kind 216), the
// summary of one statement (217) and the statement over its lines (218, a
// master and detail print). Each template keeps its own copy of the
// frame's parameters, reads the same rows and fills the same computed
// columns the frame does.
//
//   auto* t = Create<TReconListPrnTmpl>(nullptr);
//   t->Prepare(frame->ListParams());   // what the list's print command does
#pragma once

#include "treasury/reconciliation/ui/ReconList.h"
#include "ui/framework/PrnTemplate.h"

#include <memory>

class TReconListPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TReconListPrnTmpl)
 public:
  explicit TReconListPrnTmpl(TComponent* owner);
  // The design only (the print designer); it cannot run.
  TReconListPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TReconListPrnTmpl() override;
  void Prepare(const TReconListParams& params);
  TReconListParams* Params() const { return params_.get(); }

 private:
  std::unique_ptr<TReconListParams> params_;
};

class TReconBrfPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TReconBrfPrnTmpl)
 public:
  explicit TReconBrfPrnTmpl(TComponent* owner);
  TReconBrfPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TReconBrfPrnTmpl() override;
  void Prepare(const TReconBrfParams& params);
  TReconBrfParams* Params() const { return params_.get(); }

 private:
  std::unique_ptr<TReconBrfParams> params_;
  std::vector<TReconBrfSum> sums_;
};

class TReconTransListPrnTmpl : public TMDTemplate {
  VIVUR_CLASS(TReconTransListPrnTmpl)
 public:
  explicit TReconTransListPrnTmpl(TComponent* owner);
  TReconTransListPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TReconTransListPrnTmpl() override;
  void Prepare(const TReconTransListParams& params);
  void PrepareTheReport(bool background) override;
  TReconTransListParams* Params() const { return params_.get(); }

 protected:
  void BindDataDef(TDataDef* dataDef) override;

 private:
  std::unique_ptr<TReconTransListParams> params_;
};

// Registers kinds 216 to 218 for their templates and column sets.
void RegisterReconListPrints();
