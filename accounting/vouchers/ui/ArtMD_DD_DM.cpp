/*
 * Completes the voucher definitions when their module is made and ties the handler names in the
 * definition text to functions supplied at run time. The constructor prepares classes and
 * resource, DfmResources checks the handler names of the text, and DataModuleCreate merges shared
 * field groups into the definition of each voucher kind. Handlers live in one process-wide table
 * keyed by lower-case name: SetArtMDHandler fills a slot, and functions bound earlier find the new
 * handler at their next call. The common definitions must exist before DataModuleCreate runs.
 */
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtMDHandlers.h"

#include "accounting/vouchers/ui/ArtBaseDD_DM.h"
#include "accounting/vouchers/ui/ArtKDM.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/DfmText.h"
#include "ui/framework/VivURParams.h"

#include <QHash>
#include <any>
#include <mutex>
#include <typeinfo>

// Q_INIT_RESOURCE declares an external function, so it has to be expanded outside any namespace;
// that is why this wrapper stands before the anonymous one.
static void initVouchersDDResources() { Q_INIT_RESOURCE(vouchersdd); }

TArtMD_DD_DM* ArtMD_DD_DM = nullptr;

namespace {

// ---- the handler table

// The handlers the definitions name, by event kind.
const char* const kNotifyNames[] = {
    "art_UserNumValidate",     "tr_AccCodeValidate",       "tr_AccNameValidate",      "tr_DetCodeValidate",
    "tr_DetNameValidate",      "tr_AccKeyValidate",        "tr_DetKeyValidate",       "art_OpCenterKeyValidate",
    "op_CodeValidate",         "tr_CFCDocKeyValidate",     "tr_CFCWizAccKeyValidate", "tr_CFCWizAccCodeValidate",
    "tr_CFCWizDetKeyValidate", "tr_CFCWizDetCodeValidate", "tr_CFCWizDocKeyValidate",
};
// The array a name stands in decides its handler type, both in slots() and in the class
// registration below. A name belongs in one array only: a second insert under the same key would
// replace the slot's type.
const char* const kEditBtnNames[] = {
    "art_DescEditBtnClick",         "tr_AccCodeEditBtnClick",       "tr_AccNameEditBtnClick",
    "tr_DescEditBtnClick",          "tr_DetCodeEditBtnClick",       "tr_DetNameEditBtnClick",
    "CLRNumEditBtnClick",           "op_CodeEditBtnClick",          "tr_CurrAmountEditBtnClick",
    "cfcd_NumEditBtnClick",         "tr_CFCWizAccCodeEditBtnClick", "tr_CFCWizAccNameEditBtnClick",
    "tr_CFCWizDetCodeEditBtnClick", "tr_CFCWizDetNameEditBtnClick", "tr_CFCWizCurrAmountEditBtnClick",
};
const char* const kSetTextNames[] = {"tr_AmountSetText"};
const char* const kDecideNames[] = {"ap_TransOpTagsDecideByValue", "ap_TransManTagsDecideByValue"};
const char* const kCalcNames[] = {"art_BaseNumCalc"};

struct Slot {
  const std::type_info* Type;
  std::any Fn;  // the std::function of Type, or empty
};

// Built whole at the first call, so it does not depend on the start-up order of other translation
// units. Keys are lower case, hence a name is lowered before it is looked up.
QHash<QString, Slot>& slots() {
  static QHash<QString, Slot> table = [] {
    QHash<QString, Slot> t;
    auto add = [&t](const auto& names, const std::type_info& type) {
      for (const char* n : names)
        t.insert(QString::fromLatin1(n).toLower(), Slot{&type, {}});
    };
    add(kNotifyNames, typeid(TArtFieldNotify));
    add(kEditBtnNames, typeid(TArtEditBtnClick));
    add(kSetTextNames, typeid(TArtFieldSetText));
    add(kDecideNames, typeid(TArtDecideByValue));
    add(kCalcNames, typeid(TArtFieldCalc));
    return t;
  }();
  return table;
}

// Replaces or clears the function of an existing slot and never inserts, which keeps the slot
// addresses held by bound functions valid. F comes from the SetArtMDHandler overload, so the kind
// check compares the caller's signature with the array the name stands in: a button function given
// for tr_AccCodeValidate raises.
template <class F>
void setSlot(const QString& name, F fn) {
  auto it = slots().find(name.toLower());
  if (it == slots().end())
    throw EDataDefError(QStringLiteral("The voucher definitions name no handler \"%1\".").arg(name));
  if (*it->Type != typeid(F))
    throw EDataDefError(QStringLiteral("Handler \"%1\" of the voucher definitions is of another kind.").arg(name));
  // An empty function is stored as an empty any. Wrapped in an any it would make has_value() true,
  // and callSlot would end in std::bad_function_call.
  it->Fn = fn ? std::any(std::move(fn)) : std::any();
}

// The handler in a slot at the time of the call; calls nothing while the
// slot is empty. The table has every name before the first call and never
// grows, so a bound handler finds its slot once, when it is made.
template <class F, class... A>
void callSlot(const Slot* slot, A&&... args) {
  if (!slot || !slot->Fn.has_value())
    return;
  std::any_cast<const F&>(slot->Fn)(std::forward<A>(args)...);
}

template <class F>
struct SlotCaller;
template <class... A>
struct SlotCaller<std::function<void(A...)>> {
  // Takes the key already in lower case. An unknown key gives a function that does nothing instead
  // of an error, so a caller who wants the error checks first, as slotHandler does.
  static std::function<void(A...)> Make(const QString& key) {
    const QHash<QString, Slot>& table = slots();
    const auto it = table.constFind(key);
    const Slot* slot = it == table.constEnd() ? nullptr : &*it;
    // Captures the slot's address and not its present function, so a handler set, replaced or
    // cleared after the binding takes effect at the next call.
    return [slot](A... args) { callSlot<std::function<void(A...)>>(slot, args...); };
  }
};

// Registers every name of the table as a handler of the module's class.
template <class F>
void bindSlots(TClassBuilder<TArtMD_DD_DM>& b, const auto& names) {
  for (const char* n : names) {
    TMethodBinding m;
    m.Name = QString::fromLatin1(n);
    m.Type = &typeid(F);
    const QString key = m.Name.toLower();
    // The instance is ignored because the slots are shared by the whole process. The any must hold
    // exactly F, the type recorded in m.Type, since bindHandler casts it back on the strength of
    // that type.
    m.Make = [key](TPersistent*) -> std::any { return SlotCaller<F>::Make(key); };
    b.Info().Methods.push_back(std::move(m));
  }
}

// ---- completion helpers

const QString kUnits = QStringLiteral("_Units");
const QString kCurrUnits = QStringLiteral("_CurrUnits");

bool amddSameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

TDDField* requireField(TDataSetDef* def, const char* name) {
  TDDField* f = def->FindField(QString::fromLatin1(name));
  if (!f)
    throw EDataDefError(
        QStringLiteral("Field \"%1\" not found in DSD \"%2\".").arg(QLatin1String(name), def->Name()));
  return f;
}

// A group of another module's definitions, by its component name; null
// while no module of the program has it.
TDataSetDef* sharedGroup(const TComponent* self, const char* name) {
  // The first module in GlobalModules() order that has a TDataSetDef of that name wins. A
  // component of that name but another class is passed over and the search goes on.
  for (TComponent* m : GlobalModules()) {
    if (m == self)
      continue;
    if (auto* g = dynamic_cast<TDataSetDef*>(m->FindComponent(QString::fromLatin1(name))))
      return g;
  }
  return nullptr;
}

// Merges the group of that name when some module has it; without it the
// definition goes without its fields.
void mergeShared(const TComponent* self, TDataSetDef* dest, const char* name, bool withJoins) {
  if (TDataSetDef* g = sharedGroup(self, name))
    dest->MergeGroup(g, withJoins);
  else
    dest->RemoveField(QString::fromLatin1(name));
}

// Copies the group's join tables the definition lacks, always joined, or,
// with asGroup, joined as the group joins them: the line group names the
// sheets of the lines a line refers to, and the tables of modules a
// program may lack, which a voucher's lines read only when asked.
void copyJoinsAlways(const TComponent* self, TDataSetDef* dest, const char* name, bool asGroup = false) {
  const TDataSetDef* g = sharedGroup(self, name);
  if (!g)
    return;
  for (int i = 0; i < g->JoinTables()->Count(); ++i) {
    const TDSDJoinTable* j = g->JoinTables()->GetItem(i);
    TDSDJoinTable* own = dest->FindJoinTable(j->TableName);
    if (!own) {
      own = static_cast<TDSDJoinTable*>(dest->JoinTables()->Add());
      own->Assign(j);
    }
    // Can only switch the flag on. With asGroup, a join that neither side marks stays optional
    // (false || false || false); without it, !asGroup alone makes the result true.
    own->AlwaysJoint = own->AlwaysJoint || !asGroup || j->AlwaysJoint;
  }
}

// The group's joins in the definition read nothing the definition's rows
// must have: a voucher's lines include those of no module line (a sheet's
// general counterparty line has no goods line), which an inner join would
// leave off the voucher.
void joinGroupOuter(const TComponent* self, TDataSetDef* dest, const char* name) {
  const TDataSetDef* g = sharedGroup(self, name);
  if (!g)
    return;
  // Joins are found by the table names of the group, so this has to run after copyJoinsAlways and
  // before aliasJoin, which renames the join.
  for (int i = 0; i < g->JoinTables()->Count(); ++i)
    if (TDSDJoinTable* own = dest->FindJoinTable(g->JoinTables()->GetItem(i)->TableName))
      own->JoinKind = jkLeftOuter;
}

void setJoinExp(TDataSetDef* def, const QString& table, const QString& exp) {
  if (TDSDJoinTable* j = def->FindJoinTable(table))
    j->JoinExp = exp;
}

// Renames a join to an aliased one; the fields read through it take the
// alias in front of their expressions.
void aliasJoin(TDataSetDef* def, const QString& table, const QString& alias, const QString& exp) {
  // Works on the fields present at the time, so it belongs after the merges: a field merged later
  // would still name the old table and lack the alias.
  TDSDJoinTable* j = def->FindJoinTable(table);
  if (!j)
    return;
  // For _Units and ut the join becomes "_Units ut"; a field F without an expression then reads
  // ut.F, and one with the expression X reads ut.X.
  const QString aliased = table + QLatin1Char(' ') + alias;
  j->TableName = aliased;
  j->JoinExp = exp;
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TDDField* f = def->Fields()->GetItem(i);
    if (!amddSameName(f->JoinTableName(), table))
      continue;
    f->SetJoinTableName(aliased);
    f->SQLExpr = alias + QLatin1Char('.') + (f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr);
  }
}

// Every field that is neither read-only already nor out of use becomes
// read-only, but those kept.
void restrictFields(TDataSetDef* def, const QStringList& kept, bool keepTags) {
  // Only tightens: a kept name is spared, but not made editable if it was read-only before, and
  // names in kept that the definition lacks have no effect. It sees only the fields already there,
  // so it runs after the merges.
  for (int i = 0; i < def->Fields()->Count(); ++i) {
    TDDField* f = def->Fields()->GetItem(i);
    if (f->ReadOnly || f->UsageCtrl == ducNone)
      continue;
    if (kept.contains(f->FieldName, Qt::CaseInsensitive))
      continue;
    if (keepTags && f->FieldName.startsWith(QLatin1String("tr_Tag"), Qt::CaseInsensitive))
      continue;
    f->ReadOnly = true;
  }
}

void mergeAll(TDataSetDef* dest, std::initializer_list<TDataSetDef*> groups, bool withJoins) {
  for (TDataSetDef* g : groups)
    dest->MergeGroup(g, withJoins);
}

}  // namespace

// ---- the handler table's setters

void SetArtMDHandler(const QString& name, TArtFieldNotify fn) { setSlot(name, std::move(fn)); }
void SetArtMDHandler(const QString& name, TArtFieldSetText fn) { setSlot(name, std::move(fn)); }
void SetArtMDHandler(const QString& name, TArtEditBtnClick fn) { setSlot(name, std::move(fn)); }
void SetArtMDHandler(const QString& name, TArtDecideByValue fn) { setSlot(name, std::move(fn)); }
void SetArtMDHandler(const QString& name, TArtFieldCalc fn) { setSlot(name, std::move(fn)); }

namespace {

// Checks name and kind at once, because SlotCaller::Make would answer an unknown name with a
// silent function. The slot itself may still be empty; the result starts to work when
// SetArtMDHandler fills it.
template <class F>
F slotHandler(const QString& name) {
  const QString key = name.toLower();
  auto it = slots().constFind(key);
  if (it == slots().constEnd())
    throw EDataDefError(QStringLiteral("The voucher definitions name no handler \"%1\".").arg(name));
  if (*it->Type != typeid(F))
    throw EDataDefError(QStringLiteral("Handler \"%1\" of the voucher definitions is of another kind.").arg(name));
  return SlotCaller<F>::Make(key);
}

}  // namespace

TArtFieldNotify ArtMDNotifyHandler(const QString& name) { return slotHandler<TArtFieldNotify>(name); }
TArtEditBtnClick ArtMDEditBtnHandler(const QString& name) { return slotHandler<TArtEditBtnClick>(name); }
TArtFieldCalc ArtMDCalcHandler(const QString& name) { return slotHandler<TArtFieldCalc>(name); }

// CheckHandlerNames and bindHandler search the methods registered here. A new name in one of the
// arrays is therefore picked up by itself, but a new kind of handler needs a bindSlots line here
// and an add line in slots(): with the first alone the name would be accepted and its calls would
// do nothing.
VIVUR_DEFINE_CLASS(TArtMD_DD_DM, TDataModule, CreatableFactory<TArtMD_DD_DM>(), [](TClassBuilder<TArtMD_DD_DM>& b) {
  b.MemberField("dsd_ArtBase", &TArtMD_DD_DM::dsd_ArtBase);
  b.MemberField("dsd_ArtUsers", &TArtMD_DD_DM::dsd_ArtUsers);
  b.MemberField("dsd_ArtOtherInf", &TArtMD_DD_DM::dsd_ArtOtherInf);
  b.MemberField("dsd_TransesBase", &TArtMD_DD_DM::dsd_TransesBase);
  b.MemberField("dsd_TransesCurrUnit", &TArtMD_DD_DM::dsd_TransesCurrUnit);
  b.MemberField("dsd_TransesOtherInf", &TArtMD_DD_DM::dsd_TransesOtherInf);
  b.MemberField("dsd_TransesAccDetCtrl", &TArtMD_DD_DM::dsd_TransesAccDetCtrl);
  b.MemberField("dd_Art", &TArtMD_DD_DM::dd_Art);
  b.MemberField("dsd_Art", &TArtMD_DD_DM::dsd_Art);
  b.MemberField("dsd_Transes", &TArtMD_DD_DM::dsd_Transes);
  b.MemberField("dd_CFCArt", &TArtMD_DD_DM::dd_CFCArt);
  b.MemberField("dsd_CFCArt", &TArtMD_DD_DM::dsd_CFCArt);
  b.MemberField("dsd_CFCTranses", &TArtMD_DD_DM::dsd_CFCTranses);
  b.MemberField("dd_InvArt", &TArtMD_DD_DM::dd_InvArt);
  b.MemberField("dsd_InvArt", &TArtMD_DD_DM::dsd_InvArt);
  b.MemberField("dsd_InvTranses", &TArtMD_DD_DM::dsd_InvTranses);
  b.MemberField("dd_SalesArt", &TArtMD_DD_DM::dd_SalesArt);
  b.MemberField("dsd_SalesArt", &TArtMD_DD_DM::dsd_SalesArt);
  b.MemberField("dsd_SalesTranses", &TArtMD_DD_DM::dsd_SalesTranses);
  b.MemberField("dd_WageArt", &TArtMD_DD_DM::dd_WageArt);
  b.MemberField("dsd_WageArt", &TArtMD_DD_DM::dsd_WageArt);
  b.MemberField("dsd_WageTranses", &TArtMD_DD_DM::dsd_WageTranses);
  b.MemberField("dd_CFCWizardTranses", &TArtMD_DD_DM::dd_CFCWizardTranses);
  b.MemberField("dsd_CFCWizardTranses", &TArtMD_DD_DM::dsd_CFCWizardTranses);
  b.Method("DataModuleCreate", &TArtMD_DD_DM::DataModuleCreate);
  b.Method("dd_ArtGetVDataInFrame", &TArtMD_DD_DM::dd_ArtGetVDataInFrame);
  bindSlots<TArtFieldNotify>(b, kNotifyNames);
  bindSlots<TArtEditBtnClick>(b, kEditBtnNames);
  bindSlots<TArtFieldSetText>(b, kSetTextNames);
  bindSlots<TArtDecideByValue>(b, kDecideNames);
  bindSlots<TArtFieldCalc>(b, kCalcNames);
})

TArtMD_DD_DM::TArtMD_DD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  // The resource needs registering once per process, while the module may be made more than once.
  static std::once_flag once;
  std::call_once(once, initVouchersDDResources);
  if (!ArtMD_DD_DM)
    ArtMD_DD_DM = this;
}

TArtMD_DD_DM::~TArtMD_DD_DM() {
  if (ArtMD_DD_DM == this)
    ArtMD_DD_DM = nullptr;
}

QString TArtMD_DD_DM::BuiltInText() { return DfmResourceText(QStringLiteral(":/vouchersdd/TArtMD_DD_DM.dfm")); }

QString TArtMD_DD_DM::DefinitionText() const { return BuiltInText(); }

// Checks before handing the text over, so a misspelt handler raises here with its name and line.
QStringList TArtMD_DD_DM::DfmResources() const {
  const QString text = DefinitionText();
  CheckHandlerNames(text);
  return {text};
}

// Walks the parsed component tree, at each node its own properties first and then its children.
// The two walkers are std::function objects so that each can call itself. Only the existence of a
// handler is checked, not its kind: a button handler named for a validation event passes.
void TArtMD_DD_DM::CheckHandlerNames(const QString& dfmText) {
  const TClassInfo& cls = StaticClassInfo();
  std::function<void(const std::vector<TDfmProperty>&)> props = [&](const std::vector<TDfmProperty>& list) {
    for (const TDfmProperty& p : list) {
      if (p.Value.type == TDfmValue::Ident && p.Name.startsWith(QLatin1String("On")) && !cls.FindMethod(p.Value.Str))
        throw EDataDefError(QStringLiteral("Handler \"%1\" of %2 (line %3) is not defined in TArtMD_DD_DM.")
                                .arg(p.Value.Str, p.Name)
                                .arg(p.Line));
      // Collection items carry properties of their own, so events inside them get the same test,
      // to any depth.
      if (p.Value.type == TDfmValue::Collection)
        for (const TDfmItem& item : p.Value.Items)
          props(item.Props);
    }
  };
  std::function<void(const TDfmNode&)> walk = [&](const TDfmNode& node) {
    props(node.Props);
    for (const TDfmNode& child : node.Children)
      walk(child);
  };
  walk(ParseDfmText(dfmText));
}

namespace {

// Binds an event to the module's handler of that name (a slot of the
// handler table); a name the module lacks is a definition error.
template <class R, class... A>
void bindHandler(TArtMD_DD_DM* dm, Event<R(A...)>& ev, const char* name) {
  // Used for events that the completion sets in code. The kind is compared before the cast, since
  // std::any_cast to a different type would raise std::bad_any_cast with no handler name in it.
  const QString n = QString::fromLatin1(name);
  const TMethodBinding* m = dm->ClassInfo()->FindMethod(n);
  if (!m || *m->Type != typeid(std::function<R(A...)>))
    throw EDataDefError(QStringLiteral("Handler \"%1\" is not defined in TArtMD_DD_DM.").arg(n));
  ev.Bind(std::any_cast<std::function<R(A...)>>(m->Make(dm)), n);
}

// The currency conversion button of a line definition's foreign amount.
void currencyButton(TArtMD_DD_DM* dm, TDataSetDef* def) {
  // Raises when the definition has no tr_CurrAmount, so callers merge the line groups first.
  TDDField* f = requireField(def, "tr_CurrAmount");
  f->SetEditStyle(desEllipsis);
  f->EllipsisHint = QStringLiteral("تبديل ارز به واحد پول اصلي سيستم");
  f->SetSrchEditStyle(desNeutral);
  bindHandler(dm, f->OnEditBtnClick, "tr_CurrAmountEditBtnClick");
}

// A field of the lines that the module writes: editable and written back.
void makeWritable(TDDField* f) {
  f->ReadOnly = false;
  f->ProviderFlags = DefaultProviderFlags;
}

}  // namespace

// The steps depend on their order. The base line group is expanded first because later steps merge
// it into every line definition but the wizard's. Within a step, joins and merges come before
// aliasJoin renames a table, and restrictFields comes last. An error in a step leaves by exception
// with the later steps not done.
void TArtMD_DD_DM::DataModuleCreate(TObject*) {
  // The common module supplies the pick lists, the account and detail expansions and the
  // instrument group used below, so its absence stops the creation at once.
  if (!CommonDD_DM)
    throw EDataDefError(QStringLiteral("Sys Error: TCommonDD_DM is made before TArtMD_DD_DM"));
  TCommonDD_DM& common = *CommonDD_DM;

  // 1. The owning modules of a voucher.
  common.SetOwnerSWPickList(requireField(dsd_ArtBase, "art_OwnerSW"));

  // 2. The account's and details' joined fields and the tags of a line.
  const QString prefix = QStringLiteral("tr_");
  // The account fields and tags go with ac; the loop gives each detail level a name of its own, so
  // level 3 passes d3 and 3.
  common.ExpandAccGovFields(dsd_TransesBase, true, false, prefix, QString(), QStringLiteral("ac"), 0, false);
  common.ExpandAccTags(dsd_TransesBase, true, false, prefix, QStringLiteral("ac"));
  for (int level = 1; level <= 5; ++level)
    common.ExpandDetGovFields(dsd_TransesBase, true, false, prefix, QString(), QStringLiteral("d%1").arg(level), 0, level);
  common.ExpandTransTags(dsd_TransesBase, true);
  common.SetOwnerSWPickList(requireField(dsd_TransesBase, "tr_OwnerSW"));

  // 3. Accounting.
  mergeAll(dsd_Art, {dsd_ArtBase, dsd_ArtUsers, dsd_ArtOtherInf}, false);
  mergeAll(dsd_Transes, {dsd_TransesBase, dsd_TransesCurrUnit, dsd_TransesOtherInf, dsd_TransesAccDetCtrl}, false);
  currencyButton(this, dsd_Transes);

  // 4. Receipts and payments.
  mergeAll(dsd_CFCArt, {dsd_ArtBase, dsd_ArtUsers, dsd_ArtOtherInf}, false);
  mergeAll(dsd_CFCTranses, {dsd_TransesBase, dsd_TransesCurrUnit, dsd_TransesOtherInf, dsd_TransesAccDetCtrl}, false);
  dsd_CFCTranses->MergeGroup(common.dsd_TransCFCDocInf, false);
  currencyButton(this, dsd_CFCTranses);
  for (const char* name : {"tr_CFCDocRel", "tr_DueNum", "tr_DueDate", "cfcd_Type"})
    requireField(dsd_CFCTranses, name)->AlwaysUsed = true;
  {
    // The two fields are opened differently: tr_CFCDocKey also gets the default provider flags, so
    // it is written back, while cfcd_Num is only made editable and keeps the flags it had.
    TDDField* key = requireField(dsd_CFCTranses, "tr_CFCDocKey");
    key->AlwaysUsed = true;
    makeWritable(key);
    bindHandler(this, key->OnValidate, "tr_CFCDocKeyValidate");
    TDDField* num = requireField(dsd_CFCTranses, "cfcd_Num");
    num->AlwaysUsed = true;
    num->ReadOnly = false;
    num->SetEditStyle(desEllipsisOnly);
    bindHandler(this, num->OnEditBtnClick, "cfcd_NumEditBtnClick");
  }

  // 5. Inventory: the sheet's header and line groups, the texts editable.
  const QStringList headerTexts = {QStringLiteral("art_Desc"), QStringLiteral("art_OtherDesc"), QStringLiteral("art_RefNum"),
                                   QStringLiteral("art_Note")};
  // The 16 line fields left out of the restriction; step 6 starts from the same list.
  const QStringList lineKept = {QStringLiteral("tr_Desc"),     QStringLiteral("tr_OtherDesc"),  QStringLiteral("tr_Curr"),
                                QStringLiteral("tr_CurrName"), QStringLiteral("tr_CurrCode"),   QStringLiteral("tr_CurrAmount"),
                                QStringLiteral("tr_Unit"),     QStringLiteral("tr_UnitName"),   QStringLiteral("tr_UnitCode"),
                                QStringLiteral("tr_UnitAmount"), QStringLiteral("tr_DueNum"),   QStringLiteral("tr_DueDate"),
                                QStringLiteral("tr_RefNum"),   QStringLiteral("tr_RefDate"),    QStringLiteral("tr_OtherNum"),
                                QStringLiteral("tr_OtherDate")};
  // The joins are copied ahead of the merges, which therefore pass false. setJoinExp has to follow
  // the copy, since it changes nothing while _InvArts is not joined.
  copyJoinsAlways(this, dsd_InvArt, "dsd_InvArtInTrans");
  setJoinExp(dsd_InvArt, QStringLiteral("_InvArts"), QStringLiteral("art_Key = iart_ArtKey"));
  dsd_InvArt->MergeGroup(dsd_ArtBase, false);
  mergeShared(this, dsd_InvArt, "dsd_InvArtInTrans", false);
  mergeAll(dsd_InvArt, {dsd_ArtUsers, dsd_ArtOtherInf}, false);
  restrictFields(dsd_InvArt, headerTexts, false);
  // Unlike the header, the lines pass true: tables the group joins on demand stay on demand
  // instead of being read for every line.
  copyJoinsAlways(this, dsd_InvTranses, "dsd_InvTransBaseInf", true);
  joinGroupOuter(this, dsd_InvTranses, "dsd_InvTransBaseInf");
  dsd_InvTranses->MergeGroup(dsd_TransesBase, false);
  mergeShared(this, dsd_InvTranses, "dsd_InvTransBaseInf", false);
  mergeAll(dsd_InvTranses, {dsd_TransesCurrUnit, dsd_TransesOtherInf, dsd_TransesAccDetCtrl}, false);
  aliasJoin(dsd_InvTranses, kUnits, QStringLiteral("ut"), QStringLiteral("tr_Unit = ut.ut_Num"));
  restrictFields(dsd_InvTranses, lineKept, true);

  // 6. Sales: the groups with their joins; the currency is the sheet's.
  dsd_SalesArt->MergeGroup(dsd_ArtBase, true);
  mergeShared(this, dsd_SalesArt, "dsd_SAInTrans", true);
  setJoinExp(dsd_SalesArt, QStringLiteral("_SalesArts"), QStringLiteral("art_Key = sart_ArtKey"));
  mergeAll(dsd_SalesArt, {dsd_ArtUsers, dsd_ArtOtherInf}, true);
  restrictFields(dsd_SalesArt, headerTexts, false);
  dsd_SalesTranses->MergeGroup(dsd_TransesBase, true);
  mergeShared(this, dsd_SalesTranses, "dsd_STInTrans", true);
  mergeShared(this, dsd_SalesTranses, "dsd_ADTInTrans", true);
  mergeAll(dsd_SalesTranses, {dsd_TransesCurrUnit, dsd_TransesOtherInf}, true);
  // Merged by itself because it goes in without its joins, and the flag of mergeAll holds for its
  // whole list.
  dsd_SalesTranses->MergeGroup(dsd_TransesAccDetCtrl, false);
  aliasJoin(dsd_SalesTranses, kUnits, QStringLiteral("ut"), QStringLiteral("tr_Unit = ut.ut_Num"));
  aliasJoin(dsd_SalesTranses, kCurrUnits, QStringLiteral("cut"), QStringLiteral("tr_Curr = cut.cu_Num"));
  // A copy, so lineKept stays whole. Without the currency names 12 of the 16 remain, and
  // restrictFields closes the currency fields.
  QStringList salesKept = lineKept;
  for (const char* name : {"tr_Curr", "tr_CurrName", "tr_CurrCode", "tr_CurrAmount"})
    salesKept.removeAll(QString::fromLatin1(name));
  restrictFields(dsd_SalesTranses, salesKept, true);

  // 7. Payroll: the header's kind and date editable too; lines unrestricted.
  mergeAll(dsd_WageArt, {dsd_ArtBase, dsd_ArtUsers, dsd_ArtOtherInf}, true);
  restrictFields(dsd_WageArt, headerTexts + QStringList{QStringLiteral("art_Kind"), QStringLiteral("art_Date")}, false);
  mergeAll(dsd_WageTranses, {dsd_TransesBase, dsd_TransesCurrUnit, dsd_TransesOtherInf}, true);
  dsd_WageTranses->MergeGroup(dsd_TransesAccDetCtrl, false);
  currencyButton(this, dsd_WageTranses);

  // 8. The routine's main lines: the instrument shown, its detail chosen.
  dsd_CFCWizardTranses->MergeGroup(common.dsd_TransCFCDocInf, false);
  {
    TDDField* rel = requireField(dsd_CFCWizardTranses, "tr_CFCDocRel");
    rel->AlwaysUsed = true;
    rel->SetKind(dfkCltIntCalc);
    for (const char* name : {"cfcd_Num", "tr_DueNum", "tr_DueDate"})
      requireField(dsd_CFCWizardTranses, name)->AlwaysUsed = true;
    TDDField* key = requireField(dsd_CFCWizardTranses, "tr_CFCDocKey");
    key->AlwaysUsed = true;
    makeWritable(key);
    bindHandler(this, key->OnValidate, "tr_CFCWizDocKeyValidate");
  }
  // Runs from the end because Delete(i) moves the later fields down by one: after deleting field
  // 5, the old 6 stands at 5 and has been seen already, and 4 comes next.
  for (int i = dsd_CFCWizardTranses->Fields()->Count() - 1; i >= 0; --i) {
    TDDField* f = dsd_CFCWizardTranses->Fields()->GetItem(i);
    if (amddSameName(f->JoinTableName(), QStringLiteral("_Dets cfcdd"))) {
      f->ReadOnly = false;
    } else if (amddSameName(f->JoinTableName(), QStringLiteral("_CFCDocs"))) {
      if (f->DataType() == dftWideString)
        dsd_CFCWizardTranses->Fields()->Delete(i);
      else
        f->SetKind(dfkCltIntCalc);
    }
  }

  // 9. The parent account of the current line, for the voucher frames.
  for (TDataDef* dd : {dd_Art, dd_CFCArt, dd_InvArt, dd_SalesArt, dd_WageArt})
    TVivURParams::AddDataDefVirtualField(dd, QStringLiteral("کد و نام حساب کل"), 400, true, false, 0, dftWideString,
                                         ducScrOnly);
}

// AComp is asked first, and ASender only when AComp is not a source. dynamic_cast gives null for a
// null pointer, so either may be null; with no source found, VData keeps the value the caller gave
// it.
void TArtMD_DD_DM::dd_ArtGetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (auto* frame = dynamic_cast<IArtVDataSource*>(AComp))
    frame->GetArtVData(VField, VData);
  else if (auto* sender = dynamic_cast<IArtVDataSource*>(ASender))
    sender->GetArtVData(VField, VData);
}

// Repeated calls register nothing twice. Handlers can be put in place before a module exists,
// because the slot table stands apart from the instances and is read at each call.
void RegisterVouchersDDModules() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TArtMD_DD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TArtKDM_DD_DM>(owner); });
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TArtBaseDD_DM>(owner); });
    InstallArtLineHandlers();
  });
}
