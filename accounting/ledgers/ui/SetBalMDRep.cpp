/*
 * Builds, shows and prints the turnover and remainders of the members of an account set or a
 * detail set. One parameter class serves both twins, and its Detail flag picks the definitions,
 * messages, joins and fields. It turns the chosen set, filter, sort and voucher conditions into
 * the clauses of the lines definition, for the frame on screen and for the print template on
 * paper. Each of these two adds the having clause itself after its base has done its part. The
 * frame also makes the dialogs and opens the chart, whose drawing function is registered from
 * outside.
 */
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
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/main/MainCommands.h"

#include <map>

VIVUR_DEFINE_CLASS(TBaseSetBalCDSFrame, TSetMemberCDSFrame, nullptr, [](TClassBuilder<TBaseSetBalCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TAccSetBalCDSFrame, TBaseSetBalCDSFrame, nullptr, [](TClassBuilder<TAccSetBalCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetBalCDSFrame, TBaseSetBalCDSFrame, nullptr, [](TClassBuilder<TDetSetBalCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TSetBalMDRepPrnTmpl, TSetMemberPrnTmpl, nullptr, [](TClassBuilder<TSetBalMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccSetBalMDRepPrnTmpl, TSetBalMDRepPrnTmpl, nullptr, [](TClassBuilder<TAccSetBalMDRepPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetSetBalMDRepPrnTmpl, TSetBalMDRepPrnTmpl, nullptr, [](TClassBuilder<TDetSetBalMDRepPrnTmpl>&) {})

using namespace transmdreps;

namespace {

constexpr int SbmrAccSetImage = 30, SbmrDetSetImage = 44;
constexpr unsigned kSbmrEnter = 13, kSbmrF9 = 0x78;

// Asks SetBalDD() at each call, so parameters made before the data module exists raise its error
// instead of carrying a null definition.
TDataDef* sbmrDataDefOf(bool detail) {
  TSetBalDD_DM& m = SetBalDD();
  return detail ? m.dd_DetSetBal : m.dd_AccSetBal;
}

TDataSetDef* sbmrLinesDefOf(bool detail) {
  TSetBalDD_DM& m = SetBalDD();
  return detail ? m.dsd_DetSetBal : m.dsd_AccSetBal;
}

// The local static is built at first use, so a chart can be registered during start-up whatever
// the initialization order of the units. Until SetSetBalChart is called the function is empty, and
// btn_ChartClick tests for that.
TSetBalChart& chartOpener() {
  static TSetBalChart chart;
  return chart;
}

}  // namespace

void SetSetBalChart(TSetBalChart chart) { chartOpener() = std::move(chart); }

// ---- parameters ----

TBaseSetBalMDRepParams::TBaseSetBalMDRepParams(bool detail)
    : TBaseTransMDRepParams(sbmrDataDefOf(detail), sbmrLinesDefOf(detail), true,
                            detail ? SbmrDetSetImage : SbmrAccSetImage, detail ? DetSetBalKind : AccSetBalKind),
      Detail(detail) {
  // A set prints its block even without a member row; the user's option
  // for other reports is left alone.
  ForcePrintEmptyMasters();
}

TBaseSetBalMDRepParams::~TBaseSetBalMDRepParams() = default;

// Made on first use and owned here. The constructor could not do it for a derived class, since a
// virtual call to CreateMstParams from there would not reach the override.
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
  // A key of 0 or less counts as a missing set without a lookup. The order is filled because the
  // lookup asks for it, and is not used.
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
  // This is a substring test that ignores case. An order holding "ASL_ORDER desc" already counts
  // as having the field, so the direction chosen there stays and the field is not added twice.
  if (!order.contains(field, Qt::CaseInsensitive))
    AddOrderByField(order, field, false);
}

// Both numbers are in-out: the caller's starting values are kept unless the restriction needs
// more. The account twin leaves them as they are.
void TBaseSetBalMDRepParams::AdjustJoins(int& accounts, int& detLevels, TDataSetDef* linesDef) {
  if (!Detail)
    return;
  const TArtParams& a = ArtParams();
  // The mask keeps the five lowest bits, so a DetLevels of 37 (32 + 4 + 1) adds 5 to the levels to
  // be joined.
  detLevels |= a.DetLevels & 31;
  if (a.IsGroupAcc())
    accounts = 1;
  SetJoinExpression(linesDef, QStringLiteral("_Dets d"), DetSetMemberJoin(a.DetLevels, QStringLiteral("d.det_Code")));
}

// A member with 500 debit and 500 credit has turnover but no remainder, so the first choice drops
// it and the second keeps it. A member whose sums are both 0 is dropped by either. For any other
// value the clause is cleared, or one set by an earlier choice would stay in the definition.
void TBaseSetBalMDRepParams::SetHavingClause(TDataSetDef* linesDef) {
  switch (AppCtrl) {
    case sbaWithRemainder: linesDef->HavingClause = QStringLiteral("sum(tr_Deb) <> sum(tr_Cre)"); break;
    case sbaWithTurnover:
      linesDef->HavingClause = QStringLiteral("(sum(tr_Deb) <> 0) or (sum(tr_Cre) <> 0)");
      break;
    default: linesDef->HavingClause.clear(); break;
  }
}

// The key is set again to itself so that the set is looked up anew. A key that no set has turns
// into 0 on the way, which is why MstKey is tested after the call as well as the key read before
// it.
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

// Joins three conditions with "and": the user's filter, the link to the chosen set, and the
// voucher conditions with the detail twin's account restriction. The result replaces the whole
// where clause, so a condition put there earlier is lost.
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
    // Keeps the first word of each item, so " asl_Order desc" gives asl_Order. An item that names
    // no field of the definition is passed over.
    field = field.trimmed().section(QLatin1Char(' '), 0, 0);
    if (linesDef->FindField(field))
      linesDef->UseField(field, nullptr, QString());
  }
}

// The base goes first, because the later steps replace joins by name in the definition it
// prepares.
void TBaseSetBalMDRepParams::SetDetailTableSQL(TDataSetDef* linesDef) {
  TBaseTransMDRepParams::SetDetailTableSQL(linesDef);
  // The account twin needs the accounts in any case, since its members are matched by account code
  // below. The detail twin starts without them, and AdjustJoins asks for them under a
  // group-account restriction.
  int accounts = Detail ? 0 : 1, detLevels = 0;
  // Must run before the join flags are set, as it fills in the two values they are made from.
  AdjustJoins(accounts, detLevels, linesDef);
  SetSetReportJoinFlags(linesDef, DetFilter(), accounts != 0, detLevels);
  // Each place a member holds in the set is a row with the member's own
  // sums; the same place listed twice is read once.
  SetDistinctSetLines(linesDef, Detail, true);
  if (Detail)
    return;
  // Members match by the beginning of the code. With members 11 and 1102 in the set, a line on
  // account 110205 is summed in both rows, so the rows of a set need not add up to the total of
  // its lines.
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

// The source may belong to another kind of report. The cast then gives null, the base's part alone
// is copied, and the set and row appearance here stay as they were.
void TBaseSetBalMDRepParams::AssignParams(const TBaseTransMDRepParams& source) {
  TBaseTransMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TBaseSetBalMDRepParams*>(&source)) {
    // Reads the pointer itself, because the source is const and may not have made its master yet.
    // In that case the set chosen here is kept.
    if (s->master_)
      MasterParams().Assign(*s->master_);
    AppCtrl = s->AppCtrl;
  }
}

// ---- the report frame ----

const TSetMemberFrameTexts SetBalTexts = {SAccSetBalCaption, SDetSetBalCaption, "رسم نمودار (Ctrl+F9)",
                                          "ملاحظه اطلاعات تفصيلي تحت مكان نما (Ctrl+Enter)", "bal_AccKey", "bal_DetKey",
                                          false};

TBaseSetBalCDSFrame::TBaseSetBalCDSFrame(std::unique_ptr<TBaseSetBalMDRepParams> params, bool detail)
    : TSetMemberCDSFrame(std::move(params), detail, SetBalTexts) {}

void TBaseSetBalCDSFrame::DoCreate() {
  TSetMemberCDSFrame::DoCreate();
  // A design instance leaves before the grid's options and double click are changed.
  if (DesignInstance)
    return;
  if (TZfdDBGrid* grid = GetDetGrid()) {
    // Member rows are no voucher lines: a double click drills down.
    grid->SetOptions(grid->Options() & ~(1u << dgMultiSelect));
    // The button is read at the time of the click, so a frame without one ignores the double
    // click.
    grid->OnDblClick = [this](TObject*) {
      if (btn_View)
        ClickButton(btn_View);
    };
  }
}

void TBaseSetBalCDSFrame::ApplyParams() {
  TSetMemberCDSFrame::ApplyParams();
  TBaseSetBalMDRepParams& p = SetParams();
  // The row appearance is applied here for the screen and in PrepareQuery for print. A further
  // clause of this kind has to be added on both paths.
  p.SetHavingClause(linesDef());
  p.CheckMaster();
}

TReportDlg* TBaseSetBalCDSFrame::CreateReportDlg() {
  if (Detail)
    return Create<TDetSetBalDlg>(nullptr);
  return Create<TAccSetBalDlg>(nullptr);
}

TPrnTemplate* TBaseSetBalCDSFrame::CreatePrnTemplate() {
  if (Detail)
    return Create<TDetSetBalMDRepPrnTmpl>(nullptr);
  return Create<TAccSetBalMDRepPrnTmpl>(nullptr);
}

TZpdPrintDlg* TBaseSetBalCDSFrame::CreatePrnDlg() {
  if (Detail)
    return Create<TDetSetBalPrnDlg>(nullptr);
  return Create<TAccSetBalPrnDlg>(nullptr);
}

// Setting the key to 0 marks it as handled, so it is not acted on again further along.
// Combinations with Shift or Alt, and Enter when there is no view button, go on to the base.
void TBaseSetBalCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl);
  const bool other = shift & ((1u << ssShift) | (1u << ssAlt));
  if (!DesignInstance && key == kSbmrF9 && ctrl && !other) {
    key = 0;
    btn_ChartClick(btn_Chart);
    return;
  }
  if (!DesignInstance && key == kSbmrEnter && !other && btn_View) {
    key = 0;
    if (ctrl)
      btn_View->DropDown();
    else
      ClickButton(btn_View);
    return;
  }
  TSetMemberCDSFrame::FrameKeyDown(key, shift);
}

void TBaseSetBalCDSFrame::btn_ChartClick(TObject*) {
  TOrvaCDS* rows = LinesCDS();
  // With no chart registered or no open rows the click does nothing. A deleted set, by contrast,
  // raises its message from GetSetName before a chart is opened.
  if (!chartOpener() || !rows || !rows->Active())
    return;
  TBaseSetBalMDRepParams& p = SetParams();
  // A set deleted meanwhile names itself here too.
  const QString name = p.GetSetName();
  chartOpener()(rows, Floating, name, Caption(), p.GetChartLabelField(), QStringLiteral("bal_CreRemPos"),
                p.ArtParams().GetPeriodText(), this);
}

TAccSetBalCDSFrame::TAccSetBalCDSFrame() : TBaseSetBalCDSFrame(std::make_unique<TAccSetBalParams>(), false) {}

TDetSetBalCDSFrame::TDetSetBalCDSFrame() : TBaseSetBalCDSFrame(std::make_unique<TDetSetBalParams>(), true) {}

// ---- openers ----

TBaseSetBalCDSFrame* ShowAccSetBal(const TSetBalFrameMaker& make, const TArtParams* artParams,
                                   const TFilterDef* filter, bool floating, int setKey) {
  // The right is asked for before the frame is made, so a refusal that raises leaves no frame
  // behind.
  app().RequireRight(FacAccSetBal);
  TBaseSetBalCDSFrame* f = make ? make() : Create<TAccSetBalCDSFrame>();
  return setreports::ShowSetReport(f, f->SetParams(), f->SetParams().MasterParams(), artParams, filter, floating, setKey);
}

TBaseSetBalCDSFrame* ShowDetSetBal(const TSetBalFrameMaker& make, const TArtParams* artParams,
                                   const TFilterDef* filter, bool floating, int setKey) {
  app().RequireRight(FacDetSetBal);
  // A maker lets the caller supply a frame of a derived class; an empty one gives the standard
  // frame.
  TBaseSetBalCDSFrame* f = make ? make() : Create<TDetSetBalCDSFrame>();
  return setreports::ShowSetReport(f, f->SetParams(), f->SetParams().MasterParams(), artParams, filter, floating, setKey);
}

// ---- the print templates ----

namespace {

// The two definition getters are passed as functions, not called here. This constant is
// initialized before the data module exists, and a call at that point would raise the error of
// SetBalDD().
const TSetMemberPrnKind SetBalPrnKind = {AccSetBalKind,  DetSetBalKind,  FacAccSetBal, FacDetSetBal,
                                         FacPrintSetBal, sbmrLinesDefOf, sbmrDataDefOf};

}  // namespace

TSetBalMDRepPrnTmpl::TSetBalMDRepPrnTmpl(TComponent* owner, bool detail)
    : TSetMemberPrnTmpl(owner, detail, SetBalPrnKind) {
  // During construction this call reaches this class's CreateParams, even for a derived object. It
  // relies on Detail, which the base constructor has set by now.
  Params = CreateParams();
}

TSetBalMDRepPrnTmpl::TSetBalMDRepPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef)
    : TSetMemberPrnTmpl(owner, detail, SetBalPrnKind, dataDef) {}

std::unique_ptr<TBaseTransMDRepParams> TSetBalMDRepPrnTmpl::CreateParams() {
  if (Detail)
    return std::make_unique<TDetSetBalParams>();
  return std::make_unique<TAccSetBalParams>();
}

// The having clause is set after the base has prepared the query, so the data set's XML is marked
// stale. Without that it could go on using a description that lacks the clause.
void TSetBalMDRepPrnTmpl::PrepareQuery() {
  TBaseTransMDRepPrnTmpl::PrepareQuery();
  SetParams().SetHavingClause(LinesDef);
  DynCDS->MarkXMLStale();
}
