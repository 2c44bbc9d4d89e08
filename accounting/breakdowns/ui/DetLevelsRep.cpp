/*
 * Runs the four reports on screen, from menu command to computed rows. An opener asks for the
 * right, then RunBreakdown takes a new frame and a function that presets its TDetLevelsParams.
 * Apply turns those choices into the sub-query, joins, conditions and orders of the shared
 * definitions, and each frame's afterOpen computes the remainders on the opened data. Enter on a
 * totals row goes through openRowLines to the grouped report of the same master. The data modules
 * must exist before parameters are made, since familyOf raises without them.
 */
#include "accounting/breakdowns/ui/DetLevelsRep.h"

#include "accounting/accounts/RepAmnt.h"
#include "accounting/breakdowns/ui/DetDet_n_DD_DM.h"
#include "accounting/breakdowns/ui/DetLevelsDlg.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/main/MainCommands.h"

#include <QRegularExpression>

VIVUR_DEFINE_CLASS(TDetLevelsBaseCDSFrame, TBreakdownCDSFrame, nullptr, [](TClassBuilder<TDetLevelsBaseCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccDetCDSFrame, TDetLevelsBaseCDSFrame, nullptr, [](TClassBuilder<TAccDetCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccTransDetCDSFrame, TDetLevelsBaseCDSFrame, nullptr, [](TClassBuilder<TAccTransDetCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDetCDSFrame, TDetLevelsBaseCDSFrame, nullptr, [](TClassBuilder<TDetDetCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetTransDetCDSFrame, TDetLevelsBaseCDSFrame, nullptr, [](TClassBuilder<TDetTransDetCDSFrame>&) {})

namespace {

bool dlrIsAccount(TBreakdownSubject s) { return s == TBreakdownSubject::Account; }

// One family's definitions, by master and form.
struct TLevelsFamily {
  // Both pointers are borrowed from the global data modules, so they are good only while those
  // modules live.
  TDataDef* dd;
  TDataSetDef* lines;
  int kind, ddId;
};

// Only the module of the requested pair is tested, so the other three may be missing. The lines
// are dsd_Transes for a grouped report and dsd_Det for totals: Detail with grouped gives
// DetTransDetDD_DM's definitions, kind 153 and id 129.
TLevelsFamily familyOf(TBreakdownSubject subject, bool grouped) {
  const bool acc = dlrIsAccount(subject);
  const bool made = acc ? (grouped ? AccTransDetDD_DM != nullptr : AccDetDD_DM != nullptr)
                        : (grouped ? DetTransDetDD_DM != nullptr : DetDetDD_DM != nullptr);
  if (!made)
    throw Exception(u("Sys Error: the breakdown definitions by detail levels are not made"));
  if (acc)
    return grouped ? TLevelsFamily{AccTransDetDD_DM->dd_AccTransDet, AccTransDetDD_DM->dsd_Transes, AccTransDetKind,
                                   AccTransDetDDId}
                   : TLevelsFamily{AccDetDD_DM->dd_AccDet, AccDetDD_DM->dsd_Det, AccDetKind, AccDetDDId};
  return grouped ? TLevelsFamily{DetTransDetDD_DM->dd_DetTransDet, DetTransDetDD_DM->dsd_Transes, DetTransDetKind,
                                 DetTransDetDDId}
                 : TLevelsFamily{DetDetDD_DM->dd_DetDet, DetDetDD_DM->dsd_Det, DetDetKind, DetDetDDId};
}

}  // namespace

// Nothing is cached: each call reads the module pointers again and raises if the module is not
// made.
TDataDef* DetLevelsDataDef(TBreakdownSubject subject, bool grouped) { return familyOf(subject, grouped).dd; }
TDataSetDef* DetLevelsLinesDef(TBreakdownSubject subject, bool grouped) { return familyOf(subject, grouped).lines; }

namespace {

// The saved-condition groups of the breakdown details' filter.
int detFilterKind(bool grouped) { return grouped ? 7 : 8; }

// Totals and grouped lines share one right, so a user who may open a totals row's report is one
// who may see the totals.
int facilityOf(TBreakdownSubject subject) {
  return dlrIsAccount(subject) ? FacAccLevelsBreakdown : FacDetLevelsBreakdown;
}

// Gives 0 for a field that is absent or null, so callers can't tell these from a stored 0.
int dlrFieldKey(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// ---- the parameters ----

TDetLevelsParams::TDetLevelsParams(TBreakdownSubject subject, bool grouped)
    : TBreakdownParams(familyOf(subject, grouped).dd, familyOf(subject, grouped).kind,
                       familyOf(subject, grouped).lines, subject, grouped, familyOf(subject, grouped).ddId,
                       detFilterKind(grouped)) {
  // 31 sets the five low bits (1+2+4+8+16), so a new report starts with all the numbers that Apply
  // tests for.
  Lvl.DetNums = 31;
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings()) {
      // The settings only replace the starting values; with no application or settings object the
      // record's own defaults stay.
      Lvl.WithNoDetail = s->AnalysisIncludeNull;
      Lvl.HideZeroRem = s->AnalysisNoZeroRem;
    }
  // An account master starts on the general accounts' level.
  if (dlrIsAccount(subject))
    if (TAccCltApp* a = AccCltApp())
      Mst.Level = std::max(1, a->SysInf().AccMainLevel);
}

// Taken from the grouped module even for a totals report, because the totals modules have no
// dsd_DetBrf. A missing module gives null here instead of the exception of familyOf, so the caller
// has to expect it.
TDataSetDef* TDetLevelsParams::ItemBriefDef() const {
  if (dlrIsAccount(Subject))
    return AccTransDetDD_DM ? AccTransDetDD_DM->dsd_DetBrf : nullptr;
  return DetTransDetDD_DM ? DetTransDetDD_DM->dsd_DetBrf : nullptr;
}

void TDetLevelsParams::AssignChoices(const TBreakdownParams& source) {
  // The base choices are copied from any breakdown report, the level choices only from one of this
  // family; otherwise the present levels are kept.
  TBreakdownParams::AssignChoices(source);
  if (const auto* same = dynamic_cast<const TDetLevelsParams*>(&source)) {
    Lvl = same->Lvl;
    LevelCodes = same->LevelCodes;
    LevelCaption = same->LevelCaption;
  }
}

void TDetLevelsParams::Apply(TDataSetDef* master, TDataSetDef* lines) {
  // Each line of LevelCodes is one pattern. A run of line breaks counts as one separator and empty
  // parts are dropped, so "11", a blank line and "12" give two patterns.
  const QStringList patterns = LevelCodes.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts);
  // The statement would be invalid without a root or a number: the
  // dialog's own messages.
  if (patterns.isEmpty())
    throw Exception(u(SDetLevelsNoLevel));
  // Only the low five bits count: a value of 32 is refused just like 0. Both refusals come before
  // applySubject, so they leave the two definitions as they were.
  if (!(Lvl.DetNums & 31))
    throw Exception(u(SDetLevelsNoDetNum));
  applySubject(master, lines, DetLevelCaption(Lvl.ByLevel, Lvl.Level, Lvl.WithUpperLeaves));
  Status.Text(102) = LevelCaption;
  Status.Text(103) = DetNumsToText(Lvl.DetNums);
  // openRowLines reads ad_DetCode from the opened lines to build the grouped report's condition,
  // so the detail fields have to be in use.
  for (const char* f : {"ad_DetKey", "ad_DetCode", "ad_DetName", "ad_DetOtherName"})
    lines->UseFieldByName(QString::fromLatin1(f), true);
  // The tag masks belong to the totals form. A grouped report passes 0, and the join and the
  // sub-query must get the same values.
  const int transMask = Grouped ? 0 : TransMask, accMask = Grouped ? 0 : AccMask;
  // Sets up the join of the breakdown details that lineSumsFrom later looks up as "_Dets d".
  SetBreakdownDetJoin(Lvl, lines, Grouped, transMask, accMask);
  // Every mode except 0 counts as by code, so modes 1 and 2 are treated alike here.
  const bool byCode = Mst.Mode != 0;
  // The line conditions of TransFilter go inside the sub-query, while the conditions on the
  // breakdown detail go into the WhereClause around it.
  lines->TableSQL =
      dlrIsAccount(Subject)
          ? BuildAccDetBreakdownSQL(byCode, Lvl, Art(), TransFilter(), patterns, Grouped, transMask, accMask, lines)
          : BuildDetDetBreakdownSQL(byCode, Lvl, Art(), TransFilter(), patterns, Grouped, transMask, accMask, lines);
  // The grouped lines carry the breakdown detail's fields under the names
  // of the items' brief definition the dialog offers.
  lines->WhereClause = BuildBreakdownDetWhere(ItemFilter(), lines, Lvl);
  Status.Text(bcItemFilter) = ItemFilter()->AsCaptionStr();
  if (Grouped) {
    // Grouped lines need only their order, by the detail's code; the totals fields and sums below
    // are for the other form.
    applyGroupedOrder(lines, QStringLiteral("(d.det_Code)"), bcItemSort);
    return;
  }
  lines->UseFieldByName(QStringLiteral("ad_HasDetail"), true);
  useTotalsFields(lines);
  // The sub-query's sums, not the lines', are what the rows total.
  applyTotals(lines, Lvl.HideZeroRem, bcItemFilter, bcItemSort, true);
}

// ---- the frames ----

TDetLevelsBaseCDSFrame::TDetLevelsBaseCDSFrame(TBreakdownSubject subject, bool grouped)
    : TBreakdownCDSFrame(std::make_unique<TDetLevelsParams>(subject, grouped)) {}

QString TDetLevelsBaseCDSFrame::title() const {
  const TDetLevelsParams& p = GetParams();
  if (dlrIsAccount(p.Subject))
    return u(p.Grouped ? SAccTransDetTitle : SAccDetTitle);
  return u(p.Grouped ? SDetTransDetTitle : SDetDetTitle);
}

TReportDlg* TDetLevelsBaseCDSFrame::CreateReportDlg() {
  const TDetLevelsParams& p = GetParams();
  if (dlrIsAccount(p.Subject))
    return p.Grouped ? static_cast<TReportDlg*>(Create<TAccTransDetDlg>(this)) : Create<TAccDetDlg>(this);
  return p.Grouped ? static_cast<TReportDlg*>(Create<TDetTransDetDlg>(this)) : Create<TDetDetDlg>(this);
}

void TDetLevelsBaseCDSFrame::WndProc(TMessage& message) {
  const TDetLevelsParams& p = GetParams();
  const bool acc = dlrIsAccount(p.Subject);
  // For an account master the answer is the master itself; for a detail master's grouped lines it
  // is the current line's account, or 0 with no open line. The totals of a detail master are left
  // to the base class.
  if (message.Msg == tmmAskAccKey && (acc || p.Grouped)) {
    TOrvaCDS* lines = GetDetCDS();
    if (acc)
      message.Result = p.Mst.Key;
    else
      message.Result = lines && lines->Active() && !lines->IsEmpty() ? dlrFieldKey(lines, "tr_AccKey") : 0;
    return;
  }
  if (message.Msg == tmmAskDetKey) {
    const int det = CurrentItemKey();
    // With no breakdown detail on the row, a detail report falls back to its master. With an item
    // key of 0 and a master key of 57, an account report answers 0 and a detail report 57.
    message.Result = det > 0 || acc ? det : p.Mst.Key;
    return;
  }
  TBreakdownCDSFrame::WndProc(message);
}

// Usable only after Apply: it joins the TableSQL written there to the detail join, and the join's
// pointer is used without a test, so "_Dets d" must be present.
QString TDetLevelsBaseCDSFrame::lineSumsFrom() {
  // The sub-query carries the lines' columns; the group's detail is joined
  // as the report joins it.
  return DetDSD->TableSQL + QLatin1Char(' ') + DetDSD->FindJoinTable(QStringLiteral("_Dets d"))->GetJoinClause();
}

namespace {

// A totals row's grouped report: the same master, choices and range, the
// row's detail (none: the lines without a breakdown detail).
void openRowLines(TDetLevelsBaseCDSFrame* f, bool detMaster) {
  TOrvaCDS* lines = f->GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  const TDetLevelsParams& p = f->GetParams();
  // Holds the filter that DrillFilter fills for the length of this call; the grouped report gets
  // its own copy through Assign in openLines.
  TDrillFilter owned;
  f->DrillFilter(owned.f);
  // An empty code is the signal to openLines that the row stands for the lines without a breakdown
  // detail.
  const QString code = f->CurrentItemKey() > 0 ? lines->FieldByName(QStringLiteral("ad_DetCode"))->AsString() : QString();
  TMstAccDefRec mst = p.Mst;
  // Start and end are both set to the current master's code, so the grouped report covers this one
  // master. The change is made on a copy, as the frame's parameters are const here.
  mst.StartCode = mst.EndCode = f->SubjectCode();
  if (detMaster)
    OpenDetTransDetReport(mst, p.Lvl, p.Art(), owned.f, code, p.LevelCodes, p.LevelCaption, f->Floating);
  else
    OpenAccTransDetReport(mst, p.Lvl, p.Art(), owned.f, code, p.LevelCodes, p.LevelCaption, f->Floating);
}

}  // namespace

void TAccDetCDSFrame::DoCreate() {
  TDetLevelsBaseCDSFrame::DoCreate();
  // Only the totals frames set a row action; the grouped frames already show the lines.
  setRowOpen(u("ملاحظه ريز عمليات (Enter)"));
}

void TAccDetCDSFrame::afterOpen(TClientDataSet* lines) {
  const TDetLevelsParams& p = GetParams();
  // One call is enough because a frame shows a single master, where the print goes through a range
  // of them. The order is set after the remainders are computed.
  CalcAccBreakdownRemainders(WaitForm, DynCDS.get(), lines);
  SetBreakdownOrderBy(p.ItemSort(), DetDSD, lines, p.TransMask, p.AccMask);
}

void TAccDetCDSFrame::openRow() { openRowLines(this, false); }

void TAccTransDetCDSFrame::afterOpen(TClientDataSet* lines) {
  // The grouped form has its own calculation, and afterGroupedPass must come after it, on the same
  // lines.
  CalcAccGroupedBreakdownNoLevel(WaitForm, DynCDS.get(), lines);
  afterGroupedPass(lines);
}

void TDetDetCDSFrame::DoCreate() {
  TDetLevelsBaseCDSFrame::DoCreate();
  setRowOpen(u("ملاحظه ريز عمليات (Enter)"));
}

void TDetDetCDSFrame::afterOpen(TClientDataSet* lines) {
  const TDetLevelsParams& p = GetParams();
  CalcDetBreakdownRemainders(WaitForm, DynCDS.get(), lines);
  SetBreakdownOrderBy(p.ItemSort(), DetDSD, lines, p.TransMask, p.AccMask);
}

void TDetDetCDSFrame::openRow() { openRowLines(this, true); }

void TDetTransDetCDSFrame::afterOpen(TClientDataSet* lines) {
  CalcDetGroupedBreakdownNoLevel(WaitForm, DynCDS.get(), lines);
  afterGroupedPass(lines);
}

// ---- openers ----

namespace {

template <class Frame>
Frame* showLevels(TBreakdownSubject subject) {
  // Asked before the frame is created, so a refusal leaves no frame behind.
  BreakdownApp().RequireRight(facilityOf(subject));
  return RunBreakdown(
      Create<Frame>(),
      [subject](TDetLevelsParams& p) { PresetBreakdownSubject(p, ActiveBreakdownSubject(subject), false); }, true,
      false);
}

template <class Frame>
Frame* openLines(TBreakdownSubject subject, const TMstAccDefRec& mst, const TDetLevelsDefRec& lvl,
                 const TArtParams& range, const TFilterDef* filter, const QString& detCode, const QString& levelCodes,
                 const QString& levelCaption, bool floating) {
  BreakdownApp().RequireRight(facilityOf(subject));
  // The lambda holds references to this function's arguments, so it may run only during the
  // RunBreakdown call and must not be stored.
  return RunBreakdown(
      Create<Frame>(),
      [&](TDetLevelsParams& p) {
        // Assigning mst replaces the whole master record, so the new report's own three print
        // options are saved first and put back afterwards.
        const TMstAccDefRec own = p.Mst;
        p.Mst = mst;
        p.Mst.PrintEmpty = own.PrintEmpty;
        p.Mst.ForceNewPage = own.ForceNewPage;
        p.Mst.ResetPageNum = own.ResetPageNum;
        p.Lvl = lvl;
        p.LevelCodes = levelCodes;
        p.LevelCaption = levelCaption;
        // A null filter is allowed and leaves the new report's line conditions as they are.
        if (filter)
          p.TransFilter()->Assign(filter);
        if (detCode.isEmpty()) {
          // Only the lines without a breakdown detail.
          p.Lvl.ByLevel = true;
          // These values override whatever lvl brought. WithNoDetail has to be on, or the very
          // lines asked for would be left out.
          p.Lvl.Level = 0;
          p.Lvl.WithNoDetail = true;
        } else {
          // The row's code becomes a condition on the breakdown detail, read by the caller's
          // ByLevel choice. Lines without a detail are switched off, since they belong to another
          // totals row.
          AddBreakdownDetCodeFilter(p.ItemFilter(), lvl.ByLevel, detCode);
          p.Lvl.WithNoDetail = false;
        }
        p.Art().Assign(range);
      },
      false, floating);
}

}  // namespace

TAccDetCDSFrame* ShowAccDetReport() { return showLevels<TAccDetCDSFrame>(TBreakdownSubject::Account); }
TAccTransDetCDSFrame* ShowAccTransDetReport() {
  return showLevels<TAccTransDetCDSFrame>(TBreakdownSubject::Account);
}
TDetDetCDSFrame* ShowDetDetReport() { return showLevels<TDetDetCDSFrame>(TBreakdownSubject::Detail); }
TDetTransDetCDSFrame* ShowDetTransDetReport() {
  return showLevels<TDetTransDetCDSFrame>(TBreakdownSubject::Detail);
}

TAccTransDetCDSFrame* OpenAccTransDetReport(const TMstAccDefRec& mst, const TDetLevelsDefRec& lvl,
                                            const TArtParams& range, const TFilterDef* filter,
                                            const QString& detCode, const QString& levelCodes,
                                            const QString& levelCaption, bool floating) {
  return openLines<TAccTransDetCDSFrame>(TBreakdownSubject::Account, mst, lvl, range, filter, detCode, levelCodes,
                                         levelCaption, floating);
}

TDetTransDetCDSFrame* OpenDetTransDetReport(const TMstDetDefRec& mst, const TDetLevelsDefRec& lvl,
                                            const TArtParams& range, const TFilterDef* filter,
                                            const QString& detCode, const QString& levelCodes,
                                            const QString& levelCaption, bool floating) {
  // openRowLines passes its TMstAccDefRec here and openLines takes one, so the same master record
  // serves accounts and details.
  return openLines<TDetTransDetCDSFrame>(TBreakdownSubject::Detail, mst, lvl, range, filter, detCode, levelCodes,
                                         levelCaption, floating);
}

void RegisterDetLevelsReports() {
  // The commands make their frame only when chosen, so registration itself does not need the
  // definition modules; they must exist by the first use.
  RegisterMainCommand(QStringLiteral("mi_AccDet"), [] { ShowAccDetReport(); });
  RegisterMainCommand(QStringLiteral("mi_AccTransDet"), [] { ShowAccTransDetReport(); });
  RegisterMainCommand(QStringLiteral("mi_DetDet"), [] { ShowDetDetReport(); });
  RegisterMainCommand(QStringLiteral("mi_DetTransDet"), [] { ShowDetTransDetReport(); });
}
