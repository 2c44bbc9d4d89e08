/*
 * Builds the parameter dialogs of the report and of its print on one shared set of four pages.
 * Load fills the pages from a TTBLParams, Check raises a bad entry as an exception, and Save
 * writes the pages back and relies on Check having passed. The trial balance definition travels
 * through the page as a bare key, which ControlsToParams turns into a loaded definition. Opening
 * vouchers are kept apart both on the range page and in the saved parameters, because the opening
 * columns depend on it.
 */
#include "accounting/balances/ui/TBLDlg.h"

#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/TBLDef.h"
#include "accounting/balances/ui/TBLDefCDSFrame.h"
#include "accounting/balances/ui/TBLReport.h"
#include "accounting/ledgers/ui/Bal8RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/ui/AccCltApp.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"

VIVUR_DEFINE_CLASS(TTBLContentFrame, TFrame, nullptr, [](TClassBuilder<TTBLContentFrame>& b) {
  b.Method("btn_TBLDefClick", &TTBLContentFrame::btn_TBLDefClick);
})
VIVUR_DEFINE_CLASS(TTBLDlg, TReportDlg, nullptr, [](TClassBuilder<TTBLDlg>&) {})
VIVUR_DEFINE_CLASS(TTBLPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TTBLPrnDlg>&) {})

namespace {

constexpr int kTdWidth = 480, kTdHeight = 330;

TAccCltApp& tdApp() { return TBLApp(); }

// The filter page needs the voucher-line definition from another data module, so a missing module
// raises a message here instead of a null pointer reaching LoadFilterDef.
TDataSetDef* tdTransList() {
  if (!TransListBaseDD_DM)
    throw Exception(QString::fromLatin1(SMLBalNoTransList));
  return TransListBaseDD_DM->dsd_TransList;
}

}  // namespace

// ---- the content page ----

TTBLContentFrame::TTBLContentFrame(TComponent* owner) : TFrame(owner) {
  SetBounds(0, 0, 460, 290);
  lbl_TBLDef = PlaceCaptioned<TLabel>(this, this, "lbl_TBLDef", "تعریف تراز", 370, 10, 80);
  cb_TBLDef = PlaceControl<TComboBox>(this, this, "cb_TBLDef", 44, 6, 320, 24);
  cb_TBLDef->SetStyle(csDropDownList);
  btn_TBLDef = PlaceControl<TButton>(this, this, "btn_TBLDef", 10, 6, 28, 24);
  btn_TBLDef->SetCaption(QStringLiteral("..."));
  btn_TBLDef->SetHint(u("تعریف تراز آزمايشي"));
  btn_TBLDef->OnClick = [this](TObject* s) { btn_TBLDefClick(s); };
  BaseLBalContentFrame = PlaceControl<TBaseLBalContentFrame>(this, this, "BaseLBalContentFrame", 0, 38, 460, 250);
}

int TTBLContentFrame::ChosenKey() const {
  const int i = cb_TBLDef->ItemIndex();
  // The item's object slot holds the key itself cast to a pointer, not an object, so it must not
  // be dereferenced or freed. An ItemIndex of -1 (nothing chosen) gives 0, which CheckInput
  // rejects.
  return i < 0 ? 0 : int(reinterpret_cast<intptr_t>(cb_TBLDef->Items()->Objects(i)));
}

void TTBLContentFrame::ParamsToControls(const TTBLArtParams& params) {
  tdApp().FillInstanceCombo(cb_TBLDef, QString::fromLatin1(STBLDefClassName), params.Def->DefKey);
  BaseLBalContentFrame->LoadFromParams(params);
}

void TTBLContentFrame::CheckInput() const {
  if (ChosenKey() <= 0)
    throw Exception(u(STBLNoDef));
  BaseLBalContentFrame->Validate();
}

void TTBLContentFrame::ControlsToParams(TTBLArtParams& params) const {
  params.Def->LoadByKey(ChosenKey());
  BaseLBalContentFrame->SaveToParams(params);
}

void TTBLContentFrame::btn_TBLDefClick(TObject*) {
  int key = ChosenKey();
  // SelectDef takes the key by reference and may change it. The combo is refilled even when it
  // doesn't, since definitions may have been edited in the list.
  TTBLDefCDSFrame::SelectDef(key);
  tdApp().FillInstanceCombo(cb_TBLDef, QString::fromLatin1(STBLDefClassName), key);
}

// ---- the pages ----

void TTBLPages::Build(TComponent* owner, TPageControl* pc, int contentTop) {
  ts_Content = AddPage(owner, pc, "ts_Content", "محتوي");
  ContentFrame = PlaceControl<TTBLContentFrame>(owner, ts_Content, "ContentFrame", 0, contentTop, kTdWidth,
                                                kTdHeight - contentTop);
  ts_Range = AddPage(owner, pc, "ts_Range", "محدوده");
  RangeFrame = FillPage<TBal8RangeFrame>(owner, ts_Range, "RangeFrame");
  AddBalLinesPages(owner, pc, ts_Filter, FilterFrame, ts_Tags, TagsAggFrame);
}

void TTBLPages::Load(TTBLParams& p, bool print) {
  ContentFrame->ParamsToControls(p.ArtParams);
  RangeFrame->LoadRange(p.ArtParams);
  // The opening columns need the opening vouchers apart.
  RangeFrame->cb_ProcessInitArts->SetChecked(true);
  // The box is locked in its checked state, and Save sets OpeningSpecial to match; freeing one
  // without the other would let the page and the parameters disagree.
  RangeFrame->cb_ProcessInitArts->SetEnabled(false);
  FilterFrame->LoadFilterDef(tdTransList(), p.Filter(), print);
  LoadBalTags(TagsAggFrame, p.ArtParams.TransTagCols, p.ArtParams.AccTagCols);
}

void TTBLPages::Check() {
  // The content page comes first, so a missing definition is reported before a fault in the
  // voucher range.
  ContentFrame->CheckInput();
  RangeFrame->ValidateRange();
}

void TTBLPages::Save(TTBLParams& p) {
  ContentFrame->ControlsToParams(p.ArtParams);
  RangeFrame->SaveRange(p.ArtParams);
  // Set after SaveRange, so that whatever the range page stored for this setting is overridden.
  p.ArtParams.OpeningSpecial = true;
  SaveBalTags(TagsAggFrame, p.ArtParams.TransTagCols, p.ArtParams.AccTagCols);
}

// ---- the dialogs ----

TTBLDlg::TTBLDlg(TComponent* owner) : TBalPagesDlg(owner, STBLTitle, 30) {}

TTBLPrnDlg::TTBLPrnDlg(TComponent* owner) : TBalPagesPrnDlg(owner, STBLPrnTitle) {}
