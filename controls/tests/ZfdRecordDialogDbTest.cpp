// A record dialog (a designable form with a button panel) read from its stored text and bound by the dynamic
// dataset through the local broker, on both backends: a picture, a Persian
// rich-text contract, a check list over a bit set and OK/Cancel. OK follows
// the editing state, its click posts and closes the dialog; after apply and
// re-read the picture bytes, the bits and the rich text are as they were.
#include "controls/ZfdBitBtn.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBImage.h"
#include "controls/ZfdDBRichEdit.h"
#include "controls/ZfdPopUpMenu.h"
#include "core/DynamicDSP.h"
#include "core/tests/OrvaTestTable.h"
#include "platform/db/DbSchema.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/testkit/DbFixture.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Screenshot.h"

#include "ZfdFixture.h"

#include <QBuffer>
#include <QDir>
#include <QMenu>
#include <QTextBlock>
#include <QTimer>

using namespace orvatest;
using namespace zfdtest;
using namespace inputsim;

namespace {

// Takes one contract record through a modal dialog and back to the database, then checks a list
// screen's menu. The data module describes the table and the dialog text names its fields;
// TDynamicCDS joins the two when the form is registered and the data set opened. The fixture
// inserts the record directly and builds the chain from server module to local broker that the
// data set loads and applies through. The user's part runs from a timer inside ShowModal. Photo
// and Contract are called both to store the data and to check it, so they must give the same bytes
// each time.
const char kDialogSchema[] = R"SQL(
CREATE TABLE _TstContract (c_Num {IDENTITY}, c_Title VARCHAR(100), c_Photo {BLOB}, c_Text {TEXT}, c_Days INTEGER)
)SQL";

class TZfdContractDD_DM : public TDataModule {
 public:
  explicit TZfdContractDD_DM(TComponent* owner) : TDataModule(owner) {}
  QStringList DfmResources() const override { return {Text()}; }
  // The cast is unchecked, so the name must stay that of the TDataDef in the text below.
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_Contract"))); }
  static QString Text() {
    // The values of c_Days are bit numbers: 0b101 ticks the entries with the values 0 and 2, the
    // first and the third. c_Num is the key that finds the record on an update, and the database
    // generates it.
    return QStringLiteral(R"(object ZfdContractDD_DM: TDataModule
  object dd_Contract: TDataDef
    _DataSetDef = dsd_Contract
    DDId = 503
  end
  object dsd_Contract: TDataSetDef
    Desc = 'Contracts'
    DSName = 'ContractDS'
    TableName = '_TstContract'
    OrderByClause = 'c_Num'
    Fields = <
      item
        DataType = dftInteger
        FieldName = 'c_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'عنوان'
        DataType = dftWideString
        Size = 100
        FieldName = 'c_Title'
      end
      item
        Desc = 'عكس'
        DataType = dftBlob
        BlobType = dbtImage
        FieldName = 'c_Photo'
      end
      item
        Desc = 'متن قرارداد'
        DataType = dftMemo
        BlobType = dbtRichText
        FieldName = 'c_Text'
      end
      item
        Desc = 'روزها'
        DataType = dftInteger
        FieldName = 'c_Days'
        PickList.Strings = (
          'شنبه'
          'يكشنبه'
          'دوشنبه')
        ValueList.Strings = (
          '0'
          '1'
          '2')
        EditStyle = desCheckList
      end>
  end
end
)");
  }
};

// The controls refer to the definition as ZfdContractDD_DM.dsd_Contract, so that data module has
// to exist when this text is read. Only btn_Cancel sets ZfdCancel; btn_OK keeps the default and so
// ends the dialog with mrOk.
const char kDialog[] = R"(object ContractDlg: TZfdForm
  Left = 0
  Top = 0
  Width = 560
  Height = 340
  object red_Text: TZfdDBRichEdit
    Left = 200
    Top = 16
    Width = 340
    Height = 220
    DataSetDef = ZfdContractDD_DM.dsd_Contract
    FieldName = 'c_Text'
  end
  object img_Photo: TZfdDBImage
    Left = 16
    Top = 16
    Width = 160
    Height = 120
    DataSetDef = ZfdContractDD_DM.dsd_Contract
    FieldName = 'c_Photo'
    Stretch = True
  end
  object clb_Days: TZfdCheckListBox
    Left = 16
    Top = 150
    Width = 160
    Height = 86
    DataSetDef = ZfdContractDD_DM.dsd_Contract
    FieldName = 'c_Days'
  end
  object pnl_Buttons: TZfdPanel
    Left = 0
    Top = 256
    Width = 552
    Height = 50
    Align = alBottom
    object btn_OK: TZfdBitBtn
      Left = 370
      Top = 12
      Width = 80
      Height = 27
      Caption = #1578#1575#1610#1610#1583
      DataSetDef = ZfdContractDD_DM.dsd_Contract
    end
    object btn_Cancel: TZfdBitBtn
      Left = 460
      Top = 12
      Width = 80
      Height = 27
      Caption = #1575#1606#1589#1585#1575#1601
      DataSetDef = ZfdContractDD_DM.dsd_Contract
      ZfdCancel = True
    end
  end
end
)";

QByteArray Photo() {
  QImage img(64, 48, QImage::Format_RGB32);
  img.fill(QColor(30, 110, 190));
  // Draws a diagonal: x runs to 63, and 63 * 48 / 64 = 47 is still the last row.
  for (int x = 0; x < 64; ++x) img.setPixelColor(x, x * 48 / 64, Qt::yellow);
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return out;
}

// A right-to-left contract: a bold heading and a red clause.
QByteArray Contract() {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextBlockFormat rtl;
  rtl.setLayoutDirection(Qt::RightToLeft);
  // An empty document already has its first block, so that one is formatted in place; the second
  // gets the format when it is inserted.
  c.setBlockFormat(rtl);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontPointSize(14);
  c.insertText(QStringLiteral("قرارداد فروش كالا"), bold);
  c.insertBlock(rtl);
  QTextCharFormat red;
  red.setForeground(QColor(200, 0, 0));
  c.insertText(QStringLiteral("ماده ۱: خريدار مبلغ را در سه قسط مي‌پردازد."), red);
  return RtfWriter::write(&doc);
}

// Looks at the first fragment of each of the two blocks, enough because each was written in a
// single format. The direction is checked per block, since it belongs to the paragraph and not to
// the characters.
void ExpectContractShown(TZfdDBRichEdit* edit) {
  QTextBlock b = edit->document()->begin();
  EXPECT_EQ(b.text(), QStringLiteral("قرارداد فروش كالا"));
  EXPECT_EQ(b.textDirection(), Qt::RightToLeft);
  EXPECT_EQ(b.begin().fragment().charFormat().fontWeight(), QFont::Bold);
  b = b.next();
  EXPECT_EQ(b.textDirection(), Qt::RightToLeft);
  EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), QColor(200, 0, 0));
}

class ZfdRecordDialogDbTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // A skip or fatal failure in the base class only returns from its own SetUp, so this one has
    // to stop by itself before it uses the connection.
    if (IsSkipped() || HasFatalFailure()) return;
    // Both registrations come before the stored texts are read, as these name their classes.
    RegisterDataDefClasses();
    RegisterZfdControls();
    DbSchemaRunner(*conn).runScript(QString::fromUtf8(kDialogSchema));
    // c_Num is left to the database. The rich text is passed as Latin-1, one character per byte,
    // so that toLatin1 gives the same bytes back after the re-read.
    conn->execute(QStringLiteral("insert into _TstContract (c_Title, c_Photo, c_Text, c_Days) values (?, ?, ?, ?)"),
                  {DbValue(QStringLiteral("نمونه")), DbValue::fromBlob(Photo()),
                   DbValue(QString::fromLatin1(Contract())), DbValue(0b101)});
    module = std::make_unique<TServerModule>(db->server(), db->name());
    module->AddProvider(OpenDynamicDSP());
    // The broker works on the module, so it is made after it and released before it in TearDown.
    broker = std::make_unique<TLocalBroker>(*module);
    dm = Create<TZfdContractDD_DM>(nullptr);
  }
  void TearDown() override {
    // Still null when SetUp returned early.
    if (dm) dm->Free();
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }
  TestHost host;
  // Takes the address of host, which therefore has to be declared first.
  HostScope scope{&host};
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  TZfdContractDD_DM* dm = nullptr;
};

TEST_P(ZfdRecordDialogDbTest, OkPostsAndEverythingReadsBackUnchanged) {
  auto* form = Create<TZfdForm>(nullptr);
  form->SetBiDiMode(bdRightToLeft);
  ReadComponentFromDfmText(QString::fromUtf8(kDialog), form);
  auto* ok = static_cast<TZfdBitBtn*>(form->FindComponent("btn_OK"));
  auto* cancel = static_cast<TZfdBitBtn*>(form->FindComponent("btn_Cancel"));
  auto* rich = static_cast<TZfdDBRichEdit*>(form->FindComponent("red_Text"));
  auto* img = static_cast<TZfdDBImage*>(form->FindComponent("img_Photo"));
  auto* days = static_cast<TZfdCheckListBox*>(form->FindComponent("clb_Days"));
  ASSERT_TRUE(ok && cancel && rich && img && days);
  EXPECT_EQ(ok->ModalResult(), mrOk);
  EXPECT_EQ(cancel->ModalResult(), mrCancel);

  TDynamicCDS cds;
  cds.AppServer = broker.get();
  cds.ProviderName = QString::fromLatin1(TheDSPName);
  cds.SetDataDef(dm->dd());
  // The controls carry only a definition and a field name. Registering the form before Open is
  // what lets the data set bind them, and the checks after Open rely on it.
  cds.RegisterFrame(form);
  cds.Open();
  ASSERT_EQ(cds.RecordCount(), 1);

  ASSERT_EQ(days->Count(), 3);
  EXPECT_TRUE(days->Checked(0));
  EXPECT_FALSE(days->Checked(1));
  EXPECT_TRUE(days->Checked(2));
  EXPECT_EQ(img->Picture().size(), QSize(64, 48));
  EXPECT_EQ(img->Height(), 120);
  // The picture is enlarged by 160 / 64 = 2.5, and 48 * 2.5 = 120 is exactly the designed height,
  // so no side has to change.
  EXPECT_EQ(img->Width(), 160) << "64 by 48 is 160 by 120: the designed ratio";
  ExpectContractShown(rich);
  EXPECT_FALSE(ok->Enabled()) << "browsing";
  EXPECT_TRUE(cancel->Enabled());

  // The user ticks Monday; editing starts, OK comes alive and closes the dialog.
  bool enabledWhenEditing = false;
  // Queued before ShowModal, which blocks until the dialog closes; the steps run inside its
  // message loop.
  QTimer::singleShot(0, [&] {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/ZfdRecordDialog_%1.png").arg(DbTesting::backendName(GetParam()));
    SaveScreenshot(form, path);
    EXPECT_FALSE(QImage(path).isNull());
    days->SetFocus();
    // Row 1 has the value 1, so Space adds bit 1 and turns 0b101 into 0b111.
    days->setCurrentRow(1);
    KeyClick(days, Qt::Key_Space);
    // Noted before the click, because posting ends the editing state that enables the button.
    enabledWhenEditing = ok->Enabled();
    MouseClick(ok);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_TRUE(enabledWhenEditing);
  EXPECT_EQ(cds.State(), TDataSetState::dsBrowse) << "posted";
  EXPECT_EQ(cds.FieldByName("c_Days")->AsInteger(), 0b111);
  // Zero errors are tolerated, and the result is the number of errors met.
  ASSERT_EQ(cds.ApplyUpdates(0), 0);

  // Asked over the test's own connection, so the answer does not come from the data set's copy of
  // the record.
  EXPECT_EQ(conn->scalar(QStringLiteral("select c_Days from _TstContract")).toInt(), 0b111);
  // Opening again fetches the record anew; without this the checks below would only see the values
  // held in memory.
  cds.Close();
  cds.Open();
  EXPECT_EQ(cds.FieldByName("c_Photo")->AsBytes(), Photo());
  EXPECT_EQ(cds.FieldByName("c_Text")->AsString().toLatin1(), Contract());
  EXPECT_EQ(days->GetCheckedBits(), 0b111u);
  ExpectContractShown(rich);
  // Freed while cds still exists, since that lives to the end of the test.
  form->Free();
}

// Creates the test's instances, one per backend, which GetParam tells apart in the screenshot's
// name.
VIVUR_DB_BACKENDS(ZfdRecordDialogDbTest);

}  // namespace

// A list screen's grid menu repeats its tool bar, with short cuts and the
// buttons' current states.
TEST(ZfdListScreen, GridMenuMirrorsTheToolBar) {
  // Declared before the form that uses its data set, so it is destroyed after it.
  Data d;
  Form f(&d.ds);
  auto* bar = Create<TToolBar>(f.form);
  bar->SetParent(f.form);
  std::vector<TToolButton*> buttons;
  for (const auto& [name, hint] : std::vector<std::pair<QString, QString>>{
           {"tb_Add", QStringLiteral("سند جديد (Ins)")},
           {"tb_Edit", QStringLiteral("اصلاح سند (Ctrl+E)")},
           {"tb_Delete", QStringLiteral("حذف سند (Ctrl+Del)")},
           {"tb_Sep", QString()},
           {"tb_Refresh", QStringLiteral("بازخواني (F5)")}}) {
    auto* b = Create<TToolButton>(f.form);
    b->SetName(name);
    b->SetParent(bar);
    b->SetHint(hint);
    buttons.push_back(b);
  }
  // Set before the bar is added to the menu, where this button becomes the "-" item at index 3.
  buttons[3]->SetStyle(tbsSeparator);
  buttons[2]->SetEnabled(false);
  auto* grid = Create<TDBGrid>(f.form);
  grid->SetParent(f.form);
  grid->SetBounds(10, 40, 400, 150);
  grid->SetDataSource(f.src);
  auto* menu = Create<TZfdPopUpMenu>(f.form);
  menu->AddToolBarButtons(bar);
  grid->SetPopupMenu(menu);
  // The menu is never popped up here, so the captions, short cuts and states have to be fetched by
  // hand.
  menu->UpdateItems();
  TMenuItem* del = menu->FindButtonItem(buttons[2]);
  ASSERT_NE(del, nullptr);
  EXPECT_QEQ(del->Name(), "mi_Delete");
  EXPECT_QEQ(del->Caption(), QStringLiteral("حذف سند "));
  EXPECT_EQ(del->ShortCut(), TextToShortCut("Ctrl+Del"));
  EXPECT_FALSE(del->Enabled());
  EXPECT_QEQ(menu->Items()->Items(3)->Caption(), "-");
  EXPECT_QEQ(ShortCutToText(menu->Items()->Items(4)->ShortCut()), "F5");

  QMenu* qm = menu->Items()->QtMenu();
  qm->setLayoutDirection(Qt::RightToLeft);
  // A menu that was never shown has not been sized yet; grab below needs its full size.
  qm->adjustSize();
  const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
  QDir().mkpath(dir);
  const QString path = dir + QStringLiteral("/ZfdGridMenu.png");
  ASSERT_TRUE(qm->grab().save(path));
  EXPECT_FALSE(QImage(path).isNull());
}
