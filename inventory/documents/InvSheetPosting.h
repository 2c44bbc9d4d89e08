// The prices and voucher amounts a sheet carries while it is operational.
//
// Post prices every line whose price the system computes, in the order of
// the sheet's lines, over the operational lines of its goods that come
// before the sheet in its fiscal year (date, voucher number, line order,
// key) and the sheet's own earlier lines:
//
//   - the outgoing kinds (issues 6-11, returns of the previous period's
//     receipts 24-29, end stock 36, count shortage 38, transfers 44 and 45)
//     by the costing method of the goods' pattern: 0 the average over all
//     warehouses, 1 the average of the line's warehouse, 2 LIFO and 3 FIFO
//     over what is left of the earlier incoming lines of the warehouse, 4
//     its share of what is left of its price reference (after the
//     corrections and the takers before it; no more than is left);
//   - current-period returns (12-23) and amount adjustments (49, 50) as
//     their share of the line they name;
//   - the counter side of a transfer (46) as its share of its transfer line.
//
// Under LIFO, FIFO and price reference a price correction (40-42), a
// return of a receipt (12-17) or a decrease of one (49) reaches the lines
// that left the stock with part of that receipt before it: the sheet gets
// an effect line (43, 48, 51) on each, of no amount, itr_DiffRefKey the
// taking line, itr_EffSrcKey the change, whose price is the fall of the
// taking line's price: a correction's share by the amount taken (the
// remainder keeps the rest); for a return or decrease of more than is
// left, the difference between the line's price and what the rest cost
// from the other remainders. Its voucher line is on the taking line's
// stock account, its dedicated counterparty on the taking line's
// counterparty. By price reference a return or decrease takes no more
// than is left of its line. The averages take a change into the average
// of the lines after it and write no effect line.
//
// It then writes the voucher: each goods line's stock account carries the
// line's value on its side (debit for what comes in), at the standard
// price of the sheet's date for a line with a deviation line, which takes
// the difference; a dedicated counterparty carries its line's value on the
// other side, the general counterparty the sum of the lines that name it.
// A transfer with a price change leaves the difference to its own
// counterparty. The voucher must balance. Unpost removes the sheet's
// effect lines, empties the computed prices and writes the voucher as the
// draft's save leaves it: the lines of entered prices keep their amounts.
//
// Both lock the sheet's goods first (a second posting or save of them
// waits), and read and write in a fixed number of statements per 500 lines
// and goods, with every value bound. Refusals raise the names the client's
// error tables translate, naming the goods or the other sheet.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <utility>
#include <vector>

class DbConnection;

// A later operational line of the same goods has a price computed over this
// sheet's lines: {goods code\rsheet series/number\rvoucher number}.
inline constexpr char SInvArtLaterCostedLine[] = "_InvArtLaterCostedLine";
// Operational lines of another sheet lean on this sheet's lines
// ({sheet series/number\rvoucher number}).
inline constexpr char SInvArtUsedByLater[] = "_InvArtUsedByLater";
// The operational stock does not cover an outgoing line ({goods code}).
inline constexpr char SInvArtOpStockShort[] = "_InvArtOpStockShort";
// The line a price is taken from is on a draft and has no price yet
// ({goods code}).
inline constexpr char SInvArtRefPriceUnknown[] = "_InvArtRefPriceUnknown";
// An outgoing line of specific identification without its price reference
// ({goods code}).
inline constexpr char SInvArtNoPriceRef[] = "_InvArtNoPriceRef";
// A line names the general counterparty the sheet does not have.
inline constexpr char SInvArtNoGenOpp[] = "_InvArtNoGenOpp";
// A line names a dedicated counterparty it does not have ({goods code}).
inline constexpr char SInvArtNoDedOpp[] = "_InvArtNoDedOpp";
// A line with a deviation line of goods without a standard price on the
// sheet's date ({goods code}).
inline constexpr char SInvArtNoStdPrice[] = "_InvArtNoStdPrice";

namespace InvSheetPosting {

// Whether the system computes a line's price on posting.
bool PriceComputed(int transKind);

// The statements Post and Unpost ran, for the benchmark and the tests.
int StatementCount();

// The fiscal year of a date, end exclusive.
std::pair<TDateTime, TDateTime> FiscalYear(DbConnection& conn, TDateTime date);

// The decimals an inventory price keeps.
int PriceFrac(DbConnection& conn);

// Prices and posts a draft sheet (its voucher's key, stored date and
// number); the caller judged rights and state and sets the state.
void Post(DbConnection& conn, int artKey, TDateTime date, int artNum);

// An outgoing line priced by its goods' costing method that a server is
// about to write (Ref: its price reference under specific identification).
struct TNewOutgoing {
  int Kind = 0, Mat = 0, Stock = 0, Method = 0, PriceRef = 0;
  Currency Amount;
  QString MatCode;
};
// Their prices, in their order, as Post gives them once they are the lines
// of the sheet at the place (date, voucher number): over the earlier
// operational lines of their goods, which are locked first. Refuses as
// Post does. So a server writes such lines with their prices and voucher
// amounts at once.
std::vector<Currency> PriceNewLines(DbConnection& conn, TDateTime date, int artNum,
                                    const std::vector<TNewOutgoing>& lines);

// For a draft sheet the server wrote with every line's final price and
// every voucher amount (the goods of its lines locked before their stock
// was read): what Post refuses besides its pricing. A later operational
// line of the goods ({goods key, warehouse key} of each line) priced over
// the sheet's place, and a voucher that does not balance.
void CheckPricedSheet(DbConnection& conn, int artKey, TDateTime date, int artNum,
                      const std::vector<std::pair<int, int>>& places);

// Writes a draft sheet's voucher from its lines as the draft's save leaves
// it: each line with an entered price carries it on its stock account and
// its counterparty (the general one the sum of its lines); the computed
// prices of a draft are empty. For a server write that changes a draft's
// prices. Lines and voucher in a fixed number of statements per 500.
void WriteDraftVoucher(DbConnection& conn, int artKey, TDateTime date);

// Refuses when a later operational line depends on the sheet (an effect
// line on one of its lines among them), then removes its effect lines and
// empties the computed prices and the amounts that came from them.
void Unpost(DbConnection& conn, int artKey, TDateTime date, int artNum);

}  // namespace InvSheetPosting
