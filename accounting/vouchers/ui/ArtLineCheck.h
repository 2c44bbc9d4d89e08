// The line check of the voucher editor: every line of the shown voucher is
// checked against the definitions of its account and detail accounts
// without saving. The kinds of check are the ticked items of the editor's
// CheckArtMenu; the editor's btn_CheckArtClick walks the lines, asks the
// server whether the details fit the account (request 115) and reports each
// problem that ArtLineProblems finds at once, asking whether to go on.
#pragma once

#include <QStringList>
#include <array>

inline constexpr char SArtCheckNoKind[] = "هيچيك از گزينههاي \"انواع بررسي\" علامتگذاري نشدهاند.";
inline constexpr char SArtCheckWait[] = "بررسي درستي سطرهاي سند";
inline constexpr char SArtCheckGoOn[] = "\rبررسي سطرهاي سند ادامه يابد؟";
inline constexpr char SArtCheckDone[] = "بررسي درستي سطرهاي سند به پايان رسيد.";
inline constexpr char SArtCheckDetMismatch[] = "تفصيلي %d با تعريف حساب مطابقت ندارد.";
inline constexpr char SArtCheckDetMissing[] = "حساب طبق تعريف داراي تفصيلي %d ميباشد كه درج نشده است.";
inline constexpr char SArtCheckNoCurrs[] = "حساب و هيچيك از تفصيليها نميتوانند داراي عمليات ارزي باشند.";
inline constexpr char SArtCheckNoCurr[] = "مبلغ ارز درج شده ولي نوع ارز تعيين نشده است.";
inline constexpr char SArtCheckCurrsDiffer[] = "نوع ارز قابل قبول براي %s با نوع ارز قابل قبول براي %s مطابقت ندارد.";
inline constexpr char SArtCheckCurrOfLine[] = "نوع ارز قابل قبول براي %s با نوع ارز درج شده در سطر سند مطابقت ندارد.";
inline constexpr char SArtCheckNoUnits[] = "حساب و هيچيك از تفصيليها نميتوانند داراي مقدار يا تعداد باشند.";
inline constexpr char SArtCheckNoUnit[] = "مقدار يا تعداد درج شده ولي واحد آن تعيين نشده است.";
inline constexpr char SArtCheckUnitsDiffer[] =
    "واحد مقدار يا تعداد قابل قبول براي %s با واحد مقدار يا تعداد قابل قبول براي %s مطابقت ندارد.";
inline constexpr char SArtCheckUnitOfLine[] =
    "واحد مقدار يا تعداد قابل قبول براي %s با واحد مقدار يا تعداد درج شده در سطر سند مطابقت ندارد.";
inline constexpr char SArtCheckAccBlocked[] = "حساب مسدود است.";
inline constexpr char SArtCheckDetBlocked[] = "تفصيلي %d مسدود است.";
inline constexpr char SArtCheckAccName[] = "حساب";
inline constexpr char SArtCheckDetName[] = "تفصيلي %d";

// The kinds of check, one bit per item of CheckArtMenu in the menu's order.
enum TArtCheckKind : unsigned {
  ackAccDets = 1u << 0,      // mi_CA_AccDets
  ackMissedDets = 1u << 1,   // mi_CA_MissedDets
  ackCurr = 1u << 2,         // mi_CA_Curr
  ackUnit = 1u << 3,         // mi_CA_Unit
  ackAccCtrl = 1u << 4,      // mi_CA_AccCtrl
  ackDetCtrl = 1u << 5,      // mi_CA_DetCtrl
  ackBlockedAccs = 1u << 6,  // mi_CA_BlockedAccs
  ackBlockedDets = 1u << 7,  // mi_CA_BlockedDets
};
inline constexpr int ArtCheckKindCount = 8;

// What the check reads of one line. Index 0 of the arrays is the account,
// 1 to 5 the detail levels; a level without a detail reads as zeros.
struct TArtLineFacts {
  bool Debit = false, Credit = false;  // a non-zero amount on that side
  bool HasCurrAmount = false, HasUnitAmount = false;
  int Curr = 0, Unit = 0;
  std::array<int, 6> CurrState{}, DefaultCurr{}, UnitState{}, DefaultUnit{}, TransCtrl{};
  std::array<bool, 6> Blocked{};
  // Request 115's answer per detail level: 1 the detail does not fit the
  // account, 2 the account requires a detail there and none is given.
  std::array<int, 5> DetErrors{};
};

// The problems of the line for the kinds asked, in the order the user sees
// them.
QStringList ArtLineProblems(const TArtLineFacts& line, unsigned kinds);
