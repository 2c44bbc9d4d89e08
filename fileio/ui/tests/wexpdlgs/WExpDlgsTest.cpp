// The separator dialog of text methods and the question before a run into
// an Access table that holds records, answered as a user would.
#include "fileio/ui/WExpDlgs.h"

#include "platform/ui/StdCtrls.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(WExpTxtSepDlg, EachChoiceGivesItsSeparatorAndDescription) {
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
        auto* d = static_cast<TWExpTxtSepDlg*>(f);
        EXPECT_EQ(d->rg_SepKind->ItemIndex(), 3);
        EXPECT_EQ(d->edt_SepText->GetText(), QStringLiteral(";"));
        EXPECT_TRUE(d->edt_SepText->Enabled());
        d->edt_SepText->SetText(QString());
        d->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_FALSE(TWExpTxtSepDlg::Execute(sep, desc));
  EXPECT_EQ(steps.Messages, QStringList{u8(SCustomSepMissing)});
  EXPECT_EQ(sep, QStringLiteral(";"));
}

TEST(TSalesExpTableExistsDlg, AppendIsOfferedFirst) {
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
