// The voucher split's screen forms as its tests and benchmark store them:
// one grid over dsd_ArtSplit whose columns name their fields and carry
// their condition texts ("_VQXML", as the conditions page writes them).
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Literal.h"
#include "ui/framework/tests/ConditionGrid.h"

#include <QString>
#include <vector>

namespace artsplittest {

using condgrid::Col;
using condgrid::dfmText;
using condgrid::vq;

inline QString gridArea(const std::vector<Col>& cols) {
  return condgrid::gridArea("grd_Arts", QStringLiteral("ArtSplitDD_DM.dsd_ArtSplit"), 800, cols);
}

inline QString dateAttr(TDateTime d) { return QString::number(double(d), 'f', 0); }

}  // namespace artsplittest
