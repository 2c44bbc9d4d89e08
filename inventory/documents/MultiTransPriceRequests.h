// Request 331: the price of one incoming line of a draft sheet, set from
// one fixed unit price or from its goods item's normal price. The
// inventory line list sends one request per marked line
// (InvMultiTransPriceMngr.h).
//
//   <Req Kind="0" Price="1250" Key="77" MatKey="12" Frac="0"/>
//   reply: <Rep/> priced; <Rep NormErr="1"/> the goods item has no normal
//   price, nothing changed
//
// The server judges the stored line whatever the client tested: facility
// 1247 and full use of the inventory module; a line of a draft sheet of
// one of the accepted kinds, the sheet open in no other session (the
// client only tests the lock: a sheet opened between its test and the
// request is refused here). The price is the amount times the unit price
// at Frac + 2 decimals; the line is written through the sheets' write path
// (nv_InvTranses, InvSheetRules.h) and the draft's voucher follows
// (InvSheetPosting::WriteDraftVoucher), in the request's one transaction.
#pragma once

class TModuleSeam;

namespace MultiTransPriceRequests {

enum : int {
  MultiTransPriceReqNo = 331,
  FacMultiTransPrice = 1247,
  // The software kind whose full use the request needs (inventory).
  MultiTransPriceSW = 2,
};

// The pricing modes of the request's Kind.
enum TMultiPriceKind : int { mpkFixedUnitPrice = 0, mpkNormalPrice = 1 };

inline constexpr char SMultiPriceNormErrAttr[] = "NormErr";
inline constexpr char SMultiPriceLineMissing[] = "رخداد انبار يافت نشد (يا حذف شده است).";
inline constexpr char SMultiPriceBadRequest[] = "Sys Error - Invalid Multi Price Request";
inline constexpr char SMultiPriceNotAccepted[] =
    "هيچيک از رخدادهاي انتخاب شده قابل تعيين بها نيستند. رخدادها بايد پيشنويس و از انواع ورود، برگشت خروج دوره قبل، "
    "موجودي ابتداي دوره، مازاد انبارگرداني، طرف نقل و انتقال با تغيير بها باشند.";

// The kinds whose lines the run prices: receipts 0-5, returns of the
// previous period's issues 30-35, opening stock 37, count surplus 39 and
// the counter side of a transfer with a price change 47.
bool MultiPriceKindAccepted(int transKind);

// Registers the request on the accounting server module.
void Register(TModuleSeam& seam);

}  // namespace MultiTransPriceRequests
