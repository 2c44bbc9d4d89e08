// The bodies of BalanceCalcerT.h, included by the two sources that
// instantiate them (BalanceCalcers.cpp, DetBalanceCalcers.cpp).
#pragma once

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/balances/ui/BalanceCalcerT.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/WaitForm.h"

namespace BalCalcDetail {

// Serves both kinds of condition value, the integer side and the Currency amount. An operator
// outside these six makes the condition false, so the row fails it.
template <class T>
bool compareBy(TFilterOperator op, const T& a, const T& b) {
  switch (op) {
    case foEQ: return a == b;
    case foLT: return a < b;
    case foGT: return a > b;
    case foLE: return a <= b;
    case foGE: return a >= b;
    case foNE: return a != b;
    default: return false;
  }
}

}  // namespace BalCalcDetail

// ---- TBalCalcerBaseT ----

template <class Side>
TBalCalcerBaseT<Side>::TBalCalcerBaseT(TDataSet* report, TDataSet* balance, int showMode, bool allDepts, int dept,
                                       TFilterDef* conds, bool keepDropped, bool zeroedRows)
    : Report(report),
      Balance(balance),
      ShowMode(showMode),
      AllDepts(allDepts),
      Dept(allDepts ? -1 : dept),
      Conds(conds),
      KeepDropped(keepDropped),
      ZeroedRows(zeroedRows) {}

// Runs in the constructor bodies of the flat, MD and MDD calculators, when their own members are
// set: a call made from the base constructor could not reach their BindFields.
template <class Side>
void TBalCalcerBaseT<Side>::Bind() {
  BindFields();
  // A dropped row can stay only if it can be marked, so without a Deleted field it is deleted from
  // the report instead.
  KeepDropped = KeepDropped && fDeleted;
  // The sum row is told from ordinary rows by HasRemain being false; a report without that field
  // gets no such row.
  ZeroedRows = ZeroedRows && fHasRemain;
}

// FieldByName raises for a missing required field, while FindField leaves null for an optional
// one, which later code tests before writing.
template <class Side>
void TBalCalcerBaseT<Side>::BindFields() {
  fKey = Report->FieldByName(name("Key"));
  fCode = Report->FieldByName(name("Code"));
  fDeptFree = Report->FieldByName(name("DeptFree"));
  fDept = Report->FieldByName(name("Dept"));
  fDeleted = Report->FindField(name("Deleted"));
  fHasRemain = Report->FindField(name("HasRemain"));
  fName = Report->FindField(name("Name"));
  fOtherName = Report->FindField(name("OtherName"));
  fBalCode = Balance->FieldByName(name("Code"));
  // The walk needs the balance rows in the client's ordinal code order.
  if (auto* cds = dynamic_cast<TClientDataSet*>(Balance)) {
    const QString code = name("Code");
    // An index already on the code is left alone, so a second calculator over the same balance
    // does not set the order again. A named index is replaced, whatever its fields are.
    if (!cds->IndexName().isEmpty() || cds->IndexFieldNames().compare(code, Qt::CaseInsensitive) != 0)
      cds->SetIndexFieldNames(code);
  }
}

// Entry point for the outermost level only: the levels below are run by ProcessAllRows directly,
// so the cursor, ReadOnly and the disabled controls are handled once per calculation.
template <class Side>
void TBalCalcerBaseT<Side>::Calculate() {
  const int cursor = Screen::Cursor();
  // The hourglass is shown only when no wait form reports progress.
  const bool setCursor = !Wait;
  const bool readOnly = Report->ReadOnly;
  Report->DisableControls();
  Report->ReadOnly = false;
  if (setCursor)
    Screen::SetCursor(crHourGlass);
  // Shared by the normal and the failing path, so a stop by the user also gives back ReadOnly, the
  // controls and the cursor.
  auto restore = [&] {
    Report->ReadOnly = readOnly;
    Report->EnableControls();
    if (setCursor)
      Screen::SetCursor(cursor);
  };
  try {
    Balance->DisableControls();
    try {
      ProcessAllRows();
    } catch (...) {
      Balance->EnableControls();
      throw;
    }
    Balance->EnableControls();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// Puts the balance on the first row whose code is not below the given one, or at the end when
// there is none.
template <class Side>
void TBalCalcerBaseT<Side>::SeekBalance(const QString& code) {
  if (auto* cds = dynamic_cast<TClientDataSet*>(Balance)) {
    cds->FindNearest({code});
    return;
  }
  // A dataset without indexes: from the first row on.
  Balance->First();
  while (!Balance->Eof() && fBalCode->AsString() < code)
    Balance->Next();
}

template <class Side>
void TBalCalcerBaseT<Side>::progressStep() {
  if (!Wait)
    return;
  // Abort raises, so a stop leaves through the catch blocks of ProcessAllRows and Calculate, which
  // restore their state. The row just processed is already written.
  if (Wait->Cancelled())
    Abort();
  // Updates at rows 2, 7, 12 and so on, to keep repainting cheap. ProcessMessages is also what
  // lets a click on the stop button be noticed by the next step.
  if (RowNo % 5 == 2) {
    Wait->SetProgress(RowCount, RowNo);
    ProcessMessages();
  }
}

// Switching an active aggregate off and on makes it recompute over the final rows; inactive ones
// stay off.
template <class Side>
void TBalCalcerBaseT<Side>::refreshAggregates() {
  for (int i = 0; i < Report->Fields().Count(); ++i)
    if (auto* a = dynamic_cast<TAggregateField*>(Report->Fields()[i]); a && a->Active) {
      a->Active = false;
      a->Active = true;
    }
  if (auto* cds = dynamic_cast<TClientDataSet*>(Report))
    for (auto& a : cds->Aggregates())
      if (a->Active()) {
        a->SetActive(false);
        a->SetActive(true);
      }
}

// Walks one level of the report from its first row. An MD or MDD calculator calls this on its
// inner level once for each of its own rows, so SomeZeroed has to start afresh here.
template <class Side>
void TBalCalcerBaseT<Side>::ProcessAllRows() {
  SomeZeroed = false;
  // A nested level's change log is its top dataset's, which the outermost
  // calculator keeps: merging it on every row below would walk all the
  // records each time.
  auto* cds = dynamic_cast<TClientDataSet*>(Report);
  if (cds && cds->DataSetField())
    cds = nullptr;
  const bool logged = cds && cds->LogChanges();
  // Without this, each amount written and each row deleted would be recorded as a pending change.
  if (cds)
    cds->SetLogChanges(false);
  try {
    Report->First();
    RowCount = Report->RecordCount();
    // The balance cursor may stand anywhere, for example where the previous master's details left
    // it.
    if (RowCount > 0)
      SeekBalance(fCode->AsString());
    if (Wait) {
      Wait->lbl_Mes1->SetCaption(
          QString::fromUtf8(SCalcFinalProcessing).replace(QLatin1String("%d"), QString::number(RowCount)));
      Wait->lbl_Progress1->SetEnabled(true);
      Wait->btn_Stop->SetEnabled(true);
      ProcessMessages();
    }
    RowNo = 1;
    // Counted rather than run to Eof, as DecideRow changes both numbers. With 5 rows and the
    // second deleted, RowNo stays 2, RowCount becomes 4, and the cursor is already on the old
    // third row.
    while (RowNo <= RowCount) {
      ProcessRow();
      progressStep();
    }
    // Appended after the loop, so the sum row is not itself tested or summed.
    if (ZeroedRows && SomeZeroed)
      AppendZeroedSumRow();
    refreshAggregates();
    if (cds) {
      // The log is merged while logging is still off; only then does the caller's setting return.
      cds->MergeChangeLog();
      cds->SetLogChanges(logged);
    }
  } catch (...) {
    // A stop keeps what was computed: written rows are data, not changes.
    if (cds) {
      cds->MergeChangeLog();
      cds->SetLogChanges(logged);
    }
    throw;
  }
  Report->First();
}

// Folds the amount conditions into one answer. No condition set or an empty list passes every row,
// and the first condition's own operator is ignored, since nothing stands before it.
template <class Side>
bool TBalCalcerBaseT<Side>::ConditionsPass() {
  bool result = true;
  if (!Conds)
    return result;
  TFilterConds* list = Conds->Conds();
  for (int i = 0; i < list->Count(); ++i) {
    const TFilterCond& c = *list->Items(i);
    const bool t = TestCondition(c);
    if (i == 0) {
      result = t;
      continue;
    }
    // Left to right, no precedence.
    switch (c.CondOp) {
      // For A or B except C, with A true, B false and C true, the result goes true, true, false.
      // The same order makes A or B and C mean (A or B) and C.
      case coAnd: result = result && t; break;
      case coOr: result = result || t; break;
      case coExcept: result = result && !t; break;
    }
  }
  return result;
}

// Sets keep for a row that stays, and zeroed for one dropped only because its remainder is zero. A
// row failing the conditions gets neither.
template <class Side>
void TBalCalcerBaseT<Side>::TestRow(bool& keep, bool& zeroed) {
  zeroed = false;
  keep = false;
  if (!ConditionsPass())
    return;
  switch (ShowMode) {
    case BalShowWithRemainder:
      // A row without turnover was never moved, so it is not counted as zeroed. Debit 100 and
      // credit 100 is: turnover is there, the remainder is gone.
      if (IsTurnoverZero())
        return;
      if (!IsRemainderZero())
        keep = true;
      else
        zeroed = true;
      return;
    case BalShowWithTurnover: keep = !IsTurnoverZero(); return;
    case BalShowAll:
      // A row without turnover still shows when all departments are chosen, when it is free of
      // departments, or when it belongs to the chosen one.
      keep = AllDepts || !IsTurnoverZero() || fDeptFree->AsBoolean() || fDept->AsInteger() == Dept;
      return;
    default: keep = true;
  }
}

// Carries out TestRow's verdict on the current row and leaves the cursor on the next one;
// ProcessRow relies on that move.
template <class Side>
void TBalCalcerBaseT<Side>::DecideRow() {
  bool keep = false, zeroed = false;
  TestRow(keep, zeroed);
  if (keep || KeepDropped) {
    WriteAmounts(!keep, true);
    Report->Next();
    ++RowNo;
  } else {
    // Deleting moves the cursor to the following row, so RowNo must not advance. On the last of 3
    // rows RowCount falls to 2 below RowNo 3, which ends the loop.
    Report->Delete();
    --RowCount;
  }
  const bool summed = zeroed && ZeroedRows;
  if (summed) {
    // Works from the amounts in memory, so it does not matter that the row may be deleted by now.
    AddToZeroedSum();
    SomeZeroed = true;
  }
  // A row folded into the zeroed sum still counts for the level above, as its turnover remains
  // visible in the sum row. Rows dropped for other reasons do not reach the master, even when kept
  // marked.
  if (keep || summed)
    RowAccepted();
}

// Adds the one row that stands for those dropped with a zero remainder.
template <class Side>
void TBalCalcerBaseT<Side>::AppendZeroedSumRow() {
  Report->Append();
  bool posted = false;
  try {
    if (fName)
      fName->SetAsString(QString::fromUtf8(Side::ZeroedName));
    if (fOtherName)
      fOtherName->SetAsString(QString::fromLatin1(Side::ZeroedOtherName));
    // Only a level with no owner key gets the special key; under a master with a non-negative key
    // the field is left unset here.
    if (OwnerKey < 0)
      fKey->SetAsInteger(BalZeroedSumKey);
    // Posted before the amounts because WriteAmounts opens and posts an edit of its own.
    Report->Post();
    posted = true;
    // The second false selects ZeroedSum instead of Amount and sets HasRemain to false.
    WriteAmounts(false, false);
  } catch (...) {
    // The row goes, whether the failure came before or after its post.
    if (posted)
      Report->Delete();
    else
      Report->Cancel();
    throw;
  }
}

// ---- TBalRepCalcerT ----

template <class Side, class Amnt>
template <class F>
void TBalRepCalcerT<Side, Amnt>::editAndPost(F write) {
  // Wraps a group of field writes in one edit. The record is posted even when a write fails, so
  // the dataset does not stay in edit state while the exception travels up.
  this->Report->Edit();
  try {
    write();
  } catch (...) {
    this->Report->Post();
    throw;
  }
  this->Report->Post();
}

template <class Side, class Amnt>
void TBalRepCalcerT<Side, Amnt>::BindFields() {
  TBalCalcerBaseT<Side>::BindFields();
  const QString prefix = QString::fromLatin1(Side::Prefix);
  for (int g = 0; g < G; ++g)
    BindRepAmntFields(fAmnt[g], this->Report, prefix, BalWidth::suffix(static_cast<const Amnt*>(nullptr), g), false);
  // fBal keeps the order of balanceFields, and addBalance reads it by the same positions.
  const QStringList bal = BalWidth::balanceFields(static_cast<const Amnt*>(nullptr));
  for (int k = 0; k < bal.size(); ++k)
    fBal[k] = this->Balance->FieldByName(bal[k]);
}

// A field naming the remainder's side is compared as an integer with CondInt; any other is taken
// as an amount and compared with CondCurr.
template <class Side, class Amnt>
bool TBalRepCalcerT<Side, Amnt>::TestCondition(const TFilterCond& cond) {
  const QString prefix = QString::fromLatin1(Side::Prefix);
  int side = 0;
  if (BalWidth::kindField(Amount, prefix, cond.FieldName, side))
    return BalCalcDetail::compareBy(cond.Operator, side, cond.CondInt);
  return BalCalcDetail::compareBy(cond.Operator, BalWidth::fieldValue(Amount, prefix, cond.FieldName), cond.CondCurr);
}

// Writes the row's own Amount, or ZeroedSum for the appended row. HasRemain simply repeats own, so
// it is true on every ordinary row written, marked ones included.
template <class Side, class Amnt>
void TBalRepCalcerT<Side, Amnt>::WriteAmounts(bool markedDeleted, bool own) {
  const Amnt& a = own ? Amount : ZeroedSum;
  editAndPost([&] {
    for (int g = 0; g < G; ++g)
      WriteRepAmntFields(fAmnt[g], BalWidth::deb(a, g), BalWidth::cre(a, g));
    if (this->fDeleted)
      this->fDeleted->SetAsBoolean(markedDeleted);
    if (this->fHasRemain)
      this->fHasRemain->SetAsBoolean(own);
  });
}

template <class Side, class Amnt>
bool TBalRepCalcerT<Side, Amnt>::IsTurnoverZero() {
  // Only the last column group decides; with a single group that is group 0.
  return BalWidth::deb(Amount, G - 1).isZero() && BalWidth::cre(Amount, G - 1).isZero();
}

template <class Side, class Amnt>
void TBalRepCalcerT<Side, Amnt>::ProcessAllRows() {
  // Cleared per run, so under a master each set of details gets its own zeroed sum.
  ZeroedSum.Clear();
  TBalCalcerBaseT<Side>::ProcessAllRows();
}

// Sums the balance rows whose code begins with the row's code. It needs them in ordinal code
// order, which puts all codes with one prefix next to each other.
template <class Side, class Amnt>
void TBalRepCalcerT<Side, Amnt>::SumBalanceRows() {
  Amount.Clear();
  const QString code = this->fCode->AsString();
  TDataSet* bal = this->Balance;
  // Back to the row's first balance row when an earlier row was its
  // ancestor and took the walk past it.
  if (bal->Eof() || this->fBalCode->AsString() > code)
    this->SeekBalance(code);
  // Skips codes that no longer matter, moving only forward when the report codes ascend.
  while (!bal->Eof() && this->fBalCode->AsString() < code)
    bal->Next();
  // For code 11 and balance rows 1101, 1102, 12 it adds the first two and stops on 12. If the next
  // report row is 1101, the cursor stands past it and the seek above goes back.
  while (!bal->Eof() && this->fBalCode->AsString().startsWith(code)) {
    BalWidth::addBalance(Amount, fBal);
    bal->Next();
  }
}

// ---- TBalFlatCalcerT ----

template <class Side, class Amnt>
TBalFlatCalcerT<Side, Amnt>::TBalFlatCalcerT(TDataSet* report, TDataSet* balance, int showMode, int kind, bool allDepts,
                                             int dept, TFilterDef* conds, bool keepDropped, bool zeroedRows,
                                             int remCtrl)
    : TBalRepCalcerT<Side, Amnt>(report, balance, showMode, allDepts, dept, conds, keepDropped, zeroedRows),
      Kind(kind),
      RemCtrl(remCtrl) {
  // Kind is already set here, which BindFields needs to choose its fields.
  this->Bind();
}

template <class Side, class Amnt>
void TBalFlatCalcerT<Side, Amnt>::BindFields() {
  TBalRepCalcerT<Side, Amnt>::BindFields();
  // The limit fields are required for kind 3 alone, so reports of other kinds may lack them.
  if (Kind == 3) {
    fTransCtrl = this->Report->FieldByName(this->name("TransCtrl"));
    fMaxDebRemain = this->Report->FieldByName(this->name("MaxDebRemain"));
    fMaxCreRemain = this->Report->FieldByName(this->name("MaxCreRemain"));
  }
}

// True if at least one check chosen in RemCtrl is broken. A zero maximum means no limit: with
// RemCtrl 1, a debit remainder of 120 breaks a maximum of 100 but not one of 0.
template <class Side, class Amnt>
bool TBalFlatCalcerT<Side, Amnt>::remainderControlBroken() {
  const Currency remDeb = TRepRemainder::RemDeb(BalWidth::deb(this->Amount, 0), BalWidth::cre(this->Amount, 0));
  const Currency remCre = TRepRemainder::RemCre(BalWidth::deb(this->Amount, 0), BalWidth::cre(this->Amount, 0));
  const Currency maxDeb = fMaxDebRemain->AsCurrency(), maxCre = fMaxCreRemain->AsCurrency();
  const int ctrl = fTransCtrl->AsInteger();
  return ((RemCtrl & 1) && !maxDeb.isZero() && remDeb > maxDeb) ||
         ((RemCtrl & 2) && !maxCre.isZero() && remCre > maxCre) ||
         ((RemCtrl & 8) && ctrl == 1 && remCre > Currency()) || ((RemCtrl & 4) && ctrl == 2 && remDeb > Currency());
}

template <class Side, class Amnt>
bool TBalFlatCalcerT<Side, Amnt>::ConditionsPass() {
  // Other kinds ignore Conds even when one was passed in.
  const bool conditioned = Kind == 3 || (Kind >= 6 && Kind <= 9);
  if (!conditioned)
    return true;
  bool r = TBalCalcerBaseT<Side>::ConditionsPass();
  // With remainder control on, a kind 3 row passes only if it breaks a chosen check, so the report
  // lists the offending accounts.
  if (r && Kind == 3 && RemCtrl != 0)
    r = remainderControlBroken();
  return r;
}

template <class Side, class Amnt>
void TBalFlatCalcerT<Side, Amnt>::ProcessRow() {
  this->SumBalanceRows();
  // Decided at compile time, so the direct use of Amount.Cre is instantiated only for the
  // single-group width.
  if constexpr (Side::HasSummaryVoucher && BalWidth::groups(static_cast<const Amnt*>(nullptr)) == 1) {
    // The summary voucher lists each account twice (debit line, then
    // credit line): one sum, split over the two rows.
    if (Kind == 10) {
      // Saved first because Amount is reused for both lines: a sum of 70 debit and 30 credit gives
      // 70 and 0 on the first row, 0 and 30 on the second.
      const Currency credit = this->Amount.Cre;
      this->Amount.Cre = Currency();
      this->DecideRow();
      // Holds for a second line whether the first was kept or deleted: with two rows the test is 2
      // <= 2 or 1 <= 1. It fails when the first line was the last row.
      if (this->RowNo <= this->RowCount) {
        this->Amount.Clear();
        this->Amount.Cre = credit;
        this->DecideRow();
      }
      return;
    }
  }
  this->DecideRow();
}

template <class Side, class Amnt>
void TBalFlatCalcerT<Side, Amnt>::RowAccepted() {
  // Set when the calculator is the inner level of a master; used alone, it has no one to tell.
  if (OnRowAccepted)
    OnRowAccepted(this, this->Amount);
}

// ---- TBalMasterCalcerT ----

template <class Side, class Amnt>
TBalMasterCalcerT<Side, Amnt>::TBalMasterCalcerT(TDataSet* master, TDataSet* below, TDataSet* balance, int showMode,
                                                 bool allDepts, int dept, TFilterDef* conds, bool keepDropped,
                                                 bool zeroedRows)
    : TBalRepCalcerT<Side, Amnt>(master, balance, showMode, allDepts, dept, conds, keepDropped, zeroedRows),
      Below(below) {}

template <class Side, class Amnt>
void TBalMasterCalcerT<Side, Amnt>::BindFields() {
  TBalRepCalcerT<Side, Amnt>::BindFields();
  for (int g = 0; g < G; ++g) {
    const QString suffix = BalWidth::suffix(static_cast<const Amnt*>(nullptr), g);
    // The sub-remainder columns are optional, each looked up and written separately.
    fSubRemDeb[g] = this->Report->FindField(this->name("SumSubRemDeb") + suffix);
    fSubRemCre[g] = this->Report->FindField(this->name("SumSubRemCre") + suffix);
  }
}

template <class Side, class Amnt>
void TBalMasterCalcerT<Side, Amnt>::WriteAmounts(bool markedDeleted, bool own) {
  TBalRepCalcerT<Side, Amnt>::WriteAmounts(markedDeleted, own);
  // A second edit, since the base call has already posted the first.
  this->editAndPost([&] {
    for (int g = 0; g < G; ++g) {
      if (fSubRemDeb[g])
        fSubRemDeb[g]->SetAsCurrency(SubRemDeb[g]);
      if (fSubRemCre[g])
        fSubRemCre[g]->SetAsCurrency(SubRemCre[g]);
    }
  });
}

// A master whose details cancel out, say 50 debit against 50 credit, still has rows to show and
// must stay. The count is right only after the inner level has removed its dropped rows.
template <class Side, class Amnt>
bool TBalMasterCalcerT<Side, Amnt>::IsRemainderZero() {
  return this->lastRem().isZero() && Below->RecordCount() == 0;
}

template <class Side, class Amnt>
void TBalMasterCalcerT<Side, Amnt>::clearSums() {
  this->Amount.Clear();
  for (int g = 0; g < G; ++g)
    SubRemDeb[g] = SubRemCre[g] = Currency();
}

template <class Side, class Amnt>
void TBalMasterCalcerT<Side, Amnt>::addSums(const Currency* deb, const Currency* cre) {
  for (int g = 0; g < G; ++g) {
    SubRemDeb[g] += deb[g];
    SubRemCre[g] += cre[g];
  }
}

// ---- TBalMDCalcerT ----

template <class Side, class Amnt>
TBalMDCalcerT<Side, Amnt>::TBalMDCalcerT(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode,
                                         bool allDepts, int dept, TFilterDef* masterConds, bool keepDropped,
                                         bool zeroedMasters, std::unique_ptr<TBalFlatCalcerT<Side, Amnt>> inner)
    : TBalMasterCalcerT<Side, Amnt>(master, detail, balance, showMode, allDepts, dept, masterConds, keepDropped,
                                    zeroedMasters),
      Inner(std::move(inner)) {
  // The callback holds this, which is sound because the master owns Inner and outlives its runs.
  Inner->OnRowAccepted = [this](Calcer* c, const Amnt& a) { AddDetailRow(c, a); };
  this->Bind();
}

// A master's amounts come from its accepted details, not from the balance. The sums must be
// cleared before the inner run fills them, and the row decided after it.
template <class Side, class Amnt>
void TBalMDCalcerT<Side, Amnt>::ProcessRow() {
  this->clearSums();
  Inner->SetOwnerKey(this->fKey->AsInteger());
  Inner->ProcessAllRows();
  this->DecideRow();
}

template <class Side, class Amnt>
void TBalMDCalcerT<Side, Amnt>::AddDetailRow(Calcer*, const Amnt& amount) {
  BalWidth::add(this->Amount, amount);
  Currency deb[TBalMasterCalcerT<Side, Amnt>::G], cre[TBalMasterCalcerT<Side, Amnt>::G];
  for (int g = 0; g < this->G; ++g) {
    // Remainders are taken per detail, before netting. Details of 100 debit and 40 credit give
    // sub-remainders 100 and 40, while the master's own remainder is 60.
    deb[g] = TRepRemainder::RemDeb(BalWidth::deb(amount, g), BalWidth::cre(amount, g));
    cre[g] = TRepRemainder::RemCre(BalWidth::deb(amount, g), BalWidth::cre(amount, g));
  }
  this->addSums(deb, cre);
}

template <class Side, class Amnt>
void TBalMDCalcerT<Side, Amnt>::RowAccepted() {
  if (OnRowAccepted)
    OnRowAccepted(this, this->Amount);
}

// ---- TBalMDDCalcerT ----

template <class Side, class Amnt>
TBalMDDCalcerT<Side, Amnt>::TBalMDDCalcerT(TDataSet* top, TDataSet* middle, TDataSet* balance, int showMode,
                                           bool allDepts, int dept, TFilterDef* topConds, bool keepDropped,
                                           bool zeroedTops, std::unique_ptr<TBalMDCalcerT<Side, Amnt>> inner)
    : TBalMasterCalcerT<Side, Amnt>(top, middle, balance, showMode, allDepts, dept, topConds, keepDropped, zeroedTops),
      Inner(std::move(inner)) {
  Inner->OnRowAccepted = [this](Calcer* c, const Amnt& a) { AddMiddleRow(c, a); };
  this->Bind();
}

template <class Side, class Amnt>
void TBalMDDCalcerT<Side, Amnt>::ProcessRow() {
  this->clearSums();
  Inner->SetOwnerKey(this->fKey->AsInteger());
  Inner->ProcessAllRows();
  this->DecideRow();
}

// Called from inside Inner's DecideRow, while its sub-remainders still belong to the accepted
// middle row; its next ProcessRow clears them.
template <class Side, class Amnt>
void TBalMDDCalcerT<Side, Amnt>::AddMiddleRow(Calcer*, const Amnt& amount) {
  BalWidth::add(this->Amount, amount);
  // The middle row's own sums: the remainders of the bottom rows.
  this->addSums(Inner->SubRemDeb, Inner->SubRemCre);
}
