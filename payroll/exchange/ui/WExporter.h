// The payroll file exporter: the rows of a payroll report screen (the main
// salary report, one row per person and month, or the wage-event list, one
// row per event) written by an export method into an existing dBase file or
// a text file. The method's wage program may run on each row first, and
// its variables are written like fields; a method may also write one total
// record, and it carries export variables (counters, aggregates) from one
// run to the next.
//
// The run asks the file and the variables, checks the target, reads the
// method's lines, reads the report again with the columns the lines need,
// finds each chosen row again and writes it. The file is written only when
// every row succeeded (a replaced file is swapped in whole), and only then
// are the variables advanced and stored (request 281, with the text the run
// started from, so that overlapping runs each count).
//
//   TWExporter::Execute(wekMainTxt, methodKey, false, frame);   // EAbort when stopped
#pragma once

#include "payroll/runtime/ui/WPrgRunners.h"

#include "fileio/WExpVar.h"
#include "fileio/WExpWriter.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Forms.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

class TBitBtn;
class TDDField;
class TDataSet;
class TField;
class TLabel;
class TRadioGroup;
class TWRepCDSFrame;

inline constexpr char SWExpPrgNotFound[] = "برنامه انتخاب شده براي فرم گزارش يافت نشد (يا حذف شده است).";
inline constexpr char SWExpPrgTitle[] = "يکي از ساير برنامهها - (%d) %s";
inline constexpr char SWExpPrgNotCompiled[] =
    "برنامه زير، تفسير (کامپايل) نشده است. احتمالا متن برنامه داراي خطا ميباشد. \r\r%s";
inline constexpr char SWExpFieldNotFound[] = "Sys Error: field %s not found - in TWEDLine.ReadDefFromCDS";
inline constexpr char SWExpWFieldNotFound[] = "Sys Error: Export Field not found - in TWEDLine.ReadDefFromCDS!";
inline constexpr char SWExpReadingLines[] = "خواندن تعريف روش صدورا طلاعات";
inline constexpr char SWExpCheckingLines[] = "پردازش سطرهاي روش صدور اطلاعات (تعداد: %d)";
inline constexpr char SWExpLineFailedAsk[] =
    "تعريف روش صدور اطلاعات داراي خطا ميباشد.\r\rپيغام خطا: %s\rخطا در سطر شماره %d (در فهرست سطرهاي روش صدور "
    "اطلاعات)\r\rبررسي درستي ساير سطرها ادامه يابد؟";
inline constexpr char SWExpWritingRows[] = "صدور اطلاعات سطرهاي گزارش (تعداد سطرها: %d)";
inline constexpr char SWExpRowFailedAsk[] =
    "پردازش يکي از سطرها (براي صدور اطلاعات) با خطا مواجه شد.\rفايل در اين شرايط قابل تشکيل نميباشد.\r\r%s\r\rپيغام "
    "خطا: %s\r\rآيا پردازش ساير سطرها ادامه يابد؟";
inline constexpr char SWExpRowGoneAsk[] =
    "در اثر فعاليت ساير کاربران، يکي از سطرهاي علامتگذاري شده از اين پس فاقد شرايط تنظيم شده در گزارش ميباشد. لطفا "
    "گزارش اصلي را بازخواني (Refresh) کنيد و مجددا اقدام به علامتگذاري سطرها و صدور اطلاعات نماييد.\r\rفايل در اين "
    "شرايط قابل تشکيل نميباشد.\rبررسي درستي ساير سطرهاي علامتگذاري شده ادامه يابد؟";
inline constexpr char SWExpTransRowCaption[] =
    "تاريخ رخداد: %s\rشماره / سري رخداد: %d/%d\rشماره پرسنلي: %d\rنام خانوادگي و نام: %s، %s";
inline constexpr char SWExpMainRowCaption[] = "ماه: %s\rشماره پرسنلي: %d\rنام خانوادگي و نام: %s، %s";
// M1 to M4 of the target file check.
inline constexpr char SWExpTargetNotFound[] = "فايل \"%s\" يافت نشد.";
inline constexpr char SWExpUnicodeFileAsk[] =
    "فايل \"%s\" از قبل وجود دارد. متن فارسي در اين فايل با کدگذاري يونيکد ذخيره شده است.\rاين در حالي است که در روش "
    "صدور اطلاعات، متن فارسي با کدگذاري غيريونيکد تعريف شده است.\r\rدر اين شرايط، محتويات قبلي فايل حذف خواهند شد و "
    "رکوردهاي جديد جايگزين ميشوند.\r\rآيا تاييد ميکنيد؟";
inline constexpr char SWExpAnsiFileAsk[] =
    "فايل \"%s\" از قبل وجود دارد. متن فارسي در اين فايل با کدگذاري غيريونيکد ذخيره شده است.\rاين در حالي است که در "
    "روش صدور اطلاعات، متن فارسي با کدگذاري يونيکد تعريف شده است.\r\rدر اين شرايط، محتويات قبلي فايل حذف خواهند شد و "
    "رکوردهاي جديد جايگزين ميشوند.\r\rآيا تاييد ميکنيد؟";
inline constexpr char SWExpFileNotEmpty[] = "فايل \"%s\" خالي نيست و حاوي %d رکورد (سطر حاوي اطلاعات) ميباشد.";

// The facilities of the two screens' export commands.
enum : int { WMainRepExportFacility = 953, WTransListExportFacility = 963 };

// Content types of the method lines.
enum TWExpContent : int {
  wecRowNum = 0,
  wecFixNum = 1,
  wecCardNum = 2,
  wecName = 3,
  wecSurname = 4,
  wecOrgUnitCode = 5,
  wecOrgUnitName = 6,
  wecDeptCode = 7,
  wecDeptName = 8,
  wecEffDate = 9,
  wecSeries = 10,
  wecTransNum = 11,
  wecToday = 12,
  wecYear2 = 13,
  wecYear4 = 14,
  wecMonthNum = 15,
  wecMonthName = 16,
  wecFixField = 17,
  wecWRField = 18,
  wecMainField = 19,
  wecMainOldField = 20,
  wecMainDiffField = 21,
  wecTransField = 22,
  wecPrgVar = 23,
  wecExpVar = 24,
  wecEmpty = 25,
  wecFirstAddrBook = 26,
  wecPhone = 37,
  wecLastAddrBook = 41,
};

class TWExporter : public TWDDMngrPrgRunner {
 public:
  class TWExpDef;
  class TBaseProvider;

  struct TLKey {
    int FixKey = 0;
    int Month = 0;
    bool operator==(const TLKey& o) const { return FixKey == o.FixKey && Month == o.Month; }
  };

  // One line of the method.
  class TWEDLine {
   public:
    TWEDLine(TWExpDef* owner, int index);
    // Columns by position as the lines' select lists them; raises for a
    // missing column or field definition.
    void ReadDefFromCDS(const TDataSet& ds);
    void BindFields(TWExporter& x);
    void WriteValue();
    void WriteFieldValue();
    void AddToTotal();
    void WriteTotalValue();
    void WriteExpVar();
    // The writer's view of the line.
    TWExpLine Layout() const;

    TWExpDef* Owner;
    int Index;
    int DstFieldNum = 0;
    bool DstFieldIsNum = false;
    int ContentType = 0;
    QString SrcFieldName, AltFieldName;
    int ProgVar = 0, ExpVar = 0;
    QString FixStr;
    int Width = 0, LM = 0, RM = 0;
    QString NullChar = QStringLiteral(" ");
    bool IsTotal = false, RightAlign = false, Invert = false, LatinDigits = false, Enum_UnitCode = false;
    int DecDigits = 0;
    QString DateTimeDurFormat;
    TField* SrcField = nullptr;
    TField* AltField = nullptr;
    int FieldDataType = 0;
    long double Total = 0;
    TDDField* DDField = nullptr;

   private:
    TBaseProvider& writer() const;
    QString chosenText() const;
    void writeDateContent(int month);
    TField* chosenField() const;
  };

  // The method's header and its lines in order.
  class TWExpDef {
   public:
    // Raises SExpDefNotFound for a method that is gone.
    TWExpDef(TWExporter* owner, int key);
    void WriteRow();
    void WriteTotalRow();

    TWExporter* Owner;
    int Key;
    int Code = 0;
    QString Name;
    int PrgKey = 0;
    QString FileName;
    int CodePage = 0;
    int IsTotal = 0;
    QString Separator;
    int TransKindKey = 0;
    TWExpVarCompPtr Vars;
    // The variables' text as stored when the run began.
    QString StartedVars;
    std::vector<std::unique_ptr<TWEDLine>> Lines;
  };

  // Turns the values of the lines into the file's records or lines.
  class TBaseProvider {
   public:
    virtual bool IsDateField(const TWEDLine& line);
    explicit TBaseProvider(TWExporter* owner);
    virtual ~TBaseProvider();
    virtual int RecordCount() = 0;
    virtual void BeginRecord();
    virtual void EndRecord() = 0;
    virtual void EndTotalRecord() = 0;
    virtual void WriteNumber(const TWEDLine& line, double value);
    virtual void WriteText(const QString& text, const TWEDLine& line);
    virtual void WriteDate(const TWEDLine& line, TDateTime value);
    virtual void WriteTime(const TWEDLine& line, TDateTime value);
    virtual void WriteDateTime(const TWEDLine& line, TDateTime value);
    virtual void WriteDuration(const TWEDLine& line, double value);
    virtual void Save() = 0;

   protected:
    void put(const TWEDLine& line, const TWExpValue& value);
    TWExporter* Owner;
    std::vector<TWExpValue> Values;
  };
  class TDBFProvider;
  class TTxtProvider;
  class TAnsiTxtProvider;

  // Nothing for a report without rows; else the whole run. EAbort when the
  // user cancels or stops (the file and the variables as they were).
  static void Execute(int kind, int expDefKey, bool allRows, TWRepCDSFrame* frame);

  template <class X = TWExporter>
  static std::unique_ptr<X> New(int kind, bool allRows, TWRepCDSFrame* frame, int expDefKey) {
    std::unique_ptr<X> x(new X(kind, allRows, frame, expDefKey));
    x->Init();
    return x;
  }
  ~TWExporter() override;

  void Run() override;

  bool IsDBF() const { return Kind == 0 || Kind == 2; }
  bool IsTransExport() const { return Kind == 2 || Kind == 3; }

  int Kind;
  TWRepCDSFrame* Frame;
  bool AllRows;
  std::unique_ptr<TWExpDef> Def;
  std::vector<int> TransKeys;
  std::vector<TLKey> MainKeys;
  TField* MonthField = nullptr;
  TField* EffDateField = nullptr;
  bool Append = false;
  std::unique_ptr<TBaseProvider> Writer;
  // Rows written by this run.
  int Written = 0;
  // The rows to export (AllRows: all of them; else the marked ones, at
  // least the current one).
  int RowCount = 0;

 protected:
  TWExporter(int kind, bool allRows, TWRepCDSFrame* frame, int expDefKey);
  void CreateCPU() override;
  void LoadProgram(QByteArray& code, QString& title) override;
  void CollectOutputFields() override;
  int GetMonth() override;

  // False when the user refused the file.
  virtual bool CheckTargetFile();
  void CollectRowKeys();
  // False when a line failed (each one asked about).
  bool ReadLines();
  void BeginExport();
  void EndExport();
  // False when the row failed or is gone.
  bool ExportRow(int i);
  void StoreExportSettings();
  void CreateWriter();

  // A report column's definition (and the dataset it lives in); nullptr
  // when the report has no such column.
  TDDField* FindDDField(const QString& name, TDataSet** ds = nullptr) const;
  TField* FindReportField(const QString& name) const;

 private:
  friend class TWEDLine;
  friend class TWExpDef;
  QString rowCaption() const;
  bool locate(int i);
  void bindRowFields();
  void pollStop(int total, int done);
  TWaitForm* wait_ = nullptr;
  bool marked_ = false;
  bool inExport_ = false;
  bool readOnly_ = true, logChanges_ = true;
  // Each row's number by its key, built once after the report is read again.
  QHash<qint64, int> rows_;
  bool indexed_ = false;
};

// The screens' export command: nothing without rows; the facility of the
// kind, the method chosen from the kind's list (of the screen's event
// kind), then the run.
void RunWExportCommand(int kind, bool allRows, TWRepCDSFrame* frame);

// "تایید": the target file holds records; append to them (the first choice)
// or replace them.
class TWExpFileExistsDlg : public TForm {
  VIVUR_CLASS(TWExpFileExistsDlg)
 public:
  explicit TWExpFileExistsDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_FileExists = nullptr;
  TRadioGroup* rg_FileExists = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // False when cancelled; else `append` tells the first choice.
  static bool Execute(const QString& fileName, int recordCount, bool& append);
};
