/*
 * Fills in the values of inventory report rows on the client: a date ledger's rows from day
 * totals, running remainders, the row of what came before the range, and line numbers. A static
 * Execute builds a calculator, whose Run walks the masters and, under each, the rows and day
 * totals belonging to the master's current record. The base class holds what they share: the
 * spreading of twelve sums over the row's fields, the progress window and the check for
 * cancelling. Those sums keep one fixed order, which the field tables, the column numbers and the
 * SQL here rely on. Change logging is switched off before anything is written, and the master
 * cursor is back on the first record at the end.
 */
#include "inventory/reports/ui/InvTransMDCalcers.h"

#include "accounting/ledgers/ui/DateLedgerCalcer.h"
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvMstParams.h"
#include "inventory/reports/ui/InvVQAggedParams.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/VivURParams.h"
#include "ui/framework/WaitForm.h"

#include <QHash>

#include <vector>

namespace {

// Indexed by column number, in the same order as icColumnAmount reads its argument; changing one
// without the other puts amounts under the wrong heading. The trailing underscore is there because
// the condition number is appended to the name.
const char* const kIcBases[InvAggedAmountKinds] = {
    "itr_DebAmount_",    "itr_CreAmount_",      "itr_DebPosAmount_",   "itr_CrePosAmount_", "itr_DebSUAmount_",
    "itr_CreSUAmount_",  "itr_DebPosSUAmount_", "itr_CrePosSUAmount_", "itr_DebPrice_",     "itr_CrePrice_",
    "itr_DebPosPrice_",  "itr_CrePosPrice_",    "itr_DebInHand_",      "itr_CreInHand_",    "itr_DebPosInHand_",
    "itr_CrePosInHand_", "itr_DebInDev_",       "itr_CreInDev_",       "itr_DebPosInDev_",  "itr_CrePosInDev_",
    "itr_RcvInDev_",     "itr_ExtInDev_"};

// The five bases of increase and decrease: their fields and the places of
// their sums.
struct TIcBase {
  const char *Deb, *Cre, *DebPos, *CrePos;
  // Places in the array of twelve sums, which differ from the order of the column numbers: value
  // stands at 2 and 3, special unit at 4 and 5.
  int DebAt, CreAt;
};
// changeFields looks up four fields per entry in this order and AddSums steps through them four at
// a time, so both follow this table.
const TIcBase kIcChangeBases[] = {
    {"itr_DebAmount", "itr_CreAmount", "itr_DebPosAmount", "itr_CrePosAmount", 0, 1},
    {"itr_DebPrice", "itr_CrePrice", "itr_DebPosPrice", "itr_CrePosPrice", 2, 3},
    {"itr_DebSUAmount", "itr_CreSUAmount", "itr_DebPosSUAmount", "itr_CrePosSUAmount", 4, 5},
    {"itr_DebInHand", "itr_CreInHand", "itr_DebPosInHand", "itr_CrePosInHand", 6, 7},
    {"itr_DebInDev", "itr_CreInDev", "itr_DebPosInDev", "itr_CrePosInDev", 8, 9},
};

// The sum a column number's component takes from the twelve sums: an
// increase, a decrease or one of their differences.
Currency icColumnAmount(int k, const Currency* v) {
  // Columns in fours over quantity, special unit, value, inventory and
  // deviation (the places of their increases among the sums); then the
  // receipts' and the issues' deviation.
  static const int bases[5] = {0, 4, 2, 6, 8};
  if (k >= 20)
    return v[k == 20 ? 10 : 11];
  // Column 6, for example: 6 / 4 is 1, so the increase is at place 4 and the decrease at 5; 6 % 4
  // is 2, so the result is v[4] - v[5], which suits itr_DebPosSUAmount_, the name at index 6.
  const int deb = bases[k / 4], cre = deb + 1;
  switch (k % 4) {
    case 0: return v[deb];
    case 1: return v[cre];
    case 2: return v[deb] - v[cre];
    default: return v[cre] - v[deb];
  }
}

// The order is that of the twelve sums, so a field's index here is its place in TSums. The SQL of
// the before-range row drops the first four characters, which turns itr_DebAmount into DebAmount.
const char* const kIcDayFields[12] = {"itr_DebAmount",   "itr_CreAmount",   "itr_DebPrice",  "itr_CrePrice",
                                      "itr_DebSUAmount", "itr_CreSUAmount", "itr_DebInHand", "itr_CreInHand",
                                      "itr_DebInDev",    "itr_CreInDev",    "itr_RcvInDev",  "itr_ExtInDev"};

void icLogOff(TDataSet* ds) {
  if (auto* c = dynamic_cast<TClientDataSet*>(ds))
    c->SetLogChanges(false);
}

QString icText(const char* s) { return QString::fromUtf8(s); }

// The rows the calculators write their worked-out values into.
TClientDataSet* clientRows(TDataSet* rows) {
  auto* c = dynamic_cast<TClientDataSet*>(rows);
  if (!c)
    throw Exception(QStringLiteral("Sys Error: a report calculator writes its rows into a client dataset"));
  return c;
}

}  // namespace

// ---- TInvLinesCalcNum ----

void TInvLinesCalcNum::Apply(TDataSet* rows, const QString& numCol) {
  // The field pointers are looked up again when the dataset, the version of its field list or the
  // number column changes; with pointers kept from a replaced field list the next call would reach
  // fields that are gone.
  if (rows_ != rows || version_ != rows->Fields().Version() || numCol_ != numCol) {
    rows_ = rows;
    version_ = rows->Fields().Version();
    numCol_ = numCol;
    calc_ = rows->FindField(QStringLiteral("art_CalcNum"));
    num_ = rows->FindField(numCol);
  }
  // A number that is null, zero or negative leaves art_CalcNum as it was.
  if (calc_ && num_ && !num_->IsNull() && num_->AsInteger() > 0)
    calc_->SetAsInteger(num_->AsInteger());
}

// ---- TInvTransMDBaseCalcer ----

TInvTransMDBaseCalcer::TInvTransMDBaseCalcer(const TInvTransMDCalcParams& params, TDataSet* masters, TDataSet* rows,
                                             TWaitForm* wait)
    : params_(params), masters_(masters), rows_(rows), wait_(wait) {
  if (!params_.Trans || !masters_ || !rows_)
    throw Exception(QStringLiteral("Sys Error: a report calculator without its parameters or datasets"));
}

// Looks at the amounts alone and not at their null marks.
bool TInvTransMDBaseCalcer::TSums::IsZero() const {
  for (const Currency& c : V)
    if (c != Currency())
      return false;
  return true;
}

// A field the row's definition lacks is passed over, so a report may leave out columns it doesn't
// show.
void TInvTransMDBaseCalcer::AddToField(const QString& fieldName, Currency amount) const {
  if (TField* f = rows_->FindField(fieldName))
    f->SetAsCurrency(f->AsCurrency() + amount);
}

QString TInvTransMDBaseCalcer::DetFieldName(int colNum) {
  if (colNum < 0 || colNum >= InvAggedAmountKinds)
    throw Exception(QStringLiteral("TInvTransMDBaseCalcer.FindDetCDSField: InValid ColNum"));
  return QLatin1String(kIcBases[colNum]);
}

// Gives 22 fields: four for each of the five bases, then the receipts' and the issues' deviation.
// A missing field stays in its place as a null pointer, so the positions hold. The lookup is
// repeated only when the version of the field list changes, because this runs for every set of
// sums added.
TField* const* TInvTransMDBaseCalcer::changeFields() const {
  const uint64_t version = rows_->Fields().Version();
  if (!change_.Found || change_.Version != version) {
    int i = 0;
    for (const TIcBase& b : kIcChangeBases)
      for (const char* n : {b.Deb, b.Cre, b.DebPos, b.CrePos})
        change_.F[i++] = rows_->FindField(QLatin1String(n));
    change_.F[i++] = rows_->FindField(QStringLiteral("itr_RcvInDev"));
    change_.F[i] = rows_->FindField(QStringLiteral("itr_ExtInDev"));
    change_.Version = version;
    change_.Found = true;
  }
  return change_.F;
}

// Adds to what the fields already hold, so several sets of sums can go into one row. An increase
// of 10 and a decrease of 4 add 10, 4, 6 and -6 to the base's four fields. With condNums, each
// column that names a condition also gets its amount in the field of that condition.
void TInvTransMDBaseCalcer::AddSums(const TSums& s, const int* condNums) const {
  auto add = [](TField* f, Currency amount) {
    if (f)
      f->SetAsCurrency(f->AsCurrency() + amount);
  };
  TField* const* f = changeFields();
  for (const TIcBase& b : kIcChangeBases) {
    TField* const* own = f;
    // Advanced before the skip below; otherwise a base without values would shift all later bases
    // onto the wrong fields.
    f += 4;
    // When both sums are null the four fields aren't touched, so a field that was null doesn't
    // become zero.
    if (s.Null[b.DebAt] && s.Null[b.CreAt])
      continue;
    const Currency deb = s.V[b.DebAt], cre = s.V[b.CreAt];
    add(own[0], deb);
    add(own[1], cre);
    add(own[2], deb - cre);
    add(own[3], cre - deb);
  }
  // After the five bases the pointer stands on the last two fields, the deviations at places 20
  // and 21.
  add(f[0], s.V[10]);
  add(f[1], s.V[11]);
  if (!condNums)
    return;
  // -1 means the column names no condition. Columns 0 to 3 and 4 to 7 are also left out when their
  // quantity or special-unit increase is null. Column 8 with condition 3 adds v[2] to
  // itr_DebPrice_3.
  for (int k = 0; k < InvAggedAmountKinds; ++k)
    if (condNums[k] >= 0 && !(k < 8 && s.Null[k < 4 ? 0 : 4]))
      AddToField(DetFieldName(k) + QString::number(condNums[k]), icColumnAmount(k, s.V));
}

// Abort raises the silent exception, so a cancelled calculation unwinds through Execute to its
// caller without a message, leaving the rows written so far.
void TInvTransMDBaseCalcer::CheckStop() const {
  if (wait_ && wait_->Cancelled())
    Abort();
}

void TInvTransMDBaseCalcer::Progress(int done) const {
  if (!wait_)
    return;
  // Reported every few rows, the percent moves a hundred times at most.
  const int percent = ProgressPercent(total_, done);
  if (percent == shownPercent_)
    return;
  shownPercent_ = percent;
  wait_->SetProgress(total_, done);
}

void TInvTransMDBaseCalcer::SecondWaitLine(const QString& text) const {
  if (wait_ && wait_->lbl_Mes2)
    wait_->lbl_Mes2->SetCaption(text);
}

// ---- TInvDateLedgerCalcer ----

TInvDateLedgerCalcer::TInvDateLedgerCalcer(const TInvTransMDCalcParams& params, TDataSet* masters, TDataSet* rows,
                                           TDataSet* dayTotals, TWaitForm* wait)
    : TInvTransMDBaseCalcer(params, masters, rows, wait), days_(dayTotals) {
  if (!days_)
    throw Exception(QStringLiteral("Sys Error: a date ledger without its day totals"));
}

void TInvDateLedgerCalcer::Execute(const TInvTransMDCalcParams& params, TDataSet* masters, TWaitForm* wait,
                                   TDataSet* rows, TDataSet* dayTotals) {
  TInvDateLedgerCalcer c(params, masters, rows, dayTotals, wait);
  c.Run();
}

// Works out the first and last day the ledger covers. Within a single year both ends are held
// inside that year, and an end not given takes the year's own. Over several years only the start
// is limited, to the system's start date.
void TInvDateLedgerCalcer::GetRange(const TInvAggedTransParams& t, TDateTime lastSheetDate, TDateTime& first,
                                    TDateTime& last) {
  if (t.SingleFY) {
    const TDateTime fyFirst = t.FYDate, fyLast = t.FYEndDate();
    first = t.StDate > 0 ? t.StDate : fyFirst;
    if (first < fyFirst)
      first = fyFirst;
    last = t.EndDate > 0 ? t.EndDate : fyLast;
    if (last > fyLast)
      last = fyLast;
  } else {
    first = t.StDate;
    last = t.EndDate;
    const TDateTime sysStart = TVivURParams::App().SysInf().StartDate;
    if (first < sysStart)
      first = sysStart;
  }
  // An end that is missing or later than the last sheet becomes the last sheet's date. If there is
  // no last sheet date either, the end stays zero.
  if (int(last) == 0 || (int(lastSheetDate) != 0 && last > lastSheetDate))
    last = lastSheetDate;
  // The time of day is cut off, since the day totals are compared as whole days.
  first = TDateTime(int(first));
  last = TDateTime(int(last));
}

void TInvDateLedgerCalcer::Run() {
  icLogOff(masters_);
  icLogOff(rows_);
  total_ = 0;
  // The record count belongs to the current master, so the total has to be gathered by walking the
  // masters once beforehand.
  for (masters_->First(); !masters_->Eof(); masters_->Next())
    total_ += days_->RecordCount();
  SecondWaitLine(icText(SInvCalcDateLedgerWait).arg(total_));
  GetRange(*params_.Trans, params_.Trans->LastDate(), rangeFirst_, rangeLast_);
  // The day totals' fields are required.
  for (const char* n : kIcDayFields)
    days_->FieldByName(QLatin1String(n));
  days_->FieldByName(QStringLiteral("AggDate"));
  days_->FieldByName(QStringLiteral("itr_Unit"));
  for (masters_->First(); !masters_->Eof(); masters_->Next())
    calcMaster();
  masters_->First();
  // The rows were appended as the day totals came, unit by unit; the index shows them by period
  // and then by unit.
  if (auto* c = dynamic_cast<TClientDataSet*>(rows_))
    c->SetIndexFieldNames(QStringLiteral("dl_StDate;itr_Unit"));
}

// Gathers one master's day totals into period rows. It expects the days of a unit together and in
// ascending date order, because a period is only ever moved forward within a unit. A row is held
// in row_ until a day outside its period or unit arrives, and is written then.
void TInvDateLedgerCalcer::calcMaster() {
  if (days_->RecordCount() == 0)
    return;
  // Periods and row numbers start over for each master, so tr_Key is unique only within its
  // master.
  periodNumber_ = 1;
  rowNumber_ = 1;
  currentUnit_ = -1;
  pending_ = false;
  const TInvAggedTransParams& t = *params_.Trans;
  periodFirst_ = rangeFirst_;
  periodLast_ = TDateLedgerCalcer::GetFirstPeriodEnd(t.DateKind, t.DayCount, rangeFirst_);
  std::vector<TField*> sums;
  for (const char* n : kIcDayFields)
    sums.push_back(days_->FieldByName(QLatin1String(n)));
  TField* dateField = days_->FieldByName(QStringLiteral("AggDate"));
  TField* unitField = days_->FieldByName(QStringLiteral("itr_Unit"));
  std::vector<TField*> cols;
  for (int k = 0; k < InvAggedAmountKinds; ++k)
    cols.push_back(days_->FindField(QStringLiteral("ColNum%1").arg(k)));
  for (days_->First(); !days_->Eof(); days_->Next()) {
    TSums s;
    for (size_t i = 0; i < sums.size(); ++i)
      s.V[i] = sums[i]->AsCurrency();
    // A null unit becomes 0, and flushRow then leaves the row's unit fields empty.
    const int unit = unitField->IsNull() ? 0 : unitField->AsInteger();
    // A day whose sums are all zero opens no row, so a period made up of such days doesn't appear
    // in the ledger.
    if (!s.IsZero()) {
      const TDateTime date = TDateTime(int(dateField->AsDateTime()));
      if (!(pending_ && date >= periodFirst_ && date <= periodLast_ && unit == currentUnit_))
        startRow(date, unit);
      std::vector<int> conds(InvAggedAmountKinds, -1);
      // Without designed columns no line names a condition.
      if (t.AggKind != 0)
        for (int k = 0; k < InvAggedAmountKinds; ++k)
          if (cols[size_t(k)] && !cols[size_t(k)]->IsNull())
            conds[size_t(k)] = cols[size_t(k)]->AsInteger();
      // Each day's line is kept with its own condition numbers, since lines of the same period may
      // fall under different conditions and can't be merged beforehand.
      row_.Sums.emplace_back(s, conds);
      change_ += s.V[1] - s.V[0];
    }
    CheckStop();
    if (++done_ % 5 == 0)
      Progress(done_);
    currentUnit_ = unit;
  }
  // The last row has no later day to push it out.
  flushRow();
}

void TInvDateLedgerCalcer::startRow(TDateTime date, int unit) {
  // Must come before change_ is cleared and the period moves: the old row's test for a remainder
  // still reads change_.
  flushRow();
  const TInvAggedTransParams& t = *params_.Trans;
  change_ = Currency();
  if (unit != currentUnit_) {
    periodNumber_ = 1;
    periodFirst_ = rangeFirst_;
    periodLast_ = TDateLedgerCalcer::GetFirstPeriodEnd(t.DateKind, t.DayCount, rangeFirst_);
  }
  // Steps over periods without movement but counts them. With monthly periods and a first movement
  // in the third month, the first row carries number 3 and the dates of that month.
  while (date > periodLast_) {
    ++periodNumber_;
    TDateLedgerCalcer::GetNextPeriod(t.DateKind, t.DayCount, periodLast_, periodFirst_, periodLast_);
  }
  row_ = TPendingRow();
  row_.Key = rowNumber_++;
  row_.Unit = unit;
  row_.First = periodFirst_;
  // Only the row's own end is cut to the range; periodLast_ keeps the full period, from which the
  // next one is worked out.
  row_.Last = periodLast_ > rangeLast_ ? rangeLast_ : periodLast_;
  // Day and day-run kinds never ask for dates in their captions, whatever ShowDates says.
  const bool dates = t.ShowDates && t.DateKind != dlkDays && t.DateKind != dlkDayRuns;
  TDateLedgerCalcer::GetPeriodCaptions(t.DateKind, periodNumber_, row_.First, row_.Last, dates, row_.Desc, row_.ODesc);
  pending_ = true;
}

// Writes the held row, if there is one. The mark is cleared first, so a row that is then hidden
// isn't considered again.
void TInvDateLedgerCalcer::flushRow() {
  if (!pending_)
    return;
  pending_ = false;
  const TInvAggedTransParams& t = *params_.Trans;
  // A period whose increases and decreases cancel out has no remainder to
  // show.
  if (t.GroupByUnit && t.HideNoRemains && change_ == Currency())
    return;
  rows_->Append();
  rows_->FieldByName(QStringLiteral("tr_Key"))->SetAsInteger(row_.Key);
  rows_->FieldByName(QStringLiteral("dl_StDate"))->SetAsDateTime(row_.First);
  rows_->FieldByName(QStringLiteral("dl_EndDate"))->SetAsDateTime(row_.Last);
  if (TField* f = rows_->FindField(QStringLiteral("tr_Desc")))
    f->SetAsString(row_.Desc);
  if (TField* f = rows_->FindField(QStringLiteral("tr_ODesc")))
    f->SetAsString(row_.ODesc);
  if (t.SingleUnit)
    if (TField* f = rows_->FindField(QStringLiteral("itr_SU")))
      f->SetAsInteger(t.Unit);
  if (row_.Unit > 0) {
    if (TField* f = rows_->FindField(QStringLiteral("itr_Unit")))
      f->SetAsInteger(row_.Unit);
    // The unit's code, name and abbreviation come from the application's list of units, whose
    // current record this moves. Without the application or the unit the row keeps its number
    // alone.
    TDataSet* units = AccCltApp() ? AccCltApp()->UnitsDS() : nullptr;
    if (units && !units->Active())
      units->Open();
    if (units && units->Locate(QStringLiteral("ut_Num"), row_.Unit))
      for (const auto& [to, from] : {std::pair{"itr_UnitCode", "ut_Code"}, std::pair{"itr_UnitName", "ut_Name"},
                                     std::pair{"itr_UnitAbbrev", "ut_Abbrev"}})
        if (TField* f = rows_->FindField(QLatin1String(to)))
          if (TField* u = units->FindField(QLatin1String(from)))
            f->SetValue(u->Value());
  }
  for (const auto& [sums, conds] : row_.Sums)
    AddSums(sums, conds.data());
  rows_->Post();
}

// ---- TRemFieldsCalcer ----

void TRemFieldsCalcer::Execute(const TInvTransMDCalcParams& params, TDataSet* masters, TWaitForm* wait,
                               TDataSet* rows) {
  TRemFieldsCalcer c(params, masters, rows, wait);
  c.Run();
}

// Runs a total down each master's rows in their current order and writes it with its negation into
// every row. Movements of 10, -4 and 3 give remainders of 10, 6 and 9, and -10, -6 and -9 beside
// them.
void TRemFieldsCalcer::Run() {
  icLogOff(masters_);
  icLogOff(rows_);
  total_ = 0;
  for (masters_->First(); !masters_->Eof(); masters_->Next())
    total_ += rows_->RecordCount();
  SecondWaitLine(icText(SInvCalcRemainderWait).arg(total_));
  // What the remainders read is required; what they write may be missing.
  TField* qty = rows_->FieldByName(QStringLiteral("itr_DebPosAmount"));
  TField* price = rows_->FieldByName(QStringLiteral("itr_DebPosPrice"));
  TField* su = rows_->FieldByName(QStringLiteral("itr_DebPosSUAmount"));
  TField* hand = rows_->FieldByName(QStringLiteral("itr_DebPosInHand"));
  TField* dev = rows_->FieldByName(QStringLiteral("itr_DebPosInDev"));
  auto field = [this](const char* n) { return rows_->FindField(QLatin1String(n)); };
  // Each remainder and its negation; either may be missing.
  enum { kSU, kPrice, kHand, kDev, kQty };
  // The fields stand in pairs in the order of the enum above, as the value at place n goes to
  // slots 2n and 2n + 1: kHand is 2, so it fills slots 4 and 5, the two InHand fields.
  TClientDataSet::TValueWriter out(
      clientRows(rows_), {field("itr_DebRemSUAmount"), field("itr_CreRemSUAmount"), field("itr_DebRemPrice"),
                          field("itr_CreRemPrice"), field("itr_DebRemInHand"), field("itr_CreRemInHand"),
                          field("itr_DebRemInDev"), field("itr_CreRemInDev"), field("itr_DebRemAmount"),
                          field("itr_CreRemAmount")});
  auto pair = [&out](int at, Currency amount) {
    out.SetCurrency(2 * at, amount);
    out.SetCurrency(2 * at + 1, -amount);
  };
  int done = 0, masters = 0;
  for (masters_->First(); !masters_->Eof(); masters_->Next()) {
    // Quantities of different goods have no meaningful total, so the quantity remainder is written
    // only for a master of a single goods item; without the callback no master counts as one.
    const bool single = params_.IsSingleGoodsMaster && params_.IsSingleGoodsMaster(masters_);
    // Declared inside the loop so that each master starts from zero.
    Currency sQty, sPrice, sSU, sHand, sDev;
    for (rows_->First(); !rows_->Eof(); rows_->Next(), ++done) {
      sSU += su->AsCurrency();
      sPrice += price->AsCurrency();
      sHand += hand->AsCurrency();
      sDev += dev->AsCurrency();
      pair(kSU, sSU);
      pair(kPrice, sPrice);
      pair(kHand, sHand);
      pair(kDev, sDev);
      if (single) {
        sQty += qty->AsCurrency();
        pair(kQty, sQty);
      }
      out.Write();
    }
    if (++masters % 5 == 0) {
      CheckStop();
      Progress(done);
    }
  }
  out.Finish();
  masters_->First();
  rows_->First();
}

// ---- THistoryRecCalcer ----

void THistoryRecCalcer::Execute(const TInvTransMDCalcParams& params, TDataSet* masters, TWaitForm* wait,
                                TDataSet* rows) {
  THistoryRecCalcer c(params, masters, rows, wait);
  c.Run();
}

// Builds the condition for codes that begin with the given one, as a range instead of a pattern.
// The upper end is the code followed by the highest Unicode character: for 12 it takes 12 and 120
// but not 13. The three values go in with one arg call, so a percent sign in a code isn't read as
// a placeholder.
QString THistoryRecCalcer::CodePrefixLink(const QString& column, const QString& code) {
  return QStringLiteral("(%1 >= %2) and (%1 < %3)")
      .arg(column, TOrvaVQParams::QuotedText(code),
           TOrvaVQParams::QuotedText(code + QString::fromUcs4(U"\U0010FFFF", 1)));
}

// Builds the statement that sums everything before the range, one result row for each unit, set of
// condition numbers and, when grouping, master. It changes the joins of the definition it is
// given, so callers pass a copy. An empty text means there is nothing to read.
QString THistoryRecCalcer::BeforeRangeSQL(TInvAggedTransParams& trans, const TBaseInvMstParams* mst, TDataSetDef* lines,
                                          const QString& link, bool withAmounts, const QString& groupColumn) {
  // The line group joins, for the line lists, tables of outer joins the
  // sums read nothing of (the counterparties and their accounts); they
  // add no line, and leaving them out spares their derived tables. The
  // parameters and the column conditions join again what they read.
  for (int i = 0; i < lines->JoinTables()->Count(); ++i) {
    TDSDJoinTable* j = lines->JoinTables()->GetItem(i);
    if (j->JoinKind == jkLeftOuter && j->TableName != QLatin1String("_MatMinorUnits mmut"))
      j->AlwaysJoint = false;
  }
  trans.AddJoins(lines, true);
  if (mst)
    mst->PrepareMasterJoins(lines);
  QString where = lines->WhereClause;
  if (!trans.BuildWhere(where, iapPrePeriod))
    return QString();
  TOrvaVQParams::AddAndCondition(where, link);
  const bool byColumns = trans.AggKind >= 1 && trans.AggKind <= 4;
  // Without amounts the unit is a constant NULL, so lines of different units fall into one group.
  QString inner =
      QStringLiteral("EffUnit = ") + (withAmounts ? QStringLiteral("mat_Unit, ") : QStringLiteral("NULL, "));
  QString cols;
  if (byColumns)
    for (int k = 0; k < InvAggedAmountKinds; ++k) {
      // The condition numbers are worked out per line in the inner select and grouped by in the
      // outer one, so each group belongs to one combination of conditions.
      inner += trans.ColConds(k).GetColNumExpr() + QStringLiteral(", ");
      cols += QStringLiteral(", ColNum%1").arg(k);
    }
  if (!groupColumn.isEmpty()) {
    inner += QStringLiteral("MstKey = %1, ").arg(groupColumn);
    cols += QStringLiteral(", MstKey");
  }
  inner += AmountFieldsSQL(lines, withAmounts);
  QString sums;
  for (const char* n : kIcDayFields) {
    const QString c = QLatin1String(n).mid(4);
    sums += QStringLiteral("%1 = Sum(%1), ").arg(c);
  }
  // The result reads like: select DebAmount = Sum(DebAmount), ..., EffUnit, MstKey from (...) _TSQ
  // group by EffUnit, MstKey. All parts are filled in by a single arg call, which keeps percent
  // signs inside the conditions from being replaced.
  return QStringLiteral("select %1EffUnit%2 from (select %3 %4 where %5) _TSQ group by EffUnit%2")
      .arg(sums, cols, inner, lines->GetFromClause(), where);
}

// Runs the statement and returns its rows, each with its master's key, or with 0 when no group
// column was given.
std::vector<std::pair<int, THistoryRecCalcer::TBeforeRow>> THistoryRecCalcer::read(const QString& link,
                                                                                   bool withAmounts,
                                                                                   const QString& groupColumn) {
  auto* host = dynamic_cast<TDynamicCDS*>(masters_);
  if (!host)
    throw Exception(QStringLiteral("Sys Error: the before-range row is read through the report's dataset"));
  // Works on a private copy, as the shared definition must not keep the joins set for this one
  // statement. The copy is freed on the failing path too.
  TDataSetDef* lines = RequireInvCommonDD().dsd_InvTransesComplete->NewDataSetDef(nullptr);
  QString sql;
  try {
    lines->Assign(RequireInvCommonDD().dsd_InvTransesComplete);
    sql = BeforeRangeSQL(*params_.Trans, params_.Mst, lines, link, withAmounts, groupColumn);
  } catch (...) {
    lines->Free();
    throw;
  }
  lines->Free();
  std::vector<std::pair<int, TBeforeRow>> out;
  if (sql.isEmpty())
    return out;
  QStringList amounts;
  for (const char* n : kIcDayFields)
    amounts << QLatin1String(n).mid(4);
  TClientDataSet result;
  host->ExecStaticSQL(sql, &result, nullptr, amounts);
  std::vector<TField*> sums;
  for (const QString& n : amounts)
    sums.push_back(result.FieldByName(n));
  std::vector<TField*> cols;
  for (int k = 0; k < InvAggedAmountKinds; ++k)
    cols.push_back(result.FindField(QStringLiteral("ColNum%1").arg(k)));
  TField* unit = result.FieldByName(QStringLiteral("EffUnit"));
  TField* key = groupColumn.isEmpty() ? nullptr : result.FieldByName(QStringLiteral("MstKey"));
  for (result.First(); !result.Eof(); result.Next()) {
    TBeforeRow r;
    for (size_t i = 0; i < sums.size(); ++i) {
      // Sum gives null for a group without any values; the mark lets AddSums leave those fields
      // alone.
      r.Sums.Null[i] = sums[i]->IsNull();
      r.Sums.V[i] = sums[i]->AsCurrency();
    }
    r.Conds.assign(InvAggedAmountKinds, -1);
    for (int k = 0; k < InvAggedAmountKinds; ++k)
      if (cols[size_t(k)] && !cols[size_t(k)]->IsNull())
        r.Conds[size_t(k)] = cols[size_t(k)]->AsInteger();
    r.Unit = unit->Value();
    out.emplace_back(key ? key->AsInteger() : 0, std::move(r));
  }
  return out;
}

// Appends one row under the current master and adds all the given parts into it, whatever their
// units and conditions.
void THistoryRecCalcer::addRow(const std::vector<const TBeforeRow*>& parts) {
  const bool byColumns = params_.Trans->AggKind >= 1 && params_.Trans->AggKind <= 4;
  // The row is filled field by field: its calculated fields are worked out
  // once, when read.
  const TDataSet::TCalcDeferral deferred(rows_);
  rows_->Append();
  for (const TBeforeRow* p : parts) {
    AddSums(p->Sums, byColumns ? p->Conds.data() : nullptr);
    if (TField* u = rows_->FindField(QStringLiteral("itr_Unit"))) {
      if (p->Unit.isNull())
        u->Clear();
      else
        u->SetValue(p->Unit);
    }
  }
  // -1 sorts ahead of the line numbers, which start at 1, and being set it keeps numberRows from
  // numbering this row.
  rows_->FieldByName(QStringLiteral("itr_LineKind"))->SetAsInteger(-1);
  // Writes to the first field that exists, summed rows and lines naming their description
  // differently; with neither the text is dropped.
  auto text = [this](const char* first, const char* second, const char* value) {
    TField* f = rows_->FindField(QLatin1String(first));
    if (!f)
      f = rows_->FindField(QLatin1String(second));
    if (f)
      f->SetAsString(icText(value));
  };
  text("itr_AggName", "tr_Desc", SInvHistoryRowDesc);
  text("itr_AggOName", "tr_OtherDesc", SInvHistoryRowODesc);
  rows_->Post();
}

// Numbers the current master's rows 1, 2, 3 and so on in the order they are walked. It needs the
// index by itr_LineKind to be off, since writing an indexed field would move the row during the
// walk.
void THistoryRecCalcer::numberRows(int& done) {
  TField* kind = rows_->FieldByName(QStringLiteral("itr_LineKind"));
  TClientDataSet::TValueWriter out(clientRows(rows_), {kind});
  int n = 0;
  for (rows_->First(); !rows_->Eof(); rows_->Next()) {
    // Passes over rows that already have a value, such as the before-range row's -1.
    if (!kind->IsNull())
      continue;
    out.Set(0, ++n);
    out.Write();
    ++done;
    if (n % 5 == 0) {
      CheckStop();
      Progress(done);
    }
  }
  out.Finish();
}

void THistoryRecCalcer::Run() {
  icLogOff(masters_);
  icLogOff(rows_);
  // The lines are numbered in the order they came in: a packet read after
  // the first comes into the order by number the first left behind.
  if (auto* c = dynamic_cast<TClientDataSet*>(rows_))
    c->SetIndexFieldNames(QString());
  total_ = 0;
  std::vector<bool> single;
  QStringList keys;
  // Masters can share one statement only when both the column in the SQL and the matching field of
  // the master are named.
  const bool keyed = !params_.MasterKeyColumn.isEmpty() && !params_.MasterKeyField.isEmpty();
  for (masters_->First(); !masters_->Eof(); masters_->Next()) {
    total_ += rows_->RecordCount();
    // Kept in the order of the masters, so that the main loop below can pick each one's value by
    // position.
    single.push_back(params_.IsSingleGoodsMaster && params_.IsSingleGoodsMaster(masters_));
    if (keyed)
      keys << QString::number(masters_->FieldByName(params_.MasterKeyField)->AsInteger());
  }
  SecondWaitLine(icText(SInvCalcHistoryWait));
  // One statement for every master when they are rows of one key and alike
  // in their units; else one for each.
  bool grouped = keyed && !keys.isEmpty();
  // One statement either reads units or leaves them out, so a mix of single-goods and other
  // masters can't share it.
  for (bool s : single)
    grouped = grouped && s == single.front();
  // Each master's rows of the grouped statement, in the statement's order:
  // of the report's every master, read the first time, or of these.
  TInvBeforeRangeRows* report = params_.AllMasters;
  bool fromReport = false;
  if (grouped && report && !report->KeySet.isEmpty()) {
    // Read once for the report's whole key set and kept with the report, so that later runs given
    // the same store take their rows from it without another query.
    if (!report->Read) {
      for (auto& [k, r] : read(QStringLiteral("%1 in (%2)").arg(params_.MasterKeyColumn, report->KeySet),
                               single.front(), params_.MasterKeyColumn))
        report->ByMaster[k].push_back(std::move(r));
      report->WithAmounts = single.front();
      report->Read = true;
    }
    // The stored rows serve only masters with the same treatment of units; otherwise the current
    // masters are read by a statement of their own.
    fromReport = report->WithAmounts == single.front();
  }
  std::vector<std::pair<int, TBeforeRow>> all;
  QHash<int, std::vector<const TBeforeRow*>> byMaster;
  if (grouped && !fromReport)
    all = read(QStringLiteral("%1 in (%2)").arg(params_.MasterKeyColumn, keys.join(QStringLiteral(", "))),
               single.front(), params_.MasterKeyColumn);
  // The map points into the vector all, which must not be changed from here on.
  for (const auto& [k, r] : all)
    byMaster[k].push_back(&r);
  int done = 0;
  size_t at = 0;
  for (masters_->First(); !masters_->Eof(); masters_->Next(), ++at) {
    // Declared before the pointers into it and kept for the whole pass, so the parts are still
    // valid when addRow reads them.
    std::vector<std::pair<int, TBeforeRow>> own;
    std::vector<const TBeforeRow*> parts;
    if (grouped) {
      const int key = masters_->FieldByName(params_.MasterKeyField)->AsInteger();
      if (!fromReport) {
        parts = byMaster.value(key);
      } else if (const auto it = report->ByMaster.constFind(key); it != report->ByMaster.constEnd()) {
        for (const TBeforeRow& r : *it)
          parts.push_back(&r);
      }
    } else if (params_.MasterLinkCond) {
      own = read(params_.MasterLinkCond(masters_), single[at], QString());
      for (const auto& [k, r] : own)
        parts.push_back(&r);
    }
    // A master with nothing before the range gets no such row.
    if (!parts.empty())
      addRow(parts);
    // Comes after addRow, so the new row is already marked and the lines still begin at 1.
    numberRows(done);
  }
  masters_->First();
  // Set only once all numbers are written; the before-range row then comes first and the lines
  // follow by number.
  if (auto* c = dynamic_cast<TClientDataSet*>(rows_))
    c->SetIndexFieldNames(QStringLiteral("itr_LineKind"));
  rows_->First();
}
