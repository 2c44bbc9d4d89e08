/*
 * Fills the amount columns of a set's lines from a balance: each line holds a code pattern, and a
 * balance row's amounts are added to the lines its code matches. Execute makes LinesDS writable
 * and runs Calculate, which reads the lines, matches the balance rows, then writes or deletes each
 * line. The base class drives these passes; the four- and eight-column classes supply the fields
 * and sums. Sums are found by line position, so the lines must keep their order between passes.
 */
#include "accounting/accounts/ui/CSCalcer.h"

#include "accounting/accounts/CodePatternIndex.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

namespace {

// Positions of the debit and credit fields in the eleven-field arrays, which follow the order of
// RepAmntStems.
enum : int { fDeb = rsDeb, fCre = rsCre };
constexpr const auto& kStems = RepAmntStems;

void writePair(TField* const f[11], Currency d, Currency c) { WriteRepAmntFields(f, d, c); }

// Edits the current row with `write`, posting it whatever happens.
template <class F>
void editAndPost(TDataSet* ds, F write) {
  ds->Edit();
  try {
    write();
  } catch (...) {
    // Ends the edit state before the error goes on; the fields written up to then are kept.
    ds->Post();
    throw;
  }
  ds->Post();
}

}  // namespace

TBaseCSCalcer::TBaseCSCalcer(int kind, TWaitForm* wait, int rowsMode, TDataSet* balance, TDataSet* lines)
    : LinesDS(lines), BalanceDS(balance), RowsMode(rowsMode), WaitForm(wait), Kind(kind) {}

TBaseCSCalcer::~TBaseCSCalcer() = default;

// Called from the derived constructors: during the base constructor the virtual BindFields would
// still reach only the base version.
void TBaseCSCalcer::Bind(bool sumZeroedRequested) {
  BindFields();
  // HasRemain is what tells the sum row from a normal line, so without that column no sum is made
  // even when asked for.
  SumZeroed = sumZeroedRequested && HasRemainField;
}

TField* TBaseCSCalcer::lineField(const QString& stem) const { return LinesDS->FindField(prefix() + stem); }

void TBaseCSCalcer::BindFields() {
  const QString line = QString::fromLatin1(isDetail() ? "dcsl_" : "acsl_");
  // FieldByName raises when a field is missing, so code, key and pattern are required. FindField
  // gives null, so the optional fields below are tested before use.
  CodeField = BalanceDS->FieldByName(QString::fromLatin1(isDetail() ? "det_Code" : "acc_Code"));
  KeyField = LinesDS->FieldByName(line + QStringLiteral("Key"));
  PatternField = LinesDS->FieldByName(line + QStringLiteral("SrchStr"));
  HasRemainField = lineField(QStringLiteral("HasRemain"));
  DescField = LinesDS->FindField(line + QStringLiteral("Desc"));
  ODescField = LinesDS->FindField(line + QStringLiteral("ODesc"));
}

void TBaseCSCalcer::Execute() {
  LinesDS->DisableControls();
  BalanceDS->DisableControls();
  const bool readOnly = LinesDS->ReadOnly;
  LinesDS->ReadOnly = false;
  // Run on both ways out, so a failure or a cancelled wait form also gives back the read-only
  // state and the controls.
  auto restore = [&] {
    LinesDS->ReadOnly = readOnly;
    BalanceDS->EnableControls();
    LinesDS->EnableControls();
  };
  try {
    Calculate();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// In the remainder mode two kinds of line are dropped, and zeroed tells them apart. In four
// columns, debit 0 and credit 0 is dropped with zeroed false; debit 100 and credit 100 is dropped
// with zeroed true, so it can go into the sum row. The turnover mode keeps the second line.
bool TBaseCSCalcer::KeepLine(bool& zeroed) {
  zeroed = false;
  if (RowsMode == CSRowsWithRemainder) {
    if (IsTurnoverZero())
      return false;
    if (IsRemainderZero()) {
      zeroed = true;
      return false;
    }
    return true;
  }
  if (RowsMode == CSRowsWithTurnover)
    return !IsTurnoverZero();
  return true;
}

void TBaseCSCalcer::progressStep(int total, int i) {
  if (!WaitForm)
    return;
  if (WaitForm->Cancelled())
    Abort();
  // Cancelling is tested at each step, but the form is refreshed and messages are handled only at
  // steps 2, 7, 12 and so on, to keep the loop fast.
  if (i % 5 == 2) {
    WaitForm->SetProgress(total, i);
    ProcessMessages();
  }
}

void TBaseCSCalcer::Calculate() {
  ZeroedSeen = false;
  auto* cds = dynamic_cast<TClientDataSet*>(LinesDS);
  const bool logged = cds && cds->LogChanges();
  // The edits and deletions below are results, not user changes, so they stay out of the change
  // log. A dataset of another class has no log and is left as it is.
  if (cds)
    cds->SetLogChanges(false);
  try {
    int total = BalanceDS->RecordCount() + LinesDS->RecordCount();
    if (WaitForm)
      StartWaitCalc(WaitForm, SCalcFinalProcessing, total);
    // The patterns and the amounts the lines hold before any balance row.
    QStringList patterns;
    // Pattern and amounts are added in the same pass, so the line number the index reports is also
    // the position in lines_.
    for (LinesDS->First(); !LinesDS->Eof(); LinesDS->Next()) {
      patterns << PatternField->AsString();
      ReadLineAmounts();
    }
    index_ = std::make_unique<TCodePatternIndex>(patterns);

    int i = 1;
    for (BalanceDS->First(); !BalanceDS->Eof();) {
      MatchBalanceRow();
      BalanceDS->Next();
      ++i;
      progressStep(total, i);
    }

    // A dropped line is deleted and the cursor is then on the next one, so
    // the walk counts: total falls by each dropped line, i rises by each
    // kept one.
    LinesDS->First();
    // With 3 balance rows and 4 lines, total starts at 7 and i is 4 here. Keeping three lines and
    // dropping one gives i 7 and total 6, which ends the walk. The line counter rises for dropped
    // lines too, because lines_ still holds their amounts.
    for (int line = 0; total >= i && !LinesDS->Eof(); ++line) {
      LoadLineAmounts(line);
      bool zeroed = false;
      if (KeepLine(zeroed)) {
        WriteLineAmounts(true);
        LinesDS->Next();
        ++i;
      } else {
        LinesDS->Delete();
        --total;
      }
      // Amount still holds the figures of the line just deleted, so they can be added after its
      // row is gone.
      if (zeroed && SumZeroed) {
        AddToZeroedSum();
        ZeroedSeen = true;
      }
      progressStep(total, i);
    }
    if (SumZeroed && ZeroedSeen)
      AppendZeroedSumRow();
    if (cds) {
      // Merging makes the log's entries part of the base data, so they can no longer be undone;
      // logging then returns to its earlier state.
      cds->MergeChangeLog();
      cds->SetLogChanges(logged);
    }
  } catch (...) {
    if (cds)
      cds->SetLogChanges(logged);
    throw;
  }
  LinesDS->First();
}

void TBaseCSCalcer::MatchBalanceRow() {
  // A code that fits several patterns is added to each of those lines, so lines may overlap and
  // their total can exceed the balance.
  index_->Matches(CodeField->AsString(), [this](int line) { AddBalanceRow(line); });
}

void TBaseCSCalcer::AppendZeroedSumRow() {
  LinesDS->Append();
  bool posted = false;
  try {
    if (DescField)
      DescField->SetAsString(QString::fromUtf8(SCSZeroedSumDesc));
    if (ODescField)
      ODescField->SetAsString(QString::fromLatin1(SCSZeroedSumODesc));
    KeyField->SetAsInteger(CSZeroedSumKey);
    // Posted before the amounts are written, because WriteLineAmounts opens and posts an edit of
    // its own.
    LinesDS->Post();
    posted = true;
    WriteLineAmounts(false);
  } catch (...) {
    // The row goes, whether the failure came before or after its post.
    if (posted)
      LinesDS->Delete();
    else
      LinesDS->Cancel();
    throw;
  }
}

// ---- four columns ----

TCS4Calcer::TCS4Calcer(bool detail, TWaitForm* wait, bool sumZeroed, int rowsMode, TDataSet* balance, TDataSet* lines)
    : TBaseCSCalcer(detail ? DetCS4 : AccCS4, wait, rowsMode, balance, lines) {
  Bind(sumZeroed);
}

void TCS4Calcer::BindFields() {
  TBaseCSCalcer::BindFields();
  fBalDeb_ = BalanceDS->FieldByName(QStringLiteral("bal_Deb"));
  fBalCre_ = BalanceDS->FieldByName(QStringLiteral("bal_Cre"));
  for (int k = 0; k < 11; ++k) {
    const QString name = prefix() + QString::fromLatin1(kStems[k]);
    // Only debit and credit are required of the lines; the other nine columns may be absent and
    // then stay null.
    f_[k] = k == fDeb || k == fCre ? LinesDS->FieldByName(name) : LinesDS->FindField(name);
  }
}

void TCS4Calcer::ReadLineAmounts() {
  TRep4Amnt a;
  // The line's own amounts are the starting value: a line holding debit 50 that matches a row of
  // debit 30 ends at 80.
  a.Add(f_[fDeb]->AsCurrency(), f_[fCre]->AsCurrency());
  lines_.push_back(a);
}

void TCS4Calcer::AddBalanceRow(int line) { lines_[line].Add(fBalDeb_->AsCurrency(), fBalCre_->AsCurrency()); }

void TCS4Calcer::WriteLineAmounts(bool isLine) {
  // False selects the collected sum, and the same flag stored in HasRemain marks the row as the
  // sum.
  const TRep4Amnt& a = isLine ? Amount : ZeroedSum;
  editAndPost(LinesDS, [&] {
    writePair(f_, a.Deb, a.Cre);
    if (HasRemainField)
      HasRemainField->SetAsBoolean(isLine);
  });
}

// ---- eight columns ----

TCS8Calcer::TCS8Calcer(bool detail, TWaitForm* wait, bool sumZeroed, int rowsMode, TDataSet* balance, TDataSet* lines)
    : TBaseCSCalcer(detail ? DetCS8 : AccCS8, wait, rowsMode, balance, lines) {
  Bind(sumZeroed);
}

void TCS8Calcer::BindFields() {
  TBaseCSCalcer::BindFields();
  const char* bal[6] = {"bal_Deb1", "bal_Cre1", "bal_Deb2", "bal_Cre2", "bal_Deb4", "bal_Cre4"};
  for (int k = 0; k < 6; ++k)
    fBal_[k] = BalanceDS->FieldByName(QString::fromLatin1(bal[k]));
  for (int g = 1; g <= 5; ++g)
    for (int k = 0; k < 11; ++k) {
      const QString name = prefix() + QString::fromLatin1(kStems[k]) + QString::number(g);
      // Groups 3 and 5 are not read from the balance, so their line columns are optional; groups
      // 1, 2 and 4 must have debit and credit.
      const bool stored = (k == fDeb || k == fCre) && g != 3 && g != 5;
      f_[g - 1][k] = stored ? LinesDS->FieldByName(name) : LinesDS->FindField(name);
    }
}

void TCS8Calcer::ReadLineAmounts() {
  TRep8Amnt a;
  // The array counts from 0, so indexes 0, 1 and 3 are groups 1, 2 and 4, in the order of the
  // balance fields.
  a.Add(f_[0][fDeb]->AsCurrency(), f_[0][fCre]->AsCurrency(), f_[1][fDeb]->AsCurrency(), f_[1][fCre]->AsCurrency(),
        f_[3][fDeb]->AsCurrency(), f_[3][fCre]->AsCurrency());
  lines_.push_back(a);
}

void TCS8Calcer::AddBalanceRow(int line) {
  lines_[line].Add(fBal_[0]->AsCurrency(), fBal_[1]->AsCurrency(), fBal_[2]->AsCurrency(), fBal_[3]->AsCurrency(),
                   fBal_[4]->AsCurrency(), fBal_[5]->AsCurrency());
}

void TCS8Calcer::AddToZeroedSum() {
  // Only the three groups taken from the balance are summed; groups 3 and 5 of the sum row come
  // from Deb(g) and Cre(g) when it is written.
  ZeroedSum.Add(Amount.Deb1, Amount.Cre1, Amount.Deb2, Amount.Cre2, Amount.Deb4, Amount.Cre4);
}

void TCS8Calcer::WriteLineAmounts(bool isLine) {
  const TRep8Amnt& a = isLine ? Amount : ZeroedSum;
  editAndPost(LinesDS, [&] {
    for (int g = 1; g <= 5; ++g)
      writePair(f_[g - 1], a.Deb(g), a.Cre(g));
    if (HasRemainField)
      HasRemainField->SetAsBoolean(isLine);
  });
}
