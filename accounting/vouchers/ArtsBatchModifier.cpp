#include "accounting/vouchers/ArtsBatchModifier.h"

#include "core/XMLUtils.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbSqlScanner.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>
#include <tuple>

namespace {

constexpr int kAbmBatch = 500;
// Lines read as one range of keys: at most this many chosen, and at least
// kRangeRunMin, spread over no more than twice their number and that.
constexpr size_t kRangeRun = 5000, kRangeRunMin = 64;
// Keys written as one range: at least this many consecutive ones.
constexpr size_t kKeyRunMin = 16;
// The facilities the editor asks for before it changes a voucher of
// another user or of another department.
constexpr int kOtherUsersArts = 106;
constexpr int kOtherDeptsArts = 128;
// The transaction controls of accounts and details.
constexpr int kDebitOnly = 3, kCreditOnly = 4;

QString attr(const char* name) { return QString::fromLatin1(name); }

QString abmKeyList(const std::vector<int>& keys, size_t from) {
  QStringList out;
  for (size_t i = from; i < std::min(keys.size(), from + kAbmBatch); ++i)
    out << QString::number(keys[i]);
  return out.join(QLatin1Char(','));
}

// Runs sql (with %1 for a list of keys) over the keys, a batch at a time.
template <class F>
void eachBatch(DbConnection& conn, const QString& sql, const std::vector<int>& keys, F row) {
  for (size_t from = 0; from < keys.size(); from += kAbmBatch) {
    auto cur = conn.query(sql.arg(abmKeyList(keys, from)));
    while (cur->next())
      row(*cur);
  }
}

int keyOf(const DbValue& v) { return v.isNull() ? 0 : v.toInt(); }

QString forUpdate(const DbConnection& conn) {
  return conn.backend() == DbBackend::PostgreSQL ? QStringLiteral(" for update") : QString();
}

QString party(int level) { return level == 0 ? QString::fromUtf8("حساب") : QString::fromUtf8("تفصيلي %1").arg(level); }

}  // namespace

struct TArtsBatchModifier::TLine {
  int Key = 0, Art = 0, Order = 0;
  bool Partial = false;
  Currency Deb, Cre;
  int Acc = 0;
  int Det[5] = {};
  int New = 0;  // the target's new value; 0 for none
  // The party keys after the change: 0 the account, n detail n.
  int PartyAfter(int level, int targetLevel) const {
    if (level == targetLevel)
      return New;
    return level == 0 ? Acc : Det[level - 1];
  }
};

struct TArtsBatchModifier::TArt {
  int State = 0, Owner = 0, Dept = 0, Inserter = 0, Num = 0;
  TDateTime Date = 0;
};

TArtsBatchRequest TArtsBatchRequest::Read(const TDOMNode& r) {
  TArtsBatchRequest q;
  q.SQL = GetXMLAttrStr(r, attr("SQL")).trimmed();
  q.Op = GetXMLAttrInt(r, attr("OP"));
  q.AKey = GetXMLAttrInt(r, attr("AKey"));
  q.DKey = GetXMLAttrInt(r, attr("DKey"));
  if (!r.getAttributeNode(attr("DN")).isNull())
    q.DN = GetXMLAttrInt(r, attr("DN"));
  if (!r.getAttributeNode(attr("SDN")).isNull())
    q.SDN = GetXMLAttrInt(r, attr("SDN"));
  q.NullOnly = GetXMLAttrBool(r, attr("NE"));
  q.CountOnly = GetXMLAttrBool(r, attr("CntOnly"));
  q.AccPrefix = GetXMLAttrStr(r, attr("APfx"));
  q.DetPrefix = GetXMLAttrStr(r, attr("DPfx"));
  if (!r.getAttributeNode(attr("DNs")).isNull())
    q.DetNums = GetXMLAttrInt(r, attr("DNs")) & 0x1F;
  return q;
}

QString TArtsBatchRequest::TargetColumn() const {
  return Op == abmFixedAcc || Op == abmDetToAcc ? QStringLiteral("tr_AccKey") : QStringLiteral("tr_Det%1Key").arg(DN);
}

TArtsBatchModifier::TArtsBatchModifier(DbConnection& conn, DbConnection& readConn, TArtsBatchCaller caller,
                                       const TDOMNode& request)
    : conn_(conn), readConn_(readConn), caller_(std::move(caller)), r_(TArtsBatchRequest::Read(request)) {
  const bool levels = r_.DN >= 1 && r_.DN <= 5 && r_.SDN >= 1 && r_.SDN <= 5;
  const bool args = r_.Op >= abmFixedAcc && r_.Op <= abmDetToAcc && levels &&
                    (r_.Op != abmFixedAcc || r_.AKey > 0) && (r_.Op != abmFixedDet || r_.DKey > 0) &&
                    (r_.Op != abmCopyDet || r_.SDN != r_.DN);
  if (!args)
    throw Exception(QString::fromLatin1(SArtsBatchBadArgs));
  // The selection reads lines: "from _Transes", then joins and conditions
  // that stay inside the statement the server builds around them.
  static const QRegularExpression from(QStringLiteral("^from\\s+_Transes(\\s|$)"), QRegularExpression::CaseInsensitiveOption);
  if (!from.match(r_.SQL).hasMatch() || !DbIsOneClause(r_.SQL, DbSqlRulesOf(readConn_.backend())))
    throw Exception(QString::fromLatin1(SArtsBatchBadSelection));
}

TArtsBatchModifier::~TArtsBatchModifier() = default;

QString TArtsBatchModifier::SelectionSQL() const {
  QString list = QStringLiteral("tr_Key, tr_ArtKey");
  if (r_.Op == abmAccToDet)
    list += QStringLiteral(", D.det_Key");
  else if (r_.Op == abmDetToAcc)
    list += QStringLiteral(", A.acc_Key");
  DbSqlTypes types;
  for (const char* t : {"ac.acc_code", "a.acc_code", "d.det_code", "acc_code", "det_code"})
    types.insert(QString::fromLatin1(t), DbSqlType::Text);
  for (int l = 1; l <= 5; ++l)
    types.insert(QStringLiteral("d%1.det_code").arg(l), DbSqlType::Text);
  // Joins may repeat a line (or a candidate); the reader takes each once.
  return readConn_.dialect().translate(QStringLiteral("select %1 %2").arg(list, r_.SQL), types);
}

TArtsBatchModifier::TCandidates TArtsBatchModifier::readSelection() {
  TCandidates out;
  const bool converts = r_.Op == abmAccToDet || r_.Op == abmDetToAcc;
  auto cur = readConn_.query(SelectionSQL());
  int lastArt = -1;
  while (cur->next()) {
    // The lines mostly come in key order, each voucher's one after another.
    const int key = cur->value(0).toInt();
    std::vector<int>& c = out.empty() || key > out.rbegin()->first
                              ? out.emplace_hint(out.end(), key, std::vector<int>())->second
                              : out[key];
    if (const int art = keyOf(cur->value(1)); art != lastArt) {
      selectedArts_.insert(art);
      lastArt = art;
    }
    if (converts && !cur->isNull(2))
      c.push_back(cur->value(2).toInt());
  }
  return out;
}

// The vouchers of the chosen lines, locked in key order before any of
// their lines. A line that moved to another voucher since the selection
// read it is left alone (its voucher is not among the locked ones).
void TArtsBatchModifier::lockVouchers() {
  const std::vector<int> arts(selectedArts_.begin(), selectedArts_.end());
  eachBatch(conn_,
            QStringLiteral("select art_Key, art_State, art_OwnerSW, art_Date, art_Dept, art_InserterNum, art_Num "
                           "from _Arts where art_Key in (%1) order by art_Key") + forUpdate(conn_),
            arts, [&](DbCursor& c) {
              TArt& a = arts_[c.value(0).toInt()];
              a.State = keyOf(c.value(1));
              a.Owner = keyOf(c.value(2));
              a.Date = c.isNull(3) ? 0 : c.value(3).toDateTime();
              a.Dept = keyOf(c.value(4));
              a.Inserter = keyOf(c.value(5));
              a.Num = keyOf(c.value(6));
            });
  locked_ = posted_ = 0;
  auto cur = conn_.query(QStringLiteral("select orvsys_LockedDate, orvsys_PostedDate from _orva_SysInf"));
  if (cur->next()) {
    locked_ = cur->isNull(0) ? 0 : cur->value(0).toDateTime();
    posted_ = cur->isNull(1) ? 0 : cur->value(1).toDateTime();
  }
}

std::vector<TArtsBatchModifier::TLine> TArtsBatchModifier::readLines(const std::vector<int>& lineKeys) {
  std::vector<TLine> lines;
  lines.reserve(lineKeys.size());
  auto read = [&](DbCursor& c) {
    TLine l;
    l.Key = c.value(0).toInt();
    l.Art = keyOf(c.value(1));
    l.Order = keyOf(c.value(2));
    l.Partial = !c.isNull(3);
    for (int i = 0; i < 2; ++i) {
      const DbValue amount = c.value(4 + i);
      (i == 0 ? l.Deb : l.Cre) = amount.isNull() ? Currency() : amount.toCurrency();
    }
    l.Acc = keyOf(c.value(6));
    for (int i = 0; i < 5; ++i)
      l.Det[i] = keyOf(c.value(7 + i));
    lines.push_back(l);
  };
  const QString sql = QStringLiteral(
      "select tr_Key, tr_ArtKey, tr_Order, tr_ParentKey, tr_Deb, tr_Cre, tr_AccKey, "
      "tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key from _Transes where %1 "
      "order by tr_Key");
  // SQLite locks no rows: a dense run of keys (a selected voucher's lines
  // lie side by side) is read as one range, the lines between that were not
  // chosen skipped. PostgreSQL locks what it reads, so it names each key.
  std::vector<int> named;
  const bool ranges = conn_.backend() == DbBackend::SQLite;
  for (size_t from = 0; from < lineKeys.size();) {
    size_t to = from + 1;
    while (ranges && to < lineKeys.size() && to - from < kRangeRun &&
           qint64(lineKeys[to]) - lineKeys[from] <= 2 * qint64(to - from) + qint64(kRangeRunMin))
      ++to;
    if (to - from < kRangeRunMin) {
      named.insert(named.end(), lineKeys.begin() + qptrdiff(from), lineKeys.begin() + qptrdiff(to));
    } else {
      auto wanted = lineKeys.begin() + qptrdiff(from);
      const auto end = lineKeys.begin() + qptrdiff(to);
      auto cur = conn_.query(sql.arg(QStringLiteral("tr_Key >= ? and tr_Key <= ?")),
                             {DbValue(lineKeys[from]), DbValue(lineKeys[to - 1])});
      while (cur->next()) {
        const int key = cur->value(0).toInt();
        wanted = std::lower_bound(wanted, end, key);
        if (wanted != end && *wanted == key)
          read(*cur);
      }
    }
    from = to;
  }
  // The ranges' lines come first, then the named ones, each part in key
  // order: merged, the lines are in key order, as the steps after expect
  // (of several undecidable lines, the first by key is the one named).
  const auto ranged = qptrdiff(lines.size());
  eachBatch(conn_, sql.arg(QStringLiteral("tr_Key in (%1)")) + forUpdate(conn_), named, read);
  std::inplace_merge(lines.begin(), lines.begin() + ranged, lines.end(),
                     [](const TLine& a, const TLine& b) { return a.Key < b.Key; });
  return lines;
}

// The server's limits, whatever the selection said.
bool TArtsBatchModifier::allowed(const TLine& line) const {
  const auto a = arts_.find(line.Art);
  if (a == arts_.end() || line.Partial)
    return false;
  const TArt& art = a->second;
  if ((art.State != 0 && art.State != 1) || (art.Owner != 0 && art.Owner != 1))
    return false;
  const int day = int(art.Date);
  if ((locked_ != 0 && day <= int(locked_)) || (posted_ != 0 && day <= int(posted_)))
    return false;
  if (caller_.FYStart != 0 && caller_.FYEnd != 0 && (art.Date < caller_.FYStart || art.Date >= caller_.FYEnd))
    return false;
  const bool fillsEmpty = r_.Op == abmFixedDet || r_.Op == abmCopyDet || r_.Op == abmAccToDet;
  return !(r_.NullOnly && fillsEmpty && line.Det[r_.DN - 1] != 0);
}

// Of several accounts a line's details lead to, the one of the lowest
// pattern level whose detail begins with the prefix.
int TArtsBatchModifier::pickByLevel(const TLine& line, const std::vector<int>& candidates) {
  std::map<QString, int> byCode;
  for (int k : candidates)
    byCode[conn_.scalar(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(k)}).toString()] = k;
  for (int level = 1; level <= 5; ++level) {
    if (!(r_.DetNums & (1 << (level - 1))) || line.Det[level - 1] == 0 || r_.DetPrefix.isEmpty())
      continue;
    const QString code =
        conn_.scalar(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(line.Det[level - 1])}).toString();
    if (!code.startsWith(r_.DetPrefix))
      continue;
    const auto it = byCode.find(r_.AccPrefix + code.mid(r_.DetPrefix.size()));
    if (it != byCode.end())
      return it->second;
  }
  const TArt& art = arts_.at(line.Art);
  const int position = conn_.scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Order <= ?"),
                                    {DbValue(line.Art), DbValue(line.Order)})
                           .toInt();
  throw Exception(FormatV(u(SArtsBatchAmbiguous), position, art.Num));
}

void TArtsBatchModifier::newValues(std::vector<TLine>& lines, const TCandidates& candidates) {
  // The lines kept move to the front, in place.
  size_t kept = 0;
  for (TLine& l : lines) {
    if (!allowed(l))
      continue;
    const int current = r_.Op == abmFixedAcc || r_.Op == abmDetToAcc ? l.Acc : l.Det[r_.DN - 1];
    switch (r_.Op) {
      case abmFixedAcc: l.New = r_.AKey; break;
      case abmFixedDet: l.New = r_.DKey; break;
      case abmRemoveDet: l.New = 0; break;
      case abmCopyDet: l.New = l.Det[r_.SDN - 1]; break;
      default: {
        const std::vector<int>& c = candidates.at(l.Key);
        if (c.empty())
          continue;
        std::set<int> distinct(c.begin(), c.end());
        l.New = distinct.size() == 1 ? *distinct.begin() : pickByLevel(l, std::vector<int>(distinct.begin(), distinct.end()));
      }
    }
    if (l.New != current)
      lines[kept++] = l;
  }
  lines.resize(kept);
}

// The rights the editor would ask for on each voucher, and no other
// session editing one.
void TArtsBatchModifier::checkVouchers(const std::vector<TLine>& changed) {
  std::set<int> keys;
  for (const TLine& l : changed)
    keys.insert(l.Art);
  for (int key : keys) {
    const TArt& a = arts_.at(key);
    if (a.Inserter != caller_.UserNum)
      caller_.Need(kOtherUsersArts);
    if (!caller_.DeptAllowed(a.Dept))
      caller_.Need(kOtherDeptsArts);
    QString holder;
    if (caller_.LockedByOther && caller_.LockedByOther(key, holder))
      throw Exception(FormatV(u(SArtsBatchLocked), a.Num, holder));
  }
}

void TArtsBatchModifier::refuseLine(const TLine& line, const QString& why) {
  const int position = conn_.scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_Order <= ?"),
                                    {DbValue(line.Art), DbValue(line.Order)})
                           .toInt();
  throw Exception(FormatV(u(SArtsBatchLineRule), position, arts_.at(line.Art).Num, why));
}

// The save's rules over every changed line: leaf accounts and details,
// none bound to another department than the voucher's, the debit-only and
// credit-only controls, and details under the account's related codes at
// the levels where it has relations.
void TArtsBatchModifier::checkLines(const std::vector<TLine>& changed) {
  const int target = r_.Op == abmFixedAcc || r_.Op == abmDetToAcc ? 0 : r_.DN;
  struct TParty {
    QString Code;
    bool Leaf = false, DeptFree = true;
    int Dept = 0, Ctrl = 0;
  };
  std::map<int, TParty> parties[6];
  std::set<int> wanted[6];
  for (const TLine& l : changed)
    for (int level = 0; level <= 5; ++level)
      if (const int k = l.PartyAfter(level, target))
        wanted[level].insert(k);
  for (int level = 0; level <= 5; ++level) {
    const QString sql = level == 0 ? QStringLiteral("select acc_Key, acc_Code, acc_ChildrenDigitCount, acc_DeptFree, acc_Dept, "
                                                    "acc_TransCtrl from _Accs where acc_Key in (%1)")
                                   : QStringLiteral("select det_Key, det_Code, det_ChildrenDigitCount, det_DeptFree, det_Dept, "
                                                    "det_TransCtrl from _Dets where det_Key in (%1)");
    eachBatch(conn_, sql, std::vector<int>(wanted[level].begin(), wanted[level].end()), [&](DbCursor& c) {
      TParty& p = parties[level][c.value(0).toInt()];
      p.Code = c.value(1).toString();
      p.Leaf = keyOf(c.value(2)) == 0;
      p.DeptFree = c.isNull(3) || c.value(3).toInt() != 0;
      p.Dept = keyOf(c.value(4));
      p.Ctrl = keyOf(c.value(5));
    });
  }
  // The related codes of the accounts, by account and level.
  std::map<std::pair<int, int>, QStringList> related;
  eachBatch(conn_,
            QStringLiteral("select adr_AccKey, adr_Level, det_Code from _AccDetRel inner join _Dets on det_Key = adr_DetKey "
                           "where adr_AccKey in (%1)"),
            std::vector<int>(wanted[0].begin(), wanted[0].end()),
            [&](DbCursor& c) { related[{c.value(0).toInt(), keyOf(c.value(1))}] << c.value(2).toString(); });
  std::vector<const TLine*> order;
  for (const TLine& l : changed)
    order.push_back(&l);
  std::sort(order.begin(), order.end(),
            [](const TLine* a, const TLine* b) { return std::tie(a->Art, a->Order, a->Key) < std::tie(b->Art, b->Order, b->Key); });
  // Lines alike in what the rules read (parties, sides, department) are
  // decided once: the first of them in voucher and line order is the one a
  // refusal names.
  std::set<std::tuple<int, int, int, int, int, int, bool, bool, int>> passed;
  for (const TLine* l : order) {
    const TArt& art = arts_.at(l->Art);
    const int acc = l->PartyAfter(0, target);
    const auto alike = std::make_tuple(acc, l->PartyAfter(1, target), l->PartyAfter(2, target), l->PartyAfter(3, target),
                                       l->PartyAfter(4, target), l->PartyAfter(5, target), l->Deb != Currency(),
                                       l->Cre != Currency(), art.Dept);
    if (!passed.insert(alike).second)
      continue;
    for (int level = 0; level <= 5; ++level) {
      const int k = l->PartyAfter(level, target);
      if (k == 0) {
        if (level == 0)
          refuseLine(*l, FormatV(u(SArtsBatchNotFound), party(0)));
        continue;
      }
      const auto it = parties[level].find(k);
      if (it == parties[level].end())
        refuseLine(*l, FormatV(u(SArtsBatchNotFound), party(level)));
      const TParty& p = it->second;
      if (!p.Leaf)
        refuseLine(*l, FormatV(u(SArtsBatchNotLeaf), party(level), p.Code));
      if (!p.DeptFree && p.Dept != art.Dept)
        refuseLine(*l, FormatV(u(SArtsBatchOtherDept), party(level), p.Code));
      if (p.Ctrl == kDebitOnly && l->Cre != Currency())
        refuseLine(*l, FormatV(u(SArtsBatchDebOnly), party(level), p.Code));
      if (p.Ctrl == kCreditOnly && l->Deb != Currency())
        refuseLine(*l, FormatV(u(SArtsBatchCreOnly), party(level), p.Code));
      if (level == 0)
        continue;
      const auto rel = related.find({acc, level});
      if (rel != related.end() &&
          std::none_of(rel->second.begin(), rel->second.end(), [&](const QString& c) { return p.Code.startsWith(c); }))
        refuseLine(*l, FormatV(u(SArtsBatchNotRelated), level, p.Code, parties[0].at(acc).Code));
    }
  }
}

// Lines that take one value (a fixed account or detail, a removed one, and
// most conversions) are written a batch of keys at a time, one statement
// for each; lines of many different values go through the bulk update.
void TArtsBatchModifier::write(const std::vector<TLine>& changed) {
  std::map<int, std::vector<int>> byValue;
  std::set<int> arts;
  for (const TLine& l : changed) {
    byValue[l.New].push_back(l.Key);
    arts.insert(l.Art);
  }
  const QString column = r_.TargetColumn();
  if (byValue.size() * 8 <= changed.size()) {
    // The lines come in key order: a run of consecutive keys (a voucher's
    // lines, all chosen) is written as one range, the rest a list at a time.
    const QString sql = QStringLiteral("update _Transes set %1 = ? where tr_Key in (%2)");
    const QString range = QStringLiteral("update _Transes set %1 = ? where tr_Key >= ? and tr_Key <= ?").arg(column);
    for (const auto& [value, keys] : byValue) {
      const DbValue v = value ? DbValue(value) : DbValue();
      std::vector<int> listed;
      for (size_t from = 0; from < keys.size();) {
        size_t to = from + 1;
        while (to < keys.size() && keys[to] == keys[to - 1] + 1)
          ++to;
        if (to - from >= kKeyRunMin)
          conn_.execute(range, {v, DbValue(keys[from]), DbValue(keys[to - 1])});
        else
          listed.insert(listed.end(), keys.begin() + qptrdiff(from), keys.begin() + qptrdiff(to));
        from = to;
      }
      for (size_t from = 0; from < listed.size(); from += kAbmBatch)
        conn_.execute(sql.arg(column, abmKeyList(listed, from)), {v});
    }
  } else {
    DbBulkRows rows({QStringLiteral("tr_Key"), column});
    rows.reserve(int(changed.size()));
    for (const TLine& l : changed)
      rows.append({DbValue(l.Key), l.New ? DbValue(l.New) : DbValue()});
    conn_.bulkUpdate(QStringLiteral("_Transes"), {QStringLiteral("tr_Key")}, rows);
  }
  const std::vector<int> keys(arts.begin(), arts.end());
  const DbValue me = caller_.UserNum > 0 ? DbValue(caller_.UserNum) : DbValue();
  for (size_t from = 0; from < keys.size(); from += kAbmBatch)
    conn_.execute(QStringLiteral("update _Arts set art_Version = coalesce(art_Version, 0) + 1, art_ModifierNum = ? "
                                 "where art_Key in (%1)")
                      .arg(abmKeyList(keys, from)),
                  {me});
}

std::vector<TArtsBatchModifier::TLine> TArtsBatchModifier::chosenLines() {
  const TCandidates candidates = readSelection();
  std::vector<int> keys;
  keys.reserve(candidates.size());
  for (const auto& [k, c] : candidates)
    keys.push_back(k);
  lockVouchers();
  std::vector<TLine> lines = readLines(keys);
  newValues(lines, candidates);
  return lines;
}

int TArtsBatchModifier::Count() { return int(chosenLines().size()); }

int TArtsBatchModifier::Run() {
  std::vector<TLine> lines = chosenLines();
  if (lines.empty())
    return 0;
  checkVouchers(lines);
  checkLines(lines);
  write(lines);
  return int(lines.size());
}
