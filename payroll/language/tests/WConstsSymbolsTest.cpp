// Constants tables and symbol lists in their XML form: what is written
// reads back the same (and is well-formed XML to another parser), numbers
// are exact whatever the application's number format, and a symbol list
// checks its fields against the current definitions.
#include "payroll/language/WSymbols.h"
#include "payroll/language/tests/WDoubles.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryFile>

using namespace wtest;

namespace {

// xmllint's verdict on a text.
bool wellFormed(const QString& text) {
  // The file stays on disk until the function returns, because its destructor deletes it, so
  // xmllint has to finish before that.
  QTemporaryFile file;
  if (!file.open())
    return false;
  file.write(text.toUtf8());
  // Writes are buffered. Without the flush the other process could find an empty or cut-off file.
  file.flush();
  QProcess p;
  p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file.fileName()});
  // The exit code means something only after a normal exit. An xmllint that cannot start, crashes
  // or takes over ten seconds also gives false, so the calling test fails rather than skips.
  return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Swaps the shared decimal separator for the life of a scope. The old value is saved before the
// body overwrites it, and the destructor puts it back even when an ASSERT leaves the test early.
struct DecimalSeparatorScope {
  explicit DecimalSeparatorScope(QChar c) : saved(FormatSettings().DecimalSeparator) {
    FormatSettings().DecimalSeparator = c;
  }
  ~DecimalSeparatorScope() { FormatSettings().DecimalSeparator = saved; }
  QChar saved;
};

}  // namespace

TEST(WConstsXml, ConstantsRoundTripExactlyWhateverTheNumberFormat) {
  DecimalSeparatorScope slash(QLatin1Char('/'));
  TWConsts consts;
  // The name carries a quote, angle brackets and an ampersand, which have to be escaped inside an
  // attribute. The sum 0.1 + 0.2 is not the double nearest 0.3, so rounding to fewer digits on the
  // way out would show.
  consts.Add(std::make_unique<TWConst>(1, QStringLiteral("نرخ \"بيمه\" <سهم> & كارفرما"), wdtFloat, 0.1 + 0.2, 0));
  consts.Add(std::make_unique<TWConst>(2, QStringLiteral("حداقل روز"), wdtInteger, 0, 26));
  consts.Add(std::make_unique<TWConst>(3, QStringLiteral("تاريخ"), wdtDateTime, 45000.123456789012, 0));
  QString text;
  consts.SaveToXMLText(text);
  EXPECT_TRUE(text.startsWith(QLatin1String("<_VQXML>"))) << "the root's text alone";
  // Seventeen significant digits, and a point although the separator in force is a slash.
  EXPECT_TRUE(text.contains(QLatin1String("Val_D=\"0.30000000000000004\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("Val_I=\"26\"")));
  // Constants 1 and 3 have a zero integer value, and a zero is left out rather than written.
  EXPECT_FALSE(text.contains(QLatin1String("Val_I=\"0\"")));
  EXPECT_TRUE(wellFormed(text)) << text.toStdString();
  TWConsts back;
  back.LoadFromXMLText(text);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.Items(0)->Name, consts.Items(0)->Name);
  EXPECT_EQ(back.Items(0)->Val_D, 0.1 + 0.2);
  // For an integer constant the value comes from Val_I, here 26, although Val_D is 0.
  EXPECT_EQ(back.FindByNum(2)->Value(), 26);
  EXPECT_EQ(back.FindByNum(3)->Val_D, 45000.123456789012);
  // The date part drops the time of day: 45000.123... gives 45000.
  EXPECT_EQ(back.FindByNum(3)->DatePart(), 45000);
  // A table an earlier build wrote in the application's format still reads.
  back.LoadFromXMLText(QStringLiteral("<_VQXML><CONST Num=\"4\" Name=\"n\" Type=\"4\" Val_D=\"1/5\"/></_VQXML>"));
  // The slash scope is still in force here, and that is why 1/5 reads as 1.5.
  EXPECT_EQ(back.FindByNum(4)->Val_D, 1.5);
  TWConsts empty;
  // An empty table is saved as an empty text, not as an empty root. Loading an empty text in turn
  // clears the constant that back still holds.
  empty.SaveToXMLText(text);
  EXPECT_TRUE(text.isEmpty());
  back.LoadFromXMLText(QString());
  EXPECT_EQ(back.Count(), 0);
}

TEST(WConstsXml, AConstantOfAnotherTypeIsRefused) {
  for (int type : {0, 6, 9, 14})
    EXPECT_THROW(TWConst(1, QStringLiteral("x"), type, 0, 0), Exception) << type;
  TWConsts consts;
  // Loading applies the same check of the type as the constructor, so a bad row raises instead of
  // being skipped.
  EXPECT_THROW(consts.LoadFromXMLText(QStringLiteral("<_VQXML><CONST Num=\"1\" Type=\"0\" Val_D=\"1\"/></_VQXML>")),
               Exception);
}

TEST(WSymbolsXml, SymbolsRoundTripAndRefAloneIsKept) {
  TWSymbols syms;
  // Five additions make three symbols, since variable 0 is added three times. The second
  // description is longer and replaces the first, the third is shorter and does not, and the
  // changed mark set once survives the later false.
  syms.Add(wstVar, 0, false, QStringLiteral("کوتاه"));
  syms.Add(wstFix, 12, false, QStringLiteral("حقوق پايه"));
  syms.Add(wstVar, 0, true, QStringLiteral("توضيح بلندتر"));
  syms.Add(wstVar, 0, false, QStringLiteral("کم"));
  syms.Add(wstMain, 23, true, QStringLiteral("خالص"));
  ASSERT_EQ(syms.Count(), 3);
  EXPECT_EQ(syms.Items(0)->Desc, QStringLiteral("توضيح بلندتر"));
  EXPECT_TRUE(syms.Items(0)->Changed);
  syms.Ref = true;
  QString text;
  syms.SaveToXMLText(text);
  // True is written as -1 and false as 0. The unchanged symbol is personnel field 12.
  EXPECT_TRUE(text.contains(QLatin1String("Ref=\"-1\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("Changed=\"-1\"")));
  EXPECT_TRUE(text.contains(QLatin1String("Changed=\"0\"")));
  EXPECT_TRUE(wellFormed(text)) << text.toStdString();
  TWSymbols back;
  back.LoadFromXMLText(text);
  EXPECT_TRUE(back.Ref);
  ASSERT_EQ(back.Count(), 3);
  EXPECT_EQ(back.Find(wstMain, 23)->Desc, QStringLiteral("خالص"));
  EXPECT_TRUE(back.Find(wstMain, 23)->Changed);
  EXPECT_FALSE(back.Find(wstFix, 12)->Changed);

  // A program that uses nothing but REF keeps its Ref.
  TWSymbols refOnly;
  refOnly.Ref = true;
  refOnly.SaveToXMLText(text);
  EXPECT_FALSE(text.isEmpty());
  // The list still holds three symbols from the load above, so the count of 0 also shows that a
  // load replaces the old contents.
  back.LoadFromXMLText(text);
  EXPECT_TRUE(back.Ref);
  EXPECT_EQ(back.Count(), 0);
  TWSymbols none;
  none.SaveToXMLText(text);
  // With neither symbols nor Ref there is nothing to keep, and the text is empty.
  EXPECT_TRUE(text.isEmpty());
  back.LoadFromXMLText(QStringLiteral("<_VQXML Ref=\"5\"/>"));
  EXPECT_TRUE(back.Ref) << "any integer but 0 is true";
}

TEST(WSymbolsXml, TokenTexts) {
  // A variable's number splits into a letter and a digit: 37 is 3 * 10 + 7, so the fourth letter
  // and 7 make D7, and 259 makes Z9. Numbers outside 0 to 259 give an empty text.
  const struct {
    int tag, num;
    const char* text;
  } cases[] = {{wstConst, 3, "TC3"},     {wstFix, 12, "FI12"},    {wstWR, 10, "WR10"},   {wstMain, 23, "MA23"},
               {wstMainOther, 1, "OM1"}, {wstMainDiff, 2, "DM2"}, {wstMainNM, 4, "NM4"}, {wstTrans, 23, "TR23"},
               {wstVar, 0, "A0"},        {wstVar, 259, "Z9"},     {wstVar, 37, "D7"},    {wstVar, 260, ""},
               {wstVar, -1, ""}};
  for (const auto& c : cases) {
    TWSymbol s;
    s.Tag = c.tag;
    s.Num = c.num;
    EXPECT_EQ(s.GetTokenText(), QString::fromLatin1(c.text)) << c.tag << " " << c.num;
  }
}

TEST(WSymbolsXml, ValidationFollowsTheCurrentDefinitions) {
  TTables tables;
  // No rows are given and nothing is loaded; the definitions are added by hand below. The main
  // manager keeps pointers to the first two, so it is declared after them.
  TMemFieldMngr fix(WFixFieldDefClass, tables), wr(WWRFieldDefClass, tables), trans(WTransFieldDefClass, tables);
  TMemFieldMngr main(WMainFieldDefClass, tables, &fix, &wr);
  // Key and number are made equal, so a lookup by either finds the field. The lookups are rebuilt
  // after each addition, as the field has to be findable at once.
  auto add = [](TMemFieldMngr& m, std::unique_ptr<TWFieldDef> d, int num, int type) {
    d->Key = num;
    d->Num = num;
    d->DataType = type;
    m.Add(std::move(d));
    m.RebuildLookups();
  };
  add(fix, std::make_unique<TWFixFieldDef>(&fix), 1, wdtAmount);
  add(fix, std::make_unique<TWFixFieldDef>(&fix), 2, wdtText);
  auto ref = std::make_unique<TWMainFieldDef>(&main);
  // A reference kind makes field 12 a referenced one. Field 13 is left without it, as the ordinary
  // field to compare with.
  ref->RefKind = 1;
  add(main, std::move(ref), 12, wdtAmount);
  add(main, std::make_unique<TWMainFieldDef>(&main), 13, wdtAmount);
  add(trans, std::make_unique<TWTransFieldDef>(&trans), 5, wdtInteger);
  auto text = [](std::initializer_list<std::tuple<int, int, bool>> syms) {
    TWSymbols s;
    for (const auto& [tag, num, changed] : syms)
      s.Add(tag, num, changed, QString());
    QString out;
    s.SaveToXMLText(out);
    return out;
  };
  // Constant 99 passes although no constants table is handed over. Writing field 12 is refused
  // through its own column set unless referenced writes are allowed, but accepted through the
  // other set.
  const struct {
    const char* what;
    QString symbols;
    bool refWrites, valid;
  } cases[] = {
      {"an empty text", QString(), false, true},
      {"fields that exist",
       text({{wstFix, 1, false}, {wstMain, 13, true}, {wstTrans, 5, false}, {wstConst, 99, false}}), false, true},
      {"a field since deleted", text({{wstFix, 3, false}}), false, false},
      {"a field now of text", text({{wstFix, 2, false}}), false, false},
      {"a monthly variable never defined", text({{wstWR, 1, false}}), false, false},
      {"a written field now referenced", text({{wstMain, 12, true}}), false, false},
      {"the same with referenced writes allowed", text({{wstMain, 12, true}}), true, true},
      {"a referenced field only read", text({{wstMain, 12, false}}), false, true},
      {"another column set of it written", text({{wstMainOther, 12, true}}), false, true},
  };
  // The managers go in as events, main, monthly, personnel. All four have one type here, so a
  // swapped pair would still compile.
  for (const auto& c : cases)
    EXPECT_EQ(TWSymbols::ValidateSymbols(c.symbols, c.refWrites, &trans, &main, &wr, &fix), c.valid) << c.what;
}
