// The goods amounts a change of sheets brings in or takes away, one record
// per goods item, and the tests of the resulting stock, open requests,
// reservations and open proformas against the goods' limits (minimum,
// minimum saleable, reorder point, maximum). The sheet editors test before
// they save; the server tests again after the save's writes, with the
// user's facilities and confirmation.
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>
#include <QStringList>
#include <functional>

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

// The element of an apply's request that says the user went on past the
// limits the editor reported.
inline constexpr char SMatAmntConfirmElement[] = "InvAmntConfirm";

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
  // Adds another record's amounts (of the same goods).
  void Add(const TMatAmntInf& other);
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

// The statement (without "select") of the stored amounts of the goods
// keys (numbers joined by ","), by goods code; parameters: the fiscal
// year's start and the next year's start, twice. Columns: key, code, name,
// minimum, minimum saleable, reorder point, maximum, then the stock, the
// open incoming and outgoing requests and the reservations, amounts as
// counts of ten-thousandths.
QString MatAmountsSql(const QString& keys);
