#include "accounting/breakdowns/BreakdownShippedForms.h"

#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initBreakdownsShippedResources() { Q_INIT_RESOURCE(breakdownsshipped); }

const QVector<TShippedResourceForm>& BreakdownShippedFormTable() {
  // Kind, the maker id its preset names (client/SettingsPresets.inc), parts.
  static const QVector<TShippedResourceForm> table = {
      // The totals: the subject and one row per item.
      {145, 98, "AccDet_n"},
      {146, 99, "DetDet_n"},
      {147, 100, "DetAcc"},
      {148, 101, "AccDet"},
      {149, 102, "DetDet"},
      // The grouped lines with their sum and remainder rows.
      {150, 103, "AccTransDet_n"},
      {151, 104, "DetTransDet_n"},
      {152, 106, "AccTransDet"},
      {153, 107, "DetTransDet"},
      {154, 108, "DetTransAcc"},
      {781, 708, "ArtSplit"},
  };
  return table;
}

TShippedDefinitions BreakdownShippedForms() {
  static std::once_flag once;
  std::call_once(once, initBreakdownsShippedResources);
  return ShippedResourceForms(BreakdownShippedFormTable(), QStringLiteral(":/breakdownsshipped"));
}
