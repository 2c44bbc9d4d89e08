/*
 * Prints the main salary report in each of its modes, on paper, in preview or into a workbook. The
 * report frame makes a template of its own mode, copies its parameters into it and has the query
 * prepared; the print dialog then loads those parameters into its pages, checks them, writes them
 * back and prepares the query again. A workbook's template starts from a data definition instead,
 * takes its mode from the pattern and prepares the query when it opens its data. The template's
 * parameters are the state they share, so a change to them reaches the rows only through a later
 * PrepareQuery.
 */
#include "payroll/reports/ui/WMainRepPrnTmpl.h"
#include "payroll/reports/ui/WPrePostRequest.h"

#include "client/BaseSettings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdCheckListBox.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/definitions/ui/WDeptOUParamsFrame.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/screens/ui/WMainParamsFrame.h"
#include "payroll/screens/ui/WMonthFrame.h"
#include "payroll/screens/ui/WageVQParams.h"
#include "payroll/worksheets/ui/WFixParamsFrames.h"
#include "payroll/worksheets/ui/WMMParamsFrames.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/CodeListFrames.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TWMainRepPrnTmpl, TWSimpleTmpl, nullptr, [](TClassBuilder<TWMainRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TWMainRepPrnDlg, TZpdPrintDlg, nullptr, [](TClassBuilder<TWMainRepPrnDlg>&) {})

namespace {

QString wmrp(const char* s) { return QString::fromUtf8(s); }
TAccCltApp& wmrpApp() { return TVivURParams::App(); }

// The report's titles, by mode.
const char* const kWmrpTitles[] = {"گزارش اصلي دستمزد", "گزارش کنترلي قبل از ثبت", "گزارش اصلي دستمزد",
                                   "گزارش مقايسهاي معوقه"};

// The template's rights first (the mode's facility, then the payroll
// prints'), then the kind's effective column set.
int wmrpColumnSet(int mode) {
  // Called while the base constructor's arguments are evaluated, so a refusal leaves before any
  // part of the template is built.
  TWMainRepCDSFrame::RequireModeRight(mode);
  TAccCltApp& a = wmrpApp();
  a.RequireRight(WPayrollPrintFacility);
  // Without settings the column set is 0.
  return a.Settings ? a.Settings->GetMDDefNum(TWMainRepParams::FormKindOf(mode)) : 0;
}

}  // namespace

// ---- the template ----

TWMainRepPrnTmpl::TWMainRepPrnTmpl(TComponent* owner, int mode)
    : TWSimpleTmpl(owner, TWMainRepParams::FormKindOf(mode), wmrpColumnSet(mode),
                   [mode] { return std::make_unique<TWMainRepParams>(mode); }),
      Mode(mode) {
  // The parameters are asked for at each call, not captured once, because CreateParams can replace
  // the object.
  HookPrePostRequests(*DynCDS, [this] { return MainRepParams(); });
}

TWMainRepPrnTmpl::TWMainRepPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TWSimpleTmpl(owner, dataDef), Mode(ModeOfDataDef(dataDef)) {}

// Tests the back-pay pattern, then the control report's; anything else, a null definition
// included, counts as the main report. The depost mode is never the answer.
int TWMainRepPrnTmpl::ModeOfDataDef(const TDataDef* dataDef) {
  // A manager's definition carries its pattern's number.
  auto is = [dataDef](const TDataDef* pattern) {
    // The same object matches, or an equal number other than 0. Without the test for 0, two
    // different definitions that both have no number would pass for the same pattern.
    return dataDef && pattern && (dataDef == pattern || (pattern->DDId != 0 && dataDef->DDId == pattern->DDId));
  };
  TWDataPatDD_DM& dm = WDataPatDD();
  if (is(dm.dd_WBPRepPat))
    return wmrmBP;
  if (is(dm.dd_WPrePostMainRepPat))
    return wmrmPrePost;
  return wmrmMain;
}

void TWMainRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  // The workbook's path: the refusals as errors.
  const int mode = ModeOfDataDef(dataDef);
  TWMainRepCDSFrame::CheckModeRight(mode);
  wmrpApp().CheckRight(WPayrollPrintFacility);
  if (DynCDS && MainRepParams() && MainRepParams()->Mode == mode)
    return;
  Mode = mode;
  TWSimpleTmpl::CreateParams(dataDef);
  // Set after the base call, so these parameters replace whatever the base left in RepParams.
  RepParams = std::make_unique<TWMainRepParams>(Mode);
  TWDDMngr* m = DDMngr = RepParams->DDMngr.get();
  // The resolver keeps a bare pointer to the manager held by RepParams. Code that replaces
  // RepParams must set DDMngr and this resolver again, or names would be looked up through a freed
  // object.
  FindComponentInstance = [m](const QString& name) { return m->ResolveStoredName(name); };
}

namespace {

// The workbook's side of the report's print: the filters and the month
// range the export carries between reports.
class TWMainRepXLExport : public TXLTemplateExport {
 public:
  using TXLTemplateExport::TXLTemplateExport;
  void AddExtraDataSets(std::vector<TObject*>& list) override {
    TXLTemplateExport::AddExtraDataSets(list);
    // The cast holds because CreateForExcel below builds this export only over a TWMainRepPrnTmpl.
    // The pointers added here stay owned by the template, so the list must not outlive it or free
    // them.
    auto* t = static_cast<TWMainRepPrnTmpl*>(Template);
    TWMainRepParams* p = t->MainRepParams();
    list.push_back(p->FixParams.get());
    list.push_back(p->DeptOUParams.get());
    list.push_back(p->MainParams.get());
    list.push_back(p->BPParams.get());
    if (t->XLMonths)
      list.push_back(t->XLMonths.get());
  }
};

}  // namespace

std::unique_ptr<TXLTemplateExport> TWMainRepPrnTmpl::CreateForExcel(TDataDef* dataDef,
                                                                    const TXLListObjects& listObjects) {
  const int mode = ModeOfDataDef(dataDef);
  TWMainRepCDSFrame::CheckModeRight(mode);
  wmrpApp().CheckRight(WPayrollPrintFacility);
  // The leading :: is needed, as the member of the same name would hide the free function. The
  // first lambda makes the template in the mode found above, the second the export that reads it.
  auto x = ::CreateForExcel(
      [mode](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TWMainRepPrnTmpl>(nullptr, mode); }, dataDef,
      listObjects,
      // The export reads the mode's own definition.
      [](TPrnTemplate* t, TDataDef* def, const TXLListObjects& objects) {
        return std::make_unique<TWMainRepXLExport>(t, t->AdjustDataDef(def), objects);
      });
  static_cast<TWMainRepPrnTmpl*>(x->Template)->PrepareForExcel(XLTableComment(x->DataDef->XL_BaseLOName, listObjects));
  return x;
}

void TWMainRepPrnTmpl::OpenData(bool inThread) {
  // The months reach a workbook's template after it was made.
  if (ForExcel)
    PrepareQuery();
  TWSimpleTmpl::OpenData(inThread);
}

// The main and back-pay modes can span several months and take the month-range runner; the other
// two are held to one month by the dialog.
TWRepPrgRunnerClass TWMainRepPrnTmpl::PrgRunnerClass() {
  if (Mode == wmrmMain || Mode == wmrmBP)
    return &TWRepPrgRunner::New<TWMMRepPrgRunner>;
  return &TWRepPrgRunner::New<TWRepPrgRunner>;
}

int TWMainRepPrnTmpl::GetEndMonth() { return MainRepParams() ? MainRepParams()->EndMonth : 0; }

void TWMainRepPrnTmpl::SetEndMonth(int month) {
  if (MainRepParams())
    MainRepParams()->EndMonth = month;
}

// Does nothing without a dataset or parameters. It runs more than once on the same template: after
// the frame's parameters are copied in, and again after the dialog changes them.
void TWMainRepPrnTmpl::PrepareQuery() {
  if (DynCDS && MainRepParams())
    MainRepParams()->PrepareDataSet(DynCDS->GetDataSetDef());
}

// Without parameters the value is left as the caller passed it.
void TWMainRepPrnTmpl::GetWPatReportVariable(int contentId, QVariant& value) {
  if (MainRepParams())
    MainRepParams()->GetReportVariable(contentId, value);
}

TPrnTemplate* MakeWMainRepDesignTmpl(TComponent* owner, TDataDef* dataDef) {
  return Create<TWMainRepPrnTmpl>(owner, dataDef);
}

// ---- the print dialog ----

void TWMainRepPrnDlg::AfterConstruction() {
  TZpdPrintDlg::AfterConstruction();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  // The frames one under the other, each as high as it makes itself.
  int top = 6;
  // Places a frame at the current top and moves top past it with a gap of 4: a first frame 60 high
  // sits at 6 and the next one at 70. BPParamsFrame comes last, so hiding it in LoadSetup leaves
  // no hole between the others.
  auto stack = [&](auto* frame) {
    frame->SetBounds(10, top, 500, frame->Height());
    top += frame->Height() + 4;
    return frame;
  };
  FixParamsFrame = stack(MakeControl<TWFixParamsFrame>(this, ts_Content, QStringLiteral("FixParamsFrame")));
  MonthFrame = stack(MakeControl<TWMonthFrame>(this, ts_Content, QStringLiteral("MonthFrame")));
  EndMonthFrame = stack(MakeControl<TWEndMonthFrame>(this, ts_Content, QStringLiteral("EndMonthFrame")));
  MainParamsFrame = stack(MakeControl<TWMMMainParamsFrame>(this, ts_Content, QStringLiteral("MainParamsFrame")));
  BPParamsFrame = stack(MakeControl<TWMMBPParamsFrame>(this, ts_Content, QStringLiteral("BPParamsFrame")));
  ts_DeptOU = AddPage(this, PageCtrl, "ts_DeptOU", "بخش و سازمان");
  DeptOUParamsFrame = FillPage<TWDeptOUParamsFrame>(this, ts_DeptOU, "DeptOUParamsFrame");
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  FilterFrame = FillPage<TFilterCDSFrame>(this, ts_Filter, "FilterFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  OrderFrame = FillPage<TSortOrderFrame>(this, ts_Order, "OrderFrame");
  // The inherited setup page goes behind the four pages added here, so this has to follow the last
  // AddPage.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
  PageCtrl->SetActivePage(ts_Content);
  // The pages grow to hold the frames (the tabs above them), and the
  // buttons below them move with the dialog's edge.
  const int dw = std::max(0, 540 - PageCtrl->Width()), dh = std::max(0, top + 40 - PageCtrl->Height());
  // The dialog only grows: a page control 500 wide gives dw 40, one 600 wide gives 0 and keeps its
  // width.
  SetClientWidth(ClientWidth() + dw);
  SetClientHeight(ClientHeight() + dh);
  PageCtrl->SetBounds(PageCtrl->Left(), PageCtrl->Top(), PageCtrl->Width() + dw, PageCtrl->Height() + dh);
  for (TControl* b : std::initializer_list<TControl*>{btn_Print, btn_BGPrint, btn_Preview, btn_Cancel})
    if (b)
      b->SetBounds(b->Left() + dw, b->Top() + dh, b->Width(), b->Height());
}

// Fills the controls from the template's parameters; ApplySetup is the way back. For another kind
// of template, or one without parameters, only the base's part is done.
void TWMainRepPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  auto* t = dynamic_cast<TWMainRepPrnTmpl*>(tpl);
  if (!t || !t->MainRepParams())
    return;
  TWMainRepParams& p = *t->MainRepParams();
  Mode = p.Mode;
  // Guards the index into the four titles.
  if (Mode >= 0 && Mode <= 3)
    SetText(wmrp(SWMainRepPrintPrefix) + QLatin1Char(' ') + wmrp(kWmrpTitles[Mode]));
  FixParamsFrame->SetParams(*p.FixParams);
  DeptOUParamsFrame->SetParams(*p.DeptOUParams);
  const int last = TWMonthDlg::ReadLastPostedMonth();
  // The control and depost reports are of one month.
  const bool single = Mode == wmrmDepost || Mode == wmrmPrePost;
  const int limitKind = Mode == wmrmPrePost ? wmrNextToPost : wmrPosted;
  MonthFrame->Setup(limitKind, p.Month, last);
  // Equal months open as a single month: 3 to 3 ticks the box, 3 to 5 shows a range. The one-month
  // modes pass Month as the end too, whatever EndMonth holds.
  EndMonthFrame->SetRange(single || p.EndMonth == p.Month, limitKind, last, single ? p.Month : p.EndMonth);
  // Ticked and locked, so ApplySetup finds a single month and sets EndMonth to Month.
  if (single) {
    EndMonthFrame->cb_SingleMonth->SetChecked(true);
    EndMonthFrame->cb_SingleMonth->SetEnabled(false);
  }
  // Visibility is also the switch for CheckSetup and ApplySetup: while the frame is hidden, its
  // values are neither validated nor written back.
  BPParamsFrame->SetVisible(!single);
  MainParamsFrame->SetParams(*p.MainParams);
  BPParamsFrame->SetParams(*p.BPParams);
  if (Mode == wmrmPrePost) {
    MainParamsFrame->cb_HideBPedRecs->SetEnabled(false);
    MainParamsFrame->btn_MainLogs->SetEnabled(false);
    MainParamsFrame->img_Arrow->SetVisible(false);
    MainParamsFrame->clb_HasArtCtrl->SetVisible(false);
  } else if (Mode == wmrmDepost) {
    MainParamsFrame->cb_HasMainData->SetEnabled(false);
  }
  TDataSetDef* dsd = p.DDMngr->MstDSD();
  FilterFrame->LoadFilterDef(dsd, p.FilterDef, true);
  OrderFrame->LoadFields(p.SortDef, dsd, true, false);
}

// The results of Validate are not read, so a frame can stop the print only by raising.
void TWMainRepPrnDlg::CheckSetup() {
  TZpdPrintDlg::CheckSetup();
  FixParamsFrame->Validate();
  DeptOUParamsFrame->Validate();
  MonthFrame->Validate();
  EndMonthFrame->Validate();
  MainParamsFrame->Validate();
  if (BPParamsFrame->Visible())
    BPParamsFrame->Validate();
  // Index 0 is the "all" choice, which has no effect in the control report. Yes goes on with index
  // 1, set here so that ApplySetup reads the corrected choice; any other answer aborts.
  if (Mode == wmrmPrePost && MainParamsFrame->cb_HasMainData->ItemIndex() == 0) {
    if (ShowMessageDlg(wmrp(SWMainRepPrePostAllAsk), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      Abort();
    MainParamsFrame->cb_HasMainData->SetItemIndex(1);
  }
}

void TWMainRepPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  TZpdPrintDlg::ApplySetup(tpl);
  auto* t = dynamic_cast<TWMainRepPrnTmpl*>(tpl);
  if (!t || !t->MainRepParams())
    return;
  // The voucher setting and the display form stay as the report has them.
  TWMainRepParams& p = *t->MainRepParams();
  FixParamsFrame->GetParams(*p.FixParams);
  DeptOUParamsFrame->GetParams(*p.DeptOUParams);
  p.Month = MonthFrame->GetMonth();
  // With the single-month box ticked the end frame's own month is ignored: month 3 with 5 left in
  // the end frame gives 3 to 3.
  p.EndMonth = EndMonthFrame->IsSingleMonth() ? p.Month : EndMonthFrame->GetMonth();
  MainParamsFrame->GetParams(*p.MainParams);
  if (BPParamsFrame->Visible())
    BPParamsFrame->GetParams(*p.BPParams);
  p.SortDef->SetSortList(OrderFrame->GetSortList(), p.DDMngr->MstDSD());
  // Has to come last, after every parameter is written. Outside a workbook OpenData does not
  // prepare the query itself, so the rows would otherwise be read in the conditions from before
  // the dialog.
  t->PrepareQuery();
}

// ---- the report's print ----

TPrnTemplate* TWMainRepCDSFrame::CreatePrnTemplate() { return Create<TWMainRepPrnTmpl>(nullptr, Mode); }

// CreatePrnTemplate gave the template this frame's mode, so Assign copies between parameters of
// one mode. The query is prepared after the copy and before the preview is set up over the list.
void TWMainRepCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  TWRepCDSFrame::PreparePrnTemplate(tmpl);
  auto* t = dynamic_cast<TWMainRepPrnTmpl*>(tmpl);
  if (!t || !t->MainRepParams())
    return;
  t->MainRepParams()->Assign(*GetMainRepParams());
  t->PrepareQuery();
  PreviewOverList(t, this);
}

TZpdPrintDlg* TWMainRepCDSFrame::CreatePrnDlg() {
  auto* d = Create<TWMainRepPrnDlg>(nullptr);
  // A first value only; LoadSetup replaces it with the mode of the template's parameters.
  d->Mode = Mode;
  return d;
}
