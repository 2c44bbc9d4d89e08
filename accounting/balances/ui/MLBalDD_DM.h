// The definitions of the grouped balances: dd_MLBal (388), the grouped
// multi-level balance, and dd_TBL (459), the comprehensive trial balance,
// whose datasets select no rows on the server ("acc_Key < 0") and are
// filled on the client by their calculators; dd_APBal (475), the balance by
// account operation patterns, which reads the sub-select _BalSQ of
// TAPBalArtParams::GetBalSQ (set as the run-time table source) with the
// account, its operation pattern and the five details joined.
//
// Their header values are asked of the frame or print template that shows
// them, through IGroupedBalHeader: a holder answers for its definition id.
//
//   TDataDef* dd = MLBalDD().dd_MLBal;
#pragma once

#include "platform/ui/Forms.h"

#include <QVariant>

class TDataDef;
class TDataSetDef;

inline constexpr int MLBalDDId = 388, TBLDDId = 459, APBalDDId = 475;
// The kinds the three reports' forms, column sets and print templates are
// stored under.
inline constexpr int MLBalKind = 780, TBLKind = 907, APBalKind = 941;
// The header value of dd_APBal's row order (the caption the report
// computes; 203 is its remainder control).
inline constexpr int APBalRowOrderContentId = 204;

// What a frame or print template of a grouped balance answers for the
// header fields of its definition.
class IGroupedBalHeader {
 public:
  virtual ~IGroupedBalHeader() = default;
  virtual int GroupedBalDDId() const = 0;
  // The value of a header field; others leave it as it is.
  virtual void GetGroupedBalValue(int contentId, QVariant& value) const = 0;
};

class TMLBalDD_DM : public TDataModule {
  VIVUR_CLASS(TMLBalDD_DM)
 public:
  explicit TMLBalDD_DM(TComponent* owner);
  ~TMLBalDD_DM() override;
  QStringList DfmResources() const override;

  TDataDef* dd_MLBal = nullptr;
  TDataSetDef* dsd_MLBal = nullptr;
  TDataDef* dd_TBL = nullptr;
  TDataSetDef* dsd_TBL = nullptr;
  TDataDef* dd_APBal = nullptr;
  TDataSetDef* dsd_APBal = nullptr;

  void DataModuleCreate(TObject* Sender);
  void ap_CodeEditBtnClick(TObject* Sender);
};

extern TMLBalDD_DM* MLBalDD_DM;
// The module; raises while it is not made.
TMLBalDD_DM& MLBalDD();

// Registers the module with the definition modules the program makes.
void RegisterMLBalDDModule();
