// The summary of one receipt and payment entity by date periods ("خلاصه
// عمليات يك نهاد دريافت و پرداخت", facility 348): the entity's day totals
// summed into periods of the chosen kind with their turnover, balance and
// running balance, after an opening row when the opening vouchers are
// apart; a period drills down to the entity's operations of its dates.
// Shown for one entity, printed for a code range (with 244).
//
//   TCFCAPDateLedgerCDSFrame::ShowWithDialog(-1);
//   TCFCAPDateLedgerCDSFrame::ShowForAccPack(key, &art, false, nullptr);
#pragma once

#include "treasury/receipts/ui/CFCAPPeriodRepBase.h"

inline constexpr char SCFCAPDateLedgerCaption[] = "خلاصه عمليات يك نهاد دريافت و پرداخت";
inline constexpr char SCFCAPDateLedgerPrnCaption[] = "چاپ خلاصه عمليات نهاد دريافت و پرداخت";

class TCFCAPDateLedgerParams : public TDateLedgerMDRepParams {
 public:
  TCFCAPDateLedgerParams();
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
  TDataSetDef* LedgerDataSetDef() const override;
};

class TCFCAPDateLedgerCDSFrame : public TDateLedgerMDRepCDSFrame {
  VIVUR_CLASS(TCFCAPDateLedgerCDSFrame)
 public:
  TCFCAPDateLedgerCDSFrame();

  static TCFCAPDateLedgerCDSFrame* ShowWithDialog(int accPackKey);
  static void OpenForAccPack(int accPackKey);
  // The voucher choice and (when given) the lines filter copied.
  static TCFCAPDateLedgerCDSFrame* ShowForAccPack(int accPackKey, const TArtParams* artParams, bool floating,
                                                  const TFilterDef* linesFilter);

  void DoCreate() override;
  // The period rows linked under the entity as under an account: their
  // read scans no line.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;
  void WndProc(TMessage& message) override;
  // The entity's operations of the period.
  void ShowPeriodOperations(const TArtParams& period, const TFilterDef* filter) override;
  QString MasterName() override;
};

// "محتوي": the entity, the period choices, the form.
class TCFCAPDateLedgerContentFrame : public TCFCAPPeriodContentFrame {
  VIVUR_CLASS(TCFCAPDateLedgerContentFrame)
 public:
  explicit TCFCAPDateLedgerContentFrame(TComponent* owner) : TCFCAPPeriodContentFrame(owner) {}
  void AfterConstruction() override;

  TDateLedgerKindControls Kind;

  void Load(TDateLedgerMDRepParams& p, bool reportCreated);
  // The entity, the form, the day count.
  void Check();
  void Save(TDateLedgerMDRepParams& p, bool reportCreated) const;
};

class TCFCAPDateLedgerDlg : public TCFCAPPeriodReportDlg {
  VIVUR_CLASS(TCFCAPDateLedgerDlg)
 public:
  explicit TCFCAPDateLedgerDlg(TComponent* owner) : TCFCAPPeriodReportDlg(owner) {}
  void AfterConstruction() override;

  TCFCAPDateLedgerContentFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCAPDateLedgerPrnContentFrame : public TCFCAPPrnRangeFrame {
  VIVUR_CLASS(TCFCAPDateLedgerPrnContentFrame)
 public:
  explicit TCFCAPDateLedgerPrnContentFrame(TComponent* owner) : TCFCAPPrnRangeFrame(owner) {}
  void AfterConstruction() override;
  TDateLedgerKindControls Kind;
};

class TCFCAPDateLedgerPrnDlg : public TCFCAPPeriodPrnDlg {
  VIVUR_CLASS(TCFCAPDateLedgerPrnDlg)
 public:
  explicit TCFCAPDateLedgerPrnDlg(TComponent* owner) : TCFCAPPeriodPrnDlg(owner) {}
  void AfterConstruction() override;

  TCFCAPDateLedgerPrnContentFrame* ContentFrame = nullptr;

 protected:
  TDateLedgerMDRepPrnTmpl* templateOf(IZpdPrintTarget* tpl) const override;
  void loadChoices(TDateLedgerMDRepParams& p) override;
  void checkChoices() override;
  void saveChoices(TDateLedgerMDRepParams& p) override;
};

class TCFCAPDateLedgerPrnTmpl : public TDateLedgerMDRepPrnTmpl {
  VIVUR_CLASS(TCFCAPDateLedgerPrnTmpl)
 public:
  // Needs facilities 348 and 244 (the refusal message and a silent abort).
  explicit TCFCAPDateLedgerPrnTmpl(TComponent* owner);
  // The design only.
  TCFCAPDateLedgerPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TDateLedgerMDRepPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 protected:
  // The progress text is the entity's name.
  void BindDataDef(TDataDef* dataDef) override;
};
