// The parameters of the goods-request line list (definition 205): the
// line filter, the user's stored conditions and sort, and the two texts
// the print shows of them. They turn into the joins, the condition, the
// order and the captions of the list's dataset definition: the user's sort
// first, the sheet's date, the kind's code, the series, the number and the
// line's order breaking its ties.
//
//   TInvPreTransListParams p;
//   p.Filter->MatStCode = QStringLiteral("01");
//   p.ApplyAll(dsd);   // joins, where, order, captions
#pragma once

#include "inventory/documents/ui/InvDocListParams.h"

#include <memory>

class TDataDef;
class TDataSetDef;
class TInvPreTransParams;

inline constexpr int InvPreTransListKind = 339, InvPreTransListFilterKind = 24;
inline constexpr char SInvPreTransListConds[] = "شرايط رخدادها";
inline constexpr char SInvPreTransListOrder[] = "ترتيب سطرهاي گزارش";

class TInvPreTransListParams : public TInvDocListParams {
 public:
  TInvPreTransListParams();
  ~TInvPreTransListParams() override;

  std::unique_ptr<TInvPreTransParams> Filter;

  // The filter, the conditions, the sort and the form.
  void Assign(const TInvPreTransListParams& source);
  // The filter's declarations, then 400 and 401; a variable the
  // definition already holds is kept as it is.
  static void DeclarePrintVars(TDataDef* dd);

 protected:
  void addFilterJoins(TDataSetDef* dsd) override;
  void buildFilterWhere(QString& where) const override;
  void buildFilterCaptions() override;
  void filterVarValue(int id, QVariant& value) const override;
};
