// Walking 100,000 records on a form with a combo box over a 1,000-item pick
// list, an edit and a data text, against the same walk with the platform's
// plain data-aware controls in the same run. Goal: at most twice the time
// per record (the pick list is put into the combo only when it changed).
#include "controls/ZfdControls.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdLabel.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <chrono>
#include <cstdio>

namespace {

// First() runs before the clock starts, so the time covers the steps to the end and whatever the
// attached controls do within them.
double WalkSeconds(TDataSet& ds) {
  ds.First();
  const auto start = std::chrono::steady_clock::now();
  while (!ds.Eof()) ds.Next();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Builds the same layout for both sets of controls, so that the two runs differ in the control
// types alone. The form owns everything made here. The data source is created first and thereby
// becomes Components(0), the index by which main fetches it; nothing may be created on the form
// before it.
template <class Combo, class Edit, class Text>
TForm* MakeForm(TDataSet* ds, Combo*& combo, Edit*& edit, Text*& text) {
  auto* form = Create<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 200);
  auto* src = Create<TDataSource>(form);
  src->SetDataSet(ds);
  combo = Create<Combo>(form);
  edit = Create<Edit>(form);
  text = Create<Text>(form);
  int top = 10;
  for (TControl* c : std::initializer_list<TControl*>{combo, edit, text}) {
    c->SetParent(form);
    c->SetBounds(10, top, 200, 21);
    top += 30;
  }
  form->Show();
  ProcessMessages();
  return form;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterZfdControls();
  const int rows = 100000, items = 1000;
  TClientDataSet ds;
  ds.AddField<TIntegerField>("Kind");
  ds.AddField<TCurrencyField>("Amount");
  ds.AddField<TWideStringField>("Title");
  ds.CreateDataSet();
  ds.DisableControls();
  // Kind changes from record to record and cycles through 0 to 999 (record 1,000 gets 0), so each
  // step asks the combo box for another item.
  for (int i = 1; i <= rows; ++i) ds.AppendRecord({i % items, i * 10, QStringLiteral("سطر %1").arg(i)});
  ds.EnableControls();

  auto* def = Create<TDataSetDef>(nullptr);
  TDDField* kind = def->Fields()->Add();
  kind->FieldName = "Kind";
  kind->SetDataType(dftInteger);
  kind->SetEditStyle(desPickList);
  // The two lists run in parallel: position 7 holds the caption numbered 7 and the value "7".
  QStringList captions, values;
  for (int i = 0; i < items; ++i) {
    captions << QStringLiteral("گزينه %1").arg(i);
    values << QString::number(i);
  }
  kind->PickList()->SetStrings(captions);
  kind->ValueList()->SetStrings(values);
  TDDField* amount = def->Fields()->Add();
  amount->FieldName = "Amount";
  amount->SetDataType(dftCurrency);
  TDDField* title = def->Fields()->Add();
  title->FieldName = "Title";
  title->SetDataType(dftWideString);

  // The platform's controls, the combo holding the same captions.
  TDBComboBox* plainCombo;
  TDBEdit* plainEdit;
  TDBText* plainText;
  TForm* plain = MakeForm(&ds, plainCombo, plainEdit, plainText);
  // Filled once before the timed walk, so loading 1,000 items is not part of the platform's time.
  plainCombo->Items()->SetStrings(captions);
  TDataSource* plainSrc = static_cast<TDataSource*>(plain->Components(0));
  plainCombo->SetDataSource(plainSrc);
  plainCombo->SetDataField("Kind");
  plainEdit->SetDataSource(plainSrc);
  plainEdit->SetDataField("Amount");
  plainText->SetDataSource(plainSrc);
  plainText->SetDataField("Title");
  const double plainSeconds = WalkSeconds(ds);
  // Freed before the second form is built, so that its controls do not follow the second walk.
  plain->Free();

  TZfdDBComboBox* combo;
  TZfdDBEdit* edit;
  TZfdDBText* text;
  TForm* zfd = MakeForm(&ds, combo, edit, text);
  TDataSource* src = static_cast<TDataSource*>(zfd->Components(0));
  // The captions reach this combo box through the field definition; its own item list is not
  // filled here.
  combo->SetDefFieldDef(kind);
  combo->BindData(src, "Kind");
  edit->SetDefFieldDef(amount);
  edit->BindData(src, "Amount");
  edit->SetCommaSep(true);
  text->SetDefFieldDef(title);
  text->BindData(src, "Title");
  const double zfdSeconds = WalkSeconds(ds);
  // The form goes before `def`, because its controls refer to field definitions that `def` owns.
  zfd->Free();
  def->Free();

  const double ratio = zfdSeconds / plainSeconds;
  // Seconds times 1e6 over the row count gives microseconds per record: 0.5 s for 100,000 records
  // prints as 5.00.
  std::printf("walk of %d records: platform controls %.2f us, designable controls %.2f us per record, ratio %.2f "
              "(goal 2.00)\n",
              rows, plainSeconds * 1e6 / rows, zfdSeconds * 1e6 / rows, ratio);
  // A ratio of exactly 2 still passes; anything above it makes the exit code 1.
  return ratio <= 2.0 ? 0 : 1;
}
