// The definition dialog's previews of a sample file: a delimited sample
// whose lines have 3, 5 and 4 separators gives six trimmed columns; the
// lines shown follow the top and row skips; a dBase sample (checked by
// dbfread) shows its first 20 live records in the Iran System code page; a
// fixed-width sample goes to the memo; a DOS line shows its digits and
// Latin text only; no path or a missing file empties the preview with its
// message. Each preview is pictured offscreen.
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "fileio/tests/DbfFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/StdCtrls.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/AccExTrImpDefDlgs.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Checks what the definition dialog makes of a sample file, with no server or list behind it. The
// fixture pairs a definition with a dialog; load() sets the file kind and hands the definition
// over, then a test writes a small file, enters its path and clicks the preview button. Delimited
// and dBase samples are read back from the preview's data set, fixed-width ones from the memo. The
// dialog edits the definition it was given in place, so the skip and drop tests read their results
// from that same object.
QString up(const char* s) { return QString::fromUtf8(s); }

// Set VIVUR_SCREENSHOT_DIR to collect the pictures in a folder of your choice; otherwise they go
// to the test's temporary directory. The folder is created when it does not exist.
QString previewShotPath(const QString& name) {
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// The file is opened without text mode, so line ends and high bytes reach the disk as given. It is
// closed when f goes out of scope, so the returned path can be read at once.
QString writeSample(const QString& name, const QByteArray& bytes) {
  const QString path = testkit::tempDir() + QLatin1Char('/') + name;
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

// The preview grid's rows, each value joined by "|".
QStringList previewRows(TAccExTrImpDefDlg* d) {
  QStringList rows;
  TClientDataSet* cds = d->PreviewCDS();
  for (cds->First(); !cds->Eof(); cds->Next()) {
    // Empty values are kept, so a short line ends in bars: four values in a preview of six columns
    // read a|b|c|d||.
    QStringList values;
    for (int i = 0; i < cds->Fields().Count(); ++i)
      values << cds->Fields()[i]->AsString();
    rows << values.join(QLatin1Char('|'));
  }
  return rows;
}

class AccExTrImpDefPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    def = Create<TAccExTrImpDef>(nullptr);
    dlg = Create<TAccExTrImpDefDlg>(nullptr);
  }
  void TearDown() override {
    // The dialog goes first because it works on the definition that load() gave it.
    dlg->Free();
    def->Free();
  }
  // Call this before touching the dialog's controls: LoadDef takes the settings from the
  // definition, so what a test changes in the dialog has to come afterwards. The separator is a
  // comma until a test replaces it.
  void load(int sourceKind, int charCode = csWindows) {
    def->SourceKind = sourceKind;
    def->CharCode = charCode;
    def->TextSep = QStringLiteral(",");
    dlg->LoadDef(def);
  }
  TAccExTrImpDef* def = nullptr;
  TAccExTrImpDefDlg* dlg = nullptr;
};

}  // namespace

TEST_F(AccExTrImpDefPreview, ADelimitedSampleGivesAColumnPerSeparatorOfItsWidestLine) {
  const QString path = writeSample(QStringLiteral("sep.txt"), "a, b ,c,d\r\n1,2,3,4,5,6\r\nx,y,z,w,v\r\n");
  load(iskDelimitedText);
  dlg->ed_FilePath->SetText(path);
  dlg->btn_FilePreview->Click();
  ASSERT_TRUE(dlg->dbg_Preview->Visible());
  EXPECT_FALSE(dlg->mem_Preview->Visible());
  TClientDataSet* cds = dlg->PreviewCDS();
  // The widest line has five separators and so six values; the other two lines are filled up with
  // empty ones.
  ASSERT_EQ(cds->Fields().Count(), 6);
  EXPECT_EQ(cds->Fields()[0]->FieldName, QStringLiteral("Field1"));
  EXPECT_EQ(cds->Fields()[5]->FieldName, QStringLiteral("Field6"));
  EXPECT_EQ(previewRows(dlg),
            (QStringList{QStringLiteral("a|b|c|d||"), QStringLiteral("1|2|3|4|5|6"), QStringLiteral("x|y|z|w|v|")}));
  SaveScreenshot(dlg, previewShotPath(QStringLiteral("AccExTrImpDefDlg-delimited")));

  // Skips: the lines shown are TopSkip and every (RowSkip + 1)-th after it,
  // twenty at most.
  QByteArray many;
  for (int i = 0; i < 50; ++i)
    many += "L" + QByteArray::number(i) + ";v\n";
  // Fifty lines, L0 to L49, enough for the limit of twenty to cut the list in the first two cases.
  dlg->ed_FilePath->SetText(writeSample(QStringLiteral("many.txt"), many));
  dlg->cmb_TextSep->SetText(QStringLiteral(";"));
  struct Case {
    int top, row;
    QStringList firstThree;
    int count;
  };
  // Lines count from 0. Skipping 2 and then 1 between shows 2, 4, 6 and so on up to 40, which is
  // twenty lines. Skipping 3 and then 20 shows 3, 24 and 45; the next would be 66, past the end,
  // so three remain.
  const Case cases[] = {{0, 0, {"L0|v", "L1|v", "L2|v"}, 20},
                        {2, 1, {"L2|v", "L4|v", "L6|v"}, 20},
                        {3, 20, {"L3|v", "L24|v", "L45|v"}, 3}};
  for (const Case& c : cases) {
    dlg->se_TopSkip->SetValue(c.top);
    dlg->se_RowSkip->SetValue(c.row);
    dlg->btn_FilePreview->Click();
    const QStringList rows = previewRows(dlg);
    EXPECT_EQ(rows.mid(0, 3), c.firstThree) << c.top << " " << c.row;
    EXPECT_EQ(rows.size(), c.count);
    EXPECT_EQ(def->TopSkip, c.top) << "the counters are copied first";
  }
}

TEST_F(AccExTrImpDefPreview, ADBaseSampleShowsItsFirstTwentyLiveRecordsInItsCodePage) {
  const std::vector<DbfFieldSpec> fields = {{"NUM", 'N', 6, 0}, {"DESC", 'C', 16, 0}};
  TUnicodeCnv cnv;
  const TCodeConvertor code(csIranSystem);
  const QByteArray text = TBaseDBFMngr::DOSTextBytes(csIranSystem, cnv, code, up("واريز"), false, false);
  // The text is encoded by the DBF code itself, so the records hold real Iran System bytes that
  // the preview has to turn back into the same word.
  std::vector<QByteArray> recs;
  std::vector<char> flags;
  for (int i = 1; i <= 25; ++i) {
    // Each record is padded to the widths declared above, 6 and 16 bytes; a shorter one would
    // shift those after it.
    recs.push_back(QByteArray::number(i).rightJustified(6, ' ') + text.leftJustified(16, ' '));
    // An asterisk marks a deleted record in dBase. With 3 and 7 deleted, 23 of the 25 are live and
    // the first twenty end at number 22, so both the skipping and the limit are put to the test.
    flags.push_back(i == 3 || i == 7 ? '*' : ' ');
  }
  const QString path = writeDbf(dbfImage(fields, recs, flags), QStringLiteral("preview.dbf"));
  // A reader independent of the code under test says which records are live. It decodes as
  // latin-1, which accepts any byte, so the Iran System text cannot make it fail.
  const QString python = pythonWithDbfread();
  ASSERT_FALSE(python.isEmpty()) << "python3 with dbfread (python3-dbfread)";
  QProcess p;
  p.start(python, {QStringLiteral("-c"),
                   QStringLiteral("import sys, json, dbfread\n"
                                  "t = dbfread.DBF(sys.argv[1], encoding='latin-1')\n"
                                  "print(json.dumps([int(r['NUM']) for r in t][:20]))"),
                   path});
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QJsonArray live = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
  ASSERT_EQ(live.size(), 20);

  load(iskDBF, csIranSystem);
  dlg->ed_FilePath->SetText(path);
  dlg->btn_FilePreview->Click();
  ASSERT_TRUE(dlg->dbg_Preview->Visible());
  TClientDataSet* cds = dlg->PreviewCDS();
  ASSERT_EQ(cds->Fields().Count(), 2);
  EXPECT_EQ(cds->Fields()[0]->FieldName, QStringLiteral("NUM"));
  EXPECT_EQ(cds->Fields()[1]->FieldName, QStringLiteral("DESC"));
  const QStringList rows = previewRows(dlg);
  ASSERT_EQ(rows.size(), 20);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(rows[i], QString::number(live[i].toInt()) + QLatin1Char('|') + up("واريز")) << i;
  SaveScreenshot(dlg, previewShotPath(QStringLiteral("AccExTrImpDefDlg-dbase")));
}

TEST_F(AccExTrImpDefPreview, AFixedWidthSampleGoesToTheMemoAndDOSLinesShowDigitsAndLatinOnly) {
  const QString path = writeSample(QStringLiteral("fixed.txt"), "HEAD\n0001 1403/01/05  1500\n0002 1403/01/06   250\n");
  load(iskFixedText);
  // Set in the dialog after load(), which would otherwise put the definition's own value back. It
  // drops the HEAD line and leaves two.
  dlg->se_TopSkip->SetValue(1);
  dlg->ed_FilePath->SetText(path);
  dlg->btn_FilePreview->Click();
  ASSERT_TRUE(dlg->mem_Preview->Visible());
  EXPECT_FALSE(dlg->dbg_Preview->Visible());
  EXPECT_EQ(dlg->mem_Preview->Lines()->Count(), 2);
  EXPECT_EQ(dlg->mem_Preview->Lines()->Strings(0), QStringLiteral("0001 1403/01/05  1500"));
  // A fixed-pitch font keeps the character columns of the lines under one another, which choosing
  // a start and a length by eye depends on.
  EXPECT_EQ(dlg->mem_Preview->Font()->Name(), QStringLiteral("Courier New"));
  SaveScreenshot(dlg, previewShotPath(QStringLiteral("AccExTrImpDefDlg-fixed")));

  // Iran System digits 0x80..0x89 become "0".."9", other high bytes "x".
  EXPECT_EQ(AccExTrPreviewLine(QByteArray("ab\x80\x85\x89\xA4 ", 7), csIranSystem), QStringLiteral("ab059x "));
  // In the Windows code page the letters are converted as well: byte C7 comes out as alef and not
  // as x.
  EXPECT_EQ(AccExTrPreviewLine(QByteArray("\xC7", 1), csWindows), up("ا"));
}

TEST_F(AccExTrImpDefPreview, NoPathOrAMissingFileEmptiesThePreviewWithItsMessage) {
  const QString path = writeSample(QStringLiteral("ok.txt"), "a,b\n");
  load(iskDelimitedText);
  dlg->ed_FilePath->SetText(path);
  dlg->btn_FilePreview->Click();
  // A preview has to be on show first, or finding it hidden below would prove nothing.
  ASSERT_TRUE(dlg->dbg_Preview->Visible());
  const struct {
    QString path;
    const char* message;
  } cases[] = {{QString(), SAccExTrNoSampleFile}, {path + QStringLiteral(".gone"), SAccExTrSampleFileMissing}};
  for (const auto& c : cases) {
    dlg->ed_FilePath->SetText(c.path);
    ModalSteps steps;
    // The message is modal and comes up inside the click, so its answer is queued beforehand.
    steps.Answer(mrOk);
    dlg->btn_FilePreview->Click();
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], up(c.message));
    EXPECT_FALSE(dlg->dbg_Preview->Visible());
    EXPECT_FALSE(dlg->mem_Preview->Visible());
  }
}

// Dropping on a column's row: a grid column sets the source number; a
// fixed-width selection sets start and length, and ten characters on the
// date (not eight, not on the description) a four-digit year with
// separators.
TEST_F(AccExTrImpDefPreview, ADropMapsTheColumnAndATenCharacterDateSetsItsShape) {
  load(iskDelimitedText);
  // The column counts from 0 and the source number from 1. The drop also moves the list to the
  // mapped row: field 4 is record 5.
  dlg->DropSourceIndex(4, 3);
  EXPECT_EQ(def->Field(4)->SrcIndex, 3);
  EXPECT_EQ(dlg->FieldsFrame->LocalCDS()->RecNo(), 5);
  EXPECT_EQ(dlg->FieldsFrame->LocalCDS()->FieldByName(QStringLiteral("fld_Source"))->AsString(), up("شماره فيلد = 3"));

  dlg->rg_SourceKind->SetItemIndex(iskFixedText);
  struct Case {
    int field, start, length;
    bool shaped;
  };
  // The starts count from 0, as in a text selection, while SrcStart counts from 1: a selection at
  // 5 of length 10 is stored as start 6, length 10.
  const Case cases[] = {{afnDate, 5, 10, true}, {afnRefDate, 0, 8, false}, {afnDesc, 16, 10, false}};
  for (const Case& c : cases) {
    dlg->DropSelection(c.field, c.start, c.length);
    const TAccExTrImpDefField* f = def->Field(c.field);
    SCOPED_TRACE(c.field);
    EXPECT_EQ(f->SrcStart, c.start + 1);
    EXPECT_EQ(f->SrcLen, c.length);
    EXPECT_EQ(f->FourDigitYear, c.shaped);
    EXPECT_EQ(f->DateHasSep, c.shaped);
    EXPECT_EQ(dlg->FieldsFrame->LocalCDS()->FieldByName(QStringLiteral("fld_Source"))->AsString(),
              QStringLiteral("%1 %2 %3 %4").arg(up("شروع")).arg(c.start + 1).arg(up("به طول")).arg(c.length));
  }
}

// The same through the mouse: a cell of the preview's third column pressed
// and let go over the date row's source cell.
TEST_F(AccExTrImpDefPreview, APreviewCellDraggedOntoARowMapsItsColumn) {
  load(iskDelimitedText);
  dlg->ed_FilePath->SetText(writeSample(QStringLiteral("drag.txt"), "1,2,3,4\n"));
  // The grids need their layout on screen before the rectangles of their cells can be used as drag
  // points.
  dlg->Show();
  dlg->btn_FilePreview->Click();
  TDBGrid* preview = dlg->dbg_Preview;
  const QPoint cell = preview->visualRect(preview->model()->index(0, 2)).center();
  // Starts the drag through the grid's own handler, at the middle of the third column's cell in
  // the first row.
  preview->OnMouseDown(preview, mbLeft, TShiftState(), cell.x(), cell.y());
  TDBGrid* fields = dlg->FieldsFrame->dbg_ExprVars;
  const QPoint target = fields->visualRect(fields->model()->index(fields->RowOfRecNo(3), 1)).center();
  // The move takes a screen position, so the middle of the date row's source cell is mapped from
  // the grid's viewport.
  TControl::DragMoveTo(fields->viewport()->mapToGlobal(target));
  // Without a drag under way, EndDrag would have nothing to drop and the checks below would fail
  // without showing why.
  ASSERT_TRUE(preview->Dragging());
  preview->EndDrag(true);
  // Grid column 2, counted from 0, becomes source number 3. The number column stays at 0, so the
  // drop reached the row under the pointer and not the first one.
  EXPECT_EQ(def->Field(afnDate)->SrcIndex, 3);
  EXPECT_EQ(def->Field(afnNum)->SrcIndex, 0);
  dlg->Hide();
}
