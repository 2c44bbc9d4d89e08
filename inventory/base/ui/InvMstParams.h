// The master choice of the inventory master-detail reports and screens: the
// goods item, centre, batch, goods set or account and details (or a range
// of them) a report shows, the WHERE text that selects the masters, the
// condition that binds the inventory lines to the current master, the
// masters' order, the level caption, the print variables and the step to
// the next or previous master. The goods' per-item lists (minor units,
// warehouses, standard prices) and the inventory reports own one each.
//
//   TMstMatParams m;
//   m.SetMat(key);                       // code, level and group mode read
//   m.SetMasterWhere(dsd, false);        // "(mat_Key = 12)"
//   m.StepMaster(true);                  // message and silent abort at the end
//
// Codes enter the texts as quoted literals or LIKE prefixes whose
// wildcards match themselves; keys as integers. User-interface thread only.
#pragma once

#include "inventory/base/ui/InvVQParams.h"

#include <QVariant>

#include <functional>

class TDataDef;
class TDataSet;
class TDataSetDef;
class TFilterDef;

inline constexpr char SNoNextMat[] = "كالاي \"بعدي\" وجود ندارد.";
inline constexpr char SNoPriorMat[] = "كالاي \"قبلي\" وجود ندارد.";
inline constexpr char SNoNextIC[] = "مركز \"بعدي\" وجود ندارد.";
inline constexpr char SNoPriorIC[] = "مركز \"قبلي\" وجود ندارد.";
inline constexpr char SNoNextBatch[] = "بچ \"بعدي\" وجود ندارد.";
inline constexpr char SNoPriorBatch[] = "بچ \"قبلي\" وجود ندارد.";
// The condition sets of the masters.
inline constexpr int MstMatFilterGroup = 20;
inline constexpr int MstICFilterGroup = 21;
inline constexpr int MstBatchFilterGroup = 19;
// The goods-set lines' table of the set's operational goods.
inline constexpr char MstMatSetLinesTable[] = "_MSLines";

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
  // Whether each master's lines are those holding its key: the lines'
  // column and the masters' field of it (GetRecordDetailCond is then that
  // equality).
  virtual bool GetDetailKeyLink(QString& column, QString& masterField) const { return false; }
  virtual void PrepareMasterJoins(TDataSetDef* dsd) const {}
  virtual void GetMasterOrderBy(QString& orderBy) const {}
  virtual void DeclarePrintVars(TDataDef* dd) const {}
  virtual void GetPrintVarValue(int id, QVariant& value) const {}
  virtual void BuildCaptions() {}
};

// What tells the goods masters from the centre masters: their columns,
// table, messages and variables.
struct TMstTreeKind {
  const char* CodeCol;        // of the masters: "mat_Code"
  const char* KeyCol;         // "mat_Key"
  const char* CDCCol;         // "mat_CDC"
  const char* LevelCol;       // "mat_Level"
  const char* DetailCodeCol;  // of the lines' join: "mat_Code", "ict.ic_Code"
  const char* DetailKeyCol;   // "itr_MatKey"
  const char* JoinTable;      // "_Mats", "_InvCenters ict"
  const char* NoNext;
  const char* NoPrior;
  const char* LevelVar;  // the captions of variables 350 and 351
  const char* RangeVar;
  int FilterGroup;
};

// The goods and centre masters: items of a coded tree, an operational
// item reported by key, a group by its code prefix and level.
class TMstInvTreeParams : public TBaseInvMstParams {
 public:
  explicit TMstInvTreeParams(const TMstTreeKind& kind);
  ~TMstInvTreeParams() override;
  TMstInvTreeParams(const TMstInvTreeParams&) = delete;
  TMstInvTreeParams& operator=(const TMstInvTreeParams&) = delete;

  bool OrEarlier = true;
  int Level = 1;
  bool ByLevel = false;
  // The condition set of the masters, owned.
  TFilterDef* FilterDef = nullptr;
  QString LevelVarText, RangeVarText;

  void Assign(const TBaseInvMstParams& source) override;
  QString GetLevelCaption() const override;
  void SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const override;
  // The range's conditions alone (the filter's, the codes', the level's).
  QString RangeWhere(TDataSetDef* dsd) const;
  QString GetDetailLinkCond() const override;
  QString GetRecordDetailCond(TDataSet* master) const override;
  bool GetDetailKeyLink(QString& column, QString& masterField) const override;
  void PrepareMasterJoins(TDataSetDef* dsd) const override;
  void GetMasterOrderBy(QString& orderBy) const override;
  void DeclarePrintVars(TDataDef* dd) const override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions() override;

 protected:
  // The found neighbour becomes the master; none: the message and a
  // silent abort.
  void stepTo(bool found, bool next, int key, const QString& code);
  // A key's code, level and whether it has sub-items, as the application
  // reads them, set the master; an unknown key leaves 0.
  using TItemLookup = std::function<bool(int key, QString& code, int& level, bool& hasChildren, bool& known)>;
  void setItem(int key, const TItemLookup& lookup);
  const TMstTreeKind& kind_;
};

class TMstMatParams : public TMstInvTreeParams {
 public:
  TMstMatParams();
  // Same level rule, never a service (kind 2).
  void StepMaster(bool next) override;
  // The item and its mode: a group reports by level, from its own level
  // and with the operational items above it; an unknown key leaves 0.
  void SetMat(int key);
};

class TMstICParams : public TMstInvTreeParams {
 public:
  TMstICParams();
  void StepMaster(bool next) override;
  void SetIC(int key);
};

class TMstBatchParams : public TBaseInvMstParams {
 public:
  TMstBatchParams();
  ~TMstBatchParams() override;
  TMstBatchParams(const TMstBatchParams&) = delete;
  TMstBatchParams& operator=(const TMstBatchParams&) = delete;

  int BatchStCode = 0, BatchEndCode = 0;
  TFilterDef* FilterDef = nullptr;
  QString RangeVarText;

  void Assign(const TBaseInvMstParams& source) override;
  void StepMaster(bool next) override;
  void SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const override;
  QString GetDetailLinkCond() const override { return QStringLiteral("itr_InvBatchKey = :ib_Key"); }
  QString GetRecordDetailCond(TDataSet* master) const override;
  bool GetDetailKeyLink(QString& column, QString& masterField) const override {
    column = QStringLiteral("itr_InvBatchKey");
    masterField = QStringLiteral("ib_Key");
    return true;
  }
  void GetMasterOrderBy(QString& orderBy) const override;
  void DeclarePrintVars(TDataDef* dd) const override;
  void GetPrintVarValue(int id, QVariant& value) const override;
  void BuildCaptions() override;
  void SetBatch(int key);
};

class TMstMatSetParams : public TBaseInvMstParams {
 public:
  int SetOrder = 0;

  void Assign(const TBaseInvMstParams& source) override;
  void StepMaster(bool next) override;
  void SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const override;
  // The set's operational goods as the statement's prefix, which the
  // lines' condition names (GetDetailLinkCond); a definition's join of it
  // is taken out.
  void PrepareMasterJoins(TDataSetDef* dsd) const override;
  QString GetDetailLinkCond() const override;
  void SetMatSet(int key);
  static QString LinesPrefix();
};

class TMstInvAccDetsParams : public TBaseInvMstParams {
 public:
  int AccKey = 0;
  int DetKeys[5] = {0, 0, 0, 0, 0};
  QString AccCode;
  QString DetCodes[5];
  // 0 the line's own account and details, 1 the dedicated counterparty, 2
  // the general counterparty.
  int Side = 0;

  void Assign(const TBaseInvMstParams& source) override;
  // No stepping: a silent abort.
  void StepMaster(bool next) override;
  void SetMasterWhere(TDataSetDef* dsd, bool rangeMode) const override;
  QString GetDetailLinkCond() const override;
  QString GetRecordDetailCond(TDataSet* master) const override;
  void PrepareMasterJoins(TDataSetDef* dsd) const override;
  // "", "do" or "go": the alias prefix of the side.
  QString SidePrefix() const;
};
