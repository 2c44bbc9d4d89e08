/*
 * Revalues the foreign amounts of report lines in the main currency and writes running debit and
 * credit sums beside them. The rate list is filled from the application's currency units; the
 * calculator then binds the line fields, decides from those present which of its two jobs apply,
 * and walks the masters and, under each, its lines. Both calculating entry points work inside one
 * wrapper that makes the lines writable and puts the datasets' settings back afterwards. The
 * running sums live in the object and restart from the start values at each master.
 */
#include "accounting/ledgers/ui/TransMDCalcer.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/WaitForm.h"

#include <algorithm>

// With no application, no open units dataset or no cu_Num field the list stays empty, and each
// later rate lookup then gives 0.
void TCnvCurrList::Load() {
  Items.clear();
  TAccCltApp* app = AccCltApp();
  TDataSet* units = app ? app->CurrUnitsDS() : nullptr;
  if (!units || !units->Active())
    return;
  TField* num = units->FindField(QStringLiteral("cu_Num"));
  if (!num)
    return;
  units->DisableControls();
  try {
    for (units->First(); !units->Eof(); units->Next())
      Items.push_back({num->AsInteger(), app->GetCurrRateToMain(num->AsInteger())});
  } catch (...) {
    units->EnableControls();
    throw;
  }
  units->EnableControls();
}

double TCnvCurrList::GetRate(int currNum) const {
  for (const TCnvCurrInf& i : Items)
    if (i.CurrNum == currNum)
      return i.Rate;
  return 0;
}

// A main currency of 0 decimals gives 2 here, one of 2 gives 4, and one of 3 is held at 4.
TTransMDCalcer::TTransMDCalcer(TDataSet* master, TDataSet* lines, TWaitForm* wait, const TCnvCurrList* rates,
                               int mainFracCount)
    // Two more decimals than the main currency keeps, as many as an amount
    // holds at most.
    : master_(master), lines_(lines), wait_(wait), rates_(rates), fracCount_(std::min(mainFracCount + 2, 4)) {}

void TTransMDCalcer::Execute(TDataSet* master, TDataSet* lines, const TCnvCurrList* rates, TWaitForm* wait) {
  TAccCltApp* app = AccCltApp();
  TTransMDCalcer c(master, lines, wait, rates, app ? app->GetMainCurrFracCount() : 0);
  c.Calculate();
}

void TTransMDCalcer::bindFields() {
  auto f = [this](const char* name) { return lines_->FindField(QString::fromLatin1(name)); };
  // Debit and credit are required fields; the others are looked up with FindField and may be null,
  // so each is tested before use.
  fDeb_ = lines_->FieldByName(QStringLiteral("tr_Deb"));
  fCre_ = lines_->FieldByName(QStringLiteral("tr_Cre"));
  fCurr_ = f("tr_Curr");
  fCurrAmount_ = f("tr_CurrAmount");
  fRate_ = f("tr_CurrCnvRate");
  fCnvDeb_ = f("tr_CurrCnvDeb");
  fCnvCre_ = f("tr_CurrCnvCre");
  fCnvDebPos_ = f("tr_CurrCnvDebPos");
  fCnvCrePos_ = f("tr_CurrCnvCrePos");
  fDiffDeb_ = f("tr_CurrDiffDeb");
  fDiffCre_ = f("tr_CurrDiffCre");
  fDiffDebPos_ = f("tr_CurrDiffDebPos");
  fDiffCrePos_ = f("tr_CurrDiffCrePos");
  fFloatDeb_ = f("tr_FloatDeb");
  fFloatCre_ = f("tr_FloatCre");
  fRemDebPos_ = f("tr_RemDebPos");
  fRemCrePos_ = f("tr_RemCrePos");
  // Conversion needs the unit, the amount and a rate list, and at least one field to receive a
  // result.
  convert_ = fCurr_ && fCurrAmount_ && rates_ &&
             (fRate_ || fCnvDeb_ || fCnvCre_ || fCnvDebPos_ || fCnvCrePos_ || fDiffDeb_ || fDiffCre_ || fDiffDebPos_ ||
              fDiffCrePos_);
  accumulate_ = fFloatDeb_ || fFloatCre_ || fRemDebPos_ || fRemCrePos_;
}

template <class Pass>
void TTransMDCalcer::editing(Pass pass) {
  auto* mc = dynamic_cast<TClientDataSet*>(master_);
  auto* lc = dynamic_cast<TClientDataSet*>(lines_);
  const bool mLog = mc && mc->LogChanges(), lLog = lc && lc->LogChanges();
  const bool lReadOnly = lines_->ReadOnly;
  master_->DisableControls();
  lines_->DisableControls();
  // With logging off, the calculated values do not enter the change log as if they were a user's
  // edits.
  if (mc)
    mc->SetLogChanges(false);
  if (lc)
    lc->SetLogChanges(false);
  lines_->ReadOnly = false;
  auto restore = [&] {
    lines_->ReadOnly = lReadOnly;
    if (lc)
      lc->SetLogChanges(lLog);
    if (mc)
      mc->SetLogChanges(mLog);
    lines_->EnableControls();
    master_->EnableControls();
  };
  try {
    pass();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

void TTransMDCalcer::Calculate() {
  bindFields();
  if (!convert_ && !accumulate_)
    return;
  editing([this] {
    // This first walk only counts, to give the progress a total; it relies on the lines following
    // the master's current record.
    total_ = 0;
    for (master_->First(); !master_->Eof(); master_->Next())
      total_ += lines_->RecordCount();
    if (wait_)
      StartWaitCalc(wait_, SCalcFinalProcessing, total_);
    for (master_->First(); !master_->Eof(); master_->Next())
      CalcMaster();
    master_->First();
  });
}

void TTransMDCalcer::CalculateCurrent() {
  bindFields();
  if (!convert_ && !accumulate_)
    return;
  editing([this] {
    total_ = lines_->RecordCount();
    done_ = 0;
    CalcMaster();
  });
}

void TTransMDCalcer::CalcMaster() {
  deb_ = StartDeb;
  cre_ = StartCre;
  for (lines_->First(); !lines_->Eof(); lines_->Next()) {
    lines_->Edit();
    if (convert_)
      ConvertLine();
    if (accumulate_)
      AccumulateLine();
    lines_->Post();
    ++done_;
    if (wait_ && done_ % 5 == 1) {
      ProcessMessages();
      if (wait_->Cancelled())
        Abort();
      wait_->SetProgress(total_, done_);
    }
  }
  lines_->First();
}

void TTransMDCalcer::ConvertLine() {
  // A line without a unit or an amount keeps its conversion fields as they were read.
  if (fCurr_->IsNull() || fCurrAmount_->IsNull())
    return;
  const double rate = rates_->GetRate(fCurr_->AsInteger());
  if (fRate_)
    fRate_->SetAsFloat(rate);
  const Currency one = Currency::fromInt64(1);
  // The raw value counts ten-thousandths: 12.5 is stored as 125000, and at a rate of 3.2 it
  // becomes 40.
  const Currency c = VQMulDiv(
      fracCount_, Currency::fromLongDouble((long double)fCurrAmount_->AsCurrency().raw() / 10000.0L * rate), one, one);
  const Currency d = fDeb_->AsCurrency(), k = fCre_->AsCurrency();
  // Equal amounts count as a credit line.
  const bool debit = d - k > Currency();
  auto set = [](TField* f, Currency v) {
    if (f)
      f->SetAsCurrency(v);
  };
  // A debit line of 100 converted to 120 gets 120 and a difference of 20 on the debit side, zeros
  // on the credit side, and in the Pos fields 120 and 20 for debit, -120 and -20 for credit.
  const Currency zero;
  set(fCnvDeb_, debit ? c : zero);
  set(fCnvCre_, debit ? zero : c);
  set(fCnvDebPos_, debit ? c : zero - c);
  set(fCnvCrePos_, debit ? zero - c : c);
  set(fDiffDeb_, debit ? c - d : zero);
  set(fDiffCre_, debit ? zero : c - k);
  set(fDiffDebPos_, debit ? c - d : k - c);
  set(fDiffCrePos_, debit ? d - c : c - k);
}

// After a debit of 100 and a credit of 30 the sums are 100 and 30, and the remainders 70 and -70.
void TTransMDCalcer::AccumulateLine() {
  deb_ = deb_ + fDeb_->AsCurrency();
  cre_ = cre_ + fCre_->AsCurrency();
  if (fFloatDeb_)
    fFloatDeb_->SetAsCurrency(deb_);
  if (fFloatCre_)
    fFloatCre_->SetAsCurrency(cre_);
  if (fRemDebPos_)
    fRemDebPos_->SetAsCurrency(deb_ - cre_);
  if (fRemCrePos_)
    fRemCrePos_->SetAsCurrency(cre_ - deb_);
}
