// The list search: its match classes and their order, the chosen item by
// its object, and the searchable combo box that opens it.
#include "ModalSteps.h"
#include "StringListOf.h"

#include "controls/ZfdUtilCtrls.h"
#include "core/DataSetDef.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/StrListIncSrchDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

namespace {

QStringList textsOf(const TStringList& l) {
  QStringList out;
  for (int i = 0; i < l.Count(); ++i)
    out << l.Strings(i);
  return out;
}

void waitIdle(TStrListIncSrchDlg* d) {
  d->TheTimerTimer(nullptr);
  QElapsedTimer guard;
  guard.start();
  while (d->Busy && guard.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

TEST(StrListIncSrch, MatchClassesComeInOrderWithNoItemTwice) {
  const TStringList items = listOf({QStringLiteral("green apple"), QStringLiteral("apple"),
                                    QStringLiteral("apple pie"), QStringLiteral("Apple"),
                                    QStringLiteral("pie of apple"), QStringLiteral("banana")});
  struct Case {
    const char* text;
    QStringList expected;
  };
  const Case cases[] = {
      // Exact, then prefix, then inside; "Apple" differs in case only and
      // is a duplicate of "apple".
      {"apple", {"apple", "apple pie", "green apple", "pie of apple"}},
      // Words in order, then all words in any order.
      {"apple pie", {"apple pie", "pie of apple"}},
      {"pi?", {"pie of apple", "apple pie"}},
      {"cherry", {}},
      // Empty text: every item, as it stands.
      {"", {"green apple", "apple", "apple pie", "Apple", "pie of apple", "banana"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TStringList results;
    TStrListIncSrchThread::Match(items, QString::fromUtf8(c.text), results);
    EXPECT_EQ(textsOf(results), c.expected);
  }
  // Keheh and Farsi yeh match their Arabic forms either way.
  TStringList arabic = listOf({QStringLiteral("كيف")});
  TStringList found;
  TStrListIncSrchThread::Match(arabic, QStringLiteral("کیف"), found);
  EXPECT_EQ(found.Count(), 1);
}

TEST(StrListIncSrch, TheThreadFillsTheListAndTheObjectPicksTheItem) {
  auto* d = Create<TStrListIncSrchDlg>(nullptr);
  TStringList items;
  items.AddObject(QStringLiteral("same"), reinterpret_cast<TObject*>(intptr_t(1)));
  items.AddObject(QStringLiteral("same"), reinterpret_cast<TObject*>(intptr_t(2)));
  items.AddObject(QStringLiteral("other"), reinterpret_cast<TObject*>(intptr_t(3)));
  d->InitListSearch(items, QChar(), QStringLiteral("عنوان"));
  EXPECT_EQ(d->GetText(), QStringLiteral("عنوان"));
  EXPECT_TRUE(d->TheTimer->Enabled());
  waitIdle(d);
  ASSERT_EQ(d->lb_Res->Items()->Count(), 3) << "an empty text lists every item";
  d->lb_Res->SetItemIndex(1);
  EXPECT_EQ(d->GetResultIndex(), 1) << "the second equal string, by its object";
  d->edt_SrchStr->SetText(QStringLiteral("oth"));
  waitIdle(d);
  ASSERT_EQ(d->lb_Res->Items()->Count(), 1);
  EXPECT_EQ(d->GetResultIndex(), 2);
  // Up in the edit selects the last line and moves there.
  quint16 key = 38;
  d->edt_SrchStrKeyDown(nullptr, key, 0);
  EXPECT_EQ(key, 0);
  d->Free();
}

TEST(StrListIncSrch, OkWithoutALineKeepsTheDialogOpen) {
  TStringList items = listOf({QStringLiteral("a")});
  int index = -1;
  ModalSteps steps;
  steps
      .Then([](TCustomForm* f) {
        auto* d = dynamic_cast<TStrListIncSrchDlg*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->edt_SrchStr->GetText(), QStringLiteral("z"));
        waitIdle(d);
        EXPECT_EQ(d->lb_Res->Items()->Count(), 0);
        f->SetModalResult(mrOk);
      })
      .Answer(mrOk)
      .Then([](TCustomForm* f) { f->SetModalResult(mrCancel); });
  EXPECT_FALSE(ShowStrListIncSrch(items, index, QLatin1Char('z'), QString()));
  ASSERT_EQ(steps.Messages.size(), 1);
  EXPECT_EQ(steps.Messages[0], QString::fromUtf8(SNoResultLineSelected));
}

TEST(StrListIncSrch, ASearchableComboWithoutHandlerOpensIt) {
  InstallListSearch();
  auto* combo = Create<TComboBox_Srch>(nullptr);
  for (const char* s : {"alpha", "beta", "beta"})
    combo->Items()->Add(QString::fromLatin1(s));
  int changes = 0;
  combo->OnChange = [&changes](TObject*) { ++changes; };
  ModalSteps steps;
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TStrListIncSrchDlg*>(f);
    ASSERT_NE(d, nullptr);
    waitIdle(d);
    // The two equal texts are listed once, the first of them.
    ASSERT_EQ(d->lb_Res->Items()->Count(), 1);
    f->SetModalResult(mrOk);
  });
  QKeyEvent e(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
  QCoreApplication::sendEvent(combo, &e);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  // A dataset definition's list search does the same for its sender.
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  steps.Then([](TCustomForm* f) {
    auto* d = dynamic_cast<TStrListIncSrchDlg*>(f);
    waitIdle(d);
    d->lb_Res->SetItemIndex(0);
    f->SetModalResult(mrOk);
  });
  def->ShowListSearch(combo, QLatin1Char('a'), QString());
  EXPECT_EQ(combo->ItemIndex(), 0);
  EXPECT_EQ(changes, 2);
  def->Free();
  combo->Free();
  UninstallListSearch();
}
