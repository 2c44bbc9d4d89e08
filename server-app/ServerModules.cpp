#include "server-app/ServerModules.h"

#include "accounting/accounts/AccountsServer.h"
#include "accounting/breakdowns/BreakdownsServer.h"
#include "accounting/ledgers/LedgersServer.h"
#include "accounting/vouchers/VouchersServer.h"
#include "admin/AdminServer.h"
#include "designer/print/PrnDefServer.h"
#include "fileio/FileIOServer.h"
#include "office/mail/MailServer.h"
#include "treasury/receipts/ReceiptsServer.h"

void RegisterServerModules() {
  RegisterMailServer();
  RegisterPrnDefServer();
  RegisterAccountsServer();
  RegisterVouchersServer();
  RegisterLedgersServer();
  RegisterBreakdownsServer();
  RegisterReceiptsServer();
  RegisterFileIOServer();
  RegisterAdminServer();
}
