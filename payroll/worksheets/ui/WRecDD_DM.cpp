/*
 * Supplies the record views with their definitions and builds a manager for each view on request.
 * The module's constructor registers what its form resource needs, and DataModuleCreate then
 * completes the line patterns and adds the report variables. A Make method passes its view's
 * settings to make, and the new manager's BuildMasterDef derives the master and the lines from
 * them. The patterns must therefore be complete before a manager is made, since their fields are
 * merged into it at that point. When a frame or template is shown, the two handlers fetch report
 * variables from its parameters.
 */
#include "payroll/worksheets/ui/WRecDD_DM.h"

#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "payroll/definitions/ui/WZfdDefDlg.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/language/WFieldDef.h"
#include "payroll/runtime/ui/WDataSetDef.h"
#include "payroll/worksheets/ui/WBaseRecViews.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/TreePrnIndent.h"

#include <mutex>

// Points to the first module constructed and is null before and after its life; WRecDD() is the
// access that checks this.
TWRecDD_DM* WRecDD_DM = nullptr;

// Components and handlers are bound by these names when the .dfm is loaded, so a rename has to be
// made in both places.
VIVUR_DEFINE_CLASS(TWRecDD_DM, TDataModule, CreatableFactory<TWRecDD_DM>(), [](TClassBuilder<TWRecDD_DM>& b) {
  using M = TWRecDD_DM;
  b.MemberField("dsd_WBaseRecPat", &M::dsd_WBaseRecPat);
  b.MemberField("dsd_WValuesPat", &M::dsd_WValuesPat);
  b.MemberField("dsd_WNonBPRecPat", &M::dsd_WNonBPRecPat);
  b.MemberField("dsd_WBPRecPat", &M::dsd_WBPRecPat);
  b.MemberField("dd_WFixRecPat", &M::dd_WFixRecPat);
  b.MemberField("dd_WWRRecPat", &M::dd_WWRRecPat);
  b.MemberField("dd_WMainRecPat", &M::dd_WMainRecPat);
  b.MemberField("dd_WBPRecPat", &M::dd_WBPRecPat);
  b.MemberField("dd_WTransRecPat", &M::dd_WTransRecPat);
  b.MemberField("dd_WPrePostRecPat", &M::dd_WPrePostRecPat);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("dd_WRecGetVDataInFrame", &M::dd_WRecGetVDataInFrame);
  b.Method("dd_WRecGetVDataInTmpl", &M::dd_WRecGetVDataInTmpl);
})

static void initWRecDDResources() { Q_INIT_RESOURCE(wrecdd); }

namespace {

// Packs group numbers into a bit mask: groups 1 and 3 give 2 | 8 = 10. A number must be smaller
// than the bit width of unsigned.
constexpr unsigned wrdGroups(std::initializer_list<int> groups) {
  unsigned set = 0;
  for (int g : groups)
    set |= 1u << g;
  return set;
}

}  // namespace

// ---- the manager ----

void TWRecDDParams::Assign(const TWDDParams& source) {
  // A source of the plain base type leaves the two fields below as they were. DetailTemplate is
  // copied as a pointer, so the pattern must outlive the parameters.
  TWDDParams::Assign(source);
  if (const auto* s = dynamic_cast<const TWRecDDParams*>(&source)) {
    DetailTemplate = s->DetailTemplate;
    FixView = s->FixView;
  }
}

// The lines' definition is created without an owner, so the manager has to free it.
TWRecDDMngr::~TWRecDDMngr() {
  if (lines_)
    lines_->Free();
}

// Lets the base class build the master, then forces the value columns to be read and creates the
// lines beneath it.
void TWRecDDMngr::BuildMasterDef() {
  TWDDMngr::BuildMasterDef();
  const auto& p = static_cast<const TWRecDDParams&>(Params());
  TWDataSetDef* mst = MstDSD();
  // The lines read the value columns themselves, whether a form shows
  // them or not.
  for (int i = 0; i < mst->Fields()->Count(); ++i) {
    TDDField* f = mst->Fields()->GetItem(i);
    if (f->Kind() != dfkData)
      continue;
    // A column counts as a value column when its name parses to a prefix and no suffix. Personnel
    // columns are forced only with FixView: in the monthly view a wrkWR column is marked, while a
    // wrkFix column keeps the setting it had.
    int prefix = 0, num = 0, suffix = 0;
    ParseWFieldColName(f->FieldName, prefix, num, suffix);
    if (prefix == 0 || suffix != 0 || (prefix == wrkFix && !p.FixView))
      continue;
    f->AlwaysUsed = true;
  }
  // Every Make method passes a pattern, so a null here means that the pattern component itself was
  // not set.
  const TDataSetDef* tmpl = p.DetailTemplate;
  if (!tmpl)
    throw Exception(QStringLiteral("Sys Error: the record view's lines have no pattern (TWRecDDMngr)."));
  lines_ = Create<TWDataSetDef>(nullptr, this);
  lines_->SetName(QStringLiteral("WDDDetDSD"));
  lines_->Desc = tmpl->Desc;
  lines_->DSName = tmpl->DSName;
  lines_->TableName = tmpl->TableName;
  lines_->WhereClause = tmpl->WhereClause;
  // The lines are made on the client, so no master-detail condition may be added for them.
  lines_->SuppressAutoMD = true;
  // Must precede the loop below, which can mark only fields that are already there.
  lines_->MergeFields(tmpl);
  // The builder fills every column of the lines, whichever a form shows.
  for (int i = 0; i < lines_->Fields()->Count(); ++i)
    lines_->Fields()->GetItem(i)->AlwaysUsed = true;
  lines_->SetMasterDataSetDef(mst);
}

// ---- the module ----

TWRecDD_DM::TWRecDD_DM(TComponent* owner) : TDataModule(owner) {
  // Both registrations come before the form resource is read, which needs the classes by name.
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The Qt resource is registered explicitly, because one linked in from a static library may
  // otherwise not be found by DfmResources.
  static std::once_flag once;
  std::call_once(once, initWRecDDResources);
  if (!WRecDD_DM)
    WRecDD_DM = this;
}

TWRecDD_DM::~TWRecDD_DM() {
  // A second module never took the pointer, so its end must not clear it for the first.
  if (WRecDD_DM == this)
    WRecDD_DM = nullptr;
}

QStringList TWRecDD_DM::DfmResources() const { return {DfmResourceText(QStringLiteral(":/wrecdd/TWRecDD_DM.dfm"))}; }

TWRecDD_DM& WRecDD() {
  if (!WRecDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWRecDD_DM is not made"));
  return *WRecDD_DM;
}

// Registers a factory and makes no module itself; repeated calls do nothing.
void RegisterWRecDDModule() {
  static std::once_flag once;
  std::call_once(once,
                 [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWRecDD_DM>(owner); }); });
}

void RegisterWRecDefKind(int formKind, int actFlags, TWDDMngrFactory makeMngr, TFormDefFrameClass frame,
                         std::function<TPrnTemplate*(TComponent* owner, TDataDef* dataDef)> tmpl,
                         std::function<TBaseCDSFrame*(int transKindKey)> frameForKind) {
  // The arguments are put together when the dialog asks for them, not at registration. WRecDD_DM
  // is thus read late, and a kind can be registered before the module exists. The other values are
  // captured by copy.
  RegisterWDefKind(formKind, &TWZfdDefDlg::StaticClassInfo(), bool(tmpl),
                   [formKind, actFlags, makeMngr, frame, tmpl, frameForKind] {
                     TWDefDlgArgs a;
                     a.DepSet = actFlags;
                     a.Kind = formKind;
                     a.CreateWDDMngr = makeMngr;
                     a.DataModule = WRecDD_DM;
                     a.FrameClass = frame;
                     a.FrameForKind = frameForKind;
                     a.TemplateClass = tmpl;
                     return a;
                   });
}

// The order of the merges sets the order of the columns: the shared group first, then the values
// or the back-pay columns.
void TWRecDD_DM::DataModuleCreate(TObject*) {
  dsd_WNonBPRecPat->MergeFields(dsd_WBaseRecPat);
  dsd_WNonBPRecPat->MergeFields(dsd_WValuesPat);
  // The back-pay pattern's own columns follow the shared group.
  TDataSetDef* own = Create<TDataSetDef>(nullptr);
  struct Free {
    TDataSetDef* d;
    ~Free() { d->Free(); }
  } guard{own};
  // The back-pay columns are held in a temporary definition, because the Clear below would
  // otherwise lose them. The guard frees it even if a merge throws.
  own->MergeFields(dsd_WBPRecPat);
  dsd_WBPRecPat->Fields()->Clear();
  dsd_WBPRecPat->MergeFields(dsd_WBaseRecPat);
  dsd_WBPRecPat->MergeFields(own);
  for (TDataDef* dd : {dd_WFixRecPat, dd_WWRRecPat, dd_WMainRecPat, dd_WBPRecPat, dd_WTransRecPat, dd_WPrePostRecPat})
    TWBaseRecParams::AddReportVariables(dd);
}

// The one place where view settings become parameters. groups is a wrdGroups mask, 0 for a view
// that names no group besides baseGroup; transKindKey stays 0 except for events.
std::unique_ptr<TWRecDDMngr> TWRecDD_DM::make(TDataDef* dataDef, const char* caption, int baseGroup, unsigned groups,
                                              TDataSetDef* lines, bool fixView, int transKindKey) {
  TWRecDDParams p;
  p.DataDef = dataDef;
  p.MstDesc = QString::fromUtf8(caption);
  p.MstBaseGroup = baseGroup;
  p.MstGroups = groups;
  p.TransKindKey = transKindKey;
  p.DetailTemplate = lines;
  p.FixView = fixView;
  return TWDDMngr::New<TWRecDDMngr>(p);
}

// The one view with fixView on, as the personnel columns are its own values.
std::unique_ptr<TWRecDDMngr> TWRecDD_DM::MakeFixRecDDMngr() {
  return make(dd_WFixRecPat, "اطلاعات پرسنل", wrkFix, 0, dsd_WNonBPRecPat, true);
}

// The person is the base group here too, with the monthly variables added through the mask.
std::unique_ptr<TWRecDDMngr> TWRecDD_DM::MakeWRRecDDMngr() {
  return make(dd_WWRRecPat, "اطلاعات پرسنل", wrkFix, wrdGroups({wrkWR}), dsd_WNonBPRecPat, false);
}

std::unique_ptr<TWRecDDMngr> TWRecDD_DM::MakeTransRecDDMngr(int transKindKey) {
  return make(dd_WTransRecPat, "اطلاعات رخدادها", wrkTrans, wrdGroups({wrkFix}), dsd_WNonBPRecPat, false, transKindKey);
}

std::unique_ptr<TWRecDDMngr> TWRecDD_DM::MakeMainRecDDMngr() {
  return make(dd_WMainRecPat, "اطلاعات پرسنل", wrkMain, wrdGroups({wrkFix}), dsd_WNonBPRecPat, false);
}

// The one view on the back-pay line pattern, which does not include the shared value columns of
// dsd_WValuesPat.
std::unique_ptr<TWRecDDMngr> TWRecDD_DM::MakeBPRecDDMngr() {
  return make(dd_WBPRecPat, "اطلاعات پرسنل", wrkMain, wrdGroups({wrkFix, wrkMainDiff, wrkMainOther}), dsd_WBPRecPat,
              false);
}

// Personnel is the base but fixView is off, so BuildMasterDef forces no personnel value column.
std::unique_ptr<TWRecDDMngr> TWRecDD_DM::MakePrePostRecDDMngr() {
  return make(dd_WPrePostRecPat, "اطلاعات پرسنل", wrkFix, 0, dsd_WNonBPRecPat, false);
}

// In a frame the sender is the source. If it is none, or has no parameters yet, VData is left
// untouched.
void TWRecDD_DM::dd_WRecGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* source = dynamic_cast<IWRecVDataSource*>(ASender); source && source->RecParams())
    source->RecParams()->GetReportVariable(VField->ContentId, VData);
}

// In a print template the component is the source, not the sender. Variables of other components
// go to the general template lookup.
void TWRecDD_DM::dd_WRecGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* source = dynamic_cast<IWRecVDataSource*>(AComp); source && source->RecParams())
    source->RecParams()->GetReportVariable(VField->ContentId, VData);
  else
    GetPrnVarFromTemplate(ASender, AComp, VField, VData);
}
