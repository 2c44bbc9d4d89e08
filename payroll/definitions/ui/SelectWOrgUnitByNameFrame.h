// The organisation-unit chooser by name (facility 899): every typed word in
// the unit's name, a code pattern and operational units only; the best
// matches first (names that start with the text, then those that hold it,
// then those that hold its words in order, then the rest, each by code), at
// most 100 rows. While the user types, the search runs again by itself on a
// worker thread with a connection of its own (ui/framework/SelectByNameFrame.h).
//
//   QString code;
//   int key = -1;
//   if (TSelectWOrgUnitByNameFrame::SelectByName(WOUModeLeaf, code, key)) ...
#pragma once

#include "ui/framework/SelectByNameFrame.h"

class TToolButton;

inline constexpr int WOrgUnitByNameFormKind = 814;

// The where text of a unit search; every typed text reaches it as a
// parameter.
TSqlCond WOrgUnitSearchWhere(const QString& text, const QString& codePattern, bool leavesOnly);

class TWOUNameSrchThread : public TNameSrchThread {
 public:
  using TNameSrchThread::TNameSrchThread;
};

class TSelectWOrgUnitByNameFrame : public TSelectByNameFrame {
  VIVUR_CLASS(TSelectWOrgUnitByNameFrame)
 public:
  explicit TSelectWOrgUnitByNameFrame(int mode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TToolButton* btn_OUInfo = nullptr;
  const int Mode;

  TNameSearchMemory& Memory() override;
  TSqlCond BuildWhere() override;
  TSqlCond BuildOrder() override;
  QString CheckRow() override;
  TMsgDlgType RefusalType() const override { return mtError; }
  std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds, std::shared_ptr<IAppServer> connection,
                                             std::unique_ptr<IOrvaCDSHost> host) override;
  QString KeyField() const override { return QStringLiteral("ou_Key"); }
  QString CodeField() const override { return QStringLiteral("ou_Code"); }
  QStringList UsedFields() const override {
    return {KeyField(), CodeField(), QStringLiteral("ou_CDC"), QStringLiteral("ou_Name")};
  }
  void DoCreate() override;
  void btn_OUInfoClick(TObject* Sender);

  // The chooser shown modally; on OK the row's code and key.
  static bool SelectByName(int mode, QString& code, int& key);
};

// Forgets the remembered texts and choice (a new run of the program).
void ClearWOrgUnitSearchMemory();
