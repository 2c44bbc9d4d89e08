// The repeated-code warning: its texts for equal and nested codes, and its
// code buttons that stop the caller at the row or refuse an absent code.
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/RepeatedCodeDlg.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

// One text field with the codes 10, 1010, 20 and 2010, held in memory. The dialog gets a pointer
// to ds, so a Codes object has to outlive it; current() then tells which row the dialog left the
// dataset on.
struct Codes {
  TClientDataSet ds;
  Codes() {
    ds.AddField<TStringField>("Code");
    ds.CreateDataSet();
    for (const char* c : {"10", "1010", "20", "2010"})
      ds.AppendRecord({QString::fromLatin1(c)});
    // The cases where no code is located expect 10 afterwards, so the cursor has to start on that
    // row.
    ds.First();
  }
  QString current() const { return ds.FieldByName("Code")->AsString(); }
};

}  // namespace

TEST(RepeatedCodeDlg, TextsForEqualAndNestedCodes) {
  struct Case {
    QString code1, code2;
    bool secondShown;
    QString msg, label1, label2;
  } cases[] = {
      {"1010", "1010", false, "حساب تكراري در مجموعه درج شده است.", "كد حساب: 1010", QString()},
      {"10", "1010", true, "دو حساب كه يكي زيرگروه ديگري است در مجموعه درج شدهاند.", "كد حساب سرگروه: 10",
       "كد حساب زيرگروه: 1010"},
  };
  for (const Case& c : cases) {
    Codes data;
    auto* dlg = Create<TRepeatedCodeDlg>(nullptr);
    dlg->Setup(&data.ds, "Code", QStringLiteral("حساب"), c.code1, c.code2);
    EXPECT_EQ(dlg->Caption(), QStringLiteral("اخطار - حساب تكراري يا وابسته"));
    EXPECT_EQ(dlg->pnl_Code2->Visible(), c.secondShown) << c.code1.toStdString();
    EXPECT_EQ(dlg->lbl_Msg->Caption(), c.msg);
    EXPECT_EQ(dlg->lbl_Code1->Caption(), c.label1);
    // With equal codes the second panel is hidden and label2 in the table is just a blank, so
    // lbl_Code2 is not compared.
    if (c.secondShown) {
      EXPECT_EQ(dlg->lbl_Code2->Caption(), c.label2);
    }
    dlg->Free();
  }
}

TEST(RepeatedCodeDlg, CodeButtonsLocateOrRefuse) {
  struct Case {
    QString code1, code2;
    int button;         // 1, 2, or 0 for Yes
    TModalResult result;
    QString row;        // where the dataset stands afterwards
    bool refused;       // the code is not in the set: a message, the dialog stays
  } cases[] = {
      {"10", "1010", 1, mrNo, "10", false},
      {"10", "1010", 2, mrNo, "1010", false},
      {"20", "20", 1, mrNo, "20", false},
      {"30", "3010", 2, mrYes, "10", true},
      {"10", "1010", 0, mrYes, "10", false},
  };
  for (const Case& c : cases) {
    Codes data;
    ModalSteps steps;
    // Queued before the call below, because ShowRepeatedCodeDlg returns only after the dialog has
    // closed; the click happens while it is open.
    steps.Then([&](TCustomForm* f) {
      auto* dlg = static_cast<TRepeatedCodeDlg*>(f);
      if (c.button == 0)
        dlg->btn_Yes->Click();
      else
        (c.button == 1 ? dlg->btn_Code1 : dlg->btn_Code2)->Click();
    });
    // A click on an absent code does not close the dialog. For 3010 the message box takes the
    // first answer, mrOk, and the dialog is still there for the next step, whose Yes gives mrYes
    // with the dataset still on 10.
    if (c.refused)
      steps.Answer(mrOk).Then([](TCustomForm* f) { static_cast<TRepeatedCodeDlg*>(f)->btn_Yes->Click(); });
    EXPECT_EQ(ShowRepeatedCodeDlg(&data.ds, "Code", QStringLiteral("حساب"), c.code1, c.code2), c.result)
        << c.code1.toStdString() << " " << c.button;
    EXPECT_EQ(data.current(), c.row) << c.code1.toStdString();
    if (c.refused)
      EXPECT_EQ(steps.Messages, QStringList{QStringLiteral("کد موردنظر (3010) يافت نشد.")});
    else
      EXPECT_TRUE(steps.Messages.isEmpty());
  }
}
