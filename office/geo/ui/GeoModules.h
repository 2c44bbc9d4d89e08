// The geographic locations in the program: their definition module, made
// with the others, and the location kinds of the main window's definition
// dialogs (the row dialog's form, 10).
//
//   RegisterGeoDDModules();   // once, before CreateDDModules
//   RegisterGeoDefKinds();
//   RegisterGeoTreeCommands(mainForm);   // the main window's location tree item
#pragma once

class TObject;
class TParentForm;

// Also installs the picker of location code edits: the ellipsis opens the
// tree dialog (or, for "//", the name search) at the edit's code and the
// chosen code replaces it.
void RegisterGeoDDModules();
void PickGeoLocCodeForEdit(TObject* sender);
void RegisterGeoDefKinds();

// The tree window's menu item.
void RegisterGeoTreeCommands(TParentForm* mainForm);
