/*
 * Carries the settings of the entity list between a TCFCAccPacksParams object and the controls of
 * the report and print dialogs. Both dialogs embed the same content frame: ParamsToControls fills
 * it, CheckParams rejects incomplete entries by exception, and ControlsToParams writes the entries
 * back. That order has to be kept, because CheckParams also resolves the centre code to the key
 * that ControlsToParams stores. The filter and sort pages are loaded from the same parameter
 * object. In print mode the form choices are hidden and their numbers left untouched.
 */
#include "treasury/receipts/ui/CFCAccPacksDlgs.h"

#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"
#include "treasury/receipts/ui/CFCAccPacksParams.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TBaseCFCAccPacksContentFrame, TFrame, nullptr, [](TClassBuilder<TBaseCFCAccPacksContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPacksContentFrame, TBaseCFCAccPacksContentFrame, nullptr,
                   [](TClassBuilder<TCFCAccPacksContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPacksReportDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCAccPacksReportDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAccPacksPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCAccPacksPrnDlg>&) {})

namespace {

constexpr int kFrameWidth = 520, kFrameHeight = 470;

// Raises an exception when there is no application object, so callers can use the reference
// without a test.
TOrvaCltApp& capdApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

TZfdCheckListBox* capdCheckList(TFrame* f, const char* name, const char* field, int top, int height) {
  auto* c = PlaceControl<TZfdCheckListBox>(f, f, name, 200, top, 300, height);
  // The definition and the field name have to be set before LoadPickList, which needs them to find
  // the captions. Asking for the module here also creates it if no one has done so yet.
  c->SetDataSetDef(RequireCFCAccPacksDD().dsd_AccPacks);
  c->SetFieldName(QString::fromLatin1(field));
  c->LoadPickList();
  return c;
}

TComboBox* formCombo(TFrame* f, const char* name, int top) {
  auto* c = PlaceControl<TComboBox>(f, f, name, 200, top, 300, 24);
  c->SetStyle(csDropDownList);
  return c;
}

int comboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  // The object slot of an item holds a form number cast to a pointer, not an object, so it must
  // never be dereferenced or deleted. No selection gives -1.
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

bool formMissing(const TComboBox* combo) {
  // A disabled or empty list is not reported, since the user could not choose anything in it.
  return combo->Enabled() && combo->Items()->Count() > 0 && combo->ItemIndex() < 0;
}

template <class Frame>
Frame* embed(TComponent* owner, TTabSheet* sheet, const char* name) {
  auto* f = MakeControl<Frame>(owner, sheet, QString::fromLatin1(name));
  f->SetAlign(alClient);
  return f;
}

}  // namespace

// ---- the content frames ----

void TBaseCFCAccPacksContentFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBounds(0, 0, kFrameWidth, kFrameHeight);
  PlaceCaptioned<TLabel>(this, this, "lbl_Centres", "مراکز عمليات مالي", 10, 6, 180);
  rb_AllCenters = PlaceCaptioned<TRadioButton>(this, this, "rb_AllCenters", "تمامي مراکز", 10, 30, 180);
  ZfdClb_OpKinds = capdCheckList(this, "ZfdClb_OpKinds", "op_Kind", 30, 76);
  rb_OneCenter = PlaceCaptioned<TRadioButton>(this, this, "rb_OneCenter", "يک مرکز خاص", 10, 114, 180);
  edt_OpCenterCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_OpCenterCode", 200, 112, 160, 24);
  // The edit may have no button; then the code can still be typed.
  if (TZfdNoDataEllipsisBtn* b = edt_OpCenterCode->EllipsisBtn()) {
    b->SetExists(true);
    b->SetHint(u("انتخاب مرکز عمليات مالي"));
    b->OnClick = [this](TObject*) {
      QString code = edt_OpCenterCode->GetCode();
      int key = 0;
      // The key chosen here is dropped on purpose of the later check: CheckParams resolves the
      // code again, so picked and typed codes take the same path. A cancelled selection leaves the
      // edit as it was.
      if (TOpCentersCDSFrame::SelectOpCenter(key, code, -1))
        edt_OpCenterCode->SetCode(code);
    };
  }
  rb_AllCenters->OnClick = [this](TObject*) { UpdateCentreControls(); };
  rb_OneCenter->OnClick = [this](TObject*) { UpdateCentreControls(); };
  PlaceCaptioned<TLabel>(this, this, "lbl_Types", "ماهيت نهاد", 10, 146, 180);
  ZfdClb_Types = capdCheckList(this, "ZfdClb_Types", "cfcap_Type", 146, 60);
  PlaceCaptioned<TLabel>(this, this, "lbl_IsUnfin", "نوع نهاد", 10, 216, 180);
  cb_IsUnfin = PlaceControl<TComboBox>(this, this, "cb_IsUnfin", 200, 214, 300, 24);
  cb_IsUnfin->SetStyle(csDropDownList);
  // The position of an item is the value stored in IsUnfinChoice, 0 to 2, so the order of these
  // texts must not change.
  for (const char* i : {"مالي", "انتظامي", "مالي - انتظامي"})
    cb_IsUnfin->Items()->Add(u(i));
  PlaceCaptioned<TLabel>(this, this, "lbl_CodePattern", "الگوي کد", 10, 248, 180);
  edt_CodePattern = PlaceControl<TZfdCodeEdit>(this, this, "edt_CodePattern", 200, 246, 160, 24);
  edt_CodePattern->SetAllowPattern(true);
  PlaceCaptioned<TLabel>(this, this, "lbl_DocStates", "وضعيت مدارک", 10, 280, 180);
  ZfdClb_DocStates = capdCheckList(this, "ZfdClb_DocStates", "cfcap_DocStates", 280, 100);
}

void TBaseCFCAccPacksContentFrame::UpdateCentreControls() {
  const bool all = rb_AllCenters->Checked();
  // A fixed centre disables all four controls. Otherwise both buttons stay usable and exactly one
  // of the kind list and the code edit is enabled.
  rb_AllCenters->SetEnabled(!centreFixed_);
  rb_OneCenter->SetEnabled(!centreFixed_);
  ZfdClb_OpKinds->SetEnabled(!centreFixed_ && all);
  edt_OpCenterCode->SetEnabled(!centreFixed_ && !all);
}

void TBaseCFCAccPacksContentFrame::ParamsToControls(const TCFCAccPacksParams& p, bool printMode, bool) {
  printMode_ = printMode;
  // These values are remembered because the later steps do not see p as it was loaded:
  // centreFixed_ decides whether the centre may be checked and written, and centreKey_ holds the
  // key until CheckParams replaces it.
  centreFixed_ = p.CenterFixed;
  centreKey_ = p.OpCenterKey;
  rb_AllCenters->SetChecked(p.AllOpCenters);
  rb_OneCenter->SetChecked(!p.AllOpCenters);
  ZfdClb_OpKinds->SetCheckedBits(quint32(p.OpKinds));
  edt_OpCenterCode->SetCode(p.OpCenterCode);
  ZfdClb_Types->SetCheckedBits(quint32(p.Types));
  // A choice outside 0 to 2, such as -1 or 5, selects the third entry, so the list never opens
  // without a selection.
  cb_IsUnfin->SetItemIndex(p.IsUnfinChoice >= 0 && p.IsUnfinChoice <= 2 ? p.IsUnfinChoice : 2);
  edt_CodePattern->SetText(p.CodePattern);
  ZfdClb_DocStates->SetCheckedBits(quint32(p.DocStates));
  // Called directly because the enabled state also depends on centreFixed_, which no click
  // reports.
  UpdateCentreControls();
}

void TBaseCFCAccPacksContentFrame::CheckParams() {
  if (rb_OneCenter->Checked() && !centreFixed_) {
    QString code = edt_OpCenterCode->GetCode().trimmed();
    int key = 0;
    // Validation may change the code, so the result goes back into the edit, where
    // ControlsToParams reads it. The key is stored only afterwards; if validation raises an
    // exception, centreKey_ keeps its former value.
    RequireOpCentersDD().ValidateOpCenterCode(code, key);
    edt_OpCenterCode->SetCode(code);
    centreKey_ = key;
  } else if (rb_AllCenters->Checked() && ZfdClb_OpKinds->NoneChecked()) {
    throw Exception(u(SAccPacksNoOpKind));
  }
  if (ZfdClb_Types->NoneChecked())
    throw Exception(u(SAccPacksNoType));
  if (ZfdClb_DocStates->NoneChecked())
    throw Exception(u(SAccPacksNoDocState));
}

void TBaseCFCAccPacksContentFrame::ControlsToParams(TCFCAccPacksParams& p) {
  // A fixed centre stays in the parameters untouched. With all centres the code is emptied and the
  // key set to 0, so no earlier single centre lingers; with one centre the key is the one found by
  // CheckParams.
  if (!centreFixed_) {
    p.AllOpCenters = rb_AllCenters->Checked();
    p.OpCenterCode = p.AllOpCenters ? QString() : edt_OpCenterCode->GetCode().trimmed();
    p.OpCenterKey = p.AllOpCenters ? 0 : centreKey_;
  }
  p.OpKinds = int(ZfdClb_OpKinds->GetCheckedBits());
  p.Types = int(ZfdClb_Types->GetCheckedBits());
  // Without a selection the index is -1, which is stored as 0.
  p.IsUnfinChoice = std::max(0, cb_IsUnfin->ItemIndex());
  // "*" and "?" are the SQL wildcards "%" and "_".
  p.CodePattern = edt_CodePattern->GetCode().trimmed();
  p.DocStates = int(ZfdClb_DocStates->GetCheckedBits());
}

void TCFCAccPacksContentFrame::AfterConstruction() {
  TBaseCFCAccPacksContentFrame::AfterConstruction();
  lbl_Zfd = PlaceCaptioned<TLabel>(this, this, "lbl_Zfd", "فرم نمايش", 10, 394, 180);
  cb_Zfd = formCombo(this, "cb_Zfd", 392);
  lbl_DlgZfd = PlaceCaptioned<TLabel>(this, this, "lbl_DlgZfd", "فرم  محاوره", 10, 426, 180);
  cb_DlgZfd = formCombo(this, "cb_DlgZfd", 424);
}

void TCFCAccPacksContentFrame::ParamsToControls(const TCFCAccPacksParams& p, bool printMode, bool lockForms) {
  // The base call comes first because it sets printMode_, which CheckParams and ControlsToParams
  // test later.
  TBaseCFCAccPacksContentFrame::ParamsToControls(p, printMode, lockForms);
  for (TControl* c : std::initializer_list<TControl*>{lbl_Zfd, cb_Zfd, lbl_DlgZfd, cb_DlgZfd}) {
    // Print mode hides the form choices, whereas locking leaves them visible but disabled.
    c->SetVisible(!printMode);
    c->SetEnabled(!lockForms);
  }
  if (printMode)
    return;
  TOrvaCltApp& a = capdApp();
  // The lists are filled only outside print mode; the present form numbers are passed along for
  // the selection.
  a.FillFormDefCombo(AccPacksListKind, cb_Zfd, p.ZfdNum);
  a.FillFormDefCombo(AccPacksDlgKind, cb_DlgZfd, p.DlgZfdNum);
}

void TCFCAccPacksContentFrame::CheckParams() {
  TBaseCFCAccPacksContentFrame::CheckParams();
  if (printMode_)
    return;
  if (formMissing(cb_Zfd))
    throw Exception(u(SAccPacksNoListForm));
  if (formMissing(cb_DlgZfd))
    throw Exception(u(SAccPacksNoDlgForm));
}

void TCFCAccPacksContentFrame::ControlsToParams(TCFCAccPacksParams& p) {
  TBaseCFCAccPacksContentFrame::ControlsToParams(p);
  if (printMode_)
    return;
  // A locked or unselected list leaves the number in the parameters as it was, so the -1 of
  // comboKey is never stored.
  if (cb_Zfd->Enabled() && cb_Zfd->ItemIndex() >= 0)
    p.ZfdNum = comboKey(cb_Zfd);
  if (cb_DlgZfd->Enabled() && cb_DlgZfd->ItemIndex() >= 0)
    p.DlgZfdNum = comboKey(cb_DlgZfd);
}

// ---- the report dialog ----

void TCFCAccPacksReportDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  // The client area is 540 by 580 and the page control 528 by 526 at offset 6, which leaves 48
  // free below the pages.
  SetClientWidth(kFrameWidth + 20);
  SetClientHeight(kFrameHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kFrameWidth + 8, kFrameHeight + 56);
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<TCFCAccPacksContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  SortFrame = embed<TSortOrderFrame>(this, ts_Sort, "SortFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TCFCAccPacksReportDlg::ParamsToControls(TComponent* reportFrame) {
  // The cast is not checked at run time, so this dialog may only be called with a
  // TCFCAccPacksCDSFrame; ControlsToParams relies on the same.
  auto& p = static_cast<TCFCAccPacksCDSFrame*>(reportFrame)->PackParams();
  // ReportCreated is passed as the lock: the forms can be chosen only until the report exists.
  ContentFrame->ParamsToControls(p, false, ReportCreated);
  TDataSetDef* dsd = RequireCFCAccPacksDD().dsd_AccPacks;
  FilterFrame->LoadFilterDef(dsd, p.Conditions, false);
  SortFrame->LoadFields(p.SortOrder, dsd, true, false);
}

void TCFCAccPacksReportDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
}

void TCFCAccPacksReportDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = static_cast<TCFCAccPacksCDSFrame*>(reportFrame)->PackParams();
  ContentFrame->ControlsToParams(p);
  // The sort list is read against the same definition from which ParamsToControls loaded the
  // fields.
  p.SortOrder->SetSortList(SortFrame->GetSortList(), RequireCFCAccPacksDD().dsd_AccPacks);
}

// ---- the print dialog ----

void TCFCAccPacksPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<TCFCAccPacksContentFrame>(this, ts_Content, "ContentFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = embed<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // The setup page belongs to the base dialog and may be absent. It is moved behind the pages
  // added here; with four pages in all it gets index 3.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

void TCFCAccPacksPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  // A target of another type, or one without parameters, leaves these pages unfilled after the
  // base has loaded its part. ApplySetup makes the same test, so such a target is not written
  // either.
  auto* t = dynamic_cast<TCFCAccPacksPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->ParamsToControls(*t->Params, true, true);
  TDataSetDef* dsd = RequireCFCAccPacksDD().dsd_AccPacks;
  FilterFrame->LoadFilterDef(dsd, t->Params->Conditions, true);
  // The definition of the print's own data set is preferred, with the shared one used when there
  // is no data set yet. ApplySetup has to choose in the same way, so that the sort list is matched
  // to the fields offered here.
  OrderFrame->LoadFields(t->Params->SortOrder, t->DynCDS ? t->DynCDS->GetDataSetDef() : dsd, true, true);
}

void TCFCAccPacksPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  // The base settings are checked first, so an exception there comes before any message about the
  // content page.
  ContentFrame->CheckParams();
}

void TCFCAccPacksPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TCFCAccPacksPrnTmpl*>(tpl);
  if (!t || !t->Params)
    return;
  ContentFrame->ControlsToParams(*t->Params);
  t->Params->SortOrder->SetSortList(OrderFrame->GetSortList(),
                                    t->DynCDS ? t->DynCDS->GetDataSetDef() : RequireCFCAccPacksDD().dsd_AccPacks);
  // The query is prepared last, after the content and the sort order are both in the parameters;
  // earlier it would work from the previous settings.
  t->PrepareQuery();
}
