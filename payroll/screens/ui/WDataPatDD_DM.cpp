/*
 * Completes the payroll dataset patterns after they are loaded from the form resource, and routes
 * report-variable questions to the screen that can answer them. The registered factory makes the
 * module, the constructor publishes the first instance in a global pointer, and the creation
 * handler then adds the detail and address columns, hooks up their events, binds department
 * lookups and derives the read-only copies. That order matters, because the personnel copy is
 * taken from the finished editable pattern. Last, a function finding patterns by name is handed to
 * the data-definition runtime, and the destructor of the published instance takes it back.
 */
#include "payroll/screens/ui/WDataPatDD_DM.h"

#include "accounting/accounts/ui/DetAddressFields.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "platform/rtl/Exception.h"

#include <mutex>

// Set by the first instance constructed and reset by that same instance's destructor. WDataPatDD()
// throws while it is null.
TWDataPatDD_DM* WDataPatDD_DM = nullptr;

// A record dialog's frame hands the question to the frame that opened it;
// only a frame (or a template) of the pattern's own screen answers. A
// printed control is no child of its template's form: the template is found
// among the control's owners.
template <TWPatScreen Screen, bool Tmpl>
void TWDataPatDD_DM::GetPatVData(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  // This and the later early returns leave VData as the caller passed it, so an unanswered
  // question changes nothing.
  if (!VField)
    return;
  TComponent* asking = AComp;
  // AComp is kept when it is already a source. Otherwise the walk starts at ASender itself and
  // goes up its owners. If none of them is a source, AComp stays and takes the dialog path below.
  if (Tmpl && !dynamic_cast<IWPatVDataSource*>(asking))
    for (auto* c = dynamic_cast<TComponent*>(ASender); c; c = c->Owner())
      if (dynamic_cast<IWPatVDataSource*>(c)) {
        asking = c;
        break;
      }
  // A dialog opened from a dialog needs two hops to reach the screen's frame. The limit of 8 ends
  // the walk even if openers refer to each other in a ring, and a null opener ends it as well.
  for (int hops = 0; hops < 8 && asking; ++hops) {
    auto* dlg = dynamic_cast<IWPatRecordDialog*>(asking);
    if (!dlg)
      break;
    asking = dlg->WPatOpener();
  }
  auto* source = dynamic_cast<IWPatVDataSource*>(asking);
  // Both the screen and the template flag must match: the handler made for MainRep with Tmpl false
  // gives no answer when the source found is a MainRep print template.
  if (!source || source->WPatScreen() != Screen || source->IsWPatTemplate() != Tmpl)
    return;
  source->GetWPatReportVariable(VField->ContentId, VData);
}

// The strings are the published names by which the form resource refers to fields and handlers, so
// renaming one here means renaming it in the resource too.
VIVUR_DEFINE_CLASS(TWDataPatDD_DM, TDataModule, CreatableFactory<TWDataPatDD_DM>(),
                   [](TClassBuilder<TWDataPatDD_DM>& b) {
                     using M = TWDataPatDD_DM;
                     b.MemberField("dsd_WFixInfPat", &M::dsd_WFixInfPat);
                     b.MemberField("dsd_WMainInfPatRO", &M::dsd_WMainInfPatRO);
                     b.MemberField("dsd_WBPInfPatRO", &M::dsd_WBPInfPatRO);
                     b.MemberField("dsd_WBPWRInfPatRO", &M::dsd_WBPWRInfPatRO);
                     // dsd_WFixInfPatRO and dsd_WTransInfPatRO have no entry, because
                     // DataModuleCreate builds them in code instead of loading them.
                     b.MemberField("dsd_WTransInfPat", &M::dsd_WTransInfPat);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.MemberField("dd_WFixInfPat", &M::dd_WFixInfPat);
                     b.MemberField("dd_WPrePostMainRepPat", &M::dd_WPrePostMainRepPat);
                     b.MemberField("dd_WMainRepPat", &M::dd_WMainRepPat);
                     b.MemberField("dd_WWRInfPat", &M::dd_WWRInfPat);
                     b.MemberField("dd_WTransListPat", &M::dd_WTransListPat);
                     b.MemberField("dd_WFixTransesPat", &M::dd_WFixTransesPat);
                     b.MemberField("dd_WPostPat", &M::dd_WPostPat);
                     b.MemberField("dd_WBPWRInfPat", &M::dd_WBPWRInfPat);
                     b.MemberField("dd_WBPRepPat", &M::dd_WBPRepPat);
                     b.MemberField("dd_WFixMainRepPat", &M::dd_WFixMainRepPat);
                     b.MemberField("dd_WMainBPRepPat", &M::dd_WMainBPRepPat);
                     b.MemberField("dd_WPayBillPat", &M::dd_WPayBillPat);
                     b.MemberField("dd_WTransRepPat", &M::dd_WTransRepPat);
                     using S = TWPatScreen;
                     // One template body serves all these handlers; screen and template flag are
                     // fixed by the instantiation, not read from the sender. The pre-post,
                     // back-pay report and event report definitions have no handlers under their
                     // own names.
                     b.Method("dd_WFixInfPatGetVDataInFrame", &M::GetPatVData<S::FixInf, false>);
                     b.Method("dd_WFixInfPatGetVDataInTmpl", &M::GetPatVData<S::FixInf, true>);
                     b.Method("dd_WMainRepPatGetVDataInFrame", &M::GetPatVData<S::MainRep, false>);
                     b.Method("dd_WMainRepPatGetVDataInTmpl", &M::GetPatVData<S::MainRep, true>);
                     b.Method("dd_WWRInfPatGetVDataInFrame", &M::GetPatVData<S::WRInf, false>);
                     b.Method("dd_WWRInfPatGetVDataInTmpl", &M::GetPatVData<S::WRInf, true>);
                     b.Method("dd_WTransListPatGetVDataInFrame", &M::GetPatVData<S::TransList, false>);
                     b.Method("dd_WTransListPatGetVDataInTmpl", &M::GetPatVData<S::TransList, true>);
                     b.Method("dd_WFixTransesPatGetVDataInFrame", &M::GetPatVData<S::FixTranses, false>);
                     b.Method("dd_WFixTransesPatGetVDataInTmpl", &M::GetPatVData<S::FixTranses, true>);
                     // Post is registered for frames only, with no counterpart for print
                     // templates.
                     b.Method("dd_WPostPatGetVDataInFrame", &M::GetPatVData<S::Post, false>);
                     b.Method("dd_WBPWRInfPatGetVDataInFrame", &M::GetPatVData<S::BPWRInf, false>);
                     b.Method("dd_WBPWRInfPatGetVDataInTmpl", &M::GetPatVData<S::BPWRInf, true>);
                     b.Method("dd_WFixMainRepPatGetVDataInFrame", &M::GetPatVData<S::FixMainRep, false>);
                     b.Method("dd_WFixMainRepPatGetVDataInTmpl", &M::GetPatVData<S::FixMainRep, true>);
                     b.Method("dd_WMainBPRepPatGetVDataInFrame", &M::GetPatVData<S::MainBPRep, false>);
                     b.Method("dd_WMainBPRepPatGetVDataInTmpl", &M::GetPatVData<S::MainBPRep, true>);
                     b.Method("dd_WPayBillPatGetVDataInFrame", &M::GetPatVData<S::PayBill, false>);
                     b.Method("dd_WPayBillPatGetVDataInTmpl", &M::GetPatVData<S::PayBill, true>);
                     b.Method("fi_SurnameNameValidate", &M::fi_SurnameNameValidate);
                     b.Method("det_KeyValidate", &M::det_KeyValidate);
                     b.Method("det_CodeSetText", &M::det_CodeSetText);
                     b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
                     b.Method("det_NameValidate", &M::det_NameValidate);
                     b.Method("det_NameEditBtnClick", &M::det_NameEditBtnClick);
                     b.Method("ic_KeyValidate", &M::ic_KeyValidate);
                     b.Method("ic_CodeSetText", &M::ic_CodeSetText);
                     b.Method("ic_CodeEditBtnClick", &M::ic_CodeEditBtnClick);
                     b.Method("ic_NameValidate", &M::ic_NameValidate);
                     b.Method("ic_NameEditBtnClick", &M::ic_NameEditBtnClick);
                     b.Method("dpt_NumValidate", &M::dpt_NumValidate);
                     b.Method("bpi_BPLInserterValidate", &M::bpi_BPLInserterValidate);
                     b.Method("mi_MonthStrCalc", &M::mi_MonthStrCalc);
                     b.Method("ou_KeyValidate", &M::ou_KeyValidate);
                     b.Method("ou_CodeSetText", &M::ou_CodeSetText);
                     b.Method("ou_CodeEditBtnClick", &M::ou_CodeEditBtnClick);
                     b.Method("ou_NameValidate", &M::ou_NameValidate);
                     b.Method("ou_NameEditBtnClick", &M::ou_NameEditBtnClick);
                     b.Method("u_NumValidate", &M::u_NumValidate);
                     b.Method("wtr_FixKeyValidate", &M::wtr_FixKeyValidate);
                   })

static void initWDataPatDDResources() { Q_INIT_RESOURCE(wdatapatdd); }

namespace {

// A read-only copy of a designed pattern: its join tables, then its fields,
// each of which can no longer be edited nor sent back to the server.
TDataSetDef* readOnlyCopy(TComponent* owner, const TDataSetDef* from, const char* name, bool dropValidation) {
  auto* copy = Create<TDataSetDef>(owner);
  copy->SetName(QString::fromLatin1(name));
  copy->Desc = from->Desc;
  copy->TableName = from->TableName;
  copy->MergeJoinTables(from);
  copy->MergeFields(from);
  for (int i = 0; i < copy->Fields()->Count(); ++i) {
    TDDField* f = copy->Fields()->GetItem(i);
    f->SetAutoGenerateValue(TAutoRefreshFlag::arNone);
    // Empty provider flags keep the column out of the updates and key conditions built for the
    // server.
    f->ProviderFlags = TProviderFlags();
    f->ReadOnly = true;
    f->SetRequired(false);
    f->OnSetText.Clear();
    // The personnel copy is made with false and keeps its validation handlers; the wage event copy
    // is made with true and loses them. OnSetText goes in both cases.
    if (dropValidation)
      f->OnValidate.Clear();
    // A chooser is no use on a column that cannot change; the search form
    // still offers it where nothing else was said.
    if (f->GetEditStyle() == desEllipsis || f->GetEditStyle() == desEllipsisOnly) {
      // For example, a desEllipsis column with a neutral search style becomes desSimple for
      // editing and desEllipsis for searching. ab_DetName_Fix, whose search style was set to
      // desSimple beforehand, keeps that style.
      f->SetEditStyle(desSimple);
      if (f->GetSrchEditStyle() == desNeutral)
        f->SetSrchEditStyle(desEllipsis);
    }
  }
  return copy;
}

// The lookup columns of departments read the application's list.
void bindDeptLookups(TDataSetDef* def) {
  // A null definition is skipped quietly, since DataModuleCreate insists only on the two editable
  // patterns and passes the other ones unchecked.
  TAccCltApp* app = AccCltApp();
  if (!def || !app)
    return;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TDDField* f = def->Fields()->GetItem(i);
    if (f->Kind() == dfkLookUp && f->LookupKeyFields == QLatin1String("dpt_Num"))
      f->LookupDataSet = app->DeptsDS();
  }
}

// The merged group's columns as the personnel screens use them: the
// address row's keys always read, the detail's code and name typed or
// chosen here and never written themselves (the key is).
void adjustFixDetFields(TDataSetDef* def, TWDataPatDD_DM* dm) {
  // Gives null for a column the pattern does not hold, and each use below then skips that column.
  auto field = [def](const char* name) { return def->FindField(QLatin1String(name)); };
  // det_KeyValidate goes from the detail to its address and place through these two keys, so they
  // must be fetched even when no visible column asks for them.
  for (const char* name : {"ab_Key_Fix", "ab_GeoLocKey_Fix"})
    if (TDDField* f = field(name))
      f->AlwaysUsed = true;
  if (TDDField* f = field("ab_GeoLocCode_Fix"))
    f->CanGroup = true;
  // Typing is allowed, but the text is not what gets saved: codeSetText turns it into a key and
  // writes fi_DetKey, whose validation can then refill this column.
  if (TDDField* f = field("ab_DetCode_Fix")) {
    f->CanGroup = true;
    f->ReadOnly = false;
    f->ProviderFlags = TProviderFlags();
    f->SetEditStyle(desEllipsis);
    f->EllipsisHint = QString::fromUtf8(SWDetHint);
    // The handlers hold a plain pointer to the module, so they may run only while the module
    // exists.
    f->OnSetText = [dm](TField* s, const QString& t) { dm->det_CodeSetText(s, t); };
    f->OnEditBtnClick = [dm](TObject* s) { dm->det_CodeEditBtnClick(s); };
  }
  // The name works through its button. Its validation handler acts only on an emptied name, where
  // it clears the key; other text never selects a detail.
  if (TDDField* f = field("ab_DetName_Fix")) {
    f->ReadOnly = false;
    f->ProviderFlags = TProviderFlags();
    f->SetEditStyle(desEllipsisOnly);
    f->EllipsisHint = QString::fromUtf8(SWDetByNameHint);
    f->SetSrchEditStyle(desSimple);
    f->OnValidate = [dm](TField* s) { dm->det_NameValidate(s); };
    f->OnEditBtnClick = [dm](TObject* s) { dm->det_NameEditBtnClick(s); };
  }
}

}  // namespace

// The classes are registered here because the resource is read only after construction, and the
// loader has to find them by name.
TWDataPatDD_DM::TWDataPatDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // Qt needs Q_INIT_RESOURCE to be used outside any namespace, hence the free function. The once
  // flag keeps a second module instance from repeating the call.
  std::call_once(once, initWDataPatDDResources);
  // A later instance leaves the pointer alone, and for that reason does not install itself as the
  // pattern source either.
  if (!WDataPatDD_DM)
    WDataPatDD_DM = this;
}

TWDataPatDD_DM::~TWDataPatDD_DM() {
  if (WDataPatDD_DM == this) {
    WDataPatDD_DM = nullptr;
    // The installed function captured this module, so it has to be replaced by an empty one before
    // the patterns go away.
    SetWDDPatternSource({});
  }
}

QStringList TWDataPatDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/wdatapatdd/TWDataPatDD_DM.dfm"))};
}

TWDataPatDD_DM& WDataPatDD() {
  if (!WDataPatDD_DM)
    throw Exception(QStringLiteral("Sys Error: TWDataPatDD_DM is not made"));
  return *WDataPatDD_DM;
}

// Repeated calls add the factory just once. No module is made here; that happens when the factory
// is run with an owner.
void RegisterWDataPatDDModule() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TWDataPatDD_DM>(owner); }); });
}

void TWDataPatDD_DM::DataModuleCreate(TObject*) {
  // Must run after the resource is loaded: both patterns are used without further checks below.
  if (!dsd_WFixInfPat || !dsd_WTransInfPat)
    throw Exception(QStringLiteral("Sys Error: the payroll patterns are not loaded (TWDataPatDD_DM)."));
  // This has to come before adjustFixDetFields, which looks for the columns ending in _Fix and
  // silently skips those it cannot find.
  AddDetAddressFields(dsd_WFixInfPat, QStringLiteral("_Fix"), QString(), false, QStringLiteral("fi_DetKey"),
                      QStringLiteral("FI"), QString());
  adjustFixDetFields(dsd_WFixInfPat, this);
  for (TDataSetDef* def : {dsd_WFixInfPat, dsd_WMainInfPatRO, dsd_WBPInfPatRO, dsd_WBPWRInfPatRO})
    bindDeptLookups(def);
  // Taken only now, so that it starts from the completed columns. The changes that follow touch
  // the copy alone and leave the editable pattern as it is.
  dsd_WFixInfPatRO = readOnlyCopy(this, dsd_WFixInfPat, "dsd_WFixInfPatRO", false);
  if (TDDField* lu = dsd_WFixInfPatRO->FindField(QStringLiteral("fi_DeptNameLU")))
    lu->UsageCtrl = ducNone;
  // What the personnel screens read to check an edit (the detail's
  // address row, the unit's department) a list that edits nothing reads
  // only for a column or a condition: no join of the detail, the address
  // book or the unit otherwise.
  for (const char* name : {"ab_Key_Fix", "ab_GeoLocKey_Fix", "fi_OrgUnitDefDept"})
    if (TDDField* f = dsd_WFixInfPatRO->FindField(QLatin1String(name)))
      f->AlwaysUsed = false;
  dsd_WTransInfPatRO = readOnlyCopy(this, dsd_WTransInfPat, "dsd_WTransInfPatRO", true);
  // The payroll data definitions copy their fixed columns from here.
  if (WDataPatDD_DM == this)
    SetWDDPatternSource([this](const QString& name) -> const TDataSetDef* {
      // Names match without regard to case, so "DSD_WFIXINFPATRO" finds dsd_WFixInfPatRO. The
      // result is still the module's own object and must not be deleted by the caller.
      for (TDataSetDef* def : {dsd_WFixInfPat, dsd_WFixInfPatRO, dsd_WMainInfPatRO, dsd_WBPInfPatRO, dsd_WBPWRInfPatRO,
                               dsd_WTransInfPat, dsd_WTransInfPatRO})
        if (def && def->Name().compare(name, Qt::CaseInsensitive) == 0)
          return def;
      // An unknown name is no error here; the caller has to deal with the null.
      return nullptr;
    });
}
