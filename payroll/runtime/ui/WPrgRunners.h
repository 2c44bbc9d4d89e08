// The program runners: objects that own a wage machine, its client
// environment and the record managers binding the machine's operands to
// dataset rows. TWBasePrgRunner is the common base; the salary post,
// depost and back-pay runners read the persons of a batch with one select
// on their own request dataset, run the month's post or depost program per
// person and hand each person's result to the server as one numbered
// request (269, 270, 271).
//
//   TWPostRunner r(month, desc, odesc);      // program loaded and verified
//   int done = 0;
//   for (const QString& keys : batches)      // up to 200 fi_Key values each
//     r.RunPostForPersons(keys, wait, total, done);
#pragma once

#include "payroll/language/WCPU.h"
#include "payroll/language/WRecMngr.h"
#include "payroll/runtime/ui/WCltCPUEnv.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <memory>

class TClientDataSet;
class TComponent;
class TDataSet;
class TDOMNode;
class TField;
class TOrvaCDS;
class TWaitForm;
class TWDataSetDef;
class TWDDField;
class TWDDMngr;

inline constexpr char SWRunnerReading[] = "سيستم در حال خواندن اطلاعات از سرور است.";
inline constexpr char SWRunningPrg[] = "اجراي برنامه (تعداد: %d)";
inline constexpr char SWNoEffDetDSD[] = "Sys Error: EffDetDSD is null while RunPrgOnDet in TWDDMngrPrgRunner.Create!";
inline constexpr char SWNoPostPrg[] =
    "برنامه ثبت حقوق مناسب براي \"%s\" يافت نشد. براي اين ماه و هيچيک از ماههاي پيش از آن، برنامه ثبت حقوق (در "
    "روشهاي محاسبه دستمزد) نوشته نشده است.";
inline constexpr char SWNoDepostPrg[] =
    "برنامه حذف حقوق مناسب براي \"%s\" يافت نشد. براي اين ماه و هيچيک از ماههاي پيش از آن، برنامه حذف حقوق (در "
    "روشهاي محاسبه دستمزد) نوشته نشده است.";
inline constexpr char SWPostPrgTitle[] = "برنامه ثبت حقوق %s";
inline constexpr char SWDepostPrgTitle[] = "برنامه حذف حقوق %s";
inline constexpr char SWPrgRunIn[] = "اجرا شده در %s";
inline constexpr char SWMonthPrgNotCompiled[] =
    "%s، تفسير (کامپايل) نشده است. احتمالا متن برنامه داراي خطا ميباشد. \r\rيادآوري ميکنيم که اين برنامه در "
    "\"روشهاي محاسبه دستمزد\" نوشته ميشود.";
inline constexpr char SWMonthPrgFieldsChanged[] =
    "فيلدهاي بکار رفته در برنامه زير، پس از نوشته شدن برنامه اصلاح يا حذف شدهاند.\r\r%s\r\rبرنامه در اين شرايط "
    "قابل استفاده نيست و لازم است تا مجددا آنرا تفسير نماييد.\r\rيادآوري ميکنيم که اين برنامه در روشهاي محاسبه "
    "حقوق نوشته است.";
inline constexpr char SWPersonPosted[] =
    "دستمزد اين ماه براي پرسنل موردنظر از قبل (احتمالا توسط کاربر ديگري) محاسبه شده است.";
inline constexpr char SWPersonDeposted[] =
    "دستمزد اين ماه براي پرسنل موردنظر از قبل (احتمالا توسط کاربر ديگري) حذف شده است.";
inline constexpr char SWPersonBPDone[] = "محاسبه معوقه موردنظر از قبل (احتمالا توسط يک کاربر ديگر) انجام شده است.";
inline constexpr char SWPostFailedAsk[] =
    "محاسبه و ثبت دستمزد براي يکي از پرسنل با خطا مواجه شد.\r\rشماره پرسنلي: %d\rنام خانوادگي و نام: %s\r\rپيغام "
    "خطا: %s\r\rآيا ثبت حقوق براي ساير پرسنل ادامه يابد؟";
inline constexpr char SWDepostFailedAsk[] =
    "حذف رکورد حقوق براي يکي از پرسنل با خطا مواجه شد.\r\rشماره پرسنلي: %d\rنام خانوادگي و نام: %s\r\rپيغام خطا: "
    "%s\r\rآيا عمل حذف ساير رکوردها ادامه يابد؟";
inline constexpr char SWBPFailedAsk[] =
    "محاسبه معوقه براي يکي از پرسنل با خطا مواجه شد.\r\rشماره پرسنلي: %d\rنام خانوادگي و نام: %s\r\rپيغام خطا: "
    "%s\r\rآيا محاسبه معوقه براي ساير پرسنل ادامه يابد؟";

inline constexpr int WPostPersonReqNo = 269;
inline constexpr int WDepostPersonReqNo = 270;
inline constexpr int WBackPayRowReqNo = 271;

class TWBasePrgRunner {
 public:
  // mode: the machine's run mode ("RN"): 0 post or depost, 1 back pay.
  TWBasePrgRunner(int month, uint8_t mode);
  virtual ~TWBasePrgRunner();
  TWBasePrgRunner(const TWBasePrgRunner&) = delete;
  TWBasePrgRunner& operator=(const TWBasePrgRunner&) = delete;

  // The application's two-line progress form with the reading message,
  // its progress label and stop button disabled; the caller frees it.
  static TWaitForm* CreateWaitForm(TComponent* owner);

  int Month;
  uint8_t Mode;
  std::unique_ptr<TWCltCPUEnv> Env;
  std::unique_ptr<TWFixRecMngr> FixRecMngr;
  std::unique_ptr<TWWRRecMngr> WRRecMngr;
  std::unique_ptr<TWMainRecMngr> NMRecMngr, DMRecMngr, OMRecMngr, MARecMngr;
  std::unique_ptr<TWTRRecMngr> TRRecMngr;
  std::unique_ptr<TWCPU> CPU;

 protected:
  // The machine of the program LoadProgram gives, over the runner's managers.
  virtual void CreateCPU();
  // The program's byte code and its title (runtime errors name it).
  virtual void LoadProgram(QByteArray& code, QString& title) = 0;
  std::unique_ptr<TWCPU> makeCPU(const QByteArray& code, const QString& title);
};

// A program over the rows of a dataset a payroll data-definition manager
// describes: the record managers bound to the master or the detail
// dataset as the manager's groups lie, the program's variables stored
// into the dataset's variable columns (var_VARn) row by row.
class TWDDMngrPrgRunner : public TWBasePrgRunner {
 public:
  ~TWDDMngrPrgRunner() override;
  // Every master row (every detail row of each when the program runs on
  // detail rows); a machine error ends the run.
  virtual void Run();

  TWaitForm* WaitForm = nullptr;  // not owned
  TWDDMngr* DDMngr;
  int Data;
  TWDataSetDef* MasterDef = nullptr;
  TWDataSetDef* DetailDef = nullptr;
  TClientDataSet* DetailSet = nullptr;
  TClientDataSet* CDS;
  QList<TWDDField*> OutputFields;
  TField* FixKeyField = nullptr;
  int Total = 0, Done = 0;

 protected:
  TWDDMngrPrgRunner(int month, uint8_t mode, TClientDataSet* ds, TWDDMngr* mngr, int data);
  // Construction's second step, from the most derived constructor.
  void Init();
  virtual void BindFixKeyField();
  virtual void CreateRecMngrs();
  virtual void CollectOutputFields();
  virtual void RunOnRecords();
  virtual void RunOnRecord(TDataSet& ds);
  virtual int GetFixKey();
  virtual int GetMonth() { return Month; }
};

// The base of the post, depost and back-pay runners: a request dataset of
// its own on the free-command provider, the personnel, monthly-variable and
// "MA" main managers on it, and the month's program found and verified.
class TWDataPrgRunner : public TWBasePrgRunner {
 public:
  ~TWDataPrgRunner() override;
  TOrvaCDS* DataSet() const { return ds_.get(); }
  // The statements the runner opened on its request dataset.
  int SelectCount = 0;

 protected:
  TWDataPrgRunner(int month, uint8_t mode);
  // Construction's second step, from the most derived constructor.
  void Init();
  virtual void CreateDataSet();
  virtual void CreateRecMngrs();
  // The select text (without "select") with one "%s" for the key list.
  virtual QString GetPersonSelectSQL() = 0;
  // The latest program of the kind written for the month or before: its
  // code and title; raises the three refusals.
  void FindMonthPrgSrc(bool depost, QByteArray& code, QString& title);
  // The batch's rows, in fi_Num order, on the request dataset.
  void openBatch(const QString& keys);
  // The batch's rows one by one: the body's failure of a row asks the
  // question (No aborts) and answers false; a confirmed stop aborts; done
  // counts every row. The request dataset is closed again on every path.
  template <typename F>
  void forEachRow(const QString& keys, const char* question, TWaitForm* waitForm, int total, int& done, F&& body);
  TField* field(const char* name) const;
  int intOf(const char* name) const;
  bool isNull(const char* name) const;
  // "fi_FI1, ..." of a kind, with their count.
  static QString columns(int recKind, int& count);
  void writeValues(const TDOMNode& record, int recKind, bool allValues, int firstColumn);

  std::unique_ptr<TOrvaCDS> ds_;
  // When the wait form's window last took its events.
  QElapsedTimer eventsTaken_;
};

class TWPostRunner : public TWDataPrgRunner {
 public:
  TWPostRunner(int month, const QString& logDesc, const QString& logODesc);
  // keys: fi_Key values joined by ","; done counts across batches.
  void RunPostForPersons(const QString& keys, TWaitForm* waitForm, int total, int& done);

  QString LogDesc, LogODesc;
  int LogKey = 0;
  static constexpr int FirstFixColumn = 9;
  int FirstMainColumn = 0;

 protected:
  void LoadProgram(QByteArray& code, QString& title) override;
  QString GetPersonSelectSQL() override;
  void SendPostRequest();
};

class TWDepostRunner : public TWDataPrgRunner {
 public:
  explicit TWDepostRunner(int month);
  void RunDepostForPersons(const QString& keys, TWaitForm* waitForm, int total, int& done);
  static constexpr int FirstFixColumn = 9;

 protected:
  void LoadProgram(QByteArray& code, QString& title) override;
  QString GetPersonSelectSQL() override;
  void SendDepostRequest();
};

class TWBPRunner : public TWDataPrgRunner {
 public:
  TWBPRunner(int month, const QString& bpLogDesc, const QString& bpLogODesc);
  ~TWBPRunner() override;
  // keys: bpwri_Key values; errors counts the failed persons. Answers how
  // many persons got a back-pay record.
  int RunBPForPersons(const QString& keys, TWaitForm* waitForm, int total, int& done, int& errors);

  QString BPLogDesc, BPLogODesc;
  int BPLogKey = 0;
  std::unique_ptr<TWCPU> DepostCPU;
  static constexpr int FirstFixColumn = 10;
  int FirstMainColumn = 0, FirstBPColumn = 0;

 protected:
  void CreateCPU() override;
  void CreateRecMngrs() override;
  void LoadProgram(QByteArray& code, QString& title) override;
  QString GetPersonSelectSQL() override;
  // True when the server stored a back-pay record.
  bool SendBPRequest();
};
