/*
 * Keeps the one process-wide module that defines a person's pictures, and completes its master
 * definition from the personnel patterns' module. The merge is tried when the module is created
 * and again at each WFixImagesDD() call, until the patterns' module exists and the merge has
 * succeeded once. Screens should therefore go through WFixImagesDD(): the bare global pointer may
 * still lead to an unmerged master.
 */
#include "payroll/worksheets/ui/WFixImagesDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/screens/ui/WDataPatDD_DM.h"
#include "platform/data/DataTypes.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TWFixImagesDD_DM* WFixImagesDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TWFixImagesDD_DM, TDataModule, CreatableFactory<TWFixImagesDD_DM>(),
                   [](TClassBuilder<TWFixImagesDD_DM>& b) {
                     using M = TWFixImagesDD_DM;
                     b.MemberField("dd_WFixImages", &M::dd_WFixImages);
                     b.MemberField("dsd_WFI_FixInf", &M::dsd_WFI_FixInf);
                     b.MemberField("dsd_WFI_Images", &M::dsd_WFI_Images);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("u_NumValidate", &M::u_NumValidate);
                   })

static void initWFixImagesDDResources() { Q_INIT_RESOURCE(wfiximagesdd); }

TWFixImagesDD_DM::TWFixImagesDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initWFixImagesDDResources);
  // The first instance claims the global pointer and a later one leaves it alone; the destructor
  // clears it only when it still points at the instance being destroyed.
  if (!WFixImagesDD_DM)
    WFixImagesDD_DM = this;
}

TWFixImagesDD_DM::~TWFixImagesDD_DM() {
  if (WFixImagesDD_DM == this)
    WFixImagesDD_DM = nullptr;
}

QStringList TWFixImagesDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/wfiximagesdd/TWFixImagesDD_DM.dfm"))};
}

TWFixImagesDD_DM& WFixImagesDD() {
  if (!WFixImagesDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWFixImagesDD_DM is not made"));
  WFixImagesDD_DM->MergeMaster();
  return *WFixImagesDD_DM;
}

void RegisterWFixImagesDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWFixImagesDD_DM>(owner); });
  });
}

void TWFixImagesDD_DM::DataModuleCreate(TObject*) { MergeMaster(); }

void TWFixImagesDD_DM::MergeMaster() {
  // The patterns' module may come after this one: the first use merges.
  if (masterMerged_ || !WDataPatDD_DM)
    return;
  dsd_WFI_FixInf->MergeDef(WDataPatDD_DM->dsd_WFixInfPatRO);
  // The person stays as he is; his key names the row his pictures are
  // written under.
  if (TDDField* key = dsd_WFI_FixInf->FindField(QStringLiteral("fi_Key"))) {
    key->ProviderFlags = TProviderFlags(pfInWhere | pfInKey);
    key->AlwaysUsed = true;
  }
  // Set last, so that a merge which raises is tried again at the next use.
  masterMerged_ = true;
}

// Chooses the join by the field under check: fimg_Inserter refreshes the columns of alias ui,
// fimg_Modifier those of um, so the two users' names never mix. A field of another name ends in a
// silent Abort.
void TWFixImagesDD_DM::u_NumValidate(TField* Sender) {
  const QString& name = Sender->FieldName;
  QString join;
  if (name.compare(QLatin1String("fimg_Inserter"), Qt::CaseInsensitive) == 0)
    join = QStringLiteral("_Users ui");
  else if (name.compare(QLatin1String("fimg_Modifier"), Qt::CaseInsensitive) == 0)
    join = QStringLiteral("_Users um");
  else
    Abort();
  TAccCltApp* app = AccCltApp();
  if (!app || !app->UpdateJoinTableFields(join, QStringLiteral("u_Num"), QString(), Sender))
    throw Exception(QString::fromUtf8(SWUserNotFound));
}
