// The goods-request, line list and print definitions of the sheets' module
// served on both backends, in process and over vivur-server: a request
// sheet (203) with what was delivered of each line, the request sheet list
// (204) and line list (205), the inventory line list (216), the
// specific-identification references (241) and the sheet print (219) with
// its change columns; each read refused without its facility.
#include "core/DynamicDSP.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/documents/tests/InvSheetServedFixture.h"
#include "inventory/documents/ui/InvArtKindDD_DM.h"
#include "inventory/documents/ui/InvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "inventory/documents/ui/tests/sheetdefs/SheetDefModules.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exception.h"
#include "server/AccTreeProcs.h"

#include <functional>

namespace {

class RequestAndLineDefs : public InvSheetServedTest {
 protected:
  static void SetUpTestSuite() { MakeSheetDefModules(); }
  void SetUp() override {
    InvSheetServedTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    insertSheetPlaces(stock, st15, center);
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 3}, {"acc_name", "stock"}});
    unit = key("insert into _Units (ut_Code, ut_Name) values (5, 'kilo') returning ut_Num");
    box = key("insert into _Units (ut_Code, ut_Name) values (6, 'box') returning ut_Num");
    const int pat =
        key("insert into _MatFinPats (mfp_Code, mfp_Name, mfp_PriceMethod) values (8, 'fifo', 3) returning mfp_Key");
    mat =
        key("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_FinPatKey) values ('0107', 'bolt', ?, ?) returning "
            "mat_Key",
            {DbValue(unit), DbValue(pat)});
    kind = key("insert into _InvArtKinds (iak_Code, iak_Name, iak_Class) values (900, 'issue', 1) returning iak_Key");
    user = conn->scalar(QStringLiteral("select min(u_Num) from _Users where u_IsGroup = 0")).toInt();
  }
  int key(const char* sql, const QVector<DbValue>& params = {}) { return insertKey(sql, params); }
  int artOf(int sheet) {
    return conn->scalar(QStringLiteral("select iart_ArtKey from _InvArts where iart_Key = ?"), {DbValue(sheet)})
        .toInt();
  }
  // A goods line of the sheet (its itr_Key), with what more it names.
  int line(int sheet, int order, int transKind, Currency amount, Currency price,
           const std::vector<std::pair<const char*, DbValue>>& more = {}) {
    const int art = artOf(sheet);
    const int trans =
        key("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Deb, tr_Cre, tr_OwnerSW, tr_InvKind, "
            "tr_OrgArtKey, tr_Desc) values (?, ?, ?, 0, 0, 2, 1, ?, 'line') returning tr_Key",
            {DbValue(art), DbValue(order), DbValue(acc), DbValue(art)});
    QString cols = QStringLiteral(
        "itr_TransKey, itr_ArtKey, itr_Date, itr_TransKind, itr_StockKey, itr_InvCenterKey, itr_MatKey, itr_Order, "
        "itr_Amount, itr_Price, itr_OppKind");
    QString marks = QStringLiteral("?, ?, '2024-03-01 00:00:00.000', ?, ?, ?, ?, ?, ?, ?, 2");
    // Counts, the transfers and kind 41 carry no centre.
    const bool centreless =
        (transKind >= 36 && transKind <= 39) || transKind == 41 || (transKind >= 44 && transKind <= 47);
    QVector<DbValue> values = {DbValue(trans),
                               DbValue(art),
                               DbValue(transKind),
                               DbValue(stock),
                               centreless ? DbValue::fromVariant(QVariant()) : DbValue(center),
                               DbValue(mat),
                               DbValue(order),
                               DbValue(amount),
                               DbValue(price)};
    for (const auto& [name, v] : more) {
      cols += QStringLiteral(", ") + QLatin1String(name);
      marks += QStringLiteral(", ?");
      values << v;
    }
    DbCommand cmd(*conn, QStringLiteral("insert into _InvTranses (%1) values (%2) returning itr_Key").arg(cols, marks));
    cmd.bindAll(values);
    return int(cmd.executeReturningKey());
  }
  int sheet(int num) {
    return insertSheet({kind, EncodeDate(2024, 3, 1), int(kUserDept), stock, center, 1, num, num, num, user});
  }
  // A request sheet 2/7 of the user's department.
  int requestSheet() {
    const int k = key("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'ask') returning ipak_Key");
    return key(
        "insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Series, ipart_Num, ipart_Date, ipart_Dept, "
        "ipart_StockKey) values (?, 2, 7, '2024-03-01 00:00:00.000', ?, ?) returning ipart_Key",
        {DbValue(k), DbValue(int(kUserDept)), DbValue(stock)});
  }
  int requestLine(int request, int order, Currency amount, QVariant minorUnit, QVariant minorAmount) {
    return key(
        "insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, iptr_Amount, "
        "iptr_Inserter, iptr_MinorUnit, iptr_MinorAmount) values (?, 6, ?, ?, ?, ?, ?, ?) returning iptr_Key",
        {DbValue(request), DbValue(order), DbValue(mat), DbValue(amount), DbValue(user),
         DbValue::fromVariant(minorUnit), DbValue::fromVariant(minorAmount)});
  }
  // Opens a definition of the module with the fields named used in its
  // main dataset (and, by name, in its details); `prepare` gives what the
  // using screen gives.
  void open(TDynamicCDS& ds, TDataDef* dd, const std::map<TDataSetDef*, QStringList>& used,
            const std::function<void(TDynamicCDS&)>& prepare = {}) {
    ASSERT_NE(dd, nullptr);
    ds.SetDataDef(dd);
    ds.ProviderName = QString::fromLatin1(TheDSPName);
    ds.AppServer = static_cast<IAppServer*>(app->DCOMConn());
    ds.Host = app;
    for (const auto& [def, names] : used) {
      TDataSetDef* copy = ds.GetDataSetDef(def == dd->_DataSetDef() ? nullptr : def);
      for (QString name : names)
        copy->UseField(name, nullptr, QString());
    }
    if (prepare)
      prepare(ds);
    ds.OpenOrCreate();
  }
  static TClientDataSet* nested(TDataSet& from, const char* name) {
    auto* f = dynamic_cast<TDataSetField*>(from.FindField(QString::fromLatin1(name)));
    return f ? f->NestedDataSet() : nullptr;
  }
  // The rows of a dataset as "a|b|..." texts of the fields named.
  static QStringList rows(TDataSet& ds, const QStringList& fields) {
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      QStringList cells;
      for (const QString& f : fields)
        cells << ds.FieldByName(f)->AsString();
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }
  // What the inventory line lists' screens give: the later changes of a
  // line (none counted here) and the unit its quantities show in.
  static void lineListPart(TDynamicCDS& ds) {
    TDataSetDef* def = ds.GetDataSetDef();
    TDSDJoinTable* diff = def->FindJoinTable(QStringLiteral("_ITDiff"));
    diff->TableSQL = QStringLiteral(
        "(select itr_DiffRefKey as ITDKey, Sum(itr_Amount) as itr_DiffAmount, Sum(itr_Price) as itr_DiffPrice, "
        "Sum(itr_Price) as itr_PriceChanges, 0 as itr_DiffEstPrice, cast(0 as money) as itr_DiffRetAmount, "
        "cast(0 as money) as itr_DiffAdjAmount "
        "from _InvTranses where itr_TransKind = 40 group by itr_DiffRefKey) _ITDiff");
    diff->JoinExp = QStringLiteral("ITDKey = itr_Key");
    def->FindField(QStringLiteral("itr_SU"))->SQLExpr = QStringLiteral("mat_Unit");
    def->WhereClause = QStringLiteral("tr_InvKind = 1");
    def->OrderByClause = QStringLiteral("itr_Key");
  }
  // ... and, for the references, what the issues took from each.
  static void referencePart(TDynamicCDS& ds) {
    lineListPart(ds);
    TDSDJoinTable* taken = ds.GetDataSetDef()->FindJoinTable(QStringLiteral("_ITSpDet"));
    taken->TableSQL = QStringLiteral(
        "(select itr_PriceRefKey as ITSKey, Sum(itr_Amount) as itr_SpDetAmount from _InvTranses where "
        "itr_TransKind between 6 and 11 and itr_PriceRefKey is not null group by itr_PriceRefKey) _ITSpDet");
    taken->JoinExp = QStringLiteral("ITSKey = itr_Key");
    // The remainder takes off the returns and adjustments as well.
    ds.GetDataSetDef()->FindJoinTable(QStringLiteral("_ITDiff"))->AlwaysJoint = true;
  }
  void expectRefusedWithout(int facility, const std::function<void(TDynamicCDS&)>& read) {
    withoutFacilities({facility});
    TDynamicCDS refused;
    EXPECT_THROW(read(refused), Exception) << "facility " << facility;
  }

  int stock = 0, st15 = 0, center = 0, acc = 0, unit = 0, box = 0, mat = 0, kind = 0, user = 0;
};

// Three request lines: one named by lines of two sheets (delivered their
// sum, in both units), one named by none (nothing delivered, all of it
// remaining) and one without a minor unit (no minor figures, though the
// inventory line that names it carries a minor amount).
TEST_P(RequestAndLineDefs, ARequestSheetShowsWhatWasDeliveredOfEachLine) {
  const int request = requestSheet();
  const int twice = requestLine(request, 1, Currency(10), box, QVariant::fromValue(Currency(20)));
  requestLine(request, 2, Currency(4), box, QVariant::fromValue(Currency(8)));
  const int plain = requestLine(request, 3, Currency(6), QVariant(), QVariant());
  const int first = sheet(1), second = sheet(2);
  const auto naming = [&](int requestLineKey, Currency minor) {
    return std::vector<std::pair<const char*, DbValue>>{{"itr_InvPreTransKey", DbValue(requestLineKey)},
                                                        {"itr_MinorUnit", DbValue(box)},
                                                        {"itr_MinorAmount", DbValue(minor)}};
  };
  line(first, 1, 6, Currency(2), Currency(0), naming(twice, Currency(4)));
  line(second, 1, 6, Currency(3), Currency(0), naming(twice, Currency(6)));
  line(second, 2, 6, Currency(1), Currency(0), naming(plain, Currency(2)));

  TInvArtsDD_DM& dm = RequireInvArtsDD();
  const auto read = [&](TDynamicCDS& ds) {
    open(ds, dm.dd_InvPreArts,
         {{dm.dsd_InvPreArts, {"ipart_Series", "ipart_Num", "ipart_StockCode", "ipart_InvPreArtKindName"}},
          {dm.dsd_InvPreTranses,
           {"iptr_Order", "iptr_MatCode", "iptr_Amount", "iptrm_Amount", "iptr_Remain", "iptrm_MinorAmount",
            "iptr_MinorRemain", "iptr_MinorUnitName"}}});
  };
  {
    TDynamicCDS ds;
    read(ds);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.GetFieldStr(QStringLiteral("ipart_StockCode")), QStringLiteral("12"));
    EXPECT_EQ(ds.GetFieldStr(QStringLiteral("ipart_InvPreArtKindName")), QStringLiteral("ask"));
    TClientDataSet* lines = nested(ds, "InvPreTransesDS");
    ASSERT_NE(lines, nullptr);
    lines->SetIndexFieldNames(QStringLiteral("iptr_Order"));
    EXPECT_EQ(rows(*lines, {"iptr_Order", "iptr_MatCode", "iptr_Amount", "iptrm_Amount", "iptr_Remain",
                            "iptrm_MinorAmount", "iptr_MinorRemain", "iptr_MinorUnitName"}),
              (QStringList{"1|0107|10|5|5|10|10|box", "2|0107|4||4||8|box", "3|0107|6|1|5|||"}));
  }
  expectRefusedWithout(508, read);
}

// The request sheet list shows each sheet of the user's department with
// its kind and warehouse; the request line list each line with its sheet.
TEST_P(RequestAndLineDefs, TheRequestListsShowTheSheetsAndTheirLines) {
  const int request = requestSheet();
  requestLine(request, 1, Currency(10), QVariant(), QVariant());
  requestLine(request, 2, Currency(4), QVariant(), QVariant());
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  const auto sheets = [&](TDynamicCDS& ds) {
    open(ds, dm.dd_InvPreArtList,
         {{dm.dsd_InvPreArtList,
           {"ipart_Series", "ipart_Num", "ipart_StockCode", "ipart_InvPreArtKindCode", "ipart_InvCenterCode"}}});
  };
  const auto lines = [&](TDynamicCDS& ds) {
    open(ds, dm.dd_InvPreTransList,
         {{dm.dsd_InvPreTransList, {"iptr_Order", "iptr_Amount", "ipart_Series", "ipart_Num", "iptr_MatCode"}}},
         [](TDynamicCDS& d) { d.GetDataSetDef()->OrderByClause = QStringLiteral("iptr_Order"); });
  };
  {
    TDynamicCDS ds;
    sheets(ds);
    EXPECT_EQ(
        rows(ds, {"ipart_Series", "ipart_Num", "ipart_StockCode", "ipart_InvPreArtKindCode", "ipart_InvCenterCode"}),
        QStringList{"2|7|12|901|"});
    // The list's address fields of the sheet's centre are its own.
    EXPECT_NE(dm.dsd_InvPreArtList->FindField(QStringLiteral("ab_DocAddress_ICA")), nullptr);
    EXPECT_EQ(dm.dsd_InvPreArtList->FindField(QStringLiteral("ipart_DeptLUName"))->UsageCtrl, ducNone);
    TDynamicCDS ls;
    lines(ls);
    EXPECT_EQ(rows(ls, {"iptr_Order", "iptr_Amount", "ipart_Series", "ipart_Num", "iptr_MatCode"}),
              (QStringList{"1|10|2|7|0107", "2|4|2|7|0107"}));
  }
  expectRefusedWithout(514, sheets);
  expectRefusedWithout(516, lines);
}

// The inventory line list and the specific-identification references read
// every line of the sheets with its sheet; the amount to take from a
// reference starts at 0 and what is left of it is always read.
TEST_P(RequestAndLineDefs, TheLineListsReadEachLineWithItsSheet) {
  const int s = sheet(4);
  const int receipt = line(s, 1, 0, Currency(5), Currency(50));
  line(s, 2, 6, Currency(2), Currency(20), {{"itr_PriceRefKey", DbValue(receipt)}});
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  const QStringList fields = {"itr_TransKind", "itr_Amount", "iart_Num", "itr_StockCode", "itr_MatCode"};
  const auto list = [&](TDynamicCDS& ds) {
    open(ds, dm.dd_InvTransList, {{dm.dsd_InvTransList, fields}}, lineListPart);
  };
  const auto refs = [&](TDynamicCDS& ds) {
    open(ds, dm.dd_AutoSpDetPRK, {{dm.dsd_AutoSpDetPRK, fields}}, referencePart);
  };
  {
    TDynamicCDS ds;
    list(ds);
    EXPECT_EQ(rows(ds, fields), (QStringList{"0|5|4|12|0107", "6|2|4|12|0107"}));
    TDynamicCDS rs;
    refs(rs);
    // The receipt has 3 left after the issue that names it.
    EXPECT_EQ(rows(rs, QStringList(fields) << "itr_SpDetUserAmount"
                                           << "itr_SpDetRemain"),
              (QStringList{"0|5|4|12|0107|0|3", "6|2|4|12|0107|0|2"}));
  }
  expectRefusedWithout(502, list);
  expectRefusedWithout(567, refs);
}

// The print's change columns, each line against its hand-computed values:
// a count surplus (39) and shortage (38) by their amounts; adjustments (49,
// 50) and a price correction (40) that change another line by the sign of
// their amount or price; a price effect (43) by whether its price's sign
// differs from its reference price's.
TEST_P(RequestAndLineDefs, ThePrintShowsTheChangesOfEachLine) {
  const int s = sheet(5);
  const int receipt = line(s, 1, 0, Currency(10), Currency(100));
  const auto changing = [&](int ref) {
    return std::vector<std::pair<const char*, DbValue>>{{"itr_DiffRefKey", DbValue(ref)}};
  };
  const auto priced = [&](int ref) {
    return std::vector<std::pair<const char*, DbValue>>{{"itr_DiffRefKey", DbValue(ref)},
                                                        {"itr_PriceRefKey", DbValue(ref)}};
  };
  line(s, 2, 39, Currency(3), Currency(0));
  line(s, 3, 38, Currency(2), Currency(0));
  line(s, 4, 49, Currency(-4), Currency(-30), changing(receipt));
  line(s, 5, 50, Currency(1), Currency(15), changing(receipt));
  line(s, 6, 43, Currency(0), Currency(-7), priced(receipt));
  line(s, 7, 43, Currency(0), Currency(9), priced(receipt));
  line(s, 8, 40, Currency(0), Currency(-12), changing(receipt));
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  const QStringList fields = {"tr_Order", "itr_IncAmount", "itr_DecAmount", "itr_IncPrice", "itr_DecPrice"};
  const auto read = [&](TDynamicCDS& ds) {
    open(ds, dm.dd_InvArtsPrn,
         {{dm.dsd_InvArtsPrn, {"iart_Num", "iart_StockCode", "art_Num", "art_Key"}}, {dm.dsd_InvTransesPrn, fields}});
  };
  {
    TDynamicCDS ds;
    read(ds);
    ASSERT_EQ(ds.RecordCount(), 1);
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("iart_Num")), 5);
    EXPECT_EQ(ds.GetFieldInt(QStringLiteral("art_Key")), artOf(s));
    TClientDataSet* lines = nested(ds, "InvTransesDS");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(rows(*lines, fields), (QStringList{
                                        "1|0|0|0|0",   // the receipt changes nothing
                                        "2|3|0|0|0",   // surplus
                                        "3|0|2|0|0",   // shortage
                                        "4|4|0|30|0",  // less amount, less price
                                        "5|0|1|0|15",  // more amount, more price
                                        "6|0|0|7|0",   // effect against the reference's sign
                                        "7|0|0|0|9",   // effect with it
                                        "8|0|0|12|0",  // a price correction down
                                    }));
  }
  expectRefusedWithout(499, read);
}

// A request line's return reference and an inventory line's changed line
// bring the referred line's sheet and amount, the key a parameter of the
// look-up; a key no line has is refused in the handler's words and not
// kept.
TEST_P(RequestAndLineDefs, AReferredLinesKeyBringsItsSheetOrIsRefused) {
  const int s = sheet(6);
  const int received = line(s, 1, 0, Currency(5), Currency(50));
  const int request = requestSheet();
  requestLine(request, 1, Currency(10), QVariant(), QVariant());
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  TDynamicCDS asks;
  open(asks, dm.dd_InvPreArts,
       {{dm.dsd_InvPreArts, {"ipart_Num"}},
        {dm.dsd_InvPreTranses, {"iptr_ReturnRefKey", "iptr_ReturnRefSeriesNum", "iptr_ReturnRefAmount"}}});
  const TInvArtKindDD_DM& issue = *SheetKinds().Issue;
  TDynamicCDS sheets;
  open(sheets, issue.dd_InvArts,
       {{issue.dsd_InHandTranses, {"itr_DiffRefKey", "itr_DiffRefAmount", "itr_PriceRefKey", "itr_PriceRefSeriesNum"}}},
       [&](TDynamicCDS& ds) { ds.SetWhereStr(QStringLiteral("art_Key = %1").arg(artOf(s))); });
  TClientDataSet* askLines = nested(asks, "InvPreTransesDS");
  TClientDataSet* sheetLines = nested(sheets, "InHandTransesDS");
  ASSERT_NE(askLines, nullptr);
  ASSERT_NE(sheetLines, nullptr);
  ASSERT_EQ(sheetLines->RecordCount(), 1);
  struct TCase {
    TClientDataSet* Ds;
    const char* Key;
    int Value;
    const char* Joined;  // null: refused
    const char* Want;
  } cases[] = {
      {askLines, "iptr_ReturnRefKey", received, "iptr_ReturnRefSeriesNum", "1/6"},
      {askLines, "iptr_ReturnRefKey", received, "iptr_ReturnRefAmount", "5"},
      {askLines, "iptr_ReturnRefKey", 99999, nullptr, SInvRefTransNotFound},
      {sheetLines, "itr_DiffRefKey", received, "itr_DiffRefAmount", "5"},
      // ... and, without a price reference of its own, as the price reference
      {sheetLines, "itr_DiffRefKey", received, "itr_PriceRefSeriesNum", "1/6"},
      {sheetLines, "itr_DiffRefKey", 99999, nullptr, SInvDiffRefTransNotFound},
  };
  const auto raised = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message;
    }
    return QString();
  };
  for (const TCase& c : cases) {
    c.Ds->Edit();
    TField* key = c.Ds->FieldByName(QString::fromLatin1(c.Key));
    SheetWriteField(key, QVariant());
    if (c.Joined) {
      TField* joined = c.Ds->FieldByName(QString::fromLatin1(c.Joined));
      EXPECT_TRUE(joined->IsNull()) << c.Joined;
      EXPECT_EQ(raised([&] { SheetWriteField(key, c.Value); }).toStdString(), "") << c.Key;
      EXPECT_EQ(joined->AsString().toStdString(), c.Want) << c.Joined;
    } else {
      EXPECT_EQ(raised([&] { SheetWriteField(key, c.Value); }).toStdString(), c.Want) << c.Key;
      EXPECT_TRUE(key->IsNull()) << c.Key << ": the refused key is not kept";
    }
    EXPECT_FALSE(dm.Validating()) << c.Key;
    c.Ds->Cancel();
  }
}

// A bar code typed on a request line takes the one goods item of that code
// kept in the warehouse of the sheet, the line having none (its code
// follows); no text clears the goods.
TEST_P(RequestAndLineDefs, ATypedBarCodeTakesItsGoodsFromTheSheetsWarehouse) {
  conn->execute(QStringLiteral("update _Mats set mat_BarCode = '626001' where mat_Key = ?"), {DbValue(mat)});
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                {DbValue(mat), DbValue(stock)});
  // A request to issue (kind 2), which takes goods that are not for sale.
  const int asked = requestLine(requestSheet(), 1, Currency(10), QVariant(), QVariant());
  conn->execute(QStringLiteral("update _InvPreTranses set iptr_TransKind = 2 where iptr_Key = ?"), {DbValue(asked)});
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  TDynamicCDS asks;
  open(asks, dm.dd_InvPreArts,
       {{dm.dsd_InvPreArts, {"ipart_StockKey"}},
        {dm.dsd_InvPreTranses, {"iptr_MatKey", "iptr_MatCode", "iptr_MatBarCode", "iptr_StockKey"}}});
  TClientDataSet* lines = nested(asks, "InvPreTransesDS");
  ASSERT_NE(lines, nullptr);
  lines->Edit();
  TField* goods = lines->FieldByName(QStringLiteral("iptr_MatKey"));
  TField* code = lines->FieldByName(QStringLiteral("iptr_MatCode"));
  TField* barCode = lines->FieldByName(QStringLiteral("iptr_MatBarCode"));
  SheetWriteField(goods, QVariant());
  ASSERT_TRUE(code->IsNull());
  const auto raised = [](const std::function<void()>& f) -> std::string {
    try {
      f();
    } catch (const EAbort&) {
      return "<silent>";
    } catch (const Exception& e) {
      return e.Message.toStdString();
    }
    return {};
  };
  EXPECT_EQ(raised([&] { barCode->SetText(QStringLiteral(" 626001 ")); }), "");
  EXPECT_EQ(goods->AsInteger(), mat);
  EXPECT_EQ(code->AsString(), QStringLiteral("0107"));
  EXPECT_EQ(barCode->AsString(), QStringLiteral("626001"));
  EXPECT_EQ(raised([&] { barCode->SetText(QString()); }), "");
  EXPECT_TRUE(goods->IsNull());
  EXPECT_FALSE(dm.Validating());
  lines->Cancel();
}

VIVUR_ACC_ROADS(RequestAndLineDefs);

// A list screen or template of the sheet list (a stand-in for one).
class TSheetListSource : public TComponent, public IInvListVDataSource {
 public:
  TSheetListSource() : TComponent(nullptr) {}
  TInvList InvList() const override { return TInvList::Arts; }
  void GetInvListVData(int contentId, QVariant& value) override {
    value = contentId == 401 ? QVariant(QStringLiteral("by number")) : QVariant(contentId * 10);
  }
};

// The four lists declare their conditions (400) and order (401) variables;
// a frame or template of a list's own answers its values, one of another
// list or of another class leaves the value as it was, without error.
TEST(InvListVData, AListsValuesComeFromItsOwnFramesAndTemplates) {
  MakeSheetDefModules();
  TInvArtsDD_DM& dm = RequireInvArtsDD();
  struct TDeclared {
    TDataDef* Dd;
    const char* Conds;
  } declared[] = {{dm.dd_InvPreArtList, SInvArtListConds},
                  {dm.dd_InvPreTransList, SInvTransListConds},
                  {dm.dd_InvArtList, SInvArtListConds},
                  {dm.dd_InvTransList, SInvTransListConds}};
  for (const TDeclared& d : declared) {
    ASSERT_NE(d.Dd->FindVirtualField(400), nullptr) << d.Dd->DDId;
    EXPECT_EQ(d.Dd->FindVirtualField(400)->Desc, QString::fromUtf8(d.Conds)) << d.Dd->DDId;
    ASSERT_NE(d.Dd->FindVirtualField(401), nullptr) << d.Dd->DDId;
    EXPECT_EQ(d.Dd->FindVirtualField(401)->Desc, QString::fromUtf8(SInvListOrder)) << d.Dd->DDId;
    EXPECT_TRUE(d.Dd->OnGetVDataInFrame) << d.Dd->DDId;
    EXPECT_TRUE(d.Dd->OnGetVDataInTmpl) << d.Dd->DDId;
  }
  TSheetListSource sheetList;
  TComponent other(nullptr);
  TVirtualField* order = dm.dd_InvArtList->FindVirtualField(401);
  TVirtualField* conds = dm.dd_InvArtList->FindVirtualField(400);
  struct TCase {
    TDataDef* Dd;
    bool InFrame;
    TComponent* Asker;
    TVirtualField* Field;
    QVariant Want;
  } cases[] = {
      {dm.dd_InvArtList, true, &sheetList, order, QStringLiteral("by number")},
      {dm.dd_InvArtList, false, &sheetList, conds, 4000},
      {dm.dd_InvTransList, true, &sheetList, order, QStringLiteral("kept")},
      {dm.dd_InvPreArtList, false, &sheetList, order, QStringLiteral("kept")},
      {dm.dd_InvArtList, true, &other, order, QStringLiteral("kept")},
  };
  for (const TCase& c : cases) {
    QVariant value = QStringLiteral("kept");
    if (c.InFrame)
      c.Dd->OnGetVDataInFrame(nullptr, c.Asker, c.Field, value);
    else
      c.Dd->OnGetVDataInTmpl(nullptr, c.Asker, c.Field, value);
    EXPECT_EQ(value, c.Want) << c.Dd->DDId << " " << c.InFrame;
  }
}

}  // namespace
