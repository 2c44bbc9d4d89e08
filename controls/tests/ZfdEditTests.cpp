// Bound labels and buttons beside their control, the data-aware edit's
// typing, reformatting and writing, and the memo.
#include "controls/ZfdBaseEdit.h"
#include "controls/ZfdDBEdit.h"

#include "ZfdFixture.h"

#include <functional>

using namespace zfdtest;
using namespace inputsim;

namespace {

// Checks the label and buttons that stand beside a control, then how a data-aware edit takes keys,
// reformats its text and writes it to a field, and last the memo. Most data tests build a Data and
// then a Form over its dataset, and BoundEdit gives an edit its definition before binding it to
// the field. Simulated keys act on the focused control, and the checks read its text, caret,
// beeps, the field and the dataset state. Rows of a case table share one dataset, so the typing
// and writing loops cancel the pending edit before the next row.
TZfdDBEdit* BoundEdit(Form& f, Data& d, const QString& field) {
  auto* e = f.Add<TZfdDBEdit>();
  e->SetDataSetDef(d.def);
  e->SetFieldName(field);
  e->SetDefFieldDef(d.def->FindField(field));
  e->BindData(f.src, field);
  return e;
}

// Pending events are run at once, so that what a change of focus sets off is done before the next
// check reads a text or a field.
void Focus(TWinControl* c) {
  c->SetFocus();
  ProcessMessages();
}

}  // namespace

// Places follow from the control's edges: at the right 100 + 120 + 3 = 223, at the left 100 - 3 -
// 40 = 57, above 50 - 3 - 13 = 34, below 50 + 21 + 3 = 74. A centred label splits the difference:
// lpR stands at 50 + (21 - 13) / 2 = 54, and the 30 high label of lpL at 50 + (21 - 30) / 2 = 46,
// with the half cut toward zero. A following label takes the control's width above it and its
// height beside it.
TEST(ZfdBoundLabel, PlacementTable) {
  struct Case {
    TZfdLabelPos pos;
    bool follow;
    int labelHeight;
    QRect expected;
  };
  // The control: left 100, top 50, 120 x 21; the label 40 wide; spacing 3.
  const Case cases[] = {
      {lpRU, false, 13, {223, 50, 40, 13}},   {lpR, false, 13, {223, 54, 40, 13}},
      {lpRD, false, 13, {223, 58, 40, 13}},   {lpLU, false, 13, {57, 50, 40, 13}},
      {lpL, false, 30, {57, 46, 40, 30}},     {lpLD, false, 13, {57, 58, 40, 13}},
      {lpUL, false, 13, {100, 34, 40, 13}},   {lpU, false, 13, {140, 34, 40, 13}},
      {lpUR, false, 13, {180, 34, 40, 13}},   {lpDL, false, 13, {100, 74, 40, 13}},
      {lpD, false, 13, {140, 74, 40, 13}},    {lpDR, false, 13, {180, 74, 40, 13}},
      {lpU, true, 13, {100, 34, 120, 13}},    {lpR, true, 13, {223, 50, 40, 21}},
      {lpFree, false, 13, {7, 9, 40, 13}},
  };
  Form f;
  for (const Case& c : cases) {
    auto* e = f.Add<TZfdDBEdit>();
    TZfdBoundLabel* l = e->BoundLabel();
    l->SetAutoSize(false);
    l->SetExists(true);
    l->SetBounds(7, 9, 40, c.labelHeight);
    // The label exists already, so these changes have to move it at once. The lpFree row shows
    // that it otherwise keeps the bounds set just before.
    l->SetLabelPos(c.pos);
    l->SetFollowBoundedSize(c.follow);
    EXPECT_EQ(l->BoundsRect(), c.expected) << ZfdLabelPosInfo().Names[c.pos].toStdString();
    EXPECT_EQ(l->Parent(), f.form);
    EXPECT_TRUE(l->Visible());
    e->Free();
  }
}

// The label starts at its default place, at the right and level with the top, and steps outward by
// a button's width plus the spacing: 223 + 16 + 3 = 242 for the calendar button, then 242 + 16 + 3
// = 261 once the ellipsis button joins.
TEST(ZfdBoundLabel, StepsAroundButtonsAndFollowsTheControl) {
  Form f;
  auto* e = f.Add<TZfdDBEdit>();
  TZfdBoundLabel* l = e->BoundLabel();
  l->SetAutoSize(false);
  l->SetWidth(40);
  l->SetExists(true);
  EXPECT_EQ(l->Left(), 223);
  e->CalenderBtn()->SetBtnPos(bpRight);
  e->CalenderBtn()->SetExists(true);
  ASSERT_EQ(e->CalenderBtn()->Width(), 16);
  EXPECT_EQ(e->CalenderBtn()->Left(), 223);
  EXPECT_EQ(l->Left(), 242);
  // The buttons stack outward: ellipsis, calculator, calendar.
  e->EllipsisBtn()->SetBtnPos(bpRight);
  // The ellipsis button takes the inner place though it came last, so the kind of button sets the
  // order, not the moment it was made to exist.
  e->EllipsisBtn()->SetExists(true);
  EXPECT_EQ(e->EllipsisBtn()->Left(), 223);
  EXPECT_EQ(e->CalenderBtn()->Left(), 242);
  EXPECT_EQ(l->Left(), 261);
  e->SetLeft(200);
  EXPECT_EQ(e->EllipsisBtn()->Left(), 323);
  EXPECT_EQ(l->Left(), 361);
  e->Hide();
  EXPECT_FALSE(l->Visible());
  EXPECT_FALSE(e->CalenderBtn()->Visible());
  e->Show();
  EXPECT_TRUE(l->Visible());
  e->SetEnabled(false);
  EXPECT_FALSE(l->Enabled());
  // The edit is bound to no field and so has no content, which is what hides the label under this
  // setting.
  l->SetHiddenForEmpty(true);
  EXPECT_FALSE(l->Visible());
  l->SetExists(false);
  EXPECT_EQ(l->Parent(), nullptr);
}

// What changes while the label does not exist shows where it is made to.
TEST(ZfdBoundLabel, MadeToExistStandsByTheControlAsItIsNow) {
  struct Case {
    const char* change;
    std::function<void(TZfdDBEdit*, TZfdBoundLabel*)> apply;
    QRect expected;
  };
  // The control: left 100, top 50, 120 x 21; the label 40 x 13; spacing 3.
  const Case cases[] = {
      {"control moved", [](TZfdDBEdit* e, TZfdBoundLabel*) { e->SetBounds(300, 80, 120, 21); }, {423, 80, 40, 13}},
      {"control widened", [](TZfdDBEdit* e, TZfdBoundLabel*) { e->SetWidth(150); }, {253, 50, 40, 13}},
      {"place changed", [](TZfdDBEdit*, TZfdBoundLabel* l) { l->SetLabelPos(lpD); }, {140, 74, 40, 13}},
      {"spacing changed", [](TZfdDBEdit*, TZfdBoundLabel* l) { l->SetSpacing(10); }, {230, 50, 40, 13}},
      {"shown and hidden again",
       [](TZfdDBEdit* e, TZfdBoundLabel* l) {
         l->SetExists(true);
         l->SetExists(false);
         // Moved after the label was taken away, so the 223 of its first showing no longer holds
         // and 20 + 120 + 3 = 143 is wanted.
         e->SetLeft(20);
       },
       {143, 50, 40, 13}},
  };
  Form f;
  for (const Case& c : cases) {
    auto* e = f.Add<TZfdDBEdit>();
    TZfdBoundLabel* l = e->BoundLabel();
    l->SetAutoSize(false);
    // These bounds match no expected place, so a label that merely kept them would fail.
    l->SetBounds(7, 9, 40, 13);
    c.apply(e, l);
    l->SetExists(true);
    EXPECT_EQ(l->BoundsRect(), c.expected) << c.change;
    e->Free();
  }
  // The size it follows is stored, so it follows while the label does not exist.
  auto* e = f.Add<TZfdDBEdit>();
  e->BoundLabel()->SetAutoSize(false);
  e->BoundLabel()->SetFollowBoundedSize(true);
  e->SetHeight(30);
  EXPECT_EQ(e->BoundLabel()->Height(), 30);
}

// Mirroring swaps left and right and keeps above and below, so doing it twice gives back the
// start, and the pairs are checked both ways. The form part then shows FlipChildren doing the same
// to a label, a set of anchors and a button.
TEST(ZfdBoundLabel, FlippingMirrorsPlacesAnchorsAndSides) {
  const std::pair<TZfdLabelPos, TZfdLabelPos> mirrored[] = {
      {lpUL, lpUR}, {lpRU, lpLU}, {lpR, lpL}, {lpRD, lpLD}, {lpDR, lpDL}, {lpU, lpU}, {lpD, lpD}, {lpFree, lpFree}};
  for (auto [a, b] : mirrored) {
    EXPECT_EQ(MirrorLabelPos(a), b);
    EXPECT_EQ(MirrorLabelPos(b), a);
  }
  Form f;
  auto* e = f.Add<TZfdDBEdit>();
  e->SetAnchors(AnchorsOf({akLeft, akTop}));
  e->BoundLabel()->SetExists(true);
  e->CalculatorBtn()->SetExists(true);
  f.form->FlipChildren(false);
  EXPECT_EQ(e->BoundLabel()->LabelPos(), lpLU);
  EXPECT_EQ(e->Anchors(), AnchorsOf({akRight, akTop}));
  EXPECT_EQ(e->CalculatorBtn()->BtnPos(), bpRight);
  // Distances are taken from the edit's present place, since flipping may move the edit too. The
  // label is now on the side without the button, so it stands only the spacing of 3 away.
  EXPECT_EQ(e->CalculatorBtn()->Left(), e->Left() + e->Width() + 3);
  EXPECT_EQ(e->BoundLabel()->Left() + e->BoundLabel()->Width() + 3, e->Left());
  TControl* plain = f.other;
  plain->SetAnchors(AnchorsOf({akLeft, akRight}));
  MirrorAnchors(plain);
  EXPECT_EQ(plain->Anchors(), AnchorsOf({akLeft, akRight}));
}

// The first key replaces the selected text, and the number is regrouped as it grows. A point in
// the integer Cnt is refused with a beep, while the letter in "1a2" is dropped without one. With
// dsFarsi the point key gives a slash, so "1.5" reads 1/5.
TEST(ZfdDBEdit, TypingNumbers) {
  Data d;
  Form f(&d.ds);
  const QString sep = SolarFormatSettings().ThousandSeparator;
  struct Case {
    const char* field;
    TZfdDigitShape shape;
    bool commas;
    QString keys;
    QString text;
    int beeps;
  };
  const Case cases[] = {
      {"Amount", dsNeutral, true, "1234567", zfdtest::RL + "1" + sep + "234" + sep + "567", 0},
      {"Cnt", dsNeutral, true, "12.", zfdtest::RL + "12", 1},
      {"Cnt", dsLatin, true, "-123456", "-123,456", 0},
      {"Cnt", dsLatin, false, "1a2", "12", 0},
      {"Rate", dsLatin, false, "1.234", "1.23", 1},
      {"Rate", dsFarsi, false, "1.5", zfdtest::RL + "1/5", 0},
  };
  for (const Case& c : cases) {
    TZfdDBEdit* e = BoundEdit(f, d, c.field);
    e->SetDigitShape(c.shape);
    e->SetCommaSep(c.commas);
    // The definition outlives the edit, so the precision set for the first Rate row also holds for
    // the second.
    if (QString(c.field) == "Rate") d.def->FindField("Rate")->Precision = 2;
    Focus(e);
    e->SetDigitCount(2);
    e->selectAll();
    const int beeps = BeepCount();
    KeyClicks(e, c.keys);
    EXPECT_QEQ(e->text(), c.text) << c.field << " " << c.keys.toStdString();
    EXPECT_EQ(BeepCount() - beeps, c.beeps) << c.keys.toStdString();
    // The caret ends behind the last character, with the marks counted as positions: the two marks
    // and "12" give 4.
    EXPECT_EQ(e->cursorPosition(), c.text.size());
    d.ds.Cancel();
    e->Free();
  }
}

// Marks and separators take up caret positions but are not content, so keys pass over them. In
// "1,234" with the caret at 1, Delete skips the comma and removes the 2, and the 134 left over
// needs no separator.
TEST(ZfdDBEdit, DeleteAndArrowsStepOverMarksAndSeparators) {
  Data d;
  Form f(&d.ds);
  TZfdDBEdit* e = BoundEdit(f, d, "Cnt");
  e->SetDigitShape(dsLatin);
  e->SetCommaSep(true);
  Focus(e);
  e->selectAll();
  KeyClicks(e, "1234");
  ASSERT_EQ(e->text(), QString("1,234"));
  e->setCursorPosition(1);
  KeyClick(e, Qt::Key_Delete);
  EXPECT_QEQ(e->text(), "134");
  e->selectAll();
  KeyClicks(e, "1234");
  // Right after a separator the caret stands where it stood before it.
  e->setCursorPosition(3);
  KeyClick(e, Qt::Key_Left);
  EXPECT_EQ(e->cursorPosition(), 2);
  KeyClick(e, Qt::Key_Left);
  // Position 2 counts like position 1, so this step passes the comma and the 1 together.
  EXPECT_EQ(e->cursorPosition(), 0);
  // Delete at the start steps over the marks of a Persian text.
  e->SetDigitShape(dsNeutral);
  e->selectAll();
  KeyClicks(e, "56");
  ASSERT_EQ(e->text(), zfdtest::RL + "56");
  e->setCursorPosition(0);
  KeyClick(e, Qt::Key_Delete);
  EXPECT_EQ(e->text(), zfdtest::RL + "6");
  d.ds.Cancel();
}

// SetFieldFromText is called directly, with the form's plain edit as the control, so no typing is
// involved. For a number it leaves out marks and separators and reads the slash as decimal point:
// "1,234/5" behind its marks gives 1234.5. The second pick list line gives the second value, 2,
// and the ncpSQL pattern turns * and ? into % and _.
TEST(ZfdDBEdit, WritingByTheFieldDefinition) {
  Data d;
  Form f(&d.ds);
  struct Case {
    const char* field;
    QString text;
    QVariant stored;  // invalid: the field is null
  };
  const double solarNewYear = double(SolarToDateTime(EncodeSolarDate(1403, 1, 1)));
  const Case cases[] = {
      // An amount is stored as typed.
      {"Amount", "12345", QVariant::fromValue(Currency::fromString("12345"))},
      {"Amount", "0/5", QVariant::fromValue(Currency::fromString("0.5"))},
      {"Amount", zfdtest::RL + "1,234/5", QVariant::fromValue(Currency::fromString("1234.5"))},
      {"Amount", "12345678901234", QVariant::fromValue(Currency::fromString("12345678901234"))},
      {"Amount", "-250", QVariant::fromValue(Currency::fromString("-250"))},
      {"Qty", "123456789012", QVariant::fromValue(Currency::fromString("123456789012"))},
      {"Name", "", QVariant()},
      {"Code", "1*?", QVariant(QStringLiteral("1%_"))},
      {"Kind", "چك", QVariant(2)},
      {"Dt", zfdtest::RL + "1403/01/01", QVariant(solarNewYear)},
      {"Dt", "", QVariant()},
  };
  d.ds.Edit();
  // Other texts of a string field are written the plain way.
  EXPECT_FALSE(SetFieldFromText(f.other, "متن", true, dsNeutral, false, d.def->FindField("Name"), d.name));
  d.ds.Cancel();
  for (const Case& c : cases) {
    d.ds.Edit();
    TField* field = d.ds.FieldByName(c.field);
    ASSERT_TRUE(SetFieldFromText(f.other, c.text, true, dsNeutral, false, d.def->FindField(c.field), field))
        << c.field;
    // The type held by the expected variant picks the comparison: money exactly, a date as a
    // number, and the rest, such as the integer Kind, by its text.
    if (!c.stored.isValid()) {
      EXPECT_TRUE(field->IsNull()) << c.field;
    } else if (c.stored.canConvert<Currency>() && c.stored.userType() == qMetaTypeId<Currency>()) {
      EXPECT_EQ(field->AsCurrency(), c.stored.value<Currency>()) << c.field << " " << c.text.toStdString();
    } else if (c.stored.typeId() == QMetaType::Double) {
      EXPECT_DOUBLE_EQ(double(field->AsDateTime()), c.stored.toDouble());
    } else {
      EXPECT_QEQ(field->AsString(), c.stored.toString()) << c.field;
    }
    d.ds.Cancel();
  }
}

// For Amount the limit comes to Precision less Size, 18 - 4 = 14 digits before the decimal point.
// The exception names the field by its Desc, and the field keeps its old value.
TEST(ZfdDBEdit, IntegerDigitLimitOfAmounts) {
  Data d;
  Form f(&d.ds);
  d.ds.Edit();
  const Currency before = d.amount->AsCurrency();
  try {
    SetFieldFromText(f.other, "123456789012345", true, dsLatin, false, d.def->FindField("Amount"), d.amount);
    FAIL() << "a 15th integer digit was taken";
  } catch (const Exception& e) {
    EXPECT_QEQ(e.Message, QString::fromUtf16(u"محتواي \"مبلغ\" نبايد بيش از 14 رقم داشته باشد."));
  }
  EXPECT_EQ(d.amount->AsCurrency(), before);
  // Qty has the same precision and size but is unit based and stops earlier: 13 digits are refused
  // here, while the writing test stores 12.
  EXPECT_THROW(SetFieldFromText(f.other, "1234567890123", true, dsLatin, false, d.def->FindField("Qty"), d.qty),
               Exception);
  // A limit below 3 stands for the widest one.
  d.def->FindField("Amount")->Precision = 4;
  EXPECT_TRUE(SetFieldFromText(f.other, "12345678901234", true, dsLatin, false, d.def->FindField("Amount"), d.amount));
  d.ds.Cancel();
}

// dsLatin puts the left-to-right marks before the text. On leaving, the typed amount goes to the
// field, and the text is then shown anew with its marks and separator.
TEST(ZfdDBEdit, ShowsAmountsByTheMoneyRuleAndWritesOnLeaving) {
  Data d;
  Form f(&d.ds);
  TZfdDBEdit* e = BoundEdit(f, d, "Amount");
  e->SetDigitShape(dsLatin);
  e->SetCommaSep(true);
  EXPECT_QEQ(e->text(), zfdtest::LR + "1.5");
  Focus(e);
  e->selectAll();
  KeyClicks(e, "1234");
  Focus(f.other);
  EXPECT_EQ(d.amount->AsCurrency(), Currency::fromString("1234"));
  EXPECT_QEQ(e->text(), zfdtest::LR + "1,234");
  EXPECT_EQ(e->BiDiMode(), bdRightToLeft);  // switched to left to right only while focused
  e->SetFieldDesc("x");
  EXPECT_TRUE(f.errors.isEmpty());
}

TEST(ZfdDBEdit, EnterPostsAndAppends) {
  Data d;
  Form f(&d.ds);
  TZfdDBEdit* e = BoundEdit(f, d, "Amount");
  e->SetEnterHandling(nehPostAppend);
  Focus(e);
  e->selectAll();
  KeyClicks(e, "1234");
  KeyClick(e, Qt::Key_Return);
  EXPECT_EQ(d.ds.State(), TDataSetState::dsInsert);
  d.ds.Cancel();
  d.ds.First();
  EXPECT_EQ(d.amount->AsCurrency(), Currency::fromString("1234"));
  // Shift+Enter does nothing special.
  d.ds.Edit();
  KeyClick(e, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(d.ds.State(), TDataSetState::dsEdit);
  // A refused post appends nothing.
  d.ds.BeforePost = [](TDataSet*) { throw Exception(QStringLiteral("refused")); };
  e->selectAll();
  KeyClicks(e, "5");
  KeyClick(e, Qt::Key_Return);
  EXPECT_EQ(d.ds.State(), TDataSetState::dsEdit);
  EXPECT_EQ(d.ds.RecordCount(), 1);
  EXPECT_EQ(f.errors, QStringList{"refused"});
  d.ds.BeforePost = nullptr;
  d.ds.Cancel();
}

// The edit sits on a frame, and the form's plain edit lies outside it. Moving there leaves the
// text pending: the link still counts as modified while the field keeps 1.5. The same move from an
// edit placed straight on the form does write, as the test of the money rule shows.
TEST(ZfdDBEdit, LeavingForAnotherFrameWritesNothing) {
  Data d;
  Form f(&d.ds);
  auto* frame = Create<TFrame>(f.form);
  frame->SetParent(f.form);
  frame->SetBounds(0, 0, 300, 120);
  TZfdDBEdit* e = Create<TZfdDBEdit>(f.form);
  e->SetParent(frame);
  e->SetBounds(10, 10, 100, 21);
  e->SetDefFieldDef(d.def->FindField("Amount"));
  e->BindData(f.src, "Amount");
  Focus(e);
  e->selectAll();
  KeyClicks(e, "99");
  Focus(f.other);
  EXPECT_EQ(d.amount->AsCurrency(), Currency::fromString("1.5"));
  EXPECT_TRUE(e->DataLink()->Modified());
  d.ds.Cancel();
}

// Hooks answers in place of the dialogs and counts the calls. Ctrl+Enter runs the button that
// exists, and the answer passes through the edit's own formatting, so 12.5 becomes 12 and the bare
// date gets its marks.
TEST(ZfdDBEdit, ButtonsOpenTheirDialogs) {
  Data d;
  Form f(&d.ds);
  // Declared after the form, so the hooks are put back before the form is freed.
  Hooks h;
  TZfdDBEdit* e = BoundEdit(f, d, "Amount");
  e->SetDigitShape(dsLatin);
  e->CalculatorBtn()->SetExists(true);
  h.calcPersian = "12/5";
  h.calcLatin = "12.5";
  Focus(e);
  KeyClick(e, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(h.calcCalls, 1);
  EXPECT_QEQ(e->text(), "12");  // no decimals on an amount of no decimals
  TZfdDBEdit* date = BoundEdit(f, d, "Dt");
  date->CalenderBtn()->SetExists(true);
  h.calendarDate = "1403/02/03";
  date->CalenderBtn()->Click();
  EXPECT_EQ(h.calendarCalls, 1);
  EXPECT_QEQ(date->text(), zfdtest::RL + "1403/02/03");
  // A field definition's ellipsis event runs with the control as sender.
  TObject* sender = nullptr;
  d.def->FindField("Name")->OnEditBtnClick = [&](TObject* s) { sender = s; };
  TZfdDBEdit* name = BoundEdit(f, d, "Name");
  name->EllipsisBtn()->SetExists(true);
  name->EllipsisBtn()->Click();
  EXPECT_EQ(sender, name);
  d.ds.Cancel();
}

// The shown name of a key chosen through an ellipsis, calculated or read
// as a placeholder column: the edit is read-only against typing once bound,
// its ellipsis runs while the row can change, and not on a read-only row.
class ZfdChosenOnly : public ::testing::TestWithParam<TFieldKind> {};

TEST_P(ZfdChosenOnly, AChosenOnlyShownFieldsEllipsisRunsWhileTheRowCanChange) {
  TClientDataSet ds;
  ds.AddField<TIntegerField>("Key");
  TWideStringField* shown = ds.AddField<TWideStringField>("Shown");
  shown->FieldKind = GetParam();
  ds.CreateDataSet();
  ds.AppendRecord({7});
  ds.First();
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TDDField* fd = def->Fields()->Add();
  fd->FieldName = QStringLiteral("Shown");
  fd->SetDataType(dftWideString);
  fd->SetEditStyle(desEllipsisOnly);
  int clicks = 0;
  fd->OnEditBtnClick = [&](TObject*) { ++clicks; };
  Form f(&ds);
  auto* e = f.Add<TZfdDBEdit>();
  e->SetDefFieldDef(fd);
  e->BindData(f.src, QStringLiteral("Shown"));
  e->SetDefReadOnly(true);
  e->EllipsisBtn()->SetExists(true);
  const struct {
    bool ReadOnly;
    int ClicksSoFar;
  } cases[] = {{false, 1}, {true, 1}};
  for (const auto& c : cases) {
    ds.ReadOnly = c.ReadOnly;
    e->EllipsisBtn()->Click();
    EXPECT_EQ(clicks, c.ClicksSoFar) << c.ReadOnly;
  }
  def->Free();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ZfdChosenOnly, ::testing::Values(TFieldKind::fkCalculated, TFieldKind::fkData));

// While designing, the memo shows its description in angle brackets. Once bound, it must take
// Ctrl+Enter as a click on the ellipsis and not as a line break, so the text is compared before
// and after the key.
TEST(ZfdDBMemo, DesignTextAndCtrlEnter) {
  Data d;
  Form f(&d.ds);
  auto* m = f.Add<TZfdDBMemo>();
  EXPECT_QEQ(m->FieldDesc(), QString::fromUtf16(SZfdNotAssigned));
  EXPECT_EQ(m->ScrollBars(), ssVertical);
  m->SetDesigning(true);
  m->SetFieldDesc("شرح");
  EXPECT_QEQ(m->GetText().trimmed(), "<شرح>");
  m->SetDesigning(false);
  int clicks = 0;
  d.def->FindField("Name")->OnEditBtnClick = [&](TObject*) { ++clicks; };
  m->SetDefFieldDef(d.def->FindField("Name"));
  m->BindData(f.src, "Name");
  m->EllipsisBtn()->SetExists(true);
  Focus(m);
  const QString before = m->GetText();
  KeyClick(m, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks, 1);
  EXPECT_QEQ(m->GetText(), before);
}
