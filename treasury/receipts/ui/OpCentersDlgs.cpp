/*
 * Lets the user choose the centre kinds and, for a list, its two forms, and carries the choice to
 * and from TOpCentersParams. The report dialog and the print dialog both embed the same content
 * frame and forward their load, check and apply steps to it. ParamsToControls has to run first,
 * because it records the print mode that CheckParams and ControlsToParams go by. CheckParams then
 * refuses incomplete choices before ControlsToParams writes them back.
 */
#include "treasury/receipts/ui/OpCentersDlgs.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/OpCentersParams.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TOpCentersContentFrame, TFrame, nullptr, [](TClassBuilder<TOpCentersContentFrame>&) {})
VIVUR_DEFINE_CLASS(TOpCentersReportDlg, TReportDlg, nullptr, [](TClassBuilder<TOpCentersReportDlg>&) {})
VIVUR_DEFINE_CLASS(TOpCentersPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TOpCentersPrnDlg>&) {})

namespace {

constexpr int kOcdFrameWidth = 420, kOcdFrameHeight = 200;

// Raises instead of answering null, so callers can use the reference without a test of their own.
TOrvaCltApp& ocdApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

TComboBox* ocdFormCombo(TComponent* owner, TWinControl* parent, const char* name, int top) {
  auto* c = PlaceControl<TComboBox>(owner, parent, name, 160, top, 240, 24);
  c->SetStyle(csDropDownList);
  return c;
}

// The form number travels in the item's object pointer, as an integer cast and not as a real
// object; -1 means that no item is selected.
int ocdComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// A box with stored forms and none chosen; without stored forms the
// built-in one serves.
bool ocdFormMissing(const TComboBox* combo) {
  return combo->Enabled() && combo->Items()->Count() > 0 && combo->ItemIndex() < 0;
}

}  // namespace

// ---- the content frame ----

void TOpCentersContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kOcdFrameWidth, kOcdFrameHeight);
  lbl_OpKinds = PlaceCaptioned<TLabel>(this, this, "lbl_OpKinds", "انواع مراكز", 10, 10, 140);
  ZfdClb_OpKinds = PlaceControl<TZfdCheckListBox>(this, this, "ZfdClb_OpKinds", 160, 8, 240, 90);
  // The definition and the field name come before LoadPickList, since together they say whose pick
  // list fills the box.
  ZfdClb_OpKinds->SetDataSetDef(RequireOpCentersDD().dsd_OpCenters);
  ZfdClb_OpKinds->SetFieldName(QStringLiteral("op_Kind"));
  ZfdClb_OpKinds->LoadPickList();
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش فهرست", 10, 112, 140);
  cb_Zfd = ocdFormCombo(this, this, "cb_Zfd", 110);
  lbl_DlgZfd = PlaceCaptioned<TLabel>(this, this, "lbl_DlgZfd", "فرم  محاوره", 10, 144, 140);
  cb_DlgZfd = ocdFormCombo(this, this, "cb_DlgZfd", 142);
}

// Kinds held by the caller (KindFixed) are shown but greyed out. In print mode the form combos are
// hidden and left unfilled, so their content means nothing there.
void TOpCentersContentFrame::ParamsToControls(const TOpCentersParams& p, bool lockForms, bool printMode) {
  printMode_ = printMode;
  ZfdClb_OpKinds->SetCheckedBits(quint32(p.Kinds));
  ZfdClb_OpKinds->SetEnabled(!p.KindFixed);
  lbl_OpKinds->SetEnabled(!p.KindFixed);
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_DlgZfd, cb_DlgZfd}) {
    c->SetVisible(!printMode);
    c->SetEnabled(!lockForms);
  }
  if (printMode)
    return;
  TOrvaCltApp& a = ocdApp();
  a.FillFormDefCombo(OpCentersListKind, cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(OpCentersDlgKind, cb_DlgZfd, p.DlgZfdNum);
}

// Forms locked by an open list pass this check even with nothing selected, because ocdFormMissing
// looks only at enabled boxes.
void TOpCentersContentFrame::CheckParams() {
  if (ZfdClb_OpKinds->NoneChecked())
    throw Exception(u(SOpCentersNoKind));
  if (printMode_)
    return;
  if (ocdFormMissing(cb_Zfd))
    throw Exception(u(SOpCentersNoListForm));
  if (ocdFormMissing(cb_DlgZfd))
    throw Exception(u(SOpCentersNoDlgForm));
}

// Form numbers are overwritten only from an enabled box with a selection. A locked or empty box
// leaves the number in p as it was, so p must arrive holding its current values.
void TOpCentersContentFrame::ControlsToParams(TOpCentersParams& p) {
  p.Kinds = int(ZfdClb_OpKinds->GetCheckedBits());
  if (printMode_)
    return;
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = ocdComboKey(cb_Zfd);
  if (cb_DlgZfd->Enabled() && cb_DlgZfd->ItemIndex() >= 0)
    p.DlgZfdNum = ocdComboKey(cb_DlgZfd);
}

// ---- the report dialog ----

void TOpCentersReportDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(kOcdFrameWidth + 20);
  SetClientHeight(kOcdFrameHeight + 60);
  ContentFrame =
      PlaceControl<TOpCentersContentFrame>(this, this, "ContentFrame", 10, 6, kOcdFrameWidth, kOcdFrameHeight);
}

void TOpCentersReportDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is unchecked: this dialog must be given a TOpCentersCDSFrame. ReportCreated serves as
  // lockForms, so the forms can be chosen only until the report exists.
  ContentFrame->ParamsToControls(static_cast<TOpCentersCDSFrame*>(reportFrame)->OpParams(), ReportCreated, false);
}

void TOpCentersReportDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
}

void TOpCentersReportDlg::ControlsToParams(TComponent* reportFrame) {
  ContentFrame->ControlsToParams(static_cast<TOpCentersCDSFrame*>(reportFrame)->OpParams());
}

// ---- the print dialog ----

void TOpCentersPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = MakeControl<TOpCentersContentFrame>(this, ts_Content, QStringLiteral("ContentFrame"));
  ContentFrame->SetAlign(alClient);
  // The setup page moves behind the content page; with three pages the last index is 3 - 1 = 2.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TOpCentersPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // A target of another class, or one without Params, leaves the content page as built.
  if (auto* t = dynamic_cast<TOpCentersPrnTmpl*>(tpl); t && t->Params)
    ContentFrame->ParamsToControls(*t->Params, true, true);
}

void TOpCentersPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  ContentFrame->CheckParams();
}

void TOpCentersPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TOpCentersPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  // The ticked kinds must be in Params before PrepareQuery runs, or the query would be prepared
  // with the earlier choice.
  ContentFrame->ControlsToParams(*t->Params);
  t->PrepareQuery();
}
