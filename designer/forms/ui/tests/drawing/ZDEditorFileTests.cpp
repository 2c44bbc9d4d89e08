// The drawing exchange file: what an independent XML reader finds in a
// saved drawing, reading it back at the same and at another resolution,
// files that are no drawing, hostile contents, and the questions before a
// drawing is discarded.
#include "ZDEditorHost.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Forms.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The initialiser of old runs before the constructor body, so it holds the former resolution. The
// destructor puts it back even when an ASSERT leaves the test early, and later tests don't inherit
// the change.
struct PixelsPerInch {
  int old = Screen::PixelsPerInch();
  explicit PixelsPerInch(int ppi) { Screen::SetPixelsPerInch(ppi); }
  ~PixelsPerInch() { Screen::SetPixelsPerInch(old); }
};

// WriteOnly truncates, so a path used again for the next case holds only the new content. The file
// is closed when f goes out of scope, before the caller loads it. A failed ASSERT leaves only this
// function, not the calling test.
void WriteFile(const QString& path, const QByteArray& content) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(content);
}

// A drawing of a box with a thick pen, a filled cell and a line.
void Draw(ZDEditorHost& h) {
  TBaseZDElement* box = h.add(zdsBox, 16, 16, 80, 64);
  box->PenWidth = 2;
  TBaseZDElement* cell = h.add(zdsBox, 16, 16, 80, 64);
  cell->BoxEdges = 0;
  // Insets point inwards: positive at left and top, negative at right and bottom. Both signs are
  // needed by the read-back test, which checks how each is scaled.
  cell->LeftDelta = 2, cell->TopDelta = 2, cell->RightDelta = -2, cell->BottomDelta = -2;
  cell->BrushStyle = bsSolid;
  cell->BrushColor = clYellow;
  h.add(zdsTop, 16, 40, 80, 40);
  // A property of the drawing box itself, so the file is tested for more than its elements.
  h.ed->img_Shape->SetDefPenColor(clNavy);
}

// Returns the standard output followed by the error output. A parse error or a missing node
// therefore shows up as a Python traceback in the failed comparison.
std::string SavedFileAsPythonSeesIt(const QString& path) {
  const char* script =
      "import sys, xml.etree.ElementTree as ET\n"
      "root = ET.parse(sys.argv[1]).getroot()\n"
      "print(root.tag, ' '.join(k for k in root.attrib))\n"
      "print(root.get('AppId'), root.get('Ver'), root.get('CN'), root.get('DPI'), root.get('Desc'))\n"
      "print(float(root.get('CrtTime')) > 40000, [c.tag for c in root], [c.tag for c in root.find('_ZDShape')])\n"
      "dfm = root.find('_ZDShape/DFM').text\n"
      "print(dfm.splitlines()[0].strip(), dfm.count('item'), 'DefPenColor = clNavy' in dfm, 'LeftDelta = 2' in dfm)\n";
  QProcess p;
  p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
  // Also false when python3 can't be started, so that case gives the same text as running out of
  // the 30 seconds.
  if (!p.waitForFinished(30000))
    return "python3 did not finish";
  return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).toStdString();
}

}  // namespace

TEST(ZDEditorFile, APythonXMLReaderFindsTheHeaderAndTheDrawingsText) {
  PixelsPerInch ppi(96);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("table.xml"));
  ZDEditorHost h;
  Draw(h);
  h.ed->SaveToFile(path);
  // The creation time differs on each run, so the script prints only whether it is above 40000.
  // The 3 is the count of "item" in the text, one for each element made by Draw.
  EXPECT_EQ(SavedFileAsPythonSeesIt(path),
            "_VQXML AppId Ver CN DPI CrtTime Desc\n"
            "1000 100 Orva 96 Orva Drawing Object\n"
            "True ['_ZDShape'] ['DFM']\n"
            "object img_Shape: TZfdDrawBox 3 True True\n");
}

TEST(ZDEditorFile, AFileReadsBackAsItWasAndAtAnotherResolutionScaled) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("table.xml"));
  {
    // This resolution applies to writing only. At the end of the block the host is freed first and
    // then the old value returns, before the cases set their own.
    PixelsPerInch ppi(96);
    ZDEditorHost h(200, 160);
    Draw(h);
    h.ed->SaveToFile(path);
  }
  // Expected values are the saved ones times ppi / 96. At 120 the factor is 1.25: 16 becomes 20,
  // 80 becomes 100, and a pen or inset of 2 becomes 2.5, rounded to 3. At 24 the pen of 2 would be
  // 0.5 and is kept at 1.
  struct Case {
    int ppi;
    QSize area;
    QRect box;  // left, top, right, bottom of the first element
    int penWidth;
    int delta;
  } cases[] = {
      {96, {200, 160}, QRect(QPoint(16, 16), QPoint(80, 64)), 2, 2},
      {120, {250, 200}, QRect(QPoint(20, 20), QPoint(100, 80)), 3, 3},
      {48, {100, 80}, QRect(QPoint(8, 8), QPoint(40, 32)), 1, 1},
      {24, {50, 40}, QRect(QPoint(4, 4), QPoint(20, 16)), 1, 1},  // a quarter: an inset of 0.5 stays one pixel
  };
  for (const Case& c : cases) {
    PixelsPerInch ppi(c.ppi);
    ZDEditorHost h(32, 32);
    // Starts from a place and size that match no case, so the position (1, 1) and the area checked
    // below must come from loading.
    h.ed->img_Shape->SetBounds(40, 50, 32, 32);
    h.ed->LoadFromFile(path);
    TZfdDrawBox* box = h.ed->img_Shape;
    EXPECT_EQ(QRect(box->Left(), box->Top(), box->Width(), box->Height()), QRect(QPoint(1, 1), c.area)) << c.ppi;
    ASSERT_EQ(h.els()->Count(), 3) << c.ppi;
    const TBaseZDElement* e = h.els()->Items(0);
    EXPECT_EQ(QRect(QPoint(e->Left, e->Top), QPoint(e->Right, e->Bottom)), c.box) << c.ppi;
    EXPECT_EQ(e->PenWidth, c.penWidth) << c.ppi;
    EXPECT_EQ(h.els()->Items(1)->LeftDelta, c.delta) << c.ppi;
    // Negative insets round away from zero like positive ones: -2 at 120 gives -2.5 and then -3,
    // which keeps the fill symmetric.
    EXPECT_EQ(h.els()->Items(1)->BottomDelta, -c.delta) << c.ppi;
    EXPECT_EQ(h.els()->Items(1)->BrushColor, clYellow);
    EXPECT_EQ(h.els()->Items(2)->Shape, zdsTop);
    EXPECT_EQ(box->DefPenColor(), clNavy);
    EXPECT_EQ(box->Name(), QStringLiteral("img_Shape"));
  }
}

namespace {

// The DFM text needs its angle brackets escaped because collections are written as < and >.
// Ampersands are not escaped, so the text passed in must not contain any. The copy is made because
// replace() changes the array in place.
QByteArray DrawingFile(const QByteArray& dpi, const QByteArray& dfm) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML AppId=\"1000\" DPI=\"" + dpi + "\"><_ZDShape><DFM>" +
         QByteArray(dfm).replace("<", "&lt;").replace(">", "&gt;") + "</DFM></_ZDShape></_VQXML>";
}

// Ends in "end" and a line feed, four characters that a later case cuts off to put another object
// inside. Keep that ending when changing the text.
const QByteArray OneBox =
    "object img_Shape: TZfdDrawBox\n  Width = 160\n  Height = 120\n  DrawElements = <\n    item\n"
    "      Shape = zdsBox\n      Left = 8\n      Top = 8\n      Right = 40\n      Bottom = 40\n    end>\nend\n";

}  // namespace

TEST(ZDEditorFile, AFileThatIsNoDrawingIsRefusedAndTheDrawingStays) {
  // The cases fail at successive depths: the XML itself, the expected node, the class of the root
  // object, and the DFM syntax. All must give the same message.
  struct Case {
    const char* what;
    QByteArray content;
  } cases[] = {
      {"not XML", "this is no xml"},
      {"no drawing node", "<?xml version=\"1.0\"?><_VQXML AppId=\"1000\"><_Ins/></_VQXML>"},
      {"another class", DrawingFile("96", "object X: TZfdDBEdit\n  Left = 8\nend\n")},
      {"broken text", DrawingFile("96", "object img_Shape: TZfdDrawBox\n  Width = \n")},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const QString path = dir.filePath(QStringLiteral("bad.xml"));
    WriteFile(path, c.content);
    // A new editor for each case, holding one element, so the count of 1 afterwards shows that the
    // failed load neither emptied nor extended the drawing.
    ZDEditorHost h;
    h.add(zdsBox, 8, 8, 24, 24);
    try {
      h.ed->LoadFromFile(path);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(SZDBadFile)) << c.what;
    }
    EXPECT_EQ(h.els()->Count(), 1) << c.what;
  }
}

TEST(ZDEditorFile, HostileContentsCreateNothingAndStayInsideTheArea) {
  // Trace of the huge case: 24 read at 96 scales by 4, so Bottom 7 becomes 28, and Height -5 ends
  // at 4, which is one pixel times four. Width, Left and Right stop at 9999, and Top stops at 0.
  struct Case {
    const char* what;
    QByteArray content;
    QSize area;
    QRect first;
  } cases[] = {
      {"a resolution out of range is not used",
       DrawingFile("5000", OneBox),
       {160, 120},
       QRect(QPoint(8, 8), QPoint(40, 40))},
      {"nor a tiny one", DrawingFile("10", OneBox), {160, 120}, QRect(QPoint(8, 8), QPoint(40, 40))},
      {"nor a text", DrawingFile("many", OneBox), {160, 120}, QRect(QPoint(8, 8), QPoint(40, 40))},
      {"huge sides are held to the area, also when scaled",
       DrawingFile("24",
                   "object img_Shape: TZfdDrawBox\n  Width = 2000000000\n  Height = -5\n"
                   "  DrawElements = <\n    item\n      Left = 2000000000\n      Top = -2000000000\n"
                   "      Right = 2147483647\n      Bottom = 7\n      PenWidth = 2000000000\n    end>\nend\n"),
       {9999, 4},
       QRect(QPoint(9999, 0), QPoint(9999, 28))},
      {"components inside are not created",
       DrawingFile("96", OneBox.left(OneBox.size() - 4) + "  object Evil: TZfdLabel\n    Caption = 'x'\n  end\nend\n"),
       {160, 120},
       QRect(QPoint(8, 8), QPoint(40, 40))},
  };
  // With the screen at 96, a rejected resolution shows as unscaled numbers. Had 5000 been used,
  // the width of 160 would have shrunk to about 3.
  PixelsPerInch ppi(96);
  QTemporaryDir dir;
  for (const Case& c : cases) {
    const QString path = dir.filePath(QStringLiteral("hostile.xml"));
    WriteFile(path, c.content);
    SCOPED_TRACE(c.what);
    ZDEditorHost h;
    EXPECT_NO_THROW(h.ed->LoadFromFile(path));
    EXPECT_EQ(QSize(h.ed->img_Shape->Width(), h.ed->img_Shape->Height()), c.area) << c.what;
    ASSERT_EQ(h.els()->Count(), 1) << c.what;
    const TBaseZDElement* e = h.els()->Items(0);
    EXPECT_EQ(QRect(QPoint(e->Left, e->Top), QPoint(e->Right, e->Bottom)), c.first) << c.what;
    EXPECT_LE(e->PenWidth, ZDMaxAreaSize) << c.what;
    // Searches the drawing and then the editor, as a component created by mistake could be owned
    // by either.
    EXPECT_EQ(h.ed->img_Shape->FindComponent(QStringLiteral("Evil")), nullptr) << c.what;
    EXPECT_EQ(h.ed->FindComponent(QStringLiteral("Evil")), nullptr) << c.what;
  }
}

TEST(ZDEditorFile, AnEmptyDrawingIsNotSavedAndADrawingIsDiscardedOnlyOnYes) {
  QTemporaryDir dir;
  ZDEditorHost h;
  // Both ways of saving must raise the same error. No answers are queued for dialogs here, so the
  // button has to refuse before it would wait for one.
  for (const auto& save :
       std::vector<std::function<void()>>{[&] { h.ed->SaveToFile(dir.filePath(QStringLiteral("empty.xml"))); },
                                          [&] { h.ed->btn_SaveClick(nullptr); }}) {
    try {
      save();
      ADD_FAILURE() << "an empty drawing was saved";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message, u(SZDEmptyDrawing));
    }
  }
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("empty.xml"))));
  EXPECT_TRUE(h.ed->ConfirmDiscard()) << "nothing to lose, nothing asked";

  h.add(zdsBox, 8, 8, 24, 24);
  h.ed->img_Shape->SetDefPenWidth(4);
  {
    ModalSteps steps;
    // One answer for each click. Exactly two messages then prove that New and Open each asked
    // once, and that nothing further was asked after the No.
    steps.Answer(mrNo).Answer(mrNo);
    h.ed->btn_NewClick(nullptr);
    h.ed->btn_OpenClick(nullptr);  // no: no file is asked for
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0], u(SZDConfirmDiscard) + QLatin1Char('\n') + u(SZDConfirmQuestion));
  }
  EXPECT_EQ(h.els()->Count(), 1);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    h.ed->btn_NewClick(nullptr);
  }
  EXPECT_EQ(h.els()->Count(), 0);
  // The 4 set above must not survive into the new drawing, while the width is still the one the
  // host started with.
  EXPECT_EQ(h.ed->img_Shape->DefPenWidth(), 1) << "the defaults start again";
  EXPECT_EQ(h.ed->img_Shape->Width(), 200) << "the size stays";
}
