/*
 * Lets the user tick a set of transaction kinds and hands it back as a 64-bit mask.
 * ExecInvTransKindsDlg runs the dialog: Prepare fills the list, limits it and ticks the starting
 * kinds, and CheckedKinds later turns the ticks back into the mask. FormCloseQuery stands between
 * the two and refuses OK while nothing is ticked.
 */
#include "inventory/documents/ui/InvTransKindsDlg.h"

#include "client/ui/MessageDlg.h"
#include "inventory/base/ui/InvVQParams.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TInvTransKindsDlg, TForm, CreatableFactory<TInvTransKindsDlg>(),
                   [](TClassBuilder<TInvTransKindsDlg>& b) {
                     b.Method("cb_AllTransKindsClick", &TInvTransKindsDlg::cb_AllTransKindsClick);
                     b.Method("FormCloseQuery", &TInvTransKindsDlg::FormCloseQuery);
                   })

void TInvTransKindsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 330, 420);
  SetCaption(QString::fromUtf8(SInvTransKindsCaption));
  lbl_TransKinds = PlaceControl<TLabel>(this, this, "lbl_TransKinds", 220, 8, 100, 20);
  lbl_TransKinds->SetCaption(QString::fromUtf8("انواع رخداد"));
  clb_TransKinds = PlaceControl<TCheckListBox>(this, this, "clb_TransKinds", 10, 30, 310, 310);
  cb_AllTransKinds = PlaceCaptioned<TCheckBox>(this, this, "cb_AllTransKinds", "تمام انواع", 10, 346, 310);
  cb_AllTransKinds->OnClick = [this](TObject* s) { cb_AllTransKindsClick(s); };
  AddOkCancel(this, 330, 420, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TInvTransKindsDlg::Prepare(uint64_t kinds, int listKind, uint64_t allowed) {
  TStrings& items = *clb_TransKinds->Items();
  if (listKind == InvTransKindsInv)
    TInvVQParams::FillTransKindList(items, -1);
  else if (listKind == InvTransKindsQrt)
    TInvVQParams::FillQrtTransKindList(items, -1);
  else
    TInvVQParams::FillAllTransKindList(items, -1);
  // With a nonzero limit the all-kinds box is disabled too, so the allowed kinds are then ticked
  // one by one.
  if (allowed != 0) {
    TInvVQParams::EnableKindItems(clb_TransKinds, allowed);
    cb_AllTransKinds->SetEnabled(false);
  }
  TInvVQParams::CheckKindItems(clb_TransKinds, kinds);
}

uint64_t TInvTransKindsDlg::CheckedKinds() const { return TInvVQParams::GetCheckedKindMask(clb_TransKinds); }

void TInvTransKindsDlg::cb_AllTransKindsClick(TObject*) {
  const bool all = cb_AllTransKinds->Checked();
  // Items that are disabled keep their tick state, whichever way the box is switched.
  for (int i = 0; i < clb_TransKinds->Items()->Count(); ++i)
    if (clb_TransKinds->ItemEnabled(i))
      clb_TransKinds->SetChecked(i, all);
}

void TInvTransKindsDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK with an empty mask is held back. Cancel closes even with nothing ticked, and CanClose
  // then stays as it came in.
  if (ModalResult() != mrOk || CheckedKinds() != 0)
    return;
  ShowMessageDlg(QString::fromUtf8(SNoInvTransKindChecked), mtError, MsgBtn(mbOK));
  CanClose = false;
}

bool ExecInvTransKindsDlg(uint64_t& kinds, int listKind, uint64_t allowed) {
  return RunDialog<TInvTransKindsDlg>([&](TInvTransKindsDlg* d) { d->Prepare(kinds, listKind, allowed); },
                                      [&](TInvTransKindsDlg* d) { kinds = d->CheckedKinds(); });
}
