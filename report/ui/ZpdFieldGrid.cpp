/*
 * Prints, paints and exports a grid of caption and value rows. For each row ValueText makes the
 * value's text, LayoutRow breaks both sides into lines kept on the row, and Print, paintEvent or
 * HtmlRows uses those lines. A grid that does not fit continues over several Print calls: NextRow,
 * Finished and each row's PrintedLines carry the position from one call to the next, and Prepare
 * resets it. Printing counts in tenths of a millimetre, while line breaking works in zoomed screen
 * pixels. In the designer, rows are also made by dropping fields from a tree.
 */
#include "report/ui/ZpdFieldGrid.h"

#include "controls/OrvaFormatter.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRExportFilter.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/OrvaBRExporter.h"
#include "report/ui/ZpdLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- rows

VIVUR_DEFINE_CLASS(TZPFGField, TCollectionItem, nullptr, [](TClassBuilder<TZPFGField>& b) {
  using F = TZPFGField;
  // Builds the test that decides whether a property is saved: it is stored only while the given
  // flag is false. For example, CaptionColor is written when CaptionTransparent is false, and Font
  // when ParentFont is false, since otherwise the value has no effect.
  const auto storedIfNot = [](bool F::*flag) {
    return [flag](const TPersistent* o) { return !(static_cast<const F*>(o)->*flag); };
  };
  b.Field("Caption", TPropKind::String, &F::Caption);
  b.Field("CaptionAlignment", TPropKind::Enum, &F::CaptionAlignment).Def(taLeftJustify).Enum = &AlignmentInfo();
  b.Field("CaptionColor", TPropKind::Color, &F::CaptionColor).NoDefault().StoredIf(storedIfNot(&F::CaptionTransparent)).Idents =
      &ColorIdents();
  b.Field("CaptionTransparent", TPropKind::Boolean, &F::CaptionTransparent).Def(1);
  b.Object("CaptionFont", &F::CaptionFont).StoredIf(storedIfNot(&F::CaptionParentFont));
  b.Field("CaptionParentFont", TPropKind::Boolean, &F::CaptionParentFont).Def(1);
  b.Field("HideCaptionIfEmpty", TPropKind::Boolean, &F::HideCaptionIfEmpty).Def(1);
  b.Field("Alignment", TPropKind::Enum, &F::Alignment).Def(taLeftJustify).Enum = &AlignmentInfo();
  b.Field("Color", TPropKind::Color, &F::Color).NoDefault().StoredIf(storedIfNot(&F::Transparent)).Idents =
      &ColorIdents();
  b.Field("Transparent", TPropKind::Boolean, &F::Transparent).Def(1);
  b.Object("Font", &F::Font).StoredIf(storedIfNot(&F::ParentFont));
  b.Field("ParentFont", TPropKind::Boolean, &F::ParentFont).Def(1);
  b.Field("Enabled", TPropKind::Boolean, &F::Enabled).Def(1);
  b.Field("FixCap", TPropKind::String, &F::FixCap);
  b.Ref<TDataSetDef>("DataSetDef", &F::DataSetDef, &F::SetDataSetDef);
  b.Field("FieldName", TPropKind::WideString, &F::FieldName);
  b.Field("FieldDesc", TPropKind::WideString, &F::FieldDesc);
  b.Field("XMLData", TPropKind::WideString, &F::XMLData);
  b.Field("OrvAppCtrl", TPropKind::Enum, &F::OrvAppCtrl).Def(nacHideIfEmpty).Enum = &OrvAppCtrlInfo();
  b.Field("CaptionWordWrap", TPropKind::Boolean, &F::CaptionWordWrap).Def(0);
  b.Field("WordWrap", TPropKind::Boolean, &F::WordWrap).Def(0);
  b.Object("FormatDef", &F::FormatDef);
  b.Field("ParentBiDiMode", TPropKind::Boolean, &F::ParentBiDiMode).Def(1);
  b.Field("BiDiMode", TPropKind::Enum, &F::BiDiMode).NoDefault().StoredIf(storedIfNot(&F::ParentBiDiMode)).Enum =
      &BiDiModeInfo();
  b.Field("UserLineSpacing", TPropKind::Boolean, &F::UserLineSpacing).Def(0);
  // The same condition as in LineHeight, so a spacing is saved exactly when it would be used; the
  // two must be changed together.
  b.Field("LineSpacing", TPropKind::Integer, &F::LineSpacing).NoDefault().StoredIf([](const TPersistent* o) {
    const auto* f = static_cast<const F*>(o);
    return (f->WordWrap || f->CaptionWordWrap) && f->UserLineSpacing && f->LineSpacing > 0;
  });
})

TZPFGField::TZPFGField(TCollection* collection)
    : TCollectionItem(collection),
      captionFont_(std::make_unique<TFont>()),
      font_(std::make_unique<TFont>()),
      format_(std::make_unique<TZpdFormatDef>()) {
  // A new row starts with the grid's font on both sides.
  if (TZpdFieldGrid* g = Grid()) {
    captionFont_->Assign(g->Font());
    font_->Assign(g->Font());
  }
}

TZPFGField::~TZPFGField() = default;

// Copies settings from another row. A value that a flag switches off is not copied: if the source
// has ParentFont set, this row takes the flag but keeps its own font, which shows again if the
// flag is later cleared. The same goes for colours, reading direction and line spacing. Any other
// kind of source is left to the base class.
void TZPFGField::Assign(const TPersistent* source) {
  const auto* s = dynamic_cast<const TZPFGField*>(source);
  if (!s) {
    TCollectionItem::Assign(source);
    return;
  }
  Caption = s->Caption, CaptionAlignment = s->CaptionAlignment;
  CaptionTransparent = s->CaptionTransparent;
  if (!s->CaptionTransparent) CaptionColor = s->CaptionColor;
  CaptionParentFont = s->CaptionParentFont;
  if (!s->CaptionParentFont) captionFont_->Assign(s->CaptionFont());
  HideCaptionIfEmpty = s->HideCaptionIfEmpty, Alignment = s->Alignment;
  Transparent = s->Transparent;
  if (!s->Transparent) Color = s->Color;
  ParentFont = s->ParentFont;
  if (!s->ParentFont) font_->Assign(s->Font());
  Enabled = s->Enabled, FixCap = s->FixCap, dataSetDef_ = s->dataSetDef_;
  FieldName = s->FieldName, FieldDesc = s->FieldDesc, XMLData = s->XMLData, OrvAppCtrl = s->OrvAppCtrl;
  CaptionWordWrap = s->CaptionWordWrap, WordWrap = s->WordWrap;
  format_->Assign(s->FormatDef());
  ParentBiDiMode = s->ParentBiDiMode;
  if (!s->ParentBiDiMode) BiDiMode = s->BiDiMode;
  UserLineSpacing = s->UserLineSpacing;
  if (s->UserLineSpacing) LineSpacing = s->LineSpacing;
}

// Null when the row belongs to no collection of the grid's kind, so the methods that use the grid
// test the result first and fall back on the row's own settings or an empty text.
TZpdFieldGrid* TZPFGField::Grid() const {
  const auto* fields = dynamic_cast<const TZPFGFields*>(Collection());
  return fields ? fields->Grid() : nullptr;
}

// Returns the live font object of the grid or of the row, not a copy. The caller must not delete
// it, and a change made through it alters that owner's font.
TFont* TZPFGField::EffectiveFont() const {
  TZpdFieldGrid* g = Grid();
  return ParentFont && g ? g->Font() : font_.get();
}

TFont* TZPFGField::EffectiveCaptionFont() const {
  TZpdFieldGrid* g = Grid();
  return CaptionParentFont && g ? g->Font() : captionFont_.get();
}

// Takes the grid's mode or the row's own; any mode other than bdLeftToRight counts as right to
// left. The grid's OnFieldIsRTL handler runs last and can override the result.
bool TZPFGField::IsRightToLeft() const {
  TZpdFieldGrid* g = Grid();
  const TBiDiMode mode = ParentBiDiMode && g ? g->BiDiMode() : BiDiMode;
  bool rtl = mode != bdLeftToRight;
  if (g && g->OnFieldIsRTL) g->OnFieldIsRTL(this, rtl);
  return rtl;
}

// Line height in tenths of a millimetre. A fixed spacing counts only if a side wraps; otherwise it
// is the font size in points times 1.25, with 254 tenths to the 72 points of an inch. The larger
// side wins, so that caption and value lines stay level: fonts of 10 and 12 points give 44.1 and
// 52.9, hence 52.9. The absolute value covers negative font sizes.
double TZPFGField::LineHeight() const {
  if ((WordWrap || CaptionWordWrap) && UserLineSpacing && LineSpacing > 0) return LineSpacing;
  const auto h = [](const TFont* f) { return std::fabs(f->Size() * 1.25 * 254 / 72); };
  return std::max(h(EffectiveCaptionFont()), h(EffectiveFont()));
}

// Gives the value's final text, with the fixed caption applied. A design preview shows the field's
// description without touching data; otherwise the field is looked up in the definition's bound
// dataset, and an unbound dataset or unknown field gives an empty text. An empty result matters to
// the callers, since it can hide the whole row.
QString TZPFGField::ValueText() const {
  TZpdFieldGrid* g = Grid();
  if (!g || g->IsPrintingEmpty()) return QString();
  QString out;
  if (g->ParentReport() && g->ParentReport()->DesignPreview) {
    ApplyFixCap(FixCap, ZpdDesignCaption(FieldDesc), OrvAppCtrl, out);
    return out;
  }
  TClientDataSet* ds = dataSetDef_ ? dataSetDef_->BoundDataSet() : nullptr;
  TField* f = ds ? ds->FindField(FieldName) : nullptr;
  if (!f) return QString();
  // A field without a definition counts as empty too, as its data type would not be known below.
  bool empty = f->IsNull() || !fieldDef_;
  if (!empty) {
    switch (fieldDef_->DataType()) {
      case dftInteger: case dftCurrency: case dftBCD: case dftFloat: case dftDuration: case dftLargeInt:
      case dftDate: case dftTime: case dftDateTime:
        // Zero counts as empty for numbers, and likewise for dates and times, whose zero stands
        // for no value here.
        empty = f->AsFloat() == 0;
        break;
      case dftString: case dftWideString: case dftMemo: case dftCode: case dftAnsiMemo:
        empty = f->AsString().isEmpty();
        break;
      default:
        break;
    }
  }
  // Returning here also leaves out the fixed caption. Only nacAlwaysShow goes on, with an empty
  // text, so that ApplyFixCap still has its say.
  if (empty && OrvAppCtrl != nacAlwaysShow) return QString();
  QString text;
  if (!empty) {
    const TOrvaFormatSettings s = format_->Settings(IsRightToLeft(), XMLData, ZpdPlainValues(g));
    int decimals = s.DecDigits;
    try {
      FormatFieldText(f, dataSetDef_, decimals, text, s.AddDirMark, false, true, XMLData, s.LatinDate, s.DateFormat,
                      s.NegativeNum, s.ZeroValue, s.DigitShape, s.RightToLeft, s.CurrFormat, fieldDef_, s.NumToText,
                      s.FixedDecimals, s.CommaSep);
    } catch (const Exception&) {
      // A value the formatter cannot show prints empty.
      text.clear();
    }
    text.remove(DirMarkTail);
  }
  ApplyFixCap(FixCap, text, OrvAppCtrl, out);
  return out;
}

// ---------------------------------------------------------------- layout

namespace {

// Character clusters of `word` that fit in `width` (at least one when
// `atLeastOne`), as a length in UTF-16 units.
int FittingPrefix(const QString& word, double width, const std::function<double(const QString&)>& measure,
                  bool atLeastOne) {
  // Boundaries are taken between grapheme clusters, so a cut never separates a letter from its
  // combining marks or splits a surrogate pair.
  QTextBoundaryFinder bf(QTextBoundaryFinder::Grapheme, word);
  int fit = 0;
  for (int pos = bf.toNextBoundary(); pos > 0; pos = bf.toNextBoundary()) {
    // Stops at the first prefix that is too wide and keeps the length of the last one that fitted.
    if (measure(word.left(pos)) > width) break;
    fit = pos;
  }
  if (fit == 0 && atLeastOne && !word.isEmpty()) {
    // Not even the first cluster fits. It is taken whole all the same, and never as less than one
    // unit, because Layout repeats with the rest of the word and would not end if nothing were
    // used up.
    bf.toStart();
    fit = std::max(qsizetype(1), bf.toNextBoundary());
  }
  return fit;
}

}  // namespace

// Breaks a text into printed lines. Paragraphs are split first, then each is filled word by word;
// a word that does not fit starts a new line, and one too wide for a whole line is cut. Without
// wrapping, each paragraph keeps just its first line, so "a|b" still gives two lines. A width of
// zero or less gives no lines at all.
QStringList TZPFGFormatter::Layout(const QString& text) const {
  QStringList out;
  if (width_ <= 0) return out;
  QString t = text;
  t.replace(QLatin1Char('|'), QLatin1Char('\n'));
  // The pair has to be replaced before the single carriage return, or one line end would become
  // two and leave a blank line.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const QString& para : t.split(QLatin1Char('\n'))) {
    QStringList words;
    QString cur;
    for (QChar ch : para) {
      cur += ch;
      // A word keeps the space or hyphen that ends it, so joining words restores the text exactly
      // and a line can break after either: "a-b c" becomes "a-", "b " and "c".
      if (ch == QLatin1Char(' ') || ch == QLatin1Char('-')) words << cur, cur.clear();
    }
    if (!cur.isEmpty()) words << cur;
    QStringList lines;
    QString line;
    for (int i = 0; i < words.size(); ++i) {
      QString word = words[i];
      if (measure_(line + word) <= width_) {
        line += word;
        continue;
      }
      if (!line.isEmpty()) {
        lines << line;
        line.clear();
        if (!wrap_) break;
        // Undoes the loop's step so that the same word is tried again, now against an empty line.
        --i;  // the word starts the next line
        continue;
      }
      // A word wider than the side: cut between character clusters; the
      // rest goes on on the next lines, never lost while the side wraps.
      const int fit = FittingPrefix(word, width_, measure_, true);
      lines << word.left(fit);
      if (!wrap_) break;
      if (fit < word.size()) {
        // The rest takes the word's place and is tried again. If four letters fit, "ABCDEFGHIJ"
        // gives the lines "ABCD", "EFGH" and "IJ".
        words[i] = word.mid(fit);
        --i;
      }
    }
    if (!line.isEmpty() && (wrap_ || lines.isEmpty())) lines << line;
    // An empty paragraph still takes one blank line, which keeps forced blank lines in the output.
    if (lines.isEmpty()) lines << QString();
    if (!wrap_) lines = lines.mid(0, 1);
    out << lines;
  }
  return out;
}

// ---------------------------------------------------------------- grid

VIVUR_DEFINE_CLASS(TZpdFieldGrid, TBRPrintable, CreatableFactory<TZpdFieldGrid>(),
                   [](TClassBuilder<TZpdFieldGrid>& b) {
                     b.Object("Fields", &TZpdFieldGrid::Fields, TPropKind::Collection);
                     b.Publish({&TBRPrintable::StaticClassInfo(), &TControl::PropertyPool()}, {"XMLData"});
                     b.EventProp("OnFieldIsRTL", &TZpdFieldGrid::OnFieldIsRTL);
                     b.Prop("AutoStretch", TPropKind::Boolean, &TZpdFieldGrid::AutoStretch,
                            &TZpdFieldGrid::SetAutoStretch)
                         .NoDefault();
                     b.Publish({&TControl::PropertyPool()}, {"Color"});
                     b.Republish("Color").Def(clWhite);
                     b.Prop("Transparent", TPropKind::Boolean, &TZpdFieldGrid::Transparent,
                            &TZpdFieldGrid::SetTransparent)
                         .Def(0);
                     b.Publish({&TControl::PropertyPool()}, {"Font", "ParentFont", "BiDiMode", "ParentBiDiMode"});
                     b.Prop("DrawMidLines", TPropKind::Boolean, &TZpdFieldGrid::DrawMidLines,
                            &TZpdFieldGrid::SetDrawMidLines)
                         .Def(0);
                     b.Prop("CaptionColWidth", TPropKind::Float, &TZpdFieldGrid::CaptionColWidth,
                            &TZpdFieldGrid::SetCaptionColWidth);
                   })

TZpdFieldGrid::TZpdFieldGrid(TComponent* owner) : TBRPrintable(owner), fields_(std::make_unique<TZPFGFields>(this)) {
  SetColor(clWhite);
  SetTransparent(false);
  SetBounds(Left(), Top(), 65, 65);
}

TZpdFieldGrid::~TZpdFieldGrid() = default;

void TZpdFieldGrid::SetAutoStretch(bool v) {
  autoStretch_ = v;
  update();
}

void TZpdFieldGrid::SetDrawMidLines(bool v) {
  drawMidLines_ = v;
  update();
}

void TZpdFieldGrid::SetCaptionColWidth(double v) {
  captionColWidth_ = v;
  update();
}

// Thickness of the inner lines in tenths of a millimetre. It is 0 if there are neither middle
// lines nor side edges, and at least 1 otherwise, so a frame width of 0 still gives a line.
double TZpdFieldGrid::FrameNative() const {
  const TBRFrame* f = Frame();
  if (!drawMidLines_ && !f->DrawLeft() && !f->DrawRight()) return 0;
  return std::max(1, f->Width());
}

double TZpdFieldGrid::FramePixels() const {
  const double native = FrameNative();
  // ZoomPixels takes millimetres, hence the division by 10. The minimum of one pixel keeps a thin
  // line visible at a small zoom.
  return native <= 0 ? 0 : std::max(1, ZoomPixels(native / 10));
}

namespace {
// The frame edge each side meets: the caption side the right edge in a
// right-to-left grid, the left one otherwise; the value side the other.
bool CaptionMeetsFrame(const TZpdFieldGrid* g) {
  return g->UseRightToLeftReading() ? g->Frame()->DrawRight() : g->Frame()->DrawLeft();
}
bool ValueMeetsFrame(const TZpdFieldGrid* g) {
  return g->UseRightToLeftReading() ? g->Frame()->DrawLeft() : g->Frame()->DrawRight();
}
}  // namespace

// Width left for caption text in zoomed pixels, after the margins, the column line and the outer
// edge. It never goes below 0, and at 0 Layout returns no lines.
double TZpdFieldGrid::CaptionSideWidth() const {
  const double fw = FramePixels();
  double w = ZoomPixels(captionColWidth_) - ZoomPixels(CellLeftMargin() + CellRightMargin());
  if (drawMidLines_) w -= fw;
  if (CaptionMeetsFrame(this)) w -= fw;
  return std::max(0.0, w);
}

double TZpdFieldGrid::ValueSideWidth() const {
  // The column line is not taken off here, because the caption side has already given up the room
  // for it.
  double w = Width() - ZoomPixels(captionColWidth_ + CellLeftMargin() + CellRightMargin());
  if (ValueMeetsFrame(this)) w -= FramePixels();
  return std::max(0.0, w);
}

// Breaks both sides of a row and stores the lines on it, replacing the former ones. Printing,
// export and painting all come through here, so they share one set of rules. Text is measured with
// the screen font and scaled by the zoom, as the side widths are zoomed pixels: an advance of 80
// at 150 percent counts as 120. A zoom of 0 or less is taken as 100.
void TZpdFieldGrid::LayoutRow(TZPFGField* row) {
  const int zoom = Size()->Zoom() > 0 ? Size()->Zoom() : 100;
  const auto measureWith = [zoom](const TFont* font) {
    const QFontMetricsF fm(font->ToQFont());
    // The font metrics are captured by copy, since the returned function outlives the local
    // variable.
    return [fm, zoom](const QString& s) { return fm.horizontalAdvance(s) * zoom / 100.0; };
  };
  row->CaptionLines =
      TZPFGFormatter(measureWith(row->EffectiveCaptionFont()), CaptionSideWidth(), row->CaptionWordWrap)
          .Layout(row->Caption);
  row->ValueLines =
      TZPFGFormatter(measureWith(row->EffectiveFont()), ValueSideWidth(), row->WordWrap).Layout(row->ValueText());
}

// Gives a row's two texts for export, or false when the row is hidden because its value is empty.
// A wrapping side is handed over unbroken, with only its "|" turned into line ends; a side that
// does not wrap is handed over as laid out, so it is cut at the same width as in print.
bool TZpdFieldGrid::ExportTexts(TZPFGField* row, QString& caption, QString& value) {
  value = row->ValueText();
  if (row->HideCaptionIfEmpty && value.isEmpty()) return false;
  LayoutRow(row);
  const auto side = [](const QString& text, bool wraps, const QStringList& lines) {
    if (wraps) return QString(text).replace(QLatin1Char('|'), QLatin1Char('\n'));
    return lines.join(QLatin1Char('\n'));
  };
  caption = side(row->Caption, row->CaptionWordWrap, row->CaptionLines);
  value = side(value, row->WordWrap, row->ValueLines);
  return true;
}

std::vector<IZpdHtmlFieldGrid::TRow> TZpdFieldGrid::HtmlRows() const {
  std::vector<TRow> out;
  // The layout the texts come from is kept on the rows themselves.
  auto* self = const_cast<TZpdFieldGrid*>(this);
  for (int i = 0; i < fields_->Count(); ++i) {
    TZPFGField* f = fields_->Items(i);
    TRow row;
    // The order of the tests matters: a disabled row is skipped before its value is read or its
    // lines are laid out.
    if (!f->Enabled || !self->ExportTexts(f, row.Caption.Text, row.Value.Text)) continue;
    row.Caption.Font = f->EffectiveCaptionFont();
    row.Caption.Transparent = f->CaptionTransparent;
    row.Caption.Color = f->CaptionColor;
    row.Caption.Alignment = f->CaptionAlignment;
    row.Value.Font = f->EffectiveFont();
    row.Value.Transparent = f->Transparent;
    row.Value.Color = f->Color;
    row.Value.Alignment = f->Alignment;
    row.ParentBiDiMode = f->ParentBiDiMode;
    // This is the row's own mode alone, without the grid's mode or the OnFieldIsRTL handler;
    // ParentBiDiMode goes with it so that a reader can tell which mode applies.
    row.RightToLeft = f->BiDiMode != bdLeftToRight;
    row.UserLineSpacing = f->UserLineSpacing;
    row.LineSpacing = f->LineSpacing;
    out.push_back(row);
  }
  return out;
}

void TZpdFieldGrid::Prepare() {
  TBRPrintable::Prepare();
  NextRow = 0;
  // Finished is what tells the next Print to start from the first row, so it has to be true before
  // printing begins.
  Finished = true;
}

// Prints as many rows as fit, starting at NextRow, and asks the band for more room when a row does
// not. A row may be split between lines; its PrintedLines then says where the next call goes on.
// The caller can read Finished to learn whether rows remain and Advanced to learn whether this
// call printed anything. Without a report or printer, or when printing is disabled, it returns
// with the state unchanged.
void TZpdFieldGrid::Print(int offsetX, int offsetY) {
  TCustomBandReport* r = ParentReport();
  TBRPrinter* p = Printer();
  if (!r || !p || !IsPrintEnabled()) return;
  // Finished still holds the outcome of the previous call here: true means a new print, false a
  // continuation. It has to be read before the end of this method sets it again.
  const bool newPrint = Finished;
  // The exporter gets the grid as a whole, so it is called only for the first part and not again
  // on each following page.
  if (newPrint && r->ExportIsOrva())
    if (auto* e = dynamic_cast<TOrvaBRExporter*>(r->ExportFilter())) e->ExportFieldGrid(this);
  TCanvas* c = p->PageCanvas();
  // Without drawing, layout, band growth, text export and the row positions all go on as usual;
  // only the canvas calls are left out.
  const bool draw = r->DrawOnPrinter && c && c->Handle();
  const TBRPrintableSize* s = Size();
  const TBRFrame* frame = Frame();
  const double fw = frame->Width() > 0 ? frame->Width() : 0;
  double left = s->NativeValue(TBRPrintableSize::Left) + offsetX, top = s->NativeValue(TBRPrintableSize::Top) + offsetY;
  double width = s->NativeValue(TBRPrintableSize::Width), height = s->NativeValue(TBRPrintableSize::Height);
  // Narrows the area to what lies inside the frame. With left 100, width 800 and a frame of 5 on
  // both sides, left becomes 105 and width 790.
  if (frame->DrawLeft()) left += fw, width -= fw;
  if (frame->DrawRight()) width -= fw;
  if (frame->DrawTop()) top += fw, height -= fw;
  if (frame->DrawBottom()) height -= fw;
  const auto fillNative = [&](double l, double t, double w, double h, TColor color) {
    if (!draw || w <= 0 || h <= 0) return;
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(color);
    // Both corners belong to a QRect built from two points, so 1 is taken off the far one. As each
    // edge is converted by itself, neighbouring areas meet without overlap or gap.
    c->FillRect(QRect(QPoint(p->ToDeviceX(l), p->ToDeviceY(t)), QPoint(p->ToDeviceX(l + w) - 1, p->ToDeviceY(t + h) - 1)));
  };
  if (!Transparent()) fillNative(left, top, width, height, Color());
  double pos = top;
  // The extra unit is a tolerance, so that a row which fills the height exactly is not pushed over
  // by rounding.
  double lowest = top + height + 1;
  grown_ = 0;

  if (newPrint) {
    // The positions of the last print must go before the loop, or its rows would seem to have been
    // printed already.
    for (int i = 0; i < fields_->Count(); ++i) fields_->Items(i)->PrintedLines = 0, fields_->Items(i)->RowFinished = false;
    NextRow = 0;
  }
  const bool rtlGrid = UseRightToLeftReading();
  const double capW = captionColWidth_ * 10;
  // In a right-to-left grid the caption column stands at the right and the values take the rest on
  // the left.
  const double capLeft = rtlGrid ? left + width - capW : left;
  const double valLeft = rtlGrid ? left : left + capW;
  const double valW = std::max(0.0, width - capW);
  const double mTop = CellTopMargin() * 10, mBottom = CellBottomMargin() * 10;
  const double mLeft = CellLeftMargin() * 10, mRight = CellRightMargin() * 10;
  TBRCustomBand* band = ParentBand();
  int printedRows = 0;
  bool advanced = false;
  int row = NextRow;
  for (; row < fields_->Count(); ++row) {
    TZPFGField* f = fields_->Items(row);
    if (!f->Enabled) continue;
    const QString value = f->ValueText();
    // A hidden row counts as finished and takes no height, not even its margins or a middle line.
    if (value.isEmpty() && f->HideCaptionIfEmpty) {
      f->RowFinished = true;
      continue;
    }
    LayoutRow(f);
    const int total = int(std::max(f->CaptionLines.size(), f->ValueLines.size()));
    // Only what earlier calls left over: a row of 7 lines with 4 printed has 3 to go.
    const int lines = std::max(0, total - f->PrintedLines);
    const double lh = f->LineHeight();
    // A middle line stands only between two rows of the same part, so the first row printed in a
    // call has none above it.
    const double mid = drawMidLines_ && printedRows > 0 ? FrameNative() : 0;
    const double h = lines * lh + mTop + mBottom + mid;
    if (pos + h > lowest && band) {
      double expansion = grown_;
      bool expanded = false;
      // Asks for the shortfall only. If the limit is 501 and the row would end at 560, the request
      // is for 59. The expansion that comes back is used as the total growth of this call, not as
      // an addition to grown_.
      band->ExpandBand(pos + h - lowest, expansion, expanded);
      if (expanded && expansion > grown_) {
        const double newLowest = top + height + 1 + expansion;
        // Only the new strip is filled with the background, because a fill of the whole area would
        // cover the rows already drawn.
        if (!Transparent()) fillNative(left, lowest, width, newLowest - lowest, Color());
        lowest = newLowest;
        grown_ = expansion;
      }
    }
    // Whole lines that fit in the remaining room. The 0.01 makes up for rounding: three lines of
    // 44.1 in a room of 132.3 could otherwise divide to just under 3 and lose a line. A line
    // height of 0 would divide by zero, so then all lines are taken.
    int fit = lh > 0 ? int((lowest - pos - mTop - mBottom - mid + 0.01) / lh) : lines;
    // The room can be negative when not even the margins fit, which gives 0 lines.
    fit = std::clamp(fit, 0, lines);
    // A continued grid whose row has not one line room at the top of a
    // fresh page prints one line clipped, so that every page advances.
    if (fit == 0 && lines > 0 && !newPrint && printedRows == 0 && autoStretch_) fit = 1;
    // A row with no lines left also counts as finished, though nothing is drawn for it.
    f->RowFinished = fit >= lines;
    if (fit > 0) {
      if (mid > 0 && draw) {
        c->Pen()->SetColor(frame->Color());
        c->Pen()->SetStyle(frame->Style());
        c->Pen()->SetWidth(std::max(1, p->ToDeviceHeight(mid)));
        const int y = p->ToDeviceY(pos + mid / 2);
        c->MoveTo(p->ToDeviceX(left), y);
        c->LineTo(p->ToDeviceX(left + width), y);
        // Puts the canvas's shared pen back to width 1 for the drawing that follows.
        c->Pen()->SetWidth(1);
      }
      const double rowTop = pos + mid;
      const double rowH = fit * lh + mTop + mBottom;
      if (!f->CaptionTransparent) fillNative(capLeft, rowTop, capW, rowH, f->CaptionColor);
      if (!f->Transparent) fillNative(valLeft, rowTop, valW, rowH, f->Color);
      const bool rtl = f->IsRightToLeft();
      const auto printSide = [&](const QStringList& sideLines, TFont* font, TAlignment align, double sideLeft,
                                 double sideW, TColor bg) {
        // Alignments are stored as for left-to-right text, so left and right change places in a
        // right-to-left row; centred text stays as it is.
        if (rtl && align != taCenter) align = align == taLeftJustify ? taRightJustify : taLeftJustify;
        const double x0 = sideLeft + mLeft, x1 = sideLeft + sideW - mRight;
        // The anchor of the text: its right end, centre or left end, depending on the alignment.
        // Drawing works out the start from the text's width, while the export gets this anchor
        // together with the swapped alignment.
        const double ax = align == taRightJustify ? x1 : align == taCenter ? (x0 + x1) / 2 : x0;
        double y = rowTop + mTop;
        for (int i = f->PrintedLines; i < f->PrintedLines + fit; ++i, y += lh) {
          // The side with fewer lines runs out first; its remaining lines are blank and are
          // skipped, but still take their height.
          const QString line = i < sideLines.size() ? sideLines[i] : QString();
          if (line.isEmpty()) continue;
          if (draw) {
            c->Font()->Assign(font);
            // A clear brush lets the row's background, filled just before, show behind the text.
            c->Brush()->SetStyle(bsClear);
            c->TextFlags = rtl ? ETO_RTLREADING : 0;
            const int tw = c->TextWidth(line);
            const int dx = align == taRightJustify ? p->ToDeviceX(ax) - tw
                           : align == taCenter     ? p->ToDeviceX(ax) - tw / 2
                                                   : p->ToDeviceX(ax);
            c->TextRect(QRect(QPoint(p->ToDeviceX(x0), p->ToDeviceY(y)), QPoint(p->ToDeviceX(x1), p->ToDeviceY(y + lh))),
                        dx, p->ToDeviceY(y), line);
            c->TextFlags = 0;
          }
          // Independent of `draw`, so the text reaches the export filter even when nothing goes to
          // the canvas.
          if (r->Exporting()) r->ExportFilter()->ExportText(ax, y, font, bg, align, line);
        }
      };
      // A transparent side reports the grid's own colour as its background.
      printSide(f->CaptionLines, f->EffectiveCaptionFont(), f->CaptionAlignment, capLeft, capW,
                f->CaptionTransparent ? Color() : f->CaptionColor);
      printSide(f->ValueLines, f->EffectiveFont(), f->Alignment, valLeft, valW, f->Transparent ? Color() : f->Color);
      pos += mid + rowH;
      // Raised only after both sides are printed, since each of them starts its lines from the old
      // count.
      f->PrintedLines += fit;
      ++printedRows;
      advanced = true;
    }
    // Leaves `row` on the unfinished row, so NextRow points at it and the next call continues
    // inside it.
    if (!f->RowFinished) break;
  }
  NextRow = row;
  const bool rowsLeft = row < fields_->Count();
  // Rows that remain ask for another call only if the grid may stretch; without AutoStretch the
  // print ends here and the rest is not printed.
  Finished = !(rowsLeft && autoStretch_);
  Advanced = advanced;
  // The frame goes round what printed, the column line beside it.
  if (draw && pos > top) {
    // Gives back the widths taken off at the start, so the frame lies outside the row area, and
    // ends at the last printed row rather than at the grid's full height.
    const QRect rect(QPoint(p->ToDeviceX(left - (frame->DrawLeft() ? fw : 0)), p->ToDeviceY(top - (frame->DrawTop() ? fw : 0))),
                     QPoint(p->ToDeviceX(left + width + (frame->DrawRight() ? fw : 0)),
                            p->ToDeviceY(pos + (frame->DrawBottom() ? fw : 0))));
    if (frame->HasLines()) frame->Draw(c, rect, p->YFactor(), p->XFactor());
    if (drawMidLines_) {
      c->Pen()->SetColor(frame->Color());
      c->Pen()->SetStyle(frame->Style());
      c->Pen()->SetWidth(std::max(1, p->ToDeviceWidth(FrameNative())));
      const int x = p->ToDeviceX(rtlGrid ? capLeft : capLeft + capW);
      c->MoveTo(x, p->ToDeviceY(top));
      c->LineTo(x, p->ToDeviceY(pos));
      c->Pen()->SetWidth(1);
    }
  }
}

// Shows the grid on screen as long as it is not prepared for printing. It uses the same row layout
// as Print, but neither continues over pages nor changes the print position.
void TZpdFieldGrid::paintEvent(QPaintEvent* e) {
  TBRPrintable::paintEvent(e);
  if (Prepared()) return;
  QPainter painter(this);
  TCanvas c(&painter);
  const int zoom = Size()->Zoom() > 0 ? Size()->Zoom() : 100;
  const double pxPerNative = ZoomPixels(10) / 10.0;
  const int fw = int(FramePixels());
  QRect area = rect();
  if (Frame()->DrawLeft()) area.setLeft(area.left() + fw);
  if (Frame()->DrawRight()) area.setRight(area.right() - fw);
  if (Frame()->DrawTop()) area.setTop(area.top() + fw);
  if (Frame()->DrawBottom()) area.setBottom(area.bottom() - fw);
  if (!Transparent()) painter.fillRect(area, ColorToQColor(Color()));
  const bool rtlGrid = UseRightToLeftReading();
  const int capW = ZoomPixels(captionColWidth_);
  // QRect::right() is the last pixel inside, hence the 1: for an area from 0 with width 300 and a
  // caption column of 100, right() is 299 and the column starts at 200.
  const QRect capCol = rtlGrid ? QRect(area.right() - capW + 1, area.top(), capW, area.height())
                               : QRect(area.left(), area.top(), capW, area.height());
  const QRect valCol = rtlGrid ? QRect(area.left(), area.top(), area.width() - capW, area.height())
                               : QRect(area.left() + capW, area.top(), area.width() - capW, area.height());
  const int mT = ZoomPixels(CellTopMargin()), mB = ZoomPixels(CellBottomMargin());
  const int mL = ZoomPixels(CellLeftMargin()), mR = ZoomPixels(CellRightMargin());
  int y = area.top();
  for (int i = 0; i < fields_->Count() && y < area.bottom(); ++i) {
    TZPFGField* f = fields_->Items(i);
    LayoutRow(f);
    // A blank value would leave nothing to see in the designer, so a placeholder takes its place:
    // the field's description, or a fixed word if no field is set. This happens before the lines
    // are counted, and Print is not affected as it lays the row out again.
    if (f->ValueLines.isEmpty() || (f->ValueLines.size() == 1 && f->ValueLines[0].isEmpty()))
      f->ValueLines = QStringList{ZpdDesignCaption(f->FieldName.isEmpty() ? QStringLiteral("خالي") : f->FieldDesc)};
    const int lh = std::max(1, int(std::lround(f->LineHeight() * pxPerNative)));
    const int n = int(std::max(f->CaptionLines.size(), f->ValueLines.size()));
    const int h = n * lh + mT + mB;
    if (i > 0 && drawMidLines_) {
      painter.fillRect(QRect(area.left(), y, area.width(), fw), ColorToQColor(Frame()->Color()));
      y += fw;
    }
    const bool rtl = f->IsRightToLeft();
    const auto side = [&](const QRect& col, const QStringList& lines, const TFont* font, TAlignment a, bool transparent,
                          TColor bg) {
      if (!transparent) painter.fillRect(QRect(col.left(), y, col.width(), h), ColorToQColor(bg));
      QFont qf = font->ToQFont();
      // The font is scaled by the same zoom that LayoutRow measured with, so the lines keep to the
      // widths they were broken for.
      qf.setPointSizeF(qf.pointSizeF() * zoom / 100.0);
      painter.setFont(qf);
      painter.setPen(ColorToQColor(font->Color()));
      if (rtl && a != taCenter) a = a == taLeftJustify ? taRightJustify : taLeftJustify;
      const Qt::Alignment qa = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
      for (int l = 0; l < lines.size(); ++l)
        painter.drawText(QRect(col.left() + mL, y + mT + l * lh, col.width() - mL - mR, lh), qa | Qt::AlignVCenter,
                         lines[l]);
    };
    side(capCol, f->CaptionLines, f->EffectiveCaptionFont(), f->CaptionAlignment, f->CaptionTransparent, f->CaptionColor);
    side(valCol, f->ValueLines, f->EffectiveFont(), f->Alignment, f->Transparent, f->Color);
    y += h;
  }
  if (drawMidLines_) {
    const int x = rtlGrid ? capCol.left() - fw : capCol.right() + 1;
    painter.fillRect(QRect(x, area.top(), fw, std::min(y, area.bottom()) - area.top()), ColorToQColor(Frame()->Color()));
  }
}

namespace {

// The tree nodes selected in the drag's source; a source that is no tree view gives an empty list,
// which the drag methods treat as nothing to drop.
std::vector<TTreeNode*> SelectedTreeNodes(TObject* source) {
  std::vector<TTreeNode*> nodes;
  if (auto* tree = dynamic_cast<TTreeView*>(source))
    for (QTreeWidgetItem* it : tree->selectedItems())
      if (auto* n = dynamic_cast<TTreeNode*>(it)) nodes.push_back(n);
  return nodes;
}

// The field a node stands for: its data is compared with the fields of
// the definitions the template knows, never taken on trust.
TDDField* NodeField(const TTreeNode* node, const std::vector<TDataSetDef*>& defs) {
  for (TDataSetDef* d : defs)
    for (int i = 0; i < d->Fields()->Count(); ++i)
      if (static_cast<void*>(d->Fields()->GetItem(i)) == node->Data) return d->Fields()->GetItem(i);
  // Null for a node that stands for something other than a known field, such as a heading;
  // DragDrop then passes over it.
  return nullptr;
}

// Collects the definitions owned by the template's root and by each owner above it, then those of
// the global modules. One reached by both ways is listed twice, which does no harm because
// NodeField stops at the first match.
std::vector<TDataSetDef*> KnownDefinitions(const TComponent* root) {
  std::vector<TDataSetDef*> defs;
  for (const TComponent* owner = root; owner; owner = owner->Owner())
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (auto* d = dynamic_cast<TDataSetDef*>(owner->Components(i))) defs.push_back(d);
  for (TComponent* m : GlobalModules())
    for (int i = 0; i < m->ComponentCount(); ++i)
      if (auto* d = dynamic_cast<TDataSetDef*>(m->Components(i))) defs.push_back(d);
  return defs;
}

}  // namespace

void TZpdFieldGrid::DragOver(TObject* source, int x, int y, TDragState state, bool& accept) {
  if (HasState(csDesigning)) {
    // Tests only that something is selected in a tree. Whether the nodes are usable fields is
    // decided in DragDrop, so an accepted drag can still end in its exception.
    accept = !SelectedTreeNodes(source).empty();
    return;
  }
  TBRPrintable::DragOver(source, x, y, state, accept);
}

// In the designer, adds one row for each selected field, in the order of the selection. The
// suitable fields are gathered first, without blob and binary ones, and an exception is thrown if
// none is left, so a refused drop leaves the grid unchanged. Outside the designer the base class
// handles the drop.
void TZpdFieldGrid::DragDrop(TObject* source, int x, int y) {
  if (!HasState(csDesigning)) {
    TBRPrintable::DragDrop(source, x, y);
    return;
  }
  const std::vector<TDataSetDef*> defs = KnownDefinitions(Owner());
  std::vector<TDDField*> fields;
  for (TTreeNode* n : SelectedTreeNodes(source))
    if (TDDField* f = NodeField(n, defs); f && f->DataType() != dftBlob && f->DataType() != dftBinary)
      fields.push_back(f);
  if (fields.empty()) throw EZpdFieldGridDrop(QString::fromUtf16(u"هيچيک از موارد انتخاب شده براي درج مناسب نيستند."));
  for (TDDField* f : fields) {
    TZPFGField* row = fields_->Add();
    row->SetDataSetDef(f->GetDataSetDef());
    row->FieldName = f->FieldName;
    row->FieldDesc = f->Desc;
    row->Caption = f->Desc;
    const TDDFieldDataType t = f->DataType();
    // Currency, BCD and float fields start with CommaSep on; rows of other types keep the format's
    // own setting.
    if (t == dftCurrency || t == dftBCD || t == dftFloat) row->FormatDef()->Format().CommaSep = true;
  }
  TCustomForm* form = ParentForm();
  // Rows added in code do not reach the designer by themselves, so it is told that the form has
  // changed.
  if (form && form->Designer()) form->Designer()->Modified();
  update();
}
