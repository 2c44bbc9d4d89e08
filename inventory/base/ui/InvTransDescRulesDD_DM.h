// The line description rules of inventory sheets (dd_InvTransDescRules,
// 196, over _InvTransDescRules): for a set of line kind groups (a check
// list of bits), the description of the lines. One module for the process.
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

class TInvTransDescRulesDD_DM : public TDataModule {
  VIVUR_CLASS(TInvTransDescRulesDD_DM)
 public:
  explicit TInvTransDescRulesDD_DM(TComponent* owner);
  ~TInvTransDescRulesDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_InvTransDescRules = nullptr;
  TDataSetDef* dsd_InvTransDescRules = nullptr;

  // The description template dialog in line mode over the field's text.
  void itdr_TransDescEditBtnClick(TObject* Sender);
};

extern TInvTransDescRulesDD_DM* InvTransDescRulesDD_DM;
TInvTransDescRulesDD_DM& RequireInvTransDescRulesDD();
