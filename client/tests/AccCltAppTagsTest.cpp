// Tag, check-mark and trial-balance caption fields rewritten by the
// accounting application object on stand-in definition modules.
#include "client/ui/AccCltApp.h"
#include "core/DataSetDef.h"
#include "platform/ui/Strings.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Holds the application object, four bare modules and helpers that build datasets, fields, tags
// and concepts on them. A test lays out its fields and tags first, then calls a rebuild and reads
// the same field pointers back.
class AccCltAppTags : public ::testing::Test {
 protected:
  void SetUp() override {
    app = Create<TAccCltApp>(nullptr);
    // The hook hands out pointers to the fixture's own members, so the names set below and the
    // datasets a test adds later are there whenever it is called.
    app->DefinitionModules = [this] { return std::vector<TComponent*>{&artMD, &accTree, &mlBal, &wPrgs}; };
    artMD.SetName(QStringLiteral("ArtMD_DD_DM"));
    accTree.SetName(QStringLiteral("AccTreeDD_DM"));
    mlBal.SetName(QStringLiteral("MLBalDD_DM"));
    wPrgs.SetName(QStringLiteral("WPrgsDD_DM"));
  }
  // The application was created with a null owner, so the fixture frees it. The modules are
  // members and outlive this call, which keeps the hook's pointers valid meanwhile.
  void TearDown() override { app->Free(); }
  TDataSetDef* dsd(TComponent& module, const char* name) {
    TDataSetDef* d = Create<TDataSetDef>(&module);
    d->SetName(QString::fromLatin1(name));
    return d;
  }
  // The default Tag is the mark that lets RebuildTagFields rewrite a field. Pass 0 for a field
  // that must be left alone or that is found by its name instead.
  static TDDField* field(TDataSetDef* d, const char* name, int tag = TagFieldMark) {
    TDDField* f = d->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Tag = tag;
    return f;
  }
  // The next tag of the list, in use and shown both ways.
  TATTag* tag(TATTags* list, const char* desc, QStringList picks = {}, QStringList values = {}) {
    // A missing map entry starts at 0, so the first call for a list gives tag 1, the next tag 2.
    // Each list counts separately: the order of calls in a test decides which field name a tag
    // answers to.
    TATTag* t = list->GetTag(++used_[list]);
    t->Enabled = true;
    t->IncludeNum = true;
    t->Desc = QString::fromUtf8(desc);
    t->PickList()->SetStrings(picks);
    t->ValueList()->SetStrings(values);
    return t;
  }
  static void addConcept(TTBLCpts* list, int num, const QString& desc) {
    TTBLCpt* c = list->Add();
    c->Num = num;
    c->Desc = desc;
  }
  TATTags* trans() { return app->TagsDef()->TransTags(); }
  TATTags* accs() { return app->TagsDef()->AccTags(); }
  TComponent artMD{nullptr}, accTree{nullptr}, mlBal{nullptr}, wPrgs{nullptr};
  TAccCltApp* app = nullptr;
  // Google Test builds a new fixture for each test, so the numbering starts again from 1.
  std::map<TATTags*, int> used_;
};

TEST(TagFieldNames, ReadAsTheirOwnerNumberAndKind) {
  // Shows the limits of the name form: tr_ numbers end at 15 and acc_ numbers at 30, while 0, a
  // missing number and a capital prefix are refused. PL sets NameField, and an unknown prefix
  // before AccTag, as in x_AccTag5, falls back to owner 1.
  struct Case {
    const char* Name;
    bool IsTag;
    int Owner, Num;
    bool NameField;
  } cases[] = {
      {"tr_Tag3", true, 0, 3, false},      {"tr_TagPL3", true, 0, 3, true},   {"tr_Tag15", true, 0, 15, false},
      {"tr_Tag16", false, 0, 0, false},    {"acc_Tag30", true, 1, 30, false}, {"acc_Tag31", false, 0, 0, false},
      {"acc_TagPL7", true, 1, 7, true},    {"ad_AccTag2", true, 2, 2, false}, {"rcv_AccTagPL4", true, 3, 4, true},
      {"pay_AccTag1", true, 4, 1, false},  {"inh_AccTag9", true, 5, 9, false}, {"x_AccTag5", true, 1, 5, false},
      {"tr_Tag", false, 0, 0, false},      {"tr_Tag0", false, 0, 0, false},   {"Tr_Tag3", false, 0, 0, false},
      {"art_Desc", false, 0, 0, false},
  };
  for (const Case& c : cases) {
    TTagFieldName n;
    ASSERT_EQ(ParseTagFieldName(QString::fromLatin1(c.Name), n), c.IsTag) << c.Name;
    if (c.IsTag) {
      EXPECT_EQ(n.Owner, c.Owner) << c.Name;
      EXPECT_EQ(n.Num, c.Num) << c.Name;
      EXPECT_EQ(n.NameField, c.NameField) << c.Name;
    }
  }
}

// Fields are created before their tags, as matching happens at the rebuild: tr_Tag1 and tr_TagPL1
// share the first event tag, rcv_AccTagPL2 takes the second account tag, and acc_Tag9 has no tag
// set up for it.
TEST_F(AccCltAppTags, TagFieldsTakeTheirTagsCaptionsAndChoices) {
  TDataSetDef* d = dsd(artMD, "dsd_Transes");
  TDDField* num = field(d, "tr_Tag1");
  TDDField* name = field(d, "tr_TagPL1");
  TDDField* acc = field(d, "rcv_AccTagPL2");
  TDDField* off = field(d, "acc_Tag3");
  TDDField* missing = field(d, "acc_Tag9");
  TDDField* plain = field(d, "tr_Tag2", 0);  // not marked: left alone
  plain->Desc = QStringLiteral("as designed");
  // Seeded so that the empty list expected later proves a clearing and not just a list that was
  // never filled.
  off->PickList()->Add(QStringLiteral("stale"));
  TATTag* project = tag(trans(), "پروژه", {QStringLiteral("الف"), QStringLiteral("ب")}, {QStringLiteral("1"), QStringLiteral("2")});
  tag(accs(), "a");
  // With this flag the number and the name are joined in one choice: value 7 and its text give "7
  // - تهران", and the caption begins with the words for number and name.
  tag(accs(), "شعبه", {QStringLiteral("تهران")}, {QStringLiteral("7")})->PickListHasNumName = true;
  tag(accs(), "c")->Enabled = false;
  app->RebuildTagFields();

  EXPECT_TRUE(num->Visible);
  EXPECT_EQ(num->Desc, QString::fromUtf8("شماره پروژه رخداد"));
  // The choices belong to the name field; the number field of the same tag stays without them.
  EXPECT_EQ(num->PickList()->Count(), 0);
  EXPECT_EQ(name->Desc, QString::fromUtf8("نام پروژه رخداد"));
  EXPECT_EQ(name->PickList()->ToStringList(), (QStringList{QStringLiteral("الف"), QStringLiteral("ب")}));
  EXPECT_EQ(name->ValueList()->ToStringList(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(acc->Desc, QString::fromUtf8("شماره و نام شعبه حساب دريافتي"));
  EXPECT_EQ(acc->PickList()->ToStringList(), QStringList{QString::fromUtf8("7 - تهران")});
  // A disabled tag hides its fields and empties their choices.
  EXPECT_FALSE(off->Visible);
  EXPECT_EQ(off->PickList()->Count(), 0);
  EXPECT_FALSE(missing->Visible);
  EXPECT_EQ(plain->Desc, QStringLiteral("as designed"));

  // A number-only tag hides its name field.
  project->IncludePickList = false;
  app->RebuildTagFields();
  EXPECT_TRUE(num->Visible);
  EXPECT_FALSE(name->Visible);
  EXPECT_EQ(name->PickList()->Count(), 0);
}

// The parallel expression follows the tag at every rebuild, from the field
// as it was designed.
TEST_F(AccCltAppTags, AParallelTagSwitchedOffAndBack) {
  TDataSetDef* d = dsd(artMD, "dsd_ArtTranses");
  TDDField* f = field(d, "tr_Tag2");
  // Together with a non-zero ParallelTagNum this is what makes the field parallel; the editable
  // twin below shares the tag and keeps its expression.
  f->ReadOnly = true;
  f->SQLExpr = QStringLiteral("NULL");
  TDDField* editable = field(d, "tr_TagPL2");  // not read-only: never parallel
  editable->SQLExpr = QStringLiteral("NULL");
  tag(trans(), "a");
  TATTag* centre = tag(trans(), "مرکز");
  // Going from 3 to 5 catches an expression nested on the previous result, 0 must bring back the
  // designed "NULL" with no join, and the last 3 shows that switching off lost nothing.
  struct Step {
    int Parallel;
    const char* Expr;
    const char* Join;
    const char* Desc;
  } steps[] = {
      {3, "coalesce(tr_Tag2, ac.acc_Tag3)", "_Accs ac", "شماره مرکز رخداد رخداد يا  حساب"},
      {5, "coalesce(tr_Tag2, ac.acc_Tag5)", "_Accs ac", "شماره مرکز رخداد رخداد يا  حساب"},
      {0, "NULL", "", "شماره مرکز رخداد"},
      {3, "coalesce(tr_Tag2, ac.acc_Tag3)", "_Accs ac", "شماره مرکز رخداد رخداد يا  حساب"},
  };
  for (const Step& s : steps) {
    centre->ParallelTagNum = s.Parallel;
    app->RebuildTagFields();
    EXPECT_EQ(f->SQLExpr, QString::fromLatin1(s.Expr)) << s.Parallel;
    EXPECT_EQ(f->JoinTableName(), QString::fromLatin1(s.Join)) << s.Parallel;
    EXPECT_EQ(f->Desc, QString::fromUtf8(s.Desc)) << s.Parallel;
    EXPECT_EQ(editable->SQLExpr, QStringLiteral("NULL"));
  }
}

// The value lists hold zero-based tag positions: a3 is tag 3 and gives "2". The disabled a2 is
// left out without renumbering those after it, and the earlier "old" entry goes.
TEST_F(AccCltAppTags, AccountPatternsListTheEnabledTags) {
  TDataSetDef* pats = dsd(accTree, "dsd_AccGovPats");
  TDDField* accOp = field(pats, "ap_AccOpTags", 0);
  TDDField* transRem = field(pats, "ap_RemTransTags", 0);
  accOp->PickList()->Add(QStringLiteral("old"));
  tag(accs(), "a1");
  tag(accs(), "a2")->Enabled = false;
  tag(accs(), "a3");
  tag(trans(), "t1");
  app->RebuildTagFields();
  EXPECT_EQ(accOp->PickList()->ToStringList(), (QStringList{QStringLiteral("a1"), QStringLiteral("a3")}));
  EXPECT_EQ(accOp->ValueList()->ToStringList(), (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
  EXPECT_EQ(transRem->ValueList()->ToStringList(), QStringList{QStringLiteral("0")});
}

TEST_F(AccCltAppTags, CheckMarkNamesReachTheirPickLists) {
  // Emptied first so that position k of the flat list holds exactly "nk", whatever the application
  // started with.
  app->CheckMarkNames.Clear();
  // Kinds 0 (8), 1 (30), 2 (8), 3 (16), then kind 4's names.
  for (int k = 0; k < 64; ++k)
    app->CheckMarkNames.Add(QStringLiteral("n%1").arg(k));
  TDataSetDef* lines = dsd(artMD, "dsd_Transes");
  TDDField* clearing = field(lines, "tr_CheckMarks", 0);
  // The length of the existing list decides how many names are copied: two entries here take n0
  // and n1 although kind 0 has eight names.
  clearing->PickList()->SetStrings({QStringLiteral("x"), QStringLiteral("y")});
  TDataSetDef* wage = dsd(artMD, "dsd_WageTranses");
  TDDField* wageKind = field(wage, "tr_WageKind", 0);
  wageKind->PickList()->SetStrings({QStringLiteral("x")});
  TDataSetDef* fin = dsd(wPrgs, "dsd_WFinPatLines");
  TDDField* finKind = field(fin, "fpl_TransWageKind", 0);
  finKind->PickList()->SetStrings({QStringLiteral("x"), QStringLiteral("y")});

  app->CheckMarkNamesChanged(2);  // other kinds change nothing
  EXPECT_EQ(clearing->PickList()->ToStringList(), (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
  app->CheckMarkNamesChanged(0);
  EXPECT_EQ(clearing->PickList()->ToStringList(), (QStringList{QStringLiteral("n0"), QStringLiteral("n1")}));
  EXPECT_EQ(wageKind->PickList()->ToStringList(), QStringList{QStringLiteral("x")});
  EXPECT_EQ(app->GetClearingKindName(1), QStringLiteral("n1"));
  // Kind 4 stands after 8 + 30 + 8 + 16 names.
  app->CheckMarkNamesChanged(-1);
  EXPECT_EQ(wageKind->PickList()->ToStringList(), QStringList{QStringLiteral("n62")});
  EXPECT_EQ(finKind->PickList()->ToStringList(), (QStringList{QStringLiteral("n62"), QStringLiteral("n63")}));

  TDDField* sales = field(lines, "s_Kind", 0);
  sales->PickList()->SetStrings({QStringLiteral("?"), QStringLiteral("?")});
  // Where values are given, they pick the name and not the position: kind 3 starts at 8 + 30 + 8 =
  // 46, so value 3 gives n49 and value 0 gives n46.
  sales->ValueList()->SetStrings({QStringLiteral("3"), QStringLiteral("0")});
  app->FillCheckMarkNames(3, sales);
  EXPECT_EQ(sales->PickList()->ToStringList(), (QStringList{QStringLiteral("n49"), QStringLiteral("n46")}));
}

// A rebuild first drops the earlier caption fields, matched without regard to case, then appends
// one field per code concept and five per detail concept, with the concept's Num in their names.
// Ordinary fields such as acc_Code keep their place.
TEST_F(AccCltAppTags, TrialBalanceCaptionFieldsFollowTheConcepts) {
  TDataSetDef* tbl = dsd(mlBal, "dsd_TBL");
  field(tbl, "acc_Code", 0);
  field(tbl, "TBL_DETCPT9Code", 0);  // an old one, any case
  addConcept(app->TBLCptDef()->GovCodeCpts(), 4, QStringLiteral("gc"));
  addConcept(app->TBLCptDef()->DetCpts(), 2, QString::fromUtf8("مرکز"));
  app->RebuildTBLCptFields();
  QStringList names;
  for (int i = 0; i < tbl->Fields()->Count(); ++i)
    names << static_cast<TDDField*>(tbl->Fields()->Items(i))->FieldName;
  EXPECT_EQ(names, (QStringList{QStringLiteral("acc_Code"), QStringLiteral("tbl_GovCodeCpt4"),
                                QStringLiteral("tbl_DetCpt2Code"), QStringLiteral("tbl_DetCpt2Name"),
                                QStringLiteral("tbl_DetCpt2CodeName"), QStringLiteral("tbl_DetCpt2OName"),
                                QStringLiteral("tbl_DetCpt2GovCode")}));
  TDDField* code = tbl->FindField(QStringLiteral("tbl_GovCodeCpt4"));
  // The field has no stored column behind it, so a typed null stands in its place in the query.
  EXPECT_EQ(code->SQLExpr, QStringLiteral("cast(null as varchar(50))"));
  EXPECT_EQ(code->Tag, 0);
  TDDField* det = tbl->FindField(QStringLiteral("tbl_DetCpt2CodeName"));
  EXPECT_EQ(det->Desc, QString::fromUtf8("کد و نام مرکز"));
  EXPECT_EQ(det->Tag, 1366);
  EXPECT_EQ(det->DataType(), dftWideString);
  EXPECT_EQ(tbl->FindField(QStringLiteral("tbl_DetCpt2Code"))->DataType(), dftCode);

  // With no concepts none of the caption fields stays.
  app->TBLCptDef()->Clear();
  app->RebuildTBLCptFields();
  // The one field left is acc_Code.
  EXPECT_EQ(tbl->Fields()->Count(), 1);
}

// A rebuild without the modules of a subsystem skips them.
TEST_F(AccCltAppTags, MissingModulesAreSkipped) {
  // Replaces the fixture's hook, so the three calls below find no module to search.
  app->DefinitionModules = [] { return std::vector<TComponent*>{}; };
  EXPECT_NO_THROW(app->RebuildTagFields());
  EXPECT_NO_THROW(app->RebuildTBLCptFields());
  EXPECT_NO_THROW(app->CheckMarkNamesChanged(-1));
}

}  // namespace
