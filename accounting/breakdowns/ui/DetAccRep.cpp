/*
 * Runs the detail-by-accounts reports: it turns the chosen detail, range, filters and account
 * level into a query, shows the rows, and opens further reports from them. An opener checks the
 * right, creates the totals or grouped frame and presets its TDetAccParams; Apply then sets up the
 * fields, joins and conditions, and afterOpen finishes the fetched rows. Both kinds share one
 * parameter class and one base frame, told apart by the Grouped flag. RegisterDetAccReports ties
 * the openers to the main menu, the balance reports and the set member rows, and also registers
 * the definition modules that the parameters depend on.
 */
#include "accounting/breakdowns/ui/DetAccRep.h"

#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/breakdowns/ui/DetAccDlg.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/SetMemberRep.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TDetAccBaseCDSFrame, TBreakdownCDSFrame, nullptr, [](TClassBuilder<TDetAccBaseCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetAccCDSFrame, TDetAccBaseCDSFrame, nullptr, [](TClassBuilder<TDetAccCDSFrame>& b) {
  b.Method("mi_DetLedgerClick", &TDetAccCDSFrame::mi_DetLedgerClick);
})
VIVUR_DEFINE_CLASS(TDetTransAccCDSFrame, TDetAccBaseCDSFrame, nullptr, [](TClassBuilder<TDetTransAccCDSFrame>&) {})

namespace {

void darUseFields(TDataSetDef* def, std::initializer_list<const char*> names) {
  for (const char* f : names)
    def->UseFieldByName(QString::fromLatin1(f), true);
}

// The saved-condition group of the accounts' filter.
constexpr int kAccFilterKind = 1;

}  // namespace

// ---- the definitions ----

TDataDef* DetAccDataDef(bool grouped) {
  // Only the module of the requested kind is tested, so one kind can work while the other is still
  // missing.
  if (grouped ? !DetTransAccDD_DM : !DetAccDD_DM)
    throw Exception(u("Sys Error: the detail-by-accounts definitions are not made"));
  return grouped ? DetTransAccDD_DM->dd_DetTransAcc : DetAccDD_DM->dd_DetAcc;
}

TDataSetDef* DetAccLinesDef(bool grouped) {
  // Called for its check alone: it raises the system error before a null module pointer could be
  // dereferenced below.
  DetAccDataDef(grouped);
  return grouped ? DetTransAccDD_DM->dsd_Transes : DetAccDD_DM->dsd_Acc;
}

// ---- the parameters ----

TDetAccParams::TDetAccParams(bool grouped)
    : TBreakdownParams(DetAccDataDef(grouped), grouped ? DetTransAccKind : DetAccKind, DetAccLinesDef(grouped),
                       TBreakdownSubject::Detail, grouped, grouped ? DetTransAccDDId : DetAccDDId, kAccFilterKind) {
  // Starting values come from the application when there is one; otherwise the level record keeps
  // its own defaults. The zero-remainder setting is taken for the totals only.
  if (TAccCltApp* a = AccCltApp()) {
    Lvl.Level = a->SysInf().AccMainLevel;
    if (const TSettings* s = a->GetSettings())
      Lvl.HideZeroRem = !grouped && s->AnalysisNoZeroRem;
  }
}

// The brief account set exists only in the grouped module, so the totals parameters borrow it from
// there too. Callers get null while that module is not made.
TDataSetDef* TDetAccParams::ItemBriefDef() const { return DetTransAccDD_DM ? DetTransAccDD_DM->dsd_AccBrf : nullptr; }

void TDetAccParams::Apply(TDataSetDef* master, TDataSetDef* lines) {
  applySubject(master, lines, AccLevelCaption(Lvl.Mode, Lvl.Level, Lvl.WithUpperLeaves));
  // The account's key, code and names are switched on for both kinds, whatever else is selected.
  darUseFields(lines, {"ad_AccKey", "ad_AccCode", "ad_AccName", "ad_AccOtherName"});
  // The two branches differ in what they filter by: the grouped lines are built from the
  // transaction filter alone, while the totals also take the account filter and the zero-remainder
  // rule.
  if (Grouped) {
    SetDetTransAccJoins(Mst, Lvl, Art(), lines);
    lines->WhereClause = BuildDetTransAccWhere(lines, TransFilter(), Mst, Lvl, Art());
    // The definition's header field of the lines' order is 114.
    applyGroupedOrder(lines, QStringLiteral("(a.acc_Code)"), bcAccSort);
    return;
  }
  useTotalsFields(lines);
  // The joins and the condition below are built from the same transaction filter, subject, level
  // and range, so a change to what one of them receives usually has to be made in the other. The
  // tag masks go to the joins only.
  SetDetAccJoins(TransFilter(), Mst, Lvl, TransMask, AccMask, lines, Art());
  lines->WhereClause = BuildDetAccWhere(lines, TransFilter(), AccFilter(), Lvl, Art(), Mst);
  applyTotals(lines, Lvl.HideZeroRem, bcAccFilter, bcAccSort);
}

void TDetAccParams::AssignChoices(const TBreakdownParams& source) {
  TBreakdownParams::AssignChoices(source);
  // The account level is carried over only from another detail-by-accounts report, totals or
  // grouped, as both use this class. From any other breakdown only the base's choices are taken
  // and Lvl stays as it was.
  if (const auto* same = dynamic_cast<const TDetAccParams*>(&source))
    Lvl = same->Lvl;
}

// ---- the frames ----

TDetAccBaseCDSFrame::TDetAccBaseCDSFrame(bool grouped) : TBreakdownCDSFrame(std::make_unique<TDetAccParams>(grouped)) {}

QString TDetAccBaseCDSFrame::title() const { return u(GetParams().Grouped ? SDetTransAccTitle : SDetAccTitle); }

TReportDlg* TDetAccBaseCDSFrame::CreateReportDlg() {
  // The dialog kind has to match the frame's, since the dialog is built for grouped or totals
  // once, when it is constructed.
  if (GetParams().Grouped)
    return Create<TDetTransAccDlg>(this);
  return Create<TDetAccDlg>(this);
}

void TDetAccBaseCDSFrame::WndProc(TMessage& message) {
  // Other code can ask this window for its keys by message. The account is that of the current row
  // and changes with the cursor, while the detail is the report's subject and is the same on every
  // row. Both are answered here without reaching the base class.
  if (message.Msg == tmmAskAccKey) {
    message.Result = CurrentAccKey();
    return;
  }
  if (message.Msg == tmmAskDetKey) {
    message.Result = GetParams().Mst.Key;
    return;
  }
  TBreakdownCDSFrame::WndProc(message);
}

// ---- totals ----

void TDetAccCDSFrame::DoCreate() {
  TDetAccBaseCDSFrame::DoCreate();
  auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
    return addMenuItem(nullptr, QString::fromLatin1(name), u(caption), 0, std::move(click));
  };
  mi_DetLedger = item("mi_DetLedger", "دفتر تفصيلي (با توجه به حساب)", [this](TObject* s) { mi_DetLedgerClick(s); });
  mi_DetTrans = item("mi_DetTrans", "ريز عمليات تفصيلي (با توجه به حساب)", [this](TObject* s) { mi_DetTransClick(s); });
  mi_DetDateLedger = item("mi_DetDateLedger", "خلاصه عمليات تفصيلي (با توجه به حساب)",
                          [this](TObject* s) { mi_DetDateLedgerClick(s); });
  // This item has no click action; it is a note in the menu, and menu_DisplayPopup decides on each
  // opening whether it shows.
  mi_TagNote = item("mi_TagNote", SDetAccTagNote, {});
  mi_Chart = item("mi_Chart", "رسم نمودار (Ctrl+F9)", [this](TObject* s) { btn_ChartClick(s); });
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
  setRowDrill(u("ريز عمليات تفصيلي با توجه به حساب تحت مكاننما (Ctrl+Enter)"));
}

void TDetAccCDSFrame::afterOpen(TClientDataSet* lines) {
  TDetAccParams& p = GetParams();
  // The totals are worked out before the row order is set; the print's afterOpen keeps the same
  // sequence.
  CalcDetAccTotals(WaitForm, DynCDS.get(), lines);
  SetAccBreakdownOrderBy(p.AccSort(), DetDSD, lines, p.TransMask, p.AccMask);
}

void TDetAccCDSFrame::menu_DisplayPopup(TObject*) {
  const TDetAccParams& p = GetParams();
  // One chosen tag on either side is enough: masks 0 and 4 show the note, 0 and 0 hide it.
  mi_TagNote->SetVisible(p.TransMask != 0 || p.AccMask != 0);
}

void TDetAccCDSFrame::RowRange(TArtParams& range) {
  // The report's range is copied first and the copy is then narrowed to the row's account, so the
  // drill does not change the range of this window.
  range.Assign(GetParams().Art());
  range.SetAccKey(CurrentAccKey());
}

void TDetAccCDSFrame::mi_DetLedgerClick(TObject*) {
  // Without a positive account key on the current row there is nothing to narrow by, so the click
  // is silently ignored; the other two drills do the same.
  if (CurrentAccKey() <= 0)
    return;
  TArtParams range;
  RowRange(range);
  // The ledger receives only the range, while the two drills below also pass on the filter.
  ShowDetLedger(GetParams().Mst.Key, &range, Floating, 0);
}

void TDetAccCDSFrame::mi_DetTransClick(TObject*) {
  if (CurrentAccKey() <= 0)
    return;
  TDrillFilter owned;
  DrillFilter(owned.f);
  // A local passed by address: the opened report has to copy the range before this method returns,
  // as darPresetShown does with Assign.
  TArtParams range;
  RowRange(range);
  ShowDetTransMDRep(GetParams().Mst.Key, &range, owned.f, 0, Floating);
}

void TDetAccCDSFrame::mi_DetDateLedgerClick(TObject*) {
  if (CurrentAccKey() <= 0)
    return;
  TDrillFilter owned;
  DrillFilter(owned.f);
  TArtParams range;
  RowRange(range);
  ShowDetDateLedger(GetParams().Mst.Key, &range, owned.f, Floating);
}

// ---- grouped ----

void TDetTransAccCDSFrame::afterOpen(TClientDataSet* lines) {
  // The grouped rows are built first, and the shared grouped step then works on the result.
  BuildAccGroupedRows(WaitForm, DynCDS.get(), lines);
  afterGroupedPass(lines);
}

// ---- openers ----

namespace {

void darPresetShown(TDetAccParams& p, int detKey, const TArtParams* range, const TFilterDef* filter) {
  // The subject is set first so that the resolved key can be tested; a detail that is not found
  // raises the message before the level, range or filter is touched.
  PresetBreakdownSubject(p, detKey, true);
  if (p.Mst.Key <= 0)
    throw Exception(u(SDetNotFound));
  // Drops the level and zero-remainder values that the constructor took from the application. With
  // a main level of 3, a report opened this way still starts at level 1.
  p.Lvl = TAccLevelDefRec{};
  p.Lvl.Level = 1;
  // A null range or filter leaves the parameters' own in place; otherwise the contents are copied,
  // so callers may pass locals.
  if (range)
    p.Art().Assign(*range);
  if (filter)
    p.TransFilter()->Assign(filter);
}

void darPresetActive(TDetAccParams& p) {
  // The detail comes from the active window. No key test is made here, and the level chosen by the
  // constructor is kept, unlike in darPresetShown.
  PresetBreakdownSubject(p, ActiveBreakdownSubject(TBreakdownSubject::Detail), false);
}

}  // namespace

TDetAccCDSFrame* ShowDetAccReport(int detKey, const TArtParams* range, const TFilterDef* filter, bool floating) {
  // The right is required before the frame is created, and the same right covers the totals and
  // the grouped report.
  BreakdownApp().RequireRight(FacDetAccBreakdown);
  // The lambda holds the arguments by reference, so it may be used only while this call is
  // running.
  return RunBreakdown(
      Create<TDetAccCDSFrame>(), [&](TDetAccParams& p) { darPresetShown(p, detKey, range, filter); }, false, floating);
}

TDetTransAccCDSFrame* ShowDetTransAccReport(int detKey, const TArtParams* range, const TFilterDef* filter,
                                            bool floating) {
  BreakdownApp().RequireRight(FacDetAccBreakdown);
  return RunBreakdown(
      Create<TDetTransAccCDSFrame>(), [&](TDetAccParams& p) { darPresetShown(p, detKey, range, filter); }, false,
      floating);
}

TDetAccCDSFrame* ShowDetAccReportFromMenu() {
  BreakdownApp().RequireRight(FacDetAccBreakdown);
  return RunBreakdown(Create<TDetAccCDSFrame>(), darPresetActive, true, false);
}

TDetTransAccCDSFrame* ShowDetTransAccReportFromMenu() {
  BreakdownApp().RequireRight(FacDetAccBreakdown);
  return RunBreakdown(Create<TDetTransAccCDSFrame>(), darPresetActive, true, false);
}

void RegisterDetAccReports() {
  // The modules are registered along with the commands because TDetAccParams raises a system error
  // when its definition module has not been made.
  RegisterDetAccDDModules();
  // The two names recur in the registrations below, and each opens the same kind of report from
  // all three places.
  RegisterMainCommand(QStringLiteral("mi_DetAcc"), [] { ShowDetAccReportFromMenu(); });
  RegisterMainCommand(QStringLiteral("mi_DetTransAcc"), [] { ShowDetTransAccReportFromMenu(); });
  // The detail balance reports' display menu (Ctrl+Shift+F8 for the
  // totals) breaks the row's detail down by accounts with the window's
  // range and conditions.
  RegisterBalanceAccountDrill(QStringLiteral("mi_DetAcc"), [](const TBalAccountDrill& d) {
    ShowDetAccReport(d.DetKey, d.ArtParams, d.ArtConds, d.Floating);
  });
  RegisterBalanceAccountDrill(QStringLiteral("mi_DetTransAcc"), [](const TBalAccountDrill& d) {
    ShowDetTransAccReport(d.DetKey, d.ArtParams, d.ArtConds, d.Floating);
  });
  // And the detail-set reports' member rows.
  SetSetMemberBreakdown(QStringLiteral("mi_DetAcc"),
                        [](int key, const TArtParams* range, const TFilterDef* filter, bool floating) {
                          ShowDetAccReport(key, range, filter, floating);
                        });
  SetSetMemberBreakdown(QStringLiteral("mi_DetTransAcc"),
                        [](int key, const TArtParams* range, const TFilterDef* filter, bool floating) {
                          ShowDetTransAccReport(key, range, filter, floating);
                        });
}
