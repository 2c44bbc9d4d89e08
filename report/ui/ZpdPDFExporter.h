// The PDF export of printed output: each recorded page (a 96-dpi page
// picture) is drawn at scale 1 on one page of a PDF whose size is the
// picture's size in points; the result is one file, or one file per
// subject when the report names its subjects (OnGetHTMLFileName) and the
// user asks for it. Fonts are embedded and Persian is shaped by Qt's PDF
// writer; the information entries go into the Info dictionary (Title,
// Creator) and the XMP metadata (all of them, with the producer).
//
// Per-subject files come from one run: the report runs again with the
// filter attached, that run records its own pages and names its subjects
// page by page, and those pages are converted (never the preview's pages
// with another run's names, which could differ when the data changed).
// TZpdMailMaker derives from it and mails each document instead.
#pragma once

#include "report/ui/BRExportFilter.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

class QPdfWriter;
class QPainter;
class QBuffer;
class TPagePicture;
class TCustomBandReport;

// One PDF being written in memory.
class TZpdPdfDocument {
 public:
  struct TInfo {
    QString Title, Author, Subject, Keywords, Creator;
  };
  explicit TZpdPdfDocument(TInfo info);
  ~TZpdPdfDocument();
  // The page's size in points: pixels x 72 / 96, a half rounded up.
  static int PixelsToPoints(int pixels);
  void AddPage(const TPagePicture& page);
  int PageCount() const { return pages_; }
  bool HasPages() const { return pages_ > 0; }
  // Ends the document and gives its bytes; the document is empty again.
  QByteArray Finish();

 private:
  void reset();
  TInfo info_;
  int pages_ = 0;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
};

struct TZpdSubjectEntry {
  QString Name;
  bool Finalized = false;
};

class TZpdPDFExporter : public TBRExportFilter {
 public:
  explicit TZpdPDFExporter(const QString& fileName);
  ~TZpdPDFExporter() override;

  static constexpr int DefaultJPEGQuality = 90;
  static constexpr bool DefaultShowFile = true;

  QString FilterDescription() const override;
  QString FilterExtension() const override { return QStringLiteral("PDF"); }
  QString FilterName() const override;
  bool UsesRecordedPages() const override;
  bool RecordsPagesInRun() const override { return true; }
  void StartExport(int paperWidth, int paperHeight, TFont* font) override;
  void EndExportPage() override {}
  void FinishExport() override;
  void NewExportPage() override;

  // True when the user confirmed the settings.
  virtual bool ShowSettings();
  virtual void SaveDocument(TZpdPdfDocument& document, int pageNumber);
  virtual void ReportResult();
  virtual QString ProgressCaption() const;
  // The Creator entry: the application's name by its identifier.
  static QString AppKindCreatorName();

  QString Author, Subject, Title, Keywords;
  int JPEGQuality = DefaultJPEGQuality;
  bool ShowFile = DefaultShowFile;
  bool FilePerSubject = false;
  QStringList FileNameModes;
  int ChosenMode = 0;
  std::vector<TZpdSubjectEntry> SubjectNames;
  int FileCounter = 1;
  // True after a cancelled dialog or a stop: the export ends silently.
  bool Aborted = false;

 protected:
  TCustomBandReport* OwnerReport() const;
  // Outside DesignPreview, with the handler assigned.
  bool ReportHandles(bool assigned) const;
  void RenderPagesToPdf();
  TZpdPdfDocument::TInfo DocumentInfo() const;

 private:
  std::unique_ptr<class TZpdSubjectFiles> files_;
};

inline constexpr char SPdfSaveError[] = "خطا حين ذخيره فايل PDF";
inline constexpr char SPdfFileNameLine[] = "نام فايل: %1";
inline constexpr char SPdfErrorLine[] = "پيغام خطا: %1";
inline constexpr char SPdfSaved[] = "گزارش چاپي در %1 فايل PDF ذخيره گرديد.";
inline constexpr char SPdfProgress[] = "تشکيل و ذخيرهسازي فايلهاي PDF";
inline constexpr char SPdfProducer[] = "Orva PDF engine";
