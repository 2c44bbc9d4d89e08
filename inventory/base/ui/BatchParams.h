// TBatchParams: the conditions of the batch list, and what the batch-code
// validation reads of them: the remaining amount per batch (the signed sum
// of its inventory lines), the amount still reserved for it by confirmed
// open requests, the state condition over them, and the captions of the
// conditions in messages. Every number reaches the SQL text as an integer
// of this program; dates go through the stored form.
//
//   TBatchParams p;
//   p.States = bsHasRem;
//   p.MatKey = key;
//   p.BuildSubQueries(dsd);                     // SubQ and ResSubQ of dsd_InvBatches
//   QString where = p.BuildWhere(dsd);          // the filter and the states
//
// The batch list registers its picker (RegisterBatchPicker); until it does,
// SelectBatchByDlg answers false.
#pragma once

#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"

#include <functional>

class TDataSetDef;
class TFilterDef;
class TSortDef;

// The state bits of the list (ib_State + 1 as a bit).
enum : int { bsNew = 1, bsHasRem = 2, bsNoRem = 4 };
inline constexpr int BatchListFormKind = 316;
inline constexpr int BatchDlgFormKind = 317;
inline constexpr int BatchesFilterGroup = 19;
inline constexpr int FacViewBatches = 392;

inline constexpr char SBatchAllMats[] = "مانده از تمام كالاها";
inline constexpr char SBatchSingleMat[] = "مانده از يك كالاي خاص (كد %s)";
inline constexpr char SBatchAllStocks[] = "مانده در تمام انبارها";
inline constexpr char SBatchSingleStock[] = "مانده در يك انبار خاص - %s";

class TBatchParams : public TReportParams {
 public:
  TBatchParams();
  ~TBatchParams() override;
  TBatchParams(const TBatchParams&) = delete;
  TBatchParams& operator=(const TBatchParams&) = delete;

  int States = bsNew | bsHasRem;
  int MatKey = 0;  // 0: all goods
  QString MatCode;
  int StockKey = 0;  // 0: all warehouses
  int DlgZfdNum = 0;
  bool PickerMode = false;
  // The caller fixed goods, states and year: a batch that does not meet
  // them is refused, not only warned about.
  bool LockedMode = false;
  bool FYRestricted = false;
  TDateTime FYStartDate = 0;
  // A request line whose reservation is not counted (the one being edited).
  int ExcludedPreTransKey = 0;
  // States and their filter count the remainder less the reservation.
  bool UseResInState = false;
  TFilterDef* FilterDef = nullptr;
  TSortDef* SortDef = nullptr;

  void Assign(const TBatchParams& other);

  // "(select ... as BK, ... as ib_Rem ...) X ": the remainder of every batch.
  QString RemSubQuery() const;
  // "(select BPK = ..., ib_Res = ...) _VQTR": the reservation of every batch.
  QString ResSubQuery() const;
  // The chosen states joined with OR; empty when none is chosen.
  QString StateCondition() const;
  QString StateCaption() const;
  QString MatCaption() const;
  QString StockCaption() const;

  QString BuildWhere(TDataSetDef* dsd) const;
  QString BuildOrderBy(TDataSetDef* dsd) const;
  void BuildSubQueries(TDataSetDef* dsd) const;

 private:
  // The last day the restricted year counts (0 without the restriction).
  TDateTime fyEnd() const;
};

// The batch list as a picker under the parameters (none: every batch),
// positioned on code; a choice replaces code and key.
using TBatchPicker = std::function<bool(const TBatchParams* params, int& code, int& key)>;
void RegisterBatchPicker(TBatchPicker picker);
bool SelectBatchByDlg(const TBatchParams* params, int& code, int& key);
