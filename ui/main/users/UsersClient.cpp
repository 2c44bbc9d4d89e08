/*
 * Registers a client module whose command hook adds the users screens to the program.
 */
#include "ui/main/users/UsersClient.h"

#include "ui/main/ClientModule.h"
#include "ui/main/users/UsersFrame.h"

void RegisterUsersClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("users");
  d.Commands = [](TMainForm*) { RegisterUsersScreens(); };
  AddClientModule(std::move(d));
}
