// The definition module of the e-mail list: the list's data definition
// (dd_EmailList, 17) over the row definition dsd_EmailList. The list has no
// table and no provider: the screen makes its rows in memory.
//
//   TEmailDD_DM& dd = RequireEmailDD();
//   auto params = std::make_unique<TReportParams>(dd.dd_EmailList, EmailListFormKind, 0, false, nullptr);
#pragma once

#include "platform/ui/Forms.h"

class TDataDef;
class TDataSetDef;

inline constexpr int EmailListDDId = 17;

class TEmailDD_DM : public TDataModule {
  VIVUR_CLASS(TEmailDD_DM)
 public:
  explicit TEmailDD_DM(TComponent* owner);
  ~TEmailDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_EmailList = nullptr;
  TDataSetDef* dsd_EmailList = nullptr;
};

extern TEmailDD_DM* EmailDD_DM;

// Makes the module once for the program (under owner); later calls answer
// the one made.
TEmailDD_DM& RequireEmailDD(TComponent* owner = nullptr);
