// The general counterparty rules of inventory sheets (dd_InvArtDescRules,
// 195, over _InvArtDescRules): for a sheet class, ranges of sheet-kind and
// warehouse codes and a centre code pattern, the counterparty account with
// up to five details and the counterparty line's description. The module
// holds the handlers of its fields; one module for the process.
//
//   QString caption;
//   InvArtDescRulesDD_DM->InvArtClassStr(5, caption);   // "نقل و انتقال"
#pragma once

#include "inventory/base/ui/AccDetLinks.h"
#include "platform/ui/Forms.h"

class TClientDataSet;
class TDataDef;
class TDataSetDef;
class TDDField;
class TField;

inline constexpr char SInvArtClassNotSet[] = "کلاس برگه انبار تعيين نشده است.";

class TInvArtDescRulesDD_DM : public TDataModule {
  VIVUR_CLASS(TInvArtDescRulesDD_DM)
 public:
  explicit TInvArtDescRulesDD_DM(TComponent* owner);
  ~TInvArtDescRulesDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_InvArtDescRules = nullptr;
  TDataSetDef* dsd_InvArtDescRules = nullptr;

  // The pick-list caption of a sheet class; false (caption empty) outside
  // the classes.
  bool InvArtClassStr(int cls, QString& caption) const;

  // ---- handlers of dsd_InvArtDescRules ----
  void acc_KeyValidate(TField* Sender) { links_.AccKeyValidate(Sender); }
  void det_KeyValidate(TField* Sender) { links_.DetKeyValidate(Sender); }
  void acc_CodeValidate(TField* Sender) { links_.CodeValidate(Sender, false); }
  void det_CodeValidate(TField* Sender) { links_.CodeValidate(Sender, true); }
  void acc_NameValidate(TField* Sender) { links_.NameValidate(Sender); }
  void det_NameValidate(TField* Sender) { links_.NameValidate(Sender); }
  void acc_CodeEditBtnClick(TObject* Sender) { links_.Pick(Sender, false, false, 2); }
  void det_CodeEditBtnClick(TObject* Sender) { links_.Pick(Sender, true, false, 2); }
  void acc_NameEditBtnClick(TObject* Sender) { links_.Pick(Sender, false, true, 2); }
  void det_NameEditBtnClick(TObject* Sender) { links_.Pick(Sender, true, true, 1); }
  void st_CodeEditBtnClick(TObject* Sender);
  void iak_CodeEditBtnClick(TObject* Sender);
  void ic_CodeEditBtnClick(TObject* Sender);
  void iadr_TransDescEditBtnClick(TObject* Sender);
  void iadr_InvArtClassDescideByValue(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged);

 private:
  TAccDetLinks links_;
};

extern TInvArtDescRulesDD_DM* InvArtDescRulesDD_DM;
// Raises when the module was not made.
TInvArtDescRulesDD_DM& RequireInvArtDescRulesDD();
