// The checks of an instrument written into a voucher line's tr_CFCDocKey
// while a screen holds the instrument selection open: the instrument
// against the line and against its history of events, the line brought into
// agreement with it (amount, due number, due date, details, currency), the
// user asked before a value typed in the line changes. A refusal raises its
// message, a refused question aborts silently; either way the key is
// refused and every value the run wrote into the line is put back.
//
//   TCFCDocInArtValidator::Validate(keyField, true, CFCModeNewDue, false);
//
// The existence and remainder tests count every line of the instrument,
// whatever the user may read: the server answers them (request 951).
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <vector>

class TDataSet;
class TField;

// The selection modes of an instrument on a line.
enum : int {
  CFCModeNone = 0,
  CFCModeCurrent = 1,
  CFCModeOtherLine = 2,
  CFCModeNewCash = 3,
  CFCModeNewDue = 4,
  CFCModeHeld = 5,
  CFCModeAny = 6,
};
// Facilities that let a line differ from its instrument.
enum : int { FacCFCOtherDueNum = 321, FacCFCOtherDets = 322, FacCFCOtherCurrAmount = 323 };

// The checks' messages ("\r" breaks a line).
inline constexpr char SCFCNotNew[] = "مدرك انتخاب شده، جديد نيست. احتمالا توسط كاربر ديگري در يك سند بكار رفته است.";
inline constexpr char SCFCNotNewInArt[] =
    "مدرك انتخاب شده، جديد نيست. اين مدرك دريكي از ساير سطرهاي همين سند بكار رفته است.";
inline constexpr char SCFCHeldIsCash[] =
    "مدرك انتخاب شده داراي ماهيت \"نقدي\" است و به عنوان يك مدرك موجود قابل قبول نيست.";
inline constexpr char SCFCHeldNoEvent[] =
    "مدرك انتخاب شده، يك مدرك جديد (فاقد رخداد) ميباشد. احتمالا رخدادهاي قبلي اين مدرك توسط كاربر ديگري حذف يا اصلاح "
    "شدهاند.";
inline constexpr char SCFCHeldOut[] =
    "مدرك انتخاب شده، يك مدرك \"موجود\" نيست و از سيستم خارج شده است. \r\rاين وضعيت ممكن است تحت تاثير اسناد ساير "
    "كاربران و يا اسناد ساير بخشها و يا اسناد ساير سالهاي مالي پيش آمده باشد.";
inline constexpr char SCFCHeldRecCre[] =
    "مدرك انتخاب شده داراي ماهيت دريافتني است اما مانده مدرك در سيستم بستانكار است. حتما در اسنادي كه پيش از اين براي "
    "اين مدرك تنظيم شدهاند، اشتباه (يا اشكال) پيش آمده است. لطفا ريزعمليات مدرك را كنترل نماييد.";
inline constexpr char SCFCHeldPayDeb[] =
    "مدرك انتخاب شده داراي ماهيت پرداختني است اما مانده مدرك در سيستم بدهكار است. حتما در اسنادي كه پيش از اين براي "
    "اين مدرك تنظيم شدهاند، اشتباه (يا اشكال) پيش آمده است. لطفا ريزعمليات مدرك را كنترل نماييد.";
inline constexpr char SCFCHeldRemAmount[] =
    "مانده مدرك (ناشي از رخدادهاي سررسيدي مدرك) با مبلغ مدرك مساوي نيست.\r\rمبلغ مدرك: %s\rمانده مدرك: %s\r\rلطفا "
    "ريزعمليات مدرك را كنترل نماييد.";
inline constexpr char SCFCLastNoDueDate[] =
    "تاريخ سررسيد آخرين رخداد تنظيم شده براي اين مدرك تعيين نشده است. رخداد مزبور در يك سند پيشنويس (كه هنوز كامل نشده "
    "است) قرار دارد. لطفا ريزعمليات مدرك را كنترل نماييد.";
inline constexpr char SCFCLastNoneInAcc[] =
    "مدرك انتخاب شده، فاقد رخداد سررسيدي در اين حساب (و تفصيلي) ميباشد. احتمالا رخدادهاي قبلي اين مدرك توسط كاربر "
    "ديگري حذف يا اصلاح شدهاند.";
inline constexpr char SCFCLastNone[] =
    "مدرك انتخاب شده، فاقد رخداد سررسيدي ميباشد. احتمالا رخدادهاي قبلي اين مدرك توسط كاربر ديگري حذف يا اصلاح شدهاند.";
inline constexpr char SCFCLastNoAmount[] =
    "در آخرين رخداد مدرك انتخاب شده، مبلغ درج نشده است. در اين شرايط سيستم قادر به تشخيص وضعيت مدرك نيست. لطفا "
    "ريزعمليات مدرك را كنترل كنيد.";
inline constexpr char SCFCLastLater[] =
    "مدرك انتخاب شده داراي رخدادي به تاريخ %s ميباشد كه از تاريخ سند در دست تدوين بزرگتر است.";
inline constexpr char SCFCLastRecCre[] =
    "مدرك انتخاب شده داراي ماهيت دريافتني است اما آخرين رخداد مدرك در اين حساب (و تفصيلي) بستانكار است. حتما در اسنادي "
    "كه پيش از اين براي اين مدرك تنظيم شدهاند، اشتباه (يا اشكال) پيش آمده است. لطفا ريزعمليات مدرك را كنترل نماييد.";
inline constexpr char SCFCLastPayDeb[] =
    "مدرك انتخاب شده داراي ماهيت پرداختني است اما آخرين رخداد مدرك در اين حساب (و تفصيلي) بدهكار است. حتما در اسنادي "
    "كه پيش از اين براي اين مدرك تنظيم شدهاند، اشتباه (يا اشكال) پيش آمده است. لطفا ريزعمليات مدرك را كنترل نماييد.";
inline constexpr char SCFCLastAmount[] =
    "مبلغ آخرين رخداد مدرك با مبلغ مدرك مساوي نيست.\r\rمبلغ مدرك: %s\rمبلغ آخرين رخداد: %s\r\rلطفا ريزعمليات مدرك را "
    "كنترل نماييد.";
inline constexpr char SCFCAmountAsk[] =
    "مبلغ درج شده در سطر سند با مبلغ و ماهيت مدرك مطابقت ندارد. لازم است تا مبلغ مناسب (با توجه به مدرك) در سطر سند "
    "درج شود.\r\rمبلغ مناسب با توجه به مدرك: %s\rمبلغ فعلي مندرج در سطر سند: %s\r\rآيا اصلاح مبلغ در سطر سند را تاييد "
    "ميكنيد؟";
inline constexpr char SCFCAmntDlgTitle[] = "تعيين مبلغ سطر سند (با توجه به مدرك)";
inline constexpr char SCFCAmntDlgLine1[] = "مبلغ مندرج در سطر سند با مبلغ و ماهيت مدرك انتخاب شده مطابقت ندارد.";
inline constexpr char SCFCAmntDlgLine2[] =
    "اين امكان وجود دارد كه مبلغ سطر سند را با توجه به مبلغ مدرك دريافت و پرداخت تعيين نماييد.";
inline constexpr char SCFCAmntDlgLine3[] = "لطفا گزينه موردنظر را انتخاب كنيد:";
inline constexpr char SCFCAmntDlgGroup[] = " تعيين مبلغ ";
inline constexpr char SCFCAmntDlgKeep[] = "همان مبلغ موجود در سطر سند %s";
inline constexpr char SCFCDueNumAsk[] =
    "شماره سررسيد مندرج در سطر سند با شماره مدرك يكسان نيست.\r\rشماره مدرك: %d\rشماره سررسيد در سطر سند: %d\r\rآيا درج "
    "شماره مدرك در شماره سررسيد را تاييد ميكنيد؟";
inline constexpr char SCFCCashDueDateAsk[] =
    "ارتباط سطر سند با مدرك از انواع نقدي (يا نقد شده) ميباشد ولي در اين سطر سند، تاريخ سررسيد درج شده كه غير مجاز "
    "است.\r\rآيا حذف تاريخ سررسيد از اين سطر سند را تاييد ميكنيد؟";
inline constexpr char SCFCHeldDueDateAsk[] =
    "تاريخ سررسيد مندرج در سطر سند بايد مساوي تاريخ سررسيد آخرين رخداد مدرك باشد.\r\rتاريخ سررسيد آخرين رخداد مدرك: "
    "%s\rتاريخ سررسيد سطر سند: %s\r\rآيا درج تاريخ سررسيد آخرين رخداد مدرك در سطر سند را تاييد ميكنيد؟";
inline constexpr char SCFCDueDateAsk[] =
    "تاريخ سررسيد مندرج در سطر سند با تاريخ مدرك متفاوت است.\r\rتاريخ مدرك: %s\rتاريخ سررسيد سطر سند: %s\r\rآيا درج "
    "تاريخ مدرك به عنوان تاريخ سررسيد سطر سند را تاييد ميكنيد؟";
inline constexpr char SCFCDetsFixed[] =
    "يک يا چند تفصيلي مندرج در سطر سند با آخرين رخداد مدرک تفاوت دارند و نياز به اصلاح تفصيليها در سطر سند وجود دارد "
    "اما تفصيليها در سطر سند قابل تغيير نيستند.\r\rاين وضعيت احتمالا به دليل ارتباط سطر سند با ساير اطلاعات سيستم "
    "(مثلا برگه هزينه) پيش آمده است.";
inline constexpr char SCFCDetAsk[] =
    "تفصيلي %d در سطر سند، با تفصيلي %d در آخرين رخداد مدرك موجود متفاوت است.\r\rتفصيلي %d در آخرين رخداد مدرك: "
    "%s\rتفصيلي %d در سطر سند: %s\r\rآيا تعيين تفصيلي در سطر سند از روي تفصيلي آخرين رخداد مدرك را تاييد ميكنيد؟";
inline constexpr char SCFCNoDet[] = "فاقد تفصيلي";
inline constexpr char SCFCCurrNotAccepted[] =
    "حساب (يا تفصيليها) قابليت پذيرش واحد پول (ارز) مدرك انتخاب شده را ندارند. اطلاعات ارزي مدرك در سطر سند درج نخواهد "
    "شد. آيا تاييد ميكنيد؟";
inline constexpr char SCFCCurrFixed[] =
    "مبلغ ارزي در سطر سند قابل تغيير نيست.\r\rاين وضعيت احتمالا به دليل ارتباط سطر سند با ساير اطلاعات سيستم (مثلا "
    "برگه هزينه) پيش آمده است.\r\rدر اين وضعيت، اطلاعات ارزي مدرك در سطر سند درج نخواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SCFCCurrAmountAsk[] =
    "مبلغ ارزي مندرج در سطر سند با مبلغ ارزي مدرك يكسان نيست.\r\rمبلغ ارزي مدرك: %s\rمبلغ ارزي در سطر سند: %s\r\rآيا "
    "درج مبلغ ارزي مدرك در سطر سند را تاييد ميكنيد؟";
inline constexpr char SCFCAmountFixed[] =
    "مبلغ سطر سند قابل تغيير نيست.\r\rاين وضعيت احتمالا به دليل ارتباط سطر سند با ساير اطلاعات سيستم (مثلا برگه هزينه) "
    "پيش آمده است.";

// The lines of the instrument the server counts.
struct TCFCDocEventCounts {
  qint64 Lines = 0;   // every line naming it
  qint64 Events = 0;  // its due-dated events in the checks' window
  Currency Rem;       // their credit less debit
};
// The counts from the server (request 951).
TCFCDocEventCounts ReadCFCDocEventCounts(int docKey);

class TCFCDocBaseValidator {
 public:
  TCFCDocBaseValidator(TField* keyField, bool inProgress, int mode, bool cashRel);
  virtual ~TCFCDocBaseValidator();
  TCFCDocBaseValidator(const TCFCDocBaseValidator&) = delete;
  TCFCDocBaseValidator& operator=(const TCFCDocBaseValidator&) = delete;

  TField* KeyField;
  TDataSet* Lines;
  bool InProgress;
  int Mode;
  bool CashRel;
  // The instrument as _CFCDocs holds it.
  int DocKey = 0, DocNum = 0, DocType = 0, DocCurr = 0;
  TDateTime DocDate = 0;
  Currency DocAmount, DocCurrAmount;
  // The last due-dated event (mode 5).
  TDateTime LastDueDate = 0;
  int LastAccKey = 0;
  std::array<int, 5> LastDetKeys{};

  // ---- in slot order ----
  virtual void Execute();
  virtual void CheckIsNew();
  virtual TDateTime GetArtDate() = 0;
  virtual void CheckAmount();
  virtual Currency GetLineAmount() = 0;
  virtual void SetLineAmount(Currency amount) = 0;
  virtual void CheckDueNum();
  virtual void CheckDueDate();
  virtual void CheckDets();
  virtual void CheckCurr() {}
  virtual void BeforeDetChange() {}

  // The held instrument's checks, its last event found and checked.
  void CheckHeld();
  void FindLastEvent();
  void CheckLastEvent(Currency amount, TDateTime artDate);

  // The signed amount the line should carry, credit positive.
  Currency ExpectedAmount() const;
  bool IsCashLine() const;

 protected:
  // Writes a line's field, keeping its former value for a refused run.
  void SetField(const char* name, const QVariant& value);
  TField* LineField(const char* name) const;
  int LineInt(const char* name) const;
  // A question's answer (Yes 6, No 7, Cancel 2).
  static int Ask(const QString& text, bool withCancel);

 private:
  void readDoc();
  void restore();
  TCFCDocEventCounts counts_;
  bool countsRead_ = false;
  const TCFCDocEventCounts& counts();
  std::vector<std::pair<TField*, QVariant>> saved_;
};

// An instrument on a voucher line; the header is the lines' master.
class TCFCDocInArtValidator : public TCFCDocBaseValidator {
 public:
  using TCFCDocBaseValidator::TCFCDocBaseValidator;
  static void Validate(TField* keyField, bool inProgress, int mode, bool cashRel);

  // The currency the voucher editor accepts on the line (state 0 none, 1
  // exactly `curr`, 2 any); given by the voucher screen, any without it.
  static inline std::function<void(TDataSet* lines, int& state, int& curr)> LineCurrencyInfo;

  void CheckIsNew() override;
  TDateTime GetArtDate() override;
  Currency GetLineAmount() override;
  void SetLineAmount(Currency amount) override;
  void CheckCurr() override;
  void BeforeDetChange() override;
};

// An instrument on a line a routine produces, at the routine's date.
class TCFCDocInWizardValidator : public TCFCDocBaseValidator {
 public:
  TCFCDocInWizardValidator(TField* keyField, bool inProgress, int mode, bool cashRel, TDateTime wizDate);
  static void Validate(TField* keyField, bool inProgress, int mode, bool cashRel, TDateTime wizDate);

  TDateTime WizDate;
  TDateTime GetArtDate() override { return WizDate; }
  Currency GetLineAmount() override;
  void SetLineAmount(Currency amount) override;
  void CheckCurr() override;
};

// The choice of the line's amount in modes 2 and 6: 0 keep, 1 the expected
// amount, 2 its opposite; -1 on Cancel. Answered by the dialog unless a
// test gives an answer.
int RunCFCDocInArtAmntDlg(Currency lineAmount, Currency expected);

// Installs both validators into the voucher lines' hooks.
void InstallCFCDocValidators();
