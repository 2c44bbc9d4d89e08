// The statements of the account balance window: the balance dataset (the
// sums of the chosen voucher lines per operational account, four or eight
// columns) and the count of the chosen vouchers by state and module that
// the summary voucher asks about. They are built here on the client from
// the voucher parameters and the voucher-line conditions, and run on the
// server as one read-only statement under the caller's read scope.
//
//   QString sql = BalanceCommand(params, filter, false);
//   app->OpenReqSQL(sql);   // acc_Code, bal_Deb, bal_Cre
#pragma once

#include <QString>

#include <array>
#include <vector>

class TArtParams;
class TFilterDef;

// FROM and WHERE of the balance statements after `command`: the accounts,
// the chosen modules' line source, the vouchers, the detail joins and the
// voucher-user joins the join flags ask for (TTransListBaseDD_DM).
QString BuildBalanceFrom(const QString& command, const QString& where, int joinFlags, const TArtParams& params);

// The WHERE of the voucher lines and vouchers of a balance, with the join
// flags its conditions need.
QString BalanceWhere(TArtParams& params, const TFilterDef* conds, bool eightColumns, int& joinFlags);

// The balance statement: four columns acc_Code, bal_Deb, bal_Cre; eight
// acc_Code, bal_Deb1, bal_Cre1, bal_Deb2, bal_Cre2, bal_Deb4, bal_Cre4.
QString BalanceCommand(TArtParams& params, const TFilterDef* conds, bool eightColumns);

// The vouchers of a four-column balance counted by state and module.
QString VoucherStateCountCommand(TArtParams& params, const TFilterDef* conds);

// Counts of vouchers per module (0 to 15) and state (draft, operational,
// verified, final).
using TVoucherStateCounts = std::array<std::array<int, 4>, 16>;

inline constexpr int VoucherModuleCount = 16;

// The question before a summary voucher; empty when every voucher counted
// is final.
QString SummaryVoucherStatesQuestion(const TVoucherStateCounts& counts);
