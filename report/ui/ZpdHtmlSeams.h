// What the HTML export asks of the controls and bands that other parts of
// the system build (column-set cells and rows, system pictures, table
// drawings, field grids). Each implements the interface of its kind; the
// export finds it by dynamic_cast, so it depends on none of them.
#pragma once

#include "platform/rtl/Alignment.h"
#include "platform/ui/Graphics.h"

#include <QByteArray>
#include <QMarginsF>
#include <QStringList>
#include <vector>

struct TZpdSvgDrawElement;

struct TZpdHtmlLine {
  bool Exists = false;
  TPenStyle Style = psSolid;
  TColor Color = clBlack;
  int Width = 1;
};

// A cell of a column-set row (a band whose BandEditMode is bemMetaData).
class IZpdHtmlCell {
 public:
  enum TVLineState { cvDefault, cvDraw, cvHide };
  virtual ~IZpdHtmlCell() = default;
  virtual TVLineState HtmlVLineState() const = 0;
  virtual int HtmlColSpan() const = 0;
  virtual TZpdHtmlLine HtmlTopLine() const = 0;
  virtual TZpdHtmlLine HtmlBottomLine() const = 0;
  // The outer margins the cell build set, in report units (millimetres).
  virtual QMarginsF HtmlOuterMargins() const = 0;
};

// What the column-set build leaves on a cell's content control; a text
// control made any other way keeps the defaults, which export as no cell
// settings at all.
class TZpdHtmlCellMembers : public IZpdHtmlCell {
 public:
  TVLineState CellVLineState = cvDefault;
  int CellColSpan = 1;
  TZpdHtmlLine CellTopLine, CellBottomLine;
  QMarginsF CellOuterMargins;

  TVLineState HtmlVLineState() const override { return CellVLineState; }
  int HtmlColSpan() const override { return CellColSpan; }
  TZpdHtmlLine HtmlTopLine() const override { return CellTopLine; }
  TZpdHtmlLine HtmlBottomLine() const override { return CellBottomLine; }
  QMarginsF HtmlOuterMargins() const override { return CellOuterMargins; }
};

// A column-set row: the columns of the report's column list it holds.
class IZpdHtmlRowBand {
 public:
  virtual ~IZpdHtmlRowBand() = default;
  virtual int HtmlFirstColumn() const = 0;
  virtual int HtmlColumnCount() const = 0;
};

// A picture control of the system (an image or a picture field).
class IZpdHtmlPicture {
 public:
  virtual ~IZpdHtmlPicture() = default;
  // The picture's bytes as stored (its own format).
  virtual QByteArray HtmlPictureBytes() const = 0;
  virtual bool HtmlStretch() const = 0;
  virtual bool HtmlProportional() const = 0;
  virtual bool HtmlCenter() const = 0;
};

// A table drawing.
class IZpdHtmlDrawing {
 public:
  virtual ~IZpdHtmlDrawing() = default;
  virtual std::vector<TZpdSvgDrawElement> HtmlDrawElements() const = 0;
  virtual double HtmlPixelsPerInch() const = 0;
};

// A print field grid: caption and value rows of one record.
class IZpdHtmlFieldGrid {
 public:
  struct TSide {
    QString Text;
    const TFont* Font = nullptr;
    bool Transparent = true;
    TColor Color = clWhite;
    TAlignment Alignment = taLeftJustify;
  };
  struct TRow {
    TSide Caption, Value;
    bool ParentBiDiMode = true;
    bool RightToLeft = false;  // with ParentBiDiMode off
    bool UserLineSpacing = false;
    int LineSpacing = 0;  // tenths of a millimetre
  };
  virtual ~IZpdHtmlFieldGrid() = default;
  // The rows that show, as the grid decides.
  virtual std::vector<TRow> HtmlRows() const = 0;
  // Report units (millimetres).
  virtual double HtmlCaptionColWidth() const = 0;
  virtual bool HtmlDrawMidLines() const = 0;
  virtual bool HtmlAutoStretch() const = 0;
};
