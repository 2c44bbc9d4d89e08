// The proforma module of the program: what the inventory screens take of it.
#pragma once

void RegisterProformasClient();
