#include "accounting/breakdowns/ui/ArtSplitDD_DM.h"

#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmText.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initArtSplitDDResources() { Q_INIT_RESOURCE(breakdownsdd); }

TArtSplitDD_DM* ArtSplitDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TArtSplitDD_DM, TDataModule, CreatableFactory<TArtSplitDD_DM>(),
                   [](TClassBuilder<TArtSplitDD_DM>& b) {
                     b.MemberField("dd_ArtSplit", &TArtSplitDD_DM::dd_ArtSplit);
                     b.MemberField("dsd_ArtSplit", &TArtSplitDD_DM::dsd_ArtSplit);
                     b.Method("DataModuleCreate", &TArtSplitDD_DM::DataModuleCreate);
                   })

TArtSplitDD_DM::TArtSplitDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initArtSplitDDResources);
  if (!ArtSplitDD_DM)
    ArtSplitDD_DM = this;
}

TArtSplitDD_DM::~TArtSplitDD_DM() {
  if (ArtSplitDD_DM == this)
    ArtSplitDD_DM = nullptr;
}

QStringList TArtSplitDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/breakdownsdd/TArtSplitDD_DM.dfm"))};
}

void TArtSplitDD_DM::DataModuleCreate(TObject*) {
  if (!ArtBaseDD_DM)
    throw EDataDefError(QStringLiteral("Sys Error: TArtBaseDD_DM is made before TArtSplitDD_DM"));
  dsd_ArtSplit->MergeGroup(ArtBaseDD_DM->dsd_Art, true);
  // The line counts and sums of the voucher list: the report has its own.
  dsd_ArtSplit->RemoveJoinTable(QStringLiteral("_ATSSQ"));
  for (int i = 0; i < dsd_ArtSplit->Fields()->Count(); ++i)
    dsd_ArtSplit->Fields()->GetItem(i)->SetRequired(false);
  // The voucher list reads these on every row for its edits and its state
  // checks; the report writes no voucher back and checks no state, so it
  // reads them only where its form places them (tens of thousands of rows
  // carried each one for nobody).
  for (const char* name : {"art_State", "art_Version", "art_Dept"})
    if (TDDField* f = dsd_ArtSplit->FindField(QLatin1String(name)))
      f->AlwaysUsed = false;
  dd_ArtSplit->OnGetVDataInFrame = dd_ArtSplitGetVDataInFrame;
  dd_ArtSplit->OnGetVDataInTmpl = dd_ArtSplitGetVDataInTmpl;
}

void RegisterArtSplitDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TArtSplitDD_DM>(owner); });
  });
}
