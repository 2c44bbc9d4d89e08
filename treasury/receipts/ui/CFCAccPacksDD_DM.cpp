/*
 * Keeps the centre, account and detail keys of an entity row in step with the codes and names
 * shown beside them. A typed code is resolved to a key, an emptied account or detail text becomes
 * a cleared key, and a choice made through a button yields a key too; all of these reach the row
 * through setKey. The key handlers then refresh the joined columns, with inKey_ set so that the
 * code and name handlers ignore those writes. The module also turns bit sets into captions and
 * answers header texts. One global pointer, set by the constructor and cleared by the destructor,
 * leads to it.
 */
#include "treasury/receipts/ui/CFCAccPacksDD_DM.h"

#include "accounting/accounts/ui/SelectByTree.h"
#include "client/ui/AccCltApp.h"
#include "controls/OrvaFormatter.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "treasury/receipts/ui/CFCAccPacksParams.h"
#include "treasury/receipts/ui/OpCentersCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDD_DM.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/EllipsisSource.h"
#include "ui/framework/MasterCDSFrame.h"

#include <mutex>

TCFCAccPacksDD_DM* CFCAccPacksDD_DM = nullptr;

// The Qt macro declares an external function, so it cannot be expanded inside a namespace; this
// wrapper has to stay at global scope.
static void initAccPacksDDResources() { Q_INIT_RESOURCE(receiptsdd); }

VIVUR_DEFINE_CLASS(TCFCAccPacksDD_DM, TDataModule, CreatableFactory<TCFCAccPacksDD_DM>(),
                   [](TClassBuilder<TCFCAccPacksDD_DM>& b) {
                     using M = TCFCAccPacksDD_DM;
                     b.MemberField("dd_AccPacks", &M::dd_AccPacks);
                     b.MemberField("dsd_AccPacks", &M::dsd_AccPacks);
                     b.MemberField("dsd_AccPackInfComplete", &M::dsd_AccPackInfComplete);
                     b.Method("cfcap_CodeEditBtnClick", &M::cfcap_CodeEditBtnClick);
                     b.Method("cfcap_OpCenterKeyValidate", &M::cfcap_OpCenterKeyValidate);
                     b.Method("cfcap_OpCenterCodeValidate", &M::cfcap_OpCenterCodeValidate);
                     b.Method("cfcap_OpCenterCodeEditBtnClick", &M::cfcap_OpCenterCodeEditBtnClick);
                     b.Method("acc_KeyValidate", &M::acc_KeyValidate);
                     b.Method("acc_CodeValidate", &M::acc_CodeValidate);
                     b.Method("acc_CodeEditBtnClick", &M::acc_CodeEditBtnClick);
                     b.Method("acc_NameValidate", &M::acc_NameValidate);
                     b.Method("acc_NameEditBtnClick", &M::acc_NameEditBtnClick);
                     b.Method("det_KeyValidate", &M::det_KeyValidate);
                     b.Method("det_CodeValidate", &M::det_CodeValidate);
                     b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
                     b.Method("det_NameValidate", &M::det_NameValidate);
                     b.Method("det_NameEditBtnClick", &M::det_NameEditBtnClick);
                     b.Method("dd_AccPacksGetVDataInFrame", &M::dd_AccPacksGetVDataInFrame);
                     b.Method("dd_AccPacksGetVDataInTmpl", &M::dd_AccPacksGetVDataInTmpl);
                   })

namespace {

TAccCltApp& capddAccApp() { return ReceiptsApp(); }

// The picker is built on first use, so installing one does not depend on the order in which static
// objects are initialised. It is returned by reference because SetAccPackCodePicker assigns
// through it.
TAccPackCodePicker& codePicker() {
  static TAccPackCodePicker picker;
  return picker;
}

using FlagScope = TReceiptsFlagScope;

void ensureEditing(TDataSet* ds) { EnsureEditing(*ds); }

// The key field of the sender's row: set to the key, or cleared for 0.
void setKey(TDataSet* ds, const QString& name, int key) {
  if (!ds)
    return;
  // A row that lacks the field is left alone and is not even put into editing.
  TField* f = ds->FindField(name);
  if (!f)
    return;
  ensureEditing(ds);
  // Every key below 1 clears the field, so neither 0 nor the -1 that the code handlers start from
  // is ever stored as a number.
  if (key > 0)
    f->SetAsInteger(key);
  else
    f->Clear();
}

// The detail level of a field named ..Det<N>..: N, 1 to 5.
int detLevel(const QString& fieldName) {
  // For "cfcap_Det3Key" the match is at 6 and the character at 9 gives level 3. The search is
  // case-sensitive and reads one digit; a name without "Det", or with something other than a digit
  // after it, gives 0 and raises the exception.
  const int at = fieldName.indexOf(QLatin1String("Det"));
  const int n = at < 0 ? 0 : fieldName.mid(at + 3, 1).toInt();
  if (n < 1 || n > 5)
    throw Exception(QStringLiteral("Sys Error: no detail level in %1").arg(fieldName));
  return n;
}

QString detKeyName(int level) { return QStringLiteral("cfcap_Det%1Key").arg(level); }

QString codeText(const QString& text) { return CodeCharacters(text); }

// Climbs from the component through its parents and returns the nearest holder. A slave frame may
// not be a holder itself, so its master frame is asked before the climb goes on. A null component,
// or a chain without a holder, gives null, which callers must test.
IAccPacksParamsHolder* holderOf(TComponent* comp) {
  for (TComponent* c = comp; c; c = c->GetParentComponent()) {
    if (auto* h = dynamic_cast<IAccPacksParamsHolder*>(c))
      return h;
    if (auto* slave = dynamic_cast<TSlaveCDSFrame*>(c))
      if (auto* h = dynamic_cast<IAccPacksParamsHolder*>(slave->MasterFrame))
        return h;
  }
  return nullptr;
}

}  // namespace

void SetAccPackCodePicker(TAccPackCodePicker picker) { codePicker() = std::move(picker); }

TCFCAccPacksDD_DM::TCFCAccPacksDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // DfmResources reads the form text from this resource, so it has to be initialised before that
  // text is asked for; the flag limits this to the first instance.
  std::call_once(once, initAccPacksDDResources);
  // The first instance takes the global pointer and a later one leaves it alone. The destructor
  // compares for the same reason: destroying another instance must not clear the pointer to this
  // one.
  if (!CFCAccPacksDD_DM)
    CFCAccPacksDD_DM = this;
}

TCFCAccPacksDD_DM::~TCFCAccPacksDD_DM() {
  if (CFCAccPacksDD_DM == this)
    CFCAccPacksDD_DM = nullptr;
}

QStringList TCFCAccPacksDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/receiptsdd/TCFCAccPacksDD_DM.dfm"))};
}

void KeepEntityMasterFields(TDataSetDef* master) {
  QStringList always{QStringLiteral("cfcap_Key"), QStringLiteral("cfcap_AccKey"), QStringLiteral("acc_Code"),
                     QStringLiteral("cfcap_Name"), QStringLiteral("cfcap_Code")};
  // Five levels with a key and a code each make ten names, fifteen with those above. Names that
  // the definition does not have are skipped without an error.
  for (int n = 1; n <= 5; ++n)
    always << QStringLiteral("cfcap_Det%1Key").arg(n) << QStringLiteral("cfcap_Det%1Code").arg(n);
  for (const QString& name : always)
    if (TDDField* f = master->FindField(name))
      f->AlwaysUsed = true;
}

// The result of Create is not needed, because the constructor has already set the global pointer.
// The owner counts only in a call that makes the module; later callers' owners are ignored.
TCFCAccPacksDD_DM& RequireCFCAccPacksDD(TComponent* owner) {
  if (!CFCAccPacksDD_DM)
    Create<TCFCAccPacksDD_DM>(owner);
  return *CFCAccPacksDD_DM;
}

QString TCFCAccPacksDD_DM::GetDocStatesText(int States) const {
  QString text;
  BitSetToPickText(dsd_AccPacks->FindField(QStringLiteral("cfcap_DocStates")), text, States);
  return text;
}

QString TCFCAccPacksDD_DM::GetTypeName(int Type) const {
  QString text;
  // A nature is a number while the caption helper takes a bit set, so type 2 becomes the mask 4.
  // Numbers outside 0 to 30 give an empty text instead of an invalid shift.
  if (Type >= 0 && Type < 31)
    BitSetToPickText(dsd_AccPacks->FindField(QStringLiteral("cfcap_Type")), text, qint64(1) << Type);
  return text;
}

// ---- the centre ----

void TCFCAccPacksDD_DM::cfcap_OpCenterKeyValidate(TField* Sender) {
  // The flag must be up before the join refresh, which writes the very code and name columns whose
  // handlers would set the key again. The account and detail key handlers follow the same order.
  FlagScope scope(inKey_);
  if (!capddAccApp().UpdateJoinTableFields(QStringLiteral("_OpCenters"), QStringLiteral("op_Key"), QString(), Sender))
    throw Exception(u(SOpCenterGone));
  // The user completes the entity's code under the centre's.
  TDataSet* ds = Sender->DataSet();
  TField* code = ds->FindField(QStringLiteral("cfcap_Code"));
  TField* centreCode = ds->FindField(QStringLiteral("op_Code"));
  // Only an empty code gets the prefix: centre code "12" gives "12/". A code already entered
  // survives a change of centre, and a cleared centre adds nothing.
  if (code && centreCode && !Sender->IsNull() && code->AsString().isEmpty())
    code->SetAsString(centreCode->AsString() + QLatin1Char('/'));
}

void TCFCAccPacksDD_DM::cfcap_OpCenterCodeValidate(TField* Sender) {
  if (inKey_)
    return;
  // The typed text is kept because validation may replace the code. When it does, Abort ends the
  // handler with the silent exception, so the typed text does not overwrite the code belonging to
  // the chosen key.
  const QString typed = Sender->AsString();
  QString code = typed;
  int key = 0;
  RequireOpCentersDD().ValidateOpCenterCode(code, key);
  setKey(Sender->DataSet(), QStringLiteral("cfcap_CenterKey"), key);
  // A pick: the key wrote the chosen code.
  if (code != typed)
    Abort();
}

void TCFCAccPacksDD_DM::cfcap_OpCenterCodeEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  QString code = codeText(s.Text);
  int key = 0;
  if (!TOpCentersCDSFrame::SelectOpCenter(key, code, -1))
    return;
  // In a data row the key is written and the code follows from it. A search edit has no row behind
  // it, so it receives the code itself.
  if (s.Field)
    setKey(s.Field->DataSet(), QStringLiteral("cfcap_CenterKey"), key);
  else if (s.CodeEdit)
    s.CodeEdit->SetCode(code);
}

void TCFCAccPacksDD_DM::cfcap_CodeEditBtnClick(TObject* Sender) {
  // Only a search edit: the entity's own code is typed.
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  // The picker is tested before use because calling an empty std::function throws. A button on a
  // data field has no code edit and ends here as well.
  if (!s.CodeEdit || !codePicker())
    return;
  QString code = s.Text;
  if (codePicker()(code))
    s.CodeEdit->SetCode(code);
}

// ---- the account ----

void TCFCAccPacksDD_DM::acc_KeyValidate(TField* Sender) {
  FlagScope scope(inKey_);
  if (!capddAccApp().UpdateJoinTableFields(QStringLiteral("_Accs ac"), QStringLiteral("ac.acc_Key"),
                                           QStringLiteral("_Accs ac"), Sender))
    throw Exception(u(SAccNotFoundByKey));
}

void TCFCAccPacksDD_DM::acc_CodeValidate(TField* Sender) {
  if (inKey_)
    return;
  const QString typed = Sender->AsString();
  // Blanks alone count as no account: the key is cleared and nothing is looked up.
  if (typed.trimmed().isEmpty()) {
    setKey(Sender->DataSet(), QStringLiteral("cfcap_AccKey"), 0);
    return;
  }
  QString code = typed;
  int key = -1, level = 0;
  TSelectAccByTreeDlg::ResolveAccCode(0, key, code, level);
  setKey(Sender->DataSet(), QStringLiteral("cfcap_AccKey"), key);
  if (code != typed)
    Abort();
}

void TCFCAccPacksDD_DM::acc_NameValidate(TField* Sender) {
  // A name is never resolved to a key, so typing one leaves the key unchanged; only emptying it
  // removes the account. Without the inKey_ test, an empty name written by the refresh would
  // change the key from inside its own handler.
  if (!inKey_ && Sender->AsString().isEmpty())
    setKey(Sender->DataSet(), QStringLiteral("cfcap_AccKey"), 0);
}

void TCFCAccPacksDD_DM::pickAcc(TObject* sender, bool byName) {
  const TEllipsisSource s = EllipsisSourceOf(sender);
  // The text of a name column is not a code, so the selection gets a fixed start value instead of
  // it.
  QString code = byName ? QStringLiteral("//") : codeText(s.Text);
  int key = 0;
  if (!SelectAcc(0, -1, code, key))
    return;
  if (s.Field)
    setKey(s.Field->DataSet(), QStringLiteral("cfcap_AccKey"), key);
  else if (s.CodeEdit)
    s.CodeEdit->SetCode(code);
}

void TCFCAccPacksDD_DM::acc_CodeEditBtnClick(TObject* Sender) { pickAcc(Sender, false); }
void TCFCAccPacksDD_DM::acc_NameEditBtnClick(TObject* Sender) { pickAcc(Sender, true); }

// ---- the details ----

void TCFCAccPacksDD_DM::det_KeyValidate(TField* Sender) {
  FlagScope scope(inKey_);
  // One handler serves all five levels by reading the level from the field name. Level 2 uses the
  // table "_Dets d2" and the key "d2.det_Key"; the numbered alias keeps the joins to the same
  // table apart.
  const int n = detLevel(Sender->FieldName);
  const QString table = QStringLiteral("_Dets d%1").arg(n);
  if (!capddAccApp().UpdateJoinTableFields(table, QStringLiteral("d%1.det_Key").arg(n), table, Sender))
    throw Exception(u(SDetNotFoundByKey));
}

void TCFCAccPacksDD_DM::det_CodeValidate(TField* Sender) {
  if (inKey_)
    return;
  // The code field leads to the key of its own level: "cfcap_Det2Code" gives "cfcap_Det2Key". It
  // is worked out first because both the blank and the resolved path write it.
  const QString keyName = detKeyName(detLevel(Sender->FieldName));
  const QString typed = Sender->AsString();
  if (typed.trimmed().isEmpty()) {
    setKey(Sender->DataSet(), keyName, 0);
    return;
  }
  QString code = typed;
  int key = -1, level = 0;
  TSelectDetByTreeDlg::ResolveDetCode(0, key, code, level);
  setKey(Sender->DataSet(), keyName, key);
  if (code != typed)
    Abort();
}

void TCFCAccPacksDD_DM::det_NameValidate(TField* Sender) {
  if (!inKey_ && Sender->AsString().isEmpty())
    setKey(Sender->DataSet(), detKeyName(detLevel(Sender->FieldName)), 0);
}

void TCFCAccPacksDD_DM::pickDet(TObject* sender, bool byName) {
  const TEllipsisSource s = EllipsisSourceOf(sender);
  QString code = byName ? QStringLiteral("//") : codeText(s.Text);
  int key = 0;
  if (!SelectDet(0, -1, code, key))
    return;
  // The level is needed only for a data field. A search edit takes the code alone, so its name
  // need not contain a level.
  if (s.Field)
    setKey(s.Field->DataSet(), detKeyName(detLevel(s.Field->FieldName)), key);
  else if (s.CodeEdit)
    s.CodeEdit->SetCode(code);
}

void TCFCAccPacksDD_DM::det_CodeEditBtnClick(TObject* Sender) { pickDet(Sender, false); }
void TCFCAccPacksDD_DM::det_NameEditBtnClick(TObject* Sender) { pickDet(Sender, true); }

// ---- header texts ----

void TCFCAccPacksDD_DM::dd_AccPacksGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField,
                                                   QVariant& VData) {
  // Without a holder or its parameters VData stays as the caller passed it.
  if (IAccPacksParamsHolder* h = holderOf(AComp))
    if (TCFCAccPacksParams* p = h->AccPacksParams())
      p->GetVirtualValue(VField->ContentId, VData);
}

void TCFCAccPacksDD_DM::dd_AccPacksGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField,
                                                  QVariant& VData) {
  // The print takes the same route, since the holder is found from AComp and the sender plays no
  // part.
  dd_AccPacksGetVDataInFrame(ASender, AComp, VField, VData);
}
