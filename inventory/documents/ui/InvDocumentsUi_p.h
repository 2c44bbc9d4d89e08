// What the sheet screens of this library share: the editors' built-in
// forms (forms/invartforms.qrc) and the field an ellipsis was pressed on.
#pragma once

#include <QString>

class TField;
class TObject;

// The form text of an editor class.
QString InvArtFormText(const char* className);
// The field of a grid column or a field edit whose ellipsis was pressed
// (the field itself when given one); null otherwise.
TField* SheetSenderField(TObject* sender);
