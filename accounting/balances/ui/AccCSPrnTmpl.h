// The print of an account code-pattern set: one row per line of the set
// with the turnover and remainders of the operational accounts whose codes
// match the line's pattern, in four (print kind 195) or eight (196)
// columns, from the account balance window's balance dataset. The window
// (or the flat print dialog) hands it its choices; after its read the
// template fills the lines' amounts with the code-set calculator and sorts
// them. What it reads of the window is copied when the report is
// prepared, so a background print keeps its balance while the window reads
// again or closes.
//
//   auto* t = Create<TAccCSPrnTmpl>(nullptr, window, true);   // facilities 237 and 231
//   t->SetParams(0, true, sortText, codeSetKey);
//
// Both windows print their code-set report (kind 5) through
// PrintCodeSet; the detail window's print is TDetCSPrnTmpl, over a view of
// the window that the template owns.
#pragma once

#include "accounting/balances/ui/BalWindowCopy.h"
#include "ui/framework/PrnTemplate.h"

#include <QString>
#include <QVariant>

class TBalCenterFrame;
class TBalPrnDlg;
class TDataSet;
class TDataSetDef;
class TSortDef;

inline constexpr int AccCS4PrnKind = 195, AccCS8PrnKind = 196;

class TAccCSPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TAccCSPrnTmpl)
 public:
  TAccCSPrnTmpl(TComponent* owner, TBalCenterFrame* window, bool fourColumns);
  ~TAccCSPrnTmpl() override;

  TBalCenterFrame* Window = nullptr;
  bool FourColumns = true;
  int ShowMode = 0;
  bool KeepZeroed = true;
  int CodeSetKey = -1;
  TSortDef* SortDef = nullptr;
  TDataSetDef* RunDSD = nullptr;
  QString CodeSetName, OrderText;

  void SetState(int showMode, bool keepZeroed, const QString& sort, int codeSetKey);
  // A deleted set refused with its message; the choices written back to
  // the window, then the fields, the order and the WHERE.
  void SetParams(int showMode, bool keepZeroed, const QString& sort, int codeSetKey);
  void GetVirtualValue(int contentId, QVariant& value) const;

  // ---- virtual operations, in this order ----
  virtual void BuildQuery();
  virtual void AddRequiredFields();
  virtual void CalculateBalances();
  virtual void ApplySortIndex();
  virtual void ClearSortIndex();

  void PrepareTheReport(bool background) override;
  void BeginWait() override;

 private:
  void dataOpened();
  // The window as the print found it when the report was prepared.
  TBalWindowCopy copy_;
};

// The code-set print of the window's side and width (the rights 237 and
// 231, or 235 for details, first).
TPrnTemplate* CreateCodeSetPrnTemplate(TBalCenterFrame* window);
// Hands a code-set print the choices, nothing else.
void SetCodeSetPrnState(TPrnTemplate* tmpl, int showMode, bool keepZeroed, const QString& sort, int codeSetKey);
// The flat print dialog of kind 5 for the window's side.
TBalPrnDlg* CreateCodeSetPrnDlg(TBalCenterFrame* window);
// The window's print of its code-set item: the print with the window's
// stored code-set choices, the dialog, the run.
void PrintCodeSet(TBalCenterFrame* window);
