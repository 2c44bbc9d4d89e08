// The parameters of the inventory sheet list (215): the sheet filter, the
// user's stored conditions and sort, the series/number a picker opens on,
// and the two texts the print shows of the conditions and the order. They
// turn into the joins, the condition, the order and the captions of the
// list's dataset definition: the user's sort first, the sheets' date and
// voucher number breaking its ties.
//
//   TInvArtListParams p;
//   p.Filter->StSeriesNum = QStringLiteral("1/");
//   p.ApplyAll(dsd);   // joins, where, order, captions
#pragma once

#include "inventory/documents/ui/InvDocListParams.h"

#include <memory>

class TDataDef;
class TDataSetDef;
class TInvArtsParams;

inline constexpr int InvArtListKind = 356, InvArtListFilterKind = 23;

class TInvArtListParams : public TInvDocListParams {
 public:
  TInvArtListParams();
  ~TInvArtListParams() override;

  std::unique_ptr<TInvArtsParams> Filter;
  // "series/number" of the sheet a picker opens on; empty for the first.
  QString LocateSeriesNum;

  // The filter, the conditions, the sort, the form and the position.
  void Assign(const TInvArtListParams& source);
  // The filter's declarations on the list's definition; the module
  // declares 400 and 401 after them.
  static void DeclarePrintVars(TDataDef* dd);

 protected:
  void addFilterJoins(TDataSetDef* dsd) override;
  void buildFilterWhere(QString& where) const override;
  void buildFilterCaptions() override;
  void filterVarValue(int id, QVariant& value) const override;
};
