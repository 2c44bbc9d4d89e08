/*
 * Hands the mail definitions and commands to the main program as callbacks, so calling
 * RegisterMailClient itself registers only the module.
 */
#include "office/mail/ui/MailClient.h"

#include "office/mail/ui/EmailCDSFrame.h"
#include "ui/main/ClientModule.h"

void RegisterMailClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("mail");
  d.Definitions = [] {
    RegisterEmailDDModules();
    RegisterEmailDefKinds();
  };
  d.Commands = [](TMainForm*) { RegisterEmailCommands(); };
  AddClientModule(std::move(d));
}
