// The voucher split report's screen: one row per voucher with the columns
// its form places (ArtSplitParams.h), the rows of the range total and of
// the time before the range painted money green and the balancing row drawn
// empty; its dialog (range, conditions, order) and the main menu's entry.
//
//   ShowArtSplitReport();               // facility 840, the dialog, docked
//   auto* f = TArtSplitCDSFrame::Make(formNumber);
//   f->GetParams().ArtParams().Assign(range); f->RunReport(false, false);
#pragma once

#include "accounting/breakdowns/ui/ArtSplitParams.h"
#include "accounting/ledgers/ui/TransList.h"
#include "platform/ui/Graphics.h"
#include "ui/framework/ReportDlg.h"

class TBal8RangeFrame;
class TCheckBox;
class TComboBox;
class TFilterCDSFrame;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TSortOrderFrame;
class TTabSheet;

inline constexpr char SArtSplitNoForm[] = "فرم گزارش انتخاب نشده است.";
inline constexpr char SArtSplitNoMstArt[] =
    "سند تحت مكاننما، فاقد سند حسابداري مربوط ميباشد. اين سند هنوز در هيچ سند حسابداري منعكس نشده است (تاييد نشده "
    "است).";
// The rows of the range total and of the time before it ("clMoneyGreen").
inline constexpr TColor ArtSplitSumRowColor = 0xC0DCC0;

class TArtSplitCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TArtSplitCDSFrame)
 public:
  // formNumber -1: the user's form of kind 781.
  explicit TArtSplitCDSFrame(int formNumber = -1);
  ~TArtSplitCDSFrame() override;
  // Facility 840.
  static TArtSplitCDSFrame* Make(int formNumber);
  void AfterConstruction() override;
  TArtSplitParams& GetParams() const { return static_cast<TArtSplitParams&>(*Params); }

  TPopupMenu* menu_View = nullptr;
  TMenuItem *mi_ViewArt = nullptr, *mi_ViewMstArt = nullptr;

  // ---- in slot order ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  // The print (ArtSplitPrn.cpp): a template with a copy of the choices.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void BeginReadWait() override;
  // Rows of kinds 1 and 2 money green; the balancing row as empty cells.
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;

  void DynCDSAfterOpen(TDataSet* DataSet);
  void DynCDSCalcFields(TDataSet* DataSet);
  void btn_ViewClick(TObject* Sender);
  void mi_ViewMstArtClick(TObject* Sender);

  // The current row's integer field; 0 when empty or absent.
  int CurrentInt(const char* field) const;

 private:
  void showArt(int key, int ownerSW);
  TTransListCalcNum calcNum_;
};

class TArtSplitDlg : public TReportDlg {
  VIVUR_CLASS(TArtSplitDlg)
 public:
  explicit TArtSplitDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Range = nullptr, *ts_Filter = nullptr, *ts_SortOrder = nullptr;
  TBal8RangeFrame* RangeFrame = nullptr;
  TCheckBox *cb_IncludeHistory = nullptr, *cb_HideInactive = nullptr;
  TLabel* lbl_Zfd = nullptr;
  TComboBox* cb_Zfd = nullptr;
  TFilterCDSFrame* FilterFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;

  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
  // The special processing of opening vouchers always shows the history.
  void cb_ProcessInitArtsClick(TObject* Sender);
};

// The main menu's entry (mi_ArtSplitClick).
void ShowArtSplitReport();
void RegisterArtSplitCommands();
