// What the definition modules and screens of the export methods share
// privately.
#pragma once

#include <QString>

class TAccCltApp;
class TClientDataSet;
class TDataSet;
class TField;
class TObject;

// The application object; raises when there is none.
TAccCltApp& RequireSalesExpApp();
// The resources of the definition modules, registered once.
void InitFileioDDResources();
// The field an ellipsis belongs to: a grid column's or a data edit's.
TField* EllipsisField(TObject* sender);
// The row put in edit mode unless it is being edited or inserted.
void EditRow(TDataSet* ds);
// Enables or disables the screen controls bound to a field.
void EnableFieldControls(TClientDataSet* ds, const QString& field, bool enabled);
// The ellipsis of a file name: the file-open dialog at the typed name, the
// chosen name stored.
void EditFileName(TObject* sender, const char* title, const char* filter, const char* defaultExt);
// The ellipsis of a date, time or duration format: TWExpDateFormatDlg on the
// field's text, stored on OK.
void EditDateTimeDurFormat(TObject* sender);
