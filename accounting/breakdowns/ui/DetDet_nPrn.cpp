#include "accounting/breakdowns/ui/DetDet_nPrn.h"

#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/WaitForm.h"

using namespace accdetn;

VIVUR_DEFINE_CLASS(TDetDet_n_PrnContentFrame, TDetNPrnContentFrame, CreatableFactory<TDetDet_n_PrnContentFrame>(),
                   [](TClassBuilder<TDetDet_n_PrnContentFrame>& b) {
                     b.Method("cb_MstModeChange", &TDetDet_n_PrnContentFrame::cb_MstModeChange);
                   })
VIVUR_DEFINE_CLASS(TDetDetNPrnTmpl, TBreakdownPrnTmpl, nullptr, [](TClassBuilder<TDetDetNPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetDet_n_PrnTmpl, TDetDetNPrnTmpl, nullptr, [](TClassBuilder<TDetDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetTransDet_n_PrnTmpl, TDetDetNPrnTmpl, nullptr, [](TClassBuilder<TDetTransDet_n_PrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetDetNPrnDlg, TBreakdownPrnDlg, nullptr, [](TClassBuilder<TDetDetNPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDet_n_PrnDlg, TDetDetNPrnDlg, CreatableFactory<TDetDet_n_PrnDlg>(),
                   [](TClassBuilder<TDetDet_n_PrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransDet_n_PrnDlg, TDetDetNPrnDlg, CreatableFactory<TDetTransDet_n_PrnDlg>(),
                   [](TClassBuilder<TDetTransDet_n_PrnDlg>&) {})

namespace {

TDataDef* printDataDef(bool grouped) {
  if (grouped ? !DetTransDet_n_DD_DM : !DetDet_n_DD_DM)
    throw Exception(u("Sys Error: the detail breakdown definitions are not made"));
  return grouped ? DetTransDet_n_DD_DM->dd_DetTransDet_n : DetDet_n_DD_DM->dd_DetDet_n;
}

TDataSetDef* printLinesDef(bool grouped) {
  printDataDef(grouped);
  return grouped ? DetTransDet_n_DD_DM->dsd_Transes : DetDet_n_DD_DM->dsd_Det;
}

TBreakdownPrnTmpl::TKind kindOf(bool grouped) {
  TBreakdownPrnTmpl::TKind k;
  k.Grouped = grouped;
  k.Subject = TBreakdownSubject::Detail;
  k.Kind = grouped ? DetTransDetNKind : DetDetNKind;
  k.DDId = grouped ? DetTransDetNDDId : DetDetNDDId;
  k.Facility = FacDetBreakdown;
  k.DataDef = printDataDef;
  k.LinesDef = printLinesDef;
  return k;
}

}  // namespace

// ---- the content page ----

void TDetDet_n_PrnContentFrame::AfterConstruction() {
  TDetNPrnContentFrame::AfterConstruction();
  const TMasterControls m = placeAll(false);
  lbl_StCode = m.StLabel;
  edt_StCode = m.StCode;
  lbl_EndCode = m.EndLabel;
  edt_EndCode = m.EndCode;
  lbl_MstMode = m.ModeLabel;
  cb_MstMode = m.Mode;
  lbl_MstLevel = m.LevelLabel;
  edt_MstLevel = m.Level;
  cb_MstIPL = m.IPL;
  cb_HideEmptyDets = m.HideEmpty;
}

// ---- the templates ----

TDetDetNPrnTmpl::TDetDetNPrnTmpl(TComponent* owner, bool grouped) : TBreakdownPrnTmpl(owner, kindOf(grouped)) {
  CreateParams(nullptr);
}

TDetDetNPrnTmpl::TDetDetNPrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped)
    : TBreakdownPrnTmpl(owner, dataDef, kindOf(grouped)) {}

std::unique_ptr<TBreakdownParams> TDetDetNPrnTmpl::makeParams() {
  auto p = std::make_unique<TDetDetNParams>(Grouped);
  Params = p.get();
  return p;
}

void TDetDetNPrnTmpl::afterOpen(TClientDataSet* master, TClientDataSet* lines) {
  TDetDetNParams& p = *Params;
  if (Grouped) {
    nameNoDetailGroups(master, lines, p.Lvl.DetNum);
    CalcGroupedPrintRemainders(WaitForm, master, lines, true, true);
    return;
  }
  for (master->First(); !master->Eof(); master->Next())
    CalcDetBreakdownTotals(WaitForm, p.Lvl.DetNum, master, lines);
  SetBreakdownOrderBy(p.DetSort(), LinesDef, lines, p.TransMask, p.AccMask);
}

QString TDetDetNPrnTmpl::reportTitle() const {
  return FormatV(u(Grouped ? SDetTransDetNReportTitle : SDetDetNReportTitle), Params->Lvl.DetNum);
}

// ---- the frames' print ----

TPrnTemplate* TDetDetNBaseCDSFrame::CreatePrnTemplate() {
  if (GetParams().Grouped)
    return Create<TDetTransDet_n_PrnTmpl>(nullptr);
  return Create<TDetDet_n_PrnTmpl>(nullptr);
}

void TDetDetNBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TDetDetNPrnTmpl*>(tmpl); t && t->Params)
    t->Params->AssignChoices(GetParams());
}

TZpdPrintDlg* TDetDetNBaseCDSFrame::CreatePrnDlg() {
  if (GetParams().Grouped)
    return Create<TDetTransDet_n_PrnDlg>(nullptr);
  return Create<TDetDet_n_PrnDlg>(nullptr);
}

// ---- the print dialogs ----

void TDetDetNPrnDlg::build(bool grouped) {
  beginPages(grouped ? SDetTransDetNPrnTitle : SDetDetNPrnTitle, "تفصيليها");
  ContentFrame = embed<TDetDet_n_PrnContentFrame>(this, ts_Content, "ContentFrame");
  RangeFrame = embed<TDBal4RangeFrame>(this, ts_Range, "RangeFrame");
  endPages(ContentFrame, RangeFrame, grouped, false, "تفصيليهاي موضوع");
}

void TDetDet_n_PrnDlg::AfterConstruction() {
  TDetDetNPrnDlg::AfterConstruction();
  build(false);
}

void TDetTransDet_n_PrnDlg::AfterConstruction() {
  TDetDetNPrnDlg::AfterConstruction();
  build(true);
}

void TDetDetNPrnDlg::paramsToContent(TBreakdownParams& p) {
  ContentFrame->ParamsToControls(p.Mst, dynamic_cast<TDetDetNParams&>(p).Lvl);
}

void TDetDetNPrnDlg::contentToParams(TBreakdownParams& p) {
  ContentFrame->ControlsToParams(p.Mst, dynamic_cast<TDetDetNParams&>(p).Lvl);
}

void TDetDetNPrnDlg::checkContent() { ContentFrame->CheckParams(); }

void TDetDetNPrnDlg::checkRangeChoices() {
  // The subjects are looked for in the range's numbers other than n.
  TArtParams range;
  RangeFrame->SaveRange(range);
  CheckDetDetNNumbers(range.DetLevels, std::max(0, ContentFrame->cb_DetNum->ItemIndex()) + 1);
}
