/*
 * Builds the content page and dialog of the on-screen breakdown reports, and the condition, order
 * and tag pages that the print dialog shares. Loading copies a report's choices into the controls,
 * and saving copies them back into the same params object. Between the two, the check resolves the
 * typed subject code into a key, level and code held by the content page; saving takes those held
 * values, not the text of the edit. So the checks have to run before the save.
 */
#include "accounting/breakdowns/ui/BreakdownDlg.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/breakdowns/ui/AccDetNContent_p.h"
#include "accounting/breakdowns/ui/BreakdownCDSFrame.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "client/ui/AccCltApp.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

using namespace transmdreps;
using namespace accdetn;

VIVUR_DEFINE_CLASS(TBreakdownContentFrame, TFrame, nullptr, [](TClassBuilder<TBreakdownContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetNContentFrame, TBreakdownContentFrame, nullptr, [](TClassBuilder<TDetNContentFrame>& b) {
  b.Method("cb_DetModeChange", &TDetNContentFrame::cb_DetModeChange);
  b.Method("cb_DetNumChange", &TDetNContentFrame::cb_DetNumChange);
})
VIVUR_DEFINE_CLASS(TBreakdownDlg, TReportDlg, nullptr, [](TClassBuilder<TBreakdownDlg>&) {})

namespace {

TBreakdownParams& paramsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TBreakdownCDSFrame*>(reportFrame);
  if (!f)
    throw Exception(u("Sys Error: the dialog belongs to a breakdown report"));
  return f->BaseParams();
}

// P carries its own const, so one template serves both the save into a mutable object and the load
// from a const one. Choices of another family raise here instead of being read through the wrong
// type.
template <class P, class B>
P& familyParams(B& p) {
  auto* f = dynamic_cast<P*>(&p);
  if (!f)
    throw Exception(u("Sys Error: the page belongs to another breakdown report"));
  return *f;
}

}  // namespace

// ---- the subject part ----

void TBreakdownContentFrame::setSubject(TZfdCodeEdit* code, TComboBox* mode, TCheckBox* ipl, bool accounts) {
  // The other subject methods use these pointers without a null test, so a page has to call this
  // before any load or check.
  code_ = code;
  mode_ = mode;
  ipl_ = ipl;
  accounts_ = accounts;
  mode_->OnChange = [this](TObject*) { SubjectModeChanged(); };
}

int TBreakdownContentFrame::placeForm(int top) {
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", top);
  cb_Zfd = choices(this, this, "cb_Zfd", top, 300);
  return top + 32;
}

// Changes the enabled state and not the tick: a ticked box stays ticked when another mode disables
// it, and subjectToParams stores it as it stands.
void TBreakdownContentFrame::SubjectModeChanged() {
  // The masters of one level: the third account mode, the second detail mode.
  ipl_->SetEnabled(mode_->ItemIndex() == (accounts_ ? 2 : 1));
}

void TBreakdownContentFrame::checkSubject(bool withForm) {
  QString code = code_->GetCode();
  int key = -1, level = 1;
  if (accounts_)
    TSelectAccByTreeDlg::ResolveAccCodeInCombo(mode_, key, code, level);
  else
    TSelectDetByTreeDlg::ResolveDetCodeInCombo(mode_, key, code, level);
  // Reached only when the resolver returns: if it raises, the stored subject keeps its former
  // values. The code is written back because the resolver may have changed it, for instance
  // through the picker.
  code_->SetCode(code);
  key_ = key;
  level_ = level;
  codeText_ = code;
  SubjectModeChanged();
  if (withForm)
    checkForm();
}

// Passes when the combo is disabled, as it is once the report exists, or when there is no form to
// pick; otherwise an index of -1 fails.
void TBreakdownContentFrame::checkForm() const {
  if (cb_Zfd->Enabled() && cb_Zfd->Items()->Count() > 0 && cb_Zfd->ItemIndex() < 0)
    fail(u(SBreakdownNoForm));
}

// One subject becomes a range of one: its code is both start and end. An unselected mode, index
// -1, is stored as 0. The key, level and code are those left by the last checkSubject or
// paramsToSubject.
int TBreakdownContentFrame::subjectToParams(TMstAccDefRec& mst) const {
  mst.Mode = uint8_t(std::max(0, mode_->ItemIndex()));
  mst.WithUpperLeaves = ipl_->Checked();
  mst.Key = key_;
  mst.Level = level_;
  mst.StartCode = mst.EndCode = codeText_;
  return comboKey(cb_Zfd);
}

void TBreakdownContentFrame::paramsToSubject(const TMstAccDefRec& mst, int kind, int zfdNum, bool reportCreated) {
  code_->SetCode(mst.Key > 0 ? mst.StartCode : QString());
  key_ = mst.Key;
  level_ = mst.Level;
  codeText_ = mst.StartCode;
  // Keeps a stored mode inside the list: mode 2 on a list of two items selects index 1. The list
  // must already have items, or the upper bound would fall below the lower.
  mode_->SetItemIndex(std::clamp(int(mst.Mode), 0, mode_->Items()->Count() - 1));
  ipl_->SetChecked(mst.WithUpperLeaves);
  if (TAccCltApp* a = AccCltApp())
    a->FillFormDefCombo(kind, cb_Zfd, zfdNum);
  // A created report keeps its form, so the choice is locked. To match, checkForm skips a disabled
  // combo and the dialog's save leaves ZfdNum alone.
  cb_Zfd->SetEnabled(!reportCreated);
  lbl_Zfd->SetEnabled(!reportCreated);
  SubjectModeChanged();
}

// ---- the detail number's part ----

void TDetNContentFrame::placeDetail(int top) { placeForm(PlaceDetailControls(this, top)); }

void TDetNContentFrame::cb_DetModeChange(TObject*) { DetModeChanged(this); }

void TDetNContentFrame::cb_DetNumChange(TObject*) { DetNumChanged(this); }

void TDetNContentFrame::CheckParams() {
  CheckDetailControls(this);
  checkSubject();
}

int TDetNContentFrame::ControlsToParams(TBreakdownParams& p) const {
  return ControlsToParams(p.Mst, familyParams<TDetNBreakdownParams>(p).Lvl);
}

void TDetNContentFrame::ParamsToControls(const TBreakdownParams& p, bool reportCreated) {
  ParamsToControls(p.Mst, familyParams<const TDetNBreakdownParams>(p).Lvl, p.FormIndex, p.ZfdNum, reportCreated);
}

int TDetNContentFrame::ControlsToParams(TMstAccDefRec& mst, TDetNLevelDefRec& lvl) const {
  ControlsToDetail(this, lvl);
  return subjectToParams(mst);
}

void TDetNContentFrame::ParamsToControls(const TMstAccDefRec& mst, const TDetNLevelDefRec& lvl, int kind, int zfdNum,
                                         bool reportCreated) {
  paramsToSubject(mst, kind, zfdNum, reportCreated);
  DetailToControls(this, lvl);
}

// ---- the dialog ----

void TBreakdownDlg::beginPages(const char* title, const char* contentCaption) {
  SetCaption(u(title));
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", contentCaption);
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
}

void TBreakdownDlg::endPages(TBreakdownContentFrame* content, TBal4RangeFrame* range, bool grouped, bool accounts,
                             bool groupedItemFilter) {
  content_ = content;
  content_->Grouped = grouped;
  range_ = range;
  AdoptPages(this, AddBreakdownPages(this, PageCtrl, grouped, accounts, groupedItemFilter));
  PageCtrl->SetActivePage(ts_Content);
}

void TBreakdownDlg::ParamsToControls(TComponent* reportFrame) {
  TBreakdownParams& p = paramsOf(reportFrame);
  content_->ParamsToControls(p, ReportCreated);
  range_->LoadRange(p.Art());
  LoadBreakdownPages(PagesOf(this), p, p.DetailDSD, false);
}

void TBreakdownDlg::CheckParams() {
  TReportDlg::CheckParams();
  content_->CheckParams();
  range_->ValidateRange();
}

void TBreakdownDlg::ControlsToParams(TComponent* reportFrame) {
  TBreakdownParams& p = paramsOf(reportFrame);
  const int zfd = content_->ControlsToParams(p);
  if (!ReportCreated)
    p.ZfdNum = std::max(0, zfd);
  range_->SaveRange(p.Art());
  SaveBreakdownPages(PagesOf(this), p, p.DetailDSD);
}

// ---- the pages ----

namespace accdetn {

// The set of pages depends on the form: grouped reports get an order page for the lines, totals
// get the tags page instead. The items' condition page is made for totals in any case and for
// grouped reports on request, which is why LoadBreakdownPages tests it in its grouped branch.
TBreakdownPages AddBreakdownPages(TComponent* owner, TPageControl* pc, bool grouped, bool accounts,
                                  bool groupedItemFilter) {
  const char* items = accounts ? "حسابها" : "تفصيليها";
  TBreakdownPages g;
  g.Filter = sheet(owner, pc, "ts_Filter", "شرايط");
  g.Sort = sheet(owner, pc, "ts_Sort", "ترتيب");
  g.FilterPages = embed<TPageControl>(owner, g.Filter, "pc_Filter");
  g.SortPages = embed<TPageControl>(owner, g.Sort, "pc_Sort");
  if (!grouped || groupedItemFilter)
    g.ItemFilter = embed<TFilterCDSFrame>(
        owner, sheet(owner, g.FilterPages, accounts ? "ts_AccFilter" : "ts_DetFilter", items),
        accounts ? "AccFilterFrame" : "DetFilterFrame");
  g.TransFilter =
      embed<TFilterCDSFrame>(owner, sheet(owner, g.FilterPages, "ts_TransFilter", "اسناد"), "TransFilterFrame");
  g.ItemSort = embed<TSortOrderFrame>(owner, sheet(owner, g.SortPages, accounts ? "ts_AccSort" : "ts_DetSort", items),
                                      accounts ? "AccSortFrame" : "DetSortFrame");
  if (grouped) {
    g.TransSort = embed<TSortOrderFrame>(owner, sheet(owner, g.SortPages, "ts_TransSort", "اسناد"), "TransSortFrame");
  } else {
    g.Tags = sheet(owner, pc, "ts_Tags", "برچسبها");
    g.TagsFrame = embed<TTagsAggFrame>(owner, g.Tags, "TagsFrame");
  }
  return g;
}

// The field lists depend on the form. Totals rows are the items themselves, so the items'
// conditions and order use the lines' definition while the voucher conditions use the voucher
// list's. Grouped rows are voucher lines, so the voucher pages use the lines' definition and the
// items use their brief one.
void LoadBreakdownPages(const TBreakdownPages& g, TBreakdownParams& p, TDataSetDef* lines, bool print) {
  if (p.Grouped) {
    g.TransFilter->LoadFilterDef(lines, p.TransFilter(), print);
    if (TDataSetDef* brief = p.ItemBriefDef()) {
      g.ItemSort->LoadFields(p.ItemSort(), brief, true, print);
      if (g.ItemFilter)
        g.ItemFilter->LoadFilterDef(brief, p.ItemFilter(), print);
    }
    g.TransSort->LoadFields(p.TransSort(), lines, true, print);
    return;
  }
  g.ItemFilter->LoadFilterDef(lines, p.ItemFilter(), print);
  if (TransListBaseDD_DM)
    g.TransFilter->LoadFilterDef(TransListBaseDD_DM->dsd_TransList, p.TransFilter(), print);
  g.ItemSort->LoadFields(p.ItemSort(), lines, true, print);
  g.TagsFrame->SetTagMasks(p.TransMask, p.AccMask);
}

// Writes back orders and tag masks. Conditions are not copied here: at load the filter frames were
// handed the TFilterDef objects of the params themselves.
void SaveBreakdownPages(const TBreakdownPages& g, TBreakdownParams& p, TDataSetDef* lines) {
  if (p.Grouped) {
    if (TDataSetDef* brief = p.ItemBriefDef())
      p.ItemSort()->SetSortList(g.ItemSort->GetSortList(), brief);
    p.TransSort()->SetSortList(g.TransSort->GetSortList(), lines);
    return;
  }
  p.ItemSort()->SetSortList(g.ItemSort->GetSortList(), lines);
  g.TagsFrame->GetTagMasks(p.TransMask, p.AccMask);
}

}  // namespace accdetn
