/*
 * Keeps the goods columns of a set line in step while it is edited. A typed code or a choice from
 * an ellipsis button is turned into msl_MatKey, and validating that key refills the joined goods
 * columns. The flag inKeyValidate_ keeps this refill from being taken for typing, which would set
 * the key again. The global MatSetDD_DM is what RequireMatSetDD hands out.
 */
#include "inventory/base/ui/MatSetDD_DM.h"

#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

TMatSetDD_DM* MatSetDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TMatSetDD_DM, TDataModule, CreatableFactory<TMatSetDD_DM>(), [](TClassBuilder<TMatSetDD_DM>& b) {
  using M = TMatSetDD_DM;
  b.MemberField("dd_MatSets", &M::dd_MatSets);
  b.MemberField("dsd_MatSets", &M::dsd_MatSets);
  b.MemberField("dsd_MatSetLines", &M::dsd_MatSetLines);
  b.MemberField("dd_SimpleMatSets", &M::dd_SimpleMatSets);
  b.MemberField("dsd_SimpleMatSets", &M::dsd_SimpleMatSets);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("mat_KeyValidate", &M::mat_KeyValidate);
  b.Method("mat_CodeValidate", &M::mat_CodeValidate);
  b.Method("mat_NameValidate", &M::mat_NameValidate);
  b.Method("mat_CodeEditBtnClick", &M::mat_CodeEditBtnClick);
  b.Method("mat_NameEditBtnClick", &M::mat_NameEditBtnClick);
})

TMatSetDD_DM::TMatSetDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  // The first module made takes the global and the destructor clears it only for that one, so a
  // second instance does not disturb it.
  if (!MatSetDD_DM)
    MatSetDD_DM = this;
}

TMatSetDD_DM::~TMatSetDD_DM() {
  // The hook's lambda holds this, so it has to go before the module does.
  RemoveAccCltAppHook(this);
  if (MatSetDD_DM == this)
    MatSetDD_DM = nullptr;
}

QStringList TMatSetDD_DM::DfmResources() const { return {InvBaseModuleText("TMatSetDD_DM")}; }

TMatSetDD_DM& RequireMatSetDD() {
  if (!MatSetDD_DM)
    throw Exception(QStringLiteral("Sys Error: TMatSetDD_DM is not made"));
  return *MatSetDD_DM;
}

void TMatSetDD_DM::DataModuleCreate(TObject*) {
  // The unit's name comes from the list of the application object, which
  // may be made after this module.
  AddAccCltAppHook(this, [this](TAccCltApp& a) {
    if (TDDField* f = dsd_MatSetLines->FindField(QStringLiteral("msl_MatUnitName")))
      f->LookupDataSet = a.UnitsDS();
  });
}

namespace {

TField* setLineMatKey(TField* sender) { return sender->DataSet()->FieldByName(QStringLiteral("msl_MatKey")); }

}  // namespace

void TMatSetDD_DM::mat_KeyValidate(TField* Sender) {
  if (InBulk())
    return;
  // The former value is restored rather than false, so a nested call does not end the outer one's
  // protection. Restore does it in its destructor, which also covers the exception below.
  const bool was = inKeyValidate_;
  inKeyValidate_ = true;
  struct Restore {
    bool& flag;
    bool was;
    ~Restore() { flag = was; }
  } restore{inKeyValidate_, was};
  if (!RequireInvApp().UpdateJoinTableFields(QStringLiteral("_Mats"), QStringLiteral("mat_Key"), QString(), Sender))
    throw Exception(u(SMatSetMatNotFound));
}

void TMatSetDD_DM::mat_CodeValidate(TField* Sender) {
  if (InBulk() || inKeyValidate_)
    return;
  TField* key = setLineMatKey(Sender);
  const QString typed = Sender->AsString();
  // A blank code means no goods: the key is cleared and no lookup or picker is started.
  if (typed.trimmed().isEmpty()) {
    key->Clear();
    return;
  }
  int matKey = -1;
  QString code = typed, name;
  ValidateMatCode(nullptr, MatPickAny, matKey, false, 0, MatKindAll, code, name);
  // Triggers mat_KeyValidate, which fills in the item's columns.
  key->SetAsInteger(matKey);
  // Setting the key wrote the item's own code; a code other than the typed
  // one (a jump code, a choice from the picker) keeps it.
  if (code != typed)
    Abort();
}

void TMatSetDD_DM::mat_NameValidate(TField* Sender) {
  // The key's own refresh of the name changes nothing back.
  if (InBulk() || inKeyValidate_)
    return;
  // Only emptying the name affects the key; a different non-empty text leaves the chosen item in
  // place.
  if (Sender->AsString().isEmpty())
    setLineMatKey(Sender)->Clear();
}

// A null start takes the search text from the control, while any other start is used as given.
void TMatSetDD_DM::pick(TObject* sender, const QString& start) {
  TEllipsisTarget target(sender);
  QString code = start.isNull() ? KeepCodeChars(target.Text(), false) : start;
  int key = 0;
  if (!SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key))
    return;
  // Without a field there is no line to hold a key, so only the code is shown.
  if (target.IsBareEdit() || !target.Field()) {
    target.SetText(code);
    return;
  }
  TDataSet* ds = target.Field()->DataSet();
  // A field can be assigned only in an editing state; a row already being inserted or edited is
  // left in its state.
  if (ds->State() == TDataSetState::dsBrowse)
    ds->Edit();
  // Setting the key is enough, since its validation brings the code and name.
  ds->FieldByName(QStringLiteral("msl_MatKey"))->SetAsInteger(key);
}

void TMatSetDD_DM::mat_CodeEditBtnClick(TObject* Sender) { pick(Sender, QString()); }

// The name's ellipsis opens the name search.
void TMatSetDD_DM::mat_NameEditBtnClick(TObject* Sender) { pick(Sender, QStringLiteral("//")); }
