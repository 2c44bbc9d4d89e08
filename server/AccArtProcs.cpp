/*
 * Carries out the database work on vouchers (_Arts) and their lines (_Transes): procedures that
 * change state, move, close periods, copy, total and reorder, and row rules that guard and number
 * vouchers written row by row. RegisterProcedures binds the zsp_ names to functions taking the
 * connection and named parameters, and AddRules puts the rules on their tables. Refusals are
 * thrown as EDbError of kind Raised. When a voucher changes date or department, its old place is
 * closed before the row is written and a new one given after. Closing dates are cached per thread
 * for one transaction, and whoever writes them must drop that cache.
 */
#include "server/AccArtProcs.h"

#include "client/AccHU.h"
#include "platform/data/RowRules.h"
#include "platform/db/DbBulkRows.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/DbProcedures.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Variant.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <mutex>
#include <vector>

namespace {

// The name is the whole text of the error, so a caller can tell the refusals apart by it. It does
// not return, so the code after a failed check needs no else.
[[noreturn]] void raise(const char* name) { throw EDbError(QString::fromLatin1(name), DbErrorKind::Raised); }

// A parameter that was not passed reads as 0, the same as a passed 0. Where the difference counts
// the caller must ask has() itself, as changeState does for AUserDept.
int intParam(DbProcParams& p, const char* name) { return p.has(QString::fromLatin1(name)) ? p.value(QString::fromLatin1(name)).toInt() : 0; }
bool boolParam(DbProcParams& p, const char* name) { return p.has(QString::fromLatin1(name)) && p.value(QString::fromLatin1(name)).toBool(); }

// What the checks need to know before a voucher is touched. readArt fills it by position, so the
// fields must stay in the order of the columns in its select.
struct TArt {
  int Key = 0;
  int Dept = 0;
  int State = 0;
  int OwnerSW = 0;
  TDateTime Date = 0;
};

// Returns false and leaves art as it was when no voucher has the key, so the caller can raise its
// own not-found name.
bool readArt(DbConnection& conn, int key, TArt& art) {
  auto cur = conn.query(QStringLiteral("select art_Key, art_Dept, art_State, art_OwnerSW, art_Date from _Arts where art_Key = ?"), {DbValue(key)});
  if (!cur->next())
    return false;
  art = {cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toInt(), cur->value(3).toInt(), cur->value(4).toDateTime()};
  return true;
}

// The two closing days as one read of _orva_SysInf gives them. They move independently:
// finalPostArts only goes forward, while lockArts can set its day back or remove it.
struct TLimitDates {
  TDateTime Locked = 0;  // 0: none
  TDateTime Posted = 0;
};

// A null date, or no system row at all, comes back as 0, which within() takes as no limit.
TLimitDates limitDates(DbConnection& conn) {
  TLimitDates d;
  auto cur = conn.query(QStringLiteral("select orvsys_LockedDate, orvsys_PostedDate from _orva_SysInf"));
  if (cur->next()) {
    d.Locked = cur->isNull(0) ? 0 : cur->value(0).toDateTime();
    d.Posted = cur->isNull(1) ? 0 : cur->value(1).toDateTime();
  }
  return d;
}

// Compares whole days, and the limit day itself is closed: with a limit of 45000 a voucher dated
// 45000.75 is inside, one dated 45001 is not.
bool within(TDateTime date, TDateTime limit) { return limit != 0 && int(date) <= int(limit); }

// The protected and final-post dates as a write read them, and the dates
// of the vouchers whose lines it wrote: each line of the write asks for
// them again. Kept for the transaction that read them, on its thread. A
// write of the dates (the procedures below, a row of _orva_SysInf through
// the rules) forgets them all, a voucher written through the rules the
// vouchers' dates.
struct TWriteDates {
  // Conn and Serial together say which transaction the rest belongs to; one connection runs many
  // transactions, so the pointer alone is not enough. A null Conn matches no connection and marks
  // the cache as empty.
  const DbConnection* Conn = nullptr;
  uint64_t Serial = 0;
  TLimitDates Limits;
  // From art_Key to art_Date: writing 200 lines of one voucher asks the table for its date once.
  std::map<int, TDateTime> ArtDates;
};

// One cache per thread needs no lock. Work on a second connection in the same thread pushes the
// first one's dates out, which costs another read but gives no wrong answer.
thread_local TWriteDates writeDates;

// Null outside a transaction: each statement then stands alone.
TWriteDates* datesOfWrite(DbConnection& conn) {
  if (!conn.inTransaction())
    return nullptr;
  if (writeDates.Conn != &conn || writeDates.Serial != conn.transactionSerial()) {
    // Emptied first and labelled last: if limitDates throws, Conn is still null and the next call
    // reads again instead of using dates that were not filled.
    writeDates = TWriteDates();
    writeDates.Limits = limitDates(conn);
    writeDates.Conn = &conn;
    writeDates.Serial = conn.transactionSerial();
  }
  return &writeDates;
}

// With Conn null the next datesOfWrite reads the limits again, even within the same transaction.
void forgetWriteDates() { writeDates = TWriteDates(); }

// -1 stands for a caller that checked the department itself.
void checkDept(const TArt& art, int userDept, const char* denied) {
  // Department 0 is compared like others; only a negative number skips the test.
  if (userDept >= 0 && art.Dept != userDept)
    raise(denied);
}

// ---- state changes ----

struct TStateChange {
  const char* NotFound;
  const char* Denied;
  const char* WrongState;
  // The one state the voucher must be in, and the one it gets.
  int From, To;
  const char* UserColumn;  // set to the user number (verify, post) or cleared
  // True for the way back: the column becomes null whatever AUserNum says. A user number of 0 or
  // less gives null as well.
  bool ClearUser;
};

// Shared body of verifying, posting and their reversals. The checks go key, department, state,
// dates, and the first that fails names the error, so a user of another department hears of the
// denial and not of the voucher's state.
void changeState(DbConnection& conn, DbProcParams& p, const TStateChange& c) {
  TArt art;
  if (!readArt(conn, intParam(p, "AKey"), art))
    raise(c.NotFound);
  checkDept(art, p.has(QStringLiteral("AUserDept")) ? intParam(p, "AUserDept") : -1, c.Denied);
  if (art.State != c.From)
    raise(c.WrongState);
  // A change of state either way is a change of the voucher: not inside
  // the closed periods.
  const TLimitDates d = limitDates(conn);
  // Final posting is asked before protection, here and in the other date checks, so a day closed
  // by both is reported as posted.
  if (within(art.Date, d.Posted))
    raise("_ModifyArtPosted");
  if (within(art.Date, d.Locked))
    raise("_ModifyArtLocked");
  const int user = intParam(p, "AUserNum");
  const DbValue who = c.ClearUser || user <= 0 ? DbValue() : DbValue(user);
  // A column name cannot be bound, so it goes into the text; it comes from the constants in
  // RegisterProcedures. State and user change in one statement and so cannot disagree.
  conn.execute(QStringLiteral("update _Arts set art_State = ?, %1 = ? where art_Key = ?").arg(QString::fromLatin1(c.UserColumn)),
               {DbValue(c.To), who, DbValue(art.Key)});
}

// ---- move ----

// The voucher numbers are those of one fiscal year (of the whole table when
// they never restart); a move swaps a voucher with its neighbour of the
// same date.
struct TFiscalYear {
  TDateTime Start = 0, End = 0;  // End exclusive; both 0: the whole table
};

// How the books number their vouchers. Without a start date the defaults stay, so Reset is false
// and the whole table is one sequence, whatever the reset flag in the row says.
struct TNumbering {
  bool Reset = false, Solar = false;
  TDateTime Start = 0;

  static TNumbering read(DbConnection& conn) {
    TNumbering n;
    auto cur = conn.query(QStringLiteral(
        "select orvsys_StartDate, orvsys_StartDateIsFarsi, orvsys_ResetArtNumEachYear from _orva_SysInf"));
    if (cur->next() && !cur->isNull(0)) {
      n.Start = cur->value(0).toDateTime();
      n.Solar = cur->value(1).toBool();
      n.Reset = cur->value(2).toBool();
    }
    return n;
  }
  // Walks from the books' start one fiscal year at a time until the next start lies after the
  // date. With years starting on days 100, 465 and 830, day 470 gives the year from 465 to 830;
  // day 465 itself belongs to that year too.
  TFiscalYear yearOf(TDateTime date) const {
    if (!Reset)
      return {};
    // All dates before the books' start share one period. The mark -1e9 stands for its missing
    // first day, and scopeOf and yearCondition know it by its sign.
    if (int(date) < int(Start))
      return {-1e9, Start};
    TDateTime y = Start, next = NextFiscalYearStart(Solar, y);
    // The loop ends only because each call gives a later day than the one before.
    while (int(next) <= int(date)) {
      y = next;
      next = NextFiscalYearStart(Solar, y);
    }
    return {y, next};
  }
  // The indexed scope: the year's start, one value for all when the
  // numbers never restart, none before the books start.
  static DbValue scopeOf(const TFiscalYear& fy) {
    if (fy.Start == 0 && fy.End == 0)
      return DbValue::fromDateTime(0);
    // Null is also what a voucher waiting for its place holds. The unique indexes do not compare
    // nulls with each other, so they do not guard the numbers before the books' start.
    return fy.Start < 0 ? DbValue() : DbValue::fromDateTime(fy.Start);
  }
};

// Adds its values to params in the order of its question marks: none, one or two. The caller must
// add the text at the matching point of its own condition, or the bound values shift against their
// marks.
QString yearCondition(const TFiscalYear& fy, QVector<DbValue>& params) {
  if (fy.Start == 0 && fy.End == 0)
    return QStringLiteral("1 = 1");
  // Before the books' start the year has no first day (its start is only a
  // mark, no date a database can read).
  if (fy.Start < 0) {
    params << DbValue::fromDateTime(fy.End);
    return QStringLiteral("art_Date < ?");
  }
  params << DbValue::fromDateTime(fy.Start) << DbValue::fromDateTime(fy.End);
  return QStringLiteral("art_Date >= ? and art_Date < ?");
}

void moveArt(DbConnection& conn, DbProcParams& p) {
  TArt art;
  if (!readArt(conn, intParam(p, "AKey"), art))
    raise("_MoveArtNotFound");
  checkDept(art, intParam(p, "AUserDept"), "_MoveDeptArtAccessDenied");
  const bool inDept = boolParam(p, "InDept");
  const int other = AccArts::MoveNeighbour(conn, art.Key, boolParam(p, "AnUp"), inDept);
  // No neighbour in that direction, as for the first voucher of a year moved up, is no error: the
  // call ends without a change.
  if (other == 0)
    return;
  TArt near;
  readArt(conn, other, near);
  // Numbers follow the dates, so two vouchers may trade places only within one day. As the days
  // are equal, testing art.Date against the limits below covers the neighbour too.
  if (int(near.Date) != int(art.Date))
    raise("_MoveArtDateMismatch");
  const TLimitDates d = limitDates(conn);
  if (within(art.Date, d.Posted))
    raise("_MoveArtPosted");
  if (within(art.Date, d.Locked))
    raise("_MoveArtLocked");
  // The overall numbers always change places, and the numbers in the
  // department too when both vouchers are of one department (as the list
  // shows them after the move).
  QStringList columns{QStringLiteral("art_Num")};
  if (near.Dept == art.Dept)
    columns << QStringLiteral("art_NumInDept");
  for (const QString& column : columns) {
    const DbValue mine =
        conn.scalar(QStringLiteral("select %1 from _Arts where art_Key = ?").arg(column), {DbValue(art.Key)});
    const DbValue theirs =
        conn.scalar(QStringLiteral("select %1 from _Arts where art_Key = ?").arg(column), {DbValue(other)});
    const QString set = QStringLiteral("update _Arts set %1 = ? where art_Key = ?").arg(column);
    conn.execute(set, {theirs, DbValue(art.Key)});
    conn.execute(set, {mine, DbValue(other)});
  }
}

// ---- protection and final posting ----

TDateTime dateParam(DbProcParams& p) {
  const DbValue v = p.value(QStringLiteral("ADate"));
  // A null date becomes 0, which lockArts takes as removing the protection and finalPostArts
  // refuses.
  return v.isNull() ? 0 : v.toDateTime();
}

// Sets the protection day without comparing it with the old one, so it can move either way. The
// time of day is cut off, and day 0 is stored as null.
void lockArts(DbConnection& conn, DbProcParams& p) {
  const TDateTime date = dateParam(p);
  conn.execute(QStringLiteral("update _orva_SysInf set orvsys_LockedDate = ?"),
               {int(date) == 0 ? DbValue() : DbValue::fromDateTime(TDateTime(int(date)))});
  // The limits cached for the running transaction are out of date now, and rows written later in
  // it must be measured against the new day.
  forgetWriteDates();
}

void finalPostArts(DbConnection& conn, DbProcParams& p) {
  const TDateTime date = TDateTime(int(dateParam(p)));
  if (date == 0)
    throw EDbError(QStringLiteral("Sys Error: zsp_FinalPostArts needs a date"), DbErrorKind::Raised);
  // Read for the comparison with the present posting day: the same day again is accepted, an
  // earlier one is refused.
  const TLimitDates d = limitDates(conn);
  // The final-posting date only moves forward.
  if (d.Posted != 0 && date < int(d.Posted))
    throw EDbError(QStringLiteral("Sys Error: zsp_FinalPostArts - the date is before the final-posting date"), DbErrorKind::Raised);
  // Counts the vouchers that are not finished up to the day: with art_OwnerSW 0 they must be in
  // state 3, the others at least in state 2. The bound is the day after, exclusive, so for day
  // 45000 a voucher dated 45000.9 still counts, being below 45001.
  const int open = conn.scalar(QStringLiteral("select count(art_Key) from _Arts where (((art_OwnerSW = 0) and (art_State <> 3)) "
                                              "or (art_State < 2)) and (art_Date < ?)"),
                               {DbValue::fromDateTime(date + 1)})
                       .toInt();
  if (open > 0)
    raise("_NonPostedArtExistsBeforePostedDate");
  conn.execute(QStringLiteral("update _orva_SysInf set orvsys_PostedDate = ?"), {DbValue::fromDateTime(date)});
  forgetWriteDates();
}

// ---- lines ----

// The voucher lines are added to must be open to change.
TArt appendTarget(DbConnection& conn, int key, const char* notFound) {
  TArt art;
  if (!readArt(conn, key, art))
    raise(notFound);
  const TLimitDates d = limitDates(conn);
  if (within(art.Date, d.Posted))
    raise("_AppendArtPosted");
  if (within(art.Date, d.Locked))
    raise("_AppendArtLocked");
  // A new line would stand outside the totals already made of the others, so a single total line
  // is enough to refuse.
  if (conn.scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_TotalState <> 0"), {DbValue(key)}).toInt() > 0)
    raise("_AppendArtIsTotal");
  return art;
}

// One past the highest order in the voucher, with the lines behind totals counted too, since they
// keep their orders.
int nextOrder(DbConnection& conn, int artKey) {
  return conn.scalar(QStringLiteral("select max(tr_Order) from _Transes where tr_ArtKey = ?"), {DbValue(artKey)}).toInt() + 1;
}

// What a copied line takes over unchanged. The text serves as both insert list and select list, so
// the two match by position. Voucher, order and amounts are not in it because the statements set
// them themselves; tr_ParentKey is not in it either, so a copy does not hang under the total of
// its source.
const char* const kLineColumns =
    "tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_Desc, tr_OtherDesc, tr_Curr, "
    "tr_CurrAmount, tr_Unit, tr_UnitAmount, tr_DueNum, tr_DueDate, tr_RefNum, tr_RefDate, tr_OtherNum, tr_OtherDate, "
    "tr_Tag1, tr_Tag2, tr_Tag3, tr_Tag4, tr_Tag5, tr_Tag6, tr_Tag7, tr_Tag8, tr_Tag9, tr_Tag10, tr_Tag11, tr_Tag12, "
    "tr_Tag13, tr_Tag14, tr_Tag15";

// A line bound to another department does not go into the voucher.
void checkLinesDept(DbConnection& conn, int srcKey, int dept) {
  // The two counts are added only to be compared with 0, so it does not matter that a line with
  // both account and detail bound elsewhere counts twice. Lines behind a total are skipped, as
  // copyArt does not copy them.
  const int bad = conn.scalar(
                          QStringLiteral("select count(*) from _Transes inner join _Accs on tr_AccKey = acc_Key "
                                         "where tr_ArtKey = ? and tr_ParentKey is null and acc_DeptFree = 0 and acc_Dept <> ?"),
                          {DbValue(srcKey), DbValue(dept)})
                      .toInt() +
                  conn.scalar(QStringLiteral("select count(*) from _Transes inner join _Dets on det_Key in "
                                             "(tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key) "
                                             "where tr_ArtKey = ? and tr_ParentKey is null and det_DeptFree = 0 and det_Dept <> ?"),
                              {DbValue(srcKey), DbValue(dept)})
                      .toInt();
  if (bad > 0)
    raise("_CopyArtsDeptMismatch");
}

// Copies the source's lines behind those of the target and returns how many went in. Only the
// target must be open, since the source is just read. Within one department a line bound elsewhere
// refuses the whole copy; between departments the bound lines are left out instead.
void copyArt(DbConnection& conn, DbProcParams& p) {
  const int src = intParam(p, "ASrcKey"), dst = intParam(p, "ADstKey");
  // A copy onto itself would double the voucher's lines, so it is refused before anything is read.
  if (src == dst)
    raise("_CantCopyArtToSelf");
  TArt source;
  if (!readArt(conn, src, source))
    raise("_CopyArtNotFound");
  const TArt target = appendTarget(conn, dst, "_CopyArtNotFound");
  // From another department only the lines free of departments are copied,
  // as the client's copy does; the caller counts the ones left out.
  QString deptFree;
  if (source.Dept != target.Dept)
    deptFree = QStringLiteral(
        " and exists (select 1 from _Accs where acc_Key = tr_AccKey and acc_DeptFree = 1)"
        " and not exists (select 1 from _Dets where det_Key in (tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, "
        "tr_Det5Key) and coalesce(det_DeptFree, 0) <> 1)");
  else
    checkLinesDept(conn, src, target.Dept);
  // Decides which source column feeds which side: reversed, a debit of 100 arrives as a credit of
  // 100.
  const bool reverse = boolParam(p, "AReverse");
  // Added to each source order, so the copied lines keep their sequence and come after the
  // existing ones. With 5 as the highest order in the target, first is 6 and the source orders 1
  // and 2 become 7 and 8.
  const int first = nextOrder(conn, dst);
  // The lines the voucher shows: partial lines stand behind their totals,
  // and a copied total is an ordinary line.
  const QString cols = QString::fromLatin1(kLineColumns);
  // The texts go in through one arg call, which replaces all markers in a single pass; the column
  // list %1 stands in both the insert and the select part.
  const int64_t n = conn.execute(
      QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_Deb, tr_Cre, %1) "
                     "select ?, tr_Order + ?, %2, %3, %1 from _Transes where tr_ArtKey = ? and tr_ParentKey is null%4")
          .arg(cols, reverse ? QStringLiteral("tr_Cre") : QStringLiteral("tr_Deb"),
               reverse ? QStringLiteral("tr_Deb") : QStringLiteral("tr_Cre"), deptFree),
      {DbValue(dst), DbValue(first), DbValue(src)});
  // The source's descriptions replace those of the target, also with null where the source has
  // none.
  if (boolParam(p, "ACopyArtDesc"))
    conn.execute(QStringLiteral("update _Arts set art_Desc = (select s.art_Desc from _Arts s where s.art_Key = ?), "
                                "art_OtherDesc = (select s.art_OtherDesc from _Arts s where s.art_Key = ?) where art_Key = ?"),
                 {DbValue(src), DbValue(src), DbValue(dst)});
  p.setReturnValue(int(n));
}

// Adds one line without amounts for each account the filter finds, by code or by name, behind the
// lines already in the voucher.
void multiAddArt(DbConnection& conn, DbProcParams& p) {
  const int key = intParam(p, "AnArtKey");
  appendTarget(conn, key, "_CopyArtNotFound");
  // The filter is the server's own text; its values come bound, in order.
  QVector<DbValue> values;
  // Reads AnAuxParam1, AnAuxParam2 and so on and stops at the first number that is missing, so a
  // gap would cut off the values after it. There must be as many as the filter has question marks.
  for (int i = 1; p.has(QStringLiteral("AnAuxParam%1").arg(i)); ++i)
    values << p.value(QStringLiteral("AnAuxParam%1").arg(i));
  // The text is put straight after the table name, so it has to bring its own where.
  const QString filter = p.value(QStringLiteral("AnAuxSQL")).toString();
  const QString order = boolParam(p, "AnOrderByName") ? QStringLiteral("acc_Name, acc_Code") : QStringLiteral("acc_Code");
  // The keys are collected and the cursor is closed before the first insert, so no select is open
  // on the connection while lines are written.
  std::vector<int> accs;
  auto cur = conn.query(QStringLiteral("select acc_Key from _Accs %1 order by %2").arg(filter, order), values);
  while (cur->next())
    accs.push_back(cur->value(0).toInt());
  cur.reset();
  int order_ = nextOrder(conn, key);
  // One command, bound anew for each account; only the order and the account change between
  // rounds.
  DbCommand ins(conn, QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Desc, tr_OtherDesc, tr_Deb, tr_Cre) "
                                     "values (?, ?, ?, ?, ?, 0, 0)"));
  const DbValue desc = p.value(QStringLiteral("ADesc")), other = p.value(QStringLiteral("AnOtherDesc"));
  for (int acc : accs) {
    ins.bindAll({DbValue(key), DbValue(order_++), DbValue(acc), desc, other});
    ins.execute();
  }
}

// ---- totals ----

// Side of a line: 1 debit, 2 credit; ACreCtrl 0 takes both.
QString sideCondition(int side) {
  // The text begins with "and", so it can only follow another condition. A line with no amount on
  // either side, as multiAddArt writes it, matches neither 1 nor 2 and is reached only with 0.
  switch (side) {
    case 1: return QStringLiteral(" and tr_Deb > 0");
    case 2: return QStringLiteral(" and tr_Cre > 0");
    default: return QString();
  }
}

// Puts one total line in place of two or more like lines and hangs those under it by tr_ParentKey;
// they are kept, which lets untotalize bring them back. Debits and credits do not mix. Two debits
// of 100 and 50 on one account without details become a total of 150, while a single credit of 30
// beside them stays an ordinary line.
void totalizeArt(DbConnection& conn, DbProcParams& p) {
  const int key = intParam(p, "AnArtKey");
  const int side = intParam(p, "ACreCtrl");
  TArt art;
  if (!readArt(conn, key, art))
    throw EDbError(QStringLiteral("Sys Error: zsp_TotalizeArt - voucher %1 not found").arg(key), DbErrorKind::Raised);
  bool units = false, currs = false;
  {
    auto s = conn.query(QStringLiteral("select orvsys_UnitsInTotal, orvsys_CurrsInTotal from _orva_SysInf"));
    if (s->next()) {
      units = s->value(0).toBool();
      currs = s->value(1).toBool();
    }
  }
  // The system row gives the defaults, and a parameter that is not null overrides them, so a
  // passed false switches off what the books have on.
  const DbValue pu = p.value(QStringLiteral("UnitsInTotal")), pc = p.value(QStringLiteral("CurrsInTotal"));
  if (!pu.isNull())
    units = pu.toBool();
  if (!pc.isNull())
    currs = pc.toBool();
  const QString sideSql = sideCondition(side);
  // Looks at the same side as the work: credits can be totalled after debits, but one side not
  // twice. With side 0 an existing total on either side refuses.
  if (conn.scalar(QStringLiteral("select count(*) from _Transes where tr_ArtKey = ? and tr_TotalState <> 0") + sideSql, {DbValue(key)})
          .toInt() > 0)
    raise("_ArtIsAlreadyTotal");
  // Lines of one account, details and side (and unit and currency when they
  // count) make one total; a group of one line stays as it is.
  QString group = QStringLiteral("tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, "
                                 "case when tr_Deb > 0 then 1 else 2 end");
  if (units)
    group += QStringLiteral(", tr_Unit");
  if (currs)
    group += QStringLiteral(", tr_Curr");
  // Takes ordinary lines only: none behind a total, no totals, none with a tr_OwnerSW other than 0
  // and none that carries a tr_CostArtKey.
  const QString lines = QStringLiteral("from _Transes where tr_ArtKey = ? and tr_ParentKey is null and tr_TotalState = 0 "
                                       "and tr_OwnerSW = 0 and tr_CostArtKey is null") + sideSql;
  // The map finds a group by its text, and orderOfGroups remembers when each first appeared, so
  // the totals are made in the order of the voucher's lines and not in the map's sorting.
  std::map<QString, std::vector<int>> groups;
  std::vector<QString> orderOfGroups;
  auto cur = conn.query(QStringLiteral("select tr_Key, %1 %2 order by tr_Order, tr_Key").arg(group, lines), {DbValue(key)});
  while (cur->next()) {
    QStringList parts;
    // Column 0 is the line's own key, so the group text starts at 1. A null becomes a dash, so
    // lines without a detail fall together: account 7 without details on the debit side gives
    // 7|-|-|-|-|-|1.
    for (int i = 1; i < cur->fieldCount(); ++i)
      parts << (cur->isNull(i) ? QStringLiteral("-") : cur->value(i).toString());
    const QString g = parts.join(QLatin1Char('|'));
    if (!groups.count(g))
      orderOfGroups.push_back(g);
    groups[g].push_back(cur->value(0).toInt());
  }
  cur.reset();
  for (const QString& g : orderOfGroups) {
    const std::vector<int>& parts = groups[g];
    if (parts.size() < 2)
      continue;
    // The first line lends the total its order, texts and other columns, so where the parts differ
    // in these the total shows those of the first.
    const int firstKey = parts.front();
    const QString cols = QString::fromLatin1(kLineColumns);
    DbCommand ins(conn, QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_TotalState, tr_Deb, tr_Cre, %1) "
                                       "select tr_ArtKey, tr_Order, 1, tr_Deb, tr_Cre, %1 from _Transes where tr_Key = ? returning tr_Key")
                          .arg(cols));
    ins.bindAll({DbValue(firstKey)});
    const int total = int(ins.executeReturningKey());
    // The parts must point to the total before the next update, because that one sums the lines
    // whose tr_ParentKey is the total's key.
    for (int part : parts)
      conn.execute(QStringLiteral("update _Transes set tr_ParentKey = ? where tr_Key = ?"), {DbValue(total), DbValue(part)});
    conn.execute(QStringLiteral("update _Transes set tr_Deb = (select sum(c.tr_Deb) from _Transes c where c.tr_ParentKey = ?), "
                                "tr_Cre = (select sum(c.tr_Cre) from _Transes c where c.tr_ParentKey = ?)%1%2 where tr_Key = ?")
                     .arg(units ? QStringLiteral(", tr_UnitAmount = (select sum(c.tr_UnitAmount) from _Transes c where c.tr_ParentKey = ?)") : QString(),
                          currs ? QStringLiteral(", tr_CurrAmount = (select sum(c.tr_CurrAmount) from _Transes c where c.tr_ParentKey = ?)") : QString()),
                 [&] {
                   // The values follow the question marks: one for each of the two amount sums,
                   // one more for each optional sum, and the last for the where. With units and
                   // currencies on that makes five times the same key.
                   QVector<DbValue> v{DbValue(total), DbValue(total)};
                   if (units)
                     v << DbValue(total);
                   if (currs)
                     v << DbValue(total);
                   v << DbValue(total);
                   return v;
                 }());
    // The parts may differ in unit when units were not part of the group, so the unit and amount
    // copied from the first line would not describe the sum.
    if (!units)
      conn.execute(QStringLiteral("update _Transes set tr_Unit = null, tr_UnitAmount = null where tr_Key = ?"), {DbValue(total)});
    if (!currs)
      conn.execute(QStringLiteral("update _Transes set tr_Curr = null, tr_CurrAmount = null where tr_Key = ?"), {DbValue(total)});
  }
}

// The given condition is joined to the test for totals, so ordinary lines are left alone whatever
// it says. The keys are collected before the loop, which changes the very table the select reads.
void untotalize(DbConnection& conn, const QString& where, const QVector<DbValue>& params) {
  std::vector<int> totals;
  auto cur = conn.query(QStringLiteral("select tr_Key from _Transes where tr_TotalState <> 0 and ") + where, params);
  while (cur->next())
    totals.push_back(cur->value(0).toInt());
  cur.reset();
  for (int t : totals) {
    // The parts are freed before their total goes, so no line points to a deleted key. With a null
    // tr_ParentKey they are the voucher's visible lines again, and their own amounts were not
    // changed by the totalling.
    conn.execute(QStringLiteral("update _Transes set tr_ParentKey = null where tr_ParentKey = ?"), {DbValue(t)});
    conn.execute(QStringLiteral("delete from _Transes where tr_Key = ?"), {DbValue(t)});
  }
}

void untotalizeArt(DbConnection& conn, DbProcParams& p) {
  // With side 1 or 2 the total's own amounts decide whether it is undone, so totals of the other
  // side stay.
  untotalize(conn, QStringLiteral("tr_ArtKey = ?") + sideCondition(intParam(p, "ACreCtrl")), {DbValue(intParam(p, "AnArtKey"))});
}

void untotalizeTrans(DbConnection& conn, DbProcParams& p) {
  // The key of an ordinary line finds no total, and the call then changes nothing.
  untotalize(conn, QStringLiteral("tr_Key = ?"), {DbValue(intParam(p, "ATransKey"))});
}

// ---- reorder ----

struct TReorderTarget {
  const char* Table;
  const char* KeyField;
  const char* OrderField;
  const char* OwnerField;
  const char* Joins;
  // Must list the main table and the tables of Joins under the same aliases, since CheckedOrderBy
  // accepts only columns it finds through this list.
  std::initializer_list<const char*> Tables;
  // Distance between neighbouring lines after a reorder: the account,
  // detail and goods sets keep gaps so that the editor can put a line between two
  // others without renumbering the rest.
  int Step = 1;
};

// The joins of the voucher lines' definition, under its aliases.
const TReorderTarget kArtLines{"_Transes", "tr_Key", "tr_Order", "tr_ArtKey",
                               "inner join _Accs ac on tr_AccKey = ac.acc_Key "
                               "left outer join _Dets d1 on tr_Det1Key = d1.det_Key "
                               "left outer join _Dets d2 on tr_Det2Key = d2.det_Key "
                               "left outer join _Dets d3 on tr_Det3Key = d3.det_Key "
                               "left outer join _Dets d4 on tr_Det4Key = d4.det_Key "
                               "left outer join _Dets d5 on tr_Det5Key = d5.det_Key "
                               "left outer join _AccGovPats on ac.acc_GovPatKey = ap_Key "
                               "left outer join _CurrUnits on tr_Curr = cu_Num "
                               "left outer join _Units on tr_Unit = ut_Num "
                               "left outer join _CFCDocs on tr_CFCDocKey = cfcd_Key",
                               {"_Transes", "_Accs ac", "_Dets d1", "_Dets d2", "_Dets d3", "_Dets d4", "_Dets d5",
                                "_AccGovPats", "_CurrUnits", "_Units", "_CFCDocs"}};
// The two tables are joined without aliases, so a column can be named bare as long as its name
// occurs in one of them only.
const TReorderTarget kAccSetLines{"_AccSetLines",
                                  "asl_Key",
                                  "asl_Order",
                                  "asl_SetKey",
                                  "inner join _Accs on asl_AccKey = acc_Key",
                                  {"_AccSetLines", "_Accs"},
                                  AccArts::SetLineStep};
const TReorderTarget kDetSetLines{"_DetSetLines",
                                  "dsl_Key",
                                  "dsl_Order",
                                  "dsl_SetKey",
                                  "inner join _Dets on dsl_DetKey = det_Key",
                                  {"_DetSetLines", "_Dets"},
                                  AccArts::SetLineStep};
const TReorderTarget kMatSetLines{"_MatSetLines",
                                  "msl_Key",
                                  "msl_Order",
                                  "msl_SetKey",
                                  "inner join _Mats on msl_MatKey = mat_Key",
                                  {"_MatSetLines", "_Mats"},
                                  AccArts::SetLineStep};

// Sorts the lines of one owner by the wanted columns and numbers them in that order. If the sort
// gives the keys 31, 12, 20, a Step of 1 writes orders 1, 2, 3, and a Step of s writes s, 2s, 3s.
void reorder(DbConnection& conn, DbProcParams& p, const TReorderTarget& t) {
  QStringList tables;
  for (const char* name : t.Tables)
    tables << QString::fromLatin1(name);
  // The order goes into the statement as text, so what is used is the list CheckedOrderBy built,
  // not the parameter itself.
  QString order = AccArts::CheckedOrderBy(conn, p.value(QStringLiteral("AnOrderBy")).toString(), tables);
  const QString table = QString::fromLatin1(t.Table), key = QString::fromLatin1(t.KeyField);
  // The present order and then the key settle ties, so equal lines keep their sequence and the
  // result does not depend on the database. With an empty AnOrderBy these two alone decide, and
  // the lines are renumbered as they stand.
  order += (order.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromLatin1(t.OrderField) + QStringLiteral(", ") + table + QLatin1Char('.') + key;
  std::vector<int> keys;
  auto cur = conn.query(QStringLiteral("select %1.%2 from %1 %3 where %4 = ? order by %5")
                            .arg(table, key, QString::fromLatin1(t.Joins), QString::fromLatin1(t.OwnerField), order),
                        {DbValue(intParam(p, "AKey"))});
  while (cur->next())
    keys.push_back(cur->value(0).toInt());
  cur.reset();
  // The new order of every line in one bulk write.
  DbBulkRows rows({key, QString::fromLatin1(t.OrderField)});
  rows.reserve(int(keys.size()));
  int n = 0;
  for (int k : keys)
    rows.append({DbValue(k), DbValue(++n * t.Step)});
  conn.bulkUpdate(table, {key}, rows);
}

// ---- numbering ----

// A voucher's numbers follow the date order of its scope: art_Num in its
// fiscal year, art_NumInDept in its fiscal year and department. A voucher
// that comes, goes or changes date or department moves the numbers of the
// ones after it, in the same transaction. The unique indexes over
// art_FYStart guard the numbers; a voucher being placed stands outside
// every scope (a null art_FYStart), and the numbers after it move through
// negative values, so no statement meets a number still taken.
// Numbering serialises on the one system row (PostgreSQL; SQLite's write
// transaction holds the file); an apply of a voucher definition takes it
// first, before the vouchers and accounts it locks.
void lockNumbering(DbConnection& conn) {
  // The row lock lasts until the transaction ends, so it protects the numbering only inside one.
  // Asking again in the same transaction does not wait, so BeforeRow, AfterRow and NumberNewArt
  // can each take it.
  if (conn.backend() == DbBackend::PostgreSQL)
    conn.query(QStringLiteral("select orvsys_StartDate from _orva_SysInf for update"))->next();
}

// A voucher's two numbers together with the department and date that decide which sequences it
// belongs to.
struct TPlaced {
  int Num = 0, NumInDept = 0, Dept = 0;
  TDateTime Date = 0;
};

// Reads what the table holds at this moment: before a row is written that is the old date and
// department, after it the new ones.
bool readPlaced(DbConnection& conn, int key, TPlaced& p) {
  auto cur = conn.query(
      QStringLiteral("select art_Num, art_NumInDept, art_Dept, art_Date from _Arts where art_Key = ?"), {DbValue(key)});
  if (!cur->next())
    return false;
  p = {cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toInt(), cur->value(3).toDateTime()};
  return true;
}

// Adds step to the numbers from `from` on (step 1) or after `from` (step
// -1) in the scope, the voucher key aside, through negative values.
void shiftNumbers(DbConnection& conn, const QString& column, const TFiscalYear& fy, const DbValue& dept, int key,
                  int from, int step) {
  // The values are added in the order their question marks enter the condition. The step goes in
  // front of them at the end, as it stands in the set part.
  QVector<DbValue> params{DbValue(key), DbValue(from)};
  QString where = QStringLiteral("art_Key <> ? and %1 %2 ? and ")
                      .arg(column, step > 0 ? QStringLiteral(">=") : QStringLiteral(">"));
  where += yearCondition(fy, params);
  if (!dept.isNull()) {
    where += QStringLiteral(" and art_Dept = ?");
    params << dept;
  }
  // With step 1 from 3, the numbers 3, 4, 5 become -4, -5, -6 here and 4, 5, 6 in the update
  // below. With step -1 after 3, the numbers 4 and 5 become -3 and -4, then 3 and 4. Changed
  // directly, 3 would meet the 4 that has not moved yet.
  conn.execute(QStringLiteral("update _Arts set %1 = -(%1 + ?) where %2").arg(column, where),
               QVector<DbValue>{DbValue(step)} + params);
  QVector<DbValue> flip;
  // Needs no department: it counts on stored numbers not being negative otherwise, so the negative
  // ones in this year are those just shifted.
  QString negative = QStringLiteral("%1 < 0 and ").arg(column) + yearCondition(fy, flip);
  conn.execute(QStringLiteral("update _Arts set %1 = -%1 where %2").arg(column, negative), flip);
}

// Takes the voucher out of its numbering: the numbers after it move down.
void unplaceArt(DbConnection& conn, const TNumbering& n, int key) {
  TPlaced p;
  if (!readPlaced(conn, key, p))
    return;
  // The voucher leaves its scope first, because the next one is about to take over the number that
  // this row still holds.
  conn.execute(QStringLiteral("update _Arts set art_FYStart = null where art_Key = ?"), {DbValue(key)});
  const TFiscalYear fy = n.yearOf(p.Date);
  // Taking number 3 out of 1 to 5 turns 4 and 5 into 3 and 4. The null department shifts the
  // overall numbers across departments, while the second call stays within the voucher's own.
  shiftNumbers(conn, QStringLiteral("art_Num"), fy, DbValue(), key, p.Num, -1);
  shiftNumbers(conn, QStringLiteral("art_NumInDept"), fy, DbValue(p.Dept), key, p.NumInDept, -1);
}

// Gives the voucher the numbers of its place by date, after the vouchers
// of its own date; the numbers from there on move up.
void placeArt(DbConnection& conn, const TNumbering& n, int key) {
  TPlaced p;
  if (!readPlaced(conn, key, p))
    return;
  const TFiscalYear fy = n.yearOf(p.Date);
  // Counts the other vouchers of the scope dated no later than this one; the place is one more,
  // which is right as long as the numbers have no gaps. With others on days 1, 1 and 3 numbered 1
  // to 3, a voucher of day 1 gets 3 and the old 3 becomes 4.
  auto position = [&](bool inDept) {
    QVector<DbValue> params{DbValue(key), DbValue::fromDateTime(p.Date)};
    QString where = QStringLiteral("art_Key <> ? and art_Date <= ? and ") + yearCondition(fy, params);
    if (inDept) {
      where += QStringLiteral(" and art_Dept = ?");
      params << DbValue(p.Dept);
    }
    return conn.scalar(QStringLiteral("select count(*) from _Arts where ") + where, params).toInt() + 1;
  };
  const int num = position(false), inDept = position(true);
  // Room is made before the voucher comes in, so both of its numbers are free when the update
  // below writes them.
  shiftNumbers(conn, QStringLiteral("art_Num"), fy, DbValue(), key, num, 1);
  shiftNumbers(conn, QStringLiteral("art_NumInDept"), fy, DbValue(p.Dept), key, inDept, 1);
  // Setting art_FYStart brings the voucher back under the unique indexes, so it is written
  // together with the final numbers and not before them.
  conn.execute(QStringLiteral("update _Arts set art_Num = ?, art_NumInDept = ?, art_FYStart = ? where art_Key = ?"),
               {DbValue(num), DbValue(inDept), TNumbering::scopeOf(fy), DbValue(key)});
}

// The server numbers the vouchers, whatever numbers a client sends.
class TArtNumberRule : public TRowRule {
 public:
  // Runs while the table still holds the old row, so unplaceArt finds the old date and department
  // and closes the gap in the sequence the voucher leaves. That is done for a deletion, and for a
  // change only when it moves the voucher.
  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukInsert) {
      // Numbers sent by the client are replaced by 0 and the scope by null, so the new row meets
      // no number in use; AfterRow gives it the real ones.
      if (!row.SetNew(QStringLiteral("art_Num"), 0) || !row.SetNew(QStringLiteral("art_NumInDept"), 0))
        throw EDbError(QStringLiteral("Sys Error: a new voucher is written with art_Num and art_NumInDept"),
                       DbErrorKind::Raised);
      row.SetNew(QStringLiteral("art_FYStart"), QVariant());
      return;
    }
    const QVariant key = row.Old(QStringLiteral("art_Key"));
    if (key.isNull())
      return;
    if (kind == TUpdateKind::ukModify) {
      // An assigned number goes back to its old value, so writing the row leaves the numbering to
      // this rule.
      for (const char* column : {"art_Num", "art_NumInDept", "art_FYStart"})
        if (row.Assigned(QString::fromLatin1(column)))
          row.SetNew(QString::fromLatin1(column), row.Old(QString::fromLatin1(column)));
      // A voucher that keeps its date and department keeps its place, so other changes need
      // neither the lock nor a shift.
      if (!moves(row))
        return;
    }
    // The lock comes before the settings and the voucher's place are read, so another transaction
    // cannot shift the numbers between reading and writing.
    lockNumbering(conn);
    unplaceArt(conn, TNumbering::read(conn), key.toInt());
  }
  // The second half of a move: the table now holds the new date and department, and placeArt
  // counts from them. A deletion needs nothing more, since BeforeRow has already closed the gap.
  void AfterRow(DbConnection& conn, TRowRuleRow& row) override {
    const TUpdateKind kind = row.Kind();
    if (kind == TUpdateKind::ukDelete || (kind == TUpdateKind::ukModify && !moves(row)))
      return;
    const QVariant key =
        kind == TUpdateKind::ukInsert ? row.New(QStringLiteral("art_Key")) : row.Old(QStringLiteral("art_Key"));
    // Without the key the row could not be found again and would stay at number 0 outside every
    // scope, so the write fails instead.
    if (key.isNull())
      throw EDbError(QStringLiteral("Sys Error: a voucher written without its key cannot be numbered"),
                     DbErrorKind::Raised);
    lockNumbering(conn);
    placeArt(conn, TNumbering::read(conn), key.toInt());
    // The numbers travel back to the client.
    TPlaced p;
    if (readPlaced(conn, key.toInt(), p)) {
      row.SetNew(QStringLiteral("art_Num"), p.Num);
      row.SetNew(QStringLiteral("art_NumInDept"), p.NumInDept);
    }
  }

 private:
  // Date and department alone decide a voucher's sequences and place. BeforeRow and AfterRow must
  // use the same test, or a voucher would be taken out of its numbering and not put back.
  static bool moves(const TRowRuleRow& row) {
    return row.Changed(QStringLiteral("art_Date")) || row.Changed(QStringLiteral("art_Dept"));
  }
};

// Protection and final posting close the past to every write of vouchers
// and their lines, whoever sends it: a voucher dated on or before either
// date is not inserted, changed or deleted.
class TArtDatesRule : public TRowRule {
 public:
  // True for the rule on _Transes, whose rows lead to a date only through tr_ArtKey; false for the
  // one on _Arts, whose rows bring art_Date themselves.
  explicit TArtDatesRule(bool lines) : lines_(lines) {}

  void BeforeRow(DbConnection& conn, TRowRuleRow& row, bool&) override {
    // Asked before the adminJob test, so that an administrator's write of vouchers drops the
    // remembered dates too. Outside a transaction the pointer is null and the rule reads what it
    // needs for each row.
    TWriteDates* known = datesOfWrite(conn);
    // A voucher written may change its date.
    if (known && !lines_)
      known->ArtDates.clear();
    // The administrator's deletion of a year's documents passes the dates
    // on purpose, after asking.
    if (conn.adminJob())
      return;
    const TLimitDates limits = known ? known->Limits : limitDates(conn);
    if (limits.Locked == 0 && limits.Posted == 0)
      return;
    const TUpdateKind kind = row.Kind();
    // Writing a line counts as a change of its voucher, so an inserted or deleted line reports
    // Modify as well. A voucher's own row reports what is done to it, as in _DeleteArtLocked.
    const char* op = lines_ || kind == TUpdateKind::ukModify ? "Modify" : kind == TUpdateKind::ukInsert ? "Append" : "Delete";
    std::vector<TDateTime> dates;
    if (lines_) {
      // A line moved from one voucher to another changes both, so either one being closed refuses
      // it. A side that is null is skipped.
      for (const QVariant& art : {row.Old(QStringLiteral("tr_ArtKey")), row.New(QStringLiteral("tr_ArtKey"))}) {
        if (art.isNull())
          continue;
        if (known) {
          const auto it = known->ArtDates.find(art.toInt());
          if (it != known->ArtDates.end()) {
            dates.push_back(it->second);
            continue;
          }
        }
        // Null when there is no such voucher or it has no date: then nothing is checked for it and
        // nothing is remembered.
        const DbValue d = conn.scalar(QStringLiteral("select art_Date from _Arts where art_Key = ?"), {DbValue(art.toInt())});
        if (!d.isNull()) {
          dates.push_back(d.toDateTime());
          if (known)
            known->ArtDates[art.toInt()] = d.toDateTime();
        }
      }
    } else {
      // The old date keeps a voucher from being taken out of a closed period, the new one from
      // being put into it. With a limit of 45000, a change from 45010 to 44990 is refused by its
      // new date.
      for (const QVariant& d : {row.Old(QStringLiteral("art_Date")), row.New(QStringLiteral("art_Date"))})
        if (!d.isNull())
          dates.push_back(DbValue::fromVariant(d).toDateTime());
    }
    for (TDateTime d : dates) {
      if (within(d, limits.Posted))
        throw EDbError(QStringLiteral("_%1ArtPosted").arg(QString::fromLatin1(op)), DbErrorKind::Raised);
      if (within(d, limits.Locked))
        throw EDbError(QStringLiteral("_%1ArtLocked").arg(QString::fromLatin1(op)), DbErrorKind::Raised);
    }
  }

 private:
  bool lines_;
};

// A row of the system information written through the rules may move the
// protected or final-post date.
class TSysInfDatesRule : public TRowRule {
 public:
  void BeforeRow(DbConnection&, TRowRuleRow&, bool&) override { forgetWriteDates(); }
  // Dropped once more after the write, since limits read between the two calls would still be the
  // old ones.
  void AfterRow(DbConnection&, TRowRuleRow&) override { forgetWriteDates(); }
};

// A plain name: a letter or underscore, then letters, digits and underscores. Spaces, dots, quotes
// and brackets do not match.
const QRegularExpression& identifier() {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return re;
}

}  // namespace

namespace AccArts {

// Returns the key of the voucher with the nearest lower number (up) or higher number (down) in the
// same fiscal year, overall or within the department, and 0 when the voucher or such a neighbour
// is missing. It does not compare the dates of the two; moveArt does that.
int MoveNeighbour(DbConnection& conn, int key, bool up, bool inDept) {
  auto cur = conn.query(QStringLiteral("select art_Num, art_NumInDept, art_Dept, art_Date from _Arts where art_Key = ?"), {DbValue(key)});
  if (!cur->next())
    return 0;
  const int num = cur->value(inDept ? 1 : 0).toInt(), dept = cur->value(2).toInt();
  const TDateTime date = cur->value(3).toDateTime();
  cur.reset();
  const QString column = inDept ? QStringLiteral("art_NumInDept") : QStringLiteral("art_Num");
  QVector<DbValue> params{DbValue(num)};
  // Together with the sort direction below this finds the nearest number even across gaps: for 4
  // among 1, 2, 4 and 7, up takes the highest below it, 2, and down the lowest above it, 7.
  QString where = QStringLiteral("%1 %2 ?").arg(column, up ? QStringLiteral("<") : QStringLiteral(">"));
  if (inDept) {
    where += QStringLiteral(" and art_Dept = ?");
    params << DbValue(dept);
  }
  // Kept apart and added last, because the year condition stands at the end of the text, behind
  // the department.
  QVector<DbValue> yp;
  where += QStringLiteral(" and ") + yearCondition(TNumbering::read(conn).yearOf(date), yp);
  params += yp;
  const DbValue other = conn.scalar(QStringLiteral("select art_Key from _Arts where %1 order by %2 %3 %4")
                                        .arg(where, column, up ? QStringLiteral("desc") : QStringLiteral("asc"), conn.dialect().limitClause(1)),
                                    params);
  return other.isNull() ? 0 : other.toInt();
}

// Takes a comma list of order items and returns one built of known columns and a direction; the
// first unknown item throws. An empty order gives an empty text, which reorder completes with its
// own columns. As an example, "(tr_Deb) DESC" comes back as "tr_Deb desc".
QString CheckedOrderBy(DbConnection& conn, const QString& order, const QStringList& tables) {
  // Each table of the select, with the alias it is joined under: its
  // columns are named through the alias, or bare when no other table of the
  // select has a column of that name.
  QHash<QString, QSet<QString>> byAlias;
  // In how many of the joined tables a column name occurs; a bare name is accepted only at exactly
  // 1. Among the voucher lines det_Key comes from five joins and is refused, while d1.det_Key is
  // found through its alias.
  QHash<QString, int> bare;
  bool lines = false;
  for (const QString& entry : tables) {
    // The entry "_Dets d1" gives table _Dets and alias d1; one without an alias goes by the
    // table's own name. Aliases and columns are kept in lower case, so the spelling of an item
    // does not matter.
    const QStringList parts = entry.simplified().split(QLatin1Char(' '));
    const QString table = parts.value(0), alias = parts.value(1, table).toLower();
    lines = lines || table.compare(QLatin1String("_Transes"), Qt::CaseInsensitive) == 0;
    // The condition lets no row through, but the result still has its column names, so the check
    // follows the tables as they are and needs no list kept by hand.
    auto cur = conn.query(QStringLiteral("select * from %1 where 1 = 0").arg(table));
    QSet<QString>& cols = byAlias[alias];
    for (int i = 0; i < cur->fieldCount(); ++i) {
      const QString name = cur->fieldName(i).toLower();
      cols.insert(name);
      ++bare[name];
    }
  }
  QStringList items;
  // The split is at every comma, so an expression with a comma inside falls into pieces, and these
  // fail the name test below.
  for (QString item : order.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    // Tabs and line breaks become single spaces here, which is why one space before desc or asc is
    // enough to look for.
    item = item.simplified();
    if (item.isEmpty())
      continue;
    QString direction;
    const QString lower = item.toLower();
    if (lower.endsWith(QLatin1String(" desc")) || lower.endsWith(QLatin1String(" asc"))) {
      direction = lower.endsWith(QLatin1String(" desc")) ? QStringLiteral(" desc") : QStringLiteral(" asc");
      item = item.left(item.lastIndexOf(QLatin1Char(' '))).trimmed();
    }
    // Compared in lower case and without spaces, so the layout of the expression does not matter.
    // What goes into the list is the fixed text below, not the one that came in.
    QString expr = item.toLower();
    expr.remove(QLatin1Char(' '));
    // The voucher editor's debit lines first.
    if (lines && (expr == QLatin1String("(casewhentr_cre>0then1else0end)") || expr == QLatin1String("casewhentr_cre>0then1else0end"))) {
      items << QStringLiteral("(case when tr_Cre > 0 then 1 else 0 end)") + direction;
      continue;
    }
    // A name the editor wraps in parentheses.
    if (item.startsWith(QLatin1Char('(')) && item.endsWith(QLatin1Char(')')))
      item = item.mid(1, item.size() - 2).trimmed();
    const int dot = item.indexOf(QLatin1Char('.'));
    const QString alias = dot < 0 ? QString() : item.left(dot), column = dot < 0 ? item : item.mid(dot + 1);
    // The column must be a plain name and known, either bare in one table only or under an alias
    // of this select. Since the item is put into the statement as it was spelled, both tests have
    // to hold.
    const bool known = identifier().match(column).hasMatch() &&
                       (dot < 0 ? bare.value(column.toLower()) == 1
                                : identifier().match(alias).hasMatch() && byAlias.value(alias.toLower()).contains(column.toLower()));
    if (!known)
      throw EDbError(QStringLiteral("Sys Error: the order item \"%1\" is not a column of the lines").arg(item.left(60)),
                     DbErrorKind::Raised);
    items << item + direction;
  }
  return items.join(QStringLiteral(", "));
}

// Numbers the whole table anew by date; vouchers of one date keep the sequence of their present
// numbers, and the key settles ties. Numbers 2, 5 and 9 of one year become 1, 2 and 3.
void NumberAllArts(DbConnection& conn) {
  const TNumbering n = TNumbering::read(conn);
  struct TRow {
    int Key, Dept;
    TDateTime Date;
  };
  std::vector<TRow> rows;
  auto cur =
      conn.query(QStringLiteral("select art_Key, art_Dept, art_Date from _Arts order by art_Date, art_Num, art_Key"));
  while (cur->next())
    rows.push_back({cur->value(0).toInt(), cur->value(1).toInt(), cur->value(2).toDateTime()});
  cur.reset();
  if (rows.empty())
    return;
  // First the vouchers leave their scopes and the numbers go below zero, so the bulk update meets
  // no number still in use. The extra one moves 0 as well: 0 becomes -1 and 5 becomes -6.
  conn.execute(QStringLiteral(
      "update _Arts set art_FYStart = null, art_Num = -art_Num - 1, art_NumInDept = -art_NumInDept - 1"));
  // A counter starts at 0 when its year, or its year and department, first appears, and is raised
  // before use, so numbers begin at 1. Vouchers before the books' start count under the mark -1e9,
  // in a sequence of their own.
  std::map<double, int> nums;
  std::map<std::pair<double, int>, int> inDept;
  DbBulkRows out({QStringLiteral("art_Key"), QStringLiteral("art_Num"), QStringLiteral("art_NumInDept"),
                  QStringLiteral("art_FYStart")});
  out.reserve(int(rows.size()));
  for (const TRow& r : rows) {
    const TFiscalYear fy = n.yearOf(r.Date);
    out.append(
        {DbValue(r.Key), DbValue(++nums[fy.Start]), DbValue(++inDept[{fy.Start, r.Dept}]), TNumbering::scopeOf(fy)});
  }
  conn.bulkUpdate(QStringLiteral("_Arts"), {QStringLiteral("art_Key")}, out);
}

// Lets a caller take the numbering lock ahead of its other row locks, so two writes do not wait
// for each other in opposite order.
void LockNumbering(DbConnection& conn) { lockNumbering(conn); }

// For a voucher that is in the table but not numbered yet. It is placed without being taken out
// first, so a voucher that already has its numbers would leave a gap behind.
void NumberNewArt(DbConnection& conn, int key) {
  lockNumbering(conn);
  placeArt(conn, TNumbering::read(conn), key);
}

// The rule objects are made once and shared by each TRowRules passed in, so they must hold nothing
// that belongs to a single write; what a write has to remember is kept in the thread's writeDates.
void AddRules(TRowRules& rules) {
  static const std::shared_ptr<TRowRule> artDates = std::make_shared<TArtDatesRule>(false);
  static const std::shared_ptr<TRowRule> lineDates = std::make_shared<TArtDatesRule>(true);
  static const std::shared_ptr<TRowRule> numbers = std::make_shared<TArtNumberRule>();
  rules.Add(QStringLiteral("_Arts"), artDates);
  rules.Add(QStringLiteral("_Arts"), numbers);
  rules.Add(QStringLiteral("_Transes"), lineDates);
  static const std::shared_ptr<TRowRule> sysInfDates = std::make_shared<TSysInfDatesRule>();
  rules.Add(QStringLiteral("_orva_SysInf"), sysInfDates);
}

void RegisterProcedures() {
  static std::once_flag once;
  // The names are registered once per process, however often and from whichever threads this is
  // called.
  std::call_once(once, [] {
    auto reg = [](const char* name, DbProcedure p) { DbProcedures::registerProcedure(QString::fromLatin1(name), std::move(p)); };
    // The change is filled by position: three error names, the state before, the state after, the
    // user column and whether to clear it.
    reg("zsp_VerifyArt", [](DbConnection& c, DbProcParams& p) {
      changeState(c, p, {"_VerifyArtNotFound", "_VerifyDeptArtAccessDenied", "_VerifyArtNotOperational", asOperational, asVerified,
                         "art_VerifierNum", false});
    });
    reg("zsp_PostArt", [](DbConnection& c, DbProcParams& p) {
      changeState(c, p, {"_PostArtNotFound", "_PostDeptArtAccessDenied", "_PostArtNotVerified", asVerified, asFinal, "art_PosterNum", false});
    });
    reg("zsp_DeverifyArt", [](DbConnection& c, DbProcParams& p) {
      changeState(c, p, {"_DeverifyArtNotFound", "_DeverifyDeptArtAccessDenied", "_DeverifyArtNotVerified", asVerified, asOperational,
                         "art_VerifierNum", true});
    });
    // Takes back the posting alone: art_PosterNum becomes null, while art_VerifierNum stays, as
    // the voucher returns to the verified state.
    reg("zsp_DepostArt", [](DbConnection& c, DbProcParams& p) {
      changeState(c, p, {"_DepostArtNotFound", "_DepostDeptArtAccessDenied", "_DepostArtNotPosted", asFinal, asVerified, "art_PosterNum", true});
    });
    reg("zsp_MoveArt", moveArt);
    reg("zsp_LockArts", lockArts);
    reg("zsp_FinalPostArts", finalPostArts);
    reg("zsp_CopyArt", copyArt);
    reg("zsp_MultiAddArt", multiAddArt);
    reg("zsp_TotalizeArt", totalizeArt);
    reg("zsp_UntotalizeArt", untotalizeArt);
    reg("zsp_UntotalizeTrans", untotalizeTrans);
    reg("zsp_ReorderArt", [](DbConnection& c, DbProcParams& p) { reorder(c, p, kArtLines); });
    reg("zsp_ReorderAccSet", [](DbConnection& c, DbProcParams& p) { reorder(c, p, kAccSetLines); });
    reg("zsp_ReorderDetSet", [](DbConnection& c, DbProcParams& p) { reorder(c, p, kDetSetLines); });
    reg("zsp_ReorderMatSet", [](DbConnection& c, DbProcParams& p) { reorder(c, p, kMatSetLines); });
  });
}

}  // namespace AccArts
