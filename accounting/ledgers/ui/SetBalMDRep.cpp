#include "accounting/ledgers/ui/SetBalMDRep.h"

#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/SetBalDD_DM.h"
#include "accounting/ledgers/ui/SetBalMDRepDlg.h"
#include "accounting/ledgers/ui/SetMemberJoin.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/main/MainCommands.h"

#include <map>

VIVUR_DEFINE_CLASS(TBaseSetBalCDSFrame, TBaseTransMDRepCDSFrame, nullptr, [](TClassBuilder<TBaseSetBalCDSFrame>& b) {
  b.Method("btn_ChartClick", &TBaseSetBalCDSFrame::btn_ChartClick);
})
VIVUR_DEFINE_CLASS(TAccSetBalCDSFrame, TBaseSetBalCDSFrame, nullptr, [](TClassBuilder<TAccSetBalCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetBalCDSFrame, TBaseSetBalCDSFrame, nullptr, [](TClassBuilder<TDetSetBalCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TSetBalMDRepPrnTmpl, TBaseTransMDRepPrnTmpl, nullptr, [](TClassBuilder<TSetBalMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccSetBalMDRepPrnTmpl, TSetBalMDRepPrnTmpl, nullptr, [](TClassBuilder<TAccSetBalMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetSetBalMDRepPrnTmpl, TSetBalMDRepPrnTmpl, nullptr, [](TClassBuilder<TDetSetBalMDRepPrnTmpl>&) {})

using namespace transmdreps;

namespace {

constexpr int AccSetImage = 30, DetSetImage = 44;
constexpr unsigned kEnter = 13, kF9 = 0x78;

QString u(const char* s) { return QString::fromUtf8(s); }

TDataDef* dataDefOf(bool detail) {
  TSetBalDD_DM& m = SetBalDD();
  return detail ? m.dd_DetSetBal : m.dd_AccSetBal;
}

TDataSetDef* linesDefOf(bool detail) {
  TSetBalDD_DM& m = SetBalDD();
  return detail ? m.dsd_DetSetBal : m.dsd_AccSetBal;
}

int openRight(bool detail) { return detail ? FacDetSetBal : FacAccSetBal; }

TSetBalChart& chartOpener() {
  static TSetBalChart chart;
  return chart;
}

std::map<QString, TSetBalBreakdown>& breakdowns() {
  static std::map<QString, TSetBalBreakdown> openers;
  return openers;
}

}  // namespace

void SetSetBalChart(TSetBalChart chart) { chartOpener() = std::move(chart); }

void SetSetBalBreakdown(const QString& item, TSetBalBreakdown opener) {
  if (opener)
    breakdowns()[item] = std::move(opener);
  else
    breakdowns().erase(item);
}

// ---- parameters ----

TBaseSetBalMDRepParams::TBaseSetBalMDRepParams(bool detail)
    : TBaseTransMDRepParams(dataDefOf(detail), linesDefOf(detail), true, detail ? DetSetImage : AccSetImage,
                            detail ? DetSetBalKind : AccSetBalKind),
      Detail(detail) {
  // A set prints its block even without a member row.
  SetPrintEmptyMasters(true);
}

TBaseSetBalMDRepParams::~TBaseSetBalMDRepParams() = default;

TMstSetParams& TBaseSetBalMDRepParams::MasterParams() {
  if (!master_)
    master_ = CreateMstParams();
  return *master_;
}

std::unique_ptr<TMstSetParams> TBaseSetBalMDRepParams::CreateMstParams() {
  if (Detail)
    return std::make_unique<TMstDetSetParams>();
  return std::make_unique<TMstAccSetParams>();
}

QString TBaseSetBalMDRepParams::GetSetName() {
  QString name;
  int order = 0;
  const int key = MasterParams().MstKey;
  const bool found = key > 0 && (Detail ? app().GetDetSetInf(key, name, order) : app().GetAccSetInf(key, name, order));
  if (!found)
    throw Exception(u(Detail ? SDetSetDeleted : SAccSetDeleted));
  return name;
}

QString TBaseSetBalMDRepParams::GetChartLabelField() const {
  return QString::fromLatin1(Detail ? "bal_DetName" : "bal_AccName");
}

void TBaseSetBalMDRepParams::AddArtConditions(QString& where) {
  ArtParams().AddTransWhere(where);
  if (Detail)
    ArtParams().AddAccWhere(where);
}

void TBaseSetBalMDRepParams::AddMemberOrder(QString& order) const {
  const QString field = QString::fromLatin1(Detail ? "dsl_Order" : "asl_Order");
  if (!order.contains(field, Qt::CaseInsensitive))
    AddOrderByField(order, field, false);
}

void TBaseSetBalMDRepParams::AdjustJoins(int& accounts, int& detLevels, TDataSetDef* linesDef) {
  if (!Detail)
    return;
  const TArtParams& a = ArtParams();
  detLevels |= a.DetLevels & 31;
  if (a.IsGroupAcc())
    accounts = 1;
  SetJoinExpression(linesDef, QStringLiteral("_Dets d"), DetSetMemberJoin(a.DetLevels, QStringLiteral("d.det_Code")));
}

void TBaseSetBalMDRepParams::SetHavingClause(TDataSetDef* linesDef) {
  switch (AppCtrl) {
    case sbaWithRemainder: linesDef->HavingClause = QStringLiteral("sum(tr_Deb) <> sum(tr_Cre)"); break;
    case sbaWithTurnover:
      linesDef->HavingClause = QStringLiteral("(sum(tr_Deb) <> 0) or (sum(tr_Cre) <> 0)");
      break;
    default: linesDef->HavingClause.clear(); break;
  }
}

void TBaseSetBalMDRepParams::CheckMaster() {
  TMstSetParams& m = MasterParams();
  const int key = m.MstKey;
  m.SetSetKey(key);
  if (key <= 0 || m.MstKey <= 0)
    throw Exception(u(Detail ? SDetSetDeleted : SAccSetDeleted));
}

void TBaseSetBalMDRepParams::StepMaster(bool forward) { MasterParams().StepMaster(forward); }

void TBaseSetBalMDRepParams::SetScreenMasterWhere(TDataSetDef* masterDef) {
  QString where;
  MasterParams().AddMasterWhere(where, false);
  masterDef->WhereClause = where;
}

void TBaseSetBalMDRepParams::SetPrintMasterWhere(TDataSetDef* masterDef) { SetScreenMasterWhere(masterDef); }

void TBaseSetBalMDRepParams::SetDetailWhere(TDataSetDef* linesDef) {
  QString where = SetReportFilterWhere(DetFilter());
  QString link;
  MasterParams().AddDetailWhere(link);
  TOrvaVQParams::AddAndCondition(where, link);
  QString art;
  AddArtConditions(art);
  TOrvaVQParams::AddAndCondition(where, art);
  linesDef->WhereClause = where;
}

void TBaseSetBalMDRepParams::SetDetailOrderBy(TDataSetDef* linesDef) {
  QString order = DetSort()->AsOrderStr(linesDef, false, true);
  AddMemberOrder(order);
  linesDef->OrderByClause = order;
  // What the order names is read.
  for (QString field : order.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    field = field.trimmed().section(QLatin1Char(' '), 0, 0);
    if (linesDef->FindField(field))
      linesDef->UseField(field, nullptr, QString());
  }
}

void TBaseSetBalMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TBaseTransMDRepParams::SetDetailTableSQL(linesDef);
  int accounts = Detail ? 0 : 1, detLevels = 0;
  AdjustJoins(accounts, detLevels, linesDef);
  SetSetReportJoinFlags(linesDef, DetFilter(), accounts != 0, detLevels);
  if (Detail)
    return;
  SetJoinExpression(linesDef, QStringLiteral("_Accs a"),
                    SetMemberCodeJoin(QStringLiteral("ac.acc_Code"), QStringLiteral("a.acc_Code")));
  // The lines are reached through the members' accounts (the code ranges
  // below each member), and each line's voucher by its key. The plus keeps
  // the voucher key from leading into the lines: SQLite would otherwise
  // start from every voucher of the range and test each of its lines
  // against every member of the set.
  SetJoinExpression(linesDef, QStringLiteral("_Arts"), QStringLiteral("+tr_EffArtKey = art_Key"));
}

void TBaseSetBalMDRepParams::GetVirtualValue(int contentId, QVariant& value) const {
  // The detail twin's account and levels under its own numbers.
  if (Detail && (contentId == 125 || contentId == 126))
    return TBaseTransMDRepParams::GetVirtualValue(contentId == 125 ? tmcAcc : tmcDetLevels, value);
  TBaseTransMDRepParams::GetVirtualValue(contentId, value);
}

void TBaseSetBalMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  TBaseTransMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TBaseSetBalMDRepParams*>(&source)) {
    if (s->master_)
      MasterParams().Assign(*s->master_);
    AppCtrl = s->AppCtrl;
  }
}

// ---- the report frame ----

TBaseSetBalCDSFrame::TBaseSetBalCDSFrame(std::unique_ptr<TBaseSetBalMDRepParams> params)
    : TBaseTransMDRepCDSFrame(std::move(params)) {}

void TBaseSetBalCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TBaseTransMDRepCDSFrame::DoCreate();
  const bool detail = SetParams().Detail;
  if (btn_NextPage)
    btn_NextPage->SetHint(u("مجموعه بعد"));
  if (btn_PrevPage)
    btn_PrevPage->SetHint(u("مجموعه قبل"));
  if (tb_Master) {
    btn_Chart = Create<TToolButton>(this);
    btn_Chart->SetName(QStringLiteral("btn_Chart"));
    btn_Chart->SetParent(tb_Master);
    btn_Chart->SetHint(u("رسم نمودار (Ctrl+F9)"));
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  // Each item's tag is its main-window command's: shown only when the
  // user may use what it names.
  auto item = [this](const char* name, const char* caption, const char* command) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(QString::fromLatin1(name));
    mi->SetCaption(u(caption));
    if (const TMainCommandRow* row = FindMainCommandRow(QString::fromLatin1(command)))
      mi->Tag = row->Tag;
    mi->OnClick = [this](TObject* s) { mi_DrillClick(s); };
    menu_Display->Items()->Add(mi);
    return mi;
  };
  if (detail) {
    mi_DetTrans = item("mi_DetTrans", "ريز عمليات تفصيلي", "mi_DetTrans");
    mi_DetDateLedger = item("mi_DetDateLedger", "خلاصه عمليات تفصيلي", "mi_DetDateLedger");
    mi_DetLedger = item("mi_DetLedger", "دفتر تفصيلي", "mi_DetLedger");
    mi_DetAcc = item("mi_DetAcc", "تفكيك تفصيلي به حسابها (سرجمع)", "mi_DetAcc");
    mi_DetTransAcc = item("mi_DetTransAcc", "تفكيك تفصيلي به حسابها (گروه بندي شده)", "mi_DetTransAcc");
  } else {
    mi_AccTrans = item("mi_AccTrans", "ريز عمليات حساب", "mi_AccTrans");
    mi_AccDateLedger = item("mi_AccDateLedger", "خلاصه عمليات حساب", "mi_AccDateLedger");
    mi_AccLedger = item("mi_AccLedger", "دفتر حساب", "mi_AccLedger");
    mi_AccDet_1 = item("mi_AccDet_1", "تفكيك حساب به تفصيلي 1 (سرجمع)", "mi_AccDet_1");
    mi_AccTransDet_1 = item("mi_AccTransDet_1", "تفكيك حساب به تفصيلي 1 (گروه بندي شده)", "mi_AccTransDet_1");
  }
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(u(detail ? "ملاحظه اطلاعات تفصيلي تحت مكان نما (Ctrl+Enter)"
                               : "ملاحظه اطلاعات زيرگروه حساب تحت مكان نما (Ctrl+Enter)"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(menu_Display);
    btn_View->OnClick = [this](TObject*) { mi_DrillClick(SetParams().Detail ? mi_DetTrans : mi_AccTrans); };
  }
  if (DesignInstance)
    return;
  SetCaption(u(detail ? SDetSetBalCaption : SAccSetBalCaption));
  for (int i = 0; i < menu_Display->Items()->Count(); ++i) {
    TMenuItem* mi = menu_Display->Items()->Items(i);
    app().ApplyMenuRights(mi);
    // A breakdown waits for its module's opener.
    const QString name = mi->Name();
    if ((name.contains(QLatin1String("Det_")) || name.endsWith(QLatin1String("Acc"))) && !breakdowns().count(name))
      mi->SetEnabled(false);
  }
  if (TZfdDBGrid* grid = GetDetGrid()) {
    // Member rows are no voucher lines: a double click drills down.
    grid->SetOptions(grid->Options() & ~(1u << dgMultiSelect));
    grid->OnDblClick = [this](TObject*) {
      if (btn_View)
        ClickButton(btn_View);
    };
  }
}

void TBaseSetBalCDSFrame::ApplyParams() {
  TBaseSetBalMDRepParams& p = SetParams();
  for (const char* f : {"as_Key", "as_Name", "ds_Key", "ds_Name"}) {
    QString name = QString::fromLatin1(f);
    if (masterDef()->FindField(name))
      masterDef()->UseField(name, nullptr, QString());
  }
  QString key = QString::fromLatin1(p.Detail ? "bal_DetKey" : "bal_AccKey");
  linesDef()->UseField(key, nullptr, QString());
  TBaseTransMDRepCDSFrame::ApplyParams();
  p.SetHavingClause(linesDef());
  p.CheckMaster();
}

TReportDlg* TBaseSetBalCDSFrame::CreateReportDlg() {
  if (SetParams().Detail)
    return Create<TDetSetBalDlg>(nullptr);
  return Create<TAccSetBalDlg>(nullptr);
}

TPrnTemplate* TBaseSetBalCDSFrame::CreatePrnTemplate() {
  if (SetParams().Detail)
    return Create<TDetSetBalMDRepPrnTmpl>(nullptr);
  return Create<TAccSetBalMDRepPrnTmpl>(nullptr);
}

void TBaseSetBalCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  if (auto* t = dynamic_cast<TSetBalMDRepPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TBaseSetBalCDSFrame::CreatePrnDlg() {
  if (SetParams().Detail)
    return Create<TDetSetBalPrnDlg>(nullptr);
  return Create<TAccSetBalPrnDlg>(nullptr);
}

int TBaseSetBalCDSFrame::CurrentMemberKey() {
  return currentInt(LinesCDS(), SetParams().Detail ? "bal_DetKey" : "bal_AccKey");
}

int TBaseSetBalCDSFrame::GetCurrentAccKey() { return SetParams().Detail ? 0 : CurrentMemberKey(); }

int TBaseSetBalCDSFrame::GetCurrentDetKey() { return SetParams().Detail ? CurrentMemberKey() : 0; }

void TBaseSetBalCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl);
  const bool other = shift & ((1u << ssShift) | (1u << ssAlt));
  if (!DesignInstance && key == kF9 && ctrl && !other) {
    key = 0;
    btn_ChartClick(btn_Chart);
    return;
  }
  if (!DesignInstance && key == kEnter && !other && btn_View) {
    key = 0;
    if (ctrl)
      btn_View->DropDown();
    else
      ClickButton(btn_View);
    return;
  }
  TBaseTransMDRepCDSFrame::FrameKeyDown(key, shift);
}

void TBaseSetBalCDSFrame::mi_DrillClick(TObject* Sender) {
  auto* mi = dynamic_cast<TMenuItem*>(Sender);
  const int key = CurrentMemberKey();
  if (!mi || !mi->Enabled() || key <= 0)
    return;
  TBaseSetBalMDRepParams& p = SetParams();
  const TArtParams* art = &p.ArtParams();
  const TFilterDef* filter = p.DetFilter();
  if (mi == mi_AccTrans)
    ShowAccTransMDRep(key, art, filter, -1, Floating);
  else if (mi == mi_AccDateLedger)
    ShowAccDateLedger(key, art, filter, Floating);
  else if (mi == mi_AccLedger)
    ShowAccLedger(key, art, Floating, -1);
  else if (mi == mi_DetTrans)
    ShowDetTransMDRep(key, art, filter, -1, Floating);
  else if (mi == mi_DetDateLedger)
    ShowDetDateLedger(key, art, filter, Floating);
  else if (mi == mi_DetLedger)
    ShowDetLedger(key, art, Floating, -1);
  else if (auto it = breakdowns().find(mi->Name()); it != breakdowns().end())
    it->second(key, art, filter, Floating);
}

void TBaseSetBalCDSFrame::btn_ChartClick(TObject*) {
  TOrvaCDS* rows = LinesCDS();
  if (!chartOpener() || !rows || !rows->Active())
    return;
  TBaseSetBalMDRepParams& p = SetParams();
  // A set deleted meanwhile names itself here too.
  const QString name = p.GetSetName();
  chartOpener()(rows, Floating, name, Caption(), p.GetChartLabelField(), QStringLiteral("bal_CreRemPos"),
                p.ArtParams().GetPeriodText(), this);
}

TAccSetBalCDSFrame::TAccSetBalCDSFrame() : TBaseSetBalCDSFrame(std::make_unique<TAccSetBalParams>()) {}

TDetSetBalCDSFrame::TDetSetBalCDSFrame() : TBaseSetBalCDSFrame(std::make_unique<TDetSetBalParams>()) {}

// ---- openers ----

TBaseSetBalCDSFrame* ShowAccSetBal(const TSetBalFrameMaker& make, const TArtParams* artParams,
                                   const TFilterDef* filter, bool floating, int setKey) {
  app().RequireRight(FacAccSetBal);
  TBaseSetBalCDSFrame* f = make ? make() : Create<TAccSetBalCDSFrame>();
  return setreports::ShowSetReport(f, f->SetParams(), f->SetParams().MasterParams(), artParams, filter, floating, setKey);
}

TBaseSetBalCDSFrame* ShowDetSetBal(const TSetBalFrameMaker& make, const TArtParams* artParams,
                                   const TFilterDef* filter, bool floating, int setKey) {
  app().RequireRight(FacDetSetBal);
  TBaseSetBalCDSFrame* f = make ? make() : Create<TDetSetBalCDSFrame>();
  return setreports::ShowSetReport(f, f->SetParams(), f->SetParams().MasterParams(), artParams, filter, floating, setKey);
}

// ---- the print templates ----

namespace {

TDataSetDef* linesWithRights(bool detail) {
  setreports::RequirePrintRights(openRight(detail), FacPrintSetBal);
  return linesDefOf(detail);
}

}  // namespace

TSetBalMDRepPrnTmpl::TSetBalMDRepPrnTmpl(TComponent* owner, bool detail)
    : TBaseTransMDRepPrnTmpl(owner, detail ? DetSetBalKind : AccSetBalKind, linesWithRights(detail),
                             dataDefOf(detail)),
      Detail(detail) {
  Params = CreateParams();
}

TSetBalMDRepPrnTmpl::TSetBalMDRepPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef)
    : TBaseTransMDRepPrnTmpl(owner, linesDefOf(detail), dataDef), Detail(detail) {}

void TSetBalMDRepPrnTmpl::CreateParams(TDataDef* dataDef) {
  LinesDataSetDef = linesDefOf(Detail);
  setreports::CheckPrintRights(openRight(Detail), FacPrintSetBal);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TSetBalMDRepPrnTmpl::CreateParams() {
  if (Detail)
    return std::make_unique<TDetSetBalParams>();
  return std::make_unique<TAccSetBalParams>();
}

void TSetBalMDRepPrnTmpl::PrepareQuery() {
  TBaseTransMDRepPrnTmpl::PrepareQuery();
  SetParams().SetHavingClause(LinesDef);
  DynCDS->MarkXMLStale();
}

void TSetBalMDRepPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TBaseTransMDRepPrnTmpl::BindDataDef(dataDef);
  if (DynCDS)
    bindPrint(this, Detail ? "ds_Name" : "as_Name");
}
