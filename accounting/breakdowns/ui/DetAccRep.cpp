#include "accounting/breakdowns/ui/DetAccRep.h"

#include "accounting/accounts/ui/AccSetDD_DM.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/breakdowns/ui/DetAccDlg.h"
#include "accounting/breakdowns/ui/DetDet_nRep.h"
#include "accounting/breakdowns/ui/PieChartDlg.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/SortDef.h"
#include "ui/main/MainCommands.h"

VIVUR_DEFINE_CLASS(TDetAccBaseCDSFrame, TDetBreakdownCDSFrame, nullptr, [](TClassBuilder<TDetAccBaseCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetAccCDSFrame, TDetAccBaseCDSFrame, nullptr, [](TClassBuilder<TDetAccCDSFrame>& b) {
  b.Method("mi_DetLedgerClick", &TDetAccCDSFrame::mi_DetLedgerClick);
  b.Method("btn_ChartClick", &TDetAccCDSFrame::btn_ChartClick);
})
VIVUR_DEFINE_CLASS(TDetTransAccCDSFrame, TDetAccBaseCDSFrame, nullptr, [](TClassBuilder<TDetTransAccCDSFrame>&) {})

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& app() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(u("Sys Error: the breakdown reports need the application object"));
  return *a;
}

TDataDef* dataDefOf(bool grouped) {
  if (grouped ? !DetTransAccDD_DM : !DetAccDD_DM)
    throw Exception(u("Sys Error: the detail-by-accounts definitions are not made"));
  return grouped ? DetTransAccDD_DM->dd_DetTransAcc : DetAccDD_DM->dd_DetAcc;
}

TDataSetDef* linesDefOf(bool grouped) {
  dataDefOf(grouped);
  return grouped ? DetTransAccDD_DM->dsd_Transes : DetAccDD_DM->dsd_Acc;
}

void useFields(TDataSetDef* def, std::initializer_list<const char*> names) {
  for (const char* f : names)
    def->UseFieldByName(QString::fromLatin1(f), true);
}

// The filter a drill-down hands on, freed when the opener returns.
struct TDrillFilter {
  TFilterDef* f = Create<TFilterDef>(nullptr);
  TDrillFilter() = default;
  TDrillFilter(const TDrillFilter&) = delete;
  TDrillFilter& operator=(const TDrillFilter&) = delete;
  ~TDrillFilter() { f->Free(); }
};
constexpr unsigned kEnter = 13, kF9 = 0x78;
constexpr int kAccFilterKind = 1;

bool hasCtrl(TShiftState shift) { return shift & (1u << ssCtrl); }
bool hasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

}  // namespace

// ---- the parameters ----

TDetAccParams::TDetAccParams(bool grouped)
    : TDetBreakdownParams(dataDefOf(grouped), grouped ? DetTransAccKind : DetAccKind, linesDefOf(grouped), grouped,
                          grouped ? DetTransAccDDId : DetAccDDId, DetTransDetNTopRecCount) {
  accFilter_ = Create<TFilterDef>(holder_);
  accFilter_->Kind = kAccFilterKind;
  accSort_ = Create<TSortDef>(holder_);
  if (TAccCltApp* a = AccCltApp()) {
    Lvl.Level = a->SysInf().AccMainLevel;
    if (const TSettings* s = a->GetSettings())
      Lvl.HideZeroRem = !grouped && s->AnalysisNoZeroRem;
  }
}

void TDetAccParams::Apply(TDataSetDef* master, TDataSetDef* lines) {
  applySubject(master, lines, AccLevelCaption(Lvl.Mode, Lvl.Level, Lvl.WithUpperLeaves));
  useFields(lines, {"ad_AccKey", "ad_AccCode", "ad_AccName", "ad_AccOtherName"});
  if (Grouped) {
    TDataSetDef* brf = DetTransAccDD_DM ? DetTransAccDD_DM->dsd_AccBrf : nullptr;
    SetDetTransAccJoins(Mst, Lvl, Art(), lines);
    lines->WhereClause = BuildDetTransAccWhere(lines, TransFilter(), Mst, Lvl, Art());
    // The definition's header field of the lines' order is 114.
    applyGroupedOrder(lines, accSort_, brf, QStringLiteral("(a.acc_Code)"));
    Status.Text(bcAccSort) = brf ? accSort_->AsCaptionStr(brf) : QString();
    return;
  }
  useFields(lines, {"ad_Deb", "ad_Cre", "ad_RemDeb", "ad_RemCre", "ad_Rem", "ad_RemKindDebCre", "ad_RemKindCreDeb",
                    "ad_RemKind", "ad_RemKindAbr", "ad_RemDebPositive", "ad_RemCrePositive"});
  UseSortFields(lines, accSort_);
  SetDetAccJoins(TransFilter(), Mst, Lvl, TransMask, AccMask, lines, Art());
  lines->WhereClause = BuildDetAccWhere(lines, TransFilter(), accFilter_, Lvl, Art(), Mst);
  lines->HavingClause = Lvl.HideZeroRem ? QStringLiteral("Sum(tr_Deb) <> Sum(tr_Cre)") : QString();
  if (const TATTagsDef* tags = AccCltApp() ? AccCltApp()->TagsDef() : nullptr)
    tags->SetTagFieldsUsed(lines, TransMask, AccMask);
  Status.Text(bcAccFilter) = accFilter_->AsCaptionStr();
  Status.Text(bcAccSort) = accSort_->AsCaptionStr(lines);
}

// ---- the frames ----

TDetAccBaseCDSFrame::TDetAccBaseCDSFrame(bool grouped)
    : TDetBreakdownCDSFrame(std::make_unique<TDetAccParams>(grouped)) {}

QString TDetAccBaseCDSFrame::title() const { return u(GetParams().Grouped ? SDetTransAccTitle : SDetAccTitle); }

TReportDlg* TDetAccBaseCDSFrame::CreateReportDlg() {
  if (GetParams().Grouped)
    return Create<TDetTransAccDlg>(this);
  return Create<TDetAccDlg>(this);
}

int TDetAccBaseCDSFrame::CurrentAccKey() {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return 0;
  TField* f = lines->FindField(QStringLiteral("ad_AccKey"));
  return f && !f->IsNull() && f->AsInteger() > 0 ? f->AsInteger() : 0;
}

void TDetAccBaseCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == tmmAskAccKey) {
    message.Result = CurrentAccKey();
    return;
  }
  if (message.Msg == tmmAskDetKey) {
    message.Result = GetParams().Mst.Key;
    return;
  }
  TDetBreakdownCDSFrame::WndProc(message);
}

// ---- totals ----

void TDetAccCDSFrame::DoCreate() {
  TDetAccBaseCDSFrame::DoCreate();
  if (tb_Master) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(u("رسم نمودار (Ctrl+F9)"));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  auto item = [this](const char* name, const char* caption, std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u(caption));
    if (click)
      mi->OnClick = std::move(click);
    menu_Display->Items()->Add(mi);
    return mi;
  };
  mi_DetLedger = item("mi_DetLedger", "دفتر تفصيلي (با توجه به حساب)", [this](TObject* s) { mi_DetLedgerClick(s); });
  mi_DetTrans = item("mi_DetTrans", "ريز عمليات تفصيلي (با توجه به حساب)", [this](TObject* s) { mi_DetTransClick(s); });
  mi_DetDateLedger = item("mi_DetDateLedger", "خلاصه عمليات تفصيلي (با توجه به حساب)",
                          [this](TObject* s) { mi_DetDateLedgerClick(s); });
  mi_TagNote = item("mi_TagNote", SDetAccTagNote, {});
  mi_Chart = item("mi_Chart", "رسم نمودار (Ctrl+F9)", [this](TObject* s) { btn_ChartClick(s); });
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
  if (btn_DetView) {
    btn_DetView->SetHint(u("ريز عمليات تفصيلي با توجه به حساب تحت مكاننما (Ctrl+Enter)"));
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(menu_Display);
    btn_DetView->OnClick = [this](TObject* s) { mi_DetLedgerClick(s); };
  }
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDblClick = [this](TObject* s) { mi_DetLedgerClick(s); };
}

void TDetAccCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kEnter && !hasModifier(shift)) {
    mi_DetLedgerClick(nullptr);
    key = 0;
    return;
  }
  if (key == kF9 && hasCtrl(shift)) {
    btn_ChartClick(nullptr);
    key = 0;
    return;
  }
  TDetAccBaseCDSFrame::FrameKeyDown(key, shift);
}

void TDetAccCDSFrame::afterOpen(TClientDataSet* lines) {
  TDetAccParams& p = GetParams();
  CalcDetAccTotals(WaitForm, DynCDS.get(), lines);
  SetAccBreakdownOrderBy(p.AccSort(), DetDSD, lines, p.TransMask, p.AccMask);
}

void TDetAccCDSFrame::menu_DisplayPopup(TObject*) {
  const TDetAccParams& p = GetParams();
  mi_TagNote->SetVisible(p.TransMask != 0 || p.AccMask != 0);
}

void TDetAccCDSFrame::RowRange(TArtParams& range) {
  range.Assign(GetParams().Art());
  range.SetAccKey(CurrentAccKey());
}

void TDetAccCDSFrame::mi_DetLedgerClick(TObject*) {
  if (CurrentAccKey() <= 0)
    return;
  TArtParams range;
  RowRange(range);
  ShowDetLedger(GetParams().Mst.Key, &range, Floating, 0);
}

namespace {

// The line filter with the row's tags while a mask is set.
void rowFilter(TDetAccCDSFrame* f, TFilterDef* filter) {
  const TDetAccParams& p = f->GetParams();
  filter->Assign(p.TransFilter());
  if (p.TransMask || p.AccMask)
    AddRowTagConds(f->GetDetCDS(), p.TransMask, filter, p.AccMask);
}

}  // namespace

void TDetAccCDSFrame::mi_DetTransClick(TObject*) {
  if (CurrentAccKey() <= 0)
    return;
  TDrillFilter owned;
  rowFilter(this, owned.f);
  TArtParams range;
  RowRange(range);
  ShowDetTransMDRep(GetParams().Mst.Key, &range, owned.f, 0, Floating);
}

void TDetAccCDSFrame::mi_DetDateLedgerClick(TObject*) {
  if (CurrentAccKey() <= 0)
    return;
  TDrillFilter owned;
  rowFilter(this, owned.f);
  TArtParams range;
  RowRange(range);
  ShowDetDateLedger(GetParams().Mst.Key, &range, owned.f, Floating);
}

void TDetAccCDSFrame::btn_ChartClick(TObject*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  const QString title =
      DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FieldByName(QStringLiteral("det_Name"))->AsString() : QString();
  TPieChartDlg::ShowChart(lines, Floating, Caption(), title, QStringLiteral("ad_AccName"),
                          QStringLiteral("ad_RemCrePositive"), GetParams().Art().GetPeriodText(), this);
}

// ---- grouped ----

void TDetTransAccCDSFrame::afterOpen(TClientDataSet* lines) {
  BuildAccGroupedRows(WaitForm, DynCDS.get(), lines);
  afterGroupedPass(lines, QStringLiteral("ad_AccKey"), QStringLiteral("a.acc_Key"), QStringLiteral("_Accs a"));
}

// ---- openers ----

namespace {

void presetShown(TDetAccParams& p, int detKey, const TArtParams* range, const TFilterDef* filter) {
  SetBreakdownDetKey(detKey, p.Mst);
  if (p.Mst.Key <= 0)
    throw Exception(u(SDetNotFound));
  p.Lvl = TAccLevelDefRec{};
  p.Lvl.Level = 1;
  if (range)
    p.Art().Assign(*range);
  if (filter)
    p.TransFilter()->Assign(filter);
}

void presetActive(TDetAccParams& p) {
  TParentForm* w = TReportParams::MainWindow;
  const int key = w ? int(w->AskActiveFrameResult(tmmAskDetKey)) : 0;
  SetBreakdownDetKey(key, p.Mst);
}

}  // namespace

TDetAccCDSFrame* ShowDetAccReport(int detKey, const TArtParams* range, const TFilterDef* filter, bool floating) {
  app().RequireRight(FacDetAccBreakdown);
  return RunDetBreakdown(
      Create<TDetAccCDSFrame>(), [&](TDetAccParams& p) { presetShown(p, detKey, range, filter); }, false, floating);
}

TDetTransAccCDSFrame* ShowDetTransAccReport(int detKey, const TArtParams* range, const TFilterDef* filter,
                                            bool floating) {
  app().RequireRight(FacDetAccBreakdown);
  return RunDetBreakdown(
      Create<TDetTransAccCDSFrame>(), [&](TDetAccParams& p) { presetShown(p, detKey, range, filter); }, false,
      floating);
}

TDetAccCDSFrame* ShowDetAccReportFromMenu() {
  app().RequireRight(FacDetAccBreakdown);
  return RunDetBreakdown(Create<TDetAccCDSFrame>(), presetActive, true, false);
}

TDetTransAccCDSFrame* ShowDetTransAccReportFromMenu() {
  app().RequireRight(FacDetAccBreakdown);
  return RunDetBreakdown(Create<TDetTransAccCDSFrame>(), presetActive, true, false);
}

void RegisterDetAccReports() {
  RegisterDetAccDDModules();
  RegisterMainCommand(QStringLiteral("mi_DetAcc"), [] { ShowDetAccReportFromMenu(); });
  RegisterMainCommand(QStringLiteral("mi_DetTransAcc"), [] { ShowDetTransAccReportFromMenu(); });
}
