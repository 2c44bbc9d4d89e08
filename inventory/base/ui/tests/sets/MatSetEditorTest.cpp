// The goods-set editor and the list of sets on both backends, in process
// and over vivur-server: bulk appends numbered after the last line, the
// server's sort of a large set after the save question, the check of
// nested codes, the re-read after a large save, a new set's refresh and
// cancel, the insertion refused where no room opens, deleting by kind, the
// rights of the editor and of the list, and the list's swap of two sets.
#include "InvBaseFixture.h"

#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/base/ui/MatSetDD_DM.h"
#include "inventory/base/ui/MatSetLinesCDSFrame.h"
#include "inventory/base/ui/MatSetMultiAddDlg.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/db/DbBulkRows.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/RepeatedCodeDlg.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QRegularExpression>

namespace {

class MatSetEditor : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, 'عدد')"));
    app->RefreshUnits();
    unit = number(QStringLiteral("select max(ut_Num) from _Units"));
  }
  void TearDown() override {
    if (editor)
      editor->Free();
    editor = nullptr;
    InvBaseTest::TearDown();
  }
  int mat(const QString& code, const QString& name, int kind = 1) {
    conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Unit, mat_IsService) values (?, ?, ?, ?)"),
                  {DbValue(code), DbValue(name), DbValue(unit), DbValue(kind)});
    return number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"), {DbValue(code)});
  }
  // `count` goods with codes 50001, 50002, ..., named in the reverse order.
  std::vector<int> mats(int count) {
    DbBulkRows rows({"mat_Code", "mat_Name", "mat_Unit"});
    for (int i = 0; i < count; ++i)
      rows.append({DbValue(QString::number(50001 + i)),
                   DbValue(QStringLiteral("n%1").arg(count - i, 5, 10, QLatin1Char('0'))), DbValue(unit)});
    conn->bulkInsert(QStringLiteral("_Mats"), rows);
    std::vector<int> keys;
    for (const QString& k :
         column(QStringLiteral("select mat_Key from _Mats where mat_Code >= '50001' order by mat_Code")))
      keys.push_back(k.toInt());
    return keys;
  }
  int makeSet(const std::vector<int>& goods, const QVector<int>& orders = {}, const QString& name = QStringLiteral("s"),
              int setOrder = 1) {
    conn->execute(QStringLiteral("insert into _MatSets (ms_Name, ms_Order) values (?, ?)"),
                  {DbValue(name), DbValue(setOrder)});
    const int set = number(QStringLiteral("select max(ms_Key) from _MatSets"));
    DbBulkRows rows({"msl_SetKey", "msl_MatKey", "msl_Order"});
    for (size_t i = 0; i < goods.size(); ++i)
      rows.append({DbValue(set), DbValue(goods[i]), DbValue(orders.isEmpty() ? int(i + 1) * 1024 : orders[int(i)])});
    if (!goods.empty())
      conn->bulkInsert(QStringLiteral("_MatSetLines"), rows);
    return set;
  }
  void open(int set) {
    editor = Create<TMatSetLinesCDSFrame>(false);
    editor->LoadSet(set);
  }
  // "code:order" of the stored lines in order.
  QStringList stored(int set) {
    return column(QStringLiteral("select mat_Code || ':' || cast(msl_Order as varchar(12)) from _MatSetLines inner "
                                 "join _Mats on msl_MatKey = mat_Key where msl_SetKey = ? order by msl_Order"),
                  {DbValue(set)});
  }
  QStringList shownCodes() {
    QStringList out;
    TClientDataSet* lines = editor->LinesCDS();
    for (lines->First(); !lines->Eof(); lines->Next())
      out << lines->FieldByName(QStringLiteral("msl_MatCode"))->AsString();
    return out;
  }
  // Records whether each save asks for the rows back.
  void watchSaves() {
    auto own = editor->DynCDS->OrvaBeforeApplyUpdates;
    editor->DynCDS->OrvaBeforeApplyUpdates = [this, own](TOrvaCDS* ds, TDOMDocument& req) {
      own(ds, req);
      TDOMNode dd = req.selectSingleNode(QStringLiteral("//DD"));
      rowsBack << (!dd.isNull() && dd.getAttribute(QStringLiteral("CWRAU")) == QLatin1String("1"));
    };
  }
  int unit = 0;
  QList<bool> rowsBack;
  TMatSetLinesCDSFrame* editor = nullptr;
};

// The lines of another set come after a last line of 5120 at 6144, 7168,
// with their amounts at their scale, descriptions, units and kinds.
TEST_P(MatSetEditor, AnotherSetsLinesFollowTheLastLine1024Apart) {
  const int a = mat(QStringLiteral("1"), QStringLiteral("a")), b = mat(QStringLiteral("2"), QStringLiteral("b"), 2),
            c = mat(QStringLiteral("3"), QStringLiteral("c"));
  const int target = makeSet({a}, {5120});
  const int source = makeSet({b, c}, {10, 20}, QStringLiteral("src"), 2);
  conn->execute(QStringLiteral("update _MatSetLines set msl_Amount = 15000, msl_Desc = 'dd' where msl_MatKey = ?"),
                {DbValue(b)});
  open(target);
  ASSERT_EQ(editor->AppendAnotherSet(source), 2);
  EXPECT_FALSE(RequireMatSetDD().InBulk()) << "the bulk counter is lowered again";
  TClientDataSet* lines = editor->LinesCDS();
  lines->Last();
  EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_MatName"))->AsString(), QStringLiteral("c"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_MatUnit"))->AsInteger(), unit);
  EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_MatUnitName"))->AsString(), QStringLiteral("عدد"));
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(target), QStringList({"1:5120", "2:6144", "3:7168"}));
  EXPECT_EQ(column(QStringLiteral("select cast(msl_Amount as varchar(20)) || ':' || coalesce(msl_Desc, '-') from "
                                  "_MatSetLines where msl_SetKey = ? order by msl_Order"),
                   {DbValue(target)}),
            QStringList({"10000:-", "15000:dd", "10000:-"}));
  // Shown at their one scale.
  lines->First();
  lines->Next();
  EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_Amount"))->AsString(), QStringLiteral("1.5"));
  EXPECT_EQ(lines->FieldByName(QStringLiteral("msl_IsService"))->AsInteger(), 2);
}

// Appending to an empty set starts at 1024, then last + 1024; the editor's
// own set is refused as the source of lines.
TEST_P(MatSetEditor, AppendedLinesStartAt1024AndTheOwnSetIsNoSource) {
  const int a = mat(QStringLiteral("1"), QStringLiteral("a")), b = mat(QStringLiteral("2"), QStringLiteral("b"));
  const int set = makeSet({});
  open(set);
  editor->AppendLine(a, editor->LastOrder() + 1024);
  editor->AppendLine(b, editor->LastOrder() + 1024);
  EXPECT_EQ(shownCodes(), QStringList({"1", "2"})) << "the goods columns filled by the key";
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(set), QStringList({"1:1024", "2:2048"}));

  ModalSteps steps;
  steps.Then([&](TCustomForm* f) { f->SetModalResult(mrOk); });  // the chooser on the edited set
  EXPECT_EQ(refusal([&] { editor->mi_AppendAnotherSetClick(nullptr); }), QString::fromUtf8(SSetChooseOther));
  EXPECT_EQ(stored(set).size(), 2);
}

// Over 1000 lines the server sorts the saved set: pending changes ask to
// save first, No leaves the set as it was, Yes saves, sorts by the goods
// code through request 173 and reads the lines back in order.
TEST_P(MatSetEditor, ALargeSetIsSortedOnTheServerAfterTheSaveQuestion) {
  std::vector<int> goods = mats(1000);
  std::reverse(goods.begin(), goods.end());
  const int set = makeSet(goods);
  const int other = makeSet({goods.back()}, {}, QStringLiteral("o"), 2);
  open(set);
  ASSERT_EQ(editor->AppendAnotherSet(other), 1);  // 1001 lines, one pending
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrNo);
    editor->ReorderLines(TSetLinesCDSFrame::ByCode);
    EXPECT_EQ(steps.Messages,
              QStringList({QString::fromUtf8(SSetConfirmOrder), QString::fromUtf8(SSetSaveBeforeOrder)}));
  }
  EXPECT_EQ(stored(set).size(), 1000) << "declined: nothing saved";
  EXPECT_EQ(stored(set).first(), QStringLiteral("51000:1024")) << "nor sorted";
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    editor->ReorderLines(TSetLinesCDSFrame::ByCode);
  }
  const QStringList lines = stored(set);
  ASSERT_EQ(lines.size(), 1001);
  EXPECT_EQ(lines[0], QStringLiteral("50001:1024"));
  EXPECT_EQ(lines[1], QStringLiteral("50001:2048")) << "the repeated code after its first";
  EXPECT_EQ(lines[1000], QStringLiteral("51000:%1").arg(1001 * 1024));
  EXPECT_EQ(editor->LinesCDS()->RecordCount(), 1001) << "read again";
  editor->LinesCDS()->First();
  EXPECT_EQ(editor->LinesCDS()->FieldByName(QStringLiteral("msl_MatCode"))->AsString(), QStringLiteral("50001"));
}

// A small set is sorted by name in the editor; a set already in order says
// so and changes nothing.
TEST_P(MatSetEditor, ASmallSetIsSortedInTheEditor) {
  const int a = mat(QStringLiteral("1"), QStringLiteral("z")), b = mat(QStringLiteral("2"), QStringLiteral("y")),
            c = mat(QStringLiteral("3"), QStringLiteral("x"));
  const int set = makeSet({a, b, c}, {5, 7, 9});
  open(set);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    editor->ReorderLines(TSetLinesCDSFrame::ByCode);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SSetAlreadyOrdered)});
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    editor->ReorderLines(TSetLinesCDSFrame::ByName);
  }
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(set), QStringList({"3:1024", "2:2048", "1:3072"}));
}

// Codes of which one begins with the other (or repeats it) are shown as a
// pair; others pass with the clean check's message.
TEST_P(MatSetEditor, TheCheckWarnsOfNestedCodesOnly) {
  const int m12 = mat(QStringLiteral("12"), QStringLiteral("a")),
            m1204 = mat(QStringLiteral("1204"), QStringLiteral("b")),
            m13 = mat(QStringLiteral("13"), QStringLiteral("c"));
  struct Case {
    std::vector<int> goods;
    const char* shown;  // the codes shown, or nothing: the clean check
  };
  const Case cases[] = {
      {{m1204, m12}, "12|1204"}, {{m12, m13}, nullptr}, {{m12, m12}, "12|"}};  // a repeated code stands alone
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(++n);
    const int set = makeSet(c.goods);
    if (editor)
      editor->Free();
    open(set);
    QStringList shown;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      if (auto* d = dynamic_cast<TRepeatedCodeDlg*>(f)) {
        // The codes of the pair, without their labels' words.
        QString pair = d->lbl_Code1->Caption() + QLatin1Char('|') + d->lbl_Code2->Caption();
        shown << pair.remove(QRegularExpression(QStringLiteral("[^0-9|]")));
        d->btn_Yes->Click();
      } else {
        auto* m = dynamic_cast<TMessageForm*>(f);
        shown << (m ? m->Message->GetText() : QStringLiteral("?"));
        f->SetModalResult(mrOk);
      }
    });
    EXPECT_EQ(editor->CheckDependancy(), c.shown == nullptr);
    EXPECT_EQ(shown, QStringList{c.shown ? QString::fromLatin1(c.shown) : QString::fromUtf8(SSetCheckDone)});
  }
}

// A save of more than 100 inserted lines asks for the rows back and reads
// the set again; 100 do not.
TEST_P(MatSetEditor, ASaveOf101NewLinesReadsTheSetAgain) {
  const std::vector<int> goods = mats(101);
  const int big = makeSet(goods, {}, QStringLiteral("big"));
  const int hundred = makeSet(std::vector<int>(goods.begin(), goods.begin() + 100), {}, QStringLiteral("h"), 2);
  for (const auto& [source, expected] : {std::pair{hundred, false}, std::pair{big, true}}) {
    SCOPED_TRACE(expected);
    if (editor)
      editor->Free();
    editor = Create<TMatSetLinesCDSFrame>(true);
    editor->NewSet();
    rowsBack.clear();
    watchSaves();
    editor->AppendAnotherSet(source);
    ASSERT_TRUE(editor->ApplyUpdates());
    EXPECT_EQ(rowsBack, QList<bool>{expected});
    EXPECT_FALSE(editor->IsNewSet());
    const int saved = editor->SetKey();
    EXPECT_EQ(stored(saved).size(), expected ? 101 : 100);
    EXPECT_EQ(editor->LinesCDS()->RecordCount(), expected ? 101 : 100);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSets where ms_Key = ? and ms_Name = ?"),
                     {DbValue(saved), DbValue(QString::fromUtf8(SNewMatSetName))}),
              1);
  }
}

// A new set cannot be refreshed; cancelling its lines gives a fresh header.
TEST_P(MatSetEditor, ANewSetIsNotRefreshedAndItsCancelGivesAFreshHeader) {
  const int a = mat(QStringLiteral("1"), QStringLiteral("a"));
  editor = Create<TMatSetLinesCDSFrame>(true);
  editor->NewSet();
  EXPECT_EQ(editor->DynCDS->GetFieldStr(QStringLiteral("ms_Name")), QString::fromUtf8(SNewMatSetName));
  editor->AppendLine(a, 1024);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    editor->RefreshData(false);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SSetNewRefresh)});
  }
  EXPECT_EQ(editor->LinesCDS()->RecordCount(), 1) << "nothing read";
  ASSERT_TRUE(editor->CancelUpdates(true));
  EXPECT_TRUE(editor->IsNewSet());
  EXPECT_EQ(editor->DynCDS->GetFieldStr(QStringLiteral("ms_Name")), QString::fromUtf8(SNewMatSetName));
  EXPECT_EQ(editor->LinesCDS()->RecordCount(), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSets")), 0);
}

// Where no gap opens within 1000 following lines the insertion is refused
// with the message whose menu and submenu names stand in quotation marks.
TEST_P(MatSetEditor, NoRoomWithinAThousandLinesRefusesTheInsertion) {
  const std::vector<int> goods = mats(1002);
  QVector<int> orders;
  for (int i = 0; i < 1002; ++i)
    orders << 1024 + i;
  const int set = makeSet(goods, orders);
  open(set);
  editor->LinesCDS()->First();
  editor->LinesCDS()->Next();
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_FALSE(editor->InsertLine(false));
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QStringLiteral("افزودن سطر جديد در محل مكاننما ميسر نيست. لطفا مجموعه را ذخيره كنيد و "
                                              "سپس \"گزينه بازسازي رديف سطرهاي مجموعه\" را از منوي \"مرتبسازي\" "
                                              "انتخاب نماييد."));
  EXPECT_EQ(editor->LinesCDS()->ChangeCount(), 0);
}

// Deleting by kind asks with the kind's caption and takes only its lines.
TEST_P(MatSetEditor, DeletingByKindTakesThatKindsLinesOnly) {
  const int a = mat(QStringLiteral("1"), QStringLiteral("a"), 1), b = mat(QStringLiteral("2"), QStringLiteral("b"), 2),
            c = mat(QStringLiteral("3"), QStringLiteral("c"), 1), d = mat(QStringLiteral("4"), QStringLiteral("d"), 0);
  const int set = makeSet({a, b, c, d});
  open(set);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    EXPECT_EQ(editor->DeleteLinesOfKind(1), 0);
    EXPECT_EQ(steps.Messages, QStringList{QStringLiteral(
                                  "سطرهاي مجموعه با نوع \"كالا\" حذف خواهند شد.\rآيا انجام اين عمل را تاييد ميکنيد؟")});
  }
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    EXPECT_EQ(editor->DeleteLinesOfKind(1), 2);
  }
  EXPECT_EQ(editor->LinesCDS()->FieldByName(QStringLiteral("msl_MatCode"))->AsString(), QStringLiteral("2"))
      << "the first line is current";
  EXPECT_EQ(shownCodes(), QStringList({"2", "4"}));
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(set), QStringList({"2:2048", "4:4096"}));
}

// Without 409 the editor is read-only and its commands are refused; the
// list needs 409 or 867, and its refusal names the user.
TEST_P(MatSetEditor, WithoutTheFacilityTheSetIsReadOnly) {
  const int a = mat(QStringLiteral("1"), QStringLiteral("a"));
  const int set = makeSet({a});
  withoutFacilities({FacMatSetDefine});
  open(set);
  EXPECT_TRUE(editor->DynCDS->ReadOnly);
  {
    ModalSteps steps;
    steps.Answer(mrOk).Answer(mrOk);
    EXPECT_EQ(refusal([&] { editor->AppendLine(a, 2048); }), QStringLiteral("abort"));
    EXPECT_EQ(refusal([&] { editor->DeleteLinesOfKind(1); }), QStringLiteral("abort"));
    EXPECT_EQ(steps.Messages, QStringList(2, app->GetNoRightText(FacMatSetDefine)));
  }
  EXPECT_EQ(stored(set), QStringList{"1:1024"});
  editor->Free();
  editor = nullptr;

  withoutFacilities({FacMatSetDefine, FacMatSetView});
  const QString refused = refusal([] { OpenMatSetList(-1); });
  EXPECT_TRUE(refused.startsWith(QString::fromUtf8(SNoMatSetRights) + QStringLiteral("\r\r"))) << refused.toStdString();
  EXPECT_TRUE(refused.endsWith(app->GetUserText()));
}

// The list: a set moved down swaps its place with the next in one save;
// the first cannot move up; deleting asks and takes the set with its lines.
TEST_P(MatSetEditor, TheListSwapsTwoSetsAndDeletesAfterItsQuestion) {
  const int a = mat(QStringLiteral("1"), QStringLiteral("a"));
  const int first = makeSet({a}, {}, QStringLiteral("first"), 10);
  const int second = makeSet({}, {}, QStringLiteral("second"), 20);
  auto* list = Create<TMatSetListCDSFrame>(false);
  struct Free {
    TMatSetListCDSFrame* f;
    ~Free() { f->Free(); }
  } free{list};
  list->OpenData();
  ASSERT_EQ(list->CurrentKey(), first);
  list->btn_UpClick(nullptr);
  EXPECT_EQ(number(QStringLiteral("select ms_Order from _MatSets where ms_Key = ?"), {DbValue(first)}), 10);
  list->btn_DownClick(nullptr);
  EXPECT_EQ(
      column(QStringLiteral("select ms_Name || ':' || cast(ms_Order as varchar(9)) from _MatSets order by ms_Order")),
      QStringList({"second:10", "first:20"}));
  EXPECT_EQ(list->CurrentKey(), first) << "the moved set stays current";
  EXPECT_EQ(list->DynCDS->ChangeCount(), 0);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    list->DynCDS->Locate(QStringLiteral("ms_Key"), first);
    EXPECT_EQ(refusal([&] { list->DynCDS->Delete(); }), QStringLiteral("abort"));
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SMatSetDeleteConfirm)});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSets")), 2);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    list->DynCDS->Locate(QStringLiteral("ms_Key"), first);
    list->DynCDS->Delete();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSets where ms_Key = ?"), {DbValue(first)}), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSetLines")), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSets where ms_Key = ?"), {DbValue(second)}), 1);
}

// The multi-add: goods of one warehouse, related to it by themselves or
// through one or two of their groups, come once each in code or name order
// after the last line, amount 1 and no description; its statement is in
// the definitions' SQL and read through the list's definition on either
// backend. The dialog keeps a bad entry open.
TEST_P(MatSetEditor, TheMultiAddBringsEachGoodsItemOfAWarehouseOnce) {
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 'main'), (2, 'other')"));
  const int mainStock = number(QStringLiteral("select st_Key from _Stocks where st_Code = 1"));
  const int other = number(QStringLiteral("select st_Key from _Stocks where st_Code = 2"));
  RequireStocksDD().RefreshStocksCache();
  struct Row {
    const char* code;
    int level, cdc;
    const char* name;
  } rows[] = {{"1", 1, 2, "group"},     {"101", 2, 2, "subgroup"}, {"10101", 3, 0, "zeta"},
              {"10102", 3, 0, "alpha"}, {"102", 2, 0, "mid"},      {"2", 1, 0, "elsewhere"}};
  for (const Row& r : rows)
    conn->execute(QStringLiteral("insert into _Mats (mat_Code, mat_Level, mat_CDC, mat_Name, mat_Unit, "
                                 "mat_IsService) values (?, ?, ?, ?, ?, 1)"),
                  {DbValue(QString::fromLatin1(r.code)), DbValue(r.level), DbValue(r.cdc),
                   DbValue(QString::fromLatin1(r.name)), DbValue(unit)});
  auto relate = [&](const char* code, int stock) {
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) select mat_Key, ? from _Mats "
                                 "where mat_Code = ?"),
                  {DbValue(stock), DbValue(QString::fromLatin1(code))});
  };
  // 10101 by itself and through both its groups; 10102 through them, 102
  // through the group 1; 2 in the other warehouse only.
  relate("1", mainStock);
  relate("101", mainStock);
  relate("10101", mainStock);
  relate("2", other);
  const int first = mat(QStringLiteral("9"), QStringLiteral("first"));
  const int set = makeSet({first}, {5120});
  open(set);
  TMatSetMultiAddParams& p = editor->MultiAddParams();
  p.LevelMode = 1;
  p.SingleStock = true;
  p.StockKey = mainStock;
  EXPECT_EQ(editor->AppendMultiAdd(p), 3) << "10101, 10102 and 102 through the group 1";
  p.OrderByName = true;
  p.SingleStock = false;
  p.StCode = QStringLiteral("10101");
  p.EndCode = QStringLiteral("2");
  EXPECT_EQ(editor->AppendMultiAdd(p), 4) << "by name: alpha, elsewhere, mid, zeta";
  EXPECT_FALSE(RequireMatSetDD().InBulk());
  ASSERT_TRUE(editor->ApplyUpdates());
  EXPECT_EQ(stored(set), QStringList({"9:5120", "10101:6144", "10102:7168", "102:8192", "10102:9216", "2:10240",
                                      "102:11264", "10101:12288"}));
  EXPECT_EQ(column(QStringLiteral("select distinct cast(msl_Amount as varchar(20)) from _MatSetLines where "
                                  "msl_Order > 5120")),
            QStringList{QStringLiteral("10000")})
      << "amount 1 at the stored scale";
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatSetLines where msl_Order > 5120 and msl_Desc is not "
                                  "null")),
            0);

  // From the editor's command: the dialog on the editor's conditions
  // refuses one warehouse without its choice; OK adds its goods by code.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* dlg = dynamic_cast<TMatSetMultiAddDlg*>(f);
      ASSERT_TRUE(dlg);
      EXPECT_EQ(dlg->Caption(), QString::fromUtf8("افزودن یکباره تعدادی کالا"));
      TMatSetMultiAddFrame& c = *dlg->ContentFrame;
      EXPECT_EQ(c.lbl_MatMode->Caption(), QString::fromUtf8("فراخوانی یکباره"));
      EXPECT_EQ(c.cb_Order->ItemIndex(), 1) << "the editor's last choice";
      c.rb_SingleStock->SetChecked(true);
      c.cb_Stocks->SetItemIndex(-1);
      c.cb_Order->SetItemIndex(0);
      EXPECT_EQ(refusal([&] { dlg->CheckParams(); }), QString::fromUtf8(SMatListNoStock));
      c.cb_Stocks->SetItemIndex(0);
      c.edt_MatStCode->SetCode(QString());
      f->SetModalResult(mrOk);
    });
    ASSERT_TRUE(editor->mi_MultiAppend->Visible());
    editor->mi_MultiAppend->Click();
  }
  EXPECT_FALSE(p.OrderByName);
  EXPECT_EQ(p.StockKey, mainStock) << "the first warehouse of the list";
  EXPECT_EQ(shownCodes().mid(8), QStringList({"10101", "10102", "102"}));
  EXPECT_EQ(editor->LastOrder(), 12288 + 3 * 1024);
}

}  // namespace

VIVUR_ACC_ROADS(MatSetEditor);
