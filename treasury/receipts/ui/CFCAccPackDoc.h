// The analyses of one receipt and payment entity's operations by the
// instruments its voucher lines refer to (DocAnalysis.h holds the ground
// they share with the account and detail twins):
//
// - totals ("... (سرجمع)", TCFCAccPackDocCDSFrame): one row per instrument
//   and due state; Enter on a row opens its lines in the grouped report,
//   without dialog;
// - grouped ("... (گروه بندي شده)", TCFCAccPackTransDocCDSFrame): the lines
//   grouped by due state and instrument, each group closed by its sum, its
//   remainder and a compensating row.
//
// The lines belong to the entity by its account and detail codes
// (TMstCFCAPParams). Each opener asks for facility 359 first (the refusal
// message and a silent stop) and frees the frame it made when a later step
// fails; prints need 248 besides.
//
//   TCFCAccPackDocCDSFrame::ShowForAccPack(-1, nullptr);             // menu
//   TCFCAccPackDocCDSFrame::ShowForAccPackFiltered(key, &art, true, filter);
//   TCFCAccPackDocCDSFrame::ShowForDocFollow(&follow);               // follow-up
//   RegisterCFCAccPackDocReports();                                  // commands
#pragma once

#include "accounting/ledgers/ui/DocAnalysisFrames.h"
#include "accounting/ledgers/ui/DocAnalysisPrn.h"

class TArtParams;
class TFilterDef;
class TMstCFCAPParams;
class TCFCDocFollow;

inline constexpr int FacCFCAccPackDoc = 359;
// The form-definition kinds of the totals and of the grouped report.
inline constexpr int CFCAccPackDocKind = 239, CFCAccPackTransDocKind = 242;

inline constexpr char SCFCAccPackDocCaption[] = "تفکيک عمليات نهاد به مدارک دريافت و پرداخت (سرجمع)";
inline constexpr char SCFCAccPackDocPrnCaption[] = "چاپ تفکيک عمليات نهاد به مدارک دريافت و پرداخت (سرجمع)";
inline constexpr char SCFCAccPackTransDocCaption[] = "تفكيك عمليات نهاد به مدارك دريافت و پرداخت (گروه بندي شده)";
inline constexpr char SCFCAccPackTransDocPrnCaption[] =
    "چاپ تفكيك عمليات نهاد(ها) به مدارك دريافت و پرداخت (گروه بندي شده)";
inline constexpr char SCFCAccPackDocNextHint[] = "نهاد بعد (Ctrl+PgDn)";
inline constexpr char SCFCAccPackDocPriorHint[] = "نهاد قبل (Ctrl+PgUp)";

// ---- parameters ----

class TCFCAccPackTransDocParams : public TTransDocAnalysisParams {
 public:
  TCFCAccPackTransDocParams();
  TMstCFCAPParams& AccPack();
  std::unique_ptr<TBaseMstParams> CreateMstParams() override;
};

class TCFCAccPackDocParams : public TDocAnalysisParams {
 public:
  TCFCAccPackDocParams();
  TMstCFCAPParams& AccPack();
  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  // The account join and the five detail joins: the entity's condition
  // names them.
  void AdjustJoinMask(int& mask) override;
};

// ---- the reports ----

class TCFCAccPackTransDocCDSFrame : public TTransDocAnalysisCDSFrame {
  VIVUR_CLASS(TCFCAccPackTransDocCDSFrame)
 public:
  TCFCAccPackTransDocCDSFrame();
  TCFCAccPackTransDocParams& APParams() const { return static_cast<TCFCAccPackTransDocParams&>(GetParams()); }

  void DoCreate() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // The menu and the global search: with the dialog, docked (-1: none yet).
  static TCFCAccPackTransDocCDSFrame* ShowForAccPack(int accPackKey, const TArtParams* artParams);
  // With the given parameters and no dialog; without them, with the dialog.
  static TCFCAccPackTransDocCDSFrame* ShowWithParams(const TTransDocAnalysisParams* params, bool floating);
  // One entity without dialog; a key no entity has raises SCFCAPGone.
  static TCFCAccPackTransDocCDSFrame* ShowForAccPackFiltered(int accPackKey, const TArtParams* artParams, bool floating,
                                                             const TFilterDef* filter);
};

class TCFCAccPackDocCDSFrame : public TDocAnalysisCDSFrame {
  VIVUR_CLASS(TCFCAccPackDocCDSFrame)
 public:
  TCFCAccPackDocCDSFrame();
  TCFCAccPackDocParams& APParams() const { return static_cast<TCFCAccPackDocParams&>(GetParams()); }

  void DoCreate() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  std::unique_ptr<TTransDocAnalysisParams> CreateDocParams() override;
  // The grouped report of the row, floating when this one floats.
  void ShowDocTrans(TTransDocAnalysisParams& params) override;

  static TCFCAccPackDocCDSFrame* ShowForAccPack(int accPackKey, const TArtParams* artParams);
  static TCFCAccPackDocCDSFrame* ShowForAccPackFiltered(int accPackKey, const TArtParams* artParams, bool floating,
                                                        const TFilterDef* filter);
  // Nothing without a definition; its entity, choices, dialog and window.
  static TCFCAccPackDocCDSFrame* ShowForDocFollow(const TCFCDocFollow* follow);
};

// ---- the print templates ----

class TCFCAccPackTransDocPrnTmpl : public TTransDocAnalysisPrnTmpl {
  VIVUR_CLASS(TCFCAccPackTransDocPrnTmpl)
 public:
  // Needs facilities 359 and 248 (the refusal message and a silent abort).
  explicit TCFCAccPackTransDocPrnTmpl(TComponent* owner);
  // A stored template.
  TCFCAccPackTransDocPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TTransDocAnalysisPrnTmpl::CreateParams;
  // Raises without the facilities.
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

class TCFCAccPackDocPrnTmpl : public TDocAnalysisPrnTmpl {
  VIVUR_CLASS(TCFCAccPackDocPrnTmpl)
 public:
  explicit TCFCAccPackDocPrnTmpl(TComponent* owner);
  TCFCAccPackDocPrnTmpl(TComponent* owner, TDataDef* dataDef);
  using TDocAnalysisPrnTmpl::CreateParams;
  void CreateParams(TDataDef* dataDef) override;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// The main window's commands mi_CFCAccPackDoc (its toolbar button runs it)
// and mi_AccPackTransDoc, the entity balance's two drill-downs and the run
// of an entity's follow-up definition.
void RegisterCFCAccPackDocReports();
