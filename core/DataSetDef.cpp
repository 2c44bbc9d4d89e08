/*
 * Describes a dataset as a tree of master and detail definitions, and turns it into XML for the
 * server and into the fields of a client dataset. Callers first mark the fields they need,
 * PrepareUsage and CheckMasterLinks then add what those depend on. WriteXML, WriteRuntimeClauses
 * and BindToDataSet work from that state, and the first and last skip whatever is unmarked, so
 * marking must come before them. The passes share the used marks of fields and join tables and the
 * prepared mark of a definition, which travels up to its masters. Where a published handler has a
 * run-time counterpart, the published one runs first and the other sees its changes.
 */
#include "core/DataSetDef.h"

#include "core/XMLUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/xml/DOMDocument.h"

#include <algorithm>

namespace {
const QString kDSD = QStringLiteral("DSD");

// Names compare without regard to case and without building upper-case
// copies: the lookups run many times over every field while a report is set up.
bool sameName(const QString& a, const QString& b) {
  // Comparing the lengths first rejects most unequal names without looking at a character.
  return a.size() == b.size() && QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Removing matters as much as setting: the element may have been written for an earlier send, and
// a clause dropped since then must not stay in it.
void setOrRemove(const TDOMNode& el, const QString& name, bool present, const QString& value) {
  if (present)
    el.setAttribute(name, value);
  else
    el.removeAttribute(name);
}
}  // namespace

// ---- join tables

const TEnumInfo& DSDJoinKindInfo() {
  // A local static is built at the first call, so callers do not depend on the order in which
  // translation units are initialised.
  static const TEnumInfo info{QStringLiteral("TDSDJoinKind"), {"jkInner", "jkLeftOuter", "jkRightOuter", "jkRuntime"}};
  return info;
}

VIVUR_DEFINE_CLASS(TDSDJoinTable, TCollectionItem, nullptr, [](TClassBuilder<TDSDJoinTable>& b) {
  b.Field("TableName", TPropKind::String, &TDSDJoinTable::TableName);
  b.Field("TableSQL", TPropKind::String, &TDSDJoinTable::TableSQL);
  TPropInfo& k = b.Field("JoinKind", TPropKind::Enum, &TDSDJoinTable::JoinKind).Def(jkInner);
  k.Enum = &DSDJoinKindInfo();
  b.Field("JoinExp", TPropKind::String, &TDSDJoinTable::JoinExp);
  b.Field("AlwaysJoint", TPropKind::Boolean, &TDSDJoinTable::AlwaysJoint).Def(0);
  b.Field("JoinHint", TPropKind::String, &TDSDJoinTable::JoinHint);
  b.Field("NestedJTName", TPropKind::String, &TDSDJoinTable::NestedJTName);
})

void TDSDJoinTable::Assign(const TPersistent* source) {
  // The used mark is not copied. It belongs to one usage pass and is set anew by ResetUsage and by
  // the fields that need the table.
  if (auto* s = dynamic_cast<const TDSDJoinTable*>(source)) {
    TableName = s->TableName;
    TableSQL = s->TableSQL;
    JoinKind = s->JoinKind;
    JoinExp = s->JoinExp;
    AlwaysJoint = s->AlwaysJoint;
    JoinHint = s->JoinHint;
    NestedJTName = s->NestedJTName;
    return;
  }
  TCollectionItem::Assign(source);
}

QString TDSDJoinTable::DisplayName() const { return TableName.isEmpty() ? TCollectionItem::DisplayName() : TableName; }

// Builds one join as text. With jkLeftOuter, JoinHint "loop", TableName "Dept" and JoinExp "D.Id =
// E.DeptId" the result is "left outer loop join Dept on D.Id = E.DeptId". TableSQL, when given,
// replaces the table name exactly as written, so it has to bring its own parentheses and alias.
QString TDSDJoinTable::GetJoinClause() const {
  QString s;
  switch (JoinKind) {
    case jkInner: s = QStringLiteral("inner "); break;
    case jkLeftOuter: s = QStringLiteral("left outer "); break;
    case jkRightOuter: s = QStringLiteral("right outer "); break;
    // jkRuntime has no fixed join words, so it yields an empty clause even when JoinExp is filled.
    default: return QString();
  }
  if (!JoinHint.isEmpty()) s += JoinHint + QLatin1Char(' ');
  return s + QStringLiteral("join ") + (TableSQL.isEmpty() ? TableName : TableSQL) + QStringLiteral(" on ") + JoinExp;
}

// Table name, kind and expression are written even when empty, the other two only when set. The
// kind goes out as its ordinal, which makes the order of the enumeration part of the format.
// AParent must belong to a document, because the new element is created there.
void TDSDJoinTable::WriteXML(const TDOMNode& AParent) const {
  TDOMNode jt = AParent.ownerDocument()->createElement(QStringLiteral("JT"));
  jt.setAttribute(QStringLiteral("TableName"), TableName);
  jt.setAttribute(QStringLiteral("JoinKind"), int(JoinKind));
  jt.setAttribute(QStringLiteral("JoinExp"), JoinExp);
  if (!TableSQL.isEmpty()) jt.setAttribute(QStringLiteral("TableSQL"), TableSQL);
  if (!JoinHint.isEmpty()) jt.setAttribute(QStringLiteral("JoinHint"), JoinHint);
  AParent.appendChild(jt);
}

VIVUR_DEFINE_CLASS(TDSDJoinTables, TCollection, nullptr, [](auto&) {})

TDSDJoinTables::TDSDJoinTables(TDataSetDef* owner) : TOwnedCollection<TDSDJoinTable>(owner), owner_(owner) {}

// Puts the marks back to where a usage pass starts: only tables that are always joined count as
// used.
void TDSDJoinTables::ResetUsage() {
  for (int i = 0; i < Count(); ++i) Items(i)->SetUsed(Items(i)->AlwaysJoint);
}

// The JTS element is made even if no table qualifies. Tables are taken by the same test as in
// GetFromClause, so the XML and the SQL text name the same joins once nested joins are resolved.
void TDSDJoinTables::WriteXML(const TDOMNode& AParent, TDataSetDef* def) const {
  TDOMNode jts = AParent.appendChild(AParent.ownerDocument()->createElement(QStringLiteral("JTS")));
  for (int i = 0; i < Count(); ++i) {
    TDSDJoinTable* jt = Items(i);
    if (!jt->Used() && !jt->AlwaysJoint) continue;
    // The handlers run before the table is written, so what they change in it still reaches the
    // XML. They run for tables in use only.
    if (def->OnFinalizeJT) def->OnFinalizeJT(jt, def);
    if (def->rtOnFinalizeJT_) def->rtOnFinalizeJT_(jt, def);
    jt->WriteXML(jts);
  }
}

// ---- dataset definition

VIVUR_DEFINE_CLASS(TDataSetDef, TComponent, CreatableFactory<TDataSetDef>(), [](TClassBuilder<TDataSetDef>& b) {
  b.Field("Desc", TPropKind::WideString, &TDataSetDef::Desc);
  b.Field("DSName", TPropKind::String, &TDataSetDef::DSName);
  b.Field("TableName", TPropKind::String, &TDataSetDef::TableName);
  b.Field("TableSQL", TPropKind::String, &TDataSetDef::TableSQL);
  b.Object("JoinTables", &TDataSetDef::JoinTables, TPropKind::Collection);
  b.Field("WhereClause", TPropKind::String, &TDataSetDef::WhereClause);
  b.Field("SuppressAutoMD", TPropKind::Boolean, &TDataSetDef::SuppressAutoMD).Def(0);
  b.Field("OrderByClause", TPropKind::String, &TDataSetDef::OrderByClause);
  b.Field("HavingClause", TPropKind::String, &TDataSetDef::HavingClause);
  b.Field("UsesStaticSQL", TPropKind::Boolean, &TDataSetDef::UsesStaticSQL).Def(0);
  b.Field("StaticSQL", TPropKind::String, &TDataSetDef::StaticSQL);
  b.Object("Fields", &TDataSetDef::Fields, TPropKind::Collection);
  {
    // A reference to its own class, which is still being registered here.
    TPropInfo& p = b.Info().OwnProps.emplace_back();
    p.Name = QStringLiteral("MasterDataSetDef");
    p.Kind = TPropKind::Component;
    p.ObjectClass = &b.Info();
    p.GetObject = [](const TPersistent* o) -> TPersistent* {
      return static_cast<const TDataSetDef*>(o)->MasterDataSetDef();
    };
    p.SetComponent = [](TPersistent* o, TComponent* c) {
      auto* def = dynamic_cast<TDataSetDef*>(c);
      // Null is accepted and clears the link; a component of another class is refused before
      // anything changes.
      if (c && !def) throw EPropertyError(QStringLiteral("Invalid property value"));
      // Going through the setter keeps the master's list of details in step and applies the check
      // for circles.
      static_cast<TDataSetDef*>(o)->SetMasterDataSetDef(def);
    };
  }
  TPropInfo& u = b.Field("UsageCtrl", TPropKind::Enum, &TDataSetDef::UsageCtrl).Def(ducFree);
  u.Enum = &DDUsageCtrlInfo();
  b.EventProp("OnUseField", &TDataSetDef::OnUseField);
  b.EventProp("OnAddAggField", &TDataSetDef::OnAddAggField);
  b.EventProp("OnFinalizeDSD", &TDataSetDef::OnFinalizeDSD);
  b.EventProp("OnFinalizeFD", &TDataSetDef::OnFinalizeFD);
  b.EventProp("OnFinalizeJT", &TDataSetDef::OnFinalizeJT);
  b.EventProp("OnGetUnitInf", &TDataSetDef::OnGetUnitInf);
  b.EventProp("OnXLUseField", &TDataSetDef::OnXLUseField);
  b.Object("XL_ColPrefixes", &TDataSetDef::XL_ColPrefixes);
})

TDataSetDef::TDataSetDef(TComponent* owner) : TComponent(owner), xlColPrefixes_(std::make_unique<TStrings>()) {}

// The field and join table collections do not exist until this has run, and the other methods use
// them without testing for null.
void TDataSetDef::AfterConstruction() {
  // The factories are virtual: they run once the object is whole.
  fields_ = CreateFields();
  joinTables_ = CreateJoinTables();
  TComponent::AfterConstruction();
}

// The qualified call avoids virtual dispatch, as derived parts are already gone here. If the
// clean-up has run before, it finds no details and no master left to detach.
TDataSetDef::~TDataSetDef() { TDataSetDef::BeforeDestruction(); }

// Takes this definition out of everything that points to it. The clone list comes first because it
// is reached by walking master_ up to the root, and the later steps cut that link. Details are
// detached, not deleted; their lifetime is not this object's business.
void TDataSetDef::BeforeDestruction() {
  // The clone list of the data definition whose tree holds this one.
  const TDataSetDef* root = this;
  while (root->master_) root = root->master_;
  if (TDataDef* owning = root->dataDef_)
    for (auto& p : owning->clones_) {
      // The pair stays in the list with an empty side, so removing one definition does not disturb
      // the loop or the partner's entry.
      if (p.first == this) p.first = nullptr;
      if (p.second == this) p.second = nullptr;
    }
  if (dataDef_) dataDef_->SetDataSetDef(nullptr);
  while (!details_.empty()) RemoveDetail(details_.back());
  // The master's RemoveDetail also clears master_ here, so the link is gone on both sides.
  if (master_) master_->RemoveDetail(this);
  // This dataset was made in BindToDataSet for a detail that had none. The definition owns it, so
  // pointers to it end here.
  ownNestedDataSet_.reset();
  TComponent::BeforeDestruction();
}

void TDataSetDef::Notification(TComponent* c, TOperation op) { TComponent::Notification(c, op); }

TDataSetDef* TDataSetDef::NewDataSetDef(TComponent* owner) const { return Create<TDataSetDef>(owner); }

// Copies the settings, the published handlers and the three collections. Left out are the place in
// the tree, the bound dataset, the prepared mark and the run-time handlers; CopyFrom rebuilds the
// tree, and SetRuntimeEvents has to be called for the handlers.
void TDataSetDef::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TDataSetDef*>(source);
  if (!s) {
    TComponent::Assign(source);
    return;
  }
  Desc = s->Desc;
  DSName = s->DSName;
  TableName = s->TableName;
  TableSQL = s->TableSQL;
  WhereClause = s->WhereClause;
  SuppressAutoMD = s->SuppressAutoMD;
  OrderByClause = s->OrderByClause;
  HavingClause = s->HavingClause;
  UsesStaticSQL = s->UsesStaticSQL;
  StaticSQL = s->StaticSQL;
  SQLPrefix = s->SQLPrefix;
  SQLPostfix = s->SQLPostfix;
  TopRecCount = s->TopRecCount;
  SkipRecCount = s->SkipRecCount;
  Distinct = s->Distinct;
  Tag = s->Tag;
  UsageCtrl = s->UsageCtrl;
  TimeOut = s->TimeOut;
  OnUseField = s->OnUseField;
  OnAddAggField = s->OnAddAggField;
  OnFinalizeDSD = s->OnFinalizeDSD;
  OnFinalizeFD = s->OnFinalizeFD;
  OnFinalizeJT = s->OnFinalizeJT;
  OnGetUnitInf = s->OnGetUnitInf;
  OnXLUseField = s->OnXLUseField;
  joinTables_->Assign(s->JoinTables());
  fields_->Assign(s->Fields());
  xlColPrefixes_->Assign(s->XL_ColPrefixes());
}

// Makes this a run-time copy of source, and with details a copy of the whole branch. The copies of
// the details get the same owner as this definition.
void TDataSetDef::CopyFrom(const TDataSetDef* source, bool AWithDetails) {
  IsRuntimeCopy = true;
  Assign(source);
  if (!AWithDetails) return;
  const TDataSetDef* root = this;
  while (root->master_) root = root->master_;
  for (TDataSetDef* d : source->details_) {
    TDataSetDef* nd = d->NewDataSetDef(Owner());
    // The link is made before the recursion, because the nested call finds the data definition by
    // walking up from nd. Without it the pairs of deeper levels would not be recorded.
    nd->SetMasterDataSetDef(this);
    nd->CopyFrom(d, true);
    // Recorded after the recursion, so deeper pairs stand first: for A with detail B and its
    // detail C the list gets (C, its copy), then (B, its copy). The pair for the top definition is
    // not added here.
    if (root->dataDef_) root->dataDef_->AddClonePair(d, nd);
  }
}

// Returns the first match or -1. If two fields share a name, the earlier one is found, which
// decides which definition counts after a merge.
int TDataSetDef::IndexOfField(const QString& name) const {
  for (int i = 0; i < fields_->Count(); ++i)
    if (sameName(fields_->GetItem(i)->FieldName, name)) return i;
  return -1;
}

TDDField* TDataSetDef::FindField(const QString& name) const {
  const int i = IndexOfField(name);
  return i < 0 ? nullptr : fields_->GetItem(i);
}

int TDataSetDef::IndexOfJoinTable(const QString& name) const {
  for (int i = 0; i < joinTables_->Count(); ++i)
    if (sameName(joinTables_->GetItem(i)->TableName, name)) return i;
  return -1;
}

TDSDJoinTable* TDataSetDef::FindJoinTable(const QString& name) const {
  const int i = IndexOfJoinTable(name);
  return i < 0 ? nullptr : joinTables_->GetItem(i);
}

// Moves this definition under another master, or detaches it when value is null. The way in for a
// link is this method, since AddDetail neither looks for circles nor tells a former master.
void TDataSetDef::SetMasterDataSetDef(TDataSetDef* value) {
  if (value == master_) return;
  // Starts at value itself, so a definition cannot become its own master either. The check comes
  // before any change: a refused link leaves the old one in place.
  for (TDataSetDef* m = value; m; m = m->master_)
    if (m == this) throw EDataDefError(QStringLiteral("Circular MasterDataSetDef refrence!"));
  if (master_) master_->RemoveDetail(this);
  if (value) value->AddDetail(this);
}

// An index outside the list gives null instead of an error. WriteRuntimeClauses relies on this for
// indexes it reads back from XML.
TDataSetDef* TDataSetDef::GetDetailDef(int index) const {
  return index >= 0 && index < DetailCount() ? details_[size_t(index)] : nullptr;
}

void TDataSetDef::AddDetail(TDataSetDef* detail) {
  if (std::find(details_.begin(), details_.end(), detail) == details_.end()) details_.push_back(detail);
  detail->master_ = this;
}

// The back link is cleared only if it still points here, so a detail that already has another
// master keeps it.
void TDataSetDef::RemoveDetail(TDataSetDef* detail) {
  details_.erase(std::remove(details_.begin(), details_.end(), detail), details_.end());
  if (detail->master_ == this) detail->master_ = nullptr;
}

// ---- usage

void TDataSetDef::SetPrepared(bool value) {
  // Setting the mark sets it on all masters too, since WriteXML stops at an unprepared definition
  // and would never reach a prepared detail below it. Clearing touches this definition alone.
  prepared_ = value;
  if (value)
    for (TDataSetDef* m = master_; m; m = m->master_) m->prepared_ = true;
}

// Clears the marks of this definition and the whole branch below it, but not those of its masters.
void TDataSetDef::ResetUsage() {
  prepared_ = false;
  joinTables_->ResetUsage();
  fields_->ResetUsage();
  for (TDataSetDef* d : details_) d->ResetUsage();
}

// A field without a join table name needs no join. Tables that the join itself rests on are not
// marked here; ResolveNestedJoins adds them.
void TDataSetDef::useJoinTableOf(TDDField* f) {
  if (f->JoinTableName().isEmpty()) return;
  TDSDJoinTable* jt = FindJoinTable(f->JoinTableName());
  if (!jt) throw EDataDefError(QStringLiteral("Join Table not found for field \"%1\"").arg(f->FieldName));
  jt->SetUsed(true);
}

// Marks a field and what it cannot work without: the key fields of a lookup, its join table, and
// the definition with its masters.
void TDataSetDef::markFieldUsed(TDDField* f) {
  // Set before the key fields are followed. Together with the test on k below, this ends the
  // recursion when lookups name each other as keys.
  f->used_ = true;
  if (f->Kind() == dfkLookUp) {
    if (f->KeyFields.trimmed().isEmpty())
      throw EDataDefError(QStringLiteral("KeyFields not defined for field\"%1\"").arg(f->FieldName));
    // Keys are separated by semicolons and may have blanks around them: "DeptId; OrgId" marks
    // DeptId and OrgId. Each one must be defined here, or the lookup would have no value to search
    // with.
    for (const QString& part : f->KeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString key = part.trimmed();
      TDDField* k = FindField(key);
      if (!k)
        throw EDataDefError(QStringLiteral("KeyField (\"%1\") of field \"%2\" is not defined in DataSetDef (\"%3\")")
                                .arg(key, f->FieldName, DSName));
      if (!k->used_) markFieldUsed(k);
    }
  }
  SetPrepared(true);
  useJoinTableOf(f);
}

// Setting brings in the field's dependencies; clearing drops this one mark only. Key fields, join
// tables and the prepared mark stay, as other fields may need them.
void TDataSetDef::SetFieldUsed(int index, bool value) {
  TDDField* f = fields_->GetItem(index);
  if (value)
    markFieldUsed(f);
  else
    f->used_ = false;
}

// An unknown name is ignored, unlike in UseField, which reports it by clearing the name.
void TDataSetDef::UseFieldByName(const QString& name, bool value) {
  const int i = IndexOfField(name);
  if (i >= 0) SetFieldUsed(i, value);
}

// A negative index appends. The collection owns the copy, so callers change the returned field in
// place and do not free it.
TDDField* TDataSetDef::addFieldCopy(const TDDField* from, int index) {
  TDDField* f = index < 0 ? fields_->Add() : fields_->Insert(index);
  f->Assign(from);
  return f;
}

// Marks the field a control asks for, after the handlers had a chance to replace it. AFieldName
// goes in and out: the caller must read it back, and finds it empty if the field is unknown.
void TDataSetDef::UseField(QString& AFieldName, TObject* AComp, const QString& AnXMLStr) {
  TDDField* def = FindField(AFieldName);
  if (!def) {
    AFieldName.clear();
    return;
  }
  // The handlers get a loose copy, so they can alter it freely without touching the shared
  // definition. Both work on the same copy, expression and changed flag.
  TDDField tmp(nullptr);
  tmp.Assign(def);
  QString sql = def->SQLExpr;
  bool changed = false;
  if (OnUseField) OnUseField(AFieldName, sql, &tmp, this, AComp, AnXMLStr, changed);
  if (rtOnUseField_) rtOnUseField_(AFieldName, sql, &tmp, this, AComp, AnXMLStr, changed);
  TDDField* used = def;
  // Without the flag the copy and the expression are dropped and the original is used. With it,
  // the name decides: if a handler turns "Amount" into "Amount_2", the first call adds a field of
  // that name, and later calls find and share it. In that case the new expression is ignored.
  if (changed) {
    used = FindField(AFieldName);
    if (!used) {
      used = addFieldCopy(&tmp);
      used->FieldName = AFieldName;
      used->SQLExpr = sql;
    }
  }
  markFieldUsed(used);
}

// Adds a client-side total over a field and hands its name back in AFieldName. For an unknown
// source or aoNone nothing is added and the name stays as it was.
void TDataSetDef::AddAggField(QString& AFieldName, TObject* AComp, TZfdAggOp AAggOp, const QString& AnXMLStr) {
  TDDField* src = FindField(AFieldName);
  if (!src || AAggOp == aoNone) return;
  const QString op = AggOpName(AAggOp);
  // The test relies on the order of the operations: those up to aoMin become an expression for the
  // dataset, the rest keep the bare field name for the host's running totals. Sum over "Amount"
  // gives "Sum(Amount)" named "_Sum_Amount"; MSSum gives "Amount" named "_MSSum_Amount".
  QString expr = AAggOp <= aoMin ? op + QLatin1Char('(') + AFieldName + QLatin1Char(')') : AFieldName;
  AFieldName = QLatin1Char('_') + op + QLatin1Char('_') + AFieldName;
  if (OnAddAggField) OnAddAggField(AFieldName, expr, src, this, AComp, AnXMLStr);
  if (rtOnAddAggField_) rtOnAddAggField_(AFieldName, expr, src, this, AComp, AnXMLStr);
  // Tested after the handlers, which may have changed the name. Controls that ask for the same
  // total share one field.
  if (FindField(AFieldName)) return;
  TDDField* f = fields_->Add();
  f->SetDataType(src->DataType());
  f->Size = src->Size;
  f->FieldName = AFieldName;
  f->kind_ = dfkAggregate;  // not through SetKind: designers may not, consumers may
  f->ReadOnly = true;
  // The total takes over the unit of its source, so it can be shown with the same digits and
  // abbreviation.
  f->SetUnitRelation(src->UnitRelation());
  f->unitIdFieldName_ = src->UnitIdFieldName();
  f->SetAggregate(expr, AAggOp);
  markFieldUsed(f);
}

// Finds the field behind a spreadsheet column. A field name or XL_ColName equal to the column wins
// over prefixes, and prefixes are tried in their order: with "Emp_" in the list, column "Name" can
// find "Emp_Name". No match leaves both names empty.
void TDataSetDef::FindXLColField(const QString& AColName, QString& AFieldName, QString& APatFieldName) {
  AFieldName.clear();
  for (int i = 0; i < fields_->Count() && AFieldName.isEmpty(); ++i) {
    const TDDField* f = fields_->GetItem(i);
    if (sameName(f->FieldName, AColName) || sameName(f->XL_ColName, AColName)) AFieldName = f->FieldName;
  }
  for (int p = 0; p < xlColPrefixes_->Count() && AFieldName.isEmpty(); ++p)
    if (const TDDField* f = FindField(xlColPrefixes_->Strings(p) + AColName)) AFieldName = f->FieldName;
  APatFieldName = AFieldName;
}

// Here name is the field to use and pattern the field to copy if name does not exist yet. They
// start out equal, and the handlers may set them apart. Null tells the caller that the column is
// not available, be it unknown or hidden.
TDDField* TDataSetDef::XLUseField(const QString& AColName) {
  QString name, pattern, sql;
  bool sqlSet = false;
  FindXLColField(AColName, name, pattern);
  if (OnXLUseField) OnXLUseField(this, AColName, name, pattern, sql, sqlSet);
  if (rtOnXLUseField_) rtOnXLUseField_(this, AColName, name, pattern, sql, sqlSet);
  if (name.isEmpty()) return nullptr;
  if (TDDField* f = FindField(name)) {
    if (!f->Visible) return nullptr;
    markFieldUsed(f);
    return f;
  }
  TDDField* pat = FindField(pattern);
  // The pattern is held to the same rule as a direct hit: a column derived from a hidden field is
  // refused too.
  if (!pat || !pat->Visible) return nullptr;
  TDDField* f = addFieldCopy(pat);
  f->FieldName = name;
  // The flag, not the text, decides, so a handler can also set an empty expression. Otherwise the
  // pattern's own expression stays.
  if (sqlSet) f->SQLExpr = sql;
  markFieldUsed(f);
  return f;
}

void TDataSetDef::PrepareUsage() {
  // Details go first. A field marked in a detail also prepares its masters, and useKeyFields below
  // adds keys only to a definition that is prepared by then.
  for (TDataSetDef* d : details_) d->PrepareUsage();
  for (int i = 0; i < fields_->Count(); ++i) {
    TDDField* f = fields_->GetItem(i);
    // These fields count even if no control asks for them, and marking one prepares a definition
    // that was otherwise unused.
    if (!f->used_ && (f->AlwaysUsed || f->UnitRelation() == urUsedForCurrId || f->UnitRelation() == urUsedForUnitId))
      markFieldUsed(f);
  }
  useKeyFields();
  // Goes over the used fields once more, so a join table name given after a field was marked is
  // still honoured.
  for (int i = 0; i < fields_->Count(); ++i)
    if (fields_->GetItem(i)->used_) useJoinTableOf(fields_->GetItem(i));
  ResolveNestedJoins();
}

// The server finds a changed or deleted row by its key fields alone: a
// definition that is read at all selects them, whether a control shows
// them or not. Rows grouped by the server have no key of their own, and a
// written statement selects what it selects.
void TDataSetDef::useKeyFields() {
  // Marking a key prepares the definition, so without this test an unread definition would enter
  // the request through its keys alone.
  if (!prepared_ || UsesStaticSQL)
    return;
  // The whole list is searched before any key is marked, as the aggregate may stand behind the
  // keys. IsAggregate means grouping by the server; the totals from AddAggField do not set it and
  // do not hold keys back.
  for (int i = 0; i < fields_->Count(); ++i) {
    const TDDField* f = fields_->GetItem(i);
    if (f->used_ && f->IsAggregate)
      return;
  }
  for (int i = 0; i < fields_->Count(); ++i) {
    TDDField* f = fields_->GetItem(i);
    if (!f->used_ && (f->ProviderFlags & pfInKey))
      markFieldUsed(f);
  }
}

// Marks the tables that used joins rest on, repeating until a pass adds none. With the order C, B,
// A, where A needs B and B needs C, the first pass marks B, the second C, and the third ends the
// loop. Each repeat has marked at least one more table, so even a circle comes to an end.
void TDataSetDef::ResolveNestedJoins() {
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < joinTables_->Count(); ++i) {
      const TDSDJoinTable* jt = joinTables_->GetItem(i);
      if ((!jt->Used() && !jt->AlwaysJoint) || jt->NestedJTName.isEmpty()) continue;
      TDSDJoinTable* nested = FindJoinTable(jt->NestedJTName);
      if (nested && !nested->Used()) {
        nested->SetUsed(true);
        changed = true;
      }
    }
  }
}

// Makes sure that each prepared detail is tied to its master, and marks both ends of every named
// link as used, even if no control shows them.
void TDataSetDef::CheckMasterLinks() {
  for (TDataSetDef* d : details_) d->CheckMasterLinks();
  // The top definition has nothing to link to, and a detail that is not read needs no link.
  if (!prepared_ || !master_) return;
  bool linked = false;
  for (int i = 0; i < fields_->Count(); ++i) {
    TDDField* f = fields_->GetItem(i);
    if (f->MasterFieldName.isEmpty()) continue;
    linked = true;
    TDDField* mf = master_->FindField(f->MasterFieldName);
    if (!mf) throw EDataDefError(QStringLiteral("MasterFieldName not valid for field \"%1\"").arg(f->FieldName));
    master_->markFieldUsed(mf);
    markFieldUsed(f);
  }
  const QChar colon(QLatin1Char(':'));
  // A link written by hand counts as well: a colon, as in "DeptId = :Id", is taken as a parameter.
  // Only the character is looked for, the parameter's name is not checked. SuppressAutoMD turns
  // the demand off.
  if (!linked && !SuppressAutoMD && !WhereClause.contains(colon) && !TableSQL.contains(colon) &&
      !SQLPrefix.contains(colon))
    throw EDataDefError(QStringLiteral("No MasterFieldName is defined for any of the fields of Detail DataSetDef %1 "
                                       "and no WhereClause to specify the Link!")
                            .arg(Name()));
}

// ---- SQL fragments

QString TDataSetDef::GetFromClause() {
  // Nested joins are resolved here too, so the text is complete without an earlier PrepareUsage.
  // Joins appear in the order of the collection, so a table must stand before those whose JoinExp
  // refers to it.
  QString s = QStringLiteral("from ") + (TableSQL.isEmpty() ? TableName : TableSQL);
  ResolveNestedJoins();
  for (int i = 0; i < joinTables_->Count(); ++i) {
    const TDSDJoinTable* jt = joinTables_->GetItem(i);
    if (jt->Used() || jt->AlwaysJoint) s += QLatin1Char(' ') + jt->GetJoinClause();
  }
  return s;
}

// Gives the text to group by. GroupOrder comes first, then SQLExpr in parentheses, then the plain
// name: "year(D)" becomes "(year(D))". An empty result means there is nothing to group by, either
// because the field is unknown or because GroupOrderDisabled is set.
QString TDataSetDef::GetGroupByExpr(const QString& name) const {
  const TDDField* f = FindField(name);
  if (!f) return QString();
  if (!f->CanGroup)
    throw EDataDefError(QStringLiteral("Field \"%1\" can not be used for grouping purpose!").arg(name));
  if (f->GroupOrderDisabled) return QString();
  // A field of another kind than dfkData is no column the server could group by, so it has to say
  // in GroupOrder what stands for it.
  if (f->Kind() != dfkData && f->GroupOrder.isEmpty())
    throw EDataDefError(QStringLiteral("GroupOrder is not set for field \"%1\"").arg(name));
  if (!f->GroupOrder.isEmpty()) return f->GroupOrder;
  if (!f->SQLExpr.isEmpty()) return QLatin1Char('(') + f->SQLExpr + QLatin1Char(')');
  return f->FieldName;
}

QString TDataSetDef::GetDataSetDesc(const TDataSet* ADataSet) const {
  auto* cds = dynamic_cast<const TClientDataSet*>(ADataSet);
  // A dataset that is not nested in another is taken as the one of this definition.
  if (!cds || !cds->DataSetField()) return Desc;
  const QString name = cds->DataSetField()->FieldName;
  // A nested dataset is recognised by its dataset field, which BindToDataSet names after the
  // detail's DSName. The search goes depth first, and std::function is needed because the lambda
  // calls itself.
  std::function<const TDataSetDef*(const TDataSetDef*)> find = [&](const TDataSetDef* d) -> const TDataSetDef* {
    if (sameName(d->DSName, name)) return d;
    for (const TDataSetDef* det : d->details_)
      if (const TDataSetDef* r = find(det)) return r;
    return nullptr;
  };
  const TDataSetDef* hit = find(this);
  return hit ? hit->Desc : QString();
}

// ---- merging

void TDataSetDef::MergeGroup(const TDataSetDef* AGroup, bool AMergeJoinTables) {
  // The group's component name serves as a placeholder: a field of that name marks the spot where
  // the group's fields go. Without such a field nothing is merged, not even the join tables.
  const int at = IndexOfField(AGroup->Name());
  if (at < 0) return;
  if (AMergeJoinTables) MergeJoinTables(AGroup);
  fields_->Delete(at);
  for (int i = 0; i < AGroup->Fields()->Count(); ++i) {
    const TDDField* g = AGroup->Fields()->GetItem(i);
    if (!AMergeJoinTables && !g->JoinTableName().isEmpty() && IndexOfJoinTable(g->JoinTableName()) < 0)
      throw EDataDefError(
          QStringLiteral("Could not find join table \"%1\" defined in DSD \"%2\" in destination DSD \"%3\".")
              .arg(g->JoinTableName(), AGroup->Name(), Name()));
    // The copies take the placeholder's place in their own order: with the placeholder at 2, three
    // fields land at 2, 3 and 4.
    addFieldCopy(g, at + i);
  }
}

// A table name that is already present keeps its own settings; the other definition's table is
// then left out, even if it joins differently.
void TDataSetDef::MergeJoinTables(const TDataSetDef* AOther) {
  for (int i = 0; i < AOther->JoinTables()->Count(); ++i) {
    const TDSDJoinTable* jt = AOther->JoinTables()->GetItem(i);
    if (IndexOfJoinTable(jt->TableName) < 0) joinTables_->Add()->Assign(jt);
  }
}

// Names are not compared, so a field present in both appears twice and lookups by name find the
// one that was here first.
void TDataSetDef::MergeFields(const TDataSetDef* AOther) {
  for (int i = 0; i < AOther->Fields()->Count(); ++i) addFieldCopy(AOther->Fields()->GetItem(i));
}

void TDataSetDef::MergeDef(const TDataSetDef* AOther) {
  MergeJoinTables(AOther);
  MergeFields(AOther);
}

void TDataSetDef::RemoveJoinTable(const QString& name) {
  // Runs backwards because deleting shifts the later fields down. Fields of the table go with it,
  // since marking one would fail once its join table is missing.
  for (int i = fields_->Count() - 1; i >= 0; --i)
    if (fields_->GetItem(i)->JoinTableName() == name) fields_->Delete(i);
  const int j = IndexOfJoinTable(name);
  if (j >= 0) joinTables_->Delete(j);
}

bool TDataSetDef::RemoveField(const QString& name) {
  const int i = IndexOfField(name);
  if (i < 0) return false;
  fields_->Delete(i);
  return true;
}

// Replaces memo columns by strings of limited length; text beyond the limit is cut by the cast. A
// field "Notes" without an expression becomes "cast(Notes as nvarchar(4000))", and an existing
// expression is wrapped instead. A second call changes nothing, as the types are no longer memos.
void TDataSetDef::CastMemosToStrings() {
  for (int i = 0; i < fields_->Count(); ++i) {
    TDDField* f = fields_->GetItem(i);
    if (f->Kind() != dfkData) continue;
    const QString inner = f->SQLExpr.isEmpty() ? f->FieldName : f->SQLExpr;
    if (f->DataType() == dftMemo) {
      f->SetDataType(dftWideString);
      // Size must agree with the length in the cast, so change both together.
      f->Size = 4000;
      f->SQLExpr = QStringLiteral("cast(%1 as nvarchar(4000))").arg(inner);
    } else if (f->DataType() == dftAnsiMemo) {
      f->SetDataType(dftString);
      f->Size = 8000;
      f->SQLExpr = QStringLiteral("cast(%1 as varchar(8000))").arg(inner);
    }
  }
}

// Replaces all six handlers in the whole branch; an empty one clears what was set. Details added
// later do not get them, so call this once the tree is complete.
void TDataSetDef::SetRuntimeEvents(const TFinalizeJTEvent& finalJT, const TFinalizeFDEvent& finalFD,
                                   const TFinalizeDSDEvent& finalDSD, const TAddAggFieldEvent& aggField,
                                   const TXLUseFieldEvent& xlUseField, const TUseFieldEvent& useField) {
  rtOnFinalizeJT_ = finalJT;
  rtOnFinalizeFD_ = finalFD;
  rtOnFinalizeDSD_ = finalDSD;
  rtOnAddAggField_ = aggField;
  rtOnXLUseField_ = xlUseField;
  rtOnUseField_ = useField;
  for (TDataSetDef* d : details_) d->SetRuntimeEvents(finalJT, finalFD, finalDSD, aggField, xlUseField, useField);
}

// ---- XML

void TDataSetDef::WriteXML(const TDOMNode& AParent, int AIndex, bool AWithDetails) {
  // An unprepared definition leaves out its details as well. None of them can be in use, because a
  // prepared detail prepares its masters.
  if (!prepared_) return;
  // Runs before anything is read for the element, so changes to names, tables or fields still
  // count.
  if (OnFinalizeDSD) OnFinalizeDSD(this);
  if (rtOnFinalizeDSD_) rtOnFinalizeDSD_(this);
  TDOMDocument* doc = AParent.ownerDocument();
  TDOMNode dsd = doc->createElement(kDSD);
  dsd.setAttribute(QStringLiteral("IDX"), AIndex);
  dsd.setAttribute(QStringLiteral("DSName"), DSName);
  dsd.setAttribute(QStringLiteral("TableName"), TableName);
  if (!TableSQL.isEmpty()) dsd.setAttribute(QStringLiteral("TableSQL"), TableSQL);
  if (!SQLPrefix.isEmpty()) dsd.setAttribute(QStringLiteral("SQLPrefix"), SQLPrefix);
  if (!SQLPostfix.isEmpty()) dsd.setAttribute(QStringLiteral("SQLPostfix"), SQLPostfix);
  if (TimeOut != 100) dsd.setAttribute(QStringLiteral("TimeOut"), TimeOut);
  if (joinTables_->Count() > 0) joinTables_->WriteXML(dsd, this);
  if (fields_->Count() > 0) {
    TDOMNode fds = dsd.appendChild(doc->createElement(QStringLiteral("FDS")));
    for (int i = 0; i < fields_->Count(); ++i) {
      TDDField* f = fields_->GetItem(i);
      if (!f->used_) continue;
      // Called for used fields of every kind, before the kind is tested, so calculated fields are
      // finalized too although they get no FD element.
      if (OnFinalizeFD) OnFinalizeFD(f, this);
      if (rtOnFinalizeFD_) rtOnFinalizeFD_(f, this);
      if (f->Kind() != dfkData) continue;
      TDOMNode fd = fds.appendChild(doc->createElement(QStringLiteral("FD")));
      const bool curr = f->DataType() == dftCurrency;
      // Currency has fixed digits, 19 in all with 4 decimals, whatever the definition says.
      // bindField uses the same pair, so the request and the client field agree.
      const int size = curr ? 4 : f->Size, precision = curr ? 19 : f->Precision;
      fd.setAttribute(QStringLiteral("FieldName"), f->FieldName);
      fd.setAttribute(QStringLiteral("DataType"), int(f->DataType()));
      if (size != 0) fd.setAttribute(QStringLiteral("Size"), size);
      if (precision != 0) fd.setAttribute(QStringLiteral("Precision"), precision);
      if (!f->SQLExpr.isEmpty()) fd.setAttribute(QStringLiteral("SQLExpr"), f->SQLExpr);
      if (f->ReadOnly) fd.setAttribute(QStringLiteral("ReadOnly"), "1");
      if (f->IsAggregate) fd.setAttribute(QStringLiteral("IsAggregate"), "1");
      if (!f->JoinTableName().isEmpty()) fd.setAttribute(QStringLiteral("JoinTableName"), f->JoinTableName());
      if (!f->MasterFieldName.isEmpty()) fd.setAttribute(QStringLiteral("MasterFieldName"), f->MasterFieldName);
      if (f->AutoGenerateValue() != TAutoRefreshFlag::arNone)
        fd.setAttribute(QStringLiteral("AutoGenerateValue"), int(f->AutoGenerateValue()));
      fd.setAttribute(QStringLiteral("ProviderFlags"), int(f->ProviderFlags));
    }
  }
  if (AWithDetails && !details_.empty()) {
    TDOMNode dsds = dsd.appendChild(doc->createElement(QStringLiteral("DSDS")));
    // The index is the place in details_, not a running number: if the second of three is
    // unprepared, the elements carry IDX 0 and 2. WriteRuntimeClauses finds the definition by it,
    // so the list must not change in between.
    for (int i = 0; i < DetailCount(); ++i) details_[size_t(i)]->WriteXML(dsds, i, true);
  }
  AParent.appendChild(dsd);
}

// Adds the clauses that may differ from one send to the next to an element made by WriteXML.
// Overrides of the bound dataset are taken first, then the element is brought in line.
void TDataSetDef::WriteRuntimeClauses(const TDOMNode& el, bool AWithDetails) {
  if (auto* host = dynamic_cast<IDefBoundDataSet*>(boundDataSet_)) {
    const TRuntimeClauses& ov = host->RuntimeOverrides();
    // Overrides are written into the definition itself and so remain in force for later sends
    // until replaced. Only clauses flagged as set are taken, which lets an override also empty a
    // clause.
    if (ov.WhereSet) WhereClause = ov.WhereStr;
    if (ov.OrderBySet) OrderByClause = ov.OrderByStr;
    if (ov.HavingSet) HavingClause = ov.HavingStr;
    if (ov.StaticSQLSet) {
      UsesStaticSQL = ov.UsesStaticSQL;
      StaticSQL = ov.StaticSQL;
    }
    if (ov.TopRecCountSet) TopRecCount = ov.TopRecCount;
    if (ov.DistinctSet) Distinct = ov.Distinct;
    // The dataset gets back the clauses as they now stand, its own overrides combined with the
    // definition's settings.
    TRuntimeClauses eff;
    eff.WhereStr = WhereClause;
    eff.OrderByStr = OrderByClause;
    eff.HavingStr = HavingClause;
    eff.UsesStaticSQL = UsesStaticSQL;
    eff.StaticSQL = StaticSQL;
    eff.TopRecCount = TopRecCount;
    eff.Distinct = Distinct;
    host->SetRuntimeClauses(eff);
  }
  setOrRemove(el, QStringLiteral("WhereClause"), !WhereClause.isEmpty(), WhereClause);
  setOrRemove(el, QStringLiteral("SAMD"), SuppressAutoMD, QStringLiteral("1"));
  setOrRemove(el, QStringLiteral("OrderByClause"), !OrderByClause.isEmpty(), OrderByClause);
  setOrRemove(el, QStringLiteral("HavingClause"), !HavingClause.isEmpty(), HavingClause);
  // The attribute depends on the switch, not on the text, so a stored statement that is not in use
  // is not sent.
  setOrRemove(el, QStringLiteral("StaticSQL"), UsesStaticSQL, StaticSQL);
  setOrRemove(el, QStringLiteral("TopRecCount"), TopRecCount > 0, QString::number(TopRecCount));
  setOrRemove(el, QStringLiteral("SkipRecCount"), SkipRecCount > 0, QString::number(SkipRecCount));
  setOrRemove(el, QStringLiteral("Distinct"), Distinct, QStringLiteral("1"));
  if (!AWithDetails || details_.empty()) return;
  // Only details that WriteXML put out are visited. An IDX without a matching detail is passed
  // over.
  for (const TDOMNode& n : el.selectNodes(QStringLiteral("DSDS/DSD")))
    if (TDataSetDef* d = GetDetailDef(GetXMLAttrInt(n, QStringLiteral("IDX")))) d->WriteRuntimeClauses(n, true);
}

// ---- binding

namespace {

// The field class decides how a value is held: currency as BCD, durations as floating point, and
// dates, times and both together in one class. The kind plays no part here, as bindField handles
// aggregates itself.
std::unique_ptr<TField> newFieldFor(TDDFieldDataType t) {
  switch (t) {
    case dftString:
    case dftCode: return std::make_unique<TStringField>();
    case dftWideString: return std::make_unique<TWideStringField>();
    case dftInteger: return std::make_unique<TIntegerField>();
    case dftCurrency: return std::make_unique<TBCDField>();
    case dftDate:
    case dftTime:
    case dftDateTime: return std::make_unique<TDateTimeField>();
    case dftBCD: return std::make_unique<TFMTBCDField>();
    case dftFloat:
    case dftDuration: return std::make_unique<TFloatField>();
    case dftBoolean: return std::make_unique<TBooleanField>();
    case dftBlob: return CreateFieldOfType(TFieldType::ftBlob);
    case dftMemo: return std::make_unique<TWideMemoField>();
    case dftBinary: return std::make_unique<TVarBytesField>();
    case dftAnsiMemo: return std::make_unique<TMemoField>();
    case dftLargeInt: return std::make_unique<TLargeintField>();
  }
  return nullptr;
}

TFieldKind fieldKindOf(TDDFieldKind k) {
  switch (k) {
    case dfkData: return TFieldKind::fkData;
    case dfkCltIntCalc: return TFieldKind::fkInternalCalc;
    case dfkLookUp: return TFieldKind::fkLookup;
    case dfkAggregate: return TFieldKind::fkAggregate;
    // Client, server and order calculations all become plain calculated fields in the dataset; the
    // host learns the difference from the definition in AddCalcFieldDef.
    default: return TFieldKind::fkCalculated;
  }
}

// Durations take a sign, digits and the time separators.
QString durationChars() {
  QString s = QStringLiteral("-0123456789");
  s += QLatin1Char(':');
  // The colon is accepted in any locale. A separator such as "." is added to it, giving
  // "-0123456789:.", while a separator already in the string is not repeated.
  if (!s.contains(FormatSettings().TimeSeparator)) s += FormatSettings().TimeSeparator;
  return s;
}

}  // namespace

// Creates or takes over the dataset field of one definition and gives it the definition's
// settings. Without a host, calculated and running values and OnDecideByValue are not registered
// anywhere.
void TDataSetDef::bindField(TDDField* fd, TClientDataSet* ds, IDefBoundDataSet* host, bool rebind) {
  if (fd->DataType() > dftDuration) return;
  TField* field = ds->FindField(fd->FieldName);
  // A field bound before is left alone on a rebind, so settings changed at run time survive and
  // its relays are not installed twice.
  if (rebind && field && fd->boundField_ == field) return;
  // Holds a new field until the dataset adopts it, so an error on the way frees it. It stays empty
  // for a field the dataset already had.
  std::unique_ptr<TField> made;
  if (!field) {
    if (fd->Kind() == dfkAggregate)
      made = host ? host->NewAggField() : std::make_unique<TAggregateField>();
    else
      made = newFieldFor(fd->DataType());
    field = made.get();
  }
  field->Alignment = TAlignment::taLeftJustify;
  fd->boundField_ = field;
  if (fd->Kind() == dfkAggregate && !dynamic_cast<TAggregateField*>(field))
    throw EDataDefError(QStringLiteral("Field \"%1\" should be an aggregate field.").arg(fd->FieldName));
  if (fd->Kind() != dfkAggregate) {
    const bool curr = fd->DataType() == dftCurrency;
    const int size = curr ? 4 : fd->Size, precision = curr ? 19 : fd->Precision;
    if (fd->DataType() == dftDuration) field->ValidChars = durationChars();
    switch (fd->DataType()) {
      case dftString: case dftWideString: case dftCurrency: case dftBCD: case dftBinary: case dftCode:
        field->Size = size;
        break;
      default:
        break;
    }
    if (fd->DataType() == dftBCD || curr) field->Precision = precision;
  }
  field->FieldName = fd->FieldName;
  field->SetDisplayLabel(fd->Desc);
  // A field the definition hides is no column of a grid that shows the
  // dataset's fields by default.
  field->Visible = fd->Visible;
  field->ReadOnly = fd->ReadOnly;
  // Asks the user only for what the user has to supply. A value generated by the server or taken
  // from the master may still be missing when the record is checked.
  field->SetRequired(fd->Required() && fd->AutoGenerateValue() == TAutoRefreshFlag::arNone &&
                     fd->MasterFieldName.isEmpty());
  if (auto* b = dynamic_cast<TBooleanField*>(field)) b->SetDisplayValues(fd->BoolDisplayVals);
  field->FieldKind = fieldKindOf(fd->Kind());
  if (fd->Kind() == dfkLookUp) {
    field->KeyFields = fd->KeyFields;
    field->LookupDataSet = fd->LookupDataSet;
    field->LookupKeyFields = fd->LookupKeyFields;
    field->LookupResultField = fd->LookupResultField;
  }
  if (fd->Kind() == dfkAggregate) {
    auto* agg = static_cast<TAggregateField*>(field);
    // Ordinary totals are worked out by the dataset from their expression, and one already set on
    // the field is kept. The two MS operations are worked out by the host, so the field's own
    // expression is cleared.
    if (fd->AggOp() != aoMSSum && fd->AggOp() != aoMSCount) {
      if (agg->Expression.isEmpty()) agg->Expression = fd->AggExpr();
      agg->Active = true;
    } else {
      agg->GroupingLevel = -1;
      agg->IndexName = QStringLiteral("NoIndexPlease");
      agg->Expression.clear();
      if (host) host->AttachRunningAggregate(agg, fd->AggExpr(), fd->AggOp() == aoMSCount);
    }
    ds->SetAggregatesActive(true);
  }
  if (host && (fd->Kind() == dfkCltCalc || fd->Kind() == dfkSrvCalc || fd->Kind() == dfkOrder ||
               fd->Kind() == dfkCltIntCalc))
    host->AddCalcFieldDef(field, fd);
  // The field is handed over only after its name, kind and size are set. The raw pointer is still
  // used below, now with the dataset as owner.
  if (made) ds->AdoptField(std::move(made));
  fd->installRelays();
  // The limit is defined in kilobytes and the field wants bytes: 64 becomes 65536, and 0 stays 0.
  if (field->IsBlob()) field->MaxBlobSize = fd->RangeInf()->MaxBlobSizeKB * 1024;
  if (fd->OnDecideByValue && host && !host->UsedInPrint()) host->AddDecideFieldDef(field, fd);
}

void TDataSetDef::BindToDataSet(TClientDataSet* ADataSet, bool ARebind) {
  // Remembered for WriteRuntimeClauses, which later asks this dataset for its overrides.
  boundDataSet_ = ADataSet;
  auto* host = dynamic_cast<IDefBoundDataSet*>(ADataSet);
  for (int i = 0; i < fields_->Count(); ++i) {
    TDDField* fd = fields_->GetItem(i);
    if (fd->used_) bindField(fd, ADataSet, host, ARebind);
  }
  // Needs its own pass, because the field that holds the unit id may stand behind the field that
  // uses it and must be bound first.
  for (int i = 0; i < fields_->Count(); ++i) {
    TDDField* fd = fields_->GetItem(i);
    if (!fd->used_ || (fd->UnitRelation() != urOtherCurrBased && fd->UnitRelation() != urUnitBased)) continue;
    if (ARebind && fd->unitIdField_) continue;
    fd->unitIdField_ = ADataSet->FindField(fd->UnitIdFieldName());
  }
  for (TDataSetDef* det : details_) {
    if (!det->prepared_) continue;
    auto* dsf = dynamic_cast<TDataSetField*>(ADataSet->FindField(det->DSName));
    if (!dsf) {
      // Tells a field of the wrong class, which is an error, from a missing one, which is simply
      // added.
      if (ADataSet->FindField(det->DSName))
        throw EDataDefError(QStringLiteral("Field \"%1\" should be a dataset field.").arg(det->DSName));
      dsf = ADataSet->AddField<TDataSetField>(det->DSName);
    }
    TClientDataSet* nested = dsf->NestedDataSet();
    if (!nested) {
      // The detail definition owns the dataset it makes here, so it must outlive the use of the
      // nested data. A dataset that was already there keeps its owner.
      det->ownNestedDataSet_ = host ? host->NewNestedDataSet() : std::make_unique<TClientDataSet>();
      nested = det->ownNestedDataSet_.get();
      nested->SetDataSetField(dsf);
    }
    auto* nestedHost = dynamic_cast<IDefBoundDataSet*>(nested);
    // Must come before the nested binding, because bindField reads the mark to decide about
    // OnDecideByValue.
    if (host && nestedHost) nestedHost->SetUsedInPrint(host->UsedInPrint());
    det->BindToDataSet(nested, ARebind);
  }
}

// Finds the decimals and abbreviation for a value. The definition's handler is asked first, then
// the application object, then the master in the same way; if none answers, the result is 0 and an
// empty string.
void TDataSetDef::GetUnitInf(TDataSet* ADataSet, TField* AField, QString& AUnitStr, int& AUnitDecDigits,
                             const QString& XMLData, TField* AUnitIdField, TUnitRelation AUnitRelation) {
  AUnitDecDigits = 0;
  AUnitStr.clear();
  // -1 stands for an unknown unit. The application is then not asked for a currency or measure,
  // and the question passes to the master.
  int unitId = AUnitIdField ? AUnitIdField->AsInteger() : -1;
  TUnitRelation relation = AUnitRelation;
  bool handled = false;
  if (OnGetUnitInf) OnGetUnitInf(this, ADataSet, AField, relation, unitId, XMLData, AUnitDecDigits, AUnitStr, handled);
  if (handled) return;
  if (IDDAppServices* app = DDAppServices()) {
    switch (relation) {
      case urMainCurrBased:
        app->GetMainCurrInf(AUnitDecDigits, AUnitStr);
        handled = true;
        break;
      case urOtherCurrBased:
        if (unitId != -1) {
          app->GetCurrUnitInf(unitId, AUnitDecDigits, AUnitStr);
          handled = true;
        }
        break;
      case urUnitBased:
        if (unitId != -1) {
          app->GetMeasureUnitInf(unitId, AUnitDecDigits, AUnitStr);
          handled = true;
        }
        break;
      // Fields without a unit are settled here with no decimals and no text, so the masters are
      // not asked.
      default:
        AUnitDecDigits = 0;
        AUnitStr.clear();
        handled = true;
        break;
    }
  }
  // The master reads the id from the field again but gets the relation as it stands here.
  if (!handled && master_)
    master_->GetUnitInf(ADataSet, AField, AUnitStr, AUnitDecDigits, XMLData, AUnitIdField, relation);
}

// ---- list search

namespace {
TListSearchHandler& listSearchHandler() {
  static TListSearchHandler handler;
  return handler;
}
}  // namespace

// One handler serves the whole program; setting a new one replaces it, and an empty one turns the
// search off.
void SetListSearchHandler(TListSearchHandler handler) { listSearchHandler() = std::move(handler); }

// Passes the request on without using the definition's own state, and does nothing while no
// handler is set.
void TDataSetDef::ShowListSearch(TObject* Sender, QChar ACh, const QString& ACaption) {
  if (listSearchHandler())
    listSearchHandler()(Sender, ACh, ACaption);
}
