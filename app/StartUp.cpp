#include "app/StartUp.h"

#include "accounting/accounts/ui/ATTagsDefDlg.h"
#include "accounting/accounts/ui/AccAuxCDSFrame.h"
#include "accounting/accounts/ui/AccGovPatsCDSFrame.h"
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/AccTreeCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/accounts/ui/CodeSetCDSFrames.h"
#include "accounting/accounts/ui/DetAuxCDSFrame.h"
#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "accounting/accounts/ui/DetTreeCDSFrame.h"
#include "accounting/accounts/ui/InfoDlgs.h"
#include "accounting/accounts/ui/ProjectTreeCDSFrame.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/UnitsCDSFrame.h"
#include "accounting/balances/ui/AccCSCDSFrame.h"
#include "accounting/balances/ui/ArtsBatchModifyDlg.h"
#include "accounting/balances/ui/AutoArtWzd.h"
#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalMDPrnTmpl.h"
#include "accounting/balances/ui/BalMD_DD_DM.h"
#include "accounting/balances/ui/CodeSetRepDD_DM.h"
#include "accounting/balances/ui/RcvPayInhCDSFrame.h"
#include "accounting/balances/ui/DBal4BaseDD_DM.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/balances/ui/DRep4CDSFrame.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "accounting/balances/ui/Tree4CDSFrame.h"
#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "accounting/balances/ui/MLBalLevelDefDlg.h"
#include "accounting/balances/ui/TBLDefCDSFrame.h"
#include "accounting/balances/ui/TBLDesign.h"
#include "accounting/balances/ui/TBLDlg.h"
#include "accounting/balances/ui/TBLReport.h"
#include "accounting/balances/ui/MLBalDesign.h"
#include "accounting/balances/ui/MLBalDlg.h"
#include "accounting/balances/ui/MLBalReport.h"
#include "accounting/balances/ui/APBalReport.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "ui/framework/DialogBuild.h"
#include "accounting/breakdowns/ui/AccDet_nRep.h"
#include "accounting/breakdowns/ui/ArtSplitCDSFrame.h"
#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"
#include "accounting/breakdowns/ui/ArtSplitDesign.h"
#include "accounting/breakdowns/ui/CptsDefDlg.h"
#include "accounting/breakdowns/ui/DetAccRep.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/breakdowns/ui/DetLevelsRep.h"
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "accounting/ledgers/LedgerShippedForms.h"
#include "accounting/accounts/AccountsShippedForms.h"
#include "accounting/vouchers/VoucherShippedForms.h"
#include "accounting/breakdowns/BreakdownShippedForms.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerDD_DM.h"
#include "accounting/ledgers/ui/CFCDocAnalysisDD_DM.h"
#include "accounting/ledgers/ui/DocAnalysisReps.h"
#include "accounting/ledgers/ui/MeanDateDD_DM.h"
#include "accounting/ledgers/ui/MeanDateDocListCDSFrame.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/Jrnl.h"
#include "accounting/ledgers/ui/LedgerDD_DM.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/SetBalDD_DM.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/SetBrfLedger.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDueDateLedger.h"
#include "accounting/ledgers/ui/SetDueDateLedgerDD_DM.h"
// The set analyses.
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"
#include "accounting/ledgers/ui/SetAnalysisDesign.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "accounting/ledgers/ui/SetDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetDateLedgerMDRep.h"
#include "accounting/ledgers/ui/SetTransDD_DM.h"
#include "accounting/ledgers/ui/SetTransMDRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransSrch.h"
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtListCDSFrame.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ModuleUpdateArtFrame.h"
#include "accounting/vouchers/ui/ProtectArts.h"
#include "admin/ui/VivURAdminMainForm.h"
#include "client/AccHU.h"
#include "office/addressbook/ui/AddrBookCDSFrame.h"
#include "office/addressbook/ui/AddrBookModules.h"
#include "office/calendar/ui/CalenLists.h"
#include "office/calendar/ui/CalenYear.h"
#include "office/calendar/ui/CalenderForm.h"
#include "office/geo/ui/CoordSelFrame.h"
#include "office/geo/ui/GeoLocsDD_DM.h"
#include "office/geo/ui/GeoModules.h"
#include "office/mail/ui/EmailCDSFrame.h"
#include "platform/data/ServerModule.h"
#include "ui/framework/AppUtils.h"

#include "app/LocalServer.h"
#include "server/LocalVivURSrvDM.h"
#include "ui/main/SplashForm.h"
#include "client/ui/MessageDlg.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/AppHooks.h"
#include "ui/main/MainCommands.h"
#include "ui/main/MainForm.h"
#include "ui/main/settings/AccSettingsDlg.h"
#include "ui/main/settings/usfAccPrn.h"
#include "ui/main/settings/usfSysMandatoryDets.h"
#include "ui/main/settings/usfBalPages.h"
#include "ui/main/settings/SettingsProviders.h"
#include "ui/main/settings/usfInvPages.h"
#include "ui/main/settings/usfSalesPages.h"
#include "ui/main/settings/SettingsProviders.h"
#include "ui/main/settings/usfMailPages.h"
#include "ui/main/settings/usfPayrollPages.h"
#include "ui/main/settings/usfSalesRepPages.h"
#include "ui/main/settings/usfCostPages.h"
#include "ui/main/users/UsersFrame.h"
#include "client/FacilityCatalogue.h"
#include "client/ui/MessageDlg.h"
#include "core/DataDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/ImageEditor.h"
#include "fileio/ui/SalesExpDefsCDSFrame.h"
#include "platform/os/Locale.h"
#include "platform/os/SingleInstance.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/AppStyle.h"
#include "platform/ui/DB.h"
#include "platform/ui/PersianTyping.h"
#include "report/ui/ZpdExportSupport.h"
#include "server/LocalVivURSrvDM.h"
#include "server/OrvaVQSrvDM.h"
#include "ui/framework/ExportWaitForm.h"
#include "ui/framework/ZpdPreviewFrame.h"
#include "ui/main/AccLoginForm.h"
#include "ui/main/AppHooks.h"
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

} // namespace

QString MainWindowCaption() { return QString::fromUtf8("اروا") + QStringLiteral(" VQ"); }

bool UseOtherInstance(TSingleInstance& instance) {
  if (!instance.IsAnotherInstance())
    return false;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Orva Acc VQ Client"),
                  QStringLiteral("Another instance of this application exists in your Desk Top. "
                                 "Do you want to work with that instance?"),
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
  RegisterDesignableClasses();
  return RunStandAloneAdmin();
}

void RegisterProgramModules() {
  RegisterDataDefClasses();
  RegisterAccountsDDModules();
  RegisterAccountsDefKinds();
  RegisterGeoDDModules();
  RegisterGeoDefKinds();
  RegisterEmailDDModules();
  RegisterEmailDefKinds();
  RegisterAddrBookDDModules();
  RegisterAddrBookDefKinds();
  // The detail list's command opens the address book at the detail's entry.
  SetAddrBookEntryOpener([](int abKey) { ShowAddrBook(nullptr, false, abKey, false); });
  InstallAccountPickers();
  RegisterVouchersDDModules();
  RegisterSheetArtModules();
  RegisterLedgersDDModules();
  RegisterLedgerDDModules();
  RegisterAccReportSettingsPages();
  RegisterMandatoryDetsSettingsPages();
  // The settings pages of balances, summaries and analyses, of inventory,
  // and of the sales group.
  RegisterBalSettingsPages();
  RegisterInvSettingsPages();
  RegisterSalesSettingsPages();
  // The settings pages of the sales and payroll reports, temporary receipts
  // and cost, e-mail and the map coordinate; the map picker they open.
  RegisterSalesRepSettingsPages();
  RegisterPayrollSettingsPages();
  RegisterCostSettingsPages();
  RegisterMailSettingsPages();
  RegisterSettingsCoordPicker([](bool& marked, QString& coord) { return PickCoordinates(QString(), marked, coord); },
                              QString::fromUtf8(SBuiltInGeoCoord));
  RegisterTransListDDModule();
  RegisterJrnlDDModules();
  RegisterTransSrchDDModule();
  // The date ledgers.
  RegisterDateLedgerDDModules();
  // The account trial balances.
  RegisterBalanceDDModules();
  RegisterDetBalanceDDModules();
  RegisterCodeSetRepDDModule();
  // The classified balance prints' definitions, after the balances' own.
  RegisterBalanceMDModules();
  // The account breakdowns by one detail number.
  RegisterAccDetNDDModules();
  // The detail breakdowns by one detail number and by accounts.
  RegisterDetDetNDDModules();
  RegisterDetAccDDModules();
  // The analyses by receipt and payment instruments.
  RegisterCFCDocAnalysisDDModule();
  // The mean-date worksheets.
  RegisterMeanDateDDModule();
  // The set reports.
  RegisterSetTransDDModule();
  RegisterSetBalDDModule();
  RegisterSetDateLedgerDDModules();
  // The due-date status ledgers.
  RegisterDueDateLedgerDDModules();
  // The set brief ledgers and the set due-date status ledgers.
  RegisterSetBrfLedgerDDModules();
  RegisterSetDueDateLedgerDDModules();
  // The set analyses.
  RegisterSetAnalysisDDModule();
  // The grouped balances' definitions; the settings page of the grouped
  // multi-level balance names its grouping levels and adds them through the
  // level dialog.
  RegisterMLBalDDModule();
  RegisterSettingsCaption(QString::fromLatin1(SCaptionMLBalLevel),
                          [](int code) { return TMLBalArtParams::MLBalColKindCaption(code); });
  RegisterSettingsMapping(QString::fromLatin1(SMapMLBalLevelDef), [](int code) {
    return TMLBalLevelDefDlg::Execute(code) ? code : -1;
  });
  // The voucher split report, after the voucher headers it merges.
  RegisterArtSplitDDModule();
  // The forms the modules ship: a new base database receives them, an
  // older local one gets them at start.
  RegisterShippedDefinitions(QStringLiteral("accounts"), AccountsShippedForms);
  RegisterShippedDefinitions(QStringLiteral("vouchers"), VoucherShippedForms);
  RegisterShippedDefinitions(QStringLiteral("ledgers"), LedgerShippedForms);
  // The breakdowns' and the voucher split's.
  RegisterShippedDefinitions(QStringLiteral("breakdowns"), BreakdownShippedForms);
}

void RegisterProgramCommands(TMainForm* mainForm) {
  RegisterKindBySender({"mi_AccTagsDef", "mi_TransTagsDef"}, [mainForm](int kind) {
    if (mainForm->ConfirmTagsDefChange(kind))
      TATTagsDefDlg::Execute(kind);
  });
  RegisterMainCommand(QStringLiteral("mi_AccGovPats"), [] { ShowAccGovPats(0); });
  RegisterSettingsCommands();
  RegisterUsersScreens();
  RegisterMainCommand(QStringLiteral("mi_AccTree"), [mainForm] { ShowAccTree(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_DetTree"), [mainForm] { ShowDetTree(mainForm); });
  RegisterArtDateCommands();
  RegisterAccArtEditor();
  RegisterArtListCommands();
  RegisterAccTransReports();
  // The analyses by receipt and payment instruments.
  RegisterDocAnalysisReports();
  RegisterLedgerReports();
  RegisterDateLedgerReports();
  // The set reports.
  RegisterSetTransReports();
  RegisterSetDateLedgerReports();
  // The set balances draw their members with the pie chart.
  SetSetBalChart([](TDataSet* rows, bool floating, const QString& subTitle, const QString& title,
                    const QString& label, const QString& value, const QString& period, TChildFrame* parent) {
    TPieChartDlg::ShowChart(rows, floating, subTitle, title, label, value, period, parent);
  });
  // The set analyses, their conditions pages and definition dialogs.
  RegisterSetAnalysisReports();
  RegisterSetAnalysisCeFrames();
  RegisterSetAnalysisDefKinds(mainForm);
  // The due-date status ledgers.
  RegisterDueDateLedgerReports();
  // The set brief ledgers and the set due-date status ledgers.
  RegisterSetBrfLedgerReports();
  RegisterSetDueDateLedgerReports();
  RegisterAccDetNReports();
  RegisterDetDetNReports();
  RegisterDetAccReports();
  // The account and detail breakdowns by detail levels.
  RegisterDetLevelsReports();
  // The grouped multi-level balance, its conditions page and definition
  // dialogs; its dialogs' tags page is the breakdowns'.
  RegisterMLBalReport();
  RegisterMLBalCeFrames();
  RegisterMLBalDefKinds(mainForm);
  RegisterMLBalTagsPage({[](TComponent* owner, TWinControl* parent) -> TFrame* {
                           return MakeControl<TTagsAggFrame>(owner, parent, QStringLiteral("TagsAggFrame"));
                         },
                         [](TFrame* page, int trans, int acc) {
                           static_cast<TTagsAggFrame*>(page)->SetTagMasks(trans, acc);
                         },
                         [](TFrame* page, int& trans, int& acc) {
                           static_cast<TTagsAggFrame*>(page)->GetTagMasks(trans, acc);
                         }});
  // The balance by account operation patterns.
  RegisterAPBalReport();
  RegisterMainCommand(QStringLiteral("mi_AccList"), [] { ShowAccList(); });
  RegisterMainCommand(QStringLiteral("mi_DetList"), [] { ShowDetList(); });
  RegisterMainCommand(QStringLiteral("mi_AccInfo"), [mainForm] { ShowAccInfoOfActive(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_DetInfo"), [mainForm] { ShowDetInfoOfActive(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_ProjectTree"), [mainForm] { ShowProjectTree(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_EditSets"), [] { ShowAccSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_EditDetSets"), [] { ShowDetSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_EditCodeSets"), [] { ShowAccCodeSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_EditDetCodeSets"), [] { ShowDetCodeSetList(-1); });
  RegisterMainCommand(QStringLiteral("mi_AccAux"), [mainForm] { ShowAccAuxOfActive(mainForm); });
  RegisterMainCommand(QStringLiteral("mi_DetAux"), [mainForm] { ShowDetAuxOfActive(mainForm); });
  // The base lists: an open list of the class comes forward, else a new
  // one opens on number 1.
  RegisterReuseFirst(QStringLiteral("mi_Units"), mainForm, &TAccUnitsCDSFrame::StaticClassInfo(),
                     [] { ShowUnits([](TComponent* owner) { return Create<TAccUnitsCDSFrame>(owner); }, 1); });
  RegisterReuseFirst(QStringLiteral("mi_CurrUnits"), mainForm, &TCurrUnitsCDSFrame::StaticClassInfo(),
                     [mainForm](int image) { ShowCurrUnits(mainForm, mainForm->MainFrame, image, 1); });
  RegisterReuseFirst(QStringLiteral("mi_Depts"), mainForm, &TDeptsCDSFrame::StaticClassInfo(),
                     [mainForm](int image) { ShowDepts(mainForm, mainForm->MainFrame, image, 1); });
  // The voucher summary: an open one comes forward.
  RegisterMainCommand(QStringLiteral("mi_TransList"), [] { ShowTransList(); });
  // The journal.
  RegisterJrnlCommands();
  // The account balance windows, their flat reports and their chart.
  RegisterBalanceCommands();
  // The detail balance windows.
  RegisterDetBalanceCommands();
  RegisterBalanceReports();
  RegisterBalanceTrees();
  RegisterDetBalanceReports();
  RegisterCodeSetReports();
  RegisterBalancePrints();
  RegisterDetBalancePrints(DBalanceDetTreeDef);
  // The classified balance prints of both windows.
  RegisterBalanceMDPrints();
  RegisterBalanceChart([](TDataSet* rows, bool floating, const QString& subTitle, const QString& title,
                          const QString& period, TChildFrame* frame, const QString& label, const QString& value) {
    TPieChartDlg::ShowChart(rows, floating, subTitle, title, label, value, period, frame);
  });
  RegisterBalanceMenuConcepts();
  // The description search: a new one each time, through its dialog.
  RegisterMainCommand(QStringLiteral("mi_TransSrch"), [] { ShowTransSrch(); });
  // The calendar window and the date fields' picker.
  RegisterCalendarCommands(mainForm);
  // The geographic location tree.
  RegisterGeoTreeCommands(mainForm);
  // The e-mail list, opened empty or by the e-mail export.
  RegisterEmailCommands();
  // The address book and the names of its relations.
  RegisterAddrBookCommands(mainForm);
  // The sales export methods.
  RegisterMainCommand(QStringLiteral("mi_SalesExpDef"), [] { ShowSalesExpDefs(0); });
  // The batch modification of vouchers.
  RegisterArtsBatchModifyCommand();
  // The list of mean-date worksheets.
  RegisterMainCommand(QStringLiteral("mi_MeanDateDocs"), [] { ShowMeanDateDocList(-1); });
  // The receipts, payments and balance summary of the eight-column window,
  // and the six concept definition screens.
  RegisterRcvPayInhReports();
  RegisterCptsCommands();
  // The voucher split report, its conditions page and definition dialogs.
  RegisterArtSplitCommands();
  RegisterArtSplitCeFrames();
  RegisterArtSplitDefKinds(mainForm);
  // The wizard of the closing and profit-and-loss vouchers.
  RegisterAutoArtWzdCommand();
  // The comprehensive trial balance definitions.
  RegisterTBLDefCommands();
  // The comprehensive trial balance, its designer pages and definition
  // dialogs (its breakdown items are captioned by the balances' captioner,
  // its dialogs' tags page is the grouped balance's).
  RegisterTBLReport();
  RegisterTBLCeFrames();
  RegisterTBLDefKinds(mainForm);
}

int ProgramMain(QApplication& app) {
  bool ok = false;
  int quitAfter = qEnvironmentVariableIntValue("VIVUR_QUIT_AFTER_MS", &ok);
  if (ok)
    QTimer::singleShot(quitAfter, &app, requestQuit);

  QApplication::setApplicationName(QStringLiteral("VivUR"));
  if (QCoreApplication::arguments().contains(QLatin1String(AdminOption)))
    return AdminProgramMain();
  TSingleInstance instance(QString::fromLatin1(SemaphoreName), QString::fromLatin1(ActivateMsgName));
  if (UseOtherInstance(instance) || quitRequested)
    return 0;
  if (!CheckWindowsAndLocale())
    return 1;
  // Qt took the locale for the C library too; its number conversions (used
  // by the XML and database libraries) must keep the "." notation.
  std::setlocale(LC_NUMERIC, "C");
  InitDateFormats();
  InstallPersianTyping();
  // Qt's own texts (standard buttons, the edit menus) in Persian; the
  // program's style draws every text in its letter forms and keeps the
  // words of Persian access letters joined.
  if (!InstallQtTranslation(QStringLiteral("fa")))
    qWarning("Qt's Persian translation is not installed (qt6-translations-l10n): its own texts stay English");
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
  std::unique_ptr<TLocalServer> localServer;
  TAccCltApp* cltApp = nullptr;
  TMainForm* mainForm = nullptr;
  struct Cleanup {
    TAccCltApp*& app;
    TMainForm*& form;
    ~Cleanup() {
      FreeSplashForm();
      // The window goes before the application object it shows; nothing
      // may ask the object once it is gone.
      TReportParams::MainWindow = nullptr;
      TArtDispatcher::MainWindow = nullptr;
      if (form)
        form->Free();
      RemoveAppHooks();
      if (app)
        app->Free();
      FreeDDModules();
    }
  } cleanup{cltApp, mainForm};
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
    SetShowSingleProject(ShowSingleProject);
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
    // Screens and prints ask the application object for their system
    // contents and the company logo.
    InstallAppHooks(cltApp);
    RegisterCalenDefKinds();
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
  mainForm->OnClose = [mainForm, formClose = mainForm->OnClose](TObject* sender, TCloseAction& action) {
    if (formClose)
      formClose(sender, action);
    if (action == caHide || action == caFree)
      QTimer::singleShot(0, mainForm, [] { QCoreApplication::exit(0); });
  };
  mainForm->resize(1024, 700);
  QObject::connect(&instance, &TSingleInstance::ActivateRequested, mainForm, [mainForm] { BringToFront(mainForm); });
  mainForm->Show();
  if (quitRequested)
    return 0;
  QTimer::singleShot(0, mainForm, [mainForm, schemaError = localServer->SchemaError()] {
    if (!schemaError.isEmpty() && !quitRequested)
      ShowMessageDlg(FormatV(QString::fromUtf8(SLocalSchemaNotCompleted), schemaError), mtWarning, MsgBtn(mbOK));
    if (!quitRequested)
      RunShowingException([mainForm] { mainForm->StartUp(); });
    FreeSplashForm();
  });
  const int code = app.exec();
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
  return code;
}
