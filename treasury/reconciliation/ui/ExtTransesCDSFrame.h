// The lines of the reconciled account's statements up to the statement
// date: typed or corrected lines are stored at once (one amount side only,
// on the statement under the list's cursor), and lines are marked cleared
// by hand, several together only when their debits and credits agree.
//
//   auto* lines = Create<TExtTransesCDSFrame>(window, &params);
//   lines->CurrentBatch = [&] { return std::pair{list->key(), list->num()}; };
//   lines->LoadLines();
#pragma once

#include "platform/data/FieldRefs.h"
#include "treasury/reconciliation/ui/ReconMatching.h"
#include "ui/framework/MasterCDSFrame.h"

#include <functional>
#include <map>
#include <utility>

class TDataSetDef;
class TMenuItem;
class TPopupMenu;
class TReconParams;

extern const char* const SExtLinesSumsDiffer;
extern const char* const SExtLineNoBatch;
extern const char* const SExtLineBothAmounts;
extern const char* const SExtLineNoAmount;
extern const char* const SExtNoDescToReplace;
extern const char* const SExtReplaceConfirm;
extern const char* const SExtSearchNotFound;
extern const char* const SExtLineDelete;

struct TReplaceOptions;

class TExtTransesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TExtTransesCDSFrame)
 public:
  TExtTransesCDSFrame(TComponent* owner, const TReconParams* params);
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool SetFocusControl(TWinControl* control) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  // The save button writes a file, not changes: it stays enabled.
  void AttachConsumer() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The calculated columns of the current row of `ds` (the list's and its
  // print's): the emphasised number of the kind (0 number, 1 referral),
  // the amount and the cleared and uncleared amounts; columns the dataset
  // lacks are left out. The columns are looked up once for the dataset's
  // list of fields (kept in `fields`, made by LineFields()).
  using TLineFields = TFieldRefs<17>;
  static TLineFields LineFields();
  static void CalcLineAmounts(TDataSet* ds, int numKind, TLineFields& fields);

  TToolButton *btn_Check = nullptr, *btn_Locate = nullptr;
  TPopupMenu* CheckMenu = nullptr;
  TMenuItem *mi_Check = nullptr, *mi_UnCheck = nullptr, *mi_TransesFollow = nullptr, *mi_FocusedNum = nullptr,
            *mi_Num = nullptr, *mi_RefNum = nullptr, *mi_AutoCheck = nullptr, *mi_ReverseAmountsInAutoCheck = nullptr,
            *mi_Order = nullptr, *mi_OriginalOrder = nullptr, *mi_NumAmountOrder = nullptr, *mi_AmountOrder = nullptr;

  // Reads the parameters' lines (their filter and order, then date, order
  // number and key) and computes the calculated amounts.
  void LoadLines();
  void GetLinesInfo(TDataSetDef*& dsd, TDateTime& lastDate);
  // 0 number, 1 referral number: the kind and the caption of
  // mi_NumAmountOrder.
  void SetFocusedNumKind(int kind);
  // The calculated columns of every row again (only the emphasised
  // number: onlyNum), nothing stored.
  void RecalcLines(bool onlyNum);
  // The client order of mi_Order's chosen item: the server's, by number
  // and amount, or by absolute amount; the marks go first.
  void ApplyOrderMenu();
  // 0 without rows; the cursor stays where it was.
  TDateTime LastLineDate();
  // The current row's clearing state and its cleared and uncleared
  // amounts, stored when the row was browsing.
  void SetLineChecked(bool checked);
  // The rows of `marked` (record numbers) change state together when their
  // debits and credits agree (SExtLinesSumsDiffer otherwise, nothing
  // changed); false for none.
  bool CheckSelected(bool checked, const std::vector<int>& marked);

  // The marked rows of the grid, as record numbers in marking order.
  std::vector<int> MarkedRecNos() const;
  // The rows as the matching plans take them: Row is the record number.
  std::vector<TReconLine> MatchLines();
  // The check reference of the current line ("batch/order"); empty
  // without rows.
  QString CurrentLineRef() const;
  // Stands on the line of the statement and order number (false: none).
  bool LocateLine(int batchKey, int orderNum);
  // The new statement's lines from its file through the definition's
  // importer; lines outside the range are skipped.
  void ImportByDefinition(int batchKey, int batchNum, TDateTime start, TDateTime end, const QString& fileName,
                          bool reverse, int defKey);

  // The new statement's lines from a statement XML file; lines outside
  // the range are skipped.
  void ImportXML(int batchKey, int batchNum, TDateTime start, TDateTime end, const QString& fileName, bool reverse);
  // The listed lines as a statement XML file (asks for its name).
  void SaveXML();
  TPopupMenu* SaveMenu = nullptr;
  TMenuItem *mi_SaveXML = nullptr, *mi_SaveEAR = nullptr;

  // Search and replace in the lines' descriptions with the dialog's
  // options of its last use; each replacement is stored at once.
  void ReplaceInDescs();
  // The walk itself over the options given (the dialog's answer).
  void ReplaceInDescs(const TReplaceOptions& options);

  // The statement under the list's cursor: key (below 1 for none), number.
  std::function<std::pair<int, int>()> CurrentBatch;
  // The workspace's share.
  std::function<void()> OnLocateTrans;
  // Following the cursor: the statement of the line, and (with
  // mi_TransesFollow) the first voucher line of its emphasised number.
  std::function<void(int batchKey)> OnFollowBatch;
  std::function<void(int num)> OnFollowNum;
  std::function<void(bool reverse)> OnAutoCheck;
  std::function<void(TChildFrame*)> OnActivated;
  int FocusedNumKind = 0;

  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void Follow();

 private:
  void afterInsert();
  void beforePost();
  void afterAutoApply();
  void setAmounts();
  const TReconParams* params_ = nullptr;
  TDataSetDef* dsd_ = nullptr;
  int busy_ = 0;
  int rememberedOrder_ = 0;
  TReconLoadOrder loadOrder_;  // etr_OrgOrder by etr_Key
  TLineFields lineFields_ = LineFields();
  bool importing_ = false;
};
