// The voucher editor's three small dialogs: the copy confirmation, the
// batch of accounts (with the account sets of a server on both backends,
// in process and over vivur-server) and the number entry with its bounds.
#include "accounting/accounts/ui/AccSetListCDSFrame.h"
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/ArtMultiAccDlg.h"
#include "accounting/vouchers/ui/ConfirmArtCopyDlg.h"
#include "accounting/vouchers/ui/GetNumDlg.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// ---- the number entry ----

TEST(GetNumDlg, RefusesValuesOutsideItsBounds) {
  // An empty refusal in the table means the value passes. Expected texts come from the same
  // message constants as the dialog's, so a change of wording does not break the cases.
  const QString between = FormatV(u(SGetNumBetween), 1, 50);
  struct Case {
    int value, minValue, maxValue;
    QString refusal;
  } cases[] = {
      {0, 1, 50, between},  // an empty entry reads as 0
      {51, 1, 50, between},
      {1, 1, 50, QString()},
      {50, 1, 50, QString()},
      {0, 0, 0, QString()},
      {-7, 0, 0, QString()},
      {2, 3, 0, FormatV(u(SGetNumAtLeast), 3)},
      {9, 0, 8, FormatV(u(SGetNumAtMost), 8)},
      {8, 0, 8, QString()},
  };
  // A bound of 0 limits only when the other one does: -7 passes in 0..0, 2 in 3..0 is refused as
  // below 3 rather than above 0, and 9 in 0..8 only for its upper bound.
  for (const Case& c : cases)
    EXPECT_EQ(TGetNumDlg::CheckBounds(c.value, c.minValue, c.maxValue), c.refusal)
        << c.value << " in " << c.minValue << ".." << c.maxValue;
}

// The steps answer the modal windows in turn: OK on 51 brings the refusal message, mrOk closes
// that message alone, and the second Then finds the same dialog with 51 still in it.
TEST(GetNumDlg, ARefusedNumberKeepsTheDialogOpen) {
  int n = 3;
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TGetNumDlg*>(f);
        EXPECT_EQ(d->Caption(), QStringLiteral("repeat"));
        // The empty label passed below makes the dialog fall back to its default label.
        EXPECT_EQ(d->lbl_Num->Caption(), u(SGetNumDefaultLabel));
        EXPECT_EQ(d->edt_Num->GetAsInteger(), 3);
        d->edt_Num->SetAsInteger(51);
        d->btn_OK->Click();
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) {
        auto* d = static_cast<TGetNumDlg*>(f);
        EXPECT_EQ(d->edt_Num->GetAsInteger(), 51) << "the entry is kept";
        d->edt_Num->SetAsInteger(50);
        d->btn_OK->Click();
      });
  // The upper bound comes before the lower one here, the reverse of CheckBounds(value, min, max).
  ASSERT_TRUE(ExecGetNumDlg(n, QStringLiteral("repeat"), QStringLiteral("message"), QString(), 50, 1));
  EXPECT_EQ(n, 50);
  // Exactly one message: the second OK, on 50, passes at the upper bound itself.
  EXPECT_EQ(steps.Messages, QStringList{FormatV(u(SGetNumBetween), 1, 50)});
}

TEST(GetNumDlg, CancelLeavesTheNumber) {
  int n = 4;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = static_cast<TGetNumDlg*>(f);
    EXPECT_EQ(d->lbl_Num->Caption(), QStringLiteral("count: "));
    // 99 lies outside 1..50, yet no answer to a refusal is queued: Cancel is expected to close
    // without the bounds being checked.
    d->edt_Num->SetAsInteger(99);
    d->btn_Cancel->Click();
  });
  EXPECT_FALSE(ExecGetNumDlg(n, QStringLiteral("c"), QStringLiteral("m"), QStringLiteral("count: "), 50, 1));
  EXPECT_EQ(n, 4);
}

// ---- the copy confirmation ----

TEST(ConfirmArtCopy, AnEmptyDescriptionIsNeverCopied) {
  // The flags start opposite to what is expected at the end, so both results must have been
  // written by the call.
  bool copyDesc = true, reverse = false;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = static_cast<TConfirmArtCopyDlg*>(f);
    // copyDesc comes in as true, but the empty description both clears and disables the box.
    EXPECT_FALSE(d->cb_CopyArtDesc->Enabled());
    EXPECT_FALSE(d->cb_CopyArtDesc->Checked());
    EXPECT_EQ(d->lbl_ArtNum->Caption(), QStringLiteral("12"));
    EXPECT_EQ(d->lbl_ArtKey_X->Caption(), QStringLiteral("345"));
    EXPECT_EQ(d->lbl_TransCount->Caption(), QStringLiteral("7"));
    // The date is shown in the Persian calendar: 20 March 2024 is the first day of 1403.
    EXPECT_EQ(d->lbl_ArtDate->Caption(), QStringLiteral("1403/01/01"));
    d->cb_Reverse->SetChecked(true);
    d->btn_OK->Click();
  });
  ASSERT_TRUE(ConfirmArtCopy(12, 345, QString(), copyDesc, reverse, 7, EncodeDate(2024, 3, 20)));
  EXPECT_FALSE(copyDesc);
  EXPECT_TRUE(reverse);
}

// Both boxes are flipped before Cancel, so flags that are still true show that the dialog writes
// its results back only on OK.
TEST(ConfirmArtCopy, TheFlagsStartAsTheyCameAndCancelKeepsThem) {
  bool copyDesc = true, reverse = true;
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = static_cast<TConfirmArtCopyDlg*>(f);
    EXPECT_TRUE(d->cb_CopyArtDesc->Enabled());
    EXPECT_TRUE(d->cb_CopyArtDesc->Checked());
    EXPECT_TRUE(d->cb_Reverse->Checked());
    d->cb_CopyArtDesc->SetChecked(false);
    d->cb_Reverse->SetChecked(false);
    d->btn_Cancel->Click();
  });
  EXPECT_FALSE(ConfirmArtCopy(1, 2, QStringLiteral("desc"), copyDesc, reverse, 1, EncodeDate(2024, 3, 20)));
  EXPECT_TRUE(copyDesc);
  EXPECT_TRUE(reverse);
}

// ---- the batch of accounts ----

class ArtMultiAcc : public AccAppServerTest {
 protected:
  static void SetUpTestSuite() {
    ServerSchema::registerFunctions();
    RegisterAccountsDDModules();
    CreateDDModules(nullptr);
  }
  // The dialog is freed before the base fixture takes down what it was opened on. A test that
  // frees dlg itself must null it, or it would be freed twice.
  void TearDown() override {
    if (dlg)
      dlg->Free();
    dlg = nullptr;
    AccAppServerTest::TearDown();
  }
  // Returns the key of the new set as the highest one, which holds only while nothing else inserts
  // sets in between. The order decides the set's place in the dialog's list.
  int set(const char* name, int order) {
    conn->execute(QStringLiteral("insert into _AccSets (as_Name, as_Order) values (?, ?)"),
                  {DbValue(QString::fromUtf8(name)), DbValue(order)});
    return conn->scalar(QStringLiteral("select max(as_Key) from _AccSets")).toInt();
  }
  // Overwrites dlg without freeing the former one, so a test that opens several dialogs frees each
  // first. SetChoices takes the texts in the reverse order: pattern, search text, end, start.
  void open(int kind, int setKey = 0, const QString& st = QString(), const QString& end = QString(),
            const QString& srch = QString(), const QString& pat = QString()) {
    dlg = Create<TArtMultiAccDlg>(nullptr);
    dlg->SetChoices(false, kUserDept, setKey, QStringLiteral("other"), QStringLiteral("desc"), pat, srch, end, st, true,
                    kind);
  }
  // The close check's refusal; empty when the choices pass.
  QString refusal() {
    // Calls the check directly instead of clicking OK, so the refusal arrives as an exception and
    // no message box has to be answered.
    try {
      dlg->TheFrame->CheckInput();
    } catch (const Exception& e) {
      return e.message();
    }
    return QString();
  }
  TArtMultiAccDlg* dlg = nullptr;
};

TEST_P(ArtMultiAcc, TheInputCheckOfEachKind) {
  const QString notSet = FormatV(u(SMultiAccNotSet), u("عبارت جستجو در نام حساب "));
  // "2".."10" is refused because as text "2" sorts after "10". The account set kind is refused
  // because this test inserts no set, so there is nothing to choose.
  struct Case {
    const char* what;
    int kind;
    const char *st, *end, *srch, *pat;
    QString refusal;
  } cases[] = {
      {"a range compared as text", makRange, "2", "10", "", "", u(SMultiAccBadRange)},
      {"a range without its end", makRange, "2", "", "", "", QString()},
      {"equal ends", makRange, "10", "10", "", "", QString()},
      {"no name search text", makNameSearch, "", "", "", "", notSet},
      {"a name search text", makNameSearch, "", "", "بانك", "", QString()},
      {"no code pattern", makCodePattern, "", "", "", "", FormatV(u(SMultiAccNotSet), u("الگوي كد حساب"))},
      {"no account set defined", makAccSet, "", "", "", "", u(SMultiAccNoSet)},
  };
  for (const Case& c : cases) {
    open(c.kind, 0, QString::fromUtf8(c.st), QString::fromUtf8(c.end), QString::fromUtf8(c.srch),
         QString::fromUtf8(c.pat));
    EXPECT_EQ(refusal(), c.refusal) << c.what;
    dlg->Free();
    dlg = nullptr;
  }
}

TEST_P(ArtMultiAcc, EachKindEnablesItsOwnControls) {
  open(makRange);
  TArtMultiAccFrame* f = dlg->TheFrame;
  // The position in this list is the item index in rg_Kind, so the groups must stay in the order
  // of the kinds: range, name search, code pattern, account set.
  const std::vector<std::vector<TControl*>> byKind = {{f->lbl_StCode, f->edt_StCode, f->lbl_EndCode, f->edt_EndCode},
                                                      {f->lbl_NameSrchStr, f->edt_NameSrchStr},
                                                      {f->lbl_CodeSrchStr, f->edt_CodeSrchStr},
                                                      {f->lbl_SetName, f->cb_Set, f->btn_Set}};
  // Every group is checked under every kind, 16 combinations; going through the kinds on one
  // dialog also shows that the group enabled before is switched off again.
  for (int kind = 0; kind < 4; ++kind) {
    f->rg_Kind->SetItemIndex(kind);
    for (int other = 0; other < 4; ++other)
      for (TControl* c : byKind[size_t(other)])
        EXPECT_EQ(c->Enabled(), other == kind) << c->Name().toStdString() << " under kind " << kind;
  }
}

TEST_P(ArtMultiAcc, ChoicesComeBackWithTheirPatternsAndTheSetOnlyForKind3) {
  const int banks = set("بانکها", 1);
  const int cash = set("نقد", 2);
  // A set key is given although the kind is the code pattern: the set is still preselected in the
  // list, but GetChoices must not report it.
  open(makCodePattern, cash, QString(), QString(), QString(), QStringLiteral("1%"));
  // The user's wildcards become those of SQL LIKE: * turns into % and ? into _, so "1*0?" comes
  // back as "1%0_".
  dlg->TheFrame->edt_CodeSrchStr->SetText(QStringLiteral("1*0?"));
  // Start values that no correct answer contains: 99 and "kept" must survive the first GetChoices,
  // while -1 must be replaced by the kind.
  int kind = -1, setKey = 99;
  bool byName = false;
  QString setName = QStringLiteral("kept"), other, desc, pat, srch, end, st;
  dlg->GetChoices(kind, byName, setName, setKey, other, desc, pat, srch, end, st);
  EXPECT_EQ(kind, makCodePattern);
  EXPECT_TRUE(byName);
  EXPECT_EQ(pat, QStringLiteral("1%0_"));
  EXPECT_EQ(setKey, 99);
  EXPECT_EQ(setName, QStringLiteral("kept"));
  EXPECT_EQ(desc, QStringLiteral("desc"));
  EXPECT_EQ(other, QStringLiteral("other"));
  // The given set is chosen among the sets in their order.
  ASSERT_EQ(dlg->TheFrame->cb_Set->Items()->Count(), 2);
  EXPECT_EQ(dlg->TheFrame->cb_Set->ItemIndex(), 1);
  // With the kind switched to the account set, the same call now does write the key and name of
  // the selected set.
  dlg->TheFrame->rg_Kind->SetItemIndex(makAccSet);
  dlg->GetChoices(kind, byName, setName, setKey, other, desc, pat, srch, end, st);
  EXPECT_EQ(setKey, cash);
  EXPECT_EQ(setName, u("نقد"));
  EXPECT_NE(banks, cash);
}

// The set button: the set the picker returns is chosen; a cancelled
// picker leaves the set chosen before.
TEST_P(ArtMultiAcc, TheSetButtonChoosesThePickersSet) {
  set("الف", 1);
  const int second = set("ب", 2);
  const int third = set("پ", 3);
  open(makAccSet, second);
  TArtMultiAccFrame* f = dlg->TheFrame;
  {
    // Each click has its own ModalSteps in its own block, so the answers of one picker cannot run
    // into the next.
    ModalSteps steps;
    steps.Then([&](TCustomForm* form) {
      auto* list = dynamic_cast<TSetListCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
      ASSERT_TRUE(list);
      EXPECT_TRUE(list->btn_Select->Visible());
      ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("as_Key"), third));
      list->btn_SelectClick(nullptr);
    });
    f->btn_SetClick(f->btn_Set);
  }
  // Compares the key behind the selected item, not its position, so the check does not depend on
  // how the list is sorted.
  EXPECT_EQ(LookupKeyOf(f->cb_Set->Items(), f->cb_Set->ItemIndex()), third);
  {
    ModalSteps steps;
    // The third set is selected at this point, so it is the third, not the second the dialog
    // opened with, that must survive the cancel.
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    f->btn_SetClick(f->btn_Set);
  }
  EXPECT_EQ(LookupKeyOf(f->cb_Set->Items(), f->cb_Set->ItemIndex()), third);
}

// With neither right the refusal comes before any picker opens, hence no modal steps are queued
// for it. With the view right alone the picker opens read-only but can still select.
TEST_P(ArtMultiAcc, TheSetPickerNeedsARightOfTheSets) {
  withoutFacilities({FacAccSetDefine, FacAccSetView});
  int key = 0;
  try {
    SelectAccSet(key);
    ADD_FAILURE() << "no refusal";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.message().startsWith(u(SNoAccSetRights) + QStringLiteral("\r\r"))) << e.message().toStdString();
  }
  // Names the define right alone and expects the picker to open, so this list replaces the former
  // one and the view right counts again.
  withoutFacilities({FacAccSetDefine});
  const int only = set("تنها", 1);
  ModalSteps steps;
  steps.Then([](TCustomForm* form) {
    auto* list = dynamic_cast<TSetListCDSFrame*>(static_cast<TFloatChildForm*>(form)->Frame);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->DynCDS->ReadOnly) << "viewing alone";
    list->btn_SelectClick(nullptr);
  });
  ASSERT_TRUE(SelectAccSet(key));
  EXPECT_EQ(key, only);
}

}  // namespace

// gtest runs TEST_P cases only for instantiated parameters. The number entry and copy confirmation
// tests are plain TEST cases, need no server and run once.
VIVUR_ACC_ROADS(ArtMultiAcc);
