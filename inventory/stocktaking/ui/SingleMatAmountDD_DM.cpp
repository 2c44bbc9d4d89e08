/*
 * Holds the definitions behind the stock breakdown of one goods item and turns one set of
 * parameters into their SQL clauses. The module registers itself in a process-wide pointer when
 * constructed, and DataModuleCreate then completes the goods definition from the inventory base.
 * TSingleMatAmountParams reaches the definitions through RequireSingleMatAmountDD, so the module
 * must be made before any parameters are constructed. Apply then writes the clauses into the
 * definitions it is given.
 */
#include "inventory/stocktaking/ui/SingleMatAmountDD_DM.h"

#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "platform/rtl/Exception.h"

#include <mutex>

TSingleMatAmountDD_DM* SingleMatAmountDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TSingleMatAmountDD_DM, TDataModule, CreatableFactory<TSingleMatAmountDD_DM>(),
                   [](TClassBuilder<TSingleMatAmountDD_DM>& b) {
                     using M = TSingleMatAmountDD_DM;
                     b.MemberField("dd_SingleMatAmount", &M::dd_SingleMatAmount);
                     b.MemberField("dsd_Mat", &M::dsd_Mat);
                     b.MemberField("dsd_MatAmount", &M::dsd_MatAmount);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                   })

static void initSingleMatAmountDDResources() { Q_INIT_RESOURCE(invcntdd); }

TSingleMatAmountDD_DM::TSingleMatAmountDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  // Q_INIT_RESOURCE keeps the resource available when it is linked from a static library, where
  // the linker could drop it; DfmResources reads the module's form text from there.
  std::call_once(once, initSingleMatAmountDDResources);
  // The first instance holds the global pointer; a later one leaves it alone, and the destructor
  // clears it just when it points to the instance being destroyed.
  if (!SingleMatAmountDD_DM)
    SingleMatAmountDD_DM = this;
}

TSingleMatAmountDD_DM::~TSingleMatAmountDD_DM() {
  if (SingleMatAmountDD_DM == this)
    SingleMatAmountDD_DM = nullptr;
}

QStringList TSingleMatAmountDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/invcntdd/TSingleMatAmountDD_DM.dfm"))};
}

TSingleMatAmountDD_DM& RequireSingleMatAmountDD() {
  if (!SingleMatAmountDD_DM)
    throw Exception(QStringLiteral("Sys Error: TSingleMatAmountDD_DM is not made"));
  return *SingleMatAmountDD_DM;
}

// Repeated calls add the module once.
void RegisterSingleMatAmountDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TSingleMatAmountDD_DM>(owner); });
  });
}

void TSingleMatAmountDD_DM::DataModuleCreate(TObject*) {
  for (TDataSetDef* def : {dsd_Mat, dsd_MatAmount})
    if (!def)
      throw EDataDefError(QStringLiteral("Sys Error: the stock breakdown definitions are not loaded."));
  // Needs the inventory base's definitions module to be made already, which fixes the order of
  // registration.
  dsd_Mat->MergeGroup(RequireInvCommonDD().dsd_MatComplete, true);
}

// ---- the parameters ----

namespace {

// What the lines naming a line as their price reference took from it, net
// of their own difference lines, over every date and warehouse.
constexpr char kSmaConsumedSQL[] =
    "(select itr_PriceRefKey as PRKey, Sum(itr_Amount - IsNull(DiffAmount, 0)) as PRKAmount from _InvTranses left "
    "outer join (select itr_DiffRefKey as DiffKey, Sum(itr_Amount) as DiffAmount from _InvTranses where "
    "itr_DiffRefKey is not null group by itr_DiffRefKey) Diff on DiffKey = itr_Key where itr_PriceRefKey is not "
    "null group by itr_PriceRefKey) Price";

// Finds a join by its exact table name and raises when it is absent, so renaming it in the
// definition shows up at once instead of yielding wrong amounts.
TDSDJoinTable* smaJoin(TDataSetDef* def, const char* name) {
  for (int i = 0; i < def->JoinTables()->Count(); ++i)
    if (TDSDJoinTable* jt = def->JoinTables()->GetItem(i); jt->TableName == QLatin1String(name))
      return jt;
  throw EDataDefError(QStringLiteral("Sys Error: %1 lacks the join %2.").arg(def->Name(), QLatin1String(name)));
}

}  // namespace

TSingleMatAmountParams::TSingleMatAmountParams()
    : TReportParams(RequireSingleMatAmountDD().dd_SingleMatAmount, SingleMatAmountFormKind, 0, false,
                    RequireSingleMatAmountDD().dsd_MatAmount) {}

void TSingleMatAmountParams::Apply(TDataSetDef* mat, TDataSetDef* amount) const {
  if (!mat || !amount)
    return;
  // Example: two lines of 30 and 15 name line A as their price reference, and a difference line of
  // 5 belongs to the first. A's consumed amount is (30 - 5) + 15 = 40, so an incoming A of 100
  // adds 60 to the remainder.
  smaJoin(amount, "_MatEffAmount")->TableSQL = QString::fromLatin1(kSmaConsumedSQL);
  // The key is a number and the dates are our own day literals: nothing
  // typed reaches the statement.
  mat->WhereClause = QStringLiteral("(mat_Key = %1)").arg(MatKey);
  // The clause is built from empty and replaces the old one, so Apply can be repeated. Both dates
  // are included, and a StockKey of 0 adds no warehouse condition.
  QString where;
  AddAndCondition(where, QStringLiteral("itr_Date >= %1").arg(DateLiteral(StartDate)));
  AddAndCondition(where, QStringLiteral("itr_Date <= %1").arg(DateLiteral(EndDate)));
  if (StockKey > 0)
    AddAndCondition(where, QStringLiteral("itr_StockKey = %1").arg(StockKey));
  // Lines that consume a reference are left out because their amounts already come off through the
  // join; counting them here too would subtract them twice.
  AddAndCondition(where, QStringLiteral("itr_PriceRefKey is NULL"));
  AddAndCondition(where, QStringLiteral("itr_DiffRefKey is NULL"));
  // An outgoing line of 20 that nothing refers to gives 0 - 20 = -20; groups whose sum is zero or
  // negative drop out.
  amount->WhereClause = where;
  // The signed remainder: an outgoing line counts against the stock.
  amount->HavingClause = QStringLiteral(
      "(Sum(case when zsf_TransKindIsExt(itr_TransKind) = 1 then IsNull(PRKAmount, 0) - itr_Amount else itr_Amount - "
      "IsNull(PRKAmount, 0) end)) > 0");
  amount->OrderByClause = QStringLiteral("sma_BatchCode, sma_PriceRefSeriesNum");
}
