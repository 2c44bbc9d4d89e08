// Record edit locks: the client's one entry point to the locks the server
// keeps per session (a kind and a record key), and the payroll field
// definitions that need the payroll system to themselves. Class-level
// routines only; the server holds every lock, the client remembers nothing
// but the set of payroll field kinds this process is editing.
//
//   TActMngr::StartArtEdit(key);   // raises with the holder's names
//   ...                            // edit
//   TActMngr::EndArtEdit(key);
//
// The routines reach the server through the accounting application object
// (AccCltApp()); a second client object in one process (the tests') is
// chosen with TActMngr::TUseApp. User-interface thread only.
#pragma once

#include "client/ActKinds.h"

#include <QString>
#include <functional>

class TAccCltApp;

// Bits of the payroll field kinds.
enum : int {
  fdkPers = 1,
  fdkMonth = 2,
  fdkSalary = 4,
  fdkEvent = 8,
  // Covered by every screen of event fields.
  fdkEventUse = 16,
  fdkEnumGroups = 32,
};

inline constexpr char SLockedBy[] = "%s\rنام کاربر: %s\rنام رايانه: %s";
inline constexpr char SArtLocked[] = "کاربر ديگري در حال اصلاح اين سند است.";
inline constexpr char SInvPreArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه درخواست است.";
inline constexpr char SInvArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه انبار يا سند مربوط به آن ميباشد.";
inline constexpr char SInvCntArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه شمارش است.";
inline constexpr char SProformaLocked[] = "کاربر ديگري در حال اصلاح اين برگه است.";
inline constexpr char SSrvPreArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه درخواست خدمات است.";
inline constexpr char SSrvArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه انجام خدمات است.";
inline constexpr char SSalesArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه فروش يا سند مربوط به آن ميباشد.";
inline constexpr char SMeanDateDocLocked[] = "کاربر ديگري در حال اصلاح اين کاربرگ است.";
inline constexpr char SInvQrtArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه رسيد موقت است.";
inline constexpr char SCostArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه هزينه است.";
inline constexpr char SCostRetArtLocked[] = "کاربر ديگري در حال اصلاح اين برگه برگشت هزينه است.";

inline constexpr char SPersFieldsDefOp[] = "تعريف فيلدهاي مشخصات پايه پرسنل";
inline constexpr char SMonthFieldsDefOp[] = "تعريف فيلدهاي اطلاعات متغير ماهانه";
inline constexpr char SSalaryFieldsDefOp[] = "تعريف فيلدهاي اصلي حقوق";
inline constexpr char SEventFieldsDefOp[] = "تعريف فيلدهاي رخدادها";
inline constexpr char SEnumGroupsDefOp[] = "تعريف گروههاي معينکننده";
inline constexpr char SFieldDefsImportOp[] = "فراخواني تعريف فيلدهاي دستمزد";
inline constexpr char SPayrollBusy[] = "%s فقط در صورتي ميسر است که کاربر ديگري مشغول به کار با سيستم دستمزد نباشد.";
inline constexpr char SPayrollUserCount[] = "%d کاربر مشغول به کار با سيستم دستمزد ميباشند.";
inline constexpr char SPayrollUserLine[] = "کاربر: %s - رايانه: %s";
inline constexpr char SFieldDefWindowOpen[] =
    "اطلاعاتي که قصد تعريف آنها را داريد در يکي از پنجرههاي باز در سيستم مورد استفاده قرار گرفتهاند. \rتغيير در "
    "اطلاعات تعريف شده در اين وضعيت ميسر نيست. \rپيش از تعريف اطلاعات بايد اين پنجره را ببنديد.";
inline constexpr char SFieldDefsInUse[] =
    "فراخواني تعريف فيلدهاي دستمزد از فايل صادره درخواست شده است.\rتعريف اين فيلدها در يکي از پنجرههاي باز در سيستم "
    "مورد استفاده قرار گرفته است.\rفراخواني تعريف فيلدها در اين وضعيت ميسر نيست.\rپيش از فراخواني تعريف فيلدها "
    "بايد اين پنجره را ببنديد.";
inline constexpr char SFieldDefsInEdit[] =
    "شما مشغول تعريف فيلدهاي سيستم دستمزد ميباشيد. \rدر اين شرايط استفاده از امکاناتي که به نحوي به اين فيلدها "
    "وابسته هستند ميسر نيست. \rبراي استفاده از اين امکانات لازم است تا از تعريف فيلدها خارج شويد.";

// A payroll window's field kinds (its activity mask), which the main window
// asks of its open frames and dialogs.
class IWActivityOwner {
 public:
  virtual ~IWActivityOwner() = default;
  virtual int WActFlags() const = 0;
};

// What the main window answers about its open payroll windows.
class IFieldDefWindows {
 public:
  virtual ~IFieldDefWindows() = default;
  // An open payroll window uses field definitions at all.
  virtual bool IsFieldDefUsed() = 0;
  // The first open payroll window whose field kinds share a bit with mask
  // is brought to the front: true; none: false.
  virtual bool ShowFieldDefUser(int mask) = 0;
};

class TActMngr {
 public:
  TActMngr() = delete;

  // Filled by the main window and by the payroll definitions when they
  // exist; none: no window is open, no group list to reload.
  static IFieldDefWindows* FieldDefWindows;
  static std::function<void()> LoadEnumGroups;

  // The application object the routines use while it lives.
  class TUseApp {
   public:
    explicit TUseApp(TAccCltApp& app);
    ~TUseApp();
    TUseApp(const TUseApp&) = delete;
    TUseApp& operator=(const TUseApp&) = delete;

   private:
    TAccCltApp* saved_;
  };

  // Take: request 20, else the test 17; a held lock raises Msg with the
  // holder's user and computer on their own lines.
  static void RaiseIfLocked(const QString& msg, int kind, bool take, int key);

  static void CheckArtEditLock(int key);
  static void StartArtEdit(int key);
  static void EndArtEdit(int key);
  // Request 17 alone: no error of its own.
  static bool IsArtLocked(int key);
  static void CheckInvPreArtEditLock(int key);
  static void StartInvPreArtEdit(int key);
  static void EndInvPreArtEdit(int key);
  static void CheckInvArtEditLock(int key);
  static void StartInvArtEdit(int key);
  static void EndInvArtEdit(int key);
  static void CheckInvCntArtEditLock(int key);
  static void StartInvCntArtEdit(int key);
  static void EndInvCntArtEdit(int key);
  static void CheckProformaEditLock(int key);
  static void StartProformaEdit(int key);
  static void EndProformaEdit(int key);
  static void CheckSrvPreArtEditLock(int key);
  static void StartSrvPreArtEdit(int key);
  static void EndSrvPreArtEdit(int key);
  static void CheckSrvArtEditLock(int key);
  static void StartSrvArtEdit(int key);
  static void EndSrvArtEdit(int key);
  static void CheckSalesArtEditLock(int key);
  static void StartSalesArtEdit(int key);
  static void EndSalesArtEdit(int key);
  static void CheckMeanDateDocEditLock(int key);
  static void StartMeanDateDocEdit(int key);
  static void EndMeanDateDocEdit(int key);
  static void CheckInvQrtArtEditLock(int key);
  static void StartInvQrtArtEdit(int key);
  static void EndInvQrtArtEdit(int key);
  // Sheet class 0 a cost sheet, 1 a cost return; any other does nothing.
  static void CheckCostArtEditLock(int sheetClass, int key);
  static void StartCostArtEdit(int sheetClass, int key);
  static void EndCostArtEdit(int sheetClass, int key);

  // ---- payroll ----
  // Request 261: raises naming the (first ten) users at work with payroll.
  static void CheckPayrollUsers(const QString& opName, int kind);
  static void StartPersFieldsDef();
  static void EndPersFieldsDef();
  static void StartMonthFieldsDef();
  static void EndMonthFieldsDef();
  static void StartSalaryFieldsDef();
  static void EndSalaryFieldsDef();
  static void StartEventFieldsDef();
  static void EndEventFieldsDef();
  static void StartEnumGroupsDef();
  static void EndEnumGroupsDef();  // then the groups are read again
  static void StartFieldDefsImport();
  static void EndFieldDefsImport();
  // A payroll window of the mask's field kinds may open: the mask widened
  // (8 covers 16; any of 1, 2, 4, 8 covers 32) meets no kind this client is
  // defining, else the refusal.
  static void CheckPayrollActivity(int mask);
  static int WidenActivityMask(int mask);
  // Before a definition of the mask's kinds opens: an open window that uses
  // them is brought forward and the definition refused.
  static void CheckWFieldDefUsage(int mask);
  static void CheckNoFieldDefsInUse();
  static void SetFieldDefsInEdit(int bits) { fieldDefsInEdit_ |= bits; }
  static void ClearFieldDefsInEdit(int bits) { fieldDefsInEdit_ &= ~bits; }
  static int FieldDefsInEdit() { return fieldDefsInEdit_; }

 private:
  static TAccCltApp& app();
  static bool costKind(int sheetClass, int& kind, const char*& msg);
  static void beginFieldDef(const char* opName, int kind, int bit, int mask);
  static void endFieldDef(int kind, int bit);
  static int fieldDefsInEdit_;
  static TAccCltApp* app_;
};
