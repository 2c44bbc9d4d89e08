/*
 * Builds the module entry that plugs the address book into the client. The entry carries two
 * callbacks, one for the definitions and one that puts the commands on the main form, and is moved
 * into the client's module list.
 */
#include "office/addressbook/ui/AddrBookClient.h"

#include "accounting/accounts/ui/DetListCDSFrame.h"
#include "office/addressbook/ui/AddrBookCDSFrame.h"
#include "office/addressbook/ui/AddrBookModules.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainForm.h"

void RegisterAddrBookClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("addressbook");
  d.Requires = {QStringLiteral("geo"), QStringLiteral("accounts")};
  d.Definitions = [] {
    RegisterAddrBookDDModules();
    RegisterAddrBookDefKinds();
    // The detail list's command opens the address book at the detail's entry.
    SetAddrBookEntryOpener([](int abKey) { ShowAddrBook(nullptr, false, abKey, false); });
  };
  d.Commands = [](TMainForm* mainForm) { RegisterAddrBookCommands(mainForm); };
  AddClientModule(std::move(d));
}
