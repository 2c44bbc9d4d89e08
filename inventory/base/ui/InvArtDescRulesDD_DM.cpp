#include "inventory/base/ui/InvArtDescRulesDD_DM.h"

#include "accounting/accounts/ui/DescMngr.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvBaseModules_p.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Strings.h"

TInvArtDescRulesDD_DM* InvArtDescRulesDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TInvArtDescRulesDD_DM, TDataModule, CreatableFactory<TInvArtDescRulesDD_DM>(),
                   [](TClassBuilder<TInvArtDescRulesDD_DM>& b) {
                     using M = TInvArtDescRulesDD_DM;
                     b.MemberField("dd_InvArtDescRules", &M::dd_InvArtDescRules);
                     b.MemberField("dsd_InvArtDescRules", &M::dsd_InvArtDescRules);
                     b.Method("acc_KeyValidate", &M::acc_KeyValidate);
                     b.Method("det_KeyValidate", &M::det_KeyValidate);
                     b.Method("acc_CodeValidate", &M::acc_CodeValidate);
                     b.Method("det_CodeValidate", &M::det_CodeValidate);
                     b.Method("acc_NameValidate", &M::acc_NameValidate);
                     b.Method("det_NameValidate", &M::det_NameValidate);
                     b.Method("acc_CodeEditBtnClick", &M::acc_CodeEditBtnClick);
                     b.Method("det_CodeEditBtnClick", &M::det_CodeEditBtnClick);
                     b.Method("acc_NameEditBtnClick", &M::acc_NameEditBtnClick);
                     b.Method("det_NameEditBtnClick", &M::det_NameEditBtnClick);
                     b.Method("st_CodeEditBtnClick", &M::st_CodeEditBtnClick);
                     b.Method("iak_CodeEditBtnClick", &M::iak_CodeEditBtnClick);
                     b.Method("ic_CodeEditBtnClick", &M::ic_CodeEditBtnClick);
                     b.Method("iadr_TransDescEditBtnClick", &M::iadr_TransDescEditBtnClick);
                     b.Method("iadr_InvArtClassDescideByValue", &M::iadr_InvArtClassDescideByValue);
                   })

TInvArtDescRulesDD_DM::TInvArtDescRulesDD_DM(TComponent* owner) : TDataModule(owner) {
  PrepareInvBaseModule(StaticClassInfo());
  if (!InvArtDescRulesDD_DM)
    InvArtDescRulesDD_DM = this;
}

TInvArtDescRulesDD_DM::~TInvArtDescRulesDD_DM() {
  if (InvArtDescRulesDD_DM == this)
    InvArtDescRulesDD_DM = nullptr;
}

QStringList TInvArtDescRulesDD_DM::DfmResources() const { return {InvBaseModuleText("TInvArtDescRulesDD_DM")}; }

TInvArtDescRulesDD_DM& RequireInvArtDescRulesDD() {
  if (!InvArtDescRulesDD_DM)
    throw Exception(QStringLiteral("Sys Error: TInvArtDescRulesDD_DM is not made"));
  return *InvArtDescRulesDD_DM;
}

bool TInvArtDescRulesDD_DM::InvArtClassStr(int cls, QString& caption) const {
  TDDField* f = dsd_InvArtDescRules ? dsd_InvArtDescRules->FindField(QStringLiteral("iadr_InvArtClass")) : nullptr;
  caption = f && cls >= 0 && cls < f->PickList()->Count() ? f->PickList()->Strings(cls) : QString();
  return !caption.isEmpty();
}

void TInvArtDescRulesDD_DM::st_CodeEditBtnClick(TObject* Sender) {
  TEllipsisTarget target(Sender);
  int code = TypedNumber(target.Text()), key = 0;
  if (!SelectStockByDlg(key, code))
    return;
  target.SetText(QString::number(code));
}

void TInvArtDescRulesDD_DM::iak_CodeEditBtnClick(TObject* Sender) {
  TField* field = ControlField(Sender);
  if (!field)
    return;
  TField* cls = field->DataSet()->FieldByName(QStringLiteral("iadr_InvArtClass"));
  if (cls->IsNull())
    throw Exception(u(SInvArtClassNotSet));
  // Only receipts and issues have kinds to pick.
  const int c = cls->AsInteger();
  if (c != 0 && c != 1)
    return;
  int code = field->IsNull() ? 0 : field->AsInteger(), key = 0;
  if (!SelectInvArtKindByDlg(c, code, false, key))
    return;
  EnsureEditing(field->DataSet());
  field->SetAsInteger(code);
}

void TInvArtDescRulesDD_DM::ic_CodeEditBtnClick(TObject* Sender) {
  TEllipsisTarget target(Sender);
  QString code = target.Text();
  int key = 0;
  if (!InvPickers::Pick(InvPickers::TKind::Centre, 0, code, key))
    return;
  target.SetText(code);
}

void TInvArtDescRulesDD_DM::iadr_TransDescEditBtnClick(TObject* Sender) {
  EditFieldDescTemplate(Sender, TInvDescMode::Sheet);
}

void TInvArtDescRulesDD_DM::iadr_InvArtClassDescideByValue(TDDField*, TClientDataSet* ADataSet, TField* AField, bool) {
  // Kind ranges belong to the classes that have kinds.
  const bool hasKinds = !AField->IsNull() && (AField->AsInteger() == 0 || AField->AsInteger() == 1);
  if (auto* o = dynamic_cast<TOrvaCDS*>(ADataSet))
    for (const char* name : {"iadr_StInvArtKindCode", "iadr_EndInvArtKindCode"})
      o->EnableFieldCtrls(QString::fromLatin1(name), hasKinds, nullptr, false);
}
