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

// One defined field picked in the list chooser over a fields-only manager
// of a base group (with further groups and an event kind), the chooser's
// category locked and, when dataTypes is not 0, only those data types
// (bit n: type n); its key on OK.
bool ChooseWDefinedField(int baseGroup, unsigned groups, int category, int transKindKey, unsigned dataTypes,
                         const QString& caption, int& fieldKey);

// The one instance the client registers.
TWWageFieldServices& WWageFieldServices();
