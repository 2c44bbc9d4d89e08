/*
 * Carries out the change of state for the marked rows of a list frame, and supplies the inventory
 * sheets' part of it. Run is the whole course: it takes the rights, walks the list's own data set
 * to check the marked rows and copy them into Items, then sorts, confirms and sends from Items
 * alone. The derived class answers four questions for it: the sheet number text, the subsystem
 * name, the rights and the request. ToOperational picks the direction throughout. CheckRow and
 * GetSheetNumText read whatever row the data set stands on, so they belong inside the walk.
 */
#include "inventory/documents/ui/InvArtStateChanger.h"

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/ui/ClosingInvArtGenerator.h"
#include "inventory/documents/ui/InvArtListCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

namespace {

QString ascU(const char* text) { return QString::fromUtf8(text); }

// A missing field and a null both read as 0. For art_State 0 means draft, so a list without that
// column would pass for a list of drafts.
int ascInt(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The time of day is cut off, so that a sheet dated on the locked or posted day compares as equal
// to it and is refused by the <= tests in CheckRow.
TDateTime ascDate(TDataSet* ds) { return TDateTime(int(ds->FieldByName(QStringLiteral("art_Date"))->AsDateTime())); }

TAccCltApp& ascApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the sheet state changer needs the application object"));
  return *a;
}

}  // namespace

TDataSet* TBaseArtStateChanger::Rows() const { return ListFrame->DynCDS.get(); }

// The reasons are tried in order and the first that applies is the one shown: state, department,
// fiscal year, locked date, posted date. OtherDeptsDenied must be set before, which Run does from
// the rights.
void TBaseArtStateChanger::CheckRow() {
  TDataSet* ds = Rows();
  TAccCltApp& app = ascApp();
  TSysInf& inf = app.SysInf();
  const TDateTime date = ascDate(ds);
  const int state = ascInt(ds, "art_State");
  QString reason;
  if (ToOperational && state != 0)
    reason = ascU(SArtStateMustBeDraft);
  else if (!ToOperational && state != 1)
    reason = ascU(SArtStateMustBeOper);
  else if (OtherDeptsDenied && ascInt(ds, "art_Dept") != app.GetUserInf().Dept)
    reason = ascU(SArtStateOtherDept);
  else if (inf.GetFiscalYearStartOf(date) != inf.CurFYStart)
    reason = ascU(SArtStateOtherFY);
  else if (date <= inf.LockedDate)
    reason = Format(ascU(SArtStateLocked), {SolarDateText(inf.LockedDate)});
  else if (date <= inf.PostedDate)
    reason = Format(ascU(SArtStatePosted), {SolarDateText(inf.PostedDate)});
  if (reason.isEmpty())
    return;
  throw Exception(ascU(SArtStateRefused) + QStringLiteral("\r\r") + reason + QStringLiteral("\r\r") +
                  Format(ascU(SArtStateRowInfo),
                         {GetSheetNumText(), SolarDateText(date), ascInt(ds, "art_NumInDept"), ascInt(ds, "art_Num")}));
}

// Nothing is sent until the walk over the rows, the sort and the confirmation are through. An
// exception before that leaves the sheets as they were.
void TBaseArtStateChanger::Run() {
  TZfdDBGrid* grid = ListFrame->dbg_List;
  if (!grid || !grid->Visible())
    throw Exception(Format(ascU(SArtStateNeedsGrid), {GetSubsystemCaption()}));
  TAccCltApp& app = ascApp();
  int facility = 0, otherDepts = 0;
  GetRightNumbers(facility, otherDepts);
  app.RequireIndependentUser(facility);
  app.RequireRight(facility);
  // Lacking this second right does not stop the run; it makes CheckRow refuse rows of departments
  // other than the user's.
  OtherDeptsDenied = !app.HasRight(otherDepts);

  TDataSet* ds = Rows();
  Items.clear();
  {
    Screen::SetCursor(crHourGlass);
    Finally restore{[] { Screen::SetCursor(crDefault); }};
    // With no row marked, the current row is marked and the run goes on with that one sheet.
    TBookmarkList* marks = grid->SelectedRows();
    if (marks->Count() == 0)
      marks->Select(ds->GetBookmark(), true);
    // The user's row is the one the list comes back to.
    const TBookmark here = ds->GetBookmark();
    ds->DisableControls();
    // Runs also when CheckRow raises, so the list is back on the user's row with its controls
    // enabled before the message appears.
    Finally enable{[ds, here] {
      ds->GotoBookmark(here);
      ds->EnableControls();
    }};
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!marks->Contains(ds->GetBookmark()))
        continue;
      CheckRow();
      TBaseArtStateInf inf;
      inf.ArtKey = ascInt(ds, "art_Key");
      // Sheet lists may carry the voucher key under either name; the second is tried when the
      // first is absent, null or not positive.
      if (inf.ArtKey <= 0)
        inf.ArtKey = ascInt(ds, "iart_ArtKey");
      inf.ArtNum = ascInt(ds, "art_Num");
      inf.NumInDept = ascInt(ds, "art_NumInDept");
      inf.ArtDate = ascDate(ds);
      inf.NumText = GetSheetNumText();
      Items << inf;
    }
  }
  const bool up = ToOperational;
  // Sheets of one date go by voucher number in the same direction. Numbers 5 and 7 of one day are
  // sent as 5, 7 to operational and as 7, 5 to draft.
  std::stable_sort(Items.begin(), Items.end(), [up](const TBaseArtStateInf& a, const TBaseArtStateInf& b) {
    const int da = int(a.ArtDate), db = int(b.ArtDate);
    if (da != db)
      return up ? da < db : da > db;
    return up ? a.ArtNum < b.ArtNum : a.ArtNum > b.ArtNum;
  });

  if (ShowMessageDlg(Format(ascU(ToOperational ? SArtStateConfirmToOper : SArtStateConfirmToDraft),
                            {int(Items.size()), GetSubsystemCaption()}),
                     mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();

  Changed = false;
  Notes.clear();
  int requestNo = 0;
  QString caption;
  GetRequestInfo(requestNo, caption);
  bool aborted = false;
  {
    TWaitForm* wait = ShowStoppableProgressForm(ListFrame);
    Finally freeWait{[wait] { wait->Free(); }};
    wait->lbl_Mes1->SetCaption(caption);
    int done = 0;
    for (const TBaseArtStateInf& item : Items) {
      try {
        QString note;
        app.SendKeyRequestNote(requestNo, item.ArtKey, note);
        if (!note.isEmpty()) {
          if (!Notes.isEmpty())
            Notes += QStringLiteral("\r\r");
          Notes += Format(ascU(SArtStateNote), {item.NumInDept, SolarDateText(item.ArtDate), item.NumText}) +
                   QStringLiteral("\r") + note;
        }
        // Set before the stop is looked at: the sheet just sent has changed, so the list must be
        // read again even if the user stops here.
        Changed = true;
        if (wait->Cancelled())
          Abort();
        wait->SetProgress(int(Items.size()), ++done);
        ProcessMessages();
      } catch (const EAbort&) {
        // A stop ends the loop without the question that the next handler asks about a failed
        // sheet.
        aborted = true;
        break;
      } catch (const Exception& e) {
        if (ShowMessageDlg(Format(ascU(SArtStateFailed), {GetSubsystemCaption(), e.Message, item.NumText,
                                                          SolarDateText(item.ArtDate), item.NumInDept, item.ArtNum}),
                           mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) {
          aborted = true;
          break;
        }
        // A skipped sheet counts as done too, so the progress still reaches the total.
        wait->SetProgress(int(Items.size()), ++done);
      }
    }
  }
  if (!Notes.isEmpty())
    TGeneratedInvArtsDlg::ShowText(ascU(SArtStateNotesTitle), Notes);
  if (Changed) {
    // The voucher key: the sheet lists read it as art_Key or iart_ArtKey.
    const QString keyName =
        ds->FindField(QStringLiteral("art_Key")) ? QStringLiteral("art_Key") : QStringLiteral("iart_ArtKey");
    // The key is taken before the refresh, while the data set still stands on the user's row.
    const int key = ascInt(ds, keyName.toLatin1().constData());
    grid->SelectedRows()->Clear();
    ListFrame->RefreshData(false);
    if (key > 0)
      ds->Locate(keyName, key);
  }
  // Raised last, so that the notes and the refreshed list of a partly finished run are shown
  // before the caller is told of the stop.
  if (aborted)
    Abort();
}

QString TInvArtStateChanger::GetSheetNumText() {
  TDataSet* ds = Rows();
  return TInvVQParams::FormatSeriesNum(ascInt(ds, "iart_Series"), ascInt(ds, "iart_Num"));
}

QString TInvArtStateChanger::GetSubsystemCaption() { return QStringLiteral("انبار"); }

void TInvArtStateChanger::GetRightNumbers(int& facility, int& otherDeptsFacility) {
  using namespace InvArtStateRequests;
  facility = ToOperational ? FacInvArtOperationalize : FacInvArtDeoperationalize;
  otherDeptsFacility = ToOperational ? FacInvArtOtherDeptOperationalize : FacInvArtOtherDeptDeoperationalize;
}

void TInvArtStateChanger::GetRequestInfo(int& requestNo, QString& caption) {
  using namespace InvArtStateRequests;
  requestNo = ToOperational ? InvArtOperationalizeReqNo : InvArtDeoperationalizeReqNo;
  auto* list = dynamic_cast<TInvArtListCDSFrame*>(ListFrame);
  // A list frame of another type, or one without the button, gives an empty caption in the
  // progress window; the request number does not depend on it.
  TToolButton* button = list ? (ToOperational ? list->btn_Operationalize : list->btn_Deoperationalize) : nullptr;
  caption = button ? button->Hint() : QString();
}
