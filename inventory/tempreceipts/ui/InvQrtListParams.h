// The parameters of the temporary-receipt sheet list (454) and line list
// (455): the inner filter (the sheet or line filter), the user's stored
// conditions and sort, and the two texts the print shows of them. They turn
// into the joins, the condition, the order and the captions of the list's
// dataset definition: the user's sort first, the list's own order breaking
// its ties.
//
//   TInvQrtArtListParams p;
//   p.Filter->StSeriesNum = QStringLiteral("1/");
//   p.ApplyAll(dsd);   // joins, where, order, captions
#pragma once

#include "inventory/documents/ui/InvDocListParams.h"

#include <memory>
#include <vector>

class TDataDef;
class TDataSetDef;
class TInvQrtArtsParams;
class TInvQrtTransParams;

inline constexpr int InvQrtArtListKind = 903, InvQrtTransListKind = 904;
inline constexpr int InvQrtArtListFilterKind = 64, InvQrtTransListFilterKind = 65;
inline constexpr char SInvQrtArtListConds[] = "شرايط برگهها";
inline constexpr char SInvQrtTransListConds[] = "شرايط رخدادها";
inline constexpr char SInvQrtListOrder[] = "ترتيب سطرهاي گزارش";

class TInvQrtListParams : public TInvDocListParams {
 public:
  ~TInvQrtListParams() override;

  std::unique_ptr<TInvQrtArtsParams> Filter;

  // The filter, the conditions, the sort and the form.
  void Assign(const TInvQrtListParams& source);

 protected:
  TInvQrtListParams(TDataDef* dataDef, int kind, int filterKind, std::unique_ptr<TInvQrtArtsParams> filter,
                    std::vector<const char*> defaultOrder);
  // The filter's declarations, then 400 with its title and 401.
  static void declarePrintVars(TDataDef* dd, const TInvQrtArtsParams& filter, const char* condsTitle);

  void addFilterJoins(TDataSetDef* dsd) override;
  void buildFilterWhere(QString& where) const override;
  void buildFilterCaptions() override;
  void filterVarValue(int id, QVariant& value) const override;
};

class TInvQrtArtListParams : public TInvQrtListParams {
 public:
  TInvQrtArtListParams();
  static void DeclarePrintVars(TDataDef* dd);
};

class TInvQrtTransListParams : public TInvQrtListParams {
 public:
  TInvQrtTransListParams();
  TInvQrtTransParams& Lines() const;
  static void DeclarePrintVars(TDataDef* dd);
};
