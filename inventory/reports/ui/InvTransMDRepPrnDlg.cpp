/*
 * Lets the user edit the parameters of an inventory transaction print and writes them back to the
 * print template. A derived dialog calls build once to create the pages, LoadSetup fills them from
 * the template's parameters, and ApplySetup stores them again. In between, kind_ and index_ hold
 * the summing kind and form index that the sort and printer pages currently show, and the
 * kind-change handler keeps them in step with the combo box. Derived dialogs supply the
 * definitions for each kind and the loading and saving of the master's content.
 */
#include "inventory/reports/ui/InvTransMDRepPrnDlg.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/base/ui/MatListPrnTmpls.h"
#include "inventory/documents/ui/InvArtParamsFrames.h"
#include "inventory/documents/ui/InvTransParamsFrames.h"
#include "inventory/reports/ui/InvAggedTransParamsFrame.h"
#include "inventory/reports/ui/InvTransMDRepPrnTmpl.h"
#include "inventory/reports/ui/MatTransReport.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BandReport.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TInvTransMDRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TInvTransMDRepPrnDlg>& b) {
  b.Method("AggedTransFramecb_AggKindChange", &TInvTransMDRepPrnDlg::AggedTransFramecb_AggKindChange);
})
VIVUR_DEFINE_CLASS(TMatTransPrnDlg, TInvTransMDRepPrnDlg, nullptr, [](TClassBuilder<TMatTransPrnDlg>&) {})

namespace {

constexpr int kItpWidth = 620;
// The goods content frame's own design and the totals below it.
constexpr int kItpContentWidth = 420, kItpContentHeight = 220, kItpTotalsHeight = 260;

// Gives 0 when there is no application or no settings.
int itpColumnSetOf(int formIndex) {
  TAccCltApp* a = AccCltApp();
  return a && a->GetSettings() ? a->GetSettings()->GetMDDefNum(formIndex) : 0;
}

}  // namespace

// ---- the dialog ----

void TInvTransMDRepPrnDlg::build(int contentHeight) {
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  // Room for the content, the totals and the dialog's buttons.
  SetClientWidth(std::max(ClientWidth(), kItpWidth + 30));
  // The dialog only grows. The goods card passes a content height of 222, so its client area
  // becomes at least 222 + 260 + 110 = 592 high and 620 + 30 = 650 wide.
  SetClientHeight(std::max(ClientHeight(), contentHeight + kItpTotalsHeight + 110));
  AggedTransFrame = PlaceControl<TInvAggedTransParamsFrame>(this, ts_Content, "AggedTransFrame", 0, contentHeight,
                                                            kItpWidth, kItpTotalsHeight);
  if (AggedTransFrame->cb_AggKind) {
    // The frame's own handler is kept and run first, because assigning OnChange would otherwise
    // replace it and the frame would miss the change.
    auto own = AggedTransFrame->cb_AggKind->OnChange;
    AggedTransFrame->cb_AggKind->OnChange = [this, own](TObject* s) {
      if (own)
        own(s);
      AggedTransFramecb_AggKindChange(s);
    };
  }
  ts_InvArts = AddPage(this, PageCtrl, "ts_InvArts", "برگهها");
  ArtFrame = FillPage<TInvArtParamsFrame>(this, ts_InvArts, "ArtFrame");
  ts_InvTranses = AddPage(this, PageCtrl, "ts_InvTranses", "رخدادها");
  TransFrame = FillPage<TInvTransParamsFrame>(this, ts_InvTranses, "TransFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  ts_Sort = AddPage(this, PageCtrl, "ts_Sort", "ترتيب");
  // A master definition decides the layout. Without one the master frames are not created here, so
  // such a dialog's LoadContent and SaveContent must not use them.
  if (MasterFilterDSD()) {
    pc_Filter = FillPage<TPageControl>(this, ts_Filter, "pc_Filter");
    ts_MasterFilter = AddPage(this, pc_Filter, "ts_MasterFilter", MasterPagesCaption());
    MasterFilterFrame = FillPage<TFilterCDSFrame>(this, ts_MasterFilter, "MasterFilterFrame");
    ts_TransesFilter = AddPage(this, pc_Filter, "ts_TransesFilter", "رخدادها");
    TransesFilterFrame = FillPage<TFilterCDSFrame>(this, ts_TransesFilter, "TransesFilterFrame");
    pc_Sort = FillPage<TPageControl>(this, ts_Sort, "pc_Sort");
    ts_MasterSort = AddPage(this, pc_Sort, "ts_MasterSort", MasterPagesCaption());
    MasterSortFrame = FillPage<TSortOrderFrame>(this, ts_MasterSort, "MasterSortFrame");
    ts_TransesSort = AddPage(this, pc_Sort, "ts_TransesSort", "سطرهاي گزارش");
    TransesSortFrame = FillPage<TSortOrderFrame>(this, ts_TransesSort, "TransesSortFrame");
  } else {
    // One master: the lines' filter and order fill their pages, no tabs.
    TransesFilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "TransesFilterFrame");
    TransesSortFrame = FillPage<TSortOrderFrame>(this, ts_Sort, "TransesSortFrame");
  }
  // The pages added above come after the printer page, so it is moved back to the end; indexes
  // start at 0.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

// The list position is taken as the kind, so the combo box items must stand in the order of the
// AggKind numbers. No selection (-1) and no combo box both give 0.
int TInvTransMDRepPrnDlg::chosenKind() const {
  return AggedTransFrame->cb_AggKind ? std::max(0, AggedTransFrame->cb_AggKind->ItemIndex()) : 0;
}

// Kinds 1 to 3 share one order, so what the user sorted by carries over between them. Usable only
// after LoadSetup has set tmpl_.
TSortDef* TInvTransMDRepPrnDlg::sortOfKind(int kind) const {
  TInvTransMDRepParams& p = *tmpl_->Params;
  return kind == 0 ? p.LinesSort : kind == 4 ? p.LedgerSort : p.AggSort;
}

void TInvTransMDRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  tmpl_ = dynamic_cast<TInvTransMDRepPrnTmpl*>(tpl);
  // Everything after this point, the change handler included, reads the template's parameters
  // without checking again.
  if (!tmpl_ || !tmpl_->Params)
    throw Exception(QStringLiteral("Sys Error: the print dialog is not run by an inventory transaction print"));
  TInvTransMDRepParams& p = *tmpl_->Params;
  // Both are set before any frame is loaded, because loading the totals fires the change handler,
  // which compares against them.
  kind_ = p.TransParams.AggKind;
  index_ = tmpl_->Kind;
  ArtFrame->LoadFromParams(p.TransParams);
  TransFrame->LoadFromParams(p.TransParams);
  TransesFilterFrame->SetFieldAccessKey(index_);
  TransesFilterFrame->LoadFilterDef(RequireInvCommonDD().dsd_InvTransesComplete, p.LinesFilter, true);
  TransesSortFrame->FieldAccessKey = index_;
  TransesSortFrame->LoadFields(sortOfKind(kind_), DetailDataSetDef(kind_), true, true);
  LoadContent(p);
  // Loading the totals fires the kind change for the kind loaded.
  AggedTransFrame->LoadFromParams(p.TransParams);
  // Called once more in case the loading fired nothing. It returns at once if kind and index
  // already agree, and otherwise brings the sort and printer pages to the index of the loaded
  // kind.
  AggedTransFramecb_AggKindChange(AggedTransFrame->cb_AggKind);
  // Comes last, so that the kind is already loaded when its combo box is disabled.
  if (tmpl_->ForExcel)
    SetExcelMode();
}

void TInvTransMDRepPrnDlg::AggedTransFramecb_AggKindChange(TObject*) {
  // Events can arrive while the dialog is being built, before there are parameters to work on.
  if (!tmpl_)
    return;
  const int kind = chosenKind();
  const int index = FormSettingIndex(kind);
  if (index == index_ && kind == kind_)
    return;
  // The edited order is saved under the old kind before LoadFields replaces the list, or the
  // user's changes would be lost. Going from 1 to 2, AggSort is stored with the fields of kind 1
  // and then loaded with those of kind 2.
  sortOfKind(kind_)->SetSortList(TransesSortFrame->GetSortList(), DetailDataSetDef(kind_));
  // The printer page depends on the form index alone, so it is reloaded only when that changes,
  // with the column set stored for the new index.
  if (index != index_ && PrnSetupFrame)
    PrnSetupFrame->LoadSetup(tmpl_->Report, index, itpColumnSetOf(index));
  TransesSortFrame->FieldAccessKey = index;
  TransesSortFrame->LoadFields(sortOfKind(kind), DetailDataSetDef(kind), true, true);
  // Updated last, since the saving above still needs the old kind.
  kind_ = kind;
  index_ = index;
}

// Only checks the input; the parameters are written in ApplySetup.
void TInvTransMDRepPrnDlg::CheckSetup() {
  CheckContent();
  AggedTransFrame->Validate();
  ArtFrame->ValidateInput();
  TransFrame->ValidateInput();
  TZpdPrintDlg::CheckSetup();
}

void TInvTransMDRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TInvTransMDRepPrnTmpl*>(tpl);
  // Another kind of target has no transaction parameters, so only the common print settings are
  // applied to it.
  if (!t || !t->Params) {
    TZpdPrintDlg::ApplySetup(tpl);
    return;
  }
  TInvTransMDRepParams& p = *t->Params;
  SaveContent(p);
  // The kind's form index first: the printer page's column set is of it.
  t->Kind = index_;
  TZpdPrintDlg::ApplySetup(tpl);
  AggedTransFrame->SaveToParams(p.TransParams);
  ArtFrame->SaveToParams(p.TransParams);
  TransFrame->SaveToParams(p.TransParams);
  // Set after the frames have saved, so that the kind surely matches the order and the definitions
  // stored below.
  p.TransParams.AggKind = kind_;
  sortOfKind(kind_)->SetSortList(TransesSortFrame->GetSortList(), DetailDataSetDef(kind_));
  p.SetFormIndex(index_);
  // The user's column set is remembered across SetDataDefs, which may choose its own, and put back
  // if it is a real choice (above 0).
  const int columnSet = t->MDNum;
  t->SetDataDefs(index_, DataDefOfKind(kind_), DetailDataSetDef(kind_));
  if (columnSet > 0)
    t->MDNum = columnSet;
}

// The summing kind stays as loaded for Excel, so its combo box and label are disabled.
void TInvTransMDRepPrnDlg::SetExcelMode() {
  TZpdPrintDlg::SetExcelMode();
  if (AggedTransFrame->cb_AggKind)
    AggedTransFrame->cb_AggKind->SetEnabled(false);
  if (AggedTransFrame->lbl_AggKind)
    AggedTransFrame->lbl_AggKind->SetEnabled(false);
}

// ---- the goods card's dialog ----

void TMatTransPrnDlg::AfterConstruction() {
  TInvTransMDRepPrnDlg::AfterConstruction();
  SetCaption(QStringLiteral("چاپ عمليات كالا"));
  // Creates ts_Content, which the content frame below is placed on, so it must run first.
  build(kItpContentHeight + 2);
  // The left edge is 620 - 420 = 200, which lines up the right edges of this frame and the totals.
  ContentFrame = PlaceControl<TMatMDRepPrnContentFrame>(this, ts_Content, "ContentFrame", kItpWidth - kItpContentWidth,
                                                        0, kItpContentWidth, kItpContentHeight);
}

// The three mappings come from the on-screen frame, so screen and print use the same form index
// and definitions for a kind.
int TMatTransPrnDlg::FormSettingIndex(int aggKind) const { return TMatTransCDSFrame::FormIndexOfKind(aggKind); }

TDataSetDef* TMatTransPrnDlg::DetailDataSetDef(int aggKind) const { return TMatTransCDSFrame::DetailOfKind(aggKind); }

TDataDef* TMatTransPrnDlg::DataDefOfKind(int aggKind) const { return TMatTransCDSFrame::DataDefOfKind(aggKind); }

void TMatTransPrnDlg::CheckContent() { ContentFrame->CheckSetup(); }

void TMatTransPrnDlg::LoadContent(TInvTransMDRepParams& p) {
  // The cast is unchecked: this dialog may be run only with parameters whose master is a goods
  // choice.
  auto& m = static_cast<TMstMatParams&>(*p.MasterParams);
  ContentFrame->LoadFrom(m, p.PrintEmptyMasters(), p.EachMasterInNewPage(), p.ResetPageNum());
  ContentFrame->edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
  TDataSetDef* mats = MasterFilterDSD();
  // Filter and order are both loaded against the goods definition; SaveContent must use the same
  // one when it reads the order back.
  MasterFilterFrame->LoadFilterDef(mats, m.FilterDef, true);
  MasterSortFrame->LoadFields(p.MasterSort, mats, true, true);
}

void TMatTransPrnDlg::SaveContent(TInvTransMDRepParams& p) {
  auto& m = static_cast<TMstMatParams&>(*p.MasterParams);
  bool printEmpty = true, eachInNewPage = false, resetPageNum = false;
  ContentFrame->ApplyTo(m, printEmpty, eachInNewPage, resetPageNum);
  // The print covers the range, not the card's one item.
  m.MstKey = 0;
  // These setters also write the user settings, so what is chosen here becomes the starting value
  // of the next report.
  p.SetPrintEmptyMasters(printEmpty);
  p.SetEachMasterInNewPage(eachInNewPage);
  p.SetResetPageNum(resetPageNum);
  p.SetCreLineIndent(ContentFrame->edt_CreLineIndent->GetAsFloat());
  p.MasterSort->SetSortList(MasterSortFrame->GetSortList(), MasterFilterDSD());
}

// Not null, so build creates the separate master tabs that LoadContent and SaveContent rely on.
TDataSetDef* TMatTransPrnDlg::MasterFilterDSD() const { return RequireInvCommonDD().dsd_MatComplete; }
