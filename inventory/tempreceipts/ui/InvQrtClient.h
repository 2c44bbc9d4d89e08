// The temporary receipts' module of the program: their definition module.
#pragma once

void RegisterInvQrtClient();
