// The check of the instruments' operations: one row per instrument whose
// due-dated events leave a balance that cannot be right (in more than one
// account or detail, on a cash instrument, on the wrong side, different
// from the amount, or beside a cash event), with the faults written out.
// The server groups the instrument's lines by the chosen account/detail
// combination and returns only the combinations with a due-dated balance;
// the calculator walks those rows twice on the client, keeping one row per
// faulty instrument. Enter or the view button opens the instrument's
// events.
//
//   TCFCDocsCtrlCDSFrame::ShowReport();                  // facility 372
//   TCFCDocsCtrlCalcer::Calc(wait, dataSet, params);     // after each open
#pragma once

#include "accounting/ledgers/ui/ArtRangeTexts.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <QStringList>
#include <QVariant>

#include <memory>

class TArtParams;
class TDataSet;
class TDataSetDef;
class TFilterDef;
class TSortDef;
class TVirtualField;
class TWaitForm;

inline constexpr int CFCDocsCtrlDDId = 183;
// The screen and print kind of the report.
inline constexpr int CFCDocsCtrlKind = 255;
inline constexpr int FacCFCDocsCtrl = 372;

inline constexpr char SCFCDocsCtrlTitle[] = "بررسي درستي عمليات مدارك دريافت و پرداخت";
inline constexpr char SCFCDocsCtrlViewHint[] = "ريز عمليات مدرک تحت مکان نما";

// The faults by their bit, in the order they are written.
enum TCFCDocFault : int {
  cdfMultiBal = 0,
  cdfBalInCashType = 1,
  cdfBalTypeDifDocType = 2,
  cdfBalAmntDifDocAmnt = 3,
  cdfCashTransWithBal = 4,
};
inline constexpr int CFCDocFaultCount = 5;
inline constexpr const char* SCFCDocFaults[CFCDocFaultCount] = {
    "داراي مانده در بيش از يک حساب يا تفصيلي",
    "داراي مانده براي مدرک از نوع دريافت نقدي يا پرداخت نقدي",
    "نوع مانده (بدهکار يا بستانکار) غيرمنطبق با ماهيت مدرک",
    "داراي مانده متفاوت با مبلغ مدرک",
    "داراي مانده در حساب يا تفصيلي همراه با رخداد نقدي",
};

class TCFCDocsCtrlDD_DM : public TDataModule {
  VIVUR_CLASS(TCFCDocsCtrlDD_DM)
 public:
  explicit TCFCDocsCtrlDD_DM(TComponent* owner);
  ~TCFCDocsCtrlDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_CFCDocCtrl = nullptr;
  TDataSetDef* dsd_CFCDocCtrl = nullptr;

  // The shared instrument fields in place of the placeholder; the
  // instrument's date, type, kind, number and amount always read.
  void DataModuleCreate(TObject* Sender);
};

extern TCFCDocsCtrlDD_DM* CFCDocsCtrlDD_DM;
TCFCDocsCtrlDD_DM& RequireCFCDocsCtrlDD(TComponent* owner = nullptr);

class TCFCDocsCtrlParams : public TReportParams {
 public:
  TCFCDocsCtrlParams();
  ~TCFCDocsCtrlParams() override;

  // Bit 0 the account, bits 1..5 the detail levels.
  int AccDets = 1;
  bool MultiBalCtrl = true, BalInCashTypeCtrl = true, BalTypeDifDocTypeCtrl = true, BalAmntDifDocAmntCtrl = true,
       CashTransWithBalCtrl = true;

  TArtParams& ArtParams() const { return *art_; }
  TSortDef* Sort() const { return sort_; }
  // The sort list the next apply takes.
  QString SortList;

  // Whether the fault of that bit is to be reported.
  bool FaultChosen(int bit) const;
  bool AnyFaultChosen() const;
  void Assign(const TCFCDocsCtrlParams& source);

  // The effective account and detail columns grouped or left out, the
  // lines' row source, the lines' condition, the order and the captions,
  // over the run-time definition.
  void ApplyGrouping(TDataSetDef* def) const;
  void Apply(TDataSetDef* def);
  // "حساب + تفصيلي 2": the chosen combination.
  QString CombinationCaption() const;
  void GetVirtualValue(int contentId, QVariant& value) const;

 private:
  std::unique_ptr<TArtParams> art_;
  TComponent* holder_ = nullptr;
  TSortDef* sort_ = nullptr;
  TFilterDef* noFilter_ = nullptr;
  TArtRangeTexts texts_;
};

// Whoever holds the check's parameters (its frames and print templates).
class ICFCDocsCtrlHolder {
 public:
  virtual ~ICFCDocsCtrlHolder() = default;
  virtual TCFCDocsCtrlParams& CtrlParams() const = 0;
};

class TCFCDocsCtrlCalcer {
 public:
  // Writes the faults of each instrument into the rows (in the rows'
  // order) and keeps only the last row of each faulty instrument. A
  // confirmed stop on the wait form aborts silently.
  static void Calc(TWaitForm* wait, TDataSet* ds, const TCFCDocsCtrlParams& params);
  // The texts of the faults of a bit set, joined by `separator`.
  static QString FaultTexts(unsigned faults, const QString& separator);
};

class TCFCDocsCtrlCDSFrame : public TReportCDSFrame, public ICFCDocsCtrlHolder {
  VIVUR_CLASS(TCFCDocsCtrlCDSFrame)
 public:
  TCFCDocsCtrlCDSFrame();
  ~TCFCDocsCtrlCDSFrame() override;
  void AfterConstruction() override;
  TCFCDocsCtrlParams& CtrlParams() const override { return static_cast<TCFCDocsCtrlParams&>(*Params); }

  // Needs facility 372; the dialog, then docked. A cancelled dialog or any
  // failure frees the frame.
  static TCFCDocsCtrlCDSFrame* ShowReport();

  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  void DynCDSAfterOpen(TDataSet* DataSet);
  // The events of the current row's instrument with the report's voucher
  // choice.
  void btn_ViewClick(TObject* Sender);
};

class TCFCDocsCtrlPrnTmpl : public TSimpleTemplate, public ICFCDocsCtrlHolder {
  VIVUR_CLASS(TCFCDocsCtrlPrnTmpl)
 public:
  // Needs facility 372 (the refusal message and a silent abort).
  explicit TCFCDocsCtrlPrnTmpl(TComponent* owner);
  // Unbound: the design only.
  TCFCDocsCtrlPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TCFCDocsCtrlPrnTmpl() override;

  void CreateParams(TDataDef* dataDef) override;
  TCFCDocsCtrlParams& CtrlParams() const override { return *Params; }
  // The parameters' grouping, clauses and captions over the template's
  // own run-time definition.
  void ApplyParams();
  std::unique_ptr<TCFCDocsCtrlParams> Params;

 private:
  void init();
};

// The virtual values of dd_CFCDocCtrl, answered from the asker's parameters.
void CFCDocsCtrlGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);
