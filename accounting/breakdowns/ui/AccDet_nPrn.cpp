#include "accounting/breakdowns/ui/AccDet_nPrn.h"

#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/WaitForm.h"

using namespace accdetn;

VIVUR_DEFINE_CLASS(TAccDet_n_PrnContentFrame, TDetNPrnContentFrame, CreatableFactory<TAccDet_n_PrnContentFrame>(),
                   [](TClassBuilder<TAccDet_n_PrnContentFrame>& b) {
                     b.Method("cb_AccModeChange", &TAccDet_n_PrnContentFrame::cb_AccModeChange);
                   })
VIVUR_DEFINE_CLASS(TAccDetNPrnTmpl, TBreakdownPrnTmpl, nullptr, [](TClassBuilder<TAccDetNPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDet_n_PrnTmpl, TAccDetNPrnTmpl, nullptr, [](TClassBuilder<TAccDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccTransDet_n_PrnTmpl, TAccDetNPrnTmpl, nullptr, [](TClassBuilder<TAccTransDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDetNPrnDlg, TBreakdownPrnDlg, nullptr, [](TClassBuilder<TAccDetNPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDet_n_PrnDlg, TAccDetNPrnDlg, CreatableFactory<TAccDet_n_PrnDlg>(),
                   [](TClassBuilder<TAccDet_n_PrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDet_n_PrnDlg, TAccDetNPrnDlg, CreatableFactory<TAccTransDet_n_PrnDlg>(),
                   [](TClassBuilder<TAccTransDet_n_PrnDlg>&) {})

namespace {

TDataDef* printDataDef(bool grouped) {
  if (grouped ? !AccTransDet_n_DD_DM : !AccDet_n_DD_DM)
    throw Exception(u("Sys Error: the breakdown definitions are not made"));
  return grouped ? AccTransDet_n_DD_DM->dd_AccTransDet_n : AccDet_n_DD_DM->dd_AccDet_n;
}

TDataSetDef* printLinesDef(bool grouped) {
  printDataDef(grouped);
  return grouped ? AccTransDet_n_DD_DM->dsd_Transes : AccDet_n_DD_DM->dsd_Det;
}

TBreakdownPrnTmpl::TKind kindOf(bool grouped) {
  TBreakdownPrnTmpl::TKind k;
  k.Grouped = grouped;
  k.Subject = TBreakdownSubject::Account;
  k.Kind = grouped ? AccTransDetNKind : AccDetNKind;
  k.DDId = grouped ? AccTransDetNDDId : AccDetNDDId;
  k.Facility = FacAccBreakdown;
  k.DataDef = printDataDef;
  k.LinesDef = printLinesDef;
  return k;
}

}  // namespace

// ---- the content page ----

void TAccDet_n_PrnContentFrame::AfterConstruction() {
  TDetNPrnContentFrame::AfterConstruction();
  const TMasterControls m = placeAll(true);
  lbl_StAccCode = m.StLabel;
  edt_StAccCode = m.StCode;
  lbl_EndAccCode = m.EndLabel;
  edt_EndAccCode = m.EndCode;
  lbl_AccMode = m.ModeLabel;
  cb_AccMode = m.Mode;
  lbl_AccLevel = m.LevelLabel;
  edt_AccLevel = m.Level;
  cb_AccIPL = m.IPL;
  cb_HideEmptyAccs = m.HideEmpty;
}

// ---- the templates ----

TAccDetNPrnTmpl::TAccDetNPrnTmpl(TComponent* owner, bool grouped) : TBreakdownPrnTmpl(owner, kindOf(grouped)) {
  CreateParams(nullptr);
}

TAccDetNPrnTmpl::TAccDetNPrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped)
    : TBreakdownPrnTmpl(owner, dataDef, kindOf(grouped)) {}

std::unique_ptr<TBreakdownParams> TAccDetNPrnTmpl::makeParams() {
  auto p = std::make_unique<TAccDetNParams>(Grouped);
  Params = p.get();
  return p;
}

void TAccDetNPrnTmpl::afterOpen(TClientDataSet* master, TClientDataSet* lines) {
  TAccDetNParams& p = *Params;
  if (Grouped) {
    nameNoDetailGroups(master, lines, p.Lvl.DetNum);
    CalcGroupedPrintRemainders(WaitForm, master, lines, false, true);
    return;
  }
  for (master->First(); !master->Eof(); master->Next())
    CalcAccBreakdownTotals(WaitForm, p.Lvl.DetNum, master, lines);
  SetBreakdownOrderBy(p.DetSort(), LinesDef, lines, p.TransMask, p.AccMask);
}

QString TAccDetNPrnTmpl::reportTitle() const {
  return FormatV(u(Grouped ? SAccTransDetNReportTitle : SAccDetNReportTitle), Params->Lvl.DetNum);
}

// ---- the frames' print ----

TPrnTemplate* TAccDetNBaseCDSFrame::CreatePrnTemplate() {
  if (GetParams().Grouped)
    return Create<TAccTransDet_n_PrnTmpl>(nullptr);
  return Create<TAccDet_n_PrnTmpl>(nullptr);
}

void TAccDetNBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TAccDetNPrnTmpl*>(tmpl); t && t->Params)
    t->Params->AssignChoices(GetParams());
}

TZpdPrintDlg* TAccDetNBaseCDSFrame::CreatePrnDlg() {
  if (GetParams().Grouped)
    return Create<TAccTransDet_n_PrnDlg>(nullptr);
  return Create<TAccDet_n_PrnDlg>(nullptr);
}

// ---- the print dialogs ----

void TAccDetNPrnDlg::build(bool grouped) {
  beginPages(grouped ? SAccTransDetNPrnTitle : SAccDetNPrnTitle, "حسابها و تفصيليها");
  ContentFrame = embed<TAccDet_n_PrnContentFrame>(this, ts_Content, "ContentFrame");
  RangeFrame = embed<TBal4RangeFrame>(this, ts_Range, "RangeFrame");
  endPages(ContentFrame, RangeFrame, grouped, false, "حسابها");
}

void TAccDet_n_PrnDlg::AfterConstruction() {
  TAccDetNPrnDlg::AfterConstruction();
  build(false);
}

void TAccTransDet_n_PrnDlg::AfterConstruction() {
  TAccDetNPrnDlg::AfterConstruction();
  build(true);
}

void TAccDetNPrnDlg::paramsToContent(TBreakdownParams& p) {
  ContentFrame->ParamsToControls(p.Mst, dynamic_cast<TAccDetNParams&>(p).Lvl);
}

void TAccDetNPrnDlg::contentToParams(TBreakdownParams& p) {
  ContentFrame->ControlsToParams(p.Mst, dynamic_cast<TAccDetNParams&>(p).Lvl);
}

void TAccDetNPrnDlg::checkContent() { ContentFrame->CheckParams(); }
