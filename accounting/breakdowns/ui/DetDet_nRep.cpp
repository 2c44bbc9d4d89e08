/*
 * Shows one detail's operations broken down by the details of one number, as totals or as grouped
 * lines, and drills from a totals row into further reports. The openers check the right, create a
 * frame and give RunBreakdown a preset for its TDetDetNParams. Apply turns those choices into
 * joins, SQL and conditions, and afterOpen computes over the fetched rows. The mi_Mst handlers
 * keep the report's subject and add the row's detail as a condition; the mi_Det handlers swap the
 * two. The definition modules must exist before a frame is created, because the parameters'
 * constructor raises without them.
 */
#include "accounting/breakdowns/ui/DetDet_nRep.h"

#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/breakdowns/ui/DetDet_nDlg.h"
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "accounting/breakdowns/ui/TagsAggFrame.h"
#include "accounting/ledgers/ui/AccTransDD_DM.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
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
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TDetDetNBaseCDSFrame, TBreakdownCDSFrame, nullptr, [](TClassBuilder<TDetDetNBaseCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDet_n_CDSFrame, TDetDetNBaseCDSFrame, nullptr, [](TClassBuilder<TDetDet_n_CDSFrame>& b) {
  b.Method("mi_MstDetTransClick", &TDetDet_n_CDSFrame::mi_MstDetTransClick);
})
VIVUR_DEFINE_CLASS(TDetTransDet_n_CDSFrame, TDetDetNBaseCDSFrame, nullptr,
                   [](TClassBuilder<TDetTransDet_n_CDSFrame>&) {})

namespace {

void ddnrUseFields(TDataSetDef* def, std::initializer_list<const char*> names) {
  for (const char* f : names)
    def->UseFieldByName(QString::fromLatin1(f), true);
}

// The saved-condition group of the details' filter.
constexpr int kDdnrDetFilterKind = 8;

// A missing field and a null value both give 0, which callers read as no key. The data set itself
// must not be null.
int ddnrFieldKey(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// ---- the definitions ----

TDataDef* DetDetNDataDef(bool grouped) {
  // Only the module of the requested form is checked, so either form can be used without the
  // other's module.
  if (grouped ? !DetTransDet_n_DD_DM : !DetDet_n_DD_DM)
    throw Exception(u("Sys Error: the detail breakdown definitions are not made"));
  return grouped ? DetTransDet_n_DD_DM->dd_DetTransDet_n : DetDet_n_DD_DM->dd_DetDet_n;
}

TDataSetDef* DetDetNLinesDef(bool grouped) {
  // Called only for its exception: past this line the module dereferenced below is known to exist.
  DetDetNDataDef(grouped);
  return grouped ? DetTransDet_n_DD_DM->dsd_Transes : DetDet_n_DD_DM->dsd_Det;
}

// Bit n-1 of detLevels stands for detail number n, and 31 masks the five numbers. With detNum 3
// the bit is 4: levels 4 is refused, while 5 (numbers 1 and 3) passes because number 1 is left for
// the subject. Levels 0 and a detNum outside 1 to 5 pass without a message.
void CheckDetDetNNumbers(int detLevels, int detNum) {
  if (detNum >= 1 && detNum <= 5 && (detLevels & 31) == (1 << (detNum - 1)))
    throw Exception(u(SDetDetNSameNumber));
}

// Gives the number when exactly one of the five bits is set, otherwise 0: levels 8 gives 4, levels
// 12 gives 0 and levels 0 gives 0. Callers take 0 as "the subject's number is not known".
int SingleDetNum(int detLevels) {
  for (int n = 1; n <= 5; ++n)
    if ((detLevels & 31) == (1 << (n - 1)))
      return n;
  return 0;
}

// ---- the parameters ----

TDetDetNParams::TDetDetNParams(bool grouped)
    : TDetNBreakdownParams(DetDetNDataDef(grouped), grouped ? DetTransDetNKind : DetDetNKind, DetDetNLinesDef(grouped),
                           TBreakdownSubject::Detail, grouped, grouped ? DetTransDetNDDId : DetDetNDDId,
                           kDdnrDetFilterKind) {
  // The user's analysis settings are only starting values. Without an application or settings the
  // defaults of Lvl stay, and ddnrPresetShown replaces them for drill-downs.
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings()) {
      Lvl.WithNoDetail = s->AnalysisIncludeNull;
      Lvl.HideZeroRem = s->AnalysisNoZeroRem;
    }
}

TDataSetDef* TDetDetNParams::ItemBriefDef() const {
  // The brief definition lives in the grouped module but serves the totals as well, so it can be
  // null even when the totals module exists.
  return DetTransDet_n_DD_DM ? DetTransDet_n_DD_DM->dsd_DetBrf : nullptr;
}

void TDetDetNParams::Apply(TDataSetDef* master, TDataSetDef* lines) {
  applySubject(master, lines, DetLevelCaption(Lvl.ByLevel, Lvl.Level, Lvl.WithUpperLeaves));
  // The status key holds the breakdown number here, not the key of a detail.
  Status.Key = Lvl.DetNum;
  // The fields the passes and the drill-downs read.
  ddnrUseFields(lines, {"ad_DetKey", "ad_DetCode", "ad_DetName", "ad_DetOtherName"});
  // The grouped form reads single lines, so the line filter goes straight into the where clause
  // and the method ends here. In the totals form the same filter goes inside the summing SQL
  // instead.
  if (Grouped) {
    SetDetTransDetNJoins(Mst, Lvl, Art(), lines);
    lines->WhereClause = BuildDetTransDetNWhere(lines, TransFilter(), Mst, Lvl, Art());
    // Ordering by the detail code puts the lines of one detail next to each other, ready for the
    // grouped pass in afterOpen.
    applyGroupedOrder(lines, QStringLiteral("(d.det_Code)"), bcItemSort);
    return;
  }
  lines->UseFieldByName(QStringLiteral("ad_HasDetail"), true);
  useTotalsFields(lines);
  // The lines are summed by their detail and tags first; the breakdown's
  // detail, its level and the details' filter meet those sums.
  SetDetDetNJoins(Lvl, TransMask, AccMask, lines);
  lines->TableSQL = BuildDetDetNSQL(TransFilter(), Mst, Lvl, TransMask, AccMask, Art());
  lines->WhereClause = BuildDetNLevelWhere(DetFilter(), lines, Lvl);
  applyTotals(lines, Lvl.HideZeroRem, bcItemFilter, bcItemSort, true);
}

// ---- the frames ----

TDetDetNBaseCDSFrame::TDetDetNBaseCDSFrame(bool grouped)
    : TBreakdownCDSFrame(std::make_unique<TDetDetNParams>(grouped)) {}

QString TDetDetNBaseCDSFrame::title() const { return u(GetParams().Grouped ? SDetTransDetNTitle : SDetDetNTitle); }

TReportDlg* TDetDetNBaseCDSFrame::CreateReportDlg() {
  if (GetParams().Grouped)
    return Create<TDetTransDet_n_Dlg>(this);
  return Create<TDetDet_n_Dlg>(this);
}

void TDetDetNBaseCDSFrame::WndProc(TMessage& message) {
  // Answers with the row's detail, or with the report's subject when the row has none, so other
  // windows still get a key on a row without detail.
  if (message.Msg == tmmAskDetKey) {
    const int det = CurrentDetKey();
    message.Result = det > 0 ? det : GetParams().Mst.Key;
    return;
  }
  TBreakdownCDSFrame::WndProc(message);
}

// ---- totals ----

void TDetDet_n_CDSFrame::DoCreate() {
  TDetDetNBaseCDSFrame::DoCreate();
  auto item = [this](const char* name, const QString& caption, std::function<void(TObject*)> click) {
    return addMenuItem(nullptr, QString::fromLatin1(name), caption, 0, std::move(click));
  };
  // The totals and grouped submenus share one handler, which tells them apart by the prefix of the
  // item's name. Changing a prefix here means changing the startsWith test in mi_DetDetClick or
  // mi_MstDetDetClick too.
  auto numbers = [this](const char* name, const char* itemPrefix, void (TDetDet_n_CDSFrame::*click)(TObject*)) {
    return addNumbersMenu(QString::fromLatin1(name), QString(), QString::fromLatin1(itemPrefix), u("تفصيلي %d"),
                          [this, click](TObject* s) { (this->*click)(s); });
  };
  // Items with an empty caption get their text in menu_DisplayPopup, because it carries the code
  // of the current row or of the subject.
  mi_MstDetTrans = item("mi_MstDetTrans", QString(), [this](TObject* s) { mi_MstDetTransClick(s); });
  mi_MstDetDateLedger = item("mi_MstDetDateLedger", QString(), [this](TObject* s) { mi_MstDetDateLedgerClick(s); });
  mi_MstDetDet_n = numbers("mi_MstDetDet_n", "mi_MstDetDet_", &TDetDet_n_CDSFrame::mi_MstDetDetClick);
  mi_MstDetTransDet_n = numbers("mi_MstDetTransDet_n", "mi_MstDetTransDet_", &TDetDet_n_CDSFrame::mi_MstDetDetClick);
  mi_DetTrans = item("mi_DetTrans", QString(), [this](TObject* s) { mi_DetTransClick(s); });
  mi_DetDateLedger = item("mi_DetDateLedger", QString(), [this](TObject* s) { mi_DetDateLedgerClick(s); });
  mi_DetDet_n = numbers("mi_DetDet_n", "mi_DetDet_", &TDetDet_n_CDSFrame::mi_DetDetClick);
  mi_DetTransDet_n = numbers("mi_DetTransDet_n", "mi_DetTransDet_", &TDetDet_n_CDSFrame::mi_DetDetClick);
  // A notice without a click action; it is visible only while a tag mask is set.
  mi_TagNote = item("mi_TagNote", u(STagsAggNote), {});
  mi_Note = item("mi_Note", u(SDetDetNNote), [this](TObject* s) { mi_NoteClick(s); });
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
  setRowDrill(u("ملاحظه ريز عمليات (Ctrl+Enter)"));
}

void TDetDet_n_CDSFrame::afterOpen(TClientDataSet* lines) {
  TDetDetNParams& p = GetParams();
  CalcDetBreakdownTotals(WaitForm, p.Lvl.DetNum, DynCDS.get(), lines);
  SetBreakdownOrderBy(p.DetSort(), DetDSD, lines, p.TransMask, p.AccMask);
}

int TDetDet_n_CDSFrame::SubjectNum() const { return SingleDetNum(GetParams().Art().DetLevels); }

// Prepares a drill-down in which the row's detail becomes the subject and the old subject becomes
// a condition. With subject number 1 and breakdown number 2, the filter asks for the subject's
// code at number 1 and the range looks for the new subject at number 2 only (DetLevels 2).
// SubjectNum() must not be 0, which the callers check first.
void TDetDet_n_CDSFrame::WithRegardToSubject(TFilterDef* filter, TArtParams& range) {
  TDetDetNParams& p = GetParams();
  DrillFilter(filter);
  AddDetNCodeFilter(filter, SubjectNum(), p.Mst.Mode != 0, SubjectCode());
  range.Assign(p.Art());
  // Has to follow Assign, which brings in the report's own levels.
  range.DetLevels = 1 << (p.Lvl.DetNum - 1);
}

// The counterpart of WithRegardToSubject: the subject and the range stay, and the row's code
// becomes a condition at the breakdown number. The current row must have a detail, otherwise there
// is no code to filter by.
void TDetDet_n_CDSFrame::WithRegardToRow(TFilterDef* filter) {
  TDetDetNParams& p = GetParams();
  DrillFilter(filter);
  const QString code = GetDetCDS()->FieldByName(QStringLiteral("ad_DetCode"))->AsString();
  AddDetNCodeFilter(filter, p.Lvl.DetNum, p.Lvl.ByLevel, code);
}

void TDetDet_n_CDSFrame::menu_DisplayPopup(TObject*) {
  TDetDetNParams& p = GetParams();
  const bool hasDetail = CurrentDetKey() > 0;
  const int subject = SubjectNum();
  TOrvaCDS* lines = GetDetCDS();
  const QString rowCode =
      hasDetail ? lines->FieldByName(QStringLiteral("ad_DetCode"))->AsString() : QStringLiteral("--");
  const QString mstCode = SubjectCode();
  mi_DetTrans->SetCaption(u("ريز عمليات تفصيلي تحت مكاننما - كد ") + rowCode);
  mi_DetDateLedger->SetCaption(u("خلاصه عمليات تفصيلي - كد ") + rowCode);
  mi_DetDet_n->SetCaption(u("تفكيك به يک تفصيلي ديگر (سرجمع) - كد ") + rowCode);
  mi_DetTransDet_n->SetCaption(u("تفكيك به يک تفصيلي ديگر (گروهبندي شده) - كد ") + rowCode);
  // On a row without detail this item lists the lines lacking one, so it is left out of both
  // enabling loops below and keeps working there.
  mi_MstDetTrans->SetCaption(hasDetail ? u("ريز عمليات تفصيلي موضوع گزارش - كد ") + mstCode
                                       : u("ريز عمليات فاقد تفصيلي"));
  mi_MstDetDateLedger->SetCaption(u("خلاصه عمليات تفصيلي - كد ") + mstCode);
  mi_MstDetDet_n->SetCaption(u("تفكيك به يک تفصيلي ديگر (سرجمع) - كد ") + mstCode);
  mi_MstDetTransDet_n->SetCaption(u("تفكيك به يک تفصيلي ديگر (گروهبندي شده) - كد ") + mstCode);
  // The row's items turn the subject into a condition on one number, so they need a range with
  // exactly one subject number.
  const bool rowItems = hasDetail && subject > 0;
  for (TMenuItem* mi : {mi_DetTrans, mi_DetDateLedger, mi_DetDet_n, mi_DetTransDet_n})
    mi->SetEnabled(rowItems);
  for (TMenuItem* mi : {mi_MstDetDateLedger, mi_MstDetDet_n, mi_MstDetTransDet_n})
    mi->SetEnabled(hasDetail);
  mi_TagNote->SetVisible(p.TransMask != 0 || p.AccMask != 0);
  // The note appears when the row has a detail but the range has several numbers or none, which is
  // when the row's items are disabled.
  mi_Note->SetVisible(hasDetail && subject == 0);
  if (!hasDetail)
    return;
  // The concepts of the range's one account; none without one.
  const QString accCode = p.Art().HasAcc ? p.Art().AccCode : QString();
  const TTBLCptDef* concepts = BreakdownApp().TBLCptDef();
  // The row's submenus join the list only when they are enabled; the subject's two need just a row
  // with a detail.
  std::vector<TMenuItem*> subs{mi_MstDetDet_n, mi_MstDetTransDet_n};
  if (rowItems) {
    subs.push_back(mi_DetDet_n);
    subs.push_back(mi_DetTransDet_n);
  }
  for (TMenuItem* sub : subs) {
    TTBLCptDef::CaptionBreakdownSubMenu(concepts, accCode, sub);
    // Hides the numbers already in use: with breakdown 2 and subject 1, items 1 and 2 disappear.
    // Offering the breakdown number under the row's items would only lead to the refusal in
    // CheckDetDetNNumbers, since their range holds that number alone.
    for (int i = 0; i < sub->Count(); ++i)
      sub->Items(i)->SetVisible(sub->Items(i)->Tag != p.Lvl.DetNum && sub->Items(i)->Tag != subject);
  }
}

void TDetDet_n_CDSFrame::mi_DetTransClick(TObject*) {
  const int det = CurrentDetKey();
  // The same conditions as rowItems in the popup, tested again because WithRegardToSubject relies
  // on them.
  if (det <= 0 || SubjectNum() == 0)
    return;
  TDrillFilter owned;
  TArtParams range;
  WithRegardToSubject(owned.f, range);
  ShowDetTransMDRep(det, &range, owned.f, 0, Floating);
}

void TDetDet_n_CDSFrame::mi_DetDateLedgerClick(TObject*) {
  const int det = CurrentDetKey();
  if (det <= 0 || SubjectNum() == 0)
    return;
  TDrillFilter owned;
  TArtParams range;
  WithRegardToSubject(owned.f, range);
  ShowDetDateLedger(det, &range, owned.f, Floating);
}

void TDetDet_n_CDSFrame::mi_DetDetClick(TObject* Sender) {
  auto* mi = dynamic_cast<TMenuItem*>(Sender);
  const int det = CurrentDetKey();
  if (!mi || det <= 0 || SubjectNum() == 0)
    return;
  TDrillFilter owned;
  TArtParams range;
  WithRegardToSubject(owned.f, range);
  // The item's name picks the form and its Tag the new breakdown number: mi_DetTransDet_3 opens
  // the grouped lines by number 3.
  if (mi->Name().startsWith(QStringLiteral("mi_DetTransDet_")))
    ShowDetTransDetNReport(det, mi->Tag, &range, owned.f, Floating, false);
  else
    ShowDetDetNReport(det, mi->Tag, &range, owned.f, Floating);
}

void TDetDet_n_CDSFrame::mi_MstDetTransClick(TObject*) {
  TDetDetNParams& p = GetParams();
  TOrvaCDS* lines = GetDetCDS();
  // Tested apart from the detail key, because a key of 0 cannot tell a report without rows from a
  // row without detail, and the latter has its own report below.
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  TDrillFilter owned;
  // A row without detail has no code to filter by, so the grouped report opens on the same subject
  // and number, limited to lines without a detail.
  if (CurrentDetKey() <= 0) {
    DrillFilter(owned.f);
    ShowDetTransDetNReport(p.Mst.Key, p.Lvl.DetNum, &p.Art(), owned.f, Floating, true);
    return;
  }
  WithRegardToRow(owned.f);
  ShowDetTransMDRep(p.Mst.Key, &p.Art(), owned.f, 0, Floating);
}

void TDetDet_n_CDSFrame::mi_MstDetDateLedgerClick(TObject*) {
  if (CurrentDetKey() <= 0)
    return;
  TDrillFilter owned;
  WithRegardToRow(owned.f);
  ShowDetDateLedger(GetParams().Mst.Key, &GetParams().Art(), owned.f, Floating);
}

void TDetDet_n_CDSFrame::mi_MstDetDetClick(TObject* Sender) {
  auto* mi = dynamic_cast<TMenuItem*>(Sender);
  // SubjectNum() is not needed here, unlike in mi_DetDetClick: the subject stays the subject and
  // the whole range goes along, so several subject numbers do no harm.
  if (!mi || CurrentDetKey() <= 0)
    return;
  TDrillFilter owned;
  WithRegardToRow(owned.f);
  TDetDetNParams& p = GetParams();
  if (mi->Name().startsWith(QStringLiteral("mi_MstDetTransDet_")))
    ShowDetTransDetNReport(p.Mst.Key, mi->Tag, &p.Art(), owned.f, Floating, false);
  else
    ShowDetDetNReport(p.Mst.Key, mi->Tag, &p.Art(), owned.f, Floating);
}

void TDetDet_n_CDSFrame::mi_NoteClick(TObject*) {
  QStringList numbers;
  // Lists the range's numbers for the message: numbers 1 and 3 are shown as "1-3".
  for (int n = 1; n <= 5; ++n)
    if (GetParams().Art().HasDetLevel(n))
      numbers << QString::number(n);
  ShowMessageDlg(FormatV(u(SDetDetNNoteInfo), numbers.join(QLatin1Char('-'))), mtInformation, MsgBtn(mbOK));
}

// ---- grouped ----

void TDetTransDet_n_CDSFrame::WndProc(TMessage& message) {
  TOrvaCDS* lines = GetDetCDS();
  if (message.Msg == tmmAskAccKey) {
    // The account comes from the current line, with 0 when there are no rows or the line's
    // tr_AccKey is null. The base class is not asked in either case.
    message.Result = lines && lines->Active() && !lines->IsEmpty() ? ddnrFieldKey(lines, "tr_AccKey") : 0;
    return;
  }
  TDetDetNBaseCDSFrame::WndProc(message);
}

void TDetTransDet_n_CDSFrame::afterOpen(TClientDataSet* lines) {
  // The pass over the groups comes first, as afterGroupedPass works on its outcome.
  CalcDetGroupedBreakdown(WaitForm, GetParams().Lvl.DetNum, DynCDS.get(), lines);
  afterGroupedPass(lines);
}

// ---- openers ----

namespace {

void ddnrPresetShown(TDetDetNParams& p, int detKey, int detNum, const TArtParams* range, const TFilterDef* filter) {
  PresetBreakdownSubject(p, detKey, true);
  // Drops the settings the constructor took over, so a drill-down also shows the row without
  // detail and rows with a zero remainder, whatever the user's defaults are.
  p.Lvl = TDetNLevelDefRec{};
  // Keeps the number within the five that exist: 0 becomes 1 and 7 becomes 5.
  p.Lvl.DetNum = std::clamp(detNum, 1, 5);
  p.Lvl.WithNoDetail = true;
  p.Lvl.HideZeroRem = false;
  // Range and filter are copied, so the caller's objects may go once the preset has run. A null
  // one leaves the new parameters as they were made.
  if (range)
    p.Art().Assign(*range);
  if (filter)
    p.TransFilter()->Assign(filter);
}

void ddnrPresetActive(TDetDetNParams& p) {
  PresetBreakdownSubject(p, ActiveBreakdownSubject(TBreakdownSubject::Detail), false);
}

}  // namespace

TDetDet_n_CDSFrame* ShowDetDetNReport(int detKey, int detNum, const TArtParams* range, const TFilterDef* filter,
                                      bool floating) {
  // Checked before the right and before a frame exists, so a refused number leaves nothing behind.
  // Without a range there are no levels to compare.
  if (range)
    CheckDetDetNNumbers(range->DetLevels, detNum);
  BreakdownApp().RequireRight(FacDetBreakdown);
  return RunBreakdown(
      Create<TDetDet_n_CDSFrame>(), [&](TDetDetNParams& p) { ddnrPresetShown(p, detKey, detNum, range, filter); },
      false, floating);
}

TDetTransDet_n_CDSFrame* ShowDetTransDetNReport(int detKey, int detNum, const TArtParams* range,
                                                const TFilterDef* filter, bool floating, bool noDetailOnly) {
  if (range)
    CheckDetDetNNumbers(range->DetLevels, detNum);
  BreakdownApp().RequireRight(FacDetBreakdown);
  return RunBreakdown(
      Create<TDetTransDet_n_CDSFrame>(),
      [&](TDetDetNParams& p) {
        // The preset resets Lvl, so the level choice below has to come after it.
        ddnrPresetShown(p, detKey, detNum, range, filter);
        // Level 0 taken by level stands for lines without a detail of this number. Otherwise
        // ByLevel is off and Level just holds 1.
        p.Lvl.ByLevel = noDetailOnly;
        p.Lvl.Level = noDetailOnly ? 0 : 1;
      },
      false, floating);
}

TDetDet_n_CDSFrame* RunDetDetNReport() {
  BreakdownApp().RequireRight(FacDetBreakdown);
  // The subject comes from the active frame instead of a given key, and the last argument is
  // false, so the report is not floating.
  return RunBreakdown(Create<TDetDet_n_CDSFrame>(), ddnrPresetActive, true, false);
}

TDetTransDet_n_CDSFrame* RunDetTransDetNReport() {
  BreakdownApp().RequireRight(FacDetBreakdown);
  return RunBreakdown(Create<TDetTransDet_n_CDSFrame>(), ddnrPresetActive, true, false);
}

void RegisterDetDetNReports() {
  RegisterDetDetNDDModules();
  // Two popup items of the totals frame bear the same names, but these main window commands start
  // from the active frame's subject and not from a report row.
  RegisterMainCommand(QStringLiteral("mi_DetDet_n"), [] { RunDetDetNReport(); });
  RegisterMainCommand(QStringLiteral("mi_DetTransDet_n"), [] { RunDetTransDetNReport(); });
}
