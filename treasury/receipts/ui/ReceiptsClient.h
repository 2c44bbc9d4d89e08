// The screens of receipts and payments in the program (ui/main/ClientModule.h):
// their definitions and definition kinds, the answers the voucher screens
// and the shared code buttons wait for, and the main window's commands.
#pragma once

void RegisterReceiptsClient();
