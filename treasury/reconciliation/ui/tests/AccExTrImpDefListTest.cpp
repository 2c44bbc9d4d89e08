// The statement import definitions' list and dialogs on both backends, in
// process and over vivur-server: the main window's command opens the list;
// a new definition made through the dialog has the eight columns, keeps
// the first six mappings across a change of amount kind, shows each
// column's remarks and is stored as its own text; the close question
// keeps, drops or saves the edit; a definition without a name is refused;
// the list opens at a definition and picks one; a definition read back
// from its XML file equals the one written; without facility 291 nothing
// is opened or picked.
#include "client/tests/AccAppServerFixture.h"
#include "controls/ZfdDBGrid.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Spin.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolBar.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/AccExTrImpDefCDSFrame.h"
#include "treasury/reconciliation/ui/AccExTrImpDefDlgs.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/MainCommands.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

// Drives the list of statement import definitions and its two dialogs, on a fixture that has an
// application server and a database connection. A modal dialog holds up the call that opens it, so
// a test queues its steps in a ModalSteps first, makes the call next and checks the messages and
// the stored rows afterwards. The helpers turn a dialog's columns or a whole definition into text
// that can be compared, while the fixture stores definitions, opens the list and reads
// _orva_Instances directly, past the dialogs.
QString ul(const char* s) { return QString::fromUtf8(s); }

// Searches everything below the form by dynamic type, because the modal form is only the host of
// the list frame; gives null when the form holds no such frame.
TAccExTrImpDefCDSFrame* impDefListIn(TCustomForm* f) {
  for (QWidget* w : f->findChildren<QWidget*>())
    if (auto* frame = dynamic_cast<TAccExTrImpDefCDSFrame*>(w))
      return frame;
  return nullptr;
}

// The rows of the columns' list: target caption, source cell, remark.
QStringList fieldRows(TAccExTrImpDefDlg* d) {
  // The walk leaves the data set's cursor past the last row, so a step that goes on to edit a row
  // must position it again. A column without a source or remark gives a caption and two bars.
  QStringList rows;
  TClientDataSet* cds = d->FieldsFrame->LocalCDS();
  for (cds->First(); !cds->Eof(); cds->Next())
    rows << cds->FieldByName(QStringLiteral("fld_DstField"))->AsString() + QLatin1Char('|') +
                cds->FieldByName(QStringLiteral("fld_Source"))->AsString() + QLatin1Char('|') +
                cds->FieldByName(QStringLiteral("fld_Remarks"))->AsString();
  return rows;
}

// The same text is what storeDef stores, so equal strings here mean that two definitions stream
// alike in full.
QString defDfmText(TComponent* c) { return TDfmWriter().WriteRoot(c, nullptr); }

// Calls the dialog's key handler directly, so the step depends on neither the focus nor the active
// window.
void pressKey(TAccExTrImpDefDlg* d, quint16 key) { d->FormKeyDown(d, key, TShiftState()); }

class AccExTrImpDefList : public AccAppServerTest {
 protected:
  void SetUp() override {
    AccAppServerTest::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function alone. Without this
    // check the data modules would be created on a fixture that is not ready.
    if (IsSkipped() || HasFatalFailure())
      return;
    CreateDDModules(nullptr);
    RegisterAccExTrImpDefCommands();
  }
  void TearDown() override {
    // The frame goes before the base class takes down what it reads from. It is null in the tests
    // that never call open().
    if (frame)
      frame->Free();
    AccAppServerTest::TearDown();
  }
  // The member is the only pointer to the frame and TearDown frees it, so call this once a test at
  // most.
  TAccExTrImpDefCDSFrame* open() {
    frame = Create<TAccExTrImpDefCDSFrame>(nullptr, false);
    frame->OpenData();
    return frame;
  }
  // A column name cannot be bound as a value, so it is put into the statement's text and must be a
  // literal of the test; the key is bound.
  QString stored(int key, const char* column) {
    return conn
        ->scalar(QStringLiteral("select %1 from _orva_Instances where ins_Key = ?").arg(QLatin1String(column)),
                 {DbValue(key)})
        .toString();
  }
  // Takes the greatest key as the newest instance, so call it right after the insert it is meant
  // to find.
  int lastKey() { return conn->scalar(QStringLiteral("select max(ins_Key) from _orva_Instances")).toInt(); }
  // Stores a definition without the dialog and returns its key. The amount kind is set before
  // KeepFieldsInShape because the set of columns depends on it. Only the text is stored, so the
  // object is freed here.
  int storeDef(const QString& name, int amountKind) {
    auto* def = Create<TAccExTrImpDef>(nullptr);
    def->AmountKind = amountKind;
    def->KeepFieldsInShape();
    const int key = app->InsertInstance(0, name, QString::fromLatin1(SAccExTrImpDefClassName), defDfmText(def), 0, 0);
    def->Free();
    return key;
  }
  TAccExTrImpDefCDSFrame* frame = nullptr;
};

}  // namespace

TEST_P(AccExTrImpDefList, ANewDefinitionIsShapedEditedAndStoredThroughItsDialogs) {
  open();
  ModalSteps steps;
  // The steps follow the order of the dialogs: the definition dialog, the field dialog opened from
  // it, the definition dialog again, then the message after saving.
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TAccExTrImpDefDlg*>(f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetText(), ul(SAccExTrImpDefDlgCaption));
    EXPECT_EQ(d->edt_DefName->GetText(), ul("شيوه فراخواني صورتحساب جديد"));
    // A new definition starts with the debit and credit pair: six common columns and two for the
    // amount. The two dates carry a remark from the start, since a date order is in force before
    // anything is chosen.
    EXPECT_EQ(fieldRows(d), (QStringList{ul("شماره||"), ul("شماره ارجاع||"), ul("تاريخ||فرمت تاريخ: روز/ماه/سال"),
                                         ul("تاريخ ارجاع||فرمت تاريخ: روز/ماه/سال"), ul("شرح||"),
                                         ul("شرح ديگر (لاتين)||"), ul("مبلغ بدهکار||"), ul("مبلغ بستانکار||")}));
    // dBase: no separator, quotes or skips.
    EXPECT_FALSE(d->rg_TextSepKind->Enabled());
    EXPECT_FALSE(d->se_TopSkip->Enabled());
    EXPECT_FALSE(d->ck_QuotedText->Enabled());
    EXPECT_TRUE(d->ck_RTLText->Enabled());
    d->edt_DefName->SetText(ul("بانك ملت"));
    d->rg_SourceKind->SetItemIndex(iskDelimitedText);
    EXPECT_TRUE(d->rg_TextSepKind->Enabled());
    EXPECT_TRUE(d->cmb_TextSep->Enabled());
    EXPECT_TRUE(d->se_RowSkip->Enabled());
    // Separator kind 0 is the tab and needs no character, so the box beside it is disabled; kind 1
    // takes the character typed there.
    d->rg_TextSepKind->SetItemIndex(0);
    EXPECT_FALSE(d->cmb_TextSep->Enabled()) << "TAB";
    d->rg_TextSepKind->SetItemIndex(1);
    d->cmb_TextSep->SetText(QStringLiteral(";"));
    d->se_TopSkip->SetValue(2);
    d->ck_QuotedText->SetChecked(true);
    d->cmb_QuotedText->SetItemIndex(1);
    // The date column (the third row) through the field dialog.
    d->FieldsFrame->LocalCDS()->SetRecNo(3);
    // Edit works on the row under the cursor, which fieldRows had left at the end. Record 3 counts
    // from 1 and is Field(2) of the definition, the date that is read back below.
    d->FieldsFrame->btn_Edit->Click();
  });
  steps.Then([](TCustomForm* f) {
    auto* fd = dynamic_cast<TAccExTrImpDefFieldDlg*>(f);
    ASSERT_TRUE(fd);
    EXPECT_EQ(fd->lbl_DstFieldName->Caption(), ul("تاريخ"));
    EXPECT_TRUE(fd->se_SrcIndex->Enabled());
    EXPECT_FALSE(fd->se_SrcLen->Enabled()) << "a delimited definition";
    EXPECT_TRUE(fd->cmb_DateOrder->Enabled());
    EXPECT_FALSE(fd->edt_TrueValue->Enabled());
    EXPECT_FALSE(fd->ck_ParanthesisNeg->Enabled());
    fd->se_SrcIndex->SetValue(3);
    // Item 4 is the year/month/day order: the next step sees it in the remark, and the stored
    // field has DateOrder 4.
    fd->cmb_DateOrder->SetItemIndex(4);
    fd->ck_FourDigitYear->SetChecked(true);
    fd->ck_DateHasSep->SetChecked(true);
    fd->ck_LatinDate->SetChecked(true);
    fd->btn_OK->Click();
  });
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TAccExTrImpDefDlg*>(f);
    ASSERT_TRUE(d);
    EXPECT_EQ(fieldRows(d).value(2),
              ul("تاريخ|شماره فيلد = 3|فرمت تاريخ: سال/ماه/روز - سال چهار رقمي - همراه علامت جداکننده (ميلادي)"));
    // Amount and amount kind: the date's mapping stays, the two amount
    // columns are replaced; the same kind again changes nothing.
    d->rg_AmountKind->SetItemIndex(akAmountAndKind);
    QStringList rows = fieldRows(d);
    // Stops the step here if the count is wrong, since the rows are indexed up to 7 below.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_TRUE(rows[2].startsWith(ul("تاريخ|شماره فيلد = 3|")));
    EXPECT_EQ(rows[6], ul("مبلغ مطلق||"));
    EXPECT_EQ(rows[7], ul("نوع مبلغ||"));
    // A mark set directly on the definition. Rebuilding the two amount columns would lose it, so
    // finding it after the same kind is chosen again shows that they were left alone.
    d->Def->Field(7)->TrueValue = QStringLiteral("C");
    d->rg_AmountKind->SetItemIndex(akAmountAndKind);
    d->rg_AmountKind->Click();
    EXPECT_EQ(d->Def->Field(7)->TrueValue, QStringLiteral("C"));
    // The remark shows the C that was written past the dialog, so the rows were taken from the
    // definition again even though the kind stayed the same.
    EXPECT_EQ(fieldRows(d).value(7), ul("نوع مبلغ||عبارت معادل \"بستانکار\": C"));
    pressKey(d, 113);  // F2
  });
  steps.Answer(mrOk);
  // The queued steps run inside this call, which returns after the dialog has saved and closed.
  frame->InsertInstance();
  ASSERT_TRUE(steps.Unexpected.isEmpty());
  EXPECT_EQ(steps.Messages, QStringList{ul("شيوه فراخواني صورتحساب براي استفادههاي بعدي در سيستم ذخيره شد.")});

  const int key = lastKey();
  EXPECT_EQ(stored(key, "ins_Name"), ul("بانك ملت"));
  // A fresh object loaded by key, so the checks below see what was stored and not what the dialog
  // still held.
  auto* back = Create<TAccExTrImpDef>(nullptr);
  back->LoadFromInstance(key);
  EXPECT_EQ(back->InstanceName, ul("بانك ملت"));
  EXPECT_EQ(back->SourceKind, iskDelimitedText);
  EXPECT_EQ(back->TextSep, QStringLiteral(";"));
  EXPECT_EQ(back->TopSkip, 2);
  // The quote list stood at index 1 and is stored as 2, so the stored value is not the list's
  // index.
  EXPECT_EQ(back->QuotedText, 2);
  EXPECT_EQ(back->AmountKind, akAmountAndKind);
  ASSERT_EQ(back->Fields()->Count(), 8);
  EXPECT_EQ(back->Field(2)->SrcIndex, 3);
  EXPECT_EQ(back->Field(2)->DateOrder, 4);
  EXPECT_TRUE(back->Field(2)->LatinDate);
  EXPECT_EQ(back->Field(7)->AccFieldNum(), afnIsCre);
  EXPECT_EQ(back->Field(7)->TrueValue, QStringLiteral("C"));
  back->Free();
}

// Closing any other way than the save button asks first: cancel keeps the
// dialog, no drops the edit, yes saves it; a definition without a name
// stays open with its message. A dBase definition keeps the skips it had.
TEST_P(AccExTrImpDefList, TheCloseQuestionAndTheNameDecideWhatIsStored) {
  const int key = storeDef(ul("صادرات"), akDebCre);
  {
    auto* def = Create<TAccExTrImpDef>(nullptr);
    def->LoadFromInstance(key);
    // The dialog disables the skips for dBase, so the 4 is put in through the application server.
    // It has to survive the save at the end of this test.
    def->TopSkip = 4;
    def->KeepFieldsInShape();
    app->UpdateInstance(key, 0, defDfmText(def), 0, def->InstanceName);
    def->Free();
  }
  // Opened after the definition is stored and updated, so the list has the row that Locate looks
  // for and the edit starts from the current text.
  open();
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("ins_Key"), key));
  const QString before = stored(key, "ins_Dfm");
  {
    ModalSteps steps;
    // Escape brings the question, Cancel returns to the dialog with the new name still in it, the
    // Cancel button asks again and No closes. That makes two messages, and neither the name nor
    // the text may change in the table.
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TAccExTrImpDefDlg*>(f);
      EXPECT_EQ(d->edt_DefName->GetText(), ul("صادرات"));
      d->edt_DefName->SetText(ul("صادرات ۲"));
      pressKey(d, 27);  // Escape
    });
    steps.Answer(mrCancel);
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TAccExTrImpDefDlg*>(f);
      EXPECT_EQ(d->edt_DefName->GetText(), ul("صادرات ۲")) << "cancel keeps the dialog";
      d->btn_Cancel->Click();
    });
    steps.Answer(mrNo);
    frame->EditInstance();
    ASSERT_EQ(steps.Messages.size(), 2);
    EXPECT_EQ(steps.Messages[0], ul(SAccExTrImpDefConfirmSave));
  }
  EXPECT_EQ(stored(key, "ins_Name"), ul("صادرات"));
  EXPECT_EQ(stored(key, "ins_Dfm"), before);
  {
    ModalSteps steps;
    // A name of blanks alone counts as no name: the save is refused with a message and the dialog
    // stays open for the next step.
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TAccExTrImpDefDlg*>(f);
      d->edt_DefName->SetText(QStringLiteral("  "));
      d->btn_Save->Click();
    });
    steps.Answer(mrOk);
    steps.Then([](TCustomForm* f) {
      auto* d = static_cast<TAccExTrImpDefDlg*>(f);
      d->edt_DefName->SetText(ul("صادرات ۳"));
      d->rg_AmountKind->SetItemIndex(akCrePositive);
      pressKey(d, 27);
    });
    steps.Answer(mrYes);
    steps.Answer(mrOk);
    frame->EditInstance();
    // Three messages: the missing name, the question after Escape, and one more after Yes,
    // answered with OK.
    ASSERT_EQ(steps.Messages.size(), 3);
    EXPECT_EQ(steps.Messages[0], ul(SAccExTrImpDefNoName));
  }
  EXPECT_EQ(stored(key, "ins_Name"), ul("صادرات ۳"));
  auto* back = Create<TAccExTrImpDef>(nullptr);
  back->LoadFromInstance(key);
  EXPECT_EQ(back->AmountKind, akCrePositive);
  // This amount kind has one amount column in place of two: six common columns and one make seven.
  EXPECT_EQ(back->Fields()->Count(), 7);
  EXPECT_EQ(back->TopSkip, 4) << "a dBase definition keeps its skips";
  back->Free();
}

// The field dialog enables by the column's type and the file kind.
TEST_P(AccExTrImpDefList, TheFieldDialogEnablesWhatFitsTheColumn) {
  struct Case {
    int accFieldNum, sourceKind;
    bool index, startLen, date, trueValue, parenthesis;
  };
  // A dBase or delimited column is found by its number, a fixed-width one by start and length. The
  // date order goes with the date, the true value with the credit mark, and the parentheses with
  // the number and amount columns.
  const Case cases[] = {
      {afnNum, iskDBF, true, false, false, false, true},
      {afnDate, iskFixedText, false, true, true, false, false},
      {afnDesc, iskDelimitedText, true, false, false, false, false},
      {afnIsCre, iskDBF, true, false, false, true, false},
      {afnCrePos, iskFixedText, false, true, false, false, true},
  };
  auto* def = Create<TAccExTrImpDef>(nullptr);
  for (const Case& c : cases) {
    auto* field = static_cast<TAccExTrImpDefField*>(def->Fields()->Add());
    field->SetAccFieldNum(c.accFieldNum);
    // Three different values, so that a check after saving can tell a kept value from one written
    // to the wrong place.
    field->SrcIndex = 2;
    field->SrcStart = 5;
    field->SrcLen = 8;
    auto* d = Create<TAccExTrImpDefFieldDlg>(nullptr);
    d->LoadField(*field, c.sourceKind);
    SCOPED_TRACE(c.accFieldNum);
    EXPECT_EQ(d->se_SrcIndex->Enabled(), c.index);
    EXPECT_EQ(d->se_SrcStart->Enabled(), c.startLen);
    EXPECT_EQ(d->se_SrcLen->Enabled(), c.startLen);
    EXPECT_EQ(d->cmb_DateOrder->Enabled(), c.date);
    EXPECT_EQ(d->edt_TrueValue->Enabled(), c.trueValue);
    EXPECT_EQ(d->ck_ParanthesisNeg->Enabled(), c.parenthesis);
    // Only the position values of the file kind are written back.
    d->se_SrcIndex->SetValue(9);
    // Both boxes are filled although one of them is disabled for the file kind. A fixed-width
    // field must keep index 2 and take length 3; the others take index 9 and keep length 8.
    d->se_SrcLen->SetValue(3);
    d->SaveField(*field);
    EXPECT_EQ(field->SrcIndex, c.sourceKind == iskFixedText ? 2 : 9);
    EXPECT_EQ(field->SrcLen, c.sourceKind == iskFixedText ? 3 : 8);
    EXPECT_EQ(AccExTrSourceCell(*field, c.sourceKind),
              c.sourceKind == iskFixedText ? ul("شروع 5 به طول 3") : ul("شماره فيلد = 9"));
    d->Free();
  }
  def->Free();
}

TEST_P(AccExTrImpDefList, TheCommandOpensTheListThatLocatesAndPicks) {
  const int first = storeDef(ul("الف"), akDebCre);
  const int second = storeDef(ul("ب"), akDebPositive);
  {
    // Looks the command up by its name among those that SetUp registered, so the list is opened by
    // the command itself and not by a direct call.
    const TMainCommand* command = FindMainCommand(QStringLiteral("mi_AccExTrImpDef"));
    ASSERT_TRUE(command);
    ModalSteps steps;
    steps.Then([](TCustomForm* f) {
      TAccExTrImpDefCDSFrame* list = impDefListIn(f);
      ASSERT_TRUE(list);
      EXPECT_FALSE(list->btn_Select->Visible());
      // At least two, not exactly two, since the table may hold definitions that this test did not
      // store.
      EXPECT_GE(list->DynCDS->RecordCount(), 2);
      // Without a result the form would stay open and the command would not return.
      f->SetModalResult(mrCancel);
    });
    (*command)();
  }
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      EXPECT_EQ(impDefListIn(f)->CurrentKey(), second);
      f->SetModalResult(mrCancel);
    });
    ShowAccExTrImpDefs(second);
  }
  // Starts at the second definition, so ending at the first shows that the pick wrote the key.
  int key = second;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      TAccExTrImpDefCDSFrame* list = impDefListIn(f);
      EXPECT_TRUE(list->btn_Select->Visible());
      ASSERT_TRUE(list->DynCDS->Locate(QStringLiteral("ins_Key"), first));
      list->btn_Select->Click();
    });
    EXPECT_TRUE(SelectAccExTrImpDef(key));
  }
  EXPECT_EQ(key, first);
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
    // A cancelled pick returns false and must leave the caller's key as it was.
    EXPECT_FALSE(SelectAccExTrImpDef(key));
  }
  EXPECT_EQ(key, first);
}

// Written to its XML file and read back, a definition is the same text.
TEST_P(AccExTrImpDefList, ADefinitionReadBackFromItsXMLFileIsTheSame) {
  auto* def = Create<TAccExTrImpDef>(nullptr);
  def->SourceKind = iskFixedText;
  def->CharCode = 1;
  def->AmountKind = akAmountAndKind;
  def->RowSkip = 1;
  def->RTLText = true;
  // Creates the columns, so it has to come before Field(2) and Field(7) are used. Field(7) exists
  // because this amount kind has two amount columns.
  def->KeepFieldsInShape();
  def->Field(2)->SrcStart = 11;
  def->Field(2)->SrcLen = 10;
  def->Field(2)->FourDigitYear = true;
  def->Field(7)->TrueValue = QStringLiteral("C");
  const QString text = defDfmText(def);
  def->Free();
  const int key = app->InsertInstance(0, ul("ثابت"), QString::fromLatin1(SAccExTrImpDefClassName), text, 0, 0);
  open();
  // SaveToXMLFile takes no key, so the list is put on the definition first.
  ASSERT_TRUE(frame->DynCDS->Locate(QStringLiteral("ins_Key"), key));
  const QString file = testkit::tempDir() + QStringLiteral("/impdef.xml");
  frame->SaveToXMLFile(file);
  {
    ModalSteps steps;
    // Loading asks one question. Yes stores the definition as a new row, which is why the newest
    // key must differ from the first.
    steps.Answer(mrYes);
    frame->LoadFromXMLFile(file);
  }
  const int copy = lastKey();
  ASSERT_NE(copy, key);
  EXPECT_EQ(stored(copy, "ins_Name"), ul("ثابت"));
  EXPECT_EQ(stored(copy, "ins_Dfm"), stored(key, "ins_Dfm"));
  auto* back = Create<TAccExTrImpDef>(nullptr);
  back->LoadFromInstance(copy);
  // Beyond the equal stored texts, the copy is loaded and streamed again, so a property lost in
  // reading would show up here.
  EXPECT_EQ(defDfmText(back), text);
  back->Free();
}

TEST_P(AccExTrImpDefList, WithoutItsFacilityNothingIsOpenedOrPicked) {
  withoutFacilities({FacAccExTrImpDefs});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    // The refusal shows its message first and then unwinds with EAbort, so the answer has to be
    // queued before the call.
    EXPECT_THROW(ShowAccExTrImpDefs(0), EAbort);
    EXPECT_EQ(steps.Messages.size(), 1);
  }
  int key = 0;
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(SelectAccExTrImpDef(key), EAbort);
  }
  EXPECT_EQ(key, 0);
  // The server itself refuses the list's read and a definition's write.
  const int before = lastKey();
  // Made here and not through open(), so that the throw can be expected from OpenData alone and
  // the frame is still freed.
  auto* list = Create<TAccExTrImpDefCDSFrame>(nullptr, false);
  EXPECT_ANY_THROW(list->OpenData()) << "read through 150 without 291";
  list->Free();
  auto* def = Create<TAccExTrImpDef>(nullptr);
  def->KeepFieldsInShape();
  EXPECT_ANY_THROW(
      app->InsertInstance(0, ul("x"), QString::fromLatin1(SAccExTrImpDefClassName), defDfmText(def), 0, 0));
  def->Free();
  // A throw alone does not show that nothing was written; the unchanged greatest key does.
  EXPECT_EQ(lastKey(), before);
}

// Supplies the parameters for the TEST_P bodies above, which do not run in a suite that is never
// instantiated.
VIVUR_ACC_ROADS(AccExTrImpDefList);
