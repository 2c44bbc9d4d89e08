// How any screen turns what the user typed in a location code field into a
// location: the picker (the name search for "//", the tree dialog
// otherwise), the resolution of a typed code (full code, jump code, or a
// pick), the name search window with its worker thread, and the tree
// dialog. A pick of kind 0 accepts any location, kind 1 only an
// operational one (without a sub-group).
//
//   QString code = edt->GetText();
//   int key = -1, level = 0;
//   ResolveGeoLocCode(nullptr, GeoPickLeaf, key, code, level);   // aborts silently on cancel
//
// The name search runs while the user types: every 500 ms a timer looks at
// the texts and, after a change, one search of at most 100 rows runs in a
// worker thread on the application's worker connection (never the screens'
// connection); its rows come back through a synchronised call. A search
// slower than 2 seconds turns the immediate search off for the window.
// Typed words and code patterns reach the query only as parameters.
#pragma once

#include "platform/ui/Thread.h"
#include "ui/framework/BaseSelectByTreeDlg.h"
#include "ui/framework/MasterCDSFrame.h"

#include <memory>

class IAppServer;
class IOrvaCDSHost;
class TBitBtn;
class TCheckBox;
class TDynamicCDS;
class TEdit;
class TGeoLocTreeFrame;
class TItemNode;
class TLabel;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TSelectGeoLocByNameFrame;
class TTimer;
class TZfdCodeEdit;
class TZfdDBGrid;
struct TSqlCond;

// Pick kinds.
enum : int { GeoPickAny = 0, GeoPickLeaf = 1 };
// The form-definition kind of the name search.
inline constexpr int GeoLocByNameFormKind = 11;

inline constexpr char SGeoLocNotSelected[] = "محل جغرافيايي انتخاب نشده است.";
inline constexpr char SGeoLocMustBeLeaf[] = "محل جغرافيايي انتخاب شده بايد يک محل \"عملياتي\" (فاقد زيرگروه) باشد.";
inline constexpr char SGeoLocNotLeaf[] = "محل جغرافيايي [%s %s] يك محل عملياتي (سطح آخر) نيست.";
inline constexpr char SGeoLocCodeMissingAsk[] =
    "محل جغرافيايي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب محل ميباشيد؟";
inline constexpr char SGeoLocNotFoundByKey[] = "محل جغرافيايي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SGeoLocFound[] = "يافتهها: %d";
inline constexpr char SGeoLocFoundMore[] = "يافتهها: بيشتر از %d";
inline constexpr int GeoLocSearchMaxRows = 100;
// The immediate search gives up after a search this long (milliseconds).
inline constexpr int GeoLocSearchSlowMs = 2000;

// What the name search remembers for the whole run of the program.
struct TGeoLocSearchMemory {
  QString NameText;
  QString CodeText;
  bool IncrementalOff = false;
};
TGeoLocSearchMemory& GeoLocSearchMemory();

// The where condition of a name search: every word of the name, the code
// pattern ("*" and "?" its only wildcards), operational locations only.
TSqlCond GeoLocSearchWhere(const QString& name, const QString& codePattern, bool leavesOnly);
// The order: by code without a name; with one, names that start with the
// text first, then those that contain it, then its words in order, then
// the rest, each by code.
TSqlCond GeoLocSearchOrder(const QString& name);

// One search on a dataset prepared on the user-interface thread and bound
// to the thread's own connection.
class TGLNameSrchThread : public TThread {
 public:
  TGLNameSrchThread(TSelectGeoLocByNameFrame* frame, std::unique_ptr<TDynamicCDS> dataSet,
                    std::shared_ptr<IAppServer> connection, std::unique_ptr<IOrvaCDSHost> host);
  ~TGLNameSrchThread() override;
  TSelectGeoLocByNameFrame* const Frame;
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

class TSelectGeoLocByNameFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TSelectGeoLocByNameFrame)
 public:
  // Facility 25.
  explicit TSelectGeoLocByNameFrame(int kind);
  ~TSelectGeoLocByNameFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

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

  int Kind = GeoPickAny;
  int SelectedKey = -1;
  QString SelectedCode;
  bool Searching = false;
  // The leaves-only choice of the last search.
  bool LastLeavesOnly = false;
  std::unique_ptr<TGLNameSrchThread> SearchThread;

  // Puts the texts and the option to the dataset's query.
  void ApplyQuery();
  void SearchDone(int elapsed, const QString& error, const QByteArray& rows);
  void ShowCount();
  // Keeps the current row as the choice; false (message shown) when the
  // row may not be chosen.
  bool AcceptSelection();

  // ---- handlers ----
  void DoCreate() override;
  void GetCloseAction(TCloseAction& action) override { action = caHide; }
  void btn_SearchClick(TObject* Sender);
  void cb_IncrementalSrchClick(TObject* Sender);
  void TheTimerTimer(TObject* Sender);
  void edt_KeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  void pnl_SearchEnter(TObject* Sender);
  void pnl_SearchExit(TObject* Sender);
  void dbg_ResultDblClick(TObject* Sender);
  void btn_OKClick(TObject* Sender);
  void btn_InfoClick(TObject* Sender);

 private:
  void setIncremental(bool on);
  bool changedSinceLastSearch();
  QString lastName_, lastCode_;
  bool searchedOnce_ = false;
  bool settingIncremental_ = false;
};

class TSelectGeoLocByTreeDlg : public TBaseSelectByTreeDlg {
  VIVUR_CLASS(TSelectGeoLocByTreeDlg)
 public:
  explicit TSelectGeoLocByTreeDlg(TComponent* owner) : TBaseSelectByTreeDlg(owner) {}
  void AfterConstruction() override;

  TGeoLocTreeFrame* Tree = nullptr;
  TPopupMenu* menu_Edit = nullptr;
  TMenuItem* mi_Edit = nullptr;
  TMenuItem* mi_AddChild = nullptr;
  int Kind = GeoPickAny;

  TBaseTreeFrame* TreeFrame() override;
  void ReadSelection() override;
  // Loads the tree and selects the deepest node of the code (the root at
  // least).
  void Start(const QString& code);

  void trv_MainChange(TObject* Sender, class TTreeNode* Node);
  void trv_MainDblClick(TObject* Sender);
  void btn_SelectByNameClick(TObject* Sender);
  void btn_InfoClick(TObject* Sender);
  void mi_EditClick(TObject* Sender);
  void mi_AddChildClick(TObject* Sender);
};

// The tree dialog class a picker opens: TSelectGeoLocByTreeDlg or a
// registered descendant (null: the standard one).
using TGeoLocPickDlgClass = const TClassInfo*;

// "//" opens the name search, any other text the tree dialog at that code;
// on success the code becomes the chosen location's and the key is set.
bool PickGeoLocation(TGeoLocPickDlgClass dlgClass, int kind, QString& code, int& key);
bool SelectGeoLocByName(int kind, QString& code, int& key);
bool SelectGeoLocByTree(TGeoLocPickDlgClass dlgClass, int kind, QString& code, int& key);
// A typed code to a location: the key, the name, the full code, its
// children's digits and level. Aborts silently when the user cancels.
void FindGeoLocByCode(TGeoLocPickDlgClass dlgClass, int kind, int& key, QString& name, QString& code, int& digitCount,
                      int& level);
// FindGeoLocByCode with the check of kind 1.
void ResolveGeoLocCode(TGeoLocPickDlgClass dlgClass, int kind, int& key, QString& code, int& level);
