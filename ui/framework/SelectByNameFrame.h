// The search of a code tree's rows by name (accounts, details, locations):
// a list of the rows whose names hold the typed words and whose codes fit a
// pattern, the best matches first, at most 100. While the user types, a
// timer looks every 500 ms and, after a change, one search runs in a worker
// thread on a server connection of its own (never the screens' connection,
// in local mode as well); the rows come back through a synchronised call.
// A search slower than 2 seconds turns the immediate search off for the
// window. Each tree's window adds its conditions, the checks of a choice
// and its fields.
#pragma once

#include "client/NameSearch.h"
#include "client/ui/MessageDlg.h"
#include "platform/ui/Thread.h"
#include "ui/framework/MasterCDSFrame.h"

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

// One search on a dataset prepared on the user-interface thread and bound
// to the thread's own connection: the rows as a packet, the time and the
// error text, reported to the window on the user-interface thread.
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

 private:
  std::shared_ptr<IAppServer> connection_;
  std::unique_ptr<IOrvaCDSHost> host_;
  std::unique_ptr<TDynamicCDS> dataSet_;
};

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
  // How a refused choice is told.
  virtual TMsgDlgType RefusalType() const { return mtInformation; }
  virtual std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds,
                                                     std::shared_ptr<IAppServer> connection,
                                                     std::unique_ptr<IOrvaCDSHost> host);
  virtual QString KeyField() const = 0;
  virtual QString CodeField() const = 0;
  // The fields the checks read.
  virtual QStringList UsedFields() const = 0;
  // The key that opens the window's quick reports (0: none): alone report
  // 0, with Alt 1, Ctrl 2, Shift 3.
  virtual quint16 ReportKey() const { return 0; }
  virtual void OpenReport(int kind) {}

  // Puts the texts and the options to the where text of the dataset.
  void ApplyQuery();
  void SearchDone(int elapsed, const QString& error, const QByteArray& rows);
  // The count text after each opening of the result.
  void ShowCount();
  // Keeps the current row as the choice; false (with the message shown)
  // when the row may not be chosen.
  bool AcceptSelection();
  // True when the texts or options differ from the last search's.
  bool ChangedSinceLastSearch();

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

 protected:
  void setIncremental(bool on);
  // Keeps the texts and options as the last search's (and in the memory).
  void rememberSearch();
  // Down from a text goes to the rows only while they answer the texts.
  bool DownNeedsCurrentRows = false;
  // The options at the last search.
  QString lastName_, lastCode_, lastOptions_;
  bool searchedOnce_ = false;
  bool settingIncremental_ = false;
};

// Runs the window modally; true with its choice on OK. The window is freed.
bool RunSelectByName(TSelectByNameFrame* frame, QString& code, int& key);
