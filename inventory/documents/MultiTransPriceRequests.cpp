#include "inventory/documents/MultiTransPriceRequests.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "client/AmountArith.h"
#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "inventory/documents/InvSheetPosting.h"
#include "inventory/documents/InvSheetRules.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

namespace MultiTransPriceRequests {

namespace {

// The edit lock a sheet's editor takes on its voucher's key.
constexpr int kMtpEditLock = 3;
// The fraction digits the request may ask for: the unit price keeps two
// more, at most the four an amount has.
constexpr int kMtpMinFrac = -10, kMtpMaxFrac = 2;

[[noreturn]] void mtpBad() { throw Exception(QString::fromLatin1(SMultiPriceBadRequest)); }

// A whole positive number written as such, or the request is malformed.
int mtpKey(const TDOMNode& req, const char* name) {
  const QString text = GetXMLAttrRawStr(req, QString::fromLatin1(name));
  bool ok = false;
  const int v = text.toInt(&ok);
  if (!ok || v <= 0 || text != QString::number(v))
    mtpBad();
  return v;
}

struct TMtpLine {
  int TransKey = 0, ArtKey = 0, Mat = 0, Kind = 0, State = 0;
  TDateTime Date = 0;
  Currency Amount;
};

void priceLine(TVivURSrvDM& dm, TRowRules& rules, const TDOMNode& req, TDOMNode rep) {
  if (!dm.RequestEval().IsSWFullUse(MultiTransPriceSW))
    throw Exception(QString::fromUtf8(SAccessLevelError));
  const int mode = GetXMLAttrInt(req, QStringLiteral("Kind"));
  if (mode != mpkFixedUnitPrice && mode != mpkNormalPrice)
    mtpBad();
  const int key = mtpKey(req, "Key");
  const int frac = GetXMLAttrInt(req, QStringLiteral("Frac"));
  if (frac < kMtpMinFrac || frac > kMtpMaxFrac)
    mtpBad();
  // The caller's confined read: a line of a sheet he does not read is one
  // he cannot see.
  TMtpLine l;
  {
    auto c = dm.ReadOnlyConnection().query(
        QStringLiteral("select i.itr_TransKey, i.itr_ArtKey, i.itr_MatKey, i.itr_TransKind, i.itr_Amount, "
                       "a.art_State, a.art_Date from _InvTranses i inner join _Arts a on a.art_Key = i.itr_ArtKey "
                       "where i.itr_Key = ? and a.art_OwnerSW = 2"),
        {DbValue(key)});
    if (!c->next())
      throw Exception(QString::fromUtf8(SMultiPriceLineMissing));
    l.TransKey = c->value(0).toInt();
    l.ArtKey = c->value(1).toInt();
    l.Mat = c->value(2).toInt();
    l.Kind = c->value(3).toInt();
    l.Amount = c->value(4).toCurrency();
    l.State = c->value(5).toInt();
    l.Date = c->value(6).toDateTime();
  }
  // The goods the list showed: another line now, or changed since.
  if (HasXMLAttr(req, QStringLiteral("MatKey")) && mtpKey(req, "MatKey") != l.Mat)
    throw Exception(QString::fromUtf8(SMultiPriceLineMissing));
  // The run's own rule, in its words: a draft line of an accepted kind.
  if (l.State != asDraft || !MultiPriceKindAccepted(l.Kind))
    throw Exception(QString::fromUtf8(SMultiPriceNotAccepted));
  QString holder;
  if (dm.otherHoldsLock(kMtpEditLock, l.ArtKey, holder))
    throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvArtEditLockedByOther), holder),
                   DbErrorKind::Raised);
  DbConnection& conn = dm.Connection();
  // The session's fiscal year, the protected and finally posted periods.
  TArtApplyCheck check(0, {}, false, false, dm.callerWriter());
  check.CheckStoredArt(conn, l.State, l.Date, dm.RequestEval().HasFacility(facChangeWorkingFY));

  Currency unitPrice = GetXMLAttrCurr(req, QStringLiteral("Price"));
  if (mode == mpkNormalPrice) {
    const DbValue normal =
        conn.scalar(QStringLiteral("select mat_NormalUnitPrice from _Mats where mat_Key = ?"), {DbValue(l.Mat)});
    if (normal.isNull()) {
      rep.setAttribute(QString::fromLatin1(SMultiPriceNormErrAttr), QStringLiteral("1"));
      return;
    }
    unitPrice = normal.toCurrency();
  }
  const Currency price = VQSalesMulDiv(frac, l.Amount, Currency(1), unitPrice);

  // The line through the sheets' write path: a draft, open in no other
  // session, the line rules with the caller's facilities, the stock and
  // the corrections judged again.
  TRowRuleValues row(TUpdateKind::ukModify, {{QStringLiteral("tr_Key"), l.TransKey}, {QStringLiteral("itr_Key"), key}},
                     {{QStringLiteral("itr_Price"), QVariant::fromValue(price)}});
  const QString view = QString::fromLatin1(InvTransesView);
  bool applied = false;
  rules.Before(view, conn, row, applied);
  if (!applied)
    mtpBad();
  rules.After(view, conn, row);
  InvSheetPosting::WriteDraftVoucher(conn, l.ArtKey, l.Date);
}

}  // namespace

bool MultiPriceKindAccepted(int transKind) {
  return (transKind >= 0 && transKind <= 5) || (transKind >= 30 && transKind <= 35) || transKind == 37 ||
         transKind == 39 || transKind == 47;
}

void Register(TModuleSeam& seam) {
  TVivURSrvDM* dm = &seam.Accounting();
  TRowRules* rules = &seam.RowRules();
  seam.Request(MultiTransPriceReqNo, FacMultiTransPrice, [dm, rules](int, TDOMDocument& req, TDOMDocument& rep) {
    priceLine(*dm, *rules, req.documentElement(), rep.documentElement());
  });
}

}  // namespace MultiTransPriceRequests
