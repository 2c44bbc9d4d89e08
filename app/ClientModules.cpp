/*
 * Registers the client's modules through one explicit call each, in a fixed sequence. Because
 * these are plain calls and not static initialisers, the order is the one written in the function
 * and does not depend on how the libraries are linked. The includes are sorted by path and say
 * nothing about that order.
 */
#include "app/ClientModules.h"

#include "accounting/accounts/ui/AccountsClient.h"
#include "accounting/balances/ui/BalancesClient.h"
#include "accounting/breakdowns/ui/BreakdownsClient.h"
#include "accounting/ledgers/ui/LedgersClient.h"
#include "accounting/vouchers/ui/VouchersClient.h"
#include "fileio/ui/FileIOClient.h"
#include "inventory/base/ui/InvBaseClient.h"
#include "inventory/documents/ui/InvDocumentsClient.h"
#include "inventory/reports/ui/InvReportsClient.h"
#include "inventory/requests/ui/InvRequestsClient.h"
#include "inventory/stocktaking/ui/InvCntClient.h"
#include "inventory/tempreceipts/ui/InvQrtClient.h"
#include "office/addressbook/ui/AddrBookClient.h"
#include "office/calendar/ui/CalendarClient.h"
#include "office/geo/ui/GeoClient.h"
#include "office/mail/ui/MailClient.h"
#include "payroll/definitions/ui/WDefsClient.h"
#include "payroll/exchange/ui/WExchangeClient.h"
#include "payroll/logs/ui/WLogsClient.h"
#include "payroll/programs/ui/WPrgsClient.h"
#include "payroll/reports/ui/WReportsClient.h"
#include "payroll/screens/ui/WScreensClient.h"
#include "payroll/vouchers/ui/WVouchersClient.h"
#include "payroll/worksheets/ui/WWorksheetsClient.h"
#include "sales/proformas/ui/ProformasClient.h"
#include "treasury/receipts/ui/ReceiptsClient.h"
#include "treasury/reconciliation/ui/ReconClient.h"
#include "ui/main/settings/SettingsClient.h"
#include "ui/main/users/UsersClient.h"

// A new call goes below the modules it requires and above those that require it; adding it at the
// end is right only when nothing listed needs it.
void RegisterClientModules() {
  RegisterSettingsClient();
  RegisterUsersClient();
  RegisterCalendarClient();
  RegisterGeoClient();
  RegisterMailClient();
  RegisterAccountsClient();
  RegisterAddrBookClient();
  // The inventory's shared groups are made before the vouchers' modules,
  // which merge them by name.
  RegisterInvBaseClient();
  RegisterVouchersClient();
  // The other inventory modules follow both the inventory base and the vouchers, so both are
  // already registered when these run.
  RegisterInvDocumentsClient();
  RegisterInvQrtClient();
  RegisterInvCntClient();
  RegisterProformasClient();
  RegisterInvRequestsClient();
  RegisterInvReportsClient();
  RegisterFileIOClient();
  RegisterLedgersClient();
  RegisterBalancesClient();
  RegisterBreakdownsClient();
  RegisterReceiptsClient();
  RegisterReconClient();
  // The payroll modules run last, after the accounting, inventory and treasury ones.
  RegisterPayrollProgramsClient();
  RegisterPayrollScreensClient();
  RegisterPayrollDefinitionsClient();
  RegisterPayrollExchangeClient();
  RegisterPayrollWorksheetsClient();
  RegisterPayrollLogsClient();
  RegisterPayrollVouchersClient();
  RegisterPayrollReportsClient();
}
