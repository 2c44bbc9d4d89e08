#include "treasury/receipts/ReceiptsShippedForms.h"

#include "platform/rtl/Exception.h"
#include "server/ShippedResourceForms.h"

#include <QFile>
#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initReceiptsShippedResources() { Q_INIT_RESOURCE(receiptsshipped); }

namespace {

QString resourceText(const char* name) {
  QFile f(QStringLiteral(":/receiptsshipped/%1").arg(QLatin1String(name)));
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("Sys Error: the shipped part %1 is not in the program").arg(QLatin1String(name)));
  return QString::fromUtf8(f.readAll());
}

}  // namespace

TShippedDefinitions ReceiptsShippedForms() {
  static std::once_flag once;
  std::call_once(once, initReceiptsShippedResources);
  const QString plainList = resourceText("PlainList.Template.dfm");
  // The screen forms the generator made for the module's kinds.
  TShippedDefinitions d = ShippedResourceForms({}, QStringLiteral(":/receiptsshipped"));
  d.Templates.push_back({OpCentersPrnTemplateId, 0, QString::fromUtf8("فهرست مراکز عمليات مالي"), 219, 1, plainList});
  d.Templates.push_back(
      {AccPacksPrnTemplateId, 0, QString::fromUtf8("فهرست نهادهاي دريافت و پرداخت"), 221, 1, plainList});
  d.Templates.push_back({CFCDocsPrnTemplateId, 0, QString::fromUtf8("فهرست مدارك دريافت و پرداخت"), 225, 1, plainList});
  d.ColumnSets.push_back({OpCentersColumnSetId, OpCentersPrnTemplateId, QString::fromUtf8("فرم استاندارد"), 219, 1,
                          resourceText("OpCenters.ColumnSet.dfm")});
  d.ColumnSets.push_back({AccPacksColumnSetId, AccPacksPrnTemplateId, QString::fromUtf8("فرم استاندارد"), 221, 1,
                          resourceText("AccPacks.ColumnSet.dfm")});
  d.ColumnSets.push_back({CFCDocsColumnSetId, CFCDocsPrnTemplateId, QString::fromUtf8("فرم استاندارد"), 225, 1,
                          resourceText("CFCDocs.ColumnSet.dfm")});
  return d;
}
