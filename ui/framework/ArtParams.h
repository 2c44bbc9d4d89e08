// The voucher choice of the accounting reports: which vouchers (_Arts) and
// voucher lines (_Transes) a report covers by period, department and, per
// owning software kind, voucher kinds, states and number ranges. TArtParams
// turns the choice into WHERE texts, sum expressions, effective dates and
// the report header's texts; TSWArtParams is its part for one software kind.
//
//   TArtParams p;                       // defaults from the user's settings
//   QString where;
//   p.AddArtWhere(where);               // period, dept, kinds, total state
//   p.AddAccWhere(where);               // the account, when one is chosen
//
// The texts are the definitions' SQL (see VivURParams.h). Reading the
// defaults, the fiscal years and the vouchers' numbers and dates needs the
// accounting application object; the builders ask it only for the fiscal
// year. User-interface thread only.
#pragma once

#include "ui/framework/VivURParams.h"

#include <array>
#include <memory>

class TArtParams;

// Owning software kinds: 0 accounting ... 4 payroll; 16 slots.
inline constexpr int ArtSWSlotCount = 16;
inline constexpr int ArtKindAll = 15, ArtStateAll = 15;
inline constexpr int ArtKindOpening = 1, ArtKindClosing = 2;

inline constexpr char SBadBalBriefKinds[] = "Please correct sBalBriefKinds";
inline constexpr char SBadBalBriefStates[] = "Please correct sBalBriefStates";

class TSWArtParams : public TVivURParams {
 public:
  TSWArtParams(TArtParams* owner, int sw) : Owner(owner), SW(sw) {}

  int FromNum = 0, ToNum = 0;
  int KindSet = ArtKindAll;
  int StateSet = 0;
  bool VerifiedAsOwn = false;
  TArtParams* Owner;
  int SW;

  // Defaults from the client settings and the user's rights; homeSW is the
  // software kind the report belongs to (-1: none).
  void Init(int homeSW, bool withDrafts);
  bool IsActive() const;
  // The slot's condition: its software kind, with the number range and
  // with the kinds and states as asked.
  QString AsSQL(bool ranges, bool kindsAndStates) const;
  // The states the condition takes (state 2 leaves the other kinds' slots
  // that do not count it as theirs).
  int EffectiveStates() const;
};

class TArtParams : public TVivURParams {
 public:
  enum TLimit { NoLimit, LimitToUsable };
  explicit TArtParams(TLimit limit = NoLimit);
  ~TArtParams();
  TArtParams(const TArtParams&) = delete;
  TArtParams& operator=(const TArtParams&) = delete;

  bool SingleFY = true;
  int PeriodKind = 4;  // 0 year, 1 numbers, 2 month, 3 year to month end, 4 dates
  int Month = 0;       // counted from the fiscal year's first month
  TDateTime FromDate = 0, ToDate = 0;
  int FirstFY = 0;
  int MultiYearStart = 0;
  TDateTime FYDate = 0;
  bool AllDepts = false;
  int Dept = 0;
  bool OpeningSpecial = false;
  bool HasAcc = false;
  int AccKey = 0;
  QString AccCode;
  QString AccName;
  bool AccIsGroup = false;
  int DetLevels = 31;
  bool Untotalize = false;
  bool LimitToUsableSW = false;
  TDateTime ReportTime = 0;
  bool CnvCurr = false;
  double CnvRate = 0;
  int CnvCurrUnit = 0;

  virtual void Assign(const TArtParams& source);
  void AssignCumulative(const TArtParams& source);
  void AssignPart(const TArtParams& source, bool openingOnly, TDateTime fromDate, TDateTime toDate);
  void SetupForYear(int homeSW, bool allDepts, bool noDrafts, int dept, TDateTime date, TDateTime endDate);
  void SetupForSW(int sw, bool singleFY, int states, int kinds, int dept, bool allDepts, TDateTime fromDate,
                  TDateTime toDate, int fromNum, int toNum);
  // The parameters of a report opened from a voucher screen: the screen's
  // module, numbering and department, its fiscal year as the period, and
  // the voucher's state (drafts counted only from a draft voucher).
  void SetupForArt(int sw, bool allDepts, int dept, int artState, TDateTime fyStart, TDateTime fyEnd);
  void SetAccKey(int key);

  TSWArtParams& SWParams(int index) const;
  int ActiveSWMask() const;
  int VerifiedAsOwnMask() const;
  bool GetSingleSW(int& index) const;
  bool HasDrafts() const;
  bool IsGroupAcc() const { return HasAcc && AccIsGroup; }
  bool HasDetLevel(int level) const { return level >= 1 && level <= 5 && (DetLevels & (1 << (level - 1))) != 0; }
  QString GetTransesBySWSource() const;

  // ---- WHERE builders: each appends through AddAndCondition ----
  void AddArtWhere(QString& where);
  void AddPeriodWhere(QString& where) const;
  void AddMonthWhere(QString& where) const;
  void AddDateRangeWhere(QString& where) const;
  void AddDeptWhere(QString& where) const;
  void AddSWWhere(QString& where, bool ranges, bool kindsAndStates) const;
  void AddTotalStateWhere(QString& where) const;
  void AddAccWhere(QString& where) const;
  // Both leave this choice as it is: the kinds they take are changed on a
  // copy. AddTransWhere: with all fiscal years and the opening vouchers
  // apart, ordinary and opening vouchers, the opening ones of the first
  // year only. AddDateLedgerWhere: the opening vouchers whatever was ticked
  // when they are apart; with all fiscal years only ordinary and opening
  // vouchers, the opening ones of the first year only.
  void AddTransWhere(QString& where) const;
  void AddDateLedgerWhere(QString& where) const;
  void AddArtWhereOpeningOnce(QString& where);
  void AddArtWhereExclOpening(QString& where);
  bool AddOpeningWhere(QString& where) const;
  bool AddOpeningRowsWhere(QString& where) const;
  void AddUpToEndWhere(QString& where);
  bool AddBeforeNumWhere(QString& where) const;
  bool AddUpToNumWhere(QString& where) const;
  bool AddBeforeMonthWhere(QString& where) const;
  bool AddUpToMonthWhere(QString& where) const;
  bool AddBeforeDateWhere(QString& where) const;
  bool AddUpToDateWhere(QString& where) const;
  // Opening, before-period and period sums, each of debit then credit.
  struct TAmountSumExprs {
    QString OpeningDeb, OpeningCre, BeforeDeb, BeforeCre, PeriodDeb, PeriodCre;
  };
  TAmountSumExprs GetAmountSumExprs() const;
  // The same amounts of one line (unsummed), for a statement that sums them
  // later: "0" where the group is empty.
  TAmountSumExprs GetAmountLineExprs() const;

  // The kinds of the slots prepared for a query.
  void PrepareKinds();
  void SetKindsNormalAndOpening();

  // ---- dates ----
  TDateTime GetStartDate() const;
  TDateTime GetEndDate() const;
  TDateTime GetDayBeforeStart() const;
  TDateTime GetFirstFYStart() const;
  void GetEffectiveDates(TDateTime& start, TDateTime& end) const;
  void GetNumRangeDates(TDateTime& start, TDateTime& end) const;
  TDateTime GetLastArtDate() const;
  TDateTime GetLastArtDateInFY() const;

  // ---- texts ----
  QString GetPeriodText() const;
  QString GetDeptText() const;
  QString GetAccText() const;
  QString GetSWKindsText() const;
  QString GetSWStatesText() const;
  QString GetDetLevelsText() const;
  QString GetBreakdownText() const;
  QString GetReportTimeText() const;
  QString GetFYText() const;
  QString GetSWNamesText() const;
  QString GetSWSummaryText() const;
  QString GetSWDetailText() const;
  // "از ... تا ..." of a slot's numbers, open ends filled from the year's
  // vouchers; with dates each end is FormatArtNumDate.
  QString GetSWRangeText(int sw, bool withDates) const;

 private:
  void monthDates(TDateTime& first, TDateTime& last) const;
  QString fiscalYearCond() const;
  // The last day of the first fiscal year of a multi-year range.
  TDateTime firstYearEnd() const;
  TDateTime fyStartOfFirstFY() const;
  QString numColumn() const;
  QString periodBeforeBound() const;
  int deptArg() const;
  // The union of a set of the active slots.
  int activeUnion(int TSWArtParams::*set) const;

  std::array<std::unique_ptr<TSWArtParams>, ArtSWSlotCount> slots_;
};
