// The list of stored definitions on both backends, in process and over
// vivur-server: a definition made and edited through the definition dialog
// is stored as its own text and shown again for an edit; the list opens at
// a definition and picks one in select mode (a key that is gone leaves it
// on its first row); a definition saved by one client reaches another
// through its XML file (well formed) and is edited there, and a copy
// deleted meanwhile gives the "not found" message; without facility 1160
// the list is not opened and without 1159 nothing is picked.
#include "accounting/balances/ui/TBLDef.h"
#include "accounting/balances/ui/TBLDefCDSFrame.h"
#include "accounting/balances/ui/TBLDefDlgs.h"
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TTBLDefCDSFrame* listIn(TCustomForm* f) {
  for (QWidget* w : f->findChildren<QWidget*>())
    if (auto* frame = dynamic_cast<TTBLDefCDSFrame*>(w))
      return frame;
  return nullptr;
}

class TBLDefList : public AccAppServerTest {
 protected:
  void SetUp() override {
    AccAppServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // The definition modules are made once for the program, all of them
    // registered before any suite runs (TBLModules.cpp).
    CreateDDModules(nullptr);
  }
  void TearDown() override {
    if (frame)
      frame->Free();
    AccAppServerTest::TearDown();
  }
  TTBLDefCDSFrame* open() {
    frame = Create<TTBLDefCDSFrame>(nullptr, false);
    frame->OpenData();
    return frame;
  }
  QString stored(int key, const char* column) {
    return conn->scalar(QStringLiteral("select %1 from _orva_Instances where ins_Key = ?").arg(QLatin1String(column)),
                        {DbValue(key)})
        .toString();
  }
  int lastKey() { return conn->scalar(QStringLiteral("select max(ins_Key) from _orva_Instances")).toInt(); }
  int firstTBLKey() {
    return conn
        ->scalar(QStringLiteral("select ins_Key from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                                "where cls_Name = 'TTBLDef' order by ins_Order"))
        .toInt();
  }
  TTBLDefCDSFrame* frame = nullptr;
};

}  // namespace

TEST_P(TBLDefList, ADefinitionIsMadeAndEditedThroughItsDialog) {
  open();
  EXPECT_EQ(frame->Caption(), u("تعريف ترازهاي آزمايشي جامع"));
  ASSERT_EQ(frame->dbg_Instances->Columns()->Count(), 2);
  EXPECT_EQ(frame->dbg_Instances->Columns()->Items(1)->Title()->Caption(), u("نام تعريف تراز"));
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TTBLDefDlg*>(f);
      EXPECT_EQ(d->edt_DefName->GetText(), u("تعريف تراز آزمايشي جديد"));
      d->edt_DefName->SetText(u("تراز شعب"));
      d->PackFrame->cb_App[0]->SetItemIndex(taaGeneral);
      d->btn_OK->Click();
    });
    frame->InsertInstance();
  }
  const int key = lastKey();
  EXPECT_EQ(stored(key, "ins_Name"), u("تراز شعب"));
  EXPECT_TRUE(stored(key, "ins_Dfm").contains(QStringLiteral("AccApp = 1"))) << stored(key, "ins_Dfm").toStdString();
  ASSERT_EQ(frame->CurrentKey(), key);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TTBLDefDlg*>(f);
      EXPECT_EQ(d->edt_DefName->GetText(), u("تراز شعب"));
      EXPECT_EQ(d->PackFrame->cb_App[0]->ItemIndex(), taaGeneral);
      d->edt_DefName->SetText(u("تراز شعب ۲"));
      d->btn_OK->Click();
    });
    frame->EditInstance();
  }
  EXPECT_EQ(stored(key, "ins_Name"), u("تراز شعب ۲"));
  auto* def = Create<TTBLDef>(nullptr);
  def->LoadByKey(key);
  EXPECT_EQ(def->DefName, u("تراز شعب ۲"));
  EXPECT_EQ(def->CnvPack()->AccApp, taaGeneral);
  def->Free();
}

TEST_P(TBLDefList, TheListOpensAtADefinitionAndPicksOne) {
  const int builtIn = firstTBLKey();
  auto* def = Create<TTBLDef>(nullptr);
  const int mine = app->InsertInstance(0, QStringLiteral("b"), QStringLiteral("TTBLDef"), def->ToDfmText(), 0, 0);
  def->Free();
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TTBLDefCDSFrame* list = listIn(f);
      ASSERT_TRUE(list);
      EXPECT_FALSE(list->btn_Select->Visible());
      EXPECT_EQ(list->CurrentKey(), mine);
      f->SetModalResult(mrCancel);
    });
    TTBLDefCDSFrame::ShowAndLocate(mine);
  }
  int key = mine;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TTBLDefCDSFrame* list = listIn(f);
      ASSERT_TRUE(list);
      EXPECT_TRUE(list->btn_Select->Visible());
      EXPECT_EQ(list->CurrentKey(), mine);
      list->DynCDS->First();
      list->btn_Select->Click();
    });
    EXPECT_TRUE(TTBLDefCDSFrame::SelectDef(key));
  }
  EXPECT_EQ(key, builtIn);
  // A key that is gone: the list stands on its first row, and OK picks it.
  key = mine + 100;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) { listIn(f)->btn_Select->Click(); });
    EXPECT_TRUE(TTBLDefCDSFrame::SelectDef(key));
  }
  EXPECT_EQ(key, builtIn);
  key = mine;
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    EXPECT_FALSE(TTBLDefCDSFrame::SelectDef(key));
  }
  EXPECT_EQ(key, mine);
}

TEST_P(TBLDefList, TheRightsGuardTheListAndThePick) {
  withoutFacilities({1160});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(TTBLDefCDSFrame::ShowAndLocate(0), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  open();
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(frame->InsertInstance(), EAbort);
  }
  withoutFacilities({1159});
  int key = 0;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(TTBLDefCDSFrame::SelectDef(key), EAbort);
  }
}

// A definition saved by one client reaches another through its exchange
// file: the other's list (over vivur-server on the HTTP road) shows it,
// writes its file, reads the file back as a new definition and edits that
// through the dialog. Deleted meanwhile by the first client, the copy gives
// the definition's "not found" message to a definition that reads it (which
// keeps what it held), and the list's edit of it is refused.
TEST_P(TBLDefList, ADefinitionTravelsToAnotherClientThroughItsExchangeFile) {
  auto* made = Create<TTBLDef>(nullptr);
  TTBLRule* rule = made->Rules()->Add();
  rule->AccCodePat = QStringLiteral("1%");
  rule->CnvPack()->AccApp = taaLevel;
  rule->CnvPack()->AccLevel = 2;
  const QString text = made->ToDfmText();
  made->Free();
  TTestAccApp* writer = second();
  const int key = writer->InsertInstance(0, u("تراز با قانون"), QStringLiteral("TTBLDef"), text, 0, 0);
  ASSERT_GT(key, 0);

  open();
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("ins_Key"), key)) << "listed";
  EXPECT_EQ(frame->DynCDS->FieldByName(QStringLiteral("ins_Name"))->AsString(), u("تراز با قانون"));
  const QString file = testkit::tempDir() + QStringLiteral("/tbl.xml");
  frame->SaveToXMLFile(file);
  const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
  ASSERT_FALSE(xmllint.isEmpty()) << "xmllint (libxml2-utils)";
  EXPECT_EQ(QProcess::execute(xmllint, {QStringLiteral("--noout"), file}), 0);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    frame->LoadFromXMLFile(file);
  }
  const int copy = lastKey();
  ASSERT_NE(copy, key);
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("ins_Key"), copy)) << "the copy listed";
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TTBLDefDlg*>(f);
      EXPECT_EQ(d->edt_DefName->GetText(), u("تراز با قانون"));
      d->edt_DefName->SetText(u("تراز با قانون ۲"));
      d->PackFrame->cb_App[0]->SetItemIndex(taaGeneral);
      d->btn_OK->Click();
    });
    frame->EditInstance();
  }
  auto* back = Create<TTBLDef>(nullptr);
  struct Free {
    TTBLDef* d;
    ~Free() { d->Free(); }
  } free{back};
  back->LoadByKey(copy);
  EXPECT_EQ(back->DefName, u("تراز با قانون ۲"));
  EXPECT_EQ(back->CnvPack()->AccApp, taaGeneral);
  ASSERT_EQ(back->Rules()->Count(), 1) << "the file's rule kept through the edit";
  EXPECT_EQ(back->Rules()->Items(0)->AccCodePat, "1%");
  EXPECT_EQ(back->Rules()->Items(0)->CnvPack()->AccLevel, 2);
  back->CnvPack()->AccApp = taaOperational;
  EXPECT_EQ(back->ToDfmText(), text) << "nothing but the edit changed";
  back->CnvPack()->AccApp = taaGeneral;

  writer->DeleteInstance(copy);
  const QString gone = u(STBLDefNotFound).replace(QStringLiteral("%s"), u(STBLDefKind));
  try {
    back->LoadByKey(copy);
    ADD_FAILURE() << "a deleted definition loaded";
  } catch (const ETBLDefNotFound& e) {
    EXPECT_EQ(e.Message, gone);
  }
  EXPECT_EQ(back->DefName, u("تراز با قانون ۲"));
  EXPECT_EQ(back->Rules()->Count(), 1);
  // The list's edit is refused by the server's own "record not found".
  ASSERT_EQ(frame->CurrentKey(), copy);
  try {
    frame->EditInstance();
    ADD_FAILURE() << "a deleted definition edited";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message.contains(u("يافت نشد"))) << e.Message.toStdString();
  }
  EXPECT_TRUE(stored(copy, "ins_Name").isEmpty()) << "nothing written back";
}

VIVUR_ACC_ROADS(TBLDefList);
