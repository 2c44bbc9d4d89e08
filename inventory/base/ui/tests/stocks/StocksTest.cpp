// The warehouse list and the warehouses' lookups on both backends, in
// process and over vivur-server: new rows and their codes, the linked
// detail account, the picker's starting row, the cached list behind the
// combo boxes and captions, and what a user without full use of inventory
// sees.
#include "InvBaseFixture.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBLists.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/StocksCDSFrame.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// Tests write rows straight into _Stocks with stock(), open the list through openList(), change
// the current record through field() and send it with save(). What they expect is read back from
// the database or from the cached lookups of RequireStocksDD().
class Stocks : public InvBaseTest {
 protected:
  // The frame is freed before the base fixture's own teardown; a test that never opens the list
  // leaves the pointer null and skips this.
  void TearDown() override {
    if (list)
      list->Free();
    list = nullptr;
    InvBaseTest::TearDown();
  }

  // The insert goes past the data set, so a list already open shows the row only after
  // RefreshData.
  void stock(int code, const char* name) {
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (?, ?)"),
                  {DbValue(code), DbValue(QString::fromUtf8(name))});
  }
  // Reads the table itself, not the cache, so an expected key never comes from the lookup under
  // test.
  int keyOf(int code) {
    return number(QStringLiteral("select st_Key from _Stocks where st_Code = ?"), {DbValue(code)});
  }
  TStocksCDSFrame* openList() {
    list = OpenStocksList(-1);
    return list;
  }
  // Needs openList() first, and works on whichever record is current.
  TField* field(const char* name) { return list->DynCDS->FieldByName(QString::fromLatin1(name)); }
  // Post moves a row still being edited into the change log, and ApplyUpdates then sends the log,
  // tolerating no errors. Both steps are skipped when there is nothing to do. No result is
  // returned, so tests query the table to learn what was stored.
  void save() {
    if (list->DynCDS->State() != TDataSetState::dsBrowse)
      list->DynCDS->Post();
    if (list->DynCDS->ChangeCount() > 0)
      list->DynCDS->ApplyUpdates(0);
  }

  TStocksCDSFrame* list = nullptr;
};

TEST_P(Stocks, ANewWarehouseTakesTheNextCodeAndAnUntouchedOneIsNoChange) {
  openList();
  list->DynCDS->Append();
  EXPECT_EQ(field("st_Code")->AsInteger(), 1) << "an empty list starts at 1";
  EXPECT_FALSE(field("st_Restricted")->AsBoolean());
  EXPECT_FALSE(field("st_IsSellable")->AsBoolean());
  // The code and both flags already hold values here, yet filling them in must not mark the row as
  // changed; typing the name does.
  EXPECT_FALSE(list->DynCDS->Modified()) << "an untouched new row is no change";
  field("st_Name")->SetAsString(u8("مركزي"));
  save();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks where st_Code = 1")), 1);
  // The highest code loaded, not the count of rows.
  stock(7, "هفت");
  // Warehouse 7 was inserted behind the list's back, so it must be read again before its code
  // counts. The next code is then 7 + 1 = 8, where counting the two rows would give 3.
  list->RefreshData(true);
  list->DynCDS->Append();
  EXPECT_EQ(field("st_Code")->AsInteger(), 8);
  list->DynCDS->Cancel();
  // The cache follows the save: the lookups see the new warehouse.
  EXPECT_EQ(RequireStocksDD().FindStockKey(7), keyOf(7));
  EXPECT_EQ(RequireStocksDD().GetStockCaption(keyOf(1)), u8("(1) مركزي"));
  SaveScreenshot(list,
                 qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) + QStringLiteral("/Stocks.png"));
}

// The name and the key of the detail account move together: clearing st_DetName must null
// st_DetKey at once, before anything is posted.
TEST_P(Stocks, EmptyingTheDetailNameUnlinksTheWarehouse) {
  const int group = AccTrees::InsertRow(*conn, AccTrees::Dets(),
                                        {{"det_num", 10}, {"det_name", "stores"}, {"det_childrendigitcount", 2}});
  const int det =
      AccTrees::InsertRow(*conn, AccTrees::Dets(), {{"det_parentkey", group}, {"det_num", 1}, {"det_name", "central"}});
  stock(1, "مركزي");
  // No where clause is needed, as the table holds just the one warehouse.
  conn->execute(QStringLiteral("update _Stocks set st_DetKey = ?"), {DbValue(det)});
  openList();
  ASSERT_FALSE(list->DynCDS->IsEmpty());
  EXPECT_EQ(field("st_DetName")->AsString(), QStringLiteral("central"));
  list->DynCDS->Edit();
  field("st_DetName")->SetAsString(QString());
  EXPECT_TRUE(field("st_DetKey")->IsNull());
  save();
  EXPECT_EQ(number(QStringLiteral("select count(*) from _Stocks where st_DetKey is null")), 1);
  // A key that is not a detail is refused with its message.
  list->DynCDS->Edit();
  // The refusal comes from the assignment itself, not from a later save, so the edit is still open
  // and is cancelled below.
  QString refused;
  try {
    field("st_DetKey")->SetAsInteger(999999);
  } catch (const Exception& e) {
    refused = e.message();
  }
  EXPECT_EQ(refused, u8(SStockDetNotFound));
  list->DynCDS->Cancel();
}

// The dialog of one warehouse sets both its flags: sellable ticked in its
// check box, the restriction chosen in its list; both are kept.
TEST_P(Stocks, TheDialogTicksSellableAndChoosesTheRestriction) {
  openList();
  list->DynCDS->Append();
  field("st_Name")->SetAsString(u8("فروشگاه"));
  // The step is queued before the dialog opens, because the click below returns only after the
  // dialog has closed.
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    TZfdDBCheckBox* sellable = nullptr;
    TZfdDBComboBox* restricted = nullptr;
    // The controls are found by the field they are bound to, so the test does not depend on their
    // names or places.
    for (QWidget* w : f->findChildren<QWidget*>()) {
      if (auto* b = dynamic_cast<TZfdDBCheckBox*>(w); b && b->FieldName() == QLatin1String("st_IsSellable"))
        sellable = b;
      if (auto* c = dynamic_cast<TZfdDBComboBox*>(w); c && c->FieldName() == QLatin1String("st_Restricted"))
        restricted = c;
    }
    // EXPECT rather than ASSERT, which would return from the lambda before SetModalResult and
    // leave the dialog without its answer.
    EXPECT_NE(sellable, nullptr) << "no check box of the sellable flag";
    EXPECT_NE(restricted, nullptr) << "no list of the restriction";
    if (sellable) {
      EXPECT_TRUE(sellable->isVisible());
      sellable->setFocus();
      // One press ticks the box, since a new row starts with the flag off.
      inputsim::KeyClick(sellable, Qt::Key_Space);
      EXPECT_TRUE(sellable->Checked());
    }
    if (restricted) {
      restricted->setFocus();
      inputsim::KeyClick(restricted, Qt::Key_Home);
      // The item count bounds the presses, so a list without the wanted caption fails the check
      // below instead of looping forever.
      for (int i = 0; i < restricted->count() && restricted->currentText() != u8("بله"); ++i)
        inputsim::KeyClick(restricted, Qt::Key_Down);
      EXPECT_EQ(restricted->currentText(), u8("بله"));
      inputsim::KeyClick(restricted, Qt::Key_Tab);
    }
    f->SetModalResult(mrOk);
  });
  list->btn_EditByDlgClick(nullptr);
  save();
  auto q = conn->query(QStringLiteral("select st_IsSellable, st_Restricted from _Stocks where st_Code = 1"), {});
  ASSERT_TRUE(q->next()) << "the warehouse was not saved";
  EXPECT_TRUE(q->value(0).toBool()) << "sellable";
  EXPECT_TRUE(q->value(1).toBool()) << "restricted";
}

// With 3, 12 and 40 stored, 1234 loses its last digits until 12 matches, and 401 ends on 40. 999
// and 0 match nothing and start on the first row, 3.
TEST_P(Stocks, ThePickerStartsOnTheNearestShorterCode) {
  for (int code : {3, 12, 40})
    stock(code, "s");
  struct Case {
    int typed, startsOn;
  } cases[] = {{1234, 12}, {12, 12}, {401, 40}, {3, 3}, {999, 3}, {0, 3}};
  for (const Case& c : cases) {
    // The code goes in as typed and comes back as chosen; the key starts at 0, so a match proves
    // the picker set it.
    int key = 0, code = c.typed;
    ModalSteps steps;
    // OK on the row the picker starts on.
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
    ASSERT_TRUE(SelectStockByDlg(key, code)) << c.typed;
    EXPECT_EQ(code, c.startsOn) << "typed " << c.typed;
    EXPECT_EQ(key, keyOf(c.startsOn));
  }
}

TEST_P(Stocks, TheComboAndCaptionsReadTheCachedList) {
  TStocksDD_DM& dm = RequireStocksDD();
  auto* combo = Create<TComboBox>(nullptr);
  dm.RefreshStocksCache();
  dm.FillStockCombo(combo, 5);
  EXPECT_EQ(combo->Items()->Count(), 0);
  EXPECT_EQ(combo->ItemIndex(), -1) << "an empty list selects nothing";
  EXPECT_EQ(dm.FindStockKey(1), 0);
  EXPECT_EQ(dm.GetStockName(1), QString());
  // Inserted with the higher code first, so finding code 1 at index 0 shows that the items are not
  // in insertion order.
  stock(2, "دوم");
  stock(1, "اول");
  dm.RefreshStocksCache();
  dm.FillStockCombo(combo, keyOf(2));
  ASSERT_EQ(combo->Items()->Count(), 2);
  EXPECT_EQ(combo->Items()->Strings(0), u8("(1) اول"));
  EXPECT_EQ(combo->ItemIndex(), 1);
  dm.FillStockCombo(combo, 99999);
  EXPECT_EQ(combo->ItemIndex(), 0) << "an unknown key selects the first item";
  const struct { int code, key; } finds[] = {{1, keyOf(1)}, {2, keyOf(2)}, {3, 0}, {0, 0}, {-4, 0}};
  for (const auto& f : finds)
    EXPECT_EQ(dm.FindStockKey(f.code), f.key) << f.code;
  EXPECT_EQ(dm.GetStockName(keyOf(2)), u8("دوم"));
  // Seeded with values that differ from the expected ones, so the checks fail if GetStockInfo
  // leaves an output untouched.
  int code = 0, det = 7;
  bool restricted = true;
  QString name;
  EXPECT_TRUE(dm.GetStockInfo(keyOf(1), code, restricted, name, det));
  EXPECT_EQ(code, 1);
  EXPECT_FALSE(restricted);
  EXPECT_EQ(det, 0);
  // A failed lookup must also clear its outputs: code and name still hold warehouse 1's values
  // from the call above.
  EXPECT_FALSE(dm.GetStockInfo(99999, code, restricted, name, det));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(name.isEmpty());
  combo->Free();
}

TEST_P(Stocks, ACodeIsValidatedAndAZeroRefused) {
  stock(4, "s");
  TStocksDD_DM& dm = RequireStocksDD();
  int code = 4, key = 0;
  dm.ValidateStockCode(code, key);
  EXPECT_EQ(key, keyOf(4));
  code = 0;
  QString refused;
  try {
    dm.ValidateStockCode(code, key);
  } catch (const Exception& e) {
    refused = e.message();
  }
  EXPECT_EQ(refused, u8(SStockNotSet));
  // An unknown code asks; No aborts silently.
  code = 5;
  ModalSteps steps;
  steps.Answer(mrNo);
  // EAbort is the exception that shows no message of its own, so the question is the only thing
  // the user sees.
  EXPECT_THROW(dm.ValidateStockCode(code, key), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{u8(SStockCodeUnknown)});
}

TEST_P(Stocks, WithoutFullUseTheListIsReadOnlyButStillPicks) {
  stock(1, "s");
  // Lowered before the list opens, so that the frame is built under the reduced level.
  setInventoryLevel(2);
  openList();
  EXPECT_TRUE(list->DynCDS->ReadOnly);
  EXPECT_FALSE(list->btn_Insert->Enabled());
  EXPECT_FALSE(list->btn_Delete->Enabled());
  EXPECT_FALSE(list->btn_GridEdit->Enabled());
  // The key starts at 0, so the final check shows that picking still returns a warehouse while
  // editing is barred.
  int key = 0, code = 1;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
  EXPECT_TRUE(SelectStockByDlg(key, code));
  EXPECT_EQ(key, keyOf(1));
}

// TEST_P bodies run only for a suite that is instantiated with parameters, so the tests above
// depend on this line.
VIVUR_ACC_ROADS(Stocks);

}  // namespace
