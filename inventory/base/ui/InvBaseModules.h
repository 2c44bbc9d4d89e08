// The definition modules of the inventory base information: the shared
// groups (TInvCommonDD_DM, first), the warehouses', sheet kinds', posting
// patterns', goods' and centres'.
//
//   RegisterInvBaseDDModules();   // once, before CreateDDModules
#pragma once

void RegisterInvBaseDDModules();
