/*
 * Keeps the process-wide list of module definitions and runs their parts on each server module as
 * it is made. AddServerModule fills the list at start-up; the attach functions then walk a copy of
 * it and hand each part a TModuleSeam, over which it registers requests and rules. A handler given
 * to Request ends up in the server module itself, wrapped in its facility check. A second table
 * holds the text checks by class name, and each table has its own read-write lock.
 */
#include "server/ModuleSeam.h"

#include "client/RequestEval.h"
#include "platform/rtl/Exception.h"
#include "server/DefinitionProviders.h"
#include "server/VivURSrvDM.h"

#include <QReadWriteLock>
#include <map>
#include <algorithm>

namespace {

struct Registry {
  QReadWriteLock lock;
  std::vector<TServerModuleDef> modules;
};
Registry& msRegistry() {
  static Registry r;
  return r;
}

// A copy, so that no lock is held while a module's parts run (they may
// make server modules of their own).
std::vector<TServerModuleDef> modules() {
  QReadLocker l(&msRegistry().lock);
  return msRegistry().modules;
}

bool anyListed(int reqNo, std::vector<int> TServerModuleDef::*list) {
  QReadLocker l(&msRegistry().lock);
  for (const TServerModuleDef& m : msRegistry().modules)
    if (std::find((m.*list).begin(), (m.*list).end(), reqNo) != (m.*list).end())
      return true;
  return false;
}

}  // namespace

TVivURSrvDM& TModuleSeam::Accounting() const {
  if (!accounting_)
    throw Exception(QStringLiteral("Sys Error: not the accounting server module"));
  return *accounting_;
}

TRowRules& TModuleSeam::RowRules() const { return module_.RowRules; }

void TModuleSeam::Need(int facility) const {
  if (!module_.RequestEval().HasFacility(facility))
    throw Exception(QString::fromUtf8(SAccessLevelError));
}

void TModuleSeam::Request(int reqNo, int facility, THandler handler) const {
  // The stored handler takes a copy, since the seam that the attach functions build is a local,
  // gone by the time a request arrives.
  TModuleSeam seam = *this;
  module_.RegisterXMLRequest(reqNo, [seam, facility, h = std::move(handler)](int n, TDOMDocument& req,
                                                                             TDOMDocument& rep, int&, QString&, bool&) {
    if (facility > 0)
      seam.Need(facility);
    h(n, req, rep);
  });
}

void AddServerModule(TServerModuleDef def) {
  // Copied before def is moved into the list. Install runs after the write lock is released, so it
  // may call back into this registry without a deadlock.
  std::function<void()> install = def.Install;
  if (def.Shipped)
    RegisterShippedDefinitions(def.Name, def.Shipped);
  {
    QWriteLocker l(&msRegistry().lock);
    auto& list = msRegistry().modules;
    auto it = std::find_if(list.begin(), list.end(), [&](const TServerModuleDef& m) { return m.Name == def.Name; });
    // The place matters because the attach loops follow it and a later handler for a request
    // number replaces the earlier one: with A, B, C listed, adding B again leaves A, B, C.
    if (it != list.end())
      *it = std::move(def);
    else
      list.push_back(std::move(def));
  }
  if (install)
    install();
}

// Server modules made before keep the handlers and rules they were given; only later ones go
// without the module.
void RemoveServerModule(const QString& name) {
  QWriteLocker l(&msRegistry().lock);
  auto& list = msRegistry().modules;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const TServerModuleDef& m) { return m.Name == name; }),
             list.end());
}

QStringList ServerModuleNames() {
  QStringList out;
  for (const TServerModuleDef& m : modules())
    out << m.Name;
  return out;
}

bool ServerModuleAnswers(int reqNo) { return anyListed(reqNo, &TServerModuleDef::Answers); }
bool ServerModuleReads(int reqNo) { return anyListed(reqNo, &TServerModuleDef::Reads); }

void AttachGeneralServerModules(TOrvaVQSrvDM& module) {
  TModuleSeam seam(module, nullptr);
  for (const TServerModuleDef& m : modules())
    if (m.General)
      m.General(seam);
}

void AttachGeneralServerModule(const QString& name, TOrvaVQSrvDM& module) {
  TModuleSeam seam(module, nullptr);
  for (const TServerModuleDef& m : modules())
    if (m.Name == name && m.General)
      m.General(seam);
}

void AttachAccountingServerModules(TVivURSrvDM& module) {
  TModuleSeam seam(module, &module);
  for (const TServerModuleDef& m : modules())
    if (m.Accounting)
      m.Accounting(seam);
}

namespace {

struct TInstanceTextChecks {
  QReadWriteLock lock;
  std::map<QString, TInstanceTextCheck> checks;
};

TInstanceTextChecks& instanceTextChecks() {
  static TInstanceTextChecks r;
  return r;
}

}  // namespace

void SetInstanceTextCheck(const QString& className, TInstanceTextCheck check) {
  TInstanceTextChecks& r = instanceTextChecks();
  QWriteLocker l(&r.lock);
  r.checks[className] = std::move(check);
}

// Gives a copy, so the check runs with no lock held. The caller must test it first, as calling an
// empty std::function throws.
TInstanceTextCheck FindInstanceTextCheck(const QString& className) {
  TInstanceTextChecks& r = instanceTextChecks();
  QReadLocker l(&r.lock);
  const auto it = r.checks.find(className);
  return it == r.checks.end() ? TInstanceTextCheck() : it->second;
}
