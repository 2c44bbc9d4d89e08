// The form definitions the chart of accounts ships: the layouts its screens
// read from a stored definition and have none of their own, such as the
// edit dialog of the accounts tree's list. Each row's parts are resource
// files (shipped/<Part>.<Area>.dfm, the areas Form, MstHdr, DetHdr, Det,
// DetFtr and MstFtr, each as it is needed); the module's server registration
// hands them to the shipped definitions (server/ShippedDefinitions.h) under the module
// name "accounts". The modules above read their own resource folders the
// same way.
#pragma once

#include "server/ShippedDefinitions.h"

// A shipped form: its kind, the maker id its settings preset names
// (client/SettingsPresets.inc) and its resource files' name.
struct TShippedResourceForm {
  int Kind = 0;
  int OrvaId = 0;
  const char* Part = nullptr;
};

// The forms of a table named "فرم استاندارد", their parts read from the
// resource folder `dir`, which the library holding it has initialised; a
// form with neither a master header nor a detail part raises.
TShippedDefinitions ShippedResourceForms(const QVector<TShippedResourceForm>& table, const QString& dir);

TShippedDefinitions AccountsShippedForms();
