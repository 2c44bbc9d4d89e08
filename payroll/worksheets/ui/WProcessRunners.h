// The additional processes run over a worksheet's rows: the user picks a
// process (the last one offered first) and a preview or a real run, then
// the process's program runs once per chosen row, in the rows' dataset
// order, writing straight into the worksheet's rows through the record
// managers. A preview changes only what the worksheet shows, and the
// worksheet then refuses edits until it is read again (F5); a real run
// sends each changed row to the server, and a row the program fails on or
// the server refuses is cancelled after a question.
//
//   TWFixProcessRunner::RunProcess(caption, frame, false);   // marked rows, or the current row
#pragma once

#include "payroll/runtime/ui/WPrgRunners.h"
#include "platform/data/ClientDataSet.h"

#include <QList>
#include <QString>
#include <memory>

class TWRepCDSFrame;
class TZfdDBGrid;

inline constexpr char SWProcessNotFound[] = "پردازه اضافي يافت نشد يا حذف شده است.";
inline constexpr char SWProcessTitle[] = "يکي از پردازههاي اضافي - (%d) %s";
inline constexpr char SWProcessNotCompiled[] =
    "برنامه زير، تفسير (کامپايل) نشده است. احتمالا متن برنامه داراي خطا ميباشد. \r\r%s";
inline constexpr char SWProcessFieldsChanged[] =
    "فيلدهاي بکار رفته در برنامه زير، پس از نوشته شدن برنامه اصلاح يا حذف شدهاند.\r\r%s\r\rبرنامه در اين شرايط قابل "
    "استفاده نيست و لازم است تا مجددا آنرا تفسير نماييد.";
inline constexpr char SWProcessConfirm[] =
    "تاييد اجراي پردازه اضافي\r\rکد و نام پردازه: %s\r\rاجراي پردازه براي %d نفر\r\r%s\r\rآيا تاييد ميکنيد؟";
inline constexpr char SWProcessPreviewNote[] = "اجرا صرفا براي پيشنمايش تغييرات در کاربرگ.";
inline constexpr char SWProcessRealNote[] =
    "توجه: اجراي پردازه منجر به اصلاح دائمي اطلاعات ميگردد. تغييرات انجام شده قابل بازگشت نخواهند بود.";
inline constexpr char SWProcessWait[] = "اجراي پردازه اضافي (تعداد: %d)";
inline constexpr char SWProcessRowFailedAsk[] =
    "اجراي پردازه اضافي براي يکي از سطرها با خطا مواجه شد.\r\r%s\r\rپيغام خطا: %s\r\rآيا اجراي پردازه اضافي براي "
    "ساير سطرها ادامه يابد؟";
inline constexpr char SWTransProcessFields[] = "فيلدهاي رخداد از نوع %s";

class TWProcessRunner : public TWDDMngrPrgRunner {
 public:
  static constexpr uint8_t ProcessRunMode = 3;
  ~TWProcessRunner() override;

  // The process chosen last, in any worksheet; 0 at start.
  static int& LastProcessKey();

  void Run() override;

  TWRepCDSFrame* Frame;
  bool AllRows;
  int RowCount = 0;
  bool Preview = true;
  int ProcessKey = 0;
  QString ProcessName;
  QList<int> Keys;
  TClientDataSet* WorkSet = nullptr;
  bool RowError = false;
  QString RowErrorText;

 protected:
  // Counts the rows, asks for the process and the confirmation (a silent
  // abort when refused), then loads the program.
  TWProcessRunner(TWRepCDSFrame* frame, bool allRows, const QString& editableFieldsText);

  void LoadProgram(QByteArray& code, QString& title) override;
  // A process writes through the record managers only.
  void CollectOutputFields() override { OutputFields.clear(); }

  // ---- introduced operations, in slot order ----
  virtual QString GetKeyFieldName() = 0;
  virtual QString GetRowText() = 0;
  virtual void ReconcileErrorHandler(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                                     TReconcileAction& Action);

  template <class R>
  static void runOn(TWRepCDSFrame* frame, bool allRows, const QString& text);

 private:
  void chooseProcess(const QString& editableFieldsText);
  void collectKeys();
  void beginRun();
  void runForKey(int key);
  void endRun();
  TZfdDBGrid* grid() const;

  std::unique_ptr<TWaitForm, void (*)(TWaitForm*)> wait_;
  TReconcileErrorEvent savedReconcile_;
  bool began_ = false;
};

// Worksheets whose rows are persons.
class TWFixProcessRunner : public TWProcessRunner {
 public:
  static void RunProcess(const QString& caption, TWRepCDSFrame* frame, bool allRows);
  TWFixProcessRunner(TWRepCDSFrame* frame, bool allRows, const QString& caption);

 protected:
  QString GetKeyFieldName() override { return QStringLiteral("fi_Key"); }
  QString GetRowText() override;
};

// Worksheets whose rows are wage events: each runs in the payroll month of
// its date.
class TWTransProcessRunner : public TWProcessRunner {
 public:
  static void RunProcess(const QString& kindName, TWRepCDSFrame* frame, bool allRows);
  TWTransProcessRunner(TWRepCDSFrame* frame, bool allRows, const QString& kindName);

 protected:
  QString GetKeyFieldName() override { return QStringLiteral("wtr_Key"); }
  QString GetRowText() override;
  int GetMonth() override;
};
