// The set analyses: "تفکيک حسابهاي يك مجموعه به تفصيليها" (facility 373),
// one line per account of an account set, and "تفکيک تفصيليهاي يك مجموعه
// به حسابها" (374), one line per detail of a detail set at the chosen
// detail levels. A member covers its own lines and those of every account
// (detail) whose code begins with its code. Besides the fixed turnover and
// remainders, each control of the design bound to a component field is a
// column of its own (SetAnalysisParams.h), all read by one statement:
//
//   with _SetAccs as (select a.*, asl_SetKey, asl_Order, <covered account key> as asl_UnderKey
//                     from _AccSetLines ... where asl_SetKey = :as_Key)
//   select X.acc_Key, ..., Sum(case when bal_Deb_DColNum = 0 then tr_Deb else 0 end)
//   from (Select a.*, bal_Deb_DColNum = (case ...), tr_Deb, tr_Cre
//         from _SetAccs a cross join zsf_TransesBySW(n) ... where tr_AccKey = a.asl_UnderKey and ...) X
//   group by ...
//
//   ShowAccSetDet(-1);   // the dialog, then the report
#pragma once

#include "accounting/ledgers/ui/SetAnalysisParams.h"
#include "accounting/ledgers/ui/SetMemberRep.h"
#include "ui/framework/ChartDlgs.h"

inline constexpr int FacAccSetDet = 373, FacDetSetAcc = 374, FacPrintSetAnalysis = 248;
inline constexpr int AccSetDetKind = 298, DetSetAccKind = 299;

inline constexpr char SAccSetDetCaption[] = "تفکيک حسابهاي يك مجموعه به تفصيليها";
inline constexpr char SDetSetAccCaption[] = "تفکيک تفصيليهاي يك مجموعه به حسابها";

class TAccSetDetParams : public TBaseSetAnalysisParams {
 public:
  TAccSetDetParams();
  // Bit n-1 for detail level n; level 1 by default.
  int DetLevels = 1;

  std::unique_ptr<TMstSetParams> CreateMasterParams() override;
  void SetSQLPrefix(TDataSetDef* linesDef) override;
  QString GetSelectList() override { return QStringLiteral("a.* "); }
  QString BuildJoins(TDataSetDef* linesDef) override;
  void AddDefaultOrder(QString& order) override;
  std::unique_ptr<TColNumExprGen> CreateColNumExprGen(const QString& fieldName) override;
  int GetDetLevels() override { return DetLevels & 31; }
  void CheckMaster() override;
  void PrepareCaptions(TDataSetDef* masterDef, TDataSetDef* linesDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  void AssignParams(const TBaseTransMDRepParams& source) override;

 private:
  QString levelsText_;
};

class TDetSetAccParams : public TBaseSetAnalysisParams {
 public:
  TDetSetAccParams();

  std::unique_ptr<TMstSetParams> CreateMasterParams() override;
  void SetSQLPrefix(TDataSetDef* linesDef) override;
  QString GetSelectList() override { return QStringLiteral("d.* "); }
  QString BuildJoins(TDataSetDef* linesDef) override;
  // The base's, then the chosen account.
  void AddArtWhere(QString& where) override;
  void AddDefaultOrder(QString& order) override;
  std::unique_ptr<TColNumExprGen> CreateColNumExprGen(const QString& fieldName) override;
  // The voucher parameters' levels.
  int GetDetLevels() override;
  void CheckMaster() override;
};

class TBaseSetAnalysisCDSFrame : public TSetMemberCDSFrame {
  VIVUR_CLASS(TBaseSetAnalysisCDSFrame)
 public:
  TBaseSetAnalysisCDSFrame(std::unique_ptr<TBaseSetAnalysisParams> params, bool detail);
  TBaseSetAnalysisParams& SetParams() const { return static_cast<TBaseSetAnalysisParams&>(GetParams()); }

  // ---- virtual operations, in slot order ----
  virtual QString GetChartLabelField() { return QString(); }
  virtual QString GetSetName() { return QString(); }

  void AfterConstruction() override;
  void DoCreate() override;
  // The inherited clauses, then the column expressions of the design.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  void DynCDSAfterOpen(TDataSet* DataSet);
  void btn_ChartClick(TObject* Sender) override;
};

class TAccSetDetCDSFrame : public TBaseSetAnalysisCDSFrame {
  VIVUR_CLASS(TAccSetDetCDSFrame)
 public:
  TAccSetDetCDSFrame();
  TAccSetDetParams& AccParams() const { return static_cast<TAccSetDetParams&>(GetParams()); }
  QString GetChartLabelField() override { return QStringLiteral("asd_AccName"); }
  QString GetSetName() override;
};

class TDetSetAccCDSFrame : public TBaseSetAnalysisCDSFrame {
  VIVUR_CLASS(TDetSetAccCDSFrame)
 public:
  TDetSetAccCDSFrame();
  QString GetChartLabelField() override { return QStringLiteral("dsd_DetName"); }
  QString GetSetName() override;
};

// The numbered columns of the members over the lines grid.
class TSetAnalysisChartDlg : public TTwoDimChartDlg {
  VIVUR_CLASS(TSetAnalysisChartDlg)
 public:
  using TTwoDimChartDlg::TTwoDimChartDlg;
  QString LabelFieldName, RangeText;
  bool IsChartableColumn(const QString& fieldName) override;
  TField* LabelField() override;
  void ApplyToChart(TChartData& chart) override;
};
// A numbered column of a component field (no "Null", no "Sum").
bool IsSetAnalysisChartColumn(const QString& fieldName);

// The report of a set: -1 runs the dialog first, another key runs the
// report of that set without it (a key no set has is refused when the data
// is applied). Needs facility 373 (374).
TBaseSetAnalysisCDSFrame* ShowAccSetDet(int setKey);
TBaseSetAnalysisCDSFrame* ShowDetSetAcc(int setKey);
// The main menu's commands of both reports.
void RegisterSetAnalysisReports();

// ---- the print templates ----

class TSetAnalysisPrnTmpl : public TSetMemberPrnTmpl {
  VIVUR_CLASS(TSetAnalysisPrnTmpl)
 public:
  // Needs facility 373 (374) and 248 (the refusal message and a silent abort).
  TSetAnalysisPrnTmpl(TComponent* owner, bool detail);
  // The design only: the lines band bound to the lines definition.
  TSetAnalysisPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef);
  using TSetMemberPrnTmpl::CreateParams;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TBaseSetAnalysisParams& SetParams() const { return static_cast<TBaseSetAnalysisParams&>(*Params); }
  // The base's clauses, then the column expressions of the print design.
  void PrepareQuery() override;
  // The query prepared again with the columns of the loaded design.
  void DynCDSBeforeOpen(TDataSet* DataSet);
  void DynCDSAfterOpen(TDataSet* DataSet);

 protected:
  // The design's placed columns and the line sums after reading.
  void BindDataDef(TDataDef* dataDef) override;
};

class TAccSetDetPrnTmpl : public TSetAnalysisPrnTmpl {
  VIVUR_CLASS(TAccSetDetPrnTmpl)
 public:
  explicit TAccSetDetPrnTmpl(TComponent* owner) : TSetAnalysisPrnTmpl(owner, false) {}
};

class TDetSetAccPrnTmpl : public TSetAnalysisPrnTmpl {
  VIVUR_CLASS(TDetSetAccPrnTmpl)
 public:
  explicit TDetSetAccPrnTmpl(TComponent* owner) : TSetAnalysisPrnTmpl(owner, true) {}
};
