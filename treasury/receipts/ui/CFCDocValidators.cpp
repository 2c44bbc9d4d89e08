/*
 * Checks a voucher or routine line against the instrument just chosen for it, and fills or
 * corrects the line's amount, due number, due date, details and currency. Execute drives the
 * steps: it reads the instrument, applies the rules of the mode, then compares field by field,
 * asking the user where the two differ. Writes go through SetField, which remembers the old values
 * so that a refusal can undo them. The two derived validators supply what depends on the kind of
 * line. Signed amounts run one way throughout: credit is positive, debit negative.
 */
#include "treasury/receipts/ui/CFCDocValidators.h"

#include "accounting/ledgers/ui/TransMDRep.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/VQParams.h"
#include "client/ui/MessageDlg.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "treasury/receipts/ReceiptsServer.h"
#include "treasury/receipts/ui/CFCDocsDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/DialogBuild.h"

namespace {

bool isReceiving(int type) { return type == CFCTypeReceivable || type == CFCTypeCashReceipt; }

QString dateText(TDateTime d) { return d == 0 ? QString() : ReceiptsApp().SysInf().DateToText(d); }

// Only the text before the first space is kept, for messages that compare two sizes and need no
// side.
QString money(Currency c) { return ReceiptsApp().AmountWithSideText(c).section(QLatin1Char(' '), 0, 0); }

// The window of the opening vouchers that count: the system's first
// fiscal year.
std::pair<TDateTime, TDateTime> firstYear() {
  const TSysInf& inf = ReceiptsApp().SysInf();
  const TDateTime start = inf.StartDate;
  // One day is taken off the next year's start because both ends count in the query. The lower end
  // is the system's start date itself, so a system begun in mid-year has a window shorter than a
  // year.
  return {start, inf.NextFiscalYearStart(inf.GetFiscalYearStartOf(start)) - 1};
}

// The event query's text after "from", with the window as literals and the
// instrument's key as the first parameter.
QString eventsFrom() {
  // Vouchers of kind 0 count whatever their date, those of kind 1 only inside the window. With the
  // dates as literals the key is the only parameter, so callers can append conditions with their
  // own parameters after it.
  const auto [from, to] = firstYear();
  return QStringLiteral(
             "from zsf_TransesBySW(3) inner join _Arts on tr_EffArtKey = art_Key where ((art_Kind = 0) or "
             "((art_Kind = 1) and (art_Date >= %1) and (art_Date <= %2))) and (tr_CFCDocKey = ?) and "
             "(tr_CFCDocRel = 2)")
      .arg(TOrvaVQParams::DateLiteral(from), TOrvaVQParams::DateLiteral(to));
}

QString detText(int key) {
  if (key <= 0)
    return u(SCFCNoDet);
  QString code, name;
  int level = 0, childDigits = 0, dept = 0;
  bool deptFree = false;
  if (!ReceiptsApp().GetDetInf(key, code, level, childDigits, dept, name, deptFree))
    return u(SCFCNoDet);
  return code + QStringLiteral(" - ") + name;
}

// Whether the lines belong to a dataset of the definitions, whose joined
// columns can be read again.
bool hasDefinition(TDataSet* ds) {
  // The lines may be nested in a master's field, so the search climbs to the outermost dataset,
  // the one that can hold the definitions.
  auto* cds = dynamic_cast<TClientDataSet*>(ds);
  while (cds && cds->DataSetField())
    cds = dynamic_cast<TClientDataSet*>(cds->DataSetField()->DataSet());
  auto* top = dynamic_cast<TDynamicCDS*>(cds);
  return top && top->FindDataSetDef(ds);
}

}  // namespace

TCFCDocEventCounts ReadCFCDocEventCounts(int docKey) {
  TAccCltApp& a = ReceiptsApp();
  std::unique_ptr<TDOMDocument> doc = a.CreateRequestDoc();
  TDOMNode e = doc->documentElement();
  const auto [from, to] = firstYear();
  e.setAttribute(QLatin1String(CFCDocKeyAttr), QString::number(docKey));
  e.setAttribute(QLatin1String(CFCDocFromAttr), QString::number(qint64(from)));
  e.setAttribute(QLatin1String(CFCDocToAttr), QString::number(qint64(to)));
  a.SendRequest(CFCDocEventCountsReqNo, *doc);
  // The answer arrives in the document that carried the request, so its root is fetched again
  // after sending.
  const TDOMNode r = doc->documentElement();
  TCFCDocEventCounts c;
  c.Lines = GetXMLAttrStr(r, QLatin1String(CFCDocLinesAttr)).toLongLong();
  c.Events = GetXMLAttrStr(r, QLatin1String(CFCDocEventsAttr)).toLongLong();
  // The remainder travels as whole ten-thousandths: 5000000 stands for 500.
  c.Rem = Currency::fromRaw(GetXMLAttrStr(r, QLatin1String(CFCDocRemAttr)).toLongLong());
  return c;
}

// ---- the base ----

TCFCDocBaseValidator::TCFCDocBaseValidator(TField* keyField, bool inProgress, int mode, bool cashRel)
    : KeyField(keyField), Lines(keyField->DataSet()), InProgress(inProgress), Mode(mode), CashRel(cashRel) {}

TCFCDocBaseValidator::~TCFCDocBaseValidator() = default;

TField* TCFCDocBaseValidator::LineField(const char* name) const { return Lines->FindField(QString::fromLatin1(name)); }

// A missing field and an empty one both give 0, which the checks read as "not filled in".
int TCFCDocBaseValidator::LineInt(const char* name) const {
  const TField* f = LineField(name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// A field the dataset lacks is skipped silently, so the checks need not know which columns a line
// has. A write that bypasses this method is not undone by restore.
void TCFCDocBaseValidator::SetField(const char* name, const QVariant& value) {
  TField* f = LineField(name);
  if (!f)
    return;
  // Only the value before the first write is kept; a later write to the same field must not
  // replace it, or restore would bring back an intermediate value.
  bool kept = false;
  for (const auto& s : saved_)
    kept = kept || s.first == f;
  if (!kept)
    saved_.emplace_back(f, f->Value());
  f->SetValue(value);
}

void TCFCDocBaseValidator::restore() {
  // Back to front: a field written twice takes its first value.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
    try {
      it->first->SetValue(it->second);
    } catch (const Exception&) {
      // A value the line held before cannot be refused; go on with the rest.
    }
  saved_.clear();
}

// With two buttons the callers abort on anything but Yes. The third is offered to users who may
// keep a differing value: No then keeps the line's own, and Cancel aborts.
int TCFCDocBaseValidator::Ask(const QString& text, bool withCancel) {
  TMsgDlgButtons buttons = MsgBtn(mbYes) | MsgBtn(mbNo);
  if (withCancel)
    buttons |= MsgBtn(mbCancel);
  return ShowMessageDlg(text, mtWarning, buttons);
}

// CashRel counts only in the two free modes; a new cash line is cash whatever the flag says.
bool TCFCDocBaseValidator::IsCashLine() const {
  return Mode == CFCModeNewCash || ((Mode == CFCModeOtherLine || Mode == CFCModeAny) && CashRel);
}

// For a receivable of 500 a new line expects -500, a debit, and a held one +500, a credit. For a
// payable of 500 it is +500 when new and -500 when held.
Currency TCFCDocBaseValidator::ExpectedAmount() const {
  const bool in = isReceiving(DocType);
  // Coming in is a debit, going out a credit; a held instrument leaves the
  // way it came.
  const bool credit = Mode == CFCModeHeld ? in : !in;
  return credit ? DocAmount : -DocAmount;
}

// Asked of the server once per validator; readDoc, CheckIsNew and CheckHeld then judge by the same
// numbers.
const TCFCDocEventCounts& TCFCDocBaseValidator::counts() {
  if (!countsRead_) {
    counts_ = ReadCFCDocEventCounts(DocKey);
    countsRead_ = true;
  }
  return counts_;
}

void TCFCDocBaseValidator::readDoc() {
  TAccCltApp& a = ReceiptsApp();
  a.OpenReqSQL(QStringLiteral("cfcd_Num, cfcd_Date, cfcd_Type, cfcd_Amount, cfcd_Curr, cfcd_CurrAmount from _CFCDocs "
                              "where cfcd_Key = ?"),
               {DocKey});
  // The application's request dataset is also used by FindLastEvent, so the guard closes it on
  // each way out, exceptions included.
  TOrvaCDS* ds = a.ReqCDS();
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{ds};
  if (ds->IsEmpty()) {
    // One the user may not read is one a line of another department or
    // year names: no new instrument.
    if ((Mode == CFCModeNewCash || Mode == CFCModeNewDue) && counts().Lines > 0)
      throw Exception(u(SCFCNotNew));
    throw Exception(QStringLiteral("Sys Error: the instrument %1 is not found").arg(DocKey));
  }
  auto f = [ds](int i) { return ds->Fields()[i]; };
  // Fields are read by position and must keep the order of the select list. An empty currency
  // becomes 0, which CheckCurr takes as no currency.
  DocNum = f(0)->IsNull() ? 0 : f(0)->AsInteger();
  DocDate = f(1)->IsNull() ? 0 : f(1)->AsDateTime();
  DocType = f(2)->AsInteger();
  // Free SQL answers money as the stored whole ten-thousandths.
  DocAmount = ServerSumAmount(f(3));
  DocCurr = f(4)->IsNull() ? 0 : f(4)->AsInteger();
  DocCurrAmount = ServerSumAmount(f(5));
}

void TCFCDocBaseValidator::Execute() {
  Lines->DisableControls();
  struct Enable {
    TDataSet* ds;
    ~Enable() { ds->EnableControls(); }
  } enable{Lines};
  // With no key, or outside a selection, nothing is checked or changed; only the joined columns
  // below are refreshed.
  if (InProgress && !KeyField->IsNull() && KeyField->AsInteger() > 0) {
    DocKey = KeyField->AsInteger();
    // Abort raises too, so a question the user declines takes the same way back as a failed check,
    // and the line is never left half filled.
    try {
      readDoc();
      if (Mode == CFCModeNewCash || Mode == CFCModeNewDue)
        CheckIsNew();
      if (Mode == CFCModeHeld)
        CheckHeld();
      // The checks on the instrument itself come first and write nothing to the line; from here on
      // the steps may change it. CheckDueDate and CheckDets rely on the last event that CheckHeld
      // has found.
      EnsureEditing(*Lines);
      CheckAmount();
      CheckDueNum();
      CheckDueDate();
      if (Mode == CFCModeHeld)
        CheckDets();
      CheckCurr();
    } catch (...) {
      // The key is refused: the line goes back to what it held.
      restore();
      throw;
    }
  }
  // The instrument's and its detail's joined columns, read anew (lines of
  // a definition's dataset only).
  if (hasDefinition(Lines)) {
    ReceiptsApp().UpdateJoinTableFields(QStringLiteral("_CFCDocs"), QStringLiteral("cfcd_Key"), QString(), KeyField);
    if (TField* det = LineField("cfcd_DetKey"))
      ReceiptsApp().UpdateJoinTableFields(QStringLiteral("_Dets cfcdd"), QStringLiteral("det_Key"), QString(), det);
  }
}

void TCFCDocBaseValidator::CheckIsNew() {
  if (counts().Lines > 0)
    throw Exception(u(SCFCNotNew));
}

// Accepts an instrument that is still held in full on its proper side. A receivable of 500 needs a
// remainder of -500: 0 means it has gone out, +500 is the wrong side, and -300 fails on the
// amount. The counts are tested before the last event is queried.
void TCFCDocBaseValidator::CheckHeld() {
  if (DocType == CFCTypeCashReceipt || DocType == CFCTypeCashPayment)
    throw Exception(u(SCFCHeldIsCash));
  const TCFCDocEventCounts& c = counts();
  if (c.Lines == 0)
    throw Exception(u(SCFCHeldNoEvent));
  const Currency rem = c.Rem;
  if (rem == Currency())
    throw Exception(u(SCFCHeldOut));
  if (DocType == CFCTypeReceivable && rem > Currency())
    throw Exception(u(SCFCHeldRecCre));
  if (DocType == CFCTypePayable && rem < Currency())
    throw Exception(u(SCFCHeldPayDeb));
  if (rem.abs() != DocAmount)
    throw Exception(FormatV(u(SCFCHeldRemAmount), money(DocAmount), money(rem.abs())));
  // Fills LastAccKey, LastDetKeys and LastDueDate, so the due date can be tested only after it.
  FindLastEvent();
  if (LastDueDate == 0)
    throw Exception(u(SCFCLastNoDueDate));
}

void TCFCDocBaseValidator::FindLastEvent() {
  QString where;
  // The key goes first because its placeholder in eventsFrom precedes those added below; each
  // added condition appends its value in the same order.
  QVariantList params{DocKey};
  const int acc = LineInt("tr_AccKey");
  if (acc != 0) {
    where = QStringLiteral(" and (tr_AccKey = ?)");
    params << acc;
    for (int level = 1; level <= 5; ++level) {
      const int det = LineInt(QStringLiteral("tr_Det%1Key").arg(level).toLatin1().constData());
      // An empty level sets no condition, so the event may have any detail there.
      if (det == 0)
        continue;
      where += QStringLiteral(" and (tr_Det%1Key = ?)").arg(level);
      params << det;
    }
  } else {
    where = DocType == CFCTypeReceivable ? QStringLiteral(" and (tr_Deb > 0)") : QStringLiteral(" and (tr_Cre > 0)");
  }
  TAccCltApp& a = ReceiptsApp();
  // Kind 0 sorts ahead of kind 1, and within a kind the latest date, number and line come first.
  // The first row is therefore the latest event, and an opening voucher is taken only when no
  // event of kind 0 matches.
  a.OpenReqSQL(QStringLiteral("tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_DueDate, "
                              "tr_Deb, tr_Cre, art_Date ") +
                   eventsFrom() + where +
                   QStringLiteral(" order by art_Kind, art_Date desc, art_Num desc, tr_Order desc, tr_Key desc"),
               params);
  TOrvaCDS* ds = a.ReqCDS();
  struct Close {
    TOrvaCDS* ds;
    ~Close() { ds->Close(); }
  } close{ds};
  if (ds->IsEmpty())
    throw Exception(u(acc != 0 ? SCFCLastNoneInAcc : SCFCLastNone));
  ds->First();
  // Positions follow the select list: 0 the account, 1 to 5 the details, 6 the due date, 7 and 8
  // debit and credit, 9 the voucher's date.
  auto f = [ds](int i) { return ds->Fields()[i]; };
  LastAccKey = f(0)->IsNull() ? 0 : f(0)->AsInteger();
  for (int l = 0; l < 5; ++l)
    LastDetKeys[size_t(l)] = f(1 + l)->IsNull() ? 0 : f(1 + l)->AsInteger();
  LastDueDate = f(6)->IsNull() ? 0 : f(6)->AsDateTime();
  const Currency deb = ServerSumAmount(f(7));
  const Currency cre = ServerSumAmount(f(8));
  // Credit less debit, so a debit of 500 is passed on as -500.
  CheckLastEvent(cre - deb, f(9)->IsNull() ? 0 : f(9)->AsDateTime());
}

// The event must not be later than the voucher being written (the same day passes), and it must
// carry the instrument's full amount on its proper side.
void TCFCDocBaseValidator::CheckLastEvent(Currency amount, TDateTime artDate) {
  if (amount == Currency())
    throw Exception(u(SCFCLastNoAmount));
  if (artDate > GetArtDate())
    throw Exception(FormatV(u(SCFCLastLater), dateText(artDate)));
  if (DocType == CFCTypeReceivable && amount > Currency())
    throw Exception(u(SCFCLastRecCre));
  if (DocType == CFCTypePayable && amount < Currency())
    throw Exception(u(SCFCLastPayDeb));
  if (amount.abs() != DocAmount)
    throw Exception(FormatV(u(SCFCLastAmount), money(DocAmount), money(amount.abs())));
}

// An equal amount passes and an empty one is filled without a question. Otherwise the new and held
// modes insist on the expected amount or abort, while the free modes let the user keep the line's
// own or take either side.
void TCFCDocBaseValidator::CheckAmount() {
  const Currency expected = ExpectedAmount(), line = GetLineAmount();
  if (expected == line)
    return;
  if (line == Currency()) {
    SetLineAmount(expected);
    return;
  }
  TAccCltApp& a = ReceiptsApp();
  switch (Mode) {
    case CFCModeNewCash:
    case CFCModeNewDue:
    case CFCModeHeld:
      if (Ask(FormatV(u(SCFCAmountAsk), a.AmountWithSideText(expected), a.AmountWithSideText(line)), false) != mrYes)
        Abort();
      SetLineAmount(expected);
      break;
    case CFCModeOtherLine:
    case CFCModeAny:
      switch (RunCFCDocInArtAmntDlg(line, expected)) {
        case 1: SetLineAmount(expected); break;
        case 2: SetLineAmount(-expected); break;
        case 0: break;
        // The dialog answers -1 when it is cancelled.
        default: Abort();
      }
      break;
    default: break;
  }
}

void TCFCDocBaseValidator::CheckDueNum() {
  const int line = LineInt("tr_DueNum");
  if (line == DocNum)
    return;
  if (line == 0) {
    SetField("tr_DueNum", DocNum);
    return;
  }
  // Without this right the question has no Cancel, and No aborts instead of keeping the line's
  // number.
  const bool mayDiffer = ReceiptsApp().HasRight(FacCFCOtherDueNum);
  const int answer = Ask(FormatV(u(SCFCDueNumAsk), DocNum, line), mayDiffer);
  if (answer == mrYes)
    SetField("tr_DueNum", DocNum);
  else if (!(mayDiffer && answer == mrNo))
    Abort();
}

void TCFCDocBaseValidator::CheckDueDate() {
  TField* due = LineField("tr_DueDate");
  if (!due)
    return;
  // A cash line may carry no due date: one that is present is either cleared or the choice is
  // aborted.
  if (IsCashLine()) {
    if (due->IsNull())
      return;
    if (Ask(u(SCFCCashDueDateAsk), false) != mrYes)
      Abort();
    SetField("tr_DueDate", QVariant());
    return;
  }
  // In the free modes a line that is not cash keeps whatever due date it has, even an empty one.
  if (Mode == CFCModeOtherLine || Mode == CFCModeAny)
    return;
  const TDateTime expected = Mode == CFCModeHeld ? LastDueDate : DocDate;
  if (due->IsNull()) {
    SetField("tr_DueDate", double(expected));
    return;
  }
  const TDateTime line = due->AsDateTime();
  // Whole days are compared, so 45000.25 and 45000 count as the same date.
  if (int(line) == int(expected))
    return;
  const char* text = Mode == CFCModeHeld ? SCFCHeldDueDateAsk : SCFCDueDateAsk;
  if (Ask(FormatV(u(text), dateText(expected), dateText(line)), false) != mrYes)
    Abort();
  SetField("tr_DueDate", double(expected));
}

// Runs for held instruments only and brings the line to the account and details of the last event.
// Where the line already had an account, FindLastEvent has matched its filled details, so the
// question below is chiefly for lines that had details but no account.
void TCFCDocBaseValidator::CheckDets() {
  if (LineInt("tr_AccKey") == 0 && LastAccKey != 0)
    SetField("tr_AccKey", LastAccKey);
  const bool mayDiffer = ReceiptsApp().HasRight(FacCFCOtherDets);
  for (int level = 1; level <= 5; ++level) {
    const QByteArray name = QStringLiteral("tr_Det%1Key").arg(level).toLatin1();
    const int line = LineInt(name.constData()), last = LastDetKeys[size_t(level - 1)];
    if (line == last)
      continue;
    // Called ahead of the question, so a line whose details are fixed is refused before the user
    // is asked anything.
    BeforeDetChange();
    // A level the last event leaves empty is written as null, not as key 0.
    const QVariant value = last > 0 ? QVariant(last) : QVariant();
    if (line == 0) {
      SetField(name.constData(), value);
      continue;
    }
    const int answer = Ask(FormatV(u(SCFCDetAsk), level, level, level, detText(last), level, detText(line)), mayDiffer);
    if (answer == mrYes)
      SetField(name.constData(), value);
    else if (!(mayDiffer && answer == mrNo))
      Abort();
  }
}

// ---- voucher lines ----

void TCFCDocInArtValidator::Validate(TField* keyField, bool inProgress, int mode, bool cashRel) {
  // One validator serves one check: the saved values and the cached counts end with it.
  TCFCDocInArtValidator v(keyField, inProgress, mode, cashRel);
  v.Execute();
}

void TCFCDocInArtValidator::CheckIsNew() {
  TCFCDocBaseValidator::CheckIsNew();
  // Another line of this voucher, not yet saved, may hold it already.
  auto* lines = dynamic_cast<TClientDataSet*>(Lines);
  if (!lines)
    return;
  const int order = LineInt("tr_Order");
  TClientDataSet copy;
  // The clone shares the records, unsaved ones included, but has its own position, so the search
  // does not move the user off the current line.
  copy.CloneCursor(lines, true);
  for (copy.First(); !copy.Eof(); copy.Next()) {
    const TField* key = copy.FindField(QStringLiteral("tr_CFCDocKey"));
    const TField* ord = copy.FindField(QStringLiteral("tr_Order"));
    if (key && !key->IsNull() && key->AsInteger() == DocKey && ord && !ord->IsNull() && ord->AsInteger() != order)
      throw Exception(u(SCFCNotNewInArt));
  }
}

// The date comes from the voucher header, the master of the lines; without a header or a date it
// is 0.
TDateTime TCFCDocInArtValidator::GetArtDate() {
  auto* lines = dynamic_cast<TClientDataSet*>(Lines);
  TClientDataSet* header = lines ? lines->MasterDataSet() : nullptr;
  const TField* date = header ? header->FindField(QStringLiteral("art_Date")) : nullptr;
  return date && !date->IsNull() ? date->AsDateTime() : 0;
}

Currency TCFCDocInArtValidator::GetLineAmount() {
  const TField* deb = LineField("tr_Deb");
  const TField* cre = LineField("tr_Cre");
  const Currency d = deb && !deb->IsNull() ? deb->AsCurrency() : Currency();
  const Currency c = cre && !cre->IsNull() ? cre->AsCurrency() : Currency();
  return c - d;
}

// Both sides are written, so the one not used becomes zero: -500 gives credit 0 and debit 500. If
// either side is read-only, the change is refused before anything is written.
void TCFCDocInArtValidator::SetLineAmount(Currency amount) {
  const TField* deb = LineField("tr_Deb");
  const TField* cre = LineField("tr_Cre");
  if ((deb && deb->ReadOnly) || (cre && cre->ReadOnly))
    throw Exception(u(SCFCAmountFixed));
  const bool credit = amount > Currency();
  SetField("tr_Cre", QVariant::fromValue(credit ? amount : Currency()));
  SetField("tr_Deb", QVariant::fromValue(credit ? Currency() : amount.abs()));
}

void TCFCDocInArtValidator::CheckCurr() {
  if (DocCurr <= 0 || DocCurrAmount == Currency())
    return;
  // State 0 means that the line takes no currency and state 1 that it takes only the one in curr;
  // the default of 2, kept when no hook is set, lets any through.
  int state = 2, curr = 0;
  if (LineCurrencyInfo)
    LineCurrencyInfo(Lines, state, curr);
  if (state == 0 || (state == 1 && curr != DocCurr)) {
    // Yes goes on without the instrument's currency and leaves the line's currency fields as they
    // are; the same holds for a read-only amount below.
    if (Ask(u(SCFCCurrNotAccepted), false) != mrYes)
      Abort();
    return;
  }
  TField* amount = LineField("tr_CurrAmount");
  const Currency line = amount && !amount->IsNull() ? amount->AsCurrency() : Currency();
  if (LineInt("tr_Curr") == DocCurr && line == DocCurrAmount)
    return;
  if (amount && amount->ReadOnly) {
    if (Ask(u(SCFCCurrFixed), false) != mrYes)
      Abort();
    return;
  }
  // Only a differing nonzero amount is asked about; an empty one takes the instrument's currency
  // and amount directly.
  if (line != Currency()) {
    const bool mayDiffer = ReceiptsApp().HasRight(FacCFCOtherCurrAmount);
    const int answer = Ask(FormatV(u(SCFCCurrAmountAsk), DocCurrAmount.toString(), line.toString()), mayDiffer);
    if (answer == mrNo && mayDiffer)
      return;
    if (answer != mrYes)
      Abort();
  }
  if (LineInt("tr_Curr") != DocCurr)
    SetField("tr_Curr", DocCurr);
  SetField("tr_CurrAmount", QVariant::fromValue(DocCurrAmount));
}

void TCFCDocInArtValidator::BeforeDetChange() {
  // A read-only debit is taken as the sign that the line's details are fixed too.
  const TField* deb = LineField("tr_Deb");
  if (deb && deb->ReadOnly)
    throw Exception(u(SCFCDetsFixed));
}

// ---- routine lines ----

TCFCDocInWizardValidator::TCFCDocInWizardValidator(TField* keyField, bool inProgress, int mode, bool cashRel,
                                                   TDateTime wizDate)
    : TCFCDocBaseValidator(keyField, inProgress, mode, cashRel), WizDate(wizDate) {}

void TCFCDocInWizardValidator::Validate(TField* keyField, bool inProgress, int mode, bool cashRel, TDateTime wizDate) {
  TCFCDocInWizardValidator v(keyField, inProgress, mode, cashRel, wizDate);
  v.Execute();
}

// A routine line holds one amount and a flag for its side; a missing or empty flag counts as
// debit.
Currency TCFCDocInWizardValidator::GetLineAmount() {
  const TField* amount = LineField("tr_Amount");
  const Currency a = amount && !amount->IsNull() ? amount->AsCurrency() : Currency();
  const TField* isCre = LineField("tr_IsCreCalc");
  return isCre && !isCre->IsNull() && isCre->AsBoolean() ? a : -a;
}

// Only the size is stored; the side stays with tr_IsCreCalc, which is not written here.
void TCFCDocInWizardValidator::SetLineAmount(Currency amount) {
  SetField("tr_Amount", QVariant::fromValue(amount.abs()));
}

// Unlike a voucher line, a routine line is overwritten without a question, and both fields are
// emptied when the instrument has no currency or no currency amount.
void TCFCDocInWizardValidator::CheckCurr() {
  const bool has = DocCurr > 0 && DocCurrAmount != Currency();
  SetField("tr_Curr", has ? QVariant(DocCurr) : QVariant());
  SetField("tr_CurrAmount", has ? QVariant::fromValue(DocCurrAmount) : QVariant());
}

// ---- the amount dialog ----

int RunCFCDocInArtAmntDlg(Currency lineAmount, Currency expected) {
  TAccCltApp& a = ReceiptsApp();
  auto* dlg = Create<TForm>(nullptr);
  struct Free {
    TForm* f;
    ~Free() { f->Free(); }
  } free{dlg};
  dlg->SetName(QStringLiteral("CFCDocInArtAmntDlg"));
  dlg->SetText(u(SCFCAmntDlgTitle));
  constexpr int w = 460, h = 250;
  SetDialogFrame(dlg, w, h);
  auto* text = PlaceControl<TLabel>(dlg, dlg, "lbl_Text", 10, 10, w - 20, 80);
  text->SetCaption(u(SCFCAmntDlgLine1) + QStringLiteral("\n\n") + u(SCFCAmntDlgLine2) + QStringLiteral("\n\n") +
                   u(SCFCAmntDlgLine3));
  auto* group = PlaceControl<TRadioGroup>(dlg, dlg, "rg_Amount", 10, 96, w - 20, 100);
  group->SetCaption(u(SCFCAmntDlgGroup));
  // The order of the items is a contract with CheckAmount: 0 keeps the line's amount, 1 takes the
  // expected one and 2 its opposite side. The expected amount is preselected.
  group->Items()->Add(FormatV(u(SCFCAmntDlgKeep), a.AmountWithSideText(lineAmount)));
  group->Items()->Add(QStringLiteral("مبلغ ") + a.AmountWithSideText(expected));
  group->Items()->Add(QStringLiteral("مبلغ ") + a.AmountWithSideText(-expected));
  group->SetItemIndex(1);
  TBitBtn *ok = nullptr, *cancel = nullptr;
  AddOkCancel(dlg, w, h, ok, cancel);
  // The chosen index is read before the guard frees the form.
  return dlg->ShowModal() == mrOk ? group->ItemIndex() : -1;
}

// ---- the hooks ----

void InstallCFCDocValidators() {
  // Starts from the hooks already set, so those not replaced here stay in force.
  TArtLineHooks hooks = ArtLineHooks();
  hooks.ValidateCFCDocInArt = [](TField* key) {
    // The context is read at each call, since it belongs to the selection then running: item 0 is
    // the mode, item 1 the cash flag and, for routines, item 2 the date.
    const std::array<QVariant, 4> c = TArtMD_DD_DM::CFCDocSelectionContext();
    TCFCDocInArtValidator::Validate(key, TArtMD_DD_DM::CFCDocSelectionInProgress(), c[0].toInt(), c[1].toBool());
  };
  hooks.ValidateCFCDocInWizard = [](TField* key) {
    const std::array<QVariant, 4> c = TArtMD_DD_DM::CFCDocSelectionContext();
    TCFCDocInWizardValidator::Validate(key, TArtMD_DD_DM::CFCDocSelectionInProgress(), c[0].toInt(), c[1].toBool(),
                                       c[2].toDouble());
  };
  SetArtLineHooks(std::move(hooks));
}
