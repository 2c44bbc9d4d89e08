/*
 * Turns the recorded pages of a report run into PDF files. StartExport resets the options and asks
 * the user, NewExportPage collects one subject entry per page, and FinishExport fetches the pages
 * from the report's printer, draws them into an in-memory document and saves it, once or at each
 * subject mark. Aborted links these steps: once set, the later ones do nothing of their own.
 * SubjectNames is indexed by page number less one, so its entries must stay in step with the
 * pages.
 */
#include "report/ui/ZpdPDFExporter.h"

#include "platform/ui/Forms.h"

#include "client/SysRoutines.h"
#include "client/ui/OrvaCltApp.h"
#include "platform/print/PagePicture.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdExportSupport.h"
#include "report/ui/ZpdPDFExportDlg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// The right-to-left mark, put before paths and system error texts so that Latin text does not
// upset the direction of the Persian message lines.
constexpr QChar kRLM(0x200F);

QString xmlEscape(const QString& s) { return s.toHtmlEscaped(); }

// XMP packet with every information entry, so that readers that take the
// metadata stream see what the Info dictionary cannot hold here.
QByteArray xmpFor(const TZpdPdfDocument::TInfo& info) {
  const QString x = QStringLiteral(
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
      "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
      " xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
      "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
      "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
      "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">%3</rdf:li></rdf:Alt></dc:description>\n"
      "<pdf:Keywords>%4</pdf:Keywords>\n"
      "<pdf:Producer>%5</pdf:Producer>\n"
      "<xmp:CreatorTool>%6</xmp:CreatorTool>\n"
      "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>");
  // The six values go in through one arg call, which replaces all markers in a single pass. With
  // chained calls, a title containing "%2" would be taken for a marker. Escaping keeps characters
  // such as "&" and "<" from breaking the XML.
  return x.arg(xmlEscape(info.Title), xmlEscape(info.Author), xmlEscape(info.Subject), xmlEscape(info.Keywords),
               QString::fromUtf8(SPdfProducer), xmlEscape(info.Creator))
      .toUtf8();
}

}  // namespace

// ---- TZpdPdfDocument ----

TZpdPdfDocument::TZpdPdfDocument(TInfo info) : info_(std::move(info)) {}
TZpdPdfDocument::~TZpdPdfDocument() { reset(); }

// Adding half the divisor before the integer division does the rounding: at 96 dpi, 794 pixels
// give (57168 + 48) / 96 = 596, where the exact value is 595.5. The product is 64-bit so that a
// large pixel count cannot overflow.
int TZpdPdfDocument::PixelsToPoints(int pixels) {
  return int((qint64(pixels) * 72 + TPagePicture::Dpi / 2) / TPagePicture::Dpi);
}

void TZpdPdfDocument::AddPage(const TPagePicture& page) {
  const QSize px = page.Size();
  const QPageSize size(QSizeF(PixelsToPoints(px.width()), PixelsToPoints(px.height())), QPageSize::Point, QString(),
                       QPageSize::ExactMatch);
  // The writer is created with the first page, so a document without pages produces no bytes.
  if (!writer_) {
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    // With the writer at the picture's own resolution and no margins, one device unit is one
    // picture pixel, which is why Play below can use the pixel size as its target.
    writer_->setResolution(TPagePicture::Dpi);
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setPageSize(size);
    writer_->setTitle(info_.Title);
    writer_->setCreator(info_.Creator);
    writer_->setDocumentXmpMetadata(xmpFor(info_));
    // Starting the painter opens the first page, so page size, margins and metadata have to be set
    // before it.
    painter_ = std::make_unique<QPainter>(writer_.get());
  } else {
    // The size applies to the page that newPage starts, so it is set first; this lets pages of
    // different sizes share a document.
    writer_->setPageSize(size);
    writer_->newPage();
  }
  page.Play(*painter_, QRectF(QPointF(0, 0), QSizeF(px)));
  ++pages_;
}

QByteArray TZpdPdfDocument::Finish() {
  // Ending the painter makes the writer complete the PDF. Bytes read from the buffer before this
  // would be a truncated file.
  if (painter_) painter_->end();
  QByteArray bytes = buffer_ ? buffer_->data() : QByteArray();
  reset();
  return bytes;
}

// The order matters: the painter draws on the writer and the writer writes to the buffer, so each
// goes before what it uses. The info stays, and the next AddPage starts a new document with the
// same entries.
void TZpdPdfDocument::reset() {
  painter_.reset();
  writer_.reset();
  buffer_.reset();
  pages_ = 0;
}

// ---- TZpdPDFExporter ----

TZpdPDFExporter::TZpdPDFExporter(const QString& fileName) : TBRExportFilter(fileName) {}
TZpdPDFExporter::~TZpdPDFExporter() = default;

QString TZpdPDFExporter::FilterDescription() const { return QStringLiteral("PDF"); }
QString TZpdPDFExporter::FilterName() const { return QStringLiteral("PDF"); }

TCustomBandReport* TZpdPDFExporter::OwnerReport() const { return dynamic_cast<TCustomBandReport*>(Report); }

// The caller passes whether its handler is set, which lets one test serve handlers of different
// types. Without a band report the answer is false.
bool TZpdPDFExporter::ReportHandles(bool assigned) const {
  const TCustomBandReport* r = OwnerReport();
  return r && !r->DesignPreview && assigned;
}

// False only when one file per subject is chosen and the report can name its subjects.
bool TZpdPDFExporter::UsesRecordedPages() const {
  const TCustomBandReport* r = OwnerReport();
  return !(FilePerSubject && r && ReportHandles(bool(r->OnGetHTMLFileName)));
}

QString TZpdPDFExporter::AppKindCreatorName() {
  const TOrvaCltApp* app = OrvaCltApp();
  return AppKindName(app ? app->AppId : 0);
}

// Author, title and the other options set here are defaults for the dialog and overwrite values
// from an earlier export, while Subject and Keywords keep theirs. The modes must be fetched before
// ShowSettings, since the dialog fills its combo from them.
void TZpdPDFExporter::StartExport(int paperWidth, int paperHeight, TFont* font) {
  TBRExportFilter::StartExport(paperWidth, paperHeight, font);
  FileNameModes.clear();
  SubjectNames.clear();
  TCustomBandReport* r = OwnerReport();
  TOrvaCltApp* app = OrvaCltApp();
  Author = app ? app->GetUserInf().Name : QString();
  Title = r ? r->ReportTitle : QString();
  ShowFile = DefaultShowFile;
  JPEGQuality = DefaultJPEGQuality;
  FilePerSubject = false;
  Aborted = false;
  if (r && ReportHandles(bool(r->OnGetHTMLFileNameModes))) r->OnGetHTMLFileNameModes(FileNameModes);
  if (!ShowSettings()) Aborted = true;
}

bool TZpdPDFExporter::ShowSettings() { return ExecuteZpdPDFExportDlg(*this); }

void TZpdPDFExporter::NewExportPage() {
  if (Aborted) return;
  TZpdSubjectEntry entry;
  TCustomBandReport* r = OwnerReport();
  if (r && ReportHandles(bool(r->OnGetHTMLFileName))) r->OnGetHTMLFileName(entry.Name, entry.Finalized, ChosenMode);
  entry.Name = CleanSubjectName(entry.Name);
  // An entry is added even when no handler gave a name; skipping one would shift the names of all
  // later pages.
  SubjectNames.push_back(entry);
}

// The base class is finished even after an abort; only the conversion is left out.
void TZpdPDFExporter::FinishExport() {
  TBRExportFilter::FinishExport();
  if (Aborted) return;
  RenderPagesToPdf();
}

QString TZpdPDFExporter::ProgressCaption() const { return QString::fromUtf8(SPdfProgress); }

TZpdPdfDocument::TInfo TZpdPDFExporter::DocumentInfo() const {
  // TInfo is filled by position and all its fields are strings, so a changed order would still
  // compile and put values under the wrong entries.
  return {Title, Author, Subject, Keywords, AppKindCreatorName()};
}

// Pages count from 1. With one file per subject, five pages with marks on 2 and 5 give two files,
// pages 1-2 and 3-5. With a mark on 2 only, pages 3-5 are saved after the loop under the entry of
// page 5.
void TZpdPDFExporter::RenderPagesToPdf() {
  TCustomBandReport* r = OwnerReport();
  TBRPrinter* source = r ? r->BRPrinter() : nullptr;
  if (!source) return;
  // The run's own wait form would stand over the conversion's.
  if (auto* wait = dynamic_cast<TForm*>(source->Preview())) wait->Hide();
  std::unique_ptr<IZpdExportProgress> progress = CreateZpdExportProgress();
  if (progress) progress->SetMessage(ProgressCaption());
  QCoreApplication::processEvents();
  TZpdPdfDocument document(DocumentInfo());
  files_ = std::make_unique<TZpdSubjectFiles>(FileName);
  FileCounter = 1;
  const int count = source->PageCount();
  for (int i = 1; i <= count; ++i) {
    if (std::unique_ptr<TPagePicture> page = source->FetchPage(i)) document.AddPage(*page);
    if (FilePerSubject && source->PageSubjectMark(i)) SaveDocument(document, i);
    // Stopping leaves the files already saved in place, drops the pages gathered since then and
    // skips the report of the result.
    if (progress && progress->Cancelled()) {
      Aborted = true;
      return;
    }
    if (progress) progress->SetProgress(count, i + 1);
    QCoreApplication::processEvents();
  }
  if (document.HasPages()) SaveDocument(document, count);
  // Releases the progress display before the closing message or the opened file appears.
  progress.reset();
  ReportResult();
}

// Writes the gathered pages to one file and leaves the document empty for the next subject. A page
// number outside SubjectNames gets an empty entry. Failure to open, write or commit throws, which
// ends the conversion.
void TZpdPDFExporter::SaveDocument(TZpdPdfDocument& document, int pageNumber) {
  QString path = FileName;
  if (FilePerSubject) {
    const bool known = pageNumber >= 1 && pageNumber <= int(SubjectNames.size());
    const TZpdSubjectEntry entry = known ? SubjectNames[size_t(pageNumber - 1)] : TZpdSubjectEntry{};
    if (!files_) files_ = std::make_unique<TZpdSubjectFiles>(FileName);
    path = files_->PathFor(entry.Name, entry.Finalized, FileCounter);
    ++FileCounter;
  }
  const QByteArray bytes = document.Finish();
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed save
  // leaves an existing file as it was.
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
  if (!written)
    throw Exception(QString::fromUtf8(SPdfSaveError) + QStringLiteral("\r\r") +
                    QString::fromUtf8(SPdfFileNameLine).arg(kRLM + path) + u'\r' +
                    QString::fromUtf8(SPdfErrorLine).arg(kRLM + file.errorString()));
}

void TZpdPDFExporter::ReportResult() {
  // The counter starts at 1 and goes up after each subject file, so after two files it is 3 and
  // the count is 2. A single-file export never raises it, and its 1 is already the count.
  const int files = FilePerSubject ? FileCounter - 1 : FileCounter;
  if (!ShowFile || FilePerSubject)
    ZpdExportFeedback().Inform(QString::fromUtf8(SPdfSaved).arg(files) + QStringLiteral("\r\r") +
                               QString::fromUtf8(SPdfFileNameLine).arg(kRLM + FileName));
  else
    ZpdExportFeedback().OpenFile(FileName);
}
