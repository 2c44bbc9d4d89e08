/*
 * Sets up and runs the screen reports that break one account down by one detail number, as totals
 * or as grouped lines. An opener creates a frame and RunBreakdown presets its TAccDetNParams,
 * whose Apply writes the joins, SQL and conditions into the shared lines definition. Once the
 * lines are open, afterOpen runs the client-side pass over them. In the totals frame, menu
 * handlers then turn the current row into a filter and a voucher range and pass these to another
 * report. The definition modules must exist before any parameters are built, because the
 * constructor reads them.
 */
#include "accounting/breakdowns/ui/AccDet_nRep.h"

#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/breakdowns/ui/AccDet_nDlg.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/SetMemberRep.h"
#include "accounting/ledgers/ui/TransList.h"
#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/TBLCptDef.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

#include <QPainter>

VIVUR_DEFINE_CLASS(TAccDetNBaseCDSFrame, TBreakdownCDSFrame, nullptr, [](TClassBuilder<TAccDetNBaseCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccDet_n_CDSFrame, TAccDetNBaseCDSFrame, nullptr, [](TClassBuilder<TAccDet_n_CDSFrame>& b) {
  b.Method("mi_DetTransClick", &TAccDet_n_CDSFrame::mi_DetTransClick);
})
VIVUR_DEFINE_CLASS(TAccTransDet_n_CDSFrame, TAccDetNBaseCDSFrame, nullptr,
                   [](TClassBuilder<TAccTransDet_n_CDSFrame>&) {})

namespace {

// The saved-condition group of the details' filter.
constexpr int kDetFilterKind = 8;

}  // namespace

// ---- the definitions ----

TDataDef* AccDetNDataDef(bool grouped) {
  // The flag picks which module is tested as well as which is returned, so a missing grouped
  // module does not stop the totals, and the reverse. Raising here keeps the return below from
  // dereferencing a null module.
  if (grouped ? !AccTransDet_n_DD_DM : !AccDet_n_DD_DM)
    throw Exception(u("Sys Error: the breakdown definitions are not made"));
  return grouped ? AccTransDet_n_DD_DM->dd_AccTransDet_n : AccDet_n_DD_DM->dd_AccDet_n;
}

TDataSetDef* AccDetNLinesDef(bool grouped) {
  // Called only for its check; the returned definition is dropped. It raises before the module
  // pointer is dereferenced below.
  AccDetNDataDef(grouped);
  return grouped ? AccTransDet_n_DD_DM->dsd_Transes : AccDet_n_DD_DM->dsd_Det;
}

// ---- the parameters ----

TAccDetNParams::TAccDetNParams(bool grouped)
    : TDetNBreakdownParams(AccDetNDataDef(grouped), grouped ? AccTransDetNKind : AccDetNKind, AccDetNLinesDef(grouped),
                       TBreakdownSubject::Account, grouped, grouped ? AccTransDetNDDId : AccDetNDDId, kDetFilterKind) {
  // Starting choices come from the application and the user's settings. Without an application or
  // settings the fields keep their own defaults. presetShown later replaces the whole Lvl record,
  // so the two Lvl values set here last only in reports opened through presetActive.
  if (TAccCltApp* a = AccCltApp()) {
    Mst.Level = a->SysInf().AccMainLevel;
    if (const TSettings* s = a->GetSettings()) {
      Lvl.WithNoDetail = s->AnalysisIncludeNull;
      Lvl.HideZeroRem = s->AnalysisNoZeroRem;
    }
  }
}

// The brief definition lives only in the grouped module, so the totals parameters borrow it from
// there too. The result is null while that module is not made, even if the totals module is.
TDataSetDef* TAccDetNParams::ItemBriefDef() const {
  return AccTransDet_n_DD_DM ? AccTransDet_n_DD_DM->dsd_DetBrf : nullptr;
}

// Turns the choices into the query of the lines definition. Both kinds share the subject, caption
// and detail fields. After that the grouped kind filters and orders the voucher lines themselves
// and returns, while the totals kind replaces the table with a summing SELECT. The definitions
// belong to the module and not to this object, so what is written here stays in them until the
// next Apply.
void TAccDetNParams::Apply(TDataSetDef* master, TDataSetDef* lines) {
  applySubject(master, lines, DetLevelCaption(Lvl.ByLevel, Lvl.Level, Lvl.WithUpperLeaves));
  // The caption record's key is the detail number, 1 to 5, and not the account key.
  Status.Key = Lvl.DetNum;
  // The fields the passes and the drill-downs read.
  for (const char* f : {"ad_DetKey", "ad_DetCode", "ad_DetName", "ad_DetOtherName"})
    lines->UseFieldByName(QString::fromLatin1(f), true);
  if (Grouped) {
    // Grouped lines are read unsummed, so the voucher-line conditions, the account and the detail
    // level all go into one WHERE. The order by detail code keeps the lines of one detail together
    // for the grouping pass in afterOpen.
    SetAccTransDetNJoins(Mst, Lvl, lines);
    lines->WhereClause = BuildAccTransDetNWhere(lines, TransFilter(), Mst, Lvl, Art());
    applyGroupedOrder(lines, QStringLiteral("(d.det_Code)"), bcItemSort);
    return;
  }
  // Asked for in the totals only; the grouped branch has already returned.
  lines->UseFieldByName(QStringLiteral("ad_HasDetail"), true);
  useTotalsFields(lines);
  // The lines are summed by their detail and tags first; the breakdown's
  // detail, its level and the details' filter meet those sums.
  SetAccDetNJoins(Lvl, TransMask, AccMask, lines);
  // The two filters work at different depths: TransFilter selects voucher lines inside the sum,
  // DetFilter selects details outside it. Swapping them would change the sums instead of the rows
  // shown. The tag masks given here must be the ones given to the joins above, or the joins and
  // the summed columns would disagree.
  lines->TableSQL = BuildAccDetNSQL(TransFilter(), Mst, Lvl, TransMask, AccMask, Art());
  lines->WhereClause = BuildDetNLevelWhere(DetFilter(), lines, Lvl);
  applyTotals(lines, Lvl.HideZeroRem, bcItemFilter, bcItemSort, true);
}

// ---- the frames ----

TAccDetNBaseCDSFrame::TAccDetNBaseCDSFrame(bool grouped)
    : TBreakdownCDSFrame(std::make_unique<TAccDetNParams>(grouped)) {}

// Follows the parameters rather than the class, so one override serves both frames.
QString TAccDetNBaseCDSFrame::title() const { return u(GetParams().Grouped ? SAccTransDetNTitle : SAccDetNTitle); }

// The dialog has to match the kind of the parameters, which the frame's constructor fixed.
TReportDlg* TAccDetNBaseCDSFrame::CreateReportDlg() {
  if (GetParams().Grouped)
    return Create<TAccTransDet_n_Dlg>(this);
  return Create<TAccDet_n_Dlg>(this);
}

// Answers two questions from the frame's own state and returns at once, so the base never sees
// those messages. The detail answer is 0 on the row without detail; a receiver must not take that
// for a real key.
void TAccDetNBaseCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == tmmAskAccKey) {
    message.Result = GetParams().Mst.Key;
    return;
  }
  if (message.Msg == tmmAskDetKey) {
    message.Result = CurrentDetKey();
    return;
  }
  TBreakdownCDSFrame::WndProc(message);
}

// ---- totals ----

void TAccDet_n_CDSFrame::DoCreate() {
  TAccDetNBaseCDSFrame::DoCreate();
  auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
    return addMenuItem(nullptr, QString::fromLatin1(name), u(caption), 0, std::move(click));
  };
  mi_DetTrans =
      item("mi_DetTrans", "ريز عمليات تفصيلي (با توجه به حساب)", [this](TObject* s) { mi_DetTransClick(s); });
  mi_DetDateLedger = item("mi_DetDateLedger", "خلاصه عمليات تفصيلي (با توجه به حساب)",
                          [this](TObject* s) { mi_DetDateLedgerClick(s); });
  // The row's detail broken down by another number, with regard to the
  // account: the detail found in number n of the account's lines.
  auto openDetail = [this](TObject* s) {
    // One handler serves both submenus: the item's name decides the kind and its Tag gives the
    // number. An item named mi_DetTransDet_3 opens the grouped report, mi_DetDet_3 the totals.
    // Renaming the prefixes passed to addNumbersMenu below would break this choice without any
    // error.
    auto* mi = dynamic_cast<TMenuItem*>(s);
    const int det = CurrentDetKey();
    if (!mi || det <= 0)
      return;
    TDrillFilter owned;
    DrillFilter(owned.f);
    TArtParams range;
    DrillRange(range);
    if (mi->Name().startsWith(QStringLiteral("mi_DetTransDet_")))
      ShowDetTransDetNReport(det, mi->Tag, &range, owned.f, Floating, false);
    else
      ShowDetDetNReport(det, mi->Tag, &range, owned.f, Floating);
  };
  mi_DetDet_n = addNumbersMenu(QStringLiteral("mi_DetDet_n"), u("تفكيك تفصيلي به یک تفصيلي دیگر (با توجه به حساب - سرجمع)"),
                               QStringLiteral("mi_DetDet_"), u("تفصیلی %d"), openDetail);
  mi_DetTransDet_n =
      addNumbersMenu(QStringLiteral("mi_DetTransDet_n"), u("تفكيك تفصيلي به یک تفصيلي دیگر (با توجه به حساب - گروهبندي شده)"),
                     QStringLiteral("mi_DetTransDet_"), u("تفصیلی %d"), openDetail);
  mi_AccTrans = item("mi_AccTrans", "ريز عمليات حساب (با توجه به تفصيلي تحت مكاننما)",
                     [this](TObject* s) { mi_AccTransClick(s); });
  mi_AccDateLedger = item("mi_AccDateLedger", "خلاصه عمليات حساب (با توجه به تفصيلي تحت مكاننما)",
                          [this](TObject* s) { mi_AccDateLedgerClick(s); });
  // Shared by the next two submenus; mi_AccDetClick tells them apart by the item name's prefix.
  auto openAccount = [this](TObject* s) { mi_AccDetClick(s); };
  mi_AccDet_n = addNumbersMenu(QStringLiteral("mi_AccDet_n"),
                               u("تفكيك حساب به یک تفصيلي دیگر (با توجه به تفصيلي تحت مكاننما - سرجمع)"),
                               QStringLiteral("mi_AccDet_"), u("تفصيلي %d"), openAccount);
  mi_AccTransDet_n = addNumbersMenu(QStringLiteral("mi_AccTransDet_n"),
                                    u("تفكيك حساب به یک تفصيلي دیگر (با توجه به تفصيلي تحت مكاننما - گروهبندي شده)"),
                                    QStringLiteral("mi_AccTransDet_"), u("تفصيلي %d"), openAccount);
  // Has no click action; it is a note whose visibility menu_DisplayPopup sets from the tag masks.
  mi_TagNote = item("mi_TagNote", STagsAggNote, {});
  // Item states depend on the current row, so they are worked out each time the menu opens.
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
  setRowDrill(u("ريز عمليات تفصيلي تحت مكاننما (Ctrl+Enter)"));
}

// The totals are calculated over the opened rows first, then the order is set from the user's
// detail sort. The masks are those Apply used for the query, so the sort sees the same tags.
void TAccDet_n_CDSFrame::afterOpen(TClientDataSet* lines) {
  TAccDetNParams& p = GetParams();
  CalcAccBreakdownTotals(WaitForm, p.Lvl.DetNum, DynCDS.get(), lines);
  SetBreakdownOrderBy(p.DetSort(), DetDSD, lines, p.TransMask, p.AccMask);
}

// Builds the range for drills that open a detail, where the account is a condition and not the
// subject. Assign comes first because it would overwrite the account and level set after it.
void TAccDet_n_CDSFrame::DrillRange(TArtParams& range) {
  TAccDetNParams& p = GetParams();
  range.Assign(p.Art());
  range.SetAccKey(p.Mst.Key);
  // A bit mask with one bit per detail number: number 1 gives 1, number 3 gives 1 << 2 = 4, number
  // 5 gives 16. The number must be at least 1, since a shift by a negative count is undefined.
  range.DetLevels = 1 << (p.Lvl.DetNum - 1);
}

// mi_DetTrans is left out of the disabled items because it also works on the row without detail,
// where its caption changes to say so. The submenus are refreshed only when a detail is present,
// as they are disabled otherwise.
void TAccDet_n_CDSFrame::menu_DisplayPopup(TObject*) {
  TAccDetNParams& p = GetParams();
  const bool hasDetail = CurrentDetKey() > 0;
  for (TMenuItem* mi :
       {mi_DetDateLedger, mi_DetDet_n, mi_DetTransDet_n, mi_AccTrans, mi_AccDateLedger, mi_AccDet_n, mi_AccTransDet_n})
    mi->SetEnabled(hasDetail);
  mi_DetTrans->SetCaption(hasDetail ? u("ريز عمليات تفصيلي (با توجه به حساب)") : u("ريز عمليات فاقد تفصيلي"));
  mi_TagNote->SetVisible(p.TransMask != 0 || p.AccMask != 0);
  if (!hasDetail)
    return;
  const TTBLCptDef* concepts = BreakdownApp().TBLCptDef();
  for (TMenuItem* sub : {mi_DetDet_n, mi_DetTransDet_n, mi_AccDet_n, mi_AccTransDet_n}) {
    TTBLCptDef::CaptionBreakdownSubMenu(concepts, p.Mst.StartCode, sub);
    // Visibility is set on every item, not only the hidden one, so a number hidden earlier comes
    // back when the report switches to another number.
    for (int i = 0; i < sub->Count(); ++i)
      sub->Items(i)->SetVisible(sub->Items(i)->Tag != p.Lvl.DetNum);
  }
}

// Also runs from openRow with a null sender, so it must not use the argument. A key of 0 stands
// for the row without detail here, so a closed or empty set has to be ruled out first or it could
// pass for that row.
void TAccDet_n_CDSFrame::mi_DetTransClick(TObject*) {
  TAccDetNParams& p = GetParams();
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  TDrillFilter owned;
  TFilterDef* filter = owned.f;
  DrillFilter(filter);
  const int det = CurrentDetKey();
  if (det <= 0) {
    // Without a detail there is no key to open, so the account's own lines are shown, limited to
    // those lacking a detail in this number. The plain range is enough, because the account and
    // number are passed separately.
    ShowAccTransDetNReport(p.Mst.Key, p.Lvl.DetNum, &p.Art(), filter, Floating, true);
    return;
  }
  TArtParams range;
  DrillRange(range);
  ShowDetTransMDRep(det, &range, filter, 0, Floating);
}

void TAccDet_n_CDSFrame::mi_DetDateLedgerClick(TObject*) {
  const int det = CurrentDetKey();
  if (det <= 0)
    return;
  TDrillFilter owned;
  TFilterDef* filter = owned.f;
  DrillFilter(filter);
  TArtParams range;
  DrillRange(range);
  ShowDetDateLedger(det, &range, filter, Floating);
}

namespace {

// The filter of the lines of the row's detail in the report's number.
void addRowDetail(TAccDet_n_CDSFrame* f, TFilterDef* filter) {
  // Drills on the account do the reverse of DrillRange: the account is the key, and the row's
  // detail becomes a condition by code. ByLevel goes along because a row may then stand for a
  // level of the code.
  TAccDetNParams& p = f->GetParams();
  f->DrillFilter(filter);
  const QString code = f->GetDetCDS()->FieldByName(QStringLiteral("ad_DetCode"))->AsString();
  AddDetNCodeFilter(filter, p.Lvl.DetNum, p.Lvl.ByLevel, code);
}

}  // namespace

void TAccDet_n_CDSFrame::mi_AccTransClick(TObject*) {
  if (CurrentDetKey() <= 0)
    return;
  TDrillFilter owned;
  TFilterDef* filter = owned.f;
  addRowDetail(this, filter);
  ShowAccTransMDRep(GetParams().Mst.Key, &GetParams().Art(), filter, 0, Floating);
}

void TAccDet_n_CDSFrame::mi_AccDateLedgerClick(TObject*) {
  if (CurrentDetKey() <= 0)
    return;
  TDrillFilter owned;
  TFilterDef* filter = owned.f;
  addRowDetail(this, filter);
  ShowAccDateLedger(GetParams().Mst.Key, &GetParams().Art(), filter, Floating);
}

// Item names starting with mi_AccTransDet_ open the grouped report, the others the totals; Tag is
// the new detail number, while the row's detail stays as a condition.
void TAccDet_n_CDSFrame::mi_AccDetClick(TObject* Sender) {
  auto* mi = dynamic_cast<TMenuItem*>(Sender);
  if (!mi || CurrentDetKey() <= 0)
    return;
  TDrillFilter owned;
  TFilterDef* filter = owned.f;
  addRowDetail(this, filter);
  TAccDetNParams& p = GetParams();
  if (mi->Name().startsWith(QStringLiteral("mi_AccTransDet_")))
    ShowAccTransDetNReport(p.Mst.Key, mi->Tag, &p.Art(), filter, Floating, false);
  else
    ShowAccDetNReport(p.Mst.Key, mi->Tag, &p.Art(), filter, Floating);
}

// ---- grouped ----

void TAccTransDet_n_CDSFrame::afterOpen(TClientDataSet* lines) {
  // The group pass runs first; afterGroupedPass relies on its rows.
  CalcAccGroupedBreakdown(WaitForm, GetParams().Lvl.DetNum, DynCDS.get(), lines);
  afterGroupedPass(lines);
}

// ---- openers ----

namespace {

// Gives a drill-down its choices without a dialog. Resetting Lvl drops the user's settings, and
// lines without detail are then included. A number outside the range is clamped: 0 becomes 1 and 7
// becomes 5. A null range or filter leaves the parameters' own in place.
void presetShown(TAccDetNParams& p, int accKey, int detNum, const TArtParams* range, const TFilterDef* filter) {
  PresetBreakdownSubject(p, accKey, true);
  p.Lvl = TDetNLevelDefRec{};
  p.Lvl.DetNum = std::clamp(detNum, 1, 5);
  p.Lvl.WithNoDetail = true;
  if (range)
    p.Art().Assign(*range);
  if (filter)
    p.TransFilter()->Assign(filter);
}

void presetActive(TAccDetNParams& p) {
  PresetBreakdownSubject(p, ActiveBreakdownSubject(TBreakdownSubject::Account), false);
}

}  // namespace

TAccDet_n_CDSFrame* ShowAccDetNReport(int accKey, int detNum, const TArtParams* range, const TFilterDef* filter,
                                      bool floating) {
  BreakdownApp().RequireRight(FacAccBreakdown);
  return RunBreakdown(
      Create<TAccDet_n_CDSFrame>(),
      [&](TAccDetNParams& p) {
        presetShown(p, accKey, detNum, range, filter);
        // A drill also shows details whose remainder is zero, whatever the user's setting.
        p.Lvl.HideZeroRem = false;
      },
      false, floating);
}

TAccTransDet_n_CDSFrame* ShowAccTransDetNReport(int accKey, int detNum, const TArtParams* range,
                                                const TFilterDef* filter, bool floating, bool noDetailOnly) {
  BreakdownApp().RequireRight(FacAccBreakdown);
  return RunBreakdown(
      Create<TAccTransDet_n_CDSFrame>(),
      [&](TAccDetNParams& p) {
        presetShown(p, accKey, detNum, range, filter);
        // Level 0 with ByLevel on is how the lines without detail alone are asked for;
        // mi_DetTransClick relies on it. Otherwise ByLevel is off and Level is 1.
        p.Lvl.ByLevel = noDetailOnly;
        p.Lvl.Level = noDetailOnly ? 0 : 1;
      },
      false, floating);
}

TAccDet_n_CDSFrame* RunAccDetNReport() {
  BreakdownApp().RequireRight(FacAccBreakdown);
  return RunBreakdown(Create<TAccDet_n_CDSFrame>(), presetActive, true, false);
}

TAccTransDet_n_CDSFrame* RunAccTransDetNReport() {
  BreakdownApp().RequireRight(FacAccBreakdown);
  return RunBreakdown(Create<TAccTransDet_n_CDSFrame>(), presetActive, true, false);
}

void RegisterAccDetNReports() {
  // The definition modules are registered before the commands, since a report's parameters raise
  // without them.
  RegisterAccDetNDDModules();
  RegisterMainCommand(QStringLiteral("mi_AccDet_n"), [] { RunAccDetNReport(); });
  RegisterMainCommand(QStringLiteral("mi_AccTransDet_n"), [] { RunAccTransDetNReport(); });
  // The balance reports' display menu breaks the current account down by
  // each detail number, totals or grouped.
  for (int n = 1; n <= 5; ++n) {
    // n is captured by value because the handler runs long after the loop ends; n = 3 registers
    // mi_AccDet_3, which opens detail number 3.
    RegisterBalanceAccountDrill(QStringLiteral("mi_AccDet_%1").arg(n), [n](const TBalAccountDrill& d) {
      ShowAccDetNReport(d.AccKey, n, d.ArtParams, d.ArtConds, d.Floating);
    });
    RegisterBalanceAccountDrill(QStringLiteral("mi_AccTransDet_%1").arg(n), [n](const TBalAccountDrill& d) {
      ShowAccTransDetNReport(d.AccKey, n, d.ArtParams, d.ArtConds, d.Floating, false);
    });
  }
  // The set reports' member rows break their account down by detail 1,
  // with the set report's range and lines conditions.
  SetSetMemberBreakdown(QStringLiteral("mi_AccDet_1"),
                        [](int key, const TArtParams* range, const TFilterDef* filter, bool floating) {
                          ShowAccDetNReport(key, 1, range, filter, floating);
                        });
  SetSetMemberBreakdown(QStringLiteral("mi_AccTransDet_1"),
                        [](int key, const TArtParams* range, const TFilterDef* filter, bool floating) {
                          ShowAccTransDetNReport(key, 1, range, filter, floating, false);
                        });
}
