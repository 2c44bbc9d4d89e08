// The address book's screens in the program (ui/main/ClientModule.h): its
// definitions and definition kinds, the detail list's command that opens
// the book at a detail's entry, and the commands of the book and of the
// names of its relations.
#pragma once

void RegisterAddrBookClient();
