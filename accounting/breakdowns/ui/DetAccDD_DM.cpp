/*
 * Builds the two definition modules behind the detail-by-accounts reports, one for the totals and
 * one for the grouped lines. Each takes its layout from a form resource, and its DataModuleCreate
 * then widens the datasets with fields from the shared common module and attaches the header
 * callbacks. The constructors publish each module in a global pointer, which the report code reads
 * through DetAccDataDef, so a module must exist before a report's parameters are constructed.
 */
#include "accounting/breakdowns/ui/DetAccDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"

#include <mutex>

TDetAccDD_DM* DetAccDD_DM = nullptr;
TDetTransAccDD_DM* DetTransAccDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TDetAccDD_DM, TDataModule, CreatableFactory<TDetAccDD_DM>(), [](TClassBuilder<TDetAccDD_DM>& b) {
  // The pointers start as null and DataModuleCreate uses them without a test, so loading has to
  // fill them under these names before it runs.
  b.MemberField("dd_DetAcc", &TDetAccDD_DM::dd_DetAcc);
  b.MemberField("dsd_Det", &TDetAccDD_DM::dsd_Det);
  b.MemberField("dsd_Acc", &TDetAccDD_DM::dsd_Acc);
  b.Method("DataModuleCreate", &TDetAccDD_DM::DataModuleCreate);
})
VIVUR_DEFINE_CLASS(TDetTransAccDD_DM, TDataModule, CreatableFactory<TDetTransAccDD_DM>(),
                   [](TClassBuilder<TDetTransAccDD_DM>& b) {
                     b.MemberField("dd_DetTransAcc", &TDetTransAccDD_DM::dd_DetTransAcc);
                     b.MemberField("dsd_Det", &TDetTransAccDD_DM::dsd_Det);
                     b.MemberField("dsd_Transes", &TDetTransAccDD_DM::dsd_Transes);
                     b.MemberField("dsd_AccBrf", &TDetTransAccDD_DM::dsd_AccBrf);
                     b.Method("DataModuleCreate", &TDetTransAccDD_DM::DataModuleCreate);
                     b.Method("ad_AccCodeEditBtnClick", &TDetTransAccDD_DM::ad_AccCodeEditBtnClick);
                   })

TDetAccDD_DM::TDetAccDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareDetBreakdownDD(StaticClassInfo());
  // The first live instance holds the global; a second one leaves it alone, and the destructor
  // clears it only when it points at the object being destroyed.
  if (!DetAccDD_DM)
    DetAccDD_DM = this;
}

TDetAccDD_DM::~TDetAccDD_DM() {
  if (DetAccDD_DM == this)
    DetAccDD_DM = nullptr;
}

QStringList TDetAccDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/breakdownsdd/TDetAccDD_DM.dfm"))};
}

void TDetAccDD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& c = DetBreakdownCommonDD();
  dsd_Det->MergeGroup(c.dsd_DetComplete, true);
  c.ExpandAccGovFields(dsd_Acc, true, false, QStringLiteral("ad_"), QString(), QStringLiteral("a"), 0, false);
  // The tags group the rows only when chosen (SetDetAccJoins).
  c.ExpandTransTags(dsd_Acc, false, SetBreakdownTagFieldNull);
  c.ExpandAccTags(dsd_Acc, false, false, QString(), QString(), SetBreakdownTagFieldNull);
  dd_DetAcc->OnGetVDataInFrame = BreakdownHeaderOf(DetAccDDId);
  dd_DetAcc->OnGetVDataInTmpl = BreakdownHeaderOf(DetAccDDId);
}

TDetTransAccDD_DM::TDetTransAccDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareDetBreakdownDD(StaticClassInfo());
  if (!DetTransAccDD_DM)
    DetTransAccDD_DM = this;
}

TDetTransAccDD_DM::~TDetTransAccDD_DM() {
  if (DetTransAccDD_DM == this)
    DetTransAccDD_DM = nullptr;
}

QStringList TDetTransAccDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/breakdownsdd/TDetTransAccDD_DM.dfm"))};
}

void TDetTransAccDD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& c = DetBreakdownCommonDD();
  c.ExpandGroup(c.dsd_TransComplete, dsd_Transes);
  dsd_Det->MergeGroup(c.dsd_DetComplete, true);
  const QString suffix = QString::fromUtf8(" تفکيک شده");
  // Both datasets get the same expansion arguments, which keeps the account fields of the lines
  // and of dsd_AccBrf in step.
  for (TDataSetDef* d : {dsd_Transes, dsd_AccBrf}) {
    c.ExpandAccGovFields(d, true, false, QStringLiteral("ad_"), suffix, QStringLiteral("a"), 0, false);
    c.ExpandAccTags(d, true, false, QStringLiteral("ad_"), QStringLiteral("a"));
  }
  dd_DetTransAcc->OnGetVDataInFrame = BreakdownHeaderOf(DetTransAccDDId);
  dd_DetTransAcc->OnGetVDataInTmpl = BreakdownHeaderOf(DetTransAccDDId);
}

void TDetTransAccDD_DM::ad_AccCodeEditBtnClick(TObject* Sender) {
  DetBreakdownCommonDD().tr_AccCodeEditBtnClick(Sender);
}

void RegisterDetAccDDModules() {
  static std::once_flag once;
  // A repeated call does nothing, so neither factory is registered twice.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetAccDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetTransAccDD_DM>(owner); });
  });
}
