#include "accounting/ledgers/ui/LedgerDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

VIVUR_DEFINE_CLASS(TLedgerDD_DM, TDataModule, nullptr, [](TClassBuilder<TLedgerDD_DM>& b) {
  b.MemberField("dsd_Transes", &TLedgerDD_DM::dsd_Transes);
  b.Method("DataModuleCreate", &TLedgerDD_DM::DataModuleCreate);
  b.Method("acc_CodeEditBtnClick", &TLedgerDD_DM::acc_CodeEditBtnClick);
  b.Method("det_CodeEditBtnClick", &TLedgerDD_DM::det_CodeEditBtnClick);
})

// Outside any namespace: the resource's initializer is a global function.
static void initLedgerDDResources() { Q_INIT_RESOURCE(ledgersdd); }

TLedgerDD_DM::TLedgerDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  static std::once_flag once;
  std::call_once(once, initLedgerDDResources);
}

void TLedgerDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the ledgers' definitions"));
  TCommonDD_DM& c = *CommonDD_DM;
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* dd = dynamic_cast<TDataDef*>(Components(i)))
      DataDef = dd;
    else if (auto* dsd = dynamic_cast<TDataSetDef*>(Components(i)); dsd && dsd != dsd_Transes)
      MasterDef = dsd;
  }
  if (!DataDef || !MasterDef || !dsd_Transes)
    throw Exception(QStringLiteral("Sys Error: a ledger definition module lacks its definitions"));
  const bool detail = MasterDef->TableName.compare(QLatin1String("_Dets"), Qt::CaseInsensitive) == 0;
  MasterDef->MergeGroup(detail ? c.dsd_DetComplete : c.dsd_AccComplete, true);
  // The line groups the definition names, each in its place.
  dsd_Transes->MergeGroup(c.dsd_ArtInTransBase, true);
  for (TDataSetDef* g : {c.dsd_TransBase, c.dsd_TransCurrUnit, c.dsd_TransOtherInf})
    if (g && dsd_Transes->FindField(g->Name()))
      dsd_Transes->MergeGroup(g, true);
  if (TDDField* code = MasterDef->FindField(detail ? QStringLiteral("det_Code") : QStringLiteral("acc_Code"))) {
    if (detail)
      code->OnEditBtnClick = [this](TObject* sender) { det_CodeEditBtnClick(sender); };
    else
      code->OnEditBtnClick = [this](TObject* sender) { acc_CodeEditBtnClick(sender); };
  }
  DataDef->OnGetVDataInFrame = TransMDRepGetVData;
  DataDef->OnGetVDataInTmpl = TransMDRepGetVData;
}

void TLedgerDD_DM::acc_CodeEditBtnClick(TObject* Sender) {
  if (CommonDD_DM)
    CommonDD_DM->acc_CodeEditBtnClick(Sender);
}

void TLedgerDD_DM::det_CodeEditBtnClick(TObject* Sender) {
  if (CommonDD_DM)
    CommonDD_DM->det_CodeEditBtnClick(Sender);
}

#define VIVUR_LEDGER_DD_IMPL(Name, DD, Master, File)                                            \
  Name* Name##Instance = nullptr;                                                               \
  VIVUR_DEFINE_CLASS(Name, TLedgerDD_DM, CreatableFactory<Name>(), [](TClassBuilder<Name>& b) { \
    b.MemberField(#DD, &Name::DD);                                                              \
    b.MemberField(#Master, &Name::Master);                                                      \
  })                                                                                            \
  Name::Name(TComponent* owner) : TLedgerDD_DM(owner) {                                         \
    RegisterClass(StaticClassInfo());                                                           \
    if (!Name##Instance)                                                                        \
      Name##Instance = this;                                                                    \
  }                                                                                             \
  Name::~Name() {                                                                               \
    if (Name##Instance == this)                                                                 \
      Name##Instance = nullptr;                                                                 \
  }                                                                                             \
  QStringList Name::DfmResources() const { return {DfmResourceText(QStringLiteral(File))}; }

VIVUR_LEDGER_DD_IMPL(TAccLedgerDD_DM, dd_AccLedger, dsd_Acc, ":/ledgersdd/TAccLedgerDD_DM.dfm")
VIVUR_LEDGER_DD_IMPL(TAccArtLedgerDD_DM, dd_AccArtLedger, dsd_Acc, ":/ledgersdd/TAccArtLedgerDD_DM.dfm")
VIVUR_LEDGER_DD_IMPL(TDetLedgerDD_DM, dd_DetLedger, dsd_Det, ":/ledgersdd/TDetLedgerDD_DM.dfm")
VIVUR_LEDGER_DD_IMPL(TDetArtLedgerDD_DM, dd_DetArtLedger, dsd_Det, ":/ledgersdd/TDetArtLedgerDD_DM.dfm")

TLedgerDD_DM& LedgerDD(bool detail, int ledgerKind) {
  TLedgerDD_DM* m = nullptr;
  if (detail)
    m = ledgerKind == 1 ? static_cast<TLedgerDD_DM*>(TDetArtLedgerDD_DMInstance) : TDetLedgerDD_DMInstance;
  else
    m = ledgerKind == 1 ? static_cast<TLedgerDD_DM*>(TAccArtLedgerDD_DMInstance) : TAccLedgerDD_DMInstance;
  if (!m)
    throw Exception(QStringLiteral("Sys Error: the ledgers' definition modules are not created"));
  return *m;
}

void RegisterLedgerDDModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccArtLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetLedgerDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetArtLedgerDD_DM>(owner); });
  });
}
