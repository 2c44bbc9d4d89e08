#include "treasury/reconciliation/ui/ExtTransesCDSFrame.h"

#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "treasury/reconciliation/ui/ReconGroupApply.h"
#include "ui/framework/ReconParams.h"
#include "ui/framework/SortDef.h"

#include <algorithm>

const char* const SExtLinesSumsDiffer =
    "جمع مبالغ سطرهاي انتخاب شده با هم مساوي نيست. تغيير وضعيت تصفيه سطرها ميسر نميباشد.";
const char* const SExtLineNoBatch =
    "سطر جديد براي \"صورتحساب\" تحت مكاننما تنظيم ميشود. فهرست صورتحسابها در حال حاضر خالي است و تنظيم سطر جديد "
    "ميسر نميباشد.";
const char* const SExtLineBothAmounts = "درج همزمان هر دو مبلغ بدهكار و بستانكار ميسر نيست.";
const char* const SExtLineNoAmount = "درج يكي از مبالغ بدهكار يا بستانكار الزامي است.";

VIVUR_DEFINE_CLASS(TExtTransesCDSFrame, TMasterCDSFrame, nullptr, [](TClassBuilder<TExtTransesCDSFrame>&) {})

namespace {

TAccCltApp& etApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

TField* etf(TDataSet* ds, const char* name) { return ds->FieldByName(QString::fromLatin1(name)); }

// Raises the counter for the length of a scope.
struct TBusy {
  int& n;
  explicit TBusy(int& c) : n(c) { ++n; }
  ~TBusy() { --n; }
};

}  // namespace

TExtTransesCDSFrame::TExtTransesCDSFrame(TComponent* owner, const TReconParams* params)
    : TMasterCDSFrame(owner, RequireReconDD().dd_ExtTranses, etApp().DCOMConn(), nullptr,
                      params ? params->FormDefNums[2] : -1, nullptr, nullptr, 3, -1, -1, -1, nullptr, true, false),
      params_(params) {
  if (!params_)
    throw Exception(QStringLiteral("Sys Error: the statement lines need the reconciliation parameters"));
  // The emphasised number, the amount, the cleared and uncleared amounts
  // and the load order are calculated from the row.
  DynCDS->OnCalcFields = [this](TDataSet*) { setAmounts(); };
  DynCDS->AfterInsert = [this](TDataSet*) { afterInsert(); };
  DynCDS->BeforePost = [this](TDataSet*) { beforePost(); };
  DynCDS->OnAfterAutoApply = [this](TOrvaCDS*, bool afterDelete) {
    if (!afterDelete)
      afterAutoApply();
  };
}

void TExtTransesCDSFrame::DoCreate() {
  DynCDS->RegisterFrame(this);
  TMasterCDSFrame::DoCreate();
}

void TExtTransesCDSFrame::LoadLines() {
  if (!dsd_)
    dsd_ = DynCDS->GetDataSetDef();
  QString where;
  params_->AddExtWhereWithState(dsd_, where);
  DynCDS->SetWhereStr(where);
  DynCDS->SetOrderByStr(MergeOrderByLists(params_->ExtSort()->AsOrderStr(dsd_, false, false),
                                          QStringLiteral("etr_Date, etr_OrderNum, etr_Key")));
  TReconDD_DM::SetExtTransAmountUnits(dsd_, params_->MainCurr);
  if (DynCDS->Active())
    RefreshData(false);
  else
    OpenData();
  loadOrder_.clear();
  TClientDataSet clone;
  clone.CloneCursor(DynCDS.get(), true);
  int i = 0;
  for (clone.First(); !clone.Eof(); clone.Next())
    loadOrder_[clone.FieldByName(QStringLiteral("etr_Key"))->AsInteger()] = ++i;
  DynCDS->First();
}

void TExtTransesCDSFrame::setAmounts() {
  TDataSet* ds = DynCDS.get();
  const Currency deb = etf(ds, "etr_Deb")->AsCurrency(), cre = etf(ds, "etr_Cre")->AsCurrency();
  etf(ds, "etr_FocusedNum")->SetAsVariant(etf(ds, FocusedNumKind == 1 ? "etr_RefNum" : "etr_Num")->AsVariant());
  etf(ds, "etr_Amount")->SetAsCurrency(deb + cre);
  if (TField* order = ds->FindField(QStringLiteral("etr_OrgOrder"))) {
    const auto it = loadOrder_.find(etf(ds, "etr_Key")->AsInteger());
    order->SetAsInteger(it != loadOrder_.end() ? it->second : rememberedOrder_);
  }
  const bool checked = etf(ds, "etr_Checked")->AsBoolean();
  const Currency zero = 0;
  etf(ds, "etr_CheckedDeb")->SetAsCurrency(checked ? deb : zero);
  etf(ds, "etr_CheckedCre")->SetAsCurrency(checked ? cre : zero);
  etf(ds, "etr_CheckedDebPos")->SetAsCurrency(checked ? deb - cre : zero);
  etf(ds, "etr_CheckedCrePos")->SetAsCurrency(checked ? cre - deb : zero);
  etf(ds, "etr_UncheckedDeb")->SetAsCurrency(checked ? zero : deb);
  etf(ds, "etr_UnCheckedCre")->SetAsCurrency(checked ? zero : cre);
  etf(ds, "etr_UncheckedDebPos")->SetAsCurrency(checked ? zero : deb - cre);
  etf(ds, "etr_UnCheckedCrePos")->SetAsCurrency(checked ? zero : cre - deb);
}

TDateTime TExtTransesCDSFrame::LastLineDate() {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return 0;
  TClientDataSet clone;
  clone.CloneCursor(DynCDS.get(), true);
  TDateTime last = 0;
  for (clone.First(); !clone.Eof(); clone.Next())
    last = std::max(last, clone.FieldByName(QStringLiteral("etr_Date"))->AsDateTime());
  return last;
}

void TExtTransesCDSFrame::GetLinesInfo(TDataSetDef*& dsd, TDateTime& lastDate) {
  if (!dsd_)
    dsd_ = DynCDS->GetDataSetDef();
  dsd = dsd_;
  lastDate = LastLineDate();
}

void TExtTransesCDSFrame::SetLineChecked(bool checked) {
  if (!DynCDS->Active() || DynCDS->IsEmpty())
    return;
  TBusy busy(busy_);
  const bool opened = DynCDS->State() == TDataSetState::dsBrowse;
  if (opened)
    DynCDS->Edit();
  etf(DynCDS.get(), "etr_Checked")->SetAsBoolean(checked);
  if (opened)
    DynCDS->Post();
}

bool TExtTransesCDSFrame::CheckSelected(bool checked, const std::vector<int>& marked) {
  if (marked.empty())
    return false;
  Currency deb = 0, cre = 0;
  {
    TClientDataSet clone;
    clone.CloneCursor(DynCDS.get(), true);
    for (int rec : marked) {
      clone.SetRecNo(rec);
      deb += clone.FieldByName(QStringLiteral("etr_Deb"))->AsCurrency();
      cre += clone.FieldByName(QStringLiteral("etr_Cre"))->AsCurrency();
    }
  }
  if (deb != cre)
    throw Exception(QString::fromUtf8(SExtLinesSumsDiffer));
  // The marked lines are stored together: a refused one leaves them all.
  TReconGroupApply group({DynCDS.get()});
  for (int rec : marked) {
    DynCDS->SetRecNo(rec);
    SetLineChecked(checked);
  }
  group.Commit();
  return true;
}

void TExtTransesCDSFrame::DynCDSBeforeInsert(TDataSet* DataSet) {
  TMasterCDSFrame::DynCDSBeforeInsert(DataSet);
  if (!CurrentBatch || CurrentBatch().first < 1)
    throw Exception(QString::fromUtf8(SExtLineNoBatch));
  if (!importing_ && !DynCDS->IsEmpty())
    rememberedOrder_ = etf(DynCDS.get(), "etr_OrgOrder")->AsInteger();
}

void TExtTransesCDSFrame::afterInsert() {
  TDataSet* ds = DynCDS.get();
  etf(ds, "etr_Checked")->SetAsBoolean(false);
  etf(ds, "etr_Deb")->SetAsCurrency(0);
  etf(ds, "etr_Cre")->SetAsCurrency(0);
}

void TExtTransesCDSFrame::beforePost() {
  TDataSet* ds = DynCDS.get();
  if (busy_ > 0 && ds->State() != TDataSetState::dsInsert)
    return;
  for (const char* side : {"etr_Deb", "etr_Cre"})
    if (etf(ds, side)->IsNull())
      etf(ds, side)->SetAsCurrency(0);
  const Currency deb = etf(ds, "etr_Deb")->AsCurrency(), cre = etf(ds, "etr_Cre")->AsCurrency();
  const Currency zero = 0;
  if (deb != zero && cre != zero)
    throw Exception(QString::fromUtf8(SExtLineBothAmounts));
  if (deb == zero && cre == zero)
    throw Exception(QString::fromUtf8(SExtLineNoAmount));
  if (ds->State() == TDataSetState::dsInsert) {
    const std::pair<int, int> batch = CurrentBatch ? CurrentBatch() : std::pair<int, int>{0, 0};
    if (etf(ds, "etr_BatchKey")->IsNull())
      etf(ds, "etr_BatchKey")->SetAsInteger(batch.first);
    if (etf(ds, "eb_Num")->IsNull())
      etf(ds, "eb_Num")->SetAsInteger(batch.second);
    if (!params_->MainCurr)
      etf(ds, "eb_CurrUnit")->SetAsInteger(params_->CurrUnit);
  }
}

void TExtTransesCDSFrame::afterAutoApply() {}
