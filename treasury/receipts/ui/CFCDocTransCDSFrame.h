// The events of one receipt and payment instrument: every voucher line that
// refers to the instrument, under a header with the instrument's data. The
// lines are read through the effective voucher of each line (the voucher
// range's row source), in the user's order and then the ledger order with
// the instrument's own side; cash events and lines without a due date stand
// out in money green. Opened without its dialog for one instrument from the
// instrument list and the voucher screens; the dialog then changes the
// voucher range, the conditions and the order.
//
//   TCFCDocTransCDSFrame::ShowForDoc(docKey, false, false, nullptr, &art);
//
// The print indents the descriptions of credit lines by an amount the print
// dialog keeps for the rest of the run (12 mm at first).
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"

#include <memory>

class TColumn;
class TOrvaCDS;
class TOrvaDragDBGridObject;

// The screen and print kind of the report (its stored forms, templates and
// column sets).
inline constexpr int CFCDocTransKind = 243;
// The owning module of receipt and payment vouchers.
inline constexpr int CFCSoftware = 1;
// Printing any ledger.
inline constexpr int FacPrintCFCDocTrans = 224;
// Lines that do not move the instrument's remainder (clMoneyGreen).
inline constexpr unsigned CFCDocCashLineColor = 12639424;
inline constexpr double CFCDocTransMinIndent = 0, CFCDocTransMaxIndent = 50;

inline constexpr char SCFCDocTransTitle[] = "ريز عمليات يك مدرك دريافت و پرداخت";
inline constexpr char SCFCDocTransPrnTitle[] = "چاپ ريز عمليات مدرك دريافت و پرداخت";

class TCFCDocTransParams : public TBaseTransMDRepParams {
 public:
  TCFCDocTransParams();

  int DocKey = 0;
  // The report is shown inside a picker: no voucher opens from it.
  bool Picking = false;
  // The credit lines' indent in print, in millimetres.
  double CreIndent;
  // Sets the indent and keeps it as the default of later prints while the
  // program runs.
  void SetCreIndent(double value);
  static double LastCreIndent();

  // The instrument, the voucher range, the conditions, the order and the
  // picking flag.
  void AssignParams(const TBaseTransMDRepParams& source) override;

  // One instrument: nothing to step to.
  void StepMaster(bool) override {}
  void SetScreenMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterWhere(TDataSetDef* masterDef) override;
  void SetDetailWhere(TDataSetDef* linesDef) override;
  // The user's order, then date, module and number of the voucher, the
  // instrument's side (credit for payables and cash payments, else debit)
  // and the line order.
  void SetDetailOrderBy(TDataSetDef* linesDef) override;

  // The modules' voucher choices of a report that receipts and payments
  // owns: its own vouchers always count, drafts as the settings say.
  static void SetupArtParams(TArtParams& art);

  // The instrument's type as the database holds it, read through the
  // report's dataset before the clauses are made; -1 when not found.
  int DocType = -1;
  void ReadDocType(TOrvaCDS* cds);
};

class TCFCDocTransCDSFrame : public TBaseTransMDRepCDSFrame {
  VIVUR_CLASS(TCFCDocTransCDSFrame)
 public:
  TCFCDocTransCDSFrame();
  ~TCFCDocTransCDSFrame() override;
  TCFCDocTransParams& DocParams() const { return static_cast<TCFCDocTransParams&>(GetParams()); }

  // Needs facility 366. Copies the range and the condition when given,
  // sets the instrument and the picking flag (no voucher view), and runs
  // the report without its dialog: floating when either flag is set,
  // docked otherwise. Freed on any failure.
  static TCFCDocTransCDSFrame* ShowForDoc(int docKey, bool floating, bool picking, const TFilterDef* filter,
                                          const TArtParams* art);

  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
  void GridToExcelRow(bool& Export, TColor& Color) override;

  // Whether the current line moves the instrument's remainder.
  bool CurrentLineIsDue();
  void LinesDrawColumnCell(TObject* Sender, const QRect& rect, int dataCol, TColumn* column, quint32 state);
  // The voucher of the current line, unless picking.
  void btn_DetViewClick(TObject* Sender);

 private:
  void hookLines();
  std::unique_ptr<TOrvaDragDBGridObject> dragSource_;
};

class TCFCDocTransPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TCFCDocTransPrnTmpl)
 public:
  // Needs facility 366 and then 224 (the refusal message and a silent
  // abort).
  explicit TCFCDocTransPrnTmpl(TComponent* owner);
  // Unbound: the design only.
  TCFCDocTransPrnTmpl(TComponent* owner, TDataDef* dataDef);

  TCFCDocTransParams& DocParams() const { return static_cast<TCFCDocTransParams&>(*Params); }
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  // The instrument's type first: the lines' order reads it.
  void PrepareQuery() override;
  // The designer's parameters: the report's and the print facility.
  void CreateParams(TDataDef* dataDef) override;
  // The line descriptions alone take the indent.
  void PrepareTheReport(bool background) override;
  // The descriptions of a credit line stand in by the indent.
  void CreLineBeforePrint(TBRCustomBand* Sender, bool& printIt);

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// The list's events command opens this report once the module is
// registered.
void InstallCFCDocEventsOpener();
