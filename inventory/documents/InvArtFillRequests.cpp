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
  const int trBase = conn.scalar(QStringLiteral("select coalesce(max(tr_Order), 0) from _Transes where tr_ArtKey = ?"),
                                 {DbValue(sheet.ArtKey)})
                         .toInt();
  const int itrBase =
      conn.scalar(QStringLiteral("select coalesce(max(itr_Order), 0) from _InvTranses where itr_ArtKey = ?"),
                  {DbValue(sheet.ArtKey)})
          .toInt();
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
}

}  // namespace InvArtFillRequests
