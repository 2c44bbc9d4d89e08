// The tag screens on both backends, in process and over vivur-server: one
// tag's dialog with its checks, entries and read-only rule; the
// definitions dialog saving before it closes (a refused save keeps it open
// and the definitions in use unchanged), never over a stored text it could
// not read unless the user says so; and the list frame's exchange files.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/ATTagsDefDlg.h"
#include "accounting/accounts/ui/SelectAccTagsByPatDlg.h"
#include "accounting/accounts/ui/AccTreeBaseCDSFrame.h"
#include "accounting/accounts/ui/RepFuncs.h"
#include "ui/framework/WaitForm.h"
#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "core/DataDef.h"
#include "ui/framework/SortDef.h"
#include "controls/ZfdBaseEdit.h"
#include "client/ui/ATTagsDef.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ValEdit.h"
#include "client/ui/XMLFileDlg.h"
#include "platform/xml/DOMDocument.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

namespace {

QString fa(const char* s) { return QString::fromUtf8(s); }

// The tests drive the dialogs without showing them: they set controls, call the handlers and read
// the result. Three sets of definitions have to be kept apart here: the working tags inside a
// dialog, the definitions the application uses, and the text stored in the database.
class TagsScreens : public AccountsTest {
 protected:
  template <class T>
  struct Owned {
    T* p;
    ~Owned() { p->Free(); }
    T* operator->() const { return p; }
  };
  Owned<TATTagDlg> tagDlg() { return {Create<TATTagDlg>(nullptr)}; }
  // Kind 0 loads the account tags and kind 1 the line tags. Both kinds end up in the same stored
  // text, so saving one dialog writes over what the other has saved.
  Owned<TATTagsDefDlg> defsDlg(int kind) {
    Owned<TATTagsDefDlg> d{Create<TATTagsDefDlg>(nullptr)};
    d->LoadTags(kind);
    return d;
  }
  // The close check of the definitions dialog as its OK runs it.
  bool closeWithOk(TATTagsDefDlg* d) {
    // The close check looks at the modal result, so it is set first. FormCloseQuery answers
    // through canClose, which starts as true and is cleared when the dialog has to stay open.
    d->SetModalResult(mrOk);
    bool canClose = true;
    d->FormCloseQuery(d, canClose);
    return canClose;
  }
  // Account tag 4 with entries 1 and 12, shown as number and name, through
  // the tag dialog into the definitions dialog's working tags.
  void defineColour(TATTagsDefDlg* d) {
    auto t = tagDlg();
    // The third argument tells whether the tag is a line tag; false goes with the account tags.
    t->LoadTag(d->WorkingTags()->GetTag(4), 4, false, app->TagsDef());
    t->cb_Enabled->SetChecked(true);
    // Ticking the switch from code is followed by UpdateControls, which enables the other controls
    // to match it.
    t->UpdateControls();
    t->edt_Desc->SetText(fa("رنگ"));
    t->cb_IncludeNum->SetChecked(true);
    t->cb_PickListHasNumName->SetChecked(true);
    t->AddEntry("1", fa("سفيد"));
    t->AddEntry("12", fa("سياه"));
    // A failed ASSERT returns from this helper only, so StoreTag is skipped but the calling test
    // goes on.
    ASSERT_EQ(t->CheckText(), QString());
    t->StoreTag(d->WorkingTags()->GetTag(4));
  }
  QString storedText() {
    // Finds the stored definitions by their class name. Before the first save there is no such
    // instance and the result is an empty string, which the refused save below relies on.
    return conn->scalar("select ins_Dfm from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                        "where cls_Name = 'TATTagsDef'")
        .toString();
  }
};

TEST_P(TagsScreens, TheTagDialogChecksAnEnabledTagOnly) {
  auto t = tagDlg();
  TATTagsDef* defs = app->TagsDef();
  t->LoadTag(defs->AccTags()->GetTag(2), 2, false, defs);
  EXPECT_EQ(t->Lbl_Tag->GetText(), fa("برچسب حساب شماره 2"));
  // The choice of a parallel tag belongs to line tags, so it is hidden for an account tag.
  EXPECT_FALSE(t->cb_ParallelTagNum->Visible());
  EXPECT_FALSE(t->edt_Desc->Enabled()) << "a disabled tag offers nothing but its switch";
  EXPECT_EQ(t->CheckText(), QString()) << "a disabled tag with no name and no display passes";
  t->cb_Enabled->SetChecked(true);
  t->cb_IncludePickList->SetChecked(false);
  t->UpdateControls();
  EXPECT_TRUE(t->edt_Desc->Enabled());
  // Entries can be added only while the pick list is ticked, whatever the state of the tag's own
  // switch.
  EXPECT_FALSE(t->btn_Add->Enabled());
  // The rows follow the order of the checks: the name first, then at least one of the two
  // displays, then at least one entry if the pick list is ticked. The last row passes without
  // entries because the tag is shown as a number alone. CheckText returns its message instead of
  // throwing, and an empty one means the tag may be stored.
  struct Step {
    const char* desc;
    bool num, pickList;
    const char* error;
  } steps[] = {
      {"", true, false, "نام برچسب تعيين نشده است."},
      {"x", false, false,
       "حداقل يکي از دو گزينه \"به صورت شماره قابل بازنمايي باشد\" يا \"به صورت فهرست انتخابي قابل بازنمايي باشد\" "
       "بايد علامت گذاري شده باشند."},
      {"x", false, true, "فهرست انتخابي حداقل بايد داراي يک گزينه باشد"},
      {"x", true, false, ""},
  };
  for (const Step& s : steps) {
    t->edt_Desc->SetText(fa(s.desc));
    t->cb_IncludeNum->SetChecked(s.num);
    t->cb_IncludePickList->SetChecked(s.pickList);
    EXPECT_EQ(t->CheckText(), fa(s.error)) << s.desc << s.num << s.pickList;
  }
}

TEST_P(TagsScreens, EntriesKeepUniqueNumbersAndTheirOrder) {
  auto t = tagDlg();
  TATTag* tag = app->TagsDef()->TransTags()->GetTag(5);
  t->LoadTag(tag, 5, true, app->TagsDef());
  // One item more than the 30 account tags. Index 9, chosen further down, is stored as
  // ParallelTagNum 9, so an index equals a tag number and item 0 is left for no tag.
  EXPECT_EQ(t->cb_ParallelTagNum->Items()->Count(), 31);
  t->cb_Enabled->SetChecked(true);
  t->cb_IncludePickList->SetChecked(true);
  t->UpdateControls();
  t->edt_Desc->SetText("t");
  t->AddEntry("3", "c");
  t->AddEntry("1", "a");
  try {
    t->AddEntry("3", "again");
    ADD_FAILURE() << "a repeated number was taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, fa(SDuplicateTagEntry));
  }
  // Entry 2 holds number 1 at this point. Giving it 3 would clash with entry 1, so the change is
  // refused, and the count below shows that neither refused call added anything.
  EXPECT_THROW(t->SetEntry(2, "3", "a"), Exception);
  EXPECT_EQ(t->EntryCount(), 2);
  t->MoveEntry(1, -1);  // nothing above the first
  // Entry 1/a moves above 3/c, and the selected row follows it to 1.
  t->MoveEntry(2, -1);
  EXPECT_EQ(t->vle_ValuePick->Row(), 1);
  // Entry 2 is now 3/c. It may keep its own number 3 while its text changes, since the check for
  // repeated numbers does not count the entry being edited.
  t->SetEntry(2, "3", "cc");
  t->cb_ParallelTagNum->SetItemIndex(9);
  t->StoreTag(tag);
  // Numbers and texts are stored as two lists matched by position: 1 with a, 3 with cc.
  EXPECT_EQ(tag->ValueList()->ToStringList(), (QStringList{"1", "3"}));
  EXPECT_EQ(tag->PickList()->ToStringList(), (QStringList{"a", "cc"}));
  EXPECT_EQ(tag->ParallelTagNum, 9);

  // Ctrl+Del asks, and deletes the current entry on yes.
  ModalSteps steps;
  steps.Answer(mrYes);
  // 46 is the virtual key code of Delete. The handler takes the key by reference and sets it to 0
  // once it has dealt with it, so that the focused control does not act on it as well.
  quint16 key = 46;
  t->FormKeyDown(nullptr, key, ssCtrl);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(t->EntryCount(), 1);
  t->cb_IncludePickList->SetChecked(false);
  t->UpdateControls();
  // 45 is Insert. With the pick list unticked its button is disabled, so the key has to come back
  // unchanged.
  key = 45;
  t->FormKeyDown(nullptr, key, ssCtrl);
  EXPECT_EQ(key, 45) << "a disabled button leaves the key alone";
}

TEST_P(TagsScreens, AnAccountTagDefinedByALineTagIsReadOnly) {
  TATTagsDef* defs = app->TagsDef();
  defs->TransTags()->GetTag(3)->Desc = "three";
  defs->TransTags()->GetTag(3)->ParallelTagNum = 7;
  defs->TransTags()->GetTag(9)->Desc = "nine";
  defs->TransTags()->GetTag(9)->ParallelTagNum = 7;
  // Carries the line tags' definitions over to the account tags they point to, so it has to run
  // after both tags are set. Tags 3 and 9 both point to account tag 7; the message below names
  // nine, so the later one wins.
  defs->CopyParallelTags();
  auto t = tagDlg();
  t->LoadTag(defs->AccTags()->GetTag(7), 7, false, defs);
  EXPECT_TRUE(t->ReadOnly());
  EXPECT_EQ(t->lbl_Parallel->GetText(),
            fa("اين برچسب متناظر با برچسب رخداد \"nine\" تعريف شده و به صورت مستقل قابل ويرايش نيست."));
  EXPECT_FALSE(t->btn_OK->Enabled());
  EXPECT_FALSE(t->cb_Enabled->Enabled());
  EXPECT_FALSE(t->edt_Desc->Enabled());
}

TEST_P(TagsScreens, TheDefinitionsDialogSavesBeforeItCloses) {
  auto d = defsDlg(0);
  EXPECT_EQ(d->TagsFrame->lbl_Local->GetText(), fa("برچسبهاي حساب"));
  // The grid has one row for each account tag, enabled or not, so a row number is also the tag
  // number; row 4 below is tag 4.
  EXPECT_EQ(d->TagsFrame->LocalCDS()->RecordCount(), 30);
  defineColour(d.p);
  // The helper changed the working tags directly, without the frame, so the frame's rows have to
  // be filled again before they show tag 4 as enabled.
  d->TagsFrame->LoadCollection(d->WorkingTags());
  d->TagsFrame->LocalCDS()->SetRecNo(4);
  EXPECT_EQ(d->TagsFrame->LocalCDS()->FieldByName("Enabled")->AsString(), fa("بله"));
  EXPECT_FALSE(app->TagsDef()->AccTags()->GetTag(4)->Enabled) << "nothing reaches the application before OK";
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    // On OK the dialog asks, stores the definitions and then puts them in use, so after this call
    // both the application and the stored text have tag 4.
    EXPECT_TRUE(closeWithOk(d.p));
    EXPECT_EQ(steps.Messages, QStringList{fa(SConfirmStoreTags)});
  }
  EXPECT_TRUE(app->TagsDef()->AccTags()->GetTag(4)->Enabled);
  EXPECT_TRUE(storedText().contains("PickListHasNumName = True"));
  // A new login reads them from the stored instance.
  TTestAccApp* other = second();
  other->ReloadTagsDef();
  // Tag 4 was defined to show number and name, so the value 12 is looked up among the entries and
  // comes out with both parts.
  EXPECT_EQ(other->TagsDef()->AccTags()->GetTag(4)->ValueToText(12), fa("12 - سياه"));
}

// A save the server refuses (the user lacks facility 1240) keeps the
// dialog open with its entries, and the definitions in use stay as they
// were.
TEST_P(TagsScreens, ARefusedSaveKeepsTheDialogOpenAndTheDefinitionsInUse) {
  auto d = defsDlg(0);
  defineColour(d.p);
  // The right is taken away only now, after the tag has been defined, so that the save is the step
  // that fails.
  withoutFacilities({1240});
  {
    ModalSteps steps;
    // Yes answers the question about saving, and mrOk dismisses the error message that the refused
    // save brings up.
    steps.Answer(mrYes).Answer(mrOk);
    EXPECT_FALSE(closeWithOk(d.p));
    EXPECT_EQ(steps.Messages.size(), 2);
  }
  EXPECT_TRUE(d->WorkingTags()->GetTag(4)->Enabled);
  EXPECT_FALSE(app->TagsDef()->AccTags()->GetTag(4)->Enabled);
  EXPECT_EQ(storedText(), QString());
  // "No" to the question keeps it open too.
  ModalSteps steps;
  steps.Answer(mrNo);
  EXPECT_FALSE(closeWithOk(d.p));
}

TEST_P(TagsScreens, AStoredTextThatCannotBeReadIsReplacedOnlyOnTheUsersWord) {
  auto d0 = defsDlg(0);
  // A good save comes first: it creates the stored instance that the update below then damages.
  defineColour(d0.p);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    ASSERT_TRUE(closeWithOk(d0.p));
  }
  // The text breaks off in the middle of a property, so reading it has to fail. It is written
  // straight to the table because the dialog would store a complete text.
  const QString broken = "object ATTagsDef: TATTagsDef\n  AccTags = <\n    item\n      Desc = ";
  conn->execute("update _orva_Instances set ins_Dfm = ? where ins_Name = 'Acc Trans Tags Def'", {DbValue(broken)});
  {
    // Reported once, naming the stored definition; a second reload is quiet.
    ModalSteps steps;
    steps.Answer(mrOk);
    // Both reloads return false, since the text is still unreadable. Only the first one brings up
    // a message, which is why a single answer is queued.
    EXPECT_FALSE(app->ReloadTagsDef());
    EXPECT_FALSE(app->ReloadTagsDef());
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains("Acc Trans Tags Def"));
  }
  EXPECT_TRUE(app->TagsDef()->AccTags()->GetTag(4)->Enabled) << "the definitions in use stay";
  auto d = defsDlg(1);
  d->WorkingTags()->GetTag(1)->Desc = "line";
  {
    ModalSteps steps;
    // The first question is the usual one about saving; the second warns that the unreadable
    // stored text would be replaced, and names it. No to the second has to leave that text as it
    // is and the dialog open.
    steps.Answer(mrYes).Answer(mrNo);
    EXPECT_FALSE(closeWithOk(d.p));
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_TRUE(steps.Messages[1].contains("Acc Trans Tags Def"));
  }
  EXPECT_EQ(storedText(), broken);
  {
    ModalSteps steps;
    steps.Answer(mrYes).Answer(mrYes);
    EXPECT_TRUE(closeWithOk(d.p));
  }
  EXPECT_NE(storedText(), broken);
  // A successful save clears the mark for unread text. The reload that follows proves that what
  // was written can be read back.
  EXPECT_FALSE(app->TagsDef()->UnreadStoredText());
  EXPECT_TRUE(app->ReloadTagsDef());
  EXPECT_EQ(app->TagsDef()->TransTags()->GetTag(1)->Desc, QStringLiteral("line"));
}

TEST_P(TagsScreens, ExchangeFilesGoBetweenFramesOfTheirOwnKind) {
  if (isHttp())
    GTEST_SKIP() << "the file does not depend on the road";
  auto lines = defsDlg(1);
  // The working tag is changed directly, as the exchange file is written from the frame's
  // collection and the tag dialog plays no part in it.
  lines->WorkingTags()->GetTag(2)->Enabled = true;
  lines->WorkingTags()->GetTag(2)->Desc = "p";
  const QString file = testkit::tempDir() + "/line-tags.xml";
  lines->TagsFrame->SaveToFile(file);

  auto accs = defsDlg(0);
  try {
    // The file carries the kind of tags it holds, and the frame compares this with its own kind
    // before it takes anything.
    accs->TagsFrame->LoadFromFile(file);
    ADD_FAILURE() << "the account-tag frame took line tags";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, fa("فايل XML حاوي تعريف برچسبهاي حساب نيست."));
  }
  auto again = defsDlg(1);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    again->TagsFrame->LoadFromFile(file);
  }
  EXPECT_EQ(again->WorkingTags()->GetTag(2)->Desc, QString()) << "no: nothing taken";
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    again->TagsFrame->LoadFromFile(file);
  }
  EXPECT_EQ(again->WorkingTags()->GetTag(2)->Desc, "p");
  // Loading a file also refills the frame's rows, so unlike after a direct change of the working
  // tags no LoadCollection is needed.
  again->TagsFrame->LocalCDS()->SetRecNo(2);
  EXPECT_EQ(again->TagsFrame->LocalCDS()->FieldByName("Name")->AsString(), "p");

  // Both file dialogs of the frame describe the file under the cursor by
  // its header; a file that is no exchange file shows nothing.
  const QString other = testkit::tempDir() + "/not-exchange.xml";
  {
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<other/>");
  }
  // Both handlers open a modal file dialog and return only when it closes. The timer therefore has
  // to be running before the click: it fires inside the dialog's event loop, does its checks there
  // and then rejects the dialog so that the handler can return.
  for (auto click : {&TATTagsCDSFrame::btn_OpenClick, &TATTagsCDSFrame::btn_SaveClick}) {
    QStringList shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      // The timer may fire before the file dialog is up; such a tick does nothing and the next one
      // tries again.
      if (!fd)
        return;
      auto* label = fd->findChild<QLabel*>(QStringLiteral("DescLbl"));
      for (const QString& path : {file, other}) {
        // Emitting the signal by hand stands for moving the cursor to a file. The label is read
        // right after it, so the preview has to be updated within the signal. The marker text
        // keeps a missing label apart from an empty one.
        Q_EMIT fd->currentChanged(path);
        shown << (label ? label->text() : QStringLiteral("<no preview>"));
      }
      fd->reject();
    });
    poll.start();
    (again->TagsFrame->*click)(nullptr);
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8(SXMLDescPrefix) + fa("تعريف برچسبهاي رخداد"), QString()}));
  }
}

// Account tags 1 (a pick list without entry 5), 2 (a number) and 3.
void defineAccTags(TATTagsDef* defs) {
  TATTag* colour = defs->AccTags()->GetTag(1);
  colour->Enabled = true;
  colour->Desc = fa("رنگ");
  // Values and texts belong together by position: 1 is the first text, 12 the second.
  colour->ValueList()->SetStrings({"1", "12"});
  colour->PickList()->SetStrings({fa("سفيد"), fa("سياه")});
  TATTag* size = defs->AccTags()->GetTag(2);
  size->Enabled = true;
  size->Desc = fa("اندازه");
  size->IncludeNum = true;
  size->IncludePickList = false;
  defs->AccTags()->GetTag(3)->Enabled = true;
  defs->AccTags()->GetTag(3)->Desc = "c";
}

TEST_P(TagsScreens, OneTagsConditionOrAssignmentAsAnEncodedValue) {
  defineAccTags(app->TagsDef());
  Owned<TSingleTagColCondFrame> f{Create<TSingleTagColCondFrame>(nullptr)};
  f->Setup(TTagCondMode::Condition, false, 1);
  ASSERT_TRUE(f->IsPickList());
  // Two fixed choices, no condition and is empty, stand before the tag's own entries, so the entry
  // for 12 is the fourth item.
  EXPECT_EQ(f->cb_PL->Items()->ToStringList(),
            (QStringList{fa("شرط تعيين نشده است"), fa("وجود نداشته (خالي) باشد"), fa("سفيد"), fa("سياه")}));
  // A choice is encoded in one number: 0 means nothing set, or leave unchanged in an assignment;
  // -2 means empty, or clear it; a number above 0 is the tag's value itself.
  f->SetValue(12);
  EXPECT_EQ(f->GetValue(), 12);
  f->SetValue(5);
  EXPECT_EQ(f->GetValue(), 12) << "a value without an entry leaves the choice";
  f->SetValue(-2);
  EXPECT_EQ(f->GetValue(), -2);

  f->Setup(TTagCondMode::Assignment, false, 2);
  ASSERT_FALSE(f->IsPickList());
  EXPECT_EQ(f->lbl_Num->GetText(), fa("اندازه"));
  EXPECT_EQ(f->cb_Num->Items()->ToStringList(),
            (QStringList{fa("بدون تغيير بماند"), fa("پاک (خالي) شود"), fa("درج مقدار مقابل")}));
  // The number box is enabled only with the third choice, which inserts a value. SetValue(7) below
  // selects that choice and 0 goes back to the first.
  EXPECT_FALSE(f->edt_Num->Enabled());
  f->SetValue(7);
  EXPECT_TRUE(f->edt_Num->Enabled());
  EXPECT_EQ(f->GetValue(), 7);
  f->SetValue(0);
  EXPECT_EQ(f->GetValue(), 0);
  EXPECT_FALSE(f->edt_Num->Enabled());
  EXPECT_NO_THROW(f->CheckMandatory()) << "leave unchanged passes";
  // For a mandatory tag, clearing (-2) is refused and a real value (3) passes.
  struct Case {
    int value;
    bool refused;
  } cases[] = {{-2, true}, {3, false}};
  for (const Case& c : cases) {
    f->SetValue(c.value);
    if (!c.refused) {
      EXPECT_NO_THROW(f->CheckMandatory());
      continue;
    }
    try {
      f->CheckMandatory();
      ADD_FAILURE() << c.value;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, fa("اندازه، اجباري است."));
    }
  }
  // Insert a value is chosen here but the box is empty, so there is no number above 0 to assign.
  f->cb_Num->SetItemIndex(2);
  f->edt_Num->SetText(QString());
  EXPECT_THROW(f->CheckMandatory(), Exception) << "a number not above 0";
}

// A report column's tag conditions: one condition per enabled tag under its
// group's title, read and written as encoded values and as the XML
// attributes of the column; a notice when no tag is enabled.
TEST_P(TagsScreens, AColumnsTagConditionsStackEveryEnabledTag) {
  {
    // Created before any tag is enabled, because the frame decides at creation which tags get a
    // condition. It is not reused further down; a new one is made after the definitions change.
    Owned<TTagsColCondFrame> none{Create<TTagsColCondFrame>(nullptr)};
    EXPECT_TRUE(none->pnl_NoTags->Visible());
    EXPECT_FALSE(none->TitleFrameTrans->Visible());
    EXPECT_FALSE(none->TitleFrameAcc->Visible());
  }
  defineAccTags(app->TagsDef());
  app->TagsDef()->TransTags()->GetTag(4)->Enabled = true;
  app->TagsDef()->TransTags()->GetTag(4)->Desc = fa("پروژه");
  app->TagsDef()->TransTags()->GetTag(4)->IncludeNum = true;
  app->TagsDef()->TransTags()->GetTag(4)->IncludePickList = false;
  Owned<TTagsColCondFrame> f{Create<TTagsColCondFrame>(nullptr)};
  EXPECT_FALSE(f->pnl_NoTags->Visible());
  EXPECT_EQ(f->TitleFrameTrans->Caption(), fa("شرايط برچسبهاي رخداد"));
  EXPECT_EQ(f->TitleFrameAcc->Caption(), fa("شرايط برچسبهاي حساب"));
  // The arrays count from 0 and the names from 1, so index 3 is tag 4. A tag that is not enabled
  // leaves a null pointer in its slot, so a slot has to be checked before use.
  ASSERT_NE(f->TransTagFrames[3], nullptr);
  EXPECT_EQ(f->TransTagFrames[3]->Name(), "TransTagFrame4");
  EXPECT_EQ(f->TransTagFrames[0], nullptr);
  EXPECT_EQ(f->AccTagFrames[1]->Name(), "AccTagFrame2");
  EXPECT_EQ(f->AccTagFrames[3], nullptr);
  // Stacked in order: the line group, then the account group.
  const std::vector<TControl*> order = {f->TitleFrameTrans, f->TransTagFrames[3], f->TitleFrameAcc, f->AccTagFrames[0],
                                        f->AccTagFrames[1], f->AccTagFrames[2]};
  for (size_t i = 1; i < order.size(); ++i)
    EXPECT_LT(order[i - 1]->Top(), order[i]->Top()) << i;
  EXPECT_EQ(f->TransTagFrames[3]->cb_Num->Items()->Strings(0), fa("شرط تعيين نشده است"));

  int trans[15] = {}, acc[30] = {};
  trans[3] = 9;
  trans[5] = 4;  // a tag not enabled keeps no condition
  acc[0] = 12;
  acc[1] = -2;
  f->WriteConds(trans, acc);
  TDOMDocument doc;
  // The conditions are written as attributes of an element, so the document needs a root element
  // first.
  doc.loadXML(QStringLiteral("<_VQXML/>"));
  f->SaveToXML(doc.documentElement());
  EXPECT_EQ(doc.documentElement().getAttribute(QStringLiteral("TRTag4")), "9");
  EXPECT_EQ(doc.documentElement().getAttribute(QStringLiteral("AccTag1")), "12");
  EXPECT_EQ(doc.documentElement().getAttribute(QStringLiteral("AccTag2")), "-2");
  // Two reasons for a missing attribute: line tag 6 has no frame, so its 4 was dropped, while
  // account tag 3 has one but its condition is 0, and a condition that is not set is not written.
  EXPECT_EQ(doc.documentElement().getAttribute(QStringLiteral("TRTag6")), QString());
  EXPECT_EQ(doc.documentElement().getAttribute(QStringLiteral("AccTag3")), QString());

  Owned<TTagsColCondFrame> again{Create<TTagsColCondFrame>(nullptr)};
  again->LoadFromXML(doc.documentElement());
  // The arrays are left without initial values on purpose of the check: the zeros expected below
  // have to be written by ReadConds, for tags without a frame too.
  int readTrans[15], readAcc[30];
  again->ReadConds(readTrans, readAcc);
  EXPECT_EQ(readTrans[3], 9);
  EXPECT_EQ(readTrans[5], 0);
  EXPECT_EQ(readAcc[0], 12);
  EXPECT_EQ(readAcc[1], -2);
  EXPECT_EQ(readAcc[2], 0);
}

TEST_P(TagsScreens, APatternShowsItsTagsAndConfirmsTheChanges) {
  defineAccTags(app->TagsDef());
  // This pattern takes in tags 1 and 2, the second as mandatory, and leaves out tag 3, which is
  // enabled all the same.
  conn->execute("insert into _AccGovPats (ap_Code, ap_Name, ap_AccOpTags, ap_AccManTags) values (7, 'p', 1, 2)");
  const int pat = number("select ap_Key from _AccGovPats where ap_Code = 7");
  Owned<TSelectAccTagsByPatDlg> d{Create<TSelectAccTagsByPatDlg>(nullptr)};
  TAccTagValues values{};
  values[0] = 12;
  values[2] = 4;
  // The first argument is the number of accounts to be changed, which the dialog shows as a count.
  // Tag 3 gets the value 4 although the pattern will hide it, to see that it does not come
  // through.
  d->LoadPattern(3, pat, values);
  EXPECT_EQ(d->lbl_Count->GetText(), "3");
  EXPECT_EQ(d->lbl_Pat->GetText(), "7 - p");
  ASSERT_NE(d->TagsFrame->TagFrames[2], nullptr);
  EXPECT_TRUE(d->TagsFrame->TagFrames[0]->Visible());
  EXPECT_TRUE(d->TagsFrame->TagFrames[1]->Visible());
  // A tag outside the pattern keeps its frame but hidden, whereas tag 4, which is not enabled, has
  // no frame at all.
  EXPECT_FALSE(d->TagsFrame->TagFrames[2]->Visible()) << "the pattern does not name tag 3";
  EXPECT_EQ(d->TagsFrame->TagFrames[3], nullptr);
  EXPECT_FALSE(d->TagsFrame->pnl_NoTags->Visible());
  EXPECT_EQ(d->TagsFrame->TagFrames[1]->Name(), "AccTagFrame2");

  d->TagsFrame->TagFrames[1]->SetValue(-2);
  d->SetModalResult(mrOk);
  {
    ModalSteps steps;
    // The mandatory check comes before the confirmation: its message is the only one, and the
    // question is not reached while tag 2 is to be cleared.
    steps.Answer(mrOk);
    bool can = true;
    d->FormCloseQuery(d.p, can);
    EXPECT_FALSE(can);
    EXPECT_EQ(steps.Messages, QStringList{fa("اندازه، اجباري است.")});
  }
  d->TagsFrame->TagFrames[1]->SetValue(9);
  // The text lists the visible tags with their new values, a pick list by its entry's text (12
  // becomes the colour's name) and a number as it is. Tag 3 with its 4 is not mentioned.
  EXPECT_EQ(d->ConfirmText(),
            fa("تغييرات زير در حسابهاي انتخاب شده داده خواهند شد:\r\rالگوي عمليات حساب: 7 - p\rرنگ: سياه\rاندازه: 9\r\r"
               "توجه: مقادير قبلي مندرج در حساب(ها) با مقادير فوق جايگزين خواهند شد.\r\rآيا تاييد ميکنيد؟"));
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    bool can = true;
    d->FormCloseQuery(d.p, can);
    EXPECT_FALSE(can);
  }
  const TAccTagValues got = d->TagsFrame->Values();
  EXPECT_EQ(got[0], 12);
  EXPECT_EQ(got[1], 9);
  EXPECT_EQ(got[2], 0) << "a hidden tag gives 0";

  // No pattern has this key. The dialog then says so, shows the notice for no tags and gives 0 for
  // every tag, although values were passed in.
  d->LoadPattern(3, pat + 100, values);
  EXPECT_EQ(d->lbl_Pat->GetText(), fa("يافت نشد!"));
  EXPECT_TRUE(d->TagsFrame->pnl_NoTags->Visible());
  EXPECT_EQ(d->TagsFrame->Values(), TAccTagValues{});
}

// The smallest frame the wait can be shown for; it has no tree, so it returns null for it.
class TReadingFrame : public TAccTreeBaseCDSFrame {
 public:
  TReadingFrame() : TAccTreeBaseCDSFrame(nullptr, 0) {}
  TAccTreeFrame* GetTreeFrame() override { return nullptr; }
};

// A report's reading wait: the reading message, no progress or stop yet,
// the hourglass until the frame gives the cursor back.
TEST_P(TagsScreens, AReportShowsItsReadingWait) {
  Owned<TReadingFrame> frame{Create<TReadingFrame>()};
  const int before = Screen::Cursor();
  TWaitForm* w = ShowReadingWait(frame.p);
  EXPECT_EQ(w->Owner(), frame.p);
  EXPECT_EQ(w->lbl_Mes1->GetText(), fa(SServerReading));
  EXPECT_FALSE(w->lbl_Progress1->Enabled());
  EXPECT_FALSE(w->btn_Stop->Enabled());
  EXPECT_EQ(Screen::Cursor(), int(crHourGlass));
  // The form is owned by the frame, so it is freed while the frame still exists. Giving the cursor
  // back is a separate call on the frame.
  w->Free();
  frame->RestoreCursor();
  EXPECT_EQ(Screen::Cursor(), before);
}

// The sort of a report marks its fields used, a descending entry too.
TEST(RepFuncs, SortFieldsAreMarkedUsed) {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TSortDef* sort = Create<TSortDef>(nullptr);
  for (const char* name : {"acc_Code", "acc_Name", "acc_Deb", "acc_Cre"})
    def->Fields()->Add()->FieldName = QString::fromLatin1(name);
  // Sort entries are field indexes counted from 0, and 10000 is added for a descending one. So 1
  // is acc_Name and 10003 is field 3, acc_Cre. Without taking the 10000 off, the second entry
  // would match no field.
  sort->SetSortList(QStringLiteral("1, 10003"), def);
  UseSortFields(def, sort);
  QStringList used;
  for (int i = 0; i < def->Fields()->Count(); ++i)
    if (def->Fields()->GetItem(i)->Used())
      used << def->Fields()->GetItem(i)->FieldName;
  EXPECT_EQ(used, (QStringList{"acc_Name", "acc_Cre"}));
  sort->Free();
  def->Free();
}

VIVUR_ACC_ROADS(TagsScreens);

}  // namespace
