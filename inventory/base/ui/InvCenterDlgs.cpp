/*
 * Two dialogs for centres: a check list that edits a bit mask of roles, and a question whether
 * dropped centres are moved or copied and what is copied with them. Both run through RunDialog
 * with two callbacks, one filling the dialog from the caller's value and one reading the answer
 * back into it. Both depend on position: values_ runs parallel to the check list's items, and the
 * drop flags follow the order of the boxes.
 */
#include "inventory/base/ui/InvCenterDlgs.h"

#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TICRolesDlg, TForm, CreatableFactory<TICRolesDlg>(), [](TClassBuilder<TICRolesDlg>&) {})
VIVUR_DEFINE_CLASS(TInvCenterDropDlg, TInvDropDlg, CreatableFactory<TInvCenterDropDlg>(),
                   [](TClassBuilder<TInvCenterDropDlg>&) {})

void TICRolesDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 300, 250);
  SetCaption(u("تعيين نقش(هاي) مراكز"));
  clb_Roles = PlaceControl<TCheckListBox>(this, this, "clb_Roles", 10, 10, 280, 190);
  // The roles pick list of the centres' definition: item i stands for the
  // bit its value names (item i for bit i without values).
  if (const TDDField* f = RequireInvCentersDD().RolesField()) {
    const TStrings* captions = f->PickList();
    const TStrings* values = f->ValueList();
    for (int i = 0; i < captions->Count(); ++i) {
      clb_Roles->Items()->Add(captions->Strings(i));
      // Captions beyond the values fall back to their index: three captions with values 1 and 4
      // give bits 1, 4 and 2. Text that is not a number becomes bit 0.
      values_.push_back(values->Count() > i ? values->Strings(i).toInt() : i);
    }
  }
  AddOkCancel(this, 300, 250, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TICRolesDlg::SetRoles(int roles) {
  // Bits outside 0 to 30 are left unchecked, which keeps the shift within a positive int.
  for (size_t i = 0; i < values_.size(); ++i)
    clb_Roles->SetChecked(int(i), values_[i] >= 0 && values_[i] < 31 && (roles & (1 << values_[i])) != 0);
}

int TICRolesDlg::Roles() const {
  int roles = 0;
  // The mask is built anew from the checked items: bits 1 and 3 give 2 + 8 = 10. A bit passed to
  // SetRoles that has no item is therefore not returned.
  for (size_t i = 0; i < values_.size(); ++i)
    if (clb_Roles->Checked(int(i)) && values_[i] >= 0 && values_[i] < 31)
      roles |= 1 << values_[i];
  return roles;
}

void TICRolesDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK demands a role; cancelling closes with nothing checked.
  if (ModalResult() != mrOk || Roles() != 0)
    return;
  ShowMessageDlg(u(SNoICRoleChecked), mtError, MsgBtn(mbOK));
  CanClose = false;
}

bool ExecICRolesDlg(int& roles) {
  return RunDialog<TICRolesDlg>([&](TICRolesDlg* d) { d->SetRoles(roles); },
                                [&](TICRolesDlg* d) { roles = d->Roles(); });
}

void TInvCenterDropDlg::AfterConstruction() {
  TInvDropDlg::AfterConstruction();
  // The order of this list fixes the indexes into Boxes, and Prepare and Answers use the same
  // order, so a new box must be added in all three places.
  build("جابجايي يا كپي مراكز",
        {{"cb_CopyChildren", "مراكز زيرگروه نيز كپي شوند"},
         {"cb_CopyDet", "تفصيليهاي مراكز نيز كپي شوند"},
         {"cb_CopyRoles", "نقشهاي مراكز نيز كپي شوند"},
         {"cb_CopySCGs", "گروههاي محاسباتي فروش نيز كپي شوند"},
         {"cb_CopyCredit", "مبلغ اعتبار فروش مراكز نيز كپي شوند"}},
        360);
  cb_CopyChildren = Boxes[0];
  cb_CopyDet = Boxes[1];
  cb_CopyRoles = Boxes[2];
  cb_CopySCGs = Boxes[3];
  cb_CopyCredit = Boxes[4];
}

void TInvCenterDropDlg::Prepare(int count, const TInvCenterDropFlags& f) {
  prepare("جابجا كردن %d مركز به اين گروه", "كپي %d مركز در اين گروه", count, f.Copy,
          {f.Children, f.Det, f.Roles, f.SCGs, f.Credit});
}

TInvCenterDropFlags TInvCenterDropDlg::Answers(const TInvCenterDropFlags& incoming) const {
  TInvCenterDropFlags out = incoming;
  out.Copy = CopyChosen();
  // For a move the copy flags stay as they came in: incoming Det = true remains true although Copy
  // is now false.
  if (!out.Copy)
    return out;
  const std::vector<bool> s = BoxStates();
  out.Children = s[0];
  out.Det = s[1];
  out.Roles = s[2];
  out.SCGs = s[3];
  out.Credit = s[4];
  return out;
}

bool TInvCenterDropDlg::Execute(int count, TInvCenterDropFlags& flags) {
  // flags is both the starting state and the result; Answers returns a changed copy, which then
  // replaces it.
  return RunDialog<TInvCenterDropDlg>([&](TInvCenterDropDlg* d) { d->Prepare(count, flags); },
                                      [&](TInvCenterDropDlg* d) { flags = d->Answers(flags); });
}
