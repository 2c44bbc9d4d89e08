// The separator dialog of text methods and the question before a run into
// an Access table that holds records, answered as a user would.
#include "fileio/WExpVar.h"
#include "fileio/ui/WExpDlgs.h"

#include "controls/ZfdBaseEdit.h"

#include "platform/rtl/Literal.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

}  // namespace

TEST(WExpTxtSepDlg, EachChoiceGivesItsSeparatorAndDescription) {
  // The first case starts with a comma to show that choosing no separator removes the old one. The
  // last types 14 characters, of which the first 10 are kept, in the separator and in its
  // description alike.
  const struct {
    const char* In;
    int Kind;          // the choice the user makes
    const char* Text;  // typed for the fourth choice
    const char* Out;
    const char* Desc;
  } cases[] = {
      {",", 0, "", "", "بدون جداکننده "},
      {"", 1, "", ",", "جدا کننده \"کاما\" "},
      {"", 2, "", "\t", "جداکننده \"Tab\""},
      {"", 3, "||", "||", "جدا کننده \"||\""},
      {"", 3, "abcdefghijklmn", "abcdefghij", "جدا کننده \"abcdefghij\""},
  };
  for (const auto& c : cases) {
    QString sep = QString::fromLatin1(c.In), desc;
    ModalSteps steps;
    // Capturing by reference is sound here, because the step runs inside Execute, while the case
    // and the strings are still alive.
    steps.Then([&](TCustomForm* f) {
      auto* d = static_cast<TWExpTxtSepDlg*>(f);
      d->rg_SepKind->SetItemIndex(c.Kind);
      d->edt_SepText->SetText(QString::fromLatin1(c.Text));
      d->SetModalResult(mrOk);
    });
    ASSERT_TRUE(TWExpTxtSepDlg::Execute(sep, desc));
    EXPECT_EQ(sep, QString::fromLatin1(c.Out));
    EXPECT_EQ(desc, u8(c.Desc));
  }
}

TEST(WExpTxtSepDlg, TheDialogOpensOnTheSeparatorAndRefusesAnEmptyCustomOne) {
  QString sep = QStringLiteral(";"), desc;
  ModalSteps steps;
  steps
      .Then([&](TCustomForm* f) {
        // A semicolon is neither empty, a comma nor a tab, so the dialog has to open on the fourth
        // choice with the text filled in and enabled.
        auto* d = static_cast<TWExpTxtSepDlg*>(f);
        EXPECT_EQ(d->rg_SepKind->ItemIndex(), 3);
        EXPECT_EQ(d->edt_SepText->GetText(), QStringLiteral(";"));
        EXPECT_TRUE(d->edt_SepText->Enabled());
        // OK with an empty text brings up a message and not a result. The second step answers it,
        // and the third cancels the dialog, which is still open.
        d->edt_SepText->SetText(QString());
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_FALSE(TWExpTxtSepDlg::Execute(sep, desc));
  EXPECT_EQ(steps.Messages, QStringList{u8(SCustomSepMissing)});
  // A cancelled dialog leaves the caller's separator alone, even though the text was cleared in
  // it.
  EXPECT_EQ(sep, QStringLiteral(";"));
}

TEST(TSalesExpTableExistsDlg, AppendIsOfferedFirst) {
  // A choice of -1 leaves the radio group untouched and so checks what is preselected. In the last
  // case replacing is chosen and then cancelled, and `append` has to stay true.
  const struct {
    int Choice;
    TModalResult Result;
    bool Ok, Append;
  } cases[] = {{-1, mrOk, true, true}, {1, mrOk, true, false}, {1, mrCancel, false, true}};
  for (const auto& c : cases) {
    bool append = true;
    QString label;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = static_cast<TSalesExpTableExistsDlg*>(f);
      label = d->lbl_TableExists->Caption();
      if (c.Choice >= 0)
        d->rg_TableExists->SetItemIndex(c.Choice);
      d->SetModalResult(c.Result);
    });
    EXPECT_EQ(
        TSalesExpTableExistsDlg::Execute(QStringLiteral("Foroush_Detail"), QStringLiteral("/d/s.mdb"), 12, append),
        c.Ok);
    EXPECT_EQ(append, c.Append);
    EXPECT_EQ(label,
              u8("جدول \"Foroush_Detail\" از فايل \"/d/s.mdb\" خالي نيست و حاوي 12 رکورد (سطر حاوي اطلاعات) ميباشد."));
  }
}

// The variable dialog keeps what applies to the chosen type only, and a
// variable needs its name.
TEST(WExpVarDlg, AVariableTakesWhatItsTypeUses) {
  TWExpVarCompPtr vars = ReadExpVarsText({});
  // The set owns the variable, so `vars` has to live as long as `v` is used. The old values are
  // there to be overwritten: a text variable must end with both numbers at 0.
  TWExpVar* v = vars->ExpVars()->Add();
  v->Desc = QStringLiteral("old");
  v->NumValue = 4;
  v->AggValue = 9;
  v->IsAgg = true;
  const struct {
    const char* Name;
    int Type;
    bool Counter, Agg;
    double Num, AggValue;  // expected
    const char* Str;
  } cases[] = {
      {"text", evdText, true, true, 0, 0, "abc"},
      {"numeric aggregate", evdNumeric, true, true, 12.5, 100, ""},
      {"numeric without total", evdNumeric, false, false, 12.5, 0, ""},
  };
  // The cases share one variable and build on each other. The text "abc" stored by the first has
  // to be cleared by the second, which makes the variable numeric.
  for (const auto& c : cases) {
    bool aggEnabledWhenOn = false, textEnabled = true;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = static_cast<TWExpVarDlg*>(f);
      d->edt_Desc->SetText(QString::fromLatin1(c.Name));
      d->rg_DataType->SetItemIndex(c.Type);
      // The handler is called directly, as a click would do, so that the enabled states read below
      // match the chosen type.
      d->rg_DataType->OnClick(d->rg_DataType);
      d->edt_NumValue->SetAsFloat(12.5);
      d->cb_IsCounter->SetChecked(c.Counter);
      d->cb_IsAgg->SetChecked(c.Agg);
      d->cb_IsAgg->OnClick(d->cb_IsAgg);
      aggEnabledWhenOn = d->edt_AggValue->Enabled();
      textEnabled = d->edt_StrValue->Enabled();
      // Values are put into the edits even where they are disabled. In the last case 100 is
      // entered but 0 is expected, so the dialog itself has to drop what the type and the check
      // boxes rule out.
      d->edt_AggValue->SetAsFloat(100);
      d->edt_StrValue->SetText(QStringLiteral("abc"));
      d->SetModalResult(mrOk);
    });
    ASSERT_TRUE(TWExpVarDlg::Execute(*v)) << c.Name;
    EXPECT_EQ(v->Desc, QString::fromLatin1(c.Name));
    EXPECT_EQ(v->DataType, c.Type) << c.Name;
    EXPECT_DOUBLE_EQ(v->NumValue, c.Num) << c.Name;
    EXPECT_DOUBLE_EQ(v->AggValue, c.AggValue) << c.Name;
    EXPECT_EQ(v->IsCounter, c.Type == evdNumeric && c.Counter) << c.Name;
    EXPECT_EQ(v->StrValue, QString::fromLatin1(c.Str)) << c.Name;
    EXPECT_EQ(aggEnabledWhenOn, c.Type == evdNumeric && c.Agg) << c.Name;
    EXPECT_EQ(textEnabled, c.Type == evdText) << c.Name;
  }

  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        // A name of blanks counts as missing. After the message the dialog is open again, and the
        // last step cancels it.
        static_cast<TWExpVarDlg*>(f)->edt_Desc->SetText(QStringLiteral("  "));
        f->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_FALSE(TWExpVarDlg::Execute(*v));
  EXPECT_EQ(steps.Messages, QStringList{u8(SExpVarNameMissing)});
}

TEST(WExpDateFormatDlgs, TheChosenSampleIsAppendedToTheFormat) {
  EXPECT_EQ(TWExpSelDateFormatDlg::Formats(dfkDateTime).mid(0, 3),
            (QStringList{QStringLiteral("ddddd\" - \"t"), QStringLiteral("dddddd\" - \"tt"),
                         QStringLiteral("yy/mm/dd\" - \"t")}));
  EXPECT_EQ(TWExpSelDateFormatDlg::Formats(dfkTime).size(), 4);

  QString format = QStringLiteral("yyyy");
  QString preselected, caption;
  ModalSteps steps;
  // The click opens the list of samples from within this step, so the second step runs before the
  // first returns. The third then closes the outer dialog, which has had no result so far.
  steps.Then([](TCustomForm* f) { static_cast<TWExpDateFormatDlg*>(f)->btn_SelTime->OnClick(nullptr); })
      .Then([&](TCustomForm* f) {
        auto* d = static_cast<TWExpSelDateFormatDlg*>(f);
        caption = d->Caption();
        preselected = d->Chosen();
        // The chosen sample, "h:n:s", is added directly after "yyyy" with nothing between them.
        d->lb_Samples->SetItemIndex(3);
        d->SetModalResult(mrOk);
      })
      .Then([](TCustomForm* f) { f->SetModalResult(mrOk); });
  ASSERT_TRUE(TWExpDateFormatDlg::Execute(format));
  EXPECT_EQ(caption, u8("انتخاب فرمت زمان و مدت"));
  EXPECT_EQ(preselected, QStringLiteral("t"));  // no sample equals "yyyy": the first
  EXPECT_EQ(format, QStringLiteral("yyyyh:n:s"));
}

TEST(SalesExpTransListFieldSelDlg, TheCurrentFieldIsPreselectedAndOneMustBeChosen) {
  const std::vector<std::pair<QString, QString>> fields = {{QStringLiteral("str_MatCode"), u8("کد کالا")},
                                                           {QStringLiteral("str_MatName"), u8("نام کالا")}};
  // Spelled in capitals to show that the current field is found regardless of case. The name
  // handed back has the spelling of the list.
  QString name = QStringLiteral("STR_MATNAME"), desc;
  // Neither an index nor the -1 of an empty selection, so a step that never ran would be noticed.
  int preselected = -2;
  {
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      auto* d = static_cast<TSalesExpTransListFieldSelDlg*>(f);
      preselected = d->lb_AllFields->ItemIndex();
      d->lb_AllFields->SetItemIndex(0);
      // The step sets no modal result: the double click alone has to accept the row and close the
      // dialog.
      d->lb_AllFields->OnDblClick(d->lb_AllFields);
    });
    ASSERT_TRUE(TSalesExpTransListFieldSelDlg::Execute(fields, name, desc));
  }
  EXPECT_EQ(preselected, 1);
  EXPECT_EQ(name, QStringLiteral("str_MatCode"));
  EXPECT_EQ(desc, u8("کد کالا"));

  // A list without a row to choose.
  ModalSteps steps;
  // OK without a chosen row shows the message and keeps the dialog open, so a further step has to
  // cancel it.
  steps.Then([](TCustomForm* f) { f->SetModalResult(mrOk); }).Answer(mrOk).Then([](TCustomForm* f) {
    f->SetModalResult(mrCancel);
  });
  EXPECT_FALSE(TSalesExpTransListFieldSelDlg::Execute({}, name, desc));
  EXPECT_EQ(steps.Messages, QStringList{u8(SNoFieldChosen)});
}
