#include "app/StartUp.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "admin/ui/VivURAdminMainForm.h"
#include "app/ClientModules.h"
#include "app/LocalServer.h"
#include "client/AccHU.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/ImageEditor.h"
#include "office/calendar/ui/CalenYear.h"
#include "platform/data/ServerModule.h"
#include "platform/os/Locale.h"
#include "platform/os/SingleInstance.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/AppStyle.h"
#include "platform/ui/DB.h"
#include "platform/ui/PersianTyping.h"
#include "report/ui/ZpdExportSupport.h"
#include "server-app/ServerModules.h"
#include "server/LocalVivURSrvDM.h"
#include "server/OrvaVQSrvDM.h"
#include "ui/framework/AppUtils.h"
#include "ui/framework/ExportWaitForm.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPreviewFrame.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/SplashForm.h"
#include "ui/main/settings/AccSettingsDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

inline constexpr char SLocalSchemaNotCompleted[] =
    "تكميل ساختار پايگاه اطلاعاتي با خطا مواجه شد و پايگاه اطلاعاتي بدون تغيير باقي ماند؛ ممكن است برخي امكانات "
    "نرمافزار كار نكنند.\r\rخطاي بازگشته از سرور: \r%s";

}  // namespace

#include <clocale>
#include <cstdio>

const char* const ActivateMsgName = "OrvaVivURActivate";
const char* const SemaphoreName = "OrvaVivUR";
const char* const ProgramName = "VivUR";

namespace {

bool quitRequested = false;

// Ends the program from any point of start-up, modal boxes included.
void requestQuit() {
  quitRequested = true;
  // Ends the splash's wait too.
  FreeSplashForm();
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

// Qt's own texts (standard buttons, the edit menus, the file dialogs'
// labels and file types) in Persian; the program's style draws every text
// in its letter forms and keeps the words of Persian access letters joined.
void InstallQtPersianTexts() {
  if (!InstallQtTranslation(QStringLiteral("fa")))
    qWarning("Qt's Persian translation is not installed (qt6-translations-l10n): its own texts stay English");
}

} // namespace

QString MainWindowCaption() { return QString::fromUtf8("اروا") + QStringLiteral(" VQ"); }

bool UseOtherInstance(TSingleInstance& instance) {
  if (!instance.IsAnotherInstance())
    return false;
  QMessageBox box(QMessageBox::Question, MainWindowCaption(), QString::fromUtf8(SOtherInstanceQuestion),
                  QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  if (box.exec() != QMessageBox::Yes)
    return false;  // a further instance may run
  instance.ActivateOtherInstance();
  return true;
}

void BringToFront(QWidget* window) {
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  window->show();
  window->raise();
  window->activateWindow();
}

int AdminProgramMain() {
  // The window checks the environment itself, as its first start-up step.
  std::setlocale(LC_NUMERIC, "C");
  InitDateFormats();
  InstallPersianTyping();
  InstallQtPersianTexts();
  RegisterDesignableClasses();
  RegisterServerModules();
  return RunStandAloneAdmin();
}

void RegisterProgramModules() {
  // The modules' server side for the in-process server, with the forms they
  // ship: a new base database receives them, an older local one gets them
  // at start.
  RegisterServerModules();
  RegisterDataDefClasses();
  RegisterClientModules();
  RunClientDefinitions();
}

void RegisterProgramCommands(TMainForm* mainForm) {
  // Adding the list again changes nothing; a main window made without the
  // definitions phase (the tests of its commands) gets every module's too.
  RegisterClientModules();
  RunClientCommands(mainForm);
}

struct TProgramRun::Parts {
  std::unique_ptr<TSingleInstance> instance;
  std::unique_ptr<TLocalServer> localServer;
  TAccCltApp* cltApp = nullptr;
  TMainForm* mainForm = nullptr;
};

TProgramRun::TProgramRun() : parts_(std::make_unique<Parts>()) {}

TProgramRun::~TProgramRun() {
  FreeSplashForm();
  // The window goes before the application object it shows; nothing may ask
  // the object once it is gone.
  TReportParams::MainWindow = nullptr;
  TArtDispatcher::MainWindow = nullptr;
  TAccSettingsDlg::MainWindow = nullptr;
  if (parts_->mainForm)
    parts_->mainForm->Free();
  if (parts_->cltApp)
    parts_->cltApp->Free();
  FreeDDModules();
}

TMainForm* TProgramRun::MainForm() const { return parts_->mainForm; }
TAccCltApp* TProgramRun::App() const { return parts_->cltApp; }
TLocalServer* TProgramRun::LocalServer() const { return parts_->localServer.get(); }

int TProgramRun::Start() {
  QApplication::setApplicationName(QString::fromLatin1(ProgramName));
  parts_->instance =
      std::make_unique<TSingleInstance>(QString::fromLatin1(SemaphoreName), QString::fromLatin1(ActivateMsgName));
  if (UseOtherInstance(*parts_->instance) || quitRequested)
    return 0;
  if (!CheckWindowsAndLocale())
    return 1;
  // Qt took the locale for the C library too; its number conversions (used
  // by the XML and database libraries) must keep the "." notation.
  std::setlocale(LC_NUMERIC, "C");
  InitDateFormats();
  InstallPersianTyping();
  InstallQtPersianTexts();
  InstallAppStyle();
  // Built-in screens and stored forms are read by class name: the whole
  // designable set is known before any definition is read.
  RegisterDesignableClasses();
  // The data-aware picture's menu edits its picture in the image editor.
  InstallImageEditor();
  // The preview offers the system's exports, whose progress shows in the
  // stoppable wait form.
  RegisterZpdExportFilters();
  InstallExportWaitForm();
  // Previews open as frames of the main window, under the screen that asked.
  RegisterZpdPreview();

  // An error here ends the program; the splash window goes first.
  TAccCltApp*& cltApp = parts_->cltApp;
  TMainForm*& mainForm = parts_->mainForm;
  std::unique_ptr<TLocalServer>& localServer = parts_->localServer;
  try {
    // The main window comes first: its creation shows the splash.
    TMainForm::SplashAtCreation = true;
    mainForm = Create<TMainForm>(nullptr);
    if (quitRequested)
      return 0;
    RegisterProgramModules();
    TAccSettingsDlg::MainWindow = mainForm;
    // Report screens dock in the main window.
    TReportParams::MainWindow = mainForm;
    TArtDispatcher::MainWindow = mainForm;
    RegisterProgramCommands(mainForm);
    CreateDDModules(nullptr);
    // The shared screens' definition numbers: settings, print kinds.
    InitAccDDIds();
    cltApp = Create<TAccCltApp>(nullptr);
    cltApp->FreeSplash = FreeSplashForm;
    // Every date field asks the calendar's years whether a day is a holiday.
    CreateCalenYearList(cltApp);
    cltApp->MakeLoginForm = [] { return Create<TAccLoginForm>(nullptr); };
    localServer = std::make_unique<TLocalServer>(TLocalServer::DefaultDataFolder());
    // The logged-out window's administration command works on the local
    // data folder through the in-process server.
    RegisterAccAdminWindow([server = localServer.get()]() -> IAppServer& { return server->Module().Broker(); });
    cltApp->SetLocalServer(&localServer->Module());
    // Worker threads (a background print, the description search) read on
    // a module of their own. The maker reaches the local server, which
    // outlives the application object.
    cltApp->LocalModuleFactory = [server = localServer.get()]() -> std::unique_ptr<TServerModule> {
      return server->NewModule(server->Module().DefaultDatabase());
    };
    mainForm->LocalModule = &localServer->Module();
    mainForm->SetApp(cltApp);
  } catch (const Exception& e) {
    FreeSplashForm();
    TAppUtils utils(nullptr);
    utils.ShowException(e);
    return 1;
  }
  // A program told to quit closes without its questions.
  mainForm->Confirm = [](const QString& question) {
    return quitRequested || ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
  };
  // A closed form only hides; the main window closing ends the program.
  mainForm->OnClose = [mainForm = mainForm, formClose = mainForm->OnClose](TObject* sender, TCloseAction& action) {
    if (formClose)
      formClose(sender, action);
    if (action == caHide || action == caFree)
      QTimer::singleShot(0, mainForm, [] { QCoreApplication::exit(0); });
  };
  mainForm->resize(1024, 700);
  QObject::connect(parts_->instance.get(), &TSingleInstance::ActivateRequested, mainForm,
                   [mainForm = mainForm] { BringToFront(mainForm); });
  mainForm->Show();
  if (quitRequested)
    return 0;
  QTimer::singleShot(0, mainForm, [mainForm = mainForm, schemaError = localServer->SchemaError()] {
    if (!schemaError.isEmpty() && !quitRequested)
      ShowMessageDlg(FormatV(QString::fromUtf8(SLocalSchemaNotCompleted), schemaError), mtWarning, MsgBtn(mbOK));
    if (!quitRequested)
      RunShowingException([mainForm] { mainForm->StartUp(); });
    FreeSplashForm();
  });
  return Running;
}

void TProgramRun::Finish() {
  TAccCltApp* cltApp = parts_->cltApp;
  if (!cltApp)
    return;
  // Closing the window wrote the settings and ended the session; a program
  // ended otherwise does both here.
  if (cltApp->IsLoggedIn()) {
    RunShowingException([cltApp] { cltApp->WriteRegSettings(); });
    try {
      cltApp->LogoutCurrent();
    } catch (const Exception&) {
      // Closing: the session ends with the program anyway.
    }
  }
  cltApp->SetLocalBroker(nullptr);
}

int ProgramMain(QApplication& app) {
  bool ok = false;
  int quitAfter = qEnvironmentVariableIntValue("VIVUR_QUIT_AFTER_MS", &ok);
  if (ok)
    QTimer::singleShot(quitAfter, &app, requestQuit);

  QApplication::setApplicationName(QString::fromLatin1(ProgramName));
  if (QCoreApplication::arguments().contains(QLatin1String(AdminOption)))
    return AdminProgramMain();
  TProgramRun run;
  const int started = run.Start();
  if (started != TProgramRun::Running)
    return started;
  const int code = app.exec();
  run.Finish();
  return code;
}
