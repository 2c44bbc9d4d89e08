// The voucher definitions as the module completes them at start-up: the six
// data definitions, the groups merged into each owning module's header and
// lines in order, the joins and expressions, the fields each module lets the
// user change, the groups of the later modules merged by name, a tag's
// choice writing its number, and the definition errors of a missing join or
// an unknown handler.
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/ArtLineHandlers.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace {

// One module instance serves the whole suite, so the tests here only read its definitions. A test
// that needs another text or extra groups creates its own module, and the one that refills a
// handler slot puts the line behaviour's handlers back before it goes on.
class ArtMDDefinitions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Registration comes first, then creation. This hook runs once, before the first test of the
    // suite, and dm() dereferences the global ArtMD_DD_DM without a check, so the module has to
    // exist by the time it returns.
    RegisterVouchersDDModules();
    CreateDDModules(nullptr);
  }
  static TArtMD_DD_DM& dm() { return *ArtMD_DD_DM; }
  // Keeps the order of the definition, so an index in the returned list is the field's position.
  // The tests on where merged groups land rely on that.
  static QStringList names(const TDataSetDef* def) {
    QStringList out;
    for (int i = 0; i < def->Fields()->Count(); ++i)
      out << def->Fields()->GetItem(i)->FieldName;
    return out;
  }
  // Uses EXPECT_NE because a fatal gtest assertion cannot stand in a function that returns a
  // value. The message carries both the field and the definition, which tells apart the many
  // lookups made from one loop.
  static TDDField* field(const TDataSetDef* def, const char* name) {
    TDDField* f = def->FindField(QString::fromLatin1(name));
    EXPECT_NE(f, nullptr) << name << " in " << def->Name().toStdString();
    return f;
  }
  // The fields a user may change: neither read-only nor out of use.
  static QStringList editable(const TDataSetDef* def) {
    QStringList out;
    for (int i = 0; i < def->Fields()->Count(); ++i) {
      const TDDField* f = def->Fields()->GetItem(i);
      // The kind test narrows the result further: a field of another kind, such as dfkCltIntCalc,
      // is left out even when it is writable. The expected lists below therefore hold data fields
      // only.
      if (!f->ReadOnly && f->UsageCtrl != ducNone && f->Kind() == dfkData)
        out << f->FieldName;
    }
    return out;
  }
};

// A module whose definition text is changed by the test.
class TEditedArtMD : public TArtMD_DD_DM {
 public:
  // text_ is filled after the base constructor has finished, and a virtual call made inside that
  // constructor would not reach the override below. The edited text can thus take effect only when
  // it is read after construction.
  TEditedArtMD(TComponent* owner, QString text) : TArtMD_DD_DM(owner), text_(std::move(text)) {}

 protected:
  QString DefinitionText() const override { return text_; }

 private:
  QString text_;
};

// Returns the message of the definition error, or an empty string when the module came up without
// one. Only the platform's Exception is caught; anything else escapes and fails the calling test.
QString creationError(const QString& text) {
  try {
    TArtMD_DD_DM* m = Create<TEditedArtMD>(nullptr, text);
    // Reached only when creation succeeded. The module has no owner, so it must be freed here.
    m->Free();
  } catch (const Exception& e) {
    return e.message();
  }
  return QString();
}

TEST_F(ArtMDDefinitions, SixDataDefinitions) {
  // Each row pairs a voucher definition with its header, its lines and the condition that links
  // them. The accounting lines go by tr_ArtKey and leave out rows that have a parent; the other
  // four go by tr_OrgArtKey. The sixth definition has no such pair and is checked after the loop.
  struct Case {
    TDataDef* DD;
    int DDId;
    const char* Desc;
    TDataSetDef *Header, *Lines;
    const char* Where;
  } cases[] = {
      {dm().dd_Art, 108, "سند حسابداري", dm().dsd_Art, dm().dsd_Transes, "(tr_ArtKey = :art_Key) and (tr_ParentKey is null)"},
      {dm().dd_CFCArt, 181, "سند دريافت و پرداخت", dm().dsd_CFCArt, dm().dsd_CFCTranses, "(tr_OrgArtKey = :art_Key)"},
      {dm().dd_InvArt, 217, "سند انبار", dm().dsd_InvArt, dm().dsd_InvTranses, "(tr_OrgArtKey = :art_Key)"},
      {dm().dd_SalesArt, 280, "سند فروش", dm().dsd_SalesArt, dm().dsd_SalesTranses, "(tr_OrgArtKey = :art_Key)"},
      {dm().dd_WageArt, 395, "سند دستمزد", dm().dsd_WageArt, dm().dsd_WageTranses, "(tr_OrgArtKey = :art_Key)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.DDId);
    EXPECT_EQ(k.DD->DDId, k.DDId);
    EXPECT_EQ(k.DD->Desc(), QString::fromUtf8(k.Desc));
    EXPECT_EQ(k.DD->DescZpd, QString::fromUtf8(k.Desc));
    EXPECT_EQ(k.DD->_DataSetDef(), k.Header);
    // Equality, not a bit test: an option added to the set fails here just as a missing one does.
    EXPECT_EQ(k.DD->ProviderOptions, poIncFieldProps | poCascadeDeletes | poNoReset | poPropogateChanges);
    EXPECT_TRUE(k.DD->SendProviderOptions);
    EXPECT_EQ(k.DD->OnGetVDataInFrame.MethodName(), QStringLiteral("dd_ArtGetVDataInFrame"));
    EXPECT_EQ(k.Header->TableName, QStringLiteral("_Arts"));
    EXPECT_EQ(k.Header->OrderByClause, QStringLiteral("art_Date, art_Num"));
    EXPECT_EQ(k.Lines->TableName, QStringLiteral("_Transes"));
    EXPECT_EQ(k.Lines->MasterDataSetDef(), k.Header);
    // The master is set and the automatic link is still suppressed, because the link is written
    // out in WhereClause, where :art_Key takes the header's key.
    EXPECT_TRUE(k.Lines->SuppressAutoMD);
    EXPECT_EQ(k.Lines->WhereClause, QString::fromLatin1(k.Where));
    EXPECT_EQ(k.Lines->OrderByClause, QStringLiteral("tr_Order"));
    // Report variables 101 to 106 and, from start-up, 400.
    ASSERT_EQ(k.DD->VirtualFields()->Count(), 7);
    // The id follows from the position: index 0 is 101 and index 5 is 106. The count asserted
    // above keeps these accesses and the one at index 6 in range.
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(k.DD->VirtualFields()->Items(i)->ContentId, 101 + i);
      EXPECT_EQ(k.DD->VirtualFields()->Items(i)->UsageCtrl, ducNone);
    }
    // Index 6 is the entry added at start-up, after the six of the text. The last test of the file
    // picks it by the same index, so another entry placed before it would break both.
    const TVirtualField* v = k.DD->VirtualFields()->Items(6);
    EXPECT_EQ(v->ContentId, 400);
    EXPECT_EQ(v->Desc, QStringLiteral("کد و نام حساب کل"));
    EXPECT_EQ(v->UsageCtrl, ducScrOnly);
    // Nothing of a placeholder is left.
    for (const TDataSetDef* d : {k.Header, k.Lines})
      for (const QString& n : names(d))
        EXPECT_FALSE(n.startsWith(QLatin1String("dsd_")) || n == QLatin1String("AccTags") || n == QLatin1String("TransTags") ||
                     n == QLatin1String("AccGovFields") || n == QLatin1String("DetGovFields"))
            << n.toStdString();
  }
  EXPECT_EQ(dm().dd_Art->XL_BaseLOName, QStringLiteral("OrvaAccArts"));
  EXPECT_EQ(dm().dd_CFCArt->XL_BaseLOName, QString());
  // The wizard lines stand alone: no id, no table and no report variables. Their fields cannot
  // come from a query of their own, which is why InstrumentFields expects calculated kinds there.
  EXPECT_EQ(dm().dd_CFCWizardTranses->DDId, 0);
  EXPECT_EQ(dm().dd_CFCWizardTranses->_DataSetDef(), dm().dsd_CFCWizardTranses);
  EXPECT_EQ(dm().dd_CFCWizardTranses->VirtualFields()->Count(), 0);
  EXPECT_TRUE(dm().dsd_CFCWizardTranses->TableName.isEmpty());
}

// The accounting lines: the groups in their order, the expanded account,
// detail and tag fields in their places, joined through the aliases.
TEST_F(ArtMDDefinitions, AccountingLinesInOrder) {
  // The list is taken once and at() searches it by name, giving -1 for a name that is absent.
  const QStringList n = names(dm().dsd_Transes);
  auto at = [&](const char* name) { return n.indexOf(QString::fromLatin1(name)); };
  const char* order[] = {"tr_Key",        "tr_Order",        "tr_CltOrder",     "tr_ArtKey",    "tr_AccCode",   "tr_AccName",
                         "tr_AccOCode",   "tr_AccOtherName", "tr_AccGovCode",   "tr_AccGovAccCode", "tr_AccShaba", "tr_AccGovDesc",
                         "tr_AccTag1",    "tr_AccTagPL1",    "tr_AccTag30",     "tr_AccTagPL30", "tr_Desc",     "tr_OtherDesc",
                         "tr_Det1Code",   "tr_Det1Name",     "tr_Det1OtherName", "tr_Det1GovCode", "tr_Det2Code", "tr_Det2GovCode",
                         "tr_Deb",        "tr_Cre",          "tr_IsCreCalc",    "tr_AmountCalcNeg", "tr_AmountCalc", "tr_Det3Code",
                         "tr_Det5GovCode", "tr_OwnerSW",     "tr_Tag1",         "tr_TagPL1",    "tr_Tag15",     "tr_TagPL15",
                         "tr_Curr",       "tr_UnitAmount",   "tr_DueNum",       "tr_CheckMarks", "tr_TotalizedState", "tr_AccKey",
                         "tr_AccHasDueDate", "tr_AccIsBlocked", "tr_Det1Key",    "tr_Det1IsBlocked", "tr_Det5IsBlocked", "ap_ManDets",
                         "ap_RemTransTags", "tr_AccParentKey", "tr_ParentKey",   "tr_TotalState", "tr_AuxArtKey", "tr_CostArtKey"};
  // Starting at -1 makes an absent first name fail too, since -1 is not greater than -1. After an
  // absent name the mark drops back to -1, so the next name is compared afresh and one gap does
  // not fail the rest.
  int last = -1;
  for (const char* name : order) {
    const int i = at(name);
    EXPECT_GT(i, last) << name;
    last = i;
  }
  // The loop above allows other fields in between; these three checks do not. Detail level 2
  // follows level 1 directly, the amounts stand between levels 2 and 3, and nothing comes after
  // tr_CostArtKey.
  EXPECT_EQ(at("tr_CostArtKey"), n.size() - 1);
  EXPECT_EQ(at("tr_Det2Code"), at("tr_Det1GovCode") + 1);
  EXPECT_EQ(at("tr_Det3Code"), at("tr_AmountCalc") + 1);
  // Sources and joins.
  struct Src {
    const char *Field, *SQL, *Join;
    bool ReadOnly;
  } src[] = {
      {"tr_AccCode", "ac.acc_Code", "_Accs ac", false},      {"tr_AccTag7", "ac.acc_Tag7", "_Accs ac", true},
      {"tr_AccGovCode", "ac.acc_GovCode", "_Accs ac", true}, {"tr_Det4Name", "d4.det_Name", "_Dets d4", false},
      {"tr_Det3GovCode", "d3.det_GovCode", "_Dets d3", true}, {"tr_Det2TransCtrl", "d2.det_TransCtrl", "_Dets d2", false},
      {"tr_CurrOtherName", "cu_OtherName", "_CurrUnits", true}, {"tr_AccParentKey", "ac.acc_ParentKey", "_Accs ac", false},
      {"ap_TransOpTags", "", "_AccGovPats", false},           {"tr_Tag4", "", "", false},
  };
  for (const Src& s : src) {
    const TDDField* f = field(dm().dsd_Transes, s.Field);
    EXPECT_EQ(f->SQLExpr, QString::fromLatin1(s.SQL)) << s.Field;
    EXPECT_EQ(f->JoinTableName(), QString::fromLatin1(s.Join)) << s.Field;
    EXPECT_EQ(f->ReadOnly, s.ReadOnly) << s.Field;
  }
  // The account table is joined even when no field of it is shown.
  EXPECT_TRUE(dm().dsd_Transes->FindJoinTable(QStringLiteral("_Accs ac"))->AlwaysJoint);
  EXPECT_EQ(dm().dsd_Transes->FindJoinTable(QStringLiteral("_CFCDocs"))->JoinExp, QStringLiteral("tr_CFCDocKey = cfcd_Key"));
  // The rate is the line's amount divided by its foreign amount. With tr_Deb 500, tr_Cre null and
  // tr_CurrAmount 20 it gives (500 + 0) / 20 = 25. A null or zero foreign amount gives null, which
  // keeps the division from failing on zero.
  EXPECT_EQ(field(dm().dsd_Transes, "tr_CurrRate")->SQLExpr,
            QStringLiteral("(case when (IsNull(tr_CurrAmount, 0) = 0) then null else cast(((IsNull(tr_Deb, 0) + "
                           "IsNull(tr_Cre, 0)) / tr_CurrAmount) as float) end)"));
  // The tags of a line are written, those of its account only shown.
  const TDDField* tag = field(dm().dsd_Transes, "tr_Tag4");
  EXPECT_TRUE(tag->AlwaysUsed);
  EXPECT_EQ(tag->Tag, -1364);
  EXPECT_NE(tag->ProviderFlags, TProviderFlags(0));
  // The choice has no column of its own. It reads tr_Tag4 a second time and shows the number
  // through a list, and its OnChange carries a new choice back to the number field.
  const TDDField* choice = field(dm().dsd_Transes, "tr_TagPL4");
  EXPECT_EQ(choice->SQLExpr, QStringLiteral("tr_Tag4"));
  EXPECT_EQ(choice->GetEditStyle(), desPickListOnly);
  // With no provider flags the field takes no part in the update statement, so saving a line
  // cannot change a tag of its account.
  EXPECT_EQ(field(dm().dsd_Transes, "tr_AccTagPL4")->ProviderFlags, TProviderFlags(0));
  // The conversion button of the foreign amount; not in the group itself.
  for (TDataSetDef* d : {dm().dsd_Transes, dm().dsd_CFCTranses, dm().dsd_WageTranses}) {
    const TDDField* curr = field(d, "tr_CurrAmount");
    EXPECT_EQ(curr->GetEditStyle(), desEllipsis) << d->Name().toStdString();
    EXPECT_EQ(curr->EllipsisHint, QStringLiteral("تبديل ارز به واحد پول اصلي سيستم"));
    EXPECT_EQ(curr->OnEditBtnClick.MethodName(), QStringLiteral("tr_CurrAmountEditBtnClick"));
  }
  // The counter-case: the same field in the inventory lines keeps the plain editor, so a button
  // that moved into the shared group would show up here.
  EXPECT_EQ(field(dm().dsd_InvTranses, "tr_CurrAmount")->GetEditStyle(), desSimple);
}

TEST_F(ArtMDDefinitions, CodeValuesAndOwningModules) {
  // Values holds the stored codes in list order, and the comparison respects that order: op_Kind
  // offers 1, 2, 3 and then 0. Style tells a single choice from a check list.
  struct Case {
    TDataSetDef* Def;
    const char* Field;
    QStringList Values;
    TDDFieldEditStyle Style;
  } cases[] = {
      {dm().dsd_Art, "art_OwnerSW", {"0", "1", "2", "3", "4"}, desPickListOnly},
      {dm().dsd_Transes, "tr_OwnerSW", {"0", "1", "2", "3", "4"}, desPickListOnly},
      {dm().dsd_Art, "art_Kind", {"0", "1", "2", "3"}, desPickListOnly},
      {dm().dsd_Art, "art_State", {"0", "1", "2", "3"}, desPickListOnly},
      {dm().dsd_Art, "art_Origin", {"0", "1", "99"}, desPickListOnly},
      {dm().dsd_Transes, "tr_TotalizedState", {"0", "1", "2"}, desPickListOnly},
      {dm().dsd_Transes, "tr_CheckMarks", {"0", "1", "2", "3", "4", "5", "6", "7"}, desCheckList},
      {dm().dsd_CFCArt, "op_Kind", {"1", "2", "3", "0"}, desPickListOnly},
      {dm().dsd_CFCWizardTranses, "tr_WizardLineKind", {"0", "1", "2", "3"}, desPickListOnly},
      {dm().dsd_WageArt, "art_WageKind", {"0", "1", "2", "3", "4"}, desPickListOnly},
      {dm().dsd_CFCTranses, "tr_CFCDocRel", {"0", "1", "2"}, desPickListOnly},
  };
  for (const Case& k : cases) {
    const TDDField* f = field(k.Def, k.Field);
    QStringList values;
    for (int i = 0; i < f->ValueList()->Count(); ++i)
      values << f->ValueList()->Strings(i);
    EXPECT_EQ(values, k.Values) << k.Field;
    // Codes and texts are two parallel lists matched by index, so a text added without its code
    // would shift or lose a meaning. Equal counts are the condition for reading one through the
    // other.
    EXPECT_EQ(f->PickList()->Count(), k.Values.size()) << k.Field;
    EXPECT_EQ(f->GetEditStyle(), k.Style) << k.Field;
  }
  // The index links text and code, not the code itself: the text at index 2 belongs to code 99,
  // the third value of art_Origin.
  EXPECT_EQ(field(dm().dsd_Art, "art_Origin")->PickList()->Strings(2), QStringLiteral("ساير نرم افزارها"));
  // The texts count from 1 and the codes from 0, so code 7 carries the text ending in 8.
  EXPECT_EQ(field(dm().dsd_Transes, "tr_CheckMarks")->PickList()->Strings(7), QStringLiteral("تصفيه 8"));
  const TDDField* wage = field(dm().dsd_WageTranses, "tr_WageKind");
  // Sixteen entries counted from 0, so the last one, at index 15, reads "15".
  EXPECT_EQ(wage->PickList()->Count(), 16);
  EXPECT_EQ(wage->PickList()->Strings(15), QStringLiteral("15"));
  // The field is still defined but out of use, so editable() leaves it out of the header's list.
  EXPECT_EQ(field(dm().dsd_Art, "art_Ediitor")->UsageCtrl, ducNone);
}

// What each module lets the user change.
TEST_F(ArtMDDefinitions, EachModuleKeepsItsFieldsReadOnly) {
  // Sorting a copy makes the comparison independent of field order, which AccountingLinesInOrder
  // covers. The joined string lets a failure print both lists in full.
  auto sorted = [](QStringList l) {
    l.sort();
    return l.join(QLatin1Char(' ')).toStdString();
  };
  EXPECT_EQ(sorted(editable(dm().dsd_InvArt)), sorted({"art_Desc", "art_OtherDesc", "art_RefNum", "art_Note"}));
  EXPECT_EQ(sorted(editable(dm().dsd_SalesArt)), sorted({"art_Desc", "art_OtherDesc", "art_RefNum", "art_Note"}));
  // The payroll header opens two fields more than the inventory and sales headers, its kind and
  // its date.
  EXPECT_EQ(sorted(editable(dm().dsd_WageArt)),
            sorted({"art_Desc", "art_OtherDesc", "art_RefNum", "art_Note", "art_Kind", "art_Date"}));
  EXPECT_TRUE(editable(dm().dsd_Art).contains(QStringLiteral("art_Kind")));
  // Ten plain fields, then a number and a choice for each of 15 tags: 10 + 2 * 15 = 40 names. Both
  // halves of a tag must be open, because both are data fields the user can reach.
  QStringList invLines = {"tr_Desc", "tr_OtherDesc", "tr_CurrAmount", "tr_UnitAmount", "tr_DueNum", "tr_DueDate",
                          "tr_RefNum", "tr_RefDate", "tr_OtherNum", "tr_OtherDate"};
  for (int n = 1; n <= 15; ++n)
    invLines << QStringLiteral("tr_Tag%1").arg(n) << QStringLiteral("tr_TagPL%1").arg(n);
  EXPECT_EQ(sorted(editable(dm().dsd_InvTranses)), sorted(invLines));
  // The sales lines differ from the inventory lines by one field, the foreign amount, which leaves
  // 39 names. A field opened in one module has to be opened in the other or be taken out here.
  QStringList salesLines = invLines;
  salesLines.removeAll(QStringLiteral("tr_CurrAmount"));
  EXPECT_EQ(sorted(editable(dm().dsd_SalesTranses)), sorted(salesLines));
  EXPECT_TRUE(field(dm().dsd_SalesTranses, "tr_CurrName")->ReadOnly);
  // Writable here and yet absent from invLines, so its usage or its kind is what keeps it out of
  // editable(). That list cannot show the difference between the two modules, hence the direct
  // look at ReadOnly.
  EXPECT_FALSE(field(dm().dsd_InvTranses, "tr_CurrName")->ReadOnly);
  // Payroll lines keep what the accounting lines let change.
  EXPECT_EQ(sorted(editable(dm().dsd_WageTranses)), sorted(editable(dm().dsd_Transes)));
  EXPECT_TRUE(editable(dm().dsd_WageTranses).contains(QStringLiteral("tr_AccCode")));
  EXPECT_TRUE(editable(dm().dsd_WageTranses).contains(QStringLiteral("tr_Deb")));
}

// The instrument of a receipt and payment line and of a routine's line.
TEST_F(ArtMDDefinitions, InstrumentFields) {
  // The key links the line to its instrument. It is in use whether shown or not, stays writable
  // and has its own validation.
  const TDDField* key = field(dm().dsd_CFCTranses, "tr_CFCDocKey");
  EXPECT_TRUE(key->AlwaysUsed);
  EXPECT_FALSE(key->ReadOnly);
  EXPECT_EQ(key->OnValidate.MethodName(), QStringLiteral("tr_CFCDocKeyValidate"));
  const TDDField* num = field(dm().dsd_CFCTranses, "cfcd_Num");
  EXPECT_FALSE(num->ReadOnly);
  // The number is not read-only, but its editor offers the button alone, so it is picked and not
  // typed.
  EXPECT_EQ(num->GetEditStyle(), desEllipsisOnly);
  EXPECT_EQ(num->OnEditBtnClick.MethodName(), QStringLiteral("cfcd_NumEditBtnClick"));
  for (const char* n : {"tr_CFCDocRel", "tr_DueNum", "tr_DueDate", "cfcd_Type"})
    EXPECT_TRUE(field(dm().dsd_CFCTranses, n)->AlwaysUsed) << n;
  // Both tables are joined even when no field of them is shown: the instrument and, under the
  // alias cfcdd, a detail of its own.
  EXPECT_TRUE(dm().dsd_CFCTranses->FindJoinTable(QStringLiteral("_CFCDocs"))->AlwaysJoint);
  EXPECT_TRUE(dm().dsd_CFCTranses->FindJoinTable(QStringLiteral("_Dets cfcdd"))->AlwaysJoint);
  EXPECT_EQ(dm().dsd_CFCArt->FindJoinTable(QStringLiteral("_OpCenters"))->JoinExp, QStringLiteral("art_OpCenterKey = op_Key"));

  const TDataSetDef* wiz = dm().dsd_CFCWizardTranses;
  // Calculated on the client, since the wizard's definition has no table to read the value from.
  EXPECT_EQ(field(wiz, "tr_CFCDocRel")->Kind(), dfkCltIntCalc);
  // The wizard binds a validation of its own, not the tr_CFCDocKeyValidate of the receipt and
  // payment lines.
  EXPECT_EQ(field(wiz, "tr_CFCDocKey")->OnValidate.MethodName(), QStringLiteral("tr_CFCWizDocKeyValidate"));
  EXPECT_FALSE(field(wiz, "tr_CFCDocKey")->ReadOnly);
  // The rule is checked over whatever fields the definition has, so an instrument field added
  // later is covered without a change here: it must be calculated and must not be a wide string.
  for (int i = 0; i < wiz->Fields()->Count(); ++i) {
    const TDDField* f = wiz->Fields()->GetItem(i);
    if (f->JoinTableName() == QLatin1String("_CFCDocs")) {
      EXPECT_NE(f->DataType(), dftWideString) << f->FieldName.toStdString();
      EXPECT_EQ(f->Kind(), dfkCltIntCalc) << f->FieldName.toStdString();
    }
    if (f->JoinTableName() == QLatin1String("_Dets cfcdd")) {
      EXPECT_FALSE(f->ReadOnly) << f->FieldName.toStdString();
    }
  }
  // The loop says nothing about fields that are absent, so one field that must be gone and one
  // that must be kept are named.
  EXPECT_EQ(wiz->FindField(QStringLiteral("cfcd_BankName")), nullptr);
  EXPECT_NE(wiz->FindField(QStringLiteral("cfcd_DetCode")), nullptr);
}

// Line tag 3 chosen from its list writes its number field, read-only or not.
TEST_F(ArtMDDefinitions, TagChoiceWritesItsNumber) {
  // An in-memory set with just the two fields is enough. The handler is given only the choice
  // field, so it has to find the number through that field's data set, under the name tr_Tag3.
  TClientDataSet ds;
  ds.FieldDefs().Add(QStringLiteral("tr_Tag3"), TFieldType::ftInteger);
  ds.FieldDefs().Add(QStringLiteral("tr_TagPL3"), TFieldType::ftInteger);
  ds.CreateDataSet();
  // Puts the set into insert state, without which the fields could not be written. Nothing is
  // posted.
  ds.Append();
  TField* number = ds.FieldByName(QStringLiteral("tr_Tag3"));
  TField* choice = ds.FieldByName(QStringLiteral("tr_TagPL3"));
  const TDDField* def = field(dm().dsd_Transes, "tr_TagPL3");
  // Fatal, because the loop below calls the handler directly.
  ASSERT_TRUE(bool(def->OnChange));
  // The second pass has the number locked, as in the modules that close it to the user. The
  // handler must write all the same and leave the lock as it found it.
  for (bool readOnly : {false, true}) {
    number->ReadOnly = readOnly;
    choice->SetAsInteger(12);
    // Called by hand, since a field created from FieldDefs knows nothing of the definition's
    // events.
    def->OnChange(choice);
    EXPECT_EQ(number->AsInteger(), 12);
    EXPECT_EQ(number->ReadOnly, readOnly);
    // Clearing the choice must clear the number to null; a 0 would be a value of its own.
    choice->Clear();
    def->OnChange(choice);
    EXPECT_TRUE(number->IsNull());
    EXPECT_EQ(number->ReadOnly, readOnly);
  }
}

// The groups of the inventory and sales definitions come from whichever
// module has them, with their joins, aliases and read-only rules.
TEST_F(ArtMDDefinitions, LaterModulesGroupsMergeByName) {
  // Before any module has them the definitions go without them.
  EXPECT_EQ(dm().dsd_InvArt->FindJoinTable(QStringLiteral("_InvArts")), nullptr);
  // The join to the units under the alias ut belongs to the inventory definition itself and is
  // there before any group is merged.
  EXPECT_EQ(dm().dsd_InvTranses->FindJoinTable(QStringLiteral("_Units ut"))->JoinExp, QStringLiteral("tr_Unit = ut.ut_Num"));
  EXPECT_EQ(field(dm().dsd_InvTranses, "tr_UnitOtherName")->SQLExpr, QStringLiteral("ut.ut_OtherName"));

  // The groups must exist before the second module is created, because merging happens during
  // creation. The shared module came up without them and stays as it was.
  TDataModule* groups = Create<TDataModule>(nullptr);
  // Builds one group from pairs of join and field. A join named twice is added once, and a null
  // join makes a field of the group's own table.
  auto group = [&](const char* name, const char* table, std::vector<std::pair<const char*, const char*>> joinsFields) {
    auto* g = Create<TDataSetDef>(groups);
    g->SetName(QString::fromLatin1(name));
    g->TableName = QString::fromLatin1(table);
    for (const auto& [join, fieldName] : joinsFields) {
      if (join && !g->FindJoinTable(QString::fromLatin1(join))) {
        auto* j = static_cast<TDSDJoinTable*>(g->JoinTables()->Add());
        j->TableName = QString::fromLatin1(join);
        j->JoinKind = jkLeftOuter;
        // Only a filler in the group. The owning definition supplies the real condition at the
        // merge, as the check of _InvArts shows.
        j->JoinExp = QStringLiteral("Upon Usage");
      }
      TDDField* f = g->Fields()->Add();
      f->FieldName = QString::fromLatin1(fieldName);
      f->SetDataType(dftInteger);
      f->SetKind(dfkData);
      if (join)
        f->SetJoinTableName(QString::fromLatin1(join));
    }
  };
  group("dsd_InvArtInTrans", "_Arts", {{"_InvArts", "iart_Num"}, {"_InvArtKinds", "iak_Code"}});
  group("dsd_InvTransBaseInf", "_Transes",
        {{"_InvTranses", "itr_Amount"}, {nullptr, "tr_InvKind"}, {"_InvBatches", "itr_InvBatchCode"}});
  // The line group joins its inventory line always, its references on use.
  static_cast<TDataSetDef*>(groups->FindComponent(QStringLiteral("dsd_InvTransBaseInf")))
      ->FindJoinTable(QStringLiteral("_InvTranses"))
      ->AlwaysJoint = true;
  group("dsd_SAInTrans", "_Arts", {{"_SalesArts", "sart_CustKey"}});
  group("dsd_STInTrans", "_Transes", {{"_SalesTranses", "str_Price"}, {"_Units", "str_UnitName"}});
  group("dsd_ADTInTrans", "_Transes", {{"_SalesAddDeductRules", "sadr_Kind"}});
  // Finds the five groups by name while it is being completed.
  TArtMD_DD_DM* second = Create<TArtMD_DD_DM>(nullptr);
  struct Free {
    TComponent *a, *b;
    // A destructor, so that both modules are freed even when an ASSERT leaves the test early. The
    // merged module goes first and the groups it was built from after it.
    ~Free() {
      a->Free();
      b->Free();
    }
  } free{second, groups};

  const TDSDJoinTable* invArts = second->dsd_InvArt->FindJoinTable(QStringLiteral("_InvArts"));
  ASSERT_NE(invArts, nullptr);
  EXPECT_EQ(invArts->JoinExp, QStringLiteral("art_Key = iart_ArtKey"));
  EXPECT_TRUE(invArts->AlwaysJoint);
  // The group did not ask for this, so the header merge itself turns its joins into permanent
  // ones. The line merge behaves differently and keeps what the group says: _InvTranses stays
  // permanent and _InvBatches does not.
  EXPECT_TRUE(second->dsd_InvArt->FindJoinTable(QStringLiteral("_InvArtKinds"))->AlwaysJoint);
  const QStringList inv = names(second->dsd_InvArt);
  // Pins the place of the merge in the header: the first group field stands directly after
  // art_Version. In the lines the corresponding neighbour is tr_TagPL15.
  EXPECT_EQ(inv.indexOf(QStringLiteral("iart_Num")), inv.indexOf(QStringLiteral("art_Version")) + 1);
  EXPECT_TRUE(field(second->dsd_InvArt, "iart_Num")->ReadOnly);
  EXPECT_TRUE(second->dsd_InvTranses->FindJoinTable(QStringLiteral("_InvTranses"))->AlwaysJoint);
  // A voucher's inventory lines read a reference line's table only when a
  // field of it is shown (a module's tables may be missing from a program).
  EXPECT_FALSE(second->dsd_InvTranses->FindJoinTable(QStringLiteral("_InvBatches"))->AlwaysJoint);
  // Locked although it has no join, so the read-only rule covers the group's fields of the line
  // table too.
  EXPECT_TRUE(field(second->dsd_InvTranses, "tr_InvKind")->ReadOnly);
  const QStringList invLines = names(second->dsd_InvTranses);
  EXPECT_EQ(invLines.indexOf(QStringLiteral("itr_Amount")), invLines.indexOf(QStringLiteral("tr_TagPL15")) + 1);

  EXPECT_EQ(second->dsd_SalesArt->FindJoinTable(QStringLiteral("_SalesArts"))->JoinExp, QStringLiteral("art_Key = sart_ArtKey"));
  // The sales group made above brings only _SalesArts, so this join and the next come from the
  // header definition itself.
  EXPECT_NE(second->dsd_SalesArt->FindJoinTable(QStringLiteral("_Users um")), nullptr);
  EXPECT_NE(second->dsd_SalesArt->FindJoinTable(QStringLiteral("_Depts")), nullptr);
  const TDataSetDef* st = second->dsd_SalesTranses;
  // The group's join is renamed to the alias the line definition already uses. Without that the
  // units would be joined twice, once for each name.
  EXPECT_EQ(st->FindJoinTable(QStringLiteral("_Units")), nullptr);
  EXPECT_EQ(st->FindJoinTable(QStringLiteral("_Units ut"))->JoinExp, QStringLiteral("tr_Unit = ut.ut_Num"));
  EXPECT_EQ(st->FindJoinTable(QStringLiteral("_CurrUnits cut"))->JoinExp, QStringLiteral("tr_Curr = cut.cu_Num"));
  // The field follows its join: the group gave str_UnitName on _Units with no expression, and the
  // merge gives it ut.str_UnitName on _Units ut.
  EXPECT_EQ(field(st, "str_UnitName")->SQLExpr, QStringLiteral("ut.str_UnitName"));
  EXPECT_EQ(field(st, "str_UnitName")->JoinTableName(), QStringLiteral("_Units ut"));
  EXPECT_EQ(field(st, "tr_CurrOtherName")->SQLExpr, QStringLiteral("cut.cu_OtherName"));
  EXPECT_EQ(field(st, "tr_CurrOtherName")->JoinTableName(), QStringLiteral("_CurrUnits cut"));
  EXPECT_NE(st->FindJoinTable(QStringLiteral("_SalesAddDeductRules")), nullptr);
  const QStringList sales = names(st);
  // tr_EffSalesKind opens the lines. Behind it the sales line group comes before the add and
  // deduct group, and both come before the currency.
  EXPECT_EQ(sales.first(), QStringLiteral("tr_EffSalesKind"));
  EXPECT_LT(sales.indexOf(QStringLiteral("str_Price")), sales.indexOf(QStringLiteral("sadr_Kind")));
  EXPECT_LT(sales.indexOf(QStringLiteral("sadr_Kind")), sales.indexOf(QStringLiteral("tr_Curr")));
}

// A join the definition lacks for a group merged without joins stops the
// start-up with the definition error.
TEST_F(ArtMDDefinitions, MissingJoinIsADefinitionError) {
  QString text = TArtMD_DD_DM::BuiltInText();
  // The quotes are part of the search text, so only the complete join name matches.
  const QString d3 = QStringLiteral("'_Dets d3'");
  // The accounting lines' own join of level 3 goes; the group keeps its own.
  const int lines = text.indexOf(QStringLiteral("object dsd_Transes: TDataSetDef"));
  const int join = text.indexOf(d3, lines);
  // indexOf gives -1 for text it does not find, so this also stops the test when the definition or
  // the join is gone from the built-in text.
  ASSERT_GT(join, lines);
  // The text stays well formed and only the name differs, so reading it succeeds and the merge is
  // the step that fails. The message names the group as well as the definition that lacks the
  // join.
  text.replace(join, d3.size(), QStringLiteral("'_Dets dx'"));
  EXPECT_EQ(creationError(text),
            QStringLiteral("Could not find join table \"_Dets d3\" defined in DSD \"dsd_TransesBase\" in destination DSD "
                           "\"dsd_Transes\"."));
}

// Handlers are bound by name to the table the line behaviour fills.
TEST_F(ArtMDDefinitions, HandlersBoundByName) {
  // The unchanged text has to pass first; otherwise the error provoked below could have another
  // cause.
  EXPECT_NO_THROW(TArtMD_DD_DM::CheckHandlerNames(TArtMD_DD_DM::BuiltInText()));
  QString text = TArtMD_DD_DM::BuiltInText();
  text.replace(QStringLiteral("OnValidate = tr_AccCodeValidate"), QStringLiteral("OnValidate = tr_AccCodeValidat"));
  const QString error = creationError(text);
  // Only the parts around the line number are compared, so the definition text may grow without
  // breaking the test.
  EXPECT_TRUE(error.startsWith(QStringLiteral("Handler \"tr_AccCodeValidat\" of OnValidate (line "))) << error.toStdString();
  EXPECT_TRUE(error.endsWith(QStringLiteral(") is not defined in TArtMD_DD_DM."))) << error.toStdString();

  // A filled slot is called through every definition naming it.
  QStringList calls;
  // The definitions were completed long before this call. That the new function is reached shows
  // that they hold the named slot and not a copy of its function, so one change serves each
  // definition naming it.
  SetArtMDHandler(QStringLiteral("tr_AmountSetText"), TArtFieldSetText([&](TField*, const QString& t) { calls << t; }));
  field(dm().dsd_Transes, "tr_Deb")->OnSetText(nullptr, QStringLiteral("12"));
  field(dm().dsd_WageTranses, "tr_Cre")->OnSetText(nullptr, QStringLiteral("7"));
  EXPECT_EQ(calls, QStringList({QStringLiteral("12"), QStringLiteral("7")}));
  // An empty function clears the slot. The call that follows must then do nothing instead of
  // throwing, which leaves two recorded calls.
  SetArtMDHandler(QStringLiteral("tr_AmountSetText"), TArtFieldSetText());
  field(dm().dsd_Transes, "tr_Deb")->OnSetText(nullptr, QStringLiteral("3"));
  EXPECT_EQ(calls.size(), 2);
  // The slots outlive this test, so they are filled again before the checks below and before other
  // tests use them.
  InstallArtLineHandlers();  // the line behaviour's own again
  EXPECT_EQ(field(dm().dsd_Transes, "tr_AccCode")->OnValidate.MethodName(), QStringLiteral("tr_AccCodeValidate"));
  EXPECT_EQ(field(dm().dsd_Transes, "ap_TransOpTags")->OnDecideByValue.MethodName(),
            QStringLiteral("ap_TransOpTagsDecideByValue"));

  // Runs a callable and returns the message of the error it raises, or an empty string if it
  // raises none.
  auto refusal = [](auto fn) -> QString {
    try {
      fn();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_EQ(refusal([] { SetArtMDHandler(QStringLiteral("tr_NoSuchValidate"), TArtFieldNotify([](TField*) {})); }),
            QStringLiteral("The voucher definitions name no handler \"tr_NoSuchValidate\"."));
  // The name exists this time, but its slot takes a field notification and not a button click. The
  // type of the function passed decides which kind is meant.
  EXPECT_EQ(refusal([] { SetArtMDHandler(QStringLiteral("tr_AccCodeValidate"), TArtEditBtnClick([](TObject*) {})); }),
            QStringLiteral("Handler \"tr_AccCodeValidate\" of the voucher definitions is of another kind."));
}

// Virtual field 400 is answered by the frame that shows the voucher.
TEST_F(ArtMDDefinitions, ParentAccountVariableComesFromTheFrame) {
  // Component and data source in one, as a voucher frame has to be for the handler to get an
  // answer from it.
  struct Frame : TComponent, IArtVDataSource {
    Frame() : TComponent(nullptr) {}
    // Puts the id of the requested variable into the answer, so "400: 11 - cash" proves that the
    // handler passed the variable on and returned the frame's value.
    void GetArtVData(TVirtualField* v, QVariant& d) override { d = QStringLiteral("%1: 11 - cash").arg(v->ContentId); }
  };
  Frame* frame = new Frame;
  TVirtualField* v = dm().dd_Art->VirtualFields()->Items(6);
  QVariant value;
  dm().dd_Art->OnGetVDataInFrame(nullptr, frame, v, value);
  EXPECT_EQ(value.toString(), QStringLiteral("400: 11 - cash"));
  QVariant none;
  // Without a frame there is nobody to ask; the handler must accept null and leave the value
  // unset.
  dm().dd_Art->OnGetVDataInFrame(nullptr, nullptr, v, none);
  EXPECT_FALSE(none.isValid());
  frame->Free();
}

}  // namespace
