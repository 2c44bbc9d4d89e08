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

VIVUR_DEFINE_CLASS(TDetBreakdownCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TDetBreakdownCDSFrame>& b) {
  b.Method("btn_NextPrevClick", &TDetBreakdownCDSFrame::btn_NextPrevClick);
  b.Method("btn_DetViewClick", &TDetBreakdownCDSFrame::btn_DetViewClick);
})
VIVUR_DEFINE_CLASS(TDetDetNBaseCDSFrame, TDetBreakdownCDSFrame, nullptr, [](TClassBuilder<TDetDetNBaseCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDet_n_CDSFrame, TDetDetNBaseCDSFrame, nullptr, [](TClassBuilder<TDetDet_n_CDSFrame>& b) {
  b.Method("mi_MstDetTransClick", &TDetDet_n_CDSFrame::mi_MstDetTransClick);
  b.Method("btn_ChartClick", &TDetDet_n_CDSFrame::btn_ChartClick);
})
VIVUR_DEFINE_CLASS(TDetTransDet_n_CDSFrame, TDetDetNBaseCDSFrame, nullptr,
                   [](TClassBuilder<TDetTransDet_n_CDSFrame>&) {})

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& app() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(u("Sys Error: the breakdown reports need the application object"));
  return *a;
}

TDataDef* dataDefOf(bool grouped) {
  if (grouped ? !DetTransDet_n_DD_DM : !DetDet_n_DD_DM)
    throw Exception(u("Sys Error: the detail breakdown definitions are not made"));
  return grouped ? DetTransDet_n_DD_DM->dd_DetTransDet_n : DetDet_n_DD_DM->dd_DetDet_n;
}

TDataSetDef* linesDefOf(bool grouped) {
  dataDefOf(grouped);
  return grouped ? DetTransDet_n_DD_DM->dsd_Transes : DetDet_n_DD_DM->dsd_Det;
}

void useFields(TDataSetDef* def, std::initializer_list<const char*> names) {
  for (const char* f : names)
    def->UseFieldByName(QString::fromLatin1(f), true);
}

constexpr int kImage = 0;

// The filter a drill-down hands on, freed when the opener returns.
struct TDrillFilter {
  TFilterDef* f = Create<TFilterDef>(nullptr);
  TDrillFilter() = default;
  TDrillFilter(const TDrillFilter&) = delete;
  TDrillFilter& operator=(const TDrillFilter&) = delete;
  ~TDrillFilter() { f->Free(); }
};
constexpr unsigned kEnter = 13, kF9 = 0x78, kPgUp = 0x21, kPgDn = 0x22;

bool hasCtrl(TShiftState shift) { return shift & (1u << ssCtrl); }
bool hasModifier(TShiftState shift) { return shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt)); }

int fieldKey(TDataSet* ds, const char* name) {
  TField* f = ds->FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

void CheckDetDetNNumbers(int detLevels, int detNum) {
  if (detNum >= 1 && detNum <= 5 && (detLevels & 31) == (1 << (detNum - 1)))
    throw Exception(u(SDetDetNSameNumber));
}

int SingleDetNum(int detLevels) {
  for (int n = 1; n <= 5; ++n)
    if ((detLevels & 31) == (1 << (n - 1)))
      return n;
  return 0;
}

// ---- the shared parameters and frame ----

TDetBreakdownParams::TDetBreakdownParams(TDataDef* dataDef, int kind, TDataSetDef* lines, bool grouped, int ddId,
                                         int lineLimit)
    : TReportParams(dataDef, kind, kImage, true, lines),
      Grouped(grouped),
      LineLimit(lineLimit),
      ddId_(ddId),
      art_(std::make_unique<TArtParams>(TArtParams::LimitToUsable)) {
  holder_ = Create<TComponent>(nullptr);
  transFilter_ = Create<TFilterDef>(holder_);
  transFilter_->Kind = TransFilterGroup;
  transSort_ = Create<TSortDef>(holder_);
  Mst.Level = 1;
}

TDetBreakdownParams::~TDetBreakdownParams() { holder_->Free(); }

void TDetBreakdownParams::applySubject(TDataSetDef* master, TDataSetDef* lines, const QString& grouping) {
  useFields(master, {"det_Key", "det_Code", "det_Name", "det_RemDeb", "det_RemCre", "det_Rem", "det_RemKindAbr",
                     "det_RemKind", "det_RemDebPositive", "det_RemCrePositive"});
  master->WhereClause = QStringLiteral("(det_Key = %1)").arg(Mst.Key);
  lines->TableSQL = art_->GetTransesBySWSource();
  Status = TA_StatusRec{};
  Status.Text(bcGrouping) = grouping;
  FillBreakdownCaptions(Status, *art_);
  Status.Text(bcTransFilter) = transFilter_->AsCaptionStr();
}

void TDetBreakdownParams::applyGroupedOrder(TDataSetDef* lines, const TSortDef* itemSort, TDataSetDef* itemDef,
                                            const QString& itemColumn) {
  // The line's account and details are read by the account reports the
  // main window opens from a line.
  useFields(lines, {"tr_Key", "tr_EffArtKey", "tr_AccKey", "tr_Det1Key", "tr_Det2Key", "tr_Det3Key", "tr_Det4Key"});
  useFields(lines, {"tr_Det5Key", "tr_Deb", "tr_Cre", "tr_Desc", "tr_OtherDesc", "art_OwnerSW", "art_Num"});
  useFields(lines, {"art_NumInDept", "tr_GroupDebRemPos", "tr_GroupCreRemPos", "tr_DebRemPos", "tr_CreRemPos"});
  useFields(lines, {"ad_RepOrder"});
  lines->HavingClause.clear();
  // The items' order, the item itself, then the lines' order and the
  // ledger order: the lines come grouped by item.
  QString order = itemDef ? itemSort->AsOrderStr(itemDef, true, false) : QString();
  AddOrderByField(order, itemColumn, false);
  QString lineOrder = transSort_->AsOrderStr(lines, false, true);
  for (const char* f : {"art_Date", "art_OwnerSW", "art_Num", "tr_Order"})
    AddOrderByField(lineOrder, QString::fromLatin1(f), false);
  lines->OrderByClause = order + QStringLiteral(", ") + lineOrder;
  lines->TopRecCount = LineLimit;
  Status.Text(bcTransSort) = transSort_->AsCaptionStr(lines);
}

TDetBreakdownCDSFrame::TDetBreakdownCDSFrame(std::unique_ptr<TDetBreakdownParams> params)
    : TReportCDSFrame(std::move(params)) {}

void TDetBreakdownCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
  DynCDS->BeforeClose = [this](TDataSet* ds) { DynCDSBeforeClose(ds); };
}

void TDetBreakdownCDSFrame::DoCreate() {
  TReportCDSFrame::DoCreate();
  SetCaption(title());
  // The page buttons step from subject to subject; the rows are never edited.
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
  if (!BaseParams().Grouped)
    return;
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
      const int num = CurrentArtNumOf(ds, BaseParams().Art());
      if (calc && num > 0)
        calc->SetAsInteger(num);
    };
}

void TDetBreakdownCDSFrame::ApplyParams() {
  BaseParams().Apply(MainDSD, DetDSD);
  DynCDS->MarkXMLStale();
}

namespace {

// The account reports the main window opens from a grouped screen's line
// (0x8073, 0x8074, 0x8077, 0x8078) with the line's account, details and
// tags; false for any other message. The result is 1 when one opened.
bool openLineAccountReport(TMessage& message, TDataSet* lines, const TArtParams& art, const TFilterDef* filter,
                           bool floating) {
  const unsigned msg = message.Msg;
  if (msg != tmmAccDetTrans && msg != tmmAccDetTagTrans && msg != tmmAccDetDateLedger && msg != tmmAccDetTagDateLedger)
    return false;
  message.Result = 0;
  const TTransMDRepOpener* opener = FindTransMDRepOpener(msg);
  if (!lines || !lines->Active() || lines->IsEmpty() || !opener)
    return true;
  TTransMDRepDrill drill;
  drill.ArtParams = &art;
  drill.DetFilter = filter;
  drill.Floating = floating;
  if (msg == tmmAccDetTrans || msg == tmmAccDetTagTrans)
    drill.TransKey = fieldKey(lines, "tr_Key");
  if (msg == tmmAccDetTrans || msg == tmmAccDetDateLedger)
    TArtMD_DD_DM::ReadTransAccDets(lines, drill.MasterKey, drill.DetKeys);
  else
    TArtMD_DD_DM::ReadTransAccDetsTags(lines, drill.MasterKey, drill.DetKeys, drill.Tags);
  if (drill.MasterKey < 1)
    return true;
  (*opener)(drill);
  message.Result = 1;
  return true;
}

}  // namespace

void TDetBreakdownCDSFrame::WndProc(TMessage& message) {
  const TDetBreakdownParams& p = BaseParams();
  if (p.Grouped && openLineAccountReport(message, GetDetCDS(), p.Art(), p.TransFilter(), Floating))
    return;
  TReportCDSFrame::WndProc(message);
}

QString TDetBreakdownCDSFrame::SubjectCode() {
  if (DynCDS->Active() && !DynCDS->IsEmpty())
    if (TField* f = DynCDS->FindField(QStringLiteral("det_Code")))
      return f->AsString();
  return BaseParams().Mst.StartCode;
}

void TDetBreakdownCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if ((key == kPgDn || key == kPgUp) && hasCtrl(shift)) {
    btn_NextPrevClick(key == kPgDn ? static_cast<TObject*>(btn_NextPage) : static_cast<TObject*>(btn_PrevPage));
    key = 0;
    return;
  }
  if (key == kEnter && !hasModifier(shift) && BaseParams().Grouped) {
    btn_DetViewClick(nullptr);
    key = 0;
    return;
  }
  TReportCDSFrame::FrameKeyDown(key, shift);
}

void TDetBreakdownCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TDetBreakdownParams& p = BaseParams();
  const bool next = Sender == static_cast<TObject*>(btn_NextPage);
  int key = 0;
  QString code;
  if (!app().GetAdjacentDet(next, p.Mst.StartCode, p.Art().AllDepts, p.Art().Dept, p.Mst.Mode, p.Mst.Level,
                            p.Mst.WithUpperLeaves, key, code)) {
    ShowMessageDlg(u(next ? SNoNextDet : SNoPriorDet), mtInformation, MsgBtn(mbOK));
    return;
  }
  p.Mst.StartCode = p.Mst.EndCode = code;
  p.Mst.Key = key;
  MainDSD->WhereClause = QStringLiteral("(det_Key = %1)").arg(key);
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TDetBreakdownCDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  const int artKey = fieldKey(lines, "tr_EffArtKey");
  if (artKey < 1)
    return;
  const TArtParams& art = BaseParams().Art();
  TField* key = lines->FindField(QStringLiteral("tr_Key"));
  TArtDispatcher::ShowArt(artKey, art.AllDepts, key && !key->IsNull() ? key->AsInteger() : -1, Floating, art.Untotalize,
                          fieldKey(lines, "art_OwnerSW"), art.Dept);
}

void TDetBreakdownCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || DynCDS->IsEmpty())
    return;
  afterOpen(lines);
}

void TDetBreakdownCDSFrame::DynCDSBeforeClose(TDataSet*) {
  if (TOrvaCDS* lines = GetDetCDS(); lines && lines->Active()) {
    if (BaseParams().Grouped)
      lines->SetIndexFieldNames(QString());
    else
      DropReportIndex(lines);
  }
}

void TDetBreakdownCDSFrame::afterGroupedPass(TClientDataSet* lines, const QString& keyField, const QString& keyColumn,
                                             const QString& groupJoin) {
  // The server stops at the limit: the last shown group ends where it
  // stopped, so the user is told, and the subject's remainder and the last
  // group's sum and remainder rows come from sums of all the lines read
  // apart.
  const int limit = BaseParams().LineLimit;
  Truncated = lines->RecordCount() >= limit;
  if (lbl_Truncated) {
    lbl_Truncated->SetCaption(Truncated ? FormatV(u(SDetTransDetNTruncated), limit, limit) : QString());
    lbl_Truncated->SetVisible(Truncated);
  }
  if (Truncated)
    RepairCutDetGroups(DynCDS.get(), lines, keyField, keyColumn, [this, groupJoin](const QString& cond) {
      return DetLineSums(DetDSD, groupJoin, cond, BaseParams().Mst.Key, SubjectCode());
    });
}

// ---- the parameters ----

TDetDetNParams::TDetDetNParams(bool grouped)
    : TDetBreakdownParams(dataDefOf(grouped), grouped ? DetTransDetNKind : DetDetNKind, linesDefOf(grouped), grouped,
                          grouped ? DetTransDetNDDId : DetDetNDDId, DetTransDetNTopRecCount) {
  detFilter_ = Create<TFilterDef>(holder_);
  detFilter_->Kind = 8;
  detSort_ = Create<TSortDef>(holder_);
  if (TAccCltApp* a = AccCltApp())
    if (const TSettings* s = a->GetSettings()) {
      Lvl.WithNoDetail = s->AnalysisIncludeNull;
      Lvl.HideZeroRem = s->AnalysisNoZeroRem;
    }
}

void TDetDetNParams::Apply(TDataSetDef* master, TDataSetDef* lines) {
  applySubject(master, lines, DetLevelCaption(Lvl.ByLevel, Lvl.Level, Lvl.WithUpperLeaves));
  Status.Key = Lvl.DetNum;
  // The fields the passes and the drill-downs read.
  useFields(lines, {"ad_DetKey", "ad_DetCode", "ad_DetName", "ad_DetOtherName"});
  if (Grouped) {
    TDataSetDef* brf = DetTransDet_n_DD_DM ? DetTransDet_n_DD_DM->dsd_DetBrf : nullptr;
    SetDetTransDetNJoins(Mst, Lvl, Art(), lines);
    lines->WhereClause = BuildDetTransDetNWhere(lines, TransFilter(), Mst, Lvl, Art());
    applyGroupedOrder(lines, detSort_, brf, QStringLiteral("(d.det_Code)"));
    Status.Text(bcItemSort) = brf ? detSort_->AsCaptionStr(brf) : QString();
    return;
  }
  useFields(lines, {"ad_Deb", "ad_Cre", "ad_HasDetail", "ad_RemDeb", "ad_RemCre", "ad_Rem", "ad_RemKindDebCre",
                    "ad_RemKindCreDeb", "ad_RemKind", "ad_RemKindAbr", "ad_RemDebPositive", "ad_RemCrePositive"});
  UseSortFields(lines, detSort_);
  SetDetDetNJoins(TransFilter(), Mst, Lvl, TransMask, AccMask, lines, Art());
  lines->WhereClause = BuildDetDetNWhere(lines, TransFilter(), detFilter_, Lvl, Art(), Mst);
  lines->HavingClause = Lvl.HideZeroRem ? QStringLiteral("Sum(tr_Deb) <> Sum(tr_Cre)") : QString();
  if (const TATTagsDef* tags = AccCltApp() ? AccCltApp()->TagsDef() : nullptr)
    tags->SetTagFieldsUsed(lines, TransMask, AccMask);
  Status.Text(bcItemFilter) = detFilter_->AsCaptionStr();
  Status.Text(bcItemSort) = detSort_->AsCaptionStr(lines);
}

// ---- the frames ----

TDetDetNBaseCDSFrame::TDetDetNBaseCDSFrame(bool grouped)
    : TDetBreakdownCDSFrame(std::make_unique<TDetDetNParams>(grouped)) {}

QString TDetDetNBaseCDSFrame::title() const { return u(GetParams().Grouped ? SDetTransDetNTitle : SDetDetNTitle); }

TReportDlg* TDetDetNBaseCDSFrame::CreateReportDlg() {
  if (GetParams().Grouped)
    return Create<TDetTransDet_n_Dlg>(this);
  return Create<TDetDet_n_Dlg>(this);
}

int TDetDetNBaseCDSFrame::CurrentDetKey() {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return 0;
  const int key = fieldKey(lines, "ad_DetKey");
  return key > 0 ? key : 0;
}

// ---- totals ----

void TDetDet_n_CDSFrame::DoCreate() {
  TDetDetNBaseCDSFrame::DoCreate();
  if (tb_Master) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(u("رسم نمودار (Ctrl+F9)"));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  auto item = [this](TMenuItem* parent, const QString& name, const QString& caption, int tag,
                     std::function<void(TObject*)> click) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(name);
    mi->SetCaption(caption);
    mi->Tag = tag;
    if (click)
      mi->OnClick = std::move(click);
    (parent ? parent : menu_Display->Items())->Add(mi);
    return mi;
  };
  // A sub-menu of the five numbers; each item opens with its number.
  auto numbers = [&](const char* name, const char* itemPrefix, void (TDetDet_n_CDSFrame::*click)(TObject*)) {
    TMenuItem* sub = item(nullptr, QString::fromLatin1(name), QString(), 0, {});
    for (int n = 1; n <= 5; ++n)
      item(sub, QString::fromLatin1(itemPrefix) + QString::number(n), FormatV(u("تفصيلي %d"), n), n,
           [this, click](TObject* s) { (this->*click)(s); });
    return sub;
  };
  mi_MstDetTrans =
      item(nullptr, QStringLiteral("mi_MstDetTrans"), QString(), 0, [this](TObject* s) { mi_MstDetTransClick(s); });
  mi_MstDetDateLedger = item(nullptr, QStringLiteral("mi_MstDetDateLedger"), QString(), 0,
                             [this](TObject* s) { mi_MstDetDateLedgerClick(s); });
  mi_MstDetDet_n = numbers("mi_MstDetDet_n", "mi_MstDetDet_", &TDetDet_n_CDSFrame::mi_MstDetDetClick);
  mi_MstDetTransDet_n = numbers("mi_MstDetTransDet_n", "mi_MstDetTransDet_", &TDetDet_n_CDSFrame::mi_MstDetDetClick);
  mi_DetTrans = item(nullptr, QStringLiteral("mi_DetTrans"), QString(), 0, [this](TObject* s) { mi_DetTransClick(s); });
  mi_DetDateLedger =
      item(nullptr, QStringLiteral("mi_DetDateLedger"), QString(), 0, [this](TObject* s) { mi_DetDateLedgerClick(s); });
  mi_DetDet_n = numbers("mi_DetDet_n", "mi_DetDet_", &TDetDet_n_CDSFrame::mi_DetDetClick);
  mi_DetTransDet_n = numbers("mi_DetTransDet_n", "mi_DetTransDet_", &TDetDet_n_CDSFrame::mi_DetDetClick);
  mi_TagNote = item(nullptr, QStringLiteral("mi_TagNote"), u(STagsAggNote), 0, {});
  mi_Note = item(nullptr, QStringLiteral("mi_Note"), u(SDetDetNNote), 0, [this](TObject* s) { mi_NoteClick(s); });
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };
  if (btn_DetView) {
    btn_DetView->SetHint(u("ملاحظه ريز عمليات (Ctrl+Enter)"));
    btn_DetView->SetStyle(tbsDropDown);
    btn_DetView->SetDropdownMenu(menu_Display);
    btn_DetView->OnClick = [this](TObject* s) { mi_MstDetTransClick(s); };
  }
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDblClick = [this](TObject* s) { mi_MstDetTransClick(s); };
}

void TDetDet_n_CDSFrame::WndProc(TMessage& message) {
  if (message.Msg == tmmAskDetKey) {
    const int det = CurrentDetKey();
    message.Result = det > 0 ? det : GetParams().Mst.Key;
    return;
  }
  TDetDetNBaseCDSFrame::WndProc(message);
}

void TDetDet_n_CDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kEnter && !hasModifier(shift)) {
    mi_MstDetTransClick(nullptr);
    key = 0;
    return;
  }
  if (key == kF9 && hasCtrl(shift)) {
    btn_ChartClick(nullptr);
    key = 0;
    return;
  }
  TDetDetNBaseCDSFrame::FrameKeyDown(key, shift);
}

void TDetDet_n_CDSFrame::afterOpen(TClientDataSet* lines) {
  TDetDetNParams& p = GetParams();
  CalcDetBreakdownTotals(WaitForm, p.Lvl.DetNum, DynCDS.get(), lines);
  SetBreakdownOrderBy(p.DetSort(), DetDSD, lines, p.TransMask, p.AccMask);
}

int TDetDet_n_CDSFrame::SubjectNum() const { return SingleDetNum(GetParams().Art().DetLevels); }

void TDetDet_n_CDSFrame::DrillFilter(TFilterDef* filter) {
  TDetDetNParams& p = GetParams();
  filter->Assign(p.TransFilter());
  if (p.TransMask || p.AccMask)
    AddRowTagConds(GetDetCDS(), p.TransMask, filter, p.AccMask);
}

void TDetDet_n_CDSFrame::WithRegardToSubject(TFilterDef* filter, TArtParams& range) {
  TDetDetNParams& p = GetParams();
  DrillFilter(filter);
  AddDetNCodeFilter(filter, SubjectNum(), p.Mst.Mode != 0, SubjectCode());
  range.Assign(p.Art());
  range.DetLevels = 1 << (p.Lvl.DetNum - 1);
}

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
  mi_MstDetTrans->SetCaption(hasDetail ? u("ريز عمليات تفصيلي موضوع گزارش - كد ") + mstCode
                                       : u("ريز عمليات فاقد تفصيلي"));
  mi_MstDetDateLedger->SetCaption(u("خلاصه عمليات تفصيلي - كد ") + mstCode);
  mi_MstDetDet_n->SetCaption(u("تفكيك به يک تفصيلي ديگر (سرجمع) - كد ") + mstCode);
  mi_MstDetTransDet_n->SetCaption(u("تفكيك به يک تفصيلي ديگر (گروهبندي شده) - كد ") + mstCode);
  const bool rowItems = hasDetail && subject > 0;
  for (TMenuItem* mi : {mi_DetTrans, mi_DetDateLedger, mi_DetDet_n, mi_DetTransDet_n})
    mi->SetEnabled(rowItems);
  for (TMenuItem* mi : {mi_MstDetDateLedger, mi_MstDetDet_n, mi_MstDetTransDet_n})
    mi->SetEnabled(hasDetail);
  mi_TagNote->SetVisible(p.TransMask != 0 || p.AccMask != 0);
  mi_Note->SetVisible(hasDetail && subject == 0);
  if (!hasDetail)
    return;
  // The concepts of the range's one account; none without one.
  const QString accCode = p.Art().HasAcc ? p.Art().AccCode : QString();
  const TTBLCptDef* concepts = app().TBLCptDef();
  std::vector<TMenuItem*> subs{mi_MstDetDet_n, mi_MstDetTransDet_n};
  if (rowItems) {
    subs.push_back(mi_DetDet_n);
    subs.push_back(mi_DetTransDet_n);
  }
  for (TMenuItem* sub : subs) {
    TTBLCptDef::CaptionBreakdownSubMenu(concepts, accCode, sub);
    for (int i = 0; i < sub->Count(); ++i)
      sub->Items(i)->SetVisible(sub->Items(i)->Tag != p.Lvl.DetNum && sub->Items(i)->Tag != subject);
  }
}

void TDetDet_n_CDSFrame::mi_DetTransClick(TObject*) {
  const int det = CurrentDetKey();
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
  if (mi->Name().startsWith(QStringLiteral("mi_DetTransDet_")))
    ShowDetTransDetNReport(det, mi->Tag, &range, owned.f, Floating, false);
  else
    ShowDetDetNReport(det, mi->Tag, &range, owned.f, Floating);
}

void TDetDet_n_CDSFrame::mi_MstDetTransClick(TObject*) {
  TDetDetNParams& p = GetParams();
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active() || lines->IsEmpty())
    return;
  TDrillFilter owned;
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
  for (int n = 1; n <= 5; ++n)
    if (GetParams().Art().HasDetLevel(n))
      numbers << QString::number(n);
  ShowMessageDlg(FormatV(u(SDetDetNNoteInfo), numbers.join(QLatin1Char('-'))), mtInformation, MsgBtn(mbOK));
}

void TDetDet_n_CDSFrame::btn_ChartClick(TObject*) {
  TOrvaCDS* lines = GetDetCDS();
  if (!lines || !lines->Active())
    return;
  const QString title =
      DynCDS->Active() && !DynCDS->IsEmpty() ? DynCDS->FieldByName(QStringLiteral("det_Name"))->AsString() : QString();
  TPieChartDlg::ShowChart(lines, Floating, Caption(), title, QStringLiteral("ad_DetName"),
                          QStringLiteral("ad_RemCrePositive"), GetParams().Art().GetPeriodText(), this);
}

// ---- grouped ----

void TDetTransDet_n_CDSFrame::WndProc(TMessage& message) {
  TOrvaCDS* lines = GetDetCDS();
  if (message.Msg == tmmAskAccKey) {
    message.Result = lines && lines->Active() && !lines->IsEmpty() ? fieldKey(lines, "tr_AccKey") : 0;
    return;
  }
  if (message.Msg == tmmAskDetKey) {
    const int det = CurrentDetKey();
    message.Result = det > 0 ? det : GetParams().Mst.Key;
    return;
  }
  TDetDetNBaseCDSFrame::WndProc(message);
}

void TDetTransDet_n_CDSFrame::afterOpen(TClientDataSet* lines) {
  CalcDetGroupedBreakdown(WaitForm, GetParams().Lvl.DetNum, DynCDS.get(), lines);
  afterGroupedPass(lines, QStringLiteral("ad_DetKey"), QStringLiteral("d.det_Key"), QStringLiteral("_Dets d"));
}

std::pair<Currency, Currency> DetLineSums(TDataSetDef* lines, const QString& groupJoin, const QString& cond, int detKey,
                                          const QString& detCode) {
  // Every slot and the account are joined: the subject's condition and the
  // range's account may name them.
  QString sql = QStringLiteral("sDeb = Sum(tr_Deb), sCre = Sum(tr_Cre) from ") + lines->TableSQL +
                QStringLiteral(
                    " t inner join _Arts on tr_EffArtKey = art_Key inner join _Accs ac on tr_AccKey = "
                    "ac.acc_Key ");
  for (int n = 1; n <= 5; ++n)
    sql += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(n);
  sql += QStringLiteral("left outer join ") + groupJoin + QStringLiteral(" on ") +
         lines->FindJoinTable(groupJoin)->JoinExp;
  QString where = lines->WhereClause;
  TOrvaVQParams::AddAndCondition(where, cond);
  if (!where.isEmpty())
    sql += QStringLiteral(" where ") + where;
  // The subject's values bound in the order the text names them.
  QVariantList params;
  for (int at = 0; (at = sql.indexOf(QLatin1Char(':'), at)) >= 0;) {
    if (sql.mid(at, 8) == QStringLiteral(":det_Key")) {
      sql.replace(at, 8, QStringLiteral("?"));
      params << detKey;
    } else if (sql.mid(at, 9) == QStringLiteral(":det_Code")) {
      sql.replace(at, 9, QStringLiteral("?"));
      params << detCode;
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

void RepairCutDetGroups(TClientDataSet* master, TClientDataSet* lines, const QString& keyField, const QString& keyExpr,
                        const std::function<std::pair<Currency, Currency>(const QString&)>& sums) {
  if (lines->RecordCount() < 3)
    return;
  const auto [deb, cre] = sums(QString());
  const bool log = master->LogChanges();
  master->SetLogChanges(false);
  master->Edit();
  SetDetRemFields(master, cre - deb);
  master->Post();
  master->MergeChangeLog();
  master->SetLogChanges(log);
  // The last group: its three marker rows end the dataset, its last line
  // stands before them.
  TField* key = lines->FieldByName(keyField);
  TField* d = lines->FieldByName(QStringLiteral("tr_Deb"));
  TField* c = lines->FieldByName(QStringLiteral("tr_Cre"));
  lines->Last();
  lines->MoveBy(-3);
  const int group = key->IsNull() ? 0 : key->AsInteger();
  const auto [gd, gc] =
      sums(group > 0 ? QStringLiteral("%1 = %2").arg(keyExpr).arg(group) : QStringLiteral("%1 is null").arg(keyExpr));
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

void presetSubject(TDetDetNParams& p, int key, bool mustExist) {
  if (key <= 0)
    return;
  SetBreakdownDetKey(key, p.Mst);
  if (p.Mst.Key <= 0 && mustExist)
    throw Exception(u(SDetNotFound));
}

void presetShown(TDetDetNParams& p, int detKey, int detNum, const TArtParams* range, const TFilterDef* filter) {
  presetSubject(p, detKey, true);
  p.Lvl = TDetNLevelDefRec{};
  p.Lvl.DetNum = std::clamp(detNum, 1, 5);
  p.Lvl.WithNoDetail = true;
  p.Lvl.HideZeroRem = false;
  if (range)
    p.Art().Assign(*range);
  if (filter)
    p.TransFilter()->Assign(filter);
}

int activeDetail() {
  TParentForm* w = TReportParams::MainWindow;
  return w ? int(w->AskActiveFrameResult(tmmAskDetKey)) : 0;
}

}  // namespace

TDetDet_n_CDSFrame* ShowDetDetNReport(int detKey, int detNum, const TArtParams* range, const TFilterDef* filter,
                                      bool floating) {
  if (range)
    CheckDetDetNNumbers(range->DetLevels, detNum);
  app().RequireRight(FacDetBreakdown);
  return RunDetBreakdown(
      Create<TDetDet_n_CDSFrame>(), [&](TDetDetNParams& p) { presetShown(p, detKey, detNum, range, filter); }, false,
      floating);
}

TDetTransDet_n_CDSFrame* ShowDetTransDetNReport(int detKey, int detNum, const TArtParams* range,
                                                const TFilterDef* filter, bool floating, bool noDetailOnly) {
  if (range)
    CheckDetDetNNumbers(range->DetLevels, detNum);
  app().RequireRight(FacDetBreakdown);
  return RunDetBreakdown(
      Create<TDetTransDet_n_CDSFrame>(),
      [&](TDetDetNParams& p) {
        presetShown(p, detKey, detNum, range, filter);
        p.Lvl.ByLevel = noDetailOnly;
        p.Lvl.Level = noDetailOnly ? 0 : 1;
      },
      false, floating);
}

TDetDet_n_CDSFrame* RunDetDetNReport() {
  app().RequireRight(FacDetBreakdown);
  const int key = activeDetail();
  return RunDetBreakdown(
      Create<TDetDet_n_CDSFrame>(), [key](TDetDetNParams& p) { presetSubject(p, key, false); }, true, false);
}

TDetTransDet_n_CDSFrame* RunDetTransDetNReport() {
  app().RequireRight(FacDetBreakdown);
  const int key = activeDetail();
  return RunDetBreakdown(
      Create<TDetTransDet_n_CDSFrame>(), [key](TDetDetNParams& p) { presetSubject(p, key, false); }, true, false);
}

void RegisterDetDetNReports() {
  RegisterDetDetNDDModules();
  RegisterMainCommand(QStringLiteral("mi_DetDet_n"), [] { RunDetDetNReport(); });
  RegisterMainCommand(QStringLiteral("mi_DetTransDet_n"), [] { RunDetTransDetNReport(); });
}
