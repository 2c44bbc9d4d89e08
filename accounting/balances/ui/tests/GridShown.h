// What a balance screen's grid shows in the column of a field on the
// current row: as a plain number text, and as the amount it reads.
#pragma once

#include "controls/ZfdDBGrid.h"
#include "platform/rtl/Currency.h"
#include "platform/testkit/ShownText.h"

#include <QString>
#include <optional>

namespace balgrid {

inline QString ShownIn(TZfdDBGrid* grid, const char* field) {
  for (int i = 0; i < grid->Columns()->Count(); ++i)
    if (TZfdColumn* c = grid->ZfdColumns(i); c->FieldName().compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
      return testkit::ShownNumberText(c->DisplayText());
  return QStringLiteral("no column of ") + QLatin1String(field);
}

// The amount the column shows; none when its text is no amount.
inline std::optional<Currency> ShownAmountIn(TZfdDBGrid* grid, const char* field) {
  Currency read;
  if (!Currency::tryFromString(ShownIn(grid, field), read))
    return std::nullopt;
  return read;
}

}  // namespace balgrid
