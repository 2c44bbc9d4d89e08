// What the screens of the inventory base information share: the
// application object, the texts of their definition modules and forms.
#pragma once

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
