/*
 * Carries a stored inventory sheet between draft and operational; both requests end in
 * changeState, told apart by one flag. It first judges the sheet as read over the read-only
 * connection: department, class, state, dates, then other sessions' edit locks. Only then does it
 * write on the module's main connection: it claims the voucher's row, confirms the state, posts or
 * unposts the lines and stores the new state. Refusals leave as exceptions.
 */
#include "inventory/documents/InvArtStateRequests.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/ArtTransRule.h"
#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "inventory/documents/InvSheetPosting.h"
#include "inventory/documents/InvSheetRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

namespace InvArtStateRequests {

namespace {

constexpr int kStateClosingClass = 3;
// The edit lock a sheet's editor takes on its voucher's key.
constexpr int kStateEditLock = 3;

[[noreturn]] void asrRaise(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

void changeState(TVivURSrvDM& dm, const TDOMNode& req, bool toOperational) {
  dm.needIndependentUser();
  const QString keyText = GetXMLAttrRawStr(req, QStringLiteral("Key"));
  bool ok = false;
  const int key = keyText.toInt(&ok);
  // toInt alone would take spellings such as "+41" or "041"; comparing with the number written
  // back accepts only the plain "41".
  if (!ok || key <= 0 || keyText != QString::number(key))
    throw Exception(QString::fromUtf8(SStateBadKey));
  // The caller's confined read: a sheet of a department or year he does
  // not read is one he cannot see.
  int state = 0, dept = 0, cls = 0, artNum = 0;
  TDateTime date = 0;
  {
    auto c = dm.ReadOnlyConnection().query(
        QStringLiteral("select a.art_State, a.art_Dept, a.art_Date, a.art_Num, k.iak_Class from _Arts a inner join "
                       "_InvArts ia on ia.iart_ArtKey = a.art_Key inner join _InvArtKinds k on k.iak_Key = "
                       "ia.iart_InvArtKindKey where a.art_Key = ? and a.art_OwnerSW = 2"),
        {DbValue(key)});
    // The joins are inner, so a voucher that has no sheet row or no sheet kind is answered as
    // missing too.
    if (!c->next())
      throw Exception(QString::fromUtf8(SStateSheetMissing));
    state = c->value(0).toInt();
    dept = c->value(1).toInt();
    date = c->value(2).toDateTime();
    artNum = c->value(3).toInt();
    cls = c->value(4).toInt();
  }
  if (!dm.IsDeptAllowed(dept))
    dm.need(toOperational ? FacInvArtOtherDeptOperationalize : FacInvArtOtherDeptDeoperationalize);
  // Tested before the state, so a closing sheet gets its own refusal in both directions, whatever
  // state it is in.
  if (cls == kStateClosingClass)
    asrRaise(SInvArtClosingState);
  if (toOperational && state != asDraft)
    asrRaise(SInvArtNotDraft);
  if (!toOperational && state != asOperational)
    asrRaise(SInvArtNotOperational);
  DbConnection& conn = dm.Connection();
  // The session's fiscal year, the protected and finally posted periods.
  TArtApplyCheck check(0, {}, false, false, dm.callerWriter());
  check.CheckStoredArt(conn, state, date, dm.RequestEval().HasFacility(facChangeWorkingFY));
  QString holder;
  if (dm.otherHoldsLock(kStateEditLock, key, holder))
    throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvArtEditLockedByOther), holder),
                   DbErrorKind::Raised);
  // The voucher's row first: a second request on the sheet waits for this
  // one to end, then finds the state it left.
  conn.execute(QStringLiteral("update _Arts set art_Version = art_Version + 1 where art_Key = ? and art_State = ?"),
               {DbValue(key), DbValue(state)});
  // The update matches no row once the state has changed, and its row count is not looked at; this
  // reread tells. If two requests both read a draft, the second finds it operational here and is
  // refused before it could post the lines again.
  if (conn.scalar(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(key)}).toInt() != state)
    asrRaise(toOperational ? SInvArtNotDraft : SInvArtNotOperational);
  if (toOperational) {
    // The voucher's lines are checked after posting, so the check sees them as Post left them.
    InvSheetPosting::Post(conn, key, date, artNum);
    ArtTransRule::CheckArtLines(conn, key);
  } else {
    InvSheetPosting::Unpost(conn, key, date, artNum);
  }
  // Written last: posting and unposting run while the row still holds the old state, and an
  // exception from them never reaches this change.
  conn.execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"),
               {DbValue(toOperational ? asOperational : asDraft), DbValue(key)});
}

}  // namespace

void Register(TModuleSeam& seam) {
  TVivURSrvDM* dm = &seam.Accounting();
  // The handlers copy the pointer, not a reference to the local variable, so the module must
  // outlive them.
  seam.Request(InvArtOperationalizeReqNo, FacInvArtOperationalize,
               [dm](int, TDOMDocument& req, TDOMDocument&) { changeState(*dm, req.documentElement(), true); });
  seam.Request(InvArtDeoperationalizeReqNo, FacInvArtDeoperationalize,
               [dm](int, TDOMDocument& req, TDOMDocument&) { changeState(*dm, req.documentElement(), false); });
}

}  // namespace InvArtStateRequests
