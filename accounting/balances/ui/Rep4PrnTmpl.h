// The flat balance prints: one row per account (TRep4PrnTmpl four columns,
// TRep8PrnTmpl eight) or per detail account (TDRep4PrnTmpl, TDRep8PrnTmpl)
// with its amounts, the rows a balance report screen shows, laid out by the
// stored column set of the print's kind. The template reads its rows by the
// report kind and conditions, the calculator writes their amounts from the
// balance window's balance dataset, the rows are sorted on the client and
// the header texts are computed after the read.
//
//   auto* t = Create<TRep4PrnTmpl>(nullptr, Bal4BaseDD().dd_AccBase, brkOperational, mdNum, 128, window);
//   t->SetCaptions(window->FlatConds);   // then a print dialog's ApplySetup
//   t->SetConditions(conds);             // or this: the set, the window, the query
//   RunPrnTemplate(run, PrnModePrint);
//
// What the print reads of the window (the balance rows, the texts, the
// dates, the department) is copied when the report is prepared, on the
// user-interface thread: a background print then calculates from its own
// copy while the window refreshes or closes.
#pragma once

#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/BalCondDlg.h"
#include "accounting/balances/ui/BalWindowCopy.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/MstParams.h"
#include "ui/framework/PrnTemplate.h"

#include <QVariant>

#include <functional>
#include <memory>
#include <set>

class TBRCustomBand;
class TClientDataSet;
class TDataSet;
class TDataSetDef;
class TFilterDef;
class TSortDef;
class TVirtualField;
class TZpdPrintDlg;

inline constexpr char SRefCDSPackets[] = "RefCDS.PacketRecords <> -1";

// The print kinds (column-set setting indices) of the flat prints.
inline constexpr int Rep4PrnKind = 128, Rep8PrnKind = 129, SummaryVoucherPrnKind = 134, DRep4PrnKind = 139,
                     DRep8PrnKind = 140;

// What the four flat templates share; the side (accounts or details) and
// the width decide the fields, the WHERE builder and the calculator.
class TBalFlatPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TBalFlatPrnTmpl)
 public:
  // Requires facility 237, then the kind's (the refusal and a silent
  // abort): nothing is made when one is refused.
  TBalFlatPrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind, TBalCenterFrame* window,
                  bool detail, int cols8);
  ~TBalFlatPrnTmpl() override;

  int ReportKind() const { return kind_; }
  bool IsDetailSide() const { return detail_; }
  int Cols8() const { return cols8_; }
  // May be nil: the template then computes nothing and writes nothing back.
  TBalCenterFrame* Window() const { return window_; }
  TDataSetDef* RunTimeDef() const;

  // The conditions (the sort text is the sort definition's).
  TBalRowConds Conds() const;
  TFilterDef* AccFilter() const { return accFilter_; }
  TFilterDef* AmountFilter() const { return amountFilter_; }
  TSortDef* Sort() const { return sort_; }
  int ParentKey = -1;
  QString ParentCode, ParentName;
  QString SetName;
  int SetOrder = 0;
  // Computed after the rows are read.
  QString Title, RangeText, SortCaption, FilterCaption, ClassCaption;

  // Stores the conditions, nothing else.
  void SetCaptions(const TBalRowConds& c);
  // Stores them, checks the set (a deleted one: the warning and a silent
  // abort), writes them back to the window, and prepares the query.
  void SetConditions(const TBalRowConds& c);
  void SetParentAcc(int key, const QString& code, const QString& name);
  // Restricts the print to the rows of a fully fetched screen dataset.
  void SetRefDataSet(TDataSet* dataSet);
  TDataSet* RefDataSet() const { return refDataSet_; }
  const std::set<int>& KeyList() const { return keys_; }
  QVariant GetVirtualData(int contentId) const;
  bool IsAllDepts() const;
  int ReportDept() const;

  // ---- virtual operations, in this order ----
  virtual void BuildWhere();
  virtual void PrepareFields();
  virtual void Calculate() = 0;
  virtual void ApplySortIndex();
  virtual void DropSortIndex();

  void PrepareTheReport(bool background) override;
  void BeginWait() override;
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DetailBandBeforePrint(TBRCustomBand* Sender, bool& PrintBand);

 protected:
  // The window as the print found it when the report was prepared.
  using TWindowCopy = TBalWindowCopy;
  const TWindowCopy& windowCopy() const { return copy_; }
  TDataSet* balanceRows() const;
  // The window's stored print conditions take these.
  virtual void writeBack(const TBalRowConds& c);
  void takeWindowCopy();
  QString codeField() const;
  // The detail calculators keep rows marked where the rows can carry it.
  bool keepsMarked() const;

 private:
  int kind_ = 0;
  bool detail_ = false;
  int cols8_ = 0;
  TBalCenterFrame* window_ = nullptr;
  TBalRowConds conds_;
  TComponent* holder_ = nullptr;
  TFilterDef *accFilter_ = nullptr, *amountFilter_ = nullptr;
  TSortDef* sort_ = nullptr;
  TDataSet* refDataSet_ = nullptr;
  std::set<int> keys_;
  TWindowCopy copy_;
};

class TRep4PrnTmpl : public TBalFlatPrnTmpl {
  VIVUR_CLASS(TRep4PrnTmpl)
 public:
  // Kind 10 also requires 233.
  TRep4PrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind, TBalCenterFrame* window);
  void Calculate() override;

 protected:
  void writeBack(const TBalRowConds& c) override;
};

class TRep8PrnTmpl : public TBalFlatPrnTmpl {
  VIVUR_CLASS(TRep8PrnTmpl)
 public:
  TRep8PrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind, TBalCenterFrame* window);
  void Calculate() override;
};

class TDRep4PrnTmpl : public TBalFlatPrnTmpl {
  VIVUR_CLASS(TDRep4PrnTmpl)
 public:
  TDRep4PrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind, TBalCenterFrame* window);
  void Calculate() override;
};

class TDRep8PrnTmpl : public TBalFlatPrnTmpl {
  VIVUR_CLASS(TDRep8PrnTmpl)
 public:
  TDRep8PrnTmpl(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind, TBalCenterFrame* window);
  void Calculate() override;
};

// The definitions' handler for templates: a header value of a flat print.
void BalFlatPrnGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);

// Loads the print dialog from the template, shows it and, unless
// cancelled, applies it and runs the template by its choice (print,
// preview or background print); the template is freed unless the run took
// it over, the dialog always.
void RunBalancePrint(TBalCenterFrame* window, TPrnTemplate* tmpl, TZpdPrintDlg* dlg);
// The balance windows' flat prints: the template for the window's kind
// with the window's stored conditions, the print dialog, the run.
void PrintFlat4(TBalCenterFrame* window, int kind);
void PrintFlat8(TBalCenterFrame* window, int kind);
// The detail window's, over its report definition (dd_DetTree of four or
// eight columns).
void PrintDetFlat(TBalCenterFrame* window, int kind, TDataDef* dataDef);
// The account window's report list learns the flat prints.
void RegisterBalancePrints();
// The detail window's report list learns them, over the detail reports'
// definitions (dd_DetTree of four columns for cols8 0, of eight for 1),
// which the detail report module hands in.
using TDetBalancePrintDef = std::function<TDataDef*(int cols8)>;
void RegisterDetBalancePrints(TDetBalancePrintDef defOf);
