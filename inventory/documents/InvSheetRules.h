// The write path of inventory sheets. The client reads and writes a sheet
// through two views: nv_InvArts (the voucher with its sheet header) and
// nv_InvTranses (a voucher line with its goods line). Their rows are stored
// here in the tables beneath, as the views' own triggers would:
//
//   - a header becomes an inventory voucher (art_OwnerSW 2, kind and state 0
//     and version 1 unless given) written through the voucher rules
//     (protected dates, numbering by date), then its _InvArts row; an empty
//     sheet number takes the next one of its kind, series, fiscal year and,
//     for a kind numbered by warehouse, warehouse, under the numbering lock;
//   - a goods line becomes a voucher line of the sheet (tr_OwnerSW 2,
//     tr_InvKind 1) and its _InvTranses row, which follows the voucher's key
//     and date;
//   - new keys and numbers travel back to the client, so nested rows link to
//     their new parents.
//
// Every goods line the write stores passes the line rules the editor
// runs before it posts one (InvLineRules.h), with the caller's facilities,
// and without facility 497 a line of any class but 6 is neither added nor
// deleted, nor are its amounts and keys changed; the counterparty and
// deviation lines keep the turnover control of their accounts and details,
// and a free line carries one amount, on a sheet past draft a non-zero one.
// Only a draft sheet changes, and after every write of lines the stock of
// the goods and warehouses it touched may not fall below zero at any point
// of the fiscal year, in the order of date, voucher number, line order and
// key, nor may a line's amount less its returns, nor the price of a line
// less its amount adjustments; a line's minor unit is one of its goods'
// minor units. A change or deletion of a sheet carries the version it
// read. Refusals raise the names the client's error tables translate.
//
// A goods request (_InvPreArts with its _InvPreTranses lines) another
// session edits changes neither itself nor its lines, nor goes; a request
// line's inserter, confirmer (while confirmed) and modifier are the
// caller's, whatever the client wrote.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class DbConnection;
class TRowRules;

inline constexpr char InvArtsView[] = "nv_InvArts";
inline constexpr char InvTransesView[] = "nv_InvTranses";
inline constexpr char SMultipleInvArts[] = "Sys Error: Can not insert multiple nv_InvArt.";

// The role of a voucher line of an inventory sheet (tr_InvKind); a free
// counterparty line has none.
enum TInvLineKind : int {
  ilkGeneralOpp = 0,
  ilkStock = 1,
  ilkDedicatedOpp = 2,
  ilkPurchaseDeviation = 3,
  ilkRateDeviation = 4,
  ilkEstimatedToActual = 5,
};

// Who writes, as the server module sees the caller of the write it
// serves. Without a caller (the server's own writes) no user is stamped and
// no session's lock is asked about.
struct TSheetCaller {
  // The caller's user number; -1: none.
  std::function<int()> UserNum;
  // Whether another session holds the sheet's edit lock (kind 3 on the
  // voucher's key), and who: user and computer, separated by a return.
  std::function<bool(int artKey, QString& holder)> LockedByOther;
  // Whether the caller holds a facility; without it (the server's own
  // writes) every facility is held.
  std::function<bool(int facility)> HasFacility;
  // Whether the apply says the user went on past the goods' limits the
  // editor reported; without it the write is taken as confirmed.
  std::function<bool()> AmountsConfirmed;
  // Whether another session holds a goods request's edit lock (kind 2 on
  // ipart_Key), and who, as LockedByOther tells it.
  std::function<bool(int preArtKey, QString& holder)> RequestLockedByOther;
};

// Another session edits the sheet: {user, computer}.
inline constexpr char SInvArtEditLockedByOther[] = "_InvArtEditLockedByOther";
// Another session edits the goods request: {user, computer}.
inline constexpr char SInvPreArtEditLockedByOther[] = "_InvPreArtEditLockedByOther";

namespace InvSheetRules {

// The view rules, and the rules on the voucher lines of sheets. rules must
// outlive what it is given: the view rules write the voucher through the
// voucher rules found there. The server stamps the inserter and modifier
// from caller, whatever the client sent.
void AddRules(TRowRules& rules, TSheetCaller caller = {});

// Removes a stored sheet of any state (its voucher's key and stored date)
// with its lines and counterparty lines, through the voucher rules found in
// rules (protected and finally posted periods, numbering); the stock of its
// goods and warehouses is judged again. The caller judged the rights.
void RemoveSheet(DbConnection& conn, TRowRules& rules, int artKey, TDateTime date);

// Gives a stored draft sheet (its voucher's key) another date, as a save
// of its header's date does: the voucher through the voucher rules found in
// rules (protected dates, numbering by date) at its next version, by
// modifier (null: none), its lines following; without facility 494 (as
// hasFacility tells) not before the latest sheet of its department. The
// stock of its goods is judged with the rest of the transaction's writes.
// A date outside the fiscal year of the stored one is refused. The caller
// judged the rights and the periods.
inline constexpr char SInvArtRedateOtherFY[] = "تاريخ جديد برگه بايد در همان سال مالي تاريخ فعلي آن باشد.";
void RedateSheet(DbConnection& conn, TRowRules& rules, int artKey, TDateTime date,
                 const std::function<bool(int facility)>& hasFacility, const QVariant& modifier);

// The fiscal year a date falls in, as the books' start gives them:
// [first day, next year's first day).
std::pair<TDateTime, TDateTime> FiscalYearOf(DbConnection& conn, TDateTime date);

// A draft sheet the server makes itself, several in one transaction (the
// view takes one header a write).
struct TNewSheetHeader {
  int Kind = 0, Stock = 0, Center = 0, Series = 0, Dept = 0, InserterNum = -1;
  TDateTime Date = 0;
  QVariant Num;  // null: the next of the scope
  QString Desc, OtherDesc;
  QVariant RefNum, InvRefNum, InvOtherNum;  // numbers; null when empty
  // The writer's facilities, as the view's caller gives them.
  std::function<bool(int facility)> HasFacility;
};
struct TNewSheet {
  int ArtKey = 0, Key = 0, Num = 0, ArtNum = 0, ArtNumInDept = 0;
};

// Writes the header as the view's insert does: the voucher through the
// voucher rules found in rules (protected dates, numbering by date), then
// its sheet, numbered as given (refused when taken) or the next one of its
// kind, series, fiscal year and, by kind, warehouse.
TNewSheet InsertSheet(DbConnection& conn, TRowRules& rules, const TNewSheetHeader& h);

// A goods line the server makes itself on a sheet, with the stock account
// its voucher line posts to. Keys of 0 are none.
struct TNewSheetLine {
  int Acc = 0;
  std::array<int, 5> Dets{};
  QString Desc;                               // the voucher line's
  int Kind = 0, Mat = 0, Batch = 0, Ref = 0;  // Ref: the line it takes its price from
  Currency Amount, Price;
  QString Serial;     // empty: none
  Currency Deb, Cre;  // its stock voucher line's, when the writer priced it
};

// Writes the lines on the stored sheet of the voucher artKey (its date and
// warehouse given), a few hundred rows a statement: each line's stock
// voucher line (tr_InvKind 1, naming the voucher as its origin, with the
// line's Deb and Cre) ordered trBase + its number from 1, then its goods
// line, which names that voucher
// line, ordered itrBase + itrStep times its number, counterparty kind 1, no
// estimated price. The caller runs the voucher's line rules afterwards.
void InsertSheetLines(DbConnection& conn, int artKey, TDateTime date, int stock,
                      const std::vector<TNewSheetLine>& lines, int trBase = 0, int itrBase = 0, int itrStep = 1);

}  // namespace InvSheetRules
