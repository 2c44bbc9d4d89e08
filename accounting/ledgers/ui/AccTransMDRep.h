// The detailed operations of one account ("ريز عمليات يك حساب", facility
// 218) and of one detail account ("ريز عمليات يك تفصيلي", 219): every
// voucher line of the master in the chosen range with its running sums, one
// master at a time on screen, a range of codes in print. They are the
// targets of the drill-down commands: the main window's hot keys, the
// pickers' report button and the current-line messages of every other
// transaction report.
//
//   ShowAccTransMDRep(accKey, &artParams, filter, lineKey, false);  // docked, no dialog
//   TAccTransMDRepCDSFrame::OpenFor(nullptr, accKey, &art, true, lineKey, dets, tags, false, nullptr);
//   RegisterAccTransReports();   // openers, main-window commands, pickers
//
// An unknown master raises "حساب مورد نظر يافت نشد (يا حذف شده است)" (or
// the detail's message) and frees the half-built frame; a missing right
// stops after the refusal message.
#pragma once

#include "accounting/ledgers/ui/TransMDRep.h"

#include <array>
#include <functional>

class TMstAccParams;
class TMstDetParams;

inline constexpr int FacAccTrans = 218, FacDetTrans = 219, FacPrintLedgers = 224;
// The form-definition kinds (and print kinds) of the two reports; 110 and
// 111 are the detail tree's dialog and the single project's list.
inline constexpr int AccTransKind = 125, DetTransKind = 126;

inline constexpr char SAccTransCaption[] = "ريز عمليات يك حساب";
inline constexpr char SDetTransCaption[] = "ريز عمليات يك تفصيلي";
inline constexpr char SAccTransDlgCaption[] = "گزارش ريز عمليات يك حساب";
inline constexpr char SDetTransDlgCaption[] = "گزارش ريز عمليات يك تفصيلي";
inline constexpr char SAccTransPrnDlgCaption[] = "چاپ گزارش ريز عمليات حساب(ها)";
inline constexpr char SDetTransPrnDlgCaption[] = "چاپ گزارش ريز عمليات تفصيلي(ها)";

class TAccTransMDRepParams : public TTransMDRepParams {
 public:
  // Over dd_AccBase and its lines.
  TAccTransMDRepParams();
  TMstAccParams& Acc();
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  // The lines reach the accounts under a group through "_Accs ac".
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
};

class TDetTransMDRepParams : public TTransMDRepParams {
 public:
  TDetTransMDRepParams();
  TMstDetParams& Det();
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  // The detail joins of the levels taking part when the master is a group,
  // the account join when the single account is a group.
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
  // The voucher conditions and the single account.
  void AddDetailFilter(QString& where) override;
};

class TAccTransMDRepCDSFrame;
// Makes the frame an opener shows (a descendant's, or this one's).
using TAccTransFrameMaker = std::function<TAccTransMDRepCDSFrame*()>;

class TAccTransMDRepCDSFrame : public TTransMDRepCDSFrame {
  VIVUR_CLASS(TAccTransMDRepCDSFrame)
 public:
  TAccTransMDRepCDSFrame();
  TAccTransMDRepParams& AccParams() const { return static_cast<TAccTransMDRepParams&>(GetParams()); }

  void DoCreate() override;
  // The lines also read what the line commands need.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The master account.
  int GetCurrentAccKey() override;
  // The first detail of the current line, level 1 to 5; 0 without one.
  int GetCurrentDetKey() override;
  // Ctrl+F7 inside this report is left to the main window's dialog.
  void WndProc(TMessage& message) override;

  // The report of one account, without its dialog: the voucher choice and
  // the lines filter copied, the details (level 1..5) and tags (1..15) as
  // conditions of the lines (0 none; -1 the line has none there, kept only
  // by the pattern rule), floating or docked, standing on the line.
  // byPattern: the account's operations pattern, when it controls
  // remainders, keeps only the details and tags it names.
  static TAccTransMDRepCDSFrame* OpenFor(const TAccTransFrameMaker& make, int accKey, const TArtParams* artParams,
                                         bool byPattern, int transKey, const std::array<int, 5>& detKeys,
                                         const std::array<int, 15>& tags, bool floating, const TFilterDef* filter);
  static TAccTransMDRepCDSFrame* OpenWithDets(const TAccTransFrameMaker& make, int accKey, const TArtParams* artParams,
                                              int transKey, const std::array<int, 5>& detKeys, bool floating,
                                              const TFilterDef* filter);
};

class TDetTransMDRepCDSFrame : public TTransMDRepCDSFrame {
  VIVUR_CLASS(TDetTransMDRepCDSFrame)
 public:
  TDetTransMDRepCDSFrame();
  TDetTransMDRepParams& DetParams() const { return static_cast<TDetTransMDRepParams&>(GetParams()); }

  void DoCreate() override;
  // The lines also read what the line commands need.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The current line's account.
  int GetCurrentAccKey() override;
  // The master detail.
  int GetCurrentDetKey() override;
  // Ctrl+F8 inside this report is left to the main window's dialog.
  void WndProc(TMessage& message) override;
};

// The drill-down openers: no detail or tag condition.
TAccTransMDRepCDSFrame* ShowAccTransMDRep(int accKey, const TArtParams* artParams, const TFilterDef* filter,
                                          int transKey, bool floating);
TDetTransMDRepCDSFrame* ShowDetTransMDRep(int detKey, const TArtParams* artParams, const TFilterDef* filter,
                                          int transKey, bool floating);

// The menu commands: the report on the active frame's account (detail),
// when it names one, through the report dialog, docked; a cancelled dialog
// frees it and aborts silently.
TAccTransMDRepCDSFrame* ShowAccTransByDlg();
TDetTransMDRepCDSFrame* ShowDetTransByDlg();
// The pickers' button: the report of that master without its dialog,
// shown modally and freed.
void ShowAccTransModal(int accKey);
void ShowDetTransModal(int detKey);

// ---- the print templates ----

class TAccTransMDRepPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TAccTransMDRepPrnTmpl)
 public:
  // Needs facilities 218 and 224 (the refusal message and a silent abort).
  explicit TAccTransMDRepPrnTmpl(TComponent* owner);
  // The design only.
  TAccTransMDRepPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TBaseTransMDRepPrnTmpl::CreateParams;
  // The spreadsheet path: the rights as an exception, then the parameters.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TAccTransMDRepParams& AccParams() const { return static_cast<TAccTransMDRepParams&>(*Params); }
  // Each master's running columns as it becomes current.
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

class TDetTransMDRepPrnTmpl : public TBaseTransMDRepPrnTmpl {
  VIVUR_CLASS(TDetTransMDRepPrnTmpl)
 public:
  // Needs GetPrintRight() and 224.
  explicit TDetTransMDRepPrnTmpl(TComponent* owner);
  TDetTransMDRepPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TBaseTransMDRepPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TDetTransMDRepParams& DetParams() const { return static_cast<TDetTransMDRepParams&>(*Params); }

  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;

  // ---- virtual operations, in this order ----
  virtual TDataSetDef* GetLinesDataSetDef() const;
  virtual int GetPrintRight() const { return FacDetTrans; }

 protected:
  // A descendant's report over its own definitions; the caller has checked
  // the rights.
  TDetTransMDRepPrnTmpl(TComponent* owner, int formIndex, TDataSetDef* linesDSD, TDataDef* dataDef);
  void BindDataDef(TDataDef* dataDef) override;
};

// Registers the reports as the openers of the current-line messages, the
// main window's commands and the pickers' detailed-operations button.
void RegisterAccTransReports();
