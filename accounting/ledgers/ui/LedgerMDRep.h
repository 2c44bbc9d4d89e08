// The ledgers (books) of one account ("دفتر يك حساب", facility 221) and of
// one detail account ("دفتر يك تفصيلي", 222): the master's voucher lines in
// the range in date order with running debit and credit totals and
// remainders, and the sum of the operations before the range as computed
// rows at the start or the end of the master (or not at all). Two kinds
// share the screen: one row per voucher line, or one row per voucher and
// side (its debit lines summed, then its other lines).
//
//   ShowAccLedger(accKey, &artParams, false, lineKey);  // docked, no dialog
//   OpenAccLedger(nullptr, -1);                         // the dialog first
//   RegisterLedgerReports();    // openers, main-window commands, pickers
//
// The lines are read a page at a time, like every list; each page's running
// columns start from the sum before the range plus the lines before the
// page, summed on the server, and the computed rows stand before the first
// line and after the last. The calculators are in LedgerCalcer.h.
#pragma once

#include "accounting/ledgers/ui/LedgerCalcer.h"
#include "accounting/ledgers/ui/TransMDRep.h"

#include <QtGlobal>
#include <functional>

using TGridDrawState = quint32;

class TColumn;
class TMstAccParams;
class TMstDetParams;
class TWaitForm;

inline constexpr int FacAccLedger = 221, FacDetLedger = 222;
// The form-definition kinds: account per line, per voucher; detail the same.
inline constexpr int AccLedgerKind = 158, AccArtLedgerKind = 159, DetLedgerKind = 160, DetArtLedgerKind = 161;
inline constexpr int AccLedgerDDId = 132, DetLedgerDDId = 133;

inline constexpr char SAccLedgerCaption[] = "دفتر يك حساب";
inline constexpr char SDetLedgerCaption[] = "دفتر يك تفصيلي";

// The row colour of the sum rows on screen and in spreadsheets.
inline constexpr unsigned LedgerSumRowColor = 0xC0DCC0;  // clMoneyGreen

// The form-definition kind of a ledger: detail or account, per voucher
// (kind 1) or per line.
int LedgerFormKind(bool detail, int ledgerKind);

class TLedgerMDRepParams : public TTransMDRepParams {
 public:
  // detail: a detail ledger; ledgerKind -1: the user's setting.
  TLedgerMDRepParams(bool detail, int ledgerKind);
  ~TLedgerMDRepParams() override;

  const bool Detail;
  // 0 one row per line, 1 one row per voucher and side.
  int LedgerKind = 0;
  // 0 at the start of each master, 1 at its end, 2 not at all.
  int TillSumState = 0;
  // The first date of the sum before the range; 0 from the first voucher.
  TDateTime TillSumStDate = 0;

  // The master parameter object (TMstAccParams or TMstDetParams).
  virtual std::unique_ptr<TBaseMstParams> CreateMstParams();
  // Appends the voucher conditions of the lines to a WHERE text.
  virtual void ArtCondition(QString& where);
  // TillSumStDate is 0 whenever TillSumState is 2.
  void SetTillSum(int state, TDateTime startDate);

  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  void AddDetailFilter(QString& where) override;
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
  // The definition's ledger order stays.
  void SetDetailOrderBy(TDataSetDef*) override {}
  void AssignParams(const TBaseTransMDRepParams& source) override;

  int LevelMode();

 protected:
  // Another master's ledger over its own definitions (not of a code tree:
  // LevelMode is 0 unless CreateMstParams gives a tree).
  TLedgerMDRepParams(TDataDef* dataDef, TDataSetDef* linesDSD, int imageIndex, int formIndex, int ledgerKind);
};

// Marks the fields the calculator and the line commands read, whatever the
// form or the print shows.
void UseLedgerFields(TDataSetDef* master, TDataSetDef* lines, bool detail);

// The calculator of the family over a ledger's lines and masters, with the
// parameters' start date, place of the sum before the range and master mode.
std::unique_ptr<TBaseLedgerCalcer> MakeLedgerCalcer(TLedgerMDRepParams& p, TWaitForm* wait, TDataSet* lines,
                                                    TDataSet* master);

class TLedgerMDRepCDSFrame : public TTransMDRepCDSFrame {
  VIVUR_CLASS(TLedgerMDRepCDSFrame)
 public:
  explicit TLedgerMDRepCDSFrame(std::unique_ptr<TLedgerMDRepParams> params);
  TLedgerMDRepParams& LedgerParams() const { return static_cast<TLedgerMDRepParams&>(GetParams()); }

  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  // The per-voucher print when LedgerKind is 1, else the plain one.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // Before the report is built: the other kind's definitions and forms.
  virtual void SetLedgerKind(int kind);
  // The master.
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
  // The ledger command inside a ledger is left to the main window.
  void WndProc(TMessage& message) override;

  // A new calculator over the lines read; the caller runs and frees it.
  virtual std::unique_ptr<TBaseLedgerCalcer> CreateCalcer(TOrvaCDS* lines);

  // The spreadsheet: the sum rows coloured, the blank rows' cells empty.
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;

  // The grid's painting of the computed rows.
  void LinesDrawColumnCell(TObject* Sender, const QRect& rect, int dataCol, TColumn* column, TGridDrawState state);

 protected:
  void CalcLines(TOrvaCDS* lines, int linesBefore) override;
};

// The account ledger and the detail ledger: the frame above over an account
// or a detail master.
class TAccLedgerMDRepCDSFrame : public TLedgerMDRepCDSFrame {
  VIVUR_CLASS(TAccLedgerMDRepCDSFrame)
 public:
  TAccLedgerMDRepCDSFrame();
};

class TDetLedgerMDRepCDSFrame : public TLedgerMDRepCDSFrame {
  VIVUR_CLASS(TDetLedgerMDRepCDSFrame)
 public:
  TDetLedgerMDRepCDSFrame();
};

// The openers; the detail ones take a detail key. A key no master has
// raises "حساب مورد نظر يافت نشد (يا حذف شده است)" ("تفصيلي ..."); a missing
// right stops after the refusal message.
using TLedgerFrameMaker = std::function<TLedgerMDRepCDSFrame*()>;
TLedgerMDRepCDSFrame* ShowAccLedger(int accKey, const TArtParams* artParams, bool floating, int transKey);
TLedgerMDRepCDSFrame* ShowDetLedger(int detKey, const TArtParams* artParams, bool floating, int transKey);
// With the dialog, docked; a key of 0 or less leaves the master empty.
TLedgerMDRepCDSFrame* OpenAccLedger(const TLedgerFrameMaker& make, int accKey);
TLedgerMDRepCDSFrame* OpenDetLedger(const TLedgerFrameMaker& make, int detKey);
// Without the dialog, in a modal window (the pickers).
void ShowAccLedgerModal(const TLedgerFrameMaker& make, int accKey);
void ShowDetLedgerModal(const TLedgerFrameMaker& make, int detKey);
// The active frame's own ledger when it opens one, else the dialog on the
// account (detail) under its cursor.
TLedgerMDRepCDSFrame* OpenAccLedgerForActive(const TLedgerFrameMaker& make);
TLedgerMDRepCDSFrame* OpenDetLedgerForActive(const TLedgerFrameMaker& make);

// Registers the ledgers as the openers of the current-line messages, the
// main window's commands and the pickers' ledger button.
void RegisterLedgerReports();
