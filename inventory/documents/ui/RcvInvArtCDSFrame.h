// The receipt sheet editor (TRcvInvArtCDSFrame): the sheet editor over the
// receipt module's definitions (RcvInvArtsDD_DM.h), with
//   - the sheet's free counterparty lines on a tab page of their own
//     (ts_FreeTranses) beside the goods lines (ts_InvTranses);
//   - price parts per line (the net goods price, side costs and discount);
//   - the counterparty credits recalculated from the line prices before
//     each save (TOppCalcer);
//   - the saved sheet's receipt lines turned into a cost document by the
//     cost module's importer (RegisterCostArtImporter); until the module
//     registers it, the button stays hidden.
//
//   RegisterRcvInvArtFrame();                 // the class table's class 0
//   NewInvArt(0, kindKey, false, 0);
#pragma once

#include "inventory/documents/ui/BaseInvArtCDSFrame.h"

#include <functional>
#include <vector>

class TPageControl;
class TPopupMenu;
class TMenuItem;
class TTabSheet;
class TToolBar;
class TZfdDBGrid;

inline constexpr char SConvertToCostArt[] = "تبديل به برگه هزينه";
inline constexpr char SRcvCenterWithoutDet[] =
    "مرکز اين برگه فاقد تفصيلي است. در اين وضعيت، تفصيلي فروشنده برگه هزينه به صورت خودکار قابل تعيين "
    "نخواهد بود.\r\rآيا تاييد ميکنيد؟";
inline constexpr char SPricePartsDropped[] =
    "اجزاء بهاي وارده براي رخدادهاي برگشت خروج دوره جاري قابل درج نيست. وضعيت فعلي رخداد منجر به حذف اجزاء "
    "بهاي وارده خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SFreeOppOne[] = "تبديل نوع طرف حساب به \"آزاد\"";
inline constexpr char SFreeOppMarked[] = "تبديل نوع طرف حساب %d سطر علامتگذاري شده به \"آزاد\"";
inline constexpr char SFTDeleteOne[] = "حذف سطر تحت مكان نما";
inline constexpr char SFTDeleteMarked[] = "حذف %d سطر علامتگذاري شده";
inline constexpr int FacConvertToCostArt = 1191;
// The quantity-only screen kinds of the receipt editor, its sheet dialog
// and line dialog; otherwise the kinds the sheet kinds' designed forms name.
inline constexpr int RcvInvArtNFFormKind = 387, RcvInvArtNFDlgFormKind = 388, RcvInvTransNFDlgFormKind = 389;
// The drag kind of the free-lines grid.
inline constexpr int RcvFreeLinesDragKind = 101;

// The cost document importer: the receipt lines, the centre's detail key,
// the sheet's department and date.
using TCostArtImporter =
    std::function<void(const std::vector<int>& lineKeys, int centreDetKey, int dept, TDateTime date)>;
void RegisterCostArtImporter(TCostArtImporter importer);

// The credits of the counterparty lines from the line prices: the general
// line takes the sum of the lines of general counterparty, each dedicated
// row its line's price; free lines take no part. Made and freed around one
// run.
class TOppCalcer {
 public:
  explicit TOppCalcer(TBaseInvArtCDSFrame& editor) : editor_(editor) {}
  void Calc();

 private:
  TBaseInvArtCDSFrame& editor_;
};

class TRcvInvArtCDSFrame : public TBaseInvArtCDSFrame {
  VIVUR_CLASS(TRcvInvArtCDSFrame)
 public:
  TRcvInvArtCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  static TBaseInvArtCDSFrame* CreateByClass();
  // The sheet context of a receipt sheet, with the settings' form numbers.
  static std::unique_ptr<TBaseInvArtParams> CreateParams();

  // ---- components of the form ----
  TToolButton* btn_ConvertToCostArt = nullptr;
  TMenuItem *mi_FreeOpp = nullptr, *mi_ImportInvPreArt = nullptr, *mi_ImportInvPreTranses = nullptr,
            *mi_ImportInvQrtArt = nullptr, *mi_ImportInvQrtTranses = nullptr;
  TPageControl* pc_Details = nullptr;
  TTabSheet *ts_InvTranses = nullptr, *ts_FreeTranses = nullptr;
  TToolBar* tb_FreeTranses = nullptr;
  // The free lines' jump and order menus, made with the page.
  TPopupMenu *FTJumpMenu = nullptr, *FTOrderMenu = nullptr;
  TMenuItem *mi_FTJump = nullptr, *mi_FTFind = nullptr, *mi_FTFindNext = nullptr, *mi_FTOrderByIsCre = nullptr,
            *mi_FTOrderByAcc = nullptr, *mi_FTOrder = nullptr, *mi_FTReorder = nullptr;
  TToolButton *btn_FTJump = nullptr, *btn_FTDelete = nullptr, *btn_FTInsert = nullptr, *btn_FTGridEdit = nullptr,
              *btn_FTEditByDlg = nullptr, *btn_FTOrder = nullptr, *btn_FTMoveUp = nullptr, *btn_FTMoveDown = nullptr;

  // The run-time price-parts definition and dataset of the current line.
  TDataSetDef* PricePartsDSD = nullptr;
  TClientDataSet* InvTransPricePartsCDS() const;
  // The free lines' grid; null when the form has none.
  TZfdDBGrid* FreeLinesGrid() const { return freeGrid_; }

  // Drops the parts row of the current line when its parts are empty or
  // its kind takes none; asks first (ask) when the parts hold values and no
  // batch run holds the dataset's controls.
  void CheckPriceParts(bool ask);

  // ---- overrides ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  bool ApplyUpdates() override;
  void UpdateEditButtons() override;
  void ClearFreeLineMarks() override;
  void SetDataSetsReadOnly(bool readOnly) override;
  void CheckDataSetsBrowseMode() override;
  bool HasNoPendingChanges() override;
  void HookClassDataSets() override;
  void UpdateOnIdle() override;

  // ---- handlers ----
  void btn_ConvertToCostArtClick(TObject* Sender);
  void btn_FTDeleteClick(TObject* Sender);
  void btn_FTInsertClick(TObject* Sender);
  void btn_FTGridEditClick(TObject* Sender);
  void mi_FreeOppClick(TObject* Sender);
  // The free lines: the row number dialog, the search and its repeat, and
  // their orders (debits before credits, by account code within each side,
  // the user's own order, the rows renumbered as they stand).
  void mi_FTJumpClick(TObject* Sender);
  void mi_FTFindClick(TObject* Sender);
  void mi_FTFindNextClick(TObject* Sender);
  void mi_FTOrderByIsCreClick(TObject* Sender);
  void mi_FTOrderByAccClick(TObject* Sender);
  void mi_FTOrderClick(TObject* Sender);
  void mi_FTReorderClick(TObject* Sender);
  void InvTransPricePartsCDSBeforeInsert(TDataSet* DataSet);
  void InvTransPricePartsCDSAfterInsert(TDataSet* DataSet);
  void InvTransPricePartsCDSBeforePost(TDataSet* DataSet);

 private:
  void applyFreeGridEdit();
  void makeFreeLineMenus();
  // Clicks a jump item of the free lines when its button is shown and
  // enabled; answers whether it did.
  bool clickFreeLineItem(TMenuItem* item);
  TClientDataSet *hookedParts_ = nullptr, *hookedRcvLines_ = nullptr;
  TZfdDBGrid* freeGrid_ = nullptr;
  std::unique_ptr<TOrvaDragDBGridObject> freeDrag_;
};

// Class 0 of the sheet editors' table.
void RegisterRcvInvArtFrame();
