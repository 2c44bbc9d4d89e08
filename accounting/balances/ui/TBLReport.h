// The comprehensive trial balance ("تراز آزمايشي جامع", facility 1158): its
// parameters, screen and print over dd_TBL (kind 907). The screen's dataset
// reads no rows; after it opens, the calculator (TBLCalcer.h) runs the
// grouped statement through the report's definition, so the server judges
// it by the report's facility, and writes the rows of the chosen
// definition. The amount and previous-level account fields of the form take
// their names from their controls' designer data while the dataset is
// prepared (TTBLArtParams::UseField). The details menu opens the ledgers
// and breakdowns of the row's account or detail.
//
//   ShowTBLReport();            // 1158, the dialog, then the report docked
//
// The print template recalculates on its own dataset from a copy of the
// screen's parameters; its spreadsheet columns (DEB1 ... CREREM5,
// AccPat<part>_<option>) map to the report's fields (TBLXLUseField).
//
//   auto x = TTBLPrnTmpl::CreateForExcel(MLBalDD().dd_TBL, book.Tables());
//   x->XL_Export([] { return Create<TTBLPrnDlg>(nullptr); });
#pragma once

#include "accounting/balances/ui/BalPagesReport.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "accounting/balances/ui/TBLArtParams.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/XLExport.h"

#include <array>
#include <functional>
#include <memory>

class TFilterDef;
class TMenuItem;
class TPopupMenu;
class TWaitForm;
class TZfdDBGrid;

inline constexpr int FacTBL = 1158;
inline constexpr char STBLTitle[] = "تراز آزمايشي جامع";
inline constexpr char STBLPrnTitle[] = "چاپ تراز آزمايشي جامع";
inline constexpr char STBLViewHint[] = "جزييات سطر تحت مكان نما (Enter - باز کردن منو با Ctrl+Enter)";

class TTBLParams : public TReportParams {
 public:
  TTBLParams();
  ~TTBLParams() override;

  TTBLArtParams ArtParams;
  // The lines' conditions over the voucher-line list (group 4).
  TFilterDef* Filter() const { return filter_; }

  void Assign(const TTBLParams& source);
  void PrepareCaptions();
  // The header values (definition 200, period 101, dates 135 to 138,
  // kinds 102, states 103, department 104, code ranges 201, filter 105,
  // breakdown 130, subsystems 131 and 132); others leave the value.
  void GetVirtualValue(int contentId, QVariant& value) const;

 private:
  TFilterDef* filter_ = nullptr;
  std::array<QString, 11> texts_;
};

class TTBLCDSFrame : public TReportCDSFrame, public IGroupedBalHeader {
  VIVUR_CLASS(TTBLCDSFrame)
 public:
  TTBLCDSFrame();
  ~TTBLCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Rep = nullptr;
  TPopupMenu* menu_Display = nullptr;
  TMenuItem *mi_ViewTransList = nullptr, *mi_Sep2 = nullptr, *mi_AccTrans = nullptr, *mi_AccDateLedger = nullptr,
            *mi_AccLedger = nullptr, *mg_AccDet = nullptr, *mg_AccTransDet = nullptr, *mi_Sep3 = nullptr,
            *mi_DetTrans = nullptr, *mi_DetDateLedger = nullptr, *mi_DetLedger = nullptr, *mi_DetAcc = nullptr,
            *mi_DetTransAcc = nullptr, *mi_Sep1 = nullptr, *mi_AccDetDateLedger = nullptr, *mi_Sep4 = nullptr,
            *mi_AccDetTagDateLedger = nullptr;
  std::array<TMenuItem*, 5> mi_AccDet{}, mi_AccTransDet{};
  // The due-date summaries and the analyses by documents, answered by the
  // items registered under their names (FindBalanceAccountDrill); the
  // combination items open the account's with the row's conditions.
  TMenuItem *mi_AccDueDateLedger = nullptr, *mi_AccDoc = nullptr, *mi_AccTransDoc = nullptr,
            *mi_DetDueDateLedger = nullptr, *mi_DetDoc = nullptr, *mi_DetTransDoc = nullptr,
            *mi_AccDetDueDateLedger = nullptr, *mi_AccDetDoc = nullptr, *mi_AccDetTransDoc = nullptr,
            *mi_AccDetTagDueDateLedger = nullptr, *mi_AccDetTagDoc = nullptr, *mi_AccDetTagTransDoc = nullptr;

  TTBLParams& GetParams() const { return static_cast<TTBLParams&>(*Params); }

  // The row's account key (tbl_AccKey) and its first positive detail key;
  // 0 without one.
  int RowAccKey() const;
  int RowDetKey() const;
  // A copy of the report's filter with the row's detail conditions (and
  // its tags when asked); the caller owns it.
  TFilterDef* RowFilter(bool withTags) const;

  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void WndProc(TMessage& message) override;
  int GroupedBalDDId() const override { return TBLDDId; }
  void GetGroupedBalValue(int contentId, QVariant& value) const override;

  // The calculation after a dataset opened: writable while the rows are
  // written, read-only after (also on failure).
  static void Calculate(TTBLParams& params, TDataSet* dataSet, TWaitForm* wait);

  void btn_ViewClick(TObject* Sender);
  void menu_DisplayPopup(TObject* Sender);
  // Opens an item of the details menu; false when it is not for this row.
  bool OpenDrill(TMenuItem* item);

 private:
  void buildMenu();
  const TArtParams& drillParams();
  // The account item a combination item opens; null for another item.
  TMenuItem* comboBase(const TMenuItem* item, bool& withTags) const;
  std::unique_ptr<TTBLArtParams> drill_;
};

class TTBLPrnTmpl : public TBalParamsPrnTmpl<TTBLParams> {
  VIVUR_CLASS(TTBLPrnTmpl)
 public:
  // Requires facility 1158.
  explicit TTBLPrnTmpl(TComponent* owner);
  // For an export into a workbook: facility 1158 is asked by CreateParams.
  TTBLPrnTmpl(TComponent* owner, ForExport);
  // The design only.
  TTBLPrnTmpl(TComponent* owner, TDataDef* dataDef);

  // A template made from its data definition (an export): without facility
  // 1158 an error naming it; then parameters of its own, fresh.
  void CreateParams(TDataDef* dataDef) override;
  void OpenData(bool inThread) override;
  int GroupedBalDDId() const override { return TBLDDId; }

  // The template made for an export into `listObjects` (facility 1158, or
  // an error naming it):
  // the value fields of the enabled account tags (acc_Tag1 ... 30) and line
  // tags (tr_Tag1 ... 15) shown in its definition, whatever the screens
  // show of them, so that a table may take them; its voucher parameters
  // are the export's extra object.
  static std::unique_ptr<TXLTemplateExport> CreateForExcel(TDataDef* dataDef, const TXLListObjects& listObjects);

 protected:
  QString PrintTitle() const override;

 private:
  void hookData();
};

// A spreadsheet column (with or without its "tbl_" prefix) as a report
// field: DEB1 ... CREREM5 give tbl_Amnt_<index> (pattern tbl_Amnt),
// AccPat<part>_<M|L<n>|IPL<n>> give tbl_AccPat<part>_<option> (pattern
// tbl_AccPat<part>); false (names untouched) for any other column.
bool TBLXLUseField(const QString& colName, QString& fieldName, QString& patFieldName);

// Facility 1158: the dialog, then the report docked; a cancelled dialog
// frees the frame and aborts silently.
TTBLCDSFrame* ShowTBLReport();
// The main window's command mi_TBL.
void RegisterTBLReport();
