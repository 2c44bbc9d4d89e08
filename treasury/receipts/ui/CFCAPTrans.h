// The operations of one receipt and payment entity in detail ("گزارش ريز
// عمليات يك نهاد دريافت و پرداخت", facility 345): every voucher line of the
// entity with all its information and running sums, the foreign amounts as
// recorded or restated in one chosen unit at the rates typed, under a lines
// filter and order of the user's. Shown for one entity, printed for a code
// range (with 224).
//
//   TCFCAPTransCDSFrame::ShowWithDialog(-1);
//   TCFCAPTransCDSFrame::ShowForAccPack(key, &art, -1, false, &filter);
#pragma once

#include "accounting/ledgers/ui/TransMDRep.h"
#include "treasury/receipts/ui/CFCAPRepBase.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TArtParams;
class TBal4RangeFrame;
class TCnvCurrCDSFrame;
class TComboBox;
class TFilterCDSFrame;
class TFilterDef;
class TPageControl;
class TSortOrderFrame;
class TTabSheet;

inline constexpr char SCFCAPTransCaption[] = "ريز عمليات يك نهاد دريافت و پرداخت";
inline constexpr char SCFCAPTransDlgCaption[] = "گزارش ريز عمليات يك نهاد دريافت و پرداخت";
inline constexpr char SCFCAPTransPrnCaption[] = "چاپ گزارش ريز عمليات نهادهاي دريافت و پرداخت";

class TCFCAPTransParams : public TTransMDRepParams {
 public:
  TCFCAPTransParams();
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
};

class TCFCAPTransCDSFrame : public TTransMDRepCDSFrame {
  VIVUR_CLASS(TCFCAPTransCDSFrame)
 public:
  TCFCAPTransCDSFrame();

  static TCFCAPTransCDSFrame* ShowWithDialog(int accPackKey);
  static void OpenForAccPack(int accPackKey);
  // A given lines filter replaces the report's.
  static TCFCAPTransCDSFrame* ShowForAccPack(int accPackKey, const TArtParams* artParams, int transKey, bool floating,
                                             const TFilterDef* linesFilter = nullptr);

  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override;
  // The entity's first detail; when it names none, the current line's.
  int GetCurrentDetKey() override;
};

// "نهاد": the entity, the form, the conversion and its unit.
class TCFCAPTransContentFrame : public TFrame {
  VIVUR_CLASS(TCFCAPTransContentFrame)
 public:
  explicit TCFCAPTransContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_AccPackCode = nullptr, *lbl_Zfd = nullptr;
  TZfdCodeEdit* edt_AccPackCode = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_CurrUnits = nullptr;
  TCheckBox* cb_CnvCurr = nullptr;

  void Load(TTransMDRepParams& p, bool reportCreated);
  // The entity, the form, the unit.
  void Check();
  void Save(TTransMDRepParams& p, bool reportCreated) const;

 private:
  int key_ = 0;
  QString code_;
};

class TCFCAPTransDlg : public TReportDlg {
  VIVUR_CLASS(TCFCAPTransDlg)
 public:
  explicit TCFCAPTransDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_CFCAP = nullptr, *ts_Art = nullptr, *ts_CnvCurr = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TCFCAPTransContentFrame* CFCAPFrame = nullptr;
  TBal4RangeFrame* ArtFrame = nullptr;
  TCnvCurrCDSFrame* CnvCurrCDSFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TCFCAPTransPrnContentFrame : public TCFCAPPrnRangeFrame {
  VIVUR_CLASS(TCFCAPTransPrnContentFrame)
 public:
  explicit TCFCAPTransPrnContentFrame(TComponent* owner) : TCFCAPPrnRangeFrame(owner) {}
  void AfterConstruction() override;

  TCheckBox* cb_CnvCurr = nullptr;
  TComboBox* cb_CurrUnits = nullptr;

  void Load(TTransMDRepParams& p);
  void Check() const;
  void Save(TTransMDRepParams& p) const;
};

class TCFCAPTransPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TCFCAPTransPrnDlg)
 public:
  explicit TCFCAPTransPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_CFCAP = nullptr, *ts_Art = nullptr, *ts_CnvCurr = nullptr, *ts_Filter = nullptr, *ts_Sort = nullptr;
  TPageControl *pc_Filter = nullptr, *pc_Sort = nullptr;
  TTabSheet *ts_CFCAPFilter = nullptr, *ts_TransFilter = nullptr, *ts_CFCAPSort = nullptr, *ts_TransSort = nullptr;
  TCFCAPTransPrnContentFrame* CFCAPFrame = nullptr;
  TBal4RangeFrame* ArtRangeFrame = nullptr;
  TCnvCurrCDSFrame* CnvCurrCDSFrame = nullptr;
  TFilterCDSFrame *CFCAPFilterFrame = nullptr, *TransFilterFrame = nullptr;
  TSortOrderFrame *CFCAPSortFrame = nullptr, *TransSortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

class TCFCAPTransPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TCFCAPTransPrnTmpl)
 public:
  // Needs facilities 345 and 224 (the refusal message and a silent abort).
  explicit TCFCAPTransPrnTmpl(TComponent* owner);
  // The design only.
  TCFCAPTransPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TBaseTransMDRepPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TCFCAPTransParams& TransParams() const { return static_cast<TCFCAPTransParams&>(*Params); }
  // Each entity's running columns as it becomes current.
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};
