#include "inventory/documents/InvRenumRequests.h"

#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/DefinitionProviders.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <QSet>
#include <QStringList>

namespace {

// What differs between the three families.
struct TRenumFamily {
  int ReqNo;
  int Facility;
  // Full use of sales serves as well as of inventory.
  bool SalesMayUse;
  // One row per key: the sheet's key, kind (0 for none) and the key its
  // editor locks.
  const char* RowSql;
  // The table the caller's confined read must find every key in.
  const char* ReadSql;
  // Keys of the sheets holding a number in the numbering scope of a sheet:
  // parameters the sheet's key, the series, the number.
  const char* HoldersSql;
  const char* UpdateSql;
  // Also run for each sheet (its lock key), or nullptr.
  const char* AfterSql;
  int LockKind;
  // The lock's refusal: an error name whose text names the holder, or a
  // text of its own.
  const char* LockedName;
  const char* LockedText;
  const char* RepeatedName;
};

const TRenumFamily kFamilies[] = {
    {InvArtsRenumReqNo, FacInvArtsRenum, false,
     "select iart_Key, iart_InvArtKindKey, iart_ArtKey from _InvArts where iart_Key = ?",
     "select count(*) from _InvArts where iart_Key in (%1)",
     "select o.iart_Key from _InvArts t inner join _Arts ta on ta.art_Key = t.iart_ArtKey, _InvArts o inner join "
     "_Arts oa on oa.art_Key = o.iart_ArtKey where t.iart_Key = ? and o.iart_InvArtKindKey = t.iart_InvArtKindKey "
     "and o.iart_Series = ? and o.iart_Num = ? and zsf_DatesInSameFY(oa.art_Date, ta.art_Date) = 1 and ((select "
     "iak_NumberByStock from _InvArtKinds where iak_Key = t.iart_InvArtKindKey) = 0 or o.iart_StockKey = "
     "t.iart_StockKey)",
     "update _InvArts set iart_Series = ?, iart_Num = ? where iart_Key = ?",
     // A renumbered sheet is a changed voucher: an editor that read it
     // before saves no stale copy over it.
     "update _Arts set art_Version = art_Version + 1 where art_Key = ?", 3, "_InvArtEditLockedByOther", nullptr,
     "_InvArtNumRepeated"},
    {InvPreArtsRenumReqNo, FacInvPreArtsRenum, true,
     "select ipart_Key, ipart_InvPreArtKindKey, ipart_Key from _InvPreArts where ipart_Key = ?",
     "select count(*) from _InvPreArts where ipart_Key in (%1)",
     "select o.ipart_Key from _InvPreArts t, _InvPreArts o where t.ipart_Key = ? and o.ipart_InvPreArtKindKey = "
     "t.ipart_InvPreArtKindKey and o.ipart_Series = ? and o.ipart_Num = ? and zsf_DatesInSameFY(o.ipart_Date, "
     "t.ipart_Date) = 1",
     "update _InvPreArts set ipart_Series = ?, ipart_Num = ? where ipart_Key = ?", nullptr, 2, nullptr,
     SInvPreArtEditLocked, "_InvPreArtNumRepeated"},
    {InvQrtArtsRenumReqNo, FacInvQrtArtsRenum, false,
     "select iqart_Key, 0, iqart_Key from _InvQrtArts where iqart_Key = ?",
     "select count(*) from _InvQrtArts where iqart_Key in (%1)",
     "select o.iqart_Key from _InvQrtArts t, _InvQrtArts o where t.iqart_Key = ? and o.iqart_Series = ? and "
     "o.iqart_Num = ?",
     "update _InvQrtArts set iqart_Series = ?, iqart_Num = ? where iqart_Key = ?", nullptr, 17, nullptr,
     SInvQrtArtEditLocked, "_InvQrtArtNumRepeated"},
};

[[noreturn]] void refuseText(const char* text) { throw Exception(QString::fromUtf8(text)); }
[[noreturn]] void refuseNamed(const QString& name) { throw EDbError(name, DbErrorKind::Raised); }

// A decimal text of digits only, at least 0 and no larger than an int.
bool strictCount(const QString& text, int& value) {
  if (text.isEmpty() || text.size() > 10)
    return false;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return false;
  bool ok = false;
  const qlonglong v = text.toLongLong(&ok);
  if (!ok || v > 0x7fffffff)
    return false;
  value = int(v);
  return true;
}

// Keys: positive integers separated by ",", none twice.
QList<int> parseKeys(const QString& text) {
  QList<int> keys;
  QSet<int> seen;
  for (const QString& part : text.split(QLatin1Char(','))) {
    int key = 0;
    if (!strictCount(part, key) || key < 1 || seen.contains(key))
      refuseText(SInvRenumBadKeys);
    seen.insert(key);
    keys << key;
  }
  return keys;
}

void renumber(TVivURSrvDM& dm, const TRenumFamily& f, TDOMDocument& req) {
  TRequestEval& eval = dm.RequestEval();
  if (!eval.IsSWFullUse(2) && !(f.SalesMayUse && eval.IsSWFullUse(3)))
    refuseText(SAccessLevelError);
  const TDOMNode root = req.documentElement();
  const QList<int> keys = parseKeys(GetXMLAttrRawStr(root, QStringLiteral("Keys")));
  if (keys.size() > InvRenumMaxSheets)
    refuseText(SInvRenumTooMany);
  int series = 0, first = 0;
  if (!strictCount(GetXMLAttrRawStr(root, QStringLiteral("Series")), series) ||
      !strictCount(GetXMLAttrRawStr(root, QStringLiteral("Num")), first) || first < 1 ||
      qlonglong(first) + keys.size() - 1 > 0x7fffffff)
    refuseText(SInvRenumBadSeriesNum);

  DbConnection& conn = dm.Connection();
  // Every sheet exists and is of the first one's kind.
  QList<int> lockKeys;
  int kind = 0;
  for (int key : keys) {
    auto cur = conn.query(QString::fromLatin1(f.RowSql), {DbValue(key)});
    if (!cur->next())
      refuseText(SInvRenumSheetMissing);
    const int k = cur->value(1).toInt();
    if (lockKeys.isEmpty())
      kind = k;
    else if (k != kind)
      refuseText(SInvRenumKindsDiffer);
    lockKeys << cur->value(2).toInt();
  }
  // The caller reads them all: a sheet of a department or fiscal year he
  // does not read is one he cannot see, so a missing one.
  constexpr int kChunk = 500;
  for (int at = 0; at < keys.size(); at += kChunk) {
    QStringList marks;
    QVector<DbValue> params;
    for (int i = at; i < qMin(at + kChunk, int(keys.size())); ++i) {
      marks << QStringLiteral("?");
      params << DbValue(keys[i]);
    }
    if (dm.ReadOnlyConnection()
            .scalar(QString::fromLatin1(f.ReadSql).arg(marks.join(QLatin1Char(','))), params)
            .toInt() != params.size())
      refuseText(SInvRenumSheetMissing);
  }
  for (int lockKey : lockKeys) {
    QString holder;
    if (!dm.otherHoldsLock(f.LockKind, lockKey, holder))
      continue;
    if (f.LockedName)
      refuseNamed(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(f.LockedName), holder));
    refuseText(f.LockedText);
  }

  AccArts::LockNumbering(conn);
  const QSet<int> listed(keys.begin(), keys.end());
  for (int i = 0; i < keys.size(); ++i) {
    const int num = first + i;
    auto holders = conn.query(QString::fromLatin1(f.HoldersSql), {DbValue(keys[i]), DbValue(series), DbValue(num)});
    while (holders->next())
      if (!listed.contains(holders->value(0).toInt()))
        refuseNamed(QString::fromLatin1(f.RepeatedName));
  }
  for (int i = 0; i < keys.size(); ++i) {
    conn.execute(QString::fromLatin1(f.UpdateSql), {DbValue(series), DbValue(first + i), DbValue(keys[i])});
    if (f.AfterSql)
      conn.execute(QString::fromLatin1(f.AfterSql), {DbValue(lockKeys[i])});
  }
}

}  // namespace

void AttachInvRenumRequests(TModuleSeam& seam) {
  TVivURSrvDM& dm = seam.Accounting();
  for (const TRenumFamily& f : kFamilies)
    seam.Request(f.ReqNo, f.Facility, [&dm, &f](int, TDOMDocument& req, TDOMDocument&) { renumber(dm, f, req); });
}
