/*
 * Makes the two data modules that hold the totals and the grouped-lines definitions of a detail
 * broken down by one detail number. Each constructor registers what the module needs and claims
 * the global pointer if it is still free. DataModuleCreate then completes the definitions with
 * fields from the common module, which must exist by that time, and hooks up the header values.
 * The helper functions in between also serve the modules that break down by detail levels.
 */
#include "accounting/breakdowns/ui/DetDet_n_DD_DM.h"

#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TDetDet_n_DD_DM* DetDet_n_DD_DM = nullptr;
TDetTransDet_n_DD_DM* DetTransDet_n_DD_DM = nullptr;

VIVUR_DEFINE_CLASS(TDetDet_n_DD_DM, TDataModule, CreatableFactory<TDetDet_n_DD_DM>(),
                   [](TClassBuilder<TDetDet_n_DD_DM>& b) {
                     b.MemberField("dd_DetDet_n", &TDetDet_n_DD_DM::dd_DetDet_n);
                     b.MemberField("dsd_DetMst", &TDetDet_n_DD_DM::dsd_DetMst);
                     b.MemberField("dsd_Det", &TDetDet_n_DD_DM::dsd_Det);
                     b.Method("DataModuleCreate", &TDetDet_n_DD_DM::DataModuleCreate);
                   })
VIVUR_DEFINE_CLASS(TDetTransDet_n_DD_DM, TDataModule, CreatableFactory<TDetTransDet_n_DD_DM>(),
                   [](TClassBuilder<TDetTransDet_n_DD_DM>& b) {
                     b.MemberField("dd_DetTransDet_n", &TDetTransDet_n_DD_DM::dd_DetTransDet_n);
                     b.MemberField("dsd_Det", &TDetTransDet_n_DD_DM::dsd_Det);
                     b.MemberField("dsd_Transes", &TDetTransDet_n_DD_DM::dsd_Transes);
                     b.MemberField("dsd_DetBrf", &TDetTransDet_n_DD_DM::dsd_DetBrf);
                     b.Method("DataModuleCreate", &TDetTransDet_n_DD_DM::DataModuleCreate);
                     b.Method("ad_DetCodeEditBtnClick", &TDetTransDet_n_DD_DM::ad_DetCodeEditBtnClick);
                   })

// Outside any namespace: the resource's initializer is a global function.
static void initDetDetNDDResources() { Q_INIT_RESOURCE(breakdownsdd); }

// DataModuleCreate asks for this before it touches a definition, so a wrong creation order raises
// here and leaves the module's data sets unchanged.
TCommonDD_DM& DetBreakdownCommonDD() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the detail breakdowns' definitions"));
  return *CommonDD_DM;
}

// Runs in each module's constructor, because DfmResources later reads its text from the resource
// set up here. The class registrations are repeated for each instance; the once flag is shared by
// the modules and covers only the resource.
void PrepareDetBreakdownDD(const TClassInfo& info) {
  RegisterDataDefClasses();
  RegisterClass(info);
  static std::once_flag once;
  std::call_once(once, initDetDetNDDResources);
}

// The handler keeps its own copy of ddId, so it can be stored in a definition. A component that is
// no status holder, a null field or another definition's number leaves value untouched: the
// handler made for 122 gives no answer to a frame whose BreakdownDDId is 127.
TGetVDataInCompEvent BreakdownHeaderOf(int ddId) {
  return [ddId](TObject*, TComponent* comp, TVirtualField* field, QVariant& value) {
    const auto* holder = dynamic_cast<const IBreakdownStatusHolder*>(comp);
    if (holder && field && holder->BreakdownDDId() == ddId)
      GetBreakdownVirtualValue(holder->BreakdownStatus(), field->ContentId, value);
  };
}

void SetBreakdownTagFieldNull(TDDField* f) {
  f->SQLExpr = QStringLiteral("NULL");
  f->IsAggregate = true;
  f->AlwaysUsed = false;
}

TDetDet_n_DD_DM::TDetDet_n_DD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareDetBreakdownDD(StaticClassInfo());
  if (!DetDet_n_DD_DM)
    DetDet_n_DD_DM = this;
}

TDetDet_n_DD_DM::~TDetDet_n_DD_DM() {
  // A second instance never took the pointer, so its end must not clear the one still in use.
  if (DetDet_n_DD_DM == this)
    DetDet_n_DD_DM = nullptr;
}

QStringList TDetDet_n_DD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/breakdownsdd/TDetDet_n_DD_DM.dfm"))};
}

// Dereferences the data sets and the definition, which start as null, so it may run only after
// those members have been filled.
void TDetDet_n_DD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& c = DetBreakdownCommonDD();
  dsd_DetMst->MergeGroup(c.dsd_DetComplete, true);
  c.ExpandDetGovFields(dsd_Det, true, false, QStringLiteral("ad_"), QString(), QStringLiteral("d"), 0, 0);
  c.ExpandTransTags(dsd_Det, false, SetBreakdownTagFieldNull);
  c.ExpandAccTags(dsd_Det, false, false, QString(), QString(), SetBreakdownTagFieldNull);
  dd_DetDet_n->OnGetVDataInFrame = BreakdownHeaderOf(DetDetNDDId);
  dd_DetDet_n->OnGetVDataInTmpl = BreakdownHeaderOf(DetDetNDDId);
}

TDetTransDet_n_DD_DM::TDetTransDet_n_DD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareDetBreakdownDD(StaticClassInfo());
  if (!DetTransDet_n_DD_DM)
    DetTransDet_n_DD_DM = this;
}

TDetTransDet_n_DD_DM::~TDetTransDet_n_DD_DM() {
  if (DetTransDet_n_DD_DM == this)
    DetTransDet_n_DD_DM = nullptr;
}

QStringList TDetTransDet_n_DD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/breakdownsdd/TDetTransDet_n_DD_DM.dfm"))};
}

void TDetTransDet_n_DD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& c = DetBreakdownCommonDD();
  c.ExpandGroup(c.dsd_TransComplete, dsd_Transes);
  // Here dsd_Det is the subject and takes the master's fields, while in the totals module the same
  // name holds the breakdown rows.
  dsd_Det->MergeGroup(c.dsd_DetComplete, true);
  // The lines and the brief set receive the same prefix, suffix and alias, so keep the two calls
  // alike. The leading space belongs to the suffix.
  const QString suffix = QString::fromUtf8(" تفکيک شده");
  c.ExpandDetGovFields(dsd_Transes, true, false, QStringLiteral("ad_"), suffix, QStringLiteral("d"), 0, 0);
  c.ExpandDetGovFields(dsd_DetBrf, true, false, QStringLiteral("ad_"), suffix, QStringLiteral("d"), 0, 0);
  dd_DetTransDet_n->OnGetVDataInFrame = BreakdownHeaderOf(DetTransDetNDDId);
  dd_DetTransDet_n->OnGetVDataInTmpl = BreakdownHeaderOf(DetTransDetNDDId);
}

void TDetTransDet_n_DD_DM::ad_DetCodeEditBtnClick(TObject* Sender) {
  DetBreakdownCommonDD().tr_DetCodeEditBtnClick(Sender);
}

void RegisterDetDetNDDModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Only a factory is registered here; the module is made when that factory is called. The
    // return type is spelled out because Create yields the derived class.
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetDet_n_DD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetTransDet_n_DD_DM>(owner); });
  });
}
