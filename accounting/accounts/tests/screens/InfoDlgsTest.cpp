// The account and detail summary dialogs on both backends, in process and
// over vivur-server: the counts of a leaf by key and of a group over its
// subtree, the sets with their removal read back, the usage groups (a
// table with rows adds its group, an empty or missing one nothing), and
// the refusals.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/InfoDlgs.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/RecFGFrame.h"

namespace {

// U+200F, the right-to-left mark. The usage lines carry it between a name and its " - code" tail,
// so an expected string without it does not compare equal.
const QString kRLM(QChar(0x200F));

// Gives each test the same small chart: a path top, group, leaf with two more leaves beside the
// last, and a detail group with two children. Tests add vouchers, sets or usage rows to it and
// read the dialogs back.
class InfoDlgs : public AccountsTest {
 protected:
  // Parents are created before their children, because each child row takes the key its parent's
  // insert returned. The level widths of 2 and 3 digits make the account codes 1, 101 and 101001
  // for top, group and leaf.
  void SetUp() override {
    AccountsTest::SetUp();
    top = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
    group = account({{"acc_parentkey", top}, {"acc_num", 1}, {"acc_name", "بانک"}, {"acc_childrendigitcount", 3}});
    leaf = account({{"acc_parentkey", group}, {"acc_num", 1}, {"acc_name", "ملي"}});
    sibling = account({{"acc_parentkey", group}, {"acc_num", 2}, {"acc_name", "صادرات"}});
    unused = account({{"acc_parentkey", group}, {"acc_num", 3}, {"acc_name", "ملت"}});
    people = detail({{"det_num", 3}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}});
    ali = detail({{"det_parentkey", people}, {"det_num", 11}, {"det_name", "علي"}});
    reza = detail({{"det_parentkey", people}, {"det_num", 12}, {"det_name", "رضا"}});
    InstallAccountPickers();
  }
  void TearDown() override {
    SetCodePickers({});
    AccountsTest::TearDown();
  }
  // Adds a voucher header in the user's department and returns its key. The key is read back as
  // the highest art_Key, which holds as long as nothing else inserts vouchers between the two
  // statements.
  int voucher(int num) {
    conn->execute(QStringLiteral("insert into _Arts (art_Num, art_NumInDept, art_Date, art_Dept, art_State, art_OwnerSW) "
                                 "values (?, ?, '2024-03-01 00:00:00.000', ?, 1, 0)"),
                  {DbValue(num), DbValue(num), DbValue(kUserDept)});
    return number(QStringLiteral("select max(art_Key) from _Arts"));
  }
  // Adds one debit line of 10000. A detail of 0 is stored as null, and the order number runs on
  // across vouchers, so no two lines of a test share one.
  void line(int art, int acc, int det1 = 0, int det2 = 0) {
    conn->execute(QStringLiteral("insert into _Transes (tr_ArtKey, tr_Order, tr_AccKey, tr_Det1Key, tr_Det2Key, tr_Deb, tr_Cre) "
                                 "values (?, ?, ?, ?, ?, 10000, 0)"),
                  {DbValue(art), DbValue(++order), DbValue(acc), det1 ? DbValue(det1) : DbValue(), det2 ? DbValue(det2) : DbValue()});
  }
  // Creates the dialog and fills it for the key. It is put on the list before FillInfo runs, so a
  // dialog whose filling throws is still freed.
  template <class Dlg>
  Dlg* filled(int key) {
    auto* dlg = Create<Dlg>(nullptr);
    dialogs.push_back(dlg);
    dlg->FillInfo(key);
    return dlg;
  }
  // GoogleTest destroys the fixture after TearDown, so the dialogs stay readable for the whole
  // test body.
  ~InfoDlgs() override {
    for (TForm* d : dialogs)
      d->Free();
  }
  // The other-usage tree as "root" and "  child" lines.
  static QStringList usage(TBaseInfoDlg* dlg) {
    QStringList out;
    // Walks the root nodes and their direct children; a deeper level would not appear in the
    // result.
    for (TTreeNode* root = dlg->trv_OtherUsage->Items()->GetFirstNode(); root; root = root->GetNextSibling()) {
      out << root->Text();
      for (int i = 0; i < root->Count(); ++i)
        out << QStringLiteral("  ") + root->Item(i)->Text();
    }
    return out;
  }
  // Keeps the order of the list box, so comparing with a list checks the sorting as well as the
  // content.
  static QStringList sets(TBaseInfoDlg* dlg) {
    QStringList out;
    for (int i = 0; i < dlg->lb_Sets->Items()->Count(); ++i)
      out << dlg->lb_Sets->Items()->Strings(i);
    return out;
  }
  int top = 0, group = 0, leaf = 0, sibling = 0, unused = 0, people = 0, ali = 0, reza = 0, order = 0;
  std::vector<TForm*> dialogs;
};

TEST_P(InfoDlgs, CountsOfALeafByKeyAndOfAGroupOverItsSubtree) {
  // Leaf gets three lines on two vouchers and sibling one line on a third. The group and the top
  // above them therefore count 4 lines in 3 vouchers.
  const int a1 = voucher(1), a2 = voucher(2), a3 = voucher(3);
  line(a1, leaf, ali, reza);  // one line naming two details of one group
  line(a1, leaf, ali);
  line(a2, leaf, ali);
  line(a3, sibling);
  // The flag acc chooses the account or the detail dialog. For people, adding up the children
  // would give 3 for ali plus 1 for reza, but the first line names both and counts once, so 3 is
  // expected.
  const struct {
    const char* what;
    int key;
    bool acc;
    const char* trans;
  } cases[] = {
      {"leaf account", leaf, true, "3 (در 2 سند)"},
      {"unused account", unused, true, "0"},
      {"group account", group, true, "4 (در 3 سند)"},
      {"top account", top, true, "4 (در 3 سند)"},
      {"leaf detail", ali, false, "3 (در 2 سند)"},
      {"other leaf detail", reza, false, "1 (در 1 سند)"},
      {"group detail, a line of two slots once", people, false, "3 (در 2 سند)"},
  };
  for (const auto& c : cases) {
    TBaseInfoDlg* dlg = c.acc ? static_cast<TBaseInfoDlg*>(filled<TAccInfoDlg>(c.key)) : filled<TDetInfoDlg>(c.key);
    EXPECT_EQ(dlg->lbl_TransCount->Caption(), u(c.trans)) << c.what;
    // No cost module here: its counts read "0".
    EXPECT_EQ(dlg->lbl_CostTransCount->Caption(), QStringLiteral("0")) << c.what;
    EXPECT_EQ(dlg->lbl_CostOppCount->Caption(), QStringLiteral("0")) << c.what;
  }
  TAccInfoDlg* acc = filled<TAccInfoDlg>(leaf);
  // The code is read from the database instead of being written out here; two spaces part it from
  // the name.
  EXPECT_EQ(acc->lbl_Code_Name->Caption(), text(QStringLiteral("select acc_Code from _Accs where acc_Key = ?"), {DbValue(leaf)}) +
                                               QStringLiteral("  ") + u("ملي"));
  EXPECT_EQ(acc->lbl_Dept->Caption(), u("غيروابسته به بخش"));
  // Every field of the row but the two balance kinds.
  ASSERT_TRUE(acc->AllInfFrame);
  EXPECT_TRUE(acc->ts_AllInf->TabVisible());
  EXPECT_TRUE(acc->AllInfFrame->SelectList.contains(QStringLiteral("acc_Name")));
  // Ignoring case makes the check fail for another spelling of the field name too.
  EXPECT_FALSE(acc->AllInfFrame->SelectList.contains(QStringLiteral("acc_BalKind"), Qt::CaseInsensitive));
  EXPECT_EQ(acc->AllInfFrame->RecCDS->FieldByName(QStringLiteral("acc_Name"))->AsString(), u("ملي"));
  TDetInfoDlg* det = filled<TDetInfoDlg>(ali);
  EXPECT_TRUE(det->ts_AllInf->TabVisible());
  EXPECT_FALSE(det->AllInfFrame->SelectList.contains(QStringLiteral("ab_"), Qt::CaseInsensitive));
  EXPECT_EQ(det->AllInfFrame->RecCDS->FieldByName(QStringLiteral("det_Name"))->AsString(), u("علي"));
}

TEST_P(InfoDlgs, LevelTextMarksGeneralAccounts) {
  // Main level 2: the group at level 2 is general; an operational account
  // of level 1 is general too; a leaf below the main level is not.
  const int flat = account({{"acc_num", 2}, {"acc_name", "سرمايه"}, {"acc_childrendigitcount", 0}});
  // The 3 in the group's text is its own acc_childrendigitcount, the width of its children's
  // numbers, not a count of the accounts below it.
  const struct {
    int key;
    const char* text;
  } cases[] = {
      {group, "سطح 2 - زيرگروه 3 رقمي - كل"},
      {flat, "سطح 1 - عملياتي - فاقد زيرگروه - كل"},
      {leaf, "سطح 3 - عملياتي - فاقد زيرگروه"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(filled<TAccInfoDlg>(c.key)->lbl_TreeState->Caption(), u(c.text));
}

TEST_P(InfoDlgs, SetsListedAndRemovedFromAll) {
  conn->execute(QStringLiteral("insert into _AccSets (as_Name) values ('بانکها'), ('نقد')"));
  // The select over _AccSets puts the account into both sets with one statement. The sibling gets
  // the same two rows, to show later that a removal touches one account.
  conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey) select as_Key, ? from _AccSets"), {DbValue(leaf)});
  conn->execute(QStringLiteral("insert into _AccSetLines (asl_SetKey, asl_AccKey) select as_Key, ? from _AccSets"), {DbValue(sibling)});
  conn->execute(QStringLiteral("insert into _DetSets (ds_Name) values ('مشتريان')"));
  conn->execute(QStringLiteral("insert into _DetSetLines (dsl_SetKey, dsl_DetKey) select ds_Key, ? from _DetSets"), {DbValue(ali)});

  TAccInfoDlg* none = filled<TAccInfoDlg>(unused);
  EXPECT_TRUE(sets(none).isEmpty());
  EXPECT_FALSE(none->btn_DelFromSets->Enabled());
  EXPECT_FALSE(none->msg_DelFromSets->Enabled());

  // A refused right and a "no" remove nothing.
  TAccInfoDlg* acc = filled<TAccInfoDlg>(leaf);
  EXPECT_EQ(sets(acc), (QStringList{u("بانکها"), u("نقد")}));
  ASSERT_TRUE(acc->btn_DelFromSets->Enabled());
  // Takes away the facility the removal asks for; the call with an empty list further down gives
  // it back.
  withoutFacilities({211});
  {
    // The answers are queued before the click, because the click does not return until its modal
    // message has been answered.
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(acc->btn_DelFromSets->Click(), EAbort);
  }
  withoutFacilities({});
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    acc->btn_DelFromSets->Click();
    EXPECT_EQ(steps.Messages, QStringList{u(SConfirmDelAccFromSets)});
  }
  // Both set lines are still there after the refusal and the "no".
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSetLines where asl_AccKey = ?"), {DbValue(leaf)}), 2);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    acc->btn_DelFromSets->Click();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSetLines where asl_AccKey = ?"), {DbValue(leaf)}), 0);
  EXPECT_EQ(number(QStringLiteral("select count(*) from _AccSetLines where asl_AccKey = ?"), {DbValue(sibling)}), 2);
  // The dialog is not filled again here, so the removal itself has to refresh the list and the
  // button.
  EXPECT_TRUE(sets(acc).isEmpty());
  EXPECT_FALSE(acc->btn_DelFromSets->Enabled());

  TDetInfoDlg* det = filled<TDetInfoDlg>(ali);
  EXPECT_EQ(sets(det), QStringList{u("مشتريان")});
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    det->btn_DelFromSets->Click();
    EXPECT_EQ(steps.Messages, QStringList{u(SConfirmDelDetFromSets)});
  }
  // The table held one line, that of ali, so an empty table is the proof.
  EXPECT_EQ(number(QStringLiteral("select count(*) from _DetSetLines")), 0);
  EXPECT_FALSE(det->btn_DelFromSets->Enabled());
}

TEST_P(InfoDlgs, UsageGroupsOnlyWhereRowsAre) {
  // A table of a module not built here, as the test makes it; the entities
  // and the payroll enumerations are the schema's own.
  conn->execute(QStringLiteral("create table _CostOppRules (cor_Key integer, cor_Code integer, cor_Name varchar(50), "
                               "cor_AccKey integer, cor_Det1Key integer, cor_Det2Key integer, cor_Det3Key integer, "
                               "cor_Det4Key integer, cor_Det5Key integer)"));
  // Rule 7 names the leaf and, in the fourth detail slot, ali; rule 5 names the leaf alone. The
  // tree of ali therefore shows rule 7 and not rule 5, and shows that a slot other than the first
  // is searched.
  conn->execute(QStringLiteral("insert into _CostOppRules (cor_Key, cor_Code, cor_Name, cor_AccKey, cor_Det4Key) values "
                               "(1, 7, 'قانون', ?, ?), (2, 5, 'پنج', ?, null)"),
                {DbValue(leaf), DbValue(ali), DbValue(leaf)});
  // Keys and codes run in opposite directions: key 1 has code 20 and key 2 has code 10. The group
  // with code 10 is expected first, so sorting by key would fail.
  conn->execute(QStringLiteral("insert into _WEnumGroups (eg_Key, eg_Code, eg_Name) values (1, 20, 'شغل'), (2, 10, 'محل')"));
  conn->execute(QStringLiteral("insert into _WEnums (en_Code, en_Name, en_GroupKey, en_AccKey, en_DetKey) values (1, 'الف', 1, ?, null), (2, 'ب', 1, ?, null), (3, 'ج', 2, ?, ?)"),
                {DbValue(leaf), DbValue(leaf), DbValue(leaf), DbValue(ali)});
  conn->execute(QStringLiteral("insert into _Recons (rc_Date, tc_ExtDate, rc_AccKey, rc_BitNum, rc_Rem, rc_ExtRem, rc_BalRem) "
                               "values ('2024-03-01 00:00:00.000', '2024-03-01 00:00:00.000', ?, 0, 0, 0, 0)"),
                {DbValue(leaf)});

  EXPECT_EQ(usage(filled<TAccInfoDlg>(leaf)),
            (QStringList{u("صورت مغايرتهاي ذخيره شده"), u("  1 مورد واحد پول اصلي سيستم - بدون تفصيلي"),
                         u("معينکنندهها - گروه \"محل\""), u("  ج") + kRLM + u(" - 3"),
                         u("معينکنندهها - گروه \"شغل\""), u("  الف") + kRLM + u(" - 1"), u("  ب") + kRLM + u(" - 2"),
                         u("قوانين طرف حساب برگههاي هزينه"), u("  پنج") + kRLM + u(" - 5"), u("  قانون") + kRLM + u(" - 7")}));
  EXPECT_EQ(usage(filled<TDetInfoDlg>(ali)),
            (QStringList{u("معينکنندهها - گروه \"محل\""), u("  ج") + kRLM + u(" - 3"), u("قوانين طرف حساب برگههاي هزينه"),
                         u("  قانون") + kRLM + u(" - 7")}));
  EXPECT_TRUE(usage(filled<TAccInfoDlg>(unused)).isEmpty());
}

TEST_P(InfoDlgs, MissingRowsAndRightsStopBeforeShowing) {
  // A detail bound to a department other than the user's, which the last case of the table needs.
  const int other = detail({{"det_parentkey", people}, {"det_num", 13}, {"det_name", "ديگري"}, {"det_deptfree", 0},
                            {"det_dept", kUserDept + 1}});
  // Not found: an error with its message, not a silent stop.
  auto notFound = [](auto fill, const char* message) {
    try {
      fill();
      ADD_FAILURE() << "no error";
    } catch (const EAbort&) {
      ADD_FAILURE() << "silent";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(message));
    }
  };
  notFound([&] { filled<TAccInfoDlg>(999999); }, SAccInfoNotFound);
  notFound([&] { filled<TDetInfoDlg>(999999); }, SDetInfoNotFound);
  // Each row takes away a single facility, so a refusal can be traced to that one right. The
  // detail of the last row opens at the end of the test, once the rights are back.
  const struct {
    const char* what;
    bool acc;
    int key;
    int facility;
  } cases[] = {
      {"accounts without 141", true, leaf, 141},
      {"a free account without 151", true, leaf, 151},
      {"details without 171", false, ali, 171},
      {"a free detail without 181", false, ali, 181},
      {"another department's detail without 191", false, other, 191},
  };
  for (const auto& c : cases) {
    withoutFacilities({c.facility});
    // A new queue for each case, so an answer left over from one cannot serve the next.
    ModalSteps steps;
    steps.Answer(mrOk);
    if (c.acc)
      EXPECT_THROW(ShowAccInfo(c.key), EAbort) << c.what;
    else
      EXPECT_THROW(ShowDetInfo(c.key), EAbort) << c.what;
  }
  withoutFacilities({});
  // With the rights the dialog shows and closes.
  ModalSteps steps;
  // Setting the modal result closes the dialog; without this step ShowDetInfo would wait for a
  // user.
  steps.Then([](TCustomForm* f) {
    EXPECT_TRUE(dynamic_cast<TDetInfoDlg*>(f));
    f->SetModalResult(mrCancel);
  });
  ShowDetInfo(other);
}

}  // namespace

// TEST_P bodies do not run until their suite is instantiated with parameters, which is done here
// for the whole fixture.
VIVUR_ACC_ROADS(InfoDlgs);
