// The main account and five details a goods financial pattern gives a line
// for its warehouse and centre: the pattern's row of the purpose (stock,
// purchase deviation, consumption-rate deviation) for the warehouse, else
// its row for all warehouses; the warehouse's and the centre's own detail
// accounts stand in for the details the row names for them.
//
//   int acc = 0, dets[5] = {};
//   TMatFinPatStockFinder::Find(patternKey, stockKey, centerKey, 0, acc, dets);
//
// Raises the pattern's messages when it has no row or lacks a detail.
#pragma once

inline constexpr char SMatFinPatNotSet[] = "الگوي عمليات مالي (انبار) براي اين كالا تعيين نشده است.";
inline constexpr char SMatFinPatNoRow[] =
    "الگوي عمليات مالي كالا فاقد حساب و تفصيليهاي اصلي از نوع \"%s\" براي انبار \"%s\" (يا تمام انبارها) ميباشد.";
inline constexpr char SMatFinPatNoStockDet[] =
    "در الگوي عمليات مالي كالا، حساب و تفصيليهاي اصلي از نوع \"%s\" فقط براي انبارهاي داراي تفصيلي قابل استفاده "
    "است. انبار انتخاب شده، \"%s\" فاقد تفصيلي ميباشد.";
inline constexpr char SMatFinPatNoCenterDet[] =
    "در الگوي عمليات مالي (انبار) كالا، حساب و تفصيليهاي اصلي از نوع \"%s\" فقط براي مراكز داراي تفصيلي قابل "
    "استفاده است. مركز انتخاب شده، \"%s\" فاقد تفصيلي ميباشد.";

class TMatFinPatStockFinder {
 public:
  // kind: the row's purpose (mfpst_Kind) 0 stock, 1 purchase deviation,
  // 2 consumption-rate deviation. Keys not stored read 0.
  static void Find(int patternKey, int stockKey, int centerKey, int kind, int& accKey, int (&detKeys)[5]);
};
