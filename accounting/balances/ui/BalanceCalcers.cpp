/*
 * Builds the account-side calculators from the shared templates and supplies the parts that depend
 * on the column width. The constructors stack the levels: a three-level calculator owns a
 * two-level one, which owns a flat one. Control goes down from each upper row to the level below,
 * and accepted amounts come back up through callbacks. All levels are given the same balance
 * dataset, but only the flat one sums from it. The BalWidth functions let the templates read
 * balance fields and test conditions without knowing the number of columns.
 */
#include "accounting/balances/ui/BalanceCalcers.h"

#include "accounting/balances/ui/BalanceCalcerT_impl.h"

// The template bodies are seen only by the sources that include the implementation header, so
// other users of the account side link to these instances. Another amount width would need its own
// set of lines; the base takes no width and needs one.
template class TBalCalcerBaseT<TAccBalanceSide>;
template class TBalRepCalcerT<TAccBalanceSide, TRep4Amnt>;
template class TBalRepCalcerT<TAccBalanceSide, TRep8Amnt>;
template class TBalFlatCalcerT<TAccBalanceSide, TRep4Amnt>;
template class TBalFlatCalcerT<TAccBalanceSide, TRep8Amnt>;
template class TBalMasterCalcerT<TAccBalanceSide, TRep4Amnt>;
template class TBalMasterCalcerT<TAccBalanceSide, TRep8Amnt>;
template class TBalMDCalcerT<TAccBalanceSide, TRep4Amnt>;
template class TBalMDCalcerT<TAccBalanceSide, TRep8Amnt>;
template class TBalMDDCalcerT<TAccBalanceSide, TRep4Amnt>;
template class TBalMDDCalcerT<TAccBalanceSide, TRep8Amnt>;

// The fixed false is keepDropped: a flat report deletes its dropped rows rather than marking them.
TRep4Calcer::TRep4Calcer(TDataSet* report, TDataSet* balance, int showMode, int kind, bool allDepts, int dept,
                         TFilterDef* conds, bool zeroedRows, int remCtrl)
    : TBalFlatCalcerT(report, balance, showMode, kind, allDepts, dept, conds, false, zeroedRows, remCtrl) {}

// Remainder control is off at this width, so kind 3 filters by its conditions alone, though its
// limit fields must still exist.
TRep8Calcer::TRep8Calcer(TDataSet* report, TDataSet* balance, int showMode, int kind, bool allDepts, int dept,
                         TFilterDef* conds, bool zeroedRows)
    : TBalFlatCalcerT(report, balance, showMode, kind, allDepts, dept, conds, false, zeroedRows, 0) {}

// Masters keep their dropped rows marked when asked and sum no zeroed row;
// the detail level is a flat calculator of kind 7 with the zeroed rows.
TMDRep4Calcer::TMDRep4Calcer(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts,
                             int dept, TFilterDef* masterConds, TFilterDef* detailConds, bool keepDropped,
                             bool zeroedRows)
    : TBalMDCalcerT(
          master, detail, balance, showMode, allDepts, dept, masterConds, keepDropped, false,
          std::make_unique<TRep4Calcer>(detail, balance, showMode, 7, allDepts, dept, detailConds, zeroedRows, 0)) {}

// Kind 7 is among those that apply conditions, so detailConds takes effect. keepDropped concerns
// the masters only; dropped details are deleted either way.
TMDRep8Calcer::TMDRep8Calcer(TDataSet* master, TDataSet* detail, TDataSet* balance, int showMode, bool allDepts,
                             int dept, TFilterDef* masterConds, TFilterDef* detailConds, bool keepDropped,
                             bool zeroedRows)
    : TBalMDCalcerT(
          master, detail, balance, showMode, allDepts, dept, masterConds, keepDropped, false,
          std::make_unique<TRep8Calcer>(detail, balance, showMode, 7, allDepts, dept, detailConds, zeroedRows)) {}

// Only the top level may keep dropped rows marked, and only the bottom one sums its zeroed rows;
// the middle level gets false for both.
TMDDRep4Calcer::TMDDRep4Calcer(TDataSet* top, TDataSet* middle, TDataSet* bottom, TDataSet* balance, int showMode,
                               bool allDepts, int dept, TFilterDef* topConds, TFilterDef* middleConds,
                               TFilterDef* bottomConds, bool keepDropped, bool zeroedRows)
    : TBalMDDCalcerT(top, middle, balance, showMode, allDepts, dept, topConds, keepDropped, false,
                     std::make_unique<TMDRep4Calcer>(middle, bottom, balance, showMode, allDepts, dept, middleConds,
                                                     bottomConds, false, zeroedRows)) {}

// Nested as at four columns: an accepted bottom row adds to its middle row, and that row, if
// accepted in turn, adds its total to the top.
TMDDRep8Calcer::TMDDRep8Calcer(TDataSet* top, TDataSet* middle, TDataSet* bottom, TDataSet* balance, int showMode,
                               bool allDepts, int dept, TFilterDef* topConds, TFilterDef* middleConds,
                               TFilterDef* bottomConds, bool keepDropped, bool zeroedRows)
    : TBalMDDCalcerT(top, middle, balance, showMode, allDepts, dept, topConds, keepDropped, false,
                     std::make_unique<TMDRep8Calcer>(middle, bottom, balance, showMode, allDepts, dept, middleConds,
                                                     bottomConds, false, zeroedRows)) {}

// ---- the width-dependent parts ----

namespace BalWidth {

QStringList balanceFields(const TRep4Amnt*) { return {QStringLiteral("bal_Deb"), QStringLiteral("bal_Cre")}; }

// Three debit and credit pairs, numbered 1, 2 and 4. The order must match the positions addBalance
// reads.
QStringList balanceFields(const TRep8Amnt*) {
  return {QStringLiteral("bal_Deb1"), QStringLiteral("bal_Cre1"), QStringLiteral("bal_Deb2"),
          QStringLiteral("bal_Cre2"), QStringLiteral("bal_Deb4"), QStringLiteral("bal_Cre4")};
}

void addBalance(TRep4Amnt& a, TField* const* bal) { a.Add(bal[0]->AsCurrency(), bal[1]->AsCurrency()); }

// Positions follow balanceFields: 0 and 1 are the first pair, 4 and 5 the pair numbered 4.
void addBalance(TRep8Amnt& a, TField* const* bal) {
  a.Add(bal[0]->AsCurrency(), bal[1]->AsCurrency(), bal[2]->AsCurrency(), bal[3]->AsCurrency(), bal[4]->AsCurrency(),
        bal[5]->AsCurrency());
}

// Returning false leaves side untouched and sends TestCondition on to compare the field as an
// amount. The name is matched with its prefix, such as acc_RemKindDebCre, in either case.
bool kindField(const TRep4Amnt& a, const QString& prefix, const QString& name, int& side) {
  if (name.compare(prefix + QStringLiteral("RemKindDebCre"), Qt::CaseInsensitive) != 0)
    return false;
  side = a.RemSideRev();
  return true;
}

// The wide amount has several such fields, so it looks the name up itself, by the set the prefix
// selects.
bool kindField(const TRep8Amnt& a, const QString& prefix, const QString& name, int& side) {
  return prefix == QLatin1String("det_") ? a.DetKindFieldValue(name, side) : a.AccKindFieldValue(name, side);
}

// Any prefix but det_ is read as the account's.
Currency fieldValue(const TRep4Amnt& a, const QString& prefix, const QString& name) {
  return prefix == QLatin1String("det_") ? a.DetFieldValue(name) : a.AccFieldValue(name);
}

Currency fieldValue(const TRep8Amnt& a, const QString& prefix, const QString& name) {
  return prefix == QLatin1String("det_") ? a.DetFieldValue(name) : a.AccFieldValue(name);
}

}  // namespace BalWidth
