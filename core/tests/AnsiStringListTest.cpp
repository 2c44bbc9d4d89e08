/*
 * Checks a list of byte strings with attached objects: splitting and joining text, editing and
 * index errors, growth, sorting, file and stream loading, and streaming as a form property. Each
 * test builds its own lists, so none depends on another having run; the file test writes into the
 * test kit's temporary directory. Contents are mostly compared whole, through a helper that copies
 * the list out. For form streaming, a capturing filer keeps the reader and writer a list hands
 * over, and the test then calls them itself.
 */
#include "core/AnsiStringList.h"

#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

namespace {

QList<QByteArray> items(const TAnsiStringList& l) {
  QList<QByteArray> out;
  for (int i = 0; i < l.Count(); ++i)
    out << l[i];
  return out;
}

TEST(AnsiStringListTest, TextSplitting) {
  // CR LF, CR and LF each end a line, also mixed in one text. A terminator at the end opens no
  // further line, so "\r\n" is one empty line and "" is none. The seven-byte text has a NUL after
  // "ab", where splitting stops.
  struct Case {
    QByteArray text;
    QList<QByteArray> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\n", {"a", ""}},
      {"", {}},
      {"\r\n", {""}},
      {QByteArray("ab\0cd\r\n", 7), {"ab"}},
      {"\xC7\xED\r\n\xDD", {"\xC7\xED", "\xDD"}},
  };
  TAnsiStringList l;
  for (const Case& c : cases) {
    l.SetTextStr(c.text);
    // Shown as hex on failure, since some texts hold a NUL or bytes that are not UTF-8.
    EXPECT_EQ(items(l), c.lines) << c.text.toHex().constData();
  }
  l.SetText("x\ny");
  // Joining writes CR LF after every line, the last included, whatever the source used: six bytes
  // here.
  EXPECT_EQ(l.GetTextStr(), QByteArray("x\r\ny\r\n"));
  EXPECT_EQ(qstrlen(l.GetText().constData()), 6u);
  l.Clear();
  EXPECT_EQ(l.GetTextStr(), QByteArray());
}

TEST(AnsiStringListTest, EditingAndIndexErrors) {
  TAnsiStringList l;
  TObject o1, o2;
  EXPECT_EQ(l.Add("one"), 0);
  EXPECT_EQ(l.AddObject("two", &o1), 1);
  l.Insert(0, "zero");
  l.InsertObject(3, "three", &o2);
  EXPECT_EQ(items(l), (QList<QByteArray>{"zero", "one", "two", "three"}));
  EXPECT_EQ(l.GetObject(2), &o1);
  EXPECT_EQ(l.IndexOfObject(&o2), 3);
  // A null object matches the first item that carries none.
  EXPECT_EQ(l.IndexOfObject(nullptr), 0);
  // The target index counts after the item is taken out, so "zero" ends last and "two" moves down
  // to 1 with its object.
  l.Move(0, 3);
  EXPECT_EQ(items(l), (QList<QByteArray>{"one", "two", "three", "zero"}));
  EXPECT_EQ(l.GetObject(1), &o1);
  l.Exchange(1, 2);
  EXPECT_EQ(l.GetObject(2), &o1);
  l.Put(0, "ONE");
  l.PutObject(0, &o2);
  l.Delete(3);
  EXPECT_EQ(items(l), (QList<QByteArray>{"ONE", "three", "two"}));
  // Gives the empty text when nothing is raised, so a missing exception fails the comparison.
  auto message = [&](const std::function<void()>& f) {
    try {
      f();
    } catch (const EStringListError& e) {
      return e.Message;
    }
    return QString();
  };
  EXPECT_EQ(message([&] { l.Get(3); }), QStringLiteral("List index out of bounds (3)"));
  EXPECT_EQ(message([&] { l.GetObject(-1); }), QStringLiteral("List index out of bounds (-1)"));
  EXPECT_EQ(message([&] { l.Put(5, "x"); }), QStringLiteral("List index out of bounds (5)"));
  EXPECT_EQ(message([&] { l.Delete(3); }), QStringLiteral("List index out of bounds (3)"));
  EXPECT_EQ(message([&] { l.Exchange(7, 9); }), QStringLiteral("List index out of bounds (7)"));
  // The first index is checked before the second: the call above names 7, and 9 is named only once
  // the first is valid.
  EXPECT_EQ(message([&] { l.Exchange(0, 9); }), QStringLiteral("List index out of bounds (9)"));
  // Insert takes an index equal to Count, as the insert at 3 below shows; Move does not.
  EXPECT_EQ(message([&] { l.Insert(4, "x"); }), QStringLiteral("List index out of bounds (4)"));
  EXPECT_EQ(message([&] { l.Move(0, 3); }), QStringLiteral("List index out of bounds (3)"));
  // A capacity below the three items held is refused rather than cutting the list.
  EXPECT_EQ(message([&] { l.SetCapacity(2); }), QStringLiteral("List capacity out of bounds (2)"));
  EXPECT_EQ(message([&] { l.SetCapacity(134217728); }), QStringLiteral("List capacity out of bounds (134217728)"));
  EXPECT_EQ(items(l), (QList<QByteArray>{"ONE", "three", "two"}));  // nothing lost
  l.Insert(3, "end");
  EXPECT_EQ(l.Count(), 4);
}

TEST(AnsiStringListTest, CapacityGrowth) {
  TAnsiStringList l;
  QList<int> caps;
  for (int i = 0; i < 120; ++i) {
    l.Add("x");
    if (caps.isEmpty() || caps.last() != l.GetCapacity())
      caps << l.GetCapacity();
  }
  // Steps of 4 up to 12, then of 16 up to 76, then a quarter of the capacity rounded down: 76 + 19
  // = 95, 95 + 23 = 118, 118 + 29 = 147.
  EXPECT_EQ(caps, (QList<int>{4, 8, 12, 28, 44, 60, 76, 95, 118, 147}));
  l.Clear();
  EXPECT_EQ(l.GetCapacity(), 0);
  l.SetCapacity(10);
  EXPECT_EQ(l.GetCapacity(), 10);
}

TEST(AnsiStringListTest, SearchAndSort) {
  TAnsiStringList l;
  TObject a, b;
  l.SetTextStr("pear\r\nApple\r\nfig\r\napple\r\nBanana\r\n");
  l.PutObject(1, &a);
  l.PutObject(3, &b);
  // Case is ignored and the first match wins: "Apple" at 1, not "apple" at 3.
  EXPECT_EQ(l.IndexOf("APPLE"), 1);
  EXPECT_EQ(l.IndexOf("kiwi"), -1);
  EXPECT_EQ(l.CompareStrings("abc", "ABC"), 0);
  EXPECT_EQ(l.CompareStrings("abc", "abd"), -1);
  EXPECT_EQ(l.CompareStrings("b", "A"), 1);
  // "Apple" and "apple" compare equal, so either may come first; the checks below leave their
  // order open.
  l.Sort();
  ASSERT_EQ(l.Count(), 5);
  EXPECT_EQ(l[2], QByteArray("Banana"));
  EXPECT_EQ(l[3], QByteArray("fig"));
  EXPECT_EQ(l[4], QByteArray("pear"));
  // Objects travel with their strings.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(l.GetObject(i), l[i] == "Apple" ? &a : &b);
  int index = -1;
  EXPECT_TRUE(l.Find("FIG", index));
  EXPECT_EQ(index, 3);
  // A failed Find still sets the index where the text would go: 4 puts "grape" between "fig" and
  // "pear", and 5 is past the end.
  EXPECT_FALSE(l.Find("grape", index));
  EXPECT_EQ(index, 4);
  EXPECT_FALSE(l.Find("zzz", index));
  EXPECT_EQ(index, 5);
  // A custom order: by length, longest first.
  l.CustomSort([](TAnsiStringList& list, int i, int j) { return int(list[j].size() - list[i].size()); });
  EXPECT_EQ(l[0], QByteArray("Banana"));
  EXPECT_EQ(l[4], QByteArray("fig"));
  // Larger sorts agree with a plain ordering.
  TAnsiStringList big;
  // Zero-padded to four digits, so that byte order is also number order.
  for (int i = 0; i < 500; ++i)
    big.Add(QByteArray::number((i * 7919) % 1000).rightJustified(4, '0'));
  big.Sort();
  for (int i = 1; i < big.Count(); ++i)
    ASSERT_LE(big[i - 1], big[i]) << i;
}

TEST(AnsiStringListTest, FilesStreamsAndCopies) {
  const QString name = testkit::tempDir() + QStringLiteral("/lines.txt");
  TAnsiStringList l;
  l.SetTextStr(QByteArray("\xC7\xE1\xDD\r\n\r\nplain \xFF\r\n"));
  l.SaveToFile(name);
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\xC7\xE1\xDD\r\n\r\nplain \xFF\r\n"));  // no byte-order mark
  TAnsiStringList back;
  // Loading must replace this line, not append to it.
  back.Add("old");
  back.LoadFromFile(name);
  EXPECT_TRUE(back.Equals(l));
  back.Put(2, "plain \xFE");
  EXPECT_FALSE(back.Equals(l));
  EXPECT_THROW(back.LoadFromFile(name + QStringLiteral(".none")), EInOutError);
  EXPECT_EQ(back.Count(), 3);  // a failed load keeps the list
  QBuffer buf;
  buf.setData("skip\r\nrest\r\nmore");
  buf.open(QIODevice::ReadOnly);
  // Six bytes skip "skip" and its CR LF: loading starts at the stream's position, not its
  // beginning.
  buf.seek(6);
  back.LoadFromStream(buf);
  EXPECT_EQ(items(back), (QList<QByteArray>{"rest", "more"}));
  TAnsiStringList copy;
  copy.Add("x");
  copy.Assign(&l);
  EXPECT_TRUE(copy.Equals(l));
  // Appending a list to itself must add only the three lines it held at the start.
  copy.AddStrings(copy);
  EXPECT_EQ(copy.Count(), 6);
}

}  // namespace

#include "platform/ui/DfmText.h"
#include "platform/ui/Graphics.h"

namespace {

// Streams nothing itself. The captured functions work on the list that defined them, so that list
// must still exist when they are called.
struct CapturingFiler : TFiler {
  QString name;
  std::function<void(const TDfmValue&)> read;
  std::function<TDfmValue()> write;
  bool hasData = false;
  void DefineProperty(const QString& n, const std::function<void(const TDfmValue&)>& r,
                      const std::function<TDfmValue()>& w, bool h) override {
    name = n, read = r, write = w, hasData = h;
  }
};

TEST(AnsiStringListTest, StreamsAsStringsProperty) {
  TAnsiStringList l;
  l.SetTextStr("\xD4\xD1\xDF\xCA\r\nplain\r\n");  // "شركت" in code page 1256
  CapturingFiler f;
  l.DefineProperties(f);
  EXPECT_EQ(f.name, QStringLiteral("Strings"));
  EXPECT_TRUE(f.hasData);
  // One entry for each line, decoded from the code page to Unicode; reading turns it back into the
  // same bytes.
  const TDfmValue v = f.write();
  ASSERT_EQ(v.ListItems.size(), 2u);
  EXPECT_EQ(v.ListItems[0].Str, QStringLiteral("شركت"));
  TAnsiStringList back;
  CapturingFiler g;
  back.DefineProperties(g);
  EXPECT_FALSE(g.hasData);  // empty, no ancestor
  g.read(v);
  EXPECT_TRUE(back.Equals(l));
  // A value that is not a list is refused. The list must stay as it was, because it serves below
  // as an ancestor equal to the first list.
  EXPECT_THROW(g.read(TDfmValue::integer(1)), EReadError);
  // Against an ancestor: written only when it differs or is another class.
  CapturingFiler h;
  h.Ancestor = &back;
  l.DefineProperties(h);
  EXPECT_FALSE(h.hasData);
  back.Put(1, "other");
  l.DefineProperties(h);
  EXPECT_TRUE(h.hasData);
  TStrings wide;
  h.Ancestor = &wide;
  TAnsiStringList empty;
  // Empty lists write nothing without an ancestor, but one of another class makes even an empty
  // list be written.
  empty.DefineProperties(h);
  EXPECT_TRUE(h.hasData);
}

TEST(AnsiStringListTest, AssignFromOtherClassesFails) {
  TAnsiStringList l;
  l.Add("keep");
  TStrings wide;
  try {
    l.Assign(&wide);
    // Reached only when Assign raises nothing.
    ADD_FAILURE();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, QStringLiteral("Cannot assign a TStrings to a TAnsiStringList"));
  }
  EXPECT_EQ(l.Count(), 1);
  // Assigning a list to itself must not clear it before copying.
  l.Assign(&l);
  EXPECT_EQ(l.Count(), 1);
}

}  // namespace
