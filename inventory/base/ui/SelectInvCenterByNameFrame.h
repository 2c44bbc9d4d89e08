// The centre search by name: every typed word in the centre's name in any
// order, a code pattern, operational centres only, the user's own centres
// and a role; the best matches first (the whole text at the start, then
// anywhere, then the words in order, then the rest, each by code), at most
// 100 rows. While the user types, the search runs again by itself on a
// worker thread with a connection of its own (ui/framework/SelectByNameFrame.h).
//
//   QString code;
//   int key = -1;
//   if (SelectInvCenterByName(ICPickLeaf, code, key, 1, true)) ...
#pragma once

#include "ui/framework/SelectByNameFrame.h"

class TToolButton;

inline constexpr int InvCenterByNameFormKind = 331;

// The where text of a centre search; every text typed and every code of
// the user's list reaches it as a parameter.
struct TInvCenterSearchOptions {
  QString Text;
  QString CodePattern;  // "*" and "?" the only wildcards
  bool LeavesOnly = false;
  bool Restricted = false;   // only the user's centres
  QStringList AllowedCodes;  // with Restricted: the code prefixes allowed
  int Role = -1;             // 0..31: the role the centre must hold
};
TSqlCond InvCenterSearchWhere(const TInvCenterSearchOptions& o);

class TICNameSrchThread : public TNameSrchThread {
 public:
  using TNameSrchThread::TNameSrchThread;
};

class TSelectInvCenterByNameFrame : public TSelectByNameFrame {
  VIVUR_CLASS(TSelectInvCenterByNameFrame)
 public:
  // Facility 440. With restrict, the user's centres are read once here.
  TSelectInvCenterByNameFrame(bool restrict, int role, int leafMode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TToolButton *btn_ICTrans = nullptr, *btn_ICDL = nullptr, *btn_ICInfo = nullptr;

  int LeafMode = 0;
  int Role = -1;
  bool Restricted = false;
  // With Restricted: the codes the user's list allows (every centre when
  // AllCentres).
  QStringList AllowedCodes;
  bool AllCentres = true;

  TNameSearchMemory& Memory() override;
  TSqlCond BuildWhere() override;
  TSqlCond BuildOrder() override;
  QString CheckRow() override;
  TMsgDlgType RefusalType() const override { return mtError; }
  std::unique_ptr<TNameSrchThread> NewThread(std::unique_ptr<TDynamicCDS> ds, std::shared_ptr<IAppServer> connection,
                                             std::unique_ptr<IOrvaCDSHost> host) override;
  QString KeyField() const override { return QStringLiteral("ic_Key"); }
  QString CodeField() const override { return QStringLiteral("ic_Code"); }
  QStringList UsedFields() const override {
    return {KeyField(), CodeField(), QStringLiteral("ic_CDC"), QStringLiteral("ic_Name"), QStringLiteral("ic_Roles")};
  }
  void DoCreate() override;

 private:
  TInvCenterSearchOptions options() const;
};

bool SelectInvCenterByName(int leafMode, QString& code, int& key, int role, bool restrict);
// Forgets the remembered texts and choice (a new run of the program).
void ClearInvCenterSearchMemory();
