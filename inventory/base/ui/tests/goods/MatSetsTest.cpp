// The goods sets' definitions on both backends, in process and over
// vivur-server: a set written with its lines through dd_MatSets, the goods
// columns of a line as they are typed (code, name, key), and the bulk
// counter that leaves appended lines unchecked.
#include "InvBaseFixture.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatSetDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

namespace {

class MatSets : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, 'عدد')"));
    app->RefreshUnits();
    for (const char* code : {"1", "2"})
      conn->execute(
          QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit) select ?, ?, max(ut_Num) from _Units"),
          {DbValue(QString::fromLatin1(code)), DbValue(QStringLiteral("m%1").arg(QLatin1String(code)))});
    mat1 = number(QStringLiteral("select mat_Key from _Mats where mat_Code = '1'"));
    mat2 = number(QStringLiteral("select mat_Key from _Mats where mat_Code = '2'"));
  }
  void TearDown() override {
    ds.reset();
    InvBaseTest::TearDown();
  }

  // One set through the set definition: a new one (key 0) or a stored one.
  TDataSet* open(int key) {
    ds = definitionDataSet(RequireMatSetDD().dd_MatSets);
    ds->GetDataSetDef(nullptr)->WhereClause = QStringLiteral("ms_Key = %1").arg(key ? key : -1);
    ds->OpenOrCreate();
    return dynamic_cast<TDataSetField*>(ds->FieldByName(QStringLiteral("MatSetLinesDS")))->NestedDataSet();
  }

  int mat1 = 0, mat2 = 0;
  std::unique_ptr<TDynamicCDS> ds;
};

// A new set with lines typed by code: each line takes its goods' key,
// name and unit; the set and its lines are stored with the server's
// default amount of one.
TEST_P(MatSets, ASetIsWrittenWithItsLinesTypedByCode) {
  TDataSet* lines = open(0);
  ds->Append();
  ds->FieldByName(QStringLiteral("ms_Name"))->SetAsString(QStringLiteral("s"));
  ds->Post();
  int order = 0;
  for (const char* code : {"1", "2"}) {
    lines->Append();
    lines->FieldByName(QStringLiteral("msl_Order"))->SetAsInteger(order += 1024);
    lines->FieldByName(QStringLiteral("msl_MatCode"))->SetAsString(QString::fromLatin1(code));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_MatName"))->AsString(),
              QStringLiteral("m%1").arg(QLatin1String(code)));
    EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_MatUnit"))->AsInteger(),
              number(QStringLiteral("select ut_Num from _Units where ut_Code = 77")));
    lines->Post();
  }
  EXPECT_EQ(ds->ApplyUpdates(0), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSets where ms_Name = 's'")), 1);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSetLines where msl_Amount = 10000")), 2);
  EXPECT_EQ(number(QStringLiteral("select msl_MatKey from _MatSetLines where msl_Order = 2048")), mat2);

  // Read back in order, the goods columns joined.
  lines = open(number(QStringLiteral("select ms_Key from _MatSets")));
  QStringList read;
  for (lines->First(); !lines->Eof(); lines->Next())
    read << lines->FieldByName(QStringLiteral("msl_MatCode"))->AsString() + QLatin1Char(':') +
                lines->FieldByName(QStringLiteral("msl_Amount"))->AsString();
  EXPECT_EQ(read, (QStringList{"1:1", "2:1"}));
}

// The goods columns: an unknown key raises the set's message, an empty code
// or a cleared name clears the goods; in bulk nothing is checked.
TEST_P(MatSets, TheGoodsColumnsFollowTheirKey) {
  TDataSet* lines = open(0);
  ds->Append();
  ds->FieldByName(QStringLiteral("ms_Name"))->SetAsString(QStringLiteral("s"));
  lines->Append();
  TField* key = lines->FieldByName(QStringLiteral("msl_MatKey"));
  EXPECT_EQ(refusal([&] { key->SetAsInteger(mat1 + mat2 + 100); }), QString::fromUtf8(SMatSetMatNotFound));
  key->SetAsInteger(mat2);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_MatCode"))->AsString(), QStringLiteral("2"));
  lines->FieldByName(QStringLiteral("msl_MatCode"))->SetAsString(QString());
  EXPECT_TRUE(key->IsNull());
  key->SetAsInteger(mat1);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_MatName"))->AsString(), QStringLiteral("m1"));
  lines->FieldByName(QStringLiteral("msl_MatName"))->SetAsString(QString());
  EXPECT_TRUE(key->IsNull());

  // A bulk append fills its lines itself.
  RequireMatSetDD().BeginBulkAdd();
  EXPECT_EQ(refusal([&] { key->SetAsInteger(mat1 + mat2 + 100); }), QString());
  RequireMatSetDD().EndBulkAdd();
  EXPECT_FALSE(RequireMatSetDD().InBulk());
  lines->Cancel();
}

VIVUR_ACC_ROADS(MatSets);

}  // namespace
