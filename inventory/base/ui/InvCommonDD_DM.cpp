#include "inventory/base/ui/InvCommonDD_DM.h"

#include "client/TextFilters.h"
#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/MatFinPatsCDSFrame.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "platform/rtl/Exception.h"

TInvCommonDD_DM* InvCommonDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvCommonDD_DM, TDataModule, CreatableFactory<TInvCommonDD_DM>(),
                   [](TClassBuilder<TInvCommonDD_DM>& b) {
                     using M = TInvCommonDD_DM;
                     b.MemberField("dsd_MatBaseInf", &M::dsd_MatBaseInf);
                     b.MemberField("dsd_MatFinInf", &M::dsd_MatFinInf);
                     b.MemberField("dsd_MatAux", &M::dsd_MatAux);
                     b.MemberField("dsd_MatComplete", &M::dsd_MatComplete);
                     b.MemberField("dsd_InvCenterComplete", &M::dsd_InvCenterComplete);
                     b.MemberField("dsd_InvArtBaseInf", &M::dsd_InvArtBaseInf);
                     b.MemberField("dsd_InvArtInTrans", &M::dsd_InvArtInTrans);
                     b.MemberField("dsd_MatSetComplete", &M::dsd_MatSetComplete);
                     b.MemberField("dsd_InvBatchesComplete", &M::dsd_InvBatchesComplete);
                     b.Method("DataModuleCreate", &M::DataModuleCreate);
                     b.Method("mat_CodeEditBtnClick", &M::mat_CodeEditBtnClick);
                     b.Method("ic_CodeEditBtnClick", &M::ic_CodeEditBtnClick);
                     b.Method("ipak_CodeEditBtnClick", &M::ipak_CodeEditBtnClick);
                     b.Method("iak_CodeEditBtnClick", &M::iak_CodeEditBtnClick);
                     b.Method("ib_CodeEditBtnClick", &M::ib_CodeEditBtnClick);
                     b.Method("st_CodeEditBtnClick", &M::st_CodeEditBtnClick);
                     b.Method("mfp_CodeEditBtnClick", &M::mfp_CodeEditBtnClick);
                     b.Method("msfp_CodeEditBtnClick", &M::msfp_CodeEditBtnClick);
                     b.Method("scg_CodeEditBtnClick", &M::scg_CodeEditBtnClick);
                     b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
                     b.Method("tr_DetCodeEditBtnClick", &M::tr_DetCodeEditBtnClick);
                     b.Method("tr_AccCodeEditBtnClick", &M::tr_AccCodeEditBtnClick);
                     b.Method("tr_ArtBaseNumCalc", &M::tr_ArtBaseNumCalc);
                   })

TInvCommonDD_DM::TInvCommonDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  if (!InvCommonDD_DM)
    InvCommonDD_DM = this;
}

TInvCommonDD_DM::~TInvCommonDD_DM() {
  if (InvCommonDD_DM == this)
    InvCommonDD_DM = nullptr;
}

QStringList TInvCommonDD_DM::DfmResources() const { return {InvBaseModuleText("TInvCommonDD_DM")}; }

TInvCommonDD_DM& RequireInvCommonDD() {
  if (!InvCommonDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvCommonDD_DM is not made"));
  return *InvCommonDD_DM;
}

void TInvCommonDD_DM::DataModuleCreate(TObject*) {
  // The unit's name to choose from comes from the application's list.
  if (TAccCltApp* a = AccCltApp())
    if (TDDField* f = dsd_MatBaseInf->FindField(QStringLiteral("mat_UnitLUName")))
      f->LookupDataSet = a->UnitsDS();

  // The complete goods group carries every join of its parts itself.
  for (TDataSetDef* part : {dsd_MatBaseInf, dsd_MatFinInf, dsd_MatAux})
    dsd_MatComplete->MergeGroup(part, false);

  // A sheet header inside a line reads every field of its own from
  // _InvArts; the address fields of its centres are left to its users.
  dsd_InvArtInTrans->MergeGroup(dsd_InvArtBaseInf, false);
  dsd_InvArtInTrans->RemoveField(QStringLiteral("dsd_DetToAddrTmpl_ICA"));
  dsd_InvArtInTrans->RemoveField(QStringLiteral("dsd_DetToAddrTmpl_ICD"));
  for (int i = 0; i < dsd_InvArtInTrans->Fields()->Count(); ++i) {
    TDDField* f = dsd_InvArtInTrans->Fields()->GetItem(i);
    if (f->JoinTableName().isEmpty())
      f->SetJoinTableName(QStringLiteral("_InvArts"));
  }

  // The address book of the centre's detail account.
  if (CommonDD_DM && CommonDD_DM->dsd_DetABInf) {
    dsd_InvCenterComplete->MergeGroup(CommonDD_DM->dsd_DetABInf, true);
    if (TDDField* f = dsd_InvCenterComplete->FindField(QStringLiteral("det_AddressBookKey")))
      f->SetJoinTableName(QStringLiteral("_Dets"));
  } else {
    dsd_InvCenterComplete->RemoveField(QStringLiteral("dsd_DetABInf"));
  }
}

// ---- search fields ----

namespace {

// A tree code picker of another screen at the edit's code.
void pickCode(TObject* sender, InvPickers::TKind kind) {
  TEllipsisTarget target(sender);
  QString code = KeepCodeChars(target.Text(), false);
  int key = 0;
  if (InvPickers::Pick(kind, 0, code, key))
    target.SetText(code);
}

// A numbered list's picker at the edit's number.
void pickNumber(TObject* sender, const std::function<bool(int& code, int& key)>& pick) {
  TEllipsisTarget target(sender);
  int code = TypedNumber(target.Text());
  int key = 0;
  if (pick(code, key))
    target.SetText(QString::number(code));
}

void pickLateNumber(TObject* sender, InvPickers::TKind kind) {
  pickNumber(sender, [kind](int& code, int& key) {
    QString text = QString::number(code);
    if (!InvPickers::Pick(kind, 0, text, key))
      return false;
    code = text.toInt();
    return true;
  });
}

}  // namespace

void TInvCommonDD_DM::mat_CodeEditBtnClick(TObject* Sender) { pickCode(Sender, InvPickers::TKind::Goods); }

void TInvCommonDD_DM::ic_CodeEditBtnClick(TObject* Sender) { pickCode(Sender, InvPickers::TKind::Centre); }

void TInvCommonDD_DM::ipak_CodeEditBtnClick(TObject* Sender) {
  pickNumber(Sender, [](int& code, int& key) { return SelectInvPreArtKindByDlg(code, key, false); });
}

void TInvCommonDD_DM::iak_CodeEditBtnClick(TObject* Sender) {
  // Any class: the picker asks for one first.
  pickNumber(Sender, [](int& code, int& key) { return SelectInvArtKindByDlg(-1, code, false, key); });
}

void TInvCommonDD_DM::ib_CodeEditBtnClick(TObject* Sender) { pickLateNumber(Sender, InvPickers::TKind::Batch); }

void TInvCommonDD_DM::st_CodeEditBtnClick(TObject* Sender) {
  pickNumber(Sender, [](int& code, int& key) { return SelectStockByDlg(key, code); });
}

void TInvCommonDD_DM::mfp_CodeEditBtnClick(TObject* Sender) {
  pickNumber(Sender, [](int& code, int& key) { return SelectMatFinPatByDlg(key, code); });
}

void TInvCommonDD_DM::msfp_CodeEditBtnClick(TObject* Sender) { pickLateNumber(Sender, InvPickers::TKind::SalesFinPat); }

void TInvCommonDD_DM::scg_CodeEditBtnClick(TObject* Sender) {
  pickLateNumber(Sender, InvPickers::TKind::SalesCalcGroup);
}

void TInvCommonDD_DM::det_CodeEditBtnClick(TObject* Sender) {
  if (CommonDD_DM)
    CommonDD_DM->det_CodeEditBtnClick(Sender);
}

void TInvCommonDD_DM::tr_DetCodeEditBtnClick(TObject* Sender) {
  if (CommonDD_DM)
    CommonDD_DM->tr_DetCodeEditBtnClick(Sender);
}

void TInvCommonDD_DM::tr_AccCodeEditBtnClick(TObject* Sender) {
  if (CommonDD_DM)
    CommonDD_DM->tr_AccCodeEditBtnClick(Sender);
}

void TInvCommonDD_DM::tr_ArtBaseNumCalc(TField* Field, TDDField* FieldDef) {
  if (CommonDD_DM)
    CommonDD_DM->tr_ArtBaseNumCalc(Field, FieldDef);
}
