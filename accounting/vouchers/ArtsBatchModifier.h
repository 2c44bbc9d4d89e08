// The server side of the batch modification of vouchers (request 153): the
// lines a client's selection names get a fixed account or detail, lose a
// detail level, copy one level into another, or have an account turned
// into a detail or a detail into an account by code prefixes.
//
// The client sends the selection as SQL text ("from _Transes ... where
// ..."). It runs only on the read-only connection, as one clause, to read
// the keys of the chosen lines and, for the conversions, each line's new
// detail or account. The rest is the server's own: it locks the chosen
// vouchers (by key) and then their lines (by key), keeps only the lines it
// allows whatever the text said (draft or operational vouchers of
// accounting or receipts and payments, dated after the protection and
// final-posting dates and inside the session's fiscal year, lines that are
// not partial lines of a totalled line, only empty targets when asked),
// asks for the rights the editor would need on each voucher, refuses while
// another session edits one of them, checks every changed line against the
// save's line rules and then writes with its own statements: the lines in
// bulk, each changed voucher's version one up and its modifier stamped. A
// refusal raises before the first write; the caller's transaction leaves
// the books as they were on any failure.
//
//   TArtsBatchModifier m(dm.Connection(), dm.ReadOnlyConnection(), caller, req.documentElement());
//   rep.documentElement().setAttribute("Cnt", m.Run());
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/xml/DOMDocument.h"

#include <QString>
#include <functional>
#include <map>
#include <set>
#include <vector>

class DbConnection;

inline constexpr int ArtsBatchModifyReqNo = 153;
inline constexpr int ArtsBatchModifyFacility = 297;

// The operations, as the dialog's list orders them.
enum TArtsBatchOp : int {
  abmFixedAcc = 0,
  abmFixedDet = 1,
  abmRemoveDet = 2,
  abmCopyDet = 3,
  abmAccToDet = 4,
  abmDetToAcc = 5,
};

// Refusals of the request.
inline constexpr char SArtsBatchBadSelection[] = "Sys Error: the selection of request 153 is not one FROM _Transes clause";
inline constexpr char SArtsBatchBadArgs[] = "Sys Error: request 153 - invalid operation or level";
inline constexpr char SArtsBatchLocked[] =
    "سند شماره %d توسط كاربر ديگري در حال اصلاح است و اصلاح يكباره اسناد انجام نشد.\r%s";
inline constexpr char SArtsBatchLineRule[] = "اصلاح يكباره اسناد انجام نشد: سطر %d سند شماره %d پس از اصلاح قابل قبول نيست.\r%s";
inline constexpr char SArtsBatchAmbiguous[] =
    "اصلاح يكباره اسناد انجام نشد: براي سطر %d سند شماره %d بيش از يك حساب با پيشوندهاي تعيين شده يافت شد.";
// Why a changed line is refused; %s names the party ("حساب" or "تفصيلي n").
inline constexpr char SArtsBatchNotFound[] = "%s يافت نشد.";
inline constexpr char SArtsBatchNotLeaf[] = "%s [%s] عملياتي (سطح آخر) نيست.";
inline constexpr char SArtsBatchDebOnly[] = "%s [%s] فقط گردش بدهكار مي پذيرد.";
inline constexpr char SArtsBatchCreOnly[] = "%s [%s] فقط گردش بستانكار مي پذيرد.";
inline constexpr char SArtsBatchOtherDept[] = "%s [%s] وابسته به بخش ديگري است.";
inline constexpr char SArtsBatchNotRelated[] = "تفصيلي %d [%s] با تفصيليهاي مرتبط حساب [%s] مطابقت ندارد.";

// What request 153 asks for: the selection and the operation (SQL, OP,
// AKey, DKey, DN, SDN) and what the server needs to hold its own limits:
// NE, the only-when-empty flag; APfx, DPfx and DNs, the prefixes and
// pattern levels of the conversions. With CntOnly the request only counts
// the lines a run would change (the dialog's confirmation shows it).
struct TArtsBatchRequest {
  QString SQL;
  int Op = 0, AKey = 0, DKey = 0, DN = 1, SDN = 2;
  bool NullOnly = false, CountOnly = false;
  QString AccPrefix, DetPrefix;
  int DetNums = 31;

  static TArtsBatchRequest Read(const TDOMNode& request);
  // The line column the operation writes.
  QString TargetColumn() const;
};

// Who asks: the caller's user number, rights and departments, the edit
// locks of other sessions and the session's fiscal year.
struct TArtsBatchCaller {
  int UserNum = -1;
  // Raises the access error unless the caller holds the facility.
  std::function<void(int facility)> Need;
  std::function<bool(int dept)> DeptAllowed;
  // Whether another session holds the voucher's edit lock, and who.
  std::function<bool(int artKey, QString& holder)> LockedByOther;
  // [FYStart, FYEnd); both 0 when not known.
  TDateTime FYStart = 0, FYEnd = 0;
};

class TArtsBatchModifier {
 public:
  // Arguments that name no operation or level, and a selection that is not
  // one clause, raise here.
  TArtsBatchModifier(DbConnection& conn, DbConnection& readConn, TArtsBatchCaller caller, const TDOMNode& request);
  ~TArtsBatchModifier();
  TArtsBatchModifier(const TArtsBatchModifier&) = delete;
  TArtsBatchModifier& operator=(const TArtsBatchModifier&) = delete;

  // Changes the lines; answers how many changed.
  int Run();
  // How many lines Run would change, under the same limits; writes nothing.
  int Count();
  bool CountOnly() const { return r_.CountOnly; }

  // The statement the selection runs as, in the backend's SQL.
  QString SelectionSQL() const;

  struct TLine;
  struct TArt;

 private:
  // Line key -> the candidate new values the selection gave (conversions).
  using TCandidates = std::map<int, std::vector<int>>;
  TCandidates readSelection();
  // The selected lines the limits keep and the operation changes, with
  // their new values; their vouchers locked.
  std::vector<TLine> chosenLines();
  void lockVouchers();
  std::vector<TLine> readLines(const std::vector<int>& lineKeys);
  bool allowed(const TLine& line) const;
  void newValues(std::vector<TLine>& lines, const TCandidates& candidates);
  int pickByLevel(const TLine& line, const std::vector<int>& candidates);
  void checkVouchers(const std::vector<TLine>& changed);
  void checkLines(const std::vector<TLine>& changed);
  [[noreturn]] void refuseLine(const TLine& line, const QString& why);
  void write(const std::vector<TLine>& changed);

  DbConnection& conn_;
  DbConnection& readConn_;
  TArtsBatchCaller caller_;
  TArtsBatchRequest r_;
  TDateTime locked_ = 0, posted_ = 0;
  std::set<int> selectedArts_;
  std::map<int, TArt> arts_;
};
