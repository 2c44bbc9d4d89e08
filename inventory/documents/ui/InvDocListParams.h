// What the parameters of the inventory module's document lists share (the
// inventory, request and temporary-receipt sheet lists and the
// temporary-receipt line list): the user's stored conditions and sort, the
// two texts the print shows of them (400 and 401), and how they turn into
// the list's dataset definition: the inner filter's joins, the user's
// conditions with the filter's, the user's sort first and the list's own
// order breaking its ties, then the captions. Each list adds its inner
// filter.
//
//   class TMyListParams : public TInvDocListParams {
//     TMyListParams() : TInvDocListParams(dd, kind, filterKind, {"x_Date", "x_Num"}) {}
//     void addFilterJoins(TDataSetDef* dsd) override { Filter->AddJoins(dsd); }
//     ...
//   };
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <vector>

class TDataDef;
class TDataSetDef;
class TFilterDef;
class TSortDef;

class TInvDocListParams : public TReportParams {
 public:
  ~TInvDocListParams() override;
  TInvDocListParams(const TInvDocListParams&) = delete;
  TInvDocListParams& operator=(const TInvDocListParams&) = delete;

  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;
  QString FilterCaption, SortCaption;

  void ApplyJoins(TDataSetDef* dsd) { addFilterJoins(dsd); }
  void ApplyWhere(TDataSetDef* dsd) const;
  void ApplyOrder(TDataSetDef* dsd) const;
  void ApplyCaptions(TDataSetDef* dsd);
  // The four in that order.
  void ApplyAll(TDataSetDef* dsd);
  // The filter's variables, then 400 the conditions and 401 the order.
  void GetPrintVarValue(int id, QVariant& value) const;

 protected:
  // The stored conditions of `filterKind`; `defaultOrder` after the
  // user's sort.
  TInvDocListParams(TDataDef* dataDef, int kind, int filterKind, std::vector<const char*> defaultOrder);
  // The conditions, the sort, the form and the two texts.
  void AssignList(const TInvDocListParams& source);

  virtual void addFilterJoins(TDataSetDef* dsd) = 0;
  // The inner filter's condition added to `where`.
  virtual void buildFilterWhere(QString& where) const = 0;
  virtual void buildFilterCaptions() = 0;
  virtual void filterVarValue(int id, QVariant& value) const = 0;

 private:
  std::vector<const char*> defaultOrder_;
};
