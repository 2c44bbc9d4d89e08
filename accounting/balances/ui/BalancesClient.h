// The trial balances' screens in the program (ui/main/ClientModule.h): the
// definitions of the account and detail balances, code sets, classified
// prints and the grouped balance (with the captions and level dialog its
// settings page names), and the main window's commands of the balance
// windows, their reports, trees and prints, the grouped and comprehensive
// balances, the balance by operation patterns, the receipts and payments
// summary, the batch modification of vouchers and the closing wizard.
#pragma once

void RegisterBalancesClient();
