// The rights evaluator: answers whether the logged-in user may use a
// facility, read or change the records of a data definition, or use stored
// definitions of a kind; carries the control level of each software kind
// (requested at login, granted by the server) and owns the user record.
// The same classes run on the client and on the server; the surroundings are
// reached only through IRequestEnv.
#pragma once

#include "client/OrvaUtils.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <memory>
#include <vector>

class DbCursor;
class DbReadScope;
class TDataSet;
class TDOMDocument;
class TUserInf;

constexpr int SWKindCount = 16;

// What the row checks read of a delta row being applied: the value a column
// had when read (for a deleted row, the row as it was) and the new value
// (for an inserted row the value given; for a modified row the value the
// change sets, or nothing when the change leaves the column unset).
class TDeltaRowValues {
 public:
  virtual ~TDeltaRowValues() = default;
  virtual QVariant OldValue(const QString& column) const = 0;
  virtual bool NewValue(const QString& column, QVariant& value) const = 0;
  // The master row of a nested row, as the database holds it; none for a
  // top row or where no master is known.
  virtual const TDeltaRowValues* Master() const { return nullptr; }
  // Whether the row gives any column a new value; a reader that cannot
  // tell answers true (the stricter answer).
  virtual bool AssignsAnyColumn() const { return true; }
  // The columns the row gives a value (changed or not); false for a
  // reader that cannot tell.
  virtual bool AssignedColumns(QStringList& columns) const {
    (void)columns;
    return false;
  }
  // A value the checks read beside the row (its group, the system's
  // settings): the first column of the first row of a statement of the
  // checks' own with its parameters, read where the change is written;
  // null when there is no such row.
  virtual QVariant Lookup(const QString& sql, const QVariantList& params) const {
    (void)sql;
    (void)params;
    return QVariant();
  }
};
// Facility sets hold slots 0..1248 (facility numbers 1..1248).
constexpr int FacilitySetCount = 1249;

// Data kinds of the auxiliary list.
enum : int {
  auxInvCenters = 103,
  auxStocks = 104,
  auxDepts = 105,
  auxWTransKinds = 106,
  auxDeptEntries = 107,
};

struct TSWInf {
  unsigned char Level = 0;
  bool IsUsable() const { return Level == 2 || Level == 3; }
  void Clear() { Level = 0; }
  void AssignFrom(const TSWInf& o) { Level = o.Level; }
};

class IRequestEnv {
 public:
  virtual ~IRequestEnv() = default;
  virtual std::unique_ptr<TUserInf> CreateUserInf() = 0;
  virtual bool IsSWActive(int kind) = 0;
  virtual QString GetSWName(int kind) = 0;
};

class TUserAuxInf {
 public:
  TUserAuxInf() = default;
  TUserAuxInf(bool grant, int id, int data, const QString& text) : Grant(grant), Id(id), Data(data), Text(text) {}
  virtual ~TUserAuxInf() = default;
  virtual std::unique_ptr<TUserAuxInf> CreateCopy() const { return std::make_unique<TUserAuxInf>(*this); }

  bool Grant = false;
  int Id = 0;
  int Data = 0;
  QString Text;
};

class TUserAuxList {
 public:
  TUserAuxList() = default;
  TUserAuxList(const TUserAuxList&) = delete;
  TUserAuxList& operator=(const TUserAuxList&) = delete;
  virtual ~TUserAuxList() = default;

  int Count() const { return int(items_.size()); }
  const TUserAuxInf& operator[](int i) const { return *items_[size_t(i)]; }
  void Add(std::unique_ptr<TUserAuxInf> item) { items_.push_back(std::move(item)); }
  void Clear() { items_.clear(); }

  // "%d=%d,%s" lines (Id, Data negated when Grant, Text) joined by a
  // carriage return; lines that do not parse are skipped on reading.
  virtual QString ToText() const;
  virtual void FromText(const QString& text);
  virtual void Assign(const TUserAuxList& other);
  virtual void AddCopies(const TUserAuxList& other);
  // Sorts by Id, Data, Text and grants first; a grant entry then cancels
  // itself and every entry of the same kind, key and code.
  void Normalize();
  bool Contains(int id, int data) const;

 private:
  std::vector<std::unique_ptr<TUserAuxInf>> items_;
};

class TUserInf {
 public:
  explicit TUserInf(int facilityCount = FacilitySetCount);
  TUserInf(const TUserInf&) = delete;
  TUserInf& operator=(const TUserInf&) = delete;
  virtual ~TUserInf() = default;

  virtual void AddAuxItem(std::unique_ptr<TUserAuxInf> item) { AuxList.Add(std::move(item)); }
  virtual void Assign(const TUserInf& source);
  virtual void Clear();
  virtual void AssignRecord(const TUserInf& source);
  virtual void MergeGroup(const TUserInf& group);
  virtual void Finish(const QString& sid, const QString& ntName);

  // Num, Name, Sid, the sets, IsGroup, Dept and Password from a row of _Users.
  void SetFromUserRow(const DbCursor& row);
  bool HasAuxItem(int kind, int key) const;
  bool HasAuxText(int kind, const QString& text, bool prefixMatch) const;
  unsigned char Level(int kind) const { return kind >= 0 && kind < SWKindCount ? Levels[size_t(kind)] : 0; }
  void SetLevel(int kind, unsigned char level) {
    if (kind >= 0 && kind < SWKindCount)
      Levels[size_t(kind)] = level;
  }
  void ClearLevels() { Levels.fill(0); }

  bool IsGroup = false;
  int Num = -1;
  // The numbers of the groups merged into the user.
  QVector<int> GroupNums;
  QString Sid;
  TUserAuxList AuxList;
  TExtSet GrantSet;
  TExtSet DenySet;
  QString Name;
  int GroupCount = 0;
  QString NTName;
  bool IsOwner = false;
  int Type = 0;
  int Dept = 0;
  std::array<unsigned char, SWKindCount> Levels{};
  QString Password;
};

class TRequestEval {
 public:
  explicit TRequestEval(IRequestEnv* env);
  TRequestEval(const TRequestEval&) = delete;
  TRequestEval& operator=(const TRequestEval&) = delete;
  virtual ~TRequestEval() = default;

  virtual TSWInf& GetSWInf(int kind);
  virtual bool IsFreeFacility(int kind, int facility) { return false; }
  virtual bool IsSWFacility(int kind, int facility) { return true; }
  virtual bool IsGranted(int facility) { return true; }
  // A new evaluator of the same class and env, with empty levels and user.
  virtual std::unique_ptr<TRequestEval> Clone() const;
  virtual void Assign(const TRequestEval& source);
  virtual void AssignSWInfs(const TRequestEval& source);
  virtual void ReadXML(const TDOMDocument& doc);
  virtual void WriteXML(TDOMDocument& doc);
  virtual QString GetRefusalText(const TDOMDocument& reply);
  virtual bool HasFacility(int facility);
  virtual bool CheckDDId(int ddId, const QString& tableName) { return true; }
  // Whether an apply of the definition may write the table of one of its
  // nested datasets (the checks above name only the top table).
  virtual bool CheckDetailTable(int ddId, const QString& dsName, const QString& tableName) { return true; }
  virtual bool CanGetRecords(int ddId) { return true; }
  // The columns ("table.column") that the caller's statements of a read of
  // the definition read as null: amounts his rights keep from him there,
  // however the statement names them.
  virtual QStringList WithheldColumns(int ddId) { return {}; }
  virtual bool CanDeleteRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) { return true; }
  virtual bool CanModifyRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) { return true; }
  virtual bool CanInsertRecord(int ddId, const QString& sourceName, const TDeltaRowValues& delta) { return true; }
  virtual bool CanUseFormDefKind(int kind) { return true; }
  virtual bool CanUsePrnTemplateKind(int kind) { return true; }
  virtual bool CanUseMDKind(int kind) { return true; }
  virtual void AdjustAuxList() {}
  // The scope of the rows the statements a client wrote may read in this
  // session (DbReadScope.h). The base evaluator allows everything and reads
  // everything.
  virtual void FillReadScope(DbReadScope& scope);

  void ResetSWInfs();
  void SetSWLevel(int kind, unsigned char level);
  bool IsSWFullUse(int kind) const;
  // Full use of at least one software kind (else: reports only).
  bool HasAnyFullSW() const;
  bool HasUsableSW() const;

  IRequestEnv* Env() const { return env_; }
  // The fiscal year the session works in, [start, end): the server sets it
  // at login; both 0 when it is not known.
  TDateTime SessionFYStart = 0;
  TDateTime SessionFYEnd = 0;
  TUserInf& UserInf() { return *userInf_; }
  const TUserInf& UserInf() const { return *userInf_; }

 protected:
  // Each evaluator class makes its own kind for Clone.
  virtual std::unique_ptr<TRequestEval> NewInstance(IRequestEnv* env) const;

 private:
  IRequestEnv* env_;
  std::unique_ptr<TUserInf> userInf_;
  std::array<TSWInf, SWKindCount> swInfs_{};
};
