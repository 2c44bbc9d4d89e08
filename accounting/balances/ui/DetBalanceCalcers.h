// The detail balance calculators: the account calculators' algorithm
// (BalanceCalcerT.h) over det_ fields, as classes of their own.
//
//   TDRep4Calcer c(report, balance, BalShowAll, false, dept, conds, false, true, 1, 0);
//   c.Calculate();
#pragma once

#include "accounting/balances/ui/BalanceCalcerT.h"

// Serves as a template argument only: it holds constants and no state, so changing one affects
// every calculator in this header.
struct TDetBalanceSide {
  static constexpr const char* Prefix = "det_";
  static constexpr const char* ZeroedName = "جمع تفصيليهاي صفر شده";
  static constexpr const char* ZeroedOtherName = "Sum of zeroed details";
  static constexpr bool HasSummaryVoucher = false;
};

using TDBaseCalcer = TBalCalcerBaseT<TDetBalanceSide>;
using TDBaseRep4Calcer = TBalRepCalcerT<TDetBalanceSide, TRep4Amnt>;
using TDBaseRep8Calcer = TBalRepCalcerT<TDetBalanceSide, TRep8Amnt>;

// The flat calculator, one report data set filled from the balance. The caller chooses the kind
// here, whereas the two-level calculator fixes it at 7.
class TDRep4Calcer : public TBalFlatCalcerT<TDetBalanceSide, TRep4Amnt> {
 public:
  // Control mask (kind 3): as TRep4Calcer's remainder-control bits.
  TDRep4Calcer(TDataSet* report, TDataSet* balance, int showMode, bool allDepts, int dept, TFilterDef* conds,
               bool keepMarked, bool zeroedRows, int kind, int ctrlMask);
};

class TDRep8Calcer : public TBalFlatCalcerT<TDetBalanceSide, TRep8Amnt> {
 public:
  // The list ends at kind: the eight-column form offers no control mask and hands its base 0.
  TDRep8Calcer(TDataSet* report, TDataSet* balance, int showMode, bool allDepts, int dept, TFilterDef* conds,
               bool keepMarked, bool zeroedRows, int kind);
};

class TDMDRep4Calcer : public TBalMDCalcerT<TDetBalanceSide, TRep4Amnt> {
 public:
  // The constructor makes a TDRep4Calcer over the detail data set, so detailConds limit that level
  // and masterConds the other.
  TDMDRep4Calcer(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts, int dept,
                 TFilterDef* masterConds, TFilterDef* detailConds, bool keepMarked, bool zeroedRows);
};

class TDMDRep8Calcer : public TBalMDCalcerT<TDetBalanceSide, TRep8Amnt> {
 public:
  // Flags are split as in four columns, keepMarked to the master and zeroedRows to the detail.
  TDMDRep8Calcer(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts, int dept,
                 TFilterDef* masterConds, TFilterDef* detailConds, bool keepMarked, bool zeroedRows);
};

class TDMDDRep4Calcer : public TBalMDDCalcerT<TDetBalanceSide, TRep4Amnt> {
 public:
  // A TDMDRep4Calcer works the middle and bottom data sets. It is passed false for keepMarked, so
  // marks are kept at the top level alone.
  TDMDDRep4Calcer(TDataSet* top, TDataSet* middle, TDataSet* bottom, TDataSet* balance, int showMode, bool allDepts,
                  int dept, TFilterDef* topConds, TFilterDef* middleConds, TFilterDef* bottomConds, bool keepMarked,
                  bool zeroedRows);
};

class TDMDDRep8Calcer : public TBalMDDCalcerT<TDetBalanceSide, TRep8Amnt> {
 public:
  // zeroedRows reaches the top directly and the bottom through the nested TDMDRep8Calcer, which
  // gives its own master a fixed false.
  TDMDDRep8Calcer(TDataSet* top, TDataSet* middle, TDataSet* bottom, TDataSet* balance, int showMode, bool allDepts,
                  int dept, TFilterDef* topConds, TFilterDef* middleConds, TFilterDef* bottomConds, bool keepMarked,
                  bool zeroedRows);
};
