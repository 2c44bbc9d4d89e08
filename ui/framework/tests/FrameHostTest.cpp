// The main window's frame host: the back/forward history, the tree of
// frames opened from each other, floating and docking subtrees, the close
// questions over the tree and the creation step's counterpart.
#include "controls/ZfdContainers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/ShotPath.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ShowException.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/framework/ParentForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QApplication>
#include <QDir>
#include <map>

namespace {

// A screen that may refuse to close and counts its creation steps.
class TTestFrame : public TChildFrame {
  VIVUR_CLASS(TTestFrame)
 public:
  using TChildFrame::TChildFrame;
  bool Refuse = false;
  // The error its question raises (a save it tries is refused), or none.
  QString Fails;
  bool RefuseDrag = false;
  int* Created = nullptr;
  int* Destroyed = nullptr;
  bool CanClose() override {
    if (!Fails.isEmpty())
      throw Exception(Fails);
    return !Refuse;
  }
  bool CanBeginDrag(TObject*) override { return !RefuseDrag; }
  // Takes F2 when it handles keys; records every key it hears.
  QList<quint16> Keys;
  void FrameKeyDown(quint16& key, TShiftState) override {
    Keys << key;
    if (key == 113)
      key = 0;
  }
  void DoCreate() override {
    if (Created)
      ++*Created;
  }
  void DoDestroy() override {
    if (Destroyed)
      ++*Destroyed;
  }
};

// A screen that shows accounts: it tells its current account's key and
// takes dragged rows of kind 101.
class TOtherFrame : public TChildFrame {
  VIVUR_CLASS(TOtherFrame)
 public:
  using TChildFrame::TChildFrame;
  void WndProc(TMessage& m) override {
    if (m.Msg == 0x8067)
      m.Result = 42;
  }
  bool CanAcceptDrag(TObject* d) override {
    auto* drag = dynamic_cast<TOrvaDragControlObject*>(d);
    return drag && drag->Kind == 101;
  }
};

}  // namespace

VIVUR_DEFINE_CLASS(TTestFrame, TChildFrame, nullptr, [](TClassBuilder<TTestFrame>&) {})
VIVUR_DEFINE_CLASS(TOtherFrame, TChildFrame, nullptr, [](TClassBuilder<TOtherFrame>&) {})

namespace {

struct Host {
  TParentForm* form = Create<TParentForm>(nullptr);
  Host() {
    form->SetBounds(0, 0, 900, 560);
    form->Show();
    form->activateWindow();
    ProcessMessages();
  }
  ~Host() { form->Free(); }
  TTestFrame* Open(const QString& caption, TChildFrame* parent, int image = 1) {
    auto* f = Create<TTestFrame>(form, form, parent, image);
    f->SetCaption(caption);
    f->Dock();
    return f;
  }
  QStringList Tree() const {
    QStringList out;
    std::function<void(TTreeNode*, const QString&)> walk = [&](TTreeNode* n, const QString& indent) {
      for (; n; n = n->GetNextSibling()) {
        out << indent + n->Text();
        walk(n->GetFirstChild(), indent + QLatin1Char(' '));
      }
    };
    walk(form->FramesTreeView->Items()->GetFirstNode(), QString());
    return out;
  }
  QStringList Windows() const {
    QStringList out;
    for (int i = 0; i < form->OtherWindowsNode->Count(); ++i)
      out << form->OtherWindowsNode->Item(i)->Text();
    return out;
  }
};

}  // namespace

TEST(NavFrameList, HistoryTable) {
  // Steps: a letter navigates to that frame, '<' goes back one, '>'
  // forward one, '-x' removes frame x.
  struct Case {
    QStringList steps;
    QString entries;  // the history after the steps, the current entry in []
  } cases[] = {
      {{"A", "B", "C", "<", "<"}, "[A] B C"},
      {{"A", "B", "C", "<", "<", "D"}, "A [D]"},  // the forward entries go
      {{"A", "B", "<", "<", "<"}, "[A] B"},      // not before the first
      {{"A", "B", ">"}, "A [B]"},                // not past the last
      {{"A", "B", "B"}, "A [B]"},                // the current one again: nothing
      {{"A", "B", "C", "<", "-B"}, "[A] C"},     // current removed: the one before shows
      {{"A", "B", "A", "C", "-B"}, "A [C]"},     // A B A C: the two A's merge
      {{"A", "B", "A", "B", "<", "-A"}, "[B]"},
      {{"A", "-A"}, ""},
  };
  for (const Case& c : cases) {
    TNavFrameList history(nullptr);
    std::map<QString, TChildFrame*> frames;
    for (const char* n : {"A", "B", "C", "D"})
      frames[QLatin1String(n)] = Create<TChildFrame>(nullptr, nullptr, nullptr, 0);
    for (const QString& s : c.steps) {
      if (s == QLatin1String("<"))
        history.GoBack(1);
      else if (s == QLatin1String(">"))
        history.GoForward(1);
      else if (s.startsWith(QLatin1Char('-')))
        history.Remove(frames[s.mid(1)]);
      else
        history.Navigate(frames[s]);
    }
    QStringList shown;
    for (int i = 0; i < history.Count(); ++i) {
      QString name;
      for (auto& [k, f] : frames)
        if (f == history.Item(i))
          name = k;
      shown << (i == history.Position() ? QLatin1Char('[') + name + QLatin1Char(']') : name);
    }
    EXPECT_EQ(shown.join(QLatin1Char(' ')), c.entries) << c.steps.join(QLatin1Char(' ')).toStdString();
    // Exactly the current frame is visible.
    for (auto& [k, f] : frames)
      EXPECT_EQ(f->Visible(), f == history.Current()) << k.toStdString();
    for (auto& [k, f] : frames)
      f->Free();
  }
}

TEST(ParentForm, FramesOpenedFromEachOtherFormATree) {
  Host h;
  EXPECT_FALSE(h.form->HasOpenWindows());
  TTestFrame* a = h.Open(QStringLiteral("دفتر حسابها"), nullptr);
  TTestFrame* b = h.Open(QStringLiteral("گردش حساب"), a);
  TTestFrame* c = h.Open(QStringLiteral("سند حسابداري"), b);
  EXPECT_EQ(h.Tree(), (QStringList{QString::fromUtf8(SMainFrameCaption), QStringLiteral("دفتر حسابها"),
                                   QStringLiteral(" گردش حساب"), QStringLiteral("  سند حسابداري")}));
  EXPECT_TRUE(h.form->HasOpenWindows());
  EXPECT_EQ(h.form->History->Current(), c);
  EXPECT_TRUE(c->isVisible());
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(a->FrameNode->ImageIndex(), tiOpenParent);  // image 1 became 2 with a child
  EXPECT_TRUE(h.form->btn_Back->Enabled());
  EXPECT_FALSE(h.form->btn_Forward->Enabled());
  EXPECT_TRUE(a->Name().startsWith(QStringLiteral("_CF_")));
  EXPECT_EQ(b->Name(), QStringLiteral("_CF_%1").arg(a->Name().mid(4).toInt() + 1));
  h.form->btn_BackClick(nullptr);
  EXPECT_EQ(h.form->History->Current(), b);
  EXPECT_EQ(h.form->FramesTreeView->Selected(), b->FrameNode);
  SaveScreenshot(h.form, shotPath(QStringLiteral("ParentForm")));
  // A second request for an open screen class brings it up.
  EXPECT_TRUE(h.form->ActivateFrameOfClass(&TTestFrame::StaticClassInfo()));
  EXPECT_EQ(h.form->History->Current(), a);
  EXPECT_FALSE(h.form->ActivateFrameOfClass(&TOtherFrame::StaticClassInfo()));
  // Freeing C drops it from tree and history; B's node loses its open image.
  c->Free();
  EXPECT_EQ(b->FrameNode->ImageIndex(), tiClosedParent);
  EXPECT_EQ(h.Tree().size(), 3);
}

TEST(ParentForm, FloatingFloatsTheSubtreeDockingDocksTheParentChain) {
  Host h;
  TTestFrame* a = h.Open(QStringLiteral("الف"), nullptr);
  TTestFrame* b = h.Open(QStringLiteral("ب"), a);
  TTestFrame* c = h.Open(QStringLiteral("ج"), b);
  TTestFrame* d = h.Open(QStringLiteral("د"), b);
  b->SetFloating(true);
  EXPECT_TRUE(b->Floating && c->Floating && d->Floating);
  EXPECT_EQ(h.Windows().size(), 3);
  EXPECT_FALSE(h.form->IsDockedFrame(b));
  EXPECT_TRUE(h.form->HasFrame(c));
  EXPECT_TRUE(dynamic_cast<TFloatChildForm*>(c->Parent()));
  // Docking C docks B first and leaves D floating.
  c->SetFloating(false);
  EXPECT_FALSE(b->Floating);
  EXPECT_FALSE(c->Floating);
  EXPECT_TRUE(d->Floating);
  EXPECT_TRUE(h.form->IsDockedFrame(b) && h.form->IsDockedFrame(c));
  ProcessMessages();
  EXPECT_EQ(h.Windows(), QStringList{QStringLiteral("د")});
  EXPECT_EQ(h.form->History->Current(), c);
}

TEST(ParentForm, RefusalsGiveTheirMessageAndChangeNothing) {
  Host h;
  TTestFrame* a = h.Open(QStringLiteral("الف"), nullptr);
  TTestFrame* b = h.Open(QStringLiteral("ب"), a);
  b->btn_FloatDock->SetVisible(false);  // B cannot become a window
  try {
    a->SetFloating(true);
    FAIL() << "floating with a child that cannot float";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SSubPageCannotFloat));
  }
  EXPECT_FALSE(a->Floating);
  EXPECT_TRUE(h.form->IsDockedFrame(a) && h.form->IsDockedFrame(b));
  EXPECT_EQ(h.form->History->Current(), b);  // the refuser came forward
  EXPECT_FALSE(a->btn_FloatDock->Down());

  // A parent that cannot dock keeps its floating child floating.
  b->btn_FloatDock->SetVisible(true);
  a->SetFloating(true);
  a->btn_FloatDock->SetEnabled(false);
  try {
    b->SetFloating(false);
    FAIL() << "docking under a parent that cannot dock";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8(SParentCannotDock));
  }
  EXPECT_TRUE(a->Floating && b->Floating);

  struct Case {
    const char* name;
    std::function<void()> call;
    QString message;
  } cases[] = {
      {"dock without a parent form",
       [] {
         auto* f = Create<TChildFrame>(nullptr, nullptr, nullptr, 0);
         std::unique_ptr<TChildFrame, void (*)(TChildFrame*)> g(f, [](TChildFrame* x) { x->Free(); });
         f->Dock();
       },
       QString::fromLatin1(SNoParentFormToDock)},
      {"dock under a hidden parent",
       [&] {
         auto* hidden = Create<TTestFrame>(h.form, h.form, nullptr, 0);
         auto* f = Create<TTestFrame>(h.form, h.form, hidden, 0);
         f->Dock();
       },
       QString::fromLatin1(SParentFrameNotVisible)},
      {"modal while shown", [&] { a->ShowModalFrame(); }, QString::fromLatin1(SCannotMakeVisibleModal)},
  };
  for (const Case& c : cases) {
    const auto frames = h.form->Frames;
    try {
      c.call();
      ADD_FAILURE() << c.name;
    } catch (const Exception& e) {
      EXPECT_EQ(e.message(), c.message) << c.name;
    }
    EXPECT_EQ(h.form->Frames, frames) << c.name;
  }
}

TEST(ParentForm, ModalFrameHidesItsFloatButtonWhileItRuns) {
  Host h;
  auto* f = Create<TTestFrame>(h.form, h.form, nullptr, 3);
  f->SetCaption(QStringLiteral("تعيين تاريخ"));
  ModalSteps steps;
  steps.Then([&](TCustomForm* w) {
    EXPECT_EQ(w, f->Parent());
    EXPECT_FALSE(f->btn_FloatDock->Visible());
    EXPECT_TRUE(f->Floating);
    f->SetModalResult(mrOk);
  });
  EXPECT_EQ(f->ShowModalFrame(), mrOk);
  EXPECT_TRUE(f->btn_FloatDock->Visible());
}

TEST(ParentForm, MinimisedWindowComesBackThroughTheWindowsTree) {
  Host h;
  TTestFrame* a = h.Open(QStringLiteral("الف"), nullptr, 7);
  a->SetFloating(true);
  auto* host = dynamic_cast<TFloatChildForm*>(a->Parent());
  ASSERT_NE(host, nullptr);
  host->setWindowState(Qt::WindowMinimized);
  ProcessMessages();
  EXPECT_FALSE(host->isVisible());
  TTreeNode* node = h.form->OtherWindowsNode->Item(0);
  EXPECT_EQ(node->ImageIndex(), tiHiddenWindow);
  h.form->FormsTreeView->SetSelected(node);
  QChar enter = QLatin1Char('\r');
  h.form->FormsTreeViewKeyPress(nullptr, enter);
  EXPECT_TRUE(enter.isNull());
  EXPECT_TRUE(host->isVisible());
  EXPECT_EQ(node->ImageIndex(), 7);
}

TEST(ParentForm, ClosingAskTheSubtreeAndTheRefuserComesForward) {
  Host h;
  TTestFrame* a = h.Open(QStringLiteral("الف"), nullptr);
  TTestFrame* b = h.Open(QStringLiteral("ب"), a);
  TTestFrame* c = h.Open(QStringLiteral("ج"), b);
  c->Refuse = true;
  h.form->ShowFrame(a);
  ASSERT_EQ(Screen::ActiveForm(), h.form);
  a->btn_CloseClick(nullptr);
  EXPECT_EQ(h.form->Frames.size(), 4u);
  EXPECT_TRUE(a->Shown && b->Shown && c->Shown);
  // C, the innermost refuser, comes forward; B's question does not then
  // replace it, since the active frame is no longer A.
  EXPECT_EQ(h.form->History->Current(), c);

  // CloseAllFrames with a refuser frees nothing.
  EXPECT_FALSE(h.form->CloseAllFrames());
  EXPECT_EQ(h.form->Frames.size(), 4u);
  EXPECT_EQ(h.form->History->Current(), c);
  // One whose question fails says why as a message, comes forward and
  // stays; its caller hears a refusal, not the error.
  c->Refuse = false;
  b->Fails = QString::fromUtf8("سند تراز نيست.");
  QStringList shown;
  SetShowExceptionHandler([&](const Exception& e) { shown << e.Message; });
  h.form->ShowFrame(a);
  bool closed = true;
  EXPECT_NO_THROW(closed = h.form->CloseAllFrames());
  SetShowExceptionHandler(nullptr);
  EXPECT_FALSE(closed);
  EXPECT_EQ(shown, QStringList{b->Fails});
  EXPECT_EQ(h.form->Frames.size(), 4u);
  EXPECT_EQ(h.form->History->Current(), b);
  b->Fails.clear();
  // With agreement only the fixed home frame stays.
  b->SetFloating(true);
  EXPECT_TRUE(h.form->CloseAllFrames());
  EXPECT_EQ(h.form->Frames, std::vector<TChildFrame*>{h.form->MainFrame});
  EXPECT_TRUE(h.form->ChildForms.empty());
  EXPECT_FALSE(h.form->HasOpenWindows());
  EXPECT_EQ(h.Tree(), QStringList{QString::fromUtf8(SMainFrameCaption)});
}

TEST(ChildFrame, DoDestroyRunsOnceForEveryDoCreateThatRan) {
  struct Case {
    int mode;
    bool release;  // the owner releases the deferred step
    int created;
  } cases[] = {{0, false, 1}, {1, false, 1}, {2, false, 0}, {2, true, 1}};
  for (const Case& c : cases) {
    int created = 0, destroyed = 0;
    auto* f = new TTestFrame(nullptr, nullptr, nullptr, 0);
    f->CreateMode = c.mode;
    f->Created = &created;
    f->Destroyed = &destroyed;
    f->AfterConstruction();
    if (c.release) {
      f->RunDeferredCreate();
      f->RunDeferredCreate();  // only once
    }
    f->Free();
    EXPECT_EQ(created, c.created) << c.mode;
    EXPECT_EQ(destroyed, c.created) << c.mode;
  }
}

TEST(ChildFrame, FramesAroundAControl) {
  Host h;
  TTestFrame* a = h.Open(QStringLiteral("الف"), nullptr);
  auto* inner = Create<TOtherFrame>(a, nullptr, nullptr, 0);
  inner->SetParent(a);
  inner->SetVisible(true);
  auto* edit = new TEdit(inner);
  edit->SetParent(inner);
  EXPECT_EQ(FindParentFrame(edit), inner);
  EXPECT_EQ(FindOuterFrame(edit), a);
  EXPECT_EQ(FindParentFrame(h.form->FramesTreeView), nullptr);
  EXPECT_FALSE(IsFrameClosing(edit));
  auto* button = new TButton(inner);
  button->SetParent(inner);
  EXPECT_FALSE(inner->SetFocusControl(edit));
  EXPECT_TRUE(inner->SetFocusControl(button));  // a button is not remembered
  EXPECT_EQ(inner->StartControl, edit);
}

TEST(ParentForm, QuestionsReachTheActiveFrame) {
  Host h;
  ASSERT_EQ(Screen::ActiveForm(), h.form);
  auto* accounts = Create<TOtherFrame>(h.form, h.form, nullptr, 0);
  accounts->Dock();
  struct Case {
    unsigned question;
    bool asked;
    qintptr result;
  } cases[] = {{0x8067, true, 42}, {0x8068, false, 0}, {0x8065, false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(h.form->AskActiveFrame(c.question), c.asked) << c.question;
    EXPECT_EQ(h.form->AskActiveFrameResult(c.question), c.result) << c.question;
  }
  // The home frame, a plain frame, answers 0.
  h.form->ShowFrame(h.form->MainFrame);
  EXPECT_EQ(h.form->AskActiveFrameResult(0x8067), 0);
  EXPECT_FALSE(h.form->AskActiveFrame(0x8067));
}

TEST(ParentForm, DragOverTheTreesBringsForwardTheFrameThatAccepts) {
  Host h;
  auto* accounts = Create<TOtherFrame>(h.form, h.form, nullptr, 0);
  accounts->SetCaption(QStringLiteral("حسابها"));
  accounts->Dock();
  TTestFrame* voucher = h.Open(QStringLiteral("سند"), nullptr);
  auto* floating = Create<TOtherFrame>(h.form, h.form, nullptr, 0);
  floating->Float();
  auto* host = dynamic_cast<TFloatChildForm*>(floating->Parent());
  host->Hide();
  auto* source = new TEdit(voucher);
  source->SetParent(voucher);
  struct Case {
    int kind;
    bool accepted;
  } cases[] = {{7, false}, {101, true}};
  for (const Case& c : cases) {
    h.form->ShowFrame(voucher);
    TOrvaDragControlObject drag(c.kind, source, 5, voucher);
    TDragObject* started = nullptr;
    source->OnStartDrag(source, started);
    EXPECT_EQ(started, &drag);
    const QPoint p = h.form->FramesTreeView->visualItemRect(accounts->FrameNode).center();
    bool accept = true;
    h.form->FramesTreeViewDragOver(h.form->FramesTreeView, &drag, p.x(), p.y(), dsDragMove, accept);
    EXPECT_FALSE(accept);  // the tree itself never takes the drop
    EXPECT_EQ(h.form->History->Current(), c.accepted ? static_cast<TChildFrame*>(accounts) : voucher) << c.kind;
    TTreeNode* windowNode = h.form->OtherWindowsNode->Item(0);
    h.form->OtherWindowsNode->SetExpanded(true);
    const QPoint q = h.form->FormsTreeView->visualItemRect(windowNode).center();
    h.form->FormsTreeViewDragOver(h.form->FormsTreeView, &drag, q.x(), q.y(), dsDragMove, accept);
    EXPECT_EQ(host->isVisible(), c.accepted) << c.kind;
  }
}

TEST(ParentForm, SecondRequestBringsUpAFloatingScreensWindow) {
  Host h;
  TTestFrame* home = h.Open(QStringLiteral("دفتر حسابها"), nullptr);
  auto* floating = Create<TOtherFrame>(h.form, h.form, nullptr, 0);
  floating->SetCaption(QStringLiteral("حسابها"));
  floating->Float();
  auto* window = dynamic_cast<TFloatChildForm*>(floating->Parent());
  ASSERT_NE(window, nullptr);
  window->Hide();
  EXPECT_TRUE(h.form->ActivateFrameOfClass(&TOtherFrame::StaticClassInfo()));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(h.form->FormsTreeView->Selected(), h.form->OtherWindowsNode->Item(0));
  EXPECT_EQ(h.form->History->Current(), home);  // the docked screen stays where it was
}

// A show routine makes its screen and shows it: one in no host yet docks
// and becomes current; shown again, it is only brought forward.
TEST(ParentForm, AScreenNotShownYetDocksWhenShown) {
  Host h;
  TTestFrame* other = h.Open(QStringLiteral("دفتر حسابها"), nullptr);
  auto* fresh = Create<TOtherFrame>(h.form, h.form, nullptr, 1);
  fresh->SetCaption(QStringLiteral("درخت حسابها"));
  h.form->ShowFrame(fresh);
  ProcessMessages();
  EXPECT_TRUE(fresh->Shown);
  EXPECT_TRUE(h.form->IsDockedFrame(fresh));
  EXPECT_TRUE(fresh->isVisible());
  EXPECT_EQ(h.form->History->Current(), fresh);
  EXPECT_EQ(h.Tree().last(), QStringLiteral("درخت حسابها"));
  h.form->ShowFrame(other);
  h.form->ShowFrame(fresh);
  EXPECT_EQ(h.form->Frames.size(), 3u);
  EXPECT_EQ(h.form->History->Current(), fresh);
  // A hidden screen comes back docked, where it was not before.
  fresh->HideFrame();
  EXPECT_FALSE(h.form->IsDockedFrame(fresh));
  h.form->ShowFrame(fresh);
  EXPECT_TRUE(h.form->IsDockedFrame(fresh));
  EXPECT_TRUE(fresh->isVisible());
}

TEST(ChildFrame, GridDragBeginsOnlyOverADataCellWithARecord) {
  Host h;
  TTestFrame* frame = h.Open(QStringLiteral("سند"), nullptr);
  TClientDataSet ds;
  ds.AddField<TStringField>("Code");
  ds.CreateDataSet();
  auto* src = Create<TDataSource>(frame);
  src->SetDataSet(&ds);
  auto* grid = Create<TDBGrid>(frame);
  grid->SetParent(frame);
  grid->SetBounds(0, 0, 300, 200);
  grid->Columns()->Add()->SetFieldName("Code");
  grid->SetDataSource(src);
  const TShiftState left = 1u << ssLeft, right = 1u << ssRight;
  struct Case {
    const char* name;
    int records;
    TShiftState shift;
    bool belowRows;  // the mouse under the last row, not over a cell
    bool frameRefuses;
    bool begins;
  } cases[] = {
      {"left button over a cell", 2, left, false, false, true},
      {"right button over a cell", 2, right | (1u << ssCtrl), false, false, true},
      {"no button", 2, 0, false, false, false},
      {"empty dataset", 0, left, false, false, false},
      {"below the rows", 1, left, true, false, false},
      {"the frame refuses", 2, left, false, true, false},
  };
  for (const Case& c : cases) {
    ds.EmptyDataSet();
    for (int i = 0; i < c.records; ++i)
      ds.AppendRecord({QStringLiteral("10%1").arg(i)});
    ProcessMessages();
    frame->RefuseDrag = c.frameRefuses;
    TOrvaDragDBGridObject drag(101, grid, -1, frame);
    QPoint p = grid->visualRect(grid->model()->index(0, 0)).center();
    if (c.belowRows)
      p.setY(grid->viewport()->height() - 2);
    grid->OnMouseMove(grid, c.shift, p.x(), p.y());
    // The drag starts once the mouse passes the threshold.
    TControl::DragMoveTo(QCursor::pos() + QPoint(40, 40));
    EXPECT_EQ(grid->Dragging(), c.begins) << c.name;
    EXPECT_EQ(drag.DragShift, c.begins ? c.shift : 0u) << c.name;
    grid->EndDrag(false);
  }
  src->SetDataSet(nullptr);
}

namespace {

// A grid on `frame` over `ds`, made here with one field "Code" and one row.
TDBGrid* codeGrid(TClientDataSet& ds, TChildFrame* frame, QRect bounds) {
  ds.AddField<TStringField>("Code");
  ds.CreateDataSet();
  ds.AppendRecord({QStringLiteral("101")});
  auto* src = Create<TDataSource>(frame);
  src->SetDataSet(&ds);
  auto* grid = Create<TDBGrid>(frame);
  grid->SetParent(frame);
  grid->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  grid->Columns()->Add()->SetFieldName("Code");
  grid->SetDataSource(src);
  return grid;
}

}  // namespace

// A row dragged from a screen's grid over the frames tree: the screen that
// takes such rows comes forward; the grid keeps its drag object, which
// serves the next drag again.
TEST(ChildFrame, ARowDraggedFromAScreenOverTheTree) {
  Host h;
  auto* accounts = Create<TOtherFrame>(h.form, h.form, nullptr, 0);
  accounts->SetCaption(QStringLiteral("حسابها"));
  accounts->Dock();
  TTestFrame* voucher = h.Open(QStringLiteral("سند"), nullptr);
  TClientDataSet ds;
  TDBGrid* grid = codeGrid(ds, voucher, QRect(0, 0, 300, 200));
  TDataSource* src = grid->DataSource();
  ProcessMessages();
  auto drag = std::make_unique<TOrvaDragDBGridObject>(101, grid, 7, voucher);
  TObject* dropped = nullptr;
  accounts->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
  for (int round = 0; round < 2; ++round) {
    h.form->ShowFrame(voucher);
    ASSERT_EQ(h.form->History->Current(), voucher);
    const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
    grid->OnMouseMove(grid, 1u << ssLeft, cell.x(), cell.y());
    const QPoint node = h.form->FramesTreeView->visualItemRect(accounts->FrameNode).center();
    TControl::DragMoveTo(h.form->FramesTreeView->viewport()->mapToGlobal(node));
    ASSERT_TRUE(grid->Dragging()) << round;
    EXPECT_EQ(h.form->History->Current(), accounts) << round;
    // Over the screen that came forward the row can be let go.
    accounts->OnDragDrop = [&dropped](TObject*, TObject* what, int, int) { dropped = what; };
    TControl::DragMoveTo(accounts->Widget()->mapToGlobal(QPoint(20, 100)));
    grid->EndDrag(true);
    EXPECT_EQ(dropped, drag.get()) << round;
    EXPECT_EQ(drag->Value, 7) << "the grid's object lives on";
    dropped = nullptr;
  }
  src->SetDataSet(nullptr);
}

namespace {

// A grid's drag object that tells when it goes.
struct WatchedGridDrag : TOrvaDragDBGridObject {
  WatchedGridDrag(TControl* grid, TChildFrame* frame, bool& gone)
      : TOrvaDragDBGridObject(101, grid, 7, frame), gone_(gone) {}
  ~WatchedGridDrag() override { gone_ = true; }
  bool& gone_;
};

// The mouse as the window system moves it: the button went down on the
// grid, so every event goes to the grid's cell area, wherever the mouse is.
void gridMouse(TDBGrid* grid, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
  QWidget* cells = grid->viewport();
  QMouseEvent e(type, QPointF(cells->mapFromGlobal(global)), QPointF(global), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(cells, &e);
}

}  // namespace

// A row dragged with the mouse from a screen's grid and let go in another
// window, twice: the grid's own drag object reaches the target each time
// and lives on with the grid. A drop that closes the source screen frees
// the object with it, and the drag ends without touching it again.
TEST(ChildFrame, ARealDragFromAGridKeepsTheGridsObject) {
  Host h;
  // Side by side on the screen.
  h.form->SetBounds(0, 0, 520, 400);
  auto* other = Create<TForm>(nullptr);
  other->SetBounds(540, 0, 240, 300);
  auto* accounts = Create<TPanel>(other);
  accounts->SetParent(other);
  accounts->SetAlign(alClient);
  other->Show();
  TTestFrame* voucher = h.Open(QStringLiteral("سند"), nullptr);
  TClientDataSet ds;
  TDBGrid* grid = codeGrid(ds, voucher, QRect(0, 30, 300, 200));
  h.form->ShowFrame(voucher);
  ProcessMessages();
  bool gone = false;
  auto* drag = new WatchedGridDrag(grid, voucher, gone);
  QList<TObject*> dropped;
  int ends = 0;
  accounts->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
  accounts->OnDragDrop = [&](TObject*, TObject* what, int, int) { dropped << what; };
  grid->OnEndDrag = [&](TObject*, TObject*, int, int) { ++ends; };
  const QPoint cell = grid->viewport()->mapToGlobal(grid->visualRect(grid->model()->index(0, 0)).center());
  const QPoint there = accounts->Widget()->mapToGlobal(QPoint(40, 120));
  auto dragOnce = [&] {
    gridMouse(grid, QEvent::MouseButtonPress, cell, Qt::LeftButton);
    gridMouse(grid, QEvent::MouseMove, cell + QPoint(2, 1), Qt::LeftButton);
    gridMouse(grid, QEvent::MouseMove, (cell + there) / 2, Qt::LeftButton);
    gridMouse(grid, QEvent::MouseMove, there, Qt::LeftButton);
    gridMouse(grid, QEvent::MouseButtonRelease, there, Qt::NoButton);
  };
  for (int round = 0; round < 2; ++round) {
    dragOnce();
    ASSERT_EQ(dropped.size(), round + 1) << "the drag never reached the other screen";
    EXPECT_EQ(dropped.last(), drag);
    EXPECT_FALSE(gone) << "freed by the drag";
    EXPECT_EQ(drag->Value, 7);
  }
  EXPECT_EQ(ends, 2);

  // The drop closes the screen the row came from: its object goes with it.
  accounts->OnDragDrop = [&](TObject*, TObject* what, int, int) {
    dropped << what;
    delete drag;
    voucher->Free();
  };
  dragOnce();
  EXPECT_EQ(dropped.size(), 3);
  EXPECT_TRUE(gone);
  ProcessMessages();
  other->Free();
}

// A screen that makes its grid's drag object anew (the new one is made
// before the old one goes) keeps dragging with the new one; once the last
// object has gone, the handlers it left on the grid do nothing.
TEST(ChildFrame, AGridOutlivesItsDragObjects) {
  Host h;
  TTestFrame* voucher = h.Open(QStringLiteral("سند"), nullptr);
  TClientDataSet ds;
  TDBGrid* grid = codeGrid(ds, voucher, QRect(0, 0, 300, 200));
  TDataSource* src = grid->DataSource();
  h.form->ShowFrame(voucher);
  ProcessMessages();
  const QPoint cell = grid->visualRect(grid->model()->index(0, 0)).center();
  auto drag = std::make_unique<TOrvaDragDBGridObject>(101, grid, 1, voucher);
  drag = std::make_unique<TOrvaDragDBGridObject>(102, grid, 2, voucher);
  grid->OnMouseMove(grid, 1u << ssLeft, cell.x(), cell.y());
  TControl::DragMoveTo(QCursor::pos() + QPoint(40, 40));
  ASSERT_TRUE(grid->Dragging());
  TDragObject* handed = nullptr;
  grid->OnStartDrag(grid, handed);
  EXPECT_EQ(handed, drag.get()) << "the replaced object still answers";
  grid->EndDrag(false);

  drag.reset();
  grid->OnMouseMove(grid, 1u << ssLeft, cell.x(), cell.y());
  TControl::DragMoveTo(QCursor::pos() + QPoint(40, 40));
  EXPECT_FALSE(grid->Dragging());
  handed = nullptr;
  grid->OnStartDrag(grid, handed);
  EXPECT_EQ(handed, nullptr);
  src->SetDataSet(nullptr);
}

TEST(ParentForm, KeysReachTheFrameFromInsideItOrFromNowhere) {
  Host h;
  TTestFrame* frame = h.Open(QStringLiteral("سند"), nullptr);
  frame->HandlesKeys = true;
  auto* edit = new TEdit(frame);
  edit->SetParent(frame);
  edit->SetBounds(8, 40, 120, 24);
  TClientDataSet ds;
  ds.AddField<TStringField>("Code");
  ds.CreateDataSet();
  ds.AppendRecord({QStringLiteral("10")});
  auto* src = Create<TDataSource>(frame);
  src->SetDataSet(&ds);
  auto* grid = Create<TDBGrid>(frame);
  grid->SetParent(frame);
  grid->SetBounds(8, 80, 300, 150);
  grid->Columns()->Add()->SetFieldName("Code");
  grid->SetDataSource(src);
  auto* combo = new TComboBox(frame);
  combo->SetParent(frame);
  combo->SetBounds(140, 40, 120, 24);
  combo->SetStyle(csDropDown);
  combo->Items()->Add(QStringLiteral("يك"));
  QApplication::setActiveWindow(h.form);
  ProcessMessages();
  struct Case {
    const char* name;
    std::function<QWidget*()> focus;  // where the key is pressed
    bool reaches;
    QList<int> keys = {Qt::Key_F2};
  } cases[] = {
      {"editable combo",
       [&] {
         combo->SetFocus();
         return QApplication::focusWidget();
       },
       true,
       {Qt::Key_F2, Qt::Key_Escape}},
      {"editable combo's inner edit",
       [&] {
         combo->SetFocus();
         return static_cast<QWidget*>(combo->lineEdit());
       },
       true,
       {Qt::Key_F2, Qt::Key_Escape}},
      {"frames tree", [&] { h.form->FramesTreeView->SetFocus(); return static_cast<QWidget*>(h.form->FramesTreeView); }, false},
      {"edit", [&] { edit->SetFocus(); return static_cast<QWidget*>(edit); }, true},
      {"no focus",
       [&] {
         if (QWidget* f = QApplication::focusWidget())
           f->clearFocus();
         h.form->SetActiveControl(nullptr);
         return static_cast<QWidget*>(h.form);
       },
       true},
      {"grid cell editor",
       [&] {
         grid->SetFocus();
         grid->ShowEditor();
         ProcessMessages();
         EXPECT_TRUE(grid->EditorMode());
         return QApplication::focusWidget();
       },
       true},
  };
  for (const Case& c : cases) {
    frame->Keys.clear();
    QWidget* w = c.focus();
    ProcessMessages();
    ASSERT_NE(w, nullptr) << c.name;
    QList<quint16> want;
    for (int key : c.keys) {
      inputsim::KeyClick(w, key);
      want << (key == Qt::Key_F2 ? 113 : 27);
    }
    EXPECT_EQ(frame->Keys, c.reaches ? want : QList<quint16>{}) << c.name;
  }
  grid->HideEditor();
  src->SetDataSet(nullptr);
}

TEST(ParentForm, FocusChangesTellTheInnermostFrame) {
  Host h;
  TTestFrame* frame = h.Open(QStringLiteral("سند"), nullptr);
  auto* first = new TEdit(frame);
  first->SetParent(frame);
  first->SetBounds(8, 40, 120, 24);
  auto* second = new TEdit(frame);
  second->SetParent(frame);
  second->SetBounds(8, 70, 120, 24);
  auto* button = new TButton(frame);
  button->SetParent(frame);
  button->SetBounds(8, 100, 80, 24);
  QApplication::setActiveWindow(h.form);
  struct Case {
    const char* name;
    TWinControl* focus;
    bool keep;
    TWinControl* start;
  } cases[] = {
      {"an edit", first, false, first},
      {"the next edit", second, false, second},
      {"a button is not remembered", button, false, second},
      {"a frame that keeps its start control", first, true, second},
  };
  for (const Case& c : cases) {
    frame->KeepStartControl = c.keep;
    c.focus->SetFocus();
    ProcessMessages();
    EXPECT_EQ(frame->StartControl, c.start) << c.name;
  }
}

// A designed form's look: the frame takes its least size (growing to it)
// and its border; a form made from a frame takes them back, and keeps the
// application's direction as its parent's.
TEST(ChildFrame, LookOfADesignedForm) {
  Host h;
  auto* frame = Create<TTestFrame>(h.form, h.form, nullptr, 0);  // not docked: its own size
  frame->SetParent(h.form->pnl_Client);
  auto* inner = Create<TPanel>(frame);
  inner->SetParent(frame);
  inner->SetAlign(alClient);
  TForm* designed = Create<TForm>(nullptr);
  designed->SetText(QStringLiteral("طرح"));
  designed->Constraints()->SetMinWidth(200);
  designed->Constraints()->SetMinHeight(350);
  designed->SetBorderWidth(6);
  frame->SetBounds(0, 0, 400, 300);
  frame->AssignFormLook(designed);
  EXPECT_EQ(frame->Caption(), QStringLiteral("طرح"));
  EXPECT_EQ(frame->Constraints()->MinHeight(), 350);
  EXPECT_EQ(frame->Height(), 350) << "grows to the least height";
  EXPECT_EQ(frame->Width(), 400) << "already above the least width";
  EXPECT_EQ(frame->BorderWidth(), 6);
  // The border stays free around the title bar and the client control.
  EXPECT_EQ(frame->pnl_Top->Top(), 6);
  EXPECT_EQ(inner->Left(), 6);
  EXPECT_EQ(inner->Top(), 6 + frame->pnl_Top->Height());
  EXPECT_EQ(inner->Width(), 400 - 12);
  designed->Free();

  const struct {
    TBiDiMode frameMode;
    bool parentBiDi;
    TBiDiMode formMode;
  } cases[] = {{ApplicationBiDiMode(), true, ApplicationBiDiMode()}, {bdLeftToRight, false, bdLeftToRight}};
  for (const auto& c : cases) {
    frame->SetBiDiMode(c.frameMode);
    TForm* made = Create<TForm>(nullptr);
    made->SetParentBiDiMode(false);
    made->SetBiDiMode(ApplicationBiDiMode() == bdLeftToRight ? bdRightToLeft : bdLeftToRight);
    frame->AssignLookToForm(made);
    EXPECT_EQ(made->ParentBiDiMode(), c.parentBiDi) << int(c.frameMode);
    EXPECT_EQ(made->BiDiMode(), c.formMode) << int(c.frameMode);
    EXPECT_EQ(made->Constraints()->MinWidth(), 200);
    EXPECT_EQ(made->Constraints()->MinHeight(), 350);
    EXPECT_EQ(made->BorderWidth(), 6);
    made->Free();
  }
}

// The start control gets the focus; a container that is no tab stop hands
// it to its first control.
TEST(ChildFrame, FocusStartControlFallsBackToTheFirstControl) {
  Host h;
  TTestFrame* frame = h.Open(QStringLiteral("سند"), nullptr);
  auto* box = Create<TPanel>(frame);
  box->SetParent(frame);
  box->SetBounds(0, 40, 300, 100);
  auto* second = Create<TEdit>(frame);
  second->SetParent(box);
  second->SetBounds(10, 10, 100, 24);
  auto* first = Create<TEdit>(frame);
  first->SetParent(box);
  first->SetBounds(10, 50, 100, 24);
  first->SetTabOrder(0);
  auto* alone = Create<TEdit>(frame);
  alone->SetParent(frame);
  alone->SetBounds(0, 150, 100, 24);
  const struct {
    const char* name;
    TWinControl* start;
    bool tabStop;
    TWinControl* focused;
  } cases[] = {
      {"an edit", alone, true, alone},
      {"a panel that is no tab stop", box, false, first},
      {"a panel that is a tab stop", box, true, box},
  };
  for (const auto& c : cases) {
    box->SetTabStop(c.tabStop);
    h.form->SetActiveControl(nullptr);
    frame->StartControl = c.start;
    frame->FocusStartControl(h.form);
    EXPECT_EQ(h.form->ActiveControl(), c.focused) << c.name;
  }
}

// Keeping a floating window on top and bringing the main window forward
// are a floating frame's; a docked frame's buttons change nothing.
TEST(ChildFrame, StayOnTopAndHomeButtons) {
  Host h;
  TTestFrame* docked = h.Open(QStringLiteral("سند"), nullptr);
  TTestFrame* floats = h.Open(QStringLiteral("حسابها"), nullptr);
  floats->Float();
  auto* window = dynamic_cast<TFloatChildForm*>(floats->Parent());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(floats->btn_StayOnTop->Visible());
  EXPECT_TRUE(floats->btn_Home->Visible());
  EXPECT_FALSE(docked->btn_StayOnTop->Visible());
  for (bool down : {true, false}) {
    floats->btn_StayOnTop->SetDown(down);
    floats->btn_StayOnTopClick(floats->btn_StayOnTop);
    EXPECT_EQ(window->FormStyle(), down ? fsStayOnTop : fsNormal) << down;
  }
  docked->btn_StayOnTop->SetDown(true);
  docked->btn_StayOnTopClick(docked->btn_StayOnTop);
  EXPECT_EQ(h.form->FormStyle(), fsNormal);

  h.form->Hide();
  docked->btn_HomeClick(docked->btn_Home);
  EXPECT_FALSE(h.form->isVisible()) << "a docked frame's home button does nothing";
  floats->btn_HomeClick(floats->btn_Home);
  EXPECT_TRUE(h.form->isVisible());
}
