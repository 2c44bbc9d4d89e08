// The parameters of the goods-request sheet list (definition 204): the
// sheet filter, the user's stored conditions and sort, and the two texts
// the print shows of them. They turn into the joins, the condition, the
// order and the captions of the list's dataset definition: the user's sort
// first, the list's own order (date, kind code, series, number) breaking
// its ties.
//
//   TInvPreArtListParams p;
//   p.Filter->StSeriesNum = QStringLiteral("3/");
//   p.ApplyAll(dsd);   // joins, where, order, captions
#pragma once

#include "inventory/documents/ui/InvDocListParams.h"

#include <memory>

class TDataDef;
class TDataSetDef;
class TInvPreArtsParams;

inline constexpr int InvPreArtListKind = 338, InvPreArtListFilterKind = 22;
inline constexpr char SInvPreArtListConds[] = "شرايط برگهها";
inline constexpr char SInvPreArtListOrder[] = "ترتيب سطرهاي گزارش";

class TInvPreArtListParams : public TInvDocListParams {
 public:
  TInvPreArtListParams();
  ~TInvPreArtListParams() override;

  std::unique_ptr<TInvPreArtsParams> Filter;

  // The filter, the conditions, the sort and the form.
  void Assign(const TInvPreArtListParams& source);
  // The filter's declarations, then 400 and 401; a variable the
  // definition already holds is kept as it is.
  static void DeclarePrintVars(TDataDef* dd);

 protected:
  void addFilterJoins(TDataSetDef* dsd) override;
  void buildFilterWhere(QString& where) const override;
  void buildFilterCaptions() override;
  void filterVarValue(int id, QVariant& value) const override;
};
