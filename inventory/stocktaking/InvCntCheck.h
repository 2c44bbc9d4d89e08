// The check of a stock-taking sheet before its registration (request
// 181): one InvCntError element per problem of the lines whose final count
// is not empty, so that the editor can show the goods with errors.
//
//   1  a line names a reference whose line has a batch, but no batch;
//   2  a line of batch-based goods names no batch;
//   3  a line of goods priced by specific identification counts less than
//      the system's stock of its goods (and batch) and names no reference;
//   4  goods counted by batch or reference leave a batch or reference with
//      stock in the warehouse uncounted (goods level: BatchCode and
//      PriceRefSeriesNum name it);
//   5  the reference line's goods, warehouse or batch differ from the line.
//
// The system's stock is the warehouse's lines from the start of the
// sheet's fiscal year to the sheet's date; a reference's stock is its
// incoming line with the lines that name it. The request only reads.
#pragma once

#include "inventory/stocktaking/InvCntRules.h"

class TModuleSeam;

inline constexpr int InvCntCheckReqNo = 181;
inline constexpr int InvCntReadFacility = 518;

void AddInvCntCheckRequest(TModuleSeam& seam);
