// Closing off the past from the main window: protection of the vouchers up
// to a date (none may be changed, deleted or inserted there; the date moves
// freely or is removed) and their final posting up to a date (irreversible:
// the date only moves forward and every voucher up to it must be in its
// last state). Both dates live in _orva_SysInf; the server checks the
// facility (120, 121) and the rule, and the system information's copy of a
// date changes only after the server took it.
//
//   RegisterArtDateCommands();   // mi_LockArts, mi_PostArts
#pragma once

inline constexpr char SProtectArtsCaption[] = "حفاظت اسناد قبلي از اصلاح";
inline constexpr char SProtectArtsPrompt[] =
    "اسناد قبلي (مربوط به تاريخ زير و پيش از آن) از هر نوع اصلاحي محافظت خواهند شد.";
inline constexpr char SProtectArtsConfirm[] =
    "اسناد مربوط به تاريخ %s و پيش از آن از هر نوع اصلاحي حفاظت خواهند شد. اصلاح يا حذف اسناد قبلي و نيز تنظيم سند "
    "جديد در بين اسناد قبلي ميسر نخواهد بود.\r\rآيا تاييد ميكنيد؟";
inline constexpr char SProtectArtsRemoveConfirm[] =
    "تاريخ وارد نشده است. اين به معني حذف تاريخ مربوط به \"محافظت اسناد قبلي از اصلاح\" ميباشد. اسناد از اين پس "
    "محافظت نخواهند شد.\r\rآيا تاييد ميكنيد؟";
inline constexpr char SProtectArtsDone[] = "اسناد تاريخ %s و پيش از آن در حالت محافظت شده قرار گرفتند.";
inline constexpr char SProtectArtsRemoved[] =
    "تاريخ مربوط به محافظت اسناد از اصلاح حذف شد. اسناد از اين پس در برابر اصلاح محافظت نخواهند شد.";

inline constexpr char SFinalPostWarning[] =
    "ثبت قطعي اسناد تا يك \"تاريخ\" به خصوص انجام ميشود. لطفا به نكات زير توجه كنيد: \r\r1 - پس از درج تاريخ \"به "
    "هيچ وجه\" امكان انصراف يا بازگشت به تاريخ قبلتر را نخواهيد داشت.\r\r2 - تمامي اسناد حسابداري در تاريخ مزبور و پيش "
    "از آن بايد در وضعيت \"نهايي شده\" قرار داشته باشند.\r\r3 - اسناد ساير نرمافزارها در تاريخ مزبور و پيش از آن بايد "
    "در وضعيت \"تاييد شده\" قرار داشته باشند.\r\rآيا ادامه عمليات را تاييد ميكنيد؟";
inline constexpr char SFinalPostCaption[] = "ثبت قطعي (و غيرقابل بازگشت) اسناد";
inline constexpr char SFinalPostPrompt[] =
    "اسناد قبلي (مربوط به تاريخ زير و پيش از آن) غيرقابل اصلاح خواهند شد و اين حالت به هيچ وجه قابل بازگشت نخواهد بود.";
inline constexpr char SFinalPostEmpty[] = "تاريخ ثبت قطعي نبايد خالي باشد.";
inline constexpr char SFinalPostBackwards[] = "تاريخ وارد شده نبايد قبل از تاريخ ثبت قطعي كنوني (%s) باشد.";
inline constexpr char SFinalPostConfirm[] =
    "اسناد مربوط به تاريخ %s و پيش از آن غيرقابل اصلاح خواهند بود. حذف اسناد قبلي و نيز تنظيم سند جديد در بين اسناد "
    "قبلي نيز ميسر نخواهد بود. تاريخ مزبور قابل برگشت به عقب نخواهد بود.\r\rآيا تاييد ميكنيد؟";
inline constexpr char SFinalPostBackup[] =
    "اكيدا توصيه ميكنيم: پيش از ثبت قطعي اسناد، از وضعيت موجود سيستم پشتيبان تهيه كنيد. آيا ترجيح ميدهيد عمليات در "
    "اين مرحله \"متوقف\" گردد؟";
inline constexpr char SFinalPostDone[] = "اسناد تاريخ %s و پيش از آن ثبت قطعي شدند.";
inline constexpr char SFinalPostBlocked[] =
    "تمامي اسناد حسابداري در تاريخ ثبت قطعي (%s) و پيش از آن بايد در وضعيت \"نهايي شده\" باشند. اسناد ساير "
    "نرمافزارها بايد در وضعيت \"تاييد شده\" باشند. %d سند در كل سيستم، در وضعيت(هاي) فوق قرار ندارند. ثبت قطعي اسناد "
    "ميسر نيست.";

inline constexpr int ProtectArtsFacility = 120;
inline constexpr int FinalPostArtsFacility = 121;

// The protection date: chosen, confirmed, sent (request 113).
void ProtectArtsUpToDate();
// The final-posting date: warned, chosen, confirmed twice, counted, sent
// (request 114).
void FinalPostArtsUpToDate();
// The main window's mi_LockArts and mi_PostArts.
void RegisterArtDateCommands();
