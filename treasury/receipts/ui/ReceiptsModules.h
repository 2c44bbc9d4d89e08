// Receipts and payments in the program: their definition modules, made with
// the others; the screen and print kinds of the main window's definition
// dialogs; the main window's commands; and the answers other screens wait
// for (the centre pickers of the voucher screens and of the shared code
// buttons).
//
//   RegisterReceiptsDDModules();   // once, before CreateDDModules
//   RegisterReceiptsDefKinds();
//   RegisterReceiptsCommands();
#pragma once

void RegisterReceiptsDDModules();
void RegisterReceiptsDefKinds();
void RegisterReceiptsCommands();
