// The definition XML: what the use-marking puts in, the attributes written
// and their order, nested details with their positions, aggregates and the
// send-time clauses a bound dataset overrides.
#include "core/DataSetDef.h"
#include "core/tests/DefTestHost.h"
#include "platform/data/ClientDataSet.h"
#include "platform/xml/DOMDocument.h"

#include <gtest/gtest.h>

namespace {

// Returns the new field so that a caller can set one more property in the same statement. What it
// leaves alone keeps its default: v_Num, for one, is written with no Size and with ProviderFlags
// 3.
TDDField* addXmlField(TDataSetDef* d, const char* name, TDDFieldDataType type) {
  TDDField* f = d->Fields()->Add();
  f->FieldName = QString::fromLatin1(name);
  f->SetDataType(type);
  return f;
}

// Joins are written in the order they are added here, so moving a call moves its JT element in the
// golden text.
TDSDJoinTable* addXmlJoin(TDataSetDef* d, const char* table, TDSDJoinKind kind, const char* exp) {
  TDSDJoinTable* j = d->JoinTables()->Add();
  j->TableName = QString::fromLatin1(table);
  j->JoinKind = kind;
  j->JoinExp = QString::fromLatin1(exp);
  return j;
}

// A voucher list with its lines (which have tags), notes and attachments.
struct VoucherDefs {
  // The other components are created with the module as their owner, and the destructor frees the
  // module alone. It has to stay the first member: members are initialised in declaration order
  // and the rest need its pointer.
  TComponent* module = Create<TComponent>(nullptr);
  TDataDef* dd = Create<TDataDef>(module);
  TDataSetDef* vch = Create<TDataSetDef>(module);
  TDataSetDef* lines = Create<TDataSetDef>(module);
  TDataSetDef* tags = Create<TDataSetDef>(module);
  TDataSetDef* notes = Create<TDataSetDef>(module);
  TDataSetDef* atts = Create<TDataSetDef>(module);

  VoucherDefs() {
    // The id and the provider options each become an attribute of the DD element. The test with
    // empty lists sets neither and gets UpdateMode alone.
    dd->DDId = 125;
    dd->SendProviderOptions = true;
    dd->SetDataSetDef(vch);
    vch->SetName(QStringLiteral("dsd_Vch"));
    vch->DSName = QStringLiteral("Vouchers");
    vch->TableName = QStringLiteral("_Vouchers v");
    vch->SQLPrefix = QStringLiteral("declare @det_Key int select @det_Key=:det_Key");
    vch->TimeOut = 200;
    // GetXML does not write this clause, so the golden text has no WhereClause. It is added to the
    // parsed document later, by ApplyRuntimeClauses.
    vch->WhereClause = QStringLiteral("where v.v_Date>=:FromDate");
    addXmlJoin(vch, "_Users ui", jkLeftOuter, "ui.u_Key=v.v_UserKey")->JoinHint = QStringLiteral("hash");
    // No field names this join table, so AlwaysJoint is what keeps it in the XML.
    addXmlJoin(vch, "_Departments dp", jkInner, "dp.dp_Key=v.v_DepKey")->AlwaysJoint = true;
    // The field ac_Name brings this join in, and the nested name in turn brings in _AccGroups,
    // which no field refers to. The nested name repeats the other join's TableName in full, alias
    // included.
    addXmlJoin(vch, "_Accs ac", jkInner, "ac.ac_Key=v.v_AccKey")->NestedJTName = QStringLiteral("_AccGroups ag");
    // No field refers to this runtime join, and the golden text has no element for it.
    addXmlJoin(vch, "_Projects pj", jkRuntime, "pj.pj_Key=v.v_PrjKey");
    TDSDJoinTable* ag = addXmlJoin(vch, "_AccGroups ag", jkLeftOuter, "ag.ag_Key=ac.ac_GroupKey");
    ag->TableSQL = QStringLiteral("(select * from _AccGroups) ag");
    TDDField* key = addXmlField(vch, "v_Key", dftInteger);
    // The three flags together are written as ProviderFlags 7, against the 3 of a field whose
    // flags are left alone.
    key->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
    key->SetAutoGenerateValue(TAutoRefreshFlag::arAutoInc);
    addXmlField(vch, "v_Num", dftInteger)->AlwaysUsed = true;
    addXmlField(vch, "v_Desc", dftWideString)->Size = 200;
    TDDField* amount = addXmlField(vch, "v_Amount", dftCurrency);
    // Neither this size nor the precision reaches the XML: a currency field is written with Size 4
    // and Precision 19, just like v_LineSum and vl_Amount, which set neither.
    amount->Size = 8;
    amount->Precision = 10;
    TDDField* user = addXmlField(vch, "u_Name", dftString);
    user->SetJoinTableName(QStringLiteral("_Users ui"));
    user->SQLExpr = QStringLiteral("ui.u_Name");
    user->ReadOnly = true;
    addXmlField(vch, "ac_Name", dftString)->SetJoinTableName(QStringLiteral("_Accs ac"));
    TDDField* sum = addXmlField(vch, "v_LineSum", dftCurrency);
    sum->IsAggregate = true;
    sum->SQLExpr = QStringLiteral("sum(vl.vl_Amount)");
    // An order field can be marked as used and is still finalised, but it gets no FD element.
    addXmlField(vch, "v_Row", dftInteger)->SetKind(dfkOrder);
    addXmlField(vch, "v_Unused", dftInteger);
    // Zero flags are a value of their own: the attribute is written as 0 and is neither dropped
    // nor replaced by the default of 3.
    addXmlField(vch, "v_Flags", dftInteger)->ProviderFlags = 0;

    lines->SetName(QStringLiteral("dsd_Lines"));
    lines->DSName = QStringLiteral("Lines");
    lines->TableName = QStringLiteral("_VoucherLines vl");
    // Lines, notes and attachments are linked to the vouchers in this order, which gives them
    // positions 0, 1 and 2. The position is what the IDX attribute carries.
    lines->SetMasterDataSetDef(vch);
    // The use-marking asks for vl_Amount only, yet vl_Key is in the golden text: it is this
    // dataset's key and the field the tags link to.
    addXmlField(lines, "vl_Key", dftInteger)->ProviderFlags = 7;
    addXmlField(lines, "vl_VchKey", dftInteger)->MasterFieldName = QStringLiteral("v_Key");
    addXmlField(lines, "vl_Amount", dftCurrency);

    tags->SetName(QStringLiteral("dsd_Tags"));
    tags->DSName = QStringLiteral("LineTags");
    tags->TableName = QStringLiteral("_LineTags");
    tags->SetMasterDataSetDef(lines);
    addXmlField(tags, "lt_LineKey", dftInteger)->MasterFieldName = QStringLiteral("vl_Key");
    addXmlField(tags, "lt_Tag", dftString)->Size = 20;

    notes->SetName(QStringLiteral("dsd_Notes"));
    notes->DSName = QStringLiteral("Notes");
    notes->TableName = QStringLiteral("_Notes");
    notes->SetMasterDataSetDef(vch);
    // Nothing asks for this field, so the whole notes detail is left out. Its position is not
    // reused: the IDX values go from 0 for the lines to 2 for the attachments.
    addXmlField(notes, "n_Text", dftMemo);

    atts->SetName(QStringLiteral("dsd_Atts"));
    atts->DSName = QStringLiteral("Atts");
    atts->TableName = QStringLiteral("_Atts");
    atts->WhereClause = QStringLiteral("at_VchKey=:v_Key");
    atts->SetMasterDataSetDef(vch);
    // Use never touches the attachments, so this flag alone keeps the detail and its one field in
    // the XML.
    addXmlField(atts, "at_Key", dftInteger)->AlwaysUsed = true;
  }
  ~VoucherDefs() { module->Free(); }

  // What a list screen asks for.
  void Use() {
    // Starts from a clean marking, so the result depends on the names below and on what the
    // definition itself always keeps, such as v_Num.
    dd->ResetUsage();
    for (const char* n : {"v_Key", "v_Desc", "v_Amount", "u_Name", "ac_Name", "v_LineSum", "v_Row", "v_Flags"})
      vch->UseFieldByName(QString::fromLatin1(n), true);
    // The aggregate over v_Amount becomes a field named _Sum_v_Amount, which the golden test looks
    // up by that name.
    QString agg = QStringLiteral("v_Amount");
    vch->AddAggField(agg, nullptr, aoSum, QString());
    lines->UseFieldByName(QStringLiteral("vl_Amount"), true);
    tags->UseFieldByName(QStringLiteral("lt_Tag"), true);
    // These two calls come after all the marking, because they complete what was marked. The link
    // fields vl_VchKey and lt_LineKey are not asked for by name above, yet both are in the golden
    // text.
    dd->PrepareUsage();
    dd->CheckMasterLinks();
  }
};

// The pieces join into one line with no white space between elements, because the test compares
// the whole string. The v_LineSum piece needs the x delimiter: its expression ends in a bracket
// followed by a quote, which would close a plain raw string early.
const char* const kGoldenWithDetails =
    R"(<DD UpdateMode="1" DDId="125" ProviderOptions="5124">)"
    R"(<DSD IDX="0" DSName="Vouchers" TableName="_Vouchers v" SQLPrefix="declare @det_Key int select @det_Key=:det_Key" TimeOut="200">)"
    R"(<JTS>)"
    R"(<JT TableName="_Users ui" JoinKind="1" JoinExp="ui.u_Key=v.v_UserKey" JoinHint="hash"/>)"
    R"(<JT TableName="_Departments dp" JoinKind="0" JoinExp="dp.dp_Key=v.v_DepKey"/>)"
    R"(<JT TableName="_Accs ac" JoinKind="0" JoinExp="ac.ac_Key=v.v_AccKey"/>)"
    R"(<JT TableName="_AccGroups ag" JoinKind="1" JoinExp="ag.ag_Key=ac.ac_GroupKey" TableSQL="(select * from _AccGroups) ag"/>)"
    R"(</JTS>)"
    R"(<FDS>)"
    R"(<FD FieldName="v_Key" DataType="2" AutoGenerateValue="1" ProviderFlags="7"/>)"
    R"(<FD FieldName="v_Num" DataType="2" ProviderFlags="3"/>)"
    R"(<FD FieldName="v_Desc" DataType="1" Size="200" ProviderFlags="3"/>)"
    R"(<FD FieldName="v_Amount" DataType="3" Size="4" Precision="19" ProviderFlags="3"/>)"
    R"(<FD FieldName="u_Name" DataType="0" SQLExpr="ui.u_Name" ReadOnly="1" JoinTableName="_Users ui" ProviderFlags="3"/>)"
    R"(<FD FieldName="ac_Name" DataType="0" JoinTableName="_Accs ac" ProviderFlags="3"/>)"
    R"x(<FD FieldName="v_LineSum" DataType="3" Size="4" Precision="19" SQLExpr="sum(vl.vl_Amount)" IsAggregate="1" ProviderFlags="3"/>)x"
    R"(<FD FieldName="v_Flags" DataType="2" ProviderFlags="0"/>)"
    R"(</FDS>)"
    R"(<DSDS>)"
    R"(<DSD IDX="0" DSName="Lines" TableName="_VoucherLines vl">)"
    R"(<FDS>)"
    R"(<FD FieldName="vl_Key" DataType="2" ProviderFlags="7"/>)"
    R"(<FD FieldName="vl_VchKey" DataType="2" MasterFieldName="v_Key" ProviderFlags="3"/>)"
    R"(<FD FieldName="vl_Amount" DataType="3" Size="4" Precision="19" ProviderFlags="3"/>)"
    R"(</FDS>)"
    R"(<DSDS>)"
    R"(<DSD IDX="0" DSName="LineTags" TableName="_LineTags">)"
    R"(<FDS>)"
    R"(<FD FieldName="lt_LineKey" DataType="2" MasterFieldName="vl_Key" ProviderFlags="3"/>)"
    R"(<FD FieldName="lt_Tag" DataType="0" Size="20" ProviderFlags="3"/>)"
    R"(</FDS>)"
    R"(</DSD>)"
    R"(</DSDS>)"
    R"(</DSD>)"
    R"(<DSD IDX="2" DSName="Atts" TableName="_Atts"><FDS><FD FieldName="at_Key" DataType="2" ProviderFlags="3"/></FDS></DSD>)"
    R"(</DSDS>)"
    R"(</DSD>)"
    R"(</DD>)";

TEST(DataSetDefXML, GoldenWithJoinsDetailsAndAggregates) {
  VoucherDefs d;
  d.Use();
  EXPECT_EQ(d.dd->GetXML(true), QString::fromUtf8(kGoldenWithDetails));
  // The aggregate asked for is a field of the definition, not a column.
  const TDDField* agg = d.vch->FindField(QStringLiteral("_Sum_v_Amount"));
  // Stops the test here if the field is missing, since the lines below dereference the pointer.
  ASSERT_TRUE(agg);
  EXPECT_EQ(agg->Kind(), dfkAggregate);
  EXPECT_EQ(agg->AggExpr(), QStringLiteral("Sum(v_Amount)"));
  EXPECT_TRUE(agg->Used());
}

TEST(DataSetDefXML, WithoutDetailsWritesNoDSDS) {
  VoucherDefs d;
  d.Use();
  const QString xml = d.dd->GetXML(false);
  EXPECT_FALSE(xml.contains(QStringLiteral("DSDS")));
  // The end of the text shows that the main DSD closes straight after its field list, with no
  // empty details element in between.
  EXPECT_TRUE(xml.endsWith(QStringLiteral("</FDS></DSD></DD>")));
}

TEST(DataSetDefXML, RuntimeClausesFromTheDefinitionAndTheBoundDataSet) {
  VoucherDefs d;
  d.Use();
  d.lines->UsesStaticSQL = true;  // with an empty text: the attribute is written empty
  d.lines->SuppressAutoMD = true;
  // Declared after the definitions, so it is destroyed before them. The closing BindToDataSet call
  // is made while both still exist.
  THostDataSet ds;
  d.vch->BindToDataSet(&ds, false);
  // An override counts only when its Set flag is up. Order, top count and distinct raise theirs;
  // the having text below does not, so no HavingClause may appear.
  ds.overrides.OrderBySet = true;
  ds.overrides.OrderByStr = QStringLiteral("v_Num desc");
  ds.overrides.TopRecCountSet = true;
  ds.overrides.TopRecCount = 50;
  ds.overrides.DistinctSet = true;
  ds.overrides.Distinct = true;
  ds.overrides.HavingStr = QStringLiteral("not sent: its flag is down");

  TDOMDocument doc;
  ASSERT_TRUE(doc.loadXML(d.dd->GetXML(true)));
  // Works on the parsed document, not on the definition's text. It takes the bound dataset's
  // overrides, writes the resulting clauses as attributes and reports them back through
  // SetRuntimeClauses.
  d.dd->ApplyRuntimeClauses(doc, true);
  const QString xml = doc.documentElement().xml();
  EXPECT_TRUE(xml.startsWith(QStringLiteral(
      R"(<DD UpdateMode="1" DDId="125" ProviderOptions="5124"><DSD IDX="0" DSName="Vouchers" TableName="_Vouchers v" )"
      R"(SQLPrefix="declare @det_Key int select @det_Key=:det_Key" TimeOut="200" WhereClause="where v.v_Date&gt;=:FromDate" )"
      R"(OrderByClause="v_Num desc" TopRecCount="50" Distinct="1"><JTS>)")))
      << xml.toStdString();
  // SuppressAutoMD is written as SAMD. The details get their clauses in the same call, as the
  // attachments' WhereClause below also shows.
  EXPECT_TRUE(xml.contains(QStringLiteral(R"(<DSD IDX="0" DSName="Lines" TableName="_VoucherLines vl" SAMD="1" StaticSQL=""><FDS>)")))
      << xml.toStdString();
  EXPECT_TRUE(xml.contains(QStringLiteral(R"(<DSD IDX="2" DSName="Atts" TableName="_Atts" WhereClause="at_VchKey=:v_Key"><FDS>)")))
      << xml.toStdString();
  EXPECT_FALSE(xml.contains(QStringLiteral("HavingClause")));
  // The overrides stay in the definition and the dataset is told what went.
  EXPECT_EQ(d.vch->OrderByClause, QStringLiteral("v_Num desc"));
  EXPECT_EQ(ds.told.TopRecCount, 50);
  EXPECT_TRUE(ds.told.Distinct);
  // The host drops its overrides once it is told the result, so they serve one request only.
  EXPECT_FALSE(ds.overrides.OrderBySet);

  // A clause cleared for the next request is removed from the element.
  d.vch->WhereClause.clear();
  d.vch->Distinct = false;
  TDOMNode dsd = doc.documentElement().selectSingleNode(QStringLiteral("DSD"));
  // Writes to the same element a second time. An emptied clause must take its old attribute away,
  // or the earlier condition would still be sent with the next request.
  d.vch->WriteRuntimeClauses(dsd, false);
  EXPECT_FALSE(dsd.getAttributeNode(QStringLiteral("WhereClause")));
  EXPECT_FALSE(dsd.getAttributeNode(QStringLiteral("Distinct")));
  d.vch->BindToDataSet(&ds, true);
}

TEST(DataSetDefXML, EmptyJoinAndFieldListsAreStillWritten) {
  TComponent* m = Create<TComponent>(nullptr);
  TDataDef* dd = Create<TDataDef>(m);
  TDataSetDef* d = Create<TDataSetDef>(m);
  dd->SetDataSetDef(d);
  d->DSName = QStringLiteral("X");
  addXmlJoin(d, "_Y y", jkInner, "y.k=x.k");
  // A client-calculated field counts as used, which is enough to write the dataset, but it gets no
  // FD element. The unused join is dropped too, so both lists are present and empty.
  addXmlField(d, "calc", dftInteger)->SetKind(dfkCltCalc);
  d->UseFieldByName(QStringLiteral("calc"), true);
  EXPECT_EQ(dd->GetXML(true),
            QStringLiteral(R"(<DD UpdateMode="1"><DSD IDX="0" DSName="X" TableName=""><JTS/><FDS/></DSD></DD>)"));
  // With no field in use the dataset itself disappears, and only the bare DD element is left.
  d->ResetUsage();
  EXPECT_EQ(dd->GetXML(true), QStringLiteral(R"(<DD UpdateMode="1"/>)"));
  m->Free();
}

TEST(DataSetDefXML, FinalizeEventsRunBeforeWritingOwnThenTwin) {
  VoucherDefs d;
  QStringList calls;
  // The handler changes the definition, and the new postfix must show up in the XML. That holds
  // only if the event runs before the attributes are written.
  d.vch->OnFinalizeDSD = [&](TDataSetDef* x) {
    calls << QStringLiteral("dsd:") + x->DSName;
    x->SQLPostfix = QStringLiteral("option (fast 10)");
  };
  d.vch->OnFinalizeFD = [&](TDDField* f, TDataSetDef*) { calls << QStringLiteral("fd:") + f->FieldName; };
  // The runtime events are a second set beside the definition's own. Only the join and dataset
  // handlers are given here; the empty slots stand for events nobody listens to.
  d.vch->SetRuntimeEvents(
      TFinalizeJTEvent([&](TDSDJoinTable* j, TDataSetDef*) { calls << QStringLiteral("rt-jt:") + j->TableName; }), {},
      TFinalizeDSDEvent([&](TDataSetDef* x) { calls << QStringLiteral("rt-dsd:") + x->DSName; }), {}, {}, {});
  d.Use();
  const QString xml = d.dd->GetXML(false);
  EXPECT_TRUE(xml.contains(QStringLiteral(R"x(SQLPostfix="option (fast 10)" TimeOut="200")x"))) << xml.toStdString();
  // Guards the three indexed reads below. No own join handler is set, so the runtime one for the
  // first join follows directly after the two dataset events.
  ASSERT_GE(calls.size(), 3);
  EXPECT_EQ(calls[0], QStringLiteral("dsd:Vouchers"));
  EXPECT_EQ(calls[1], QStringLiteral("rt-dsd:Vouchers"));
  EXPECT_EQ(calls[2], QStringLiteral("rt-jt:_Users ui"));
  // Every used field is finalised, calculated and aggregate ones too.
  EXPECT_TRUE(calls.contains(QStringLiteral("fd:v_Row")));
  EXPECT_TRUE(calls.contains(QStringLiteral("fd:_Sum_v_Amount")));
}

}  // namespace
