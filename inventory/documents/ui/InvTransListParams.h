// The parameters of the inventory event list (definition 216): the line
// filter, the user's stored conditions and sort, the series/number and the
// serial number a picker opens on, and the two texts the print shows of
// the conditions and the order. They turn into the joins, the condition,
// the order and the captions of the list's dataset definition: the user's
// sort first, the sheets' date, the voucher number and the line's order
// breaking its ties.
//
//   TInvTransListParams p;
//   p.Filter->MatStCode = QStringLiteral("01");
//   p.ApplyAll(dsd);   // joins, where, order, captions
#pragma once

#include "inventory/documents/ui/InvDocListParams.h"

#include <memory>

class TDataDef;
class TDataSetDef;
class TInvTransParams;

// The list's form and print kind: with prices, or quantities only.
inline constexpr int InvTransListKind = 357, InvTransListNFKind = 409, InvTransListFilterKind = 25;
// The specific-identification assistant's list: its own definition and form.
inline constexpr int InvSpDetRefsKind = 530;

class TInvTransListParams : public TInvDocListParams {
 public:
  // spDet: the assistant's list of candidate receipts.
  explicit TInvTransListParams(bool spDet = false);
  ~TInvTransListParams() override;

  std::unique_ptr<TInvTransParams> Filter;
  // "series/number" and the serial number of the line a picker opens on.
  QString LocateSeriesNum, LocateSerialNum;

  // The filter, the conditions, the sort, the form and the position.
  void Assign(const TInvTransListParams& source);
  // The filter's declarations on the list's definition; the module
  // declares 400 and 401 after them.
  static void DeclarePrintVars(TDataDef* dd);
  // 409 when the user's inventory reports carry quantities only, else 357.
  static int ReportKind();

 protected:
  void addFilterJoins(TDataSetDef* dsd) override;
  void buildFilterWhere(QString& where) const override;
  void buildFilterCaptions() override;
  void filterVarValue(int id, QVariant& value) const override;
};
