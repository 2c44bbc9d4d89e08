/*
 * Runs the setup dialogs of the balance window's prints, for accounts and for details. build makes
 * the full set of pages, and FormCreate then frees those the print kind does not use and clears
 * their pointers, so the later methods test a pointer instead of the kind. LoadSetup fills the
 * pages from the template and ApplySetup writes them back, each choosing its path by the
 * template's actual class: flat print or code-set print. The detail dialog replaces the page texts
 * and this choice, but shares the flat path with the account dialog.
 */
#include "accounting/balances/ui/BalPrnDlg.h"

#include "accounting/accounts/ui/DetCSPrnTmpl.h"
#include "accounting/balances/ui/AccCSPrnTmpl.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalCondDlg.h"
#include "accounting/balances/ui/Rep4PrnTmpl.h"
#include "client/AccHU.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/SortOrderFrame.h"
#include "ui/framework/VivURParams.h"

VIVUR_DEFINE_CLASS(TBalPrnDlgBase, TZpdPrintDlg, nullptr, [](TClassBuilder<TBalPrnDlgBase>&) {})
VIVUR_DEFINE_CLASS(TBalPrnDlg, TBalPrnDlgBase, nullptr, [](TClassBuilder<TBalPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDBalPrnDlg, TBalPrnDlg, nullptr, [](TClassBuilder<TDBalPrnDlg>&) {})

namespace {

// The content frame is 540 wide; the dialog grows around it.
constexpr int kBpdWidth = 560, kBpdHeight = 560, kGrowth = kBpdHeight - 420;

// FormCreate leaves the "چاپ " prefix off the captions of these kinds.
bool isClassifiedPrint(int kind) {
  return kind == brkTwoLevelPrint || kind == brkThreeLevelPrint || kind == brkFreeLevelsPrint;
}

// Builds the pages for either side; `Frame` is the side's content frame, and the four texts name
// and title its rows' condition page. Every page is made here whatever the kind, as FormCreate
// does the trimming.
template <class Frame>
void buildPrnPages(TBalPrnDlg* d, const char* rowsPage, const char* rowsCaption, const char* rowsFrame,
                   const char* rowsTitle) {
  d->SizeAroundContent();
  d->ts_Content = AddPage(d, d->PageCtrl, "ts_Content", "محتوي");
  d->ContentFrame = FillPage<Frame>(d, d->ts_Content, "ContentFrame");
  d->ts_Order = AddPage(d, d->PageCtrl, "ts_Order", "ترتيب");
  d->SortFrame = FillPage<TSortOrderFrame>(d, d->ts_Order, "SortFrame");
  d->ts_Filter = AddPage(d, d->PageCtrl, "ts_Filter", "شرايط");
  // The two condition pages sit in a page control of their own inside ts_Filter, which is why
  // FormCreate has to move the amount frame out when a tree drops that control.
  d->pc_Filter = MakeControl<TPageControl>(d, d->ts_Filter, QStringLiteral("pc_Filter"));
  d->pc_Filter->SetAlign(alClient);
  d->ts_AccFilter = AddPage(d, d->pc_Filter, rowsPage, rowsCaption);
  d->AccFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_AccFilter, rowsFrame);
  d->TitleFilterFrame(d->AccFilterFrame, rowsTitle);
  d->ts_AmountFilter = AddPage(d, d->pc_Filter, "ts_AmountFilter", "عمليات");
  d->AmountFilterFrame = FillPage<TFilterCDSFrame>(d, d->ts_AmountFilter, "AmountFilterFrame");
  d->TitleFilterFrame(d->AmountFilterFrame, "شرايط عمليات مالي");
  // The printer page stays last.
  if (d->ts_PrintSetup)
    d->ts_PrintSetup->SetPageIndex(d->PageCtrl->PageCount() - 1);
}

// A code-set print's choices on the pages: its sort over the lines'
// definition, and the content frame with every row of the side, the show
// mode, the zeroed-lines flag and the code set.
void loadCodeSet(TBalPrnDlg* d, TSortDef* sort, TDataSetDef* linesDef, TBalRowConds c) {
  // Either frame may be absent, so the sort and the content are loaded independently.
  if (d->SortFrame)
    d->SortFrame->LoadFields(sort, linesDef, false, true);
  if (!d->ContentFrame)
    return;
  // `c` is this function's own copy: these two settings reach the controls but not the caller's
  // conditions.
  c.IncludePrevLeaves = true;
  c.SetKey = -1;
  d->ContentFrame->WriteControls(c);
}

// The pages' choices over the template's: show mode, zeroed-lines flag and
// code set in `c`, the sort list returned.
QString readCodeSet(TBalPrnDlg* d, TSortDef* sort, TBalRowConds& c) {
  // A missing page changes nothing: `c` keeps the values the caller put in from the template, and
  // the sort falls back to its present list.
  if (d->ContentFrame)
    d->ContentFrame->ReadControls(c);
  return d->SortFrame ? d->SortFrame->GetSortList() : sort->IndexList();
}

}  // namespace

// ---- the shared base ----

int TBalPrnDlgBase::ColumnsKind() const { return window_->Cols8(); }

// Widens the dialog to 560 and adds kGrowth, 560 - 420 = 140, to its height, so the page control
// becomes 552 by 510. The buttons move from where they stand, 100 right and 140 down, so a second
// call would shift them again.
void TBalPrnDlgBase::SizeAroundContent() {
  SetClientWidth(kBpdWidth);
  SetClientHeight(kBpdHeight);
  PageCtrl->SetBounds(4, 4, kBpdWidth - 8, 370 + kGrowth);
  for (TBitBtn* b : {btn_Print, btn_BGPrint, btn_Preview, btn_Cancel})
    if (b)
      b->SetBounds(b->Left() + (kBpdWidth - 460), b->Top() + kGrowth, b->Width(), b->Height());
}

// The title is a sibling of the frame, placed on the frame's parent. A frame given another parent
// later leaves its title behind, as the tree's amount frame does in FormCreate.
void TBalPrnDlgBase::TitleFilterFrame(TFilterCDSFrame* frame, const char* caption) {
  auto* p = MakeControl<TPanel>(this, frame->Parent(), frame->Name() + QStringLiteral("Title"));
  p->SetBounds(0, 0, kBpdWidth - 20, 24);
  p->SetAlign(alTop);
  p->SetCaption(u(caption));
}

// ---- the flat prints' dialogs ----

TBalPrnDlg* TBalPrnDlg::Create(int kind, TBalCenterFrame* window) { return createAs<TBalPrnDlg>(kind, window); }

TDBalPrnDlg* TDBalPrnDlg::Create(int kind, TBalCenterFrame* window) { return createAs<TDBalPrnDlg>(kind, window); }

void TBalPrnDlg::build() {
  buildPrnPages<TBalContentFrame>(this, "ts_AccFilter", "حسابها", "AccFilterFrame", "شرايط حسابها");
}

// The detail side's condition page and frame land in ts_AccFilter and AccFilterFrame too; only
// their component names and captions differ.
void TDBalPrnDlg::build() {
  buildPrnPages<TDBalContentFrame>(this, "ts_DetFilter", "تفصيليها", "DetFilterFrame", "شرايط تفصيليها");
}

QString TBalPrnDlg::kindCaption() const { return BalanceReportKindName(kind_); }

QString TDBalPrnDlg::kindCaption() const { return DetBalanceReportKindName(kind_); }

// The definition the row conditions are written over; the amount conditions use the template's
// run-time definition instead. The flag selects the detail side.
TDataSetDef* TBalPrnDlg::baseDef() const { return BalanceRowsBaseDef(false); }

TDataSetDef* TDBalPrnDlg::baseDef() const { return BalanceRowsBaseDef(true); }

// Cuts the pages down to what the kind uses. Each freed page takes the pointers to its contents
// with it, because the load and apply methods rely on null for a page that is gone.
void TBalPrnDlg::FormCreate(TObject*) {
  // Only the free and tree kinds keep conditions.
  if (kind_ != brkFree && kind_ != brkTree) {
    ts_Filter->Free();
    ts_Filter = nullptr;
    pc_Filter = nullptr;
    ts_AccFilter = ts_AmountFilter = nullptr;
    AccFilterFrame = AmountFilterFrame = nullptr;
  }
  // With the conditions already gone above, the account side's summary voucher is left without
  // content, order or conditions, so the dialog opens on the print setup page. The detail side
  // keeps its content and order pages for this kind.
  if (!isDetail() && kind_ == brkSummaryVoucher) {
    ts_Content->Free();
    ts_Content = nullptr;
    ContentFrame = nullptr;
    ts_Order->Free();
    ts_Order = nullptr;
    SortFrame = nullptr;
  }
  if (kind_ == brkTree) {
    // A tree has amount conditions only: the amount frame fills the page.
    AmountFilterFrame->SetParent(ts_Filter);
    // Freed only after the amount frame has moved to ts_Filter; while still a child of this
    // control the frame would go with it.
    pc_Filter->Free();
    pc_Filter = nullptr;
    ts_AccFilter = ts_AmountFilter = nullptr;
    AccFilterFrame = nullptr;
  }
  PageCtrl->SetActivePage(ts_Content ? ts_Content : ts_PrintSetup);
  SetCaption((isClassifiedPrint(kind_) ? QString() : u("چاپ ")) + kindCaption() + QStringLiteral(" - ") +
             BalanceColumnsName(ColumnsKind()));
  // The content frame is set up here with the window's department choices, the kind and the width,
  // before LoadSetup writes values into it.
  if (ContentFrame) {
    const TArtParams& p = window_->ArtParams();
    ContentFrame->Setup(p.AllDepts, kind_, ColumnsKind(), p.Dept);
  }
}

void TBalPrnDlg::CheckSetup() {
  if (ContentFrame)
    ContentFrame->ValidateContent();
  TZpdPrintDlg::CheckSetup();
}

// The pages are filled before the base loads its own setup, and the focus is set last. A template
// of none of the three classes gets the base's part only.
void TBalPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* t4 = dynamic_cast<TRep4PrnTmpl*>(tpl))
    LoadFromRep4Tmpl(t4);
  else if (auto* t8 = dynamic_cast<TRep8PrnTmpl*>(tpl))
    LoadFromRep8Tmpl(t8);
  else if (auto* cs = dynamic_cast<TAccCSPrnTmpl*>(tpl))
    LoadFromCodeSetTmpl(cs);
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (ContentFrame)
    ContentFrame->FocusFirst();
}

// Writes the pages' choices into the template before the base applies its own part.
void TBalPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t4 = dynamic_cast<TRep4PrnTmpl*>(tpl))
    ApplyToRep4Tmpl(t4);
  else if (auto* t8 = dynamic_cast<TRep8PrnTmpl*>(tpl))
    ApplyToRep8Tmpl(t8);
  else if (auto* cs = dynamic_cast<TAccCSPrnTmpl*>(tpl))
    ApplyToCodeSetTmpl(cs);
  TZpdPrintDlg::ApplySetup(tpl);
}

// Goes straight to TZpdPrintDlg and not through TBalPrnDlg, whose choice is for the account
// templates. One test for the flat base class covers both widths here.
void TDBalPrnDlg::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  if (auto* cs = dynamic_cast<TDetCSPrnTmpl*>(tpl))
    LoadFromCodeSetTmpl(cs);
  else if (auto* t = dynamic_cast<TBalFlatPrnTmpl*>(tpl))
    loadFromFlat(t);
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  if (ContentFrame)
    ContentFrame->FocusFirst();
}

// Mirrors LoadSetup's choice, so a template is written by the same path that filled the pages.
void TDBalPrnDlg::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* cs = dynamic_cast<TDetCSPrnTmpl*>(tpl))
    ApplyToCodeSetTmpl(cs);
  else if (auto* t = dynamic_cast<TBalFlatPrnTmpl*>(tpl))
    applyToFlat(t);
  TZpdPrintDlg::ApplySetup(tpl);
}

// The four-column and eight-column entries differ only in the template's type; both widths run
// through loadFromFlat and applyToFlat.
void TBalPrnDlg::LoadFromRep4Tmpl(TRep4PrnTmpl* tmpl) { loadFromFlat(tmpl); }

void TBalPrnDlg::ApplyToRep4Tmpl(TRep4PrnTmpl* tmpl) { applyToFlat(tmpl); }

void TBalPrnDlg::LoadFromRep8Tmpl(TRep8PrnTmpl* tmpl) { loadFromFlat(tmpl); }

void TBalPrnDlg::ApplyToRep8Tmpl(TRep8PrnTmpl* tmpl) { applyToFlat(tmpl); }

void TBalPrnDlg::loadFromFlat(TBalFlatPrnTmpl* t) {
  // The summary voucher's conditions are fixed.
  if (!t->IsDetailSide() && !t->Cols8() && t->ReportKind() == brkSummaryVoucher)
    return;
  // Present for the free and tree kinds only. A tree has no AccFilterFrame, so it loads just the
  // amount conditions.
  if (ts_Filter) {
    if (AccFilterFrame)
      AccFilterFrame->LoadFilterDef(baseDef(), t->AccFilter(), true);
    // Set before the load below, so the choice of amount fields is already in force when the
    // definition is read.
    AmountFilterFrame->SetOnFieldFilter(
        [](TDataSetDef* def, TDDField* f, bool& accept) { BalAmountFieldFilter(def, f, accept); });
    AmountFilterFrame->LoadFilterDef(t->RunTimeDef(), t->AmountFilter(), true);
  }
  if (SortFrame)
    SortFrame->LoadFields(t->Sort(), t->RunTimeDef(), false, true);
  if (ContentFrame) {
    // A copy: the -1 values below go to the controls and leave the template's own conditions as
    // they are.
    TBalRowConds c = t->Conds();
    // The print levels and the code-pattern set are not a flat print's.
    c.TwoLevelStart = c.ThreeLevelStart = c.FirstLevel = c.SecondLevel = -1;
    c.CodeSetKey = -1;
    ContentFrame->WriteControls(c);
  }
}

void TBalPrnDlg::applyToFlat(TBalFlatPrnTmpl* t) {
  if (!t->IsDetailSide() && !t->Cols8() && t->ReportKind() == brkSummaryVoucher) {
    // Starts from fresh conditions, not the template's, so no earlier choice or sort list carries
    // over into the summary voucher. The pages are not read at all.
    TBalRowConds c;
    c.RemCtrl = 0;
    c.SetKey = -1;
    c.IncludePrevLeaves = false;
    c.Level = 0;
    c.TreeCtrl = 1;
    c.KeepZeroedSum = false;
    c.AppCtrl = 1;
    t->SetConditions(c);
    return;
  }
  // Starts from the template's conditions, so whatever the present pages do not supply keeps its
  // value; without a SortFrame, for one, the old SortList stays.
  TBalRowConds c = t->Conds();
  if (SortFrame)
    c.SortList = SortFrame->GetSortList();
  if (ContentFrame)
    ContentFrame->ReadControls(c);
  t->SetConditions(c);
}

void TBalPrnDlg::LoadFromCodeSetTmpl(TAccCSPrnTmpl* tmpl) {
  // Every account (the tree control's last item), at the general accounts'
  // level.
  TBalRowConds c;
  // Without the application the level keeps the default of TBalRowConds.
  c.Level = AccCltApp() ? AccCltApp()->SysInf().AccMainLevel : c.Level;
  c.TreeCtrl = 3;
  c.KeepZeroedSum = tmpl->KeepZeroed;
  c.AppCtrl = tmpl->ShowMode;
  c.CodeSetKey = tmpl->CodeSetKey;
  loadCodeSet(this, tmpl->SortDef, tmpl->RunDSD, c);
}

// The template's present values go in first, so a dialog without a content page hands them back
// unchanged. Only the show mode, the zeroed-lines flag, the sort and the code set return; the
// level and tree control set on loading serve the controls alone.
void TBalPrnDlg::ApplyToCodeSetTmpl(TAccCSPrnTmpl* tmpl) {
  TBalRowConds c;
  c.AppCtrl = tmpl->ShowMode;
  c.KeepZeroedSum = tmpl->KeepZeroed;
  c.CodeSetKey = tmpl->CodeSetKey;
  const QString sort = readCodeSet(this, tmpl->SortDef, c);
  tmpl->SetParams(c.AppCtrl, c.KeepZeroedSum, sort, c.CodeSetKey);
}

// Level 1, TreeCtrl 2 and RootDet -2 only position the detail content frame; ApplyToCodeSetTmpl
// passes none of them on.
void TDBalPrnDlg::LoadFromCodeSetTmpl(TDetCSPrnTmpl* tmpl) {
  TBalRowConds c;
  c.Level = 1;
  c.TreeCtrl = 2;
  c.KeepZeroedSum = tmpl->SumZeroed;
  c.AppCtrl = tmpl->RowsMode;
  c.CodeSetKey = tmpl->CodeSetKey;
  c.RootDet = -2;
  loadCodeSet(this, tmpl->SortDef, tmpl->RunDSD, c);
}

// The detail template keeps the show mode as RowsMode and the flag as SumZeroed. With RowsMode 2
// and no content frame, PrepareForCodeSet receives 2 again.
void TDBalPrnDlg::ApplyToCodeSetTmpl(TDetCSPrnTmpl* tmpl) {
  TBalRowConds c;
  c.AppCtrl = tmpl->RowsMode;
  c.KeepZeroedSum = tmpl->SumZeroed;
  c.CodeSetKey = tmpl->CodeSetKey;
  const QString sort = readCodeSet(this, tmpl->SortDef, c);
  tmpl->PrepareForCodeSet(c.AppCtrl, c.KeepZeroedSum, sort, c.CodeSetKey);
}
