// The counts and checks that the accounts tree screen's bulk commands read
// before they send their requests: the accounts under a code (for the
// renumbering dialog) and the checks of copying the operational details of
// a detail group as accounts under an account. Codes and keys go into the
// statements as parameters.
#pragma once

#include <QString>

inline constexpr char SDetToAccNoDets[] = "هيچ تفصيلي عملياتي براي كپي يافت نشد.";
inline constexpr char SDetToAccDigits[] =
    "وضعيت زيرگروههاي حساب، گنجايش تعداد ارقام تفصيليهاي عملياتي را ندارد.\r\rتعداد ارقام زيرگروه حساب: "
    "%d\rبزرگترين شماره تفصيلي: %d";
inline constexpr char SDetToAccInnerAcc[] =
    "يك حساب \"غيرعملياتي\" از قبل با شماره متناظر با يكي از تفصيليهاي عملياتي در سيستم موجود است. انجام عمليات در "
    "اين شرايط ميسر نيست.\r\rكد حساب موجود: %s\rنام حساب موجود: %s";
inline constexpr char SDetToAccAllExist[] = "تمام تفصيليهاي عملياتي از قبل داراي حسابهاي متناظر ميباشند.";
inline constexpr char SDetToAccConfirm[] =
    "كپي تفصيليهاي عملياتي به زيرگروه يك حساب:\r\rتفصيلي سرگروه: %s  %s\rحساب سرگروه: %s  %s\r\rتعداد تفصيليهاي "
    "عملياتي: %d\rتعداد حسابهاي متناظر (موجود از قبل): %d\rتعداد حسابهاي متناظر (جديد): %d\r\rآيا ادامه عمليات را "
    "تاييد ميكنيد؟";

inline constexpr char SAccToDetNoAccs[] = "هيچ حساب عملياتي براي كپي يافت نشد.";
inline constexpr char SAccToDetDigits[] =
    "وضعيت زيرگروههاي تفصيلي، گنجايش تعداد ارقام حسابهاي عملياتي را ندارد.\r\rتعداد ارقام زيرگروه تفصيلي: "
    "%d\rبزرگترين شماره حساب: %d";
inline constexpr char SAccToDetInnerDet[] =
    "يك تفصيلي \"غيرعملياتي\" از قبل با شماره متناظر با يكي از حسابهاي عملياتي در سيستم موجود است. انجام عمليات در "
    "اين شرايط ميسر نيست.\r\rكد تفصيلي موجود: %s\rنام تفصيلي موجود: %s";
inline constexpr char SAccToDetAllExist[] = "تمام حسابهاي عملياتي از قبل داراي تفصيليهاي متناظر ميباشند.";
inline constexpr char SAccToDetConfirm[] =
    "كپي حسابهاي عملياتي به زيرگروه يك تفصيلي:\r\rحساب سرگروه: %s  %s\rتفصيلي سرگروه: %s  %s\r\rتعداد حسابهاي "
    "عملياتي: %d\rتعداد تفصيليهاي متناظر (موجود از قبل): %d\rتعداد تفصيليهاي متناظر (جديد): %d\r\rآيا ادامه عمليات را "
    "تاييد ميكنيد؟";

// The accounts whose code starts with `code`, the account itself included.
int CountAccsUnderCode(const QString& code);
// The same for the details.
int CountDetsUnderCode(const QString& code);

// The operational details directly under the detail group and how many of
// them an account under the target account already matches by number.
struct TDetToAccCounts {
  int Details = 0;
  int Existing = 0;
};

// Raises when there is nothing to copy, when the largest number has more
// digits than the account's children take, when a non-operational child of
// the account holds one of the numbers, or when every detail has its
// account already.
TDetToAccCounts CheckDetToAccCopy(int detKey, int accKey, int accChildDigits);

// The confirmation asked before the copy.
QString DetToAccConfirmText(const QString& detCode, const QString& detName, const QString& accCode,
                            const QString& accName, const TDetToAccCounts& counts);

// The mirror of the detail tree: the operational accounts directly under
// the account group (Details counts them) and how many a detail under the
// target detail already matches by number; the same refusals.
TDetToAccCounts CheckAccToDetCopy(int accKey, int detKey, int detChildDigits);
QString AccToDetConfirmText(const QString& accCode, const QString& accName, const QString& detCode,
                            const QString& detName, const TDetToAccCounts& counts);
