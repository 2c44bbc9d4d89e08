// The temporary receipts' module of the server: the rules of their tables
// and of the tables they lean on.
#pragma once

void RegisterInvQrtServer();
