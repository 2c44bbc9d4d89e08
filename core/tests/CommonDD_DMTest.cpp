// The shared field groups: the module read from its resource, the
// expansions of its OnCreate, the expansion operations on their own and the
// handlers of the shared fields.
#include "client/AmountArith.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FakeServices : public ICommonDDServices {
 public:
  // One switch for all the choosers: true plays an accepted choice, false a cancelled one that
  // leaves the arguments as they came.
  bool choose = true;
  QString chosenCode = QStringLiteral("1-02");
  // Calls in the order they were made; the handler test compares the whole list, so a missing,
  // extra or reordered call fails it.
  QStringList calls;
  // The text is logged before the code is overwritten, so the log holds what the handler passed
  // in. chosenKey is not set even on success.
  bool SelectAcc(int mode, int key, QString& code, int& chosenKey) override {
    calls << QStringLiteral("acc %1 %2 %3").arg(mode).arg(key).arg(code);
    if (choose) code = chosenCode;
    return choose;
  }
  bool SelectDet(int mode, int key, QString& code, int& chosenKey) override {
    calls << QStringLiteral("det %1 %2 %3").arg(mode).arg(key).arg(code);
    if (choose) code = chosenCode;
    return choose;
  }
  bool SelectAccGovPat(int& num) override {
    calls << QStringLiteral("pat %1").arg(num);
    if (choose) num = 17;
    return choose;
  }
  bool SelectChequeBook(int key, QString& text) override {
    calls << QStringLiteral("book %1").arg(key);
    if (choose) text = QStringLiteral("دفتر 1");
    return choose;
  }
  bool SelectOpCenter(int& key, QString& code, int kind) override {
    calls << QStringLiteral("op %1 %2 %3").arg(key).arg(code).arg(kind);
    if (choose) code = chosenCode;
    return choose;
  }
  void GeoLocCodeEditBtnClick(TObject*) override { calls << QStringLiteral("geo"); }
  // The number in the name shows which kind was asked for, so the pick list of art_OwnerSW reveals
  // both the kinds and their order.
  QString GetSWName(int kind) override { return QStringLiteral("sw%1").arg(kind); }
  // The leading :: is needed: without it the name would find this method and call itself without
  // end.
  int ArtKeyToBaseNum(int key) override { return ::ArtKeyToBaseNum(key); }
};

// Holds the process-wide services pointer for its lifetime without owning the object. The end sets
// the pointer to null rather than to an earlier value, so these scopes must not be nested.
struct ServicesScope {
  explicit ServicesScope(ICommonDDServices* s) { SetCommonDDServices(s); }
  ~ServicesScope() { SetCommonDDServices(nullptr); }
};

// Stands for an edit control that holds a code. It shares only TObject with NumEditor, so a
// handler must find out from the sender itself which interface it offers.
class CodeEditor : public TObject, public IZfdCodeEditor {
 public:
  QString code;
  QString GetCode() const override { return code; }
  void SetCode(const QString& c) override { code = c; }
};
class NumEditor : public TObject, public IZfdNumEditor {
 public:
  int value = 0;
  int GetAsInteger() const override { return value; }
  void SetAsInteger(int v) override { value = v; }
};

// Keeps the order of the definition; most checks below are about where an expansion puts its
// fields, not just whether they exist.
QStringList names(const TDataSetDef* d) {
  QStringList out;
  for (int i = 0; i < d->Fields()->Count(); ++i) out << d->Fields()->GetItem(i)->FieldName;
  return out;
}

// A placeholder is an ordinary field whose name stands for a group: a name beginning with dsd_, or
// one of four fixed names.
bool isPlaceholder(const QString& n) {
  return n.startsWith(QLatin1String("dsd_")) || n == QLatin1String("AccGovFields") ||
         n == QLatin1String("DetGovFields") || n == QLatin1String("AccTags") || n == QLatin1String("TransTags");
}

class CommonDDTest : public ::testing::Test {
 protected:
  void SetUp() override { dm = Create<TCommonDD_DM>(nullptr); }
  // TearDown runs even when SetUp fails, and dm is then still null.
  void TearDown() override {
    if (dm) dm->Free();
  }
  FakeServices services;
  // Declared after services so that it is destroyed first, and the global pointer is cleared while
  // the object it points to still exists.
  ServicesScope scope{&services};
  TCommonDD_DM* dm = nullptr;
};

TEST_F(CommonDDTest, ModuleIsTheProcessSingletonWithItsGroupsExpanded) {
  ASSERT_EQ(CommonDD_DM, dm);
  int defs = 0;
  // Each comparison adds 0 or 1, so components of other types do not count.
  for (int i = 0; i < dm->ComponentCount(); ++i) defs += dynamic_cast<TDataSetDef*>(dm->Components(i)) != nullptr;
  EXPECT_EQ(defs, 27);

  // No placeholder is left in the complete definitions.
  for (TDataSetDef* d : {dm->dsd_TransComplete, dm->dsd_AccComplete, dm->dsd_DetComplete, dm->dsd_TransCFCDocInf,
                         dm->dsd_TransAcc, dm->dsd_TransDets, dm->dsd_AccBaseInf, dm->dsd_DetBaseInf})
    for (const QString& n : names(d)) EXPECT_FALSE(isPlaceholder(n)) << d->Name().toStdString() << " " << n.toStdString();

  // The account group of the lines: the government fields joined through
  // "ac", then the 30 tag pairs.
  const QStringList acc = names(dm->dsd_TransAcc);
  // Five fields of the group's own, four government fields and 30 pairs of tag fields make 69. The
  // first eleven names below therefore end with the first tag pair.
  ASSERT_EQ(acc.size(), 5 + 4 + 60);
  EXPECT_EQ(acc.mid(0, 11), (QStringList{"tr_AccKey", "tr_AccCode", "tr_AccName", "tr_AccOCode", "tr_AccOtherName",
                                         "tr_AccGovCode", "tr_AccGovAccCode", "tr_AccShaba", "tr_AccGovDesc",
                                         "tr_AccTag1", "tr_AccTagPL1"}));
  EXPECT_EQ(acc.last(), QStringLiteral("tr_AccTagPL30"));
  const TDDField* gov = dm->dsd_TransAcc->FindField(QStringLiteral("tr_AccGovAccCode"));
  // The join is named by table and alias together, and the expression must use that same alias as
  // its prefix.
  EXPECT_EQ(gov->JoinTableName(), QStringLiteral("_Accs ac"));
  EXPECT_EQ(gov->SQLExpr, QStringLiteral("ac.acc_GovAccCode"));
  EXPECT_EQ(gov->Tag, 66901);
  EXPECT_TRUE(gov->ReadOnly);
  // The loop over the lines further down skips names that begin with tr_, so the cleared flags of
  // this joined field are checked here.
  EXPECT_EQ(gov->ProviderFlags, TProviderFlags(0));
  const TDDField* tagPL = dm->dsd_TransAcc->FindField(QStringLiteral("tr_AccTagPL4"));
  // A choice field reads the same column as its value field: tr_AccTagPL4 and tr_AccTag4 both
  // stand on acc_Tag4.
  EXPECT_EQ(tagPL->SQLExpr, QStringLiteral("ac.acc_Tag4"));
  EXPECT_EQ(tagPL->Tag, -1364);
  EXPECT_EQ(tagPL->GetEditStyle(), desPickListOnly);
  // Not joined, the accounts' own columns keep their names.
  EXPECT_NE(dm->dsd_AccBaseInf->FindField(QStringLiteral("acc_GovDesc")), nullptr);
  EXPECT_EQ(dm->dsd_AccBaseInf->FindField(QStringLiteral("acc_TagPL2"))->SQLExpr, QStringLiteral("acc_Tag2"));

  // Each detail level fills the placeholder after its own fields.
  const QStringList dets = names(dm->dsd_TransDets);
  // Five levels of five fields each.
  ASSERT_EQ(dets.size(), 25);
  for (int level = 1; level <= 5; ++level) {
    const QString gov = QStringLiteral("tr_Det%1GovCode").arg(level);
    // The government code closes its level's block: index 4 for level 1, index 24, the last, for
    // level 5.
    EXPECT_EQ(dets.at(level * 5 - 1), gov);
    const TDDField* f = dm->dsd_TransDets->FindField(gov);
    EXPECT_EQ(f->JoinTableName(), QStringLiteral("_Dets d%1").arg(level));
    EXPECT_EQ(f->SQLExpr, QStringLiteral("d%1.det_GovCode").arg(level));
    EXPECT_EQ(f->Tag, level == 1 ? 66902 : 66903);
    EXPECT_TRUE(f->Desc.endsWith(QStringLiteral(" %1").arg(level)));
  }

  // Lines take every group, the line tags and the other information in order.
  const QStringList lines = names(dm->dsd_TransComplete);
  EXPECT_EQ(lines.first(), QStringLiteral("art_CalcNum"));
  // A missing tr_Tag1 cannot pass by accident: indexOf would give -1 and the sum 0, which is the
  // place of art_CalcNum.
  EXPECT_EQ(lines.indexOf(QStringLiteral("tr_Tag1")) + 1, lines.indexOf(QStringLiteral("tr_TagPL1")));
  EXPECT_EQ(lines.indexOf(QStringLiteral("tr_TagPL15")) + 1, lines.indexOf(QStringLiteral("tr_DueNum")));
  EXPECT_EQ(lines.last(), QStringLiteral("tr_CheckRef"));
  // Columns of other tables are never written back through the lines.
  for (int i = 0; i < dm->dsd_TransComplete->Fields()->Count(); ++i) {
    const TDDField* f = dm->dsd_TransComplete->Fields()->GetItem(i);
    if (!f->FieldName.startsWith(QLatin1String("tr_"))) {
      EXPECT_EQ(f->ProviderFlags, TProviderFlags(0)) << f->FieldName.toStdString();
    }
  }
  // The counterpart of the loop above: a column of the lines' own keeps the default flags, so
  // clearing them for every field would fail here.
  EXPECT_EQ(dm->dsd_TransComplete->FindField(QStringLiteral("tr_Deb"))->ProviderFlags, DefaultProviderFlags);

  // The documents of receipts and payments: read-only copies without the
  // cheque-book and centre columns on the lines.
  for (const char* gone : {"cfccb_Desc", "cfcd_CurrName", "cfccb_Series", "cfccb_StNum", "cfccb_Count", "op_Code",
                           "op_Name", "op_OName", "op_RefStr", "op_BankName", "op_BankBranch", "op_BankAccKind",
                           "op_BankAccNum", "op_PersonInCharge"})
    EXPECT_EQ(dm->dsd_TransCFCDocInf->FindField(QString::fromLatin1(gone)), nullptr) << gone;
  const TDDField* docKey = dm->dsd_TransCFCDocInf->FindField(QStringLiteral("cfcd_Key"));
  ASSERT_NE(docKey, nullptr);
  EXPECT_EQ(docKey->JoinTableName(), QStringLiteral("_CFCDocs"));
  EXPECT_TRUE(docKey->ReadOnly);
  EXPECT_EQ(dm->dsd_CFCJointDocInf->FindField(QStringLiteral("cfcd_DetCode"))->JoinTableName(),
            QStringLiteral("_Dets cfcdd"));
  EXPECT_TRUE(dm->dsd_CFCDocInfComplete->FindField(QStringLiteral("cfccb_Desc"))->SQLExpr.startsWith("op_Name + ' ['"));
  // The instrument's number is an integer, as the table keeps it.
  for (TDataSetDef* group : {dm->dsd_CFCDocInfComplete, dm->dsd_CFCJointDocInf})
    EXPECT_EQ(group->FindField(QStringLiteral("cfcd_Num"))->DataType(), dftInteger) << group->Name().toStdString();

  // The address book comes with its tables; the owner kinds with their names.
  EXPECT_NE(dm->dsd_DetComplete->FindJoinTable(QStringLiteral("_GeoLocs gl")), nullptr);
  EXPECT_NE(dm->dsd_DetComplete->FindField(QStringLiteral("ab_GeoLocCode")), nullptr);
  const TDDField* owner = dm->dsd_ArtInTransBase->FindField(QStringLiteral("art_OwnerSW"));
  // The two lists run in parallel: line n of the pick list is the name of line n of the value
  // list. Each line, the last included, ends with a line break.
  EXPECT_EQ(owner->PickList()->Text(), QStringLiteral("sw0\r\nsw1\r\nsw2\r\nsw3\r\nsw4\r\n"));
  EXPECT_EQ(owner->ValueList()->Text(), QStringLiteral("0\r\n1\r\n2\r\n3\r\n4\r\n"));
  // Handlers are bound by name from the resource.
  EXPECT_EQ(dm->dsd_TransAcc->FindField(QStringLiteral("tr_AccCode"))->OnEditBtnClick.MethodName(),
            QStringLiteral("tr_AccCodeEditBtnClick"));
}

TEST_F(CommonDDTest, CompleteDefinitionsGiveTheirXML) {
  for (TDataSetDef* d : {dm->dsd_TransComplete, dm->dsd_AccComplete, dm->dsd_DetComplete}) {
    // Made anew on every pass, so the two definitions it owns go away with it before the next
    // group.
    TComponent owner(nullptr);
    TDataDef* dd = Create<TDataDef>(&owner);
    dd->SetDataSetDef(d);
    TDataDef* copy = Create<TDataDef>(&owner);
    copy->AssignFrom(dd);
    TDataSetDef* rt = copy->_DataSetDef();
    // Usage has to be marked before PrepareUsage and GetXML. With every field in use, the loop
    // below can expect all the joins of the group.
    for (int i = 0; i < rt->Fields()->Count(); ++i) rt->SetFieldUsed(i, true);
    copy->PrepareUsage();
    const QString xml = copy->GetXML(false);
    EXPECT_TRUE(xml.contains(QStringLiteral("TableName=\"%1\"").arg(d->TableName))) << d->Name().toStdString();
    // The join expression is escaped before the search because the XML holds it in escaped form.
    for (int i = 0; i < d->JoinTables()->Count(); ++i)
      EXPECT_TRUE(xml.contains(d->JoinTables()->GetItem(i)->JoinExp.toHtmlEscaped()))
          << d->Name().toStdString() << " " << d->JoinTables()->GetItem(i)->TableName.toStdString();
  }
}

// A definition with one field around a placeholder.
struct Dest {
  // Members are initialised in the order of declaration, so owner must stay above d, which is
  // created with its address.
  TComponent owner{nullptr};
  TDataSetDef* d = Create<TDataSetDef>(&owner);
  explicit Dest(const QStringList& fields) {
    // The name matters: the error text checked in the join-table test quotes it.
    d->SetName(QStringLiteral("dsd_Dest"));
    for (const QString& n : fields) {
      TDDField* f = d->Fields()->Add();
      f->FieldName = n;
      f->SetDataType(dftInteger);
    }
  }
};

TEST_F(CommonDDTest, ExpansionsOnTheirOwn) {
  {
    Dest t({"a", "AccGovFields", "b"});
    QStringList seen;
    // This call stands for an unjoined, editable copy. It yields three fields without acc_GovDesc,
    // and the callback sees the new fields in order but not a or b, which were there before.
    dm->ExpandAccGovFields(t.d, false, true, QString(), QStringLiteral("*"), QString(), 5, true,
                           [&](TDDField* f) { seen << f->FieldName; });
    EXPECT_EQ(names(t.d), (QStringList{"a", "acc_GovCode", "acc_GovAccCode", "acc_Shaba", "b"}));
    EXPECT_EQ(seen, (QStringList{"acc_GovCode", "acc_GovAccCode", "acc_Shaba"}));
    const TDDField* f = t.d->FindField(QStringLiteral("acc_Shaba"));
    EXPECT_FALSE(f->ReadOnly) << "editable copies stay writable";
    EXPECT_EQ(f->Tag, 5);
    EXPECT_TRUE(f->Desc.endsWith(QLatin1Char('*')));
  }
  {
    // Levels 1 to 3 use the three placeholders; level 4 finds none.
    Dest t({"x", "DetGovFields", "y", "DetGovFields", "detgovfields"});
    // Each call replaces the first placeholder still left, so the levels fill the definition from
    // left to right. The lower-case third one is taken too: names are matched without regard to
    // case.
    for (int level = 1; level <= 3; ++level)
      dm->ExpandDetGovFields(t.d, true, false, QStringLiteral("p_"), QString(), QStringLiteral("d%1").arg(level),
                             0, level);
    const QStringList after3 = names(t.d);
    EXPECT_EQ(after3, (QStringList{"x", "p_Det1GovCode", "y", "p_Det2GovCode", "p_Det3GovCode"}));
    // A call that finds no placeholder changes nothing and raises no error.
    dm->ExpandDetGovFields(t.d, true, false, QStringLiteral("p_"), QString(), QStringLiteral("d4"), 0, 4);
    EXPECT_EQ(names(t.d), after3);
  }
  {
    Dest t({"first", "AccTags", "last"});
    dm->ExpandAccTags(t.d, false, true, QString(), QString());
    const QStringList n = names(t.d);
    // The placeholder gives way to 30 pairs: 60 fields plus first and last make 62.
    ASSERT_EQ(n.size(), 62);
    EXPECT_EQ(n.mid(0, 5), (QStringList{"first", "acc_Tag1", "acc_TagPL1", "acc_Tag2", "acc_TagPL2"}));
    EXPECT_EQ(n.last(), QStringLiteral("last"));
    // The value field stays in use whatever is selected, because the OnChange of its choice field
    // writes to it.
    EXPECT_TRUE(t.d->FindField(QStringLiteral("acc_Tag9"))->AlwaysUsed);
    EXPECT_TRUE(bool(t.d->FindField(QStringLiteral("acc_TagPL9"))->OnChange));
  }
  {
    // No placeholder: nothing happens.
    Dest t({"a"});
    dm->ExpandTransTags(t.d, false);
    dm->ExpandAccTags(t.d, true, false, QStringLiteral("tr_"), QStringLiteral("ac"));
    EXPECT_EQ(names(t.d), QStringList{"a"});
  }
}

TEST_F(CommonDDTest, GroupNeedsItsJoinTablesInTheDestination) {
  Dest t({"a", "dsd_TransAcc", "b"});
  try {
    // The placeholder is already gone when the error comes, as the names checked below show. The
    // same definition cannot simply be expanded again, so the join tables have to be merged first.
    dm->ExpandGroup(dm->dsd_TransAcc, t.d);
    FAIL() << "expanding without the join table must fail";
  } catch (const EDataDefError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Could not find join table \"_Accs ac\" defined in DSD \"dsd_TransAcc\" in "
                                          "destination DSD \"dsd_Dest\"."));
  }
  // The fields before the failing one stay.
  EXPECT_EQ(names(t.d), (QStringList{"a", "tr_AccKey", "b"}));
  // With the join table the whole group comes in.
  Dest ok({"dsd_TransAcc"});
  // Must come before ExpandGroup, which looks up each join in the destination and does not add it.
  ok.d->MergeJoinTables(dm->dsd_TransAcc);
  dm->ExpandGroup(dm->dsd_TransAcc, ok.d);
  EXPECT_EQ(names(ok.d), names(dm->dsd_TransAcc));
}

TEST_F(CommonDDTest, EditableTagChoiceWritesAndClearsItsValue) {
  Dest t({"AccTags", "TransTags"});
  dm->ExpandAccTags(t.d, false, true, QString(), QString());
  dm->ExpandTransTags(t.d, true);
  // Fields are marked as used before binding, since the data set gets its fields from the
  // definition.
  for (int i = 0; i < t.d->Fields()->Count(); ++i) t.d->SetFieldUsed(i, true);
  TClientDataSet ds;
  t.d->BindToDataSet(&ds, false);
  ds.CreateDataSet();
  // A field can be assigned only while the data set is inserting or editing.
  ds.Append();
  // One pair from each family of tags. The 12 has two digits, so a handler that looked at just the
  // last digit of the name would write to the wrong field.
  struct Case {
    const char *choice, *value;
  } cases[] = {{"acc_TagPL7", "acc_Tag7"}, {"tr_TagPL12", "tr_Tag12"}};
  for (const Case& c : cases) {
    TField* choice = ds.FieldByName(QString::fromLatin1(c.choice));
    TField* value = ds.FieldByName(QString::fromLatin1(c.value));
    // The assignment fires OnChange, which copies the 3 to the value field at once, without a
    // post.
    choice->SetAsInteger(3);
    EXPECT_EQ(value->AsInteger(), 3) << c.choice;
    // Clearing fires OnChange as well, and the value must become null, not 0.
    choice->Clear();
    EXPECT_TRUE(value->IsNull()) << c.choice;
  }
}

TEST_F(CommonDDTest, HandlersOfTheSharedFields) {
  CodeEditor code;
  // The typed text reaches the chooser unchanged, as the first entry of the log shows.
  code.code = QStringLiteral("1*");
  dm->tr_AccCodeEditBtnClick(&code);
  EXPECT_EQ(code.code, QStringLiteral("1-02"));
  // From here the choosers report a cancelled choice; the calls are still logged, with the 9 they
  // were given.
  services.choose = false;
  code.code = QStringLiteral("9");
  dm->det_CodeEditBtnClick(&code);
  dm->op_CodeEditBtnClick(&code);
  EXPECT_EQ(code.code, QStringLiteral("9")) << "a cancelled choice leaves the edit";
  services.choose = true;
  NumEditor num;
  num.value = 4;
  dm->ap_CodeEditBtnClick(&num);
  EXPECT_EQ(num.value, 17);
  // A sender of another kind is left alone.
  dm->acc_CodeEditBtnClick(&num);
  // This handler wants a number editor, so a code editor gives no call and its text stays.
  dm->ap_CodeEditBtnClick(&code);
  dm->gl_CodeEditBtnClick(&code);
  // Seven handler calls leave five entries, because the two with the wrong kind of sender never
  // reach the services.
  EXPECT_EQ(services.calls, (QStringList{"acc 0 -1 1*", "det 0 -1 9", "op -1 9 -1", "pat 4", "geo"}));
}

TEST_F(CommonDDTest, BaseNumberOfTheVoucherKey) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>(QStringLiteral("tr_EffArtKey"));
  ds.AddField<TIntegerField>(QStringLiteral("art_MstArtKey"));
  TField* base = ds.AddField<TIntegerField>(QStringLiteral("tr_ArtBaseNum"));
  TField* mstBase = ds.AddField<TIntegerField>(QStringLiteral("art_MstArtBaseNum"));
  ds.CreateDataSet();
  ds.Append();
  // A recognisable start value, set before ReadOnly because a read-only field refuses assignment.
  base->SetAsInteger(-1);
  base->ReadOnly = true;
  // A null key leaves the field as it was.
  dm->tr_ArtBaseNumCalc(base, nullptr);
  EXPECT_EQ(base->AsInteger(), -1);
  ds.FieldByName(QStringLiteral("tr_EffArtKey"))->SetAsInteger(1234);
  ds.FieldByName(QStringLiteral("art_MstArtKey"))->SetAsInteger(99);
  // The handler picks the key by the field it is given: tr_ArtBaseNum goes with tr_EffArtKey,
  // art_MstArtBaseNum with art_MstArtKey. The different keys 1234 and 99 would expose a mix-up.
  dm->tr_ArtBaseNumCalc(base, nullptr);
  dm->tr_ArtBaseNumCalc(mstBase, nullptr);
  // The expected number comes from the function the fake service forwards to, so this checks the
  // choice of key and the writing, not the arithmetic.
  EXPECT_EQ(base->AsInteger(), ArtKeyToBaseNum(1234));
  EXPECT_EQ(mstBase->AsInteger(), ArtKeyToBaseNum(99));
  // The handler has to write to a read-only field, and the field must be read-only again
  // afterwards.
  EXPECT_TRUE(base->ReadOnly);
}

}  // namespace
