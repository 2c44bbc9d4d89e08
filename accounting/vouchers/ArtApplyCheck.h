// The server's own check of an apply of a voucher definition, in the
// apply's transaction: what the editor checks before it saves, decided
// again with the caller's rights (the states a voucher may be written in
// and moved between, its version, the dates the caller may use, another
// session's edit lock, the balance of an operational voucher, the amounts
// and transaction control of the lines), the remaining-balance control of
// controlled accounts (and of their controlled combinations of details and
// tags) and the mandatory details and tags of the accounts' operation
// patterns. The server's stamps (version, modifier, inserter, checker)
// replace what the client sent.
//
// The client checks both before it saves, over remainders it read without
// a lock, so two users could both pass. Here the controlled accounts the
// apply touches are locked first, in key order (FOR UPDATE on PostgreSQL;
// SQLite's write transaction holds the file), their remainders are read
// before any row is written and again after the last one, and a remainder
// that moved to the wrong side of its control is refused, as is a line of
// an operational voucher without a detail or tag its account requires;
// each unless the apply carries the user's confirmation and the user holds
// the facility that allows it.
//
//   TArtApplyCheck check(swIndex, answers, mayConfirmRem, mayConfirmMan, writer);
//   check.Prepare(conn, delta);                  // before the writes: raises
//   check.HeadInserted(artKey);                  // each new voucher
//   check.ArtWritten(artKey);                    // each header changed, line deleted
//   check.LineWritten(lineKey);                  // each line written
//   check.Finish(conn);                          // after them: raises
#pragma once

#include "office/calendar/CalenHolidays.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "server/ArtWriter.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

class DbConnection;
struct TDelta;
struct TDeltaRow;

// The confirmations the user gave the client's line check; the apply's
// request carries them as <ArtConfirm Rem="1" ManDets="1"/>.
struct TArtConfirmations {
  bool Rem = false;      // remaining-balance discrepancies
  bool ManDets = false;  // missing mandatory details and tags
};
inline constexpr char SArtConfirmElement[] = "ArtConfirm";

// Refusals, translated by the accounting error tables.
inline constexpr char SArtRemCtrlMismatch[] = "_ArtRemCtrlMismatch";
inline constexpr char SArtDelRemCtrlMismatch[] = "_ArtDelRemCtrlMismatch";
inline constexpr char SArtMissedDetTag[] = "_ArtMissedDetTag";
// A stored voucher verified or final: not changed, not deleted ({state}).
inline constexpr char SArtModifyInState[] = "_ArtModifyInState";
inline constexpr char SArtDeleteInState[] = "_ArtDeleteInState";
// A state other than draft or operational, or a change of state without
// the facilities.
inline constexpr char SArtStateChangeDenied[] = "_ArtStateChangeDenied";
// Someone saved the voucher since the client read it; or the change or
// delete does not say which version it was made on.
inline constexpr char SArtVersionMismatch[] = "_ArtVersionMismatch";
inline constexpr char SArtVersionMissing[] = "_ArtVersionMissing";
inline constexpr char SArtDebCreNotEqual[] = "_ArtDebCreNotEqual";
inline constexpr char SArtEmptyNotAllowed[] = "_ArtEmptyNotAllowed";
inline constexpr char SArtTransZeroAmount[] = "_ArtTransZeroAmount";
// A line written or deleted in a voucher whose header the apply did not
// carry.
inline constexpr char SArtTransOtherArt[] = "_ArtTransOtherArt";
// The transaction control of an account or detail ({which}).
inline constexpr char SArtTransDebOnly[] = "_ArtTransDebOnly";
inline constexpr char SArtTransCreOnly[] = "_ArtTransCreOnly";
// Dates: another day than today without 852, another fiscal year than the
// active one without 853, before the module and department's last voucher
// without 102.
inline constexpr char SArtDateNotToday[] = "_ArtDateNotToday";
inline constexpr char SArtDateOtherFY[] = "_ArtDateOtherFY";
inline constexpr char SArtDateBeforeLast[] = "_ArtDateBeforeLast";
// A stored voucher outside the session's fiscal year is neither changed nor
// deleted, and no voucher is given a date outside it ({start\rend}).
inline constexpr char SArtNotInCurrentFY[] = "_ArtNotInCurrentFY";
inline constexpr char SArtDateNotInCurrentFY[] = "_ArtDateNotInCurrentFY";
// A holiday without facility 6 ({date}).
inline constexpr char SArtDateHoliday[] = "_ArtDateHoliday";

// The facilities the check reads.
enum : int {
  facArtHoliday = 6,
  facArtAnyDate = 102,
  facArtOperational = 105,
  facArtStateChange = 271,
  facArtNotToday = 852,
  facArtOtherFY = 853,
  // Changing the fiscal year one works in: the server is not told which
  // year the user chose, so the session's year binds only users without it.
  facChangeWorkingFY = 217,
};

class TArtApplyCheck {
 public:
  // swIndex: the voucher definition's subsystem (0 accounting, 1 receipt
  // and payment, 4 payroll).
  TArtApplyCheck(int swIndex, TArtConfirmations answers, bool mayConfirmRem, bool mayConfirmManDets, TArtWriter writer);

  // The subsystem of a voucher definition the check serves; -1 for others.
  static int SubsystemOf(int ddId);
  // The facilities that let a user confirm, per subsystem; 0 for none.
  static int RemConfirmFacility(int swIndex);
  static int ManDetsConfirmFacility(int swIndex);

  // Before the writes: locks the controlled accounts the delta touches and
  // reads their remainders.
  void Prepare(DbConnection& conn, const TDelta& delta);
  // A voucher the apply inserted.
  void HeadInserted(int artKey) { inserted_.insert(artKey); }
  // A stored voucher whose header the apply changed or one of whose lines
  // it deleted (written lines name their vouchers themselves).
  void ArtWritten(int artKey) { writtenArts_.insert(artKey); }
  // A line the apply inserted or changed.
  void LineWritten(int lineKey) { written_.insert(lineKey); }
  // After the writes: raises EDbError with one of the refusals above.
  void Finish(DbConnection& conn);

  // The caller's date rights over one voucher date (852 and 853), for the
  // requests that change a stored voucher outside an apply; raises.
  void CheckDateRights(DbConnection& conn, TDateTime date) { checkDate(conn, date); }
  // What the editor's save asks of a stored voucher whose lines a request
  // changes outside an apply: a draft or operational one, of the session's
  // fiscal year unless anyYear, dated after the protection and final
  // posting dates; raises.
  void CheckStoredArt(DbConnection& conn, int state, TDateTime date, bool anyYear);

  // Remainders read by Prepare and Finish, for the tests and the benchmark.
  int RemQueries() const { return remQueries_; }

 private:
  // A department and fiscal year whose remainders the apply changes.
  struct TScope {
    int Dept = 0;
    TDateTime Start = 0, End = 0;  // [Start, End)
    bool operator<(const TScope& o) const { return std::tie(Dept, Start) < std::tie(o.Dept, o.Start); }
  };
  struct TRem {
    int RemCtrl = 0;
    Currency Sum;
  };
  using TRems = std::map<QString, TRem>;  // by scope and remainder key

  void loadBooks(DbConnection& conn);
  bool has(int facility) const;
  void addScope(DbConnection& conn, const QVariant& dept, const QVariant& date);
  void addStoredVoucher(DbConnection& conn, int artKey, std::set<int>* lineAccounts);
  void readRemainders(DbConnection& conn, TRems& into);
  void checkMandatory(DbConnection& conn);
  // The writer's rules over one header row, before the writes.
  void checkHead(DbConnection& conn, const TDelta& delta, const TDeltaRow& head, bool touchesLines);
  void checkDate(DbConnection& conn, TDateTime date);
  TDateTime activeFYStart(DbConnection& conn);
  // Whether the session's fiscal year binds the caller, and holds the date.
  bool boundToWorkingYear() const;
  bool inWorkingYear(TDateTime date) const;
  QString workingYearText(DbConnection& conn);
  // The vouchers the apply wrote: the new ones and the stored ones it
  // changed (read with the stored values before the writes).
  std::set<int> writtenVouchers(DbConnection& conn);
  void checkVouchers(DbConnection& conn, const std::set<int>& keys);
  void checkLines(DbConnection& conn);
  void stamp(DbConnection& conn, const std::set<int>& keys);

  int sw_;
  TArtConfirmations answers_;
  bool mayConfirmRem_, mayConfirmMan_;
  bool deletes_ = false;
  bool solar_ = false;
  TDateTime booksStart_ = 0;
  std::set<TScope> scopes_;
  std::set<int> accounts_;  // controlled, locked
  std::set<int> written_;
  std::set<int> stateChanged_;  // vouchers turned from draft to operational
  TArtWriter writer_;
  struct TStored {
    int State = 0, Version = 0;
    QVariant Checker;
  };
  std::map<int, TStored> changed_;  // stored vouchers the apply changes, as read
  std::set<int> checked_;           // stored vouchers whose header rows were judged
  std::set<int> inserted_;
  std::set<int> writtenArts_;
  TDateTime activeFY_ = -1;
  TCalenHolidays holidays_;
  TRems before_;
  int remQueries_ = 0;
};
