/*
 * Checks a voucher's lines before the voucher is saved or deleted and asks the user about each
 * problem found. On save, Validate walks a clone of the editor's lines: prepare loads what the
 * accounts require and their stored remainders, each line is checked, and its effect is added to
 * the matching entry of RemInfs. On delete, ValidateDelete takes the same effects from the
 * database instead. Both end in ReportRemErrors and leave by Abort when an error stands. Entries
 * meet through one text key, built from query rows by rowKey and from lines by remKey, so the two
 * must stay in step.
 */
#include "accounting/vouchers/ui/TransValidator.h"

#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/AccSysSettings.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>
#include <cmath>

namespace {

// The most account keys put into one query; prepare sends a batch each time it has gathered this
// many.
constexpr int kBatch = 500;
constexpr int kTvTags = 15;
// Shared by all validators: reset when a save or delete check starts and raised once before each
// query.
int gQueryCount = 0;

QString text(const char* s) { return QString::fromUtf8(s); }

bool yes(const QString& message, TMsgDlgType type) {
  return ShowMessageDlg(message, type, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// A field that does not exist counts as empty, the same as a null or a zero.
bool emptyOrZero(TField* f) { return !f || f->IsNull() || f->AsInteger() == 0; }

// A null gets its own mark, so a missing detail ("-/N") never falls together with a part that the
// account's pattern leaves out ("-0").
QString keyPart(const QVariant& v) { return v.isNull() ? QStringLiteral("-/N") : QStringLiteral("-%1").arg(v.toInt()); }

// Tags are numbered from 1. The result is null when the application has no tag definitions, and
// callers treat that like a tag that is not enabled.
TATTag* transTag(int j) {
  TATTagsDef* defs = RequireVoucherApp().TagsDef();
  return defs ? defs->TransTags()->GetTag(j) : nullptr;
}

// The remainder key of a row of the remainder query: the account, the five
// detail columns, the fifteen tag columns (a tag that is not enabled is a
// constant 0).
QString rowKey(const TOrvaCDS* ds) {
  QString key = QString::number(ds->Fields()[0]->AsInteger());
  // Column 1 holds ap_RemCtrl, which is not part of the key, so the details are columns 2 to 6 and
  // the tags start at column 7.
  for (int c = 2; c < 2 + 5; ++c)
    key += keyPart(ds->Fields()[c]->Value());
  for (int j = 1; j <= kTvTags; ++j) {
    const TATTag* t = transTag(j);
    key += t && t->Enabled ? keyPart(ds->Fields()[2 + 5 + j - 1]->Value()) : QStringLiteral("-0");
  }
  return key;
}

}  // namespace

// The number is taken as raw Currency units, without scaling. A value that does not convert to a
// whole number is read as a double and rounded to the nearest unit.
Currency StoredMoney(const TField* f) {
  const QVariant v = f->Value();
  bool ok = false;
  const qlonglong n = v.toLongLong(&ok);
  return Currency::fromRaw(ok ? n : std::llround(v.toDouble()));
}

IArtValidationHost::~IArtValidationHost() = default;

// The line fields the walk reads; the code, name and parallel-tag fields
// may be missing from the line form.
struct TTransValidator::TFields {
  // These pointers belong to the clone in Lines and are good only from BindFields until the clone
  // is dropped. Arrays count from 0 while field names count from 1, so DetKey[0] is tr_Det1Key.
  // Pointers that the current mode does not bind stay null.
  TField *AccKey = nullptr, *Deb = nullptr, *Cre = nullptr, *CurrAmount = nullptr, *Curr = nullptr,
         *UnitAmount = nullptr, *Unit = nullptr, *Order = nullptr, *OwnerSW = nullptr;
  TField* DetKey[5] = {};
  TField *ManDets = nullptr, *TransManTags = nullptr;
  TField* Tag[kTvTags] = {};
  TField *RemCtrl = nullptr, *RemDets = nullptr, *RemTransTags = nullptr;
  TField *AccCode = nullptr, *AccName = nullptr;
  TField *DetCode[5] = {}, *DetName[5] = {};
  TField* AccTag[kTvTags] = {};  // the parallel account tag of line tag j
};

// Control 1 refuses a negative result and control 2 a positive one, but only when this voucher
// pushes that way. Under control 1, a remainder of 50 with a change of -80 gives -30 and fails,
// while -100 with a change of +30 passes although -70 is still negative. Keys that no line touched
// pass.
bool TTransValidator::TRemCtrlInf::Passes() const {
  if (!Touched)
    return true;
  if (RemCtrl == 1)
    return Change >= Currency() || Remainder + Change >= Currency();
  if (RemCtrl == 2)
    return Change <= Currency() || Remainder + Change <= Currency();
  return true;
}

TTransValidator::TTransValidator(IArtValidationHost& host, bool checkOrder)
    : Frame(host), CheckOrderOn(checkOrder), f_(std::make_unique<TFields>()) {}

// Defined here because the unique_ptr needs the complete TFields to destroy it.
TTransValidator::~TTransValidator() = default;

int TTransValidator::LastQueryCount() { return gQueryCount; }

// Old confirmation elements are removed first, so repeated calls leave one at most, and none when
// nothing was confirmed.
void TTransValidator::WriteConfirmations(const TArtConfirmations& c, TDOMDocument& request) {
  TDOMNode root = request.documentElement();
  for (const TDOMNode& old : root.selectNodes(QString::fromLatin1(SArtConfirmElement)))
    root.removeChild(old);
  if (!c.Rem && !c.ManDets)
    return;
  TDOMNode e = request.createElement(QString::fromLatin1(SArtConfirmElement));
  e.setAttribute(QStringLiteral("Rem"), c.Rem ? 1 : 0);
  e.setAttribute(QStringLiteral("ManDets"), c.ManDets ? 1 : 0);
  root.appendChild(e);
}

// Carries no error flag, because a check with standing errors leaves by Abort and does not return
// normally.
TTransValidator::TResult TTransValidator::result() const {
  TResult r;
  r.InsertedCount = InsertedCount;
  r.OrderBroken = OrderBroken;
  r.Confirmations.Rem = remConfirmed_;
  r.Confirmations.ManDets = manConfirmed_;
  return r;
}

// Drafts are not counted in the stored remainders, and owners 2 and 3 have no remainder control,
// so deleting their vouchers cannot break one.
bool TTransValidator::deleteNeedsCheck(IArtValidationHost& host) {
  TField* state = host.ValidationHeadCDS()->FieldByName(QStringLiteral("art_State"));
  const int sw = host.ValidationOwnerSW();
  return !state->IsNull() && state->AsInteger() != 0 && sw != 2 && sw != 3;
}

TField* TTransValidator::field(const QString& name) const { return Lines->FieldByName(name); }

// A clone makes only the data fields of its own: the internally calculated
// field the editor's lines keep joins them, on the same stored values.
void TTransValidator::addInternalCalc(TOrvaCDS* trans, const QString& name) {
  // Runs before CloneCursor, so the fields are in place when the clone takes over the records.
  // Without an internally calculated field of this name nothing is created here.
  TField* src = trans->FindField(name);
  if (!src || src->FieldKind != TFieldKind::fkInternalCalc)
    return;
  for (const TFieldDef& d : trans->FieldDefs().Items())
    Lines->CreateField(d);
  TFieldDef def;
  def.Name = name;
  def.DataType = src->DataType();
  Lines->CreateField(def)->FieldKind = TFieldKind::fkInternalCalc;
}
// Null when the line form lacks the field; the readers of such fields test for it.
TField* TTransValidator::optField(const QString& name) const { return Lines->FindField(name); }

// Works out what applies to this voucher from its draft state, its owner and the user's rights.
// Both checks call it first, since the later steps rely on these flags.
void TTransValidator::setModeAndRights() {
  TAccCltApp& app = RequireVoucherApp();
  TOrvaCDS* head = Frame.ValidationHeadCDS();
  TField* state = head->FieldByName(QStringLiteral("art_State"));
  IsDraft = state->IsNull() || state->AsInteger() == 0;
  IsNewArt = head->FieldByName(QStringLiteral("art_Key"))->IsNull();
  PatternsOn = true;
  const int sw = swIndex();
  if (sw == 2 || sw == 3) {
    // Mode 0 does no remainder control.
    RemCtrlMode = 0;
  } else if (IsNewArt) {
    RemCtrlMode = IsDraft ? 0 : 1;
  } else {
    // The last-read state tells whether the stored remainders already include this voucher. Draft
    // to draft gives 0. Draft to non-draft gives 2: all lines enter the sums. Non-draft to draft
    // gives 3: the saved lines leave them. Non-draft to non-draft gives 1: only the differences
    // count.
    const QVariant old = state->OldValue();
    const bool wasDraft = old.isNull() || old.toInt() == 0;
    RemCtrlMode = wasDraft ? (IsDraft ? 0 : 2) : (IsDraft ? 3 : 1);
  }
  CanSkipMandatory = false;
  const int remFacility = TArtApplyCheck::RemConfirmFacility(sw);
  CanConfirmRem = remFacility && app.HasRight(remFacility);
  // A bit mask of detail levels, bit 0 for level 1. It stays 0 for drafts and when there are no
  // settings, which turns this source of requirements off.
  MandatoryDets = 0;
  if (!IsDraft) {
    const TAccSysSettings* s = app.GetSettings() ? app.GetSettings()->GetSysSettings() : nullptr;
    if (sw == 0 || sw == 1 || sw == 4) {
      if (s)
        MandatoryDets = sw == 0 ? s->AccMandatoryDets : sw == 1 ? s->CFCMandatoryDets : s->WageMandatoryDets;
      CanSkipMandatory = app.HasRight(TArtApplyCheck::ManDetsConfirmFacility(sw));
    } else {
      PatternsOn = false;
    }
  }
}

// Must follow CloneCursor, because the fields are looked up in the clone. Only the groups that the
// current mode uses are bound, so code that reads the others has to test the mode or the pointer.
void TTransValidator::BindFields() {
  TFields& f = *f_;
  f.AccKey = field(QStringLiteral("tr_AccKey"));
  for (int i = 1; i <= 5; ++i)
    f.DetKey[i - 1] = field(QStringLiteral("tr_Det%1Key").arg(i));
  f.Deb = field(QStringLiteral("tr_Deb"));
  f.Cre = field(QStringLiteral("tr_Cre"));
  f.CurrAmount = field(QStringLiteral("tr_CurrAmount"));
  f.Curr = field(QStringLiteral("tr_Curr"));
  f.UnitAmount = field(QStringLiteral("tr_UnitAmount"));
  f.Unit = field(QStringLiteral("tr_Unit"));
  f.Order = field(QStringLiteral("tr_Order"));
  f.OwnerSW = field(QStringLiteral("tr_OwnerSW"));
  if (PatternsOn) {
    f.ManDets = field(QStringLiteral("ap_ManDets"));
    f.TransManTags = field(QStringLiteral("ap_TransManTags"));
    for (int j = 1; j <= kTvTags; ++j)
      f.Tag[j - 1] = field(QStringLiteral("tr_Tag%1").arg(j));
  }
  if (RemCtrlMode != 0) {
    f.RemCtrl = field(QStringLiteral("ap_RemCtrl"));
    f.RemDets = field(QStringLiteral("ap_RemDets"));
    f.RemTransTags = field(QStringLiteral("ap_RemTransTags"));
    f.AccCode = optField(QStringLiteral("tr_AccCode"));
    f.AccName = optField(QStringLiteral("tr_AccName"));
    for (int i = 1; i <= 5; ++i) {
      f.DetCode[i - 1] = optField(QStringLiteral("tr_Det%1Code").arg(i));
      f.DetName[i - 1] = optField(QStringLiteral("tr_Det%1Name").arg(i));
    }
    for (int j = 1; j <= kTvTags; ++j) {
      // The pattern block above may have bound the tags already.
      if (!f.Tag[j - 1])
        f.Tag[j - 1] = field(QStringLiteral("tr_Tag%1").arg(j));
      const TATTag* t = transTag(j);
      // The account's parallel tag stands in when the line's own tag is null, as IsNull(tr_Tag,
      // acc_Tag) does in the remainder query.
      if (t && t->Enabled && t->ParallelTagNum > 0)
        f.AccTag[j - 1] = optField(QStringLiteral("tr_AccTag%1").arg(t->ParallelTagNum));
    }
  }
}

// ---- the save check ----

void TTransValidator::Validate() {
  // RemInfs, ManInfs and the confirmations are not reset here: changes add up over the life of the
  // object, so each check takes its own validator.
  gQueryCount = 0;
  InsertedCount = 0;
  OrderBroken = HasErrors = false;
  LastOrder = -1;
  setModeAndRights();
  TOrvaCDS* trans = Frame.ValidationLinesCDS();
  Frame.BeginBusy(true);
  // Declared before Restore and therefore destroyed after it: the editor's dataset is back in
  // place before the busy display ends, also when the check leaves by an exception.
  struct Busy {
    IArtValidationHost& h;
    ~Busy() { h.EndBusy(); }
  } busy{Frame};
  Frame.SetBusyText(FormatV(text(SValLinesProgress), trans->RecordCount()));
  Lines = std::make_unique<TOrvaCDS>();
  if (CheckOrderOn)
    addInternalCalc(trans, QStringLiteral("tr_IsCreCalc"));
  Lines->CloneCursor(trans, true);
  const int recNo = trans->RecNo();
  // Whatever happens, the editor's dataset comes back as it was.
  struct Restore {
    TTransValidator& v;
    TOrvaCDS* trans;
    int recNo;
    bool held = false;
    // The held flag makes this harmless to call twice, so the enable and the end of the hold each
    // match exactly one call made below.
    void release() {
      if (!held)
        return;
      held = false;
      trans->EnableControls();
      trans->EndNotifyHold();
    }
    // The lines are shown afresh (a nested dataset keeps its records when
    // it is closed and opened), on the record they were on.
    void reactivate() {
      release();
      // Dropping the clone before the dataset is closed also marks the work as done: the
      // destructor does nothing once Lines is empty. All pointers in the bound fields are dead
      // from here on.
      v.Lines.reset();
      if (trans->DataSetField()) {
        trans->Close();
        trans->Open();
      }
      if (recNo > 0 && recNo <= trans->RecordCount())
        trans->SetRecNo(recNo);
    }
    ~Restore() {
      if (!v.Lines)
        return;
      try {
        reactivate();
      } catch (const std::exception&) {
        // Already leaving with the check's own error.
      }
    }
  } restore{*this, trans, recNo};
  BindFields();
  trans->DisableControls();
  trans->BeginNotifyHold();
  restore.held = true;
  // The orders then rise along the whole walk only if all of the first tr_IsCreCalc group come
  // before the second. Orders 1 and 3 in one group and 2 in the other are walked as 1, 3, 2, which
  // CheckOrder reports as broken.
  if (CheckOrderOn)
    Lines->SetIndexFieldNames(QStringLiteral("%1;%2").arg(QStringLiteral("tr_IsCreCalc"), QStringLiteral("tr_Order")));
  // Has to come before the walk, which looks up the requirements in ManInfs.
  if (MandatoryDets != 0 || PatternsOn)
    prepare();
  const int total = Lines->RecordCount();
  int n = 0;
  for (Lines->First(); !Lines->Eof(); Lines->Next()) {
    ValidateLine();
    // The status is read after the line's checks, which may edit and post the line.
    if (RemCtrlMode != 0)
      AddRemEffect(int(Lines->UpdateStatus()));
    // Moves the gauge on the first line and then on every fifth one after it: 1, 6, 11 and so on.
    if (n++ % 5 == 0)
      Frame.StepBusyGauge(total, n);
  }
  // The normal walk does not meet deleted lines, so a second walk shows only them, without the
  // index, and then puts index and filter back. A new voucher has no saved lines that could have
  // left a remainder.
  if (!IsNewArt && RemCtrlMode != 0) {
    const QString index = Lines->IndexFieldNames();
    Lines->SetIndexFieldNames(QString());
    Lines->SetStatusFilter({TUpdateStatus::usDeleted});
    for (Lines->First(); !Lines->Eof(); Lines->Next())
      AddRemEffect(int(TUpdateStatus::usDeleted));
    Lines->SetStatusFilter({});
    Lines->SetIndexFieldNames(index);
  }
  // The display is released before the report, so the user can see the line each message moves to.
  // The full restore waits until after the report, because it also puts back the original record.
  restore.release();
  if (RemCtrlMode != 0)
    ReportRemErrors(text(SValVerbSave), true);
  restore.reactivate();
  // Errors the user chose to go on past still stop the save; going on only lets him see the
  // remaining ones.
  if (HasErrors)
    Abort();
}

// Each check goes through lineError on its own, so a failure the user passes over does not skip
// the checks after it.
void TTransValidator::ValidateLine() {
  if (MandatoryDets != 0 || (PatternsOn && !IsDraft))
    lineError(&TTransValidator::checkMandatory);
  CheckOrder();
  lineError(&TTransValidator::CheckAmounts);
  const TUpdateStatus status = Lines->UpdateStatus();
  if (status == TUpdateStatus::usInserted)
    ++InsertedCount;
  // Unmodified lines are left out, so the clearing done in this check cannot turn them into
  // modified ones.
  if (status == TUpdateStatus::usInserted || status == TUpdateStatus::usModified)
    lineError(&TTransValidator::CheckCurrAndUnit);
}

// Equal orders count as broken too: 1, 2, 2 fails at the third line. This raises no error; the
// flag goes to the caller in the result. LastOrder starts at -1, so a first order of 0 is
// accepted.
void TTransValidator::CheckOrder() {
  if (CheckOrderOn && !OrderBroken && LastOrder >= f_->Order->AsInteger())
    OrderBroken = true;
  LastOrder = f_->Order->AsInteger();
}

// Drafts may hold lines with neither a debit nor a credit.
void TTransValidator::CheckAmounts() {
  if (!IsDraft && f_->Deb->AsCurrency().isZero() && f_->Cre->AsCurrency().isZero())
    throw Exception(text(SValNoAmount));
}

void TTransValidator::CheckCurrAndUnit() {
  TFields& f = *f_;
  if (!f.CurrAmount->IsNull() && !f.CurrAmount->AsCurrency().isZero() && emptyOrZero(f.Curr))
    throw Exception(text(SValNoCurr));
  if (!f.UnitAmount->IsNull() && !f.UnitAmount->AsCurrency().isZero() && emptyOrZero(f.Unit))
    throw Exception(text(SValNoUnit));
  // An amount of nothing keeps no currency or unit, and the other way round.
  auto clearPair = [this](TField* amount, TField* kind) {
    // Two cases are cleared: an amount of zero, with or without a kind, and a kind left beside a
    // null amount. A pair that is null on both sides is not edited. The clone shares its records
    // with the editor's dataset, so the change reaches the voucher itself.
    const bool zero = !amount->IsNull() && amount->AsCurrency().isZero();
    if (!zero && !(amount->IsNull() && !kind->IsNull()))
      return;
    Lines->Edit();
    amount->Clear();
    kind->Clear();
    Lines->Post();
  };
  clearPair(f.CurrAmount, f.Curr);
  clearPair(f.UnitAmount, f.Unit);
}

// Bit i-1 of the mask stands for level i, so a mask of 5 requires levels 1 and 3. All missing
// parts are gathered into one message. The exception has its own type so that lineError can offer
// to go on to users with that right.
void TTransValidator::checkMandatory() {
  const auto it = ManInfs.find(f_->AccKey->AsInteger());
  if (it == ManInfs.end())
    return;
  QStringList missed;
  for (int i = 1; i <= 5; ++i)
    if ((it->second.ManDets & (1 << (i - 1))) && f_->DetKey[i - 1]->IsNull())
      missed << FormatV(text(SValDetLevel), i);
  for (int j = 1; j <= kTvTags; ++j) {
    const TATTag* t = transTag(j);
    if (t && t->Enabled && (it->second.ManTags & (1 << (j - 1))) && f_->Tag[j - 1] && f_->Tag[j - 1]->IsNull())
      missed << (t->Desc.isEmpty() ? FormatV(text(SValTagNum), j) : t->Desc);
  }
  if (!missed.isEmpty())
    throw EMissedDetTag(FormatV(text(SValMissedDetTag), missed.join(QLatin1Char('\r'))));
}

// Runs one check and turns its exception into a question. A confirmed missing detail or tag is
// recorded and is no error; every other failure sets HasErrors, and the user then chooses between
// going on and Abort.
void TTransValidator::lineError(void (TTransValidator::*check)()) {
  try {
    (this->*check)();
    return;
  } catch (const EAbort&) {
    // An abort is already a decision to stop, so it passes through without a message.
    throw;
  } catch (const Exception& e) {
    TOrvaCDS* trans = Frame.ValidationLinesCDS();
    Frame.HideBusy();
    trans->EnableControls();
    // Undoes the display changes on return and on Abort alike, which keeps the disable count even
    // for the outer restore.
    struct Again {
      IArtValidationHost& h;
      TOrvaCDS* trans;
      ~Again() {
        h.ShowBusy();
        trans->DisableControls();
      }
    } again{Frame, trans};
    // Moves the editor's own dataset to the failing line; the walk itself runs on the clone and
    // keeps its place.
    trans->Locate(QStringLiteral("tr_Order"), f_->Order->Value());
    if (dynamic_cast<const EMissedDetTag*>(&e) && CanSkipMandatory) {
      if (yes(e.message() + text(SValConfirmMissed), mtWarning)) {
        manConfirmed_ = true;
        return;
      }
      HasErrors = true;
      if (!yes(text(SValGoOnAfterRefusal), mtConfirmation))
        Abort();
      return;
    }
    HasErrors = true;
    if (!yes(FormatV(text(SValLineError), e.message()), mtError))
      Abort();
  }
}

// ---- preparation: what the accounts require and the remainders ----

void TTransValidator::runDetRelQuery(std::vector<int>& keys) {
  if (keys.empty())
    return;
  QString sql = QStringLiteral("adr_AccKey");
  // Counts the account's rows for each level the settings require and puts a constant 0 for the
  // others. With MandatoryDets 5, C1 and C3 are counted; an account with rows only at level 3 then
  // gets mask 4, so only that level is required of its lines.
  for (int i = 1; i <= 5; ++i)
    sql += (MandatoryDets & (1 << (i - 1)))
               ? QStringLiteral(", Sum(case when adr_Level = %1 then 1 else 0 end) as C%1").arg(i)
               : QStringLiteral(", 0 as C%1").arg(i);
  QStringList list;
  for (int k : keys)
    list << QString::number(k);
  sql += QStringLiteral(" from _AccDetRel where adr_AccKey in (%1) group by adr_AccKey").arg(list.join(QLatin1Char(',')));
  // Emptied so the caller can go on filling the same vector for the next batch.
  keys.clear();
  TAccCltApp& app = RequireVoucherApp();
  ++gQueryCount;
  app.OpenReqSQL(sql);
  TOrvaCDS* ds = app.ReqCDS();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    int mask = 0;
    for (int i = 1; i <= 5; ++i)
      if (ds->Fields()[i]->AsInteger() >= 1)
        mask |= 1 << (i - 1);
    // Accounts without a required level get no entry, and checkMandatory lets their lines pass.
    if (mask)
      ManInfs.emplace(ds->Fields()[0]->AsInteger(), TManInf{mask, 0});
  }
  ds->Close();
}

// The remainder query's select list, its last column `sum` (the group
// list, without the constant columns and the sum, into groupList).
QString TTransValidator::remSelectList(QStringList* groupList, const QString& sum) const {
  // The column places are fixed, because rowKey and both readers go by position: 0 the account, 1
  // the control, 2 to 6 the details, 7 to 21 the tags, 22 the sum. A part outside the account's
  // pattern comes out as 0, matching the "-0" of remKey.
  QStringList select{QStringLiteral("tr_AccKey"), QStringLiteral("ap_RemCtrl")};
  for (int i = 1; i <= 5; ++i)
    select << QStringLiteral("(case when (ap_RemDets & %1) = 0 then 0 else tr_Det%2Key end)").arg(1 << (i - 1)).arg(i);
  for (int j = 1; j <= kTvTags; ++j) {
    const TATTag* t = transTag(j);
    if (t && t->Enabled && t->ParallelTagNum > 0)
      select << QStringLiteral("(case when (ap_RemTransTags & %1) = 0 then 0 else IsNull(tr_Tag%2, acc_Tag%3) end)")
                    .arg(1 << (j - 1))
                    .arg(j)
                    .arg(t->ParallelTagNum);
    else if (t && t->Enabled)
      select << QStringLiteral("(case when (ap_RemTransTags & %1) = 0 then 0 else tr_Tag%2 end)").arg(1 << (j - 1)).arg(j);
    else
      select << QStringLiteral("0");
  }
  // Taken before the sum and the column aliases are added, since neither can stand in a group by
  // clause.
  if (groupList)
    for (const QString& s : select)
      if (s != QLatin1String("0"))
        *groupList << s;
  select << sum;
  // Named columns: a backend may not answer two unnamed ones.
  for (int i = 0; i < select.size(); ++i)
    select[i] += QStringLiteral(" as rc%1").arg(i);
  return select.join(QStringLiteral(", "));
}

// keyList goes inside "in (...)", so it may be a comma list of keys or a subselect, as
// ValidateDelete passes.
void TTransValidator::runRemQuery(const QString& keyList) {
  if (keyList.isEmpty())
    return;
  TAccCltApp& app = RequireVoucherApp();
  QString fy;
  app.GetFiscalYearArtCond(fy);
  // The lines are summed first by account and by every column a key may
  // take, as the plain remainder aggregate sums them; the account's pattern
  // then picks the key's columns from those few sums. Grouping all the
  // lines by the pattern's expressions costs PostgreSQL far more.
  QStringList columns{QStringLiteral("tr_AccKey")};
  for (int i = 1; i <= 5; ++i)
    columns << QStringLiteral("tr_Det%1Key").arg(i);
  for (int j = 1; j <= kTvTags; ++j)
    if (const TATTag* t = transTag(j); t && t->Enabled)
      columns << QStringLiteral("tr_Tag%1").arg(j);
  // Only vouchers with a state above 0 are summed. A voucher last saved as non-draft is therefore
  // already in its own remainder, which is why AddRemEffect has to take its old values out.
  const QString sums =
      QStringLiteral("select %1, Sum(tr_Deb - tr_Cre) as tr_Rem from _Transes inner join _Arts on tr_ArtKey = art_Key "
                     "where (art_State > 0) AND (art_Dept = ?) AND (%2) AND (tr_TotalState = 0) AND (tr_AccKey in (%3)) "
                     "group by %1")
          .arg(columns.join(QStringLiteral(", ")), fy, keyList);
  QStringList group;
  const QString select = remSelectList(&group, QStringLiteral("Sum(tr_Rem)"));
  const QString sql = select + QStringLiteral(" from (%1) l inner join _Accs on tr_AccKey = acc_Key inner join _AccGovPats on "
                                     "acc_GovPatKey = ap_Key where (ap_RemCtrl > 0) group by %2")
                          .arg(sums, group.join(QStringLiteral(", ")));
  ++gQueryCount;
  app.OpenReqSQL(sql, {Frame.ValidationHeadCDS()->FieldByName(QStringLiteral("art_Dept"))->AsInteger()});
  TOrvaCDS* ds = app.ReqCDS();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TRemCtrlInf& r = RemInfs[rowKey(ds)];
    r.RemCtrl = ds->Fields()[1]->AsInteger();
    r.Remainder = StoredMoney(ds->Fields()[2 + 5 + kTvTags]);
  }
  ds->Close();
}

void TTransValidator::prepare() {
  TFields& f = *f_;
  std::vector<int> relKeys;
  std::set<int> relSeen, remSeen;
  QStringList remKeys;
  // Skips accounts without control and accounts seen before, also those of earlier batches. With
  // 1,200 different accounts, queries of 500 and 500 keys run during the passes and the last 200
  // keys follow at the end.
  auto addRem = [&](const QVariant& acc, const QVariant& remCtrl) {
    if (acc.isNull() || remCtrl.isNull() || remCtrl.toInt() == 0 || !remSeen.insert(acc.toInt()).second)
      return;
    remKeys << QString::number(acc.toInt());
    if (remKeys.size() == kBatch) {
      runRemQuery(remKeys.join(QLatin1Char(',')));
      remKeys.clear();
    }
  };
  const int sw = swIndex();
  for (Lines->First(); !Lines->Eof(); Lines->Next()) {
    const int acc = f.AccKey->AsInteger();
    // A pattern that states its requirements takes precedence, even when it requires nothing; only
    // accounts without such a value are looked up by the general setting.
    if (PatternsOn && !IsDraft && f.ManDets && !f.ManDets->IsNull()) {
      const int dets = f.ManDets->AsInteger(), tags = f.TransManTags->IsNull() ? 0 : f.TransManTags->AsInteger();
      if (dets || tags)
        ManInfs.emplace(acc, TManInf{dets, tags});
    } else if (MandatoryDets != 0 && !f.AccKey->IsNull() && relSeen.insert(acc).second) {
      relKeys.push_back(acc);
      if (int(relKeys.size()) == kBatch)
        runDetRelQuery(relKeys);
    }
    if (RemCtrlMode == 0 || f.OwnerSW->AsInteger() != sw)
      continue;
    const TUpdateStatus st = Lines->UpdateStatus();
    // Picks the accounts by the same mode and status rules as AddRemEffect, so that the remainder
    // of each account whose lines will count is loaded.
    if (st == TUpdateStatus::usUnmodified && (RemCtrlMode == 2 || RemCtrlMode == 3))
      addRem(f.AccKey->Value(), f.RemCtrl->Value());
    if (st == TUpdateStatus::usModified) {
      // The line may have moved to another account, and then the remainders of both are affected.
      if (RemCtrlMode == 1 || RemCtrlMode == 3)
        addRem(f.AccKey->OldValue(), f.RemCtrl->OldValue());
      if (RemCtrlMode == 1 || RemCtrlMode == 2)
        addRem(f.AccKey->Value(), f.RemCtrl->Value());
    }
    if (st == TUpdateStatus::usInserted && (RemCtrlMode == 1 || RemCtrlMode == 2))
      addRem(f.AccKey->Value(), f.RemCtrl->Value());
  }
  if (!IsNewArt && (RemCtrlMode == 1 || RemCtrlMode == 3)) {
    Lines->SetStatusFilter({TUpdateStatus::usDeleted});
    for (Lines->First(); !Lines->Eof(); Lines->Next())
      if (f.OwnerSW->AsInteger() == sw)
        addRem(f.AccKey->Value(), f.RemCtrl->Value());
    Lines->SetStatusFilter({});
  }
  // Sends what is left below a full batch; both calls return at once when nothing is.
  runDetRelQuery(relKeys);
  runRemQuery(remKeys.join(QLatin1Char(',')));
}

// ---- remainders ----

// The value of a line field: current or last-read.
static QVariant valueOf(TField* f, bool current) { return !f ? QVariant() : current ? f->Value() : f->OldValue(); }

// Must give the same text as rowKey for the same parts. Account 120 with RemDets 1 and first
// detail 45 gives "120-45" followed by "-0" for the four other levels and for each tag outside the
// pattern; with that detail null it begins "120-/N".
QString TTransValidator::remKey(bool current) const {
  const TFields& f = *f_;
  const int dets = valueOf(f.RemDets, current).toInt(), tags = valueOf(f.RemTransTags, current).toInt();
  QString key = QString::number(valueOf(f.AccKey, current).toInt());
  for (int i = 1; i <= 5; ++i)
    key += (dets & (1 << (i - 1))) ? keyPart(valueOf(f.DetKey[i - 1], current)) : QStringLiteral("-0");
  for (int j = 1; j <= kTvTags; ++j) {
    const TATTag* t = transTag(j);
    if (!t || !t->Enabled || !(tags & (1 << (j - 1)))) {
      key += QStringLiteral("-0");
      continue;
    }
    QVariant v = valueOf(f.Tag[j - 1], current);
    if (v.isNull())
      v = valueOf(f.AccTag[j - 1], current);
    key += keyPart(v);
  }
  return key;
}

QString TTransValidator::keyDesc(bool current) const {
  const TFields& f = *f_;
  // The code and name fields may be missing from the line form; a fixed text then takes their
  // place.
  auto codeName = [&](TField* code, TField* name) {
    return (code ? valueOf(code, current).toString() : text(SValNoCodeField)) + QStringLiteral(" - ") +
           (name ? valueOf(name, current).toString() : text(SValNoNameField));
  };
  QStringList out{text(SValAccount) + codeName(f.AccCode, f.AccName)};
  const int dets = valueOf(f.RemDets, current).toInt(), tags = valueOf(f.RemTransTags, current).toInt();
  for (int i = 1; i <= 5; ++i)
    if (dets & (1 << (i - 1)))
      out << FormatV(text(SValDetOf), i) +
                 (valueOf(f.DetKey[i - 1], current).isNull() ? text(SValEmptyPart) : codeName(f.DetCode[i - 1], f.DetName[i - 1]));
  for (int j = 1; j <= kTvTags; ++j) {
    const TATTag* t = transTag(j);
    if (!t || !t->Enabled || !(tags & (1 << (j - 1))))
      continue;
    const QVariant v = valueOf(f.Tag[j - 1], current);
    out << t->Desc + QStringLiteral(": ") + (v.isNull() ? text(SValEmptyPart) : t->ValueToText(v.toInt()));
  }
  return out.join(QLatin1Char('\r'));
}

// Adds or takes out one version of the line: current picks the present or the last-read values,
// add the sign. A line changed from debit 100 to debit 30 is applied as -100 and then +30, a
// change of -70.
void TTransValidator::applyRemValues(bool current, bool add) {
  const QVariant ctrl = valueOf(f_->RemCtrl, current);
  if (ctrl.isNull() || ctrl.toInt() == 0)
    return;
  TRemCtrlInf& r = RemInfs[remKey(current)];
  // A key without stored lines had no row in the remainder query, so its control comes from the
  // line.
  if (r.RemCtrl == 0)
    r.RemCtrl = ctrl.toInt();
  r.Touched = true;
  if (r.KeyDesc.isEmpty())
    r.KeyDesc = keyDesc(current);
  const int order = f_->Order->AsInteger();
  // The two orders are kept apart because a deleted line cannot be shown to the user. When several
  // lines share a key, the last one applied is remembered.
  if (Lines->UpdateStatus() == TUpdateStatus::usDeleted)
    r.DelLineOrder = order;
  else
    r.LineOrder = order;
  auto money = [&](TField* fld) {
    const QVariant v = valueOf(fld, current);
    return v.isNull() ? Currency() : v.value<Currency>();
  };
  const Currency amount = money(f_->Deb) - money(f_->Cre);
  r.Change = add ? r.Change + amount : r.Change - amount;
}

// Old values are taken out only in modes 1 and 3, where the stored sums contain them; new values
// are added only in modes 1 and 2, where the voucher will count after the save. So an inserted
// line has no effect in mode 3, nor a deleted one in mode 2.
void TTransValidator::AddRemEffect(int status) {
  if (f_->OwnerSW->AsInteger() != swIndex())
    return;
  const int m = RemCtrlMode;
  switch (TUpdateStatus(status)) {
    case TUpdateStatus::usUnmodified:
      if (m == 2)
        applyRemValues(true, true);
      else if (m == 3)
        applyRemValues(true, false);
      break;
    case TUpdateStatus::usModified:
      if (m == 1 || m == 3)
        applyRemValues(false, false);
      if (m == 1 || m == 2)
        applyRemValues(true, true);
      break;
    case TUpdateStatus::usInserted:
      if (m == 1 || m == 2)
        applyRemValues(true, true);
      break;
    case TUpdateStatus::usDeleted:
      if (m == 1 || m == 3)
        applyRemValues(true, false);
      break;
  }
}

void TTransValidator::locateLine(int order) { Frame.ValidationLinesCDS()->Locate(QStringLiteral("tr_Order"), order); }

void TTransValidator::ReportRemErrors(const QString& verb, bool saving) {
  // Holds pointers into RemInfs, so the map must not change until the report is done.
  std::vector<const TRemCtrlInf*> order;
  for (const auto& [k, r] : RemInfs)
    order.push_back(&r);
  // Lines in their order first, then what only deleted lines touched.
  std::stable_sort(order.begin(), order.end(), [](const TRemCtrlInf* a, const TRemCtrlInf* b) {
    if ((a->LineOrder > 0) != (b->LineOrder > 0))
      return a->LineOrder > 0;
    return a->LineOrder > 0 ? a->LineOrder < b->LineOrder : a->DelLineOrder < b->DelLineOrder;
  });
  Frame.HideBusy();
  for (const TRemCtrlInf* r : order) {
    if (r->Passes())
      continue;
    QString message = FormatV(text(SValRemMismatch), verb, r->KeyDesc);
    if (saving) {
      if (r->LineOrder > 0)
        locateLine(r->LineOrder);
      if (r->DelLineOrder > 0)
        message += text(SValRemByDelete);
    }
    // With the right to confirm, a yes is recorded for the caller and leaves no error. A refusal
    // counts as an error, and the user may still go on to the next mismatch.
    if (CanConfirmRem) {
      if (yes(message + text(SValConfirmRem), mtWarning)) {
        remConfirmed_ = true;
        continue;
      }
      HasErrors = true;
      if (!yes(FormatV(text(SValGoOnAfterRem), verb), mtConfirmation))
        Abort();
      continue;
    }
    HasErrors = true;
    if (!yes(message + FormatV(text(SValRemError), verb), mtError))
      Abort();
  }
}

// ---- the delete check ----

void TTransValidator::ValidateDelete() {
  gQueryCount = 0;
  HasErrors = false;
  setModeAndRights();
  Frame.BeginBusy(false);
  struct Busy {
    IArtValidationHost& h;
    ~Busy() { h.EndBusy(); }
  } busy{Frame};
  Frame.SetBusyText(text(SValCheckingRems));
  // The subselect takes the accounts of the saved lines, so the editor's dataset is not walked for
  // a delete.
  runRemQuery(QStringLiteral("select tr_AccKey from _Transes where tr_ArtKey = %1").arg(ArtKey));

  // The codes and names that describe a key; the detail columns named
  // apart, since a backend answers no two columns of one name.
  QString added = QStringLiteral("acc_Code, acc_Name"), named = added;
  QString joins;
  for (int i = 1; i <= 5; ++i) {
    added += QStringLiteral(", d%1.det_Code, d%1.Det_Name").arg(i);
    named += QStringLiteral(", d%1.det_Code as dc%1, d%1.Det_Name as dn%1").arg(i);
    joins += QStringLiteral("left outer join _Dets d%1 on tr_Det%1Key = d%1.det_Key ").arg(i);
  }
  added += QStringLiteral(", ap_RemDets, ap_RemTransTags");
  named += QStringLiteral(", ap_RemDets, ap_RemTransTags");
  QStringList group;
  const QString select = remSelectList(&group, QStringLiteral("Sum(tr_Deb - tr_Cre)"));
  const QString sql = select + QStringLiteral(", ") + named +
                      QStringLiteral(" from _Transes inner join _Accs on tr_AccKey = acc_Key inner join _AccGovPats on "
                                     "acc_GovPatKey = ap_Key ") +
                      joins +
                      QStringLiteral("where (ap_RemCtrl > 0) and (tr_ArtKey = ?) and (tr_TotalState = 0) group by %1, %2")
                          .arg(group.join(QStringLiteral(", ")), added);
  TAccCltApp& app = RequireVoucherApp();
  ++gQueryCount;
  app.OpenReqSQL(sql, {ArtKey});
  TOrvaCDS* ds = app.ReqCDS();
  // With 22 columns before it the sum is column 22, so base is 23: account code and name at 23 and
  // 24, code and name of detail i at base + 2i and the one after, and the two pattern masks at 35
  // and 36.
  const int base = 2 + 5 + kTvTags + 1;  // after the sum
  for (ds->First(); !ds->Eof(); ds->Next()) {
    auto it = RemInfs.find(rowKey(ds));
    if (it == RemInfs.end())
      continue;
    TRemCtrlInf& r = it->second;
    r.Touched = true;
    const int dets = ds->Fields()[base + 12]->AsInteger(), tags = ds->Fields()[base + 13]->AsInteger();
    QStringList desc{text(SValAccount) + ds->Fields()[base]->AsString() + QStringLiteral(" - ") + ds->Fields()[base + 1]->AsString()};
    for (int i = 1; i <= 5; ++i)
      if (dets & (1 << (i - 1)))
        desc << FormatV(text(SValDetOf), i) +
                    (ds->Fields()[base + 2 * i]->IsNull()
                         ? text(SValEmptyPart)
                         : ds->Fields()[base + 2 * i]->AsString() + QStringLiteral(" - ") + ds->Fields()[base + 2 * i + 1]->AsString());
    for (int j = 1; j <= kTvTags; ++j) {
      const TATTag* t = transTag(j);
      if (!t || !t->Enabled || !(tags & (1 << (j - 1))))
        continue;
      TField* v = ds->Fields()[2 + 5 + j - 1];
      desc << t->Desc + QStringLiteral(": ") + (v->IsNull() ? text(SValEmptyPart) : t->ValueToText(v->AsInteger()));
    }
    r.KeyDesc = desc.join(QLatin1Char('\r'));
    // Subtracted, not assigned, because grouping by all detail codes and names can split one key
    // into several rows: sums of 200 and 300 make a change of -500. With a stored remainder of 300
    // that leaves -200, which control 1 refuses.
    r.Change = r.Change - StoredMoney(ds->Fields()[2 + 5 + kTvTags]);
  }
  ds->Close();
  ReportRemErrors(text(SValVerbDelete), false);
  if (HasErrors)
    Abort();
}

// ---- the receipt and payment validator ----

void TCFCTransValidator::BindFields() {
  // The base call binds the fields that the inherited line checks read.
  TTransValidator::BindFields();
  docKey_ = field(QStringLiteral("tr_CFCDocKey"));
  docRel_ = field(QStringLiteral("tr_CFCDocRel"));
  dueDate_ = field(QStringLiteral("tr_DueDate"));
  docType_ = field(QStringLiteral("cfcd_Type"));
}

void TCFCTransValidator::ValidateLine() {
  TTransValidator::ValidateLine();
  CheckDocLink();
}

// Not through the line-error handling: the first failure ends the check.
void TCFCTransValidator::CheckDocLink() {
  if (IsDraft)
    return;
  // Nulls count as 0. Relation 0 allows no document, 1 needs a document and no due date, and 2
  // needs both. Types 2 and 3 go only with relation 1, and this is tested first, so its message
  // wins when several rules are broken.
  const int rel = docRel_->IsNull() ? 0 : docRel_->AsInteger();
  const int type = docType_->IsNull() ? 0 : docType_->AsInteger();
  const bool hasDoc = !docKey_->IsNull(), hasDue = !dueDate_->IsNull();
  if (rel != 1 && (type == 2 || type == 3))
    throw Exception(text(SValDocCashOnly));
  if (rel == 0 && hasDoc)
    throw Exception(text(SValDocNoneWithDoc));
  if (rel == 1 && hasDue)
    throw Exception(text(SValDocCashWithDue));
  if (rel == 1 && !hasDoc)
    throw Exception(text(SValDocCashNoDoc));
  if (rel == 2 && !hasDue)
    throw Exception(text(SValDocDueNoDate));
  if (rel == 2 && !hasDoc)
    throw Exception(text(SValDocDueNoDoc));
}
