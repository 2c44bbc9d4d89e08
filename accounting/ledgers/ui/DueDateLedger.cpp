/*
 * Reports the movements of an account or a detail by due date: lines without a due date, lines due
 * before or after the chosen range, and a row per period inside it. The params class writes the
 * SQL that gives a line its kind and effective due date, and the calcer folds the ordered daily
 * sums into report rows with running totals. On screen the sums follow the current master, and a
 * row opens its lines in the operations report. The print template instead reads the sums of all
 * masters once, in DSFirst, and calculates a master's rows as the print reaches it. The openers
 * check the facility before they make a frame.
 */
#include "accounting/ledgers/ui/DueDateLedger.h"

#include "accounting/ledgers/ui/DueLedgerCalc_p.h"
#include "accounting/ledgers/ui/TransMDReps_p.h"
#include "client/VQParams.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/AccTransMDRep.h"
#include "accounting/ledgers/ui/DueDateLedgerDD_DM.h"
#include "accounting/ledgers/ui/DueDateLedgerDlg.h"
#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/TransMDCalcer.h"
#include "client/Settings.h"
#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"
#include "ui/main/MainCommands.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

using namespace transmdreps;

namespace {

constexpr int AccDueDateLedgerImage = 63, DetDueDateLedgerImage = 73;

// A TDateTime holds the day in its whole part and the time in its fraction, so the floor is
// midnight of the same day; period tests and filter dates compare whole days.
TDateTime ddlDay(TDateTime d) { return std::floor(d); }

// The kinds PeriodBounds can compute. It raises on others before its switch, which lets the
// default branch there stand for fiscal years alone.
bool supportedKind(int kind) {
  return kind == dlkSolarMonths || kind == dlkChristianMonths || kind == dlkDays || kind == dlkFiscalYears;
}

}  // namespace

// Captions of the three summary rows. A line inside the range gets empty texts here, because flush
// captions such a row from its period instead.
void DueSummaryTexts(int lineKind, QString& persian, QString& latin) {
  switch (lineKind) {
    case dueNoDue:
      persian = u(SDueNoDue);
      latin = QString::fromLatin1(SDueNoDueEn);
      break;
    case dueOldDue:
      persian = u(SDueOldDue);
      latin = QString::fromLatin1(SDueOldDueEn);
      break;
    case dueWillDue:
      persian = u(SDueWillDue);
      latin = QString::fromLatin1(SDueWillDueEn);
      break;
    default: persian = latin = QString(); break;
  }
}

// A bound of 0 means the range is open on that side and is written as "beginning" or "end", so two
// zeros read as the whole span.
QString DueRangeCaptionOf(TDateTime start, TDateTime end) {
  return u("از %1 تا %2").arg(start == 0 ? u("ابتدا") : SolarDateText(start), end == 0 ? u("انتها") : SolarDateText(end));
}

// Turns a report row back into a condition on tr_DueDate. With a range of 10 to 20 March, the old
// row asks for dates before the 10th, the later row for dates after the 20th, and the row without
// due dates for null. Rows inside the range take their period's first and last day, both
// inclusive. The conditions are added to those already in the filter.
void AddDueDrillDownCondition(int lineKind, TFilterDef* filter, TDateTime start, TDateTime end,
                              TDateTime periodStart, TDateTime periodEnd) {
  QString caption = u(SDueDateCaption);
  // The field's own description, when the data dictionary is loaded and has one, replaces the
  // fixed caption shown with the condition.
  if (CommonDD_DM && CommonDD_DM->dsd_TransOtherInf)
    if (const TDDField* f = CommonDD_DM->dsd_TransOtherInf->FindField(QStringLiteral("tr_DueDate")); f && !f->Desc.isEmpty())
      caption = f->Desc;
  auto add = [&](TFilterOperator op, TDateTime date) {
    // A zero date is an open bound, so it adds no condition; the null test is exempt because it
    // carries no date at all.
    if (op != foIsNull && date == 0)
      return;
    auto* c = filter->Conds()->Add();
    c->Kind = fkAccurate;
    c->FieldName = QStringLiteral("tr_DueDate");
    c->InfFieldDesc = caption;
    c->Operator = op;
    if (op != foIsNull) {
      c->DateKind = fdkDate;
      c->CondDateTime = ddlDay(date);
      c->InfStr = SolarDateText(date);
    }
  };
  switch (lineKind) {
    case dueNoDue: add(foIsNull, 0); break;
    case dueOldDue: add(foLT, start); break;
    case dueWillDue: add(foGT, end); break;
    default:
      add(foGE, periodStart);
      add(foLE, periodEnd);
      break;
  }
}

// ---- parameters ----

TDueDateLedgerParams::TDueDateLedgerParams(bool detail, TDataDef* dataDef, TDataSetDef* rowsDef, int imageIndex,
                                           int formIndex)
    : TDateLedgerMDRepParams(detail, dataDef, rowsDef, imageIndex, formIndex) {
  // These values hold when there is no application object or it has no settings; otherwise the
  // user's settings below replace them.
  DateLedgerKind = dlkSolarMonths;
  DateLedgerAppCtrl = dlaWithMovement;
  DateLedgerShowDates = false;
  if (TAccCltApp* a = AccCltApp(); a && a->GetSettings()) {
    const TSettings& s = *a->GetSettings();
    // The trip through the combo item normalises the stored number: a kind the combo doesn't offer
    // comes out as fiscal years, so PeriodBounds won't raise on it later.
    DateLedgerKind = KindFromItem(ItemOfKind(s.GetDueDateLedgerKind()));
    DateLedgerShowDates = s.DueDateLedgerShowDates;
    DateLedgerAppCtrl = s.DueDateLedgerHideNoRemains ? dlaWithRemainder : dlaWithMovement;
    HideNoDue = s.DueDateLedgerHideNoDue;
    HideOldDue = s.DueDateLedgerHideOldDue;
    HideWillDue = s.DueDateLedgerHideWillDue;
  }
  DateLedgerDayCount = 0;
  // Both flags are part of how this report reads its lines. openDue sets them again after copying
  // a caller's choice, so a change here has to be made there too.
  ArtParams().OpeningSpecial = true;
  ArtParams().Untotalize = true;
}

// The numbers are positions in the dialog's combo, so reordering its items means changing this and
// ItemOfKind together. Other positions, including -1 for no selection, give fiscal years.
int TDueDateLedgerParams::KindFromItem(int item) {
  switch (item) {
    case 0: return dlkSolarMonths;
    case 1: return dlkChristianMonths;
    case 2: return dlkDays;
    default: return dlkFiscalYears;
  }
}

// The inverse of KindFromItem for the four offered kinds; any other kind lands on the last item.
int TDueDateLedgerParams::ItemOfKind(int kind) {
  switch (kind) {
    case dlkSolarMonths: return 0;
    case dlkChristianMonths: return 1;
    case dlkDays: return 2;
    default: return 3;
  }
}

int TDueDateLedgerParams::KindFromCombo(TComboBox* combo) { return KindFromItem(combo->ItemIndex()); }

void TDueDateLedgerParams::KindToCombo(int kind, TComboBox* combo) { combo->SetItemIndex(ItemOfKind(kind)); }

TDataSetDef* TDueDateLedgerParams::LedgerDataSetDef() const { return DueDateLedgerDD(Detail).dsd_DayLedger; }

// Builds the case expression that sorts a line into -2 (no due date), -1 (before the range), 1
// (after it) or 0 (inside). An open bound drops its branch, so with neither bound set just -2 and
// 0 occur. The numbers have to agree with the due constants, as calcMaster compares them directly,
// and their ascending order is the order of the report's rows.
QString TDueDateLedgerParams::LineKindSQL() const {
  QString s = QStringLiteral("(case when tr_DueDate is null then -2 ");
  if (StDueDate != 0)
    s += QStringLiteral("when tr_DueDate < %1 then -1 ").arg(TVivURParams::SqlDate(StDueDate));
  if (EndDueDate != 0)
    s += QStringLiteral("when tr_DueDate > %1 then 1 ").arg(TVivURParams::SqlDate(EndDueDate));
  return s + QStringLiteral("else 0 end)");
}

// Gives the due date inside the range and null elsewhere. Grouped together with the line kind,
// this folds all lines before the range into one sum however many dates they have, while dates
// inside it stay apart for the split into periods. Its bounds must stay the same as those in
// LineKindSQL.
QString TDueDateLedgerParams::EffDueDateSQL() const {
  QString s = QStringLiteral("(case when (tr_DueDate is null) ");
  if (StDueDate != 0)
    s += QStringLiteral("or (tr_DueDate < %1) ").arg(TVivURParams::SqlDate(StDueDate));
  if (EndDueDate != 0)
    s += QStringLiteral("or (tr_DueDate > %1) ").arg(TVivURParams::SqlDate(EndDueDate));
  return s + QStringLiteral("then null else tr_DueDate end)");
}

// The two expressions contain the current bounds as literals, so they are written anew whenever
// the query is set up, after the base has done its part.
void TDueDateLedgerParams::SetDetailTableSQL(TDataSetDef* dayDef) {
  TDateLedgerMDRepParams::SetDetailTableSQL(dayDef);
  if (TDDField* f = dayDef->FindField(QStringLiteral("tr_LineKind")))
    f->SQLExpr = LineKindSQL();
  if (TDDField* f = dayDef->FindField(QStringLiteral("tr_EffDueDate")))
    f->SQLExpr = EffDueDateSQL();
}

// calcMaster relies on this order: it closes a row when the kind or period changes and never
// returns to an earlier one. Unordered sums would split a period over several rows.
void TDueDateLedgerParams::SetDetailOrderBy(TDataSetDef* dayDef) {
  dayDef->OrderByClause = QStringLiteral("tr_LineKind, tr_EffDueDate");
}

void TDueDateLedgerParams::PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* dayDef) {
  TDateLedgerMDRepParams::PrepareCaptions(masterDef, dayDef);
  DueRangeCaption = DueRangeCaptionOf(StDueDate, EndDueDate);
}

// Answers the range caption made by PrepareCaptions, which therefore has to run before the value
// is asked for; other contents go to the base.
void TDueDateLedgerParams::GetVirtualValue(int contentId, QVariant& value) const {
  if (contentId == DueRangeContent)
    value = DueRangeCaption;
  else
    TDateLedgerMDRepParams::GetVirtualValue(contentId, value);
}

// Leaves hidden groups out in the query itself, so their amounts are missing from the running
// totals too, not just from the rows. Hiding old or later lines has no effect while its bound is
// 0, since LineKindSQL puts no line in that group then.
void TDueDateLedgerParams::ArtCondition(QString& where) {
  TDateLedgerMDRepParams::ArtCondition(where);
  if (HideNoDue)
    TOrvaVQParams::AddAndCondition(where, QStringLiteral("tr_DueDate is not null"));
  // The explicit null test keeps lines without a due date: in SQL a comparison with null is not
  // true, so the date test alone would drop them as well. Hiding those is left to HideNoDue.
  if (HideOldDue && StDueDate != 0)
    TOrvaVQParams::AddAndCondition(where,
                                   QStringLiteral("(tr_DueDate is null) or (tr_DueDate >= %1)").arg(TVivURParams::SqlDate(StDueDate)));
  if (HideWillDue && EndDueDate != 0)
    TOrvaVQParams::AddAndCondition(
        where, QStringLiteral("(tr_DueDate is null) or (tr_DueDate <= %1)").arg(TVivURParams::SqlDate(EndDueDate)));
}

// The calcer takes the opposite flag: currentOnly false means a run over all masters. The print
// passes true, as it fills the sums for one master at a time.
void TDueDateLedgerParams::Calculate(TWaitForm* wait, TDataSet* masters, TDataSet* ledgerRows, TDataSet* dayRows,
                                     bool currentOnly) {
  TDueDateLedgerCalcer calc(wait, ledgerRows, dayRows, masters, *this);
  calc.Run(!currentOnly);
}

// The due range and the hide choices are copied just from another due date ledger; from any other
// report's params the base's part is taken and these five fields keep their values.
void TDueDateLedgerParams::AssignParams(const TBaseTransMDRepParams& source) {
  TDateLedgerMDRepParams::AssignParams(source);
  if (auto* s = dynamic_cast<const TDueDateLedgerParams*>(&source)) {
    StDueDate = s->StDueDate;
    EndDueDate = s->EndDueDate;
    HideNoDue = s->HideNoDue;
    HideOldDue = s->HideOldDue;
    HideWillDue = s->HideWillDue;
  }
}

// Mind the order of the dates: the period's end comes before its start here, while
// AddDueDrillDownCondition takes the start first.
void TDueDateLedgerParams::AddDrillDownCondition(int lineKind, TFilterDef* filter, TDateTime periodEnd,
                                                 TDateTime periodStart) const {
  AddDueDrillDownCondition(lineKind, filter, StDueDate, EndDueDate, periodStart, periodEnd);
}

namespace {

// Keys of the tables' own integers, written as numbers.
QString keyList(const std::vector<int>& keys) {
  // An empty list gives empty text and would leave "in ()" in the statement, so readSums hands
  // over packets and parts that hold at least one key.
  QStringList list;
  list.reserve(int(keys.size()));
  for (int k : keys)
    list << QString::number(k);
  return list.join(QStringLiteral(", "));
}

}  // namespace

// Selects the keys of the masters to be printed, with the master query's own tables and
// conditions. The text begins at the column list, without the word select, and the key is the
// first column because readSums reads it by position.
QString TDueDateLedgerParams::PrintMasterKeysSQL(TDataSetDef* masterDef) const {
  QString sql = QStringLiteral("%1.%2 ").arg(masterDef->TableName, QLatin1String(Detail ? "det_Key" : "acc_Key")) +
                masterDef->GetFromClause();
  if (!masterDef->WhereClause.trimmed().isEmpty())
    sql += QStringLiteral(" where ") + masterDef->WhereClause;
  return sql;
}

// Pairs the given masters with the accounts or details whose lines they gather by code. Empty
// text, at LevelMode 0, tells the caller that a master is its own single member. readSums reads
// the columns by position, master first and member second, so their order must stay.
QString TDueDateLedgerParams::MemberPairsSQL(const std::vector<int>& masterKeys) {
  if (static_cast<TMstTreeParams&>(MasterParams()).LevelMode == 0)
    return QString();
  const char* table = Detail ? "_Dets" : "_Accs";
  const char* prefix = Detail ? "det" : "acc";
  // The screen's test of a line's code against its master's, the master's
  // code taken from its row.
  const QString code = QStringLiteral("%1_Code").arg(QLatin1String(prefix));
  // The condition is written with a parameter for the master's code, such as ":acc_Code";
  // replacing it with "m.acc_Code" turns the test for one master into a join over many.
  const QString under = CodePrefixCondition(QStringLiteral("a.") + code, code)
                            .replace(QLatin1Char(':') + code, QStringLiteral("m.") + code);
  return QStringLiteral(
             "m.%1_Key as tr_MasterKey, a.%1_Key as tr_MemberKey from %2 m inner join %2 a on %3 "
             "where m.%1_Key in (%4)")
      .arg(QLatin1String(prefix), QLatin1String(table), under, keyList(masterKeys));
}

// The line columns in which a member key may stand: the account column, or the detail columns of
// the chosen levels. With levels 1 and 3 chosen these are tr_Det1Key and tr_Det3Key; with none the
// list is empty and readSums stops early.
QStringList TDueDateLedgerParams::MemberColumns() {
  if (!Detail)
    return {QStringLiteral("tr_AccKey")};
  QStringList columns;
  for (int level = 1; level <= 5; ++level)
    if (ArtParams().HasDetLevel(level))
      columns << QStringLiteral("tr_Det%1Key").arg(level);
  return columns;
}

// Sums debit and credit per member, line kind and effective due date. The member columns come
// first in the result, so the caller can hand the sums on to the masters a member belongs to.
QString TDueDateLedgerParams::GroupedDaySumsSQL(TDataSetDef* dayDef, const std::vector<int>& memberKeys) {
  QString from = dayDef->GetFromClause();
  // The statement below writes its own "from", so the clause's leading word and space, five
  // characters, are cut off; this relies on the clause beginning with exactly that.
  from.remove(0, 5);  // "from "
  const QString kind = LineKindSQL(), due = EffDueDateSQL();
  const QStringList columns = MemberColumns();
  const QString keys = keyList(memberKeys);
  QString members;
  // The columns are joined with "or", since a line belongs to a member that stands at any of the
  // chosen levels.
  for (const QString& c : columns)
    TOrvaVQParams::AddOrCondition(members, QStringLiteral("%1 in (%2)").arg(c, keys));
  QString where;
  TOrvaVQParams::AddAndCondition(where, members.isEmpty() ? QStringLiteral("1 = 0") : members);
  TOrvaVQParams::AddAndCondition(where, DayLinesWhere(false));
  const QString group = columns.join(QStringLiteral(", "));
  // The kind and date expressions are repeated in the group by rather than named by their aliases.
  // One arg call fills all five places in a single pass, so a percent sign and digit inside an
  // inserted condition is not taken for another place; chained calls would lose that.
  return QStringLiteral(
             "select %5, %1 as tr_LineKind, %2 as tr_EffDueDate, sum(tr_Deb) as bal_Deb, sum(tr_Cre) as bal_Cre "
             "from %3 where %4 group by %5, %1, %2")
      .arg(kind, due, from, where, group);
}

TAccDueDateLedgerParams::TAccDueDateLedgerParams()
    : TDueDateLedgerParams(false, DueDateLedgerDD(false).DataDef, DueDateLedgerDD(false).dsd_Ledger,
                           AccDueDateLedgerImage, AccDueDateLedgerKind) {}

TDetDueDateLedgerParams::TDetDueDateLedgerParams()
    : TDueDateLedgerParams(true, DueDateLedgerDD(true).DataDef, DueDateLedgerDD(true).dsd_Ledger,
                           DetDueDateLedgerImage, DetDueDateLedgerKind) {}

// ---- the calculator ----

TDueDateLedgerCalcer::TDueDateLedgerCalcer(TWaitForm* wait, TDataSet* reportRows, TDataSet* sums, TDataSet* masters,
                                           const TDueDateLedgerParams& params)
    : wait_(wait),
      rows_(reportRows),
      sums_(sums),
      masters_(masters),
      kind_(params.DateLedgerKind),
      appearance_(params.DateLedgerAppCtrl),
      showDates_(params.DateLedgerShowDates) {}

// Finds the period that contains a date. For Christian months, 17 March gives 1 March as the first
// day, and the last day is then derived from that first day, not from the date. The time of day is
// dropped beforehand.
void TDueDateLedgerCalcer::PeriodBounds(int kind, TDateTime date, TDateTime& first, TDateTime& last) {
  if (!supportedKind(kind))
    throw Exception(QString::fromLatin1(SDueKindNotSupported));
  const TDateTime d = ddlDay(date);
  int y, m, dd;
  switch (kind) {
    case dlkSolarMonths:
      DecodeSolarDate(DateTimeToSolar(d), y, m, dd);
      first = SolarToDateTime(EncodeSolarDate(y, m, 1));
      break;
    case dlkChristianMonths:
      DecodeDate(d, y, m, dd);
      first = EncodeDate(y, m, 1);
      break;
    case dlkDays: first = d; break;
    // Fiscal years are the one kind left here. Their start comes from the system information, so
    // this branch can't work without the application object and raises instead.
    default: {
      TAccCltApp* a = AccCltApp();
      if (!a)
        throw Exception(QStringLiteral("Sys Error: fiscal periods need the application object"));
      first = ddlDay(a->SysInf().GetFiscalYearStartOf(d));
      break;
    }
  }
  last = TDateLedgerCalcer::GetFirstPeriodEnd(kind, 0, first);
}

// Looks the fields up once per run, so that calcMaster doesn't search by name for every sum.
void TDueDateLedgerCalcer::bindFields() {
  fDeb_ = sums_->FieldByName(QStringLiteral("bal_Deb"));
  fCre_ = sums_->FieldByName(QStringLiteral("bal_Cre"));
  fLineKind_ = sums_->FieldByName(QStringLiteral("tr_LineKind"));
  fDueDate_ = sums_->FieldByName(QStringLiteral("tr_EffDueDate"));
  out_.Bind(rows_);
}

void TDueDateLedgerCalcer::Run(bool allMasters) {
  bindFields();
  dueledgers::TCalcScope scope(masters_, rows_);
  total_ = done_ = 0;
  // Moving through the masters changes which sums the detail set shows, so the full count for the
  // progress bar takes a pass of its own before the calculation.
  if (allMasters)
    for (masters_->First(); !masters_->Eof(); masters_->Next())
      total_ += sums_->RecordCount();
  else
    total_ = sums_->RecordCount();
  if (wait_)
    StartWaitCalc(wait_, SCalcFinalProcessing, total_);
  if (allMasters) {
    for (masters_->First(); !masters_->Eof(); masters_->Next())
      calcMaster();
    masters_->First();
  } else {
    calcMaster();
  }
  rows_->First();
}

// Folds one master's ordered sums into rows. Take Christian months and debits of 100 without due
// date, 40 on 5 March, 10 on 20 March and 30 on 2 April. The change of kind writes 100, the April
// date closes March with 50, and the last flush writes 30; the running debits are 100, 150 and
// 180. Totals and numbering start afresh for each master.
void TDueDateLedgerCalcer::calcMaster() {
  periodDeb_ = periodCre_ = runDeb_ = runCre_ = Currency();
  periodNumber_ = 1;
  currentKind_ = dueNoDue;
  // A last day of 0 marks that no period is open yet, so the first date inside the range always
  // sets the bounds.
  periodFirst_ = periodLast_ = 0;
  for (sums_->First(); !sums_->Eof(); sums_->Next()) {
    const int kind = fLineKind_->IsNull() ? dueNoDue : fLineKind_->AsInteger();
    if (kind != currentKind_) {
      flush();
      currentKind_ = kind;
    }
    if (kind == dueInRange) {
      const TDateTime date = fDueDate_->IsNull() ? 0 : ddlDay(fDueDate_->AsDateTime());
      // The row gathered so far has to be written before the bounds move, because flush captions
      // it with the old ones. Right after a change of kind the sums are already zero, and Skip
      // decides about that empty flush.
      if (periodLast_ == 0 || date < periodFirst_ || date > periodLast_) {
        flush();
        PeriodBounds(kind_, date, periodFirst_, periodLast_);
      }
    }
    // Added after the flushes above, so a sum that opens a new period counts in that period and
    // not in the one just written.
    const Currency deb = ServerSumAmount(fDeb_), cre = ServerSumAmount(fCre_);
    periodDeb_ += deb;
    periodCre_ += cre;
    runDeb_ += deb;
    runCre_ += cre;
    ++done_;
    // Progress is shown on the 1st, 6th, 11th sum and so on; a cancel is noticed at these points
    // and ends the run through the silent abort exception.
    if (wait_ && done_ % 5 == 1) {
      wait_->SetProgress(total_, done_);
      ProcessMessages();
      if (wait_->Cancelled())
        Abort();
    }
  }
  // No later sum closes the last row, so it is written here; without this the final period would
  // be missing.
  flush();
}

// Writes the gathered row and clears its sums. They are cleared before the skip test, so a row
// left out doesn't leak its amounts into the next one. The running totals are kept by calcMaster
// and still include what was skipped.
void TDueDateLedgerCalcer::flush() {
  const Currency d = periodDeb_, c = periodCre_;
  periodDeb_ = periodCre_ = Currency();
  if (TPeriodRowFields::Skip(appearance_, d, c))
    return;
  rows_->Append();
  // The line kind is the row's key on screen; IsOpeningRow and the drill-down read it back from
  // tr_Key.
  if (out_.Key)
    out_.Key->SetAsInteger(currentKind_);
  QString fa, en;
  if (currentKind_ == dueInRange) {
    TDateLedgerCalcer::GetPeriodCaptions(kind_, periodNumber_, periodFirst_, periodLast_, showDates_, fa, en);
    out_.SetPeriod(periodNumber_, periodFirst_, periodLast_);
    // The number advances just for periods that are written: when the second period is skipped,
    // the third one gets number 2.
    ++periodNumber_;
  } else {
    DueSummaryTexts(currentKind_, fa, en);
  }
  out_.Finish(rows_, fa, en, d, c, runDeb_, runCre_);
}

// ---- the screen ----

VIVUR_DEFINE_CLASS(TDueDateLedgerCDSFrame, TDateLedgerMDRepCDSFrame, nullptr,
                   [](TClassBuilder<TDueDateLedgerCDSFrame>& b) {
                     b.Method("btn_DetViewClick", &TDueDateLedgerCDSFrame::btn_DetViewClick);
                   })
VIVUR_DEFINE_CLASS(TAccDueDateLedgerCDSFrame, TDueDateLedgerCDSFrame, nullptr,
                   [](TClassBuilder<TAccDueDateLedgerCDSFrame>&) {})
VIVUR_DEFINE_CLASS(TDetDueDateLedgerCDSFrame, TDueDateLedgerCDSFrame, nullptr,
                   [](TClassBuilder<TDetDueDateLedgerCDSFrame>&) {})

TDueDateLedgerCDSFrame::TDueDateLedgerCDSFrame(std::unique_ptr<TDueDateLedgerParams> params)
    : TDateLedgerMDRepCDSFrame(std::move(params)) {}

void TDueDateLedgerCDSFrame::DoCreate() {
  TDateLedgerMDRepCDSFrame::DoCreate();
  // One action on a row: its slice of due dates; the set balances of the
  // date ledgers' menu have no meaning here.
  if (btn_DetView) {
    btn_DetView->SetStyle(tbsButton);
    btn_DetView->SetDropdownMenu(nullptr);
    btn_DetView->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  }
  if (mi_SetTrans)
    mi_SetTrans->OnClick = [this](TObject* s) { btn_DetViewClick(s); };
  if (mi_SetBal)
    mi_SetBal->SetVisible(false);
  // The caption and the grid's double click belong to a running screen, so a design instance stops
  // here.
  if (DesignInstance)
    return;
  SetCaption(u(DueParams().Detail ? SDetDueDateLedgerCaption : SAccDueDateLedgerCaption));
  if (TZfdDBGrid* grid = GetDetGrid())
    grid->OnDblClick = [this](TObject* s) { btn_DetViewClick(s); };
}

// Enter without Ctrl, Shift or Alt opens the row like a double click. The key is set to 0 so that
// it isn't handled a second time; other keys, and design instances, go to the base.
void TDueDateLedgerCDSFrame::FrameKeyDown(quint16& key, TShiftState shift) {
  if (key == 13 && !(shift & ((1u << ssCtrl) | (1u << ssShift) | (1u << ssAlt))) && !DesignInstance) {
    key = 0;
    btn_DetViewClick(nullptr);
    return;
  }
  TDateLedgerMDRepCDSFrame::FrameKeyDown(key, shift);
}

// The three summary rows count as opening rows, since they stand for no period; an empty or closed
// set has none.
bool TDueDateLedgerCDSFrame::IsOpeningRow() {
  TOrvaCDS* rows = LinesCDS();
  return rows && rows->Active() && !rows->IsEmpty() && currentInt(rows, "tr_Key") != dueInRange;
}

// Opens the lines behind the current row, with the report's own voucher choice and filter plus the
// row's due date condition.
void TDueDateLedgerCDSFrame::btn_DetViewClick(TObject*) {
  TOrvaCDS* rows = LinesCDS();
  if (!rows || !rows->Active() || rows->IsEmpty())
    return;
  // A missing or null date reads as 0, which the condition builder takes as an open bound.
  auto date = [rows](const char* name) {
    const TField* f = rows->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
  };
  // Works on a copy, so the row's condition doesn't stay in the report's own filter. The guard
  // frees the copy on return and also when opening raises.
  TFilterDef* filter = Create<TFilterDef>(nullptr);
  struct Free {
    TFilterDef* f;
    ~Free() { f->Free(); }
  } guard{filter};
  filter->Assign(DueParams().DetFilter());
  DueParams().AddDrillDownCondition(currentInt(rows, "tr_Key"), filter, date("dl_EndDate"), date("dl_StDate"));
  ShowPeriodOperations(DueParams().ArtParams(), filter);
}

TAccDueDateLedgerCDSFrame::TAccDueDateLedgerCDSFrame()
    : TDueDateLedgerCDSFrame(std::make_unique<TAccDueDateLedgerParams>()) {}

TReportDlg* TAccDueDateLedgerCDSFrame::CreateReportDlg() { return Create<TAccDueDateLedgerDlg>(nullptr); }

TPrnTemplate* TAccDueDateLedgerCDSFrame::CreatePrnTemplate() { return Create<TAccDueDateLedgerPrnTmpl>(nullptr); }

TZpdPrintDlg* TAccDueDateLedgerCDSFrame::CreatePrnDlg() { return Create<TAccDueDateLedgerPrnDlg>(nullptr); }

// Without a current account nothing opens; otherwise the operations report floats when this one
// does.
void TAccDueDateLedgerCDSFrame::ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {
  const int key = GetCurrentAccKey();
  if (key > 0)
    ShowAccTransMDRep(key, &period, filter, 0, Floating);
}

TDetDueDateLedgerCDSFrame::TDetDueDateLedgerCDSFrame()
    : TDueDateLedgerCDSFrame(std::make_unique<TDetDueDateLedgerParams>()) {}

TReportDlg* TDetDueDateLedgerCDSFrame::CreateReportDlg() { return Create<TDetDueDateLedgerDlg>(nullptr); }

TPrnTemplate* TDetDueDateLedgerCDSFrame::CreatePrnTemplate() { return Create<TDetDueDateLedgerPrnTmpl>(nullptr); }

TZpdPrintDlg* TDetDueDateLedgerCDSFrame::CreatePrnDlg() { return Create<TDetDueDateLedgerPrnDlg>(nullptr); }

void TDetDueDateLedgerCDSFrame::ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) {
  const int key = GetCurrentDetKey();
  if (key > 0)
    ShowDetTransMDRep(key, &period, filter, 0, Floating);
}

// ---- the prints ----

VIVUR_DEFINE_CLASS(TDueDateLedgerPrnTmpl, TDateLedgerMDRepPrnTmpl, nullptr, [](TClassBuilder<TDueDateLedgerPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TAccDueDateLedgerPrnTmpl, TDueDateLedgerPrnTmpl, nullptr,
                   [](TClassBuilder<TAccDueDateLedgerPrnTmpl>&) {})
VIVUR_DEFINE_CLASS(TDetDueDateLedgerPrnTmpl, TDueDateLedgerPrnTmpl, nullptr,
                   [](TClassBuilder<TDetDueDateLedgerPrnTmpl>&) {})

namespace {

// Called while the base's constructor arguments are evaluated, so a user without the report's or
// the print's facility is stopped before the template is built.
TDataSetDef* dueRowsWithRights(bool detail) {
  TAccCltApp& a = app();
  a.RequireRight(detail ? FacDetDueDateLedger : FacAccDueDateLedger);
  a.RequireRight(FacPrintDueDateLedgers);
  return DueDateLedgerDD(detail).dsd_Ledger;
}

}  // namespace

TDueDateLedgerPrnTmpl::TDueDateLedgerPrnTmpl(TComponent* owner, bool detail)
    : TDateLedgerMDRepPrnTmpl(owner, detail, detail ? DetDueDateLedgerKind : AccDueDateLedgerKind,
                              dueRowsWithRights(detail), DueDateLedgerDD(detail).DataDef),
      MembersPerStatement(TProviderDataSet::BatchKeyCount) {
  // A virtual call in a constructor reaches this class's version, not a descendant's. That is why
  // CreateParams chooses the account or detail params by the Detail flag.
  Params = CreateParams();
}

TDueDateLedgerPrnTmpl::~TDueDateLedgerPrnTmpl() = default;

void TDueDateLedgerPrnTmpl::PrepareQuery() {
  TDateLedgerMDRepPrnTmpl::PrepareQuery();
  // Sums of an earlier query may belong to other masters or another range; DSFirst reads them
  // anew.
  sums_.reset();
  // The empty report rows of a packet of masters come in one statement.
  DynCDS->PacketRecords = TProviderDataSet::BatchKeyCount;
  TDataSetDef* ddlDay = DynCDS->GetDataSetDef(DueParams().LedgerDataSetDef());
  QString key = QString::fromLatin1(Detail ? "det_Key" : "acc_Key");
  // The key is requested even when the printed form doesn't use it, because the sums are assigned
  // to masters by key.
  if (MasterDef->FindField(key))
    MasterDef->UseField(key, nullptr, QString());
  // The sums of all masters come with the first master (DSFirst), never
  // with each master: a master that gathers its lines by code read them
  // with a statement of its own, and one statement joining every master to
  // the lines ran past the statement time limit.
  MasterDef->RemoveDetail(ddlDay);
  LinkCalculatedRows(LinesDef, Detail);
  // The definitions were changed after the base prepared them, so XML made from them earlier no
  // longer fits.
  DynCDS->MarkXMLStale();
}

// Reads the sums when the master set itself goes to its first record, and then calculates that
// master's rows. Other data sets pass through here too and must not trigger another reading.
void TDueDateLedgerPrnTmpl::DSFirst(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSFirst(dataSet);
  if (dataSet == DynCDS.get())
    sums_ = readSums();
  calcCurrent(dataSet);
}

void TDueDateLedgerPrnTmpl::DSNext(TDataSet* dataSet) {
  TBaseTransMDRepPrnTmpl::DSNext(dataSet);
  calcCurrent(dataSet);
}

// Collects the day sums of all printed masters in three steps: the master keys, the members of a
// packet of masters, and the grouped sums of those members. The result is kept in sums_, from
// which calcCurrent takes one master at a time.
std::unique_ptr<TMasterDayTotals> TDueDateLedgerPrnTmpl::readSums() {
  TDueDateLedgerParams& p = DueParams();
  TDataSetDef* ddlDay = DynCDS->GetDataSetDef(p.LedgerDataSetDef());
  TClientDataSet read;
  ReadServerRows(DynCDS.get(), p.PrintMasterKeysSQL(MasterDef), {}, read);
  std::vector<int> keys;
  for (read.First(); !read.Eof(); read.Next())
    keys.push_back(read.Fields()[0]->AsInteger());
  auto sums = std::make_unique<TMasterDayTotals>(QStringLiteral("tr_MasterKey"), QStringLiteral("tr_EffDueDate"));
  const QStringList columns = p.MemberColumns();
  // With no member column no line can belong to a master, so the totals stay empty and no
  // statement is sent.
  if (columns.isEmpty())
    return sums;
  // A packet of masters at a time: their members (by code, one statement;
  // else each master itself), then the sums of the members' lines grouped
  // by member, each statement reaching the lines of a part of the members
  // by key.
  const size_t packet = size_t(TProviderDataSet::BatchKeyCount);
  // Were the packet 100, then 250 masters would be handled as 100, 100 and 50; the min keeps the
  // last slice within the list.
  for (size_t first = 0; first < keys.size(); first += packet) {
    const std::vector<int> masters(keys.begin() + std::ptrdiff_t(first),
                                   keys.begin() + std::ptrdiff_t(std::min(keys.size(), first + packet)));
    // Maps a member to its masters. When both a group and its parent are printed, an account below
    // them has two entries, and its lines count for both though they are read once.
    std::unordered_map<int, std::vector<int>> mastersOf;
    const QString pairs = p.MemberPairsSQL(masters);
    if (pairs.isEmpty()) {
      for (int m : masters)
        mastersOf[m].push_back(m);
    } else {
      TClientDataSet pairRows;
      ReadServerRows(DynCDS.get(), pairs, {}, pairRows);
      for (pairRows.First(); !pairRows.Eof(); pairRows.Next())
        mastersOf[pairRows.Fields()[1]->AsInteger()].push_back(pairRows.Fields()[0]->AsInteger());
    }
    std::vector<int> members;
    members.reserve(mastersOf.size());
    for (const auto& [member, of] : mastersOf)
      members.push_back(member);
    // Without members there is nothing to sum, and the key list of the statement would be empty.
    if (members.empty())
      continue;
    // The map has no order; sorting makes a part cover one stretch of keys, whose first and last
    // are passed along as its limits.
    std::sort(members.begin(), members.end());
    // A setting of 0 or less would keep the loop below from advancing, so a part has at least one
    // member.
    const size_t per = size_t(std::max(1, MembersPerStatement));
    for (size_t from = 0; from < members.size(); from += per) {
      const std::vector<int> part(members.begin() + std::ptrdiff_t(from),
                                  members.begin() + std::ptrdiff_t(std::min(members.size(), from + per)));
      sums->ReadByMembers(DynCDS.get(), p.GroupedDaySumsSQL(ddlDay, part), columns, mastersOf, part.front(),
                          part.back());
    }
  }
  return sums;
}

// Fills the report rows for the master the print stands on. It does nothing for other data sets,
// past the end, or before the sums have been read.
void TDueDateLedgerPrnTmpl::calcCurrent(TDataSet* dataSet) {
  if (dataSet != DynCDS.get() || DSEof(dataSet) || !sums_)
    return;
  TDataSet* rows = LinesDataSet();
  if (rows && rows->Active())
    DueParams().Calculate(WaitForm, dataSet, rows, sums_->Fill(dataSet, Detail), true);
}

// Here a missing facility raises instead of showing a message, and it does so before the base
// creates the parameters.
void TDueDateLedgerPrnTmpl::CreateParams(TDataDef* dataDef) {
  TAccCltApp& a = app();
  a.CheckRight(Detail ? FacDetDueDateLedger : FacAccDueDateLedger);
  a.CheckRight(FacPrintDueDateLedgers);
  TBaseTransMDRepPrnTmpl::CreateParams(dataDef);
}

std::unique_ptr<TBaseTransMDRepParams> TDueDateLedgerPrnTmpl::CreateParams() {
  if (Detail)
    return std::make_unique<TDetDueDateLedgerParams>();
  return std::make_unique<TAccDueDateLedgerParams>();
}

// ---- openers ----

namespace {

// With the dialog: a key no master has leaves the master to choose.
template <class Frame>
Frame* showDue(int facility, bool detail, int key) {
  app().RequireRight(facility);
  return runFrame(
      Create<Frame>(),
      [&](Frame* f) {
        // The menu passes -1, which leaves the master unset for the dialog to choose.
        if (key <= 0)
          return;
        auto& m = static_cast<TMstTreeParams&>(f->DueParams().MasterParams());
        if (detail)
          static_cast<TMstDetParams&>(m).SetDetKey(key);
        else
          static_cast<TMstAccParams&>(m).SetAccKey(key);
      },
      true, false);
}

// Opens without a dialog for one given master. The caller's voucher choice and filter are copied
// into the new frame's params before it runs, so later changes in the calling report don't depend
// on this one.
template <class Frame>
Frame* openDue(int facility, bool detail, int key, const TArtParams* artParams, bool floating,
               const TFilterDef* filter) {
  app().RequireRight(facility);
  return runFrame(
      Create<Frame>(),
      [&](Frame* f) {
        TDueDateLedgerParams& p = f->DueParams();
        SetMasterKey(p, detail, key);
        if (artParams) {
          // A caller's choice keeps the report's own reading of the lines:
          // due dates are carried by partial lines.
          p.ArtParams().Assign(*artParams);
          p.ArtParams().OpeningSpecial = true;
          p.ArtParams().Untotalize = true;
        }
        if (filter)
          p.DetFilter()->Assign(filter);
      },
      false, floating);
}

}  // namespace

TAccDueDateLedgerCDSFrame* TAccDueDateLedgerCDSFrame::ShowAccDueDateLedger(int accKey) {
  return showDue<TAccDueDateLedgerCDSFrame>(FacAccDueDateLedger, false, accKey);
}

TAccDueDateLedgerCDSFrame* TAccDueDateLedgerCDSFrame::OpenAccDueDateLedger(int accKey, const TArtParams* artParams,
                                                                           bool floating, const TFilterDef* filter) {
  return openDue<TAccDueDateLedgerCDSFrame>(FacAccDueDateLedger, false, accKey, artParams, floating, filter);
}

TDetDueDateLedgerCDSFrame* TDetDueDateLedgerCDSFrame::ShowDetDueDateLedger(int detKey) {
  return showDue<TDetDueDateLedgerCDSFrame>(FacDetDueDateLedger, true, detKey);
}

TDetDueDateLedgerCDSFrame* TDetDueDateLedgerCDSFrame::OpenDetDueDateLedger(int detKey, const TArtParams* artParams,
                                                                           bool floating, const TFilterDef* filter) {
  return openDue<TDetDueDateLedgerCDSFrame>(FacDetDueDateLedger, true, detKey, artParams, floating, filter);
}

// The menu item and the toolbar button of a report run the same command, which opens it docked
// with the dialog and no master chosen.
void RegisterDueDateLedgerReports() {
  for (const char* name : {"mi_AccDueDateLedger", "btn_AccDueDateLedger"})
    RegisterMainCommand(QString::fromLatin1(name), [] { TAccDueDateLedgerCDSFrame::ShowAccDueDateLedger(-1); });
  for (const char* name : {"mi_DetDueDateLedger", "btn_DetDueDateLedger"})
    RegisterMainCommand(QString::fromLatin1(name), [] { TDetDueDateLedgerCDSFrame::ShowDetDueDateLedger(-1); });
}
