// The rich-text frames: typing bold Persian text in a right-to-left
// paragraph and saving it as RTF that LibreOffice reads, the overwrite
// question, the tool bar following the selection, the commands' guards,
// files the reader refuses, the data-bound frame's field and its stored
// properties.
#include "platform/testkit/FileChooser.h"
#include "ModalSteps.h"

#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdControls.h"
#include "controls/ZfdDBRichEdit.h"
#include "controls/ZfdTypes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/QStringExpect.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DB.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/tests/InputSim.h"
#include "ui/framework/RichEditFrame.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace {

// A frame on a shown right-to-left form.
template <class F>
struct FrameHost {
  // Declared before the frame because the frame's initializer takes it as owner; the destructor
  // therefore frees the form alone.
  TForm* form = Create<TForm>(nullptr);
  F* frame = Create<F>(form);
  // Messages of exceptions that reach the application's handler during a click. Tests check this
  // list, since a failing command does not throw out of Press.
  QStringList errors;
  FrameHost() {
    form->SetBounds(50, 50, 560, 360);
    frame->SetParent(form);
    frame->SetAlign(alClient);
    form->Show();
    // Lets the pending show and layout events run before a test clicks or types.
    QApplication::processEvents();
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
  }
  ~FrameHost() {
    // The handler captures this object, so it is removed before the form and the list go away.
    SetShowExceptionHandler(nullptr);
    form->Free();
  }
  TRichEdit* edit() { return frame->RichEdit(); }
  // Sends one key press per character straight to the editor, synchronously. The key code is
  // unknown, so the event's text is what carries the character, and the text enters through the
  // editor's key handling with its current typing format.
  void Type(const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit(), &press);
    }
  }
};

// Answers the next file dialog with `path` and the filter entry `filter`;
// counts the dialogs it answered.
class FileDialogAnswer {
 public:
  // Must be constructed before the click that opens the dialog: that click does not return until
  // the modal dialog closes, so the answer has to come from a timer running inside the dialog's
  // own event loop.
  FileDialogAnswer(QString path, int filter = 1) : path_(std::move(path)), filter_(filter) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dlg) return;
      // Counted per tick that finds a dialog, so a final count of 1 also says that no later tick
      // found one.
      ++Shown;
      // An empty path stands for the user cancelling the dialog.
      if (path_.isEmpty()) {
        dlg->reject();
        return;
      }
      // Filter entries count from 1 while the list counts from 0, so the default 1 picks the first
      // entry.
      dlg->selectNameFilter(dlg->nameFilters().at(filter_ - 1));
      testkit::GiveFileToChooser(dlg, path_);
    });
    timer_.start();
  }
  int Shown = 0;

 private:
  QString path_;
  int filter_;
  // A member of the object, so leaving the scope ends the polling and a later dialog is not
  // answered by accident.
  QTimer timer_;
};

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// the content instead of testing for failure.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed assertion here leaves this helper only; the calling test is marked failed but runs on.
void writeFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// A click of the mouse, as the user makes it (an error is shown, not raised).
void Press(TToolButton* b) { inputsim::MouseClick(b); }

// Both words are four characters long; the caret positions in the tool bar test are computed from
// these lengths.
const QString kHello = QStringLiteral("سلام");
const QString kWorld = QStringLiteral("دنيا");

}  // namespace

// The saved file is checked twice: first through the program's own RtfReader for text, direction
// and weight, then through LibreOffice converting it to plain text, so a mistake shared by the
// program's writer and reader can still show up.
TEST(RichEditFrame, BoldPersianInARightToLeftParagraphSavedAsRtfThatLibreOfficeReads) {
  FrameHost<TRichEditFrame> h;
  h.edit()->SetFocus();
  // A right-to-left editor starts its paragraphs right to left.
  EXPECT_TRUE(h.frame->btn_RTL->Down());
  // Going to left-to-right and back proves that the button states and the paragraph attribute
  // change together in both directions.
  Press(h.frame->btn_LTR);
  EXPECT_FALSE(h.frame->btn_RTL->Down());
  EXPECT_FALSE(h.frame->ParaAttribs->GetRightToLeft());
  Press(h.frame->btn_RTL);
  EXPECT_TRUE(h.frame->btn_RTL->Down());
  EXPECT_FALSE(h.frame->btn_LTR->Down());
  EXPECT_TRUE(h.frame->ParaAttribs->GetRightToLeft());
  h.Type(kHello + QLatin1Char(' '));
  // Nothing is selected here, so bold applies to what is typed next: the first word and the space
  // stay plain, the second word becomes bold.
  Press(h.frame->btn_Bold);
  h.Type(kWorld);
  EXPECT_TRUE(h.frame->btn_Bold->Down());
  // The picture goes to the directory named by the environment variable, or to the test's
  // temporary directory when it is not set.
  SaveScreenshot(h.form, qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir()) +
                             QStringLiteral("/RichEditFrame.png"));

  const QString path = testkit::tempDir() + QStringLiteral("/letter.rtf");
  {
    FileDialogAnswer answer(path);
    Press(h.frame->btn_Save);
    EXPECT_EQ(answer.Shown, 1);
  }
  EXPECT_TRUE(h.errors.isEmpty()) << h.errors.join(' ').toStdString();
  EXPECT_FALSE(h.edit()->document()->isModified());
  const QByteArray rtf = readFile(path);
  ASSERT_TRUE(RtfReader::looksLikeRtf(rtf));
  QTextDocument doc;
  RtfReader::read(rtf, &doc);
  const QTextBlock b = doc.begin();
  EXPECT_EQ(b.text(), kHello + QLatin1Char(' ') + kWorld);
  EXPECT_EQ(b.textDirection(), Qt::RightToLeft);
  bool worldBold = false, helloBold = false;
  // A fragment is a run of text with one character format. Had bold spread to the whole line, both
  // words would sit in one bold fragment and helloBold would come out true as well.
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const bool bold = it.fragment().charFormat().fontWeight() >= QFont::Bold;
    if (it.fragment().text().contains(kWorld)) worldBold = bold;
    if (it.fragment().text().contains(kHello)) helloBold = bold;
  }
  EXPECT_TRUE(worldBold);
  EXPECT_FALSE(helloBold);

  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  // The checks above need no outside program and have already run by the time LibreOffice is asked
  // for.
  VIVUR_REQUIRE(!soffice.isEmpty(), "soffice (libreoffice-writer-nogui)");
  const QString dir = testkit::tempDir();
  QProcess p;
  // Joins standard error to standard output, so the failure message further down can print both
  // with one readAll.
  p.setProcessChannelMode(QProcess::MergedChannels);
  // A profile inside the temporary directory keeps the conversion apart from the user's own
  // LibreOffice settings and from an instance already running. The output takes its name from the
  // input, so letter.rtf becomes out/letter.txt.
  p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir + QStringLiteral("/profile"),
                    QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                    QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), dir + QStringLiteral("/out"),
                    path});
  // Waits up to 180000 ms, three minutes, as creating a fresh profile makes the first start slow.
  ASSERT_TRUE(p.waitForFinished(180000)) << "soffice did not finish";
  const QString text = QString::fromUtf8(readFile(dir + QStringLiteral("/out/letter.txt")));
  EXPECT_TRUE(text.contains(kHello)) << text.toStdString() << p.readAll().toStdString();
  EXPECT_TRUE(text.contains(kWorld));
}

// Each answer gets a new frame and a freshly written old file, so no case depends on what the one
// before it left on disk or in the editor.
TEST(RichEditFrame, SavingOverAFileAsksFirstAndOnlyYesWrites) {
  struct Case {
    TModalResult answer;
    bool written;
  } cases[] = {{mrNo, false}, {mrCancel, false}, {mrYes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FrameHost<TRichEditFrame> h;
    h.Type(kWorld);
    const QString path = testkit::tempDir() + QStringLiteral("/old.rtf");
    writeFile(path, "old text");
    {
      ModalSteps steps;
      // Queued before the click, because the question is modal and must be answered while Press is
      // still running.
      steps.Answer(c.answer);
      FileDialogAnswer answer(path);
      Press(h.frame->btn_Save);
      ASSERT_EQ(steps.Messages.size(), 1);
      EXPECT_QEQ(steps.Messages[0], Format(QString::fromUtf8(SRichEditConfirmOverwrite), {path}));
    }
    const QByteArray now = readFile(path);
    EXPECT_EQ(now == "old text", !c.written);
    // A declined save must leave the document marked as modified, otherwise the edits could later
    // be dropped without a question.
    EXPECT_EQ(h.edit()->document()->isModified(), !c.written);
  }
  // The text filter writes plain UTF-8 text.
  FrameHost<TRichEditFrame> h;
  h.Type(kWorld);
  const QString path = testkit::tempDir() + QStringLiteral("/plain.txt");
  FileDialogAnswer answer(path, RichEditTextFilterIndex);
  Press(h.frame->btn_Save);
  // The comparison is exact, so RTF markup or an added line end in the file would fail it.
  EXPECT_EQ(QString::fromUtf8(readFile(path)), kWorld);
}

TEST(RichEditFrame, TheToolBarFollowsTheSelection) {
  FrameHost<TRichEditFrame> h;
  // Three paragraphs: plain right to left, bold centred, left to right.
  QTextCursor cur(h.edit()->document());
  QTextBlockFormat rtl;
  rtl.setLayoutDirection(Qt::RightToLeft);
  cur.setBlockFormat(rtl);
  cur.insertText(kHello);
  // Copied from the first format, so the centred paragraph stays right to left.
  QTextBlockFormat centred = rtl;
  centred.setAlignment(Qt::AlignHCenter);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontPointSize(14);
  cur.insertBlock(centred);
  cur.insertText(kWorld, bold);
  QTextBlockFormat ltr;
  ltr.setLayoutDirection(Qt::LeftToRight);
  // The empty character format is passed explicitly; without it the new paragraph would carry on
  // with the bold 14 point format of the word before.
  cur.insertBlock(ltr, QTextCharFormat());
  cur.insertText(QStringLiteral("Invoice"));
  struct Case {
    // A caret position in the whole document, where each paragraph break takes one place. With
    // four-letter words the paragraphs start at 0, 5 and 10, so the cases 2, 4 + 3 = 7 and 4 + 4 +
    // 4 = 12 each land two characters into their paragraph.
    int position;
    bool bold, rtl;
    TToolButton* align;  // in a right-to-left editor, "left" is the reading start
  } cases[] = {
      {2, false, true, h.frame->btn_AlignLeft},
      {int(kHello.size()) + 3, true, true, h.frame->btn_AlignCenter},
      {int(kHello.size() + kWorld.size()) + 4, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // Moving the caret is the only trigger: the test does not call UpdateToolbar, so the frame has
    // to react to the selection change itself.
    h.edit()->SetSelStart(c.position);
    EXPECT_EQ(h.frame->btn_Bold->Down(), c.bold);
    EXPECT_EQ(h.frame->btn_RTL->Down(), c.rtl);
    EXPECT_EQ(h.frame->btn_LTR->Down(), !c.rtl);
    int down = 0;
    for (TToolButton* b : {h.frame->btn_AlignLeft, h.frame->btn_AlignCenter, h.frame->btn_AlignRight}) {
      down += b->Down();
      // The left-to-right paragraph names no expected button; for it only the count of pressed
      // buttons is checked.
      if (c.align) {
        EXPECT_EQ(b->Down(), b == c.align) << b->Name().toStdString();
      }
    }
    EXPECT_EQ(down, 1) << "exactly one alignment";
    if (c.bold) {
      EXPECT_EQ(h.frame->edt_FontSize->GetAsInteger(), 14);
    }
    // The flag must be down again after a refresh; left standing, it would make the frame ignore
    // the user's clicks, as the next test shows.
    EXPECT_FALSE(h.frame->Updating);
  }
  // Selecting a word updates the buttons as well.
  h.edit()->SetSelStart(0);
  h.edit()->SetSelLength(int(kHello.size()));
  EXPECT_FALSE(h.frame->btn_Bold->Down());
  EXPECT_QEQ(h.frame->cb_FontName->GetText(), h.frame->SelTextAttribs->Name());
}

// Updating is the guard that keeps a refresh of the tool bar from being written back into the
// text. The test raises it by hand, works the controls, and compares the formatting before and
// after.
TEST(RichEditFrame, ButtonsClickedWhileTheToolBarIsUpdatedChangeNothing) {
  FrameHost<TRichEditFrame> h;
  h.Type(kHello);
  // With the whole word selected, a format command that slipped through the guard would show in
  // SelTextAttribs at once.
  h.edit()->SelectAll();
  const TFontStyles style = h.frame->SelTextAttribs->Style();
  const int size = h.frame->SelTextAttribs->Size();
  h.frame->Updating = true;
  Press(h.frame->btn_Bold);
  Press(h.frame->btn_UnderLine);
  Press(h.frame->btn_Italic);
  h.frame->edt_FontSize->SetAsInteger(30);
  Press(h.frame->btn_AlignCenter);
  Press(h.frame->btn_Bullet);
  h.frame->Updating = false;
  EXPECT_EQ(h.frame->SelTextAttribs->Style(), style);
  EXPECT_EQ(h.frame->SelTextAttribs->Size(), size);
  EXPECT_EQ(h.frame->ParaAttribs->Numbering(), nsNone);
  EXPECT_NE(h.frame->ParaAttribs->Alignment(), taCenter);
  // Not updating: they act.
  h.frame->UpdateToolbar(nullptr);
  // Guarded clicks may have toggled the buttons themselves. The refresh just before brings them
  // back in line with the text, so this click turns bold on.
  Press(h.frame->btn_Bold);
  h.frame->edt_FontSize->SetAsInteger(20);
  Press(h.frame->btn_Bullet);
  // Style is a set of bits, one per font style, hence the shift by fsBold.
  EXPECT_TRUE(h.frame->SelTextAttribs->Style() & (1u << fsBold));
  EXPECT_EQ(h.frame->SelTextAttribs->Size(), 20);
  EXPECT_EQ(h.frame->ParaAttribs->Numbering(), nsBullet);
}

TEST(RichEditFrame, NewAndOpenAskBeforeDroppingEdits) {
  struct Case {
    TModalResult answer;
    bool cleared;
  } cases[] = {{mrNo, false}, {mrCancel, false}, {mrYes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    FrameHost<TRichEditFrame> h;
    // Typing marks the document as modified, which is what makes New ask.
    h.Type(kHello);
    ModalSteps steps;
    steps.Answer(c.answer);
    Press(h.frame->btn_New);
    EXPECT_EQ(steps.Messages, QStringList{QString::fromUtf8(SRichEditConfirmDiscard)});
    EXPECT_EQ(h.edit()->toPlainText().isEmpty(), c.cleared);
    EXPECT_TRUE(h.errors.isEmpty()) << "a declined confirmation is silent";
  }
  // Unmodified text goes without a question.
  FrameHost<TRichEditFrame> h;
  h.edit()->SetText(kHello);
  // The modified flag, not the presence of text, decides whether New asks, so it is cleared
  // explicitly after the text is set.
  h.edit()->document()->setModified(false);
  ModalSteps none;
  Press(h.frame->btn_New);
  EXPECT_TRUE(h.edit()->toPlainText().isEmpty());
}

TEST(RichEditFrame, OpenReadsRichOrPlainTextAndRefusesWhatTheReaderRefuses) {
  const QString dir = testkit::tempDir();
  const QString rich = dir + QStringLiteral("/in.rtf"), plain = dir + QStringLiteral("/in.txt"),
                damaged = dir + QStringLiteral("/damaged.rtf"), huge = dir + QStringLiteral("/huge.rtf");
  writeFile(rich, "{\\rtf1\\ansi {\\b Bold} text}");
  writeFile(plain, kWorld.toUtf8());
  // Two groups are opened and one is closed, so the input ends inside the outer group.
  writeFile(damaged, "{\\rtf1 {\\b never closed}");
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 ");
    // 64 shifted left by 20 is 67,108,864, so the file is one byte longer than 64 MiB.
    ASSERT_TRUE(f.resize((64LL << 20) + 1));  // sparse: no disk
  }
  struct Case {
    QString path;
    QString text;  // empty: refused, the old text stays
  } cases[] = {{rich, QStringLiteral("Bold text")}, {plain, kWorld}, {damaged, {}}, {huge, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    FrameHost<TRichEditFrame> h;
    h.edit()->SetText(kHello);
    // With the flag cleared, Open has no edits to ask about and goes straight to the file dialog.
    h.edit()->document()->setModified(false);
    FileDialogAnswer answer(c.path);
    Press(h.frame->btn_Open);
    EXPECT_EQ(answer.Shown, 1);
    if (c.text.isEmpty()) {
      // A refusal must give one message and leave the old text whole, not half replaced by what
      // was read before the failure.
      EXPECT_EQ(h.errors.size(), 1);
      EXPECT_EQ(h.edit()->toPlainText(), kHello);
    } else {
      EXPECT_TRUE(h.errors.isEmpty()) << h.errors.join(' ').toStdString();
      EXPECT_EQ(h.edit()->toPlainText(), c.text);
      EXPECT_FALSE(h.edit()->document()->isModified());
    }
  }
}

// The buttons' enabled state is refreshed by UpdateOnIdle, which the test calls directly instead
// of waiting for the application to become idle.
TEST(RichEditFrame, CutCopyDeleteAndUndoFollowTheEditorAtIdle) {
  FrameHost<TRichEditFrame> h;
  h.frame->UpdateOnIdle();
  EXPECT_FALSE(h.frame->btn_Cut->Enabled());
  EXPECT_FALSE(h.frame->btn_Copy->Enabled());
  EXPECT_FALSE(h.frame->btn_Delete->Enabled());
  EXPECT_FALSE(h.frame->btn_Undo->Enabled());
  h.Type(kHello);
  h.edit()->SetSelStart(0);
  // Selects two of the four letters, so the deletion below must leave mid(2), the last two.
  h.edit()->SetSelLength(2);
  h.frame->UpdateOnIdle();
  EXPECT_TRUE(h.frame->btn_Cut->Enabled());
  EXPECT_TRUE(h.frame->btn_Copy->Enabled());
  EXPECT_TRUE(h.frame->btn_Delete->Enabled());
  EXPECT_TRUE(h.frame->btn_Undo->Enabled());
  Press(h.frame->btn_Delete);
  EXPECT_EQ(h.edit()->toPlainText(), kHello.mid(2));
  Press(h.frame->btn_Undo);
  // One undo takes back the deletion alone; the typing before it stays.
  EXPECT_EQ(h.edit()->toPlainText(), kHello);
}

namespace {

// A record with a notes field, editable or not.
struct NotesData {
  // Declared first because the field's initializer adds to it. It also outlives the data source,
  // which the destructor body frees before the members are destroyed.
  TClientDataSet ds;
  TWideStringField* notes = ds.AddField<TWideStringField>("Notes");
  TDataSource* src = Create<TDataSource>(nullptr);
  explicit NotesData(bool readOnly) {
    // Set before CreateDataSet, which builds the record layout from the fields. The size has to
    // hold RTF markup as well as the visible text.
    notes->Size = 4000;
    ds.CreateDataSet();
    ds.AppendRecord({kHello});
    ds.First();
    // Applied after the record is stored, so the read-only case still starts with text in the
    // field.
    notes->ReadOnly = readOnly;
    src->SetDataSet(&ds);
  }
  ~NotesData() { src->Free(); }
};

}  // namespace

TEST(DBRichEditFrame, NewAndOpenGoThroughTheFieldOrDoNothing) {
  // A field that cannot be edited keeps its text.
  {
    // Declared before the frame host in each block, so the frame is destroyed first and never
    // outlives the data it is bound to.
    NotesData data(true);
    FrameHost<TDBRichEditFrame> h;
    h.frame->dbrch_Main->SetDataSource(data.src);
    h.frame->dbrch_Main->SetDataField(QStringLiteral("Notes"));
    ASSERT_TRUE(h.frame->HasData());
    Press(h.frame->btn_New);
    EXPECT_EQ(h.edit()->toPlainText(), kHello);
    EXPECT_EQ(data.notes->AsString(), kHello);
  }
  // An editable one: New empties it, Open puts the file's text into it.
  {
    NotesData data(false);
    FrameHost<TDBRichEditFrame> h;
    h.frame->dbrch_Main->SetDataSource(data.src);
    h.frame->dbrch_Main->SetDataField(QStringLiteral("Notes"));
    Press(h.frame->btn_New);
    EXPECT_TRUE(h.edit()->toPlainText().isEmpty());
    // Posting ends the edit, so what is read next is the field's stored value and not just the
    // editor's content.
    data.ds.Post();
    {
      QTextDocument emptied;
      // The field stores RTF, so an emptied note need not be an empty string; it is parsed and its
      // visible text compared. RTF is 7-bit text, which makes the conversion to Latin-1 lossless.
      RtfReader::read(data.notes->AsString().toLatin1(), &emptied);
      EXPECT_TRUE(emptied.toPlainText().isEmpty()) << data.notes->AsString().toStdString();
    }
    const QString path = testkit::tempDir() + QStringLiteral("/note.rtf");
    writeFile(path, "{\\rtf1\\ansi {\\b Bold} text}");
    {
      FileDialogAnswer answer(path);
      Press(h.frame->btn_Open);
    }
    data.ds.Post();
    QTextDocument doc;
    RtfReader::read(data.notes->AsString().toLatin1(), &doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Bold text")) << "the loaded text reached the field";
  }
  // Not bound to a field: New, Open and Save do nothing, ask nothing.
  {
    FrameHost<TDBRichEditFrame> h;
    // Puts text straight into the editor, as there is no field to supply it; a New that acted
    // would erase it.
    h.edit()->setPlainText(kHello);
    EXPECT_FALSE(h.frame->HasData());
    FileDialogAnswer answer(testkit::tempDir() + QStringLiteral("/x.rtf"));
    ModalSteps none;
    Press(h.frame->btn_New);
    Press(h.frame->btn_Open);
    Press(h.frame->btn_Save);
    // Gives a dialog opened with a delay, and the polling timer, a chance to run before the count
    // is checked.
    QApplication::processEvents();
    EXPECT_EQ(answer.Shown, 0);
    EXPECT_EQ(h.edit()->toPlainText(), kHello);
  }
}

// Writes a part to form text after each property change, then reads the final text into a new
// part. The cases share one frame and build on each other, so their order matters: the parent
// colour case must make the yellow of the case before it disappear.
TEST(DBRichEditFrame, StoresItsEditorsPropertiesByTheirRules) {
  RegisterZfdControls();
  // Reading the text back creates the frame from its class name, so the class has to be registered
  // first.
  RegisterClass(TDBRichEditFrame::StaticClassInfo());
  auto* root = Create<TZfdFrame>(nullptr);
  root->SetName(QStringLiteral("Part"));
  // Owned by the root, which is why it is written as part of the root and can later be found by
  // name in the copy.
  auto* f = Create<TDBRichEditFrame>(root);
  f->SetName(QStringLiteral("rtf1"));
  f->SetParent(root);
  struct Case {
    const char* what;
    std::function<void()> change;
    // Looked for as plain substrings. "_R_Color" does not occur inside "_R_ParentColor", so a case
    // can demand one and forbid the other.
    QStringList present, absent;
  } cases[] = {
      // Without a parent colour the colour is stored, whatever it is.
      {"defaults", [] {}, {"_R_Color = clWindow"}, {"_R_ParentColor", "_R_Font", "_R_ParentFont", "StdTBVisible", "_R_ReadOnly"}},
      {"own colour", [&] { f->SetRColor(clYellow); }, {"_R_Color = clYellow"}, {"_R_ParentColor"}},
      {"parent colour", [&] { f->SetRParentColor(true); }, {"_R_ParentColor = True"}, {"_R_Color"}},
      {"own font", [&] { f->RFont()->SetName(QStringLiteral("DejaVu Serif")); f->SetRParentFont(false); },
       {"_R_ParentFont = False", "_R_Font.Name = 'DejaVu Serif'"}, {}},
      {"tool bars and field", [&] {
         f->SetFormatTBVisible(false);
         f->SetRFieldName(QStringLiteral("Notes"));
         f->SetRReadOnly(true);
       },
       {"FormatTBVisible = False", "_R_FieldName = 'Notes'", "_R_ReadOnly = True"}, {"StdTBVisible"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const QString text = ComponentToDfmText(root, nullptr);
    for (const QString& p : c.present) EXPECT_TRUE(text.contains(p)) << p.toStdString() << "\n" << text.toStdString();
    for (const QString& a : c.absent) EXPECT_FALSE(text.contains(a)) << a.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("tb_Standard"))) << "the frame's own parts are not stored";
  }
  // Read back into a fresh part.
  const QString text = ComponentToDfmText(root, nullptr);
  auto* copy = Create<TZfdFrame>(nullptr);
  ReadComponentFromDfmText(text, copy);
  auto* g = dynamic_cast<TDBRichEditFrame*>(copy->FindComponent(QStringLiteral("rtf1")));
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->FormatTBVisible());
  // This property was not written, being at its default, so the value must come from the new
  // frame's own construction.
  EXPECT_TRUE(g->StdTBVisible());
  EXPECT_QEQ(g->RFieldName(), "Notes");
  EXPECT_TRUE(g->RReadOnly());
  EXPECT_FALSE(g->RParentFont());
  EXPECT_QEQ(g->RFont()->Name(), "DejaVu Serif");
  EXPECT_TRUE(g->RParentColor());
  copy->Free();
  root->Free();
}

// A second swap would undo the first and leave the frame anchored left again, so the anchors and
// the position are both checked after one flip.
TEST(DBRichEditFrame, MirroringSwapsItsOneAnchorOnce) {
  auto* host = Create<TForm>(nullptr);
  host->SetClientWidth(600);
  host->SetClientHeight(400);
  auto* f = Create<TDBRichEditFrame>(host);
  f->SetParent(host);
  f->SetBounds(16, 16, 300, 200);
  f->SetAnchors(AnchorsOf({akLeft, akTop}));
  const int w = host->ClientWidth();
  host->FlipChildren(true);
  EXPECT_EQ(f->Anchors(), AnchorsOf({akRight, akTop}));
  // The left gap of 16 becomes the right gap: with a client width of 600 the new left edge is 600
  // - 300 - 16 = 284.
  EXPECT_EQ(f->Left(), w - 300 - 16);
  host->Free();
}
