/*
 * Answers a check request by testing the counted lines of one stock-taking sheet and writing an
 * error element for each problem found. The request handler makes sure that the sheet exists, then
 * hands its key to a checker that loads the sheet's warehouse and dates, its counted lines and the
 * matching stock. The sheet has to be loaded first, because the stock query needs its warehouse
 * and dates. Line problems come from a pass over the lines, uncounted places from comparing the
 * stock map with the set of counted places.
 */
#include "inventory/stocktaking/InvCntCheck.h"

#include "core/XMLUtils.h"
#include "inventory/stocktaking/InvCntRequests.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DOMDocument.h"
#include "server/ModuleSeam.h"
#include "server/VivURSrvDM.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using D = TDOMDocument;

// One counted line with what its checks need.
struct TChkLine {
  // Zero in Batch or Ref means that the line names none.
  int Key = 0, Mat = 0, Batch = 0, Ref = 0;
  qint64 Final = 0;
  bool BatchBased = false, SpecialDetect = false;
  // Tells a reference key whose line does not exist from one whose line merely has no batch.
  bool RefFound = false;
  int RefMat = 0, RefStock = 0, RefBatch = 0;
};

// Stock of one goods item per batch and reference (0: none).
using TChkPlace = std::pair<int, int>;

// Run builds this by position, so the order of the members matters. LineKey stays 0 for a
// goods-level error, and the last two members are filled for error 4 alone.
struct TChkError {
  int Mat = 0, ErrorNo = 0, LineKey = 0, BatchCode = 0;
  QString RefSeriesNum;
};

// Holds the state of a single run. The read steps only add to the containers, so a second Run on
// the same object would double the lines and the stock.
class TInvCntChecker {
 public:
  TInvCntChecker(DbConnection& read, int sheet) : read_(read), sheet_(sheet) {}

  std::vector<TChkError> Run() {
    readSheet();
    readLines();
    readStock();
    std::vector<TChkError> out;
    std::set<int> byPlace;  // goods counted by batch or reference
    for (const TChkLine& l : lines_) {
      if (l.Batch || l.Ref)
        byPlace.insert(l.Mat);
      // The tests are independent, so one line can give several errors: a line of batch-based
      // goods that names no batch, but a reference whose line has batch 3, gives both 1 and 2.
      if (l.Ref && l.RefBatch && !l.Batch)
        out.push_back({l.Mat, 1, l.Key});
      if (l.BatchBased && !l.Batch)
        out.push_back({l.Mat, 2, l.Key});
      if (l.SpecialDetect && !l.Ref && l.Final < stockOf(l.Mat, l.Batch))
        out.push_back({l.Mat, 3, l.Key});
      // Batches are compared only when the line names one; a missing batch is left to error 1.
      if (l.Ref && (!l.RefFound || l.RefMat != l.Mat || l.RefStock != stock_ || (l.Batch && l.RefBatch != l.Batch)))
        out.push_back({l.Mat, 5, l.Key});
    }
    // A place with stock that no counted line of its goods names.
    for (int mat : byPlace) {
      const auto places = stock_by_.find(mat);
      if (places == stock_by_.end())
        continue;
      for (const auto& [place, amount] : places->second) {
        // Only an exact zero is passed over, so a place with negative stock is reported too. Stock
        // with neither batch nor reference is the place (0, 0), reported with batch code 0 and an
        // empty series number.
        if (amount == 0 || counted_.count({mat, place.first, place.second}))
          continue;
        // A place counted by its batch alone covers its references when
        // the goods are not priced by specific identification.
        if (place.second && !special_.count(mat) && counted_.count({mat, place.first, 0}))
          continue;
        TChkError e{mat, 4, 0, batchCode(place.first), refSeriesNum(place.second)};
        out.push_back(e);
      }
    }
    // Errors were gathered by line and then by goods key; this brings them into goods code order.
    // Stability keeps the line errors of an item ahead of its error 4. The lookup with at() finds
    // every item, since each error's goods come from a counted line.
    std::stable_sort(out.begin(), out.end(),
                     [&](const TChkError& a, const TChkError& b) { return order_.at(a.Mat) < order_.at(b.Mat); });
    return out;
  }

 private:
  void readSheet() {
    auto cur = read_.query(QStringLiteral("select icart_StockKey, icart_Date from _InvCntArts where icart_Key = ?"),
                           {DbValue(sheet_)});
    if (!cur->next())
      throw Exception(QString::fromUtf8(SInvCntReqNoSheet));
    stock_ = cur->value(0).toInt();
    date_ = cur->value(1).toDateTime();
    cur.reset();
    fyStart_ = InvCntFiscalYearStart(read_, date_);
  }

  void readLines() {
    // The outer join to the reference keeps a line whose reference is missing, which error 5
    // needs. A line without a final count is left out entirely, so it does not count its place
    // either.
    auto cur = read_.query(
        QStringLiteral("select ictr_Key, ictr_MatKey, coalesce(ictr_InvBatchKey, 0), coalesce(ictr_PriceRefKey, 0), "
                       "ictr_CntFinal, mat_BatchBased, coalesce(mfp_PriceMethod, 0), r.itr_Key, r.itr_MatKey, "
                       "r.itr_StockKey, coalesce(r.itr_InvBatchKey, 0), mat_Code from _InvCntTranses inner join _Mats "
                       "on mat_Key = ictr_MatKey left outer join _MatFinPats on mfp_Key = mat_FinPatKey left outer "
                       "join _InvTranses r on r.itr_Key = ictr_PriceRefKey where (ictr_InvCntArtKey = ?) and "
                       "(ictr_CntFinal is not null) order by mat_Code, ictr_Key"),
        {DbValue(sheet_)});
    while (cur->next()) {
      TChkLine l;
      l.Key = cur->value(0).toInt();
      l.Mat = cur->value(1).toInt();
      l.Batch = cur->value(2).toInt();
      l.Ref = cur->value(3).toInt();
      l.Final = cur->value(4).toCurrency().raw();
      l.BatchBased = cur->value(5).toInt() != 0;
      l.SpecialDetect = cur->value(6).toInt() == 4;
      l.RefFound = !cur->isNull(7);
      l.RefMat = cur->value(8).toInt();
      l.RefStock = cur->value(9).toInt();
      l.RefBatch = cur->value(10).toInt();
      // emplace leaves a known key alone, so an item keeps the rank of its first line: lines of
      // goods 40, 40, 12 give 40 rank 0 and 12 rank 1.
      order_.emplace(l.Mat, int(order_.size()));
      if (l.SpecialDetect)
        special_.insert(l.Mat);
      // A final count of zero still enters the set, so a place counted as empty is not reported as
      // uncounted.
      counted_.insert({l.Mat, l.Batch, l.Ref});
      lines_.push_back(l);
    }
  }

  // The warehouse's stock per batch and, for goods priced by specific
  // identification, per reference, of the counted goods whose checks need
  // it: goods counted by batch or reference (error 4) and goods priced by
  // specific identification (error 3). Other goods read no stock.
  void readStock() {
    // The upper bound is the day after the sheet's date, exclusive, so lines with a time of day on
    // that date are included. An incoming line without a reference stands as its own reference,
    // which puts it in one group with the lines that name it.
    auto cur = read_.query(
        QStringLiteral("select itr_MatKey, coalesce(itr_InvBatchKey, 0), case when coalesce(mfp_PriceMethod, 0) = 4 "
                       "then coalesce(itr_PriceRefKey, itr_Key) else 0 end, sum(zsf_SignedAmount(itr_TransKind, "
                       "itr_Amount)) from _InvTranses inner join _Mats on mat_Key = itr_MatKey left outer join "
                       "_MatFinPats on mfp_Key = mat_FinPatKey where (itr_StockKey = ?) and (itr_Date >= ?) and "
                       "(itr_Date < ?) and itr_MatKey in (select ictr_MatKey from _InvCntTranses inner join _Mats c on "
                       "c.mat_Key = ictr_MatKey left outer join _MatFinPats cp on cp.mfp_Key = c.mat_FinPatKey where "
                       "(ictr_InvCntArtKey = ?) and (ictr_CntFinal is not null) and ((ictr_InvBatchKey is not null) "
                       "or (ictr_PriceRefKey is not null) or (cp.mfp_PriceMethod = 4))) group by itr_MatKey, "
                       "coalesce(itr_InvBatchKey, 0), case when coalesce(mfp_PriceMethod, 0) = 4 then "
                       "coalesce(itr_PriceRefKey, itr_Key) else 0 end"),
        {DbValue(stock_), DbValue::fromDateTime(fyStart_), DbValue::fromDateTime(TDateTime(int(date_) + 1)),
         DbValue(sheet_)});
    while (cur->next())
      stock_by_[cur->value(0).toInt()][{cur->value(1).toInt(), cur->value(2).toInt()}] += cur->value(3).toInt64();
  }

  // The goods' stock in the batch, or in all its batches for none.
  qint64 stockOf(int mat, int batch) const {
    const auto places = stock_by_.find(mat);
    qint64 sum = 0;
    if (places != stock_by_.end())
      for (const auto& [place, amount] : places->second)
        if (!batch || place.first == batch)
          sum += amount;
    return sum;
  }

  int batchCode(int batch) {
    return batch ? read_.scalar(QStringLiteral("select ib_Code from _InvBatches where ib_Key = ?"), {DbValue(batch)})
                       .toInt()
                 : 0;
  }
  QString refSeriesNum(int ref) {
    if (!ref)
      return QString();
    auto cur = read_.query(QStringLiteral("select iart_Series, iart_Num from _InvTranses inner join _InvArts on "
                                          "iart_ArtKey = itr_ArtKey where itr_Key = ?"),
                           {DbValue(ref)});
    // Series 2 and number 15 give "2/15"; a reference without a line gives an empty string.
    return cur->next() ? QStringLiteral("%1/%2").arg(cur->value(0).toInt()).arg(cur->value(1).toInt()) : QString();
  }

  DbConnection& read_;
  int sheet_;
  int stock_ = 0;
  TDateTime date_ = 0, fyStart_ = 0;
  std::vector<TChkLine> lines_;
  std::map<int, int> order_;
  std::set<int> special_;
  // Goods, batch and reference of each counted line, with 0 for none, in the same form as the keys
  // of the stock map so that the two can be compared.
  std::set<std::tuple<int, int, int>> counted_;
  std::map<int, std::map<TChkPlace, qint64>> stock_by_;
};

void icCheck(const TModuleSeam& seam, D& req, D& rep) {
  TVivURSrvDM& dm = seam.Accounting();
  const int sheet = GetXMLAttrInt(req.documentElement(), QStringLiteral("InvCntArtKey"));
  // The caller reads the sheet (its department and year).
  if (sheet <= 0 ||
      dm.ReadOnlyConnection()
              .scalar(QStringLiteral("select count(*) from _InvCntArts where icart_Key = ?"), {DbValue(sheet)})
              .toInt() != 1)
    throw Exception(QString::fromUtf8(SInvCntReqNoSheet));
  TDOMNode result = rep.documentElement();
  // The sheet has passed the test on the caller's connection before the checks read on the
  // unconfined one. Run returns its list by value, so the loop does not depend on the temporary
  // checker.
  for (const TChkError& e : TInvCntChecker(dm.UnconfinedReadOnlyConnection(), sheet).Run()) {
    TDOMNode el = result.appendElement("InvCntError");
    el.setAttribute(QStringLiteral("MatKey"), e.Mat);
    el.setAttribute(QStringLiteral("ErrorNo"), e.ErrorNo);
    if (e.LineKey)
      el.setAttribute(QStringLiteral("CntTransKey"), e.LineKey);
    if (e.ErrorNo == 4) {
      el.setAttribute(QStringLiteral("BatchCode"), e.BatchCode);
      el.setAttribute(QStringLiteral("PriceRefSeriesNum"), e.RefSeriesNum);
    }
  }
}

}  // namespace

// The handler keeps its own copy of the seam, so it does not rely on the reference passed in here.
void AddInvCntCheckRequest(TModuleSeam& seam) {
  seam.Request(InvCntCheckReqNo, InvCntReadFacility, [seam](int, D& req, D& rep) { icCheck(seam, req, rep); });
}
