// New .xlsx workbooks, written through libxlsxwriter: one or more sheets of
// typed cells (numbers, texts, blanks), each cell with a format made of a
// number format, alignment, reading order, font, background and border.
// Colours are plain RGB values: the file keeps them as they are, there is no
// palette to fill.
//
//   TXlsxWriter w(path);
//   w.SetAuthor("Orva VQ");
//   w.AddSheet("Units");
//   TSheetFormat f; f.NumberFormat = "#,##0.00"; f.Background = 0xFFFF00;
//   w.WriteNumber(1, 1, 12.5, w.Format(f));    // row and column from 0
//   w.Close();                                  // the file exists from here
//
// Failure: ESheetError with libxlsxwriter's reason, from the call that
// failed (a sheet name it refuses, a text over 32,767 characters) or from
// Close (the file cannot be written). Nothing is on disk before Close.
#pragma once

#include "platform/rtl/Exception.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

VIVUR_DECLARE_EXCEPTION(ESheetError, Exception);

// 0xRRGGBB.
using TSheetRgb = quint32;

enum class TSheetHAlign : uint8_t { General, Left, Center, Right };
enum class TSheetReadingOrder : uint8_t { Context, LeftToRight, RightToLeft };

struct TSheetFont {
  QString Name;         // empty: the workbook's default font
  double Size = 0;      // points; 0: the default size
  std::optional<TSheetRgb> Color;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  bool operator==(const TSheetFont&) const = default;
};

struct TSheetFormat {
  QString NumberFormat;  // empty: General
  TSheetHAlign HAlign = TSheetHAlign::General;
  TSheetReadingOrder ReadingOrder = TSheetReadingOrder::Context;
  std::optional<TSheetFont> Font;  // none: the default font
  std::optional<TSheetRgb> Background;
  bool ThinBorder = false;
  bool operator==(const TSheetFormat&) const = default;
};

// Width of one character of the default font in pixels: a column of width w
// characters is w * 7 + 5 pixels wide.
inline constexpr int SheetCharPixels = 7;
// The width of a column nobody sized, in characters.
inline constexpr double SheetDefaultColumnWidth = 8.43;

class TXlsxWriter {
 public:
  // Nothing is written until Close.
  explicit TXlsxWriter(const QString& fileName);
  ~TXlsxWriter();
  TXlsxWriter(const TXlsxWriter&) = delete;
  TXlsxWriter& operator=(const TXlsxWriter&) = delete;

  void SetAuthor(const QString& author);
  // A new sheet that becomes the one written to; an empty name takes the
  // default ("Sheet1", ...).
  void AddSheet(const QString& name);
  void SetRightToLeft(bool on);
  // Columns first..last (from 0) take the width in characters and, when
  // format is not -1, the format of their empty cells.
  void SetColumns(int first, int last, double width, int format = -1);
  // A handle for the format; equal formats give the same handle.
  int Format(const TSheetFormat& format);
  // Row and column from 0; format -1: none.
  void WriteNumber(int row, int col, double value, int format = -1);
  void WriteString(int row, int col, const QString& value, int format = -1);
  void WriteBlank(int row, int col, int format = -1);
  // Writes the file; the writer is finished afterwards.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
};
