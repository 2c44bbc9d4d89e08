// The server module of the address book: what it ships into the base database
// (its print templates and column sets).
#pragma once

void RegisterAddrBookServer();
