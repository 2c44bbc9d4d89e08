// The client's one main window: the two menus (logged in, logged out) and
// the toolbar built from the command table, the user page with the session
// texts and the user's options, the session commands (login, local mode,
// logout, change of database, fiscal year, refresh, exit), the accounting
// home frame and the questions to the active frame.
//
//   TMainForm* form = Create<TMainForm>(nullptr);
//   form->SetApp(app);                 // the application object
//   form->LocalModule = &module;       // the in-process server for local mode
//   form->StartUp();
#pragma once

#include "ui/framework/ParentMainForm.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class IFieldDefWindows;
class TAccCltApp;
struct TDefKindRow;
enum class TDefDispatcher;
class TAccMainFrame;
class TCheckBox;
class TGroupBox;
class TImage;
class TImageList;
class TLabel;
class TMainMenu;
class TMenuItem;
class TPopupMenu;
class TRadioButton;
class TServerModule;
class TSpeedButton;
class TTabSheet;

inline constexpr char SMainCaption[] = "اروا VQ";
inline constexpr char SLogoutQuestionLong[] =
    "پيش از قطع اتصال از سرور %s تمامي پنجرهها بسته خواهند شد.\rآيا تاييد ميكنيد؟";
inline constexpr char SLogoutQuestionShort[] = "تاييد قطع اتصال از سرور [%s]";
inline constexpr char SChangeDBQuestion[] = "پيش از تغيير سيستم اطلاعاتي، تمامي پنجرهها بسته خواهند شد.\rآيا تاييد ميكنيد؟";
inline constexpr char SExitQuestion[] = "تاييد خروج از سيستم اروا VQ";
inline constexpr char SLogoutLocalCaption[] = "قطع اتصال از سرور ولکا";
inline constexpr char SLogoutCaption[] = "قطع اتصال از سرور";
// A command whose screen this build does not have yet, named as the user
// saw it (the menu item's caption, the button's hint).
inline constexpr char SCommandNotBuilt[] = "«%s» در اين نگارش برنامه هنوز ساخته نشده است.";
// The open screen and the kind of tags ("حساب" or "رخداد").
inline constexpr char STagsDefScreenOpen[] =
    "صفحه «%s» باز است. تغييرات تعريف برچسبهاي %s (مانند گزينه جديد در فهرست انتخابي يک برچسب) تا اين صفحه بسته و "
    "دوباره باز نشود در آن ديده نخواهد شد.\r\rآيا تاييد ميکنيد؟";
// The client setting that holds the maker's web page, which the logo opens.
// None is shipped; only an https address is ever opened.
inline constexpr char SLogoAddressValue[] = "LogoURL";

// True for an address the logo may open: https with a host, nothing else
// (no http, file, javascript or other scheme, no empty text).
bool IsLogoAddressAllowed(const QString& address);

// Application messages to the active frame: "do" messages ask the frame to
// act itself, "ask" messages ask for the key under its cursor.
enum TMainFrameMessage : unsigned {
  fmAccTrans = 0x8065,
  fmDetTrans = 0x8066,
  fmAccKey = 0x8067,
  fmDetKey = 0x8068,
  fmAccDateLedger = 0x8069,
  fmDetDateLedger = 0x806A,
  fmAccLedger = 0x806B,
  fmDetLedger = 0x806C,
  fmMatTrans = 0x806D,
  fmMatDateLedger = 0x806E,
  fmMatKey = 0x806F,
  fmICTrans = 0x8070,
  fmICDateLedger = 0x8071,
  fmICKey = 0x8072,
  fmAccDetTrans = 0x8073,
  fmAccDetDateLedger = 0x8074,
  fmPersonKey = 0x8076,
  fmAccDetTagTrans = 0x8077,
  fmAccDetTagDateLedger = 0x8078,
};

// A list frame that reads its rows again when it next becomes the active
// frame.
class IStaleList {
 public:
  virtual ~IStaleList() = default;
  virtual void MarkStale() = 0;
};

class TMainForm : public TParentMainForm {
  VIVUR_CLASS(TMainForm)
 public:
  explicit TMainForm(TComponent* owner);
  ~TMainForm() override;
  void AfterConstruction() override;

  TMainMenu* mm_Login = nullptr;
  TMainMenu* mm_NotLogin = nullptr;
  TPopupMenu* menu_ToolBar = nullptr;
  TTabSheet* ts_User = nullptr;
  TLabel *st_User = nullptr, *st_Server = nullptr, *st_DataBase = nullptr, *st_CFY = nullptr;
  TSpeedButton* btn_RefreshUserSysInf = nullptr;
  TGroupBox* gb_PreferedSW = nullptr;
  TGroupBox* gb_IncludeSW = nullptr;
  TRadioButton* rb_SW[5] = {};
  TCheckBox* cb_SW[5] = {};
  TCheckBox *cb_NonFinInvArts = nullptr, *cb_NonFinInvReps = nullptr, *cb_SalesRevDisabled = nullptr;
  TImage* img_Orva = nullptr;
  // The toolbar's pictures, ToolBarImageSize square.
  TImageList* imgl_ToolBar = nullptr;
  static constexpr int ToolBarImageSize = 16;

  // The window's creation shows the start-up splash and waits while it
  // shows. The program turns this on before it creates the window; tests
  // and tools that make one leave it off.
  static inline bool SplashAtCreation = false;

  // The in-process server that local mode logs in to (not owned).
  TServerModule* LocalModule = nullptr;
  // Answers a question with Yes (true) or No; the message box unless set.
  std::function<bool(const QString&)> Confirm;

  // Hooks the application object: its definition callbacks, the software
  // kind captions and the menus it rebuilds after a change of rights.
  void SetApp(TAccCltApp* app);
  TAccCltApp* App() const { return app_; }

  void StartUp();
  void RebuildMenus();
  // Run at the end of each RebuildMenus: the items modules build
  // themselves under the table's items (the payroll event menus).
  std::vector<std::function<void()>> MenuBuilders;
  void UpdateFiscalYearPanel();
  void UpdateUserPanel();
  void UpdateUserOptions();
  void UpdateToolBar();
  TAccMainFrame* GetAccMainFrame() const;
  TChildFrame* CreateMainFormFrame() override;
  int FormImageIndex(TCustomForm* form) const override;
  int GeoLocTreeImageIndex() override { return 97; }
  int CoordSelImageIndex() override { return 139; }

  // A menu item or toolbar button by name (none: no such component).
  TMenuItem* MenuItem(const QString& name) const;
  TComponent* ToolButton(const QString& name) const;
  // The toolbar group of a button, -1 for one that is not in the table.
  int ToolButtonGroup(const QString& name) const;

  bool TestActiveFrame(unsigned message);
  int AskActiveFrame(unsigned message);
  // An open frame, docked or floating, of the named class or one derived
  // from it; null when none is open (or the screen is not built).
  TChildFrame* FindOpenFrameOf(const char* className) const;
  bool IsAccTreeOpen() const { return FindOpenFrameOf("TAccTreeCDSFrame") != nullptr; }
  bool IsArtEditorOpen() const { return FindOpenFrameOf("TUpdateArtFrame") != nullptr; }
  // The open payroll windows (frames docked or floating, child forms) by
  // their activity masks: the first whose mask meets `mask` is brought
  // forward (true); none: false. The payroll field definitions ask it
  // through TActMngr before they open.
  bool ShowWindowUsingWFields(int mask);
  bool IsWFieldsWindowOpen() const;
  // After a worksheet was saved or deleted: the open list of mean-date
  // worksheets (if any) is marked stale.
  void MarkMeanDateDocListStale();
  // Before the tag definitions of a kind (0 account tags, 1 line tags)
  // change: while the accounts tree (kind 0) or a voucher editor (kind 1)
  // is open, which keeps the tags it was built with, the user is warned and
  // answers whether to go on; true when nothing is open or on Yes.
  bool ConfirmTagsDefChange(int kind);
  bool RunIfUsable(int tag, const std::function<void()>& handler);
  // The keys handled before the menus; true when a command ran.
  bool FormShortCut(quint16 shortCut);
  bool IsShortCut(quint16 shortCut) override;

  QString GetKindCaption(int kind, const QString& caption) const;
  // The definition dialogs of a screen or report kind: each requires the
  // facility that guards the kind's definitions (the refusal shown, then a
  // silent abort), then opens the dialog of the kind's registered row or
  // brings its open one forward. `wEventKind` is a payroll event-kind key,
  // 0 from the application object.
  void ShowFormDefsOfKind(int kind, int wEventKind);
  void ShowPrnTemplatesOfKind(int kind, int wEventKind);
  void ShowMDDefsOfKind(int kind, int wEventKind);
  void DoShowFormDefs(int kind);
  void DoShowPrnTemplates(int kind);
  void DoShowMDDefs(int kind);

  // ---- the session commands ----
  void mi_LoginClick(TObject* Sender);
  void mi_LoginToPeloClick(TObject* Sender);
  void mi_PeloAdminClick(TObject* Sender);
  void mi_LogoutClick(TObject* Sender);
  void mi_ChangeDBClick(TObject* Sender);
  void lk_ChangeCFYClick(TObject* Sender);
  void mi_RefreshSystemUserInfClick(TObject* Sender);
  void mi_ExitClick(TObject* Sender);
  void mi_CalClick(TObject* Sender);
  void btn_CalculatorClick(TObject* Sender);
  void mi_SplashClick(TObject* Sender);
  void mi_ResetConnectionClick(TObject* Sender);
  // With Ctrl and Shift: the splash; without: the maker's web page, when
  // the settings name an address the logo may open (false otherwise).
  bool img_OrvaClick(TShiftState shift);
  void menu_ToolBarPopup(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);

  // Runs a command by its name: the window's own, else a registered one.
  // False when the name has neither.
  bool RunCommand(const QString& name);
  // True when the window or a module has a handler for the command.
  bool HasCommand(const QString& name) const;
  // The names of the logged-in menu's commands and the toolbar's buttons
  // that no handler serves yet, in table order.
  QStringList UnbuiltCommands() const;
  // The same from a menu item, a button, a key or a link of the home frame:
  // a command that has no screen yet says so, naming it by `shownAs`.
  void RunCommandOrTell(const QString& name, const QString& shownAs);
  // The caption by which the user knows a command: its menu item's, else
  // the hint of the button that runs it, else the name itself.
  QString CommandCaption(const QString& name) const;

 protected:
  void Notification(TComponent* c, TOperation op) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  const TDefKindRow* requireKindRow(TDefDispatcher dispatcher, int kind, int facility);
  void buildLogo();
  void fitToolBarHeight();
  void markUnbuiltCommands();
  void buildMenus();
  void buildToolBar();
  void buildUserPage();
  void prepareLoginMenu();
  void endLocalMode();
  bool ask(const QString& text);
  bool closeAllWindows();
  // The server lost the session (TOrvaCltApp::OnSessionLost).
  void sessionLost();
  TAccCltApp* app_ = nullptr;
  std::map<QString, std::function<void()>> ownCommands_;
  std::map<QString, int> buttonGroups_;
  std::map<QString, QString> buttonCommands_;
  bool exitConfirmed_ = false;
  std::unique_ptr<IFieldDefWindows> fieldDefWindows_;
};
