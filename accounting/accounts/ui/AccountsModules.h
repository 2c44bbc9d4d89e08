// The definition modules of the chart of accounts in the program: the
// account and detail screens' (TAccTreeDD_DM, TDetTreeDD_DM,
// TDetAuxDD_DM), the allowed details' (TAccDetRelDD_DM) and the prints'
// (TAccBaseDD_DM, TDetBaseDD_DM) and the master-detail prints' (TDetMD_DD_DM,
// TDetMDD_DD_DM, TAccMD_DD_DM, TAccMDD_DD_DM).
//
//   RegisterAccountsDDModules();   // once, before CreateDDModules
//   CreateDDModules(nullptr);
#pragma once

void RegisterAccountsDDModules();
// The chart's report kinds for the main window's definition dialogs; the
// rows reach the modules only when used (after CreateDDModules).
void RegisterAccountsDefKinds();
