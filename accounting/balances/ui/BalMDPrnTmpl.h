// The classified balance prints: the accounts (detail accounts) of one
// level, each followed by the accounts under it (report kinds 7 and 9, two
// levels) or by its children and theirs (kind 8, three levels), every level
// with its own conditions and order. The rows of the lower levels come
// nested under their masters (BalMD_DD_DM.h); the masters come in pages of
// as many as the server reads nested rows for at once, each page computed
// as it is read, unless their order or the zeroed masters' sum needs them
// all first (then in one request). The calculator writes the amounts of
// every level from the balance window's balance rows; the master rows the
// conditions exclude stay marked and are not printed.
//
//   auto* t = CreateBalMDPrnTmpl(window, brkTwoLevelPrint);   // rights 237 and 238
//   t->StoreConditions(stored);   // then the print dialog's ApplySetup
//   t->SetConditions(conds);      // or this: the window, the query
//   RunPrnTemplate(run, PrnModePrint);
#pragma once

#include "accounting/balances/ui/BalPrnWindow.h"
#include "accounting/balances/ui/BalWindowCopy.h"
#include "ui/framework/PrnTemplate.h"

#include <QString>
#include <QVariant>

class TBRCustomBand;
class TClientDataSet;
class TDataDef;
class TDataSet;
class TDataSetDef;
class TFilterDef;
class TSortDef;
class TVirtualField;

// The print kinds (column-set setting indices) of the classified prints.
inline constexpr int Bal4MDPrnKind = 135, Bal8MDPrnKind = 136, Bal4MDDPrnKind = 137, Bal8MDDPrnKind = 138,
                     DBal4MDPrnKind = 141, DBal8MDPrnKind = 142, DBal4MDDPrnKind = 143, DBal8MDDPrnKind = 144;

// The content id of a level's sort caption (level 1 the masters).
int BalMDSortCaptionId(bool detail, int levels, int level);
// A level's name in the bands and the dialogs' pages ("حسابهاي سرگروه" ...).
QString BalMDLevelName(bool detail, int levels, int level);

// The conditions of a classified print; the sort lists are index lists of
// the levels' definitions.
struct TBalMDConds {
  QString StartCode, EndCode;
  int AppCtrl = 1;
  bool KeepZeroedSum = true;
  int MasterLevel = 0;
  // Kind 9 only; two-level prints.
  int DetailLevel = 0;
  QString MasterSort, DetailSort, SubDetailSort;
};

class TBalMDPrnTmplBase : public TMDTemplate {
  VIVUR_CLASS(TBalMDPrnTmplBase)
 public:
  // Requires facility 237, then 238 (two levels) or 239 (three): nothing
  // is made when one is refused.
  TBalMDPrnTmplBase(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind, TBalCenterFrame* window,
                    bool detail, int cols8);
  // Unbound: only the design.
  TBalMDPrnTmplBase(TComponent* owner, TDataDef* dataDef, bool detail, int levels);
  ~TBalMDPrnTmplBase() override;
  QStringList DfmResources() const override;

  // The three-level bands (none in a two-level print).
  TBRBand* SubDetailHdrBnd = nullptr;
  TBRSubDetail* SubDetailBnd = nullptr;
  TBRBand* SubDetailtFtrBnd = nullptr;

  int ReportKind() const { return kind_; }
  bool IsDetailSide() const { return detail_; }
  int Cols8() const { return cols8_; }
  int Levels() const { return levels_; }
  TBalCenterFrame* Window() const { return window_; }

  // Level 1 the masters, 2 the details, 3 the sub-details.
  TDataSetDef* LevelDef(int level) const;
  // The module's design-time definition of a level.
  TDataSetDef* DesignDef(int level) const;
  // The open dataset of a level (none before the read).
  TClientDataSet* LevelDataSet(int level) const;
  TFilterDef* AccFilter(int level) const { return accFilters_[level - 1]; }
  TFilterDef* AmountFilter(int level) const { return amountFilters_[level - 1]; }
  TSortDef* Sort(int level) const { return sorts_[level - 1]; }
  TBalMDConds Conds() const;

  // Computed at the first read and kept (a preview then a print keeps the
  // first texts).
  QString Title, RangeText, FilterCaption;
  QString SortCaptions[3];
  bool TextsComputed = false;

  // Stores the conditions, nothing else.
  void StoreConditions(const TBalMDConds& c);
  // Stores them, writes them back to the window and prepares the query.
  void SetConditions(const TBalMDConds& c);
  QVariant GetVirtualData(int contentId) const;
  bool IsAllDepts() const;
  int ReportDept() const;
  // The copy of the window's balance rows the calculation reads.
  TDataSet* BalanceRows() const;

  void BuildWhere();
  // Computes the masters of the open page (all of them when the print
  // reads them in one request).
  virtual void Calculate() = 0;
  // Whether the masters can come a page at a time, each page computed as
  // it is read: not when their order names a computed amount or the
  // zeroed masters' sum closes the list.
  bool PagedMasters() const;
  // The master's packet and the server's order (see PagedMasters).
  void ApplyMasterOrder();
  void PrepareDetailFields();
  void ApplyDetailSortIndexes();
  void DropDetailSortIndexes();

  void PrepareTheReport(bool background) override;
  void BeginWait() override;
  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSBeforeClose(TDataSet* DataSet);
  void MasterBndBeforePrint(TBRCustomBand* Sender, bool& PrintBand);
  void ReportZpdGetStatMsg(TDataSet* ADataSet, bool& UpdateMsg, QString& AMsg);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
  QString field(const char* stem) const;
  // The master level is ordered on the client after the calculation: its
  // order may name amounts, which the server does not have.
  void applyMasterIndex();

 private:
  void makeConditions();
  int kind_ = 0;
  bool detail_ = false;
  int cols8_ = 0;
  int levels_ = 2;
  TBalCenterFrame* window_ = nullptr;
  TDataDef* dataDef_ = nullptr;
  TBalMDConds conds_;
  TFilterDef* accFilters_[3] = {};
  TFilterDef* amountFilters_[3] = {};
  TSortDef* sorts_[3] = {};
  TDataSetDef* runDefs_[3] = {};
  TBalWindowCopy copy_;
};

#define VIVUR_BAL_MD_PRN_TMPL(Name)                                                                            \
  class Name : public TBalMDPrnTmplBase {                                                                      \
    VIVUR_CLASS(Name)                                                                                          \
   public:                                                                                                     \
    Name(TComponent* owner, TDataDef* dataDef, int kind, int mdNum, int prnKind, TBalCenterFrame* window);     \
    Name(TComponent* owner, TDataDef* dataDef);                                                                \
    static TPrnTemplate* CreateUnbound(TComponent* owner, TDataDef* dataDef) { return Create<Name>(owner, dataDef); } \
    void Calculate() override;                                                                                 \
  };
VIVUR_BAL_MD_PRN_TMPL(TBal4MDPrnTmpl)
VIVUR_BAL_MD_PRN_TMPL(TBal8MDPrnTmpl)
VIVUR_BAL_MD_PRN_TMPL(TBal4MDDPrnTmpl)
VIVUR_BAL_MD_PRN_TMPL(TBal8MDDPrnTmpl)
VIVUR_BAL_MD_PRN_TMPL(TDBal4MDPrnTmpl)
VIVUR_BAL_MD_PRN_TMPL(TDBal8MDPrnTmpl)
VIVUR_BAL_MD_PRN_TMPL(TDBal4MDDPrnTmpl)
VIVUR_BAL_MD_PRN_TMPL(TDBal8MDDPrnTmpl)
#undef VIVUR_BAL_MD_PRN_TMPL

// The definitions' handler for templates: a header value of a classified
// print.
void BalMDPrnGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);

// The template of a window's classified print of `kind` (7, 8 or 9) with
// the window's stored conditions of the kind.
TBalMDPrnTmplBase* CreateBalMDPrnTmpl(TBalCenterFrame* window, int kind);
// The window's print: template, dialog, run.
void PrintBalMD(TBalCenterFrame* window, int kind);
// The account and detail windows' report lists learn the classified prints.
void RegisterBalanceMDPrints();
