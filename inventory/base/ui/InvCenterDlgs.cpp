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
VIVUR_DEFINE_CLASS(TInvCenterDropDlg, TForm, CreatableFactory<TInvCenterDropDlg>(),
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
      values_.push_back(values->Count() > i ? values->Strings(i).toInt() : i);
    }
  }
  AddOkCancel(this, 300, 250, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TICRolesDlg::SetRoles(int roles) {
  for (size_t i = 0; i < values_.size(); ++i)
    clb_Roles->SetChecked(int(i), values_[i] >= 0 && values_[i] < 31 && (roles & (1 << values_[i])) != 0);
}

int TICRolesDlg::Roles() const {
  int roles = 0;
  for (size_t i = 0; i < values_.size(); ++i)
    if (clb_Roles->Checked(int(i)) && values_[i] >= 0 && values_[i] < 31)
      roles |= 1 << values_[i];
  return roles;
}

void TICRolesDlg::FormCloseQuery(TObject*, bool& CanClose) {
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
  TForm::AfterConstruction();
  SetDialogFrame(this, 360, 290);
  SetCaption(u("جابجايي يا كپي مراكز"));
  rg_OpKind = PlaceControl<TRadioGroup>(this, this, "rg_OpKind", 10, 10, 340, 76);
  rg_OpKind->SetCaption(u(" نوع عمليات "));
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->OnClick = [this](TObject* s) { rg_OpKindClick(s); };
  int top = 96;
  auto box = [&](const char* name, const char* caption) {
    auto* c = PlaceCaptioned<TCheckBox>(this, this, name, caption, 20, top, 320);
    top += 26;
    return c;
  };
  cb_CopyChildren = box("cb_CopyChildren", "مراكز زيرگروه نيز كپي شوند");
  cb_CopyDet = box("cb_CopyDet", "تفصيليهاي مراكز نيز كپي شوند");
  cb_CopyRoles = box("cb_CopyRoles", "نقشهاي مراكز نيز كپي شوند");
  cb_CopySCGs = box("cb_CopySCGs", "گروههاي محاسباتي فروش نيز كپي شوند");
  cb_CopyCredit = box("cb_CopyCredit", "مبلغ اعتبار فروش مراكز نيز كپي شوند");
  AddOkCancel(this, 360, 290, btn_OK, btn_Cancel);
}

std::vector<TCheckBox*> TInvCenterDropDlg::boxes() const {
  return {cb_CopyChildren, cb_CopyDet, cb_CopyRoles, cb_CopySCGs, cb_CopyCredit};
}

void TInvCenterDropDlg::Prepare(int count, const TInvCenterDropFlags& flags) {
  rg_OpKind->Items()->SetString(0, Format(u("جابجا كردن %d مركز به اين گروه"), {count}));
  rg_OpKind->Items()->SetString(1, Format(u("كپي %d مركز در اين گروه"), {count}));
  rg_OpKind->SetItemIndex(flags.Copy ? 1 : 0);
  const bool in[] = {flags.Children, flags.Det, flags.Roles, flags.SCGs, flags.Credit};
  const std::vector<TCheckBox*> all = boxes();
  for (size_t i = 0; i < all.size(); ++i)
    all[i]->SetChecked(in[i]);
  rg_OpKindClick(rg_OpKind);
}

void TInvCenterDropDlg::rg_OpKindClick(TObject*) {
  const bool copy = rg_OpKind->ItemIndex() == 1;
  for (TCheckBox* c : boxes())
    c->SetEnabled(copy);
}

TInvCenterDropFlags TInvCenterDropDlg::Answers(const TInvCenterDropFlags& incoming) const {
  TInvCenterDropFlags out = incoming;
  out.Copy = rg_OpKind->ItemIndex() == 1;
  if (!out.Copy)
    return out;
  out.Children = cb_CopyChildren->Checked();
  out.Det = cb_CopyDet->Checked();
  out.Roles = cb_CopyRoles->Checked();
  out.SCGs = cb_CopySCGs->Checked();
  out.Credit = cb_CopyCredit->Checked();
  return out;
}

bool TInvCenterDropDlg::Execute(int count, TInvCenterDropFlags& flags) {
  return RunDialog<TInvCenterDropDlg>([&](TInvCenterDropDlg* d) { d->Prepare(count, flags); },
                                      [&](TInvCenterDropDlg* d) { flags = d->Answers(flags); });
}
