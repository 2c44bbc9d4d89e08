// The set transactions ("ريز عمليات يك مجموعه حساب", facility 375, and
// "ريز عمليات يك مجموعه تفصيلي", 376): every voucher line of the members of
// one account set or detail set, with the running sums and the currency
// restatement of the detailed operations. A member covers the lines of
// every account (detail, at a chosen level) whose code begins with its own,
// so a line under two members is listed twice. One set a page; the print
// prints the current set, even without lines.
//
//   ShowAccSetTrans(nullptr, &periodArt, filter, false, setKey);  // no dialog
//   ShowAccSetTrans(nullptr, nullptr, nullptr, false, -1);         // the dialog
//   RegisterSetTransReports();   // the main window's two commands
//
// A set deleted meanwhile raises "مجموعه حساب مورد نظر يافت نشد (حذف شده
// است)." (the detail set's message) when the data is applied.
#pragma once

#include "accounting/ledgers/ui/SetMemberRep.h"
#include "accounting/ledgers/ui/TransMDRep.h"

#include <functional>

class TMstSetParams;

inline constexpr int FacAccSetTrans = 375, FacDetSetTrans = 376;
// The form-definition kinds (and print kinds) of the two reports.
inline constexpr int AccSetTransKind = 300, DetSetTransKind = 301;

inline constexpr char SAccSetTransCaption[] = "ريز عمليات يك مجموعه حساب";
inline constexpr char SDetSetTransCaption[] = "ريز عمليات يك مجموعه تفصيلي";

class TSetTransMDRepParams : public TTransMDRepParams {
 public:
  // detail: over a detail set.
  explicit TSetTransMDRepParams(bool detail);
  const bool Detail;
  TMstSetParams& Set();

  std::unique_ptr<TBaseMstParams> CreateMasterParams() override;
  // The row source and the currency columns, then the member join; the
  // detail twin joins the accounts for a group-account restriction and the
  // details of the chosen levels.
  void SetDetailTableSQL(TDataSetDef* linesDef) override;
  // The voucher conditions; the detail twin's account restriction.
  void AddDetailFilter(QString& where) override;
  // The set looked up by key; a missing one raises the twin's message.
  void CheckMaster();
};

class TAccSetTransMDRepParams : public TSetTransMDRepParams {
 public:
  TAccSetTransMDRepParams() : TSetTransMDRepParams(false) {}
};

class TDetSetTransMDRepParams : public TSetTransMDRepParams {
 public:
  TDetSetTransMDRepParams() : TSetTransMDRepParams(true) {}
};

class TSetTransMDRepCDSFrame : public TTransMDRepCDSFrame {
  VIVUR_CLASS(TSetTransMDRepCDSFrame)
 public:
  explicit TSetTransMDRepCDSFrame(std::unique_ptr<TSetTransMDRepParams> params);
  TSetTransMDRepParams& SetParams() const { return static_cast<TSetTransMDRepParams&>(GetParams()); }

  void DoCreate() override;
  // The inherited clauses, then the check of the set.
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override;
  TPrnTemplate* CreatePrnTemplate() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;
  TZpdPrintDlg* CreatePrnDlg() override;
  // The current line's account; 0 when the lines do not carry it.
  int GetCurrentAccKey() override;
  // The first detail of the current line, level 1 to 5; 0 without one.
  int GetCurrentDetKey() override;
};

class TAccSetTransMDRepCDSFrame : public TSetTransMDRepCDSFrame {
  VIVUR_CLASS(TAccSetTransMDRepCDSFrame)
 public:
  TAccSetTransMDRepCDSFrame();
};

class TDetSetTransMDRepCDSFrame : public TSetTransMDRepCDSFrame {
  VIVUR_CLASS(TDetSetTransMDRepCDSFrame)
 public:
  TDetSetTransMDRepCDSFrame();
};

// Makes the frame an opener shows (a descendant's, or the twin's own).
using TSetTransFrameMaker = std::function<TSetTransMDRepCDSFrame*()>;

// The report of a set: the voucher choice and the lines filter copied when
// given; a set key of -1 runs the dialog, any other key is set on the
// master (a key no set has becomes 0, refused when the data is applied)
// and the report runs without its dialog. A failure frees the frame and
// passes on; a missing right stops after the refusal message.
TSetTransMDRepCDSFrame* ShowAccSetTrans(const TSetTransFrameMaker& make, const TArtParams* artParams,
                                        const TFilterDef* filter, bool floating, int setKey);
TSetTransMDRepCDSFrame* ShowDetSetTrans(const TSetTransFrameMaker& make, const TArtParams* artParams,
                                        const TFilterDef* filter, bool floating, int setKey);

// ---- the print templates ----

// The set's name is the progress text; the spreadsheet path checks the
// rights as an exception (the set-report print base).
class TSetTransMDRepPrnTmpl : public TSetMemberPrnTmpl {
  VIVUR_CLASS(TSetTransMDRepPrnTmpl)
 public:
  // Needs facility 375 (376) and 224 (the refusal message and a silent abort).
  TSetTransMDRepPrnTmpl(TComponent* owner, bool detail);
  // The design only.
  TSetTransMDRepPrnTmpl(TComponent* owner, bool detail, TDataDef* dataDef);
  using TSetMemberPrnTmpl::CreateParams;
  std::unique_ptr<TBaseTransMDRepParams> CreateParams() override;
  TSetTransMDRepParams& SetParams() const { return static_cast<TSetTransMDRepParams&>(*Params); }
  // The set's running columns as it becomes current.
  void DSFirst(TDataSet* dataSet) override;
  void DSNext(TDataSet* dataSet) override;
};

class TAccSetTransMDRepPrnTmpl : public TSetTransMDRepPrnTmpl {
  VIVUR_CLASS(TAccSetTransMDRepPrnTmpl)
 public:
  explicit TAccSetTransMDRepPrnTmpl(TComponent* owner) : TSetTransMDRepPrnTmpl(owner, false) {}
};

class TDetSetTransMDRepPrnTmpl : public TSetTransMDRepPrnTmpl {
  VIVUR_CLASS(TDetSetTransMDRepPrnTmpl)
 public:
  explicit TDetSetTransMDRepPrnTmpl(TComponent* owner) : TSetTransMDRepPrnTmpl(owner, true) {}
};

// The main window's commands mi_AccSetTrans and mi_DetSetTrans.
void RegisterSetTransReports();
