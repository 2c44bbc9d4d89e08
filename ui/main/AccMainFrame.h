// The accounting home frame: the permanent first frame of the main window.
// It shows the date and time, the session (user, server, software kinds,
// information system, fiscal year) and eight buttons for the most used
// accounting commands; it can neither be closed nor float.
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/ChildFrame.h"

#include <functional>

class TAccCltApp;
class TLabel;
class TPanel;
class TSpeedButton;
class TTimer;

inline constexpr char SReportsOnlySuffix[] = " (اخذ گزارش)";
inline constexpr char SAccSystemTitle[] = "سيستم حسابداري اروا VQ";
inline constexpr char SVersionPrefix[] = " - نگارش ";

class TAccMainFrame : public TChildFrame {
  VIVUR_CLASS(TAccMainFrame)
 public:
  TAccMainFrame(TComponent* owner, TParentForm* parentForm, TChildFrame* parentFrame, int imageIndex);
  void AfterConstruction() override;

  TPanel *pnl_Right = nullptr, *pnl_Clt = nullptr, *pnl_Bottom = nullptr;
  TSpeedButton *btn_NewArt = nullptr, *btn_EditArt = nullptr, *btn_AccTree = nullptr, *btn_AccBal = nullptr,
               *btn_AccLedger = nullptr, *btn_DetTree = nullptr, *btn_DetBal = nullptr, *btn_DetLedger = nullptr;
  TLabel *lbl_Date = nullptr, *lbl_LatinDate = nullptr, *lbl_Time = nullptr;
  TLabel *lbl_User = nullptr, *lbl_Server = nullptr, *lbl_SWs = nullptr, *lbl_DB = nullptr, *lbl_CFY = nullptr;
  TTimer* TheTimer = nullptr;

  // The application object the frame shows (none: logged out); the clock
  // (none: the system's). Both are set by the main window and by tests.
  TAccCltApp* App = nullptr;
  std::function<TDateTime()> Clock;
  // Runs a main-window command for a button, naming the button to the user
  // when the command has no screen yet; set by the main window.
  std::function<void(const QString& command, const QString& shownAs)> RunCommand;

  void UpdateClock(bool force);
  void RefreshInfo();
  void UpdateFiscalYearLabel();
  void UpdateUserLabel();
  void TheTimerTimer(TObject* Sender);

  // The software kind btn_NewArt opens a voucher of: the preferred kind when
  // it is at full use, else the first of 0, 1 and 4 at full use; -1: none.
  // Only these kinds have vouchers the voucher dispatcher makes.
  static int ChooseNewArtKind(int preferred, const std::function<bool(int)>& fullUse);
  // The user's name, with the department after it.
  static QString UserText(TAccCltApp* app);
  // Usable kinds joined by `separator`, reports-only ones marked when asked.
  static QString UsableKindsText(TAccCltApp* app, const QString& separator, bool markReportsOnly);

  // What the clock shows; the date and time last drawn.
  TDateTime ShownDate() const { return shownDate_; }

 protected:
  void DoCreate() override;

 private:
  TSpeedButton* addButton(const char* name, const QString& caption, const char* command);
  TLabel* addValue(TPanel* panel, const char* name, const QString& title, int row);
  bool loggedIn() const;
  TDateTime shownDate_ = -1;
  QString shownTime_;
};
