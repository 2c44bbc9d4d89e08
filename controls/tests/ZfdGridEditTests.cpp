// In-place editing of the data grid: keys by data type, reformatting as
// the user types, pick lists, Enter handling, the calculator, calendar and
// check-list dialogs, and writing back through the field definition.
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"

#include "ZfdFixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace zfdtest;
using namespace inputsim;

namespace {

struct GridEdit {
  Data d;
  Form f{&d.ds};
  TZfdDBGrid* grid = Create<TZfdDBGrid>(f.form);
  explicit GridEdit(std::initializer_list<const char*> fields = {"Amount", "Rate", "Cnt", "Code", "Active", "Dt",
                                                                  "Name", "Kind"}) {
    grid->SetAlign(alNone);
    grid->SetParent(f.form);
    grid->SetBounds(0, 0, 480, 200);
    grid->SetDataSetDef(d.def);
    for (const char* name : fields) {
      auto* c = static_cast<TZfdColumn*>(grid->Columns()->Add());
      c->SetFieldName(name);
      c->SetDefFieldDef(d.def->FindField(name));
      c->SetWidth(55);
    }
    grid->SetDataSource(f.src);
    grid->SetFocus();
    ProcessMessages();
  }
  TZfdColumn* Col(const char* name) {
    for (int i = 0; i < grid->Columns()->Count(); ++i)
      if (grid->ZfdColumns(i)->FieldName() == name) return grid->ZfdColumns(i);
    return nullptr;
  }
  // Opens the cell editor of the column, emptied.
  QWidget* Open(const char* name, bool clear = true) {
    grid->SetSelectedIndex(Col(name)->Index());
    grid->ShowEditor();
    ProcessMessages();
    QWidget* e = grid->GetInplaceEdit();
    if (e && clear) {
      if (auto* le = qobject_cast<QLineEdit*>(e)) le->clear();
    }
    return e;
  }
  QString Text() {
    QWidget* e = grid->GetInplaceEdit();
    if (auto* le = qobject_cast<QLineEdit*>(e)) return le->text();
    if (auto* cb = qobject_cast<QComboBox*>(e)) return cb->currentText();
    return "<none>";
  }
};

}  // namespace

TEST(ZfdGridEdit, NumbersAreReformattedAsTheyAreTyped) {
  struct Case {
    const char* field;
    TZfdDigitShape shape;
    int digits;
    bool commaSep;
    QString typed, shown;
    int beeps;
  } cases[] = {
      {"Rate", dsLatin, 2, true, "12345.678", "12,345.67", 1},  // the third decimal is refused
      {"Rate", dsFarsi, 2, false, "12.5", RL + "12/5", 0},       // '.' goes in as '/'
      {"Rate", dsLatin, 0, false, "3.", "3", 1},                 // no decimals at all
      {"Cnt", dsLatin, 0, true, "-5", "-5", 0},
      {"Cnt", dsLatin, 0, true, "1.2", "12", 1},                  // '.' beeps in an integer column
      {"Cnt", dsLatin, 0, true, "1234567", "1,234,567", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString() + " in " + c.field);
    GridEdit g;
    TZfdColumn* col = g.Col(c.field);
    col->Format().DigitShape = c.shape;
    col->Format().DigitCount = c.digits;
    col->Format().CommaSep = c.commaSep;
    QWidget* e = g.Open(c.field);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->layoutDirection(), Qt::LeftToRight);
    const int beeps = BeepCount();
    KeyClicks(e, c.typed);
    EXPECT_QEQ(g.Text(), c.shown);
    EXPECT_EQ(BeepCount() - beeps, c.beeps);
  }
}

TEST(ZfdGridEdit, EditorKeysGoThroughTheGridsKeyEventsOnce) {
  // Declared first: the grid's handlers use them until it is freed.
  QList<quint16> downs;
  quint16 zeroed = 0;
  GridEdit g;
  g.grid->OnKeyDown = [&](TObject*, quint16& key, TShiftState) {
    downs << key;
    if (key == zeroed) key = 0;
  };
  g.grid->OnKeyPress = [&](TObject*, QChar& key) {
    if (key == 'x') key = 'y';
  };
  QWidget* e = g.Open("Name");
  ASSERT_NE(e, nullptr);
  KeyClicks(e, "ax");
  EXPECT_QEQ(g.Text(), "ay");  // OnKeyPress changed the character
  zeroed = 8;                  // Backspace swallowed by OnKeyDown
  KeyClick(e, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_QEQ(g.Text(), "ay");
  zeroed = 0;
  KeyClick(e, Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_QEQ(g.Text(), "a");
  EXPECT_EQ(downs, (QList<quint16>{'A', 'X', 8, 8}));
  // A key the editor leaves to the grid is not seen twice.
  downs.clear();
  KeyClick(e, Qt::Key_Down);
  EXPECT_EQ(downs, QList<quint16>{40});
}

// A cell whose value shows all its decimals ("0.0") takes a key typed over
// its selected text, as a key opening the editor selects it; with the caret
// after the decimals and nothing selected a further decimal still beeps.
TEST(ZfdGridEdit, AKeyReplacesTheSelectedValueOfAFullDecimalCell) {
  GridEdit g;
  TZfdColumn* col = g.Col("Rate");
  col->Format().DigitShape = dsLatin;
  col->Format().DigitCount = 1;
  QWidget* e = g.Open("Rate", false);
  auto* le = qobject_cast<QLineEdit*>(e);
  ASSERT_NE(le, nullptr);
  le->setText(QStringLiteral("0.0"));
  le->selectAll();
  const int beeps = BeepCount();
  KeyClicks(e, "4");
  EXPECT_QEQ(g.Text(), "4");
  EXPECT_EQ(BeepCount(), beeps);
  KeyClicks(e, ".55");
  EXPECT_QEQ(g.Text(), "4.5");
  EXPECT_EQ(BeepCount() - beeps, 1) << "the second decimal is refused";
  g.grid->HideEditor();
  ProcessMessages();
  EXPECT_DOUBLE_EQ(g.d.rate->AsFloat(), 4.5);
}

TEST(ZfdGridEdit, TheTypedAmountIsWrittenThroughTheFieldDefinition) {
  GridEdit g;
  g.Col("Rate")->Format().DigitShape = dsLatin;
  g.Col("Rate")->Format().DigitCount = 2;
  g.Col("Rate")->Format().CommaSep = true;
  QWidget* e = g.Open("Rate");
  KeyClicks(e, "12345.678");
  g.grid->HideEditor();
  ProcessMessages();
  EXPECT_DOUBLE_EQ(g.d.rate->AsFloat(), 12345.67);
}

TEST(ZfdGridEdit, CodesTakeWildcardsOnlyWithAPattern) {
  for (auto [pattern, shown] : {std::pair{ncpNone, "1"}, {ncpSQL, "1*"}}) {
    GridEdit g;
    g.d.Def("Code")->CodePattern = pattern;
    g.Col("Code")->Format().DigitShape = dsLatin;
    QWidget* e = g.Open("Code");
    KeyClicks(e, "1*a");
    EXPECT_QEQ(g.Text(), shown);
  }
}

TEST(ZfdGridEdit, DatesKeepDigitsAndSeparators) {
  GridEdit g;
  g.Col("Dt")->Format().LatinDate = true;
  QWidget* e = g.Open("Dt");
  KeyClicks(e, "1402x/05/3");
  EXPECT_QEQ(g.Text(), "1402/05/3");
}

TEST(ZfdGridEdit, APickListOnlyCellTakesNoTypingAndIsEmptiedByDeleteAndBackspace) {
  for (int key : {Qt::Key_Delete, Qt::Key_Backspace}) {
    GridEdit g;
    QWidget* e = g.Open("Active", false);
    auto* cb = qobject_cast<QComboBox*>(e);
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->count(), 2);  // from BoolDisplayVals
    EXPECT_QEQ(cb->itemText(0), "بله");
    const QString before = g.Text();
    KeyClicks(cb, "x");
    EXPECT_QEQ(g.Text(), before);
    KeyClick(cb, key, Qt::NoModifier, key == Qt::Key_Backspace ? QString(QChar(8)) : QString());
    EXPECT_QEQ(g.Text(), "");
  }
}

TEST(ZfdGridEdit, APickListCellOffersTheDefinitionsList) {
  GridEdit g;
  QWidget* e = g.Open("Kind", false);
  auto* cb = qobject_cast<QComboBox*>(e);
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->count(), 2);
  EXPECT_QEQ(cb->itemText(1), "چك");
}

// A choice cell takes its item from its open list and Tab writes it: the
// open list starts on the cell's item, so Down and Enter take the next one.
// A cell that takes only its list's items accepts no typed letters (the
// value stays); a free list over numbers takes the number or the caption
// typed, and refuses what is neither with the cell kept as typed and the
// value unchanged. From a row whose kind is the second of three.
TEST(ZfdGridEdit, AChoiceCellTakesTheItemTypedOrPickedAndTabWritesIt) {
  struct Case {
    const char* typed;  // empty: the list opened, then Down and Enter
    int kind;           // stored after Tab
    int styles;         // 1: a cell of list items only, 2: a free list, 3: both
    const char* refused = nullptr;  // the message, the editor kept open
  } cases[] = {
      {"ن", 2, 1},    // the start of a caption: not accepted
      {"حو", 2, 1},   // nor more of one
      {"x", 2, 1},    // nor what starts no caption
      {"3", 2, 1},    // nor a stored value
      {"3", 3, 2},    // which a free list over numbers takes
      {"", 3, 3},     // Down and Enter in the open list
      {"حواله", 3, 2},  // a caption typed in full
      {"7", 7, 2},    // a number the list does not hold
      {"حو", 3, 2},   // the start of a caption, completed to it
      {"نقدي", 2, 2, "'نقدي' is not a valid integer value"},  // no caption
      {"x5", 2, 2, "'x5' is not a valid integer value"},  // letters beside digits
  };
  for (TDDFieldEditStyle style : {desPickListOnly, desPickList}) {
    for (const Case& c : cases) {
      if (!(c.styles & (style == desPickListOnly ? 1 : 2))) continue;
      SCOPED_TRACE(std::string(*c.typed ? c.typed : "<list>") + (style == desPickList ? " free" : " items only"));
      GridEdit g({"Kind", "Name"});
      TDDField* fd = g.d.Def("Kind");
      fd->SetEditStyle(style);
      fd->PickList()->SetText("نقد\nچك\nحواله");
      fd->ValueList()->SetText("1\n2\n3");
      auto* cb = qobject_cast<QComboBox*>(g.Open("Kind", false));
      ASSERT_NE(cb, nullptr);
      EXPECT_QEQ(g.Text(), "چك");
      if (*c.typed) {
        KeyClicks(cb, QString::fromUtf8(c.typed));
      } else {
        KeyClick(cb, Qt::Key_Down, Qt::AltModifier);
        ProcessMessages();
        ASSERT_TRUE(cb->view()->isVisible());
        KeyClick(cb->view(), Qt::Key_Down);
        KeyClick(cb->view(), Qt::Key_Return, Qt::NoModifier, "\r");
        ProcessMessages();
      }
      KeyClick(cb, Qt::Key_Tab, Qt::NoModifier, "\t");
      ProcessMessages();
      EXPECT_FALSE(g.d.kind->IsNull());
      EXPECT_EQ(g.d.kind->AsInteger(), c.kind);
      if (c.refused) {
        EXPECT_EQ(g.f.errors, QStringList{QString::fromUtf8(c.refused)});
        EXPECT_EQ(g.grid->SelectedIndex(), 0) << "the refused cell keeps the focus";
        EXPECT_QEQ(g.Text(), c.typed);
        continue;
      }
      EXPECT_TRUE(g.f.errors.isEmpty()) << g.f.errors.join('|').toStdString();
      EXPECT_EQ(g.grid->SelectedIndex(), 1) << "Tab left the cell";
    }
  }
}

TEST(ZfdGridEdit, EnterWithPostAppendPostsAndAppendsAtTheEnd) {
  GridEdit g;
  g.d.ds.AppendRecord({2.0});
  g.d.ds.First();
  g.Col("Name")->SetEnterHandling(nehPostAppend);
  QWidget* e = g.Open("Name");
  KeyClicks(e, "تازه");
  KeyClick(e, Qt::Key_Return, Qt::NoModifier, "\r");
  ProcessMessages();
  EXPECT_EQ(g.d.ds.State(), TDataSetState::dsInsert);
  EXPECT_EQ(g.d.ds.RecordCount(), 2);
  g.d.ds.Cancel();
  g.d.ds.First();
  EXPECT_QEQ(g.d.name->AsString(), "تازه");
}

TEST(ZfdGridEdit, AColumnThatIsNotEditEnabledShowsNoEditorAndWritesNothing) {
  GridEdit g;
  g.Col("Name")->SetEditEnabled(false);
  const QString before = g.d.name->AsString();
  EXPECT_EQ(g.Open("Name"), nullptr);
  KeyClicks(g.grid, "xy");
  ProcessMessages();
  EXPECT_EQ(g.grid->GetInplaceEdit(), nullptr);
  EXPECT_QEQ(g.d.name->AsString(), before);
}

TEST(ZfdGridEdit, CtrlEnterOpensTheCalendarOrTheCalculator) {
  Hooks h;
  h.calendarDate = "1402/05/03";
  h.calcPersian = QString(QChar(0x200F)) + "12/5";
  h.calcLatin = "12.5";
  GridEdit g;
  g.Col("Dt")->Format().LatinDate = false;
  QWidget* e = g.Open("Dt");
  KeyClick(e, Qt::Key_Return, Qt::ControlModifier, "\r");
  EXPECT_EQ(h.calendarCalls, 1);
  EXPECT_QEQ(g.Text(), "1402/05/03");
  g.grid->HideEditor();
  g.Col("Rate")->Format().DigitShape = dsLatin;
  e = g.Open("Rate");
  KeyClick(e, Qt::Key_Return, Qt::ControlModifier, "\r");
  EXPECT_EQ(h.calcCalls, 1);
  EXPECT_QEQ(g.Text(), "12.5");
  // In a text column the Persian result goes in at the caret.
  g.grid->HideEditor();
  e = g.Open("Name");
  KeyClicks(e, "x");
  KeyClick(e, Qt::Key_Return, Qt::ControlModifier, "\r");
  EXPECT_QEQ(g.Text(), "x" + h.calcPersian);
}

TEST(ZfdGridEdit, TheCheckListStoresTheCheckedBits) {
  GridEdit g({"Cnt"});
  TDDField* fd = g.d.Def("Cnt");
  fd->SetEditStyle(desCheckList);
  fd->PickList()->SetText("الف\nب\nج");
  g.d.ds.Edit();
  g.d.count->SetAsInteger(2);
  g.d.ds.Post();
  QStringList items;
  qint64 shown = -1;
  QWidget* under = nullptr;
  SetCheckListDialogHook([&](const QStringList& list, qint64& bits, QWidget* anchor) {
    items = list;
    shown = bits;
    under = anchor;
    bits = 5;
    return true;
  });
  QWidget* e = g.Open("Cnt", false);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(qobject_cast<QLineEdit*>(e)->isReadOnly());  // changed only through its button
  g.grid->ClickEditButton();
  SetCheckListDialogHook(nullptr);
  EXPECT_EQ(items, QStringList({"الف", "ب", "ج"}));
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(under, e);  // placed under the cell's editor
  EXPECT_EQ(g.d.count->AsInteger(), 5);
}
