// The set analyses' placed columns on the print side, on both backends, in
// process and over HTTP, along the user's road: in the print designer the
// lines' fields are dropped on the lines band of a template, each given its
// conditions on the page "شرايط" of the editor that opens, and the design
// saved; in the column-set designer the cells of a stored column set are
// given theirs and the set saved. Reopened, the editors show the conditions
// again; the report printed to PDF with the template (the account-set
// report) or the column set (the detail-set report) shows for each member
// the values the screen shows for a form carrying the same conditions.
#include "SetAnalysisDesignSteps.h"
#include "SetAnalysisFixture.h"
#include "SetPrintPdf.h"
#include "accounting/accounts/ui/SingleTagColCondFrame.h"
#include "accounting/ledgers/ui/SetAnalysisDesign.h"
#include "client/Settings.h"
#include "controls/ZfdBaseEdit.h"
#include "designer/forms/ui/DataTree.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/Designer.h"
#include "designer/forms/ui/tests/CompEditSteps.h"
#include "designer/print/ui/MDEditForm.h"
#include "designer/print/ui/ZpdCmdForm.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdTemplateReader.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/PageAnalyzer.h"

#include <algorithm>

using compeditsteps::PageOf;

namespace {

// The editor's conditions page set as the user sets it.
void setConditions(TCustomForm* editor, const Designed& c) {
  auto* conds = PageOf<TceSetAnalysisCodeFrame>(editor);
  if (!conds)
    editor->SetModalResult(mrCancel);
  ASSERT_TRUE(conds) << c.field << " in " << editor->ClassName().toStdString();
  SetConditions(conds, c);
  editor->SetModalResult(mrOk);
}

// What a reopened editor's conditions page shows, for the field named;
// the code kept alive in `codes`.
Designed shownConditions(TCustomForm* editor, const char* field, std::vector<QByteArray>& codes) {
  Designed d{field};
  auto* conds = PageOf<TceSetAnalysisCodeFrame>(editor);
  EXPECT_TRUE(conds);
  if (conds && conds->cb_FieldKind->Enabled()) {
    d.kind = conds->KindOfItem(conds->cb_FieldKind->ItemIndex());
    codes.push_back(conds->edt_Code->GetText().toLatin1());
    d.code = codes.back().constData();
    d.sumLine = conds->cb_SumLine->Checked();
  }
  editor->SetModalResult(mrCancel);
  return d;
}

// The node of the data tree that stands for `item`, selected alone.
TTreeView* selectInTree(TZpdCmdForm* w, TObject* item) {
  auto* tree = dynamic_cast<TDataTreeForm*>(w->DataTreeForm);
  EXPECT_TRUE(tree);
  if (!tree)
    return nullptr;
  tree->cb_Edit->SetChecked(true);
  tree->trv_Data->clearSelection();
  std::function<TTreeNode*(TTreeNode*)> find = [&](TTreeNode* n) -> TTreeNode* {
    for (; n; n = n->GetNextSibling()) {
      if (n->Data == item)
        return n;
      if (TTreeNode* c = find(n->GetFirstChild()))
        return c;
    }
    return nullptr;
  };
  TTreeNode* n = find(tree->trv_Data->Items()->GetFirstNode());
  EXPECT_TRUE(n);
  if (n)
    n->setSelected(true);
  return tree->trv_Data;
}

// The field texts the user placed on the design, in the order they were
// made, or across the band from the left.
std::vector<TZpdDBText*> placedTexts(TZpdCmdForm* w, bool fromLeft) {
  std::vector<TZpdDBText*> out;
  TRAFDForm* form = w->Designer->Form;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* t = dynamic_cast<TZpdDBText*>(form->Components(i)); t && !t->HasState(csInherited))
      out.push_back(t);
  if (fromLeft)
    std::stable_sort(out.begin(), out.end(),
                     [](TZpdDBText* a, TZpdDBText* b) { return a->Size()->GetLeft() < b->Size()->GetLeft(); });
  return out;
}

template <class T>
struct Owned {
  T* p;
  ~Owned() { p->Free(); }
  T* operator->() const { return p; }
};

}  // namespace

class SetAnalysisPrintDesign : public SetAnalysisTest {
 protected:
  static void SetUpTestSuite() {
    SetAnalysisTest::SetUpTestSuite();
    RegisterDesignableClasses();
    RegisterCoreCeFrames();
    RegisterSetAnalysisCeFrames();
  }
  void SetUp() override {
    SetAnalysisTest::SetUp();
    if (HasFatalFailure() || IsSkipped())
      return;
    VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
    SetPrnPageAnalyzer([](TCustomBandReport*) {});
  }
  void TearDown() override {
    SetPrnPageAnalyzer({});
    SetAnalysisTest::TearDown();
  }
  // The XML data each placed control carries, read back with its field.
  std::vector<QByteArray> fieldNames;
  std::vector<Col> placed;
  void keep(const QString& field, const QString& xml) {
    fieldNames.push_back(field.toLatin1());
    placed.push_back({fieldNames.back().constData(), xml});
  }
};

// The template road of the account-set report: the columns dropped on the
// lines band with their conditions, saved, reopened, printed.
TEST_P(SetAnalysisPrintDesign, ATemplatesDesignedColumnsPrintTheScreensValues) {
  const std::vector<Designed> columns = {
      {"asd_AccCode"},
      {"bal_Deb_D", sfkOneCode, "1001", true},
      {"bal_Deb_D", sfkOthersWithDet},
      {"bal_Cre_D", sfkAllOfAcc},
      {"bal_Deb_D", sfkLineSum},
  };
  // A template of the report's kind under a general one.
  auto addTemplate = [&](const char* name, int kind, const DbValue& parent) {
    return insertKey(
        QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_Order) values (?, ?, ?, 1)"),
        {QString::fromLatin1(name), kind, parent}, "pt_Num", "_PrnTemplate");
  };
  const int general = addTemplate("general", 0, DbValue());
  const int designed = addTemplate("designed", AccSetDetKind, DbValue(general));
  auto* broker = static_cast<IAppServer*>(app->DCOMConn());
  TDataSetDef* lines = SetAnalysisDD().dsd_AccSetDet;
  // The design window of the template through Modify content: `design`
  // while it shows, then `editors` for the editors it opens.
  auto designWith = [&](const std::function<void(TZpdCmdForm*)>& design, const std::vector<ModalSteps::Step>& editors) {
    Owned<TAccSetDetZpdDefDlg> dlg{Create<TAccSetDetZpdDefDlg>(nullptr, broker, false)};
    dlg->KeysHeld = [] { return TShiftState(0); };
    TTreeNode* node = dlg->FindNode(designed);
    ASSERT_TRUE(node);
    dlg->TheTreeView->SetSelected(node);
    ModalSteps steps;
    bool ran = false;
    steps.Then([&](TCustomForm* f) {
      auto* w = dynamic_cast<TZpdCmdForm*>(f);
      ran = true;
      if (w)
        design(w);
      else
        ADD_FAILURE() << "not the design window";
      f->SetModalResult(mrCancel);
    });
    // The design window counts again when the next drop's editor comes.
    for (size_t i = 0; i < editors.size(); ++i) {
      if (i > 0)
        steps.Then([](TCustomForm* f) { EXPECT_TRUE(dynamic_cast<TZpdCmdForm*>(f)) << "the design window"; });
      steps.Then(editors[i]);
    }
    dlg->btn_ModifyContent->OnClick(dlg->btn_ModifyContent);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(steps.Unexpected.isEmpty()) << steps.Unexpected.join(QLatin1Char('\n')).toStdString();
  };
  {
    SCOPED_TRACE("designed and saved");
    std::vector<ModalSteps::Step> editors;
    for (const Designed& c : columns)
      editors.push_back([c](TCustomForm* f) { setConditions(f, c); });
    designWith(
        [&](TZpdCmdForm* w) {
          auto* band = dynamic_cast<TBRCustomBand*>(w->Designer->Form->FindComponent(QStringLiteral("DetailBnd")));
          ASSERT_TRUE(band);
          for (size_t i = 0; i < columns.size(); ++i) {
            TTreeView* tree = selectInTree(w, lines->FindField(QString::fromLatin1(columns[i].field)));
            ASSERT_TRUE(tree);
            w->DropFromTree(band, tree, 20 + 120 * int(i), 0);
          }
          // One line across the band: the bare values, each in its share
          // of the width.
          const std::vector<TZpdDBText*> texts = placedTexts(w, false);
          ASSERT_EQ(texts.size(), columns.size());
          const double share = band->Size()->Width() / double(texts.size());
          for (size_t i = 0; i < texts.size(); ++i) {
            texts[i]->SetFixCap(QString());
            texts[i]->BoundLabel()->SetCaption(QString());
            texts[i]->Size()->SetTop(0);
            texts[i]->Size()->SetLeft(share * double(i));
            texts[i]->Size()->SetWidth(share * 0.9);
          }
          w->btn_Save->Click();
          EXPECT_FALSE(w->btn_Save->Enabled()) << "saved";
        },
        editors);
  }
  const QString stored =
      conn->scalar(QStringLiteral("select pt_Dfm from _PrnTemplate where pt_Num = ?"), {designed}).toString();
  EXPECT_TRUE(stored.contains(QLatin1String("XMLFieldKind"))) << stored.toStdString();

  std::vector<Designed> shown;
  std::vector<QByteArray> codes;
  {
    SCOPED_TRACE("reopened");
    designWith(
        [&](TZpdCmdForm* w) {
          const std::vector<TZpdDBText*> texts = placedTexts(w, true);
          ASSERT_EQ(texts.size(), columns.size());
          for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i]->FieldName(), QString::fromLatin1(columns[i].field));
            keep(texts[i]->FieldName(), texts[i]->XMLData());
            // The control's editor as the designer builds it.
            TDOMDocument document;
            if (!texts[i]->XMLData().isEmpty())
              document.loadXML(texts[i]->XMLData());
            Owned<TCompEditDlg> editor{Create<TCompEditDlg>(nullptr, w->DefDlg, 0, 0)};
            editor->Setup(false, 0, &document, texts[i]);
            shown.push_back(shownConditions(editor.p, columns[i].field, codes));
          }
        },
        {});
  }
  EXPECT_EQ(shown, columns);

  // The screen with a form carrying the same controls' data.
  auto* f = open<TAccSetDetCDSFrame>(formOf("dsd_AccSetDet", AccSetDetKind, placed), Set5);
  ASSERT_TRUE(f);
  const auto screen = printedAmounts(f, {"bal_Deb_D0", "bal_Deb_D1", "bal_Cre_D0", "bal_Deb_DSum"});
  f->Free();
  // The figures themselves: 1001's lines, the other lines with a detail,
  // every credit under the member, and the line sum of the first column.
  EXPECT_EQ(screen.at(acc("5")), QStringList({"5/00", "18/00", "32/00", "5/00"}));
  EXPECT_EQ(screen.at(acc("51")), QStringList({"1/00", "18/00", "0/00", "1/00"}));

  // The print with the template (through a column set of no cells of its
  // own over it).
  const int set = insertKey(QStringLiteral("insert into _PrnMetaData (pmd_TemplateNum, pmd_Desc, pmd_Kind, pmd_Order, "
                                           "pmd_Dfm) values (?, 'designed', ?, 1, '')"),
                            {designed, AccSetDetKind}, "pmd_Num", "_PrnMetaData");
  app->GetSettings()->SetUserMDDef(AccSetDetKind, set, false);
  auto* t = Create<TAccSetDetPrnTmpl>(nullptr);
  t->SetParams().ArtParams().Assign(*art);
  t->SetParams().MasterParams().SetSetKey(Set5);
  static_cast<TAccSetDetParams&>(t->SetParams()).DetLevels = 3;  // as the screen's
  const QStringList pages = PrintSetReportPdf(t, "setanalysis-template.pdf");
  for (const char* code : {"5", "51"}) {
    SCOPED_TRACE(code);
    const QStringList words = printedLineOf(pages, QString::fromLatin1(code));
    for (const QString& v : screen.at(acc(code)))
      EXPECT_TRUE(words.contains(v)) << v.toStdString() << " in " << words.join(QLatin1Char('|')).toStdString();
  }
  t->Free();
}

// The column-set road of the detail-set report: the cells of a stored set
// given their conditions in the column-set designer, saved, reopened,
// printed.
TEST_P(SetAnalysisPrintDesign, AColumnSetsDesignedCellsPrintTheScreensValues) {
  const int detSet = detailSet1001();
  const std::vector<Designed> columns = {
      {"dsd_DetCode"},
      {"bal_Deb_D", sfkOneCode, "51", true},
      {"bal_Cre_D", sfkOthersWithDet},  // kind 3: all the detail's lines
      {"bal_Deb_D", sfkLineSum},
  };
  std::vector<Col> bare;
  for (const Designed& c : columns)
    bare.push_back({c.field, {}});
  TSetAnalysisDD_DM& dd = SetAnalysisDD();
  const int num =
      StoreColumnSet(*conn, DetSetAccKind, "TMDTemplate", columnSet(dd.dsd_DetSet, "ds_Name", dd.dsd_DetSetAcc, bare));
  const int templateNum =
      conn->scalar(QStringLiteral("select pmd_TemplateNum from _PrnMetaData where pmd_Num = ?"), {num}).toInt();
  auto* broker = static_cast<IAppServer*>(app->DCOMConn());
  // The column-set designer on the stored set, each conditioned cell's
  // editor opened in turn with `step`; `save` saves the set.
  auto designWith = [&](const std::function<void(TCustomForm*, size_t)>& step, bool save) {
    Owned<TDetSetAccMDDefDlg> dlg{Create<TDetSetAccMDDefDlg>(nullptr, app->SingleZpdCDS(), broker)};
    ASSERT_TRUE(dlg->MDDefCDS->Locate(QStringLiteral("pmd_Num"), num));
    Owned<TMDEditForm> w{Create<TMDEditForm>(nullptr, templateNum, QStringLiteral("test"), dlg.p)};
    w->Prepare(dlg->MDDefCDS->FieldByName(QStringLiteral("pmd_Dfm"))->AsString());
    const int detail = w->Model()->Rows()->IndexOfBandName(QStringLiteral("DetailBnd"));
    ASSERT_GE(detail, 0);
    for (size_t i = 0; i < columns.size(); ++i) {
      SCOPED_TRACE(columns[i].field);
      ModalSteps steps;
      steps.Then([&, i](TCustomForm* f) { step(f, i); });
      w->Select(detail, int(i));
      w->btn_ModifyCellClick(nullptr);
      EXPECT_TRUE(steps.Unexpected.isEmpty());
    }
    if (save)
      w->btn_SaveClick(nullptr);
  };
  designWith([&](TCustomForm* f, size_t i) { setConditions(f, columns[i]); }, true);

  std::vector<Designed> shown;
  std::vector<QByteArray> codes;
  designWith([&](TCustomForm* f, size_t i) { shown.push_back(shownConditions(f, columns[i].field, codes)); }, false);
  EXPECT_EQ(shown, columns);

  // The stored cells' data on a screen form.
  auto* model = Create<TZpdMetaData>(nullptr, false);
  ReadColumnSetText(
      conn->scalar(QStringLiteral("select pmd_Dfm from _PrnMetaData where pmd_Num = ?"), {num}).toString(), model);
  TZpdRow* detail = model->FindRow(QStringLiteral("DetailBnd"));
  ASSERT_TRUE(detail);
  for (size_t i = 0; i < columns.size(); ++i)
    keep(detail->Cell(int(i))->FieldName(), detail->Cell(int(i))->XMLData());
  model->Free();
  auto* f = open<TDetSetAccCDSFrame>(formOf("dsd_DetSetAcc", DetSetAccKind, placed), detSet);
  ASSERT_TRUE(f);
  const auto screen = printedAmounts(f, {"bal_Deb_D0", "bal_Cre_D0", "bal_Deb_DSum"});
  f->Free();
  const int d10 = Dets.at(QStringLiteral("10")), d1001 = Dets.at(QStringLiteral("1001"));
  // 10 covers M1, M2, M3 and M7 of the sample, 1001 covers M1, M3 and M7;
  // of these the account 51 has M1 and M2.
  EXPECT_EQ(screen.at(d10), QStringList({"3/00", "32/00", "3/00"}));
  EXPECT_EQ(screen.at(d1001), QStringList({"1/00", "32/00", "1/00"}));

  app->GetSettings()->SetUserMDDef(DetSetAccKind, num, false);
  auto* t = Create<TDetSetAccPrnTmpl>(nullptr);
  t->SetParams().ArtParams().Assign(*art);
  t->SetParams().MasterParams().SetSetKey(detSet);
  const QStringList pages = PrintSetReportPdf(t, "setanalysis-columnset.pdf");
  for (const auto& [code, key] : {std::pair{"10", d10}, std::pair{"1001", d1001}}) {
    SCOPED_TRACE(code);
    const QStringList words = printedLineOf(pages, QString::fromLatin1(code));
    for (const QString& v : screen.at(key))
      EXPECT_TRUE(words.contains(v)) << v.toStdString() << " in " << words.join(QLatin1Char('|')).toStdString();
  }
  t->Free();
}

VIVUR_CDSFRAME_ROADS(SetAnalysisPrintDesign);
