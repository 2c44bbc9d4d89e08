// The master items of the master-detail reports (an account, a detail
// account, a receipt-and-payment account pack, an account set or a detail
// set): which item or range of items a report prints, the WHERE text that
// selects the masters, the one that binds the detail rows to the current
// master through query parameters, the masters' order, the caption of the
// chosen level and the step to the next or previous item. Beside them the
// options of the brief set ledgers.
//
//   TMstAccParams m;
//   m.SetAccKey(key);                  // the account and its level mode
//   m.AddMasterWhere(where, true);     // codes, level
//   m.AddDetailWhere(detailWhere);     // tr_AccKey = :acc_Key, ...
//   m.StepMaster(true, allDepts, dept); // message and silent abort at the end
//
// Codes enter the texts quoted (VivURParams.h). User-interface thread only.
#pragma once

#include "ui/framework/VivURParams.h"

inline constexpr char SNoNextAcc[] = "حساب \"بعدي\" وجود ندارد.";
inline constexpr char SNoPriorAcc[] = "حساب \"قبلي\" وجود ندارد.";
inline constexpr char SNoNextDet[] = "تفصيلي \"بعدي\" وجود ندارد.";
inline constexpr char SNoPriorDet[] = "تفصيلي \"قبلي\" وجود ندارد.";
inline constexpr char SNoNextPack[] = "نهاد \"بعدي\" وجود ندارد.";
inline constexpr char SNoPriorPack[] = "نهاد \"قبلي\" وجود ندارد.";
inline constexpr char SNoNextSet[] = "مجموعه بعدي وجود ندارد.";
inline constexpr char SNoPriorSet[] = "مجموعه قبلي وجود ندارد.";
inline constexpr char SAccSetDeleted[] = "مجموعه حساب مورد نظر يافت نشد (حذف شده است).";
inline constexpr char SDetSetDeleted[] = "مجموعه تفصيلي مورد نظر يافت نشد (حذف شده است).";

class TBaseMstParams : public TVivURParams {
 public:
  virtual ~TBaseMstParams() = default;
  int MstKey = 0;
  QString FromCode, ToCode;

  virtual void Assign(const TBaseMstParams& source);
  // To the next (or previous) item by code; none: an information message
  // and a silent abort, the item kept.
  virtual void StepMaster(bool next) = 0;
  virtual void GetMstLevelText(QString& text) const { text.clear(); }
  virtual void AddMasterWhere(QString& where, bool byRange) const = 0;
  virtual void AddDetailWhere(QString& where) const = 0;
  // Adds the masters' code column, ascending, to an ORDER BY list.
  void AddMasterOrder(QString& orderBy) const;
  // The end of the items: an information message, then a silent abort.
  [[noreturn]] static void noMore(const char* message);

 protected:
  // The masters' code column; empty: no order of their own.
  virtual QString MasterOrderField() const { return QString(); }
  // The code range, each end when given.
  void addCodeRange(QString& where, const char* column) const;
};

// Accounts and detail accounts: items of a coded tree, chosen by level.
class TMstTreeParams : public TBaseMstParams {
 public:
  int LevelMode = 0;
  int Level = 1;
  bool IncludeUpperLeaves = true;
  // The department scope of the steps.
  bool AllDepts = true;
  int Dept = 0;
  void Assign(const TBaseMstParams& source) override;
};

class TMstAccParams : public TMstTreeParams {
 public:
  // LevelMode: 0 operational accounts, 1 general accounts, 2 a level.
  TMstAccParams();
  int GovPatKey = 0, RemCtrl = 0, RemDets = 0, RemTransTags = 0;

  void SetAccKey(int key);
  void Assign(const TBaseMstParams& source) override;
  void StepMaster(bool next) override;
  void GetMstLevelText(QString& text) const override;
  void AddMasterWhere(QString& where, bool byRange) const override;
  void AddDetailWhere(QString& where) const override;

 protected:
  QString MasterOrderField() const override { return QStringLiteral("acc_Code"); }
};

class TMstDetParams : public TMstTreeParams {
 public:
  // LevelMode: 0 operational detail accounts, otherwise a level.
  // The detail levels the detail rows are bound on (bit n-1 for level n).
  int LevelMask = 31;

  void SetDetKey(int key);
  void Assign(const TBaseMstParams& source) override;
  void StepMaster(bool next) override;
  void GetMstLevelText(QString& text) const override;
  void AddMasterWhere(QString& where, bool byRange) const override;
  void AddDetailWhere(QString& where) const override;

 protected:
  QString MasterOrderField() const override { return QStringLiteral("det_Code"); }
};

class TMstCFCAPParams : public TBaseMstParams {
 public:
  void SetPackKey(int key);
  void StepMaster(bool next) override;
  void AddMasterWhere(QString& where, bool byRange) const override;
  void AddDetailWhere(QString& where) const override;

 protected:
  QString MasterOrderField() const override { return QStringLiteral("cfcap_Code"); }
};

// Account sets and detail sets: one set per report, stepped by order.
class TMstSetParams : public TBaseMstParams {
 public:
  int SetOrder = 0;
  void SetSetKey(int key);
  void Assign(const TBaseMstParams& source) override;
  void StepMaster(bool next) override;
  // A set report always takes its one set, with or without a range.
  void AddMasterWhere(QString& where, bool byRange) const override;
  void AddDetailWhere(QString& where) const override;

 protected:
  explicit TMstSetParams(bool accountSets) : accountSets_(accountSets) {}

 private:
  bool accountSets_;
};

class TMstAccSetParams : public TMstSetParams {
 public:
  TMstAccSetParams() : TMstSetParams(true) {}
};

class TMstDetSetParams : public TMstSetParams {
 public:
  TMstDetSetParams() : TMstSetParams(false) {}
};

// The column starts with the master's code bound to the parameter: its
// "%", "_" and "\" stand for themselves, so a group code holding them
// reaches only the codes under it.
QString CodePrefixCondition(const QString& column, const QString& param);
// "column begins with the parameter's value" as a range over the column,
// which an index on the column serves.
QString CodePrefixRangeOfParam(const QString& column, const QString& param);

// The binding of voucher lines to a detail account on the levels of the
// mask: leaves (level mode 0) by key, a level by code prefix; skipLevel
// (1..5) is left out, 0 skips none.
QString BuildDetLevelsCondition(int levelMode, int levelMask, int skipLevel);

// The caption of a period grouping of the date ledgers.
QString GetPeriodGroupingCaption(int groupKind, int dayCount);

class TSetBrfLedgerParams : public TVivURParams {
 public:
  TSetBrfLedgerParams();
  virtual ~TSetBrfLedgerParams() = default;
  bool ShowDates = false;
  int DayCount = 0;
  int RowsMode = 0;
  int SetKey = 0;
  QString SetName;
  int SetOrder = 0;
  uint8_t GroupKind = 0;
  bool OmitEmptyCols = false, OmitEmptyRows = false;

  virtual void StepSet(bool next) = 0;
  // A set deleted meanwhile: an error message and a silent abort.
  virtual void CheckSet() = 0;
  virtual void Assign(const TSetBrfLedgerParams& source);
  QString GetGroupingText() const { return GetPeriodGroupingCaption(GroupKind, DayCount); }
};

class TAccSetBrfLedgerParams : public TSetBrfLedgerParams {
 public:
  void StepSet(bool next) override;
  void CheckSet() override;
};

class TDetSetBrfLedgerParams : public TSetBrfLedgerParams {
 public:
  void StepSet(bool next) override;
  void CheckSet() override;
};
