// The statements of the reconciled account (and detail account, in its
// currency): a new one is added only through the new-statement dialog and
// stored at once, then filled from its file by the lines screen; deleting a
// statement or some of its lines asks first. Only the description is typed
// in the grid.
//
//   auto* list = Create<TExtBatchesCDSFrame>(window, &params);
//   list->OnImportStatement = [&](int key, const TExtBatchChoice& c) { ... };
//   list->LoadStatements();     // whenever the parameters are set
#pragma once

#include "treasury/reconciliation/ui/ExtBatchDlgs.h"
#include "ui/framework/MasterCDSFrame.h"

#include <functional>

class TMenuItem;
class TPopupMenu;
class TReconParams;

inline constexpr char SExtBatchesOrder[] = "eb_Num, eb_Key";
// "حذف صورتحساب منجر به حذف %d سطر آن نيز خواهد شد. آيا تاييد ميكنيد؟"
extern const char* const SDelExtBatchWithLines;
extern const char* const SDelExtBatchEmpty;
extern const char* const SExtBatchHasNoLines;

class TExtBatchesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TExtBatchesCDSFrame)
 public:
  // The window owns and parents the list; its parameters outlive it.
  TExtBatchesCDSFrame(TComponent* owner, const TReconParams* params);
  void AfterConstruction() override;
  void DoCreate() override;

  TPopupMenu* pm_Delete = nullptr;
  TMenuItem *mi_DelExtBatch = nullptr, *mi_DelExtBatchLines = nullptr;

  // Applies the statements form at the first call, then reads the
  // parameters' statements in number order.
  void LoadStatements();
  // Proposes, asks, stores the new row, then hands a file's statement to
  // OnImportStatement. Nothing is stored on Cancel or a refused row.
  void AddStatement();
  // The delete-lines dialog and request 144 on the current statement.
  void DeleteStatementLines();
  // The line count of a statement.
  int StatementLineCount(int key) const;
  // The numbers of the listed statements.
  std::vector<int> ListedNums() const;

  // A stored statement of source kind 1 or 2 is filled by the lines
  // screen: its key and the dialog's choice.
  std::function<void(int key, const TExtBatchChoice& choice)> OnImportStatement;
  // After lines were deleted (with their statement or alone).
  std::function<void()> OnLinesChanged;

  void btn_InsertClick(TObject* Sender) override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

 private:
  void setFieldsReadOnly(bool readOnly);
  const TReconParams* params_ = nullptr;
  bool adding_ = false;
  bool formApplied_ = false;
};
