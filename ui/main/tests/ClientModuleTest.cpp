// The client side's module seam: the program runs each module's two phases
// in the order of its list, a module whose required modules do not stand
// before it is refused, and a module added again keeps its place.
#include "platform/rtl/Exception.h"
#include "ui/main/ClientModule.h"

#include <gtest/gtest.h>

namespace {

class ClientModuleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const QString& name : ClientModuleNames())
      RemoveClientModule(name);
  }
  // A module that writes its phases into the log.
  TClientModuleDef module(const char* name, QStringList needs = {}) {
    TClientModuleDef d;
    d.Name = QString::fromLatin1(name);
    d.Requires = std::move(needs);
    d.Definitions = [this, n = d.Name] { log << n + QStringLiteral(":definitions"); };
    d.Commands = [this, n = d.Name](TMainForm* form) {
      log << n + QStringLiteral(":commands");
      forms.push_back(form);
    };
    return d;
  }
  QStringList log;
  std::vector<TMainForm*> forms;
};

}  // namespace

TEST_F(ClientModuleTest, EachPhaseRunsEveryModuleInTheListsOrder) {
  AddClientModule(module("accounts"));
  TClientModuleDef commandsOnly = module("users");
  commandsOnly.Definitions = nullptr;
  AddClientModule(std::move(commandsOnly));
  AddClientModule(module("vouchers", {QStringLiteral("accounts")}));
  RunClientDefinitions();
  EXPECT_EQ(log, QStringList({"accounts:definitions", "vouchers:definitions"}));
  log.clear();
  auto* form = reinterpret_cast<TMainForm*>(&log);  // never dereferenced
  RunClientCommands(form);
  EXPECT_EQ(log, QStringList({"accounts:commands", "users:commands", "vouchers:commands"}));
  EXPECT_EQ(forms, std::vector<TMainForm*>(3, form));
}

TEST_F(ClientModuleTest, AModuleBeforeWhatItRequiresIsRefusedAndTheListStays) {
  AddClientModule(module("accounts"));
  const struct {
    const char* name;
    QStringList needs;
  } refused[] = {
      {"ledgers", {QStringLiteral("vouchers")}},                                // not added at all
      {"breakdowns", {QStringLiteral("accounts"), QStringLiteral("ledgers")}},  // one of two missing
      {"geo", {QStringLiteral("geo")}},                                         // itself
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(AddClientModule(module(c.name, c.needs)), Exception);
    EXPECT_EQ(ClientModuleNames(), QStringList({"accounts"}));
  }
}

TEST_F(ClientModuleTest, AModuleAddedAgainIsReplacedInItsPlace) {
  AddClientModule(module("accounts"));
  AddClientModule(module("vouchers", {QStringLiteral("accounts")}));
  AddClientModule(module("ledgers", {QStringLiteral("vouchers")}));
  TClientModuleDef again = module("vouchers", {QStringLiteral("accounts")});
  again.Definitions = [this] { log << QStringLiteral("vouchers:again"); };
  AddClientModule(std::move(again));
  EXPECT_EQ(ClientModuleNames(), QStringList({"accounts", "vouchers", "ledgers"}));
  RunClientDefinitions();
  EXPECT_EQ(log, QStringList({"accounts:definitions", "vouchers:again", "ledgers:definitions"}));
  // Its requirements are judged at its place: a module after it is not
  // before it.
  EXPECT_THROW(AddClientModule(module("vouchers", {QStringLiteral("ledgers")})), Exception);
  EXPECT_EQ(ClientModuleNames(), QStringList({"accounts", "vouchers", "ledgers"}));
}
