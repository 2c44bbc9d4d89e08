// The goods and centre definitions on both backends, in process and over
// vivur-server: the shared groups whole and taken by the modules after
// them, rows written through the served definitions with the codes and
// levels the server forms, the definitions reading what an independent
// query reads, and the look-ups of goods and centres on a three-level goods
// tree with two warehouses.
#include "InvBaseFixture.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvCentersDD_DM.h"
#include "inventory/base/ui/InvCommonDD_DM.h"
#include "inventory/base/ui/InvPickers.h"
#include "inventory/base/ui/MatListDD_DM.h"
#include "inventory/base/ui/MatsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmStream.h"

#include <algorithm>

namespace {

class GoodsDefs : public InvBaseTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterAccountsDDModules();
    RegisterInvBaseDDModules();
    // The vouchers' modules come after the inventory's and take its groups.
    RegisterVouchersDDModules();
    CreateDDModules(nullptr);
  }
  void TearDown() override {
    ds.reset();
    InvBaseTest::TearDown();
  }

  // The definition opened as a screen opens it: the named fields, the
  // where text given.
  TDynamicCDS* open(TDataDef* dd, const QStringList& fields, const QString& where = QString(),
                    const std::function<void(TDynamicCDS&)>& prepare = {}) {
    ds = definitionDataSet(dd, fields);
    TDataSetDef* main = ds->GetDataSetDef(nullptr);
    main->WhereClause = where;
    if (prepare)
      prepare(*ds);
    ds->OpenOrCreate();
    return ds.get();
  }
  // The rows of the open dataset as "a|b|c" texts of the fields.
  static QStringList rowsOf(TDataSet* d, const QStringList& fields) {
    QStringList out;
    for (d->First(); !d->Eof(); d->Next()) {
      QStringList cells;
      for (const QString& f : fields)
        cells << d->FieldByName(f)->AsString();
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }
  QStringList rows(const QString& sql, int columns) {
    QStringList out;
    auto cur = conn->query(sql);
    while (cur->next()) {
      QStringList cells;
      for (int i = 0; i < columns; ++i)
        cells << (cur->value(i).isNull() ? QString() : cur->value(i).toString());
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }
  // A row appended through the open definition and saved; the refusal's
  // text, or empty.
  QString insert(const std::vector<std::pair<const char*, QVariant>>& values) {
    try {
      ds->Append();
      for (const auto& [name, v] : values)
        ds->FieldByName(QString::fromLatin1(name))->SetValue(v);
      ds->Post();
      QString refusal;
      ds->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
        refusal = e.message();
        action = TReconcileAction::raCancel;
      };
      if (ds->ApplyUpdates(0) > 0)
        return refusal.isEmpty() ? QStringLiteral("<refused>") : refusal;
    } catch (const Exception& e) {
      ds->CancelUpdates();
      return e.message();
    }
    return QString();
  }

  // The goods' main unit, known to the application's list.
  int unit() {
    if (!unit_) {
      conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, 'عدد')"));
      unit_ = number(QStringLiteral("select ut_Num from _Units where ut_Code = 77"));
      app->RefreshUnits();
    }
    return unit_;
  }
  int unit_ = 0;
  int mat(QVariant parent, int num, int cdc, const char* name, int kind = 1, bool sellable = false,
          const char* barCode = nullptr) {
    // Written as the server writes a row, through the tree's rule.
    open(MatsDD_DM->dd_Mats,
         {"mat_Key", "mat_ParentKey", "mat_Num", "mat_CDC", "mat_DCC", "mat_Name", "mat_IsService", "mat_IsSellable",
          "mat_Unit", "mat_BarCode", "mat_BatchBased", "mat_MinAmount", "mat_MinSAmount", "mat_CritAmount",
          "mat_OptAmount", "mat_MaxAmount"},
         QStringLiteral("(1 = 0)"));
    const QString refusal = insert({{"mat_ParentKey", parent},
                                    {"mat_Num", num},
                                    {"mat_CDC", cdc},
                                    {"mat_DCC", false},
                                    {"mat_Name", u8(name)},
                                    {"mat_IsService", kind},
                                    {"mat_IsSellable", sellable},
                                    {"mat_Unit", unit()},
                                    {"mat_BarCode", barCode ? QVariant(QString::fromLatin1(barCode)) : QVariant()},
                                    {"mat_BatchBased", false},
                                    {"mat_MinAmount", 0},
                                    {"mat_MinSAmount", 0},
                                    {"mat_CritAmount", 0},
                                    {"mat_OptAmount", 0},
                                    {"mat_MaxAmount", 0}});
    EXPECT_EQ(refusal.toStdString(), std::string()) << name;
    return number(QStringLiteral("select mat_Key from _Mats where mat_Name = ?"), {DbValue(u8(name))});
  }
  int stock(int code, bool sellable) {
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name, st_IsSellable) values (?, ?, ?)"),
                  {DbValue(code), DbValue(QStringLiteral("st%1").arg(code)), DbValue(sellable)});
    return number(QStringLiteral("select st_Key from _Stocks where st_Code = ?"), {DbValue(code)});
  }
  void relate(int stockKey, int matKey, const char* location = nullptr) {
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey, mst_Location) values (?, ?, ?)"),
                  {DbValue(matKey), DbValue(stockKey), location ? DbValue(QString::fromLatin1(location)) : DbValue()});
  }

  // Goods: "01" > "01001" > "0100102" (goods) and "0100103" (a service);
  // "02" a leaf of its own. Warehouse 1 is sellable and related to the top
  // group, warehouse 2 is not sellable and related to nothing.
  void tree() {
    top = mat(QVariant(), 1, 3, "top", 0);
    group = mat(top, 1, 2, "group", 0);
    goods = mat(group, 2, 0, "goods", 1, false, "626");
    service = mat(group, 3, 0, "service", 2, false, "627");
    other = mat(QVariant(), 2, 0, "other", 1, true, "626");
    sellable = stock(1, true);
    plain = stock(2, false);
    relate(sellable, top, "A-1");
  }

  std::unique_ptr<TDynamicCDS> ds;
  int top = 0, group = 0, goods = 0, service = 0, other = 0, sellable = 0, plain = 0;
};

// The groups are whole where their users take them, in the order of their
// parts, and the modules after the shared one find them.
TEST_P(GoodsDefs, TheSharedGroupsAreWholeAndTheModulesAfterThemTakeThem) {
  const std::vector<TComponent*> modules = GlobalModules();
  auto at = [&](TComponent* m) { return std::find(modules.begin(), modules.end(), m) - modules.begin(); };
  ASSERT_NE(InvCommonDD_DM, nullptr);
  ASSERT_NE(ArtMD_DD_DM, nullptr);
  EXPECT_LT(at(InvCommonDD_DM), at(MatsDD_DM));
  EXPECT_LT(at(InvCommonDD_DM), at(InvCentersDD_DM));
  EXPECT_LT(at(InvCommonDD_DM), at(ArtMD_DD_DM));

  const TInvCommonDD_DM& c = *InvCommonDD_DM;
  const QStringList parts =
      DefFieldNames(c.dsd_MatBaseInf) + DefFieldNames(c.dsd_MatFinInf) + DefFieldNames(c.dsd_MatAux);
  EXPECT_EQ(DefFieldNames(c.dsd_MatComplete), parts);
  for (const TDataSetDef* def :
       {MatsDD_DM->dsd_MatStock, MatsDD_DM->dsd_MatMinorUnits, MatsDD_DM->dsd_MatStdPrices, MatsDD_DM->dsd_MatList,
        MatsDD_DM->dsd_MatInfo, InvCentersDD_DM->dsd_InvCenterList, c.dsd_MatComplete, c.dsd_InvArtInTrans}) {
    for (const QString& name : DefFieldNames(def))
      EXPECT_FALSE(name.startsWith(QLatin1String("dsd_"))) << def->Name().toStdString() << ": " << name.toStdString();
  }
  // The relations' masters show the goods read-only, with the group's joins.
  for (const TDataSetDef* master :
       {MatsDD_DM->dsd_MatStock, MatsDD_DM->dsd_MatMinorUnits, MatsDD_DM->dsd_MatStdPrices}) {
    EXPECT_EQ(DefFieldNames(master), parts) << master->Name().toStdString();
    for (int i = 0; i < master->Fields()->Count(); ++i)
      EXPECT_TRUE(master->Fields()->GetItem(i)->ReadOnly) << master->Fields()->GetItem(i)->FieldName.toStdString();
    EXPECT_NE(master->FindJoinTable(QStringLiteral("_Units umat")), nullptr);
  }
  // A sheet header within a line reads its own fields from _InvArts.
  const TDataSetDef* header = c.dsd_InvArtInTrans;
  EXPECT_EQ(header->IndexOfField(QStringLiteral("iart_StockCode")) >= 0, true);
  for (int i = 0; i < header->Fields()->Count(); ++i) {
    const TDDField* f = header->Fields()->GetItem(i);
    EXPECT_FALSE(f->JoinTableName().isEmpty()) << f->FieldName.toStdString();
    if (f->SQLExpr.isEmpty() || f->SQLExpr == f->FieldName)
      EXPECT_EQ(f->JoinTableName(), QStringLiteral("_InvArts")) << f->FieldName.toStdString();
  }
  EXPECT_EQ(header->FindField(QStringLiteral("iart_StockCode"))->JoinTableName(), QStringLiteral("_Stocks sta"));
  // The voucher module's inventory header holds the group's fields.
  EXPECT_NE(ArtMD_DD_DM->dsd_InvArt->FindField(QStringLiteral("iart_InvArtKindName")), nullptr);
  // The centre list takes the complete group with its joins.
  const TDataSetDef* list = InvCentersDD_DM->dsd_InvCenterList;
  EXPECT_NE(list->FindField(QStringLiteral("ic_DetCode")), nullptr);
  EXPECT_NE(list->FindJoinTable(QStringLiteral("_SalesCalcGroups")), nullptr);
}

// Goods written through dd_Mats get their codes from the server; the tree,
// the list and the summary read what a query of the tables reads.
TEST_P(GoodsDefs, GoodsDefinitionsReadWhatTheTablesHold) {
  tree();
  EXPECT_EQ(rows(QStringLiteral("select mat_Code, mat_Level from _Mats order by mat_Code"), 2),
            (QStringList{"01|1", "01001|2", "0100102|3", "0100103|3", "02|1"}));
  const QStringList shown = {"mat_Code", "mat_Name", "mat_Unit", "mat_IsService"};
  open(MatsDD_DM->dd_Mats, {"mat_Key", "mat_Code", "mat_Name", "mat_Unit", "mat_UnitName", "mat_IsService"},
       QStringLiteral("mat_ParentKey = %1").arg(group));
  ds->SetIndexFieldNames(QStringLiteral("mat_Code"));
  EXPECT_EQ(
      rowsOf(ds.get(), shown),
      rows(QStringLiteral("select mat_Code, mat_Name, mat_Unit, mat_IsService from _Mats where mat_ParentKey = %1 "
                          "order by mat_Code")
               .arg(group),
           4));
  EXPECT_EQ(ds->RecordCount(), 2);
  // The list: one row per goods item with its related warehouse.
  open(MatsDD_DM->dd_MatList, {"mat_Key", "mat_Code", "mat_Name"});
  ds->SetIndexFieldNames(QStringLiteral("mat_Code"));
  EXPECT_EQ(rowsOf(ds.get(), {"mat_Code", "mat_Name"}),
            rows(QStringLiteral("select mat_Code, mat_Name from _Mats order by mat_Code"), 2));
  // The summary with its warehouses: the related one with the item's place.
  open(MatsDD_DM->dd_MatInfo, {"mat_Key", "mat_Code", "mat_Name"}, QStringLiteral("mat_Key = %1").arg(top),
       [](TDynamicCDS& d) {
         TDataSetDef* stocks = d.GetDataSetDef(MatsDD_DM->dsd_StockInfo);
         for (QString f : {"st_Code", "st_Name", "mst_Location", "st_Amount"})
           stocks->UseField(f, nullptr, QString());
         // What the goods summary completes: the remaining amounts by warehouse.
         stocks->FindJoinTable(QStringLiteral("_RemSQ"))->TableSQL = QStringLiteral(
             "(select itr_StockKey, itr_MatKey, itr_TransKind, itr_Amount, itr_Amount as itr_Price, "
             "itr_Amount as tr_Deb, itr_Amount as tr_Cre from _InvTranses) _RemSQ");
       });
  ASSERT_EQ(ds->RecordCount(), 1);
  auto* nestedField = dynamic_cast<TDataSetField*>(ds->FindField(QStringLiteral("StocksDS")));
  ASSERT_NE(nestedField, nullptr);
  TDataSet* stocks = nestedField->NestedDataSet();
  EXPECT_EQ(
      rowsOf(stocks, {"st_Code", "mst_Location"}),
      rows(QStringLiteral("select st_Code, mst_Location from _Stocks inner join _MatStock on mst_StockKey = st_Key "
                          "where mst_MatKey = %1 order by st_Code")
               .arg(top),
           2));
  EXPECT_EQ(rowsOf(stocks, {"st_Code", "mst_Location"}), QStringList{"1|A-1"});
}

// The goods list report reads every item with its complete information;
// asked for one warehouse (as its parameters join it), an item related
// through its group or by itself is listed once, with its own place; the
// report needs facility 432.
TEST_P(GoodsDefs, TheGoodsListReportReadsTheItemsOfAWarehouse) {
  tree();
  relate(sellable, goods, "B-2");
  const QStringList fields = {"mat_Key", "mat_Code", "mat_Name", "mat_UnitName", "mat_FinPatCode", "mst_Location"};
  auto read = [&](const QString& where, bool distinct) {
    return open(RequireMatListDD().dd_MatList, fields, where, [&](TDynamicCDS& d) {
      TDataSetDef* main = d.GetDataSetDef(nullptr);
      TDSDJoinTable* stock = main->FindJoinTable(QStringLiteral("_MatStock mst"));
      stock->JoinExp = QStringLiteral("(mst.mst_MatKey = mat_Key) and (mst.mst_StockKey = %1)").arg(sellable);
      stock->AlwaysJoint = true;
      main->FindJoinTable(QStringLiteral("SubQuery"))->AlwaysJoint = true;
      main->Distinct = distinct;
      main->OrderByClause = QStringLiteral("mat_Code");
    });
  };
  TDynamicCDS* list = read(QString(), false);
  QStringList all;
  for (list->First(); !list->Eof(); list->Next())
    all << list->FieldByName(QStringLiteral("mat_Code"))->AsString();
  EXPECT_EQ(all, rows(QStringLiteral("select mat_Code from _Mats order by mat_Code"), 1));
  list = read(QStringLiteral("(_SQ.mst_StockKey = %1) or (mst.mst_StockKey is not null)").arg(sellable), true);
  QStringList inStock;
  for (list->First(); !list->Eof(); list->Next())
    inStock << list->FieldByName(QStringLiteral("mat_Code"))->AsString() + QLatin1Char(':') +
                   list->FieldByName(QStringLiteral("mst_Location"))->AsString();
  // The top group is related, so everything under it; "02" is not.
  EXPECT_EQ(inStock, (QStringList{"01:A-1", "01001:", "0100102:B-2", "0100103:"}));
  withoutFacilities({432});
  EXPECT_THROW(read(QString(), false), Exception);
}

// A centre put under a group through dd_InvCenters reads back with the code
// and level the server gave it; the tree and the list read what the table
// holds, with the detail account and the roles.
TEST_P(GoodsDefs, CentresWrittenThroughTheirDefinitionGetTheirCodesAndReadBack) {
  const QStringList written = {"ic_Key", "ic_ParentKey", "ic_Num",   "ic_CDC",
                               "ic_DCC", "ic_Name",      "ic_Roles", "ic_SalesDebSide"};
  open(InvCentersDD_DM->dd_InvCenters, written, QStringLiteral("(ic_ParentKey is null)"));
  ASSERT_EQ(insert({{"ic_Num", 3},
                    {"ic_CDC", 2},
                    {"ic_DCC", true},
                    {"ic_Name", u8("مشتريان")},
                    {"ic_Roles", 4},
                    {"ic_SalesDebSide", false}}),
            QString());
  const int customers = number(QStringLiteral("select ic_Key from _InvCenters where ic_Num = 3"));
  open(InvCentersDD_DM->dd_InvCenters, written, QStringLiteral("(ic_ParentKey = %1)").arg(customers));
  ASSERT_EQ(insert({{"ic_ParentKey", customers},
                    {"ic_Num", 5},
                    {"ic_CDC", 0},
                    {"ic_DCC", false},
                    {"ic_Name", u8("شركت الف")},
                    {"ic_Roles", 5},
                    {"ic_SalesDebSide", true}}),
            QString());
  // An over-wide number is refused and stores nothing.
  EXPECT_NE(insert({{"ic_ParentKey", customers},
                    {"ic_Num", 100},
                    {"ic_CDC", 0},
                    {"ic_DCC", false},
                    {"ic_Name", u8("پهن")},
                    {"ic_Roles", 0},
                    {"ic_SalesDebSide", false}}),
            QString());
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvCenters")), 2);

  const QStringList shown = {"ic_Code", "ic_Level", "ic_Name", "ic_Roles"};
  open(InvCentersDD_DM->dd_InvCenters, {"ic_Key", "ic_Code", "ic_Level", "ic_Name", "ic_Roles"},
       QStringLiteral("(ic_ParentKey = %1)").arg(customers));
  EXPECT_EQ(rowsOf(ds.get(), shown), QStringList{u8("03/05|2|شركت الف|5")});
  open(InvCentersDD_DM->dd_InvCenterList, {"ic_Key", "ic_Code", "ic_Name", "ic_DetCode", "ic_SalesCalcGroupName"});
  ds->SetIndexFieldNames(QStringLiteral("ic_Code"));
  EXPECT_EQ(rowsOf(ds.get(), {"ic_Code", "ic_Name", "ic_DetCode"}),
            rows(QStringLiteral("select ic_Code, ic_Name, det_Code from _InvCenters left outer join _Dets on "
                                "ic_DetKey = det_Key order by ic_Code"),
                 3));
  // The captions of the centres and their roles.
  TInvCentersDD_DM& centres = RequireInvCentersDD();
  const int firm = number(QStringLiteral("select ic_Key from _InvCenters where ic_Num = 5"));
  EXPECT_EQ(centres.GetCenterCaption(firm), u8("(03/05) شركت الف"));
  EXPECT_EQ(centres.GetRolesCaption(5), u8("مصرف كالا يا خدمات + مشتري"));
  EXPECT_EQ(centres.GetCenterDetKey(firm), 0);
  conn->execute(QStringLiteral("delete from _InvCenters where ic_Key = ?"), {DbValue(firm)});
  EXPECT_EQ(centres.GetCenterCaption(firm), QStringLiteral("Center Key Not Found"));
}

// The look-ups of goods on the tree: the warehouse relation through a group
// at any depth, sellability by kind, flag and warehouse, bar codes.
TEST_P(GoodsDefs, GoodsLookUpsFollowTheirGroupsKindsAndWarehouses) {
  tree();
  TMatsDD_DM& m = RequireMatsDD();
  const struct {
    const char* what;
    int stock, mat;
    bool allowed, sellableThere, sellableAnywhere;
  } cases[] = {
      {"goods under a related group", sellable, goods, true, true, true},
      {"the related group itself", sellable, top, true, true, true},
      {"a service under a related group", sellable, service, true, false, false},
      {"goods in an unrelated warehouse", plain, goods, false, false, true},
      {"goods of no related group, marked sellable", plain, other, false, true, true},
      {"no goods", sellable, 0, false, false, false},
      {"no warehouse", -1, goods, false, true, true},
      {"goods that are gone", sellable, 99999, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m.MatAllowedInStock(c.stock, c.mat), c.allowed) << c.what;
    EXPECT_EQ(m.IsMatSellable(c.stock, c.mat), c.sellableThere) << c.what;
    EXPECT_EQ(m.IsMatSellable(0, c.mat), c.sellableAnywhere) << c.what;
  }
  // The relation sits with the group: the item itself has no place of its own.
  EXPECT_EQ(m.GetMatStockLocation(sellable, top), QStringLiteral("A-1"));
  EXPECT_EQ(m.GetMatStockLocation(sellable, goods), QString());
  EXPECT_EQ(m.GetMatStockLocation(0, top), QString());
  EXPECT_EQ(m.GetMatCaption(goods), u8("(0100102)  goods"));
  EXPECT_EQ(m.GetMatCaption(99999), QString());
  EXPECT_EQ(m.GetMatKindCaption(2), u8("خدمت"));
  EXPECT_EQ(m.GetMatBarCode(service), QStringLiteral("627"));
  // A bar code two items share names neither.
  int key = 0;
  QString code = QStringLiteral("x");
  EXPECT_FALSE(m.FindMatByBarCode(QStringLiteral("626"), key, code));
  EXPECT_EQ(key, -1);
  EXPECT_EQ(code, QString());
  EXPECT_TRUE(m.FindMatByBarCode(QStringLiteral("627"), key, code));
  EXPECT_EQ(key, service);
  EXPECT_EQ(code, QStringLiteral("0100103"));
  // The goods groups in code order, with their bar codes.
  TMatAccess groups(app->ReqCDS());
  groups.ReadInf();
  ASSERT_EQ(groups.Count(), 2);
  EXPECT_EQ(groups.Items(1)->Code, QStringLiteral("01001"));
  EXPECT_EQ(groups.GetData(group, 1)->Key, top);
}

VIVUR_ACC_ROADS(GoodsDefs);

TEST(InvCenterKinds, TheRoleAKindAsksFollowsItsDirection) {
  const struct {
    int kind, side;
    bool nonSalesIssue;
  } cases[] = {{-1, -1, false}, {0, 1, false},  {5, 1, false},  {6, 0, false}, {7, 0, true},    {11, 0, true},
               {12, 1, false},  {17, 1, false}, {18, 0, false}, {19, 0, true}, {23, 0, true},   {24, 1, false},
               {29, 1, false},  {30, 0, false}, {31, 0, true},  {35, 0, true}, {36, -1, false}, {51, -1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(TInvCentersDD_DM::GetTransKindSide(c.kind), c.side) << c.kind;
    EXPECT_EQ(TInvCentersDD_DM::IsNonSalesIssueKind(c.kind), c.nonSalesIssue) << c.kind;
  }
}

// A print dataset of centres: every naming field in the template's
// definition, those of `used` in the print form too.
class CentrePrint {
 public:
  explicit CentrePrint(const QStringList& used) {
    module_ = Create<TComponent>(nullptr);
    auto* dsd = Create<TDataSetDef>(module_);
    dsd->TableName = QStringLiteral("_InvCenters");
    for (const char* name : {"ic_Key", "ic_Code", "ic_Name", "ic_DetCode", "ic_DetName", "ab_MainEmail"}) {
      TDDField* f = dsd->Fields()->Add();
      f->FieldName = QString::fromLatin1(name);
      f->SetDataType(dftWideString);
      f->Size = 255;
    }
    auto* dd = Create<TDataDef>(module_);
    dd->SetDataSetDef(dsd);
    ds_ = std::make_unique<TDynamicCDS>();
    ds_->SetDataDef(dd);
    Runtime = ds_->GetDataSetDef(nullptr);
    QString key = QStringLiteral("ic_Key");
    Runtime->UseField(key, nullptr, QString());
    for (QString name : used)
      Runtime->UseField(name, nullptr, QString());
    ds_->OpenOrCreate();
  }
  ~CentrePrint() {
    ds_.reset();
    module_->Free();
  }
  void Row(const QStringList& values) {
    ds_->Append();
    const char* names[] = {"ic_Code", "ic_Name", "ic_DetCode", "ic_DetName", "ab_MainEmail"};
    for (int i = 0; i < 5; ++i)
      if (TField* f = ds_->FindField(QString::fromLatin1(names[i])))
        f->SetAsString(values.value(i));
    ds_->Post();
  }
  TDataSetDef* Runtime = nullptr;

 private:
  TComponent* module_ = nullptr;
  std::unique_ptr<TDynamicCDS> ds_;
};

QString refusalOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.message();
  }
  return QString();
}

TEST(ICHTMLFileMngr, NamesOneFileOrMailPerCentre) {
  const QStringList all = {"ic_Code", "ic_Name", "ic_DetCode", "ic_DetName", "ab_MainEmail"};
  CentrePrint print(all);
  QStringList modes;
  TICHTMLFileMngr::GetNamingList(print.Runtime, modes);
  ASSERT_EQ(modes.size(), 6);
  EXPECT_EQ(modes[2], u8("کد و نام مرکز"));
  const struct {
    int mode;
    QStringList row;
    const char* expected;
    bool finalized;
  } cases[] = {
      {0, {"01", "a", "10", "d", "m@x.ir"}, "r", false},
      {6, {"01", "a", "10", "d", "m@x.ir"}, "r", false},
      {1, {"01", "a", "10", "d", "m@x.ir"}, "r - 01", true},
      {2, {"01", "a", "10", "d", "m@x.ir"}, "r - 01 - a", true},
      {2, {"", "", "10", "d", "m@x.ir"}, "r", false},  // neither code nor name
      {3, {"01", "a", "10", "d", "m@x.ir"}, "r - 10", true},
      {4, {"01", "a", "10", "d", "m@x.ir"}, "r - 10 - d", true},
      {5, {"01", "a", "10", "d", "m@x.ir"}, "r - m@x.ir", true},
      {5, {"01", "a", "10", "d", ""}, "r", false},
      {2, {"01", "../../etc", "", "", ""}, "r - 01 - ..-..-etc", true},
  };
  for (const auto& c : cases) {
    print.Row(c.row);
    QString name = QStringLiteral("r");
    bool finalized = !c.finalized && c.mode != 0 && c.mode != 6;
    TICHTMLFileMngr::Prepare(c.mode);
    TICHTMLFileMngr::GetFileName(name, finalized, c.mode);
    EXPECT_EQ(name, QString::fromUtf8(c.expected)) << c.mode;
    if (c.mode != 0 && c.mode != 6)
      EXPECT_EQ(finalized, c.finalized) << c.mode;
  }
  // Mode 0 leaves the flag as it was.
  bool untouched = true;
  QString name = QStringLiteral("r");
  TICHTMLFileMngr::GetFileName(name, untouched, 0);
  EXPECT_TRUE(untouched);
  QString who, address;
  TICHTMLFileMngr::GetEmail(print.Runtime, true, who, address);
  print.Row({"0305", u8("شركت"), "", "", "info@x.ir"});
  TICHTMLFileMngr::GetEmail(print.Runtime, false, who, address);
  EXPECT_EQ(who, u8("0305 - شركت"));
  EXPECT_EQ(address, QStringLiteral("info@x.ir"));
}

TEST(ICHTMLFileMngr, AModeOrAMailWithoutItsFieldsIsRefusedByName) {
  CentrePrint print({"ic_Code"});
  QStringList modes;
  TICHTMLFileMngr::GetNamingList(print.Runtime, modes);
  const QString file = u8(SFileNameFieldMissing), mail = u8(SEmailFieldMissing);
  const struct {
    int mode;
    QString refusal;
  } cases[] = {{0, QString()},
               {1, QString()},
               {2, FormatV(file, QStringLiteral("ic_Name"))},
               {3, FormatV(file, QStringLiteral("ic_DetCode"))},
               {4, FormatV(file, QStringLiteral("ic_DetCode"))},
               {5, FormatV(file, QStringLiteral("ab_MainEmail"))}};
  for (const auto& c : cases)
    EXPECT_EQ(refusalOf([&] { TICHTMLFileMngr::Prepare(c.mode); }), c.refusal) << c.mode;
  QString who, address;
  EXPECT_EQ(refusalOf([&] { TICHTMLFileMngr::GetEmail(print.Runtime, true, who, address); }),
            FormatV(mail, QStringLiteral("ab_MainEmail")));
}

}  // namespace
