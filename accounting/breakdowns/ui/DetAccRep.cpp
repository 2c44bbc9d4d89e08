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

VIVUR_DEFINE_CLASS(TDetAccBaseCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TDetAccBaseCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TDetAccBaseCDSFrame::btn_NextPrevClick);
})
VIVUR_DEFINE_CLASS(TDetAccCDSFrame, TDetAccBaseCDSFrame, nullptr, [](TClassBuilder<TDetAccCDSFrame>& b) {
  b.Method("mi_DetLedgerClick", &TDetAccCDSFrame::mi_DetLedgerClick);
  b.Method("btn_ChartClick", &TDetAccCDSFrame::btn_ChartClick);
})
VIVUR_DEFINE_CLASS(TDetTransAccCDSFrame, TDetAccBaseCDSFrame, nullptr, [](TClassBuilder<TDetTransAccCDSFrame>& b) {
  b.Method("btn_DetViewClick", &TDetTransAccCDSFrame::btn_DetViewClick);
})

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
constexpr unsigned kEnter = 13, kF9 = 0x78, kPgUp = 0x21, kPgDn = 0x22;
constexpr int kAccFilterKind = 1;

bool hasCtrl(TShiftState shift) { return shift & (1u << ssCtrl); }
bool hasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

}  // namespace

// ---- the parameters ----

TDetAccParams::TDetAccParams(bool grouped)
    : TReportParams(dataDefOf(grouped), grouped ? DetTransAccKind : DetAccKind, 0, true, linesDefOf(grouped)),
      Grouped(grouped),
      art_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  holder_ = Create<TComponent>(nullptr);
  transFilter_ = Create<TFilterDef>(holder_);
  transFilter_->Kind = TransFilterGroup;
  accFilter_ = Create<TFilterDef>(holder_);
  accFilter_->Kind = kAccFilterKind;
  accSort_ = Create<TSortDef>(holder_);
  transSort_ = Create<TSortDef>(holder_);
  Mst.Level = 1;
  if (TAccCltApp* a = AccCltApp()) {
    Lvl.Level = a->SysInf().AccMainLevel;
    if (const TSettings* s = a->GetSettings())
      Lvl.HideZeroRem = !grouped && s->AnalysisNoZeroRem;
  }
}

TDetAccParams::~TDetAccParams() { holder_->Free(); }

void TDetAccParams::Apply(TDataSetDef* master, TDataSetDef* lines) {
  useFields(master, {"det_Key", "det_Code", "det_Name", "det_RemDeb", "det_RemCre", "det_Rem", "det_RemKindAbr",
                     "det_RemKind", "det_RemDebPositive", "det_RemCrePositive"});
  master->WhereClause = QStringLiteral("(det_Key = %1)").arg(Mst.Key);
  lines->TableSQL = art_->GetTransesBySWSource();
  Status = TA_StatusRec{};
  Status.Text(bcGrouping) = AccLevelCaption(Lvl.Mode, Lvl.Level, Lvl.WithUpperLeaves);
  FillBreakdownCaptions(Status, *art_);
  Status.Text(bcTransFilter) = transFilter_->AsCaptionStr();
  useFields(lines, {"ad_AccKey", "ad_AccCode", "ad_AccName", "ad_AccOtherName"});
  if (Grouped)
    applyGrouped(lines);
  else
    applyTotals(lines);
}

void TDetAccParams::applyTotals(TDataSetDef* lines) {
  useFields(lines, {"ad_Deb", "ad_Cre", "ad_RemDeb", "ad_RemCre", "ad_Rem", "ad_RemKindDebCre", "ad_RemKindCreDeb",
                    "ad_RemKind", "ad_RemKindAbr", "ad_RemDebPositive", "ad_RemCrePositive"});
  UseSortFields(lines, accSort_);
  SetDetAccJoins(transFilter_, Mst, Lvl, TransMask, AccMask, lines, *art_);
  lines->WhereClause = BuildDetAccWhere(lines, transFilter_, accFilter_, Lvl, *art_, Mst);
  lines->HavingClause = Lvl.HideZeroRem ? QStringLiteral("Sum(tr_Deb) <> Sum(tr_Cre)") : QString();
  if (const TATTagsDef* tags = AccCltApp() ? AccCltApp()->TagsDef() : nullptr)
    tags->SetTagFieldsUsed(lines, TransMask, AccMask);
  Status.Text(bcAccFilter) = accFilter_->AsCaptionStr();
  Status.Text(bcAccSort) = accSort_->AsCaptionStr(lines);
}

void TDetAccParams::applyGrouped(TDataSetDef* lines) {
  // The line's account and details are read by the account reports the
  // main window opens from a line.
  useFields(lines, {"tr_Key", "tr_EffArtKey", "tr_AccKey", "tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key"});
  useFields(lines, {"tr_Det5Key", "tr_Deb", "tr_Cre", "tr_Desc", "tr_OtherDesc", "art_OwnerSW", "art_Num"});
  useFields(lines, {"art_NumInDept", "tr_GroupDebRemPos", "tr_GroupCreRemPos", "tr_DebRemPos", "tr_CreRemPos"});
  useFields(lines, {"ad_RepOrder"});
  SetDetTransAccJoins(Mst, Lvl, *art_, lines);
  lines->WhereClause = BuildDetTransAccWhere(lines, transFilter_, Mst, Lvl, *art_);
  lines->HavingClause.clear();
  // The accounts' order, the account itself, then the lines' order and
  // the ledger order: the lines come grouped by account.
  TDataSetDef* brf = DetTransAccDD_DM ? DetTransAccDD_DM->dsd_AccBrf : nullptr;
  QString order = brf ? accSort_->AsOrderStr(brf, true, false) : QString();
  AddOrderByField(order, QStringLiteral("(a.acc_Code)"), false);
  QString lineOrder = transSort_->AsOrderStr(lines, false, true);
  for (const char* f : {"art_Date", "art_OwnerSW", "art_Num", "tr_Order"})
    AddOrderByField(lineOrder, QString::fromLatin1(f), false);
  lines->OrderByClause = order + QStringLiteral(", ") + lineOrder;
  lines->TopRecCount = LineLimit;
  // The definition's header field of the lines' order is 114.
  Status.Text(bcTransSort) = transSort_->AsCaptionStr(lines);
  Status.Text(bcAccSort) = brf ? accSort_->AsCaptionStr(brf) : QString();
}

// ---- the frames ----

TDetAccBaseCDSFrame::TDetAccBaseCDSFrame(bool grouped) : TReportCDSFrame(std::make_unique<TDetAccParams>(grouped)) {}

void TDetAccBaseCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet* ds) { DynCDSBeforeClose(ds); };
}

void TDetAccBaseCDSFrame::DoCreate() {
  TReportCDSFrame::DoCreate();
  SetCaption(u(GetParams().Grouped ? SDetTransAccTitle : SDetAccTitle));
  HideMasterBrowseButtons(this);
  for (TToolButton* b : {btn_NextPage, btn_PrevPage})
    if (b)
      b->OnClick = [this](TObject* sender) { btn_NextPrevClick(sender); };
  if (btn_NextPage)
    btn_NextPage->SetHint(u("تفصيلي بعد (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u("تفصيلي قبل (Ctrl+PgUp)"));
  if (tb_Master) {
    lbl_Truncated = Create<TLabel>(this);
    lbl_Truncated->SetName(QStringLiteral("lbl_Truncated"));
    lbl_Truncated->SetParent(tb_Master);
    lbl_Truncated->SetVisible(false);
  }
}

void TDetAccBaseCDSFrame::ApplyParams() {
  GetParams().Apply(MainDSD, DetDSD);
  DynCDS->MarkXMLStale();
}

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
  TReportCDSFrame::WndProc(message);
}

void TDetAccBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if ((key == kPgDn || key == kPgUp) && hasCtrl(shift)) {
    btn_NextPrevClick(key == kPgDn ? static_cast<TObject*>(btn_NextPage) : static_cast<TObject*>(btn_PrevPage));
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TDetAccBaseCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TDetAccParams& p = GetParams();
  if (!StepDetMaster(p.Mst, p.Art(), Sender == static_cast<TObject*>(btn_NextPage)))
    return;
  MainDSD->WhereClause = QStringLiteral("(det_Key = %1)").arg(p.Mst.Key);
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TDetAccBaseCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || DynCDS->IsEmpty())
    return;
  afterOpen(lines);
}

void TDetAccBaseCDSFrame::DynCDSBeforeClose(TDataSet*) {
  if (TOrvaCDS* lines = GetDetCDS(); lines && lines->Active()) {
    if (GetParams().Grouped)
      lines->SetIndexFieldNames(QString());
    else
      DropReportIndex(lines);
  }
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

void TDetTransAccCDSFrame::DoCreate() {
  TDetAccBaseCDSFrame::DoCreate();
  if (btn_DetView) {
    btn_DetView->SetHint(u("ملاحظه سند تحت مكان نما (Enter)"));
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDblClick = [this](TObject* s) { btn_DetViewClick(s); };
  if (TOrvaCDS* lines = GetDetCDS())
    lines->OnCalcFields = [this](TDataSet* ds) {
      TField* calc = ds->FindField(QStringLiteral("art_CalcNum"));
      const int num = CurrentArtNumOf(ds, GetParams().Art());
      if (calc && num > 0)
        calc->SetAsInteger(num);
    };
}

void TDetTransAccCDSFrame::WndProc(TMessage& message) {
  if (!OpenLineAccountReport(message, GetDetCDS(), GetParams().Art(), GetParams().TransFilter(), Floating))
    TDetAccBaseCDSFrame::WndProc(message);
}

void TDetTransAccCDSFrame::btn_DetViewClick(TObject*) { ShowLineVoucher(GetDetCDS(), GetParams().Art(), Floating); }

void TDetTransAccCDSFrame::afterOpen(TClientDataSet* lines) {
  TDetAccParams& p = GetParams();
  // At the line limit the detail's remainder and the last account's sums
  // come from all the lines, read apart.
  Truncated = lines->RecordCount() >= p.LineLimit;
  BuildAccGroupedRows(WaitForm, DynCDS.get(), lines);
  if (lbl_Truncated) {
    lbl_Truncated->SetCaption(Truncated ? FormatV(u(SDetTransDetNTruncated), p.LineLimit, p.LineLimit) : QString());
    lbl_Truncated->SetVisible(Truncated);
  }
  if (Truncated)
    RepairCutDetGroups(DynCDS.get(), lines, QStringLiteral("ad_AccKey"), QStringLiteral("a.acc_Key"),
                       [this](const QString& cond) {
                         const QString code = DynCDS->FieldByName(QStringLiteral("det_Code"))->AsString();
                         return DetLineSums(DetDSD, QStringLiteral("_Accs a"), cond, GetParams().Mst.Key, code);
                       });
}

// ---- openers ----

namespace {

template <class Frame>
Frame* run(Frame* f, const std::function<void(TDetAccParams&)>& setup, bool askParams, bool floating) {
  try {
    setup(f->GetParams());
    if (!f->PrepareReport(askParams)) {
      f->Free();
      return nullptr;
    }
    if (floating)
      f->Float();
    else
      f->Dock();
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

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
  return run(
      Create<TDetAccCDSFrame>(), [&](TDetAccParams& p) { presetShown(p, detKey, range, filter); }, false, floating);
}

TDetTransAccCDSFrame* ShowDetTransAccReport(int detKey, const TArtParams* range, const TFilterDef* filter,
                                            bool floating) {
  app().RequireRight(FacDetAccBreakdown);
  return run(
      Create<TDetTransAccCDSFrame>(), [&](TDetAccParams& p) { presetShown(p, detKey, range, filter); }, false,
      floating);
}

TDetAccCDSFrame* ShowDetAccReportFromMenu() {
  app().RequireRight(FacDetAccBreakdown);
  return run(Create<TDetAccCDSFrame>(), presetActive, true, false);
}

TDetTransAccCDSFrame* ShowDetTransAccReportFromMenu() {
  app().RequireRight(FacDetAccBreakdown);
  return run(Create<TDetTransAccCDSFrame>(), presetActive, true, false);
}

void RegisterDetAccReports() {
  RegisterDetAccDDModules();
  RegisterMainCommand(QStringLiteral("mi_DetAcc"), [] { ShowDetAccReportFromMenu(); });
  RegisterMainCommand(QStringLiteral("mi_DetTransAcc"), [] { ShowDetTransAccReportFromMenu(); });
}
