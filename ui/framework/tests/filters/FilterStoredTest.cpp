// Condition sets stored, listed, opened and deleted through the application
// object, in process and over HTTP, on both backends.
#include "CDSFrameFixture.h"
#include "ModalSteps.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/FilterSelectDlg.h"

namespace {

const QString kSaved = QString::fromUtf8("مجموعه شرايط براي استفادههاي بعدي در سيستم ذخيره شد.");

// Dialogs and messages that a call opens are answered by a ModalSteps queue, filled before the
// call. rows reads the table directly, so a test can tell what was really stored.
class FilterStoredTest : public CDSFrameTest {
 protected:
  // Makes an empty filter for the given report group. defs keeps it and releases it with Free when
  // the test object goes, so tests don't free what they get from here.
  TFilterDef* make(int kind) {
    TFilterDef* f = Create<TFilterDef>(nullptr);
    defs.emplace_back(f, [](TFilterDef* d) { d->Free(); });
    f->Kind = kind;
    return f;
  }
  static TFilterCond* add(TFilterDef* f, const char* field, TFilterOperator op, const QString& value) {
    TFilterCond* c = f->Conds()->Add();
    c->FieldName = QString::fromLatin1(field);
    c->Operator = op;
    c->CondStr = value;
    c->InfStr = value;
    return c;
  }
  int rows() { return scalar(QStringLiteral("select count(*) from _FilterDefs")); }
  std::vector<std::unique_ptr<TFilterDef, void (*)(TFilterDef*)>> defs;
};

// The name typed into the input query.
ModalSteps::Step typeName(const QString& name) {
  return [name](TCustomForm* f) {
    dynamic_cast<TEdit*>(f->FindComponent(QStringLiteral("Edit")))->SetText(name);
    f->SetModalResult(mrOk);
  };
}

TEST_P(FilterStoredTest, SavedAgainOpenedListedAndDeleted) {
  TFilterDef* f = make(20);
  // Holds both kinds of quote, markup characters and something already escaped: decoding once too
  // often, or leaving out an escape, would change it on the way to storage and back.
  const QString odd = QStringLiteral("& < &amp;lt; ' \"");
  add(f, "s", foEQ, odd)->InfFieldDesc = QString::fromUtf8("نام ") + odd;
  add(f, "i", foOneOf, QStringLiteral("1,2"))->CondOp = coOr;
  {
    ModalSteps steps;
    steps.Then(typeName(QString::fromUtf8("شرايط ") + odd)).Answer(mrOk);
    EXPECT_TRUE(f->SaveStoredAs());
    EXPECT_EQ(steps.Messages, QStringList{kSaved});
  }
  const int key = f->Key;
  ASSERT_GT(key, 0);
  EXPECT_EQ(f->Desc, QString::fromUtf8("شرايط ") + odd);
  {
    // Saved again: the same row.
    ModalSteps steps;
    // Now that the filter has a key and a name, no name is asked for; the one step answers the
    // message.
    steps.Answer(mrOk);
    f->Conds()->Items(1)->CondStr = QStringLiteral("3");
    f->SaveStored();
  }
  EXPECT_EQ(f->Key, key);
  EXPECT_EQ(rows(), 1);

  TStringList list;
  app->ListFilterSets(20, list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0], f->Desc);
  // The list still holds the entry from group 20, so a count of 0 also shows that the call clears
  // it first.
  app->ListFilterSets(21, list);
  EXPECT_EQ(list.Count(), 0);

  TFilterDef* g = make(20);
  g->LoadStored(key);
  EXPECT_EQ(g->Key, key);
  EXPECT_EQ(g->Desc, f->Desc);
  ASSERT_EQ(g->Conds()->Count(), 2);
  EXPECT_EQ(g->Conds()->Items(0)->CondStr, odd);
  EXPECT_EQ(g->Conds()->Items(0)->InfFieldDesc, f->Conds()->Items(0)->InfFieldDesc);
  EXPECT_EQ(g->Conds()->Items(1)->CondStr, QStringLiteral("3"));
  EXPECT_EQ(g->Conds()->Items(1)->CondOp, coOr);

  // Another report group's set is not loaded.
  TFilterDef* other = make(21);
  // This condition would be lost if a refused load changed anything: the group has to be checked
  // before the filter is overwritten.
  add(other, "x", foEQ, QStringLiteral("kept"));
  try {
    other->LoadStored(key);
    ADD_FAILURE() << "loaded";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("اين مجموعه شرايط مربوط به گروه ديگري از گزارشهاي سيستم است."));
  }
  EXPECT_EQ(other->Key, -1);
  EXPECT_EQ(other->Conds()->Items(0)->CondStr, QStringLiteral("kept"));

  app->DeleteFilterSet(key);
  EXPECT_EQ(rows(), 0);
  // The key no longer exists. As with the wrong group, the failed load leaves the conditions g
  // already had.
  EXPECT_THROW(g->LoadStored(key), Exception);
  EXPECT_EQ(g->Conds()->Count(), 2);
}

TEST_P(FilterStoredTest, RefusalsComeBeforeAnyRequest) {
  TFilterDef* f = make(20);
  try {
    f->SaveStored();
    ADD_FAILURE() << "saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("ذخيره مجموعه خالي ميسر نيست."));
  }
  add(f, "s", foEQ, QStringLiteral("x"));
  {
    ModalSteps steps;
    steps.Then(typeName(QString()));
    try {
      f->SaveStoredAs();
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8("نام مجموعه شرايط تعيين نشده است."));
    }
  }
  {
    ModalSteps steps;
    // Cancelling is no error: the call returns false, unlike an empty name, which raises.
    steps.Then([](TCustomForm* form) { form->SetModalResult(mrCancel); });
    EXPECT_FALSE(f->SaveStoredAs());
  }
  // The largest text that may be stored, and one character more (long
  // strings are written in pieces, so the length is found by search).
  TFilterCond* c = f->Conds()->Items(0);
  // Measures by changing the condition: CondStr keeps the length last tried, so the search has to
  // call this once more with the length it settles on.
  auto sizeWith = [&](int n) {
    c->CondStr = QString(n, QLatin1Char('x'));
    return f->ToStoredText().size();
  };
  bool found = false;
  // One more x can add several characters to the stored text where a new piece begins, so with
  // some paddings the size jumps over the limit. Lengthening InfStr shifts the total until one
  // length gives the limit exactly and the next gives one more.
  for (int extra = 0; extra < 64 && !found; ++extra) {
    c->InfStr = QString(extra, QLatin1Char('y'));
    int lo = 0, hi = MaxFilterSetTextLength;  // sizeWith(lo) <= max < sizeWith(hi)
    // Stops with hi equal to lo + 1, so lo is the longest operand that still fits.
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      (sizeWith(mid) <= MaxFilterSetTextLength ? lo : hi) = mid;
    }
    found = sizeWith(lo) == MaxFilterSetTextLength && sizeWith(lo + 1) == MaxFilterSetTextLength + 1;
    sizeWith(lo);
  }
  ASSERT_TRUE(found);
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->WriteStored(true);
  }
  const int key = f->Key;
  // The search has shown that this one x costs exactly one character of stored text.
  c->CondStr += QLatin1Char('x');
  ASSERT_EQ(f->ToStoredText().size(), MaxFilterSetTextLength + 1);
  try {
    f->WriteStored(true);
    ADD_FAILURE() << "saved";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("مجموعه شرايط بسيار بزرگ است. ذخيرهسازي ميسر نيست."));
  }
  EXPECT_EQ(f->Key, key);
  EXPECT_EQ(rows(), 1);
}

// Sets written by older versions: text kinds and the value test become
// operators.
TEST_P(FilterStoredTest, OlderSetsOpenInTheirCurrentForm) {
  const QString dfm = QStringLiteral(
      "object FilterDef: TFilterDef\r\n  Conds = <\r\n    item\r\n      Kind = fkFree\r\n      FieldName = 'a'\r\n"
      "    end\r\n    item\r\n      Kind = fkStartOnly\r\n      FieldName = 'b'\r\n    end\r\n    item\r\n"
      "      CondExists = True\r\n      FieldName = 'c'\r\n    end>\r\nend");
  // Inserted by SQL so that the row holds exactly the old form, without passing through the
  // present writer.
  conn->execute(QStringLiteral("insert into _FilterDefs (frd_Kind, frd_Desc, frd_Dfm) values (9, 'old', ?)"),
                {DbValue(dfm)});
  TFilterDef* f = make(9);
  ModalSteps steps;
  // Picks the set by a double click on the list. A failed ASSERT_NE leaves just this step, not the
  // test.
  steps.Then([](TCustomForm* form) {
    auto* dlg = dynamic_cast<TFilterSelectDlg*>(form);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->lb_FilterDefs->Count(), 1);
    dlg->lb_FilterDefsDblClick(nullptr);
  });
  ASSERT_TRUE(f->OpenStored());
  EXPECT_EQ(f->Desc, QStringLiteral("old"));
  ASSERT_EQ(f->Conds()->Count(), 3);
  EXPECT_EQ(f->Conds()->Items(0)->Operator, foContains);
  EXPECT_EQ(f->Conds()->Items(1)->Operator, foStartsWith);
  EXPECT_EQ(f->Conds()->Items(2)->Operator, foNotNull);
  EXPECT_EQ(f->Conds()->Items(2)->Kind, fkAccurate);
}

// Deleting the last set closes the choice as cancelled: nothing opens.
TEST_P(FilterStoredTest, DeletingTheLastSetInTheChoiceOpensNothing) {
  TFilterDef* f = make(5);
  add(f, "s", foEQ, QStringLiteral("x"));
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    f->WriteStored(true);
  }
  TFilterDef* g = make(5);
  add(g, "keep", foEQ, QStringLiteral("y"));
  ModalSteps steps;
  // The question about deleting opens while the choice dialog is still up, so its answer is queued
  // second.
  steps.Then([](TCustomForm* form) { dynamic_cast<TFilterSelectDlg*>(form)->btn_DeleteClick(nullptr); })
      .Answer(mrYes);
  EXPECT_FALSE(g->OpenStored());
  EXPECT_EQ(g->Conds()->Items(0)->FieldName, QStringLiteral("keep"));
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8("تاييد حذف مجموعه شرايط تحت مكاننما.")});
  try {
    // No further step is queued: with no set left in the group, the call raises instead of
    // offering an empty choice.
    g->OpenStored();
    ADD_FAILURE() << "opened";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("هيچ مجموعه شرايطي براي انتخاب وجود ندارد."));
  }
}

VIVUR_CDSFRAME_ROADS(FilterStoredTest);

}  // namespace
