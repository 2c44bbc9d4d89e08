// The spreadsheet export of a dataset frame's grid: titles, every record of
// the grid's dataset and the footer lines go into a new .xlsx workbook with
// the grid's widths, number formats, alignments, fonts and colours, right to
// left when the grid is; the workbook then opens in the desktop's
// spreadsheet program. The frame's GridToExcelRow and GridToExcelCell hooks
// leave rows or cells out and colour them.
//
//   ExportGridToExcel(frame, frame->GetMstGrid());   // facility 36 first
//
// Sheet layout: column A is an indicator column in the grid's fixed colour,
// the visible grid columns follow from column B, row 1 stays empty, row 2
// holds the titles, the records follow, then at most two footer rows; the
// whole used range has thin borders.
//
// Amounts: a Currency field is written as a number at the scale it is
// stored and shown at, with the grid's decimals in its number format.
//
// Failures: a workbook that cannot be written or opened raises the Persian
// "cannot reach the spreadsheet program" text with the reason; a stop the
// user confirms ends the export silently, and the rows written so far are
// still written and opened.
#pragma once

#include "platform/rtl/StringList.h"
#include "platform/ui/Graphics.h"

#include <QString>
#include <cstdint>
#include <memory>

class TBaseCDSFrame;
class TDDField;
class TField;
class TZfdDBGrid;
enum TDDFieldDataType : uint8_t;

inline constexpr char SExcelNotReachable[] =
    "نرمافزار Excel در اين رايانه نصب نيست يا ارتباط با آن ميسر نميباشد.\r\rپيغام خطا: %s";
inline constexpr char SExportingToExcel[] = "سيستم در حال صدور اطلاعات به Excel است (تعداد: %d)";
inline constexpr char SExcelAuthor[] = "Orva VQ";
// %s: where the workbook was written.
inline constexpr char SNoSpreadsheetProgram[] =
    "هيچ برنامهاي براي باز كردن فايلهاي xlsx تعيين نشده است. فايل در \"%s\" ذخيره شده است.";
// The facility that allows exporting a grid.
inline constexpr int ExcelExportFacility = 36;

// The folder exported workbooks are written to (readable by the user only);
// an empty one puts the default (a folder under the system's temporary
// folder) back.
void SetExcelExportFolder(const QString& folder);

// The number a numeric field is written to a sheet as, the one rule of both
// spreadsheet exports: as stored, which is as the screens show it.
double SheetNumber(TField* field, const TDDField* fieldDef);
// Integer, currency, BCD, float and large integer.
bool IsSheetNumberType(TDDFieldDataType type);

// The caption without * / : ? [ \ ] (and without apostrophes at its ends,
// which the file format refuses), cut to 31 characters.
QString ExcelSheetName(const QString& caption);
// "#,##0.00", "0.0#" ...: thousands when commaSep, then the decimals, each
// after the first "#" when omitDecZeros.
QString ExcelNumberFormat(int decimals, bool commaSep, bool omitDecZeros);

class TGridToExcel : public TObject {
 public:
  TGridToExcel(TBaseCDSFrame* frame, TZfdDBGrid* grid);
  ~TGridToExcel() override;
  void Export();

  TBaseCDSFrame* Frame;
  TZfdDBGrid* Grid;
  int ColCount = 0;
  // The sheet row written next (from 1, as the sheet shows it).
  int Row = 2;
  // The workbook written (once Export has made it).
  QString FileName;

 private:
  // The steps of Export, in their order.
  void writeSheet(const QString& sheetName);
  void writeColumns();
  void writeTitles();
  void writeRecords();
  void writeRow(TColor color);
  void writeFooters();
  struct Impl;
  std::unique_ptr<Impl> d_;
};

void ExportGridToExcel(TBaseCDSFrame* frame, TZfdDBGrid* grid);
