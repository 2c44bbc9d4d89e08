// The grouped multi-level balance ("تراز گروهبندي شده كلان", facility 839):
// its parameters, screen and print. The screen's dataset (dsd_MLBal) reads
// no rows; after it opens, the calculator (MLBalCalcer.h) runs the grouped
// statement through the report's definition, so the server judges it by
// the report's facility, and writes the rows. The filter menu shows one
// level at a time; the details menu opens the ledgers and breakdowns of the
// account or detail of the current row.
//
//   ShowMLBalReport();            // 839, the dialog, then the report docked
//
// The print template recalculates on its own dataset from a copy of the
// screen's parameters.
#pragma once

#include "accounting/balances/ui/BalPagesReport.h"
#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <array>
#include <memory>
#include <vector>

class TBRCustomBand;
class TBRPrintable;
class TColumn;
class TFilterDef;
class TMenuItem;
class TPopupMenu;
class TWaitForm;
class TZfdDBGrid;
struct TMLBalDrillRoad;

inline constexpr int FacMLBal = 839;
inline constexpr char SMLBalTitle[] = "تراز گروهبندي شده كلان";
inline constexpr char SMLBalPrnTitle[] = "چاپ تراز گروهبندي شده كلان";
inline constexpr char SMLBalNoRowTarget[] = "هيچ حساب يا تفصيلي در سطر تحت مكاننما تشخيص داده نشد.";
inline constexpr char SMLBalViewHint[] = "جزييات سطر تحت مكان نما (Enter - باز کردن منو با Ctrl+Enter)";
// The heading rows' colour, on screen, in the spreadsheet and in print.
inline constexpr int MLBalHeadingColor = 0xAAFFFF;

class TMLBalParams : public TReportParams {
 public:
  TMLBalParams();
  ~TMLBalParams() override;

  TMLBalArtParams Art;
  // The lines' conditions over the voucher-line list.
  TFilterDef* Filter() const { return filter_; }

  void Assign(const TMLBalParams& source);
  // The header texts (groups 200, period 101, dates 135 and 136, kinds 102,
  // states 103, department 104, code ranges 201, filter 105, breakdown 130,
  // subsystems 131 and 132); others leave the value as it is.
  void GetVirtualValue(int contentId, QVariant& value) const;
  // The chosen tags' fields used, the header texts refreshed.
  void PrepareDataSetDef(TDataSetDef* def);
  void UpdateCaptions();
  QString GetCalcCommand() { return Art.HelperCmd(filter_); }

 private:
  TFilterDef* filter_ = nullptr;
  std::array<QString, 11> texts_;
};

class TMLBalCDSFrame : public TReportCDSFrame, public IGroupedBalHeader {
  VIVUR_CLASS(TMLBalCDSFrame)
 public:
  TMLBalCDSFrame();
  ~TMLBalCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Rep = nullptr;
  TPopupMenu *menu_Display = nullptr, *menu_Filter = nullptr;
  TMenuItem *mi_ReportParams = nullptr, *mi_AllLevels = nullptr;
  TMenuItem *mi_ViewTransList = nullptr, *mi_AccTrans = nullptr, *mi_AccDateLedger = nullptr, *mi_AccLedger = nullptr,
            *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_DetLedger = nullptr, *mi_DetAcc = nullptr,
            *mi_DetTransAcc = nullptr;
  std::array<TMenuItem*, 5> mi_AccDet{}, mi_AccTransDet{};
  TMenuItem *mi_AccDueDateLedger = nullptr, *mi_AccDoc = nullptr, *mi_AccTransDoc = nullptr,
            *mi_DetDueDateLedger = nullptr, *mi_DetDoc = nullptr, *mi_DetTransDoc = nullptr;
  // The combination items: on the row target with its conditions, the tag
  // variants also with the row's tags.
  TMenuItem *mi_AccDetDateLedger = nullptr, *mi_AccDetDueDateLedger = nullptr, *mi_AccDetDoc = nullptr,
            *mi_AccDetTransDoc = nullptr, *mi_AccDetTagDateLedger = nullptr, *mi_AccDetTagDueDateLedger = nullptr,
            *mi_AccDetTagDoc = nullptr, *mi_AccDetTagTransDoc = nullptr;

  TMLBalParams& GetParams() const { return static_cast<TMLBalParams&>(*Params); }

  // ---- the current row ----
  int RowKind() const;
  // The row's account (source 0) or detail key; 0 when the row is of the
  // other kind or has none.
  int RowAccKey() const;
  int RowDetKey() const;
  // The row target: source 0 the account, 1 to 5 a detail; false without
  // one.
  bool RowTarget(int& source, int& key) const;
  // The row's condition key of the account (source 0) or detail n: -1 when
  // no level up to the row's uses it, 0 for lines without one.
  int RowCondKey(int source) const;
  // Tag columns are chosen and the row is a detail row.
  bool RowAllowsTags() const;
  // The level shown by the filter menu; 0 all levels.
  int LevelFilter() const { return levelFilter_; }
  void ShowLevel(int level);

  // ---- overrides ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void WndProc(TMessage& message) override;
  int GroupedBalDDId() const override { return MLBalDDId; }
  void GetGroupedBalValue(int contentId, QVariant& value) const override;

  // The calculation after a dataset opened: writable while the rows are
  // written, read-only after.
  static void RunCalculation(TMLBalParams& params, TDataSet* dataSet, TWaitForm* wait);

  void btn_ViewClick(TObject* Sender);
  void mi_LevelsClick(TObject* Sender);
  // The details menu's state on the current row.
  void menu_DisplayPopup(TObject* Sender);
  // Opens an item of the details menu; false when it is not for this row
  // or a module rule disabled it.
  // The details command opens the voucher-line list for a row without a
  // target; the combination items refuse it with SMLBalNoRowTarget.
  bool OpenDrill(TMenuItem* item);

 private:
  void buildMenus();
  // A copy of the report's voucher choice and filter for a drill-down;
  // with a target, restricted to it (the account, the detail's level) and
  // to the row's other details, with `tags` also to the row's tags.
  void prepareDrill(bool target, int source, int key, bool tags);
  std::unique_ptr<TMLBalArtParams> drill_;
  TFilterDef* drillFilter_ = nullptr;
  std::vector<std::pair<TMenuItem*, const TMLBalDrillRoad*>> roads_;
  std::vector<TMenuItem*> levelItems_;
  int levelFilter_ = 0;
};

class TMLBalPrnTmpl : public TBalParamsPrnTmpl<TMLBalParams> {
  VIVUR_CLASS(TMLBalPrnTmpl)
 public:
  // Requires facility 839.
  explicit TMLBalPrnTmpl(TComponent* owner);
  // The design only.
  TMLBalPrnTmpl(TComponent* owner, TDataDef* dataDef);

  void OpenData(bool inThread) override;
  int GroupedBalDDId() const override { return MLBalDDId; }

 protected:
  // Subtotal rows on money green, heading rows on 0xAAFFFF, separator rows
  // printed empty (DetailBandBeforePrint).
  TBalRowLook PrintRowLook() override;
  QString PrintTitle() const override;
};

// Facility 839: the dialog, then the report docked; a cancelled dialog
// frees the frame and aborts silently.
TMLBalCDSFrame* ShowMLBalReport();
// The main window's command mi_MLBal.
void RegisterMLBalReport();
