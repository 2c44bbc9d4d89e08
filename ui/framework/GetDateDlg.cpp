/*
 * Asks for one date and keeps the dialog open until the entry is valid or the user cancels.
 * ExecuteGetDateDlg sets the bounds before showing the form, FormCloseQuery tests the entry
 * through BoundsError on the way out, and only an accepted date reaches the caller's variable.
 */
#include "ui/framework/GetDateDlg.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/SolarDate.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FrameworkForms.h"

VIVUR_DEFINE_CLASS(TGetDateDlg, TForm, CreatableFactory<TGetDateDlg>(), [](TClassBuilder<TGetDateDlg>& b) {
  b.MemberField("lbl_Mes", &TGetDateDlg::lbl_Mes);
  b.MemberField("lbl_Date", &TGetDateDlg::lbl_Date);
  b.MemberField("edt_Date", &TGetDateDlg::edt_Date);
  b.MemberField("btn_OK", &TGetDateDlg::btn_OK);
  b.MemberField("btn_Cancel", &TGetDateDlg::btn_Cancel);
  b.Method("FormCloseQuery", &TGetDateDlg::FormCloseQuery);
})

namespace {

// Dates a hair outside a bound (rounding of stored times) still pass.
constexpr double kDayTolerance = 1e-7;

QString solarText(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }

QString withDates(const char* format, const QStringList& dates) {
  QString s = QString::fromUtf8(format);
  // Each pass fills the first %s still left, so the dates must come in the order of the
  // placeholders.
  for (const QString& d : dates)
    s.replace(s.indexOf(QLatin1String("%s")), 2, d);
  return s;
}

}  // namespace

QStringList TGetDateDlg::DfmResources() const { return {FrameworkFormText("TGetDateDlg")}; }

QString TGetDateDlg::BoundsError(TDateTime date) const {
  // The tolerance of 1e-7 day is about 9 milliseconds. With a lower bound of 45000, 44999.99999995
  // passes, while an empty entry, date 0, is too early.
  const bool tooEarly = LowerBound > 0 && date < LowerBound - kDayTolerance;
  const bool tooLate = UpperBound > 0 && date > UpperBound + kDayTolerance;
  if (!tooEarly && !tooLate)
    return {};
  if (LowerBound > 0 && UpperBound > 0)
    return withDates(SDateBetween, {solarText(LowerBound), solarText(UpperBound)});
  if (UpperBound > 0)
    return withDates(SDateAtMost, {solarText(UpperBound)});
  return withDates(SDateAtLeast, {solarText(LowerBound)});
}

void TGetDateDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Cancelling must work even with an invalid entry, so nothing is checked then.
  if (ModalResult() != mrOk)
    return;
  QString error;
  try {
    error = BoundsError(edt_Date->GetDate());
  } catch (const EConvertError& e) {
    error = e.message();  // not a date: the dialog stays open too
  }
  if (!error.isEmpty()) {
    ShowMessageDlg(error, mtError, MsgBtn(mbOK));
    CanClose = false;
  }
}

bool ExecuteGetDateDlg(TDateTime& date, const QString& caption, const QString& message, TDateTime lowerBound,
                       TDateTime upperBound, bool christian) {
  auto* dlg = Create<TGetDateDlg>(nullptr);
  struct Guard {
    TGetDateDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  dlg->SetCaption(caption);
  dlg->lbl_Mes->SetCaption(message);
  dlg->edt_Date->SetLatinDate(christian);
  // A zero date is not put into the field, as it stands for no date.
  if (date != 0)
    dlg->edt_Date->SetDate(date);
  dlg->LowerBound = lowerBound;
  dlg->UpperBound = upperBound;
  if (dlg->ShowModal() != mrOk)
    return false;
  date = dlg->edt_Date->GetDate();
  return true;
}
