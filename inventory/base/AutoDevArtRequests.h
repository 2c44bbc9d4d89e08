// The accounting voucher that clears deviation balances (request 192): the
// balances that the purchase deviation lines (or the consumption-rate
// deviation lines) of the chosen inventory sheets left on their accounts
// are moved, in one new voucher, to the goods' stock accounts (or to the
// cost factors and centres the delivered goods were charged to).
//
// The request names the sheets by their parameters, never by SQL text:
//
//   <Request ForOutDev="0" Date="45400" Desc=".." ODesc=".." Kind="0" State="1" Dept="1" RefNum="0">
//     <Sheets SingleFY="1" FYDate="45292" StDate="0" EndDate="0" StArtNum="0" EndArtNum="0"
//             AllDepts="0" Dept="1" AllStocks="1" Stock="0" Kinds="3,4"/>
//   </Request>
//
// Only operational and verified sheets count. The server sums the lines in
// one statement with its values bound, and saves the voucher under the
// rules every new accounting voucher keeps (the caller's rights to a new
// voucher and to its department, its date, the protection and final-posting
// dates, the numbering, leaf accounts of the voucher's department, the
// transaction control and balance of its lines); the system's flag for new
// vouchers decides whether it is operational (a draft for a user who may not
// make operational vouchers). The reply carries Key, Num
// and NumInDept. A refusal leaves nothing written.
#pragma once

class DbConnection;
class TDOMNode;
class TModuleSeam;

namespace AutoDevArtRequests {

enum : int { AutoDevArtReqNo = 192, FacAutoDevArt = 526 };

// A consumption-rate deviation of a delivery without a counterparty has no
// cost factor to go to ({sheet's voucher number}).
inline constexpr char SDevNoOppAccount[] =
    "سطر انحراف نرخ مصرف در برگه انبار مربوط به سند شماره %1 فاقد طرف حساب عمومي يا اختصاصي است و مانده آن قابل "
    "انتقال نيست.";
// The old request's condition text is not run.
inline constexpr char SDevWhereRefused[] = "Sys Error - Invalid Where";

void Register(TModuleSeam& seam);

}  // namespace AutoDevArtRequests
