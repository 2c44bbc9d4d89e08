/*
 * Turns a table model of rows, columns and cells into the bands and printable controls of a
 * report. ZpdBuildBands runs the steps in a fixed order: it removes rows with no valid relation,
 * gives the remaining rows their bands, lays out the columns, builds the cells and finally adds
 * the bands for carried totals. Later steps use the bands, column offsets and row indexes settled
 * by earlier ones, so the order must be kept. A row too wide for its band goes on over child
 * bands, and ZpdBuildCell moves its band reference along with it.
 */
#include "report/ui/ZpdBandBuild.h"

#include "core/DataSetDef.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRFrame.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdExpr.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"

#include <QSet>
#include <algorithm>
#include <vector>

// Row 2, cell 3 gives MS_2_3. The summing control and the controls that show the carried value
// meet through this name, so row indexes must not change between building the cells and building
// the carried totals.
QString ZpdMovingSumName(int row, int cell) { return QStringLiteral("MS_%1_%2").arg(row).arg(cell); }

namespace {

const QString RLM = QString(QChar(0x200F));

// Sizes go in as exact native values (tenths of a millimetre), not through
// the pixels of the designer.
void SetBandHeight(TBRCustomBand* band, double mm) {
  // Millimetres become tenths: 12.5 mm is stored as 125. The value is written again after
  // ApplyToControl, because fitting the widget to pixels can round it.
  band->Size()->ReadNativeValue(0, mm * 10);
  band->Size()->ApplyToControl();
  band->Size()->ReadNativeValue(0, mm * 10);
}

// The reverse conversion: a native width of 1900 gives 190 mm.
double BandWidthMM(const TBRCustomBand* band) { return band->Size()->NativeWidth() / 10; }

// Takes millimetres. Width and height are held at 0 or more, so margins larger than the cell give
// an empty control instead of a negative size.
void Place(TBRPrintable* c, TBRCustomBand* band, double l, double t, double w, double h) {
  c->SetParent(band);
  TBRPrintableSize* s = c->Size();
  const auto values = [&] {
    s->ReadNativeValue(TBRPrintableSize::Left, l * 10);
    s->ReadNativeValue(TBRPrintableSize::Top, t * 10);
    s->ReadNativeValue(TBRPrintableSize::Width, std::max(0.0, w) * 10);
    s->ReadNativeValue(TBRPrintableSize::Height, std::max(0.0, h) * 10);
  };
  values();
  s->ApplyToControl();
  values();  // placing the widget rounds to its pixels
}

void CopyFrame(const TBRFrame* from, TBRFrame* to) {
  to->SetColor(from->Color());
  to->SetStyle(from->Style());
  to->SetWidth(from->Width());
  to->SetDrawTop(from->DrawTop());
  to->SetDrawBottom(from->DrawBottom());
  to->SetDrawLeft(from->DrawLeft());
  to->SetDrawRight(from->DrawRight());
}

// A continuation or carried-total band takes the anchor's frame without a
// top line when it has both top and bottom lines.
void CopyFrameDroppingTop(const TBRFrame* from, TBRFrame* to) {
  CopyFrame(from, to);
  // A frame with a top line but no bottom line keeps its top line, because it has no other line to
  // divide the bands.
  if (to->DrawTop() && to->DrawBottom()) to->SetDrawTop(false);
}

// The wanted name is kept while it is free in the owner; otherwise a unique one is derived from
// it.
QString FreeName(TComponent* owner, const QString& name) {
  return owner && owner->FindComponent(name) ? TCustomBandReport::UniqueName(owner, name) : name;
}

// The band's own settings and printable controls go to `to` (a footer's or
// the page footer's content moves to its new child).
void MoveBandContent(TBRCustomBand* from, TBRCustomBand* to) {
  to->BandEditMode = from->BandEditMode;
  to->SetColor(from->Color());
  to->ColumnBreak = from->ColumnBreak;
  to->SetEnabled(from->Enabled());
  to->ForceNewColumn = from->ForceNewColumn;
  to->ForceNewPage = from->ForceNewPage;
  CopyFrame(from->Frame(), to->Frame());
  to->PageBreak = from->PageBreak;
  to->SetParentFont(from->ParentFont());
  // An inherited font is not copied, so the target goes on following its own parent.
  if (!from->ParentFont()) to->Font()->Assign(from->Font());
  to->Size()->ReadNativeValue(0, from->Size()->NativeHeight());
  to->Size()->ApplyToControl();
  to->SetXMLData(from->XMLData());
  to->ZpdResetPageNum = from->ZpdResetPageNum;
  for (TBRPrintable* c : from->Printables()) c->SetParent(to);
}

// Follows the child bands to the end of the chain. The set of visited bands stops the walk if the
// chain runs in a circle.
TBRCustomBand* LastChild(TBRCustomBand* band) {
  QSet<TBRCustomBand*> seen{band};
  while (TBRCustomBand* c = band->GetChildBand()) {
    if (seen.contains(c)) break;
    seen.insert(c);
    band = c;
  }
  return band;
}

// Gives null both for a cell without a data set definition and for a field name that the
// definition does not know.
TDDField* CellFieldDef(const TZpdCell* cell) {
  return cell->DataSetDef() ? cell->DataSetDef()->FindField(cell->FieldName()) : nullptr;
}

// The unit relation, unit field and duration mark a summed field brings.
void TakeFieldUnits(TZpdExpr* e, const TZpdCell* cell) {
  TDDField* f = CellFieldDef(cell);
  if (!f) return;
  e->SetUnitRelation(f->UnitRelation());
  e->SetFirstVarFieldName(cell->FieldName());
  e->SetIsDuration(f->DataType() == dftDuration);
}

void TextSettings(TBRCustomLabel* c, const TZpdCell* cell) {
  // The size comes from the cell's geometry in Place, so the label must not fit itself to its
  // text.
  c->SetLabelAutoSize(false);
  c->SetTransparent(cell->Transparent());
  // Colour, font and reading direction are copied only where the cell sets its own; otherwise the
  // parent's values stay in force.
  if (!cell->Transparent()) c->SetColor(cell->Color());
  c->SetParentFont(cell->ParentFont());
  if (!cell->ParentFont()) c->Font()->Assign(cell->Font());
  c->SetParentBiDiMode(cell->ParentBiDiMode());
  if (!cell->ParentBiDiMode()) c->SetBiDiMode(cell->BiDiMode());
  c->SetAlignment(cell->Alignment());
  c->SetWordWrap(cell->WordWrap());
  c->SetZpdUserLineSpacing(cell->ZpdUserLineSpacing());
  c->SetZpdLineSpacing(cell->ZpdLineSpacing());
  c->SetXMLData(cell->XMLData());
  c->SetAutoStretch(cell->AutoStretch());
  c->SetReprintOnBandSplit(cell->ReprintOnBandSplit());
  c->SetZpdLayout(cell->ExpandableHeight() ? nlExpandable : nlNormal);
}

// Serves fixed text as well as blank cells; the two differ in the caption given.
TZpdLabel* EmptyLabel(TComponent* owner, const QString& fixCap) {
  auto* l = Create<TZpdLabel>(owner);
  l->SetContentId(60007);
  l->SetContentName(QString::fromUtf16(u"خالي"));
  l->SetFixCap(fixCap);
  l->SetOrvAppCtrl(nacAlwaysShow);
  return l;
}

// Makes the control that shows a cell's content, without placing it. Mode 0 builds the row itself,
// mode 1 its carried-total copy below the header and mode 2 the copy in the page footer. The
// result is null for a content kind that has no case below, so the caller has to test it.
TBRPrintable* ContentControl(TComponent* owner, const TZpdRow* row, int rowIndex, const TZpdCell* cell, int cellIndex,
                             int mode) {
  const QString msName = ZpdMovingSumName(rowIndex, cellIndex);
  if (mode != 0) {
    const bool msField = cell->CellContentKind() == ckField && cell->AggOp() == paoMovingSum;
    const bool msExpr = cell->CellContentKind() == ckExpr && cell->UseInMovingSum();
    // In a carried-total copy just the moving-sum cells show a value. The other cells become
    // labels, with the header or footer text if the cell has one and empty otherwise, so the
    // columns still line up.
    if (!msField && !msExpr) {
      QString cap;
      if (cell->UseForMovingSumStr()) cap = mode == 1 ? cell->HdrMovingSumStr() : cell->FtrMovingSumStr();
      auto* l = EmptyLabel(owner, cap);
      l->FormatDef()->Assign(cell->FormatDef());
      return l;
    }
    auto* e = Create<TZpdExpr>(owner);
    e->SetDesignKind(edkFree);
    e->FormatDef()->Assign(cell->FormatDef());
    e->SetFixCap(cell->FixCap());
    e->SetOrvAppCtrl(cell->OrvAppCtrl());
    // This control only reads the sum by its name, so resetting and group context are left to the
    // control that does the summing.
    e->ResetAfterPrint = false;
    e->GroupContexted = false;
    e->SetSecondDataSetDef(cell->DataSetDef());
    e->SetExpression(msName);
    const QString carried = QString::fromUtf16(u"جمع منقول ");
    if (msField) {
      // The right-to-left marks keep the angle brackets at the proper ends when the description is
      // shown in mixed text.
      e->SetExprDesc(RLM + QLatin1Char('<') + carried + cell->FieldDesc() + QLatin1Char('>') + RLM);
      TakeFieldUnits(e, cell);
    } else {
      e->SetUnitRelation(cell->UnitRelation());
      e->SetExprDesc(RLM + QLatin1Char('<') + carried + QString::fromUtf16(u"فرمول") + QLatin1Char('>') + RLM);
    }
    return e;
  }
  switch (cell->CellContentKind()) {
    case ckFixStr: {
      auto* l = EmptyLabel(owner, cell->FixCap());
      l->FormatDef()->Assign(cell->FormatDef());
      return l;
    }
    case ckOrder: {
      auto* l = Create<TZpdLabel>(owner);
      l->SetContentId(60103);
      l->SetContentName(QString::fromUtf16(u"شماره رديف گزارش چاپي"));
      l->FormatDef()->Assign(cell->FormatDef());
      l->SetOrvAppCtrl(nacAlwaysShow);
      return l;
    }
    case ckField: {
      // Without an aggregate the field is shown directly. With one, an expression over a single
      // variable takes its place.
      if (cell->AggOp() == paoNone) {
        auto* t = Create<TZpdDBText>(owner);
        t->FormatDef()->Assign(cell->FormatDef());
        t->SetFixCap(cell->FixCap());
        t->SetDataSetDef(cell->DataSetDef());
        t->SetFieldName(cell->FieldName());
        t->SetFieldDesc(cell->FieldDesc());
        t->SetOrvAppCtrl(cell->OrvAppCtrl());
        return t;
      }
      auto* e = Create<TZpdExpr>(owner);
      e->SetDesignKind(edkFree);
      e->FormatDef()->Assign(cell->FormatDef());
      e->SetFixCap(cell->FixCap());
      e->SetOrvAppCtrl(cell->OrvAppCtrl());
      e->ResetAfterPrint = cell->ResetAfterPrint();
      e->GroupContexted = cell->GroupContexted();
      e->SetDataSetDef(cell->DataSetDef());
      TZpdExprVar* v = e->ExprVars()->Add();
      // The expression refers to the field as A1, so a function text of SUM gives SUM(A1). The
      // variable must carry the same identifier as the expression text.
      v->SetIdStr(QStringLiteral("A1"));
      v->SetDataSetDef(cell->DataSetDef());
      v->SetFieldName(cell->FieldName());
      v->SetFieldDesc(cell->FieldDesc());
      v->SetXMLData(cell->XMLData());
      const int op = int(cell->AggOp());
      // The index is held within 0 to 6, so an operation value of 9 reads entry 6 instead of
      // running past that range.
      const QString fn = QString::fromLatin1(MDAggOpFunctions[size_t(std::clamp(op, 0, 6))]);
      const QString caption = ZpdAggOpCaption(op);
      if (cell->AggOp() == paoCount) {
        // Counting uses no field value, so the expression has no argument and takes over no unit.
        e->SetExpression(QStringLiteral("COUNT"));
        e->SetExprDesc(RLM + QLatin1Char('<') + caption + QLatin1Char('>') + RLM);
      } else {
        e->SetExpression(fn + QStringLiteral("(A1)"));
        e->SetExprDesc(RLM + QLatin1Char('<') + caption + cell->FieldDesc() + QLatin1Char('>') + RLM);
        TakeFieldUnits(e, cell);
      }
      // This must follow the assignments above, because a moving sum replaces the cell's own reset
      // and group settings.
      if (cell->AggOp() == paoMovingSum) {
        e->SetUseInMovingSum(true);
        e->ResetAfterPrint = true;
        e->GroupContexted = false;
        e->SetMovingSumName(msName);
      }
      return e;
    }
    case ckExpr: {
      auto* e = Create<TZpdExpr>(owner);
      e->SetDesignKind(edkFree);
      e->FormatDef()->Assign(cell->FormatDef());
      e->SetFixCap(cell->FixCap());
      e->SetOrvAppCtrl(cell->OrvAppCtrl());
      e->SetDataSetDef(cell->DataSetDef());
      e->ResetAfterPrint = cell->ResetAfterPrint();
      e->GroupContexted = cell->GroupContexted();
      e->SetUnitRelation(cell->UnitRelation());
      e->SetExprVars(cell->ExprVars());
      e->SetExpression(cell->Expression());
      // As with a summed field, the moving sum overrides the reset and group settings copied from
      // the cell just before.
      if (cell->UseInMovingSum()) {
        e->SetUseInMovingSum(true);
        e->ResetAfterPrint = true;
        e->GroupContexted = false;
        e->SetMovingSumName(msName);
      }
      return e;
    }
    case ckExprMemo: {
      auto* m = Create<TZpdExprMemo>(owner);
      m->SetMemoVars(cell->MemoVars());
      // For a memo, FixCap holds the text with its variables rather than a fallback caption.
      m->SetMemoText(cell->FixCap());
      m->RemoveBlankLines = cell->RemoveEmptyLines();
      return m;
    }
    case ckRichTextField: {
      auto* t = Create<TZpdDBRichText>(owner);
      t->SetDataSetDef(cell->DataSetDef());
      t->SetFieldName(cell->FieldName());
      t->SetFieldDesc(cell->FieldDesc());
      t->SetAutoStretch(cell->AutoStretch());
      t->SetReprintOnBandSplit(cell->ReprintOnBandSplit());
      if (!cell->Transparent()) t->SetColor(cell->Color());
      return t;
    }
    case ckVField: {
      auto* l = Create<TZpdLabel>(owner);
      l->SetContentId(cell->ContentId());
      l->SetContentName(cell->ContentName());
      l->SetFixCap(cell->FixCap());
      l->FormatDef()->Assign(cell->FormatDef());
      l->SetDataSetDef(cell->DataSetDef());
      l->SetOrvAppCtrl(cell->OrvAppCtrl());
      return l;
    }
  }
  return nullptr;
}

TZpdHtmlLine HtmlLineOf(const TZpdCellLine* l) { return {l->Exists(), l->Style(), l->Color(), l->Width()}; }

// The pen draws the line itself. The brush takes the colour of the background on which the line
// lies, which the caller has to work out.
TZpdShape* LineShape(TComponent* owner, TBRShapeType type, const TZpdCellLine* line, TColor brush) {
  auto* s = Create<TZpdShape>(owner);
  s->SetShape(type);
  s->Brush()->SetStyle(bsSolid);
  s->Brush()->SetColor(brush);
  s->Pen()->SetStyle(line->Style());
  s->Pen()->SetWidth(line->Width());
  s->Pen()->SetColor(line->Color());
  return s;
}

}  // namespace

// ---------------------------------------------------------------- band operations

TBRChildBand* ZpdInsertChildAfter(TBRCustomBand* band, const QString& name) {
  // Inserts the new band into two chains, the child relation and the print links. If band was
  // followed by X in both, the order becomes band, child, X. The former child is therefore read
  // before the new one is attached.
  TBRCustomBand* former = band->GetChildBand();
  auto* child = Create<TBRChildBand>(band->Owner());
  child->SetName(FreeName(band->Owner(), name));
  child->SetParent(band->Parent());
  child->SetParentBand(band);
  if (auto* f = dynamic_cast<TBRChildBand*>(former)) f->SetParentBand(child);
  TBRCustomBand* link = band->LinkBand();
  // The old link is taken off first, so that two bands do not point to the same successor while
  // the chain is changed.
  band->SetLinkBand(nullptr);
  child->SetLinkBand(link);
  band->SetLinkBand(child);
  return child;
}

// Copies the look, height and enabled state of a row but not its page and column breaks.
// Continuation and carried-total bands use it for that reason: they must not repeat the breaks of
// the row they belong to.
void ZpdApplyRow(const TZpdRow* row, TBRCustomBand* band) {
  band->BandEditMode = bemMetaData;
  band->SetColor(row->Color());
  band->SetParentFont(row->ParentFont());
  if (!row->ParentFont()) band->Font()->Assign(row->Font());
  SetBandHeight(band, row->Height());
  band->SetEnabled(row->Enabled());
  band->SetXMLData(row->XMLData());
  TBRFrame* f = band->Frame();
  const TZpdRowFrame* rf = row->Frame();
  f->SetColor(rf->Color());
  f->SetStyle(rf->Style());
  f->SetWidth(rf->Width());
  // Edges is a bit set in which the position of each bit is the ordinal of the edge.
  f->SetDrawTop(rf->Edges() & (1u << feTop));
  f->SetDrawBottom(rf->Edges() & (1u << feBottom));
  f->SetDrawLeft(rf->Edges() & (1u << feLeft));
  f->SetDrawRight(rf->Edges() & (1u << feRight));
}

// For the band that stands for the row itself, breaks and page-number reset included.
void ZpdApplyRowFull(const TZpdRow* row, TBRCustomBand* band) {
  ZpdApplyRow(row, band);
  band->ForceNewPage = row->ForceNewPage();
  band->ForceNewColumn = row->ForceNewColumn();
  band->PageBreak = row->PageBreak();
  band->ColumnBreak = row->ColBreak();
  band->ZpdResetPageNum = row->ResetPageNum();
  if (auto* sd = dynamic_cast<TBRSubDetail*>(band)) sd->SetPrintIfEmpty(row->PrintIfEmpty());
}

// ---------------------------------------------------------------- build cell

bool ZpdBuildCell(TZpdMetaData* model, TZpdRow* row, int col, TZpdCell* cell, bool covered, double indent,
                  int mode, TBRCustomBand*& band) {
  // The band parameter is changed as well as read: after a line break it refers to the
  // continuation band, on which the next cell must be built. A result of false means that the rest
  // of the row is to be left out.
  TZpdCols* cols = model->Cols();
  const int count = cols->Count();
  TZpdCol* column = cols->Items(col);
  TComponent* owner = band->Owner();
  const bool rtl = model->IsRightToLeft();
  // A cell hidden by a span gets no controls, but the line-break code at the end still runs for
  // it. Otherwise a break inside a span would leave the following columns on the wrong band.
  if (!covered) {
    const bool firstInLine = col == 0 || cols->Items(col - 1)->LineBreak();
    const TZpdCellLine* vline = model->VLine();
    // The first cell of a line gets no vertical line, since that side belongs to the band's frame.
    // Elsewhere the cell's own state wins over the model's default.
    const bool drawV = !firstInLine && (cell->VLineState() == cvDraw ||
                                        (cell->VLineState() == cvDefault && vline->Exists()));
    double left = column->LeftMargin(), right = column->RightMargin(), width = 0;
    // A ColSpan of 0 counts as 1, so the cell covers at least its own column.
    const int spanEnd = col + std::max(1, cell->ColSpan()) - 1;
    int stop = col;
    // With columns of 30, 20 and 25 mm, a ColSpan of 2 at the first gives a width of 50 and stops
    // at index 1. A line break or the last column ends the span early. The margin on the far side
    // in reading order comes from the last column covered.
    for (int i = col; i < count; ++i) {
      TZpdCol* c = cols->Items(i);
      if (rtl) left = c->LeftMargin();
      else right = c->RightMargin();
      width += c->Width();
      stop = i;
      if (c->LineBreak() || i == count - 1 || i >= spanEnd) break;
    }
    const bool lastInLine = stop == count - 1 || cols->Items(stop)->LineBreak();
    // The group indent goes to the side where reading starts: right in a right-to-left model, left
    // otherwise.
    if (column->GroupIndent()) (rtl ? right : left) += indent;

    // Line widths are in tenths of a millimetre, while the geometry here is in millimetres.
    const double f = row->Frame()->Width() / 10.0;
    const TZpdFrameEdges edges = row->Frame()->Edges();
    const double bandW = BandWidthMM(band);
    // Right-to-left models mirror the offset. In a band of 190 mm, a column at offset 30 with a
    // width of 50 starts at 110 from the left.
    double L = rtl ? bandW - column->XOffset - width : column->XOffset, T = 0, Wc = width, H = row->Height();
    if (!rtl) {
      // The side lines of the frame take room just from the outermost cells of the line. Right to
      // left, the first cell lies at the right edge, so the tests change sides.
      if (firstInLine && (edges & (1u << feLeft))) L += f, Wc -= f;
      if (lastInLine && (edges & (1u << feRight))) Wc -= f;
    } else {
      if (firstInLine && (edges & (1u << feRight))) Wc -= f;
      if (lastInLine && (edges & (1u << feLeft))) L += f, Wc -= f;
    }
    if (edges & (1u << feTop)) T += f, H -= f;
    if (edges & (1u << feBottom)) H -= f;
    const double lw = vline->Width() / 10.0;
    double vlL = L;
    // The vertical line takes its room at the reading start. With L 30, Wc 50 and a 0.5 mm line,
    // left to right gives L 30.5 and Wc 49.5; right to left keeps L and draws the line at 79.5.
    if (drawV) {
      if (!rtl) L += lw;
      else vlL = L + Wc - lw;
      Wc -= lw;
    }
    // Saved before the margins are taken off, so the vertical line runs the full height inside the
    // frame.
    const double vlT = T, vlH = H;
    // Here the margins lie outside the control and shrink it. With ExpandCellMargins the control
    // fills the whole area and gets them as inner margins further down, so they must be applied in
    // one of the two places and not both.
    if (!cell->ExpandCellMargins()) {
      T += row->TopMargin();
      H -= row->TopMargin() + row->BottomMargin();
      L += left;
      Wc -= left + right;
    }
    const double tw = cell->TopLine()->Width() / 10.0;
    // The horizontal lines use the area as it is before their own thickness is taken off.
    // Carried-total copies leave them out, as mode is not 0 there.
    const double topL = L, topT = T, topW = Wc;
    if (mode == 0 && cell->TopLine()->Exists()) T += tw, H -= tw;
    const double bw = cell->BottomLine()->Width() / 10.0;
    // Computed before H shrinks: with T 1, H 8 and a line of 0.2, the bottom line lies at 8.8 and
    // the content keeps a height of 7.8.
    const double botT = T + H - bw;
    if (mode == 0 && cell->BottomLine()->Exists()) H -= bw;

    // The line lies on the cell's own colour only when the cell is opaque and reaches over its
    // margins; otherwise the row's colour shows around it.
    const TColor lineBrush = cell->Transparent() || !cell->ExpandCellMargins() ? row->Color() : cell->Color();
    if (drawV) {
      auto* s = LineShape(owner, qrsVertLine, vline, lineBrush);
      // Lets the line grow with a row that expands and appear again on the next part when the band
      // is split.
      s->SetZpdLayout(nlExpandable);
      s->SetReprintOnBandSplit(true);
      Place(s, band, vlL, vlT, lw, vlH);
    }
    double ml = cell->CellLeftMargin(), mr = cell->CellRightMargin();
    double mt = cell->CellTopMargin(), mb = cell->CellBottomMargin();
    if (cell->ExpandCellMargins()) ml += left, mr += right, mt += row->TopMargin(), mb += row->BottomMargin();
    const auto margins = [&](TBRPrintable* c) {
      c->SetCellLeftMargin(ml);
      c->SetCellRightMargin(mr);
      c->SetCellTopMargin(mt);
      c->SetCellBottomMargin(mb);
    };
    if (mode == 0 && cell->BGImageKind() == biData) {
      auto* img = Create<TZpdDBImage>(owner);
      img->Center = cell->BGICenter();
      img->Stretch = cell->BGIStretch();
      img->Proportional = cell->BGIProportional();
      img->SetDataSetDef(cell->BGIDataSetDef());
      img->SetFieldName(cell->BGIFieldName());
      margins(img);
      Place(img, band, L, T, Wc, H);
    } else if (mode == 0 && cell->BGImageKind() == biFix) {
      auto* img = Create<TZpdImage>(owner);
      img->SetImageAutoSize(false);
      img->SetCenter(cell->BGICenter());
      img->SetStretch(cell->BGIStretch());
      img->SetProportional(cell->BGIProportional());
      img->Picture()->Assign(cell->BGIPicture());
      margins(img);
      Place(img, band, L, T, Wc, H);
    }
    if (mode == 0 && cell->TopLine()->Exists()) Place(LineShape(owner, qrsHorLine, cell->TopLine(), lineBrush), band, topL, topT, topW, tw);
    const int rowIndex = row->Index(), cellIndex = cell->Index();
    TBRPrintable* content = ContentControl(owner, row, rowIndex, cell, cellIndex, mode);
    if (content) {
      if (auto* members = dynamic_cast<TZpdHtmlCellMembers*>(content)) {
        members->CellVLineState = IZpdHtmlCell::TVLineState(cell->VLineState());
        members->CellColSpan = std::max(1, cell->ColSpan());
        members->CellTopLine = HtmlLineOf(cell->TopLine());
        members->CellBottomLine = HtmlLineOf(cell->BottomLine());
        // Margins are passed as outer ones only if they were taken off the control's area;
        // expanded cells already have them as inner margins.
        if (!cell->ExpandCellMargins()) members->CellOuterMargins = QMarginsF(left, row->TopMargin(), right, row->BottomMargin());
      }
      if (auto* label = dynamic_cast<TBRCustomLabel*>(content)) TextSettings(label, cell);
      content->SetEnabled(cell->Enabled());
      margins(content);
      Place(content, band, L, T, Wc, H);
    }
    if (mode == 0 && cell->BottomLine()->Exists()) {
      auto* s = LineShape(owner, qrsHorLine, cell->BottomLine(), lineBrush);
      // Under a cell that can grow, the line has to move down with it. It is tied to the content
      // control so that it prints after the content's final height is known.
      s->SetZpdLayout(cell->ExpandableHeight() ? nlMovable : nlNormal);
      s->SetZpdPrintAfter(content);
      Place(s, band, topL, botT, topW, bw);
    }
  }
  // A break after the last column opens no further band, as nothing would be left to put on it.
  if (!column->LineBreak() || col == count - 1) return true;
  if (row->ColNoWrap()) return false;
  // The rest of the row goes on on a continuation band.
  TBRCustomBand* current = band;
  TBRChildBand* next = ZpdInsertChildAfter(current, current->Name() + QStringLiteral("_CW_"));
  // With 7 columns, FirstColumn 0 and a break at index 2, the current band keeps 3 columns and the
  // next one starts at 3 with 4.
  current->ColumnCount = col - current->FirstColumn + 1;
  next->FirstColumn = col + 1;
  next->ColumnCount = count - col - 1;
  ZpdApplyRow(row, next);
  // The section marks go along, so that the parts of a carried-total row are handled as one
  // section.
  next->IsSectionBand = current->IsSectionBand;
  next->SectionOfGroup = current->SectionOfGroup;
  next->SectionOwner = current->SectionOwner;
  if (mode == 2 && current->IsSectionBand && current->ParentReport()) current->ParentReport()->ArrangeBands();
  CopyFrameDroppingTop(current->Frame(), next->Frame());
  // Starting a new page or column stays with the first part of the row; repeated here, it would
  // tear the row apart.
  next->ForceNewPage = false;
  next->ForceNewColumn = false;
  // These settings move to the new band, so after several line breaks they rest on the last part
  // alone.
  next->PageBreak = std::exchange(current->PageBreak, false);
  next->ColumnBreak = std::exchange(current->ColumnBreak, false);
  next->ZpdResetPageNum = std::exchange(current->ZpdResetPageNum, false);
  band = next;
  return true;
}

// ---------------------------------------------------------------- build bands

namespace {

bool IsRelatedKind(TZpdMetaDataBandType t) { return t == btGrp || t == btGrpFtr || t == btChild; }

// Drops group, group-footer and child rows that relate to no row or whose
// relations run in a circle (themselves included), until none is left.
void DropOrphansAndCircles(TZpdMetaData* model) {
  TZpdRows* rows = model->Rows();
  // After a deletion the indexes have shifted and other rows may have lost their relation, so the
  // search starts over. It ends because each repeated pass has removed a row.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < rows->Count(); ++i) {
      TZpdRow* r = rows->Items(i);
      if (!IsRelatedKind(r->BandType())) continue;
      QSet<const TZpdRow*> seen{r};
      bool bad = false;
      // Climbs from relation to relation until it meets a row that stands on its own. A missing
      // name or a row seen before makes the starting row bad.
      for (const TZpdRow* cur = r;;) {
        const TZpdRow* up = model->FindRow(cur->RelatedBandName());
        if (!up || seen.contains(up)) {
          bad = true;
          break;
        }
        if (!IsRelatedKind(up->BandType())) break;
        seen.insert(up);
        cur = up;
      }
      if (bad) {
        rows->Delete(i);
        changed = true;
        break;
      }
    }
  }
}

// Step 4: bands without anything of their own stop printing; detail bands
// still drive their records, at no height.
void EnableBands(TCustomBandReport* report) {
  // This has to run before the rows are applied: ZpdApplyRow puts bands into bemMetaData mode, and
  // such bands are switched off here. Building a row then sets the enabled state anew.
  for (TBRCustomBand* b : report->BandList()) {
    if (b->Printables().empty() && !b->Frame()->HasLines() && b->Color() == clWhite) b->SetEnabled(false);
    if (b->BandEditMode == bemMetaData) b->SetEnabled(false);
    if (!b->Enabled() && (b->BandType() == rbDetail || b->BandType() == rbSubDetail)) {
      SetBandHeight(b, 0);
      b->SetEnabled(true);
    }
  }
}

void LinkGroupBeforeSubDetail(TCustomBandReport* report, TBRGroup* group, TBRSubDetail* sd) {
  // Inserts the group directly before the sub-detail. If X linked to sd, the chain becomes X,
  // group, sd. A group added later comes nearer to the sub-detail, inside the earlier ones.
  TBRCustomBand* last = nullptr;
  for (TBRCustomBand* b : report->BandList())
    if (b->LinkBand() == sd) last = b;
  if (last && last != group) last->SetLinkBand(group);
  group->SetLinkBand(sd);
}

void LinkGroupFooter(TBRSubDetail* sd, TBRCustomBand* footer) {
  TBRCustomBand* b = sd;
  QSet<TBRCustomBand*> seen{b};
  // Walks to the last band before the sub-detail's own footer, or to the end of the chain. A
  // second group footer thus lands after the first, which fits groups closed from the inside out.
  while (b->LinkBand() && b->LinkBand() != sd->FooterBand() && !seen.contains(b->LinkBand())) {
    b = b->LinkBand();
    seen.insert(b);
  }
  TBRCustomBand* after = b->LinkBand();
  // Cleared before the footer takes over the successor, so the two bands do not link to the same
  // one at once.
  b->SetLinkBand(nullptr);
  footer->SetLinkBand(after);
  b->SetLinkBand(footer);
}

// Returns false when the band that the row depends on does not exist; ZpdBuildBands then deletes
// the row and what relates to it.
bool BuildRowBand(TZpdMetaData* model, TZpdRow* row, TCustomBandReport* report) {
  switch (row->BandType()) {
    case btHdr:
    case btSubDet: {
      TBRCustomBand* band = ZpdFindBand(report, row->BandName());
      if (!band) return false;
      if (auto* sd = dynamic_cast<TBRSubDetail*>(band)) {
        sd->ResetRowNumber = row->ResetOrderNum();
        sd->SetPrintIfEmpty(row->PrintIfEmpty());
      }
      // Inserting after the last child keeps the band's own content first and puts several rows
      // for the same band in model order.
      TBRChildBand* child = ZpdInsertChildAfter(LastChild(band), row->BandName() + QStringLiteral("_MDC_"));
      ZpdApplyRowFull(row, child);
      row->SetBand(child);
      return true;
    }
    case btFtr: {
      TBRCustomBand* band = ZpdFindBand(report, row->BandName());
      if (!band) return false;
      TBRChildBand* child = ZpdInsertChildAfter(band, row->BandName() + QStringLiteral("_MDC_"));
      // A footer works the other way round: its former content moves to the new child and the row
      // takes the band itself, so the row prints above that content. The move must come before
      // ZpdApplyRowFull overwrites the band's settings.
      MoveBandContent(band, child);
      ZpdApplyRowFull(row, band);
      row->SetBand(band);
      return true;
    }
    case btGrp: {
      TBRCustomBand* master = ZpdFindBand(report, row->RelatedBandName());
      if (!master) return false;  // its band is not made yet: nothing to group
      model->AddGroupBand(row, report);
      auto* group = dynamic_cast<TBRGroup*>(row->Band());
      if (!group) return false;
      ZpdApplyRowFull(row, group);
      group->Expression = QStringLiteral("NOUNDERLINEWARPMEH.") + row->GrpFieldName();
      if (auto* sd = dynamic_cast<TBRSubDetail*>(master)) {
        LinkGroupBeforeSubDetail(report, group, sd);
        // Sorting by the group field is requested just for a sub-detail with a data set
        // definition.
        if (sd->DataSetDef()) {
          group->GroupOrderField = row->GrpFieldName();
          group->GroupDescending = row->Descending();
        }
      }
      return true;
    }
    case btGrpFtr: {
      auto* group = dynamic_cast<TBRGroup*>(ZpdFindBand(report, row->RelatedBandName()));
      if (!group) return false;  // a footer of no group
      model->AddGroupFooterBand(row, report);
      TBRCustomBand* footer = row->Band();
      if (!footer) return false;
      ZpdApplyRowFull(row, footer);
      if (auto* sd = dynamic_cast<TBRSubDetail*>(group->Master())) LinkGroupFooter(sd, footer);
      return true;
    }
    case btChild:
      // Child rows wait for a later pass, because the band they relate to may belong to a row that
      // has not been built yet.
      return true;
  }
  return true;
}

// Column layout: lines of columns, each closed with its free space given to
// its last expandable column.
void LayoutColumns(TZpdMetaData* model, double W) {
  TZpdCols* cols = model->Cols();
  // Gives the free space of a line to its last expandable column and shifts the columns after it.
  // With no expandable column in the line, the space stays empty.
  const auto close = [&](int a, int b, double free) {
    for (int i = b; i >= a; --i)
      if (cols->Items(i)->Expandable()) {
        cols->Items(i)->SetWidth(cols->Items(i)->Width() + free);
        for (int j = i + 1; j <= b; ++j) cols->Items(j)->XOffset += free;
        return;
      }
  };
  double x = 0;
  int start = 0;
  for (int i = 0; i < cols->Count(); ++i) {
    TZpdCol* c = cols->Items(i);
    // With W 190 and widths 80, 60 and 70, the third column would end at 210. The line closes
    // after the second with 50 free; if that column is expandable it grows to 110, and the third
    // starts at offset 0.
    if (x + c->Width() > W) {
      if (i == start) {
        // A column wider than the band and alone in its line is cut to the band width, since
        // moving it to a new line would not help.
        c->SetWidth(W);
      } else {
        cols->Items(i - 1)->SetLineBreak(true);
        close(start, i - 1, W - x);
        x = 0;
        start = i;
      }
    }
    c->XOffset = x;
    x += c->Width();
    // Breaks set in the model close a line in the same way, which leaves start one past the end
    // when the last column has one.
    if (c->LineBreak()) {
      close(start, i, W - x);
      x = 0;
      start = i + 1;
    }
  }
  if (start < cols->Count()) close(start, cols->Count() - 1, W - x);
}

void BuildRowCells(TZpdMetaData* model, TZpdRow* row, TBRCustomBand* band, double indent, int mode) {
  const int count = model->Cols()->Count();
  // The band first claims all columns; ZpdBuildCell narrows the range when a line break splits the
  // row.
  band->FirstColumn = 0;
  band->ColumnCount = count;
  int coveredTo = -1;
  for (int c = 0; c < count && c < row->Cells()->Count(); ++c) {
    TZpdCell* cell = row->Cell(c);
    const bool covered = c <= coveredTo;
    // A span of 3 at cell 1 sets coveredTo to 3, so cells 2 and 3 are covered. Their own ColSpan
    // is not read.
    if (!covered) coveredTo = c + std::max(1, cell->ColSpan()) - 1;
    // The local band pointer moves to the continuation band here, while the caller's pointer stays
    // on the first part.
    if (!ZpdBuildCell(model, row, c, cell, covered, indent, mode, band)) break;
  }
}

bool NeedsCarriedTotals(const TZpdRow* row) {
  if (row->BandType() != btFtr && row->BandType() != btGrpFtr) return false;
  for (int c = 0; c < row->Cells()->Count(); ++c) {
    const TZpdCell* cell = row->Cell(c);
    if ((cell->CellContentKind() == ckField && cell->AggOp() == paoMovingSum) ||
        (cell->CellContentKind() == ckExpr && cell->UseInMovingSum()))
      return true;
  }
  return false;
}

void CarriedTotals(TZpdMetaData* model, TCustomBandReport* report) {
  TZpdRows* rows = model->Rows();
  TBRCustomBand* headerAnchor = nullptr;
  // The carried rows attach below the last child of the first header row that has a band, so they
  // follow the complete header.
  for (int i = 0; i < rows->Count() && !headerAnchor; ++i)
    if (rows->Items(i)->BandType() == btHdr && rows->Items(i)->Band()) headerAnchor = LastChild(rows->Items(i)->Band());
  TBRCustomBand* pageFooter = nullptr;
  for (TBRCustomBand* b : report->BandList())
    if (b->BandType() == rbPageFooter && !dynamic_cast<TBRChildBand*>(b)) {
      pageFooter = b;
      break;
    }
  for (int i = 0; i < rows->Count(); ++i) {
    TZpdRow* row = rows->Items(i);
    if (!NeedsCarriedTotals(row)) continue;
    const bool ofGroup = row->BandType() == btGrpFtr;
    // The sum belongs to the group band for a group footer and to the detail band for an ordinary
    // footer.
    TBRCustomBand* owner = ofGroup ? ZpdFindBand(report, row->RelatedBandName()) : row->DetailBand();
    if (headerAnchor) {
      TBRChildBand* hdr = ZpdInsertChildAfter(headerAnchor, row->BandName() + QStringLiteral("_MSHDR_"));
      ZpdApplyRow(row, hdr);
      hdr->IsSectionBand = true;
      hdr->SectionOfGroup = ofGroup;
      hdr->SectionOwner = owner;
      CopyFrameDroppingTop(headerAnchor->Frame(), hdr->Frame());
      BuildRowCells(model, row, hdr, 0, 1);
      // The next carried row goes below this one, which keeps the model's order.
      headerAnchor = hdr;
    }
    if (pageFooter) {
      TBRChildBand* rest = ZpdInsertChildAfter(pageFooter, row->BandName() + QStringLiteral("_MSFTR_"));
      // The former content of the page footer moves to a child first, because the footer band
      // itself is then filled with the carried-total row.
      MoveBandContent(pageFooter, rest);
      // Without a header anchor the footer keeps the frame it had.
      TBRFrame saved;
      CopyFrame(rest->Frame(), &saved);
      ZpdApplyRow(row, pageFooter);
      pageFooter->IsSectionBand = true;
      report->ArrangeBands();
      pageFooter->SectionOfGroup = ofGroup;
      pageFooter->SectionOwner = owner;
      // Comes after ZpdApplyRow, which has put the row's own frame on the band.
      CopyFrame(headerAnchor ? headerAnchor->Frame() : &saved, pageFooter->Frame());
      BuildRowCells(model, row, pageFooter, 0, 2);
    }
  }
}

}  // namespace

void ZpdBuildBands(TZpdMetaData* model, TCustomBandReport* report) {
  TZpdRows* rows = model->Rows();
  // 1.
  report->SetZoom(100);
  report->DesignPreview = model->DesignPreview();
  // 2, 3.
  model->BindRows(report);
  DropOrphansAndCircles(model);
  // 4.
  EnableBands(report);
  // 5. Rows that cannot get a band are dropped, and with them what relates to them.
  for (int i = 0; i < rows->Count();) {
    if (!BuildRowBand(model, rows->Items(i), report)) {
      rows->Delete(i);
      DropOrphansAndCircles(model);
      continue;
    }
    ++i;
  }
  // 6.
  for (int i = 0; i < rows->Count();) {
    TZpdRow* row = rows->Items(i);
    if (row->BandType() != btChild) {
      ++i;
      continue;
    }
    // Rows for headers and sub-details were given a child band named with this suffix, not the
    // named band itself. The relation is redirected to it so that the child row prints after its
    // parent row.
    if (const TZpdRow* up = model->FindRow(row->RelatedBandName());
        up && (up->BandType() == btHdr || up->BandType() == btSubDet))
      row->SetRelatedBandName(row->RelatedBandName() + QStringLiteral("_MDC_"));
    TBRCustomBand* band = ZpdFindBand(report, row->RelatedBandName());
    if (!band) {
      rows->Delete(i);
      continue;
    }
    TBRChildBand* child = ZpdInsertChildAfter(band, row->BandName());
    ZpdApplyRowFull(row, child);
    row->SetBand(child);
    ++i;
  }
  // 7.
  if (rows->Count() > 0 && rows->Items(0)->Band()) LayoutColumns(model, BandWidthMM(rows->Items(0)->Band()));
  // 8.
  std::vector<double> indents;
  double indent = 0;
  for (int i = 0; i < rows->Count(); ++i) {
    TZpdRow* row = rows->Items(i);
    if (!row->Band()) continue;
    // The indent is taken back before the footer is built, so a footer lines up with its group
    // header. With nested indents of 5 and 3, inner rows stand at 8, the inner footer at 5 and the
    // outer footer at 0.
    if (row->BandType() == btGrpFtr && !indents.empty()) {
      indent -= indents.back();
      indents.pop_back();
    }
    BuildRowCells(model, row, row->Band(), indent, 0);
    if (row->BandType() == btGrp) {
      indents.push_back(row->GrpIndentVal());
      indent += row->GrpIndentVal();
    }
  }
  // 9.
  bool first = true;
  for (int i = 0; i < rows->Count(); ++i) {
    TZpdRow* row = rows->Items(i);
    if (row->BandType() == btHdr) {
      // The first header row gets the column state regardless of its own setting; later ones
      // follow ReprintOnNewPage.
      if (auto* sd = dynamic_cast<TBRSubDetail*>(row->DetailBand()))
        sd->SetReprintHeaderState(first ? rhsColumn : row->ReprintOnNewPage() ? rhsPage : rhsNever);
      first = false;
    }
    if (row->BandType() == btGrp)
      if (auto* g = dynamic_cast<TBRGroup*>(row->Band())) g->ReprintOnNewPage = row->ReprintOnNewPage();
  }
  // 10.
  CarriedTotals(model, report);
  // 11.
  const TZpdCellLine* v = model->VLine();
  report->SetVLineSettings(v->Exists(), v->Style(), v->Width(), v->Color());
  // The list is emptied first, so building again does not append a second set of widths. An
  // expandable column is recorded as -1, since it has no fixed width.
  report->ClearColumnWidths();
  for (int c = 0; c < model->Cols()->Count(); ++c)
    report->AddColumnWidth(model->Cols()->Items(c)->Expandable() ? -1.0 : model->Cols()->Items(c)->Width());
}

void TZpdMetaData::BuildBands(TCustomBandReport* report) { ZpdBuildBands(this, report); }
