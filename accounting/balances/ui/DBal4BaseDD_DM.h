// The definition modules of the detail trial balances: dd_DetTree of the
// four-column reports (119) and of the eight-column reports (120), each
// over dsd_DetTree, the detail accounts with the amount columns the
// calculators write on the client. A header value of these definitions is
// asked from the report frame that shows it.
//
//   TDataDef* dd = DBalanceDetTreeDef(1);   // raises before the modules are made
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;
class TObject;

inline constexpr int DDIdDetTree4 = 119, DDIdDetTree8 = 120;

class TDBal4BaseDD_DM : public TDataModule {
  VIVUR_CLASS(TDBal4BaseDD_DM)
 public:
  explicit TDBal4BaseDD_DM(TComponent* owner);
  ~TDBal4BaseDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTree = nullptr;
  TDataSetDef* dsd_DetTree = nullptr;

  void DataModuleCreate(TObject* Sender);
};

class TDBal8BaseDD_DM : public TDataModule {
  VIVUR_CLASS(TDBal8BaseDD_DM)
 public:
  explicit TDBal8BaseDD_DM(TComponent* owner);
  ~TDBal8BaseDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_DetTree = nullptr;
  TDataSetDef* dsd_DetTree = nullptr;

  void DataModuleCreate(TObject* Sender);
};

extern TDBal4BaseDD_DM* DBal4BaseDD_DM;
extern TDBal8BaseDD_DM* DBal8BaseDD_DM;

// The definition of four (cols8 0) or eight columns; raises when not made.
TDataDef* DBalanceDetTreeDef(int cols8);

// Registers the two modules with the definition modules the program makes.
void RegisterDetBalanceDDModules();
