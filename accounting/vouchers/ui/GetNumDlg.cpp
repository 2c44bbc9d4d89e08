/*
 * Builds a small modal form with a message, a label and a numeric edit, and lets OK close it only
 * when the number lies within the bounds. ExecGetNumDlg passes RunDialog two callbacks: the first
 * fills the controls and bounds, the second copies the number back into num. Between them
 * FormCloseQuery checks the number when the user presses OK.
 */
#include "accounting/vouchers/ui/GetNumDlg.h"

#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

VIVUR_DEFINE_CLASS(TGetNumDlg, TForm, nullptr,
                   [](TClassBuilder<TGetNumDlg>& b) { b.Method("FormCloseQuery", &TGetNumDlg::FormCloseQuery); })

namespace {

constexpr int kGndWidth = 360, kGndHeight = 160;

}  // namespace

void TGetNumDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, kGndWidth, kGndHeight);
  SetPosition(poMainFormCenter);
  lbl_Mes = PlaceControl<TLabel>(this, this, "lbl_Mes", 10, 8, kGndWidth - 20, 50);
  lbl_Mes->SetWordWrap(true);
  lbl_Num = PlaceCaptioned<TLabel>(this, this, "lbl_Num", SGetNumDefaultLabel, kGndWidth - 150, 72, 140);
  edt_Num = PlaceControl<TZfdNumEdit>(this, this, "edt_Num", kGndWidth - 250, 70, 90, 24);
  AddOkCancel(this, kGndWidth, kGndHeight, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

// Since 0 switches a bound off, zero itself cannot serve as a limit. With 1 and 50, 51 gets the
// "between" text; with 0 and 50, -3 passes and 51 gets the "at most" text.
QString TGetNumDlg::CheckBounds(int value, int minValue, int maxValue) {
  const bool below = minValue != 0 && value < minValue;
  const bool above = maxValue != 0 && value > maxValue;
  if (!below && !above)
    return QString();
  if (minValue != 0 && maxValue != 0)
    return FormatV(u(SGetNumBetween), minValue, maxValue);
  if (minValue != 0)
    return FormatV(u(SGetNumAtLeast), minValue);
  return FormatV(u(SGetNumAtMost), maxValue);
}

void TGetNumDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancel and the other ways out skip the check, so a number outside the bounds cannot keep the
  // user in the dialog.
  if (ModalResult() != mrOk)
    return;
  CanClose = RunDialogCheck([this] {
    const QString refusal = CheckBounds(edt_Num->GetAsInteger(), MinValue, MaxValue);
    if (!refusal.isEmpty())
      throw Exception(refusal);
  });
}

bool ExecGetNumDlg(int& num, const QString& caption, const QString& message, const QString& labelText, int maxValue,
                   int minValue) {
  return RunDialog<TGetNumDlg>(
      [&](TGetNumDlg* d) {
        d->SetText(caption);
        d->lbl_Mes->SetCaption(message);
        if (!labelText.isEmpty())
          d->lbl_Num->SetCaption(labelText);
        d->edt_Num->SetAsInteger(num);
        d->MinValue = minValue;
        d->MaxValue = maxValue;
      },
      [&](TGetNumDlg* d) { num = d->edt_Num->GetAsInteger(); });
}
