/*
 * Supplies the field rules behind the account dataset: checking numbers, indenting names, opening
 * or locking dependent controls, and keeping an account's operation pattern key in step with its
 * code. The handlers are registered by name and are thin; the work sits in free functions that
 * take field names, and in a few member helpers. Pattern handling runs both ways, from key to
 * joined fields and from typed or picked code to key, and the inKeyValidate_ flag keeps the two
 * from calling each other in a circle.
 */
#include "accounting/accounts/ui/AccTreeDD_DM.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/VirtualValueFrame.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBCtrls.h"

TAccTreeDD_DM* AccTreeDD_DM = nullptr;

// The compiler doesn't compare a quoted name with the member beside it, so a rename must keep both
// in step, along with whatever refers to the handler by name.
VIVUR_DEFINE_CLASS(TAccTreeDD_DM, TDataModule, CreatableFactory<TAccTreeDD_DM>(), [](TClassBuilder<TAccTreeDD_DM>& b) {
  b.MemberField("dd_AccBase", &TAccTreeDD_DM::dd_AccBase);
  b.MemberField("dsd_AccBase", &TAccTreeDD_DM::dsd_AccBase);
  b.MemberField("dd_AccGovPats", &TAccTreeDD_DM::dd_AccGovPats);
  b.MemberField("dsd_AccGovPats", &TAccTreeDD_DM::dsd_AccGovPats);
  b.Method("DataModuleCreate", &TAccTreeDD_DM::DataModuleCreate);
  b.Method("acc_NumValidate", &TAccTreeDD_DM::acc_NumValidate);
  b.Method("acc_NameIndentedCalc", &TAccTreeDD_DM::acc_NameIndentedCalc);
  b.Method("acc_DeptFreeDecideByValue", &TAccTreeDD_DM::acc_DeptFreeDecideByValue);
  b.Method("acc_UnitStateDecideByValue", &TAccTreeDD_DM::acc_UnitStateDecideByValue);
  b.Method("acc_CurrStateDecideByValue", &TAccTreeDD_DM::acc_CurrStateDecideByValue);
  b.Method("acc_GovPatManTagsDecideByValue", &TAccTreeDD_DM::acc_GovPatManTagsDecideByValue);
  b.Method("acc_GovPatOpTagsDecideByValue", &TAccTreeDD_DM::acc_GovPatOpTagsDecideByValue);
  b.Method("ap_KeyValidate", &TAccTreeDD_DM::ap_KeyValidate);
  b.Method("ap_CodeValidate", &TAccTreeDD_DM::ap_CodeValidate);
  b.Method("ap_CodeEditBtnClick", &TAccTreeDD_DM::ap_CodeEditBtnClick);
  b.Method("dd_AccBaseGetVDataInFrame", &TAccTreeDD_DM::dd_AccBaseGetVDataInFrame);
})

namespace {

TField* fieldOf(TClientDataSet* ds, const char* name) {
  return ds ? ds->FindField(QString::fromLatin1(name)) : nullptr;
}

// A dataset that is not a TOrvaCDS, or is null, has no control switching, and the call does
// nothing.
void enableControls(TClientDataSet* ds, const char* name, bool enabled) {
  if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
    o->EnableFieldCtrls(QString::fromLatin1(name), enabled, nullptr, false);
}

}  // namespace

// A null state counts as 0, and only a positive state opens the default's controls. The stored
// default is cleared only when the state has really changed, so a call with changed false leaves
// the row's data alone. For example, a change from 2 to 0 clears the default and locks both
// controls.
void TreeStateDecide(TClientDataSet* ds, TField* state, bool changed, const char* defaultField, const char* nameField) {
  const int value = state->IsNull() ? 0 : state->AsInteger();
  if (changed && value <= 0)
    if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
      o->ForceFieldClear(QString::fromLatin1(defaultField), false);
  enableControls(ds, defaultField, value > 0);
  enableControls(ds, nameField, value > 0);
}

void TreeDeptFreeDecide(TClientDataSet* ds, TField* deptFree, bool changed, const char* deptField,
                        const char* deptNameField) {
  // Null counts as not free, so the department stays open for a row where the flag was never set.
  const bool free = !deptFree->IsNull() && deptFree->AsBoolean();
  if (changed && free)
    if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
      o->ForceFieldClear(QString::fromLatin1(deptField), false);
  // A read-only flag field locks the department too, even when the account is not free.
  const bool enabled = !free && !deptFree->ReadOnly;
  enableControls(ds, deptField, enabled);
  enableControls(ds, deptNameField, enabled);
}

// Null passes unchecked and zero is allowed; a negative number or one already used by another row
// raises. With rows numbered 1, 2 and 3, changing the 3 to 2 meets the other row's 2 and is
// refused.
void CheckTreeNumField(TField* num, const char* keyField, const char* negativeText, const char* duplicateText) {
  if (num->IsNull())
    return;
  const int value = num->AsInteger();
  if (value < 0)
    throw Exception(QString::fromUtf8(negativeText));
  auto* ds = dynamic_cast<TClientDataSet*>(num->DataSet());
  if (!ds)
    return;
  // The other rows of the list, through a cursor of their own: the edited
  // row keeps its place and its edit.
  TField* key = ds->FindField(QString::fromLatin1(keyField));
  // A new row may have no key yet; then nothing is skipped and each row of the clone is compared.
  const QVariant ownKey = key && !key->IsNull() ? QVariant(key->AsInteger()) : QVariant();
  TClientDataSet clone;
  clone.CloneCursor(ds, true);
  TField* cloneNum = clone.FindField(num->FieldName);
  TField* cloneKey = clone.FindField(QString::fromLatin1(keyField));
  for (clone.First(); cloneNum && !clone.Eof(); clone.Next()) {
    // The row's own entry is recognised by key, not by number, so keeping the same number is not
    // reported as a duplicate.
    if (cloneKey && ownKey.isValid() && !cloneKey->IsNull() && cloneKey->AsInteger() == ownKey.toInt())
      continue;
    if (!cloneNum->IsNull() && cloneNum->AsInteger() == value)
      throw Exception(QString::fromUtf8(duplicateText));
  }
}

TAccTreeDD_DM::TAccTreeDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareAccountsModule(StaticClassInfo());
  // The first instance holds the global pointer; a later one does not replace it.
  if (!AccTreeDD_DM)
    AccTreeDD_DM = this;
}

TAccTreeDD_DM::~TAccTreeDD_DM() {
  // Only the holder resets the pointer, so destroying another instance leaves it valid.
  if (AccTreeDD_DM == this)
    AccTreeDD_DM = nullptr;
}

QStringList TAccTreeDD_DM::DfmResources() const { return {AccountsModuleText("TAccTreeDD_DM")}; }

void TAccTreeDD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& common = RequireCommonDD();
  common.ExpandAccGovFields(dsd_AccBase, false, true, QString(), QString(), QString(), 0, false);
  common.ExpandAccTags(dsd_AccBase, false, true, QString(), QString());
}

// ---- the account's number ----

void TAccTreeDD_DM::acc_NumValidate(TField* Sender) {
  CheckTreeNumField(Sender, "acc_Key", SAccNumNegative, SAccNumDuplicate);
}

void TAccTreeDD_DM::acc_NameIndentedCalc(TField* Field, TDDField*) {
  TDataSet* ds = Field->DataSet();
  TField* name = ds ? ds->FindField(QStringLiteral("acc_Name")) : nullptr;
  TField* level = ds ? ds->FindField(QStringLiteral("acc_Level")) : nullptr;
  if (!name)
    return;
  // Level 1 gets no indent and each deeper level four more spaces: level 3 gives (3 - 1) * 4 = 8.
  // A missing, null or zero level gives none.
  const int depth = level && !level->IsNull() ? std::max(0, level->AsInteger() - 1) : 0;
  ForceFieldValue(Field, QString(depth * 4, QLatin1Char(' ')) + name->AsString());
}

// ---- fields that decide others ----

void TAccTreeDD_DM::acc_DeptFreeDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool AChanged) {
  TreeDeptFreeDecide(ADataSet, AField, AChanged, "acc_Dept", "acc_DeptName");
}

void TAccTreeDD_DM::acc_UnitStateDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool AChanged) {
  TreeStateDecide(ADataSet, AField, AChanged, "acc_DefaultUnit", "acc_DefaultUnitName");
}

void TAccTreeDD_DM::acc_CurrStateDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool AChanged) {
  TreeStateDecide(ADataSet, AField, AChanged, "acc_DefaultCurr", "acc_DefaultCurrName");
}

// Both handlers below recompute from both fields, as a tag is open when either mask has its bit.
// Masks 5 and 2 combine to 7, which covers tags 1, 2 and 3; a null mask adds nothing.
void TAccTreeDD_DM::tagMasksDecideByValue(TClientDataSet* ADataSet) {
  int mask = 0;
  for (const char* name : {"acc_GovPatManTags", "acc_GovPatOpTags"})
    if (TField* f = fieldOf(ADataSet, name); f && !f->IsNull())
      mask |= f->AsInteger();
  EnableAccTagFields(dynamic_cast<TOrvaCDS*>(ADataSet), mask);
}

void TAccTreeDD_DM::acc_GovPatManTagsDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  tagMasksDecideByValue(ADataSet);
}

void TAccTreeDD_DM::acc_GovPatOpTagsDecideByValue(TDDField*, TClientDataSet* ADataSet, TField*, bool) {
  tagMasksDecideByValue(ADataSet);
}

// Tag n belongs to bit n - 1 and to list item n - 1, so mask 5 (binary 101) can open tags 1 and 3.
// All 30 pairs of controls are visited, so that tags outside the mask, disabled or not defined are
// locked again.
void TAccTreeDD_DM::EnableAccTagFields(TOrvaCDS* dataSet, int mask) {
  if (!dataSet)
    return;
  TATTagsDef* tags = AccCltApp() ? AccCltApp()->TagsDef() : nullptr;
  for (int n = 1; n <= 30; ++n) {
    const TATTag* tag = tags && n <= tags->AccTags()->Count() ? tags->AccTags()->Items(n - 1) : nullptr;
    const bool on = tag && tag->Enabled && (mask & (1 << (n - 1))) != 0;
    // At most one control of the pair opens, depending on whether the tag has a pick list. Testing
    // on first also keeps a null tag from being dereferenced.
    dataSet->EnableFieldCtrls(QStringLiteral("acc_TagPL%1").arg(n), on && tag->IncludePickList, nullptr, false);
    dataSet->EnableFieldCtrls(QStringLiteral("acc_Tag%1").arg(n), on && !tag->IncludePickList, nullptr, false);
  }
}

// ---- the operation pattern ----

void TAccTreeDD_DM::ap_KeyValidate(TField* Sender) {
  // While the flag is set, ap_CodeValidate returns at once, so a code filled in from the key does
  // not set the key again. The local guard clears the flag on every exit, including the exception
  // below.
  inKeyValidate_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inKeyValidate_};
  if (!RequireAccApp().UpdateJoinTableFields(QStringLiteral("_AccGovPats"), QStringLiteral("ap_Key"), QString(), Sender))
    throw Exception(QString::fromUtf8(SGovPatNotFound));
}

// Returns the key of the pattern and puts the code it belongs to in chosenCode, which differs from
// the typed one if the user picked another. Zero raises with a message; declining the question or
// leaving the picker without a usable pattern ends in Abort, a silent exception, so callers never
// get a key that was not found.
int TAccTreeDD_DM::ResolveGovPatCode(int code, int& chosenCode) {
  chosenCode = code;
  if (code == 0)
    throw Exception(QString::fromUtf8(SGovPatCodeEmpty));
  int key = 0;
  if (RequireAccApp().GetAccGovPatKeyByCode(code, key))
    return key;
  if (ShowMessageDlg(QString::fromUtf8(SGovPatCodeUnknown), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  ICommonDDServices* pickers = CommonDDServices();
  // The picker starts from the typed code and overwrites it with the choice, which is looked up
  // again to get its key.
  int picked = code;
  if (!pickers || !pickers->SelectAccGovPat(picked) || !RequireAccApp().GetAccGovPatKeyByCode(picked, key))
    Abort();
  chosenCode = picked;
  return key;
}

QString TAccTreeDD_DM::GetRemCtrlText(int value) const {
  TDDField* f = dsd_AccGovPats ? dsd_AccGovPats->FindField(QStringLiteral("ap_RemCtrl")) : nullptr;
  if (!f)
    return QString();
  // The value list and pick list run in parallel: a value found at position 2 takes the text at
  // position 2. An unlisted value gives -1 and so an empty text.
  const int i = f->ValueList()->IndexOf(QString::number(value));
  return i >= 0 && i < f->PickList()->Count() ? f->PickList()->Strings(i) : QString();
}

void TAccTreeDD_DM::ap_CodeValidate(TField* Sender) {
  if (inKeyValidate_)
    return;
  TDataSet* ds = Sender->DataSet();
  TField* key = ds ? ds->FindField(QStringLiteral("acc_GovPatKey")) : nullptr;
  if (!key)
    return;
  // An emptied or zero code means no pattern, so the key is cleared here before ResolveGovPatCode
  // could raise on zero.
  if (Sender->IsNull() || Sender->AsInteger() == 0) {
    key->Clear();
    return;
  }
  int chosen = 0;
  const int found = ResolveGovPatCode(Sender->AsInteger(), chosen);
  // The key is set before the comparison: if 12 was typed and 15 picked, the key of 15 is already
  // in the row when Abort rejects the 12.
  key->SetAsInteger(found);
  // The picker chose another pattern: its own code stands, not the typed one.
  if (chosen != Sender->AsInteger())
    Abort();
}

void TAccTreeDD_DM::ap_CodeEditBtnClick(TObject* Sender) {
  ICommonDDServices* pickers = CommonDDServices();
  if (!pickers)
    return;
  // A stand-alone number editor has no dataset row behind it, so it just receives the picked code.
  if (auto* edit = dynamic_cast<IZfdNumEditor*>(Sender)) {
    int code = edit->GetAsInteger();
    if (pickers->SelectAccGovPat(code))
      edit->SetAsInteger(code);
    return;
  }
  TField* field = nullptr;
  if (auto* column = dynamic_cast<TColumn*>(Sender))
    field = column->Field();
  else if (auto* dbEdit = dynamic_cast<TZfdDBEdit*>(Sender))
    field = dbEdit->Field();
  TDataSet* ds = field ? field->DataSet() : nullptr;
  TField* key = ds ? ds->FindField(QStringLiteral("acc_GovPatKey")) : nullptr;
  if (!key)
    return;
  int code = field->IsNull() ? 0 : field->AsInteger();
  int found = 0;
  // Cancelling the picker, or a code without a key, leaves the row untouched.
  if (!pickers->SelectAccGovPat(code) || !RequireAccApp().GetAccGovPatKeyByCode(code, found))
    return;
  // Edit mode is entered only after a successful pick, so a cancelled one does not put the row
  // into editing.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  // Writing the key instead of the code avoids the unknown-code question of ResolveGovPatCode,
  // since the key is already known.
  key->SetAsInteger(found);
}

void TAccTreeDD_DM::dd_AccBaseGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  AskVirtualValueFrame(AComp, VField->ContentId, VData);
}
