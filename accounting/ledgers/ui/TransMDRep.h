// The reports that list every voucher line of a master with a running sum
// (the detailed operations of an account or a detail account, the set
// transactions): the master range object that chooses, steps, orders and
// links the masters to their lines, and the report's currency rates, with the
// foreign-amount columns of the lines in each line's own currency or
// restated in one chosen unit.
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/TransMDCalcer.h"

class TBaseMstParams;
class TOrvaDragDBGridObject;
class TParams;

inline constexpr char SCurrConverted[] = "مبالغ ارزي به واحد \"%s\" تبديل شدهاند";
inline constexpr char SCurrNotConverted[] = "مبالغ ارزي تبديل نشدهاند";
inline constexpr char SNoCnvRate[] = "نرخ تبديل به واحد اصلي در صفحه نرخهاي ارز براي واحد پول %s درج نشده است.";

// An amount sum as the server answers it: money, or whole ten-thousandths
// as an integer or (a sum over PostgreSQL's bigint) a numeric.
class TField;
Currency ServerSumAmount(const TField* f);

enum TTransMDRepContent2 : int { tmcMasterCaption = 120, tmcCurrNote = 150 };

class TTransMDRepParams : public TBaseTransMDRepParams {
 public:
  // The rates are loaded from the application's currency units.
  TTransMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, bool showWait, int imageIndex, int formIndex);
  ~TTransMDRepParams() override;

  TCnvCurrList CnvCurrList;
  QString MasterCaption, CurrNote;
  // The master range object, made by CreateMasterParams on first use.
  TBaseMstParams& MasterParams();

  virtual std::unique_ptr<TBaseMstParams> CreateMasterParams() = 0;
  // The voucher conditions of the lines.
  virtual void AddDetailFilter(QString& where);

  void StepMaster(bool forward) override;
  void SetScreenMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterOrderBy(TDataSetDef* masterDef) override;
  void SetDetailWhere(TDataSetDef* linesDef) override;
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  void AssignParams(const TBaseTransMDRepParams& source) override;

  // The rate as the lines' SQL reads it: fixed notation with every digit
  // that counts, so that no positive rate reads as 0; empty when the rate
  // is not above 0 or too small to write.
  static QString RateText(double rate);

 private:
  void setCurrencyColumns(TDataSetDef* linesDef);
  std::unique_ptr<TBaseMstParams> master_;
};

// The screen of these reports: one master with its lines a page at a time,
// in a total order (the lines' order, then tr_Key). Each page's running
// columns start from the sums of the lines before it, and the master's line
// count and totals come from the server, so that nothing depends on how
// many lines the client holds.
//
//   frame->GotoLinesPage(3);      // lines 2 * LinesPageSize + 1 ...
//   frame->TotalDeb();            // over every line of the master
class TTransMDRepCDSFrame : public TBaseTransMDRepCDSFrame {
  VIVUR_CLASS(TTransMDRepCDSFrame)
 public:
  explicit TTransMDRepCDSFrame(std::unique_ptr<TTransMDRepParams> params);
  ~TTransMDRepCDSFrame() override;
  TTransMDRepParams& GetParams() const { return static_cast<TTransMDRepParams&>(*Params); }
  void AfterConstruction() override;
  void DoCreate() override;
  void ApplyParams() override;

  // Lines a page holds on screen.
  int LinesPageSize = 500;
  // False: the master's lines are read whole (rows that are groups of
  // lines cannot be paged by the count of lines).
  bool Paged = true;
  // 1-based page of the lines shown, and their number over the master.
  int LinesPage() const { return linesPage_; }
  int LinesPageCount() const;
  // The master's line count and totals, read from the server when first
  // asked for after a read of the master (the first page does not wait for
  // them).
  int LinesCount() const;
  Currency TotalDeb() const;
  Currency TotalCre() const;
  // Reads that page of the current master's lines (clamped to 1 ..
  // LinesPageCount).
  void GotoLinesPage(int page);
  // The lines bar's record buttons over all pages: the next line after a
  // page's last is the first of the next page, the last line is the last
  // page's.
  void StepLine(bool forward);
  void GotoLineEnd(bool last);
  // The vouchers of the window the shown page was read through; 0 when it
  // was read among all the master's lines.
  int WindowVouchers() const { return windowVouchers_; }

  // The running columns of the shown page: the master's sums first, then
  // the calculator from the sums of the lines before the page.
  void DynCDSAfterOpen(TDataSet* DataSet);
  void LinesCalcFields(TDataSet* DataSet);
  void OpenData() override;
  void RefreshData(bool closeOnFail) override;

 protected:
  // The running columns of the lines read, linesBefore lines of the master
  // coming before them.
  virtual void CalcLines(TOrvaCDS* lines, int linesBefore);
  // Whether the lines' rows can be dragged onto a voucher (kind 101).
  void SetLinesDrag(bool on);
  // The debit and credit sums of the master's first lines, in order.
  void readSumsBefore(int lines, Currency& deb, Currency& cre);

 private:
  // The lines' statement parts over where, with the master's values as
  // parameters.
  QString linesFromWhere(const QString& where, TParams& params);
  QString linesOrder() const;
  void readTotals();
  void readTotalsOnce() const;
  void setWindow();
  int linesPage_ = 1;
  // Read on demand; stale after each read of the master.
  mutable bool totalsRead_ = false;
  bool keepTotals_ = false;
  mutable int linesCount_ = 0;
  mutable Currency totalDeb_, totalCre_;

  // The voucher window of a page. In ledger order the lines of the first
  // vouchers by date come before all others, so a page read among the
  // lines of those vouchers alone is the page itself once the window holds
  // every line up to the page's end. The lines are reached through the
  // window's voucher keys (an index probe per voucher) instead of sorting
  // every line of the master. A window that proves short is widened and the
  // page read again; past its largest size the page is read unwindowed.
  bool windowFits();
  void setVoucherWindow(int vouchers);
  QString unwindowedWhere() const;
  template <typename Read>
  void readThroughWindow(Read read);
  QString baseWhere_;       // the lines' where without the window
  QString appliedWhere_;    // the where the last read was given
  QString windowArtWhere_;  // voucher conditions the lines' where implies
  int windowVouchers_ = 0;  // 0: the shown page is read unwindowed
  bool windowApplied_ = false;  // the lines' where holds the window now
  int windowShortBy_ = -1;  // after a short read: the lines it gave, else -1
  std::unique_ptr<TOrvaDragDBGridObject> dragSource_;
};
