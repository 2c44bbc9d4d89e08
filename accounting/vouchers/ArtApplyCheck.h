// The server's own check of an apply of a voucher definition, in the
// apply's transaction: the remaining-balance control of controlled
// accounts (and of their controlled combinations of details and tags) and
// the mandatory details and tags of the accounts' operation patterns.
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
//   TArtApplyCheck check(swIndex, answers, mayConfirmRem, mayConfirmMan);
//   check.Prepare(conn, delta);                  // before the writes
//   check.LineWritten(lineKey);                  // each line written
//   check.Finish(conn);                          // after them: raises
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>
#include <map>
#include <set>
#include <tuple>
#include <vector>

class DbConnection;
struct TDelta;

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

class TArtApplyCheck {
 public:
  // swIndex: the voucher definition's subsystem (0 accounting, 1 receipt
  // and payment, 4 payroll).
  TArtApplyCheck(int swIndex, TArtConfirmations answers, bool mayConfirmRem, bool mayConfirmManDets);

  // The subsystem of a voucher definition the check serves; -1 for others.
  static int SubsystemOf(int ddId);
  // The facilities that let a user confirm, per subsystem; 0 for none.
  static int RemConfirmFacility(int swIndex);
  static int ManDetsConfirmFacility(int swIndex);

  // Before the writes: locks the controlled accounts the delta touches and
  // reads their remainders.
  void Prepare(DbConnection& conn, const TDelta& delta);
  // A line the apply inserted or changed.
  void LineWritten(int lineKey) { written_.insert(lineKey); }
  // After the writes: raises EDbError with one of the refusals above.
  void Finish(DbConnection& conn);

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

  void addScope(DbConnection& conn, const QVariant& dept, const QVariant& date);
  void addStoredVoucher(DbConnection& conn, int artKey, std::set<int>* lineAccounts);
  void readRemainders(DbConnection& conn, TRems& into);
  void checkMandatory(DbConnection& conn);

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
  TRems before_;
  int remQueries_ = 0;
};
