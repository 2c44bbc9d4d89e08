// The saved discrepancy statements: their list ("صورت مغايرتهاي ذخيره
// شده", kind 216) by account and detail prefixes, dates, clearing kinds,
// saving kinds and currencies; the summary of one statement ("خلاصه صورت
// مغايرت", kind 217) with its lines' debits, credits and balances split into
// the dialog's date range (1) and the rest (2); and its lines ("ريز
// رخدادها و سطرها", kind 218) with each line's amount as debit or credit in
// its range. Dates reach the SQL as stored dates, the code prefixes as
// quoted prefix ranges.
//
//   ShowReconList();          // facility 288, the dialog, docked
//   ShowReconBrf(key);        // floating
//   ShowReconTransList(key);  // docked
#pragma once

#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ReportDlg.h"

#include <QVariant>
#include <vector>

class TCheckListBox;
class TComboBox;
class TLabel;
class TMenuItem;
class TPageControl;
class TPopupMenu;
class TSortDef;
class TSortOrderFrame;
class TTabSheet;
class TZfdDateEdit;
class TZfdNumEdit;
class TEdit;

inline constexpr int ReconListKind = 216, ReconBrfKind = 217, ReconTransListKind = 218;
inline constexpr int ReconListFacility = 288, ReconDeleteFacility = 289;

extern const char* const SReconListDateOrder;
extern const char* const SReconListNoBalRem;
extern const char* const SReconListNoBitNum;
extern const char* const SReconListNoCurr;
extern const char* const SReconListNoForm;
extern const char* const SReconListNoDesc;
extern const char* const SReconListDeleteOne;
extern const char* const SReconListDeleteMarked;

// The start and end captions the three reports share.
struct TReconRange {
  TDateTime StDate = 0, EndDate = 0;
  QString StDateCaption, EndDateCaption;
  void PrepareCaptions();
  // The date lies in the range (an open end takes every date).
  bool Holds(TDateTime date) const;
};

// What the three reports' parameters share: the date range with its
// captions (contents 1 and 2), an order with its caption, the form.
class TReconReportParams : public TReportParams {
 public:
  TReconReportParams(TDataDef* dataDef, int kind, TDataSetDef* detailDSD);
  ~TReconReportParams() override;
  TReconRange Range;
  TSortDef* Sort = nullptr;
  QString SortCaption;

 protected:
  void assignShared(const TReconReportParams& s);
  // The range's captions; false for another content.
  bool rangeValue(int contentId, QVariant& value) const;

 private:
  TComponent* holder_ = nullptr;
};

class TReconListParams : public TReconReportParams {
 public:
  TReconListParams();
  int BitNumsMask = 255;
  std::vector<int> CurrUnits{0};
  int BalRemsMask = 7;
  QString DetCode, AccCode;

  void Assign(const TReconListParams& s);
  QString WhereText() const;
  QString OrderText(TDataSetDef* dsd) const;
  void GetVirtualValue(int contentId, QVariant& value) const;
};

class TReconBrfParams : public TReconReportParams {
 public:
  TReconBrfParams();
  int ReconKey = 0;
  void Assign(const TReconBrfParams& s);
  void GetVirtualValue(int contentId, QVariant& value) const;
};

class TReconTransListParams : public TReconReportParams {
 public:
  TReconTransListParams();
  int ReconKey = 0;
  int Appearance = 0;  // 0 both, 1 uncleared voucher lines, 2 statement lines
  int MoneyKind = 0;   // 0 both, 1 debit, 2 credit
  QString AppearanceCaption;

  void Assign(const TReconTransListParams& s);
  QString DetailWhere() const;
  QString DetailOrder(TDataSetDef* dsd) const;
  void GetVirtualValue(int contentId, QVariant& value) const;
};

// One group of a statement's lines: kind, range, debits and credits.
struct TReconBrfSum {
  bool IsExt = false, InRange = true;
  Currency Deb, Cre;
};
// The groups of the statement's lines by kind and range (without dates
// all in range 1).
std::vector<TReconBrfSum> ReadReconBrfSums(int reconKey, const TReconRange& range);
// The summary's columns of the statement row under calculation: every one
// the row has from 0, then the groups' debits, credits and balances added
// by kind and range (kind 2 turns the statement lines' part of the
// expected balance).
void CalcReconBrf(TDataSet* master, const std::vector<TReconBrfSum>& sums);
// The debit, credit and range columns of the line under calculation.
void CalcReconTransRow(TDataSet* lines, const TReconRange& range);

class TReconListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TReconListCDSFrame)
 public:
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  TReconListCDSFrame();
  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void WndProc(TMessage& message) override;

  TReconListParams& ListParams() const { return static_cast<TReconListParams&>(*Params); }
  TPopupMenu* menu_Display = nullptr;
  TMenuItem *mi_ReconBrf = nullptr, *mi_ReconTransList = nullptr;

  int CurrentKey() const;
  // With marked rows all of them after one question, else the row under
  // the cursor; facility 289.
  void DeleteStatements();
  // The description of the row under the cursor through an input box.
  void EditDesc();
  void UpdateDeleteHint();

 private:
  std::vector<TBookmark> marked() const;
};

class TReconListContentFrame : public TFrame {
  VIVUR_CLASS(TReconListContentFrame)
 public:
  explicit TReconListContentFrame(TComponent* owner) : TFrame(owner) {}
  void AfterConstruction() override;

  TEdit *edt_AccCode = nullptr, *edt_DetCode = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TCheckListBox *clb_BitNums = nullptr, *clb_BalRems = nullptr, *clb_CurrState = nullptr;
  TComboBox* cb_Zfd = nullptr;

  void ParamsToControls(const TReconListParams& p, bool fixedForm);
  // The checks in their order; the codes resolved into their edits.
  void CheckParams();
  void ControlsToParams(TReconListParams& p, bool fixedForm) const;

 private:
  std::vector<int> currUnits_;
};

class TReconListDlg : public TReportDlg {
  VIVUR_CLASS(TReconListDlg)
 public:
  explicit TReconListDlg(TComponent* owner) : TReportDlg(owner) {}
  void AfterConstruction() override;
  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Order = nullptr;
  TReconListContentFrame* ContentFrame = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;
};

class TReconBrfCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TReconBrfCDSFrame)
 public:
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  explicit TReconBrfCDSFrame(int reconKey);
  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void WndProc(TMessage& message) override;
  TReconBrfParams& BrfParams() const { return static_cast<TReconBrfParams&>(*Params); }

 private:
  std::vector<TReconBrfSum> sums_;
};

// The summary's and the lines report's dialog: the range, the form and
// (the lines) the appearance, money kind and order.
class TReconRangeDlg : public TReportDlg {
  VIVUR_CLASS(TReconRangeDlg)
 public:
  TReconRangeDlg(TComponent* owner, bool lines);
  void AfterConstruction() override;
  TPageControl* PageCtrl = nullptr;
  TTabSheet *ts_Content = nullptr, *ts_Order = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TComboBox *cb_Zfd = nullptr, *cb_AppCtrl = nullptr, *cb_MoneyKindCtrl = nullptr;
  TSortOrderFrame* SortFrame = nullptr;
  void CheckParams() override;
  void ParamsToControls(TComponent* reportFrame) override;
  void ControlsToParams(TComponent* reportFrame) override;

 private:
  bool lines_ = false;
};

class TReconTransListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TReconTransListCDSFrame)
 public:
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  explicit TReconTransListCDSFrame(int reconKey);
  void DoCreate() override;
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  void WndProc(TMessage& message) override;
  TReconTransListParams& ListParams() const { return static_cast<TReconTransListParams&>(*Params); }
};

TReconListCDSFrame* ShowReconList();
TReconBrfCDSFrame* ShowReconBrf(int reconKey);
TReconTransListCDSFrame* ShowReconTransList(int reconKey);

// mi_ReconRep and the kinds' forms.
void RegisterReconListCommands();
void RegisterReconListForms();
