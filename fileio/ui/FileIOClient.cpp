/*
 * Registers the client module whose Commands callback ties the mi_SalesExpDef command to the list
 * of sales export methods.
 */
#include "fileio/ui/FileIOClient.h"

#include "fileio/ui/SalesExpDefsCDSFrame.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainCommands.h"

void RegisterFileIOClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("fileio");
  d.Commands = [](TMainForm*) { RegisterMainCommand(QStringLiteral("mi_SalesExpDef"), [] { ShowSalesExpDefs(0); }); };
  AddClientModule(std::move(d));
}
