/*
 * Keeps the shared definition module of the instrument rows and answers the edits and button
 * clicks of their fields. A click handler finds its field through EllipsisSourceOf, puts the row
 * in edit mode and writes a key, and the columns joined from that key's table are then refreshed.
 * A registry from dataset to list lets the handlers respect the limits of the list a row belongs
 * to, and the cheque-book hooks supply the chooser. RequireCFCDocsDD creates the module on first
 * use, and the pointer it returns through is managed by the constructor and destructor.
 */
#include "treasury/receipts/ui/CFCDocsDD_DM.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCStdTextsDlgs.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/EllipsisSource.h"

#include <QHash>
#include <mutex>

TCFCDocsDD_DM* CFCDocsDD_DM = nullptr;

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays at file scope instead
// of joining the helpers below.
static void initCFCDocsDDResources() { Q_INIT_RESOURCE(receiptsdd); }

// The quoted names are what the handlers are bound by, so renaming a member here must leave its
// string as it is.
VIVUR_DEFINE_CLASS(TCFCDocsDD_DM, TDataModule, CreatableFactory<TCFCDocsDD_DM>(), [](TClassBuilder<TCFCDocsDD_DM>& b) {
  using M = TCFCDocsDD_DM;
  b.MemberField("dd_CFCDocs", &M::dd_CFCDocs);
  b.MemberField("dsd_CFCDocs", &M::dsd_CFCDocs);
  b.Method("cfcd_KindValidate", &M::cfcd_KindValidate);
  b.Method("cfccb_DescEditBtnClick", &M::cfccb_DescEditBtnClick);
  b.Method("cfcd_NumEditBtnClick", &M::cfcd_NumEditBtnClick);
  b.Method("cfcd_CurrAmountEditBtnClick", &M::cfcd_CurrAmountEditBtnClick);
  b.Method("cfcd_AboutDueToEditBtnClick", &M::cfcd_AboutDueToEditBtnClick);
  b.Method("det_KeyValidate", &M::det_KeyValidate);
  b.Method("det_CodeValidate", &M::det_CodeValidate);
  b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
  b.Method("det_NameValidate", &M::det_NameValidate);
  b.Method("det_NameEditBtnClick", &M::det_NameEditBtnClick);
  b.Method("dd_CFCDocsGetVDataInFrame", &M::dd_CFCDocsGetVDataInFrame);
  b.Method("dd_CFCDocsGetVDataInTmpl", &M::dd_CFCDocsGetVDataInTmpl);
})

namespace {

TAccCltApp& cdddAccApp() { return ReceiptsApp(); }

// The registry holds plain pointers and owns neither side. An entry has to be taken out with
// SetCFCDocsListOf(dataSet, nullptr) before its list or dataset goes away, or a later click would
// reach a dead list.
QHash<TDataSet*, ICFCDocsList*>& lists() {
  static QHash<TDataSet*, ICFCDocsList*> l;
  return l;
}

void cdddEnsureEditing(TDataSet& ds) { EnsureEditing(ds); }

// A missing field and a null one both read as 0, which is also the value of a real kind and a real
// type. Where that difference matters, isEmpty is asked first.
int cdddIntOf(const TDataSet& ds, const char* name) {
  const TField* f = ds.FindField(QString::fromLatin1(name));
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

bool isEmpty(const TDataSet& ds, const char* name) {
  const TField* f = ds.FindField(QString::fromLatin1(name));
  return !f || f->IsNull();
}

TField* fieldOf(TDataSet& ds, const char* name) { return ds.FieldByName(QString::fromLatin1(name)); }

// An issued cheque: a cheque paid out, after its date or at once.
bool cdddIssuedCheque(const TDataSet& ds) {
  // Blank counts as a match for both kind and type, so a new row with neither set is treated as an
  // issued cheque. Kind 1 with type 0 is not one, while kind 1 with type 1 or 3 is.
  const bool kindOk = isEmpty(ds, "cfcd_Kind") || cdddIntOf(ds, "cfcd_Kind") == CFCKindCheque;
  const int type = cdddIntOf(ds, "cfcd_Type");
  return kindOk && (isEmpty(ds, "cfcd_Type") || type == CFCTypePayable || type == CFCTypeCashPayment);
}

using FlagScope = TReceiptsFlagScope;

QString cdddCodeText(const QString& text) { return CodeCharacters(text); }

}  // namespace

void SetCFCDocsListOf(TDataSet* dataSet, ICFCDocsList* list) {
  if (list)
    lists().insert(dataSet, list);
  else
    lists().remove(dataSet);
}

// An unregistered dataset gives nullptr, because QHash::value answers a default-constructed
// pointer. Callers test for it and then apply no list limits.
ICFCDocsList* CFCDocsListOf(TDataSet* dataSet) { return lists().value(dataSet); }

TChequeBookHooks& ChequeBookHooks() {
  static TChequeBookHooks hooks;
  return hooks;
}

// Only the first module built becomes the global one; a further instance works but leaves the
// pointer alone. The resource is initialised once per process, however many modules are made.
TCFCDocsDD_DM::TCFCDocsDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initCFCDocsDDResources);
  if (!CFCDocsDD_DM)
    CFCDocsDD_DM = this;
}

// The test keeps a second instance from clearing the pointer while the first is still alive.
TCFCDocsDD_DM::~TCFCDocsDD_DM() {
  if (CFCDocsDD_DM == this)
    CFCDocsDD_DM = nullptr;
}

QStringList TCFCDocsDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCDocsDD_DM.dfm"))};
}

// For a book of series A that starts at sheet 101 and has 25 sheets, the text ends in [(A)
// 101-125], since 101 + 25 - 1 = 125. A null series makes the whole bracketed part null, and
// IsNull turns that into an empty string. LTrim is needed because Str pads its number with blanks
// on the left.
void TCFCDocsDD_DM::Loaded() {
  TDataModule::Loaded();
  // The cheque book reads as its bank, then in brackets its series (when
  // it has one) and its first and last sheets.
  if (TDDField* f = dsd_CFCDocs ? dsd_CFCDocs->FindField(QStringLiteral("cfccb_Desc")) : nullptr)
    f->SQLExpr = QStringLiteral(
        "op_Name + ' [' + IsNull('(' + cfccb_Series + ') ', '') + LTrim(Str(cfccb_StNum)) + '-' + "
        "LTrim(Str(cfccb_StNum + cfccb_Count - 1)) + ']'");
}

// The owner counts only when the module has to be created. The constructor sets the global
// pointer, so it can be dereferenced right after Create.
TCFCDocsDD_DM& RequireCFCDocsDD(TComponent* owner) {
  if (!CFCDocsDD_DM)
    Create<TCFCDocsDD_DM>(owner);
  return *CFCDocsDD_DM;
}

// ---- captions ----

QString TCFCDocsDD_DM::setText(const char* field, int bits) const {
  // The argument is a bit set, one bit for each pick-list value: 2 asks for value 1 alone, and 10
  // for values 1 and 3. A field missing from the definition gives an empty text.
  const TDDField* f = dsd_CFCDocs->FindField(QString::fromLatin1(field));
  if (!f)
    return QString();
  QString text;
  BitSetToPickText(f, text, bits);
  return text;
}

// The bound of 31 keeps the shift inside the positive bits of an int; a number outside 0 to 30
// gives an empty caption. The type and state captions follow the same rule.
QString TCFCDocsDD_DM::GetDocKindName(int Kind) const {
  return Kind >= 0 && Kind < 31 ? setText("cfcd_Kind", 1 << Kind) : QString();
}
QString TCFCDocsDD_DM::GetDocTypeName(int Type) const {
  return Type >= 0 && Type < 31 ? setText("cfcd_Type", 1 << Type) : QString();
}
QString TCFCDocsDD_DM::GetDocStateName(int State) const {
  return State >= 0 && State < 31 ? setText("cfcd_State", 1 << State) : QString();
}
QString TCFCDocsDD_DM::GetDocKindsText(int Kinds) const { return setText("cfcd_Kind", Kinds); }
QString TCFCDocsDD_DM::GetDocTypesText(int Types) const { return setText("cfcd_Type", Types); }
QString TCFCDocsDD_DM::GetDocStatesText(int States) const { return setText("cfcd_State", States); }

// ---- the entity of a parameter dialog ----

void TCFCDocsDD_DM::SelectAccPackByCode(QString& Code, int& Key) {
  // Code and Key are assigned only after a choice, so a picker closed without one leaves both of
  // the caller's variables untouched and ends in Abort.
  const auto pick = [&](QString at) {
    int chosen = 0;
    if (!TCFCAccPackSelectByTree::SelectByCode(at, chosen))
      Abort();
    Code = at;
    Key = chosen;
  };
  // A code typed as 12/ opens the picker at 12, without trying to resolve the code first.
  if (Code.endsWith(QLatin1Char('/'))) {
    pick(Code.left(Code.size() - 1));
    return;
  }
  int key = 0;
  if (cdddAccApp().GetCFCAccPackKeyByCode(Code, key)) {
    Key = key;
    return;
  }
  if (ShowMessageDlg(u(SCFCAccPackUnknown).replace(QLatin1String("%s"), Code), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  pick(Code);
}

// ---- the cheque book and its sheets ----

void TCFCDocsDD_DM::SuggestChequeNum(TDataSet& DataSet) {
  // Works only on an unsaved row that already has a book. With first sheet 101 and 25 sheets, a
  // highest used number of 0 suggests 101, 110 suggests 111, and 125 gives 126, which is past the
  // last sheet 125 and raises.
  const int key = cdddIntOf(DataSet, "cfcd_Key"), book = cdddIntOf(DataSet, "cfcd_ChequeBookKey");
  if (key > 0 || book <= 0) {
    ShowMessageDlg(u(SCFCSuggestOnlyNew), mtError, MsgBtn(mbOK));
    return;
  }
  int first = 0, count = 0, highest = 0;
  if (!cdddAccApp().GetChequeBookSheets(book, first, count, highest))
    throw Exception(u(SCFCChequeBookGone));
  // Gaps below the highest number are not offered again.
  const int next = highest > 0 ? highest + 1 : first;
  if (next > first + count - 1)
    throw Exception(u(SCFCChequeBookUsedUp));
  // A number already in the row is replaced only after a yes; declining leaves the row unchanged.
  if (cdddIntOf(DataSet, "cfcd_Num") != 0 &&
      ShowMessageDlg(u(SCFCSheetSuggested).replace(QLatin1String("%d"), QString::number(next)), mtConfirmation,
                     MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return;
  cdddEnsureEditing(DataSet);
  fieldOf(DataSet, "cfcd_Num")->SetAsInteger(next);
}

// Gives the row a book, or removes it when key is not above 0. The bank's columns must come
// second, because the centre key they are looked up by is one of the book's joined columns.
void TCFCDocsDD_DM::takeChequeBook(TDataSet& ds, int key, const QString& text) {
  cdddEnsureEditing(ds);
  TField* keyField = fieldOf(ds, "cfcd_ChequeBookKey");
  if (key > 0)
    keyField->SetAsInteger(key);
  else
    keyField->Clear();
  fieldOf(ds, "cfccb_Desc")->SetAsString(text);
  // The book's own columns, then its bank's.
  if (cdddAccApp().UpdateJoinTableFields(QStringLiteral("_CFCChequeBooks"), QStringLiteral("cfccb_Key"),
                                         QStringLiteral("_CFCChequeBooks"), keyField) &&
      key > 0)
    if (TField* centre = ds.FindField(QStringLiteral("cfccb_CenterKey")))
      cdddAccApp().UpdateJoinTableFields(QStringLiteral("_OpCenters"), QStringLiteral("op_Key"),
                                         QStringLiteral("_OpCenters"), centre);
}

void TCFCDocsDD_DM::cfccb_DescEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  // Without a field the sender is a plain edit in a dialog, so only its text is replaced and no
  // row is touched.
  if (!s.Field) {
    // A parameter dialog's edit: any book, finished or not.
    if (auto* edit = dynamic_cast<TEdit*>(Sender)) {
      QString text = edit->GetText();
      if (ICommonDDServices* services = CommonDDServices(); services && services->SelectChequeBook(-1, text))
        edit->SetText(text);
    }
    return;
  }
  TDataSet& ds = *s.Field->DataSet();
  // A row that already has its key keeps its book; only new rows may choose one.
  if (!isEmpty(ds, "cfcd_Key"))
    throw Exception(u(SCFCChequeBookFixed));
  if (cdddIssuedCheque(ds)) {
    ICFCDocsList* list = CFCDocsListOf(&ds);
    const TChequeBookHooks& hooks = ChequeBookHooks();
    // A list limited to one enabled book supplies that book without asking. Otherwise the chooser
    // opens, restricted to unfinished books and to the list's bank if it has one.
    int key = list ? list->ListChequeBook() : 0;
    QString text;
    if (key > 0 && !(hooks.IsDisabled && hooks.IsDisabled(key))) {
      text = QString();
    } else {
      QString bank;
      if (list)
        list->ListBank(bank);
      if (!hooks.Select || !hooks.Select(true, bank, key, text))
        return;
    }
    takeChequeBook(ds, key, text);
    if (isEmpty(ds, "cfcd_Kind"))
      fieldOf(ds, "cfcd_Kind")->SetAsInteger(CFCKindCheque);
    if (isEmpty(ds, "cfcd_Type"))
      fieldOf(ds, "cfcd_Type")->SetAsInteger(CFCTypeCashPayment);
    // The suggestion comes after the book is written, since it reads cfcd_ChequeBookKey from the
    // row. If it raises, the date below is not filled in.
    SuggestChequeNum(ds);
    if (isEmpty(ds, "cfcd_Date"))
      fieldOf(ds, "cfcd_Date")->SetAsDateTime(Date());
    return;
  }
  // The row is not an issued cheque, so it may not carry a book. One that is present is removed
  // after a yes, and a no aborts.
  if (cdddIntOf(ds, "cfcd_ChequeBookKey") <= 0)
    return;
  if (ShowMessageDlg(u(SCFCChequeBookClear), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  takeChequeBook(ds, 0, QString());
}

void TCFCDocsDD_DM::cfcd_NumEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  if (s.Field)
    SuggestChequeNum(*s.Field->DataSet());
}

// ---- kind, amounts and texts ----

void TCFCDocsDD_DM::cfcd_KindValidate(TField* Sender) {
  if (Sender->IsNull())
    return;
  // The list's kinds are a bit set. With ListKinds() of 2, kind 1 passes, while kind 3 gives 8,
  // and 2 & 8 is 0, so it is refused. A null kind or a dataset without a list is not checked.
  ICFCDocsList* list = CFCDocsListOf(Sender->DataSet());
  const int kind = Sender->AsInteger();
  if (list && kind >= 0 && kind < 31 && !(list->ListKinds() & (1 << kind)))
    throw Exception(u(SCFCKindNotInList).replace(QLatin1String("%s"), GetDocKindName(kind)));
}

void TCFCDocsDD_DM::cfcd_CurrAmountEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  const auto& convert = ArtLineHooks().ConvertToMain;
  if (!s.Field || !convert)
    return;
  TDataSet& ds = *s.Field->DataSet();
  // Text that is not a number counts as 0. Both amounts go back to the row together, and only when
  // the converter returns true.
  double currAmount = double(StrToFloatDef(s.Text.trimmed(), 0));
  double amount = fieldOf(ds, "cfcd_Amount")->AsCurrency().toDouble();
  if (!convert(cdddIntOf(ds, "cfcd_Curr"), s.Field->DisplayLabel(), amount, currAmount))
    return;
  cdddEnsureEditing(ds);
  fieldOf(ds, "cfcd_CurrAmount")->SetAsFloat(currAmount);
  fieldOf(ds, "cfcd_Amount")->SetAsFloat(amount);
}

void TCFCDocsDD_DM::cfcd_AboutDueToEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  if (!s.Field)
    return;
  // One handler serves two fields, and the field's name decides which set of standard texts the
  // dialog offers.
  const bool dueTo = s.Field->FieldName.compare(QLatin1String("cfcd_DueTo"), Qt::CaseInsensitive) == 0;
  QString text = s.Text;
  if (!TCFCStdAboutDueToDlg::Execute(dueTo ? CFCStdDueTo : CFCStdAbout, text))
    return;
  cdddEnsureEditing(*s.Field->DataSet());
  s.Field->SetAsString(text);
}

// ---- the counterparty's detail ----

void TCFCDocsDD_DM::det_KeyValidate(TField* Sender) {
  // The flag is up while the join fills in the code and name, so that det_CodeValidate and
  // det_NameValidate ignore those changes and do not clear or resolve the key again.
  FlagScope scope(inKey_);
  const QString table = QStringLiteral("_Dets cfcdd");
  if (!cdddAccApp().UpdateJoinTableFields(table, QStringLiteral("cfcdd.det_Key"), table, Sender))
    throw Exception(u(SDetNotFoundByKey));
}

void TCFCDocsDD_DM::det_CodeValidate(TField* Sender) {
  if (inKey_)
    return;
  TDataSet& ds = *Sender->DataSet();
  const QString typed = Sender->AsString();
  if (typed.trimmed().isEmpty()) {
    fieldOf(ds, "cfcd_DetKey")->Clear();
    return;
  }
  QString code = typed;
  int key = -1, level = 0;
  TSelectDetByTreeDlg::ResolveDetCode(0, key, code, level);
  // Setting the key refills the row's code. When the resolved code differs from the typed one, the
  // Abort stops the typed text from overwriting it.
  fieldOf(ds, "cfcd_DetKey")->SetAsInteger(key);
  // The code shown is the one read again from the key.
  if (code != typed)
    Abort();
}

// A name typed by hand does not identify a counterparty, so the key is dropped. Names filled in
// from the key are let through by the flag.
void TCFCDocsDD_DM::det_NameValidate(TField* Sender) {
  if (!inKey_)
    fieldOf(*Sender->DataSet(), "cfcd_DetKey")->Clear();
}

// The code lookup starts from what was typed, the name lookup from a fixed text. A row receives
// only the key, and its code and name are left to det_KeyValidate; a dialog's edit receives only
// the code.
void TCFCDocsDD_DM::pickDet(TObject* sender, bool byName) {
  const TEllipsisSource s = EllipsisSourceOf(sender);
  QString code = byName ? QStringLiteral("//") : cdddCodeText(s.Text);
  int key = 0;
  if (!SelectDet(0, -1, code, key))
    return;
  if (s.Field) {
    TDataSet& ds = *s.Field->DataSet();
    cdddEnsureEditing(ds);
    fieldOf(ds, "cfcd_DetKey")->SetAsInteger(key);
  } else if (s.CodeEdit) {
    s.CodeEdit->SetCode(code);
  }
}

void TCFCDocsDD_DM::det_CodeEditBtnClick(TObject* Sender) { pickDet(Sender, false); }
void TCFCDocsDD_DM::det_NameEditBtnClick(TObject* Sender) { pickDet(Sender, true); }

// ---- header texts ----

void TCFCDocsDD_DM::dd_CFCDocsGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  // Without a source VData stays as it came, and the source's own true or false is not passed on.
  if (VirtualSource)
    VirtualSource(AComp, VField->ContentId, VData);
}

void TCFCDocsDD_DM::dd_CFCDocsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                             QVariant& VData) {
  dd_CFCDocsGetVDataInFrame(ASender, AComp, VField, VData);
}
