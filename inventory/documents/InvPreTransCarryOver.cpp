/*
 * Moves what the previous fiscal year left open on goods requests and temporary receipts into new
 * sheets of the current year. Register ties the request to carryOver, which judges the caller's
 * rights and both dates before MakeCarryOverSheets settles the two years, takes the numbering lock
 * and runs coRequests, then coQrts. Those two share one path: read the open lines into groups
 * keyed by what a header needs, split each group by Limit, insert a header per sheet, gather the
 * lines for a single bulk insert, and mark the old lines last. Refusals are exceptions, so a bad
 * setting stops the work before the first insert.
 */
#include "inventory/documents/InvPreTransCarryOver.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "client/RequestEval.h"
#include "core/XMLUtils.h"
#include "inventory/documents/InvSheetRules.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Variant.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace InvPreTransCarryOver {

namespace {

// Distance between the order numbers of a new sheet's lines.
constexpr int kCoOrderStep = 1024;
// Keys a statement names at most.
constexpr int kCoKeyBatch = 500;

// Names the offending attribute in the error. Being noreturn, it lets the readers below fall
// through to their value without a second check.
[[noreturn]] void coBad(const char* name) {
  throw Exception(QString::fromLatin1(SCarryOverBadAttr).arg(QLatin1String(name)));
}

// Trimmed, so an attribute holding only blanks counts as empty for coInt and coBool.
QString coRaw(const TDOMNode& req, const char* name) { return GetXMLAttrRawStr(req, QLatin1String(name)).trimmed(); }

// A whole number; empty is 0.
int coInt(const TDOMNode& req, const char* name) {
  const QString t = coRaw(req, name);
  if (t.isEmpty())
    return 0;
  // Text such as "12x", or a number too large for an int, leaves ok false and is refused rather
  // than read as 0.
  bool ok = false;
  const int v = t.toInt(&ok);
  if (!ok)
    coBad(name);
  return v;
}

// -1 (or 1) true, 0 or empty false.
bool coBool(const TDOMNode& req, const char* name) {
  const int v = coInt(req, name);
  // A value such as 2 is refused, not taken as true.
  if (v != 0 && v != -1 && v != 1)
    coBad(name);
  return v != 0;
}

// A day number.
TDateTime coDay(const TDOMNode& req, const char* name) {
  bool ok = false;
  const double v = coRaw(req, name).toDouble(&ok);
  if (!ok || v < 1 || v > 2958465)
    coBad(name);
  // The cast drops the time of day: 45292.75 becomes 45292, and the sheets are dated on whole
  // days.
  return TDateTime(int(v));
}

// The request's attributes once checked. The initial values matter little, since coSettings
// assigns each field; an attribute left out therefore ends as 0, false or empty text, not as the
// value written here.
struct TCoSettings {
  TDateTime PreDate = 0, QrtDate = 0;
  int QrtSeries = 0, Limit = 0, PreDept = 0, QrtDept = 0;
  QString PreDesc, QrtDesc;
  bool Unconfirmed = false, Close = false, KeepPreDept = true, KeepQrtDept = true;
};

// Reads the whole request first and then checks ranges and combinations, without touching the
// database; whether a given department exists is left to MakeCarryOverSheets.
TCoSettings coSettings(const TDOMNode& req) {
  TCoSettings s;
  s.PreDate = coDay(req, "PreDate");
  s.QrtDate = coDay(req, "QrtDate");
  s.QrtSeries = coInt(req, "QrtSeries");
  s.PreDesc = GetXMLAttrStr(req, QStringLiteral("PreDesc"));
  s.QrtDesc = GetXMLAttrStr(req, QStringLiteral("QrtDesc"));
  s.Unconfirmed = coBool(req, "Unconfirmed");
  s.Close = coBool(req, "Close");
  s.Limit = coInt(req, "Limit");
  s.KeepPreDept = coBool(req, "KeepPreDept");
  s.KeepQrtDept = coBool(req, "KeepQrtDept");
  s.PreDept = coInt(req, "PreDept");
  s.QrtDept = coInt(req, "QrtDept");
  // 0 stays valid and means that a group is not split.
  if (s.Limit < 0)
    coBad("Limit");
  if (s.QrtSeries < 0)
    coBad("QrtSeries");
  // A department is needed only when the old ones are not kept. A request that omits KeepPreDept
  // reads it as false and so must carry a PreDept above 0.
  if (!s.KeepPreDept && s.PreDept <= 0)
    coBad("PreDept");
  if (!s.KeepQrtDept && s.QrtDept <= 0)
    coBad("QrtDept");
  return s;
}

// A request line's remainder: its amount less what inventory lines took
// from it and what temporary-receipt lines not yet received into a sheet,
// returned or rejected hold for it. The open lines of the requests dated
// in [?, ?); %1 joins more.
const char kCoOpenRequestLines[] =
    "select p.iptr_Key, a.ipart_InvPreArtKindKey, a.ipart_Dept, p.iptr_TransKind, p.iptr_MatKey, "
    "coalesce(p.iptr_InvCenterKey, a.ipart_InvCenterKey), p.iptr_InvBatchKey, p.iptr_Confirmed, p.iptr_Confirmer, "
    "p.iptr_Reserved, p.iptr_Desc, p.iptr_ODesc, p.iptr_RefNum, p.iptr_OtherNum, p.iptr_RefDate, p.iptr_OtherDate, "
    "coalesce(p.iptr_StockKey, a.ipart_StockKey), p.iptr_MinorUnit, p.iptr_MinorAmount, p.iptr_MatSpec, "
    "p.iptr_Inserter, p.iptr_Amount, p.iptr_Amount - coalesce(d.Taken, 0) - coalesce(q.Taken, 0) "
    "from _InvPreTranses p inner join _InvPreArts a on a.ipart_Key = p.iptr_InvPreArtKey "
    "left outer join (select itr_InvPreTransKey as K, sum(itr_Amount) as Taken from _InvTranses where "
    "itr_InvPreTransKey is not null group by itr_InvPreTransKey) d on d.K = p.iptr_Key "
    "left outer join (select iqtr_InvPreTransKey as K, sum(iqtr_Amount) as Taken from _InvQrtTranses left outer join "
    "_InvTranses on itr_InvQrtTransKey = iqtr_Key where iqtr_InvPreTransKey is not null and itr_Key is null and "
    "iqtr_Returned = 0 and iqtr_State < 2 group by iqtr_InvPreTransKey) q on q.K = p.iptr_Key %1"
    "where a.ipart_Date >= ? and a.ipart_Date < ? and p.iptr_State = 0 and "
    "p.iptr_Amount > coalesce(d.Taken, 0) + coalesce(q.Taken, 0)";

// Column positions in kCoOpenRequestLines, in the order of its select list; rqRemainder is 22 and
// rqColumns, the count, is 23. A column added to or moved in the statement must be added or moved
// here too, or the lines are copied from the wrong fields.
enum {
  rqKey,
  rqKind,
  rqDept,
  rqTransKind,
  rqMat,
  rqCenter,
  rqBatch,
  rqConfirmed,
  rqConfirmer,
  rqReserved,
  rqDesc,
  rqODesc,
  rqRefNum,
  rqOtherNum,
  rqRefDate,
  rqOtherDate,
  rqStock,
  rqMinorUnit,
  rqMinorAmount,
  rqMatSpec,
  rqInserter,
  rqAmount,
  rqRemainder,
  rqColumns
};

// An old line held in memory: its key and a copy of each selected column, indexed by the rq or the
// qt positions depending on which statement filled it. The copy is needed because the new sheets
// are written after the cursor's block has ended.
struct TCoLine {
  int Key = 0;
  QVector<DbValue> V;
};

// The lines of one new sheet's group, in their old order.
using TCoGroups = std::map<std::tuple<int, int, int, int>, std::vector<TCoLine>>;

// Joins the keys in the half-open range [from, to) for an "in (...)" list. The caller keeps the
// range non-empty, as an empty list would not be valid SQL.
QString coKeyList(const std::vector<int>& keys, size_t from, size_t to) {
  QStringList out;
  for (size_t i = from; i < to; ++i)
    out << QString::number(keys[i]);
  return out.join(QLatin1Char(','));
}

// A new header through the table's rules (numbering, centre checks).
int coInsertHeader(DbConnection& conn, TRowRules& rules, const QString& table, const QString& keyColumn,
                   const QString& numColumn, TRowRuleValues::Values values, int& num) {
  // The rules work on this set of values, not on the table: Before may fill or change them, and
  // the insert is then built from what they hold afterwards.
  TRowRuleValues head(TUpdateKind::ukInsert, {}, std::move(values));
  bool applied = false;
  rules.Before(table, conn, head, applied);
  // The callers pass the number as null, so it has to be filled in by Before. Checking here stops
  // the run before a sheet without a number is written.
  if (VarIsNull(head.New(numColumn)))
    throw Exception(QStringLiteral("Sys Error: %1 not numbered").arg(table));
  QStringList cols, marks;
  QVector<DbValue> params;
  for (const auto& [c, v] : head.Changes()) {
    // A null column is left out of the statement, so the table's own default applies to it. Names,
    // marks and parameters grow together to keep the binding in step.
    if (VarIsNull(v))
      continue;
    cols << c;
    marks << QStringLiteral("?");
    params << (c.endsWith(QLatin1String("date")) ? DbValue::fromDateTime(DbValue::fromVariant(v).toDateTime())
                                                 : DbValue::fromVariant(v));
  }
  DbCommand cmd(conn, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                          .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), keyColumn));
  cmd.bindAll(params);
  const int key = int(cmd.executeReturningKey());
  // The key exists only once the row is inserted; it is put among the values so that After sees
  // the complete header.
  head.SetNew(keyColumn, key);
  rules.After(table, conn, head);
  num = head.New(numColumn).toInt();
  return key;
}

// The stock of each goods and warehouse at the end of the day, in its
// fiscal year, less the confirmed reservations of that year still open.
std::map<std::pair<int, int>, Currency> coAvailable(DbConnection& conn, const std::vector<int>& mats,
                                                    std::pair<TDateTime, TDateTime> year, TDateTime day) {
  // Empty goods give an empty map without a query. Otherwise the keys go in batches, so 1200 goods
  // take three rounds of 500, 500 and 200, and each round adds to the same map.
  std::map<std::pair<int, int>, Currency> out;
  for (size_t from = 0; from < mats.size(); from += kCoKeyBatch) {
    const QString list = coKeyList(mats, from, std::min(mats.size(), from + kCoKeyBatch));
    // The upper bound is the day after, exclusive, so that movements with a time on the day itself
    // still count: for day 45292 the test is itr_Date < 45293.
    auto c = conn.query(QStringLiteral("select itr_MatKey, itr_StockKey, sum(zsf_SignedAmount(itr_TransKind, "
                                       "itr_Amount)) from _InvTranses where itr_MatKey in (%1) and itr_Date >= ? and "
                                       "itr_Date < ? group by itr_MatKey, itr_StockKey")
                            .arg(list),
                        {DbValue::fromDateTime(year.first), DbValue::fromDateTime(TDateTime(int(day) + 1))});
    while (c->next())
      out[{c->value(0).toInt(), c->value(1).toInt()}] += c->value(2).toCurrency();
    // The same open-line statement, with nothing joined at %1, now finds the reservations already
    // in the year. It covers the full year, not only up to the day, so a reservation dated later
    // also lowers what can be promised. Only the remainder is subtracted, since the part already
    // issued is in the stock sum.
    c = conn.query(
        QString::fromLatin1(kCoOpenRequestLines).arg(QString()) +
            QStringLiteral(" and p.iptr_Reserved = 1 and p.iptr_Confirmed = 1 and p.iptr_MatKey in (%1)").arg(list),
        {DbValue::fromDateTime(year.first), DbValue::fromDateTime(year.second)});
    while (c->next())
      out[{c->value(rqMat).toInt(), c->value(rqStock).toInt()}] -= c->value(rqRemainder).toCurrency();
  }
  return out;
}

// Carries the request lines. The stock is read once, before any new line is inserted, and then
// counted down in memory, so the reservations made by this run are neither missed nor counted
// twice.
void coRequests(DbConnection& conn, TRowRules& rules, const TCoSettings& s, std::pair<TDateTime, TDateTime> prev,
                std::pair<TDateTime, TDateTime> cur, int caller, const TDOMNode& rep) {
  // The lines of the previous year no request of the current year names
  // as its source.
  QString sql = QString::fromLatin1(kCoOpenRequestLines)
                    .arg(QStringLiteral("left outer join (select c.iptr_SrcKey as K from _InvPreTranses c inner join "
                                        "_InvPreArts ca on ca.ipart_Key = c.iptr_InvPreArtKey where c.iptr_SrcKey is "
                                        "not null and ca.ipart_Date >= ? and ca.ipart_Date < ? group by "
                                        "c.iptr_SrcKey) s on s.K = p.iptr_Key ")) +
                QStringLiteral(" and s.K is null");
  // Without Unconfirmed, lines never confirmed stay behind in the previous year and remain open
  // there.
  if (!s.Unconfirmed)
    sql += QStringLiteral(" and p.iptr_Confirmed = 1");
  // The order decides more than layout: groups keep their lines in it, and within a group older
  // reservations get their claim on the stock first.
  sql += QStringLiteral(" order by a.ipart_Date, a.ipart_Key, p.iptr_Order, p.iptr_Key");
  TCoGroups groups;
  std::vector<int> reservedMats;
  {
    // The current year is bound first because the join put in at %1 stands before the where clause
    // in the text; the previous year fills the two marks of the where clause.
    auto c = conn.query(sql, {DbValue::fromDateTime(cur.first), DbValue::fromDateTime(cur.second),
                              DbValue::fromDateTime(prev.first), DbValue::fromDateTime(prev.second)});
    while (c->next()) {
      TCoLine l;
      l.Key = c->value(rqKey).toInt();
      for (int i = 0; i < rqColumns; ++i)
        l.V << c->value(i);
      // A given department replaces the old one in the group key, so sheets merge: lines of kind 1
      // from departments 2 and 3 become the single group {1, 5} when PreDept is 5.
      const int dept = s.KeepPreDept ? c->value(rqDept).toInt() : s.PreDept;
      // Only confirmed reservations claim stock, so only their goods need a balance.
      if (c->value(rqReserved).toBool() && c->value(rqConfirmed).toBool())
        reservedMats.push_back(c->value(rqMat).toInt());
      groups[{c->value(rqKind).toInt(), dept, 0, 0}].push_back(std::move(l));
    }
  }
  // coAvailable adds up over its batches. A goods key standing in two batches would have its stock
  // and reservations counted twice, so the keys must be distinct.
  std::sort(reservedMats.begin(), reservedMats.end());
  reservedMats.erase(std::unique(reservedMats.begin(), reservedMats.end()), reservedMats.end());
  auto available = coAvailable(conn, reservedMats, cur, s.PreDate);
  int shortReserves = 0;
  std::vector<int> carried;
  // The append further down gives its values by position, so this list and that one must change
  // together.
  DbBulkRows lines({"iptr_InvPreArtKey", "iptr_TransKind", "iptr_Order",     "iptr_MatKey",   "iptr_InvCenterKey",
                    "iptr_InvBatchKey",  "iptr_Amount",    "iptr_State",     "iptr_Inserter", "iptr_Confirmed",
                    "iptr_Confirmer",    "iptr_Reserved",  "iptr_Desc",      "iptr_ODesc",    "iptr_RefNum",
                    "iptr_OtherNum",     "iptr_RefDate",   "iptr_OtherDate", "iptr_StockKey", "iptr_MinorUnit",
                    "iptr_MinorAmount",  "iptr_MatSpec",   "iptr_SrcKey"});
  for (auto& [group, rows] : groups) {
    const int kind = std::get<0>(group), dept = std::get<1>(group);
    const int series =
        conn.scalar(QStringLiteral("select coalesce(ipak_DefaultSeries, 0) from _InvPreArtKinds where ipak_Key = ?"),
                    {DbValue(kind)})
            .toInt();
    const QString kindName =
        conn.scalar(QStringLiteral("select ipak_Name from _InvPreArtKinds where ipak_Key = ?"), {DbValue(kind)})
            .toString();
    // Without a limit the step is the whole group. A group exists only once a line has been put
    // into it, so the step is at least 1 and the loop ends. With Limit 1000, 2500 lines give
    // sheets of 1000, 1000 and 500.
    const size_t per = s.Limit > 0 ? size_t(s.Limit) : rows.size();
    for (size_t from = 0; from < rows.size(); from += per) {
      int num = 0;
      const int sheet = coInsertHeader(conn, rules, QStringLiteral("_InvPreArts"), QStringLiteral("ipart_Key"),
                                       QStringLiteral("ipart_Num"),
                                       {{QStringLiteral("ipart_InvPreArtKindKey"), kind},
                                        {QStringLiteral("ipart_Series"), series},
                                        {QStringLiteral("ipart_Num"), QVariant()},
                                        {QStringLiteral("ipart_Date"), DbValue::fromDateTime(s.PreDate).toVariant()},
                                        {QStringLiteral("ipart_Desc"), s.PreDesc},
                                        {QStringLiteral("ipart_Dept"), dept}},
                                       num);
      // An element is created by the document it will belong to, hence the way through
      // ownerDocument. One is added per sheet, telling the user which numbers were given.
      TDOMNode pai = rep.ownerDocument()->createElement(QStringLiteral("_PAI"));
      pai.setAttribute(QStringLiteral("Kind"), kindName);
      pai.setAttribute(QStringLiteral("Series"), series);
      pai.setAttribute(QStringLiteral("Num"), num);
      rep.appendChild(pai);
      int order = 0;
      for (size_t i = from; i < std::min(rows.size(), from + per); ++i) {
        const QVector<DbValue>& v = rows[i].V;
        const Currency rest = v[rqRemainder].toCurrency();
        bool confirmed = v[rqConfirmed].toBool();
        if (confirmed && v[rqReserved].toBool()) {
          // A reference into the map, so what one line takes is gone for the lines after it,
          // across sheets and groups. With 10 available and remainders of 6, 5 and 4, the first
          // leaves 4, the second is moved unconfirmed and takes nothing, and the third still fits
          // and leaves 0.
          Currency& left = available[{v[rqMat].toInt(), v[rqStock].toInt()}];
          // Without a warehouse on the line or its header there is no balance to hold the
          // reservation against, so it cannot stay confirmed.
          if (v[rqStock].isNull() || left < rest) {
            confirmed = false;
            ++shortReserves;
          } else {
            left -= rest;
          }
        }
        // A part of a line counted in a minor unit is no longer that count.
        const bool whole = v[rqAmount].toCurrency() == rest;
        // Starts again at 0 for each sheet, so lines get 1024, 2048 and so on, with gaps between
        // them.
        order += kCoOrderStep;
        // The new line starts open, with the remainder as its amount. A line that lost its
        // confirmation loses its confirmer too but keeps its reserved mark. The old key goes in
        // last as iptr_SrcKey, which the query above looks for on a later run; that is what keeps
        // a line from being carried twice even when Close is off.
        lines.append({DbValue(sheet),
                      v[rqTransKind],
                      DbValue(order),
                      v[rqMat],
                      v[rqCenter],
                      v[rqBatch],
                      DbValue(rest),
                      DbValue(0),
                      caller == -1 ? v[rqInserter] : DbValue(caller),
                      DbValue(confirmed),
                      confirmed ? v[rqConfirmer] : DbValue(),
                      v[rqReserved],
                      v[rqDesc],
                      v[rqODesc],
                      v[rqRefNum],
                      v[rqOtherNum],
                      v[rqRefDate],
                      v[rqOtherDate],
                      v[rqStock],
                      whole ? v[rqMinorUnit] : DbValue(),
                      whole ? v[rqMinorAmount] : DbValue(),
                      v[rqMatSpec],
                      DbValue(rows[i].Key)});
        carried.push_back(rows[i].Key);
      }
    }
  }
  if (!lines.isEmpty())
    conn.bulkInsert(QStringLiteral("_InvPreTranses"), lines);
  // Only the lines really carried are finished; those left out for want of confirmation keep their
  // state.
  if (s.Close && !carried.empty()) {
    DbBulkRows finished({"iptr_Key", "iptr_State"});
    finished.reserve(int(carried.size()));
    for (int key : carried)
      finished.append({DbValue(key), DbValue(2)});
    conn.bulkUpdate(QStringLiteral("_InvPreTranses"), {QStringLiteral("iptr_Key")}, finished);
  }
  // Set even when no line was carried, so the reply has the count in each case, 0 included.
  rep.setAttribute(QStringLiteral("ShortReserves"), shortReserves);
}

// The temporary-receipt lines of the previous year still waiting or
// accepted, neither received into a sheet, returned nor moved before: the
// receipts' own kinds (a return line stays with the receipt it returns).
const char kCoOpenQrtLines[] =
    "select t.iqtr_Key, a.iqart_Dept, a.iqart_InvCenterKey, a.iqart_StockKey, t.iqtr_TransKind, t.iqtr_MatKey, "
    "t.iqtr_MatSpec, t.iqtr_SerialNum, t.iqtr_InvCenterKey, t.iqtr_StockKey, t.iqtr_InvBatchKey, t.iqtr_Amount, "
    "t.iqtr_MinorUnit, t.iqtr_MinorAmount, t.iqtr_Desc, t.iqtr_ODesc, t.iqtr_RefNum, t.iqtr_OtherNum, "
    "t.iqtr_RefDate, t.iqtr_OtherDate, t.iqtr_Inserter, t.iqtr_State, t.iqtr_Inspector, t.iqtr_InspectDate, "
    "t.iqtr_InspectNum, t.iqtr_InspectDesc "
    "from _InvQrtTranses t inner join _InvQrtArts a on a.iqart_Key = t.iqtr_InvQrtArtKey "
    "left outer join (select itr_InvQrtTransKey as K from _InvTranses where itr_InvQrtTransKey is not null group by "
    "itr_InvQrtTransKey) r on r.K = t.iqtr_Key "
    "where a.iqart_Date >= ? and a.iqart_Date < ? and t.iqtr_State < 2 and t.iqtr_Returned = 0 and "
    "t.iqtr_MovedToNFY = 0 and t.iqtr_TransKind <= 5 and r.K is null "
    "order by a.iqart_Date, a.iqart_Key, t.iqtr_Order, t.iqtr_Key";

// Positions in kCoOpenQrtLines. The first four columns serve the key and the group; those from 4
// up to 25 are line columns, copied as one run by coQrts. A new line column must therefore enter
// the statement, this count and the insert's column list at the same place, and qtInserter must
// still point at the inserter.
enum { qtKey, qtDept, qtArtCenter, qtArtStock, qtFirstLineColumn = 4, qtInserter = 20, qtColumns = 26 };

// Carries the temporary-receipt lines whole, with their state and inspection details, so an
// accepted line need not be inspected again. Here the old line's moved mark, not a search for the
// source key, prevents a second carrying.
void coQrts(DbConnection& conn, TRowRules& rules, const TCoSettings& s, std::pair<TDateTime, TDateTime> prev,
            int caller, const TDOMNode& rep) {
  TCoGroups groups;
  {
    auto c = conn.query(QString::fromLatin1(kCoOpenQrtLines),
                        {DbValue::fromDateTime(prev.first), DbValue::fromDateTime(prev.second)});
    while (c->next()) {
      TCoLine l;
      l.Key = c->value(qtKey).toInt();
      for (int i = 0; i < qtColumns; ++i)
        l.V << c->value(i);
      const int dept = s.KeepQrtDept ? c->value(qtDept).toInt() : s.QrtDept;
      // A header has one department, centre and warehouse, so these three make the group; the
      // fourth place is unused filler for the shared tuple type.
      groups[{dept, c->value(qtArtCenter).toInt(), c->value(qtArtStock).toInt(), 0}].push_back(std::move(l));
    }
  }
  // Sheet key and order first, then the 22 copied columns in the statement's order, then the
  // source key: 25 in all, matching the row built below.
  DbBulkRows lines({"iqtr_InvQrtArtKey", "iqtr_Order",        "iqtr_TransKind",  "iqtr_MatKey",      "iqtr_MatSpec",
                    "iqtr_SerialNum",    "iqtr_InvCenterKey", "iqtr_StockKey",   "iqtr_InvBatchKey", "iqtr_Amount",
                    "iqtr_MinorUnit",    "iqtr_MinorAmount",  "iqtr_Desc",       "iqtr_ODesc",       "iqtr_RefNum",
                    "iqtr_OtherNum",     "iqtr_RefDate",      "iqtr_OtherDate",  "iqtr_Inserter",    "iqtr_State",
                    "iqtr_Inspector",    "iqtr_InspectDate",  "iqtr_InspectNum", "iqtr_InspectDesc", "iqtr_SrcKey"});
  std::vector<int> moved;
  for (auto& [group, rows] : groups) {
    const size_t per = s.Limit > 0 ? size_t(s.Limit) : rows.size();
    for (size_t from = 0; from < rows.size(); from += per) {
      int num = 0;
      const int sheet = coInsertHeader(conn, rules, QStringLiteral("_InvQrtArts"), QStringLiteral("iqart_Key"),
                                       QStringLiteral("iqart_Num"),
                                       {{QStringLiteral("iqart_InvCenterKey"), std::get<1>(group)},
                                        {QStringLiteral("iqart_StockKey"), std::get<2>(group)},
                                        {QStringLiteral("iqart_Series"), s.QrtSeries},
                                        {QStringLiteral("iqart_Num"), QVariant()},
                                        {QStringLiteral("iqart_Dept"), std::get<0>(group)},
                                        {QStringLiteral("iqart_Date"), DbValue::fromDateTime(s.QrtDate).toVariant()},
                                        {QStringLiteral("iqart_Desc"), s.QrtDesc}},
                                       num);
      TDOMNode qai = rep.ownerDocument()->createElement(QStringLiteral("_QAI"));
      qai.setAttribute(QStringLiteral("Series"), s.QrtSeries);
      qai.setAttribute(QStringLiteral("Num"), num);
      rep.appendChild(qai);
      int order = 0;
      for (size_t i = from; i < std::min(rows.size(), from + per); ++i) {
        const QVector<DbValue>& v = rows[i].V;
        order += kCoOrderStep;
        QVector<DbValue> row{DbValue(sheet), DbValue(order)};
        for (int c = qtFirstLineColumn; c < qtColumns; ++c)
          row << (c == qtInserter && caller != -1 ? DbValue(caller) : v[c]);
        row << DbValue(rows[i].Key);
        lines.append(row);
        moved.push_back(rows[i].Key);
      }
    }
  }
  // With nothing to carry there are no old lines to mark either.
  if (lines.isEmpty())
    return;
  conn.bulkInsert(QStringLiteral("_InvQrtTranses"), lines);
  // The marks are written after the new lines, from the same loop's keys, so the marked lines are
  // exactly those copied.
  DbBulkRows old({"iqtr_Key", "iqtr_MovedToNFY"});
  old.reserve(int(moved.size()));
  for (int key : moved)
    old.append({DbValue(key), DbValue(true)});
  conn.bulkUpdate(QStringLiteral("_InvQrtTranses"), {QStringLiteral("iqtr_Key")}, old);
}

// Judges the caller and the dates, then hands over. All checks here come before the first insert.
void carryOver(TVivURSrvDM& dm, TRowRules& rules, const TDOMNode& req, const TDOMNode& rep) {
  dm.needIndependentUser();
  const TCoSettings s = coSettings(req);
  TRequestEval& eval = dm.RequestEval();
  const int userDept = eval.UserInf().Dept;
  // The extra right is needed once sheets may fall in a department other than the caller's. A
  // caller of department 2 who gives PreDept 2 does without it; giving 3, or keeping the old
  // departments, calls for it.
  if (s.KeepPreDept || s.PreDept != userDept)
    dm.need(FacCarryOverPreDepts);
  if (s.KeepQrtDept || s.QrtDept != userDept)
    dm.need(FacCarryOverQrtDepts);
  DbConnection& conn = dm.Connection();
  // The session's fiscal year, the protected and finally posted periods.
  TArtApplyCheck check(0, {}, false, false, dm.callerWriter());
  const bool anyYear = eval.HasFacility(facChangeWorkingFY);
  // Both dates are checked, since requests and temporary receipts may be dated on different days
  // of the year and one may lie in a closed period while the other does not.
  check.CheckStoredArt(conn, asDraft, s.PreDate, anyYear);
  check.CheckStoredArt(conn, asDraft, s.QrtDate, anyYear);
  MakeCarryOverSheets(conn, rules, req, eval.UserInf().Num, rep);
}

}  // namespace

void MakeCarryOverSheets(DbConnection& conn, TRowRules& rules, const TDOMNode& req, int callerNum,
                         const TDOMNode& rep) {
  // Read again from the node because this function can be entered without carryOver; its own
  // callers get the same checks on the attributes.
  const TCoSettings s = coSettings(req);
  // A department given is one of the books'.
  for (const auto& [kept, dept, name] :
       {std::make_tuple(s.KeepPreDept, s.PreDept, "PreDept"), std::make_tuple(s.KeepQrtDept, s.QrtDept, "QrtDept")})
    if (!kept &&
        conn.scalar(QStringLiteral("select count(*) from _Depts where dpt_Num = ?"), {DbValue(dept)}).toInt() == 0)
      coBad(name);
  // A year is a pair of its first day and the first day after it, which is how the queries use it:
  // date >= first and date < second.
  const auto cur = InvSheetRules::FiscalYearOf(conn, s.PreDate);
  if (InvSheetRules::FiscalYearOf(conn, s.QrtDate) != cur)
    throw Exception(QString::fromUtf8(SCarryOverOtherFY));
  const DbValue start = conn.scalar(QStringLiteral("select orvsys_StartDate from _orva_SysInf"));
  // A missing start date is refused like the first year, as no earlier year can then be shown to
  // exist. Otherwise the current year has to begin after the books do.
  if (start.isNull() || int(cur.first) <= int(start.toDateTime()))
    throw Exception(QString::fromUtf8(SCarryOverFirstFY));
  // The day before the current year lies in the previous one: if the year begins on 45292, the
  // lookup uses 45291. This holds whatever the length of either year.
  const auto prev = InvSheetRules::FiscalYearOf(conn, TDateTime(int(cur.first) - 1));
  // Taken before the first header, since both steps below draw new sheet numbers and two runs
  // numbering at once could pick the same one.
  AccArts::LockNumbering(conn);
  coRequests(conn, rules, s, prev, cur, callerNum, rep);
  coQrts(conn, rules, s, prev, callerNum, rep);
}

void Register(TModuleSeam& seam) {
  // Pointers, captured by value: the handler runs after Register has returned, so it must not
  // refer to these locals. The objects pointed to have to live as long as the handler does.
  TVivURSrvDM* dm = &seam.Accounting();
  TRowRules* rules = &seam.RowRules();
  seam.Request(InvPreTransCarryOverReqNo, FacInvPreTransCarryOver,
               [dm, rules](int, TDOMDocument& req, TDOMDocument& rep) {
                 carryOver(*dm, *rules, req.documentElement(), rep.documentElement());
               });
}

}  // namespace InvPreTransCarryOver
