// The summary of one goods item or service: its main record with its
// unit, posting patterns and sales detail account, its branch of the goods
// tree, how many lines of each module name it or an item below it, the
// goods sets that hold it (with the command that takes it out of all of
// them) and the composite goods, completing rules and tariffs that name it.
//
//   TMatInfoDlg::Execute(key);             // key <= 0: the goods picker first
//   TMatInfoDlg::ShowMatInfo(mainForm);    // the active screen's item (0x806F)
//
// A count or group whose table this database does not hold (a module not
// installed) reads "0 (در 0 برگه)" or is left out.
#pragma once

#include "inventory/base/ui/MatInfoCalcer.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "platform/ui/Forms.h"
#include "ui/framework/LocalCDSFrame.h"

#include <vector>

class TBitBtn;
class TCheckBox;
class TPanel;
class TLabel;
class TListBox;
class TMatImageCDSFrame;
class TMatReplCDSFrame;
class TPageControl;
class TParentForm;
class TTabSheet;
class TTreeView;

inline constexpr char SMatInfoCaption[] = "خلاصه اطلاعات کالا";
inline constexpr char SMatInfoNotSet[] = "تعيين نشده";
inline constexpr char SMatInfoLines[] = "%d (در %d برگه)";
inline constexpr char SMatInfoConfirmDelFromSets[] = "تاييد حذف يكباره کالا از تمام مجموعهها.";

// The goods tree of the summary: only the item's ancestors, the item and
// its descendants.
class TSingleMatTreeFrame : public TMatTreeFrame {
  VIVUR_CLASS(TSingleMatTreeFrame)
 public:
  using TMatTreeFrame::TMatTreeFrame;
  // Remembers the code, reloads the tree and opens it along the code.
  void ShowMat(const QString& code);
  QString GetExtraCondition() override;

 private:
  QString code_;
};

// The warehouses of one operational goods item in the fiscal window, with
// the totals, the pending amounts and the figures derived from them; for a
// batch-based item the two buttons that open the batch list of the item in
// the window, of all warehouses or of the current row's.
class TMatAmountPriceStocksCDSFrame : public TLocalCDSFrame {
  VIVUR_CLASS(TMatAmountPriceStocksCDSFrame)
 public:
  explicit TMatAmountPriceStocksCDSFrame(TComponent* owner) : TLocalCDSFrame(owner) {}
  void AfterConstruction() override;

  TPanel* pnl_Totals = nullptr;
  TLabel *lbl_SumAmount = nullptr, *lbl_SumPrice = nullptr, *msg_SumPrice = nullptr, *lbl_PreRcvRemAmount = nullptr,
         *lbl_PreExtRemAmount = nullptr, *lbl_QrtWaitingAmount = nullptr, *lbl_QrtConfirmedAmount = nullptr,
         *lbl_ResAmount = nullptr, *lbl_ResRemain = nullptr, *lbl_RemWithPreExt = nullptr, *lbl_RemWithPreAll = nullptr,
         *lbl_ProformaRem = nullptr, *lbl_SellableRem = nullptr;
  TCheckBox* cb_IncludePreRcv = nullptr;
  TPanel* pnl_InvBatchBtns = nullptr;
  TBitBtn *btn_MatBatches = nullptr, *btn_StockBatches = nullptr;

  int MatKey = 0;
  QString MatCode;
  int FracCount = 0;
  bool ShowExitablePrice = false;
  Currency TotalAmount, TotalPrice;
  TDateTime StartDate = 0, EndDate = 0;
  QString SellableText, SellablePreRcvText;

  // Reads the warehouses of the window and shows them with the totals.
  void Load(int matKey, const QString& code, bool showBatchButtons, bool showExitablePrice, int fracCount);
  void ShowTotals();
  void cb_IncludePreRcvClick(TObject* Sender);
  // The batch list with remainders of the window: the goods button for
  // every warehouse, the warehouse button for the current row's (nothing
  // without one).
  void btn_BatchesClick(TObject* Sender);
};

class TMatInfoDlg : public TForm {
  VIVUR_CLASS(TMatInfoDlg)
 public:
  explicit TMatInfoDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TPageControl* pc_Info = nullptr;
  TTabSheet *ts_MainInfo = nullptr, *ts_OthersInfo = nullptr, *ts_MatImage = nullptr, *ts_MatSets = nullptr,
            *ts_OtherUsage = nullptr, *ts_MatRepl = nullptr;
  TLabel *lbl_Code_Name = nullptr, *lbl_MSFP_Code_Name = nullptr, *lbl_MFP_Code_Name = nullptr,
         *lbl_PriceMethod = nullptr, *lbl_TreeState = nullptr, *lbl_SalesDet_Code_Name = nullptr,
         *lbl_Unit_Code_Name = nullptr;
  // The seven line counts, lbl_InvTrans_Count first.
  std::vector<TLabel*> CountLabels;
  // The values of the other page, lbl_OName first.
  std::vector<TLabel*> OtherLabels;
  TSingleMatTreeFrame* SingleMatTreeFrame = nullptr;
  TListBox* lb_Sets = nullptr;
  TLabel* msg_DelFromSets = nullptr;
  TBitBtn* btn_DelFromSets = nullptr;
  TTreeView* trv_OtherUsage = nullptr;
  TBitBtn *btn_Close = nullptr, *btn_Print = nullptr;
  // Only for an operational goods item: the stock tab, last, and its frame.
  TTabSheet* ts_Stocks = nullptr;
  TMatAmountPriceStocksCDSFrame* StocksFrame = nullptr;
  // Made on the first show of their tabs; they go with their tabs.
  TMatImageCDSFrame* ImageFrame = nullptr;
  TMatReplCDSFrame* ReplFrame = nullptr;

  int MatKey = 0;
  QString MatCode;
  int MatKind = 0;
  int FracCount = 0;
  int PriceMethod = -1;
  bool BatchBased = false, Operational = false;

  // Fills every page for MatKey.
  void LoadInfo();
  // The count label of that name (lbl_InvTrans_Count ... lbl_ProformaTrans_Count).
  TLabel* CountLabel(const QString& name) const;
  void btn_DelFromSetsClick(TObject* Sender);
  // The print of this goods item, through its print dialog.
  void btn_PrintClick(TObject* Sender);
  void ts_MatImageShow(TObject* Sender);
  void ts_MatReplShow(TObject* Sender);
  // Alt+F11 on the replacements: the current one's information; with the
  // stock tab: F11 shows it, Ctrl+F11 and Alt+F11 its batch buttons.
  void FormKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
  // Facility 432; a key not above 0 asks for an item with the picker first
  // and ends quietly on cancel.
  static void Execute(int matKey);
  static void ShowMatInfo(TParentForm* mainForm);

 private:
  void loadMain();
  void loadCounts();
  void loadSets();
  void loadOtherUsage();
  void loadStocks();
};
