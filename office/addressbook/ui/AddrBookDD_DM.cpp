/*
 * Gives the address-book and relation data definitions their behaviour: field validation, ellipsis
 * buttons and report variables. A picker started from a field writes the row's key; the key's
 * validate handler then refreshes the joined columns, under a flag that keeps the code and name
 * handlers from reacting to those writes. In the other direction, emptying a shown code or name
 * clears the key. One instance is shared through a global, and the picker of related entries is
 * set from outside.
 */
#include "office/addressbook/ui/AddrBookDD_DM.h"

#include "client/TextFilters.h"
#include "client/ui/OrvaCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "office/geo/ui/CoordSelFrame.h"
#include "office/geo/ui/GeoLocPickers.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "ui/framework/EllipsisSource.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/TreePrnIndent.h"
#include "ui/framework/VivURParams.h"

#include <mutex>

TAddrBookDD_DM* AddrBookDD_DM = nullptr;

// Stays outside the unnamed namespace because Q_INIT_RESOURCE does not work inside a namespace.
static void initAddrBookDDResources() { Q_INIT_RESOURCE(abdd); }

VIVUR_DEFINE_CLASS(TAddrBookDD_DM, TDataModule, CreatableFactory<TAddrBookDD_DM>(),
                   [](TClassBuilder<TAddrBookDD_DM>& b) {
                     using M = TAddrBookDD_DM;
                     b.MemberField("dd_AddrBook", &M::dd_AddrBook);
                     b.MemberField("dsd_AddrBook", &M::dsd_AddrBook);
                     b.MemberField("dd_AddrBookRels", &M::dd_AddrBookRels);
                     b.MemberField("dsd_AddrBookRels", &M::dsd_AddrBookRels);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("dd_AddrBookGetVDataInFrame", &M::dd_AddrBookGetVDataInFrame);
                     b.Method("gl_KeyValidate", &M::gl_KeyValidate);
                     b.Method("gl_CodeValidate", &M::gl_CodeValidate);
                     b.Method("gl_CodeEditBtnClick", &M::gl_CodeEditBtnClick);
                     b.Method("gl_NameEditBtnClick", &M::gl_NameEditBtnClick);
                     b.Method("gl_NameValidate", &M::gl_NameValidate);
                     b.Method("ab_CoordValidate", &M::ab_CoordValidate);
                     b.Method("ab_CoordEditBtnClick", &M::ab_CoordEditBtnClick);
                     b.Method("nabr_ABKey2Validate", &M::nabr_ABKey2Validate);
                     b.Method("nabr_SurnameFirmEditBtnClick", &M::nabr_SurnameFirmEditBtnClick);
                     b.Method("nabr_SurnameFirmValidate", &M::nabr_SurnameFirmValidate);
                   })

namespace {

TOrvaCltApp& abddApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// Built on first use, so it can be set at any point of start-up. Until then it is empty, and
// nabr_SurnameFirmEditBtnClick does nothing.
TAddrBookEntryPicker& entryPicker() {
  static TAddrBookEntryPicker picker;
  return picker;
}

// Raises the flag for the scope of a key's refresh.
struct FlagScope {
  bool& flag;
  explicit FlagScope(bool& f) : flag(f) { flag = true; }
  // Also runs when the refresh fails and the validate handler throws, so the flag cannot stay up.
  // It lowers the flag outright, so two scopes on one flag must not nest.
  ~FlagScope() { flag = false; }
};

// The dataset of the field put into edit mode, its key field set.
void setKey(TField* field, const char* keyName, int key) {
  TDataSet* ds = field ? field->DataSet() : nullptr;
  if (!ds)
    return;
  // A browsed row has to enter edit mode before a field can be set; a row already being inserted
  // or edited is left in its state.
  if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert)
    ds->Edit();
  // Setting the key triggers its validate handler, which fills the joined columns.
  ds->FieldByName(QString::fromLatin1(keyName))->SetAsInteger(key);
}

// Called from validate handlers, when the row is already being edited, so it does not call Edit. A
// dataset without the key field is passed over.
void clearKey(TField* sender, const char* keyName) {
  if (TField* key = sender->DataSet() ? sender->DataSet()->FindField(QString::fromLatin1(keyName)) : nullptr)
    key->Clear();
}

}  // namespace

TAddrBookDD_DM::TAddrBookDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initAddrBookDDResources);
  // The first instance takes the global; a later one leaves it alone, and the destructor clears it
  // only for the instance that holds it.
  if (!AddrBookDD_DM)
    AddrBookDD_DM = this;
}

TAddrBookDD_DM::~TAddrBookDD_DM() {
  if (AddrBookDD_DM == this)
    AddrBookDD_DM = nullptr;
}

QStringList TAddrBookDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/abdd/TAddrBookDD_DM.dfm"))};
}

// The owner counts only when the module is created; later calls return the existing one. The
// constructor sets the global, so the result of Create is not needed.
TAddrBookDD_DM& RequireAddrBookDD(TComponent* owner) {
  if (!AddrBookDD_DM)
    Create<TAddrBookDD_DM>(owner);
  return *AddrBookDD_DM;
}

void SetAddrBookEntryPicker(TAddrBookEntryPicker picker) { entryPicker() = std::move(picker); }

void TAddrBookDD_DM::DataModuleCreate(TObject*) {
  // Report variables 300 to 303: the list's parameters on screen, the
  // template's in a print.
  dd_AddrBook->OnGetVDataInTmpl = GetPrnVarFromTemplate;
  dd_AddrBookRels->OnGetVDataInTmpl = GetPrnVarFromTemplate;
  // Each id comes back as ContentId in dd_AddrBookGetVDataInFrame.
  for (auto [id, caption] :
       {std::pair{300, "محتواي فهرست (اشخاص حقيقي يا حقوقي)"}, std::pair{301, "انواع شركت (سازمان)"},
        std::pair{302, "شرايط سطرها"}, std::pair{303, "ترتيب سطرها"}})
    TVivURParams::AddDataDefVirtualField(dd_AddrBook, u(caption), id, true, false, 0, dftWideString, ducFree);
}

void TAddrBookDD_DM::dd_AddrBookGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  // The list (or the relations window) that shows the form, or the list of
  // the entry dialog showing it.
  for (TComponent* c = AComp; c; c = c->GetParentComponent()) {
    if (auto* vars = dynamic_cast<IPrnReportVars*>(c)) {
      vars->GetReportVariable(VField->ContentId, VData);
      return;
    }
    // A slave frame that is no source itself is asked through its master. If that is null or no
    // source either, the climb goes on; with no source up to the top, VData stays untouched.
    if (auto* slave = dynamic_cast<TSlaveCDSFrame*>(c))
      if (auto* vars = dynamic_cast<IPrnReportVars*>(slave->MasterFrame)) {
        vars->GetReportVariable(VField->ContentId, VData);
        return;
      }
  }
}

void TAddrBookDD_DM::FillRelKindCaptions(TDataSetDef* dsd) {
  TDDField* f = dsd ? dsd->FindField(QStringLiteral("nabr_RelKind")) : nullptr;
  if (!f)
    return;
  TOrvaCltApp& a = abddApp();
  // Emptied first so that a repeated call does not double the captions. They are copies, so
  // changed names show only after another call.
  f->PickList()->Clear();
  for (int i = 0; i < f->ValueList()->Count(); ++i) {
    // Captions are added in the order of the values, so both lists match by index. The number
    // shown is one above the stored value: 0 reads as "name (1)".
    const int v = f->ValueList()->Strings(i).toInt();
    f->PickList()->Add(QStringLiteral("%1 (%2)").arg(a.GetCheckMarkName(AddrBookRelCheckMarkKind, v)).arg(v + 1));
  }
}

// ---- the location of an entry ----

void TAddrBookDD_DM::gl_KeyValidate(TField* Sender) {
  // Raised before the refresh writes the code and name; otherwise their handlers would resolve the
  // code again or clear the key being set.
  FlagScope scope(inGeoLocKey_);
  if (!abddApp().UpdateJoinTableFields(QStringLiteral("_GeoLocs"), QStringLiteral("gl_Key"), QString(), Sender))
    throw Exception(u(SAddrBookGeoLocGone));
}

void TAddrBookDD_DM::gl_CodeValidate(TField* Sender) {
  if (inGeoLocKey_)
    return;
  const QString typed = Sender->AsString();
  // A blank code means no location, so the key goes too and nothing is resolved.
  if (typed.trimmed().isEmpty()) {
    clearKey(Sender, "ab_GeoLocKey");
    return;
  }
  int key = -1, level = 0;
  // Resolved in place, while typed keeps the original for the comparison below. If they differ,
  // Abort silently drops the pending write, which would put the short text over the full code; if
  // they are equal, the write goes through.
  QString code = typed;
  ResolveGeoLocCode(nullptr, GeoPickLeaf, key, code, level);
  Sender->DataSet()->FieldByName(QStringLiteral("ab_GeoLocKey"))->SetAsInteger(key);
  // The key's refresh wrote the full code; the typed text goes.
  if (code != typed)
    Abort();
}

void TAddrBookDD_DM::gl_CodeEditBtnClick(TObject* Sender) {
  TEllipsisSource s = EllipsisSourceOf(Sender);
  if (!s.Field && !s.CodeEdit)
    return;
  QString code = s.Field ? KeepCodeChars(s.Text, false) : s.Text;
  int key = 0;
  if (!PickGeoLocation(nullptr, GeoPickLeaf, code, key))
    return;
  // A code editor takes the code itself; a field takes the key, and gl_KeyValidate fills in the
  // rest.
  if (s.CodeEdit)
    s.CodeEdit->SetCode(code);
  else
    setKey(s.Field, "ab_GeoLocKey", key);
}

void TAddrBookDD_DM::gl_NameEditBtnClick(TObject* Sender) {
  TEllipsisSource s = EllipsisSourceOf(Sender);
  if (!s.Field)
    return;
  // The cell holds a name, not a code, so the picker gets a fixed text instead of the cell's.
  QString code = QStringLiteral("//");
  int key = 0;
  if (PickGeoLocation(nullptr, GeoPickLeaf, code, key))
    setKey(s.Field, "ab_GeoLocKey", key);
}

void TAddrBookDD_DM::gl_NameValidate(TField* Sender) {
  // Only emptying the name by hand acts on the key; other typed text leaves it as it is. Without
  // the flag, a refresh that writes an empty name would clear the key just set.
  if (inGeoLocKey_ || !Sender->AsString().isEmpty())
    return;
  clearKey(Sender, "ab_GeoLocKey");
}

void TAddrBookDD_DM::ab_CoordValidate(TField* Sender) {
  // Coordinates are optional, so null skips the check.
  if (!Sender->IsNull())
    abddApp().RequireValidCoordinates(Sender->AsString());
}

void TAddrBookDD_DM::ab_CoordEditBtnClick(TObject* Sender) {
  TEllipsisSource s = EllipsisSourceOf(Sender);
  if (s.Field)
    EditCoordField(s.Field, s.Text);
}

bool TAddrBookDD_DM::EditCoordField(TField* field, QString& text) {
  return EditCoordFieldOf(field, text, "ab_GeoLocKey", "ab_Address");
}

// ---- the related entry of a relation ----

void TAddrBookDD_DM::nabr_ABKey2Validate(TField* Sender) {
  // Same pattern as gl_KeyValidate, with its own flag guarding nabr_SurnameFirmValidate.
  FlagScope scope(inABKey2_);
  if (!abddApp().UpdateJoinTableFields(QStringLiteral("_AddressBook"), QStringLiteral("ab_Key"), QString(), Sender))
    throw Exception(u(SAddrBookEntryGone));
}

void TAddrBookDD_DM::nabr_SurnameFirmEditBtnClick(TObject* Sender) {
  TEllipsisSource s = EllipsisSourceOf(Sender);
  if (!s.Field || !entryPicker())
    return;
  TField* current = s.Field->DataSet()->FindField(QStringLiteral("nabr_ABKey2"));
  // The picker starts from the present related entry, or from 0 when there is none, and hands its
  // choice back in the same variable.
  int key = current && !current->IsNull() ? current->AsInteger() : 0;
  if (entryPicker()(key))
    setKey(s.Field, "nabr_ABKey2", key);
}

void TAddrBookDD_DM::nabr_SurnameFirmValidate(TField* Sender) {
  if (inABKey2_ || !Sender->AsString().isEmpty())
    return;
  clearKey(Sender, "nabr_ABKey2");
}
