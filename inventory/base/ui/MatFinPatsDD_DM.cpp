/*
 * Handles the editing of posting patterns, their main accounts and their counterparty rules at
 * field level. Account and detail handlers of both lists pass straight to links_, while the
 * warehouse, centre and flag handlers do their work here. Warehouse code and key drive each other:
 * a typed code sets mfpst_StockKey, whose own validation re-reads the joined warehouse fields, and
 * inKey_ stops that from starting the code handler again. The pattern list and the centre picker
 * are reached through installed callbacks, and without one the request ends with nothing chosen.
 * MoveOppRule needs no module and works on the dataset it is given.
 */
#include "inventory/base/ui/MatFinPatsDD_DM.h"

#include "accounting/accounts/ui/ParamedDescDlg.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "client/AccHU.h"
#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/InvKindMaps.h"
#include "inventory/base/ui/AccDetLinks.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Strings.h"

TMatFinPatsDD_DM* MatFinPatsDD_DM = nullptr;

// These names tie the module's form text to its members, so a field or handler renamed here must
// be renamed in that text as well. The _Stock and _OppRules handlers are registered separately
// although each pair runs the same code.
VIVUR_DEFINE_CLASS(TMatFinPatsDD_DM, TDataModule, CreatableFactory<TMatFinPatsDD_DM>(),
                   [](TClassBuilder<TMatFinPatsDD_DM>& b) {
                     using M = TMatFinPatsDD_DM;
                     b.MemberField("dd_MatFinPats", &M::dd_MatFinPats);
                     b.MemberField("dsd_MatFinPats", &M::dsd_MatFinPats);
                     b.MemberField("dsd_MatFinPatStock", &M::dsd_MatFinPatStock);
                     b.MemberField("dsd_MatFinPatOppRules", &M::dsd_MatFinPatOppRules);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("acc_KeyValidate", &M::acc_KeyValidate);
                     b.Method("det_KeyValidate", &M::det_KeyValidate);
                     b.Method("st_KeyValidate", &M::st_KeyValidate);
                     b.Method("acc_CodeValidate_Stock", &M::acc_CodeValidate_Stock);
                     b.Method("acc_CodeValidate_OppRules", &M::acc_CodeValidate_OppRules);
                     b.Method("det_CodeValidate_Stock", &M::det_CodeValidate_Stock);
                     b.Method("det_CodeValidate_OppRules", &M::det_CodeValidate_OppRules);
                     b.Method("acc_NameValidate_Stock", &M::acc_NameValidate_Stock);
                     b.Method("acc_NameValidate_OppRules", &M::acc_NameValidate_OppRules);
                     b.Method("det_NameValidate_Stock", &M::det_NameValidate_Stock);
                     b.Method("det_NameValidate_OppRules", &M::det_NameValidate_OppRules);
                     b.Method("acc_CodeEditBtnClick_Stock", &M::acc_CodeEditBtnClick_Stock);
                     b.Method("acc_CodeEditBtnClick_OppRules", &M::acc_CodeEditBtnClick_OppRules);
                     b.Method("det_CodeEditBtnClick_Stock", &M::det_CodeEditBtnClick_Stock);
                     b.Method("det_CodeEditBtnClick_OppRules", &M::det_CodeEditBtnClick_OppRules);
                     b.Method("acc_NameEditBtnClick_Stock", &M::acc_NameEditBtnClick_Stock);
                     b.Method("acc_NameEditBtnClick_OppRules", &M::acc_NameEditBtnClick_OppRules);
                     b.Method("det_NameEditBtnClick_Stock", &M::det_NameEditBtnClick_Stock);
                     b.Method("det_NameEditBtnClick_OppRules", &M::det_NameEditBtnClick_OppRules);
                     b.Method("st_CodeValidate", &M::st_CodeValidate);
                     b.Method("mfpst_StockCodeEditBtnClick", &M::mfpst_StockCodeEditBtnClick);
                     b.Method("mfpor_StockCodeEditBtnClick", &M::mfpor_StockCodeEditBtnClick);
                     b.Method("ic_CodeEditBtnClick", &M::ic_CodeEditBtnClick);
                     b.Method("mfpor_TransDescEditBtnClick", &M::mfpor_TransDescEditBtnClick);
                     b.Method("mfpor_UseLastTransDecideByValue", &M::mfpor_UseLastTransDecideByValue);
                     b.Method("mfpst_UseStockDetDecideByValue", &M::mfpst_UseStockDetDecideByValue);
                     b.Method("mfpst_UseCenterDetDecideByValue", &M::mfpst_UseCenterDetDecideByValue);
                     b.Method("mfpor_UseCenterDetDecideByValue", &M::mfpor_UseCenterDetDecideByValue);
                   })

namespace {

// A static inside a function is built on first use, so a picker can be installed even while
// globals elsewhere are still being set up.
TMatFinPatPicker& patPicker() {
  static TMatFinPatPicker p;
  return p;
}
TInvCenterPicker& centerPicker() {
  static TInvCenterPicker p;
  return p;
}

// Keeps a counter raised for one scope. The destructor lowers it after an exception too, which
// st_KeyValidate relies on: a count left at 1 would switch st_CodeValidate off for good.
struct TRaised {
  int& n;
  explicit TRaised(int& counter) : n(counter) { ++n; }
  ~TRaised() { --n; }
};

// A dataset that is not a TOrvaCDS is passed over, so the flag handlers can still write their
// values to it.
void enable(TClientDataSet* ds, const QString& name, bool enabled) {
  if (auto* o = dynamic_cast<TOrvaCDS*>(ds))
    o->EnableFieldCtrls(name, enabled, nullptr, false);
}

}  // namespace

void SetMatFinPatPicker(TMatFinPatPicker picker) { patPicker() = std::move(picker); }
void SetInvCenterPicker(TInvCenterPicker picker) { centerPicker() = std::move(picker); }

TMatFinPatsDD_DM::TMatFinPatsDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  // The first instance becomes the shared module; a later one leaves the pointer alone.
  if (!MatFinPatsDD_DM)
    MatFinPatsDD_DM = this;
}

TMatFinPatsDD_DM::~TMatFinPatsDD_DM() {
  // Only the registered instance clears the pointer, so destroying another one does not take the
  // module from its users.
  if (MatFinPatsDD_DM == this)
    MatFinPatsDD_DM = nullptr;
}

QStringList TMatFinPatsDD_DM::DfmResources() const { return {InvBaseModuleText("TMatFinPatsDD_DM")}; }

TMatFinPatsDD_DM& RequireMatFinPatsDD() {
  if (!MatFinPatsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TMatFinPatsDD_DM is not made"));
  return *MatFinPatsDD_DM;
}

void TMatFinPatsDD_DM::DataModuleCreate(TObject*) {
  // The check list: one item per kind a rule may apply to, the issues
  // standing for their returns too.
  TDDField* f = dsd_MatFinPatOppRules ? dsd_MatFinPatOppRules->FindField(QStringLiteral("mfpor_TransKinds")) : nullptr;
  if (!f)
    return;
  // Captions and values are filled side by side, entry i of one belonging to entry i of the other.
  // Clearing both first keeps a second run from doubling the items.
  f->PickList()->Clear();
  f->ValueList()->Clear();
  for (int i = 0; i < InvKindMaps::RuleItemCount; ++i) {
    // The value stored for an item is its position i, not the number of its kind; the kind only
    // decides the caption.
    const int kind = InvKindMaps::RuleItemKind(i);
    QString caption = InvArtKindName(kind, true);
    if (kind >= 6 && kind <= 11)
      caption += u(SWithReturn);
    f->PickList()->Add(caption);
    f->ValueList()->Add(QString::number(i));
  }
}

int TMatFinPatsDD_DM::GetTransKindRuleBit(int kind) const { return InvKindMaps::TransKindRuleBit(kind); }

QString TMatFinPatsDD_DM::GetStockRelKindCaption(int kind) const {
  TDDField* f = dsd_MatFinPatStock ? dsd_MatFinPatStock->FindField(QStringLiteral("mfpst_Kind")) : nullptr;
  // The purpose is used as an index into the pick list: with 4 captions, 0 to 3 give a text, while
  // -1, 4 or a missing field give an empty string.
  return f && kind >= 0 && kind < f->PickList()->Count() ? f->PickList()->Strings(kind) : QString();
}

QString TMatFinPatsDD_DM::GetPriceMethodCaption(int method) const {
  TDDField* f = dsd_MatFinPats ? dsd_MatFinPats->FindField(QStringLiteral("mfp_PriceMethod")) : nullptr;
  return f && method >= 0 && method < f->PickList()->Count() ? f->PickList()->Strings(method) : QString();
}

void TMatFinPatsDD_DM::ValidateMatFinPatCode(int& code, int& key) {
  if (code == 0)
    throw Exception(u(SMatFinPatCodeMissing));
  // The lookup writes to found, so the caller's key keeps its value until a pattern is really
  // found or chosen.
  int found = 0;
  if (RequireInvApp().GetMatFinPatKeyByCode(code, found)) {
    key = found;
    return;
  }
  if (ShowMessageDlg(u(SMatFinPatCodeUnknown), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    Abort();
  // The list is offered the typed code as its start. Key and code go back together after a choice,
  // and the code may then differ from the typed one, so callers must take over both.
  int chosenKey = 0, chosenCode = code;
  if (!patPicker() || !patPicker()(chosenKey, chosenCode))
    Abort();
  key = chosenKey;
  code = chosenCode;
}

// ---- keys ----

void TMatFinPatsDD_DM::acc_KeyValidate(TField* Sender) { links_.AccKeyValidate(Sender); }
void TMatFinPatsDD_DM::det_KeyValidate(TField* Sender) { links_.DetKeyValidate(Sender); }

void TMatFinPatsDD_DM::st_KeyValidate(TField* Sender) {
  // Re-reading the joined fields also writes the warehouse code, which would call st_CodeValidate
  // and set the key again from inside its own validation.
  TRaised raised(inKey_);
  if (!RequireInvApp().UpdateJoinTableFields(QStringLiteral("_Stocks"), QStringLiteral("st_Key"), QString(), Sender))
    throw Exception(u(SPatStockNotFound));
}

// ---- codes and names ----

void TMatFinPatsDD_DM::codeValidate(TField* Sender, bool detail) { links_.CodeValidate(Sender, detail); }
void TMatFinPatsDD_DM::nameValidate(TField* Sender) { links_.NameValidate(Sender); }
void TMatFinPatsDD_DM::pickAccOrDet(TObject* Sender, bool detail, bool byName) {
  // Accounts of the last level, operational details.
  links_.Pick(Sender, detail, byName, detail ? 1 : 2);
}

// ---- warehouses, centres, descriptions ----

void TMatFinPatsDD_DM::st_CodeValidate(TField* Sender) {
  // The code is being filled from the key here, not typed, so the key is already right.
  if (inKey_ > 0)
    return;
  TField* key = Sender->DataSet()->FieldByName(QStringLiteral("mfpst_StockKey"));
  const int typed = Sender->IsNull() ? 0 : Sender->AsInteger();
  // Null, zero and negative codes all mean no warehouse and empty the key.
  if (typed <= 0) {
    key->Clear();
    return;
  }
  // ValidateStockCode may replace the code, so the typed one is kept for comparison. Typed 7 and
  // returned 7: the key is set and 7 stands. Typed 7 and returned 9: the key is set to warehouse
  // 9, and the silent abort then rejects the 7 so that it does not end up beside that key.
  int code = typed, k = 0;
  RequireStocksDD().ValidateStockCode(code, k);
  key->SetAsInteger(k);
  if (code != typed)
    Abort();
}

// The warehouse picker from a stock-code field or number edit; the chosen
// code into the field (keyField: the key written instead).
static void pickStockCode(TObject* Sender, const char* keyField) {
  TField* field = ControlField(Sender);
  auto* numEdit = dynamic_cast<IZfdNumEditor*>(Sender);
  // A bound field gives the starting code, an unbound number edit gives its own number, and any
  // other sender starts from 0.
  int code = field ? (field->IsNull() ? 0 : field->AsInteger()) : numEdit ? numEdit->GetAsInteger() : 0;
  int key = 0;
  if (!SelectStockByDlg(key, code))
    return;
  // With no field behind the control only the code is shown in it; the key is dropped.
  if (!field) {
    if (numEdit)
      numEdit->SetAsInteger(code);
    return;
  }
  // Editing starts only after a choice, so a cancelled picker leaves the row untouched.
  EnsureEditing(field->DataSet());
  if (keyField)
    field->DataSet()->FieldByName(QString::fromLatin1(keyField))->SetAsInteger(key);
  else
    field->SetAsInteger(code);
}

// Main accounts store the warehouse's key; writing it runs st_KeyValidate, which brings in the
// code.
void TMatFinPatsDD_DM::mfpst_StockCodeEditBtnClick(TObject* Sender) { pickStockCode(Sender, "mfpst_StockKey"); }

// Rules take the chosen code itself, and no key is written.
void TMatFinPatsDD_DM::mfpor_StockCodeEditBtnClick(TObject* Sender) { pickStockCode(Sender, nullptr); }

void TMatFinPatsDD_DM::ic_CodeEditBtnClick(TObject* Sender) {
  // The centre picker belongs to the centre tree's screens; until they
  // are in the program the button chooses nothing.
  if (!centerPicker())
    return;
  TField* field = ControlField(Sender);
  auto* codeEdit = dynamic_cast<TZfdCodeEdit*>(Sender);
  QString code;
  // The field's text wins over the editor's own, and on a cancel neither is changed.
  if (!centerPicker()(field ? field->AsString() : codeEdit ? codeEdit->GetCode() : QString(), code))
    return;
  if (field) {
    EnsureEditing(field->DataSet());
    field->SetAsString(code);
  } else if (codeEdit) {
    codeEdit->SetCode(code);
  }
}

void TMatFinPatsDD_DM::mfpor_TransDescEditBtnClick(TObject* Sender) {
  EditFieldDescTemplate(Sender, TInvDescMode::Line);
}

// ---- flags ----

void ApplyUseDetFlag(TClientDataSet* ds, TField* flag, const char* levelField, const char* errorField, bool changed) {
  // A null flag counts as off.
  const bool on = !flag->IsNull() && flag->AsBoolean();
  TField* level = ds->FieldByName(l1(levelField));
  TField* error = ds->FieldByName(l1(errorField));
  const bool writable = ds->State() == TDataSetState::dsEdit || ds->State() == TDataSetState::dsInsert;
  // Values change only when the flag itself has changed on a row in edit or insert; otherwise the
  // call just sets which controls are enabled. Switched on, an empty or 0 level becomes 1 and a
  // level of 3 stays 3; switched off, the level becomes null and the error flag false.
  if (changed && writable) {
    if (!on) {
      level->Clear();
      error->SetAsBoolean(false);
    } else if (level->IsNull() || level->AsInteger() == 0) {
      level->SetAsInteger(1);
    }
  }
  enable(ds, l1(levelField), on);
  enable(ds, l1(errorField), on);
}

// While the flag is on, the rule's own account and details are locked. Values already entered are
// not cleared, so they are there again when the flag is switched off.
void TMatFinPatsDD_DM::mfpor_UseLastTransDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  const bool on = !AField->IsNull() && AField->AsBoolean();
  QStringList names = {QStringLiteral("mfpor_AccCode"), QStringLiteral("mfpor_AccName"),
                       QStringLiteral("mfpor_AccOtherName")};
  // Gives mfpor_Det1Code to mfpor_Det5OtherName, 15 names beside the three of the account.
  for (int i = 1; i <= 5; ++i)
    for (const char* stem : {"Code", "Name", "OtherName"})
      names << QStringLiteral("mfpor_Det%1%2").arg(i).arg(l1(stem));
  for (const QString& n : names)
    enable(ADataSet, n, !on);
}

void TMatFinPatsDD_DM::mfpst_UseStockDetDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField,
                                                      bool AChanged) {
  ApplyUseDetFlag(ADataSet, AField, "mfpst_StockDetNum", "mfpst_ErrorOnNoStockDet", AChanged);
}

void TMatFinPatsDD_DM::mfpst_UseCenterDetDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField,
                                                       bool AChanged) {
  ApplyUseDetFlag(ADataSet, AField, "mfpst_CenterDetNum", "mfpst_ErrorOnNoCenterDet", AChanged);
}

void TMatFinPatsDD_DM::mfpor_UseCenterDetDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField,
                                                       bool AChanged) {
  ApplyUseDetFlag(ADataSet, AField, "mfpor_CenterDetNum", "mfpor_ErrorOnNoCenterDet", AChanged);
}

// ---- the order of the rules ----

bool MoveOppRule(TClientDataSet* rules, bool up) {
  // An open edit is refused because moving the cursor below would post it unasked.
  if (!rules || !rules->Active() || rules->State() != TDataSetState::dsBrowse || rules->IsEmpty())
    return false;
  const QString keyName = QStringLiteral("mfpor_Key"), orderName = QStringLiteral("mfpor_Order");
  // The key identifies the rule throughout, since changing the order field moves rows about.
  const QVariant current = rules->FieldByName(keyName)->Value();
  // The neighbours are those of the order the rules are used in.
  if (rules->IndexFieldNames().compare(orderName, Qt::CaseInsensitive) != 0) {
    rules->SetIndexFieldNames(orderName);
    rules->Locate(keyName, current);
  }
  const int a = rules->FieldByName(orderName)->AsInteger();
  if (up)
    rules->Prior();
  else
    rules->Next();
  // At either end the cursor cannot move on, so the key is still the same one.
  if (rules->FieldByName(keyName)->Value() == current)
    return false;  // the first rule up, the last down
  const int b = rules->FieldByName(orderName)->AsInteger();
  // The rules may be nested in the patterns' dataset, and changes are applied or cancelled at its
  // root.
  TClientDataSet* root = TOrvaCDS::GetRootDataSet(rules);
  auto* orva = dynamic_cast<TOrvaCDS*>(root);
  const bool autoApply = orva && orva->AutoApply;
  // Both posts first, then one apply of the two.
  if (orva)
    orva->AutoApply = false;
  // Puts AutoApply back on every way out, the rethrow included.
  struct Restore {
    TOrvaCDS* d;
    bool on;
    ~Restore() {
      if (d)
        d->AutoApply = on;
    }
  } restore{orva, autoApply};
  int errors = 0;
  try {
    // The cursor is on the neighbour now. Moving a rule of order 3 below one of order 4 gives a =
    // 3 and b = 4: the neighbour gets 3 first, then the moved rule gets 4.
    rules->Edit();
    rules->FieldByName(orderName)->SetAsInteger(a);
    rules->Post();
    // The post has re-sorted the rows, so the moved rule is looked up by key rather than by
    // stepping back.
    rules->Locate(keyName, current);
    rules->Edit();
    rules->FieldByName(orderName)->SetAsInteger(b);
    rules->Post();
    // Zero tolerated errors: one refused change makes the whole apply fail.
    errors = root->ApplyUpdates(0);
  } catch (...) {
    // A row still in edit is cancelled first, then the posted changes are taken back at the root.
    if (rules->State() != TDataSetState::dsBrowse)
      rules->Cancel();
    root->CancelUpdates();
    rules->Locate(keyName, current);
    throw;
  }
  if (errors > 0) {
    // The server stored neither: the rules stand as they were.
    root->CancelUpdates();
    rules->Locate(keyName, current);
    return false;
  }
  // Ends on the moved rule, so a repeated call moves the same one further.
  rules->Locate(keyName, current);
  return true;
}
