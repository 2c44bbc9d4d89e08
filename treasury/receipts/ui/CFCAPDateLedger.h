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

#include "accounting/ledgers/ui/DateLedgerMDRep.h"
#include "accounting/ledgers/ui/DateLedgerMDRepDlg.h"
#include "treasury/receipts/ui/CFCAPRepBase.h"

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
class TCFCAPDateLedgerContentFrame : public TFrame {
  VIVUR_CLASS(TCFCAPDateLedgerContentFrame)
 public:
  explicit TCFCAPDateLedgerContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_AccPackCode = nullptr, *lbl_Zfd = nullptr;
  TZfdCodeEdit* edt_AccPackCode = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TDateLedgerKindControls Kind;

  void Load(TDateLedgerMDRepParams& p, bool reportCreated);
  // The entity, the form, the day count.
  void Check();
  void Save(TDateLedgerMDRepParams& p, bool reportCreated) const;

 private:
  int key_ = 0;
  QString code_;
};

class TCFCAPDateLedgerDlg : public TReportDlg {
  VIVUR_CLASS(TCFCAPDateLedgerDlg)
 public:
  explicit TCFCAPDateLedgerDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr;
  TCFCAPDateLedgerContentFrame* ContentFrame = nullptr;
  TAccDateLedgerArtRangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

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

class TCFCAPDateLedgerPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCAPDateLedgerPrnDlg)
 public:
  explicit TCFCAPDateLedgerPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_AccPacks = nullptr, *ts_Range = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TPageControl* pc_Filter = nullptr;
  TTabSheet *ts_AccPackFilter = nullptr, *ts_ArtFilter = nullptr;
  TCFCAPDateLedgerPrnContentFrame* ContentFrame = nullptr;
  TAccDateLedgerArtRangeFrame* RangeFrame = nullptr;
  TFilterCDSFrame *AccPackFilterFrame = nullptr, *ArtFilterFrame = nullptr;
  TSortOrderFrame* AccPackSortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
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
