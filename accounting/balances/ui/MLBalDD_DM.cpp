/*
 * Owns the data definitions of three balance reports and wires them up. The constructor registers
 * the definition classes and the embedded resource that DfmResources reads; DataModuleCreate
 * expands the tag fields through the common module, which must already exist, and attaches the
 * header-value handlers. Those handlers find the displaying frame or template by walking up the
 * component owners. Other code can reach the module through MLBalDD, which raises until an
 * instance has been made.
 */
#include "accounting/balances/ui/MLBalDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TMLBalDD_DM* MLBalDD_DM = nullptr;

// Outside any namespace: the resource's initializer is a global function.
static void initMLBalDDResources() { Q_INIT_RESOURCE(balancesdd); }

VIVUR_DEFINE_CLASS(TMLBalDD_DM, TDataModule, CreatableFactory<TMLBalDD_DM>(), [](TClassBuilder<TMLBalDD_DM>& b) {
  b.MemberField("dd_MLBal", &TMLBalDD_DM::dd_MLBal);
  b.MemberField("dsd_MLBal", &TMLBalDD_DM::dsd_MLBal);
  b.MemberField("dd_TBL", &TMLBalDD_DM::dd_TBL);
  b.MemberField("dsd_TBL", &TMLBalDD_DM::dsd_TBL);
  b.MemberField("dd_APBal", &TMLBalDD_DM::dd_APBal);
  b.MemberField("dsd_APBal", &TMLBalDD_DM::dsd_APBal);
  b.Method("DataModuleCreate", &TMLBalDD_DM::DataModuleCreate);
  b.Method("ap_CodeEditBtnClick", &TMLBalDD_DM::ap_CodeEditBtnClick);
})

namespace {

TCommonDD_DM& mbddCommon() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the grouped balances' definitions"));
  return *CommonDD_DM;
}

// The calculators write the tag values: the server selects none.
void tagFieldNull(TDDField* f) {
  f->SQLExpr = QStringLiteral("NULL");
  f->AlwaysUsed = false;
}

// Makes a handler bound to one definition id. The search ends at the nearest holder even when its
// id differs, and value is then left alone: a holder answering 388 gives nothing to the handler
// made for 459.
TGetVDataInCompEvent headerOf(int ddId) {
  return [ddId](TObject* sender, TComponent* comp, TVirtualField* field, QVariant& value) {
    // The asking control or one of its owners, else the sender's: the
    // frame or template.
    for (TComponent* start : {comp, dynamic_cast<TComponent*>(sender)})
      for (TComponent* c = start; c && field; c = c->Owner())
        if (const auto* holder = dynamic_cast<const IGroupedBalHeader*>(c)) {
          if (holder->GroupedBalDDId() == ddId)
            holder->GetGroupedBalValue(field->ContentId, value);
          return;
        }
  };
}

}  // namespace

TMLBalDD_DM::TMLBalDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initMLBalDDResources);
  // The first instance becomes the shared one; a later instance leaves the pointer alone, and the
  // destructor clears it only if it points to the object being destroyed.
  if (!MLBalDD_DM)
    MLBalDD_DM = this;
}

TMLBalDD_DM::~TMLBalDD_DM() {
  if (MLBalDD_DM == this)
    MLBalDD_DM = nullptr;
}

QStringList TMLBalDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/balancesdd/TMLBalDD_DM.dfm"))};
}

void TMLBalDD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& c = mbddCommon();
  for (TDataSetDef* def : {dsd_MLBal, dsd_TBL}) {
    c.ExpandTransTags(def, false, tagFieldNull);
    c.ExpandAccTags(def, false, false, QString(), QString(), tagFieldNull);
  }
  c.ExpandTransTags(dsd_APBal, false, tagFieldNull);
  // No callback is passed here, so tagFieldNull does not blank the account tag fields of
  // dsd_APBal, whose rows are read with the account joined.
  c.ExpandAccTags(dsd_APBal, false, false, QString(), QString());
  dd_MLBal->OnGetVDataInFrame = headerOf(MLBalDDId);
  dd_MLBal->OnGetVDataInTmpl = headerOf(MLBalDDId);
  dd_TBL->OnGetVDataInFrame = headerOf(TBLDDId);
  dd_TBL->OnGetVDataInTmpl = headerOf(TBLDDId);
  dd_APBal->OnGetVDataInFrame = headerOf(APBalDDId);
  dd_APBal->OnGetVDataInTmpl = headerOf(APBalDDId);
}

void TMLBalDD_DM::ap_CodeEditBtnClick(TObject* Sender) { mbddCommon().ap_CodeEditBtnClick(Sender); }

TMLBalDD_DM& MLBalDD() {
  if (!MLBalDD_DM)
    throw Exception(QStringLiteral("Sys Error: the grouped balances' definitions are not made"));
  return *MLBalDD_DM;
}

void RegisterMLBalDDModule() {
  static std::once_flag once;
  // Repeated calls register the factory once.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TMLBalDD_DM>(owner); });
  });
}
