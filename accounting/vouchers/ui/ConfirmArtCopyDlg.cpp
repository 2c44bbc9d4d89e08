/*
 * Shows the details of a voucher about to be copied and asks whether to reverse its line amounts
 * and copy its general description. ConfirmArtCopy is the entry: Prepare fills the dialog from the
 * arguments, and the two check boxes are read back into the caller's variables.
 */
#include "accounting/vouchers/ui/ConfirmArtCopyDlg.h"

#include "client/AmountArith.h"
#include "core/SolarDate.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TConfirmArtCopyDlg, TForm, nullptr, [](TClassBuilder<TConfirmArtCopyDlg>&) {})

namespace {

constexpr int kCacdWidth = 420, kHeight = 330;

// A caption at the right and its value label beside it.
TLabel* row(TForm* f, const char* name, const char* caption, int top) {
  // At a width of 420 the caption starts at 290, and the value label runs from 10 to 280, which
  // leaves a gap of 10. The joined name is a temporary that lives until the call ends.
  PlaceCaptioned<TLabel>(f, f, (QByteArray(name) + "_C").constData(), caption, kCacdWidth - 130, top, 120);
  return PlaceControl<TLabel>(f, f, name, 10, top, kCacdWidth - 150, 20);
}

}  // namespace

void TConfirmArtCopyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kCacdWidth, kHeight);
  SetPosition(poMainFormCenter);
  SetText(u(SConfirmArtCopyCaption));
  lbl_Mes =
      PlaceCaptioned<TLabel>(this, this, "lbl_Mes", "تاييد فراخواني (كپي) سند با مشخصات زير:", 10, 8, kCacdWidth - 20);
  lbl_ArtNum = row(this, "lbl_ArtNum", "شماره سند: ", 34);
  lbl_ArtDate = row(this, "lbl_ArtDate", "تاريخ سند: ", 58);
  lbl_ArtKey_X = row(this, "lbl_ArtKey_X", "شماره توالی: ", 82);
  lbl_ArtKey = row(this, "lbl_ArtKey", "شماره مبنا: ", 106);
  lbl_TransCount = row(this, "lbl_TransCount", "تعداد سطرها: ", 130);
  PlaceCaptioned<TLabel>(this, this, "lbl_ArtDesc_C", "شرح عمومي: ", kCacdWidth - 130, 154, 120);
  lbl_ArtDesc = PlaceControl<TMemo>(this, this, "lbl_ArtDesc", 10, 154, kCacdWidth - 150, 60);
  lbl_ArtDesc->SetReadOnly(true);
  cb_Reverse =
      PlaceCaptioned<TCheckBox>(this, this, "cb_Reverse", "مبالغ سطرهاي سند معكوس شوند", 10, 224, kCacdWidth - 20);
  cb_CopyArtDesc =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyArtDesc", "شرح عمومي سند كپي شود", 10, 250, kCacdWidth - 20);
  AddOkCancel(this, kCacdWidth, kHeight, btn_OK, btn_Cancel);
}

void TConfirmArtCopyDlg::Prepare(int artNum, int artKey, const QString& artDesc, bool copyArtDesc, bool reverse,
                                 int transCount, TDateTime artDate) {
  lbl_ArtNum->SetCaption(QString::number(artNum));
  // The date is converted to the solar calendar here whatever the caller's settings.
  lbl_ArtDate->SetCaption(SolarDateToStr(DateTimeToSolar(artDate)));
  lbl_ArtKey_X->SetCaption(QString::number(artKey));
  lbl_ArtKey->SetCaption(QString::number(ArtKeyToBaseNum(artKey)));
  lbl_TransCount->SetCaption(QString::number(transCount));
  lbl_ArtDesc->Lines()->SetText(artDesc);
  cb_Reverse->SetChecked(reverse);
  // Without a description there is nothing to copy: the box is disabled and unchecked even when
  // the caller passed copyArtDesc as true.
  const bool hasDesc = !artDesc.isEmpty();
  cb_CopyArtDesc->SetEnabled(hasDesc);
  cb_CopyArtDesc->SetChecked(hasDesc && copyArtDesc);
}

bool ConfirmArtCopy(int artNum, int artKey, const QString& artDesc, bool& copyArtDesc, bool& reverse, int transCount,
                    TDateTime artDate) {
  return RunDialog<TConfirmArtCopyDlg>(
      [&](TConfirmArtCopyDlg* d) { d->Prepare(artNum, artKey, artDesc, copyArtDesc, reverse, transCount, artDate); },
      [&](TConfirmArtCopyDlg* d) {
        // Both flags work in two directions: they set the boxes at the start and receive the
        // answers here. For a voucher without a description copyArtDesc comes back false.
        reverse = d->cb_Reverse->Checked();
        copyArtDesc = d->cb_CopyArtDesc->Enabled() && d->cb_CopyArtDesc->Checked();
      });
}
