#include "accounting/accounts/AccountsShippedForms.h"

#include "platform/rtl/Exception.h"

#include <QFile>
#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initAccountsShippedResources() { Q_INIT_RESOURCE(accountsshipped); }

namespace {

// The text of one area's file; an area the form leaves out is empty.
QString areaText(const QString& dir, const char* part, const char* area) {
  QFile f(QStringLiteral("%1/%2.%3.dfm").arg(dir, QLatin1String(part), QLatin1String(area)));
  if (!f.exists())
    return QString();
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("Sys Error: the shipped form part %1.%2 cannot be read")
                        .arg(QLatin1String(part), QLatin1String(area)));
  return QString::fromUtf8(f.readAll());
}

}  // namespace

TShippedDefinitions ShippedResourceForms(const QVector<TShippedResourceForm>& table, const QString& dir) {
  TShippedDefinitions d;
  for (const TShippedResourceForm& row : table) {
    TShippedFormDef f;
    f.Kind = row.Kind;
    f.OrvaId = row.OrvaId;
    f.Name = QStringLiteral("فرم استاندارد");
    f.FormDfm = areaText(dir, row.Part, "Form");
    f.MstHdrDfm = areaText(dir, row.Part, "MstHdr");
    f.DetHdrDfm = areaText(dir, row.Part, "DetHdr");
    f.DetDfm = areaText(dir, row.Part, "Det");
    f.DetFtrDfm = areaText(dir, row.Part, "DetFtr");
    f.MstFtrDfm = areaText(dir, row.Part, "MstFtr");
    if (f.MstHdrDfm.isEmpty() && f.DetDfm.isEmpty())
      throw Exception(
          QStringLiteral("Sys Error: the shipped form %1 is not in the program").arg(QLatin1String(row.Part)));
    d.Forms.push_back(f);
  }
  return d;
}

TShippedDefinitions AccountsShippedForms() {
  static std::once_flag once;
  std::call_once(once, initAccountsShippedResources);
  // The accounts tree's edit dialog, also the picker's account editor.
  static const QVector<TShippedResourceForm> table = {{108, 112, "AccTreeDlg"}};
  return ShippedResourceForms(table, QStringLiteral(":/accountsshipped"));
}
