// Dataset definitions: marking what a query uses and its refusals, the
// master-detail tree, consumers' requests, merging of shared groups, SQL
// fragments, copies, and streaming as DFM text.
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DfmStream.h"

#include <gtest/gtest.h>

namespace {

// Exercises dataset definitions as descriptions of a query: which fields and join tables are
// marked used, what SQL comes out, and how definitions are linked, merged, copied and streamed.
// Tests build definitions under one Module, whose owner component frees whatever is left at the
// end, so a test may also free a definition early. Marking a field used pulls in what it depends
// on, such as key fields, join tables and master definitions, and missing dependencies are
// reported as EDataDefError. messageOf turns those errors into text so that the exact wording can
// be compared.
struct Module {
  TComponent* owner = Create<TComponent>(nullptr);
  ~Module() { owner->Free(); }
  TDataSetDef* Def(const char* name) {
    TDataSetDef* d = Create<TDataSetDef>(owner);
    d->SetName(QString::fromLatin1(name));
    d->DSName = QString::fromLatin1(name);
    return d;
  }
};

TDDField* addField(TDataSetDef* d, const char* name, TDDFieldDataType type = dftInteger) {
  TDDField* f = d->Fields()->Add();
  f->FieldName = QString::fromLatin1(name);
  f->SetDataType(type);
  return f;
}

// The constant "1=1" stands for a real condition, which keeps the expected FROM text short. A
// nested name gives the table that this one depends on.
TDSDJoinTable* addJoin(TDataSetDef* d, const char* table, const char* nested = "") {
  TDSDJoinTable* j = d->JoinTables()->Add();
  j->TableName = QString::fromLatin1(table);
  j->JoinExp = QStringLiteral("1=1");
  j->NestedJTName = QString::fromLatin1(nested);
  return j;
}

// An empty result means that nothing was thrown. Exceptions of other types pass through and fail
// the test.
QString messageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EDataDefError& e) {
    return e.Message;
  }
  return QString();
}

TEST(DataSetDefUsage, FieldsAndJoinTablesAreFoundByNameWhateverItsCase) {
  Module m;
  TDataSetDef* d = m.Def("dsd");
  addField(d, "tr_Tag1");
  addField(d, "tr_Tag10");
  addField(d, "tr_TagPL1");
  addJoin(d, "_Accs ac");
  // The names share a beginning and differ in case, so a prefix match would show up: "tr_Tag"
  // starts all three names and "tr_Tag100" extends one, yet both must give -1. Join tables are
  // matched with their alias, so "_Accs" alone finds nothing.
  const struct {
    const char* name;
    int index;  // -1: none
  } cases[] = {
      {"tr_Tag1", 0}, {"TR_TAG1", 0}, {"tr_tag10", 1}, {"TR_TAGpl1", 2}, {"tr_Tag", -1}, {"tr_Tag100", -1}, {"", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(d->IndexOfField(QString::fromLatin1(c.name)), c.index) << c.name;
  EXPECT_EQ(d->FindJoinTable(QStringLiteral("_ACCS AC")), d->JoinTables()->GetItem(0));
  EXPECT_EQ(d->FindJoinTable(QStringLiteral("_Accs")), nullptr);
}

TEST(DataSetDefUsage, LookupsPullTheirKeysAndJoinsTheirTables) {
  Module m;
  TDataSetDef* d = m.Def("dsd");
  addJoin(d, "_Units u");
  addField(d, "unitKey");
  TDDField* look = addField(d, "unitName", dftString);
  look->SetKind(dfkLookUp);
  // Using the lookup field also marks unitKey, because the lookup cannot be resolved without its
  // key. In the same way u_Code brings in its join table, although the two spell its name in
  // different case.
  look->KeyFields = QStringLiteral("unitKey");
  addField(d, "u_Code")->SetJoinTableName(QStringLiteral("_UNITS U"));
  d->UseFieldByName(QStringLiteral("unitName"), true);
  d->UseFieldByName(QStringLiteral("u_code"), true);
  EXPECT_TRUE(d->FindField(QStringLiteral("unitKey"))->Used());
  EXPECT_TRUE(d->FindJoinTable(QStringLiteral("_Units u"))->Used());
  EXPECT_TRUE(d->Prepared());

  look->KeyFields = QStringLiteral("unitKey;missing");
  // The field is already marked used, yet asking again repeats the check, so a KeyFields value
  // changed later is still caught.
  EXPECT_EQ(messageOf([&] { d->UseFieldByName(QStringLiteral("unitName"), true); }),
            QStringLiteral("KeyField (\"missing\") of field \"unitName\" is not defined in DataSetDef (\"dsd\")"));
  look->KeyFields.clear();
  EXPECT_EQ(messageOf([&] { d->UseFieldByName(QStringLiteral("unitName"), true); }),
            QStringLiteral("KeyFields not defined for field\"unitName\""));
  addField(d, "orphan")->SetJoinTableName(QStringLiteral("_Nowhere n"));
  EXPECT_EQ(messageOf([&] { d->UseFieldByName(QStringLiteral("orphan"), true); }),
            QStringLiteral("Join Table not found for field \"orphan\""));
}

// Only _A is needed by a used field, but it nests in _B and _B in _C, so all three must be marked,
// although _B is listed after _A. The FROM text keeps the order of the list, _C, _A, _B, and
// leaves out _Unused. The hint goes between the join kind and the word join: "inner loop join".
TEST(DataSetDefUsage, NestedJoinChainInAnyOrder) {
  Module m;
  TDataSetDef* d = m.Def("dsd");
  addJoin(d, "_C c");
  addJoin(d, "_A a", "_B b")->JoinKind = jkLeftOuter;
  addJoin(d, "_Unused x");
  addJoin(d, "_B b", "_C c")->JoinHint = QStringLiteral("loop");
  addField(d, "a_Name", dftString)->SetJoinTableName(QStringLiteral("_A a"));
  d->TableName = QStringLiteral("_T t");
  d->UseFieldByName(QStringLiteral("a_Name"), true);
  d->PrepareUsage();
  for (const char* t : {"_A a", "_B b", "_C c"}) EXPECT_TRUE(d->FindJoinTable(QString::fromLatin1(t))->Used()) << t;
  EXPECT_FALSE(d->FindJoinTable(QStringLiteral("_Unused x"))->Used());
  EXPECT_EQ(d->GetFromClause(), QStringLiteral("from _T t inner join _C c on 1=1 left outer join _A a on 1=1 "
                                               "inner loop join _B b on 1=1"));
  d->ResetUsage();
  EXPECT_FALSE(d->FindJoinTable(QStringLiteral("_A a"))->Used());
  EXPECT_FALSE(d->Prepared());
}

TEST(DataSetDefUsage, MasterDetailTree) {
  Module m;
  TDataSetDef* root = m.Def("root");
  TDataSetDef* det = m.Def("det");
  TDataSetDef* sub = m.Def("sub");
  det->SetMasterDataSetDef(root);
  sub->SetMasterDataSetDef(det);
  // root is already above sub through det, so this would close a loop. The refusal must leave root
  // without a master.
  EXPECT_EQ(messageOf([&] { root->SetMasterDataSetDef(sub); }), QStringLiteral("Circular MasterDataSetDef refrence!"));
  EXPECT_EQ(root->MasterDataSetDef(), nullptr);
  EXPECT_EQ(root->DetailCount(), 1);
  EXPECT_EQ(root->GetDetailDef(5), nullptr);

  addField(root, "k");
  addField(sub, "s");
  // Usage travels upwards: one used field in sub prepares det and root as well.
  sub->UseFieldByName(QStringLiteral("s"), true);
  EXPECT_TRUE(det->Prepared());
  EXPECT_TRUE(root->Prepared());
  // sub has no link: refused; a parameter in its where clause is a link.
  EXPECT_EQ(messageOf([&] { root->CheckMasterLinks(); }),
            QStringLiteral("No MasterFieldName is defined for any of the fields of Detail DataSetDef sub and no "
                           "WhereClause to specify the Link!"));
  sub->WhereClause = QStringLiteral("s_Det=:d_Key");
  addField(det, "d")->MasterFieldName = QStringLiteral("nope");
  EXPECT_EQ(messageOf([&] { root->CheckMasterLinks(); }), QStringLiteral("MasterFieldName not valid for field \"d\""));
  // "K" matches the field k whatever its case. With both links valid, CheckMasterLinks marks the
  // two ends as used, k in root and d in det, since the link needs both.
  det->FindField(QStringLiteral("d"))->MasterFieldName = QStringLiteral("K");
  root->CheckMasterLinks();
  EXPECT_TRUE(root->FindField(QStringLiteral("k"))->Used());
  EXPECT_TRUE(det->FindField(QStringLiteral("d"))->Used());

  // Freeing a definition detaches it from both sides.
  det->Free();
  EXPECT_EQ(root->DetailCount(), 0);
  EXPECT_EQ(sub->MasterDataSetDef(), nullptr);
}

TEST(DataSetDefUsage, ConsumersAskForFields) {
  Module m;
  TDataSetDef* d = m.Def("dsd");
  addField(d, "amount")->SQLExpr = QStringLiteral("l.amt");
  // The definition has no such field and no event supplies one, so the name comes back empty to
  // tell the caller there is nothing to use.
  QString name = QStringLiteral("none");
  d->UseField(name, nullptr, QString());
  EXPECT_TRUE(name.isEmpty());

  // Only the SQL changes: the existing definition is used unchanged.
  d->OnUseField = [](QString&, QString& sql, const TDDField*, TDataSetDef*, TObject*, const QString&, bool& changed) {
    sql = QStringLiteral("l.amt * 2");
    changed = true;
  };
  // The event alters the SQL but not the name. A field of that name exists, so it is taken as it
  // stands and the changed SQL is not written into it.
  name = QStringLiteral("amount");
  d->UseField(name, nullptr, QString());
  EXPECT_EQ(d->Fields()->Count(), 1);
  EXPECT_EQ(d->FindField(QStringLiteral("amount"))->SQLExpr, QStringLiteral("l.amt"));

  // Renamed by the event (after the definition's own, the twin): a new field.
  d->SetRuntimeEvents({}, {}, {}, {}, {},
                      TUseFieldEvent([](QString& n, QString& sql, const TDDField*, TDataSetDef*, TObject*,
                                        const QString& xml, bool& changed) {
                        n = QStringLiteral("amount_") + xml;
                        sql += QStringLiteral(" / 10");
                        changed = true;
                      }));
  name = QStringLiteral("amount");
  d->UseField(name, nullptr, QStringLiteral("Rial"));
  EXPECT_EQ(name, QStringLiteral("amount_Rial"));
  const TDDField* added = d->FindField(name);
  ASSERT_TRUE(added);
  // Each event works on the result of the one before: "l.amt" becomes "l.amt * 2" and then "l.amt
  // * 2 / 10". Because the name changed too, a second field holds this SQL, and the caller's
  // variable now carries the new name.
  EXPECT_EQ(added->SQLExpr, QStringLiteral("l.amt * 2 / 10"));
  EXPECT_TRUE(added->Used());
  EXPECT_EQ(d->Fields()->Count(), 2);
}

TEST(DataSetDefUsage, AggregateAskedTwiceIsOneField) {
  Module m;
  TDataSetDef* d = m.Def("dsd");
  TDDField* q = addField(d, "qty", dftCurrency);
  q->SetUnitRelation(urUnitBased);
  q->SetUnitIdFieldName(QStringLiteral("unitId"));
  for (int i = 0; i < 2; ++i) {
    // Set again on each pass, because AddAggField replaces it with "_Max_qty". The second pass
    // must find the field made by the first, and aoNone adds nothing, so the count stays at two:
    // qty and its aggregate.
    QString n = QStringLiteral("qty");
    d->AddAggField(n, nullptr, aoMax, QString());
    EXPECT_EQ(n, QStringLiteral("_Max_qty"));
  }
  QString none = QStringLiteral("qty");
  d->AddAggField(none, nullptr, aoNone, QString());
  EXPECT_EQ(d->Fields()->Count(), 2);
  const TDDField* a = d->FindField(QStringLiteral("_Max_qty"));
  EXPECT_EQ(a->UnitRelation(), urUnitBased);
  EXPECT_EQ(a->UnitIdFieldName(), QStringLiteral("unitId"));
  EXPECT_TRUE(a->ReadOnly);
  EXPECT_EQ(a->AggOp(), aoMax);
}

TEST(DataSetDefUsage, MergeGroupReplacesThePlaceholder) {
  Module m;
  TDataSetDef* group = m.Def("grpAcc");
  addJoin(group, "_Accs ac");
  addField(group, "ac_Code", dftString);
  addField(group, "ac_Name", dftString)->SetJoinTableName(QStringLiteral("_Accs ac"));
  TDataSetDef* d = m.Def("lines");
  addField(d, "first");
  // The placeholder is an ordinary field named after the group, in whatever case. MergeGroup
  // removes it and puts the group's fields in its place, in order, so first and last stay at the
  // ends.
  addField(d, "GRPACC");
  addField(d, "last");
  d->MergeGroup(group, true);
  QStringList names;
  for (int i = 0; i < d->Fields()->Count(); ++i) names << d->Fields()->GetItem(i)->FieldName;
  EXPECT_EQ(names, QStringList({"first", "ac_Code", "ac_Name", "last"}));
  EXPECT_TRUE(d->FindJoinTable(QStringLiteral("_accs AC")));

  // Without the join tables: refused at the field that needs one, after the
  // placeholder went and the fields before it were inserted.
  TDataSetDef* other = m.Def("other");
  addField(other, "grpAcc");
  EXPECT_EQ(messageOf([&] { other->MergeGroup(group, false); }),
            QStringLiteral("Could not find join table \"_Accs ac\" defined in DSD \"grpAcc\" in destination DSD \"other\"."));
  ASSERT_EQ(other->Fields()->Count(), 1);
  EXPECT_EQ(other->Fields()->GetItem(0)->FieldName, QStringLiteral("ac_Code"));
}

TEST(DataSetDefUsage, GroupingExpressions) {
  Module m;
  TDataSetDef* d = m.Def("dsd");
  addField(d, "plain")->CanGroup = true;
  TDDField* expr = addField(d, "expr");
  expr->CanGroup = true;
  expr->SQLExpr = QStringLiteral("a+b");
  TDDField* calc = addField(d, "calc");
  calc->CanGroup = true;
  calc->SetKind(dfkCltCalc);
  addField(d, "no");
  TDDField* off = addField(d, "off");
  off->CanGroup = true;
  off->GroupOrderDisabled = true;
  // A plain field groups by its name, and one with an expression by that expression in
  // parentheses. A disabled or unknown field gives an empty string, while a field without CanGroup
  // is an error. The client-calculated field has no SQL to group by, so it needs a GroupOrder,
  // which is then returned as it is.
  EXPECT_EQ(d->GetGroupByExpr(QStringLiteral("plain")), QStringLiteral("plain"));
  EXPECT_EQ(d->GetGroupByExpr(QStringLiteral("expr")), QStringLiteral("(a+b)"));
  EXPECT_EQ(d->GetGroupByExpr(QStringLiteral("off")), QString());
  EXPECT_EQ(d->GetGroupByExpr(QStringLiteral("missing")), QString());
  EXPECT_EQ(messageOf([&] { d->GetGroupByExpr(QStringLiteral("no")); }),
            QStringLiteral("Field \"no\" can not be used for grouping purpose!"));
  EXPECT_EQ(messageOf([&] { d->GetGroupByExpr(QStringLiteral("calc")); }),
            QStringLiteral("GroupOrder is not set for field \"calc\""));
  calc->GroupOrder = QStringLiteral("x.y");
  EXPECT_EQ(d->GetGroupByExpr(QStringLiteral("calc")), QStringLiteral("x.y"));
}

TEST(DataSetDefUsage, MemosCastAndJoinTablesRemoved) {
  Module m;
  TDataSetDef* d = m.Def("dsd");
  addJoin(d, "_N n");
  addField(d, "memo", dftMemo);
  addField(d, "ansi", dftAnsiMemo)->SQLExpr = QStringLiteral("n.txt");
  addField(d, "nName", dftString)->SetJoinTableName(QStringLiteral("_N n"));
  // The cast wraps the field's SQLExpr, or its name when it has none: memo becomes cast(memo as
  // nvarchar(4000)) and ansi uses n.txt. Type and size change with it, so memo turns into a
  // dftWideString of 4000.
  d->CastMemosToStrings();
  const TDDField* memo = d->FindField(QStringLiteral("memo"));
  EXPECT_EQ(memo->DataType(), dftWideString);
  EXPECT_EQ(memo->Size, 4000);
  EXPECT_EQ(memo->SQLExpr, QStringLiteral("cast(memo as nvarchar(4000))"));
  EXPECT_EQ(d->FindField(QStringLiteral("ansi"))->SQLExpr, QStringLiteral("cast(n.txt as varchar(8000))"));
  // Removing a join table takes along the fields that depend on it, here nName; otherwise they
  // would refer to a table that is gone.
  d->RemoveJoinTable(QStringLiteral("_N n"));
  EXPECT_FALSE(d->FindField(QStringLiteral("nName")));
  EXPECT_EQ(d->JoinTables()->Count(), 0);
  EXPECT_TRUE(d->RemoveField(QStringLiteral("MEMO")));
  EXPECT_FALSE(d->RemoveField(QStringLiteral("memo")));
}

TEST(DataSetDefUsage, ExcelColumns) {
  Module m;
  TDataSetDef* d = m.Def("dsd");
  addField(d, "acc_Code", dftString)->XL_ColName = QStringLiteral("Code");
  addField(d, "det_Name", dftString);
  addField(d, "hidden", dftString)->Visible = false;
  // A column title is matched with XL_ColName or with a prefix plus the title. "code" finds
  // acc_Code by its column name, whatever the case; "Name" finds det_Name through "det_".
  d->XL_ColPrefixes()->Add(QStringLiteral("acc_"));
  d->XL_ColPrefixes()->Add(QStringLiteral("det_"));
  QString f, p;
  d->FindXLColField(QStringLiteral("code"), f, p);
  EXPECT_EQ(f, QStringLiteral("acc_Code"));
  d->FindXLColField(QStringLiteral("Name"), f, p);
  EXPECT_EQ(f, QStringLiteral("det_Name"));
  EXPECT_EQ(d->XLUseField(QStringLiteral("hidden")), nullptr);
  EXPECT_EQ(d->XLUseField(QStringLiteral("nothing")), nullptr);
  // The event names a new field after a pattern: a copy is made and used.
  d->OnXLUseField = [](TDataSetDef*, const QString& col, QString& field, QString& pattern, QString& sql, bool& set) {
    // Returning with set left false declines the column. For Name2 the field det_Name2 does not
    // exist yet, so it is made from the pattern det_Name with the SQL given here.
    if (col != QStringLiteral("Name2")) return;
    field = QStringLiteral("det_Name2");
    pattern = QStringLiteral("det_Name");
    sql = QStringLiteral("d2.det_Name");
    set = true;
  };
  TDDField* n2 = d->XLUseField(QStringLiteral("Name2"));
  ASSERT_TRUE(n2);
  EXPECT_EQ(n2->SQLExpr, QStringLiteral("d2.det_Name"));
  EXPECT_TRUE(n2->Used());
}

TEST(DataSetDefUsage, PrivateCopiesAndTheirClones) {
  Module m;
  TDataDef* dd = Create<TDataDef>(m.owner);
  TDataSetDef* root = m.Def("root");
  root->Desc = QStringLiteral("اسناد");
  TDataSetDef* det = m.Def("lines");
  det->Desc = QStringLiteral("سطرها");
  det->SetMasterDataSetDef(root);
  addField(det, "l_Key");
  dd->SetDataSetDef(root);
  dd->DDId = 7;
  dd->VirtualFields()->AddVirtualField(QStringLiteral("دوره"), 60003, ducFree, dftString, 0, true, true);

  TDataDef* copy = Create<TDataDef>(m.owner);
  // Copies the whole definition tree, not just a reference to it. GetClone then leads from an
  // original to its copy, and the copied detail must hang under the copied root, not under the
  // original.
  copy->AssignFrom(dd);
  TDataSetDef* croot = copy->_DataSetDef();
  ASSERT_TRUE(croot);
  EXPECT_NE(croot, root);
  EXPECT_TRUE(croot->IsRuntimeCopy);
  EXPECT_EQ(copy->GetClone(root), croot);
  TDataSetDef* cdet = copy->GetClone(det);
  ASSERT_TRUE(cdet);
  EXPECT_EQ(cdet->MasterDataSetDef(), croot);
  EXPECT_EQ(cdet->Fields()->Count(), 1);
  EXPECT_EQ(copy->DDId, 7);
  EXPECT_TRUE(copy->FindVirtualField(60003));

  // Bound: clones are found by dataset and by name; nested datasets named.
  cdet->UseFieldByName(QStringLiteral("l_Key"), true);
  // The copied detail has no MasterFieldName, so the parameter in its where clause serves as the
  // link to the master.
  cdet->WhereClause = QStringLiteral("l=:k");
  TClientDataSet ds;
  croot->BindToDataSet(&ds, false);
  auto* nested = static_cast<TDataSetField*>(ds.FieldByName(QStringLiteral("lines")))->NestedDataSet();
  ASSERT_TRUE(nested);
  EXPECT_EQ(copy->FindCloneByDataSet(nested), cdet);
  EXPECT_EQ(copy->FindCloneDataSet(QStringLiteral("LINES")), nested);
  EXPECT_EQ(croot->GetDataSetDesc(nested), QStringLiteral("سطرها"));
  EXPECT_EQ(croot->GetDataSetDesc(&ds), QStringLiteral("اسناد"));

  // A clone freed on its own leaves the clone list.
  TDataSetDef* src = m.Def("src");
  TDataSetDef* extra = m.Def("extra");
  extra->SetMasterDataSetDef(croot);
  // The pair is registered by hand, so freeing the second definition of it must also remove the
  // entry; otherwise GetClone would return a dead pointer.
  copy->AddClonePair(src, extra);
  ASSERT_EQ(copy->GetClone(src), extra);
  extra->Free();
  EXPECT_EQ(copy->GetClone(src), nullptr);

  TStrings list;
  // Details follow their master with "--" in front. The third argument is a bit mask over the
  // usage controls: 0 lists both, while with the ducScrOnly bit set the ducPrnOnly detail drops
  // out. The count of 1 also shows that the list is refilled, not extended.
  ListDataSetDefs(copy, &list, 0, 7);
  EXPECT_EQ(list.ToStringList(), QStringList({"اسناد", "--سطرها"}));
  cdet->UsageCtrl = ducPrnOnly;
  ListDataSetDefs(copy, &list, 1u << ducScrOnly, 7);
  EXPECT_EQ(list.Count(), 1);
}

// A module holding definitions, written and read as DFM text.
class TTestDDModule : public TComponent {
 public:
  using TComponent::TComponent;
  // The writer learns from this method which components to put out. Passing on the owned ones, in
  // the order of creation, brings the definitions into the text.
  void GetChildren(const TGetChildProc& proc, TComponent*) override {
    for (int i = 0; i < ComponentCount(); ++i) proc(Components(i));
  }
};

TEST(DataSetDefStreaming, DefinitionsRoundTripAsDfmText) {
  // The reader creates components from the class names in the text, so the classes must be
  // registered before ReadRoot.
  RegisterDataDefClasses();
  Module m;
  auto* module = Create<TTestDDModule>(m.owner);
  module->SetName(QStringLiteral("AccDD_DM"));
  TDataDef* dd = Create<TDataDef>(module);
  dd->SetName(QStringLiteral("dd_Accs"));
  TDataSetDef* d = Create<TDataSetDef>(module);
  d->SetName(QStringLiteral("dsd_Accs"));
  // dd was created before d and so comes first in the text, with a reference to a component not
  // yet read. The reader must settle such forward references, which the check on rdd covers.
  dd->SetDataSetDef(d);
  dd->SetDesc(QStringLiteral("حسابها"));
  dd->DDId = 12;
  d->DSName = QStringLiteral("Accs");
  d->TableName = QStringLiteral("_Accs ac");
  addJoin(d, "_Users u")->JoinKind = jkLeftOuter;
  TDDField* code = addField(d, "ac_Code", dftCode);
  code->Desc = QStringLiteral("كد");
  code->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
  code->RangeInf()->RangeCtrl = drcBoth;
  code->RangeInf()->MaxCurr = Currency(100);
  code->AddPickItem(1, QStringLiteral("يك"));
  TDDField* kind = addField(d, "ac_Kind", dftBoolean);
  kind->SetUnitRelation(urNone);
  TDataSetDef* det = Create<TDataSetDef>(module);
  det->SetName(QStringLiteral("dsd_Dets"));
  det->SetMasterDataSetDef(d);

  const QString text = TDfmWriter().WriteRoot(module, nullptr);
  EXPECT_TRUE(text.contains(QStringLiteral("MasterDataSetDef = dsd_Accs"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("DataType = dftCode"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]")));
  EXPECT_FALSE(text.contains(QStringLiteral("EditStyle = desSimple")));  // defaults are not written
  EXPECT_TRUE(text.contains(QStringLiteral("SrchEditStyle = desPickListOnly")));  // read back for Booleans

  auto* back = Create<TTestDDModule>(nullptr);
  // back has no owner, and a failed ASSERT_TRUE below returns from the test at once; the guard
  // frees the module on that path too.
  struct Free {
    TComponent* c;
    ~Free() { c->Free(); }
  } freeBack{back};
  TDfmReader().ReadRoot(text, back);
  auto* rd = dynamic_cast<TDataSetDef*>(back->FindComponent(QStringLiteral("dsd_Accs")));
  auto* rdd = dynamic_cast<TDataDef*>(back->FindComponent(QStringLiteral("dd_Accs")));
  auto* rdet = dynamic_cast<TDataSetDef*>(back->FindComponent(QStringLiteral("dsd_Dets")));
  ASSERT_TRUE(rd && rdd && rdet);
  EXPECT_EQ(rdd->_DataSetDef(), rd);
  EXPECT_EQ(rdd->DDId, 12);
  EXPECT_EQ(rdet->MasterDataSetDef(), rd);
  EXPECT_EQ(rd->DetailCount(), 1);
  ASSERT_EQ(rd->Fields()->Count(), 2);
  const TDDField* rc = rd->Fields()->GetItem(0);
  EXPECT_EQ(rc->Desc, QStringLiteral("كد"));
  EXPECT_EQ(rc->DataType(), dftCode);
  EXPECT_EQ(rc->ProviderFlags, pfInUpdate | pfInWhere | pfInKey);
  EXPECT_EQ(rc->RangeInf()->RangeCtrl, drcBoth);
  EXPECT_EQ(rc->RangeInf()->MaxCurr, Currency(100));
  EXPECT_EQ(rc->PickList()->Strings(0), QStringLiteral("يك"));
  EXPECT_EQ(rd->JoinTables()->GetItem(0)->JoinKind, jkLeftOuter);
  // Writing the module that was read must give the same text again, which covers written
  // properties that have no check of their own above.
  EXPECT_EQ(TDfmWriter().WriteRoot(back, nullptr), text);
}

}  // namespace
