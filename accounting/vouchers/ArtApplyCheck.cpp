/*
 * Judges an apply of vouchers twice inside its transaction: the headers before the first write,
 * then remainders, mandatory details, balance and line amounts after the last. Prepare walks the
 * delta, judges each header, collects the affected departments, fiscal years and accounts, and
 * keeps the accounts' remainders in before_. The caller then reports the rows it writes, and these
 * key sets tell Finish what to read back from the tables. Finish compares remainders, runs the
 * other checks and stamps the vouchers. Refusals are thrown as EDbError and nothing here undoes
 * written rows, so the caller has to roll back.
 */
#include "accounting/vouchers/ArtApplyCheck.h"

#include "client/AccHU.h"
#include "core/SolarDate.h"
#include "platform/data/DataPacket.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"

#include <QStringList>

namespace {

// Upper bound on the keys put into one IN list; longer key sets are split, so 1200 keys become
// lists of 500, 500 and 200.
constexpr int kBatch = 500;
// Number of tr_Tag columns. The column positions in the queries below are computed from it, so the
// select lists and the index arithmetic have to change together.
constexpr int kTags = 15;

[[noreturn]] void raise(const char* name, const QString& detail) {
  throw EDbError(QStringLiteral("%1 %2").arg(QString::fromLatin1(name), detail), DbErrorKind::Raised);
}

// Returns -1 for a column the packet does not carry. valueOf and changed accept that index, so an
// absent column reads as null and unchanged and callers need no test of their own.
int columnOf(const std::vector<TPacketColumn>& columns, const char* name) {
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
      return int(i);
  return -1;
}

// With current false this reads the value before the change. An old-value list shorter than the
// column index yields null, not an access past its end.
QVariant valueOf(const TDeltaRow& row, int col, bool current) {
  if (col < 0)
    return QVariant();
  return current ? row.Current(col) : (col < int(row.Old.size()) ? row.Old[size_t(col)] : QVariant());
}

bool changed(const TDeltaRow& row, int col) { return col >= 0 && row.IsChanged(col); }

// Joins the half-open range [from, to): keys 3, 7, 9 with 0 and 2 give "3,7". The elements are
// ints, so the text can go into the SQL without binding.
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
  // Bit i-1 of the mask stands for detail i: a mask of 5 keeps details 1 and 3 and turns 2, 4 and
  // 5 into 0, so lines that differ in uncontrolled details fall into one remainder.
  for (int i = 1; i <= 5; ++i)
    s += QStringLiteral(", (case when (ap_RemDets & %1) = 0 then 0 else tr_Det%2Key end)").arg(1 << (i - 1)).arg(i);
  for (int j = 1; j <= kTags; ++j)
    s += QStringLiteral(", (case when (ap_RemTransTags & %1) = 0 then 0 else tr_Tag%2 end)").arg(1 << (j - 1)).arg(j);
  return s;
}

// Groups by position: the account, the control, 5 details and 15 tags are columns 1 to 22. The sum
// is column 23 and has to stay last, outside this list.
QString groupByAll() {
  QStringList n;
  for (int i = 1; i <= 2 + 5 + kTags; ++i)
    n << QString::number(i);
  return n.join(QStringLiteral(", "));
}

}  // namespace

TArtApplyCheck::TArtApplyCheck(int swIndex, TArtConfirmations answers, bool mayConfirmRem, bool mayConfirmManDets,
                               TArtWriter writer)
    : sw_(swIndex),
      answers_(answers),
      mayConfirmRem_(mayConfirmRem),
      mayConfirmMan_(mayConfirmManDets),
      writer_(std::move(writer)) {}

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

void TArtApplyCheck::loadBooks(DbConnection& conn) {
  // A start of 0 means not read yet. A null start date leaves it at 0, so the next call asks
  // again.
  if (booksStart_ != 0)
    return;
  auto cur = conn.query(QStringLiteral("select orvsys_StartDate, orvsys_StartDateIsFarsi from _orva_SysInf"));
  if (cur->next() && !cur->isNull(0)) {
    booksStart_ = cur->value(0).toDateTime();
    solar_ = cur->value(1).toInt() != 0;
  }
}

// A null department or date adds nothing. Two vouchers of one department and fiscal year get the
// same Start, so the set holds them as one scope and their remainders are read once.
void TArtApplyCheck::addScope(DbConnection& conn, const QVariant& dept, const QVariant& date) {
  if (dept.isNull() || date.isNull())
    return;
  loadBooks(conn);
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
  // Lets go of the header's cursor before the next query opens on the same connection.
  cur.reset();
  if (!lineAccounts)
    return;
  auto lines = conn.query(QStringLiteral("select distinct tr_AccKey from _Transes where tr_ArtKey = ?"), {DbValue(artKey)});
  while (lines->next())
    lineAccounts->insert(lines->value(0).toInt());
}

// Has to run before the first write, because before_ is the baseline Finish measures against. The
// sets only grow, so an object serves a single apply.
void TArtApplyCheck::Prepare(DbConnection& conn, const TDelta& delta) {
  const auto& hc = delta.Columns;
  const int cKey = columnOf(hc, "art_Key"), cDept = columnOf(hc, "art_Dept"), cDate = columnOf(hc, "art_Date"),
            cState = columnOf(hc, "art_State");
  int cLines = -1;
  // The lines are recognised by their content, a nested dataset with a tr_AccKey column, not by
  // the dataset's name.
  for (size_t i = 0; i < hc.size(); ++i)
    if (hc[i].DataType == TFieldType::ftDataSet && columnOf(hc[i].Children, "tr_AccKey") >= 0)
      cLines = int(i);
  const std::vector<TPacketColumn> none;
  const auto& lc = cLines >= 0 ? hc[size_t(cLines)].Children : none;
  const int cAcc = columnOf(lc, "tr_AccKey");

  // One lock order for every apply of vouchers: the numbering (the system
  // row, which the write path's numbering takes too), the vouchers, then
  // the controlled accounts. SQLite's write transaction holds the file.
  if (conn.backend() == DbBackend::PostgreSQL && !delta.Rows.empty())
    conn.query(QStringLiteral("select orvsys_StartDate from _orva_SysInf for update"))->next();
  std::set<int> candidates;
  for (const TDeltaRow& head : delta.Rows) {
    const std::vector<TDeltaRow>* headLines = cLines >= 0 ? head.DetailRows(cLines) : nullptr;
    // On PostgreSQL this also locks the voucher's row. The vouchers are locked in delta order, not
    // key order; the system row taken above keeps two applies from meeting here in opposite
    // orders.
    checkHead(conn, delta, head, headLines && !headLines->empty());
    // The old value, because the tables still hold the voucher under that key.
    const QVariant key = valueOf(head, cKey, false);
    const bool stored = head.Status != TUpdateStatus::usInserted && !key.isNull();
    if (head.Status == TUpdateStatus::usDeleted)
      deletes_ = true;
    // A voucher that changes state, department or date, or goes, moves
    // every line it has between remainders.
    const bool moves = stored && (head.Status == TUpdateStatus::usDeleted || changed(head, cState) ||
                                  changed(head, cDept) || changed(head, cDate));
    if (stored) {
      // The voucher's present scope is needed in any case. Its line accounts are needed only when
      // the whole voucher moves; otherwise the lines not in the delta leave their remainders as
      // they are.
      addStoredVoucher(conn, key.toInt(), moves ? &candidates : nullptr);
      // Lines of a draft escape some checks, so leaving the draft state calls for all of them. If
      // the delta changes only the state of a voucher with 20 lines, written_ stays empty and this
      // set brings the 20 lines into Finish.
      if (changed(head, cState) && valueOf(head, cState, false).toInt() == 0 && valueOf(head, cState, true).toInt() != 0)
        stateChanged_.insert(key.toInt());
    }
    // Adds the scope the voucher goes to, beside the one it leaves. A move from department 3 to 5
    // puts both in scopes_, since the amounts leave one remainder and enter the other.
    if (head.Status != TUpdateStatus::usDeleted && (changed(head, cDept) || changed(head, cDate) || !stored)) {
      QVariant dept = valueOf(head, cDept, true), date = valueOf(head, cDate, true);
      // When the row gives no department or no date, the stored one completes the pair; addScope
      // would otherwise drop the scope.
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
        // Both the old and the new account count: a line moved from account 10 to 12 changes the
        // remainders of both.
        for (const QVariant& acc : {valueOf(line, cAcc, false), valueOf(line, cAcc, true)})
          if (!acc.isNull() && acc.toInt() > 0)
            candidates.insert(acc.toInt());
      }
  }
  // Leaves accounts_ empty, which makes Finish skip the remainder comparison; its other checks
  // still run.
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
    // The keys come from a sorted set, so the order holds from batch to batch as well as inside
    // each statement.
    for (size_t from = 0; from < locked.size(); from += kBatch)
      conn.query(QStringLiteral("select acc_Key from _Accs where acc_Key in (%1) order by acc_Key for update")
                     .arg(keyList(locked, from, std::min(locked.size(), from + kBatch))))
          ->next();
  }
  // Read after the locks are held; an earlier reading could be outdated by another apply that was
  // still changing the same accounts.
  readRemainders(conn, before_);
}

void TArtApplyCheck::readRemainders(DbConnection& conn, TRems& into) {
  const std::vector<int> keys(accounts_.begin(), accounts_.end());
  // Passing "%1" as the second argument leaves a placeholder for each batch's key list. Drafts are
  // outside the sum (art_State > 0), so turning a draft operational shows up as a change by all
  // its amounts. The date range excludes the start of the next year.
  const QString sql = QStringLiteral(
                          "select %1, sum(tr_Deb - tr_Cre) from _Transes inner join _Arts on tr_ArtKey = art_Key "
                          "inner join _Accs on tr_AccKey = acc_Key inner join _AccGovPats on acc_GovPatKey = ap_Key "
                          "where (ap_RemCtrl > 0) and (art_State > 0) and (art_Dept = ?) and (art_Date >= ?) and "
                          "(art_Date < ?) and (tr_TotalState = 0) and (tr_AccKey in (%2)) group by %3")
                          .arg(remKeyColumns(), QStringLiteral("%1"), groupByAll());
  for (const TScope& s : scopes_)
    for (size_t from = 0; from < keys.size(); from += kBatch) {
      // One query per scope and batch: 2 scopes and 700 accounts make 4.
      ++remQueries_;
      auto cur = conn.query(sql.arg(keyList(keys, from, std::min(keys.size(), from + kBatch))),
                            {DbValue(s.Dept), DbValue::fromDateTime(s.Start), DbValue::fromDateTime(s.End)});
      while (cur->next()) {
        // Department, year start and account open the key, because one account has a separate
        // remainder in each scope.
        QString key = QStringLiteral("%1|%2|%3").arg(s.Dept).arg(s.Start).arg(cur->value(0).toInt());
        // Columns 2 to 6 are details and 7 to 21 tags. A controlled but empty one is written as
        // "-/N", which keeps it apart from the "-0" of one that is not controlled.
        for (int c = 2; c < 2 + 5 + kTags; ++c)
          key += cur->isNull(c) ? QStringLiteral("-/N") : QStringLiteral("-%1").arg(cur->value(c).toInt());
        TRem& r = into[key];
        r.RemCtrl = cur->value(1).toInt();
        // Debit minus credit, so a positive sum is a debit remainder.
        r.Sum = cur->value(2 + 5 + kTags).toCurrency();
      }
    }
}

// The stamps come last, after every check has passed. writtenVouchers has to run before
// checkVouchers and stamp, which both work on its result.
void TArtApplyCheck::Finish(DbConnection& conn) {
  if (!accounts_.empty()) {
    TRems after;
    readRemainders(conn, after);
    // Joins the two readings by key. A combination found in one reading only has a zero sum in the
    // other: if its last line of 500 is deleted, the change is -500 and the remainder 0.
    std::map<QString, std::pair<TRem, TRem>> both;
    for (const auto& [k, r] : before_)
      both[k].first = r;
    for (const auto& [k, r] : after)
      both[k].second = r;
    for (const auto& [k, ba] : both) {
      // A side without rows has control 0, so the other side's value is used. The query selects
      // controls above 0, so one of the two is set.
      const int ctrl = ba.second.RemCtrl ? ba.second.RemCtrl : ba.first.RemCtrl;
      // With control 1, going from 100 to -50 is a change of -150 to a negative remainder and
      // fails, while going from -80 to -50 is a change of +30 and passes though still negative.
      // Control 2 mirrors this.
      const Currency change = ba.second.Sum - ba.first.Sum, rem = ba.second.Sum;
      // A change toward the allowed side passes, wherever it leaves the
      // remainder.
      const bool fails = (ctrl == 1 && change < Currency() && rem < Currency()) ||
                         (ctrl == 2 && change > Currency() && rem > Currency());
      // The confirmation counts only together with the right to give it. deletes_ covers the whole
      // delta, so one deleted voucher selects the delete message whichever remainder failed.
      if (fails && !(answers_.Rem && mayConfirmRem_))
        raise(deletes_ ? SArtDelRemCtrlMismatch : SArtRemCtrlMismatch, k);
    }
  }
  checkMandatory(conn);
  const std::set<int> vouchers = writtenVouchers(conn);
  checkVouchers(conn, vouchers);
  checkLines(conn);
  stamp(conn, vouchers);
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
  // Only the first placeholder is filled here; the column and the key list stay open, so the same
  // text serves lines by tr_Key and whole vouchers by tr_ArtKey.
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
        // Bit masks again: dets of 5 requires details 1 and 3. Column 2 + i holds detail i (3 to
        // 7) and column 7 + j holds tag j (8 to 22). Only null counts as missing; a stored 0
        // passes.
        const int dets = cur->value(1).toInt(), tags = cur->value(2).toInt();
        QStringList missed;
        for (int i = 1; i <= 5; ++i)
          if ((dets & (1 << (i - 1))) && cur->isNull(2 + i))
            missed << QString::fromUtf8("تفصيلي %1").arg(i);
        for (int j = 1; j <= kTags; ++j)
          if ((tags & (1 << (j - 1))) && cur->isNull(2 + 5 + j))
            missed << QString::fromUtf8("برچسب شماره %1").arg(j);
        // Names everything the line lacks in one message, but stops at the first such line.
        if (!missed.isEmpty())
          raise(SArtMissedDetTag, QStringLiteral("tr_Key %1 {%2}").arg(cur->value(0).toInt()).arg(missed.join(QLatin1Char('\r'))));
      }
    }
  };
  run(written_, "tr_Key");
  run(stateChanged_, "tr_ArtKey");
}

// ---- the writer's rules ----

namespace {

QString braced(const QString& s) { return QStringLiteral("{%1}").arg(s); }

QString solarText(TDateTime date) { return SolarDateToStr(DateTimeToSolar(date)); }

}  // namespace

// Without a HasFacility callback no right is granted, so the strictest rules apply.
bool TArtApplyCheck::has(int facility) const { return writer_.HasFacility && writer_.HasFacility(facility); }

// A header row the apply writes, or under which it writes lines.
void TArtApplyCheck::checkHead(DbConnection& conn, const TDelta& delta, const TDeltaRow& head, bool touchesLines) {
  // A header passed over here does not enter checked_, so writtenVouchers refuses a line later
  // reported for its voucher.
  if (head.Status == TUpdateStatus::usUnmodified && !touchesLines)
    return;
  const auto& hc = delta.Columns;
  const int cKey = columnOf(hc, "art_Key"), cState = columnOf(hc, "art_State"), cDate = columnOf(hc, "art_Date"),
            cDept = columnOf(hc, "art_Dept"), cVersion = columnOf(hc, "art_Version");
  const bool del = head.Status == TUpdateStatus::usDeleted, ins = head.Status == TUpdateStatus::usInserted;
  const QVariant key = valueOf(head, cKey, false);
  bool stored = false;
  TStored st;
  TDateTime storedDate = 0;
  int storedDept = 0, owner = sw_;  // the subsystem is the owning module (art_OwnerSW)
  if (!ins && !key.isNull()) {
    // Locked for the apply (PostgreSQL): its version stays what was read.
    auto cur = conn.query(QStringLiteral("select art_State, art_Version, art_Date, art_Dept, art_OwnerSW, "
                                         "art_CheckerNum from _Arts where art_Key = ?%1")
                              .arg(conn.backend() == DbBackend::PostgreSQL ? QStringLiteral(" for update") : QString()),
                          {DbValue(key.toInt())});
    if (cur->next()) {
      stored = true;
      st.State = cur->value(0).toInt();
      st.Version = cur->value(1).toInt();
      storedDate = cur->value(2).toDateTime();
      storedDept = cur->value(3).toInt();
      owner = cur->value(4).toInt();
      st.Checker = cur->value(5).toVariant();
    }
  }
  if (stored) {
    // Deleted vouchers are entered too. checked_ says the header was judged; changed_, filled
    // below without the deleted ones, says there is a row left to stamp.
    checked_.insert(key.toInt());
    if (st.State != 0 && st.State != 1)
      raise(del ? SArtDeleteInState : SArtModifyInState, braced(ArtStateName(st.State)));
    if (boundToWorkingYear() && !inWorkingYear(storedDate))
      raise(SArtNotInCurrentFY, braced(workingYearText(conn)));
    QString holder;
    if (writer_.LockedByOther && writer_.LockedByOther(key.toInt(), holder))
      raise(SArtEditLockedByOther, braced(holder));
    // A change or delete must say which version it was made on, or a stale
    // client could overwrite or remove what someone saved meanwhile.
    const QVariant sent = valueOf(head, cVersion, false);
    if (sent.isNull())
      raise(SArtVersionMissing, QStringLiteral("art_Key %1").arg(key.toInt()));
    if (sent.toInt() != st.Version)
      raise(SArtVersionMismatch, QStringLiteral("art_Key %1").arg(key.toInt()));
    // Keeps the state, version and checker as they were before the writes; stamp needs them after
    // the row has been overwritten.
    if (!del)
      changed_[key.toInt()] = st;
    // The stored date is judged even when it stays the same, and for deletes; a new date is judged
    // again further down.
    checkDate(conn, storedDate);
  }
  if (del)
    return;
  // What the row changes; the rest stays as stored.
  const QVariant sentState = ins || changed(head, cState) ? valueOf(head, cState, true) : QVariant();
  // For a new voucher st holds its defaults, so one sent without a state counts as a draft.
  const int state = sentState.isNull() ? st.State : sentState.toInt();
  if (state != 0 && state != 1)
    raise(SArtStateChangeDenied, braced(ArtStateName(state)));
  // The accounting module's own facilities for the draft and operational
  // switch; the other modules' editors have their own.
  if (stored && state != st.State && sw_ == 0 && (!has(facArtStateChange) || (state == 1 && !has(facArtOperational))))
    raise(SArtStateChangeDenied, braced(ArtStateName(state)));
  const QVariant sentDate = ins || changed(head, cDate) ? valueOf(head, cDate, true) : QVariant();
  if (sentDate.isNull() && !stored)
    return;  // the NOT NULL constraint answers
  const TDateTime date = sentDate.isNull() ? storedDate : DbValue::fromVariant(sentDate).toDateTime();
  // int() drops the time of day. A voucher that stays on its day was judged above, and the holiday
  // and last-voucher rules apply to a newly given day only.
  if (stored && int(date) == int(storedDate))
    return;
  checkDate(conn, date);
  if (boundToWorkingYear() && !inWorkingYear(date))
    raise(SArtDateNotInCurrentFY, braced(workingYearText(conn)));
  if (!has(facArtHoliday) && holidays_.IsHoliday(conn, date))
    raise(SArtDateHoliday, braced(solarText(date)));
  if (sw_ != 0 || has(facArtAnyDate))
    return;
  // Without 102 no voucher goes before the last one of its module and
  // department in its fiscal year.
  const QVariant sentDept = ins || changed(head, cDept) ? valueOf(head, cDept, true) : QVariant();
  const int dept = sentDept.isNull() ? storedDept : sentDept.toInt();
  loadBooks(conn);
  const TDateTime start = FiscalYearStartOf(solar_, booksStart_, date);
  // The voucher itself is left out, or its own old date could block moving it back. Key 0 stands
  // in for a new one.
  const DbValue last =
      conn.scalar(QStringLiteral("select max(art_Date) from _Arts where art_Dept = ? and art_OwnerSW = ? and "
                                 "art_Date >= ? and art_Date < ? and art_Key <> ?"),
                  {DbValue(dept), DbValue(owner), DbValue::fromDateTime(start),
                   DbValue::fromDateTime(NextFiscalYearStart(solar_, start)), DbValue(key.isNull() ? 0 : key.toInt())});
  // The same day is allowed: with the last voucher on day 10, day 10 passes and day 9 is refused.
  if (!last.isNull() && int(last.toDateTime()) > int(date))
    raise(SArtDateBeforeLast, QString());
}

// The fiscal year of the later of the last voucher date and the start of
// the session's fiscal year (of today's, when the session's is not known).
TDateTime TArtApplyCheck::activeFYStart(DbConnection& conn) {
  // -1 marks a year not worked out yet. Once found it is kept, so every date in the apply is
  // measured against the same year.
  if (activeFY_ >= 0)
    return activeFY_;
  loadBooks(conn);
  TDateTime active =
      writer_.FYEnd > writer_.FYStart ? writer_.FYStart : FiscalYearStartOf(solar_, booksStart_, writer_.Today);
  // The latest date over all departments and modules, unlike the last-voucher rule in checkHead.
  const DbValue last = conn.scalar(QStringLiteral("select max(art_Date) from _Arts"));
  if (!last.isNull() && int(last.toDateTime()) > int(active))
    active = last.toDateTime();
  activeFY_ = FiscalYearStartOf(solar_, booksStart_, active);
  return activeFY_;
}

// An end not after the start means the session has no known year, and then nobody is bound.
bool TArtApplyCheck::boundToWorkingYear() const { return writer_.FYEnd > writer_.FYStart && !has(facChangeWorkingFY); }

bool TArtApplyCheck::inWorkingYear(TDateTime date) const {
  return int(date) >= int(writer_.FYStart) && int(date) < int(writer_.FYEnd);
}

// The session's fiscal year as the client shows it: its first and last day.
QString TArtApplyCheck::workingYearText(DbConnection& conn) {
  loadBooks(conn);
  auto text = [this](TDateTime d) { return solar_ ? solarText(d) : FormatDateTime(QStringLiteral("yyyy/mm/dd"), d); };
  // FYEnd is the first day after the year, so the last day is one less.
  return text(writer_.FYStart) + QLatin1Char('\r') + text(writer_.FYEnd - 1);
}

// Compares whole days. A caller who holds both facilities passes without a query.
void TArtApplyCheck::checkDate(DbConnection& conn, TDateTime date) {
  if (!has(facArtNotToday) && int(date) != int(writer_.Today))
    raise(SArtDateNotToday, QString());
  if (!has(facArtOtherFY)) {
    loadBooks(conn);
    if (int(FiscalYearStartOf(solar_, booksStart_, date)) != int(activeFYStart(conn)))
      raise(SArtDateOtherFY, QString());
  }
}

void TArtApplyCheck::CheckStoredArt(DbConnection& conn, int state, TDateTime date, bool anyYear) {
  if (state != 0 && state != 1)
    raise(SArtModifyInState, braced(ArtStateName(state)));
  // Does not look at the caller's facilities as boundToWorkingYear does; anyYear carries that
  // decision.
  if (!anyYear && writer_.FYEnd > writer_.FYStart && !inWorkingYear(date))
    raise(SArtNotInCurrentFY, braced(workingYearText(conn)));
  auto limits = conn.query(QStringLiteral("select orvsys_PostedDate, orvsys_LockedDate from _orva_SysInf"));
  if (!limits->next())
    return;
  const char* const names[] = {"_ModifyArtPosted", "_ModifyArtLocked"};
  // The limit day itself is closed: with a limit on day 20, day 20 is refused and day 21 passes. A
  // null limit closes nothing, and the posted limit is tested first, so its refusal wins when both
  // apply.
  for (int i = 0; i < 2; ++i)
    if (!limits->isNull(i) && int(date) <= int(limits->value(i).toDateTime()))
      throw EDbError(QString::fromLatin1(names[i]), DbErrorKind::Raised);
}

// The vouchers the apply wrote: an operational one balances and has lines;
// an empty draft only where the system allows it.
std::set<int> TArtApplyCheck::writtenVouchers(DbConnection& conn) {
  std::set<int> arts = writtenArts_;
  const std::vector<int> lines(written_.begin(), written_.end());
  // Asks the tables which vouchers the written lines belong to now, whatever voucher the client
  // placed them under.
  for (size_t from = 0; from < lines.size(); from += kBatch) {
    auto cur = conn.query(QStringLiteral("select distinct tr_ArtKey from _Transes where tr_Key in (%1)")
                              .arg(keyList(lines, from, std::min(lines.size(), from + kBatch))));
    while (cur->next())
      arts.insert(cur->value(0).toInt());
  }
  // A line belongs to a voucher whose header the apply judged: another's
  // state, year and balance were never looked at.
  std::set<int> out = inserted_;
  for (int key : arts) {
    if (!inserted_.count(key) && !checked_.count(key))
      raise(SArtTransOtherArt, QStringLiteral("art_Key %1").arg(key));
    // A deleted voucher is in checked_ but not in changed_, so it passes the test above and is
    // left out of the result.
    if (changed_.count(key))
      out.insert(key);
  }
  return out;
}

void TArtApplyCheck::checkVouchers(DbConnection& conn, const std::set<int>& keys) {
  // -1 means the setting has not been read; it is fetched at the first empty draft.
  int allowEmpty = -1;
  for (int key : keys) {
    // The count takes in all lines, while the balance leaves out those with a tr_TotalState other
    // than 0.
    auto cur = conn.query(
        QStringLiteral("select art_State, (select count(*) from _Transes where tr_ArtKey = art_Key), "
                       "(select sum(tr_Deb - tr_Cre) from _Transes where tr_ArtKey = art_Key and tr_TotalState = 0) "
                       "from _Arts where art_Key = ?"),
        {DbValue(key)});
    if (!cur->next())
      continue;
    const int state = cur->value(0).toInt(), lines = cur->value(1).toInt();
    const Currency diff = cur->isNull(2) ? Currency() : cur->value(2).toCurrency();
    cur.reset();
    // An operational voucher without lines is refused whatever the setting says. A draft with
    // lines may be out of balance; the difference matters from state 1 up.
    if (lines == 0) {
      if (state == 0 && allowEmpty < 0)
        allowEmpty = conn.scalar(QStringLiteral("select orvsys_AllowEmptyDraftArts from _orva_SysInf")).toInt();
      if (state != 0 || allowEmpty <= 0)
        raise(SArtEmptyNotAllowed, QStringLiteral("art_Key %1").arg(key));
    } else if (state != 0 && diff != Currency()) {
      raise(SArtDebCreNotEqual, QStringLiteral("art_Key %1").arg(key));
    }
  }
}

// The lines written, and every line of a voucher that stops being a draft:
// an amount in an operational voucher, and the transaction control of the
// account and of each detail in any.
void TArtApplyCheck::checkLines(DbConnection& conn) {
  // Each expression yields 0 or the control that was broken: 3 when a credit stands on a
  // debit-only party, 4 when a debit stands on a credit-only one.
  QString joins, ctrl = QStringLiteral(
                     "(case when (ac.acc_TransCtrl = 3 and tr_Cre <> 0) or (ac.acc_TransCtrl = 4 and tr_Deb <> 0) "
                     "then ac.acc_TransCtrl else 0 end)");
  for (int i = 1; i <= 5; ++i) {
    // Outer joins keep lines with empty details. The control is then null, neither comparison
    // holds, and the case gives 0.
    joins += QStringLiteral(" left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key").arg(i);
    ctrl += QStringLiteral(
                ", (case when (d%1.det_TransCtrl = 3 and tr_Cre <> 0) or (d%1.det_TransCtrl = 4 and tr_Deb <> 0) "
                "then d%1.det_TransCtrl else 0 end)")
                .arg(i);
  }
  const QString sql =
      QStringLiteral(
          "select tr_Key, art_State, tr_Deb, tr_Cre, %1 from _Transes inner join _Arts on tr_ArtKey = art_Key "
          "inner join _Accs ac on ac.acc_Key = tr_AccKey%2 where %3 in (%4)")
          .arg(ctrl, joins);
  auto run = [&](const std::set<int>& keys, const char* column) {
    const std::vector<int> v(keys.begin(), keys.end());
    for (size_t from = 0; from < v.size(); from += kBatch) {
      auto cur = conn.query(sql.arg(QLatin1String(column), keyList(v, from, std::min(v.size(), from + kBatch))));
      while (cur->next()) {
        const int line = cur->value(0).toInt();
        if (cur->value(1).toInt() > 0 && cur->value(2).toCurrency() == Currency() &&
            cur->value(3).toCurrency() == Currency())
          raise(SArtTransZeroAmount, QStringLiteral("tr_Key %1").arg(line));
        for (int party = 0; party <= 5; ++party) {
          // Column 4 is the account and 5 to 9 are details 1 to 5, so the account is reported
          // before its details.
          const int c = cur->value(4 + party).toInt();
          if (c == 0)
            continue;
          const QString who = party == 0 ? QString::fromUtf8("حساب") : QString::fromUtf8("تفصيلي %1").arg(party);
          raise(c == 3 ? SArtTransDebOnly : SArtTransCreOnly, QStringLiteral("tr_Key %1 ").arg(line) + braced(who));
        }
      }
    }
  };
  run(written_, "tr_Key");
  run(stateChanged_, "tr_ArtKey");
}

// The server's stamps on the vouchers the apply wrote, whatever the client
// sent: the version (1 for a new voucher, one up on a stored one), who inserted or changed
// it, and the checker of an operational voucher (the caller, unless it was
// operational with a checker already).
void TArtApplyCheck::stamp(DbConnection& conn, const std::set<int>& keys) {
  // Without a positive user number the stamps are null.
  const DbValue me = writer_.UserNum > 0 ? DbValue(writer_.UserNum) : DbValue();
  for (int key : keys) {
    // Read back from the table, so the checker follows the state the apply really left.
    const int state = conn.scalar(QStringLiteral("select art_State from _Arts where art_Key = ?"), {DbValue(key)}).toInt();
    if (inserted_.count(key)) {
      conn.execute(QStringLiteral("update _Arts set art_Version = 1, art_InserterNum = ?, art_ModifierNum = null, "
                                  "art_CheckerNum = ? where art_Key = ?"),
                   {me, state == 1 ? me : DbValue(), DbValue(key)});
      continue;
    }
    // at() relies on writtenVouchers: a key that is not in inserted_ is in changed_, or this would
    // throw.
    const TStored& st = changed_.at(key);
    DbValue checker;
    if (state == 1)
      checker = st.State == 1 && !st.Checker.isNull() ? DbValue::fromVariant(st.Checker) : me;
    // Counts up from the version read under the lock, so a stored 4 becomes 5 whatever version the
    // client's row wrote.
    conn.execute(QStringLiteral("update _Arts set art_Version = ?, art_ModifierNum = ?, art_CheckerNum = ? where art_Key = ?"),
                 {DbValue(st.Version + 1), me, checker, DbValue(key)});
  }
}
