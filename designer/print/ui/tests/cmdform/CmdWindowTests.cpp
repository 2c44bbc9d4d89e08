// The print designer's command window over the plain list template, with no
// definition dialog: the component buttons, data-tree items dropped on a
// band and bound, the report it works on, zoom and the preview's flags.
#include "client/ui/OrvaImages.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "designer/forms/ui/Designer.h"
#include "designer/print/ui/ZpdCmdForm.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BRPrinter.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdDrawBox.h"
#include "report/ui/ZpdFieldGrid.h"
#include "report/ui/ZpdGraphics.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPreviewFrame.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <set>

namespace {

// For the Persian literals, which are UTF-8; component names are plain ASCII and go through
// fromLatin1.
QString fromU8(const char* s) { return QString::fromUtf8(s); }

// A window whose preview runs `onPreview` instead of the engine's.
class TTestZpdCmdForm : public TZpdCmdForm {
 public:
  using TZpdCmdForm::TZpdCmdForm;
  std::function<void(TBandReport*)> OnShowPreview;

 protected:
  // Without a handler the inherited preview runs, which the last test relies on; the others can
  // set one and open no preview window.
  void ShowPreview(TBandReport* report) override {
    if (OnShowPreview)
      OnShowPreview(report);
    else
      TZpdCmdForm::ShowPreview(report);
  }
};

// Fixture of every test: a list template, the command window designing it, and the messages of
// exceptions that reached the show handler. Exceptions from handlers a test calls directly do not
// land in `errors`; they go to the test itself.
struct Window {
  TSimpleTemplate* base = Create<TSimpleTemplate>(nullptr, nullptr);
  TTestZpdCmdForm* w = nullptr;
  QStringList errors;
  explicit Window(const QString& own = QString()) {
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
    w = Create<TTestZpdCmdForm>(nullptr, nullptr);
    // The form and its own text are handed over before Show, and the events are processed so that
    // the window has settled when the test starts.
    w->SetDesignForm(base);
    w->DfmText = own;
    w->Show();
    QApplication::processEvents();
  }
  ~Window() {
    // The window goes first because it works on `base`. The handler captures this object, so it
    // must be removed before the object is gone, yet it stays until both are freed to catch what
    // freeing raises.
    w->Free();
    base->Free();
    SetShowExceptionHandler(nullptr);
  }
  TRAFDForm* form() const { return w->Designer->Form; }
  // Null when the form has no component of that name or it is not a band.
  TBRCustomBand* band(const char* name) const {
    return dynamic_cast<TBRCustomBand*>(form()->FindComponent(QString::fromLatin1(name)));
  }
  TToolButton* button(const char* name) const {
    return dynamic_cast<TToolButton*>(w->FindComponent(QString::fromLatin1(name)));
  }
  // A snapshot by pointer of the components the form owns directly. Tests take one before an
  // action and hand it to `added` afterwards. The set is ordered by address, which says nothing
  // about position or age.
  std::set<TComponent*> components() const {
    std::set<TComponent*> out;
    for (int i = 0; i < form()->ComponentCount(); ++i)
      out.insert(form()->Components(i));
    return out;
  }
  // The one component added since `before` (none when not exactly one).
  TComponent* added(const std::set<TComponent*>& before) const {
    // Bound labels are skipped because a text component brings its own along: dropping one field
    // adds a TZpdDBText and its TZpdBoundLabel, and the text is the answer. A second other
    // component makes the result null, so a non-null answer also proves that nothing else was
    // inserted.
    TComponent* found = nullptr;
    for (TComponent* c : components())
      if (!before.count(c) && !dynamic_cast<TZpdBoundLabel*>(c)) {
        if (found)
          return nullptr;
        found = c;
      }
    return found;
  }
};

// A tree of items as the data tree shows them, outside the data tree
// window.
struct ItemTree {
  // Nodes hold plain pointers to the definition, its fields and the virtual fields. The destructor
  // therefore frees the form with the tree first, then the definition; `virtuals` goes last, as a
  // member.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TVirtualFields virtuals{nullptr};
  TForm* owner = Create<TForm>(nullptr);
  TTreeView* tree = Create<TTreeView>(owner);
  ItemTree() {
    tree->SetParent(owner);
    // With multiple selection on, each node `add` selects joins those already selected, so several
    // calls build up one drop of several items.
    tree->SetMultiSelect(true);
    def->Desc = QStringLiteral("rows");
  }
  ~ItemTree() {
    owner->Free();
    def->Free();
  }
  TTreeNode* add(TObject* item, const QString& text) {
    TTreeNode* n = tree->Items()->AddObject(nullptr, text, item);
    n->setSelected(true);
    return n;
  }
  // Adds the field to the definition and a selected node for it to the tree. The caption differs
  // from the field name, so a test can tell which of the two a component took.
  TDDField* field(const char* name, TDDFieldDataType type, TDDBlobType blob = dbtUnknown) {
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(name);
    f->Desc = fromU8("عنوان ") + f->FieldName;
    f->SetDataType(type);
    f->BlobType = blob;
    add(f, f->Desc);
    return f;
  }
  // Clears the selection only. The nodes and fields stay, so later items join the same tree
  // without being dropped together with the earlier ones.
  void clear() { tree->clearSelection(); }
};

// Drops the selected items at x 40 and answers the message of the exception, or an empty string
// when the drop went through.
QString dropError(Window& win, ItemTree& items, TBRCustomBand* band, int y = 0) {
  try {
    win.w->DropFromTree(band, items.tree, 40, y);
  } catch (const Exception& e) {
    return e.Message;
  }
  return QString();
}

}  // namespace

TEST(ZpdCmdWindow, ComponentButtonsInBarOrderAndTheChartInsertsNothing) {
  Window win;
  const char* names[] = {"btn_Label", "btn_DBText",     "btn_Expr",     "btn_ExprMemo", "btn_Shape",     "btn_DBImage",
                         "btn_Image", "btn_DBRichText", "btn_RichText", "btn_DrawBox",  "btn_FieldList", "btn_Chart"};
  // An assertion that ends the test, since the loop below indexes the palette by the expected
  // names.
  ASSERT_EQ(win.w->Palette.size(), std::size(names));
  for (size_t i = 0; i < std::size(names); ++i)
    EXPECT_QEQ(win.w->Palette[i]->Name(), QString::fromLatin1(names[i]));
  EXPECT_EQ(win.w->ToolButtonClass(win.button("btn_FieldList")), &TZpdFieldGrid::StaticClassInfo());
  EXPECT_EQ(win.w->ToolButtonClass(win.button("btn_DrawBox")), &TZpdDrawBox::StaticClassInfo());
  EXPECT_QEQ(win.button("btn_Chart")->Hint(), fromU8("ايجاد مولفه نمودار"));
  EXPECT_QEQ(win.w->btn_Arrow->Hint(), fromU8(SZpdArrowHint));
  EXPECT_FALSE(win.w->btn_TabOrder->Visible());

  // The chart button has no class to insert: after its click it is up again and neither the
  // designer nor the window is left in insert mode.
  win.button("btn_Chart")->Click();
  EXPECT_FALSE(win.button("btn_Chart")->Down());
  EXPECT_EQ(win.w->Designer->InsertClass, nullptr);
  EXPECT_EQ(win.w->PressedButton, nullptr);

  // A click arms the class; a press on a band inserts it there.
  win.button("btn_Shape")->Click();
  EXPECT_TRUE(win.button("btn_Shape")->Down());
  EXPECT_EQ(win.w->Designer->InsertClass, &TZpdShape::StaticClassInfo());
  const auto before = win.components();
  // Sets the control the designer takes as lying under the press, so that InsertAt puts the shape
  // on this band without real mouse input.
  win.w->Designer->SetHitControl(win.band("PageHdrBnd"));
  win.w->Designer->InsertAt(20, 4, false);
  auto* shape = dynamic_cast<TZpdShape*>(win.added(before));
  ASSERT_NE(shape, nullptr);
  // The cast brings the band to the type Parent() returns, so that the two pointers can be
  // compared.
  EXPECT_EQ(shape->Parent(), static_cast<TWinControl*>(win.band("PageHdrBnd")));
  EXPECT_FALSE(win.button("btn_Shape")->Down()) << "the button comes up after the insertion";
  EXPECT_TRUE(win.w->btn_Save->Enabled());

  // A button dropped on a band inserts its class at the drop point; a drag
  // that ends nowhere away from the button leaves insert mode, one that
  // ends on the button keeps it.
  const auto beforeDrop = win.components();
  // The label button is not clicked first: the drop alone picks the class and inserts it.
  win.w->DesignerDragDrop(win.band("TitleBnd"), win.button("btn_Label"), 30, 6);
  auto* label = dynamic_cast<TZpdLabel*>(win.added(beforeDrop));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Parent(), static_cast<TWinControl*>(win.band("TitleBnd")));
  TToolButton* text = win.button("btn_DBText");
  text->Click();
  // The point (2, 2) lies on the button itself, so the armed class stays. The point (-40, 300)
  // below is outside it, and with no target the mode ends.
  win.w->btn_ControlEndDrag(text, nullptr, 2, 2);
  EXPECT_EQ(win.w->Designer->InsertClass, &TZpdDBText::StaticClassInfo());
  win.w->btn_ControlEndDrag(text, nullptr, -40, 300);
  EXPECT_EQ(win.w->Designer->InsertClass, nullptr);
  EXPECT_FALSE(text->Down());
  EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}

TEST(ZpdCmdWindow, ADesignWithoutItsReportIsRefusedByEveryReportCommand) {
  Window win;
  TComponent* report = win.form()->FindComponent(QStringLiteral("Report"));
  ASSERT_NE(report, nullptr);
  // The report is found by its component name, so renaming it is enough to make the design count
  // as having none.
  EXPECT_EQ(win.w->GetDesignForm(), report);
  report->SetName(QStringLiteral("Other"));
  // The handlers are called through member pointers, not by clicking, so their exception arrives
  // in this loop. A handler that returns normally is reported as a failure.
  for (auto handler : {&TZpdCmdForm::btn_ZoomInClick, &TZpdCmdForm::btn_PreviewClick,
                       &TZpdCmdForm::btn_EditContainerClick, &TZpdCmdForm::mi_ZoomToFitClick}) {
    try {
      (win.w->*handler)(nullptr);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_QEQ(e.Message, QStringLiteral("Editing Form does not contain \"Report\"."));
    }
  }
  EXPECT_THROW(win.w->GetDesignForm(), Exception);
}

// Every item alone, on the detail band: its class, or the refusal.
TEST(ZpdCmdWindow, EachTreeItemBecomesItsComponentBoundToIt) {
  Window win;
  ItemTree items;
  // A null `cls` means the drop must be refused; `commas` is whether the text's format separates
  // thousands, which is expected for currency, BCD and float but not for integer.
  const struct Case {
    const char* name;
    TDDFieldDataType type;
    TDDBlobType blob;
    const TClassInfo* cls;
    bool commas;
  } cases[] = {
      {"Amount", dftCurrency, dbtUnknown, &TZpdDBText::StaticClassInfo(), true},
      {"Rate", dftBCD, dbtUnknown, &TZpdDBText::StaticClassInfo(), true},
      {"Ratio", dftFloat, dbtUnknown, &TZpdDBText::StaticClassInfo(), true},
      {"Count", dftInteger, dbtUnknown, &TZpdDBText::StaticClassInfo(), false},
      {"Name", dftWideString, dbtUnknown, &TZpdDBText::StaticClassInfo(), false},
      {"Day", dftDate, dbtUnknown, &TZpdDBText::StaticClassInfo(), false},
      {"Note", dftBlob, dbtRichText, &TZpdDBRichText::StaticClassInfo(), false},
      {"Photo", dftBlob, dbtImage, &TZpdDBImage::StaticClassInfo(), false},
      {"Data", dftBlob, dbtUnknown, nullptr, false},
      {"Raw", dftBinary, dbtUnknown, nullptr, false},
  };
  TBRCustomBand* detail = win.band("DetailBand");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the field added next is selected, so each drop carries exactly one item.
    items.clear();
    TDDField* f = items.field(c.name, c.type, c.blob);
    // Taken anew for each case, as the components of earlier cases stay on the band.
    const auto before = win.components();
    const QString error = dropError(win, items, detail);
    TComponent* made = win.added(before);
    // A plain blob or binary field has no component that shows it. The drop must raise the message
    // and also leave the form as it was.
    if (!c.cls) {
      EXPECT_QEQ(error, fromU8("هيچيک از موارد انتخاب شده براي درج مناسب نيستند."));
      EXPECT_EQ(made, nullptr);
      continue;
    }
    EXPECT_QEQ(error, QString());
    ASSERT_NE(made, nullptr);
    // Compares the exact class; a cast would also accept a derived one.
    EXPECT_EQ(made->ClassInfo(), c.cls);
    EXPECT_EQ(dynamic_cast<TControl*>(made)->Parent(), static_cast<TWinControl*>(detail));
    if (auto* text = dynamic_cast<TZpdDBText*>(made)) {
      EXPECT_EQ(text->DataSetDef(), items.def);
      EXPECT_QEQ(text->FieldName(), f->FieldName);
      EXPECT_QEQ(text->FieldDesc(), f->Desc);
      // The caption is the field's description, not its name, followed by a colon and a space. The
      // text's own FixCap and the label beside it must agree on it.
      EXPECT_QEQ(text->FixCap(), f->Desc + QStringLiteral(": "));
      EXPECT_QEQ(text->BoundLabel()->Caption(), f->Desc + QStringLiteral(": "));
      EXPECT_EQ(text->FormatDef()->Format().CommaSep, c.commas);
    } else {
      // The rich text and image components share no text class with TZpdDBText, so their binding
      // is checked through the type they have in common.
      auto* binding = dynamic_cast<TZpdFieldBinding*>(made);
      ASSERT_NE(binding, nullptr);
      EXPECT_EQ(binding->DataSetDef(), items.def);
      EXPECT_QEQ(binding->FieldName(), f->FieldName);
      EXPECT_QEQ(binding->FieldDesc(), f->Desc);
    }
  }

  // A system content becomes a label showing it.
  items.clear();
  // A virtual field has an id instead of a dataset field. The id 60500 must arrive as the label's
  // ContentId, and its currency type must again turn the separators on.
  TVirtualField* v = items.virtuals.AddVirtualField(fromU8("مبلغ كل"), 60500, ducFree, dftCurrency, 0, true, true);
  items.add(v, v->Desc);
  const auto before = win.components();
  EXPECT_QEQ(dropError(win, items, win.band("TitleBnd")), QString());
  auto* label = dynamic_cast<TZpdLabel*>(win.added(before));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->ContentId(), 60500);
  EXPECT_QEQ(label->ContentName(), v->Desc);
  EXPECT_QEQ(label->FixCap(), v->Desc + QStringLiteral(": "));
  EXPECT_QEQ(label->BoundLabel()->Caption(), v->Desc + QStringLiteral(": "));
  EXPECT_TRUE(label->FormatDef()->Format().CommaSep);
}

TEST(ZpdCmdWindow, ThreeItemsDroppedTogetherStackOnEightUnitSteps) {
  Window win;
  ItemTree items;
  items.field("Amount", dftCurrency);
  items.field("Count", dftInteger);
  items.field("Name", dftWideString);
  TBRCustomBand* band = win.band("SummaryBnd");
  // Makes the band tall enough for three components stacked from y 13 downwards.
  band->SetHeight(200);
  const auto before = win.components();
  EXPECT_QEQ(dropError(win, items, band, 13), QString());
  std::vector<TZpdDBText*> texts;
  for (TComponent* c : win.components())
    if (!before.count(c))
      if (auto* t = dynamic_cast<TZpdDBText*>(c))
        texts.push_back(t);
  ASSERT_EQ(texts.size(), 3u);
  // The components come in address order, so they are sorted by Top to compare them from the drop
  // point down.
  std::sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->Top() < b->Top(); });
  // The last selected lands at the drop point, the others below it.
  EXPECT_QEQ(texts[0]->FieldName(), QStringLiteral("Name"));
  EXPECT_QEQ(texts[1]->FieldName(), QStringLiteral("Count"));
  EXPECT_QEQ(texts[2]->FieldName(), QStringLiteral("Amount"));
  // The first text is exempt, as it sits at the drop point, 13, which is no multiple of 8. Each
  // later one must start on a multiple of 8, not overlap the one above and leave at most 8 units:
  // below a text from 13 with height 17, ending at 30, the next starts at 32.
  for (size_t i = 1; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i]->Top() % 8, 0) << i;
    EXPECT_GT(texts[i]->Top(), texts[i - 1]->Top() + texts[i - 1]->Height() - 1) << i;
    EXPECT_LE(texts[i]->Top(), texts[i - 1]->Top() + texts[i - 1]->Height() + 8) << i;
  }
  EXPECT_TRUE(texts[2]->FormatDef()->Format().CommaSep) << "currency: separators";
  EXPECT_FALSE(texts[1]->FormatDef()->Format().CommaSep) << "integer: none";
  EXPECT_EQ(win.w->Designer->SelectionCount(), 1) << "no editor opened, the last insert selected";

  // A dataset definition alone is a field grid; with fields only the
  // fields go in.
  items.clear();
  // The three fields are still in the tree but no longer selected, so the definition is the only
  // item dropped.
  items.add(items.def, items.def->Desc);
  auto grids = win.components();
  EXPECT_QEQ(dropError(win, items, band), QString());
  EXPECT_NE(dynamic_cast<TZpdFieldGrid*>(win.added(grids)), nullptr);
  // The definition's node stays selected and the new field joins it. `added` answers null for two
  // new components, so a non-null text shows that no grid came with it.
  items.field("Extra", dftInteger);
  grids = win.components();
  EXPECT_QEQ(dropError(win, items, band), QString());
  EXPECT_NE(dynamic_cast<TZpdDBText*>(win.added(grids)), nullptr) << "only the field";
}

TEST(ZpdCmdWindow, ZoomStepsResetAndFit) {
  Window win;
  // The steps below are absolute differences of 20: 100 goes to 120, and two steps out from 100
  // give 60, one by the menu item and one by the button.
  TBandReport* report = win.w->GetReport();
  ASSERT_EQ(report->Zoom(), 100);
  win.w->btn_ZoomIn->Click();
  EXPECT_EQ(report->Zoom(), 120);
  win.w->btn_Zoom->Click();
  EXPECT_EQ(report->Zoom(), 100);
  win.w->mi_ZoomOut->Click();
  win.w->btn_ZoomOut->Click();
  EXPECT_EQ(report->Zoom(), 60);
  win.w->mi_ZoomTo100->Click();
  EXPECT_EQ(report->Zoom(), 100);
  // A client area half the report's width must give about 50; the tolerance of 1 allows for
  // integer rounding.
  win.form()->SetClientWidth(report->Width() / 2);
  win.w->mi_ZoomWidth->Click();
  EXPECT_NEAR(report->Zoom(), 50, 1);
  // Back to 100 before the sizes are read again, so the expected value does not build on the
  // previous zoom.
  win.w->mi_ZoomTo100->Click();
  // Twice the width alone would allow 200 and a quarter of the height 25, so the height decides.
  win.form()->SetClientWidth(report->Width() * 2);
  win.form()->SetClientHeight(report->Height() / 4);
  win.w->mi_ZoomToFit->Click();
  EXPECT_NEAR(report->Zoom(), 25, 1) << "the smaller of the two";
  EXPECT_TRUE(win.errors.isEmpty()) << win.errors.join('\n').toStdString();
}

TEST(ZpdCmdWindow, ListEntriesNameComponentsWithTheirButtonsImages) {
  Window win;
  ItemTree items;
  items.field("Amount", dftCurrency);
  ASSERT_TRUE(dropError(win, items, win.band("DetailBand")).isEmpty());
  TComponent* text = nullptr;
  // Whichever database text is found will do, as the expected image is that of the button for its
  // class.
  for (TComponent* c : win.components())
    if (dynamic_cast<TZpdDBText*>(c))
      text = c;
  ASSERT_NE(text, nullptr);
  // The bound label must be hidden from the list, so its image of -1 is a filler that is not
  // compared.
  struct Case {
    TComponent* component;
    int image;
    bool hidden;
  } cases[] = {{win.w->GetReport(), ZpdReportImage, false},
               {win.band("TitleBnd"), ZpdBandImage, false},
               {text, win.button("btn_DBText")->ImageIndex(), false},
               {static_cast<TZpdDBText*>(text)->BoundLabel(), -1, true}};
  for (const Case& c : cases) {
    QString caption;
    // Reset for every component, so an answer left over from the one before cannot pass for this
    // one's.
    int image = -1;
    bool hidden = false, noChildren = false;
    win.w->GetListItemInfo(c.component, caption, image, hidden, noChildren);
    EXPECT_EQ(hidden, c.hidden) << c.component->Name().toStdString();
    if (!c.hidden) {
      EXPECT_EQ(image, c.image) << c.component->Name().toStdString();
    }
  }
}

TEST(ZpdCmdWindow, ThePreviewFlagIsClearedAlsoWhenThePreviewFails) {
  Window win;
  TBandReport* report = win.w->GetReport();
  bool flagged = false;
  // The flag is read while the preview runs, and the throw then leaves by the error path, so the
  // checks below see it both set during the preview and cleared after the failure.
  win.w->OnShowPreview = [&](TBandReport* r) {
    flagged = r->DesignPreview;
    throw Exception(QStringLiteral("no preview"));
  };
  EXPECT_THROW(win.w->btn_PreviewClick(nullptr), Exception);
  EXPECT_TRUE(flagged);
  EXPECT_FALSE(report->DesignPreview);
}

// The engine's own preview, once in this program: the report runs without
// data, and its print refuses.
TEST(ZpdCmdWindow, ThePreviewsPrintRefusesWithItsMessage) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  RegisterZpdPreview();
  Window win;
  TBandReport* report = win.w->GetReport();
  QString refusal;
  bool seen = false;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  // The preview is modal and btn_PreviewClick returns only when it closes, so the checks run from
  // a timer started before it, inside the preview's own event loop.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    TZpdPreviewFrame* frame = nullptr;
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = dynamic_cast<TZpdPreviewFrame*>(w))
        frame = f;
    if (!frame)
      return;
    // Waits until the report's job has finished, so that the refusal is not caused by a job still
    // running; after 60 seconds it goes on regardless.
    const bool done = frame->PrintJob && frame->PrintJob->Status() == TBRPrinterStatus::Finished;
    if (!done && clock.elapsed() < 60000)
      return;
    // Stopped before the checks, so that no further tick enters them while the print call or the
    // freeing is under way.
    poll.stop();
    seen = true;
    EXPECT_TRUE(report->DesignPreview);
    // Caught here because an exception must not pass through Qt's signal delivery; the message is
    // kept and compared after the preview has closed.
    try {
      frame->btn_PrintClick(nullptr);
    } catch (const Exception& e) {
      refusal = e.Message;
    }
    // Freeing the frame ends the modal preview and lets btn_PreviewClick return.
    frame->Free();
  });
  poll.start(20);
  win.w->btn_PreviewClick(nullptr);
  // Without this, a preview that closed before the timer found its frame would skip the checks
  // inside the timer unnoticed.
  EXPECT_TRUE(seen);
  EXPECT_QEQ(refusal, fromU8("چاپ اين گزارش در حين پيش نمايش ميسر نيست."));
  EXPECT_FALSE(report->DesignPreview);
}
