// The payroll voucher maker: one accounting voucher of owner module 4 made
// from the rows a payroll report shows, through the voucher pattern the
// user chose. TWArtMaker works on the main salary report's records (a
// salary, back-pay or free voucher), TWTransArtMaker on the wage-event
// list's events (an event or a free event voucher). Both run the pattern's
// program on every row when it has one, build the candidate lines of the
// pattern (TWAMFinPatLines), ask the server for their accounts (278), sort
// and describe them and send the voucher with the keys of the records it
// reflects (279). Nothing is stored before 279; the server stores the
// voucher and marks the records in one transaction.
//
//   TWArtReportInf inf{artMode, month, endMonth, deptNums, bpLogKeys};
//   TWArtMaker::MakeFromReport(frame, inf, patternKey, allRows);
//   TWTransArtMaker::MakeFromEvents(list, {voucherMode, kind, deptNums}, patternKey, allRows);
#pragma once

#include "payroll/runtime/ui/WPrgRunners.h"
#include "platform/rtl/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TClientDataSet;
class TComponent;
class TMenuItem;
class TObject;
class TPopupMenu;
class TToolBar;
class TToolButton;
class TDOMDocument;
class TDOMNode;
class TField;
class TWAMFinPatLines;
class TWageDescMngr;
class TWRepCDSFrame;
class TZfdDBGrid;

inline constexpr char SWArtPatNotFound[] = "روش تشکيل سند يافت نشد يا حذف شده است.";
inline constexpr char SWTransArtPatNotFound[] = "روش تشکيل سند از رخدادهاي دستمزد يافت نشد يا حذف شده است.";
inline constexpr char SWArtPrgTitle[] = "برنامه بکار رفته در يک روش تشکيل سند دستمزد - (%d) %s";
inline constexpr char SWTransArtPrgTitle[] = "برنامه بکار رفته در يک روش تشکيل سند از رخدادهاي دستمزد - (%d) %s";
inline constexpr char SWArtPrgNotCompiled[] =
    "برنامه زير، تفسير (کامپايل) نشده است. احتمالا متن برنامه داراي خطا ميباشد. \r\r%s";
inline constexpr char SWArtConfirm[] =
    "تاييد تشکيل \"%s\" (از اطلاعات %d رکورد)\r\rکد روش تشکيل سند: %d\rنام روش تشکيل سند: %s";
inline constexpr char SWTransArtConfirm[] =
    "تاييد تشکيل سند دستمزد (از اطلاعات %d رخداد%s)\r\rکد روش تشکيل سند: %d\rنام روش تشکيل سند: %s";
inline constexpr char SWTransArtFree[] = " - به صورت آزاد";
inline constexpr char SWArtNoBPLogs[] = "هيچيک از سوابق معوقه انتخاب نشدهاند. سند معوقه قابل تنظيم نيست.";
inline constexpr char SWArtNeedsOneDept[] =
    "تنظيم سند دستمزد، فقط در صورتي ميسر است که گزارش \"فقط براي يک بخش خاص\" تنظيم شده باشد.\rفهرست بخشها در "
    "صفحه \"بخش و سازمان\" قرار دارد.";
inline constexpr char SWArtWaitTitle[] = "تشکيل سند از سطرهاي گزارش (تعداد سطرها: %d)";
inline constexpr char SWArtReadingPat[] = "خواندن تعريف روش تشکيل سند";
inline constexpr char SWArtReadingLines[] = "پردازش سطرهاي روش تشکيل سند (تعداد: %d)";
inline constexpr char SWArtReadingEvents[] = "پردازش رخدادهاي دستمزد";
inline constexpr char SWArtBuilding[] = "تشکيل ابتدايي سطرهاي سند (تعداد: %d)";
inline constexpr char SWArtResolving[] = "تعيين حساب و تفصيلي در سطرهاي سند";
inline constexpr char SWArtDescribing[] = "تعيين شرح سطرهاي سند (تعداد: %d)";
inline constexpr char SWArtLineReadFailed[] =
    "تعريف روش تشکيل سند داراي خطا ميباشد. سند قابل تشکيل نميباشد.\r\rپيغام خطا: %s\rخطا در سطر شماره %d (در "
    "فهرست سطرهاي روش تشکيل سند)\r\rبررسي درستي ساير سطرها ادامه يابد؟";
inline constexpr char SWArtResolveFailed[] =
    "تعيين حساب و تفصيلي سطرهاي سند با خطا مواجه شد. سند قابل تشکيل نميباشد.\r\rپيغام خطا: %s\rخطا در سطر شماره "
    "%d (در فهرست سطرهاي روش تشکيل سند)\r\rبررسي درستي ساير سطرها ادامه يابد؟";
inline constexpr char SWArtRowGone[] =
    "در اثر فعاليت ساير کاربران، يکي از سطرهاي علامتگذاري شده از اين پس فاقد شرايط لازم براي تشکيل سند ميباشد. "
    "لطفا گزارش اصلي را بازخواني (Refresh) کنيد و مجددا اقدام به علامتگذاري سطرها و تشکيل سند نماييد.\r\rسند در "
    "اين شرايط قابل تشکيل نميباشد.\rبررسي درستي ساير سطرهاي علامتگذاري شده ادامه يابد؟";
inline constexpr char SWArtRowFailed[] =
    "پردازش يکي از سطرها (براي تشکيل سند) با خطا مواجه شد.\rسند در اين شرايط قابل تشکيل نميباشد.\r\r%s\r\rپيغام "
    "خطا: %s\r\rآيا پردازش ساير سطرها ادامه يابد؟";
inline constexpr char SWArtMainRowText[] = "ماه: %s\rشماره پرسنلي: %d\rنام خانوادگي و نام: %s، %s";
inline constexpr char SWArtTransRowText[] =
    "تاريخ رخداد: %s\rشماره / سري رخداد: %d/%d\rشماره پرسنلي: %d\rنام خانوادگي و نام: %s، %s";
inline constexpr char SWArtEmptyAsk[] = "سند دستمزد حاصله فاقد سطر (خالي) است. آيا ذخيره اين سند خالي را تاييد ميکنيد؟";
inline constexpr char SWArtEmptyMarksNote[] =
    "توجه: رکوردهايي که در تشکيل اين سند خالي مورد پردازش قرار گرفتهاند، همگي به عنوان \"سند شده\" علامتگذاري "
    "خواهند شد.";
inline constexpr char SWArtMade[] =
    "يك سند دستمزد جديد، منعكس كننده سطرهاي علامتگذاري شده تشكيل و در سيستم ذخيره شد.\r\rتعداد سطرهاي سند: "
    "%d\rشماره سند جديد در تمام بخشها: %d\rشماره سند در بخش مربوط: %d\rشماره توالي: %d\rشماره مبنا: %d";
inline constexpr char SWArtFieldNotFound[] = "Sys Error: field %s not found - in TWAMFinPatLine.ReadMainDefFromCDS";
inline constexpr char SWTransArtFieldNotFound[] = "Sys Error: field %s not found - in TWAMFinPatLine.ReadTRDefFromCDS";

// The run kinds of the wage machine for the two makers.
inline constexpr uint8_t WArtRunMode = 2;
inline constexpr uint8_t WTransArtRunMode = 4;

// What the main salary report tells the maker besides its rows.
struct TWArtReportInf {
  int ArtMode = 0;  // 1 salary, 2 back pay, 3 free voucher
  int Month = 0, EndMonth = 0;
  QString DeptNums;   // the department selection: one number, or empty
  QString BPLogKeys;  // the back-pay logs: "AA" for all
};

// What the wage-event list tells the maker.
struct TWTransArtInf {
  int VoucherMode = 0;  // 1 event voucher, 2 free event voucher
  int TransKindKey = 0;
  QString DeptNums;
};

// The voucher command of a payroll list: a hidden drop-down button on the
// bar, its menu holding mi_MakeArt (the marked or current rows) and
// mi_MakeArtAll; all three run onClick with themselves as the sender.
struct TWArtMakeCommand {
  TToolButton* Button = nullptr;
  TPopupMenu* Menu = nullptr;
  TMenuItem *Marked = nullptr, *All = nullptr;
};
TWArtMakeCommand AddWArtMakeCommand(TComponent* owner, TToolBar* bar, const std::function<void(TObject*)>& onClick);
// The button shown for a voucher setting (base: the setting's command text,
// empty for none) and the captions naming the marked rows' count.
void UpdateWArtMakeCommand(const TWArtMakeCommand& c, const QString& base, int marked);

class TWBaseArtMaker : public TWDDMngrPrgRunner {
 public:
  ~TWBaseArtMaker() override;

  // ---- introduced operations, in slot order ----
  virtual TWRepCDSFrame* ReportFrame() const = 0;
  virtual TDateTime DefaultArtDate() const = 0;

  void Run() override;

  void ClearMarks();
  int MarkedCount();
  TClientDataSet* RecordsDataSet();
  TZfdDBGrid* RecordsGrid();

  // The free-SQL dataset's rows of a select (without "select").
  std::unique_ptr<TDataSet> OpenQuery(const QString& sql, const QVariantList& params);

  int RowCount = 0;
  int ArtMode = 0, PatKey = 0, PatCode = 0;
  QString PatName;
  TDateTime ArtDate = 0;
  QString ArtDesc, ArtODesc;
  int ArtKind = 0, ArtRefNum = 0, ArtDept = 0, WageKind = 0;
  bool AllRows = false;
  QList<int> Keys;
  std::unique_ptr<TWAMFinPatLines> Lines;
  std::unique_ptr<TWageDescMngr> DescMngr;
  // The keys of the voucher's reply.
  int NewArtKey = 0, NewArtNum = 0, NewArtNumInDept = 0;

 protected:
  TWBaseArtMaker(int month, uint8_t mode, TWRepCDSFrame* frame, int patKey, bool allRows);

  void CreateCPU() override;
  void CollectOutputFields() override { OutputFields.clear(); }

  bool isFree() const;
  // The header dialog of a new payroll voucher; nothing is stored.
  void AskArtHeader();
  TDOMNode WriteArtElement(TDOMDocument& doc);
  static void WriteKeyChunks(TDOMDocument& doc, const TDOMNode& art, const QString& name, const QStringList& chunks,
                             const QList<int>& counts);
  void BeginLines();
  void EndLines();
  // The keys of the rows to process, in the records dataset's order.
  void collectRowKeys(const QString& keyField, const std::function<void()>& onRow = {});
  // The count of the rows (0 stops silently) and the department.
  void countRows();
  void setDept(const QString& deptNums);
  void showWaitForm();
  void step(const char* text, int count = -1);
  // A chunked key list (at most 100 keys each).
  static void chunk(const QList<int>& keys, QStringList& chunks, QList<int>& counts);
  // A question whose No stops silently.
  static void askGoOn(const QString& text);
  // Every key through ProcessRecord; false when any failed.
  bool processKeys();
  void readPatternLinesOf(const QString& sql, bool events);
  void resolveAccounts();
  void sendArt(const std::function<void(TDOMDocument&, const TDOMNode&)>& writeChunks);
  void markNeeded(const QString& column, const char* missing);
  // The pattern's row by the select; its program checked, its columns
  // marked (prgKind 3 salary, 4 events) and its code given, when it has one.
  void loadProgramOf(const QString& sql, const char* notFound, const char* titleFormat, int prgKind, QByteArray& code,
                     QString& title);
  // Whether the frame shows rows to make a voucher from.
  static bool hasRows(TWRepCDSFrame* frame);
  // The row text of a failing row.
  virtual QString rowText() = 0;

  virtual void CollectKeys() = 0;
  virtual void ConfirmMake() = 0;
  virtual QString KeyFieldName() const = 0;
  virtual void ReadPatternLines() = 0;
  virtual void ProcessRecord(int key);
  virtual void SendArt() = 0;
  virtual void loadDTRCaches() {}

  TWRepCDSFrame* frame_;
  QByteArray code_;
  QString title_;
  bool hasPrg_ = false;
  bool failed_ = false;
  bool began_ = false;
  // What BeginLines changed on the datasets, given back by EndLines.
  struct TSetState {
    bool ReadOnly = true, LogChanges = true;
  } masterState_, rowsState_;
  int fplRead_ = 0;
  struct TWaitDeleter {
    void operator()(TWaitForm* w) const;
  };
  std::unique_ptr<TWaitForm, TWaitDeleter> wait_;
};

class TWArtMaker : public TWBaseArtMaker {
 public:
  // Nothing for an empty report; else the maker made, run and freed.
  static void MakeFromReport(TWRepCDSFrame* frame, const TWArtReportInf& inf, int patKey, bool allRows);

  TWRepCDSFrame* ReportFrame() const override { return frame_; }
  // The last moment of the report's last month.
  TDateTime DefaultArtDate() const override { return PeriodEnd; }

  TWArtReportInf Inf;
  TDateTime PeriodStart = 0, PeriodEnd = 0;
  TField* MonthField = nullptr;
  QStringList MainChunks, BPChunks;
  QList<int> MainCounts, BPCounts;

 protected:
  TWArtMaker(TWRepCDSFrame* frame, const TWArtReportInf& inf, int patKey, bool allRows);
  void LoadProgram(QByteArray& code, QString& title) override;
  int GetMonth() override;
  void CollectKeys() override;
  void ConfirmMake() override;
  QString KeyFieldName() const override;
  void ReadPatternLines() override;
  void SendArt() override;
  void loadDTRCaches() override;
  QString rowText() override;
};

class TWTransArtMaker : public TWBaseArtMaker {
 public:
  static void MakeFromEvents(TWRepCDSFrame* frame, const TWTransArtInf& inf, int patKey, bool allRows);

  TWRepCDSFrame* ReportFrame() const override { return frame_; }
  // The latest effective date of the processed events.
  TDateTime DefaultArtDate() const override { return LatestEffDate; }

  TWTransArtInf Inf;
  TDateTime LatestEffDate = 0;
  QStringList TransChunks;
  QList<int> TransCounts;

 protected:
  TWTransArtMaker(TWRepCDSFrame* frame, const TWTransArtInf& inf, int patKey, bool allRows);
  void LoadProgram(QByteArray& code, QString& title) override;
  int GetMonth() override;
  void CollectKeys() override;
  void ConfirmMake() override;
  QString KeyFieldName() const override { return QStringLiteral("wtr_Key"); }
  void ReadPatternLines() override;
  void SendArt() override;
  QString rowText() override;
};
