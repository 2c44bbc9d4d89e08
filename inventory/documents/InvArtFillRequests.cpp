#include "inventory/documents/InvArtFillRequests.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/ArtTransRule.h"
#include "client/NameSearch.h"
#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "inventory/base/MatFinPatQueries.h"
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/InvSheetRules.h"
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
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace InvArtFillRequests {

namespace {

using D = TDOMDocument;

constexpr int kFillOpeningClass = 2, kFillClosingClass = 3;
constexpr int kFillStartStock = 37, kFillEndStock = 36;
constexpr int kFillEditLock = 3;
// The editors space their lines' orders so that a line fits between two.
constexpr int kFillOrderStep = 1024;
// The software kind of inventory, whose full use the fills need.
constexpr int kFillInventorySW = 2;

[[noreturn]] void fillRefuse(const char* text) { throw Exception(QString::fromUtf8(text)); }
[[noreturn]] void fillBadAttr(const char* name) {
  throw Exception(QString::fromUtf8(ClosingInvArtRequests::SClosingBadAttr).arg(QLatin1String(name)));
}

// A whole-number attribute; empty is 0, other text is refused.
int fillInt(const TDOMNode& req, const char* name) { return ClosingInvArtRequests::SheetReqInt(req, name); }
// A day number (days since 1899-12-30); a fraction is the time of day.
int fillDay(const TDOMNode& req, const char* name) {
  bool ok = false;
  const double v = GetXMLAttrRawStr(req, QLatin1String(name)).trimmed().toDouble(&ok);
  if (!ok || v < 1 || v > 2958465)
    fillBadAttr(name);
  return int(v);
}
bool fillFlag(const TDOMNode& req, const char* name) { return fillInt(req, name) != 0; }
QString fillText(const TDOMNode& req, const char* name) { return GetXMLAttrStr(req, QLatin1String(name)); }

// The target sheet as stored.
struct TFillSheet {
  int ArtKey = 0, Stock = 0, StockDet = 0;
  TDateTime Date = 0;
};

// The rights over a sheet the fill writes into, judged from its stored
// rows; the caller's own confined read decides whether he sees it.
TFillSheet fillTarget(TVivURSrvDM& dm, int artKey, int cls, int editFacility) {
  if (!dm.RequestEval().IsSWFullUse(kFillInventorySW))
    throw Exception(QString::fromUtf8(SAccessLevelError));
  dm.need(editFacility);
  TFillSheet s;
  int state = 0, dept = 0, sheetClass = -1;
  {
    auto c = dm.ReadOnlyConnection().query(
        QStringLiteral("select a.art_Key, a.art_State, a.art_Dept, a.art_Date, ia.iart_StockKey, k.iak_Class from "
                       "_Arts a inner join _InvArts ia on ia.iart_ArtKey = a.art_Key inner join _InvArtKinds k on "
                       "k.iak_Key = ia.iart_InvArtKindKey where a.art_Key = ? and a.art_OwnerSW = 2"),
        {DbValue(artKey)});
    if (artKey <= 0 || !c->next())
      fillRefuse(SFillSheetMissing);
    s.ArtKey = c->value(0).toInt();
    state = c->value(1).toInt();
    dept = c->isNull(2) ? 0 : c->value(2).toInt();
    s.Date = c->value(3).toDateTime();
    s.Stock = c->value(4).toInt();
    sheetClass = c->value(5).toInt();
  }
  if (sheetClass != cls)
    fillRefuse(SFillWrongClass);
  if (!dm.IsDeptAllowed(dept))
    dm.need(FacInvArtOtherDeptEdit);
  if (state != asDraft)
    fillRefuse(SFillNotDraft);
  QString holder;
  if (dm.otherHoldsLock(kFillEditLock, s.ArtKey, holder))
    throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvArtEditLockedByOther), holder),
                   DbErrorKind::Raised);
  TArtApplyCheck check(0, {}, false, false, dm.callerWriter());
  check.CheckStoredArt(dm.Connection(), asDraft, s.Date, dm.RequestEval().HasFacility(facChangeWorkingFY));
  return s;
}

// The sheet's warehouse, date and the warehouse's detail, as stored.
TFillSheet fillStored(DbConnection& conn, int artKey) {
  auto c = conn.query(QStringLiteral("select a.art_Date, ia.iart_StockKey, coalesce(st.st_DetKey, 0) from _Arts a "
                                     "inner join _InvArts ia on ia.iart_ArtKey = a.art_Key inner join _Stocks st on "
                                     "st.st_Key = ia.iart_StockKey where a.art_Key = ?"),
                      {DbValue(artKey)});
  if (!c->next())
    fillRefuse(SFillSheetMissing);
  TFillSheet s;
  s.ArtKey = artKey;
  s.Date = c->value(0).toDateTime();
  s.Stock = c->value(1).toInt();
  s.StockDet = c->value(2).toInt();
  return s;
}

// New lines from a select of the goods (alias m) with the columns LMat,
// LBatch (null: none), LBatched (whether the goods keep batches), LAmount,
// LPrice, LKind and the ordering columns the order names.
struct TFillSource {
  QString Select;
  QVector<DbValue> Params;
  QString Order;  // over the select's columns, unique per line
};

struct TFillCounts {
  int Added = 0, NoMFP = 0, NoStockDet = 0, NoBatch = 0;
  void Reply(const TDOMNode& rep) const {
    rep.setAttribute(QStringLiteral("Cnt"), Added);
    rep.setAttribute(QStringLiteral("NoMFPCnt"), NoMFP);
    rep.setAttribute(QStringLiteral("NoStockDetCnt"), NoStockDet);
    rep.setAttribute(QStringLiteral("NoBatchCnt"), NoBatch);
  }
};

// The last orders of the sheet's voucher lines and goods lines: new lines
// go after them.
std::pair<int, int> fillLastOrders(DbConnection& conn, int artKey) {
  return {conn.scalar(QStringLiteral("select coalesce(max(tr_Order), 0) from _Transes where tr_ArtKey = ?"),
                      {DbValue(artKey)})
              .toInt(),
          conn.scalar(QStringLiteral("select coalesce(max(itr_Order), 0) from _InvTranses where itr_ArtKey = ?"),
                      {DbValue(artKey)})
              .toInt()};
}

// Writes the source's lines at the end of the sheet: three statements
// whatever the number of lines (the counts, the voucher lines, the goods
// lines that name them by their order), then the voucher's line rules.
// Each line's fault: 1 its pattern has no stock row for the warehouse, 2
// its row needs the warehouse's detail, 3 batch-based goods without batch.
TFillCounts fillWrite(DbConnection& conn, const TFillSheet& sheet, const TFillSource& src, const QString& desc) {
  const MatFinPats::TStockRelSql rel = MatFinPats::StockRelSql(QStringLiteral("pm.mat_FinPatKey"), QStringLiteral("r"),
                                                               sheet.Stock, sheet.StockDet, MatFinPats::srkStock);
  QString cols = QStringLiteral("s.*, %1 as RAcc").arg(rel.Acc);
  for (int i = 0; i < 5; ++i)
    cols += QStringLiteral(", %1 as RDet%2").arg(rel.Dets[size_t(i)]).arg(i + 1);
  const QString classified =
      QStringLiteral(
          "select %1, case when pm.mat_FinPatKey is null or %2 then 1 when %3 then 2 when s.LBatched = 1 "
          "and s.LBatch is null then 3 else 0 end as LFault from (%4) s inner join _Mats pm on pm.mat_Key "
          "= s.LMat%5")
          .arg(cols, rel.NoRow, rel.NoStockDet, src.Select, rel.Join);
  TFillCounts n;
  {
    auto c = conn.query(QStringLiteral("select coalesce(sum(case when LFault = 0 then 1 else 0 end), 0), "
                                       "coalesce(sum(case when LFault = 1 then 1 else 0 end), 0), coalesce(sum(case "
                                       "when LFault = 2 then 1 else 0 end), 0), coalesce(sum(case when LFault = 3 "
                                       "then 1 else 0 end), 0) from (%1) f")
                            .arg(classified),
                        src.Params);
    if (c->next()) {
      n.Added = c->value(0).toInt();
      n.NoMFP = c->value(1).toInt();
      n.NoStockDet = c->value(2).toInt();
      n.NoBatch = c->value(3).toInt();
    }
  }
  if (n.Added == 0)
    return n;
  const auto [trBase, itrBase] = fillLastOrders(conn, sheet.ArtKey);
  const QString numbered =
      QStringLiteral("select f.*, row_number() over (order by %1) as LNo from (%2) f where f.LFault = 0")
          .arg(src.Order, classified);
  QVector<DbValue> params{DbValue(sheet.ArtKey), DbValue(sheet.ArtKey), DbValue(trBase), DbValue(desc)};
  conn.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Det1Key, "
                              "tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_InvKind, tr_OwnerSW, tr_Deb, tr_Cre, "
                              "tr_Desc) select ?, ?, ? + n.LNo, n.RAcc, n.RDet1, n.RDet2, n.RDet3, n.RDet4, n.RDet5, "
                              "%1, 2, 0, 0, ? from (%2) n")
                   .arg(int(ilkStock))
                   .arg(numbered),
               params + src.Params);
  params = {DbValue(sheet.ArtKey), DbValue(itrBase), DbValue::fromDateTime(sheet.Date), DbValue(sheet.Stock)};
  conn.execute(
      QStringLiteral("insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, "
                     "itr_TransKind, itr_MatKey, itr_StockKey, itr_InvBatchKey, itr_Amount, itr_Price, "
                     "itr_OppKind, itr_EstimatedPrice) select t.tr_ArtKey, t.tr_Key, ? + %3 * n.LNo, ?, n.LKind, "
                     "n.LMat, ?, n.LBatch, n.LAmount, n.LPrice, 1, 0 from (%1) n inner join _Transes t on "
                     "t.tr_ArtKey = ? and t.tr_InvKind = %2 and t.tr_Order = ? + n.LNo")
          .arg(numbered)
          .arg(int(ilkStock))
          .arg(kFillOrderStep),
      QVector<DbValue>{params[1], params[2], params[3]} + src.Params +
          QVector<DbValue>{DbValue(sheet.ArtKey), DbValue(trBase)});
  ArtTransRule::CheckArtLines(conn, sheet.ArtKey);
  return n;
}

// Goods of the last level (goods, not services) the warehouse keeps, by
// themselves or through one of their groups.
QString fillKeptGoods(int stock) {
  const QString s = QString::number(stock);
  return QStringLiteral(
             "m.mat_IsService = 1 and m.mat_CDC = 0 and (exists (select 1 from _MatStock where mst_StockKey = %1 "
             "and mst_MatKey = m.mat_Key) or exists (select 1 from _MatStock inner join _Mats g on g.mat_Key = "
             "mst_MatKey where mst_StockKey = %1 and g.mat_CDC > 0 and m.mat_Code >= g.mat_Code and m.mat_Code < "
             "g.mat_Code || ':'))")
      .arg(s);
}

// Request 174's lines.
void fillMultiMatLines(DbConnection& conn, const TFillSheet& sheet, const TDOMNode& req, const TDOMNode& rep) {
  if (fillInt(req, "StockKey") != sheet.Stock)
    fillBadAttr("StockKey");
  const int kind = fillInt(req, "Kind");
  if (kind < 0 || kind > 2)
    fillBadAttr("Kind");
  const int batch = fillInt(req, "BatchKey");
  if (batch < 0 ||
      (batch > 0 &&
       conn.scalar(QStringLiteral("select count(*) from _InvBatches where ib_Key = ?"), {DbValue(batch)}).toInt() == 0))
    fillBadAttr("BatchKey");
  QString where = fillKeptGoods(sheet.Stock);
  QVector<DbValue> params;
  const auto add = [&](const QString& cond, const DbValue& value) {
    where += QStringLiteral(" and (%1)").arg(cond);
    params << value;
  };
  if (kind == 0) {
    if (const QString st = fillText(req, "StCode"); !st.isEmpty())
      add(QStringLiteral("m.mat_Code >= ?"), DbValue(st));
    if (const QString end = fillText(req, "EndCode"); !end.isEmpty())
      add(QStringLiteral("m.mat_Code <= ?"), DbValue(end));
  } else if (kind == 1) {
    const QString name = fillText(req, "NameSrch");
    if (name.isEmpty())
      fillBadAttr("NameSrch");
    add(QStringLiteral("m.mat_Name like ? escape '!'"),
        DbValue(QLatin1Char('%') + EscapeLikeText(name) + QLatin1Char('%')));
  } else {
    const QString pattern = fillText(req, "CodeSrch");
    if (pattern.isEmpty())
      fillBadAttr("CodeSrch");
    // The code edit has made "*" and "?" the pattern's own characters.
    add(QStringLiteral("m.mat_Code like ?"), DbValue(pattern));
  }
  if (fillFlag(req, "BatchedOnly"))
    where += QStringLiteral(" and m.mat_BatchBased = 1");
  if (HasXMLAttr(req, QStringLiteral("UnitNum")))
    add(QStringLiteral("m.mat_Unit = ?"), DbValue(fillInt(req, "UnitNum")));
  if (fillFlag(req, "NonDupMats"))
    add(QStringLiteral("not exists (select 1 from _InvTranses d where d.itr_ArtKey = ? and d.itr_MatKey = m.mat_Key)"),
        DbValue(sheet.ArtKey));
  TFillSource src;
  // The database keeps no goods line of amount 0: each new line starts
  // at one unit, for the user to type the counted amount over it.
  src.Select = QStringLiteral(
                   "select m.mat_Key as LMat, case when m.mat_BatchBased = 1 then cast(%1 as integer) end as LBatch, "
                   "m.mat_BatchBased "
                   "as LBatched, %2 as LAmount, 0 as LPrice, %3 as LKind, m.mat_Code as LCode, m.mat_Name as LName "
                   "from _Mats m where %4")
                   .arg(batch > 0 ? QString::number(batch) : QStringLiteral("null"))
                   .arg(Currency(1).raw())
                   .arg(kFillStartStock)
                   .arg(where);
  src.Params = params;
  src.Order = fillFlag(req, "OrdName") ? QStringLiteral("f.LName, f.LCode, f.LMat") : QStringLiteral("f.LCode, f.LMat");
  fillWrite(conn, sheet, src, fillText(req, "Desc")).Reply(rep);
}

// The fiscal year before the one a date falls in: [first day, the date's
// year's first day). None (0, 0) in the books' first year.
std::pair<TDateTime, TDateTime> fillPrevYear(DbConnection& conn, TDateTime date) {
  const TDateTime start = InvSheetRules::FiscalYearOf(conn, date).first;
  const DbValue booksStart = conn.scalar(QStringLiteral("select orvsys_StartDate from _orva_SysInf"));
  if (booksStart.isNull() || int(start) <= int(booksStart.toDateTime()))
    return {0, 0};
  return {InvSheetRules::FiscalYearOf(conn, TDateTime(int(start) - 1)).first, start};
}

// Request 186.
void fillFromClosing(TVivURSrvDM& dm, const TDOMNode& req) {
  DbConnection& conn = dm.Connection();
  const TFillSheet sheet =
      fillStored(conn, fillTarget(dm, fillInt(req, "DstKey"), kFillOpeningClass, FacOpenningInvArtEdit).ArtKey);
  const int src = fillInt(req, "SrcKey");
  int stock = 0, cls = -1;
  TDateTime date = 0;
  {
    // Read as the caller reads: a closing sheet he does not see is missing.
    auto c = dm.ReadOnlyConnection().query(
        QStringLiteral("select a.art_Date, ia.iart_StockKey, k.iak_Class from _Arts a inner join _InvArts ia on "
                       "ia.iart_ArtKey = a.art_Key inner join _InvArtKinds k on k.iak_Key = ia.iart_InvArtKindKey "
                       "where a.art_Key = ? and a.art_OwnerSW = 2"),
        {DbValue(src)});
    if (src <= 0 || !c->next())
      fillRefuse(SFillSheetMissing);
    date = c->value(0).toDateTime();
    stock = c->value(1).toInt();
    cls = c->value(2).toInt();
  }
  if (cls != kFillClosingClass)
    fillRefuse(SFillWrongClass);
  if (stock != sheet.Stock)
    fillRefuse(SFillClosingOtherStock);
  // The year before the opening sheet's; in the books' first year, that
  // year itself.
  const auto prev = fillPrevYear(conn, sheet.Date);
  const auto window = prev.second != 0 ? prev : InvSheetRules::FiscalYearOf(conn, sheet.Date);
  if (int(date) < int(window.first) || int(date) >= int(window.second))
    fillRefuse(SFillClosingNotPrevFY);
  TFillSource s;
  s.Select = QStringLiteral(
                 "select m.mat_Key as LMat, i.itr_InvBatchKey as LBatch, m.mat_BatchBased as LBatched, i.itr_Amount "
                 "as LAmount, i.itr_Price as LPrice, %1 as LKind, m.mat_Code as LCode, i.itr_Order as LSrcOrder, "
                 "i.itr_Key as LSrcKey from _InvTranses i inner join _Mats m on m.mat_Key = i.itr_MatKey where "
                 "i.itr_ArtKey = ? and i.itr_TransKind = %2")
                 .arg(kFillStartStock)
                 .arg(kFillEndStock);
  s.Params = {DbValue(src)};
  s.Order = QStringLiteral("f.LSrcOrder, f.LSrcKey");
  const TFillCounts n = fillWrite(conn, sheet, s, QString());
  if (n.NoMFP + n.NoStockDet + n.NoBatch == 0)
    return;
  // A closing line the sheet cannot post: refused, the code named.
  const MatFinPats::TStockRelSql rel = MatFinPats::StockRelSql(QStringLiteral("m.mat_FinPatKey"), QStringLiteral("r"),
                                                               sheet.Stock, sheet.StockDet, MatFinPats::srkStock);
  const QString code =
      conn.scalar(QStringLiteral("select min(m.mat_Code) from _InvTranses i inner join _Mats m on m.mat_Key = "
                                 "i.itr_MatKey%1 where i.itr_ArtKey = ? and i.itr_TransKind = %2 and (m.mat_FinPatKey "
                                 "is null or %3 or %4)")
                      .arg(rel.Join)
                      .arg(kFillEndStock)
                      .arg(rel.NoRow, rel.NoStockDet),
                  {DbValue(src)})
          .toString();
  throw Exception(QString::fromUtf8(SFillClosingNoAccount).arg(code));
}

// The goods condition of 206 (alias m): 0 all, 1 a goods set, 2 a code
// range and pattern.
void fillGoodsCondition(DbConnection& conn, const TDOMNode& req, QString& where, QVector<DbValue>& params) {
  switch (fillInt(req, "CondKind")) {
    case 0: break;
    case 1: {
      const int set = fillInt(req, "SetKey");
      if (set <= 0 ||
          conn.scalar(QStringLiteral("select count(*) from _MatSets where ms_Key = ?"), {DbValue(set)}).toInt() == 0)
        fillBadAttr("SetKey");
      where += QStringLiteral(" and m.mat_Key in (select msl_MatKey from _MatSetLines where msl_SetKey = ?)");
      params << DbValue(set);
      break;
    }
    case 2:
      if (const QString st = fillText(req, "StCode"); !st.isEmpty()) {
        where += QStringLiteral(" and m.mat_Code >= ?");
        params << DbValue(st);
      }
      if (const QString end = fillText(req, "EndCode"); !end.isEmpty()) {
        where += QStringLiteral(" and m.mat_Code <= ?");
        params << DbValue(end);
      }
      if (const QString pat = fillText(req, "CodePat"); !pat.isEmpty()) {
        where += QStringLiteral(" and m.mat_Code like ?");
        params << DbValue(pat);
      }
      break;
    default: fillBadAttr("CondKind");
  }
}

// Request 206's lines.
void fillPrevFYLines(DbConnection& conn, const TFillSheet& sheet, const TDOMNode& req, const TDOMNode& rep) {
  if (fillInt(req, "StockKey") != sheet.Stock)
    fillBadAttr("StockKey");
  const auto prev = fillPrevYear(conn, sheet.Date);
  if (prev.second == 0)
    fillRefuse(SFillFirstFY);
  // The client's day numbers name the previous year, its last day
  // included; the server's own window is the one it reads.
  if (fillDay(req, "StDate") != int(prev.first))
    fillBadAttr("StDate");
  if (fillDay(req, "EndDate") != int(prev.second) - 1)
    fillBadAttr("EndDate");
  QString where;
  QVector<DbValue> params{DbValue(sheet.Stock), DbValue::fromDateTime(prev.first), DbValue::fromDateTime(prev.second)};
  if (fillFlag(req, "XCIA"))
    where += QStringLiteral(
                 " and not exists (select 1 from _InvArts xa inner join _InvArtKinds xk on xk.iak_Key = "
                 "xa.iart_InvArtKindKey where xa.iart_ArtKey = i.itr_ArtKey and xk.iak_Class = %1)")
                 .arg(kFillClosingClass);
  fillGoodsCondition(conn, req, where, params);
  TFillSource s;
  // What the operational lines of the year left in the warehouse, per
  // goods item and batch.
  s.Select = QStringLiteral(
                 "select m.mat_Key as LMat, i.itr_InvBatchKey as LBatch, m.mat_BatchBased as LBatched, "
                 "sum(zsf_SignedAmount(i.itr_TransKind, i.itr_Amount)) as LAmount, 0 as LPrice, %1 as LKind, "
                 "m.mat_Code as LCode from _InvTranses i inner join _Arts a on a.art_Key = i.itr_ArtKey inner join "
                 "_Mats m on m.mat_Key = i.itr_MatKey where i.itr_StockKey = ? and a.art_State >= 1 and i.itr_Date "
                 ">= ? and i.itr_Date < ?%2 group by m.mat_Key, i.itr_InvBatchKey, m.mat_BatchBased, m.mat_Code "
                 "having sum(zsf_SignedAmount(i.itr_TransKind, i.itr_Amount)) > 0")
                 .arg(kFillStartStock)
                 .arg(where);
  s.Params = params;
  s.Order = QStringLiteral("f.LCode, f.LMat, coalesce(f.LBatch, 0)");
  fillWrite(conn, sheet, s, fillText(req, "TransDesc")).Reply(rep);
}

// ---- request 208: the stock-count sheet against an exported file ----

constexpr int kFillCountingClass = 4, kFillShortage = 38, kFillSurplus = 39;
// Goods priced by specific identification keep their stock per incoming
// line.
constexpr int kFillSpecialPrice = 4;

[[noreturn]] void fillBadFile(const QString& what) { throw Exception(QString::fromUtf8(SFillExportedBad).arg(what)); }

// One goods line of the file.
struct TFillExpLine {
  QString Code, Batch, Serial;
  bool Special = false;
  qint64 Amount = 0, Price = 0;
};

qint64 fillExpMoney(const TDOMNode& e, const char* name) {
  const QString t = GetXMLAttrRawStr(e, QLatin1String(name)).trimmed();
  Currency v;
  if (t.isEmpty())
    return 0;
  if (!Currency::tryFromString(t, v))
    fillBadFile(QStringLiteral("%1=\"%2\"").arg(QLatin1String(name), t.left(40)));
  return v.raw();
}

// The file under the request's root: one _VQXML whose children are the two
// lists, each of _MatInh elements without children. Anything else, or more
// than the limits, refuses the whole file before a row is read.
std::vector<TFillExpLine> fillReadExported(const TDOMNode& req, QString& stockCode) {
  TDOMNode root;
  for (TDOMNode c = req.firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (c.nodeType() != TDOMNodeType::Element)
      continue;
    if (!c.isElement("_VQXML") || !root.isNull())
      fillBadFile(c.nodeName().left(40));
    root = c;
  }
  if (root.isNull())
    fillBadFile(QStringLiteral("_VQXML"));
  stockCode = GetXMLAttrRawStr(root, QStringLiteral("StockCode")).trimmed();
  std::vector<TFillExpLine> lines;
  qint64 bytes = 0;
  const auto tooLarge = [] {
    throw Exception(QString::fromUtf8(SFillExportedTooLarge).arg(int(MaxExportedLines)).arg(int(MaxExportedBytes)));
  };
  for (TDOMNode list = root.firstChild(); !list.isNull(); list = list.nextSibling()) {
    if (list.nodeType() != TDOMNodeType::Element)
      continue;
    const bool special = list.isElement("_SpDetMats");
    if (!special && !list.isElement("_NonSpDetMats"))
      fillBadFile(list.nodeName().left(40));
    for (TDOMNode e = list.firstChild(); !e.isNull(); e = e.nextSibling()) {
      if (e.nodeType() != TDOMNodeType::Element)
        continue;
      if (!e.isElement("_MatInh") || !e.firstChild().isNull())
        fillBadFile(e.nodeName().left(40));
      if (lines.size() >= size_t(MaxExportedLines))
        tooLarge();
      e.forEachAttributeText(
          [&bytes](const char* n, const char* v) { bytes += qint64(std::strlen(n) + std::strlen(v)); });
      if (bytes > MaxExportedBytes)
        tooLarge();
      TFillExpLine l;
      l.Special = special;
      l.Code = GetXMLAttrStr(e, QStringLiteral("MatCode"));
      if (l.Code.isEmpty())
        fillBadFile(QStringLiteral("MatCode"));
      l.Batch = GetXMLAttrRawStr(e, QStringLiteral("InvBatchCode")).trimmed();
      l.Amount = fillExpMoney(e, "Amount");
      l.Price = fillExpMoney(e, "Price");
      if (special) {
        l.Serial = GetXMLAttrStr(e, QStringLiteral("SerialNum"));
        bool ok = false;
        const QString day = GetXMLAttrRawStr(e, QStringLiteral("ItrDate")).trimmed();
        const double v = day.toDouble(&ok);
        if (!day.isEmpty() && (!ok || v < 1 || v > 2958465))
          fillBadFile(QStringLiteral("ItrDate=\"%1\"").arg(day.left(40)));
      }
      lines.push_back(std::move(l));
    }
  }
  return lines;
}

// A sum of the file's amounts or values; one beyond the range of money
// refuses the file.
void fillAdd(qint64& sum, qint64 v, const char* name) {
  if (__builtin_add_overflow(sum, v, &sum))
    fillBadFile(QLatin1String(name));
}

// "like" as the code edits give it: % any run, _ one character.
bool fillLike(QStringView text, QStringView pattern) {
  qsizetype t = 0, p = 0, starP = -1, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == QLatin1Char('_') || pattern[p] == text[t])) {
      ++t;
      ++p;
    } else if (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
      starP = p++;
      starT = t;
    } else if (starP >= 0) {
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == QLatin1Char('%'))
    ++p;
  return p == pattern.size();
}

struct TFillGoods {
  int Key = 0, Pattern = 0;
  QString Code;
  bool Operational = false, Batched = false, Special = false;
};

// A place of stock: goods, batch, and for specially identified goods the
// serial number of the incoming line (one line or several).
using TFillPlace = std::tuple<int, int, QString>;
struct TFillCompare {
  qint64 File = 0, FilePrice = 0, Stock = 0;
  // Specially identified goods: the incoming lines with something left,
  // oldest first.
  std::vector<std::pair<int, qint64>> Rests;
};

// A difference line, in the order it is written.
struct TFillDiff {
  int Mat = 0, Batch = 0, Ref = 0, Kind = 0, Pattern = 0;
  qint64 Amount = 0, Price = 0;
  QString Serial;
};

// The file's value of part of its amount, rounded half away from zero.
qint64 fillShare(qint64 price, qint64 part, qint64 whole) {
  if (whole <= 0)
    return 0;
  const __int128 n = __int128(price) * part;
  const __int128 q = (n + (n >= 0 ? whole / 2 : -(whole / 2))) / whole;
  return q > INT64_MAX || q < INT64_MIN ? 0 : qint64(q);
}

// Codes listed once, in the order met.
struct TFillCodeList {
  QStringList Codes;
  QSet<QString> Seen;
  void add(const QString& c) {
    if (!Seen.contains(c)) {
      Seen.insert(c);
      Codes << c;
    }
  }
  void reply(const TDOMNode& rep, const char* list, const char* item) const {
    if (Codes.isEmpty())
      return;
    const TDOMNode l = rep.appendElement(list);
    for (const QString& c : Codes)
      l.appendElement(item).setAttribute(QStringLiteral("Code"), c);
  }
};

void fillCompareExported(TVivURSrvDM& dm, const TDOMNode& req, const TDOMNode& rep) {
  DbConnection& conn = dm.Connection();
  const TFillSheet sheet =
      fillStored(conn, fillTarget(dm, fillInt(req, "ArtKey"), kFillCountingClass, FacCountingInvArtEdit).ArtKey);
  if (fillInt(req, "StockKey") != sheet.Stock)
    fillBadAttr("StockKey");
  // A whole fiscal year, its last day included, that holds the sheet.
  const int yearStart = fillDay(req, "CFYStDate"), yearEnd = fillDay(req, "CFYEndDate");
  const auto year = InvSheetRules::FiscalYearOf(conn, TDateTime(yearStart));
  if (int(year.first) != yearStart || int(sheet.Date) < yearStart || int(sheet.Date) > yearEnd)
    fillBadAttr("CFYStDate");
  if (int(year.second) - 1 != yearEnd)
    fillBadAttr("CFYEndDate");
  QString fileStock;
  const std::vector<TFillExpLine> file = fillReadExported(req, fileStock);
  {
    const DbValue code =
        conn.scalar(QStringLiteral("select st_Code from _Stocks where st_Key = ?"), {DbValue(sheet.Stock)});
    bool ok = false;
    if (code.isNull() || fileStock.toLongLong(&ok) != code.toInt64() || !ok)
      fillRefuse(SFillExportedOtherStock);
  }
  const QString stCode = fillText(req, "MatStCode"), endCode = fillText(req, "MatEndCode"),
                codePat = fillText(req, "MatCodePat");
  const auto inScope = [&](const QString& code) {
    return (stCode.isEmpty() || code >= stCode) && (endCode.isEmpty() || code <= endCode) &&
           (codePat.isEmpty() || fillLike(code, codePat));
  };

  std::map<QString, TFillGoods> goodsByCode;
  std::map<int, const TFillGoods*> goodsByKey;
  {
    auto c = conn.query(QStringLiteral(
        "select m.mat_Key, m.mat_Code, m.mat_CDC, m.mat_IsService, m.mat_BatchBased, coalesce(m.mat_FinPatKey, 0), "
        "coalesce(p.mfp_PriceMethod, 0) from _Mats m left outer join _MatFinPats p on p.mfp_Key = m.mat_FinPatKey"));
    while (c->next()) {
      TFillGoods g;
      g.Key = c->value(0).toInt();
      g.Code = c->value(1).toString();
      // The last level, not a service (the line rules' own test).
      g.Operational = c->value(2).toInt() == 0 && c->value(3).toInt() != 2;
      g.Batched = c->value(4).toInt() != 0;
      g.Pattern = c->value(5).toInt();
      g.Special = c->value(6).toInt() == kFillSpecialPrice;
      goodsByKey[g.Key] = &(goodsByCode[g.Code] = g);
    }
  }
  std::map<QString, int> batchByCode;
  std::map<int, int> batchCodeByKey;
  {
    auto c = conn.query(QStringLiteral("select ib_Key, ib_Code from _InvBatches"));
    while (c->next()) {
      batchByCode[QString::number(c->value(1).toInt64())] = c->value(0).toInt();
      batchCodeByKey[c->value(0).toInt()] = c->value(1).toInt();
    }
  }
  const DbValue from = DbValue::fromDateTime(TDateTime(yearStart)),
                to = DbValue::fromDateTime(TDateTime(int(sheet.Date) + 1));

  TFillCodeList missedMats, missedBatches, spMismatches;
  std::set<int> mismatched;
  std::map<TFillPlace, TFillCompare> places;
  for (const TFillExpLine& l : file) {
    if (!inScope(l.Code))
      continue;
    const auto g = goodsByCode.find(l.Code);
    if (g == goodsByCode.end() || !g->second.Operational) {
      missedMats.add(l.Code);
      continue;
    }
    const TFillGoods& goods = g->second;
    if (goods.Special != l.Special) {
      spMismatches.add(l.Code);
      mismatched.insert(goods.Key);
      continue;
    }
    int batch = 0;
    if (goods.Batched) {
      // A goods item kept by batch needs one here; without one in the file
      // its code stands for the batch it lacks.
      const auto b = batchByCode.find(l.Batch);
      if (l.Batch.isEmpty() || b == batchByCode.end()) {
        missedBatches.add(l.Batch.isEmpty() ? l.Code : l.Batch);
        continue;
      }
      batch = b->second;
    }
    TFillCompare& p = places[{goods.Key, batch, l.Special ? l.Serial : QString()}];
    fillAdd(p.File, l.Amount, "Amount");
    fillAdd(p.FilePrice, l.Price, "Price");
  }
  {
    // Specially identified goods by the incoming line each rest belongs
    // to, and that line's serial number.
    const QString special = QStringLiteral("coalesce(p.mfp_PriceMethod, 0) = %1").arg(kFillSpecialPrice);
    const QString ref =
        QStringLiteral("case when %1 then coalesce(i.itr_PriceRefKey, i.itr_Key) else 0 end").arg(special);
    const QString serial = QStringLiteral("case when %1 then coalesce(r.itr_SerialNum, '') else '' end").arg(special);
    auto c = conn.query(
        QStringLiteral("select i.itr_MatKey, coalesce(i.itr_InvBatchKey, 0), %1, %2, "
                       "sum(zsf_SignedAmount(i.itr_TransKind, i.itr_Amount)) from _InvTranses i inner join _Mats m on "
                       "m.mat_Key = i.itr_MatKey left outer join _MatFinPats p on p.mfp_Key = m.mat_FinPatKey left "
                       "outer join _InvTranses r on r.itr_Key = coalesce(i.itr_PriceRefKey, i.itr_Key) where "
                       "i.itr_StockKey = ? and i.itr_Date >= ? and i.itr_Date < ? group by i.itr_MatKey, "
                       "coalesce(i.itr_InvBatchKey, 0), %1, %2 order by 3")
            .arg(ref, serial),
        {DbValue(sheet.Stock), from, to});
    while (c->next()) {
      const int mat = c->value(0).toInt();
      const auto g = goodsByKey.find(mat);
      if (g == goodsByKey.end() || !inScope(g->second->Code))
        continue;
      const qint64 amount = c->value(4).toCurrency().raw();
      if (amount == 0)
        continue;
      TFillCompare& p = places[{mat, c->value(1).toInt(), c->value(3).toString()}];
      p.Stock += amount;
      // The difference must be money too.
      qint64 diff = 0;
      if (__builtin_sub_overflow(p.File, p.Stock, &diff) || diff == INT64_MIN)
        fillBadFile(QStringLiteral("Amount"));
      if (amount > 0 && c->value(2).toInt() > 0)
        p.Rests.push_back({c->value(2).toInt(), amount});
    }
  }

  // The differences in goods code, batch code and serial number order; a
  // shortage of specially identified goods takes from the oldest lines of
  // the serial number first.
  std::vector<std::pair<std::tuple<QString, int, QString, int>, TFillDiff>> diffs;
  for (const auto& [place, p] : places) {
    const auto& [mat, batch, serial] = place;
    if (p.File == p.Stock || mismatched.count(mat))
      continue;
    const TFillGoods& g = *goodsByKey.at(mat);
    TFillDiff d;
    d.Mat = mat;
    d.Batch = batch;
    d.Pattern = g.Pattern;
    const int batchCode = batch ? batchCodeByKey[batch] : 0;
    if (p.File > p.Stock) {
      // The excess comes in as a rest of its own, at the file's value.
      d.Kind = kFillSurplus;
      d.Amount = p.File - p.Stock;
      d.Price = fillShare(p.FilePrice, d.Amount, p.File);
      d.Serial = serial;
      diffs.push_back({{g.Code, batchCode, serial, 0}, d});
      continue;
    }
    d.Kind = kFillShortage;
    qint64 lack = p.Stock - p.File;
    if (!g.Special) {
      d.Amount = lack;
      diffs.push_back({{g.Code, batchCode, serial, 0}, d});
      continue;
    }
    for (const auto& [refKey, rest] : p.Rests) {
      if (lack <= 0)
        break;
      d.Ref = refKey;
      d.Amount = std::min(lack, rest);
      lack -= d.Amount;
      diffs.push_back({{g.Code, batchCode, serial, refKey}, d});
    }
  }
  std::sort(diffs.begin(), diffs.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

  // Each pattern's stock account for the warehouse; a goods item that
  // cannot post here refuses the whole comparison, its code named.
  std::map<int, std::pair<int, std::array<int, 5>>> accounts;
  for (const auto& [key, d] : diffs) {
    if (accounts.count(d.Pattern))
      continue;
    auto& a = accounts[d.Pattern];
    try {
      ClosingInvArtRequests::SheetStockAccount(conn, d.Pattern, sheet.Stock, a.first, a.second);
    } catch (const EDbError&) {
      throw;
    } catch (const Exception& e) {
      throw Exception(QString::fromUtf8(SFillClosingNoAccount).arg(std::get<0>(key)) + QStringLiteral("\n") +
                      e.Message);
    }
  }

  const QString desc = fillText(req, "TransDesc");
  const auto [trBase, itrBase] = fillLastOrders(conn, sheet.ArtKey);
  std::vector<InvSheetRules::TNewSheetLine> made;
  for (const auto& diff : diffs) {
    const TFillDiff& d = diff.second;
    const auto& a = accounts.at(d.Pattern);
    InvSheetRules::TNewSheetLine l;
    l.Acc = a.first;
    l.Dets = a.second;
    l.Desc = desc;
    l.Kind = d.Kind;
    l.Mat = d.Mat;
    l.Batch = d.Batch;
    l.Ref = d.Ref;
    l.Amount = Currency::fromRaw(d.Amount);
    l.Price = Currency::fromRaw(d.Price);
    l.Serial = d.Serial;
    made.push_back(l);
  }
  InvSheetRules::InsertSheetLines(conn, sheet.ArtKey, sheet.Date, sheet.Stock, made, trBase, itrBase, kFillOrderStep);
  if (!diffs.empty())
    ArtTransRule::CheckArtLines(conn, sheet.ArtKey);
  rep.setAttribute(QStringLiteral("AddedCnt"), int(diffs.size()));
  missedMats.reply(rep, "_MissedMats", "_Mat");
  missedBatches.reply(rep, "_MissedInvBatches", "_InvBatch");
  spMismatches.reply(rep, "_SpMismatches", "_Mat");
}

void fillMultiMat(TVivURSrvDM& dm, const TDOMNode& req, const TDOMNode& rep) {
  const int art = fillTarget(dm, fillInt(req, "ArtKey"), kFillOpeningClass, FacOpenningInvArtEdit).ArtKey;
  fillMultiMatLines(dm.Connection(), fillStored(dm.Connection(), art), req, rep);
}

void fillPrevFYAmounts(TVivURSrvDM& dm, const TDOMNode& req, const TDOMNode& rep) {
  const int art = fillTarget(dm, fillInt(req, "ArtKey"), kFillOpeningClass, FacOpenningInvArtEdit).ArtKey;
  fillPrevFYLines(dm.Connection(), fillStored(dm.Connection(), art), req, rep);
}

}  // namespace

void FillMultiMat(DbConnection& conn, int artKey, const TDOMNode& req, const TDOMNode& rep) {
  fillMultiMatLines(conn, fillStored(conn, artKey), req, rep);
}

void FillPrevFYAmounts(DbConnection& conn, int artKey, const TDOMNode& req, const TDOMNode& rep) {
  fillPrevFYLines(conn, fillStored(conn, artKey), req, rep);
}

void Register(TModuleSeam& seam) {
  TVivURSrvDM* dm = &seam.Accounting();
  seam.Request(MultiMatReqNo, FacInvArtAmounts,
               [dm](int, D& req, D& rep) { fillMultiMat(*dm, req.documentElement(), rep.documentElement()); });
  seam.Request(ClosingImportReqNo, FacInvArtAmounts,
               [dm](int, D& req, D&) { fillFromClosing(*dm, req.documentElement()); });
  seam.Request(PrevFYAmountsReqNo, FacInvArtAmounts,
               [dm](int, D& req, D& rep) { fillPrevFYAmounts(*dm, req.documentElement(), rep.documentElement()); });
  seam.Request(ExportedCompareReqNo, FacInvArtAmounts,
               [dm](int, D& req, D& rep) { fillCompareExported(*dm, req.documentElement(), rep.documentElement()); });
}

}  // namespace InvArtFillRequests
