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

VIVUR_DEFINE_CLASS(TAccDetNBaseCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TAccDetNBaseCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TAccDetNBaseCDSFrame::btn_NextPrevClick);
})
VIVUR_DEFINE_CLASS(TAccDet_n_CDSFrame, TAccDetNBaseCDSFrame, nullptr, [](TClassBuilder<TAccDet_n_CDSFrame>& b) {
  b.Method("mi_DetTransClick", &TAccDet_n_CDSFrame::mi_DetTransClick);
  b.Method("btn_ChartClick", &TAccDet_n_CDSFrame::btn_ChartClick);
})
VIVUR_DEFINE_CLASS(TAccTransDet_n_CDSFrame, TAccDetNBaseCDSFrame, nullptr,
                   [](TClassBuilder<TAccTransDet_n_CDSFrame>& b) {
                     b.Method("btn_DetViewClick", &TAccTransDet_n_CDSFrame::btn_DetViewClick);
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
  if (grouped ? !AccTransDet_n_DD_DM : !AccDet_n_DD_DM)
    throw Exception(u("Sys Error: the breakdown definitions are not made"));
  return grouped ? AccTransDet_n_DD_DM->dd_AccTransDet_n : AccDet_n_DD_DM->dd_AccDet_n;
}

TDataSetDef* linesDefOf(bool grouped) {
  dataDefOf(grouped);
  return grouped ? AccTransDet_n_DD_DM->dsd_Transes : AccDet_n_DD_DM->dsd_Det;
}

constexpr int kImage = 0;

// The filter a drill-down hands on, freed when the opener returns.
struct TOwnedFilter {
  TFilterDef* f = Create<TFilterDef>(nullptr);
  TOwnedFilter() = default;
  TOwnedFilter(const TOwnedFilter&) = delete;
  TOwnedFilter& operator=(const TOwnedFilter&) = delete;
  ~TOwnedFilter() { f->Free(); }
};
constexpr unsigned kEnter = 13, kF9 = 0x78, kPgUp = 0x21, kPgDn = 0x22;

bool hasCtrl(TShiftState shift) { return shift & (1u << ssCtrl); }
bool hasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

}  // namespace

// ---- the parameters ----

TAccDetNParams::TAccDetNParams(bool grouped)
    : TReportParams(dataDefOf(grouped), grouped ? AccTransDetNKind : AccDetNKind, kImage, true, linesDefOf(grouped)),
      Grouped(grouped),
      art_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  holder_ = Create<TComponent>(nullptr);
  transFilter_ = Create<TFilterDef>(holder_);
  transFilter_->Kind = TransFilterGroup;
  detFilter_ = Create<TFilterDef>(holder_);
  detFilter_->Kind = 8;
  detSort_ = Create<TSortDef>(holder_);
  transSort_ = Create<TSortDef>(holder_);
  if (TAccCltApp* a = AccCltApp()) {
    Mst.Level = a->SysInf().AccMainLevel;
    if (const TSettings* s = a->GetSettings()) {
      Lvl.WithNoDetail = s->AnalysisIncludeNull;
      Lvl.HideZeroRem = s->AnalysisNoZeroRem;
    }
  }
}

TAccDetNParams::~TAccDetNParams() { holder_->Free(); }

void TAccDetNParams::Apply(TDataSetDef* master, TDataSetDef* lines) {
  for (const char* f : {"acc_Key", "acc_Code", "acc_Name"})
    master->UseFieldByName(QString::fromLatin1(f), true);
  master->WhereClause = QStringLiteral("(acc_Key = %1)").arg(Mst.Key);
  lines->TableSQL = art_->GetTransesBySWSource();
  Status = TA_StatusRec{};
  Status.Key = Lvl.DetNum;
  Status.Text(bcGrouping) = DetLevelCaption(Lvl.ByLevel, Lvl.Level, Lvl.WithUpperLeaves);
  FillBreakdownCaptions(Status, *art_);
  Status.Text(bcTransFilter) = transFilter_->AsCaptionStr();
  // The fields the passes and the drill-downs read.
  for (const char* f : {"ad_DetKey", "ad_DetCode", "ad_DetName", "ad_DetOtherName"})
    lines->UseFieldByName(QString::fromLatin1(f), true);
  if (!Grouped) {
    for (const char* f : {"ad_Deb", "ad_Cre", "ad_HasDetail", "ad_RemDeb", "ad_RemCre", "ad_Rem", "ad_RemKindDebCre",
                          "ad_RemKindCreDeb", "ad_RemKind", "ad_RemKindAbr", "ad_RemDebPositive", "ad_RemCrePositive"})
      lines->UseFieldByName(QString::fromLatin1(f), true);
    for (const char* f : {"acc_RemDeb", "acc_RemCre", "acc_Rem", "acc_RemKindAbr", "acc_RemKind", "acc_RemDebPositive",
                          "acc_RemCrePositive"})
      master->UseFieldByName(QString::fromLatin1(f), true);
    UseSortFields(lines, detSort_);
    SetAccDetNJoins(transFilter_, Mst, Lvl, TransMask, AccMask, lines);
    lines->WhereClause = BuildAccDetNWhere(lines, transFilter_, detFilter_, Mst, Lvl, *art_);
    lines->HavingClause = Lvl.HideZeroRem ? QStringLiteral("Sum(tr_Deb) <> Sum(tr_Cre)") : QString();
    if (const TATTagsDef* tags = AccCltApp() ? AccCltApp()->TagsDef() : nullptr)
      tags->SetTagFieldsUsed(lines, TransMask, AccMask);
    Status.Text(bcItemFilter) = detFilter_->AsCaptionStr();
    Status.Text(bcItemSort) = detSort_->AsCaptionStr(lines);
    return;
  }
  for (const char* f :
       {"tr_Key", "tr_EffArtKey", "tr_AccKey", "tr_Deb", "tr_Cre", "tr_Desc", "tr_OtherDesc", "art_OwnerSW", "art_Num",
        "art_NumInDept", "tr_GroupDebRemPos", "tr_GroupCreRemPos", "tr_DebRemPos", "tr_CreRemPos", "ad_RepOrder"})
    lines->UseFieldByName(QString::fromLatin1(f), true);
  // What the current-line messages hand on: the line's details and tags.
  for (int n = 1; n <= 5; ++n)
    lines->UseFieldByName(QStringLiteral("tr_Det%1Key").arg(n), true);
  for (int n = 1; n <= 15; ++n)
    lines->UseFieldByName(QStringLiteral("tr_Tag%1").arg(n), true);
  for (const char* f : {"acc_RemDeb", "acc_RemCre", "acc_Rem", "acc_RemKindAbr", "acc_RemKind", "acc_RemDebPositive",
                        "acc_RemCrePositive"})
    master->UseFieldByName(QString::fromLatin1(f), true);
  SetAccTransDetNJoins(Mst, Lvl, lines);
  lines->WhereClause = BuildAccTransDetNWhere(lines, transFilter_, Mst, Lvl, *art_);
  lines->HavingClause.clear();
  // The details' order (over the breakdown's detail fields), the detail
  // itself, then the lines' order and the ledger order.
  QString order = AccTransDet_n_DD_DM ? detSort_->AsOrderStr(AccTransDet_n_DD_DM->dsd_DetBrf, true, false) : QString();
  AddOrderByField(order, QStringLiteral("(d.det_Code)"), false);
  QString lineOrder = transSort_->AsOrderStr(lines, false, true);
  for (const char* f : {"art_Date", "art_OwnerSW", "art_Num", "tr_Order"})
    AddOrderByField(lineOrder, QString::fromLatin1(f), false);
  lines->OrderByClause = order + QStringLiteral(", ") + lineOrder;
  lines->TopRecCount = LineLimit;
  Status.Text(bcTransSort) = transSort_->AsCaptionStr(lines);
  Status.Text(bcItemSort) = AccTransDet_n_DD_DM ? detSort_->AsCaptionStr(AccTransDet_n_DD_DM->dsd_DetBrf) : QString();
}

void TAccDetNParams::AssignChoices(const TAccDetNParams& source) {
  const TMstAccDefRec own = Mst;
  Mst = source.Mst;
  Mst.PrintEmpty = own.PrintEmpty;
  Mst.ForceNewPage = own.ForceNewPage;
  Mst.ResetPageNum = own.ResetPageNum;
  Lvl = source.Lvl;
  TransMask = source.TransMask;
  AccMask = source.AccMask;
  art_->Assign(*source.art_);
  transFilter_->Assign(source.transFilter_);
  detFilter_->Assign(source.detFilter_);
  detSort_->Assign(source.detSort_);
  transSort_->Assign(source.transSort_);
}

// ---- the frames ----

TAccDetNBaseCDSFrame::TAccDetNBaseCDSFrame(bool grouped) : TReportCDSFrame(std::make_unique<TAccDetNParams>(grouped)) {}

void TAccDetNBaseCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet* ds) { DynCDSBeforeClose(ds); };
}

void TAccDetNBaseCDSFrame::DoCreate() {
  TReportCDSFrame::DoCreate();
  SetCaption(u(GetParams().Grouped ? SAccTransDetNTitle : SAccDetNTitle));
  // The page buttons step from account to account; the rows are never edited.
  HideMasterBrowseButtons(this);
  for (TToolButton* b : {btn_NextPage, btn_PrevPage})
    if (b)
      b->OnClick = [this](TObject* sender) { btn_NextPrevClick(sender); };
  if (btn_NextPage)
    btn_NextPage->SetHint(u("حساب بعد (Ctrl+PgDn)"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u("حساب قبل (Ctrl+PgUp)"));
  if (tb_Master) {
    lbl_Truncated = Create<TLabel>(this);
    lbl_Truncated->SetName(QStringLiteral("lbl_Truncated"));
    lbl_Truncated->SetParent(tb_Master);
    lbl_Truncated->SetVisible(false);
  }
}

void TAccDetNBaseCDSFrame::ApplyParams() {
  GetParams().Apply(MainDSD, DetDSD);
  DynCDS->MarkXMLStale();
}

TReportDlg* TAccDetNBaseCDSFrame::CreateReportDlg() {
  if (GetParams().Grouped)
    return Create<TAccTransDet_n_Dlg>(this);
  return Create<TAccDet_n_Dlg>(this);
}

int TAccDetNBaseCDSFrame::CurrentDetKey() {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return 0;
  TField* f = lines->FindField(QStringLiteral("ad_DetKey"));
  return f && !f->IsNull() && f->AsInteger() > 0 ? f->AsInteger() : 0;
}

void TAccDetNBaseCDSFrame::WndProc(TMessage& message) {
  if (message.Msg == tmmAskAccKey) {
    message.Result = GetParams().Mst.Key;
    return;
  }
  if (message.Msg == tmmAskDetKey) {
    message.Result = CurrentDetKey();
    return;
  }
  TReportCDSFrame::WndProc(message);
}

void TAccDetNBaseCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if ((key == kPgDn || key == kPgUp) && hasCtrl(shift)) {
    btn_NextPrevClick(key == kPgDn ? static_cast<TObject*>(btn_NextPage) : static_cast<TObject*>(btn_PrevPage));
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TAccDetNBaseCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TAccDetNParams& p = GetParams();
  const bool next = Sender == static_cast<TObject*>(btn_NextPage);
  int key = 0;
  QString code;
  if (!app().GetAdjacentAcc(next, p.Mst.StartCode, p.Art().AllDepts, p.Art().Dept, p.Mst.Mode, p.Mst.Level,
                            p.Mst.WithUpperLeaves, key, code)) {
    ShowMessageDlg(u(next ? SNoNextAcc : SNoPriorAcc), mtInformation, MsgBtn(mbOK));
    return;
  }
  p.Mst.StartCode = p.Mst.EndCode = code;
  p.Mst.Key = key;
  MainDSD->WhereClause = QStringLiteral("(acc_Key = %1)").arg(key);
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TAccDetNBaseCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || DynCDS->IsEmpty())
    return;
  afterOpen(lines);
}

void TAccDetNBaseCDSFrame::DynCDSBeforeClose(TDataSet*) {
  if (TOrvaCDS* lines = GetDetCDS(); lines && lines->Active()) {
    if (GetParams().Grouped)
      lines->SetIndexFieldNames(QString());
    else
      DropReportIndex(lines);
  }
}

// ---- totals ----

void TAccDet_n_CDSFrame::DoCreate() {
  TAccDetNBaseCDSFrame::DoCreate();
  if (tb_Master) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(u("رسم نمودار (Ctrl+F9)"));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  auto item = [this](TMenuItem* parent, const char* name, const char* caption, int tag,
                     std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u(caption));
    mi->Tag = tag;
    if (click)
      mi->OnClick = std::move(click);
    (parent ? parent : menu_Display->Items())->Add(mi);
    return mi;
  };
  mi_DetTrans = item(nullptr, "mi_DetTrans", "ريز عمليات تفصيلي (با توجه به حساب)", 0,
                     [this](TObject* s) { mi_DetTransClick(s); });
  mi_DetDateLedger = item(nullptr, "mi_DetDateLedger", "خلاصه عمليات تفصيلي (با توجه به حساب)", 0,
                          [this](TObject* s) { mi_DetDateLedgerClick(s); });
  // The row's detail broken down by another number, with regard to the
  // account: the detail found in number n of the account's lines.
  mi_DetDet_n = item(nullptr, "mi_DetDet_n", "تفكيك تفصيلي به یک تفصيلي دیگر (با توجه به حساب - سرجمع)", 0, {});
  mi_DetTransDet_n =
      item(nullptr, "mi_DetTransDet_n", "تفكيك تفصيلي به یک تفصيلي دیگر (با توجه به حساب - گروهبندي شده)", 0, {});
  for (int n = 1; n <= 5; ++n) {
    const QByteArray caption = FormatV(u("تفصیلی %d"), n).toUtf8();
    auto open = [this](TObject* s) {
      auto* mi = dynamic_cast<TMenuItem*>(s);
      const int det = CurrentDetKey();
      if (!mi || det <= 0)
        return;
      TOwnedFilter owned;
      DrillFilter(owned.f);
      TArtParams range;
      DrillRange(range);
      if (mi->Name().startsWith(QStringLiteral("mi_DetTransDet_")))
        ShowDetTransDetNReport(det, mi->Tag, &range, owned.f, Floating, false);
      else
        ShowDetDetNReport(det, mi->Tag, &range, owned.f, Floating);
    };
    item(mi_DetDet_n, QStringLiteral("mi_DetDet_%1").arg(n).toLatin1().constData(), caption.constData(), n, open);
    item(mi_DetTransDet_n, QStringLiteral("mi_DetTransDet_%1").arg(n).toLatin1().constData(), caption.constData(), n,
         open);
  }
  mi_AccTrans = item(nullptr, "mi_AccTrans", "ريز عمليات حساب (با توجه به تفصيلي تحت مكاننما)", 0,
                     [this](TObject* s) { mi_AccTransClick(s); });
  mi_AccDateLedger = item(nullptr, "mi_AccDateLedger", "خلاصه عمليات حساب (با توجه به تفصيلي تحت مكاننما)", 0,
                          [this](TObject* s) { mi_AccDateLedgerClick(s); });
  mi_AccDet_n =
      item(nullptr, "mi_AccDet_n", "تفكيك حساب به یک تفصيلي دیگر (با توجه به تفصيلي تحت مكاننما - سرجمع)", 0, {});
  mi_AccTransDet_n = item(nullptr, "mi_AccTransDet_n",
                          "تفكيك حساب به یک تفصيلي دیگر (با توجه به تفصيلي تحت مكاننما - گروهبندي شده)", 0, {});
  for (int n = 1; n <= 5; ++n) {
    const QByteArray totals = QStringLiteral("mi_AccDet_%1").arg(n).toLatin1();
    const QByteArray grouped = QStringLiteral("mi_AccTransDet_%1").arg(n).toLatin1();
    const QByteArray caption = FormatV(u("تفصيلي %d"), n).toUtf8();
    item(mi_AccDet_n, totals.constData(), caption.constData(), n, [this](TObject* s) { mi_AccDetClick(s); });
    item(mi_AccTransDet_n, grouped.constData(), caption.constData(), n, [this](TObject* s) { mi_AccDetClick(s); });
  }
  mi_TagNote = item(nullptr, "mi_TagNote", STagsAggNote, 0, {});
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
  if (btn_DetView) {
    btn_DetView->SetHint(u("ريز عمليات تفصيلي تحت مكاننما (Ctrl+Enter)"));
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(menu_Display);
    btn_DetView->OnClick = [this](TObject* s) { mi_DetTransClick(s); };
  }
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDblClick = [this](TObject* s) { mi_DetTransClick(s); };
}

void TAccDet_n_CDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kEnter && !hasModifier(shift)) {
    mi_DetTransClick(nullptr);
    key = 0;
    return;
  }
  if (key == kF9 && hasCtrl(shift)) {
    btn_ChartClick(nullptr);
    key = 0;
    return;
  }
  TAccDetNBaseCDSFrame::FrameKeyDown(key, shift);
}

void TAccDet_n_CDSFrame::afterOpen(TClientDataSet* lines) {
  TAccDetNParams& p = GetParams();
  CalcAccBreakdownTotals(WaitForm, p.Lvl.DetNum, DynCDS.get(), lines);
  SetBreakdownOrderBy(p.DetSort(), DetDSD, lines, p.TransMask, p.AccMask);
}

void TAccDet_n_CDSFrame::DrillFilter(TFilterDef* filter) {
  TAccDetNParams& p = GetParams();
  filter->Assign(p.TransFilter());
  if (p.TransMask || p.AccMask)
    AddRowTagConds(GetDetCDS(), p.TransMask, filter, p.AccMask);
}

void TAccDet_n_CDSFrame::DrillRange(TArtParams& range) {
  TAccDetNParams& p = GetParams();
  range.Assign(p.Art());
  range.SetAccKey(p.Mst.Key);
  range.DetLevels = 1 << (p.Lvl.DetNum - 1);
}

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
  const TTBLCptDef* concepts = app().TBLCptDef();
  for (TMenuItem* sub : {mi_DetDet_n, mi_DetTransDet_n, mi_AccDet_n, mi_AccTransDet_n}) {
    TTBLCptDef::CaptionBreakdownSubMenu(concepts, p.Mst.StartCode, sub);
    for (int i = 0; i < sub->Count(); ++i)
      sub->Items(i)->SetVisible(sub->Items(i)->Tag != p.Lvl.DetNum);
  }
}

void TAccDet_n_CDSFrame::mi_DetTransClick(TObject*) {
  TAccDetNParams& p = GetParams();
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  TOwnedFilter owned;
  TFilterDef* filter = owned.f;
  DrillFilter(filter);
  const int det = CurrentDetKey();
  if (det <= 0) {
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
  TOwnedFilter owned;
  TFilterDef* filter = owned.f;
  DrillFilter(filter);
  TArtParams range;
  DrillRange(range);
  ShowDetDateLedger(det, &range, filter, Floating);
}

namespace {

// The filter of the lines of the row's detail in the report's number.
void addRowDetail(TAccDet_n_CDSFrame* f, TFilterDef* filter) {
  TAccDetNParams& p = f->GetParams();
  f->DrillFilter(filter);
  const QString code = f->GetDetCDS()->FieldByName(QStringLiteral("ad_DetCode"))->AsString();
  AddDetNCodeFilter(filter, p.Lvl.DetNum, p.Lvl.ByLevel, code);
}

}  // namespace

void TAccDet_n_CDSFrame::mi_AccTransClick(TObject*) {
  if (CurrentDetKey() <= 0)
    return;
  TOwnedFilter owned;
  TFilterDef* filter = owned.f;
  addRowDetail(this, filter);
  ShowAccTransMDRep(GetParams().Mst.Key, &GetParams().Art(), filter, 0, Floating);
}

void TAccDet_n_CDSFrame::mi_AccDateLedgerClick(TObject*) {
  if (CurrentDetKey() <= 0)
    return;
  TOwnedFilter owned;
  TFilterDef* filter = owned.f;
  addRowDetail(this, filter);
  ShowAccDateLedger(GetParams().Mst.Key, &GetParams().Art(), filter, Floating);
}

void TAccDet_n_CDSFrame::mi_AccDetClick(TObject* Sender) {
  auto* mi = dynamic_cast<TMenuItem*>(Sender);
  if (!mi || CurrentDetKey() <= 0)
    return;
  TOwnedFilter owned;
  TFilterDef* filter = owned.f;
  addRowDetail(this, filter);
  TAccDetNParams& p = GetParams();
  if (mi->Name().startsWith(QStringLiteral("mi_AccTransDet_")))
    ShowAccTransDetNReport(p.Mst.Key, mi->Tag, &p.Art(), filter, Floating, false);
  else
    ShowAccDetNReport(p.Mst.Key, mi->Tag, &p.Art(), filter, Floating);
}

void TAccDet_n_CDSFrame::btn_ChartClick(TObject*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active())
    return;
  const QString title =
      DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FieldByName(QStringLiteral("acc_Name"))->AsString() : QString();
  TPieChartDlg::ShowChart(lines, Floating, Caption(), title, QStringLiteral("ad_DetName"),
                          QStringLiteral("ad_RemCrePositive"), GetParams().Art().GetPeriodText(), this);
}

// ---- grouped ----

TAccTransDet_n_CDSFrame::TAccTransDet_n_CDSFrame() : TAccDetNBaseCDSFrame(true) {}

TAccTransDet_n_CDSFrame::~TAccTransDet_n_CDSFrame() = default;

void TAccTransDet_n_CDSFrame::DoCreate() {
  TAccDetNBaseCDSFrame::DoCreate();
  if (btn_DetView) {
    btn_DetView->SetHint(u("ملاحظه سند تحت مكان نما (Enter)"));
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid()) {
    grid->OnDblClick = [this](TObject* s) { btn_DetViewClick(s); };
    grid->OnDrawColumnCell = [this](TObject* s, const QRect& r, int col, TColumn* c, TGridDrawState st) {
      LinesDrawColumnCell(s, r, col, c, st);
    };
    LinesDrag = std::make_unique<TOrvaDragDBGridObject>(AccTransDetNDragKind, grid, -1, this);
  }
  if (TOrvaCDS* lines = GetDetCDS())
    lines->OnCalcFields = [this](TDataSet* ds) { LinesCalcFields(ds); };
}

int TAccTransDet_n_CDSFrame::CurrentMarker() {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return 0;
  const TField* key = lines->FindField(QStringLiteral("ad_DetKey"));
  const int k = key && !key->IsNull() ? key->AsInteger() : 0;
  return k == bmSumRow || k == bmRemainRow || k == bmSeparatorRow ? k : 0;
}

void TAccTransDet_n_CDSFrame::WndProc(TMessage& message) {
  const unsigned msg = message.Msg;
  if (msg != tmmAccDetTrans && msg != tmmAccDetDateLedger && msg != tmmAccDetTagTrans &&
      msg != tmmAccDetTagDateLedger) {
    TAccDetNBaseCDSFrame::WndProc(message);
    return;
  }
  message.Result = 0;
  TOrvaCDS* lines = GetDetCDS();
  const TTransMDRepOpener* opener = FindTransMDRepOpener(msg);
  if (!opener || !lines || !lines->Active() || lines->IsEmpty())
    return;
  TAccDetNParams& p = GetParams();
  TTransMDRepDrill drill;
  drill.ArtParams = &p.Art();
  drill.DetFilter = p.TransFilter();
  drill.Floating = Floating;
  // The operations report stands on the line; the date ledger opens on
  // the period.
  if (msg == tmmAccDetTrans || msg == tmmAccDetTagTrans) {
    const TField* key = lines->FindField(QStringLiteral("tr_Key"));
    drill.TransKey = key && !key->IsNull() ? key->AsInteger() : 0;
  }
  if (msg == tmmAccDetTrans || msg == tmmAccDetDateLedger)
    TArtMD_DD_DM::ReadTransAccDets(lines, drill.MasterKey, drill.DetKeys);
  else
    TArtMD_DD_DM::ReadTransAccDetsTags(lines, drill.MasterKey, drill.DetKeys, drill.Tags);
  // The marker rows carry no account.
  if (drill.MasterKey < 1)
    return;
  (*opener)(drill);
  message.Result = 1;
}

void TAccTransDet_n_CDSFrame::GridToExcelRow(bool&, TColor& Color) {
  const int marker = CurrentMarker();
  if (marker == bmSumRow || marker == bmRemainRow)
    Color = TColor(BreakdownSumRowColor);
}

void TAccTransDet_n_CDSFrame::GridToExcelCell(int, bool& Export, TColor&) {
  if (CurrentMarker() == bmSeparatorRow)
    Export = false;
}

void TAccTransDet_n_CDSFrame::LinesDrawColumnCell(TObject*, const QRect& rect, int dataCol, TColumn* column,
                                                  unsigned state) {
  TZfdDBGrid* grid = GetDetGrid();
  if (!grid || !grid->Canvas())
    return;
  const int marker = CurrentMarker();
  if (marker == bmSeparatorRow) {
    grid->Canvas()->fillRect(rect, grid->palette().base());
    return;
  }
  if ((marker == bmSumRow || marker == bmRemainRow) && !(state & (1u << gdSelected))) {
    grid->Canvas()->setBrush(ColorToQColor(TColor(BreakdownSumRowColor)));
    grid->DefaultDrawColumnCell(rect, dataCol, column, state);
  }
}

void TAccTransDet_n_CDSFrame::LinesCalcFields(TDataSet* DataSet) {
  TField* calc = DataSet->FindField(QStringLiteral("art_CalcNum"));
  const int num = CurrentArtNumOf(DataSet, GetParams().Art());
  if (calc && num > 0)
    calc->SetAsInteger(num);
}

void TAccTransDet_n_CDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  TField* art = lines->FindField(QStringLiteral("tr_EffArtKey"));
  if (!art || art->IsNull() || art->AsInteger() < 1)
    return;
  const TArtParams& a = GetParams().Art();
  TField* sw = lines->FindField(QStringLiteral("art_OwnerSW"));
  TField* key = lines->FindField(QStringLiteral("tr_Key"));
  TArtDispatcher::ShowArt(art->AsInteger(), a.AllDepts, key && !key->IsNull() ? key->AsInteger() : -1, Floating,
                          a.Untotalize, sw && !sw->IsNull() ? sw->AsInteger() : 0, a.Dept);
}

std::pair<Currency, Currency> TAccTransDet_n_CDSFrame::ServerSums(const QString& cond) {
  TAccDetNParams& p = GetParams();
  QString sql = QStringLiteral("sDeb = Sum(tr_Deb), sCre = Sum(tr_Cre) from ") + DetDSD->TableSQL +
                QStringLiteral(" t inner join _Arts on tr_EffArtKey = art_Key ") +
                (p.Mst.Mode != 0 ? QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ") : QString()) +
                QStringLiteral(
                    "left outer join _Dets d1 on tr_Det1Key = d1.det_Key left outer join _Dets d2 on "
                    "tr_Det2Key = d2.det_Key left outer join _Dets d3 on tr_Det3Key = d3.det_Key left "
                    "outer join _Dets d4 on tr_Det4Key = d4.det_Key left outer join _Dets d5 on "
                    "tr_Det5Key = d5.det_Key ") +
                QStringLiteral("left outer join _Dets d on ") +
                DetDSD->FindJoinTable(QStringLiteral("_Dets d"))->JoinExp;
  QString where = DetDSD->WhereClause;
  TOrvaVQParams::AddAndCondition(where, cond);
  if (!where.isEmpty())
    sql += QStringLiteral(" where ") + where;
  // The master's values bound in the order the text names them.
  const QString code = DynCDS->FieldByName(QStringLiteral("acc_Code"))->AsString();
  QVariantList params;
  for (int at = 0; (at = sql.indexOf(QLatin1Char(':'), at)) >= 0;) {
    if (sql.mid(at, 8) == QStringLiteral(":acc_Key")) {
      sql.replace(at, 8, QStringLiteral("?"));
      params << GetParams().Mst.Key;
    } else if (sql.mid(at, 9) == QStringLiteral(":acc_Code")) {
      sql.replace(at, 9, QStringLiteral("?"));
      params << code;
    } else {
      ++at;
    }
  }
  app().OpenReqSQL(sql, params);
  TOrvaCDS* sum = app().ReqCDS();
  auto money = [sum](int i) {
    return sum->IsEmpty() || sum->Fields()[i]->IsNull() ? Currency()
                                                        : Currency::fromRaw(sum->Fields()[i]->AsLargeInt());
  };
  const std::pair<Currency, Currency> sums{money(0), money(1)};
  sum->Close();
  return sums;
}

void TAccTransDet_n_CDSFrame::afterOpen(TClientDataSet* lines) {
  TAccDetNParams& p = GetParams();
  // The server stops at the limit: the last shown group ends where it
  // stopped, so the user is told, and the account's remainder and the last
  // group's sum and remainder rows come from sums of all the lines read
  // apart.
  Truncated = lines->RecordCount() >= p.LineLimit;
  CalcAccGroupedBreakdown(WaitForm, p.Lvl.DetNum, DynCDS.get(), lines);
  if (lbl_Truncated) {
    lbl_Truncated->SetCaption(Truncated ? FormatV(u(SAccTransDetNTruncated), p.LineLimit, p.LineLimit) : QString());
    lbl_Truncated->SetVisible(Truncated);
  }
  if (!Truncated || lines->RecordCount() < 3)
    return;
  const auto [deb, cre] = ServerSums(QString());
  const bool log = DynCDS->LogChanges();
  DynCDS->SetLogChanges(false);
  DynCDS->Edit();
  SetAccRemFields(DynCDS.get(), cre - deb);
  DynCDS->Post();
  DynCDS->MergeChangeLog();
  DynCDS->SetLogChanges(log);
  // The last group: its three marker rows end the dataset, its last line
  // stands before them.
  TField* key = lines->FieldByName(QStringLiteral("ad_DetKey"));
  TField* d = lines->FieldByName(QStringLiteral("tr_Deb"));
  TField* c = lines->FieldByName(QStringLiteral("tr_Cre"));
  lines->Last();
  lines->MoveBy(-3);
  const int group = key->IsNull() ? 0 : key->AsInteger();
  const auto [gd, gc] =
      ServerSums(group > 0 ? QStringLiteral("d.det_Key = %1").arg(group) : QStringLiteral("d.det_Key is null"));
  const Currency zero;
  const Currency remDeb = gd > gc ? gd - gc : zero, remCre = gc >= gd ? gc - gd : zero;
  const std::pair<Currency, Currency> markers[] = {
      {gd, gc}, {remDeb, remCre}, {zero - (gd + remDeb), zero - (gc + remCre)}};
  const bool linesLog = lines->LogChanges();
  lines->SetLogChanges(false);
  for (const auto& [md, mc] : markers) {
    lines->Next();
    lines->Edit();
    d->SetAsCurrency(md);
    c->SetAsCurrency(mc);
    lines->Post();
  }
  lines->MergeChangeLog();
  lines->SetLogChanges(linesLog);
  lines->First();
}

// ---- openers ----

namespace {

template <class Frame>
Frame* run(Frame* f, const std::function<void(TAccDetNParams&)>& setup, bool askParams, bool floating) {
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

void presetAccount(TAccDetNParams& p, int key, bool mustExist) {
  if (key <= 0)
    return;
  SetBreakdownAccKey(key, p.Mst);
  if (p.Mst.Key <= 0 && mustExist)
    throw Exception(u(SAccNotFound));
}

void presetShown(TAccDetNParams& p, int accKey, int detNum, const TArtParams* range, const TFilterDef* filter) {
  presetAccount(p, accKey, true);
  p.Lvl = TDetNLevelDefRec{};
  p.Lvl.DetNum = std::clamp(detNum, 1, 5);
  if (range)
    p.Art().Assign(*range);
  if (filter)
    p.TransFilter()->Assign(filter);
}

int activeAccount() {
  TParentForm* w = TReportParams::MainWindow;
  return w ? int(w->AskActiveFrameResult(tmmAskAccKey)) : 0;
}

}  // namespace

TAccDet_n_CDSFrame* ShowAccDetNReport(int accKey, int detNum, const TArtParams* range, const TFilterDef* filter,
                                      bool floating) {
  app().RequireRight(FacAccBreakdown);
  return run(
      Create<TAccDet_n_CDSFrame>(),
      [&](TAccDetNParams& p) {
        presetShown(p, accKey, detNum, range, filter);
        p.Lvl.WithNoDetail = true;
        p.Lvl.HideZeroRem = false;
      },
      false, floating);
}

TAccTransDet_n_CDSFrame* ShowAccTransDetNReport(int accKey, int detNum, const TArtParams* range,
                                                const TFilterDef* filter, bool floating, bool noDetailOnly) {
  app().RequireRight(FacAccBreakdown);
  return run(
      Create<TAccTransDet_n_CDSFrame>(),
      [&](TAccDetNParams& p) {
        presetShown(p, accKey, detNum, range, filter);
        p.Lvl.WithNoDetail = true;
        p.Lvl.ByLevel = noDetailOnly;
        p.Lvl.Level = noDetailOnly ? 0 : 1;
      },
      false, floating);
}

TAccDet_n_CDSFrame* RunAccDetNReport() {
  app().RequireRight(FacAccBreakdown);
  const int key = activeAccount();
  return run(
      Create<TAccDet_n_CDSFrame>(), [key](TAccDetNParams& p) { presetAccount(p, key, false); }, true, false);
}

TAccTransDet_n_CDSFrame* RunAccTransDetNReport() {
  app().RequireRight(FacAccBreakdown);
  const int key = activeAccount();
  return run(
      Create<TAccTransDet_n_CDSFrame>(), [key](TAccDetNParams& p) { presetAccount(p, key, false); }, true, false);
}

void RegisterAccDetNReports() {
  RegisterAccDetNDDModules();
  RegisterMainCommand(QStringLiteral("mi_AccDet_n"), [] { RunAccDetNReport(); });
  RegisterMainCommand(QStringLiteral("mi_AccTransDet_n"), [] { RunAccTransDetNReport(); });
  // The balance reports' display menu breaks the current account down by
  // each detail number, totals or grouped.
  for (int n = 1; n <= 5; ++n) {
    RegisterBalanceAccountDrill(QStringLiteral("mi_AccDet_%1").arg(n), [n](const TBalAccountDrill& d) {
      ShowAccDetNReport(d.AccKey, n, d.ArtParams, d.ArtConds, d.Floating);
    });
    RegisterBalanceAccountDrill(QStringLiteral("mi_AccTransDet_%1").arg(n), [n](const TBalAccountDrill& d) {
      ShowAccTransDetNReport(d.AccKey, n, d.ArtParams, d.ArtConds, d.Floating, false);
    });
  }
}
