/*
 * Builds and runs the dialogs that edit the parameters of the analyses by instruments, on screen
 * and in print. Each concrete class picks its frame types in AfterConstruction and hands them to a
 * build template, which passes small factories to a non-template page builder. From then on a
 * dialog makes three steps: load the parameters into the controls, check the controls, and write
 * them back. The checks raise on a bad entry and come before any writing, so the parameters stay
 * as they were. Screen dialogs find their parameters through the report frame, print dialogs
 * through the print template, whose query is prepared again once everything is saved.
 */
#include "accounting/ledgers/ui/DocAnalysisDlgs.h"

#include "accounting/ledgers/ui/DocAnalysisParamFrames.h"
#include "accounting/ledgers/ui/DocAnalysisReps.h"
#include "accounting/ledgers/ui/POBArtParamsFrame.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/ledgers/ui/TransMDRepDlgs_p.h"
#include "accounting/ledgers/ui/AccTransMDRepDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"

// The second argument repeats the C++ base class, so a change of base in the header has to be made
// here as well.
VIVUR_DEFINE_CLASS(TTransDocContentFrame, TFrame, nullptr, [](TClassBuilder<TTransDocContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccTransDocContentFrame, TTransDocContentFrame, nullptr,
                   [](TClassBuilder<TAccTransDocContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetTransDocContentFrame, TTransDocContentFrame, nullptr,
                   [](TClassBuilder<TDetTransDocContentFrame>&) {})
VIVUR_DEFINE_CLASS(TTransDocDlg, TReportDlg, nullptr, [](TClassBuilder<TTransDocDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDocDlg, TTransDocDlg, nullptr, [](TClassBuilder<TAccTransDocDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransDocDlg, TTransDocDlg, nullptr, [](TClassBuilder<TDetTransDocDlg>&) {})
VIVUR_DEFINE_CLASS(TTransDocPrnContentFrame, TFrame, nullptr, [](TClassBuilder<TTransDocPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TAccTransDocPrnContentFrame, TTransDocPrnContentFrame, nullptr,
                   [](TClassBuilder<TAccTransDocPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDetTransDocPrnContentFrame, TTransDocPrnContentFrame, nullptr,
                   [](TClassBuilder<TDetTransDocPrnContentFrame>&) {})
VIVUR_DEFINE_CLASS(TDocAnalysisPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TDocAnalysisPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TTransDocPrnDlg, TDocAnalysisPrnDlg, nullptr, [](TClassBuilder<TTransDocPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccTransDocPrnDlg, TTransDocPrnDlg, nullptr, [](TClassBuilder<TAccTransDocPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetTransDocPrnDlg, TTransDocPrnDlg, nullptr, [](TClassBuilder<TDetTransDocPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDocDlg, TReportDlg, nullptr, [](TClassBuilder<TDocDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDocDlg, TDocDlg, nullptr, [](TClassBuilder<TAccDocDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDocDlg, TDocDlg, nullptr, [](TClassBuilder<TDetDocDlg>&) {})
VIVUR_DEFINE_CLASS(TDocPrnDlg, TDocAnalysisPrnDlg, nullptr, [](TClassBuilder<TDocPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDocPrnDlg, TDocPrnDlg, nullptr, [](TClassBuilder<TAccDocPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDocPrnDlg, TDocPrnDlg, nullptr, [](TClassBuilder<TDetDocPrnDlg>&) {})

using namespace transmdreps;

namespace {

// Finds the parameters of type P through the report frame. A null frame, a frame of another class
// and parameters of another type all end in the same exception, because dynamic_cast gives null
// for each. The result refers to the frame's own object, so what the dialogs write to it takes
// effect there directly.
template <class P>
P& dadParamsOf(TComponent* reportFrame) {
  auto* f = dynamic_cast<TBaseTransMDRepCDSFrame*>(reportFrame);
  auto* p = f ? dynamic_cast<P*>(&f->GetParams()) : nullptr;
  if (!p)
    throw Exception(QStringLiteral("Sys Error: the dialog is not run by an analysis by instruments"));
  return *p;
}

// The master frames used here work on tree parameters, while the reports hand out the base type.
// The cast is checked so that a report with other masters stops with a message; a dialog for such
// masters has to override the load, check and save hooks that call this.
TMstTreeParams& treeOf(TBaseMstParams& m) {
  auto* t = dynamic_cast<TMstTreeParams*>(&m);
  if (!t)
    throw Exception(QStringLiteral("Sys Error: the report's masters are not of a code tree"));
  return *t;
}

// A print's template, its parameters and its two dataset definitions.
template <class P>
struct TDadPrnTarget {
  // Either Tmpl, Params and Master were looked up together or the whole struct is empty, so
  // callers test Tmpl alone. Lines can be null even when Tmpl is set.
  TBaseTransMDRepPrnTmpl* Tmpl = nullptr;
  P* Params = nullptr;
  TDataSetDef *Master = nullptr, *Lines = nullptr;
};

// Unlike dadParamsOf this does not raise: a target of another kind, one with other parameters or
// one without its dynamic datasets gives an empty result, and the callers then leave their own
// part out.
template <class P>
TDadPrnTarget<P> dadTargetOf(IZpdPrintTarget* tpl) {
  auto* t = dynamic_cast<TBaseTransMDRepPrnTmpl*>(tpl);
  auto* p = t ? dynamic_cast<P*>(t->Params.get()) : nullptr;
  if (!p || !t->DynCDS)
    return {};
  // The lines' definition is looked up only when the template names one; a null key is what
  // selects the master's definition in the next statement, so passing it here would give the wrong
  // dataset.
  TDataSetDef* lines = t->LinesDataSetDef ? t->DynCDS->GetDataSetDef(t->LinesDataSetDef) : nullptr;
  return {t, p, t->DynCDS->GetDataSetDef(nullptr), lines};
}

// The values are matched by position, so their order must follow the members of TMstPageOptions.
// All three convert from bool, and a swap would compile without complaint.
TMstPageOptions pageOptionsOf(const TBaseTransMDRepParams& p) {
  return {p.EachMasterInNewPage(), p.PrintEmptyMasters(), p.ResetPageNum()};
}

// With pagesFixed the new-page and page-number choices stay as stored, since the user could not
// edit them. Printing empty masters remains a free choice and is saved in both cases.
void savePageOptions(const TMstPageOptions& o, TBaseTransMDRepParams& p, bool pagesFixed) {
  if (!pagesFixed) {
    p.SetEachMasterInNewPage(o.EachMasterInNewPage);
    p.SetResetPageNum(o.ResetPageNum);
  }
  p.SetPrintEmptyMasters(o.PrintEmptyMasters);
}

// An empty list passes, but a list with entries needs a selection. The callers that save the
// choice clamp its key with max(0, ...), so a negative key is stored as 0.
void checkZfd(const TComboBox* cb) {
  // No stored form of the kind: the built-in one.
  if (cb->Items()->Count() > 0 && cb->ItemIndex() < 0)
    fail(u(SNoTransRepForm));
}

// The totals show instrument rows, so their own detail definition cannot describe conditions on
// the voucher lines. Those come from this shared definition, which must have been created before a
// totals dialog loads its controls.
TDataSetDef* transListDef() {
  if (!TransListBaseDD_DM)
    throw Exception(QStringLiteral("Sys Error: the transaction list's definitions are not created"));
  return TransListBaseDD_DM->dsd_TransList;
}

}  // namespace

// Each factor asks whether one due state is missing, and only all four together fail. A date of
// zero or less means no limit, and without a start nothing can lie before the range, so that state
// is missing whatever its box says. Example: with hideNoDues, hideDues and hideWillDues set and
// hideOldDues clear, st = 0 fails, while a real start date passes because older dues are still
// shown.
void CheckShownDueStates(bool hideNoDues, bool hideOldDues, bool hideDues, bool hideWillDues, TDateTime st,
                         TDateTime end) {
  if (hideNoDues && (hideOldDues || st <= 0) && hideDues && (hideWillDues || end <= 0))
    fail(u(SNoDueStateShown));
}

// ---- the lines' options ----

void TTransDocOptions::Build(TComponent* owner, TWinControl* parent, int top) {
  // The rows are placed from `top` downwards, the last box at top + 150. Callers put their next
  // control below that by fixed offsets, so a row added here means moving those too.
  label(owner, parent, "lbl_StDate", "محدوده تاريخ سررسيد از", top);
  edt_StDate = PlaceControl<TZfdDateEdit>(owner, parent, "edt_StDate", kWidth - 310, top, 90, 24);
  auto* to = PlaceControl<TLabel>(owner, parent, "lbl_EndDate", kWidth - 350, top + 2, 30, 20);
  to->SetCaption(u("تا"));
  edt_EndDate = PlaceControl<TZfdDateEdit>(owner, parent, "edt_EndDate", kWidth - 450, top, 90, 24);
  cb_IncludeWaitDays =
      check(owner, parent, "cb_IncludeWaitDays", "زمان انتظار مدارك (تعداد روز تا نقد شدن) لحاظ شود", top + 30);
  cb_HideNoDocs = check(owner, parent, "cb_HideNoDocs", "عمليات فاقد مدرك در گزارش ظاهر نشوند", top + 54);
  cb_HideNoDues = check(owner, parent, "cb_HideNoDues", "عمليات فاقد سررسيد در گزارش ظاهر نشود ", top + 78);
  cb_HideOldDues = check(owner, parent, "cb_HideOldDues", "عمليات سررسيد گذشته در گزارش ظاهر نشود ", top + 102);
  cb_HideDues = check(owner, parent, "cb_HideDues", "عمليات سررسيد شده در گزارش ظاهر نشود ", top + 126);
  cb_HideWillDues = check(owner, parent, "cb_HideWillDues", "عمليات سررسيد آينده در گزارش ظاهر نشود ", top + 150);
}

// Load and Save must cover the same eight values; an option missing from one of them would be
// shown wrongly or lost when the dialog is confirmed.
void TTransDocOptions::Load(const TTransDocAnalysisParams& p) {
  SetDateOfEdit(edt_StDate, p.StDate);
  SetDateOfEdit(edt_EndDate, p.EndDate);
  cb_IncludeWaitDays->SetChecked(p.IncludeWaitDays);
  cb_HideNoDocs->SetChecked(p.HideNoDocs);
  cb_HideNoDues->SetChecked(p.HideNoDues);
  cb_HideOldDues->SetChecked(p.HideOldDues);
  cb_HideDues->SetChecked(p.HideDues);
  cb_HideWillDues->SetChecked(p.HideWillDues);
}

// Reads the controls and not the parameters, so a failure leaves nothing half written. The range
// is checked first because the second check relies on its two ends.
void TTransDocOptions::Check() const {
  const TDateTime st = DateOfEdit(edt_StDate), end = DateOfEdit(edt_EndDate);
  CheckDueRange(st, end);
  CheckShownDueStates(cb_HideNoDues->Checked(), cb_HideOldDues->Checked(), cb_HideDues->Checked(),
                      cb_HideWillDues->Checked(), st, end);
}

void TTransDocOptions::Save(TTransDocAnalysisParams& p) const {
  p.StDate = DateOfEdit(edt_StDate);
  p.EndDate = DateOfEdit(edt_EndDate);
  p.IncludeWaitDays = cb_IncludeWaitDays->Checked();
  p.HideNoDocs = cb_HideNoDocs->Checked();
  p.HideNoDues = cb_HideNoDues->Checked();
  p.HideOldDues = cb_HideOldDues->Checked();
  p.HideDues = cb_HideDues->Checked();
  p.HideWillDues = cb_HideWillDues->Checked();
}

// ---- the grouped reports' content ----

template <class Mst>
void TTransDocContentFrame::build() {
  // Mst must derive from TMstParamsFrame, and the height returned is the one just set, so the
  // controls below start right under the master. The template is defined in this source file only;
  // a class elsewhere has to use buildBelow.
  buildBelow([this] {
    MstFrame = MakeControl<Mst>(this, this, QStringLiteral("MstFrame"));
    MstFrame->SetBounds(0, 0, kWidth, TMstParamsFrame::Height);
    return TMstParamsFrame::Height;
  });
}

// The factory runs at once and its height decides where all the rest goes. The options start at
// top + 32, so their last box is at top + 182 and the message line at top + 210 clears it.
void TTransDocContentFrame::buildBelow(const std::function<int()>& makeMaster) {
  SetBounds(0, 0, kWidth, kHeight);
  const int top = makeMaster() + 4;
  lbl_Zfd = label(this, this, "lbl_Zfd", "فرم گزارش ", top);
  cb_Zfd = choices(this, this, "cb_Zfd", top, 240);
  Options.Build(this, this, top + 32);
  lbl_InternalMsg = PlaceControl<TLabel>(this, this, "lbl_InternalMsg", 10, top + 210, kWidth - 20, 20);
}

// formFixed comes from the dialog's ReportCreated: the form of a report that already exists can be
// seen but not changed. The list is still filled, so that the current form is shown.
void TTransDocContentFrame::ParamsToControls(TTransDocAnalysisParams& p, bool formFixed) {
  app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  cb_Zfd->SetEnabled(!formFixed);
  lbl_Zfd->SetEnabled(!formFixed);
  loadMaster(p);
  Options.Load(p);
  const bool drill = p.DocFilterKind != dfkAll;
  // The box is only disabled. It keeps the value Options.Load gave it, and Save writes that same
  // value back, so a drill-down does not lose its setting.
  cb_HideNoDocs->SetEnabled(!drill);
  lbl_InternalMsg->SetCaption(drill ? p.DocTitle : QString());
}

// The first failing check raises and the later ones do not run, so the user sees one message at a
// time, in the order of the controls on the page.
void TTransDocContentFrame::CheckParams() {
  checkMaster();
  Options.Check();
  checkZfd(cb_Zfd);
}

// Runs after CheckParams and does not check again. With a fixed form ZfdNum is left alone, which
// keeps the report and its parameters in agreement.
void TTransDocContentFrame::ControlsToParams(TTransDocAnalysisParams& p, bool formFixed) const {
  if (!formFixed)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
  saveMaster(p);
  Options.Save(p);
}

// These three hooks belong together. A subclass that calls buildBelow with its own master leaves
// MstFrame null and must override all of them, as the defaults use the pointer without a test.
void TTransDocContentFrame::loadMaster(TTransDocAnalysisParams& p) {
  MstFrame->ParamsToControls(treeOf(p.MstParams()));
}

void TTransDocContentFrame::checkMaster() { MstFrame->CheckParams(); }

void TTransDocContentFrame::saveMaster(TTransDocAnalysisParams& p) const {
  MstFrame->ControlsToParams(treeOf(p.MstParams()));
}

// The inherited step runs first, then the controls are made. The base class cannot do this itself,
// because only the concrete class knows its type of master frame.
void TAccTransDocContentFrame::AfterConstruction() {
  TTransDocContentFrame::AfterConstruction();
  build<TMstAccParamsFrame>();
}

void TDetTransDocContentFrame::AfterConstruction() {
  TTransDocContentFrame::AfterConstruction();
  build<TMstDetParamsFrame>();
}

// ---- the grouped reports' dialogs ----

template <class Content, class Range>
void TTransDocDlg::build() {
  buildPages([this](TTabSheet* ts) { return embed<Content>(this, ts, "ContentFrame"); },
             [this](TTabSheet* ts) { return embed<Range>(this, ts, "ArtRangeFrame"); });
}

// The page control must exist before its sheets, and each sheet before the frame placed on it. The
// control leaves a margin of 6 at the sides and 110 - 6 - 56 = 48 free below it, so the two
// heights have to change together.
void TTransDocDlg::buildPages(const std::function<TTransDocContentFrame*(TTabSheet*)>& makeContent,
                              const std::function<TBal4RangeFrame*(TTabSheet*)>& makeRange) {
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 110);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 56);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = makeContent(ts_Content);
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
  ArtRangeFrame = makeRange(ts_Range);
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  ArtFilterFrame = embed<TFilterCDSFrame>(this, ts_Filter, "ArtFilterFrame");
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  ArtsSortOrderFrame = embed<TSortOrderFrame>(this, ts_Sort, "ArtsSortOrderFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// The conditions and the order are both loaded against p.DetailDSD. ControlsToParams stores the
// sort list against the same definition, which its fields have to match.
void TTransDocDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = dadParamsOf<TTransDocAnalysisParams>(reportFrame);
  ContentFrame->ParamsToControls(p, ReportCreated);
  ArtRangeFrame->LoadRange(p.ArtParams());
  ArtFilterFrame->LoadFilterDef(p.DetailDSD, p.DetFilter(), false);
  ArtsSortOrderFrame->LoadFields(p.DetSort(), p.DetailDSD, true, false);
}

void TTransDocDlg::CheckParams() {
  TReportDlg::CheckParams();
  ContentFrame->CheckParams();
  ArtRangeFrame->ValidateRange();
}

// Writes straight into the report frame's parameters, so it must run only after CheckParams has
// passed. The range and the order are taken over even when ReportCreated keeps the form fixed.
void TTransDocDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = dadParamsOf<TTransDocAnalysisParams>(reportFrame);
  ContentFrame->ControlsToParams(p, ReportCreated);
  ArtRangeFrame->SaveRange(p.ArtParams());
  p.DetSort()->SetSortList(ArtsSortOrderFrame->GetSortList(), p.DetailDSD);
}

void TAccTransDocDlg::AfterConstruction() {
  TTransDocDlg::AfterConstruction();
  build<TAccTransDocContentFrame, TPOBArtParamsFrame>();
}

void TDetTransDocDlg::AfterConstruction() {
  TTransDocDlg::AfterConstruction();
  build<TDetTransDocContentFrame, TDetPOBArtParamsFrame>();
}

// ---- the grouped reports' print content ----

template <class Mst>
void TTransDocPrnContentFrame::build() {
  // The indent row sits at top + 180, just under the last option at top + 150. Its default value
  // holds only until ParamsToControls loads the stored one.
  SetBounds(0, 0, kWidth, kHeight + 60);
  MstFrame = MakeControl<Mst>(this, this, QStringLiteral("MstFrame"));
  MstFrame->SetBounds(0, 0, kWidth, TMstPrnParamsFrame::Height);
  const int top = TMstPrnParamsFrame::Height + 4;
  Options.Build(this, this, top);
  lbl_CreLineIndent = label(this, this, "lbl_CreLineIndent", "فرورفتگي سطرهاي بستانكار (ميليمتر)", top + 180);
  edt_CreLineIndent = PlaceControl<TZfdNumEdit>(this, this, "edt_CreLineIndent", kWidth - 300, top + 180, 80, 24);
  edt_CreLineIndent->SetFracCount(1);
  edt_CreLineIndent->SetAsFloat(kDefaultIndent);
}

void TTransDocPrnContentFrame::ParamsToControls(TTransDocAnalysisParams& p) {
  MstFrame->ParamsToControls(treeOf(p.MstParams()), pageOptionsOf(p));
  Options.Load(p);
  edt_CreLineIndent->SetAsFloat(p.CreLineIndent());
}

// A disabled indent is not checked, since the user could not correct it and the print would be
// blocked for good. Both limits are themselves allowed.
void TTransDocPrnContentFrame::CheckParams() const {
  MstFrame->CheckParams();
  Options.Check();
  if (edt_CreLineIndent->Enabled()) {
    const long double indent = edt_CreLineIndent->GetAsFloat();
    if (indent < kMinIndent || indent > kMaxIndent)
      fail(FormatV(u(SBadCreLineIndent), kMinIndent, kMaxIndent));
  }
}

void TTransDocPrnContentFrame::ControlsToParams(TTransDocAnalysisParams& p) const {
  TMstPageOptions o;
  MstFrame->ControlsToParams(treeOf(p.MstParams()), o);
  // No flag records that the page options were fixed; the state is read back from this box. It
  // depends on the master frame's FixPageOptions having disabled it, and it guards the indent as
  // well as the page options.
  const bool fixed = !MstFrame->cb_ForceNewPage->Enabled();
  savePageOptions(o, p, fixed);
  if (!fixed)
    p.SetCreLineIndent(double(edt_CreLineIndent->GetAsFloat()));
  Options.Save(p);
}

// Disabling the edit is also what makes CheckParams skip it. Nothing in this class enables it
// again, so a frame once fixed stays fixed.
void TTransDocPrnContentFrame::FixPageOptions() {
  MstFrame->FixPageOptions();
  lbl_CreLineIndent->SetEnabled(false);
  edt_CreLineIndent->SetEnabled(false);
}

void TAccTransDocPrnContentFrame::AfterConstruction() {
  TTransDocPrnContentFrame::AfterConstruction();
  build<TMstAccPrnParamsFrame>();
}

void TDetTransDocPrnContentFrame::AfterConstruction() {
  TTransDocPrnContentFrame::AfterConstruction();
  build<TMstDetPrnParamsFrame>();
}

// ---- the print pages ----

template <class Range>
void TDocAnalysisPrnDlg::buildPages(bool accounts, bool totals) {
  // Only the names and the caption depend on the kind of master; the layout is shared. The
  // masters' order frame of detail accounts is DetsSortFrame for the totals but DetsOrderFrame
  // otherwise. LinesFilterFirst keeps its default of false, so the masters' conditions come first.
  TDocPrnMasterPages names;
  names.Caption = accounts ? "حسابها" : "تفصيليها";
  names.FilterSheet = accounts ? "ts_AccsFilter" : "ts_DetsFilter";
  names.FilterFrame = accounts ? "AccsFilterFrame" : "DetsFilterFrame";
  names.SortSheet = accounts ? "ts_AccsSort" : "ts_DetsSort";
  names.SortFrame = accounts ? "AccsSortFrame" : (totals ? "DetsSortFrame" : "DetsOrderFrame");
  names.ArtsSortFrame = accounts ? "ArtsSortFrame" : "ArtsOrderFrame";
  buildPages(names, totals, [this](TTabSheet* ts) { return embed<Range>(this, ts, "ArtRangeFrame"); });
}

// Needs ts_Content to be made already, because placeSetupLast activates it at the end. With
// totals, DocsFilterFrame is made and ArtsSortFrame stays null; without totals it is the reverse,
// so each dialog must touch only its own frame.
void TDocAnalysisPrnDlg::buildPages(const TDocPrnMasterPages& names, bool totals,
                                    const std::function<TBal4RangeFrame*(TTabSheet*)>& makeRange) {
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
  ArtRangeFrame = makeRange(ts_Range);
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  pc_Filter = embed<TPageControl>(this, ts_Filter, "pc_Filter");
  // Kept as a lambda because the lines' sheet can go at either end. For the totals the order is
  // masters, instruments, lines, or with LinesFilterFirst lines, masters, instruments.
  auto linesFilter = [&] {
    TTabSheet* ts = sheet(this, pc_Filter, "ts_ArtsFilter", "اسناد");
    ArtsFilterFrame = embed<TFilterCDSFrame>(this, ts, "ArtsFilterFrame");
  };
  if (names.LinesFilterFirst)
    linesFilter();
  TTabSheet* ts = sheet(this, pc_Filter, names.FilterSheet, names.Caption);
  MstFilterFrame = embed<TFilterCDSFrame>(this, ts, names.FilterFrame);
  if (totals) {
    ts = sheet(this, pc_Filter, "ts_DocsFilter", "مدارک");
    DocsFilterFrame = embed<TFilterCDSFrame>(this, ts, "DocsFilterFrame");
  }
  if (!names.LinesFilterFirst)
    linesFilter();
  ts_Sort = sheet(this, PageCtrl, "ts_Sort", "ترتيب");
  pc_Sort = embed<TPageControl>(this, ts_Sort, "pc_Sort");
  if (!totals) {
    ts = sheet(this, pc_Sort, "ts_ArtsSort", "اسناد");
    ArtsSortFrame = embed<TSortOrderFrame>(this, ts, names.ArtsSortFrame);
  }
  ts = sheet(this, pc_Sort, names.SortSheet, names.Caption);
  MstSortFrame = embed<TSortOrderFrame>(this, ts, names.SortFrame);
  placeSetupLast();
}

// The setup sheet may already be in the page control when the other pages are added, so it is
// moved behind them. If it is joined by just the four pages made here, PageCount is 5 and it goes
// to index 4. A dialog without that sheet skips the move.
void TDocAnalysisPrnDlg::placeSetupLast() {
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
}

template <class Content, class Range>
void TTransDocPrnDlg::build(bool accounts) {
  // The content sheet comes before buildPages, both to be ahead of the other pages and because
  // buildPages ends by activating it.
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  ContentFrame = embed<Content>(this, ts_Content, "ContentFrame");
  buildPages<Range>(accounts, false);
}

// The inherited loading is done for any target; the rest is skipped when the template is not one
// of this analysis. Conditions and order of the lines use t.Lines, those of the masters t.Master,
// and ApplySetup must store each sort list against the same one.
void TTransDocPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  const auto t = dadTargetOf<TTransDocAnalysisParams>(tpl);
  if (!t.Tmpl)
    return;
  TTransDocAnalysisParams& p = *t.Params;
  loadContent(p, t.Tmpl->ForExcel);
  ArtRangeFrame->LoadRange(p.ArtParams());
  ArtsFilterFrame->LoadFilterDef(t.Lines, p.DetFilter(), true);
  MstFilterFrame->LoadFilterDef(t.Master, p.MstFilter(), true);
  ArtsSortFrame->LoadFields(p.DetSort(), t.Lines, true, true);
  MstSortFrame->LoadFields(p.MstSort(), t.Master, true, true);
}

// The values are loaded first and the options fixed afterwards, so a fixed print still shows what
// is stored.
void TTransDocPrnDlg::loadContent(TTransDocAnalysisParams& p, bool fixPages) {
  ContentFrame->ParamsToControls(p);
  if (fixPages)
    ContentFrame->FixPageOptions();
}

void TTransDocPrnDlg::checkContent() const { ContentFrame->CheckParams(); }

void TTransDocPrnDlg::saveContent(TTransDocAnalysisParams& p) const { ContentFrame->ControlsToParams(p); }

// The dialog's own checks come before the inherited one. Any of them can raise, and nothing has
// been written to the template by then.
void TTransDocPrnDlg::CheckSetup() {
  checkContent();
  ArtRangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

void TTransDocPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  const auto t = dadTargetOf<TTransDocAnalysisParams>(tpl);
  if (t.Tmpl) {
    TTransDocAnalysisParams& p = *t.Params;
    saveContent(p);
    ArtRangeFrame->SaveRange(p.ArtParams());
    p.DetSort()->SetSortList(ArtsSortFrame->GetSortList(), t.Lines);
    p.MstSort()->SetSortList(MstSortFrame->GetSortList(), t.Master);
    // Must follow all the saving above, so that the query is prepared from the new range, options
    // and order. The inherited step runs last and also for a target of another kind.
    t.Tmpl->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccTransDocPrnDlg::AfterConstruction() {
  TTransDocPrnDlg::AfterConstruction();
  build<TAccTransDocPrnContentFrame, TPOBArtParamsFrame>(true);
}

void TDetTransDocPrnDlg::AfterConstruction() {
  TTransDocPrnDlg::AfterConstruction();
  build<TDetTransDocPrnContentFrame, TDetPOBArtParamsFrame>(false);
}

// ---- the totals' dialogs ----

template <class Mst, class Range>
void TDocDlg::build() {
  // Both kinds of master get the name AccFrame here; the detail dialog renames its frame after
  // building. The frame is created directly rather than embedded because it fills only the top
  // part of the page.
  buildPages(
      [this](TTabSheet* ts) {
        MstFrame = MakeControl<Mst>(this, ts, QStringLiteral("AccFrame"));
        MstFrame->SetBounds(0, 0, kWidth, TMstParamsFrame::Height);
        return MstFrame;
      },
      TMstParamsFrame::Height, [this](TTabSheet* ts) { return embed<Range>(this, ts, "ArtRangeFrame"); });
}

// The value makeMaster returns is not used; the space for the master comes from masterHeight,
// which must match the frame's real height or the controls below will overlap it. The form row
// takes 36, then the options follow.
void TDocDlg::buildPages(const std::function<TWinControl*(TTabSheet*)>& makeMaster, int masterHeight,
                         const std::function<TBal4RangeFrame*(TTabSheet*)>& makeRange) {
  SetClientWidth(kWidth + 20);
  SetClientHeight(kHeight + 250);
  PageCtrl = PlaceControl<TPageControl>(this, this, "PageCtrl", 6, 6, kWidth + 8, kHeight + 196);
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  makeMaster(ts_Content);
  lbl_Zfd = label(this, ts_Content, "lbl_Zfd", "فرم گزارش ", masterHeight + 4);
  cb_Zfd = choices(this, ts_Content, "cb_Zfd", masterHeight + 4, 240);
  ContentFrame = MakeControl<TDocAnalysisContentFrame>(this, ts_Content, QStringLiteral("ContentFrame"));
  ContentFrame->SetBounds(0, masterHeight + 36, kWidth, 420);
  ts_Range = sheet(this, PageCtrl, "ts_Range", "محدوده اسناد");
  ArtRangeFrame = makeRange(ts_Range);
  ts_Filter = sheet(this, PageCtrl, "ts_Filter", "شرايط");
  pc_Filter = embed<TPageControl>(this, ts_Filter, "pc_Filter");
  ts_ArtsFilter = sheet(this, pc_Filter, "ts_ArtsFilter", "اسناد");
  ArtsFilterFrame = embed<TFilterCDSFrame>(this, ts_ArtsFilter, "ArtsFilterFrame");
  ts_DocsFilter = sheet(this, pc_Filter, "ts_DocsFilter", "مدارک");
  DocsFilterFrame = embed<TFilterCDSFrame>(this, ts_DocsFilter, "DocsFilterFrame");
  PageCtrl->SetActivePage(ts_Content);
}

// Two definitions are in play: conditions on the voucher lines use the shared transaction list,
// those on the instrument rows use p.DetailDSD. Swapping them would offer fields the filter's rows
// do not have.
void TDocDlg::ParamsToControls(TComponent* reportFrame) {
  auto& p = dadParamsOf<TDocAnalysisParams>(reportFrame);
  loadMaster(p);
  ContentFrame->ParamsToControls(p);
  ArtRangeFrame->LoadRange(p.ArtParams());
  ArtsFilterFrame->LoadFilterDef(transListDef(), p.DetFilter(), false);
  DocsFilterFrame->LoadFilterDef(p.DetailDSD, p.DocsFilter(), false);
  app().FillFormDefCombo(p.FormIndex, cb_Zfd, p.ZfdNum);
  cb_Zfd->SetEnabled(!ReportCreated);
  lbl_Zfd->SetEnabled(!ReportCreated);
}

void TDocDlg::CheckParams() {
  TReportDlg::CheckParams();
  checkMaster();
  ContentFrame->CheckParams();
  ArtRangeFrame->ValidateRange();
  checkZfd(cb_Zfd);
}

// The form number is written only while the report has not been created, matching the disabled
// combo box in ParamsToControls.
void TDocDlg::ControlsToParams(TComponent* reportFrame) {
  auto& p = dadParamsOf<TDocAnalysisParams>(reportFrame);
  saveMaster(p);
  ContentFrame->ControlsToParams(p);
  ArtRangeFrame->SaveRange(p.ArtParams());
  if (!ReportCreated)
    p.ZfdNum = std::max(0, comboKey(cb_Zfd));
}

// As in the grouped reports, a subclass that places another master must replace all three hooks,
// since MstFrame is then null.
void TDocDlg::loadMaster(TDocAnalysisParams& p) { MstFrame->ParamsToControls(treeOf(p.MasterParams())); }

void TDocDlg::checkMaster() { MstFrame->CheckParams(); }

void TDocDlg::saveMaster(TDocAnalysisParams& p) { MstFrame->ControlsToParams(treeOf(p.MasterParams())); }

void TAccDocDlg::AfterConstruction() {
  TDocDlg::AfterConstruction();
  build<TMstAccParamsFrame, TPOBArtParamsFrame>();
}

void TDetDocDlg::AfterConstruction() {
  TDocDlg::AfterConstruction();
  build<TMstDetParamsFrame, TDetPOBArtParamsFrame>();
  // Must come after build, which creates the frame under the name AccFrame.
  MstFrame->SetName(QStringLiteral("DetFrame"));
}

// ---- the totals' print dialogs ----

template <class Mst, class Range>
void TDocPrnDlg::build(bool accounts) {
  // Unlike the screen dialog, the frame gets its final name at once. The content page has to be
  // finished before buildPages, which activates it.
  buildContent(
      [this, accounts](TTabSheet* ts) {
        MstFrame = MakeControl<Mst>(this, ts, QString::fromLatin1(accounts ? "AccFrame" : "DetFrame"));
        MstFrame->SetBounds(0, 0, kWidth, TMstPrnParamsFrame::Height);
        return MstFrame;
      },
      TMstPrnParamsFrame::Height);
  buildPages<Range>(accounts, true);
}

void TDocPrnDlg::buildContent(const std::function<TWinControl*(TTabSheet*)>& makeMaster, int masterHeight) {
  ts_Content = sheet(this, PageCtrl, "ts_Content", "محتوي");
  makeMaster(ts_Content);
  ContentFrame = MakeControl<TDocAnalysisContentFrame>(this, ts_Content, QStringLiteral("ContentFrame"));
  ContentFrame->SetBounds(0, masterHeight + 4, kWidth, 420);
}

void TDocPrnDlg::loadMaster(TDocAnalysisParams& p, bool fixPages) {
  MstFrame->ParamsToControls(treeOf(p.MasterParams()), pageOptionsOf(p));
  if (fixPages)
    MstFrame->FixPageOptions();
}

void TDocPrnDlg::checkMaster() { MstFrame->CheckParams(); }

// Whether the page options are fixed is again read from the box's enabled state, so a
// spreadsheet's print does not overwrite the stored page choices.
void TDocPrnDlg::saveMaster(TDocAnalysisParams& p) {
  TMstPageOptions o;
  MstFrame->ControlsToParams(treeOf(p.MasterParams()), o);
  savePageOptions(o, p, !MstFrame->cb_ForceNewPage->Enabled());
}

// The print's lines are the instrument rows here, so t.Lines serves DocsFilterFrame, while the
// voucher lines' conditions need the transaction list. There is no order of lines to load, as
// ArtsSortFrame is not made for the totals.
void TDocPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  const auto t = dadTargetOf<TDocAnalysisParams>(tpl);
  if (!t.Tmpl)
    return;
  TDocAnalysisParams& p = *t.Params;
  loadMaster(p, t.Tmpl->ForExcel);
  ContentFrame->ParamsToControls(p);
  ArtRangeFrame->LoadRange(p.ArtParams());
  MstFilterFrame->LoadFilterDef(t.Master, p.MstFilter(), true);
  DocsFilterFrame->LoadFilterDef(t.Lines, p.DocsFilter(), true);
  ArtsFilterFrame->LoadFilterDef(transListDef(), p.DetFilter(), true);
  MstSortFrame->LoadFields(p.MstSort(), t.Master, true, true);
}

void TDocPrnDlg::CheckSetup() {
  checkMaster();
  ContentFrame->CheckParams();
  ArtRangeFrame->ValidateRange();
  TZpdPrintDlg::CheckSetup();
}

// Saves the masters, the options, the range and the masters' order before PrepareQuery, which has
// to see them all. For a target of another kind only the inherited step runs.
void TDocPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  const auto t = dadTargetOf<TDocAnalysisParams>(tpl);
  if (t.Tmpl) {
    TDocAnalysisParams& p = *t.Params;
    saveMaster(p);
    ContentFrame->ControlsToParams(p);
    ArtRangeFrame->SaveRange(p.ArtParams());
    p.MstSort()->SetSortList(MstSortFrame->GetSortList(), t.Master);
    t.Tmpl->PrepareQuery();
  }
  TZpdPrintDlg::ApplySetup(tpl);
}

void TAccDocPrnDlg::AfterConstruction() {
  TDocPrnDlg::AfterConstruction();
  build<TMstAccPrnParamsFrame, TPOBArtParamsFrame>(true);
}

// The flag must agree with the frame types: false gives the detail accounts' names and caption,
// and the name DetFrame for the master frame.
void TDetDocPrnDlg::AfterConstruction() {
  TDocPrnDlg::AfterConstruction();
  build<TMstDetPrnParamsFrame, TDetPOBArtParamsFrame>(false);
}
