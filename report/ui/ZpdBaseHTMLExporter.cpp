/*
 * Writes a printed report as one HTML document, or one per subject, by building a DOM tree band by
 * band. StartExport sets the defaults and the first document; ExportBand then opens a TABLE row or
 * a positioned DIV, and ExportControl and ExportFieldGrid hang their components on that open band.
 * Fonts, lines and paddings go into shared banks that hand back class names, so the style sheet
 * can only be written at the end, in CompleteFile. The fresh-file flag ties the parts together: it
 * decides which heading bands print, where pages break and when a new document is needed.
 */
#include "report/ui/ZpdBaseHTMLExporter.h"

#include "report/ui/BRCustomBand.h"
#include "report/ui/BRCustomLabel.h"
#include "report/ui/BRShape.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdExportSupport.h"
#include "report/ui/ZpdHtmlSeams.h"
#include "report/ui/ZpdHtmlWriter.h"
#include "report/ui/ZpdSvgWriter.h"

#include <QImage>

namespace {

constexpr TColor kWhite = 0xFFFFFF;
// Pixels of a 96-dpi screen per tenth of a millimetre.
constexpr double kPixelsPerTenth = 96.0 / 254.0;

// The element paths matter: initDocument looks up BODY/DIV for the content and writeStyleSheet
// looks up HEAD/STYLE for the rules. The text is loaded as XML, so it must stay well formed.
const char kDocumentText[] =
    "<HTML>\r<HEAD>\r<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\r<STYLE>\r</STYLE>\r"
    "</HEAD>\r<BODY>\r<DIV>\r</DIV>\r</BODY>\r</HTML>";

QString joinCss(const QStringList& lines) { return lines.join(u'\r'); }

// Empty names are dropped because the class helpers answer an empty string for "nothing to add";
// callers can list them all without checking each.
QString joinClasses(const QStringList& classes) {
  QStringList kept;
  for (const QString& c : classes)
    if (!c.isEmpty()) kept << c;
  return kept.join(u' ');
}

// Compares the low 24 bits only, but refuses values with the top bit set, which marks a system
// colour rather than an RGB one. A value such as 0x1FFFFFFF therefore counts as white, and the
// callers then write no background.
bool isWhite(TColor c) { return (quint32(c) & 0xFFFFFFu) == kWhite && !(quint32(c) & 0x80000000u); }

// The picture's kind for a data URI, from its bytes' signature; empty for
// kinds the export leaves out.
QString pictureKind(const QByteArray& b) {
  // Any other signature, PNG included, falls through to the empty answer, and addPicture then adds
  // no image.
  if (b.startsWith("BM")) return QStringLiteral("Bmp");
  if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return QStringLiteral("GIF");
  if (b.startsWith("\xFF\xD8\xFF")) return QStringLiteral("JPEG");
  return {};
}

// Breaks the base64 text into MIME lines of 76 characters. For example, 100 bytes encode to 136
// characters, giving one line of 76 and one of 60.
QString mimeBase64(const QByteArray& data) {
  const QByteArray b = data.toBase64();
  QStringList lines;
  for (qsizetype i = 0; i < b.size(); i += 76) lines << QString::fromLatin1(b.mid(i, 76));
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

TZpdBaseHTMLExporter::TZpdBaseHTMLExporter(const QString& fileName) : TOrvaBRExporter(fileName) {}
TZpdBaseHTMLExporter::~TZpdBaseHTMLExporter() = default;

QString TZpdBaseHTMLExporter::FilterDescription() const { return QString::fromUtf8(SHtmlFilterDescription); }
QString TZpdBaseHTMLExporter::FilterName() const { return QString::fromUtf8(SHtmlFilterName); }

// Answers null when there is no report or it is of another class, so callers test the result
// before using it.
TCustomBandReport* TZpdBaseHTMLExporter::OwnerReport() const { return dynamic_cast<TCustomBandReport*>(Report); }

bool TZpdBaseHTMLExporter::ReportHandles(bool assigned) const {
  const TCustomBandReport* r = OwnerReport();
  return r && !r->DesignPreview && assigned;
}

// Takes tenths of a millimetre. Values held in whole millimetres, such as cell margins and column
// widths, are multiplied by 10 by the caller first.
QString TZpdBaseHTMLExporter::len(double tenths) const { return HtmlLength(tenths, Zoom); }

// The defaults give one continuous document with images and without page margins. StartExport runs
// this, so a flag set before the export starts does not survive.
void TZpdBaseHTMLExporter::ResetFlags() {
  Paged = false;
  ExportMargins = false;
  ExportImages = true;
  ShowFile = false;
  DataMode = false;
  FilePerSubject = false;
}

void TZpdBaseHTMLExporter::StartExport(int paperWidth, int paperHeight, TFont* font) {
  TOrvaBRExporter::StartExport(paperWidth, paperHeight, font);
  Zoom = 100;
  FileNameModes.clear();
  ResetFlags();
  // Kept apart because nextFileName overwrites FileName for each subject, while files_ builds its
  // paths from the base name.
  BaseFileName = FileName;
  FileCounter = 0;
  freshFile_ = true;
  // The banks and Zoom must be reset before initDocument, which already asks them for the classes
  // of the body. They are not reset for later subject files, so class names keep counting through
  // the whole export.
  fonts_ = TFontBank();
  lines_ = TLineBank(TZpdLineKind::General);
  topLines_ = TLineBank(TZpdLineKind::Top);
  bottomLines_ = TLineBank(TZpdLineKind::Bottom);
  pads_ = TPadBank();
  files_ = std::make_unique<TZpdSubjectFiles>(BaseFileName);
  initDocument();
}

// Replaces the document with an empty skeleton and styles its body from the report. Paged,
// ExportMargins and DataMode are read here, so a later change to them does not alter the body
// already made.
void TZpdBaseHTMLExporter::initDocument() {
  TCustomBandReport* r = OwnerReport();
  doc_ = std::make_unique<TDOMDocument>();
  doc_->loadXML(QString::fromLatin1(kDocumentText));
  // These nodes belong to the document just replaced. Cleared, they make ExportControl ignore
  // components until the next band is opened.
  band_ = pictureCell_ = TDOMNode();
  rtl_ = r && r->BiDiMode() != bdLeftToRight && !DataMode;
  const QString dir = rtl_ ? QStringLiteral("rtl") : QStringLiteral("ltr");
  TDOMNode html = doc_->documentElement();
  html.setAttribute(QStringLiteral("DIR"), dir);
  html.selectSingleNode(QStringLiteral("BODY")).setAttribute(QStringLiteral("DIR"), dir);
  body_ = html.selectSingleNode(QStringLiteral("BODY/DIV"));
  if (!r) return;
  TBRPage* page = r->Page();
  topMargin_ = page->Native(TBRPage::TopMargin);
  // The content is as wide as the paper less its side margins: 2100 tenths with margins of 100
  // each leaves 1900, or 190 mm.
  pageWidth_ = page->Native(TBRPage::Width) - page->Native(TBRPage::LeftMargin) - page->Native(TBRPage::RightMargin);
  QStringList style{QStringLiteral("width: %1mm;").arg(len(pageWidth_))};
  if (ExportMargins) {
    const std::pair<const char*, TBRPage::Measure> sides[] = {{"left", TBRPage::LeftMargin},
                                                              {"right", TBRPage::RightMargin},
                                                              {"top", TBRPage::TopMargin},
                                                              {"bottom", TBRPage::BottomMargin}};
    for (auto [side, value] : sides) {
      const double m = page->Native(value);
      // A paged export leaves the top margin out here because ExportBand puts it on every page
      // header instead; writing both would double it on the first page.
      if (m == 0 || (Paged && value == TBRPage::TopMargin)) continue;
      style << QStringLiteral("margin-%1: %2mm;").arg(QLatin1String(side), HtmlLength(m, r->Zoom()));
    }
  }
  body_.setAttribute(QStringLiteral("STYLE"), joinCss(style));
  // The report's font sits on the body, so components outside tables that use the parent font
  // inherit it and need no font class of their own.
  body_.setAttribute(QStringLiteral("CLASS"), joinClasses({fonts_.ClassOf(*r->Font(), Zoom), frameClass(r->Frame())}));
}

// With a parent font, a plain band or component gets no class and inherits through CSS. In a table
// band the report's font is named outright, so such a cell takes the report's font and not the
// band's.
QString TZpdBaseHTMLExporter::fontClass(TControl* c, bool tableBand) {
  if (c->ParentFont()) {
    TCustomBandReport* r = OwnerReport();
    return tableBand && r ? fonts_.ClassOf(*r->Font(), Zoom) : QString();
  }
  return fonts_.ClassOf(*c->Font(), Zoom);
}

// One class draws all four sides and the "No" classes switch off those not wanted; a frame with
// only top and bottom gets the line class plus NoLeft and NoRight. This depends on writeStyleSheet
// writing the "No" rules after the line rules.
QString TZpdBaseHTMLExporter::frameClass(const TBRFrame* f) {
  if (!f || !f->HasLines()) return {};
  QString s = lines_.ClassOf(f->Style(), f->Color(), f->Width(), Zoom);
  if (!f->DrawTop()) s += QStringLiteral(" NoTop");
  if (!f->DrawBottom()) s += QStringLiteral(" NoBottom");
  if (!f->DrawLeft()) s += QStringLiteral(" NoLeft");
  if (!f->DrawRight()) s += QStringLiteral(" NoRight");
  return s;
}

// Top and bottom lines come from separate banks, so one DIV can carry both classes with different
// styles, colours and widths.
QStringList TZpdBaseHTMLExporter::cellLineClasses(TBRPrintable* c) {
  QStringList out;
  if (auto* cell = dynamic_cast<IZpdHtmlCell*>(c)) {
    const TZpdHtmlLine t = cell->HtmlTopLine(), b = cell->HtmlBottomLine();
    if (t.Exists) out << topLines_.ClassOf(t.Style, t.Color, t.Width, Zoom);
    if (b.Exists) out << bottomLines_.ClassOf(b.Style, b.Color, b.Width, Zoom);
  }
  return out;
}

// Gathers inner margins, outer margins and any fixed height into one rule text and answers its
// class from the pad bank, or an empty string when there is nothing to set. Zero margins are left
// out.
QString TZpdBaseHTMLExporter::padClass(TBRPrintable* c) {
  QStringList css;
  const std::pair<const char*, double> pads[] = {{"left", c->CellLeftMargin()},
                                                 {"right", c->CellRightMargin()},
                                                 {"top", c->CellTopMargin()},
                                                 {"bottom", c->CellBottomMargin()}};
  for (auto [side, v] : pads)
    if (v != 0) css << QStringLiteral("padding-%1: %2mm;").arg(QLatin1String(side), len(v * 10));
  if (auto* cell = dynamic_cast<IZpdHtmlCell*>(c)) {
    const QMarginsF m = cell->HtmlOuterMargins();
    const std::pair<const char*, double> margins[] = {
        {"left", m.left()}, {"right", m.right()}, {"top", m.top()}, {"bottom", m.bottom()}};
    for (auto [side, v] : margins)
      if (v != 0) css << QStringLiteral("margin-%1: %2mm;").arg(QLatin1String(side), len(v * 10));
  }
  // A label that does not stretch keeps its designed height and clips longer text; a stretching
  // one gets no height, so the browser lets it grow.
  if (auto* label = dynamic_cast<TBRCustomLabel*>(c); label && !label->AutoStretch()) {
    css << QStringLiteral("height: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Height)));
    css << QStringLiteral("overflow: hidden;");
  }
  return css.isEmpty() ? QString() : pads_.ClassName(pads_.Add(joinCss(css)));
}

// Alignment is mirrored for right-to-left text, so taRightJustify becomes Left there. Left
// alignment needs no rule: the browser starts the text at the side given by DIR.
QString TZpdBaseHTMLExporter::alignment(TAlignment a, bool rtl) const {
  if (a == taRightJustify) return rtl ? QStringLiteral("text-align: Left;") : QStringLiteral("text-align: Right;");
  if (a == taCenter) return QStringLiteral("text-align: Center;");
  return {};
}

// Writes DIR only when the component has its own direction; otherwise the DIV inherits the body's
// and the report-wide setting is answered. Callers need the answer to mirror the alignment.
bool TZpdBaseHTMLExporter::directionOf(TControl* c, TDOMNode div) const {
  if (c->ParentBiDiMode()) return rtl_;
  const bool rtl = c->BiDiMode() != bdLeftToRight;
  div.setAttribute(QStringLiteral("DIR"), rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"));
  return rtl;
}

void TZpdBaseHTMLExporter::addText(const TDOMNode& div, const QString& text) {
  // Pairs of CR and LF must be replaced before single CRs, otherwise each pair would give two line
  // breaks. "a\r\nb" becomes a, BR, b.
  QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').split(u'\n');
  // A blank stands in for empty text so that the DIV still has content.
  if (text.isEmpty()) lines = QStringList{QStringLiteral(" ")};
  for (int i = 0; i < lines.size(); ++i) {
    if (i > 0) div.appendChild(doc_->createElement(QStringLiteral("BR")));
    QString line = lines[i];
    // Character 31 is a control character that XML 1.0 does not allow in text.
    line.remove(QChar(31));
    if (!line.isEmpty()) div.appendChild(doc_->createTextNode(line));
  }
}

void TZpdBaseHTMLExporter::addPicture(const TDOMNode& div, TBRPrintable* c, QStringList& style) {
  auto* picture = dynamic_cast<IZpdHtmlPicture*>(c);
  if (!picture) return;
  const QByteArray bytes = picture->HtmlPictureBytes();
  const QString kind = pictureKind(bytes);
  if (kind.isEmpty()) return;
  const QImage image = QImage::fromData(bytes);
  int w = image.width(), h = image.height();
  // The component's box in screen pixels, before zoom: a width of 200 tenths (20 mm) gives 75.6,
  // rounded to 76.
  const int cw = int(std::lround(c->Size()->NativeValue(TBRPrintableSize::Width) * kPixelsPerTenth));
  const int ch = int(std::lround(c->Size()->NativeValue(TBRPrintableSize::Height) * kPixelsPerTenth));
  // Stretch always fits the picture to the box, up or down. Proportional alone only shrinks a
  // picture that is too large, and without either the picture keeps its own pixel size.
  if (picture->HtmlStretch() || (picture->HtmlProportional() && (w > cw || h > ch))) {
    // The test for zero sizes keeps the ratio from dividing by zero when the image could not be
    // decoded.
    if (picture->HtmlProportional() && w > 0 && h > 0) {
      const double ratio = double(w) / h;
      // A wide picture is fitted to the width first, then to the height if still too tall. 400x200
      // in a 100x30 box gives 100x50, which exceeds 30, so it ends as 60x30.
      if (w > h) {
        w = cw;
        h = int(cw / ratio);
        if (h > ch) {
          h = ch;
          w = int(ratio * ch);
        }
      } else {
        // Tall and square pictures go the other way round: 200x200 in a 50x100 box first becomes
        // 100x100, then 50x50.
        h = ch;
        w = int(ratio * ch);
        if (w > cw) {
          w = cw;
          h = int(cw / ratio);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  // Zoom is applied after the fit, because the box was measured unzoomed; the integer division
  // drops fractions of a pixel.
  w = w * Zoom / 100;
  h = h * Zoom / 100;
  TDOMNode img = doc_->createElement(QStringLiteral("IMG"));
  img.setAttribute(QStringLiteral("SRC"), QStringLiteral("data:image/%1;base64,%2").arg(kind, mimeBase64(bytes)));
  img.setAttribute(QStringLiteral("STYLE"), QStringLiteral("height: %1px; width: %2px;").arg(h).arg(w));
  if (picture->HtmlCenter()) {
    TDOMNode center = div.appendChild(doc_->createElement(QStringLiteral("Center")));
    center.appendChild(img);
  } else {
    div.appendChild(img);
  }
  (void)style;
}

void TZpdBaseHTMLExporter::ExportBand(TBRCustomBand* band) {
  // Cleared before any of the early returns, so the components of a band that is left out find no
  // band and are left out with it.
  band_ = pictureCell_ = TDOMNode();
  TCustomBandReport* r = OwnerReport();
  if (!doc_ || !r) return;
  const TBRBandType type = band->BandType();
  // In a continuous document the heading bands print only while the file is fresh; the repeats on
  // later pages are left out.
  if (!freshFile_ && !Paged && (type == rbTitle || type == rbPageHeader || type == rbColumnHeader)) return;
  // A page header leaves the file fresh, so a title or column header after it can still print and
  // the first page header gets no page break.
  if (type != rbPageHeader) freshFile_ = false;
  // Continuous content shows one page footer, the last. The summary prints
  // once, at the end of the data but before the report is finished: it
  // must not wait for the finish, or it never shows.
  if (!FilePerSubject && !Paged && type == rbPageFooter && !r->Finished) return;
  bandColor_ = band->Color();
  // Each such band becomes a TABLE of its own with a single row. The columns of successive tables
  // line up because their COLs share the classes c0, c1 and so on, whose widths writeStyleSheet
  // sets.
  if (band->BandEditMode == bemMetaData) {
    tableBand_ = true;
    firstCell_ = true;
    TDOMNode table = body_.appendChild(doc_->createElement(QStringLiteral("TABLE")));
    table.setAttribute(QStringLiteral("CELLSPACING"), QStringLiteral("0"));
    table.setAttribute(QStringLiteral("CELLPADDING"), QStringLiteral("0"));
    table.setAttribute(QStringLiteral("BORDER"), QStringLiteral("0"));
    if (!isWhite(bandColor_))
      table.setAttribute(QStringLiteral("STYLE"), QStringLiteral("background-color: %1;").arg(HtmlColor(bandColor_)));
    table.setAttribute(QStringLiteral("CLASS"), joinClasses({fontClass(band, true), frameClass(band->Frame())}));
    TDOMNode colgroup = table.appendChild(doc_->createElement(QStringLiteral("COLGROUP")));
    int first = 0, count = r->ColumnWidthCount();
    // A band that knows its own column range replaces the default of all report columns: first 3
    // and count 2 gives the classes c3 and c4.
    if (auto* row = dynamic_cast<IZpdHtmlRowBand*>(band)) {
      first = row->HtmlFirstColumn();
      count = row->HtmlColumnCount();
    }
    for (int i = first; i < first + count; ++i)
      colgroup.appendChild(doc_->createElement(QStringLiteral("COL"))).setAttribute(QStringLiteral("CLASS"), QStringLiteral("c%1").arg(i));
    band_ = table.appendChild(doc_->createElement(QStringLiteral("TR")));
    return;
  }
  tableBand_ = false;
  // Positioned relative so that the absolute left and top of the components count from this band
  // and not from the page.
  TDOMNode div = doc_->createElement(QStringLiteral("DIV"));
  div.appendChild(doc_->createTextNode(QStringLiteral(" ")));
  QStringList style{QStringLiteral("position: relative; height: %1mm;").arg(len(band->NativeHeight()))};
  if (type == rbPageHeader && Paged) {
    if (ExportMargins) style << QStringLiteral("margin-top: %1mm;").arg(len(topMargin_));
    // The first page of a file gets no break, which would otherwise put an empty page in front.
    if (!freshFile_) style << QStringLiteral("page-break-before: always;");
  }
  if (!isWhite(bandColor_)) style << QStringLiteral("background-color: %1;").arg(HtmlColor(bandColor_));
  div.setAttribute(QStringLiteral("STYLE"), joinCss(style));
  div.setAttribute(QStringLiteral("CLASS"), joinClasses({fontClass(band, false), frameClass(band->Frame())}));
  band_ = body_.appendChild(div);
}

void TZpdBaseHTMLExporter::ExportControl(TBRPrintable* c, const QString& text) {
  if (!band_) return;
  auto* label = dynamic_cast<TBRCustomLabel*>(c);
  const bool picture = dynamic_cast<IZpdHtmlPicture*>(c) != nullptr;
  if (picture && !ExportImages) return;
  TCustomBandReport* r = OwnerReport();
  // Reads the label directly, so it may only be called once `label` is known to be set. The
  // background is written only where it differs from the band's, which shows through anyway.
  auto textStyle = [&](QStringList& style, bool rtl) {
    const QString a = alignment(label->Alignment(), rtl);
    if (!a.isEmpty()) style << a;
    if (!c->Transparent() && c->Color() != bandColor_)
      style << QStringLiteral("background-color: %1;").arg(HtmlColor(c->Color()));
    if (label->ZpdUserLineSpacing()) style << QStringLiteral("line-height: %1mm;").arg(len(label->ZpdLineSpacing()));
  };
  if (tableBand_) {
    if (!label && !picture) return;
    TDOMNode td;
    // A label exported after a picture goes into the picture's TD in a DIV of its own, without a
    // padding class, instead of opening a new cell.
    const bool joins = label && pictureCell_;
    if (joins) {
      td = pictureCell_;
    } else {
      pictureCell_ = TDOMNode();
      td = doc_->createElement(QStringLiteral("TD"));
      auto* cell = dynamic_cast<IZpdHtmlCell*>(c);
      IZpdHtmlCell::TVLineState state = cell ? cell->HtmlVLineState() : IZpdHtmlCell::cvDefault;
      // The vertical line is drawn on the side towards the previous cell, so the row's first cell
      // never has one, whatever its state says. For the others cvDraw forces the line and
      // cvDefault follows the report's setting.
      if (firstCell_) state = IZpdHtmlCell::cvHide;
      if (state == IZpdHtmlCell::cvDraw || (state == IZpdHtmlCell::cvDefault && r && r->VLines().Exists))
        td.setAttribute(QStringLiteral("CLASS"), QStringLiteral("LineTD"));
      firstCell_ = false;
      if (cell && cell->HtmlColSpan() > 1) td.setAttribute(QStringLiteral("COLSPAN"), cell->HtmlColSpan());
      band_.appendChild(td);
    }
    TDOMNode div = td.appendChild(doc_->createElement(QStringLiteral("DIV")));
    const bool rtl = directionOf(c, div);
    QStringList style;
    QStringList classes;
    if (label) {
      textStyle(style, rtl);
      classes << fontClass(c, true);
      if (!joins) classes << padClass(c);
      classes << cellLineClasses(c);
      addText(div, text);
    } else {
      style << QStringLiteral("width: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Width)))
            << QStringLiteral("height: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Height)))
            << QStringLiteral("direction: ltr; overflow: hidden");
      pictureCell_ = td;
      classes << cellLineClasses(c);
      addPicture(div, c, style);
    }
    if (!style.isEmpty()) div.setAttribute(QStringLiteral("STYLE"), joinCss(style));
    const QString cls = joinClasses(classes);
    if (!cls.isEmpty()) div.setAttribute(QStringLiteral("CLASS"), cls);
    return;
  }
  // Outside tables every component is placed absolutely in its band. A label gets no height here,
  // since padClass adds one when the label does not stretch; one of no known kind leaves an empty
  // DIV with its frame.
  TDOMNode div = doc_->createElement(QStringLiteral("DIV"));
  const QString cls = joinClasses({fontClass(c, false), padClass(c), frameClass(c->Frame())});
  if (!cls.isEmpty()) div.setAttribute(QStringLiteral("CLASS"), cls);
  const bool rtl = directionOf(c, div);
  QStringList style{QStringLiteral("position: absolute;"),
                    QStringLiteral("left: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Left))),
                    QStringLiteral("top: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Top))),
                    QStringLiteral("width: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Width)))};
  const double w = c->Size()->NativeValue(TBRPrintableSize::Width), h = c->Size()->NativeValue(TBRPrintableSize::Height);
  if (label) {
    textStyle(style, rtl);
    addText(div, text);
  } else if (picture) {
    style << QStringLiteral("height: %1mm;").arg(len(h)) << QStringLiteral("direction: ltr; overflow: hidden");
    addPicture(div, c, style);
  } else if (auto* shape = dynamic_cast<TBRShape*>(c)) {
    AppendShapeSvg(*doc_, div, SvgShapeOf(shape, w, h), Zoom);
  } else if (auto* drawing = dynamic_cast<IZpdHtmlDrawing*>(c)) {
    AppendDrawingSvg(*doc_, div, w, h, c->Name(), drawing->HtmlDrawElements(), drawing->HtmlPixelsPerInch(), Zoom);
  }
  div.setAttribute(QStringLiteral("STYLE"), joinCss(style));
  band_.appendChild(div);
}

// Draws the grid as a two-column table, caption and value, inside a positioned DIV. Components
// that are no field grid are ignored, as are grids on a band that was left out.
void TZpdBaseHTMLExporter::ExportFieldGrid(TBRPrintable* c) {
  auto* grid = dynamic_cast<IZpdHtmlFieldGrid*>(c);
  if (!grid || !band_) return;
  TDOMNode div = doc_->createElement(QStringLiteral("DIV"));
  const bool gridRtl = directionOf(c, div);
  div.setAttribute(QStringLiteral("STYLE"),
                   joinCss({QStringLiteral("position: absolute;"),
                            QStringLiteral("left: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Left))),
                            QStringLiteral("top: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Top))),
                            QStringLiteral("width: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Width))),
                            QStringLiteral("height: %1mm;").arg(len(c->Size()->NativeValue(TBRPrintableSize::Height))),
                            grid->HtmlAutoStretch() ? QStringLiteral("overflow: auto;")
                                                    : QStringLiteral("overflow: hidden;")}));
  TDOMNode table = div.appendChild(doc_->createElement(QStringLiteral("TABLE")));
  table.setAttribute(QStringLiteral("CELLSPACING"), QStringLiteral("0"));
  table.setAttribute(QStringLiteral("CELLPADDING"), QStringLiteral("0"));
  table.setAttribute(QStringLiteral("BORDER"), QStringLiteral("0"));
  if (!c->Transparent())
    table.setAttribute(QStringLiteral("STYLE"), QStringLiteral("background-color: %1;").arg(HtmlColor(c->Color())));
  const QString cls = joinClasses({fonts_.ClassOf(*c->Font(), Zoom), frameClass(c->Frame())});
  if (!cls.isEmpty()) table.setAttribute(QStringLiteral("CLASS"), cls);
  TDOMNode colgroup = table.appendChild(doc_->createElement(QStringLiteral("COLGROUP")));
  // Only the caption column has a width; the value column takes what remains of the fixed-layout
  // table.
  colgroup.appendChild(doc_->createElement(QStringLiteral("COL")))
      .setAttribute(QStringLiteral("STYLE"), QStringLiteral("width: %1mm;").arg(len(grid->HtmlCaptionColWidth() * 10)));
  colgroup.appendChild(doc_->createElement(QStringLiteral("COL")));
  const QString midLine = grid->HtmlDrawMidLines() ? lines_.ClassOf(c->Frame()->Style(), c->Frame()->Color(),
                                                                    c->Frame()->Width(), Zoom)
                                                   : QString();
  const QString pad = padClass(c);
  const std::vector<IZpdHtmlFieldGrid::TRow> rows = grid->HtmlRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const IZpdHtmlFieldGrid::TRow& row = rows[i];
    TDOMNode tr = table.appendChild(doc_->createElement(QStringLiteral("TR")));
    const bool rowRtl = row.ParentBiDiMode ? gridRtl : row.RightToLeft;
    for (int side = 0; side < 2; ++side) {
      const bool value = side == 1;
      const IZpdHtmlFieldGrid::TSide& s = value ? row.Value : row.Caption;
      TDOMNode td = tr.appendChild(doc_->createElement(QStringLiteral("TD")));
      QStringList tdStyle;
      if (!s.Transparent) tdStyle << QStringLiteral("background-color: %1;").arg(HtmlColor(s.Color));
      if (!tdStyle.isEmpty()) td.setAttribute(QStringLiteral("STYLE"), joinCss(tdStyle));
      // Each cell draws at most its top line and the caption also the line between the columns, so
      // no line is drawn twice. Left to right, a caption gets NoBottom NoLeft and a value NoBottom
      // NoRight NoLeft. In row 0 NoTop is added, which would leave the value cell no line at all,
      // so it is skipped.
      if (!midLine.isEmpty() && (!value || i > 0)) {
        QString lineCls = midLine + QStringLiteral(" NoBottom");
        if (gridRtl || value) lineCls += QStringLiteral(" NoRight");
        if (value || !gridRtl) lineCls += QStringLiteral(" NoLeft");
        if (i == 0) lineCls += QStringLiteral(" NoTop");
        td.setAttribute(QStringLiteral("CLASS"), lineCls);
      }
      TDOMNode cell = td.appendChild(doc_->createElement(QStringLiteral("DIV")));
      const QString cellCls = joinClasses({s.Font ? fonts_.ClassOf(*s.Font, Zoom) : QString(), pad});
      if (!cellCls.isEmpty()) cell.setAttribute(QStringLiteral("CLASS"), cellCls);
      if (!row.ParentBiDiMode) cell.setAttribute(QStringLiteral("DIR"), rowRtl ? QStringLiteral("rtl") : QStringLiteral("ltr"));
      QStringList style;
      const QString a = alignment(s.Alignment, rowRtl);
      if (!a.isEmpty()) style << a;
      if (row.UserLineSpacing) style << QStringLiteral("line-height: %1mm;").arg(len(row.LineSpacing));
      if (!style.isEmpty()) cell.setAttribute(QStringLiteral("STYLE"), joinCss(style));
      addText(cell, s.Text);
    }
  }
  band_.appendChild(div);
}

// Must run after the last band of the file, because the banks learn their classes only while bands
// and components are exported.
void TZpdBaseHTMLExporter::writeStyleSheet() {
  TCustomBandReport* r = OwnerReport();
  QString css = QStringLiteral("\rCOL {vertical-align: top}\rTABLE {width: 100%; table-layout: fixed}\r");
  css += fonts_.Rules() + lines_.Rules() + topLines_.Rules() + bottomLines_.Rules() + pads_.Rules();
  if (r) {
    const TCustomBandReport::VLineSettings& v = r->VLines();
    // Written even when the report has no vertical lines, since a single cell can ask for one with
    // cvDraw. The border moves to the right for right-to-left reports, where the previous cell
    // lies on that side.
    css += QStringLiteral(".LineTD {%1}\r")
               .arg(TLineBank::LineCss(rtl_ ? QStringLiteral("border-Right") : QStringLiteral("border-Left"), v.Style,
                                       v.Color, v.Width, Zoom));
    for (int i = 0; i < r->ColumnWidthCount(); ++i) {
      const double width = r->ColumnWidth(i);
      // A column without a positive width still gets its class, but an empty one, so the fixed
      // table layout shares out the remaining space.
      css += width > 0 ? QStringLiteral(".c%1 {width: %2mm}\r").arg(i).arg(len(width * 10))
                       : QStringLiteral(".c%1 {}\r").arg(i);
    }
  }
  // These rules must come after the line rules: both are single-class selectors, so the later one
  // wins and switches the side off.
  for (const char* side : {"Top", "Bottom", "Left", "Right"})
    css += QStringLiteral(".No%1 {border-%1-style: none}\r").arg(QLatin1String(side));
  doc_->documentElement().selectSingleNode(QStringLiteral("HEAD/STYLE")).setText(css);
}

void TZpdBaseHTMLExporter::CompleteFile() {
  writeStyleSheet();
  StoreDocumentXML();
}

// A cancelled report, or one without a document, completes nothing, so no text is stored for it.
void TZpdBaseHTMLExporter::ExportDone() {
  TCustomBandReport* r = OwnerReport();
  if ((r && r->Cancelled) || !doc_ || !doc_->documentElement()) return;
  CompleteFile();
}

// The doctype is put in front as text because the skeleton document does not contain one.
QString TZpdBaseHTMLExporter::HtmlDocumentText() const {
  return doc_ ? QStringLiteral("<!DOCTYPE html>\r\n") + HtmlText(doc_->documentElement()) : QString();
}

void TZpdBaseHTMLExporter::StoreDocumentXML() { DocumentText = HtmlDocumentText(); }

// The report's handler may fill in the name and the finalized flag. Without a handler the name
// stays empty and the counter, which starts at 1 for the first file, is still passed to PathFor.
void TZpdBaseHTMLExporter::nextFileName() {
  ++FileCounter;
  QString name;
  bool finalized = false;
  TCustomBandReport* r = OwnerReport();
  if (r && ReportHandles(bool(r->OnGetHTMLFileName))) r->OnGetHTMLFileName(name, finalized, ChosenMode);
  FileName = files_->PathFor(CleanSubjectName(name), finalized, FileCounter);
}

// Completes the current subject's file at the end of a page, but not once the report is finished,
// nor while the file is still fresh and holds a page header at most.
void TZpdBaseHTMLExporter::EndExportPage() {
  TCustomBandReport* r = OwnerReport();
  if (FilePerSubject && r && !r->Finished && !freshFile_) ExportDone();
}

void TZpdBaseHTMLExporter::NewExportPage() {
  if (!doc_) return;
  if (!FilePerSubject) return;
  nextFileName();
  // A new document only for the next subject's file: one file holds all.
  if (!freshFile_) {
    // Makes the heading bands print again in the new file and keeps its first page header from
    // starting with a page break. A document still fresh is used as it is.
    freshFile_ = true;
    initDocument();
  }
}
