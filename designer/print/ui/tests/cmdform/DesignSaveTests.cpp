// A template of the currency-units list designed through its definition
// dialog on both backends, in process and over HTTP: fields dropped from the
// data tree, the design saved and read back, reopened as it was, and the
// list printed with it; the report's own editor shown again after a refusal.
#include "core/ui/DynamicCDS.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DataTree.h"
#include "designer/forms/ui/Designer.h"
#include "designer/print/tests/ZpdDefFixture.h"
#include "designer/print/ui/ZpdCmdForm.h"
#include "platform/ui/ShowException.h"
#include "platform/xml/DOMDocument.h"
#include "report/ui/tests/CupsQueue.h"

#include <map>

namespace {

// A report page that refuses its first save and then marks the document.
class TceReportMarkFrame : public TceFrame {
  VIVUR_CLASS(TceReportMarkFrame)
 public:
  using TceFrame::TceFrame;
  static inline int Refusals = 0;
  void SaveToComponent(TDOMDocument* document, TPersistent*) override {
    if (Refusals > 0) {
      --Refusals;
      throw Exception(QStringLiteral("refused once"));
    }
    TDOMNode root = document->documentElement();
    if (root.isNull())
      root = document->appendChild(document->createElement(QStringLiteral("Report")));
    root.setAttribute(QStringLiteral("Marked"), QStringLiteral("1"));
  }
};
VIVUR_DEFINE_CLASS(TceReportMarkFrame, TceFrame, nullptr, [](auto&) {})
constexpr int ReportMarkId = 225;

// The dialog with the real design window; the report gets the marking page.
class TDesignDlg : public TZpdDefDlg {
 public:
  using TZpdDefDlg::TZpdDefDlg;
  void GetFrameIds(bool isNew, int partKind, TPersistent* c, std::vector<int>& ids) override {
    TZpdDefDlg::GetFrameIds(isNew, partKind, c, ids);
    if (dynamic_cast<TBandReport*>(c))
      ids = {ReportMarkId};
  }
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* c) override {
    return id == ReportMarkId ? &TceReportMarkFrame::StaticClassInfo()
                              : TZpdDefDlg::GetFrameClass(isNew, partKind, id, c);
  }
};

// The currency-units list printed with one stored template chain.
class TUnitsPrint : public TSimpleTemplate {
 public:
  TUnitsPrint(int templateNum, TOrvaCltApp* app)
      : TSimpleTemplate(nullptr, false, 205, 0, app->SingleMDCDS(), app->SingleZpdCDS(),
                        static_cast<IAppServer*>(app->DCOMConn()), app->dd_CurrUnits),
        templateNum_(templateNum) {}
  void LoadMDDfm() override { LoadTemplateDfm(templateNum_); }

 private:
  int templateNum_;
};

TPrnTemplate* NewSaveListTemplate(TComponent* owner, TDataDef* dd) { return Create<TSimpleTemplate>(owner, dd); }

class ZpdDesignSave : public CDSFrameTest {
 protected:
  static constexpr int Kind = 205;
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    RegisterCeFrame<TceReportMarkFrame>();
    // The program's start-up gives print labels the system contents.
    SetAppVirtualFieldLookup([this](int id, bool forPrint) {
      return (forPrint ? app->PrnVirtualFields() : app->FormVirtualFields())->FindByContentId(id);
    });
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
    conn->execute(QStringLiteral("insert into _CurrUnits (cu_Code, cu_Name, cu_FracCount, cu_CnvToMain, cu_Abbrev) "
                                 "values (?, ?, 0, ?, ?)"),
                  {DbValue(98765), DbValue(u8("دينار")), DbValue(1234567.0), DbValue(u8("دينار"))});
    root = insert("root", 0, -1);
    child = insert("child", Kind, root);
    dlg = Create<TDesignDlg>(nullptr, TPrnTemplateFactory(NewSaveListTemplate), Kind, app->dd_CurrUnits,
                             static_cast<IAppServer*>(app->DCOMConn()));
    dlg->KeysHeld = [] { return TShiftState(0); };
    TTreeNode* n = dlg->FindNode(child);
    ASSERT_NE(n, nullptr);
    dlg->TheTreeView->SetSelected(n);
  }
  void TearDown() override {
    if (dlg)
      dlg->Free();
    SetAppVirtualFieldLookup({});
    SetShowExceptionHandler(nullptr);
    CDSFrameTest::TearDown();
  }
  int insert(const char* name, int kind, int parent) {
    conn->execute(
        QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_ParentNum, pt_Order) values (?, ?, ?, 1)"),
        {DbValue(u8(name)), DbValue(kind), parent < 0 ? DbValue() : DbValue(parent)});
    return scalar(QStringLiteral("select max(pt_Num) from _PrnTemplate"));
  }
  QString storedText() {
    auto cur = conn->query(QStringLiteral("select pt_Dfm from _PrnTemplate where pt_Num = ?"), {DbValue(child)});
    return cur->next() ? cur->value(0).toString() : QString();
  }
  // Runs the design window of the selected template through Modify
  // content; `design` acts in it while it is shown, then it is closed.
  // `more` queues the answers to the windows that open meanwhile, all
  // through the one ModalSteps (two would answer each other's windows).
  // Answers the messages those answers recorded.
  QStringList designWith(const std::function<void(TZpdCmdForm*)>& design,
                         const std::function<void(ModalSteps&)>& more = {}) {
    ModalSteps steps;
    bool ran = false;
    steps.Then([&](TCustomForm* f) {
      auto* w = dynamic_cast<TZpdCmdForm*>(f);
      ran = true;
      if (w)
        RunShowingException([&] { design(w); });
      else
        ADD_FAILURE() << "not the design window";
      f->SetModalResult(mrCancel);
    });
    if (more)
      more(steps);
    dlg->btn_ModifyContent->OnClick(dlg->btn_ModifyContent);
    EXPECT_TRUE(ran);
    return steps.Messages;
  }
  // Selects the data-tree nodes of `items` in that order.
  static TTreeView* selectInTree(TZpdCmdForm* w, std::initializer_list<TObject*> items, bool editAfter) {
    auto* tree = dynamic_cast<TDataTreeForm*>(w->DataTreeForm);
    EXPECT_NE(tree, nullptr);
    if (!tree)
      return nullptr;
    tree->cb_Edit->SetChecked(editAfter);
    tree->trv_Data->clearSelection();
    std::function<TTreeNode*(TTreeNode*, TObject*)> find = [&](TTreeNode* n, TObject* item) -> TTreeNode* {
      for (; n; n = n->GetNextSibling()) {
        if (n->Data == item)
          return n;
        if (TTreeNode* c = find(n->GetFirstChild(), item))
          return c;
      }
      return nullptr;
    };
    for (TObject* item : items) {
      TTreeNode* n = find(tree->trv_Data->Items()->GetFirstNode(), item);
      EXPECT_NE(n, nullptr);
      if (n)
        n->setSelected(true);
    }
    return tree->trv_Data;
  }
  TDDField* field(const char* name) const { return app->dsd_CurrUnits->FindField(QString::fromLatin1(name)); }
  static TBRCustomBand* band(TZpdCmdForm* w, const char* name) {
    return dynamic_cast<TBRCustomBand*>(w->Designer->Form->FindComponent(QString::fromLatin1(name)));
  }
  // Every print component of the design with its place.
  static std::map<QString, QRect> places(TZpdCmdForm* w) {
    std::map<QString, QRect> out;
    TRAFDForm* form = w->Designer->Form;
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* p = dynamic_cast<TBRPrintable*>(form->Components(i));
          p && !p->HasState(csInherited) && !dynamic_cast<TZpdBoundLabel*>(p))
        out[p->Name()] = QRect(p->Left(), p->Top(), p->Width(), p->Height());
    return out;
  }

  TDesignDlg* dlg = nullptr;
  int root = 0, child = 0;
  QStringList errors;
};

TEST_P(ZpdDesignSave, DroppedFieldsAreSavedAsTheOnlyChangesReopenedAndPrinted) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TVirtualField* date = app->PrnVirtualFields()->FindByContentId(60004);
  ASSERT_NE(date, nullptr);
  ASSERT_NE(field("cu_CnvToMain"), nullptr);
  QString designed;
  std::map<QString, QRect> placed;
  designWith([&](TZpdCmdForm* w) {
    EXPECT_FALSE(w->btn_Save->Enabled());
    // Three fields at once on the detail band; the last selected on top.
    TTreeView* tree = selectInTree(w, {field("cu_Code"), field("cu_CnvToMain"), field("cu_Name")}, true);
    w->DropFromTree(band(w, "DetailBand"), tree, 300, 0);
    // The date alone on the title band, in a format of the user's.
    tree = selectInTree(w, {date}, false);
    w->DropFromTree(band(w, "TitleBnd"), tree, 300, 4);
    // Wide enough for one line each, as on the layout page.
    for (const auto& [name, rect] : places(w)) {
      auto* p = dynamic_cast<TBRPrintable*>(w->Designer->Form->FindComponent(name));
      p->Size()->SetLeft(20);
      p->Size()->SetWidth(150);
      if (auto* l = dynamic_cast<TZpdLabel*>(p)) {
        EXPECT_EQ(l->ContentId(), 60004);
        EXPECT_EQ(l->DataSetDef(), app->dsd_CurrUnits);
        l->FormatDef()->Format().DateFormat = QStringLiteral("yyyy/mm/dd");
      }
    }
    EXPECT_TRUE(w->btn_Save->Enabled());
    w->btn_Save->Click();
    EXPECT_FALSE(w->btn_Save->Enabled()) << "saved";
    designed = w->GetDesignText();
    placed = places(w);
  });
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_EQ(placed.size(), 4u);

  // What was stored names the two bands that changed and the four
  // components, nothing else of the base form.
  const QString stored = storedText();
  EXPECT_QEQ(stored, designed);
  const QString flat = QString(stored).remove(QLatin1Char('\r'));
  EXPECT_EQ(flat.count(QStringLiteral("object ")), 4) << flat.toStdString();
  for (const char* changed :
       {"inherited DetailBand: TBRSubDetail\n      object", "inherited TitleBnd: TBRBand\n      object"})
    EXPECT_TRUE(flat.contains(QLatin1String(changed))) << changed;
  for (const char* same :
       {"HdrBand: TBRBand", "FtrBand: TBRBand", "PageHdrBnd: TBRBand", "PageFtrBnd: TBRBand", "SummaryBnd: TBRBand"})
    EXPECT_TRUE(flat.contains(QStringLiteral("inherited %1\n    end\n").arg(QLatin1String(same))))
        << same << " is named with nothing of its own\n"
        << flat.toStdString();

  // Reopened, the design is the same.
  designWith([&](TZpdCmdForm* w) {
    EXPECT_EQ(places(w), placed);
    EXPECT_QEQ(w->GetDesignText(), stored);
    EXPECT_FALSE(w->btn_Save->Enabled());
  });

  // The list printed with the template.
  TPrnTemplate* t = Create<TUnitsPrint>(child, app);
  const QString pdf =
      testkit::tempDir() +
      QStringLiteral("/designed-%1-%2.pdf").arg(DbTesting::backendName(backend())).arg(isHttp() ? "http" : "local");
  QFile::remove(pdf);
  t->Report->PrinterSettings()->PrintToFile = true;
  t->Report->PrinterSettings()->OutputFileName = pdf;
  RunPrnTemplate(t, PrnModePrint);
  t->Free();
  const QString text = cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n'));
  EXPECT_TRUE(text.contains(field("cu_CnvToMain")->Desc)) << text.toStdString();
  EXPECT_TRUE(text.contains(u8("دينار"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1,234,567"))) << "float: separators\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("98765"))) << "integer: none\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1[34]\\d\\d/\\d\\d/\\d\\d")))) << text.toStdString();
}

// The editor opens after a drop only for one item with the box ticked; a
// new component whose editor is cancelled goes again.
TEST_P(ZpdDesignSave, OneItemWithTheBoxTickedOpensTheEditorOnIt) {
  int editors = 0;
  std::vector<size_t> counts;
  designWith(
      [&](TZpdCmdForm* w) {
        TTreeView* tree = selectInTree(w, {field("cu_Abbrev")}, false);
        w->DropFromTree(band(w, "DetailBand"), tree, 300, 0);
        counts.push_back(places(w).size());
        tree = selectInTree(w, {field("cu_Code"), field("cu_Name")}, true);
        w->DropFromTree(band(w, "DetailBand"), tree, 300, 40);
        counts.push_back(places(w).size());
        tree = selectInTree(w, {field("cu_Abbrev")}, true);
        w->DropFromTree(band(w, "DetailBand"), tree, 300, 100);
        counts.push_back(places(w).size());
      },
      [&](ModalSteps& steps) {
        steps.Then([&](TCustomForm* f) {
          ++editors;
          EXPECT_NE(dynamic_cast<TCompEditDlg*>(f), nullptr);
          f->SetModalResult(mrCancel);
        });
        steps.Answer(mrNo);  // the unsaved drops
      });
  EXPECT_EQ(editors, 1);
  EXPECT_EQ(counts, (std::vector<size_t>{1, 3, 3}));
}

TEST_P(ZpdDesignSave, TheReportsEditorIsShownAgainAfterARefusal) {
  TceReportMarkFrame::Refusals = 1;
  int editorShown = 0;
  auto ok = [&](TCustomForm* f) {
    auto* editor = dynamic_cast<TCompEditDlg*>(f);
    ASSERT_NE(editor, nullptr);
    ++editorShown;
    EXPECT_EQ(editor->GetPageCount(), 1);
    EXPECT_FALSE(editor->btn_Next->Visible());
    EXPECT_FALSE(editor->btn_Prev->Visible());
    editor->btn_OK->Click();
  };
  QString xml;
  bool saveEnabled = false;
  const QStringList shown = designWith(
      [&](TZpdCmdForm* w) {
        w->btn_EditContainerClick(nullptr);
        xml = w->GetReport()->XMLData();
        saveEnabled = w->btn_Save->Enabled();
      },
      // The refusal, the editor again, and on leaving without saving the
      // question, answered No.
      [&](ModalSteps& steps) { steps.Then(ok).Answer(mrOk).Then(ok).Answer(mrNo); });
  EXPECT_EQ(editorShown, 2);
  EXPECT_TRUE(xml.contains(QStringLiteral("Marked=\"1\""))) << xml.toStdString();
  EXPECT_TRUE(saveEnabled);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_QEQ(shown[0], QStringLiteral("refused once"));
  EXPECT_QEQ(shown[1], u8(SCmdFormSaveChanges));
  EXPECT_QEQ(storedText(), QString()) << "No keeps the database as it was";
}

VIVUR_CDSFRAME_ROADS(ZpdDesignSave);

}  // namespace
