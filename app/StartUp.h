// The program's start-up: the one-instance test, the environment check, the
// process-wide format settings and the main window shell.
#pragma once

#include "client/ui/AccCltApp.h"
#include "ui/framework/AppUtils.h"

#include <QString>
#include <memory>

class QApplication;
class QWidget;
class TSingleInstance;

extern const char* const ActivateMsgName;  // "OrvaVivURActivate"
extern const char* const SemaphoreName;    // "OrvaVivUR"
// The application's name, as the program gives it to Qt.
extern const char* const ProgramName;  // "VivUR"

// "اروا VQ": the main window's caption before login.
QString MainWindowCaption();

inline constexpr char SOtherInstanceQuestion[] =
    "نسخه ديگري از اين برنامه روي ميز كار شما در حال اجراست. آيا ميخواهيد با همان نسخه كار كنيد؟";

// Takes the one-instance lock. When another instance runs, asks whether to
// work with it (under the main window's caption); on Yes tells it to come
// forward and answers true: this start is to end.
bool UseOtherInstance(TSingleInstance& instance);

// Restores a window from minimised and brings it to the front.
void BringToFront(QWidget* window);

// "vivur --admin": the administration window alone, as the program's main
// window, on this machine's vivur-server; the process's exit code.
inline constexpr char AdminOption[] = "--admin";
int AdminProgramMain();

class TMainForm;

// What the program's modules bring (the server side of each, and of the
// client list in app/ClientModules.h each module's Definitions: definition
// modules, kinds, pickers), registered before the definition modules are
// made.
void RegisterProgramModules();
// Every command of the main window that the program's modules serve: each
// client module's Commands, in the list's order.
void RegisterProgramCommands(TMainForm* mainForm);

class TLocalServer;

// The program's run in phases, so that a test drives the very windows a
// user's start makes: Start() makes the main window, the application object
// and the in-process server over the data folder of $XDG_DATA_HOME and shows
// the window (its start-up queued for the event loop); Finish() saves the
// settings and ends a session still open; the destructor frees what Start()
// made, the window first.
class TProgramRun {
 public:
  TProgramRun();
  ~TProgramRun();
  TProgramRun(const TProgramRun&) = delete;
  TProgramRun& operator=(const TProgramRun&) = delete;

  // Start()'s answer when the program goes on to its event loop; any other
  // is the process's exit code.
  static constexpr int Running = -1;
  int Start();
  void Finish();

  TMainForm* MainForm() const;
  TAccCltApp* App() const;
  TLocalServer* LocalServer() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The whole start-up; the process's exit code. With VIVUR_QUIT_AFTER_MS set
// the program closes its windows and ends after that many milliseconds.
int ProgramMain(QApplication& app);
