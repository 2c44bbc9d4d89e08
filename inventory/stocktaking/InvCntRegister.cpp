/*
 * Turns the differences between a counted sheet and the warehouse's stock into new inventory
 * sheets. The handler tests rights, lock, dates, kind and counterparty, then computes one
 * difference per counted place and finds a stock account for each goods pattern. Only then does it
 * write: the differences are cut into runs, and each run becomes a header, a counterparty line and
 * its stock lines, checked together and listed in the reply. The differences must be complete
 * before the first insert, because the new lines are themselves stock and would change the result.
 */
#include "inventory/stocktaking/InvCntRegister.h"

#include "accounting/vouchers/ArtApplyCheck.h"
#include "accounting/vouchers/ArtTransRule.h"
#include "client/RequestEval.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/InvSheetRules.h"
#include "inventory/stocktaking/InvCntRequests.h"
#include "inventory/stocktaking/InvCntRules.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/AccArtProcs.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using D = TDOMDocument;

// A kind whose menu position is 3 counts as disabled and is refused.
constexpr int kRegCountingClass = 4, kRegDisabledPosition = 3;
constexpr int kRegShortage = 38, kRegSurplus = 39;
// The role of a sheet's general counterparty line.
constexpr int kRegGenOpp = 0;

// Marked as not returning, so callers can test a value and carry on without an else branch.
[[noreturn]] void regBadAttr(const char* name) {
  throw Exception(QString::fromUtf8(ClosingInvArtRequests::SClosingBadAttr).arg(QLatin1String(name)));
}
int regInt(const TDOMNode& req, const char* name) { return ClosingInvArtRequests::SheetReqInt(req, name); }
QVariant regNum(const TDOMNode& req, const char* name) { return ClosingInvArtRequests::SheetReqNum(req, name); }
// Turns a key of zero or less into an empty value, so that an unused detail is not stored as a key
// of 0.
DbValue regKey(int key) { return key > 0 ? DbValue(key) : DbValue::fromVariant(QVariant()); }

// A place of stock: goods, batch, reference (0: none).
using TRegPlace = std::tuple<int, int, int>;

// One difference line of the new sheets.
struct TRegLine {
  // Order is the rank by goods code, used for sorting only; Pattern selects the stock account.
  int Mat = 0, Batch = 0, Ref = 0, Pattern = 0, Kind = 0, Order = 0;
  QString Code;
  // Carries no sign; Kind tells whether the amount comes in or goes out.
  qint64 Amount = 0;  // raw currency, positive
};

// The counted places of the sheet with their final counts and the stock
// that falls to each, as differences in goods code order.
std::vector<TRegLine> regDifferences(DbConnection& conn, int sheet, int stock, TDateTime date) {
  struct TCounted {
    QString Code;
    int Pattern = 0, Order = 0;
    bool Special = false;
    qint64 Final = 0, Stock = 0;
  };
  // One entry per distinct place, not per line, so that each place is compared with its stock
  // once.
  std::map<TRegPlace, TCounted> counted;
  {
    auto c = conn.query(
        QStringLiteral("select ictr_MatKey, coalesce(ictr_InvBatchKey, 0), coalesce(ictr_PriceRefKey, 0), "
                       "ictr_CntFinal, mat_Code, coalesce(mat_FinPatKey, 0), coalesce(mfp_PriceMethod, 0) from "
                       "_InvCntTranses inner join _Mats on mat_Key = ictr_MatKey left outer join _MatFinPats on "
                       "mfp_Key = mat_FinPatKey where (ictr_InvCntArtKey = ?) and (ictr_CntFinal is not null) order "
                       "by mat_Code, ictr_Key"),
        {DbValue(sheet)});
    while (c->next()) {
      // Lines that name the same place share an entry and their counts add up: counts of 3 and 4
      // give 7. Compared singly, each would be set against the whole stock.
      TCounted& k = counted[{c->value(0).toInt(), c->value(1).toInt(), c->value(2).toInt()}];
      // An empty code marks an entry just created. The size already includes it, so the first
      // place gets order 1, and since rows arrive by goods code the numbers follow that order.
      if (k.Code.isEmpty()) {
        k.Code = c->value(4).toString();
        k.Pattern = c->value(5).toInt();
        k.Special = c->value(6).toInt() == 4;
        k.Order = int(counted.size());
      }
      k.Final += c->value(3).toCurrency().raw();
    }
  }
  // The warehouse's stock of the counted goods per place, every state.
  {
    // The day after the date is the exclusive upper bound, so the whole of that day counts. For
    // goods priced by method 4, an incoming line without a reference is its own reference: a
    // receipt of 10 with key 70 and an issue of 4 naming 70 form one rest of 6.
    auto c = conn.query(
        QStringLiteral("select itr_MatKey, coalesce(itr_InvBatchKey, 0), case when coalesce(mfp_PriceMethod, 0) = 4 "
                       "then coalesce(itr_PriceRefKey, itr_Key) else 0 end, sum(zsf_SignedAmount(itr_TransKind, "
                       "itr_Amount)) from _InvTranses inner join _Mats on mat_Key = itr_MatKey left outer join "
                       "_MatFinPats on mfp_Key = mat_FinPatKey where (itr_StockKey = ?) and (itr_Date >= ?) and "
                       "(itr_Date < ?) and itr_MatKey in (select ictr_MatKey from _InvCntTranses where "
                       "(ictr_InvCntArtKey = ?) and (ictr_CntFinal is not null)) group by itr_MatKey, "
                       "coalesce(itr_InvBatchKey, 0), case when coalesce(mfp_PriceMethod, 0) = 4 then "
                       "coalesce(itr_PriceRefKey, itr_Key) else 0 end"),
        {DbValue(stock), DbValue::fromDateTime(InvCntFiscalYearStart(conn, date)),
         DbValue::fromDateTime(TDateTime(int(date) + 1)), DbValue(sheet)});
    while (c->next()) {
      const int mat = c->value(0).toInt(), batch = c->value(1).toInt(), ref = c->value(2).toInt();
      const qint64 amount = c->value(3).toCurrency().raw();
      // The counted line that names the place most closely takes it.
      for (const TRegPlace& p :
           {TRegPlace{mat, batch, ref}, TRegPlace{mat, batch, 0}, TRegPlace{mat, 0, ref}, TRegPlace{mat, 0, 0}}) {
        // With places (5, 2, 0) and (5, 0, 0) counted, a rest of goods 5 in batch 2 with reference
        // 70 goes to the first, and one in batch 3 to the second. A rest that matches none of the
        // four forms is dropped and makes no difference line.
        const auto it = counted.find(p);
        if (it != counted.end()) {
          it->second.Stock += amount;
          // Stopping at the first match gives each rest to one place; going on would count it
          // again under the wider ones.
          break;
        }
      }
    }
  }
  std::vector<TRegLine> lines;
  for (const auto& [place, k] : counted) {
    if (k.Final == k.Stock)
      continue;
    TRegLine l;
    // The counted reference is only a start: it is cleared below unless the line is a shortage of
    // goods priced by specific identification.
    std::tie(l.Mat, l.Batch, l.Ref) = place;
    l.Pattern = k.Pattern;
    l.Code = k.Code;
    l.Order = k.Order;
    l.Kind = k.Final > k.Stock ? kRegSurplus : kRegShortage;
    // The amount stays positive either way: a count of 7 against a stock of 10 is a shortage of 3,
    // a count of 0 against a stock of -2 a surplus of 2.
    l.Amount = k.Final > k.Stock ? k.Final - k.Stock : k.Stock - k.Final;
    // A surplus comes in as a rest of its own.
    if (l.Kind == kRegSurplus || !k.Special)
      l.Ref = 0;
    lines.push_back(l);
  }
  // The map runs by goods key, so the code order has to be restored before the lines are cut into
  // sheets.
  std::stable_sort(lines.begin(), lines.end(), [](const TRegLine& x, const TRegLine& y) { return x.Order < y.Order; });
  return lines;
}

// The stock account of each pattern for the warehouse.
struct TRegAccount {
  int Acc = 0;
  std::array<int, 5> Dets{};
};

// The difference lines of one sheet, each on its pattern's stock account.
std::vector<InvSheetRules::TNewSheetLine> regSheetLines(const std::vector<TRegLine>& lines, size_t from, size_t to,
                                                        const std::map<int, TRegAccount>& accounts,
                                                        const QString& inDesc, const QString& outDesc) {
  std::vector<InvSheetRules::TNewSheetLine> out;
  // Takes the half-open range from "from" up to but not including "to".
  for (size_t i = from; i < to; ++i) {
    // Throws for an unknown pattern, so the caller must have filled the map for all the lines
    // beforehand.
    const TRegAccount& a = accounts.at(lines[i].Pattern);
    InvSheetRules::TNewSheetLine l;
    l.Acc = a.Acc;
    l.Dets = a.Dets;
    l.Desc = lines[i].Kind == kRegSurplus ? inDesc : outDesc;
    l.Kind = lines[i].Kind;
    l.Mat = lines[i].Mat;
    l.Batch = lines[i].Batch;
    l.Ref = lines[i].Ref;
    l.Amount = Currency::fromRaw(lines[i].Amount);
    out.push_back(l);
  }
  return out;
}

// Every test of the request's own values stands before the first insert. The order also decides
// which message a request with several problems gets.
void regRegister(TVivURSrvDM& dm, TRowRules& rules, const TCntCaller& caller, const TDOMNode& req,
                 const TDOMNode& rep) {
  dm.need(InvCountingArtNewFacility);
  dm.need(InvArtAmountsFacility);
  const int sheet = regInt(req, "InvCntArtKey");
  // The lock is tested before the sheet is read, so the counts used below are read under it.
  InvCntNeedSheetLock(dm, caller, sheet);
  const int dept = regInt(req, "ArtDept");
  if (!dm.IsDeptAllowed(dept))
    dm.need(InvArtOtherDeptNewFacility);
  const double dateValue = GetXMLAttrFloat(req, QStringLiteral("ArtDate"));
  // Tested while still a floating-point number, because converting one that does not fit an int is
  // undefined in C++.
  if (dateValue < 1 || dateValue > 2958465)
    regBadAttr("ArtDate");
  // Drops the time of day: 45300.75 becomes 45300.
  const TDateTime date = TDateTime(int(dateValue));

  DbConnection& conn = dm.Connection();
  int stock = 0;
  TDateTime sheetDate = 0;
  {
    auto c = conn.query(QStringLiteral("select icart_StockKey, icart_Date from _InvCntArts where icart_Key = ?"),
                        {DbValue(sheet)});
    if (!c->next())
      throw Exception(QString::fromUtf8(SInvCntReqNoSheet));
    stock = c->value(0).toInt();
    sheetDate = c->value(1).toDateTime();
  }
  // The sheet and the new sheets lie in the session's fiscal year.
  const TDateTime fyStart = dm.RequestEval().SessionFYStart, fyEnd = dm.RequestEval().SessionFYEnd;
  // The end is exclusive: with a year from 45000 to 45365, day 45364 is the last one accepted.
  const auto inYear = [&](TDateTime d) { return int(d) >= int(fyStart) && int(d) < int(fyEnd); };
  // If either bound of the session's year is 0, this test is left out.
  if (fyStart != 0 && fyEnd != 0 && (!inYear(sheetDate) || !inYear(date)))
    throw Exception(QString::fromUtf8(SInvCntRegisterOutsideFY));
  // Whole days are compared, so the sheet's own day is allowed.
  if (int(date) < int(sheetDate))
    throw Exception(QString::fromUtf8(SInvCntRegisterEarlyDate));
  const int kind = regInt(req, "InvArtKind");
  {
    // An unknown kind and one of another class get the same answer, a bad attribute; a disabled
    // kind has a message of its own.
    auto c = conn.query(QStringLiteral("select iak_Class, coalesce(iak_PositionInMenu, 0) from _InvArtKinds where "
                                       "iak_Key = ?"),
                        {DbValue(kind)});
    if (!c->next() || c->value(0).toInt() != kRegCountingClass)
      regBadAttr("InvArtKind");
    if (c->value(1).toInt() == kRegDisabledPosition)
      throw Exception(QString::fromUtf8(SInvCntRegisterKindDisabled));
  }
  const int oppAcc = regInt(req, "OppAccKey");
  if (oppAcc <= 0)
    throw Exception(QString::fromUtf8(ClosingInvArtRequests::SClosingNoOpp));
  std::array<int, 5> oppDets{};
  // Builds the names OppDet1Key to OppDet5Key. The pointer is valid only until the end of this
  // statement, so it must not be kept in a variable.
  for (int i = 0; i < 5; ++i)
    oppDets[size_t(i)] = regInt(req, QStringLiteral("OppDet%1Key").arg(i + 1).toLatin1().constData());
  const int limit = regInt(req, "LmtdTransCount");
  if (limit < 0)
    regBadAttr("LmtdTransCount");
  // The protected and finally posted periods.
  TArtApplyCheck check(0, {}, false, false, dm.callerWriter());
  check.CheckStoredArt(conn, asDraft, date, dm.RequestEval().HasFacility(facChangeWorkingFY));

  // Has to run before the loop below inserts anything, since the stock query would pick up the new
  // lines.
  const std::vector<TRegLine> lines = regDifferences(conn, sheet, stock, date);
  std::map<int, TRegAccount> accounts;
  for (const TRegLine& l : lines)
    if (!accounts.count(l.Pattern)) {
      // The new entry is filled in place through the reference, once per pattern however many
      // lines share it.
      TRegAccount& a = accounts[l.Pattern];
      ClosingInvArtRequests::SheetStockAccount(conn, l.Pattern, stock, a.Acc, a.Dets);
    }

  TRequestEval* eval = &dm.RequestEval();
  // One header serves all the sheets; only its number changes from one to the next.
  InvSheetRules::TNewSheetHeader h;
  h.Kind = kind;
  h.Stock = stock;
  h.Series = regInt(req, "ArtSeries");
  h.Dept = dept;
  h.Date = date;
  h.InserterNum = eval->UserInf().Num;
  h.Desc = GetXMLAttrStr(req, QStringLiteral("ArtDesc"));
  h.OtherDesc = GetXMLAttrStr(req, QStringLiteral("ArtODesc"));
  h.RefNum = regNum(req, "ArtRefNum");
  h.InvRefNum = regNum(req, "InvArtRefNum");
  h.InvOtherNum = regNum(req, "InvArtONum");
  h.HasFacility = [eval](int f) { return eval->HasFacility(f); };
  const QVariant num = regNum(req, "InvArtNum");
  const QString oppDesc = GetXMLAttrStr(req, QStringLiteral("OppDesc")),
                oppODesc = GetXMLAttrStr(req, QStringLiteral("OppODesc")),
                inDesc = GetXMLAttrStr(req, QStringLiteral("InDesc")),
                outDesc = GetXMLAttrStr(req, QStringLiteral("OutDesc"));
  // Without a limit, one sheet takes all the lines. The lower bound of 1 keeps the step from being
  // zero when there are none.
  const size_t per = limit > 0 ? size_t(limit) : std::max<size_t>(lines.size(), 1);
  int sheetNo = 0;
  // Seven lines with a limit of 3 give the runs 0 to 2, 3 to 5 and 6 alone. Without differences
  // the loop does not run and the reply lists no sheet.
  for (size_t from = 0; from < lines.size(); from += per, ++sheetNo) {
    const size_t to = std::min(lines.size(), from + per);
    // A given number of 20 leads to 20, 21, 22; without one, each header goes in with an empty
    // number.
    h.Num = num.isNull() ? QVariant() : QVariant(num.toInt() + sheetNo);
    const InvSheetRules::TNewSheet made = InvSheetRules::InsertSheet(conn, rules, h);
    // The new sheet's key is bound twice, as the line's sheet and as its original sheet. The
    // values must follow the order of the question marks below: three keys, five details, two
    // descriptions.
    QVector<DbValue> opp{DbValue(made.ArtKey), DbValue(made.ArtKey), DbValue(oppAcc)};
    for (int d : oppDets)
      opp << regKey(d);
    opp << DbValue(oppDesc) << DbValue(oppODesc);
    conn.execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_OrgArtKey, tr_Order, tr_AccKey, tr_Det1Key, "
                                "tr_Det2Key, tr_Det3Key, tr_Det4Key, tr_Det5Key, tr_Desc, tr_OtherDesc, tr_InvKind, "
                                "tr_OwnerSW, tr_Deb, tr_Cre) values (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, %1, 2, 0, 0)")
                     .arg(kRegGenOpp),
                 opp);
    InvSheetRules::InsertSheetLines(conn, made.ArtKey, date, stock,
                                    regSheetLines(lines, from, to, accounts, inDesc, outDesc));
    // Gets only the sheet's key, so it must come after both the counterparty line and the stock
    // lines are stored.
    ArtTransRule::CheckArtLines(conn, made.ArtKey);
    const TDOMNode e = rep.appendElement("ASavedArtInf");
    e.setAttribute(QStringLiteral("ArtKey"), made.ArtKey);
    e.setAttribute(QStringLiteral("InvArtSeries"), h.Series);
    // Taken from the stored sheet, not from the header, whose number may be empty.
    e.setAttribute(QStringLiteral("InvArtNum"), made.Num);
    e.setAttribute(QStringLiteral("ArtNum"), made.ArtNum);
    e.setAttribute(QStringLiteral("ArtNumInDept"), made.ArtNumInDept);
  }
}

}  // namespace

// The handler runs after this call has returned, so it shares a copy of the caller data. The
// module and the row rules are held as plain pointers and must outlive the registered request.
void AddInvCntRegisterRequest(TModuleSeam& seam, const TCntCaller& caller) {
  TVivURSrvDM* dm = &seam.Accounting();
  TRowRules* rules = &seam.RowRules();
  auto c = std::make_shared<const TCntCaller>(caller);
  seam.Request(InvCntRegisterReqNo, InvCntRegisterFacility, [dm, rules, c](int, D& req, D& rep) {
    regRegister(*dm, *rules, *c, req.documentElement(), rep.documentElement());
  });
}
