// The screens as a user reaches them: the centre list from its command
// with its report dialog, the dialog of one centre and of one entity on
// their lists' rows, and the entity tree picker; each drawn offscreen into
// a picture (VIVUR_SCREENSHOT_DIR, else the test's folder).
#include "../ReceiptsFixture.h"

#include "controls/ZfdDBEdit.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/Screenshot.h"
#include "treasury/receipts/ui/CFCAccPackSelectTree.h"
#include "treasury/receipts/ui/CFCAccPacksCDSFrame.h"
#include "treasury/receipts/ui/OpCentersDlgs.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/main/DefKinds.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Fixture for the screen tests. SetUp leaves one bank centre, code 12, holding one entity, 12/1,
// so a list, dialog or tree opened by a test has exactly one row or path to find. The tests
// compare against these seeded names and codes, so a second centre or entity would change the
// expected lists.
class ReceiptsScreens : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    // The base SetUp may skip or fail, and returning from it does not stop this override. Without
    // the check the inserts below would run on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure())
      return;
    RequireCFCAccPacksDD();
    bank = centre("12", OpKindBank, "بانك ملت", {{"op_BankAccKind", t("جاري")}});
    acc = account({{"acc_num", 1}, {"acc_name", "a"}});
    conn->execute(QStringLiteral("insert into _CFCAccPacks (cfcap_Code, cfcap_Name, cfcap_CenterKey, cfcap_AccKey, "
                                 "cfcap_Type, cfcap_DocStates) values ('12/1', ?, ?, ?, 0, 1)"),
                  {DbValue(t("جاري ملت")), DbValue(bank), DbValue(acc)});
  }
  // The picture of a control, kept under the name.
  // The visible text of a named data edit of a dialog frame (a code's
  // direction marks left out).
  static QString shownIn(TComponent* dlg, const char* edit) {
    auto* e = dynamic_cast<TZfdDBEdit*>(dlg->FindComponent(QString::fromLatin1(edit)));
    // A missing or differently typed edit yields a marker text instead of a null dereference, so
    // the comparison fails with the edit's name in its message.
    if (!e)
      return QStringLiteral("<no %1>").arg(QLatin1String(edit));
    QString text = e->GetText();
    // With the marks removed, a code edit can be compared with the plain code, such as 12.
    text.remove(QChar(0x200F)).remove(QChar(0x1F));
    return text;
  }
  int bank = 0, acc = 0;
};

}  // namespace

TEST_P(ReceiptsScreens, TheCentreListOpensWithItsDialogAndShowsACentre) {
  TOpCentersCDSFrame* list = nullptr;
  {
    // The step has to be queued before ShowList, because the report dialog is answered while that
    // call is still running. The block ends this queue before the next one is made for the
    // centre's dialog.
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      auto* dlg = dynamic_cast<TOpCentersReportDlg*>(form);
      ASSERT_TRUE(dlg);
      EXPECT_TRUE(dlg->ContentFrame->cb_Zfd->Enabled());
      form->SetModalResult(mrOk);
    });
    list = TOpCentersCDSFrame::ShowList();
  }
  frames.push_back(list);
  EXPECT_EQ(shown(list, "op_Name"), QStringList{t("بانك ملت")});
  picture(list, "OpCentersList.png");
  ModalSteps dialog;
  // The centre's dialog is a frame hosted in a floating form, so both the form and the class of
  // its frame are checked before any edit is read.
  dialog.Then([&](TCustomForm* form) {
    auto* f = dynamic_cast<TFloatChildForm*>(form);
    ASSERT_TRUE(f && dynamic_cast<TOpCentersSlvCDSFrame*>(f->Frame));
    EXPECT_EQ(shownIn(f->Frame, "edt_Name"), t("بانك ملت"));
    picture(form, "OpCenterDialog.png");
    form->SetModalResult(mrCancel);
  });
  list->btn_EditByDlgClick(nullptr);
}

TEST_P(ReceiptsScreens, TheEntityListItsDialogAndTheTree) {
  TCFCAccPacksCDSFrame* list = TCFCAccPacksCDSFrame::ShowForOpCenter(QStringLiteral("12"));
  frames.push_back(list);
  EXPECT_EQ(shown(list, "op_Name"), QStringList{t("بانك ملت")});
  picture(list, "AccPacksList.png");
  {
    ModalSteps dialog;
    dialog.Then([&](TCustomForm* form) {
      auto* f = dynamic_cast<TFloatChildForm*>(form);
      ASSERT_TRUE(f && dynamic_cast<TCFCAccPacksSlvCDSFrame*>(f->Frame));
      // The name is read first from the master dataset and then from the edit, which tells a
      // record that was not loaded from an edit that does not show it.
      EXPECT_EQ(static_cast<TBaseCDSFrame*>(f->Frame)->GetMstCDS()->GetFieldStr(QStringLiteral("cfcap_Name")),
                t("جاري ملت"));
      EXPECT_EQ(shownIn(f->Frame, "edt_Name"), t("جاري ملت"));
      EXPECT_EQ(shownIn(f->Frame, "edt_OpCode"), QStringLiteral("12"));
      picture(form, "AccPackDialog.png");
      form->SetModalResult(mrCancel);
    });
    list->btn_EditByDlgClick(nullptr);
  }
  ModalSteps tree;
  tree.Then([&](TCustomForm* form) {
    auto* dlg = dynamic_cast<TCFCAccPackSelectByTree*>(form);
    ASSERT_TRUE(dlg);
    // The picker must open on the code it was given, before any user action.
    EXPECT_EQ(dlg->TreeFrame->SelectedCode(), QStringLiteral("12/1"));
    picture(form, "AccPackTree.png");
    form->SetModalResult(mrCancel);
  });
  QString code = QStringLiteral("12/1");
  int key = 0;
  // Cancelling makes the picker return false.
  EXPECT_FALSE(TCFCAccPackSelectByTree::SelectByCode(code, key));
}

// GoogleTest applies an instantiation to the whole suite, so the parameterised test defined below
// it runs too.
VIVUR_ACC_ROADS(ReceiptsScreens);

// The definition dialogs of the four screen kinds and the two print kinds
// work on the module's data definitions and classes.
TEST_P(ReceiptsScreens, TheDefinitionKindsNameTheirScreensAndPrints) {
  RegisterReceiptsDefKinds();
  // A list and its dialog share one data definition: 219 and 220 use dd_OpCenters, 221 and 222 use
  // dd_AccPacks.
  const struct {
    int kind;
    const char *dataDef, *frame;
  } forms[] = {{219, "dd_OpCenters", "TOpCentersCDSFrame"},
               {220, "dd_OpCenters", "TOpCentersSlvCDSFrame"},
               {221, "dd_AccPacks", "TCFCAccPacksCDSFrame"},
               {222, "dd_AccPacks", "TCFCAccPacksSlvCDSFrame"}};
  for (const auto& f : forms) {
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, f.kind);
    // The row and both of its callables are checked first, since the next lines call them.
    ASSERT_TRUE(row && row->DataDef && row->FrameClass.Construct) << f.kind;
    EXPECT_EQ(row->DataDef()->Name(), QString::fromLatin1(f.dataDef)) << f.kind;
    TBaseCDSFrame* frame = row->FrameClass.Construct();
    EXPECT_EQ(frame->ClassName(), QString::fromLatin1(f.frame)) << f.kind;
    frame->Free();
  }
  // Prints are looked up under the same kind numbers but in the PrnTemplates dispatcher, and only
  // the two list kinds are expected there.
  for (const auto& [kind, tmpl] : {std::pair{219, "TOpCentersPrnTmpl"}, std::pair{221, "TCFCAccPacksPrnTmpl"}}) {
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::PrnTemplates, kind);
    ASSERT_TRUE(row && row->TemplateClass) << kind;
    // The template is built on its own row's data definition. The local t hides the fixture's text
    // helper t() until the loop body ends.
    TPrnTemplate* t = row->TemplateClass(nullptr, row->DataDef());
    EXPECT_EQ(t->ClassName(), QString::fromLatin1(tmpl)) << kind;
    t->Free();
  }
}
