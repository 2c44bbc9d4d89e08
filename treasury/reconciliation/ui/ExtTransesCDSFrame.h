// The lines of the reconciled account's statements up to the statement
// date: typed or corrected lines are stored at once (one amount side only,
// on the statement under the list's cursor), and lines are marked cleared
// by hand, several together only when their debits and credits agree.
//
//   auto* lines = Create<TExtTransesCDSFrame>(window, &params);
//   lines->CurrentBatch = [&] { return std::pair{list->key(), list->num()}; };
//   lines->LoadLines();
#pragma once

#include "ui/framework/MasterCDSFrame.h"

#include <functional>
#include <map>
#include <utility>

class TDataSetDef;
class TReconParams;

extern const char* const SExtLinesSumsDiffer;
extern const char* const SExtLineNoBatch;
extern const char* const SExtLineBothAmounts;
extern const char* const SExtLineNoAmount;

class TExtTransesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TExtTransesCDSFrame)
 public:
  TExtTransesCDSFrame(TComponent* owner, const TReconParams* params);
  void DoCreate() override;

  // Reads the parameters' lines (their filter and order, then date, order
  // number and key) and computes the calculated amounts.
  void LoadLines();
  void GetLinesInfo(TDataSetDef*& dsd, TDateTime& lastDate);
  // 0 without rows; the cursor stays where it was.
  TDateTime LastLineDate();
  // The current row's clearing state and its cleared and uncleared
  // amounts, stored when the row was browsing.
  void SetLineChecked(bool checked);
  // The rows of `marked` (record numbers) change state together when their
  // debits and credits agree (SExtLinesSumsDiffer otherwise, nothing
  // changed); false for none.
  bool CheckSelected(bool checked, const std::vector<int>& marked);

  // The statement under the list's cursor: key (below 1 for none), number.
  std::function<std::pair<int, int>()> CurrentBatch;
  int FocusedNumKind = 0;

  void DynCDSBeforeInsert(TDataSet* DataSet) override;

 private:
  void afterInsert();
  void beforePost();
  void afterAutoApply();
  void setAmounts();
  const TReconParams* params_ = nullptr;
  TDataSetDef* dsd_ = nullptr;
  int busy_ = 0;
  int rememberedOrder_ = 0;
  std::map<int, int> loadOrder_;  // etr_OrgOrder by etr_Key
  bool importing_ = false;
};
