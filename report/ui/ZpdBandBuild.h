// The column-set build: turns a column-set model (ZpdMetaData.h) into
// engine bands and print components on a print template's report, right
// before the report is bound to its data and printed. Afterwards nothing
// of the model is consulted again, so the caller frees the model (the
// build changes it: rows dropped, column widths and breaks adjusted).
//
// Rows whose relations form a circle, refer to themselves, or point at a
// row that cannot carry them (a group footer of no group, a group of a band
// not made yet) are dropped like orphans: they have no band to print on.
#pragma once

#include <QString>

class TBRCustomBand;
class TBRChildBand;
class TCustomBandReport;
class TZpdMetaData;
class TZpdRow;
class TZpdCell;

// The band operations of the build.
// A child band of `band` owned by its owner, linked into the print chain
// right after it (the band's former child becomes the new band's child).
TBRChildBand* ZpdInsertChildAfter(TBRCustomBand* band, const QString& name);
// The row's look and size on the band (bemMetaData, colour, font, height,
// enabling, XMLData, frame).
void ZpdApplyRow(const TZpdRow* row, TBRCustomBand* band);
// ApplyRow plus the row's page and column breaks and, for a sub-detail,
// PrintIfEmpty.
void ZpdApplyRowFull(const TZpdRow* row, TBRCustomBand* band);

// Builds column `col` of `row` on `band` (nothing when covered by an
// earlier span); mode 0 ordinary row, 1 carried totals at the top of a
// page, 2 at the bottom. Answers false when the rest of the row is not
// built (a line break in a row with ColNoWrap); after a line break the
// row goes on on a new continuation band, which replaces `band`.
bool ZpdBuildCell(TZpdMetaData* model, TZpdRow* row, int col, TZpdCell* cell, bool covered, double indent,
                  int mode, TBRCustomBand*& band);

// The whole build (TZpdMetaData.BuildBands).
void ZpdBuildBands(TZpdMetaData* model, TCustomBandReport* report);

// The running-total name of a row's cell: "MS_<row>_<cell>".
QString ZpdMovingSumName(int row, int cell);
