/*
 * Builds the setup dialog of the two- and three-level balance prints and moves its values to and
 * from the print's template. build makes a content page and, per level, a sort page and a pair of
 * filter pages; FormCreate lays the content out for the kind, and LoadSetup fills the pages from
 * the template. ApplySetup collects the sort lists and content values and hands them to
 * SetConditions, while the filter frames were given the template's filters at loading. Side and
 * level count are fixed per class, and a template that differs in either has no conditions loaded
 * or applied.
 */
#include "accounting/balances/ui/BalMDPrnDlg.h"

#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalCondDlg.h"
#include "accounting/balances/ui/BalMDPrnTmpl.h"
#include "client/AccHU.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/FilterCDSFrame.h"
#include "ui/framework/SortOrderFrame.h"

VIVUR_DEFINE_CLASS(TBalMDPrnDlgBase, TBalPrnDlgBase, nullptr, [](TClassBuilder<TBalMDPrnDlgBase>&) {})
VIVUR_DEFINE_CLASS(TBalMDPrnDlg, TBalMDPrnDlgBase, nullptr, [](TClassBuilder<TBalMDPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TBalMDDPrnDlg, TBalMDPrnDlgBase, nullptr, [](TClassBuilder<TBalMDDPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDBalMDPrnDlg, TBalMDPrnDlgBase, nullptr, [](TClassBuilder<TDBalMDPrnDlg>&) {})
VIVUR_DEFINE_CLASS(TDBalMDDPrnDlg, TBalMDPrnDlgBase, nullptr, [](TClassBuilder<TDBalMDDPrnDlg>&) {})

namespace {

// The static titles of the filter frames: [detail][levels - 2][level][amounts].
const char* const kTitles[2][2][3][2] = {
    {{{"شرايط حسابهاي سرگروه", "عمليات مالي حسابهاي سرگروه"}, {"شرايط حسابهاي جزيي", "عمليات مالي حسابهاي جزيي"}, {}},
     {{"شرايط حسابهاي سرگروه اصلي", "عمليات مالي سرگروه اصلي"},
      {"شرايط حسابهاي سرگروه فرعي", "عمليات مالي سرگروه فرعي"},
      {"شرايط حسابهاي جزيي", "عمليات مالي حسابهاي جزيي"}}},
    {{{"شرايط تفصيليهاي سرگروه", "عمليات مالي سرگروه"}, {"شرايط تفصيليهاي جزيي", "عمليات مالي تفصيليهاي جزيي"}, {}},
     {{"شرايط تفصيليهاي سرگروه اصلي", "عمليات مالي سرگروه اصلي"},
      {"شرايط تفصيليهاي سرگروه فرعي", "عمليات مالي سرگروه فرعي"},
      {"شرايط تفصيليهاي جزيي", "عمليات مالي تفصيليهاي جزيي"}}}};

TPageControl* flatPages(TComponent* owner, TTabSheet* sheet, const QString& name) {
  auto* pc = MakeControl<TPageControl>(owner, sheet, name);
  pc->SetAlign(alClient);
  return pc;
}

}  // namespace

// `levels` must be 2 or 3: it bounds the loops over the three-slot page arrays and, less 2,
// indexes kTitles.
TBalMDPrnDlgBase::TBalMDPrnDlgBase(TComponent* owner, bool detail, int levels)
    : TBalPrnDlgBase(owner), detail_(detail), levels_(levels) {}

#define VIVUR_BAL_MD_PRN_DLG_CREATE(Name) \
  Name* Name::Create(int kind, TBalCenterFrame* window) { return createAs<Name>(kind, window); }
VIVUR_BAL_MD_PRN_DLG_CREATE(TBalMDPrnDlg)
VIVUR_BAL_MD_PRN_DLG_CREATE(TBalMDDPrnDlg)
VIVUR_BAL_MD_PRN_DLG_CREATE(TDBalMDPrnDlg)
VIVUR_BAL_MD_PRN_DLG_CREATE(TDBalMDDPrnDlg)
#undef VIVUR_BAL_MD_PRN_DLG_CREATE

TBalMDPrnDlgBase* CreateBalMDPrnDlg(TBalCenterFrame* window, int kind) {
  // Kind 8 gets a three-level dialog, every other kind a two-level one. A null window counts as
  // the accounts side.
  const bool three = kind == brkThreeLevelPrint;
  if (window && window->IsDetail())
    return three ? static_cast<TBalMDPrnDlgBase*>(TDBalMDDPrnDlg::Create(kind, window))
                 : TDBalMDPrnDlg::Create(kind, window);
  return three ? static_cast<TBalMDPrnDlgBase*>(TBalMDDPrnDlg::Create(kind, window)) : TBalMDPrnDlg::Create(kind, window);
}

void TBalMDPrnDlgBase::build() {
  SizeAroundContent();
  ts_Content = AddPage(this, PageCtrl, "ts_Content", "محتوي");
  if (detail_)
    ContentFrame = FillPage<TDBalContentFrame>(this, ts_Content, "ContentFrame");
  else
    ContentFrame = FillPage<TBalContentFrame>(this, ts_Content, "ContentFrame");
  ts_Order = AddPage(this, PageCtrl, "ts_Order", "ترتيب");
  pc_Order = flatPages(this, ts_Order, QStringLiteral("pc_Order"));
  ts_Filter = AddPage(this, PageCtrl, "ts_Filter", "شرايط");
  pc_Filter = flatPages(this, ts_Filter, QStringLiteral("pc_Filter"));
  const char* rows = detail_ ? "تفصيليها" : "حسابها";
  const char* rowFrame = detail_ ? "DetFilterFrame%1" : "AccFilterFrame%1";
  const char* rowPage = detail_ ? "ts_DetFilter%1" : "ts_AccFilter%1";
  // Levels count from 1 and the arrays from 0, so level 2 fills slot 1 with ts_Order2, SortFrame2,
  // pc_Filter2 and so on.
  for (int l = 1; l <= levels_; ++l) {
    const QByteArray caption = BalMDLevelName(detail_, levels_, l).toUtf8();
    // Returns a temporary whose constData() lives until the end of the calling statement, so the
    // pointer must not be kept. The caption is a named variable because two statements use it.
    auto name = [l](const char* pattern) { return QString::fromLatin1(pattern).arg(l).toLatin1(); };
    ts_Orders[l - 1] = AddPage(this, pc_Order, name("ts_Order%1").constData(), caption.constData());
    SortFrames[l - 1] = FillPage<TSortOrderFrame>(this, ts_Orders[l - 1], name("SortFrame%1").constData());
    ts_Filters[l - 1] = AddPage(this, pc_Filter, name("ts_Filter%1").constData(), caption.constData());
    pc_Filters[l - 1] = flatPages(this, ts_Filters[l - 1], QString::fromLatin1(name("pc_Filter%1")));
    TTabSheet* rowSheet = AddPage(this, pc_Filters[l - 1], name(rowPage).constData(), rows);
    RowFilterFrames[l - 1] = FillPage<TFilterCDSFrame>(this, rowSheet, name(rowFrame).constData());
    // The second level of a three-level detail dialog reads kTitles[1][1][1]: entry 0 titles the
    // row conditions, entry 1 the amounts.
    TitleFilterFrame(RowFilterFrames[l - 1], kTitles[detail_][levels_ - 2][l - 1][0]);
    TTabSheet* amntSheet = AddPage(this, pc_Filters[l - 1], name("ts_AmntFilter%1").constData(), "عمليات");
    AmntFilterFrames[l - 1] = FillPage<TFilterCDSFrame>(this, amntSheet, name("AmntFilterFrame%1").constData());
    TitleFilterFrame(AmntFilterFrames[l - 1], kTitles[detail_][levels_ - 2][l - 1][1]);
  }
  // The printer page stays last.
  if (ts_PrintSetup)
    ts_PrintSetup->SetPageIndex(PageCtrl->PageCount() - 1);
}

void TBalMDPrnDlgBase::FormCreate(TObject*) {
  // The classified kinds' captions begin with "چاپ" already.
  SetCaption((detail_ ? DetBalanceReportKindName(kind_) : BalanceReportKindName(kind_)) + QStringLiteral(" - ") +
             BalanceColumnsName(ColumnsKind()));
  const TArtParams& p = window_->ArtParams();
  ContentFrame->Setup(p.AllDepts, kind_, ColumnsKind(), p.Dept);
  PageCtrl->SetActivePage(ts_Content);
}

void TBalMDPrnDlgBase::CheckSetup() {
  // Raises on a bad level or code range, so the printer settings are not checked until the content
  // passes.
  ContentFrame->ValidateContent();
  TZpdPrintDlg::CheckSetup();
}

void TBalMDPrnDlgBase::LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) {
  // The cast gives null for other print targets; those and templates of another shape skip this
  // step, but their printer setup is still loaded below.
  if (auto* t = dynamic_cast<TBalMDPrnTmplBase*>(tpl); t && t->IsDetailSide() == detail_ && t->Levels() == levels_)
    LoadFromTmpl(t);
  TZpdPrintDlg::LoadSetup(callingFrame, tpl);
  ContentFrame->FocusFirst();
}

void TBalMDPrnDlgBase::ApplySetup(IZpdPrintTarget* tpl) {
  if (auto* t = dynamic_cast<TBalMDPrnTmplBase*>(tpl); t && t->IsDetailSide() == detail_ && t->Levels() == levels_)
    ApplyToTmpl(t);
  TZpdPrintDlg::ApplySetup(tpl);
}

void TBalMDPrnDlgBase::LoadFromTmpl(TBalMDPrnTmplBase* t) {
  for (int l = 1; l <= levels_; ++l) {
    // The row conditions work on the base definition of the side, the amounts and the sort on the
    // level's own definition.
    RowFilterFrames[l - 1]->LoadFilterDef(BalanceRowsBaseDef(detail_), t->AccFilter(l), true);
    // Set before LoadFilterDef, so that the frame has the restriction when it receives the level's
    // fields.
    AmntFilterFrames[l - 1]->SetOnFieldFilter(
        [](TDataSetDef* def, TDDField* f, bool& accept) { BalAmountFieldFilter(def, f, accept); });
    AmntFilterFrames[l - 1]->LoadFilterDef(t->LevelDef(l), t->AmountFilter(l), true);
    SortFrames[l - 1]->LoadFields(t->Sort(l), t->LevelDef(l), true, true);
  }
  const TBalMDConds m = t->Conds();
  TBalRowConds c;
  c.StartCode = m.StartCode;
  c.EndCode = m.EndCode;
  c.RemCtrl = 0;
  if (levels_ == 3) {
    // Three levels are given by the first alone; with levels ending at 20 it can be at most 18.
    c.ThreeLevelStart = m.MasterLevel;
  } else {
    // One load serves kinds 7 and 9, which read different fields. Levels 2 and 4 give
    // TwoLevelStart 2, FirstLevel 2 and SecondLevel 4.
    c.TwoLevelStart = c.FirstLevel = m.MasterLevel;
    c.SecondLevel = m.DetailLevel;
  }
  c.IncludePrevLeaves = false;
  c.Level = 0;
  c.TreeCtrl = 0;
  c.KeepZeroedSum = m.KeepZeroedSum;
  c.AppCtrl = m.AppCtrl;
  c.CodeSetKey = -1;
  c.SetKey = -1;
  c.RootDet = -2;
  ContentFrame->WriteControls(c);
}

void TBalMDPrnDlgBase::ApplyToTmpl(TBalMDPrnTmplBase* t) {
  // Starts from the template's present conditions, so that what the dialog does not set, such as
  // DetailLevel in a three-level print, keeps its value.
  TBalMDConds m = t->Conds();
  QString* sorts[] = {&m.MasterSort, &m.DetailSort, &m.SubDetailSort};
  for (int l = 1; l <= levels_; ++l)
    *sorts[l - 1] = SortFrames[l - 1]->GetSortList();
  TBalRowConds c;
  // ReadControls writes just the values the kind uses and the rest of `c` stays at -1 or empty.
  // Each branch below must therefore read its own kind's fields: FirstLevel of a kind 7 dialog
  // would not be filled.
  ContentFrame->ReadControls(c);
  m.StartCode = c.StartCode;
  m.EndCode = c.EndCode;
  m.AppCtrl = c.AppCtrl;
  m.KeepZeroedSum = c.KeepZeroedSum;
  if (kind_ == brkThreeLevelPrint) {
    m.MasterLevel = c.ThreeLevelStart;
  } else if (kind_ == brkFreeLevelsPrint) {
    m.MasterLevel = c.FirstLevel;
    m.DetailLevel = c.SecondLevel;
  } else {
    // The second level of a two-level print is the one under the first;
    // the window keeps it as the free levels' second, so it stays a level
    // a later free-levels print can start from.
    m.MasterLevel = c.TwoLevelStart;
    m.DetailLevel = m.MasterLevel + 1;
  }
  // Stores the values, copies them to the window and rebuilds the query, so everything in `m` has
  // to be complete by now.
  t->SetConditions(m);
}
