// The three per-goods lists (minor units, warehouse relations, standard
// prices) on both backends, in process and over vivur-server, as their
// screens show them: a posted row saved at once, the new row's defaults and
// an exact unit's tolerance, the delete question, copying from another item
// or from the item itself, the steps to the next and previous goods item,
// the rights of the software kinds, the warehouse a relation needs, the
// server's refusal of a used unit's change, and the goods tree's grid
// opening a screen.
#include "InvBaseFixture.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/MatListCDSFrames.h"
#include "inventory/base/ui/MatTreeBaseCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Frees a list frame at the end of its scope, also when an ASSERT returns early, and accepts null.
// In loops it stands inside the body, so a frame is gone before the next one is created.
struct FreeFrame {
  TMatRelListCDSFrame* f;
  ~FreeFrame() {
    if (f)
      f->Free();
  }
};

// Four goods rows under test: a group with the item a, a service and the item b, in that order of
// codes. The service stands between a and b so that stepping from one to the other has something
// to skip.
class MatLists : public InvBaseTest {
 protected:
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (901, 'kg'), (902, 'g'), (903, 'box')"));
    // The positions are used throughout: units[0] is kg, the main unit of the goods, units[1] is g
    // and units[2] is box. They are read before the goods are inserted, because mat takes the main
    // unit from here.
    for (int code : {901, 902, 903})
      units << number(QStringLiteral("select ut_Num from _Units where ut_Code = ?"), {DbValue(code)});
    app->RefreshUnits();
    // An invalid QVariant becomes a null parent, which makes this a root. Its key is needed by the
    // three rows that follow.
    group = mat(QVariant(), 1, "01", 1, 2, 0, "group");
    a = mat(group, 1, "0101", 2, 0, 0, u8("پيچ"));
    service = mat(group, 2, "0102", 2, 0, 2, u8("نصب"));
    b = mat(group, 3, "0103", 2, 0, 0, u8("مهره"));
  }
  int mat(QVariant parent, int num, const char* code, int level, int cdc, int isService, const QString& name) {
    conn->execute(QStringLiteral("insert into _Mats (mat_ParentKey, mat_Num, mat_Code, mat_Level, mat_CDC, mat_DCC, "
                                 "mat_Name, mat_Unit, mat_IsService) values (?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                  {DbValue::fromVariant(parent), DbValue(num), DbValue(QString::fromLatin1(code)), DbValue(level),
                   DbValue(cdc), DbValue(name), DbValue(units.value(0)), DbValue(isService)});
    return number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"), {DbValue(QString::fromLatin1(code))});
  }
  // Writes the row past the screen and its checks. The factor is the stored number, multiplied by
  // 10000, so 10000 means 1 and 125000 means 12.5.
  void minorUnit(int matKey, int unit, int factor, int approx = 0, int tolerance = 0) {
    conn->execute(QStringLiteral("insert into _MatMinorUnits (mmu_MatKey, mmu_Unit, mmu_PerMainUnit, mmu_Factor, "
                                 "mmu_Approx, mmu_Tolerance) values (?, ?, 0, ?, ?, ?)"),
                  {DbValue(matKey), DbValue(unit), DbValue(factor), DbValue(approx), DbValue(tolerance)});
  }
  QString matCode(TMatRelListCDSFrame* f) { return f->DynCDS->FieldByName(QStringLiteral("mat_Code"))->AsString(); }
  QList<int> units;
  int group = 0, a = 0, service = 0, b = 0;
};

TEST_P(MatLists, AMinorUnitIsSavedAtOnceAndAnExactOneWithoutTolerance) {
  TMatRelListCDSFrame* f = CreateMatListFrame(TMatRelListScreen::MinorUnits, a);
  FreeFrame free{f};
  ASSERT_TRUE(dynamic_cast<TMatMinorUnitsCDSFrame*>(f));
  EXPECT_EQ(matCode(f), QStringLiteral("0101"));
  TClientDataSet* mu = f->DetailCDS();
  ASSERT_NE(mu, nullptr);
  EXPECT_FALSE(mu->ReadOnly);
  // Typed exact with a tolerance: stored 0; approximate: kept.
  const struct {
    int unit;
    bool approx;
    int typed, stored;
  } rows[] = {{units[1], false, 5, 0}, {units[2], true, 5, 5}};
  for (const auto& r : rows) {
    // The new row's defaults are read before anything is typed: not per main unit, exact, and with
    // no tolerance.
    mu->Append();
    EXPECT_FALSE(mu->FieldByName(QStringLiteral("mmu_PerMainUnit"))->AsBoolean());
    EXPECT_FALSE(mu->FieldByName(QStringLiteral("mmu_Approx"))->AsBoolean());
    EXPECT_EQ(mu->FieldByName(QStringLiteral("mmu_Tolerance"))->AsInteger(), 0);
    mu->FieldByName(QStringLiteral("mmu_Unit"))->SetAsInteger(r.unit);
    mu->FieldByName(QStringLiteral("mmu_Factor"))->SetAsCurrency(Currency::fromDouble(2.5));
    mu->FieldByName(QStringLiteral("mmu_Approx"))->SetAsBoolean(r.approx);
    mu->FieldByName(QStringLiteral("mmu_Tolerance"))->SetAsInteger(r.typed);
    // No ApplyUpdates follows, so the count read straight from the database shows that Post itself
    // has saved the row, with the tolerance already cleared for the exact unit.
    mu->Post();
    EXPECT_EQ(number(QStringLiteral("select mmu_Tolerance from _MatMinorUnits where mmu_MatKey = ? and mmu_Unit = ?"),
                     {DbValue(a), DbValue(r.unit)}),
              r.stored)
        << r.unit;
  }
  // 2.5 as typed is stored as 2.5 * 10000.
  EXPECT_EQ(number(QStringLiteral("select max(mmu_Factor) from _MatMinorUnits")), 25000);
  // The delete asks with the row's word; No keeps the row.
  for (TModalResult answer : {mrNo, mrYes}) {
    ModalSteps steps;
    steps.Answer(answer);
    // No raises an abort, which leaves the row in place for the second round; Yes deletes it. Of
    // the two rows added above one is left.
    if (answer == mrNo)
      EXPECT_THROW(mu->Delete(), EAbort);
    else
      mu->Delete();
    EXPECT_EQ(steps.Messages, QStringList{u8("تاييد حذف واحد فرعي کالا تحت مکاننما.")});
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatMinorUnits")), 1);
}

// Each list copied from another item appends what the item lacks, and from
// the item itself nothing.
TEST_P(MatLists, ACopyAppendsOnlyWhatTheItemLacks) {
  conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (1, 's1'), (2, 's2'), (3, 's3')"));
  QList<int> stocks;
  for (int code : {1, 2, 3})
    stocks << number(QStringLiteral("select st_Key from _Stocks where st_Code = ?"), {DbValue(code)});
  // b has both g and box, while a has g with a factor of its own. A copy may therefore add box
  // alone, and must not put 10000 over the 30000 of a.
  minorUnit(b, units[1], 10000);
  minorUnit(b, units[2], 20000);
  minorUnit(a, units[1], 30000);
  // b is related to all three warehouses with a location and a to the third without one, so two
  // relations are missing and can be told apart by their location afterwards.
  for (int s : {stocks[0], stocks[1], stocks[2]})
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey, mst_Location) values (?, ?, 'x')"),
                  {DbValue(b), DbValue(s)});
  conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey) values (?, ?)"),
                {DbValue(a), DbValue(stocks[2])});
  for (int day : {45000, 45010})
    conn->execute(QStringLiteral("insert into _MatStdPrices (msp_MatKey, msp_UnitPrice, msp_Date) values (?, ?, ?)"),
                  {DbValue(b), DbValue(day * 10), DbValue::fromDateTime(day)});
  const struct {
    TMatRelListScreen screen;
    const char* table;
    const char* keyColumn;
    // For the minor units 1 of b's 2 is missing, for the warehouses 2 of b's 3, and a has no
    // standard price, so both of b's are taken.
    int before, after;
  } cases[] = {{TMatRelListScreen::MinorUnits, "_MatMinorUnits", "mmu_MatKey", 1, 2},
               {TMatRelListScreen::StockRels, "_MatStock", "mst_MatKey", 1, 3},
               {TMatRelListScreen::StdPrices, "_MatStdPrices", "msp_MatKey", 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const QString count =
        QStringLiteral("select count(*) from %1 where %2 = ?").arg(QLatin1String(c.table), QLatin1String(c.keyColumn));
    TMatRelListCDSFrame* f = CreateMatListFrame(c.screen, a);
    FreeFrame free{f};
    EXPECT_EQ(f->DetailCDS()->RecordCount(), c.before);
    // The item as its own source already has what it offers, so nothing may be appended.
    f->CopyFromMat(a);
    EXPECT_EQ(f->DetailCDS()->RecordCount(), c.before) << "from itself";
    f->CopyFromMat(b);
    EXPECT_EQ(f->DetailCDS()->RecordCount(), c.after);
    // The count comes from the database, which shows that the copied rows were saved and do not
    // merely wait in the dataset.
    EXPECT_EQ(number(count, {DbValue(a)}), c.after) << "each copied row saved";
    f->CopyFromMat(b);
    EXPECT_EQ(number(count, {DbValue(a)}), c.after) << "the same again: nothing";
  }
  // The unit the item had keeps its own factor.
  EXPECT_EQ(number(QStringLiteral("select mmu_Factor from _MatMinorUnits where mmu_MatKey = ? and mmu_Unit = ?"),
                   {DbValue(a), DbValue(units[1])}),
            30000);
  // Two copied relations carry b's location; a's own relation to the third warehouse had none and
  // was not given one.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatStock where mst_MatKey = ? and mst_Location = 'x'"),
                   {DbValue(a)}),
            2);
}

TEST_P(MatLists, TheStepsSkipServicesAndStopAtTheEnds) {
  TMatRelListCDSFrame* f = CreateMatListFrame(TMatRelListScreen::StdPrices, a);
  FreeFrame free{f};
  // The steps run on one frame and depend on their order: from 0101 over the service 0102 to 0103,
  // a refusal at the end, back to 0101, and a refusal at the start.
  const struct {
    bool next;
    const char* code;
    const char* message;
  } steps[] = {{true, "0103", nullptr},
               {true, "0103", "كالاي \"بعدي\" وجود ندارد."},
               {false, "0101", nullptr},
               {false, "0101", "كالاي \"قبلي\" وجود ندارد."}};
  for (const auto& s : steps) {
    ModalSteps modal;
    if (s.message) {
      modal.Answer(mrOk);
      // The message is followed by an abort. The checks after it show that a refused step leaves
      // the frame and its master key on the item they were on.
      EXPECT_THROW(f->StepMat(s.next), EAbort);
      EXPECT_EQ(modal.Messages, QStringList{u8(s.message)});
    } else {
      f->StepMat(s.next);
    }
    EXPECT_EQ(matCode(f), QString::fromLatin1(s.code));
    EXPECT_EQ(f->MatParams().Mst.MstKey, s.code == QLatin1String("0101") ? a : b);
  }
  // Ctrl+PgDn is the next item's button.
  quint16 key = 0x22;
  // The shift state is a bit set, hence the shifted ssCtrl. The handler zeroes the key it has
  // used, so the key is not passed on as an ordinary page down.
  f->FrameKeyDown(key, 1u << ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(matCode(f), QStringLiteral("0103"));
}

// Minor units and warehouses are editable with full use of sales, the
// standard prices only with full use of inventory. The program in process
// serves no sales: there its users have none.
TEST_P(MatLists, TheStandardPricesNeedFullUseOfInventory) {
  // The second row is the telling one: inventory at 2 with sales at 3 opens units and warehouses
  // but not prices, and the third shows that inventory at 2 alone opens none.
  const struct {
    int inventory, sales;
    bool units, stocks, prices;
  } levels[] = {{3, 0, true, true, true}, {2, 3, true, true, false}, {2, 0, false, false, false}};
  for (const auto& lv : levels) {
    if (!isHttp() && lv.sales == 3)
      continue;
    setInventoryLevel(lv.inventory);
    conn->execute(QStringLiteral("update _Users set u_SWCtrl3 = ?"), {DbValue(lv.sales)});
    // The rights were changed by SQL. The version count is raised with them and the app then reads
    // its user again; the frames take their rights from that, so they are created afterwards.
    conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
    app->RefreshUserInf();
    const std::pair<TMatRelListScreen, bool> screens[] = {{TMatRelListScreen::MinorUnits, lv.units},
                                                          {TMatRelListScreen::StockRels, lv.stocks},
                                                          {TMatRelListScreen::StdPrices, lv.prices}};
    for (const auto& [screen, editable] : screens) {
      TMatRelListCDSFrame* f = CreateMatListFrame(screen, a);
      FreeFrame free{f};
      SCOPED_TRACE(f->Caption().toStdString() + " " + std::to_string(lv.inventory) + std::to_string(lv.sales));
      // The dataset and the buttons are checked separately, as a disabled button alone would still
      // let a row be typed into the grid.
      EXPECT_EQ(f->DetailCDS()->ReadOnly, !editable);
      EXPECT_EQ(f->btn_DetInsert->Enabled(), editable);
      EXPECT_EQ(f->btn_Copy->Enabled(), editable);
    }
  }
  if (!isHttp())
    return;
  // The sales-only user saves a minor unit.
  setInventoryLevel(2);
  // The last round of the loop left sales at 0, so the level is set again. This time the save has
  // to be accepted by the server and not only offered by the screen.
  conn->execute(QStringLiteral("update _Users set u_SWCtrl3 = 3"));
  conn->execute(QStringLiteral("update _UsersVersion set uv_Value = uv_Value + 1"));
  app->RefreshUserInf();
  TMatRelListCDSFrame* f = CreateMatListFrame(TMatRelListScreen::MinorUnits, a);
  FreeFrame free{f};
  TClientDataSet* mu = f->DetailCDS();
  mu->Append();
  mu->FieldByName(QStringLiteral("mmu_Unit"))->SetAsInteger(units[1]);
  mu->FieldByName(QStringLiteral("mmu_Factor"))->SetAsCurrency(Currency::fromDouble(3));
  mu->Post();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatMinorUnits where mmu_MatKey = ?"), {DbValue(a)}), 1);
}

// Each list is typed in its grid: the grid edits as its grid edit button
// shows, and Ins in it starts a new row.
TEST_P(MatLists, EachListEditsInItsGridWhereInsStartsARow) {
  for (TMatRelListScreen screen :
       {TMatRelListScreen::MinorUnits, TMatRelListScreen::StockRels, TMatRelListScreen::StdPrices}) {
    TMatRelListCDSFrame* f = CreateMatListFrame(screen, a);
    FreeFrame freeList{f};
    ASSERT_NE(f->dbg_Detail, nullptr);
    EXPECT_TRUE(f->btn_DetGridEdit->Down());
    EXPECT_TRUE(f->dbg_Detail->Options() & (1u << dgEditing)) << int(screen);
    // A widget takes the keyboard focus only in a shown window, so the window is shown before the
    // grid is focused.
    f->window()->show();
    f->dbg_Detail->setFocus(Qt::OtherFocusReason);
    QKeyEvent ins(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    // The event is delivered to the grid directly and handled before the call returns, so the
    // state can be read at once.
    QCoreApplication::sendEvent(f->dbg_Detail, &ins);
    EXPECT_EQ(f->DetailCDS()->State(), TDataSetState::dsInsert) << int(screen);
    // The started row is dropped, so the frame is not freed with an unfinished insert.
    f->DetailCDS()->Cancel();
  }
}

TEST_P(MatLists, ARelationNeedsItsWarehouseAndAUsedUnitKeepsItsFactor) {
  TMatRelListCDSFrame* stock = CreateMatListFrame(TMatRelListScreen::StockRels, a);
  FreeFrame freeStock{stock};
  TClientDataSet* rel = stock->DetailCDS();
  rel->Append();
  rel->FieldByName(QStringLiteral("mst_Location"))->SetAsString(QStringLiteral("shelf 3"));
  QString refused;
  // Caught by hand because both the text and the state afterwards are tested: the insert goes on
  // after the refusal and can be mended or cancelled.
  try {
    rel->Post();
  } catch (const Exception& e) {
    refused = e.message();
  }
  EXPECT_EQ(refused, u8(SMatStockNotSet));
  EXPECT_EQ(rel->State(), TDataSetState::dsInsert) << "the row stays in edit";
  rel->Cancel();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _MatStock")), 0);

  // A request line counts the item in the minor unit: its factor stays.
  minorUnit(a, units[1], 10000);
  // A request line needs a request and the request needs a kind, so the three are inserted in this
  // order, each taking the key of the one before with max().
  conn->execute(QStringLiteral("insert into _InvPreArtKinds (ipak_Code, ipak_Name) values (901, 'k')"));
  conn->execute(QStringLiteral("insert into _InvPreArts (ipart_InvPreArtKindKey, ipart_Date, ipart_Dept) "
                               "select max(ipak_Key), ?, max(dpt_Num) from _InvPreArtKinds, _Depts"),
                {DbValue::fromDateTime(45000)});
  conn->execute(
      QStringLiteral("insert into _InvPreTranses (iptr_InvPreArtKey, iptr_TransKind, iptr_Order, iptr_MatKey, "
                     "iptr_Amount, iptr_Inserter, iptr_MinorUnit, iptr_MinorAmount) "
                     "select max(ipart_Key), 6, 1, ?, 10000, max(u_Num), ?, 10000 from _InvPreArts, _Users"),
      {DbValue(a), DbValue(units[1])});
  TMatRelListCDSFrame* f = CreateMatListFrame(TMatRelListScreen::MinorUnits, a);
  FreeFrame free{f};
  TClientDataSet* mu = f->DetailCDS();
  // The row is edited where the dataset stands, which is sure to be a's unit only when it is the
  // single one.
  ASSERT_EQ(mu->RecordCount(), 1);
  mu->Edit();
  mu->FieldByName(QStringLiteral("mmu_Factor"))->SetAsCurrency(Currency::fromDouble(4));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // This refusal comes as a message box followed by an abort, unlike the missing warehouse
    // above, whose text is in the exception itself. The number of messages is asserted before the
    // first one is read.
    EXPECT_THROW(mu->Post(), EAbort);
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(u8("واحد فرعي كالا در رخداد درخواست كالا بكار رفته است و قابل تغيير نيست.")))
        << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(mu->State(), TDataSetState::dsEdit) << "the refused row stays in edit";
  mu->Cancel();
  // 4 would have been stored as 40000; the row still has 10000.
  EXPECT_EQ(number(QStringLiteral("select mmu_Factor from _MatMinorUnits where mmu_MatKey = ?"), {DbValue(a)}), 10000);
}

// The goods tree's grid opens the screens through the openers the screens
// register; each is modal and asks its own facility.
TEST_P(MatLists, TheGoodsGridsOpenersShowEachScreenModally) {
  // The openers have to be registered before the Open functions are called below.
  RegisterMatListOpeners();
  const struct {
    TMatRelListScreen screen;
    int facility;
    const char* caption;
  } screens[] = {{TMatRelListScreen::MinorUnits, FacMatMinorUnits, "واحدهاي فرعي كالا يا خدمت"},
                 {TMatRelListScreen::StockRels, FacMatStockRels, "ارتباط كالا با انبارها"},
                 {TMatRelListScreen::StdPrices, FacMatStdPrices, "بهاي استاندارد كالا"}};
  // Runs parallel to screens: opener i belongs to screen i, so the two arrays must keep the same
  // order.
  void (*openers[])(int) = {OpenMatMinorUnits, OpenMatStockRels, OpenMatStdPrices};
  for (size_t i = 0; i < std::size(screens); ++i) {
    const auto& s = screens[i];
    QString shownCode;
    {
      ModalSteps steps;
      // The opener does not return until its form is closed, so the frame is looked up and its
      // code read from inside the step. If no frame is found, shownCode stays empty and the
      // comparison fails.
      steps.Then([&](TCustomForm* form) {
        if (auto* frame = form->findChild<TMatRelListCDSFrame*>())
          shownCode = frame->DynCDS->FieldByName(QStringLiteral("mat_Code"))->AsString();
        form->SetModalResult(mrCancel);
      });
      openers[i](a);
    }
    EXPECT_EQ(shownCode, QStringLiteral("0101")) << s.caption;
    // Withholding the screen's own facility has to be enough to stop it with that facility's
    // message, before any form appears.
    withoutFacilities({s.facility});
    {
      ModalSteps steps;
      steps.Answer(mrOk);
      EXPECT_THROW(openers[i](a), EAbort);
      EXPECT_EQ(steps.Messages, QStringList{app->GetNoRightText(s.facility)});
    }
    // An empty list gives the facility back; otherwise it would stay withheld in the next round.
    withoutFacilities({});
  }
}

TEST_P(MatLists, TheMinorUnitsScreenAsAPicture) {
  minorUnit(a, units[1], 10000);
  minorUnit(a, units[2], 125000, 1, 5);
  TMatRelListCDSFrame* f = CreateMatListFrame(TMatRelListScreen::MinorUnits, a);
  FreeFrame free{f};
  f->resize(760, 420);
  f->show();
  // Showing a widget only queues its layout and painting, so the events are handled before the
  // picture is taken.
  QCoreApplication::processEvents();
  EXPECT_EQ(f->edt_MatName->GetText(), u8("پيچ"));
  EXPECT_EQ(f->DetailCDS()->FieldByName(QStringLiteral("mmu_UnitName"))->AsString(), QStringLiteral("g"));
  // The folder comes from the environment variable, or is the test's temporary folder when that is
  // not set.
  SaveScreenshot(
      f, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/MatMinorUnits.png"));
}

// The goods masters of a range: the level rule by mode, the codes quoted.
TEST(MstMatParams, TheRangeSelectsByLevelModeAndQuotedCodes) {
  const struct {
    bool byLevel, orEarlier;
    const char* from;
    const char* where;
  } cases[] = {
      {false, true, "", "(mat_CDC = 0)"},
      {true, true, "01", "(mat_Code >= '01') AND ((mat_Level = 2) or ((mat_Level < 2) and (mat_CDC = 0)))"},
      {true, false, "0'1", "(mat_Code >= '0''1') AND (mat_Level = 2)"},
  };
  // An empty start code adds no code condition. With mode by level, OrEarlier decides whether
  // childless goods of lower levels join in, and without ByLevel it has no effect. The quote in
  // 0'1 is doubled in the literal.
  for (const auto& c : cases) {
    TMstMatParams m;
    m.ByLevel = c.byLevel;
    m.OrEarlier = c.orEarlier;
    m.Level = 2;
    m.StCode = QString::fromLatin1(c.from);
    EXPECT_EQ(m.RangeWhere(nullptr), QString::fromLatin1(c.where));
    // By level a master may be a group, so its details are found by the beginning of the code;
    // otherwise the master is a single item and the key is enough.
    EXPECT_EQ(m.GetDetailLinkCond().startsWith(QLatin1String("mat_Code like")), c.byLevel);
  }
  // Untouched parameters mean the operational goods, linked by key. The caption changes as soon as
  // ByLevel is set and names the earlier levels, which shows OrEarlier to be on by default.
  TMstMatParams m;
  EXPECT_EQ(m.GetDetailLinkCond(), QStringLiteral("itr_MatKey = :mat_Key"));
  EXPECT_EQ(m.GetLevelCaption(), u8("عملياتي (سطح آخر)"));
  m.ByLevel = true;
  m.Level = 3;
  EXPECT_EQ(m.GetLevelCaption(), u8("سطح 3 (يا عملياتي سطوح قبل)"));
  TMstMatParams copy;
  copy.Assign(m);
  EXPECT_TRUE(copy.ByLevel);
  EXPECT_EQ(copy.Level, 3);
}

// Instantiates the tests of the MatLists fixture; the MstMatParams test is a plain TEST and runs
// once without it.
VIVUR_ACC_ROADS(MatLists);

}  // namespace
