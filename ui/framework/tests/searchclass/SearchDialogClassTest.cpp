// The list search and the description search open the dialog class their
// caller names: a descendant with its own additions is the dialog shown,
// the standard one when none is named, and a class that is not a search
// dialog is refused.
#include "ModalSteps.h"
#include "StringListOf.h"

#include "platform/ui/StdCtrls.h"
#include "ui/framework/IncrementalSrchDlg.h"
#include "ui/framework/StrListIncSrchDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// A module's list search: the standard dialog under its own caption.
class TPartListSrchDlg : public TStrListIncSrchDlg {
  VIVUR_CLASS(TPartListSrchDlg)
 public:
  explicit TPartListSrchDlg(TComponent* owner) : TStrListIncSrchDlg(owner) {}
  void Loaded() override {
    TStrListIncSrchDlg::Loaded();
    SetCaption(QStringLiteral("جستجوي قطعه"));
  }
};
VIVUR_DEFINE_CLASS(TPartListSrchDlg, TStrListIncSrchDlg, CreatableFactory<TPartListSrchDlg>(), [](auto&) {})

// A module's own description search.
class TTrimDescSrchDlg : public TIncrementalSrchDlg {
  VIVUR_CLASS(TTrimDescSrchDlg)
 public:
  explicit TTrimDescSrchDlg(TComponent* owner) : TIncrementalSrchDlg(owner) {}
};
VIVUR_DEFINE_CLASS(TTrimDescSrchDlg, TIncrementalSrchDlg, CreatableFactory<TTrimDescSrchDlg>(), [](auto&) {})

namespace {

// Lets the dialog's list search finish, then takes the first line.
void chooseFirst(TStrListIncSrchDlg* d) {
  d->TheTimerTimer(nullptr);
  QElapsedTimer guard;
  guard.start();
  while (d->Busy && guard.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  ASSERT_GT(d->lb_Res->Items()->Count(), 0);
  d->lb_Res->SetItemIndex(0);
  d->SetModalResult(mrOk);
}

TEST(SearchDialogClass, TheListSearchOpensTheNamedDescendant) {
  const TStringList items = listOf({QStringLiteral("پيچ"), QStringLiteral("مهره"), QStringLiteral("مهره ريز")});
  struct Case {
    const TClassInfo* cls;
    const char* shown;  // the dialog class the user sees
  } cases[] = {
      {&TPartListSrchDlg::StaticClassInfo(), "TPartListSrchDlg"},
      {nullptr, "TStrListIncSrchDlg"},
      {&TStrListIncSrchDlg::StaticClassInfo(), "TStrListIncSrchDlg"},
  };
  for (const Case& c : cases) {
    QString shownClass, caption;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      shownClass = f->ClassInfo()->Name;
      caption = f->Caption();
      auto* d = dynamic_cast<TStrListIncSrchDlg*>(f);
      ASSERT_NE(d, nullptr);
      chooseFirst(d);
    });
    int index = -1;
    EXPECT_TRUE(ShowStrListIncSrch(c.cls, items, index, QChar(u'م'), QString())) << c.shown;
    EXPECT_EQ(shownClass, QLatin1String(c.shown));
    EXPECT_EQ(index, 1) << "the first match is the item that begins with the text";
    if (c.cls == &TPartListSrchDlg::StaticClassInfo()) { EXPECT_EQ(caption, QStringLiteral("جستجوي قطعه")); }
  }
}

TEST(SearchDialogClass, TheDescriptionSearchOpensTheNamedDescendant) {
  for (const TIncrementalSrchDlgClass cls : {&TTrimDescSrchDlg::StaticClassInfo(), TIncrementalSrchDlgClass()}) {
    QString shownClass;
    ModalSteps steps;
    steps.Then([&](TCustomForm* f) {
      shownClass = f->ClassInfo()->Name;
      auto* d = dynamic_cast<TIncrementalSrchDlg*>(f);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->edt_Desc->GetText(), QStringLiteral("خريد"));
      d->edt_Desc->SetText(QStringLiteral("خريد كالا"));
      d->SetModalResult(mrOk);
    });
    QString text = QStringLiteral("خريد");
    EXPECT_TRUE(ShowDescSearchDlg(cls, 0, text));
    EXPECT_EQ(text, QStringLiteral("خريد كالا"));
    EXPECT_EQ(shownClass, cls ? QStringLiteral("TTrimDescSrchDlg") : QStringLiteral("TIncrementalSrchDlg"));
  }
}

TEST(SearchDialogClass, AClassThatIsNoSearchDialogIsRefused) {
  int index = -1;
  QString text;
  EXPECT_THROW(ShowStrListIncSrch(&TIncrementalSrchDlg::StaticClassInfo(), listOf({QStringLiteral("a")}), index,
                                  QChar(), QString()),
               EClassNotFound);
  EXPECT_THROW(ShowDescSearchDlg(&TStrListIncSrchDlg::StaticClassInfo(), 0, text), EClassNotFound);
  EXPECT_THROW(ShowDescSearchDlg(&TForm::StaticClassInfo(), 0, text), EClassNotFound);
  EXPECT_EQ(index, -1);
}

}  // namespace
