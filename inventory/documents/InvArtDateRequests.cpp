/*
 * Moves a draft goods sheet to another day on request. The registered handler hands the request to
 * redate, which parses the key and day strictly, reads the stored state, department and date
 * through the read-only connection, and throws at the first condition that fails. Only when all
 * have passed does it call RedateSheet on the main connection, so a refusal here comes before that
 * write.
 */
#include "inventory/documents/InvArtDateRequests.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "client/RequestEval.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "inventory/documents/InvArtStateRequests.h"
#include "inventory/documents/InvSheetRules.h"
#include "office/calendar/CalenHolidays.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

namespace InvArtDateRequests {

namespace {

// The edit lock a sheet's editor takes on its voucher's key.
constexpr int kRedateEditLock = 3;

int redateKey(const TDOMNode& req) {
  const QString text = GetXMLAttrRawStr(req, QStringLiteral("Key"));
  bool ok = false;
  const int key = text.toInt(&ok);
  // The text must match the number's own spelling, so "041" or "+41" is refused although both
  // parse as 41.
  if (!ok || key <= 0 || text != QString::number(key))
    throw Exception(QString::fromUtf8(InvArtStateRequests::SStateBadKey));
  return key;
}

// The day the request names: a date-time value, its time dropped.
TDateTime redateDay(const TDOMNode& req) {
  bool ok = false;
  const double value = GetXMLAttrRawStr(req, QStringLiteral("Date")).trimmed().toDouble(&ok);
  if (!ok || value < 1 || value > 2958465)
    throw Exception(QStringLiteral("Sys Error - Invalid Date"));
  // The cast cuts the fraction: 45352.75 gives day 45352.
  return TDateTime(int(value));
}

void redate(TVivURSrvDM& dm, TRowRules& rules, const TDOMNode& req) {
  dm.needIndependentUser();
  const int key = redateKey(req);
  const TDateTime date = redateDay(req);
  // The caller's confined read: a sheet of a department or year he does
  // not read is one he cannot see.
  int state = 0, dept = 0;
  TDateTime stored = 0;
  {
    // The inner join makes a voucher without a goods sheet row count as missing too.
    auto c = dm.ReadOnlyConnection().query(
        QStringLiteral("select a.art_State, a.art_Dept, a.art_Date from _Arts a inner join _InvArts ia on "
                       "ia.iart_ArtKey = a.art_Key where a.art_Key = ? and a.art_OwnerSW = 2"),
        {DbValue(key)});
    if (!c->next())
      throw Exception(QString::fromUtf8(InvArtStateRequests::SStateSheetMissing));
    state = c->value(0).toInt();
    dept = c->value(1).toInt();
    stored = c->value(2).toDateTime();
  }
  if (!dm.IsDeptAllowed(dept))
    dm.need(FacInvArtRedateOtherDept);
  if (state != asDraft)
    throw EDbError(QStringLiteral("_NonDraftInvArtDateReadOnly"), DbErrorKind::Raised);
  DbConnection& conn = dm.Connection();
  TRequestEval& eval = dm.RequestEval();
  const bool anyYear = eval.HasFacility(facChangeWorkingFY);
  // The stored date and the new one: the session's fiscal year, the
  // protected and finally posted periods.
  TArtApplyCheck check(0, {}, false, false, dm.callerWriter());
  // Both dates must pass: the stored one so that a sheet cannot leave a closed period, the new one
  // so that it cannot enter one.
  check.CheckStoredArt(conn, state, stored, anyYear);
  check.CheckStoredArt(conn, state, date, anyYear);
  // Only the new day is tested, so a draft already dated on a holiday can still be moved off it.
  if (!eval.HasFacility(facArtHoliday) && TCalenHolidays().IsHoliday(conn, date))
    throw EDbError(
        QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SArtDateHoliday), SolarDateToStr(DateTimeToSolar(date))),
        DbErrorKind::Raised);
  QString holder;
  if (dm.otherHoldsLock(kRedateEditLock, key, holder))
    throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvArtEditLockedByOther), holder),
                   DbErrorKind::Raised);
  const int user = eval.UserInf().Num;
  // User number -1 is passed on as null, any other as itself.
  InvSheetRules::RedateSheet(
      conn, rules, key, date, [&eval](int f) { return eval.HasFacility(f); }, user == -1 ? QVariant() : QVariant(user));
}

}  // namespace

void Register(TModuleSeam& seam) {
  TVivURSrvDM* dm = &seam.Accounting();
  TRowRules* rules = &seam.RowRules();
  // The handler captures plain pointers, so the module and the row rules must outlive the
  // registration.
  seam.Request(InvArtRedateReqNo, FacInvArtRedate,
               [dm, rules](int, TDOMDocument& req, TDOMDocument&) { redate(*dm, *rules, req.documentElement()); });
}

}  // namespace InvArtDateRequests
