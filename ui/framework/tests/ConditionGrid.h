// Screen forms of the reports whose grid columns carry their own
// conditions, as their tests and benchmarks store them: the detail part of
// a form definition holding one grid, whose columns name their fields and
// carry their controls' XML data ("_VQXML", as a conditions page writes
// it). Without the test framework, so that the benchmarks can use it too.
#pragma once

#include <QString>
#include <vector>

namespace condgrid {

// A grid column of the design: its field and the XML data of its control.
struct Col {
  const char* field;
  QString xml;
};

inline QString vq(const QString& attrs) { return QStringLiteral("<_VQXML %1/>").arg(attrs); }

// A string value of a DFM text.
inline QString dfmText(const QString& s) {
  QString t = s;
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The detail part: the grid `gridName`, `width` wide, over `dataSetDef` as
// the part names it ("Module.dsd_Name").
inline QString gridArea(const char* gridName, const QString& dataSetDef, int width, const std::vector<Col>& cols) {
  QString items;
  for (const Col& c : cols) {
    items += QStringLiteral("      item\n        Width = 80\n        _FieldName = '%1'\n").arg(QLatin1String(c.field));
    if (!c.xml.isEmpty())
      items += QStringLiteral("        XMLData = %1\n").arg(dfmText(c.xml));
    items += QStringLiteral("      end\n");
  }
  return QStringLiteral(
             "object Det: TZfdFrame\n  Width = %1\n  Height = 300\n"
             "  object %2: TZfdDBGrid\n    Left = 0\n    Top = 0\n    Width = %1\n"
             "    Height = 300\n    DataSetDef = %3\n    Columns = <\n%4>\n  end\nend\n")
      .arg(QString::number(width), QLatin1String(gridName), dataSetDef, items.left(items.size() - 1));
}

}  // namespace condgrid
