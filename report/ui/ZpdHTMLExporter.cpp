/*
 * Puts the user's choices around the base HTML export. ResetFlags fills the options from the
 * shared remembered record and then runs the dialog; a refusal sets the report's Cancelled flag,
 * which ExportDone reads before it opens or announces the file. StoreDocumentXML writes the
 * finished text and throws when that fails.
 */
#include "report/ui/ZpdHTMLExporter.h"

#include "report/ui/BandReport.h"
#include "report/ui/ZpdExportSupport.h"
#include "report/ui/ZpdHtmlExportDlg.h"

#include <QSaveFile>

TZpdHTMLExporter::TRemembered& TZpdHTMLExporter::Remembered() {
  static TRemembered remembered;
  return remembered;
}

void TZpdHTMLExporter::ResetFlags() {
  TZpdBaseHTMLExporter::ResetFlags();
  const TRemembered& m = Remembered();
  ShowFile = m.ShowFile;
  ExportMargins = m.ExportMargins;
  ExportImages = m.ExportImages;
  FilePerSubject = m.FilePerSubject;
  TCustomBandReport* r = OwnerReport();
  // The modes are fetched before the dialog runs, because its Load fills the mode list from
  // FileNameModes.
  if (r && ReportHandles(bool(r->OnGetHTMLFileNameModes))) r->OnGetHTMLFileNameModes(FileNameModes);
  if (ShowSettings()) {
    Remembered() = {ShowFile, ExportMargins, ExportImages, FilePerSubject};
  } else if (r) {
    r->Cancelled = true;
  }
}

bool TZpdHTMLExporter::ShowSettings() { return ExecuteZpdHtmlExportDlg(*this); }

void TZpdHTMLExporter::StoreDocumentXML() {
  TZpdBaseHTMLExporter::StoreDocumentXML();
  const QByteArray bytes = DocumentText.toUtf8();
  // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file of that
  // name intact.
  QSaveFile file(FileName);
  if (!(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()))
    throw Exception(QString::fromUtf8(SHtmlSaveError) + QStringLiteral("\r\r") +
                    QString::fromUtf8(SHtmlFileNameLine).arg(QChar(0x200F) + FileName) + u'\r' + file.errorString());
}

void TZpdHTMLExporter::ExportDone() {
  TZpdBaseHTMLExporter::ExportDone();
  TCustomBandReport* r = OwnerReport();
  if (r && r->Cancelled) return;
  if (ShowFile) ZpdExportFeedback().OpenFile(FileName);
  else
    ZpdExportFeedback().Inform(QString::fromUtf8(SHtmlSaved) + QStringLiteral("\r\r") +
                               QString::fromUtf8(SHtmlFileNameLine).arg(QChar(0x200F) + FileName));
}
