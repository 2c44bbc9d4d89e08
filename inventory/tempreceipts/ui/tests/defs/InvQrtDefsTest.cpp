// The temporary receipts' definitions on both backends, in process and over
// vivur-server: the definitions as the module makes them, a sheet with
// lines of every state read back with its joined codes, and the line's
// field events (the goods' warehouse first, another item dropping the
// minor unit, the minor amount following the amount).
#include "client/RequestEval.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/tests/InvBaseFixture.h"
#include "inventory/tempreceipts/ui/InvQrtArtsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

namespace {

// Both units, the warehouse, the centre and the two goods are seeded afresh for a test. ds holds
// the sheet that open() made last, and open() returns the line dataset nested in it, so a second
// call within one test replaces the sheet behind the first result.
class InvQrtDefs : public InvBaseTest {
 protected:
  static void SetUpTestSuite() {
    InvBaseTest::SetUpTestSuite();
    // Made after the inventory's shared definitions, whose complete line
    // the line list takes.
    RegisterInvQrtArtsDDModule();
    CreateDDModules(nullptr);
  }
  void SetUp() override {
    InvBaseTest::SetUp();
    // A base set-up that skipped or failed gives nothing to insert into, so the seeding stops
    // here.
    if (IsSkipped() || HasFatalFailure())
      return;
    // The box has one decimal place, which lets half a box stand as 0.5 in the field test; at no
    // decimals the same division would not give 0.5.
    exec("insert into _Units (ut_Code, ut_Name, ut_FracCount) values (5, 'box', 1)");
    exec("insert into _Units (ut_Code, ut_Name) values (6, 'each')");
    // The units went in by plain SQL, past the application, so its own unit list is refreshed
    // before a test looks one up.
    app->RefreshUnits();
    exec("insert into _Stocks (st_Code, st_Name) values (3, 'main')");
    exec("insert into _InvCenters (ic_Code, ic_Num, ic_Name) values ('7', 7, 'supplier')");
    // mat_Unit takes the unit's ut_Num, not its code, hence the lookup by ut_Code 6.
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) select '01', 'bolt', 1, ut_Num from _Units "
         "where ut_Code = 6");
    exec("insert into _Mats (mat_Code, mat_Name, mat_IsService, mat_Unit) select '02', 'nut', 1, ut_Num from _Units "
         "where ut_Code = 6");
    // The unfiltered join pairs each item with each warehouse: two goods and one warehouse give
    // two rows.
    exec("insert into _MatStock (mst_MatKey, mst_StockKey) select mat_Key, st_Key from _Mats, _Stocks");
    // A box holds 12 bolts; 4 nuts make a box.
    exec("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor) select mat_Key, ut_Num, 0, "
         "120000 from _Mats, _Units where mat_Code = '01' and ut_Code = 5");
    // Factors are stored in ten-thousandths, so 40000 is 4 and the 120000 above is 12.
    // mmu_PerMainUnit picks the direction: with 0 the amount is multiplied (2 gives 24), with 1 it
    // is divided (2 gives 0.5).
    exec("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor) select mat_Key, ut_Num, 1, "
         "40000 from _Mats, _Units where mat_Code = '02' and ut_Code = 5");
  }
  void TearDown() override {
    // The dataset goes before the base is torn down, because it was opened through what the base
    // set up.
    ds.reset();
    InvBaseTest::TearDown();
  }
  void exec(const char* sql, const QVector<DbValue>& params = {}) { conn->execute(QString::fromUtf8(sql), params); }
  // Reads a single key. Queries such as "select st_Key from _Stocks" carry no filter and rely on
  // the seed having one warehouse and one centre.
  int key(const char* sql) { return number(QString::fromUtf8(sql)); }

  // One sheet through the sheet definition, the named header and line
  // fields used: its lines.
  TDataSet* open(int sheetKey, const QStringList& header = {}, const QStringList& lineFields = {}) {
    ds = definitionDataSet(RequireInvQrtArtsDD().dd_InvQrtArts, header);
    // Key 0 asks for an empty sheet: the filter then looks for -1, nothing is read, and the caller
    // appends its own header.
    ds->GetDataSetDef(nullptr)->WhereClause = QStringLiteral("iqart_Key = %1").arg(sheetKey ? sheetKey : -1);
    // The extra line fields are marked as used in the definition before OpenOrCreate, since the
    // dataset is built from it; a test that reads iqtr_StockName or iqtr_MatName has to name it
    // here.
    TDataSetDef* lines = ds->GetDataSetDef(RequireInvQrtArtsDD().dsd_InvQrtTranses);
    for (QString f : lineFields)
      lines->UseField(f, nullptr, QString());
    ds->OpenOrCreate();
    return dynamic_cast<TDataSetField*>(ds->FieldByName(QStringLiteral("InvQrtTransesDS")))->NestedDataSet();
  }
  // Turns the outcome of a step into text that can be compared: empty when nothing was raised,
  // "abort" for a silent EAbort, otherwise the message. EAbort is caught first so that it is not
  // taken for an ordinary Exception.
  static QString refusal(const std::function<void()>& step) {
    try {
      step();
    } catch (const EAbort&) {
      return QStringLiteral("abort");
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }

  std::unique_ptr<TDynamicCDS> ds;
};

TEST_P(InvQrtDefs, TheDefinitionsAreMadeAsTheScreensUseThem) {
  TInvQrtArtsDD_DM& m = RequireInvQrtArtsDD();
  EXPECT_EQ(m.dd_InvQrtArts->DDId, 453);
  EXPECT_EQ(m.dd_InvQrtArtList->DDId, 454);
  EXPECT_EQ(m.dd_InvQrtTransList->DDId, 455);
  // The kinds a line may take: the six receipts and the six returns.
  TDDField* kind = m.dsd_InvQrtTranses->FindField(QStringLiteral("iqtr_TransKind"));
  ASSERT_NE(kind, nullptr);
  // Carriage returns and empty pieces are dropped, so neither the line ending nor a trailing break
  // matters; the order of the kinds still does.
  EXPECT_EQ(kind->ValueList()->Text().remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            (QStringList{"0", "1", "2", "3", "4", "5", "18", "19", "20", "21", "22", "23"}));
  // The kind a return refers to is chosen from a much wider list than the twelve kinds a line
  // itself may take.
  EXPECT_EQ(m.dsd_InvQrtTranses->FindField(QStringLiteral("iqtr_ReturnRefTransKind"))->ValueList()->Count(), 52);
  // The sheet list has every header field; its selectable names are
  // neither shown nor printed; the centres' address groups are there.
  const QStringList list = DefFieldNames(m.dsd_InvQrtArtList);
  for (const char* f : {"iqart_StockCode", "iqart_InvCenterCode", "iqart_NRcvCnt", "iqart_TransCnt"})
    EXPECT_TRUE(list.contains(QString::fromLatin1(f))) << f;
  EXPECT_FALSE(list.contains(QStringLiteral("iqart_ICDelivDetKey")));
  EXPECT_FALSE(list.contains(QStringLiteral("dsd_InvQrtArts")));
  EXPECT_EQ(m.dsd_InvQrtArtList->FindField(QStringLiteral("iqart_StockLUName"))->UsageCtrl, ducNone);
  // The same field is treated differently by the two definitions: hidden in the list, but shown on
  // screen in the sheet itself.
  EXPECT_EQ(m.dsd_InvQrtArts->FindField(QStringLiteral("iqart_StockLUName"))->UsageCtrl, ducScrOnly);
  const QStringList header = DefFieldNames(m.dsd_InvQrtArts);
  EXPECT_FALSE(header.contains(QStringLiteral("dsd_DetToAddrTmpl_ICA")));
  // filter() finds the text anywhere in a name and the counts are lower bounds, so further address
  // fields do not break these checks.
  EXPECT_GT(header.filter(QStringLiteral("_ICA")).size(), 3);
  EXPECT_GT(header.filter(QStringLiteral("_ICD")).size(), 3);
  // The line list is the shared complete line.
  EXPECT_GT(m.dsd_InvQrtTransList->Fields()->Count(), 50);
  EXPECT_EQ(m.dsd_InvQrtArts->FindField(QStringLiteral("iqart_StockCode"))->XL_ColName, QStringLiteral("IQAStockCode"));
}

// A sheet with a pending, a confirmed, a rejected, a returned and a
// carried-over line reads back with its warehouse, centre, department,
// goods, the request it fulfils and the issue a return names.
TEST_P(InvQrtDefs, ASheetReadsBackWithItsJoinedCodes) {
  exec("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (900, 'r')");
  // The request gets series 4 and number 9, which the first line must later show as "4/9".
  // Grouping by the kind's key keeps it to one row however many departments exist.
  exec("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept, ipart_Series, ipart_Num) select "
       "ipak_Key, ?, max(dpt_Num), 4, 9 from _InvPreArtKinds, _Depts group by ipak_Key",
       {DbValue::fromDateTime(45000)});
  // The aggregates squeeze the join of requests, goods and users into one row, so exactly one
  // request line exists to be fulfilled.
  exec("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
       "iptr_Inserter) select max(ipart_Key), 0, 1, min(mat_Key), 1000000, max(u_Num) from _InvPreArts, _Mats, _Users");
  exec("insert into _InvQrtArts (iqart_InvCenterKey, iqart_StockKey, iqart_Series, iqart_Num, iqart_Dept, iqart_Date, "
       "iqart_Desc) select max(ic_Key), max(st_Key), 2, 11, max(dpt_Num), ?, 'arrived' from _InvCenters, _Stocks, _Depts",
       {DbValue::fromDateTime(45001)});
  // No filter is needed, as this is the one sheet in the table.
  const int sheet = key("select iqart_Key from _InvQrtArts");
  const DbValue day = DbValue::fromDateTime(45002);
  // States 0, 1 and 2 are pending, confirmed and rejected. The fourth line is a rejected one that
  // was also returned, the fifth a confirmed one carried over, and the first alone points at the
  // request.
  const struct {
    int state;
    bool returned, moved, request;
  } lines[] = {{0, false, false, true}, {1, false, false, false}, {2, false, false, false}, {2, true, false, false},
               {1, false, true, false}};
  // Raised before each use, so the lines are numbered 1 to 5 in the order of the table above,
  // which is also the order expected on reading.
  int order = 0;
  for (const auto& l : lines)
    exec("insert into _InvQrtTranses (iqtr_InvQrtArtKey, iqtr_TransKind, iqtr_Order, iqtr_MatKey, iqtr_InvCenterKey, "
         "iqtr_StockKey, iqtr_Amount, iqtr_Inserter, iqtr_State, iqtr_Inspector, iqtr_InspectDate, iqtr_Returned, "
         "iqtr_Returner, iqtr_ReturnDate, iqtr_MovedToNFY, iqtr_InvPreTransKey) select ?, 0, ?, min(mat_Key), "
         "max(ic_Key), max(st_Key), 20000, max(u_Num), ?, case when ? > 0 then max(u_Num) end, case when ? > 0 then "
         "cast(? as date) end, ?, case when ? = 1 then max(u_Num) end, case when ? = 1 then cast(? as date) end, ?, "
         "case when ? = 1 then max(iptr_Key) end from _Mats, _InvCenters, _Stocks, _Users, _InvPreTranses",
         {DbValue(sheet), DbValue(++order), DbValue(l.state), DbValue(l.state), DbValue(l.state), day,
          DbValue(l.returned ? 1 : 0), DbValue(l.returned ? 1 : 0), DbValue(l.returned ? 1 : 0), day,
          DbValue(l.moved ? 1 : 0), DbValue(l.request ? 1 : 0)});
  // Just the fields outside the default set are named. The warehouse, centre and goods codes
  // checked below are not in either list and still have to be there.
  TDataSet* read = open(sheet, {"iqart_Desc"}, {"iqtr_StockName", "iqtr_InvPreArtSeriesNum"});
  EXPECT_EQ(ds->FieldByName(QStringLiteral("iqart_StockCode"))->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("iqart_InvCenterCode"))->AsString(), QStringLiteral("7"));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("iqart_Num"))->AsInteger(), 11);
  EXPECT_EQ(ds->FieldByName(QStringLiteral("iqart_Desc"))->AsString(), QStringLiteral("arrived"));
  // Each line becomes one string: goods code, warehouse name, state with R for returned or N for
  // carried over, then the request. The rejected and returned line gives "01 main 2R ", the
  // closing blank standing before an empty request number.
  QStringList got;
  for (read->First(); !read->Eof(); read->Next())
    got << QStringLiteral("%1 %2 %3%4%5 %6")
               .arg(read->FieldByName(QStringLiteral("iqtr_MatCode"))->AsString(),
                    read->FieldByName(QStringLiteral("iqtr_StockName"))->AsString(),
                    read->FieldByName(QStringLiteral("iqtr_State"))->AsString(),
                    read->FieldByName(QStringLiteral("iqtr_Returned"))->AsBoolean() ? QStringLiteral("R") : QString(),
                    read->FieldByName(QStringLiteral("iqtr_MovedToNFY"))->AsBoolean() ? QStringLiteral("N") : QString(),
                    read->FieldByName(QStringLiteral("iqtr_InvPreArtSeriesNum"))->AsString());
  EXPECT_EQ(got, (QStringList{"01 main 0 4/9", "01 main 1 ", "01 main 2 ", "01 main 2R ", "01 main 1N "}));
}

// The goods need the line's warehouse first; another item drops the minor
// unit; the minor amount follows the amount by the item's unit.
TEST_P(InvQrtDefs, TheLinesFieldsFollowEachOther) {
  // The user may use every centre (the centre validators ask).
  app->GetUserInf().AuxList.Add(std::make_unique<TUserAuxInf>(false, auxInvCenters, 0, QString()));
  TDataSet* lines = open(0, {}, {"iqtr_StockName", "iqtr_MatName"});
  ds->Append();
  ds->FieldByName(QStringLiteral("iqart_Date"))->SetAsDateTime(45001);
  ds->FieldByName(QStringLiteral("iqart_Series"))->SetAsInteger(1);
  ds->FieldByName(QStringLiteral("iqart_StockCode"))->SetAsString(QStringLiteral("3"));
  // The link is tried in both directions: here the centre's key must bring its code, while the
  // warehouse code set above must bring its key, checked after the department.
  ds->FieldByName(QStringLiteral("iqart_InvCenterKey"))->SetAsInteger(key("select ic_Key from _InvCenters"));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("iqart_InvCenterCode"))->AsString(), QStringLiteral("7"));
  ds->FieldByName(QStringLiteral("iqart_Dept"))->SetAsInteger(key("select min(dpt_Num) from _Depts"));
  EXPECT_EQ(ds->FieldByName(QStringLiteral("iqart_StockKey"))->AsInteger(), key("select st_Key from _Stocks"));
  // The header is still unposted while its line is appended. It has warehouse 3 already, yet the
  // line's own is empty, which is why the goods code is refused next.
  lines->Append();
  EXPECT_EQ(refusal([&] { lines->FieldByName(QStringLiteral("iqtr_MatCode"))->SetAsString(QStringLiteral("01")); }),
            QString::fromUtf8(SQrtStockBeforeMat));
  lines->FieldByName(QStringLiteral("iqtr_StockCode"))->SetAsString(QStringLiteral("3"));
  lines->FieldByName(QStringLiteral("iqtr_InvCenterKey"))->SetAsInteger(key("select ic_Key from _InvCenters"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_StockName"))->AsString(), QStringLiteral("main"));
  lines->FieldByName(QStringLiteral("iqtr_MatCode"))->SetAsString(QStringLiteral("01"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("iqtr_MatName"))->AsString(), QStringLiteral("bolt"));
  // The minor unit field holds ut_Num, so the box is looked up by its code first.
  const int box = key("select ut_Num from _Units where ut_Code = 5");
  lines->FieldByName(QStringLiteral("iqtr_MinorUnit"))->SetAsInteger(box);
  TField* amount = lines->FieldByName(QStringLiteral("iqtr_Amount"));
  TField* minor = lines->FieldByName(QStringLiteral("iqtr_MinorAmount"));
  // The first item multiplies: 2 times 12 is 24.
  amount->SetAsCurrency(Currency(2));
  EXPECT_EQ(minor->AsCurrency(), Currency(24));
  // A zero amount gives a zero minor amount, not a null one; null is kept for a line without a
  // minor unit, as after the change of goods below.
  amount->SetAsCurrency(Currency());
  EXPECT_EQ(minor->AsCurrency(), Currency());
  // Another item keeps no minor unit, though it has a box too.
  lines->FieldByName(QStringLiteral("iqtr_MatCode"))->SetAsString(QStringLiteral("02"));
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("iqtr_MinorUnit"))->IsNull());
  EXPECT_TRUE(minor->IsNull());
  // The unit has to be chosen again for the second item, whose factor divides: 2 / 4 is 0.5 at the
  // box's one decimal.
  lines->FieldByName(QStringLiteral("iqtr_MinorUnit"))->SetAsInteger(box);
  amount->SetAsCurrency(Currency(2));
  EXPECT_EQ(minor->AsCurrency(), Currency::fromString(QStringLiteral("0.5")));
  // An unknown goods key is refused by its message; an emptied code
  // clears the goods.
  EXPECT_EQ(refusal([&] { lines->FieldByName(QStringLiteral("iqtr_MatKey"))->SetAsInteger(999999); }),
            QString::fromUtf8(SQrtMatNotFound));
  lines->FieldByName(QStringLiteral("iqtr_MatCode"))->SetAsString(QString());
  EXPECT_TRUE(lines->FieldByName(QStringLiteral("iqtr_MatKey"))->IsNull());
  // The line is cancelled before its header, and neither is ever sent to the database.
  lines->Cancel();
  ds->Cancel();
}

// The calculation alone, with no fixture or database, so it is a plain TEST outside the backends'
// runs.
TEST(InvQrtMinorAmount, TheMinorAmountOfAnAmount) {
  // Amounts and factors are written as text to reach Currency without passing through a
  // floating-point number. The cases cover both directions and the cut to the unit's decimals: 1 /
  // 3 is 0.33 at two places and 0 at none, while 1.5 times 12 is 18.
  const struct {
    const char *amount, *factor;
    bool perMain;
    int decimals;
    const char* minor;
  } cases[] = {{"2", "12", false, 0, "24"}, {"2", "4", true, 1, "0.5"}, {"0", "4", true, 2, "0"},
               {"1", "3", true, 2, "0.33"}, {"1", "3", true, 0, "0"},  {"1.5", "12", false, 0, "18"}};
  for (const auto& c : cases)
    EXPECT_EQ(QrtMinorAmount(Currency::fromString(QString::fromLatin1(c.amount)), c.perMain,
                             Currency::fromString(QString::fromLatin1(c.factor)), c.decimals),
              Currency::fromString(QString::fromLatin1(c.minor)))
        << c.amount << " " << c.factor << " " << c.perMain;
}

// Runs the InvQrtDefs tests over the backends and connections; the plain test above does not
// depend on it.
VIVUR_ACC_ROADS(InvQrtDefs);

}  // namespace
