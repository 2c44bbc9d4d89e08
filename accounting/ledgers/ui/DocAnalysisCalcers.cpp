/*
 * Adds subtotal rows to datasets that are already filled, in two passes over the same cursor. The
 * first pass numbers the rows 5, 10, 15 and so on; the second, indexed by that number, sums runs
 * of neighbouring rows and writes the closing rows into the free numbers. A group ends where a key
 * differs from the row before, so the rows must arrive ordered by those keys. One calculator
 * handles a single set of lines, the other repeats the work for the document rows of each master.
 * A session object holds the datasets writable meanwhile and restores their state even when the
 * user stops the run.
 */
#include "accounting/ledgers/ui/DocAnalysisCalcers.h"

#include "accounting/accounts/ui/RepFuncs.h"
#include "accounting/ledgers/ui/DocAnalysis.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Forms.h"
#include "ui/framework/ArtParams.h"
#include "ui/framework/WaitForm.h"

namespace {

// For columns the calculation depends on: the callers use the result without a null test, while
// results of optional() are tested first.
TField* required(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }
TField* optional(TDataSet* ds, const char* name) { return ds->FindField(QString::fromLatin1(name)); }

// A null amount counts as zero, so it can't spoil a running sum.
Currency money(TField* f) { return f->IsNull() ? Currency() : f->AsCurrency(); }

void setMoney(TField* f, Currency v) {
  if (f)
    f->SetAsCurrency(v);
}

void setText(TField* f, const QString& v) {
  if (f)
    f->SetAsString(v);
}

// The progress of a calculator: every fifth row the bar moves and the
// window's messages run, through which a confirmed stop aborts silently.
void progressStep(TWaitForm* wait, int total, int& done) {
  if (!wait)
    return;
  ++done;
  // Tested on every row, not only when the bar moves. Abort leaves by an exception, so the
  // destructors of the open sessions still run.
  if (wait->Cancelled())
    Abort();
  if (done % 5 == 1) {
    wait->SetProgress(total, done);
    ProcessMessages();
  }
}

// The second pass's message, with the bar back at its start.
void startFinalPass(TWaitForm* wait, int total) {
  if (!wait)
    return;
  StartWaitCalc(wait, SCalcFinalProcessing, total);
  wait->SetProgress(10, 0);
  ProcessMessages();
}

// The footers' sums take the inserted rows in.
void refreshAggregates(TDataSet* ds) {
  auto* cds = dynamic_cast<TClientDataSet*>(ds);
  if (cds && cds->AggregatesActive()) {
    cds->SetAggregatesActive(false);
    cds->SetAggregatesActive(true);
  }
}

// A dataset opened for a calculator: writable, controls off, no change
// log, no index; put back as it was on every path.
class TCalcSession {
 public:
  TCalcSession(TDataSet* ds, bool readOnlyAfter) : ds_(ds), cds_(dynamic_cast<TClientDataSet*>(ds)) {
    // With readOnlyAfter the dataset ends up read-only whatever it was before; otherwise its
    // earlier setting comes back.
    readOnly_ = readOnlyAfter ? true : ds->ReadOnly;
    log_ = cds_ && cds_->LogChanges();
    if (cds_)
      cds_->SetLogChanges(false);
    ds->ReadOnly = false;
    ds->DisableControls();
  }
  ~TCalcSession() {
    if (cds_) {
      // An exception between Edit or Insert and Post leaves a row half written; it is dropped
      // before the change log is merged and logging resumes.
      if (cds_->Active() && cds_->State() != TDataSetState::dsBrowse)
        cds_->Cancel();
      cds_->MergeChangeLog();
      cds_->SetLogChanges(log_);
    }
    ds_->ReadOnly = readOnly_;
    ds_->EnableControls();
  }
  TCalcSession(const TCalcSession&) = delete;
  TCalcSession& operator=(const TCalcSession&) = delete;
  TClientDataSet* cds() const { return cds_; }

 private:
  TDataSet* ds_;
  TClientDataSet* cds_;
  bool readOnly_ = false, log_ = false;
};

}  // namespace

// ---- the lines ----

TTransDocAnalysisCalcer::TTransDocAnalysisCalcer(TWaitForm* wait, TDataSet* lines, TTransDocAnalysisParams& params)
    : wait_(wait), lines_(lines), params_(params) {}

void TTransDocAnalysisCalcer::BindFields() {
  fDeb_ = required(lines_, "tr_Deb");
  fCre_ = required(lines_, "tr_Cre");
  fKind_ = required(lines_, "tr_LineKind");
  // The voucher number that the first pass copies into art_CalcNum, if that column exists. The
  // inserted rows leave art_CalcNum unset.
  fNum_ = required(lines_, params_.ArtParams().AllDepts ? "art_Num" : "art_NumInDept");
  fState_ = required(lines_, "tr_DueState");
  fDoc_ = required(lines_, "tr_CFCDocKey");
  fDocNum_ = required(lines_, "cfcd_Num");
  fOrder_ = required(lines_, "cfcd_RepOrder");
  fDesc_ = optional(lines_, "tr_Desc");
  if (!fDesc_)
    fDesc_ = optional(lines_, "art_Desc");
  fOtherDesc_ = optional(lines_, "tr_OtherDesc");
  if (!fOtherDesc_)
    fOtherDesc_ = optional(lines_, "art_OtherDesc");
  fCalcNum_ = optional(lines_, "art_CalcNum");
  // The inserted rows carry their captions in the descriptions.
  for (TField* f : {fDeb_, fCre_, fKind_, fOrder_, fDesc_, fOtherDesc_, fCalcNum_})
    if (f)
      f->ReadOnly = false;
}

void TTransDocAnalysisCalcer::step() { progressStep(wait_, total_, done_); }

void TTransDocAnalysisCalcer::Run() {
  TCalcSession session(lines_, false);
  // Without an index the rows keep the order they were read in, and writing cfcd_RepOrder can't
  // move the current row during the walk.
  if (TClientDataSet* cds = session.cds())
    cds->SetIndexFieldNames(QString());
  BindFields();
  total_ = lines_->RecordCount();
  done_ = 0;
  if (wait_)
    StartWaitCalc(wait_, SCalcInitProcessing, total_);
  int order = 0;
  for (lines_->First(); !lines_->Eof(); lines_->Next()) {
    lines_->Edit();
    // Steps of five leave four free numbers between neighbours; closeGroup needs three of them.
    order += 5;
    fOrder_->SetAsInteger(order);
    if (fCalcNum_)
      fCalcNum_->SetAsInteger(fNum_->AsInteger());
    lines_->Post();
    step();
  }
  done_ = 0;
  startFinalPass(wait_, total_);
  // From here a posted row takes its place by number, which is what puts the closing rows between
  // the groups.
  if (TClientDataSet* cds = session.cds())
    cds->SetIndexFieldNames(QStringLiteral("cfcd_RepOrder"));
  int prevDoc = -1, prevState = -1;
  QString prevNum;
  Currency debSum, creSum;
  lines_->First();
  const bool any = !lines_->Eof();
  while (!lines_->Eof()) {
    const int doc = fDoc_->IsNull() ? 0 : fDoc_->AsInteger();
    const int state = fState_->AsInteger();
    // -1 means that no row has been read yet, so the first row opens a group without closing one.
    // A null instrument key was turned into 0 and groups as "no document".
    if (!((doc == prevDoc || prevDoc == -1) && (state == prevState || prevState == -1))) {
      // The cursor already stands on the first row of the next group. closeGroup must bring it
      // back there, because the lines below read that row's number and amounts.
      closeGroup(false, prevDoc, prevState, prevNum, debSum, creSum);
      debSum = creSum = Currency();
    }
    if (doc != prevDoc) {
      prevDoc = doc;
      prevNum = fDocNum_->IsNull() ? QString() : fDocNum_->AsString();
    }
    prevState = state;
    debSum += money(fDeb_);
    creSum += money(fCre_);
    lines_->Next();
    step();
  }
  if (any) {
    // The last group has no following row to trigger its closing, so the cursor returns to the
    // highest number and the new rows go after it.
    lines_->Last();
    closeGroup(true, prevDoc, prevState, prevNum, debSum, creSum);
  }
  lines_->First();
  refreshAggregates(lines_);
}

void TTransDocAnalysisCalcer::closeGroup(bool atEnd, int doc, int state, const QString& docNum, Currency deb,
                                         Currency cre) {
  // Sums supplied from outside for this instrument and due state replace those added up here; a
  // group without an entry keeps its own.
  if (GroupSums)
    if (auto it = GroupSums->find({doc, state}); it != GroupSums->end()) {
      deb = it->second.first;
      cre = it->second.second;
    }
  const int r = fOrder_->AsInteger();
  // With rows 5 and 10 in one group and 15 opening the next, r is 15 and the closing rows get 11,
  // 12 and 13. If 15 is the last row of all, they get 16, 17 and 18.
  const int first = atEnd ? r + 1 : r - 4;
  const bool known = state >= 0 && state <= 3;
  QString caption = known ? u8(SDueStateSums[state]) : QString();
  QString other = known ? QString::fromLatin1(SDueStateSumsEn[state]) : QString();
  caption += QStringLiteral(" - ") + (doc != 0 ? u8(SDocNum).arg(docNum) : u8(SNoDoc));
  other += QStringLiteral(" - ") + (doc != 0 ? QString::fromLatin1(SDocNumEn).arg(docNum) : QString::fromLatin1(SNoDocEn));
  const Currency zero;
  const Currency creRem = cre >= deb ? cre - deb : zero;
  const Currency debRem = cre < deb ? deb - cre : zero;
  insertRow(first, tdlSum, caption, other, deb, cre);
  insertRow(first + 1, tdlRemain, u8(SRemainRow), QString::fromLatin1(SRemainRowEn), debRem, creRem);
  // Cancels the two rows above it, so column totals stay those of the real lines. For debit 100
  // and credit 30 the remainder is 70 debit, and this row holds -170 and -30.
  insertRow(first + 2, tdlComp, QString(), QString(), zero - (deb + debRem), zero - (cre + creRem));
}

void TTransDocAnalysisCalcer::insertRow(int order, int kind, const QString& desc, const QString& otherDesc,
                                        Currency deb, Currency cre) {
  lines_->Insert();
  fOrder_->SetAsInteger(order);
  setText(fDesc_, desc);
  setText(fOtherDesc_, otherDesc);
  fKind_->SetAsInteger(kind);
  fDeb_->SetAsCurrency(deb);
  fCre_->SetAsCurrency(cre);
  lines_->Post();
  // Post leaves the cursor on the new row; moving on returns it to the first row of the next
  // group, or to the end after the last group.
  lines_->Next();
}

// ---- the document rows by the instrument's detail account ----

TGroupByDocDetCalcer::TGroupByDocDetCalcer(TDocAnalysisParams& params, TDataSet* masters, TWaitForm* wait,
                                           TDataSet* docs)
    : params_(params), masters_(masters), wait_(wait), docs_(docs) {}

void TGroupByDocDetCalcer::Run(TDocAnalysisParams& params, TDataSet* masters, TWaitForm* wait, TDataSet* docs) {
  // Both datasets are left read-only after the run. The sessions are declared before the
  // calculator, so they outlive it.
  TCalcSession m(masters, true);
  TCalcSession d(docs, true);
  TGroupByDocDetCalcer c(params, masters, wait, docs);
  c.run();
  refreshAggregates(docs);
}

void TGroupByDocDetCalcer::bindFields() {
  fDeb_ = required(docs_, "cfcd_Deb");
  fCre_ = required(docs_, "cfcd_Cre");
  fKind_ = required(docs_, "cfcd_LineKind");
  fState_ = required(docs_, "cfcd_DueState");
  fDetCode_ = required(docs_, "cfcd_DetCode");
  fDetName_ = required(docs_, "cfcd_DetName");
  fOrder_ = required(docs_, "cfcd_RepOrder");
  fRemDeb_ = optional(docs_, "cfcd_RemDeb");
  fRemCre_ = optional(docs_, "cfcd_RemCre");
  fRemDebPos_ = optional(docs_, "cfcd_RemDebPos");
  fRemCrePos_ = optional(docs_, "cfcd_RemCrePos");
  fDesc_ = optional(docs_, "cfccb_Desc");
  for (TField* f : {fDeb_, fCre_, fKind_, fOrder_, fRemDeb_, fRemCre_, fRemDebPos_, fRemCrePos_, fDesc_})
    if (f)
      f->ReadOnly = false;
}

void TGroupByDocDetCalcer::step() { progressStep(wait_, total_, done_); }

void TGroupByDocDetCalcer::run() {
  bindFields();
  auto* cds = dynamic_cast<TClientDataSet*>(docs_);
  if (cds)
    cds->SetIndexFieldNames(QString());
  // The document rows follow the current master, so the total is found by visiting each master;
  // for the same reason the numbering below restarts at 5 for each.
  for (masters_->First(); !masters_->Eof(); masters_->Next())
    total_ += docs_->RecordCount();
  if (wait_)
    StartWaitCalc(wait_, SCalcInitProcessing, total_);
  for (masters_->First(); !masters_->Eof(); masters_->Next()) {
    int order = 0;
    for (docs_->First(); !docs_->Eof(); docs_->Next()) {
      docs_->Edit();
      order += 5;
      fOrder_->SetAsInteger(order);
      docs_->Post();
      step();
    }
  }
  startFinalPass(wait_, total_);
  if (cds)
    cds->SetIndexFieldNames(QStringLiteral("cfcd_RepOrder"));
  done_ = 0;
  for (masters_->First(); !masters_->Eof(); masters_->Next()) {
    Currency debSum, creSum;
    QString prevCode, prevName;
    int prevState = -1, prevKind = -1;
    docs_->First();
    const bool any = !docs_->Eof();
    while (!docs_->Eof()) {
      const int state = fState_->IsNull() ? -1 : fState_->AsInteger();
      const int kind = fKind_->IsNull() ? -1 : fKind_->AsInteger();
      const QString code = fDetCode_->IsNull() ? QString() : fDetCode_->AsString();
      // Only runs of single-instrument rows (drkDoc) get a subtotal. Total rows of other kinds
      // break a run but are not closed themselves, and the initial kind -1 keeps the first row
      // from closing anything.
      if (!(state == prevState && kind == prevKind && code == prevCode)) {
        if (prevKind == drkDoc)
          closeGroup(false, prevState, prevCode, prevName, debSum, creSum);
        debSum = creSum = Currency();
      }
      prevCode = code;
      prevName = fDetName_->IsNull() ? QString() : fDetName_->AsString();
      prevState = state;
      prevKind = kind;
      debSum += money(fDeb_);
      creSum += money(fCre_);
      docs_->Next();
      step();
    }
    if (any && prevKind == drkDoc) {
      docs_->Last();
      closeGroup(true, prevState, prevCode, prevName, debSum, creSum);
    }
  }
  masters_->First();
  docs_->First();
}

void TGroupByDocDetCalcer::closeGroup(bool atEnd, int state, const QString& code, const QString& name, Currency deb,
                                      Currency cre) {
  const int r = fOrder_->AsInteger();
  QString caption = QStringLiteral("جمع مدارك ");
  // A null due state arrives as -1 and must not index the name table; the caption then goes
  // without a state name.
  if (state >= 0 && state <= 3)
    caption += u8(SDueStateNames[state]);
  caption += code.isEmpty() ? QStringLiteral(" فاقد تفصيلي") : QStringLiteral(" تفصيلي %1  %2").arg(code, name);
  // The subtotal and its compensating row take the first two free numbers: 11 and 12 before row
  // 15, or 16 and 17 after it when it is the last.
  insertRow(atEnd ? r + 1 : r - 4, drkDetSum, caption, deb, cre);
  insertRow(atEnd ? r + 2 : r - 3, drkDetComp, QString(), deb, cre);
}

void TGroupByDocDetCalcer::insertRow(int order, int kind, const QString& caption, Currency deb, Currency cre) {
  docs_->Insert();
  fOrder_->SetAsInteger(order);
  setText(fDesc_, caption);
  fKind_->SetAsInteger(kind);
  const Currency zero;
  // The side is chosen before the signs are turned below; afterwards the comparison would pick the
  // other column. For debit 100 and credit 30 the subtotal gets a debit remainder of 70 and the
  // compensating row -70. Equal amounts leave both remainders unset.
  if (fRemDeb_ && cre < deb)
    fRemDeb_->SetAsCurrency(kind == drkDetSum ? deb - cre : cre - deb);
  if (fRemCre_ && cre > deb)
    fRemCre_->SetAsCurrency(kind == drkDetSum ? cre - deb : deb - cre);
  if (kind == drkDetComp) {
    deb = zero - deb;
    cre = zero - cre;
  }
  fDeb_->SetAsCurrency(deb);
  fCre_->SetAsCurrency(cre);
  // Uses the turned amounts, so these signed remainders cancel too: 70 and -70 in the subtotal,
  // -70 and 70 in the compensating row.
  setMoney(fRemDebPos_, deb - cre);
  setMoney(fRemCrePos_, cre - deb);
  docs_->Post();
  docs_->Next();
}
