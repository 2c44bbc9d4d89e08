// The voucher split's screen forms as its tests and benchmark store them:
// one grid over dsd_ArtSplit whose columns name their fields and carry
// their condition texts ("_VQXML", as the conditions page writes them).
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <vector>

namespace artsplittest {

inline QString u(const char* s) { return QString::fromUtf8(s); }

// A grid column of the design: its field and the XML data of its control.
struct Col {
  const char* field;
  QString xml;
};

inline QString vq(const QString& attrs) { return QStringLiteral("<_VQXML %1/>").arg(attrs); }

inline QString dfmText(const QString& s) {
  QString t = s;
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

inline QString gridArea(const std::vector<Col>& cols) {
  QString items;
  for (const Col& c : cols) {
    items += QStringLiteral("      item\n        Width = 80\n        _FieldName = '%1'\n").arg(QLatin1String(c.field));
    if (!c.xml.isEmpty())
      items += QStringLiteral("        XMLData = %1\n").arg(dfmText(c.xml));
    items += QStringLiteral("      end\n");
  }
  return QStringLiteral("object Det: TZfdFrame\n  Width = 800\n  Height = 300\n"
                        "  object grd_Arts: TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = 800\n"
                        "    Height = 300\n    DataSetDef = ArtSplitDD_DM.dsd_ArtSplit\n    Columns = <\n%1>\n  end\nend\n")
      .arg(items.left(items.size() - 1));
}

inline QString dateAttr(TDateTime d) { return QString::number(double(d), 'f', 0); }

}  // namespace artsplittest
