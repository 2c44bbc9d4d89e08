// Field definitions (TDDField) and data definitions (TDataDef): what a
// column of a screen or report is, how it is edited and checked, and the
// definition component a screen takes its dataset definitions from. The
// dataset definition itself is in DataSetDef.h.
#pragma once

#include "core/ZfdAggOp.h"
#include "platform/data/Field.h"
#include "platform/data/Provider.h"
#include "platform/ui/Collection.h"
#include "platform/ui/Strings.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

class TDataSet;
class TClientDataSet;
class TDOMDocument;
class TDOMNode;
class TDataSetDef;
class TDataDef;
class TDDField;

// Ordinals travel to the server: never renumber.
enum TDDFieldDataType : uint8_t {
  dftString, dftWideString, dftInteger, dftCurrency, dftDate, dftTime, dftDateTime, dftBCD, dftFloat,
  dftBoolean, dftBlob, dftMemo, dftBinary, dftCode, dftAnsiMemo, dftLargeInt, dftDuration,
};
enum TDDFieldKind : uint8_t { dfkData, dfkCltCalc, dfkCltIntCalc, dfkSrvCalc, dfkLookUp, dfkOrder, dfkAggregate };
enum TDDFieldEditStyle : uint8_t {
  desSimple, desPickList, desPickListOnly, desEllipsis, desEllipsisOnly, desCheckList, desNeutral,
};
enum TUnitRelation : uint8_t {
  urNone, urUsedForCurrId, urUsedForUnitId, urMainCurrBased, urOtherCurrBased, urUnitBased,
};
enum TDDBlobType : uint8_t { dbtUnknown, dbtRichText, dbtImage };
enum TDDUsageCtrl : uint8_t { ducFree, ducScrOnly, ducPrnOnly, ducNone };
enum TDDSearchability : uint8_t { dsByUsageCtrl, dsNever, dsAlways };
enum TDDRangeCtrl : uint8_t { drcNone, drcMin, drcMax, drcBoth };
enum TZfdEnterHandling : uint8_t { nehNone, nehTab, nehPostAppend };
enum TZfdCodePattern : uint8_t { ncpNone, ncpSQL, ncpOrva };

const TEnumInfo& DDFieldDataTypeInfo();
const TEnumInfo& DDFieldKindInfo();
const TEnumInfo& DDFieldEditStyleInfo();
const TEnumInfo& UnitRelationInfo();
const TEnumInfo& DDUsageCtrlInfo();
const TEnumInfo& ProviderOptionInfo();
// "Sum", "Count", "Avg", "Max", "Min", "MSSum", "MSCount"; empty for aoNone.
QString AggOpName(TZfdAggOp op);

// Refusals of definitions (setters, binding, usage), in English: they reach
// whoever defines screens and reports.
VIVUR_DECLARE_EXCEPTION(EDataDefError, Exception);
// A value outside a field definition's range (the Persian range messages).
VIVUR_DECLARE_EXCEPTION(EDDRangeError, Exception);

// What the definitions ask of the application object; none until it exists.
class IDDAppServices {
 public:
  virtual ~IDDAppServices() = default;
  // Refuses a holiday date (or lets the user take it); aborts silently.
  virtual void CheckHoliday(TField* field) = 0;
  // Fraction digits and abbreviation; false when there is no such unit.
  virtual void GetMainCurrInf(int& decDigits, QString& unitStr) = 0;
  virtual bool GetCurrUnitInf(int unitId, int& decDigits, QString& unitStr) = 0;
  virtual bool GetMeasureUnitInf(int unitId, int& decDigits, QString& unitStr) = 0;
  // A dataset definition may be listed for the data definition DDId.
  virtual bool AllowDataSetDef(TDataSetDef* def, int ddId) = 0;
  // Questions of the setters while a definition is designed.
  virtual bool ConfirmDesign(const QString& question) = 0;
  virtual void InformDesign(const QString& text) = 0;
};
IDDAppServices* DDAppServices();
void SetDDAppServices(IDDAppServices* services);

class TDDFieldRangeInf : public TPersistent {
  VIVUR_CLASS(TDDFieldRangeInf)
 public:
  void Assign(const TPersistent* source) override;

  int MinInt = 0, MaxInt = 0;
  double MinFloat = 0, MaxFloat = 0;
  Currency MinCurr, MaxCurr;
  QString MinBCD, MaxBCD;
  TDateTime MinDateTime = 0, MaxDateTime = 0;
  double MinDuration = 0, MaxDuration = 0;
  int MaxBlobSizeKB = 0;
  bool LatinDate = false;
  TDDRangeCtrl RangeCtrl = drcNone;

  // Raises EDDRangeError when the field's value is outside the range.
  void CheckValue(const TDDField* fieldDef, const TField* field) const;
};

using TDDGetTextEvent = Event<void(TField* Sender, QString& Text, bool DisplayText)>;
using TDDSetTextEvent = Event<void(TField* Sender, const QString& Text)>;
using TDDFieldNotifyEvent = Event<void(TField* Sender)>;
using TDDDecideByValueEvent = Event<void(TDDField* AFieldDef, TClientDataSet* ADataSet, TField* AField, bool AChanged)>;
using TDDCalcEvent = Event<void(TField* AField, TDDField* AFieldDef)>;
using TDDEditBtnClickEvent = Event<void(TObject* Sender)>;
using TDDGetListEvent = Event<void(TObject* Sender, TDataSet* ADataSet, TStrings* AList)>;
using TDDEnterHandlingEvent = Event<void(TZfdEnterHandling& AHandling, uint16_t& AKey)>;

class TDDField : public TCollectionItem {
  VIVUR_CLASS(TDDField)
 public:
  explicit TDDField(TCollection* collection);
  ~TDDField() override;

  void Assign(const TPersistent* source) override;
  QString DisplayName() const override;
  TDataSetDef* GetDataSetDef() const;
  bool IsDesigning() const;
  bool IsLoading() const;

  // ---- published ----
  QString Desc;
  TDDFieldDataType DataType() const { return dataType_; }
  void SetDataType(TDDFieldDataType v);
  int Size = 0;
  int Precision = 0;
  TDDFieldKind Kind() const { return kind_; }
  void SetKind(TDDFieldKind v);
  QString FieldName;
  QString SQLExpr;
  bool ReadOnly = false;
  QString JoinTableName() const { return joinTableName_; }
  void SetJoinTableName(const QString& v);
  bool IsAggregate = false;
  QString KeyFields;
  TDataSet* LookupDataSet = nullptr;
  QString LookupKeyFields;
  QString LookupResultField;
  QString MasterFieldName;
  bool AlwaysUsed = false;
  QString BoolDisplayVals;
  TStrings* PickList() const { return pickList_.get(); }
  void SetPickList(const TStrings* v) { pickList_->Assign(v); }
  TStrings* ValueList() const { return valueList_.get(); }
  void SetValueList(const TStrings* v) { valueList_->Assign(v); }
  TDDFieldEditStyle GetEditStyle() const;
  void SetEditStyle(TDDFieldEditStyle v) { editStyle_ = v; }
  QString EllipsisHint;
  TDDFieldEditStyle GetSrchEditStyle() const;
  void SetSrchEditStyle(TDDFieldEditStyle v) { srchEditStyle_ = v; }
  TProviderFlags ProviderFlags = DefaultProviderFlags;
  TAutoRefreshFlag AutoGenerateValue() const { return autoGenerateValue_; }
  void SetAutoGenerateValue(TAutoRefreshFlag v);
  bool CanGroup = false;
  QString GroupOrder;
  bool GroupOrderDisabled = false;
  TUnitRelation UnitRelation() const { return unitRelation_; }
  void SetUnitRelation(TUnitRelation v);
  QString UnitIdFieldName() const { return unitIdFieldName_; }
  void SetUnitIdFieldName(const QString& v);
  TDDBlobType BlobType = dbtUnknown;
  TDDUsageCtrl UsageCtrl = ducFree;
  TDDSearchability Searchability = dsByUsageCtrl;
  TDDSearchability Sortability = dsByUsageCtrl;
  bool Required() const { return required_; }
  void SetRequired(bool v);
  bool RelaxOnHolidays = false;
  bool NoProcessForSetText = false;
  TDDFieldRangeInf* RangeInf() const { return rangeInf_.get(); }
  void SetRangeInf(const TDDFieldRangeInf* v) { rangeInf_->Assign(v); }
  bool Visible = true;
  // Set while the caller's rights hide a field its definition shows, so
  // that rights given back show it again, and never a field the definition
  // hides.
  bool HiddenByRights = false;
  int Tag = 0;
  TZfdCodePattern CodePattern = ncpNone;
  TDDGetTextEvent OnGetText;
  TDDSetTextEvent OnSetText;
  TDDFieldNotifyEvent OnValidate;
  TDDFieldNotifyEvent OnChange;
  TDDDecideByValueEvent OnDecideByValue;
  TDDCalcEvent OnCalc;
  TDDEditBtnClickEvent OnEditBtnClick;
  TDDGetListEvent OnGetPickList;
  TDDGetListEvent OnGetValueList;
  TDDEnterHandlingEvent OnEnterHandling;
  QString XL_ColName;

  // ---- operations ----
  TDDFieldEditStyle GetEffSrchEditStyle() const;
  // The caption of a stored value; false (and the number as text) when
  // the value has none.
  bool GetPickText(int AValue, QString& AText) const;
  void AddPickItem(int AValue, const QString& ACaption);
  // Captions of the lookup dataset, each with its key as the line's object.
  void FillLookupList(TStrings* AList) const;
  virtual void DoGetPickList(TObject* Sender, TDataSet* ADataSet, TStrings* AList);
  virtual void DoGetValueList(TObject* Sender, TDataSet* ADataSet, TStrings* AList);
  void DoEnterHandling(TZfdEnterHandling& AHandling, uint16_t& AKey);
  void MakeReadOnly();

  // ---- run-time state ----
  bool Used() const { return used_; }
  TField* BoundField() const { return boundField_; }
  TField* UnitIdField() const { return unitIdField_; }
  const QString& AggExpr() const { return aggExpr_; }
  TZfdAggOp AggOp() const { return aggOp_; }
  void SetAggregate(const QString& expr, TZfdAggOp op) {
    aggExpr_ = expr;
    aggOp_ = op;
  }

 private:
  friend class TDataSetDef;
  friend class TDDFields;
  bool designingNotLoading() const { return IsDesigning() && !IsLoading() && !assigning_; }
  // Installs the relays of the bound field (binding step 2.11).
  void installRelays();
  void relayChange(TField* sender);
  bool rangeCheckApplies() const;

  TDDFieldDataType dataType_ = dftString;
  TDDFieldKind kind_ = dfkData;
  QString joinTableName_;
  TDDFieldEditStyle editStyle_ = desSimple;
  TDDFieldEditStyle srchEditStyle_ = desNeutral;
  TAutoRefreshFlag autoGenerateValue_ = TAutoRefreshFlag::arNone;
  TUnitRelation unitRelation_ = urNone;
  QString unitIdFieldName_;
  bool required_ = false;
  std::unique_ptr<TStrings> pickList_, valueList_;
  std::unique_ptr<TDDFieldRangeInf> rangeInf_;

  bool used_ = false;
  bool assigning_ = false;
  TField* boundField_ = nullptr;
  TField* unitIdField_ = nullptr;
  bool dependentsBuilt_ = false;
  std::vector<TField*> dependents_;
  TFieldGetTextEvent oldGetText_;
  TFieldSetTextEvent oldSetText_;
  TFieldNotifyEvent oldValidate_, oldChange_;
  QString aggExpr_;
  TZfdAggOp aggOp_ = aoNone;
  // Relays hold this, so a relay outliving its definition only forwards.
  std::shared_ptr<TDDField*> alive_;
};

class TDDFields : public TCollection {
  VIVUR_CLASS(TDDFields)
 public:
  explicit TDDFields(TDataSetDef* owner);
  // The item class; a subclass may supply its own field definition class.
  virtual const TClassInfo& FieldClass() const { return TDDField::StaticClassInfo(); }
  TDDField* GetItem(int index) const { return static_cast<TDDField*>(Items(index)); }
  TDDField* Add() { return static_cast<TDDField*>(TCollection::Add()); }
  TDDField* Insert(int index) { return static_cast<TDDField*>(TCollection::Insert(index)); }
  TDataSetDef* GetOwnerDef() const { return owner_; }
  int IndexOfItem(const TDDField* item) const;
  void ResetUsage();
  // The definitions marked required, in their order. A post checks these
  // only: walking every definition for each record posted is what the list
  // saves, so it is made again only when the definitions change.
  const std::vector<TDDField*>& RequiredFields() const;

 protected:
  TDDFields(TDataSetDef* owner, const TClassInfo& itemClass, ItemFactory factory);

 private:
  TDataSetDef* owner_;
  mutable std::vector<TDDField*> required_;
  // Where each of required_ stood, how many items there were and the
  // definitions' stamp when the list was made.
  mutable std::vector<int> requiredAt_;
  mutable int requiredOfCount_ = -1;
  mutable uint64_t requiredStamp_ = 0;
};

class TVirtualField : public TCollectionItem {
  VIVUR_CLASS(TVirtualField)
 public:
  explicit TVirtualField(TCollection* collection) : TCollectionItem(collection) {}
  void Assign(const TPersistent* source) override;
  QString DisplayName() const override;

  QString Desc;
  int ContentId = 0;
  TDDFieldDataType DataType() const { return dataType_; }
  void SetDataType(TDDFieldDataType v);
  TDDUsageCtrl UsageCtrl = ducFree;
  bool MainCurrBased = true;
  bool Visible = true;
  int Tag = 0;

 private:
  TDDFieldDataType dataType_ = dftString;
};

class TVirtualFields : public TOwnedCollection<TVirtualField> {
  VIVUR_CLASS(TVirtualFields)
 public:
  explicit TVirtualFields(TDataDef* owner);
  TVirtualField* GetItem(int index) const { return Items(index); }
  TVirtualField* FindByContentId(int id) const;
  TVirtualField* AddVirtualField(const QString& desc, int contentId, TDDUsageCtrl usage, TDDFieldDataType dataType,
                                 int tag, bool mainCurrBased, bool visible);
};

using TGetVirtualDataEvent = Event<void(TVirtualField* VField, QVariant& VData)>;
using TGetVDataInCompEvent = Event<void(TObject* ASender, TComponent* AComp, TVirtualField* VField, QVariant& VData)>;

class TDataDef : public TComponent {
  VIVUR_CLASS(TDataDef)
 public:
  explicit TDataDef(TComponent* owner);
  ~TDataDef() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // ---- published ----
  QString Desc() const { return desc_; }
  void SetDesc(const QString& v);
  QString DescZfd;
  QString DescZpd;
  TVirtualFields* VirtualFields() const { return virtualFields_.get(); }
  TDataSetDef* _DataSetDef() const { return dataSetDef_; }
  void SetDataSetDef(TDataSetDef* v);
  TComponent* DesignRemoteServer() const { return designRemoteServer_; }
  void SetDesignRemoteServer(TComponent* v);
  TUpdateMode UpdateMode = TUpdateMode::upWhereChanged;
  TProviderOptions ProviderOptions = poIncFieldProps | poNoReset | poPropogateChanges;
  bool SendProviderOptions = false;
  int DDId = 0;
  TGetVirtualDataEvent OnGetVirtualData;
  TGetVDataInCompEvent OnGetVDataInFrame;
  TGetVDataInCompEvent OnGetVDataInTmpl;
  QString XL_BaseLOName;

  // ---- operations ----
  TVirtualField* FindVirtualField(int contentId) const { return virtualFields_->FindByContentId(contentId); }
  // Asks the enclosing frame, then the enclosing form, then the definition.
  virtual void DoGetVirtualData(TObject* Sender, TVirtualField* VField, QVariant& VData);
  // A private copy: the same settings and a run-time copy of the tree.
  void AssignFrom(const TDataDef* source);
  void AddClonePair(TDataSetDef* source, TDataSetDef* clone) { clones_.emplace_back(source, clone); }
  TDataSetDef* GetClone(const TDataSetDef* source) const;
  // The (definition, run-time copy) pairs of a private copy.
  const std::vector<std::pair<TDataSetDef*, TDataSetDef*>>& Clones() const { return clones_; }
  TDataSetDef* FindCloneByDataSet(const TDataSet* ADataSet) const;
  TDataSet* FindCloneDataSet(const QString& ADSName) const;

  void ResetUsage();
  void PrepareUsage();
  void CheckMasterLinks();
  // The `DD` element as text; empty without a root definition.
  QString GetXML(bool AWithDetails);
  // Writes the send-time clauses into the `DSD` child of the root element.
  void ApplyRuntimeClauses(TDOMDocument& ADoc, bool AWithDetails);

  void Notification(TComponent* c, TOperation op) override;

 protected:
  virtual std::unique_ptr<TVirtualFields> CreateVirtualFields() { return std::make_unique<TVirtualFields>(this); }

 private:
  friend class TDataSetDef;
  QString desc_;
  std::unique_ptr<TVirtualFields> virtualFields_;
  TDataSetDef* dataSetDef_ = nullptr;
  TComponent* designRemoteServer_ = nullptr;
  std::vector<std::pair<TDataSetDef*, TDataSetDef*>> clones_;
};

// Lists the root definition and, depth first, the details users may choose
// ("--" per level before the Desc; the definition as the line's object).
// AUsages: bit (1 << TDDUsageCtrl) for each usage allowed besides ducFree.
void ListDataSetDefs(const TDataDef* ADataDef, TStrings* AList, unsigned AUsages, int ADDId);

// Holds references to other modules' datasets that lookup definitions name.
class TZfdDSKeeper : public TComponent {
  VIVUR_CLASS(TZfdDSKeeper)
 public:
  explicit TZfdDSKeeper(TComponent* owner) : TComponent(owner) {}
  static constexpr int Count = 20;
  TComponent* LDS(int i) const { return lds_[size_t(i)]; }
  void SetLDS(int i, TComponent* c);
  void Notification(TComponent* c, TOperation op) override;

 private:
  TComponent* lds_[Count] = {};
};

// A lookup list carries each line's key as its object, the number itself
// standing in the pointer (nothing to free).
inline TObject* LookupKeyObject(int key) { return reinterpret_cast<TObject*>(intptr_t(key)); }
inline int LookupKeyOf(const TStrings* list, int i) { return int(reinterpret_cast<intptr_t>(list->Objects(i))); }

// Registers the definition classes for streaming.
void RegisterDataDefClasses();
