#include "inventory/documents/ui/ClosingInvArtsDD_DM.h"

#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/Provider.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <mutex>

TClosingInvArtsDD_DM* ClosingInvArtsDD_DM = nullptr;

VIVUR_DEFINE_CLASS(TClosingInvArtsDD_DM, TInvArtKindDD_DM, nullptr, [](TClassBuilder<TClosingInvArtsDD_DM>&) {})

namespace {

TInvArtKindSetup closingSetup() {
  TInvArtKindSetup s{ClosingInvArtsDDId, u8(SClosingInvArtCaption), TSheetCenter::Hidden, false, false};
  s.DedicatedOpp = false;
  return s;
}

// The server fills every line: its warehouse is the sheet's, it has no
// centre, request or counterparty choice of its own.
constexpr const char* kClosingHidden[] = {"itr_OppKind",         "itr_InvCenterCode",        "itr_InvCenterName",
                                          "itr_InvCenterOName",  "itr_InvPreTransSeriesNum", "itr_InvPreTransReserved",
                                          "itr_InvPreTransDate", "itr_InvPreTransAmount",    "itr_StockCode",
                                          "itr_StockName",       "itr_StockOName",           "itr_StockLUName"};

// A pick column reduced to one hidden choice.
void closingSingleChoice(TDataSetDef* lines, const char* name, int value, const QString& caption) {
  TDDField* f = SheetDefField(lines, name);
  f->Visible = false;
  f->PickList()->Clear();
  f->ValueList()->Clear();
  f->AddPickItem(value, caption);
}

}  // namespace

TClosingInvArtsDD_DM::TClosingInvArtsDD_DM(TComponent* owner) : TInvArtKindDD_DM(owner, closingSetup()) {
  // The name the forms' references to its definitions give.
  SetName(QStringLiteral("ClosingInvArtsDD_DM"));
  if (!ClosingInvArtsDD_DM)
    ClosingInvArtsDD_DM = this;
}

TClosingInvArtsDD_DM::~TClosingInvArtsDD_DM() {
  if (ClosingInvArtsDD_DM == this)
    ClosingInvArtsDD_DM = nullptr;
}

void TClosingInvArtsDD_DM::AfterConstruction() {
  TInvArtKindDD_DM::AfterConstruction();
  dd_InvArts->ProviderOptions = poCascadeDeletes | poCascadeUpdates | poNoReset | poPropogateChanges | poIncFieldProps;
  dd_InvArts->SendProviderOptions = true;
  dsd_InvArts->Desc = u8(SClosingInvArtHeaderCaption);
  // The last day of a year may be a holiday.
  SheetDefField(dsd_InvArts, "art_Date")->RelaxOnHolidays = true;
  // The generator reads the counterparty's codes for its summary.
  for (const char* name : {"tr_AccCode", "tr_Det1Code", "tr_Det2Code", "tr_Det3Code", "tr_Det4Code", "tr_Det5Code"})
    if (TDDField* f = dsd_GenOppTrans->FindField(QString::fromLatin1(name)))
      f->AlwaysUsed = true;
}

void TClosingInvArtsDD_DM::ShapeLines(TDataSetDef* lines) {
  // The batch the server wrote is shown as it is: no picker, no checks.
  TDDField* batchCode = SheetDefField(lines, "itr_InvBatchCode");
  batchCode->SetEditStyle(desSimple);
  batchCode->OnEditBtnClick.Clear();
  batchCode->OnValidate.Clear();
  closingSingleChoice(lines, "itr_EstimatedPrice", 0, QString::fromUtf8("واقعي"));
  closingSingleChoice(lines, "itr_TransKind", ClosingInvTransKind, InvArtKindName(ClosingInvTransKind, true));
  for (const char* name : kClosingHidden)
    if (TDDField* f = lines->FindField(QString::fromLatin1(name)))
      f->Visible = false;
}

TClosingInvArtsDD_DM& RequireClosingInvArtsDD() {
  if (!ClosingInvArtsDD_DM)
    throw Exception(QStringLiteral("Sys Error: TClosingInvArtsDD_DM is not made"));
  return *ClosingInvArtsDD_DM;
}

void RegisterClosingInvArtsDDModule() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterDDModule([](TComponent* owner) -> TDataModule* { return Create<TClosingInvArtsDD_DM>(owner); });
  });
}
