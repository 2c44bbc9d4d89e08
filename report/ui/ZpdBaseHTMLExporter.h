// The HTML export of printed output. Unlike the PDF export it does not
// convert recorded pages: the report runs again with the filter attached
// and hands it every band (a positioned block, or a table row for a
// column-set row) and every printed control (text, picture, shape, table
// drawing). The document is a DOM; styles are gathered in banks that give
// equal styles one class. TZpdBaseHTMLExporter leaves the document's text
// in memory (DocumentText); TZpdHTMLExporter adds the dialog and the files.
//
// Data goes in only as text nodes and attribute values, which the writer
// escapes; numbers in CSS and SVG always use "."; the written HTML gives
// every non-void element an end tag.
#pragma once

#include "platform/xml/DOMDocument.h"
#include "report/ui/OrvaBRExporter.h"
#include "report/ui/ZpdHtmlBanks.h"

#include <QStringList>
#include <memory>

class TCustomBandReport;
class TBRCustomLabel;
class TBRFrame;
class TControl;
class TZpdSubjectFiles;

class TZpdBaseHTMLExporter : public TOrvaBRExporter {
 public:
  explicit TZpdBaseHTMLExporter(const QString& fileName);
  ~TZpdBaseHTMLExporter() override;

  QString FilterDescription() const override;
  QString FilterExtension() const override { return QStringLiteral("HTM"); }
  QString FilterName() const override;
  bool IsUnpaged() const override { return !Paged; }
  void StartExport(int paperWidth, int paperHeight, TFont* font) override;
  void EndExportPage() override;
  void NewExportPage() override;
  void ExportBand(TBRCustomBand* band) override;
  void ExportControl(TBRPrintable* control, const QString& text) override;
  void ExportFieldGrid(TBRPrintable* grid) override;
  void ExportDone() override;
  virtual void StoreDocumentXML();
  virtual void ResetFlags();

  int Zoom = 100;
  bool Paged = false;
  bool ShowFile = false;
  bool ExportMargins = false;
  bool ExportImages = true;
  bool FilePerSubject = false;
  bool DataMode = false;
  QStringList FileNameModes;
  int ChosenMode = 0;
  // The XML text of the HTML element after the export completed.
  QString DocumentText;
  // The HTML text of the document as written to a file.
  QString HtmlDocumentText() const;
  TDOMDocument& Document() { return *doc_; }

 protected:
  TCustomBandReport* OwnerReport() const;
  bool ReportHandles(bool assigned) const;
  // Completes the current file: style sheet, then StoreDocumentXML.
  virtual void CompleteFile();
  QString BaseFileName;
  int FileCounter = 0;

 private:
  void initDocument();
  void nextFileName();
  QString fontClass(TControl* c, bool tableBand);
  QString frameClass(const TBRFrame* frame);
  QString padClass(TBRPrintable* c);
  QStringList cellLineClasses(TBRPrintable* c);
  QString alignment(TAlignment a, bool rtl) const;
  bool directionOf(TControl* c, TDOMNode div) const;
  void addText(const TDOMNode& div, const QString& text);
  void addPicture(const TDOMNode& div, TBRPrintable* c, QStringList& style);
  QString len(double tenths) const;
  void writeStyleSheet();

  std::unique_ptr<TDOMDocument> doc_;
  TDOMNode body_, band_, pictureCell_;
  TColor bandColor_ = clWhite;
  bool rtl_ = false, tableBand_ = false, firstCell_ = false, freshFile_ = true;
  double topMargin_ = 0, pageWidth_ = 0;
  TFontBank fonts_;
  TLineBank lines_{TZpdLineKind::General}, topLines_{TZpdLineKind::Top}, bottomLines_{TZpdLineKind::Bottom};
  TPadBank pads_;
  std::unique_ptr<TZpdSubjectFiles> files_;
};

inline constexpr char SHtmlFilterDescription[] = "HTML document for web publishing";
inline constexpr char SHtmlFilterName[] = "HTML document";
