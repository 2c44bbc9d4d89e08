// The receipts: the list of _Rcts by the parameters of its report dialog
// (or bound to one voucher, from the voucher editor), with the dialog of
// one receipt on the list's dataset, the cancel toggle, the voucher of a
// receipt, the unused numbers of a category and the three prints (one
// receipt, a category's set, the list). Editing needs full use of receipts
// and payments and each change its own facility; the server numbers a new
// receipt within its category and series.
//
//   TRctsCDSFrame::ShowAndLocate(0, false, false);   // the dialog first
//   TRctsCDSFrame::ShowForArt(artKey, true);          // one voucher's
#pragma once

#include "platform/ui/ComCtrls.h"
#include "treasury/receipts/ui/RctDD_DM.h"
#include "treasury/receipts/ui/RctsParams.h"
#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/ReportCDSFrame.h"

class TColumn;
class TMenuItem;
class TPopupMenu;
class TRctSlaveCDSFrame;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SRctListTitle[] = "رسيدها";
inline constexpr char SRctDeleteConfirm[] = "تاييد حذف رسيد تحت مکاننما؟";
inline constexpr char SRctPrintConfirm[] = "تاييد چاپ رسيد تحت مکاننما؟";
inline constexpr char SRctCancel[] = "ابطال رسيد";
inline constexpr char SRctUncancel[] = "انصراف از ابطال رسيد";
inline constexpr char SRctArtMissing[] = "سند انتخاب نشده است.";

// The cancelled rows' colour on screen and in the workbook ("clMoneyGreen").
inline constexpr unsigned RctCanceledRowColor = 0xC0DCC0;

// Print modes of the list: one receipt, a category's set, the list.
enum : int { RctPrnSingle = 0, RctPrnMulti = 1, RctPrnList = 2 };

class TRctsCDSFrame : public TReportCDSFrame, public IRctsParamsHolder {
  VIVUR_CLASS(TRctsCDSFrame)
 public:
  TRctsCDSFrame();
  ~TRctsCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_List = nullptr;
  TPopupMenu *DeleteMenu = nullptr, *ViewMenu = nullptr, *PrintMenu = nullptr;
  TMenuItem *mi_Delete = nullptr, *mi_Canceled = nullptr, *mi_ViewArt = nullptr, *mi_MissedRcts = nullptr,
            *mi_PrintRct = nullptr, *mi_PrintRcts = nullptr, *mi_PrintList = nullptr;
  TRctSlaveCDSFrame* DlgFrame = nullptr;
  int PrintMode = RctPrnSingle;

  TRctsParams& RctParams() const { return static_cast<TRctsParams&>(*Params); }
  TRctsParams* RctsParams() const override { return &RctParams(); }

  // ---- entry points (facility 330 first; a failure frees the frame) ----
  // With a key above 0: the list without its dialog on that receipt (every
  // year when asked, every department by the argument, cancelled ones
  // too); else the list with its dialog. Docked.
  static TRctsCDSFrame* ShowAndLocate(int Key, bool AllFYs, bool AllDepts);
  // One voucher's receipts, new ones for it only.
  static TRctsCDSFrame* ShowForArt(int ArtKey, bool Floating);

  // ---- overrides ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  // Modes 0 and 1 the receipt template, 2 the list's.
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;

  // ---- handlers ----
  void btn_EditByDlgClick(TObject* Sender);
  void btn_ViewClick(TObject* Sender);
  // The button and the drop-down's items: their print mode, then the print.
  void btn_PrintClick(TObject* Sender);
  void mi_CanceledClick(TObject* Sender);
  void mi_MissedRctsClick(TObject* Sender);
  void DeleteMenuPopup(TObject* Sender);
  void DynCDSAfterAutoApply(TOrvaCDS* Sender, bool AfterDelete);
  void DynCDSCalcFields(TDataSet* DataSet);
  void DynCDSAfterInsert(TDataSet* DataSet);
  void DynCDSBeforePost(TDataSet* DataSet);
  void dbg_ListDrawColumnCell(TObject* Sender, const QRect& Rect, int DataCol, TColumn* Column, TGridDrawState State);

  bool CurrentCanceled() const;

 private:
  bool toggling_ = false;
};

// The dialog of one receipt, on the list's dataset.
class TRctSlaveCDSFrame : public TMstDlgFrame {
  VIVUR_CLASS(TRctSlaveCDSFrame)
 public:
  explicit TRctSlaveCDSFrame(TRctsCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  static TRctSlaveCDSFrame* CreateForDefinitions();

  TPopupMenu* DeleteMenu = nullptr;
  TMenuItem* mi_Canceled = nullptr;

 private:
  TRctsCDSFrame* list_ = nullptr;
};
