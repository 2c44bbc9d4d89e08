// A screen opened from its definition, end to end on both backends: a
// definition module with masters and their lines, a form with data grids,
// an edit and a label registered with a dynamic dataset, opened through the
// local broker, edited and applied.
#include "core/DynamicDSP.h"
#include "core/tests/OrvaTestTable.h"
#include "core/tests/ZfdStandIns.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/DataTypes.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"
#include "platform/ui/Screenshot.h"

#include <QDir>

using namespace orvatest;
using namespace zfdstub;

namespace {

// The identity columns are written as a placeholder, so one script can serve both backends. GO
// stands between the two statements.
const char kSchema[] = R"SQL(
CREATE TABLE _TstMst (m_Num {IDENTITY}, m_Code INTEGER NOT NULL, m_Name VARCHAR(40), m_Active INTEGER,
  m_Marks INTEGER, m_Acc VARCHAR(20), m_Ref INTEGER)
GO
CREATE TABLE _TstLines (l_Num {IDENTITY}, l_MstNum INTEGER NOT NULL, l_Desc VARCHAR(40), l_Qty INTEGER)
)SQL";

class DynamicCDSDbTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // The base class may have skipped or failed the test, and then there is no connection to rely
    // on. TearDown still runs in that case, which is why it checks dm and resets pointers that may
    // be empty.
    if (IsSkipped() || HasFatalFailure()) return;
    RegisterDataDefClasses();
    DbSchemaRunner(*conn).runScript(QString::fromUtf8(kSchema));
    conn->beginTransaction();
    const char* names[] = {"صندوق", "بانك ملت", "تنخواه"};
    // Seeds masters 10, 20 and 30 with two lines each. A line's quantity is master number times
    // line number, so master 20 has 2 and 4. The lines find their master by m_Code, because the
    // database generates m_Num.
    for (int m = 1; m <= 3; ++m) {
      conn->execute(QStringLiteral("insert into _TstMst (m_Code, m_Name) values (?, ?)"),
                    {DbValue(qlonglong(m * 10)), DbValue(QString::fromUtf8(names[m - 1]))});
      for (int l = 1; l <= 2; ++l)
        conn->execute(QStringLiteral("insert into _TstLines (l_MstNum, l_Desc, l_Qty) "
                                     "select m_Num, ?, ? from _TstMst where m_Code = ?"),
                      {DbValue(QStringLiteral("سطر %1").arg(l)), DbValue(qlonglong(m * l)),
                       DbValue(qlonglong(m * 10))});
    }
    // The rows are committed before the server module is built, as the module is given the server
    // and database name and not this connection.
    conn->commit();
    module = std::make_unique<TServerModule>(db->server(), db->name());
    module->AddProvider(OpenDynamicDSP());
    broker = std::make_unique<TLocalBroker>(*module);
    dm = Create<TTstDD_DM>(nullptr);
  }
  void TearDown() override {
    // Frees things in reverse order of creation. The broker was built on a reference to the
    // module, so it has to go first.
    if (dm) dm->Free();
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }
  // A dataset over the test definition, served by the module.
  void serve(TDynamicCDS& cds) {
    // The dataset needs all three settings before it is opened or runs a static statement. The
    // broker pointer is borrowed from the fixture, which outlives a dataset local to a test.
    cds.AppServer = broker.get();
    cds.ProviderName = QString::fromLatin1(TheDSPName);
    cds.SetDataDef(dm->dd());
  }
  TestHost host;
  // Declared after the host it points to, so it is set up later and torn down earlier.
  HostScope scope{&host};
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  TTstDD_DM* dm = nullptr;
};

// The form of the masters: their grid, an edit of the name, a label and the
// grid of the current master's lines.
struct MastersForm {
  // The form owns the controls created with it, so the destructor frees the form alone. As the
  // first member it exists before they ask for it.
  TForm* form = Create<TForm>(nullptr);
  TZfdDBGrid* mstGrid = Create<TZfdDBGrid>(form);
  TZfdDBEdit* nameEdit = Create<TZfdDBEdit>(form);
  TZfdLabel* label = Create<TZfdLabel>(form);
  TZfdDBGrid* lineGrid = Create<TZfdDBGrid>(form);

  explicit MastersForm(TTstDD_DM* dm) {
    form->SetBounds(0, 0, 460, 360);
    form->SetCaption(QStringLiteral("صندوقها"));
    mstGrid->SetParent(form);
    mstGrid->SetBounds(8, 8, 440, 130);
    // The controls are given definitions, not datasets. RegisterFrame passes the form to the
    // dynamic dataset, and after opening each grid has a data source of its own.
    mstGrid->def = dm->mst();
    mstGrid->AddColumn(QStringLiteral("m_Code"), QStringLiteral("كد"));
    mstGrid->AddColumn(QStringLiteral("m_Name"), QStringLiteral("نام"));
    label->SetParent(form);
    label->SetBounds(360, 148, 80, 20);
    // Matches the id given to AddVirtualField in the first test, which is how the label gets its
    // text. The other tests add no virtual field.
    label->contentId = 1;
    nameEdit->SetParent(form);
    nameEdit->SetBounds(8, 146, 340, 24);
    nameEdit->st.def = dm->mst();
    nameEdit->st.fieldName = QStringLiteral("m_Name");
    lineGrid->SetParent(form);
    lineGrid->SetBounds(8, 180, 440, 170);
    lineGrid->def = dm->lines();
    lineGrid->AddColumn(QStringLiteral("l_Desc"), QStringLiteral("شرح"));
    lineGrid->AddColumn(QStringLiteral("l_Qty"), QStringLiteral("مقدار"));
  }
  ~MastersForm() { form->Free(); }
};

// Leaves the dataset past its last row, so callers position it again before they edit or read a
// current record.
QStringList rowsOf(TDataSet& ds, const char* a, const char* b) {
  QStringList out;
  for (ds.First(); !ds.Eof(); ds.Next())
    out << ds.FieldByName(QString::fromLatin1(a))->AsString() + QLatin1Char(' ') +
               ds.FieldByName(QString::fromLatin1(b))->AsString();
  return out;
}

TEST_P(DynamicCDSDbTest, FormOpensEditsAndAppliesThroughItsDefinition) {
  dm->dd()->VirtualFields()->AddVirtualField(QStringLiteral("نام صندوق"), 1, ducFree, dftString, 0, true, true);
  // The form is declared before the dataset in these tests, so the dataset is destroyed first,
  // while the controls bound to it still exist.
  MastersForm f(dm);
  TDynamicCDS cds;
  cds.Name = QStringLiteral("MstCDS");
  serve(cds);
  cds.RegisterFrame(f.form);
  cds.Open();

  // Only what the form shows was asked for, and the controls follow the data.
  EXPECT_EQ(cds.FindField(QStringLiteral("m_Acc")), nullptr);
  EXPECT_EQ(rowsOf(cds, "m_Code", "m_Name"), (QStringList{"10 صندوق", "20 بانك ملت", "30 تنخواه"}));
  cds.First();
  EXPECT_EQ(f.nameEdit->GetText(), QStringLiteral("صندوق"));
  EXPECT_EQ(f.label->GetText(), QStringLiteral("نام صندوق"));
  TDataSet* lines = f.lineGrid->DataSource()->DataSet();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(rowsOf(*lines, "l_Desc", "l_Qty"), (QStringList{"سطر 1 1", "سطر 2 2"}));

  // Edits of a master and of its lines, and a new master with a line.
  cds.Next();
  cds.Edit();
  cds.FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("بانك تجارت"));
  cds.Post();
  lines->First();
  lines->Edit();
  lines->FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(9);
  lines->Post();
  cds.Append();
  cds.FieldByName(QStringLiteral("m_Code"))->SetAsInteger(40);
  cds.FieldByName(QStringLiteral("m_Name"))->SetAsString(QStringLiteral("صندوق ارزي"));
  cds.Post();
  // The new line belongs to the master just appended and sets no l_MstNum. The count query further
  // down shows that it was stored under the key the database gave to master 40.
  lines->Append();
  lines->FieldByName(QStringLiteral("l_Desc"))->SetAsString(QStringLiteral("افتتاحيه"));
  lines->FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(5);
  lines->Post();
  // Zero allows no errors, and the returned zero says none occurred. The queries below read the
  // tables directly, so they don't depend on what the dataset still holds in memory.
  ASSERT_EQ(cds.ApplyUpdates(0), 0);

  EXPECT_EQ(conn->scalar(QStringLiteral("select m_Name from _TstMst where m_Code = 20")).toString(),
            QStringLiteral("بانك تجارت"));
  EXPECT_EQ(conn->scalar(QStringLiteral("select l_Qty from _TstLines l inner join _TstMst m on m.m_Num = l.l_MstNum "
                                        "where m.m_Code = 20 and l.l_Desc = 'سطر 1'"))
                .toInt(),
            9);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstLines l inner join _TstMst m "
                                        "on m.m_Num = l.l_MstNum where m.m_Code = 40"))
                .toInt(),
            1);

  // Read again: the same bindings show what the database holds.
  cds.Close();
  cds.Open();
  EXPECT_EQ(rowsOf(cds, "m_Code", "m_Name"),
            (QStringList{"10 صندوق", "20 بانك تجارت", "30 تنخواه", "40 صندوق ارزي"}));
  // Moves to master 40, the one added above, whose only line must now appear in the same grid.
  cds.Last();
  EXPECT_EQ(rowsOf(*f.lineGrid->DataSource()->DataSet(), "l_Desc", "l_Qty"), QStringList{"افتتاحيه 5"});
  cds.First();

  f.form->Show();
  ProcessMessages();
  EXPECT_EQ(f.mstGrid->layoutDirection(), Qt::RightToLeft);
  // Column 0 must have the larger x position, which is what reading from right to left means on
  // screen.
  EXPECT_GT(f.mstGrid->columnViewportPosition(0), f.mstGrid->columnViewportPosition(1))
      << "the first column stands at the right";
  // The environment variable redirects the picture, with the temporary folder as the default. The
  // backend's name is part of the file name, so one run does not overwrite the other's picture.
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  const QString path = dir + QStringLiteral("/DynamicCDSMasters_%1.png").arg(DbTesting::backendName(GetParam()));
  SaveScreenshot(f.form, path);
  EXPECT_FALSE(QImage(path).isNull());
}

TEST_P(DynamicCDSDbTest, ServerSearchSendsTheMainDefinition) {
  MastersForm f(dm);
  TDynamicCDS cds;
  serve(cds);
  // Only two of the three masters are fetched, so the one with code 30 is not in memory and must
  // come from the server. The found record becomes current, and the edit shows its name.
  cds.PacketRecords = 2;
  cds.RegisterFrame(f.form);
  cds.Open();
  ASSERT_EQ(cds.RecordCount(), 2);
  EXPECT_TRUE(cds.SearchOnServer(QStringLiteral("m_Code = 30"), 0, 0));
  EXPECT_EQ(cds.FieldByName(QStringLiteral("m_Name"))->AsString(), QStringLiteral("تنخواه"));
  EXPECT_EQ(f.nameEdit->GetText(), QStringLiteral("تنخواه"));
  EXPECT_FALSE(cds.SearchOnServer(QStringLiteral("m_Code = 99"), 0, 0));
}

TEST_P(DynamicCDSDbTest, StaticStatementFillsAnotherDataSet) {
  // This dataset is never opened. It only lends its connection to the server, and the rows go into
  // the target.
  TDynamicCDS cds;
  serve(cds);
  TClientDataSet target;
  cds.ExecStaticSQL(QStringLiteral("select m_Code, m_Name from _TstMst where m_Code > 10 order by m_Code"), &target,
                    nullptr);
  ASSERT_TRUE(target.Active());
  EXPECT_EQ(rowsOf(target, "m_Code", "m_Name"), (QStringList{"20 بانك ملت", "30 تنخواه"}));
  // A statement that would write is refused by the server.
  TClientDataSet refused;
  EXPECT_ANY_THROW(cds.ExecStaticSQL(QStringLiteral("delete from _TstMst"), &refused, nullptr));
  // All three masters are still there, so the refused statement had no effect.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstMst")).toInt(), 3);
}

// To the database a sum of money is a bare integer of ten-thousandths: the
// static statement's amount columns, named by the definition's amount
// fields, arrive as amounts (12,345 and half a rial), not as 10,000 times
// them; other columns keep the database's type.
TEST_P(DynamicCDSDbTest, AStaticStatementsAmountsArriveAsAmounts) {
  // The table has no m_Sum column. The field is there for its name and type, which the statement
  // below matches with its alias.
  TDDField* amount = dm->dd()->_DataSetDef()->Fields()->Add();
  amount->FieldName = QStringLiteral("m_Sum");
  amount->SetDataType(dftCurrency);
  // The stored integers are 123,450,000 for 12,345 and 5,000 for a half. Each group holds a single
  // master, so the sum equals the stored value.
  conn->execute(QStringLiteral("update _TstMst set m_Ref = ? where m_Code = 20"),
                {DbValue(qlonglong(Currency::fromString(QStringLiteral("12345")).raw()))});
  conn->execute(QStringLiteral("update _TstMst set m_Ref = ? where m_Code = 30"),
                {DbValue(qlonglong(Currency::fromString(QStringLiteral("0.5")).raw()))});
  TDynamicCDS cds;
  serve(cds);
  TClientDataSet target;
  cds.ExecStaticSQL(QStringLiteral("select m_Code, sum(m_Ref) as m_Sum, sum(m_Ref) as m_Raw from _TstMst "
                                   "where m_Code > 10 group by m_Code order by m_Code"),
                    &target, nullptr);
  ASSERT_TRUE(target.Active());
  TField* sum = target.FieldByName(QStringLiteral("m_Sum"));
  EXPECT_TRUE(IsCurrencyType(sum->DataType()));
  // m_Raw is the same expression under a name the definition does not know, so it stays a plain
  // number.
  EXPECT_FALSE(IsCurrencyType(target.FieldByName(QStringLiteral("m_Raw"))->DataType()));
  target.First();
  EXPECT_EQ(sum->AsCurrency(), Currency::fromString(QStringLiteral("12345")));
  target.Next();
  EXPECT_EQ(sum->AsCurrency(), Currency::fromString(QStringLiteral("0.5")));

  // A column the definition lacks is an amount when the caller names it.
  TClientDataSet named;
  cds.ExecStaticSQL(QStringLiteral("select m_Code, sum(m_Ref) as m_Raw from _TstMst where m_Code = 20 group by m_Code"),
                    &named, nullptr, {QStringLiteral("m_Raw")});
  // The list in the call above names m_Raw, and the column that was a plain number before is now
  // an amount. m_Code is not listed and keeps its type.
  ASSERT_TRUE(named.Active());
  named.First();
  EXPECT_TRUE(IsCurrencyType(named.FieldByName(QStringLiteral("m_Raw"))->DataType()));
  EXPECT_EQ(named.FieldByName(QStringLiteral("m_Raw"))->AsCurrency(), Currency::fromString(QStringLiteral("12345")));
  EXPECT_FALSE(IsCurrencyType(named.FieldByName(QStringLiteral("m_Code"))->DataType()));
}

// The lines' grid shows no key, yet their key is read: the server finds a
// changed or deleted line by it.
TEST_P(DynamicCDSDbTest, KeysNoControlShowsAreReadForChangesAndDeletes) {
  // Takes away the mark that would keep the key in anyway, so the key must be read for its own
  // sake. This has to happen before the dataset opens.
  dm->lines()->FindField(QStringLiteral("l_Num"))->AlwaysUsed = false;
  MastersForm f(dm);
  TDynamicCDS cds;
  serve(cds);
  cds.RegisterFrame(f.form);
  cds.Open();
  TDataSet* lines = f.lineGrid->DataSource()->DataSet();
  ASSERT_NE(lines, nullptr);
  EXPECT_NE(lines->FindField(QStringLiteral("l_Num")), nullptr);
  lines->First();
  // Deletes the first line of master 10. The cursor then stands on the second, so the edit changes
  // that one from 2 to 8.
  lines->Delete();
  lines->Edit();
  lines->FieldByName(QStringLiteral("l_Qty"))->SetAsInteger(8);
  lines->Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstLines l inner join _TstMst m on m.m_Num = l.l_MstNum "
                                        "where m.m_Code = 10"))
                .toInt(),
            1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select l_Qty from _TstLines l inner join _TstMst m on m.m_Num = l.l_MstNum "
                                        "where m.m_Code = 10"))
                .toInt(),
            8);
  // One of the six seeded lines is gone and no more, so the delete found exactly its own row.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstLines")).toInt(), 5);
}

// Runs each test of the fixture once for every backend; GetParam tells a test which one it is on.
VIVUR_DB_BACKENDS(DynamicCDSDbTest);

}  // namespace
