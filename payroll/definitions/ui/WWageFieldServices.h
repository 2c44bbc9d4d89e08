// What payroll lends the export definitions (fileio/ui/WExportDD_DM.h): the
// field chooser over the defined fields of one group (of one event kind),
// a field's number, name and type from the field managers, and the chooser
// of the other programs. Registered with the payroll definitions' client.
#pragma once

#include "fileio/ui/WExportDD_DM.h"

class TWWageFieldServices : public IWageFieldServices {
 public:
  bool ChooseField(int group, int transKindKey, const QString& caption, int& fieldKey) override;
  TWExpFieldInfo FieldInfo(int group, int fieldKey, int& num, QString& name) override;
  bool ChooseProgram(const QString& caption, int& prgKey) override;
};

// The one instance the client registers.
TWWageFieldServices& WWageFieldServices();
