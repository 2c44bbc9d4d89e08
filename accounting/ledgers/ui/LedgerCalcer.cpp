/*
 * Works out the computed columns of ledger lines (running sums, balances, order numbers) and adds
 * the rows that carry the sums from before the range. A run binds the fields, counts the lines,
 * may fetch the openings of many masters at once, then takes the masters in turn: opening first,
 * lines next, added rows last. The base class owns this walk and the choice of how an opening is
 * read, while the account, detail account and entity calculators supply the master's fields and
 * SQL. Each statement built here stops inside its where clause, because the before-range
 * conditions are appended with "and". The fields must be bound before a master's opening is read.
 */
#include "accounting/ledgers/ui/LedgerCalcer.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/TransMDCalcer.h"
#include "accounting/ledgers/ui/VoucherConds_p.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/WaitForm.h"

#include <QStringList>

QString GetPeriodKindCaption(int kind, int dayCount) { return GetPeriodGroupingCaption(kind, dayCount); }

namespace {

// The first code after every code that starts with the prefix, when the
// prefix is all digits (the codes of the charts): "109" -> "11"; none for
// "99" or a prefix of other characters.
QString digitSuccessor(const QString& code) {
  for (QChar c : code)
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      return QString();
  QString s = code;
  // A nine has no next digit, so trailing nines are dropped and the digit before them is raised:
  // "1299" becomes "12" and then "13".
  while (!s.isEmpty() && s.back() == QLatin1Char('9'))
    s.chop(1);
  if (s.isEmpty())
    return QString();
  s.back() = QChar(s.back().unicode() + 1);
  return s;
}

// Keys of a grouped statement, so many at a time.
constexpr int kKeysPerStatement = 500;

// The text ends in a space so that callers can append joins or a where clause directly. The join
// to the vouchers is what lets conditions on art_ columns be used.
QString sumsFromOf(const TArtParams& art) {
  return QStringLiteral("from %1 inner join _Arts on tr_EffArtKey = art_Key ").arg(art.GetTransesBySWSource());
}

// The start date and the voucher choice's before-range conditions; false
// when the range has no time before it.
bool openingWhere(const TArtParams& art, TDateTime startDate, QString& where) {
  where.clear();
  // A start date whose whole-day part is zero means no start date, and the time before the range
  // then has no lower bound from here.
  if (int(startDate) != 0)
    where = QStringLiteral("art_Date >= ") + TVivURParams::SqlDate(startDate);
  return art.AddOpeningWhere(where);
}

// `sql` (without its "select") with its positional values as named
// parameters, answered into target.
void execServerSums(TOrvaCDS* source, const QString& sql, const QVariantList& values, TClientDataSet& target,
                    const QStringList& amountColumns) {
  // Question marks inside quotes are text and stay: "a = ? and b = '?'" becomes "a = :lc1 and b =
  // '?'". A doubled quote flips the flag twice, so the state after it is still right.
  TParams params;
  QString text = QStringLiteral("select ");
  text.reserve(sql.size() + 16);
  bool quoted = false;
  int n = 0;
  for (QChar ch : sql) {
    if (ch == QLatin1Char('\''))
      quoted = !quoted;
    if (ch != QLatin1Char('?') || quoted) {
      text += ch;
      continue;
    }
    const QString name = QStringLiteral("lc%1").arg(++n);
    // The values go by position, so their order must be that of the marks in the text. A mark
    // beyond the end of the list gets an invalid QVariant instead of an index error.
    params.CreateParam(TFieldType::ftWideString, name).Value = values.value(n - 1);
    text += QLatin1Char(':') + name;
  }
  source->ExecStaticSQL(text, &target, &params, amountColumns);
}

}  // namespace

// Readers take these by position, debit at 0 and credit at 1, and the statements name their sums
// the same way. A change of order or name here must be made in every statement too.
const QStringList& LedgerSumColumns() {
  static const QStringList columns{QStringLiteral("SumDeb"), QStringLiteral("SumCre")};
  return columns;
}

// SQL answers null for a sum over no rows, which counts as zero here, as does a missing column.
Currency DeclaredSum(const TField* f) { return !f || f->IsNull() ? Currency() : f->AsCurrency(); }

// The two texts become the descriptions of the before-range row: the Solar date in the first, the
// short date format in the other language's.
void LedgerOpeningCaptions(TDateTime startDate, QString& name, QString& otherName) {
  if (int(startDate) != 0) {
    // The date text carries its own right-to-left mark.
    name = u(SLedgerFromDate).replace(QLatin1String("%s"), SolarDateText(startDate));
    otherName = QString::fromLatin1(SLedgerFromDateEn)
                    .replace(QLatin1String("%s"), FormatDateTime(FormatSettings().ShortDateFormat, startDate));
  } else {
    name = u(SLedgerBeforeRange);
    otherName = QString::fromLatin1(SLedgerBeforeRangeEn);
  }
}

// Both results are set in every case, to zero when the answer has no row, so callers need not
// clear them first.
void ReadServerSums(TOrvaCDS* through, const QString& sql, const QVariantList& params, Currency& deb, Currency& cre) {
  TClientDataSet r;
  execServerSums(through, sql, params, r, LedgerSumColumns());
  r.First();
  deb = r.Eof() ? Currency() : DeclaredSum(r.FindField(LedgerSumColumns()[0]));
  cre = r.Eof() ? Currency() : DeclaredSum(r.FindField(LedgerSumColumns()[1]));
}

void ReadServerRows(TOrvaCDS* through, const QString& sql, const QVariantList& params, TClientDataSet& target,
                    const QStringList& amountColumns) {
  execServerSums(through, sql, params, target, amountColumns);
}

// Sums the lines of the whole voucher choice, with no master's condition. False means the range
// has no time before it; true with two zeros means there is such a time but its lines sum to
// nothing.
bool ReadLedgerOpeningSums(TOrvaCDS* through, const TArtParams& artParams, TDateTime startDate, Currency& deb,
                           Currency& cre) {
  deb = cre = Currency();
  QString where;
  if (!openingWhere(artParams, startDate, where))
    return false;
  ReadServerSums(through,
                 QStringLiteral("Sum(tr_Deb) as SumDeb, Sum(tr_Cre) as SumCre ") + sumsFromOf(artParams) +
                     QStringLiteral("where (") + where + QLatin1Char(')'),
                 {}, deb, cre);
  return true;
}

// For "109" the condition is column >= "109", column < "11" and left(column, 3) = "109", with
// three values added to params. For "99" there is no upper bound and two values are added. The
// returned text must enter the statement in the same order as its values enter params.
QString CodePrefixRange(const QString& column, const QString& code, QVariantList& params) {
  // The range picks the index entries, the prefix test keeps the answer
  // exact under any collation and whatever characters the code holds.
  QString cond = QStringLiteral("%1 >= ?").arg(column);
  params << code;
  const QString next = digitSuccessor(code);
  if (!next.isEmpty()) {
    cond += QStringLiteral(" and %1 < ?").arg(column);
    params << next;
  }
  cond += QStringLiteral(" and left(%1, %2) = ?").arg(column).arg(code.size());
  params << code;
  return QLatin1Char('(') + cond + QLatin1Char(')');
}

// The form for a join, where the prefix is itself a column: it takes no parameters, and has no
// upper bound because the successor of a code is worked out only from a known text.
QString CodePrefixOfColumn(const QString& column, const QString& codeColumn) {
  return QStringLiteral("(%1 >= %2 and left(%1, len(%2)) = %2)").arg(column, codeColumn);
}

// ---- the base ----

TBaseLedgerCalcer::TBaseLedgerCalcer(TWaitForm* wait, TDataSet* lines, TDataSet* master, const TArtParams& artParams,
                                     TDateTime startDate, int openingMode)
    : OpeningMode(openingMode),
      StartDate(startDate),
      wait_(wait),
      lines_(lines),
      master_(master),
      art_(std::make_unique<TArtParams>()) {
  art_->Assign(artParams);
}

TBaseLedgerCalcer::~TBaseLedgerCalcer() = default;

// The fields fetched by FieldByName are used later without a null test, so the lines must have
// them. Those fetched by FindField are optional and are tested before use.
void TBaseLedgerCalcer::BindFields() {
  auto f = [this](const char* name) { return lines_->FindField(QString::fromLatin1(name)); };
  fSort_ = lines_->FieldByName(QStringLiteral("tr_SortOrder"));
  fDeb_ = lines_->FieldByName(QStringLiteral("bal_Deb"));
  fCre_ = lines_->FieldByName(QStringLiteral("bal_Cre"));
  fKind_ = lines_->FieldByName(QStringLiteral("tr_LineKind"));
  fNum_ = lines_->FieldByName(art_->AllDepts ? QStringLiteral("art_Num") : QStringLiteral("art_NumInDept"));
  fRepOrder_ = f("tr_RepOrder");
  fDesc_ = f("tr_Desc");
  if (!fDesc_)
    fDesc_ = f("art_Desc");
  fOtherDesc_ = f("tr_OtherDesc");
  if (!fOtherDesc_)
    fOtherDesc_ = f("art_OtherDesc");
  fAmount_ = f("tr_Amount");
  fAmountNeg_ = f("tr_AmountNeg");
  fRemDebPos_ = f("tr_RemDebPos");
  fRemCrePos_ = f("tr_RemCrePos");
  // Filled here only where it is a stored column; a calculated one is the
  // dataset's own.
  fCalcNum_ = f("art_CalcNum");
  if (fCalcNum_ && fCalcNum_->FieldKind != TFieldKind::fkData)
    fCalcNum_ = nullptr;
  fFloatDeb_ = f("tr_FloatDeb");
  fFloatCre_ = f("tr_FloatCre");
}

// An empty statement tells LoadOpening that there is nothing to ask, and the opening stays zero.
void TBaseLedgerCalcer::OpeningSumSQL(QString& sql, QVariantList&) { sql.clear(); }

// An empty statement tells loadGroupedOpenings that this calculator cannot sum by group, and each
// master is then asked for by itself.
void TBaseLedgerCalcer::GroupedOpeningSumSQL(const QString&, QString& sql, QString&) { sql.clear(); }

QString TBaseLedgerCalcer::sumsFrom() const { return sumsFromOf(*art_); }

// The statement must already have a where clause, since the conditions are joined on with "and".
// False means no line can lie before the range: the caller skips the statement and takes the sums
// as zero.
bool TBaseLedgerCalcer::addOpeningConditions(QString& sql) const {
  QString where;
  if (!openingWhere(*art_, StartDate, where))
    return false;
  sql += QStringLiteral(" and (") + where + QLatin1Char(')');
  if (!ReadByVoucherKey)
    return true;
  // No voucher before the range: no line either.
  if (!anyVoucherBefore(where))
    return false;
  // On both sides of the join, so that the vouchers stay the outer loop
  // where the database reads them first.
  if (keyHi_ > 0)
    sql += QStringLiteral(" and (tr_EffArtKey >= %1 and tr_EffArtKey <= %2 and art_Key >= %1 and art_Key <= %2)")
               .arg(keyLo_)
               .arg(keyHi_);
  return true;
}

// Has three answers: nullopt sends the caller to the ordinary statement, an empty text means
// nothing lies before the range and the opening is zero, and any other text is the statement to
// run.
std::optional<QString> TBaseLedgerCalcer::openingByVoucherSQL() const {
  const QString master = MasterLinesTerm();
  if (!ReadByVoucherKey || master.isEmpty())
    return std::nullopt;
  QString where, arts, lines;
  if (!openingWhere(*art_, StartDate, where))
    return QString();
  // The voucher terms go into the inner select and the line terms stay outside. If the conditions
  // cannot be parted so, or none concerns the voucher, this form does not apply.
  if (!SplitVoucherAndLineTerms(where, arts, lines) || arts.isEmpty())
    return std::nullopt;
  if (!anyVoucherBefore(where))
    return QString();
  if (keyHi_ <= 0)
    return std::nullopt;
  QString lineWhere = QLatin1Char('(') + master + QLatin1Char(')');
  if (!lines.isEmpty())
    lineWhere += QStringLiteral(" and ") + lines;
  // The vouchers lead: each is a seek into the account's lines of no total
  // line (IX__Transes_AccParentArtSums), which hold the amounts. A bound on
  // the lines' own voucher key would have SQLite walk the range and test
  // each line against the vouchers instead.
  return QStringLiteral(
             "Sum(tr_Deb) as SumDeb, Sum(tr_Cre) as SumCre from %1 where %2 and tr_EffArtKey in (select art_Key from "
             "_Arts where %5 and (art_Key >= %3 and art_Key <= %4))")
      .arg(art_->GetTransesBySWSource(), lineWhere)
      .arg(keyLo_)
      .arg(keyHi_)
      .arg(arts);
}

// The keys are read once and kept for the calculator's life. That holds because the condition
// comes from art_ and StartDate alone, so neither may change after the first call.
bool TBaseLedgerCalcer::anyVoucherBefore(const QString& where) const {
  if (!keysRead_)
    readVoucherKeys(where);
  keysRead_ = true;
  // The pair 0 and 0 (no key bound known) passes as "perhaps some", while 1 and 0 (no voucher
  // found) fails.
  return keyLo_ <= keyHi_;
}

void TBaseLedgerCalcer::readVoucherKeys(const QString& where) const {
  // The pair has three states: 0 and 0 when no voucher terms exist to search by, 1 and 0 when they
  // pick no voucher, otherwise the least and greatest key. The callers test keyHi_ > 0 before
  // using the keys as bounds.
  keyLo_ = keyHi_ = 0;
  const QString terms = VoucherTermsOf(where);
  if (terms.isEmpty())
    return;
  // The vouchers the terms pick, found by their own indexes (the date's):
  // "+ 0" keeps the database from walking the key index for the least and
  // greatest, which on a long history passes every earlier voucher.
  TClientDataSet r;
  ReadServerRows(sumsSource(),
                 QStringLiteral("min(art_Key + 0) as KeyLo, max(art_Key + 0) as KeyHi from _Arts where ") + terms, {},
                 r);
  r.First();
  // min and max over no rows still answer one row, holding nulls, so the null test is the one that
  // finds "no voucher".
  if (r.Eof() || r.Fields()[0]->IsNull()) {
    keyLo_ = 1;
    return;
  }
  keyLo_ = r.Fields()[0]->AsInteger();
  keyHi_ = r.Fields()[1]->AsInteger();
}

void TBaseLedgerCalcer::setCurr(TField* f, Currency v) {
  if (f)
    f->SetAsCurrency(v);
}

// Moves through the masters and leaves the dataset on the first one.
void TBaseLedgerCalcer::Run() { run(true); }

// Computes the lines of the master's current record and does not move the master.
void TBaseLedgerCalcer::RunCurrent() { run(false); }

// The datasets are changed for the run (change log off, read-only lifted, controls disabled) and
// put back by restore on success and on an exception alike, a user's cancel included.
void TBaseLedgerCalcer::run(bool allMasters) {
  auto* mc = dynamic_cast<TClientDataSet*>(master_);
  auto* lc = dynamic_cast<TClientDataSet*>(lines_);
  const bool mLog = mc && mc->LogChanges(), lLog = lc && lc->LogChanges();
  const bool lReadOnly = lines_->ReadOnly;
  if (mc)
    mc->SetLogChanges(false);
  if (lc) {
    lc->SetLogChanges(false);
    // CalcLine posts a new tr_SortOrder into every row it visits. Under an index on a written
    // column the post could move the row, and the walk by Next would skip or repeat lines.
    lc->SetIndexFieldNames(QString());
  }
  lines_->ReadOnly = false;
  LedgerOpeningCaptions(StartDate, caption_, captionEn_);

  master_->DisableControls();
  lines_->DisableControls();
  auto restore = [&] {
    if (lc) {
      // An exception can leave a row half edited; it is dropped before the log is merged and
      // logging goes back to its former state.
      if (lc->State() != TDataSetState::dsBrowse && lc->Active())
        lc->Cancel();
      // Merging makes the computed values part of the data, so they do not stand as user changes
      // waiting to be applied.
      lc->MergeChangeLog();
      lc->SetLogChanges(lLog);
    }
    if (mc) {
      mc->MergeChangeLog();
      mc->SetLogChanges(mLog);
    }
    lines_->ReadOnly = lReadOnly;
    lines_->EnableControls();
    master_->EnableControls();
  };
  try {
    BindFields();
    total_ = done_ = 0;
    int masters = 1;
    if (allMasters) {
      masters = 0;
      // The lines follow the master's record, so the total for the progress display has to be
      // gathered by visiting each master once beforehand.
      for (master_->First(); !master_->Eof(); master_->Next()) {
        total_ += lines_->RecordCount();
        ++masters;
      }
    } else {
      total_ = lines_->RecordCount();
    }
    if (wait_)
      StartWaitCalc(wait_, SCalcFinalProcessing, total_);
    // With a single master grouping gains nothing, and its own statement may use the faster way by
    // voucher. Sums handed in through RunOpenings make the reading needless.
    if (masters > 1 && OpeningMode != lomNone && !RunOpenings)
      loadGroupedOpenings();
    if (allMasters) {
      for (master_->First(); !master_->Eof(); master_->Next())
        CalcMaster();
      master_->First();
    } else {
      CalcMaster();
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
  // The footers' sums take the computed rows in.
  if (lc && lc->AggregatesActive()) {
    lc->SetAggregatesActive(false);
    lc->SetAggregatesActive(true);
  }
  for (int i = 0; i < lines_->Fields().Count(); ++i)
    if (auto* a = dynamic_cast<TAggregateField*>(lines_->Fields()[i]); a && a->Active) {
      a->Active = false;
      a->Active = true;
    }
}

// Masters with key 0 are left out of the keys. The first key serves as a probe of whether the
// calculator has a grouped statement; if not, grouped_ stays false and LoadOpening asks per
// master.
void TBaseLedgerCalcer::loadGroupedOpenings() {
  QStringList keys;
  for (master_->First(); !master_->Eof(); master_->Next())
    if (const int k = MasterKey(); k != 0)
      keys << QString::number(k);
  if (keys.isEmpty())
    return;
  QString probe, groupBy;
  GroupedOpeningSumSQL(keys.first(), probe, groupBy);
  if (probe.isEmpty())
    return;
  // Set before the reading on purpose: when there is no time before the range the map stays empty,
  // and LoadOpening then takes zero for each master instead of asking the server one by one.
  grouped_ = true;
  // With 1200 masters this makes three statements, of 500, 500 and 200 keys.
  for (int from = 0; from < keys.size(); from += kKeysPerStatement)
    if (!readGrouped(keys.mid(from, kKeysPerStatement).join(QStringLiteral(", ")), openings_))
      return;  // no time before the range: every sum is 0
}

// The keys stand inside "in (...)", so they may be a list of numbers or, as ReadOpenings passes
// them, a select. False means there is nothing before the range and sums is left as it was.
bool TBaseLedgerCalcer::readGrouped(const QString& keys, TOpenings& sums) {
  QString sql, groupBy;
  GroupedOpeningSumSQL(keys, sql, groupBy);
  if (sql.isEmpty())
    throw Exception(QStringLiteral("Sys Error: TBaseLedgerCalcer - this calculator reads no grouped sums"));
  if (!addOpeningConditions(sql))
    return false;
  TClientDataSet r;
  execServerSums(sumsSource(), sql + QStringLiteral(" group by ") + groupBy, {}, r, LedgerSumColumns());
  ++statements_;
  TField* deb = r.FindField(LedgerSumColumns()[0]);
  TField* cre = r.FindField(LedgerSumColumns()[1]);
  // The master's key is read by position, so a grouped statement must select it first. A master
  // without earlier lines gets no row and stays absent from the map, which LoadOpening reads as
  // zero.
  for (r.First(); !r.Eof(); r.Next())
    sums[r.Fields()[0]->AsInteger()] = {DeclaredSum(deb), DeclaredSum(cre)};
  return true;
}

// Gives the openings of the masters a select picks, in the form RunOpenings takes. An empty map is
// a valid answer and means that every opening is zero.
TBaseLedgerCalcer::TOpenings TBaseLedgerCalcer::ReadOpenings(const QString& mastersSelect) {
  TOpenings sums;
  if (OpeningMode != lomNone)
    readGrouped(mastersSelect, sums);
  return sums;
}

// The master dataset serves when it is a TOrvaCDS; with any other kind SumsDataSet must be set
// before an opening is read.
TOrvaCDS* TBaseLedgerCalcer::sumsSource() const {
  TOrvaCDS* source = SumsDataSet ? SumsDataSet : dynamic_cast<TOrvaCDS*>(master_);
  if (!source)
    throw Exception(QStringLiteral("Sys Error: TBaseLedgerCalcer - no dataset to read the sums through"));
  return source;
}

// Sums already at hand come first, those of RunOpenings before the grouped ones. Otherwise the way
// by voucher is tried, and the calculator's ordinary statement is the last resort.
void TBaseLedgerCalcer::LoadOpening() {
  openDeb_ = openCre_ = Currency();
  if (OpeningMode == lomNone)
    return;
  if (grouped_ || RunOpenings) {
    const TOpenings& sums = RunOpenings ? *RunOpenings : openings_;
    if (auto it = sums.find(MasterKey()); it != sums.end()) {
      openDeb_ = it->second.first;
      openCre_ = it->second.second;
    }
    return;
  }
  QString sql;
  QVariantList params;
  if (const std::optional<QString> byVoucher = openingByVoucherSQL()) {
    if (byVoucher->isEmpty())
      return;
    sql = *byVoucher;
  } else {
    OpeningSumSQL(sql, params);
    if (sql.isEmpty() || !addOpeningConditions(sql))
      return;
  }
  ReadServerSums(sumsSource(), sql, params, openDeb_, openCre_);
  ++statements_;
}

void TBaseLedgerCalcer::CalcMaster() {
  // Order numbers 1 and 2 are kept for the before-range and balancing rows, so lines start at 3.
  // With ten lines before these, the first gets 13 and its tr_RepOrder is 11.
  counter_ = 3 + LinesBefore;
  openDeb_ = openCre_ = Currency();
  rangeDeb_ = BeforeDeb;
  rangeCre_ = BeforeCre;
  LoadOpening();
  // The opening enters the running sums only when it is shown at the start. With an opening of 100
  // debit and 40 credit, a first line of 10 debit gives running sums of 110 and 40 and a
  // tr_RemDebPos of 70.
  runDeb_ = (OpeningMode == lomAtStart ? openDeb_ : Currency()) + BeforeDeb;
  runCre_ = (OpeningMode == lomAtStart ? openCre_ : Currency()) + BeforeCre;
  for (lines_->First(); !lines_->Eof();) {
    CalcLine();
    ++done_;
    if (wait_ && done_ % 5 == 1) {
      ProcessMessages();
      if (wait_->Cancelled())
        Abort();
      wait_->SetProgress(total_, done_);
    }
    lines_->Next();
  }
  // The test is on each side and not on the balance: an opening of 50 debit and 50 credit still
  // gets its rows.
  if (openDeb_ == Currency() && openCre_ == Currency())
    return;
  // When the lines are one part of a longer ledger, only the part with no lines before it gets the
  // start rows, and only the part with none after it the end rows. The rows would otherwise repeat
  // in each part.
  if (OpeningMode == lomAtStart && LinesBefore == 0) {
    appendRow(1, llkBeforeRange, openDeb_, openCre_, openDeb_, openCre_, caption_, captionEn_);
    appendRow(2, llkBalancing, Currency(), Currency(), openDeb_, openCre_, QString(), QString());
  } else if (OpeningMode == lomAtEnd && !LinesAfter) {
    // CalcLine has moved the counter past the last line: after four lines numbered 3 to 6 the
    // added rows get 7, 8 and 9.
    const int n = counter_;
    const Currency zero;
    // The negated range sums keep the column's total right when the range is shown again below.
    // With 30 in the range and 100 before it, the column adds 30 - 30 + 100 + 30 = 130.
    appendRow(n, llkBalancing, zero - rangeDeb_, zero - rangeCre_, rangeDeb_, rangeCre_, QString(), QString());
    appendRow(n + 1, llkBeforeRange, openDeb_, openCre_, openDeb_, openCre_, caption_, captionEn_);
    appendRow(n + 2, llkInRange, rangeDeb_, rangeCre_, rangeDeb_, rangeCre_, u(SLedgerInRange),
              QString::fromLatin1(SLedgerInRangeEn));
  }
}

// The sums are advanced before they are written, so a row's balance includes the row itself. A
// line of 30 debit gets -30 in tr_Amount, which is credit less debit, and 30 in tr_AmountNeg.
void TBaseLedgerCalcer::CalcLine() {
  lines_->Edit();
  const Currency d = fDeb_->AsCurrency(), k = fCre_->AsCurrency();
  rangeDeb_ = rangeDeb_ + d;
  rangeCre_ = rangeCre_ + k;
  runDeb_ = runDeb_ + d;
  runCre_ = runCre_ + k;
  setCurr(fAmount_, k - d);
  setCurr(fAmountNeg_, d - k);
  setCurr(fRemCrePos_, runCre_ - runDeb_);
  setCurr(fRemDebPos_, runDeb_ - runCre_);
  setCurr(fFloatDeb_, runDeb_);
  setCurr(fFloatCre_, runCre_);
  if (fCalcNum_)
    fCalcNum_->SetAsInteger(fNum_->AsInteger());
  fSort_->SetAsInteger(counter_);
  // Leaves out the two reserved numbers, so the first line of a whole ledger counts as 1.
  if (fRepOrder_)
    fRepOrder_->SetAsInteger(counter_ - 2);
  ++counter_;
  lines_->Post();
}

// The row is added at the end of the dataset whatever its place in the ledger; tr_SortOrder is
// what puts rows 1 and 2 ahead of the lines.
void TBaseLedgerCalcer::appendRow(int sort, int kind, Currency deb, Currency cre, Currency runDeb, Currency runCre,
                                  const QString& desc, const QString& otherDesc) {
  lines_->Append();
  fSort_->SetAsInteger(sort);
  fKind_->SetAsInteger(kind);
  fDeb_->SetAsCurrency(deb);
  fCre_->SetAsCurrency(cre);
  setCurr(fAmount_, cre - deb);
  setCurr(fAmountNeg_, deb - cre);
  // A balancing row holds negated amounts, so the difference is turned round to show the range's
  // real balance: for a range of 30 debit the row has -30 debit, v is -30 and tr_RemDebPos shows
  // 30.
  const Currency v = kind == llkBalancing ? deb - cre : cre - deb;
  setCurr(fRemCrePos_, v);
  setCurr(fRemDebPos_, Currency() - v);
  setCurr(fFloatDeb_, runDeb);
  setCurr(fFloatCre_, runCre);
  if (fDesc_ && !desc.isEmpty())
    fDesc_->SetAsString(desc);
  if (fOtherDesc_ && !otherDesc.isEmpty())
    fOtherDesc_->SetAsString(otherDesc);
  lines_->Post();
}

// ---- accounts ----

TAccLedgerCalcer::TAccLedgerCalcer(TWaitForm* wait, TDataSet* lines, TDataSet* master, const TArtParams& artParams,
                                   TDateTime startDate, int openingMode, bool groupMaster)
    : TBaseLedgerCalcer(wait, lines, master, artParams, startDate, openingMode), GroupMaster(groupMaster) {
  // IX__Transes_AccArt (and IX__Transes_AccAuxArt under auxiliary vouchers)
  // reach an account's lines by voucher key.
  ReadByVoucherKey = !groupMaster;
}

void TAccLedgerCalcer::BindFields() {
  fKey_ = master_->FieldByName(QStringLiteral("acc_Key"));
  fCode_ = master_->FieldByName(QStringLiteral("acc_Code"));
  TBaseLedgerCalcer::BindFields();
}

int TAccLedgerCalcer::MasterKey() const { return fKey_ ? fKey_->AsInteger() : 0; }

// A group master stands for many accounts and has no single key to match. The empty text makes
// openingByVoucherSQL give way to the ordinary statement.
QString TAccLedgerCalcer::MasterLinesTerm() const {
  return GroupMaster ? QString() : QStringLiteral("tr_AccKey = %1").arg(fKey_->AsInteger());
}

// A group master sums the lines of every account whose code begins with its own, so "11" takes in
// "1101"; any other master matches its key alone.
void TAccLedgerCalcer::OpeningSumSQL(QString& sql, QVariantList& params) {
  sql = QStringLiteral("Sum(tr_Deb) as SumDeb, Sum(tr_Cre) as SumCre ") + sumsFrom();
  if (GroupMaster)
    sql += QStringLiteral("inner join _Accs on tr_AccKey = acc_Key where ") +
           CodePrefixRange(QStringLiteral("acc_Code"), fCode_->AsString(), params);
  else
    sql += QStringLiteral("where (tr_AccKey = %1)").arg(fKey_->AsInteger());
}

// In the group form ac is the line's account and m the master, joined by code prefix. A line on
// "1101" therefore counts for "1" and for "11" when both are among the masters.
void TAccLedgerCalcer::GroupedOpeningSumSQL(const QString& keysList, QString& sql, QString& groupBy) {
  groupBy = GroupMaster ? QStringLiteral("m.acc_Key") : QStringLiteral("tr_AccKey");
  if (GroupMaster)
    sql = QStringLiteral("m.acc_Key as m_Key, Sum(tr_Deb) as SumDeb, Sum(tr_Cre) as SumCre ") + sumsFrom() +
          QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key inner join _Accs m on ") +
          CodePrefixOfColumn(QStringLiteral("ac.acc_Code"), QStringLiteral("m.acc_Code")) +
          QStringLiteral(" where (m.acc_Key in (%1))").arg(keysList);
  else
    sql = QStringLiteral("tr_AccKey as m_Key, Sum(tr_Deb) as SumDeb, Sum(tr_Cre) as SumCre ") + sumsFrom() +
          QStringLiteral("where (tr_AccKey in (%1))").arg(keysList);
}

// ---- detail accounts ----

TDetLedgerCalcer::TDetLedgerCalcer(TWaitForm* wait, TDataSet* lines, TDataSet* master, const TArtParams& artParams,
                                   TDateTime startDate, int openingMode, bool groupMaster)
    : TBaseLedgerCalcer(wait, lines, master, artParams, startDate, openingMode), GroupMaster(groupMaster) {}

void TDetLedgerCalcer::BindFields() {
  fKey_ = master_->FieldByName(QStringLiteral("det_Key"));
  fCode_ = master_->FieldByName(QStringLiteral("det_Code"));
  TBaseLedgerCalcer::BindFields();
}

int TDetLedgerCalcer::MasterKey() const { return fKey_ ? fKey_->AsInteger() : 0; }

// Serves both statements. With params the master's code is bound as values, for one master; with
// null the code is compared with the column codeExpr, for many masters at once.
void TDetLedgerCalcer::detParts(QString& joins, QString& cond, const QString& keyExpr, const QString& codeExpr,
                                QVariantList* params) const {
  joins.clear();
  cond.clear();
  if (art_->IsGroupAcc())
    joins += QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  QStringList any;
  // The leading -1 keeps the list valid when no detail level is chosen. For key 57 with levels 1
  // and 3 the text is "57 in (-1, tr_Det1Key, tr_Det3Key)", so a line naming the detail at both
  // levels still counts once.
  QString keys = keyExpr + QStringLiteral(" in (-1");
  for (int i = 1; i <= 5; ++i) {
    if (!art_->HasDetLevel(i))
      continue;
    if (GroupMaster) {
      joins += QStringLiteral("left outer join _Dets d%1 on d%1.det_Key = tr_Det%1Key ").arg(i);
      const QString col = QStringLiteral("d%1.det_Code").arg(i);
      any << (params ? CodePrefixRange(col, fCode_->AsString(), *params) : CodePrefixOfColumn(col, codeExpr));
    } else {
      keys += QStringLiteral(", tr_Det%1Key").arg(i);
    }
  }
  cond = GroupMaster ? (any.isEmpty() ? QStringLiteral("1 = 0") : any.join(QStringLiteral(" or ")))
                     : keys + QLatin1Char(')');
  // The brackets hold the "or" terms of the levels together; without them a condition joined on by
  // "and" would bind to the last level alone.
  cond = QLatin1Char('(') + cond + QLatin1Char(')');
  art_->AddAccWhere(cond);
  cond = QStringLiteral("where ") + cond;
}

void TDetLedgerCalcer::OpeningSumSQL(QString& sql, QVariantList& params) {
  QString joins, cond;
  detParts(joins, cond, QString::number(fKey_->AsInteger()), QString(), &params);
  sql = QStringLiteral("Sum(tr_Deb) as SumDeb, Sum(tr_Cre) as SumCre ") + sumsFrom() + joins + cond;
}

void TDetLedgerCalcer::GroupedOpeningSumSQL(const QString& keysList, QString& sql, QString& groupBy) {
  groupBy = QStringLiteral("m.det_Key");
  // Each line counts once for each master it names, as in the master's own
  // statement.
  QString joins, cond;
  detParts(joins, cond, QStringLiteral("m.det_Key"), QStringLiteral("m.det_Code"), nullptr);
  // The join to m names no column of the line, so by itself it pairs every line with every listed
  // master. The condition at the end is what ties a line to its masters and must not be dropped.
  sql = QStringLiteral("m.det_Key as m_Key, Sum(tr_Deb) as SumDeb, Sum(tr_Cre) as SumCre ") + sumsFrom() + joins +
        QStringLiteral("inner join _Dets m on m.det_Key in (%1) ").arg(keysList) + cond;
}

// ---- receipt and payment entities ----

void TCFCAPLedgerCalcer::BindFields() {
  fKey_ = master_->FieldByName(QStringLiteral("cfcap_Key"));
  fCode_ = master_->FieldByName(QStringLiteral("cfcap_Code"));
  fAccCode_ = master_->FieldByName(QStringLiteral("acc_Code"));
  for (int i = 0; i < 5; ++i)
    fDetCodes_[i] = master_->FieldByName(QStringLiteral("cfcap_Det%1Code").arg(i + 1));
  TBaseLedgerCalcer::BindFields();
}

void TCFCAPLedgerCalcer::OpeningSumSQL(QString& sql, QVariantList& params) {
  // Adds the code's values to params as it builds the text, so the calls must run in the order in
  // which the conditions are joined: the account first, then the levels upwards.
  auto match = [this, &params](const QString& column, const QString& code) {
    if (GroupMaster)
      return CodePrefixRange(column, code, params);
    params << code;
    return QStringLiteral("(%1 = ?)").arg(column);
  };
  QString joins = QStringLiteral("inner join _Accs ac on tr_AccKey = ac.acc_Key ");
  QStringList conds{match(QStringLiteral("ac.acc_Code"), fAccCode_->AsString())};
  // A level without a code puts no condition on the lines. For account "1101" and "07" at level 2,
  // an exact match gives "(ac.acc_Code = ?) and (d2.det_Code = ?)" with those two values.
  for (int i = 1; i <= 5; ++i) {
    const QString code = fDetCodes_[i - 1]->AsString();
    if (code.isEmpty())
      continue;
    joins += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(i);
    conds << match(QStringLiteral("d%1.det_Code").arg(i), code);
  }
  sql = QStringLiteral("Sum(tr_Deb) as SumDeb, Sum(tr_Cre) as SumCre ") + sumsFrom() + joins +
        QStringLiteral(" where ") + conds.join(QStringLiteral(" and "));
}
