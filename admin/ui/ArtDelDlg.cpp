/*
 * Lets the user choose one fiscal year or all of them for deletion and gathers the needed
 * consents, but deletes nothing itself. ShowArtDelDlg creates the dialog and calls Prepare, which
 * must come before showing because the closing check relies on the client, database name and years
 * it stores. That check runs in FormCloseQuery: it fixes the year index, asks its questions,
 * counts the documents and lets OK close the dialog only after a final yes. The index then goes
 * back to the caller.
 */
#include "admin/ui/ArtDelDlg.h"

#include "admin/AdminClient.h"
#include "admin/ui/AdminForms.h"
#include "client/AccHU.h"
#include "client/ui/MessageDlg.h"
#include "core/SolarDate.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

VIVUR_DEFINE_CLASS(TArtDelDlg, TForm, CreatableFactory<TArtDelDlg>(), [](TClassBuilder<TArtDelDlg>& b) {
  using D = TArtDelDlg;
  b.MemberField("lbl_CompanyNameCaption", &D::lbl_CompanyNameCaption);
  b.MemberField("lbl_CompanyName", &D::lbl_CompanyName);
  b.MemberField("lbl_DBNameCaption", &D::lbl_DBNameCaption);
  b.MemberField("lbl_DBName", &D::lbl_DBName);
  b.MemberField("lbl_FY", &D::lbl_FY);
  b.MemberField("rb_SingleFY", &D::rb_SingleFY);
  b.MemberField("rb_AllFYs", &D::rb_AllFYs);
  b.MemberField("cb_FY", &D::cb_FY);
  b.MemberField("btn_OK", &D::btn_OK);
  b.MemberField("btn_Cancel", &D::btn_Cancel);
  b.Method("rb_FYClick", &D::rb_FYClick);
  b.Method("FormCloseQuery", &D::FormCloseQuery);
})

namespace {

bool confirmed(const QString& question) {
  return ShowMessageDlg(question, mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

}  // namespace

QStringList TArtDelDlg::DfmResources() const { return {AdminFormText("TArtDelDlg")}; }

void TArtDelDlg::Prepare(TAdminClient& client, const QString& dbName) {
  Client = &client;
  DBName = dbName;
  Years = client.DocumentYears(dbName);
  if (Years.LastDate == 0 || Years.Years.isEmpty())
    throw Exception(u(SNoDocumentsInSystem));
  lbl_DBName->SetCaption(dbName);
  lbl_CompanyName->SetCaption(Years.CompanyName);
  cb_FY->Items()->Clear();
  // Titles are added in the order of Years.Years, so the combo's index can later be used directly
  // as an index into that list.
  for (TDateTime start : Years.Years)
    cb_FY->Items()->Add(FiscalYearTitle(Years.StartDateIsFarsi, start));
  cb_FY->SetItemIndex(0);
  rb_SingleFY->SetChecked(true);
  // Called directly so that the year box is right from the start, whether or not SetChecked raises
  // a click.
  rb_FYClick(rb_SingleFY);
}

void TArtDelDlg::rb_FYClick(TObject*) {
  cb_FY->SetEnabled(rb_SingleFY->Checked());
  lbl_FY->SetEnabled(rb_SingleFY->Checked());
}

void TArtDelDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  // Refused first, so that each early return below leaves the dialog open.
  CanClose = false;
  // Without the lower bound, a combo with no selection (-1) would be read as "all years".
  YearIndex = rb_SingleFY->Checked() ? std::max(cb_FY->ItemIndex(), 0) : -1;
  if (YearIndex >= 0) {
    // The server works the range out again; the questions need its start.
    const TDateTime start = Years.Years.value(YearIndex);
    const auto solarText = [](TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); };
    // Whole days are compared, and a date of 0 means none is set. With a locked date of 45100, a
    // year starting at 45000 asks and one starting at 45200 does not.
    if (Years.LockedDate > 0 && int(start) <= int(Years.LockedDate) &&
        !confirmed(FormatV(u(SDocumentsLockedQuestion), solarText(Years.LockedDate))))
      return;
    if (Years.PostedDate > 0 && int(start) <= int(Years.PostedDate) &&
        !confirmed(FormatV(u(SDocumentsPostedQuestion), solarText(Years.PostedDate))))
      return;
  }
  Counts = Client->CountDocuments(DBName, YearIndex, Range);
  if (std::all_of(Counts.cbegin(), Counts.cend(), [](qint64 n) { return n == 0; })) {
    ShowMessageDlg(u(SNoDocumentsInRange), mtError, MsgBtn(mbOK));
    return;
  }
  QString question = u(SDeleteDocumentsQuestion);
  // Each pass fills the first %d still left, so the text needs one for each table, in the order of
  // DocumentTables().
  for (int i = 0; i < DocumentTables().size(); ++i)
    question.replace(question.indexOf(QLatin1String("%d")), 2, QString::number(Counts.value(i)));
  CanClose = ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// yearIndex is written only on OK; after a cancel it keeps the caller's value.
bool ShowArtDelDlg(TAdminClient& client, const QString& dbName, int& yearIndex) {
  auto* dlg = Create<TArtDelDlg>(nullptr);
  struct Free {
    TArtDelDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  dlg->Prepare(client, dbName);
  if (dlg->ShowModal() != mrOk)
    return false;
  yearIndex = dlg->YearIndex;
  return true;
}
