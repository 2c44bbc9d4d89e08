// The account and detail searches by name: a list of the accounts (details)
// whose names hold the typed words and whose codes fit a pattern, the best
// matches first, at most 100. While the user types, a timer looks every
// 500 ms and, after a change, one search runs in a worker thread on a server
// connection of its own (never the screens' connection, in local mode as
// well); the rows come back through a synchronised call. A search slower
// than 2 seconds turns the immediate search off for the window.
//
//   QString code;
//   int key = -1;
//   if (SelectAccByName(2, -1, code, key)) ...            // an operational account
//   if (SelectDetByNameInList(1, -1, codes, key, code)) ... // below the allowed details
#pragma once

#include "accounting/accounts/NameSearch.h"
#include "platform/ui/Thread.h"
#include "ui/framework/MasterCDSFrame.h"

#include <functional>
#include <memory>

class IAppServer;
class IOrvaCDSHost;
class TBitBtn;
class TCheckBox;
class TDynamicCDS;
class TEdit;
class TLabel;
class TPanel;
class TSelectByNameFrame;
class TTimer;
class TZfdCodeEdit;
class TZfdDBGrid;

inline constexpr char SAccNotSelected[] = "حساب انتخاب نشده است.";
inline constexpr char SAccMustBeGeneral[] = "حساب انتخاب شده بايد يک حساب \"کل\" باشد.";
inline constexpr char SAccMustBeLeaf[] = "حساب انتخاب شده بايد يک حساب \"عملياتي\" (فاقد زيرگروه) باشد.";
inline constexpr char SDetNotSelected[] = "تفصيلي انتخاب نشده است.";
inline constexpr char SDetMustBeLeaf[] = "تفصيلي انتخاب شده بايد يک تفصيلي \"عملياتي\" (فاقد زيرگروه) باشد.";
inline constexpr char SNameSearchFound[] = "يافتهها: %d";
inline constexpr char SNameSearchFoundMore[] = "يافتهها: بيشتر از %d";
inline constexpr int NameSearchMaxRows = 100;
// The immediate search gives up after a search this long (milliseconds).
inline constexpr int NameSearchSlowMs = 2000;

// What a search window remembers for the whole run of the program: the
// texts of its last search and whether the user turned the immediate
// search off.
struct TNameSearchMemory {
  QString NameText;
  QString CodeText;
  bool IncrementalOff = false;
};
TNameSearchMemory& AccNameSearchMemory();
TNameSearchMemory& DetNameSearchMemory();

// The quick reports a picker opens for an account or detail key: 0 the
// summary of operations (F7/F8), 1 the information dialog (Alt), 2 the
// detailed operations (Ctrl), 3 the ledger (Shift). The report screens
// install them; until then their buttons and keys are disabled.
using TQuickReportHook = std::function<void(int key)>;
void SetAccQuickReport(int kind, TQuickReportHook hook);
void SetDetQuickReport(int kind, TQuickReportHook hook);
const TQuickReportHook& AccQuickReport(int kind);
const TQuickReportHook& DetQuickReport(int kind);

// One search on a dataset prepared on the user-interface thread and bound
// to the thread's own connection: the rows as a packet, the time and the
// error text.
class TNameSrchThread : public TThread {
 public:
  TNameSrchThread(TSelectByNameFrame* frame, std::unique_ptr<TDynamicCDS> dataSet,
                  std::shared_ptr<IAppServer> connection, std::unique_ptr<IOrvaCDSHost> host);
  ~TNameSrchThread() override;
  TSelectByNameFrame* const Frame;
  QByteArray Rows;
  int Elapsed = 0;
  QString ErrorText;

 protected:
  void Execute() override;
  // Reports to the frame on the user-interface thread.
  void Notify();

 private:
  std::shared_ptr<IAppServer> connection_;
  std::unique_ptr<IOrvaCDSHost> host_;
  std::unique_ptr<TDynamicCDS> dataSet_;
};

class TAccNameSrchThread : public TNameSrchThread {
 public:
  using TNameSrchThread::TNameSrchThread;
};

class TDetNameSrchThread : public TNameSrchThread {
 public:
  using TNameSrchThread::TNameSrchThread;
};

// What the two search windows share; the account and detail windows add
// their conditions, checks and report keys.
class TSelectByNameFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TSelectByNameFrame)
 public:
  TSelectByNameFrame(TDataDef* dataDef, int formKind);
  void AfterConstruction() override;
  void BeforeDestruction() override;
  ~TSelectByNameFrame() override;

  TPanel* pnl_Search = nullptr;
  TLabel* lbl_Name = nullptr;
  TEdit* edt_Name = nullptr;
  TLabel* lbl_Code = nullptr;
  TZfdCodeEdit* edt_Code = nullptr;
  TCheckBox* cb_LeavesOnly = nullptr;
  TBitBtn* btn_Search = nullptr;
  TCheckBox* cb_IncrementalSrch = nullptr;
  TLabel* lbl_State = nullptr;
  TZfdDBGrid* dbg_Result = nullptr;
  TPanel* pnl_Bottom = nullptr;
  TLabel* lbl_Count = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;
  TTimer* TheTimer = nullptr;

  // 1 (2 for accounts): only operational rows may be chosen; 1 for
  // accounts: general ones only.
  int Mode = 0;
  // Above 0: department-free rows and that department's only.
  int DeptFilter = -1;
  int SelectedKey = -1;
  QString SelectedCode;
  bool Searching = false;
  std::unique_ptr<TNameSrchThread> SearchThread;

  // ---- what each window adds ----
  virtual TNameSearchMemory& Memory() = 0;
  // The where condition (with its parameters) and the ORDER BY.
  virtual TSqlCond BuildWhere() = 0;
  virtual TSqlCond BuildOrder() = 0;
  // The options whose change starts a search, as they are now.
  virtual QString OptionsState();
  // The current row's checks; an empty text accepts it.
  virtual QString CheckRow() = 0;
  virtual std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                     std::shared_ptr<IAppServer> connection,
                                                     std::unique_ptr<IOrvaCDSHost> host) = 0;
  virtual const TQuickReportHook& QuickReport(int kind) = 0;
  virtual QString KeyField() const = 0;
  virtual QString CodeField() const = 0;
  // The fields the checks read.
  virtual QStringList UsedFields() const = 0;
  // The report key: F7 for accounts, F8 for details.
  virtual quint16 ReportKey() const = 0;

  // The mode's option boxes.
  virtual void ApplyMode() = 0;
  // Takes the mode and filter (the class and code list are set before) and
  // builds the query.
  void Prepare(int mode, int deptFilter);
  // Puts the texts and the options to the where text of the dataset.
  void ApplyQuery();
  void SearchDone(int elapsed, const QString& error, const QByteArray& rows);
  // The count text after each opening of the result.
  void ShowCount();
  // Keeps the current row as the choice; false (with the message shown)
  // when the row may not be chosen.
  bool AcceptSelection();
  void OpenReport(int kind);

  // ---- handlers ----
  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override { action = caHide; }
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void btn_SearchClick(TObject* Sender);
  void cb_IncrementalSrchClick(TObject* Sender);
  void TheTimerTimer(TObject* Sender);
  void edt_KeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  void pnl_SearchEnter(TObject* Sender);
  void pnl_SearchExit(TObject* Sender);
  void dbg_ResultDblClick(TObject* Sender);
  void btn_OKClick(TObject* Sender);
  void btn_ReportClick(TObject* Sender);

 protected:
  void setIncremental(bool on);
  // The options at the last search.
  QString lastName_, lastCode_, lastOptions_;
  bool searchedOnce_ = false;
  bool settingIncremental_ = false;

 private:
  int formKind_;
};

class TSelectAccByNameFrame : public TSelectByNameFrame {
  VIVUR_CLASS(TSelectAccByNameFrame)
 public:
  TSelectAccByNameFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TCheckBox* cb_MainOnly = nullptr;

  TNameSearchMemory& Memory() override { return AccNameSearchMemory(); }
  TSqlCond BuildWhere() override;
  TSqlCond BuildOrder() override;
  QString OptionsState() override;
  QString CheckRow() override;
  std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds, std::shared_ptr<IAppServer> connection,
                                             std::unique_ptr<IOrvaCDSHost> host) override;
  const TQuickReportHook& QuickReport(int kind) override { return AccQuickReport(kind); }
  QString KeyField() const override { return QStringLiteral("acc_Key"); }
  QString CodeField() const override { return QStringLiteral("acc_Code"); }
  QStringList UsedFields() const override {
    return {KeyField(), CodeField(), QStringLiteral("acc_Level"), QStringLiteral("acc_ChildrenDigitCount")};
  }
  quint16 ReportKey() const override { return 118; }
  void ApplyMode() override;
};

class TSelectDetByNameFrame : public TSelectByNameFrame {
  VIVUR_CLASS(TSelectDetByNameFrame)
 public:
  TSelectDetByNameFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  // -1: any class.
  int DetClass = -1;
  // Only the descendants of these codes (none: every detail).
  QStringList CodeList;

  TNameSearchMemory& Memory() override { return DetNameSearchMemory(); }
  TSqlCond BuildWhere() override;
  TSqlCond BuildOrder() override;
  QString CheckRow() override;
  std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds, std::shared_ptr<IAppServer> connection,
                                             std::unique_ptr<IOrvaCDSHost> host) override;
  const TQuickReportHook& QuickReport(int kind) override { return DetQuickReport(kind); }
  QString KeyField() const override { return QStringLiteral("det_Key"); }
  QString CodeField() const override { return QStringLiteral("det_Code"); }
  QStringList UsedFields() const override {
    return {KeyField(), CodeField(), QStringLiteral("det_ChildrenDigitCount")};
  }
  quint16 ReportKey() const override { return 119; }
  void ApplyMode() override;
};

// The windows modally (facility 141 for accounts, 171 for details); true
// with the chosen code and key on OK.
bool SelectAccByName(int mode, int deptFilter, QString& code, int& key);
bool SelectDetByName(int mode, int detClass, int deptFilter, int& key, QString& code);
bool SelectDetByNameAnyClass(int mode, int deptFilter, QString& code, int& key);
bool SelectDetByNameInList(int mode, int deptFilter, const QStringList& codes, int& key, QString& code);
