// The client's copy of the open information system's system information: the
// code structure of the coded trees, the books' start date and calendar, the
// voucher lock and final-posting dates, voucher, sales and payroll options,
// and the fiscal year the user works in. It also holds the fiscal-year
// arithmetic every ledger, report and voucher screen uses: fiscal years step
// one year at a time from the start date.
//
//   TSysInf inf(host);                 // host: the application object
//   inf.ReadXML(reply.documentElement());
//   inf.SetCurrentFiscalYearOf(lastVoucherDate);
//   inf.GetFiscalYearStartOf(d);       // start of the year d falls in
//
// The object knows no screen and no connection: what it asks of the server
// (locking, final posting, the limit dates, the latest voucher date) goes
// through ISysInfHost. Missing reply attributes read as 0 or false. Used on
// the user-interface thread only.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>

class TDOMNode;
class TStringList;

// What the system information asks of the application object.
class ISysInfHost {
 public:
  virtual ~ISysInfHost() = default;
  // Values of the reply that the application object keeps.
  virtual void SetMainCurrNum(int num) = 0;
  virtual void SetGeoLocCodeStructure(int rootDigits, int levelDigits, int fixedLevels) = 0;
  // Locks (request 113) or finally posts (request 114) vouchers up to a date;
  // raises when the server refuses.
  virtual void LockArtsUpTo(TDateTime date) = 0;
  virtual void PostArtsUpTo(TDateTime date) = 0;
  // orvsys_LockedDate and orvsys_PostedDate (both 0 without a row).
  virtual void ReadLimitDates(TDateTime& locked, TDateTime& posted) = 0;
  // Latest art_Date of the vouchers whose owning software kind is in the
  // mask; 0 when there is none.
  virtual TDateTime GetMaxArtDate(int ownerMask) = 0;
};

// Digits of a code part on a level of a coded tree, and whether the children
// of a node there carry a dashed code.
struct TLevelDefaults {
  int DigitCount = 0;
  bool DashChildrenCode = false;
  bool operator==(const TLevelDefaults&) const = default;
};

class TSysInf {
 public:
  explicit TSysInf(ISysInfHost& host) : host_(host) {}

  // In the order of the reply's attributes (AccRDC ... WEH).
  int AccRootDigitCount = 0;
  int AccMainLevel = 0;
  int AccMainDigitCount = 0;
  int AccDetDigitCount = 0;
  int AccLevelCount = 0;
  int DetRootDigitCount = 0;
  int DetMainLevel = 0;
  int DetDigitCount = 0;
  int DetLevelCount = 0;
  TDateTime StartDate = 0;
  bool ResetArtNumEachYear = false;
  TDateTime PostedDate = 0;
  TDateTime CurFYStart = 0;  // 0: no fiscal year chosen
  QString CurFYText;
  bool IsSolar = false;  // false: the books' dates are Christian
  QString CurFYStartText;
  TDateTime LockedDate = 0;
  bool AllowEmptyDraftArts = false;
  bool FinalizeArtOrder = false;
  bool NewArtsOperational = false;
  int ICRootDigitCount = 0;
  int ICDigitCount = 0;
  int ICLevelCount = 0;
  int MatRootDigitCount = 0;
  int MatDigitCount = 0;
  int MatLevelCount = 0;
  bool AllowCustICMismatch = false;
  bool CheckCustCreInPreArts = false;
  int LastManInvoiceNum = 0;
  int LastManInvoiceSeries = 0;
  int CheckCustCre = 0;
  bool WDateIsLatin = false;
  int WBaseYear = 0;
  int WBaseMonth = 0;
  int OURootDigitCount = 0;
  int OUDigitCount = 0;
  int OULevelCount = 0;
  int WeekEndHolidays = 0;

  // Every field with an attribute; the current fiscal year stays. MCurr and
  // the geographic-location structure go to the host.
  void ReadXML(const TDOMNode& element);

  void SetCurrentFiscalYear(TDateTime start);
  void SetCurrentFiscalYearOf(TDateTime date);
  // Kept only after the server has taken the date.
  void SetLockedDate(TDateTime date);
  void SetPostedDate(TDateTime date);
  void RefreshLimitDates();

  // Fiscal years.
  TDateTime NextFiscalYearStart(TDateTime date) const;
  TDateTime GetFiscalYearStartOf(TDateTime date) const;
  // -1: the current year's start; n >= 0: the start date stepped n times;
  // below -1: the start date.
  TDateTime GetFiscalYearStart(int n) const;
  TDateTime GetFiscalYearEnd() const;  // 0 without a current year
  TDateTime GetLastActiveDate() const;

  // Texts: a solar date behind a right-to-left mark, a Christian one behind
  // a left-to-right mark.
  QString DateToText(TDateTime date) const;
  QString GetFiscalYearEndText() const;
  QString GetYearText(TDateTime date) const;
  QString GetFiscalYearText(int n) const;

  // Months of a fiscal year (m counts from 0).
  void GetMonthNames(TStringList& list, int n) const;
  void GetMonthRange(int m, TDateTime fyStart, TDateTime& first, TDateTime& last) const;
  void GetCurrentMonthRange(int m, TDateTime& first, TDateTime& last) const;
  QString GetMonthText(int m, TDateTime fyStart) const;

  // Code-structure defaults of a new node on a level (0: the root level).
  TLevelDefaults GetAccLevelDefaults(int level) const;
  TLevelDefaults GetDetLevelDefaults(int level) const;
  TLevelDefaults GetICLevelDefaults(int level) const;
  TLevelDefaults GetMatLevelDefaults(int level) const;
  TLevelDefaults GetOULevelDefaults(int level) const;

 private:
  // Year, month and day of a date in the books' calendar.
  void decode(TDateTime date, int& y, int& m, int& d) const;
  // The first of month mo of year y moved by `months` months.
  TDateTime monthStart(int y, int mo, int months) const;
  QString monthName(int month) const;

  ISysInfHost& host_;
};
