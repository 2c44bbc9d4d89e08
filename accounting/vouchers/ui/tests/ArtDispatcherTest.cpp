// The voucher dispatcher with a test row for the accounting, inventory and
// payroll modules, on both backends, in process and over vivur-server:
// the rights for viewing, deleting, editing and creating by module and
// department, the refusals of inventory and sales, modules without a row,
// and the opened voucher positioned on a line.
#include "VoucherScreenFixture.h"

#include "accounting/vouchers/ui/ArtDispatcher.h"
#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/ParentForm.h"

namespace {

// Gives the dispatcher module rows that record what they are asked instead of editing. A test
// reads calls and createdFor after each opening, then frees the frame and clears opened; a frame
// still there after an early exit is freed by TearDown.
class ArtDispatcher : public VoucherScreenTest {
 protected:
  void SetUp() override {
    VoucherScreenTest::SetUp();
    host = Create<TParentForm>(nullptr);
    TArtDispatcher::MainWindow = host;
    // Modules 0, 2 and 4 get a row. The tests use 1 and 7, which have none, to reach the
    // wrong-index message.
    for (int module : {0, 2, 4})
      TArtDispatcher::RegisterModule(module, row(module));
  }
  void TearDown() override {
    // The rows sit in the dispatcher's static registry and their lambdas hold this fixture's
    // address, so they must go before the fixture does.
    for (int module : {0, 2, 4})
      TArtDispatcher::UnregisterModule(module);
    TArtDispatcher::MainWindow = nullptr;
    // Set here if a test stopped before its own Free. The frame goes before host, the main window
    // it may have been created in.
    if (opened)
      opened->Free();
    opened = nullptr;
    host->Free();
    VoucherScreenTest::TearDown();
  }
  // The module's editor: a viewer over dd_Art that records what it is asked.
  TArtModule row(int module) {
    TArtModule m;
    m.CreateUpdateFrame = [this, module](TParentForm* main, bool overall, bool partial, int dept, TDateTime date) {
      // The entry reads module, partial flag, department: "create 0 1 1" is module 0 with partial
      // lines for department 1. The overall flag is not recorded.
      calls << QStringLiteral("create %1 %2 %3").arg(module).arg(int(partial)).arg(dept);
      createdFor = date;
      auto* f = Create<TSingleArtFrame>(main, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, overall, dept,
                                        module, main);
      QString desc = QStringLiteral("tr_Desc");
      f->LinesDef()->UseField(desc, nullptr, QString());
      return f;
    };
    // The date is recorded as whole days, so a time of day cannot upset the comparison.
    m.StartNewArt = [this](TSingleArtFrame*, TDateTime date) { calls << QStringLiteral("new %1").arg(int(date)); };
    m.StartEdit = [this](TSingleArtFrame*) { calls << QStringLiteral("edit"); };
    m.EnterDeleteMode = [this](TSingleArtFrame*) { calls << QStringLiteral("delete mode"); };
    return m;
  }
  TParentForm* host = nullptr;
  TSingleArtFrame* opened = nullptr;
  QStringList calls;
  // Kept apart from calls because the editor is created for a fiscal year, which can differ from
  // the voucher's own date.
  TDateTime createdFor = 0;
};

}  // namespace

// The user's own department is 1. Each case withholds some facilities, opens one voucher and
// compares the outcome, "opened" or the refusal text, with the expected one.
TEST_P(ArtDispatcher, RightsByModuleAndDepartment) {
  const int own = voucher(1, 1, 1), other = voucher(2, 1, 2), inv = voucher(3, 2, 1, 2), wage = voucher(4, 3, 1, 4);
  struct Case {
    const char* Name;
    int Key, Module;
    bool Overall;
    int Dept;
    bool Deleting;
    std::initializer_list<int> Without;
    // A facility here wins over Text: 449 expects the application's no-right text for 449, shown
    // in a dialog. With 0, Text is the message of the exception itself, and a null Text means the
    // voucher opens.
    int RefusedFacility;  // 0: opened unless Text
    const char* Text;
  } cases[] = {
      {"inventory view needs 449 only", inv, 2, false, 1, false, {450, 459, 460}, 0, nullptr},
      {"inventory view without 449", inv, 2, false, 1, false, {449}, 449, nullptr},
      {"inventory delete is never ours", inv, 2, false, 1, true, {}, 0, SInvArtDeleteRefused},
      {"another department needs 126", other, 0, false, 2, false, {126}, 126, nullptr},
      {"all departments count as another", own, 0, true, 1, false, {126}, 126, nullptr},
      {"own department without 126", own, 0, false, 1, false, {126, 129}, 0, nullptr},
      {"payroll view needs 870", wage, 4, false, 1, false, {870}, 870, nullptr},
      {"delete needs 107", own, 0, false, 1, true, {107}, 107, nullptr},
      {"delete elsewhere needs 129", other, 0, false, 2, true, {129}, 129, nullptr},
      {"delete in the own department", own, 0, false, 1, true, {129, 126}, 0, nullptr},
      {"module without a row", own, 1, false, 1, false, {}, 0, "Wrong Software Index in TArtDispatcher.CreateUpdateArtFrame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The table relies on this call replacing the earlier list: 107 is withheld in "delete needs
    // 107", and two cases later a deletion must open again.
    withoutFacilities(c.Without);
    calls.clear();
    QString expected = QStringLiteral("opened");
    if (c.RefusedFacility)
      expected = app->GetNoRightText(c.RefusedFacility);
    else if (c.Text)
      expected = u(c.Text);
    // An answer is queued just for the refusals that show a dialog.
    ModalSteps steps;
    if (c.RefusedFacility)
      steps.Answer(mrOk);
    QString result = QStringLiteral("opened");
    try {
      opened = TArtDispatcher::OpenArtFrame(c.Key, c.Overall, 0, true, false, c.Deleting, c.Module, c.Dept);
    } catch (const EAbort&) {
      // The abort brings no text of its own to compare, so the text comes from the dialog. An
      // abort without a dialog yields "<silent>", which matches no expected text.
      result = steps.Messages.value(0, QStringLiteral("<silent>"));
    } catch (const Exception& e) {
      result = e.message();
    }
    EXPECT_EQ(result, expected) << result.toStdString();
    // Null after a refusal, because the assignment happens when OpenArtFrame returns and the
    // previous case cleared the pointer.
    if (opened) {
      EXPECT_EQ(opened->ArtKey, c.Key);
      EXPECT_TRUE(opened->Floating);
      EXPECT_EQ(calls.contains(QStringLiteral("delete mode")), c.Deleting);
      opened->Free();
      opened = nullptr;
    } else {
      EXPECT_TRUE(calls.isEmpty()) << "no editor made before the refusal";
    }
  }
}

// New vouchers go by other facilities than viewing: payroll opens with 871 although 870 is
// withheld, and accounting with 101 is still refused when both 102 and 103 are missing. Inventory
// and sales refuse with nothing withheld.
TEST_P(ArtDispatcher, NewVoucherRights) {
  // The refusals thrown with a text of their own for missing rights end with two carriage returns
  // and the user's text.
  const QString userLines = QStringLiteral("\r\r") + app->GetUserText();
  const TDateTime date = EncodeDate(2024, 5, 2);
  struct Case {
    const char* Name;
    int Module;
    std::initializer_list<int> Without;
    QString Expected;
    bool Shown;  // a refusal shown before the silent abort
  } cases[] = {
      {"payroll with 871 but not 870", 4, {870, 872}, QStringLiteral("opened"), false},
      {"accounting with 101 alone", 0, {102, 103}, u(SAccArtNewNoRight) + userLines, false},
      {"payroll without 871 and 872", 4, {871, 872}, u(SWageArtNewNoRight) + userLines, false},
      {"accounting without 101", 0, {101}, app->GetNoRightText(101), true},
      {"inventory", 2, {}, u(SInvArtNewRefused), false},
      {"sales", 3, {}, u(SSalesArtNewRefused), false},
      {"no such module", 7, {}, QStringLiteral("Wrong Software Index in TArtDispatcher.CreateUpdateArtFrame"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    withoutFacilities(c.Without);
    calls.clear();
    ModalSteps steps;
    // Of these cases, accounting without 101 is the one refused through a dialog followed by an
    // abort; the others carry their text in the exception.
    if (c.Shown)
      steps.Answer(mrOk);
    QString result = QStringLiteral("opened");
    try {
      opened = TArtDispatcher::NewArt(c.Module, date);
    } catch (const EAbort&) {
      result = steps.Messages.value(0, QStringLiteral("<silent>"));
    } catch (const Exception& e) {
      result = e.message();
    }
    EXPECT_EQ(result, c.Expected);
    if (opened) {
      // Payroll is the one case that opens, hence the fixed module 4 and department 1. The exact
      // list also proves the order: the editor is created first, then told to start the voucher.
      EXPECT_EQ(calls, QStringList({QStringLiteral("create 4 0 1"), QStringLiteral("new %1").arg(int(date))}));
      // The voucher is dated 2 May 2024, yet the editor is created for the start of the fiscal
      // year; the date itself goes to StartNewArt.
      EXPECT_EQ(int(createdFor), int(app->SysInf().CurFYStart)) << "the current fiscal year";
      EXPECT_FALSE(opened->Floating) << "docked in the main window";
      opened->Free();
      opened = nullptr;
    }
  }
}

TEST_P(ArtDispatcher, OpenedVoucherStandsOnTheReportLine) {
  const int acc = account({{"acc_num", 1}, {"acc_name", "cash"}});
  const int art = voucher(1, 1, 1);
  lines(art, acc, 5);
  // Lines are 1024 apart, so order 3072 is the third of the five. A middle line shows that the
  // viewer moved there and did not just stay on the first or last.
  const int third = number(QStringLiteral("select tr_Key from _Transes where tr_Order = 3072"));
  opened = TArtDispatcher::ShowArt(art, false, third, true, true, 0, 1);
  ASSERT_NE(opened->TransCDS(), nullptr);
  EXPECT_EQ(opened->TransCDS()->FieldByName(QStringLiteral("tr_Key"))->AsInteger(), third);
  EXPECT_EQ(calls.value(0), QStringLiteral("create 0 1 1")) << "the partial-lines flag reaches the accounting editor";
  EXPECT_EQ(int(createdFor), int(EncodeDate(2024, 3, 1))) << "the year of the voucher's date";
  opened->Free();
  opened = nullptr;

  // Emptied so that the positions below count from this opening: 0 is the creation, 1 the call to
  // start editing.
  calls.clear();
  opened = TArtDispatcher::EditArtByKey(art, false, false, 0, 1);
  EXPECT_EQ(calls.value(1), QStringLiteral("edit"));
  EXPECT_FALSE(opened->Floating);
  opened->Free();
  opened = nullptr;

  // A voucher gone between the choice and the opening.
  conn->execute(QStringLiteral("delete from _Transes"));
  // The voucher goes after its lines, which point at it through tr_ArtKey.
  conn->execute(QStringLiteral("delete from _Arts"));
  try {
    TArtDispatcher::ShowArt(art, false, 0, true, false, 0, 1);
    ADD_FAILURE() << "the voucher is gone";
  } catch (const Exception& e) {
    // Looks for the text inside the message, leaving room for details around it.
    EXPECT_TRUE(e.message().contains(u(SArtNotFound))) << e.message().toStdString();
  }
}

TEST_P(ArtDispatcher, MenuChecksAndFactories) {
  // One set of missing rights serves all three menu checks: viewing and deleting must be refused,
  // while the edit check below must still pass.
  withoutFacilities({101, 298, 449, 607, 870, 107, 306, 878});
  for (auto [check, text] : {std::pair{&TArtDispatcher::CheckViewMenuRight, SArtViewMenuNoRight},
                             std::pair{&TArtDispatcher::CheckDeleteMenuRight, SArtDeleteMenuNoRight}}) {
    try {
      check();
      ADD_FAILURE() << text;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), u(text) + QStringLiteral("\r\r") + app->GetUserText());
    }
  }
  EXPECT_NO_THROW(TArtDispatcher::CheckEditMenuRight());
  // Every lambda has a type of its own, so std::function lets them share one list. The browse call
  // is expected to fail under CreateSelectArtFrame's name, since that is where its frame is made.
  for (auto [make, name] : std::initializer_list<std::pair<std::function<void()>, const char*>>{
           {[] { TArtDispatcher::CreateArtPrnTmpl(nullptr, 0); }, "CreateArtPrnTmpl"},
           {[] { TArtDispatcher::CreateSelectArtFrame(5, true, 1, 0); }, "CreateSelectArtFrame"},
           {[] {
              int num = 1, key = 0;
              TDateTime date = 0;
              QString desc;
              TArtDispatcher::BrowseArtInSelectFrame(num, date, 5, 1, true, desc, key);
            },
            "CreateSelectArtFrame"},
           {[] { TArtDispatcher::CreateUpdateArtFrame(-1, true, false, 1, 0); }, "CreateUpdateArtFrame"}}) {
    try {
      make();
      ADD_FAILURE() << name;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QStringLiteral("Wrong Software Index in TArtDispatcher.") + QLatin1String(name));
    }
  }
}

// Runs the whole menu command: the selection dialog opens on v1, the browse frame steps to v2, and
// the dialog then confirms v2, which must open docked.
TEST_P(ArtDispatcher, MenuCommandThroughTheDialogAndTheBrowseFrame) {
  const int v1 = voucher(1, 1, 1), v2 = voucher(2, 2, 1);
  // A new login: the current year is the one of the last voucher.
  app->LogoutCurrent();
  app->LoginToServer(db->name());
  app->PrefSW = 0;
  // Starts from the usual recording row and adds the browse factory that the other tests leave
  // unset. Registering it under 0 takes the place of the row from SetUp, and TearDown removes it.
  TArtModule m = row(0);
  m.CreateSelectFrame = [this](TParentForm*, bool overall, int dept, TDateTime date) {
    calls << QStringLiteral("browse %1").arg(int(date));
    auto* f = Create<TSingleArtFrame>(nullptr, ArtMD_DD_DM->dd_Art, ArtMD_DD_DM->dsd_Transes, date, overall, dept, 0);
    // The header's description is requested here, where row() asks for a line's. The last step
    // expects it as the dialog's caption.
    QString desc = QStringLiteral("art_Desc");
    f->DynCDS->GetDataSetDef(nullptr)->UseField(desc, nullptr, QString());
    return f;
  };
  TArtDispatcher::RegisterModule(0, m);
  // The steps must be queued before OpenArt, which does not return until the windows are answered.
  // They run in the order of the windows: dialog, browse frame, the dialog again.
  ModalSteps steps;
  steps
      .Then([&](TCustomForm* f) {
        auto* d = dynamic_cast<TArtSelectDlg*>(f);
        // A failed ASSERT leaves just this lambda, not the test, so the checks after OpenArt still
        // run.
        ASSERT_NE(d, nullptr);
        // Starting on v1 matters: v2 at the end can then have come from nowhere but the browse
        // frame.
        EXPECT_EQ(d->ArtKey, v1);
        d->btn_DisplayArt->Click();
      })
      .Then([](TCustomForm* f) {
        // The browse frame: the user steps to the next voucher and takes it.
        auto* window = dynamic_cast<TFloatChildForm*>(f);
        ASSERT_NE(window, nullptr);
        // The cast holds because the factory above makes a TSingleArtFrame.
        static_cast<TSingleArtFrame*>(window->Frame)->NextPrevPage(true);
        f->SetModalResult(mrOk);
      })
      .Then([&](TCustomForm* f) {
        auto* d = static_cast<TArtSelectDlg*>(f);
        EXPECT_EQ(d->ArtKey, v2) << "the browse frame's choice";
        EXPECT_EQ(d->lbl_ArtDesc->Caption(), QStringLiteral("voucher 2"));
        d->btn_OK->Click();
      });
  opened = TArtDispatcher::OpenArt(false);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->ArtKey, v2);
  EXPECT_FALSE(opened->Floating) << "docked";
  // 1 January is the start of the year, not the date of either voucher.
  EXPECT_EQ(calls.value(0), QStringLiteral("browse %1").arg(int(EncodeDate(2024, 1, 1)))) << "for the chosen year";
}

// TEST_P bodies run only once their suite is instantiated with parameters, so the name here must
// stay that of the fixture class.
VIVUR_ACC_ROADS(ArtDispatcher);
