// The two walks of the voucher list's bulk verify and post over the marked
// vouchers: the first counts why rows cannot change (in this order: not in
// the state the change needs, another department the user may not change,
// edited by another user, on or before the protection date or outside the
// user's date rights, on or before the final-posting date), the second
// skips the very same rows. The date rights (852 and 853) are those the
// single change applies; a voucher they forbid is counted and skipped with
// the protected ones, and the server refuses it anyway.
//
//   TArtMarkedStates walk(rules);
//   for (row : marked) walk.Count(row);
//   if (!walk.Convertible()) { show(walk.Message()); return; }
//   ... ask walk.Message() ...; for (row : marked) if (walk.Skip(row) == TArtSkip::None) send(row);
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <array>
#include <functional>

enum class TArtSkip { None, WrongState, OtherDept, Edited, Protected, Posted };

struct TArtMarkedRow {
  int Key = 0;
  int State = 0;
  int Dept = 0;
  TDateTime Date = 0;
};

struct TArtBulkRules {
  bool Post = false;  // post (2 to 3), else verify (1 to 2)
  // Without the other-department facility (130, post 131) the vouchers of
  // other departments are skipped.
  bool SkipOtherDepts = false;
  int UserDept = 0;
  TDateTime LckDate = 0, PDate = 0;  // 0: none
  std::function<bool(int key)> IsEdited;
  // The user's date rights over a voucher date (852, 853).
  std::function<bool(TDateTime date)> DateAllowed;
};

class TArtMarkedStates {
 public:
  explicit TArtMarkedStates(TArtBulkRules rules) : rules_(std::move(rules)) {}

  TArtSkip Skip(const TArtMarkedRow& row) const;
  // The first walk: counts the row.
  void Count(const TArtMarkedRow& row);
  int Marked() const { return marked_; }
  int Counted(TArtSkip why) const { return counts_[size_t(why)]; }
  int Convertible() const { return counts_[size_t(TArtSkip::None)]; }
  // The message before the change: the marked count, each non-zero count,
  // and the question (or the closing line when none can change).
  QString Message() const;
  // The state a converted row gets.
  int NewState() const { return rules_.Post ? 3 : 2; }

 private:
  TArtBulkRules rules_;
  int marked_ = 0;
  std::array<int, 6> counts_{};
};
