/*
 * Makes the data definitions behind the two account breakdowns and keeps each module reachable
 * through a global pointer. A module's constructor registers what its form resource needs, and
 * DataModuleCreate then completes the loaded definitions with fields shared from CommonDD_DM,
 * which must already exist. Header values are not stored here: the definitions ask the showing
 * frame or template for them through statusOf.
 */
#include "accounting/breakdowns/ui/AccDet_n_DD_DM.h"

#include "accounting/breakdowns/ui/DetTransAccDD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

// Set by the first instance constructed and cleared by that same instance's destructor; null in
// between, so users must check.
TAccDet_n_DD_DM* AccDet_n_DD_DM = nullptr;
TAccTransDet_n_DD_DM* AccTransDet_n_DD_DM = nullptr;

VIVUR_DEFINE_CLASS(TAccDet_n_DD_DM, TDataModule, CreatableFactory<TAccDet_n_DD_DM>(),
                   [](TClassBuilder<TAccDet_n_DD_DM>& b) {
                     // No code below assigns these members, yet DataModuleCreate dereferences
                     // them: they are filled by name from the module's form resource. A renamed
                     // member therefore needs the same name there.
                     b.MemberField("dd_AccDet_n", &TAccDet_n_DD_DM::dd_AccDet_n);
                     b.MemberField("dsd_Acc", &TAccDet_n_DD_DM::dsd_Acc);
                     b.MemberField("dsd_Det", &TAccDet_n_DD_DM::dsd_Det);
                     b.Method("DataModuleCreate", &TAccDet_n_DD_DM::DataModuleCreate);
                   })
VIVUR_DEFINE_CLASS(TAccTransDet_n_DD_DM, TDataModule, CreatableFactory<TAccTransDet_n_DD_DM>(),
                   [](TClassBuilder<TAccTransDet_n_DD_DM>& b) {
                     b.MemberField("dd_AccTransDet_n", &TAccTransDet_n_DD_DM::dd_AccTransDet_n);
                     b.MemberField("dsd_Acc", &TAccTransDet_n_DD_DM::dsd_Acc);
                     b.MemberField("dsd_Transes", &TAccTransDet_n_DD_DM::dsd_Transes);
                     b.MemberField("dsd_DetBrf", &TAccTransDet_n_DD_DM::dsd_DetBrf);
                     b.Method("DataModuleCreate", &TAccTransDet_n_DD_DM::DataModuleCreate);
                     b.Method("ad_DetCodeEditBtnClick", &TAccTransDet_n_DD_DM::ad_DetCodeEditBtnClick);
                   })

// Outside any namespace: the resource's initializer is a global function.
static void initBreakdownsDDResources() { Q_INIT_RESOURCE(breakdownsdd); }

namespace {

// Raises a readable error instead of dereferencing null when the common module has not been made
// yet.
TCommonDD_DM& common() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the breakdowns' definitions"));
  return *CommonDD_DM;
}

// Runs in each constructor, before the form resource is read. The once flag is shared by both
// modules, so the Qt resource is initialised a single time whichever comes first.
void prepare(const TClassInfo& info) {
  RegisterDataDefClasses();
  RegisterClass(info);
  static std::once_flag once;
  std::call_once(once, initBreakdownsDDResources);
}

// A header field answered only to a frame or template of the family.
TGetVDataInCompEvent statusOf(int ddId) {
  // The id is captured by value, since the handler outlives this call. A holder showing another
  // definition is ignored and the value stays untouched: a frame for 126 gets nothing from the
  // handler made for 121.
  return [ddId](TObject* sender, TComponent* comp, TVirtualField* field, QVariant& value) {
    // The spreadsheet export asks with the template as the sender.
    const auto* holder = dynamic_cast<const IBreakdownStatusHolder*>(comp ? comp : dynamic_cast<TComponent*>(sender));
    if (holder && field && holder->BreakdownDDId() == ddId)
      GetBreakdownVirtualValue(holder->BreakdownStatus(), field->ContentId, value);
  };
}

// An unchosen tag is the constant NULL, out of GROUP BY and of every join.
void nullTag(TDDField* f) {
  f->SQLExpr = QStringLiteral("NULL");
  f->IsAggregate = true;
  f->AlwaysUsed = false;
}

}  // namespace

TAccDet_n_DD_DM::TAccDet_n_DD_DM(TComponent* owner) : TDataModule(owner) {
  prepare(StaticClassInfo());
  // A later instance does not take over the pointer.
  if (!AccDet_n_DD_DM)
    AccDet_n_DD_DM = this;
}

TAccDet_n_DD_DM::~TAccDet_n_DD_DM() {
  // Only the instance that the pointer names may clear it; destroying a second one must not hide
  // the first.
  if (AccDet_n_DD_DM == this)
    AccDet_n_DD_DM = nullptr;
}

QStringList TAccDet_n_DD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/breakdownsdd/TAccDet_n_DD_DM.dfm"))};
}

void TAccDet_n_DD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& c = common();
  dsd_Acc->MergeGroup(c.dsd_AccComplete, true);
  // The alias d has to match the SQL built for the lines, and the prefix ad_ forms the names that
  // TAccDetNParams::Apply looks up.
  c.ExpandDetGovFields(dsd_Det, true, false, QStringLiteral("ad_"), QString(), QStringLiteral("d"), 0, 0);
  c.ExpandTransTags(dsd_Det, false, nullTag);
  c.ExpandAccTags(dsd_Det, false, false, QString(), QString(), nullTag);
  // Frames and print templates ask through separate events, so both need the handler.
  dd_AccDet_n->OnGetVDataInFrame = statusOf(AccDetNDDId);
  dd_AccDet_n->OnGetVDataInTmpl = statusOf(AccDetNDDId);
}

TAccTransDet_n_DD_DM::TAccTransDet_n_DD_DM(TComponent* owner) : TDataModule(owner) {
  prepare(StaticClassInfo());
  if (!AccTransDet_n_DD_DM)
    AccTransDet_n_DD_DM = this;
}

TAccTransDet_n_DD_DM::~TAccTransDet_n_DD_DM() {
  if (AccTransDet_n_DD_DM == this)
    AccTransDet_n_DD_DM = nullptr;
}

QStringList TAccTransDet_n_DD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/breakdownsdd/TAccTransDet_n_DD_DM.dfm"))};
}

void TAccTransDet_n_DD_DM::DataModuleCreate(TObject*) {
  TCommonDD_DM& c = common();
  // The full set of voucher-line fields goes in first, then the breakdown's own detail is added
  // beside it under ad_.
  c.ExpandGroup(c.dsd_TransComplete, dsd_Transes);
  dsd_Acc->MergeGroup(c.dsd_AccComplete, true);
  const QString suffix = QString::fromUtf8(" تفکيک شده");
  c.ExpandDetGovFields(dsd_Transes, true, false, QStringLiteral("ad_"), suffix, QStringLiteral("d"), 0, 0);
  // Takes the same prefix, suffix and alias as the lines, so keep the two calls in step.
  c.ExpandDetGovFields(dsd_DetBrf, true, false, QStringLiteral("ad_"), suffix, QStringLiteral("d"), 0, 0);
  dd_AccTransDet_n->OnGetVDataInFrame = statusOf(AccTransDetNDDId);
  dd_AccTransDet_n->OnGetVDataInTmpl = statusOf(AccTransDetNDDId);
}

void TAccTransDet_n_DD_DM::ad_DetCodeEditBtnClick(TObject* Sender) { common().tr_DetCodeEditBtnClick(Sender); }

void RegisterAccDetNDDModules() {
  static std::once_flag once;
  // Repeated calls register nothing more. The lambdas only describe how to make the modules;
  // creation happens later, when the program runs them.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccDet_n_DD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccTransDet_n_DD_DM>(owner); });
  });
}
