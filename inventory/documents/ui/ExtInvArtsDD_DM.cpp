#include "inventory/documents/ui/ExtInvArtsDD_DM.h"

#include "client/ui/AccCltApp.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"

#include <mutex>

TExtInvArtsDD_DM* ExtInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TExtInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TExtInvArtsDD_DM>& b) {
  using M = TExtInvArtsDD_DM;
  b.Method("itr_BatchKeyValidate", &M::itr_BatchKeyValidate);
  b.Method("itr_BatchCodeValidate", &M::itr_BatchCodeValidate);
  b.Method("itr_BatchCodeEditBtnClick", &M::itr_BatchCodeEditBtnClick);
})

namespace {

TInvArtKindSetup extSetup() {
  return TInvArtKindSetup{ExtInvArtsDDId, u8(SExtInvArtCaption), TSheetCenter::WithAddressAndDelivery, true, true};
}

// The batches a line of an issue may take: those with a remainder (filter
// 2) in the line's warehouse, the line's own request reservation aside.
void extBatchParams(TDataSet* line, TBatchParams& p) {
  p.States = bsHasRem;
  p.UseResInState = true;
  auto value = [line](const char* name) {
    TField* f = line->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  p.MatKey = value("itr_MatKey");
  p.StockKey = value("itr_StockKey");
  p.ExcludedPreTransKey = value("itr_InvPreTransKey");
}

}  // namespace

TExtInvArtsDD_DM::TExtInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, extSetup()) {
  // The name the forms' references to its definitions give.
  SetName(QStringLiteral("ExtInvArtsDD_DM"));
  if (!ExtInvArtsDD_DM)
    ExtInvArtsDD_DM = this;
}

TExtInvArtsDD_DM::~TExtInvArtsDD_DM() {
  if (ExtInvArtsDD_DM == this)
    ExtInvArtsDD_DM = nullptr;
}

void TExtInvArtsDD_DM::AfterConstruction() {
  TInvArtKindDD_DM::AfterConstruction();
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SExtInvArtHeaderCaption);
}

void TExtInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  TDDField* code = SheetDefField(lines, "itr_InvBatchCode");
  code->OnValidate.Bind([this](TField* f) { itr_BatchCodeValidate(f); }, QStringLiteral("itr_BatchCodeValidate"));
  code->SetEditStyle(desEllipsis);
  code->OnEditBtnClick.Bind([this](TObject* s) { itr_BatchCodeEditBtnClick(s); },
                            QStringLiteral("itr_BatchCodeEditBtnClick"));
  SheetDefField(lines, "itr_InvBatchKey")
      ->OnValidate.Bind([this](TField* f) { itr_BatchKeyValidate(f); }, QStringLiteral("itr_BatchKeyValidate"));
  TDDField* estimated = SheetDefField(lines, "itr_EstimatedPrice");
  estimated->Visible = false;
  estimated->PickList()->Clear();
  estimated->ValueList()->Clear();
  estimated->AddPickItem(0, u8(SRealPrice));
  SheetDefField(lines, "itr_InvPreTransReserved")->AlwaysUsed = true;
}

void TExtInvArtsDD_DM::itr_BatchKeyValidate(TField* Sender) {
  if (settingBatchKey_ || Sender->IsNull())
    return;
  TAccCltApp* app = AccCltApp();
  if (!app)
    return;
  TReqQuery q(*app, QStringLiteral("ib_Code from _InvBatches where ib_Key = ?"), {qpInt(Sender->AsInteger())});
  if (!q.HasRow())
    throw Exception(u8(SInvBatchNotFound));
  // The batch's joined columns (code, name, expiry) follow its key.
  settingBatchKey_ = true;
  Finally reset{[this] { settingBatchKey_ = false; }};
  app->UpdateJoinTableFields(QStringLiteral("_InvBatches"), QStringLiteral("ib_Key"), QString(), Sender);
  if (TField* code = Sender->DataSet()->FindField(QStringLiteral("itr_InvBatchCode")); code && code->IsNull())
    code->SetAsInteger(q.Int(0));
}

void TExtInvArtsDD_DM::itr_BatchCodeValidate(TField* Sender) {
  if (settingBatchKey_)
    return;
  TDataSet* line = Sender->DataSet();
  TField* keyField = line->FindField(QStringLiteral("itr_InvBatchKey"));
  if (!keyField)
    return;
  settingBatchKey_ = true;
  Finally reset{[this] { settingBatchKey_ = false; }};
  if (Sender->IsNull()) {
    keyField->Clear();
    return;
  }
  TBatchParams p;
  extBatchParams(line, p);
  int code = Sender->AsInteger(), key = 0;
  RequireInvBatchesDD().ValidateBatchCode(code, key, &p);
  keyField->SetAsInteger(key);
  if (code != Sender->AsInteger())
    Sender->SetAsInteger(code);
}

void TExtInvArtsDD_DM::itr_BatchCodeEditBtnClick(TObject* Sender) {
  TField* codeField = SheetSenderField(Sender);
  if (!codeField)
    return;
  TDataSet* line = codeField->DataSet();
  TBatchParams p;
  extBatchParams(line, p);
  int code = codeField->IsNull() ? 0 : codeField->AsInteger(), key = 0;
  if (!SelectBatchByDlg(&p, code, key))
    return;
  if (line->State() == TDataSetState::dsBrowse)
    line->Edit();
  codeField->SetAsInteger(code);
}

TExtInvArtsDD_DM& RequireExtInvArtsDD() {
  if (!ExtInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TExtInvArtsDD_DM is not made"));
  return *ExtInvArtsDD_DM;
}

void RegisterExtInvArtsDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TExtInvArtsDD_DM>(owner); });
  });
}
