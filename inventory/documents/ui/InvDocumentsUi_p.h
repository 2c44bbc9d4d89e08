// What the sheet screens of this library share: the editors' built-in
// forms (forms/invartforms.qrc) and the field an ellipsis was pressed on.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TDataSet;
class TClientDataSet;
class TOrvaCDS;
struct TQueryParam;
using TQueryParams = std::vector<TQueryParam>;
class TField;
class TObject;

// The form text of an editor class.
QString InvArtFormText(const char* className);
// The field of a grid column or a field edit whose ellipsis was pressed
// (the field itself when given one); null otherwise.
TField* SheetSenderField(TObject* sender);
// A field of the dataset by name; null without one (or without a dataset).
TField* SheetField(TDataSet* ds, const char* name);
// The field's value as an integer; a null or missing field reads 0.
int SheetFieldInt(TDataSet* ds, const char* name);
// Writes a field the user may not type (opened for the write); an invalid
// or null value clears it; no field, nothing.
void SheetWriteField(TField* f, const QVariant& value);
// A dataset on the application's request connection: empty, or opened on
// the statement (the text after "select") with its "?" parameters.
std::unique_ptr<TOrvaCDS> SheetRequestDataSet();
// amountColumns: the columns that hold amounts, which a free statement
// answers as bare counts of ten-thousandths unless named.
std::unique_ptr<TOrvaCDS> SheetRequestQuery(const QString& sql, const TQueryParams& params,
                                            const QStringList& amountColumns = {});
void SheetOpenQuery(TClientDataSet* ds, const QString& sql, const TQueryParams& params);
