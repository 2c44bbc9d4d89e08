/*
 * Keeps one module of e-mail list definitions reachable through EmailDD_DM. The constructor
 * registers the classes and fills the global if it is still empty, RequireEmailDD creates on
 * demand, and the destructor clears the global only for the instance it points to.
 */
#include "office/mail/ui/EmailDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"

#include <mutex>

TEmailDD_DM* EmailDD_DM = nullptr;

static void initMailDDResources() { Q_INIT_RESOURCE(maildd); }

VIVUR_DEFINE_CLASS(TEmailDD_DM, TDataModule, CreatableFactory<TEmailDD_DM>(), [](TClassBuilder<TEmailDD_DM>& b) {
  b.MemberField("dd_EmailList", &TEmailDD_DM::dd_EmailList);
  b.MemberField("dsd_EmailList", &TEmailDD_DM::dsd_EmailList);
})

TEmailDD_DM::TEmailDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initMailDDResources);
  if (!EmailDD_DM)
    EmailDD_DM = this;
}

TEmailDD_DM::~TEmailDD_DM() {
  if (EmailDD_DM == this)
    EmailDD_DM = nullptr;
}

QStringList TEmailDD_DM::DfmResources() const { return {DfmResourceText(QStringLiteral(":/maildd/TEmailDD_DM.dfm"))}; }

TEmailDD_DM& RequireEmailDD(TComponent* owner) {
  if (!EmailDD_DM)
    Create<TEmailDD_DM>(owner);
  // Create's result is not needed: the constructor has set the global.
  return *EmailDD_DM;
}
