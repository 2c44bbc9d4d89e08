/*
 * Lays out formatted text and prints it in a control's box, over several parts of a band when it
 * does not fit. The text reaches a QTextDocument as RTF, as plain text, from a linked rich edit or
 * from a blob field. Each Print clones that document, wraps it at the box width in device pixels,
 * draws the whole lines that fit and remembers where it stopped. Finished and printedTo_ carry
 * this from one call to the next: while Finished is false, the next Print goes on at printedTo_.
 * The data-bound control finds its field in Prepare, so that has to run before Print.
 */
#include "report/ui/BRRichText.h"

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/ui/DfmText.h"
#include "platform/ui/RichEdit.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/OrvaBRExporter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <vector>

namespace {

// The bottoms of the document's lines, top to bottom, in its own units.
std::vector<std::pair<double, double>> lineSpans(QTextDocument* d) {
  std::vector<std::pair<double, double>> out;
  QAbstractTextDocumentLayout* layout = d->documentLayout();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    const QRectF br = layout->blockBoundingRect(b);
    const QTextLayout* l = b.layout();
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine line = l->lineAt(i);
      // A line's y counts from its own block, so the block's top is added: a block at 40 with a
      // line at y 15, height 15, gives 55 to 70.
      out.push_back({br.top() + line.y(), br.top() + line.y() + line.height()});
    }
  }
  return out;
}

}  // namespace

VIVUR_DEFINE_CLASS(TBRCustomRichText, TBRPrintable, nullptr, [](TClassBuilder<TBRCustomRichText>&) {})

TBRCustomRichText::TBRCustomRichText(TComponent* owner)
    : TBRPrintable(owner), doc_(std::make_unique<QTextDocument>()) {
  doc_->setDocumentMargin(0);
  SetBounds(Left(), Top(), 100, 100);
  SetColor(clWindow);
}

TBRCustomRichText::~TBRCustomRichText() = default;

// An empty document gives empty bytes, not an RTF shell, and SetRtf turns empty bytes back into an
// empty document.
QByteArray TBRCustomRichText::Rtf() const { return doc_->isEmpty() ? QByteArray() : RtfWriter::write(doc_.get()); }

void TBRCustomRichText::SetRtf(const QByteArray& rtf) {
  try {
    if (rtf.isEmpty()) doc_->clear();
    else RtfReader::read(rtf, doc_.get());
  } catch (const ERtfError&) {
    // A damaged text prints as nothing but the frame.
    doc_->clear();
  }
  update();
}

void TBRCustomRichText::SetPlainText(const QString& text) {
  doc_->setPlainText(text);
  update();
}

void TBRCustomRichText::Print(int offsetX, int offsetY) {
  TCustomBandReport* r = ParentReport();
  TBRPrinter* p = Printer();
  if (!r || !p || !IsPrintEnabled()) return;
  const bool wasFinished = Finished;
  // Only the first part of a text goes to the exporter; continuations would export the same
  // control again.
  if (wasFinished && r->ExportIsOrva())
    if (auto* e = dynamic_cast<TOrvaBRExporter*>(r->ExportFilter())) e->ExportControl(this, QString());
  TCanvas* canvas = p->PageCanvas();
  QPainter* painter = canvas->Handle();
  const TBRPrintableSize* s = Size();
  const QRect box(QPoint(p->ToDeviceX(s->NativeValue(TBRPrintableSize::Left) + offsetX),
                         p->ToDeviceY(s->NativeValue(TBRPrintableSize::Top) + offsetY)),
                  QSize(p->ToDeviceWidth(s->NativeValue(TBRPrintableSize::Width)),
                        p->ToDeviceHeight(s->NativeValue(TBRPrintableSize::Height))));
  // The layout changes below are made on a clone, because the source may be the document a rich
  // edit is showing.
  std::unique_ptr<QTextDocument> d(SourceDocument()->clone());
  d->setDocumentMargin(0);
  // Fonts are measured for the device drawn on, so line heights and the box share one unit. Set it
  // before lineSpans measures.
  if (painter && painter->device()) d->documentLayout()->setPaintDevice(painter->device());
  d->setTextWidth(box.width());
  const auto lines = lineSpans(d.get());
  const double start = wasFinished ? 0 : printedTo_;
  const auto fitted = [&](double room) {
    // Finds the bottom of the last whole line within room. With 20 pixel lines and room 50, a
    // start of 0 ends at 40 and the next part, from 40, ends at 80. The 0.5 absorbs rounding in
    // the stored position.
    double end = start;
    for (const auto& [top, bottom] : lines)
      if (top >= start - 0.5 && bottom - start <= room) end = std::max(end, bottom);
    return end;
  };
  const double last = lines.empty() ? 0 : lines.back().second;
  double room = box.height();
  double grown = 0;
  TBRCustomBand* band = ParentBand();
  // An empty document still lays out one line, so it is excluded here and never grows the band.
  if (last - start > room && autoStretch_ && band && !d->isEmpty()) {
    while (last - start > room) {
      double expansion = grown;
      bool expanded = false;
      band->ExpandBand(kRichTextGrowStep, expansion, expanded);
      if (!expanded) break;
      grown = expansion;
      // Room is worked out again from the total growth, so rounding to pixels does not add up over
      // the steps.
      room = box.height() + p->ToDeviceHeight(grown);
    }
  }
  double end = fitted(room);
  // A continuation that cannot fit a single line prints it clipped, so
  // that the text goes on and its band ends.
  if (end <= start && !wasFinished)
    for (const auto& [top, bottom] : lines)
      if (top >= start - 0.5) {
        end = bottom;
        break;
      }
  if (painter && r->DrawOnPrinter && end > start) {
    painter->save();
    painter->setClipRect(QRectF(box.left(), box.top(), box.width(), room), Qt::IntersectClip);
    // Moves the line at start to the top of the box; the height passed to drawContents leaves out
    // a following line that would show only in part.
    painter->translate(box.left(), box.top() - start);
    d->drawContents(painter, QRectF(0, start, box.width(), std::min(end - start, room)));
    painter->restore();
  }
  Advanced = end > start;
  printedTo_ = end;
  // Without AutoStretch the text ends here and lines that did not fit are dropped. Otherwise it
  // stays unfinished until the last line's bottom is reached.
  Finished = !autoStretch_ || end >= last;
  TBRPrintable::Print(offsetX, offsetY);
}

void TBRCustomRichText::paintEvent(QPaintEvent* e) {
  TBRPrintable::paintEvent(e);
  QPainter painter(this);
  const double zoom = Size()->Zoom() / 100.0;
  painter.scale(zoom, zoom);
  std::unique_ptr<QTextDocument> d(SourceDocument()->clone());
  // The painter is scaled, so the width is divided by the zoom: 202 pixels at 200 % wrap at 100.
  // The lower bound matters because Qt takes a negative text width as no wrapping.
  d->setTextWidth(std::max(0.0, (Width() - 2) / zoom));
  painter.translate(1, 1);
  d->drawContents(&painter, QRectF(0, 0, (Width() - 2) / zoom, (Height() - 2) / zoom));
}

VIVUR_DEFINE_CLASS(TBRRichText, TBRCustomRichText, CreatableFactory<TBRRichText>(),
                   [](TClassBuilder<TBRRichText>& b) {
                     b.Prop("AutoStretch", TPropKind::Boolean, &TBRRichText::AutoStretch,
                            &TBRRichText::SetAutoStretch)
                         .Def(0);
                     b.Publish({&TControl::PropertyPool()}, {"BiDiMode", "ParentBiDiMode", "Color", "Font"});
                   })

void TBRRichText::SetParentRichEdit(TRichEdit* v) {
  if (parentEdit_) parentEdit_->RemoveFreeNotification(this);
  parentEdit_ = v;
  if (v) {
    v->FreeNotification(this);
    // The control keeps its own copy of the text, which is what prints once the edit is unlinked
    // or destroyed.
    SetRtf(v->RtfText());
  }
}

void TBRRichText::Notification(TComponent* c, TOperation op) {
  TBRCustomRichText::Notification(c, op);
  if (op == TOperation::opRemove && c == parentEdit_) parentEdit_ = nullptr;
}

// While an edit is linked its live document prints, including changes made after linking; Rtf()
// still returns the copy taken then.
QTextDocument* TBRRichText::SourceDocument() const {
  return parentEdit_ ? parentEdit_->document() : TBRCustomRichText::SourceDocument();
}

void TBRRichText::DefineProperties(TFiler& filer) {
  TBRCustomRichText::DefineProperties(filer);
  const QByteArray own = Rtf();
  bool has = true;
  // With an ancestor, the text is stored only if its RTF differs from the inherited one.
  if (const auto* anc = dynamic_cast<const TBRRichText*>(filer.Ancestor)) has = anc->Rtf() != own;
  filer.DefineBinaryProperty(
      QStringLiteral("Lines"), [this](const QByteArray& b) { SetRtf(b); }, [this] { return Rtf(); }, has);
}

VIVUR_DEFINE_CLASS(TBRDBRichText, TBRCustomRichText, CreatableFactory<TBRDBRichText>(),
                   [](TClassBuilder<TBRDBRichText>& b) {
                     b.Prop("AutoStretch", TPropKind::Boolean, &TBRDBRichText::AutoStretch,
                            &TBRDBRichText::SetAutoStretch)
                         .Def(0);
                     b.Publish({&TControl::PropertyPool()}, {"BiDiMode", "ParentBiDiMode", "Color", "Font"});
                     b.Field("DataField", TPropKind::WideString, &TBRDBRichText::DataField);
                   })

void TBRDBRichText::Prepare() {
  TBRCustomRichText::Prepare();
  // Looked up once here, not for each record. Without a data set the field stays null, and Print
  // then leaves the document as it is.
  field_ = dataSet_ ? dataSet_->FindField(DataField) : nullptr;
}

void TBRDBRichText::Unprepare() {
  field_ = nullptr;
  TBRCustomRichText::Unprepare();
}

void TBRDBRichText::Print(int offsetX, int offsetY) {
  // A continuing text keeps the record it started with.
  if (Finished && dynamic_cast<TBlobField*>(field_)) {
    const QByteArray bytes = field_->AsBytes();
    // Blob bytes that do not look like RTF are taken as UTF-8 plain text.
    if (RtfReader::looksLikeRtf(bytes)) SetRtf(bytes);
    else SetPlainText(QString::fromUtf8(bytes));
  }
  TBRCustomRichText::Print(offsetX, offsetY);
}
