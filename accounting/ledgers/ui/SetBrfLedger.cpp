/*
 * Builds a report on one set of accounts or details: on screen a row per member with a debit and a
 * credit column for each period, in print the period rows under each member. The parameter class
 * writes the conditions into the definitions and composes one grouped statement that reads the day
 * totals of the whole set; a calculator then turns each member's totals into period rows. On
 * screen ApplyParams prepares the fields and DynCDSAfterOpen calculates and copies the rows into
 * the columns. In print PrepareQuery does the first part, DSFirst and DSNext the second. Apply has
 * to run before either calculation, since it sets the period count and the join flags they rely
 * on.
 */
#include "accounting/ledgers/ui/SetBrfLedger.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "accounting/ledgers/ui/LedgerMDRep.h"
#include "accounting/ledgers/ui/SetBrfLedgerDD_DM.h"
#include "accounting/ledgers/ui/SetBrfLedgerDlg.h"
#include "accounting/ledgers/ui/SetMemberJoin.h"
#include "accounting/ledgers/ui/SetReports_p.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/chart/ChartData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/ChartDlgs.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/SortDef.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

#include <map>
#include <unordered_map>

VIVUR_DEFINE_CLASS(TSetBrfLedgerCDSFrame, TBaseTransMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TSetBrfLedgerCDSFrame>& b) {
                     b.Method("DynCDSAfterOpen", &TSetBrfLedgerCDSFrame::DynCDSAfterOpen);
                     b.Method("btn_ReverseAmntsClick", &TSetBrfLedgerCDSFrame::btn_ReverseAmntsClick);
                     b.Method("btn_ChartClick", &TSetBrfLedgerCDSFrame::btn_ChartClick);
                     b.Method("mi_DateLedgerClick", &TSetBrfLedgerCDSFrame::mi_DateLedgerClick);
                     b.Method("mi_TransClick", &TSetBrfLedgerCDSFrame::mi_TransClick);
                     b.Method("mi_LedgerClick", &TSetBrfLedgerCDSFrame::mi_LedgerClick);
                   })
VIVUR_DEFINE_CLASS(TAccSetBrfLedgerCDSFrame, TSetBrfLedgerCDSFrame, nullptr,
                   [](TClassBuilder<TAccSetBrfLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetSetBrfLedgerCDSFrame, TSetBrfLedgerCDSFrame, nullptr,
                   [](TClassBuilder<TDetSetBrfLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TSetBrfLedgerPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr, [](TClassBuilder<TSetBrfLedgerPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccSetBrfLedgerPrnTmpl, TSetBrfLedgerPrnTmpl, nullptr,
                   [](TClassBuilder<TAccSetBrfLedgerPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetSetBrfLedgerPrnTmpl, TSetBrfLedgerPrnTmpl, nullptr,
                   [](TClassBuilder<TDetSetBrfLedgerPrnTmpl>&) {})

using namespace transmdreps;

namespace {

constexpr int AccSetBrfImage = 30, DetSetBrfImage = 44;
constexpr int FacPrintSetBrf = 244;
constexpr unsigned kF7 = 0x76, kSblF9 = 0x78;

// The set's name as a header value.
constexpr int sbcSetName = 1;
// The content ids that GetVirtualValue answers here; other ids go on to the date ledger's
// parameters.
constexpr int sbcSort = 120;

int openRight(bool detail) { return detail ? FacDetSetBrfLedger : FacAccSetBrfLedger; }

// Goes by the field's type, not its name, so the opening, period and sum fields are all treated
// alike by the sign change and the omission of empty rows.
bool isAmount(const TField* f) {
  const TFieldType t = f->DataType();
  return t == TFieldType::ftCurrency || t == TFieldType::ftBCD || t == TFieldType::ftFMTBcd;
}

// A missing field and a null both count as zero.
Currency amountOf(const TField* f) { return f && !f->IsNull() ? f->AsCurrency() : Currency(); }

// The client dataset written without a change log or the grid following.
template <class Body>
void editQuietly(TDataSet* ds, Body body) {
  // A dataset of another class is still edited with the controls off; only the change log steps
  // are skipped.
  auto* cds = dynamic_cast<TClientDataSet*>(ds);
  const bool log = cds && cds->LogChanges();
  const bool readOnly = ds->ReadOnly;
  if (cds)
    cds->SetLogChanges(false);
  ds->ReadOnly = false;
  ds->DisableControls();
  // Runs after success and after an exception alike. An edit left open is cancelled first, so that
  // a half-written record does not stay pending when the old state comes back.
  auto restore = [&] {
    if (ds->Active() && ds->State() != TDataSetState::dsBrowse)
      ds->Cancel();
    if (cds) {
      // Folds what the log still holds into the data before logging returns, so the calculated
      // amounts are not taken for user changes.
      cds->MergeChangeLog();
      cds->SetLogChanges(log);
    }
    ds->ReadOnly = readOnly;
    ds->EnableControls();
  };
  try {
    body();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

}  // namespace

// ---- periods ----

int SetBrfPeriodCount(int kind, int dayCount, TDateTime from, TDateTime to) {
  // Checked before the loop below: a run of less than one day gives no step to advance by.
  if (kind == dlkDayRuns && dayCount < 1)
    throw Exception(u(SDateLedgerNoDayCount));
  // The time of day is dropped, so that a period starting on the last day still counts.
  from = std::floor(from);
  to = std::floor(to);
  // An unset start or a reversed range has no periods, and the report then has no period columns.
  if (from <= 0 || to < from)
    return 0;
  int count = 0;
  // Counts the periods that begin within the range, stepping with the same functions as the
  // calculator so that columns and rows agree. The first begins at the range's start and a last,
  // partial one counts: 25 days in runs of 10 begin periods on days 1, 11 and 21, which gives 3.
  TDateTime first = from;
  TDateTime last = TDateLedgerCalcer::GetFirstPeriodEnd(kind, dayCount, from);
  while (first <= to) {
    ++count;
    TDateLedgerCalcer::GetNextPeriod(kind, dayCount, last, first, last);
  }
  return count;
}

// The index is zero-based: debit and 3 give tr_RemDeb3. SetBrfPeriodIndex reads the number back,
// so the two must change together.
QString SetBrfPeriodField(bool debit, int index) {
  return (debit ? QStringLiteral("tr_RemDeb") : QStringLiteral("tr_RemCre")) + QString::number(index);
}

// Both prefixes are nine characters long, so a period name has at least ten. tr_RemCre12 gives 12,
// while the template tr_RemDebST and the line field tr_RemDebPos give -1 because their tails are
// not numbers.
int SetBrfPeriodIndex(const QString& name) {
  if (name.size() < 10 || !(name.startsWith(QLatin1String("tr_RemDeb"), Qt::CaseInsensitive) ||
                            name.startsWith(QLatin1String("tr_RemCre"), Qt::CaseInsensitive)))
    return -1;
  bool ok = false;
  const int n = name.mid(9).toInt(&ok);
  return ok && n >= 0 ? n : -1;
}

// ---- parameters ----

TSetBrfLedgerCDSParams::TSetBrfLedgerCDSParams(bool detail)
    : TDateLedgerMDRepParams(detail, SetBrfLedgerDD(detail).DataDef, SetBrfLedgerDD(detail).dsd_Ledger,
                             detail ? DetSetBrfImage : AccSetBrfImage,
                             detail ? DetSetBrfLedgerKind : AccSetBrfLedgerKind) {}

TSetBrfLedgerCDSParams::~TSetBrfLedgerCDSParams() = default;

// This is the definition of the day totals that are read, not of the period rows that are shown;
// the screen and the print both use it to find their own copy in the dynamic dataset.
TDataSetDef* TSetBrfLedgerCDSParams::LedgerDataSetDef() const { return SetBrfLedgerDD(Detail).dsd_DayLedger; }

// An account report needs the account join in any case, as its members are matched by account
// code. A detail report asks for it only when the vouchers are grouped by account, and passes the
// number of detail levels instead of 0.
void TSetBrfLedgerCDSParams::SetDayLedgerJoins(TDataSetDef* dayDef) {
  const TArtParams& a = ArtParams();
  SetSetReportJoinFlags(dayDef, DetFilter(), !Detail || a.IsGroupAcc(), Detail ? a.DetLevels : 0);
}

// The join flags are set after the inherited table setup, and GroupedDayLedgerSQL later builds its
// from clause out of them.
void TSetBrfLedgerCDSParams::SetDetailTableSQL(TDataSetDef* dayDef) {
  TTransMDRepParams::SetDetailTableSQL(dayDef);
  SetDayLedgerJoins(dayDef);
}

// The key is written into the text, for example (asl_SetKey = 7), so stepping to another set means
// writing the clause again before the data is refreshed.
void TSetBrfLedgerCDSParams::SetMasterWhere(TDataSetDef* masterDef) {
  masterDef->WhereClause =
      QStringLiteral("(%1 = %2)").arg(l1(Detail ? "dsl_SetKey" : "asl_SetKey")).arg(setParams_->SetKey);
}

// Joins the line filter, the member condition and the voucher conditions with "and". The grouped
// statement passes 1 = 1 as the member, because there the code range stands in the outer
// condition.
QString TSetBrfLedgerCDSParams::dayLedgerWhere(const QString& member) const {
  QString where = SetReportFilterWhere(DetFilter());
  AddAndCondition(where, member);
  QString art;
  // ArtCondition is not a const method, hence the cast.
  const_cast<TSetBrfLedgerCDSParams*>(this)->ArtCondition(art);
  AddAndCondition(where, art);
  return where;
}

void TSetBrfLedgerCDSParams::SetDayLedgerWhere(TDataSetDef* dayDef) {
  // The member's code is a code prefix: its "%" and "_" stand for
  // themselves.
  dayDef->WhereClause = dayLedgerWhere(Detail ? DetSetMemberJoin(ArtParams().DetLevels, QStringLiteral(":det_Code"))
                                              : SetMemberCodeJoin(QStringLiteral("ac.acc_Code"),
                                                                  QStringLiteral(":acc_Code")));
}

// Returns one row for each member, line kind and date with its debit and credit sums. The
// definition must have been through Apply, as its joins decide the from clause; it is changed for
// a moment while the text is built and then put back. With null params the statement still
// contains :SetKey and the caller has to bind it.
QString TSetBrfLedgerCDSParams::GroupedDayLedgerSQL(TDataSetDef* dayDef, TParams* params) const {
  // The members come first: the set's accounts (details), each once
  // however often the set lists it, then the lines through each member's
  // code range. The cross join keeps the members in the outer loop on
  // SQLite, whose planner would otherwise start from the lines (or their
  // vouchers) and test each against every member's range.
  const QString member = l1(Detail ? "dst.det_Key" : "ast.acc_Key");
  // Without "distinct" an account listed twice in the set would match its lines twice and double
  // its sums.
  const QString members =
      Detail ? QStringLiteral("(select distinct det_Key, det_Code from _DetSetLines inner join _Dets on dsl_DetKey = "
                              "det_Key where dsl_SetKey = :SetKey) dst")
             : QStringLiteral("(select distinct acc_Key, acc_Code from _AccSetLines inner join _Accs on asl_AccKey = "
                              "acc_Key where asl_SetKey = :SetKey) ast");
  const QString inRange = Detail ? DetSetMemberJoin(ArtParams().DetLevels, QStringLiteral("dst.det_Code"))
                                 : SetMemberCodeJoin(QStringLiteral("ac.acc_Code"), QStringLiteral("ast.acc_Code"));
  if (params)
    params->CreateParam(TFieldType::ftInteger, QStringLiteral("SetKey")).Value = setParams_->SetKey;
  // A computed line kind has no column of that name to group by, so its expression is used, in
  // brackets to keep it whole inside the statement.
  const TDDField* kindField = dayDef->FindField(QStringLiteral("tr_LineKind"));
  const QString kind = kindField && !kindField->SQLExpr.isEmpty() ? QLatin1Char('(') + kindField->SQLExpr + QLatin1Char(')')
                                                                   : QStringLiteral("tr_LineKind");
  // As the day totals are ordered: the opening vouchers apart, else by date.
  const QString order = ArtParams().OpeningSpecial ? QStringLiteral("%1, %2, art_Date").arg(member, kind)
                                                   : QStringLiteral("%1, art_Date").arg(member);
  // Each line's voucher by its key: the plus keeps the voucher key from
  // leading into the lines (the lines are reached through the accounts).
  TDSDJoinTable* arts = dayDef->FindJoinTable(QStringLiteral("_Arts"));
  const QString artsJoin = arts ? arts->JoinExp : QString();
  if (arts && !Detail)
    arts->JoinExp = QStringLiteral("+tr_EffArtKey = art_Key");
  // The accounts of each member's range come before the lines too: from
  // them the lines are read by account. Left to the planner, SQLite may read
  // the lines of no parent (nearly all of them) once for every member when
  // its sampled statistics take them for few.
  TDSDJoinTable* accs = Detail ? nullptr : dayDef->FindJoinTable(QStringLiteral("_Accs ac"));
  // Only an inner join that is really in use can be moved: its condition goes into the where
  // clause, which would turn an outer join into an inner one.
  if (accs && (accs->JoinKind != jkInner || !(accs->Used() || accs->AlwaysJoint)))
    accs = nullptr;
  const bool accsUsed = accs && accs->Used(), accsAlways = accs && accs->AlwaysJoint;
  if (accs) {
    // With both flags off the from clause leaves the accounts out, so they can be placed before
    // the lines by hand.
    accs->SetUsed(false);
    accs->AlwaysJoint = false;
  }
  QString from = dayDef->GetFromClause();
  // The flag was just cleared, so a table that still reports itself as used is needed by something
  // else.
  if (accs && accs->Used()) {
    // Another join stands on the accounts: they stay where they were.
    accs->AlwaysJoint = accsAlways;
    from = dayDef->GetFromClause();
    accs = nullptr;
  }
  // The changed condition was meant for this from clause alone; left in place it would pass into
  // later statements built on the same definition.
  if (arts)
    arts->JoinExp = artsJoin;
  QString where = inRange;
  QString outer = members;
  if (accs) {
    accs->SetUsed(accsUsed);
    accs->AlwaysJoint = accsAlways;
    // The accounts follow the members in the outer part, and their join condition moves to the
    // where clause, since a cross join carries none of its own.
    outer += QStringLiteral(" cross join ") + (accs->TableSQL.isEmpty() ? accs->TableName : accs->TableSQL);
    where = QLatin1Char('(') + accs->JoinExp + QStringLiteral(") and ") + where;
  }
  from.remove(0, 5);  // "from "
  // The texts go in with a single arg call, which does not look at inserted text again, so a "%"
  // in a filter or a code pattern is not taken for a placeholder. The grouping includes the line
  // kind even when the order leaves it out, so one date may yield a row for each kind.
  return QStringLiteral(
             "select %1 as tr_MemberKey, %2 as tr_LineKind, art_Date, sum(tr_Deb) as bal_Deb, sum(tr_Cre) as bal_Cre "
             "from %3 cross join %4 where %5 and (%6) group by %1, %2, art_Date order by %7")
      .arg(member, kind, outer, from, where, dayLedgerWhere(QStringLiteral("1 = 1")), order);
}

// The line order of the set comes last, as the tie-breaker of the chosen sort, and is the whole
// order when nothing was chosen. It is not added when the sort already names it.
void TSetBrfLedgerCDSParams::SetMasterOrderBy(TDataSetDef* masterDef) {
  QString order = MstSort()->AsOrderStr(masterDef, false, true);
  const QString field = l1(Detail ? "dsl_Order" : "asl_Order");
  if (!order.contains(field, Qt::CaseInsensitive))
    AddOrderByField(order, field, false);
  masterDef->OrderByClause = order;
}

void TSetBrfLedgerCDSParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* dayDef) {
  TDateLedgerMDRepParams::PrepareCaptions(masterDef, dayDef);
  // An empty sort caption means the set's own order, and a fixed text then says so.
  const QString sort = MstSort()->AsCaptionStr(masterDef);
  sortCaption_ = sort.isEmpty() ? u(Detail ? "ترتيب تفصيليها" : "ترتيب حسابها") : sort;
}

void TSetBrfLedgerCDSParams::GetVirtualValue(int contentId, QVariant& value) const {
  switch (contentId) {
    case sbcSetName: value = setParams_->SetName; break;
    case sbcSort: value = sortCaption_; break;
    default: TDateLedgerMDRepParams::GetVirtualValue(contentId, value); break;
  }
}

// Carries the screen's parameters to the print template. A source of another class passes on only
// what the date ledger's parameters know, and the set then stays as it was.
void TSetBrfLedgerCDSParams::AssignParams(const TBaseTransMDRepParams& source) {
  TDateLedgerMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TSetBrfLedgerCDSParams*>(&source)) {
    setParams_->Assign(*s->setParams_);
    setParams_->SetName = s->setParams_->SetName;
    setParams_->SetOrder = s->setParams_->SetOrder;
    PeriodCount = s->PeriodCount;
  }
}

// The one place where the set's choices reach the definitions, called by the screen and by the
// print. The period count is worked out before any clause is written, so a missing day count
// throws while the definitions are still unchanged.
void TSetBrfLedgerCDSParams::Apply(TDataSetDef* masterDef, TDataSetDef* dayDef) {
  TSetBrfLedgerParams& s = *setParams_;
  // Only the low seven bits hold the kind; mi_DateLedgerClick uses the same mask.
  DateLedgerKind = s.GroupKind & 0x7F;
  DateLedgerDayCount = DateLedgerKind == dlkDayRuns ? s.DayCount : 0;
  DateLedgerShowDates = s.ShowDates;
  DateLedgerAppCtrl = s.RowsMode;
  PeriodCount = SetBrfPeriodCount(DateLedgerKind, DateLedgerDayCount, ArtParams().GetStartDate(),
                                  ArtParams().GetEndDate());
  // The set is checked before its key goes into the master's condition.
  s.CheckSet();
  SetDetailTableSQL(dayDef);
  SetMasterWhere(masterDef);
  SetDayLedgerWhere(dayDef);
  SetMasterOrderBy(masterDef);
  SetDetailOrderBy(dayDef);
  PrepareCaptions(masterDef, dayDef);
}

namespace {

// The day totals of every member of the set, in one statement.
std::unique_ptr<TMasterDayTotals> readMemberDays(const TSetBrfLedgerCDSParams& p, TOrvaCDS* source,
                                                 TDataSetDef* dayDef) {
  auto totals = std::make_unique<TMasterDayTotals>(l1("tr_MemberKey"), l1("art_Date"));
  // Filled while the statement is composed, which happens before Read is entered, so the key is
  // bound by the time the statement runs.
  TParams bound;
  totals->Read(source, p.GroupedDayLedgerSQL(dayDef, &bound), &bound);
  return totals;
}

}  // namespace

// Fills the period rows of all members from one read. The calculator is made once over the totals'
// dataset; for each member in turn Fill loads that dataset and CalculateCurrent writes the rows of
// the current member.
void TSetBrfLedgerCDSParams::CalculateGrouped(TWaitForm* wait, TOrvaCDS* source, TDataSetDef* dayDef,
                                              TDataSet* members, TDataSet* ledgerRows) {
  const std::unique_ptr<TMasterDayTotals> read = readMemberDays(*this, source, dayDef);
  TMasterDayTotals& totals = *read;
  // Every period yields a row, empty or not: row i is period i.
  TDateLedgerCalcer calc(nullptr, ledgerRows, totals.Days(), members, dlaAll, DateLedgerShowDates,
                         DateLedgerDayCount, DateLedgerKind, ArtParams());
  const int total = members->RecordCount();
  if (wait)
    StartWaitCalc(wait, SCalcFinalProcessing, total);
  int done = 0;
  // The grid does not follow the members while they are calculated:
  // following each cost three times the calculation.
  members->DisableControls();
  // Destroyed on the normal way out and when Abort throws, so a cancelled calculation does not
  // leave the grid detached.
  struct TEnable {
    TDataSet* ds;
    ~TEnable() { ds->EnableControls(); }
  } enable{members};
  for (members->First(); !members->Eof(); members->Next()) {
    totals.Fill(members, Detail);
    calc.CalculateCurrent();
    // Progress is shown at members 1, 6, 11 and so on. Messages are processed there too, since
    // otherwise a click on cancel would not be noticed.
    if (wait && ++done % 5 == 1) {
      wait->SetProgress(total, done);
      ProcessMessages();
      if (wait->Cancelled())
        Abort();
    }
  }
  members->First();
}

void TSetBrfLedgerCDSParams::StepMaster(bool forward) { setParams_->StepSet(forward); }

TAccSetBrfLedgerCDSParams::TAccSetBrfLedgerCDSParams() : TSetBrfLedgerCDSParams(false) {
  // Created here and not in the base constructor: while a base is being constructed, a virtual
  // call does not reach the derived class.
  setParams_ = CreateSetParams();
}

std::unique_ptr<TSetBrfLedgerParams> TAccSetBrfLedgerCDSParams::CreateSetParams() {
  return std::make_unique<TAccSetBrfLedgerParams>();
}

TDetSetBrfLedgerCDSParams::TDetSetBrfLedgerCDSParams() : TSetBrfLedgerCDSParams(true) {
  setParams_ = CreateSetParams();
}

std::unique_ptr<TSetBrfLedgerParams> TDetSetBrfLedgerCDSParams::CreateSetParams() {
  return std::make_unique<TDetSetBrfLedgerParams>();
}

// ---- the screen ----

TSetBrfLedgerCDSFrame::TSetBrfLedgerCDSFrame(std::unique_ptr<TSetBrfLedgerCDSParams> params)
    : TBaseTransMDRepCDSFrame(std::move(params)) {}

QString TSetBrfLedgerCDSFrame::GetNameFieldName() const { return l1(Detail() ? "det_Name" : "acc_Name"); }

void TSetBrfLedgerCDSFrame::AfterConstruction() {
  TBaseTransMDRepCDSFrame::AfterConstruction();
  if (DesignInstance)
    return;
  // The calculation hangs on the open itself, so a refresh and a step to another set go through it
  // as well.
  DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}

// Adapts the inherited toolbar and adds the menu, the column description and the grid's handlers.
// Each toolbar control is tested first because a frame may lack it.
void TSetBrfLedgerCDSFrame::DoCreate() {
  TBaseTransMDRepCDSFrame::DoCreate();
  const bool detail = Detail();
  if (btn_NextPage) {
    btn_NextPage->SetHint(u("مجموعه بعدي (Ctrl+PgDn)"));
    // The inherited page buttons step through the sets here. Both share one handler, which tells
    // them apart by the sender.
    btn_NextPage->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  }
  if (btn_PrevPage) {
    btn_PrevPage->SetHint(u("مجموعه قبلي (Ctrl+PgUp)"));
    btn_PrevPage->OnClick = [this](TObject* s) { btn_NextPrevClick(s); };
  }
  if (tb_Master) {
    auto button = [this](const char* name, const char* hint) {
      auto* b = Create<TToolButton>(this);
      b->SetName(l1(name));
      b->SetParent(tb_Master);
      b->SetHint(u(hint));
      return b;
    };
    btn_ReverseAmnts = button("btn_ReverseAmnts", "تغيير علامت مبالغ");
    btn_ReverseAmnts->OnClick = [this](TObject* s) { btn_ReverseAmntsClick(s); };
    btn_Chart = button("btn_Chart", "رسم نمودار (Ctrl+F9)");
    btn_Chart->OnClick = [this](TObject* s) { btn_ChartClick(s); };
  }
  menu_Display = Create<TPopupMenu>(this);
  menu_Display->SetName(QStringLiteral("menu_Display"));
  // The shortcut is only text after a tab in the caption; the keys themselves are handled in
  // FrameKeyDown, so a change has to be made in both places.
  auto item = [this](const char* name, const char* caption, const char* shortCut, void (TSetBrfLedgerCDSFrame::*click)(TObject*)) {
    auto* mi = Create<TMenuItem>(this);
    mi->SetName(l1(name));
    mi->SetCaption(u(caption) + QStringLiteral("\t") + l1(shortCut));
    mi->OnClick = [this, click](TObject* s) { (this->*click)(s); };
    menu_Display->Items()->Add(mi);
    return mi;
  };
  mi_DateLedger = item(detail ? "mi_DetDateLedger" : "mi_AccDateLedger",
                       detail ? "خلاصه عمليات تفصيلي" : "خلاصه عمليات حساب", "F7",
                       &TSetBrfLedgerCDSFrame::mi_DateLedgerClick);
  mi_Trans = item(detail ? "mi_DetTrans" : "mi_AccTrans", detail ? "ريز عمليات تفصيلي" : "ريز عمليات حساب",
                  "Ctrl+F7", &TSetBrfLedgerCDSFrame::mi_TransClick);
  mi_Ledger = item(detail ? "mi_DetLedger" : "mi_AccLedger", detail ? "دفتر تفصيلي" : "دفتر حساب", "Shift+F7",
                   &TSetBrfLedgerCDSFrame::mi_LedgerClick);
  if (btn_View) {
    btn_View->SetVisible(true);
    btn_View->SetHint(u(detail ? "خلاصه عمليات تفصيلي تحت مكان نما" : "خلاصه عمليات حساب تحت مكان نما"));
    btn_View->SetStyle(tbsDropDown);
    btn_View->SetDropdownMenu(menu_Display);
    btn_View->OnClick = [this](TObject* s) { mi_DateLedgerClick(s); };
  }
  lbl_Desc = Create<TLabel>(this);
  lbl_Desc->SetName(QStringLiteral("lbl_Desc"));
  lbl_Desc->SetParent(this);
  lbl_Desc->SetAlign(alBottom);
  lbl_Desc->SetCaption(u(SSetBrfColumnDesc));
  // A design instance gets the controls but no caption or grid behaviour.
  if (DesignInstance)
    return;
  SetCaption(u(detail ? SDetSetBrfLedgerCaption : SAccSetBrfLedgerCaption));
  if (TZfdDBGrid* grid = GetMstGrid()) {
    // Cells, not rows: the column under the cursor is a period.
    grid->SetOptions(grid->Options() & ~(1u << dgRowSelect) & ~(1u << dgMultiSelect));
    grid->OnColEnter = [this](TObject*) { ShowColumnDesc(); };
    grid->OnDblClick = [this](TObject* s) { mi_DateLedgerClick(s); };
  }
}

// Prepares the definitions before the query. Apply comes first because it sets the period count
// that decides how many fields are needed.
void TSetBrfLedgerCDSFrame::ApplyParams() {
  TSetBrfLedgerCDSParams& p = BrfParams();
  TDataSetDef* master = masterDef();
  TDataSetDef* day = DynCDS->GetDataSetDef(p.LedgerDataSetDef());
  p.Apply(master, day);
  // The day totals of all members come in one statement after the members
  // (DynCDSAfterOpen), never with each member.
  master->RemoveDetail(day);
  p.LinkLedgerRows(linesDef());
  DynCDS->MarkXMLStale();
  // The period fields the count needs, copied from the templates; those of
  // an earlier, longer run stay (their columns go).
  int highest = -1;
  // Finds the highest period field already there, so that only the missing ones are added. After a
  // run of 12 periods the fields 0 to 11 exist; a run of 3 adds nothing, and a later run of 14
  // adds 12 and 13.
  for (int i = 0; i < master->Fields()->Count(); ++i)
    highest = std::max(highest, SetBrfPeriodIndex(master->Fields()->GetItem(i)->FieldName));
  for (int n = highest + 1; n < p.PeriodCount; ++n)
    for (bool debit : {true, false}) {
      const TDDField* tmpl = master->FindField(l1(debit ? "tr_RemDebST" : "tr_RemCreST"));
      if (!tmpl)
        throw Exception(QStringLiteral("Sys Error: the set brief ledger's column templates are missing"));
      TDDField* f = master->Fields()->Add();
      // The copy brings the template's name along, so the period's own name is set after it.
      f->Assign(tmpl);
      f->FieldName = SetBrfPeriodField(debit, n);
    }
  const QString prefix = l1(p.Detail ? "det_" : "acc_");
  QStringList used{prefix + QLatin1String("Key"), prefix + QLatin1String("Code"), prefix + QLatin1String("Name"),
                   prefix + QLatin1String("Order"), QStringLiteral("tr_OpenRemDeb"), QStringLiteral("tr_OpenRemCre"),
                   QStringLiteral("tr_SumRemDeb"), QStringLiteral("tr_SumRemCre")};
  for (int n = 0; n < p.PeriodCount; ++n)
    used << SetBrfPeriodField(true, n) << SetBrfPeriodField(false, n);
  // Fields the master definition lacks are passed over; the period fields left from a longer run
  // are not asked for.
  for (QString name : used)
    if (master->FindField(name))
      master->UseField(name, nullptr, QString());
  for (const char* f : {"tr_Desc", "tr_OtherDesc", "bal_Deb", "bal_Cre", "tr_AmountNeg", "tr_Amount", "tr_RemDeb",
                        "tr_RemCre", "tr_RemDebPos", "tr_RemCrePos", "tr_RepOrder", "tr_Key", "dl_StDate",
                        "dl_EndDate"}) {
    QString name = l1(f);
    if (linesDef())
      linesDef()->UseField(name, nullptr, QString());
  }
}

// Brings the grid's columns in line with the period count while keeping those already there, with
// whatever place and width they have. Runs after each open, before the amounts are calculated.
void TSetBrfLedgerCDSFrame::ArrangeColumns() {
  TZfdDBGrid* grid = GetMstGrid();
  if (!grid)
    return;
  const int count = BrfParams().PeriodCount;
  const bool opening = BrfParams().ArtParams().OpeningSpecial;
  auto* cols = grid->Columns();
  cols->BeginUpdate();
  grid->CustomizeColumns();
  auto find = [cols](const QString& field) -> TColumn* {
    for (int i = 0; i < cols->Count(); ++i)
      if (cols->Items(i)->FieldName().compare(field, Qt::CaseInsensitive) == 0)
        return cols->Items(i);
    return nullptr;
  };
  // The templates: the grid's own, else made here at the end.
  auto templateOf = [&](const char* field) {
    TColumn* c = find(l1(field));
    if (!c) {
      c = cols->Add();
      c->SetFieldName(l1(field));
    }
    return c;
  };
  TColumn* debTmpl = templateOf("tr_RemDebST");
  TColumn* creTmpl = templateOf("tr_RemCreST");
  // The opening columns are made when first needed, as copies of the debit and credit templates.
  // When the opening is not shown apart they are hidden and not deleted, so they can come back as
  // they were.
  for (auto [field, tmpl] : {std::pair{"tr_OpenRemDeb", debTmpl}, std::pair{"tr_OpenRemCre", creTmpl}}) {
    TColumn* c = find(l1(field));
    if (!c && opening) {
      c = static_cast<TColumn*>(cols->Insert(tmpl->Index() + 1));
      c->Assign(tmpl);
      c->SetFieldName(l1(field));
    }
    if (c)
      c->SetVisible(opening);
  }
  int debAt = debTmpl->Index() + 1, creAt = creTmpl->Index() + 1;
  int highest = -1;
  // The loop advances by hand: after a deletion the next column has moved into place i and must be
  // looked at too.
  for (int i = 0; i < cols->Count();) {
    TColumn* c = cols->Items(i);
    const int n = SetBrfPeriodIndex(c->FieldName());
    if (n < 0) {
      ++i;
      continue;
    }
    // Columns beyond the present count come from an earlier, longer run. Only the column goes; the
    // field stays in the definition.
    if (n >= count) {
      cols->Delete(i);
      continue;
    }
    // New columns of a side are to follow its last remaining period, so the insertion point moves
    // along with each one found.
    highest = std::max(highest, n);
    c->SetVisible(true);
    if (c->FieldName().startsWith(QLatin1String("tr_RemDeb"), Qt::CaseInsensitive))
      debAt = i + 1;
    else
      creAt = i + 1;
    ++i;
  }
  // Both sides grow as separate runs. With the templates D and C at 0 and 1, and two periods, the
  // debit goes in at 1 and the credit at 3, then the debit at 2 and the credit at 5, giving D D0
  // D1 C C0 C1.
  for (int n = highest + 1; n < count; ++n) {
    for (bool debit : {true, false}) {
      int& at = debit ? debAt : creAt;
      TColumn* c = static_cast<TColumn*>(cols->Insert(std::min(at, cols->Count())));
      c->Assign(debit ? debTmpl : creTmpl);
      c->SetFieldName(SetBrfPeriodField(debit, n));
      c->SetVisible(true);
      // The other side's insertion point moves when it lies after this one.
      int& other = debit ? creAt : debAt;
      if (other >= at)
        ++other;
      ++at;
    }
  }
  // The templates serve only as patterns. omitEmpty also depends on their being hidden, as it
  // leaves invisible columns alone.
  debTmpl->SetVisible(false);
  creTmpl->SetVisible(false);
  cols->EndUpdate();
}

// The handlers below take a value under 1 to mean that there is no current member.
int TSetBrfLedgerCDSFrame::CurrentMemberKey() { return currentInt(DynCDS.get(), Detail() ? "det_Key" : "acc_Key"); }

// The base asks for both keys; the one that does not fit the kind of report is 0.
int TSetBrfLedgerCDSFrame::GetCurrentAccKey() { return Detail() ? 0 : CurrentMemberKey(); }

int TSetBrfLedgerCDSFrame::GetCurrentDetKey() { return Detail() ? CurrentMemberKey() : 0; }

// Turns the calculated rows of each member into its columns. The columns must exist before this,
// as the period descriptions become their titles at the end.
void TSetBrfLedgerCDSFrame::DynCDSAfterOpen(TDataSet*) {
  TSetBrfLedgerCDSParams& p = BrfParams();
  TDataSet* members = DynCDS.get();
  ArrangeColumns();
  TOrvaCDS* rows = LinesCDS();
  TDataSetDef* dayDef = DynCDS->GetDataSetDef(p.LedgerDataSetDef());
  // With nothing to calculate the omission and the description still run, so an empty set also
  // follows the chosen options.
  if (!rows || !dayDef || members->IsEmpty()) {
    omitEmpty();
    ShowColumnDesc();
    return;
  }
  p.CalculateGrouped(WaitForm, DynCDS.get(), dayDef, members, rows);
  TZfdDBGrid* grid = GetMstGrid();
  // Keyed by lower-case field name, because grid and dataset may differ in case. The members share
  // the same periods, so it does no harm that each overwrites the titles of the one before.
  std::map<QString, QString> titles;
  editQuietly(members, [&] {
    TField* sumDeb = members->FindField(QStringLiteral("tr_SumRemDeb"));
    TField* sumCre = members->FindField(QStringLiteral("tr_SumRemCre"));
    TField* openDeb = members->FindField(QStringLiteral("tr_OpenRemDeb"));
    TField* openCre = members->FindField(QStringLiteral("tr_OpenRemCre"));
    for (members->First(); !members->Eof(); members->Next()) {
      members->Edit();
      Currency deb, cre;
      // The amounts start from zero, so a period without a target row shows zero and not a null.
      for (TField* f : {sumDeb, sumCre, openDeb, openCre})
        if (f)
          f->SetAsCurrency(Currency());
      for (int n = 0; n < p.PeriodCount; ++n)
        for (bool debit : {true, false})
          if (TField* f = members->FindField(SetBrfPeriodField(debit, n)))
            f->SetAsCurrency(Currency());
      // Counts the period rows only. The opening row has its own pair of fields and must not push
      // the periods one column on. This holds because the calculator was told to yield a row for
      // empty periods too.
      int i = 0;
      for (rows->First(); !rows->Eof(); rows->Next()) {
        const bool openRow = rows->GetFieldInt(QStringLiteral("tr_Key")) == DateLedgerOpeningKey;
        const Currency amount = amountOf(rows->FindField(QStringLiteral("tr_Amount")));
        TField* debTarget = openRow ? openDeb : members->FindField(SetBrfPeriodField(true, i));
        TField* creTarget = openRow ? openCre : members->FindField(SetBrfPeriodField(false, i));
        if (!openRow)
          ++i;
        // Both sides get the same amount with opposite signs: -500 is written as 500 in the debit
        // field and -500 in the credit field. The grid may show either.
        if (debTarget)
          debTarget->SetAsCurrency(-amount);
        if (creTarget)
          creTarget->SetAsCurrency(amount);
        const QString desc = rows->FindField(QStringLiteral("tr_Desc"))->AsString();
        for (TField* t : {debTarget, creTarget})
          if (t)
            titles[t->FieldName.toLower()] = desc;
        // The sums include the opening row. An opening of -200 with periods of -500 and 300 gives
        // 400 as the debit sum and -400 as the credit sum.
        deb -= amount;
        cre += amount;
      }
      if (sumDeb)
        sumDeb->SetAsCurrency(deb);
      if (sumCre)
        sumCre->SetAsCurrency(cre);
      members->Post();
    }
    members->First();
  });
  // Columns without a calculated row, such as the code, the name and the sums, keep their titles.
  if (grid)
    for (int i = 0; i < grid->Columns()->Count(); ++i) {
      TColumn* c = grid->Columns()->Items(i);
      auto it = titles.find(c->FieldName().toLower());
      if (it != titles.end())
        c->Title()->SetCaption(it->second);
    }
  omitEmpty();
  ShowColumnDesc();
}

// Both options are served by one pass over the members. Columns are hidden beforehand and shown
// again at the first amount that is not zero, so a column without one stays hidden.
void TSetBrfLedgerCDSFrame::omitEmpty() {
  const TSetBrfLedgerParams& s = BrfParams().SetParams();
  if (!s.OmitEmptyCols && !s.OmitEmptyRows)
    return;
  TDataSet* members = DynCDS.get();
  TZfdDBGrid* grid = GetMstGrid();
  std::map<QString, TColumn*> columns;
  if (grid)
    for (int i = 0; i < grid->Columns()->Count(); ++i) {
      TColumn* c = grid->Columns()->Items(i);
      TField* f = members->FindField(c->FieldName());
      if (!f || !isAmount(f))
        continue;
      // The hidden templates and a closed opening stay as they are.
      if (!c->Visible())
        continue;
      columns[c->FieldName().toLower()] = c;
      if (s.OmitEmptyCols)
        c->SetVisible(false);
    }
  editQuietly(members, [&] {
    // There is no step in the loop head: a deletion already brings the next member to the cursor,
    // and a Next after it would skip one.
    for (members->First(); !members->Eof();) {
      bool any = false;
      // Each amount is tested by itself and not the total, so a member with 100 and -100 is kept
      // although its sum is zero.
      for (int i = 0; i < members->Fields().Count(); ++i) {
        TField* f = members->Fields()[i];
        if (!isAmount(f) || amountOf(f) == Currency())
          continue;
        any = true;
        if (s.OmitEmptyCols)
          if (auto it = columns.find(f->FieldName.toLower()); it != columns.end())
            it->second->SetVisible(true);
      }
      if (!any && s.OmitEmptyRows)
        members->Delete();
      else
        members->Next();
    }
    members->First();
  });
}

// Repeats the title of the selected column below the grid, where a long period description has
// room. With no column selected only the fixed text remains.
void TSetBrfLedgerCDSFrame::ShowColumnDesc() {
  if (!lbl_Desc)
    return;
  QString title;
  if (TZfdDBGrid* grid = GetMstGrid()) {
    const int i = grid->SelectedIndex();
    if (i >= 0 && i < grid->Columns()->Count())
      title = grid->Columns()->Items(i)->Title()->Caption();
  }
  lbl_Desc->SetCaption(u(SSetBrfColumnDesc) + title);
}

void TSetBrfLedgerCDSFrame::btn_ReverseAmntsClick(TObject*) {
  TDataSet* members = DynCDS.get();
  if (!members || !members->Active() || members->IsEmpty())
    return;
  // The pass below moves the cursor through all the members, so the user's place is kept and
  // restored.
  const TBookmark at = members->GetBookmark();
  editQuietly(members, [&] {
    for (members->First(); !members->Eof(); members->Next()) {
      members->Edit();
      for (int i = 0; i < members->Fields().Count(); ++i) {
        TField* f = members->Fields()[i];
        // Hidden amounts are turned as well, which keeps the sums in step with the periods. Nulls
        // stay null, and a second click brings the first signs back.
        if (isAmount(f) && !f->IsNull())
          f->SetAsCurrency(-f->AsCurrency());
      }
      members->Post();
    }
  });
  members->GotoBookmark(at);
}

// Only the set changes, so the master's condition is rewritten and the rest of the prepared
// definitions stands. The day totals follow by themselves, because their statement takes the set's
// key from the parameters when the data opens.
void TSetBrfLedgerCDSFrame::btn_NextPrevClick(TObject* Sender) {
  TSetBrfLedgerCDSParams& p = BrfParams();
  p.StepMaster(Sender == btn_NextPage);
  p.SetMasterWhere(masterDef());
  DynCDS->MarkXMLStale();
  RefreshData(false);
}

void TSetBrfLedgerCDSFrame::btn_ChartClick(TObject*) {
  // The key handler calls this directly, so a hidden or disabled button has to be respected here.
  if (!btn_Chart || !btn_Chart->Visible() || !btn_Chart->Enabled())
    return;
  TSetBrfLedgerCDSParams& p = BrfParams();
  TDataSet* members = DynCDS.get();
  if (!members || !members->Active())
    return;
  // The fields are listed opening first, then period by period with debit before credit, as the
  // chart needs to know which columns it may draw.
  QStringList fields;
  if (p.ArtParams().OpeningSpecial)
    fields << QStringLiteral("tr_OpenRemDeb") << QStringLiteral("tr_OpenRemCre");
  for (int n = 0; n < p.PeriodCount; ++n)
    fields << SetBrfPeriodField(true, n) << SetBrfPeriodField(false, n);
  QVariant range;
  p.GetVirtualValue(dlcPeriod, range);
  TSetBrfLedgerChartDlg::ShowChart(this, fields, GetNameFieldName(), p.SetParams().SetName, p.GetKindCaption(),
                                   range.toString());
}

// Opens the member's own date ledger with the same period kind, voucher range and line filter, so
// its rows explain the columns seen here.
void TSetBrfLedgerCDSFrame::mi_DateLedgerClick(TObject*) {
  const int key = CurrentMemberKey();
  if (key < 1)
    return;
  TSetBrfLedgerCDSParams& p = BrfParams();
  const int kind = p.SetParams().GroupKind & 0x7F;
  if (Detail())
    ShowDetDateLedgerOfKind(key, kind, &p.ArtParams(), Floating, p.DetFilter());
  else
    ShowAccDateLedgerOfKind(key, kind, &p.ArtParams(), Floating, p.DetFilter());
}

void TSetBrfLedgerCDSFrame::mi_TransClick(TObject*) {
  const int key = CurrentMemberKey();
  if (key < 1)
    return;
  TSetBrfLedgerCDSParams& p = BrfParams();
  if (Detail())
    ShowDetTransMDRep(key, &p.ArtParams(), p.DetFilter(), -1, Floating);
  else
    ShowAccTransMDRep(key, &p.ArtParams(), p.DetFilter(), -1, Floating);
}

// Passes on the voucher range but not the line filter, unlike the two handlers above.
void TSetBrfLedgerCDSFrame::mi_LedgerClick(TObject*) {
  const int key = CurrentMemberKey();
  if (key < 1)
    return;
  TSetBrfLedgerCDSParams& p = BrfParams();
  if (Detail())
    ShowDetLedger(key, &p.ArtParams(), Floating, -1);
  else
    ShowAccLedger(key, &p.ArtParams(), Floating, -1);
}

// Handled keys are set to 0 so that nothing further acts on them. Combinations with Alt, and keys
// not named here, go to the base frame.
void TSetBrfLedgerCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  const bool ctrl = shift & (1u << ssCtrl), shiftKey = shift & (1u << ssShift), alt = shift & (1u << ssAlt);
  if (!DesignInstance && !alt) {
    if (key == kSblF9 && ctrl && !shiftKey) {
      key = 0;
      btn_ChartClick(btn_Chart);
      return;
    }
    // Enter opens the date ledger and Ctrl+Enter shows the menu at the mouse; Shift+Enter is left
    // to the base.
    if (key == 13 && !shiftKey) {
      key = 0;
      if (ctrl) {
        if (menu_Display)
          menu_Display->Popup(QCursor::pos().x(), QCursor::pos().y());
      } else {
        mi_DateLedgerClick(btn_View);
      }
      return;
    }
    if (key == kF7) {
      key = 0;
      // F7, Ctrl+F7 and Shift+F7 match the menu captions. With Ctrl and Shift together the key is
      // swallowed and nothing opens.
      if (ctrl && !shiftKey)
        mi_TransClick(mi_Trans);
      else if (shiftKey && !ctrl)
        mi_LedgerClick(mi_Ledger);
      else if (!ctrl)
        mi_DateLedgerClick(mi_DateLedger);
      return;
    }
  }
  TBaseTransMDRepCDSFrame::FrameKeyDown(key, shift);
}

// Lets other parts ask for the current member or open its reports by message. A result of 0 means
// not answered, either because the message is for the other kind or because there is no current
// member.
void TSetBrfLedgerCDSFrame::WndProc(TMessage& message) {
  const bool detail = Detail();
  const unsigned msg = message.Msg;
  if (msg >= tmmAccTrans && msg <= tmmDetLedger) {
    message.Result = 0;
    // Each message has its twin: the other frame's leaves the result at 0.
    const bool forDetail = (msg - tmmAccTrans) % 2 == 1;
    if (forDetail != detail)
      return;
    if (msg == tmmAskAccKey || msg == tmmAskDetKey) {
      // The question is answered with the key itself, while the commands further down answer 1
      // once they have been carried out.
      message.Result = CurrentMemberKey();
      return;
    }
    if (CurrentMemberKey() < 1)
      return;
    if (msg == tmmAccTrans || msg == tmmDetTrans)
      mi_TransClick(nullptr);
    else if (msg == tmmAccDateLedger || msg == tmmDetDateLedger)
      mi_DateLedgerClick(nullptr);
    else
      mi_LedgerClick(nullptr);
    message.Result = 1;
    return;
  }
  TBaseTransMDRepCDSFrame::WndProc(message);
}

TReportDlg* TSetBrfLedgerCDSFrame::CreateReportDlg() {
  if (Detail())
    return Create<TDetSetBrfLedgerDlg>(nullptr);
  return Create<TAccSetBrfLedgerDlg>(nullptr);
}

TPrnTemplate* TSetBrfLedgerCDSFrame::CreatePrnTemplate() {
  if (Detail())
    return Create<TDetSetBrfLedgerPrnTmpl>(nullptr);
  return Create<TAccSetBrfLedgerPrnTmpl>(nullptr);
}

void TSetBrfLedgerCDSFrame::PreparePrnTemplate(TPrnTemplate* tmpl) {
  // The template works on its own copy, so the printed set, range and filter are those of the
  // screen at this moment.
  if (auto* t = dynamic_cast<TSetBrfLedgerPrnTmpl*>(tmpl))
    t->Params->AssignParams(GetParams());
}

TZpdPrintDlg* TSetBrfLedgerCDSFrame::CreatePrnDlg() {
  if (Detail())
    return Create<TDetSetBrfLedgerPrnDlg>(nullptr);
  return Create<TAccSetBrfLedgerPrnDlg>(nullptr);
}

TAccSetBrfLedgerCDSFrame::TAccSetBrfLedgerCDSFrame()
    : TSetBrfLedgerCDSFrame(std::make_unique<TAccSetBrfLedgerCDSParams>()) {}

TDetSetBrfLedgerCDSFrame::TDetSetBrfLedgerCDSFrame()
    : TSetBrfLedgerCDSFrame(std::make_unique<TDetSetBrfLedgerCDSParams>()) {}

// ---- the chart ----

VIVUR_DEFINE_CLASS(TSetBrfLedgerChartDlg, TTwoDimChartDlg, nullptr, [](TClassBuilder<TSetBrfLedgerChartDlg>&) {})

bool TSetBrfLedgerChartDlg::IsChartableColumn(const QString& fieldName) {
  // Restricts the chart to the listed opening and period fields; the sum columns are not among
  // them.
  return ChartFields.contains(fieldName, Qt::CaseInsensitive);
}

TField* TSetBrfLedgerChartDlg::LabelField() { return DataSet ? DataSet->FindField(LabelFieldName) : nullptr; }

void TSetBrfLedgerChartDlg::ApplyToChart(TChartData& chart) {
  TTwoDimChartDlg::ApplyToChart(chart);
  chart.Texts[ctpSubFoot].Lines = {KindCaption};
  // The range text takes the place of the %s in the fixed footer.
  chart.Texts[ctpFoot].Lines = {u(SChartRange).replace(QStringLiteral("%s"), RangeText)};
}

bool TSetBrfLedgerChartDlg::ShowChart(TSetBrfLedgerCDSFrame* frame, const QStringList& fields,
                                      const QString& labelField, const QString& setName, const QString& kindCaption,
                                      const QString& rangeText) {
  auto* dlg = Create<TSetBrfLedgerChartDlg>(nullptr);
  // Frees the dialog on every way out, including an exception from Setup or ShowModal.
  struct Guard {
    TSetBrfLedgerChartDlg* d;
    ~Guard() { d->Free(); }
  } guard{dlg};
  // These are in place before Setup, as IsChartableColumn, LabelField and ApplyToChart read them.
  dlg->ChartFields = fields;
  dlg->LabelFieldName = labelField;
  dlg->KindCaption = kindCaption;
  dlg->RangeText = rangeText;
  dlg->ParentFrame = frame;
  dlg->MainForm = frame->ParentForm;
  dlg->Setup(frame->DynCDS.get(), frame->Floating, frame, false, setName, frame->Caption());
  return dlg->ShowModal() == mrOk;
}

// ---- openers ----

TSetBrfLedgerCDSFrame* ShowAccSetBrfLedger(const TSetBrfLedgerFrameMaker& make) {
  // The right is required before a frame is made. A caller may supply its own maker; without one
  // the standard frame is created.
  app().RequireRight(FacAccSetBrfLedger);
  return runFrame(make ? make() : Create<TAccSetBrfLedgerCDSFrame>(), [](TSetBrfLedgerCDSFrame*) {}, true, false);
}

TSetBrfLedgerCDSFrame* ShowDetSetBrfLedger(const TSetBrfLedgerFrameMaker& make) {
  app().RequireRight(FacDetSetBrfLedger);
  return runFrame(make ? make() : Create<TDetSetBrfLedgerCDSFrame>(), [](TSetBrfLedgerCDSFrame*) {}, true, false);
}

// ---- the print ----

namespace {

// Called from the constructor's initializer list, so the rights are required before the template's
// base is even constructed.
TDataSetDef* rowsWithRights(bool detail) {
  setreports::RequirePrintRights(openRight(detail), FacPrintSetBrf);
  return SetBrfLedgerDD(detail).dsd_Ledger;
}

}  // namespace

TSetBrfLedgerPrnTmpl::~TSetBrfLedgerPrnTmpl() = default;

TSetBrfLedgerPrnTmpl::TSetBrfLedgerPrnTmpl(TComponent* owner, bool detail)
    : TDateLedgerMDRepPrnTmpl(owner, detail, detail ? DetSetBrfLedgerKind : AccSetBrfLedgerKind,
                              rowsWithRights(detail), SetBrfLedgerDD(detail).DataDef) {
  // The virtual call is resolved within this class while the constructor runs, which is enough
  // here because the choice depends on Detail, already set by the base.
  Params = CreateParams();
}

// The lines' definition is set before the inherited method runs, and the rights are checked again,
// since parameters can also be created after construction.
void TSetBrfLedgerPrnTmpl::CreateParams(TDataDef* dataDef) {
  LinesDataSetDef = SetBrfLedgerDD(Detail).dsd_Ledger;
  setreports::CheckPrintRights(openRight(Detail), FacPrintSetBrf);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TSetBrfLedgerPrnTmpl::CreateParams() {
  if (Detail)
    return std::make_unique<TDetSetBrfLedgerCDSParams>();
  return std::make_unique<TAccSetBrfLedgerCDSParams>();
}

// The print's counterpart of ApplyParams. It adds no period fields, because the periods are
// printed as rows below the member and not as columns.
void TSetBrfLedgerPrnTmpl::PrepareQuery() {
  if (!Params)
    CreateParams(nullptr);
  TSetBrfLedgerCDSParams& p = BrfParams();
  TDataSetDef* master = DynCDS ? DynCDS->GetDataSetDef(nullptr) : nullptr;
  TDataSetDef* day = DynCDS ? DynCDS->GetDataSetDef(p.LedgerDataSetDef()) : nullptr;
  // Both definitions are changed below, so their absence is reported here by name.
  if (!master || !day)
    throw Exception(QStringLiteral("Sys Error: the set brief ledger print has no master or day-totals definition"));
  MasterDef = master;
  LinesDef = DynCDS->GetDataSetDef(LinesDataSetDef);
  for (const char* f : {"tr_Key", "dl_StDate", "dl_EndDate"}) {
    QString name = l1(f);
    if (LinesDef)
      LinesDef->UseField(name, nullptr, QString());
  }
  const QString prefix = l1(Detail ? "det_" : "acc_");
  for (const char* f : {"Key", "Code", "Name"}) {
    QString name = prefix + QLatin1String(f);
    if (master->FindField(name))
      master->UseField(name, nullptr, QString());
  }
  // The calculator prints the set parameters' own row appearance.
  p.Apply(master, day);
  // The day totals of all members come in one statement with the first
  // member (DSFirst), never with each member.
  master->RemoveDetail(day);
  p.LinkLedgerRows(LinesDef);
  DynCDS->MarkXMLStale();
}

// The first member starts a new run: the day totals of the set are read again. Other datasets of
// the template only get the inherited handling, as calcCurrent returns for them.
void TSetBrfLedgerPrnTmpl::DSFirst(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  if (dataSet == DynCDS.get()) {
    TSetBrfLedgerCDSParams& p = BrfParams();
    // The old calculator points into the old day totals, so it goes before they are replaced.
    calc_.reset();
    dayTotals_ = readMemberDays(p, DynCDS.get(), DynCDS->GetDataSetDef(p.LedgerDataSetDef()));
  }
  calcCurrent(dataSet);
}

void TSetBrfLedgerPrnTmpl::DSNext(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  calcCurrent(dataSet);
}

// Writes the period rows of the member at the cursor. It does nothing past the end, before the
// totals are read, or when the rows' dataset is not open.
void TSetBrfLedgerPrnTmpl::calcCurrent(TDataSet* dataSet) {
  if (dataSet != DynCDS.get() || DSEof(dataSet) || !dayTotals_)
    return;
  TDataSet* rows = LinesDataSet();
  if (!rows || !rows->Active())
    return;
  // The totals are loaded for each member, also when the calculator exists already. The calculator
  // keeps the dataset it got with the first member, so Fill has to go on using that same one.
  TDataSet* days = dayTotals_->Fill(dataSet, Detail);
  if (!calc_) {
    const TSetBrfLedgerCDSParams& p = BrfParams();
    // Takes the chosen row appearance, where the screen asks for all rows: in print an omitted
    // period moves no column.
    calc_ = std::make_unique<TDateLedgerCalcer>(WaitForm, rows, days, dataSet, p.DateLedgerAppCtrl,
                                                p.DateLedgerShowDates, p.DateLedgerDayCount, p.DateLedgerKind,
                                                p.ArtParams());
  }
  calc_->CalculateCurrent();
}

void TSetBrfLedgerPrnTmpl::BindDataDef(TDataDef* dataDef) {
  TDateLedgerMDRepPrnTmpl::BindDataDef(dataDef);
  // Without a data definition there are no bands to name, so the descriptions are left alone.
  if (!dataDef)
    return;
  MasterBnd->Desc = u("اطلاعات عمومي حسابهاي مجموعه");
  MasterBnd->SetZpdGuageLabel(u("حسابهاي مجموعه"));
  MasterBnd->SetZpdProgressOptions(ProgressOption(npoPrnGuage) | ProgressOption(npoStatMsg));
  MasterFtrBnd->Desc = u("پانويس حسابهاي مجموعه");
  MasterHdrBnd->Desc = u("سرنويس حسابهاي مجموعه");
  DetailBnd->Desc = u("سطرهاي خلاصه عمليات ");
  DetailFtrBnd->Desc = u("پانويس سطرهاي خلاصه عمليات");
  DetailHdrBnd->Desc = u("سرنويس سطرهاي خلاصه عمليات");
  // A packet of members as large as the server reads nested rows for at
  // once.
  if (DynCDS)
    DynCDS->PacketRecords = TProviderDataSet::BatchKeyCount;
}

// Decided by the period rows and not by the number of members.
bool TSetBrfLedgerPrnTmpl::CheckHasData() {
  TDataSet* rows = LinesDataSet();
  return rows && rows->Active() && rows->RecordCount() > 0;
}

// ---- registration ----

void RegisterSetBrfLedgerReports() {
  // The commands pass no maker, so they open the standard frames.
  RegisterMainCommand(QStringLiteral("mi_AccSetBrfLedger"), [] { ShowAccSetBrfLedger(nullptr); });
  RegisterMainCommand(QStringLiteral("mi_DetSetBrfLedger"), [] { ShowDetSetBrfLedger(nullptr); });
}
