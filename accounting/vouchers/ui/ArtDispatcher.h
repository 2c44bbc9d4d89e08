// The one door through which the rest of the client opens, edits, creates
// and deletes vouchers without knowing their owning module (0 accounting,
// 1 receipts and payments, 2 inventory, 3 sales, 4 payroll). Each module
// registers at start-up how its editor, browse frame and print template are
// made and how its editor starts a new voucher, starts editing and enters
// its delete mode; the dispatcher checks the user's rights for the module
// (and for other departments) before it uses them.
//
//   TArtDispatcher::RegisterModule(0, {...});         // the module's row
//   TArtDispatcher::MainWindow = mainForm;            // where frames dock
//   TArtDispatcher::ShowArt(key, true, lineKey, false, false, 0, dept);
//   TArtDispatcher::OpenArt(false);                   // the view menu command
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>

class TComponent;
class TParentForm;
class TPrnTemplate;
class TSingleArtFrame;

inline constexpr int ArtModuleCount = 5;

inline constexpr char SInvArtNewRefused[] =
    "تنظيم سند انبار جديد ميسر نيست. با تنظيم برگه انبار جديد، سند انبار مربوط به صورت خودكار در سيستم درج خواهد شد.";
inline constexpr char SSalesArtNewRefused[] =
    "تنظيم سند فروش جديد ميسر نيست. با تنظيم برگه فروش جديد، سند فروش مربوط به صورت خودكار در سيستم درج خواهد شد.";
inline constexpr char SAccArtNewNoRight[] =
    "هيچيك از امكانات مربوط به تنظيم سند حسابداري جديد (در تاريخ دلخواه يا فقط در آخرين تاريخ) در اختيارات شما تعريف "
    "نشدهاند.";
inline constexpr char SCFCArtNewNoRight[] =
    "هيچيك از امكانات مربوط به تنظيم سند دريافت و پرداخت جديد (در تاريخ دلخواه يا فقط در آخرين تاريخ) در اختيارات "
    "شما تعريف نشدهاند.";
inline constexpr char SWageArtNewNoRight[] =
    "هيچيك از امكانات مربوط به تنظيم سند دستمزد جديد (در تاريخ دلخواه يا فقط در تاريخ پيشفرض سيستم) در اختيارات شما "
    "تعريف نشدهاند.";
inline constexpr char SInvArtDeleteRefused[] =
    "حذف سند انبار ميسر نيست. در صورت تمايل به حذف سند انبار، ميتوانيد برگه انبار مربوط را حذف نماييد.";
inline constexpr char SSalesArtDeleteRefused[] =
    "حذف سند فروش ميسر نيست. در صورت تمايل به حذف سند فروش، ميتوانيد برگه فروش مربوط را حذف نماييد. ابطال فاكتور "
    "قطعي نيز منجر به حذف سند فروش خواهد شد.";
inline constexpr char SArtViewMenuNoRight[] = "امكانات ملاحظه اسناد در اختيارات شما تعريف نشدهاند.";
inline constexpr char SArtEditMenuNoRight[] = "امكانات اصلاح اسناد در اختيارات شما تعريف نشدهاند.";
inline constexpr char SArtDeleteMenuNoRight[] = "امكانات حذف اسناد در اختيارات شما تعريف نشدهاند.";
inline constexpr char SWrongSWIndexFmt[] = "Wrong Software Index in TArtDispatcher.%1";

// What a module gives the dispatcher. A missing entry refuses the
// operation that needs it like a module without a row.
struct TArtModule {
  // The editor (a TUpdateArtFrame of the module) for the fiscal year of
  // date; partialLines means something to the accounting editor only.
  std::function<TSingleArtFrame*(TParentForm* main, bool overall, bool partialLines, int dept, TDateTime date)>
      CreateUpdateFrame;
  // The browse frame (a TSelectArtCDSFrame) for the fiscal year of date.
  std::function<TSingleArtFrame*(TParentForm* main, bool overall, int dept, TDateTime date)> CreateSelectFrame;
  std::function<TPrnTemplate*(TComponent* owner)> CreatePrnTmpl;
  // Called with the editor's creating flag theirs to set.
  std::function<void(TSingleArtFrame* editor, TDateTime date)> StartNewArt;
  std::function<void(TSingleArtFrame* editor)> StartEdit;
  std::function<void(TSingleArtFrame* editor)> EnterDeleteMode;
};

class TArtDispatcher {
 public:
  TArtDispatcher() = delete;

  // ---- the module table ----
  static void RegisterModule(int module, TArtModule entry);
  static void UnregisterModule(int module);
  // The main window frames dock in (null: they float).
  static inline TParentForm* MainWindow = nullptr;

  // ---- rights ----
  // A refusal shows the facility and the user lines and aborts silently;
  // the inventory and sales refusals and the missing new-voucher facilities
  // raise.
  static void CheckNewArtAllowed(int module);
  // overall: numbering across departments, which counts as another
  // department like a department other than the user's.
  static void CheckViewRight(int module, bool overall, int dept);
  static void CheckViewMenuRight();
  static void CheckEditMenuRight();
  static void CheckDeleteMenuRight();

  // ---- factories (a module outside the table raises its English text) ----
  static TPrnTemplate* CreateArtPrnTmpl(TComponent* owner, int module);
  static TSingleArtFrame* CreateSelectArtFrame(int module, bool overall, int dept, TDateTime date);
  static TSingleArtFrame* CreateUpdateArtFrame(int module, bool overall, bool partialLines, int dept, TDateTime date);

  // ---- one voucher ----
  // Opens the voucher in its module's editor for viewing or, with
  // deleting, in the editor's delete mode; positioned on lineKey when it
  // is above 0; floating or docked. A frame that fails to open is freed.
  static TSingleArtFrame* OpenArtFrame(int key, bool overall, int lineKey, bool floating, bool partialLines,
                                       bool deleting, int module, int dept);
  static TSingleArtFrame* ShowArt(int key, bool overall, int lineKey, bool floating, bool partialLines, int module,
                                  int dept) {
    return OpenArtFrame(key, overall, lineKey, floating, partialLines, false, module, dept);
  }
  static TSingleArtFrame* EditArtFrame(int key, bool overall, bool floating, int module, int dept);
  static TSingleArtFrame* EditArtByKey(int key, bool overall, bool floating, int module, int dept) {
    return EditArtFrame(key, overall, floating, module, dept);
  }
  // The voucher of number num (else the scope's last) in the module's
  // browse frame, modal; on OK num, date, desc and key take the frame's
  // voucher and the result is true.
  static bool BrowseArtInSelectFrame(int& num, TDateTime& date, int module, int dept, bool overall, QString& desc,
                                     int& key);

  // ---- the main window's commands ----
  static TSingleArtFrame* OpenArt(bool deleting);
  static TSingleArtFrame* EditArt();
  static TSingleArtFrame* NewArt(int module, TDateTime date);
  // The selection dialog with the dispatcher's defaults; true on OK.
  static bool PickArt(int& num, TDateTime& date, bool& overall, int& module, int& dept, bool lockFY, bool lockModule,
                      bool lockDept, int& key, QString& desc);

 private:
  static const TArtModule& moduleRow(int module, const char* operation);
  static void showFrame(TSingleArtFrame* frame, bool floating);
};
