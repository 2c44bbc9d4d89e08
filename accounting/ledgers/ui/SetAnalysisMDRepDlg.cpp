/*
 * Builds and runs the dialogs that set up the two set analyses, one pair for the screen report and
 * one for printing. Both pairs put the same content page on top of shared range, filter and sort
 * pages, and the template helpers in setmemberdlgs move values between pages and parameters. Build
 * must run first, because Load, Check and Save use the controls it creates without testing the
 * form combo for null. The screen dialogs work on the parameters of the report frame, the print
 * dialogs on those of the print template.
 */
#include "accounting/ledgers/ui/SetAnalysisMDRepDlg.h"

#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/SetAnalysisMDRep.h"
#include "accounting/ledgers/ui/SetMemberDlgs_p.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TSetAnalysisContentFrame, TFrame, nullptr, [](TClassBuilder<TSetAnalysisContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetContentFrame, TSetAnalysisContentFrame, nullptr, [](TClassBuilder<TAccSetDetContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccContentFrame, TSetAnalysisContentFrame, nullptr, [](TClassBuilder<TDetSetAccContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSetAnalysisDlg, TReportDlg, nullptr, [](TClassBuilder<TSetAnalysisDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetDlg, TSetAnalysisDlg, nullptr, [](TClassBuilder<TAccSetDetDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccDlg, TSetAnalysisDlg, nullptr, [](TClassBuilder<TDetSetAccDlg>&) {})
VIVUR_DEFINE_CLASS(TSetAnalysisPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSetAnalysisPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetDetPrnDlg, TSetAnalysisPrnDlg, nullptr, [](TClassBuilder<TAccSetDetPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetAccPrnDlg, TSetAnalysisPrnDlg, nullptr, [](TClassBuilder<TDetSetAccPrnDlg>&) {})

using namespace transmdreps;

// ---- the content page ----

void TSetAnalysisContentFrame::Build(bool detail, bool print) {
  // The form choice is created even for printing and only hidden. The other methods ask whether it
  // is visible, so hiding it here also switches off its loading, checking and saving.
  SetBounds(0, 0, kWidth, kHeight);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 10);
  cb_Zfd = choices(this, this, "cb_Zfd", 10, 240);
  lbl_Zfd->SetVisible(!print);
  cb_Zfd->SetVisible(!print);
  Set.Build(this, this, detail, "تفکيک عمليات مجموعه", 50);
  // For the detail-set report clb_Dets stays null, and Load, Check and Save take that as the sign
  // that there are no levels to handle.
  if (detail)
    return;
  lbl_Dets = label(this, this, "lbl_Dets", "ظهور به عنوان ", 90);
  clb_Dets = PlaceControl<TCheckListBox>(this, this, "clb_Dets", kWidth - 370, 90, 140, 100);
  for (int n = 1; n <= 5; ++n)
    clb_Dets->Items()->Add(u("تفصيلي %1").arg(n));
}

void TSetAnalysisContentFrame::Load(TBaseSetAnalysisParams& p, bool reportCreated) {
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    // Once the report exists its form can no longer be changed; Save follows the same rule and
    // leaves ZfdNum alone.
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
  Set.Load(p.MasterParams().MstKey);
  // Item n-1 stands for bit n-1 of DetLevels, so a value of 5 (binary 101) ticks levels 1 and 3
  // and clears the others.
  if (auto* a = dynamic_cast<TAccSetDetParams*>(&p); a && clb_Dets)
    for (int n = 1; n <= 5; ++n)
      clb_Dets->SetChecked(n - 1, (a->DetLevels & (1 << (n - 1))) != 0);
}

void TSetAnalysisContentFrame::Check() const {
  Set.Checked();
  if (clb_Dets) {
    bool any = false;
    for (int i = 0; i < clb_Dets->Items()->Count(); ++i)
      any = any || clb_Dets->Checked(i);
    // At least one level is required, because the account-set columns build their detail
    // conditions from the chosen levels and would have none to build from.
    if (!any)
      fail(u(SNoDetLevelChosen));
  }
  // A missing choice is an error only when there are forms to choose from; an empty list passes.
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

void TSetAnalysisContentFrame::Save(TBaseSetAnalysisParams& p, bool reportCreated) const {
  // The lower bound of 0 keeps a negative combo key out of the parameters.
  if (cb_Zfd->Visible() && !reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.MasterParams().SetSetKey(Set.Key());
  if (auto* a = dynamic_cast<TAccSetDetParams*>(&p); a && clb_Dets) {
    // The mask is rebuilt from zero, so a level the user cleared is dropped: ticks on 1 and 3 give
    // 1 | 4 = 5, the reverse of what Load reads.
    int levels = 0;
    for (int n = 1; n <= 5; ++n)
      if (clb_Dets->Checked(n - 1))
        levels |= 1 << (n - 1);
    a->DetLevels = levels;
  }
}

// ---- the dialogs ----

namespace {

TBaseSetAnalysisParams& samrdParamsOf(TComponent* reportFrame) {
  return setreportdlgs::paramsOf(reportFrame, &TBaseSetAnalysisCDSFrame::SetParams);
}

constexpr char SAccSetDetPrnCaption[] = "چاپ تفکيک حسابهاي يك مجموعه به تفصيليها";
constexpr char SDetSetAccPrnCaption[] = "چاپ تفکيک تفصيليهاي يك مجموعه به حسابها";

}  // namespace

void TSetAnalysisDlg::ParamsToControls(TComponent* reportFrame) {
  setmemberdlgs::loadReport(this, samrdParamsOf(reportFrame), ReportCreated);
}

// The inherited check runs first, then the pages of this dialog.
void TSetAnalysisDlg::CheckParams() {
  TReportDlg::CheckParams();
  setreportdlgs::check(this);
}

void TSetAnalysisDlg::ControlsToParams(TComponent* reportFrame) {
  setmemberdlgs::saveReport(this, samrdParamsOf(reportFrame), ReportCreated);
}

void TAccSetDetDlg::AfterConstruction() {
  TSetAnalysisDlg::AfterConstruction();
  setmemberdlgs::buildReportDlg<TAccSetDetContentFrame, TPOBArtParamsFrame>(this, SAccSetDetCaption, false);
}

void TDetSetAccDlg::AfterConstruction() {
  TSetAnalysisDlg::AfterConstruction();
  setmemberdlgs::buildReportDlg<TDetSetAccContentFrame, TDetPOBArtParamsFrame>(this, SDetSetAccCaption, true);
}

void TSetAnalysisPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // A target that is not a set analysis template gives null here and leaves the pages unloaded;
  // ApplySetup skips its save in the same case.
  if (auto* t = setreportdlgs::templateOf<TSetAnalysisPrnTmpl>(tpl))
    setmemberdlgs::loadPrint(this, t);
}

void TSetAnalysisPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  setreportdlgs::check(this);
}

void TSetAnalysisPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  if (auto* t = setreportdlgs::templateOf<TSetAnalysisPrnTmpl>(tpl))
    setmemberdlgs::savePrint(this, t);
}

void TAccSetDetPrnDlg::AfterConstruction() {
  TSetAnalysisPrnDlg::AfterConstruction();
  setmemberdlgs::buildPrnDlg<TAccSetDetContentFrame, TPOBArtParamsFrame>(this, SAccSetDetPrnCaption, false);
}

// The base must finish constructing before pages are added. The frame types given here make the
// pages match the detail-set report, as in TDetSetAccDlg.
void TDetSetAccPrnDlg::AfterConstruction() {
  TSetAnalysisPrnDlg::AfterConstruction();
  setmemberdlgs::buildPrnDlg<TDetSetAccContentFrame, TDetPOBArtParamsFrame>(this, SDetSetAccPrnCaption, true);
}
