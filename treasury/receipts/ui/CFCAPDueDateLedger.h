// The due-date status of one receipt and payment entity ("خلاصه وضعيت
// سررسيد يك نهاد دريافت و پرداخت", facility 356): the entity's lines summed
// by due date against a due-date range: a row for the lines without a due
// date, one for those due before the range, one per period of the range
// (solar or Christian month, day, fiscal year) and one for those due after
// it, each with its balance and the running balance; a row drills down to
// the entity's operations of its due dates. Shown for one entity, printed
// for a code range (with 365).
//
//   TCFCAPDueDateLedgerCDSFrame::ShowForAccPack(-1, nullptr);
//   TCFCAPDueDateLedgerCDSFrame::ShowForAccPackInRange(key, &art, from, to, nullptr, false);
#pragma once

#include "accounting/ledgers/ui/DueDateLedger.h"
#include "accounting/ledgers/ui/DueDateLedgerDlg.h"
#include "treasury/receipts/ui/CFCAPPeriodRepBase.h"

inline constexpr char SCFCAPDueDateLedgerCaption[] = "خلاصه وضعيت سررسيد يك نهاد دريافت و پرداخت";
inline constexpr char SCFCAPDueDateLedgerPrnCaption[] = "چاپ خلاصه وضعيت سررسيدي نهاد دريافت و پرداخت";

class TCFCAPDueDateLedgerParams : public TDueDateLedgerParams {
 public:
  TCFCAPDueDateLedgerParams();
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
  TDataSetDef* LedgerDataSetDef() const override;
};

class TCFCAPDueDateLedgerCDSFrame : public TDueDateLedgerCDSFrame {
  VIVUR_CLASS(TCFCAPDueDateLedgerCDSFrame)
 public:
  TCFCAPDueDateLedgerCDSFrame();

  // With the dialog, docked; a key of 0 or less leaves the entity to choose.
  static TCFCAPDueDateLedgerCDSFrame* ShowForAccPack(int accPackKey, const TArtParams* artParams);
  // Without the dialog over that due-date range; the voucher choice and
  // (when given) the lines filter copied. A key no entity has raises
  // SCFCAPGone and frees the frame.
  static TCFCAPDueDateLedgerCDSFrame* ShowForAccPackInRange(int accPackKey, const TArtParams* artParams,
                                                            TDateTime stDueDate, TDateTime endDueDate,
                                                            const TFilterDef* linesFilter, bool floating);

  void DoCreate() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
  void WndProc(TMessage& message) override;
  // The entity's operations of the row's due dates.
  void ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) override;
  QString MasterName() override;
};

// "محتوي": the entity, the due-date choices, the form.
class TCFCAPDueDateLedgerContentFrame : public TCFCAPPeriodContentFrame {
  VIVUR_CLASS(TCFCAPDueDateLedgerContentFrame)
 public:
  explicit TCFCAPDueDateLedgerContentFrame(TComponent* owner) : TCFCAPPeriodContentFrame(owner) {}
  void AfterConstruction() override;

  TDueDateLedgerControls Due;

  void Load(TDueDateLedgerParams& p, bool reportCreated);
  // The entity, the due-date range, the form.
  void Check();
  void Save(TDueDateLedgerParams& p, bool reportCreated) const;
};

class TCFCAPDueDateLedgerDlg : public TCFCAPPeriodReportDlg {
  VIVUR_CLASS(TCFCAPDueDateLedgerDlg)
 public:
  explicit TCFCAPDueDateLedgerDlg(TComponent* owner) : TCFCAPPeriodReportDlg(owner) {}
  void AfterConstruction() override;

  TCFCAPDueDateLedgerContentFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

// The entity range without indentation, then the due-date choices.
class TCFCAPDueDateLedgerPrnContentFrame : public TCFCAPPrnRangeFrame {
  VIVUR_CLASS(TCFCAPDueDateLedgerPrnContentFrame)
 public:
  explicit TCFCAPDueDateLedgerPrnContentFrame(TComponent* owner) : TCFCAPPrnRangeFrame(owner) {}
  void AfterConstruction() override;
  TDueDateLedgerControls Due;
};

class TCFCAPDueDateLedgerPrnDlg : public TCFCAPPeriodPrnDlg {
  VIVUR_CLASS(TCFCAPDueDateLedgerPrnDlg)
 public:
  explicit TCFCAPDueDateLedgerPrnDlg(TComponent* owner) : TCFCAPPeriodPrnDlg(owner) {}
  void AfterConstruction() override;

  TCFCAPDueDateLedgerPrnContentFrame* ContentFrame = nullptr;

 protected:
  TDateLedgerMDRepPrnTmpl* templateOf(IZpdPrintTarget* tpl) const override;
  void loadChoices(TDateLedgerMDRepParams& p) override;
  void checkChoices() override;
  void saveChoices(TDateLedgerMDRepParams& p) override;
};

class TCFCAPDueDateLedgerPrnTmpl : public TDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TCFCAPDueDateLedgerPrnTmpl)
 public:
  // Needs facilities 356 and 365 (the refusal message and a silent abort).
  explicit TCFCAPDueDateLedgerPrnTmpl(TComponent* owner);
  // The design only.
  TCFCAPDueDateLedgerPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TDateLedgerMDRepPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TDueDateLedgerParams& DueParams() const { return static_cast<TDueDateLedgerParams&>(*Params); }

 protected:
  // The progress text is the entity's name.
  void BindDataDef(TDataDef* dataDef) override;
};
