// The seam through which a module's screens plug into the program. Each
// module's ui/ library has one registration function that hands the program
// a TClientModuleDef: what it registers before the definition modules are
// made (its definition modules, frame and print classes, settings pages,
// the kinds of its stored definitions, the voucher dispatcher's editors and
// frames) and, once the main window exists, the main window's commands it
// serves. The program calls the registration functions from its one list
// (app/ClientModules.cpp) in the order the modules depend on each other,
// then runs every module's Definitions and, with the main window, every
// module's Commands, in that order. The main window's folder includes no
// module's header: the arrows run from the modules down to this file.
//
//   void RegisterInvDocsClient() {
//     TClientModuleDef d;
//     d.Name = QStringLiteral("inventory documents");
//     d.Requires = {QStringLiteral("vouchers")};
//     d.Definitions = [] { RegisterInvDocsDDModules(); };
//     d.Commands = [](TMainForm* mainForm) { RegisterInvDocsCommands(mainForm); };
//     AddClientModule(std::move(d));
//   }
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TMainForm;

struct TClientModuleDef {
  // The module's name, as its server side names itself where it has one
  // (vouchers).
  QString Name;
  // The modules whose registrations this one's build on (a hook of theirs
  // it fills, their definitions it reads when made): added before it.
  QStringList Requires;
  // Before the definition modules are made.
  std::function<void()> Definitions;
  // Once the main window exists: the commands of its menus and tool bar.
  std::function<void(TMainForm*)> Commands;
};

// Adds a module at the end of the list (a module added again replaces the
// earlier definition and keeps its place). A module required but not added
// before it is a program error (Exception): the list is out of order.
void AddClientModule(TClientModuleDef def);
// Takes a module out again (the tests of the seam).
void RemoveClientModule(const QString& name);
// The modules added, in the order of their adding.
QStringList ClientModuleNames();
// Every module's Definitions, in the list's order.
void RunClientDefinitions();
// Every module's Commands for this main window, in the list's order.
void RunClientCommands(TMainForm* mainForm);
