// The routines the method screens share: content types by family, the
// options a line offers, the separator's description and the destination
// pick lists of dBase files and Access tables.
#include "fileio/ExpDefRoutines.h"
#include "fileio/tests/DbfFixture.h"

#include "platform/access/MdbFile.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// Keeps the order of the list, so comparing the result checks the order of the offered types as
// well as their presence.
std::vector<int> typesOf(const std::vector<std::pair<int, QString>>& list) {
  std::vector<int> out;
  for (const auto& p : list)
    out.push_back(p.first);
  return out;
}

}  // namespace

// Builds both expected lists by rule from the types 0 to 41. Types 9, 10, 11 and 22 belong to
// events only, 13 to 16 and 19 to 21 to the main family only, which leaves 38 and 35 entries.
TEST(ExpDefRoutines, EachFamilyOffersItsContentTypesWithTheVariablesLast) {
  std::vector<int> main, event;
  for (int t = 0; t <= 41; ++t) {
    const bool eventOnly = t == 9 || t == 10 || t == 11 || t == 22;
    const bool mainOnly = (t >= 13 && t <= 16) || (t >= 19 && t <= 21);
    // The variables are held back here and added after the loop, because they are offered last and
    // not in numeric order.
    if (t >= 23 && t <= 25)
      continue;
    if (!eventOnly)
      main.push_back(t);
    if (!mainOnly)
      event.push_back(t);
  }
  for (int t : {23, 24, 25}) {
    main.push_back(t);
    event.push_back(t);
  }
  EXPECT_EQ(typesOf(WExpContentTypes(false)), main);
  EXPECT_EQ(typesOf(WExpContentTypes(true)), event);
  EXPECT_EQ(WExpContentTypes(true).front().second, u8("شماره رديف"));
  EXPECT_EQ(WExpContentCaption(41), u8("نام محل جغرافيايي (پايه، تلفن و نشاني)"));
  EXPECT_EQ(SalesExpContentTypes().size(), 13u);
  // Position 11 is the content type that the sales line test below uses for its variable lines.
  EXPECT_EQ(SalesExpContentTypes()[11].second, u8("يکي از متغيرهاي روش صدور"));
}

// The options depend on the content, the chosen field, the width and the code page together, so
// each case names the combination it stands for. An integer field offers the enumeration choice
// only with a pick list, and a field not chosen yet offers nothing even though its other values
// would allow it. A width of 10 brings right alignment for text but not for a numeric column, and
// among these cases only Iran System text offers the digit inversion.
TEST(ExpDefRoutines, TheOptionsALineOffers) {
  const struct {
    const char* Name;
    int Content;
    TWExpFieldInfo Field;
    int Width;
    bool IsNum;
    int CodePage;
    TWExpLineOptions Expected;  // enum, decimals, format, right align, invert and Latin digits
  } cases[] = {
      {"an enumeration field", 17, {true, 6, false}, 0, false, 5, {true, false, false, false, false}},
      {"an integer with a pick list", 18, {true, 5, true}, 0, false, 5, {true, false, false, false, false}},
      {"an integer without one", 18, {true, 5, false}, 0, false, 5, {false, false, false, false, false}},
      {"a real number", 19, {true, 2, false}, 0, true, 1, {false, true, false, false, false}},
      {"a date field", 22, {true, 10, false}, 0, false, 0, {false, false, true, false, false}},
      {"no field chosen yet", 17, {false, 6, true}, 0, false, 5, {false, false, false, false, false}},
      {"a program variable", 23, {}, 0, false, 5, {false, true, false, false, false}},
      {"the event date", 9, {}, 0, false, 5, {false, false, true, false, false}},
      {"text of a width in Iran System", 3, {}, 10, false, 2, {false, false, false, true, true}},
      {"a numeric column in Sayeh", 1, {}, 10, true, 4, {false, false, false, false, false}},
      {"text in UTF-16", 3, {}, 10, false, 0, {false, false, false, true, false}},
  };
  // Each option is compared on its own, so a failure names both the case and the option that
  // differs.
  for (const auto& c : cases) {
    const TWExpLineOptions o = WExpTxtLineOptions(c.Content, c.Field, c.Width, c.IsNum, c.CodePage);
    EXPECT_EQ(o.EnumUnitCode, c.Expected.EnumUnitCode) << c.Name;
    EXPECT_EQ(o.DecDigits, c.Expected.DecDigits) << c.Name;
    EXPECT_EQ(o.DateTimeDurFormat, c.Expected.DateTimeDurFormat) << c.Name;
    EXPECT_EQ(o.RightAlign, c.Expected.RightAlign) << c.Name;
    EXPECT_EQ(o.InvertLatinDigits, c.Expected.InvertLatinDigits) << c.Name;
  }
}

// Nothing, a comma and a tab have wordings of their own, and other separators are shown as they
// are. The blank at the end of the first two texts is part of the expected result.
TEST(ExpDefRoutines, SeparatorDescriptions) {
  EXPECT_EQ(ExpSeparatorDesc({}), u8("بدون جداکننده "));
  EXPECT_EQ(ExpSeparatorDesc(QStringLiteral(",")), u8("جدا کننده \"کاما\" "));
  EXPECT_EQ(ExpSeparatorDesc(QStringLiteral("\t")), u8("جداکننده \"Tab\""));
  EXPECT_EQ(ExpSeparatorDesc(QStringLiteral(";;")), u8("جدا کننده \";;\""));
}

TEST(ExpDefRoutines, DestinationPickLists) {
  QVariantList values;
  QStringList names;
  DBFColumnPickList(writeDbf(dbfImage({{"NAME", 'C', 10, 0}, {"AMOUNT", 'N', 8, 0}}), QStringLiteral("cols.dbf")), 0,
                    values, names);
  // Values are column positions counted from 1, in step with the names.
  EXPECT_EQ(values, (QVariantList{1, 2}));
  EXPECT_EQ(names, (QStringList{QStringLiteral("NAME"), QStringLiteral("AMOUNT")}));
  // The same two lists are passed again, so this also shows that earlier contents are replaced and
  // not added to. A file that is not there gives a single entry with the value -1 instead of an
  // exception.
  DBFColumnPickList(testkit::tempDir() + QStringLiteral("/missing.dbf"), 0, values, names);
  EXPECT_EQ(values, QVariantList{-1});
  EXPECT_EQ(names, QStringList{u8("فاقد فيلد مقصد")});

  const QString mdb = testkit::tempDir() + QStringLiteral("/cols.mdb");
  // The name is fixed, so a file left under it is removed before a new one is created.
  QFile::remove(mdb);
  TMdbFile::Create(
      mdb, {{QStringLiteral("Foroush_Detail"), {{"Radif", TMdbType::Long, 0}, {"KalaCode", TMdbType::Text, 20}}},
            {QStringLiteral("Other"), {{"A", TMdbType::Long, 0}}}});
  EXPECT_EQ(AccessTableNames(mdb), (QStringList{QStringLiteral("Foroush_Detail"), QStringLiteral("Other")}));
  // The table is found although its name is given in lower case.
  EXPECT_EQ(AccessColumnPickList(mdb, QStringLiteral("foroush_detail")),
            (QStringList{QStringLiteral("Radif"), QStringLiteral("KalaCode")}));
  // Each refusal must open with the general sentence about reading the columns and also hold its
  // own cause: an unknown table, a file that is not there or an empty file name.
  const struct {
    QString File, Table, Message;
  } refusals[] = {
      {mdb, QStringLiteral("Nope"), u8("جدول Nope يافت نشد.")},
      {testkit::tempDir() + QStringLiteral("/none.mdb"), QStringLiteral("T"), u8("فايل Access يافت نشد.")},
      {QString(), QStringLiteral("T"), u8("نام فايل Access تعيين نشده است.")},
  };
  for (const auto& r : refusals) {
    const QString m = msgOf([&] { AccessColumnPickList(r.File, r.Table); });
    EXPECT_TRUE(m.startsWith(u8("بدست آوردن فيلدهاي جدول مقصد از فايل Access با خطا مواجه شد."))) << m.toStdString();
    EXPECT_TRUE(m.contains(r.Message)) << m.toStdString();
  }
  // Listing the tables reports the bare cause, without the general sentence in front, hence the
  // exact comparison.
  EXPECT_EQ(msgOf([] { AccessTableNames(QString()); }), u8("نام فايل Access تعيين نشده است."));
}

TEST(ExpDefRoutines, ASalesLineKeepsOnlyWhatItsContentUses) {
  // The labels are put into the message as they are, so they show which of the three inputs was
  // found missing.
  const TSalesExpLineLabels labels{u8("فيلد مقصد"), u8("فیلد مبداء"), u8("متغير روش")};
  // A variable of -1 means that none is chosen; 0 is already a valid one.
  auto line = [](int content, const char* dst, const char* field, int var) {
    TSalesExpLineValues l;
    l.ContentType = content;
    l.DstFieldName = QString::fromLatin1(dst);
    l.ContentFieldName = QString::fromLatin1(field);
    l.ContentFieldDesc = QString::fromLatin1(field);
    l.ContentExpVar = var;
    return l;
  };
  // A row number line drops both its field and variable 2, and a variable line drops the field x
  // but keeps variable 0. A destination of a single blank counts as missing, even for the content
  // type that writes nothing.
  const struct {
    const char* Name;
    TSalesExpLineValues In;
    const char* Field;  // kept afterwards
    int Var;
    const char* Missing;  // the message's field, empty when accepted
    const char* Content;
  } cases[] = {
      {"a field line switched to row number loses its field", line(0, "Radif", "str_MatCode", 2), "", -1, "", ""},
      {"a field line keeps its field", line(1, "KalaCode", "str_MatCode", -1), "str_MatCode", -1, "", ""},
      {"a field line without a field", line(1, "KalaCode", "", -1), "", -1, "فیلد مبداء", "يکي از فيلدها"},
      {"a variable line with -1", line(11, "Sarjam", "", -1), "", -1, "متغير روش", "يکي از متغيرهاي روش صدور"},
      {"a variable line keeps its variable", line(11, "Sarjam", "x", 0), "", 0, "", ""},
      {"no destination", line(12, " ", "", -1), "", -1, "فيلد مقصد", "خالي"},
  };
  for (const auto& c : cases) {
    // Works on a copy, because PrepareSalesExpLine changes the line it is given.
    TSalesExpLineValues l = c.In;
    const QString m = msgOf([&] { PrepareSalesExpLine(l, labels); });
    // An empty Missing marks a line that must be accepted; only then are the kept values compared.
    // For a refused line just the message counts.
    if (!*c.Missing) {
      EXPECT_EQ(m, QStringLiteral("<no exception>")) << c.Name;
      EXPECT_EQ(l.ContentFieldName, QString::fromLatin1(c.Field)) << c.Name;
      EXPECT_EQ(l.ContentExpVar, c.Var) << c.Name;
    } else {
      EXPECT_EQ(
          m, u8("در صورت استفاده از نوع محتواي \"%1\"، \rتعيين \"%2\" الزامي است.").arg(u8(c.Content), u8(c.Missing)))
          << c.Name;
    }
  }
}
