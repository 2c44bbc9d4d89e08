// The account balance calculators: over a report dataset of accounts and
// the balance dataset of the chosen voucher lines (one row per operational
// account code), each report row gets the sums of the balance rows under
// its code, its remainders, and stays, is marked or goes by the show mode,
// the amount conditions and the department; the rows dropped for a zero
// remainder may be summed into one row of key -2. Four columns (TRep4Amnt)
// and eight (TRep8Amnt), flat and in two and three levels for the
// classified prints. The algorithm is BalanceCalcerT.h's.
//
//   TRep4Calcer c(report, balance, BalShowWithRemainder, 1, true, -1, conds, true, 0);
//   c.SetWaitForm(wait);
//   c.Calculate();
//
// Both datasets must be open: each constructor binds its fields and raises
// the dataset's field-not-found error for a required one.
#pragma once

#include "accounting/balances/ui/BalanceCalcerT.h"

struct TAccBalanceSide {
  static constexpr const char* Prefix = "acc_";
  static constexpr const char* ZeroedName = "جمع حسابهاي صفر شده";
  static constexpr const char* ZeroedOtherName = "Sum of zeroed accounts";
  // Kind 10, the summary voucher of operations, is the accounts' alone.
  static constexpr bool HasSummaryVoucher = true;
};

using TBaseCalcer = TBalCalcerBaseT<TAccBalanceSide>;
using TBaseRep4Calcer = TBalRepCalcerT<TAccBalanceSide, TRep4Amnt>;
using TBaseRep8Calcer = TBalRepCalcerT<TAccBalanceSide, TRep8Amnt>;

class TRep4Calcer : public TBalFlatCalcerT<TAccBalanceSide, TRep4Amnt> {
 public:
  // Remainder-control bits (kind 3): 1 debit remainder above the maximum,
  // 2 credit remainder above the maximum, 8 a credit remainder on a debit
  // account, 4 a debit remainder on a credit account.
  TRep4Calcer(TDataSet* report, TDataSet* balance, int showMode, int kind, bool allDepts, int dept, TFilterDef* conds,
              bool zeroedRows, int remCtrl);
};

class TRep8Calcer : public TBalFlatCalcerT<TAccBalanceSide, TRep8Amnt> {
 public:
  TRep8Calcer(TDataSet* report, TDataSet* balance, int showMode, int kind, bool allDepts, int dept, TFilterDef* conds,
              bool zeroedRows);
};

class TMDRep4Calcer : public TBalMDCalcerT<TAccBalanceSide, TRep4Amnt> {
 public:
  TMDRep4Calcer(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts, int dept,
                TFilterDef* masterConds, TFilterDef* detailConds, bool keepDropped, bool zeroedRows);
};

class TMDRep8Calcer : public TBalMDCalcerT<TAccBalanceSide, TRep8Amnt> {
 public:
  TMDRep8Calcer(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts, int dept,
                TFilterDef* masterConds, TFilterDef* detailConds, bool keepDropped, bool zeroedRows);
};

class TMDDRep4Calcer : public TBalMDDCalcerT<TAccBalanceSide, TRep4Amnt> {
 public:
  TMDDRep4Calcer(TDataSet* top, TDataSet* middle, TDataSet* bottom, TDataSet* balance, int showMode, bool allDepts,
                 int dept, TFilterDef* topConds, TFilterDef* middleConds, TFilterDef* bottomConds, bool keepDropped,
                 bool zeroedRows);
};

class TMDDRep8Calcer : public TBalMDDCalcerT<TAccBalanceSide, TRep8Amnt> {
 public:
  TMDDRep8Calcer(TDataSet* top, TDataSet* middle, TDataSet* bottom, TDataSet* balance, int showMode, bool allDepts,
                 int dept, TFilterDef* topConds, TFilterDef* middleConds, TFilterDef* bottomConds, bool keepDropped,
                 bool zeroedRows);
};
