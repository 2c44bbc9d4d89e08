// The payroll import runs: a dBase or text file read by a stored import
// definition (WImpDef.h) into the rows of an open payroll worksheet. The
// whole file is checked first and refused when any record is wrong; after
// the user confirms the counts, each record's person is found (by personnel
// or attendance card number) and the mapped values written, either into the
// worksheet's memory only (a preview: the change log off, the sheet locked
// until it is read again) or saved row by row, the server's refusals
// counted as errors. Event imports add new rows instead.
//
//   TWBaseImpRunner::Execute<TWWRImpRunner>(worksheet);   // the import button
//
// A reader (TDBFProvider, TTxtProvider) gives the values of one record by
// item: a field mapping's source, or the person's number, names and the
// event's date, series and number.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class EReconcileError;
class TBaseDBFMngr;
class TClientDataSet;
class TCodeConvertor;
class TUnicodeCnv;
class TWaitForm;
class TWBaseImpDef;
class TWImpDefField;
class TWRepCDSFrame;
enum class TUpdateKind : uint8_t;
enum class TReconcileAction : uint8_t;

inline constexpr char SWImpDBFNoData[] = "فايل DBF فاقد اطلاعات ميباشد";
inline constexpr char SWImpTextNoData[] = "فايل متني فاقد اطلاعات ميباشد";
inline constexpr char SWImpTextTooLarge[] = "حجم فايل متني بيش از حد مجاز (%d مگابايت) است.";
inline constexpr char SWImpStepReadDef[] = "خواندن تعريف شيوه فراخواني";
inline constexpr char SWImpStepCheckDef[] = "بررسي درستي تعريف شيوه فراخواني";
inline constexpr char SWImpStepReadFile[] = "خواندن فايل ورودي";
inline constexpr char SWImpStepCheckFile[] = "بررسي درستي محتويات فايل ورودي";
inline constexpr char SWImpStepImport[] = "فراخواني محتويات فايل ورودي";
inline constexpr char SWImpCheckRowError[] =
    "خطا در سطر %d از فايل ورودي\r\rپيغام خطا: %s\r\rفايل ورودي قابل فراخواني نيست.\rبررسي ساير سطرها ادامه يابد؟";
inline constexpr char SWImpImportRowError[] =
    "خطا در سطر %d از فايل ورودي\r\rپيغام خطا: %s\r\rآيا فراخواني ساير سطرها ادامه يابد؟";
inline constexpr char SWImpFileErrors[] = "فايل ورودي در %d سطر داراي خطا ميباشد و قابل فراخواني نيست.";
inline constexpr char SWImpNotInWorksheet[] =
    "%s درج شده در %d سطر فايل ورودي در فهرست پرسنل موجود در کاربرگ يافت نشد.";
inline constexpr char SWImpNotInSystem[] = "%s درج شده در %d سطر فايل ورودي در سيستم يافت نشد.";
inline constexpr char SWImpOtherDept[] = "پرسنل موجود در %d سطر فايل ورودي مربوط به بخشهاي ديگري ميباشند.";
inline constexpr char SWImpNoneGood[] = "هيچيک از سطرهاي فايل ورودي قابل فراخواني نميباشند.";
inline constexpr char SWImpGoodCount[] = "%d سطر فاقد مشکل بوده و قابل فراخواني ميباشند.";
inline constexpr char SWImpConfirm[] = "آيا تاييد ميكنيد؟";
inline constexpr char SWImpReadNumError[] = "خطا در خواندن %s از فايل ورودي: %s";
inline constexpr char SWImpSummaryErrors[] = "فراخواني %d رکورد با خطا مواجه شد.";
inline constexpr char SWImpSummaryDone[] = "%d رکورد از محتويات فايل ورودي فراخواني شدند.";
inline constexpr char SWImpSummaryNone[] = "هيچيک از رکوردها فراخواني نشدند.";
inline constexpr char SWImpValueMissing[] = "مقدار فيلد \"%s\" در يکي از سطرهاي فايل ورودي تعيين نشده است.";
inline constexpr char SWImpNoEnum[] = "عضو معينکننده (%s) با کد \"%d\" وجود ندارد.";
inline constexpr char SWImpNoCurrUnit[] = "واحد پول يا ارز (%s) با کد \"%d\" وجود ندارد.";
inline constexpr char SWImpNoUnit[] = "واحد مقدار (%s) با کد \"%d\" وجود ندارد.";

// The items a reader reads.
enum : int {
  wiiField = 0,
  wiiPersonNum = 1,
  wiiName = 2,
  wiiSurname = 3,
  wiiTransDate = 4,
  wiiTransSeries = 5,
  wiiTransNum = 6
};

// PersonKeys of an event import for records that add no row.
enum : int { wipkEmpty = 0, wipkNotInSystem = -2, wipkOtherDept = -3 };

class TWBaseImpRunner {
 public:
  class TBaseProvider {
   public:
    explicit TBaseProvider(TWBaseImpRunner& runner) : runner_(runner) {}
    virtual ~TBaseProvider() = default;
    virtual void Open() = 0;
    virtual int RecordCount() = 0;
    // Index from 0; false when the record cannot be read (the reader has
    // said why).
    virtual bool ReadRecord(int index, bool& empty) = 0;
    virtual QString GetText(int item, const TWImpDefField* field) = 0;
    virtual int64_t GetInt64(int item, const TWImpDefField* field) = 0;
    virtual int GetInt(int item, const TWImpDefField* field) = 0;
    virtual Currency GetCurrency(int item, const TWImpDefField* field) = 0;
    virtual double GetFloat(int item, const TWImpDefField* field) = 0;
    virtual TDateTime GetDate(int item, const TWImpDefField* field) = 0;
    virtual TDateTime GetTime(int item, const TWImpDefField* field) = 0;
    virtual TDateTime GetDateTime(int item, const TWImpDefField* field) = 0;
    virtual double GetDuration(int item, const TWImpDefField* field) = 0;

   protected:
    // Column (from 1), start (from 1) and length of an item.
    struct TPos {
      int Index = 0, Start = 0, Len = 0;
    };
    TPos PosOf(int item, const TWImpDefField* field) const;
    // Dates: the mapping's settings for item 0, the event definition's for
    // item 4; false for the other items (they hold no date).
    struct TDateFmt {
      int Order = 0;
      bool HasSep = false, FourDigitYear = false, Latin = false;
    };
    bool DateFmtOf(int item, const TWImpDefField* field, TDateFmt& fmt) const;
    bool ParenNeg(int item, const TWImpDefField* field) const;
    // Whether a text read of the item is reversed (RTLText).
    bool Reversed(int item) const;
    TWBaseImpDef& def() const;
    TWBaseImpRunner& runner_;
  };

  class TDBFProvider : public TBaseProvider {
   public:
    explicit TDBFProvider(TWBaseImpRunner& runner);
    ~TDBFProvider() override;
    void Open() override;
    int RecordCount() override;
    bool ReadRecord(int index, bool& empty) override;
    QString GetText(int item, const TWImpDefField* field) override;
    int64_t GetInt64(int item, const TWImpDefField* field) override;
    int GetInt(int item, const TWImpDefField* field) override;
    Currency GetCurrency(int item, const TWImpDefField* field) override;
    double GetFloat(int item, const TWImpDefField* field) override;
    TDateTime GetDate(int item, const TWImpDefField* field) override;
    TDateTime GetTime(int item, const TWImpDefField* field) override;
    TDateTime GetDateTime(int item, const TWImpDefField* field) override;
    double GetDuration(int item, const TWImpDefField* field) override;

   private:
    std::unique_ptr<TBaseDBFMngr> mngr_;
  };

  class TTxtProvider : public TBaseProvider {
   public:
    // A text file is read whole: one above this size is refused unread.
    static constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

    explicit TTxtProvider(TWBaseImpRunner& runner);
    ~TTxtProvider() override;
    void Open() override;
    int RecordCount() override;
    bool ReadRecord(int index, bool& empty) override;
    QString GetText(int item, const TWImpDefField* field) override;
    int64_t GetInt64(int item, const TWImpDefField* field) override;
    int GetInt(int item, const TWImpDefField* field) override;
    Currency GetCurrency(int item, const TWImpDefField* field) override;
    double GetFloat(int item, const TWImpDefField* field) override;
    TDateTime GetDate(int item, const TWImpDefField* field) override;
    TDateTime GetTime(int item, const TWImpDefField* field) override;
    TDateTime GetDateTime(int item, const TWImpDefField* field) override;
    double GetDuration(int item, const TWImpDefField* field) override;

    // The value of an item in the current line, cut, converted and with the
    // quotes removed; `numeric` keeps a DOS file's digits as they stand.
    QString Value(int item, const TWImpDefField* field, bool numeric);

   private:
    int lineCount() const { return int(wide_ ? wideLines_.size() : byteLines_.size()); }
    bool wide_ = false;
    QStringList wideLines_;
    QByteArrayList byteLines_;
    QString wideLine_;
    QByteArray byteLine_;
    std::unique_ptr<TCodeConvertor> codeCnv_;
    std::unique_ptr<TUnicodeCnv> unicodeCnv_;
  };

  explicit TWBaseImpRunner(TWRepCDSFrame* frame);
  virtual ~TWBaseImpRunner();
  TWBaseImpRunner(const TWBaseImpRunner&) = delete;
  TWBaseImpRunner& operator=(const TWBaseImpRunner&) = delete;

  // The three worksheet imports: nothing happens when the sheet has no rows.
  template <class Runner>
  static void Execute(TWRepCDSFrame* frame) {
    if (!hasRows(frame))
      return;
    Runner r(frame);
    r.Run();
  }

  void Run();

  bool AddMode = false;
  TWRepCDSFrame* Frame = nullptr;
  bool Preview = true;
  QString FileName;
  int DefKey = 0;
  std::unique_ptr<TWBaseImpDef, void (*)(TWBaseImpDef*)> Def;
  std::unique_ptr<TBaseProvider> Provider;
  int Imported = 0, NotInWorksheet = 0, NotInSystem = 0, OtherDept = 0, Errors = 0;
  std::vector<int> PersonKeys;
  bool PendingError = false;
  QString PendingErrorText;
  TWaitForm* WaitForm = nullptr;

  // ---- introduced operations, in this order ----
  virtual TWBaseImpDef* CreateDef() = 0;
  // The choice dialog; false ends the run silently.
  virtual bool AskImport();
  virtual void CheckSpecialFields() {}
  virtual void FillSpecialFields() {}
  virtual void ReconcileError(TClientDataSet* dataSet, EReconcileError& e, TUpdateKind kind, TReconcileAction& action);
  virtual int EditFacility() = 0;

  // The import kind (0 personnel, 1 monthly, 2 back pay, 3 events).
  virtual int Kind() const = 0;

 protected:
  static bool hasRows(TWRepCDSFrame* frame);
  void step(const char* label);
  void CheckFile();
  void ConfirmImport();
  void BeginImport();
  void ImportFile();
  void EndImport();
  void ShowSummary();
  void CheckRecord(int index);
  void ImportRecord(int index);
  // Raises V1 for an empty special value.
  static void requireValue(bool present, const char* caption);
  // The counters' report parts (not in the worksheet, not in the system,
  // other departments), each when above 0.
  QStringList countParts() const;
  int64_t readPersonNum();
  void locateRow(int64_t num, bool& found);
  void pollStop(int index, int count);
  // In add mode, the person of the record being imported.
  int currentKey_ = 0;

 private:
  struct TSavedHandlers;
  std::unique_ptr<TSavedHandlers> saved_;
};

class TWFixImpRunner : public TWBaseImpRunner {
 public:
  using TWBaseImpRunner::TWBaseImpRunner;
  TWBaseImpDef* CreateDef() override;
  void CheckSpecialFields() override;
  void FillSpecialFields() override;
  int EditFacility() override { return 1074; }
  int Kind() const override { return 0; }
};

class TWWRImpRunner : public TWBaseImpRunner {
 public:
  using TWBaseImpRunner::TWBaseImpRunner;
  TWBaseImpDef* CreateDef() override;
  int EditFacility() override { return 1078; }
  int Kind() const override { return 1; }
};

class TWBPWRImpRunner : public TWBaseImpRunner {
 public:
  using TWBaseImpRunner::TWBaseImpRunner;
  TWBaseImpDef* CreateDef() override;
  int EditFacility() override { return 1087; }
  int Kind() const override { return 2; }
};

// New events of one kind from a file: each record adds a row for its
// person, the date and series the definition lacks taken from the dialog.
class TWTRImpRunner : public TWBaseImpRunner {
 public:
  TWTRImpRunner(TWRepCDSFrame* frame, int transKind, int defaultSeries);
  TWBaseImpDef* CreateDef() override;
  bool AskImport() override;
  void CheckSpecialFields() override;
  void FillSpecialFields() override;
  int EditFacility() override { return 1080; }
  int Kind() const override { return 3; }

  // The event list's import (its button, after 927 and 931).
  static void Execute(TWRepCDSFrame* frame, int defaultSeries, int transKind);

  int TransKind = 0;
  TDateTime DefaultDate = 0;
  int DefaultSeries = 0;
};

// The worksheets' import buttons run the importer of their kind (the
// personnel, the monthly-variable and the events worksheets).
void InstallWImpRunners();
