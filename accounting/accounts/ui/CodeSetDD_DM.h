// The definition module of the code-pattern sets: dd_AccCodeSet (139) and
// dd_DetCodeSet (140), a code set with its lines (a description and a LIKE
// pattern over account, resp. detail codes, in gapped order), and the
// simple definitions of the code sets alone for their lists. One module for
// the process, made with the others at start.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TObject;

class TCodeSetDD_DM : public TDataModule {
  VIVUR_CLASS(TCodeSetDD_DM)
 public:
  explicit TCodeSetDD_DM(TComponent* owner);
  ~TCodeSetDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_AccCodeSet = nullptr;
  TDataSetDef* dsd_AccCodeSets = nullptr;
  TDataSetDef* dsd_AccCodeSetLines = nullptr;
  TDataDef* dd_SimpleAccCodeSet = nullptr;
  TDataSetDef* dsd_SimpleAccCodeSets = nullptr;
  TDataDef* dd_DetCodeSet = nullptr;
  TDataSetDef* dsd_DetCodeSets = nullptr;
  TDataSetDef* dsd_DetCodeSetLines = nullptr;
  TDataDef* dd_SimpleDetCodeSet = nullptr;
  TDataSetDef* dsd_SimpleDetCodeSets = nullptr;

  // The ellipsis of a pattern (grid column or data edit): the picker at the
  // pattern's code characters (wildcards dropped), the chosen code written
  // as the pattern.
  void acsl_SrchStrEditBtnClick(TObject* Sender);
  void dcsl_SrchStrEditBtnClick(TObject* Sender);
};

extern TCodeSetDD_DM* CodeSetDD_DM;
