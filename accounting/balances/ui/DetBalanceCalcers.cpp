/*
 * Sets up the detail side's calculators by choosing template arguments and forwarding constructor
 * arguments; no calculation is written here. Nested calculators are put together from the inside
 * out: a flat one becomes the detail part of a two-level one, which in turn becomes the lower part
 * of a three-level one. All levels are handed the same balance data set, display mode and
 * department, while each has its own conditions.
 */
#include "accounting/balances/ui/DetBalanceCalcers.h"

#include "accounting/balances/ui/BalanceCalcerT_impl.h"

// These lines need the member definitions, so the _impl include above must stay. The base takes no
// amount type and is instantiated once; the others need a line for each amount type.
template class TBalCalcerBaseT<TDetBalanceSide>;
template class TBalRepCalcerT<TDetBalanceSide, TRep4Amnt>;
template class TBalRepCalcerT<TDetBalanceSide, TRep8Amnt>;
template class TBalFlatCalcerT<TDetBalanceSide, TRep4Amnt>;
template class TBalFlatCalcerT<TDetBalanceSide, TRep8Amnt>;
template class TBalMasterCalcerT<TDetBalanceSide, TRep4Amnt>;
template class TBalMasterCalcerT<TDetBalanceSide, TRep8Amnt>;
template class TBalMDCalcerT<TDetBalanceSide, TRep4Amnt>;
template class TBalMDCalcerT<TDetBalanceSide, TRep8Amnt>;
template class TBalMDDCalcerT<TDetBalanceSide, TRep4Amnt>;
template class TBalMDDCalcerT<TDetBalanceSide, TRep8Amnt>;

// The template takes kind fourth, before allDepts, while this constructor takes it next to last.
// Int and bool convert to each other silently, so a swapped argument would still compile.
TDRep4Calcer::TDRep4Calcer(TDataSet* report, TDataSet* balance, int showMode, bool allDepts, int dept,
                           TFilterDef* conds, bool keepMarked, bool zeroedRows, int kind, int ctrlMask)
    : TBalFlatCalcerT(report, balance, showMode, kind, allDepts, dept, conds, keepMarked, zeroedRows, ctrlMask) {}

TDRep8Calcer::TDRep8Calcer(TDataSet* report, TDataSet* balance, int showMode, bool allDepts, int dept,
                           TFilterDef* conds, bool keepMarked, bool zeroedRows, int kind)
    : TBalFlatCalcerT(report, balance, showMode, kind, allDepts, dept, conds, keepMarked, zeroedRows, 0) {}

// keepMarked goes to the master alone and zeroedRows to the detail alone. The detail rows belong
// to a flat calculator of fixed kind 7, handed over in a unique_ptr.
TDMDRep4Calcer::TDMDRep4Calcer(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts,
                               int dept, TFilterDef* masterConds, TFilterDef* detailConds, bool keepMarked,
                               bool zeroedRows)
    : TBalMDCalcerT(master, detail, balance, showMode, allDepts, dept, masterConds, keepMarked, false,
                    std::make_unique<TDRep4Calcer>(detail, balance, showMode, allDepts, dept, detailConds, false,
                                                   zeroedRows, 7, 0)) {}

TDMDRep8Calcer::TDMDRep8Calcer(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts,
                               int dept, TFilterDef* masterConds, TFilterDef* detailConds, bool keepMarked,
                               bool zeroedRows)
    : TBalMDCalcerT(master, detail, balance, showMode, allDepts, dept, masterConds, keepMarked, false,
                    std::make_unique<TDRep8Calcer>(detail, balance, showMode, allDepts, dept, detailConds, false,
                                                   zeroedRows, 7)) {}

// The top level takes both flags, the middle neither, the bottom the
// zeroed rows.
TDMDDRep4Calcer::TDMDDRep4Calcer(TDataSet* top, TDataSet* middle, TDataSet* bottom, TDataSet* balance, int showMode,
                                 bool allDepts, int dept, TFilterDef* topConds, TFilterDef* middleConds,
                                 TFilterDef* bottomConds, bool keepMarked, bool zeroedRows)
    : TBalMDDCalcerT(top, middle, balance, showMode, allDepts, dept, topConds, keepMarked, zeroedRows,
                     std::make_unique<TDMDRep4Calcer>(middle, bottom, balance, showMode, allDepts, dept, middleConds,
                                                      bottomConds, false, zeroedRows)) {}

// The middle data set is passed twice: as the detail of the top level and as the master of the
// nested calculator.
TDMDDRep8Calcer::TDMDDRep8Calcer(TDataSet* top, TDataSet* middle, TDataSet* bottom, TDataSet* balance, int showMode,
                                 bool allDepts, int dept, TFilterDef* topConds, TFilterDef* middleConds,
                                 TFilterDef* bottomConds, bool keepMarked, bool zeroedRows)
    : TBalMDDCalcerT(top, middle, balance, showMode, allDepts, dept, topConds, keepMarked, zeroedRows,
                     std::make_unique<TDMDRep8Calcer>(middle, bottom, balance, showMode, allDepts, dept, middleConds,
                                                      bottomConds, false, zeroedRows)) {}
