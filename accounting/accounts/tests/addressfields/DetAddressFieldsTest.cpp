// The address-book fields of a detail put in place of their placeholder:
// under their own aliases and names, so that two details' addresses can
// stand in one definition, with the joins nested as the chain of detail,
// address-book row and place runs, and the document fields falling back on
// the plain ones.
#include "accounting/accounts/ui/DetAddressFields.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/testkit/QStringPrint.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct TFreeDef {
  void operator()(TDataSetDef* d) const { d->Free(); }
};
using TDefPtr = std::unique_ptr<TDataSetDef, TFreeDef>;

TDefPtr sheetWithPlaceholders() {
  TDefPtr d(Create<TDataSetDef>(nullptr));
  d->TableName = QStringLiteral("_InvArts");
  TDSDJoinTable* center = d->JoinTables()->Add();
  center->TableName = QStringLiteral("_InvCenters ica");
  center->JoinKind = jkLeftOuter;
  center->JoinExp = QStringLiteral("iart_InvCenterKey = ica.ic_Key");
  for (const char* name : {"iart_Key", "dsd_DetToAddrTmpl_ICA", "iart_Num", "DSD_DETTOADDRTMPL_icd"}) {
    TDDField* f = d->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
  }
  return d;
}

TEST(DetAddressFields, TakeThePlaceholdersPlaceUnderTheirOwnAliases) {
  auto d = sheetWithPlaceholders();
  const int tmpl = DetToAddrTmpl().Fields()->Count();
  ASSERT_GT(tmpl, 30);
  AddDetAddressFields(d.get(), QStringLiteral("_ICA"), QStringLiteral("_InvCenters ica"), false,
                      QStringLiteral("ica.ic_DetKey"), QStringLiteral("ica"), QString::fromUtf8(" مرکز برگه"));
  AddDetAddressFields(d.get(), QStringLiteral("_ICD"), QString(), true, QStringLiteral("iart_ICDelivKey"),
                      QStringLiteral("icd"), QString::fromUtf8(" مرکز تحويل برگه"));
  ASSERT_EQ(d->Fields()->Count(), 2 + 2 * tmpl);
  EXPECT_EQ(d->Fields()->GetItem(0)->FieldName, QStringLiteral("iart_Key"));
  EXPECT_EQ(d->Fields()->GetItem(1)->FieldName, QStringLiteral("ab_DetKey_ICA"));
  EXPECT_EQ(d->Fields()->GetItem(1 + tmpl)->FieldName, QStringLiteral("iart_Num"));
  EXPECT_EQ(d->Fields()->GetItem(2 + tmpl)->FieldName, QStringLiteral("ab_DetKey_ICD"));
  EXPECT_LT(d->IndexOfField(QStringLiteral("dsd_DetToAddrTmpl_ICA")), 0);

  struct Case {
    const char* field;
    const char* expr;
    const char* join;
  } cases[] = {
      {"ab_DetCode_ICA", "icadet.det_Code", "_Dets icadet"},
      {"ab_EcoCode_ICA", "icaab.ab_EcoCode", "_AddressBook icaab"},
      {"ab_DocAddress_ICA", "IsNull(icaab.ab_DocAddress, icaab.ab_Address)", "_AddressBook icaab"},
      {"ab_DocOAddress_ICA", "IsNull(icaab.ab_DocOAddress, icaab.ab_OAddress)", "_AddressBook icaab"},
      {"ab_DocPostalCode_ICD", "IsNull(icdab.ab_DocPostalCode, icdab.ab_PostalCode)", "_AddressBook icdab"},
      {"ab_NationalIdMix_ICD", "IsNull(icdab.ab_NationalId2, icdab.ab_NationalId)", "_AddressBook icdab"},
      {"ab_GeoLocCode_ICD", "icdgl.gl_Code", "_GeoLocs icdgl"},
  };
  for (const Case& c : cases) {
    const TDDField* f = d->FindField(QString::fromLatin1(c.field));
    ASSERT_TRUE(f) << c.field;
    EXPECT_EQ(f->SQLExpr, QString::fromLatin1(c.expr)) << c.field;
    EXPECT_EQ(f->JoinTableName(), QString::fromLatin1(c.join)) << c.field;
    EXPECT_TRUE(f->ReadOnly) << c.field;
    EXPECT_EQ(int(f->ProviderFlags), 0) << c.field;
  }
  EXPECT_EQ(d->FindField(QStringLiteral("ab_DetCode_ICA"))->Desc, QString::fromUtf8("كد تفصيلي مرکز برگه"));
  EXPECT_FALSE(d->FindField(QStringLiteral("ab_SurnameFirm_ICA"))->AlwaysUsed);
  EXPECT_TRUE(d->FindField(QStringLiteral("ab_SurnameFirm_ICD"))->AlwaysUsed);

  // The chain of joins: the detail nested in the anchor, the address-book
  // row in the detail, the place in the row.
  struct Join {
    const char* table;
    const char* on;
    const char* nested;
    bool always;
  } joins[] = {
      {"_Dets icadet", "icadet.det_Key = ica.ic_DetKey", "_InvCenters ica", false},
      {"_AddressBook icaab", "icaab.ab_Key = icadet.det_AddressBookKey", "_Dets icadet", false},
      {"_GeoLocs icagl", "icaab.ab_GeoLocKey = icagl.gl_Key", "_AddressBook icaab", false},
      {"_Dets icddet", "icddet.det_Key = iart_ICDelivKey", "", true},
      {"_AddressBook icdab", "icdab.ab_Key = icddet.det_AddressBookKey", "_Dets icddet", true},
  };
  for (const Join& j : joins) {
    const TDSDJoinTable* jt = d->FindJoinTable(QString::fromLatin1(j.table));
    ASSERT_TRUE(jt) << j.table;
    EXPECT_EQ(jt->JoinExp, QString::fromLatin1(j.on)) << j.table;
    EXPECT_EQ(jt->NestedJTName, QString::fromLatin1(j.nested)) << j.table;
    EXPECT_EQ(jt->JoinKind, jkLeftOuter) << j.table;
    EXPECT_EQ(jt->AlwaysJoint, j.always) << j.table;
  }
}

TEST(DetAddressFields, WithoutItsPlaceholderADefinitionStaysAsItIs) {
  auto d = sheetWithPlaceholders();
  AddDetAddressFields(d.get(), QStringLiteral("_Cust"), QString(), false, QStringLiteral("cic.ic_DetKey"),
                      QStringLiteral("c"), QStringLiteral(" x"));
  EXPECT_EQ(d->Fields()->Count(), 4);
  EXPECT_EQ(d->JoinTables()->Count(), 1);
  // The template itself is never changed by a copy.
  AddDetAddressFields(d.get(), QStringLiteral("_ICA"), QString(), false, QStringLiteral("k"), QStringLiteral("p"),
                      QStringLiteral(" y"));
  EXPECT_EQ(DetToAddrTmpl().Fields()->GetItem(1)->SQLExpr, QStringLiteral("det.det_Code"));
  EXPECT_EQ(DetToAddrTmpl().Fields()->GetItem(1)->FieldName, QStringLiteral("ab_DetCode"));
}

// The fields put in a placeholder's place are known as such, every one of
// them; the definition's own fields, the template's and an address book's
// own fields of the same names are not.
TEST(DetAddressFields, ThePlacedFieldsAreKnownFromTheDefinitionsOwn) {
  auto d = sheetWithPlaceholders();
  AddDetAddressFields(d.get(), QStringLiteral("_ICA"), QStringLiteral("_InvCenters ica"), false,
                      QStringLiteral("ica.ic_DetKey"), QStringLiteral("ica"), QStringLiteral(" c"));
  AddDetAddressFields(d.get(), QStringLiteral("_Fix"), QString(), false, QStringLiteral("fi_DetKey"), QString(),
                      QStringLiteral(" f"));
  int placed = 0;
  for (int i = 0; i < d->Fields()->Count(); ++i) {
    const TDDField* f = d->Fields()->GetItem(i);
    const bool own = f->FieldName.startsWith(QLatin1String("iart_")) || f->FieldName.startsWith(QLatin1String("DSD_"));
    EXPECT_EQ(IsDetAddressField(*f), !own) << f->FieldName.toStdString();
    placed += !own;
  }
  EXPECT_EQ(placed, DetToAddrTmpl().Fields()->Count());
  for (int i = 0; i < DetToAddrTmpl().Fields()->Count(); ++i)
    EXPECT_FALSE(IsDetAddressField(*DetToAddrTmpl().Fields()->GetItem(i)));
  // The address book's own row: its fields read from its own table, or a
  // field of a suffixed name read through another join.
  TDefPtr book(Create<TDataSetDef>(nullptr));
  const struct {
    const char* name;
    const char* join;
  } others[] = {{"ab_Name", ""}, {"ab_Address", ""}, {"ab_GeoLocName", "_GeoLocs gl"}, {"ab_Name_X", "_Dets d1"}};
  for (const auto& o : others) {
    TDDField* f = book->Fields()->Add();
    f->FieldName = QString::fromLatin1(o.name);
    f->SetJoinTableName(QString::fromLatin1(o.join));
    EXPECT_FALSE(IsDetAddressField(*f)) << o.name;
  }
}

}  // namespace
