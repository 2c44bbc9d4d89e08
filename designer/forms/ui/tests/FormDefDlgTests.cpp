// The form definition dialog over a served `_FormDef` on both backends, in
// process and through vivur-server: every action leaves the rows that a
// fresh read shows, the built-in rows keep their rules on the server even
// with the client's guard bypassed, and one dialog opens per kind.
#include "client/OrvaUtils.h"
#include "client/SysRoutines.h"
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaSettingsDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdLabel.h"
#include "controls/ZfdUtilCtrls.h"
#include "core/SolarDate.h"
#include "designer/forms/ui/CmdForm.h"
#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/DateFormatTool.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/forms/ui/DesignableClasses.h"
#include "designer/forms/ui/Designer.h"
#include "designer/forms/ui/FormPages.h"
#include "designer/forms/ui/ImageFrame.h"
#include "designer/forms/ui/VisualFrame.h"
#include "platform/data/Field.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ValEdit.h"
#include "server/DefinitionProviders.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>

namespace {

// One stored definition reduced to what the tests compare: its name and its maker's id. A null
// fd_OrvaId is held as -1, so a user's own row reads {"a", -1} and a built-in one {"b", 5}. Two
// rows may be equal, as after an import that repeats a name, so a comparison of vectors also
// relies on count and order.
struct Row {
  QString name;
  int orvaId;  // -1: none
  bool operator==(const Row& o) const { return name == o.name && orvaId == o.orvaId; }
};
// GoogleTest finds this operator by argument lookup and uses it when a comparison of rows fails:
// the built-in row prints as b/5 and a user row as a/-1.
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << r.name.toStdString() << "/" << r.orvaId;
}

// The dialog under test with its parts text caught in a field, so that a test can compare the text
// after the click that asked for it.
class TTestDefDlg : public TZfdDefDlg {
 public:
  using TZfdDefDlg::TZfdDefDlg;
  QString Shown;

 protected:
  void ShowPartsText(const QString& text) override { Shown = text; }
};

// Fixture that seeds `_FormDef` and holds at most one dialog in dlg, made by open() and freed in
// TearDown. rows() and column() read the database directly while listed() reads the dialog's
// dataset, so a test can tell a change that was stored from one that merely shows. keys stands for
// the keyboard: the dialog asks for it through KeysHeld at the moment it needs it, so a test sets
// keys before the click, or inside a modal step.
class FormDefDialog : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone. Without this
    // check the lines below would go on to use app and conn although the base had given up on
    // them.
    if (IsSkipped() || HasFatalFailure()) return;
    RegisterDesignableClasses();
    kind = app->dd_Units->DDId;
    // The seed most tests count on: a and c are the user's own, b is the maker's definition 5, and
    // c has a null detail part. Their fd_Order of 1, 2, 3 gives the order a, b, c.
    add("a", -1, 1, QStringLiteral("object Det: TZfdFrame\nend\n"));
    add("b", 5, 2, QStringLiteral("object Det: TZfdFrame\n  Width = 300\nend\n"));
    add("c", -1, 3, QString());
    // A row of the next kind, which must stay out of the dialog's list and out of rows(), since
    // both go by kind.
    conn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_Order) values ('other', ?, 1)"),
                  {DbValue(kind + 1)});
  }
  void TearDown() override {
    // The dialog goes before the base teardown because it works over the connection of app. A test
    // that frees dlg itself must either open another or set dlg to null, or it would be freed
    // twice here.
    if (dlg) dlg->Free();
    CDSFrameTest::TearDown();
  }
  // Writes a row past the dialog and the server's rules. A negative orvaId is stored as null. For
  // the part it is isNull() that decides, not isEmpty(): QString() gives a null column, while a
  // text that is empty but not null would be stored as an empty text.
  void add(const char* name, int orvaId, int order, const QString& det) {
    conn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_OrvaId, fd_Kind, fd_Order, fd_DetDfm) "
                                 "values (?, ?, ?, ?, ?)"),
                  {DbValue(QString::fromLatin1(name)), orvaId < 0 ? DbValue() : DbValue(orvaId), DbValue(kind),
                   DbValue(order), det.isNull() ? DbValue() : DbValue(det)});
  }
  // The rows of the kind as the database holds them, in their order.
  std::vector<Row> rows() {
    std::vector<Row> out;
    // Rows with the same fd_Order fall back to fd_Num, so the result has one fixed order and can
    // be compared with a list.
    auto cur = conn->query(
        QStringLiteral("select fd_Name, fd_OrvaId from _FormDef where fd_Kind = ? order by fd_Order, fd_Num"),
        {DbValue(kind)});
    while (cur->next())
      out.push_back({cur->value(0).toString(), cur->value(1).isNull() ? -1 : int(cur->value(1).toInt64())});
    return out;
  }
  QString column(const char* name, const char* col) {
    auto cur = conn->query(QStringLiteral("select %1 from _FormDef where fd_Name = ?").arg(QString::fromLatin1(col)),
                           {DbValue(QString::fromUtf8(name))});
    return cur->next() ? cur->value(0).toString() : QStringLiteral("<none>");
  }
  std::vector<QString> listed() {
    std::vector<QString> names;
    TOrvaCDS* ds = dlg->FormDefCDS.get();
    // Walking the list moves the dialog's own current row, on which its buttons act, so the record
    // number is kept and put back afterwards.
    const int at = ds->RecNo();
    for (ds->First(); !ds->Eof(); ds->Next()) names.push_back(ds->FieldByName(QStringLiteral("fd_Name"))->AsString());
    ds->SetRecNo(at);
    return names;
  }
  // Does not free an earlier dialog: a test that opens a second time frees the first one
  // beforehand. Without a frameClass the dialog has no screen to preview, so the tests that use
  // Preview pass unitsFrame().
  void open(bool masterDetail = false, TFormDefFrameClass frameClass = {}) {
    dlg = Create<TTestDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()), app->dd_Units, kind, masterDetail,
                              std::move(frameClass));
    // The lambda reads the fixture's field each time it is called, so a test can change the chord
    // between two clicks, or while a window is open, without setting the hook again.
    dlg->KeysHeld = [this] { return keys; };
  }
  // A click as the user makes it: an abort ends it quietly, an error shows.
  static void click(TToolButton* b) { b->OnClick(b); }
  void at(const char* name) {
    // A failed assertion here returns from this helper alone; the failure is recorded, but the
    // calling test runs on.
    ASSERT_TRUE(dlg->FormDefCDS->Locate(QStringLiteral("fd_Name"), QString::fromUtf8(name))) << name;
  }
  // Names the general TMasterCDSFrame as the class but constructs the units screen itself. The
  // construct lambda keeps this, so the result must not outlive the fixture.
  TFormDefFrameClass unitsFrame() {
    TFormDefFrameClass c;
    c.Class = &TMasterCDSFrame::StaticClassInfo();
    c.Construct = [this]() -> TBaseCDSFrame* {
      return new TUnitsListFrame(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()), nullptr, 0,
                                 nullptr, nullptr, 3, 100, 500, 1000, nullptr, false, false);
    };
    return c;
  }
  // The command window's step: a control put on the part, edited (the
  // editor's step runs inside), the part saved and the window closed.
  static void EditNewEdit(TCustomForm* f) { EditNewControl(f, TZfdDBEdit::StaticClassInfo()); }
  // Runs as a step of the command window. The insert class and the hit control are set first
  // because InsertAt takes only a point and a flag, and the new control is made the sole selection
  // so that the editor opens on it.
  static void EditNewControl(TCustomForm* f, const TClassInfo& cls) {
    auto* cmd = dynamic_cast<TZfdCmdForm*>(f);
    ASSERT_TRUE(cmd);
    cmd->Designer->SetInsertClass(&cls);
    cmd->Designer->SetHitControl(cmd->Designer->Form);
    TComponent* edit = cmd->Designer->InsertAt(16, 24, false);
    ASSERT_TRUE(edit);
    cmd->Designer->SelectOnly(edit);
    // The component editor runs modally inside this call, so the test's next step is used up
    // before the call returns. Saving comes after it, which puts the editor's changes into the
    // stored part.
    cmd->btn_EditControl->OnClick(cmd->btn_EditControl);
    cmd->btn_Save->OnClick(cmd->btn_Save);
    cmd->btn_Exit->Click();
  }
  // Bit masks over the shift state, joined with | for a chord: Ctrl | Alt has the bits ssCtrl and
  // ssAlt set.
  static constexpr TShiftState Ctrl = 1u << ssCtrl, Alt = 1u << ssAlt, Shift = 1u << ssShift;
  int kind = 0;
  TShiftState keys = 0;
  TTestDefDlg* dlg = nullptr;
};

TEST_P(FormDefDialog, ListsItsKindInOrderAndCopiesABuiltInRowAsTheUsersOwn) {
  open();
  EXPECT_EQ(listed(), (std::vector<QString>{"a", "b", "c"}));
  at("b");
  {
    ModalSteps steps;
    // The answer is queued before the click because the question runs modally inside
    // btn_CopyClick; afterwards would be too late. The closing brace ends the life of these steps,
    // so later answers start afresh.
    steps.Answer(mrYes);
    dlg->btn_CopyClick(dlg->btn_Copy);
    EXPECT_QEQ(steps.Messages.value(0), QString::fromUtf8(SFormDefConfirmCopy));
  }
  const QString copy = QString::fromUtf8(SFormDefCopyPrefix) + QStringLiteral("b");
  // The source is built-in with id 5, yet its copy has no id. That makes it a user row, which can
  // be edited and deleted.
  EXPECT_EQ(rows(), (std::vector<Row>{{"a", -1}, {"b", 5}, {"c", -1}, {copy, -1}})) << "after the rows of its kind";
  EXPECT_QEQ(column("تكرار b", "fd_DetDfm"), column("b", "fd_DetDfm"));
  EXPECT_QEQ(column("تكرار b", "fd_MstHdrDfm"), "") << "a null part becomes an empty text";
  // No: nothing.
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    dlg->btn_CopyClick(dlg->btn_Copy);
  }
  // Still four: the three seeded rows and the copy made by the first answer. The No added none.
  EXPECT_EQ(rows().size(), 4u);
}

// A designed control as the designer placed it and the screen shows it.
// Designed controls hold to the right edge of their area, so that a wider
// area keeps their distance from the right.
struct Placed {
  QString name;
  QString className;
  int right, top, width, height;
  // Compares name, class and all four numbers, so two areas match only when the controls also come
  // in the same order.
  bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Placed& p) {
  return os << p.name.toStdString() << ":" << p.className.toStdString() << " right " << p.right << " top "
            << p.top << " " << p.width << "x" << p.height;
}
// Takes the direct children in their control order, without going into containers. The right
// distance is the client width less Left and Width: in an area 300 wide a control at 200 of width
// 80 gives 20, and in an area 620 wide the same control, moved to 520, gives 20 again. Left alone
// would differ between the designer and the screen.
std::vector<Placed> PlacedIn(TWinControl* area) {
  std::vector<Placed> out;
  for (int i = 0; i < area->ControlCount(); ++i) {
    TControl* c = area->Controls(i);
    out.push_back(
        {c->Name(), c->ClassName(), area->ClientWidth() - c->Left() - c->Width(), c->Top(), c->Width(), c->Height()});
  }
  return out;
}

// The part designed in the command window is saved into the row, and the
// screen of the kind opened with that row shows the same controls where
// they were placed, drawn on the screen.
TEST_P(FormDefDialog, APartButtonDesignsThePartInTheCommandWindowAndTheScreenShowsIt) {
  open();
  at("a");
  std::vector<Placed> designed;
  ModalSteps steps;
  // The step runs while click(btn_Det) below is still executing, so what it leaves in designed can
  // be read once that click returns.
  steps.Then([&designed](TCustomForm* f) {
    auto* cmd = dynamic_cast<TZfdCmdForm*>(f);
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->PartKind, 3);
    ASSERT_TRUE(cmd->Designer && cmd->Designer->Form && cmd->Designer->Form->isVisible());
    // Save is disabled until the design changes. The same button is checked again after the two
    // inserts and after saving, which follows the state from unchanged to changed and back.
    EXPECT_FALSE(cmd->btn_Save->Enabled());
    const std::pair<const TClassInfo*, QPoint> inserts[] = {{&TZfdLabel::StaticClassInfo(), {16, 24}},
                                                            {&TZfdDBEdit::StaticClassInfo(), {16, 64}}};
    for (const auto& [cls, pt] : inserts) {
      cmd->Designer->SetInsertClass(cls);
      cmd->Designer->SetHitControl(cmd->Designer->Form);
      cmd->Designer->InsertAt(pt.x(), pt.y(), false);
    }
    // The caption the component editor would give the label.
    for (int i = 0; i < cmd->Designer->Form->ControlCount(); ++i)
      if (auto* l = dynamic_cast<TZfdLabel*>(cmd->Designer->Form->Controls(i)))
        l->SetFixCap(QStringLiteral("واحد سنجش"));
    // Taken while the command window is open, since its design form is what is measured, and after
    // the caption is set, since a new caption may change the label's size.
    designed = PlacedIn(cmd->Designer->Form);
    ASSERT_TRUE(cmd->btn_Save->Enabled());
    cmd->btn_Save->OnClick(cmd->btn_Save);
    EXPECT_FALSE(cmd->btn_Save->Enabled()) << "saved";
    cmd->btn_Exit->Click();
  });
  click(dlg->btn_Det);
  ASSERT_EQ(designed.size(), 2u);
  EXPECT_EQ(designed[0].className, QStringLiteral("TZfdLabel"));
  EXPECT_EQ(designed[0].top, 24);
  EXPECT_EQ(designed[1].className, QStringLiteral("TZfdDBEdit"));
  EXPECT_EQ(designed[1].top, 64);
  // A fresh read of the row holds the designed part.
  TZfdFrame* frame = Create<TZfdFrame>(nullptr);
  // The stored text is read into a new frame, so nothing of the designer's own objects can make
  // the comparison pass.
  ReadFormDefText(column("a", "fd_DetDfm"), frame, {});
  EXPECT_EQ(PlacedIn(frame), designed);
  frame->Free();

  // The kind's screen opened with the row: its detail area holds them.
  const int num = scalar(QStringLiteral("select fd_Num from _FormDef where fd_Name = 'a'"));
  auto* screen = Create<TUnitsListFrame>(nullptr, app->dd_Units, static_cast<IAppServer*>(app->DCOMConn()),
                                         app->SingleZfdCDS(), num, nullptr, nullptr, 3, 100, 500, 1000, nullptr,
                                         false, false);
  ASSERT_TRUE(screen->FormDefLoaded);
  screen->SetBounds(0, 0, 620, 420);
  screen->SetVisible(true);
  ProcessMessages();
  TZfdFrame* det = nullptr;
  // The screen holds several areas; the detail area is recognised as the TZfdFrame that fills the
  // remaining client space. Header and footer frames with another alignment are passed over.
  for (int i = 0; i < screen->ControlCount(); ++i)
    if (auto* p = dynamic_cast<TZfdFrame*>(screen->Controls(i)); p && p->Align() == alClient) det = p;
  ASSERT_NE(det, nullptr) << "the detail area";
  EXPECT_EQ(PlacedIn(det), designed);
  // The backend and the road are part of the file name, so the parameterised runs do not overwrite
  // each other's picture.
  SaveScreenshot(screen, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/DesignedPartScreen-%1-%2.png")
                                 .arg(DbTesting::backendName(backend()), isHttp() ? "http" : "local"));
  // On the picture each control draws inside its rectangle: a good part of
  // its pixels differ from the area's background just below it.
  const QImage shot = GrabControl(screen);
  // The controls' Left and Top count from the detail area while the picture's pixels count from
  // the screen, so this offset is added to each rectangle.
  const QPoint origin = det->Widget()->mapTo(screen->Widget(), QPoint(0, 0));
  for (int i = 0; i < det->ControlCount(); ++i) {
    TControl* c = det->Controls(i);
    SCOPED_TRACE(c->Name().toStdString());
    EXPECT_TRUE(c->Widget()->isVisibleTo(screen->Widget()));
    const QRect r(origin + QPoint(c->Left(), c->Top()), QSize(c->Width(), c->Height()));
    ASSERT_TRUE(shot.rect().contains(r));
    // Samples the background at the middle of the control, a few pixels under it. QRect::bottom()
    // is the last row inside the rectangle: a control at top 24 with height 20 ends at 43 and is
    // sampled at 49, which is still above the edit placed at 64. Designed controls set closer
    // together would make the sample hit a neighbour.
    const QRgb background = shot.pixel(r.left() + r.width() / 2, r.bottom() + 6);
    int drawn = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) drawn += shot.pixel(x, y) != background ? 1 : 0;
    // Above 20 differing pixels a text or a border counts as drawn; a rectangle left blank would
    // give 0.
    EXPECT_GT(drawn, 20);
  }
  screen->Free();
}

TEST_P(FormDefDialog, TheComponentEditorBindsAndColoursAnEditThatTheStoredPartKeeps) {
  open();
  at("a");
  QString fieldName, fieldDesc;
  const TColor chosen = clYellow;
  QStringList tabs;
  ModalSteps steps;
  // The steps nest: EditNewEdit opens the component editor from inside the command window, the
  // second step runs there, and when it closes the first one goes on to save and exit. The order
  // of the Then calls is the order in which the windows open.
  steps
      .Then(EditNewEdit)
      .Then([&](TCustomForm* f) {
        auto* e = dynamic_cast<TCompEditDlg*>(f);
        ASSERT_TRUE(e);
        for (int i = 0; i < e->PageControl->PageCount(); ++i) tabs << e->PageControl->Pages(i)->Caption();
        auto* content = static_cast<TceContentFrame*>(e->FindPage(TceContentFrame::StaticClassInfo()));
        // The list must hold more than its first entry, since entry 0 stands for no field and the
        // test takes entry 1.
        ASSERT_GT(content->cb_FieldName->Items()->Count(), 1);
        content->cb_FieldName->SetItemIndex(1);
        // The handler is called by hand after the index is set, as it would run after a user's
        // choice; the selected field is read after it.
        content->cb_FieldName->OnChange(content->cb_FieldName);
        ASSERT_TRUE(content->GetSelectedField());
        fieldName = content->GetSelectedField()->FieldName;
        fieldDesc = content->GetSelectedField()->Desc;
        TceVisualFrame* visual = e->FindVisualFrame();
        // The parent's colour is switched off before one is chosen. The stored edit is checked for
        // both, as a colour of its own goes together with ParentColor being false.
        visual->cb_ParentColor->SetChecked(false);
        visual->clb_Color->SetSelected(chosen);
        visual->clb_ColorSelect(visual->clb_Color);
        // A picture of each page, the chosen field and colour on them.
        const char* pages[] = {"Content", "Layout", "Visual", "BoundLabel", "EditButtons"};
        // The second condition keeps the index inside the five names of pages, even if the editor
        // should show more tabs; the tab list itself is compared after the click.
        for (int i = 0; i < e->PageControl->PageCount() && i < 5; ++i) {
          e->PageControl->SetActivePageIndex(i);
          ProcessMessages();
          SaveScreenshot(e, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                                QStringLiteral("/CompEdit%1-%2.png").arg(QLatin1String(pages[i]), DbTesting::backendName(backend())));
        }
        e->PageControl->SetActivePageIndex(0);
        f->SetModalResult(mrOk);
      });
  click(dlg->btn_Det);
  EXPECT_EQ(tabs, QStringList({QString::fromUtf8("محتوي"), QString::fromUtf8("جانمايي"), QString::fromUtf8("نمايش"),
                               QString::fromUtf8("عنوان"), QString::fromUtf8("تكمهها")}));
  // A fresh read of the row: the edit bound to the field in its colour.
  TZfdFrame* frame = Create<TZfdFrame>(nullptr);
  ReadFormDefText(column("a", "fd_DetDfm"), frame, {});
  TZfdDBEdit* stored = nullptr;
  // Keeps the last edit found. The seeded part of row a is empty, so the one inserted in the
  // command window is the single candidate.
  for (int i = 0; i < frame->ComponentCount(); ++i)
    if (auto* e = dynamic_cast<TZfdDBEdit*>(frame->Components(i))) stored = e;
  ASSERT_TRUE(stored);
  EXPECT_FALSE(fieldName.isEmpty());
  EXPECT_QEQ(stored->FieldName(), fieldName);
  EXPECT_QEQ(stored->FieldDesc(), fieldDesc);
  EXPECT_EQ(stored->Color(), chosen);
  EXPECT_FALSE(stored->ParentColor());
  frame->Free();
}

// ---- a date on a designed screen

namespace {

// The notes of the calendar under a definition of their own whose time
// column is a date field: what the designer's editor binds and formats.
class TNotesDD_DM : public TDataModule {
 public:
  explicit TNotesDD_DM(TComponent* owner) : TDataModule(owner) {}
  // The whole definition is given as form text: dd_Notes points to dsd_Notes by name, and its DDId
  // of 4 is the kind under which the test stores its form definition. cn_Time is declared as
  // dftDate here, which is what makes the editor offer date formats for it. dd() finds dd_Notes by
  // the name in this text, so the two must change together.
  QStringList DfmResources() const override {
    return {QStringLiteral(R"(object NotesDD_DM: TDataModule
  object dd_Notes: TDataDef
    _DataSetDef = dsd_Notes
    DDId = 4
  end
  object dsd_Notes: TDataSetDef
    Desc = 'Notes'
    DSName = 'NotesDS'
    TableName = '_CalenNotes'
    OrderByClause = 'cn_Num'
    Fields = <
      item
        DataType = dftInteger
        FieldName = 'cn_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 250
        FieldName = 'cn_Desc'
      end
      item
        Desc = 'تاريخ يادداشت'
        DataType = dftDate
        FieldName = 'cn_Time'
      end>
  end
end
)")};
  }
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_Notes"))); }
};

// A screen of the notes: only its designed areas, bound to its data.
class TNotesFrame : public TMasterCDSFrame {
 public:
  using TMasterCDSFrame::TMasterCDSFrame;
  void DoCreate() override {
    DynCDS->RegisterFrame(this);
    TMasterCDSFrame::DoCreate();
  }
};

// The text as read on the screen: direction marks dropped, digits in Latin.
QString AsRead(QString s) {
  // U+200F is the right-to-left mark. It takes no room on the screen but would make the comparison
  // with a plain text fail.
  s.remove(QChar(0x200F)).remove(QChar(31));
  // Changes the digits in place, through the reference. Two ranges are needed because Persian
  // digits start at U+06F0 and Arabic ones at U+0660: U+06F3 less U+06F0 is 3, which becomes the
  // Latin 3, so ۱۴۰۳/۰۱/۰۱ is returned as 1403/01/01.
  for (QChar& c : s)
    if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9) c = QChar(u'0' + (c.unicode() - 0x06F0));
    else if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669) c = QChar(u'0' + (c.unicode() - 0x0660));
  return s;
}

}  // namespace

// The date format tool composes a format for an edit bound to a date
// field; the stored part, read back, shows the served date that way.
TEST_P(FormDefDialog, AnEditOfADateFieldShowsTheServedDateInTheFormatTheToolComposed) {
  auto* notes = Create<TNotesDD_DM>(nullptr);
  TDataDef* dd = notes->dd();
  ASSERT_TRUE(dd);
  const int notesKind = dd->DDId;
  // The part starts as an empty frame, so the edit found later in the stored text is the one this
  // test designs.
  conn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_Kind, fd_Order, fd_DetDfm) values ('n', ?, 1, ?)"),
                {DbValue(notesKind), DbValue(QStringLiteral("object Det: TZfdFrame\nend\n"))});
  // 20 March 2024 is the first day of 1403.
  conn->execute(QStringLiteral("insert into _CalenNotes (cn_Year, cn_Month, cn_Day, cn_Time, cn_Desc) "
                               "values (1403, 1, 1, ?, 'نوروز')"),
                {DbValue::fromVariant(QDateTime(QDate(2024, 3, 20), QTime(0, 0)))});
  // Built directly because open() is tied to the units definition and kind, while this dialog
  // needs the notes' own. It goes into dlg all the same, so that TearDown frees it if an assertion
  // ends the test early.
  dlg = Create<TTestDefDlg>(nullptr, static_cast<IAppServer*>(app->DCOMConn()), dd, notesKind, false,
                            TFormDefFrameClass{});
  at("n");
  bool dateGroup = false, commaBefore = true;
  QString composed;
  TFont chosenFont;
  ModalSteps steps;
  steps
      .Then(EditNewEdit)
      .Then([&](TCustomForm* f) {
        auto* e = dynamic_cast<TCompEditDlg*>(f);
        ASSERT_TRUE(e);
        auto* content = static_cast<TceContentFrame*>(e->FindPage(TceContentFrame::StaticClassInfo()));
        // The list shows the Desc texts of the fields, not their names. IndexOf gives -1 for a
        // missing text and entry 0 means no field, so the check for more than 0 covers both.
        const int date = content->cb_FieldName->Items()->IndexOf(QString::fromUtf8("تاريخ يادداشت"));
        ASSERT_GT(date, 0);
        // Read before a field is chosen; the date group is read after. Both are kept in variables
        // and checked once the windows have closed.
        commaBefore = content->cb_CommaSep->Enabled();
        content->cb_FieldName->SetItemIndex(date);
        content->cb_FieldName->OnChange(content->cb_FieldName);
        dateGroup = content->gb_DateFormat->Enabled();
        // The custom item, then the tool.
        content->cb_DateFormat->SetItemIndex(content->cb_DateFormat->Items()->Count() - 1);
        content->cb_DateFormat->OnChange(content->cb_DateFormat);
        // The format tool runs modally inside this click, which uses up the third step. The
        // composed text can be read on the next line because the tool has closed by then.
        content->btn_FormatBuilder->Click();
        composed = content->edt_CustomFormat->GetText();
        TceVisualFrame* visual = e->FindVisualFrame();
        visual->cb_ParentFont->SetChecked(false);
        visual->FChosenFont->SetSize(14);
        visual->FChosenFont->SetStyle(TFontStyles(1u << fsBold));
        // A copy, since the font belongs to the editor's frame while the comparison with the
        // stored edit comes after the editor has closed.
        chosenFont.Assign(visual->FChosenFont.get());
        visual->cb_ParentColor->SetChecked(false);
        visual->clb_Color->SetSelected(clAqua);
        visual->clb_ColorSelect(visual->clb_Color);
        f->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) {
        auto* tool = dynamic_cast<TDateFormatToolDlg*>(f);
        ASSERT_TRUE(tool);
        // Each code is looked up from row 1, below the heading, and double-clicked to add it to
        // the format. The search starts again for each code, so the slash row can be used twice,
        // and the break stops at the first match so that a code is added once. The five picks make
        // yyyy/mm/dd.
        for (const char* code : {"yyyy", "/", "mm", "/", "dd"})
          for (int r = 1; r < tool->grd_Codes->RowCount(); ++r)
            if (tool->grd_Codes->Cells(0, r) == QString::fromUtf8(code)) {
              tool->grd_Codes->SetRow(r);
              tool->grd_CodesDblClick(nullptr);
              break;
            }
        f->SetModalResult(mrOk);
      });
  click(dlg->btn_Det);
  EXPECT_FALSE(commaBefore) << "no field yet: no number formats";
  EXPECT_TRUE(dateGroup);
  EXPECT_QEQ(composed, "yyyy/mm/dd");

  // A fresh read of the row keeps the format, the font and the colour.
  TZfdFrame* frame = Create<TZfdFrame>(nullptr);
  ReadFormDefText(column("n", "fd_DetDfm"), frame, {});
  TZfdDBEdit* stored = nullptr;
  for (int i = 0; i < frame->ComponentCount(); ++i)
    if (auto* e = dynamic_cast<TZfdDBEdit*>(frame->Components(i))) stored = e;
  ASSERT_TRUE(stored);
  EXPECT_QEQ(stored->FieldName(), "cn_Time");
  EXPECT_QEQ(stored->DateFormat(), "yyyy/mm/dd");
  EXPECT_FALSE(stored->ParentFont());
  EXPECT_EQ(stored->Font()->Size(), chosenFont.Size());
  EXPECT_EQ(stored->Font()->Style(), chosenFont.Style());
  EXPECT_EQ(stored->Color(), clAqua);
  frame->Free();

  // The screen of the kind opened with the row shows the served date so.
  const int num = scalar(QStringLiteral("select fd_Num from _FormDef where fd_Name = 'n'"));
  // The screen gets the number of the stored row, so it builds its areas from what the dialog
  // saved and not from the frame read above.
  auto* screen = Create<TNotesFrame>(nullptr, dd, static_cast<IAppServer*>(app->DCOMConn()), app->SingleZfdCDS(),
                                     num, nullptr, nullptr, 3, 100, 500, 1000, nullptr, false, false);
  ASSERT_TRUE(screen->FormDefLoaded);
  screen->SetBounds(0, 0, 420, 200);
  screen->SetVisible(true);
  ProcessMessages();
  TZfdDBEdit* shown = nullptr;
  // Goes through the nested containers, since the edit sits inside a designed area and not
  // directly on the screen. It is a std::function because a lambda held in an auto variable cannot
  // call itself by name.
  std::function<void(TWinControl*)> find = [&](TWinControl* w) {
    for (int i = 0; i < w->ControlCount(); ++i) {
      if (auto* e = dynamic_cast<TZfdDBEdit*>(w->Controls(i))) shown = e;
      if (auto* inner = dynamic_cast<TWinControl*>(w->Controls(i))) find(inner);
    }
  };
  find(screen);
  ASSERT_TRUE(shown);
  EXPECT_EQ(screen->DynCDS->RecordCount(), 1);
  // The served value is 20 March 2024; formatted as yyyy/mm/dd in the solar calendar it reads
  // 1403/01/01. AsRead is needed because the edit may show local digits and direction marks.
  EXPECT_QEQ(AsRead(shown->GetText()), "1403/01/01");
  EXPECT_EQ(shown->Color(), clAqua);
  EXPECT_TRUE(shown->Widget()->font().bold());
  SaveScreenshot(screen, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/DesignedDateScreen-%1-%2.png")
                                 .arg(DbTesting::backendName(backend()), isHttp() ? "http" : "local"));
  screen->Free();
  // The dialog was built on the data definition inside notes, so it goes before notes does.
  // Setting dlg to null keeps TearDown from freeing it a second time.
  dlg->Free();
  dlg = nullptr;
  notes->Free();
}

// ---- the form's pages and the picture page in the dialog

// Add opens the form's look and layout; an empty name is refused and the
// editor comes back; the layout's preview brings back a normal window.
TEST_P(FormDefDialog, AddRefusesAnEmptyNameAndStoresTheRowWithThePreviewedLayout) {
  open(false, unitsFrame());
  QStringList tabs;
  int entryAfterPreview = -1;
  std::vector<int> fields;
  ModalSteps steps;
  // Four windows in the order they open: the editor, the refusal message, the editor again, and
  // the preview. The last one opens from inside the third step, so its step is queued after it but
  // finishes before it.
  steps
      .Then([&](TCustomForm* f) {
        auto* e = dynamic_cast<TCompEditDlg*>(f);
        ASSERT_TRUE(e);
        for (int i = 0; i < e->PageControl->PageCount(); ++i) tabs << e->PageControl->Pages(i)->Caption();
        static_cast<TceFormVisualFrame*>(e->FindPage(TceFormVisualFrame::StaticClassInfo()))->edt_Name->SetText({});
        f->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([&](TCustomForm* f) {
        auto* e = dynamic_cast<TCompEditDlg*>(f);
        ASSERT_TRUE(e) << "the editor again after the refusal";
        static_cast<TceFormVisualFrame*>(e->FindPage(TceFormVisualFrame::StaticClassInfo()))
            ->edt_Name->SetText(QString::fromUtf8("فرم نو"));
        auto* layout = static_cast<TceFormLayoutFrame*>(e->FindPage(TceFormLayoutFrame::StaticClassInfo()));
        // Entry 0 makes the preview start maximized, which the last step checks. That step then
        // sets a normal window, and the combo box is expected to have moved to entry 6, which the
        // stored form reads back as poDesigned.
        layout->cb_Position->SetItemIndex(0);
        layout->cb_PositionChange(nullptr);
        e->PageControl->SetActivePageIndex(1);
        SaveScreenshot(e, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                              QStringLiteral("/CompEditFormLayout-%1.png").arg(DbTesting::backendName(backend())));
        // The preview's step runs here; nothing after it may run the event
        // loop while the editor is shown again.
        layout->btn_Preview->Click();
        entryAfterPreview = layout->cb_Position->ItemIndex();
        // The fields are collected as width, height, top, left, whereas SetBounds takes left, top,
        // width, height. The preview's SetBounds(20, 30, 500, 320) therefore comes back as 500,
        // 320, 30, 20.
        for (TZfdNumEdit* n : {layout->edt_Width, layout->edt_Height, layout->edt_Top, layout->edt_Left})
          fields.push_back(n->GetAsInteger());
        f->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* w) {
        EXPECT_EQ(w->WindowState(), wsMaximized) << "the page's choice reaches the preview";
        w->SetWindowState(wsNormal);
        w->SetBounds(20, 30, 500, 320);
        w->SetModalResult(mrOk);
      });
  click(dlg->btn_Add);
  EXPECT_EQ(tabs, QStringList({QString::fromUtf8("نمايش"), QString::fromUtf8("جانمايي")}));
  EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SFormNoName)});
  EXPECT_EQ(entryAfterPreview, 6);
  EXPECT_EQ(fields, (std::vector<int>{500, 320, 30, 20}));
  // The new row is last in the order of its kind. The refused attempt left nothing behind, and the
  // single message shows that the second try raised no complaint.
  EXPECT_EQ(rows().back(), (Row{QString::fromUtf8("فرم نو"), -1}));
  auto* form = Create<TZfdForm>(nullptr);
  ReadFormDefText(column("فرم نو", "fd_FormDfm"), form, {});
  EXPECT_EQ(form->Position(), poDesigned);
  EXPECT_EQ(QSize(form->Width(), form->Height()), QSize(500, 320));
  form->Free();
}

// A picture set on the picture page is stored with the part and read back
// byte for byte.
TEST_P(FormDefDialog, AnImagesPictureSetOnItsPageComesBackUnchanged) {
  open();
  at("a");
  const QString file = testkit::tempDir() + QStringLiteral("/page-picture.jpg");
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(QColor(10, 120, 200));
  // JPEG loses detail, so decoding and saving the picture again along the way would change its
  // bytes. That is why the comparison below is on the raw data and not on the pixels.
  ASSERT_TRUE(picture.save(file, "JPEG", 70));
  QByteArray set;
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) { EditNewControl(f, TZfdImage::StaticClassInfo()); })
      .Then([&](TCustomForm* f) {
        auto* e = dynamic_cast<TCompEditDlg*>(f);
        ASSERT_TRUE(e);
        auto* page = static_cast<TceImageFrame*>(e->FindPage(TceImageFrame::StaticClassInfo()));
        ASSERT_TRUE(page);
        LoadPictureFile(page->Picture.get(), file);
        // The bytes as the page holds them after loading, copied out before the editor closes.
        set = page->Picture->Data();
        f->SetModalResult(mrOk);
      });
  click(dlg->btn_Det);
  ASSERT_FALSE(set.isEmpty());
  TZfdFrame* frame = Create<TZfdFrame>(nullptr);
  ReadFormDefText(column("a", "fd_DetDfm"), frame, {});
  TZfdImage* stored = nullptr;
  for (int i = 0; i < frame->ComponentCount(); ++i)
    if (auto* im = dynamic_cast<TZfdImage*>(frame->Components(i))) stored = im;
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Picture()->Data(), set);
  EXPECT_EQ(stored->Picture()->GraphicClass(), QStringLiteral("TJPEGImage"));
  EXPECT_EQ(stored->Picture()->Image().size(), QSize(40, 30));
  frame->Free();
}

// ---- exchange files

namespace {

QString TempFile(const char* name) { return testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name); }

// Replaces a file of the same name, which the refusal test counts on: its cases all write to one
// path. The text goes out as UTF-8, the encoding that DefinitionFile declares.
void WriteText(const QString& path, const QString& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text.toUtf8());
}

// A definition file as another program would write it.
QString DefinitionFile(int appId, int kind, const QString& name, const QString& det, int nid = 0) {
  // An nid of 0 leaves the NId attribute out, which makes the file a user's definition. The name
  // is inserted as it stands, so it must hold no XML special characters and no percent
  // placeholders; the part's text is escaped instead.
  QString zfd = QStringLiteral("<_Zfd Name=\"%1\" Kind=\"%2\"%3>").arg(name).arg(kind).arg(
      nid > 0 ? QStringLiteral(" NId=\"%1\"").arg(nid) : QString());
  if (!det.isEmpty()) zfd += QStringLiteral("<_DetDfm>") + det.toHtmlEscaped() + QStringLiteral("</_DetDfm>");
  // The definition is appended after arg() has run, so a percent sign inside the part's text is
  // not taken for a placeholder.
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML AppId=\"%1\" Ver=\"1\" Desc=\"d\">")
             .arg(appId) +
         zfd + QStringLiteral("</_Zfd></_VQXML>");
}

}  // namespace

TEST_P(FormDefDialog, ExportsABuiltInDefinitionAsAnIndependentReaderSeesIt) {
  open();
  at("b");
  const QString file = TempFile("formdef-b.xml");
  dlg->SaveToXMLFile(file);
  QProcess py;
  // Reads the export with Python's own XML parser, so a mistake shared by the program's writer and
  // reader would still show. It needs python3 on the path. repr() prints line breaks as \n on one
  // line, which is why the expected text has them escaped; the single child tag shows that null
  // parts are not written.
  py.start(QStringLiteral("python3"),
           {QStringLiteral("-c"),
            QStringLiteral("import sys, xml.etree.ElementTree as E\n"
                           "r = E.parse(sys.argv[1]).getroot(); z = r.find('_Zfd')\n"
                           "print(r.tag, 'AppId' in r.attrib, 'CrtTime' in r.attrib, z.get('NId'), z.get('Kind'),"
                           " z.get('Name'), ','.join(c.tag for c in z), repr(z.find('_DetDfm').text))"),
            file});
  ASSERT_TRUE(py.waitForFinished(30000));
  const QString out = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
  EXPECT_QEQ(out, QStringLiteral("_VQXML True True 5 %1 b _DetDfm 'object Det: TZfdFrame\\n  Width = 300\\nend\\n'")
                      .arg(kind))
      << py.readAllStandardError().toStdString();
  // Read back where the built-in row is: replaced after the warning.
  conn->execute(QStringLiteral("update _FormDef set fd_DetDfm = 'changed', fd_Name = 'old' where fd_OrvaId = 5"));
  // The update above went straight to the database, so the dialog still holds the old rows; a new
  // one reads the changed row.
  dlg->Free();
  open();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    dlg->LoadFromXMLFile(file);
    EXPECT_TRUE(steps.Messages.value(0).startsWith(QString::fromUtf8(SFormDefFileReplace))) << "the warning";
  }
  // The row is matched by the maker's id 5 and not by name: it was called old and is b again, in
  // its former place. No further row was added.
  EXPECT_EQ(rows(), (std::vector<Row>{{"a", -1}, {"b", 5}, {"c", -1}}));
  EXPECT_QEQ(column("b", "fd_DetDfm"), QStringLiteral("object Det: TZfdFrame\n  Width = 300\nend\n"));
  EXPECT_QEQ(column("b", "fd_MstHdrDfm"), QStringLiteral("")) << "a missing part is null";
  // Where the maker's definition is not held yet it arrives as a built-in row.
  conn->execute(QStringLiteral("delete from _FormDef where fd_OrvaId = 5"));
  dlg->Free();
  open();
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    dlg->LoadFromXMLFile(file);
    EXPECT_TRUE(steps.Messages.value(0).startsWith(QString::fromUtf8(SFormDefFileImport)));
  }
  // With no row of id 5 left the import adds one, so b now comes after c but keeps its id.
  EXPECT_EQ(rows(), (std::vector<Row>{{"a", -1}, {"c", -1}, {"b", 5}}));
}

TEST_P(FormDefDialog, AFilesHeaderDescribesItAndItsSummaryNamesTheProgram) {
  open();
  at("a");
  const QString file = TempFile("formdef-summary.xml");
  dlg->SaveToXMLFile(file);
  // The expected description is put together from the same text constants that the program uses,
  // so a change of wording does not break the test; the caption and the row's name must still be
  // in it.
  const QString desc = QString::fromUtf8(SFormDefFileDesc).arg(dlg->KindCaption(), QStringLiteral("a"));
  EXPECT_QEQ(XMLFileDescription(file), QString::fromUtf8(SXMLDescPrefix) + desc);
  EXPECT_QEQ(XMLFileDescription(TempFile("no-such-file.xml")), QString());
  // A file of a program the catalogue does not hold, with a note.
  const QString other = TempFile("formdef-other.xml");
  // The whole part of CrtTime counts days and the fraction is the time of day, so 46000.5 is noon.
  // That is where the (12:00) expected below comes from. No known program has AppId 999.
  WriteText(other, QStringLiteral("<?xml version=\"1.0\"?><_VQXML AppId=\"999\" Ver=\"3\" CN=\"Co\" DBN=\"db1\" "
                                  "CrtTime=\"46000.5\" Desc=\"d\" Note=\"n\"><_Zfd/></_VQXML>"));
  EXPECT_QEQ(XMLFileDescription(other), QString::fromUtf8(SXMLDescPrefix) + QStringLiteral("d\n") +
                                            QString::fromUtf8(SXMLNotePrefix) + QStringLiteral("n"));
  auto* preview = Create<TBaseXMLPreviewDlg>(nullptr);
  ASSERT_TRUE(preview->LoadFile(other));
  EXPECT_QEQ(preview->ValueList->Values(QString::fromUtf8("نام برنامه")), QStringLiteral("Unknown Application"));
  EXPECT_QEQ(preview->ValueList->Values(QString::fromUtf8("تاريخ ايجاد فايل")),
             FormatSolarDateTime(QStringLiteral("yyyy/mm/dd - (hh:mm)"), DateTimeToSolar(46000.5)));
  EXPECT_TRUE(preview->ValueList->Values(QString::fromUtf8("تاريخ ايجاد فايل")).endsWith(QStringLiteral("(12:00)")));
  EXPECT_TRUE(preview->mem_Desc->GetText().contains(QString::fromUtf8(SXMLNotePrefix) + QStringLiteral("n")));
  // The same preview window is loaded a second time, so the program's name from the first file
  // must be replaced by that of the second.
  ASSERT_TRUE(preview->LoadFile(file));
  EXPECT_QEQ(preview->ValueList->Values(QString::fromUtf8("نام برنامه")), AppKindName(app->AppId));
  EXPECT_FALSE(preview->LoadFile(TempFile("no-such-file.xml")));
  preview->Free();
}

TEST_P(FormDefDialog, AUserDefinitionImportsAsANewRowAndNoAnswerStoresNothing) {
  open();
  at("a");
  const QString file = TempFile("formdef-a.xml");
  dlg->SaveToXMLFile(file);
  {
    ModalSteps steps;
    steps.Answer(mrNo);
    dlg->LoadFromXMLFile(file);
  }
  EXPECT_EQ(rows().size(), 3u);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    dlg->LoadFromXMLFile(file);
  }
  // The file of a user's row has no maker's id to match, so it is added even though a row a is
  // there already. Names need not be unique within a kind.
  EXPECT_EQ(rows(), (std::vector<Row>{{"a", -1}, {"b", 5}, {"c", -1}, {"a", -1}}));
}

TEST_P(FormDefDialog, ImportRefusesForeignOrBrokenFilesAndStoresNothing) {
  open();
  const int ours = app->AppId;
  const QString part = QStringLiteral("object Det: TZfdFrame\nend\n");
  // One file that must be refused: what names the case in failure messages, text is the file's
  // content and message the exact error expected.
  struct Case {
    const char* what;
    QString text;
    QString message;
  } cases[] = {
      {"no definition", QStringLiteral("<_VQXML AppId=\"1\"><_Other/></_VQXML>"),
       QString::fromUtf8(SFormDefFileInvalid)},
      {"not XML", QStringLiteral("object x"), QString::fromUtf8(SFormDefFileInvalid)},
      {"kind 150 of another program", DefinitionFile(ours + 1, 150, QStringLiteral("x"), part),
       QString::fromUtf8(SFormDefFileOtherApp)},
      {"another kind", DefinitionFile(ours, kind + 1, QStringLiteral("x"), part),
       QString::fromUtf8(SFormDefFileOtherKind).arg(dlg->KindCaption())},
      {"no name", DefinitionFile(ours, kind, QString(), part), QString::fromUtf8(SFormDefFileNoName)},
      {"a part that is not a definition", DefinitionFile(ours, kind, QStringLiteral("x"), QStringLiteral("hello")),
       QString::fromUtf8(SFormDefFileInvalid)},
      {"a broken part", DefinitionFile(ours, kind, QStringLiteral("x"), QStringLiteral("object Det: TZfdFrame\n  Width = ")),
       QString::fromUtf8(SFormDefFileInvalid)},
      {"a maker's id of another kind", DefinitionFile(ours, kind, QStringLiteral("x"), part, 77),
       QString::fromUtf8(SFormDefFileBuiltInOtherKind)},
  };
  // Gives the maker's id 77 to a row of the next kind, so that the last case meets an id that is
  // in use elsewhere. The other cases do not depend on it.
  conn->execute(QStringLiteral("insert into _FormDef (fd_Name, fd_OrvaId, fd_Kind, fd_Order) values ('m', 77, ?, 1)"),
                {DbValue(kind + 1)});
  // Compared after each file, so a case that stored something is reported under its own name.
  // rows() covers this kind alone, and the row of id 77 is not among them.
  const auto before = rows();
  for (const Case& c : cases) {
    const QString file = TempFile("formdef-refused.xml");
    WriteText(file, c.text);
    try {
      dlg->LoadFromXMLFile(file);
      // Reached only when the file was accepted. It records the failure without leaving the loop,
      // so the remaining cases still run. No answer is queued, as a refusal is thrown before any
      // question is asked.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const Exception& e) {
      EXPECT_QEQ(e.Message, c.message) << c.what;
    }
    EXPECT_EQ(rows(), before) << c.what;
  }
}

TEST_P(FormDefDialog, KindsUpTo100ComeFromAnyOfTheMakersPrograms) {
  // The units screen's kind is one of the common ones (kind 150 of another
  // program is refused in the table above). The question comes once the
  // checks passed; Yes stores it.
  ASSERT_LE(kind, 100);
  open();
  const QString file = TempFile("formdef-common.xml");
  WriteText(file, DefinitionFile(app->AppId + 1, kind, QStringLiteral("shared"),
                                 QStringLiteral("object Det: TZfdFrame\nend\n")));
  ModalSteps steps;
  steps.Answer(mrYes);
  dlg->LoadFromXMLFile(file);
  EXPECT_TRUE(steps.Messages.value(0).startsWith(QString::fromUtf8(SFormDefFileImport)));
  EXPECT_EQ(rows().back(), (Row{"shared", -1}));
}

TEST_P(FormDefDialog, DeletesOnlyConfirmedUserRows) {
  open();
  struct Case {
    const char* row;
    TModalResult answer;
    const char* message;
    bool deleted;
  } cases[] = {{"b", mrOk, SFormDefNoDeleteBuiltIn, false},
               {"a", mrNo, SFormDefConfirmDelete, false},
               {"a", mrYes, SFormDefConfirmDelete, true}};
  for (const Case& c : cases) {
    at(c.row);
    {
      ModalSteps steps;
      steps.Answer(c.answer);
      click(dlg->btn_Delete);
      EXPECT_QEQ(steps.Messages.value(0), QString::fromUtf8(c.message)) << c.row;
    }
    EXPECT_EQ(column(c.row, "fd_Name") == QStringLiteral("<none>"), c.deleted) << c.row;
  }
  EXPECT_EQ(rows(), (std::vector<Row>{{"b", 5}, {"c", -1}}));
  EXPECT_EQ(listed(), (std::vector<QString>{"b", "c"}));
}

TEST_P(FormDefDialog, MovesSwapTheNeighboursOrderAndKeepTheRowSelected) {
  open();
  struct Case {
    const char* row;
    bool up;
    // Each case starts from the order the one before it left. Moving a up from the top and c down
    // from the bottom changes nothing; then b goes up to give b, a, c, and a goes down to give b,
    // c, a.
    std::vector<QString> after;
  } cases[] = {{"a", true, {"a", "b", "c"}},
               {"c", false, {"a", "b", "c"}},
               {"b", true, {"b", "a", "c"}},
               {"a", false, {"b", "c", "a"}}};
  for (const Case& c : cases) {
    at(c.row);
    // Both buttons share one handler, which tells the direction from the sender passed in.
    dlg->btn_MoveClick(c.up ? dlg->btn_MoveUp : dlg->btn_MoveDown);
    std::vector<QString> stored;
    for (const Row& r : rows()) stored.push_back(r.name);
    EXPECT_EQ(stored, c.after) << c.row;
    EXPECT_EQ(listed(), c.after) << c.row;
    // The current row is still the moved one, so a user can press the button again to move it
    // further.
    EXPECT_QEQ(dlg->FormDefCDS->FieldByName(QStringLiteral("fd_Name"))->AsString(), c.row);
  }
}

TEST_P(FormDefDialog, PreviewStoresTheWindowInAUserRowAndNothingInABuiltInOne) {
  open(false, unitsFrame());
  // Shows the preview of a row, closes it with the given chord held and returns the messages that
  // came up. The keys are set inside the window's step because it is the state at closing that
  // counts; the answers are queued after that step as the questions follow the window.
  auto preview = [&](const char* row, std::vector<TModalResult> answers, TShiftState keysAtClose) {
    at(row);
    keys = 0;
    ModalSteps steps;
    steps.Then([&](TCustomForm* w) {
      w->SetBounds(20, 30, 500, 320);
      keys = keysAtClose;
      w->SetModalResult(mrOk);
    });
    for (TModalResult a : answers) steps.Answer(a);
    dlg->btn_PreviewClick(dlg->btn_Preview);
    keys = 0;
    return steps.Messages;
  };
  // The stored window's size (none: nothing stored).
  auto size = [&](const char* row) {
    const QString stored = column(row, "fd_FormDfm");
    // An invalid QSize stands for a row with no stored window; it differs from any real size, so
    // the checks can use it directly.
    if (stored.isEmpty()) return QSize();
    auto* form = Create<TZfdForm>(nullptr);
    ReadFormDefText(stored, form, {});
    const QSize s(form->Width(), form->Height());
    form->Free();
    return s;
  };
  EXPECT_TRUE(preview("a", {}, 0).isEmpty());
  EXPECT_EQ(size("a"), QSize(500, 320));
  // A built-in row: refused without the chord, stored after its warning.
  EXPECT_EQ(preview("b", {mrOk}, 0), QStringList{QString::fromUtf8(SFormDefBuiltInNoModify)});
  EXPECT_EQ(size("b"), QSize());
  EXPECT_EQ(preview("b", {mrNo}, Ctrl | Alt), QStringList{QString::fromUtf8(SFormDefBuiltInWarning)});
  EXPECT_EQ(size("b"), QSize());
  preview("b", {mrYes}, Ctrl | Alt);
  EXPECT_EQ(size("b"), QSize(500, 320));
}

TEST_P(FormDefDialog, TheChordsMarkABuiltInRowShowThePartsAndModifyWithAWarning) {
  open();
  // Ctrl+Shift on Modify marks a user row built-in: an administrator's
  // change, which the server takes only from one.
  at("a");
  keys = Ctrl | Shift;
  {
    ModalSteps steps;
    // Over HTTP the caller is no administrator, so the server turns the change down and one
    // message has to be closed. In process there is none, and an answer left in the queue would
    // not match any window.
    if (isHttp()) steps.Answer(mrOk);
    click(dlg->btn_Modify);
  }
  const int num = scalar(QStringLiteral("select fd_Num from _FormDef where fd_Name = 'a'"));
  // In process the row becomes built-in with its own fd_Num as the maker's id; over HTTP it stays
  // a user row with none.
  EXPECT_EQ(rows()[0], (Row{"a", isHttp() ? -1 : num}));
  // Ctrl on Exit shows the parts, null ones empty.
  keys = Ctrl;
  at("b");
  click(dlg->btn_Exit);
  // With Ctrl held, Exit shows the parts and leaves the dialog open, so the test can go on using
  // it. Row b has only its detail part, so the other headings are followed by nothing.
  EXPECT_QEQ(dlg->Shown, QStringLiteral(">>>>>Form:\r\n\r\n>>>>>MstHdr: \r\n\r\n>>>>>DetHdr: \r\n\r\n>>>>>Det: \r\n"
                                        "object Det: TZfdFrame\n  Width = 300\nend\n"
                                        "\r\n>>>>>DetFtr: \r\n\r\n>>>>>MstFtr: \r\n"));
  // Modify of a built-in row: refused, or with Ctrl+Alt a warning first.
  keys = 0;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    click(dlg->btn_Modify);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SFormDefBuiltInNoModify)});
  }
  keys = Ctrl | Alt;
  {
    ModalSteps steps;
    QString edited;
    // The component editor on the form, between the warning and the save.
    steps.Answer(mrYes)
        .Then([&edited](TCustomForm* f) {
          if (auto* e = dynamic_cast<TCompEditDlg*>(f)) edited = e->Caption();
          f->SetModalResult(mrOk);
        })
        .Answer(mrYes);
    click(dlg->btn_Modify);
    EXPECT_TRUE(edited.startsWith(QString::fromUtf8(SCompEditCaption))) << edited.toStdString();
    EXPECT_EQ(steps.Messages,
              (QStringList{QString::fromUtf8(SFormDefBuiltInWarning), QString::fromUtf8(SFormDefAutoScroll)}));
  }
  EXPECT_FALSE(column("b", "fd_FormDfm").isEmpty()) << "stored after the warning";
  // Ctrl on Preview moves the row to another kind (an administrator's
  // change as well).
  keys = Ctrl;
  at("c");
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* edit = dynamic_cast<TEdit*>(f->FindComponent(QStringLiteral("Edit")));
      ASSERT_NE(edit, nullptr);
      EXPECT_QEQ(edit->GetText(), QString::number(kind));
      edit->SetText(QString::number(kind + 1));
      f->SetModalResult(mrOk);
    });
    // The refusal comes after the kind window has closed, so its answer is queued behind that
    // step, and only on the HTTP road.
    if (isHttp()) steps.Answer(mrOk);
    click(dlg->btn_Preview);
  }
  EXPECT_EQ(scalar(QStringLiteral("select fd_Kind from _FormDef where fd_Name = 'c'")), isHttp() ? kind : kind + 1);
}

// The server's rules, with the dialog's guard bypassed: a client that
// writes the rows itself.
TEST_P(FormDefDialog, TheServerKeepsBuiltInRowsWhateverTheClientSends) {
  auto ds = std::make_unique<TOrvaCDS>();
  ds->ProviderName = QString::fromLatin1(ZfdDPName);
  ds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
  ds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind"));
  ds->Params().ParamByName(QStringLiteral("AKind")).Value = kind;
  QStringList refusals;
  // Called for a change that the server refused. It keeps the message and cancels the change, so
  // the refusals can be counted per apply() call.
  ds->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& action) {
    refusals << e.Message;
    action = TReconcileAction::raCancel;
  };
  ds->Open();
  // Runs one change against freshly read rows: closing and opening again drops what a refused
  // change left in the dataset. ApplyUpdates(-1) sets no limit on errors, so a refusal ends up in
  // OnReconcileError instead of stopping the update.
  auto apply = [&](const std::function<void()>& change) {
    refusals.clear();
    ds->Close();
    ds->Open();
    change();
    ds->ApplyUpdates(-1);
    return refusals;
  };
  // Deleting a built-in row: never, administrator or not.
  QStringList r = apply([&] {
    ds->Locate(QStringLiteral("fd_Name"), QStringLiteral("b"));
    ds->Delete();
  });
  ASSERT_EQ(r.size(), 1);
  EXPECT_TRUE(r[0].contains(QString::fromUtf8(SNoDeleteBuiltInFormDef))) << r[0].toStdString();
  // Clearing fd_OrvaId, and moving a row to another kind: administrators
  // only (the HTTP caller is not one; the in-process one runs as this
  // machine's administrator).
  const std::pair<const char*, std::function<void(TField*)>> changes[] = {
      {"fd_OrvaId", [](TField* f) { f->Clear(); }},
      {"fd_Kind", [this](TField* f) { f->SetAsInteger(kind + 1); }},
  };
  for (const auto& [field, change] : changes) {
    r = apply([&] {
      ds->Locate(QStringLiteral("fd_Name"), QStringLiteral("b"));
      ds->Edit();
      change(ds->FieldByName(QString::fromLatin1(field)));
      ds->Post();
    });
    EXPECT_EQ(r.size(), isHttp() ? 1 : 0) << field;
  }
  // In process b has lost its id and left the kind, so no row matches. Over HTTP both changes were
  // refused and the row is as it was seeded.
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _FormDef where fd_Name = 'b' and fd_OrvaId = 5")),
            isHttp() ? 1 : 0);
  // A kind the caller holds no right to is refused to anyone.
  r = apply([&] {
    ds->Locate(QStringLiteral("fd_Name"), QStringLiteral("c"));
    ds->Edit();
    ds->FieldByName(QStringLiteral("fd_Kind"))->SetAsInteger(987654);
    ds->Post();
  });
  ASSERT_EQ(r.size(), 1);
  EXPECT_TRUE(r[0].contains(QString::fromUtf8(SAccessLevelError))) << r[0].toStdString();
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _FormDef where fd_Kind = 987654")), 0);
}

VIVUR_CDSFRAME_ROADS(FormDefDialog);

// Without facility 19 the dialog refuses to delete, and so does the server.
class FormDefDialogNoDelete : public FormDefDialog {
 protected:
  void SetUp() override {
    // Starts from all facilities and takes out one, so that a refusal can come from that one
    // alone. GrantSet is filled before the base SetUp, which brings up the session the grants are
    // for.
    TExtSet grants(FacilitySetCount);
    grants.Fill();
    grants.Exclude(FormDefDeleteFacility);
    GrantSet = grants.ToHex();
    FormDefDialog::SetUp();
  }
};

TEST_P(FormDefDialogNoDelete, RefusesToDeleteWithoutTheFacility) {
  if (!isHttp()) GTEST_SKIP() << "the in-process caller (this machine's administrator) holds every facility";
  open();
  at("a");
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    click(dlg->btn_Delete);
    // One message that names the missing facility: the dialog refuses before it asks whether to
    // delete, so no confirmation comes up.
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(app->GetFacilityName(FormDefDeleteFacility)))
        << steps.Messages[0].toStdString();
  }
  EXPECT_EQ(rows().size(), 3u);
  EXPECT_EQ(listed().size(), 3u);
}

VIVUR_CDSFRAME_ROADS(FormDefDialogNoDelete);

}  // namespace

namespace {

// The main window as the dialog sees it: child windows and the change
// notice.
class TNoticedMainForm : public TParentMainForm {
 public:
  explicit TNoticedMainForm(TComponent* owner) : TParentMainForm(owner) { NoAppUtils = true; }
  int Notices = 0;
  // Counts the notices and leaves the base's handling out, so the test can check that one copy
  // gives exactly one notice.
  void FormDefsChanged() override { ++Notices; }
};

// The settings page chooses among the kind's definitions: its button opens
// the kind's dialog on the main window, and a copy made there shows in the
// page's list at once.
TEST_P(FormDefDialog, TheSettingsPageOpensTheKindsDialogAndFollowsItsChanges) {
  auto* main = Create<TParentMainForm>(nullptr);
  main->NoAppUtils = true;
  // The handler holds main, so it is cleared below before main is freed; app could otherwise call
  // it with a window that is gone.
  app->OnShowFormDefs = [main](int k, int) { OpenFormDefDlg(main, nullptr, k, false, {}); };
  auto* settings = Create<TOrvaSettingsDlg>(main);
  settings->SetUserMode(false);
  TSettingNode* screens = settings->AddRootNode(QStringLiteral("screens"));
  // The maker's definition 5 (row b) chosen by its negated id.
  TSettingNode* node = settings->AddChoiceNode(screens, QStringLiteral("units"), -5, false, kind, SettingFormNode);
  main->AddChildForm(settings);
  settings->Show();
  settings->trv_Settings->SetSelected(node);
  TOrvaFormDefSettingFrame* page = settings->FormDefsFrame;
  // Reads the combo box anew at each call, so the same lambda gives the list before and after the
  // copy.
  auto items = [page] {
    QStringList out;
    for (int i = 0; i < page->cb_FormDefs->Items()->Count(); ++i) out << page->cb_FormDefs->Items()->Strings(i);
    return out;
  };
  // A built-in definition shows its maker's id in brackets. The choice of -5 therefore selects
  // entry 1, the row b.
  EXPECT_EQ(items(), (QStringList{"a", "b - [5]", "c"}));
  EXPECT_EQ(page->cb_FormDefs->ItemIndex(), 1);
  EXPECT_TRUE(page->btn_Zfd->Visible());
  page->btn_Zfd->Click();
  TZfdDefDlg* opened = nullptr;
  // The button gives no result, so the dialog it opened is looked up among the main window's
  // children.
  for (TCustomForm* f : main->ChildForms)
    if (auto* d = dynamic_cast<TZfdDefDlg*>(f)) opened = d;
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->GetKind(), kind);
  ASSERT_TRUE(opened->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("a")));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    opened->btn_Copy->OnClick(opened->btn_Copy);
  }
  EXPECT_EQ(items(), (QStringList{"a", "b - [5]", "c", QString::fromUtf8(SFormDefCopyPrefix) + QStringLiteral("a")}));
  // The list was filled again with one entry more, and the selection must not move with that.
  EXPECT_EQ(page->cb_FormDefs->ItemIndex(), 1) << "the choice stays";
  app->OnShowFormDefs = nullptr;
  main->Free();
}

TEST_P(FormDefDialog, OneDialogPerKindOnTheMainWindowWithThreePartsWithoutDetail) {
  auto* main = Create<TNoticedMainForm>(nullptr);
  TZfdDefDlg* first = OpenFormDefDlg(main, app->dd_Units, kind, false, {});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner(), main);
  EXPECT_TRUE(first->Visible());
  EXPECT_QEQ(first->GetText(), QString::fromUtf8(SFormDefsCaption) + QStringLiteral(" - ") + app->dd_Units->Desc());
  // The second call has another caption, yet returns the dialog already open: the kind decides,
  // not the caption.
  EXPECT_EQ(OpenFormDefDlg(main, app->dd_Units, kind, false, {}, QStringLiteral("x")), first) << "brought forward";
  int dialogs = 0;
  for (TCustomForm* f : main->ChildForms) dialogs += dynamic_cast<TZfdDefDlg*>(f) ? 1 : 0;
  EXPECT_EQ(dialogs, 1);
  // Without master and detail: three part buttons, hinted by their parts.
  EXPECT_FALSE(first->btn_DetHdr->Visible());
  EXPECT_FALSE(first->btn_DetFtr->Visible());
  const std::pair<TToolButton*, const char*> parts[] = {
      {first->btn_MstHdr, "سرصفحه"}, {first->btn_Det, "جزييات"}, {first->btn_MstFtr, "پاصفحه"}};
  for (const auto& [b, hint] : parts) {
    EXPECT_TRUE(b->Visible());
    EXPECT_QEQ(b->Hint(), QString::fromUtf8(hint));
    EXPECT_TRUE(b->Enabled());
  }
  QApplication::processEvents();
  const QString shot = testkit::tempDir() + QStringLiteral("/formdefdlg.png");
  ASSERT_TRUE(first->grab().save(shot));
  if (!qEnvironmentVariableIsEmpty("VIVUR_SHOTS")) first->grab().save(qEnvironmentVariable("VIVUR_SHOTS"));
  // A change tells the main window.
  ASSERT_TRUE(first->FormDefCDS->Locate(QStringLiteral("fd_Name"), QStringLiteral("a")));
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    first->btn_Copy->OnClick(first->btn_Copy);
  }
  EXPECT_EQ(main->Notices, 1);
  // Another kind has a dialog of its own; an empty list leaves only what
  // needs no row.
  conn->execute(QStringLiteral("delete from _FormDef where fd_Kind = ?"), {DbValue(kind + 1)});
  // No data definition is given, so the caption text is passed instead. With master and detail set
  // to true the detail header button shows, unlike in the first dialog.
  TZfdDefDlg* other = OpenFormDefDlg(main, nullptr, kind + 1, true, {}, QStringLiteral("نوع"));
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first);
  EXPECT_TRUE(other->btn_DetHdr->Visible());
  for (TToolButton* b : {other->btn_Modify, other->btn_Delete, other->btn_Copy, other->btn_Preview, other->btn_Det})
    EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
  for (TToolButton* b : {other->btn_Add, other->btn_MoveUp, other->btn_MoveDown, other->btn_LoadXML, other->btn_Exit})
    EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
  main->Free();
}

// A main window that cannot take one more window.
class TFullMainForm : public TParentMainForm {
 public:
  explicit TFullMainForm(TComponent* owner) : TParentMainForm(owner) { NoAppUtils = true; }
  void AddChildForm(TCustomForm* form) override {
    // The base registers the form before the error is thrown, so the failed dialog is already in
    // ChildForms at that moment. This is the harder case: the clean-up has to take it off the list
    // as well as free it.
    TParentMainForm::AddChildForm(form);
    throw Exception(QStringLiteral("no room"));
  }
};

// A dialog that fails to open goes with the error: registering on the main
// window fails, or without one the dialog cannot run modally (it shows
// already). None stays listed, and the next open makes a new one.
TEST_P(FormDefDialog, ADialogThatFailsToOpenIsFreed) {
  // A QPointer turns null when its widget is destroyed, so the list can be checked at the end
  // without touching freed dialogs.
  QList<QPointer<QWidget>> made;
  // Returns a maker for one dialog and notes what it made. With shown set the dialog is visible
  // before it is handed over, and running a visible window modally fails.
  const auto make = [&](TComponent* owner, bool shown) {
    return [&made, owner, shown, this]() -> TZfdDefDlg* {
      auto* d = Create<TZfdDefDlg>(owner, static_cast<IAppServer*>(app->DCOMConn()), app->dd_Units, kind, false,
                                   TFormDefFrameClass{});
      made << d;
      if (shown) d->Show();
      return d;
    };
  };
  auto* full = Create<TFullMainForm>(nullptr);
  EXPECT_THROW(OpenKindDefinitionDlg<TZfdDefDlg>(full, kind, make(full, false)), Exception);
  // The second try must make a dialog of its own. Had the first stayed listed, it would be brought
  // forward and made would still hold one entry.
  EXPECT_THROW(OpenKindDefinitionDlg<TZfdDefDlg>(full, kind, make(full, false)), Exception);
  EXPECT_EQ(made.size(), 2) << "the failed one is not brought forward";
  for (TCustomForm* f : full->ChildForms) EXPECT_EQ(dynamic_cast<TZfdDefDlg*>(f), nullptr);
  // Without a main window the dialog is run modally. It shows already, so EInvalidOperation is
  // thrown, and this dialog too has to be gone afterwards.
  EXPECT_THROW(OpenKindDefinitionDlg<TZfdDefDlg>(nullptr, kind, make(nullptr, true)), EInvalidOperation);
  ASSERT_EQ(made.size(), 3);
  for (const QPointer<QWidget>& d : made) EXPECT_TRUE(d.isNull());
  full->Free();
}

}  // namespace
