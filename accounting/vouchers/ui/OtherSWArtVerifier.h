// The verification of other modules' vouchers into one accounting voucher:
// the request that asks the server for it (159) with the new voucher's
// header and the marked vouchers' keys, the server's answer, and the texts
// the voucher list shows around it (a refusal about one voucher, framed with
// its numbers and date; the report of the new voucher).
//
//   TSWArtsTarget t{date, desc, otherDesc, kind, refNum, naOp ? 1 : 0, dept};
//   const TSWArtsVerified v = SendVerifySWArts(*app, ows, t, keys);  // raises the server's refusal
//   ShowMessage(VerifiedSWArtsText(v, baseNum));
//
// The list's road: TOtherSWArtVerifier, one run over the marked rows of a
// module's voucher list (VerifyOtherSWArts), each step refusing with the
// voucher's numbers before anything changes.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <vector>

class TArtListCDSFrame;
class TOrvaCltApp;

// The header of the accounting voucher the server makes.
struct TSWArtsTarget {
  TDateTime Date = 0;
  QString Desc, OtherDesc;
  int Kind = 0;
  int RefNum = 0;
  int State = 0;  // 1 when the system's new vouchers are operational (NAOp)
  int Dept = 0;
};

// The header of a new accounting voucher of the department, as the user
// fills it in the accounting editor's new-voucher dialog of an unshown
// editor of the current fiscal year (date: the dialog's starting date, 0
// for the editor's own); cancelling it aborts silently. State follows the
// system's flag for new vouchers.
TSWArtsTarget AskNewAccArtHeader(int dept, TDateTime date);

struct TSWArtsVerified {
  int Key = 0, Num = 0, NumInDept = 0;
};

TSWArtsVerified SendVerifySWArts(TOrvaCltApp& app, int ownerSW, const TSWArtsTarget& target,
                                 const std::vector<int>& keys);

// The refusal about one marked voucher: the common first line, the reason,
// and the voucher's numbers and solar date.
QString SWArtVerifyErrorText(const QString& reason, int numInDept, int num, const QString& solarDate);
[[noreturn]] void RaiseVerifyError(const QString& reason, int numInDept, int num, const QString& solarDate);

// The report of the new voucher: its numbers, key and base number.
QString VerifiedSWArtsText(const TSWArtsVerified& v, int baseNum);

inline constexpr char SSWArtVerifyNeedsGrid[] =
    "براي انجام اينكار، لازم است تا در فرم نمايش فهرست اسناد، از مولفه جدول استفاده شده باشد.";
inline constexpr char SSWArtVerifyConfirm[] =
    "تبديل وضعيت اسناد به \"تاييد شده\" (انعكاس اسناد در يك سند حسابداري).\r\rتعداد اسناد علامتگذاري شده: "
    "%d\r\rمشخصات سند حسابداري منعكس كننده اسناد:\rتاريخ: %s\rشرح عمومي: %s\rبخش (شعبه): %s\r\rآيا ادامه "
    "عمليات (تاييد اسناد علامتگذاري شده و تشكيل سند حسابداري) را تاييد ميكنيد؟";
inline constexpr char SSWArtTargetDept[] =
    "بخش (شعبه) سند حسابداري بايد با بخش يا شعبه اسناد علامتگذاري شده يكسان باشد.";
inline constexpr char SSWArtTargetDate[] = "تاريخ سند حسابداري نبايد از تاريخ اسناد علامتگذاري شده كوچكتر باشد.";

// One verification of other modules' vouchers from their list.
class TOtherSWArtVerifier {
 public:
  explicit TOtherSWArtVerifier(TArtListCDSFrame* frame);

  TArtListCDSFrame* Frame;
  bool RefuseOtherDepts = false;
  std::vector<int> Keys;
  int Dept = -1;
  TDateTime LatestDate = 0;
  TSWArtsTarget Target;
  TSWArtsVerified Result;

  void Execute();
  // The rights to start an accounting voucher, then the module's verify
  // facility for an independent user; the other departments' facility
  // decides RefuseOtherDepts.
  void CheckRights();
  // Marks the current row when none is; each marked row checked and kept.
  void CollectMarked();
  // The current row: its edit lock, state, department, fiscal year and the
  // protection and final-posting dates.
  void CheckArt();
  // The header of the new accounting voucher from the accounting editor's
  // new-voucher dialog (cancel aborts), then CheckTarget.
  void PrepareTarget();
  // The header's department and date against the marked vouchers.
  void CheckTarget() const;
  bool Confirm();
  void SendRequest();
  void UpdateRows();

 private:
  void checkLock(int key) const;
};

// The verification of a module list's marked vouchers (the current one when
// none is marked) into one new accounting voucher.
void VerifyOtherSWArts(TArtListCDSFrame* frame);
