// The definition modules of the inventory base information: the
// warehouses' (TStocksDD_DM).
//
//   RegisterInvBaseDDModules();   // once, before CreateDDModules
#pragma once

void RegisterInvBaseDDModules();
