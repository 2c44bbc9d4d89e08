// The set balances ("گردش و مانده حسابهاي يك مجموعه", facility 242, and
// "گردش و مانده تفصيليهاي يک مجموعه", 243): every member of one account
// set or detail set with its debit and credit turnover and its remainders
// over a voucher range, summed on the server in one grouped statement. A
// member covers the lines of every account (detail, at a chosen level)
// whose code begins with its own, so a member that covers another includes
// the other's lines. From a member row the drill-down menu opens the
// member's detailed operations, date ledger, ledger and breakdowns; the
// chart button draws the members' credit remainders as a pie.
//
//   ShowAccSetBal(nullptr, &periodArt, filter, false, setKey);   // no dialog
//   SetSetBalChart(...);          // the pie chart, registered by its module
//   SetSetMemberBreakdown("mi_AccDet_1", ...);   // a breakdown's opener
#pragma once

#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "accounting/ledgers/ui/SetMemberRep.h"

#include <functional>

class TMstSetParams;

inline constexpr int FacAccSetBal = 242, FacDetSetBal = 243, FacPrintSetBal = 244;
inline constexpr int AccSetBalKind = 256, DetSetBalKind = 257;

inline constexpr char SAccSetBalCaption[] = "گردش و مانده حسابهاي يك مجموعه";
inline constexpr char SDetSetBalCaption[] = "گردش و مانده تفصيليهاي يک مجموعه";

// The row appearances of the members.
enum TSetBalAppCtrl : int { sbaWithRemainder = 0, sbaWithTurnover = 1 };

class TBaseSetBalMDRepParams : public TBaseTransMDRepParams {
 public:
  explicit TBaseSetBalMDRepParams(bool detail);
  ~TBaseSetBalMDRepParams() override;
  const bool Detail;
  // 0 members with a remainder, 1 members with turnover, else all.
  int AppCtrl = sbaWithTurnover;
  TMstSetParams& MasterParams();

  // ---- virtual operations, in this order ----
  virtual std::unique_ptr<TMstSetParams> CreateMstParams();
  // The set's name; a missing set raises the twin's message.
  virtual QString GetSetName();
  virtual QString GetChartLabelField() const;
  // The voucher conditions: ordinary and opening vouchers, the opening
  // ones of the first year only, when they are apart across the years;
  // the detail twin's account restriction.
  virtual void AddArtConditions(QString& where);
  // asl_Order (dsl_Order) unless the order holds it.
  virtual void AddMemberOrder(QString& order) const;
  // The detail twin's member join over the chosen levels and the accounts
  // for a group-account restriction.
  virtual void AdjustJoins(int& accounts, int& detLevels, TDataSetDef* linesDef);
  // The HAVING of the row appearance.
  virtual void SetHavingClause(TDataSetDef* linesDef);
  // The set looked up by key; a missing one raises the twin's message.
  virtual void CheckMaster();

  void StepMaster(bool forward) override;
  void SetScreenMasterWhere(TDataSetDef* masterDef) override;
  void SetPrintMasterWhere(TDataSetDef* masterDef) override;
  void SetDetailWhere(TDataSetDef* linesDef) override;
  void SetDetailOrderBy(TDataSetDef* linesDef) override;
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
  void GetVirtualValue(int contentId, QVariant& value) const override;
  void AssignParams(const TBaseTransMDRepParams& source) override;

 private:
  std::unique_ptr<TMstSetParams> master_;
};

class TAccSetBalParams : public TBaseSetBalMDRepParams {
 public:
  TAccSetBalParams() : TBaseSetBalMDRepParams(false) {}
};

class TDetSetBalParams : public TBaseSetBalMDRepParams {
 public:
  TDetSetBalParams() : TBaseSetBalMDRepParams(true) {}
};

class TBaseSetBalCDSFrame : public TSetMemberCDSFrame {
  VIVUR_CLASS(TBaseSetBalCDSFrame)
 public:
  TBaseSetBalCDSFrame(std::unique_ptr<TBaseSetBalMDRepParams> params, bool detail);
  TBaseSetBalMDRepParams& SetParams() const { return static_cast<TBaseSetBalMDRepParams&>(GetParams()); }

  // The members' rows drill down on a double click.
  void DoCreate() override;
  // The base's fields and clauses, the row appearance, then the check of
  // the set.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // Enter the view button, Ctrl+Enter its menu, Ctrl+F9 the chart.
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  // The members' credit remainders as a pie.
  void btn_ChartClick(TObject* Sender) override;
};

class TAccSetBalCDSFrame : public TBaseSetBalCDSFrame {
  VIVUR_CLASS(TAccSetBalCDSFrame)
 public:
  TAccSetBalCDSFrame();
};

class TDetSetBalCDSFrame : public TBaseSetBalCDSFrame {
  VIVUR_CLASS(TDetSetBalCDSFrame)
 public:
  TDetSetBalCDSFrame();
};

using TSetBalFrameMaker = std::function<TBaseSetBalCDSFrame*()>;
// The set balance of a set: the voucher choice and filter copied when
// given; a set key of -1 runs the dialog, any other runs without it (a key
// no set has becomes 0, refused when the data is applied).
TBaseSetBalCDSFrame* ShowAccSetBal(const TSetBalFrameMaker& make, const TArtParams* artParams,
                                   const TFilterDef* filter, bool floating, int setKey);
TBaseSetBalCDSFrame* ShowDetSetBal(const TSetBalFrameMaker& make, const TArtParams* artParams,
                                   const TFilterDef* filter, bool floating, int setKey);

// The pie chart of the members (the chart window's module registers it):
// rows, floating, subtitle, title, label field, value field, period text.
using TSetBalChart = std::function<void(TDataSet* rows, bool floating, const QString& subTitle, const QString& title,
                                        const QString& labelField, const QString& valueField,
                                        const QString& periodText, TChildFrame* parent)>;
void SetSetBalChart(TSetBalChart chart);

// ---- the print templates ----

class TSetBalMDRepPrnTmpl : public TSetMemberPrnTmpl {
  VIVUR_CLASS(TSetBalMDRepPrnTmpl)
 public:
  // Needs facility 242 (243) and 244 (the refusal message and a silent abort).
  TSetBalMDRepPrnTmpl(TComponent* owner, bool detail);
  // The design only: the lines band bound to the lines definition.
  TSetBalMDRepPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef);
  using TSetMemberPrnTmpl::CreateParams;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TBaseSetBalMDRepParams& SetParams() const { return static_cast<TBaseSetBalMDRepParams&>(*Params); }
  // The base's clauses and the row appearance.
  void PrepareQuery() override;
};

class TAccSetBalMDRepPrnTmpl : public TSetBalMDRepPrnTmpl {
  VIVUR_CLASS(TAccSetBalMDRepPrnTmpl)
 public:
  explicit TAccSetBalMDRepPrnTmpl(TComponent* owner) : TSetBalMDRepPrnTmpl(owner, false) {}
};

class TDetSetBalMDRepPrnTmpl : public TSetBalMDRepPrnTmpl {
  VIVUR_CLASS(TDetSetBalMDRepPrnTmpl)
 public:
  explicit TDetSetBalMDRepPrnTmpl(TComponent* owner) : TSetBalMDRepPrnTmpl(owner, true) {}
};
