#include "inventory/documents/ClosingInvArtRequests.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/ArtTransRule.h"
#include "client/AmountArith.h"
#include "client/RequestEval.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "inventory/base/MatFinPatQueries.h"
#include "inventory/documents/InvSheetPosting.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/documents/ui/MatFinPatStockFinder.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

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

// ---- making closing sheets ----

// The end-stock kind and the role of a sheet's general counterparty line.
constexpr int kCirEndStock = 36, kCirGenOpp = 0;
// The kinds the database counts as taking out, as the posting does.
#define CIR_OUT_KINDS                                                                                                 \
  "(i.itr_TransKind between 6 and 17) or (i.itr_TransKind between 24 and 29) or i.itr_TransKind in (36, 38, 40, 41, " \
  "42, 44, 45, 49)"
const char kCirOutKinds[] = CIR_OUT_KINDS;
const char kCirSigned[] = "case when " CIR_OUT_KINDS " then -i.itr_Amount else i.itr_Amount end";
const char kCirSignedValue[] = "case when " CIR_OUT_KINDS " then -i.itr_Price else i.itr_Price end";
#undef CIR_OUT_KINDS

[[noreturn]] void cirBadAttr(const char* name) {
  throw Exception(QString::fromUtf8(SClosingBadAttr).arg(QLatin1String(name)));
}

// A whole-number attribute; empty is 0.
int cirInt(const TDOMNode& req, const char* name) {
  const QString t = GetXMLAttrRawStr(req, QLatin1String(name)).trimmed();
  if (t.isEmpty())
    return 0;
  bool ok = false;
  const int v = t.toInt(&ok);
  if (!ok)
    cirBadAttr(name);
  return v;
}
// A number the sheet keeps; null when empty.
QVariant cirNum(const TDOMNode& req, const char* name) {
  if (GetXMLAttrRawStr(req, QLatin1String(name)).trimmed().isEmpty())
    return QVariant();
  return cirInt(req, name);
}
DbValue cirKey(int key) { return key > 0 ? DbValue(key) : DbValue::fromVariant(QVariant()); }

// One end-stock line: the goods, its batch, and the stock it takes away at
// its value (computed here for the goods costed by an average).
struct TCirLine {
  int Mat = 0, Batch = 0, Pattern = 0, Ref = 0, Method = 0;  // Ref: the incoming line of specific identification
  QString Code;
  Currency Amount, Price;
};

// An average: what the operational lines left of a goods item, quantity and
// value.
struct TCirLeft {
  Currency Qty, Value;
};

// The stock account of a posting pattern for the warehouse.
struct TCirAccount {
  int Acc = 0;
  std::array<int, 5> Dets{};
};

TCirAccount cirStockAccount(DbConnection& conn, int pattern, int stock, int stockDet, const QString& stockName) {
  if (pattern <= 0)
    throw Exception(QString::fromUtf8(SMatFinPatNotSet));
  const auto rel = MatFinPats::FindStockRel(conn, pattern, stock, MatFinPats::srkStock);
  const QString kindCaption = QString::fromUtf8("موجودي");
  if (!rel)
    throw Exception(FormatV(QString::fromUtf8(SMatFinPatNoRow), kindCaption, stockName));
  TCirAccount a;
  a.Acc = rel->AccKey;
  a.Dets = rel->DetKeys;
  if (rel->UseStockDet && rel->StockDetNum >= 1 && rel->StockDetNum <= 5) {
    if (stockDet > 0)
      a.Dets[size_t(rel->StockDetNum - 1)] = stockDet;
    else if (rel->ErrorOnNoStockDet)
      throw Exception(FormatV(QString::fromUtf8(SMatFinPatNoStockDet), kindCaption, stockName));
  }
  return a;
}

// The condition on the goods (alias m) as a statement's text and its
// bound values.
void cirCondition(DbConnection& conn, const TDOMNode& req, QString& sql, QVector<DbValue>& params) {
  switch (cirInt(req, "CondKind")) {
    case 0: break;
    case 1: {
      const int set = cirInt(req, "SetKey");
      if (set <= 0 ||
          conn.scalar(QStringLiteral("select count(*) from _MatSets where ms_Key = ?"), {DbValue(set)}).toInt() == 0)
        cirBadAttr("SetKey");
      sql += QStringLiteral(" and m.mat_Key in (select msl_MatKey from _MatSetLines where msl_SetKey = ?)");
      params << DbValue(set);
      break;
    }
    case 2: {
      const QString st = GetXMLAttrStr(req, QStringLiteral("StCode")),
                    end = GetXMLAttrStr(req, QStringLiteral("EndCode")),
                    pat = GetXMLAttrStr(req, QStringLiteral("CodePat"));
      if (!st.isEmpty()) {
        sql += QStringLiteral(" and m.mat_Code >= ?");
        params << DbValue(st);
      }
      if (!end.isEmpty()) {
        sql += QStringLiteral(" and m.mat_Code <= ?");
        params << DbValue(end);
      }
      if (!pat.isEmpty()) {
        sql += QStringLiteral(" and m.mat_Code like ? escape ?");
        params << DbValue(pat) << DbValue(QStringLiteral("\\"));
      }
      break;
    }
    default: cirBadAttr("CondKind");
  }
}

// A line from a row of goods key, code, pattern, batch and amount.
TCirLine cirLineOf(const DbCursor& c) {
  TCirLine l;
  l.Mat = c.value(0).toInt();
  l.Code = c.value(1).toString();
  l.Pattern = c.value(2).toInt();
  l.Batch = c.value(3).toInt();
  l.Amount = c.value(4).toCurrency();
  return l;
}

// The goods of the condition with operational stock in the warehouse at the
// end of the date, in code order: by batch, and for the goods of specific
// identification by the incoming line the rest is left of (what the
// operational lines that take their price or their share from it left);
// every value bound. For the goods costed by an average, what their lines
// left in the warehouse (left) and, of those by the average over all
// warehouses, what they left in all (leftAll, read when wanted).
std::vector<TCirLine> cirStockLines(DbConnection& conn, const TDOMNode& req, int stock, TDateTime date, bool wantAll,
                                    std::map<int, TCirLeft>& left, std::map<int, TCirLeft>& leftAll) {
  const auto fy = InvSheetPosting::FiscalYear(conn, date);
  const QVector<DbValue> range{DbValue(stock), DbValue::fromDateTime(fy.first),
                               DbValue::fromDateTime(TDateTime(int(date) + 1))};
  QString cond;
  QVector<DbValue> condParams;
  cirCondition(conn, req, cond, condParams);
  // The goods of the condition are locked before their stock is read, as
  // the posting locks a sheet's: a second session's posting or write of
  // them waits for this one to end (PostgreSQL; SQLite's write transaction
  // holds the file).
  if (conn.backend() == DbBackend::PostgreSQL) {
    auto c = conn.query(
        QStringLiteral("select m.mat_Key from _Mats m where 1 = 1%1 order by m.mat_Key for no key update").arg(cond),
        condParams);
    while (c->next()) {
    }
  }
  std::vector<TCirLine> lines;
  const QString goods = QStringLiteral(
      "inner join _Arts a on a.art_Key = i.itr_ArtKey inner join _Mats m on m.mat_Key = i.itr_MatKey left outer join "
      "_MatFinPats p on p.mfp_Key = m.mat_FinPatKey where i.itr_StockKey = ? and a.art_State >= 1 and i.itr_Date >= ? "
      "and i.itr_Date < ?");
  // By batch: its amount and value; a batch with nothing left still counts
  // in what its goods item left. The lines are summed first and the goods
  // joined to the sums, with no condition on their patterns' method (the
  // goods of specific identification are left out below): PostgreSQL's
  // planner guesses one goods item for such a condition over the join of
  // the patterns and walks the lines once for each.
  const QString inCond =
      cond.isEmpty() ? QString()
                     : QStringLiteral(" and i.itr_MatKey in (select m.mat_Key from _Mats m where 1 = 1%1)").arg(cond);
  {
    auto c = conn.query(
        QStringLiteral("select g.mat, m.mat_Code, coalesce(m.mat_FinPatKey, 0), g.batch, g.q, g.v, "
                       "coalesce(p.mfp_PriceMethod, 0) from (select i.itr_MatKey as mat, coalesce(i.itr_InvBatchKey, "
                       "0) as batch, sum(%1) as q, sum(%2) as v from _InvTranses i inner join _Arts a on a.art_Key = "
                       "i.itr_ArtKey where i.itr_StockKey = ? and a.art_State >= 1 and i.itr_Date >= ? and "
                       "i.itr_Date < ?%3 group by i.itr_MatKey, coalesce(i.itr_InvBatchKey, 0)) g inner join _Mats m "
                       "on m.mat_Key = g.mat left outer join _MatFinPats p on p.mfp_Key = m.mat_FinPatKey where (g.q "
                       "<> 0 or g.v <> 0)")
            .arg(QLatin1String(kCirSigned), QLatin1String(kCirSignedValue), inCond),
        range + condParams);
    while (c->next()) {
      TCirLine l = cirLineOf(*c);
      l.Method = c->value(6).toInt();
      if (l.Method == 4)
        continue;
      if (l.Method == 0 || l.Method == 1) {
        TCirLeft& g = left[l.Mat];
        g.Qty += l.Amount;
        g.Value += c->value(5).toCurrency();
      }
      if (l.Amount > Currency())
        lines.push_back(l);
    }
  }
  if (wantAll && std::any_of(lines.begin(), lines.end(), [](const TCirLine& l) { return l.Method == 0; })) {
    auto c = conn.query(
        QStringLiteral("select i.itr_MatKey, sum(%1), sum(%2) from _InvTranses i inner join _Arts a on a.art_Key = "
                       "i.itr_ArtKey where a.art_State >= 1 and i.itr_Date >= ? and i.itr_Date < ?%3 group by "
                       "i.itr_MatKey")
            .arg(QLatin1String(kCirSigned), QLatin1String(kCirSignedValue), inCond),
        QVector<DbValue>{range[1], range[2]} + condParams);
    while (c->next())
      leftAll[c->value(0).toInt()] = {c->value(1).toCurrency(), c->value(2).toCurrency()};
  }
  // What the incoming lines left: their amount less the outgoing lines that
  // name them, more the increases.
  const QString taken = QStringLiteral(
                            "(select coalesce(sum(%1), 0) from _InvTranses i inner join _Arts a on a.art_Key = "
                            "i.itr_ArtKey where (i.itr_PriceRefKey = r.itr_Key or i.itr_DiffRefKey = r.itr_Key) and "
                            "a.art_State >= 1 and i.itr_Date < ?)")
                            .arg(QLatin1String(kCirSigned));
  const QString byRef = QStringLiteral(
                            "select m.mat_Key, m.mat_Code, coalesce(m.mat_FinPatKey, 0), coalesce(i.itr_InvBatchKey, "
                            "0), i.itr_Amount + %1, i.itr_Key from _InvTranses i inner join _InvTranses r on "
                            "r.itr_Key = i.itr_Key %2 and p.mfp_PriceMethod = 4 and i.itr_Amount > 0 and not (%3)%4")
                            .arg(taken, goods, QLatin1String(kCirOutKinds), cond);
  // Only when some posting pattern costs by specific identification.
  if (conn.scalar(QStringLiteral("select count(*) from _MatFinPats where mfp_PriceMethod = 4")).toInt() > 0) {
    auto c = conn.query(byRef, QVector<DbValue>{DbValue::fromDateTime(TDateTime(int(date) + 1))} + range + condParams);
    while (c->next()) {
      TCirLine l = cirLineOf(*c);
      l.Ref = c->value(5).toInt();
      l.Method = 4;
      if (l.Amount > Currency())
        lines.push_back(l);
    }
  }
  std::stable_sort(lines.begin(), lines.end(), [](const TCirLine& x, const TCirLine& y) {
    return std::tie(x.Code, x.Mat, x.Batch, x.Ref) < std::tie(y.Code, y.Mat, y.Batch, y.Ref);
  });
  return lines;
}

// Values the lines of the goods costed by an average in their order, as the
// posting of the sheets one after the other does: each line its share of
// what the earlier ones left, by the warehouse's average (1) or by the
// average over all warehouses (0), the last line of a goods item in the
// warehouse what is left of it. With meanFin both averages close by the
// warehouse's own, so that the stock accounts keep nothing of the goods
// the sheets take away. (A goods item without stock gets no line: an
// end-stock line has an amount.) Refuses a line the stock does not cover,
// as the posting does.
void cirPriceAverages(std::vector<TCirLine>& lines, std::map<int, TCirLeft> left, std::map<int, TCirLeft> leftAll,
                      bool meanFin, int frac) {
  for (TCirLine& l : lines) {
    if (l.Method != 0 && l.Method != 1)
      continue;
    TCirLeft& g = l.Method == 0 && !meanFin ? leftAll[l.Mat] : left[l.Mat];
    if (g.Qty < l.Amount || g.Qty <= Currency())
      throw EDbError(QStringLiteral("%1 {%2}").arg(QLatin1String(SInvArtOpStockShort), l.Code), DbErrorKind::Raised);
    VQInvMulDiv(frac, g.Value, g.Qty, l.Amount, true, l.Price);
    g.Qty -= l.Amount;
    g.Value -= l.Price;
  }
}

// The end-stock lines of one sheet, each on its pattern's stock account.
std::vector<InvSheetRules::TNewSheetLine> cirSheetLines(const std::vector<TCirLine>& lines, size_t from, size_t to,
                                                        const std::map<int, TCirAccount>& accounts,
                                                        const QString& desc) {
  std::vector<InvSheetRules::TNewSheetLine> out;
  for (size_t i = from; i < to; ++i) {
    const TCirAccount& a = accounts.at(lines[i].Pattern);
    InvSheetRules::TNewSheetLine l;
    l.Acc = a.Acc;
    l.Dets = a.Dets;
    l.Desc = desc;
    l.Kind = kCirEndStock;
    l.Mat = lines[i].Mat;
    l.Batch = lines[i].Batch;
    l.Ref = lines[i].Ref;
    l.Amount = lines[i].Amount;
    l.Price = lines[i].Price;
    // What leaves the stock is credited to its account.
    if (lines[i].Price > Currency())
      l.Cre = lines[i].Price;
    else
      l.Deb = -lines[i].Price;
    out.push_back(l);
  }
  return out;
}

TDateTime cirDate(const TDOMNode& req) {
  const double dateValue = GetXMLAttrFloat(req, QStringLiteral("Date"));
  if (dateValue < 1 || dateValue > 2958465)
    cirBadAttr("Date");
  return TDateTime(int(dateValue));
}

void generateClosing(TVivURSrvDM& dm, TRowRules& rules, const TDOMNode& req, const TDOMNode& rep) {
  dm.needIndependentUser();
  dm.need(FacClosingInvArtNew);
  if (!dm.IsDeptAllowed(cirInt(req, "Dept")))
    dm.need(FacInvArtOtherDeptNew);
  const TDateTime date = cirDate(req);
  // The session's fiscal year, the protected and finally posted periods.
  TArtApplyCheck check(0, {}, false, false, dm.callerWriter());
  check.CheckStoredArt(dm.Connection(), asDraft, date, dm.RequestEval().HasFacility(facChangeWorkingFY));
  TRequestEval* eval = &dm.RequestEval();
  MakeClosingSheets(
      dm.Connection(), rules, req, eval->UserInf().Num, [eval](int f) { return eval->HasFacility(f); }, rep);
}

}  // namespace

void MakeClosingSheets(DbConnection& conn, TRowRules& rules, const TDOMNode& req, int inserterNum,
                       const std::function<bool(int)>& hasFacility, const TDOMNode& rep) {
  const int kind = cirInt(req, "InvArtKind"), stock = cirInt(req, "Stock"), dept = cirInt(req, "Dept"),
            limit = cirInt(req, "Limit"), series = cirInt(req, "Series"), oppAcc = cirInt(req, "OppAccKey");
  const TDateTime date = cirDate(req);
  if (limit < 0)
    cirBadAttr("Limit");
  if (oppAcc <= 0)
    cirRefuse(SClosingNoOpp);
  std::array<int, 5> oppDets{};
  for (int i = 0; i < 5; ++i)
    oppDets[size_t(i)] = cirInt(req, QStringLiteral("OppDet%1Key").arg(i + 1).toLatin1().constData());
  const QVariant num = cirNum(req, "Num");
  if (conn.scalar(QStringLiteral("select coalesce(max(iak_Class), -1) from _InvArtKinds where iak_Key = ?"),
                  {DbValue(kind)})
          .toInt() != kClosingClass)
    cirBadAttr("InvArtKind");
  int stockDet = 0;
  QString stockName;
  {
    auto c = conn.query(QStringLiteral("select coalesce(st_DetKey, 0), st_Name from _Stocks where st_Key = ?"),
                        {DbValue(stock)});
    if (!c->next())
      cirBadAttr("Stock");
    stockDet = c->value(0).toInt();
    stockName = c->value(1).toString();
  }

  const bool meanFin = cirInt(req, "MeanFin") != 0;
  std::map<int, TCirLeft> left, leftAll;
  std::vector<TCirLine> lines = cirStockLines(conn, req, stock, date, !meanFin, left, leftAll);
  cirPriceAverages(lines, std::move(left), std::move(leftAll), meanFin, InvSheetPosting::PriceFrac(conn));
  std::map<int, TCirAccount> accounts;
  for (const TCirLine& l : lines)
    if (!accounts.count(l.Pattern))
      accounts[l.Pattern] = cirStockAccount(conn, l.Pattern, stock, stockDet, stockName);

  InvSheetRules::TNewSheetHeader h;
  h.Kind = kind;
  h.Stock = stock;
  h.Series = series;
  h.Dept = dept;
  h.Date = date;
  h.InserterNum = inserterNum;
  h.Desc = GetXMLAttrStr(req, QStringLiteral("Desc"));
  h.OtherDesc = GetXMLAttrStr(req, QStringLiteral("ODesc"));
  h.RefNum = cirNum(req, "RefNum");
  h.InvRefNum = cirNum(req, "InvRefNum");
  h.InvOtherNum = cirNum(req, "InvONum");
  h.HasFacility = hasFacility;
  const QString oppDesc = GetXMLAttrStr(req, QStringLiteral("OppDesc")),
                oppODesc = GetXMLAttrStr(req, QStringLiteral("OppODesc")),
                lineDesc = GetXMLAttrStr(req, QStringLiteral("TransDesc"));
  const size_t per = limit > 0 ? size_t(limit) : std::max<size_t>(lines.size(), 1);
  int sheetNo = 0;
  for (size_t from = 0; from < lines.size(); from += per, ++sheetNo) {
    const size_t to = std::min(lines.size(), from + per);
    h.Num = num.isNull() ? QVariant() : QVariant(num.toInt() + sheetNo);
    const InvSheetRules::TNewSheet sheet = InvSheetRules::InsertSheet(conn, rules, h);
    // Every line is written with its value and its voucher amounts: those
    // of the goods costed by an average computed above, those of the goods
    // kept by layers (LIFO, FIFO, price reference) by the posting's walk at
    // the sheet's place.
    std::vector<InvSheetPosting::TNewOutgoing> byLayers;
    std::vector<size_t> layered;
    for (size_t i = from; i < to; ++i)
      if (lines[i].Method != 0 && lines[i].Method != 1) {
        byLayers.push_back(
            {kCirEndStock, lines[i].Mat, stock, lines[i].Method, lines[i].Ref, lines[i].Amount, lines[i].Code});
        layered.push_back(i);
      }
    const std::vector<Currency> layerPrices = InvSheetPosting::PriceNewLines(conn, date, sheet.ArtNum, byLayers);
    for (size_t k = 0; k < layered.size(); ++k)
      lines[layered[k]].Price = layerPrices[k];
    Currency value;
    std::vector<std::pair<int, int>> places;
    for (size_t i = from; i < to; ++i) {
      value += lines[i].Price;
      places.emplace_back(lines[i].Mat, stock);
    }
    QVector<DbValue> opp{DbValue(sheet.ArtKey), DbValue(sheet.ArtKey), DbValue(oppAcc)};
    for (int d : oppDets)
      opp << cirKey(d);
    opp << DbValue(oppDesc) << DbValue(oppODesc);
    // The general counterparty takes what the lines take away.
    const Currency deb = value < Currency() ? Currency() : value, cre = value > Currency() ? Currency() : -value;
    opp << DbValue(deb) << DbValue(cre);
    conn.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Det1Key, "
                                "tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_Desc, tr_OtherDesc, tr_InvKind, "
                                "tr_OwnerSW, tr_Deb, tr_Cre) values (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, %1, 2, ?, ?)")
                     .arg(kCirGenOpp),
                 opp);
    InvSheetRules::InsertSheetLines(conn, sheet.ArtKey, date, stock,
                                    cirSheetLines(lines, from, to, accounts, lineDesc));
    InvSheetPosting::CheckPricedSheet(conn, sheet.ArtKey, date, sheet.ArtNum, places);
    ArtTransRule::CheckArtLines(conn, sheet.ArtKey);
    conn.execute(QStringLiteral("update _Arts set art_State = ? where art_Key = ?"),
                 {DbValue(asOperational), DbValue(sheet.ArtKey)});
    const TDOMNode e = rep.appendElement("ASavedArtInf");
    e.setAttribute(QStringLiteral("ArtKey"), sheet.ArtKey);
    e.setAttribute(QStringLiteral("InvArtSeries"), series);
    e.setAttribute(QStringLiteral("InvArtNum"), sheet.Num);
    e.setAttribute(QStringLiteral("ArtNum"), sheet.ArtNum);
    e.setAttribute(QStringLiteral("ArtNumInDept"), sheet.ArtNumInDept);
  }
}

int SheetReqInt(const TDOMNode& req, const char* name) { return cirInt(req, name); }
QVariant SheetReqNum(const TDOMNode& req, const char* name) { return cirNum(req, name); }

void SheetStockAccount(DbConnection& conn, int pattern, int stock, int& acc, std::array<int, 5>& dets) {
  auto c = conn.query(QStringLiteral("select coalesce(st_DetKey, 0), st_Name from _Stocks where st_Key = ?"),
                      {DbValue(stock)});
  if (!c->next())
    cirBadAttr("Stock");
  const int stockDet = c->value(0).toInt();
  const QString stockName = c->value(1).toString();
  c.reset();
  const TCirAccount a = cirStockAccount(conn, pattern, stock, stockDet, stockName);
  acc = a.Acc;
  dets = a.Dets;
}

void Register(TModuleSeam& seam) {
  TVivURSrvDM* dm = &seam.Accounting();
  TRowRules* rules = &seam.RowRules();
  seam.Request(ClosingInvArtDeleteReqNo, FacClosingInvArtDelete, [dm, rules](int, TDOMDocument& req, TDOMDocument&) {
    removeClosing(*dm, *rules, req.documentElement());
  });
  seam.Request(ClosingInvArtGenerateReqNo, FacClosingInvArtView,
               [dm, rules](int, TDOMDocument& req, TDOMDocument& rep) {
                 generateClosing(*dm, *rules, req.documentElement(), rep.documentElement());
               });
}

}  // namespace ClosingInvArtRequests
