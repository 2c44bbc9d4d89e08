/*
 * Shows the flat detail balances in four or eight columns as report frames docked to the detail
 * balance window. TDetBalRepFrame turns the row conditions into the where clause, the required
 * fields, the sort index and the captions; the two subclasses differ in the calculator that fills
 * the amount columns from the window's balance dataset and in the child frame they make.
 * Conditions go back to the window through storeSettings, so the next report can start from them.
 * RegisterDetBalanceReports connects the report kinds to ShowDetFlat.
 */
#include "accounting/balances/ui/DRep4CDSFrame.h"

#include "accounting/accounts/RepAmnt.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/BalanceOpeners.h"
#include "accounting/balances/ui/BalanceRepFuncs.h"
#include "accounting/balances/ui/DBal4BaseDD_DM.h"
#include "accounting/balances/ui/DBalCenterFrame.h"
#include "accounting/balances/ui/DetBalanceCalcers.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"

#include <mutex>

// These classes get no factory: their constructors need a kind, a window and a form definition, so
// they are made by explicit calls.
VIVUR_DEFINE_CLASS(TDetBalRepFrame, TAccBalRepFrame, nullptr, [](TClassBuilder<TDetBalRepFrame>&) {})
VIVUR_DEFINE_CLASS(TDRep4CDSFrame, TDetBalRepFrame, nullptr, [](TClassBuilder<TDRep4CDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDRep8CDSFrame, TDetBalRepFrame, nullptr, [](TClassBuilder<TDRep8CDSFrame>&) {})

namespace {

// Stored kinds of the detail conditions and of the balance conditions.
constexpr int kDr4cfDetConds = 2, kDr4cfAmount4Conds = 10, kDr4cfAmount8Conds = 11;
// Menu Tags the user's levels decide: the detail-by-accounts items, the
// documents.
constexpr int kTagDetAccs = 22, kTagDocs = 17;
constexpr quint16 kDr4cfKeyF8 = 0x77;
// Modifier bits are or-ed onto the key code: Ctrl+F8 is 0x4077, Shift+F8 is 0x2077, and
// Ctrl+Shift+F8 is 0x6077.
constexpr quint16 kCtrl = 0x4000, kShift = 0x2000;

}  // namespace

TDetBalRepFrame::TDetBalRepFrame(int cols8, int kind, TDBalCenterFrame* window, TChildFrame* parentFrame, int formDef)
    : TAccBalRepFrame(DetBalRepSide(), cols8, kind, window, parentFrame, formDef, DBalanceDetTreeDef(cols8)) {
  // The base constructor has run by now, so its condition objects exist; their kinds are changed
  // here to the detail ones, and the amount conditions differ by column count.
  AccConds()->Kind = kDr4cfDetConds;
  AmountConds()->Kind = cols8 ? kDr4cfAmount8Conds : kDr4cfAmount4Conds;
}

QStringList TDetBalRepFrame::DfmResources() const {
  // Starts from TMasterCDSFrame's list, not the direct base's, and adds the shared account layout
  // itself. The layout of the four or eight columns comes last, since it builds on the shared one.
  return TMasterCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/balancesforms/TAccBalRepFrame.dfm"))
                                         << DfmResourceText(Cols8()
                                                                ? QStringLiteral(":/balancesforms/TDRep8CDSFrame.dfm")
                                                                : QStringLiteral(":/balancesforms/TDRep4CDSFrame.dfm"));
}

// Null when the frame has no window or the window is not a detail one; callers that use the result
// must allow for that.
TDBalCenterFrame* TDetBalRepFrame::DetWindow() const { return dynamic_cast<TDBalCenterFrame*>(BalWindow()); }

void TDetBalRepFrame::GetVirtualValue(int contentId, QVariant& value) const {
  // The value is emptied first, so a frame without a window answers with an empty value and not
  // with the caller's old one.
  value = QVariant();
  if (!BalWindow())
    return;
  const TBalShownTexts& t = BalWindow()->ShownTexts();
  switch (contentId) {
    case 106: value = t.Acc; break;
    case 107: value = t.DetNums; break;
    case 108: value = t.CalcTime; break;
    case 109: value = RowDesc; break;
    case 110: value = CodeRangeText; break;
    case 111: value = OrderText; break;
    case 112: value = AccCondText; break;
    case 113: value = ClassText; break;
    // Ids outside 106 to 113 go on to the base, which is reached only when there is a window.
    default: TAccBalRepFrame::GetVirtualValue(contentId, value);
  }
}

void TDetBalRepFrame::BuildQuery() {
  const TBalRowConds c = Conds();
  DynCDS->SetWhereStr(BuildDetBalanceWhere(Kind(), c.StartCode, c.EndCode, c.Level, c.IncludePrevLeaves, c.TreeCtrl,
                                           ParentKey, c.SetKey, c.RootDet, c.NameSearch, c.CodePattern, AccConds(),
                                           ReportDef()));
  // The where clause has just changed, so the dataset's prepared XML no longer matches it and must
  // be marked stale.
  DynCDS->MarkXMLStale();
}

void TDetBalRepFrame::AddRequiredFields() {
  UseDetBalanceFields(DynCDS.get(), Sort(), Kind());
  // What the calculator binds and the drill-downs read, whatever the form
  // shows.
  TDataSetDef* def = ReportDef();
  // These fields are requested by name even when the chosen form has no column for them; dropping
  // one would break the calculation or a drill-down, not the visible grid.
  for (const char* f : {"det_Code", "det_Name", "det_DeptFree", "det_Dept", "det_ChildrenDigitCount"})
    def->UseFieldByName(QString::fromLatin1(f), true);
  DynCDS->MarkXMLStale();
}

void TDetBalRepFrame::ApplySortIndex() { SetDetBalanceSortIndex(DynCDS.get(), ReportDef(), Sort(), Kind()); }

void TDetBalRepFrame::storeSettings() {
  // Without a detail window there is nowhere to keep the settings, and they are dropped quietly.
  TDBalCenterFrame* w = DetWindow();
  if (!w)
    return;
  const TBalRowConds c = Conds();
  // The arguments are positional and the names differ: AppCtrl is stored as the show mode,
  // SortList as the sort, and RootDet with its caption as the root group.
  w->StoreRepSettings(c.StartCode, c.EndCode, c.NameSearch, c.CodePattern, c.AppCtrl, c.KeepZeroedSum, c.TreeCtrl,
                      c.Level, c.IncludePrevLeaves, c.SetKey, c.SortList, c.RootDet, c.RootDetCaption);
}

void TDetBalRepFrame::takeCaptions() {
  const TBalRowConds c = Conds();
  const int kind = Kind();
  RowDesc = DetBalanceReportTitle(kind, c.Level, c.IncludePrevLeaves, SetName, ParentName, ParentCode, -1, -1);
  CodeRangeText = BalRangeText(kind, c.StartCode, c.EndCode);
  OrderText = DetBalanceSortCaption(ReportDef(), kind, Sort());
  AccCondText = DetBalanceFilterCaption(kind, c.TreeCtrl, c.AppCtrl, c.Level, c.IncludePrevLeaves, c.NameSearch,
                                        c.CodePattern, AccConds(), AmountConds());
  // The root group limits only the kinds 1 to 3.
  const bool classed = kind >= brkOperational && kind <= brkFree;
  // For other kinds the root group is replaced by -2 and an empty name: a set report with RootDet
  // 7 is still captioned as covering every class, since the 7 does not limit it.
  ClassText = DetClassCaption(classed ? c.RootDet : -2, classed ? c.RootDetCaption : QString());
}

// Builds the drill-down menu in display order. A separator carries the Tag of the group it opens,
// so that the rule deciding on a group by its Tag covers its separator too.
void TDetBalRepFrame::buildMenus() {
  auto drill = [this](const char* name, const char* caption, int tag, quint16 shortCut = 0) {
    return addMenuItem(QString::fromLatin1(name), u(caption), tag, shortCut, true);
  };
  auto separator = [this](int tag) { addMenuItem(QString(), QStringLiteral("-"), tag, 0, false); };
  mi_DisplaySubDet = addMenuItem(QStringLiteral("mi_DisplaySubDet"), u("اطلاعات زيرگروه تفصيلي"), 0, 0, false);
  // This item is added without the drill flag and gets its click handler here; the items made by
  // drill pass true instead.
  mi_DisplaySubDet->OnClick = [this](TObject* s) { mi_DisplaySubAccClick(s); };
  mi_DetTrans = drill("mi_DetTrans", "ريز عمليات تفصيلي", 0, kCtrl | kDr4cfKeyF8);
  mi_DetDateLedger = drill("mi_DetDateLedger", "خلاصه عمليات تفصيلي", 0, kDr4cfKeyF8);
  mi_DetLedger = drill("mi_DetLedger", "دفتر تفصيلي", 0, kShift | kDr4cfKeyF8);
  separator(kTagDetAccs);
  mi_DetAcc = drill("mi_DetAcc", "تفكيك تفصيلي به حسابها (سرجمع)", kTagDetAccs, kCtrl | kShift | kDr4cfKeyF8);
  mi_DetTransAcc = drill("mi_DetTransAcc", "تفكيك تفصيلي به حسابها (گروه بندي شده)", kTagDetAccs);
  separator(kTagDocs);
  mi_DetDueDateLedger = drill("mi_DetDueDateLedger", "خلاصه وضعیت سررسید تفصیلی", kTagDocs);
  mi_DetDoc = drill("mi_DetDoc", "تفكيك تفصيلي به مدارك (سرجمع)", kTagDocs);
  mi_DetTransDoc = drill("mi_DetTransDoc", "تفكيك تفصيلي به مدارك (گروه بندي شده)", kTagDocs);
  // The button may be absent, so the menu is attached only when there is one.
  if (btn_View)
    btn_View->SetDropdownMenu(menu_Display);
}

void TDetBalRepFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  TAccBalRepFrame::FrameKeyDown(key, shift);
  // Keeps just Ctrl, Shift and Alt, so other bits in the shift state do not spoil the comparison.
  // Alt stays in the mask so that Ctrl+Shift+Alt+F8 does not match.
  const unsigned mods = shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt));
  if (key == kDr4cfKeyF8 && mods == ((1u << ssCtrl) | (1u << ssShift))) {
    // The popup handler runs before the tests, so the item's visibility and enabled state are
    // judged after it and not as the last opening of the menu left them.
    menu_DisplayPopup(nullptr);
    if (btn_View && btn_View->Visible() && btn_View->Enabled() && mi_DetAcc->Visible() && mi_DetAcc->Enabled())
      mi_DetAcc->Click();
    // The key is consumed even when the item could not be clicked, so nothing further down handles
    // the combination.
    key = 0;
  }
}

// ---- four columns ----

TDRep4CDSFrame::TDRep4CDSFrame(int kind, TDBalCenterFrame* window, TChildFrame* parentFrame, int formDef)
    : TDetBalRepFrame(0, kind, window, parentFrame, formDef) {}

void TDRep4CDSFrame::Calculate() {
  TBalCenterFrame* w = BalWindow();
  if (!w)
    return;
  RestoreCursor();
  // Lives until the method returns, so the grid is held for the whole calculation and let go on an
  // exception as well.
  TBalGridHold hold(GetMstGrid());
  const TArtParams& p = w->ArtParams();
  const TBalRowConds c = Conds();
  // With all departments chosen the department is passed as -1, not as the one left in the
  // parameters. RemCtrl counts only for the free report; other kinds pass 0.
  TDRep4Calcer calcer(DynCDS.get(), w->BalCDS(), c.AppCtrl, p.AllDepts, p.AllDepts ? -1 : p.Dept, AmountConds(), false,
                      c.KeepZeroedSum, Kind(), Kind() == brkFree ? c.RemCtrl : 0);
  // The wait form has to be set before Calculate, which does the long work.
  calcer.SetWaitForm(WaitForm);
  calcer.Calculate();
}

void TDRep4CDSFrame::GridToExcelRow(bool& Export, TColor& Color) {
  // The emptiness test comes first, because without a current row there is no det_Key to judge.
  // Only the color of the BalZeroedRowKey row changes; Export is left as it came.
  if (!DynCDS->IsEmpty() && DynCDS->FieldByName(QStringLiteral("det_Key"))->AsInteger() == BalZeroedRowKey)
    Color = BalSumRowColor;
}

// The sub-level report is a frame of the same column count with this frame as its parent frame,
// working on the same window.
TAccBalRepFrame* TDRep4CDSFrame::makeChild(int formDef) {
  return Create<TDRep4CDSFrame>(brkSubAccounts, DetWindow(), this, formDef);
}

// ---- eight columns ----

TDRep8CDSFrame::TDRep8CDSFrame(int kind, TDBalCenterFrame* window, TChildFrame* parentFrame, int formDef)
    : TDetBalRepFrame(1, kind, window, parentFrame, formDef) {}

void TDRep8CDSFrame::Calculate() {
  TBalCenterFrame* w = BalWindow();
  if (!w)
    return;
  RestoreCursor();
  const TArtParams& p = w->ArtParams();
  const TBalRowConds c = Conds();
  // Takes the same inputs as the four-column calculator except RemCtrl, and turns all departments
  // into -1 in the same way.
  TDRep8Calcer calcer(DynCDS.get(), w->BalCDS(), c.AppCtrl, p.AllDepts, p.AllDepts ? -1 : p.Dept, AmountConds(), false,
                      c.KeepZeroedSum, Kind());
  calcer.SetWaitForm(WaitForm);
  calcer.Calculate();
}

TAccBalRepFrame* TDRep8CDSFrame::makeChild(int formDef) {
  return Create<TDRep8CDSFrame>(brkSubAccounts, DetWindow(), this, formDef);
}

// ---- the window's openers ----

void ShowDetFlat(TDBalCenterFrame* window, int kind) {
  // Comes before the frame is made, since ChosenFormDef is read in both branches.
  window->CheckFormChosen();
  TAccBalRepFrame* f = nullptr;
  if (window->Cols8())
    f = Create<TDRep8CDSFrame>(kind, window, window, window->ChosenFormDef());
  else
    f = Create<TDRep4CDSFrame>(kind, window, window, window->ChosenFormDef());
  // Both branches end here, so opening does not depend on the column count.
  OpenBalanceReport(window, f);
}

void RegisterDetBalanceReports() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Two column counts by four kinds make eight registrations. They share one captureless opener,
    // which takes the column count from the window and the kind from its argument.
    for (int cols8 : {0, 1})
      for (int kind : {brkOperational, brkOneLevel, brkFree, brkSet})
        RegisterDetBalanceOpener(cols8, kind, false, [](TBalCenterFrame* w, int k) {
          // A window that is not a detail one is ignored, since ShowDetFlat needs the detail type.
          if (auto* d = dynamic_cast<TDBalCenterFrame*>(w))
            ShowDetFlat(d, k);
        });
  });
}
