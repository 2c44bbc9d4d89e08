// The return reference of a temporary-receipt line: the issue line that a
// return of kind 18..23 gives back.
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListParams.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QVariant>

namespace {

// A missing field or a null kind ends in this message too, because qrrReturn answers false for
// both.
constexpr char SQrtRetRefWrongKindParams[] =
    "Sys Error: Wrong InvQrtTransKind in TInvQrtArtCDSFrame.PrepareRetRefInvTransParams";
constexpr char SQrtRetRefWrongKindSet[] = "Sys Error: Wrong InvQrtTransKind in TInvQrtArtCDSFrame.SetRetRefInvKey";

// Both methods below start with this test, so neither reads nor changes a line that is not a
// return.
bool qrrReturn(TDataSet* line) {
  TField* f = SheetField(line, "iqtr_TransKind");
  return f && !f->IsNull() && f->AsInteger() >= 18 && f->AsInteger() <= 23;
}

QString qrrText(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f ? f->AsString() : QString();
}

}  // namespace

void TInvQrtArtCDSFrame::PrepareRetRefInvTransParams(TInvTransListParams& params) {
  TDataSet* line = LinesCDS();
  TDataSet* head = DynCDS.get();
  if (!qrrReturn(line))
    throw Exception(QString::fromLatin1(SQrtRetRefWrongKindParams));
  TRetRefFilter r;
  // Each return kind lies 12 above the issue kind it gives back: 18..23 map to 6..11, so kind 20
  // looks for issue lines of kind 8.
  r.ReturnedKind = SheetFieldInt(line, "iqtr_TransKind") - 12;
  r.MatCode = qrrText(line, "iqtr_MatCode");
  // The line's own warehouse wins; a value of 0 or less falls back to the sheet's.
  r.StockKey = SheetFieldInt(line, "iqtr_StockKey") > 0 ? SheetFieldInt(line, "iqtr_StockKey")
                                                        : SheetFieldInt(head, "iqart_StockKey");
  r.BatchCode = SheetFieldInt(line, "iqtr_InvBatchCode");
  r.CenterCode = qrrText(line, "iqtr_InvCenterCode");
  if (r.CenterCode.isEmpty())
    r.CenterCode = qrrText(head, "iqart_InvCenterCode");
  if (TField* date = SheetField(head, "iqart_Date"); date && !date->IsNull())
    r.EndDate = date->AsDateTime();
  r.Dept = SheetFieldInt(head, "iqart_Dept");
  FillRetRefInvTransParams(params, r);
}

void TInvQrtArtCDSFrame::SetRetRefInvKey(int key, Currency amount) {
  TDataSet* line = LinesCDS();
  if (!qrrReturn(line))
    throw Exception(QString::fromLatin1(SQrtRetRefWrongKindSet));
  // Read before the line enters edit, so an exception here leaves the line untouched.
  const TRetRefLine ref = ReadRetRefInvTrans(key, 0);
  // A line already being edited or inserted stays in that state.
  if (line->State() == TDataSetState::dsBrowse)
    line->Edit();
  SheetSetIfDiffers(line, "iqtr_StockKey", ref.StockKey);
  SheetSetIfDiffers(line, "iqtr_MatKey", ref.MatKey);
  if (!ref.MatSpec.isEmpty())
    SheetSetIfDiffers(line, "iqtr_MatSpec", ref.MatSpec);
  // A key of 0 or less is stored as null, not as a number that points at no row.
  SheetSetIfDiffers(line, "iqtr_InvBatchKey", ref.BatchKey > 0 ? QVariant(ref.BatchKey) : QVariant());
  SheetSetIfDiffers(line, "iqtr_InvCenterKey", ref.CenterKey > 0 ? QVariant(ref.CenterKey) : QVariant());
  // The minor pair goes before the amount changes and comes back after.
  SheetSetIfDiffers(line, "iqtr_MinorUnit", QVariant());
  SheetSetIfDiffers(line, "iqtr_MinorAmount", QVariant());
  // iqtr_AmountValidate recomputes the minor amount while a minor unit is set. With the pair null
  // it returns early, and the reference's own minor amount can be written afterwards. An amount of
  // zero or less leaves the line's amount as it is.
  if (amount > Currency())
    SheetSetIfDiffers(line, "iqtr_Amount", QVariant::fromValue(amount));
  if (ref.MinorUnit > 0) {
    SheetSetIfDiffers(line, "iqtr_MinorUnit", ref.MinorUnit);
    SheetSetIfDiffers(line, "iqtr_MinorAmount", QVariant::fromValue(ref.OpenMinorAmount));
  }
  SheetSetIfDiffers(line, "iqtr_ReturnRefKey", key);
}
