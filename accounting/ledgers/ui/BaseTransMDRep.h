// The base of the reports that list voucher lines (_Transes) under a master
// row: an account, a detail account, a set, an entity. The parameter object
// owns the voucher choice, the user's filter and order of the masters and of
// the lines and the print options every such report shares, and turns them
// into the clauses of the two dataset definitions in a fixed order:
//
//   screen: SetDetailTableSQL, PrepareCaptions, SetScreenMasterWhere,
//           SetDetailWhere, SetDetailOrderBy
//   print:  SetDetailTableSQL, PrepareCaptions, SetPrintMasterWhere,
//           SetPrintMasterOrderBy, SetDetailWhere, SetDetailOrderBy
//
// The lines are read from the row source "zsf_TransesBySW(n)", which the
// server answers with each line under the voucher its module counts. The
// texts are the definitions' SQL (VivURParams.h). User-interface thread only.
#pragma once

#include "ui/framework/ReportCDSFrame.h"

#include <QVariant>
#include <memory>

class TArtParams;
class TComponent;
class TDataSet;
class TDataSetDef;
class TFilterDef;
class TSortDef;

// The saved-condition group of a filter over voucher lines.
inline constexpr int TransFilterGroup = 4;

// Header values the data definitions' virtual fields ask for by content id.
enum TTransMDRepContent : int {
  tmcPeriod = 101,
  tmcSWKinds = 102,
  tmcSWStates = 103,
  tmcDepts = 104,
  tmcAcc = 105,
  tmcDetLevels = 106,
  tmcBreakdown = 107,
  tmcSWDetail = 108,
  tmcSWSummary = 109,
  tmcDetFilter = 121,
  tmcDetSort = 122,
  tmcMstFilter = 123,
  tmcMstSort = 124,
  tmcStartDate = 135,
  tmcEndDate = 136,
};

class TBaseTransMDRepParams : public TReportParams {
 public:
  // The print options are read from the user settings.
  TBaseTransMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex, int formIndex);
  ~TBaseTransMDRepParams() override;
  TBaseTransMDRepParams(const TBaseTransMDRepParams&) = delete;
  TBaseTransMDRepParams& operator=(const TBaseTransMDRepParams&) = delete;

  TArtParams& ArtParams() const { return *artParams_; }
  TFilterDef* MstFilter() const { return mstFilter_; }
  TSortDef* MstSort() const { return mstSort_; }
  TFilterDef* DetFilter() const { return detFilter_; }
  TSortDef* DetSort() const { return detSort_; }

  // ---- print options, shared by all such reports through the settings ----
  bool EachMasterInNewPage() const { return eachMasterInNewPage_; }
  bool ResetPageNum() const { return resetPageNum_; }
  bool PrintEmptyMasters() const { return printEmptyMasters_; }
  double CreLineIndent() const { return creLineIndent_; }
  // Each setter writes the user settings at once.
  void SetEachMasterInNewPage(bool value);
  void SetResetPageNum(bool value);
  void SetPrintEmptyMasters(bool value);
  void SetCreLineIndent(double value);

  // The print options (through the setters), the voucher choice and the
  // four filter and order definitions.
  virtual void AssignParams(const TBaseTransMDRepParams& source);

  // ---- the clauses, in slot order ----
  // To the next (forward) or previous master; none: a message and a silent abort.
  virtual void StepMaster(bool forward) = 0;
  virtual void SetScreenMasterWhere(TDataSetDef* masterDef) {}
  virtual void SetPrintMasterWhere(TDataSetDef* masterDef) {}
  virtual void SetDetailWhere(TDataSetDef* linesDef) {}
  virtual void SetPrintMasterOrderBy(TDataSetDef* masterDef) {}
  // The user's order of the lines, then the ledger order.
  virtual void SetDetailOrderBy(TDataSetDef* linesDef);
  // The lines' row source for the chosen modules.
  virtual void SetDetailTableSQL(TDataSetDef* linesDef);
  virtual void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef);
  // A virtual header field's value by content id; other ids leave it.
  virtual void GetVirtualValue(int contentId, QVariant& value) const;

  // The ledger order of the lines.
  static const char* const LedgerOrder[4];

 private:
  std::unique_ptr<TArtParams> artParams_;
  TComponent* holder_ = nullptr;  // owns the four definitions
  TFilterDef* mstFilter_ = nullptr;
  TSortDef* mstSort_ = nullptr;
  TFilterDef* detFilter_ = nullptr;
  TSortDef* detSort_ = nullptr;
  bool eachMasterInNewPage_ = false, resetPageNum_ = false, printEmptyMasters_ = true;
  double creLineIndent_ = 0;
  QString periodText_, kindsText_, statesText_, deptText_, accText_, detLevelsText_, breakdownText_, swDetailText_,
      swSummaryText_, detFilterText_, detSortText_, mstFilterText_, mstSortText_;
  TDateTime startDate_ = 0, endDate_ = 0;
};

// ---- conditions other reports add to a filter over voucher lines ----
// Detail level i (1..5): -1 no detail at that level, above 0 that detail's
// code (and those under it), 0 nothing; tag i (1..15): -1 or above 0 that
// value, for a tag in use. The filter is named after what was added.
void AddComboConds(const int detKeys[5], const int tagValues[15], TFilterDef* filter);
// "tr_Det<level>Code": none when the code is empty, equal when exact,
// else the code and every code under it.
void AddDetCodeCond(int level, const QString& code, bool exact, TFilterDef* filter);
// A line tag's value (1-based tag index); a value of 0 or below: no value.
void AddTransTagCond(int tagIndex, int value, TFilterDef* filter);
void AddTagCondFromValue(int tagIndex, int value, TFilterDef* filter);
// An account tag's value, over the lines' account (1-based, to 30).
void AddAccTagCond(int tagIndex, int value, TFilterDef* filter);
// The current row's tags: line tag i when bit i (1 << i) of transMask is
// set, account tag j when bit j of accMask is set; enabled tags only.
void AddRowTagConds(TDataSet* dataSet, int transMask, TFilterDef* filter, int accMask);
