/*
 * Keeps the fields of a voucher line in step with each other. A typed code, or a pick from an edit
 * button, is turned into a key; writing that key leads to its own validation, which checks the
 * account or detail row and copies its columns into the line. Counters shared by the handlers hold
 * off the code and name handlers during those writes and while a sheet is suspended.
 * InstallArtLineHandlers ties the handlers to the names the dataset definitions ask for, and must
 * run before those names are used. Work that belongs to other modules goes through the hooks,
 * which are tested before each call.
 */
#include "accounting/vouchers/ui/ArtLineHandlers.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/StdDescDlg.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/AccHU.h"
#include "client/TextFilters.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/IncrementalSrchDlg.h"


namespace {

// Built on the first call, so the hooks can be set or read whatever the order in which static
// objects are initialised.
TArtLineHooks& hooks() {
  static TArtLineHooks h;
  return h;
}

// Counts nested suspensions. While above zero, the key, code and name handlers return at once and
// amounts are stored as typed.
int suspendCount = 0;
// Above zero while a handler copies columns into a line. The code and name handlers then stay
// idle, so a copied code is not looked up again; the key handlers do not ask this counter.
int ownWriteCount = 0;
// Set while ArtAmountSetText writes, so a nested call only stores its text and the two sides do
// not zero each other in turn.
bool amountSetTextBusy = false;
// Set while the key of an operation centre fills its joined fields, so op_CodeValidate does not
// resolve the code just written and set the key again.
bool opCenterValidating = false;
// Only one document selection can run at a time; the four values below are its context and are
// emptied when it ends.
bool cfcDocSelecting = false;
std::array<QVariant, 4> cfcDocContext;

// A typed amount: Persian or Arabic digits and thousands separators allowed.
Currency textToAmount(const QString& text) {
  // Rebuilds the text with plain digits: 12,500 typed in Persian digits with a separator becomes
  // "12500". Signs, decimal points and other characters pass through to the parser.
  QString s;
  for (QChar c : text) {
    const ushort v = c.unicode();
    // The digit's offset in its block is added to '0': U+06F5 is 5 past U+06F0 and becomes '5'.
    if (v >= 0x06F0 && v <= 0x06F9)
      s += QChar(u'0' + (v - 0x06F0));
    else if (v >= 0x0660 && v <= 0x0669)
      s += QChar(u'0' + (v - 0x0660));
    else if (c != QLatin1Char(',') && c != QChar(0x066C) && !c.isSpace())
      s += c;
  }
  // Text that does not parse, the empty text included, gives zero and not an error.
  return StrToCurrDef(s, Currency());
}

// Raised for the length of a scope.
struct TOwnWrite {
  // A counter and not a flag, because scopes nest: clearing a detail key inside an account's scope
  // can open another one. The destructor also lowers it when an exception or Abort leaves the
  // scope.
  TOwnWrite() { ++ownWriteCount; }
  ~TOwnWrite() { --ownWriteCount; }
  // A copy would lower the counter a second time, so copying is ruled out.
  TOwnWrite(const TOwnWrite&) = delete;
  TOwnWrite& operator=(const TOwnWrite&) = delete;
};

// The dataset's controls disabled for the length of a scope.
struct TControlsOff {
  // The dataset must outlive the scope. Controls come back on every way out, exceptions included,
  // so a failed write does not leave the grid frozen.
  explicit TControlsOff(TDataSet* ds) : ds_(ds) { ds_->DisableControls(); }
  ~TControlsOff() { ds_->EnableControls(); }
  TControlsOff(const TControlsOff&) = delete;
  TControlsOff& operator=(const TControlsOff&) = delete;
  TDataSet* ds_;
};

void ensureEditing(TDataSet* ds) {
  // Only a browsing dataset is switched; an insert or edit already under way goes on as it is.
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
}

// Writes a field whatever its read-only flag; a missing field is skipped.
void force(TDataSet* ds, const QString& name, const QVariant& v) { ForceFieldValue(ds->FindField(name), v); }

QString withCode(const char* message, const QString& code) {
  return u(message) + FormatV(u(SArtCodeSuffix), code);
}

// The voucher's department for a line dataset (or the routine line's own).
int lineDept(TDataSet* ds, bool ownDept) {
  if (ownDept) {
    // A missing or empty department reads as 0, the same answer GetArtDept gives when it finds
    // none.
    TField* f = ds->FindField(QStringLiteral("art_Dept"));
    return f && !f->IsNull() ? f->AsInteger() : 0;
  }
  return TArtMD_DD_DM::GetArtDept(ds);
}

// The line fields the account fills, the account's column of each, in the
// order of writing (each default before its state).
struct TColumnPair {
  // A stem without its prefix: "AccName" with "tr_" is tr_AccName, and with "tro_" it is the
  // counterparty's field. Source is looked up in lower case, as readRow stores it.
  const char* Line;
  const char* Source;
};
const TColumnPair kAlhAccColumns[] = {
    {"AccName", "acc_Name"},
    {"AccCode", "acc_Code"},
    {"AccOtherName", "acc_OtherName"},
    {"AccHasDueDate", "acc_HasDueDate"},
    {"AccDefaultUnit", "acc_DefaultUnit"},
    {"AccUnitState", "acc_UnitState"},
    {"AccDefaultCurr", "acc_DefaultCurr"},
    {"AccCurrState", "acc_CurrState"},
    {"AccTransCtrl", "acc_TransCtrl"},
    {"AccIsBlocked", "acc_Blocked"},
    {"AccGovCode", "acc_GovCode"},
    {"AccGovDesc", "acc_GovDesc"},
    {"AccShaba", "acc_Shaba"},
    {"AccGovAccCode", "acc_GovAccCode"},
};
// These have the same name in the query and in the line, so no prefix is put in front of them.
const char* const kAlhPatternFields[] = {"ap_ManDets", "ap_TransOpTags", "ap_TransManTags",
                                         "ap_RemCtrl", "ap_RemDets",     "ap_RemTransTags"};
// The stems follow the prefix and the level: "tr_", level 3 and "Name" make tr_Det3Name.
const TColumnPair kAlhDetColumns[] = {
    {"Name", "det_Name"},
    {"Code", "det_Code"},
    {"OtherName", "det_OtherName"},
    {"HasDueDate", "det_HasDueDate"},
    {"DefaultUnit", "det_DefaultUnit"},
    {"UnitState", "det_UnitState"},
    {"DefaultCurr", "det_DefaultCurr"},
    {"CurrState", "det_CurrState"},
    {"TransCtrl", "det_TransCtrl"},
    {"IsBlocked", "det_Blocked"},
    {"GovCode", "det_GovCode"},
};

// One row of a table by key, as a map of column names (lower case) to
// values; false without a row.
bool readRow(const QString& table, const QStringList& columns, int key, const QString& keyColumn,
             QHash<QString, QVariant>& row) {
  QVariant values;
  // On failure the caller's map is left untouched.
  if (app().ServerLookup(table, columns.join(QLatin1Char(';')), key, keyColumn, values) <= 0)
    return false;
  // A single column arrives as a bare value and several as a list; wrapping the single one lets
  // the loop below serve both.
  const QVariantList list = columns.size() == 1 ? QVariantList{values} : values.toList();
  row.clear();
  // Stops at the shorter of the two lists. A column without a value is then missing from the map
  // and reads as empty, 0 or false.
  for (int i = 0; i < columns.size() && i < list.size(); ++i)
    row.insert(columns[i].toLower(), list[i]);
  return true;
}

// The refusals of an account or detail row (columns by prefix): children
// (unless accepted), another department, blocked; each with the code.
struct TPartyRefusals {
  const char* NotLeaf;
  const char* OtherDept;
  const char* Blocked;
};
// Throws the first refusal that applies, in the order children, department, blocked. Callers run
// it before copying any column, so a refused row leaves the copied columns as they were.
void refuseParty(const QHash<QString, QVariant>& row, const QString& prefix, int dept, const TPartyRefusals& m) {
  auto value = [&](const char* column) { return row.value(prefix + QLatin1String(column)); };
  const QString code = value("code").toString();
  // A non-zero digit count marks a row that has codes below it. AcceptNonLeaf is process-wide, so
  // switching it on lifts this refusal for accounts and details alike.
  if (value("childrendigitcount").toInt() != 0 && !TArtMD_DD_DM::AcceptNonLeaf)
    throw Exception(withCode(m.NotLeaf, code));
  // A row marked free of departments passes anywhere. Otherwise the numbers must be equal: a row
  // of department 3 is refused on a line of department 5, and an empty department counts as 0.
  if (!value("deptfree").toBool() && value("dept").toInt() != dept)
    throw Exception(withCode(m.OtherDept, code));
  if (value("blocked").toBool())
    throw Exception(withCode(m.Blocked, code));
}

// Returns an empty string when no row has the key; callers treat that as not allowed or not found.
QString detCodeOf(int key) {
  QVariant v;
  if (app().ServerLookup(QStringLiteral("_Dets"), QStringLiteral("det_Code"), key, QStringLiteral("det_Key"), v) <= 0)
    return QString();
  return v.toString();
}

// The level of a detail field name (tr_Det3Key: 3); 0 without one.
int levelOf(const QString& fieldName, const QString& prefix) {
  if (!fieldName.startsWith(prefix + QStringLiteral("Det"), Qt::CaseInsensitive))
    return 0;
  // Only levels 1 to 5 exist in a line. Others become 0, on which callers stop before they build a
  // field name from it.
  const int level = DetNumOfFieldName(fieldName);
  return level >= 1 && level <= 5 ? level : 0;
}

void askOrAbort(const QString& question) {
  // Any answer but Yes aborts, closing the dialog included. Callers count on Abort leaving by
  // exception and go straight on to the picker.
  if (ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
}

// ---- what an edit button's sender stands for ----

struct TSenderInfo {
  TField* Field = nullptr;  // null for an unbound code edit
  QString Text;
  IZfdCodeEditor* CodeEdit = nullptr;
};

// Finds the field and the current text behind whatever control raised the event. An unknown sender
// leaves Field and CodeEdit null, and callers test for that before they use either.
TSenderInfo senderInfo(TObject* sender) {
  TSenderInfo info;
  if (auto* c = dynamic_cast<TZfdColumn*>(sender)) {
    info.Field = c->Field();
    TZfdDBGrid* grid = c->ZfdGrid();
    // While the cell editor is open the typed text is not yet in the field, so it is read from the
    // grid; otherwise the stored value serves.
    info.Text = grid && grid->EditorMode() ? grid->EditText() : (info.Field ? info.Field->AsString() : QString());
  } else if (auto* e = dynamic_cast<TDBEdit*>(sender)) {
    info.Field = e->Field();
    info.Text = e->GetText();
  } else if (auto* m = dynamic_cast<TDBMemo*>(sender)) {
    info.Field = m->Field();
    info.Text = m->GetText();
  } else if (auto* code = dynamic_cast<IZfdCodeEditor*>(sender)) {
    info.CodeEdit = code;
    info.Text = code->GetCode();
  } else if (auto* f = dynamic_cast<TField*>(sender)) {
    info.Field = f;
    info.Text = f->AsString();
  }
  return info;
}

// Every way of choosing an account, detail or operation centre ends here. Only the key is written;
// the matching code and name are filled in by the validation of the key field. A key of 0 or less
// clears the field.
void setKey(TDataSet* ds, const QString& name, int key) {
  // Editing starts before the field is looked up, so the dataset enters edit state even when the
  // field is missing.
  ensureEditing(ds);
  TField* f = ds->FindField(name);
  if (!f)
    return;
  if (key > 0)
    f->SetAsInteger(key);
  else
    f->Clear();
}

// ---- account and detail pickers of the edit buttons ----

void accButton(TObject* sender, bool byName, const QString& prefix, bool ownDept) {
  // With byName the text in the field is a name and no use as a starting code, so the picker gets
  // a fixed start; otherwise it starts from the code characters of the text.
  TSenderInfo info = senderInfo(sender);
  QString code = byName ? QStringLiteral("//") : KeepCodeChars(info.Text, false);
  int key = -1;
  // An unbound code edit has no line behind it: the picker gets -1 in place of a department and
  // only the chosen code is put back. Cancelling leaves the edit as it was.
  if (!info.Field) {
    if (!info.CodeEdit)
      return;
    if (SelectAcc(2, -1, code, key))
      info.CodeEdit->SetCode(code);
    return;
  }
  TDataSet* ds = info.Field->DataSet();
  // Cancelling aborts before the key is touched, so the line keeps its account.
  if (!SelectAcc(2, lineDept(ds, ownDept), code, key))
    Abort();
  setKey(ds, prefix + QStringLiteral("AccKey"), key);
}

void detButton(TObject* sender, bool byName, const QString& prefix, bool ownDept) {
  TSenderInfo info = senderInfo(sender);
  QString code = byName ? QStringLiteral("//") : KeepCodeChars(info.Text, false);
  int key = -1;
  if (!info.Field) {
    if (!info.CodeEdit)
      return;
    if (SelectDet(1, -1, code, key))
      info.CodeEdit->SetCode(code);
    return;
  }
  // The level comes from the name of the field clicked: a button on tr_Det2Name or tr_Det2Code
  // leads to tr_Det2Key. A field without a level is ignored.
  const int level = levelOf(info.Field->FieldName, prefix);
  if (level == 0)
    return;
  TDataSet* ds = info.Field->DataSet();
  // Throws when the line has no account or the account takes no detail at this level, so the
  // picker does not open without a list to limit it.
  const QStringList allowed = GetAllowedDetCodes(ds, level, prefix);
  if (!SelectDetInList(1, lineDept(ds, ownDept), allowed, key, code))
    Abort();
  setKey(ds, prefix + QStringLiteral("Det%1Key").arg(level), key);
}

// The line's own writes and a suspended sheet leave the code and name
// handlers idle. An import writes every line's code and name, so this is
// asked before anything is read or named.
bool linkHandlersIdle() { return ownWriteCount > 0 || suspendCount > 0; }

// An emptied name clears its key. keyField names the key (empty: none) and
// is called only then.
template <class KeyName>
void nameValidate(TField* sender, KeyName keyField) {
  // Only emptying a name has an effect; a changed but non-empty name leaves the key alone.
  if (linkHandlersIdle() || !sender->AsString().trimmed().isEmpty())
    return;
  const QString name = keyField();
  if (name.isEmpty())
    return;
  // A key that is already null is not cleared again, which spares a needless round through its
  // validation.
  if (TField* key = sender->DataSet()->FindField(name))
    if (!key->IsNull())
      key->Clear();
}

// ---- description kinds ----

QString descColumnOfKind(int kind) {
  // The kind is the position in this table, so entries must keep their order: kind 4 gives
  // ipart_Desc, 12 gives art_Desc and 18 gives ct_Desc. New kinds go at the end.
  static const char* const columns[] = {"art_Desc",    "art_Desc",    "art_Desc",   "art_Desc",   "ipart_Desc",
                                        "srpart_Desc", "srart_Desc",  "pr_Desc",    "iptr_Desc",  "srptr_Desc",
                                        "srtr_Desc",   "prtr_Desc",   "art_Desc",   "iqart_Desc", "iqtr_Desc",
                                        "cc_Desc",     "cc_Subject",  "ca_Desc",    "ct_Desc"};
  // A kind outside the table, such as -1 or 19, gives an empty name, which PickUsedDesc takes as
  // nothing to do.
  return kind >= 0 && kind < int(std::size(columns)) ? QString::fromLatin1(columns[kind]) : QString();
}

// ---- the counterparty fields of the sales sheet ----

void counterpartyCodeSetText(TField* sender, const QString& text, bool account) {
  // Leaving the cell without a change must not look the code up or ask a question again.
  if (sender->AsString() == text)
    return;
  // Under suspension the text is stored as it is, with no lookup and no question, so a bulk load
  // can write codes freely.
  if (suspendCount > 0) {
    sender->SetAsString(text);
    return;
  }
  TDataSet* ds = sender->DataSet();
  const QString prefix = QStringLiteral("tro_");
  // Emptying the account is confirmed first. An emptied detail goes on to ArtDetCodeValidate,
  // which clears its key without asking.
  if (account && text.trimmed().isEmpty()) {
    if (ShowMessageDlg(u(SArtAskClearCounterparty), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes) {
      // After a No the control still shows the emptied text; refreshing it brings back the stored
      // code before the abort ends the write.
      if (auto* dyn = dynamic_cast<TOrvaCDS*>(TOrvaCDS::GetRootDataSet(dynamic_cast<TClientDataSet*>(ds))))
        dyn->RefreshFieldCtrls(sender);
      Abort();
    }
    ensureEditing(ds);
    ds->FieldByName(prefix + QStringLiteral("AccKey"))->Clear();
    return;
  }
  if (account)
    ArtAccCodeValidate(sender, text, prefix, false);
  else
    ArtDetCodeValidate(sender, text, prefix, false);
}

}  // namespace

// Throws when there is no application object, so callers can use the reference without a test.
TAccCltApp& RequireVoucherApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

// ---- the module's process-wide state ----

bool TArtMD_DD_DM::AcceptNonLeaf = false;

void TArtMD_DD_DM::SuspendEvents() { ++suspendCount; }
// A surplus resume is ignored. Were the counter to reach -1, the next suspension would only bring
// it to 0 and the handlers would stay active.
void TArtMD_DD_DM::ResumeEvents() {
  if (suspendCount > 0)
    --suspendCount;
}
bool TArtMD_DD_DM::EventsSuspended() { return suspendCount > 0; }
// The open-ended form of TOwnWrite for callers that cannot use a scope. Each begin needs its end,
// on error paths too, or code and name handlers stay idle for the whole process.
void TArtMD_DD_DM::BeginOwnWrite() { ++ownWriteCount; }
void TArtMD_DD_DM::EndOwnWrite() {
  if (ownWriteCount > 0)
    --ownWriteCount;
}
int TArtMD_DD_DM::OwnWriteCount() { return ownWriteCount; }

void TArtMD_DD_DM::BeginCFCDocSelection(const QVariant& v1, const QVariant& v2, const QVariant& v3,
                                        const QVariant& v4) {
  // A second start is refused before anything is stored, so the context of the running selection
  // survives.
  if (cfcDocSelecting)
    throw Exception(QString::fromLatin1(SCFCDocSelInProgress));
  cfcDocSelecting = true;
  cfcDocContext = {v1, v2, v3, v4};
}
// May be called with no selection running. A selection that ends by an error must come here too,
// or the next one is refused.
void TArtMD_DD_DM::EndCFCDocSelection() {
  cfcDocSelecting = false;
  cfcDocContext = {};
}
bool TArtMD_DD_DM::CFCDocSelectionInProgress() { return cfcDocSelecting; }
std::array<QVariant, 4> TArtMD_DD_DM::CFCDocSelectionContext() { return cfcDocContext; }

// ---- services ----

void TArtMD_DD_DM::ReadAccDetRelCodes(int accKey, int level, QStringList& codes) {
  // Emptied first, so an account without details at this level gives an empty list and not the
  // previous caller's codes.
  codes.clear();
  TAccCltApp& a = app();
  a.OpenReqSQL(QStringLiteral("det_Code from _Dets inner join _AccDetRel on det_Key = adr_DetKey "
                              "where (adr_AccKey = ?) and (adr_Level = ?)"),
               {accKey, level});
  // The result sits in the application's request dataset. The codes are copied out and the dataset
  // closed before returning, since callers go on to make further requests.
  TOrvaCDS* ds = a.ReqCDS();
  for (ds->First(); !ds->Eof(); ds->Next())
    codes << ds->Fields()[0]->AsString();
  ds->Close();
}

bool TArtMD_DD_DM::IsDetAllowedForAcc(int accKey, int detKey, int level) {
  // The detail's code begins with the code of an allowed detail ("||"
  // concatenates on both databases); the keys are bound.
  TAccCltApp& a = app();
  // With an allowed detail 12, the pattern is '12%' and a detail coded 1205 qualifies, as does 12
  // itself. The level must match as well.
  a.OpenReqSQL(QStringLiteral("d1.det_Key from _Dets d1 inner join _AccDetRel on d1.det_Key = adr_DetKey "
                              "left outer join _Dets d2 on d2.det_Code like d1.det_Code || '%' "
                              "where (adr_AccKey = ?) and (d2.det_Key = ?) and (adr_Level = ?)"),
               {accKey, detKey, level});
  const bool found = !a.ReqCDS()->IsEmpty();
  a.ReqCDS()->Close();
  return found;
}

bool TArtMD_DD_DM::CodeMatchesPrefixes(const QString& code, const QStringList& prefixes) {
  // Code 1205 matches the list 12, 30 through 12. An empty prefix is skipped because every code
  // starts with it; an empty list matches nothing.
  for (const QString& p : prefixes)
    if (!p.isEmpty() && code.startsWith(p))
      return true;
  return false;
}

// Climbs from the line through its master datasets. The first one that has the art_Dept field
// decides, even when the field is empty, which gives 0; 0 is also the answer when none has it.
int TArtMD_DD_DM::GetArtDept(TDataSet* dataSet) {
  auto* ds = dynamic_cast<TClientDataSet*>(dataSet);
  while (ds) {
    if (TField* f = ds->FindField(QStringLiteral("art_Dept")))
      return f->IsNull() ? 0 : f->AsInteger();
    ds = ds->MasterDataSet();
  }
  return 0;
}

// For details, 0 means the dataset has no such field and -1 that the field is empty, so a caller
// can tell an unused level from an unfilled one. The account is 0 in both cases.
void TArtMD_DD_DM::ReadTransAccDets(TDataSet* dataSet, int& accKey, std::array<int, 5>& detKeys) {
  TField* acc = dataSet->FindField(QStringLiteral("tr_AccKey"));
  accKey = acc && !acc->IsNull() ? acc->AsInteger() : 0;
  for (int level = 1; level <= 5; ++level) {
    TField* f = dataSet->FindField(QStringLiteral("tr_Det%1Key").arg(level));
    detKeys[size_t(level - 1)] = f ? (f->IsNull() ? -1 : f->AsInteger()) : 0;
  }
}

// Fills each tag from the first source that has a value. If tag 4 runs parallel to account tag 7,
// the order is tr_Tag4, tr_TagPL4, tr_AccTag7, acc_Tag7. A tag found nowhere is -1, and a stored
// -1 also counts as unset.
void TArtMD_DD_DM::ReadTransAccDetsTags(TDataSet* dataSet, int& accKey, std::array<int, 5>& detKeys,
                                        std::array<int, 15>& tags) {
  ReadTransAccDets(dataSet, accKey, detKeys);
  // Without an application object or tag definitions the line's own two fields are still read, but
  // the account's parallel tags are not.
  const TATTagsDef* def = AccCltApp() ? AccCltApp()->TagsDef() : nullptr;
  auto valueOf = [dataSet](const QString& name) {
    TField* f = dataSet->FindField(name);
    return f && !f->IsNull() ? f->AsInteger() : -1;
  };
  for (int n = 1; n <= 15; ++n) {
    int v = valueOf(QStringLiteral("tr_Tag%1").arg(n));
    if (v == -1)
      v = valueOf(QStringLiteral("tr_TagPL%1").arg(n));
    const TATTag* tag = def ? def->TransTags()->GetTag(n) : nullptr;
    if (v == -1 && tag && tag->ParallelTagNum > 0) {
      v = valueOf(QStringLiteral("tr_AccTag%1").arg(tag->ParallelTagNum));
      if (v == -1)
        v = valueOf(QStringLiteral("acc_Tag%1").arg(tag->ParallelTagNum));
    }
    tags[size_t(n - 1)] = v;
  }
}

// Bit n-1 of the mask stands for tag n: a mask of 5 allows tags 1 and 3. Tags outside the mask are
// switched off explicitly, so controls left over from the previous line's pattern do not stay
// enabled.
void TArtMD_DD_DM::ShowPatternTags(TClientDataSet* lines, int mask) {
  auto* root = dynamic_cast<TOrvaCDS*>(TOrvaCDS::GetRootDataSet(lines));
  if (!root)
    return;
  const TATTagsDef* def = AccCltApp() ? AccCltApp()->TagsDef() : nullptr;
  for (int n = 1; n <= 15; ++n) {
    const TATTag* tag = def ? def->TransTags()->GetTag(n) : nullptr;
    const bool usable = tag && tag->Enabled && (mask & (1 << (n - 1))) != 0;
    // Each tag has a plain field and a pick-list field; at most one of them is enabled, depending
    // on its definition.
    const bool pick = tag && tag->IncludePickList;
    root->EnableFieldCtrls(QStringLiteral("tr_Tag%1").arg(n), usable && !pick, nullptr, true);
    root->EnableFieldCtrls(QStringLiteral("tr_TagPL%1").arg(n), usable && pick, nullptr, true);
  }
}

QString TArtMD_DD_DM::GetWageKindName(int kind) {
  if (!ArtMD_DD_DM || !ArtMD_DD_DM->dsd_WageArt)
    return QString();
  TDDField* f = ArtMD_DD_DM->dsd_WageArt->FindField(QStringLiteral("art_WageKind"));
  if (!f)
    return QString();
  // The value list gives the position of the kind and the pick list the text at that position:
  // with values 1, 2, 5, kind 5 is the third text.
  int index = f->ValueList()->IndexOf(QString::number(kind));
  // Without a value list the kind itself is the position, counted from 0. A position outside the
  // pick list gives an empty name.
  if (f->ValueList()->Count() == 0)
    index = kind;
  return index >= 0 && index < f->PickList()->Count() ? f->PickList()->Strings(index) : QString();
}

// ---- hooks ----

void SetArtLineHooks(TArtLineHooks h) { hooks() = std::move(h); }
const TArtLineHooks& ArtLineHooks() { return hooks(); }

// Does not return an empty list: a line without an account and an account without details at this
// level each raise their own message.
QStringList GetAllowedDetCodes(TDataSet* lines, int level, const QString& prefix) {
  TField* acc = lines->FindField(prefix + QStringLiteral("AccKey"));
  if (!acc || acc->IsNull() || acc->AsInteger() <= 0)
    throw Exception(u(SArtDetBeforeAcc));
  QStringList codes;
  TArtMD_DD_DM::ReadAccDetRelCodes(acc->AsInteger(), level, codes);
  if (codes.isEmpty())
    throw Exception(FormatV(u(SArtAccHasNoDet), level));
  return codes;
}

// ---- the account and detail keys ----

void ArtAccKeyValidate(TField* sender, const QString& prefix, bool ownDept) {
  // Only suspension stops this handler. It has to run during the line's own writes as well, since
  // it is what fills the line.
  if (suspendCount > 0)
    return;
  TDataSet* ds = sender->DataSet();
  auto name = [&prefix](const char* stem) { return prefix + QString::fromLatin1(stem); };
  // Without an account nothing that came from it may stay: the copied columns, all five detail
  // keys, the pattern and the tags are emptied together. The details go too, because the account
  // decides which are allowed.
  if (sender->IsNull()) {
    TOwnWrite own;
    TControlsOff off(ds);
    ensureEditing(ds);
    for (const TColumnPair& c : kAlhAccColumns)
      force(ds, name(c.Line), QVariant());
    for (int level = 1; level <= 5; ++level)
      force(ds, prefix + QStringLiteral("Det%1Key").arg(level), QVariant());
    for (const char* p : kAlhPatternFields)
      force(ds, QString::fromLatin1(p), QVariant());
    force(ds, name("AccParentKey"), QVariant());
    for (int n = 1; n <= 30; ++n) {
      force(ds, prefix + QStringLiteral("AccTag%1").arg(n), QVariant());
      force(ds, prefix + QStringLiteral("AccTagPL%1").arg(n), QVariant());
    }
    return;
  }
  const int key = sender->AsInteger();
  // Everything is fetched in one lookup: the columns to copy, and those refuseParty needs, such as
  // the department and the digit count, which are not copied.
  QStringList columns;
  for (const char* c : {"acc_Name", "acc_Code", "acc_OtherName", "acc_HasDueDate", "acc_UnitState", "acc_DefaultUnit",
                        "acc_CurrState", "acc_DefaultCurr", "acc_TransCtrl", "acc_ChildrenDigitCount", "acc_DeptFree",
                        "acc_Dept", "acc_Blocked", "acc_GovCode", "acc_GovDesc", "acc_Shaba", "acc_GovAccCode"})
    columns << QString::fromLatin1(c);
  for (const char* p : kAlhPatternFields)
    columns << QString::fromLatin1(p);
  columns << QStringLiteral("acc_ParentKey");
  for (int n = 1; n <= 30; ++n)
    columns << QStringLiteral("acc_Tag%1").arg(n);
  QHash<QString, QVariant> row;
  // The outer join keeps accounts that have no pattern; their pattern columns come back empty and
  // overwrite those of the previous account.
  if (!readRow(QStringLiteral("_Accs left outer join _AccGovPats on acc_GovPatKey = ap_Key"), columns, key,
               QStringLiteral("acc_Key"), row))
    throw Exception(u(SArtAccNotFound));
  // Checked before any detail is dropped or any column written, so a refused account does not
  // disturb the rest of the line.
  refuseParty(row, QStringLiteral("acc_"), lineDept(ds, ownDept), {SArtAccNotLeaf, SArtAccOtherDept, SArtAccBlocked});

  QStringList dropped;
  {
    TOwnWrite own;
    // Details chosen under the old account stay if the new one allows them. A detail coded 1205 at
    // level 2 stays when the account lists 12 there; otherwise its key is cleared and level 2 is
    // reported.
    for (int level = 1; level <= 5; ++level) {
      TField* det = ds->FindField(prefix + QStringLiteral("Det%1Key").arg(level));
      if (!det || det->IsNull())
        continue;
      const QString detCode = detCodeOf(det->AsInteger());
      QStringList allowed;
      TArtMD_DD_DM::ReadAccDetRelCodes(key, level, allowed);
      // A detail whose row is no longer found has an empty code and is dropped like one that is
      // not allowed.
      if (detCode.isEmpty() || !TArtMD_DD_DM::CodeMatchesPrefixes(detCode, allowed)) {
        ensureEditing(ds);
        // The own-write scope quiets the code and name handlers but not ArtDetKeyValidate, so
        // validation of the cleared key can still empty the detail's copied columns.
        det->Clear();
        dropped << QString::number(level);
      }
    }
  }
  {
    TOwnWrite own;
    TControlsOff off(ds);
    ensureEditing(ds);
    for (const TColumnPair& c : kAlhAccColumns)
      force(ds, name(c.Line), row.value(QString::fromLatin1(c.Source).toLower()));
    for (const char* p : kAlhPatternFields)
      force(ds, QString::fromLatin1(p), row.value(QString::fromLatin1(p).toLower()));
    force(ds, name("AccParentKey"), row.value(QStringLiteral("acc_parentkey")));
    for (int n = 1; n <= 30; ++n) {
      // The same value goes to the plain and the pick-list field of the tag; force skips the one
      // the dataset lacks.
      const QVariant v = row.value(QStringLiteral("acc_tag%1").arg(n));
      force(ds, prefix + QStringLiteral("AccTag%1").arg(n), v);
      force(ds, prefix + QStringLiteral("AccTagPL%1").arg(n), v);
    }
  }
  // Shown after both scopes have closed, so controls and handlers work normally while the dialog
  // is open. Levels 2 and 4 read as "2 - 4".
  if (!dropped.isEmpty())
    ShowMessageDlg(FormatV(u(dropped.size() == 1 ? SArtDetDropped : SArtDetsDropped), dropped.join(QStringLiteral(" - "))),
                   mtInformation, MsgBtn(mbOK));
}

// Copies the detail's columns for the level in the field's name. It does not compare the detail
// with the account's allowed codes: whoever writes the key has to do that first, as
// ArtDetCodeValidate does.
void ArtDetKeyValidate(TField* sender, const QString& prefix, bool ownDept) {
  if (suspendCount > 0)
    return;
  TDataSet* ds = sender->DataSet();
  const int level = levelOf(sender->FieldName, prefix);
  if (level == 0)
    return;
  auto name = [&](const TColumnPair& c) { return prefix + QStringLiteral("Det%1").arg(level) + QLatin1String(c.Line); };
  // An emptied key takes only its own level's columns with it; the other levels and the account
  // stay.
  if (sender->IsNull()) {
    TOwnWrite own;
    TControlsOff off(ds);
    ensureEditing(ds);
    for (const TColumnPair& c : kAlhDetColumns)
      force(ds, name(c), QVariant());
    return;
  }
  QStringList columns;
  for (const char* c : {"det_Name", "det_Code", "det_OtherName", "det_HasDueDate", "det_UnitState", "det_DefaultUnit",
                        "det_CurrState", "det_DefaultCurr", "det_TransCtrl", "det_ChildrenDigitCount", "det_DeptFree",
                        "det_Dept", "det_Blocked", "det_GovCode"})
    columns << QString::fromLatin1(c);
  QHash<QString, QVariant> row;
  if (!readRow(QStringLiteral("_Dets"), columns, sender->AsInteger(), QStringLiteral("det_Key"), row))
    throw Exception(u(SArtDetNotFound));
  // All checks come before editing starts, so an unknown or refused detail leaves the columns
  // copied earlier in place.
  refuseParty(row, QStringLiteral("det_"), lineDept(ds, ownDept), {SArtDetNotLeaf, SArtDetOtherDept, SArtDetBlocked});
  TOwnWrite own;
  TControlsOff off(ds);
  ensureEditing(ds);
  for (const TColumnPair& c : kAlhDetColumns)
    force(ds, name(c), row.value(QString::fromLatin1(c.Source).toLower()));
}

// ---- typed codes ----

void ArtAccCodeValidate(TField* sender, const QString& text, const QString& prefix, bool ownDept) {
  // The key's validation writes the code field too; without this test that write would start
  // another lookup.
  if (linkHandlersIdle())
    return;
  TDataSet* ds = sender->DataSet();
  const QString keyField = prefix + QStringLiteral("AccKey");
  // Clearing the key is enough: its validation empties the columns that came from the account.
  if (text.trimmed().isEmpty()) {
    setKey(ds, keyField, 0);
    return;
  }
  const int dept = lineDept(ds, ownDept);
  int key = -1;
  bool resolved = false;
  QString code = text;
  // A trailing slash asks for the picker, with the typed text as its start. Without it an exact
  // code is tried first, then a jump code, and the picker opens only after a confirmation.
  if (text.endsWith(QLatin1Char('/'))) {
    if (!SelectAcc(2, dept, code, key))
      Abort();
    resolved = true;
  } else if (!app().GetAccKeyByCode(text, key)) {
    if (!app().AccJumpCodeToKey(text, key)) {
      askOrAbort(FormatV(u(SArtAskPickAcc), text));
      if (!SelectAcc(2, dept, code, key))
        Abort();
    }
    resolved = true;
  }
  // Must come before the abort below, which ends only the write of the typed text; the key stays
  // set. An exact code needs no abort, as the text typed is already the right code.
  setKey(ds, keyField, key);
  // The code the key wrote stays, not the text typed.
  if (resolved)
    Abort();
}

void ArtDetCodeValidate(TField* sender, const QString& text, const QString& prefix, bool ownDept) {
  if (linkHandlersIdle())
    return;
  TDataSet* ds = sender->DataSet();
  const int level = levelOf(sender->FieldName, prefix);
  // A field name without a level cannot lead to a key, so the typed text is refused and not stored
  // without one.
  if (level == 0)
    Abort();
  const QString keyField = prefix + QStringLiteral("Det%1Key").arg(level);
  // Handled before the allowed codes are read, so a detail can be emptied even when the line has
  // no account.
  if (text.trimmed().isEmpty()) {
    setKey(ds, keyField, 0);
    return;
  }
  const QStringList allowed = GetAllowedDetCodes(ds, level, prefix);
  const int dept = lineDept(ds, ownDept);
  int key = -1;
  bool resolved = false;
  QString code = text;
  // The picker is handed the allowed list; codes found by typing are not limited that way and are
  // checked here. With 12 allowed, 1205 passes and 3001 raises the message.
  auto check = [&](const QString& found) {
    if (!TArtMD_DD_DM::CodeMatchesPrefixes(found, allowed))
      throw Exception(FormatV(u(SArtDetNotAllowed), found, level));
  };
  if (text.endsWith(QLatin1Char('/'))) {
    if (!SelectDetInList(1, dept, allowed, key, code))
      Abort();
    resolved = true;
  } else if (app().GetDetKeyByCode(text, key)) {
    check(text);
  } else if (app().DetJumpCodeToKey(text, key)) {
    // A jump code yields only a key and its text is not the detail's code, so the real code is
    // read back for the check.
    const QString found = detCodeOf(key);
    if (found.isEmpty())
      throw Exception(u(SArtDetNotFound));
    check(found);
    resolved = true;
  } else {
    askOrAbort(FormatV(u(SArtAskPickDet), text));
    if (!SelectDetInList(1, dept, allowed, key, code))
      Abort();
    resolved = true;
  }
  setKey(ds, keyField, key);
  // As with accounts, text that was not itself the exact code is kept out of the field once the
  // key is set.
  if (resolved)
    Abort();
}

// ---- one amount per line ----

void ArtAmountSetText(TField* sender, const QString& text) {
  // A nested or suspended write stores the text and leaves the other side alone.
  if (amountSetTextBusy || suspendCount > 0) {
    sender->SetAsString(text);
    return;
  }
  amountSetTextBusy = true;
  // Lowers the flag on every way out, a failing conversion included; otherwise amounts would no
  // longer be balanced between the two sides.
  struct Reset {
    ~Reset() { amountSetTextBusy = false; }
  } reset;
  TDataSet* ds = sender->DataSet();
  const bool debit = sender->FieldName.compare(QLatin1String("tr_Deb"), Qt::CaseInsensitive) == 0;
  TField* other = ds->FindField(debit ? QStringLiteral("tr_Cre") : QStringLiteral("tr_Deb"));
  QString rest = text;
  for (QChar c : {QLatin1Char('+'), QLatin1Char('-'), QLatin1Char('.'), QLatin1Char('/'), QLatin1Char('0')})
    rest.remove(c);
  // Nothing is left when the text is empty or made only of signs, points, slashes and zeros, and
  // that moves the amount across. With 500 in tr_Deb, typing "+" or "0" puts 500 in tr_Cre and 0
  // in tr_Deb. A text of "100" leaves "1" and counts as an amount.
  if (rest.trimmed().isEmpty()) {
    if (!sender->IsNull() && sender->AsCurrency() != Currency() && other) {
      // Taken before either field is written, so the amount does not depend on what those writes
      // do to the sender.
      const Currency amount = sender->AsCurrency();
      other->SetAsCurrency(amount);
      sender->SetAsCurrency(Currency());
      if (auto* cds = dynamic_cast<TOrvaCDS*>(ds))
        cds->FocusFieldCtrl(other->FieldName);
      return;
    }
    // With no amount to move, or no field on the other side, the text is simply stored.
    sender->SetAsString(text);
    return;
  }
  // A line has either a debit or a credit, so a typed amount zeroes the opposite side first.
  if (other)
    other->SetAsCurrency(Currency());
  sender->SetAsString(text);
}

// ---- descriptions ----

void PickUsedDesc(TObject* sender, int kind, bool fromOwner) {
  TSenderInfo info = senderInfo(sender);
  TDataSet* ds = info.Field ? info.Field->DataSet() : nullptr;
  // The owner overrides the kind passed in: 0 to 3 are used as they are, 4 becomes 12, and others
  // end the call. A missing or empty owner counts as 0.
  if (fromOwner) {
    TField* owner = ds ? ds->FindField(QStringLiteral("art_OwnerSW")) : nullptr;
    const int sw = owner && !owner->IsNull() ? owner->AsInteger() : 0;
    if (sw < 0 || sw > 4)
      return;
    kind = sw == 4 ? 12 : sw;
  }
  const QString column = descColumnOfKind(kind);
  if (column.isEmpty())
    return;
  QString text = info.Text;
  if (!ShowDescSearchDlg(kind, text))
    return;
  // The text goes to the column of the kind, which need not be the field whose button was clicked.
  // An unbound edit simply receives the text.
  if (ds) {
    ensureEditing(ds);
    if (TField* f = ds->FindField(column))
      f->SetAsString(text);
  } else if (auto* e = dynamic_cast<TEdit*>(sender)) {
    e->SetText(text);
  }
}

// ---- the handler table ----

void InstallArtLineHandlers() {
  // The names are the only link between definitions and handlers, so renaming one here without its
  // definition breaks that link.
  SetArtMDHandler(QStringLiteral("tr_AccKeyValidate"), TArtFieldNotify([](TField* f) { ArtAccKeyValidate(f); }));
  SetArtMDHandler(QStringLiteral("tr_DetKeyValidate"), TArtFieldNotify([](TField* f) { ArtDetKeyValidate(f); }));
  // The test comes before AsString, so an import does not pay for reading each code.
  // ArtAccCodeValidate repeats it for callers that come in directly.
  SetArtMDHandler(QStringLiteral("tr_AccCodeValidate"), TArtFieldNotify([](TField* f) {
                    if (!linkHandlersIdle())
                      ArtAccCodeValidate(f, f->AsString());
                  }));
  SetArtMDHandler(QStringLiteral("tr_DetCodeValidate"), TArtFieldNotify([](TField* f) {
                    if (!linkHandlersIdle())
                      ArtDetCodeValidate(f, f->AsString());
                  }));
  SetArtMDHandler(QStringLiteral("tr_AccNameValidate"), TArtFieldNotify([](TField* f) { ArtAccNameValidate(f); }));
  SetArtMDHandler(QStringLiteral("tr_DetNameValidate"), TArtFieldNotify([](TField* f) { ArtDetNameValidate(f); }));
  SetArtMDHandler(QStringLiteral("tr_AccCodeEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { accButton(s, false, QStringLiteral("tr_"), false); }));
  SetArtMDHandler(QStringLiteral("tr_AccNameEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { accButton(s, true, QStringLiteral("tr_"), false); }));
  SetArtMDHandler(QStringLiteral("tr_DetCodeEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { detButton(s, false, QStringLiteral("tr_"), false); }));
  SetArtMDHandler(QStringLiteral("tr_DetNameEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { detButton(s, true, QStringLiteral("tr_"), false); }));
  // The routine lines: the department is the line's own.
  SetArtMDHandler(QStringLiteral("tr_CFCWizAccKeyValidate"),
                  TArtFieldNotify([](TField* f) { ArtAccKeyValidate(f, QStringLiteral("tr_"), true); }));
  SetArtMDHandler(QStringLiteral("tr_CFCWizDetKeyValidate"),
                  TArtFieldNotify([](TField* f) { ArtDetKeyValidate(f, QStringLiteral("tr_"), true); }));
  SetArtMDHandler(QStringLiteral("tr_CFCWizAccCodeValidate"), TArtFieldNotify([](TField* f) {
                    ArtAccCodeValidate(f, f->AsString(), QStringLiteral("tr_"), true);
                  }));
  SetArtMDHandler(QStringLiteral("tr_CFCWizDetCodeValidate"), TArtFieldNotify([](TField* f) {
                    ArtDetCodeValidate(f, f->AsString(), QStringLiteral("tr_"), true);
                  }));
  SetArtMDHandler(QStringLiteral("tr_CFCWizAccCodeEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { accButton(s, false, QStringLiteral("tr_"), true); }));
  SetArtMDHandler(QStringLiteral("tr_CFCWizAccNameEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { accButton(s, true, QStringLiteral("tr_"), true); }));
  SetArtMDHandler(QStringLiteral("tr_CFCWizDetCodeEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { detButton(s, false, QStringLiteral("tr_"), true); }));
  SetArtMDHandler(QStringLiteral("tr_CFCWizDetNameEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { detButton(s, true, QStringLiteral("tr_"), true); }));

  SetArtMDHandler(QStringLiteral("tr_AmountSetText"),
                  TArtFieldSetText([](TField* f, const QString& t) { ArtAmountSetText(f, t); }));
  // Serves both mask fields. Whichever one changed, both are read and combined: 1 from one and 4
  // from the other make 5, which is tags 1 and 3. An empty or missing mask counts as 0.
  auto patternTags = [](TDDField*, TClientDataSet* ds, TField*, bool) {
    if (!ds || suspendCount > 0)
      return;
    auto mask = [ds](const char* name) {
      TField* f = ds->FindField(QString::fromLatin1(name));
      return f && !f->IsNull() ? f->AsInteger() : 0;
    };
    TArtMD_DD_DM::ShowPatternTags(ds, mask("ap_TransOpTags") | mask("ap_TransManTags"));
  };
  SetArtMDHandler(QStringLiteral("ap_TransOpTagsDecideByValue"), TArtDecideByValue(patternTags));
  SetArtMDHandler(QStringLiteral("ap_TransManTagsDecideByValue"), TArtDecideByValue(patternTags));

  // The line is edited only after the dialog is accepted, so cancelling does not leave it in edit
  // state.
  SetArtMDHandler(QStringLiteral("tr_DescEditBtnClick"), TArtEditBtnClick([](TObject* s) {
                    TSenderInfo info = senderInfo(s);
                    if (!info.Field)
                      return;
                    auto* lines = dynamic_cast<TClientDataSet*>(info.Field->DataSet());
                    QString desc = info.Text;
                    if (lines && TStdDescDlg::Execute(lines, desc)) {
                      ensureEditing(lines);
                      info.Field->SetAsString(desc);
                    }
                  }));
  SetArtMDHandler(QStringLiteral("art_DescEditBtnClick"),
                  TArtEditBtnClick([](TObject* s) { PickUsedDesc(s, 0, true); }));

  // What other modules answer.
  SetArtMDHandler(QStringLiteral("tr_CurrAmountEditBtnClick"), TArtEditBtnClick([](TObject* s) {
                    TSenderInfo info = senderInfo(s);
                    if (!info.Field || !hooks().ConvertAmount)
                      return;
                    TDataSet* ds = info.Field->DataSet();
                    const Currency cre = ds->FieldByName(QStringLiteral("tr_Cre"))->AsCurrency();
                    // A positive credit makes it a credit line; otherwise the debit is used, also
                    // when both sides are zero.
                    bool isCre = cre > Currency();
                    double amount = (isCre ? cre : ds->FieldByName(QStringLiteral("tr_Deb"))->AsCurrency()).toDouble();
                    double currAmount = info.Text.trimmed().isEmpty() ? 0 : textToAmount(info.Text).toDouble();
                    TField* curr = ds->FindField(QStringLiteral("tr_Curr"));
                    const int currNum = curr && !curr->IsNull() ? curr->AsInteger() : 0;
                    // The hook's refusal leaves the line untouched. On success amount and
                    // currAmount are read again, since both are written back below.
                    if (!hooks().ConvertAmount(currNum, info.Field->DisplayLabel(), isCre, amount, currAmount))
                      return;
                    ensureEditing(ds);
                    info.Field->SetValue(QVariant::fromValue(Currency::fromDouble(currAmount)));
                    ds->FieldByName(isCre ? QStringLiteral("tr_Cre") : QStringLiteral("tr_Deb"))
                        ->SetAsCurrency(Currency::fromDouble(amount));
                    // The opposite side is zeroed to keep one amount per line.
                    ds->FieldByName(isCre ? QStringLiteral("tr_Deb") : QStringLiteral("tr_Cre"))->SetAsCurrency(Currency());
                  }));
  SetArtMDHandler(QStringLiteral("tr_CFCWizCurrAmountEditBtnClick"), TArtEditBtnClick([](TObject* s) {
                    TSenderInfo info = senderInfo(s);
                    if (!info.Field || !hooks().ConvertToMain)
                      return;
                    TDataSet* ds = info.Field->DataSet();
                    TField* curr = ds->FindField(QStringLiteral("tr_Curr"));
                    // A routine line has a single tr_Amount, so no side is chosen and there is no
                    // opposite field to zero.
                    double amount = ds->FieldByName(QStringLiteral("tr_Amount"))->AsCurrency().toDouble();
                    double currAmount = info.Text.trimmed().isEmpty() ? 0 : textToAmount(info.Text).toDouble();
                    if (!hooks().ConvertToMain(curr && !curr->IsNull() ? curr->AsInteger() : 0,
                                               info.Field->DisplayLabel(), amount, currAmount))
                      return;
                    ensureEditing(ds);
                    info.Field->SetValue(QVariant::fromValue(Currency::fromDouble(currAmount)));
                    ds->FieldByName(QStringLiteral("tr_Amount"))->SetAsCurrency(Currency::fromDouble(amount));
                  }));
  SetArtMDHandler(QStringLiteral("CLRNumEditBtnClick"), TArtEditBtnClick([](TObject* s) {
                    TSenderInfo info = senderInfo(s);
                    if (!info.Field || !hooks().PickClearingNum)
                      return;
                    const QString n = info.Field->FieldName.toLower();
                    // The kind follows from the end of the field name in lower case: _duenum is 0,
                    // _refnum is 1 and every other name is 2.
                    const int kind = n.endsWith(QLatin1String("_duenum"))   ? 0
                                     : n.endsWith(QLatin1String("_refnum")) ? 1
                                                                            : 2;
                    // A sales line other than kind 8 stands for no voucher
                    // of its own and is not split.
                    TField* sales = info.Field->DataSet()->FindField(QStringLiteral("tr_SalesKind"));
                    // False when the dataset has no tr_SalesKind. The one answer is passed for
                    // both of the hook's last two arguments.
                    const bool apart = sales && sales->AsInteger() != 8;
                    hooks().PickClearingNum(kind, info.Field, info.Text, apart, apart);
                  }));
  SetArtMDHandler(QStringLiteral("tr_CFCDocKeyValidate"), TArtFieldNotify([](TField* f) {
                    if (suspendCount == 0 && hooks().ValidateCFCDocInArt)
                      hooks().ValidateCFCDocInArt(f);
                  }));
  // Unlike the handler above, this one does not look at the suspension counter.
  SetArtMDHandler(QStringLiteral("tr_CFCWizDocKeyValidate"), TArtFieldNotify([](TField* f) {
                    if (hooks().ValidateCFCDocInWizard)
                      hooks().ValidateCFCDocInWizard(f);
                  }));
  SetArtMDHandler(QStringLiteral("cfcd_NumEditBtnClick"), TArtEditBtnClick([](TObject* s) {
                    TSenderInfo info = senderInfo(s);
                    // In a line the hook gets the whole dataset and does its own writing; an
                    // unbound code edit only gets back the number picked.
                    if (info.Field) {
                      if (hooks().ChooseCFCDocForLines)
                        hooks().ChooseCFCDocForLines(info.Field->DataSet());
                    } else if (info.CodeEdit && hooks().PickCFCDoc) {
                      QString num = info.Text;
                      if (hooks().PickCFCDoc(num))
                        info.CodeEdit->SetCode(num);
                    }
                  }));
  SetArtMDHandler(QStringLiteral("art_OpCenterKeyValidate"), TArtFieldNotify([](TField* f) {
                    if (f->IsNull())
                      return;
                    // Raised before the join writes its fields. The scope object lowers it again
                    // even when the centre is not found and the exception leaves here.
                    opCenterValidating = true;
                    struct Reset {
                      ~Reset() { opCenterValidating = false; }
                    } reset;
                    if (!app().UpdateJoinTableFields(QStringLiteral("_OpCenters"), QStringLiteral("op_Key"),
                                                     QStringLiteral("_OpCenters"), f))
                      throw Exception(u(SArtOpCenterNotFound));
                  }));
  SetArtMDHandler(QStringLiteral("op_CodeValidate"), TArtFieldNotify([](TField* f) {
                    // Stops the loop from code to key and back to code that the key's validation
                    // would otherwise start.
                    if (opCenterValidating || !hooks().ResolveOpCenterCode)
                      return;
                    TDataSet* ds = f->DataSet();
                    const QString text = f->AsString();
                    if (text.trimmed().isEmpty()) {
                      setKey(ds, QStringLiteral("art_OpCenterKey"), 0);
                      return;
                    }
                    int key = 0;
                    QString resolved;
                    if (!hooks().ResolveOpCenterCode(text, key, resolved))
                      throw Exception(u(SArtOpCenterNotFound));
                    setKey(ds, QStringLiteral("art_OpCenterKey"), key);
                    // When the hook settles on a code other than the text typed, say 07 for 7, the
                    // abort keeps the typed text out; the key has already been set by then.
                    if (resolved != text)
                      Abort();
                  }));
  SetArtMDHandler(QStringLiteral("op_CodeEditBtnClick"), TArtEditBtnClick([](TObject* s) {
                    TSenderInfo info = senderInfo(s);
                    if (!hooks().PickOpCenter)
                      return;
                    QString code = info.Text;
                    int key = 0;
                    if (!hooks().PickOpCenter(code, key))
                      return;
                    // A bound sender gets the key, whose validation fills in the code. An unbound
                    // edit has no key field, so the code itself is set.
                    if (info.Field)
                      setKey(info.Field->DataSet(), QStringLiteral("art_OpCenterKey"), key);
                    else if (info.CodeEdit)
                      info.CodeEdit->SetCode(code);
                  }));
  SetArtMDHandler(QStringLiteral("art_UserNumValidate"), TArtFieldNotify([](TField* f) {
                    if (hooks().ValidateUserNum)
                      hooks().ValidateUserNum(f);
                  }));
  SetArtMDHandler(QStringLiteral("art_BaseNumCalc"), TArtFieldCalc([](TField* f, TDDField*) {
                    TDataSet* ds = f->DataSet();
                    // Nothing is computed while the dataset is in its own calculation state.
                    if (!ds || ds->State() == TDataSetState::dsCalcFields)
                      return;
                    TField* key = ds->FindField(QStringLiteral("art_Key"));
                    // A voucher without a key yet has no base number to look up, so the field is
                    // left as it is.
                    if (!key || key->IsNull())
                      return;
                    const int art = key->AsInteger();
                    // The hook takes precedence when it is set; otherwise the application is
                    // asked.
                    const int num = hooks().BaseNumOf ? hooks().BaseNumOf(art) : app().ArtKeyToBaseNum(art);
                    ForceFieldValue(f, num);
                  }));
}

void ArtAccNameValidate(TField* sender, const QString& prefix) {
  nameValidate(sender, [&prefix] { return prefix + QStringLiteral("AccKey"); });
}

void ArtDetNameValidate(TField* sender, const QString& prefix) {
  nameValidate(sender, [sender, &prefix] {
    // Worked out only once the name is known to be empty: tr_Det3Name leads to tr_Det3Key. Without
    // a level the empty result tells nameValidate to do nothing.
    const int level = levelOf(sender->FieldName, prefix);
    return level > 0 ? prefix + QStringLiteral("Det%1Key").arg(level) : QString();
  });
}

void ArtAccEditBtnClick(TObject* sender, bool byName, const QString& prefix, bool ownDept) {
  accButton(sender, byName, prefix, ownDept);
}

void ArtDetEditBtnClick(TObject* sender, bool byName, const QString& prefix, bool ownDept) {
  detButton(sender, byName, prefix, ownDept);
}

// The counterparty handlers are hung by the sales sheet definitions.
void ArtCounterpartyAccCodeSetText(TField* sender, const QString& text) { counterpartyCodeSetText(sender, text, true); }
void ArtCounterpartyDetCodeSetText(TField* sender, const QString& text) { counterpartyCodeSetText(sender, text, false); }
