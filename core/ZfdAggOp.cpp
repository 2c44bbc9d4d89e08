/*
 * Builds the table of value names once; they follow the enumerators' order.
 */
#include "core/ZfdAggOp.h"

const TEnumInfo& ZfdAggOpInfo() {
  static const TEnumInfo info{QStringLiteral("TZfdAggOp"),
                              {"aoNone", "aoSum", "aoCount", "aoAvg", "aoMax", "aoMin", "aoMSSum", "aoMSCount"}};
  return info;
}
