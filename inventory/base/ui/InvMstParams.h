// The master choice of the inventory master-detail reports and screens: the
// goods item (or range of goods) a report shows, the WHERE text that
// selects the masters, the condition that binds the inventory lines to the
// current master, the masters' order, the level caption and the step to
// the next or previous master. The goods' per-item lists (minor units,
// warehouses, standard prices) and the goods reports own one each.
//
//   TMstMatParams m;
//   m.SetMat(key);                       // code, level and group mode read
//   m.SetMasterWhere(dsd, false);        // "(mat_Key = 12)"
//   m.StepMaster(true);                  // message and silent abort at the end
//
// Codes enter the texts as quoted literals. User-interface thread only.
#pragma once

#include "inventory/base/ui/InvVQParams.h"

class TDataSet;
class TDataSetDef;
class TFilterDef;

inline constexpr char SNoNextMat[] = "كالاي \"بعدي\" وجود ندارد.";
inline constexpr char SNoPriorMat[] = "كالاي \"قبلي\" وجود ندارد.";
// The condition sets of the goods masters.
inline constexpr int MstMatFilterGroup = 20;

class TBaseInvMstParams : public TInvVQParams {
 public:
  virtual ~TBaseInvMstParams() = default;
  int MstKey = 0;
  QString StCode, EndCode;

  virtual void Assign(const TBaseInvMstParams& source);
  // To the next (or previous) master; none: an information message and a
  // silent abort, the master kept.
  virtual void StepMaster(bool next) = 0;
  virtual QString GetLevelCaption() const { return QString(); }
  // The masters' WHERE of the definition: the range's conditions, or the
  // one master.
  virtual void SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const = 0;
  virtual QString GetDetailLinkCond() const { return QString(); }
  virtual QString GetRecordDetailCond(TDataSet* master) const { return QString(); }
  virtual void PrepareMasterJoins(TDataSetDef* dsd) const {}
  virtual void GetMasterOrderBy(QString& orderBy) const {}
};

class TMstMatParams : public TBaseInvMstParams {
 public:
  TMstMatParams();
  ~TMstMatParams() override;
  TMstMatParams(const TMstMatParams&) = delete;
  TMstMatParams& operator=(const TMstMatParams&) = delete;

  bool OrEarlier = true;
  int Level = 1;
  bool ByLevel = false;
  // The condition set of the masters (group 20), owned.
  TFilterDef* FilterDef = nullptr;

  void Assign(const TBaseInvMstParams& source) override;
  // Same level rule, goods and services alike but never a service (kind 2).
  void StepMaster(bool next) override;
  QString GetLevelCaption() const override;
  void SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const override;
  // The range's conditions alone (the filter's, the codes', the level's).
  QString RangeWhere(TDataSetDef* dsd) const;
  QString GetDetailLinkCond() const override;
  QString GetRecordDetailCond(TDataSet* master) const override;
  void PrepareMasterJoins(TDataSetDef* dsd) const override;
  void GetMasterOrderBy(QString& orderBy) const override;
  // The item and its mode: a group reports by level, from its own level
  // and with the operational items above it; an unknown key leaves 0.
  void SetMat(int key);
};
