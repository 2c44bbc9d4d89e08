#include "payroll/definitions/WDefsShippedForms.h"

#include "server/ShippedResourceForms.h"

#include <mutex>

// Outside any namespace: the resources' initializers are global functions.
static void initWDefsShippedResources() {
  Q_INIT_RESOURCE(wdefsshipped);
  Q_INIT_RESOURCE(defsprints);
}

TShippedDefinitions WDefsShippedForms() {
  static std::once_flag once;
  std::call_once(once, initWDefsShippedResources);
  // The dialogs of one event kind, of one enumeration group, of one member,
  // of one field definition of each kind and of one voucher pattern of
  // salary data and of wage events: the title over the dialog's own edits
  // and the buttons that keep or drop the row below. The payroll voucher in
  // its editor (header over the lines grid), its header dialog and its line
  // dialog. The lists of the payroll screens whose settings name no form
  // (the post worksheet, the main salary report, the comparative back-pay
  // report, the pay slip, the monthly salary report of personnel, the
  // back-pay worksheet, the aggregated salary report, the salary report of
  // organisation units, the back-pay history): the screen's dialog offers the first form of its
  // kind (the events' aggregated reports: of the event kind, whose copy the
  // kind gets when it is made), so a fresh system opens them on these, a grid of the person,
  // month, department and unit over the screen's own fields (the monthly
  // report: the persons over their months; the units' report: the unit over
  // its people's salary rows).
  static const QVector<TShippedResourceForm> table = {
      {805, 731, "WTransKindsDlg"}, {801, 728, "WEnumGroupsDlg"}, {803, 730, "WEnumsDlg"},
      {787, 714, "WFixDefDlg"},     {807, 733, "WWRDefDlg"},      {809, 735, "WMainDefDlg"},
      {811, 737, "WTransDefDlg"},   {850, 762, "WFinPatDlg"},     {923, 824, "WTransFinPatDlg"},
      {788, 715, "WageArt"},        {790, 717, "WageArtDlg"},     {791, 718, "WageArtLine"},
      {834, WPostShippedFormId, "WPostList"}, {827, WMainRepShippedFormId, "WMainRepList"},
      {839, WBPRepShippedFormId, "WBPRepList"}, {856, WPayBillShippedFormId, "WPayBillList"},
      {848, WFixMainRepShippedFormId, "WFixMainRepList"}, {835, WBPWRInfShippedFormId, "WBPWRInfList"},
      {857, WAggedRepShippedFormId, "WAggedRepList"}, {891, WOUMainRepShippedFormId, "WOUMainRepList"},
      {855, WMainBPRepShippedFormId, "WMainBPRepList"}, {859, WTRAggedRepShippedFormId, "WTRAggedRepList"},
      {892, WOUTransRepShippedFormId, "WOUTransRepList"}};
  TShippedDefinitions d = ShippedResourceForms(table, QStringLiteral(":/wdefsshipped"));
  AppendShippedDefinitions(d, ShippedPrints(QStringLiteral(":/defsprints")));
  return d;
}
