// The description search: while the user writes a description (of a
// voucher, a sheet, a request, a contract ...) it lists the descriptions
// already stored that resemble the text, best first, so that one can be
// taken. Every 500 ms a timer looks at the text; from the third character
// on, a worker thread runs one query on a server connection of its own
// (never the screens' connection) and hands the rows back through a
// synchronised call. One thread at a time; a search slower than a second
// and a chosen result turn the immediate search off, after which the
// search button (Ctrl+F) searches on the UI thread. The thread's
// connection is the application's own for a worker (in process a server
// module of its own, over HTTP a connection joined to the session); where
// none can be made, and on the SOAP setting, the search runs only on
// request.
//
//   QString text = edt->GetText();
//   if (ShowDescSearchDlg(0, text)) edt->SetText(text);   // voucher descriptions
//
// The typed text reaches the query only as parameters: quotes, "%" and "_"
// are searched for as themselves.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/Thread.h"

#include <QVariantList>
#include <memory>

class IAppServer;
class IOrvaCDSHost;
class TBitBtn;
class TCheckBox;
class TEdit;
class TIncrementalSrchDlg;
class TLabel;
class TListBox;
class TPanel;
class TSpeedButton;
class TTimer;

inline constexpr char SDescSearchSoapOff[] = "جستجوي بدون تاخير در اتصال به سرور SOAP غيرفعال است";
inline constexpr char SDescSearchNoConnection[] = "جستجوي بدون تاخير در اين اتصال در دسترس نيست";
inline constexpr char SDescSearchRunning[] = "در حال جستجو";
inline constexpr char SDescSearchTooSlow[] = "زمان جستجو بيش از حد انتظار بود - جستجوي بدون تاخير غيرفعال شد";
// The immediate search gives up after a search this long (milliseconds).
inline constexpr int DescSearchSlowMs = 1000;
inline constexpr int DescSearchMaxRows = 100;
inline constexpr int DescSearchMinChars = 3;
inline constexpr int DescKindCount = 19;

// One description search as the free-command provider runs it: the text
// after "select", and its parameters in order.
struct TDescSearchQuery {
  QString SQL;
  QVariantList Params;
};
// The query of a description kind (0 to 18) for a typed text; an empty SQL
// for another kind. Rows: the description, its class (1 begins with the
// text, 2 contains it, 3 contains its words in order, 4 contains them
// all), its latest date; by class, then latest first, at most 100.
TDescSearchQuery BuildDescSearchSQL(int kind, const QString& text);
// The caption of a description kind (empty outside 0 to 18).
QString DescKindCaption(int kind);

class TIncSrchThread : public TThread {
 public:
  // connection: the thread's own; host: the session's request services,
  // taken on the UI thread.
  TIncSrchThread(TIncrementalSrchDlg* dialog, const QString& text, int descKind,
                 std::shared_ptr<IAppServer> connection, std::unique_ptr<IOrvaCDSHost> host);
  ~TIncSrchThread() override;
  const QString SearchText;
  const int DescKind;
  QString ResultText;
  TIncrementalSrchDlg* const Dialog;
  int Elapsed = 0;
  IAppServer* Connection() const { return connection_.get(); }

 protected:
  void Execute() override;

 private:
  std::shared_ptr<IAppServer> connection_;
  std::unique_ptr<IOrvaCDSHost> host_;
};

class TIncrementalSrchDlg : public TForm {
  VIVUR_CLASS(TIncrementalSrchDlg)
 public:
  explicit TIncrementalSrchDlg(TComponent* owner) : TForm(owner) {}
  ~TIncrementalSrchDlg() override;
  QStringList DfmResources() const override;
  void BeforeDestruction() override;

  TPanel* pnl_Msg = nullptr;
  TLabel* lbl_Msg = nullptr;
  TLabel* lbl_Desc = nullptr;
  TEdit* edt_Desc = nullptr;
  TCheckBox* cb_IncrementalSrch = nullptr;
  TBitBtn* btn_Search = nullptr;
  TLabel* lbl_State = nullptr;
  TLabel* lbl_Res = nullptr;
  TListBox* lb_Res = nullptr;
  TSpeedButton* btn_Copy = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;
  TTimer* TheTimer = nullptr;

  int DescKind = 0;
  std::unique_ptr<TIncSrchThread> SearchThread;
  bool Searching = false;
  QString LastText;

  void InitDescSearch(int kind, const QString& text);
  // The text to search when it changed and is long enough; empty otherwise.
  QString GetChangedText();
  void SetSearching(bool on);
  void ShowResults(const QString& resultText);
  void CheckSearchTime(int milliseconds);

  void TheTimerTimer(TObject* Sender);
  void btn_SearchClick(TObject* Sender);
  void btn_CopyClick(TObject* Sender);
  void lb_ResKeyPress(TObject* Sender, QChar& Key);
  void edt_DescEnter(TObject* Sender);
  void edt_DescExit(TObject* Sender);
  void cb_IncrementalSrchClick(TObject* Sender);
  void FormKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);

 private:
  void stopSearching();
  void setImmediate(bool on);
};

// The dialog class a description search opens: TIncrementalSrchDlg or a
// registered descendant.
using TIncrementalSrchDlgClass = const TClassInfo*;

// Opens the description search of a kind over text in a dialog of the
// given class; true with text set to the description when the user
// accepts. Without a class, the standard dialog.
bool ShowDescSearchDlg(TIncrementalSrchDlgClass dlgClass, int kind, QString& text);
bool ShowDescSearchDlg(int kind, QString& text);
