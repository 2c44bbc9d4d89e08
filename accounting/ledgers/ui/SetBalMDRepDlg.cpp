/*
 * Lets the user choose the set, the report form and which member rows appear, on one content page
 * shared by the report and print dialogs. The page is built after the dialog's construction,
 * loaded from the parameters, checked, and then saved back to them. The setmemberdlgs and
 * setreportdlgs helpers link the page to the dialogs. The account twin combines it with
 * TPOBArtParamsFrame and the detail twin with TDBal4RangeFrame.
 */
#include "accounting/ledgers/ui/SetBalMDRepDlg.h"

#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/SetBalMDRep.h"
#include "accounting/ledgers/ui/SetMemberDlgs_p.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "core/ui/DynamicCDS.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TBaseSetBalMDRepContentFrame, TFrame, nullptr, [](TClassBuilder<TBaseSetBalMDRepContentFrame>&) {})
VIVUR_DEFINE_CLASS(TSetBalDlg, TReportDlg, nullptr, [](TClassBuilder<TSetBalDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetBalDlg, TSetBalDlg, nullptr, [](TClassBuilder<TAccSetBalDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetBalDlg, TSetBalDlg, nullptr, [](TClassBuilder<TDetSetBalDlg>&) {})
VIVUR_DEFINE_CLASS(TSetBalPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TSetBalPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccSetBalPrnDlg, TSetBalPrnDlg, nullptr, [](TClassBuilder<TAccSetBalPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetSetBalPrnDlg, TSetBalPrnDlg, nullptr, [](TClassBuilder<TDetSetBalPrnDlg>&) {})

using namespace transmdreps;

// ---- the content page ----

void TBaseSetBalMDRepContentFrame::Build(bool detail, bool print) {
  SetBounds(0, 0, kWidth, kHeight);
  Set.Build(this, this, detail, "خلاصه عمليات مجموعه", 10);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 50);
  cb_Zfd = choices(this, this, "cb_Zfd", 50, 240);
  // The print dialog hides the form choice. Load, Check and Save test the combo's visibility, so
  // for printing they neither fill it nor touch ZfdNum.
  lbl_Zfd->SetVisible(!print);
  cb_Zfd->SetVisible(!print);
  lbl_AppCtrl = label(this, this, "lbl_AppCtrl", "نحوه ظهور سطرها", 90);
  cb_AppCtrl = choices(this, this, "cb_AppCtrl", 90, 320);
  // The order of the items matters: Load and Save take index 0 as members with a remainder and
  // index 1 as members with turnover.
  for (const char* item : {"فقط سطرهاي داراي مانده در گزارش ظاهر شوند", "فقط سطرهاي داراي گردش در گزارش ظاهر شوند"})
    cb_AppCtrl->Items()->Add(u(item));
}

void TBaseSetBalMDRepContentFrame::Load(TBaseSetBalMDRepParams& p, bool reportCreated) {
  Set.Load(p.MasterParams().MstKey);
  if (cb_Zfd->Visible()) {
    app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
    cb_Zfd->SetEnabled(!reportCreated);
    lbl_Zfd->SetEnabled(!reportCreated);
  }
  // Two appearances are offered. Any value but sbaWithRemainder is shown as the second item, so a
  // 2 is loaded as index 1 and saved as sbaWithTurnover.
  cb_AppCtrl->SetItemIndex(p.AppCtrl == sbaWithRemainder ? 0 : 1);
}

void TBaseSetBalMDRepContentFrame::Check() const {
  Set.Checked();
  // A form is demanded only when there is one to choose. An empty list passes, while a filled list
  // with nothing selected is refused.
  if (cb_Zfd->Visible() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

void TBaseSetBalMDRepContentFrame::Save(TBaseSetBalMDRepParams& p, bool reportCreated) const {
  // The form is fixed once the report exists, which is also when Load disables the combo. A
  // negative key from the combo is stored as 0.
  if (cb_Zfd->Visible() && !reportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  p.MasterParams().SetSetKey(Set.Key());
  p.AppCtrl = cb_AppCtrl->ItemIndex() == 0 ? sbaWithRemainder : sbaWithTurnover;
}

// ---- the dialogs ----

namespace {

TBaseSetBalMDRepParams& sbmrdParamsOf(TComponent* reportFrame) {
  return setreportdlgs::paramsOf(reportFrame, &TBaseSetBalCDSFrame::SetParams);
}

}  // namespace

void TSetBalDlg::ParamsToControls(TComponent* reportFrame) {
  setmemberdlgs::loadReport(this, sbmrdParamsOf(reportFrame), ReportCreated);
}

void TSetBalDlg::CheckParams() {
  TReportDlg::CheckParams();
  setreportdlgs::check(this);
}

void TSetBalDlg::ControlsToParams(TComponent* reportFrame) {
  setmemberdlgs::saveReport(this, sbmrdParamsOf(reportFrame), ReportCreated);
}

void TAccSetBalDlg::AfterConstruction() {
  TSetBalDlg::AfterConstruction();
  setmemberdlgs::buildReportDlg<TBaseSetBalMDRepContentFrame, TPOBArtParamsFrame>(this, SAccSetBalCaption, false);
}

void TDetSetBalDlg::AfterConstruction() {
  TSetBalDlg::AfterConstruction();
  setmemberdlgs::buildReportDlg<TBaseSetBalMDRepContentFrame, TDBal4RangeFrame>(this, SDetSetBalCaption, true);
}

void TSetBalPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // A target of another template class gives null, and the page is then left unloaded.
  if (auto* t = setreportdlgs::templateOf<TSetBalMDRepPrnTmpl>(tpl))
    setmemberdlgs::loadPrint(this, t);
}

void TSetBalPrnDlg::CheckSetup() {
  // The page is checked before the base here, whereas CheckParams lets the base go first.
  setreportdlgs::check(this);
  TZpdPrintDlg::CheckSetup();
}

void TSetBalPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  // The page is saved to the template before the base applies its setup, the reverse of LoadSetup,
  // so the base's step already finds the new set and row appearance.
  if (auto* t = setreportdlgs::templateOf<TSetBalMDRepPrnTmpl>(tpl))
    setmemberdlgs::savePrint(this, t);
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccSetBalPrnDlg::AfterConstruction() {
  TSetBalPrnDlg::AfterConstruction();
  setmemberdlgs::buildPrnDlg<TBaseSetBalMDRepContentFrame, TPOBArtParamsFrame>(this, SAccSetBalCaption, false);
}

void TDetSetBalPrnDlg::AfterConstruction() {
  TSetBalPrnDlg::AfterConstruction();
  setmemberdlgs::buildPrnDlg<TBaseSetBalMDRepContentFrame, TDBal4RangeFrame>(this, SDetSetBalCaption, true);
}
