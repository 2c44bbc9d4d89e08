#include "payroll/definitions/ui/WOrgUnitTreePrnTmpl.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "payroll/definitions/ui/WOrgUnitTreeCDSFrame.h"
#include "payroll/definitions/ui/WOrgUnitsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/DialogBuild.h"

#include <cmath>

VIVUR_DEFINE_CLASS(TWOrgUnitTreePrnTmpl, TCodeTreePrnTmpl, nullptr, [](TClassBuilder<TWOrgUnitTreePrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWOrgUnitPrnContentFrame, TCodeTreePrnContentFrame, CreatableFactory<TWOrgUnitPrnContentFrame>(),
                   [](TClassBuilder<TWOrgUnitPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TWOrgUnitsTreePrnDlg, TCodeTreePrnDlg, nullptr, [](TClassBuilder<TWOrgUnitsTreePrnDlg>&) {})

namespace {

const TCodeTreePrnSpec kWOUPrnSpec{
    "ou",
    "فهرست واحدهاي سازماني",
    "درخت واحدهاي سازماني",
    "درخت واحدهاي سازماني",
    "فهرست واحدهاي سازماني عملياتي (سطح آخر)",
    "فهرست واحدهاي سازماني سطح %d",
    false,
    false,
    "فقط واحدهاي عملياتي (سطح آخر) چاپ شوند",
    "فقط واحدهاي يك سطح خاص چاپ شوند",
    "واحدهاي سطح ",
    "به علاوه واحدهاي عملياتي سطوح قبل",
    "محدوده كد واحد - از",
    SBadWOUPrnCodes,
};

TAccCltApp& woupApp() { return WOrgUnitsApp(); }

int woupMDNum() {
  TSettings* s = woupApp().GetSettings();
  return s ? s->GetMDDefNum(WOUPrnReportKind) : -1;
}

double woupIndentSetting() {
  TSettings* s = woupApp().GetSettings();
  return s ? std::round(s->WOUPrnIndent) : 0;
}

// The screen's print: the standard refusal of either facility.
TDataDef* woupUnits() {
  TAccCltApp& a = woupApp();
  a.RequireRight(FacWOrgUnits);
  a.RequireRight(FacWOrgUnitsPrint);
  return WOrgUnitsDD().dd_WOrgUnits;
}

}  // namespace

TWOrgUnitPrnParams::TWOrgUnitPrnParams(TComponent* owner, int mode)
    : TCodeTreePrnParams(owner, kWOUPrnSpec, WOrgUnitsDD().dd_WOrgUnits, WOUPrnReportKind, WOUPrnFilterKind, mode) {
  Indent = woupIndentSetting();
}

QVariant TWOrgUnitPrnParams::GetVariable(int number) const {
  QVariant v;
  GetPrintVar(number, v);
  return v;
}

TWOrgUnitTreePrnTmpl::TWOrgUnitTreePrnTmpl(TComponent* owner, int mode)
    : TCodeTreePrnTmpl(owner, true, WOUPrnReportKind, woupMDNum(), woupApp().SingleMDCDS(), woupApp().SingleZpdCDS(),
                       static_cast<IAppServer*>(woupApp().DCOMConn()), woupUnits()),
      Params(std::make_unique<TWOrgUnitPrnParams>(this, mode)) {
  PrintKind = mode;
}

TWOrgUnitTreePrnTmpl::TWOrgUnitTreePrnTmpl(TComponent* owner, bool showWait, int kind, int mdNum, TOrvaCDS* mdDataSet,
                                           TOrvaCDS* templateDataSet, IAppServer* broker, TDataDef* dataDef)
    : TCodeTreePrnTmpl(owner, showWait, kind ? kind : WOUPrnReportKind, mdNum, mdDataSet, templateDataSet, broker,
                       dataDef ? dataDef : WOrgUnitsDD().dd_WOrgUnits) {}

TWOrgUnitTreePrnTmpl::TWOrgUnitTreePrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TCodeTreePrnTmpl(owner, dataDef ? dataDef : WOrgUnitsDD().dd_WOrgUnits) {}

TWOrgUnitTreePrnTmpl::~TWOrgUnitTreePrnTmpl() = default;

void TWOrgUnitTreePrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = woupApp();
  a.CheckRight(FacWOrgUnits);
  a.CheckRight(FacWOrgUnitsPrint);
  PrintKind = dataDef == WOrgUnitsDD().dd_WOrgUnits ? WOUPrnTree : WOUPrnList;
  TCodeTreePrnTmpl::CreateParams(dataDef);
  Params = std::make_unique<TWOrgUnitPrnParams>(this, PrintKind);
}

void TWOrgUnitPrnContentFrame::AfterConstruction() {
  TCodeTreePrnContentFrame::AfterConstruction();
  BuildPage(kWOUPrnSpec);
}

// Any unit, by the chooser behind the ellipsis.
void TWOrgUnitPrnContentFrame::CodeBtnClick(TZfdCodeEdit* edit) { WOrgUnitsDD().ou_CodeEditBtnClick(edit); }

TWOrgUnitsTreePrnDlg::TWOrgUnitsTreePrnDlg(TComponent* owner, int mode)
    : TCodeTreePrnDlg(owner, mode, "چاپ واحدهاي سازماني") {}

TCodeTreePrnContentFrame* TWOrgUnitsTreePrnDlg::MakeContentFrame(TTabSheet* page) {
  return ContentFrame = FillPage<TWOrgUnitPrnContentFrame>(this, page, "ContentFrame");
}

TDataSetDef* TWOrgUnitsTreePrnDlg::ListDSD(TCodeTreePrnTmpl*) const { return WOrgUnitsDD().dsd_WOrgUnits; }
