// A stored form read from its text and bound by the dynamic dataset through
// the local broker, on both backends: typing an amount and Enter posts and
// appends, the database keeps the amount by the money rule, and an amount
// with too many digits is refused and changes nothing.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdFieldGrid.h"
#include "controls/ZfdHooks.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdLabel.h"
#include "core/DynamicDSP.h"
#include "core/tests/OrvaTestTable.h"
#include "platform/db/DbSchema.h"
#include "platform/testkit/DbFixture.h"
#include "platform/ui/Screenshot.h"

#include "ZfdFixture.h"

#include <QDir>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

using namespace orvatest;
using namespace zfdtest;
using namespace inputsim;

namespace {

// Runs stored screens against a real database: controls are read from form text, bound by a
// TDynamicCDS that reaches the server module through the local broker, and worked with simulated
// keys. The data modules hold the dataset definitions that the form texts refer to by name, so a
// module must exist before a text that names it is read. A test then registers the form or frames
// with the dataset, opens it, types, applies the updates and compares the controls with a direct
// query. The second half does the same for documents with nested lines, on a fixture that builds
// on the first.
const char kSchema[] = R"SQL(
CREATE TABLE _TstDoc (d_Num {IDENTITY}, d_Amount {MONEY}, d_Date {DATETIME}, d_Acc VARCHAR(20), d_Kind INTEGER,
  d_Active INTEGER, d_Memo VARCHAR(400))
)SQL";

// A data module that supplies its own text, so no resource file is needed. The name ZfdDocDD_DM in
// that text is the one the form texts use in references such as ZfdDocDD_DM.dsd_Doc, so the two
// must change together.
class TZfdDocDD_DM : public TDataModule {
 public:
  explicit TZfdDocDD_DM(TComponent* owner) : TDataModule(owner) {}
  QStringList DfmResources() const override { return {Text()}; }
  // The component is found by the name written in Text and cast without a check, so renaming
  // dd_Doc there means renaming it here.
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_Doc"))); }
  static QString Text() {
    // d_Num is the key and is generated, so it is in use even when no control shows it. d_Kind
    // stores the entry of ValueList that stands beside the picked line: the second line is stored
    // as 2.
    return QStringLiteral(R"(object ZfdDocDD_DM: TDataModule
  object dd_Doc: TDataDef
    _DataSetDef = dsd_Doc
    DDId = 502
  end
  object dsd_Doc: TDataSetDef
    Desc = 'Docs'
    DSName = 'DocDS'
    TableName = '_TstDoc'
    OrderByClause = 'd_Num'
    Fields = <
      item
        DataType = dftInteger
        FieldName = 'd_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'مبلغ'
        DataType = dftCurrency
        Precision = 18
        Size = 4
        FieldName = 'd_Amount'
      end
      item
        Desc = 'تاريخ'
        DataType = dftDate
        FieldName = 'd_Date'
      end
      item
        Desc = 'حساب'
        DataType = dftCode
        Size = 20
        FieldName = 'd_Acc'
      end
      item
        Desc = 'نوع'
        DataType = dftInteger
        FieldName = 'd_Kind'
        PickList.Strings = (
          'نقد'
          'چك')
        ValueList.Strings = (
          '1'
          '2')
        EditStyle = desPickList
      end
      item
        Desc = 'فعال'
        DataType = dftBoolean
        FieldName = 'd_Active'
        BoolDisplayVals = 'بله;خير'
        EditStyle = desPickListOnly
      end
      item
        Desc = 'شرح'
        DataType = dftWideString
        Size = 400
        FieldName = 'd_Memo'
      end>
  end
end
)");
  }
};

// The stored form: every kind of field, a content label, a number edit and
// a date range.
const char kForm[] = R"(object DocForm: TForm
  Left = 0
  Top = 0
  Width = 560
  Height = 330
  object edt_Amount: TZfdDBEdit
    Left = 300
    Top = 16
    Width = 140
    Height = 21
    BoundLabel.Caption = 'مبلغ'
    BoundLabel.Exists = True
    CalculatorBtn.Exists = True
    DataSetDef = ZfdDocDD_DM.dsd_Doc
    FieldName = 'd_Amount'
    CommaSep = True
    EnterHandling = nehPostAppend
  end
  object edt_Date: TZfdDBEdit
    Left = 300
    Top = 48
    Width = 140
    Height = 21
    BoundLabel.Caption = 'تاريخ'
    BoundLabel.Exists = True
    CalenderBtn.Exists = True
    DataSetDef = ZfdDocDD_DM.dsd_Doc
    FieldName = 'd_Date'
  end
  object edt_Acc: TZfdDBEdit
    Left = 300
    Top = 80
    Width = 140
    Height = 21
    BoundLabel.Caption = 'حساب'
    BoundLabel.Exists = True
    DataSetDef = ZfdDocDD_DM.dsd_Doc
    FieldName = 'd_Acc'
  end
  object cb_Kind: TZfdDBComboBox
    Left = 300
    Top = 112
    Width = 140
    Height = 21
    BoundLabel.Caption = 'نوع'
    BoundLabel.Exists = True
    DataSetDef = ZfdDocDD_DM.dsd_Doc
    FieldName = 'd_Kind'
  end
  object rg_Active: TZfdDBRadioGroup
    Left = 300
    Top = 144
    Width = 140
    Height = 60
    DataSetDef = ZfdDocDD_DM.dsd_Doc
    FieldName = 'd_Active'
  end
  object mem_Memo: TZfdDBMemo
    Left = 300
    Top = 212
    Width = 140
    Height = 50
    BoundLabel.Caption = 'شرح'
    BoundLabel.Exists = True
    DataSetDef = ZfdDocDD_DM.dsd_Doc
    FieldName = 'd_Memo'
  end
  object lbl_Company: TZfdLabel
    Left = 20
    Top = 16
    Width = 200
    Height = 17
    FixCap = 'شركت: '
    ContentId = 1
  end
  object edt_Count: TZfdNumEdit
    Left = 20
    Top = 48
    Width = 120
    Height = 21
    CommaSep = True
    FracCount = 2
    CalculatorBtn.Exists = True
  end
  object edt_From: TZfdDateEdit
    Left = 20
    Top = 80
    Width = 120
    Height = 21
    RangeState = nrsStart
    CalenderBtn.Exists = True
  end
  object edt_To: TZfdDateEdit
    Left = 20
    Top = 112
    Width = 120
    Height = 21
    RangeState = nrsEnd
    CalenderBtn.Exists = True
  end
end
)";

// Gives each test a fresh server module, a broker on top of it and the definitions' data module,
// over a table with one row. The row goes in by plain SQL, so what the controls first show has
// come through the whole chain. Its d_Date stays null.
class ZfdFormDbTest : public DbBackendTest {
 protected:
  void SetUp() override {
    DbBackendTest::SetUp();
    // A skip or fatal failure in the base SetUp ends only that function, so it is asked for here
    // before the connection is used.
    if (IsSkipped() || HasFatalFailure()) return;
    RegisterDataDefClasses();
    RegisterZfdControls();
    DbSchemaRunner(*conn).runScript(QString::fromUtf8(kSchema));
    conn->execute(QStringLiteral("insert into _TstDoc (d_Amount, d_Acc, d_Kind, d_Active, d_Memo) "
                                 "values (?, '101', 2, 1, ?)"),
                  {DbValue(Currency::fromString("1.5")), DbValue(QStringLiteral("سطر اول"))});
    module = std::make_unique<TServerModule>(db->server(), db->name());
    module->AddProvider(OpenDynamicDSP());
    // The broker is built on a reference to the module, which therefore has to be made first and
    // released last.
    broker = std::make_unique<TLocalBroker>(*module);
    dm = Create<TZfdDocDD_DM>(nullptr);
  }
  void TearDown() override {
    // The data module is still null when SetUp ended early. What was built on the database goes
    // before the base class does its own clearing up.
    if (dm) dm->Free();
    broker.reset();
    module.reset();
    DbBackendTest::TearDown();
  }
  // The backend's name is part of the file name, so the runs on different backends do not
  // overwrite each other's pictures. Loading the file again proves that a readable image was
  // written.
  void Shot(TForm* form, const QString& name) {
    const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/ZfdDocForm_%1_%2.png").arg(name, DbTesting::backendName(GetParam()));
    SaveScreenshot(form, path);
    EXPECT_FALSE(QImage(path).isNull());
  }
  TestHost host;
  // Declared after the host it points to, so it is gone before the host is.
  HostScope scope{&host};
  std::unique_ptr<TServerModule> module;
  std::unique_ptr<TLocalBroker> broker;
  TZfdDocDD_DM* dm = nullptr;
};

// Takes out the two direction marks and the character 31 that follows them in shown texts, so the
// checks compare only what a user reads.
QString Unmarked(QString t) {
  t.remove(QChar(0x200F));
  t.remove(QChar(0x200E));
  t.remove(QChar(31));
  return t;
}

// Follows one amount through its whole life: shown as 1/5, typed over with 1234, posted by Enter,
// applied, queried and read again. Then a refused amount must leave the edit, the field and the
// database as they were, apart from the pending change that is cancelled.
TEST_P(ZfdFormDbTest, TypedAmountPostsAppendsAndIsKeptByTheMoneyRule) {
  // The number 1 given here is the ContentId of lbl_Company in the form text. The label puts its
  // fixed caption before the value that the handler below supplies.
  dm->dd()->VirtualFields()->AddVirtualField(QStringLiteral("نام شركت"), 1, ducFree, dftString, 0, false, true);
  dm->dd()->OnGetVirtualData = [](TVirtualField*, QVariant& v) { v = QStringLiteral("نمونه"); };
  Form f;
  ReadComponentFromDfmText(QString::fromUtf8(kForm), f.form);
  auto* amount = static_cast<TZfdDBEdit*>(f.form->FindComponent("edt_Amount"));
  ASSERT_NE(amount, nullptr);
  // The text only names the definition, so this shows that the reference was resolved to the very
  // object in the data module.
  ASSERT_EQ(amount->DataSetDef(), dm->FindComponent("dsd_Doc"));

  TDynamicCDS cds;
  cds.AppServer = broker.get();
  cds.ProviderName = QString::fromLatin1(TheDSPName);
  cds.SetDataDef(dm->dd());
  // The form is registered before the dataset is opened, so the controls are ready to show the
  // first record.
  cds.RegisterFrame(f.form);
  cds.Open();
  ASSERT_EQ(cds.RecordCount(), 1);
  ProcessMessages();

  // Every control shows its field by the definition.
  EXPECT_QEQ(Unmarked(amount->text()), "1/5");
  auto* kind = static_cast<TZfdDBComboBox*>(f.form->FindComponent("cb_Kind"));
  EXPECT_QEQ(kind->GetText(), "چك");
  auto* active = static_cast<TZfdDBRadioGroup*>(f.form->FindComponent("rg_Active"));
  EXPECT_EQ(active->Items()->ToStringList(), QStringList({"بله", "خير"}));
  // The stored 1 selects the first of the two texts in BoolDisplayVals, which has index 0.
  EXPECT_EQ(active->ItemIndex(), 0);
  EXPECT_QEQ(static_cast<TZfdLabel*>(f.form->FindComponent("lbl_Company"))->Caption(), "شركت: نمونه");
  EXPECT_QEQ(static_cast<TZfdDateEdit*>(f.form->FindComponent("edt_To"))->text(),
             QString::fromUtf16(SZfdRangeEnd));
  Shot(f.form, "before");

  amount->SetFocus();
  ProcessMessages();
  amount->selectAll();
  KeyClicks(amount, "1234");
  KeyClick(amount, Qt::Key_Return);
  // Posted, and a new record begun after the last.
  EXPECT_EQ(cds.State(), TDataSetState::dsInsert);
  // Drops the empty record that Enter began, which leaves the dataset on the posted one and keeps
  // the new record out of the updates.
  cds.Cancel();
  EXPECT_EQ(cds.FieldByName("d_Amount")->AsCurrency(), Currency::fromString("1234"));
  // No error is tolerated, and the result 0 says that none occurred. Until this call the post has
  // changed only the client's copy.
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select d_Amount from _TstDoc")).toCurrency(), Currency::fromString("1234"));

  cds.Close();
  cds.Open();
  // The amount is read with the focus elsewhere, since the edit shows its value differently while
  // it is being edited.
  f.other->SetFocus();
  ProcessMessages();
  EXPECT_QEQ(Unmarked(amount->text()), "1,234");

  // A 15th integer digit is refused with the message; nothing changes.
  amount->SetFocus();
  ProcessMessages();
  amount->selectAll();
  // The keys themselves are taken; the limit of 14 digits is applied when the edit is left and its
  // text is written to the field.
  KeyClicks(amount, "123456789012345");
  f.other->SetFocus();
  ProcessMessages();
  ASSERT_EQ(f.errors.size(), 1);
  EXPECT_QEQ(f.errors[0], QString::fromUtf16(u"محتواي \"مبلغ\" نبايد بيش از 14 رقم داشته باشد."));
  EXPECT_EQ(cds.FieldByName("d_Amount")->AsCurrency(), Currency::fromString("1234"));
  cds.Cancel();
  // After the cancel nothing is pending, so the database must still hold the earlier 1234.
  EXPECT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(conn->scalar(QStringLiteral("select d_Amount from _TstDoc")).toCurrency(), Currency::fromString("1234"));

  // Mirrored: labels and buttons change sides with their controls.
  f.form->FlipChildren(true);
  ProcessMessages();
  EXPECT_EQ(amount->BoundLabel()->LabelPos(), lpLU);
  EXPECT_LT(amount->BoundLabel()->Left(), amount->Left());
  Shot(f.form, "flipped");
}

// A list part stored at 120 pixels per inch: the grid and a field grid over
// the documents, read on a 96 pixels-per-inch screen.
const char kListPart[] = R"(object DocList: TZfdFrame
  Left = 0
  Top = 0
  Width = 700
  Height = 400
  DesignDPI = 120
  object pnl_Lines: TZfdPanel
    Left = 0
    Top = 0
    Width = 700
    Height = 280
    Align = alTop
    Style = psNonVisible
  object grd_Docs: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 700
    Height = 250
    DataSetDef = ZfdDocDD_DM.dsd_Doc
    Columns = <
      item
        Width = 150
        _FieldName = 'd_Amount'
        DigitCount = 2
        CommaSep = True
        DigitShape = dsLatin
        EnterHandling = nehPostAppend
        Panel.DBText.AggOp = aoSum
      end
      item
        Width = 110
        _FieldName = 'd_Date'
      end
      item
        Width = 90
        _FieldName = 'd_Acc'
      end
      item
        Width = 90
        _FieldName = 'd_Kind'
      end>
  end
  end
  object fgr_Doc: TZfdFieldGrid
    Left = 0
    Top = 300
    Width = 400
    Height = 100
    DataSetDef = ZfdDocDD_DM.dsd_Doc
    Fields = <
      item
        Caption = 'حساب'
        FieldName = 'd_Acc'
      end
      item
        Caption = 'مبلغ'
        FieldName = 'd_Amount'
        CommaSep = True
        DigitShape = dsLatin
      end>
  end
end
)";

// Covers a stored list part: its scaling on reading, typing in a cell, the calendar key, posting
// with Enter, and the footer after a reread. The amount is written by closing the editor, and the
// later Enter, pressed in a newly opened editor, posts the row.
TEST_P(ZfdFormDbTest, AGridPartEditsInPlaceAndItsFooterSumsWhatTheDatabaseHolds) {
  const int ppi = Screen::PixelsPerInch();
  // The resolution is fixed at 96 for the reading, which is when the part is scaled, and put back
  // straight after, so the result does not depend on the machine. 700 stored at 120 becomes 700 *
  // 96 / 120 = 560.
  Screen::SetPixelsPerInch(96);
  Form f;
  f.form->SetBounds(0, 0, 600, 430);
  auto* part = Create<TZfdFrame>(f.form);
  part->SetParent(f.form);
  ReadComponentFromDfmText(QString::fromUtf8(kListPart), part);
  Screen::SetPixelsPerInch(ppi);
  auto* grid = static_cast<TZfdDBGrid*>(part->FindComponent("grd_Docs"));
  auto* fields = static_cast<TZfdFieldGrid*>(part->FindComponent("fgr_Doc"));
  ASSERT_TRUE(grid && fields);
  EXPECT_EQ(part->Width(), 560);  // 700 at 120 ppi
  EXPECT_EQ(grid->ZfdColumns(0)->Width(), 150);  // columns keep their stored widths
  ASSERT_EQ(grid->DataSetDef(), dm->FindComponent("dsd_Doc"));

  TDynamicCDS cds;
  cds.AppServer = broker.get();
  cds.ProviderName = QString::fromLatin1(TheDSPName);
  cds.SetDataDef(dm->dd());
  cds.RegisterFrame(part);
  cds.Open();
  ASSERT_EQ(cds.RecordCount(), 1);
  ProcessMessages();
  EXPECT_TRUE(fields->Strings()->Strings(0).endsWith("101")) << fields->Strings()->Strings(0).toStdString();
  EXPECT_QEQ(Unmarked(grid->ZfdColumns(3)->DisplayText()), "چك");

  // 12345.678 typed into the two-decimal money cell keeps 12,345.67.
  grid->SetFocus();
  grid->SetSelectedIndex(0);
  grid->ShowEditor();
  ProcessMessages();
  auto* editor = qobject_cast<QLineEdit*>(grid->GetInplaceEdit());
  ASSERT_NE(editor, nullptr);
  // Emptied first, so the typed digits are not mixed with the shown 1.5. The second decimal is the
  // last one taken, hence the 8 is dropped and nothing is rounded up.
  editor->clear();
  KeyClicks(editor, "12345.678");
  EXPECT_QEQ(editor->text(), "12,345.67");
  Shot(f.form, "grid_editor");
  // Ctrl+Enter in the date cell opens the calendar (the default one here),
  // pictured and dismissed.
  grid->HideEditor();
  grid->SetSelectedIndex(1);
  grid->ShowEditor();
  ProcessMessages();
  QWidget* dateEditor = grid->GetInplaceEdit();
  ASSERT_NE(dateEditor, nullptr);
  bool calendarShown = false;
  // The key below opens a modal dialog and does not return until the dialog closes, so the closing
  // has to be arranged beforehand. The timer fires inside the dialog's own event loop, saves the
  // picture and rejects the dialog. Without it the test would hang there.
  QTimer::singleShot(0, [&] {
    if (QWidget* dlg = QApplication::activeModalWidget()) {
      calendarShown = true;
      const QString dir = qEnvironmentVariable("VIVUR_SCREENSHOT_DIR", testkit::tempDir());
      dlg->grab().save(dir + QStringLiteral("/ZfdDocForm_calendar_%1.png").arg(DbTesting::backendName(GetParam())));
      if (auto* d = qobject_cast<QDialog*>(dlg)) d->reject();
    }
  });
  KeyClick(dateEditor, Qt::Key_Return, Qt::ControlModifier, "\r");
  EXPECT_TRUE(calendarShown);
  grid->HideEditor();
  grid->SetSelectedIndex(0);
  grid->ShowEditor();
  ProcessMessages();
  // Fetched again, as the earlier pointer belongs to an editor that was closed in between.
  editor = qobject_cast<QLineEdit*>(grid->GetInplaceEdit());
  ASSERT_NE(editor, nullptr);
  EXPECT_QEQ(Unmarked(editor->text()), "12,345.67");  // written when the editor closed
  // Enter posts the row and appends one at the end.
  KeyClick(editor, Qt::Key_Return, Qt::NoModifier, "\r");
  ProcessMessages();
  EXPECT_EQ(cds.State(), TDataSetState::dsInsert);
  // The row that Enter appended is cancelled, so only the changed amount goes to the database.
  cds.Cancel();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  cds.Close();
  cds.Open();
  ProcessMessages();
  // The sum comes from the table itself and is compared with the footer, which adds up the rows on
  // the client. With the one row both give the typed amount.
  const Currency stored = conn->scalar(QStringLiteral("select sum(d_Amount) from _TstDoc")).toCurrency();
  EXPECT_EQ(stored, Currency::fromString("12345.67"));  // amounts are kept as typed
  TZfdFooterDBText* sum = grid->ZfdColumns(0)->Panel()->DBText();
  EXPECT_QEQ(Unmarked(sum->Caption()), "12,345.67");
  EXPECT_TRUE(fields->Strings()->Strings(1).endsWith("12,345.67")) << fields->Strings()->Strings(1).toStdString();
  Shot(f.form, "grid_reread");
}

VIVUR_DB_BACKENDS(ZfdFormDbTest);

// ---- a master-detail screen stored as two parts

const char kHeadSchema[] = R"SQL(
CREATE TABLE _TstHead (h_Num {IDENTITY}, h_Code INTEGER NOT NULL, h_Name VARCHAR(40))
GO
CREATE TABLE _TstHLine (dl_Num {IDENTITY}, dl_HeadNum INTEGER NOT NULL, dl_Amount {MONEY}, dl_Date {DATETIME},
  dl_Acc VARCHAR(20), dl_Kind INTEGER, dl_Marks INTEGER)
)SQL";

// Documents and their lines.
class TZfdHeadDD_DM : public TDataModule {
 public:
  explicit TZfdHeadDD_DM(TComponent* owner) : TDataModule(owner) {}
  QStringList DfmResources() const override { return {Text()}; }
  // Only the head definition is named by dd_Head; the lines are reached through their
  // MasterDataSetDef.
  TDataDef* dd() const { return static_cast<TDataDef*>(FindComponent(QStringLiteral("dd_Head"))); }
  static QString Text() {
    // dsd_HLines names dsd_Head as its master, and dl_HeadNum takes its value from h_Num, which is
    // how a line belongs to a document. dl_Marks has a pick list without values because each line
    // of a check list is one bit: the first is 1, the second 2, the third 4.
    return QStringLiteral(R"(object ZfdHeadDD_DM: TDataModule
  object dd_Head: TDataDef
    _DataSetDef = dsd_Head
    DDId = 503
  end
  object dsd_Head: TDataSetDef
    Desc = 'Heads'
    DSName = 'HeadDS'
    TableName = '_TstHead'
    OrderByClause = 'h_Code'
    Fields = <
      item
        DataType = dftInteger
        FieldName = 'h_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        Desc = 'كد'
        DataType = dftInteger
        FieldName = 'h_Code'
      end
      item
        Desc = 'نام'
        DataType = dftWideString
        Size = 40
        FieldName = 'h_Name'
      end>
  end
  object dsd_HLines: TDataSetDef
    Desc = 'Lines'
    DSName = 'HLinesDS'
    TableName = '_TstHLine'
    OrderByClause = 'dl_Num'
    MasterDataSetDef = dsd_Head
    Fields = <
      item
        DataType = dftInteger
        FieldName = 'dl_Num'
        AlwaysUsed = True
        ProviderFlags = [pfInUpdate, pfInWhere, pfInKey]
        AutoGenerateValue = arAutoInc
      end
      item
        DataType = dftInteger
        FieldName = 'dl_HeadNum'
        MasterFieldName = 'h_Num'
      end
      item
        Desc = 'مبلغ'
        DataType = dftCurrency
        Precision = 18
        Size = 4
        FieldName = 'dl_Amount'
      end
      item
        Desc = 'تاريخ'
        DataType = dftDate
        FieldName = 'dl_Date'
      end
      item
        Desc = 'حساب'
        DataType = dftCode
        Size = 20
        FieldName = 'dl_Acc'
      end
      item
        Desc = 'نوع'
        DataType = dftInteger
        FieldName = 'dl_Kind'
        PickList.Strings = (
          'نقد'
          'چك')
        ValueList.Strings = (
          '1'
          '2')
        EditStyle = desPickList
      end
      item
        Desc = 'نشانه'
        DataType = dftInteger
        FieldName = 'dl_Marks'
        PickList.Strings = (
          'الف'
          'ب'
          'ج')
        EditStyle = desCheckList
      end>
  end
end
)");
  }
};

// The two parts, stored at 120 pixels per inch: the documents with a field
// grid of the current one, and the lines of the current document.
const char kHeadPart[] = R"(object HeadPart: TZfdFrame
  Left = 0
  Top = 0
  Width = 700
  Height = 200
  DesignDPI = 120
  object grd_Heads: TZfdDBGrid
    Left = 300
    Top = 0
    Width = 400
    Height = 200
    Align = alNone
    DataSetDef = ZfdHeadDD_DM.dsd_Head
    Columns = <
      item
        Width = 80
        _FieldName = 'h_Code'
      end
      item
        Width = 200
        _FieldName = 'h_Name'
      end>
  end
  object fgr_Head: TZfdFieldGrid
    Left = 0
    Top = 0
    Width = 280
    Height = 100
    DataSetDef = ZfdHeadDD_DM.dsd_Head
    Fields = <
      item
        Caption = 'كد'
        FieldName = 'h_Code'
      end
      item
        Caption = 'نام'
        FieldName = 'h_Name'
      end>
  end
end
)";

// The tests address the columns by position: 0 is the amount with its footer sum, and 4 is the
// check list. Changing the order here changes what GridRows gives and which cell the selected
// index means.
const char kLinePart[] = R"(object LinePart: TZfdFrame
  Left = 0
  Top = 0
  Width = 700
  Height = 250
  DesignDPI = 120
  object grd_Lines: TZfdDBGrid
    Left = 0
    Top = 0
    Width = 700
    Height = 250
    DataSetDef = ZfdHeadDD_DM.dsd_HLines
    Columns = <
      item
        Width = 120
        _FieldName = 'dl_Amount'
        DigitCount = 2
        CommaSep = True
        DigitShape = dsLatin
        EnterHandling = nehPostAppend
        Panel.DBText.AggOp = aoSum
      end
      item
        Width = 90
        _FieldName = 'dl_Date'
        DigitShape = dsLatin
      end
      item
        Width = 80
        _FieldName = 'dl_Acc'
      end
      item
        Width = 70
        _FieldName = 'dl_Kind'
      end
      item
        Width = 100
        _FieldName = 'dl_Marks'
      end>
  end
end
)";

// Adds the head and line tables and their definitions to what the base fixture sets up, and uses
// the same module and broker. The definitions of the single table are made too but take no part in
// the test.
class ZfdMasterDetailDbTest : public ZfdFormDbTest {
 protected:
  void SetUp() override {
    ZfdFormDbTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DbSchemaRunner(*conn).runScript(QString::fromUtf8(kHeadSchema));
    conn->beginTransaction();
    // The codes become 10 and 20, and the lines below look up their document by them.
    for (int h = 1; h <= 2; ++h)
      conn->execute(QStringLiteral("insert into _TstHead (h_Code, h_Name) values (?, ?)"),
                    {DbValue(h * 10), DbValue(QStringLiteral("سند %1").arg(h))});
    struct Line {
      int head;
      const char* amount;
      double date;
      const char* acc;
      int kind, marks;
    };
    // The key of a document is generated by the database, so each line is inserted by a select
    // that finds h_Num through the code. The first document gets 1.5 and 2.5, the second 7. Marks
    // of 0b101 stand for the first and third check list lines, and 0 for none.
    for (const Line& l : {Line{10, "1.5", 45000, "101", 2, 0b101}, Line{10, "2.5", 45001, "102", 1, 0},
                          Line{20, "7", 45002, "201", 1, 0b010}})
      conn->execute(QStringLiteral("insert into _TstHLine (dl_HeadNum, dl_Amount, dl_Date, dl_Acc, dl_Kind, dl_Marks) "
                                   "select h_Num, ?, ?, ?, ?, ? from _TstHead where h_Code = ?"),
                    {DbValue(Currency::fromString(QString::fromLatin1(l.amount))), DbValue::fromDateTime(l.date),
                     DbValue(l.acc), DbValue(l.kind), DbValue(l.marks), DbValue(l.head)});
    conn->commit();
    headDm = Create<TZfdHeadDD_DM>(nullptr);
  }
  void TearDown() override {
    // Null when SetUp stopped early, for example on a skipped backend.
    if (headDm) headDm->Free();
    ZfdFormDbTest::TearDown();
  }
  TZfdHeadDD_DM* headDm = nullptr;
};

// The cells of a grid's rows as shown, without direction marks.
QStringList GridRows(TZfdDBGrid* grid) {
  QStringList rows;
  for (int r = 0; r < grid->model()->rowCount(); ++r) {
    QStringList cells;
    // DisplayText takes no row number and reads the dataset's record, so the scope puts the
    // dataset on the record of row r while its cells are read.
    TDataSet::TRecordScope scope(grid->DataLink()->DataSet(), grid->RecNoOfRow(r));
    for (int c = 0; c < grid->Columns()->Count(); ++c) cells << Unmarked(grid->ZfdColumns(c)->DisplayText());
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

// Reads two parts onto one form and lets one dataset serve both. It checks what the first document
// shows, moves to the second and back, edits an amount and a check list in the lines, and then
// compares the reread grid and footer with queries.
TEST_P(ZfdMasterDetailDbTest, StoredPartsShowEditAndSumTheCurrentDocumentsLines) {
  const int ppi = Screen::PixelsPerInch();
  Screen::SetPixelsPerInch(96);
  Form f;
  f.form->SetBounds(0, 0, 600, 420);
  auto* headPart = Create<TZfdFrame>(f.form);
  headPart->SetParent(f.form);
  ReadComponentFromDfmText(QString::fromUtf8(kHeadPart), headPart);
  auto* linePart = Create<TZfdFrame>(f.form);
  linePart->SetParent(f.form);
  ReadComponentFromDfmText(QString::fromUtf8(kLinePart), linePart);
  Screen::SetPixelsPerInch(ppi);
  // Aligned only after reading, so the scaled sizes of the texts are in place first. The head part
  // keeps its height under alTop, 200 * 96 / 120 = 160, and the line part takes the rest.
  headPart->SetAlign(alTop);
  linePart->SetAlign(alClient);
  EXPECT_EQ(headPart->Height(), 160);  // 200 at 120 ppi
  auto* heads = static_cast<TZfdDBGrid*>(headPart->FindComponent("grd_Heads"));
  auto* fields = static_cast<TZfdFieldGrid*>(headPart->FindComponent("fgr_Head"));
  auto* lines = static_cast<TZfdDBGrid*>(linePart->FindComponent("grd_Lines"));
  ASSERT_TRUE(heads && fields && lines);
  // Scaling applies to the controls inside the part as well: 300 * 96 / 120 = 240.
  EXPECT_EQ(heads->Left(), 240);

  TDynamicCDS cds;
  cds.AppServer = broker.get();
  cds.ProviderName = QString::fromLatin1(TheDSPName);
  cds.SetDataDef(headDm->dd());
  // Both parts go to the same dataset. Their definitions decide what they are bound to: the head
  // grid to the documents, the line grid to the nested dataset checked below.
  cds.RegisterFrame(headPart);
  cds.RegisterFrame(linePart);
  cds.Open();
  ASSERT_EQ(cds.RecordCount(), 2);
  ProcessMessages();
  ASSERT_NE(lines->DataSource(), nullptr);
  ASSERT_NE(lines->DataSource()->DataSet(), &cds);  // the nested lines of the current document

  // Money, solar date, code, pick list and check list, right to left.
  EXPECT_EQ(GridRows(lines), (QStringList{"1.50|1401/12/24|101|چك|الف + ج", "2.50|1401/12/25|102|نقد|"}));
  EXPECT_EQ(lines->layoutDirection(), Qt::RightToLeft);
  EXPECT_GT(lines->columnViewportPosition(0), lines->columnViewportPosition(1)) << "the first column at the right";
  // Only the lines of the current document are summed, 1.50 + 2.50; the 7 of the other document
  // stays out.
  EXPECT_QEQ(Unmarked(lines->ZfdColumns(0)->Panel()->DBText()->Caption()), "4.00");
  EXPECT_TRUE(fields->Strings()->Strings(0).endsWith("10")) << fields->Strings()->Strings(0).toStdString();

  // The field grid and the lines follow the document.
  cds.Next();
  // The nested lines and the controls over them are brought up to date by events, so these are run
  // before the new document is read.
  ProcessMessages();
  EXPECT_TRUE(fields->Strings()->Strings(0).endsWith("20")) << fields->Strings()->Strings(0).toStdString();
  EXPECT_EQ(GridRows(lines), QStringList{"7.00|1401/12/26|201|نقد|ب"});
  EXPECT_QEQ(Unmarked(lines->ZfdColumns(0)->Panel()->DBText()->Caption()), "7.00");
  // Back to the first document, whose two lines the edits below rely on.
  cds.First();
  ProcessMessages();

  // 12345.678 typed into the first line's amount keeps 12,345.67; Enter
  // posts the line and appends one.
  lines->SetFocus();
  lines->SetSelectedIndex(0);
  lines->ShowEditor();
  ProcessMessages();
  auto* editor = qobject_cast<QLineEdit*>(lines->GetInplaceEdit());
  ASSERT_NE(editor, nullptr);
  editor->clear();
  KeyClicks(editor, "12345.678");
  EXPECT_QEQ(editor->text(), "12,345.67");
  Shot(f.form, "md_editor");
  // The nested dataset is held on its own, because Enter posts and appends there and not in the
  // documents' dataset.
  TDataSet* lineSet = lines->DataSource()->DataSet();
  KeyClick(editor, Qt::Key_Return, Qt::NoModifier, "\r");
  ProcessMessages();
  EXPECT_EQ(lineSet->State(), TDataSetState::dsInsert);
  // Without this the appended empty line would still be open when the next line is edited.
  lineSet->Cancel();

  // The second line's marks through the check-list button.
  lines->SetFocus();
  // The last line is the one with account 102 and no marks, so the bits chosen below cannot be
  // mistaken for old ones.
  lineSet->Last();
  lines->SetSelectedIndex(4);
  lines->ShowEditor();
  ProcessMessages();
  ASSERT_NE(lines->GetInplaceEdit(), nullptr);
  // Stands in for the check list dialog: it checks that the pick list lines are offered and
  // answers with the first and second, 0b011, as if they had been accepted.
  SetCheckListDialogHook([](const QStringList& items, qint64& bits, QWidget*) {
    EXPECT_EQ(items, QStringList({"الف", "ب", "ج"}));
    bits = 0b011;
    return true;
  });
  lines->ClickEditButton();
  SetCheckListDialogHook(nullptr);
  lines->HideEditor();
  // Closing the editor may leave the line in edit state, and a line has to be posted before its
  // change can be applied.
  if (lineSet->State() != TDataSetState::dsBrowse) lineSet->Post();
  // Applied through the documents' dataset, which carries the changes of its nested lines along.
  ASSERT_EQ(cds.ApplyUpdates(0), 0);

  // Read again: what the database holds, summed in the footer.
  cds.Close();
  cds.Open();
  cds.First();
  ProcessMessages();
  // Restricted to document 10, so the sum is 12345.67 + 2.50 = 12348.17, the same rows the footer
  // adds up.
  const Currency stored = conn->scalar(QStringLiteral("select sum(dl_Amount) from _TstHLine l inner join _TstHead h "
                                                     "on h.h_Num = l.dl_HeadNum where h.h_Code = 10"))
                              .toCurrency();
  EXPECT_EQ(stored, Currency::fromString("12348.17"));  // amounts are kept as typed
  EXPECT_EQ(conn->scalar(QStringLiteral("select dl_Marks from _TstHLine where dl_Acc = '102'")).toInt(), 0b011);
  EXPECT_EQ(GridRows(lines), (QStringList{"12,345.67|1401/12/24|101|چك|الف + ج", "2.50|1401/12/25|102|نقد|الف + ب"}));
  EXPECT_QEQ(Unmarked(lines->ZfdColumns(0)->Panel()->DBText()->Caption()), "12,348.17");
  // Still the three lines of SetUp, so the appended and cancelled line never reached the database.
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _TstHLine")).toInt(), 3);
  Shot(f.form, "md_reread");
}

VIVUR_DB_BACKENDS(ZfdMasterDetailDbTest);


}  // namespace
