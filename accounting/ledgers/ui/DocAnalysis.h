// The analyses of a master's voucher lines by the receipt and payment
// instruments they refer to (_CFCDocs: cheques, promissory notes,
// guarantees, ...) and by due state. Two kinds of report share this ground:
//
// - totals (TDocAnalysisParams): one row per instrument and due state of the
//   current master, summed by the database in two nested aggregates; lines
//   without an instrument, instruments without remainder and whole due
//   states fold into total rows as the user chose;
// - line by line (TTransDocAnalysisParams): the master's lines ordered by due
//   state and instrument; the calculator closes every run of one instrument
//   in one due state with a sum, a remainder and a compensating row.
//
// Due state of a line against the due-date range [StDate, EndDate] (0 an
// open end): 0 no due date, 1 due before the range, 2 due within it, 3 due
// after it; with IncludeWaitDays the due date is moved by the instrument's
// waiting days. Dates and codes enter the SQL text as quoted literals
// (VivURParams.h), numbers from integers. User-interface thread only.
//
//   TAccDocAnalysisParams p(...);          // CreateMasterParams: an account
//   p.NoRemState = dtSummed;
//   p.SetDetailTableSQL(docsDef);          // the whole detail query
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <memory>

class TBaseMstParams;
class TCFCDocFollow;
class TFilterDef;

// ---- values ----

// Due state of a line or of a document row (tr_DueState, cfcd_DueState).
enum TDocDueState : int { ddsNoDue = 0, ddsOldDue = 1, ddsDue = 2, ddsWillDue = 3 };
// Treatment of a kind of document row (the item index of the dialogs' combo).
enum TDocRowTreatment : int { dtSummed = 0, dtHidden = 1, dtShown = 2 };
// Row kind of a document row (cfcd_LineKind).
enum TDocRowKind : int {
  drkNoDoc = 0,     // the lines without an instrument of a due state
  drkNoRem = 1,     // the instruments without remainder of a due state
  drkDoc = 2,       // one instrument in one due state
  drkStateSum = 3,  // every line of a summed due state
  drkDetSum = 4,    // subtotal of one instrument detail account (client)
  drkDetComp = 5,   // compensating row after a subtotal (client, blank)
};
// Row kind of a computed row of the line-by-line report (tr_LineKind; the
// real lines leave it empty).
enum TTransDocLineKind : int { tdlSum = 1, tdlRemain = 2, tdlComp = 3 };
// Which lines the line-by-line report shows (DocFilterKind).
enum TDocFilterKind : int { dfkAll = 0, dfkOneDoc = 1, dfkNoDocs = 2 };

// The bit sets of all instrument types (cfcd_Type 0..3) and kinds (0..6).
inline constexpr int DocsTypesAll = 15;
inline constexpr int DocsKindsAll = 127;
// The saved-condition group of a filter over instruments.
inline constexpr int DocsFilterGroup = 16;
// Rows read at most for one master.
inline constexpr int DocAnalysisTopRecCount = 32000;

inline constexpr char SDueStateNames[4][32] = {"فاقد سررسيد", "سررسيد گذشته", "سررسيد شده", "سررسيد آينده"};
inline constexpr char SDueStateSums[4][48] = {"جمع عمليات فاقد سررسيد", "جمع عمليات سرسيد گذشته",
                                              "جمع عمليات سررسيد شده", "جمع عمليات سررسيد آينده"};
inline constexpr char SDueStateSumsEn[4][48] = {"Sum of transactions without due date",
                                                "Sum of transactions with old due dates", "Sum of dued transactions",
                                                "Sum of transactions not dued yet"};
inline constexpr char SNoDoc[] = "فاقد مدرك";
inline constexpr char SNoDocEn[] = "with no document";
inline constexpr char SDocNum[] = "مدرك شماره %1";
inline constexpr char SDocNumEn[] = "document No. %1";
inline constexpr char SNoRem[] = "فاقد مانده";
inline constexpr char SWithDocs[] = "داراي مدرک";
inline constexpr char SRemainRow[] = "حاصل (مانده)";
inline constexpr char SRemainRowEn[] = "Balance (Remain)";
inline constexpr char SNoDocTrans[] = "عمليات فاقد مدرك";
inline constexpr char SNoRemTrans[] = "عمليات فاقد مانده";
inline constexpr char SDocTrans[] = "عمليات مدرك شماره %1";
inline constexpr char SHideCondEmpty[] = "TransDocAnalysis -> HideCond is Empty.";
// A master whose rows were cut at the read limit (%1: the limit).
inline constexpr char SDocRowsCut[] = "اين مورد بيش از %1 سطر دارد ";

// Header values of these reports (virtual fields by content id).
enum TDocAnalysisContent : int { dacMaster = 120, dacDocsFilter = 125, dacDueRange = 200, dacContent = 201 };

// The due date a line is compared by: "tr_DueDate", or moved by the
// instrument's waiting days (a null count is 0 days).
QString DocDueDateSQL(bool includeWaitDays);
// The due-state expression of a line against the range (0 an open end).
QString DocDueStateSQL(bool includeWaitDays, TDateTime stDate, TDateTime endDate);
// "مدرك شماره n" (other language "document No. n"), or "فاقد مدرك" for a
// number that is empty or not above 0 (a deleted instrument reads so).
QString DocNumText(const QString& number, bool otherLanguage);

// The user's default instrument options (settings DocAnalysis...) into an
// analysis's parameters or a follow-up definition.
template <class Settings, class Target>
void TakeDocAnalysisDefaults(const Settings& s, Target& t) {
  t.IncludeWaitDays = s.DocAnalysisIncludeWaitDays;
  t.HideNoDocs = s.DocAnalysisHideNoDocs;
  t.NoRemState = s.DocAnalysisNoRemState;
  t.NoDueState = s.DocAnalysisNoDueState;
  t.OldDueState = s.DocAnalysisOldDueState;
  t.WillDueState = s.DocAnalysisWillDueState;
}

// ---- the totals ----

class TDocAnalysisParams : public TBaseTransMDRepParams {
 public:
  // The defaults come from the user settings (DocAnalysis...).
  TDocAnalysisParams(TDataDef* dataDef, TDataSetDef* docsDSD, bool showWait, int imageIndex, int formIndex);
  ~TDocAnalysisParams() override;

  bool HideNoDocs = false;
  int DocsKinds = DocsKindsAll;
  int DocsTypes = DocsTypesAll;
  int NoRemState = dtSummed, OldDueState = dtSummed, WillDueState = dtSummed, NoDueState = dtSummed;
  TDateTime EndDate = 0, StDate = 0;
  bool IncludeWaitDays = false;
  QString DocDetCodePattern, DocDetToCode, DocDetFromCode;
  bool GroupByDocDet = false;
  TFilterDef* DocsFilter() const { return docsFilter_; }
  QString MasterCaption, DueRangeCaption, DocsFilterCaption;

  // The master part, made by CreateMasterParams on first use.
  TBaseMstParams& MasterParams();

  void AssignParams(const TBaseTransMDRepParams& source) override;
  // The choices of a stored follow-up whose codes are resolved; its due
  // range relative to today.
  void ApplyDocFollow(const TCFCDocFollow& follow);
  // The label of a total row (kinds 0, 1 and 3); other kinds keep `text`.
  static void SumRowCaption(int rowKind, int dueState, QString& text);
  // The title of the line-by-line report opened from a row of that kind.
  static QString DocTransTitle(const QString& docNum, int rowKind);

  // ---- in slot order ----
  virtual std::unique_ptr<TBaseMstParams> CreateMasterParams() = 0;
  // Adds the join bits the master's link condition needs.
  virtual void AdjustJoinMask(int& mask) = 0;
  // The voucher conditions of the lines.
  virtual void AddDetailFilter(QString& where);

  void StepMaster(bool forward) override;
  void SetScreenMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterOrderBy(TDataSetDef* masterDef) override;
  void SetDetailOrderBy(TDataSetDef* docsDef) override;
  // The whole document-rows query: every condition on lines and
  // instruments is inside it.
  void SetDetailTableSQL(TDataSetDef* docsDef) override;
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* docsDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;

  // ---- the parts of the query, for the reports built on it ----
  // The inner query X: one row per instrument and due state of the master.
  QString InnerSQL();
  // The summing conditions C, the outer conditions V (without "where ")
  // with the instruments' filter over the run's document rows.
  QString SumConds() const;
  QString OuterConds(TDataSetDef* docsDef) const;

 private:
  std::unique_ptr<TBaseMstParams> master_;
  TFilterDef* docsFilter_ = nullptr;
  TComponent* holder_ = nullptr;
};

// ---- the lines, grouped by instrument ----

class TTransDocAnalysisParams : public TBaseTransMDRepParams {
 public:
  // The defaults come from the user settings (TransDoc...).
  TTransDocAnalysisParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex, int formIndex);
  ~TTransDocAnalysisParams() override;

  int DocKey = 0;
  TDateTime StDate = 0, EndDate = 0;
  bool IncludeWaitDays = false;
  bool HideWillDues = false, HideNoDues = false, HideOldDues = false, HideDues = false, HideNoDocs = false;
  int DocFilterKind = dfkAll;
  QString DocTitle;
  QString MasterCaption, DueRangeCaption, ContentCaption;

  TBaseMstParams& MstParams();

  void AssignParams(const TBaseTransMDRepParams& source) override;

  // ---- in slot order ----
  virtual std::unique_ptr<TBaseMstParams> CreateMstParams() = 0;
  // Adds the voucher conditions to a WHERE text.
  virtual void ArtCondition(QString& where);

  void StepMaster(bool forward) override;
  void SetScreenMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterWhere(TDataSetDef* masterDef) override;
  void SetDetailWhere(TDataSetDef* linesDef) override;
  void SetPrintMasterOrderBy(TDataSetDef* masterDef) override;
  void SetDetailOrderBy(TDataSetDef* linesDef) override;
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;

  // The line conditions T (instrument choice and shown due states); raises
  // SHideCondEmpty when the flags leave no due state.
  QString LineConds() const;

 private:
  std::unique_ptr<TBaseMstParams> master_;
};
