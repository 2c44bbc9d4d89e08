#include "payroll/definitions/ui/WDefsClient.h"

#include "payroll/definitions/ui/WTransMenuMngr.h"
#include "ui/main/ClientModule.h"
#include "ui/main/MainForm.h"

void RegisterPayrollDefinitionsClient() {
  TClientModuleDef d;
  d.Name = QStringLiteral("payroll/definitions");
  d.Commands = [](TMainForm* form) {
    if (form)
      form->MenuBuilders.push_back([form] { RebuildWTransMenus(*form); });
  };
  AddClientModule(std::move(d));
}
