#include "accounting/vouchers/ArtApplyCheck.h"

#include "client/AccHU.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"

#include <QStringList>

namespace {

constexpr int kBatch = 500;
constexpr int kTags = 15;

[[noreturn]] void raise(const char* name, const QString& detail) {
  throw EDbError(QStringLiteral("%1 %2").arg(QString::fromLatin1(name), detail), DbErrorKind::Raised);
}

int columnOf(const std::vector<TPacketColumn>& columns, const char* name) {
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

QVariant valueOf(const TDeltaRow& row, int col, bool current) {
  if (col < 0)
    return QVariant();
  return current ? row.Current(col) : (col < int(row.Old.size()) ? row.Old[size_t(col)] : QVariant());
}

bool changed(const TDeltaRow& row, int col) { return col >= 0 && row.IsChanged(col); }

QString keyList(const std::vector<int>& keys, size_t from, size_t to) {
  QStringList out;
  for (size_t i = from; i < to; ++i)
    out << QString::number(keys[i]);
  return out.join(QLatin1Char(','));
}

// The remainder key's columns: the account, the details its pattern
// controls, the tags it controls (0 for the others).
QString remKeyColumns() {
  QString s = QStringLiteral("tr_AccKey, ap_RemCtrl");
  for (int i = 1; i <= 5; ++i)
    s += QStringLiteral(", (case when (ap_RemDets & %1) = 0 then 0 else tr_Det%2Key end)").arg(1 << (i - 1)).arg(i);
  for (int j = 1; j <= kTags; ++j)
    s += QStringLiteral(", (case when (ap_RemTransTags & %1) = 0 then 0 else tr_Tag%2 end)").arg(1 << (j - 1)).arg(j);
  return s;
}

QString groupByAll() {
  QStringList n;
  for (int i = 1; i <= 2 + 5 + kTags; ++i)
    n << QString::number(i);
  return n.join(QStringLiteral(", "));
}

}  // namespace

TArtApplyCheck::TArtApplyCheck(int swIndex, TArtConfirmations answers, bool mayConfirmRem, bool mayConfirmManDets)
    : sw_(swIndex), answers_(answers), mayConfirmRem_(mayConfirmRem), mayConfirmMan_(mayConfirmManDets) {}

int TArtApplyCheck::SubsystemOf(int ddId) {
  switch (ddId) {
    case 108:
      return 0;
    case 181:
      return 1;
    case 395:
      return 4;
    default:
      return -1;
  }
}

int TArtApplyCheck::RemConfirmFacility(int swIndex) {
  return swIndex == 0 ? 1237 : swIndex == 1 ? 1238 : swIndex == 4 ? 1239 : 0;
}

int TArtApplyCheck::ManDetsConfirmFacility(int swIndex) {
  return swIndex == 0 ? 850 : swIndex == 1 ? 851 : swIndex == 4 ? 892 : 0;
}

void TArtApplyCheck::addScope(DbConnection& conn, const QVariant& dept, const QVariant& date) {
  if (dept.isNull() || date.isNull())
    return;
  if (booksStart_ == 0) {
    auto cur = conn.query(QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
    if (cur->next() && !cur->isNull(0)) {
      booksStart_ = cur->value(0).toDateTime();
      solar_ = cur->value(1).toInt() != 0;
    }
  }
  TScope s;
  s.Dept = dept.toInt();
  s.Start = FiscalYearStartOf(solar_, booksStart_, DbValue::fromVariant(date).toDateTime());
  s.End = NextFiscalYearStart(solar_, s.Start);
  scopes_.insert(s);
}

// A stored voucher's scope, and with its lines the accounts they name.
void TArtApplyCheck::addStoredVoucher(DbConnection& conn, int artKey, std::set<int>* lineAccounts) {
  auto cur = conn.query(QStringLiteral("select art_Dept, art_Date from _Arts where art_Key = ?"), {DbValue(artKey)});
  if (cur->next())
    addScope(conn, cur->value(0).toVariant(), cur->value(1).toVariant());
  cur.reset();
  if (!lineAccounts)
    return;
  auto lines = conn.query(QStringLiteral("select distinct tr_AccKey from _Transes where tr_ArtKey = ?"), {DbValue(artKey)});
  while (lines->next())
    lineAccounts->insert(lines->value(0).toInt());
}

void TArtApplyCheck::Prepare(DbConnection& conn, const TDelta& delta) {
  const auto& hc = delta.Columns;
  const int cKey = columnOf(hc, "art_Key"), cDept = columnOf(hc, "art_Dept"), cDate = columnOf(hc, "art_Date"),
            cState = columnOf(hc, "art_State");
  int cLines = -1;
  for (size_t i = 0; i < hc.size(); ++i)
    if (hc[i].DataType == TFieldType::ftDataSet && columnOf(hc[i].Children, "tr_AccKey") >= 0)
      cLines = int(i);
  const std::vector<TPacketColumn> none;
  const auto& lc = cLines >= 0 ? hc[size_t(cLines)].Children : none;
  const int cAcc = columnOf(lc, "tr_AccKey");

  std::set<int> candidates;
  for (const TDeltaRow& head : delta.Rows) {
    const QVariant key = valueOf(head, cKey, false);
    const bool stored = head.Status != TUpdateStatus::usInserted && !key.isNull();
    if (head.Status == TUpdateStatus::usDeleted)
      deletes_ = true;
    // A voucher that changes state, department or date, or goes, moves
    // every line it has between remainders.
    const bool moves = stored && (head.Status == TUpdateStatus::usDeleted || changed(head, cState) ||
                                  changed(head, cDept) || changed(head, cDate));
    if (stored) {
      addStoredVoucher(conn, key.toInt(), moves ? &candidates : nullptr);
      if (changed(head, cState) && valueOf(head, cState, false).toInt() == 0 && valueOf(head, cState, true).toInt() != 0)
        stateChanged_.insert(key.toInt());
    }
    if (head.Status != TUpdateStatus::usDeleted && (changed(head, cDept) || changed(head, cDate) || !stored)) {
      QVariant dept = valueOf(head, cDept, true), date = valueOf(head, cDate, true);
      if (stored && (dept.isNull() || date.isNull())) {
        auto cur = conn.query(QStringLiteral("select art_Dept, art_Date from _Arts where art_Key = ?"), {DbValue(key.toInt())});
        if (cur->next()) {
          if (dept.isNull())
            dept = cur->value(0).toVariant();
          if (date.isNull())
            date = cur->value(1).toVariant();
        }
      }
      addScope(conn, dept, date);
    }
    if (const std::vector<TDeltaRow>* lines = cLines >= 0 ? head.DetailRows(cLines) : nullptr)
      for (const TDeltaRow& line : *lines) {
        for (const QVariant& acc : {valueOf(line, cAcc, false), valueOf(line, cAcc, true)})
          if (!acc.isNull() && acc.toInt() > 0)
            candidates.insert(acc.toInt());
      }
  }
  if (candidates.empty() || scopes_.empty())
    return;

  // The controlled ones, locked in key order.
  const std::vector<int> keys(candidates.begin(), candidates.end());
  for (size_t from = 0; from < keys.size(); from += kBatch) {
    const QString list = keyList(keys, from, std::min(keys.size(), from + kBatch));
    auto cur = conn.query(QStringLiteral("select acc_Key from _Accs inner join _AccGovPats on acc_GovPatKey = ap_Key "
                                         "where ap_RemCtrl > 0 and acc_Key in (%1)")
                              .arg(list));
    while (cur->next())
      accounts_.insert(cur->value(0).toInt());
  }
  if (accounts_.empty())
    return;
  if (conn.backend() == DbBackend::PostgreSQL) {
    const std::vector<int> locked(accounts_.begin(), accounts_.end());
    for (size_t from = 0; from < locked.size(); from += kBatch)
      conn.query(QStringLiteral("select acc_Key from _Accs where acc_Key in (%1) order by acc_Key for update")
                     .arg(keyList(locked, from, std::min(locked.size(), from + kBatch))))
          ->next();
  }
  readRemainders(conn, before_);
}

void TArtApplyCheck::readRemainders(DbConnection& conn, TRems& into) {
  const std::vector<int> keys(accounts_.begin(), accounts_.end());
  const QString sql = QStringLiteral(
                          "select %1, sum(tr_Deb - tr_Cre) from _Transes inner join _Arts on tr_ArtKey = art_Key "
                          "inner join _Accs on tr_AccKey = acc_Key inner join _AccGovPats on acc_GovPatKey = ap_Key "
                          "where (ap_RemCtrl > 0) and (art_State > 0) and (art_Dept = ?) and (art_Date >= ?) and "
                          "(art_Date < ?) and (tr_TotalState = 0) and (tr_AccKey in (%2)) group by %3")
                          .arg(remKeyColumns(), QStringLiteral("%1"), groupByAll());
  for (const TScope& s : scopes_)
    for (size_t from = 0; from < keys.size(); from += kBatch) {
      ++remQueries_;
      auto cur = conn.query(sql.arg(keyList(keys, from, std::min(keys.size(), from + kBatch))),
                            {DbValue(s.Dept), DbValue::fromDateTime(s.Start), DbValue::fromDateTime(s.End)});
      while (cur->next()) {
        QString key = QStringLiteral("%1|%2|%3").arg(s.Dept).arg(s.Start).arg(cur->value(0).toInt());
        for (int c = 2; c < 2 + 5 + kTags; ++c)
          key += cur->isNull(c) ? QStringLiteral("-/N") : QStringLiteral("-%1").arg(cur->value(c).toInt());
        TRem& r = into[key];
        r.RemCtrl = cur->value(1).toInt();
        r.Sum = cur->value(2 + 5 + kTags).toCurrency();
      }
    }
}

void TArtApplyCheck::Finish(DbConnection& conn) {
  if (!accounts_.empty()) {
    TRems after;
    readRemainders(conn, after);
    std::map<QString, std::pair<TRem, TRem>> both;
    for (const auto& [k, r] : before_)
      both[k].first = r;
    for (const auto& [k, r] : after)
      both[k].second = r;
    for (const auto& [k, ba] : both) {
      const int ctrl = ba.second.RemCtrl ? ba.second.RemCtrl : ba.first.RemCtrl;
      const Currency change = ba.second.Sum - ba.first.Sum, rem = ba.second.Sum;
      // A change toward the allowed side passes, wherever it leaves the
      // remainder.
      const bool fails = (ctrl == 1 && change < Currency() && rem < Currency()) ||
                         (ctrl == 2 && change > Currency() && rem > Currency());
      if (fails && !(answers_.Rem && mayConfirmRem_))
        raise(deletes_ ? SArtDelRemCtrlMismatch : SArtRemCtrlMismatch, k);
    }
  }
  checkMandatory(conn);
}

// The lines written, and every line of a voucher that stops being a draft,
// in operational vouchers, against their accounts' patterns.
void TArtApplyCheck::checkMandatory(DbConnection& conn) {
  if (answers_.ManDets && mayConfirmMan_)
    return;
  QString cols;
  for (int i = 1; i <= 5; ++i)
    cols += QStringLiteral(", tr_Det%1Key").arg(i);
  for (int j = 1; j <= kTags; ++j)
    cols += QStringLiteral(", tr_Tag%1").arg(j);
  const QString sql = QStringLiteral(
                          "select tr_Key, ap_ManDets, ap_TransManTags%1 from _Transes inner join _Arts on tr_ArtKey = art_Key "
                          "inner join _Accs on tr_AccKey = acc_Key inner join _AccGovPats on acc_GovPatKey = ap_Key "
                          "where (art_State > 0) and ((ap_ManDets <> 0) or (ap_TransManTags <> 0)) and (%2 in (%3))")
                          .arg(cols);
  auto run = [&](const std::set<int>& keys, const char* column) {
    const std::vector<int> v(keys.begin(), keys.end());
    for (size_t from = 0; from < v.size(); from += kBatch) {
      auto cur = conn.query(sql.arg(QLatin1String(column), keyList(v, from, std::min(v.size(), from + kBatch))));
      while (cur->next()) {
        const int dets = cur->value(1).toInt(), tags = cur->value(2).toInt();
        QStringList missed;
        for (int i = 1; i <= 5; ++i)
          if ((dets & (1 << (i - 1))) && cur->isNull(2 + i))
            missed << QString::fromUtf8("تفصيلي %1").arg(i);
        for (int j = 1; j <= kTags; ++j)
          if ((tags & (1 << (j - 1))) && cur->isNull(2 + 5 + j))
            missed << QString::fromUtf8("برچسب شماره %1").arg(j);
        if (!missed.isEmpty())
          raise(SArtMissedDetTag, QStringLiteral("tr_Key %1 {%2}").arg(cur->value(0).toInt()).arg(missed.join(QLatin1Char('\r'))));
      }
    }
  };
  run(written_, "tr_Key");
  run(stateChanged_, "tr_ArtKey");
}
