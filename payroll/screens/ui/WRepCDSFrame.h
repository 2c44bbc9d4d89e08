// The base of every payroll worksheet and report screen. Its dataset
// definitions are built at run time by the screen's payroll data-definition
// manager, which the parameters own; the frame adds:
// - a guard: no payroll frame opens while this client defines a field
//   group its activity mask needs (and the main window brings an open
//   frame forward when a definition of its groups is asked for);
// - the report program of the stored form (an other program of
//   _WOtherPrgs), run over every fetched row on the client; its writes are
//   never pending changes;
// - a preview mode, in which rows may not change until the next read (F5);
// - the required payroll values checked before a row is posted, and the
//   fields' default values for new rows;
// - search and replace in one payroll text column.
//
//   class TMyRep : public TWRepCDSFrame {
//     TMyRep() : TWRepCDSFrame(TWActivity::FixInfActFlags(), [] { return std::make_unique<TMyRepParams>(); }) {}
//   };
//   f->RunReport(true, false);   // dialog, read (the program runs), dock
#pragma once

#include "client/ui/ActMngr.h"
#include "payroll/runtime/ui/WPrgRunners.h"
#include "payroll/runtime/ui/WWorksheetTexts.h"
#include "ui/framework/ReportCDSFrame.h"

#include <functional>
#include <memory>

class TDataSetDef;
class TMenuItem;
class TWDataSetDef;
class TWDDMngr;
class TWRepCDSFrame;
class TZfdDBGrid;

inline constexpr char SWOtherPrgTitle[] = "يکي از ساير برنامهها - (%d) %s";
inline constexpr char SWProcessingData[] = "سيستم در حال پردازش دادهها است";
inline constexpr char SWPreviewNoChange[] =
    "اطلاعات موجود در اين صفحه تحت تاثير \"پيشنمايش\" تغييرات ناشي از اجراي پردازه اضافي يا فراخواني از فايل ورودي "
    "قرار دارند.\r\rدر اين وضعيت تغيير دادهها مجاز نيست.\r\rلطفا براي بازگرداندن اطلاعات به وضعيت عادي (خروج از "
    "حالت پيشنمايش) اقدام به \"بازخواني اطلاعات\" (با تکمه مربوط يا کليد F5) نماييد.";
inline constexpr char SWFieldMustHaveValue[] = "فيلد '%s' بايد داراي مقدار باشد";
inline constexpr char SWReplaceColumnMissing[] =
    "فيلد \"%s\" در کاربرگ احضار نشده است (در فرم کاربرگ يا محاوره مربوط تعريف نشده است).";
inline constexpr char SWReplaceRowAsk[] = "آيا جايگزيني در اين سطر را تاييد ميکنيد؟";
inline constexpr char SWReplaceNotFound[] = "عبارت جستجو \"%s\" يافت نشد.";
inline constexpr char SWDefValueCaption[] = "تعیین یکباره مقادیر پیشفرض در سطر(های) کاربرگ";

// The report parameters of a payroll screen: the manager (made first, by
// the screen's CreateDDMngr) and the month the report program runs for.
class TWRepParams : public TReportParams {
 public:
  TWRepParams(std::unique_ptr<TWDDMngr> ddMngr, int formKind, int imageIndex);
  ~TWRepParams() override;

  std::unique_ptr<TWDDMngr> DDMngr;
  // 0 when the report has no single month.
  int Month = 0;

  virtual void Assign(const TWRepParams& source) { Month = source.Month; }
};

class TWRepPrgRunner;
// A runner class's virtual constructor (wait form, program key, manager,
// dataset, month): the runner made and ready to run.
using TWRepPrgRunnerClass = std::unique_ptr<TWRepPrgRunner> (*)(TWaitForm*, int, TWDDMngr*, TClientDataSet*, int);

// The report program over a screen's rows. When the dataset is a screen's
// dynamic dataset, the program's output columns are the run-time ones the
// dataset carries.
class TWRepPrgRunner : public TWDDMngrPrgRunner {
 public:
  static constexpr uint8_t ReportRunMode = 6;

  template <class R = TWRepPrgRunner>
  static std::unique_ptr<TWRepPrgRunner> New(TWaitForm* waitForm, int prgKey, TWDDMngr* mngr, TClientDataSet* ds,
                                             int month) {
    std::unique_ptr<R> r(new R(waitForm, prgKey, mngr, ds, month));
    r->Init();
    return r;
  }
  // Nothing for a key not above 0; else the wait form (if any) shows the
  // processing message with its progress and stop button, and a runner of
  // the class runs once.
  static void RunOnData(TWRepPrgRunnerClass runnerClass, TWaitForm* waitForm, int month, int prgKey, TWDDMngr* mngr,
                        TClientDataSet* ds);

  // Change logging and read-only off, controls disabled and the consumers'
  // notifications held on the datasets the program touches; the base run;
  // the aggregates recomputed; everything given back, on the first row.
  void Run() override;

  int PrgKey = 0;

 protected:
  TWRepPrgRunner(TWaitForm* waitForm, int prgKey, TWDDMngr* mngr, TClientDataSet* ds, int month);
  void LoadProgram(QByteArray& code, QString& title) override;
};

// A report over several months: each row runs for the month of its event
// date, else of its main record, else the report's own month (not the
// month the row before ran in).
class TWMMRepPrgRunner : public TWRepPrgRunner {
 public:
  TField* MonthField = nullptr;
  TField* EffDateField = nullptr;
  int ReportMonth = 0;

 protected:
  friend class TWRepPrgRunner;
  TWMMRepPrgRunner(TWaitForm* waitForm, int prgKey, TWDDMngr* mngr, TClientDataSet* ds, int month);
  int GetMonth() override;
};

// A screen's record editor over its frame (the master's rows, or the
// detail's); the editors' issue registers them.
using TWRecEditorRunner = std::function<void(TWRepCDSFrame* frame, bool detail)>;
void SetWMultiRecEditor(TWRecEditorRunner runner);
void SetWDefValueEditor(TWRecEditorRunner runner);
bool HasWMultiRecEditor();
bool HasWDefValueEditor();

class TWRepCDSFrame : public TReportCDSFrame, public IWActivityOwner {
  VIVUR_CLASS(TWRepCDSFrame)
 public:
  using TParamsFactory = std::function<std::unique_ptr<TWRepParams>()>;
  // The activity check comes first: while a group the mask needs is being
  // defined no parameters are made and no frame results.
  TWRepCDSFrame(int actFlags, const TParamsFactory& makeParams);
  ~TWRepCDSFrame() override;
  void AfterConstruction() override;

  TMenuItem *mi_MultiRecEdit = nullptr, *mi_DetMultiRecEdit = nullptr;
  TMenuItem *mi_DefValue = nullptr, *mi_DetDefValue = nullptr;

  bool PreviewMode = false;
  bool InAfterOpen = false;
  int CheckSuspendCount = 0;
  int ActFlags = 0;
  int ReportPrgKey = 0;

  int WActFlags() const override { return ActFlags; }
  TWRepParams* GetRepParams() const;
  TWDDMngr* DDMngr() const;
  void BeginSuspendChecks() { ++CheckSuspendCount; }
  void EndSuspendChecks();
  // After a row was inserted: the payroll fields' defaults.
  void ApplyDefaultValues();
  // Search and replace in one text column of the field kind (of the event
  // kind), in the master's or the detail's rows.
  void ReplaceInColumn(int fieldKind, int transKindKey, bool inDetail);

  // ---- introduced operations, in slot order ----
  virtual TWRepPrgRunnerClass PrgRunnerClass() { return &TWRepPrgRunner::New<TWRepPrgRunner>; }
  virtual void CheckNotPreview();
  virtual void CheckMasterRequired();
  virtual void CheckDetailRequired();
  virtual void CheckRequiredFields(TDataSetDef* def);
  // The first stored form of the kind (of the event kind) in the users'
  // order; 0 when none.
  virtual int GetDefaultFormNum(int formKind, int transKindKey);

  // ---- handlers ----
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void mi_MultiRecEditClick(TObject* Sender);
  void mi_DefValueClick(TObject* Sender);

  // ---- overrides ----
  void BeforeLoadFrameDfm() override;
  void ApplyFormDfm() override;
  void BeginReadWait() override;

 private:
  TClientDataSet* replaceDataSet(bool inDetail);
  TZfdDBGrid* replaceGrid(bool inDetail);
};
