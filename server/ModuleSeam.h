// The seam through which a module's server library plugs into the server
// modules. Each module's server library has one registration function that
// hands the server a TServerModuleDef: the numbered requests it answers
// (each with the facility the server checks before its handler runs), its
// row rules and provider hooks, what it installs once per process
// (procedures and functions by name, read scopes of the confinement
// registry), its shipped definitions, and the numbers it takes off the
// waiting list of RemoteRequests.h. The programs call the registration
// functions from their one list (server-app/ServerModules.cpp) before the
// first server module is made; every server module made after that serves
// what the definitions hand over. The server's own folder includes no
// module's header: the arrows run from the modules down to this file.
//
//   void RegisterInventoryServer() {
//     TServerModuleDef d;
//     d.Name = QStringLiteral("inventory");
//     d.Answers = {165};  // off the waiting list
//     d.Install = [] { DbReadScopeRegistry::add(...); };
//     d.Accounting = [](TModuleSeam& seam) {
//       seam.Request(165, 450, [&seam](int, TDOMDocument& req, TDOMDocument& rep) { ... });
//       SheetRules::AddRules(seam.RowRules());
//     };
//     AddServerModule(std::move(d));
//   }
//
// A number no registered module answers is "Unknown Req No [%d]", as
// every number nobody serves.
#pragma once

#include "server/ShippedDefinitions.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TDOMDocument;
class TOrvaVQSrvDM;
class TRowRules;
class TVivURSrvDM;

// What one server module being made offers a module's registration.
class TModuleSeam {
 public:
  // accounting: the same module as the accounting server module, or
  // nullptr for a general one.
  TModuleSeam(TOrvaVQSrvDM& module, TVivURSrvDM* accounting) : module_(module), accounting_(accounting) {}

  TOrvaVQSrvDM& Module() const { return module_; }
  // The accounting server module; only the Accounting part of a
  // definition is given one.
  TVivURSrvDM& Accounting() const;
  TRowRules& RowRules() const;

  using THandler = std::function<void(int reqNo, TDOMDocument& req, TDOMDocument& rep)>;
  // A numbered request. facility > 0: the server refuses a caller who does
  // not hold it before the handler runs; the handler asks for the rest of
  // what it needs through Need.
  void Request(int reqNo, int facility, THandler handler) const;
  // Refuses (the access-level error) unless the caller holds the facility.
  void Need(int facility) const;

 private:
  TOrvaVQSrvDM& module_;
  TVivURSrvDM* accounting_;
};

struct TServerModuleDef {
  // The module's folder below the root (accounting/vouchers).
  QString Name;
  // The numbers of the waiting list (RemoteRequests.h) it answers.
  std::vector<int> Answers;
  // The numbers it answers that only read (server/RequestAccess.h): they
  // run in a read transaction.
  std::vector<int> Reads;
  // Once per process, when the module is added: procedures and functions
  // by name, read scopes.
  std::function<void()> Install;
  // Every server module (the general one of the administration and the
  // accounting one), at the end of its making.
  std::function<void(TModuleSeam&)> General;
  // The accounting server module (in process and vivur-server's), at the
  // end of its making, after General.
  std::function<void(TModuleSeam&)> Accounting;
  // The definitions it ships in the base database.
  TShippedDefinitionsSource Shipped;
};

// Adds a module (a module added again replaces the earlier definition and
// keeps its place) and runs its Install. Called at start-up, before the
// first server module is made.
void AddServerModule(TServerModuleDef def);
// Takes a module out again (the tests of the seam); its installed parts and
// shipped definitions stay.
void RemoveServerModule(const QString& name);
// The modules added, in the order of their adding.
QStringList ServerModuleNames();
// Whether an added module answers a number of the waiting list, or answers
// a number that only reads.
bool ServerModuleAnswers(int reqNo);
bool ServerModuleReads(int reqNo);

// One added module's General part on a server module made before: a test's
// server that stood handlers of its own in for the module's numbers takes
// the module's back. Nothing when no module of the name was added.
void AttachGeneralServerModule(const QString& name, TOrvaVQSrvDM& module);

// The check of a stored instance's text for one class (a module's stored
// definitions): it raises for a text the server must not store. Set once
// per process (a module's Install); the server calls it before it stores
// an instance of the class.
using TInstanceTextCheck = std::function<void(const QString& dfm)>;
void SetInstanceTextCheck(const QString& className, TInstanceTextCheck check);
// The check of the class; empty when no module set one.
TInstanceTextCheck FindInstanceTextCheck(const QString& className);

// The server modules' own calls, at the end of their making: every added
// module's General part, or its Accounting part.
void AttachGeneralServerModules(TOrvaVQSrvDM& module);
void AttachAccountingServerModules(TVivURSrvDM& module);
