// The analyses by receipt and payment instruments of an account and of a
// detail account (DocAnalysis.h):
//
// - grouped ("... (گروه بندي شده)", TAccTransDocCDSFrame, TDetTransDocCDSFrame):
//   the master's lines grouped by due state and instrument;
// - totals ("... (سرجمع)", TAccDocCDSFrame, TDetDocCDSFrame): one row per
//   instrument and due state; Enter on a row opens its lines in the grouped
//   report, without dialog.
//
// Each opener first asks for the report's facility (357 accounts, 358
// details; the refusal message and a silent stop), then makes the frame and
// frees it again when a later step fails:
//
//   TAccDocCDSFrame::OpenFromMenu(-1);                    // the dialog chooses
//   TAccDocCDSFrame::OpenForAcc(key, &art, filter, true);  // no dialog, floating
//   TAccDocCDSFrame::OpenFromFollow(&follow);             // a stored follow-up
//   RegisterDocAnalysisReports();                          // the menu commands
//
// Prints need 248 besides; the templates' parameter step raises without it.
#pragma once

#include "accounting/ledgers/ui/DocAnalysisFrames.h"
#include "accounting/ledgers/ui/DocAnalysisPrn.h"

class TArtParams;
class TFilterDef;
class TMstAccParams;
class TMstDetParams;

inline constexpr int FacAccDoc = 357, FacDetDoc = 358, FacPrintDocAnalysis = 248;
// The form-definition kinds of the totals reports and their prints.
inline constexpr int AccDocKind = 237, DetDocKind = 238;
// Those of the grouped reports and their prints (no other screen uses them).
inline constexpr int AccTransDocKind = 263, DetTransDocKind = 264;

inline constexpr char SAccDocCaption[] = "تفکيک عمليات حساب به مدارک دريافت و پرداخت (سرجمع)";
inline constexpr char SDetDocCaption[] = "تفکيک عمليات تفصيلي به مدارک دريافت و پرداخت (سرجمع)";
inline constexpr char SAccDocPrnCaption[] = "چاپ تفکيک عمليات حساب به مدارک دريافت و پرداخت (سرجمع)";
inline constexpr char SDetDocPrnCaption[] = "چاپ تفکيک عمليات تفصيلي به مدارک دريافت و پرداخت (سرجمع)";
inline constexpr char SAccTransDocCaption[] = "تفكيك عمليات حساب به مدارك دريافت و پرداخت (گروه بندي شده)";
inline constexpr char SDetTransDocCaption[] = "تفكيك عمليات تفصيلي به مدارك دريافت و پرداخت (گروه بندي شده)";
inline constexpr char SAccTransDocPrnCaption[] =
    "چاپ تفكيك عمليات حساب(ها) به مدارك دريافت و پرداخت (گروه بندي شده)";
inline constexpr char SDetTransDocPrnCaption[] =
    "چاپ تفكيك عمليات تفصيلي(ها) به مدارك دريافت و پرداخت (گروه بندي شده)";

struct TCFCDocFollow;

// ---- parameters ----

class TAccTransDocParams : public TTransDocAnalysisParams {
 public:
  TAccTransDocParams();
  TMstAccParams& Acc();
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
  // Sub-accounts are matched by code through "_Accs ac" unless the master
  // is an operational account.
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
};

class TDetTransDocParams : public TTransDocAnalysisParams {
 public:
  TDetTransDocParams();
  TMstDetParams& Det();
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
  // The voucher conditions and the voucher choice's single account.
  void ArtCondition(QString& where) override;
  // The detail joins of the chosen levels for a group master; the account
  // join for a group account.
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
};

class TAccDocParams : public TDocAnalysisParams {
 public:
  TAccDocParams();
  TMstAccParams& Acc();
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  void AdjustJoinMask(int& mask) override;
};

class TDetDocParams : public TDocAnalysisParams {
 public:
  TDetDocParams();
  TMstDetParams& Det();
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  void AdjustJoinMask(int& mask) override;
  void AddDetailFilter(QString& where) override;
};

// ---- the grouped reports ----

class TAccTransDocCDSFrame : public TTransDocAnalysisCDSFrame {
  VIVUR_CLASS(TAccTransDocCDSFrame)
 public:
  TAccTransDocCDSFrame();
  TAccTransDocParams& AccParams() const { return static_cast<TAccTransDocParams&>(GetParams()); }

  void DoCreate() override;
  // The master's key, code and name are read whatever the form shows.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override;
  // The first detail of the current line.
  int GetCurrentDetKey() override;

  // The menu: with the dialog, docked (-1: no master yet).
  static TAccTransDocCDSFrame* OpenFromMenu(int accKey);
  // With the given parameters and no dialog; without them, with the dialog.
  static TAccTransDocCDSFrame* OpenWithParams(const TTransDocAnalysisParams* params, bool floating);
  // One account without dialog; an unknown key raises.
  static TAccTransDocCDSFrame* OpenForAcc(int accKey, const TArtParams* artParams, const TFilterDef* filter,
                                          bool floating);
};

class TDetTransDocCDSFrame : public TTransDocAnalysisCDSFrame {
  VIVUR_CLASS(TDetTransDocCDSFrame)
 public:
  TDetTransDocCDSFrame();
  TDetTransDocParams& DetParams() const { return static_cast<TDetTransDocParams&>(GetParams()); }

  void DoCreate() override;
  // The master's key, code and name are read whatever the form shows.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The current line's account.
  int GetCurrentAccKey() override;
  int GetCurrentDetKey() override;

  static TDetTransDocCDSFrame* OpenFromMenu(int detKey);
  static TDetTransDocCDSFrame* OpenWithParams(const TTransDocAnalysisParams* params, bool floating);
  static TDetTransDocCDSFrame* OpenForDet(int detKey, const TArtParams* artParams, const TFilterDef* filter,
                                          bool floating);
};

// ---- the totals ----

class TAccDocCDSFrame : public TDocAnalysisCDSFrame {
  VIVUR_CLASS(TAccDocCDSFrame)
 public:
  TAccDocCDSFrame();
  TAccDocParams& AccParams() const { return static_cast<TAccDocParams&>(GetParams()); }

  void DoCreate() override;
  // The master's key, code and name are read whatever the form shows.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentAccKey() override;
  std::unique_ptr<TTransDocAnalysisParams> CreateDocParams() override;
  // The grouped report of the row, floating when this one floats.
  void ShowDocTrans(TTransDocAnalysisParams& params) override;

  static TAccDocCDSFrame* OpenFromMenu(int accKey);
  static TAccDocCDSFrame* OpenForAcc(int accKey, const TArtParams* artParams, const TFilterDef* filter, bool floating);
  // Nothing without a definition; its master, choices, dialog and window.
  static TAccDocCDSFrame* OpenFromFollow(const TCFCDocFollow* follow);
};

class TDetDocCDSFrame : public TDocAnalysisCDSFrame {
  VIVUR_CLASS(TDetDocCDSFrame)
 public:
  TDetDocCDSFrame();
  TDetDocParams& DetParams() const { return static_cast<TDetDocParams&>(GetParams()); }

  void DoCreate() override;
  // The master's key, code and name are read whatever the form shows.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  int GetCurrentDetKey() override;
  std::unique_ptr<TTransDocAnalysisParams> CreateDocParams() override;
  void ShowDocTrans(TTransDocAnalysisParams& params) override;

  static TDetDocCDSFrame* OpenFromMenu(int detKey);
  static TDetDocCDSFrame* OpenForDet(int detKey, const TArtParams* artParams, const TFilterDef* filter, bool floating);
  static TDetDocCDSFrame* OpenFromFollow(const TCFCDocFollow* follow);
};

// ---- the print templates ----

class TAccTransDocPrnTmpl : public TTransDocAnalysisPrnTmpl {
  VIVUR_CLASS(TAccTransDocPrnTmpl)
 public:
  // Needs facilities 357 and 248 (the refusal message and a silent abort).
  explicit TAccTransDocPrnTmpl(TComponent* owner);
  // A stored template.
  TAccTransDocPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TTransDocAnalysisPrnTmpl::CreateParams;
  // Raises without the facilities.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

class TDetTransDocPrnTmpl : public TTransDocAnalysisPrnTmpl {
  VIVUR_CLASS(TDetTransDocPrnTmpl)
 public:
  explicit TDetTransDocPrnTmpl(TComponent* owner);
  TDetTransDocPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TTransDocAnalysisPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 protected:
  // Each detail's pages to its own file or address.
  void BindDataDef(TDataDef* dataDef) override;
};

class TAccDocPrnTmpl : public TDocAnalysisPrnTmpl {
  VIVUR_CLASS(TAccDocPrnTmpl)
 public:
  explicit TAccDocPrnTmpl(TComponent* owner);
  TAccDocPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TDocAnalysisPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

class TDetDocPrnTmpl : public TDocAnalysisPrnTmpl {
  VIVUR_CLASS(TDetDocPrnTmpl)
 public:
  explicit TDetDocPrnTmpl(TComponent* owner);
  TDetDocPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TDocAnalysisPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// The main window's commands mi_AccDoc, mi_DetDoc (their toolbar buttons
// run them), mi_AccTransDoc and mi_DetTransDoc.
void RegisterDocAnalysisReports();
