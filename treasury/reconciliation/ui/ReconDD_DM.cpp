#include "treasury/reconciliation/ui/ReconDD_DM.h"

#include "core/DataSetDef.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initReconDDResources() { Q_INIT_RESOURCE(recondd); }

VIVUR_DEFINE_CLASS(TReconDD_DM, TDataModule, CreatableFactory<TReconDD_DM>(), [](TClassBuilder<TReconDD_DM>& b) {
  b.MemberField("dd_ExtBatches", &TReconDD_DM::dd_ExtBatches);
  b.MemberField("dd_ExtTranses", &TReconDD_DM::dd_ExtTranses);
  b.MemberField("dsd_ExtBatches", &TReconDD_DM::dsd_ExtBatches);
  b.MemberField("dsd_ExtTranses", &TReconDD_DM::dsd_ExtTranses);
  b.Method("DataModuleCreate", &TReconDD_DM::DataModuleCreate);
  b.Method("etr_DebCreSetText", &TReconDD_DM::etr_DebCreSetText);
})

TReconDD_DM* ReconDD_DM = nullptr;

namespace {

// Every field whose name holds one of the names (any case) gets the unit.
void setAmountUnits(TDataSetDef* dsd, bool mainCurrency, const char* unitField,
                    std::initializer_list<const char*> names) {
  if (!dsd)
    return;
  const QString unit = QString::fromLatin1(unitField);
  TDDFields* fields = dsd->Fields();
  for (int i = 0; i < fields->Count(); ++i) {
    TDDField* f = fields->GetItem(i);
    for (const char* n : names)
      if (f->FieldName.contains(QLatin1String(n), Qt::CaseInsensitive)) {
        TReconDD_DM::SetAmountUnit(f, mainCurrency, unit);
        break;
      }
  }
}

// The typed text moves the amount to the other side: empty, or made only of
// these characters.
bool movesToOtherSide(const QString& text) {
  for (QChar c : text)
    if (!QStringLiteral("+-./0").contains(c))
      return false;
  return true;
}

}  // namespace

TReconDD_DM::TReconDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initReconDDResources);
  if (!ReconDD_DM)
    ReconDD_DM = this;
}

TReconDD_DM::~TReconDD_DM() {
  if (ReconDD_DM == this)
    ReconDD_DM = nullptr;
}

QStringList TReconDD_DM::DfmResources() const {
  return {DfmResourceText(QStringLiteral(":/recondd/TReconDD_DM.dfm"))};
}

void TReconDD_DM::DataModuleCreate(TObject*) {}

void TReconDD_DM::etr_DebCreSetText(TField* Sender, const QString& Text) {
  if (importing_ || inDebCreSetText_)
    return;
  TDataSet* ds = Sender->DataSet();
  const bool isDeb = Sender->FieldName.compare(QLatin1String("etr_Deb"), Qt::CaseInsensitive) == 0;
  TField* other = ds ? ds->FindField(QLatin1String(isDeb ? "etr_Cre" : "etr_Deb")) : nullptr;
  if (!other)
    return;
  inDebCreSetText_ = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{inDebCreSetText_};
  if (movesToOtherSide(Text)) {
    const Currency current = Sender->AsCurrency();
    if (current.raw() != 0)
      other->SetAsCurrency(current);
    Sender->SetAsCurrency(Currency());
    other->FocusControl();
    return;
  }
  other->SetAsCurrency(Currency());
  Sender->SetAsString(Text);
}

void TReconDD_DM::SetAmountUnit(TDDField* field, bool mainCurrency, const QString& unitFieldName) {
  if (mainCurrency) {
    field->SetUnitRelation(urMainCurrBased);
    field->SetUnitIdFieldName(QString());
  } else {
    field->SetUnitRelation(urOtherCurrBased);
    field->SetUnitIdFieldName(unitFieldName);
  }
}

void TReconDD_DM::SetTransAmountUnits(TDataSetDef* dsd, bool mainCurrency) {
  setAmountUnits(dsd, mainCurrency, "tr_Curr",
                 {"tr_EffDeb", "tr_EffCre", "tr_EffAbsAmount", "tr_CheckedDeb", "tr_CheckedCre", "tr_CheckedDebPos",
                  "tr_CheckedCrePos", "tr_UncheckedDeb", "tr_UnCheckedCre", "tr_UncheckedDebPos",
                  "tr_UnCheckedCrePos"});
}

void TReconDD_DM::SetExtTransAmountUnits(TDataSetDef* dsd, bool mainCurrency) {
  setAmountUnits(dsd, mainCurrency, "eb_CurrUnit",
                 {"etr_Deb", "etr_Cre", "etr_Amount", "etr_CheckedDeb", "etr_CheckedCre", "etr_CheckedDebPos",
                  "etr_CheckedCrePos", "etr_UncheckedDeb", "etr_UnCheckedCre", "etr_UncheckedDebPos",
                  "etr_UnCheckedCrePos"});
}

void TReconDD_DM::SetCLRFNumAmountUnits(TDataSetDef* dsd, bool mainCurrency) {
  setAmountUnits(dsd, mainCurrency, "clr_CurrUnit",
                 {"clr_EffDeb", "clr_EffCre", "clr_RemDeb", "clr_RemCre", "clr_RemDebPos", "clr_RemCrePos"});
}

void TReconDD_DM::SetCLRTransAmountUnits(TDataSetDef* dsd, bool mainCurrency) {
  setAmountUnits(dsd, mainCurrency, "tr_Curr",
                 {"tr_CLREffDeb", "tr_CLREffCre", "tr_CLRDeb", "tr_CLRCre", "tr_CLRRemDebPos", "tr_CLRRemCrePos"});
}

TReconDD_DM& RequireReconDD(TComponent* owner) {
  if (!ReconDD_DM)
    Create<TReconDD_DM>(owner);
  return *ReconDD_DM;
}
