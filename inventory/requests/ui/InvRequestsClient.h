// The goods-request screens' client module: the request editor's main
// window commands and the kind menus' request entries.
#pragma once

void RegisterInvRequestsClient();
