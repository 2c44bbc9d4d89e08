/*
 * Puts the due-date choices on the pages of the report and print dialogs and moves them to and
 * from the parameters. One struct, TDueDateLedgerControls, builds, checks, loads and saves those
 * controls, and each content page holds one as its member Due. The dialogs reach it through the
 * pointer DueControls, set while they build their pages, so it is null until AfterConstruction has
 * run. A report dialog loads from the frame that runs it, checks, then saves back. A print dialog
 * does the same through the loadKind, checkKind and saveKind hooks of its base class.
 */
#include "accounting/ledgers/ui/DueDateLedgerDlg.h"

#include "accounting/ledgers/ui/DateLedgerPrnDlg_p.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"

#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TAccDueDateLedgerContentFrame, TAccTransMDRepContentFrame, nullptr,
                   [](TClassBuilder<TAccDueDateLedgerContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDueDateLedgerContentFrame, TDetTransMDRepContentFrame, nullptr,
                   [](TClassBuilder<TDetDueDateLedgerContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDueDateLedgerDlg, TReportDlg, nullptr, [](TClassBuilder<TDueDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDueDateLedgerDlg, TDueDateLedgerDlg, nullptr, [](TClassBuilder<TAccDueDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDueDateLedgerDlg, TDueDateLedgerDlg, nullptr, [](TClassBuilder<TDetDueDateLedgerDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDueDateLedgerPrnContentFrame, TAccTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TAccDueDateLedgerPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDueDateLedgerPrnContentFrame, TDetTransMDRepPrnContentFrame, nullptr,
                   [](TClassBuilder<TDetDueDateLedgerPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDueDateLedgerPrnDlg, TDateLedgerMDRepPrnDlg, nullptr, [](TClassBuilder<TDueDateLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDueDateLedgerPrnDlg, TDueDateLedgerPrnDlg, nullptr,
                   [](TClassBuilder<TAccDueDateLedgerPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDueDateLedgerPrnDlg, TDueDateLedgerPrnDlg, nullptr,
                   [](TClassBuilder<TDetDueDateLedgerPrnDlg>&) {})

using namespace transmdreps;

namespace {

// The checked cast also turns a null frame into the exception, so callers can use the reference
// without a test of their own.
TDueDateLedgerParams& ddldParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TDueDateLedgerCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(QStringLiteral("Sys Error: the due-date ledger dialog is not run by a due-date ledger"));
  return f->DueParams();
}

// The pointers are used without a null test, so the page's inherited AfterConstruction has to run
// first. Hiding keeps the controls alive for code that still refers to them.
void ddldHideCurrency(TTransMDRepContentFrame* c) {
  for (TControl* ctl : std::initializer_list<TControl*>{c->cb_CnvCurr, c->cb_CurrUnits})
    ctl->SetVisible(false);
}

}  // namespace

// ---- the due-date choices ----

void TDueDateLedgerControls::Build(TComponent* owner, TWinControl* parent, int top) {
  // Rows are offsets from top, the last at top + 158. With top 112 that row stands at 270, above
  // the form choice at 300; with the print pages' 256 it stands at 414.
  lbl_Kind = label(owner, parent, "lbl_Kind", "نحوه محاسبه", top);
  cb_Kind = choices(owner, parent, "cb_Kind", top, 320);
  // The items carry no key, so their order has to stay in step with KindFromCombo and KindToCombo,
  // which translate the choice in both directions.
  for (const char* k : {"سرجمع برحسب ماههاي سال شمسي", "سرجمع برحسب ماههاي سال ميلادي", "سرجمع برحسب روزهاي سال",
                        "سرجمع برحسب سالهاي مالي"})
    cb_Kind->Items()->Add(u(k));
  cb_ShowDates = check(owner, parent, "cb_ShowDates", "محدوده تاريخ در شرح عمليات بازنمايي شود", top + 28);
  lbl_StDate = label(owner, parent, "lbl_StDate", "محدوده تاريخ سررسيد از ", top + 56);
  // The range reads from right to left: the start box covers kWidth - 340 to kWidth - 220, the
  // word between starts at kWidth - 380, and the end box covers kWidth - 510 to kWidth - 390.
  edt_StDate = PlaceControl<TZfdDateEdit>(owner, parent, "edt_StDate", kWidth - 340, top + 56, 120, 24);
  lbl_EndDate = PlaceCaptioned<TLabel>(owner, parent, "lbl_EndDate", "تا", kWidth - 380, top + 58, 30);
  edt_EndDate = PlaceControl<TZfdDateEdit>(owner, parent, "edt_EndDate", kWidth - 510, top + 56, 120, 24);
  cb_HideNoDue = check(owner, parent, "cb_HideNoDue", "جمع عمليات فاقد سررسيد در گزارش ظاهر نشود ", top + 86);
  cb_HideOldDue = check(owner, parent, "cb_HideOldDue", "جمع عمليات سررسيد گذشته در گزارش ظاهر نشود ", top + 110);
  cb_HideWillDue = check(owner, parent, "cb_HideWillDue", "جمع عمليات سررسيد آينده در گزارش ظاهر نشود ", top + 134);
  cb_HideNoRem = check(owner, parent, "cb_HideNoRem", "سطرهاي سررسيد شده فاقد مانده ظاهر نشوند", top + 158);
  // The handler keeps the address of this struct, so the struct must stay where it was built. As a
  // member of its content page it does.
  cb_Kind->OnChange = [this](TObject*) { cb_KindChange(); };
}

// Greys the box out but leaves its tick alone, so the tick returns with the next kind that uses
// it, and Save stores it in either state.
void TDueDateLedgerControls::cb_KindChange() {
  cb_ShowDates->SetEnabled(TDueDateLedgerParams::KindFromCombo(cb_Kind) != dlkDays);
}

// A zero date counts as not given and skips the comparison, so a range may be open at either end.
// Equal dates pass: a single day is a valid range.
void TDueDateLedgerControls::Check() const {
  const TDateTime st = edt_StDate->GetDate(), end = edt_EndDate->GetDate();
  if (st != 0 && end != 0 && st > end)
    throw Exception(u(SDueRangeOrder));
}

// Writes every choice without testing it, so Check has to come first.
void TDueDateLedgerControls::Save(TDueDateLedgerParams& p) const {
  p.DateLedgerShowDates = cb_ShowDates->Checked();
  p.DateLedgerKind = TDueDateLedgerParams::KindFromCombo(cb_Kind);
  p.StDueDate = edt_StDate->GetDate();
  p.EndDueDate = edt_EndDate->GetDate();
  p.HideNoDue = cb_HideNoDue->Checked();
  p.HideOldDue = cb_HideOldDue->Checked();
  p.HideWillDue = cb_HideWillDue->Checked();
  // One tick stands for a choice between two values. Load shows the tick for dlaWithRemainder and
  // clears it for anything else, which then comes back from here as dlaWithMovement.
  p.DateLedgerAppCtrl = cb_HideNoRem->Checked() ? dlaWithRemainder : dlaWithMovement;
}

void TDueDateLedgerControls::Load(const TDueDateLedgerParams& p) {
  cb_ShowDates->SetChecked(p.DateLedgerShowDates);
  TDueDateLedgerParams::KindToCombo(p.DateLedgerKind, cb_Kind);
  edt_StDate->SetDate(p.StDueDate);
  edt_EndDate->SetDate(p.EndDueDate);
  cb_HideNoDue->SetChecked(p.HideNoDue);
  cb_HideOldDue->SetChecked(p.HideOldDue);
  cb_HideWillDue->SetChecked(p.HideWillDue);
  cb_HideNoRem->SetChecked(p.DateLedgerAppCtrl == dlaWithRemainder);
  // Called directly so that the state of cb_ShowDates follows the loaded kind without relying on
  // the combo box to raise OnChange when code sets it.
  cb_KindChange();
}

// ---- content pages ----

void TAccDueDateLedgerContentFrame::AfterConstruction() {
  // The inherited step comes first because the lines below recaption, hide and move controls that
  // must already exist.
  TAccTransMDRepContentFrame::AfterConstruction();
  lbl_Code->SetCaption(u("خلاصه عمليات حساب - كد"));
  lbl_LedgerMode->SetCaption(u("در حركت بين حسابها"));
  ddldHideCurrency(this);
  Due.Build(this, this, 112);
  // The form choice of the account page is inherited and only moved below the due-date rows; the
  // detail page makes its own at the same height.
  lbl_Zfd->SetTop(302);
  cb_Zfd->SetTop(300);
}

void TDetDueDateLedgerContentFrame::AfterConstruction() {
  TDetTransMDRepContentFrame::AfterConstruction();
  lbl_Code->SetCaption(u("خلاصه عمليات تفصيلي - كد"));
  lbl_LedgerMode->SetCaption(u("در حركت بين تفصيليها"));
  ddldHideCurrency(this);
  Due.Build(this, this, 112);
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", 300);
  cb_Zfd = choices(this, this, "cb_Zfd", 300, 240);
}

// ---- the dialogs ----

template <class ContentFrame, class Range>
void TDueDateLedgerDlg::build(const char* caption) {
  // The content page is kept in a variable of its concrete type because Due, and the detail page's
  // own lbl_Zfd and cb_Zfd, are not reachable through the base pointer Content. The three pointers
  // taken from it belong to that page and last as long as it does.
  SetCaption(u(caption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  auto* content = embed<ContentFrame>(this, ts_Content, "ContentFrame");
  Content = content;
  DueControls = &content->Due;
  lbl_Zfd = content->lbl_Zfd;
  cb_Zfd = content->cb_Zfd;
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده");
  ArtRangeFrame = embed<Range>(this, ts_Range, "ArtRangeFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
}

void TAccDueDateLedgerDlg::AfterConstruction() {
  TDueDateLedgerDlg::AfterConstruction();
  build<TAccDueDateLedgerContentFrame, TAccDateLedgerArtRangeFrame>(SAccDueDateLedgerCaption);
}

void TDetDueDateLedgerDlg::AfterConstruction() {
  TDueDateLedgerDlg::AfterConstruction();
  build<TDetDueDateLedgerContentFrame, TDetDateLedgerArtRangeFrame>(SDetDueDateLedgerCaption);
}

void TDueDateLedgerDlg::CheckParams() {
  TReportDlg::CheckParams();
  Content->Check();
  DueControls->Check();
  // An empty form list is let through; the message comes only when there are forms and none is
  // chosen.
  if (cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    throw Exception(u(SNoTransRepForm));
  ArtRangeFrame->ValidateRange();
}

void TDueDateLedgerDlg::ParamsToControls(TComponent* reportFrame) {
  TDueDateLedgerParams& p = ddldParamsOf(reportFrame);
  app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // The form can be picked only until the report exists. ControlsToParams tests the same flag, so
  // an existing report keeps its ZfdNum.
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
  Content->Load(p);
  DueControls->Load(p);
  // The conditions are described by the fields of the line list's definition. When that module has
  // not been made, the page is left unloaded instead of failing.
  if (TransListBaseDD_DM && TransListBaseDD_DM->dsd_TransList)
    FilterFrame->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, p.DetFilter(), false);
  ArtRangeFrame->LoadRange(p.ArtParams());
}

void TDueDateLedgerDlg::ControlsToParams(TComponent* reportFrame) {
  TDueDateLedgerParams& p = ddldParamsOf(reportFrame);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  // The same parameter object receives both parts: the content page saves the master's settings,
  // then the due-date controls save theirs.
  Content->Save(p);
  DueControls->Save(p);
  ArtRangeFrame->SaveRange(p.ArtParams());
}

// ---- the print content pages ----

// The due-date choices stand where the detailed operations' page has its
// indentation and currency.
void TAccDueDateLedgerPrnContentFrame::AfterConstruction() {
  // The due-date rows are built last, after dropIndent has cleared the space they take from 256
  // down.
  TAccTransMDRepPrnContentFrame::AfterConstruction();
  useLedgerNames();
  dropIndent();
  Due.Build(this, this, 256);
}

void TDetDueDateLedgerPrnContentFrame::AfterConstruction() {
  TDetTransMDRepPrnContentFrame::AfterConstruction();
  useLedgerNames();
  dropIndent();
  Due.Build(this, this, 256);
}

// ---- the print dialogs ----

TDateLedgerMDRepPrnTmpl* TDueDateLedgerPrnDlg::templateOf(IZpdPrintTarget* tpl) const {
  // Gives null both when the base class finds no template and when the template belongs to another
  // ledger. The static casts in loadKind and saveKind are valid only for a template that passed
  // this test.
  return dynamic_cast<TDueDateLedgerPrnTmpl*>(TDateLedgerMDRepPrnDlg::templateOf(tpl));
}

void TDueDateLedgerPrnDlg::loadKind(TDateLedgerMDRepPrnTmpl& t) {
  DueControls->Load(static_cast<TDueDateLedgerPrnTmpl&>(t).DueParams());
}

void TDueDateLedgerPrnDlg::checkKind() { DueControls->Check(); }

void TDueDateLedgerPrnDlg::saveKind(TDateLedgerMDRepPrnTmpl& t) {
  DueControls->Save(static_cast<TDueDateLedgerPrnTmpl&>(t).DueParams());
}

void TAccDueDateLedgerPrnDlg::AfterConstruction() {
  TDueDateLedgerPrnDlg::AfterConstruction();
  // build hands back the content page it made, and the address of that page's Due is kept for the
  // hooks above.
  DueControls = &build<TAccDueDateLedgerPrnContentFrame, TAccDateLedgerArtRangeFrame>(SAccDueDateLedgerPrnCaption, true,
                                                                                    "ArtRangeFrame")
                     ->Due;
}

void TDetDueDateLedgerPrnDlg::AfterConstruction() {
  TDueDateLedgerPrnDlg::AfterConstruction();
  DueControls = &build<TDetDueDateLedgerPrnContentFrame, TDetDateLedgerArtRangeFrame>(SDetDueDateLedgerPrnCaption, false,
                                                                                    "ArtRangeFrame")
                     ->Due;
}
