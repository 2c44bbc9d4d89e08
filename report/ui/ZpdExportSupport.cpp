/*
 * Supplies what the exporters share: distinct file names when each subject gets its own file,
 * replaceable hooks for user feedback and progress, and the registration of the HTML and PDF
 * filters. The hooks live in function-local statics, so they exist from first use, whatever the
 * start-up order.
 */
#include "report/ui/ZpdExportSupport.h"

#include "client/ui/MessageDlg.h"
#include "platform/ui/DesktopServices.h"
#include "report/ui/ZpdHTMLExporter.h"
#include "report/ui/ZpdPDFExporter.h"
#include "platform/rtl/SysUtils.h"

#include <mutex>

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

constexpr qsizetype kMaxNameBytes = 200;

TZpdExportProgressFactory& progressFactory() {
  static TZpdExportProgressFactory factory;
  return factory;
}

}  // namespace

QString CleanSubjectName(const QString& name) { return CleanFileNamePart(name, int(kMaxNameBytes)); }

TZpdSubjectFiles::TZpdSubjectFiles(const QString& chosenFile) {
  const QFileInfo info(chosenFile);
  const QString name = info.fileName();
  const QString suffix = info.suffix();
  extension_ = suffix.isEmpty() ? QString() : u'.' + suffix;
  base_ = extension_.isEmpty() ? name : name.left(name.indexOf(extension_));
  // QFileInfo gives "." as the path of a bare name; leaving the folder empty keeps such a name
  // bare.
  folder_ = chosenFile.contains(u'/') ? info.path() : QString();
}

// With base "visit", subject "A" and counter 7, finalized calls give visitA, then visitA-000007,
// then visitA-000007-2, each with the extension. Only paths handed out by this object are
// compared, not files on disk.
QString TZpdSubjectFiles::PathFor(const QString& subject, bool finalized, int counter) {
  const QString counterText = QStringLiteral("-%1").arg(counter, 6, 10, QChar(u'0'));
  QString name = base_ + subject;
  if (!finalized) name += counterText;
  auto full = [&](const QString& n) { return folder_.isEmpty() ? n + extension_ : folder_ + u'/' + n + extension_; };
  QString path = full(name);
  if (written_.contains(path)) path = full(name + counterText);
  for (int extra = 2; written_.contains(path); ++extra) path = full(name + counterText + QStringLiteral("-%1").arg(extra));
  written_.insert(path);
  return path;
}

TZpdExportFeedback& ZpdExportFeedback() {
  static TZpdExportFeedback feedback{
      [](const QString& path) { OpenUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())); },
      [](const QString& text) { ShowMessageDlg(text, mtInformation, MsgBtn(mbOK)); }};
  return feedback;
}

void SetZpdExportProgressFactory(TZpdExportProgressFactory factory) { progressFactory() = std::move(factory); }

// Returns null while no factory is set, so callers must be able to run without progress.
std::unique_ptr<IZpdExportProgress> CreateZpdExportProgress() {
  return progressFactory() ? progressFactory()() : nullptr;
}

void RegisterZpdExportFilters() {
  static std::once_flag once;
  // Repeated calls add nothing, so each filter is listed once.
  std::call_once(once, [] {
    ExportFilterLibrary().AddFilter(&CreateExportFilter<TZpdHTMLExporter>);
    ExportFilterLibrary().AddFilter(&CreateExportFilter<TZpdPDFExporter>);
  });
}
