/*
 * Makes four data modules for the breakdowns by detail levels: the subject is an account or a
 * detail, and the result is totals or grouped lines. The module classes are thin. Their
 * constructors register the class and resource and claim a global pointer, and their
 * DataModuleCreate passes its own data sets to one of two shared routines, prepareTotals or
 * prepareGrouped. Those routines add the common module's fields and install the header handlers,
 * so the common module has to be made first.
 */
#include "accounting/breakdowns/ui/DetLevelsDD_DM.h"

#include "accounting/breakdowns/ui/DetDet_n_DD_DM.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"

#include <mutex>

// These pointers do not own the modules. Each is null until the first instance of its class is
// constructed and again once that instance is destroyed, so users must allow for null.
TAccDetDD_DM* AccDetDD_DM = nullptr;
TAccTransDetDD_DM* AccTransDetDD_DM = nullptr;
TDetDetDD_DM* DetDetDD_DM = nullptr;
TDetTransDetDD_DM* DetTransDetDD_DM = nullptr;

// Each string is tied to a member pointer, but the compiler does not compare the two, so renaming
// a member in C++ leaves its registered name as it was.
VIVUR_DEFINE_CLASS(TAccDetDD_DM, TDataModule, CreatableFactory<TAccDetDD_DM>(), [](TClassBuilder<TAccDetDD_DM>& b) {
  b.MemberField("dd_AccDet", &TAccDetDD_DM::dd_AccDet);
  b.MemberField("dsd_Acc", &TAccDetDD_DM::dsd_Acc);
  b.MemberField("dsd_Det", &TAccDetDD_DM::dsd_Det);
  b.Method("DataModuleCreate", &TAccDetDD_DM::DataModuleCreate);
})
VIVUR_DEFINE_CLASS(TAccTransDetDD_DM, TDataModule, CreatableFactory<TAccTransDetDD_DM>(),
                   [](TClassBuilder<TAccTransDetDD_DM>& b) {
                     b.MemberField("dd_AccTransDet", &TAccTransDetDD_DM::dd_AccTransDet);
                     b.MemberField("dsd_Acc", &TAccTransDetDD_DM::dsd_Acc);
                     b.MemberField("dsd_Transes", &TAccTransDetDD_DM::dsd_Transes);
                     b.MemberField("dsd_DetBrf", &TAccTransDetDD_DM::dsd_DetBrf);
                     b.Method("DataModuleCreate", &TAccTransDetDD_DM::DataModuleCreate);
                     b.Method("ad_DetCodeEditBtnClick", &TAccTransDetDD_DM::ad_DetCodeEditBtnClick);
                   })
VIVUR_DEFINE_CLASS(TDetDetDD_DM, TDataModule, CreatableFactory<TDetDetDD_DM>(), [](TClassBuilder<TDetDetDD_DM>& b) {
  b.MemberField("dd_DetDet", &TDetDetDD_DM::dd_DetDet);
  b.MemberField("dsd_DetMst", &TDetDetDD_DM::dsd_DetMst);
  b.MemberField("dsd_Det", &TDetDetDD_DM::dsd_Det);
  b.Method("DataModuleCreate", &TDetDetDD_DM::DataModuleCreate);
})
VIVUR_DEFINE_CLASS(TDetTransDetDD_DM, TDataModule, CreatableFactory<TDetTransDetDD_DM>(),
                   [](TClassBuilder<TDetTransDetDD_DM>& b) {
                     b.MemberField("dd_DetTransDet", &TDetTransDetDD_DM::dd_DetTransDet);
                     b.MemberField("dsd_Det", &TDetTransDetDD_DM::dsd_Det);
                     b.MemberField("dsd_Transes", &TDetTransDetDD_DM::dsd_Transes);
                     b.MemberField("dsd_DetBrf", &TDetTransDetDD_DM::dsd_DetBrf);
                     b.Method("DataModuleCreate", &TDetTransDetDD_DM::DataModuleCreate);
                     b.Method("ad_DetCodeEditBtnClick", &TDetTransDetDD_DM::ad_DetCodeEditBtnClick);
                   })

namespace {

// Turns a module's class name into its resource path: "TAccDetDD_DM" gives
// ":/breakdownsdd/TAccDetDD_DM.dfm". The resource is set up by PrepareDetBreakdownDD in the
// constructors, so the text can be read only after that.
QString dfm(const char* name) { return DfmResourceText(QStringLiteral(":/breakdownsdd/%1.dfm").arg(QLatin1String(name))); }

// The first module of a class is the one the reports use.
template <class M>
void adopt(M*& global, M* self) {
  if (!global)
    global = self;
}
// Counterpart of adopt. The pointer is taken by reference so that the global itself is reset, and
// only by the instance it names; a later duplicate can be destroyed without disturbing the first.
template <class M>
void drop(M*& global, M* self) {
  if (global == self)
    global = nullptr;
}

// The flag must agree with the master that is passed: true merges the complete account fields,
// false the complete detail fields. Nothing here checks that the two fit together.
void merge(TDataSetDef* master, bool accounts) {
  TCommonDD_DM& c = DetBreakdownCommonDD();
  master->MergeGroup(accounts ? c.dsd_AccComplete : c.dsd_DetComplete, true);
}

// The totals: the breakdown detail's public fields and the 45 tag pairs,
// each unchosen tag reading as NULL.
void prepareTotals(TDataDef* dd, TDataSetDef* master, bool accounts, TDataSetDef* totals, int ddId) {
  TCommonDD_DM& c = DetBreakdownCommonDD();
  merge(master, accounts);
  c.ExpandDetGovFields(totals, true, false, QStringLiteral("ad_"), QString(), QStringLiteral("d"), 0, 0);
  // The callback is applied to the tag fields as they are expanded, which makes them start out as
  // NULL aggregates. The grouped lines have no such step.
  c.ExpandTransTags(totals, false, SetBreakdownTagFieldNull);
  c.ExpandAccTags(totals, false, false, QString(), QString(), SetBreakdownTagFieldNull);
  // The screen frame and the print template get handlers for the same number, so both answer
  // header fields by the same rule. A wrong ddId would leave the header values unanswered, because
  // the handler compares it with the holder's own number.
  dd->OnGetVDataInFrame = BreakdownHeaderOf(ddId);
  dd->OnGetVDataInTmpl = BreakdownHeaderOf(ddId);
}

// The grouped lines: the shared line fields and the breakdown detail's
// public fields, in the lines and in the fields a detail order may use.
void prepareGrouped(TDataDef* dd, TDataSetDef* master, bool accounts, TDataSetDef* lines, TDataSetDef* brief,
                    int ddId) {
  TCommonDD_DM& c = DetBreakdownCommonDD();
  c.ExpandGroup(c.dsd_TransComplete, lines);
  merge(master, accounts);
  const QString suffix = QString::fromUtf8(" تفکيک شده");
  // Both calls must keep the same prefix, suffix and alias, since a detail order works on the
  // brief set's fields while the rows come from the lines. A change to one belongs in the other
  // too.
  c.ExpandDetGovFields(lines, true, false, QStringLiteral("ad_"), suffix, QStringLiteral("d"), 0, 0);
  c.ExpandDetGovFields(brief, true, false, QStringLiteral("ad_"), suffix, QStringLiteral("d"), 0, 0);
  dd->OnGetVDataInFrame = BreakdownHeaderOf(ddId);
  dd->OnGetVDataInTmpl = BreakdownHeaderOf(ddId);
}

}  // namespace

TAccDetDD_DM::TAccDetDD_DM(TComponent* owner) : TDataModule(owner) {
  // Registration comes before the pointer is claimed, so if it raises, the global does not end up
  // naming a module whose construction failed.
  PrepareDetBreakdownDD(StaticClassInfo());
  adopt(AccDetDD_DM, this);
}
TAccDetDD_DM::~TAccDetDD_DM() { drop(AccDetDD_DM, this); }
QStringList TAccDetDD_DM::DfmResources() const { return {dfm("TAccDetDD_DM")}; }
// The members passed here are null until the module's fields have been filled, so this must not be
// called straight from the constructor.
void TAccDetDD_DM::DataModuleCreate(TObject*) { prepareTotals(dd_AccDet, dsd_Acc, true, dsd_Det, AccDetDDId); }

TAccTransDetDD_DM::TAccTransDetDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareDetBreakdownDD(StaticClassInfo());
  adopt(AccTransDetDD_DM, this);
}
TAccTransDetDD_DM::~TAccTransDetDD_DM() { drop(AccTransDetDD_DM, this); }
QStringList TAccTransDetDD_DM::DfmResources() const { return {dfm("TAccTransDetDD_DM")}; }
void TAccTransDetDD_DM::DataModuleCreate(TObject*) {
  prepareGrouped(dd_AccTransDet, dsd_Acc, true, dsd_Transes, dsd_DetBrf, AccTransDetDDId);
}
// The edit button's work is done by the common module's handler; without that module the click
// raises instead of following a null pointer.
void TAccTransDetDD_DM::ad_DetCodeEditBtnClick(TObject* Sender) {
  DetBreakdownCommonDD().tr_DetCodeEditBtnClick(Sender);
}

TDetDetDD_DM::TDetDetDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareDetBreakdownDD(StaticClassInfo());
  adopt(DetDetDD_DM, this);
}
TDetDetDD_DM::~TDetDetDD_DM() { drop(DetDetDD_DM, this); }
QStringList TDetDetDD_DM::DfmResources() const { return {dfm("TDetDetDD_DM")}; }
// The subject is a detail, hence false. Its fields go into dsd_DetMst, while dsd_Det receives the
// breakdown rows.
void TDetDetDD_DM::DataModuleCreate(TObject*) { prepareTotals(dd_DetDet, dsd_DetMst, false, dsd_Det, DetDetDDId); }

TDetTransDetDD_DM::TDetTransDetDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareDetBreakdownDD(StaticClassInfo());
  adopt(DetTransDetDD_DM, this);
}
TDetTransDetDD_DM::~TDetTransDetDD_DM() { drop(DetTransDetDD_DM, this); }
QStringList TDetTransDetDD_DM::DfmResources() const { return {dfm("TDetTransDetDD_DM")}; }
// In this class dsd_Det is the subject's master set, unlike in TDetDetDD_DM, where that name holds
// the totals. Swapping the arguments by analogy would compile, as both are TDataSetDef pointers.
void TDetTransDetDD_DM::DataModuleCreate(TObject*) {
  prepareGrouped(dd_DetTransDet, dsd_Det, false, dsd_Transes, dsd_DetBrf, DetTransDetDDId);
}
void TDetTransDetDD_DM::ad_DetCodeEditBtnClick(TObject* Sender) {
  DetBreakdownCommonDD().tr_DetCodeEditBtnClick(Sender);
}

// Repeated calls are harmless: the flag lets the four factories be registered a single time. No
// module is built here; each factory makes its module for the owner it is given.
void RegisterDetLevelsDDModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccDetDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TAccTransDetDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetDetDD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TDetTransDetDD_DM>(owner); });
  });
}
