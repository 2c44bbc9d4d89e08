#include "accounting/ledgers/LedgerShippedForms.h"

#include "platform/rtl/Exception.h"

#include <QFile>
#include <mutex>

// Outside any namespace: the resource's initializer is a global function.
static void initLedgersShippedResources() { Q_INIT_RESOURCE(ledgersshipped); }

namespace {

QString partText(const QString& dir, const char* part, const char* area) {
  QFile f(QStringLiteral("%1/%2.%3.dfm").arg(dir, QLatin1String(part), QLatin1String(area)));
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("Sys Error: the shipped form part %1.%2 is not in the program")
                        .arg(QLatin1String(part), QLatin1String(area)));
  return QString::fromUtf8(f.readAll());
}

}  // namespace

const QVector<TLedgerShippedForm>& LedgerShippedFormTable() {
  // Kind, the maker id its preset names (client/SettingsPresets.inc), parts.
  static const QVector<TLedgerShippedForm> table = {
      {110, 114, "AccTrans"},
      // The in-process server's own form of the account operations.
      {110, 1036, "AccTrans"},
      {111, 75, "DetTrans"},
      {124, 83, "TransList", false},
      {127, 86, "TransSrch", false},
      {155, 110, "TransJrnl", false},
      {156, 111, "ArtJrnl", false},
      {157, 113, "DateJrnl", false},
      {158, 115, "AccLedger"},
      {159, 116, "AccArtLedger"},
      {160, 117, "DetLedger"},
      {161, 118, "DetArtLedger"},
      {162, 119, "AccDateLedger"},
      {163, 122, "DetDateLedger"},
      {164, 123, "AccSetDateLedger"},
      {165, 124, "DetSetDateLedger"},
      // The set brief ledgers: the members' grid, whose period columns the
      // screen adds from the templates.
      {199, 150, "AccSetBrfLedger", false},
      {200, 151, "DetSetBrfLedger", false},
      {237, 185, "AccDoc"},
      {238, 186, "DetDoc"},
      {248, 197, "AccDueDateLedger"},
      {249, 198, "DetDueDateLedger"},
      {250, 199, "AccSetDueDateLedger"},
      {251, 200, "DetSetDueDateLedger"},
      {256, 205, "AccSetBal"},
      {257, 206, "DetSetBal"},
      {264, 211, "DetTransDoc"},
      {298, 242, "AccSetDet"},
      {299, 243, "DetSetAcc"},
      {300, 244, "AccSetTrans"},
      {301, 245, "DetSetTrans"},
  };
  return table;
}

TShippedDefinitions ShippedPartsForms(const QVector<TShippedPartsForm>& table, const QString& dir) {
  TShippedDefinitions d;
  for (const TShippedPartsForm& row : table) {
    TShippedFormDef f;
    f.OrvaId = row.OrvaId;
    f.Kind = row.Kind;
    f.Name = QStringLiteral("فرم استاندارد");
    if (row.Header)
      f.MstHdrDfm = partText(dir, row.Part, "MstHdr");
    f.DetDfm = partText(dir, row.Part, "Det");
    d.Forms.push_back(f);
  }
  return d;
}

TShippedDefinitions LedgerShippedForms() {
  static std::once_flag once;
  std::call_once(once, initLedgersShippedResources);
  return ShippedPartsForms(LedgerShippedFormTable(), QStringLiteral(":/ledgersshipped"));
}
