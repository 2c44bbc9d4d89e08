/*
 * Holds the data definitions behind the account-set and detail-set analyses as one shared data
 * module. Its layout is read from a compiled-in resource, and the creation event then adds the
 * accounting and detail columns and hooks up the report value callbacks.
 * RegisterSetAnalysisDDModule hands over the factory, CommonDD_DM must exist before the creation
 * event runs, and SetAnalysisDD gives access afterwards.
 */
#include "accounting/ledgers/ui/SetAnalysisDD_DM.h"

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TSetAnalysisDD_DM* SetAnalysisDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TSetAnalysisDD_DM, TDataModule, CreatableFactory<TSetAnalysisDD_DM>(),
                   [](TClassBuilder<TSetAnalysisDD_DM>& b) {
                     b.MemberField("dd_AccSetDet", &TSetAnalysisDD_DM::dd_AccSetDet);
                     b.MemberField("dsd_AccSet", &TSetAnalysisDD_DM::dsd_AccSet);
                     b.MemberField("dsd_AccSetDet", &TSetAnalysisDD_DM::dsd_AccSetDet);
                     b.MemberField("dd_DetSetAcc", &TSetAnalysisDD_DM::dd_DetSetAcc);
                     b.MemberField("dsd_DetSet", &TSetAnalysisDD_DM::dsd_DetSet);
                     b.MemberField("dsd_DetSetAcc", &TSetAnalysisDD_DM::dsd_DetSetAcc);
                     b.Method("DataModuleCreate", &TSetAnalysisDD_DM::DataModuleCreate);
                   })

// Outside any namespace: the resource's initializer is a global function.
static void initSetAnalysisDDResources() { Q_INIT_RESOURCE(ledgersdd); }

TSetAnalysisDD_DM::TSetAnalysisDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The resource is initialized once per process, however many instances are made; DfmResources
  // needs this done before it can read its text.
  static std::once_flag once;
  std::call_once(once, initSetAnalysisDDResources);
  // The first instance becomes the shared one; a second leaves the pointer alone, and the
  // destructor clears it only for the instance it points to.
  if (!SetAnalysisDD_DM)
    SetAnalysisDD_DM = this;
}

TSetAnalysisDD_DM::~TSetAnalysisDD_DM() {
  if (SetAnalysisDD_DM == this)
    SetAnalysisDD_DM = nullptr;
}

QStringList TSetAnalysisDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/ledgersdd/TSetAnalysisDD_DM.dfm"))};
}

void TSetAnalysisDD_DM::DataModuleCreate(TObject*) {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the set analyses' definitions"));
  TCommonDD_DM& c = *CommonDD_DM;
  // The member's columns come from the sub-select: no join of their own.
  const TDDFieldProc fromSubSelect = [](TDDField* f) { f->SetJoinTableName(QString()); };
  const QString x = QStringLiteral("X");
  c.ExpandAccGovFields(dsd_AccSetDet, true, false, QStringLiteral("asd_"), QString(), x, 0, false, fromSubSelect);
  c.ExpandAccTags(dsd_AccSetDet, true, false, QStringLiteral("asd_"), x, fromSubSelect);
  c.ExpandDetGovFields(dsd_DetSetAcc, true, false, QStringLiteral("dsd_"), QString(), x, 0, 0, fromSubSelect);
  // Both definitions use the same callback, for frames and templates alike.
  for (TDataDef* dd : {dd_AccSetDet, dd_DetSetAcc}) {
    dd->OnGetVDataInFrame = TransMDRepGetVData;
    dd->OnGetVDataInTmpl = TransMDRepGetVData;
  }
}

TSetAnalysisDD_DM& SetAnalysisDD() {
  // Raises instead of handing out a reference to nothing, so callers need no null test of their
  // own.
  if (!SetAnalysisDD_DM)
    throw Exception(QStringLiteral("Sys Error: TSetAnalysisDD_DM is not created"));
  return *SetAnalysisDD_DM;
}

void RegisterSetAnalysisDDModule() {
  // Repeated calls register the factory only once.
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TSetAnalysisDD_DM>(owner); });
  });
}
