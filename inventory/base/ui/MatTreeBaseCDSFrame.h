// The grid beside the goods tree: one group's goods items and services in
// number order, edited in place or in their dialog (TMatTreeDlgFrame). A
// new item takes its unit, posting patterns, sales detail, batches, kind
// and sellability from its group's row; a change of its posting patterns
// needs facilities of its own. From the grid the item's minor units,
// warehouse relations and standard prices open (their screens register
// their openers, SetMatListOpener).
//
//   class TMyGoods : public TMatTreeBaseCDSFrame {
//     TMatTreeFrame* GetTreeFrame() override { return tree; }
//   };
#pragma once

#include "inventory/base/ui/InvTreeBaseCDSFrame.h"
#include "inventory/base/ui/MatsDD_DM.h"

#include <functional>

class TMatTreeFrame;
class TZfdDBGrid;

inline constexpr char SMatDeleteConfirm[] = "تاييد حذف كالاي تحت مكاننما.";
inline constexpr char SMatUnitNotSet[] = "واحد كالا تعيين نشده است.";
inline constexpr char SMatGroupNotFound[] = "كالاي سرگروه (كد %s) يافت نشد. احتمالا توسط كاربر ديگري حذف شده است.";
inline constexpr char SMatMinorUnitsPostsNewMat[] =
    "تعريف واحدهاي فرعي کالا  در حين تعريف کالاي جديد، منجر به ثبت کالا در سيستم خواهد شد.\rآيا تاييد ميكنيد؟";
inline constexpr char SMatStockRelPostsNewMat[] =
    "تعريف ارتباط كالا با انبارها  در حين تعريف کالاي جديد، منجر به ثبت کالا در سيستم خواهد شد.\rآيا تاييد ميكنيد؟";
inline constexpr char SMatStdPricesPostsNewMat[] =
    "تعريف بهاي استاندارد کالا  در حين تعريف کالاي جديد، منجر به ثبت کالا در سيستم خواهد شد.\rآيا تاييد ميكنيد؟";
inline constexpr unsigned WM_ASKMATKEY = 0x806F;
inline constexpr int MatTreeDlgFormKind = 325;
inline constexpr int FacMatFinPatChange = 841;
inline constexpr int FacMatSalesPatChange = 842;

// The three lists of one goods item.
enum class TMatRelListScreen { MinorUnits, StockRels, StdPrices };
using TMatRelListOpener = std::function<void(int matKey)>;
void SetMatListOpener(TMatRelListScreen screen, TMatRelListOpener opener);

class TMatTreeBaseCDSFrame : public TInvTreeBaseCDSFrame, public IMatVDataSource {
  VIVUR_CLASS(TMatTreeBaseCDSFrame)
 public:
  TMatTreeBaseCDSFrame(TParentForm* mainForm, int formDef);
  QStringList DfmResources() const override;
  void DoCreate() override;

  TZfdDBGrid* dbg_Mats = nullptr;
  TToolButton *btn_MatStockRel = nullptr, *btn_MatStdPrices = nullptr, *btn_MatMinorUnits = nullptr;

  virtual TMatTreeFrame* GetTreeFrame() = 0;
  TBaseTreeFrame* TreePanel() override;
  void GetVirtualData(int contentId, QVariant& value) { GetVirtualValue(contentId, value); }
  void GetMatVData(int contentId, QVariant& value) override { GetVirtualValue(contentId, value); }

  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void btn_MatMinorUnitsClick(TObject* Sender);
  void btn_MatStockRelClick(TObject* Sender);
  void btn_MatStdPricesClick(TObject* Sender);

 protected:
  void FillNewRow() override;
  void checkChangeRights() override;
  void checkPostRow() override;

 private:
  // The question for an unsaved item, the post, then the list's screen.
  void openList(TMatRelListScreen screen, const char* question);
};

// The dialog of one goods item of the grid, with the grid's three list
// buttons.
class TMatTreeDlgFrame : public TInvTreeDlgFrame {
  VIVUR_CLASS(TMatTreeDlgFrame)
 public:
  explicit TMatTreeDlgFrame(TMatTreeBaseCDSFrame* list);
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  TMatTreeBaseCDSFrame* List = nullptr;
};
