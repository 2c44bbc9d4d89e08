// The comprehensive trial balance definition without a server: which parts
// a definition makes the calculator read and the select lists they give,
// the code test of a rule, the first matching rule deciding a line's pack,
// the texts of the rule list, and the stored text (defaults left out, rules
// with their own packs read back whole, foreign objects refused).
#include "accounting/balances/ui/TBLDef.h"
#include "client/ui/OrvaInstance.h"
#include "platform/rtl/DirMarks.h"

#include <gtest/gtest.h>

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

// Frees the definition at the end of the scope, also after a failed ASSERT. The arrow operator
// reaches the definition directly, while def is passed where a pointer is needed.
struct TblDefHolder {
  TTBLDef* def = Create<TTBLDef>(nullptr);
  ~TblDefHolder() { def->Free(); }
  TTBLDef* operator->() const { return def; }
};

// Part n sets bit n: bit 0 is the account, bits 1 to 5 are the details. The int result compares
// directly with the literals in the tests.
int mask(const TTBLDef& def) {
  TTBLPartMask m = 0;
  def.GetUsedParts(m);
  return m;
}

}  // namespace

TEST(TBLDef, ANewDefinitionReadsTheAccountAndDetailOne) {
  TblDefHolder d;
  EXPECT_EQ(mask(*d.def), 0b11);
  QString select, columns;
  d->GetSelectLists(select, columns);
  const QStringList items = select.split(QStringLiteral(", "));
  // The account gives 15 columns, items 0 to 14, and a detail 11, items 15 to 25, hence 26. A
  // column added to either group moves the positions tested below.
  ASSERT_EQ(items.size(), 26);
  EXPECT_EQ(items.first(), "tbl_AccKey = tr_AccKey");
  EXPECT_EQ(items.at(4), "tbl_AccOName = ac.acc_OtherName");
  EXPECT_EQ(items.at(14), "tbl_AccGovAccCode = ac.acc_GovAccCode");
  EXPECT_EQ(items.at(15), "tbl_Det1Key = tr_Det1Key");
  EXPECT_EQ(items.at(18), "tbl_Det1OName = d1.det_OtherName");
  EXPECT_EQ(items.last(), "tbl_Det1GovCode = d1.det_GovCode");
  // The column list is the aliases alone, in the same order.
  QStringList aliases;
  // The alias is what stands before " = " in each item.
  for (const QString& item : items)
    aliases << item.section(QStringLiteral(" = "), 0, 0);
  EXPECT_EQ(columns, aliases.join(QStringLiteral(", ")));
}

TEST(TBLDef, ThePartMaskFollowsThePacksAndWhatRulesTest) {
  TblDefHolder d;
  TTBLCnvPack* pack = d->CnvPack();
  // Account and detail 1 are taken by default, so both must be switched off to reach an empty
  // mask.
  pack->AccApp = taaNone;
  pack->Det1App = tdaNone;
  EXPECT_EQ(mask(*d.def), 0);
  // Filled beforehand, so the empty results prove that the call clears the lists and does not
  // merely leave them alone.
  QString select = QStringLiteral("x"), columns = QStringLiteral("x");
  d->GetSelectLists(select, columns);
  EXPECT_TRUE(select.isEmpty());
  EXPECT_TRUE(columns.isEmpty());

  // A rule that only tests detail 3 makes it read though no pack takes it.
  TTBLRule* r = d->Rules()->Add();
  // A rule's pack starts with the same defaults as the definition's. Left on, they would set bits
  // 0 and 1 and hide what the code test alone adds.
  r->CnvPack()->AccApp = taaNone;
  r->CnvPack()->Det1App = tdaNone;
  r->Det3CodePat = QStringLiteral("5%");
  EXPECT_EQ(mask(*d.def), 1 << 3);
  d->GetSelectLists(select, columns);
  EXPECT_TRUE(columns.startsWith("tbl_Det3Key, tbl_Det3Code,"));
  EXPECT_EQ(columns.split(QStringLiteral(", ")).size(), 11);

  // A second rule's pack that takes detail 5 at a level, and one testing the account.
  TTBLRule* r2 = d->Rules()->Add();
  // An end code alone already counts as testing the account, so bit 0 comes back although no pack
  // takes the account. With bit 3 from the first rule and bit 5 from this pack the mask is 1 + 8 +
  // 32 = 41.
  r2->AccEndCode = QStringLiteral("9");
  r2->CnvPack()->AccApp = taaNone;
  r2->CnvPack()->Det1App = tdaNone;
  r2->CnvPack()->Det5App = tdaLevel;
  EXPECT_EQ(mask(*d.def), 1 | 1 << 3 | 1 << 5);
}

TEST(TBLDef, CodeMatchesComparesByCodeUnitThenByPattern) {
  // An empty bound or pattern sets no condition, and those given must all hold: in the last case
  // the range fits but the pattern does not. Text order puts "1234" above its own beginning "12",
  // yet below "13", because "2" comes before "3". In a pattern % stands for any run of characters
  // and _ for exactly one, so "12_" is too short for "1234".
  struct Case {
    const char *code, *st, *end, *pat;
    bool matches;
  } cases[] = {
      {"1234", "1200", "1299", "", true},
      {"1234", "1200", "12", "", false},  // "1234" lies above "12"
      {"1234", "", "13", "", true},       // and below "13"
      {"1234", "1235", "", "", false},
      {"1234", "", "", "12%", true},
      {"1234", "", "", "12__", true},
      {"1234", "", "", "12_", false},
      {"1234", "", "", "1234", true},  // no wildcard: equal only
      {"1234", "", "", "123", false},
      {"", "1", "", "", false},  // a missing detail fails any start code
      {"", "", "", "", true},
      {"abc", "", "", "A%", false},  // case counts
      {"1234", "1200", "1299", "13%", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TTBLRule::CodeMatches(utf8(c.code), utf8(c.st), utf8(c.end), utf8(c.pat)), c.matches)
        << c.code << " " << c.st << ".." << c.end << " " << c.pat;
}

TEST(TBLDef, TheFirstMatchingRuleDecidesTheLinesPack) {
  TblDefHolder d;
  TTBLRule* first = d->Rules()->Add();
  first->AccStCode = QStringLiteral("1");
  first->AccEndCode = QStringLiteral("2");
  first->CnvPack()->AccApp = taaGeneral;
  TTBLRule* second = d->Rules()->Add();
  second->AccCodePat = QStringLiteral("1%");
  // Detail 2 must start from "50", with no other condition on it. It has to hold together with the
  // account pattern for the rule to match.
  second->SetDetCodes(2, QStringLiteral("50"), QString(), QString());
  second->CnvPack()->AccApp = taaLevel;

  // The list starts with detail 1, so detail n stands at index n - 1 and "50" is detail 2.
  const QStringList dets = {QStringLiteral("10"), QStringLiteral("50"), {}, {}, {}};
  // Both rules match 101: the first decides.
  EXPECT_EQ(d->FindCnvPack(QStringLiteral("101"), dets), first->CnvPack());
  // 3 is outside the first's range; the second needs detail 2 from 50.
  EXPECT_EQ(d->FindCnvPack(QStringLiteral("3"), dets), d->CnvPack());
  // The end code belongs to the range. The result is compared by address: FindCnvPack hands out
  // the rule's own pack, not a copy.
  EXPECT_EQ(d->FindCnvPack(QStringLiteral("2"), dets), first->CnvPack());
  // Without a wildcard the pattern now equals the account "3", and detail 2 is "50", so both
  // conditions of the second rule hold.
  second->AccCodePat = QStringLiteral("3");
  EXPECT_EQ(d->FindCnvPack(QStringLiteral("3"), dets), second->CnvPack());
  EXPECT_EQ(d->FindCnvPack(QStringLiteral("3"), {QStringLiteral("10")}), d->CnvPack());  // no detail 2
}

TEST(TBLDef, TheRuleListTexts) {
  const QString bullet = QStringLiteral(" • ");
  TTBLCnvPack pack;
  EXPECT_EQ(pack.GetContentText(), utf8("اخذ تراز از: حساب عملياتي") + bullet + utf8("تفصيلي 1 عملياتي "));
  pack.AccApp = taaLevel;
  pack.AccLevel = 3;
  // Parts that are not taken leave the text altogether, and a level number shows only for a part
  // taken at a level.
  pack.Det1App = tdaNone;
  pack.Det4App = tdaLevel;
  pack.Det4Level = 2;
  EXPECT_EQ(pack.GetContentText(), utf8("اخذ تراز از: حساب سطح 3") + bullet + utf8("تفصيلي 4 سطح 2 "));
  pack.AccApp = taaGeneral;
  pack.Det4App = tdaNone;
  EXPECT_EQ(pack.GetContentText(), utf8("اخذ تراز از: حساب کل "));
  pack.AccApp = taaNone;
  // With nothing taken, the heading is left out too.
  EXPECT_EQ(pack.GetContentText(), QString());

  TOwnedCollection<TTBLRule> rules(nullptr);
  TTBLRule* r = rules.Add();
  r->AccStCode = QStringLiteral("1");
  r->AccEndCode = QStringLiteral("2");
  EXPECT_EQ(r->GetCondText(), utf8("كد حساب از 1 تا 2"));
  // The pattern is shown in its typed form, % as * and _ as ?. The direction marks around it keep
  // it reading left to right inside the Persian text.
  r->Det2CodePat = QStringLiteral("5%_");
  EXPECT_EQ(r->GetCondText(), utf8("كد حساب از 1 تا 2") + bullet + utf8("كد تفصيلي 2 با الگوي ") + LRMChar +
                                  QChar(0x206E) + QStringLiteral("5*?") + LRMChar + RLMChar);
  // The rule's own pack was never touched, so its text is that of the defaults.
  EXPECT_EQ(r->GetContentText(), utf8("اخذ تراز از: حساب عملياتي") + bullet + utf8("تفصيلي 1 عملياتي "));
}

TEST(TBLDef, DetailChoicesOutsideOneToFiveLeaveTheResultAlone) {
  TTBLCnvPack pack;
  // Marker values: they survive the calls for 0 and 6 only if nothing is written, while the call
  // for detail 2 must replace both.
  TTBLChoice c{7, 9};
  pack.GetDetChoice(0, c);
  pack.GetDetChoice(6, c);
  EXPECT_EQ(c.App, 7);
  EXPECT_EQ(c.Level, 9);
  pack.GetDetChoice(2, c);
  EXPECT_EQ(c.App, tdaNone);
  EXPECT_EQ(c.Level, 1);
  TOwnedCollection<TTBLRule> rules(nullptr);
  TTBLRule* r = rules.Add();
  r->Det5EndCode = QStringLiteral("x");
  EXPECT_EQ(r->GetDetEndCode(5), "x");
  // Detail 6 gives an empty text and does not fall back on detail 5, which holds "x".
  EXPECT_EQ(r->GetDetEndCode(6), QString());
}

TEST(TBLDef, TheStoredTextLeavesDefaultsOutAndReadsRulesBackWhole) {
  TblDefHolder d;
  EXPECT_FALSE(d->ToDfmText().contains(QStringLiteral("AccApp")));
  d->CnvPack()->Det2App = tdaLevel;
  d->CnvPack()->Det2Level = 4;
  TTBLRule* r = d->Rules()->Add();
  // Persian digits check that text outside ASCII survives the round trip.
  r->AccStCode = utf8("۱۰");
  r->Det1CodePat = QStringLiteral("1_%");
  r->CnvPack()->AccApp = taaNone;
  r->CnvPack()->Det5App = tdaOperational;
  // A rule with one code and an untouched pack: nearly all of it is left out of the text and must
  // come back from the defaults.
  d->Rules()->Add()->Det4EndCode = QStringLiteral("z");
  const QString text = d->ToDfmText();
  EXPECT_TRUE(text.contains(QStringLiteral("Det2Level = 4"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Det1App"))) << text.toStdString();

  TblDefHolder back;
  back->ReadDfmText(text);
  EXPECT_EQ(back->CnvPack()->Det2App, tdaLevel);
  EXPECT_EQ(back->CnvPack()->Det2Level, 4);
  ASSERT_EQ(back->Rules()->Count(), 2);
  const TTBLRule* b = back->Rules()->Items(0);
  EXPECT_EQ(b->AccStCode, utf8("۱۰"));
  EXPECT_EQ(b->Det1CodePat, "1_%");
  EXPECT_EQ(b->CnvPack()->AccApp, taaNone);
  EXPECT_EQ(b->CnvPack()->Det5App, tdaOperational);
  // This was never written to the text, so reading has to start each rule's pack from the
  // defaults.
  EXPECT_EQ(b->CnvPack()->Det1App, tdaOperational);
  EXPECT_EQ(back->Rules()->Items(1)->Det4EndCode, "z");
  EXPECT_EQ(back->Rules()->Items(1)->CnvPack()->AccApp, taaOperational);
  // Writing what was read gives the same text, which also covers properties not compared one by
  // one.
  EXPECT_EQ(back->ToDfmText(), text);

  // Assign copies every part and leaves the source's objects alone.
  TblDefHolder copy;
  // Name and key are set after the text was taken. The copy's text still equals it at the end, so
  // neither is part of the stored text and Assign has to carry them separately.
  back->DefName = QStringLiteral("n");
  back->DefKey = 5;
  copy->Assign(back.def);
  EXPECT_EQ(copy->DefName, "n");
  EXPECT_EQ(copy->DefKey, 5);
  ASSERT_EQ(copy->Rules()->Count(), 2);
  // The rules must have packs of their own, since each definition is freed by its own holder.
  EXPECT_NE(copy->Rules()->Items(0)->CnvPack(), b->CnvPack());
  EXPECT_EQ(copy->Rules()->Items(0)->CnvPack()->Det5App, tdaOperational);
  EXPECT_EQ(copy->ToDfmText(), text);
}

TEST(TBLDef, ATextThatIsNotADefinitionIsRefusedAndChangesNothing) {
  TblDefHolder d;
  // Marks the content that every refused text has to leave in place.
  d->Rules()->Add()->AccStCode = QStringLiteral("keep");
  // In turn: a root of another class, a foreign object inside the definition, a rule list that is
  // cut off, and a definition that is complete but padded with 70000 spaces.
  const QString texts[] = {
      QStringLiteral("object X: TOtherDef\r\nend\r\n"),
      QStringLiteral("object TBLDef: TTBLDef\r\n  object L: TLabel\r\n  end\r\nend\r\n"),
      QStringLiteral("object TBLDef: TTBLDef\r\n  Rules = <\r\n"),
      QStringLiteral("object TBLDef: TTBLDef\r\n") + QString(70000, QLatin1Char(' ')) + QStringLiteral("end\r\n"),
  };
  for (const QString& t : texts) {
    EXPECT_THROW(d->ReadDfmText(t), EInstanceText) << t.left(60).toStdString();
    // An ASSERT, because the next line reads rule 0. The same definition takes all the texts, so
    // damage done by one would also show in the next round.
    ASSERT_EQ(d->Rules()->Count(), 1);
    EXPECT_EQ(d->Rules()->Items(0)->AccStCode, "keep");
  }
}
