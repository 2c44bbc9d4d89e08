// The calculator of a mean-date worksheet: from the voucher lines a worksheet
// names it works out, line by line in order of their effective dates, the
// running mean dates ("رأس") of the debits, of the credits and of the
// remainder, measured in days from the worksheet's reference date, and then
// the worksheet's final values. Nothing it computes is stored; the screen
// and the print run it after every read.
//
//   lines->SetLogChanges(false); ... both writable ...
//   TMeanDateDocCalcer::Run(header, lines, wait);
//
// The sums are exact: weighted sums are whole days times ten-thousandths in
// 128 bits, and every mean is rounded once, half to even, from the exact
// quotient. User-interface thread only.
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"

#include <QString>

class TDataSet;
class TField;
class TWaitForm;

// The effective-date kinds of a worksheet line, in the order every list
// shows them.
enum TMeanDateKind : int { mdkDueDate = 0, mdkRefDate = 1, mdkOtherDate = 2, mdkCFCDocDate = 3, mdkArtDate = 4 };
inline constexpr int MeanDateKindCount = 5;

// The date column of a kind; the voucher date for a kind outside 0..4.
const char* MeanDateKindColumn(int kind);
// The full name of a kind ("تاريخ سررسيد" ...).
QString MeanDateKindName(int kind);

inline constexpr char SMeanDateRemNeg[] = "(%d)";
inline constexpr char SMeanDateRemMark[] = " *";

// The running state of one run: cumulative debit D, credit C and remainder
// D - C, their weighted sums and day counts.
class TMeanDateSums {
 public:
  // One line: its amounts (only positive ones count) and its days from its
  // effective date to the reference date.
  void Add(Currency deb, Currency cre, int days);

  Currency Deb() const { return deb_; }
  Currency Cre() const { return cre_; }
  Currency Rem() const { return deb_ - cre_; }
  // The mean day counts, rounded half to even; 0 while their sum is 0.
  int DebDays() const { return debDays_; }
  int CreDays() const { return creDays_; }
  // From the rounded debit and credit day counts; 0 while the remainder is 0.
  int RemDays() const;
  // The remainder's day count as shown: negated under an early reference
  // date, a negative count in parentheses, " *" when the count has the other
  // sign than the larger side's (its date is then not shown).
  QString RemText(bool early) const;
  bool RemMarked() const;
  // (D × dD − C × dC) / 365 in money units, negated under an early reference
  // date, its absolute value rounded half to even to the fraction digits of
  // the main currency plus 2 (at most the four decimals of Currency).
  Currency PerYear(bool early, int mainCurrFracCount) const;

 private:
  Currency deb_, cre_;
  __int128 weightedDeb_ = 0, weightedCre_ = 0;
  int debDays_ = 0, creDays_ = 0;
};

class TMeanDateDocCalcer {
 public:
  // The header positioned on the worksheet; both datasets writable. Rounds
  // the money-years to the main currency of the application.
  static void Run(TDataSet* header, TDataSet* lines, TWaitForm* wait);
  static void Run(TDataSet* header, TDataSet* lines, TWaitForm* wait, int mainCurrFracCount);

 private:
  TMeanDateDocCalcer(TDataSet* header, TDataSet* lines, TWaitForm* wait, int fracCount);
  void run();
  void bindFields();
  void setEffectiveDates();
  void calcLine();
  void finish();
  TField* header(const char* name, bool required) const;
  TField* line(const char* name, bool required) const;

  TDataSet* header_;
  TDataSet* lines_;
  TWaitForm* wait_;
  int fracCount_;
  TMeanDateSums sums_;
  TDateTime mstDate_ = 0;
  bool early_ = false;
  // Required fields.
  TField *fMstDate_ = nullptr, *fEarly_ = nullptr, *fDeb_ = nullptr, *fCre_ = nullptr, *fKind_ = nullptr,
         *fEffDate_ = nullptr, *fArtDate_ = nullptr;
  TField* fKindDates_[MeanDateKindCount] = {};
  // Computed fields, each optional: the running values of the lines and
  // the final ones of the header (which has no sums).
  struct TComputed {
    TField *Deb = nullptr, *DebDays = nullptr, *DebDate = nullptr;
    TField *Cre = nullptr, *CreDays = nullptr, *CreDate = nullptr;
    TField *Rem = nullptr, *RemDays = nullptr, *RemDate = nullptr;
  };
  void writeComputed(const TComputed& f) const;
  TComputed lineFields_, headerFields_;
  TField* fPerYear_ = nullptr;
};

class TClientDataSet;

// What the screen and the print run after a read: both datasets made
// writable with their change logs off for the run, both restored after it
// (also after a failure).
void CalcMeanDateDoc(TClientDataSet* header, TClientDataSet* lines, TWaitForm* wait);
// A line's art_CalcNum: the number of its voucher.
void MeanDateCalcNum(TDataSet* line);
