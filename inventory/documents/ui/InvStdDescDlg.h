// The description of an inventory sheet's line or counterparty line: the
// standard descriptions of the line's account and details beside the
// descriptions the sheet's description rules give, without the other
// lines' part of the voucher dialog.
//
//   QString desc = lines->FieldByName("tr_Desc")->AsString();
//   if (TInvStdDescDlg::Execute(lines, ruleDescs, desc)) ...
#pragma once

#include "accounting/vouchers/ui/StdDescDlg.h"

class TStringList;

inline constexpr char SInvStdDescCaption[] = "تعيين شرح";
inline constexpr char SInvStdDescListCaption[] = "شرحهاي استاندارد (و قوانين)";

class TInvStdDescDlg : public TStdDescDlg {
  VIVUR_CLASS(TInvStdDescDlg)
 public:
  explicit TInvStdDescDlg(TComponent* owner) : TStdDescDlg(owner) {}
  void AfterConstruction() override;
  // The current description first, then the rules' in their order, then
  // the standard ones; true on OK with the edited text in desc.
  static bool Execute(TClientDataSet* lines, const TStringList& ruleDescs, QString& desc);
};
