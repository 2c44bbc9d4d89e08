// The account and detail searches by name: the window of
// ui/framework/SelectByNameFrame.h with the accounts' (details') conditions,
// the mode and department filter of the caller, and the quick reports.
//
//   QString code;
//   int key = -1;
//   if (SelectAccByName(2, -1, code, key)) ...            // an operational account
//   if (SelectDetByNameInList(1, -1, codes, key, code)) ... // below the allowed details
#pragma once

#include "ui/framework/SelectByNameFrame.h"

#include <functional>
#include <memory>

class TCheckBox;

inline constexpr char SAccNotSelected[] = "حساب انتخاب نشده است.";
inline constexpr char SAccMustBeGeneral[] = "حساب انتخاب شده بايد يک حساب \"کل\" باشد.";
inline constexpr char SAccMustBeLeaf[] = "حساب انتخاب شده بايد يک حساب \"عملياتي\" (فاقد زيرگروه) باشد.";
inline constexpr char SDetNotSelected[] = "تفصيلي انتخاب نشده است.";
inline constexpr char SDetMustBeLeaf[] = "تفصيلي انتخاب شده بايد يک تفصيلي \"عملياتي\" (فاقد زيرگروه) باشد.";

TNameSearchMemory& AccNameSearchMemory();
TNameSearchMemory& DetNameSearchMemory();

// The quick reports a picker opens for an account or detail key: 0 the
// summary of operations (F7/F8), 1 the information dialog (Alt), 2 the
// detailed operations (Ctrl), 3 the ledger (Shift). The report screens
// install them; until then their buttons and keys are disabled.
using TQuickReportHook = std::function<void(int key)>;
void SetAccQuickReport(int kind, TQuickReportHook hook);
void SetDetQuickReport(int kind, TQuickReportHook hook);
const TQuickReportHook& AccQuickReport(int kind);
const TQuickReportHook& DetQuickReport(int kind);

class TAccNameSrchThread : public TNameSrchThread {
 public:
  using TNameSrchThread::TNameSrchThread;
};

class TDetNameSrchThread : public TNameSrchThread {
 public:
  using TNameSrchThread::TNameSrchThread;
};

// What the account and detail windows share: the mode, the department
// filter and the quick reports.
class TAccDetByNameFrame : public TSelectByNameFrame {
  VIVUR_CLASS(TAccDetByNameFrame)
 public:
  using TSelectByNameFrame::TSelectByNameFrame;

  // 1 (2 for accounts): only operational rows may be chosen; 1 for
  // accounts: general ones only.
  int Mode = 0;
  // Above 0: department-free rows and that department's only.
  int DeptFilter = -1;

  virtual const TQuickReportHook& QuickReport(int kind) = 0;
  // The mode's option boxes.
  virtual void ApplyMode() = 0;
  // Takes the mode and filter (the class and code list are set before) and
  // builds the query.
  void Prepare(int mode, int deptFilter);
  void OpenReport(int kind) override;
  void DoCreate() override;
  void btn_ReportClick(TObject* Sender);
};

class TSelectAccByNameFrame : public TAccDetByNameFrame {
  VIVUR_CLASS(TSelectAccByNameFrame)
 public:
  TSelectAccByNameFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TCheckBox* cb_MainOnly = nullptr;

  TNameSearchMemory& Memory() override { return AccNameSearchMemory(); }
  TSqlCond BuildWhere() override;
  TSqlCond BuildOrder() override;
  QString OptionsState() override;
  QString CheckRow() override;
  std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds, std::shared_ptr<IAppServer> connection,
                                             std::unique_ptr<IOrvaCDSHost> host) override;
  const TQuickReportHook& QuickReport(int kind) override { return AccQuickReport(kind); }
  QString KeyField() const override { return QStringLiteral("acc_Key"); }
  QString CodeField() const override { return QStringLiteral("acc_Code"); }
  QStringList UsedFields() const override {
    return {KeyField(), CodeField(), QStringLiteral("acc_Level"), QStringLiteral("acc_ChildrenDigitCount")};
  }
  quint16 ReportKey() const override { return 118; }
  void ApplyMode() override;
};

class TSelectDetByNameFrame : public TAccDetByNameFrame {
  VIVUR_CLASS(TSelectDetByNameFrame)
 public:
  TSelectDetByNameFrame();
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  // -1: any class.
  int DetClass = -1;
  // Only the descendants of these codes (none: every detail).
  QStringList CodeList;

  TNameSearchMemory& Memory() override { return DetNameSearchMemory(); }
  TSqlCond BuildWhere() override;
  TSqlCond BuildOrder() override;
  QString CheckRow() override;
  std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds, std::shared_ptr<IAppServer> connection,
                                             std::unique_ptr<IOrvaCDSHost> host) override;
  const TQuickReportHook& QuickReport(int kind) override { return DetQuickReport(kind); }
  QString KeyField() const override { return QStringLiteral("det_Key"); }
  QString CodeField() const override { return QStringLiteral("det_Code"); }
  QStringList UsedFields() const override {
    return {KeyField(), CodeField(), QStringLiteral("det_ChildrenDigitCount")};
  }
  quint16 ReportKey() const override { return 119; }
  void ApplyMode() override;
};

// The windows modally (facility 141 for accounts, 171 for details); true
// with the chosen code and key on OK.
bool SelectAccByName(int mode, int deptFilter, QString& code, int& key);
bool SelectDetByName(int mode, int detClass, int deptFilter, int& key, QString& code);
bool SelectDetByNameAnyClass(int mode, int deptFilter, QString& code, int& key);
bool SelectDetByNameInList(int mode, int deptFilter, const QStringList& codes, int& key, QString& code);
