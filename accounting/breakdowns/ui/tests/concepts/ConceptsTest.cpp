// The concept definitions: patterns matched first in list order, the menu
// captions, and the stored instance saved by one client and read by
// another through the server on both backends and both roads; the server
// refuses what it cannot read and keeps one instance of the class.
#include "client/TBLCptDef.h"
#include "client/tests/AccAppServerFixture.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QDebug>

namespace {

// Exercises concept definitions first in memory, then through the server. The helpers build one
// shared set of definitions, and the concept numbers expected later come from it. The plain tests
// look up codes by pattern, caption menus from the result and parse the stored text form. The
// served tests assign that set to a client's own copy and save it. Another client sees a saved
// change only after reloading, and direct SQL on the instance table checks or disturbs what is
// stored.
template <class T>
using OwnedDef = std::unique_ptr<T, void (*)(T*)>;
// Created with a null owner, so the pointer's deleter is what releases it, through Free rather
// than delete.
OwnedDef<TTBLCptDef> fresh() {
  return OwnedDef<TTBLCptDef>(Create<TTBLCptDef>(nullptr), [](TTBLCptDef* d) { d->Free(); });
}

void addConcept(TTBLCpts* list, int num, const char* desc) {
  TTBLCpt* c = list->Add();
  c->Num = num;
  c->Desc = u(desc);
}
// Patterns are appended, so the order of calls is the order of matching. Each pair is a level and
// a concept number: {{2, 7}, {4, 7}} puts concept 7 on levels 2 and 4 and leaves the other levels
// unset.
TTBLDetCptPat* detPat(TTBLCptDef* d, const char* pat, std::initializer_list<std::pair<int, int>> levels) {
  TTBLDetCptPat* p = d->DetCptPats()->Add();
  p->Pat = u(pat);
  for (auto [level, num] : levels)
    p->SetCptNum(level, num);
  return p;
}
void govPat(TTBLGovCodeCptPats* list, const char* pat, int num) {
  TTBLGovCodeCptPat* p = list->Add();
  p->Pat = u(pat);
  p->CptNum = num;
}

// The definitions of the tests: 1* (level 2 person, level 4 person), then
// 11* (level 2 project).
OwnedDef<TTBLCptDef> sample() {
  auto d = fresh();
  addConcept(d->DetCpts(), 7, "شخص");
  addConcept(d->DetCpts(), 8, "پروژه");
  // The order of these two matters: 1103 fits both patterns and must get concept 7 from 1*, so
  // swapping them would change the expected results below.
  detPat(d.get(), "1*", {{2, 7}, {4, 7}});
  detPat(d.get(), "11*", {{2, 8}});
  addConcept(d->GovCodeCpts(), 3, "کد ملي");
  // Placed first on purpose: if an empty pattern matched, lookups would give 9 instead of 3 for
  // 1103 or 0 for 110.
  govPat(d->GovCodeCptPats(), "", 9);
  govPat(d->GovCodeCptPats(), "11??", 3);
  addConcept(d->GovDescCpts(), 5, "شرح");
  govPat(d->GovDescCptPats(), "2*", 5);
  return d;
}

}  // namespace

TEST(Concepts, TheFirstMatchingPatternDecides) {
  auto d = sample();
  struct Case {
    const char* code;
    int govCode, detLevelOf7, detLevelOf8;
  } cases[] = {
      {"1103", 3, 2, 0},                                  // 1* before 11*: concept 7 on levels 2 and 4
      {"110", 0, 2, 0},                                   // 11?? needs four characters
      {"11034", 0, 2, 0}, {"2", 0, 0, 0}, {"", 0, 0, 0},  // an empty pattern never matches, an empty code neither
  };
  for (const Case& c : cases) {
    EXPECT_EQ(d->GovCodeCptPats()->GetCptNumFor(u(c.code)), c.govCode) << c.code;
    // This lookup runs from concept to level. For 1103 the deciding pattern holds concept 7 on
    // levels 2 and 4, and the lower level, 2, is returned; 0 means the concept is on no level of
    // that pattern.
    EXPECT_EQ(d->DetCptPats()->GetDetLevelFor(u(c.code), 7), c.detLevelOf7) << c.code;
    EXPECT_EQ(d->DetCptPats()->GetDetLevelFor(u(c.code), 8), c.detLevelOf8) << c.code;
  }
  EXPECT_EQ(d->GovDescCptPats()->GetCptNumFor(u("21")), 5);
  // The search goes by Num, not by position: 8 is the second item of the list, and a number that
  // is not there gives null.
  EXPECT_EQ(d->DetCpts()->FindByNum(8)->Desc, u("پروژه"));
  EXPECT_EQ(d->DetCpts()->FindByNum(9), nullptr);
  TTBLDetCptPat* p = d->DetCptPats()->GetItem(0);
  EXPECT_EQ(p->GetCptNum(6), 0);
  // A write to level 0 must be dropped, not spill into a neighbouring level. The item is 1*, which
  // sets only levels 2 and 4, so CptNum1 has to stay 0.
  p->SetCptNum(0, 4);
  EXPECT_EQ(p->CptNum1, 0);
}

TEST(Concepts, MenusAreCaptionedWithTheAccountsConcepts) {
  auto d = sample();
  auto* menu = Create<TPopupMenu>(nullptr);
  auto add = [](TMenuItem* parent, const char* name, int tag) {
    auto* i = Create<TMenuItem>(parent->Owner());
    i->SetName(QString::fromLatin1(name));
    i->Tag = tag;
    parent->Add(i);
    return i;
  };
  TMenuItem* group = add(menu->Items(), "mi_Breakdowns", 0);
  TMenuItem* totals2 = add(group, "mi_AccDet_2", 0);
  // The upper-case name shows that items are recognised without regard to case. The tags here are
  // all 0, so the level comes from the digit at the end of the name.
  TMenuItem* grouped2 = add(group, "MI_ACCTRANSDET_2", 0);
  TMenuItem* totals3 = add(group, "mi_AccDet_3", 0);
  TMenuItem* other = add(menu->Items(), "mi_Other", 0);
  other->SetCaption(QStringLiteral("x"));
  // 1201 fits 1* but not 11*, so level 2 is captioned with concept 7. Level 3 has no concept there
  // and falls back to the plain numbered wording.
  TTBLCptDef::CaptionBreakdownMenu(d.get(), u("1201"), menu);
  EXPECT_EQ(totals2->Caption(), u("تفكيك حساب به شخص (تفصيلي 2 - سرجمع)"));
  EXPECT_EQ(grouped2->Caption(), u("تفكيك حساب به شخص (تفصيلي 2 - گروهبندي شده)"));
  EXPECT_EQ(totals3->Caption(), u("تفكيك حساب به تفصيلي 3 (سرجمع)"));
  EXPECT_EQ(other->Caption(), QStringLiteral("x"));
  // Another account: nothing of the first stays.
  TTBLCptDef::CaptionBreakdownMenu(d.get(), u("2"), menu);
  EXPECT_EQ(totals2->Caption(), u("تفكيك حساب به تفصيلي 2 (سرجمع)"));

  // In the submenu the level comes from the tag, since the names a, b and c say nothing about it.
  // An item with tag 0 is left untouched.
  TMenuItem* sub = add(menu->Items(), "mi_Levels", 0);
  TMenuItem* l2 = add(sub, "a", 2);
  TMenuItem* l4 = add(sub, "b", 4);
  TMenuItem* l0 = add(sub, "c", 0);
  l0->SetCaption(QStringLiteral("keep"));
  TTBLCptDef::CaptionBreakdownSubMenu(d.get(), u("1103"), sub);
  // 1* comes first: its concept, not 11*'s.
  EXPECT_EQ(l2->Caption(), u("شخص (تفصيلي 2)"));
  EXPECT_EQ(l4->Caption(), u("شخص (تفصيلي 4)"));
  TTBLCptDef::CaptionBreakdownSubMenu(d.get(), u("2"), sub);
  EXPECT_EQ(l2->Caption(), u("تفصيلي 2"));
  EXPECT_EQ(l0->Caption(), QStringLiteral("keep"));
  menu->Free();
}

TEST(Concepts, TheLeastStoredFormStillLoads) {
  auto d = sample();
  // The definition starts out filled by sample(), and the text does not mention the detail
  // patterns at all. Their count of 0 afterwards shows that reading replaces the old contents
  // instead of merging into them.
  ReadTBLCptDefText(QStringLiteral("object TBLCptDef: TTBLCptDef\n"
                                   "  GovCodeCpts = <\n    item\n      Num = 3\n      Desc = 'gov'\n    end>\n"
                                   "  DetCpts = <>\n"
                                   "end\n"),
                    d.get());
  ASSERT_EQ(d->GovCodeCpts()->Count(), 1);
  EXPECT_EQ(d->GovCodeCpts()->GetItem(0)->Desc, QStringLiteral("gov"));
  EXPECT_EQ(d->DetCptPats()->Count(), 0);
  // Another class, a nested object or an unknown property is refused and
  // changes nothing.
  for (const char* bad : {"object X: TATTagsDef\nend\n", "object X: TTBLCptDef\n  object Y: TTBLCptDef\n  end\nend\n",
                          "object X: TTBLCptDef\n  Surprise = 1\nend\n", "object X: TTBLCptDef\n  DetCpts = <\n"}) {
    // The last text breaks off inside a list, so it fails only after a valid beginning.
    EXPECT_ANY_THROW(ReadTBLCptDefText(QString::fromLatin1(bad), d.get())) << bad;
    EXPECT_EQ(d->GovCodeCpts()->Count(), 1) << bad;
  }
}

class ConceptsServed : public AccAppServerTest {
 protected:
  // Counts in the table itself, joined to the class name so that instances of other classes don't
  // disturb the result.
  int instances() {
    return conn
        ->scalar(QStringLiteral("select count(*) from _orva_Instances inner join _orva_Classes on ins_ClassKey = "
                                "cls_Key where cls_Name = 'TTBLCptDef'"))
        .toInt();
  }
};

TEST_P(ConceptsServed, SavedByOneClientReadByAnother) {
  // Finding nothing stored counts as a successful reload, not as a failure.
  ASSERT_TRUE(app->TBLCptDef()->Reload(*app));
  EXPECT_EQ(app->TBLCptDef()->DetCpts()->Count(), 0) << "nothing stored: empty lists";
  auto d = sample();
  app->TBLCptDef()->Assign(d.get());
  app->TBLCptDef()->Save(*app);
  EXPECT_EQ(instances(), 1);
  EXPECT_EQ(conn->scalar(QStringLiteral("select ins_Name from _orva_Instances inner join _orva_Classes on "
                                        "ins_ClassKey = cls_Key where cls_Name = 'TTBLCptDef'"))
                .toString(),
            QString::fromLatin1(STBLCptDefInstanceName));

  TTestAccApp* other = second();
  ASSERT_TRUE(other->ReloadTBLCptDef());
  EXPECT_EQ(other->TBLCptDef()->DetCptPats()->GetDetLevelFor(u("1103"), 7), 2);
  EXPECT_EQ(other->TBLCptDef()->GovCodeCptPats()->GetCptNumFor(u("1103")), 3);
  EXPECT_EQ(other->TBLCptDef()->GovDescCpts()->GetItem(0)->Desc, u("شرح"));

  // The other client saves again: the same row is updated.
  other->TBLCptDef()->DetCpts()->GetItem(0)->Desc = u("شخص حقيقي");
  other->TBLCptDef()->Save(*other);
  EXPECT_EQ(instances(), 1);
  ASSERT_TRUE(app->ReloadTBLCptDef());
  EXPECT_EQ(app->TBLCptDef()->DetCpts()->GetItem(0)->Desc, u("شخص حقيقي"));

  // Two clients that both found nothing and insert: the server keeps one
  // instance, holding the later text.
  conn->execute(
      QStringLiteral("delete from _orva_Instances where ins_ClassKey in (select cls_Key from "
                     "_orva_Classes where cls_Name = 'TTBLCptDef')"));
  // The two texts differ in size, one detail concept against two, so the count of 2 at the end
  // tells which insert won.
  auto a = fresh(), b = sample();
  addConcept(a->DetCpts(), 1, "first");
  app->InsertInstance(0, QString::fromLatin1(STBLCptDefInstanceName), QString::fromLatin1(STBLCptDefClassName),
                      a->WriteText(), 0, 0);
  other->InsertInstance(0, QString::fromLatin1(STBLCptDefInstanceName), QString::fromLatin1(STBLCptDefClassName),
                        b->WriteText(), 0, 0);
  EXPECT_EQ(instances(), 1);
  ASSERT_TRUE(app->ReloadTBLCptDef());
  EXPECT_EQ(app->TBLCptDef()->DetCpts()->Count(), 2);
}

TEST_P(ConceptsServed, ADamagedStoredTextKeepsTheListsInUse) {
  auto d = sample();
  app->TBLCptDef()->Assign(d.get());
  app->TBLCptDef()->Save(*app);
  // Written by SQL because the server refuses to store a text it cannot read.
  conn->execute(
      QStringLiteral("update _orva_Instances set ins_Dfm = 'object X: TTBLCptDef\n  DetCpts = <' where "
                     "ins_ClassKey in (select cls_Key from _orva_Classes where cls_Name = 'TTBLCptDef')"));
  {
    ModalSteps steps;
    // The answer must be queued before the reload, which shows its message while it runs.
    steps.Answer(mrOk);
    EXPECT_FALSE(app->ReloadTBLCptDef());
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_TRUE(steps.Messages[0].contains(QString::fromLatin1(STBLCptDefInstanceName)));
  }
  EXPECT_FALSE(app->TBLCptDef()->ReadFailure().isEmpty());
  EXPECT_EQ(app->TBLCptDef()->DetCpts()->Count(), 2) << "the lists in use stay";
  // The same unreadable text again: no second message.
  ModalSteps quiet;
  // The reload still returns false; only the message is held back, so a caller can rely on the
  // result.
  EXPECT_FALSE(app->ReloadTBLCptDef());
  EXPECT_TRUE(quiet.Messages.isEmpty());
}

TEST_P(ConceptsServed, TheServerRefusesWhatItCannotReadAndWithoutTheRight) {
  const QString name = QString::fromLatin1(STBLCptDefInstanceName), cls = QString::fromLatin1(STBLCptDefClassName);
  for (const char* bad :
       {"object X: TATTagsDef\nend\n", "object X: TTBLCptDef\n  object Y: TButton\n  end\nend\n", "not a text"})
    EXPECT_ANY_THROW(app->InsertInstance(0, name, cls, QString::fromLatin1(bad), 0, 0)) << bad;
  // No refused insert left a row behind, so the insert below creates the one whose key the updates
  // use.
  EXPECT_EQ(instances(), 0);
  auto d = sample();
  const int key = app->InsertInstance(0, name, cls, d->WriteText(), 0, 0);
  EXPECT_ANY_THROW(app->UpdateInstance(key, 0, QStringLiteral("object X: TTBLCptDef\n  Bad = 1\nend\n"), 0, name));
  // A text longer than 60000 characters is not stored.
  auto big = fresh();
  // Each description has 26 characters, so 3000 of them make 78000 before any property names are
  // added, well over the limit.
  for (int i = 0; i < 3000; ++i)
    addConcept(big->DetCpts(), i + 1, "a rather long concept name");
  ASSERT_GT(big->WriteText().size(), 60000);
  EXPECT_ANY_THROW(app->UpdateInstance(key, 0, big->WriteText(), 0, name));
  ASSERT_TRUE(app->ReloadTBLCptDef());
  // Two concepts are those of sample(): neither refused update replaced the stored text.
  EXPECT_EQ(app->TBLCptDef()->DetCpts()->Count(), 2);
  // Without facility 1241 nothing is written.
  withoutFacilities({1241});
  EXPECT_ANY_THROW(app->TBLCptDef()->Save(*app));
}

VIVUR_ACC_ROADS(ConceptsServed);
