// The verification of other modules' vouchers into one accounting voucher:
// the request that asks the server for it (159) with the new voucher's
// header and the marked vouchers' keys, the server's answer, and the texts
// the voucher list shows around it (a refusal about one voucher, framed with
// its numbers and date; the report of the new voucher).
//
//   TSWArtsTarget t{date, desc, otherDesc, kind, refNum, naOp ? 1 : 0, dept};
//   const TSWArtsVerified v = SendVerifySWArts(*app, ows, t, keys);  // raises the server's refusal
//   ShowMessage(VerifiedSWArtsText(v, baseNum));
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <vector>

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
