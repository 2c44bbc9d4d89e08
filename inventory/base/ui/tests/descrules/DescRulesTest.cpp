// The counterparty and line description rule lists on both backends, in
// process and over vivur-server: the next code of a new rule, the checks
// before a rule is posted, the transfer rule's dropped kind range, the
// delete question, the rights of each change and the read-only list of a
// user without full use of inventory.
#include "InvBaseFixture.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtDescRulesDD_DM.h"
#include "inventory/base/ui/InvDescRulesCDSFrame.h"
#include "inventory/base/ui/InvTransDescRulesDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBar.h"
#include "server/AccTreeProcs.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <functional>

namespace {

QString drRaised(const std::function<void()>& f) {
  try {
    f();
  } catch (const EAbort&) {
    return QStringLiteral("<silent>");
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

class DescRules : public InvBaseTest {
 public:
  void SetUp() override {
    InvBaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    acc = AccTrees::InsertRow(*conn, AccTrees::Accs(), {{"acc_num", 6}, {"acc_name", "opp"}});
    // A new system ships line rules of its own; these cases start empty.
    conn->execute(QStringLiteral("delete from _InvTransDescRules"));
    conn->execute(QStringLiteral("delete from _InvArtDescRules"));
  }
  void TearDown() override {
    if (list)
      list->Free();
    list = nullptr;
    InvBaseTest::TearDown();
  }
  TField* field(const char* name) { return list->DynCDS->FieldByName(QString::fromLatin1(name)); }
  // Posts and applies the current row; the refusal's text, empty on success.
  QString save() {
    return drRaised([&] {
      if (list->DynCDS->State() != TDataSetState::dsBrowse)
        list->DynCDS->Post();
      if (list->DynCDS->ChangeCount() > 0 && list->DynCDS->ApplyUpdates(0) != 0)
        throw Exception(QStringLiteral("not applied"));
    });
  }
  // A complete new rule of each list, with the code it was given.
  int newArtRule(int cls, const char* name) {
    list->DynCDS->Append();
    const int code = field("iadr_Code")->AsInteger();
    field("iadr_Name")->SetAsString(QString::fromLatin1(name));
    field("iadr_InvArtClass")->SetAsInteger(cls);
    field("iadr_AccKey")->SetAsInteger(acc);
    return code;
  }
  int newLineRule(const char* name, int kinds, const char* desc) {
    list->DynCDS->Append();
    const int code = field("itdr_Code")->AsInteger();
    field("itdr_Name")->SetAsString(QString::fromLatin1(name));
    field("itdr_TransKinds")->SetAsInteger(kinds);
    field("itdr_TransDesc")->SetAsString(QString::fromLatin1(desc));
    return code;
  }

  TInvDescRulesCDSFrame* list = nullptr;
  int acc = 0;
};

// Both lists: the first rule gets code 1, the next the highest code plus
// one, an untouched new rule is no change.
TEST_P(DescRules, ANewRuleTakesTheHighestCodePlusOne) {
  struct TCase {
    const char* table;
    std::function<TInvDescRulesCDSFrame*()> open;
    std::function<int(DescRules&)> add;
    const char* caption;
    const char* codeField;
    const char* printCaption;
  } cases[] = {
      {"_InvArtDescRules", [] { return OpenInvArtDescRules(-1); }, [](DescRules& t) { return t.newArtRule(0, "a"); },
       "قوانين طرف حساب عمومي برگههاي انبار", "iadr_Code", SInvArtDescRulesPrintTitle},
      {"_InvTransDescRules", [] { return OpenInvTransDescRules(-1); },
       [](DescRules& t) { return t.newLineRule("a", 1, "d"); }, "قوانين شرح رخدادهاي انبار", "itdr_Code",
       SInvTransDescRulesPrintTitle},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.table);
    list = c.open();
    EXPECT_EQ(list->Caption(), u(c.caption));
    EXPECT_TRUE(list->btn_GridEdit->Down()) << "grid editing at start";
    TZpdPrintDlg* print = list->CreatePrnDlg();
    EXPECT_EQ(print->Caption(), u(c.printCaption));
    print->Free();
    list->DynCDS->Append();
    EXPECT_FALSE(list->DynCDS->Modified()) << "an untouched new rule is no change";
    list->DynCDS->Cancel();
    EXPECT_EQ(c.add(*this), 1);
    EXPECT_EQ(save(), QString());
    conn->execute(QStringLiteral("update %1 set %2 = 7").arg(QLatin1String(c.table), QLatin1String(c.codeField)));
    list->RefreshData(true);
    EXPECT_EQ(c.add(*this), 8);
    list->DynCDS->Cancel();
    list->Free();
    list = nullptr;
  }
}

// The checks before a rule is posted: the counterparty rule's account, the
// line rule's kinds and description; the row stays in edit.
TEST_P(DescRules, ARuleWithoutItsAccountKindsOrDescriptionIsRefused) {
  list = OpenInvArtDescRules(-1);
  newArtRule(0, "a");
  field("iadr_AccKey")->Clear();
  EXPECT_EQ(save(), u(SDescRuleNoAcc));
  EXPECT_EQ(list->DynCDS->State(), TDataSetState::dsInsert);
  list->DynCDS->Cancel();
  list->Free();
  list = OpenInvTransDescRules(-1);
  struct TCase {
    int kinds;
    const char* desc;
    const char* refusal;
  } cases[] = {{0, "d", SDescRuleNoKinds}, {4, "  ", SDescRuleNoDesc}, {4 | 1 << 17, "d", nullptr}};
  for (const TCase& c : cases) {
    newLineRule("r", c.kinds, c.desc);
    EXPECT_EQ(save(), c.refusal ? u(c.refusal) : QString()) << c.kinds;
    if (list->DynCDS->State() != TDataSetState::dsBrowse)
      list->DynCDS->Cancel();
  }
  EXPECT_EQ(number(QStringLiteral("select count(*) from _InvTransDescRules where itdr_TransKinds = ?"),
                   {DbValue(4 | 1 << 17)}),
            1);
}

// A class without kinds (above 1) loses its kind range on save; a code of
// 0 is stored as empty; the class's caption is its pick-list item.
TEST_P(DescRules, ATransferRuleLosesItsKindRange) {
  list = OpenInvArtDescRules(-1);
  struct TCase {
    int cls;
    bool keepsKinds;
  } cases[] = {{1, true}, {5, false}, {7, false}};
  for (const TCase& c : cases) {
    const int code = newArtRule(c.cls, "r");
    field("iadr_StInvArtKindCode")->SetAsInteger(3);
    field("iadr_EndInvArtKindCode")->SetAsInteger(9);
    field("iadr_StStockCode")->SetAsInteger(0);
    field("iadr_EndStockCode")->SetAsInteger(12);
    ASSERT_EQ(save(), QString()) << c.cls;
    auto q = conn->query(QStringLiteral("select iadr_StInvArtKindCode, iadr_EndInvArtKindCode, iadr_StStockCode, "
                                        "iadr_EndStockCode from _InvArtDescRules where iadr_Code = ?"),
                         {DbValue(code)});
    ASSERT_TRUE(q->next());
    EXPECT_EQ(q->value(0).isNull(), !c.keepsKinds) << c.cls;
    EXPECT_EQ(q->value(1).isNull(), !c.keepsKinds) << c.cls;
    EXPECT_TRUE(q->value(2).isNull()) << "0 is no bound";
    EXPECT_EQ(q->value(3).toInt(), 12);
  }
  // While editing, the kind fields' controls follow the class.
  auto* kindEdit = dynamic_cast<TControl*>(list->DlgFrame->FindComponent(QStringLiteral("edt_StInvArtKindCode")));
  ASSERT_NE(kindEdit, nullptr);
  newArtRule(5, "r");
  EXPECT_FALSE(kindEdit->Enabled()) << "a transfer has no kinds";
  field("iadr_InvArtClass")->SetAsInteger(0);
  EXPECT_TRUE(kindEdit->Enabled());
  list->DynCDS->Cancel();
  QString caption;
  EXPECT_TRUE(RequireInvArtDescRulesDD().InvArtClassStr(5, caption));
  EXPECT_EQ(caption, u("نقل و انتقال"));
  EXPECT_FALSE(RequireInvArtDescRulesDD().InvArtClassStr(8, caption));
}

// No to the delete question keeps the rule in both lists; Yes deletes it.
// Each change needs its facility on the client too.
TEST_P(DescRules, TheDeleteQuestionAndTheFacilitiesGuardTheRules) {
  struct TCase {
    std::function<TInvDescRulesCDSFrame*()> open;
    std::function<void(DescRules&)> add;
    const char* table;
    int edit, insert, remove;
  } cases[] = {
      {[] { return OpenInvArtDescRules(-1); }, [](DescRules& t) { t.newArtRule(0, "a"); }, "_InvArtDescRules", 412, 413,
       414},
      {[] { return OpenInvTransDescRules(-1); }, [](DescRules& t) { t.newLineRule("a", 2, "d"); }, "_InvTransDescRules",
       416, 417, 418},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.table);
    withoutFacilities({});
    list = c.open();
    c.add(*this);
    ASSERT_EQ(save(), QString());
    const QString count = QStringLiteral("select count(*) from %1").arg(QLatin1String(c.table));
    for (TModalResult answer : {mrNo, mrYes}) {
      ModalSteps steps;
      steps.Answer(answer);
      const QString refusal = drRaised([&] { list->DynCDS->Delete(); });
      EXPECT_EQ(refusal, answer == mrNo ? QStringLiteral("<silent>") : QString());
      EXPECT_EQ(save(), QString());
      EXPECT_EQ(number(count), answer == mrNo ? 1 : 0);
    }
    c.add(*this);
    ASSERT_EQ(save(), QString());
    for (int facility : {c.edit, c.insert, c.remove}) {
      withoutFacilities({facility});
      ModalSteps answers;
      answers.Answer(mrOk);
      const QString refusal = drRaised([&] {
        if (facility == c.edit)
          list->DynCDS->Edit();
        else if (facility == c.insert)
          list->DynCDS->Append();
        else
          list->DynCDS->Delete();
      });
      EXPECT_FALSE(refusal.isEmpty()) << facility;
      EXPECT_EQ(list->DynCDS->State(), TDataSetState::dsBrowse) << facility;
    }
    EXPECT_EQ(number(count), 1);
    withoutFacilities({});
    list->Free();
    list = nullptr;
  }
  // Without 411 (or 415) the lists do not open.
  for (int facility : {411, 415}) {
    withoutFacilities({facility});
    ModalSteps answers;
    answers.Answer(mrOk);
    EXPECT_FALSE(drRaised([&] {
                   if (facility == 411)
                     OpenInvArtDescRules(-1)->Free();
                   else
                     OpenInvTransDescRules(-1)->Free();
                 }).isEmpty())
        << facility;
  }
}

// Without full use of inventory the lists only read.
// Both lists open in grid edit for a user who may change them: the grid
// edits as its button shows, and Ins in it adds a row there, once each
// time; without full use neither.
TEST_P(DescRules, TheListsOpenInGridEditWhereInsAddsARow) {
  for (const int level : {3, 2}) {
    setInventoryLevel(level);
    for (const auto& open : std::vector<std::function<TInvDescRulesCDSFrame*()>>{
             [] { return OpenInvArtDescRules(-1); }, [] { return OpenInvTransDescRules(-1); }}) {
      list = open();
      TZfdDBGrid* grid = list->GetMstGrid();
      ASSERT_NE(grid, nullptr);
      const bool full = level == 3;
      EXPECT_EQ(list->btn_GridEdit->Down(), full);
      EXPECT_EQ(bool(grid->Options() & (1u << dgEditing)), full) << "the grid edits as its button shows";
      list->window()->show();
      for (int i = 0; i < 2; ++i) {
        grid->setFocus(Qt::OtherFocusReason);
        QKeyEvent ins(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
        QCoreApplication::sendEvent(grid, &ins);
        EXPECT_EQ(list->DynCDS->State(), full ? TDataSetState::dsInsert : TDataSetState::dsBrowse) << level;
        list->DynCDS->Cancel();
      }
      list->Free();
      list = nullptr;
    }
  }
}

TEST_P(DescRules, WithoutFullUseTheListsOnlyRead) {
  setInventoryLevel(2);
  for (const auto& open : std::vector<std::function<TInvDescRulesCDSFrame*()>>{
           [] { return OpenInvArtDescRules(-1); }, [] { return OpenInvTransDescRules(-1); }}) {
    list = open();
    EXPECT_TRUE(list->DynCDS->ReadOnly);
    for (TToolButton* b : {list->btn_Insert, list->btn_Delete, list->btn_GridEdit})
      EXPECT_FALSE(b->Enabled());
    list->Free();
    list = nullptr;
  }
}

VIVUR_ACC_ROADS(DescRules);

}  // namespace
