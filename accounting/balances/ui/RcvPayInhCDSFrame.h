// The screen, dialogs and print of the receipts, payments and balance
// summary (RcvPayInh.h computes it). The frame shows the three sides side
// by side: caption rows green, the balancing row blank (on screen and in
// the spreadsheet; in print an empty band). Each side has its own view
// button and drill-down menu on the account of its column in the current
// row.
//
//   ShowRcvPayInh(window);    // 572, the dialog, read, docked
//   PrintRcvPayInh(window);   // 237 and 572, the print dialog, the run
//
// Both start from the window's last choices and write the applied ones
// back.
#pragma once

#include "accounting/balances/ui/BalRowsReport.h"
#include "accounting/balances/ui/RcvPayInh.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"
#include "ui/framework/ZpdPrintDlg.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Graphics.h"

#include <memory>
#include <vector>

class TBRCustomBand;
class TBRPrintable;
class TColumn;
class TComboBox;
class TLabel;
class TMenuItem;
class TPopupMenu;
class TSpeedButton;
class TTabSheet;
class TToolButton;
class TVirtualField;
class TZfdDBGrid;
struct TBalWindowCopy;

inline constexpr char SRcvPayInhSetsHint[] = "تعريف مجموعههاي حساب";
// The colour of caption rows in print.
inline constexpr TColor RcvPayInhPrintCaptionColor = 0xD2E6D2;

// The three sides' set and show-mode lists, in both dialogs.
class TRcvPayInhContentFrame : public TFrame {
  VIVUR_CLASS(TRcvPayInhContentFrame)
 public:
  explicit TRcvPayInhContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_RcvSet = nullptr, *lbl_PaySet = nullptr, *lbl_InhSet = nullptr;
  TComboBox *cb_RcvSet = nullptr, *cb_PaySet = nullptr, *cb_InhSet = nullptr;
  TSpeedButton *btn_RcvSet = nullptr, *btn_PaySet = nullptr, *btn_InhSet = nullptr;
  TComboBox *cb_RcvAppCtrl = nullptr, *cb_PayAppCtrl = nullptr, *cb_InhAppCtrl = nullptr;

  TComboBox* SetCombo(int side) const;
  TComboBox* AppCtrlCombo(int side) const;

  // Each set list refilled with the sets in their order, the side's set
  // chosen (the first when it is not among them).
  void ParamsToControls(const TRcvPayInhParams& params);
  // Receipts, payments, balance: a side without a chosen set raises its
  // message.
  void CheckSets() const;
  void ControlsToParams(TRcvPayInhParams& params) const;
  // The set picker for the side of the button.
  void btn_SetClick(TObject* Sender);
};

class TRcvPayInhDlg : public TReportDlg {
  VIVUR_CLASS(TRcvPayInhDlg)
 public:
  explicit TRcvPayInhDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;

  TRcvPayInhContentFrame* ContentFrame = nullptr;

  void CheckParams() override;
  void ControlsToParams(TComponent* reportFrame) override;
  void ParamsToControls(TComponent* reportFrame) override;
};

class TRcvPayInhCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TRcvPayInhCDSFrame)
 public:
  TRcvPayInhCDSFrame(int formDef, TBalCenterFrame* window);
  ~TRcvPayInhCDSFrame() override;
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Rep = nullptr;
  TToolButton *btn_PayView = nullptr, *btn_InhView = nullptr;
  TPopupMenu *menu_RcvDisplay = nullptr, *menu_PayDisplay = nullptr, *menu_InhDisplay = nullptr;

  TBalCenterFrame* BalWindow() const { return window_; }
  TRcvPayInhParams& GetParams() const { return static_cast<TRcvPayInhParams&>(*Params); }
  // The account of the side in the current row; 0 none.
  int SideAccKey(int side) const;
  // The row's acc_LineKind (0 when empty).
  int LineKind() const;

  // Sub-accounts when the side's account has children, else its ledger.
  void ViewSide(int side);
  // The side's account's sub-accounts in an eight-column list; an account
  // without children: the message and a silent abort.
  void ShowSubAccounts(int side);
  // The display menu's item of a side.
  TMenuItem* SideItem(int side, const char* stem) const;

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return Create<TRcvPayInhDlg>(this); }
  void DoCreate() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;
  void GridToExcelRow(bool& Export, TColor& Color) override;
  void GridToExcelCell(int ColumnIndex, bool& Export, TColor& Color) override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  void btn_ViewClick(TObject* Sender);
  void btn_PayViewClick(TObject* Sender);
  void btn_InhViewClick(TObject* Sender);

 private:
  void buildMenus();
  // Opens a display-menu item (its stem without the side) for the side.
  bool openDrill(int side, const QString& stem);
  TBalCenterFrame* window_ = nullptr;
  std::unique_ptr<TArtParams> cumulative_;
  std::vector<std::pair<TMenuItem*, QString>> items_[3];
};

class TRcvPayInhPrnTmpl : public TBalRowsPrnTmpl {
  VIVUR_CLASS(TRcvPayInhPrnTmpl)
 public:
  // Requires facility 237.
  explicit TRcvPayInhPrnTmpl(TBalCenterFrame* window);
  // Unbound: the designers' template over the summary's definition.
  TRcvPayInhPrnTmpl(TComponent* owner, TDataDef* dataDef);
  ~TRcvPayInhPrnTmpl() override;

  TRcvPayInhParams& Params() const { return *params_; }
  TBalCenterFrame* Window() const { return window_; }
  // The window learns the template's choices.
  void StoreParams();
  QVariant GetVirtualData(int contentId) const;

  // The window's figures taken on the user-interface thread, then the
  // bands (caption rows in green, the balancing row printed empty).
  void PrepareTheReport(bool background) override;
  void BeginWait() override;

 protected:
  TBalRowLook PrintRowLook() override;
  QString PrintTitle() const override;

 private:
  TBalCenterFrame* window_ = nullptr;
  std::unique_ptr<TRcvPayInhParams> params_;
  std::unique_ptr<TBalWindowCopy> copy_;
  TRcvPayInhSource source_;
  TField* lineKind_ = nullptr;
};

class TRcvPayInhPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TRcvPayInhPrnDlg)
 public:
  explicit TRcvPayInhPrnDlg(TComponent* owner) : TZpdPrintDlg(owner) {}
  void AfterConstruction() override;

  TTabSheet* ts_Content = nullptr;
  TRcvPayInhContentFrame* ContentFrame = nullptr;

  void CheckSetup() override;
  void LoadSetup(TComponent* callingFrame, IZpdPrintTarget* tpl) override;
  void ApplySetup(IZpdPrintTarget* tpl) override;
};

// The definitions' handlers: a header value for the asking frame or print.
void RcvPayInhGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);
void RcvPayInhPrnGetVData(TObject* Sender, TComponent* comp, TVirtualField* field, QVariant& value);

void ShowRcvPayInh(TBalCenterFrame* window);
void PrintRcvPayInh(TBalCenterFrame* window);
// The eight-column window's item 10 learns the summary and its print.
void RegisterRcvPayInhReports();
