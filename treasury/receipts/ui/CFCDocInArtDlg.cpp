/*
 * Asks which instrument a voucher line refers to, how the line relates to it, and where the
 * instrument's detail goes. Execute loads the caller's values, shows the form and writes them back
 * only on OK. UpdateControls ties the groups together: the chosen instrument decides which other
 * controls are enabled, and that in turn decides what Execute returns.
 */
#include "treasury/receipts/ui/CFCDocInArtDlg.h"

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TCFCDocInArtDlg, TForm, nullptr, [](TClassBuilder<TCFCDocInArtDlg>&) {})

namespace {

QString cdaText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TCFCDocInArtDlg::TCFCDocInArtDlg(TComponent* owner) : TForm(owner) {
  SetName(QStringLiteral("CFCDocInArtDlg"));
  SetText(cdaText(SCFCDocInArtDlgTitle));
  constexpr int w = 420, h = 330;
  SetDialogFrame(this, w, h);
  rg_Doc = PlaceControl<TRadioGroup>(this, this, "rg_Doc", 10, 10, w - 20, 176);
  rg_Doc->SetCaption(cdaText(" مدرك دريافت و پرداخت "));
  // The order is the meaning: the index from 0 to 6 is returned as the choice and compared by
  // number in UpdateControls.
  for (const char* item :
       {"بدون مدرك", "مدرك فعلي درج شده در اين سطر", "يكي از مدارك درج شده در ساير سطرهاي سند", "مدرك نقدي جديد",
        "مدرك سررسيدي جديد", "مدرك موجود (در همين حساب و تفصيلي)", "يك مدرك دلخواه"})
    rg_Doc->Items()->Add(cdaText(item));
  rg_DocRel = PlaceControl<TRadioGroup>(this, this, "rg_DocRel", 10, 192, w - 20, 48);
  rg_DocRel->SetCaption(cdaText(" ارتباط رخداد با مدرك "));
  rg_DocRel->SetColumns(2);
  for (const char* item : {"سررسيدي", "نقدي (يا نقد شده)"})
    rg_DocRel->Items()->Add(cdaText(item));
  cb_UseDocDet = PlaceControl<TCheckBox>(this, this, "cb_UseDocDet", w - 180, 250, 170, 22);
  cb_UseDocDet->SetCaption(cdaText("درج تفصيلي مدرك در"));
  cb_DocDetNum = PlaceControl<TComboBox>(this, this, "cb_DocDetNum", w - 290, 250, 100, 22);
  cb_DocDetNum->SetStyle(csDropDownList);
  for (int n = 1; n <= 5; ++n)
    cb_DocDetNum->Items()->Add(cdaText("تفصيلي ") + QString::number(n));
  AddOkCancel(this, w, h, btn_OK, btn_Cancel);
  // Set last, because UpdateControls reaches controls of the whole form.
  rg_Doc->OnClick = [this](TObject*) { UpdateControls(); };
  cb_UseDocDet->OnClick = [this](TObject*) { UpdateControls(); };
}

void TCFCDocInArtDlg::UpdateControls() {
  const int choice = rg_Doc->ItemIndex();
  rg_DocRel->SetEnabled(choice == 1 || choice == 2 || choice == 6);
  const bool detAllowed = !AmountsReadOnly && choice != 0 && choice != 5;
  cb_UseDocDet->SetEnabled(detAllowed);
  cb_DocDetNum->SetEnabled(detAllowed && cb_UseDocDet->Checked());
}

bool TCFCDocInArtDlg::Execute(bool amountsReadOnly, int& choice, int& detLevel, bool& useDet, bool& cash) {
  auto* dlg = Create<TCFCDocInArtDlg>(nullptr);
  struct Free {
    TCFCDocInArtDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  // Has to be set before UpdateControls, which reads it to decide on the detail box.
  dlg->AmountsReadOnly = amountsReadOnly;
  dlg->rg_Doc->SetItemIndex(choice);
  dlg->rg_DocRel->SetItemIndex(cash ? 1 : 0);
  dlg->cb_UseDocDet->SetChecked(useDet);
  // Levels count from 1 and items from 0: level 3 selects item 2, while 0 is raised to 1 and 9
  // lowered to 5.
  dlg->cb_DocDetNum->SetItemIndex(std::clamp(detLevel, 1, 5) - 1);
  dlg->UpdateControls();
  if (dlg->ShowModal() != mrOk)
    return false;
  choice = dlg->rg_Doc->ItemIndex();
  cash = dlg->rg_DocRel->ItemIndex() == 1;
  // A tick left in a disabled box does not count, for example after changing to choice 0.
  useDet = dlg->cb_UseDocDet->Enabled() && dlg->cb_UseDocDet->Checked();
  // The level comes back even when useDet is false, so callers have to look at useDet first.
  detLevel = dlg->cb_DocDetNum->ItemIndex() + 1;
  return true;
}
