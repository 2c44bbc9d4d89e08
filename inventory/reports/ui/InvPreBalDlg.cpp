/*
 * Lets the user edit the request balance parameters on tabbed pages shared by the report dialog
 * and the print dialog. TInvPreBalPages::Build creates the pages and has to run first; Load fills
 * the controls from a parameters object, Check validates them and Save writes back. The report
 * dialog works on the parameters of the calling frame, the print dialog on those of the print
 * template. The content page depends on the report kind, which Load sets before it fills in
 * values.
 */
#include "inventory/reports/ui/InvPreBalDlg.h"

#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/documents/ui/InvTransParamsFrames.h"
#include "inventory/reports/ui/InvPreBalCDSFrame.h"
#include "inventory/reports/ui/InvPreBalPrnTmpl.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TInvPreBalContentFrame, TInvBalContentFrame, nullptr, [](TClassBuilder<TInvPreBalContentFrame>&) {})
VIVUR_DEFINE_CLASS(TInvPreBalArtParamsFrame, TInvPreArtParamsFrame, nullptr,
                   [](TClassBuilder<TInvPreBalArtParamsFrame>&) {})
VIVUR_DEFINE_CLASS(TInvPreBalDlg, TReportDlg, nullptr, [](TClassBuilder<TInvPreBalDlg>&) {})
VIVUR_DEFINE_CLASS(TInvPreBalPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvPreBalPrnDlg>&) {})

namespace {

constexpr int kIpdWidth = 620, kIpdHeight = 520, kIpdContentHeight = 160;

TAccCltApp& ipdApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the request balance dialog needs the application object"));
  return *a;
}

// The object slot of an item holds a number in its pointer bits, not an object: a slot holding 7
// gives key 7. No selection gives -1, which differs from a key of 0.
int ipdComboKey(const TComboBox* combo) {
  const int i = combo->ItemIndex();
  return i < 0 ? -1 : int(reinterpret_cast<intptr_t>(combo->Items()->Objects(i)));
}

// The caller arrives as a plain component. The cast turns a null or a frame of another class into
// an exception, so the reference returned is to the parameters of a request balance.
TInvPreBalRepParams& ipdParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TInvPreBalCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the request balance dialog is not run by a request balance"));
  return f->GetParams();
}

}  // namespace

// ---- the content frame ----

void TInvPreBalContentFrame::AfterConstruction() {
  TInvBalContentFrame::AfterConstruction();
  SetBounds(0, 0, kIpdWidth, kIpdContentHeight);
  // Placed on pnl_Center, so it is shown and hidden together with the other centre controls.
  cb_RightJoin = PlaceCaptioned<TCheckBox>(this, pnl_Center, "cb_RightJoin", "رخدادهای فاقد مرکز نيز درنظر گرفته شوند",
                                           kIpdWidth - 495, 128, 315);
  // A starting kind, so that preKind_ and the panels agree before Load sets the real one.
  SetPreKind(ipbkMat);
}

void TInvPreBalContentFrame::SetPreKind(int kind) {
  preKind_ = kind;
  // Must precede the two lines that hide panels, since it arranges the panels by kind and could
  // show them again.
  SetKind(kind);
  // The balance controls and the batches are the inventory balance's own.
  pnl_Batch->SetVisible(false);
  pnl_Common->SetVisible(false);
}

// Fills the controls of the other kinds too, though SavePre will not read them back. The set list
// is the exception: it is filled for the goods-set kind alone.
void TInvPreBalContentFrame::LoadPre(const TInvPreBalParams& p) {
  edt_MatStCode->SetCode(p.MatStCode);
  edt_MatEndCode->SetCode(p.MatEndCode);
  edt_MatCodePat->SetCode(p.MatCodePat);
  cb_MatMode->SetItemIndex(p.MatLevelMode);
  edt_MatLevel->SetAsInteger(p.MatLevel);
  cb_MatIPL->SetChecked(p.MatIPL);
  if (preKind_ == ipbkMatSet)
    ipdApp().FillMatSetCombo(cb_Set, p.SetKey);
  cb_LeftJoin->SetChecked(p.LeftJoin);
  cb_ICMode->SetItemIndex(p.ICLevelMode);
  edt_ICLevel->SetAsInteger(p.ICLevel);
  cb_ICIPL->SetChecked(p.ICIPL);
  edt_ICStCode->SetCode(p.ICStCode);
  edt_ICEndCode->SetCode(p.ICEndCode);
  edt_ICCodePat->SetCode(p.ICCodePat);
  cb_RightJoin->SetChecked(p.RightJoin);
  // Comes last, because the state of the controls follows from the values just loaded.
  UpdateControls();
}

// Writes back the fields of the current kind only, so the parameters of the other kinds keep their
// values.
void TInvPreBalContentFrame::SavePre(TInvPreBalParams& p) const {
  switch (preKind_) {
    case ipbkMat:
      p.MatStCode = edt_MatStCode->GetCode();
      p.MatEndCode = edt_MatEndCode->GetCode();
      p.MatCodePat = edt_MatCodePat->GetCode();
      // Index 1 gives mode 1. Index 0 and an empty selection, -1, both give mode 0.
      p.MatLevelMode = cb_MatMode->ItemIndex() == 1 ? 1 : 0;
      p.MatLevel = edt_MatLevel->GetAsInteger();
      p.MatIPL = cb_MatIPL->Checked();
      break;
    case ipbkMatSet: {
      p.SetKey = ipdComboKey(cb_Set);
      QString name, otherName;
      int order = 0;
      // The names are replaced when the application knows the set; otherwise the earlier ones
      // stay.
      if (ipdApp().GetMatSetInfo(p.SetKey, name, otherName, order)) {
        p.SetName = name;
        p.SetOName = otherName;
      }
      p.LeftJoin = cb_LeftJoin->Checked();
      break;
    }
    // The centre kind ends up here.
    default:
      p.ICLevelMode = cb_ICMode->ItemIndex() == 1 ? 1 : 0;
      p.ICLevel = edt_ICLevel->GetAsInteger();
      p.ICIPL = cb_ICIPL->Checked();
      p.ICStCode = edt_ICStCode->GetCode();
      p.ICEndCode = edt_ICEndCode->GetCode();
      p.ICCodePat = edt_ICCodePat->GetCode();
      p.RightJoin = cb_RightJoin->Checked();
      break;
  }
}

// ---- the sheets' frame ----

void TInvPreBalArtParamsFrame::AfterConstruction() {
  TInvPreArtParamsFrame::AfterConstruction();
  SetBounds(0, 0, 600, 500);
  // The base caption is replaced because a second start date is added below: this one now belongs
  // to the period and edt_HistoryStDate to the time before it.
  lbl_StDate->SetCaption(QStringLiteral("محدوده تاريخ طي دوره از"));
  lbl_HistoryStDate = PlaceCaptioned<TLabel>(this, this, "lbl_HistoryStDate", "محدوده تاريخ از", 470, 474, 125);
  edt_HistoryStDate = PlaceControl<TZfdDateEdit>(this, this, "edt_HistoryStDate", 350, 472, 115, 24);
}

// The base saves its own fields first. The history start is stored only if the object is a
// TInvPreArtsParams; for another type it is skipped without an error.
void TInvPreBalArtParamsFrame::SaveToParams(TVivURParams& params) {
  TInvPreArtParamsFrame::SaveToParams(params);
  if (auto* p = dynamic_cast<TInvPreArtsParams*>(&params))
    p->PrePeriodStDate = edt_HistoryStDate->GetDate();
}

void TInvPreBalArtParamsFrame::LoadFromParams(TVivURParams& params) {
  TInvPreArtParamsFrame::LoadFromParams(params);
  if (auto* p = dynamic_cast<TInvPreArtsParams*>(&params))
    edt_HistoryStDate->SetDate(p->PrePeriodStDate);
}

// ---- the pages ----

void TInvPreBalPages::Build(TComponent* owner, TPageControl* pages, int contentTop) {
  ts_Content = AddPage(owner, pages, "ts_Content", "محتوي");
  // The top offset differs by dialog. The report dialog passes 36 to leave room for the form list,
  // which starts at 6 and is 22 high, so it ends at 28; the print dialog has no such list and
  // passes 6.
  ContentFrame = PlaceControl<TInvPreBalContentFrame>(owner, ts_Content, "ContentFrame", 0, contentTop, kIpdWidth,
                                                      kIpdContentHeight);
  ts_InvArts = AddPage(owner, pages, "ts_InvArts", "برگهها");
  ArtFrame = FillPage<TInvPreBalArtParamsFrame>(owner, ts_InvArts, "ArtFrame");
  ts_InvTranses = AddPage(owner, pages, "ts_InvTranses", "رخدادها");
  TransFrame = FillPage<TInvPreTransParamsFrame>(owner, ts_InvTranses, "TransFrame");
  ts_BalFilter = AddPage(owner, pages, "ts_BalFilter", "شرايط كالاها");
  BalFilterFrame = FillPage<TFilterCDSFrame>(owner, ts_BalFilter, "BalFilterFrame");
  ts_TransFilter = AddPage(owner, pages, "ts_TransFilter", "شرايط رخدادها");
  TransFilterFrame = FillPage<TFilterCDSFrame>(owner, ts_TransFilter, "TransFilterFrame");
  TransFilterFrame->SetCaption(QStringLiteral("شرايط رخدادهاي درخواست"));
  ts_AggFilter = AddPage(owner, pages, "ts_AggFilter", "شرایط سرجمع");
  AggFilterFrame = FillPage<TFilterCDSFrame>(owner, ts_AggFilter, "AggFilterFrame");
  AggFilterFrame->SetCaption(QStringLiteral("شرايط سرجمع درخواستها"));
  ts_Sort = AddPage(owner, pages, "ts_Sort", "ترتيب");
  SortFrame = FillPage<TSortOrderFrame>(owner, ts_Sort, "SortFrame");
}

void TInvPreBalPages::Load(TInvPreBalRepParams& p) {
  TDataSetDef* main = p.DataDef ? p.DataDef->_DataSetDef() : nullptr;
  ts_BalFilter->SetCaption(QString::fromUtf8(p.Kind == ipbkCenter ? "شرايط مراكز" : "شرايط كالاها"));
  // A goods-set report has no page for row conditions.
  ts_BalFilter->SetTabVisible(p.Kind != ipbkMatSet);
  // The kind goes first, because LoadPre looks at it to decide whether to fill the set list.
  ContentFrame->SetPreKind(p.Kind);
  ContentFrame->LoadPre(p.BalParams);
  ArtFrame->LoadFromParams(p.BalParams);
  TransFrame->LoadFromParams(p.BalParams);
  for (TFilterCDSFrame* c : {BalFilterFrame, TransFilterFrame, AggFilterFrame})
    c->SetFieldAccessKey(p.FormIndex);
  BalFilterFrame->LoadFilterDef(main, p.BalFilter, false);
  // These conditions apply to request lines, so they take their fields from the request-line
  // definition. The row and totals filters and the sort order use the report's own definition.
  TransFilterFrame->LoadFilterDef(RequireInvCommonDD().dsd_InvPreTransesComplete, p.TransFilter, false);
  AggFilterFrame->LoadFilterDef(main, p.AggFilter, false);
  SortFrame->FieldAccessKey = p.FormIndex;
  SortFrame->LoadFields(p.SortDef, main, true, false);
}

// Writes nothing to the parameters, so it can refuse the input before Save changes them.
void TInvPreBalPages::Check() {
  ContentFrame->Validate();
  ArtFrame->ValidateInput();
  TransFrame->ValidateInput();
}

void TInvPreBalPages::Save(TInvPreBalRepParams& p) {
  ContentFrame->SavePre(p.BalParams);
  ArtFrame->SaveToParams(p.BalParams);
  TransFrame->SaveToParams(p.BalParams);
  TDataSetDef* main = p.DataDef ? p.DataDef->_DataSetDef() : nullptr;
  // The list is read against the same definition that Load gave to the sort page.
  p.SortDef->SetSortList(SortFrame->GetSortList(), main);
}

// ---- the report dialog ----

void TInvPreBalDlg::AfterConstruction() {
  TReportDlg::AfterConstruction();
  SetClientWidth(kIpdWidth + 20);
  SetClientHeight(kIpdHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kIpdWidth + 8, kIpdHeight + 56);
  Pages.Build(this, PageCtrl, 36);
  lbl_Zfd = PlaceCaptioned<TLabel>(this, Pages.ts_Content, "lbl_Zfd", "فرم گزارش", kIpdWidth - 170, 8, 150);
  cb_Zfd = PlaceControl<TComboBox>(this, Pages.ts_Content, "cb_Zfd", kIpdWidth - 420, 6, 240, 22);
  cb_Zfd->SetStyle(csDropDownList);
  PageCtrl->SetActivePage(Pages.ts_Content);
}

void TInvPreBalDlg::ParamsToControls(TComponent* reportFrame) {
  TInvPreBalRepParams& p = ipdParamsOf(reportFrame);
  SetCaption(p.DataDef ? p.DataDef->Desc() : QString());
  Pages.Load(p);
  ipdApp().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // The form is fixed once the report exists, so its list is disabled here and ControlsToParams
  // leaves ZfdNum alone.
  if (ReportCreated)
    for (TControl* c : {static_cast<TControl*>(cb_Zfd), static_cast<TControl*>(lbl_Zfd)})
      c->SetEnabled(false);
  PageCtrl->SetActivePage(Pages.ts_Content);
}

void TInvPreBalDlg::CheckParams() {
  TReportDlg::CheckParams();
  Pages.Check();
  // An empty list passes, as there is nothing to choose from. A list with entries needs a
  // selection.
  if (cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(QString::fromUtf8(SInvBalNoForm));
}

void TInvPreBalDlg::ControlsToParams(TComponent* reportFrame) {
  TInvPreBalRepParams& p = ipdParamsOf(reportFrame);
  Pages.Save(p);
  // No selection gives -1, which becomes 0. This is the case of the empty list that CheckParams
  // lets through.
  if (!ReportCreated)
    p.ZfdNum = std::max(0, ipdComboKey(cb_Zfd));
}

// ---- the print dialog ----

void TInvPreBalPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  // Only enlarges the window: a base size that is already greater is kept.
  SetClientWidth(std::max(ClientWidth(), kIpdWidth + 30));
  SetClientHeight(std::max(ClientHeight(), kIpdHeight + 110));
  Pages.Build(this, PageCtrl, 6);
  // Build adds its seven pages after those of the base, so the setup page is moved to the end. If
  // it was the single base page, it goes from index 0 to index 7.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(Pages.ts_Content);
}

// Refuses a target that is not a request balance template or has no parameters, because the pages
// would have nothing to load from.
void TInvPreBalPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TInvPreBalPrnTmpl*>(tpl);
  if (!t || !t->Params)
    throw Exception(QStringLiteral("Sys Error: the print dialog is not run by a request balance print"));
  SetCaption(t->Params->DataDef ? t->Params->DataDef->Desc() : QString());
  Pages.Load(*t->Params);
  PageCtrl->SetActivePage(Pages.ts_Content);
}

void TInvPreBalPrnDlg::CheckSetup() {
  // The report's conditions are checked before the print settings, so an error in them is reported
  // first.
  Pages.Check();
  TZpdPrintDlg::CheckSetup();
}

// A target of another type is passed over without an error here; LoadSetup has the check that
// throws.
void TInvPreBalPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  if (auto* t = dynamic_cast<TInvPreBalPrnTmpl*>(tpl); t && t->Params)
    Pages.Save(*t->Params);
}
