/*
 * Completes the inventory balance and request balance definitions at run time and serves their
 * field events. The constructor registers the classes and the resource with the form text;
 * DataModuleCreate then merges the shared field groups into the data set definitions, hooks the
 * goods field that opens or closes the user columns, and declares the print variables. Definitions
 * are looked up by kind in both directions, and virtual fields are passed on to the screen or
 * print that asks. The user fee and price handlers keep two fields of one row in step.
 */
#include "inventory/reports/ui/InvBalDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvBalParams.h"
#include "inventory/reports/ui/InvPreBalCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"

#include <algorithm>
#include <mutex>

TInvBalDD_DM* InvBalDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvBalDD_DM, TDataModule, CreatableFactory<TInvBalDD_DM>(), [](TClassBuilder<TInvBalDD_DM>& b) {
  using M = TInvBalDD_DM;
  b.MemberField("dsd_DebCreFields", &M::dsd_DebCreFields);
  b.MemberField("dsd_MatBal", &M::dsd_MatBal);
  b.MemberField("dsd_MatSetBal", &M::dsd_MatSetBal);
  b.MemberField("dsd_InvCenterBal", &M::dsd_InvCenterBal);
  b.MemberField("dsd_BatchBal", &M::dsd_BatchBal);
  b.MemberField("dd_MatBal", &M::dd_MatBal);
  b.MemberField("dd_MatSetBal", &M::dd_MatSetBal);
  b.MemberField("dd_InvCenterBal", &M::dd_InvCenterBal);
  b.MemberField("dd_BatchBal", &M::dd_BatchBal);
  b.MemberField("dsd_InvPreFields", &M::dsd_InvPreFields);
  b.MemberField("dsd_MatPreBal", &M::dsd_MatPreBal);
  b.MemberField("dsd_MatSetPreBal", &M::dsd_MatSetPreBal);
  b.MemberField("dsd_InvCenterPreBal", &M::dsd_InvCenterPreBal);
  b.MemberField("dd_MatPreBal", &M::dd_MatPreBal);
  b.MemberField("dd_MatSetPreBal", &M::dd_MatSetPreBal);
  b.MemberField("dd_InvCenterPreBal", &M::dd_InvCenterPreBal);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("dd_GetVDataInFrame", &M::dd_GetVDataInFrame);
  b.Method("dd_GetVDataInTmpl", &M::dd_GetVDataInTmpl);
  b.Method("bal_UserFeeChange", &M::bal_UserFeeChange);
  b.Method("bal_UserPriceChange", &M::bal_UserPriceChange);
  b.Method("mat_CDCDecideByValue", &M::mat_CDCDecideByValue);
  b.Method("mat_CodeEditBtnClick", &M::mat_CodeEditBtnClick);
})

static void initInvBalDDResources() { Q_INIT_RESOURCE(invbaldd); }

namespace {

// The user fee and price handlers set each other's field: while one runs
// the other does nothing.
bool ibdInFeeChange = false;

// A name the definition lacks is skipped without an error, so this has to run after the merge that
// may bring the field in.
void ibdAlwaysUsed(TDataSetDef* def, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (TDDField* f = def->FindField(QString::fromLatin1(n)))
      f->AlwaysUsed = true;
}

// The sender, or the owner it sits on (a print's control), when it is a
// balance screen or print.
IInvBalVDataSource* ibdVDataSource(TObject* sender, TComponent* comp) {
  // The component wins over the sender when both are sources. A null pointer just fails its cast
  // and the search goes on.
  if (auto* s = dynamic_cast<IInvBalVDataSource*>(comp))
    return s;
  if (auto* s = dynamic_cast<IInvBalVDataSource*>(sender))
    return s;
  if (auto* c = dynamic_cast<TComponent*>(sender))
    return dynamic_cast<IInvBalVDataSource*>(c->Owner());
  return nullptr;
}

// Without the application object the main currency counts as having no fraction digits, which
// makes UserPriceOf keep two decimals.
int ibdCurrDigits() {
  TAccCltApp* a = AccCltApp();
  return a ? a->GetMainCurrFracCount() : 0;
}

}  // namespace

TInvBalDD_DM::TInvBalDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initInvBalDDResources);
  // The first module made becomes the shared one. A later one leaves the pointer alone, and the
  // destructor clears it only for the module it points to.
  if (!InvBalDD_DM)
    InvBalDD_DM = this;
}

TInvBalDD_DM::~TInvBalDD_DM() {
  if (InvBalDD_DM == this)
    InvBalDD_DM = nullptr;
}

QStringList TInvBalDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/invbaldd/TInvBalDD_DM.dfm"))};
}

TInvBalDD_DM& RequireInvBalDD() {
  if (!InvBalDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvBalDD_DM is not made"));
  return *InvBalDD_DM;
}

void RegisterInvBalDDModule() {
  static std::once_flag once;
  std::call_once(
      once, [] { RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TInvBalDD_DM>(owner); }); });
}

TDataDef* TInvBalDD_DM::ReportOfKind(int kind) const {
  switch (kind) {
    case ibkMat: return dd_MatBal;
    case ibkMatSet: return dd_MatSetBal;
    case ibkCenter: return dd_InvCenterBal;
    case ibkBatch: return dd_BatchBal;
    default: return nullptr;
  }
}

int TInvBalDD_DM::KindOfReport(const TDataDef* dd) const {
  // The null test is needed because a definition pointer that is not yet filled is null too, and a
  // null argument would then match the first kind.
  for (int k = ibkMat; k <= ibkBatch; ++k)
    if (dd && ReportOfKind(k) == dd)
      return k;
  return -1;
}

// The merges come before the lookups by name, since the fields looked for may arrive with a shared
// group. The common module must exist by now, as its groups are the source.
void TInvBalDD_DM::DataModuleCreate(TObject*) {
  TInvCommonDD_DM& common = RequireInvCommonDD();
  // 1. The change group in place of its placeholder.
  for (TDataSetDef* d : {dsd_MatBal, dsd_MatSetBal, dsd_InvCenterBal, dsd_BatchBal})
    d->MergeGroup(dsd_DebCreFields, true);
  // 2. The goods.
  for (TDataSetDef* d : {dsd_MatBal, dsd_MatSetBal}) {
    d->MergeGroup(common.dsd_MatComplete, true);
    if (TDDField* cdc = d->FindField(QStringLiteral("mat_CDC")))
      cdc->OnDecideByValue = [this](TDDField* d, TClientDataSet* ds, TField* f, bool c) {
        mat_CDCDecideByValue(d, ds, f, c);
      };
    // The fee and price handlers compute with bal_DebPosAmount, and mat_CDC decides whether their
    // fields can be edited, so the rows need both.
    ibdAlwaysUsed(d, {"bal_DebPosAmount", "mat_Level", "mat_CDC"});
  }
  // 3. The centres.
  dsd_InvCenterBal->MergeGroup(common.dsd_InvCenterComplete, true);
  ibdAlwaysUsed(dsd_InvCenterBal, {"ic_Level"});
  // 4. The batches; the state reads the remainders' derived table, which
  // the balance does not join.
  dsd_BatchBal->MergeGroup(common.dsd_InvBatchesComplete, false);
  if (TDDField* f = dsd_BatchBal->FindField(QStringLiteral("ib_State"))) {
    f->UsageCtrl = ducNone;
    f->AlwaysUsed = false;
    f->Visible = false;
  }
  // 5. The report variables.
  for (int k = ibkMat; k <= ibkBatch; ++k) {
    TInvBalParams::DeclarePrintVars(ReportOfKind(k), k);
    TInvBalRepParams::DeclarePrintVars(ReportOfKind(k), k);
  }
  // 6. The request balances: the goods or centre group, then the amounts.
  for (TDataSetDef* d : {dsd_MatPreBal, dsd_MatSetPreBal}) {
    d->MergeGroup(common.dsd_MatComplete, true);
    ibdAlwaysUsed(d, {"mat_Level"});
  }
  dsd_InvCenterPreBal->MergeGroup(common.dsd_InvCenterComplete, true);
  ibdAlwaysUsed(dsd_InvCenterPreBal, {"ic_Level"});
  for (TDataSetDef* d : {dsd_MatPreBal, dsd_MatSetPreBal, dsd_InvCenterPreBal})
    d->MergeGroup(dsd_InvPreFields, true);
  for (int k = ipbkMat; k <= ipbkCenter; ++k) {
    TInvPreBalParams::DeclarePrintVars(PreReportOfKind(k), k);
    TInvPreBalRepParams::DeclarePrintVars(PreReportOfKind(k), k);
  }
}

TDataDef* TInvBalDD_DM::PreReportOfKind(int kind) const {
  switch (kind) {
    case ipbkMat: return dd_MatPreBal;
    case ipbkMatSet: return dd_MatSetPreBal;
    case ipbkCenter: return dd_InvCenterPreBal;
    default: return nullptr;
  }
}

int TInvBalDD_DM::KindOfPreReport(const TDataDef* dd) const {
  for (int k = ipbkMat; k <= ipbkCenter; ++k)
    if (dd && PreReportOfKind(k) == dd)
      return k;
  return -1;
}

void TInvBalDD_DM::dd_GetVDataInFrame(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (IInvBalVDataSource* s = ibdVDataSource(ASender, AComp))
    s->GetInvBalVData(VField->ContentId, VData);
}

void TInvBalDD_DM::dd_GetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  if (IInvBalVDataSource* s = ibdVDataSource(ASender, AComp))
    s->GetInvBalVData(VField->ContentId, VData);
}

Currency TInvBalDD_DM::UserPriceOf(Currency amount, Currency fee, int currDigits) {
  // The product at full precision, then one rounding, a half to the even
  // digit: amount and fee are ten-thousandths, their product 10^-8.
  const __int128 exact = __int128(amount.raw()) * __int128(fee.raw());
  // Two digits more than the currency has, held within the four decimals Currency stores. A
  // currency without fraction digits gives 2, and unit then becomes 10^6.
  const int digits = std::clamp(currDigits + 2, 0, 4);
  __int128 unit = 1;
  for (int i = 0; i < 8 - digits; ++i)
    unit *= 10;
  // Division truncates towards zero, so r carries the sign of the product. For 2.5 x 0.05 the raw
  // values are 25000 and 500 and exact is 12500000; at two digits q is 12 and r is 500000.
  __int128 q = exact / unit, r = exact % unit;
  if (r < 0) {
    r = -r;
  }
  const __int128 twice = 2 * r;
  // That remainder is exactly half a unit: 12 is even and stays, giving 0.12, while 2.5 x 0.054
  // yields 13 and moves to 14, giving 0.14. The step follows the product's sign, so negative
  // amounts round like positive ones.
  if (twice > unit || (twice == unit && (q % 2 != 0)))
    q += exact < 0 ? -1 : 1;
  // Brings q back to ten-thousandths: 12 at two digits becomes raw 1200.
  for (int i = digits; i < 4; ++i)
    q *= 10;
  return Currency::fromRaw(int64_t(q));
}

Currency TInvBalDD_DM::UserFeeOf(Currency amount, Currency price) {
  // Guards the division below. Signs are dropped on both sides, so an amount of -4 with a price of
  // 10 gives a fee of 2.5.
  if (amount.isZero())
    return Currency();
  return price.abs() / amount.abs();
}

void TInvBalDD_DM::bal_UserFeeChange(TField* Sender) {
  if (ibdInFeeChange || !Sender)
    return;
  TDataSet* ds = Sender->DataSet();
  TField* price = ds ? ds->FindField(QStringLiteral("bal_UserPrice")) : nullptr;
  TField* amount = ds ? ds->FindField(QStringLiteral("bal_DebPosAmount")) : nullptr;
  if (!price)
    return;
  // Setting the price can fire bal_UserPriceChange, which would work the fee out again and
  // overwrite what was typed. The flag is shared by the whole process and must be lowered on an
  // exception too, or both handlers would stay silent from then on.
  ibdInFeeChange = true;
  try {
    price->SetAsCurrency(
        UserPriceOf(amount ? amount->AsCurrency() : Currency(), Sender->AsCurrency(), ibdCurrDigits()));
  } catch (...) {
    ibdInFeeChange = false;
    throw;
  }
  ibdInFeeChange = false;
}

void TInvBalDD_DM::bal_UserPriceChange(TField* Sender) {
  if (ibdInFeeChange || !Sender)
    return;
  TDataSet* ds = Sender->DataSet();
  TField* fee = ds ? ds->FindField(QStringLiteral("bal_UserFee")) : nullptr;
  TField* amount = ds ? ds->FindField(QStringLiteral("bal_DebPosAmount")) : nullptr;
  if (!fee)
    return;
  // Keeps a typed price from being recomputed: 10 for 3 units makes a fee of 3.3333, which at four
  // decimals would multiply back to 9.9999.
  ibdInFeeChange = true;
  try {
    fee->SetAsCurrency(UserFeeOf(amount ? amount->AsCurrency() : Currency(), Sender->AsCurrency()));
  } catch (...) {
    ibdInFeeChange = false;
    throw;
  }
  ibdInFeeChange = false;
}

void TInvBalDD_DM::mat_CDCDecideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  auto* o = dynamic_cast<TOrvaCDS*>(ADataSet);
  if (!o || !AField)
    return;
  // Null and each value but 0 count as not operational and close both fields.
  const bool operational = !AField->IsNull() && AField->AsInteger() == 0;
  for (const char* n : {"bal_UserFee", "bal_UserPrice"})
    o->EnableFieldCtrls(QString::fromLatin1(n), operational, nullptr, false);
}

// The shared goods picker of the inventory definitions.
void TInvBalDD_DM::mat_CodeEditBtnClick(TObject* Sender) { RequireInvCommonDD().mat_CodeEditBtnClick(Sender); }
