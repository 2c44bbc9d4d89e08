// Small routines of forms and datasets shared by the screens.
#pragma once

#include <QSize>
#include <QString>

class QFont;
class QVariant;
class QWidget;
class TDataSet;

// Average width of the letters A to Z and a to z in the font (whole
// pixels, rounded down) and their height: the dialog unit base.
QSize GetAveCharSize(const QFont& font);
// Places a drop-down form under a control (or above it when it would come
// within 30 pixels of the screen's bottom, or centred vertically when that
// does not fit either), moved in to end 10 pixels before the screen's right
// edge.
void PlaceDropDownForm(QWidget* form, int controlTop, int controlHeight, int left);
// Set or clear a field even when it is read-only; the flag is restored
// afterwards, also on failure. Nothing happens when there is no such field.
void SetFieldValueForced(TDataSet* dataSet, const QString& fieldName, const QVariant& value);
void ClearFieldForced(TDataSet* dataSet, const QString& fieldName);
