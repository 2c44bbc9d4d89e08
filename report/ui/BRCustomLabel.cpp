/*
 * Breaks a label's text into lines, prints them on a report page, and paints them on screen.
 * FormatLines fills formatted_ through BRFormatText, working in zoomed pixels; PrintLines and
 * paintEvent both call it again before they read the list. PrintLines works in native units of a
 * tenth of a millimetre, goes through the list from nextLine_ and asks the band for room when the
 * label may stretch. If lines remain it leaves Finished false, and the next call goes on from
 * nextLine_. PrintToHeight uses the rectangles and the growth that PrintLines stored, so it has to
 * come after it.
 */
#include "report/ui/BRCustomLabel.h"

#include "platform/ui/DfmText.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/OrvaBRExporter.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <cmath>

namespace {

// Words of a paragraph, each up to and including its separator.
QStringList words(const QString& paragraph) {
  QStringList out;
  int start = 0;
  for (int i = 0; i < paragraph.size(); ++i) {
    const QChar c = paragraph.at(i);
    // The separator stays with the word before it, so the pieces joined again give the paragraph
    // unchanged: "pay-per view" becomes "pay-", "per " and "view". A trailing space therefore
    // counts in a word's width.
    if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\r')) {
      out << paragraph.mid(start, i + 1 - start);
      start = i + 1;
    }
  }
  if (start < paragraph.size()) out << paragraph.mid(start);
  return out;
}

// The length of the longest front of `word` that ends between grapheme
// clusters and fits; with atLeastOne never less than one cluster, so that a
// line always takes something and wrapping ends.
int fittingFront(const QString& word, int available, const std::function<int(const QString&)>& measure,
                 bool atLeastOne) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
  int best = 0;
  int first = -1;
  // The search stops at the first front that is too wide, which relies on a longer front never
  // measuring less. With 20 pixels available and fronts of 8, 15 and 23, two clusters are taken.
  for (int pos = finder.toNextBoundary(); pos > 0; pos = finder.toNextBoundary()) {
    if (first < 0) first = pos;
    if (measure(word.left(pos)) > available) break;
    best = pos;
  }
  if (best == 0 && atLeastOne && first > 0) return first;
  return best;
}

// Without a primary screen 96 dots per inch are assumed, so that line heights can still be worked
// out.
double screenDpiY() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchY() : 96.0;
}

}  // namespace

QStringList BRFormatText(const QString& text, int availableWidth, const std::function<int(const QString&)>& measure,
                         bool wordWrap, bool autoSize) {
  QString t = text;
  // The pair has to be replaced before the single line feed; in the other order each CR LF would
  // become two breaks and add an empty line.
  t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
  t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  QStringList out;
  for (const QString& paragraph : t.split(QLatin1Char('\r'))) {
    // An auto-sized label takes its width from its text, so paragraphs are neither wrapped nor
    // cut, whatever the available width.
    if (autoSize) {
      out << paragraph;
      continue;
    }
    QString line;
    // Each word is measured once and a line's width is the sum of its
    // words'. Each measure rounds and may add a pixel, and shaping across
    // words changes a little, so the sum may be up to about half a pixel a
    // word under the line's own width or a pixel and a half a word over
    // it: a line whose sum falls in that band is measured as a whole.
    int lineWidth = 0, lineWords = 0;
    bool cut = false;
    // Remembers where this paragraph's lines begin. If none has been added by its end, the empty
    // line is added, so an empty paragraph still takes up one line and empty text gives one empty
    // line.
    const qsizetype firstLine = out.size();
    for (QString word : words(paragraph)) {
      const int wordWidth = measure(word);
      const int estimate = lineWidth + wordWidth;
      const int words = lineWords + 1;
      // Surely fits, even if the sum is too low. With 100 available, a line of two words at 60 and
      // a next word of 30 give 90 + 1 + 2 = 93, so the word is taken unmeasured.
      if (estimate + words / 2 + 2 <= availableWidth) {
        line += word;
        lineWidth = estimate;
        ++lineWords;
        continue;
      }
      // Too close to tell from the sum. A fourth word of 10 after a sum of 90 gives 100: 100 + 2 +
      // 2 is over 100, but 100 is within 100 + 6 + 2, so the whole line is measured. The exact
      // width then replaces the sum, which stops the rounding errors from piling up.
      if (estimate <= availableWidth + (3 * words) / 2 + 2) {
        const int exact = measure(line + word);
        if (exact <= availableWidth) {
          line += word;
          lineWidth = exact;
          ++lineWords;
          continue;
        }
      }
      if (wordWrap) {
        if (!line.isEmpty()) out << line;
        int rest = wordWidth;
        // A word wider than a whole line is split over as many lines as it needs. At least one
        // cluster is taken each time, so the loop ends even when the available width is 0. What is
        // left starts the next line, and later words may join it.
        while (!word.isEmpty() && rest > availableWidth) {
          const int n = fittingFront(word, availableWidth, measure, true);
          out << word.left(n);
          word.remove(0, n);
          rest = word.isEmpty() ? 0 : measure(word);
        }
        line = word;
        lineWidth = rest;
        lineWords = line.isEmpty() ? 0 : 1;
        continue;
      }
      // Without wrapping the paragraph ends here; a word wider than the
      // line is cut to what fits.
      if (line.isEmpty()) {
        line = word.left(fittingFront(word, availableWidth, measure, false));
      } else if (measure(word) > availableWidth) {
        out << line;
        line = word.left(fittingFront(word, availableWidth, measure, false));
      }
      out << line;
      // Ends the paragraph: its remaining words are dropped, and cut keeps the closing step from
      // adding another line.
      line.clear();
      cut = true;
      break;
    }
    // A long word that ended exactly on a line leaves nothing to add.
    if (!cut && (!line.isEmpty() || out.size() == firstLine)) out << line;
  }
  return out;
}

double BRPrintLineHeight(int fontSize, bool wordWrap, bool userLineSpacing, int lineSpacing) {
  if (wordWrap && userLineSpacing && lineSpacing > 0) return lineSpacing;
  return std::fabs(fontSize * 1.25 * 254.0 / 72.0);
}

VIVUR_DEFINE_CLASS(TBRCustomLabel, TBRPrintable, nullptr, [](TClassBuilder<TBRCustomLabel>&) {})

VIVUR_DEFINE_CLASS(TBRLabel, TBRCustomLabel, CreatableFactory<TBRLabel>(),
                   [](TClassBuilder<TBRLabel>& b) {
                     b.Enum("Alignment", AlignmentInfo(), &TBRLabel::Alignment, &TBRLabel::SetAlignment)
                         .Def(taLeftJustify);
                     b.Prop("AlignToBand", TPropKind::Boolean, &TBRLabel::AlignToBand, &TBRLabel::SetAlignToBand)
                         .Def(0);
                     b.Prop("AutoSize", TPropKind::Boolean, &TBRLabel::LabelAutoSize, &TBRLabel::SetLabelAutoSize)
                         .Def(0);
                     b.Prop("AutoStretch", TPropKind::Boolean, &TBRLabel::AutoStretch, &TBRLabel::SetAutoStretch)
                         .Def(0);
                     b.Publish({&TControl::PropertyPool()},
                               {"BiDiMode", "ParentBiDiMode", "Caption", "Color", "Font", "ParentFont"});
                     b.EventProp("OnPrint", static_cast<TBRLabelOnPrintEvent TBRLabel::*>(&TBRLabel::OnPrint));
                     b.Prop("Transparent", TPropKind::Boolean, &TBRLabel::Transparent, &TBRLabel::SetTransparent)
                         .Def(0);
                     // Declared false so that the usual true is always written.
                     b.Prop("WordWrap", TPropKind::Boolean, &TBRLabel::WordWrap, &TBRLabel::SetWordWrap).Def(0);
                     b.Prop("ZpdUserLineSpacing", TPropKind::Boolean, &TBRLabel::ZpdUserLineSpacing,
                            &TBRLabel::SetZpdUserLineSpacing)
                         .Def(0);
                     // Stored under the same three conditions that BRPrintLineHeight sets for
                     // using the value; the two have to stay in step, or a spacing in use could be
                     // lost on saving.
                     b.Prop("ZpdLineSpacing", TPropKind::Integer, &TBRLabel::ZpdLineSpacing,
                            &TBRLabel::SetZpdLineSpacing)
                         .StoredIf([](const TPersistent* o) {
                           const auto* l = static_cast<const TBRLabel*>(o);
                           return l->WordWrap() && l->ZpdUserLineSpacing() && l->ZpdLineSpacing() > 0;
                         });
                   })

TBRCustomLabel::TBRCustomLabel(TComponent* owner) : TBRPrintable(owner) {
  SetBounds(Left(), Top(), 100, Height());
  // Line breaks depend on the font's widths, so a font change has to lay the text out again and
  // not just repaint it.
  Font()->OnChange = [this] {
    FormatLines();
    update();
  };
}

void TBRCustomLabel::SetAutoStretch(bool v) {
  autoStretch_ = v;
  update();
}

// The lines are not laid out here; the repaint does it, since paintEvent calls FormatLines first.
void TBRCustomLabel::SetWordWrap(bool v) {
  wordWrap_ = v;
  update();
}

void TBRCustomLabel::TextChanged() {
  printText_ = Caption();
  FormatLines();
  update();
}

void TBRCustomLabel::SetNameImpl(const QString& name) {
  const QString old = Name();
  // Has to be decided before the base class changes the name. A label "Label1" with the caption
  // "Label1" or none takes the new name as its caption; one with the caption "Total" keeps it.
  const bool follow = Caption().isEmpty() || Caption() == old;
  TBRPrintable::SetNameImpl(name);
  if (follow && !HasState(csLoading | csReading)) SetCaption(name);
}

void TBRCustomLabel::SetParent(TWinControl* parent) {
  TBRPrintable::SetParent(parent);
  // FormatLines does nothing without a parent, so text set earlier gets its first layout here.
  FormatLines();
}

TAlignment TBRCustomLabel::EffectiveAlignment() const {
  TAlignment a = Alignment();
  // Right-to-left alignment swaps left and right and leaves centred text alone. AdjustAlignment
  // comes last and so works on the swapped value.
  if (UseRightToLeftAlignment()) {
    if (a == taLeftJustify) a = taRightJustify;
    else if (a == taRightJustify) a = taLeftJustify;
  }
  AdjustAlignment(a);
  return a;
}

double TBRCustomLabel::PrintLineHeight() const {
  return BRPrintLineHeight(Font()->Size(), wordWrap_, userLineSpacing_, lineSpacing_);
}

// The pixels left for text between the margins and the frame sides that are drawn. A width of 100
// with 4 pixels of margins and two 1 pixel sides leaves 94. It is held at 0 when margins and frame
// are wider than the label.
int TBRCustomLabel::AvailableWidth() const {
  int w = Width() - ZoomPixels(CellLeftMargin() + CellRightMargin());
  if (Frame()->DrawLeft()) w -= FrameWidthPixels();
  if (Frame()->DrawRight()) w -= FrameWidthPixels();
  return std::max(0, w);
}

int TBRCustomLabel::MeasureText(const QString& text) const {
  const int zoom = Size()->Zoom();
  // The report's width is for 100 percent and is scaled to the zoom here; the 64-bit product keeps
  // a wide text from overflowing.
  if (TCustomBandReport* r = ParentReport()) return int(qint64(r->TextWidth(Font(), text)) * zoom / 100);
  return QFontMetrics(Font()->ToQFont()).horizontalAdvance(text);
}

namespace {
int screenLineHeight(const TBRCustomLabel* l) {
  // The height comes from the font size or from the report's own measure, whichever is larger, and
  // is then zoomed. At 96 dots per inch a 10 point font gives 17; with 15 from the report and a
  // zoom of 50 the result is 8.
  const int own = int(std::lround(std::fabs(l->Font()->Size() * 1.25 * screenDpiY() / 72.0)));
  const int byReport = l->ParentReport() ? l->ParentReport()->TextHeight(l->Font()) : 0;
  return int(qint64(std::max(own, byReport)) * l->Size()->Zoom() / 100);
}
}  // namespace

void TBRCustomLabel::FormatLines() {
  if (!Parent()) return;
  formatted_.clear();
  TCustomBandReport* report = ParentReport();
  // One set of metrics for the whole layout: a long text measures many
  // fronts of its lines.
  std::function<int(const QString&)> measure = [this](const QString& s) { return MeasureText(s); };
  if (report) {
    const qint64 zoom = Size()->Zoom();
    // The report's measure for the font is fetched once and captured with the zoom; it must give
    // the same widths as MeasureText.
    measure = [byReport = report->TextWidthMeasure(Font()), zoom](const QString& s) {
      return int(qint64(byReport(s)) * zoom / 100);
    };
  }
  const int available = AvailableWidth();
  // The text has three sources in this order: the caption text, the Lines list, and in the
  // designer the label's name, so that an empty label can still be seen.
  if (UsesCaptionText()) {
    formatted_ = BRFormatText(printText_, available, measure, wordWrap_, autoSize_);
    const int lh = screenLineHeight(this);
    if (!updatingBounds_ && report && Height() < lh + 1) {
      // The flag marks the label's own resizing: a FormatLines call that arrives during SetBounds
      // still rebuilds the lines but leaves the bounds alone, which prevents endless recursion.
      updatingBounds_ = true;
      SetBounds(Left(), Top(), Width(), lh + 1);
      updatingBounds_ = false;
    }
  } else if (!Lines.isEmpty()) {
    if (autoSize_) formatted_ = Lines;
    else
      for (const QString& line : Lines) formatted_ += BRFormatText(line, available, measure, wordWrap_, false);
  } else if (HasState(csDesigning)) {
    formatted_ << Name();
  }
  if (!autoSize_ || updatingBounds_ || !report) return;
  int needed = 0;
  for (const QString& line : formatted_) needed = std::max(needed, measure(line));
  if (Frame()->DrawLeft()) needed += FrameWidthPixels();
  if (Frame()->DrawRight()) needed += FrameWidthPixels();
  // The spare width decides how far the left edge moves, so that aligned text stays in place as
  // the label takes its text's width. Without a frame, 100 available and a text of 60 leave 40: a
  // right-aligned label moves by 40, a centred one by 20, a left-aligned one not at all.
  const int room = available - needed;
  int left = Left();
  const TAlignment a = EffectiveAlignment();
  if (a == taRightJustify) left += room;
  else if (a == taCenter) left += room / 2;
  const int lh = screenLineHeight(this);
  int height = std::max(Height(), lh + 1);
  if (formatted_.isEmpty() && HasState(csDesigning)) height = lh + 1;
  updatingBounds_ = true;
  SetBounds(left, Top(), needed + ZoomPixels(CellLeftMargin() + CellRightMargin()), height);
  updatingBounds_ = false;
}

void TBRCustomLabel::Prepare() {
  TBRPrintable::Prepare();
  printText_ = Caption();
}

QString TBRCustomLabel::ExportedText() const { return UsesCaptionText() ? printText_ : Lines.join(QLatin1Char('\n')); }

void TBRCustomLabel::Print(int offsetX, int offsetY) {
  if (!IsPrintEnabled() || !Printer()) return;
  // The page canvas needs this label's font before PrintLines, which measures and draws with
  // whatever font the canvas holds.
  Printer()->PageCanvas()->Font()->Assign(Font());
  const TBRPrintableSize* s = Size();
  PrintLines(s->NativeValue(TBRPrintableSize::Left) + offsetX, s->NativeValue(TBRPrintableSize::Top) + offsetY,
             s->NativeValue(TBRPrintableSize::Width), s->NativeValue(TBRPrintableSize::Height), PrintLineHeight(),
             autoStretch_);
}

// Fills a strip given in native units with the label's colour. The report and the printer are used
// unchecked, so callers have to test both first, as PrintLines and PrintToHeight do. An empty
// strip draws nothing.
void TBRCustomLabel::fillStrip(double x, double top, double width, double bottom) {
  TCustomBandReport* r = ParentReport();
  TBRPrinter* p = Printer();
  if (Transparent() || !r->DrawOnPrinter || bottom <= top) return;
  TCanvas* c = p->PageCanvas();
  if (!c->Handle()) return;
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(QRect(QPoint(p->ToDeviceX(x), p->ToDeviceY(top)), QPoint(p->ToDeviceX(x + width), p->ToDeviceY(bottom))));
}

void TBRCustomLabel::drawFrame(double extra) {
  TCustomBandReport* r = ParentReport();
  TBRPrinter* p = Printer();
  if (!r->DrawOnPrinter || !Frame()->HasLines() || !p->PageCanvas()->Handle()) return;
  // The frame goes around outer_, which PrintLines sets, lengthened downwards by the extra height.
  const QRect rect(QPoint(p->ToDeviceX(outer_[0]), p->ToDeviceY(outer_[1])),
                   QPoint(p->ToDeviceX(outer_[0] + outer_[2]), p->ToDeviceY(outer_[1] + outer_[3] + extra)));
  Frame()->Draw(p->PageCanvas(), rect, p->YFactor(), p->XFactor());
}

void TBRCustomLabel::PrintLines(double x, double y, double width, double height, double lineHeight,
                                bool autoStretch) {
  TCustomBandReport* r = ParentReport();
  TBRPrinter* p = Printer();
  if (!r || !p) return;
  TCanvas* c = p->PageCanvas();
  // Finished still holds the result of the previous call: true means a fresh start, false a
  // continuation of text that did not fit. Only a fresh start hands the control to the exporter
  // and resets nextLine_.
  const bool wasFinished = Finished;
  if (wasFinished && r->ExportIsOrva())
    if (auto* e = dynamic_cast<TOrvaBRExporter*>(r->ExportFilter())) e->ExportControl(this, ExportedText());

  const QString beforeOnPrint = printText_;
  bool changedByHandler = false;
  if (!printText_.isEmpty() && OnPrint) {
    QString v = printText_;
    // The handler runs on every call, continuations included, and each time gets the text without
    // its earlier change. As nextLine_ counts lines of the rebuilt list, a continuation only joins
    // up if the handler gives the same text again.
    OnPrint(this, v);
    // The handler may have changed the font or the size, so the canvas font, the height and the
    // line height are all taken afresh; dividing by YFactor turns device pixels into native units.
    c->Font()->Assign(Font());
    height = Size()->NativeValue(TBRPrintableSize::Height);
    if (c->Handle() && p->YFactor() > 0) lineHeight = c->TextHeight(QStringLiteral("W")) / p->YFactor();
    if (v != printText_) {
      printText_ = v;
      changedByHandler = true;
    }
  }

  const int widthBefore = Width();
  // Has to follow OnPrint, whose text and font decide the lines. Auto-sizing may change the width
  // here, so the width is read again and the difference kept for the alignment below.
  FormatLines();
  const double widthChange = Width() == widthBefore ? 0 : Size()->NativeValue(TBRPrintableSize::Width) - width;
  width = Size()->NativeValue(TBRPrintableSize::Width);
  outer_[0] = x, outer_[1] = y, outer_[2] = width, outer_[3] = height;

  if (Frame()->HasLines()) {
    // A positive frame width is used as it is, a negative one stands for one device pixel, and 0
    // takes no room. Only the sides that are drawn make the text area smaller.
    const double fw = Frame()->Width() > 0 ? Frame()->Width() : (Frame()->Width() < 0 ? 1 / p->XFactor() : 0);
    if (Frame()->DrawLeft()) x += fw, width -= fw;
    if (Frame()->DrawRight()) width -= fw;
    if (Frame()->DrawTop()) y += fw, height -= fw;
    if (Frame()->DrawBottom()) height -= fw;
  }
  // The area inside the frame but outside the margins. The background fills all of it, while text
  // keeps to the margins, which are multiplied by 10 to reach native units: a margin of 2 takes
  // 20.
  inner_[0] = x, inner_[1] = y, inner_[2] = width, inner_[3] = height;
  x += CellLeftMargin() * 10;
  width -= (CellLeftMargin() + CellRightMargin()) * 10;
  y += CellTopMargin() * 10;
  height -= (CellTopMargin() + CellBottomMargin()) * 10;
  fillStrip(inner_[0], inner_[1], inner_[2], inner_[1] + inner_[3]);
  grown_ = 0;

  // The extra unit lets a line pass the edge slightly. A height of 44 still takes a 10 point line
  // of about 44.1.
  double bottom = y + height + 1;
  const TAlignment align = EffectiveAlignment();
  // Here x is still the left edge from before auto-sizing, so the anchor makes up for the change
  // in width. If 200 shrinks to 120, the change is -80: right-aligned text ends at x + 80 + 120,
  // the old right edge, and centred text sits around x + 40 + 60, the old middle.
  double anchor = x;
  if (autoSize_ && align == taRightJustify) anchor -= widthChange;
  else if (autoSize_ && align == taCenter) anchor -= widthChange / 2;
  const double alignX = align == taRightJustify ? anchor + width : align == taCenter ? anchor + width / 2 : anchor;
  c->TextFlags = UseRightToLeftReading() ? ETO_RTLREADING : 0;

  if (wasFinished) nextLine_ = 0;
  double cursor = y;
  int printed = 0;
  const auto printLine = [&](const QString& line, bool clip) {
    if (r->DrawOnPrinter && !line.isEmpty() && c->Handle()) {
      const int tw = c->TextWidth(line);
      const int dx = align == taRightJustify ? p->ToDeviceX(alignX) - tw
                     : align == taCenter     ? p->ToDeviceX(alignX) - tw / 2
                                             : p->ToDeviceX(alignX);
      if (clip)
        c->TextRect(QRect(QPoint(p->ToDeviceX(x), p->ToDeviceY(cursor)), QPoint(p->ToDeviceX(x + width), p->ToDeviceY(bottom))),
                    dx, p->ToDeviceY(cursor), line);
      else
        c->TextOut(dx, p->ToDeviceY(cursor), line);
    }
    // Export does not depend on drawing: a line goes to the filter even when DrawOnPrinter is off
    // or the line is empty. The position is the alignment point, not the left end of the text.
    if (r->Exporting()) r->ExportFilter()->ExportText(alignX, cursor, Font(), Color(), align, line);
    cursor += lineHeight;
    ++nextLine_;
    ++printed;
  };
  TBRCustomBand* band = ParentBand();
  while (nextLine_ < formatted_.size()) {
    if (cursor + lineHeight <= bottom) {
      printLine(formatted_.at(nextLine_), false);
      continue;
    }
    if (autoStretch && band) {
      // Passes in the growth used so far and gets back the new total, not a step. With y 0, height
      // 44 and bottom 45, a line of 44 starting at 44 asks for 43 more; a total of 43 puts the
      // bottom at 88, and the loop then tests the same line again.
      double expansion = grown_;
      bool expanded = false;
      band->ExpandBand(cursor + lineHeight - bottom, expansion, expanded);
      if (expanded) {
        const double newBottom = y + height + 1 + expansion;
        // Only the added strip is filled, and before any text goes there; filling the whole area
        // would cover the lines already printed.
        fillStrip(inner_[0], bottom, inner_[2], newBottom);
        bottom = newBottom;
        grown_ = expansion;
        continue;
      }
    }
    // A continuation that cannot fit even one line would leave its text
    // behind for good: the line prints clipped so that the text goes on.
    if (autoStretch && !wasFinished && printed == 0) printLine(formatted_.at(nextLine_), true);
    break;
  }
  // A label that does not stretch counts as finished even with lines left over; those are dropped,
  // not carried on.
  Finished = nextLine_ >= formatted_.size() || !autoStretch;
  Advanced = printed > 0;
  c->TextFlags = 0;
  // The handler's text holds for this call only; the next one starts from the text before it.
  if (changedByHandler) printText_ = beforeOnPrint;
  // An expandable label's frame is not drawn here because its final height is not yet known;
  // PrintToHeight draws it.
  if (ZpdLayout() != nlExpandable) drawFrame(grown_);
}

void TBRCustomLabel::PrintToHeight(double extra) {
  TCustomBandReport* r = ParentReport();
  if (!r || !Printer() || !r->DrawOnPrinter || !IsPrintEnabled()) return;
  drawFrame(extra);
  // The extra height is a total beyond the original height, so only what stretching has not yet
  // filled is added. With 40 already grown and 100 asked for, the strip from 40 to 100 is filled
  // and the text above stays untouched.
  if (extra > grown_) {
    const double bottom = inner_[1] + inner_[3];
    fillStrip(inner_[0], bottom + grown_, inner_[2], bottom + extra);
    grown_ = extra;
  }
}

void TBRCustomLabel::DefineProperties(TFiler& filer) {
  TBRPrintable::DefineProperties(filer);
  // The size is written only for a label with its own font and, when there is an ancestor label,
  // only if it differs from the ancestor's.
  bool has = !ParentFont();
  if (const auto* anc = dynamic_cast<const TBRCustomLabel*>(filer.Ancestor))
    has = has && anc->Font()->Size() != Font()->Size();
  filer.DefineProperty(
      QStringLiteral("FontSize"), [this](const TDfmValue& v) { storedFontSize_ = int(v.Int); },
      [this] { return TDfmValue::integer(Font()->Size()); }, has);
}

void TBRCustomLabel::Loaded() {
  TBRPrintable::Loaded();
  // The size read from the stream is only applied now, once the font and ParentFont have been
  // loaded; setting it while reading could let a later font value replace it. Text and lines
  // follow, as they depend on the font.
  if (!ParentFont() && storedFontSize_ > 0) Font()->SetSize(storedFontSize_);
  printText_ = Caption();
  FormatLines();
}

void TBRCustomLabel::paintEvent(QPaintEvent* e) {
  TBRPrintable::paintEvent(e);
  QPainter painter(this);
  TCanvas canvas(&painter);
  canvas.Font()->Assign(Font());
  const int zoom = Size()->Zoom();
  // Text is painted at the zoomed size to match the zoomed widths FormatLines breaks by: 10 points
  // at 150 percent become 15.
  const int zoomed = int(std::lround(Font()->Size() * zoom / 100.0));
  if (zoomed != Font()->Size()) canvas.Font()->SetSize(zoomed);
  FormatLines();
  QRect r = rect();
  const int fw = FrameWidthPixels();
  if (Frame()->DrawLeft()) r.setLeft(r.left() + fw);
  if (Frame()->DrawRight()) r.setRight(r.right() - fw);
  if (Frame()->DrawTop()) r.setTop(r.top() + fw);
  if (Frame()->DrawBottom()) r.setBottom(r.bottom() - fw);
  if (!Transparent()) {
    canvas.Brush()->SetStyle(bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(r);
  }
  r.adjust(ZoomPixels(CellLeftMargin()), ZoomPixels(CellTopMargin()), -ZoomPixels(CellRightMargin()),
           -ZoomPixels(CellBottomMargin()));
  const TAlignment a = EffectiveAlignment();
  canvas.TextFlags = UseRightToLeftReading() ? ETO_RTLREADING : 0;
  const int lh = canvas.TextHeight(QStringLiteral("W"));
  for (int i = 0; i < formatted_.size(); ++i) {
    const QString& line = formatted_.at(i);
    const int tw = canvas.TextWidth(line);
    // QRect's right() is the last pixel inside, hence the 1 added for right-aligned text.
    const int x = a == taRightJustify ? r.right() + 1 - tw : a == taCenter ? r.left() + (r.width() - tw) / 2 : r.left();
    // Lines on screen follow each other at the canvas's text height, not at PrintLineHeight, so a
    // user line spacing shows only in print.
    canvas.TextRect(r, x, r.top() + i * lh, line);
  }
}
