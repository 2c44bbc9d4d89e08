// The check list of a bit-set field: the bits it opens with, what OK and
// Cancel leave in the record, the fields it refuses, its size and place,
// and the designable grids reaching it through their hook.
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdHooks.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/AppUtils.h"
#include "ui/framework/CheckListDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

struct MarksField {
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  TDDField* fd = def->Fields()->Add();
  TClientDataSet ds;
  TField* field = nullptr;
  explicit MarksField(int items = 3) {
    fd->FieldName = QStringLiteral("m_Marks");
    fd->SetDataType(dftInteger);
    fd->SetEditStyle(desCheckList);
    for (int i = 0; i < items; ++i)
      fd->PickList()->Add(QStringLiteral("علامت %1").arg(i + 1));
    ds.FieldDefs().Add(QStringLiteral("m_Marks"), TFieldType::ftInteger);
    ds.CreateDataSet();
    ds.Append();
    field = ds.FieldByName(QStringLiteral("m_Marks"));
    field->SetAsInteger(5);
    ds.Post();
  }
  ~MarksField() { def->Free(); }
};

QList<bool> checks(TZfdCheckListBox* list) {
  QList<bool> out;
  for (int i = 0; i < list->Count(); ++i)
    out << list->Checked(i);
  return out;
}

}  // namespace

TEST(CheckListDlg, OkWritesTheChecksCancelLeavesTheRecord) {
  for (bool ok : {true, false}) {
    MarksField m;
    QList<bool> shown;
    int listHeight = 0;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* dlg = dynamic_cast<TCheckListDlg*>(f);
      ASSERT_NE(dlg, nullptr);
      shown = checks(dlg->cbZfd);
      listHeight = dlg->cbZfd->Height();
      dlg->cbZfd->SetChecked(0, false);
      dlg->cbZfd->SetChecked(1, true);
      f->SetModalResult(ok ? mrOk : mrCancel);
    });
    EXPECT_EQ(EditCheckListField(m.fd, m.field, nullptr), ok);
    EXPECT_EQ(shown, (QList<bool>{true, false, true}));
    EXPECT_EQ(listHeight, 80) << "three choices get the room of four";
    EXPECT_EQ(m.field->AsInteger(), ok ? 6 : 5);
    EXPECT_EQ(m.ds.State(), ok ? TDataSetState::dsEdit : TDataSetState::dsBrowse);
  }
}

TEST(CheckListDlg, OnlyAModifiableCheckListFieldIsEdited) {
  const struct {
    const char* name;
    std::function<void(MarksField&)> spoil;
  } cases[] = {
      {"another edit style", [](MarksField& m) { m.fd->SetEditStyle(desPickList); }},
      {"a read-only field", [](MarksField& m) { m.field->ReadOnly = true; }},
      {"a read-only dataset", [](MarksField& m) { m.ds.ReadOnly = true; }},
  };
  for (const auto& c : cases) {
    MarksField m;
    c.spoil(m);
    ModalSteps none;  // no dialog may come up
    EXPECT_FALSE(EditCheckListField(m.fd, m.field, nullptr)) << c.name;
    EXPECT_EQ(m.field->AsInteger(), 5) << c.name;
  }
  MarksField m;
  EXPECT_FALSE(EditCheckListField(m.fd, nullptr, nullptr));
  EXPECT_FALSE(EditCheckListField(nullptr, m.field, nullptr));
}

// Under the grid's edit: at least as wide, below it; a long list keeps the
// designed height.
TEST(CheckListDlg, SizeAndPlaceUnderTheEdit) {
  MarksField m(20);
  TForm* host = Create<TForm>(nullptr);
  host->SetBounds(100, 100, 600, 300);
  auto* edit = Create<TEdit>(host);
  edit->SetParent(host);
  edit->SetBounds(20, 40, 400, 24);
  host->Show();
  ProcessMessages();
  QRect placed;
  int designedHeight = 0;
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    placed = f->frameGeometry();
    designedHeight = f->Height();
    f->SetModalResult(mrCancel);
  });
  EditCheckListField(m.fd, m.field, edit);
  EXPECT_GE(placed.width(), 400);
  EXPECT_EQ(designedHeight, 240) << "twenty choices would need more: the designed height stays";
  EXPECT_GE(placed.top(), edit->Widget()->mapToGlobal(QPoint(0, 0)).y()) << "below the edit's top";
  host->Free();
}

// The designable grids ask through their hook: with the application
// utilities installed it is this box, bit i for choice i.
TEST(CheckListDlg, TheGridsHookShowsTheBox) {
  TAppUtils utils(nullptr);
  qint64 bits = 2;
  QList<bool> shown;
  ModalSteps steps;
  steps.Then([&](TCustomForm* f) {
    auto* dlg = dynamic_cast<TCheckListDlg*>(f);
    ASSERT_NE(dlg, nullptr);
    shown = checks(dlg->cbZfd);
    dlg->cbZfd->SetChecked(2, true);
    f->SetModalResult(mrOk);
  });
  EXPECT_TRUE(ShowCheckListDialog({QStringLiteral("الف"), QStringLiteral("ب"), QStringLiteral("ج")}, bits, nullptr));
  EXPECT_EQ(shown, (QList<bool>{false, true, false}));
  EXPECT_EQ(bits, 6);
}
