#include "accounting/breakdowns/ui/DetAccPrn.h"

#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/WaitForm.h"

using namespace accdetn;

VIVUR_DEFINE_CLASS(TDetAccPrnContentFrame, TBreakdownPrnContentFrame, CreatableFactory<TDetAccPrnContentFrame>(),
                   [](TClassBuilder<TDetAccPrnContentFrame>& b) {
                     b.Method("cb_MstModeChange", &TDetAccPrnContentFrame::cb_MstModeChange);
                     b.Method("cb_AccModeChange", &TDetAccPrnContentFrame::cb_AccModeChange);
                   })
VIVUR_DEFINE_CLASS(TDetAccBasePrnTmpl, TBreakdownPrnTmpl, nullptr, [](TClassBuilder<TDetAccBasePrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetAccPrnTmpl, TDetAccBasePrnTmpl, nullptr, [](TClassBuilder<TDetAccPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetTransAccPrnTmpl, TDetAccBasePrnTmpl, nullptr, [](TClassBuilder<TDetTransAccPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetAccBasePrnDlg, TBreakdownPrnDlg, nullptr, [](TClassBuilder<TDetAccBasePrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetAccPrnDlg, TDetAccBasePrnDlg, CreatableFactory<TDetAccPrnDlg>(),
                   [](TClassBuilder<TDetAccPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransAccPrnDlg, TDetAccBasePrnDlg, CreatableFactory<TDetTransAccPrnDlg>(),
                   [](TClassBuilder<TDetTransAccPrnDlg>&) {})

namespace {

TDataDef* printDataDef(bool grouped) {
  if (grouped ? !DetTransAccDD_DM : !DetAccDD_DM)
    throw Exception(u("Sys Error: the detail-by-accounts definitions are not made"));
  return grouped ? DetTransAccDD_DM->dd_DetTransAcc : DetAccDD_DM->dd_DetAcc;
}

TDataSetDef* printLinesDef(bool grouped) {
  printDataDef(grouped);
  return grouped ? DetTransAccDD_DM->dsd_Transes : DetAccDD_DM->dsd_Acc;
}

TBreakdownPrnTmpl::TKind kindOf(bool grouped) {
  TBreakdownPrnTmpl::TKind k;
  k.Grouped = grouped;
  k.Subject = TBreakdownSubject::Detail;
  k.Kind = grouped ? DetTransAccKind : DetAccKind;
  k.DDId = grouped ? DetTransAccDDId : DetAccDDId;
  k.Facility = FacDetAccBreakdown;
  k.DataDef = printDataDef;
  k.LinesDef = printLinesDef;
  return k;
}

}  // namespace

// ---- the content page ----

void TDetAccPrnContentFrame::AfterConstruction() {
  TBreakdownPrnContentFrame::AfterConstruction();
  const TMasterControls m = placeMaster(false);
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
  int top = 256;
  lbl_AccMode = label(this, this, "lbl_AccMode", "اخذ سرجمع", top);
  cb_AccMode = choices(this, this, "cb_AccMode", top, 300);
  cb_AccMode->Items()->SetStrings(
      {u("برحسب حسابهاي عملياتي"), u("برحسب حسابهاي كل"), u("برحسب حسابهاي يك سطح خاص از درخت")});
  cb_AccMode->OnChange = [this](TObject* s) { cb_AccModeChange(s); };
  top += 32;
  lbl_AccLevel = label(this, this, "lbl_AccLevel", "حسابهاي سطح ", top);
  edt_AccLevel = PlaceControl<TZfdNumEdit>(this, this, "edt_AccLevel", kWidth - 300, top, 80, 24);
  top += 30;
  cb_AccIPL = check(this, this, "cb_AccIPL", "به علاوه حسابهاي عملياتي سطوح قبل", top);
  top += 30;
  cb_NoZeroRem = check(this, this, "cb_NoZeroRem", "سطرهاي فاقد مانده در گزارش ظاهر نشوند", top);
}

void TDetAccPrnContentFrame::cb_AccModeChange(TObject*) {
  const bool byLevel = cb_AccMode->ItemIndex() == 2;
  for (TControl* c : std::initializer_list<TControl*>{lbl_AccLevel, edt_AccLevel, cb_AccIPL})
    c->SetEnabled(byLevel);
}

void TDetAccPrnContentFrame::CheckParams() const {
  checkLevel();
  const int level = edt_AccLevel->GetAsInteger();
  if (level < 1 || level > kMaxLevel)
    fail(u(SBreakdownBadLevel));
  checkRange();
}

void TDetAccPrnContentFrame::ControlsToParams(TMstAccDefRec& mst, TAccLevelDefRec& lvl) const {
  masterToParams(mst);
  lvl.Mode = uint8_t(std::max(0, cb_AccMode->ItemIndex()));
  lvl.Level = edt_AccLevel->GetAsInteger();
  lvl.WithUpperLeaves = cb_AccIPL->Checked();
  lvl.HideZeroRem = !Grouped && cb_NoZeroRem->Checked();
}

void TDetAccPrnContentFrame::ParamsToControls(const TMstAccDefRec& mst, const TAccLevelDefRec& lvl) {
  paramsToMaster(mst);
  cb_AccMode->SetItemIndex(std::clamp(int(lvl.Mode), 0, 2));
  edt_AccLevel->SetAsInteger(lvl.Level);
  cb_AccIPL->SetChecked(lvl.WithUpperLeaves);
  if (Grouped) {
    cb_NoZeroRem->SetChecked(false);
    cb_NoZeroRem->SetEnabled(false);
    lbl_AccMode->SetCaption(u("گروه بندي"));
  } else {
    cb_NoZeroRem->SetChecked(lvl.HideZeroRem);
  }
  cb_AccModeChange(nullptr);
}

// ---- the templates ----

TDetAccBasePrnTmpl::TDetAccBasePrnTmpl(TComponent* owner, bool grouped) : TBreakdownPrnTmpl(owner, kindOf(grouped)) {
  CreateParams(nullptr);
}

TDetAccBasePrnTmpl::TDetAccBasePrnTmpl(TComponent* owner, TDataDef* dataDef, bool grouped)
    : TBreakdownPrnTmpl(owner, dataDef, kindOf(grouped)) {}

std::unique_ptr<TBreakdownParams> TDetAccBasePrnTmpl::makeParams() {
  auto p = std::make_unique<TDetAccParams>(Grouped);
  Params = p.get();
  return p;
}

void TDetAccBasePrnTmpl::afterOpen(TClientDataSet* master, TClientDataSet* lines) {
  TDetAccParams& p = *Params;
  if (Grouped) {
    CalcGroupedPrintRemainders(WaitForm, master, lines, true, false);
    return;
  }
  for (master->First(); !master->Eof(); master->Next())
    CalcDetAccTotals(WaitForm, master, lines);
  SetAccBreakdownOrderBy(p.AccSort(), LinesDef, lines, p.TransMask, p.AccMask);
}

QString TDetAccBasePrnTmpl::reportTitle() const { return u(Grouped ? SDetTransAccReportTitle : SDetAccReportTitle); }

// ---- the frames' print ----

TPrnTemplate* TDetAccBaseCDSFrame::CreatePrnTemplate() {
  if (GetParams().Grouped)
    return Create<TDetTransAccPrnTmpl>(nullptr);
  return Create<TDetAccPrnTmpl>(nullptr);
}

void TDetAccBaseCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TDetAccBasePrnTmpl*>(tmpl); t && t->Params)
    t->Params->AssignChoices(GetParams());
}

TZpdPrintDlg* TDetAccBaseCDSFrame::CreatePrnDlg() {
  if (GetParams().Grouped)
    return Create<TDetTransAccPrnDlg>(nullptr);
  return Create<TDetAccPrnDlg>(nullptr);
}

// ---- the print dialogs ----

void TDetAccBasePrnDlg::build(bool grouped) {
  beginPages(grouped ? SDetTransAccPrnTitle : SDetAccPrnTitle, "تفصيلي و حسابها");
  ContentFrame = embed<TDetAccPrnContentFrame>(this, ts_Content, "ContentFrame");
  RangeFrame = embed<TDBal4RangeFrame>(this, ts_Range, "RangeFrame");
  endPages(ContentFrame, RangeFrame, grouped, true, "تفصيليها");
}

void TDetAccPrnDlg::AfterConstruction() {
  TDetAccBasePrnDlg::AfterConstruction();
  build(false);
}

void TDetTransAccPrnDlg::AfterConstruction() {
  TDetAccBasePrnDlg::AfterConstruction();
  build(true);
}

void TDetAccBasePrnDlg::paramsToContent(TBreakdownParams& p) {
  ContentFrame->ParamsToControls(p.Mst, dynamic_cast<TDetAccParams&>(p).Lvl);
}

void TDetAccBasePrnDlg::contentToParams(TBreakdownParams& p) {
  ContentFrame->ControlsToParams(p.Mst, dynamic_cast<TDetAccParams&>(p).Lvl);
}

void TDetAccBasePrnDlg::checkContent() { ContentFrame->CheckParams(); }
