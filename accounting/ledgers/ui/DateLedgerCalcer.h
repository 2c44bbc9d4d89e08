// The calculator of the date ledgers: it turns the day totals of each
// master (one row per date and line kind, summed on the server) into one
// row per period of the report range, optionally with the lines of opening
// vouchers set apart in one opening row ahead of the periods, and with the
// period's own remainder and the remainder up to the period's end.
//
//   TDateLedgerCalcer c(wait, ledgerRows, dayRows, masters, appearance, showDates, days, kind, artParams);
//   c.Calculate();
//
// Its class operations give every report that sums by period the same
// period boundaries and captions:
//
//   TDateTime end = TDateLedgerCalcer::GetFirstPeriodEnd(dlkSolarMonths, 0, from);
//   TDateLedgerCalcer::GetNextPeriod(dlkSolarMonths, 0, end, first, end);
//
// The running sums start at zero at the range's first date. A day count
// below 1 for the runs of N days is refused (an error, nothing written), so
// no period is ever empty of days and every loop ends. User-interface
// thread only.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <memory>

class TArtParams;
class TDataSet;
class TField;
class TWaitForm;

// The period kinds, in the order of the user settings' kinds.
enum TDateLedgerKind : int {
  dlkSolarMonths = 0,
  dlkChristianMonths = 1,
  dlkSeasons = 2,
  dlkQuarters = 3,
  dlkDays = 4,
  dlkSaturdayWeeks = 5,
  dlkMondayWeeks = 6,
  dlkFiscalYears = 7,
  dlkDayRuns = 8,
};

// Which period rows are written: those whose debit and credit differ,
// those with any movement, or all of them.
enum TDateLedgerAppearance : int { dlaWithRemainder = 0, dlaWithMovement = 1, dlaAll = 2 };

// tr_Key of the opening row.
inline constexpr int DateLedgerOpeningKey = -2;

// The period rows the date and due-date calculators write: each column may
// be missing from the report's definition. Skip tells whether a period of
// that debit and credit is left out under the appearance choice.
struct TPeriodRowFields {
  TField *Key = nullptr, *RepOrder = nullptr, *BalDeb = nullptr, *BalCre = nullptr, *AmountNeg = nullptr,
         *Amount = nullptr, *RemDeb = nullptr, *RemCre = nullptr, *RemDebPos = nullptr, *RemCrePos = nullptr,
         *StDate = nullptr, *EndDate = nullptr, *Desc = nullptr, *OtherDesc = nullptr;

  void Bind(TDataSet* rows);
  static bool Skip(int appearance, Currency deb, Currency cre);
  // On a row being appended: the period's order and dates.
  void SetPeriod(int order, TDateTime first, TDateTime last) const;
  // The captions, the period's sums with the remainder they leave and the
  // running remainders; the row is posted.
  void Finish(TDataSet* rows, const QString& persian, const QString& latin, Currency deb, Currency cre,
              Currency runDeb, Currency runCre) const;
};

inline constexpr char SDateLedgerOpening[] = "افتتاحيه";
inline constexpr char SDateLedgerOpeningEn[] = "Openning Balance";
inline constexpr char SDateLedgerNoDayCount[] = "تعداد روزهاي محدوده مشخص نشده است.";

class TDateLedgerCalcer {
 public:
  // The voucher parameters are copied; the datasets stay the caller's.
  TDateLedgerCalcer(TWaitForm* wait, TDataSet* ledgerRows, TDataSet* dayRows, TDataSet* masters, int appearance,
                    bool showDates, int dayCount, int kind, const TArtParams& artParams);
  ~TDateLedgerCalcer();
  TDateLedgerCalcer(const TDateLedgerCalcer&) = delete;
  TDateLedgerCalcer& operator=(const TDateLedgerCalcer&) = delete;

  // Every master's period rows. A day-totals dataset without bal_Deb,
  // bal_Cre, tr_LineKind or art_Date raises before anything is written, as
  // does a kind outside 0..8 or a day count below 1 for kind 8; the wait
  // window's stop button ends the run with a silent abort.
  void Calculate();
  // The current master's rows only, the masters left where they are (a
  // print that reads its masters one by one).
  void CalculateCurrent();

  // The last date of the period that starts at `first` (not cut to any
  // range).
  static TDateTime GetFirstPeriodEnd(int kind, int dayCount, TDateTime first);
  // The period after the one ending on `lastDate`: its first and last date.
  static void GetNextPeriod(int kind, int dayCount, TDateTime lastDate, TDateTime& first, TDateTime& last);
  // The Persian and the Latin caption of a period; periodNumber counts the
  // master's periods from 1, written or not.
  static void GetPeriodCaptions(int kind, int periodNumber, TDateTime first, TDateTime last, bool showDates,
                                QString& persian, QString& latin);

 private:
  void bindFields();
  void run(bool allMasters);
  void calcMaster();
  void advance();
  void writeRow();
  void clearPeriod();

  TWaitForm* wait_;
  TDataSet* rows_;
  TDataSet* days_;
  TDataSet* masters_;
  int appearance_;
  bool showDates_;
  int dayCount_;
  int kind_;
  std::unique_ptr<TArtParams> art_;

  // Day totals.
  TField *fDeb_ = nullptr, *fCre_ = nullptr, *fLineKind_ = nullptr, *fDate_ = nullptr;
  TPeriodRowFields out_;

  TDateTime rangeFirst_ = 0, rangeLast_ = 0;
  bool rangeKnown_ = false;
  TDateTime periodFirst_ = 0, periodLast_ = 0;
  Currency periodDeb_, periodCre_, runDeb_, runCre_;
  int currentKind_ = 0;
  int periodNumber_ = 1, rowNumber_ = 1;
  int total_ = 0, done_ = 0;
};
