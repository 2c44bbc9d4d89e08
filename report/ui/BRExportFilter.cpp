/*
 * Keeps the list of export formats and builds the save dialog's file-type string from it.
 */
#include "report/ui/BRExportFilter.h"

#include <algorithm>

QString TBRExportFilter::FilterDescription() const { return QStringLiteral("Abstract non-working export filter"); }
QString TBRExportFilter::FilterName() const { return QStringLiteral("Abstract filter"); }
QString TBRExportFilter::FilterVendor() const { return QStringLiteral("VivUR"); }

void TBRExportFilterLibrary::AddFilter(TBRExportFilterClass filterClass) {
  // The name and extension are known only to an instance, so one is made with an empty file name
  // and dropped; a filter's constructor therefore runs at registration.
  const std::unique_ptr<TBRExportFilter> probe = filterClass(QString());
  filters_.push_back({filterClass, probe->FilterName(), probe->FilterExtension()});
}

void TBRExportFilterLibrary::RemoveFilter(TBRExportFilterClass filterClass) {
  // Entries match by name, not by factory; only the first match goes, and an unknown name changes
  // nothing.
  const QString name = filterClass(QString())->FilterName();
  const auto it = std::find_if(filters_.begin(), filters_.end(),
                               [&](const TBRExportFilterLibraryEntry& e) { return e.FilterName == name; });
  if (it != filters_.end()) filters_.erase(it);
}

QString TBRExportFilterLibrary::SaveDialogFilter() const {
  QString list = QStringLiteral("گزارش ذخيره شده (*.BRP)|*.BRP");
  // A filter "Text" with extension "txt" adds "|Text (*.txt)|*.txt".
  for (const TBRExportFilterLibraryEntry& e : filters_)
    list += QStringLiteral("|%1 (*.%2)|*.%2").arg(e.FilterName, e.Extension);
  return list;
}

TBRExportFilterLibrary& ExportFilterLibrary() {
  static TBRExportFilterLibrary library;
  return library;
}
