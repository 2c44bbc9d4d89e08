/*
 * Announces the payroll report screens to the client program. The level captions, level editor and
 * data definition module are registered at once, while the rest is packed into two callbacks of a
 * module definition handed over at the end. The definitions callback fills the links through which
 * other screens open these reports, and pairs form kinds with the frames and print templates that
 * show them. The commands callback binds main menu names to the functions that open the screens.
 */
#include "payroll/reports/ui/WReportsClient.h"

#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/reports/ui/WARLevelsCDSFrame.h"
#include "payroll/reports/ui/WARModel.h"
#include "payroll/reports/ui/WAggedRepCDSFrame.h"
#include "payroll/reports/ui/WAggedRepDD_DM.h"
#include "payroll/reports/ui/WFixMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainBPRepCDSFrame.h"
#include "payroll/reports/ui/WMainRecCDSFrame.h"
#include "payroll/reports/ui/WMainRepCDSFrame.h"
#include "payroll/reports/ui/WMainRepPrnTmpl.h"
#include "payroll/reports/ui/WMstOURepCDSFrame.h"
#include "payroll/reports/ui/WPayBillCDSFrame.h"
#include "payroll/reports/ui/WPrePostRecCDSFrame.h"
#include "payroll/reports/ui/WWRRecCDSFrame.h"
#include "payroll/worksheets/ui/WFixInfCDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"
#include "ui/main/settings/SettingsProviders.h"

void RegisterPayrollReportsClient() {
  // Runs directly when this function is called; what stands inside the two callbacks below waits
  // until the module definition's callbacks are invoked.
  RegisterWAggedRepDDModule();
  // The settings' list of the aggregated reports' levels names their kinds.
  RegisterSettingsCaption(QString::fromLatin1(SCaptionWARLevelKind), WARLevelKindCaption);
  RegisterWARLevelsEditor();
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/reports");
  d.Requires = {QStringLiteral("payroll/logs")};
  d.Definitions = [] {
    TWMainRepCDSFrame::RegisterLogLinks();
    // The event kinds' items of the aggregated reports' menu.
    RegisterWTransMenuOpener(wmkAggedReport, [](int kindKey) { ShowWAggedRep(kindKey); });
    // The opener hands over the key of the chosen kind; the main menu command for the same report
    // passes 0 instead.
    RegisterWTransMenuOpener(wmkOrgUnitReport, [](int kindKey) { ShowWMstOURep(kindKey); });
    // The links share one parameter list, and each lambda passes on what its screen accepts. This
    // record has no month of its own, so the month and the main parameters are dropped.
    WFixInfLinks::ShowWRRec = [](int fixKey, int, const TWDeptOUParams* depts, const TWMainParams*, bool floating) {
      TWWRRecCDSFrame::ShowForFix(fixKey, depts, floating);
    };
    // The link and DoRepHot order their arguments differently: floating moves ahead of the
    // departments, and a null fills the place between the departments and the main parameters.
    WFixInfLinks::ShowPayBill = [](int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main,
                                   bool floating) {
      TWPayBillCDSFrame::DoRepHot(fixKey, month, floating, depts, nullptr, main);
    };
    // The month is dropped here too, as ShowForFix is given only the person, the departments and
    // the floating flag, with null for its second argument.
    WFixInfLinks::ShowFixMain = [](int fixKey, int, const TWDeptOUParams* depts, const TWMainParams*, bool floating) {
      TWFixMainRepCDSFrame::ShowForFix(fixKey, nullptr, floating, depts);
    };
    WFixInfLinks::ShowMainBP = [](int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main,
                                  bool floating) {
      TWMainBPRepCDSFrame::ShowForMain(fixKey, month, floating, depts, nullptr, main);
    };
    // The worksheets' view of a person's salary record of the month.
    WFixInfLinks::ShowMainRec = [](int fixKey, int month, const TWDeptOUParams* depts, const TWMainParams* main,
                                   bool floating) {
      TWMainRecCDSFrame::ShowForFix(fixKey, month, depts, main, floating);
    };
    // The report's list forms and prints (the main and depost modes share
    // 827; the back-pay mode has 839) in the payroll definition dialogs.
    for (int mode : {int(wmrmMain), int(wmrmBP)}) {
      // One pass for each form kind, not for each mode: adding the depost mode to the list would
      // register 827 a second time.
      TFormDefFrameClass frame;
      frame.Class = &TWMainRepCDSFrame::StaticClassInfo();
      // The mode is captured by value because the factory is kept and called after the loop
      // variable is gone; a reference would dangle.
      frame.Construct = [mode]() -> TBaseCDSFrame* { return new TWMainRepCDSFrame(mode); };
      RegisterWPatDefKind(TWMainRepParams::FormKindOf(mode), frame, MakeWMainRepDesignTmpl);
    }
    // The pay slip's (856) and the monthly salary report's (848) forms and
    // prints.
    TFormDefFrameClass payBill;
    // Class and Construct must name the same frame class, since one describes what the other
    // creates.
    payBill.Class = &TWPayBillCDSFrame::StaticClassInfo();
    payBill.Construct = []() -> TBaseCDSFrame* { return new TWPayBillCDSFrame(); };
    RegisterWPatDefKind(WPayBillFormKind, payBill, [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
      return Create<TWPayBillPrnTmpl>(owner, dataDef);
    });
    TFormDefFrameClass fixMain;
    fixMain.Class = &TWFixMainRepCDSFrame::StaticClassInfo();
    fixMain.Construct = []() -> TBaseCDSFrame* { return new TWFixMainRepCDSFrame(); };
    RegisterWPatDefKind(WFixMainRepFormKind, fixMain, [](TComponent* owner, TDataDef* dataDef) -> TPrnTemplate* {
      return Create<TWFixMainRepPrnTmpl>(owner, dataDef);
    });
    // The back-pay history's (855).
    RegisterWMainBPRepDefKind();
    // The organisation-unit reports' (891, 892).
    RegisterWMstOURepDefKinds();
    // The record views of the monthly variables (843), the main salary (844)
    // and the back pay (845).
    RegisterWRecViewDefKinds();
    RegisterWPrePostRecDefKind();
  };
  // The main form argument is not needed. The first four commands open one frame class and differ
  // only in the mode, so a change to ShowReport touches all four.
  d.Commands = [](TMainForm*) {
    RegisterMainCommand(QStringLiteral("mi_WMainRep"), [] { TWMainRepCDSFrame::ShowReport(wmrmMain); });
    RegisterMainCommand(QStringLiteral("mi_Depost"), [] { TWMainRepCDSFrame::ShowReport(wmrmDepost); });
    RegisterMainCommand(QStringLiteral("mi_WBPRep"), [] { TWMainRepCDSFrame::ShowReport(wmrmBP); });
    RegisterMainCommand(QStringLiteral("mi_WPrePostMainRep"), [] { TWMainRepCDSFrame::ShowReport(wmrmPrePost); });
    RegisterMainCommand(QStringLiteral("mi_WWRRec"), [] { TWWRRecCDSFrame::ShowFromMenu(); });
    RegisterMainCommand(QStringLiteral("mi_WMainRec"), [] { TWMainRecCDSFrame::ShowFromMenu(); });
    RegisterMainCommand(QStringLiteral("mi_WBPRec"), [] { TWBPRecCDSFrame::ShowFromMenu(); });
    RegisterMainCommand(QStringLiteral("mi_WPayBill"), [] { TWPayBillCDSFrame::ShowFromMenu(); });
    RegisterMainCommand(QStringLiteral("mi_WFixMainRep"), [] { TWFixMainRepCDSFrame::ShowFromMenu(); });
    RegisterMainCommand(QStringLiteral("mi_WMainBPRep"), [] { TWMainBPRepCDSFrame::ShowFromMenu(); });
    RegisterMainCommand(QStringLiteral("mi_WAggedRep"), [] { ShowWAggedRep(0); });
    RegisterMainCommand(QStringLiteral("mi_WOUMainRep"), [] { ShowWMstOURep(0); });
  };
  // Comes last because the definition is moved away and must not be used afterwards. The two
  // callbacks capture nothing from this function, so they can outlive it.
  AddClientModule(std::move(d));
}
