// What the method screens of the export methods share with the runs: the
// content types each family offers, which options of a line apply, the
// separator's description, and the pick lists of destination columns read
// from a dBase file or an Access table.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>
#include <vector>

// The content types of a payroll method's lines, in pick-list order: the
// family's types ascending, then 23, 24 and 25. Event methods offer the
// event columns, main methods the month and main salary ones.
std::vector<std::pair<int, QString>> WExpContentTypes(bool eventFamily);
// The caption of a payroll line's content type; empty outside 0..41.
QString WExpContentCaption(int contentType);
// The content types of a sales method's lines, 0 to 12.
std::vector<std::pair<int, QString>> SalesExpContentTypes();

// The payroll field of a line's content, when one is set (contents 17 to
// 22): its data type (0-4 real numbers, 5 integer, 6 enumeration, 7
// currency unit, 8 amount unit, 9 text, 10 date, 11 time, 12 date and time,
// 13 duration) and whether it has a pick list.
struct TWExpFieldInfo {
  bool IsSet = false;
  int DataType = 0;
  bool HasPickList = false;
};

// Which options of a line apply (their controls are enabled).
struct TWExpLineOptions {
  bool EnumUnitCode = false;
  bool DecDigits = false;
  bool DateTimeDurFormat = false;
  bool RightAlign = false;         // text methods
  bool InvertLatinDigits = false;  // text methods
};
TWExpLineOptions WExpLineOptions(int contentType, const TWExpFieldInfo& field);
// A text method's line: also its width, numeric flag and the method's page.
TWExpLineOptions WExpTxtLineOptions(int contentType, const TWExpFieldInfo& field, int width, bool dstFieldIsNum,
                                    int codePage);

// ted_SeparatorDesc.
QString ExpSeparatorDesc(const QString& separator);

// The columns of a dBase file, values from 1; a file that cannot be read or
// has no columns gives the single entry -1, "فاقد فيلد مقصد".
void DBFColumnPickList(const QString& fileName, int codeStd, QVariantList& values, QStringList& names);

// The user tables of an Access file; raises with the screens' messages (no
// name, no file, the file unreadable).
QStringList AccessTableNames(const QString& fileName);
// A sales method's file and table before its lines are shown: the file
// named and existing, the table named; raises with the screens' messages.
void CheckSalesExpDefFile(const QString& fileName, const QString& tableName);
// The columns of a method's table; a file without them gives the single
// name "فاقد فيلد مقصد". Raises with the table's or file's failure.
QStringList AccessColumnPickList(const QString& fileName, const QString& tableName);

// A sales method's line before it is posted: the source field belongs to
// content 1 and the variable to content 11 (-1 counts as none); each is
// cleared for any other content, and required for its own, as is the
// destination column. Raises "در صورت استفاده از نوع محتواي ..." naming
// the content and the missing field's display name.
struct TSalesExpLineValues {
  int ContentType = 0;
  QString DstFieldName;
  QString ContentFieldName;
  QString ContentFieldDesc;
  int ContentExpVar = -1;  // -1: none
};
struct TSalesExpLineLabels {
  QString DstField, ContentField, ExpVar;  // the fields' display names
};
void PrepareSalesExpLine(TSalesExpLineValues& line, const TSalesExpLineLabels& labels);
