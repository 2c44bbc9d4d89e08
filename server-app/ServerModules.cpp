/*
 * Gathers the server-side registrations of the separate modules into one fixed sequence of plain
 * calls, so what a server can answer is decided by this list and by what is linked with it.
 */
#include "server-app/ServerModules.h"

#include "accounting/accounts/AccountsServer.h"
#include "accounting/balances/BalancesServer.h"
#include "accounting/breakdowns/BreakdownsServer.h"
#include "accounting/ledgers/LedgersServer.h"
#include "accounting/vouchers/VouchersServer.h"
#include "admin/AdminServer.h"
#include "designer/print/PrnDefServer.h"
#include "fileio/FileIOServer.h"
#include "inventory/base/InvBaseServer.h"
#include "inventory/documents/InvDocumentsServer.h"
#include "inventory/stocktaking/InvCntServer.h"
#include "inventory/tempreceipts/InvQrtServer.h"
#include "office/addressbook/AddrBookServer.h"
#include "office/calendar/CalendarServer.h"
#include "office/geo/GeoServer.h"
#include "office/mail/MailServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/vouchers/PayrollVouchersServer.h"
#include "sales/proformas/ProformasServer.h"
#include "treasury/receipts/ReceiptsServer.h"
#include "treasury/reconciliation/ReconServer.h"

// Nothing is caught or returned here: an exception from one call leaves the modules below it
// unregistered. ServerModulesForTests.cpp runs this from a static initialiser, before main, so no
// registration may count on a QCoreApplication existing.
void RegisterServerModules() {
  RegisterMailServer();
  RegisterPrnDefServer();
  RegisterCalendarServer();
  RegisterGeoServer();
  RegisterAddrBookServer();
  RegisterAccountsServer();
  RegisterVouchersServer();
  RegisterLedgersServer();
  RegisterBalancesServer();
  RegisterBreakdownsServer();
  RegisterReceiptsServer();
  RegisterReconServer();
  RegisterFileIOServer();
  RegisterInvBaseServer();
  RegisterInvDocumentsServer();
  RegisterInvQrtServer();
  RegisterInvCntServer();
  RegisterProformasServer();
  // Separate from RegisterAdminRequests, which main.cpp applies to each server module as it is
  // made.
  RegisterAdminServer();
  // The dependency order holds within a family too: payroll/definitions goes ahead of
  // payroll/programs and payroll/vouchers.
  RegisterPayrollServer();
  RegisterPayrollProgramsServer();
  RegisterPayrollVouchersServer();
}
