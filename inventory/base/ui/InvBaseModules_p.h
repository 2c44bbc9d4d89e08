// What the screens of the inventory base information share: the
// application object, the texts of their definition modules and forms.
#pragma once

#include "platform/ui/Forms.h"

#include <QString>

class TAccCltApp;
class TClassInfo;

// The accounting application object; raises when there is none.
TAccCltApp& RequireInvApp();
// Registers the module's class and the definition classes once, and the
// module's resources.
void PrepareInvBaseModule(const TClassInfo& moduleClass);
// The text of a definition module (dd/) or form (forms/) by class name.
QString InvBaseModuleText(const char* className);
QString InvBaseFormText(const char* className);
void InitInvBaseForms();

class TDataSet;
class TField;
class TObject;

// The field behind the control whose ellipsis was pressed (a grid column or
// a data edit); null for a control of its own.
TField* ControlField(TObject* sender);
// The dataset into edit unless it is editing or inserting already.
void EnsureEditing(TDataSet* ds);
// Whether exactly the modifier `state` (ssCtrl, ssShift, ssAlt; -1: none)
// is held.
bool OnlyModifier(unsigned shift, int state);

// The lists' entry points. A maintenance list runs floating, on the key
// when above 0, freed on any failure; a picker runs modally at the nearest
// code and gives the current row's key and code on OK.
template <class Frame>
Frame* ShowListFrame(Frame* list, const char* keyField, int key) {
  try {
    list->RunReport(false, true);
    if (key > 0)
      list->DynCDS->Locate(QString::fromLatin1(keyField), key);
  } catch (...) {
    list->Free();
    throw;
  }
  return list;
}

template <class Frame>
bool PickFromList(Frame* list, const char* keyField, const char* codeField, int& key, int& code) {
  struct Free {
    Frame* f;
    ~Free() { f->Free(); }
  } free{list};
  if (!list->PrepareReport(false))
    return false;
  list->LocateNearestCode(code);
  if (list->ShowModalFrame() != mrOk || list->DynCDS->IsEmpty())
    return false;
  key = list->DynCDS->GetFieldInt(QString::fromLatin1(keyField));
  code = list->DynCDS->GetFieldInt(QString::fromLatin1(codeField));
  return true;
}
