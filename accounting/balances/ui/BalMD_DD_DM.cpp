/*
 * Builds the field definitions behind the classified balance prints, one data module for each mix
 * of account or detail account, column layout and depth. A module first lets its base class make
 * the flat balance definition, then derives the nested levels from that definition's master, and
 * last reshapes the master itself and exchanges the sort captions. The three-level modules inherit
 * the two-level ones and run the same creation code, which asks subDetailDef() whether there is a
 * third level. Each module puts itself in a process-wide pointer, and BalanceMDDataDef reads those
 * pointers, so the modules have to be created before a print asks for its definition.
 */
#include "accounting/balances/ui/BalMD_DD_DM.h"

#include "accounting/balances/ui/BalMDPrnTmpl.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <mutex>

// Set by a module's constructor through own and cleared by its destructor through disown. A
// three-level module fills its own pointer and leaves the two-level one alone.
TBal4MD_DD_DM* Bal4MD_DD_DM = nullptr;
TBal8MD_DD_DM* Bal8MD_DD_DM = nullptr;
TBal4MDD_DD_DM* Bal4MDD_DD_DM = nullptr;
TBal8MDD_DD_DM* Bal8MDD_DD_DM = nullptr;
TDBal4MD_DD_DM* DBal4MD_DD_DM = nullptr;
TDBal8MD_DD_DM* DBal8MD_DD_DM = nullptr;
TDBal4MDD_DD_DM* DBal4MDD_DD_DM = nullptr;
TDBal8MDD_DD_DM* DBal8MDD_DD_DM = nullptr;

namespace {

// The name comes without its leading T, which is put back here: Bal4MD_DD_DM reads
// :/balancesdd/TBal4MD_DD_DM.dfm.
QString text(const QString& name) { return DfmResourceText(QStringLiteral(":/balancesdd/T%1.dfm").arg(name)); }

TCommonDD_DM& bmddCommon() {
  if (!CommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TCommonDD_DM is made before the balances' definitions"));
  return *CommonDD_DM;
}

// What a module's levels depend on.
struct Shape {
  // Picks the det_ or acc_ field prefix, the common group merged into the levels and the wording
  // of the captions.
  bool detail;
  // Used as a flag: zero gives one debit and credit pair of children's sums, anything else five
  // numbered pairs.
  int cols8;
  const char* module;  // in the developer messages
  const char *detailName, *subDetailName;
};

QString field(const Shape& s, const char* stem) {
  return QLatin1String(s.detail ? "det_" : "acc_") + QLatin1String(stem);
}

// The position is tied to the field name's number: index 2 describes the fields ending in 3, such
// as acc_SumSubRemDeb3. Reordering the texts would mislabel the sums.
const char* const kGroupEnds[5] = {" - افتتاحيه", " - ابتداي دوره", " - جمع ابتداي دوره و افتتاحيه", " - طي دوره",
                                   " - انتهاي دوره"};

// The sums of the children's remainders before `at` (-1: at the end).
void addSubSums(const Shape& s, TDataSetDef* def, int at, bool sortable) {
  const char* whose = s.detail ? "تفصيليهاي زيرگروه" : "حسابهاي زيرگروه";
  const int groups = s.cols8 ? 5 : 1;
  for (const char* side : {"Deb", "Cre"})
    for (int g = 0; g < groups; ++g) {
      // Advancing the position keeps the fields in the order they are made. Inserted at 12 with
      // four columns, the debit sum lands at 12, the credit sum at 13, and the field formerly at
      // 12 moves to 14.
      TDDField* f = at < 0 ? def->Fields()->Add() : def->Fields()->Insert(at++);
      f->SetDataType(dftCurrency);
      f->SetKind(dfkCltIntCalc);
      f->FieldName = field(s, "SumSubRem") + QLatin1String(side) + (s.cols8 ? QString::number(g + 1) : QString());
      f->Desc = u("جمع مانده ") + u(side[0] == 'D' ? "بدهكار " : "بستانكار ") + u(whose) +
                (s.cols8 ? u(kGroupEnds[g]) : QString());
      f->Size = 4;
      f->Precision = 19;
      f->SetUnitRelation(urMainCurrBased);
      f->Searchability = dsNever;
      // Otherwise the field keeps the sortability it was created with.
      if (!sortable)
        f->Sortability = dsNever;
    }
}

// Amounts are recognised by being client-calculated, less the flags and the children's sums, which
// share that kind. The prefix match covers the numbered names too, so acc_SumSubRemCre5 is no
// amount.
bool isAmount(const Shape& s, const TDDField* f) {
  if (f->Kind() != dfkCltIntCalc)
    return false;
  for (const char* stem : {"HasRemain", "Deleted", "SumSubRem"})
    if (f->FieldName.startsWith(field(s, stem), Qt::CaseInsensitive))
      return false;
  return true;
}

// A nested level from the master as the balance definition made it: the
// row number, the complete record, the amounts with their flags, the sums
// of the children's remainders (a middle level) and the remainder flag.
void fillLevel(const Shape& s, const TDataSetDef* master, TDataSetDef* level, bool middle) {
  TDataSetDef* group = s.detail ? bmddCommon().dsd_DetComplete : bmddCommon().dsd_AccComplete;
  TDDField* order = level->Fields()->Add();
  // The master's first field is taken by position, so it has to stay the row number.
  order->Assign(master->Fields()->GetItem(0));
  TDDField* place = level->Fields()->Add();
  place->SetDataType(dftInteger);
  place->FieldName = group->Name();
  place->Desc = s.detail ? u("اطلاعات كامل تفصيلي") : u("اطلاعات كامل حساب");
  level->MergeGroup(group, true);
  for (int i = 0; i < master->Fields()->Count(); ++i)
    if (const TDDField* f = master->Fields()->GetItem(i); isAmount(s, f))
      level->Fields()->Add()->Assign(f);
  // Only a level with another one below it has children to sum. Its sums can be sorted on with
  // four columns, not with eight.
  if (middle)
    addSubSums(s, level, -1, !s.cols8);
  // isAmount passes over this flag, so it is copied separately and ends up last, behind the sums.
  if (const TDDField* has = master->FindField(field(s, "HasRemain")))
    level->Fields()->Add()->Assign(has);
}

// Ties a row to the level above by its parent's key, acc_ParentKey to acc_Key for accounts. It
// runs after fillLevel, so that the merged group's fields can be found, and a missing field stops
// the module's creation with an error naming the module and level.
void linkToParent(const Shape& s, TDataSetDef* level, const char* levelName) {
  TDDField* parent = level->FindField(field(s, "ParentKey"));
  if (!parent)
    throw Exception(QStringLiteral("%1 not found in %2.%3")
                        .arg(field(s, "ParentKey"), QLatin1String(s.module), QLatin1String(levelName)));
  parent->MasterFieldName = field(s, "Key");
}

// The master level: the marked rows, the children's sums and the flags the
// classified prints give it.
void shapeMaster(const Shape& s, TDataSetDef* master) {
  if (!s.detail) {
    master->RemoveField(QStringLiteral("acc_HasRemain"));
    // With eight columns the amounts stay sortable, so the master order may name one; such an
    // order needs all masters computed before the first is printed.
    for (int i = 0; i < master->Fields()->Count(); ++i) {
      TDDField* f = master->Fields()->GetItem(i);
      // Four columns: no amount in the master order; eight: no set order.
      if (s.cols8 ? f->FieldName.compare(QLatin1String("asl_Order"), Qt::CaseInsensitive) == 0
                  : (i == 0 || isAmount(s, f) || f->FieldName.compare(QLatin1String("asl_Order"), Qt::CaseInsensitive) == 0 ||
                     f->FieldName.compare(QLatin1String("oa_IsCre"), Qt::CaseInsensitive) == 0))
        f->Sortability = dsNever;
    }
  } else if (!s.cols8) {
    master->RemoveField(QStringLiteral("dsl_Order"));
  }
  // Detail masters still have the flag, and the sums go in just before it. Account masters lost it
  // above, so the search finds nothing and the sums are appended.
  const int has = master->IndexOfField(field(s, "HasRemain"));
  addSubSums(s, master, has, !s.cols8 && s.detail);
  // The mark for masters that the conditions exclude. It is always used because printing depends
  // on it whatever columns are chosen, and it is kept out of searches.
  TDDField* del = master->Fields()->Add();
  del->SetDataType(dftBoolean);
  del->SetKind(dfkCltIntCalc);
  del->FieldName = field(s, "Deleted");
  del->Desc = field(s, "Deleted");
  del->AlwaysUsed = true;
  del->UsageCtrl = ducNone;
  del->Searchability = dsNever;
  if (!s.detail && !s.cols8)
    del->Sortability = dsNever;
}

// One sort caption per level in place of the flat definition's one.
void sortCaptions(const Shape& s, TDataDef* dd, bool three) {
  TVirtualFields* v = dd->VirtualFields();
  // Content id of the flat definition's single sort caption.
  const int flat = s.detail ? 111 : 109;
  for (int i = 0; i < v->Count(); ++i)
    if (v->GetItem(i)->ContentId == flat) {
      // Deleting shifts the later items down, so the loop ends here instead of going on with a
      // stale index.
      v->Delete(i);
      break;
    }
  const char* who = s.detail ? "تفصيليهاي" : "حسابهاي";
  QStringList names;
  if (three)
    names << u("ترتيب %1 سرگروه اصلي").arg(u(who)) << u("ترتيب %1 سرگروه فرعي").arg(u(who))
          << (s.detail ? u("ترتيب تفصيليهاي چزيي") : u("ترتيب حسابهاي جزيي"));
  else
    names << u("ترتيب %1 سرگروه").arg(u(who)) << u("ترتيب %1 جزيي").arg(u(who));
  // The ids run on from level 1's, so the names must be listed from the master downwards and
  // BalMDSortCaptionId must number a print's levels consecutively.
  int id = BalMDSortCaptionId(s.detail, three ? 3 : 2, 1);
  for (const QString& n : names) {
    TVirtualField* f = v->Add();
    f->Desc = n;
    f->ContentId = id++;
    f->SetDataType(dftWideString);
  }
}

void create(const Shape& s, TDataSetDef* master, TDataDef* dd, TDataSetDef* detail, TDataSetDef* sub) {
  // The nested levels are filled before shapeMaster changes their source. Afterwards the account
  // master has no acc_HasRemain left to copy, and with four columns its amounts are already barred
  // from sorting.
  fillLevel(s, master, detail, sub != nullptr);
  if (sub) {
    fillLevel(s, master, sub, false);
    // Both links are made only for three levels, where each level holds the children of the one
    // above.
    linkToParent(s, detail, s.detailName);
    linkToParent(s, sub, s.subDetailName);
  }
  shapeMaster(s, master);
  sortCaptions(s, dd, sub != nullptr);
  dd->OnGetVDataInTmpl = BalMDPrnGetVData;
}

template <class T>
void own(T*& global, T* self) {
  // The first instance keeps the pointer; later ones do not replace it.
  if (!global)
    global = self;
}

template <class T>
void disown(T*& global, T* self) {
  // A later instance that never owned the pointer leaves it standing when destroyed.
  if (global == self)
    global = nullptr;
}

}  // namespace

// The self flag lets a three-level subclass build on this constructor without being recorded as
// the two-level module. The class's own resource follows its base's in the list, and mid(1) drops
// the T that text() adds again.
#define VIVUR_BAL_MD_MODULE(Cls, Base, Detail, Global)                                             \
  VIVUR_DEFINE_CLASS(Cls, Base, CreatableFactory<Cls>(), [](TClassBuilder<Cls>& b) {               \
    b.MemberField(#Detail, &Cls::Detail);                                                          \
    b.Method("DataModuleCreate", &Cls::DataModuleCreate);                                          \
  })                                                                                               \
  Cls::Cls(TComponent* owner, bool self) : Base(owner) {                                           \
    RegisterClass(StaticClassInfo());                                                              \
    if (self)                                                                                      \
      own(Global, this);                                                                           \
  }                                                                                                \
  Cls::~Cls() { disown(Global, this); }                                                            \
  QStringList Cls::DfmResources() const { return Base::DfmResources() << text(QStringLiteral(#Cls).mid(1)); }
// Passes false to the two-level constructor and records only itself. DataModuleCreate is
// inherited, so the two-level version builds the third level as well.
#define VIVUR_BAL_MDD_MODULE(Cls, Base, SubDetail, Global)                                         \
  VIVUR_DEFINE_CLASS(Cls, Base, CreatableFactory<Cls>(),                                           \
                     [](TClassBuilder<Cls>& b) { b.MemberField(#SubDetail, &Cls::SubDetail); })    \
  Cls::Cls(TComponent* owner) : Base(owner, false) {                                               \
    RegisterClass(StaticClassInfo());                                                              \
    own(Global, this);                                                                             \
  }                                                                                                \
  Cls::~Cls() { disown(Global, this); }                                                            \
  QStringList Cls::DfmResources() const { return Base::DfmResources() << text(QStringLiteral(#Cls).mid(1)); }

VIVUR_BAL_MD_MODULE(TBal4MD_DD_DM, TBal4BaseDD_DM, dsd_AccDetail, Bal4MD_DD_DM)
VIVUR_BAL_MD_MODULE(TBal8MD_DD_DM, TBal8BaseDD_DM, dsd_AccDetail, Bal8MD_DD_DM)
VIVUR_BAL_MD_MODULE(TDBal4MD_DD_DM, TDBal4BaseDD_DM, dsd_DetDetail, DBal4MD_DD_DM)
VIVUR_BAL_MD_MODULE(TDBal8MD_DD_DM, TDBal8BaseDD_DM, dsd_DetDetail, DBal8MD_DD_DM)
VIVUR_BAL_MDD_MODULE(TBal4MDD_DD_DM, TBal4MD_DD_DM, dsd_AccSubDetail, Bal4MDD_DD_DM)
VIVUR_BAL_MDD_MODULE(TBal8MDD_DD_DM, TBal8MD_DD_DM, dsd_AccSubDetail, Bal8MDD_DD_DM)
VIVUR_BAL_MDD_MODULE(TDBal4MDD_DD_DM, TDBal4MD_DD_DM, dsd_DetSubDetail, DBal4MDD_DD_DM)
VIVUR_BAL_MDD_MODULE(TDBal8MDD_DD_DM, TDBal8MD_DD_DM, dsd_DetSubDetail, DBal8MDD_DD_DM)
#undef VIVUR_BAL_MD_MODULE
#undef VIVUR_BAL_MDD_MODULE

void TBal4MD_DD_DM::DataModuleCreate(TObject* Sender) {
  // The base has to run first: create copies its levels from the finished dsd_AccBase.
  TBal4BaseDD_DM::DataModuleCreate(Sender);
  // Null in a two-level module; the same pointer later tells create whether to fill and link a
  // third level.
  const bool three = subDetailDef() != nullptr;
  create({false, 0, three ? "Bal4MDD_DD_DM" : "Bal4MD_DD_DM", "dsd_AccDetail", "dsd_AccSubDetail"}, dsd_AccBase,
         dd_AccBase, dsd_AccDetail, subDetailDef());
}

void TBal8MD_DD_DM::DataModuleCreate(TObject* Sender) {
  TBal8BaseDD_DM::DataModuleCreate(Sender);
  const bool three = subDetailDef() != nullptr;
  create({false, 1, three ? "Bal8MDD_DD_DM" : "Bal8MD_DD_DM", "dsd_AccDetail", "dsd_AccSubDetail"}, dsd_AccBase,
         dd_AccBase, dsd_AccDetail, subDetailDef());
}

void TDBal4MD_DD_DM::DataModuleCreate(TObject* Sender) {
  TDBal4BaseDD_DM::DataModuleCreate(Sender);
  const bool three = subDetailDef() != nullptr;
  // The detail side works from dsd_DetTree and dd_DetTree in place of the account base
  // definitions.
  create({true, 0, three ? "DBal4MDD_DD_DM" : "DBal4MD_DD_DM", "dsd_DetDetail", "dsd_DetSubDetail"}, dsd_DetTree,
         dd_DetTree, dsd_DetDetail, subDetailDef());
}

void TDBal8MD_DD_DM::DataModuleCreate(TObject* Sender) {
  TDBal8BaseDD_DM::DataModuleCreate(Sender);
  const bool three = subDetailDef() != nullptr;
  create({true, 1, three ? "DBal8MDD_DD_DM" : "DBal8MD_DD_DM", "dsd_DetDetail", "dsd_DetSubDetail"}, dsd_DetTree,
         dd_DetTree, dsd_DetDetail, subDetailDef());
}

// Accounts with eight columns and three levels, for example, give Bal8MDD_DD_DM's dd_AccBase. A
// level count other than 3 selects the two-level module.
TDataDef* BalanceMDDataDef(bool detail, int cols8, int levels) {
  TDataDef* dd = nullptr;
  if (!detail) {
    // The cast gives both choices the common base type, and a module not yet made stays null for
    // the test below.
    TBal4BaseDD_DM* m4 = levels == 3 ? static_cast<TBal4BaseDD_DM*>(Bal4MDD_DD_DM) : Bal4MD_DD_DM;
    TBal8BaseDD_DM* m8 = levels == 3 ? static_cast<TBal8BaseDD_DM*>(Bal8MDD_DD_DM) : Bal8MD_DD_DM;
    dd = cols8 ? (m8 ? m8->dd_AccBase : nullptr) : (m4 ? m4->dd_AccBase : nullptr);
  } else {
    TDBal4BaseDD_DM* m4 = levels == 3 ? static_cast<TDBal4BaseDD_DM*>(DBal4MDD_DD_DM) : DBal4MD_DD_DM;
    TDBal8BaseDD_DM* m8 = levels == 3 ? static_cast<TDBal8BaseDD_DM*>(DBal8MDD_DD_DM) : DBal8MD_DD_DM;
    dd = cols8 ? (m8 ? m8->dd_DetTree : nullptr) : (m4 ? m4->dd_DetTree : nullptr);
  }
  // Reached when the chosen module has not been created or has already been destroyed.
  if (!dd)
    throw Exception(QStringLiteral("Sys Error: the classified balance prints' definitions are not made"));
  return dd;
}

void RegisterBalanceMDModules() {
  // The balances' own modules first: each base module names the first
  // module of its class made as the process's.
  RegisterBalanceDDModules();
  RegisterDetBalanceDDModules();
  static std::once_flag once;
  // Repeated calls must not add the eight factories again, which would create every module twice.
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* o) -> TDataModule* { return Create<TBal4MD_DD_DM>(o); });
    RegisterDDModule([](TComponent* o) -> TDataModule* { return Create<TBal8MD_DD_DM>(o); });
    RegisterDDModule([](TComponent* o) -> TDataModule* { return Create<TBal4MDD_DD_DM>(o); });
    RegisterDDModule([](TComponent* o) -> TDataModule* { return Create<TBal8MDD_DD_DM>(o); });
    RegisterDDModule([](TComponent* o) -> TDataModule* { return Create<TDBal4MD_DD_DM>(o); });
    RegisterDDModule([](TComponent* o) -> TDataModule* { return Create<TDBal8MD_DD_DM>(o); });
    RegisterDDModule([](TComponent* o) -> TDataModule* { return Create<TDBal4MDD_DD_DM>(o); });
    RegisterDDModule([](TComponent* o) -> TDataModule* { return Create<TDBal8MDD_DD_DM>(o); });
  });
}
