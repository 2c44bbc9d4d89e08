// Data links and data-aware controls over a local client dataset.
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"

#include "InputSim.h"

#include <QTextCursor>
#include <gtest/gtest.h>

using namespace inputsim;

namespace {

// Records what a link is told.
class RecordingLink : public TDataLink {
 public:
  // Entries are kept in call order, so a test can join them with spaces and check the whole
  // sequence in one comparison. Flags are logged as 1 or 0.
  QStringList log;

 protected:
  void ActiveChanged() override { log << QStringLiteral("active:%1").arg(Active()); }
  void EditingChanged() override { log << QStringLiteral("editing:%1").arg(Editing()); }
  void DataSetChanged() override { log << QStringLiteral("changed"); }
  void DataSetScrolled(int d) override { log << QStringLiteral("scrolled:%1").arg(d); }
  // A null field means the notice concerns no single field. It is logged as a dash, which keeps f
  // from being dereferenced.
  void RecordChanged(TField* f) override { log << QStringLiteral("record:%1").arg(f ? f->FieldName : "-"); }
  void UpdateData() override { log << QStringLiteral("update"); }
  void CheckBrowseMode() override { log << QStringLiteral("browse"); }
};

// Declare this before BoundForm in a test: locals are destroyed in reverse order, so the form and
// its controls then go while the dataset they are bound to still exists. The field pointers are
// borrowed from ds and must not be used after it is gone.
struct People {
  TClientDataSet ds;
  TIntegerField* id;
  TStringField* name;
  TIntegerField* age;
  TBooleanField* active;
  TStringField* flag;
  TBlobField* photo;
  explicit People(int rows = 3) {
    id = ds.AddField<TIntegerField>("Id");
    name = ds.AddField<TStringField>("Name");
    age = ds.AddField<TIntegerField>("Age");
    active = ds.AddField<TBooleanField>("Active");
    flag = ds.AddField<TStringField>("Flag");
    photo = ds.AddField<TBlobField>("Photo");
    ds.CreateDataSet();
    // Row 1 gets age 21, Active true and Flag Y; row 2 gets 22, false and N; row 3 is like row 1
    // with age 23. Each record passes five values for six fields, so Photo stays empty, which the
    // image test relies on.
    for (int i = 1; i <= rows; ++i)
      ds.AppendRecord({i, QStringLiteral("نام %1").arg(i), 20 + i, i % 2 == 1, i % 2 ? "Y" : "N"});
    // Appending leaves the cursor away from the first row, while the tests expect to start on row
    // 1.
    ds.First();
  }
};

// A form with a data source and a plain edit to move the focus to.
struct BoundForm {
  TForm* form = Create<TForm>(nullptr);
  TDataSource* src = Create<TDataSource>(form);
  TEdit* other = Create<TEdit>(form);
  QStringList errors;
  // The dataset is only borrowed. Exceptions that reach the handler are collected as text in
  // errors, so a test can check both that a message was shown and that none was.
  explicit BoundForm(TDataSet* ds) {
    src->SetDataSet(ds);
    other->SetParent(form);
    other->SetTop(200);
    SetShowExceptionHandler([this](const Exception& e) { errors << e.Message; });
    form->SetBounds(0, 0, 400, 300);
    form->Show();
    // Qt gives keyboard focus only to widgets in the active window, so without this the focus
    // checks in the tests could not hold.
    QApplication::setActiveWindow(form);
    ProcessMessages();
  }
  ~BoundForm() {
    // The handler captured this, so it has to be removed before the object goes away.
    SetShowExceptionHandler(nullptr);
    // Only the form is freed here, because src, other and everything made by Control were created
    // with it as their owner.
    form->Free();
  }
  // Makes a control on the form and binds it, source first and then field. It works for any T with
  // SetParent, SetDataSource and SetDataField; list sources, items and values are left to the
  // caller.
  template <class T>
  T* Control(const QString& field) {
    T* c = Create<T>(form);
    c->SetParent(form);
    c->SetDataSource(src);
    c->SetDataField(field);
    return c;
  }
};

}  // namespace

TEST(DataLink, TellsStateEditingRecordsAndScrolls) {
  People p;
  // The contents are saved and the dataset closed so that the link is attached while inactive.
  // SetData then opens the dataset again under the link, which has to notice.
  const QByteArray data = p.ds.Data();
  p.ds.Close();
  auto* src = Create<TDataSource>(nullptr);
  src->SetDataSet(&p.ds);
  RecordingLink link;
  link.SetDataSource(src);
  EXPECT_FALSE(link.Active());
  p.ds.SetData(data);
  EXPECT_TRUE(link.Active());
  p.ds.First();
  // Drops the notices from opening and from First, so the expected text covers just the four calls
  // below.
  link.log.clear();
  p.ds.Next();
  p.ds.Edit();
  p.name->SetAsString("x");
  p.ds.Post();
  // Next accounts for browse and scrolled:1, one record forward. Edit brings editing:1, setting
  // Name brings record:Name, and Post ends with update, editing:0 and changed. The update comes
  // before editing:0, so controls can still write their pending values while the dataset is in
  // edit state.
  EXPECT_EQ(link.log.join(QChar(32)).toStdString(),
            "browse scrolled:1 editing:1 record:- record:Name update editing:0 changed");
  link.log.clear();
  src->SetEnabled(false);
  EXPECT_FALSE(link.Active());
  p.ds.Next();  // nothing reaches a disabled source
  src->SetEnabled(true);
  // The move made while disabled leaves no scrolled entry. Enabling ends with changed, which tells
  // the link to read the current record afresh.
  EXPECT_EQ(link.log.join(QChar(32)).toStdString(), "active:0 active:1 changed");
  // The link is a local that outlives src, so it is detached first. The source has no owner and
  // must be freed by hand.
  link.SetDataSource(nullptr);
  src->Free();
}

TEST(DataLink, BufferWindowFollowsTheCursor) {
  People p(10);
  auto* src = Create<TDataSource>(nullptr);
  src->SetDataSet(&p.ds);
  TDataLink link;
  link.SetDataSource(src);
  // The link now sees a window of three records, and ActiveRecord is the cursor's place in it,
  // counted from 0.
  link.SetBufferCount(3);
  struct Step {
    int recNo, first, active;
  };
  // The window moves only as far as needed. From 1-3, record 5 pulls it to 3-5 with the cursor in
  // slot 2; record 2 pulls it back to 2-4, slot 0; record 10 gives 8-10, slot 2; record 9 is
  // already inside, so the window stays and only the slot drops to 1. The steps depend on each
  // other, so their order matters.
  for (const Step& s : {Step{1, 1, 0}, Step{5, 3, 2}, Step{2, 2, 0}, Step{10, 8, 2}, Step{9, 8, 1}}) {
    p.ds.SetRecNo(s.recNo);
    EXPECT_EQ(link.FirstRecNo(), s.first) << s.recNo;
    EXPECT_EQ(link.ActiveRecord(), s.active) << s.recNo;
    EXPECT_EQ(link.RecordCount(), 3);
  }
  // RecordCount tells how many rows the window holds, not its size: it falls to 0 although the
  // buffer count is still 3.
  p.ds.EmptyDataSet();
  EXPECT_EQ(link.RecordCount(), 0);
  link.SetDataSource(nullptr);
  src->Free();
}

TEST(DataLink, FreeingTheSourceUnbindsControls) {
  People p;
  BoundForm s(&p.ds);
  auto* edit = s.Control<TDBEdit>("Name");
  EXPECT_EQ(edit->Field(), p.name);
  s.src->Free();
  EXPECT_EQ(edit->DataSource(), nullptr);
  EXPECT_EQ(edit->Field(), nullptr);
  // Clears the dangling pointer. The destructor of BoundForm works through form and does not read
  // src.
  s.src = nullptr;
}

TEST(DBEdit, TypingEditsAndLeavingWritesTheField) {
  People p;
  BoundForm s(&p.ds);
  auto* edit = s.Control<TDBEdit>("Name");
  EXPECT_EQ(edit->GetText(), "نام 1");
  edit->SetFocus();
  // Lets Qt deliver the focus change before keys are sent.
  ProcessMessages();
  edit->selectAll();
  KeyClicks(edit, "علي");
  EXPECT_EQ(p.ds.State(), TDataSetState::dsEdit);
  EXPECT_EQ(edit->GetText(), "علي");
  EXPECT_EQ(p.name->AsString(), "نام 1");  // not written until leaving
  s.other->SetFocus();
  ProcessMessages();
  // Leaving the control moves the text into the field. Storing the record is a separate step, done
  // by Post.
  EXPECT_EQ(p.name->AsString(), "علي");
  EXPECT_TRUE(s.errors.isEmpty());
  p.ds.Post();
  p.ds.Next();
  EXPECT_EQ(edit->GetText(), "نام 2");
}

TEST(DBEdit, RefusedValueShowsTheMessageAndKeepsTheFocus) {
  People p;
  BoundForm s(&p.ds);
  auto* edit = s.Control<TDBEdit>("Age");
  // Runs on a converted value, so "abc" never gets this far: it fails as an integer first. "200"
  // converts and is refused here, and "42" passes both.
  p.age->OnValidate = [](TField* f) {
    if (f->AsInteger() > 150) throw Exception(QStringLiteral("سن نامعتبر است"));
  };
  struct Case {
    const char* typed;
    const char* message;  // empty: accepted
  };
  for (const Case& c : {Case{"abc", "is not a valid integer"}, Case{"200", "سن نامعتبر است"}, Case{"42", ""}}) {
    s.errors.clear();
    edit->SetFocus();
    ProcessMessages();
    edit->selectAll();
    KeyClicks(edit, QString::fromUtf8(c.typed));
    s.other->SetFocus();
    ProcessMessages();
    // A second round handles events that were posted during the first, before the focus is
    // checked.
    ProcessMessages();
    if (*c.message) {
      // An ASSERT, because the next line reads errors[0].
      ASSERT_EQ(s.errors.size(), 1) << c.typed;
      EXPECT_TRUE(s.errors[0].contains(QString::fromUtf8(c.message))) << s.errors[0].toStdString();
      EXPECT_TRUE(edit->hasFocus()) << c.typed;
      EXPECT_EQ(edit->GetText(), QString::fromUtf8(c.typed));
      // Row 1 starts with 20 + 1, and a refused value must leave that in place while the typed
      // text stays in the edit for correction.
      EXPECT_EQ(p.age->AsInteger(), 21);
    } else {
      EXPECT_TRUE(s.errors.isEmpty());
      EXPECT_TRUE(s.other->hasFocus());
      EXPECT_EQ(p.age->AsInteger(), 42);
    }
  }
}

TEST(DBEdit, EscapeGivesUpTheEditAndReadOnlyRefusesTyping) {
  People p;
  BoundForm s(&p.ds);
  auto* edit = s.Control<TDBEdit>("Name");
  edit->SetFocus();
  ProcessMessages();
  KeyClicks(edit, "zz");
  KeyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(edit->GetText(), "نام 1");
  EXPECT_FALSE(edit->DataLink()->Modified());
  // Escape was checked for the edit's text and its modified flag. Cancel brings the dataset back
  // to browse state, which the checks below start from.
  p.ds.Cancel();

  edit->SetReadOnly(true);
  KeyClicks(edit, "zz");
  EXPECT_EQ(edit->GetText(), "نام 1");
  EXPECT_EQ(p.ds.State(), TDataSetState::dsBrowse);
  edit->SetReadOnly(false);
  // The edit is writable again, but with AutoEdit off typing may not put the dataset into edit
  // state, so the keys are refused all the same.
  s.src->SetAutoEdit(false);
  KeyClicks(edit, "zz");
  EXPECT_EQ(p.ds.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(edit->GetText(), "نام 1");
}

TEST(DBEdit, PostWritesThePendingEditWithoutLeaving) {
  People p;
  BoundForm s(&p.ds);
  auto* edit = s.Control<TDBEdit>("Age");
  edit->SetFocus();
  ProcessMessages();
  edit->selectAll();
  KeyClicks(edit, "x");
  // Post first has the focused edit write its text. Since Post is called directly, the conversion
  // error reaches the caller, and the dataset stays in edit state so that the value can be
  // corrected and posted again.
  EXPECT_THROW(p.ds.Post(), EConvertError);
  EXPECT_EQ(p.ds.State(), TDataSetState::dsEdit);
  edit->selectAll();
  KeyClicks(edit, "33");
  p.ds.Post();
  EXPECT_EQ(p.age->AsInteger(), 33);
}

TEST(DBText, FollowsTheCursor) {
  People p;
  BoundForm s(&p.ds);
  auto* label = s.Control<TDBText>("Name");
  EXPECT_EQ(label->Caption(), "نام 1");
  p.ds.Last();
  EXPECT_EQ(label->Caption(), "نام 3");
  p.ds.Close();
  EXPECT_EQ(label->Caption(), "");
}

TEST(DBCheckBox, BooleanAndTextValues) {
  People p;
  BoundForm s(&p.ds);
  auto* onOff = s.Control<TDBCheckBox>("Active");
  auto* yesNo = s.Control<TDBCheckBox>("Flag");
  // Each list holds texts separated by semicolons. Any of them matches when reading, and the first
  // is written, so unchecking stores N.
  yesNo->SetValueChecked("Y;y");
  yesNo->SetValueUnchecked("N;n");
  EXPECT_TRUE(onOff->Checked());
  EXPECT_TRUE(yesNo->Checked());
  onOff->click();
  yesNo->click();
  EXPECT_EQ(p.ds.State(), TDataSetState::dsEdit);
  p.ds.Post();
  EXPECT_FALSE(p.active->AsBoolean());
  EXPECT_EQ(p.flag->AsString(), "N");
  p.ds.Next();
  EXPECT_FALSE(onOff->Checked());
  p.ds.Edit();
  p.active->Clear();
  // A null Boolean is neither true nor false and shows as the third state.
  EXPECT_EQ(onOff->State(), cbGrayed);
  p.ds.Cancel();
  // With AutoEdit off the click cannot start an edit, so the box has to keep showing the field's
  // value.
  s.src->SetAutoEdit(false);
  onOff->click();
  EXPECT_FALSE(onOff->Checked());
  EXPECT_EQ(p.ds.State(), TDataSetState::dsBrowse);
}

TEST(DBMemo, TypingEditsThenPostWrites) {
  People p;
  BoundForm s(&p.ds);
  auto* memo = s.Control<TDBMemo>("Name");
  memo->SetFocus();
  ProcessMessages();
  // The typed character must land after the existing text, giving the name with "!" at its end.
  memo->moveCursor(QTextCursor::End);
  KeyClicks(memo, "!");
  EXPECT_EQ(p.ds.State(), TDataSetState::dsEdit);
  p.ds.Post();
  EXPECT_EQ(p.name->AsString(), "نام 1!");
}

TEST(DBComboBox, ChoiceIsWrittenOnPost) {
  People p;
  BoundForm s(&p.ds);
  auto* combo = s.Control<TDBComboBox>("Flag");
  combo->SetStyle(csDropDownList);
  combo->Items()->SetText("Y\nN\nM");
  p.ds.Next();
  // Row 2 holds N, which is item 1. One press of Down then reaches M, item 2.
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->setFocus();
  KeyClick(combo, Qt::Key_Down);
  EXPECT_EQ(p.ds.State(), TDataSetState::dsEdit);
  p.ds.Post();
  EXPECT_EQ(p.flag->AsString(), "M");
}

TEST(DBLookupComboBox, ShowsListTextsAndStoresKeys) {
  People p;
  TClientDataSet cities;
  cities.AddField<TStringField>("Code");
  cities.AddField<TStringField>("Title");
  cities.CreateDataSet();
  cities.AppendRecord({"Y", "يزد"});
  cities.AppendRecord({"N", "نيشابور"});
  cities.First();
  BoundForm s(&p.ds);
  auto* list = Create<TDataSource>(s.form);
  list->SetDataSet(&cities);
  auto* combo = s.Control<TDBLookupComboBox>("Flag");
  combo->SetListSource(list);
  combo->SetKeyField("Code");
  combo->SetListField("Title");
  EXPECT_EQ(combo->Items()->ToStringList(), QStringList({"يزد", "نيشابور"}));
  EXPECT_EQ(combo->GetText(), "يزد");
  EXPECT_EQ(cities.RecNo(), 1);  // the list was read without moving
  combo->setFocus();
  KeyClick(combo, Qt::Key_Down);
  // The key is in the field as soon as the choice is made, before Post.
  EXPECT_EQ(p.flag->AsString(), "N");
  p.ds.Post();
  p.ds.Next();
  EXPECT_EQ(combo->GetText(), "نيشابور");
  p.flag->DataSet()->Edit();
  p.flag->SetAsString("?");
  // A key that the list does not hold selects no item.
  EXPECT_EQ(combo->ItemIndex(), -1);
  p.ds.Cancel();
}

// Bound to a lookup field, the lookup controls show and write its key
// field: the choice stores the key, the record's key chooses the item.
TEST(DBLookupControls, ALookupFieldStoresItsKeyField) {
  TClientDataSet cities;
  cities.AddField<TIntegerField>("Code");
  cities.AddField<TStringField>("Title");
  cities.CreateDataSet();
  cities.AppendRecord({1, "يزد"});
  cities.AppendRecord({2, "نيشابور"});
  cities.First();
  TClientDataSet ds;
  auto* city = ds.AddField<TIntegerField>("City");
  // A lookup field takes its value from another dataset: City is searched for in Code, and the
  // Title of the matching row is the result. City 2 therefore reads as the second city.
  auto* title = ds.AddField<TStringField>("CityTitle", TFieldKind::fkLookup);
  title->KeyFields = "City";
  title->LookupDataSet = &cities;
  title->LookupKeyFields = "Code";
  title->LookupResultField = "Title";
  ds.CreateDataSet();
  ds.AppendRecord({2});
  // A record with a null City, so neither control has an item to select.
  ds.AppendRecord({});
  ds.First();
  BoundForm s(&ds);
  auto* list = Create<TDataSource>(s.form);
  list->SetDataSet(&cities);
  auto* combo = s.Control<TDBLookupComboBox>("CityTitle");
  auto* box = s.Control<TDBLookupListBox>("CityTitle");
  box->SetTop(100);
  // Both controls have the same three setters but are handled here through TComponent, so a cast
  // finds the concrete type.
  for (auto* c : {static_cast<TComponent*>(combo), static_cast<TComponent*>(box)}) {
    if (auto* cb = dynamic_cast<TDBLookupComboBox*>(c)) {
      cb->SetListSource(list);
      cb->SetKeyField("Code");
      cb->SetListField("Title");
    } else if (auto* lb = dynamic_cast<TDBLookupListBox*>(c)) {
      lb->SetListSource(list);
      lb->SetKeyField("Code");
      lb->SetListField("Title");
    }
  }
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(box->ItemIndex(), 1);
  ds.Next();
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->setFocus();
  // With nothing selected, Down takes the first item. Its key 1 goes into City, and both the
  // lookup title and the list box follow.
  KeyClick(combo, Qt::Key_Down);
  EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
  EXPECT_EQ(city->AsInteger(), 1);
  EXPECT_EQ(title->AsString(), "يزد");
  EXPECT_EQ(box->ItemIndex(), 0);
  ds.Post();
  // The dataset was just posted, so this starts a new edit. The key is in City before any Post,
  // the combo follows, and Cancel drops the change.
  box->SetKeyValue(2);
  EXPECT_EQ(city->AsInteger(), 2);
  EXPECT_EQ(combo->ItemIndex(), 1);
  ds.Cancel();
  EXPECT_TRUE(s.errors.isEmpty()) << s.errors.join(' ').toStdString();
}

TEST(DBListBox, SelectsAndWritesItemTexts) {
  People p;
  BoundForm s(&p.ds);
  auto* list = s.Control<TDBListBox>("Flag");
  list->Items()->SetText("Y\nN");
  p.ds.Next();
  EXPECT_EQ(list->ItemIndex(), 1);
  p.ds.Prior();
  EXPECT_EQ(list->ItemIndex(), 0);
  p.ds.Next();
  list->setFocus();
  list->SetItemIndex(0);  // as the user's click does
  list->Click();
  EXPECT_EQ(p.ds.State(), TDataSetState::dsEdit);
  // The list box is left before posting, so the choice goes through the focus change as well.
  s.other->SetFocus();
  ProcessMessages();
  p.ds.Post();
  EXPECT_EQ(p.flag->AsString(), "Y");
}

TEST(DBRadioGroup, WritesValuesOrCaptions) {
  People p;
  BoundForm s(&p.ds);
  auto* group = s.Control<TDBRadioGroup>("Flag");
  group->Items()->SetText("بله\nخير\nشايد");
  // There are two values for three items, which leaves the last item without one.
  group->Values()->SetText("Y\nN");
  // Control bound the field before any items or values existed. It is set again now that Y can be
  // matched to item 0.
  group->SetDataField("Flag");
  EXPECT_EQ(group->ItemIndex(), 0);
  p.ds.Edit();
  group->SetItemIndex(1);
  group->Click();
  p.ds.Post();
  EXPECT_EQ(p.flag->AsString(), "N");
  p.ds.Edit();
  group->SetItemIndex(2);  // no value: the caption is written
  group->Click();
  p.ds.Post();
  EXPECT_EQ(p.flag->AsString(), "شايد");
  // Matching works by caption too, so a text written from an item without a value finds that item
  // again.
  EXPECT_EQ(group->ItemIndex(), 2);
}

TEST(DBLookupListBox, ShowsListTextsAndStoresKeys) {
  People p;
  TClientDataSet cities;
  cities.AddField<TStringField>("Code");
  cities.AddField<TStringField>("Title");
  cities.CreateDataSet();
  cities.AppendRecord({"Y", "يزد"});
  cities.AppendRecord({"N", "نيشابور"});
  cities.First();
  BoundForm s(&p.ds);
  auto* src = Create<TDataSource>(s.form);
  src->SetDataSet(&cities);
  auto* list = s.Control<TDBLookupListBox>("Flag");
  list->SetListSource(src);
  list->SetKeyField("Code");
  list->SetListField("Title");
  EXPECT_EQ(list->Items()->ToStringList(), QStringList({"يزد", "نيشابور"}));
  EXPECT_EQ(list->ItemIndex(), 0);
  list->SetItemIndex(1);
  list->Click();
  EXPECT_EQ(p.flag->AsString(), "N");
  // Choosing an item must not move the list dataset, whose cursor may be in use elsewhere.
  EXPECT_EQ(cities.RecNo(), 1);
  p.ds.Cancel();
}

TEST(DBImage, PictureRoundTripsThroughTheField) {
  People p;
  BoundForm s(&p.ds);
  auto* img = s.Control<TDBImage>("Photo");
  EXPECT_TRUE(img->Picture().isNull());
  QImage red(8, 6, QImage::Format_RGB32);
  red.fill(Qt::red);
  // Setting a picture starts the edit itself, since Post follows without a call to Edit. The
  // result tells whether the picture was accepted.
  ASSERT_TRUE(img->SetPicture(red));
  p.ds.Post();
  // The field holds the picture as PNG, recognised by its signature. PNG is lossless, so the exact
  // colour can be compared after reading it back.
  EXPECT_TRUE(p.photo->AsBytes().startsWith("\x89PNG"));
  p.ds.Next();
  // Row 2 has no photo, so the picture of row 1 must not linger.
  EXPECT_TRUE(img->Picture().isNull());
  p.ds.Prior();
  ASSERT_FALSE(img->Picture().isNull());
  EXPECT_EQ(img->Picture().size(), QSize(8, 6));
  EXPECT_EQ(img->Picture().pixelColor(2, 2), QColor(Qt::red));
  img->SetReadOnly(true);
  EXPECT_FALSE(img->SetPicture(QImage()));
}

TEST(DataLink, FreeingTheDatasetUnbindsTheSource) {
  // On the heap, so that the dataset can be destroyed while the form and its controls are still
  // bound to it.
  auto* p = new People;
  BoundForm s(&p->ds);
  auto* edit = s.Control<TDBEdit>("Name");
  auto* label = s.Control<TDBText>("Name");
  EXPECT_EQ(edit->GetText(), "نام 1");
  delete p;
  // The source has to drop its pointer, since the controls and the later destruction of the form
  // still go through it.
  EXPECT_EQ(s.src->DataSet(), nullptr);
  EXPECT_EQ(edit->Field(), nullptr);
  EXPECT_FALSE(edit->DataLink()->Active());
  EXPECT_EQ(label->Caption(), "");
}
