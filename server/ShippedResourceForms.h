// The screen forms a module ships as resource files: each form's parts are
// the text files <Part>.<Area>.dfm of the module's resource folder (the
// areas Form, MstHdr, DetHdr, Det, DetFtr and MstFtr, each as the form
// needs it), named in the module's table; the forms the generator made
// for the module's other kinds stand in the folder's generated/ subfolder
// as <Kind>.<OrvaId>.<Area>.dfm and need no table. The module's server
// registration hands the result to the shipped definitions
// (ShippedDefinitions.h); the library holding the resources initialises
// them first.
//
//   static const QVector<TShippedResourceForm> table = {{108, 112, "AccTreeDlg"}};
//   TShippedDefinitions d = ShippedResourceForms(table, QStringLiteral(":/accountsshipped"));
#pragma once

#include "server/ShippedDefinitions.h"

// A shipped form: its kind, the maker id its settings preset names
// (client/SettingsPresets.inc) and its resource files' name.
struct TShippedResourceForm {
  int Kind = 0;
  int OrvaId = 0;
  const char* Part = nullptr;
};

// The name every shipped screen form carries.
inline constexpr char SShippedFormName[] = "فرم استاندارد";

// The forms of the table read from the resource folder `dir`, then those
// of `dir`/generated in kind order. A table form with neither a master
// header nor a detail part, an unreadable part, or a generated file whose
// name is not <Kind>.<OrvaId>.<Area>.dfm raises.
TShippedDefinitions ShippedResourceForms(const QVector<TShippedResourceForm>& table, const QString& dir);
