// The members of the determinant groups, on both backends, in process and
// over vivur-server: the chooser of one member (the code prefix, the name
// mask, the order, OK without a member), the members' list asked for in its
// dialog (its checks in order) or fixed to a group, a new member's code and
// group, the rights of the rows, the print of one group's members, and
// pictures of the chooser and of the list.
#include "accounting/accounts/ui/SelectByTree.h"
#include "admin/ShippedDefinitions.h"
#include "client/tests/AccAppServerFixture.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/PayrollServer.h"
#include "payroll/definitions/WDefsShippedForms.h"
#include "payroll/definitions/ui/WEnumSelDlg.h"
#include "payroll/definitions/ui/WEnumsCDSFrame.h"
#include "payroll/definitions/ui/WEnumsDD_DM.h"
#include "payroll/definitions/ui/tests/WDefsUiTestKit.h"
#include "payroll/programs/PayrollProgramsServer.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/rtl/SysUtils.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/Strings.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

namespace {

// Checks the chooser, list, workbook export and print of group members, first as plain functions
// without a database and then through the application. The fixture seeds two groups and five
// members by SQL, so the database tests start from the same rows and count changes from five.
// Modal dialogs are answered by a ModalSteps object that is alive around the call that opens them,
// its steps queued in the order the dialogs appear. Lists built during a test are collected in the
// fixture and freed at teardown, before the application goes down.
QString wnFa(const char* s) { return QString::fromUtf8(s); }

// The members are added out of code order, so the answer cannot come from the order of insertion.
// "5" is a prefix of 5, 51 and 512 and answers 5, the smallest; "5120" is longer than every code
// it resembles and finds none, and neither does the non-number "x".
TEST(WEnumChooserList, TheCodePrefixFindsTheSmallestVisibleCode) {
  TEnumList list;
  list.Add(3, 512, QStringLiteral("c"));
  list.Add(1, 5, QStringLiteral("a"));
  list.Add(2, 51, QStringLiteral("b"));
  list.Add(4, 70, QStringLiteral("d"));
  const struct {
    const char* typed;
    int code;  // 0: none
  } cases[] = {{"5", 5}, {"51", 51}, {"512", 512}, {"6", 0}, {"7", 70}, {"5120", 0}, {"x", 0}};
  for (const auto& c : cases) {
    const TEnumInf* e = list.FindByCodePrefix(QString::fromLatin1(c.typed));
    EXPECT_EQ(e ? e->Code : 0, c.code) << c.typed;
  }
  // A hidden member is not found.
  list.Item(1).Visible = false;
  // Unsorted, Item(1) is the second member added, code 5. With it hidden, the smallest visible
  // code starting with 5 is 51.
  EXPECT_EQ(list.FindByCodePrefix(QStringLiteral("5"))->Code, 51);
  // False orders by code. The hidden member keeps its place: code 5 is still Item(0), so hiding
  // does not shift the indexes.
  list.Sort(false);
  EXPECT_EQ(list.Item(0).Code, 5);
  EXPECT_EQ(list.Item(3).Code, 512);
}

// A search text is turned into a mask open at both ends, and the parts keep their order: "ab c"
// finds "xxabyyc" but not "cab", where no c follows the ab. A question mark stands for exactly one
// character, so "a?c" finds "zabcz" and not "ac". The letter pairs are written both ways round,
// because the folding has to apply to the name as well as to the search.
TEST(WEnumChooserList, TheNameMaskTakesBlanksAsAnyTextAndFoldsKehehAndYeh) {
  const struct {
    const char* search;
    const char* name;
    bool matches;
  } cases[] = {
      {"ab c", "xxabyyc", true}, {"ab c", "cab", false}, {"ab", "ab", true},       {"a?c", "zabcz", true},
      {"a?c", "ac", false},      {"", "any", true},      {"کي", "كيف", true},      {"كي", "کیف", true},
      {"ی", "ي", true},          {"ab*", "xab", true},   {"a b c", "a-b-c", true}, {"b a", "ab", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WEnumNameMatches(WEnumSearchMask(wnFa(c.search)), wnFa(c.name)), c.matches)
        << c.search << " / " << c.name;
  EXPECT_EQ(WEnumSearchMask(QStringLiteral("ab c")), QStringLiteral("*ab*c*"));
}

// The comment is read as entries parted by line breaks or semicolons, and the key is taken in
// either letter case with blanks allowed around the equals sign. The whole key must match, so
// "WEGX=3" gives no code. An entry ends at the semicolon, which is why the last case reads 1 and
// ignores the rest.
TEST(WEnumsWorkbookComment, TheGroupCodeIsReadFromTheCommentsLines) {
  const struct {
    const char* comment;
    int code;             // when read
    const char* refused;  // the value refused, or "-" for no code given
  } cases[] = {{"WEG=3", 3, nullptr},
               {"title=x\nWEG=12", 12, nullptr},
               {"a=1;WEG = 7 ;b=2", 7, nullptr},
               {"weg=5", 5, nullptr},
               {"WEG=abc", 0, "abc"},
               {"WEG=3.5", 0, "3.5"},
               {"WEG=", 0, ""},
               {"", 0, "-"},
               {"WEGX=3", 0, "-"},
               {"WEG 3", 0, "-"},
               {"WEG=1; drop table x", 1, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    try {
      EXPECT_EQ(WEnumsGroupCodeOfComment(QString::fromUtf8(c.comment)), c.code);
      // Needed beside the code check: "WEG=abc" expects code 0, so a reader that wrongly returned
      // 0 instead of throwing would pass the line above and be caught only here.
      EXPECT_EQ(c.refused, nullptr);
    } catch (const Exception& e) {
      // Asserted, not expected, so that a null value never reaches the comparison below.
      ASSERT_NE(c.refused, nullptr) << e.Message.toStdString();
      // Two refusals are told apart. Without a WEG entry the message says no group was given; with
      // one, it quotes the value as written, so "3.5" appears whole and "WEG=" is a bad, empty
      // value rather than a missing one.
      EXPECT_EQ(e.Message, QLatin1String(c.refused) == QLatin1String("-")
                               ? wnFa(SWEnumsExcelNoGroup)
                               : FormatV(wnFa(SWEnumsExcelBadGroup), QString::fromUtf8(c.refused)));
    }
  }
}

// Fixture for the database tests. It holds two groups: code 3 with the single member 1, and code 7
// with the members 5, 51, 60 and 512. A test that shows the second group can therefore also tell
// whether a member of the first has leaked in.
class WEnumsTest : public AccAppServerTest {
 protected:
  // Registration has to come before CreateDDModules, which makes the modules registered so far.
  // Where another suite in the same program made them earlier, the enumerations' module may still
  // be missing and is created here. The chooser is a hook that ResolveEnumCode needs when a code
  // is unknown.
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterWPrgsDDModules();
    RegisterWEnumsDDModules();
    CreateDDModules(nullptr);
    if (!WEnumsDD_DM)
      Create<TWEnumsDD_DM>(nullptr);
    // As the program registers it.
    SetWEnumSelChooser(&TWEnumSelDlg::SelectEnum);
  }
  void SetUp() override {
    RegisterPayrollServer();
    RegisterPayrollProgramsServer();
    AccAppServerTest::SetUp();
    // The base set-up can skip or fail, and GoogleTest does not stop this function when that
    // happens. Returning here keeps the seeding below from using an application that was not
    // brought up.
    if (IsSkipped() || HasFatalFailure())
      return;
    ASSERT_TRUE(app->IsSWFullUse(4));
    grades = group(3, "رتبه");
    posts = group(7, "پست");
    // 512 goes in before 60 on purpose. Insertion order and text order both give 5, 51, 512, 60,
    // while the lists must show the numeric order 5, 51, 60, 512, so a wrong ordering is visible.
    for (const auto& m : {std::pair{5, "ارشد"}, {51, "کارشناس"}, {512, "کاردان"}, {60, "مدیر"}})
      member(posts, m.first, m.second);
    member(grades, 1, "يک");
    // The groups were inserted by SQL after login had read the cache, so the cache has to be read
    // again before names and codes are looked up in it.
    WEnumsDD().RefreshGroupsCache();
  }
  // The lists are freed first, while the application and its connection still exist; the base
  // teardown comes last. The module is checked for null because teardown also runs after a set-up
  // that failed or was skipped.
  void TearDown() override {
    for (TChildFrame* f : frames)
      f->Free();
    frames.clear();
    if (WEnumsDD_DM)
      WEnumsDD_DM->ClearEnumGroups();
    AccAppServerTest::TearDown();
  }
  int number(const QString& sql, const QVector<DbValue>& params = {}) { return conn->scalar(sql, params).toInt(); }
  // Answers the key the database gave, read back by code. That works only while a test uses each
  // group code once.
  int group(int code, const char* name) {
    conn->execute(
        QStringLiteral("insert into _WEnumGroups (eg_Code, eg_Name, eg_OName, eg_HasLookup) values (?, ?, ?, 0)"),
        {DbValue(code), DbValue(wnFa(name)), DbValue(QStringLiteral("o%1").arg(code))});
    return number(QStringLiteral("select eg_Key from _WEnumGroups where eg_Code = ?"), {DbValue(code)});
  }
  // The key is read back by group and code together, since the same code may stand in two groups.
  int member(int groupKey, int code, const char* name) {
    conn->execute(QStringLiteral("insert into _WEnums (en_GroupKey, en_Code, en_Name) values (?, ?, ?)"),
                  {DbValue(groupKey), DbValue(code), DbValue(wnFa(name))});
    return number(QStringLiteral("select en_Key from _WEnums where en_GroupKey = ? and en_Code = ?"),
                  {DbValue(groupKey), DbValue(code)});
  }
  // Walks the whole list and leaves the cursor at its end, so a test that depends on the current
  // row must place the cursor afterwards.
  static QStringList codes(TWEnumsCDSFrame* f) {
    QStringList out;
    TDynamicCDS& ds = *f->DynCDS;
    for (ds.First(); !ds.Eof(); ds.Next())
      out << ds.FieldByName(QStringLiteral("en_Code"))->AsString();
    return out;
  }
  // Reads what the list box shows, so members hidden by the name filter are absent from the
  // result.
  static QStringList lines(const TWEnumSelDlg* d) {
    QStringList out;
    for (int i = 0; i < d->lb_Enums->Count(); ++i)
      out << d->lb_Enums->Items()->Strings(i);
    return out;
  }
  // A nonzero group key fixes the list to that group, and PrepareReport(false) builds it without
  // asking in a dialog. The frame is stored before the check, so it is freed even if the building
  // fails.
  TWEnumsCDSFrame* fixedList(int groupKey) {
    auto* f = Create<TWEnumsCDSFrame>(groupKey);
    frames.push_back(f);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  // Keys from the database, not the codes 3 and 7.
  int grades = 0, posts = 0;
  std::vector<TChildFrame*> frames;
};

TEST_P(WEnumsTest, TheChooserSelectsByCodePrefixAndFiltersByName) {
  auto* d = Create<TWEnumSelDlg>(nullptr);
  d->Load(posts, WEnumsDD().GetGroupName(posts), 51);
  EXPECT_EQ(d->GetText(), FormatV(wnFa(SWEnumSelCaption), wnFa("پست")));
  EXPECT_EQ(lines(d), (QStringList{wnFa("(5) ارشد"), wnFa("(51) کارشناس"), wnFa("(60) مدیر"), wnFa("(512) کاردان")}));
  // The initial code selected its member.
  ASSERT_NE(d->Selected(), nullptr);
  EXPECT_EQ(d->Selected()->Code, 51);
  const struct {
    const char* typed;
    int code;  // 0: "not found" shown
  } typed[] = {{"5", 5}, {"51", 51}, {"512", 512}, {"6", 60}, {"9", 0}};
  // Each text replaces the previous one. "6" is no member's whole code and selects 60 by prefix.
  // For "9" only the "not found" label is checked, not what remains selected.
  for (const auto& c : typed) {
    d->edt_Code->SetText(QString::fromLatin1(c.typed));
    EXPECT_EQ(d->lbl_NotFound->Visible(), c.code == 0) << c.typed;
    if (c.code) {
      EXPECT_EQ(d->Selected() ? d->Selected()->Code : 0, c.code) << c.typed;
    }
  }
  // Typing a name hides the others ("کار" with the Arabic kaf matches both
  // "کارشناس" and "کاردان"); emptying it shows them all.
  d->edt_Search->SetText(wnFa("كار"));
  EXPECT_EQ(lines(d), (QStringList{wnFa("(51) کارشناس"), wnFa("(512) کاردان")}));
  // Code prefixes look among the shown members only.
  d->edt_Code->SetText(QStringLiteral("5"));
  // Member 5 is hidden by the name filter, so the same "5" that selected it above now reaches 51.
  EXPECT_EQ(d->Selected()->Code, 51);
  d->edt_Search->SetText(QString());
  EXPECT_EQ(d->lb_Enums->Count(), 4);
  // Ordered by name, the filter kept.
  d->edt_Search->SetText(wnFa("ا"));
  d->cb_Order->SetItemIndex(1);
  d->cb_OrderChange();
  // The filter leaves out 60, whose name lacks the letter. By name 512 comes before 51, the
  // reverse of the order by code, which shows that the sorting really changed.
  EXPECT_EQ(lines(d), (QStringList{wnFa("(5) ارشد"), wnFa("(512) کاردان"), wnFa("(51) کارشناس")}));
  // Stepping instead: all shown, the matches visited in the list's order.
  d->chk_Incremental->SetChecked(false);
  d->edt_Search->SetText(wnFa("كار"));
  EXPECT_EQ(d->lb_Enums->Count(), 4);
  // The first argument is the direction, 1 forward and -1 back. This opening search lands on 512,
  // the first match in name order. The calls with false leave the current match: forward to 51,
  // then nowhere as no match follows, then back to 512.
  d->FindMatch(1, true);
  EXPECT_EQ(d->Selected()->Code, 512);
  d->FindMatch(1, false);
  EXPECT_EQ(d->Selected()->Code, 51);
  d->FindMatch(1, false);
  EXPECT_EQ(d->Selected()->Code, 51) << "no later match: the selection stays";
  d->FindMatch(-1, false);
  EXPECT_EQ(d->Selected()->Code, 512);
  d->resize(420, 460);
  EXPECT_FALSE(wdefstest::SavePicture(d, QStringLiteral("WEnumSelDlg.png")).isEmpty());
  d->Free();
}

TEST_P(WEnumsTest, SelectEnumNeedsAMemberAndAnswersItsKeyAndCode) {
  const int senior = number(QStringLiteral("select en_Key from _WEnums where en_Code = 512"));
  int code = 0, key = 0;
  {
    ModalSteps steps;
    // Three steps for three dialogs in a row: the chooser confirmed with nothing selected, the
    // message that a member is needed, and the chooser again with 512 typed. Accepting an empty
    // selection would leave the later steps unused and the message list empty.
    steps
        .Then([](TCustomForm* f) {
          auto* d = dynamic_cast<TWEnumSelDlg*>(f);
          ASSERT_NE(d, nullptr);
          d->lb_Enums->SetItemIndex(-1);
          d->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* f) {
          auto* d = static_cast<TWEnumSelDlg*>(f);
          d->edt_Code->SetText(QStringLiteral("512"));
          d->SetModalResult(mrOk);
        });
    EXPECT_TRUE(TWEnumSelDlg::SelectEnum(posts, code, key));
    EXPECT_EQ(steps.Messages, QStringList{wnFa(SWEnumNotSelected)});
  }
  EXPECT_EQ(code, 512);
  EXPECT_EQ(key, senior);
  // Cancelled: nothing changes.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    // Code and key go in and come out through the same variables, so they still hold 512 and its
    // key from the first choice; a cancelled chooser must not overwrite them.
    EXPECT_FALSE(TWEnumSelDlg::SelectEnum(posts, code, key));
  }
  EXPECT_EQ(code, 512);
  // The member resolver offers it for an unknown code.
  {
    ModalSteps steps;
    // Yes answers the question about the unknown code, and the chooser then opens with that code
    // already typed. The test types "6", which selects 60 by prefix, so the code handed back is
    // that of the member chosen and not the text typed.
    steps.Answer(mrYes).Then([](TCustomForm* f) {
      auto* d = static_cast<TWEnumSelDlg*>(f);
      EXPECT_EQ(d->edt_Code->GetText(), QStringLiteral("9"));
      d->edt_Code->SetText(QStringLiteral("6"));
      d->SetModalResult(mrOk);
    });
    code = 9;
    EXPECT_TRUE(WEnumsDD().ResolveEnumCode(posts, code, key));
    EXPECT_EQ(code, 60);
  }
}

TEST_P(WEnumsTest, TheListAsksItsGroupAndShowsOnlyItsMembers) {
  auto* f = Create<TWEnumsCDSFrame>(0);
  // Key 0 means the group is still to be asked for, so fixedList is not used and the frame is
  // handed to the teardown here.
  frames.push_back(f);
  {
    ModalSteps steps;
    // The dialog starts with no group chosen. OK at that point brings the message and then the
    // dialog again, where the second entry is taken; the groups stand in code order, 3 before 7.
    steps
        .Then([](TCustomForm* form) {
          auto* d = dynamic_cast<TWEnumsDlg*>(form);
          ASSERT_NE(d, nullptr);
          EXPECT_EQ(d->ContentFrame->cb_Group->ItemIndex(), -1);
          EXPECT_EQ(d->ContentFrame->cb_Group->Items()->Count(), 2);
          d->SetModalResult(mrOk);
        })
        .Answer(mrOk)
        .Then([](TCustomForm* form) {
          auto* d = static_cast<TWEnumsDlg*>(form);
          d->ContentFrame->cb_Group->SetItemIndex(1);  // (7) posts
          d->SetModalResult(mrOk);
        });
    ASSERT_TRUE(f->PrepareReport(true));
    EXPECT_EQ(steps.Messages, QStringList{wnFa(SWEnumGroupNotChosen)});
  }
  EXPECT_EQ(f->EnumParams().GroupKey, posts);
  EXPECT_EQ(codes(f), (QStringList{"5", "51", "60", "512"}));
  // The virtual fields answer the group's code and names.
  EXPECT_EQ(f->GetVirtualValue(1).toString(), QStringLiteral("7"));
  EXPECT_EQ(f->GetVirtualValue(2).toString(), wnFa("پست"));
  EXPECT_EQ(f->GetVirtualValue(3).toString(), QStringLiteral("o7"));
  EXPECT_TRUE(f->btn_GridEdit->Down());
  EXPECT_TRUE(f->btn_Filter->Visible());
  // A new member: the highest code + 1 in the list's group, saved there.
  TDynamicCDS& ds = *f->DynCDS;
  ds.Insert();
  // The highest code is taken as a number: 512 + 1 = 513. Compared as text, 60 would be the
  // highest and the answer 61.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("en_Code"))->AsInteger(), 513);
  // Filling in the proposed code does not count as a change by the user.
  EXPECT_FALSE(ds.Modified());
  ds.FieldByName(QStringLiteral("en_Name"))->SetAsString(wnFa("تکنسين"));
  ds.Post();
  EXPECT_EQ(number(QStringLiteral("select en_GroupKey from _WEnums where en_Code = 513")), posts);
  // The dialog again, for the built list: the forms are fixed.
  auto* d = static_cast<TWEnumsDlg*>(f->CreateReportDlg());
  // Marks the dialog as opened for a list that is already built. Loading the parameters then still
  // shows the list's group, while the choice of form and its label are disabled.
  d->SetReportCreated(true);
  d->ParamsToControls(f);
  EXPECT_EQ(d->ContentFrame->SelectedGroup(), posts);
  EXPECT_FALSE(d->ContentFrame->cb_Zfd->Enabled());
  EXPECT_FALSE(d->ContentFrame->lbl_DlgZfd->Enabled());
  d->Free();
  f->resize(760, 300);
  EXPECT_FALSE(wdefstest::SavePicture(f, QStringLiteral("WEnumsList.png")).isEmpty());
}

TEST_P(WEnumsTest, AFixedGroupsListStandsOnTheMemberAndHidesItsFilter) {
  EXPECT_EQ(codes(fixedList(grades)), QStringList{"1"});
  const int member60 = number(QStringLiteral("select en_Key from _WEnums where en_Code = 60"));
  // Docked in a main window of the test's own.
  wdefstest::TDockHost dock;
  TParentForm* host = dock.Form;
  TWEnumsCDSFrame* f = TWEnumsCDSFrame::ShowGroupMembers(posts, member60);
  EXPECT_TRUE(f->IsFixedGroup());
  // 60 is the third member in code order, so a list that simply opened on its first row would fail
  // here.
  EXPECT_EQ(f->DynCDS->GetFieldInt(QStringLiteral("en_Key")), member60);
  EXPECT_FALSE(f->btn_Filter->Visible());
}

TEST_P(WEnumsTest, EachRowOperationNeedsItsRight) {
  const struct {
    int facility;
    const char* what;
  } cases[] = {{897, "insert"}, {898, "edit"}, {896, "delete"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each call replaces the previous set of withheld rights, so only one is missing per turn and
    // the empty set further down gives all of them back. The list is built after the change.
    withoutFacilities({c.facility});
    TWEnumsCDSFrame* f = fixedList(posts);
    TDynamicCDS& ds = *f->DynCDS;
    ModalSteps steps;
    steps.Answer(mrOk);
    const QString what = QString::fromLatin1(c.what);
    if (what == QLatin1String("insert"))
      EXPECT_THROW(ds.Insert(), EAbort);
    else if (what == QLatin1String("edit"))
      EXPECT_THROW(ds.Edit(), EAbort);
    else
      EXPECT_THROW(ds.Delete(), EAbort);
    // Exactly one message: for the delete this means the refusal comes alone, without the
    // confirmation that a permitted delete asks for. All five seeded members must still be there.
    EXPECT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(number(QStringLiteral("select count(*) from _WEnums")), 5);
  }
  withoutFacilities({});
  // With the right, a delete still asks first; No keeps the member.
  TWEnumsCDSFrame* f = fixedList(posts);
  ModalSteps steps;
  steps.Answer(mrNo);
  // Answering No ends in the same EAbort as a missing right, so only the message text compared
  // next shows that it was the confirmation that stopped the delete.
  EXPECT_THROW(f->DynCDS->Delete(), EAbort);
  EXPECT_EQ(steps.Messages, QStringList{FormatV(QStringLiteral("تاييد حذف %s تحت مکان نما"), wnFa(SWEnumWord))});
  EXPECT_EQ(number(QStringLiteral("select count(*) from _WEnums")), 5);
}

TEST_P(WEnumsTest, AMembersDetailAndAccountResolveToTheLastLevel) {
  // Adds one row to the details' or the accounts' tree, whose columns differ only in their prefix,
  // and answers its key. Names of tables and columns cannot be bound as parameters and are put
  // into the text; the values are bound. The child digit count tells parent from leaf: "7" with 2
  // has children of three digits such as "701", and 0 marks the last level.
  auto add = [&](const char* table, const char* prefix, const char* code, int level, int childDigits,
                 const char* name) {
    conn->execute(QStringLiteral("insert into %1 (%2_Num, %2_Code, %2_Level, %2_Name, %2_ChildrenDigitCount) "
                                 "values (?, ?, ?, ?, ?)")
                      .arg(QLatin1String(table), QLatin1String(prefix)),
                  {DbValue(number(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))) + 1),
                   DbValue(QString::fromLatin1(code)), DbValue(level), DbValue(wnFa(name)), DbValue(childDigits)});
    return number(
        QStringLiteral("select %2_Key from %1 where %2_Code = ?").arg(QLatin1String(table), QLatin1String(prefix)),
        {DbValue(QString::fromLatin1(code))});
  };
  add("_Dets", "det", "7", 1, 2, "اشخاص");
  const int person = add("_Dets", "det", "701", 2, 0, "علي");
  add("_Accs", "acc", "3", 1, 2, "هزينهها");
  const int wages = add("_Accs", "acc", "301", 2, 0, "حقوق");
  TWEnumsCDSFrame* f = fixedList(posts);
  TDynamicCDS& ds = *f->DynCDS;
  ASSERT_TRUE(ds.Locate(QStringLiteral("en_Code"), 60));
  ds.Edit();
  // Setting the code resolves the member's link at once: key and name are filled in the same edit,
  // before anything is posted.
  ds.FieldByName(QStringLiteral("en_DetCode"))->SetAsString(QStringLiteral("701"));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("en_DetKey"))->AsInteger(), person);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("en_DetName"))->AsString(), wnFa("علي"));
  ds.FieldByName(QStringLiteral("en_AccCode"))->SetAsString(QStringLiteral("301"));
  EXPECT_EQ(ds.FieldByName(QStringLiteral("en_AccKey"))->AsInteger(), wages);
  EXPECT_EQ(ds.FieldByName(QStringLiteral("en_AccName"))->AsString(), wnFa("حقوق"));
  // A detail with children is no last-level detail: refused, the key kept.
  try {
    ds.FieldByName(QStringLiteral("en_DetCode"))->SetAsString(QStringLiteral("7"));
    ADD_FAILURE() << "a parent detail taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, FormatV(wnFa(SDetNotLeaf), QStringLiteral("7"), wnFa("اشخاص")));
  }
  // The refused code must not disturb the link made before it, because the Post that follows saves
  // whatever the row holds.
  EXPECT_EQ(ds.FieldByName(QStringLiteral("en_DetKey"))->AsInteger(), person);
  ds.Post();
  EXPECT_EQ(number(QStringLiteral("select en_DetKey from _WEnums where en_Code = 60")), person);
  EXPECT_EQ(number(QStringLiteral("select en_AccKey from _WEnums where en_Code = 60")), wages);
  // A key that names no detail is refused with its message.
  ds.Edit();
  try {
    // Far above the two details inserted here, so the key names none of them. The row stays in
    // edit mode after the exception, which the next assignment relies on.
    ds.FieldByName(QStringLiteral("en_DetKey"))->SetAsInteger(person + 1000);
    ADD_FAILURE() << "an unknown detail taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, wnFa(SWEnumDetNotFound));
  }
  // An emptied name unlinks the account.
  ds.FieldByName(QStringLiteral("en_AccName"))->SetAsString(QString());
  EXPECT_TRUE(ds.FieldByName(QStringLiteral("en_AccKey"))->IsNull());
  // Dropped without saving, so the database keeps the account posted earlier.
  ds.Cancel();
}

TEST_P(WEnumsTest, TheWorkbookExportWritesTheMembersOfTheCommentsGroup) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  // Makes a workbook with one table of a header and a single empty row. The arguments are the
  // path, the table's name and its comment; an empty comment is not set at all.
  const char program[] = R"PY(
import sys
import openpyxl
from openpyxl.worksheet.table import Table
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["en_Code", "en_Name"])
t = Table(displayName=sys.argv[2], ref="A1:B2")
if sys.argv[3]:
    t.comment = sys.argv[3]
ws.add_table(t)
wb.save(sys.argv[1])
)PY";
  const QString path = testkit::tempDir() + QStringLiteral("/wenums.xlsx");
  auto prepare = [&](const QString& table, const QString& comment) {
    // The old workbook is removed first, so a script that fails cannot leave an earlier one to be
    // opened in its place.
    QFile::remove(path);
    return sheettest::RunPython(QString::fromUtf8(program), {path, table, comment});
  };
  // The table's name may carry a trailing number, and entries other than WEG in the comment are
  // passed over.
  ASSERT_EQ(prepare(QStringLiteral("OrvaWEnumList1"), QStringLiteral("note=posts;WEG=7")), QString());
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TWEnumsPrnTmpl::CreateForExcel(WEnumsDD().dd_WEnums, book.Tables());
    x->XL_Export({});
    book.Save();
  }
  const QJsonObject read = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(read.contains(QStringLiteral("error"))) << read.value(QStringLiteral("error")).toString().toStdString();
  const QJsonObject cells =
      read.value(QStringLiteral("sheets")).toArray().at(0).toObject().value(QStringLiteral("cells")).toObject();
  QStringList rows;
  // Reads down from row 2 to the first missing cell in column A. The table had room for one row
  // and the group has four members, so this also shows that the export went beyond the original
  // range, and a surplus row would appear too.
  for (int r = 2; cells.contains(QStringLiteral("A%1").arg(r)); ++r)
    rows << QStringLiteral("%1 %2").arg(
        cells.value(QStringLiteral("A%1").arg(r)).toObject().value(QStringLiteral("value")).toVariant().toString(),
        cells.value(QStringLiteral("B%1").arg(r)).toObject().value(QStringLiteral("value")).toString());
  EXPECT_EQ(rows, (QStringList{wnFa("5 ارشد"), wnFa("51 کارشناس"), wnFa("60 مدیر"), wnFa("512 کاردان")}));
  // The refusals: no comment, no such group; nothing is written.
  const struct {
    const char* table;
    const char* comment;
    QString message;
  } refused[] = {{"OrvaWEnumList", "", wnFa(SWEnumsExcelNoGroup)},
                 {"OtherList", "WEG=7", wnFa(SWEnumsExcelNoGroup)},
                 {"OrvaWEnumList", "WEG=99", FormatV(wnFa(SWEnumsExcelNoSuchGroup), 99)},
                 {"OrvaWEnumList", "WEG=x", FormatV(wnFa(SWEnumsExcelBadGroup), QStringLiteral("x"))}};
  // The refusals come from CreateForExcel, before any export starts. "OtherList" carries a valid
  // comment and is still refused, so the table's name counts as well as the comment.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.comment);
    ASSERT_EQ(prepare(QString::fromLatin1(c.table), QString::fromLatin1(c.comment)), QString());
    TXlsxEditor book;
    book.Open(path);
    try {
      TWEnumsPrnTmpl::CreateForExcel(WEnumsDD().dd_WEnums, book.Tables());
      ADD_FAILURE() << "exported";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, c.message);
    }
  }
  // Without the print right the export is refused too.
  ASSERT_EQ(prepare(QStringLiteral("OrvaWEnumList"), QStringLiteral("WEG=3")), QString());
  // Group 3 exists and the table is named correctly, so the missing right is the only reason left
  // for a refusal.
  withoutFacilities({973});
  TXlsxEditor book;
  book.Open(path);
  EXPECT_THROW(TWEnumsPrnTmpl::CreateForExcel(WEnumsDD().dd_WEnums, book.Tables()), Exception);
}

TEST_P(WEnumsTest, ThePrintListsTheGroupsMembersUnderItsName) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  WriteShippedDefinitions(*conn, PrnDefShippedPrints());
  WriteShippedDefinitions(*conn, WDefsShippedForms());
  TWEnumsCDSFrame* f = fixedList(grades);
  TPrnTemplate* run = f->CreatePrnTemplate();
  f->PreparePrnTemplate(run);
  EXPECT_LT(run->MDNum, 0) << "the preset of the kind";
  auto* dlg = f->CreatePrnDlg();
  EXPECT_EQ(dlg->GetText(), wnFa(SWEnumsPrintCaption));
  dlg->Free();
  const QString words = wdefstest::PrintToText(run, app, QStringLiteral("wenums.pdf"));
  ASSERT_FALSE(words.isEmpty());
  EXPECT_TRUE(words.contains(wdefstest::Printed(wnFa("نام عضو")))) << words.toStdString();
  EXPECT_TRUE(words.contains(wdefstest::Printed(wnFa("يک")))) << words.toStdString();
  // These belong to the other group; finding one would mean that the print did not keep to the
  // list's group.
  for (const char* other : {"ارشد", "کارشناس", "مدیر"})
    EXPECT_FALSE(words.contains(wdefstest::Printed(wnFa(other)))) << other;
}

}  // namespace

// TEST_P bodies run only once their suite is instantiated, which happens here for the fixture. The
// plain TEST cases at the top need no backend and are not part of it.
VIVUR_ACC_ROADS(WEnumsTest);
