/*
 * Hooks the payroll worksheets into the program. One entry point first installs the record
 * editors, the person choosers and two definition modules, then hands the application a module
 * record holding two callbacks, and last lets the remaining screens register themselves. The
 * callbacks add the form and print kinds to the definition dialogs and the post command to the
 * main form. Frames are created only inside lambdas, so registering a kind here opens no
 * worksheet.
 */
#include "payroll/worksheets/ui/WWorksheetsClient.h"

#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/logs/ui/WLogsLinks.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WBPWRInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixImagesCDSFrame.h"
#include "payroll/worksheets/ui/WFixImagesDD_DM.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "payroll/worksheets/ui/WFixRecCDSFrame.h"
#include "payroll/worksheets/ui/WFixSelDlg.h"
#include "payroll/worksheets/ui/WFixTransesCDSFrame.h"
#include "payroll/worksheets/ui/WPostCDSFrame.h"
#include "payroll/worksheets/ui/WRecDD_DM.h"
#include "payroll/worksheets/ui/WRecEditors.h"
#include "payroll/worksheets/ui/WTransListCDSFrame.h"
#include "payroll/worksheets/ui/WTransListDlgs.h"
#include "payroll/worksheets/ui/WTransRecCDSFrame.h"
#include "payroll/worksheets/ui/WWRInfCDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainCommands.h"

void RegisterWFixChoosers() {
  SetWFixChooser([](const QString& depts, int64_t& num, int& key, int month, int facility, int deptColumnKind) {
    return TWFixSelDlg::SelectFix(depts, QString(), num, key, month, facility, deptColumnKind);
  });
  // The numbers go into a local that is dropped; the caller gets back only the chosen keys and the
  // result.
  WLogsLinks::SelectFixes = [](const QString& fixKeys, QString& chosen) {
    QString nums;
    return TWFixSelDlg::Execute(QStringLiteral("AA"), fixKeys, nums, chosen, true, 0, WAllDeptsRepFacility, 0);
  };
}

void RegisterWTransListDefKinds() {
  // One frame class serves both kinds: false registers the worksheet (830), true the list (858),
  // with the same print template.
  for (const bool listMode : {false, true}) {
    TFormDefFrameClass frame;
    frame.Class = &TWTransListCDSFrame::StaticClassInfo();
    // The frame lambda takes listMode by value because it is called after this pass of the loop
    // has ended; a reference would dangle.
    RegisterWPatDefKind(
        listMode ? WTransListFormKind : WTransWorksheetFormKind, frame,
        [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
          return Create<TWTransListPrnTmpl>(owner, dataDef);
        },
        [listMode](int transKindKey) -> TBaseCDSFrame* { return new TWTransListCDSFrame(transKindKey, listMode); });
  }
  // The event's record dialog (831), over the worksheet of the kind.
  TFormDefFrameClass dlg;
  dlg.Class = &TWTransDlgFrame::StaticClassInfo();
  // The dialog is built on a list frame made with listMode false, which must match the worksheet
  // kind named beside it.
  RegisterWPatDlgDefKind(WTransDlgFormKind, WTransWorksheetFormKind, dlg, [](int transKindKey) -> TBaseCDSFrame* {
    return TMstDlgFrame::OnOwnList<TWTransDlgFrame>(new TWTransListCDSFrame(transKindKey, false));
  });
}

void RegisterPayrollWorksheetsClient() {
  RegisterWRecEditors();
  RegisterWFixChoosers();
  RegisterWRecDDModule();
  RegisterWFixImagesDDModule();
  WFixInfLinks::ShowImages = [](int fixKey, const TWDeptOUParams* depts) {
    TWFixImagesCDSFrame::ShowImages(fixKey, depts);
  };
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/worksheets");
  d.Requires = {QStringLiteral("payroll/definitions")};
  // The worksheet's list forms in the payroll form dialog.
  d.Definitions = [] {
    TFormDefFrameClass frame;
    frame.Class = &TWPostCDSFrame::StaticClassInfo();
    // This frame needs no event kind, so it is built by a plain Construct instead of a factory
    // taking transKindKey.
    frame.Construct = []() -> TBaseCDSFrame* { return new TWPostCDSFrame(); };
    RegisterWPatDefKind(WPostFormKind, frame);
    // The events worksheet's and list's forms, prints and column sets, each
    // for the event kind the command names.
    RegisterWTransListDefKinds();
    // One person's events (832), for the kind too.
    RegisterWFixTransesDefKinds();
    // One event's view (846), for the kind too.
    RegisterWTransRecDefKinds();
    // The pictures' print in the print designer.
    TDefKindRow prints;
    // A lambda defers fetching the definition until the print is asked for.
    prints.DataDef = [] { return WFixImagesDD().dd_WFixImages; };
    prints.TemplateClass = [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
      return Create<TWFixImagesPrnTmpl>(owner, dataDef);
    };
    TDefKindHandlers::RegisterPrint(WFixImagesFormKind, prints);
  };
  d.Commands = [](TMainForm*) { RegisterMainCommand(QStringLiteral("mi_WPost"), [] { TWPostCDSFrame::ShowPost(); }); };
  // The record is moved away here, so its fields must all be set above.
  AddClientModule(std::move(d));
  RegisterWFixInfScreens();
  RegisterWWRInfScreens();
  RegisterWBPWRInfScreens();
  RegisterWFixRecScreens();
  TWTransListCDSFrame::RegisterMenuOpeners();
  TWFixTransesCDSFrame::RegisterMenuOpener();
}
