// The goods amounts a sheet's save (or removal) brings in or takes away,
// one record per goods item, and the check of the resulting stock, open
// requests, reservations and open proformas against the goods' limits
// (minimum, minimum saleable, reorder point, maximum). A breach stops the
// save, or asks the user when every breached limit is one the user may go
// past.
//
//   TInvMatAmntList list(...);
//   list.AddMatAmount(mat, kind, amount, /*remove*/ false, reserved, TMatAmntKind::Stock);
//   list.CtrlMatsAmountRange(fiscalYearStart);
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TClientDataSet;
class TDataSet;

// What a line is (the amounts it moves and what it fulfils).
enum class TMatAmntKind {
  Stock = 0,         // a stock movement
  StockFromReq = 1,  // a stock movement made from a request line
  Req = 2,           // a request line
  ReqFromProforma = 3,
  StockFromProforma = 4,
  Proforma = 5,
};

inline constexpr char SMatAmntNegative[] = "موجودي كالا منفي ميشود.";
inline constexpr char SMatAmntAboveMax[] = "موجودي كالا بيشتر از حداکثر موجودي ميشود.";
inline constexpr char SMatAmntBelowReserved[] = "موجودي كالا كمتر از مقدار رزرو شده ميشود.";
inline constexpr char SMatAmntBelowMin[] = "موجودي كالا کمتر از حداقل موجودي ميشود.";
inline constexpr char SMatAmntBelowCrit[] = "موجودي كالا کمتر از نقطه سفارش (حد بحراني) ميشود.";
inline constexpr char SMatAmntBelowCritWithReqs[] =
    "موجودي كالا پس از تاثير درخواستها کمتر از نقطه سفارش (حد بحراني) ميشود.";
inline constexpr char SMatAmntBelowMinSaleAll[] =
    "موجودي قابل فروش كالا (با احتساب پيشفاكتورها و قراردادهاي تاييد شده و درخواستهاي ورود و خروج كالا) كمتر از "
    "حداقل موجودي قابل فروش ميشود.";
inline constexpr char SMatAmntBelowMinSaleOut[] =
    "موجودي قابل فروش كالا (با احتساب پيشفاكتورها و قراردادهاي تاييد شده و درخواستهاي خروج كالا) كمتر از حداقل "
    "موجودي قابل فروش ميشود.";
inline constexpr char SMatAmntReport[] =
    "با اعمال تغييرات انجام شده در برگه، موجودي كالا در مقايسه با انواع حدهاي بحراني، با خطا(ها)ي زير مواجه "
    "شد.\r\rکد کالا: %s\rنام کالا: %s\r\r%s\r\r";
inline constexpr char SMatAmntStop[] = "ادامه عمليات ميسر نيست.";
inline constexpr char SMatAmntAsk[] = "آيا ادامه عمليات را تاييد ميکنيد؟";
inline constexpr char SMatAmntNotInList[] =
    "Sys Error: Selected Mat not found in source!! Error in TBaseMatAmntList.CtrlMatsAmountRange";

// The facilities that let a save go past a limit (the negative stock has
// none).
inline constexpr int FacMatAboveMax = 559, FacMatBelowMin = 560, FacMatBelowCrit = 561, FacMatBelowCritWithReqs = 562,
                     FacMatBelowReserved = 566, FacMatBelowMinSaleOut = 823, FacMatBelowMinSaleAll = 824;

// Whether a line kind takes goods out, by the set the database's signed
// amount uses (kinds above 255 never do).
bool MatAmntKindIsOut(int transKind);

struct TMatAmntInf {
  int MatKey = 0;
  Currency StockDelta, RcvReqDelta, IssReqDelta, ReservedDelta, ProformaDelta;
  Currency RcvReqUsed, IssReqUsed, ReservedUsed, ProformaUsed;
  // Adds one line's amount: remove for what the save takes away (the
  // stored values of changed and deleted lines).
  void Update(int matKey, int transKind, Currency amount, bool remove, bool reserved, TMatAmntKind kind);
};

// The stored amounts of one goods item the check compares with.
struct TMatAmntStored {
  int MatKey = 0;
  QString Code, Name;
  Currency MinAmount, MinSAmount, CritAmount, MaxAmount;
  Currency Stock, RcvReqs, IssReqs, Reserved, Proformas;
};

// The messages of the tests one goods item fails, in the tests' order, and
// whether the user may go on past all of them (hasRight answers a
// facility).
struct TMatAmntBreach {
  QStringList Messages;
  bool CanContinue = true;
};
TMatAmntBreach TestMatAmounts(const TMatAmntInf& delta, const TMatAmntStored& stored,
                              const std::function<bool(int)>& hasRight);

class TBaseMatAmntList {
 public:
  virtual ~TBaseMatAmntList() = default;
  // Moves the editor's lines to the first line of the goods; the data set
  // it was found in, or null.
  virtual TDataSet* LocateMatLine(int matKey) = 0;
  // Shows the lines grid of the data set; nothing in the base.
  virtual void FocusLinesFrame(TDataSet* dataSet) {}

  void AddMatAmount(int matKey, int transKind, Currency amount, bool remove, bool reserved, TMatAmntKind kind);
  int IndexOfMat(int matKey) const;
  // The goods keys joined by "," in the order they were first added.
  QString GetMatKeysText() const;
  int Count() const { return int(items_.size()); }
  const TMatAmntInf& Item(int i) const { return *items_[size_t(i)]; }
  void Clear() { items_.clear(); }
  // The check over the fiscal year that starts at fyStart: returns when
  // every goods item passes or the user confirmed; raises the report (a
  // stop) or aborts silently (the user's No).
  void CtrlMatsAmountRange(TDateTime fyStart);
  // The stored amounts of the listed goods in the fiscal year, by goods
  // code.
  std::vector<TMatAmntStored> ReadStored(TDateTime fyStart) const;

 private:
  std::vector<std::unique_ptr<TMatAmntInf>> items_;
};

// The request sheet editor's list: its lines are request lines.
class TInvPreMatAmntList : public TBaseMatAmntList {
 public:
  explicit TInvPreMatAmntList(std::function<TClientDataSet*()> lines) : lines_(std::move(lines)) {}
  TDataSet* LocateMatLine(int matKey) override;

 private:
  std::function<TClientDataSet*()> lines_;
};
