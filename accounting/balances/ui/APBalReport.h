// The balance by account operation patterns ("تراز مبتنی بر الگوهای عملیات
// حساب", facility 1226): one row per account and per combination of the
// details and line tags its operation pattern keeps apart, with turnovers
// and remainders; the rows can be narrowed to those whose remainder is on
// the wrong side of the pattern's control. The server runs the whole
// statement: dsd_APBal read over the sub-select of
// TAPBalArtParams::GetBalSQ, through the report's definition (DDId 475), so
// the server judges it by the report's facility. An account without a
// pattern gives one row, its pattern columns empty.
//
//   ShowAPBalReport();            // 1226, the dialog, then the report docked
//
// The print template reads its own copy of the definition from a copy of
// the screen's parameters.
#pragma once

#include "accounting/balances/ui/BalPagesReport.h"
#include "accounting/balances/ui/MLBalArtParams.h"
#include "accounting/balances/ui/MLBalDD_DM.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

#include <array>
#include <memory>
#include <vector>

class TDataSet;
class TFilterDef;
class TMenuItem;
class TPopupMenu;
class TSortDef;
class TZfdDBGrid;

inline constexpr int FacAPBal = 1226;
inline constexpr char SAPBalTitle[] = "تراز مبتنی بر الگوهای عملیات حساب";
inline constexpr char SAPBalPrnTitle[] = "چاپ تراز مبتنی بر الگوهای عملیات حساب";
inline constexpr char SAPBalViewHint[] = "جزييات سطر تحت مكان نما (Enter - باز کردن منو با Ctrl+Enter)";

class TAPBalParams : public TReportParams {
 public:
  TAPBalParams();
  ~TAPBalParams() override;

  TAPBalArtParams Art;
  // 0 none, 1 debit-natured accounts, 2 credit-natured, 3 both.
  int RemCtrlKind = 0;
  // Conditions on the voucher lines and on the report's rows; the rows'
  // order.
  TFilterDef* TransFilter() const { return transFilter_; }
  TFilterDef* RowFilter() const { return rowFilter_; }
  TSortDef* RowOrder() const { return rowOrder_; }

  void Assign(const TAPBalParams& source);
  // The header texts (101 to 105, 130 to 132, 201 to 203, the row order
  // 204); others leave the value as it is.
  void GetVirtualValue(int contentId, QVariant& value) const;
  // The run-time definition's row source and its tag fields.
  void PrepareTable(TDataSetDef* def);
  // Its where clause: the row filter, HideNoRems, the remainder control.
  void SetRowWhere(TDataSetDef* def) const;
  // Its order: the user's, then account code, detail codes and tags.
  void SetRowOrder(TDataSetDef* def) const;
  void UpdateCaptions(TDataSetDef* def);
  // The four steps on a run-time definition.
  void Prepare(TDataSetDef* def);

  // The combo's caption of a remainder control 0 to 3.
  static QString RemCtrlCaption(int kind);

 private:
  TComponent* holder_ = nullptr;  // owns the filters and the sort
  TFilterDef *transFilter_ = nullptr, *rowFilter_ = nullptr;
  TSortDef* rowOrder_ = nullptr;
  std::array<QString, 13> texts_;
};

class TAPBalCDSFrame : public TReportCDSFrame, public IGroupedBalHeader {
  VIVUR_CLASS(TAPBalCDSFrame)
 public:
  TAPBalCDSFrame();
  ~TAPBalCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Rep = nullptr;
  TPopupMenu* menu_Display = nullptr;
  TMenuItem *mi_ViewTransList = nullptr, *mi_AccTrans = nullptr, *mi_AccDateLedger = nullptr, *mi_AccLedger = nullptr,
            *mg_AccDet = nullptr, *mg_AccTransDet = nullptr, *mi_AccDueDateLedger = nullptr, *mi_AccDoc = nullptr,
            *mi_AccTransDoc = nullptr, *mi_AccDetTagDateLedger = nullptr, *mi_AccDetTagDueDateLedger = nullptr,
            *mi_AccDetTagDoc = nullptr, *mi_AccDetTagTransDoc = nullptr, *mi_DetTrans = nullptr,
            *mi_DetDateLedger = nullptr, *mi_DetLedger = nullptr, *mi_DetAcc = nullptr, *mi_DetTransAcc = nullptr,
            *mi_DetDueDateLedger = nullptr, *mi_DetDoc = nullptr, *mi_DetTransDoc = nullptr;
  std::array<TMenuItem*, 5> mi_AccDet{}, mi_AccTransDet{};

  TAPBalParams& GetParams() const { return static_cast<TAPBalParams&>(*Params); }

  // ---- the current row ----
  // The row's account; 0 without one.
  int RowAccKey() const;
  // The first of the row's detail keys above 0; else 0.
  int RowDetKey() const;
  // The transaction filter, and for each detail level the row's pattern
  // keeps apart its detail (none when the row has none), and the kept tags'
  // values. The caller owns the copy.
  TFilterDef* RowConds() const;

  // ---- overrides ----
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void WndProc(TMessage& message) override;
  int GroupedBalDDId() const override { return APBalDDId; }
  void GetGroupedBalValue(int contentId, QVariant& value) const override;

  // With an account: its operations under the row's conditions; otherwise
  // the details menu drops down.
  void btn_ViewClick(TObject* Sender);
  // The details menu's state on the current row.
  void menu_DisplayPopup(TObject* Sender);
  // Opens an item of the details menu; false when it is not for this row.
  bool OpenDrill(TMenuItem* item);

 private:
  struct Item;
  void buildMenu();
  const Item* itemOf(const TMenuItem* mi) const;
  bool opens(const Item& item) const;
  const TArtParams& drillParams();
  std::unique_ptr<TAPBalArtParams> drill_;
  std::vector<Item> items_;
};

class TAPBalPrnTmpl : public TBalParamsPrnTmpl<TAPBalParams> {
  VIVUR_CLASS(TAPBalPrnTmpl)
 public:
  // Requires facility 1226.
  explicit TAPBalPrnTmpl(TComponent* owner);
  // The design only.
  TAPBalPrnTmpl(TComponent* owner, TDataDef* dataDef);

  // The four preparation steps on the template's run-time definition.
  void PrepareDataSet();
  void SetupApplied() override { PrepareDataSet(); }
  void OpenData(bool inThread) override;
  int GroupedBalDDId() const override { return APBalDDId; }

 protected:
  QString PrintTitle() const override;
};

// Facility 1226: the dialog, then the report docked; a cancelled dialog
// frees the frame and aborts silently.
TAPBalCDSFrame* ShowAPBalReport();
// The main window's command mi_APBal.
void RegisterAPBalReport();
