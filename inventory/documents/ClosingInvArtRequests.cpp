#include "inventory/documents/ClosingInvArtRequests.h"

#include "client/RequestEval.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "inventory/documents/InvSheetRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

namespace ClosingInvArtRequests {

namespace {

constexpr int kClosingClass = 3;
// The edit lock a sheet's editor takes on its voucher's key.
constexpr int kInvArtEditLock = 3;

[[noreturn]] void cirRefuse(const char* text) { throw Exception(QString::fromUtf8(text)); }

// The stored sheet a removal is judged by.
struct TStoredClosing {
  int Key = 0, State = 0, Dept = 0, Inserter = -1, Class = -1;
  TDateTime Date = 0;
};

void removeClosing(TVivURSrvDM& dm, TRowRules& rules, const TDOMNode& req) {
  dm.needIndependentUser();
  const QString keyText = GetXMLAttrRawStr(req, QStringLiteral("Key"));
  bool ok = false;
  const int key = keyText.toInt(&ok);
  if (!ok || key <= 0 || keyText != QString::number(key))
    cirRefuse(SClosingBadKey);
  // The caller's confined read: a sheet of a department or year he does
  // not read is one he cannot see.
  TStoredClosing s;
  {
    auto c = dm.ReadOnlyConnection().query(
        QStringLiteral("select a.art_Key, a.art_State, a.art_Dept, a.art_Date, a.art_InserterNum, k.iak_Class "
                       "from _Arts a inner join _InvArts ia on ia.iart_ArtKey = a.art_Key inner join _InvArtKinds k "
                       "on k.iak_Key = ia.iart_InvArtKindKey where a.art_Key = ? and a.art_OwnerSW = 2"),
        {DbValue(key)});
    if (!c->next())
      cirRefuse(SClosingSheetMissing);
    s.Key = c->value(0).toInt();
    s.State = c->value(1).toInt();
    s.Dept = c->value(2).toInt();
    s.Date = c->value(3).toDateTime();
    s.Inserter = c->isNull(4) ? -1 : c->value(4).toInt();
    s.Class = c->value(5).toInt();
  }
  if (s.Class != kClosingClass)
    cirRefuse(SClosingSheetNotClosing);
  if (!dm.IsDeptAllowed(s.Dept))
    dm.need(FacInvArtOtherDeptDelete);
  if (s.Inserter != dm.RequestEval().UserInf().Num)
    dm.need(FacInvArtOtherUserDelete);
  if (s.State != asOperational)
    cirRefuse(SClosingDeleteState);
  const TDateTime start = dm.RequestEval().SessionFYStart, end = dm.RequestEval().SessionFYEnd;
  // A user who may choose another fiscal year works in the one he chose.
  if (start != 0 && end != 0 && (int(s.Date) < int(start) || int(s.Date) >= int(end)) &&
      !dm.RequestEval().HasFacility(FacChangeFiscalYear))
    throw Exception(
        QString::fromUtf8(SClosingOutsideFY)
            .arg(SolarDateToStr(DateTimeToSolar(start)), SolarDateToStr(DateTimeToSolar(TDateTime(int(end) - 1)))));
  QString holder;
  if (dm.otherHoldsLock(kInvArtEditLock, s.Key, holder))
    throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvArtEditLockedByOther), holder),
                   DbErrorKind::Raised);
  // The protected and finally posted periods are the voucher rules'.
  InvSheetRules::RemoveSheet(dm.Connection(), rules, s.Key, s.Date);
}

}  // namespace

void Register(TModuleSeam& seam) {
  TVivURSrvDM* dm = &seam.Accounting();
  TRowRules* rules = &seam.RowRules();
  seam.Request(ClosingInvArtDeleteReqNo, FacClosingInvArtDelete, [dm, rules](int, TDOMDocument& req, TDOMDocument&) {
    removeClosing(*dm, *rules, req.documentElement());
  });
}

}  // namespace ClosingInvArtRequests
