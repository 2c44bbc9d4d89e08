/*
 * Gives the goods editors a small line-level interface over the general set editor. Lines are
 * written through the base's client dataset by the field names the set kind supplies, where index
 * 2 is the order and index 3 the member. LastOrder reads the same dataset, and bulk adding is
 * handed to the base.
 */
#include "inventory/base/ui/BaseSetLinesCDSFrame.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TBaseSetLinesCDSFrame, TSetLinesCDSFrame, nullptr, [](TClassBuilder<TBaseSetLinesCDSFrame>&) {})

TBaseSetLinesCDSFrame::TBaseSetLinesCDSFrame(const TSetLinesSpec& spec, TDataDef* dataDef, TDataSetDef* linesDef,
                                             bool newSet)
    : TSetLinesCDSFrame(spec, nullptr, dataDef, linesDef, newSet) {}

TBaseSetLinesCDSFrame::~TBaseSetLinesCDSFrame() = default;

int TBaseSetLinesCDSFrame::LastOrder() const {
  TClientDataSet* lines = LinesCDS();
  if (!lines || lines->IsEmpty())
    return 0;
  int last = 0;
  // A clone has its own cursor, so the scan leaves the user's current line alone. The maximum is
  // taken because the lines may be sorted otherwise.
  TClientDataSet clone;
  clone.CloneCursor(lines, false, true);
  for (clone.First(); !clone.Eof(); clone.Next())
    last = std::max(last, clone.FieldByName(GetFieldName(2))->AsInteger());
  return last;
}

void TBaseSetLinesCDSFrame::AppendLine(int memberKey, int order) {
  CheckEditRight();
  TClientDataSet* lines = LinesCDS();
  lines->CheckBrowseMode();
  lines->Append();
  try {
    lines->FieldByName(GetFieldName(2))->SetAsInteger(order);
    lines->FieldByName(GetFieldName(3))->SetAsInteger(memberKey);
    lines->Post();
  } catch (...) {
    // A failed Post can leave the new line pending; it is cancelled before the error goes on.
    if (lines->State() == TDataSetState::dsInsert)
      lines->Cancel();
    throw;
  }
}

int TBaseSetLinesCDSFrame::AddLinesFromQuery(const QString& sql, const QVariantList& params, const char* readText,
                                             const QString& caption) {
  return AppendLinesFromSQL(sql, params, readText, caption);
}
