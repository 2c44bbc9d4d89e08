// The summary of receipts, payments and balance (item 10 of the eight-column
// balance window): three account sets side by side, one account of each
// per row, all computed on the client from the window's balance rows.
//
//   receipts (rcv_)  each account's credit remainder during the period,
//                    before it, and the two together;
//   payments (pay_)  each account's debit remainder during the period,
//                    before it (opening included) and to its end;
//   balance  (inh_)  each account's debit remainder at the end.
//
// Below the accounts come one hidden row that balances the receipts
// columns and the caption rows (the receipts, the opening carried over
// when opening vouchers are taken apart, the payments). The only server
// read of a side is the account list of its set.
//
//   TRcvPayInhParams p(window);
//   p.AssignParams(stored);                  // the window's last choices
//   p.FillReport(reportRows, wait, frame);   // rows made on the client
//
// Every side runs inside the report dataset's disabled controls and with
// its change log off; a failure (a stop from the wait form included)
// enables the controls and merges the log before it passes on.
#pragma once

#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalanceCalcers.h"
#include "platform/rtl/Currency.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>

#include <memory>
#include <optional>

class TClientDataSet;
class TDataSet;
class TField;
class TWaitForm;

inline constexpr char SRcvSetNotChosen[] = "مجموعه حساب دريافتي انتخاب نشده است.";
inline constexpr char SPaySetNotChosen[] = "مجموعه حساب پرداختي انتخاب نشده است.";
inline constexpr char SInhSetNotChosen[] = "مجموعه حساب موجودي انتخاب نشده است.";
inline constexpr char SRcvPayInhTitle[] = "خلاصه حساب کل دريافتي، پرداختي و موجودي";
// The caption rows.
inline constexpr char SRcvMonthTotal[] = "جمع دريافتي يک ماهه";
inline constexpr char SRcvCarriedOver[] = "انتقالي از سال گذشته";
inline constexpr char SRcvGrandTotal[] = "جمع کل دريافتي";
inline constexpr char SPayMonth[] = "پرداختي ماه";

// The form kind of the screen and of the print's column sets, and the
// report kind of the calculator.
inline constexpr int RcvPayInhFormKind = 531;
inline constexpr int RcvPayInhReportKind = 12;

// Sides, in the order they are computed.
enum TRcvPayInhSide : int { RcvSide = 0, PaySide = 1, InhSide = 2 };
// acc_LineKind of the report rows (an account row leaves it empty).
enum : int { RcvPayInhAccountRow = 0, RcvPayInhHiddenRow = -1, RcvPayInhCaptionRow = 1 };

class TAccCltApp;

// The application object; raises when there is none.
TAccCltApp& RcvPayInhApp();
// "rcv", "pay" or "inh" (anything but 0 and 1 is the balance side).
QString RcvPayInhPrefix(int side);

// What a side is computed from: the window's own or, for a print, the copy
// taken when it was prepared.
struct TRcvPayInhSource {
  TDataSet* Balance = nullptr;
  bool AllDepts = true;
  int Dept = -1;
  // Opening vouchers taken apart (group 1 holds them).
  bool OpeningApart = false;
};

class TRcvPayInhParams : public TReportParams {
 public:
  // The window is not owned and may be none: nothing is then computed.
  explicit TRcvPayInhParams(TBalCenterFrame* window);
  ~TRcvPayInhParams() override;

  TBalCenterFrame* Window() const { return window_; }
  // The stored state: show modes and set keys by side.
  TRcvPayInhChoice Choice;
  QString SetNames[3];
  // Receipts during, before the period, total and opening; payments
  // during, before and to the end of the period.
  Currency RcvDuring, RcvBefore, RcvTotal, RcvOpening, PayDuring, PayBefore, PayTotal;

  // Copies the six choices only.
  TRcvPayInhParams& AssignParams(const TRcvPayInhParams& source);
  // A print computes from its copy of the window; null: the window's.
  void SetSource(const TRcvPayInhSource* source) { source_ = source; }
  TRcvPayInhSource Source() const;

  // Fills the opened report dataset; wait form and frame may be none.
  void FillReport(TDataSet* report, TWaitForm* wait, TReportCDSFrame* frame);
  // The field-use event of the dynamic datasets: rcv_Pat, pay_Pat and
  // inh_Pat become the amount field the designer text names.
  void ResolvePatternField(QString& fieldName, const QString& designerText, bool& changed);
  // 101 to 106, 130 to 132 and 135 to 138 as the eight-column report; 160
  // to 162 the set names; any other id leaves value unchanged.
  void GetVirtualValue(int contentId, QVariant& value) const;
  // The names of the chosen sets; a set not found keeps its name.
  void ReadSetNames();

  // The owned list of a set's accounts, made once.
  TClientDataSet* AccountList() const { return accounts_.get(); }

 private:
  void prepareAccountList();
  void openAccountList(int setKey);
  void calculateSide(int side);
  void appendSummaryRows();
  // A caption row; an absent period amount leaves its column empty.
  void appendCaptionRow(const QString& caption, std::optional<Currency> period, Currency before, Currency total);

  TBalCenterFrame* window_ = nullptr;
  const TRcvPayInhSource* source_ = nullptr;
  std::unique_ptr<TClientDataSet> accounts_;
  TDataSet* report_ = nullptr;
  TWaitForm* wait_ = nullptr;
  TReportCDSFrame* frame_ = nullptr;
  TField *fRcv4_ = nullptr, *fRcv2_ = nullptr, *fRcv6_ = nullptr, *fRcvName_ = nullptr, *fLineKind_ = nullptr;
};

// The eight-column calculator over a set's account list (kind 12): each
// kept account, in the set's line order, is copied into the next row of
// the summary on its side.
class TRcvPayInhCalcer : public TRep8Calcer {
 public:
  TRcvPayInhCalcer(TDataSet* accounts, TDataSet* balance, int showMode, int kind, bool allDepts, int dept,
                   TFilterDef* conds, bool zeroedRows, int side, TDataSet* report);

  int Side() const { return side_; }
  const QString& Prefix() const { return prefix_; }
  // Credit less debit of the copied accounts: opening (group 1), before
  // the period (group 2), during it (group 4).
  Currency OpeningTotal, BeforeTotal, DuringTotal;

  void BindFields() override;
  void ProcessAllRows() override;
  virtual void BindReportFields();

 protected:
  void CopyToReport();

 private:
  void bindListFields();
  QString reportName(const char* stem) const;
  int side_ = 0;
  QString prefix_;
  TDataSet* summary_ = nullptr;
  // The account list's.
  TField *lName_ = nullptr, *lOCode_ = nullptr, *lOtherName_ = nullptr, *lGovCode_ = nullptr, *lGovDesc_ = nullptr,
         *lShaba_ = nullptr, *lGovAccCode_ = nullptr, *lTags_[30] = {}, *lAmnt_[6] = {};
  // The summary's.
  TField *rLineKind_ = nullptr, *rOrder_ = nullptr, *rKey_ = nullptr, *rCode_ = nullptr, *rName_ = nullptr,
         *rOCode_ = nullptr, *rOtherName_ = nullptr, *rGovCode_ = nullptr, *rGovDesc_ = nullptr, *rShaba_ = nullptr,
         *rGovAccCode_ = nullptr, *rTags_[30] = {}, *rTagsPL_[30] = {}, *rAmnt_[5][11] = {}, *rRcv6_ = nullptr;
};
