#include "server-app/ServerModules.h"

#include "accounting/accounts/AccountsServer.h"
#include "accounting/breakdowns/BreakdownsServer.h"
#include "accounting/ledgers/LedgersServer.h"
#include "accounting/vouchers/VouchersServer.h"
#include "admin/AdminServer.h"
#include "designer/print/PrnDefServer.h"
#include "fileio/FileIOServer.h"
#include "inventory/base/InvBaseServer.h"
#include "office/mail/MailServer.h"
#include "payroll/definitions/PayrollServer.h"

void RegisterServerModules() {
  RegisterMailServer();
  RegisterPrnDefServer();
  RegisterAccountsServer();
  RegisterVouchersServer();
  RegisterLedgersServer();
  RegisterBreakdownsServer();
  RegisterFileIOServer();
  RegisterInvBaseServer();
  RegisterAdminServer();
  RegisterPayrollServer();
}
