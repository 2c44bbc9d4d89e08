// Dataset definitions (TDataSetDef) and their join tables: the table, joins,
// clauses and field definitions of one dataset of a screen or report, its
// place in a master-detail tree, the marking of what a query uses, the
// definition XML (`DD`/`DSD`) sent with every data request, and the binding
// of the definition to the fields of a client dataset.
#pragma once

#include "core/DataDef.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TAggregateField;
class TDOMNode;

enum TDSDJoinKind : uint8_t { jkInner, jkLeftOuter, jkRightOuter, jkRuntime };
const TEnumInfo& DSDJoinKindInfo();

class TDSDJoinTable : public TCollectionItem {
  VIVUR_CLASS(TDSDJoinTable)
 public:
  explicit TDSDJoinTable(TCollection* collection) : TCollectionItem(collection) {}
  void Assign(const TPersistent* source) override;
  QString DisplayName() const override;

  QString TableName;
  QString TableSQL;
  TDSDJoinKind JoinKind = jkInner;
  QString JoinExp;
  bool AlwaysJoint = false;
  QString JoinHint;
  QString NestedJTName;

  bool Used() const { return used_; }
  void SetUsed(bool v) { used_ = v; }
  // "left outer join _Accs ac on ..."; empty for a run-time join.
  QString GetJoinClause() const;
  void WriteXML(const TDOMNode& AParent) const;

 private:
  bool used_ = false;
};

class TDSDJoinTables : public TOwnedCollection<TDSDJoinTable> {
  VIVUR_CLASS(TDSDJoinTables)
 public:
  explicit TDSDJoinTables(TDataSetDef* owner);
  virtual const TClassInfo& FieldClass() const { return TDSDJoinTable::StaticClassInfo(); }
  TDSDJoinTable* GetItem(int i) const { return Items(i); }
  TDataSetDef* GetOwnerDef() const { return owner_; }
  void ResetUsage();
  // The `JTS` element with a `JT` per join table in use or always joined.
  void WriteXML(const TDOMNode& AParent, TDataSetDef* def) const;

 private:
  TDataSetDef* owner_;
};

// Values a client dataset puts into its definition for the next request,
// each with its own flag.
struct TRuntimeClauses {
  bool WhereSet = false, OrderBySet = false, HavingSet = false;
  bool StaticSQLSet = false, TopRecCountSet = false, DistinctSet = false;
  QString WhereStr, OrderByStr, HavingStr, StaticSQL;
  bool UsesStaticSQL = false, Distinct = false;
  int TopRecCount = 0;
};

// What binding and the send-time clauses need of the client dataset beyond
// the platform's: the system's client dataset implements it. A dataset
// without it is bound all the same, with plain aggregate and nested
// datasets and without calculation and decide lists or clause overrides.
class IDefBoundDataSet {
 public:
  virtual ~IDefBoundDataSet() = default;
  virtual bool UsedInPrint() const = 0;
  virtual void SetUsedInPrint(bool v) = 0;
  // Decide-by-value handling is not suspended.
  virtual bool DecideEventsEnabled() const = 0;
  virtual void AddCalcFieldDef(TField* AField, TDDField* AFieldDef) = 0;
  virtual void AddDecideFieldDef(TField* AField, TDDField* AFieldDef) = 0;
  virtual std::unique_ptr<TAggregateField> NewAggField() = 0;
  // A running sum (or count) over the selected rows, shown by AField.
  virtual void AttachRunningAggregate(TAggregateField* AField, const QString& AExpr, bool ACount) = 0;
  virtual std::unique_ptr<TClientDataSet> NewNestedDataSet() = 0;
  virtual const TRuntimeClauses& RuntimeOverrides() const = 0;
  // Told what was sent; every override flag goes down.
  virtual void SetRuntimeClauses(const TRuntimeClauses& AEffective) = 0;
};

using TUseFieldEvent = Event<void(QString& AFieldName, QString& AnSQLExpr, const TDDField* AFieldDef,
                                  TDataSetDef* ADataSetDef, TObject* AComp, const QString& AnXMLStr, bool& Changed)>;
using TAddAggFieldEvent = Event<void(QString& AFieldName, QString& AnAggExpr, const TDDField* AFieldDef,
                                     TDataSetDef* ADataSetDef, TObject* AComp, const QString& AnXMLStr)>;
using TFinalizeDSDEvent = Event<void(TDataSetDef* ADataSetDef)>;
using TFinalizeFDEvent = Event<void(TDDField* AFieldDef, TDataSetDef* ADataSetDef)>;
using TFinalizeJTEvent = Event<void(TDSDJoinTable* AJoinTable, TDataSetDef* ADataSetDef)>;
using TGetUnitInfEvent =
    Event<void(TDataSetDef* ADataSetDef, TDataSet* ADataSet, TField* AField, TUnitRelation& ARelation, int& AUnitId,
               const QString& XMLData, int& AUnitDecDigits, QString& AUnitStr, bool& Handled)>;
using TXLUseFieldEvent = Event<void(TDataSetDef* ADataSetDef, const QString& AColName, QString& AFieldName,
                                    QString& APatFieldName, QString& ASQLExpr, bool& ASQLExprIsSet)>;

// What ShowListSearch opens; none: nothing.
using TListSearchHandler = std::function<void(TObject* Sender, QChar ACh, const QString& ACaption)>;
void SetListSearchHandler(TListSearchHandler handler);

class TDataSetDef : public TComponent {
  VIVUR_CLASS(TDataSetDef)
 public:
  explicit TDataSetDef(TComponent* owner);
  ~TDataSetDef() override;
  void BeforeDestruction() override;
  void AfterConstruction() override;

  // ---- published ----
  QString Desc;
  QString DSName;
  QString TableName;
  QString TableSQL;
  TDSDJoinTables* JoinTables() const { return joinTables_.get(); }
  QString WhereClause;
  bool SuppressAutoMD = false;
  // Set while the application object refills the fields of joined tables
  // after a key changed, so that field events can tell that from a user's edit.
  bool InJoinUpdate = false;
  QString OrderByClause;
  QString HavingClause;
  bool UsesStaticSQL = false;
  QString StaticSQL;
  TDDFields* Fields() const { return fields_.get(); }
  TDataSetDef* MasterDataSetDef() const { return master_; }
  void SetMasterDataSetDef(TDataSetDef* value);
  TDDUsageCtrl UsageCtrl = ducFree;
  TUseFieldEvent OnUseField;
  TAddAggFieldEvent OnAddAggField;
  TFinalizeDSDEvent OnFinalizeDSD;
  TFinalizeFDEvent OnFinalizeFD;
  TFinalizeJTEvent OnFinalizeJT;
  TGetUnitInfEvent OnGetUnitInf;
  TXLUseFieldEvent OnXLUseField;
  TStrings* XL_ColPrefixes() const { return xlColPrefixes_.get(); }

  // ---- run-time properties ----
  QString SQLPrefix;
  QString SQLPostfix;
  int TopRecCount = 0;
  // Rows passed over before the first one read (with TopRecCount: one
  // window of the ordered rows).
  int SkipRecCount = 0;
  bool Distinct = false;
  int TimeOut = 100;
  bool SuppressFieldChecks = false;
  bool IsRuntimeCopy = false;

  // ---- copies ----
  virtual TDataSetDef* NewDataSetDef(TComponent* owner) const;
  void Assign(const TPersistent* source) override;
  void CopyFrom(const TDataSetDef* source, bool AWithDetails);

  // ---- list search ----
  // The handler of a searchable list of fields: opens the list search over
  // the items of Sender (a searchable combo or list box) with the first key
  // typed. The screen framework supplies the dialog (SetListSearchHandler);
  // a definition whose columns have a chooser of their own opens that.
  virtual void ShowListSearch(TObject* Sender, QChar ACh, const QString& ACaption);

  // ---- lookups and tree ----
  int IndexOfField(const QString& name) const;
  TDDField* FindField(const QString& name) const;
  int IndexOfJoinTable(const QString& name) const;
  TDSDJoinTable* FindJoinTable(const QString& name) const;
  TDataSetDef* GetDetailDef(int index) const;
  int DetailCount() const { return int(details_.size()); }
  void AddDetail(TDataSetDef* detail);
  void RemoveDetail(TDataSetDef* detail);
  TDataDef* DataDef() const { return dataDef_; }

  // ---- usage ----
  bool Prepared() const { return prepared_; }
  void SetPrepared(bool value);
  void ResetUsage();
  void SetFieldUsed(int index, bool value);
  void UseFieldByName(const QString& name, bool value);
  void UseField(QString& AFieldName, TObject* AComp, const QString& AnXMLStr);
  void AddAggField(QString& AFieldName, TObject* AComp, TZfdAggOp AAggOp, const QString& AnXMLStr);
  virtual void FindXLColField(const QString& AColName, QString& AFieldName, QString& APatFieldName);
  virtual TDDField* XLUseField(const QString& AColName);
  void PrepareUsage();
  void CheckMasterLinks();
  void ResolveNestedJoins();

  // ---- SQL fragments ----
  QString GetFromClause();
  QString GetGroupByExpr(const QString& name) const;
  QString GetDataSetDesc(const TDataSet* ADataSet) const;

  // ---- merging ----
  void MergeGroup(const TDataSetDef* AGroup, bool AMergeJoinTables);
  void MergeJoinTables(const TDataSetDef* AOther);
  void MergeFields(const TDataSetDef* AOther);
  void MergeDef(const TDataSetDef* AOther);
  void RemoveJoinTable(const QString& name);
  bool RemoveField(const QString& name);
  void CastMemosToStrings();

  // ---- events installed by the dynamic dataset ----
  void SetRuntimeEvents(const TFinalizeJTEvent& finalJT, const TFinalizeFDEvent& finalFD,
                        const TFinalizeDSDEvent& finalDSD, const TAddAggFieldEvent& aggField,
                        const TXLUseFieldEvent& xlUseField, const TUseFieldEvent& useField);

  // ---- XML ----
  void WriteXML(const TDOMNode& AParent, int AIndex, bool AWithDetails);
  void WriteRuntimeClauses(const TDOMNode& ADSDElement, bool AWithDetails);

  // ---- binding ----
  void BindToDataSet(TClientDataSet* ADataSet, bool ARebind);
  TClientDataSet* BoundDataSet() const { return boundDataSet_; }
  void GetUnitInf(TDataSet* ADataSet, TField* AField, QString& AUnitStr, int& AUnitDecDigits,
                  const QString& XMLData, TField* AUnitIdField, TUnitRelation AUnitRelation);

  void Notification(TComponent* c, TOperation op) override;

 protected:
  virtual std::unique_ptr<TDDFields> CreateFields() { return std::make_unique<TDDFields>(this); }
  virtual std::unique_ptr<TDSDJoinTables> CreateJoinTables() { return std::make_unique<TDSDJoinTables>(this); }

 private:
  friend class TDataDef;
  friend class TDSDJoinTables;
  void markFieldUsed(TDDField* f);
  void useJoinTableOf(TDDField* f);
  TDDField* addFieldCopy(const TDDField* from, int index = -1);
  void bindField(TDDField* fd, TClientDataSet* ds, IDefBoundDataSet* host, bool rebind);

  std::unique_ptr<TDDFields> fields_;
  std::unique_ptr<TDSDJoinTables> joinTables_;
  std::unique_ptr<TStrings> xlColPrefixes_;
  TDataSetDef* master_ = nullptr;
  std::vector<TDataSetDef*> details_;
  TDataDef* dataDef_ = nullptr;
  bool prepared_ = false;
  void useKeyFields();
  TClientDataSet* boundDataSet_ = nullptr;
  // Nested datasets this definition made for its details' fields.
  std::unique_ptr<TClientDataSet> ownNestedDataSet_;
  TUseFieldEvent rtOnUseField_;
  TAddAggFieldEvent rtOnAddAggField_;
  TFinalizeDSDEvent rtOnFinalizeDSD_;
  TFinalizeFDEvent rtOnFinalizeFD_;
  TFinalizeJTEvent rtOnFinalizeJT_;
  TXLUseFieldEvent rtOnXLUseField_;
};
