// The report's rates on screen: every unit a row with its rate written to
// nine decimals, no row added or removed, and an edited rate written back
// into the report's own list only when the dialog is confirmed.
#include "ModalSteps.h"
#include "accounting/ledgers/ui/CnvCurrDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/ToolBar.h"

#include <gtest/gtest.h>

namespace {

ModalSteps::Step typeRate(double rate, TModalResult result) {
  return [=](TCustomForm* form) {
    auto* dlg = dynamic_cast<TCnvCurrDlg*>(form);
    if (!dlg) {
      ADD_FAILURE() << "not the rate dialog";
      form->SetModalResult(mrCancel);
      return;
    }
    EXPECT_EQ(dlg->Caption(), QString::fromUtf8(SCnvCurrDlgCaption));
    EXPECT_EQ(dlg->edt_CnvToMain->FracCount(), 9);
    dlg->edt_CnvToMain->SetAsFloat(rate);
    dlg->SetModalResult(result);
  };
}

}  // namespace

TEST(CnvCurrFrame, ShowsEveryRateAndWritesAnEditedOneBack) {
  TCnvCurrList list;
  list.Items = {{3, 0.00001}, {5, 38000}};
  auto* f = Create<TCnvCurrCDSFrame>(nullptr);
  f->LoadList(&list);
  TClientDataSet* ds = f->LocalCDS();
  ASSERT_EQ(ds->RecordCount(), 2);
  QStringList shown;
  for (ds->First(); !ds->Eof(); ds->Next())
    shown << ds->FieldByName(QStringLiteral("Order"))->AsString() + QLatin1Char(' ') +
                 ds->FieldByName(QStringLiteral("CnvToMain"))->AsString();
  EXPECT_EQ(shown, (QStringList{"1 0.000010000", "2 38000.000000000"}));
  for (TToolButton* b : {f->btn_Add, f->btn_Insert, f->btn_Delete, f->btn_Copy})
    EXPECT_FALSE(b->Visible());
  EXPECT_TRUE(f->btn_Edit->Visible());

  ds->SetRecNo(2);
  {
    ModalSteps steps;
    steps.Then(typeRate(41250.5, mrCancel));
    f->btn_EditClick(nullptr);
  }
  EXPECT_EQ(list.Items[1].Rate, 38000);
  {
    ModalSteps steps;
    steps.Then(typeRate(41250.5, mrOk));
    f->btn_EditClick(nullptr);
  }
  EXPECT_EQ(list.Items[1].Rate, 41250.5);
  EXPECT_EQ(list.Items[0].Rate, 0.00001);
  EXPECT_EQ(list.GetRate(5), 41250.5);
  f->Free();
}
