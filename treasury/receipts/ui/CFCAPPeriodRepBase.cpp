/*
 * Builds the pages that the period reports of one entity have in common and carries values between
 * their controls and the report's parameters. The content frame holds a code and a key privately:
 * they are set on load, refreshed by checkCode and written out on save, so a save uses the entity
 * last resolved rather than the text now in the edit. The report dialog and the print dialog each
 * take a callback that makes their first page, because that page differs by report. In the print
 * dialog the order is LoadSetup, CheckSetup, ApplySetup, with the hooks templateOf, loadChoices,
 * checkChoices and saveChoices called in between.
 */
#include "treasury/receipts/ui/CFCAPPeriodRepBase.h"

#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TCFCAPPeriodContentFrame, TFrame, nullptr, [](TClassBuilder<TCFCAPPeriodContentFrame>&) {})
VIVUR_DEFINE_CLASS(TCFCAPPeriodReportDlg, TReportDlg, nullptr, [](TClassBuilder<TCFCAPPeriodReportDlg>&) {})
VIVUR_DEFINE_CLASS(TCFCAPPeriodPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TCFCAPPeriodPrnDlg>&) {})

namespace {

// Null while the lines' data module does not exist; both callers then leave the lines filter page
// unloaded instead of failing.
TDataSetDef* cfcapPeriodTransList() { return TransListBaseDD_DM ? TransListBaseDD_DM->dsd_TransList : nullptr; }

}  // namespace

// ---- the content page ----

void TCFCAPPeriodContentFrame::buildCode(const char* codeCaption) {
  using namespace transmdreps;
  SetBounds(0, 0, kWidth, kHeight);
  lbl_AccPackCode = label(this, this, "lbl_AccPackCode", codeCaption, 10);
  edt_AccPackCode = CFCAPCodeEdit(this, this, "edt_AccPackCode", 10);
  if (TZfdNoDataEllipsisBtn* b = edt_AccPackCode->EllipsisBtn())
    b->SetHint(u("انتخاب نهاد"));
}

void TCFCAPPeriodContentFrame::buildForm(int formTop) {
  using namespace transmdreps;
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", formTop);
  cb_Zfd = choices(this, this, "cb_Zfd", formTop, 240);
}

void TCFCAPPeriodContentFrame::loadCodeAndForm(TTransMDRepParams& p, bool reportCreated) {
  TMstCFCAPParams& m = CFCAPMaster(p);
  key_ = m.MstKey;
  // FromCode names the entity only while MstKey is set. After TCFCAPPrnRangeFrame::SaveRange the
  // key is 0 and FromCode is the start of a range, so the edit is left empty then.
  code_ = m.MstKey > 0 ? m.FromCode : QString();
  edt_AccPackCode->SetCode(code_);
  transmdreps::app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  // The form can be chosen only until the report is created. The disabled combo also makes
  // checkForm pass, and saveCodeAndForm leaves ZfdNum alone in the same state.
  cb_Zfd->SetEnabled(!reportCreated);
  lbl_Zfd->SetEnabled(!reportCreated);
}

void TCFCAPPeriodContentFrame::checkCode() {
  // Resolving may replace the text in the edit with the code chosen, so the code is read back only
  // after it; the other order could pair a key with another entity's code.
  key_ = ResolveCFCAPCode(edt_AccPackCode);
  code_ = edt_AccPackCode->GetCode();
}

void TCFCAPPeriodContentFrame::checkForm() const {
  // A missing choice is an error only when the user could make one: the combo is enabled and has
  // at least one form.
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    transmdreps::fail(u(SNoTransRepForm));
}

void TCFCAPPeriodContentFrame::saveCodeAndForm(TTransMDRepParams& p, bool reportCreated) const {
  // A negative combo key is stored as 0, so -1 gives ZfdNum 0 and 7 stays 7.
  if (!reportCreated)
    p.ZfdNum = std::max(0, transmdreps::comboKey(cb_Zfd));
  TMstCFCAPParams& m = CFCAPMaster(p);
  m.MstKey = key_;
  // A range with equal ends stands for the single entity, in step with MstKey.
  m.FromCode = m.ToCode = code_;
}

// ---- the report dialog ----

void TCFCAPPeriodReportDlg::buildPages(const char* caption,
                                       const std::function<TCFCAPPeriodContentFrame*(TTabSheet*)>& content) {
  using namespace transmdreps;
  SetCaption(u(caption));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  // The callback must return a frame whose buildCode has already run, since its code edit is made
  // the active control below.
  TCFCAPPeriodContentFrame* c = content(ts_Content);
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده");
  RangeFrame = embed<TAccDateLedgerArtRangeFrame>(this, ts_Range, "RangeFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  PageCtrl->SetActivePage(ts_Content);
  SetActiveControl(c->edt_AccPackCode);
}

void TCFCAPPeriodReportDlg::loadRangeAndFilter(TDateLedgerMDRepParams& p) {
  if (TDataSetDef* list = cfcapPeriodTransList())
    FilterFrame->LoadFilterDef(list, p.DetFilter(), false);
  RangeFrame->LoadRange(p.ArtParams());
}

// ---- the print dialog ----

void TCFCAPPeriodPrnDlg::buildPages(const char* caption,
                                    const std::function<TCFCAPPrnRangeFrame*(TTabSheet*)>& content) {
  using namespace transmdreps;
  SetCaption(u(caption));
  ts_AccPacks = sheet(this, PageCtrl, "ts_AccPacks", "نهادها");
  // Kept for the later load, check and save steps, so the callback must return a frame with its
  // range controls already built.
  content_ = content(ts_AccPacks);
  ts_Range = sheet(this, PageCtrl, "ts_Range", "اسناد");
  RangeFrame = embed<TAccDateLedgerArtRangeFrame>(this, ts_Range, "RangeFrame");
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  pc_Filter = embed<TPageControl>(this, ts_Filter, "pc_Filter");
  ts_AccPackFilter = sheet(this, pc_Filter, "ts_AccPackFilter", "نهادها");
  AccPackFilterFrame = embed<TFilterCDSFrame>(this, ts_AccPackFilter, "AccPackFilterFrame");
  ts_ArtFilter = sheet(this, pc_Filter, "ts_ArtFilter", "اسناد");
  ArtFilterFrame = embed<TFilterCDSFrame>(this, ts_ArtFilter, "ArtFilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب نهادها");
  AccPackSortFrame = embed<TSortOrderFrame>(this, ts_Sort, "AccPackSortFrame");
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_AccPacks);
  SetActiveControl(content_->edt_StCode);
}

void TCFCAPPeriodPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  TDateLedgerMDRepPrnTmpl* t = templateOf(tpl);
  // A template of another report, or one without parameters or data, leaves the pages as they were
  // built.
  if (!t || !t->Params || !t->DynCDS)
    return;
  TDateLedgerMDRepParams& p = t->DateParams();
  TDataSetDef* master = t->DynCDS->GetDataSetDef(nullptr);
  content_->LoadRange(p);
  loadChoices(p);
  RangeFrame->LoadRange(p.ArtParams());
  AccPackFilterFrame->LoadFilterDef(master, p.MstFilter(), true);
  if (TDataSetDef* list = cfcapPeriodTransList())
    ArtFilterFrame->LoadFilterDef(list, p.DetFilter(), true);
  AccPackSortFrame->LoadFields(p.MstSort(), master, true, true);
  if (t->ForExcel)
    content_->SetExcelMode();
}

void TCFCAPPeriodPrnDlg::CheckSetup() {
  // The checks go in page order: the entity range, the report's own choices, the voucher range.
  content_->CheckRange();
  checkChoices();
  RangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TCFCAPPeriodPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (TDateLedgerMDRepPrnTmpl* t = templateOf(tpl); t && t->Params && t->DynCDS) {
    TDateLedgerMDRepParams& p = t->DateParams();
    content_->SaveRange(p);
    saveChoices(p);
    RangeFrame->SaveRange(p.ArtParams());
    p.MstSort()->SetSortList(AccPackSortFrame->GetSortList(), t->DynCDS->GetDataSetDef(nullptr));
    // The query is prepared after the range, choices and sort are stored, so that it is built from
    // the new values.
    t->PrepareQuery();
  }
  // The base step runs for every template, even one that templateOf does not recognise.
  TZpdPrintDlg::ApplySetup(tpl);
}
