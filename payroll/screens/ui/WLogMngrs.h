// The reorganisers of the salary posting logs and back-pay logs, which the
// log lists call on the logs their user chose: several posting logs of one
// month merged into a new log (request 274), back-pay difference records
// deleted by logs or one by one (request 275), several back-pay logs of a
// month merged into a new one, a person's differences in several of them
// added up into one record (request 276). Each reads the records concerned
// within the list's department and unit filter and the user's departments,
// shows what it will do, asks, and sends one request; the server judges
// the same rights again. A refusal or nothing to do raises (a message, or a
// silent abort); the caller refreshes its list in every case.
//
//   TWMainMergeMngr::Run(2, "4,7", desc, otherDesc, params);
//   TWBPDelMngr::DeleteRecords(logKey, "31,32", params);
#pragma once

#include <QString>
#include <memory>
#include <vector>

class TDataSet;
class TWDeptOUParams;

inline constexpr char SWLogNothingFound[] =
    "هيچ رکوردي براي ادامه عمليات يافت نشد.\rاحتمالا رکوردها مربوط به بخشهاي ديگرياند يا توسط ساير کاربران "
    "حذف شدهاند.";
inline constexpr char SWMainMergeConfirm[] =
    "تاييد تشکيل يک سابقه ثبت حقوق جديد از تلفيق %d سابقه ثبت حقوق:\r\r%d رکورد اصلي حقوق از سوابق مزبور، به "
    "سابقه جديد منتقل خواهند شد.\r\rآيا ادامه عمليات را تاييد ميکنيد؟";
inline constexpr char SWBPMonthMismatch[] = "Sys Error: Month mismatch in TWBPMergeMngr.Run!";
inline constexpr char SWBPAfterVoucher[] =
    "%d رکورد تفاوت معوقه پس از تشکيل سند \"حقوق\" از اطلاعات اصلي مربوط، ثبت شده است.\rتغييرات ناشي از اين "
    "معوقه(ها) در اطلاعات اصلي حقوق اعمال شدهاند ولي در سند حقوق منعکس نشدهاند.\rحذف اين سوابق منجر به بروز "
    "اختلاف ميان مبالغ اطلاعات اصلي حقوق و سند حقوق خواهد شد.\r\rقاعدتا از روي اين سوابق معوقه بايد به صورت "
    "مستقل سند دستمزد تشکيل شود.";
inline constexpr char SWBPAfterVoucherAsk[] = "آيا حذف اين سوابق را (با پذيرفتن خطرات ناشي از حذف) تاييد ميکنيد؟";
inline constexpr char SWBPAfterVoucherRefused[] = "حذف اين سوابق (با توجه به اختيارات کاربر) ميسر نيست.";
inline constexpr char SWBPDelRequest[] = "درخواست حذف %d رکورد تفاوت ناشي از معوقه از %d سابقه معوقه.";
inline constexpr char SWBPDelInVouchers[] =
    "توجه: %d رکورد تفاوت معوقه در اسناد دستمزد منعکس شدهاند و قابل حذف نميباشند.";
inline constexpr char SWBPDelAfterVoucherKept[] =
    "توجه: %d رکورد تفاوت معوقه، پس از تشکيل سند \"حقوق\" مربوط ثبت شده است و حذف نخواهند شد.";
inline constexpr char SWLogCannotGoOn[] = "ادامه عمليات ميسر نميباشد.";
inline constexpr char SWLogGoOnAsk[] = "آيا ادامه عمليات را تاييد ميکنيد؟";
inline constexpr char SWBPMergeRequest[] = "درخواست تشکيل يک سابقه معوقه جديد از تلفيق %d سابقه محاسبه معوقه:";
inline constexpr char SWBPMergeMoved[] = "%d رکورد تفاوت معوقه از سوابق مزبور، به سابقه جديد منتقل خواهند شد.";
inline constexpr char SWBPMergeMerged[] =
    "%d رکورد تفاوت معوقه (مربوط به %d نفر از پرسنل) با يکديگر تلفيق ميشوند و به صورت %d رکورد تفاوت جديد در "
    "\rسابقه جديد درج خواهند شد. %d رکوردي که به اين صورت تلفيق ميشوند، از سيستم حدف خواهند شد.";
inline constexpr char SWBPMergeInVouchers[] =
    "توجه: %d رکورد تفاوت معوقه (مربوط به %d نفر از پرسنل) در اسناد دستمزد منعکس شدهاند و قابل تلفيق و حذف "
    "\rنميباشند. اين رکوردها در همان سوابق معوقه قبلي باقي خواهند ماند.";
inline constexpr char SWBPMergeDisagree[] =
    "توجه: ارتباط با اسناد حقوق در رکوردهاي تفاوت معوقه مربوط به %d نفر از پرسنل با هم مطابقت ندارد.\r%d رکورد "
    "تفاوت معوقه پيش از تنظيم سند حقوق و %d رکورد پس از تنظيم سند حقوق ايجاد شدهاند.\rاين رکوردها قابل تلفيق و "
    "حذف نيستند و در همان سوابق معوقه قبلي باقي خواهند ماند.";

// The facilities under which every department's records qualify.
inline constexpr int WMainMergeAllDeptsFacility = 1084;
inline constexpr int WBPDelAllDeptsFacility = 1089;
inline constexpr int WBPMergeAllDeptsFacility = 1090;
inline constexpr int WBPDelAfterVoucherFacility = 1121;

// The select of a manager completed: the parameter object's department and
// unit conditions on the columns named, then the user's departments
// unless he holds `facility`.
QString WLogMngrWhere(TWDeptOUParams& params, int facility, const QString& deptColumn);

class TWMainMergeMngr {
 public:
  TWMainMergeMngr(int count, const QString& logKeys, const QString& logDesc, const QString& logODesc,
                  TWDeptOUParams& params);
  static void Run(int count, const QString& logKeys, const QString& logDesc, const QString& logODesc,
                  TWDeptOUParams& params);
  void Execute();

  int Month = -1;
  int Count;
  QString LogKeys, LogDesc, LogODesc;
  TWDeptOUParams& Params;
  int MainCount = 0;
  QString MainKeys;
};

class TWBPDelMngr {
 public:
  TWBPDelMngr(int count, const QString& logKeys, const QString& recordKeys, TWDeptOUParams& params);
  static void DeleteLogs(int count, const QString& logKeys, TWDeptOUParams& params);
  static void DeleteRecords(int logKey, const QString& recordKeys, TWDeptOUParams& params);
  void Execute();

  int Count;
  QString LogKeys, RecordKeys;
  TWDeptOUParams& Params;
  int DelCount = 0;
  QString DelKeys;
  int InVoucherCount = 0;
  int AfterVoucherCount = 0;
  QString AfterVoucherKeys;
};

class TWBPMergeMngr {
 public:
  struct TBP {
    int Key;
    bool InVoucher;      // bpi_ArtKey not null
    bool BeforeVoucher;  // bpi_MainArtKey above 0
  };
  using TBPList = std::vector<std::unique_ptr<TBP>>;
  struct TMain {
    int MainKey;
    int MainArtKey = 0;
    bool Merge = false;
    TBPList BPs;
  };
  using TMainList = std::vector<std::unique_ptr<TMain>>;

  TWBPMergeMngr(int count, const QString& logKeys, const QString& logDesc, const QString& logODesc,
                TWDeptOUParams& params);
  static void Run(int count, const QString& logKeys, const QString& logDesc, const QString& logODesc,
                  TWDeptOUParams& params);
  void Execute();
  // What Execute would send after its summary: the records read and
  // classed, the counters and key lists filled.
  void Classify();
  // The summary's parts joined, without its last line.
  QString Summary() const;

  int Month = -1;
  int Count;
  QString LogKeys, LogDesc, LogODesc;
  TWDeptOUParams& Params;
  TMainList Mains;
  int MovedCount = 0, MergedCount = 0, MergedPersons = 0, InVoucherCount = 0, InVoucherPersons = 0;
  int BeforeVoucherCount = 0, AfterVoucherCount = 0, DisagreePersons = 0;
  QString MoveKeys, DelKeys;

 private:
  TMain* findMain(int mainKey) const;
};
