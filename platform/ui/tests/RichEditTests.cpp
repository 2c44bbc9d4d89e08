// The rich edit: its Lines stored as RTF in DFM text, its attributes, and
// the data-aware rich edit loading and saving the field's RTF.
#include "platform/data/ClientDataSet.h"
#include "platform/rtf/RtfReader.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Forms.h"
#include "platform/ui/RichEdit.h"

#include "InputSim.h"

#include <QFile>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace inputsim;

namespace {

// Takes one known sample through each place a rich edit's text can live: DFM text, dataset fields
// and files. FillContract writes the sample through a text cursor and ExpectContract reads it back
// from the document, so the round-trip tests all compare the same words, direction, weight and
// colour. The remaining tests cover formatting by selection and paragraph, damaged input, typing
// and change events. Forms are created without an owner, so each test frees its own, and that
// frees the controls on it.
const QString kBold = QStringLiteral("بسمه تعالي");
const QString kRed = QStringLiteral("قرارداد فروش");

// "بسمه تعالي" bold, then "قرارداد فروش" in red, right to left.
void FillContract(TRichEdit* e) {
  e->clear();
  // textCursor() returns a copy, but inserting through it still edits the document. After clear()
  // one empty block is left, which becomes the first paragraph.
  QTextCursor c = e->textCursor();
  QTextBlockFormat bf;
  bf.setLayoutDirection(Qt::RightToLeft);
  c.setBlockFormat(bf);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  c.insertText(kBold, bold);
  c.insertBlock(bf);
  // A fresh format rather than a changed copy of the bold one, so the second paragraph carries no
  // weight; ExpectContract checks that it is not bold.
  QTextCharFormat red;
  red.setForeground(QColor(255, 0, 0));
  c.insertText(kRed, red);
}

// Looks at the first fragment of each paragraph only. The ASSERT leaves this helper and not the
// calling test, so a wrong block count skips the checks below while the caller goes on.
void ExpectContract(TRichEdit* e) {
  QTextBlock b = e->document()->begin();
  ASSERT_EQ(e->document()->blockCount(), 2);
  EXPECT_EQ(b.text(), kBold);
  EXPECT_EQ(b.textDirection(), Qt::RightToLeft);
  EXPECT_EQ(b.begin().fragment().charFormat().fontWeight(), QFont::Bold);
  b = b.next();
  EXPECT_EQ(b.text(), kRed);
  EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
  EXPECT_NE(b.begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

}  // namespace

TEST(RichEdit, LinesAreStoredAsRtfInDfmText) {
  auto* form = Create<TForm>(nullptr);
  form->SetName("Form1");
  auto* edit = Create<TRichEdit>(form);
  edit->SetName("RichEdit1");
  edit->SetParent(form);
  FillContract(edit);
  const QString dfm = TDfmWriter().WriteRoot(form, nullptr);
  QString joined = dfm;
  // The writer cuts a long string into quoted pieces joined by a plus sign and a line break.
  // Gluing them together lets the search below find an escape sequence that a cut would split.
  joined.remove(QRegularExpression("' \\+\r\n *'"));
  EXPECT_TRUE(dfm.contains(QStringLiteral("    Lines.Strings = (\r\n      '{\\rtf1\\ansi\\ansicpg1256\\deff0\\uc1'")))
      << dfm.toStdString();
  EXPECT_TRUE(joined.contains(QStringLiteral("\\u1576?\\u1587?\\u1605?\\u1607?"))) << "Persian as escapes";
  form->Free();

  auto* back = Create<TForm>(nullptr);
  TDfmReader().ReadRoot(dfm, back);
  auto* read = dynamic_cast<TRichEdit*>(back->FindComponent("RichEdit1"));
  ASSERT_NE(read, nullptr);
  ExpectContract(read);
  // In code the lines are the paragraphs.
  EXPECT_EQ(read->Lines()->ToStringList(), (QStringList{kBold, kRed}));
  back->Free();
}

TEST(RichEdit, PlainLinesAndPlainTextMode) {
  auto* form = Create<TForm>(nullptr);
  auto* edit = Create<TRichEdit>(form);
  edit->Lines()->SetStrings({"a", "b"});
  EXPECT_EQ(edit->toPlainText(), "a\nb");
  edit->Lines()->SetStrings({"{\\rtf1 {\\b x}\\par y}"});
  EXPECT_EQ(edit->toPlainText(), "x\ny") << "lines holding RTF load it";
  edit->SetPlainText(true);
  edit->SetText("{\\rtf1 x}");
  EXPECT_EQ(edit->toPlainText(), "{\\rtf1 x}");
  form->Free();
}

TEST(RichEdit, AttributesOfTheSelectionAndParagraph) {
  auto* form = Create<TForm>(nullptr);
  auto* edit = Create<TRichEdit>(form);
  edit->setPlainText("abc def");
  QTextCursor c = edit->textCursor();
  c.setPosition(0);
  // Moving with the anchor kept at 0 selects "abc". The cursor is a copy, so the edit sees the
  // selection only after setTextCursor.
  c.setPosition(3, QTextCursor::KeepAnchor);
  edit->setTextCursor(c);
  edit->SelAttributes()->SetStyle(1u << fsBold | 1u << fsUnderline);
  edit->SelAttributes()->SetColor(TColor(0x0000FF));  // red, as 0x00BBGGRR
  edit->SelAttributes()->SetSize(18);
  EXPECT_EQ(edit->SelAttributes()->Style(), 1u << fsBold | 1u << fsUnderline);
  EXPECT_EQ(edit->SelAttributes()->Color(), TColor(0x0000FF));
  EXPECT_EQ(edit->SelAttributes()->Size(), 18);
  // A fragment ends where the character format changes, so reading exactly "abc" also shows that "
  // def" kept its old format.
  const QTextFragment first = edit->document()->begin().begin().fragment();
  EXPECT_EQ(first.text(), "abc");
  EXPECT_EQ(first.charFormat().foreground().color(), QColor(255, 0, 0));

  // The alignment set is the side seen on screen, whatever the paragraph's direction:
  // taLeftJustify in a right-to-left paragraph must still come out on the left.
  struct Case {
    Qt::LayoutDirection dir;
    TAlignment set;
    QString visual;
  } cases[] = {
      {Qt::LeftToRight, taLeftJustify, "left"},   {Qt::LeftToRight, taRightJustify, "right"},
      {Qt::RightToLeft, taLeftJustify, "left"},   {Qt::RightToLeft, taRightJustify, "right"},
      {Qt::RightToLeft, taCenter, "center"},
  };
  for (const Case& k : cases) {
    QTextBlockFormat bf;
    bf.setLayoutDirection(k.dir);
    // Replaces the whole block format, so the alignment of the previous case does not leak into
    // this one.
    edit->textCursor().setBlockFormat(bf);
    edit->Paragraph()->SetAlignment(k.set);
    EXPECT_EQ(edit->Paragraph()->Alignment(), k.set);
    // Qt mirrors a plain AlignLeft in right-to-left text unless AlignAbsolute is set.
    // visualAlignment resolves that to the side really shown, which is what the case names.
    const Qt::Alignment a = QStyle::visualAlignment(k.dir, edit->textCursor().blockFormat().alignment());
    EXPECT_EQ(a & Qt::AlignHCenter ? "center" : a & Qt::AlignRight ? "right" : "left", k.visual);
  }
  edit->Paragraph()->SetNumbering(nsBullet);
  EXPECT_NE(edit->textCursor().currentList(), nullptr);
  edit->Paragraph()->SetNumbering(nsNone);
  EXPECT_EQ(edit->textCursor().currentList(), nullptr);
  form->Free();
}

TEST(DBRichEdit, LoadsAndSavesTheFieldsRtf) {
  struct Kind {
    const char* what;
    std::function<TField*(TClientDataSet&)> add;
  } kinds[] = {
      {"memo field", [](TClientDataSet& ds) -> TField* { return ds.AddField<TMemoField>("Body"); }},
      {"blob field", [](TClientDataSet& ds) -> TField* { return ds.AddField<TBlobField>("Body"); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    // Declared before the form and on the stack, so it outlives the data source and the edit,
    // which go with form->Free() at the end of each round.
    TClientDataSet ds;
    ds.AddField<TIntegerField>("Id");
    TField* body = k.add(ds);
    ds.CreateDataSet();
    auto* form = Create<TForm>(nullptr);
    auto* src = Create<TDataSource>(form);
    src->SetDataSet(&ds);
    auto* edit = Create<TDBRichEdit>(form);
    edit->SetParent(form);
    edit->SetDataSource(src);
    edit->SetDataField("Body");
    // Opens a new record first, so that the sample written into the edit has a record to be saved
    // to when Post runs.
    ds.Append();
    ds.Fields()[0]->SetAsInteger(1);
    FillContract(edit);
    ds.Post();
    const QByteArray stored = body->AsBytes();
    EXPECT_TRUE(RtfReader::looksLikeRtf(stored)) << stored.left(40).toStdString();

    // Showing another record and coming back shows the same formatting.
    ds.Append();
    ds.Fields()[0]->SetAsInteger(2);
    ds.Post();
    // The second record has no body, so the first record's text must be gone from the edit;
    // otherwise the check after First() could pass on leftovers.
    EXPECT_TRUE(edit->document()->isEmpty());
    ds.First();
    ExpectContract(edit);
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse) << "showing is not editing";

    // Plain text in the field shows as plain paragraphs.
    ds.Edit();
    body->SetAsString("one\r\ntwo");
    EXPECT_EQ(edit->toPlainText(), "one\ntwo");
    // Drops the plain text again, so no edit is pending when the form is freed.
    ds.Cancel();
    form->Free();
  }
}

TEST(DBRichEdit, DamagedRtfShowsAnErrorAndKeepsTheField) {
  TClientDataSet ds;
  auto* body = ds.AddField<TMemoField>("Body");
  ds.CreateDataSet();
  // The opening brace is never closed, which makes the text start like RTF and yet fail to parse.
  ds.AppendRecord({QStringLiteral("{\\rtf1 damaged")});
  QStringList errors;
  SetShowExceptionHandler([&errors](const Exception& e) { errors << e.Message; });
  auto* form = Create<TForm>(nullptr);
  auto* src = Create<TDataSource>(form);
  src->SetDataSet(&ds);
  auto* edit = Create<TDBRichEdit>(form);
  edit->SetDataSource(src);
  edit->SetDataField("Body");
  ds.First();
  // One message in total, counted over both binding the field and moving to the first record.
  EXPECT_EQ(errors.size(), 1);
  EXPECT_TRUE(edit->document()->isEmpty());
  EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
  // The edit is empty at this point, but that emptiness must not be written over the stored text.
  EXPECT_EQ(body->AsString(), "{\\rtf1 damaged");
  // The handler holds a reference to the local list, so it has to be removed before the test
  // returns.
  SetShowExceptionHandler(nullptr);
  form->Free();
}

TEST(DBRichEdit, TypingPutsTheRecordInEditState) {
  TClientDataSet ds;
  auto* body = ds.AddField<TMemoField>("Body");
  ds.CreateDataSet();
  ds.AppendRecord({QStringLiteral("{\\rtf1 {\\b x}}")});
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 300, 200);
  auto* src = Create<TDataSource>(form);
  src->SetDataSet(&ds);
  auto* edit = Create<TDBRichEdit>(form);
  edit->SetParent(form);
  edit->SetDataSource(src);
  edit->SetDataField("Body");
  form->Show();
  QApplication::setActiveWindow(form);
  edit->SetFocus();
  // Lets the pending show and focus events run before keys are sent to the edit.
  ProcessMessages();
  // Puts the caret behind the bold "x", so the typed letter joins it as "xy" and takes over its
  // weight.
  edit->moveCursor(QTextCursor::End);
  KeyClicks(edit, "y");
  EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
  ds.Post();
  // Parsing the field into a separate document checks what was stored, not what the edit happens
  // to show.
  QTextDocument doc;
  RtfReader::read(body->AsString().toLatin1(), &doc);
  EXPECT_EQ(doc.toPlainText(), "xy");
  EXPECT_EQ(doc.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
  form->Free();
}

TEST(RichEdit, FilesAreReadAndWrittenWholeOrNotAtAll) {
  const QString dir = testkit::tempDir();
  auto* form = Create<TForm>(nullptr);
  auto* e = Create<TRichEdit>(form);
  e->SetParent(form);
  FillContract(e);
  const QString rtf = dir + QStringLiteral("/contract.rtf"), txt = dir + QStringLiteral("/contract.txt");
  e->SaveToFile(rtf);
  e->SaveToFile(txt, TRichEdit::TTextFileFormat::Plain);
  {
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), kBold + QLatin1Char('\n') + kRed);
  }
  auto* other = Create<TRichEdit>(form);
  other->SetParent(form);
  int changes = 0;
  other->OnChange = [&](TObject*) { ++changes; };
  other->LoadFromFile(rtf);
  ExpectContract(other);
  EXPECT_GT(changes, 0) << "a loaded file is a change of the text";
  other->LoadFromFile(txt);
  EXPECT_EQ(other->toPlainText(), kBold + QLatin1Char('\n') + kRed);

  // Refused files leave the text as it was.
  const QString damaged = dir + QStringLiteral("/damaged.rtf"), huge = dir + QStringLiteral("/huge.rtf");
  {
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The inner group closes but the outer one does not, so the parser meets the end of the file
    // inside a group.
    f.write("{\\rtf1 {\\b never closed}");
  }
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 ");
    // One byte over the reader's text limit. The expected error is EInOutError, not the ERtfError
    // of the damaged file.
    ASSERT_TRUE(f.resize(RtfLimits{}.maxTextBytes + 1));  // sparse
  }
  // The plain file loaded above replaced the formatting, so the sample is put back; the final
  // ExpectContract then proves that three failed loads changed nothing.
  FillContract(other);
  EXPECT_THROW(other->LoadFromFile(damaged), ERtfError);
  EXPECT_THROW(other->LoadFromFile(huge), EInOutError);
  EXPECT_THROW(other->LoadFromFile(dir + QStringLiteral("/missing.rtf")), EInOutError);
  ExpectContract(other);
  // A file that cannot be written is reported.
  EXPECT_THROW(e->SaveToFile(dir + QStringLiteral("/no/such/folder/x.rtf")), EInOutError);
  form->Free();
}

TEST(RichEdit, TheSizeOfAFontGivenInPixelsReadsInPoints) {
  auto* form = Create<TForm>(nullptr);
  auto* e = Create<TRichEdit>(form);
  e->SetParent(form);
  // A negative height is the character height in pixels: 16 * 72 / 96 = 12 points.
  e->Font()->SetHeight(-16);  // 12 points at 96 pixels an inch
  e->SetText(kBold);
  e->SelectAll();
  EXPECT_EQ(e->SelAttributes()->Size(), 12);
  EXPECT_EQ(e->DefAttributes()->Size(), 12);
  e->SelAttributes()->SetSize(20);
  EXPECT_EQ(e->SelAttributes()->Size(), 20);
  form->Free();
}

TEST(RichEdit, MovingTheCaretIsASelectionChange) {
  auto* form = Create<TForm>(nullptr);
  auto* e = Create<TRichEdit>(form);
  e->SetParent(form);
  e->SetText(kBold);
  int changes = 0;
  e->OnSelectionChange = [&](TObject*) { ++changes; };
  // Moves the caret without selecting anything, which must raise the event too.
  e->SetSelStart(3);
  EXPECT_GT(changes, 0);
  // Starting from zero again makes the next check count only the change of length.
  changes = 0;
  e->SetSelLength(2);
  EXPECT_GT(changes, 0);
  form->Free();
}
