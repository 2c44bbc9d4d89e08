// The two rule lists of the inventory sheets' generated voucher lines: the
// general counterparty rules (_InvArtDescRules, list 318, dialog 319, rights
// 411-414) and the line description rules (_InvTransDescRules, list 320,
// dialog 321, rights 415-418). Each is kept in code order in its grid or in
// the dialog of one rule; a new rule takes the next code; the checks of a
// rule before it is posted guide the user (the server decides the write).
//
//   OpenInvArtDescRules(-1);        // the list, floating (411)
//   OpenInvTransDescRules(key);     // on the rule of the key (415)
#pragma once

#include "inventory/base/ui/InvDlgFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

class TToolButton;
class TZfdDBGrid;

inline constexpr char SDescRuleItem[] = "قانون";
inline constexpr char SDescRuleNoAcc[] = "حساب انتخاب نشده است.";
inline constexpr char SDescRuleNoKinds[] = "هيچ يک از انواع رخدادها انتخاب نشده است.";
inline constexpr char SDescRuleNoDesc[] = "شرح رخداد درج نشده است.";
inline constexpr char SInvArtDescRulesPrintTitle[] = "چاپ فهرست قوانين طرف حساب عمومي برگههاي انبار";
inline constexpr char SInvTransDescRulesPrintTitle[] = "چاپ فهرست قوانين شرح رخدادهاي انبار";

inline constexpr int InvArtDescRulesFormKind = 318, InvArtDescRuleDlgFormKind = 319;
inline constexpr int InvTransDescRulesFormKind = 320, InvTransDescRulesDlgFormKind = 321;

// The facilities of one list: view, edit, insert, delete.
struct TDescRulesRights {
  int View, Edit, Insert, Delete;
};

// What the two lists share: rights, the next code, the delete question,
// grid editing by full use of inventory, the dialog by Shift+Enter.
class TInvDescRulesCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TInvDescRulesCDSFrame)
 public:
  TInvDescRulesCDSFrame(std::unique_ptr<TReportParams> params, TDescRulesRights rights, const char* codeField);
  void DoCreate() override;
  void ApplyParams() override {}
  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;

  TMstDlgFrame* DlgFrame = nullptr;
  void btn_EditByDlgClick(TObject* Sender);
  void DynCDSAfterInsert(TDataSet* DataSet);

 protected:
  // The rule's dialog, made in the creation step.
  virtual TMstDlgFrame* CreateDlgFrame() = 0;
  // Enter without Shift opens the dialog while grid editing is off.
  bool EnterOpensDialog = false;
  const TDescRulesRights Rights;

 private:
  QString codeField_;
};

class TInvArtDescRulesCDSFrame : public TInvDescRulesCDSFrame {
  VIVUR_CLASS(TInvArtDescRulesCDSFrame)
 public:
  TInvArtDescRulesCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  TZfdDBGrid* dbg_InvArtDescRules = nullptr;
  void DynCDSBeforePost(TDataSet* DataSet);
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;

 protected:
  TMstDlgFrame* CreateDlgFrame() override;
};

class TInvArtDescRuleDlg : public TInvDlgFrame {
  VIVUR_CLASS(TInvArtDescRuleDlg)
 public:
  explicit TInvArtDescRuleDlg(TInvArtDescRulesCDSFrame* list);
  QStringList DfmResources() const override;
  static TInvArtDescRuleDlg* CreateForDefinitions();
};

// The print of the counterparty rules (facility 411).
class TInvArtDescRulesPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TInvArtDescRulesPrnTmpl)
 public:
  using TSimpleTemplate::TSimpleTemplate;
};

class TInvTransDescRulesCDSFrame : public TInvDescRulesCDSFrame {
  VIVUR_CLASS(TInvTransDescRulesCDSFrame)
 public:
  TInvTransDescRulesCDSFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  TZfdDBGrid* dbg_InvTransDescRules = nullptr;
  void DynCDSBeforePost(TDataSet* DataSet);
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
  void PreparePrnTemplate(TPrnTemplate* tmpl) override;

 protected:
  TMstDlgFrame* CreateDlgFrame() override;
};

class TInvTransDescRulesDlgFrame : public TInvDlgFrame {
  VIVUR_CLASS(TInvTransDescRulesDlgFrame)
 public:
  explicit TInvTransDescRulesDlgFrame(TInvTransDescRulesCDSFrame* list);
  QStringList DfmResources() const override;
  static TInvTransDescRulesDlgFrame* CreateForDefinitions();
};

// The print dialog of the line rules: it opens on its setup page.
class TInvTransDescRulesPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvTransDescRulesPrnDlg)
 public:
  explicit TInvTransDescRulesPrnDlg(TComponent* owner);
  void AfterConstruction() override;
};

// The print of the line rules (facility 415).
class TInvTransDescRulesPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TInvTransDescRulesPrnTmpl)
 public:
  using TSimpleTemplate::TSimpleTemplate;
};

// The lists floating, on the rule of the key when above 0; a failure while
// opening frees the list and passes on.
TInvArtDescRulesCDSFrame* OpenInvArtDescRules(int key);
TInvTransDescRulesCDSFrame* OpenInvTransDescRules(int key);
