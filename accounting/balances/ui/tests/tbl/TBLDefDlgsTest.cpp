// The definition editors, offscreen: the pack frame enables a level only
// for "يک سطح خاص" and refuses a level outside 1 to 20 naming its row; the
// rule dialog stores typed wildcards in their SQL form and refuses a start
// code after its end; in the definition dialog an empty name is refused,
// a new rule starts from the pack as shown (changes not yet confirmed
// included), and cancelling the rule list keeps the rules.
#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/TBLDef.h"
#include "accounting/balances/ui/TBLDefDlgs.h"
#include "controls/ZfdBaseEdit.h"
#include "mlbal/MLBalRefusal.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

QString fa(const char* s) { return QString::fromUtf8(s); }

using mlbaltest::refusal;

// Owner for the frames a test makes. The tests never free a frame themselves: it goes with the
// owner in the destructor, also when a failed ASSERT leaves the test early.
struct Holder {
  TComponent* owner = Create<TComponent>(nullptr);
  ~Holder() { owner->Free(); }
};

// Keeps a definition for one test and frees it at the end of the scope. The dialogs only work on
// it and do not take it over.
struct DefHolder {
  TTBLDef* def = Create<TTBLDef>(nullptr);
  ~DefHolder() { def->Free(); }
};

// Chooses an item of a row's combo as the user does.
void choose(TTBLCnvPackFrame* f, int row, int item) {
  // Row 0 is the account and rows 1 to 5 are the details, each kind with its own handler. The
  // handler is called here by hand with the row's combo as sender, so that the level box follows
  // the new item.
  f->cb_App[size_t(row)]->SetItemIndex(item);
  if (row == 0)
    f->cb_AccAppChange(f->cb_App[0]);
  else
    f->cb_DetsAppChange(f->cb_App[size_t(row)]);
}

// Builds the whole expected message from the format text and a row's caption, so a refusal that
// names the wrong row fails the test.
QString levelRefusal(const char* row) { return Format(fa(STBLLevelRange), {fa(row)}); }

}  // namespace

TEST(TBLCnvPackFrame, ShowsTheDefaultsAndEnablesALevelOnlyForAChosenLevel) {
  Holder h;
  auto* f = Create<TTBLCnvPackFrame>(h.owner);
  EXPECT_EQ(f->cb_App[0]->ItemIndex(), 0);
  EXPECT_EQ(f->cb_App[1]->ItemIndex(), 0);
  // Details 2 to 5 are checked by the text shown, not by index, because "not taken" is not their
  // first item.
  for (int row = 2; row < 6; ++row)
    EXPECT_EQ(f->cb_App[size_t(row)]->Items()->Strings(f->cb_App[size_t(row)]->ItemIndex()), fa("انجام نشود"));
  EXPECT_FALSE(f->edt_Level[0]->Enabled());

  // The item that opens the level differs by row: 2 for the account, 1 for a detail. All cases run
  // on one frame in this order, so {0, 3} after {0, 2} and {3, 2} after {3, 1} also show an open
  // level being closed again.
  struct Case {
    int row, item;
    bool enabled;
  } cases[] = {{0, 1, false}, {0, 2, true}, {0, 3, false}, {0, 0, false}, {3, 1, true}, {3, 2, false}};
  for (const Case& c : cases) {
    choose(f, c.row, c.item);
    EXPECT_EQ(f->edt_Level[size_t(c.row)]->Enabled(), c.enabled) << c.row << "/" << c.item;
    EXPECT_EQ(f->lbl_IPL[size_t(c.row)]->Enabled(), c.enabled) << c.row << "/" << c.item;
  }
  // Another sender changes nothing.
  choose(f, 4, 1);
  // Item 2 closes a detail's level, as {3, 2, false} shows above, but the handler is given combo
  // 0. Row 4 must therefore stay open from the choice of item 1.
  f->cb_App[4]->SetItemIndex(2);
  f->cb_DetsAppChange(f->cb_App[0]);
  EXPECT_TRUE(f->edt_Level[4]->Enabled());
}

TEST(TBLCnvPackFrame, ALevelOutsideOneToTwentyIsRefusedWithTheRowsCaption) {
  Holder h;
  auto* f = Create<TTBLCnvPackFrame>(h.owner);
  // Both ends of the range belong to it: 1 and 20 pass, 0 and 21 are refused. A level counts only
  // when the row's item asks for one.
  struct Case {
    int row, item, level;
    const char* refused;  // the row's caption, null: accepted
  } cases[] = {
      {2, 1, 0, "تفصيلي 2"}, {2, 1, 21, "تفصيلي 2"}, {2, 1, 20, nullptr}, {2, 1, 1, nullptr},
      {2, 2, 0, nullptr},  // not taken: the level is not looked at
      {0, 2, 0, "حساب"},    {0, 1, 0, nullptr},  // the general level needs none
  };
  for (const Case& c : cases) {
    f->LoadPack(nullptr);
    choose(f, c.row, c.item);
    f->edt_Level[size_t(c.row)]->SetAsInteger(c.level);
    // The refusal text is empty when CheckInput passes, so one comparison covers both the accepted
    // and the refused cases.
    EXPECT_EQ(refusal([f] { f->CheckInput(); }), c.refused ? levelRefusal(c.refused) : QString())
        << c.row << "/" << c.item << "/" << c.level;
  }
  // The account is tested before the details.
  f->LoadPack(nullptr);
  // Both rows are wrong and detail 5 is filled in first. The message still names the account, so
  // the order of the tests decides, not the order of entry.
  choose(f, 5, 1);
  f->edt_Level[5]->SetAsInteger(0);
  choose(f, 0, 2);
  f->edt_Level[0]->SetAsInteger(30);
  EXPECT_EQ(refusal([f] { f->CheckInput(); }), levelRefusal("حساب"));
}

TEST(TBLCnvPackFrame, APackGoesThroughTheFrameUnchanged) {
  Holder h;
  auto* f = Create<TTBLCnvPackFrame>(h.owner);
  TTBLCnvPack p;
  p.AccApp = taaLevel;
  p.AccLevel = 3;
  // Differs from the default, under which detail 1 is taken. The target pack below starts with the
  // defaults, so SavePack has to write "none" and cannot just skip the row.
  p.Det1App = tdaNone;
  p.Det3App = tdaLevel;
  p.Det3Level = 7;
  p.Det5App = tdaOperational;
  f->LoadPack(&p);
  EXPECT_TRUE(f->edt_Level[0]->Enabled());
  EXPECT_TRUE(f->edt_Level[3]->Enabled());
  EXPECT_FALSE(f->edt_Level[5]->Enabled());
  TTBLCnvPack back;
  f->SavePack(&back);
  // Levels are compared for details without a chosen level too: a disabled row must not come back
  // with another level than it was loaded with.
  for (int n = 1; n <= 5; ++n) {
    TTBLChoice a, b;
    p.GetDetChoice(n, a);
    back.GetDetChoice(n, b);
    EXPECT_EQ(a.App, b.App) << n;
    EXPECT_EQ(a.Level, b.Level) << n;
  }
  EXPECT_EQ(back.AccApp, taaLevel);
  EXPECT_EQ(back.AccLevel, 3);
}

TEST(TBLRuleDlg, TypedWildcardsAreStoredInSQLFormAndARangeMustBeInOrder) {
  TOwnedCollection<TTBLRule> rules(nullptr);
  TTBLRule* rule = rules.Add();
  // The stored form uses _ and %, the dialog shows ? and *. So "5_%" must appear as "5?*" and,
  // left untouched, be stored as "5_%" again.
  rule->Det2CodePat = QStringLiteral("5_%");
  // The steps answer the modal windows in the order they come up. A refused OK leaves the dialog
  // open, so the message is answered next and the step after it works on the same dialog.
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TTBLRuleDlg*>(f);
        EXPECT_EQ(d->Caption(), fa("تعريف يک قانون تراز آزمايشي"));
        EXPECT_EQ(d->Codes->CodePats[2]->GetCleanText(), "5?*");
        // Ties the array index to the component name: index 3 is detail 3, as index 0 is the
        // account.
        EXPECT_EQ(d->Codes->FindComponent(QStringLiteral("edt_Det3EndCode")), d->Codes->EndCodes[3]);
        // As numbers, 30 to 201 would be a proper range. Codes are compared as text and "3" comes
        // after "2", so OK has to refuse it.
        d->Codes->StCodes[3]->SetCode(QStringLiteral("30"));
        d->Codes->EndCodes[3]->SetCode(QStringLiteral("201"));  // "30" sorts after "201"
        d->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TTBLRuleDlg*>(f);
        d->Codes->EndCodes[3]->SetCode(QString());  // a start alone passes
        d->Codes->CodePats[0]->SetText(QStringLiteral("1*"));
        choose(d->PackFrame, 1, 1);
        d->PackFrame->edt_Level[1]->SetAsInteger(2);
        d->btn_OK->Click();
      });
  EXPECT_EQ(TTBLRuleDlg::Execute(rule), mrOk);
  // One message in all: the first OK was refused with the row's caption, the second passed.
  EXPECT_EQ(steps.Messages, QStringList{fa(SMLBalBadCodeRange).arg(fa("تفصيلي 3"))});
  EXPECT_EQ(rule->AccCodePat, "1%");
  EXPECT_EQ(rule->Det3StCode, "30");
  EXPECT_EQ(rule->Det3EndCode, QString());
  EXPECT_EQ(rule->Det2CodePat, "5_%");
  EXPECT_EQ(rule->CnvPack()->Det1App, tdaLevel);
  EXPECT_EQ(rule->CnvPack()->Det1Level, 2);
}

TEST(TBLDefDlg, AnEmptyNameIsRefusedAndTheNameAndPackAreSaved) {
  DefHolder d;
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* dlg = static_cast<TTBLDefDlg*>(f);
        EXPECT_EQ(dlg->Caption(), fa("تعريف يک تراز آزمايشي جامع"));
        // The new definition has no name yet, so this OK must bring the message and leave the
        // dialog open for the third step.
        dlg->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* dlg = static_cast<TTBLDefDlg*>(f);
        dlg->edt_DefName->SetText(fa("تراز پروژهها"));
        choose(dlg->PackFrame, 0, 1);
        dlg->btn_OK->Click();
      });
  ASSERT_TRUE(TTBLDefDlg::Execute(d.def));
  EXPECT_EQ(steps.Messages, QStringList{fa(STBLDefNoName)});
  EXPECT_EQ(d.def->DefName, fa("تراز پروژهها"));
  EXPECT_EQ(d.def->CnvPack()->AccApp, taaGeneral);
}

TEST(TBLDefDlg, ANewRuleStartsFromThePackAsShownAndCancellingTheListKeepsTheRules) {
  DefHolder d;
  d.def->DefName = QStringLiteral("x");
  TTBLRule* kept = d.def->Rules()->Add();
  // Marks the rule that was there first, so it can be told from the added ones at the end.
  kept->AccStCode = QStringLiteral("9");
  auto rulesDlg = [](TCustomForm* f) { return static_cast<TTBLRulesDlg*>(f); };
  ModalSteps steps;
  // The dialogs are nested: the definition opens the rule list, the list opens a rule, and closing
  // one returns to the one below. Each step must match the window on top at that moment, so a step
  // added or dropped shifts all later casts to the wrong dialog.
  steps
      .Then([](TCustomForm* f) {
        auto* dlg = static_cast<TTBLDefDlg*>(f);
        // Detail 4 taken at level 3, not confirmed yet.
        choose(dlg->PackFrame, 4, 1);
        dlg->PackFrame->edt_Level[4]->SetAsInteger(3);
        dlg->btn_Rules->Click();
      })
      .Then([&](TCustomForm* f) {
        auto* r = rulesDlg(f);
        EXPECT_EQ(r->RulesFrame->LocalCDS()->RecordCount(), 1);
        EXPECT_EQ(r->RulesFrame->LocalCDS()->FieldByName(QStringLiteral("fld_Conds"))->AsString(), fa("كد حساب از 9"));
        r->RulesFrame->btn_Add->Click();
      })
      .Then([](TCustomForm* f) {
        auto* rule = static_cast<TTBLRuleDlg*>(f);
        // The item index of a detail's combo equals its enum value. The definition itself does not
        // have this choice yet, so the value can only have come from the open dialog.
        EXPECT_EQ(rule->PackFrame->cb_App[4]->ItemIndex(), tdaLevel);
        EXPECT_EQ(rule->PackFrame->edt_Level[4]->GetAsInteger(), 3);
        // This code marks the rule that will be cancelled with the list. It is looked for again
        // after the last OK.
        rule->Codes->StCodes[1]->SetCode(QStringLiteral("10"));
        rule->btn_OK->Click();
      })
      .Then([&](TCustomForm* f) {
        auto* r = rulesDlg(f);
        TClientDataSet* cds = r->RulesFrame->LocalCDS();
        EXPECT_EQ(cds->RecordCount(), 2);
        // The new rule is appended, so it stands last with order 2. Its text joins the untouched
        // defaults, account and detail 1 operational, with detail 4 at level 3.
        cds->Last();
        EXPECT_EQ(cds->FieldByName(QStringLiteral("fld_Order"))->AsInteger(), 2);
        EXPECT_EQ(cds->FieldByName(QStringLiteral("fld_Contents"))->AsString(),
                  fa("اخذ تراز از: حساب عملياتي • تفصيلي 1 عملياتي • تفصيلي 4 سطح 3 "));
        // The rule itself was confirmed, but the list was not: its rows are a local copy, and
        // cancelling must drop the added one.
        r->btn_Cancel->Click();
      })
      .Then([](TCustomForm* f) { static_cast<TTBLDefDlg*>(f)->btn_Rules->Click(); })
      .Then([&](TCustomForm* f) { rulesDlg(f)->RulesFrame->btn_Add->Click(); })
      .Then([](TCustomForm* f) { static_cast<TTBLRuleDlg*>(f)->btn_OK->Click(); })
      .Then([&](TCustomForm* f) { rulesDlg(f)->btn_OK->Click(); })
      .Then([](TCustomForm* f) { static_cast<TTBLDefDlg*>(f)->btn_OK->Click(); });
  ASSERT_TRUE(TTBLDefDlg::Execute(d.def));
  // The cancelled list left one rule; the confirmed one added the second.
  ASSERT_EQ(d.def->Rules()->Count(), 2);
  EXPECT_EQ(d.def->Rules()->Items(0)->AccStCode, "9");
  // An empty start code shows that this is the rule from the second visit, not the cancelled one
  // with "10".
  EXPECT_EQ(d.def->Rules()->Items(1)->Det1StCode, QString());
  EXPECT_EQ(d.def->Rules()->Items(1)->CnvPack()->Det4App, tdaLevel);
  // The definition's own pack takes the level only now, through the OK of its dialog.
  EXPECT_EQ(d.def->CnvPack()->Det4Level, 3);
}
