#include "inventory/documents/InvSheetPosting.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "client/AccHU.h"
#include "client/AmountArith.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/rtl/Currency.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace InvSheetPosting {

namespace {

std::atomic<int> ispStatements{0};

// Lines and goods per statement.
constexpr size_t kIspChunk = 500;

// Roles of the sheet's voucher lines (tr_InvKind).
constexpr int kIspGenOpp = 0, kIspStock = 1, kIspDedOpp = 2, kIspPurchaseDev = 3, kIspRateDev = 4;

[[noreturn]] void ispRefuse(const char* name, const QString& named = QString()) {
  throw EDbError(
      named.isEmpty() ? QString::fromLatin1(name) : QStringLiteral("%1 {%2}").arg(QLatin1String(name), named),
      DbErrorKind::Raised);
}

std::unique_ptr<DbCursor> ispQuery(DbConnection& conn, const QString& sql, const QVector<DbValue>& params = {}) {
  ++ispStatements;
  return conn.query(sql, params);
}

void ispExecute(DbConnection& conn, const QString& sql, const QVector<DbValue>& params = {}) {
  ++ispStatements;
  conn.execute(sql, params);
}

// The kinds the database counts as taking out (zsf_TransKindIsExt).
bool ispExt(int k) {
  return (k >= 6 && k <= 17) || (k >= 24 && k <= 29) || k == 36 || k == 38 || (k >= 40 && k <= 42) || k == 44 ||
         k == 45 || k == 49;
}
// Priced by the goods' costing method.
bool ispByMethod(int k) {
  return (k >= 6 && k <= 11) || (k >= 24 && k <= 29) || k == 36 || k == 38 || k == 44 || k == 45;
}
// Priced as a share of the line they name (itr_DiffRefKey).
bool ispFromRef(int k) { return (k >= 12 && k <= 23) || k == 49 || k == 50; }
// The counter side of a transfer, priced from its transfer line.
constexpr int kIspCounter = 46;
// Price corrections and the effect lines: no amount, a value only.
bool ispValueOnly(int k) { return (k >= 40 && k <= 43) || k == 48 || k == 51; }

// The kinds whose price leans on every earlier line of their goods.
const char kIspByMethodKinds[] =
    "(i.itr_TransKind between 6 and 11 or i.itr_TransKind between 24 and 29 or i.itr_TransKind in (36, 38, 44, 45))";

// The changes of an incoming line that reach what was taken from it.
const char kIspChangeKinds[] = "(i.itr_TransKind between 12 and 17 or i.itr_TransKind in (40, 41, 42, 49))";

QString ispKeys(const std::vector<int>& keys, size_t from, size_t to) {
  QStringList out;
  for (size_t i = from; i < to; ++i)
    out << QString::number(keys[i]);
  return out.join(QLatin1Char(','));
}

template <class F>
void ispChunks(const std::vector<int>& keys, F f) {
  for (size_t from = 0; from < keys.size(); from += kIspChunk)
    f(ispKeys(keys, from, std::min(keys.size(), from + kIspChunk)));
}

// The shortest run of keys read through its bounds.
constexpr size_t kIspMinRun = 64;

// The keys (sorted, distinct) as conditions on a column, f(condition,
// values) for each: a run of at least kIspMinRun keys that are at least
// half of the keys from its first to its last by its bounds, bound as
// values (the caller drops the keys between that it did not ask for), the
// scattered keys in lists of 500.
template <class F>
void ispKeyRanges(const std::vector<int>& keys, const QString& column, F f) {
  std::vector<int> scattered;
  for (size_t from = 0; from < keys.size();) {
    size_t to = from + 1;
    while (to < keys.size() && int64_t(keys[to]) - keys[from] + 1 <= 2 * int64_t(to - from + 1))
      ++to;
    if (to - from >= kIspMinRun)
      f(QStringLiteral("%1 between ? and ?").arg(column), QVector<DbValue>{DbValue(keys[from]), DbValue(keys[to - 1])});
    else
      scattered.insert(scattered.end(), keys.begin() + std::ptrdiff_t(from), keys.begin() + std::ptrdiff_t(to));
    from = to;
  }
  ispChunks(scattered,
            [&](const QString& list) { f(QStringLiteral("%1 in (%2)").arg(column, list), QVector<DbValue>{}); });
}

int ispInt(const DbCursor& c, int i, int null = 0) { return c.isNull(i) ? null : c.value(i).toInt(); }

// The fiscal year of a date, end exclusive; the whole table when the books
// have no start.
std::pair<TDateTime, TDateTime> ispFiscalYear(DbConnection& conn, TDateTime date) {
  auto c = ispQuery(conn, QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
  if (!c->next() || c->isNull(0))
    return {EncodeDate(1900, 1, 1), EncodeDate(9999, 12, 31)};
  const bool solar = c->value(1).toInt() != 0;
  const TDateTime start = FiscalYearStartOf(solar, c->value(0).toDateTime(), date);
  return {start, NextFiscalYearStart(solar, start)};
}

// Inventory prices keep two decimals more than the main currency, at most
// four.
int ispPriceFrac(DbConnection& conn) {
  const DbValue v = conn.scalar(
      QStringLiteral("select cu_FracCount from _CurrUnits inner join _orva_SysInf on cu_Num = orvsys_MainCurr"));
  ++ispStatements;
  return std::min(v.isNull() ? 0 : v.toInt(), 2);
}

// A stored goods line of the sheet.
struct TIspLine {
  int Key = 0, TransKey = 0, Kind = 0, Mat = 0, Stock = 0, OppKind = -1, PriceRef = 0, DiffRef = 0, OppRef = 0,
      Order = 0, Method = 0;
  bool HasStd = false;
  Currency Amount, Price;
  QString MatCode;
};

// An earlier operational line, as the costing walks it.
struct TIspMove {
  int Key = 0, Mat = 0, Stock = 0, Kind = 0, DiffRef = 0, PriceRef = 0;
  Currency Amount, Price;
};

// The kinds of the effect lines: of a price correction, of a current-period
// return and of an adjustment.
constexpr int kIspPriceEffect = 43, kIspReturnEffect = 48, kIspAdjustEffect = 51;
bool ispEffectKind(int k) { return k == kIspPriceEffect || k == kIspReturnEffect || k == kIspAdjustEffect; }
// The lines that leave the stock with what they take and so carry a later
// change of the incoming line they took from: issues, returns of the
// previous period's receipts, end stock and count shortage. A transfer
// keeps its goods in the stock; what it took stays with the remainder.
bool ispTakesEffect(int k) { return (k >= 6 && k <= 11) || (k >= 24 && k <= 29) || k == 36 || k == 38; }

// What a change of an incoming line carries over to a line that had taken
// from it: the taking line's price falls by Price (an effect line of kind
// Kind on the sheet of the change, itr_DiffRefKey the taking line,
// itr_EffSrcKey the change).
struct TIspEffect {
  int Source = 0, Consumer = 0, Kind = 0, Mat = 0, Stock = 0;
  Currency Price;
};

struct TIspTaker {
  int Key = 0;
  Currency Qty;
};

struct TIspLayer {
  int Key = 0;
  Currency Qty, Value;
  // Its place among the incoming lines.
  int64_t Seq = 0;
  // The lines that left the stock with part of it, and how much each took.
  std::vector<TIspTaker> Takers;
};

// What the earlier lines left of each goods: quantity and value over all
// warehouses and per warehouse, and for the goods kept by LIFO, FIFO or
// their price reference per warehouse the incoming lines' remainders in
// their order, with the lines that took from each.
//
// A change of an incoming line after something took from it reaches the
// takers: a price correction gives each its share by the amount it took
// (the remainder keeps the rest); a return or decrease of more than is
// left of the line takes the rest from the other remainders, and the
// takers carry the difference between what that rest cost and the line's
// own price. The averages need no such line: a change enters the average
// every later line takes.
class TIspStock {
 public:
  // layered: the goods kept by LIFO (2), FIFO (3) or price reference (4),
  // with their method.
  TIspStock(int priceFrac, const std::map<int, int>& layered)
      : frac_(priceFrac), layered_(layered.begin(), layered.end()) {}

  // From now on the effects are collected in out.
  void Record(std::vector<TIspEffect>* out) { effects_ = out; }

  // Counts a line in. taken: the line priced itself by Price or TakeRef,
  // which already took its amount from the remainders. False when a
  // return or decrease of an incoming line finds not enough left in the
  // stock (the walk of stored lines takes what there is).
  bool Apply(const TIspMove& m, bool taken = false, bool strict = false) {
    const Currency q = ispExt(m.Kind) ? -m.Amount : m.Amount, v = ispExt(m.Kind) ? -m.Price : m.Price;
    auto& all = all_[m.Mat];
    all.first += q;
    all.second += v;
    auto& one = perStock_[{m.Mat, m.Stock}];
    one.first += q;
    one.second += v;
    if (taken || !layered_.count(m.Mat) || ispEffectKind(m.Kind))
      return true;
    const int method = layered_.at(m.Mat);
    auto& layers = layers_[{m.Mat, m.Stock}];
    if (ispValueOnly(m.Kind)) {
      if (TIspLayer* l = Layer(m.DiffRef)) {
        // The share of the takers leaves the remainder with them.
        l->Value += v + Spread(*l, -v, m, kIspPriceEffect, false);
      }
      return true;
    }
    if (!ispExt(m.Kind)) {
      // A return of what an issue took by its price reference gives back
      // to that reference.
      if (method == 4 && m.Kind >= 18 && m.Kind <= 23) {
        auto from = takenFrom_.find(m.DiffRef);
        if (TIspLayer* l = from != takenFrom_.end() ? Layer(from->second) : nullptr) {
          l->Qty += m.Amount;
          l->Value += m.Price;
          for (TIspTaker& t : l->Takers)
            if (t.Key == m.DiffRef)
              t.Qty -= m.Amount;
          return true;
        }
      }
      if (m.Amount > Currency()) {
        layers.push_back({m.Key, m.Amount, m.Price, ++seq_, {}});
        byKey_[m.Key] = std::prev(layers.end());
      }
      return true;
    }
    // A return or an adjustment of an incoming line takes from that line
    // (an increase gives back to it, used up or not).
    if (TIspLayer* l = ispFromRef(m.Kind) ? Layer(m.DiffRef) : nullptr)
      return Decrease(*l, m, method, strict);
    Currency ignored;
    if (method == 4)
      TakeRef(m.PriceRef, m.Key, m.Kind, m.Amount, false, ignored);
    else
      Take(m.Mat, m.Stock, m.Amount, method == 2, true, ignored, m.Key, m.Kind);
    return true;
  }

  // The price of an outgoing amount by an average or LIFO/FIFO; false when
  // the stock does not cover it.
  bool Price(const TIspLine& l, Currency& price) {
    if (l.Method == 0 || l.Method == 1) {
      const auto& s = l.Method == 0 ? all_[l.Mat] : perStock_[{l.Mat, l.Stock}];
      if (s.first < l.Amount || s.first <= Currency())
        return false;
      VQInvMulDiv(frac_, s.second, s.first, l.Amount, true, price);
      return true;
    }
    return Take(l.Mat, l.Stock, l.Amount, l.Method == 2, false, price, l.Key, l.Kind);
  }

  enum class TRefTake { Taken, Short, Outside };
  // Takes an amount from what is left of a price reference, at its share
  // of what is left of its value: corrections and earlier takers counted.
  // Outside: the reference is no operational incoming line of the walk
  // (a draft of an entered price).
  TRefTake TakeRef(int ref, int key, int kind, Currency amount, bool strict, Currency& price) {
    TIspLayer* l = Layer(ref);
    if (!l)
      return TRefTake::Outside;
    if (strict && (amount > l->Qty || l->Qty <= Currency()))
      return TRefTake::Short;
    VQInvMulDiv(frac_, l->Value, l->Qty, amount, false, price);
    l->Qty -= amount;
    l->Value -= price;
    if (ispTakesEffect(kind))
      l->Takers.push_back({key, amount});
    takenFrom_[key] = ref;
    return TRefTake::Taken;
  }

 private:
  // A return or adjustment of an incoming line, priced as its share of
  // that line.
  bool Decrease(TIspLayer& l, const TIspMove& m, int method, bool strict) {
    if (m.Amount <= l.Qty || m.Amount <= Currency()) {
      l.Qty -= m.Amount;
      l.Value -= m.Price;
      return true;
    }
    // More than is left of the line: what its takers took of it comes
    // from the other remainders instead. By price reference the goods are
    // the line's own: there is no other remainder to take.
    if (method == 4) {
      if (strict)
        return false;
      l.Qty -= m.Amount;
      l.Value -= m.Price;
      return true;
    }
    const Currency rest = l.Value, shortfall = m.Amount - std::max(l.Qty, Currency());
    const int key = l.Key;
    l.Qty = Currency();
    l.Value = Currency();
    Currency elsewhere;
    // The walk parks the emptied remainder: found again by its key.
    if (!Take(m.Mat, m.Stock, shortfall, method == 2, !strict, elsewhere, 0, m.Kind))
      return false;
    TIspLayer& back = *Layer(key);
    const Currency fall = m.Price - rest - elsewhere;
    const Currency left = fall - Spread(back, fall, m, m.Kind == 49 ? kIspAdjustEffect : kIspReturnEffect, true);
    // No taker to carry it: the line's remainder keeps it.
    back.Value -= left;
    return true;
  }

  // Shares a fall of the takers' prices among them by what they took of
  // the line, over what the line holds and they took; all of it when the
  // line holds nothing, or when all: the last taker takes what the shares
  // leave. The total given.
  Currency Spread(TIspLayer& l, Currency fall, const TIspMove& source, int kind, bool all) {
    if (l.Takers.empty() || fall.isZero())
      return Currency();
    Currency base = l.Qty > Currency() && !all ? l.Qty : Currency();
    for (const TIspTaker& t : l.Takers)
      base += t.Qty;
    if (base <= Currency())
      return Currency();
    const bool whole = all || l.Qty <= Currency();
    Currency given;
    for (size_t i = 0; i < l.Takers.size(); ++i) {
      const TIspTaker& t = l.Takers[i];
      const Currency share = whole && i + 1 == l.Takers.size() ? fall - given : VQMulDiv(frac_ + 2, fall, base, t.Qty);
      given += share;
      if (effects_ && !share.isZero())
        effects_->push_back({source.Key, t.Key, kind, source.Mat, source.Stock, share});
    }
    return given;
  }

  // Takes an amount from the remainders, first the latest (LIFO) or the
  // earliest; only when they cover it, or always when force. The taker
  // (key, kind) is remembered on each remainder it took from.
  bool Take(int mat, int stock, Currency amount, bool lifo, bool force, Currency& price, int key, int kind) {
    auto& layers = layers_[{mat, stock}];
    Currency have;
    for (const TIspLayer& l : layers)
      have += l.Qty > Currency() ? l.Qty : Currency();
    if (have < amount && !force)
      return false;
    price = Currency();
    Currency left = amount;
    while (left > Currency() && !layers.empty()) {
      auto it = lifo ? std::prev(layers.end()) : layers.begin();
      if (it->Qty <= Currency()) {
        Park(mat, stock, it);
        continue;
      }
      const Currency take = std::min(left, it->Qty);
      Currency part;
      VQInvMulDiv(frac_, it->Value, it->Qty, take, false, part);
      price += part;
      it->Qty -= take;
      it->Value -= part;
      left -= take;
      if (key && ispTakesEffect(kind))
        it->Takers.push_back({key, take});
      if (it->Qty.isZero())
        Park(mat, stock, it);
    }
    return true;
  }

  // A used-up remainder leaves the walk but is kept: a later increase or
  // correction of its line puts it back in its place.
  void Park(int mat, int stock, std::list<TIspLayer>::iterator it) {
    const int key = it->Key;
    parked_[key] = {{mat, stock}, std::move(*it)};
    byKey_.erase(key);
    layers_[{mat, stock}].erase(it);
  }

  // The remainder of an incoming line, back in its place when used up;
  // null when the line is no incoming line of the walk.
  TIspLayer* Layer(int key) {
    if (auto it = byKey_.find(key); it != byKey_.end())
      return &*it->second;
    auto p = parked_.find(key);
    if (p == parked_.end())
      return nullptr;
    auto& layers = layers_[p->second.first];
    TIspLayer layer = std::move(p->second.second);
    parked_.erase(p);
    auto at = std::find_if(layers.begin(), layers.end(), [&](const TIspLayer& l) { return l.Seq > layer.Seq; });
    auto placed = layers.insert(at, std::move(layer));
    byKey_[key] = placed;
    return &*placed;
  }

  int frac_;
  int64_t seq_ = 0;
  // Looked up by key only, never walked in order: hashed.
  struct TPlaceHash {
    size_t operator()(const std::pair<int, int>& p) const {
      return std::hash<uint64_t>()(uint64_t(uint32_t(p.first)) << 32 | uint32_t(p.second));
    }
  };
  std::unordered_map<int, int> layered_;
  std::vector<TIspEffect>* effects_ = nullptr;
  std::unordered_map<int, std::pair<Currency, Currency>> all_;
  std::unordered_map<std::pair<int, int>, std::pair<Currency, Currency>, TPlaceHash> perStock_;
  std::unordered_map<std::pair<int, int>, std::list<TIspLayer>, TPlaceHash> layers_;
  std::unordered_map<int, std::list<TIspLayer>::iterator> byKey_;
  std::unordered_map<int, std::pair<std::pair<int, int>, TIspLayer>> parked_;
  // The price reference each line took from.
  std::unordered_map<int, int> takenFrom_;
};

// The sheet's goods lines in their order; a transfer's counter sides right
// after their transfer line.
std::vector<TIspLine> ispSheetLines(DbConnection& conn, int artKey) {
  std::vector<TIspLine> lines;
  auto c = ispQuery(
      conn,
      QStringLiteral(
          "select itr_Key, itr_TransKey, itr_TransKind, itr_MatKey, itr_StockKey, itr_OppKind, itr_PriceRefKey, "
          "itr_DiffRefKey, itr_OppRefKey, itr_Order, coalesce(mfp_PriceMethod, 0), coalesce(mfp_HasStd, 0), "
          "itr_Amount, itr_Price, mat_Code from _InvTranses inner join _Mats on mat_Key = itr_MatKey left outer join "
          "_MatFinPats on mfp_Key = mat_FinPatKey where itr_ArtKey = ? and itr_TransKind not in (43, 48, 51) order by "
          "itr_Order, itr_Key"),
      {DbValue(artKey)});
  while (c->next()) {
    TIspLine l;
    l.Key = c->value(0).toInt();
    l.TransKey = c->value(1).toInt();
    l.Kind = c->value(2).toInt();
    l.Mat = c->value(3).toInt();
    l.Stock = c->value(4).toInt();
    l.OppKind = ispInt(*c, 5, -1);
    l.PriceRef = ispInt(*c, 6);
    l.DiffRef = ispInt(*c, 7);
    l.OppRef = ispInt(*c, 8);
    l.Order = c->value(9).toInt();
    l.Method = c->value(10).toInt();
    l.HasStd = c->value(11).toInt() != 0;
    l.Amount = c->value(12).toCurrency();
    l.Price = c->value(13).toCurrency();
    l.MatCode = c->value(14).toString();
    lines.push_back(l);
  }
  std::map<int, size_t> at;
  for (size_t i = 0; i < lines.size(); ++i)
    at[lines[i].Key] = i;
  const auto rank = [&](const TIspLine& l) {
    const auto own = std::make_tuple(l.Order, l.Key);
    auto it = l.Kind >= 46 && l.Kind <= 47 && l.OppRef ? at.find(l.OppRef) : at.end();
    if (it == at.end())
      return std::make_tuple(l.Order, l.Key, 0, 0, 0);
    const TIspLine& t = lines[it->second];
    return std::make_tuple(t.Order, t.Key, 1, std::get<0>(own), std::get<1>(own));
  };
  std::stable_sort(lines.begin(), lines.end(), [&](const TIspLine& a, const TIspLine& b) { return rank(a) < rank(b); });
  return lines;
}

std::vector<int> ispGoods(const std::vector<TIspLine>& lines) {
  std::set<int> s;
  for (const TIspLine& l : lines)
    s.insert(l.Mat);
  return {s.begin(), s.end()};
}

// The sheet's goods, locked in key order before their lines are read: a
// second session's posting or write of the same goods waits for this one to
// end, then reads the lines it left (PostgreSQL; SQLite's write transaction
// holds the file).
void ispLockGoods(DbConnection& conn, const std::vector<int>& goods) {
  if (conn.backend() != DbBackend::PostgreSQL)
    return;
  ispChunks(goods, [&](const QString& list) {
    auto cur = ispQuery(
        conn,
        QStringLiteral("select mat_Key from _Mats where mat_Key in (%1) order by mat_Key for no key update").arg(list));
    while (cur->next()) {
    }
  });
}

// The sheet's place among the lines of its year: lines of another
// sheet on a later date, or on its date under a higher number, come after.
const char kIspAfter[] = "(i.itr_Date > ? or (i.itr_Date = ? and a.art_Num > ?))";
const char kIspBefore[] = "(i.itr_Date < ? or (i.itr_Date = ? and a.art_Num < ?))";

// "series/number" and the voucher number of another sheet, as a refusal
// names them.
QString ispSheetName(const DbCursor& c, int series, int num, int artNum) {
  return QStringLiteral("%1/%2\r%3")
      .arg(c.value(series).toInt())
      .arg(c.value(num).toInt())
      .arg(c.value(artNum).toInt());
}

// A later operational line of the sheet's goods (of its warehouse for the
// per-warehouse average) whose price the costing computed over the sheet's
// place refuses the change; so does a later return, correction or
// adjustment of goods kept by LIFO, FIFO or price reference, whose effects
// were shared among the lines that had taken before it. The lines from the
// sheet's date on are read through the date's range, not the whole year's.
void ispRefuseLaterCosted(DbConnection& conn, int artKey, TDateTime date, int artNum,
                          const std::vector<TIspLine>& lines) {
  std::set<std::pair<int, int>> places;
  for (const TIspLine& l : lines)
    places.insert({l.Mat, l.Stock});
  const auto fy = ispFiscalYear(conn, date);
  ispChunks(ispGoods(lines), [&](const QString& list) {
    auto c = ispQuery(
        conn,
        QStringLiteral(
            "select i.itr_MatKey, i.itr_StockKey, coalesce(f.mfp_PriceMethod, 0), m.mat_Code, "
            "ia.iart_Series, ia.iart_Num, a.art_Num from _InvTranses i inner join _Arts a on a.art_Key = "
            "i.itr_ArtKey inner join _InvArts ia on ia.iart_ArtKey = a.art_Key inner join _Mats m on "
            "m.mat_Key = i.itr_MatKey left outer join _MatFinPats f on f.mfp_Key = m.mat_FinPatKey where "
            "i.itr_MatKey in (%1) and a.art_State >= 1 and a.art_Key <> ? and i.itr_Date >= ? and i.itr_Date < ? and "
            "%2 and ((%3 and coalesce(f.mfp_PriceMethod, 0) <> 4) or (%4 and f.mfp_PriceMethod in (2, 3, 4))) "
            "order by i.itr_Date, a.art_Num, i.itr_Order, i.itr_Key")
            .arg(list, QLatin1String(kIspAfter), QLatin1String(kIspByMethodKinds), QLatin1String(kIspChangeKinds)),
        {DbValue(artKey), DbValue::fromDateTime(date), DbValue::fromDateTime(fy.second), DbValue::fromDateTime(date),
         DbValue::fromDateTime(date), DbValue(artNum)});
    while (c->next()) {
      const int mat = c->value(0).toInt(), stock = c->value(1).toInt(), method = c->value(2).toInt();
      if (method == 1 && !places.count({mat, stock}))
        continue;
      ispRefuse(SInvArtLaterCostedLine, c->value(3).toString() + QLatin1Char('\r') + ispSheetName(*c, 4, 5, 6));
    }
  });
}

// The earlier operational lines of the goods in the sheet's year, each
// goods item's in order.
std::vector<TIspMove> ispEarlier(DbConnection& conn, TDateTime date, int artNum, const std::vector<int>& goods) {
  const auto fy = ispFiscalYear(conn, date);
  std::vector<TIspMove> moves;
  // Each goods item's lines in their order, however many statements read
  // them: the goods' walks are independent of each other. Many goods of
  // neighbouring keys are read in one ordered pass over their bounds; half
  // the goods or more (a closing of the warehouse) in one pass over the
  // year's lines, which a backend reads faster whole than through the
  // goods' index.
  const std::unordered_set<int> asked(goods.begin(), goods.end());
  const auto read = [&](const QString& keys, const QVector<DbValue>& bounds) {
    auto c =
        ispQuery(conn,
                 QStringLiteral("select i.itr_Key, i.itr_MatKey, i.itr_StockKey, i.itr_TransKind, i.itr_DiffRefKey, "
                                "i.itr_Amount, i.itr_Price, i.itr_PriceRefKey from _InvTranses i inner join _Arts a on "
                                "a.art_Key = i.itr_ArtKey where %1 and a.art_State >= 1 and i.itr_Date >= ? "
                                "and %2 order by "
                                "i.itr_MatKey, i.itr_Date, a.art_Num, i.itr_Order, i.itr_Key")
                     .arg(keys, QLatin1String(kIspBefore)),
                 bounds + QVector<DbValue>{DbValue::fromDateTime(fy.first), DbValue::fromDateTime(date),
                                           DbValue::fromDateTime(date), DbValue(artNum)});
    while (c->next()) {
      TIspMove m;
      m.Mat = c->value(1).toInt();
      if (!asked.count(m.Mat))
        continue;
      m.Key = c->value(0).toInt();
      m.Stock = c->value(2).toInt();
      m.Kind = c->value(3).toInt();
      m.DiffRef = ispInt(*c, 4);
      m.Amount = c->value(5).toCurrency();
      m.Price = c->value(6).toCurrency();
      m.PriceRef = ispInt(*c, 7);
      moves.push_back(m);
    }
  };
  const auto allGoods = [&] {
    ++ispStatements;
    return conn.scalar(QStringLiteral("select count(*) from _Mats")).toInt64();
  };
  if (goods.size() >= kIspMinRun && int64_t(goods.size()) * 2 >= allGoods())
    read(QStringLiteral("1 = 1"), {});
  else
    ispKeyRanges(goods, QStringLiteral("i.itr_MatKey"), read);
  return moves;
}

// The lines other lines of the sheet take their price from, outside the
// sheet: amount, price and whether the price is known (an operational line,
// or one whose price is entered).
struct TIspRef {
  Currency Amount, Price;
  bool Known = false;
};

std::map<int, TIspRef> ispReferences(DbConnection& conn, const std::vector<TIspLine>& lines) {
  std::set<int> inSheet, refs;
  for (const TIspLine& l : lines)
    inSheet.insert(l.Key);
  for (const TIspLine& l : lines) {
    const int ref = ispFromRef(l.Kind) ? l.DiffRef : ispByMethod(l.Kind) && l.Method == 4 ? l.PriceRef : 0;
    if (ref > 0 && !inSheet.count(ref))
      refs.insert(ref);
  }
  std::map<int, TIspRef> out;
  ispChunks(std::vector<int>(refs.begin(), refs.end()), [&](const QString& list) {
    auto c = ispQuery(conn, QStringLiteral("select itr_Key, itr_Amount, itr_Price, itr_TransKind, art_State from "
                                           "_InvTranses inner join _Arts on art_Key = itr_ArtKey where itr_Key in (%1)")
                                .arg(list));
    while (c->next()) {
      TIspRef r;
      r.Amount = c->value(1).toCurrency();
      r.Price = c->value(2).toCurrency();
      r.Known = c->value(4).toInt() >= 1 || !PriceComputed(c->value(3).toInt());
      out[c->value(0).toInt()] = r;
    }
  });
  return out;
}

// A line's share of the line it takes its price from.
Currency ispShare(int frac, const TIspRef& ref, Currency amount) {
  Currency r;
  VQInvMulDiv(frac, ref.Price, ref.Amount, amount, false, r);
  return r;
}

// The sheet's generated voucher lines: the general counterparty, and by
// goods line the dedicated counterparty and the deviation line.
struct TIspVoucherLines {
  int General = 0;
  std::map<int, int> Dedicated, Deviation;
};

TIspVoucherLines ispVoucherLines(DbConnection& conn, int artKey) {
  TIspVoucherLines v;
  auto c = ispQuery(conn,
                    QStringLiteral("select tr_Key, tr_InvKind, tr_OppTransKey from _Transes where tr_ArtKey = ? and "
                                   "tr_InvKind in (0, 2, 3, 4) order by tr_Key"),
                    {DbValue(artKey)});
  while (c->next()) {
    const int key = c->value(0).toInt(), kind = c->value(1).toInt(), of = ispInt(*c, 2);
    if (kind == kIspGenOpp && v.General == 0)
      v.General = key;
    else if (kind == kIspDedOpp)
      v.Dedicated[of] = key;
    else if (kind == kIspPurchaseDev || kind == kIspRateDev)
      v.Deviation[of] = key;
  }
  return v;
}

// The standard unit price of each goods on a date.
std::map<int, Currency> ispStdPrices(DbConnection& conn, const std::vector<int>& goods, TDateTime date) {
  std::map<int, Currency> out;
  ispChunks(goods, [&](const QString& list) {
    auto c = ispQuery(conn,
                      QStringLiteral("select s.msp_MatKey, s.msp_UnitPrice from _MatStdPrices s where s.msp_MatKey in "
                                     "(%1) and s.msp_Date = (select max(t.msp_Date) from _MatStdPrices t where "
                                     "t.msp_MatKey = s.msp_MatKey and t.msp_Date <= ?)")
                          .arg(list),
                      {DbValue::fromDateTime(date)});
    while (c->next())
      out[c->value(0).toInt()] = c->value(1).toCurrency();
  });
  return out;
}

// Writes columns of rows by key: one statement per 500 rows, the keys and
// values bound as a list of rows joined to the table (the same text for
// every full chunk, so the backend prepares it once).
void ispWrite(DbConnection& conn, const char* table, const char* key, const QStringList& columns,
              const std::map<int, std::vector<Currency>>& rows) {
  QStringList sets;
  for (int c = 0; c < columns.size(); ++c)
    sets << QStringLiteral("%1 = v.column%2").arg(columns[c]).arg(c + 2);
  // The first row names the list's types: PostgreSQL takes bound values
  // of no type as text otherwise.
  const QString first = QStringLiteral("(cast(? as integer)") +
                        QStringLiteral(", cast(? as bigint)").repeated(int(columns.size())) + QLatin1Char(')');
  const QString row = QStringLiteral("(?") + QStringLiteral(", ?").repeated(int(columns.size())) + QLatin1Char(')');
  auto it = rows.begin();
  while (it != rows.end()) {
    QStringList list;
    QVector<DbValue> params;
    for (size_t n = 0; n < kIspChunk && it != rows.end(); ++n, ++it) {
      list << (n == 0 ? first : row);
      params << DbValue(it->first);
      for (const Currency& v : it->second)
        params << DbValue(v);
    }
    ispExecute(conn,
               QStringLiteral("update %1 set %2 from (values %3) as v where %4 = v.column1")
                   .arg(QLatin1String(table), sets.join(QStringLiteral(", ")), list.join(QStringLiteral(", ")),
                        QLatin1String(key)),
               params);
  }
}

// A signed value as the debit and credit of a voucher line.
std::vector<Currency> ispSides(Currency signedValue) {
  return {signedValue > Currency() ? signedValue : Currency(), signedValue < Currency() ? -signedValue : Currency()};
}

// Writes the voucher's stock, deviation and counterparty amounts from the
// lines' prices. Without a standard price a line with a deviation line is
// refused when strict, else carries its value on its stock account.
void ispWriteVoucher(DbConnection& conn, const std::vector<TIspLine>& lines, const TIspVoucherLines& voucher, int frac,
                     TDateTime date, bool strict) {
  std::map<int, Currency> stdPrices;
  bool anyDeviation = false;
  for (const TIspLine& l : lines)
    anyDeviation = anyDeviation || (l.HasStd && voucher.Deviation.count(l.TransKey));
  if (anyDeviation)
    stdPrices = ispStdPrices(conn, ispGoods(lines), date);
  std::map<int, Currency> counterOf;  // a transfer with a price change: its counter sides' value
  for (const TIspLine& l : lines)
    if (l.Kind == 47 && l.OppRef)
      counterOf[l.OppRef] += l.Price;
  std::map<int, std::vector<Currency>> amounts;
  Currency general;
  for (const TIspLine& l : lines) {
    const Currency value = ispExt(l.Kind) ? -l.Price : l.Price;
    Currency onStock = value;
    if (auto dev = voucher.Deviation.find(l.TransKey); dev != voucher.Deviation.end()) {
      Currency deviation;
      auto sp = l.HasStd ? stdPrices.find(l.Mat) : stdPrices.end();
      if (l.HasStd && sp == stdPrices.end() && strict)
        ispRefuse(SInvArtNoStdPrice, l.MatCode);
      if (sp != stdPrices.end()) {
        const Currency std = VQMulDiv(frac, l.Amount, Currency(1), sp->second);
        onStock = ispExt(l.Kind) ? -std : std;
        deviation = value - onStock;
      }
      amounts[dev->second] = ispSides(deviation);
    }
    amounts[l.TransKey] = ispSides(onStock);
    // What the counterparty takes: the line's value on the other side; for
    // a transfer with a price change, what its counter sides do not balance.
    const Currency opposite = l.Kind == 45 ? -(value + counterOf[l.Key]) : -value;
    if (l.OppKind == 1)
      general += opposite;
    else if (auto ded = voucher.Dedicated.find(l.TransKey); l.OppKind == 2 && ded != voucher.Dedicated.end())
      amounts[ded->second] = ispSides(opposite);
  }
  if (voucher.General != 0)
    amounts[voucher.General] = ispSides(general);
  ispWrite(conn, "_Transes", "tr_Key", {QStringLiteral("tr_Deb"), QStringLiteral("tr_Cre")}, amounts);
}

// Removes the sheet's effect lines with their voucher lines.
void ispDropEffects(DbConnection& conn, int artKey) {
  const char effects[] =
      "(select e.itr_TransKey from _InvTranses e where e.itr_ArtKey = ? and e.itr_TransKind in "
      "(43, 48, 51))";
  ispExecute(conn, QStringLiteral("delete from _Transes where tr_ArtKey = ? and tr_OppTransKey in %1").arg(effects),
             {DbValue(artKey), DbValue(artKey)});
  // The rows of the lines go with their voucher lines; deleted by name
  // where the database does not cascade.
  ispExecute(conn, QStringLiteral("delete from _Transes where tr_ArtKey = ? and tr_Key in %1").arg(effects),
             {DbValue(artKey), DbValue(artKey)});
  ispExecute(conn, QStringLiteral("delete from _InvTranses where itr_ArtKey = ? and itr_TransKind in (43, 48, 51)"),
             {DbValue(artKey)});
}

// A voucher line's account and details.
struct TIspAccount {
  QVector<DbValue> Columns;  // tr_AccKey, tr_Det1Key .. tr_Det5Key
  bool Known() const { return !Columns.isEmpty() && !Columns[0].isNull(); }
};

// Of each line: its stock line's account, and its counterparty's (the
// sheet's general one, or its dedicated one).
std::map<int, std::pair<TIspAccount, TIspAccount>> ispAccounts(DbConnection& conn, const std::vector<int>& keys) {
  std::map<int, std::pair<TIspAccount, TIspAccount>> out;
  ispChunks(keys, [&](const QString& list) {
    auto c = ispQuery(
        conn,
        QStringLiteral("select i.itr_Key, s.tr_AccKey, s.tr_Det1Key, s.tr_Det2Key, s.tr_Det3Key, s.tr_Det4Key, "
                       "s.tr_Det5Key, o.tr_AccKey, o.tr_Det1Key, o.tr_Det2Key, o.tr_Det3Key, o.tr_Det4Key, "
                       "o.tr_Det5Key from _InvTranses i inner join _Transes s on s.tr_Key = i.itr_TransKey left outer "
                       "join _Transes o on (i.itr_OppKind = 2 and o.tr_InvKind = 2 and o.tr_OppTransKey = "
                       "i.itr_TransKey) or (i.itr_OppKind = 1 and o.tr_InvKind = 0 and o.tr_OrgArtKey = "
                       "i.itr_ArtKey) where i.itr_Key in (%1) order by i.itr_Key, o.tr_Key desc")
            .arg(list));
    while (c->next()) {
      auto& a = out[c->value(0).toInt()];
      a.first.Columns.clear();
      a.second.Columns.clear();
      for (int i = 1; i <= 6; ++i)
        a.first.Columns << DbValue::fromVariant(c->isNull(i) ? QVariant() : QVariant(c->value(i).toInt()));
      for (int i = 7; i <= 12; ++i)
        a.second.Columns << DbValue::fromVariant(c->isNull(i) ? QVariant() : QVariant(c->value(i).toInt()));
    }
  });
  return out;
}

// Inserts rows of values, 500 a statement.
void ispInsert(DbConnection& conn, const char* table, const QStringList& columns,
               const std::vector<QVector<DbValue>>& rows) {
  const QString row = QStringLiteral("(?") + QStringLiteral(", ?").repeated(int(columns.size()) - 1) + QLatin1Char(')');
  for (size_t from = 0; from < rows.size(); from += kIspChunk) {
    QStringList list;
    QVector<DbValue> params;
    for (size_t i = from; i < std::min(rows.size(), from + kIspChunk); ++i) {
      list << row;
      params << rows[i];
    }
    ispExecute(conn,
               QStringLiteral("insert into %1 (%2) values %3")
                   .arg(QLatin1String(table), columns.join(QStringLiteral(", ")), list.join(QStringLiteral(", "))),
               params);
  }
}

// Writes the effects of the sheet's changes as its own lines (lines the
// sheet's voucher originated, as its save marks them): each an
// inventory line of the taking line's goods and warehouse, of no amount,
// whose price is the fall of the taking line's price. Its voucher line is
// on the taking line's stock account (debit for what comes back into the
// stock); the dedicated counterparty under it takes the other side on the
// taking line's counterparty, so that the change reaches where the taken
// goods went; failing one, the changing line's.
void ispWriteEffects(DbConnection& conn, int artKey, TDateTime date, const std::vector<TIspLine>& lines,
                     const std::vector<TIspEffect>& effects) {
  if (effects.empty())
    return;
  std::set<int> keys;
  for (const TIspEffect& e : effects) {
    keys.insert(e.Source);
    keys.insert(e.Consumer);
  }
  const auto accounts = ispAccounts(conn, {keys.begin(), keys.end()});
  int order = 0;
  for (const TIspLine& l : lines)
    order = std::max(order, l.Order);
  const int trOrder = [&] {
    auto c = ispQuery(conn, QStringLiteral("select coalesce(max(tr_Order), 0) from _Transes where tr_ArtKey = ?"),
                      {DbValue(artKey)});
    return c->next() && !c->isNull(0) ? c->value(0).toInt() : 0;
  }();
  const int n = int(effects.size());
  const QStringList trColumns = {
      QStringLiteral("tr_ArtKey"),      QStringLiteral("tr_Order"),    QStringLiteral("tr_AccKey"),
      QStringLiteral("tr_Det1Key"),     QStringLiteral("tr_Det2Key"),  QStringLiteral("tr_Det3Key"),
      QStringLiteral("tr_Det4Key"),     QStringLiteral("tr_Det5Key"),  QStringLiteral("tr_Deb"),
      QStringLiteral("tr_Cre"),         QStringLiteral("tr_InvKind"),  QStringLiteral("tr_OwnerSW"),
      QStringLiteral("tr_OppTransKey"), QStringLiteral("tr_OrgArtKey")};
  const DbValue none = DbValue::fromVariant(QVariant());
  std::vector<QVector<DbValue>> stockRows, oppRows, invRows;
  for (int i = 0; i < n; ++i) {
    const TIspEffect& e = effects[size_t(i)];
    const auto& taker = accounts.at(e.Consumer);
    const std::vector<Currency> sides = ispSides(e.Price);
    QVector<DbValue> r{DbValue(artKey), DbValue(trOrder + 1 + i)};
    r << taker.first.Columns << DbValue(sides[0]) << DbValue(sides[1]) << DbValue(kIspStock) << DbValue(2) << none
      << DbValue(artKey);
    stockRows.push_back(r);
  }
  ispInsert(conn, "_Transes", trColumns, stockRows);
  std::map<int, int> trKeys;  // by tr_Order
  {
    auto c = ispQuery(conn,
                      QStringLiteral("select tr_Key, tr_Order from _Transes where tr_ArtKey = ? and tr_InvKind = 1 and "
                                     "tr_Order > ?"),
                      {DbValue(artKey), DbValue(trOrder)});
    while (c->next())
      trKeys[c->value(1).toInt()] = c->value(0).toInt();
  }
  for (int i = 0; i < n; ++i) {
    const TIspEffect& e = effects[size_t(i)];
    const int trKey = trKeys.at(trOrder + 1 + i);
    const auto& taker = accounts.at(e.Consumer);
    const auto& source = accounts.at(e.Source);
    const TIspAccount& opposite = taker.second.Known()    ? taker.second
                                  : source.second.Known() ? source.second
                                                          : taker.first;
    const std::vector<Currency> sides = ispSides(-e.Price);
    QVector<DbValue> r{DbValue(artKey), DbValue(trOrder + 1 + n + i)};
    r << opposite.Columns << DbValue(sides[0]) << DbValue(sides[1]) << DbValue(kIspDedOpp) << DbValue(2)
      << DbValue(trKey) << DbValue(artKey);
    oppRows.push_back(r);
    invRows.push_back({DbValue(artKey), DbValue(trKey), DbValue(order + 1 + i), DbValue::fromDateTime(date),
                       DbValue(e.Kind), DbValue(e.Mat), DbValue(e.Stock), DbValue(Currency()), DbValue(e.Price),
                       DbValue(2), DbValue(e.Consumer), DbValue(e.Source), DbValue(0)});
  }
  ispInsert(conn, "_Transes", trColumns, oppRows);
  ispInsert(conn, "_InvTranses",
            {QStringLiteral("itr_ArtKey"), QStringLiteral("itr_TransKey"), QStringLiteral("itr_Order"),
             QStringLiteral("itr_Date"), QStringLiteral("itr_TransKind"), QStringLiteral("itr_MatKey"),
             QStringLiteral("itr_StockKey"), QStringLiteral("itr_Amount"), QStringLiteral("itr_Price"),
             QStringLiteral("itr_OppKind"), QStringLiteral("itr_DiffRefKey"), QStringLiteral("itr_EffSrcKey"),
             QStringLiteral("itr_EstimatedPrice")},
            invRows);
}

void ispRefuseUnbalanced(DbConnection& conn, int artKey) {
  auto c = ispQuery(conn,
                    QStringLiteral("select coalesce(sum(tr_Deb), 0) - coalesce(sum(tr_Cre), 0) from _Transes "
                                   "where tr_ArtKey = ?"),
                    {DbValue(artKey)});
  if (c->next() && !c->isNull(0) && !c->value(0).toCurrency().isZero())
    ispRefuse(SArtDebCreNotEqual);
}

}  // namespace

bool PriceComputed(int transKind) {
  return ispByMethod(transKind) || ispFromRef(transKind) || transKind == kIspCounter;
}

int StatementCount() { return ispStatements.load(); }

std::pair<TDateTime, TDateTime> FiscalYear(DbConnection& conn, TDateTime date) { return ispFiscalYear(conn, date); }

int PriceFrac(DbConnection& conn) { return ispPriceFrac(conn); }

namespace {

// Prices a sheet's lines at its place (date, number) in their order, over
// the earlier operational lines of their goods in the year: each priced,
// then counted in the stock the next one sees. The computed prices by line
// key; the effects of the sheet's changes in effects.
std::map<int, std::vector<Currency>> ispPriceLines(DbConnection& conn, std::vector<TIspLine>& lines, TDateTime date,
                                                   int artNum, int frac, std::vector<TIspEffect>& effects) {
  std::map<int, int> layered;
  for (const TIspLine& l : lines)
    if (l.Method >= 2 && l.Method <= 4)
      layered[l.Mat] = l.Method;
  TIspStock stock(frac, layered);
  for (const TIspMove& m : ispEarlier(conn, date, artNum, ispGoods(lines)))
    stock.Apply(m);
  const std::map<int, TIspRef> refs = ispReferences(conn, lines);
  stock.Record(&effects);

  std::unordered_map<int, TIspRef> priced;                    // the sheet's own lines, by key
  std::map<int, std::pair<Currency, Currency>> transferLeft;  // a transfer's amount and value its counters share
  std::map<int, std::vector<Currency>> prices;
  // A line's share of the line it names, of this sheet or another one.
  const auto shareOf = [&](const TIspLine& l, int ref, const char* missing) {
    auto own = priced.find(ref);
    auto out = refs.find(ref);
    if (own == priced.end() && out == refs.end())
      ispRefuse(missing, l.MatCode);
    const TIspRef& r = own != priced.end() ? own->second : out->second;
    if (!r.Known)
      ispRefuse(SInvArtRefPriceUnknown, l.MatCode);
    return ispShare(frac, r, l.Amount);
  };
  for (TIspLine& l : lines) {
    if (ispByMethod(l.Kind) && l.Method == 4) {
      // What is left of the reference, at what is left of its value; a
      // reference outside the walk (a draft's entered price) by its own.
      const auto got =
          l.PriceRef ? stock.TakeRef(l.PriceRef, l.Key, l.Kind, l.Amount, true, l.Price) : TIspStock::TRefTake::Outside;
      if (got == TIspStock::TRefTake::Short)
        ispRefuse(SInvArtOpStockShort, l.MatCode);
      if (got == TIspStock::TRefTake::Outside)
        l.Price = shareOf(l, l.PriceRef, SInvArtNoPriceRef);
    } else if (ispByMethod(l.Kind)) {
      if (!stock.Price(l, l.Price))
        ispRefuse(SInvArtOpStockShort, l.MatCode);
    } else if (ispFromRef(l.Kind)) {
      l.Price = shareOf(l, l.DiffRef, SInvArtRefPriceUnknown);
    } else if (l.Kind == kIspCounter) {
      auto it = transferLeft.find(l.OppRef);
      if (it == transferLeft.end())
        ispRefuse(SInvArtRefPriceUnknown, l.MatCode);
      VQInvMulDiv(frac, it->second.second, it->second.first, l.Amount, false, l.Price);
      it->second.first -= l.Amount;
      it->second.second -= l.Price;
    }
    if (PriceComputed(l.Kind))
      prices[l.Key] = {l.Price};
    if (l.Kind == 44 || l.Kind == 45)
      transferLeft[l.Key] = {l.Amount, l.Price};
    priced[l.Key] = {l.Amount, l.Price, true};
    if (!stock.Apply({l.Key, l.Mat, l.Stock, l.Kind, l.DiffRef, l.PriceRef, l.Amount, l.Price}, ispByMethod(l.Kind),
                     true))
      ispRefuse(SInvArtOpStockShort, l.MatCode);
  }
  return prices;
}

}  // namespace

void Post(DbConnection& conn, int artKey, TDateTime date, int artNum) {
  std::vector<TIspLine> lines = ispSheetLines(conn, artKey);
  // An operational voucher has lines.
  if (lines.empty())
    ispRefuse(SArtEmptyNotAllowed);
  const TIspVoucherLines voucher = ispVoucherLines(conn, artKey);
  for (const TIspLine& l : lines) {
    if (l.OppKind == 1 && voucher.General == 0)
      ispRefuse(SInvArtNoGenOpp);
    if (l.OppKind == 2 && !voucher.Dedicated.count(l.TransKey))
      ispRefuse(SInvArtNoDedOpp, l.MatCode);
  }
  ispLockGoods(conn, ispGoods(lines));
  ispRefuseLaterCosted(conn, artKey, date, artNum, lines);
  const int frac = ispPriceFrac(conn);
  std::vector<TIspEffect> effects;
  ispWrite(conn, "_InvTranses", "itr_Key", {QStringLiteral("itr_Price")},
           ispPriceLines(conn, lines, date, artNum, frac, effects));
  ispWriteVoucher(conn, lines, voucher, frac, date, true);
  ispDropEffects(conn, artKey);
  ispWriteEffects(conn, artKey, date, lines, effects);
  ispRefuseUnbalanced(conn, artKey);
}

std::vector<Currency> PriceNewLines(DbConnection& conn, TDateTime date, int artNum,
                                    const std::vector<TNewOutgoing>& newLines) {
  std::vector<TIspLine> lines;
  for (size_t i = 0; i < newLines.size(); ++i) {
    const TNewOutgoing& n = newLines[i];
    if (!ispByMethod(n.Kind))
      throw Exception(QStringLiteral("Sys Error: PriceNewLines - kind %1 is no outgoing kind").arg(n.Kind));
    TIspLine l;
    // Keys no stored line has.
    l.Key = -int(i) - 1;
    l.Kind = n.Kind;
    l.Mat = n.Mat;
    l.Stock = n.Stock;
    l.Method = n.Method;
    l.PriceRef = n.PriceRef;
    l.OppKind = 1;
    l.Order = int(i) + 1;
    l.Amount = n.Amount;
    l.MatCode = n.MatCode;
    lines.push_back(l);
  }
  std::vector<Currency> out;
  if (lines.empty())
    return out;
  ispLockGoods(conn, ispGoods(lines));
  std::vector<TIspEffect> effects;
  ispPriceLines(conn, lines, date, artNum, ispPriceFrac(conn), effects);
  for (const TIspLine& l : lines)
    out.push_back(l.Price);
  return out;
}

void CheckPricedSheet(DbConnection& conn, int artKey, TDateTime date, int artNum,
                      const std::vector<std::pair<int, int>>& places) {
  std::vector<TIspLine> lines;
  for (const auto& [mat, stock] : places) {
    TIspLine l;
    l.Mat = mat;
    l.Stock = stock;
    lines.push_back(l);
  }
  if (lines.empty())
    ispRefuse(SArtEmptyNotAllowed);
  ispRefuseLaterCosted(conn, artKey, date, artNum, lines);
  ispRefuseUnbalanced(conn, artKey);
}

void WriteDraftVoucher(DbConnection& conn, int artKey, TDateTime date) {
  ispWriteVoucher(conn, ispSheetLines(conn, artKey), ispVoucherLines(conn, artKey), ispPriceFrac(conn), date, false);
}

void Unpost(DbConnection& conn, int artKey, TDateTime date, int artNum) {
  const std::vector<TIspLine> lines = ispSheetLines(conn, artKey);
  ispLockGoods(conn, ispGoods(lines));
  // Operational lines of other sheets that name a line of this one.
  {
    auto c = ispQuery(
        conn,
        QStringLiteral("select ia.iart_Series, ia.iart_Num, a.art_Num from _InvTranses i inner join _Arts a on "
                       "a.art_Key = i.itr_ArtKey inner join _InvArts ia on ia.iart_ArtKey = a.art_Key inner join "
                       "_InvTranses r on r.itr_Key in (i.itr_DiffRefKey, i.itr_PriceRefKey, i.itr_OppRefKey) where "
                       "r.itr_ArtKey = ? and i.itr_ArtKey <> ? and a.art_State >= 1 order by i.itr_Date, a.art_Num"),
        {DbValue(artKey), DbValue(artKey)});
    if (c->next())
      ispRefuse(SInvArtUsedByLater, ispSheetName(*c, 0, 1, 2));
  }
  ispRefuseLaterCosted(conn, artKey, date, artNum, lines);
  ispDropEffects(conn, artKey);
  // The draft as its editor saves it: the computed prices empty, the
  // entered ones on the voucher.
  std::vector<TIspLine> draft = lines;
  std::map<int, std::vector<Currency>> prices;
  for (TIspLine& l : draft)
    if (PriceComputed(l.Kind)) {
      l.Price = Currency();
      prices[l.Key] = {Currency()};
    }
  ispWrite(conn, "_InvTranses", "itr_Key", {QStringLiteral("itr_Price")}, prices);
  ispWriteVoucher(conn, draft, ispVoucherLines(conn, artKey), ispPriceFrac(conn), date, false);
}

}  // namespace InvSheetPosting
