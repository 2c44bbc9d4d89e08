/*
 * Works out weighted mean dates over a set of voucher lines. A run first gives each line its
 * effective date from the kind it names, then sorts the lines by that date and walks them once,
 * adding amounts and day counts to a TMeanDateSums and writing the totals so far back into the
 * line just added. The totals left at the end go into the header. Means are kept as day counts
 * back from the header's reference date and become dates again when written. CalcMeanDateDoc
 * prepares client datasets for a run and puts them back afterwards.
 */
#include "accounting/ledgers/ui/MeanDateDocCalcer.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "client/ui/OrvaCltApp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct TKindInf {
  const char* Column;
  const char* Name;
};

// Indexed by the TMeanDateKind value, so the rows must stay in the enum's order.
const TKindInf kKinds[MeanDateKindCount] = {
    {"tr_DueDate", "تاريخ سررسيد"},  {"tr_RefDate", "تاريخ عطف"},
    {"tr_OtherDate", "تاريخ ارجاع"}, {"cfcd_Date", "تاريخ مدرك دريافت و پرداخت"},
    {"art_Date", "تاريخ سند"},
};

// The order the lines are worked and shown in.
constexpr char kLinesOrder[] = "mdl_EffDate;art_Date;art_Num;tr_Order";

// n / d rounded to the nearest integer, ties to the even one (d != 0).
qint64 divHalfEven(__int128 n, __int128 d) {
  // The sign moves to the numerator so that the floor step and the tie test below see a positive
  // divisor. RemDays passes a negative one when the credits exceed the debits.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  __int128 q = n / d, r = n % d;
  if (r < 0) {  // floor
    r += d;
    q -= 1;
  }
  // After the floor step r lies in 0..d-1. For -5 / 2 the division gives q = -2 and r = -1,
  // floored to q = -3 and r = 1; that is a tie and -3 is odd, so the result is -2.
  if (2 * r > d || (2 * r == d && q % 2 != 0))
    q += 1;
  return qint64(q);
}

// Whole days from a date to the reference date.
int daysTo(TDateTime from, TDateTime to) { return int(std::floor(to) - std::floor(from)); }

// A missing field, a null and a zero date each count as no date, which sends setEffectiveDates to
// the voucher date.
bool hasDate(const TField* f) { return f && !f->IsNull() && f->AsDateTime() != 0; }

// A null pointer stands for an optional field the dataset lacks and is passed over, as in the
// setters below. With no value the field is cleared, so an absent mean can be told from a mean of
// zero days.
void setInt(TField* f, bool has, int value) {
  if (!f)
    return;
  if (has)
    f->SetAsInteger(value);
  else
    f->Clear();
}

void setDate(TField* f, bool has, TDateTime value) {
  if (!f)
    return;
  if (has)
    f->SetAsDateTime(value);
  else
    f->Clear();
}

void mddcSetText(TField* f, bool has, const QString& value) {
  if (!f)
    return;
  if (has)
    f->SetAsString(value);
  else
    f->Clear();
}

void mddcSetMoney(TField* f, Currency value) {
  if (f)
    f->SetAsCurrency(value);
}

}  // namespace

const char* MeanDateKindColumn(int kind) {
  return kKinds[kind >= 0 && kind < MeanDateKindCount ? kind : mdkArtDate].Column;
}

QString MeanDateKindName(int kind) {
  return QString::fromUtf8(kKinds[kind >= 0 && kind < MeanDateKindCount ? kind : mdkArtDate].Name);
}

// ---- TMeanDateSums

void TMeanDateSums::Add(Currency deb, Currency cre, int days) {
  if (deb > Currency()) {
    deb_ += deb;
    weightedDeb_ += __int128(days) * deb.raw();
    // The mean is taken again from the whole weighted sum, so rounding does not build up from line
    // to line. 100 at 10 days and 300 at 30 days give 10000 / 400 = 25 days. The amount just added
    // is positive, so the divisor is not zero.
    debDays_ = int(divHalfEven(weightedDeb_, deb_.raw()));
  }
  if (cre > Currency()) {
    cre_ += cre;
    weightedCre_ += __int128(days) * cre.raw();
    creDays_ = int(divHalfEven(weightedCre_, cre_.raw()));
  }
}

// Debits of 400 at 25 days and credits of 100 at 5 days give (10000 - 500) / 300 = 31.67, so 32
// days. The result can lie outside both means because the credits' weight is subtracted.
int TMeanDateSums::RemDays() const {
  const Currency rem = Rem();
  if (rem == Currency())
    return 0;
  // From the day counts as rounded, not from the weighted sums.
  return int(divHalfEven(__int128(debDays_) * deb_.raw() - __int128(creDays_) * cre_.raw(), rem.raw()));
}

// Debits of 400 at 10 days and credits of 300 at 20 days leave (4000 - 6000) / 100 = -20 days
// against the larger side's 10, so the remainder is marked.
bool TMeanDateSums::RemMarked() const {
  const int remDays = RemDays();
  const int side = Rem() > Currency() ? debDays_ : creDays_;
  return side != 0 ? (side > 0) != (remDays > 0) : remDays != 0;
}

QString TMeanDateSums::RemText(bool early) const {
  // The sign is flipped before the parentheses are chosen, while the mark is judged on the
  // unflipped count. A count of -20 is shown as (20), or as 20 under an early date.
  const int n = early ? -RemDays() : RemDays();
  QString text = n < 0 ? QString::fromLatin1(SMeanDateRemNeg).replace(QLatin1String("%d"), QString::number(-qint64(n)))
                       : QString::number(n);
  if (RemMarked())
    text += QString::fromLatin1(SMeanDateRemMark);
  return text;
}

Currency TMeanDateSums::PerYear(bool early, int mainCurrFracCount) const {
  // Ten-thousandths times days; /365 gives ten-thousandths of money-years.
  __int128 n = __int128(debDays_) * deb_.raw() - __int128(creDays_) * cre_.raw();
  if (early)
    n = -n;
  const int decimals = std::clamp(mainCurrFracCount + 2, 0, 4);
  // The quantum is the smallest step of the result in raw units: 0 fraction digits give 2 decimals
  // and a quantum of 100. With 400 at 25 days less 100 at 5 days, 95000000 / 36500 rounds to 2603
  // units, that is 26.03.
  qint64 quantum = 1;
  for (int i = decimals; i < 4; ++i)
    quantum *= 10;
  const bool negative = n < 0;
  const qint64 units = divHalfEven(negative ? -n : n, __int128(365) * quantum);
  return Currency::fromRaw((negative ? -units : units) * quantum);
}

// ---- TMeanDateDocCalcer

void TMeanDateDocCalcer::Run(TDataSet* header, TDataSet* lines, TWaitForm* wait) {
  TOrvaCltApp* app = OrvaCltApp();
  Run(header, lines, wait, app ? app->GetMainCurrFracCount() : 2);
}

// Each run has its own object, so the sums start from zero.
void TMeanDateDocCalcer::Run(TDataSet* header, TDataSet* lines, TWaitForm* wait, int mainCurrFracCount) {
  TMeanDateDocCalcer(header, lines, wait, mainCurrFracCount).run();
}

TMeanDateDocCalcer::TMeanDateDocCalcer(TDataSet* header, TDataSet* lines, TWaitForm* wait, int fracCount)
    : header_(header), lines_(lines), wait_(wait), fracCount_(fracCount) {}

// A required field goes through FieldByName, which raises an error when the name is absent; an
// optional one comes back as null and its setter then does nothing.
TField* TMeanDateDocCalcer::header(const char* name, bool required) const {
  const QString n = QString::fromLatin1(name);
  return required ? header_->FieldByName(n) : header_->FindField(n);
}

TField* TMeanDateDocCalcer::line(const char* name, bool required) const {
  const QString n = QString::fromLatin1(name);
  return required ? lines_->FieldByName(n) : lines_->FindField(n);
}

void TMeanDateDocCalcer::bindFields() {
  fMstDate_ = header("mdd_MstDate", true);
  fEarly_ = header("mdd_EarlyMstDate", true);
  fDeb_ = line("tr_Deb", true);
  fCre_ = line("tr_Cre", true);
  fKind_ = line("mdl_EffDateKind", true);
  fEffDate_ = line("mdl_EffDate", true);
  for (int k = 0; k < MeanDateKindCount; ++k)
    fKindDates_[k] = line(kKinds[k].Column, true);
  fArtDate_ = fKindDates_[mdkArtDate];
  lineFields_ = {line("mdl_TillDeb", false), line("mdl_TillDebDayCount", false), line("mdl_TillDebDate", false),
                 line("mdl_TillCre", false), line("mdl_TillCreDayCount", false), line("mdl_TillCreDate", false),
                 line("mdl_TillRem", false), line("mdl_TillRemDayCount", false), line("mdl_TillRemDate", false)};
  // The entries follow the member order of TComputed: amount, day count, date for each side. The
  // null amounts make writeComputed skip the sums for the header.
  headerFields_ = {nullptr, header("mdd_DebDayCount", false), header("mdd_DebDate", false),
                   nullptr, header("mdd_CreDayCount", false), header("mdd_CreDate", false),
                   nullptr, header("mdd_RemDayCount", false), header("mdd_RemDate", false)};
  fPerYear_ = header("mdd_RemPerYear", false);
}

// With no lines the run ends before it binds a field, and the header keeps the values it had.
void TMeanDateDocCalcer::run() {
  if (lines_->IsEmpty())
    return;
  bindFields();
  header_->DisableControls();
  lines_->DisableControls();
  auto* index = dynamic_cast<TClientDataSet*>(lines_);
  try {
    const int total = lines_->RecordCount();
    if (wait_)
      StartWaitCalc(wait_, SCalcFinalProcessing, total);
    mstDate_ = fMstDate_->AsDateTime();
    early_ = !fEarly_->IsNull() && fEarly_->AsBoolean();
    // The sort order starts with mdl_EffDate, which the next pass writes. With that index active a
    // posted row could move under the cursor and be skipped or met twice, so the index is set
    // again after the pass.
    if (index)
      index->SetIndexFieldNames(QString());
    setEffectiveDates();
    if (index)
      index->SetIndexFieldNames(QString::fromLatin1(kLinesOrder));
    int done = 0;
    for (lines_->First(); !lines_->Eof(); lines_->Next()) {
      calcLine();
      ++done;
      if (wait_ && done % 5 == 1) {
        ProcessMessages();
        if (wait_->Cancelled())
          Abort();
        wait_->SetProgress(total, done);
      }
    }
    finish();
    lines_->First();
  } catch (...) {
    // An edit left open by the failure is dropped before the controls come back. Lines posted
    // earlier in the run keep their new values.
    if (lines_->State() != TDataSetState::dsBrowse)
      lines_->Cancel();
    if (header_->State() != TDataSetState::dsBrowse)
      header_->Cancel();
    lines_->EnableControls();
    header_->EnableControls();
    throw;
  }
  lines_->EnableControls();
  header_->EnableControls();
}

void TMeanDateDocCalcer::setEffectiveDates() {
  for (lines_->First(); !lines_->Eof(); lines_->Next()) {
    const int kind = fKind_->IsNull() ? -1 : fKind_->AsInteger();
    TField* date = kind >= 0 && kind < MeanDateKindCount ? fKindDates_[kind] : nullptr;
    if (!hasDate(date))
      date = fArtDate_;
    lines_->Edit();
    if (date->IsNull())
      fEffDate_->Clear();
    else
      fEffDate_->SetAsDateTime(date->AsDateTime());
    lines_->Post();
  }
}

// The line's own amounts are added before the write, so its running values include it. This relies
// on the rows coming in effective-date order.
void TMeanDateDocCalcer::calcLine() {
  lines_->Edit();
  const TDateTime eff = fEffDate_->IsNull() ? 0 : fEffDate_->AsDateTime();
  sums_.Add(fDeb_->AsCurrency(), fCre_->AsCurrency(), daysTo(eff, mstDate_));
  writeComputed(lineFields_);
  lines_->Post();
}

void TMeanDateDocCalcer::finish() {
  header_->Edit();
  writeComputed(headerFields_);
  mddcSetMoney(fPerYear_, sums_.PerYear(early_, fracCount_));
  header_->Post();
}

// Serves both the lines and the header. A mean date is the reference date less the
// unsigned-by-early day count, so 25 days means 25 days before it; a negative count gives a later
// date.
void TMeanDateDocCalcer::writeComputed(const TComputed& f) const {
  // Day counts change sign under an early reference date; dates do not.
  const int sign = early_ ? -1 : 1;
  const bool hasDeb = sums_.Deb() != Currency(), hasCre = sums_.Cre() != Currency(), hasRem = sums_.Rem() != Currency();
  mddcSetMoney(f.Deb, sums_.Deb());
  setInt(f.DebDays, hasDeb, sign * sums_.DebDays());
  setDate(f.DebDate, hasDeb, mstDate_ - sums_.DebDays());
  mddcSetMoney(f.Cre, sums_.Cre());
  setInt(f.CreDays, hasCre, sign * sums_.CreDays());
  setDate(f.CreDate, hasCre, mstDate_ - sums_.CreDays());
  mddcSetMoney(f.Rem, sums_.Rem());
  mddcSetText(f.RemDays, hasRem, hasRem ? sums_.RemText(early_) : QString());
  setDate(f.RemDate, hasRem && !sums_.RemMarked(), mstDate_ - sums_.RemDays());
}

void CalcMeanDateDoc(TClientDataSet* header, TClientDataSet* lines, TWaitForm* wait) {
  const bool headerReadOnly = header->ReadOnly, linesReadOnly = lines->ReadOnly;
  // Runs on leaving the function, also by an exception. ReadOnly returns to its saved value, and
  // change logging is switched on.
  Finally restore{[&] {
    header->SetLogChanges(true);
    lines->SetLogChanges(true);
    header->ReadOnly = headerReadOnly;
    lines->ReadOnly = linesReadOnly;
  }};
  header->SetLogChanges(false);
  lines->SetLogChanges(false);
  header->ReadOnly = false;
  lines->ReadOnly = false;
  TMeanDateDocCalcer::Run(header, lines, wait);
}

// Meant for a calculated-fields event, so it sets the field without calling Edit or Post. A
// missing or null art_Num clears the result.
void MeanDateCalcNum(TDataSet* line) {
  TField* calc = line->FindField(QStringLiteral("art_CalcNum"));
  TField* num = line->FindField(QStringLiteral("art_Num"));
  if (!calc)
    return;
  if (num && !num->IsNull())
    calc->SetAsInteger(num->AsInteger());
  else
    calc->Clear();
}
