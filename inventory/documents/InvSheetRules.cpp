#include "inventory/documents/InvSheetRules.h"

#include "client/AccHU.h"
#include "core/SolarDate.h"
#include "inventory/documents/InvLineRules.h"
#include "inventory/documents/MatAmounts.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Resolver.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "server/AccArtProcs.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace {

QString col(const char* name) { return QString::fromLatin1(name); }

[[noreturn]] void refuse(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }
[[noreturn]] void refuseText(const QString& text) { throw EDbError(text, DbErrorKind::Raised); }

bool isNullVar(const QVariant& v) { return VarIsNull(v); }

// The columns of each table the views show, as the view names them.
const char* const kArtColumns[] = {"art_Date",       "art_Desc",        "art_OtherDesc",   "art_Dept",
                                   "art_Kind",       "art_State",       "art_RefNum",      "art_InserterNum",
                                   "art_CheckerNum", "art_VerifierNum", "art_ModifierNum", "art_Version",
                                   "art_Note",       "art_MstArtKey"};
const char* const kInvArtColumns[] = {"iart_InvArtKindKey", "iart_StockKey",  "iart_InvCenterKey",
                                      "iart_Series",        "iart_Num",       "iart_RefNum",
                                      "iart_OtherNum",      "iart_DelivAddr", "iart_ICDelivKey"};
const char* const kTransColumns[] = {"tr_Order",     "tr_AccKey",    "tr_Det1Key",  "tr_Det2Key", "tr_Det3Key",
                                     "tr_Det4Key",   "tr_Det5Key",   "tr_Deb",      "tr_Cre",     "tr_Desc",
                                     "tr_OtherDesc", "tr_DueNum",    "tr_DueDate",  "tr_RefNum",  "tr_RefDate",
                                     "tr_OtherNum",  "tr_OtherDate", "tr_AuxArtKey"};
const char* const kInvTransColumns[] = {
    "itr_TransKind",      "itr_StockKey",    "itr_InvCenterKey", "itr_MatKey",     "itr_InvBatchKey",
    "itr_InvPreTransKey", "itr_PriceRefKey", "itr_OppRefKey",    "itr_DiffRefKey", "itr_Order",
    "itr_MinorUnit",      "itr_MinorAmount", "itr_Amount",       "itr_Price",      "itr_OppKind",
    "itr_EstimatedPrice", "itr_SerialNum",   "itr_EffSrcKey",    "itr_MatSpec",    "itr_IsSalesReverse",
    "itr_InvQrtTransKey"};

using TValues = TRowRuleValues::Values;

// The columns of a list the change assigns, with their new values.
template <size_t N>
TValues assigned(const TRowRuleRow& row, const char* const (&columns)[N]) {
  TValues out;
  for (const char* c : columns)
    if (row.Assigned(col(c)))
      out[col(c)] = row.New(col(c));
  return out;
}

// Every column of the list with its value after the change.
template <size_t N>
TValues current(const TRowRuleRow& row, const char* const (&columns)[N]) {
  TValues out;
  for (const char* c : columns)
    out[col(c)] = row.New(col(c));
  return out;
}

// A value as its column stores it: dates and amounts travel as numbers in
// some variants and are written in their own forms.
DbValue valueOf(const QString& column, const QVariant& v) {
  if (isNullVar(v))
    return DbValue();
  if (column.endsWith(QLatin1String("date"), Qt::CaseInsensitive))
    return DbValue::fromDateTime(DbValue::fromVariant(v).toDateTime());
  static const QStringList money{QStringLiteral("tr_deb"), QStringLiteral("tr_cre"), QStringLiteral("itr_amount"),
                                 QStringLiteral("itr_price"), QStringLiteral("itr_minoramount")};
  if (v.metaType().id() == QMetaType::Double && money.contains(column, Qt::CaseInsensitive))
    return DbValue(Currency::fromDouble(v.toDouble()));
  return DbValue::fromVariant(v);
}

int insertRow(DbConnection& conn, const QString& table, const TValues& values, const QString& key) {
  QStringList cols, marks;
  QVector<DbValue> params;
  for (const auto& [c, v] : values) {
    if (isNullVar(v))
      continue;
    cols << c;
    marks << QStringLiteral("?");
    params << valueOf(c, v);
  }
  DbCommand cmd(conn, QStringLiteral("insert into %1 (%2) values (%3) returning %4")
                          .arg(table, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")), key));
  cmd.bindAll(params);
  return int(cmd.executeReturningKey());
}

void updateRow(DbConnection& conn, const QString& table, const TValues& values, const QString& key, int keyValue) {
  if (values.empty())
    return;
  QStringList sets;
  QVector<DbValue> params;
  for (const auto& [c, v] : values) {
    sets << c + QStringLiteral(" = ?");
    params << valueOf(c, v);
  }
  params << DbValue(keyValue);
  if (conn.execute(QStringLiteral("update %1 set %2 where %3 = ?").arg(table, sets.join(QStringLiteral(", ")), key),
                   params) < 1)
    throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
}

// The bounds of the dates the books hold: 1900-01-01 and the last moment
// of 9999-12-31 (a later bound would not compare as the stored text does).
constexpr TDateTime kFirstDay = 2, kLastDay = 2958465.999;

// The fiscal years of the books, end exclusive: the whole table when the
// books have no start date, everything before the start as one year. The
// start is read once.
class TFiscalYears {
 public:
  explicit TFiscalYears(DbConnection& conn) {
    auto cur = conn.query(QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
    if (cur->next() && !cur->isNull(0)) {
      start_ = cur->value(0).toDateTime();
      solar_ = cur->value(1).toBool();
    }
  }
  std::pair<TDateTime, TDateTime> of(TDateTime date) const {
    if (start_ == 0)
      return {kFirstDay, kLastDay};
    if (int(date) < int(start_))
      return {kFirstDay, start_};
    TDateTime y = start_, next = NextFiscalYearStart(solar_, y);
    while (int(next) <= int(date)) {
      y = next;
      next = NextFiscalYearStart(solar_, y);
    }
    return {y, next};
  }

 private:
  TDateTime start_ = 0;
  bool solar_ = false;
};

std::pair<TDateTime, TDateTime> fiscalYear(DbConnection& conn, TDateTime date) { return TFiscalYears(conn).of(date); }

// A date as the sheet's messages show it: solar.
QString solarText(TDateTime date) { return SolarDateToStr(DateTimeToSolar(date)); }

inline constexpr int FacInvArtBeforeLastDate = 494;
inline constexpr char SInvArtBeforeLastDate[] =
    "تنظيم برگه به تاريخ قبل از %s (تاريخ آخرين برگه تنظيم شده) در اختيارات شما تعريف نشده است.";

// Without facility 494 a sheet is not dated before the latest sheet of its
// department in the date's fiscal year (the stored sheet itself counted at
// the date it had).
void checkNotBeforeLast(DbConnection& conn, const std::function<bool(int)>& has, TDateTime date, const QVariant& dept) {
  if (!has || has(FacInvArtBeforeLastDate))
    return;
  const auto fy = fiscalYear(conn, date);
  QString sql = QStringLiteral(
      "select max(art_Date) from _InvArts inner join _Arts on iart_ArtKey = art_Key where art_Date >= ? and "
      "art_Date < ?");
  QVector<DbValue> params{DbValue::fromDateTime(fy.first), DbValue::fromDateTime(fy.second)};
  if (!isNullVar(dept)) {
    sql += QStringLiteral(" and art_Dept = ?");
    params << DbValue::fromVariant(dept);
  }
  const DbValue last = conn.scalar(sql, params);
  if (!last.isNull() && int(last.toDateTime()) > int(date))
    throw EDbError(QString::fromUtf8(SInvArtBeforeLastDate).replace(QLatin1String("%s"), solarText(last.toDateTime())),
                   DbErrorKind::Raised);
}

struct TStoredArt {
  int Key = 0, State = 0, Version = 0, Owner = 0, Kind = 0, Class = -1;
  TDateTime Date = 0;
  QVariant Stock, Center;
};

bool readArt(DbConnection& conn, int key, TStoredArt& a) {
  QString sql = QStringLiteral(
      "select art_State, art_Version, art_OwnerSW, art_Date, iart_StockKey, iart_InvCenterKey, iart_InvArtKindKey, "
      "iak_Class from _Arts left join _InvArts on iart_ArtKey = art_Key left join _InvArtKinds on iak_Key = "
      "iart_InvArtKindKey where art_Key = ?");
  if (conn.backend() == DbBackend::PostgreSQL)
    sql += QStringLiteral(" for update of _Arts");
  auto cur = conn.query(sql, {DbValue(key)});
  if (!cur->next())
    return false;
  a.Key = key;
  a.State = cur->value(0).toInt();
  a.Version = cur->value(1).toInt();
  a.Owner = cur->value(2).toInt();
  a.Date = cur->value(3).toDateTime();
  a.Stock = cur->value(4).toVariant();
  a.Center = cur->value(5).toVariant();
  a.Kind = cur->value(6).toInt();
  a.Class = cur->isNull(7) ? -1 : cur->value(7).toInt();
  return true;
}

// The draft sheets one write has read: a sheet's lines ask for their sheet
// again and again, and its row stays locked from the first reading on. A
// change of the header forgets it. With them the goods lines the write
// stored, by voucher line, with their voucher: the dedicated lines that
// follow each name one; a line changed or deleted since is forgotten.
class TSheetsRead : public TWriteEndCheck {
 public:
  void Run(DbConnection&) override {}
  std::map<int, TStoredArt> Sheets;
  std::map<int, int> GoodsLines;
  // The sheets whose version the write raised: once, whichever of its
  // header and lines it writes first.
  std::set<int> Raised;
  // The turnover controls of the accounts ('a') and details ('d') its
  // counterparty lines name.
  std::map<std::pair<char, int>, int> TransCtrls;
};

char sheetsReadOwner;

std::shared_ptr<TSheetsRead> sheetsRead(DbConnection& conn) {
  return std::static_pointer_cast<TSheetsRead>(
      PendingWriteCheck(conn, &sheetsReadOwner, [] { return std::make_shared<TSheetsRead>(); }));
}

// A voucher as readArt reads it, a draft sheet once per write.
bool readSheet(DbConnection& conn, int key, TStoredArt& a) {
  const auto read = sheetsRead(conn);
  if (read) {
    const auto it = read->Sheets.find(key);
    if (it != read->Sheets.end()) {
      a = it->second;
      return true;
    }
  }
  if (!readArt(conn, key, a))
    return false;
  if (read && a.Owner == 2 && a.State == asDraft)
    read->Sheets[key] = a;
  return true;
}

// Whether the write raised the sheet's version already.
bool versionRaised(DbConnection& conn, int key) {
  const auto read = sheetsRead(conn);
  return read && read->Raised.count(key) > 0;
}

void markRaised(DbConnection& conn, int key) {
  if (const auto read = sheetsRead(conn))
    read->Raised.insert(key);
}

// The version counts every save of a sheet, one of its lines only too:
// the write of a line raises it, and stamps the writer, once a write.
void raiseVersion(DbConnection& conn, int key, const QVariant& modifier) {
  if (versionRaised(conn, key))
    return;
  conn.execute(QStringLiteral("update _Arts set art_Version = art_Version + 1, art_ModifierNum = ? where art_Key = ?"),
               {DbValue::fromVariant(modifier), DbValue(key)});
  if (const auto read = sheetsRead(conn)) {
    read->Raised.insert(key);
    const auto it = read->Sheets.find(key);
    if (it != read->Sheets.end())
      ++it->second.Version;
  }
}

void forgetSheet(DbConnection& conn, int key) {
  if (const auto read = sheetsRead(conn)) {
    read->Sheets.erase(key);
    std::erase_if(read->GoodsLines, [key](const auto& line) { return line.second == key; });
  }
}

// The voucher of a voucher line; null when there is no such line.
QVariant voucherOfLine(DbConnection& conn, int transKey) {
  const auto read = sheetsRead(conn);
  if (read) {
    const auto it = read->GoodsLines.find(transKey);
    if (it != read->GoodsLines.end())
      return it->second;
  }
  return conn.scalar(QStringLiteral("select tr_ArtKey from _Transes where tr_Key = ?"), {DbValue(transKey)})
      .toVariant();
}

void forgetLine(DbConnection& conn, int transKey) {
  if (const auto read = sheetsRead(conn))
    read->GoodsLines.erase(transKey);
}

// ---- stock ----

// The goods, warehouses and batches a write touched, the lines whose
// effective amount it may have cut, and the dates of the fiscal years in
// which their stock is walked again.
struct TTouched {
  std::set<std::pair<int, int>> Pairs;    // goods, warehouse
  std::set<std::pair<int, int>> Batches;  // goods, batch
  std::set<int> Lines;
  std::set<TDateTime> Dates;
  std::set<int> Sheets;  // whose lines' entry orders may now repeat
  std::set<int> Goods;   // lines whose goods or batch were written
  // Lines that may be, change or take from a special-identification
  // reference: each, and the one it takes from, is judged again.
  std::set<int> References;
  // Lines whose price or difference reference, or whose own date, the
  // write set: a reference lies in the fiscal year of the line naming it.
  std::set<int> Referring;
  // What the write's goods lines bring in and take away, by sheet date and
  // goods, for the goods' limits.
  std::map<std::pair<TDateTime, int>, TMatAmntInf> Amounts;
};

// A goods line's amount as the limits weigh it: remove for what the write
// takes away.
void touchAmount(TTouched& t, TDateTime date, const QVariant& mat, const QVariant& kind, const QVariant& amount,
                 const QVariant& preTransKey, bool reserved, bool remove) {
  if (isNullVar(mat) || isNullVar(kind) || isNullVar(amount))
    return;
  const Currency a = valueOf(QStringLiteral("itr_amount"), amount).toCurrency();
  if (a == Currency())
    return;
  TMatAmntInf& inf = t.Amounts[{date, mat.toInt()}];
  inf.Update(mat.toInt(), kind.toInt(), a, remove, reserved,
             isNullVar(preTransKey) ? TMatAmntKind::Stock : TMatAmntKind::StockFromReq);
}

// The stored goods lines of the statement's rows (a where text over
// _InvTranses), taken away.
void touchStoredAmounts(DbConnection& conn, TTouched& t, TDateTime date, const QString& where, const DbValue& key) {
  auto cur = conn.query(QStringLiteral("select itr_MatKey, itr_TransKind, itr_Amount, itr_InvPreTransKey, "
                                       "iptr_Reserved from _InvTranses left outer join _InvPreTranses on "
                                       "itr_InvPreTransKey = iptr_Key where ") +
                            where,
                        {key});
  while (cur->next())
    touchAmount(t, date, cur->value(0).toVariant(), cur->value(1).toVariant(),
                QVariant::fromValue(cur->value(2).toCurrency()), cur->value(3).toVariant(),
                !cur->isNull(4) && cur->value(4).toInt() != 0, true);
}

// Whether the request line a goods line fulfils is a reservation.
bool reservedRequest(DbConnection& conn, const QVariant& preTransKey) {
  return !isNullVar(preTransKey) &&
         conn.scalar(QStringLiteral("select iptr_Reserved from _InvPreTranses where iptr_Key = ?"),
                     {DbValue(preTransKey.toInt())})
                 .toInt() != 0;
}

// Keys the database gave, as the text of an IN list: numbers only, never
// text from outside.
QString keyList(std::set<int>::const_iterator from, std::set<int>::const_iterator to) {
  QStringList out;
  for (auto it = from; it != to; ++it)
    out << QString::number(*it);
  return out.join(QLatin1Char(','));
}

// At most this many keys per statement: a sheet of any size is judged in
// a handful of statements.
constexpr size_t kKeysPerStatement = 5000;

// Runs f over the keys, as IN lists of at most kKeysPerStatement keys each.
void inLists(const std::set<int>& keys, const std::function<void(const QString& list)>& f) {
  for (auto from = keys.begin(); from != keys.end();) {
    auto to = from;
    for (size_t n = 0; to != keys.end() && n < kKeysPerStatement; ++n)
      ++to;
    f(keyList(from, to));
    from = to;
  }
}

// Whether the running sum of the signed amounts of some pair of goods and
// second key (a warehouse, a batch) falls below zero anywhere in a fiscal
// year, in the order of date, voucher number, line order and key: one
// ordered pass per fiscal year over the goods touched.
bool goesNegative(DbConnection& conn, const char* other, const std::set<std::pair<int, int>>& pairs,
                  const std::vector<std::pair<TDateTime, TDateTime>>& years) {
  if (pairs.empty())
    return false;
  std::set<int> mats, others;
  for (const auto& [m, o] : pairs) {
    mats.insert(m);
    others.insert(o);
  }
  const QString by = QString::fromLatin1(other);
  bool negative = false;
  for (const auto& fy : years)
    inLists(mats, [&](const QString& list) {
      if (negative)
        return;
      const QString sql =
          QStringLiteral(
              "select itr_MatKey, %1 from (select itr_MatKey, %1, sum(zsf_SignedAmount(itr_TransKind, itr_Amount)) "
              "over (partition by itr_MatKey, %1 order by itr_Date, art_Num, itr_Order, itr_Key rows unbounded "
              "preceding) as bal from _InvTranses inner join _Arts on art_Key = itr_ArtKey where itr_MatKey in (%2) "
              "and %1 in (%3) and itr_Date >= ? and itr_Date < ?) q where bal < 0 group by itr_MatKey, %1")
              .arg(by, list, keyList(others.begin(), others.end()));
      auto cur = conn.query(sql, {DbValue::fromDateTime(fy.first), DbValue::fromDateTime(fy.second)});
      while (!negative && cur->next())
        negative = pairs.count({cur->value(0).toInt(), cur->value(1).toInt()}) > 0;
    });
  return negative;
}

// A line's effective amount: its own less the current-period returns
// (kinds 12 to 23) that name it as the line they change. None may go below
// zero: a return beyond its line, or a line cut below its returns. Nor may
// the price of a line that amount adjustments (kinds 49 and 50) name: its
// own less theirs, signed as their amounts (a positive one takes from it).
void checkEffective(DbConnection& conn, const std::set<int>& lines) {
  inLists(lines, [&](const QString& list) {
    const int worst =
        conn.scalar(
                QStringLiteral(
                    "select coalesce(max(case when l.itr_Amount - coalesce((select sum(r.itr_Amount) from "
                    "_InvTranses r where r.itr_DiffRefKey = l.itr_Key and r.itr_TransKind between 12 and 23), 0) < 0 "
                    "then 2 when exists (select 1 from _InvTranses a where a.itr_DiffRefKey = l.itr_Key and "
                    "a.itr_TransKind in (49, 50)) and l.itr_Price - coalesce((select sum(a.itr_Price) from "
                    "_InvTranses a where a.itr_DiffRefKey = l.itr_Key and a.itr_TransKind in (49, 50)), 0) < 0 then 1 "
                    "else 0 end), 0) from _InvTranses l where l.itr_Key in (%1)")
                    .arg(list))
            .toInt();
    if (worst == 2)
      refuse("_EffAmntNeg");
    if (worst == 1)
      refuse("_AdjPriceRefNegative");
  });
}

// No two goods lines of a sheet share an entry order; a transfer line's
// counter lines keep an order of their own, under their line.
void checkOrders(DbConnection& conn, const std::set<int>& sheets) {
  inLists(sheets, [&](const QString& list) {
    if (conn.scalar(QStringLiteral("select count(*) from (select itr_ArtKey from _InvTranses where itr_ArtKey in (%1) "
                                   "group by itr_ArtKey, itr_OppRefKey, itr_Order having count(*) > 1) q")
                        .arg(list))
            .toInt() > 0)
      refuse("_InvTransOrderRepeated");
  });
}

// The goods of a line are goods, not a service, a minor unit it names is
// one of its goods' minor units, and it names a batch exactly when its
// goods are kept by batch.
void checkGoods(DbConnection& conn, const std::set<int>& lines) {
  inLists(lines, [&](const QString& list) {
    const int worst =
        conn.scalar(
                QStringLiteral("select coalesce(max(case when m.mat_IsService = 2 then 3 when l.itr_MinorUnit is not "
                               "null and not exists (select 1 from _MatMinorUnits u where u.mmu_MatKey = "
                               "l.itr_MatKey and u.mmu_Unit = l.itr_MinorUnit) then 2 when (m.mat_BatchBased <> 0 "
                               "and l.itr_InvBatchKey is null) or (m.mat_BatchBased = 0 and l.itr_InvBatchKey is "
                               "not null) then 1 else 0 end), 0) from _InvTranses l inner join _Mats m on "
                               "m.mat_Key = l.itr_MatKey where l.itr_Key in (%1)")
                    .arg(list))
            .toInt();
    if (worst == 3)
      refuse("_InvTransMatShouldBeMat");
    if (worst == 2)
      refuse("_InvalidInvTransMinorUnit");
    if (worst == 1)
      refuse("_MatBatchBasedInvTransMismatch");
  });
}

// What is left of a special-identification reference (a line other lines
// take from, naming it as their price reference): its amount less its
// adjustments (kinds 49 and 50) and its current-period returns, less what
// the lines that take from it keep of theirs after their own changes. It
// may not go below zero.
void checkSpDetRemainders(DbConnection& conn, const std::set<int>& lines) {
  inLists(lines, [&](const QString& list) {
    if (conn.scalar(
                QStringLiteral(
                    "select count(*) from _InvTranses r where (r.itr_Key in (%1) or r.itr_Key in (select "
                    "c.itr_PriceRefKey from _InvTranses c where c.itr_Key in (%1))) and exists (select 1 from "
                    "_InvTranses x where x.itr_PriceRefKey = r.itr_Key and x.itr_DiffRefKey is null) and r.itr_Amount "
                    "- coalesce((select sum(a.itr_Amount) from _InvTranses a where a.itr_DiffRefKey = r.itr_Key and "
                    "a.itr_TransKind in (49, 50)), 0) - coalesce((select sum(t.itr_Amount) from _InvTranses t where "
                    "t.itr_DiffRefKey = r.itr_Key and t.itr_TransKind between 12 and 23), 0) - coalesce((select "
                    "sum(m.itr_Amount - coalesce((select sum(d.itr_Amount) from _InvTranses d where d.itr_DiffRefKey = "
                    "m.itr_Key), 0)) from _InvTranses m where m.itr_PriceRefKey = r.itr_Key and m.itr_DiffRefKey is "
                    "null), 0) < 0")
                    .arg(list))
            .toInt() > 0)
      refuse("_SpDetRemNeg");
  });
}

// A price or difference reference lies in the fiscal year of the line that
// names it: the pairs the write's lines make on either side, a statement a
// side and kind of reference for 5,000 lines.
void checkReferenceYears(DbConnection& conn, const std::set<int>& lines, const TFiscalYears& years) {
  inLists(lines, [&](const QString& list) {
    for (const char* ref : {"itr_PriceRefKey", "itr_DiffRefKey"})
      for (const char* side : {"l", "r"}) {
        auto cur = conn.query(QStringLiteral("select l.itr_Date, r.itr_Date from _InvTranses l inner join _InvTranses "
                                             "r on r.itr_Key = l.%1 where %2.itr_Key in (%3)")
                                  .arg(QString::fromLatin1(ref), QString::fromLatin1(side), list));
        while (cur->next())
          if (!cur->isNull(0) && !cur->isNull(1) &&
              years.of(cur->value(0).toDateTime()) != years.of(cur->value(1).toDateTime()))
            refuse("_PriceRefOrDiffRefInDiffFY");
      }
  });
}

// The goods a write moves, locked in key order before their stock is read:
// a second session's write of the same goods waits for the first to end,
// then reads the stock with the first's lines. KEY SHARE locks, which the
// lines' foreign keys take, do not conflict with this one (PostgreSQL;
// SQLite's write transaction holds the file).
void lockGoods(DbConnection& conn, const TTouched& t) {
  if (conn.backend() != DbBackend::PostgreSQL)
    return;
  std::set<int> mats;
  for (const auto& pair : t.Pairs)
    mats.insert(pair.first);
  for (const auto& pair : t.Batches)
    mats.insert(pair.first);
  for (const auto& entry : t.Amounts)
    mats.insert(entry.first.second);
  inLists(mats, [&](const QString& list) {
    auto cur = conn.query(
        QStringLiteral("select mat_Key from _Mats where mat_Key in (%1) order by mat_Key for no key update").arg(list));
    while (cur->next()) {
    }
  });
}

// The goods' limits after the write's lines, in each fiscal year they
// touch, as the editor tested them before the save: a breach is refused
// unless the user holds its facility and the apply says the user went on
// past the editor's report. Without a caller (the server's own writes)
// nothing is tested.
void checkLimits(DbConnection& conn, const TTouched& t, const TSheetCaller* caller) {
  if (!caller || t.Amounts.empty())
    return;
  const bool confirmed = !caller->AmountsConfirmed || caller->AmountsConfirmed();
  const auto has = [caller](int facility) { return !caller->HasFacility || caller->HasFacility(facility); };
  const TFiscalYears fiscalYears(conn);
  std::map<std::pair<TDateTime, TDateTime>, std::map<int, TMatAmntInf>> byYear;
  for (const auto& [key, inf] : t.Amounts)
    byYear[fiscalYears.of(key.first)][key.second].Add(inf);
  for (const auto& [year, amounts] : byYear) {
    std::set<int> mats;
    for (const auto& entry : amounts)
      mats.insert(entry.first);
    auto cur = conn.query(QStringLiteral("select ") + MatAmountsSql(keyList(mats.begin(), mats.end())),
                          {DbValue::fromDateTime(year.first), DbValue::fromDateTime(year.second),
                           DbValue::fromDateTime(year.first), DbValue::fromDateTime(year.second)});
    while (cur->next()) {
      const auto found = amounts.find(cur->value(0).toInt());
      if (found == amounts.end())
        continue;
      const TMatAmntInf& d = found->second;
      const auto amount = [&cur](int i) { return Currency::fromRaw(cur->value(i).toInt64()); };
      // The amounts before the write: those after it less its own.
      TMatAmntStored m;
      m.MatKey = d.MatKey;
      m.Code = cur->value(1).toString();
      m.Name = cur->value(2).toString();
      m.MinAmount = amount(3);
      m.MinSAmount = amount(4);
      m.CritAmount = amount(5);
      m.MaxAmount = amount(6);
      m.Stock = amount(7) - d.StockDelta;
      m.RcvReqs = amount(8) - (d.RcvReqDelta - d.RcvReqUsed);
      m.IssReqs = amount(9) - (d.IssReqDelta - d.IssReqUsed);
      m.Reserved = amount(10) - (d.ReservedDelta - d.ReservedUsed);
      const TMatAmntBreach b = TestMatAmounts(d, m, has);
      if (!b.Messages.isEmpty() && (!b.CanContinue || !confirmed))
        refuseText(FormatV(QString::fromUtf8(SMatAmntReport), m.Code, m.Name, b.Messages.join(QLatin1Char('\r'))) +
                   QString::fromUtf8(SMatAmntStop));
    }
  }
}

void checkStock(DbConnection& conn, const TTouched& t, const TSheetCaller* caller) {
  lockGoods(conn, t);
  checkOrders(conn, t.Sheets);
  checkGoods(conn, t.Goods);
  const TFiscalYears fiscalYears(conn);
  checkReferenceYears(conn, t.Referring, fiscalYears);
  std::vector<std::pair<TDateTime, TDateTime>> years;
  for (TDateTime d : t.Dates) {
    const auto fy = fiscalYears.of(d);
    if (std::find(years.begin(), years.end(), fy) == years.end())
      years.push_back(fy);
  }
  if (goesNegative(conn, "itr_StockKey", t.Pairs, years))
    refuse("_MatInHandNeg");
  if (goesNegative(conn, "itr_InvBatchKey", t.Batches, years))
    refuse("_BatchMatInHandNeg");
  checkEffective(conn, t.Lines);
  checkSpDetRemainders(conn, t.References);
  checkLimits(conn, t, caller);
}

// The stock rules of one write: the rows add what they touched, and the
// rules judge the state the whole write leaves, once after its last row.
class TStockCheck : public TWriteEndCheck {
 public:
  void Run(DbConnection& conn) override { checkStock(conn, touched, caller); }
  TTouched touched;
  const TSheetCaller* caller = nullptr;
};

char stockCheckOwner;

// What a row touched, judged with the rest of its write; at once outside a
// transaction.
void judgeStock(DbConnection& conn, TTouched&& t, const TSheetCaller* caller = nullptr) {
  auto check = std::static_pointer_cast<TStockCheck>(
      PendingWriteCheck(conn, &stockCheckOwner, [] { return std::make_shared<TStockCheck>(); }));
  if (!check) {
    checkStock(conn, t, caller);
    return;
  }
  if (caller)
    check->caller = caller;
  TTouched& all = check->touched;
  for (const auto& [k, inf] : t.Amounts)
    all.Amounts[k].Add(inf);
  all.Pairs.merge(t.Pairs);
  all.Batches.merge(t.Batches);
  all.Lines.merge(t.Lines);
  all.Dates.merge(t.Dates);
  all.Sheets.merge(t.Sheets);
  all.Goods.merge(t.Goods);
  all.References.merge(t.References);
  all.Referring.merge(t.Referring);
}

// ---- price parts and counter lines ----

// What the lines of a write make of their sheet's shape, judged after its
// last row (a line and its parts or counter lines come in any order):
//   - a line's price parts stand only on a kind that takes them, and its
//     side costs less the discount never exceed its price (the net price
//     is not below zero);
//   - a counter line (46, 47) names a transfer line of its own sheet of the
//     matching kind (44 with 46, 45 with 47), and a transfer without price
//     change has one counter line at most.
struct TShapeCheck : public TWriteEndCheck {
  void Run(DbConnection& conn) override {
    inLists(pricedLines, [&](const QString& list) {
      auto cur = conn.query(
          QStringLiteral("select itr_TransKind, itr_Price - itrpp_Transport - itrpp_Release - itrpp_Custom - "
                         "itrpp_Other + itrpp_Discount from _InvTranses inner join _InvTransPriceParts on "
                         "itrpp_InvTransKey = itr_Key where itr_Key in (%1)")
              .arg(list));
      while (cur->next()) {
        if (!InvKindTakesPriceParts(cur->value(0).toInt()))
          refuseText(QString::fromUtf8(SInvPricePartsKind));
        if (cur->value(1).toCurrency().raw() < 0)
          refuseText(QString::fromUtf8(SInvPricePartsNegative));
      }
    });
    inLists(sheets, [&](const QString& list) {
      if (conn.scalar(QStringLiteral("select count(*) from _InvTranses c inner join _InvTranses t on "
                                     "c.itr_OppRefKey = t.itr_Key where c.itr_ArtKey in (%1) and "
                                     "(t.itr_ArtKey <> c.itr_ArtKey or not ((t.itr_TransKind = 44 and "
                                     "c.itr_TransKind = 46) or (t.itr_TransKind = 45 and c.itr_TransKind = 47)))")
                          .arg(list))
              .toInt() > 0)
        refuse("_OppRefPKFKMismatch");
      if (conn.scalar(QStringLiteral("select count(*) from (select c.itr_OppRefKey from _InvTranses c inner join "
                                     "_InvTranses t on c.itr_OppRefKey = t.itr_Key where c.itr_ArtKey in (%1) "
                                     "and t.itr_TransKind = 44 group by c.itr_OppRefKey having count(*) > 1) x")
                          .arg(list))
              .toInt() > 0)
        refuse("_NoPriceOppRefPKWithManyFK");
    });
  }
  std::set<int> pricedLines, sheets;
};

char shapeCheckOwner;

// The line's parts, or the sheet's counter lines, judged with the rest of
// the write; at once outside a transaction.
void judgeShape(DbConnection& conn, int pricedLine, int sheet) {
  auto check = std::static_pointer_cast<TShapeCheck>(
      PendingWriteCheck(conn, &shapeCheckOwner, [] { return std::make_shared<TShapeCheck>(); }));
  TShapeCheck now;
  TShapeCheck& c = check ? *check : now;
  if (pricedLine > 0)
    c.pricedLines.insert(pricedLine);
  if (sheet > 0)
    c.sheets.insert(sheet);
  if (!check)
    now.Run(conn);
}

void touchLine(TTouched& t, const QVariant& mat, const QVariant& stock, const QVariant& batch) {
  if (isNullVar(mat))
    return;
  if (!isNullVar(stock))
    t.Pairs.insert({mat.toInt(), stock.toInt()});
  if (!isNullVar(batch))
    t.Batches.insert({mat.toInt(), batch.toInt()});
}

// A line, its price reference and the line it changes, for the
// references' check.
void touchReferences(TTouched& t, int self, const QVariant& priceRef, const QVariant& diffRef) {
  if (self > 0)
    t.References.insert(self);
  for (const QVariant& ref : {priceRef, diffRef})
    if (!isNullVar(ref))
      t.References.insert(ref.toInt());
}

// The lines a goods line's write may leave short: the one it changed as
// stored, the one it changes now, and itself.
void changedLines(TTouched& t, const TRowRuleRow& row, const QVariant& storedRef, int self) {
  for (const QVariant& ref : {storedRef, row.New(col("itr_DiffRefKey"))})
    if (!isNullVar(ref))
      t.Lines.insert(ref.toInt());
  if (self > 0)
    t.Lines.insert(self);
}

// The lines of a voucher, for the stock walk after it goes or moves, and,
// when it moves, for the fiscal years of their references.
TTouched linesOf(DbConnection& conn, int artKey, TDateTime date, bool moved) {
  TTouched t;
  t.Dates.insert(date);
  auto cur = conn.query(QStringLiteral("select itr_MatKey, itr_StockKey, itr_InvBatchKey, itr_Key from _InvTranses "
                                       "where itr_ArtKey = ?"),
                        {DbValue(artKey)});
  while (cur->next()) {
    touchLine(t, cur->value(0).toVariant(), cur->value(1).toVariant(), cur->value(2).toVariant());
    if (moved)
      t.Referring.insert(cur->value(3).toInt());
  }
  return t;
}

// A stored sheet goes with its voucher, lines and counterparty lines,
// through the voucher rules; the stock of its goods is walked again.
void removeSheet(DbConnection& conn, TRowRules& rules, int artKey, TDateTime date, const TSheetCaller* caller) {
  TTouched lines = linesOf(conn, artKey, date, false);
  touchStoredAmounts(conn, lines, date, QStringLiteral("itr_ArtKey = ?"), DbValue(artKey));
  TRowRuleValues voucher(TUpdateKind::ukDelete,
                         {{col("art_Key"), artKey}, {col("art_Date"), DbValue::fromDateTime(date).toVariant()}}, {});
  bool applied = false;
  rules.Before(QStringLiteral("_Arts"), conn, voucher, applied);
  // The sheet, its lines and its counterparty lines go with the voucher.
  if (conn.execute(QStringLiteral("delete from _Arts where art_Key = ?"), {DbValue(artKey)}) < 1)
    throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
  rules.After(QStringLiteral("_Arts"), conn, voucher);
  judgeStock(conn, std::move(lines), caller);
}

// A stored voucher's header changed through the voucher rules (protected
// dates, numbering by date): the values the rules leave.
TRowRuleValues changeVoucher(DbConnection& conn, TRowRules& rules, const TStoredArt& a, const TValues& art) {
  TValues old{{col("art_Key"), a.Key},
              {col("art_Date"), DbValue::fromDateTime(a.Date).toVariant()},
              {col("art_State"), a.State}};
  TRowRuleValues voucher(TUpdateKind::ukModify, old, art);
  bool applied = false;
  rules.Before(QStringLiteral("_Arts"), conn, voucher, applied);
  updateRow(conn, QStringLiteral("_Arts"), voucher.Changes(), QStringLiteral("art_Key"), a.Key);
  rules.After(QStringLiteral("_Arts"), conn, voucher);
  return voucher;
}

// A re-dated sheet's lines follow its voucher's date; the stock is walked
// again from the earlier of the two dates.
void redateLines(DbConnection& conn, int artKey, TDateTime date, TDateTime was) {
  conn.execute(QStringLiteral("update _InvTranses set itr_Date = ? where itr_ArtKey = ?"),
               {DbValue::fromDateTime(date), DbValue(artKey)});
  TTouched t = linesOf(conn, artKey, date, true);
  t.Dates.insert(was);
  judgeStock(conn, std::move(t));
}

// A view whose rows the rule stores in the tables beneath, through their
// own rules (found in rules_).
class TSheetViewRule : public TInsteadRowRule {
 public:
  TSheetViewRule(TRowRules& rules, std::shared_ptr<const TSheetCaller> caller)
      : rules_(rules), caller_(std::move(caller)) {}

 protected:
  // The caller's user number; null without one.
  QVariant callerNum() const {
    const int num = caller_->UserNum ? caller_->UserNum() : -1;
    return num == -1 ? QVariant() : QVariant(num);
  }
  // A stored sheet another session edits changes neither itself nor its
  // lines, nor goes.
  void checkLock(int artKey) const {
    QString holder;
    if (caller_->LockedByOther && caller_->LockedByOther(artKey, holder))
      throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvArtEditLockedByOther), holder),
                     DbErrorKind::Raised);
  }

  TRowRules& rules_;
  std::shared_ptr<const TSheetCaller> caller_;
};

// ---- headers ----

class TInvArtsViewRule : public TSheetViewRule {
 public:
  using TSheetViewRule::TSheetViewRule;
  // The number a new sheet of the scope takes (sheetNumber).
  static QVariant NewSheetNumber(DbConnection& conn, const TValues& sheet, TDateTime date) {
    return sheetNumber(conn, sheet, date, 0);
  }

 private:
  // One header per write: the view's insert takes a single row, and a
  // second one undoes the whole write.
  void oneHeaderPerWrite(DbConnection& conn) {
    if (!conn.inTransaction())
      return;
    std::lock_guard<std::mutex> g(m_);
    auto [it, fresh] = written_.try_emplace(&conn, conn.transactionSerial());
    if (!fresh && it->second == conn.transactionSerial())
      throw EWriteAborted(QString::fromLatin1(SMultipleInvArts));
    it->second = conn.transactionSerial();
  }

  // The sheet's number: the one given, unless taken in its scope, or the
  // next one of the scope.
  static QVariant sheetNumber(DbConnection& conn, const TValues& sheet, TDateTime date, int self) {
    AccArts::LockNumbering(conn);
    const QVariant kind = sheet.at(col("iart_InvArtKindKey"));
    QVariant series = sheet.at(col("iart_Series"));
    if (isNullVar(series))
      series = 0;
    const auto fy = fiscalYear(conn, date);
    QVector<DbValue> params{DbValue::fromVariant(kind), DbValue::fromVariant(series), DbValue::fromDateTime(fy.first),
                            DbValue::fromDateTime(fy.second), DbValue(self)};
    QString where = QStringLiteral(
        "iart_InvArtKindKey = ? and iart_Series = ? and art_Date >= ? and art_Date < ? and iart_Key <> ?");
    if (conn.scalar(QStringLiteral("select iak_NumberByStock from _InvArtKinds where iak_Key = ?"),
                    {DbValue::fromVariant(kind)})
            .toInt() != 0) {
      where += QStringLiteral(" and iart_StockKey = ?");
      params << DbValue::fromVariant(sheet.at(col("iart_StockKey")));
    }
    const QString from = QStringLiteral(" from _InvArts inner join _Arts on art_Key = iart_ArtKey where ") + where;
    const QVariant given = sheet.at(col("iart_Num"));
    if (!isNullVar(given)) {
      QVector<DbValue> p = params;
      p << DbValue::fromVariant(given);
      if (conn.scalar(QStringLiteral("select count(*)") + from + QStringLiteral(" and iart_Num = ?"), p).toInt() > 0)
        refuse("_InvArtNumRepeated");
      return given;
    }
    return conn.scalar(QStringLiteral("select coalesce(max(iart_Num), 0) + 1") + from, params).toInt();
  }

  // A change or deletion carries the version the writer read: another
  // session's save since then refuses it, as does a change without one.
  // A version the write itself raised, saving a line first, is the one the
  // writer read less one.
  static void checkVersion(const TRowRuleRow& row, const TStoredArt& a, bool raised) {
    const QVariant read = row.ReadValue(col("art_Version"));
    if (isNullVar(read) || read.toInt() != a.Version - (raised ? 1 : 0))
      throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
  }

  void insert(DbConnection& conn, TRowRuleRow& row) override {
    oneHeaderPerWrite(conn);
    TValues art = current(row, kArtColumns);
    for (const char* c : {"art_Kind", "art_State"})
      if (isNullVar(art[col(c)]))
        art[col(c)] = 0;
    if (art[col("art_State")].toInt() != asDraft)
      refuse("_InvArtMoveStateError");
    // The server's stamps: a new draft of the caller's, at its first
    // version, that nobody changed, checked or verified yet.
    art[col("art_Version")] = 1;
    art[col("art_InserterNum")] = callerNum();
    for (const char* c : {"art_ModifierNum", "art_CheckerNum", "art_VerifierNum"})
      art[col(c)] = QVariant();
    art[col("art_OwnerSW")] = 2;
    art[col("art_Num")] = 0;
    art[col("art_NumInDept")] = 0;
    if (!isNullVar(art[col("art_Date")]))
      checkNotBeforeLast(conn, caller_->HasFacility, DbValue::fromVariant(art[col("art_Date")]).toDateTime(),
                         art[col("art_Dept")]);
    TRowRuleValues voucher(TUpdateKind::ukInsert, {}, art);
    bool applied = false;
    rules_.Before(QStringLiteral("_Arts"), conn, voucher, applied);
    const int artKey = insertRow(conn, QStringLiteral("_Arts"), voucher.Changes(), QStringLiteral("art_Key"));
    voucher.SetNew(QStringLiteral("art_Key"), artKey);
    rules_.After(QStringLiteral("_Arts"), conn, voucher);

    TValues sheet = current(row, kInvArtColumns);
    if (isNullVar(sheet[col("iart_Series")]))
      sheet[col("iart_Series")] = 0;
    const TDateTime date = DbValue::fromVariant(art[col("art_Date")]).toDateTime();
    sheet[col("iart_Num")] = sheetNumber(conn, sheet, date, 0);
    sheet[col("iart_ArtKey")] = artKey;
    const int key = insertRow(conn, QStringLiteral("_InvArts"), sheet, QStringLiteral("iart_Key"));
    // A new sheet is at its first version with the lines written with it.
    markRaised(conn, artKey);

    row.SetNew(col("art_Key"), artKey);
    row.SetNew(col("iart_Key"), key);
    row.SetNew(col("iart_Num"), sheet[col("iart_Num")]);
    row.SetNew(col("iart_Series"), sheet[col("iart_Series")]);
    for (const char* c :
         {"art_Num", "art_NumInDept", "art_Kind", "art_State", "art_Version", "art_InserterNum", "art_ModifierNum"})
      row.SetNew(col(c), voucher.New(col(c)));
  }

  // The stored sheet a change or deletion names, at the version it read.
  TStoredArt storedSheet(DbConnection& conn, const TRowRuleRow& row) const {
    TStoredArt a;
    if (!readArt(conn, row.Old(col("art_Key")).toInt(), a))
      throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
    forgetSheet(conn, a.Key);
    if (a.Owner != 2)
      refuse("_InvArtArtOSW");
    checkLock(a.Key);
    checkVersion(row, a, versionRaised(conn, a.Key));
    return a;
  }

  void modify(DbConnection& conn, TRowRuleRow& row) override {
    const TStoredArt a = storedSheet(conn, row);
    const int artKey = a.Key;
    // One raise a write: the new version, unless a line of the write gave
    // it already.
    const int version = versionRaised(conn, artKey) ? a.Version : a.Version + 1;
    markRaised(conn, artKey);
    TValues art = assigned(row, kArtColumns);
    TValues sheet = assigned(row, kInvArtColumns);
    if (row.Changed(col("iart_InvArtKindKey")))
      refuse("_InvArtKindArtKeyReadOnly");
    if (a.State != asDraft || row.Changed(col("art_State"))) {
      if (row.Changed(col("art_State")))
        refuse("_InvArtMoveStateError");
      if (row.Changed(col("art_Date")))
        refuse("_NonDraftInvArtDateReadOnly");
      if (row.Changed(col("iart_StockKey")) || row.Changed(col("iart_InvCenterKey")))
        refuse("_NonDraftInvArtStockCenterReadOnly");
    }
    // The server stamps the version and who changed the sheet; who made,
    // checked or verified it is not the client's to say. Numbers are the
    // voucher rules'.
    for (const char* c : {"art_InserterNum", "art_CheckerNum", "art_VerifierNum"})
      art.erase(col(c));
    art[col("art_Version")] = version;
    art[col("art_ModifierNum")] = callerNum();
    if (row.Changed(col("art_Date")) && !isNullVar(row.New(col("art_Date"))))
      checkNotBeforeLast(
          conn, caller_->HasFacility, DbValue::fromVariant(row.New(col("art_Date"))).toDateTime(),
          row.Assigned(col("art_Dept"))
              ? row.New(col("art_Dept"))
              : conn.scalar(QStringLiteral("select art_Dept from _Arts where art_Key = ?"), {DbValue(artKey)})
                    .toVariant());
    const TRowRuleValues voucher = changeVoucher(conn, rules_, a, art);
    const bool redated = row.Changed(col("art_Date"));
    if (row.Assigned(col("iart_Num")) || row.Changed(col("iart_Series")) || row.Changed(col("iart_StockKey"))) {
      // A number given or emptied, or a sheet moved to another series or
      // warehouse, is numbered again in the scope it now has.
      TValues scope;
      auto cur = conn.query(QStringLiteral("select iart_Key, iart_InvArtKindKey, iart_Series, iart_StockKey, iart_Num "
                                           "from _InvArts where iart_ArtKey = ?"),
                            {DbValue(artKey)});
      if (!cur->next())
        throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
      const int self = cur->value(0).toInt();
      const char* const names[] = {"iart_InvArtKindKey", "iart_Series", "iart_StockKey", "iart_Num"};
      for (int i = 0; i < 4; ++i)
        scope[col(names[i])] = row.Assigned(col(names[i])) ? row.New(col(names[i])) : cur->value(i + 1).toVariant();
      cur.reset();
      if (!row.Assigned(col("iart_Num")))
        scope[col("iart_Num")] = QVariant();
      const TDateTime date =
          DbValue::fromVariant(row.Assigned(col("art_Date")) ? row.New(col("art_Date"))
                                                             : DbValue::fromDateTime(a.Date).toVariant())
              .toDateTime();
      sheet[col("iart_Num")] = sheetNumber(conn, scope, date, self);
      row.SetNew(col("iart_Num"), sheet[col("iart_Num")]);
    }
    updateRow(conn, QStringLiteral("_InvArts"), sheet, QStringLiteral("iart_ArtKey"), artKey);
    if (redated)
      redateLines(conn, artKey, DbValue::fromVariant(row.New(col("art_Date"))).toDateTime(), a.Date);
    row.SetNew(col("art_Version"), version);
    row.SetNew(col("art_ModifierNum"), art[col("art_ModifierNum")]);
    for (const char* c : {"art_Num", "art_NumInDept"})
      if (!isNullVar(voucher.New(col(c))))
        row.SetNew(col(c), voucher.New(col(c)));
  }

  void remove(DbConnection& conn, TRowRuleRow& row) override {
    const TStoredArt a = storedSheet(conn, row);
    const int artKey = a.Key;
    if (a.State != asDraft)
      refuse("_NonDraftInvArtDelFailed");
    removeSheet(conn, rules_, artKey, a.Date, caller_.get());
  }

  std::mutex m_;
  std::map<const DbConnection*, uint64_t> written_;
};

// ---- the line rules ----

// A goods line of the view as the line rules read it: the values after the
// write (the stored line under the change's columns); the costing method is
// its goods' (through their pattern). What the rules settle goes into the
// change.
class TViewLineValues : public TInvLineValues {
 public:
  TViewLineValues(DbConnection& conn, TRowRuleRow& row, TValues values)
      : conn_(conn), row_(row), values_(std::move(values)) {}
  bool Has(const char*) const override { return true; }
  QVariant Get(const char* field) const override {
    if (QLatin1String(field) == QLatin1String("itr_PriceMethod")) {
      const QVariant mat = Get("itr_MatKey");
      if (isNullVar(mat))
        return QVariant();
      return conn_
          .scalar(QStringLiteral("select mfp_PriceMethod from _Mats inner join _MatFinPats on mfp_Key = "
                                 "mat_FinPatKey where mat_Key = ?"),
                  {DbValue(mat.toInt())})
          .toVariant();
    }
    const auto it = values_.find(col(field));
    return it == values_.end() ? QVariant() : it->second;
  }
  void Set(const char* field, const QVariant& value) override {
    values_[col(field)] = value;
    row_.SetNew(col(field), value);
  }

 private:
  DbConnection& conn_;
  TRowRuleRow& row_;
  TValues values_;
};

// A stored goods line under the columns a change assigns.
TValues lineAfterChange(DbConnection& conn, const TRowRuleRow& row, int transKey) {
  QStringList names;
  for (const char* c : kInvTransColumns)
    names << col(c);
  TValues out;
  auto cur = conn.query(QStringLiteral("select %1 from _InvTranses where itr_TransKey = ?").arg(names.join(", ")),
                        {DbValue(transKey)});
  if (cur->next())
    for (int i = 0; i < names.size(); ++i)
      out[names[i]] = cur->value(i).toVariant();
  for (const char* c : kInvTransColumns)
    if (row.Assigned(col(c)))
      out[col(c)] = row.New(col(c));
  return out;
}

// The columns of a line that change its goods amounts and keys.
const char* const kLineKeyColumns[] = {"itr_TransKind",    "itr_StockKey",       "itr_MatKey",      "itr_InvBatchKey",
                                       "itr_InvCenterKey", "itr_InvPreTransKey", "itr_PriceRefKey", "itr_DiffRefKey",
                                       "itr_Amount",       "itr_MinorUnit",      "itr_MinorAmount"};
// The columns of a goods line the goods' limits weigh.
const char* const kAmountColumns[] = {"itr_MatKey", "itr_TransKind", "itr_Amount", "itr_InvPreTransKey"};

int sheetClass(DbConnection& conn, int kindKey) {
  return conn.scalar(QStringLiteral("select iak_Class from _InvArtKinds where iak_Key = ?"), {DbValue(kindKey)})
      .toInt();
}

bool callerHas(const TSheetCaller& caller, int facility) { return !caller.HasFacility || caller.HasFacility(facility); }

// Lines of a sheet of any class but 6 come, go and change their amounts
// and keys only with facility 497.
void needGoodsAmounts(DbConnection& conn, const TSheetCaller& caller, const TStoredArt& a) {
  if (!callerHas(caller, FacInvLineGoodsAmounts) && sheetClass(conn, a.Kind) != InvArtPriceCorrectionClass)
    refuseText(QString::fromUtf8(SInvLineNoRight));
}

// The line's rules, and on a sheet of a class that checks its lines at
// the save, its specific-identification reference and the expiry of its
// batch as the editor checks them before it saves (a batch-based item's
// line without a batch the goods rules refuse).
void checkLineRules(DbConnection& conn, const TSheetCaller& caller, TRowRuleRow& row, TValues line,
                    const TStoredArt& a) {
  TViewLineValues values(conn, row, std::move(line));
  const auto has = [&caller](int f) { return callerHas(caller, f); };
  QString refusal = CheckInvLine(values, has);
  if (refusal.isEmpty() && InvClassChecksLinesAtSave(a.Class)) {
    refusal = CheckInvLineSpDetRef(values);
    const QVariant batch = values.Get("itr_InvBatchKey");
    if (refusal.isEmpty() && !isNullVar(batch) && !has(FacInvLineExpiredBatchUnasked) && !has(FacInvLineExpiredBatch)) {
      const DbValue expiry = conn.scalar(QStringLiteral("select ib_ExpireDate from _InvBatches where ib_Key = ?"),
                                         {DbValue(batch.toInt())});
      if (!expiry.isNull() && InvLineBatchExpired(values, a.Date, expiry.toDateTime()))
        refusal = QString::fromUtf8(SInvLineBatchExpired).replace(QLatin1String("%s"), solarText(expiry.toDateTime())) +
                  QLatin1Char('\r') + QString::fromUtf8(SInvLineNoExpiredBatchRight);
    }
  }
  if (!refusal.isEmpty())
    refuseText(refusal);
}

// The turnover control of a counterparty or deviation line's account and
// details; a free line (no role) carries one amount, and a non-zero one
// past draft. A change is judged on the stored line under its columns.
void checkOppLine(DbConnection& conn, TRowRuleRow& row, int sheetState) {
  static const char* const columns[] = {"tr_Deb",     "tr_Cre",     "tr_AccKey",  "tr_Det1Key", "tr_Det2Key",
                                        "tr_Det3Key", "tr_Det4Key", "tr_Det5Key", "tr_InvKind"};
  TValues v;
  if (row.Kind() == TUpdateKind::ukModify) {
    QStringList names;
    for (const char* c : columns)
      names << col(c);
    auto cur = conn.query(QStringLiteral("select %1 from _Transes where tr_Key = ?").arg(names.join(", ")),
                          {DbValue::fromVariant(row.Old(col("tr_Key")))});
    if (cur->next())
      for (int i = 0; i < names.size(); ++i)
        v[names[i]] = cur->value(i).toVariant();
  }
  for (const char* c : columns)
    if (row.Kind() == TUpdateKind::ukInsert || row.Assigned(col(c)))
      v[col(c)] = row.New(col(c));
  TInvOppLineAmounts amounts;
  const auto money = [&](const char* c) {
    const QVariant m = v[col(c)];
    return isNullVar(m) ? qint64(0) : valueOf(col(c), m).toCurrency().raw();
  };
  amounts.Deb = money("tr_Deb");
  amounts.Cre = money("tr_Cre");
  const auto read = sheetsRead(conn);
  const auto ctrl = [&](char which, const char* keyColumn) {
    const QVariant k = v[col(keyColumn)];
    if (isNullVar(k))
      return 0;
    const std::pair<char, int> id{which, k.toInt()};
    if (read) {
      const auto it = read->TransCtrls.find(id);
      if (it != read->TransCtrls.end())
        return it->second;
    }
    const int c = conn.scalar(which == 'a' ? QStringLiteral("select acc_TransCtrl from _Accs where acc_Key = ?")
                                           : QStringLiteral("select det_TransCtrl from _Dets where det_Key = ?"),
                              {DbValue(id.second)})
                      .toInt();
    if (read)
      read->TransCtrls[id] = c;
    return c;
  };
  amounts.AccCtrl = ctrl('a', "tr_AccKey");
  static const char* const dets[] = {"tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key", "tr_Det5Key"};
  for (int i = 0; i < 5; ++i)
    amounts.DetCtrl[i] = ctrl('d', dets[i]);
  const QString refusal = CheckInvOppLine(amounts, isNullVar(v[col("tr_InvKind")]), sheetState == asDraft);
  if (!refusal.isEmpty())
    refuseText(refusal);
}

// ---- lines ----

// Only a draft inventory voucher takes, changes or loses lines.
TStoredArt draftSheet(DbConnection& conn, const QVariant& artKey) {
  TStoredArt a;
  if (isNullVar(artKey) || !readSheet(conn, artKey.toInt(), a))
    throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
  if (a.Owner != 2)
    refuse("_InvArtArtOSW");
  if (a.State != asDraft)
    refuse("_NonDraftInvArtTransesReadOnly");
  return a;
}

class TInvTransesViewRule : public TSheetViewRule {
 public:
  using TSheetViewRule::TSheetViewRule;

 private:
  // The draft sheet whose lines the row writes, unless another session
  // edits it.
  TStoredArt sheetOf(DbConnection& conn, const QVariant& artKey) const {
    const TStoredArt a = draftSheet(conn, artKey);
    checkLock(a.Key);
    return a;
  }

  void insert(DbConnection& conn, TRowRuleRow& row) override {
    const QVariant artKey = row.New(col("tr_ArtKey"));
    const TStoredArt a = sheetOf(conn, artKey);
    needGoodsAmounts(conn, *caller_, a);
    checkLineRules(conn, *caller_, row, current(row, kInvTransColumns), a);
    TValues line = current(row, kTransColumns);
    line[col("tr_ArtKey")] = artKey;
    line[col("tr_OwnerSW")] = 2;
    line[col("tr_InvKind")] = int(ilkStock);
    for (const char* c : {"tr_Deb", "tr_Cre", "tr_Order"})
      if (isNullVar(line[col(c)]))
        line[col(c)] = 0;
    TRowRuleValues trans(TUpdateKind::ukInsert, {}, line);
    bool applied = false;
    rules_.Before(QStringLiteral("_Transes"), conn, trans, applied);
    const int transKey = insertRow(conn, QStringLiteral("_Transes"), trans.Changes(), QStringLiteral("tr_Key"));
    trans.SetNew(QStringLiteral("tr_Key"), transKey);
    rules_.After(QStringLiteral("_Transes"), conn, trans);

    TValues inv = current(row, kInvTransColumns);
    inv[col("itr_TransKey")] = transKey;
    inv[col("itr_ArtKey")] = a.Key;
    inv[col("itr_Date")] = DbValue::fromDateTime(a.Date).toVariant();
    if (isNullVar(inv[col("itr_EstimatedPrice")]))
      inv[col("itr_EstimatedPrice")] = 0;
    const int key = insertRow(conn, QStringLiteral("_InvTranses"), inv, QStringLiteral("itr_Key"));
    if (const auto read = sheetsRead(conn))
      read->GoodsLines[transKey] = a.Key;
    TTouched t;
    t.Dates.insert(a.Date);
    t.Sheets.insert(a.Key);
    t.Goods.insert(key);
    touchReferences(t, key, inv[col("itr_PriceRefKey")], inv[col("itr_DiffRefKey")]);
    if (!isNullVar(inv[col("itr_PriceRefKey")]) || !isNullVar(inv[col("itr_DiffRefKey")]))
      t.Referring.insert(key);
    touchLine(t, inv[col("itr_MatKey")], inv[col("itr_StockKey")], inv[col("itr_InvBatchKey")]);
    touchAmount(t, a.Date, inv[col("itr_MatKey")], inv[col("itr_TransKind")], inv[col("itr_Amount")],
                inv[col("itr_InvPreTransKey")], reservedRequest(conn, inv[col("itr_InvPreTransKey")]), false);
    changedLines(t, row, QVariant(), 0);
    judgeStock(conn, std::move(t), caller_.get());
    judgeShape(conn, 0, a.Key);
    raiseVersion(conn, a.Key, callerNum());
    row.SetNew(col("tr_Key"), transKey);
    row.SetNew(col("itr_Key"), key);
    row.SetNew(col("itr_ArtKey"), a.Key);
    row.SetNew(col("tr_ArtKey"), a.Key);
  }

  void modify(DbConnection& conn, TRowRuleRow& row) override {
    const int transKey = row.Old(col("tr_Key")).toInt();
    const QVariant artKey =
        conn.scalar(QStringLiteral("select tr_ArtKey from _Transes where tr_Key = ?"), {DbValue(transKey)}).toVariant();
    const TStoredArt a = sheetOf(conn, artKey);
    if (row.Changed(col("tr_ArtKey")) || row.Changed(col("itr_ArtKey")))
      refuse("_NonDraftInvArtNonMovable");
    if (std::any_of(std::begin(kLineKeyColumns), std::end(kLineKeyColumns),
                    [&row](const char* c) { return row.Changed(col(c)); }))
      needGoodsAmounts(conn, *caller_, a);
    const TValues after = lineAfterChange(conn, row, transKey);
    checkLineRules(conn, *caller_, row, after, a);
    TTouched t;
    t.Dates.insert(a.Date);
    if (std::any_of(std::begin(kAmountColumns), std::end(kAmountColumns),
                    [&row](const char* c) { return row.Changed(col(c)); })) {
      touchStoredAmounts(conn, t, a.Date, QStringLiteral("itr_TransKey = ?"), DbValue(transKey));
      const auto value = [&after](const char* c) {
        const auto v = after.find(col(c));
        return v == after.end() ? QVariant() : v->second;
      };
      touchAmount(t, a.Date, value("itr_MatKey"), value("itr_TransKind"), value("itr_Amount"),
                  value("itr_InvPreTransKey"), reservedRequest(conn, value("itr_InvPreTransKey")), false);
    }
    int self = 0;
    QVariant storedRef;
    {
      auto cur = conn.query(QStringLiteral("select itr_MatKey, itr_StockKey, itr_InvBatchKey, itr_Key, itr_DiffRefKey, "
                                           "itr_PriceRefKey from _InvTranses where itr_TransKey = ?"),
                            {DbValue(transKey)});
      if (!cur->next())
        throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
      touchLine(t, cur->value(0).toVariant(), cur->value(1).toVariant(), cur->value(2).toVariant());
      self = cur->value(3).toInt();
      storedRef = cur->value(4).toVariant();
      touchReferences(t, self, cur->value(5).toVariant(), storedRef);
    }
    TValues line = assigned(row, kTransColumns);
    TRowRuleValues trans(TUpdateKind::ukModify, {{col("tr_Key"), transKey}, {col("tr_ArtKey"), artKey}}, line);
    bool applied = false;
    rules_.Before(QStringLiteral("_Transes"), conn, trans, applied);
    updateRow(conn, QStringLiteral("_Transes"), trans.Changes(), QStringLiteral("tr_Key"), transKey);
    rules_.After(QStringLiteral("_Transes"), conn, trans);
    TValues inv = assigned(row, kInvTransColumns);
    if (inv.count(col("itr_Order")))
      t.Sheets.insert(a.Key);
    if (inv.count(col("itr_MatKey")) || inv.count(col("itr_InvBatchKey")) || inv.count(col("itr_MinorUnit")))
      t.Goods.insert(self);
    if (row.Changed(col("itr_PriceRefKey")) || row.Changed(col("itr_DiffRefKey")))
      t.Referring.insert(self);
    updateRow(conn, QStringLiteral("_InvTranses"), inv, QStringLiteral("itr_TransKey"), transKey);
    touchLine(t, row.New(col("itr_MatKey")), row.New(col("itr_StockKey")), row.New(col("itr_InvBatchKey")));
    changedLines(t, row, storedRef, self);
    touchReferences(t, self, row.New(col("itr_PriceRefKey")), row.New(col("itr_DiffRefKey")));
    judgeStock(conn, std::move(t), caller_.get());
    if (row.Changed(col("itr_Price")) || row.Changed(col("itr_TransKind")) || row.Changed(col("itr_OppRefKey")))
      judgeShape(conn, self, a.Key);
    raiseVersion(conn, a.Key, callerNum());
  }

  void remove(DbConnection& conn, TRowRuleRow& row) override {
    const int transKey = row.Old(col("tr_Key")).toInt();
    const QVariant artKey =
        conn.scalar(QStringLiteral("select tr_ArtKey from _Transes where tr_Key = ?"), {DbValue(transKey)}).toVariant();
    const TStoredArt a = sheetOf(conn, artKey);
    needGoodsAmounts(conn, *caller_, a);
    TTouched t;
    t.Dates.insert(a.Date);
    {
      auto cur = conn.query(QStringLiteral("select itr_MatKey, itr_StockKey, itr_InvBatchKey, itr_PriceRefKey, "
                                           "itr_DiffRefKey from _InvTranses where itr_TransKey = ?"),
                            {DbValue(transKey)});
      if (cur->next()) {
        touchLine(t, cur->value(0).toVariant(), cur->value(1).toVariant(), cur->value(2).toVariant());
        touchReferences(t, 0, cur->value(3).toVariant(), cur->value(4).toVariant());
      }
    }
    touchStoredAmounts(conn, t, a.Date, QStringLiteral("itr_TransKey = ?"), DbValue(transKey));
    TRowRuleValues trans(TUpdateKind::ukDelete, {{col("tr_Key"), transKey}, {col("tr_ArtKey"), artKey}}, {});
    bool applied = false;
    rules_.Before(QStringLiteral("_Transes"), conn, trans, applied);
    // The line's own counterparty and deviation lines go with it.
    conn.execute(QStringLiteral("delete from _Transes where tr_OppTransKey = ?"), {DbValue(transKey)});
    if (conn.execute(QStringLiteral("delete from _Transes where tr_Key = ?"), {DbValue(transKey)}) < 1)
      throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
    rules_.After(QStringLiteral("_Transes"), conn, trans);
    judgeStock(conn, std::move(t), caller_.get());
    raiseVersion(conn, a.Key, callerNum());
  }
};

// The counterparty and deviation lines of a sheet are plain voucher lines
// of its voucher: every line names the sheet's voucher as its origin, the
// dedicated and deviation ones their goods line's voucher line too, and
// neither link moves later.
class TSheetLinesRule : public TRowRule {
 public:
  explicit TSheetLinesRule(std::shared_ptr<const TSheetCaller> caller) : caller_(std::move(caller)) {}

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString kind = col("tr_InvKind"), opp = col("tr_OppTransKey"), org = col("tr_OrgArtKey");
    if (row.Kind() != TUpdateKind::ukInsert && !isNullVar(row.Old(col("tr_Key"))))
      forgetLine(conn, row.Old(col("tr_Key")).toInt());
    if (row.Kind() == TUpdateKind::ukModify && row.Old(col("tr_OwnerSW")).toInt() == 2 &&
        (row.Changed(kind) || row.Changed(opp)))
      refuse("_TransInvKindOppTransKeyReadOnly");
    if (row.Kind() != TUpdateKind::ukInsert) {
      if (row.Old(col("tr_OwnerSW")).toInt() == 2) {
        if (row.Kind() == TUpdateKind::ukModify && !isStockLine(row.New(kind)))
          checkOppOfSheet(conn, row, row.Old(col("tr_ArtKey")));
        raiseDraftSheet(conn, row.Old(col("tr_ArtKey")));
      }
      return;
    }
    if (row.Kind() != TUpdateKind::ukInsert || row.New(col("tr_OwnerSW")).toInt() != 2)
      return;
    // The line's key is the database's to give, never the client's
    // stand-in.
    if (IsStandInKey(row.New(col("tr_Key"))))
      row.SetNew(col("tr_Key"), QVariant());
    const QVariant k = row.New(kind);
    const QVariant oppKey = row.New(opp);
    if (!isNullVar(oppKey) && oppKey.toInt() < 0)
      throw EDbError(QStringLiteral("Sys Error: a counterparty line names its goods line by a key not yet stored"),
                     DbErrorKind::Raised);
    // Every line of the sheet's voucher names that voucher as the one it
    // came from: the voucher's own screen and the remainder checks read
    // its lines by it (goods, dedicated and deviation lines included).
    if (isNullVar(row.New(org)) || row.New(org).toInt() < 0)
      row.SetNew(org, row.New(col("tr_ArtKey")));
    if (!isNullVar(k) && k.toInt() >= ilkDedicatedOpp && !isNullVar(oppKey)) {
      // A dedicated or deviation line belongs to a goods line of the same
      // voucher.
      const QVariant of = voucherOfLine(conn, oppKey.toInt());
      if (isNullVar(of) || of.toInt() != row.New(col("tr_ArtKey")).toInt())
        refuse("CK__Transes_OppTransKeyShouldNotBeNull");
    }
    // Only a draft sheet takes lines; the module's lines of other vouchers
    // (a verified master voucher) pass.
    TStoredArt a;
    const QVariant art = row.New(col("tr_ArtKey"));
    if (!isNullVar(art) && readSheet(conn, art.toInt(), a) && a.Owner == 2 && a.State != asDraft)
      refuse("_NonDraftInvArtTransesReadOnly");
    if (!isStockLine(k))
      checkOppOfSheet(conn, row, art);
    raiseDraftSheet(conn, art);
  }

 private:
  static bool isStockLine(const QVariant& invKind) { return !isNullVar(invKind) && invKind.toInt() == ilkStock; }
  // The counterparty lines of a sheet's voucher (not those of other
  // vouchers of the module).
  static void checkOppOfSheet(DbConnection& conn, TRowRuleRow& row, const QVariant& art) {
    TStoredArt a;
    if (!isNullVar(art) && readSheet(conn, art.toInt(), a) && a.Owner == 2)
      checkOppLine(conn, row, a.State);
  }
  // A counterparty line written is a change of its draft sheet.
  void raiseDraftSheet(DbConnection& conn, const QVariant& art) const {
    TStoredArt a;
    if (isNullVar(art) || !readSheet(conn, art.toInt(), a) || a.Owner != 2 || a.State != asDraft)
      return;
    const int num = caller_->UserNum ? caller_->UserNum() : -1;
    raiseVersion(conn, a.Key, num == -1 ? QVariant() : QVariant(num));
  }

  std::shared_ptr<const TSheetCaller> caller_;
};

// A line's price parts are a change of its draft sheet: one row a line,
// under the key the database gives, never moved to another line; the net
// price is the server's to compute, never a column written.
class TPricePartsRule : public TRowRule {
 public:
  explicit TPricePartsRule(std::shared_ptr<const TSheetCaller> caller) : caller_(std::move(caller)) {}

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString line = col("itrpp_InvTransKey");
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    if (row.Kind() == TUpdateKind::ukModify && row.Changed(line))
      refuse("_InvTransPricePartsLineReadOnly");
    const QVariant lineKey = fresh ? row.New(line) : row.Old(line);
    if (isNullVar(lineKey) || IsStandInKey(lineKey))
      throw EDbError(QStringLiteral("Sys Error: price parts name their line by a key not yet stored"),
                     DbErrorKind::Raised);
    const QVariant art =
        conn.scalar(QStringLiteral("select itr_ArtKey from _InvTranses where itr_Key = ?"), {DbValue(lineKey.toInt())})
            .toVariant();
    const TStoredArt a = draftSheet(conn, art);
    QString holder;
    if (caller_->LockedByOther && caller_->LockedByOther(a.Key, holder))
      throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvArtEditLockedByOther), holder),
                     DbErrorKind::Raised);
    if (fresh) {
      if (IsStandInKey(row.New(col("itrpp_Key"))))
        row.SetNew(col("itrpp_Key"), QVariant());
      if (conn.scalar(QStringLiteral("select count(*) from _InvTransPriceParts where itrpp_InvTransKey = ?"),
                      {DbValue(lineKey.toInt())})
              .toInt() > 0)
        refuseText(QString::fromUtf8(SInvPricePartsTwice));
    }
    if (row.Kind() != TUpdateKind::ukDelete)
      judgeShape(conn, lineKey.toInt(), 0);
    const int num = caller_->UserNum ? caller_->UserNum() : -1;
    raiseVersion(conn, a.Key, num == -1 ? QVariant() : QVariant(num));
  }

 private:
  std::shared_ptr<const TSheetCaller> caller_;
};

// ---- goods requests ----

// A stored request another session edits is not written.
void refuseWhileEditedElsewhere(const TSheetCaller& caller, const QVariant& preArtKey) {
  QString holder;
  if (!isNullVar(preArtKey) && caller.RequestLockedByOther && caller.RequestLockedByOther(preArtKey.toInt(), holder))
    throw EDbError(QStringLiteral("%1 {%2}").arg(QString::fromLatin1(SInvPreArtEditLockedByOther), holder),
                   DbErrorKind::Raised);
}

// A goods request stands alone in _InvPreArts: its kind never changes, its
// date lies within the books, its centre is one without sub-centres, and
// an empty number takes the next one of its kind, series and fiscal year,
// under the numbering lock; a number given is not taken in that scope.
class TInvPreArtsRule : public TRowRule {
 public:
  explicit TInvPreArtsRule(std::shared_ptr<const TSheetCaller> caller) : caller_(std::move(caller)) {}
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    if (row.Kind() != TUpdateKind::ukInsert)
      refuseWhileEditedElsewhere(*caller_, row.Old(col("ipart_Key")));
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    const QString kind = col("ipart_InvPreArtKindKey"), series = col("ipart_Series"), date = col("ipart_Date"),
                  num = col("ipart_Num"), center = col("ipart_InvCenterKey");
    if (!fresh && row.Changed(kind))
      refuse("_InvPreArtKindReadOnly");
    const QVariant at = row.New(date);
    const TDateTime day = isNullVar(at) ? 0 : DbValue::fromVariant(at).toDateTime();
    if (!isNullVar(at) && (fresh || row.Changed(date))) {
      const DbValue start = conn.scalar(QStringLiteral("select orvsys_StartDate from _orva_SysInf"));
      if (!start.isNull() && int(day) < int(start.toDateTime()))
        refuse("_InvPreArtDateLTStDate");
    }
    if ((fresh || row.Changed(center)) && !isNullVar(row.New(center)) &&
        conn.scalar(QStringLiteral("select count(*) from _InvCenters where ic_ParentKey = ?"),
                    {DbValue(row.New(center).toInt())})
                .toInt() > 0)
      refuse("_InvPreArtICShouldBeLeaf");
    if (!fresh && !row.Assigned(num) && !row.Changed(series) && !row.Changed(date))
      return;
    if (isNullVar(at))
      return;  // the column's own rule refuses a request without a date
    AccArts::LockNumbering(conn);
    const auto fy = fiscalYear(conn, day);
    const QVariant ser = isNullVar(row.New(series)) ? QVariant(0) : row.New(series);
    QVector<DbValue> params{DbValue::fromVariant(row.New(kind)), DbValue::fromVariant(ser),
                            DbValue::fromDateTime(fy.first), DbValue::fromDateTime(fy.second),
                            DbValue(fresh ? 0 : row.Old(col("ipart_Key")).toInt())};
    const QString scope = QStringLiteral(
        " from _InvPreArts where ipart_InvPreArtKindKey = ? and ipart_Series = ? and ipart_Date >= ? and "
        "ipart_Date < ? and ipart_Key <> ?");
    const QVariant given = row.New(num);
    if (isNullVar(given)) {
      row.SetNew(num, conn.scalar(QStringLiteral("select coalesce(max(ipart_Num), 0) + 1") + scope, params).toInt());
      return;
    }
    params << DbValue::fromVariant(given);
    if (conn.scalar(QStringLiteral("select count(*)") + scope + QStringLiteral(" and ipart_Num = ?"), params).toInt() >
        0)
      refuse("_InvPreArtNumRepeated");
  }

 private:
  std::shared_ptr<const TSheetCaller> caller_;
};

// A request line counted in a minor unit names one of its goods' minor
// units.
class TInvPreTransesRule : public TRowRule {
 public:
  explicit TInvPreTransesRule(std::shared_ptr<const TSheetCaller> caller) : caller_(std::move(caller)) {}
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString sheet = col("iptr_InvPreArtKey");
    if (row.Kind() != TUpdateKind::ukInsert)
      refuseWhileEditedElsewhere(*caller_, row.Old(sheet));
    if (row.Kind() != TUpdateKind::ukDelete && row.Changed(sheet))
      refuseWhileEditedElsewhere(*caller_, row.New(sheet));
    if (row.Kind() == TUpdateKind::ukDelete)
      return;
    for (const auto& [column, value] : stamps(row))
      row.SetNew(column, value);
    checkMinorUnit(conn, row);
  }
  // A writer that left out a stamp column still gets the stamp.
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const QVariant key = row.New(col("iptr_Key"));
    if (row.Kind() == TUpdateKind::ukDelete || isNullVar(key))
      return;
    for (const auto& [column, value] : stamps(row))
      if (!row.SetNew(column, value))
        conn.execute(QStringLiteral("update _InvPreTranses set %1 = ? where iptr_Key = ?").arg(column),
                     {DbValue::fromVariant(value), DbValue::fromVariant(key)});
  }

 private:
  // The caller's stamps of a written line: the inserter of a new one, the
  // modifier of a stored one, and the confirmer of a confirmed one (kept
  // while it stays confirmed); none for the server's own writes.
  std::vector<std::pair<QString, QVariant>> stamps(const TRowRuleRow& row) const {
    const int me = caller_->UserNum ? caller_->UserNum() : -1;
    if (me == -1)
      return {};
    const bool fresh = row.Kind() == TUpdateKind::ukInsert;
    const QString confirmed = col("iptr_Confirmed"), confirmer = col("iptr_Confirmer");
    QVariant by;
    if (truthy(row.New(confirmed)))
      by = !fresh && truthy(row.Old(confirmed)) && !isNullVar(row.Old(confirmer)) ? row.Old(confirmer) : QVariant(me);
    return {{col("iptr_Inserter"), fresh ? QVariant(me) : row.Old(col("iptr_Inserter"))},
            {confirmer, by},
            {col("iptr_Modifier"), fresh ? QVariant() : QVariant(me)}};
  }
  static bool truthy(const QVariant& v) { return !isNullVar(v) && v.toInt() != 0; }
  void checkMinorUnit(DbConnection& conn, TRowRuleRow& row) const {
    const QString mat = col("iptr_MatKey"), unit = col("iptr_MinorUnit");
    if (row.Kind() == TUpdateKind::ukModify && !row.Changed(mat) && !row.Changed(unit))
      return;
    if (isNullVar(row.New(unit)) || isNullVar(row.New(mat)))
      return;
    if (conn.scalar(QStringLiteral("select count(*) from _MatMinorUnits where mmu_MatKey = ? and mmu_Unit = ?"),
                    {DbValue::fromVariant(row.New(mat)), DbValue::fromVariant(row.New(unit))})
            .toInt() == 0)
      refuse("_InvalidInvPreTransMinorUnit");
  }

  std::shared_ptr<const TSheetCaller> caller_;
};

// A new start of the books' fiscal years may not fall after the first
// goods request: the request would fall before the books begin.
class TStartDateRule : public TRowRule {
 public:
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const QString start = col("orvsys_StartDate");
    if (row.Kind() != TUpdateKind::ukModify || !row.Changed(start) || isNullVar(row.New(start)))
      return;
    const DbValue first = conn.scalar(QStringLiteral("select min(ipart_Date) from _InvPreArts"));
    if (!first.isNull() && int(DbValue::fromVariant(row.New(start)).toDateTime()) > int(first.toDateTime()))
      refuse("_StDateGTMinInvPreArtDate");
  }
};

}  // namespace

namespace InvSheetRules {

void AddRules(TRowRules& rules, TSheetCaller caller) {
  auto shared = std::make_shared<const TSheetCaller>(std::move(caller));
  rules.Add(QString::fromLatin1(InvArtsView), std::make_shared<TInvArtsViewRule>(rules, shared));
  rules.Add(QString::fromLatin1(InvTransesView), std::make_shared<TInvTransesViewRule>(rules, shared));
  rules.Add(QStringLiteral("_Transes"), std::make_shared<TSheetLinesRule>(shared));
  rules.Add(QStringLiteral("_InvTransPriceParts"), std::make_shared<TPricePartsRule>(shared));
  rules.Add(QStringLiteral("_orva_SysInf"), std::make_shared<TStartDateRule>());
  rules.Add(QStringLiteral("_InvPreArts"), std::make_shared<TInvPreArtsRule>(shared));
  rules.Add(QStringLiteral("_InvPreTranses"), std::make_shared<TInvPreTransesRule>(shared));
}

std::pair<TDateTime, TDateTime> FiscalYearOf(DbConnection& conn, TDateTime date) { return fiscalYear(conn, date); }

void RemoveSheet(DbConnection& conn, TRowRules& rules, int artKey, TDateTime date) {
  removeSheet(conn, rules, artKey, date, nullptr);
}

void RedateSheet(DbConnection& conn, TRowRules& rules, int artKey, TDateTime date,
                 const std::function<bool(int)>& hasFacility, const QVariant& modifier) {
  TStoredArt a;
  if (!readArt(conn, artKey, a))
    throw EDbError(QString::fromLatin1(SRecordChanged), DbErrorKind::Raised);
  forgetSheet(conn, artKey);
  if (a.Owner != 2)
    refuse("_InvArtArtOSW");
  if (a.State != asDraft)
    refuse("_NonDraftInvArtDateReadOnly");
  if (int(date) == int(a.Date))
    return;
  if (fiscalYear(conn, date) != fiscalYear(conn, a.Date))
    refuseText(QString::fromUtf8(SInvArtRedateOtherFY));
  checkNotBeforeLast(
      conn, hasFacility, date,
      conn.scalar(QStringLiteral("select art_Dept from _Arts where art_Key = ?"), {DbValue(artKey)}).toVariant());
  TValues art{{col("art_Date"), DbValue::fromDateTime(date).toVariant()},
              {col("art_Version"), a.Version + 1},
              {col("art_ModifierNum"), modifier}};
  changeVoucher(conn, rules, a, art);
  markRaised(conn, artKey);
  redateLines(conn, artKey, date, a.Date);
}

TNewSheet InsertSheet(DbConnection& conn, TRowRules& rules, const TNewSheetHeader& h) {
  TValues art{{col("art_Date"), DbValue::fromDateTime(h.Date).toVariant()},
              {col("art_Desc"), h.Desc},
              {col("art_OtherDesc"), h.OtherDesc},
              {col("art_Dept"), h.Dept},
              {col("art_RefNum"), h.RefNum},
              {col("art_Kind"), 0},
              {col("art_State"), asDraft},
              {col("art_Version"), 1},
              {col("art_OwnerSW"), 2},
              {col("art_Num"), 0},
              {col("art_NumInDept"), 0}};
  if (h.InserterNum >= 0)
    art[col("art_InserterNum")] = h.InserterNum;
  checkNotBeforeLast(conn, h.HasFacility, h.Date, h.Dept);
  TRowRuleValues voucher(TUpdateKind::ukInsert, {}, art);
  bool applied = false;
  rules.Before(QStringLiteral("_Arts"), conn, voucher, applied);
  TNewSheet out;
  out.ArtKey = insertRow(conn, QStringLiteral("_Arts"), voucher.Changes(), QStringLiteral("art_Key"));
  voucher.SetNew(QStringLiteral("art_Key"), out.ArtKey);
  rules.After(QStringLiteral("_Arts"), conn, voucher);
  TValues sheet{{col("iart_ArtKey"), out.ArtKey},
                {col("iart_InvArtKindKey"), h.Kind},
                {col("iart_StockKey"), h.Stock},
                {col("iart_Series"), h.Series},
                {col("iart_Num"), h.Num},
                {col("iart_RefNum"), h.InvRefNum},
                {col("iart_OtherNum"), h.InvOtherNum}};
  if (h.Center > 0)
    sheet[col("iart_InvCenterKey")] = h.Center;
  sheet[col("iart_Num")] = TInvArtsViewRule::NewSheetNumber(conn, sheet, h.Date);
  out.Num = sheet[col("iart_Num")].toInt();
  out.Key = insertRow(conn, QStringLiteral("_InvArts"), sheet, QStringLiteral("iart_Key"));
  auto c =
      conn.query(QStringLiteral("select art_Num, art_NumInDept from _Arts where art_Key = ?"), {DbValue(out.ArtKey)});
  if (c->next()) {
    out.ArtNum = c->value(0).toInt();
    out.ArtNumInDept = c->value(1).toInt();
  }
  return out;
}

void InsertSheetLines(DbConnection& conn, int artKey, TDateTime date, int stock,
                      const std::vector<TNewSheetLine>& lines, int trBase, int itrBase, int itrStep) {
  constexpr size_t chunk = 200;
  const auto key = [](int k) { return k > 0 ? DbValue(k) : DbValue::fromVariant(QVariant()); };
  for (size_t c0 = 0; c0 < lines.size(); c0 += chunk) {
    const size_t c1 = std::min(lines.size(), c0 + chunk);
    QStringList rows;
    QVector<DbValue> params;
    for (size_t i = c0; i < c1; ++i) {
      const TNewSheetLine& l = lines[i];
      rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, %1, 2, ?, ?, ?)").arg(int(ilkStock));
      params << DbValue(artKey) << DbValue(artKey) << DbValue(trBase + int(i) + 1) << DbValue(l.Acc);
      for (int d : l.Dets)
        params << key(d);
      params << DbValue(l.Deb) << DbValue(l.Cre) << DbValue(l.Desc);
    }
    conn.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Det1Key, "
                                "tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_InvKind, tr_OwnerSW, tr_Deb, "
                                "tr_Cre, tr_Desc) values ") +
                     rows.join(QStringLiteral(", ")),
                 params);
    rows.clear();
    params.clear();
    for (size_t i = c0; i < c1; ++i) {
      const TNewSheetLine& l = lines[i];
      rows << QStringLiteral(
                  "(?, (select tr_Key from _Transes where tr_ArtKey = ? and tr_InvKind = %1 and tr_Order = ?), ?, ?, "
                  "?, ?, ?, ?, ?, ?, 1, 0, ?, ?)")
                  .arg(int(ilkStock));
      params << DbValue(artKey) << DbValue(artKey) << DbValue(trBase + int(i) + 1)
             << DbValue(itrBase + itrStep * (int(i) + 1)) << DbValue::fromDateTime(date) << DbValue(l.Kind)
             << DbValue(l.Mat) << DbValue(stock) << key(l.Batch) << DbValue(l.Amount) << DbValue(l.Price) << key(l.Ref)
             << (l.Serial.isEmpty() ? DbValue::fromVariant(QVariant()) : DbValue(l.Serial));
    }
    conn.execute(QStringLiteral("insert into _InvTranses (itr_ArtKey, itr_TransKey, itr_Order, itr_Date, "
                                "itr_TransKind, itr_MatKey, itr_StockKey, itr_InvBatchKey, itr_Amount, itr_Price, "
                                "itr_OppKind, itr_EstimatedPrice, itr_PriceRefKey, itr_SerialNum) values ") +
                     rows.join(QStringLiteral(", ")),
                 params);
  }
}

}  // namespace InvSheetRules
