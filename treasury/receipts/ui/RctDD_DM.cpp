/*
 * Serves the receipt screens with their definitions, a shared cache of categories and the handlers
 * behind the receipt and category fields. The cache is a dataset that opens once the user is
 * logged in and is read again after logins and after saves of the category list. Validation
 * handlers pull joined columns into the row and fill empty fields from them, while the button
 * handlers run a dialog and write its choice back. Virtual header texts are passed on to the
 * parameters of the frame or template that asks.
 */
#include "treasury/receipts/ui/RctDD_DM.h"

#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/OrvaDSP.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/ForcedField.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/receipts/ui/RctDlgs.h"
#include "treasury/receipts/ui/RctsParams.h"
#include "treasury/receipts/ui/ReceiptsUiHelpers.h"
#include "ui/framework/EllipsisSource.h"
#include "ui/framework/MasterCDSFrame.h"

#include <mutex>

TRctDD_DM* RctDD_DM = nullptr;

static void initRctDDResources() { Q_INIT_RESOURCE(receiptsdd); }

// The strings are the names under which the DFM finds fields and handlers, so a renamed member
// needs its name there to follow.
VIVUR_DEFINE_CLASS(TRctDD_DM, TDataModule, CreatableFactory<TRctDD_DM>(), [](TClassBuilder<TRctDD_DM>& b) {
  using M = TRctDD_DM;
  b.MemberField("dd_RctCats", &M::dd_RctCats);
  b.MemberField("dd_Rcts", &M::dd_Rcts);
  b.MemberField("dsd_RctCats", &M::dsd_RctCats);
  b.MemberField("dsd_Rcts", &M::dsd_Rcts);
  b.Method("DataModuleCreate", &M::DataModuleCreate);
  b.Method("art_BaseNumCalc", &M::art_BaseNumCalc);
  b.Method("art_CalcNumEditBtnClick", &M::art_CalcNumEditBtnClick);
  b.Method("rc_ArtKeyValidate", &M::rc_ArtKeyValidate);
  b.Method("rc_CatKeyValidate", &M::rc_CatKeyValidate);
  b.Method("pmd_DescEditBtnClick", &M::pmd_DescEditBtnClick);
  b.Method("dd_RctsGetVDataInFrame", &M::dd_RctsGetVDataInFrame);
  b.Method("dd_RctsGetVDataInTmpl", &M::dd_RctsGetVDataInTmpl);
})

namespace {

constexpr int kRddReceiptsSW = 1;

// A null dataset and a missing field both give null, so the handlers work on datasets that carry
// only some of the columns.
TField* rddField(TDataSet* ds, const char* name) { return ds ? ds->FindField(QString::fromLatin1(name)) : nullptr; }

// A missing field, a null and a stored 0 all answer 0; where the difference matters, test the
// field itself.
int rddInt(TDataSet* ds, const char* name) {
  TField* f = rddField(ds, name);
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Climbs from the component through its parents. A slave frame also offers its master frame, since
// the parameters may belong to the master and not to a parent. Null when the climb ends without a
// holder.
IRctsParamsHolder* rddHolderOf(TComponent* comp) {
  for (TComponent* c = comp; c; c = c->GetParentComponent()) {
    if (auto* h = dynamic_cast<IRctsParamsHolder*>(c))
      return h;
    if (auto* slave = dynamic_cast<TSlaveCDSFrame*>(c))
      if (auto* h = dynamic_cast<IRctsParamsHolder*>(slave->MasterFrame))
        return h;
  }
  return nullptr;
}

}  // namespace

TRctDD_DM::TRctDD_DM(TComponent* owner) : TDataModule(owner) {
  RegisterDataDefClasses();
  RegisterClass(StaticClassInfo());
  static std::once_flag once;
  std::call_once(once, initRctDDResources);
  if (!RctDD_DM)
    RctDD_DM = this;
}

TRctDD_DM::~TRctDD_DM() {
  // The hook registered in DataModuleCreate captures this object, so it must go before the object
  // does.
  RemoveAccCltAppHook(this);
  if (RctDD_DM == this)
    RctDD_DM = nullptr;
}

QStringList TRctDD_DM::DfmResources() const { return {DfmResourceText(QStringLiteral(":/receiptsdd/TRctDD_DM.dfm"))}; }

TRctDD_DM& RequireRctDD(TComponent* owner) {
  if (!RctDD_DM)
    Create<TRctDD_DM>(owner);
  return *RctDD_DM;
}

void TRctDD_DM::DataModuleCreate(TObject*) {
  // The voucher's module and department by the application's own names
  // and list; the cache follows every login.
  AddAccCltAppHook(this, [this](TAccCltApp& a) {
    // The hook can run again for a later login, so captions and values are both emptied first;
    // otherwise modules 0 to 4 would be listed twice.
    if (TDDField* f = dsd_Rcts->FindField(QStringLiteral("art_OwnerSW"))) {
      f->PickList()->Clear();
      f->ValueList()->Clear();
      for (int kind = 0; kind <= 4; ++kind)
        f->AddPickItem(kind, a.GetSWName(kind));
    }
    if (TDDField* f = dsd_Rcts->FindField(QStringLiteral("dpt_LUName")))
      f->LookupDataSet = a.DeptsDS();
    a.AddTasks(
        this, this, [](TComponent* m) { return static_cast<TRctDD_DM*>(m)->RefreshCatsCache(); }, [](TComponent*) {});
  });
  // Before a login this is a closed dataset, but the pointer stays good: refreshing closes and
  // reopens the same object and does not replace it.
  if (TDDField* f = dsd_Rcts->FindField(QStringLiteral("rcc_EdtName")))
    f->LookupDataSet = RctCatsCDS();
}

// ---- the cached categories ----

TOrvaCDS* TRctDD_DM::RctCatsCDS() {
  // The dataset is made once and opened on the first call after login. Before that it comes back
  // closed, so callers test Active before reading.
  if (!cats_) {
    cats_ = std::make_unique<TOrvaCDS>();
    cats_->ProviderName = QString::fromLatin1(FreeCmdDPName);
    // The column order is part of the contract: the readers below take key, name and kind by
    // position, as fields 0, 1 and 2.
    cats_->CommandText = QStringLiteral("rcc_Key, rcc_Name, rcc_DDKind from _RctCats order by rcc_Code");
    // -1 fetches all rows in one packet, so the searches below see every category.
    cats_->PacketRecords = -1;
  }
  if (!cats_->Active()) {
    TAccCltApp* a = AccCltApp();
    if (!a || !a->IsLoggedIn())
      return cats_.get();
    cats_->AppServer = a->DCOMConn();
    cats_->Open();
  }
  return cats_.get();
}

bool TRctDD_DM::RefreshCatsCache() {
  TAccCltApp* a = AccCltApp();
  if (!a || !a->IsLoggedIn())
    return false;
  // A cache not read yet is read now: the receipts' category lists show it
  // (the lookup of rcc_EdtName) without asking it themselves.
  if (cats_ && cats_->Active())
    cats_->Close();
  // RctCatsCDS reopens what was just closed, or makes and opens the cache if it did not exist; the
  // answer tells whether it is now readable.
  return RctCatsCDS()->Active();
}

// Keys are stored as item objects. With keys 5, 7 and 9, catKey 7 selects index 1, while an
// unknown 8 falls back to index 0; an empty list gives -1.
void TRctDD_DM::FillCatsCombo(TComboBox* combo, int catKey) {
  combo->Items()->Clear();
  TOrvaCDS* ds = RctCatsCDS();
  int selected = -1;
  if (ds->Active())
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int key = ds->Fields()[0]->AsInteger();
      const int i = combo->Items()->AddObject(ds->Fields()[1]->AsString(), reinterpret_cast<TObject*>(intptr_t(key)));
      if (key == catKey)
        selected = i;
    }
  if (selected < 0 && combo->Items()->Count() > 0)
    selected = 0;
  combo->SetItemIndex(selected);
}

QString TRctDD_DM::GetDDKindName(int kind) const {
  TDDField* f = dsd_RctCats ? dsd_RctCats->FindField(QStringLiteral("rcc_DDKind")) : nullptr;
  QString text;
  if (!f || !f->GetPickText(kind, text))
    return QString();
  return text;
}

// The search moves the cursor of the shared cache, so nobody may count on its position after a
// call.
QString TRctDD_DM::GetCatName(int catKey) {
  TOrvaCDS* ds = RctCatsCDS();
  if (!ds->Active() || catKey <= 0)
    return QString();
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ds->Fields()[0]->AsInteger() == catKey)
      return ds->Fields()[1]->AsString();
  return QString();
}

// 0 answers for an unknown key, for a key of 0 or below and for a cache that is not open.
int TRctDD_DM::GetCatDDKind(int catKey) {
  TOrvaCDS* ds = RctCatsCDS();
  if (!ds->Active() || catKey <= 0)
    return 0;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ds->Fields()[0]->AsInteger() == catKey)
      return ds->Fields()[2]->AsInteger();
  return 0;
}

// ---- receipt rows ----

void TRctDD_DM::art_BaseNumCalc(TField* Field, TDDField*) {
  // Nothing is forced while the dataset is itself calculating fields, nor when the services that
  // translate the article key are absent.
  TDataSet* ds = Field->DataSet();
  if (!ds || ds->State() == TDataSetState::dsCalcFields || !CommonDDServices())
    return;
  const int art = rddInt(ds, "rc_ArtKey");
  if (art > 0)
    ForceFieldValue(Field, CommonDDServices()->ArtKeyToBaseNum(art));
}

void TRctDD_DM::rc_CatKeyValidate(TField* Sender) {
  TAccCltApp& a = ReceiptsApp();
  // The join comes first, because it brings the category's rcc_Series into the row for the default
  // below.
  if (!a.UpdateJoinTableFields(QStringLiteral("_RctCats"), QStringLiteral("rcc_Key"), QString(), Sender))
    throw Exception(u(SRctCatGone));
  TDataSet* ds = Sender->DataSet();
  TField* series = rddField(ds, "rc_Series");
  TField* catSeries = rddField(ds, "rcc_Series");
  // Only an empty series takes the category's: with a category series of 3, an empty field becomes
  // 3 and a typed 5 stays.
  if (series && series->IsNull() && catSeries && !catSeries->IsNull())
    series->SetAsInteger(catSeries->AsInteger());
}

void TRctDD_DM::rc_ArtKeyValidate(TField* Sender) {
  TAccCltApp& a = ReceiptsApp();
  // The order matters: the article brings art_Dept and art_Date into the row, then the department
  // is looked up by that art_Dept, and last an empty receipt date takes the article's date.
  if (!a.UpdateJoinTableFields(QStringLiteral("_Arts"), QStringLiteral("art_Key"), QString(), Sender))
    throw Exception(u(SRctArtGone));
  TDataSet* ds = Sender->DataSet();
  if (TField* dept = rddField(ds, "art_Dept"))
    if (!a.UpdateJoinTableFields(QStringLiteral("_Depts"), QStringLiteral("dpt_Num"), QString(), dept))
      throw Exception(u(SRctDeptGone));
  TField* date = rddField(ds, "rc_Date");
  TField* artDate = rddField(ds, "art_Date");
  if (date && date->IsNull() && artDate && !artDate->IsNull())
    date->SetAsDateTime(artDate->AsDateTime());
}

void TRctDD_DM::art_CalcNumEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  if (!s.Field)
    return;
  TDataSet* ds = s.Field->DataSet();
  TAccCltApp& a = ReceiptsApp();
  TArtSelectArgs args;
  args.Overall = a.GetSettings() && a.GetSettings()->ArtSelectAllDepts;
  args.Dept = a.GetUserInf().Dept;
  const int sw = rddInt(ds, "art_OwnerSW");
  // The field is tested for null apart from sw, because a stored module 0 is a real choice and
  // must not turn into the default of 1.
  args.Module = rddField(ds, "art_OwnerSW") && !rddField(ds, "art_OwnerSW")->IsNull() ? sw : kRddReceiptsSW;
  // With an article already linked, the dialog starts from its number and date. Which number
  // depends on the scope: art_Num across all departments, art_NumInDept within one.
  if (rddInt(ds, "rc_ArtKey") > 0) {
    args.Num = rddInt(ds, args.Overall ? "art_Num" : "art_NumInDept");
    if (TField* d = rddField(ds, "art_Date"); d && !d->IsNull())
      args.Date = d->AsDateTime();
  }
  // A cancelled dialog or one without a key leaves the row untouched, not even put into edit
  // state.
  if (!TArtSelectDlg::ExecArtSelectDlg(args) || args.Key <= 0)
    return;
  EnsureEditing(*ds);
  ds->FieldByName(QStringLiteral("rc_ArtKey"))->SetAsInteger(args.Key);
}

// ---- categories ----

void TRctDD_DM::pmd_DescEditBtnClick(TObject* Sender) {
  const TEllipsisSource s = EllipsisSourceOf(Sender);
  if (!s.Field)
    return;
  TDataSet* ds = s.Field->DataSet();
  TField* kind = rddField(ds, "rcc_DDKind");
  // The nature must be known first, since it is what SelectMD is asked to choose for.
  if (!kind || kind->IsNull())
    throw Exception(u(SRctCatKindMissing));
  // num goes in as the present column set, 0 if there is none, and comes back as the chosen one.
  int num = rddInt(ds, "rcc_MDNum");
  QString desc;
  if (!TRctMDSelectDlg::SelectMD(kind->AsInteger(), num, desc))
    return;
  EnsureEditing(*ds);
  // Description and number are written together, so the text shown keeps matching the stored
  // rcc_MDNum.
  ForceFieldValue(ds->FieldByName(QStringLiteral("pmd_Desc")), desc);
  ds->FieldByName(QStringLiteral("rcc_MDNum"))->SetAsInteger(num);
}

// ---- header texts ----

void TRctDD_DM::dd_RctsGetVDataInFrame(TObject*, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  // Without a holder or its parameters, VData is left as it came.
  if (IRctsParamsHolder* h = rddHolderOf(AComp))
    if (TRctsParams* p = h->RctsParams())
      p->GetVirtualValue(VField->ContentId, VData);
}

// A template is resolved the same way as a frame, by climbing from AComp to a parameter holder.
void TRctDD_DM::dd_RctsGetVDataInTmpl(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData) {
  dd_RctsGetVDataInFrame(ASender, AComp, VField, VData);
}
