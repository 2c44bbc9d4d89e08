// The batch list: the batches with their remaining amount, reservation and
// state under TBatchParams, in three uses of one frame: the main menu's
// list (a report with its dialog, editable with full use of inventory),
// the picker the batch code fields open (SelectBatchByDlg), and a report
// opened on one batch without the dialog (OpenBatchReport). The report
// dialog TInvBatchDlg and the print dialog share the content page
// TInvBatchesContentFrame; the print is TInvBatchesPrnTmpl.
//
//   OpenBatchList();                         // facility 392, the dialog first
//   int code = 12, key = 0;
//   if (SelectBatchByDlg(&params, code, key)) ...
#pragma once

#include "inventory/base/ui/BatchParams.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TGroupBox;
class TInvBatchDlgFrame;
class TLabel;
class TPageControl;
class TRadioButton;
class TSortOrderFrame;
class TTabSheet;
class TZfdCodeEdit;
class TZfdDBGrid;

inline constexpr char SBatchListTitle[] = "فهرست بچها";
inline constexpr char SBatchPrintTitle[] = "چاپ فهرست بچها";
inline constexpr char SBatchStatesNotSet[] = "وضعيت بچها تعيين نشده است.";
inline constexpr char SBatchStockNotSet[] = "انبار تعيين نشده است.";
inline constexpr char SBatchFormNotSet[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SBatchDlgFormNotSet[] = "فرم محاوره انتخاب نشده است.";
inline constexpr char SBatchItem[] = "بچ";
inline constexpr int FacEditBatch = 393;
inline constexpr int FacNewBatch = 394;
inline constexpr int FacDeleteBatch = 395;

class TInvBatchReportCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TInvBatchReportCDSFrame)
 public:
  // pickerMode: the frame is a picker (its opener frees it).
  explicit TInvBatchReportCDSFrame(bool pickerMode = false);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Batches = nullptr;
  TToolButton* btn_Select = nullptr;
  TInvBatchDlgFrame* DlgFrame = nullptr;

  TBatchParams& BatchParams() const { return static_cast<TBatchParams&>(*Params); }
  bool PickerMode() const { return BatchParams().PickerMode; }

  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void LocateNearestCode(int code);

 private:
  void afterInsert();
};

// The content page of the report and print dialogs.
class TInvBatchesContentFrame : public TFrame {
  VIVUR_CLASS(TInvBatchesContentFrame)
 public:
  explicit TInvBatchesContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TGroupBox *gb_States = nullptr, *gb_Mats = nullptr, *gb_Stocks = nullptr;
  TCheckBox *cb_New = nullptr, *cb_HasRem = nullptr, *cb_NoRem = nullptr, *cb_UseResInState = nullptr;
  TRadioButton *rb_AllMats = nullptr, *rb_SingleMat = nullptr, *rb_AllStocks = nullptr, *rb_SingleStock = nullptr;
  TZfdCodeEdit* edt_MatCode = nullptr;
  TComboBox *cb_Stocks = nullptr, *cb_FYs = nullptr, *cb_Zfd = nullptr, *cb_Dlg = nullptr;
  TLabel *lbl_FYs = nullptr, *lbl_Zfd = nullptr, *lbl_Dlg = nullptr;

  void FromParams(const TBatchParams& params, bool formsDisabled, bool formsHidden);
  // Raises the first bad entry's message; a single goods item's code is
  // resolved to its key (kept for ToParams).
  void Validate();
  void ToParams(TBatchParams& params) const;
  void UpdateControls();
  void edt_MatCodeButtonClick(TObject* Sender);

 private:
  bool formsHidden_ = false;
  bool locked_ = false;
  int matKey_ = 0;
};

class TInvBatchDlg : public TReportDlg {
  VIVUR_CLASS(TInvBatchDlg)
 public:
  explicit TInvBatchDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr;
  TInvBatchesContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TInvBatchesPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TInvBatchesPrnTmpl)
 public:
  TInvBatchesPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet, TOrvaCDS* templateDataSet,
                     IAppServer* broker, TDataDef* dataDef);
  TInvBatchesPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TInvBatchesPrnTmpl() override;

  std::unique_ptr<TBatchParams> Params;
  void CreateParams(TDataDef* dataDef) override;
  // Where, order and the two subqueries onto the template's definition.
  void ApplyParams();
  TDataSetDef* BatchesDSD() const;
};

class TInvBatchesPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvBatchesPrnDlg)
 public:
  explicit TInvBatchesPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet *ts_Content = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TInvBatchesContentFrame* ContentFrame = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void CheckSetup() override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The main menu's command: the dialog, then the list (facility 392).
TInvBatchReportCDSFrame* OpenBatchList();
// The list under the parameters (none: every batch) without the dialog, on
// the batch when key > 0.
TInvBatchReportCDSFrame* OpenBatchReport(const TBatchParams* params, int key);
// The picker SelectBatchByDlg opens.
void RegisterBatchList();
