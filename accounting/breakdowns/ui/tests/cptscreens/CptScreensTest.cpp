// The concept definition screens on both backends, in process and over
// vivur-server: the item dialogs' refusals and proposals, the list dialogs
// storing one list beside the others (read back by another client), the
// close questions, a refused save that leaves the lists in use unchanged,
// the facility, and the exchange files (well-formed, read back, and the
// wrong file refused with its message).
#include "accounting/breakdowns/ui/CptsDefDlg.h"
#include "client/TBLCptDef.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The list creates and owns the concept, so nothing has to be freed here.
void addScreenConcept(TTBLCpts* list, int num, const char* desc) {
  TTBLCpt* c = list->Add();
  c->Num = num;
  c->Desc = u(desc);
}

class CptScreens : public AccAppServerTest {
 protected:
  void TearDown() override {
    // The dialogs use the application, so their owner is freed, and they with it, before the base
    // class takes the application down.
    if (holder)
      holder->Free();
    holder = nullptr;
    AccAppServerTest::TearDown();
  }
  // The stored definitions: detail concepts 1, 2 and 7, one government
  // code concept, one detail pattern.
  void store() {
    // The lists are cleared before they are filled, so a test starts from exactly this content
    // whatever the database held. The single detail pattern "1*" names concept 7 for level 2 and
    // leaves the other levels at 0.
    TTBLCptDef* d = app->TBLCptDef();
    d->Clear();
    addScreenConcept(d->DetCpts(), 1, "شخص");
    addScreenConcept(d->DetCpts(), 2, "پروژه");
    addScreenConcept(d->DetCpts(), 7, "مرکز هزینه");
    addScreenConcept(d->GovCodeCpts(), 4, "کد ملي");
    TTBLDetCptPat* p = d->DetCptPats()->Add();
    p->Pat = QStringLiteral("1*");
    p->SetCptNum(2, 7);
    d->Save(*app);
  }
  template <class T>
  T* make() {
    // The owner is created on first use. Whatever is made here belongs to it, so tests do not free
    // their dialogs.
    if (!holder)
      holder = Create<TComponent>(nullptr);
    return Create<T>(holder);
  }
  static QString file(const char* name) { return testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name); }
  TComponent* holder = nullptr;
};

}  // namespace

TEST_P(CptScreens, TheConceptDialogProposesTheNextNumberAndRefusesBadOnes) {
  store();
  auto* dlg = make<TCptsDefDlg>();
  dlg->LoadList();
  TCptsCDSFrame* frame = dlg->CptsCDSFrame();
  EXPECT_EQ(frame->LocalCDS()->RecordCount(), 1) << "kind 1 by default: one government code concept";
  // The kind has to be passed to the constructor, which make() cannot do, so the dialog is created
  // directly. That relies on the make() call above having created holder already.
  auto* details = Create<TCptsDefDlg>(holder, 2);
  details->LoadList();
  frame = details->CptsCDSFrame();
  EXPECT_EQ(frame->lbl_Local->Caption(), u("اسامي خاص تفصيليها"));
  ASSERT_EQ(frame->LocalCDS()->RecordCount(), 3);
  // A new concept after 1, 2 and 7 is offered 8.
  {
    // The steps are queued before the click, because btn_AddClick opens a modal dialog and returns
    // only after a step has given it a result.
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = dynamic_cast<TCptDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->edt_Num->GetAsInteger(), 8);
      struct Case {
        int num;
        const char* name;
        const char* refusal;
      };
      // The valid pair stands last on purpose: the dialog is then accepted with what its fields
      // hold, and the new concept 8 is checked afterwards. A name of blanks counts as no name.
      const Case cases[] = {{2, "طرح", SCptDupNum}, {0, "طرح", SCptNoNum},
                            {8, "", SCptNoName},     {8, "  ", SCptNoName}, {8, "طرح", ""}};
      for (const Case& c : cases) {
        d->edt_Num->SetAsInteger(c.num);
        d->edt_Desc->SetText(u(c.name));
        EXPECT_EQ(d->CheckText(), u(c.refusal)) << c.num << " " << c.name;
      }
      f->SetModalResult(mrOk);
    });
    frame->btn_AddClick(nullptr);
  }
  // The new number follows the largest one, 7 + 1 = 8; the gap between 2 and 7 is not filled.
  ASSERT_EQ(details->Working()->DetCpts()->Count(), 4);
  EXPECT_EQ(details->Working()->DetCpts()->GetItem(3)->Num, 8);
  // Concept 2 keeps its own number.
  int largest = 0;
  // The concept being edited is left out of the list, otherwise keeping its number 2 would count
  // as a duplicate. The numbers stand between commas, and the largest comes back through the
  // second argument.
  const QString used = frame->UsedNums(details->Working()->DetCpts()->GetItem(1), largest);
  EXPECT_EQ(used, QStringLiteral(",1,7,8,"));
  EXPECT_EQ(largest, 8);
  // Nothing is stored before the list dialog is accepted.
  EXPECT_EQ(app->TBLCptDef()->DetCpts()->Count(), 3);
}

TEST_P(CptScreens, PatternDialogsChooseTheirConceptsAndShowDeletedOnes) {
  store();
  // A new government-code pattern preselects the first concept; without
  // concepts it is refused.
  auto* gov = make<TGovCodeCptPatDlg>();
  // A free-standing list, so storing into its pattern does not touch the definitions of the
  // application.
  TTBLGovCodeCptPats pats(nullptr);
  TTBLGovCodeCptPat* p = pats.Add();
  gov->LoadPat(p);
  EXPECT_EQ(gov->cb_Cpts->ItemIndex(), 0);
  EXPECT_EQ(gov->CheckText(), u(SCptPatNoPat));
  gov->edt_AccCodePat->SetText(QStringLiteral("11*"));
  EXPECT_EQ(gov->CheckText(), QString());
  gov->StorePat(p);
  EXPECT_EQ(p->Pat, QStringLiteral("11*")) << "the wildcards as typed";
  EXPECT_EQ(p->CptNum, 4);
  // Only a government code concept was stored, so the description dialog has nothing to offer, and
  // its refusal names the concept, not the pattern.
  auto* desc = make<TGovDescCptPatDlg>();
  desc->LoadPat(p);
  EXPECT_EQ(desc->cb_Cpts->Items()->Count(), 0);
  EXPECT_EQ(desc->CheckText(), u(SGovDescCptNotChosen));
  // This changes the lists in memory without saving; a dialog created afterwards finds no concept
  // to preselect.
  app->TBLCptDef()->GovCodeCpts()->Clear();
  auto* empty = make<TGovCodeCptPatDlg>();
  empty->LoadPat(p);
  EXPECT_EQ(empty->CheckText(), u(SGovCodeCptNotChosen));

  // A detail pattern with every level "none" is stored with five zeros;
  // a level whose concept was deleted shows "deleted" in the list and
  // "none" in the dialog.
  auto* det = make<TDetCptPatDlg>();
  TTBLDetCptPat* dp = app->TBLCptDef()->DetCptPats()->GetItem(0);
  det->LoadPat(dp);
  // The combo boxes are numbered from 0 and the levels from 1, so index 1 is level 2, where
  // store() put concept 7. Item 0 in a box is "none".
  EXPECT_EQ(det->cb_CptNum[1]->Items()->Strings(det->cb_CptNum[1]->ItemIndex()), u("مرکز هزینه"));
  EXPECT_EQ(det->cb_CptNum[0]->Items()->Strings(det->cb_CptNum[0]->ItemIndex()), u(SCptNone));
  for (TComboBox* c : det->cb_CptNum)
    c->SetItemIndex(0);
  TTBLDetCptPats detPatList(nullptr);
  TTBLDetCptPat* zero = detPatList.Add();
  // A leftover value that StorePat has to overwrite: with "none" chosen everywhere, level 3 must
  // go from 9 to 0.
  zero->CptNum3 = 9;
  det->StorePat(zero);
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(zero->GetCptNum(n), 0) << n;
  EXPECT_EQ(zero->Pat, QStringLiteral("1*"));

  // Index 2 is concept 7, the third of 1, 2 and 7. The pattern still refers to it, and this is the
  // state the list and the dialog are asked to show.
  app->TBLCptDef()->DetCpts()->Delete(2);
  auto* list = make<TDetCptPatsDlg>();
  list->Working()->DetCptPats()->Assign(app->TBLCptDef()->DetCptPats());
  list->ListFrame->SetList(list->Working()->DetCptPats());
  TClientDataSet* rows = list->ListFrame->LocalCDS();
  rows->First();
  EXPECT_EQ(rows->FieldByName(QStringLiteral("CptNum2"))->AsString(), u(SCptDeleted));
  // A level without a concept is shown empty, so it can be told from one whose concept was
  // deleted.
  EXPECT_EQ(rows->FieldByName(QStringLiteral("CptNum1"))->AsString(), QString());
  auto* again = make<TDetCptPatDlg>();
  again->LoadPat(dp);
  EXPECT_EQ(again->cb_CptNum[1]->ItemIndex(), 0);
}

TEST_P(CptScreens, AnAcceptedListIsStoredBesideTheOthersAndReadByAnotherClient) {
  store();
  ModalSteps steps;
  // The steps run in this order once Execute opens the dialog: edit and cancel, answer the
  // question with no, find the edit still there and accept, then confirm the storing.
  steps.Then([&](TCustomForm* f) {
         auto* d = dynamic_cast<TCptsDefDlg*>(f);
         ASSERT_NE(d, nullptr);
         TTBLCpt* c = d->Working()->GovDescCpts()->Add();
         c->Num = 5;
         c->Desc = u("شرح ويژه");
         // The concept was added behind the frame's back, so the frame has to load the collection
         // again to show it.
         d->ListFrame->LoadCollection(d->Working()->GovDescCpts());
         // Cancelling asks first: "no" keeps the dialog with its edits.
         f->SetModalResult(mrCancel);
       })
      .Answer(mrNo)
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TCptsDefDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Working()->GovDescCpts()->Count(), 1);
        f->SetModalResult(mrOk);
      })
      .Answer(mrYes);
  EXPECT_TRUE(TCptsDefDlg::Execute(3));
  // Exactly two questions were asked, first about cancelling and then about storing.
  ASSERT_EQ(steps.Messages.size(), 2);
  EXPECT_EQ(steps.Messages[0], u(SConfirmCancelCpts));
  EXPECT_EQ(steps.Messages[1], u(SConfirmStoreCpts));
  EXPECT_EQ(app->TBLCptDef()->GovDescCpts()->Count(), 1);
  // Reading through a second application shows that the list reached the server and is not merely
  // in the memory of the first.
  TTestAccApp* other = second();
  ASSERT_TRUE(other->ReloadTBLCptDef());
  ASSERT_EQ(other->TBLCptDef()->GovDescCpts()->Count(), 1);
  EXPECT_EQ(other->TBLCptDef()->GovDescCpts()->GetItem(0)->Desc, u("شرح ويژه"));
  // The other lists stay as they were stored.
  EXPECT_EQ(other->TBLCptDef()->DetCpts()->Count(), 3);
  EXPECT_EQ(other->TBLCptDef()->DetCptPats()->Count(), 1);
}

// A save the server refuses (a text over the stored size) keeps the dialog
// open, shows the refusal, and the lists in use stay as they were.
TEST_P(CptScreens, ARefusedSaveLeavesTheListsInUseUnchanged) {
  store();
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
         auto* d = dynamic_cast<TCptsDefDlg*>(f);
         ASSERT_NE(d, nullptr);
         // 3000 names of 26 characters make 78,000 characters for the names alone. The numbers
         // start at 100, so none collides with 1, 2 or 7.
         for (int i = 0; i < 3000; ++i)
           addScreenConcept(d->Working()->DetCpts(), 100 + i, "a rather long concept name");
         f->SetModalResult(mrOk);
       })
      .Answer(mrYes)
      .Answer(mrOk)
      .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); })
      .Answer(mrYes);
  // Three messages are expected: the question about storing, the refusal, which is answered with
  // OK, and the question about cancelling. The last one can only be asked if the dialog stayed
  // open after the refusal.
  EXPECT_FALSE(TCptsDefDlg::Execute(2));
  ASSERT_EQ(steps.Messages.size(), 3);
  EXPECT_NE(steps.Messages[1], u(SConfirmStoreCpts)) << "the refusal is shown";
  // Checked twice: this count is the list in memory, and the one after the reload is the list as
  // stored.
  EXPECT_EQ(app->TBLCptDef()->DetCpts()->Count(), 3);
  ASSERT_TRUE(app->ReloadTBLCptDef());
  EXPECT_EQ(app->TBLCptDef()->DetCpts()->Count(), 3);
}

TEST_P(CptScreens, WithoutTheFacilityNoListDialogOpens) {
  withoutFacilities({CptsDefFacility});
  for (int i = 0; i < 4; ++i) {
    // A new set of steps for each of the four dialogs, because each attempt is given one message
    // to answer before EAbort reaches the test.
    ModalSteps steps;
    steps.Answer(mrOk);
    switch (i) {
      case 0: EXPECT_THROW(TCptsDefDlg::Execute(1), EAbort); break;
      case 1: EXPECT_THROW(TGovCodeCptPatsDlg::Execute(), EAbort); break;
      case 2: EXPECT_THROW(TGovDescCptPatsDlg::Execute(), EAbort); break;
      default: EXPECT_THROW(TDetCptPatsDlg::Execute(), EAbort); break;
    }
  }
}

TEST_P(CptScreens, ExchangeFilesAreWellFormedReadBackAndTheWrongOnesRefused) {
  store();
  // The inner make() serves as owner and makes sure holder exists before the constructor with a
  // kind is called directly.
  auto* details = Create<TCptsDefDlg>(make<TComponent>(), 2);
  details->LoadList();
  const QString conceptsFile = file("detcpts.xml");
  details->ListFrame->SaveToFile(conceptsFile);
  auto* detPats = make<TDetCptPatsDlg>();
  detPats->LoadList();
  const QString patsFile = file("detpats.xml");
  detPats->ListFrame->SaveToFile(patsFile);
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  VIVUR_REQUIRE(!xmllint.isEmpty(), "xmllint (libxml2-utils)");
  for (const QString& f : {conceptsFile, patsFile}) {
    // With --noout xmllint prints nothing but errors, and its exit code is 0 only for a file it
    // could parse.
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), f});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << f.toStdString() << p.readAllStandardError().toStdString();
  }
  QFile cf(conceptsFile);
  ASSERT_TRUE(cf.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(cf.readAll());
  // The file records the kind of concept it holds. That is what lets a list of another kind refuse
  // it further down.
  EXPECT_TRUE(text.contains(QStringLiteral("CptClass=\"2\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(u("تعريف اسامي خاص تفصيليها")));

  // Read back into an emptied list after "yes"; "no" changes nothing.
  details->Working()->DetCpts()->Clear();
  details->ListFrame->LoadCollection(details->Working()->DetCpts());
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    details->ListFrame->LoadFromFile(conceptsFile);
  }
  EXPECT_EQ(details->Working()->DetCpts()->Count(), 0);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    details->ListFrame->LoadFromFile(conceptsFile);
  }
  ASSERT_EQ(details->Working()->DetCpts()->Count(), 3);
  // The order survives as well: concept 7 is third again.
  EXPECT_EQ(details->Working()->DetCpts()->GetItem(2)->Num, 7);
  EXPECT_EQ(details->ListFrame->LocalCDS()->RecordCount(), 3);

  // The wrong files, each with its message, the list left as it was.
  auto writeFile = [](const QString& name, const QByteArray& content) {
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
  };
  const QString noRoot = file("noroot.xml"), otherApp = file("otherapp.xml");
  // An XML declaration with no root element, which is not a document.
  writeFile(noRoot, "<?xml version=\"1.0\"?>\n");
  QByteArray other = text.toUtf8();
  // The text is the valid concept file with nothing but the application number changed, so the
  // refusal must rest on that number.
  other.replace(QByteArray("AppId=\"") + QByteArray::number(app->AppId) + '"', "AppId=\"999999\"");
  writeFile(otherApp, other);
  auto* govDesc = Create<TCptsDefDlg>(make<TComponent>(), 3);
  govDesc->LoadList();
  auto* govPats = make<TGovCodeCptPatsDlg>();
  govPats->LoadList();
  struct Case {
    TCptListFrame* frame;
    QString file;
    QString message;
  };
  // The last two files are well-formed and were written by this same application; they fail only
  // because they hold another kind of list, and the message names the kind that was wanted.
  const Case cases[] = {
      {details->ListFrame, noRoot, u(SCptFileBad)},
      {details->ListFrame, otherApp, u(SCptFileOtherApp)},
      {govDesc->ListFrame, conceptsFile, u("فايل XML حاوي تعريف اسامي خاص شرح دولتي حساب نيست.")},
      {govPats->ListFrame, patsFile, u("فايل XML حاوي تخصیص الگوی کد حساب به اسامی خاص شماره طبقهبندی نيست.")},
  };
  for (const Case& c : cases) {
    // The count is taken before the attempt and compared after it, so a file refused halfway
    // through would show if items had already been added or removed.
    const int before = c.frame->Collection->Count();
    try {
      c.frame->LoadFromFile(c.file);
      ADD_FAILURE() << c.file.toStdString() << " was read";
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), c.message) << c.file.toStdString();
    }
    EXPECT_EQ(c.frame->Collection->Count(), before);
  }
}

VIVUR_ACC_ROADS(CptScreens);
