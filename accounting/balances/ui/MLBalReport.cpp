#include "accounting/balances/ui/MLBalReport.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/MLBalCalcer.h"
#include "accounting/balances/ui/MLBalDlg.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ActnList.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

#include <QCursor>
#include <QPainter>
#include <mutex>

static void initMLBalFormResources() { Q_INIT_RESOURCE(balancesforms); }

VIVUR_DEFINE_CLASS(TMLBalCDSFrame, TReportCDSFrame, nullptr, [](TClassBuilder<TMLBalCDSFrame>& b) {
  using F = TMLBalCDSFrame;
  b.MemberField("dbg_Rep", &F::dbg_Rep);
  b.Method("btn_ViewClick", &F::btn_ViewClick);
  b.Method("mi_LevelsClick", &F::mi_LevelsClick);
})
VIVUR_DEFINE_CLASS(TMLBalPrnTmpl, TSimpleTemplate, nullptr, [](TClassBuilder<TMLBalPrnTmpl>& b) {
  b.Method("DetailBandBeforePrint", &TMLBalPrnTmpl::DetailBandBeforePrint);
})

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TAccCltApp& app() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the grouped balance needs the accounting application"));
  return *a;
}

constexpr quint16 kKeyEnter = 13, kKeyEsc = 27, kKeyF7 = 0x76, kKeyF8 = 0x77;

bool onlyShift(TShiftState shift, unsigned state) {
  return (shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) == state;
}

int rowType(int kind) { return kind & 0xF000; }
int rowSource(int kind) { return (kind >> 8) & 0xF; }

// The header texts' content ids, in the order of texts_.
constexpr int kTextIds[] = {200, 101, 102, 103, 104, 201, 105, 130, 131, 132};

QVariant dateOrNull(TDateTime d) { return d == 0 ? QVariant() : QVariant(d); }

int intField(const TDataSet* ds, const QString& name) {
  if (!ds || !ds->Active() || ds->IsEmpty())
    return 0;
  const TField* f = ds->FindField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// ---- parameters ----

TMLBalParams::TMLBalParams() : TReportParams(MLBalDD().dd_MLBal, MLBalKind, 26, true, nullptr) {
  filter_ = Create<TFilterDef>(nullptr);
}

TMLBalParams::~TMLBalParams() { filter_->Free(); }

void TMLBalParams::Assign(const TMLBalParams& source) {
  Art.Assign(source.Art);
  Art.Groups = source.Art.Groups;
  Art.AddNamePathTitle = source.Art.AddNamePathTitle;
  filter_->Assign(source.filter_);
  ZfdNum = source.ZfdNum;
}

void TMLBalParams::UpdateCaptions() {
  const QString texts[] = {Art.GetGroupsText(),      Art.GetPeriodText(),     Art.GetSWKindsText(),
                           Art.GetSWStatesText(),    Art.GetDeptText(),       Art.GetCodeRangesText(),
                           filter_->AsCaptionStr(),  Art.GetBreakdownText(),  Art.GetSWDetailText(),
                           Art.GetSWSummaryText()};
  for (size_t i = 0; i < std::size(texts); ++i)
    texts_[i] = texts[i];
}

void TMLBalParams::GetVirtualValue(int contentId, QVariant& value) const {
  if (contentId == 135) {
    value = dateOrNull(Art.GetStartDate());
    return;
  }
  if (contentId == 136) {
    value = dateOrNull(Art.GetEndDate());
    return;
  }
  for (size_t i = 0; i < std::size(kTextIds); ++i)
    if (kTextIds[i] == contentId) {
      value = texts_[i];
      return;
    }
}

void TMLBalParams::PrepareDataSetDef(TDataSetDef* def) {
  if (def)
    if (TATTagsDef* tags = app().TagsDef())
      tags->SetTagFieldsUsed(def, Art.TransTagCols, Art.AccTagCols);
  UpdateCaptions();
}

// ---- the frame ----

TMLBalCDSFrame::TMLBalCDSFrame() : TReportCDSFrame(std::make_unique<TMLBalParams>()) {
  initMLBalFormResources();
  // The rows are the calculator's, never written back.
  DynCDS->SetAutoApply(false);
  DynCDS->AfterOpen = [this](TDataSet* ds) { RunCalculation(GetParams(), ds, WaitForm); };
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                              bool& changed) { GetParams().Art.UseColField(name, sql, xml, changed); };
}

TMLBalCDSFrame::~TMLBalCDSFrame() {
  // The dataset outlives this part of the frame.
  DynCDS->AfterOpen = nullptr;
  DynCDS->OnUseField = nullptr;
}

QStringList TMLBalCDSFrame::DfmResources() const {
  return TReportCDSFrame::DfmResources() << DfmResourceText(QStringLiteral(":/balancesforms/TMLBalCDSFrame.dfm"));
}

void TMLBalCDSFrame::AfterConstruction() {
  TReportCDSFrame::AfterConstruction();
  SetCaption(u(SMLBalTitle));
  // Before the first ApplyParams, which comes before the creation step.
  buildMenus();
}

void TMLBalCDSFrame::RunCalculation(TMLBalParams& params, TDataSet* dataSet, TWaitForm* wait) {
  auto* cds = dynamic_cast<TClientDataSet*>(dataSet);
  if (cds)
    cds->SetLogChanges(false);
  dataSet->ReadOnly = false;
  dataSet->DisableControls();
  struct Restore {
    TDataSet* ds;
    ~Restore() {
      ds->EnableControls();
      ds->ReadOnly = true;
    }
  } restore{dataSet};
  TMLBalCalcer::Run(params.Art, params.Filter(), dataSet, wait);
}

void TMLBalCDSFrame::buildMenus() {
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  auto add = [this](TMenuItem*& item, const QString& name, const QString& caption, TShortCut shortCut) {
    item = Create<TMenuItem>(menu_Display);
    item->SetName(name);
    item->SetCaption(caption);
    if (shortCut)
      item->SetShortCut(shortCut);
    item->OnClick = [this](TObject* s) { OpenDrill(static_cast<TMenuItem*>(s)); };
    menu_Display->Items()->Add(item);
  };
  const TShortCut ctrl = scCtrl, shift = scShift;
  add(mi_ViewTransList, QStringLiteral("mi_ViewTransList"), u("جزييات سطر تحت مكاننما"), 0);
  add(mi_AccTrans, QStringLiteral("mi_AccTrans"), u("ريز عمليات حساب"), ctrl | kKeyF7);
  add(mi_AccDateLedger, QStringLiteral("mi_AccDateLedger"), u("خلاصه عمليات حساب"), kKeyF7);
  add(mi_AccLedger, QStringLiteral("mi_AccLedger"), u("دفتر حساب"), shift | kKeyF7);
  for (int n = 1; n <= 5; ++n)
    add(mi_AccDet[size_t(n - 1)], QStringLiteral("mi_AccDet_%1").arg(n), u("تفكيك حساب به تفصيلي %1 (سرجمع)").arg(n),
        0);
  for (int n = 1; n <= 5; ++n)
    add(mi_AccTransDet[size_t(n - 1)], QStringLiteral("mi_AccTransDet_%1").arg(n),
        u("تفكيك حساب به تفصيلي %1 (گروه بندي شده)").arg(n), 0);
  add(mi_DetTrans, QStringLiteral("mi_DetTrans"), u("ريز عمليات تفصيلي"), ctrl | kKeyF8);
  add(mi_DetDateLedger, QStringLiteral("mi_DetDateLedger"), u("خلاصه عمليات تفصيلي"), kKeyF8);
  add(mi_DetLedger, QStringLiteral("mi_DetLedger"), u("دفتر تفصيلي"), shift | kKeyF8);
  add(mi_DetAcc, QStringLiteral("mi_DetAcc"), u("تفكيك تفصيلي به حسابها (سرجمع)"), ctrl | shift | kKeyF8);
  add(mi_DetTransAcc, QStringLiteral("mi_DetTransAcc"), u("تفكيك تفصيلي به حسابها (گروه بندي شده)"), 0);
  menu_Display->OnPopup = [this](TObject* s) { menu_DisplayPopup(s); };

  menu_Filter = Create<TPopupMenu>(this);
  menu_Filter->SetName(QStringLiteral("menu_Filter"));
  auto fixed = [this](const char* name, const QString& caption) {
    auto* item = Create<TMenuItem>(menu_Filter);
    item->SetName(QString::fromLatin1(name));
    item->SetCaption(caption);
    menu_Filter->Items()->Add(item);
    return item;
  };
  mi_ReportParams = fixed("mi_ReportParams", u("تغيير شرايط گزارش"));
  mi_ReportParams->OnClick = [this](TObject* s) { btn_FilterClick(s); };
  fixed("mi_FilterSep", QStringLiteral("-"));
  mi_AllLevels = fixed("mi_AllLevels", u("تمام سطوح"));
  mi_AllLevels->SetRadioItem(true);
  mi_AllLevels->SetChecked(true);
  mi_AllLevels->OnClick = [this](TObject* s) { mi_LevelsClick(s); };
}

void TMLBalCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TReportCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  for (TToolButton* b : {btn_Delete, btn_Insert, btn_GridEdit, btn_EditByDlg, btn_CancelUpdates, btn_ApplyUpdates})
    if (b)
      b->SetVisible(false);
  if (btn_View) {
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(menu_Display);
    btn_View->SetHint(u(SMLBalViewHint));
    btn_View->OnClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  if (btn_Filter) {
    btn_Filter->SetStyle(tbsDropDown);
    btn_Filter->SetDropdownMenu(menu_Filter);
  }
  if (TZfdDBGrid* grid = GetMstGrid()) {
    grid->SetDefaultDrawing(false);
    grid->OnDrawColumnCell = [this](TObject*, const QRect& r, int col, TColumn* c, TGridDrawState st) {
      drawCell(r, col, c, st);
    };
    grid->OnDblClick = [this](TObject* s) { btn_ViewClick(s); };
  }
  TAccCltApp& a = app();
  for (int i = 0; i < menu_Display->Items()->Count(); ++i)
    a.ApplyMenuRights(menu_Display->Items()->Items(i));
}

void TMLBalCDSFrame::ApplyParams() {
  // The level items of the previous run go; one radio item per level.
  for (TMenuItem* item : levelItems_)
    menu_Filter->Items()->Remove(item);
  for (TMenuItem* item : levelItems_)
    item->Free();
  levelItems_.clear();
  ShowLevel(0);
  TMLBalParams& p = GetParams();
  for (int i = 0; i < p.Art.Groups.size(); ++i) {
    auto* item = Create<TMenuItem>(menu_Filter);
    item->SetName(QStringLiteral("mi_MLBLvl%1").arg(i));
    item->Tag = i + 1;
    item->SetCaption(TMLBalArtParams::MLBalColKindCaption(p.Art.Groups.at(i)));
    item->SetRadioItem(true);
    item->OnClick = [this](TObject* s) { mi_LevelsClick(s); };
    menu_Filter->Items()->Add(item);
    levelItems_.push_back(item);
  }
  // The pivot columns stay as the form gave them (the form is fixed once
  // the report is made); equal conditions keep their columns.
  p.PrepareDataSetDef(DynCDS->GetDataSetDef(nullptr));
  DynCDS->MarkXMLStale();
}

TReportDlg* TMLBalCDSFrame::CreateReportDlg() { return Create<TMLBalDlg>(nullptr); }

void TMLBalCDSFrame::ShowLevel(int level) {
  levelFilter_ = level;
  if (mi_AllLevels)
    mi_AllLevels->SetChecked(level == 0);
  for (TMenuItem* item : levelItems_)
    item->SetChecked(item->Tag == level);
  if (!DynCDS->Active())
    return;
  if (level == 0) {
    DynCDS->SetFiltered(false);
    DynCDS->SetFilter(QString());
  } else {
    DynCDS->SetFilter(QStringLiteral("%1 = %2").arg(QStringLiteral("mlb_LevelNum")).arg(level));
    DynCDS->SetFiltered(true);
  }
  if (TZfdDBGrid* grid = GetMstGrid())
    grid->Invalidate();
}

void TMLBalCDSFrame::mi_LevelsClick(TObject* Sender) {
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  ShowLevel(item && item != mi_AllLevels ? item->Tag : 0);
}

// ---- the current row ----

int TMLBalCDSFrame::RowKind() const { return intField(DynCDS.get(), QStringLiteral("mlb_Kind")); }

int TMLBalCDSFrame::RowAccKey() const {
  const int kind = RowKind();
  return rowType(kind) == MLBalRowSeparator || rowSource(kind) != 0
             ? 0
             : intField(DynCDS.get(), QStringLiteral("mlb_DataKey"));
}

int TMLBalCDSFrame::RowDetKey() const {
  const int kind = RowKind();
  return rowType(kind) == MLBalRowSeparator || rowSource(kind) == 0
             ? 0
             : intField(DynCDS.get(), QStringLiteral("mlb_DataKey"));
}

bool TMLBalCDSFrame::RowTarget(int& source, int& key) const {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return false;
  auto condKey = [this](int s) {
    return intField(DynCDS.get(), s == 0 ? QStringLiteral("mlb_CondAccKey") : QStringLiteral("mlb_CondDet%1Key").arg(s));
  };
  source = rowSource(RowKind());
  key = condKey(source);
  if (key > 0)
    return true;
  for (int s = 0; s <= 5; ++s)
    if ((key = condKey(s)) > 0) {
      source = s;
      return true;
    }
  return false;
}

const TArtParams& TMLBalCDSFrame::drillParams() {
  if (!drill_)
    drill_ = std::make_unique<TMLBalArtParams>();
  drill_->Assign(GetParams().Art);
  return *drill_;
}

void TMLBalCDSFrame::menu_DisplayPopup(TObject*) {
  const bool acc = RowAccKey() > 0, det = RowDetKey() > 0;
  for (TMenuItem* mi : {mi_AccTrans, mi_AccDateLedger, mi_AccLedger})
    mi->SetVisible(acc);
  for (size_t n = 0; n < 5; ++n) {
    mi_AccDet[n]->SetVisible(acc && FindBalanceAccountDrill(mi_AccDet[n]->Name()));
    mi_AccTransDet[n]->SetVisible(acc && FindBalanceAccountDrill(mi_AccTransDet[n]->Name()));
  }
  for (TMenuItem* mi : {mi_DetTrans, mi_DetDateLedger, mi_DetLedger})
    mi->SetVisible(det);
  mi_DetAcc->SetVisible(det && FindBalanceAccountDrill(mi_DetAcc->Name()));
  mi_DetTransAcc->SetVisible(det && FindBalanceAccountDrill(mi_DetTransAcc->Name()));
}

bool TMLBalCDSFrame::OpenDrill(TMenuItem* item) {
  if (!item)
    return false;
  int key = 0;
  unsigned message = 0;
  if (item == mi_ViewTransList) {
    int source = 0;
    if (!RowTarget(source, key))
      throw Exception(u(SMLBalNoRowTarget));
    message = source == 0 ? tmmAccTrans : tmmDetTrans;
  } else if (item == mi_AccTrans || item == mi_AccDateLedger || item == mi_AccLedger) {
    key = RowAccKey();
    message = item == mi_AccTrans ? tmmAccTrans : item == mi_AccDateLedger ? tmmAccDateLedger : tmmAccLedger;
  } else if (item == mi_DetTrans || item == mi_DetDateLedger || item == mi_DetLedger) {
    key = RowDetKey();
    message = item == mi_DetTrans ? tmmDetTrans : item == mi_DetDateLedger ? tmmDetDateLedger : tmmDetLedger;
  }
  if (message) {
    const TTransMDRepOpener* opener = FindTransMDRepOpener(message);
    if (key <= 0 || !opener)
      return false;
    TTransMDRepDrill d;
    d.ArtParams = &drillParams();
    d.DetFilter = GetParams().Filter();
    d.MasterKey = key;
    d.Floating = Floating;
    (*opener)(d);
    return true;
  }
  // The breakdowns answer through the items they registered.
  const bool detail = item == mi_DetAcc || item == mi_DetTransAcc;
  key = detail ? RowDetKey() : RowAccKey();
  const TBalAccountDrillOpener* opener = FindBalanceAccountDrill(item->Name());
  if (key <= 0 || !opener)
    return false;
  TBalAccountDrill d;
  (detail ? d.DetKey : d.AccKey) = key;
  d.ArtParams = &drillParams();
  d.ArtConds = GetParams().Filter();
  d.Floating = Floating;
  (*opener)(d);
  return true;
}

void TMLBalCDSFrame::btn_ViewClick(TObject*) { OpenDrill(mi_ViewTransList); }

void TMLBalCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == kKeyEsc && onlyShift(shift, 0) && dbg_Rep && dbg_Rep->SelectedCount() > 0)
    return;  // marked rows: Esc clears the marks, the frame stays
  TReportCDSFrame::FrameKeyDown(key, shift);
  if (key == kKeyEnter && onlyShift(shift, 0)) {
    btn_ViewClick(nullptr);
    key = 0;
  } else if (key == kKeyEnter && onlyShift(shift, 1u << ssCtrl)) {
    const QPoint at = QCursor::pos();
    menu_Display->Popup(at.x(), at.y());
    key = 0;
  } else if (key == kKeyF8 && onlyShift(shift, (1u << ssCtrl) | (1u << ssShift))) {
    OpenDrill(mi_DetAcc);
    key = 0;
  }
}

void TMLBalCDSFrame::WndProc(TMessage& message) {
  switch (message.Msg) {
    case tmmAskAccKey: message.Result = RowAccKey(); return;
    case tmmAskDetKey: message.Result = RowDetKey(); return;
    case tmmAccTrans: message.Result = OpenDrill(mi_AccTrans) ? 1 : 0; return;
    case tmmAccDateLedger: message.Result = OpenDrill(mi_AccDateLedger) ? 1 : 0; return;
    case tmmAccLedger: message.Result = OpenDrill(mi_AccLedger) ? 1 : 0; return;
    case tmmDetTrans: message.Result = OpenDrill(mi_DetTrans) ? 1 : 0; return;
    case tmmDetDateLedger: message.Result = OpenDrill(mi_DetDateLedger) ? 1 : 0; return;
    case tmmDetLedger: message.Result = OpenDrill(mi_DetLedger) ? 1 : 0; return;
    default: TReportCDSFrame::WndProc(message);
  }
}

// ---- drawing and the spreadsheet ----

void TMLBalCDSFrame::drawCell(const QRect& rect, int col, TColumn* column, unsigned state) {
  TZfdDBGrid* grid = GetMstGrid();
  if (levelFilter_ == 0) {
    const bool selected = (state & (1u << gdSelected)) || (state & (1u << gdFocused));
    switch (rowType(RowKind())) {
      case MLBalRowSeparator: grid->Canvas()->fillRect(rect, grid->Canvas()->brush()); return;
      case MLBalRowSubtotal:
        if (!selected)
          grid->Canvas()->setBrush(ColorToQColor(BalSumRowColor));
        break;
      case MLBalRowHeading:
        if (!selected)
          grid->Canvas()->setBrush(ColorToQColor(TColor(MLBalHeadingColor)));
        break;
      default: break;
    }
  }
  grid->DefaultDrawColumnCell(rect, col, column, state);
}

void TMLBalCDSFrame::GridToExcelRow(bool& Export, TColor& Color) {
  if (levelFilter_ != 0)
    return;
  switch (rowType(RowKind())) {
    case MLBalRowSeparator: Export = false; break;
    case MLBalRowSubtotal: Color = BalSumRowColor; break;
    case MLBalRowHeading: Color = TColor(MLBalHeadingColor); break;
    default: break;
  }
}

void TMLBalCDSFrame::GridToExcelCell(int, bool& Export, TColor&) {
  if (levelFilter_ == 0 && rowType(RowKind()) == MLBalRowSeparator)
    Export = false;
}

void TMLBalCDSFrame::GetGroupedBalValue(int contentId, QVariant& value) const {
  GetParams().GetVirtualValue(contentId, value);
}

// ---- print from the screen ----

TPrnTemplate* TMLBalCDSFrame::CreatePrnTemplate() { return Create<TMLBalPrnTmpl>(nullptr); }

void TMLBalCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TMLBalPrnTmpl*>(tmpl))
    t->Params().Assign(GetParams());
}

TZpdPrintDlg* TMLBalCDSFrame::CreatePrnDlg() { return Create<TMLBalPrnDlg>(nullptr); }

// ---- the print ----

namespace {

int requireMLBal() {
  app().RequireRight(FacMLBal);
  return MLBalKind;
}

int columnSet() {
  TAccCltApp& a = app();
  return a.GetSettings() ? a.GetSettings()->GetMDDefNum(MLBalKind) : 0;
}

}  // namespace

TMLBalPrnTmpl::TMLBalPrnTmpl(TComponent* owner)
    : TSimpleTemplate(owner, true, requireMLBal(), columnSet(), app().SingleMDCDS(), app().SingleZpdCDS(),
                      static_cast<IAppServer*>(app().DCOMConn()), MLBalDD().dd_MLBal),
      params_(std::make_unique<TMLBalParams>()) {
  hook();
}

TMLBalPrnTmpl::TMLBalPrnTmpl(TComponent* owner, TDataDef* dataDef)
    : TSimpleTemplate(owner, dataDef), params_(std::make_unique<TMLBalParams>()) {}

TMLBalPrnTmpl::~TMLBalPrnTmpl() {
  if (DynCDS) {
    DynCDS->AfterOpen = nullptr;
    DynCDS->OnUseField = nullptr;
  }
  DynCDS.reset();
}

void TMLBalPrnTmpl::hook() {
  if (!DynCDS)
    return;
  DynCDS->SetAutoApply(false);
  DynCDS->AfterOpen = [this](TDataSet* ds) { TMLBalCDSFrame::RunCalculation(*params_, ds, WaitForm); };
  DynCDS->OnUseField = [this](QString& name, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString& xml,
                              bool& changed) { params_->Art.UseColField(name, sql, xml, changed); };
}

void TMLBalPrnTmpl::BeginWait() { WaitForm = ShowTemplateReadingWait(this); }

void TMLBalPrnTmpl::OpenData(bool inThread) {
  // The pivot columns of the column set were taken when it was read.
  params_->PrepareDataSetDef(DynCDS->GetDataSetDef(nullptr));
  DynCDS->MarkXMLStale();
  TSimpleTemplate::OpenData(inThread);
}

void TMLBalPrnTmpl::PrepareTheReport(bool background) {
  TSimpleTemplate::PrepareTheReport(background);
  printables_.clear();
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand()) {
    b->BeforePrint = [this](TBRCustomBand* s, bool& print) { DetailBandBeforePrint(s, print); };
    for (TBRPrintable* c : b->Printables())
      printables_.push_back(c);
  }
  if (Report)
    Report->ReportTitle = u(SMLBalTitle);
}

void TMLBalPrnTmpl::DetailBandBeforePrint(TBRCustomBand*, bool&) {
  const int type = rowType(intField(DynCDS.get(), QStringLiteral("mlb_Kind")));
  for (TBRPrintable* c : printables_)
    c->SetEnabled(type != MLBalRowSeparator);
  const TColor color = type == MLBalRowSubtotal  ? BalSumRowColor
                       : type == MLBalRowHeading ? TColor(MLBalHeadingColor)
                                                 : TColor(0xFFFFFF);
  for (TBRCustomBand* b = DetailBand; b; b = b->GetChildBand())
    b->SetColor(color);
}

void TMLBalPrnTmpl::GetGroupedBalValue(int contentId, QVariant& value) const {
  params_->GetVirtualValue(contentId, value);
}

// ---- openers ----

TMLBalCDSFrame* ShowMLBalReport() {
  app().RequireRight(FacMLBal);
  auto* f = Create<TMLBalCDSFrame>();
  try {
    f->RunReport(true, false);
  } catch (...) {
    f->Free();
    throw;
  }
  return f;
}

void RegisterMLBalReport() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterMainCommand(QStringLiteral("mi_MLBal"), [] { ShowMLBalReport(); }); });
}
