/*
 * Turns the marked vouchers of a module's list into one accounting voucher on the server. Execute
 * runs the steps in a fixed order, and each leaves its result in the verifier's fields for the
 * next: the rights decide how rows are checked, the rows give the keys, the common department and
 * the latest date, and these limit the header the user fills in. The request goes out only after
 * the user confirms, and the list's rows change only after the server has answered. Refusals are
 * raised as exceptions, which end the run at that step.
 */
#include "accounting/vouchers/ui/OtherSWArtVerifier.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ActMngr.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"

namespace {

constexpr int kVerifySWArtsReq = 159;

}  // namespace

TSWArtsVerified SendVerifySWArts(TOrvaCltApp& app, int ownerSW, const TSWArtsTarget& t, const std::vector<int>& keys) {
  auto doc = app.CreateRequestDoc();
  const TDOMNode r = doc->documentElement();
  // The time of day is cut off, so 45000.75 is sent as 45000.
  r.setAttribute(QStringLiteral("Date"), double(TDateTime(int(t.Date))));
  if (!t.Desc.isEmpty())
    r.setAttribute(QStringLiteral("Desc"), EscapeXMLText(t.Desc));
  if (!t.OtherDesc.isEmpty())
    r.setAttribute(QStringLiteral("ODesc"), EscapeXMLText(t.OtherDesc));
  r.setAttribute(QStringLiteral("Kind"), t.Kind);
  r.setAttribute(QStringLiteral("State"), t.State);
  r.setAttribute(QStringLiteral("Dept"), t.Dept);
  r.setAttribute(QStringLiteral("RefNum"), t.RefNum);
  r.setAttribute(QStringLiteral("OWS"), ownerSW);
  for (int key : keys)
    r.appendChild(doc->createElement(QStringLiteral("_SWArt"))).setAttribute(QStringLiteral("Key"), key);
  app.SendRequest(kVerifySWArtsReq, *doc);
  // The reply comes back in the same document, so the root is fetched again after the call and the
  // request's root is no longer used.
  const TDOMNode reply = doc->documentElement();
  return {GetXMLAttrInt(reply, QStringLiteral("Key")), GetXMLAttrInt(reply, QStringLiteral("Num")),
          GetXMLAttrInt(reply, QStringLiteral("NumInDept"))};
}

QString SWArtVerifyErrorText(const QString& reason, int numInDept, int num, const QString& solarDate) {
  // The arg calls bind to the last literal only, so a percent sign inside the reason is left
  // alone.
  return u("تبديل سند(هاي) علامتگذاري شده به وضعيت \"تاييد شده\" (انعكاس آنها در يك سند حسابداري) ميسر نيست.") +
         QLatin1Char('\r') + reason + QStringLiteral("\r\r") +
         u("شماره سند: %1 (دركل: %2)\rتاريخ سند: %3").arg(numInDept).arg(num).arg(solarDate);
}

void RaiseVerifyError(const QString& reason, int numInDept, int num, const QString& solarDate) {
  throw Exception(SWArtVerifyErrorText(reason, numInDept, num, solarDate));
}

QString VerifiedSWArtsText(const TSWArtsVerified& v, int baseNum) {
  return u("يك سند حسابداري جديد، منعكس كننده اسناد علامتگذاري شده تشكيل و در سيستم ذخيره شد.\r\r"
           "شماره سند جديد در تمام بخشها: %1\rشماره سند در بخش مربوط: %2\rشماره توالي: %3\rشماره مبنا: %4")
      .arg(v.Num)
      .arg(v.NumInDept)
      .arg(v.Key)
      .arg(baseNum);
}

// ---- the list's road ----

namespace {

QString osavSolarText(TDateTime d) { return SolarDateToStr(DateTimeToSolar(d)); }

}  // namespace

TOtherSWArtVerifier::TOtherSWArtVerifier(TArtListCDSFrame* frame) : Frame(frame) {}

void TOtherSWArtVerifier::Execute() {
  // The marks live in the grid's selected rows, so without a grid there is nothing to collect.
  if (!Frame->GetMstGrid())
    throw Exception(u(SSWArtVerifyNeedsGrid));
  CheckRights();
  CollectMarked();
  PrepareTarget();
  if (!Confirm())
    return;
  // Time passes while the user fills in the header and answers the question, so the locks are
  // asked again just before sending. A refusal here comes without the voucher's numbers that
  // CheckArt adds.
  for (int key : Keys)
    checkLock(key);
  SendRequest();
  UpdateRows();
}

void TOtherSWArtVerifier::CheckRights() {
  TAccCltApp& a = RequireVoucherApp();
  TArtDispatcher::CheckNewArtAllowed(0);
  const int sw = Frame->ArtParams().List.SWKind;
  if (sw == 0)
    throw Exception(QStringLiteral("Software not implemented."));
  const TArtListFacilities& f = ArtListFacilities(sw);
  a.RequireIndependentUser(f.Verify);
  a.RequireRight(f.Verify);
  // Lacking this right does not stop the run; it makes CheckArt refuse vouchers outside the user's
  // own department.
  RefuseOtherDepts = !a.HasRight(f.VerifyOtherDept);
}

void TOtherSWArtVerifier::checkLock(int key) const {
  switch (Frame->ArtParams().List.SWKind) {
    case 2: TActMngr::CheckInvArtEditLock(key); break;
    case 3: TActMngr::CheckSalesArtEditLock(key); break;
    default: TActMngr::CheckArtEditLock(key); break;
  }
}

void TOtherSWArtVerifier::CollectMarked() {
  TZfdDBGrid* grid = Frame->GetMstGrid();
  TBookmarkList* marks = grid->SelectedRows();
  // Marking the current row, rather than just reading it, lets UpdateRows find it later through
  // the same marks.
  if (marks->Count() == 0)
    marks->SetCurrentRowSelected(true);
  Keys.clear();
  // CheckArt builds these up row by row, so they must start afresh: -1 means no department seen
  // yet.
  Dept = -1;
  LatestDate = 0;
  for (int i = 0; i < marks->Count(); ++i) {
    Frame->DynCDS->GotoBookmark(marks->Items(i));
    CheckArt();
    Keys.push_back(Frame->DynCDS->GetFieldInt(QStringLiteral("art_Key")));
  }
}

void TOtherSWArtVerifier::CheckArt() {
  TAccCltApp& a = RequireVoucherApp();
  TDynamicCDS& ds = *Frame->DynCDS;
  const int key = ds.GetFieldInt(QStringLiteral("art_Key"));
  const int dept = ds.GetFieldInt(QStringLiteral("art_Dept"));
  const TDateTime date = DateOf(ds.FieldByName(QStringLiteral("art_Date"))->AsDateTime());
  // Does not return: it throws with the current row's numbers, so each check below may rely on the
  // earlier ones having passed.
  auto refuse = [&](const QString& reason) {
    RaiseVerifyError(reason, ds.GetFieldInt(QStringLiteral("art_NumInDept")), ds.GetFieldInt(QStringLiteral("art_Num")),
                     osavSolarText(date));
  };
  try {
    // An abort passes through unchanged and stays silent, while any other lock error is reworded
    // with the voucher's numbers and date.
    checkLock(key);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    refuse(e.message());
  }
  // UpdateRows sets verified rows to 2, so a voucher already verified in this list is refused
  // here.
  if (ds.GetFieldInt(QStringLiteral("art_State")) != 1)
    refuse(u("سند(هاي) علامتگذاري شده بايد در وضعيت \"عملياتي\" باشند."));
  if (RefuseOtherDepts && dept != a.GetUserInf().Dept)
    refuse(u("سند مربوط به بخش (شعبه) ديگري است و كاربر امكان تاييد اسناد ساير بخشها را ندارد."));
  // The first row sets the department and the others must match it: 3, 3, 5 is refused at the
  // third row.
  if (Dept != -1 && dept != Dept)
    refuse(u("تمام اسناد علامتگذاري شده بايد به يك بخش (شعبه) باشند."));
  Dept = dept;
  if (date > LatestDate)
    LatestDate = date;
  TSysInf& inf = a.SysInf();
  const TDateTime fyEnd = inf.GetFiscalYearEnd();
  // A year end of 0 means no upper limit. The date was cut to its day above, so an afternoon time
  // on the last day still passes.
  if (date < inf.CurFYStart || (int(fyEnd) != 0 && date > fyEnd))
    refuse(u("سند(هاي) علامتگذاري شده بايد مربوط به سال مالي جاري باشند."));
  // The locked day itself is refused as well, and 0 switches the check off; the posting date below
  // works the same way.
  if (int(inf.LockedDate) != 0 && date <= inf.LockedDate)
    refuse(FormatV(u("اسناد اين سيستم تا تاريخ %s نسبت به هر اصلاحي محافظت شدهاند."), osavSolarText(inf.LockedDate)));
  if (int(inf.PostedDate) != 0 && date <= inf.PostedDate)
    refuse(FormatV(u("اسناد اين سيستم تا تاريخ %s ثبت قطعي شدهاند."), osavSolarText(inf.PostedDate)));
}

TSWArtsTarget AskNewAccArtHeader(int dept, TDateTime date) {
  TAccCltApp& a = RequireVoucherApp();
  TSingleArtFrame* made = TArtDispatcher::CreateUpdateArtFrame(0, false, false, dept, a.SysInf().CurFYStart);
  auto* editor = dynamic_cast<TUpdateArtFrame*>(made);
  // Runs on every way out, including a cancelled dialog: the pending new voucher is discarded,
  // since the editor serves only to collect the header. It stands before the type check so that a
  // frame of another type is freed too.
  struct Free {
    TSingleArtFrame* f;
    ~Free() {
      if (auto* m = dynamic_cast<TMasterCDSFrame*>(f); m && m->DynCDS && m->DynCDS->Active())
        m->DynCDS->CancelUpdates();
      f->Free();
    }
  } free{made};
  if (!editor)
    throw Exception(QStringLiteral("Software not implemented."));
  editor->NewArt(true, date);
  TDynamicCDS& h = *editor->DynCDS;
  auto text = [&h](const char* name) {
    TField* f = h.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
  };
  // A missing or null field counts as 0, as a missing text field counts as empty.
  auto number = [&h](const char* name) {
    TField* f = h.FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  TSWArtsTarget t;
  t.Date = DateOf(h.FieldByName(QStringLiteral("art_Date"))->AsDateTime());
  t.Dept = number("art_Dept");
  t.Desc = text("art_Desc");
  t.OtherDesc = text("art_OtherDesc");
  t.Kind = number("art_Kind");
  t.RefNum = number("art_RefNum");
  t.State = a.SysInf().NewArtsOperational ? 1 : 0;
  return t;
}

void TOtherSWArtVerifier::PrepareTarget() {
  Target = AskNewAccArtHeader(Dept, LatestDate);
  CheckTarget();
}

// The user can change both values in the dialog. Dates compare by whole days, so the latest
// voucher's own day is accepted and the day before it is refused.
void TOtherSWArtVerifier::CheckTarget() const {
  if (Target.Dept != Dept)
    throw Exception(u(SSWArtTargetDept));
  if (int(Target.Date) < int(LatestDate))
    throw Exception(u(SSWArtTargetDate));
}

bool TOtherSWArtVerifier::Confirm() {
  TAccCltApp& a = RequireVoucherApp();
  const QString text = FormatV(u(SSWArtVerifyConfirm), int(Keys.size()), osavSolarText(Target.Date), Target.Desc,
                               a.GetDeptName(Target.Dept));
  return ShowMessageDlg(text, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

void TOtherSWArtVerifier::SendRequest() {
  TAccCltApp& a = RequireVoucherApp();
  // If this raises, neither the report nor UpdateRows follows, and the rows keep their old state.
  Result = SendVerifySWArts(a, Frame->ArtParams().List.SWKind, Target, Keys);
  ShowMessageDlg(VerifiedSWArtsText(Result, a.ArtKeyToBaseNum(Result.Key)), mtInformation, MsgBtn(mbOK));
}

// Walks the same marks CollectMarked read, so the selection must not change in between, or rows
// that were never sent would be shown as verified.
void TOtherSWArtVerifier::UpdateRows() {
  TBookmarkList* marks = Frame->GetMstGrid()->SelectedRows();
  const QString user = RequireVoucherApp().GetUserInf().Name;
  for (int i = 0; i < marks->Count(); ++i) {
    Frame->DynCDS->GotoBookmark(marks->Items(i));
    Frame->SetRowValues({{"art_State", 2}, {"art_MstArtKey", Result.Key}, {"art_VerifierName", user}});
  }
}

void VerifyOtherSWArts(TArtListCDSFrame* frame) {
  TOtherSWArtVerifier v(frame);
  v.Execute();
}
