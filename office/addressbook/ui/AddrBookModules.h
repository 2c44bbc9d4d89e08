// The address book in the program: its definition module, made with the
// others; the screen and report kinds of the main window's definition
// dialogs (with the location kinds 9 and 11 that have no row yet); the main
// window's two commands; and the hooks through which other screens reach
// the address book (the relation's entry picker, the record view's related
// list, the usage dialog).
//
//   RegisterAddrBookDDModules();   // once, before CreateDDModules
//   RegisterAddrBookDefKinds();
//   RegisterAddrBookCommands(mainForm);
#pragma once

class TParentForm;

void RegisterAddrBookDDModules();
void RegisterAddrBookDefKinds();
void RegisterAddrBookCommands(TParentForm* mainForm);
