// The definition pages of the receipts, payments and balance summary (kind
// 531), offscreen, through a real component editor over the print-template
// dialog: a print data text on pay_Pat opens with page 105 enabled at its
// stored values ("مانده بدهکار", "پايان دوره"), choosing another field
// disables it at once and leaves the XML data as it was, the pattern again
// rewrites the data whole, and the summary reads the stored choice as
// pay_RemDeb5; the dialogs' page lists per component and an open dialog
// brought forward.
#include "../ReceiptsFixture.h"

#include "accounting/balances/ui/Bal4BaseDD_DM.h"
#include "accounting/balances/ui/RcvPayInh.h"
#include "accounting/balances/ui/RcvPayInhCDSFrame.h"
#include "admin/ShippedDefinitions.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "designer/print/PrnDefServer.h"
#include "designer/print/ui/PceFieldsFrame.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"
#include "treasury/receipts/ui/RcvPayInhDefDlgs.h"
#include "ui/framework/ParentMainForm.h"

namespace {

class RcvPayInhDefs : public ReceiptsTest {
 protected:
  void SetUp() override {
    ReceiptsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    WriteShippedDefinitions(*conn, PrnDefShippedPrints());
    if (!Bal8BaseDD_DM)
      Create<TBal8BaseDD_DM>(nullptr);
    RegisterZpdComponentClasses();
    RegisterPrintCeFrames();
    RegisterRcvPayInhDefKinds(nullptr);
    dlg = Create<TRcvPayInhZpdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()));
    tmpl = Create<TRcvPayInhPrnTmpl>(nullptr, nullptr);
    text = Create<TZpdDBText>(tmpl);
    text->SetName(QStringLiteral("txt_Pay"));
    text->SetDataSetDef(Bal8BaseDD().dd_RcvPayInh->_DataSetDef());
    text->SetFieldName(QStringLiteral("pay_Pat"));
  }
  void TearDown() override {
    if (tmpl)
      tmpl->Free();
    if (dlg)
      dlg->Free();
    ReceiptsTest::TearDown();
  }
  // An editor over the text with its stored XML data.
  TCompEditDlg* editor(const QString& xml) {
    doc = std::make_unique<TDOMDocument>();
    doc->loadXML(xml);
    auto* e = Create<TCompEditDlg>(nullptr, dlg, 0, 0);
    e->Setup(false, 0, doc.get(), text);
    return e;
  }
  // Chooses a field on the content page as the user does.
  static void choose(TpceRcvPayInhContentFrame* page, const char* field) {
    TComboBox* c = page->cb_FieldName;
    for (int i = 0; i < c->Items()->Count(); ++i) {
      auto* f = dynamic_cast<TDDField*>(c->Items()->Objects(i));
      if (f && f->FieldName == QLatin1String(field)) {
        c->SetItemIndex(i);
        page->cb_FieldNameChange(c);
        return;
      }
    }
    ADD_FAILURE() << field << " is not offered";
  }
  QString saved(TCompEditDlg* e) {
    e->SaveToComponent(doc.get(), text);
    return doc->documentElement().isNull() ? QString() : doc->documentElement().xml();
  }
  TRcvPayInhZpdDefDlg* dlg = nullptr;
  TPrnTemplate* tmpl = nullptr;
  TZpdDBText* text = nullptr;
  std::unique_ptr<TDOMDocument> doc;
};

}  // namespace

TEST_P(RcvPayInhDefs, APatternTextKeepsItsFigureAndAnotherFieldDisablesThePage) {
  TCompEditDlg* e = editor(QStringLiteral("<_VQXML XMLFieldKind=\"2\" XMLFieldType=\"4\" Other=\"1\"/>"));
  auto* content = static_cast<TpceRcvPayInhContentFrame*>(e->FindPage(TpceRcvPayInhContentFrame::StaticClassInfo()));
  auto* pattern = static_cast<TceRcvPayInhFldPatFrame*>(e->FindPage(TceRcvPayInhFldPatFrame::StaticClassInfo()));
  ASSERT_TRUE(content);
  ASSERT_TRUE(pattern);
  EXPECT_EQ(pattern->Caption, t(SRcvPayInhPatPageCaption));
  EXPECT_TRUE(pattern->PatternEnabled());
  EXPECT_EQ(pattern->cb_FieldKind->GetText(), t("مانده بدهکار"));
  EXPECT_EQ(pattern->cb_FieldType->GetText(), t("پايان دوره"));
  // The summary reads the stored choice as its concrete field.
  TRcvPayInhParams params(nullptr);
  QString field = QStringLiteral("pay_Pat");
  bool changed = false;
  params.ResolvePatternField(field, doc->documentElement().xml(), changed);
  EXPECT_EQ(field, QStringLiteral("pay_RemDeb5"));

  // Another field: the page goes off at once and the data stays.
  choose(content, "pay_AccName");
  EXPECT_FALSE(pattern->PatternEnabled());
  EXPECT_FALSE(pattern->cb_FieldKind->Enabled());
  EXPECT_EQ(saved(e).toStdString(), "<_VQXML XMLFieldKind=\"2\" XMLFieldType=\"4\" Other=\"1\"/>");
  // The pattern again: the data is rewritten whole.
  choose(content, "pay_Pat");
  EXPECT_TRUE(pattern->PatternEnabled());
  pattern->cb_FieldKind->SetItemIndex(5);
  pattern->cb_FieldType->SetItemIndex(3);
  EXPECT_EQ(saved(e).toStdString(), "<_VQXML XMLFieldKind=\"5\" XMLFieldType=\"3\"/>");
  picture(e, "RcvPayInhPatternPage.png");
  e->Free();

  // No field at all: the page stays off.
  text->SetFieldName(QString());
  e = editor(QStringLiteral("<_VQXML XMLFieldKind=\"1\"/>"));
  pattern = static_cast<TceRcvPayInhFldPatFrame*>(e->FindPage(TceRcvPayInhFldPatFrame::StaticClassInfo()));
  ASSERT_TRUE(pattern);
  EXPECT_FALSE(pattern->PatternEnabled());
  e->Free();
}

// The page lists by component class: the pattern page second for the
// classes that show a field, none for a fixed text; the content page
// replaced only where the pattern page stands.
TEST_P(RcvPayInhDefs, TheDialogsListThePatternPageSecond) {
  auto* forms = Create<TRcvPayInhZfdDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()));
  auto* sets = Create<TRcvPayInhMDDefDlg>(nullptr, app->SingleZpdCDS(), static_cast<IAppServer*>(app->DCOMConn()));
  RegisterZpdMetaDataClasses();
  auto* md = Create<TZpdMetaData>(nullptr, false);
  md->AppendColumn();
  TZpdCell* cell = md->Rows()->Add()->Cells()->Add();
  auto* grid = Create<TZfdDBGrid>(nullptr);
  TColumn* column = grid->Columns()->Add();
  auto* label = Create<TZpdLabel>(tmpl);
  struct TIdsCase {
    const char* name;
    std::function<void(std::vector<int>&)> ids;
    std::vector<int> expected;
  };
  const std::vector<TIdsCase> cases = {
      {"grid column", [&](std::vector<int>& v) { forms->GetFrameIds(false, 0, column, v); }, {1, 105, 3, 7, 8}},
      {"print data text", [&](std::vector<int>& v) { dlg->GetFrameIds(false, 0, text, v); }, {21, 105, 22, 23, 30}},
      {"print label", [&](std::vector<int>& v) { dlg->GetFrameIds(false, 0, label, v); }, {21, 22, 23, 30}},
      {"column-set cell",
       [&](std::vector<int>& v) { sets->GetFrameIds(false, 0, cell, v); },
       {44, 105, 45, 46, 47, 48}},
  };
  for (const TIdsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> ids;
    c.ids(ids);
    EXPECT_EQ(ids, c.expected);
  }
  EXPECT_EQ(forms->GetFrameClass(false, 0, 1, column), &TceRcvPayInhContentFrame::StaticClassInfo());
  EXPECT_EQ(dlg->GetFrameClass(false, 0, 21, text), &TpceRcvPayInhContentFrame::StaticClassInfo());
  EXPECT_NE(dlg->GetFrameClass(false, 0, 21, label), &TpceRcvPayInhContentFrame::StaticClassInfo());
  EXPECT_EQ(sets->GetFrameClass(false, 0, 44, cell), &TmdceRcvPayInhCellContentFrame::StaticClassInfo());
  EXPECT_EQ(sets->GetFrameCaption(105), t(SRcvPayInhPatPageCaption));
  EXPECT_EQ(sets->GetKind(), RcvPayInhFormKind);
  // A screen data text: its content page switches the pattern page as it
  // loads, and the stored values come in only while the page is on.
  struct TFormCase {
    const char* field;
    bool enabled;
  };
  for (const TFormCase& c : {TFormCase{"rcv_Pat", true}, TFormCase{"inh_AccName", false}, TFormCase{"", false}}) {
    SCOPED_TRACE(c.field);
    auto* shown = Create<TZfdDBText>(nullptr);
    shown->SetDataSetDef(Bal8BaseDD().dd_RcvPayInh->_DataSetDef());
    shown->SetFieldName(QString::fromLatin1(c.field));
    TDOMDocument stored;
    stored.loadXML(QStringLiteral("<_VQXML XMLFieldKind=\"1\" XMLFieldType=\"2\"/>"));
    auto* e = Create<TCompEditDlg>(nullptr, forms, 0, 0);
    e->Setup(false, 3, &stored, shown);
    EXPECT_TRUE(e->FindPage(TceRcvPayInhContentFrame::StaticClassInfo()));
    auto* page = static_cast<TceRcvPayInhFldPatFrame*>(e->FindPage(TceRcvPayInhFldPatFrame::StaticClassInfo()));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->PatternEnabled(), c.enabled);
    EXPECT_EQ(page->cb_FieldType->ItemIndex(), c.enabled ? 2 : 0);
    e->Free();
    shown->Free();
  }
  for (TComponent* x : std::initializer_list<TComponent*>{forms, sets, md, grid})
    x->Free();
}

// Asking twice for the column sets of kind 531 brings the open dialog
// forward.
TEST_P(RcvPayInhDefs, ASecondAskBringsTheOpenDialogForward) {
  auto* main = Create<TParentMainForm>(nullptr);
  TMDDefDlg* first = ShowRcvPayInhMDDefDlg(main);
  ASSERT_TRUE(first);
  EXPECT_EQ(ShowRcvPayInhMDDefDlg(main), first);
  main->Free();
}

INSTANTIATE_TEST_SUITE_P(Local, RcvPayInhDefs, ::testing::Values(std::make_tuple(DbBackend::SQLite, AccRoad::Local)),
                         AccRoadName);
