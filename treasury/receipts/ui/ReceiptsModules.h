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

class TCFCAccPacksDD_DM;

void RegisterReceiptsDDModules();
void RegisterReceiptsDefKinds();
void RegisterReceiptsCommands();
// The instrument analyses' entity masters (made before this module) hold a
// placeholder of the entity group until it is merged; their definitions
// are made with the program's, so the entities' module merges it when made.
void MergeAccPackGroupIntoAnalyses(const TCFCAccPacksDD_DM& packs);
