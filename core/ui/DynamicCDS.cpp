/*
 * Ties a dataset to a data definition and to the screens and reports that show it, and sends the
 * definition as XML with the dataset's requests. SetDataDef makes a run-time copy of the design
 * definition; RegisterFrame and RegisterReport then point controls, grids and bands at that copy
 * and record in it the fields they use. GenerateXML, run at the first request, turns the copy into
 * XML, binds the dataset and then connects the controls and reports. The order is fixed:
 * registration is refused once the XML exists, and a new definition is refused once a frame or
 * report is registered. MarkXMLStale has the next request write the XML again without connecting
 * the controls anew. The list of live datasets and the index of controls by field are shared by
 * the whole process, each under its own mutex.
 */
#include "core/ui/DynamicCDS.h"

#include "core/OrvaDSP.h"
#include "core/XMLUtils.h"
#include "core/ui/GraphicSupport.h"
#include "core/ui/OrvaCDSSearch.h"
#include "platform/data/AppServer.h"
#include "platform/ui/ControlTree.h"
#include "platform/ui/DB.h"
#include "platform/ui/Forms.h"
#include "platform/xml/DOMDocument.h"

#include <mutex>
#include <thread>
#include <unordered_map>

namespace {

// What both the dynamic dataset and its nested datasets give the definition
// they are bound to.
void addCalc(TOrvaCDS* ds, TField* f, TDDField* d) { ds->GetCalcEventList()->Add(f, d); }
void addDecide(TOrvaCDS* ds, TField* f, TDDField* d) { ds->GetDecideEventList()->Add(f, d); }
// Links the running aggregate and its field both ways: the aggregate gets the field here, and a
// TOrvaAggField also gets the aggregate. NewAggField makes that type in both dataset classes, so
// fields made there get the second link.
void attachRunning(TOrvaCDS* ds, TAggregateField* f, const QString& expr, bool count) {
  TZfdMSAgg* agg = ds->AddMSAgg(expr, count);
  agg->Field = f;
  if (auto* of = dynamic_cast<TOrvaAggField*>(f)) of->MSAgg = agg;
}
// Copies the dataset's clauses member by member into the form the definition code reads. A clause
// added to one structure must be added here too, and to both SetRuntimeClauses overrides, which
// pass values the other way but not the Set flags.
TRuntimeClauses overridesOf(const TOrvaRuntimeClauses& r) {
  TRuntimeClauses c;
  c.WhereSet = r.WhereSet;
  c.OrderBySet = r.OrderBySet;
  c.HavingSet = r.HavingSet;
  c.StaticSQLSet = r.StaticSQLSet;
  c.TopRecCountSet = r.TopRecCountSet;
  c.DistinctSet = r.DistinctSet;
  c.WhereStr = r.WhereStr;
  c.OrderByStr = r.OrderByStr;
  c.HavingStr = r.HavingStr;
  c.StaticSQL = r.StaticSQL;
  c.UsesStaticSQL = r.UsesStaticSQL;
  c.Distinct = r.Distinct;
  c.TopRecCount = r.TopRecCount;
  return c;
}

// A nested dataset of a dynamic dataset: a TOrvaCDS that its detail
// definition binds like the top one.
class TNestedOrvaCDS : public TOrvaCDS, public IDefBoundDataSet {
 public:
  // The base class has a data member of the same name as this method, so the qualified name is
  // needed to reach the flag. The same holds for DecideEventsEnabled below, where an unqualified
  // call would call itself without end.
  bool UsedInPrint() const override { return TOrvaCDS::UsedInPrint; }
  void SetUsedInPrint(bool v) override { TOrvaCDS::UsedInPrint = v; }
  bool DecideEventsEnabled() const override { return TOrvaCDS::DecideEventsEnabled(); }
  void AddCalcFieldDef(TField* f, TDDField* d) override { addCalc(this, f, d); }
  void AddDecideFieldDef(TField* f, TDDField* d) override { addDecide(this, f, d); }
  std::unique_ptr<TAggregateField> NewAggField() override { return std::make_unique<TOrvaAggField>(); }
  void AttachRunningAggregate(TAggregateField* f, const QString& expr, bool count) override {
    attachRunning(this, f, expr, count);
  }
  // Nested datasets create their own nested datasets as this same class, so details of details are
  // bound the same way to any depth.
  std::unique_ptr<TClientDataSet> NewNestedDataSet() override { return std::make_unique<TNestedOrvaCDS>(); }
  // The clauses are rebuilt in overrides_ at each call and returned by reference, so a later call
  // overwrites what an earlier reference shows. A caller that needs the old values has to copy
  // them.
  const TRuntimeClauses& RuntimeOverrides() const override { return overrides_ = overridesOf(RuntimeClauses); }
  void SetRuntimeClauses(const TRuntimeClauses& e) override {
    TOrvaCDS::SetRuntimeClauses(e.WhereStr, e.OrderByStr, e.HavingStr, e.UsesStaticSQL, e.StaticSQL, e.TopRecCount,
                                e.Distinct);
  }

 private:
  mutable TRuntimeClauses overrides_;
};

void raise(const QString& text) { throw EDynamicCDSError(text); }

TAppVirtualFieldLookup& appVirtualFields() {
  static TAppVirtualFieldLookup lookup;
  return lookup;
}
// The definition's own virtual field wins over the application-wide one with the same id; the
// result is null when neither has it. forPrint matters to the application lookup only.
TVirtualField* labelField(TDataDef* def, int contentId, bool forPrint) {
  if (TVirtualField* f = def->FindVirtualField(contentId)) return f;
  return FindAppVirtualField(contentId, forPrint);
}

// The designable control behind a component, if it is one.
// A grid's footer cell is bound through its grid (the footer sits beside
// the grid, so the walks over a frame meet its cells too), never as a
// control of its own: that would add its aggregate a second time, over the
// aggregate's own field.
IZfdDefCtrl* defCtrl(TComponent* c) {
  return dynamic_cast<IZfdDefFooter*>(c) ? nullptr : dynamic_cast<IZfdDefCtrl*>(c);
}

// Decides what goes under a field's name in the control index. Grids and field grids are kept in a
// list of their own, and labels, buttons and control grids are not indexed. A kind that is not
// named here counts as a data control, so a new kind without a field must be added to the list.
bool isDataCtrl(TZfdCtrlKind k) {
  switch (k) {
    case TZfdCtrlKind::Label:
    case TZfdCtrlKind::BitBtn:
    case TZfdCtrlKind::CtrlGrid:
    case TZfdCtrlKind::Grid:
    case TZfdCtrlKind::FieldGrid:
      return false;
    default:
      return true;
  }
}

// The designable controls of a data set's frames, found in one walk: the
// data controls of each field (by its lower-case name) and the grids and
// field grids, whose columns and rows name fields of their own. It holds
// while the control trees stay as they were (ControlTreeSerial) and until
// the data set registers or binds its frames again; a cursor move that
// enables a field's controls then visits those controls only.
struct TFieldCtrlIndex {
  // Value of ControlTreeSerial when the walk began. The control pointers below are not owned, and
  // are used only while this still equals the current serial.
  uint64_t TreeSerial = 0;
  std::unordered_map<QString, std::vector<IZfdDefCtrl*>> ByField;
  std::vector<IZfdDefCtrl*> Grids;
};

struct FieldCtrlIndexes {
  // Guards the map alone. An index is not changed after it is stored, and readers hold it by
  // shared_ptr, so one that is replaced or erased lives on until its last reader lets go.
  std::mutex lock;
  std::unordered_map<const TDynamicCDS*, std::shared_ptr<const TFieldCtrlIndex>> of;
};

FieldCtrlIndexes& fieldCtrlIndexes() {
  static FieldCtrlIndexes indexes;
  return indexes;
}

// Entries are keyed by the dataset's address. Without the call from the destructor, a new dataset
// placed at the same address could be given the controls of the old one.
void forgetFieldCtrls(const TDynamicCDS* ds) {
  FieldCtrlIndexes& all = fieldCtrlIndexes();
  std::lock_guard g(all.lock);
  all.of.erase(ds);
}

bool isPickStyle(TDDFieldEditStyle s) { return s == desPickList || s == desPickListOnly || s == desCheckList; }
bool isEllipsisStyle(TDDFieldEditStyle s) { return s == desEllipsis || s == desEllipsisOnly; }
// A grid column of the field offers the field's pick list (a boolean offers
// its display values, a check list its dialog).
bool columnTakesPickList(const TDDField* f) {
  // Booleans are left out whatever their edit style, because BindGrid fills their columns from
  // BoolDisplayVals and not from the pick list.
  const TDDFieldEditStyle es = f->GetEditStyle();
  return f->DataType() != dftBoolean && (es == desPickList || es == desPickListOnly);
}

// A field's choices must exist before a control offers them.
void checkChoices(const TDDField* f) {
  // A boolean needs two display values split by a semicolon: "Yes;No" passes, "Yes" alone raises.
  // The edit style is not looked at for booleans, hence the early return.
  if (f->DataType() == dftBoolean) {
    if (!f->BoolDisplayVals.contains(QLatin1Char(';')))
      raise(QStringLiteral("BoolDisplayValue is not set - Field: ") + f->FieldName);
    return;
  }
  // An empty list is accepted when OnGetPickList is assigned, since the handler can supply the
  // choices later.
  if (isPickStyle(f->GetEditStyle()) && f->PickList()->Count() == 0 && !f->OnGetPickList)
    raise(QStringLiteral("EditStyle is a kind of PickList but PickList is empty and OnGetPickList is not written - "
                         "Field: ") +
          f->FieldName);
}

void checkEllipsis(const TDDField* f) {
  // Without a handler the button would do nothing when pressed, so the fault in the definition is
  // raised while the control is being bound.
  if (isEllipsisStyle(f->GetEditStyle()) && !f->OnEditBtnClick)
    raise(QStringLiteral("EditStyle is a kind of Ellipsis but OnEditBtnClick is not written - Field: ") +
          f->FieldName);
}

}  // namespace

void SetAppVirtualFieldLookup(const TAppVirtualFieldLookup& ALookup) { appVirtualFields() = ALookup; }

TVirtualField* FindAppVirtualField(int AContentId, bool AForPrint) {
  // Gives null when no lookup has been installed; calling an empty std::function would throw
  // instead.
  return appVirtualFields() ? appVirtualFields()(AContentId, AForPrint) : nullptr;
}

// The pictures of blob fields come with the datasets of screens (the data
// core that binds definitions has no Qt Gui).
namespace {

// The datasets alive, each with the thread that made it.
struct LiveDataSets {
  std::mutex lock;
  std::vector<std::pair<TDynamicCDS*, std::thread::id>> sets;
};

LiveDataSets& liveDataSets() {
  static LiveDataSets l;
  return l;
}

}  // namespace

// Enters the dataset in the live list with the constructing thread, which
// ReloadPickListsEverywhere later compares with its own. A dataset must therefore be made on the
// thread that will use it on screen.
TDynamicCDS::TDynamicCDS() : runtimeOwner_(std::make_unique<TComponent>(nullptr)) {
  EnsureGraphicSupport();
  LiveDataSets& live = liveDataSets();
  std::lock_guard g(live.lock);
  live.sets.emplace_back(this, std::this_thread::get_id());
}

TDynamicCDS::~TDynamicCDS() {
  // The dataset leaves both shared tables before anything is torn down, so other code cannot find
  // it there half destroyed. After that it is closed, then its data sources are freed, and the
  // run-time definition they were made for goes last.
  forgetFieldCtrls(this);
  {
    LiveDataSets& live = liveDataSets();
    std::lock_guard g(live.lock);
    std::erase_if(live.sets, [this](const auto& e) { return e.first == this; });
  }
  Close();
  for (auto& [def, src] : sources_) src->Free();
  if (runtimeDef_) runtimeDef_->Free();
}

// ---- the definition ----------------------------------------------------------------

void TDynamicCDS::SetDataDef(TDataDef* ADataDef) {
  // Tested before the refusals below, so setting the same definition again is accepted even after
  // frames or reports are registered.
  if (ADataDef == dataDef_) return;
  if (!frames_.empty())
    raise(QStringLiteral("Frames are already generated - Can not set DataDef after connecting to data controls."));
  if (!reports_.empty())
    raise(QStringLiteral("Report is already generated - Can not set DataDef after connecting to data controls."));
  reinit(ADataDef);
}

// Starts over with a fresh run-time copy. It has no test for an unchanged definition, so the
// design-time requests can pass dataDef_ itself and pick up edits made to it since the last copy.
void TDynamicCDS::reinit(TDataDef* ADataDef) {
  xmlGenerated_ = false;
  Close();
  dataDef_ = ADataDef;
  // The map is keyed by definitions inside the run-time copy, so the sources are dropped before
  // that copy is freed; a key left behind would point at freed memory.
  for (auto& [def, src] : sources_) src->Free();
  sources_.clear();
  if (runtimeDef_) {
    runtimeDef_->Free();
    runtimeDef_ = nullptr;
  }
  // Clearing the definition leaves runtimeDef_ null as well. The two are set or null together,
  // which is why checkDataDef is enough for methods that then use runtimeDef_.
  if (!dataDef_) return;
  // Registration records its field use and changed clauses in this copy, so the design definition
  // can serve other datasets at the same time.
  runtimeDef_ = Create<TDataDef>(runtimeOwner_.get());
  runtimeDef_->AssignFrom(dataDef_);
  runtimeDef_->ResetUsage();
  ApplyDefEvents();
}

void TDynamicCDS::checkDataDef() const {
  if (!dataDef_) raise(QStringLiteral("DataDef is not set for DynamicCDS \"%1\"").arg(Name));
}

void TDynamicCDS::ApplyDefEvents() {
  if (!runtimeDef_) return;
  // The twins call whatever handler is assigned at the moment of the call.
  std::function<void(TDataSetDef*)> apply = [&](TDataSetDef* def) {
    if (!def) return;
    def->SetRuntimeEvents(
      [this](TDSDJoinTable* jt, TDataSetDef* d) {
        if (OnFinalizeJT) OnFinalizeJT(jt, d);
      },
      [this](TDDField* f, TDataSetDef* d) {
        if (OnFinalizeFD) OnFinalizeFD(f, d);
      },
      [this](TDataSetDef* d) {
        if (OnFinalizeDSD) OnFinalizeDSD(d);
      },
      [this](QString& n, QString& e, const TDDField* f, TDataSetDef* d, TObject* c, const QString& x) {
        if (OnAddAggField) OnAddAggField(n, e, f, d, c, x);
      },
      [this](TDataSetDef* d, const QString& col, QString& n, QString& p, QString& s, bool& set) {
        if (OnXLUseField) OnXLUseField(d, col, n, p, s, set);
      },
      [this](QString& n, QString& s, const TDDField* f, TDataSetDef* d, TObject* c, const QString& x, bool& ch) {
        if (OnUseField) OnUseField(n, s, f, d, c, x, ch);
      });
    for (int i = 0; i < def->DetailCount(); ++i) apply(def->GetDetailDef(i));
  };
  apply(runtimeDef_->_DataSetDef());
}

TDataSetDef* TDynamicCDS::DsgnDSDToRuntime(TDataSetDef* ADsgnDSD) {
  if (!ADsgnDSD || !runtimeDef_) return nullptr;
  // A definition that is already a run-time copy is returned as it is, so converting a control
  // twice gives the same result. OnDsgnDSDToRuntime is called in that case too.
  TDataSetDef* rt = ADsgnDSD->IsRuntimeCopy ? ADsgnDSD : runtimeDef_->GetClone(ADsgnDSD);
  if (OnDsgnDSDToRuntime) OnDsgnDSDToRuntime(this, ADsgnDSD, rt);
  return rt;
}

TDataSetDef* TDynamicCDS::GetDataSetDef(TDataSetDef* ADsgnDSD) {
  // Null stands for the top definition here, while DsgnDSDToRuntime answers null for null.
  if (!ADsgnDSD) return runtimeDef_ ? runtimeDef_->_DataSetDef() : nullptr;
  return DsgnDSDToRuntime(ADsgnDSD);
}

TDataSetDef* TDynamicCDS::FindDataSetDef(TDataSet* ADataSet) {
  if (!runtimeDef_) return nullptr;
  // The top definition belongs to this dataset itself; any other dataset is looked up among the
  // copies by the dataset bound to them.
  if (ADataSet == this) return runtimeDef_->_DataSetDef();
  return runtimeDef_->FindCloneByDataSet(ADataSet);
}

void TDynamicCDS::SetDDId(int ADDId) {
  if (runtimeDef_) runtimeDef_->DDId = ADDId;
}

TDataSource* TDynamicCDS::DataSourceOf(TDataSetDef* ADef) {
  if (!ADef) return nullptr;
  // One data source per definition, shared by the controls that show it. The bound dataset is read
  // once, when the source is made, so the definition must be bound before the first call; a source
  // made too early would keep whatever dataset was bound then. The sources have no owner and are
  // freed by reinit and the destructor.
  auto it = sources_.find(ADef);
  if (it != sources_.end()) return it->second;
  TDataSource* src = Create<TDataSource>(nullptr);
  src->SetDataSet(ADef->BoundDataSet());
  sources_[ADef] = src;
  return src;
}

// ---- frames ------------------------------------------------------------------------

void TDynamicCDS::ReloadPickLists(const QStringList& FieldNames) {
  // Brings pick lists changed in the design definition into the run-time copy and then into the
  // controls. The XML is not touched, so it also works after the dataset has been opened.
  if (!runtimeDef_) return;
  for (const auto& clone : runtimeDef_->Clones()) {
    TDataSetDef* design = clone.first;
    TDataSetDef* copy = clone.second;
    if (!design || !copy) continue;
    for (const QString& name : FieldNames) {
      TDDField* from = design->FindField(name);
      TDDField* to = copy->FindField(name);
      // A field missing on either side, or one whose list is the same, is skipped, which spares
      // its controls a needless refresh.
      if (!from || !to || to->PickList()->ToStringList() == from->PickList()->ToStringList()) continue;
      to->PickList()->Assign(from->PickList());
      // Controls that keep their own items take them again; grids, texts
      // and lists that read the definition as they draw are redrawn.
      for (IZfdDefCtrl* ctl : controlsOfField(name, copy))
        if (ctl->ZfdCtrlKind() == TZfdCtrlKind::CheckListBox) ctl->SetDefFieldDef(to);
      // Grid columns were given the list as strings in BindGrid, so assigning the definition's
      // list does not reach them; each matching column has to be given the new strings.
      if (columnTakesPickList(to))
        forEachControl([&](TComponent* c) {
          IZfdDefCtrl* ctl = defCtrl(c);
          if (!ctl || ctl->ZfdCtrlKind() != TZfdCtrlKind::Grid || ctl->DefDataSetDef() != copy) return;
          auto* g = static_cast<IZfdDefGrid*>(ctl);
          for (int i = 0; i < g->DefColumnCount(); ++i)
            if (g->DefColumn(i)->DesignFieldName().compare(name, Qt::CaseInsensitive) == 0)
              g->DefColumn(i)->SetPickList(to->PickList()->ToStringList());
        });
      // Fields are looked up only in an open dataset; controls of a closed one have no current
      // value to redraw.
      if (TDataSet* ds = copy->BoundDataSet(); ds && ds->Active())
        if (TField* field = ds->FindField(name)) RefreshFieldCtrls(field);
    }
  }
}

void TDynamicCDS::ReloadPickListsEverywhere(const QStringList& FieldNames) {
  std::vector<TDynamicCDS*> sets;
  {
    // The lock is held just long enough to copy out this thread's datasets. The reloading itself
    // runs unlocked, so datasets on other threads can be created and destroyed meanwhile.
    LiveDataSets& live = liveDataSets();
    std::lock_guard g(live.lock);
    for (const auto& [ds, thread] : live.sets)
      if (thread == std::this_thread::get_id()) sets.push_back(ds);
  }
  // Reloading touches no dataset's life, so the list stays good on this
  // thread.
  for (TDynamicCDS* ds : sets)
    if (!ds->UsedInPrint()) ds->ReloadPickLists(FieldNames);
}

// Visits the children of a control before the control itself. The registered frames are only
// entered, never passed to proc, and a frame that is not a TWinControl is skipped.
void TDynamicCDS::forEachControl(const std::function<void(TComponent*)>& proc) const {
  std::function<void(TComponent*)> walk = [&](TComponent* c) {
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = 0; i < w->ControlCount(); ++i) walk(w->Controls(i));
    proc(c);
  };
  for (TComponent* f : frames_) {
    auto* w = dynamic_cast<TWinControl*>(f);
    if (!w) continue;
    for (int i = 0; i < w->ControlCount(); ++i) walk(w->Controls(i));
  }
}

// Must run after SetDataDef and before the first request. The fields found here decide what the
// XML asks for, so a frame added later would show fields that were never requested; that is why it
// raises then.
void TDynamicCDS::RegisterFrame(TComponent* AFrame) {
  checkDataDef();
  if (xmlGenerated_)
    raise(QStringLiteral("XML is already generated - Can not register frame after connecting to provider."));
  frames_.push_back(AFrame);
  // The index may have been built for the frames registered so far, and adding to frames_ does not
  // by itself change the tree serial.
  forgetFieldCtrls(this);
  std::function<void(TComponent*)> walk = [&](TComponent* c) {
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = 0; i < w->ControlCount(); ++i) walk(w->Controls(i));
    if (c == AFrame) return;
    IZfdDefCtrl* ctl = defCtrl(c);
    if (!ctl) return;
    // Labels, buttons and control grids name no field, so they just change to the run-time
    // definition. The other kinds also record the fields they use. Data sources and fields are
    // attached later, in SetUpFrames.
    switch (ctl->ZfdCtrlKind()) {
      case TZfdCtrlKind::Label:
      case TZfdCtrlKind::BitBtn:
      case TZfdCtrlKind::CtrlGrid:
        ctl->SetDefDataSetDef(DsgnDSDToRuntime(ctl->DefDataSetDef()));
        break;
      case TZfdCtrlKind::FieldGrid:
        UseFieldGridFields(static_cast<IZfdDefFieldGrid*>(ctl));
        break;
      case TZfdCtrlKind::Grid:
        UseGridFields(static_cast<IZfdDefGrid*>(ctl));
        break;
      default:
        useControlField(c, ctl);
    }
  };
  walk(AFrame);
}

// The name goes to UseField and AddAggField as a local variable and is written back at the end, so
// a name replaced on the way, such as that of an aggregate, is the one the control is bound to.
// This is also why it is tested for empty again after UseField.
void TDynamicCDS::useControlField(TComponent* c, IZfdDefCtrl* ctl) {
  TDataSetDef* def = DsgnDSDToRuntime(ctl->DefDataSetDef());
  ctl->SetDefDataSetDef(def);
  QString name = ctl->DefFieldName();
  if (!def || name.isEmpty()) return;
  def->UseField(name, c, ctl->DefXMLData());
  if (ctl->ZfdCtrlKind() == TZfdCtrlKind::DBText && ctl->DefAggOp() != aoNone && !name.isEmpty())
    def->AddAggField(name, c, ctl->DefAggOp(), ctl->DefXMLData());
  ctl->SetDefFieldName(name);
}

// A grid's definition becomes its run-time copy once.
static TDataSetDef* gridRuntimeDef(TDynamicCDS* cds, IZfdDefCtrl* grid) {
  // Both grid kinds keep the converted definition, so a second call finds IsRuntimeCopy set and
  // leaves the grid alone.
  TDataSetDef* def = grid->DefDataSetDef();
  if (def && !def->IsRuntimeCopy) {
    def = cds->DsgnDSDToRuntime(def);
    grid->SetDefDataSetDef(def);
  }
  return def;
}

void TDynamicCDS::UseGridFields(IZfdDefGrid* AGrid) {
  TDataSetDef* def = gridRuntimeDef(this, AGrid);
  if (!def) return;
  for (int i = 0; i < AGrid->DefColumnCount(); ++i) {
    IZfdDefColumn* col = AGrid->DefColumn(i);
    // The mark is set on the column itself. A grid passed in directly and then met again by
    // RegisterFrame does not add its fields and footer aggregates a second time.
    if (col->UsedOnce()) continue;
    col->SetUsedOnce();
    QString name = col->DesignFieldName();
    if (!name.isEmpty()) {
      def->UseField(name, dynamic_cast<TObject*>(col), col->DefXMLData());
      col->SetDesignFieldName(name);
    }
    // The column's name is read again here, after UseField has had its chance to change it, so
    // that the footer sums the field the column really shows.
    if (IZfdDefFooter* footer = col->Footer()) useFooter(footer, def, col->DesignFieldName(), dynamic_cast<TObject*>(col));
  }
}

// A footer gets its value in one of three ways: free content has a definition and field of its
// own, a plain aggregate works on the column's field in the grid's definition, and anything else
// has its field name cleared. The auxiliary content is handled after that, independently of the
// three.
void TDynamicCDS::useFooter(IZfdDefFooter* footer, TDataSetDef* gridDef, const QString& columnField,
                            TObject* column) {
  auto* self = dynamic_cast<TObject*>(footer);
  if (footer->HasFreeContent()) {
    TDataSetDef* def = DsgnDSDToRuntime(footer->DefDataSetDef());
    footer->SetDefDataSetDef(def);
    QString name = footer->DefFieldName();
    if (def && !name.isEmpty()) {
      def->UseField(name, self, footer->DefXMLData());
      if (footer->DefAggOp() != aoNone && !name.isEmpty())
        def->AddAggField(name, self, footer->DefAggOp(), footer->DefXMLData());
      footer->SetDefFieldName(name);
    }
  } else if (footer->DefAggOp() != aoNone) {
    // A copy, because the name AddAggField leaves in it is meant for the footer alone; the column
    // goes on showing its own field.
    QString name = columnField;
    gridDef->AddAggField(name, column, footer->DefAggOp(), QString());
    footer->SetDefFieldName(name);
  } else {
    footer->SetDefFieldName(QString());
  }
  if (!footer->HasAuxContent()) return;
  TDataSetDef* aux = DsgnDSDToRuntime(footer->AuxDataSetDef());
  footer->SetAuxDataSetDef(aux);
  QString name = footer->AuxFieldName();
  if (!aux || name.isEmpty()) return;
  aux->UseField(name, self, footer->AuxXMLData());
  if (footer->AuxAggOp() != aoNone && !name.isEmpty())
    aux->AddAggField(name, self, footer->AuxAggOp(), footer->AuxXMLData());
  footer->SetAuxFieldName(name);
}

void TDynamicCDS::UseFieldGridFields(IZfdDefFieldGrid* AGrid) {
  TDataSetDef* def = gridRuntimeDef(this, AGrid);
  if (!def) return;
  for (int i = 0; i < AGrid->RowCount(); ++i) {
    IZfdDefRow* row = AGrid->Row(i);
    // Same guard as for grid columns: a row records its field once, however often its grid is
    // passed in.
    if (row->UsedOnce()) continue;
    row->SetUsedOnce();
    QString name = row->DefFieldName();
    def->UseField(name, dynamic_cast<TObject*>(row), row->DefXMLData());
    row->SetDefFieldName(name);
  }
}

// Rows are looked up by the names that UseFieldGridFields wrote back, so that method has to run
// first. A row whose field is not in the definition gets null.
void TDynamicCDS::BindFieldGrid(IZfdDefFieldGrid* AGrid) {
  TDataSetDef* def = AGrid->DefDataSetDef();
  if (!def) return;
  AGrid->BindData(DataSourceOf(def), QString());
  for (int i = 0; i < AGrid->RowCount(); ++i) AGrid->Row(i)->SetDefFieldDef(def->FindField(AGrid->Row(i)->DefFieldName()));
}

void TDynamicCDS::bindFooter(IZfdDefFooter* footer, TDataSetDef* gridDef) {
  // Mirrors the cases of useFooter: free content reads from its own definition, an aggregate with
  // a name from the grid's. With neither, the footer is bound to nothing, which also clears an
  // earlier binding.
  TDataSetDef* def = footer->HasFreeContent() ? footer->DefDataSetDef()
                     : footer->DefAggOp() != aoNone && !footer->DefFieldName().isEmpty() ? gridDef
                                                                                       : nullptr;
  if (def)
    footer->BindFooter(DataSourceOf(def), footer->DefFieldName(), def->FindField(footer->DefFieldName()));
  else
    footer->BindFooter(nullptr, QString(), nullptr);
  if (footer->HasAuxContent())
    if (TDataSetDef* aux = footer->AuxDataSetDef())
      footer->BindAux(DataSourceOf(aux), footer->AuxFieldName(), aux->FindField(footer->AuxFieldName()));
}

// Gives a control its field definition and data source, and raises when the control's kind does
// not suit the field's edit style, so that a design mistake shows when the form opens and not at
// the first edit.
void TDynamicCDS::bindControl(IZfdDefCtrl* ctl) {
  TDataSetDef* def = ctl->DefDataSetDef();
  const TZfdCtrlKind kind = ctl->ZfdCtrlKind();
  if (kind == TZfdCtrlKind::Label) {
    // Labels take their text from a virtual field and need no data source. SetUpReports does the
    // same with true for print.
    ctl->SetVirtualField(runtimeDef_, labelField(runtimeDef_, ctl->DefContentId(), false));
    return;
  }
  if (kind == TZfdCtrlKind::BitBtn || kind == TZfdCtrlKind::CtrlGrid) {
    // DataSourceOf answers null for a null definition, so a button or control grid without one is
    // simply left unbound.
    ctl->BindData(DataSourceOf(def), QString());
    return;
  }
  if (kind == TZfdCtrlKind::Grid) {
    BindGrid(static_cast<IZfdDefGrid*>(ctl));
    return;
  }
  if (kind == TZfdCtrlKind::FieldGrid) {
    BindFieldGrid(static_cast<IZfdDefFieldGrid*>(ctl));
    return;
  }
  if (!def) return;
  const QString name = ctl->DefFieldName();
  // Null when the definition has no such field. The checks below are then skipped, but the control
  // is still bound by name at the end.
  TDDField* f = def->FindField(name);
  switch (kind) {
    case TZfdCtrlKind::DBEdit:
    case TZfdCtrlKind::DBMemo:
      ctl->SetDefFieldDef(f);
      if (f) {
        if (f->GetEditStyle() == desCheckList)
          raise((kind == TZfdCtrlKind::DBEdit ? QStringLiteral("DBEdit bound to a CheckList field: ")
                                              : QStringLiteral("DBMemo bound to a CheckList field: ")) +
                f->FieldName);
        checkEllipsis(f);
        if (!f->EllipsisHint.isEmpty()) ctl->SetEllipsisHint(f->EllipsisHint);
        // With desEllipsisOnly the value may come from the button alone, so typing into the
        // control is turned off. Plain desEllipsis leaves it open.
        if (f->GetEditStyle() == desEllipsisOnly) ctl->SetDefReadOnly(true);
      }
      break;
    case TZfdCtrlKind::DBListBox:
    case TZfdCtrlKind::DBRadioGroup:
    case TZfdCtrlKind::DBComboBox:
      ctl->SetDefFieldDef(f);
      if (f) {
        const TDDFieldEditStyle es = f->GetEditStyle();
        // Booleans get no exception here: they too need one of the two pick-list styles, and on
        // top of that their display values.
        if (es != desPickList && es != desPickListOnly)
          raise(kind == TZfdCtrlKind::DBListBox      ? QStringLiteral("DBListBox bound to a non-PickList field.")
                : kind == TZfdCtrlKind::DBRadioGroup ? QStringLiteral("DBRadioGroup bound to a non-PickList field.")
                                                     : QStringLiteral("DBComboBox bound to a non-PickList field."));
        if (f->DataType() == dftBoolean) checkChoices(f);
        // The combo box is held to its choices only when there is a source for them: a filled
        // list, a boolean's display values or a handler.
        if (kind == TZfdCtrlKind::DBComboBox && es == desPickListOnly &&
            (f->PickList()->Count() > 0 || f->DataType() == dftBoolean || f->OnGetPickList))
          ctl->SetChoicesOnly();
      }
      break;
    case TZfdCtrlKind::CheckListBox:
      ctl->SetDefFieldDef(f);
      if (f) {
        if (f->GetEditStyle() != desCheckList) raise(QStringLiteral("CheckListBox bound to a non-CheckList field."));
        checkChoices(f);
      }
      break;
    case TZfdCtrlKind::DBText:
    case TZfdCtrlKind::DBImage:
      // A picture holds itself to the field definition's size limit.
      ctl->SetDefFieldDef(f);
      break;
    case TZfdCtrlKind::DBLookupComboBox:
    case TZfdCtrlKind::DBLookupListBox:
      // The list comes from the field definition's lookup dataset.
      ctl->SetDefFieldDef(f);
      if (f && f->Kind() != dfkLookUp)
        raise(kind == TZfdCtrlKind::DBLookupComboBox ? QStringLiteral("DBLookupComboBox bound to a non-LookUp field.")
                                                     : QStringLiteral("DBLookupListBox bound to a non-LookUp field."));
      break;
    default:
      break;
  }
  ctl->BindData(DataSourceOf(def), name);
}

void TDynamicCDS::BindGrid(IZfdDefGrid* AGrid) {
  TDataSetDef* def = AGrid->DefDataSetDef();
  if (!def) return;
  // The grid's multi-select setting is handed to the dataset behind it. A bound dataset of another
  // class is passed over.
  if (auto* bound = dynamic_cast<TOrvaCDS*>(def->BoundDataSet())) bound->SetMSGrid(AGrid->MultiSelect());
  AGrid->BindData(DataSourceOf(def), QString());
  for (int i = 0; i < AGrid->DefColumnCount(); ++i) {
    IZfdDefColumn* col = AGrid->DefColumn(i);
    // Binding uses the name left by UseGridFields, which may differ from the one first designed.
    // The grid's own data source is set before its columns.
    col->SetDataFieldName(col->DesignFieldName());
    TDDField* f = def->FindField(col->DesignFieldName());
    col->SetDefFieldDef(f);
    if (IZfdDefFooter* footer = col->Footer()) {
      bindFooter(footer, def);
      // Aggregates are designed for a right-to-left grid.
      if (!AGrid->IsRightToLeft() && footer->DefAggOp() != aoNone && !footer->FixCap() &&
          footer->Alignment() != taCenter)
        footer->SetAlignment(footer->Alignment() == taLeftJustify ? taRightJustify : taLeftJustify);
    }
    // A column without a field definition keeps its name and footer, but has no edit style to set
    // up.
    if (!f) continue;
    const TDDFieldEditStyle es = f->GetEditStyle();
    if (f->DataType() == dftBoolean || es == desCheckList) checkChoices(f);
    // The order of the cases counts. An ellipsis style wins over the type, so a boolean with
    // desEllipsis gets the button and no list, though its display values were still checked above.
    if (isEllipsisStyle(es)) {
      checkEllipsis(f);
      col->SetEllipsisButton(true);
    } else if (f->DataType() == dftBoolean) {
      // "Yes;No" becomes the two entries "Yes" and "No", in the order written.
      col->SetPickList(f->BoolDisplayVals.split(QLatin1Char(';')));
    } else if (columnTakesPickList(f)) {
      col->SetPickList(f->PickList()->ToStringList());
    } else if (es == desCheckList) {
      col->SetEllipsisButton(true);
    }
  }
}

void TDynamicCDS::SetUpFrames() {
  // Binding may change what the index was built from, so it is dropped first and built again at
  // the next lookup.
  forgetFieldCtrls(this);
  forEachControl([this](TComponent* c) {
    if (IZfdDefCtrl* ctl = defCtrl(c)) bindControl(ctl);
  });
}

// ---- reports -----------------------------------------------------------------------

QString NormalizeExprRefs(const QString& AText) {
  // Marks references of one letter and one digit from 1 to 9 that stand alone: "a1+b2" becomes
  // "_A1_+_B2_". The ends of the text count as separators. The codes for the full stop (46) and
  // the underscore (95) are left out of the ranges, so "T.a1" and an already marked "_A1_" stay as
  // they are. "a12" also stays, because the 2 after "a1" is no separator.
  auto sep = [&](int i) {
    if (i < 0 || i >= AText.size()) return true;
    const ushort c = AText.at(i).unicode();
    return (c >= 32 && c <= 45) || c == 47 || (c >= 58 && c <= 64) || (c >= 91 && c <= 94) || c == 96 ||
           (c >= 123 && c <= 127);
  };
  auto letter = [](QChar c) { return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                                     (c >= QLatin1Char('a') && c <= QLatin1Char('z')); };
  QString out;
  for (int i = 0; i < AText.size(); ++i) {
    if (i + 1 < AText.size() && letter(AText.at(i)) && AText.at(i + 1) >= QLatin1Char('1') &&
        AText.at(i + 1) <= QLatin1Char('9') && sep(i - 1) && sep(i + 2)) {
      out += QLatin1Char('_') + AText.at(i).toUpper() + AText.at(i + 1) + QLatin1Char('_');
      // The digit has been written with its letter, so it is skipped; the loop then goes on with
      // the separator after it.
      ++i;
    } else {
      out += AText.at(i);
    }
  }
  return out;
}

namespace {

// The reference of a field in report text: "DSName.Field", or the field alone.
QString fieldRef(const TDataSetDef* def, const QString& field) {
  return def->DSName.isEmpty() ? field : def->DSName + QLatin1Char('.') + field;
}

// A variable's or row's field definition, from its own definition.
void bindVar(IZpdVar* v) {
  if (TDataSetDef* d = v->DefDataSetDef()) v->SetDefFieldDef(d->FindField(v->DefFieldName()));
}

bool readsAsNumber(const QString& s) {
  // An empty or blank text does not convert, so it counts as text and not as zero.
  bool ok = false;
  s.trimmed().toDouble(&ok);
  return ok;
}

}  // namespace

// The counterpart of RegisterFrame for reports, with the same place in the order of calls. Besides
// recording fields, it rewrites the texts of memos and expressions so that they name run-time
// fields; SetUpReports attaches the data later.
void TDynamicCDS::RegisterReport(IZpdReport* AReport) {
  checkDataDef();
  if (xmlGenerated_)
    raise(QStringLiteral("XML is already generated - Can not register report after connecting to provider."));
  reports_.push_back(AReport);
  AReport->SetDefDataSetDef(DsgnDSDToRuntime(AReport->DefDataSetDef()));
  TDataDef* rt = runtimeDef_;
  // Expressions name datasets as text, so the report is given a way to find the run-time dataset
  // behind a name.
  AReport->SetDataSetLookup([rt](const QString& name) { return rt->FindCloneDataSet(name); });
  for (int b = 0; b < AReport->BandCount(); ++b) {
    IZpdBand* band = AReport->Band(b);
    if (band->IsSubDetail()) band->SetDefDataSetDef(DsgnDSDToRuntime(band->DefDataSetDef()));
    for (int i = 0; i < band->CompCount(); ++i) {
      IZfdDefCtrl* ctl = defCtrl(band->Comp(i));
      if (!ctl) continue;
      switch (ctl->ZfdCtrlKind()) {
        case TZfdCtrlKind::PrnLabel:
          ctl->SetDefDataSetDef(DsgnDSDToRuntime(ctl->DefDataSetDef()));
          break;
        case TZfdCtrlKind::PrnDBText:
        case TZfdCtrlKind::PrnDBImage:
        case TZfdCtrlKind::PrnDBRichText:
          useControlField(band->Comp(i), ctl);
          break;
        case TZfdCtrlKind::PrnExprMemo:
          useMemo(static_cast<IZpdExprMemo*>(ctl));
          break;
        case TZfdCtrlKind::PrnExpr:
          useExpr(static_cast<IZpdExpr*>(ctl), AReport);
          break;
        case TZfdCtrlKind::PrnFieldGrid: {
          auto* g = static_cast<IZpdFieldGrid*>(ctl);
          for (int r = 0; r < g->RowCount(); ++r) {
            IZpdVar* row = g->Row(r);
            TDataSetDef* def = DsgnDSDToRuntime(row->DefDataSetDef());
            row->SetDefDataSetDef(def);
            // A row without a definition is left as designed; it has no fields to record.
            if (!def) continue;
            QString name = row->DefFieldName();
            def->UseField(name, nullptr, row->DefXMLData());
            row->SetDefFieldName(name);
          }
          break;
        }
        default:
          break;
      }
    }
  }
  // Comes after the components, when the band definitions have been changed to run-time copies,
  // because it writes the sort order into those.
  orderByGroups(AReport);
}

// Each $ in the text takes the next variable in turn and becomes a reference in braces. With one
// variable, field Id of dataset Ord, "No $ of $" becomes "No {Ord.Id} of $": the second $ finds no
// variable left and is kept as plain text.
void TDynamicCDS::useMemo(IZpdExprMemo* AMemo) {
  const QString text = AMemo->MemoText();
  QString out;
  int next = 0;
  for (QChar c : text) {
    if (c != QLatin1Char('$') || next >= AMemo->VarCount()) {
      out += c;
      continue;
    }
    IZpdVar* v = AMemo->Var(next++);
    TDataSetDef* def = DsgnDSDToRuntime(v->DefDataSetDef());
    v->SetDefDataSetDef(def);
    QString name = v->DefFieldName();
    if (def) def->UseField(name, nullptr, v->DefXMLData());
    v->SetDefFieldName(name);
    // The reference is built after UseField, so it carries the name as that call left it. Without
    // a definition the variable's bare name is used.
    out += QLatin1Char('{') + (def ? fieldRef(def, name) : name) + QLatin1Char('}');
  }
  AMemo->SetMemoText(out);
}

void TDynamicCDS::useExpr(IZpdExpr* AExpr, IZpdReport* AReport) {
  TDataSetDef* own = DsgnDSDToRuntime(AExpr->DefDataSetDef());
  AExpr->SetDefDataSetDef(own);
  // When both point to the same definition, the second is left untouched and only the first is
  // converted.
  if (TDataSetDef* second = AExpr->SecondDataSetDef(); second && second != own)
    AExpr->SetSecondDataSetDef(DsgnDSDToRuntime(second));
  const TZpdExprDesignKind kind = AExpr->DesignKind();
  // For these four kinds the first variable is the value being aggregated, so its field decides
  // whether the result is shown as a duration, and it takes over the expression's XML data.
  if ((kind == edkSum || kind == edkAvg || kind == edkMax || kind == edkMin) && AExpr->VarCount() > 0) {
    AExpr->SetIsDuration(false);
    IZpdVar* first = AExpr->Var(0);
    if (TDataSetDef* d = DsgnDSDToRuntime(first->DefDataSetDef())) {
      AExpr->SetFirstVarFieldName(first->DefFieldName());
      const TDDField* f = d->FindField(first->DefFieldName());
      AExpr->SetIsDuration(f && f->DataType() == dftDuration);
    }
    first->SetDefXMLData(AExpr->DefXMLData());
  }
  QString text = NormalizeExprRefs(AExpr->ExprText());
  for (int i = 0; i < AExpr->VarCount(); ++i) {
    IZpdVar* v = AExpr->Var(i);
    // Matches the form NormalizeExprRefs produces, a capital letter and digit between underscores;
    // an IdStr of a1 is looked for as _A1_.
    const QString ref = QLatin1Char('_') + v->IdStr().toUpper() + QLatin1Char('_');
    // A variable that the text does not mention is skipped before UseField, so it does not add a
    // field to the request.
    if (!text.contains(ref)) continue;
    QString replacement;
    if (TDataSetDef* def = DsgnDSDToRuntime(v->DefDataSetDef())) {
      v->SetDefDataSetDef(def);
      QString name = v->DefFieldName();
      def->UseField(name, nullptr, v->DefXMLData());
      v->SetDefFieldName(name);
      replacement = fieldRef(def, name);
    } else {
      // A variable without a definition stands for a constant. Numbers and texts that already
      // begin with a quote go in unchanged, anything else is quoted: 12 stays 12, while abc
      // becomes 'abc'.
      const QString fix = v->FixData();
      replacement = fix.startsWith(QLatin1Char('\'')) || readsAsNumber(fix) ? fix
                                                                           : QLatin1Char('\'') + fix + QLatin1Char('\'');
    }
    text.replace(ref, replacement);
  }
  if (AExpr->UseInMovingSum()) {
    // For a moving sum the text is registered with the report under a name, and the component then
    // shows that name in place of the text.
    AReport->RegisterExpression(AExpr->MovingSumName(), text);
    AExpr->SetExpression(AExpr->MovingSumName());
  } else {
    AExpr->SetExpression(text);
  }
}

void TDynamicCDS::orderByGroups(IZpdReport* AReport) {
  // Runs from the last band to the first because each group is put in front of the clause. With
  // groups on A and then B, B is written first and A before it, giving "A, B", so the outer group
  // sorts first, as grouping needs.
  for (int b = AReport->BandCount() - 1; b >= 0; --b) {
    IZpdBand* group = AReport->Band(b);
    if (!group->IsGroup()) continue;
    IZpdBand* master = group->GroupMaster();
    TDataSetDef* def = master && master->IsSubDetail() ? master->DefDataSetDef() : nullptr;
    if (!def) continue;
    if (!group->OrderFieldName().isEmpty()) {
      const QString expr = def->GetGroupByExpr(group->OrderFieldName());
      const QString withDir = group->Descending() ? expr + QStringLiteral(" DESC") : expr;
      // A clause that already contains the expression is kept as it is, including its direction.
      // The test is on text, so the expression also counts as present when it is part of a longer
      // one.
      if (def->OrderByClause.isEmpty())
        def->OrderByClause = withDir;
      else if (!def->OrderByClause.contains(expr))
        def->OrderByClause = withDir + QStringLiteral(", ") + def->OrderByClause;
    }
    // The column-set builder writes a fixed prefix before the field name.
    QString name = group->GroupExpression().mid(19);
    // Empty when the expression has no more than the 19 characters of the prefix; such a group
    // records no field.
    if (!name.isEmpty()) def->UseField(name, nullptr, group->DefXMLData());
  }
}

void TDynamicCDS::SetUpReports() {
  // Needs the datasets to be bound already, since it reads BoundDataSet throughout. The sub-detail
  // bands of a report are gathered in a first pass, so that an expression can find its master even
  // in a band that comes later.
  for (IZpdReport* r : reports_) {
    TDataSetDef* rdef = r->DefDataSetDef();
    r->SetDefDataSet(rdef ? rdef->BoundDataSet() : nullptr);
    std::vector<IZpdBand*> subDetails;
    for (int b = 0; b < r->BandCount(); ++b)
      if (IZpdBand* band = r->Band(b); band->IsSubDetail()) {
        band->SetDefDataSet(band->DefDataSetDef() ? band->DefDataSetDef()->BoundDataSet() : nullptr);
        subDetails.push_back(band);
      }
    for (int b = 0; b < r->BandCount(); ++b) {
      IZpdBand* band = r->Band(b);
      for (int i = 0; i < band->CompCount(); ++i) {
        IZfdDefCtrl* ctl = defCtrl(band->Comp(i));
        if (!ctl) continue;
        TDataSetDef* def = ctl->DefDataSetDef();
        switch (ctl->ZfdCtrlKind()) {
          case TZfdCtrlKind::PrnLabel:
            ctl->SetVirtualField(runtimeDef_, labelField(runtimeDef_, ctl->DefContentId(), true));
            break;
          case TZfdCtrlKind::PrnDBText:
            if (def) ctl->SetDefFieldDef(def->FindField(ctl->DefFieldName()));
            [[fallthrough]];
          case TZfdCtrlKind::PrnDBImage:
          case TZfdCtrlKind::PrnDBRichText:
            if (def) ctl->BindData(DataSourceOf(def), ctl->DefFieldName());
            break;
          case TZfdCtrlKind::PrnExprMemo: {
            auto* memo = static_cast<IZpdExprMemo*>(ctl);
            for (int v = 0; v < memo->VarCount(); ++v) bindVar(memo->Var(v));
            break;
          }
          case TZfdCtrlKind::PrnFieldGrid: {
            auto* g = static_cast<IZpdFieldGrid*>(ctl);
            for (int r = 0; r < g->RowCount(); ++r) bindVar(g->Row(r));
            break;
          }
          case TZfdCtrlKind::PrnExpr: {
            auto* expr = static_cast<IZpdExpr*>(ctl);
            const TUnitRelation ur = expr->UnitRelation();
            TDataSetDef* ud = def ? def : expr->SecondDataSetDef();
            // For these two relations the unit is read from a field of the data, taken from the
            // expression's own definition or, when it has none, from the second one.
            if ((ur == urOtherCurrBased || ur == urUnitBased) && ud && ud->BoundDataSet())
              expr->SetUnitField(ud->BoundDataSet()->FindField(expr->UnitIdFieldName()));
            // An expression on the report's own definition follows the report; otherwise it
            // follows the first sub-detail band with the same definition. If no band matches, no
            // master is set.
            if (def && def == rdef) {
              expr->SetReportMaster();
            } else {
              for (IZpdBand* sd : subDetails)
                if (def && sd->DefDataSetDef() == def) {
                  expr->SetMaster(sd);
                  break;
                }
            }
            break;
          }
          default:
            break;
        }
      }
    }
  }
}

// ---- the XML -----------------------------------------------------------------------

void TDynamicCDS::GenerateXML() {
  // Does its work at the first call and after MarkXMLStale; at other times the stored texts stay
  // as they are, so requests can call it freely.
  if (!runtimeDef_) return;
  TDataSetDef* root = runtimeDef_->_DataSetDef();
  if (!xmlGenerated_) {
    runtimeDef_->PrepareUsage();
    runtimeDef_->CheckMasterLinks();
    // Two texts are kept: the full one goes with fetches and updates, the one made with false with
    // LocateByRequest.
    xmlFull_ = runtimeDef_->GetXML(true);
    xmlMain_ = runtimeDef_->GetXML(false);
    if (!Designing() && root) {
      // The dataset is bound before frames and reports are set up, because DataSourceOf and
      // SetUpReports read the bound datasets. OnSetUpRunTime comes last and so finds the controls
      // connected.
      root->BindToDataSet(this, false);
      SetUpFrames();
      SetUpReports();
      if (OnSetUpRunTime) OnSetUpRunTime(this);
    }
  } else if (xmlStale_) {
    // Only the XML and the dataset's binding are renewed. Controls and reports keep the data
    // sources they were given the first time.
    runtimeDef_->PrepareUsage();
    xmlFull_ = runtimeDef_->GetXML(true);
    xmlMain_ = runtimeDef_->GetXML(false);
    if (!Designing() && root) root->BindToDataSet(this, true);
  }
  xmlGenerated_ = true;
  xmlStale_ = false;
}

// Does nothing before the first generation, so it cannot close registration too early.
void TDynamicCDS::RegenerateXMLIfStale() {
  if (xmlGenerated_ && xmlStale_) GenerateXML();
}

void TDynamicCDS::MarkXMLStale() { xmlStale_ = true; }

void TDynamicCDS::appendDefinition(TDOMDocument& Req, bool AWithDetails) {
  const QString& xml = AWithDetails ? xmlFull_ : xmlMain_;
  if (xml.isEmpty()) raise(QStringLiteral("No XML is generated for this combination!"));
  TDOMDocument def;
  if (!def.loadXML(xml)) raise(QStringLiteral("No XML is generated for this combination!"));
  // The clauses are applied to a document parsed afresh from the stored text, so those of one
  // request do not stay behind for the next.
  runtimeDef_->ApplyRuntimeClauses(def, AWithDetails);
  Req.documentElement().appendChild(def.documentElement());
}

QByteArray TDynamicCDS::DoGetRecordsXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, int count, int& recsOut,
                                        int options, const QString& commandText, QByteArray& params) {
  checkDataDef();
  // While designing, the definition may have been edited since the last request, so the run-time
  // copy is made again each time. This closes the dataset and has GenerateXML start from the
  // beginning.
  if (Designing()) reinit(dataDef_);
  GenerateXML();
  appendDefinition(ReqXML, true);
  return TOrvaCDS::DoGetRecordsXML(ReqXML, RepXML, count, recsOut, options, commandText, params);
}

QByteArray TDynamicCDS::DoRowRequestXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, const QByteArray& row,
                                        int requestType) {
  checkDataDef();
  if (Designing()) reinit(dataDef_);
  GenerateXML();
  appendDefinition(ReqXML, true);
  return TOrvaCDS::DoRowRequestXML(ReqXML, RepXML, row, requestType);
}

QByteArray TDynamicCDS::DoApplyUpdatesXML(TDOMDocument& ReqXML, TDOMDocument& RepXML, const QByteArray& delta,
                                          int maxErrors, int& errorCount) {
  // Unlike the two methods above, this does not rebuild the copy while designing: reinit would
  // close the dataset whose changes are being sent.
  GenerateXML();
  appendDefinition(ReqXML, true);
  return TOrvaCDS::DoApplyUpdatesXML(ReqXML, RepXML, delta, maxErrors, errorCount);
}

bool TDynamicCDS::LocateByRequest(TDOMDocument& Doc) {
  checkDataDef();
  GenerateXML();
  // Takes the text made without details, since the search is made on the main dataset.
  appendDefinition(Doc, false);
  return TOrvaCDS::LocateByRequest(Doc);
}

void TDynamicCDS::OpenOrCreate() {
  // With a provider, or once the XML exists, the dataset is opened as usual. Otherwise it is
  // created empty in memory from the definition. As that sets xmlGenerated_, a later call takes
  // the first path.
  if (!ProviderName.isEmpty() || xmlGenerated_) {
    Open();
    return;
  }
  checkDataDef();
  GenerateXML();
  CreateDataSet();
}

// ---- other operations --------------------------------------------------------------

void TDynamicCDS::SetADOTimeOut(int) {
  raise(QStringLiteral("ADOTimeOut can not be set for DynamicCDS (Set in DataSetDef)."));
}

void TDynamicCDS::ExecStaticSQL(const QString& Statement, TClientDataSet* Target, TParams* Params,
                                const QStringList& AmountColumns) {
  // Runs a statement outside the definition: it builds a small request with one DD and one DSD
  // element, sends it straight to the application server and loads the answer into Target. This
  // dataset's own records and XML are not touched.
  if (!Target) return;
  if (!AppServer) raise(QStringLiteral("Sys Error: TDynamicCDS.ExecStaticSQL - no application server"));
  checkDataDef();
  TDOMDocument req;
  req.loadXML(QStringLiteral("<RQST/>"));
  TDOMNode dd = req.documentElement().appendChild(req.createElement(QStringLiteral("DD")));
  dd.setAttribute(QStringLiteral("DDId"), runtimeDef_->DDId);
  TDOMNode dsd = dd.appendChild(req.createElement(QStringLiteral("DSD")));
  TDataSetDef* root = runtimeDef_->_DataSetDef();
  dsd.setAttribute(QStringLiteral("TableName"), root ? root->TableName : QString());
  dsd.setAttribute(QStringLiteral("StaticSQL"), Statement);
  // The amounts among the columns, named by the definition's fields and by
  // the caller: to the database a sum of money is a bare integer.
  if (root)
    for (int i = 0; i < root->Fields()->Count(); ++i) {
      const TDDField* fd = root->Fields()->GetItem(i);
      // Only stored fields are declared here; calculated and lookup fields are not columns of the
      // statement.
      if (fd->Kind() == dfkData && (fd->DataType() == dftCurrency || fd->DataType() == dftBCD))
        AddDeclaredColumn(dsd, fd->FieldName, int(fd->DataType()));
    }
  for (const QString& column : AmountColumns)
    AddDeclaredColumn(dsd, column, dftCurrency);
  AddRequestInfo(-1, req);
  // The document is turned into text after AddRequestInfo has added to it; anything put into req
  // later would not be sent.
  QString owner = XMLWireText(req.documentElement());
  QByteArray packed = Params ? Params->Pack() : QByteArray();
  int recs = 0;
  const QByteArray packet = AppServer->AS_GetRecords(ProviderName, -1, recs, 0, QString(), packed, owner);
  // Target is closed only after the server has answered, so a call that throws leaves its old data
  // in place.
  Target->Close();
  Target->SetData(packet);
}

void TDynamicCDS::CheckRequiredFields(TDataSet* DataSet) {
  // Checks the fields the definition requires before a record is posted. It stops at the first
  // empty one, moves the focus there and throws; a dataset that is not being edited, or has no
  // definition, passes.
  if (!DataSet) return;
  const TDataSetState st = DataSet->State();
  if (st != TDataSetState::dsEdit && st != TDataSetState::dsInsert) return;
  TDataSetDef* def = FindDataSetDef(DataSet);
  if (!def) return;
  for (TDDField* fd : def->Fields()->RequiredFields()) {
    TField* f = fd->BoundField();
    // Fields the dataset already treats as required are left to it. Calculated, lookup and
    // read-only fields are passed over because the user cannot fill them in.
    if (!f || f->Required() || f->FieldKind != TFieldKind::fkData || f->ReadOnly)
      continue;
    // The server fills a detail's link to its master (a new master has no
    // key yet).
    if (!fd->MasterFieldName.isEmpty())
      continue;
    // A value this edit gave it (every value of a new record counts).
    const bool changed = st == TDataSetState::dsInsert || f->OldValue() != f->Value();
    // An empty string counts as missing, just like null. A number 0 or a string of blanks counts
    // as a value.
    const bool empty = f->IsNull() || ((f->DataType() == TFieldType::ftString ||
                                        f->DataType() == TFieldType::ftWideString) &&
                                       f->AsString().isEmpty());
    if (!changed || !empty) continue;
    FocusFieldCtrl(f->FieldName);
    throw EDatabaseError(QString::fromUtf8(SRequiredText).replace(QStringLiteral("%s"), f->DisplayLabel()));
  }
}

namespace {

// The index of ds's frames, found again by walk (every control of the
// frames) when the control trees changed.
std::shared_ptr<const TFieldCtrlIndex> fieldCtrlsOf(
    const TDynamicCDS* ds, const std::function<void(const std::function<void(TComponent*)>&)>& walk) {
  // Read before the walk, so that if the trees change during it, the stored serial is already out
  // of date and the next call walks again.
  const uint64_t serial = ControlTreeSerial();
  FieldCtrlIndexes& all = fieldCtrlIndexes();
  {
    std::lock_guard g(all.lock);
    auto it = all.of.find(ds);
    if (it != all.of.end() && it->second->TreeSerial == serial)
      return it->second;
  }
  // Built without the lock, so a long walk does not hold up other threads. Two callers may both
  // build an index; the later one is stored, and each uses its own.
  auto index = std::make_shared<TFieldCtrlIndex>();
  index->TreeSerial = serial;
  walk([&](TComponent* c) {
    IZfdDefCtrl* ctl = defCtrl(c);
    if (!ctl)
      return;
    const TZfdCtrlKind kind = ctl->ZfdCtrlKind();
    if (kind == TZfdCtrlKind::Grid || kind == TZfdCtrlKind::FieldGrid)
      index->Grids.push_back(ctl);
    else if (isDataCtrl(kind))
      index->ByField[ctl->DefFieldName().toLower()].push_back(ctl);
  });
  std::lock_guard g(all.lock);
  all.of[ds] = index;
  return index;
}

}  // namespace

// Returns a list of its own, so a caller may change the controls while going through it even if
// that causes the index to be replaced. A null Def accepts controls of any definition.
std::vector<IZfdDefCtrl*> TDynamicCDS::controlsOfField(const QString& FieldName, TDataSetDef* Def) const {
  std::vector<IZfdDefCtrl*> out;
  const std::shared_ptr<const TFieldCtrlIndex> index =
      fieldCtrlsOf(this, [this](const std::function<void(TComponent*)>& proc) { forEachControl(proc); });
  auto it = index->ByField.find(FieldName.toLower());
  if (it == index->ByField.end())
    return out;
  for (IZfdDefCtrl* ctl : it->second)
    if (!Def || ctl->DefDataSetDef() == Def)
      out.push_back(ctl);
  return out;
}

void TDynamicCDS::FocusFieldCtrl(const QString& FieldName) {
  // When several controls show the field, each is made active in turn and the last on a form keeps
  // the focus. Grids are then moved to the field's column, whether or not such a control was
  // found.
  for (IZfdDefCtrl* ctl : controlsOfField(FieldName, nullptr))
    if (auto* w = dynamic_cast<TWinControl*>(ctl))
      if (TCustomForm* form = w->ParentForm()) form->SetActiveControl(w);
  const auto frames =
      fieldCtrlsOf(this, [this](const std::function<void(TComponent*)>& proc) { forEachControl(proc); });
  for (IZfdDefCtrl* ctl : frames->Grids) {
    if (ctl->ZfdCtrlKind() != TZfdCtrlKind::Grid)
      continue;
    auto* g = static_cast<IZfdDefGrid*>(ctl);
    for (int i = 0; i < g->DefColumnCount(); ++i)
      if (g->DefColumn(i)->DesignFieldName().compare(FieldName, Qt::CaseInsensitive) == 0)
        g->SelectColumnField(g->DefColumn(i));
  }
}

void TDynamicCDS::EnableFieldCtrls(const QString& FieldName, bool Enabled, TDataSetDef* DataSetDef,
                                   bool IncludeDataTexts) {
  // Turns the flags into states: 1 enabled, 0 disabled, 2 left alone. With Enabled true and
  // IncludeDataTexts false the call gets 1 and 2, so edits are enabled and DBText controls keep
  // their state.
  SetFieldCtrlsState(FieldName, Enabled ? 1 : 0, DataSetDef, IncludeDataTexts ? (Enabled ? 1 : 0) : 2);
}

void TDynamicCDS::SetFieldCtrlsState(const QString& FieldName, int State, TDataSetDef* DataSetDef,
                                     int DataTextState) {
  for (IZfdDefCtrl* ctl : controlsOfField(FieldName, DataSetDef)) {
    // DBText controls follow their own state, so captions that show data can stay readable while
    // the edits beside them are disabled.
    const int s = ctl->ZfdCtrlKind() == TZfdCtrlKind::DBText ? DataTextState : State;
    if (s == 2) continue;
    if (auto* c = dynamic_cast<TControl*>(ctl)) c->SetEnabled(s == 1);
  }
  // Columns and rows follow State alone, so with 2 there is nothing left to do for them, whatever
  // DataTextState says.
  if (State == 2) return;
  // Grid columns and field-grid rows of the field.
  auto same = [&](const QString& n) { return n.compare(FieldName, Qt::CaseInsensitive) == 0; };
  const auto frames =
      fieldCtrlsOf(this, [this](const std::function<void(TComponent*)>& proc) { forEachControl(proc); });
  for (IZfdDefCtrl* ctl : frames->Grids) {
    if (DataSetDef && ctl->DefDataSetDef() != DataSetDef)
      continue;
    if (ctl->ZfdCtrlKind() == TZfdCtrlKind::Grid) {
      auto* g = static_cast<IZfdDefGrid*>(ctl);
      for (int i = 0; i < g->DefColumnCount(); ++i)
        if (same(g->DefColumn(i)->DesignFieldName())) g->DefColumn(i)->SetDefEnabled(State == 1);
    } else if (ctl->ZfdCtrlKind() == TZfdCtrlKind::FieldGrid) {
      auto* g = static_cast<IZfdDefFieldGrid*>(ctl);
      for (int i = 0; i < g->RowCount(); ++i)
        if (same(g->Row(i)->DefFieldName())) g->Row(i)->SetDefEnabled(State == 1);
    }
  }
}

void TDynamicCDS::ExtractCompList(const TClassInfo* ComponentClass, const QString& FieldName,
                                  TDataSetDef* DataSetDef, TComponent* Parent,
                                  const std::function<bool(TComponent*)>& Filter, std::vector<TComponent*>& List) {
  // An empty FieldName accepts every field. Likewise a null class, definition, parent or filter
  // sets no limit.
  auto sameField = [&](const QString& name) {
    return FieldName.isEmpty() || name.compare(FieldName, Qt::CaseInsensitive) == 0;
  };
  // Columns and rows are interfaces, so they are first cast to components; one that is not a
  // component is passed over. The class and field tests come before Filter, which therefore sees
  // matching components only.
  auto take = [&](TObject* item, const QString& name) {
    auto* c = dynamic_cast<TComponent*>(item);
    if (!c || (ComponentClass && !c->InheritsFrom(*ComponentClass)) || !sameField(name)) return;
    if (!Filter || Filter(c)) List.push_back(c);
  };
  std::function<void(TComponent*)> walk = [&](TComponent* c) {
    if (auto* w = dynamic_cast<TWinControl*>(c))
      for (int i = 0; i < w->ControlCount(); ++i) walk(w->Controls(i));
    IZfdDefCtrl* ctl = defCtrl(c);
    if (!ctl) return;
    const bool defOk = !DataSetDef || ctl->DefDataSetDef() == DataSetDef;
    if (ctl->ZfdCtrlKind() == TZfdCtrlKind::Grid && defOk) {
      auto* g = static_cast<IZfdDefGrid*>(ctl);
      for (int i = 0; i < g->DefColumnCount(); ++i)
        take(dynamic_cast<TObject*>(g->DefColumn(i)), g->DefColumn(i)->DesignFieldName());
    } else if (ctl->ZfdCtrlKind() == TZfdCtrlKind::FieldGrid && defOk) {
      auto* g = static_cast<IZfdDefFieldGrid*>(ctl);
      for (int i = 0; i < g->RowCount(); ++i) take(dynamic_cast<TObject*>(g->Row(i)), g->Row(i)->DefFieldName());
    }
    // The class is tested after the columns and rows have been offered. Asking for a column class
    // would otherwise find nothing, as the grid holding the columns is of another class.
    if (ComponentClass && !c->InheritsFrom(*ComponentClass)) return;
    // Grids and control grids show no field of their own.
    const TZfdCtrlKind k = ctl->ZfdCtrlKind();
    const QString shown = k == TZfdCtrlKind::Grid || k == TZfdCtrlKind::CtrlGrid || k == TZfdCtrlKind::FieldGrid
                              ? QString()
                              : ctl->DefFieldName();
    // With a field name given, a grid itself drops out here because its shown name is empty,
    // though its matching columns were already taken. Without one, the grid is listed along with
    // them.
    if (!FieldName.isEmpty() && shown.compare(FieldName, Qt::CaseInsensitive) != 0) return;
    if (!defOk) return;
    if (!Filter || Filter(c)) List.push_back(c);
  };
  for (TComponent* f : frames_) {
    auto* ctl = dynamic_cast<TControl*>(f);
    // Parent is compared with the direct parent of the frame, so a frame nested deeper inside
    // Parent is not searched.
    if (Parent && (!ctl || ctl->Parent() != Parent)) continue;
    if (auto* w = dynamic_cast<TWinControl*>(f))
      for (int i = 0; i < w->ControlCount(); ++i) walk(w->Controls(i));
  }
}

void TDynamicCDS::RefreshFieldCtrls(TField* Field) {
  // Raises a field-change event on the field's dataset, so whatever is linked to it reads the
  // field again while the value itself stays the same. A null field, or one of another dataset
  // class, is ignored.
  if (auto* ds = dynamic_cast<TOrvaCDS*>(Field ? Field->DataSet() : nullptr))
    ds->DoDataEvent(TDataEvent::deFieldChange, reinterpret_cast<intptr_t>(Field));
}

// ---- binding -----------------------------------------------------------------------

void TDynamicCDS::AddCalcFieldDef(TField* AField, TDDField* AFieldDef) { addCalc(this, AField, AFieldDef); }
void TDynamicCDS::AddDecideFieldDef(TField* AField, TDDField* AFieldDef) { addDecide(this, AField, AFieldDef); }
std::unique_ptr<TAggregateField> TDynamicCDS::NewAggField() { return std::make_unique<TOrvaAggField>(); }
void TDynamicCDS::AttachRunningAggregate(TAggregateField* AField, const QString& AExpr, bool ACount) {
  attachRunning(this, AField, AExpr, ACount);
}
// Details get the nested class and not TDynamicCDS: they are bound by their part of this dataset's
// definition and need no definition, frames or XML of their own.
std::unique_ptr<TClientDataSet> TDynamicCDS::NewNestedDataSet() { return std::make_unique<TNestedOrvaCDS>(); }
// As in the nested class, the result refers to a member that the next call overwrites.
const TRuntimeClauses& TDynamicCDS::RuntimeOverrides() const { return overrides_ = overridesOf(RuntimeClauses); }
void TDynamicCDS::SetRuntimeClauses(const TRuntimeClauses& e) {
  TOrvaCDS::SetRuntimeClauses(e.WhereStr, e.OrderByStr, e.HavingStr, e.UsesStaticSQL, e.StaticSQL, e.TopRecCount,
                              e.Distinct);
}
