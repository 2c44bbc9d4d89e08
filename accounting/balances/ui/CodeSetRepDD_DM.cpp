/*
 * Holds the definition module of the code-set balances and routes the header values its
 * definitions ask for. RegisterCodeSetRepDDModule hands over a factory; the constructor of the
 * made module readies the classes and the resource, and DataModuleCreate then hooks two callbacks
 * to the four definitions. On screen a question climbs to the enclosing frame, in a print to the
 * enclosing template. CodeSetRepDef reaches the definitions through the global CodeSetRepDD_DM, so
 * the module must exist first.
 */
#include "accounting/balances/ui/CodeSetRepDD_DM.h"

#include "accounting/accounts/ui/DetCSPrnTmpl.h"
#include "accounting/balances/ui/AccCSCDSFrame.h"
#include "accounting/balances/ui/AccCSPrnTmpl.h"
#include "core/DataDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TCodeSetRepDD_DM* CodeSetRepDD_DM = nullptr;

// Outside any namespace: the resource's initializer is a global function.
static void initCodeSetDDResources() { Q_INIT_RESOURCE(balancesdd); }

namespace {

// A header value asked by a control of a screen: the code-set frame around
// it answers.
void frameVData(TObject*, TComponent* comp, TVirtualField* field, QVariant& value) {
  if (!field)
    return;
  // The climb starts at the control itself and stops at the nearest frame; with no frame on the
  // owner chain, value stays as the caller passed it.
  for (TComponent* c = comp; c; c = c->Owner())
    if (auto* f = dynamic_cast<TCodeSetRepFrame*>(c)) {
      f->GetVirtualValue(field->ContentId, value);
      return;
    }
}

// In a print: the account template answers its own, the detail template
// its own.
void templateVData(TObject* sender, TComponent* comp, TVirtualField* field, QVariant& value) {
  // comp's whole owner chain is tried before sender's, so sender decides only when comp is null or
  // lies under no account template.
  if (!field)
    return;
  // The asking control, or the component it names, lies under the template.
  for (TComponent* start : {comp, dynamic_cast<TComponent*>(sender)})
    for (TComponent* c = start; c; c = c->Owner())
      if (auto* t = dynamic_cast<TAccCSPrnTmpl*>(c)) {
        t->GetVirtualValue(field->ContentId, value);
        return;
      }
  DetCSPrnGetVDataInTmpl(sender, comp, field, value);
}

}  // namespace

VIVUR_DEFINE_CLASS(TCodeSetRepDD_DM, TDataModule, CreatableFactory<TCodeSetRepDD_DM>(),
                   [](TClassBuilder<TCodeSetRepDD_DM>& b) {
                     using M = TCodeSetRepDD_DM;
                     // These strings are the component names the form text is matched by, so a
                     // renamed member keeps its string unless the form text changes too.
                     b.MemberField("dd_AccCS4", &M::dd_AccCS4);
                     b.MemberField("dd_AccCS8", &M::dd_AccCS8);
                     b.MemberField("dd_DetCS4", &M::dd_DetCS4);
                     b.MemberField("dd_DetCS8", &M::dd_DetCS8);
                     b.MemberField("dsd_AccCS4", &M::dsd_AccCS4);
                     b.MemberField("dsd_AccCS8", &M::dsd_AccCS8);
                     b.MemberField("dsd_DetCS4", &M::dsd_DetCS4);
                     b.MemberField("dsd_DetCS8", &M::dsd_DetCS8);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                   })

TCodeSetRepDD_DM::TCodeSetRepDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  static std::once_flag once;
  std::call_once(once, initCodeSetDDResources);
  RegisterClass(StaticClassInfo());
  // The first module made takes the global; a second instance leaves it alone, and the destructor
  // clears it only for its holder.
  if (!CodeSetRepDD_DM)
    CodeSetRepDD_DM = this;
}

TCodeSetRepDD_DM::~TCodeSetRepDD_DM() {
  if (CodeSetRepDD_DM == this)
    CodeSetRepDD_DM = nullptr;
}

QStringList TCodeSetRepDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/balancesdd/TCodeSetRepDD_DM.dfm"))};
}

void TCodeSetRepDD_DM::DataModuleCreate(TObject*) {
  // The four pointers must be filled by now, since the loop dereferences them.
  for (TDataDef* dd : {dd_AccCS4, dd_AccCS8, dd_DetCS4, dd_DetCS8}) {
    dd->OnGetVDataInFrame = frameVData;
    dd->OnGetVDataInTmpl = templateVData;
  }
}

TDataDef* CodeSetRepDef(bool detail, int cols8) {
  if (!CodeSetRepDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCodeSetRepDD_DM is not made"));
  TCodeSetRepDD_DM& m = *CodeSetRepDD_DM;
  // Any nonzero cols8 means eight columns: (false, 1) gives dd_AccCS8, (true, 0) gives dd_DetCS4.
  if (detail)
    return cols8 ? m.dd_DetCS8 : m.dd_DetCS4;
  return cols8 ? m.dd_AccCS8 : m.dd_AccCS4;
}

void RegisterCodeSetRepDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TCodeSetRepDD_DM>(owner); });
  });
}
