// The client dataset of every screen and report whose query the server
// builds from a definition. It works on a private run-time copy of a data
// definition, learns from the frames registered with it which fields their
// controls show, sends the definition (`DD`) inside every data request and,
// at the first fetch, creates its fields and nested datasets from the
// definition and binds the registered controls to them.
//
// The designable controls reach the dataset through the seams below: a
// control says what kind it is and answers for its definition, field and
// data source; the dataset never needs the control classes themselves.
#pragma once

#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/Alignment.h"

#include <map>
#include <memory>
#include <vector>

class TDataSource;
class TDynamicCDS;

// Errors in the definition of screens: English, for whoever defines them.
VIVUR_DECLARE_EXCEPTION(EDynamicCDSError, Exception);

// The kinds of designable controls, each bound as the dataset's binding says.
enum class TZfdCtrlKind {
  Label, BitBtn, CtrlGrid, DBText, DBEdit, DBMemo, DBRichEdit, DBImage, DBLookupListBox, DBLookupComboBox,
  DBCheckBox, DBRadioGroup, DBListBox, CheckListBox, DBComboBox, Grid, FieldGrid,
  // Print components of a report's bands.
  PrnLabel, PrnDBText, PrnDBImage, PrnDBRichText, PrnExprMemo, PrnExpr, PrnFieldGrid,
};

// A designable control that carries a dataset definition.
class IZfdDefCtrl {
 public:
  virtual ~IZfdDefCtrl() = default;
  virtual TZfdCtrlKind ZfdCtrlKind() const = 0;
  virtual TDataSetDef* DefDataSetDef() const = 0;
  virtual void SetDefDataSetDef(TDataSetDef* ADef) = 0;
  // The field it shows (empty: none) and the XML text its definition's
  // events are given.
  virtual QString DefFieldName() const { return QString(); }
  virtual void SetDefFieldName(const QString& AName) {}
  virtual QString DefXMLData() const { return QString(); }
  // A data text's aggregate over its field.
  virtual TZfdAggOp DefAggOp() const { return aoNone; }
  virtual void SetDefFieldDef(TDDField* AFieldDef) {}
  virtual void BindData(TDataSource* ASource, const QString& ADataField) {}
  // Edits and memos: the hint of the ellipsis button, and read-only when
  // the button is the only way to change the value.
  virtual void SetEllipsisHint(const QString& AHint) {}
  virtual void SetDefReadOnly(bool AReadOnly) {}
  // Combo boxes: a drop-down list that accepts only its items.
  virtual void SetChoicesOnly() {}
  // Labels: the virtual field they show.
  virtual int DefContentId() const { return 0; }
  virtual void SetVirtualField(TDataDef* ADataDef, TVirtualField* AField) {}
};

// The footer text under a grid column: a free content of its own
// definition, or an aggregate over the column's field; it may carry an
// auxiliary content besides.
class IZfdDefFooter {
 public:
  virtual ~IZfdDefFooter() = default;
  virtual bool HasFreeContent() const { return false; }
  virtual bool HasAuxContent() const { return false; }
  virtual TDataSetDef* DefDataSetDef() const = 0;
  virtual void SetDefDataSetDef(TDataSetDef* ADef) = 0;
  virtual QString DefFieldName() const = 0;
  virtual void SetDefFieldName(const QString& AName) = 0;
  virtual QString DefXMLData() const { return QString(); }
  virtual TZfdAggOp DefAggOp() const { return aoNone; }
  // A fixed caption is shown.
  virtual bool FixCap() const { return false; }
  virtual TAlignment Alignment() const { return taRightJustify; }
  virtual void SetAlignment(TAlignment AAlignment) {}
  // None, empty and none when the footer shows nothing of a dataset.
  virtual void BindFooter(TDataSource* ASource, const QString& ADataField, TDDField* AFieldDef) = 0;
  // The auxiliary content.
  virtual TDataSetDef* AuxDataSetDef() const { return nullptr; }
  virtual void SetAuxDataSetDef(TDataSetDef* ADef) {}
  virtual QString AuxFieldName() const { return QString(); }
  virtual void SetAuxFieldName(const QString& AName) {}
  virtual TZfdAggOp AuxAggOp() const { return aoNone; }
  virtual QString AuxXMLData() const { return QString(); }
  virtual void BindAux(TDataSource* ASource, const QString& ADataField, TDDField* AFieldDef) {}
};

// A column of a designable grid.
class IZfdDefColumn {
 public:
  virtual ~IZfdDefColumn() = default;
  // The field name as designed (`_FieldName`).
  virtual QString DesignFieldName() const = 0;
  virtual void SetDesignFieldName(const QString& AName) = 0;
  virtual QString DefXMLData() const { return QString(); }
  // Set on the first use, so that a column is processed once.
  virtual bool UsedOnce() const = 0;
  virtual void SetUsedOnce() = 0;
  virtual void SetDataFieldName(const QString& AName) = 0;
  virtual void SetDefFieldDef(TDDField* AFieldDef) {}
  virtual void SetPickList(const QStringList& AItems) {}
  virtual void SetEllipsisButton(bool AOn) {}
  virtual IZfdDefFooter* Footer() const { return nullptr; }
  virtual void SetDefEnabled(bool AEnabled) {}
};

// A row of a designable field grid (screen or print).
class IZfdDefRow {
 public:
  virtual ~IZfdDefRow() = default;
  virtual QString DefFieldName() const = 0;
  virtual void SetDefFieldName(const QString& AName) = 0;
  virtual QString DefXMLData() const { return QString(); }
  virtual bool UsedOnce() const { return false; }
  virtual void SetUsedOnce() {}
  virtual void SetDefFieldDef(TDDField* AFieldDef) {}
  virtual void SetDefEnabled(bool AEnabled) {}
};

// A designable field grid (kind FieldGrid): one row per field.
class IZfdDefFieldGrid : public IZfdDefCtrl {
 public:
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::FieldGrid; }
  virtual int RowCount() const = 0;
  virtual IZfdDefRow* Row(int AIndex) const = 0;
};

// A designable grid (kind Grid).
class IZfdDefGrid : public IZfdDefCtrl {
 public:
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::Grid; }
  virtual int DefColumnCount() const = 0;
  virtual IZfdDefColumn* DefColumn(int AIndex) const = 0;
  // The selection its dataset's multi-select aggregates follow (none: none).
  virtual IOrvaMultiSelect* MultiSelect() { return nullptr; }
  virtual bool IsRightToLeft() const { return true; }
  // Makes the column's field the grid's current field.
  virtual void SelectColumnField(IZfdDefColumn* AColumn) {}
};

// A variable of a print expression or memo: a field of a definition, or a
// fixed value.
class IZpdVar {
 public:
  virtual ~IZpdVar() = default;
  virtual TDataSetDef* DefDataSetDef() const = 0;
  virtual void SetDefDataSetDef(TDataSetDef* ADef) = 0;
  virtual QString DefFieldName() const = 0;
  virtual void SetDefFieldName(const QString& AName) = 0;
  virtual QString DefXMLData() const { return QString(); }
  virtual void SetDefXMLData(const QString& AXML) {}
  virtual void SetDefFieldDef(TDDField* AFieldDef) {}
  // Expression variables: the reference in the text and the fixed value.
  virtual QString IdStr() const { return QString(); }
  virtual QString FixData() const { return QString(); }
};

// A print memo: "$" in its text stands for its variables in order.
class IZpdExprMemo : public IZfdDefCtrl {
 public:
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::PrnExprMemo; }
  virtual QString MemoText() const = 0;
  virtual void SetMemoText(const QString& AText) = 0;
  virtual int VarCount() const = 0;
  virtual IZpdVar* Var(int AIndex) const = 0;
};

// A print field grid: each row a field of its own definition.
class IZpdFieldGrid : public IZfdDefCtrl {
 public:
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::PrnFieldGrid; }
  virtual int RowCount() const = 0;
  virtual IZpdVar* Row(int AIndex) const = 0;
};

enum TZpdExprDesignKind { edkSum, edkCount, edkAvg, edkMax, edkMin, edkFree };
class IZpdBand;

// A print expression: a text over variables named like spreadsheet cells.
class IZpdExpr : public IZfdDefCtrl {
 public:
  TZfdCtrlKind ZfdCtrlKind() const override { return TZfdCtrlKind::PrnExpr; }
  virtual TZpdExprDesignKind DesignKind() const = 0;
  virtual QString ExprText() const = 0;
  virtual void SetExpression(const QString& AText) = 0;
  virtual int VarCount() const = 0;
  virtual IZpdVar* Var(int AIndex) const = 0;
  // The definition it uses in place of its own when set.
  virtual TDataSetDef* SecondDataSetDef() const { return nullptr; }
  virtual void SetSecondDataSetDef(TDataSetDef* ADef) {}
  virtual void SetFirstVarFieldName(const QString& AName) {}
  virtual void SetIsDuration(bool ADuration) {}
  virtual bool UseInMovingSum() const { return false; }
  // The name a moving-sum expression is registered under.
  virtual QString MovingSumName() const { return QString(); }
  virtual TUnitRelation UnitRelation() const { return urNone; }
  virtual QString UnitIdFieldName() const { return QString(); }
  virtual void SetUnitField(TField* AField) {}
  virtual void SetMaster(IZpdBand* ABand) {}
  virtual void SetReportMaster() {}
};

// A band of a report; sub-detail bands run over a dataset of their own,
// group bands may order their master's definition.
class IZpdBand {
 public:
  virtual ~IZpdBand() = default;
  virtual bool IsSubDetail() const { return false; }
  virtual bool IsGroup() const { return false; }
  virtual TDataSetDef* DefDataSetDef() const { return nullptr; }
  virtual void SetDefDataSetDef(TDataSetDef* ADef) {}
  virtual void SetDefDataSet(TDataSet* ADataSet) {}
  // The print components on it.
  virtual int CompCount() const = 0;
  virtual TComponent* Comp(int AIndex) const = 0;
  // Group bands.
  virtual QString GroupExpression() const { return QString(); }
  virtual IZpdBand* GroupMaster() const { return nullptr; }
  virtual QString OrderFieldName() const { return QString(); }
  virtual bool Descending() const { return false; }
  virtual QString DefXMLData() const { return QString(); }
};

// A report (print template) registered with the dataset.
class IZpdReport {
 public:
  virtual ~IZpdReport() = default;
  virtual TDataSetDef* DefDataSetDef() const = 0;
  virtual void SetDefDataSetDef(TDataSetDef* ADef) = 0;
  virtual void SetDefDataSet(TDataSet* ADataSet) = 0;
  // How the report finds a dataset by its definition's DSName (upper case).
  virtual void SetDataSetLookup(const std::function<TDataSet*(const QString& ADSName)>& ALookup) = 0;
  virtual void RegisterExpression(const QString& AName, const QString& AText) = 0;
  virtual int BandCount() const = 0;
  virtual IZpdBand* Band(int AIndex) const = 0;
};

// The application object's virtual fields for forms and for prints, asked
// for a label's content when its definition has none; installed by the
// application object once it exists.
using TAppVirtualFieldLookup = std::function<TVirtualField*(int AContentId, bool AForPrint)>;
void SetAppVirtualFieldLookup(const TAppVirtualFieldLookup& ALookup);
// What the installed lookup answers (none without one).
TVirtualField* FindAppVirtualField(int AContentId, bool AForPrint);

// The cell references of an expression text ("a1", "B2" between separators)
// written as "_A1_", "_B2_".
QString NormalizeExprRefs(const QString& AText);

using TOnUseFieldEvent = TUseFieldEvent;
using TOnAddAggFieldEvent = TAddAggFieldEvent;
using TOnFinalizeDSDEvent = TFinalizeDSDEvent;
using TOnFinalizeFDEvent = TFinalizeFDEvent;
using TOnFinalizeJTEvent = TFinalizeJTEvent;
using TOnXLUseFieldEvent = TXLUseFieldEvent;
using TOnDsgnDSDToRuntimeEvent = Event<void(TDynamicCDS* Sender, TDataSetDef* ADsgnDSD, TDataSetDef*& ARuntimeDSD)>;
using TRegisteredFrameList = std::vector<TComponent*>;
using TRegisteredReoprtList = std::vector<IZpdReport*>;

class TDynamicCDS : public TOrvaCDS, public IDefBoundDataSet {
 public:
  TDynamicCDS();
  ~TDynamicCDS() override;

  // ---- published ----
  TDataDef* DataDef() const { return dataDef_; }
  void SetDataDef(TDataDef* ADataDef);
  TOnUseFieldEvent OnUseField;
  TOnAddAggFieldEvent OnAddAggField;
  TOnFinalizeDSDEvent OnFinalizeDSD;
  TOnFinalizeFDEvent OnFinalizeFD;
  TOnFinalizeJTEvent OnFinalizeJT;
  TOnXLUseFieldEvent OnXLUseField;
  TNotifyEvent OnSetUpRunTime;
  TOnDsgnDSDToRuntimeEvent OnDsgnDSDToRuntime;

  // ---- state ----
  TDataDef* RuntimeDataDef() const { return runtimeDef_; }
  const QString& XMLFull() const { return xmlFull_; }
  const QString& XMLMain() const { return xmlMain_; }
  bool XMLGenerated() const { return xmlGenerated_; }
  bool XMLStale() const { return xmlStale_; }
  bool FramesRegistered() const { return !frames_.empty(); }
  const TRegisteredFrameList& RegisteredFrames() const { return frames_; }

  // ---- operations ----
  void RegisterFrame(TComponent* AFrame);
  void RegisterReport(IZpdReport* AReport);
  bool ReportsRegistered() const { return !reports_.empty(); }
  virtual void GenerateXML();
  void RegenerateXMLIfStale();
  void MarkXMLStale() override;
  // Opens from the server when there is a provider or the XML exists;
  // otherwise an empty local dataset with the definition's fields.
  virtual void OpenOrCreate();
  virtual TDataSetDef* DsgnDSDToRuntime(TDataSetDef* ADsgnDSD);
  TDataSetDef* GetDataSetDef(TDataSetDef* ADsgnDSD = nullptr);
  TDataSetDef* FindDataSetDef(TDataSet* ADataSet);
  void SetDDId(int ADDId);
  virtual void ApplyDefEvents();
  virtual void UseGridFields(IZfdDefGrid* AGrid);
  virtual void BindGrid(IZfdDefGrid* AGrid);
  virtual void UseFieldGridFields(IZfdDefFieldGrid* AGrid);
  virtual void BindFieldGrid(IZfdDefFieldGrid* AGrid);
  virtual void SetUpFrames();
  virtual void SetUpReports();
  // The data source of a run-time definition, made on first use.
  TDataSource* DataSourceOf(TDataSetDef* ADef);
  // Takes the pick lists of the named fields anew from the definitions the
  // run-time copy was made of (whose items the application renames while
  // screens are open) and shows them on the controls of the fields.
  void ReloadPickLists(const QStringList& FieldNames);
  // The same on every dataset of this thread's open screens; datasets of
  // prints keep the lists they started with.
  static void ReloadPickListsEverywhere(const QStringList& FieldNames);

  void SetADOTimeOut(int Pct) override;
  void CheckRequiredFields(TDataSet* DataSet) override;
  void FocusFieldCtrl(const QString& FieldName) override;
  void EnableFieldCtrls(const QString& FieldName, bool Enabled, TDataSetDef* DataSetDef,
                        bool IncludeDataTexts) override;
  void SetFieldCtrlsState(const QString& FieldName, int State, TDataSetDef* DataSetDef, int DataTextState) override;
  void ExecStaticSQL(const QString& Statement, TClientDataSet* Target, TParams* Params,
                     const QStringList& AmountColumns = {}) override;
  void RefreshFieldCtrls(TField* Field) override;
  // Columns, rows and controls of the registered frames of ComponentClass
  // that show FieldName (any when empty) of DataSetDef (any when none),
  // within Parent (any when none), that Filter accepts.
  void ExtractCompList(const TClassInfo* ComponentClass, const QString& FieldName, TDataSetDef* DataSetDef,
                       TComponent* Parent, const std::function<bool(TComponent*)>& Filter,
                       std::vector<TComponent*>& List) override;
  bool LocateByRequest(TDOMDocument& Doc) override;

  // ---- IDefBoundDataSet ----
  bool UsedInPrint() const override { return TOrvaCDS::UsedInPrint; }
  void SetUsedInPrint(bool v) override { TOrvaCDS::UsedInPrint = v; }
  bool DecideEventsEnabled() const override { return TOrvaCDS::DecideEventsEnabled(); }
  void AddCalcFieldDef(TField* AField, TDDField* AFieldDef) override;
  void AddDecideFieldDef(TField* AField, TDDField* AFieldDef) override;
  std::unique_ptr<TAggregateField> NewAggField() override;
  void AttachRunningAggregate(TAggregateField* AField, const QString& AExpr, bool ACount) override;
  std::unique_ptr<TClientDataSet> NewNestedDataSet() override;
  const TRuntimeClauses& RuntimeOverrides() const override;
  void SetRuntimeClauses(const TRuntimeClauses& AEffective) override;

 protected:
  QByteArray DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int count, int& recsOut, int options,
                             const QString& commandText, QByteArray& params) override;
  QByteArray DoApplyUpdatesXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, const QByteArray& delta, int maxErrors,
                               int& errorCount) override;
  QByteArray DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, const QByteArray& row,
                             int requestType) override;

 private:
  void reinit(TDataDef* ADataDef);
  void checkDataDef() const;
  // Appends the definition with the clauses of the moment to the request.
  void appendDefinition(TDOMDocument& Req, bool AWithDetails);
  // Every control of the frames, children before the control itself.
  void forEachControl(const std::function<void(TComponent*)>& proc) const;
  void useControlField(TComponent* c, IZfdDefCtrl* ctl);
  void useFooter(IZfdDefFooter* footer, TDataSetDef* gridDef, const QString& columnField, TObject* column);
  void bindFooter(IZfdDefFooter* footer, TDataSetDef* gridDef);
  void bindControl(IZfdDefCtrl* ctl);
  std::vector<IZfdDefCtrl*> controlsOfField(const QString& FieldName, TDataSetDef* Def) const;

  TDataDef* dataDef_ = nullptr;
  TDataDef* runtimeDef_ = nullptr;
  std::unique_ptr<TComponent> runtimeOwner_;
  void useExpr(IZpdExpr* AExpr, IZpdReport* AReport);
  void useMemo(IZpdExprMemo* AMemo);
  void orderByGroups(IZpdReport* AReport);
  TRegisteredFrameList frames_;
  TRegisteredReoprtList reports_;
  QString xmlFull_, xmlMain_;
  bool xmlGenerated_ = false;
  bool xmlStale_ = false;
  std::map<TDataSetDef*, TDataSource*> sources_;
  mutable TRuntimeClauses overrides_;
};
