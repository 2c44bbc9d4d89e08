// The return reference of a request line: the inventory line a return (or
// a specific-identification issue) of the request refers to.
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/InvArtsParams.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/InvTransListParams.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <QVariant>

namespace {

constexpr char SPreRetRefWrongKindParams[] =
    "Sys Error: Wrong InvPreTransKind in TInvPreArtCDSFrame.PrepareRetRefInvTransParams";
constexpr char SPreRetRefWrongKindSet[] = "Sys Error: Wrong InvPreTransKind in TInvPreArtCDSFrame.SetRetRefInvKey";

// The kind of the lines a request line of kind 6..17 refers to; -1 for
// the other kinds.
int prrReferredKind(TDataSet* line) {
  // Kinds 12 to 17 map down by 12, so 13 refers to lines of kind 1, while 6 to 11 refer to their
  // own kind, so 8 stays 8. A null or absent kind becomes -1 and not 0, because 0 is a valid
  // result (from 12).
  TField* f = SheetField(line, "iptr_TransKind");
  const int kind = f && !f->IsNull() ? f->AsInteger() : -1;
  if (kind >= 12 && kind <= 17)
    return kind - 12;
  return kind >= 6 && kind <= 11 ? kind : -1;
}

QString prrText(TDataSet* ds, const char* name) {
  TField* f = SheetField(ds, name);
  return f ? f->AsString() : QString();
}

}  // namespace

// Collects the limits for the list of inventory lines that may be referred to, then lets
// FillRetRefInvTransParams turn them into list parameters. An unsuitable kind throws before params
// is touched.
void TInvPreArtCDSFrame::PrepareRetRefInvTransParams(TInvTransListParams& params) {
  TDataSet* line = TransCDS();
  TDataSet* head = DynCDS.get();
  TRetRefFilter r;
  r.ReturnedKind = prrReferredKind(line);
  if (r.ReturnedKind < 0)
    throw Exception(QString::fromLatin1(SPreRetRefWrongKindParams));
  r.MatCode = prrText(line, "iptr_MatCode");
  // The line's own stock wins; the head's is used when the line has none.
  r.StockKey = SheetFieldInt(line, "iptr_StockKey") > 0 ? SheetFieldInt(line, "iptr_StockKey")
                                                        : SheetFieldInt(head, "ipart_StockKey");
  r.BatchCode = SheetFieldInt(line, "iptr_InvBatchCode");
  r.CenterCode = prrText(line, "iptr_InvCenterCode");
  // The centre follows the same rule, line before head, but by its code.
  if (r.CenterCode.isEmpty())
    r.CenterCode = prrText(head, "ipart_InvCenterCode");
  if (TField* date = SheetField(head, "ipart_Date"); date && !date->IsNull())
    r.EndDate = date->AsDateTime();
  r.Dept = SheetFieldInt(head, "ipart_Dept");
  FillRetRefInvTransParams(params, r);
}

// Copies the identifying data of inventory line `key` into the request line. The amount is the
// caller's and is not taken from the referenced line.
void TInvPreArtCDSFrame::SetRetRefInvKey(int key, Currency amount) {
  TDataSet* line = TransCDS();
  if (prrReferredKind(line) < 0)
    throw Exception(QString::fromLatin1(SPreRetRefWrongKindSet));
  // Read before the line enters edit state, so the kind check and this lookup come ahead of any
  // change.
  const TRetRefLine ref = ReadRetRefInvTrans(key, 0);
  if (line->State() == TDataSetState::dsBrowse)
    line->Edit();
  SheetSetIfDiffers(line, "iptr_StockKey", ref.StockKey);
  SheetSetIfDiffers(line, "iptr_MatKey", ref.MatKey);
  // An empty specification leaves the line's text alone.
  if (!ref.MatSpec.isEmpty())
    SheetSetIfDiffers(line, "iptr_MatSpec", ref.MatSpec);
  // A key of 0 is stored as null, so "no batch" does not look like a reference to batch 0. The
  // centre below is treated alike.
  SheetSetIfDiffers(line, "iptr_InvBatchKey", ref.BatchKey > 0 ? QVariant(ref.BatchKey) : QVariant());
  SheetSetIfDiffers(line, "iptr_ReturnRefKey", key);
  SheetSetIfDiffers(line, "iptr_InvCenterKey", ref.CenterKey > 0 ? QVariant(ref.CenterKey) : QVariant());
  if (ref.MinorUnit > 0) {
    SheetSetIfDiffers(line, "iptr_MinorUnit", ref.MinorUnit);
  } else {
    // Unit and minor amount are cleared as a pair, since the one cannot be read without the other.
    SheetSetIfDiffers(line, "iptr_MinorUnit", QVariant());
    SheetSetIfDiffers(line, "iptr_MinorAmount", QVariant());
  }
  SheetSetIfDiffers(line, "iptr_Amount", QVariant::fromValue(amount));
}
