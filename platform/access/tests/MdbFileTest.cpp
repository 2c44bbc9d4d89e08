// Files made and changed by the Access layer, read back by it and by the
// mdbtools programs; damaged, foreign and locked files refused.
#include "platform/access/MdbFile.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <cstring>
#include <QtEndian>

// Readable values in failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QVariant& v, std::ostream* os) { *os << v.typeName() << ' ' << v.toString().toStdString(); }

namespace {

using Type = TMdbType;

// The columns of the tax authority's seasonal sales table that the tests use.
const TMdbTableSpec kSeasonal{QStringLiteral("Foroush_Detail"),
                              {{"Radif", Type::Long, 0},
                               {"KalaKhadamatName", Type::Text, 255},
                               {"KalaCode", Type::Text, 20},
                               {"KharidarLastNameSherkatName", Type::Text, 100},
                               {"KharidarAddress", Type::Memo, 0},
                               {"StateCode", Type::Integer, 0},
                               {"BargashtType", Type::Byte, 0},
                               {"Price", Type::Double, 0},
                               {"MaliatArzeshAfzoodeh", Type::Currency, 0},
                               {"Tarikh", Type::DateTime, 0},
                               {"Sarjam", Type::Bool, 0}}};

TMdbRow seasonalRow(int radif) {
  return {radif,
          QStringLiteral("کالای شماره %1").arg(radif),
          QStringLiteral("K-%1").arg(radif),
          radif % 2 ? QStringLiteral("شرکت آرین") : QStringLiteral("Parsian Co"),
          // Long addresses go to long-value pages: one row of one, and a chain.
          QStringLiteral("تهران، خیابان %1").arg(radif) +
              QStringLiteral(" پلاک ۱۲").repeated(radif == 2 ? 400 : radif == 4 ? 100 : 0),
          radif + 10,
          radif % 3,
          125000.0 * radif,
          qlonglong(radif) * 1234567,  // ten-thousandths: 123.4567 per row number
          QDateTime(QDate(2024, 3, 1).addDays(radif - 1), QTime(10, 30, 15), Qt::UTC),
          radif % 2 == 0};
}

class MdbFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path(const QString& name = QStringLiteral("sales.mdb")) const { return dir.filePath(name); }

  QString seasonalFile(int rows) {
    const QString p = path();
    TMdbFile::Create(p, {kSeasonal});
    TMdbFile f(p, TMdbFile::TMode::Write);
    std::vector<TMdbRow> all;
    for (int r = 1; r <= rows; ++r)
      all.push_back(seasonalRow(r));
    f.AppendRows(kSeasonal.Name, all);
    return p;
  }

  static QByteArray fileBytes(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void setBytes(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
  }
};

std::vector<int> radifs(TMdbFile& f) {
  std::vector<int> out;
  for (const TMdbRow& r : f.Rows(kSeasonal.Name))
    out.push_back(r[0].toInt());
  return out;
}

// Runs one of the mdbtools programs; empty when it failed.
QString mdbTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(MdbFileTest, ValuesOfEveryTypeReadBackAsWritten) {
  const TMdbTableSpec spec{QStringLiteral("AllTypes"),
                           {{"B", Type::Bool, 0},
                            {"Y", Type::Byte, 0},
                            {"I", Type::Integer, 0},
                            {"L", Type::Long, 0},
                            {"C", Type::Currency, 0},
                            {"S", Type::Single, 0},
                            {"D", Type::Double, 0},
                            {"T", Type::DateTime, 0},
                            {"Txt", Type::Text, 50},
                            {"M", Type::Memo, 0},
                            {"Bin", Type::Binary, 8},
                            {"O", Type::OLE, 0},
                            {"G", Type::Guid, 0}}};
  const QString longText = QStringLiteral("متن بلند ").repeated(900);  // several long-value pages
  const QUuid guid = QUuid::fromString(QStringLiteral("{6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8}"));
  const std::vector<TMdbRow> rows = {
      {true, 255, -32768, INT32_MIN, qlonglong(-9223372036854775807LL), 1.5, -1e300,
       QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC), QStringLiteral("ascii only"),
       QStringLiteral("short"), QByteArray("\x00\x01\xff", 3), QByteArray(5000, '\x7f'), guid},
      {false, 0, 32767, INT32_MAX, qlonglong(9223372036854775807LL), -0.25, 0.1,
       QDateTime(QDate(2024, 3, 20), QTime(23, 59, 59, 999), Qt::UTC), QStringLiteral("فارسی ۱۲۳ mixed"),
       longText, QByteArray(), QByteArray("ole"), QUuid()},
      {false, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
       QString(QStringLiteral("x").repeated(3000)), QVariant(), QVariant(), QVariant()},
  };
  TMdbFile::Create(path(), {spec});
  {
    TMdbFile f(path(), TMdbFile::TMode::Write);
    f.AppendRows(spec.Name, rows);
  }
  TMdbFile f(path());
  EXPECT_EQ(f.Tables(), QStringList{spec.Name});
  const std::vector<TMdbColumn> cols = f.Columns(QStringLiteral("alltypes"));
  ASSERT_EQ(cols.size(), spec.Columns.size());
  const int sizes[] = {0, 1, 2, 4, 8, 4, 8, 8, 50, 0, 8, 0, 16};
  for (size_t i = 0; i < cols.size(); ++i) {
    EXPECT_EQ(cols[i].Name, spec.Columns[i].Name);
    EXPECT_EQ(cols[i].Type, spec.Columns[i].Type);
    EXPECT_EQ(cols[i].Size, sizes[i]) << cols[i].Name.toStdString();
  }
  const std::vector<TMdbRow> back = f.Rows(spec.Name);
  ASSERT_EQ(back.size(), rows.size());
  for (size_t r = 0; r < rows.size(); ++r)
    for (qsizetype c = 0; c < rows[r].size(); ++c) {
      const QVariant& want = rows[r][c];
      const QVariant& got = back[r][c];
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      if (c == 0)
        EXPECT_EQ(got.toBool(), want.toBool());
      else if (want.isNull())
        EXPECT_TRUE(got.isNull());
      else if (c == 5)
        EXPECT_FLOAT_EQ(float(got.toDouble()), want.toFloat());
      else
        EXPECT_EQ(got, want);
    }
  EXPECT_EQ(f.RowCount(spec.Name), 3);
}

TEST_F(MdbFileTest, BadValuesAreRefusedAndLeaveTheFileAsItWas) {
  const QString p = seasonalFile(2);
  const QByteArray before = fileBytes(p);
  struct Case {
    int column;
    QVariant value;
    const char* message;
  } cases[] = {
      {1, QString(256, u'ک'), "از اندازه آن (255)"},
      {5, 40000, "StateCode"},
      {6, -1, "BargashtType"},
      {8, QStringLiteral("12.34567"), "MaliatArzeshAfzoodeh"},
      {7, QStringLiteral("abc"), "Price"},
      {9, 1e9, "Tarikh"},
  };
  TMdbFile f(p, TMdbFile::TMode::Write);
  for (const Case& c : cases) {
    TMdbRow bad = seasonalRow(3);
    bad[c.column] = c.value;
    try {
      f.AppendRows(kSeasonal.Name, {seasonalRow(4), bad});
      ADD_FAILURE() << "accepted column " << c.column;
    } catch (const EMdbError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
    }
  }
  EXPECT_THROW(f.AppendRows(kSeasonal.Name, {TMdbRow(12, 1)}), EMdbError);
  EXPECT_THROW(f.UpdateRows(kSeasonal.Name, QStringLiteral("NoSuchColumn"), 1), EMdbError);
  EXPECT_THROW(f.AppendRows(QStringLiteral("NoSuchTable"), {}), EMdbError);
  EXPECT_EQ(fileBytes(p), before);
  EXPECT_EQ(radifs(f), (std::vector<int>{1, 2}));
}

TEST_F(MdbFileTest, DeleteUpdateAndAppendKeepTheOtherRows) {
  const QString p = seasonalFile(40);
  TMdbFile f(p, TMdbFile::TMode::Write);
  EXPECT_EQ(f.DeleteRows(kSeasonal.Name, [](const TMdbRow& r) { return r[0].toInt() <= 3; }), 3);
  f.AppendRows(kSeasonal.Name, {seasonalRow(41), seasonalRow(42)});
  // Short values change in place; long ones overflow their page and move.
  EXPECT_EQ(f.UpdateRows(kSeasonal.Name, QStringLiteral("KalaCode"), QStringLiteral("X"),
                         [](const TMdbRow& r) { return r[0].toInt() % 10 == 0; }),
            4);
  const QString longName = QString(255, u'گ');
  EXPECT_EQ(f.UpdateRows(kSeasonal.Name, QStringLiteral("KalaKhadamatName"), longName,
                         [](const TMdbRow& r) { return r[0].toInt() >= 5 && r[0].toInt() <= 30; }),
            26);
  std::map<int, TMdbRow> byRadif;
  for (const TMdbRow& r : f.Rows(kSeasonal.Name))
    byRadif[r[0].toInt()] = r;
  ASSERT_EQ(byRadif.size(), 39u);
  EXPECT_EQ(f.RowCount(kSeasonal.Name), 39);
  for (auto& [radif, row] : byRadif) {
    TMdbRow want = seasonalRow(radif);
    if (radif % 10 == 0)
      want[2] = QStringLiteral("X");
    if (radif >= 5 && radif <= 30)
      want[1] = longName;
    EXPECT_EQ(row, want) << radif;
  }
  EXPECT_EQ(byRadif.begin()->first, 4);
  EXPECT_EQ(f.DeleteRows(kSeasonal.Name), 39);
  EXPECT_EQ(f.RowCount(kSeasonal.Name), 0);
}

// The checker of our files: mdbtools lists, describes and exports them.
TEST_F(MdbFileTest, MdbtoolsReadTheFilesWeWrite) {
  const QString tables = QStandardPaths::findExecutable(QStringLiteral("mdb-tables"));
  VIVUR_REQUIRE(!tables.isEmpty(), "mdbtools (mdb-tables, mdb-schema, mdb-export)");
  const QString p = seasonalFile(5);
  TMdbFile::Create(path(QStringLiteral("two.mdb")),
                   {{QStringLiteral("جدول فارسی"), {{"نام", Type::Text, 10}}}, kSeasonal});
  EXPECT_EQ(mdbTool(tables, {QStringLiteral("-1"), p}), QStringLiteral("Foroush_Detail\n"));
  EXPECT_EQ(mdbTool(tables, {QStringLiteral("-1"), path(QStringLiteral("two.mdb"))}),
            QStringLiteral("جدول فارسی\nForoush_Detail\n"));

  const QString schema = mdbTool(QStringLiteral("mdb-schema"), {p, QStringLiteral("access")});
  for (const char* line : {"[Radif]\t\t\tLong Integer", "[KalaKhadamatName]\t\t\tText (255)",
                           "[KalaCode]\t\t\tText (20)", "[KharidarAddress]\t\t\tMemo/Hyperlink",
                           "[StateCode]\t\t\tInteger", "[BargashtType]\t\t\tByte", "[Price]\t\t\tDouble",
                           "[MaliatArzeshAfzoodeh]\t\t\tCurrency", "[Tarikh]\t\t\tDateTime",
                           "[Sarjam]\t\t\tBoolean"})
    EXPECT_TRUE(schema.contains(QString::fromUtf8(line))) << line << "\n" << schema.toStdString();

  auto exported = [&]() {
    return mdbTool(QStringLiteral("mdb-export"), {p, kSeasonal.Name});
  };
  auto line = [](int radif) {
    const TMdbRow r = seasonalRow(radif);
    return QStringLiteral("%1,\"%2\",\"%3\",\"%4\",\"%5\",%6,%7,%8,%9,\"%10\",%11\n")
        .arg(radif)
        .arg(r[1].toString(), r[2].toString(), r[3].toString(), r[4].toString())
        .arg(radif + 10)
        .arg(radif % 3)
        .arg(125000 * radif)
        .arg(QString::number(radif * 123.4567, 'f', 4))
        .arg(r[9].toDateTime().toString(QStringLiteral("MM/dd/yy HH:mm:ss")))
        .arg(radif % 2 == 0 ? 1 : 0);
  };
  const QString head = QStringLiteral(
      "Radif,KalaKhadamatName,KalaCode,KharidarLastNameSherkatName,KharidarAddress,StateCode,BargashtType,Price,"
      "MaliatArzeshAfzoodeh,Tarikh,Sarjam\n");
  EXPECT_EQ(exported(), head + line(1) + line(2) + line(3) + line(4) + line(5));
  {
    TMdbFile f(p, TMdbFile::TMode::Write);
    f.DeleteRows(kSeasonal.Name, [](const TMdbRow& r) { return r[0].toInt() <= 3; });
    f.AppendRows(kSeasonal.Name, {seasonalRow(6), seasonalRow(7)});
  }
  EXPECT_EQ(exported(), head + line(4) + line(5) + line(6) + line(7));

  // A definition longer than a page.
  TMdbTableSpec wide{QStringLiteral("Wide"), {}};
  for (int i = 0; i < 120; ++i)
    wide.Columns.push_back({QStringLiteral("ستون_%1").arg(i), i % 2 ? Type::Long : Type::Text, 10});
  const QString w = path(QStringLiteral("wide.mdb"));
  TMdbFile::Create(w, {wide});
  {
    TMdbFile f(w, TMdbFile::TMode::Write);
    TMdbRow row;
    for (int i = 0; i < 120; ++i)
      row << (i % 2 ? QVariant(i) : QVariant(QStringLiteral("م%1").arg(i)));
    f.AppendRows(wide.Name, {row});
  }
  EXPECT_TRUE(mdbTool(QStringLiteral("mdb-schema"), {w, QStringLiteral("access")})
                  .contains(QStringLiteral("[ستون_119]\t\t\tLong Integer")));
  const QStringList wideLines = mdbTool(QStringLiteral("mdb-export"), {w, wide.Name}).split(u'\n');
  ASSERT_GE(wideLines.size(), 2);
  EXPECT_TRUE(wideLines[1].startsWith(QStringLiteral("\"م0\",1,\"م2\",3,"))) << wideLines[1].toStdString();
  EXPECT_TRUE(wideLines[1].endsWith(QStringLiteral(",\"م118\",119"))) << wideLines[1].toStdString();
}

TEST_F(MdbFileTest, ForeignLockedAndProtectedFilesAreRefused) {
  const QString good = seasonalFile(1);
  const QByteArray image = fileBytes(good);
  // The header's masked part, as a reader unmasks it, changed at one offset.
  auto masked = [&](int offset, quint8 value) {
    // The mask is an XOR: flipping a masked bit flips the plain one.
    QByteArray b = image;
    b[offset] = char(quint8(b[offset]) ^ value);
    return b;
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* message;
  } cases[] = {
      {"jet3", [&] { QByteArray b = image; b[0x14] = 0; return b; }(), "Jet 3"},
      {"ace", [&] { QByteArray b = image; b.replace(4, 15, "Standard ACE DB"); return b; }(), "accdb"},
      {"text", QByteArray(3 * 4096, 'a'), "يک فايل Access نيست"},
      {"short", image.left(100), "يک فايل Access نيست"},
      {"encrypted", masked(0x3E, 0x01), "رمزگذاري"},
      {"password", masked(0x42, 0x55), "کلمه عبور"},
      {"no catalog", [&] { QByteArray b = image; b[2 * 4096] = 0x01; return b; }(), "آسيب ديده"},
  };
  for (const Case& c : cases) {
    const QString p = path(QString::fromUtf8(c.name) + QStringLiteral(".mdb"));
    setBytes(p, c.bytes);
    try {
      TMdbFile f(p);
      ADD_FAILURE() << c.name << " opened";
    } catch (const EMdbError& e) {
      EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << c.name << ": " << e.message().toStdString();
    }
  }
  EXPECT_THROW(TMdbFile(path(QStringLiteral("missing.mdb"))), EMdbError);

  // A lock file beside the file: another program has it open.
  {
    TMdbFile writer(good, TMdbFile::TMode::Write);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("sales.ldb"))));
    try {
      TMdbFile second(good);
      ADD_FAILURE() << "opened while locked";
    } catch (const EMdbError& e) {
      EXPECT_TRUE(e.message().contains(QStringLiteral("sales.ldb"))) << e.message().toStdString();
    }
  }
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("sales.ldb"))));
  TMdbFile reader(good);
  EXPECT_THROW(reader.AppendRows(kSeasonal.Name, {seasonalRow(2)}), EMdbError);
}

TEST_F(MdbFileTest, TablesWithIndexesAreReadButNotWritten) {
  const QString p = seasonalFile(3);
  QByteArray b = fileBytes(p);
  // The seasonal table's definition follows the catalog's; give it an index.
  int tdef = -1;
  for (int pg = 3; pg * 4096 < b.size(); ++pg)
    if (b[pg * 4096] == 0x02) {
      tdef = pg;
      break;
    }
  ASSERT_GT(tdef, 0);
  qToLittleEndian<quint32>(1, b.data() + tdef * 4096 + 0x2F);
  setBytes(p, b);
  TMdbFile f(p, TMdbFile::TMode::Write);
  EXPECT_EQ(f.RowCount(kSeasonal.Name), 3);
  for (const std::function<void()>& write : std::vector<std::function<void()>>{
           [&] { f.AppendRows(kSeasonal.Name, {seasonalRow(4)}); },
           [&] { f.DeleteRows(kSeasonal.Name); },
           [&] { f.UpdateRows(kSeasonal.Name, QStringLiteral("Radif"), 1); }}) {
    try {
      write();
      ADD_FAILURE() << "indexed table written";
    } catch (const EMdbError& e) {
      EXPECT_TRUE(e.message().contains(kSeasonal.Name)) << e.message().toStdString();
    }
  }
  EXPECT_EQ(f.RowCount(kSeasonal.Name), 3);
}

TEST_F(MdbFileTest, CreateRefusesBadDefinitionsAndExistingFiles) {
  const std::vector<std::vector<TMdbTableSpec>> bad = {
      {{QString(), {{"A", Type::Long, 0}}}},
      {{QStringLiteral("T"), {}}},
      {{QStringLiteral("T"), {{"A", Type::Text, 0}}}},
      {{QStringLiteral("T"), {{"A", Type::Text, 256}}}},
      {{QStringLiteral("T"), {{"A", Type::Long, 0}, {"a", Type::Long, 0}}}},
      {{QStringLiteral("T"), {{"A", Type::Numeric, 0}}}},
      {{QStringLiteral("T"), {{"A", Type::Long, 0}}}, {QStringLiteral("t"), {{"A", Type::Long, 0}}}},
      {{QStringLiteral("MSysAny"), {{"A", Type::Long, 0}}}},
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    EXPECT_THROW(TMdbFile::Create(path(), bad[i]), EMdbError) << i;
    EXPECT_FALSE(QFile::exists(path())) << i;
  }
  TMdbFile::Create(path(), {});
  EXPECT_TRUE(TMdbFile(path()).Tables().isEmpty());
  EXPECT_THROW(TMdbFile::Create(path(), {}), EMdbError);
}

// Raw pages of a file image, for the structures other programs write.
struct Image {
  QByteArray b;
  uchar* page(int n) { return reinterpret_cast<uchar*>(b.data()) + n * 4096; }
  int rows(int n) { return qFromLittleEndian<quint16>(page(n) + 12); }
  quint16& slot(int n, int row) { return *reinterpret_cast<quint16*>(page(n) + 14 + 2 * row); }
  int rowEnd(int n, int row) { return row == 0 ? 4096 : (slot(n, row - 1) & 0x1FFF); }
  // The first data page of the table whose definition is on page tdef.
  int dataPage(int tdef) {
    for (int n = 3; n * 4096 < b.size(); ++n)
      if (page(n)[0] == 0x01 && qFromLittleEndian<quint32>(page(n) + 4) == quint32(tdef))
        return n;
    return -1;
  }
};
constexpr int kFirstTdef = 4;  // the first table's definition in a file we made

// Access may keep a table's page map inline (a first page and a bitmap);
// pages beyond its reach turn it into a map of map pages.
TEST_F(MdbFileTest, InlinePageMapsGrowIntoMapPages) {
  const QString p = seasonalFile(10);
  Image img{fileBytes(p)};
  const quint32 ptr = qFromLittleEndian<quint32>(img.page(kFirstTdef) + 0x37);
  const int mapPage = int(ptr >> 8), mapRow = int(ptr & 0xFF);
  uchar* row = img.page(mapPage) + (img.slot(mapPage, mapRow) & 0x1FFF);
  const int len = img.rowEnd(mapPage, mapRow) - (img.slot(mapPage, mapRow) & 0x1FFF);
  ASSERT_EQ(len, 69);
  const int first = img.dataPage(kFirstTdef);
  ASSERT_GT(first, 0);
  std::memset(row, 0, size_t(len));
  qToLittleEndian<quint32>(quint32(first - 1), row + 1);  // covers pages first-1 .. first+510
  row[5] = 0x02;
  setBytes(p, img.b);
  {
    TMdbFile f(p, TMdbFile::TMode::Write);
    EXPECT_EQ(radifs(f).size(), 10u);
    std::vector<TMdbRow> more;
    for (int r = 11; r <= 16000; ++r)
      more.push_back(seasonalRow(r));
    f.AppendRows(kSeasonal.Name, more);
  }
  Image after{fileBytes(p)};
  EXPECT_GT(after.b.size(), 600 * 4096);
  EXPECT_EQ(after.page(mapPage)[(after.slot(mapPage, mapRow) & 0x1FFF)], 0x01);
  TMdbFile f(p);
  const std::vector<int> got = radifs(f);
  ASSERT_EQ(got.size(), 16000u);
  for (int i = 0; i < 16000; ++i)
    ASSERT_EQ(got[size_t(i)], i + 1);
}

// A row moved by another program leaves a pointer in its place; the row
// itself is marked so that scans pass it by.
TEST_F(MdbFileTest, MovedRowsAreReadThroughTheirPointer) {
  const QString p = seasonalFile(3);
  Image img{fileBytes(p)};
  const int pg = img.dataPage(kFirstTdef);
  ASSERT_EQ(img.rows(pg), 3);
  // Row 2 is kept elsewhere: slot 0 now points at it.
  img.slot(pg, 2) |= 0x8000;
  uchar* pointer = img.page(pg) + (img.slot(pg, 0) & 0x1FFF);
  pointer[0] = 2;  // row, then three bytes of page
  pointer[1] = uchar(pg);
  pointer[2] = uchar(pg >> 8);
  pointer[3] = uchar(pg >> 16);
  img.slot(pg, 0) |= 0x4000;
  setBytes(p, img.b);
  TMdbFile f(p, TMdbFile::TMode::Write);
  EXPECT_EQ(radifs(f), (std::vector<int>{3, 2}));
  EXPECT_EQ(f.UpdateRows(kSeasonal.Name, QStringLiteral("KalaCode"), QStringLiteral("moved"),
                         [](const TMdbRow& r) { return r[0].toInt() == 3; }),
            1);
  EXPECT_EQ(radifs(f), (std::vector<int>{2, 3}));
  EXPECT_EQ(f.Rows(kSeasonal.Name)[1][2], QVariant(QStringLiteral("moved")));
  EXPECT_EQ(f.DeleteRows(kSeasonal.Name), 2);
  EXPECT_TRUE(f.Rows(kSeasonal.Name).empty());
}

// A table made elsewhere may number its rows itself.
TEST_F(MdbFileTest, AutomaticNumbersContinueTheTablesCount) {
  const QString p = seasonalFile(0);
  Image img{fileBytes(p)};
  uchar* radif = img.page(kFirstTdef) + 63;  // the first column's entry
  radif[15] |= 0x04;
  qToLittleEndian<quint32>(41, img.page(kFirstTdef) + 0x14);  // the last number given
  setBytes(p, img.b);
  TMdbFile f(p, TMdbFile::TMode::Write);
  auto unnumbered = [](int n) {
    TMdbRow r = seasonalRow(n);
    r[0] = QVariant();
    return r;
  };
  f.AppendRows(kSeasonal.Name, {unnumbered(1), unnumbered(2)});
  f.AppendRows(kSeasonal.Name, {seasonalRow(50), unnumbered(3)});
  EXPECT_EQ(radifs(f), (std::vector<int>{42, 43, 50, 51}));
  // A refused batch gives no numbers away.
  TMdbRow bad = unnumbered(4);
  bad[5] = 1 << 20;
  EXPECT_THROW(f.AppendRows(kSeasonal.Name, {unnumbered(4), bad}), EMdbError);
  f.AppendRows(kSeasonal.Name, {unnumbered(4)});
  EXPECT_EQ(radifs(f).back(), 52);
}

// Column entries need not come in the order of the columns' numbers.
TEST_F(MdbFileTest, ColumnsComeInTheOrderOfTheirNumbers) {
  const QString p = seasonalFile(2);
  Image img{fileBytes(p)};
  uchar* entries = img.page(kFirstTdef) + 63;
  QByteArray first(reinterpret_cast<char*>(entries), 25);
  std::memmove(entries, entries + 25, 25);
  std::memcpy(entries + 25, first.constData(), 25);
  // The names follow the entries: "Radif" and "KalaKhadamatName" change places.
  uchar* names = entries + 25 * int(kSeasonal.Columns.size());
  const int a = 2 + qFromLittleEndian<quint16>(names), b = 2 + qFromLittleEndian<quint16>(names + a);
  const QByteArray swapped = QByteArray(reinterpret_cast<char*>(names) + a, b) + QByteArray(reinterpret_cast<char*>(names), a);
  std::memcpy(names, swapped.constData(), size_t(a + b));
  setBytes(p, img.b);
  TMdbFile f(p);
  EXPECT_EQ(f.Columns(kSeasonal.Name)[0].Name, QStringLiteral("Radif"));
  EXPECT_EQ(f.Rows(kSeasonal.Name), (std::vector<TMdbRow>{seasonalRow(1), seasonalRow(2)}));
}

// A wide table's definition spans pages; many rows fill many data pages.
TEST_F(MdbFileTest, WideTablesAndManyPages) {
  TMdbTableSpec wide{QStringLiteral("Wide"), {}};
  for (int i = 0; i < 255; ++i)
    wide.Columns.push_back({QStringLiteral("ستون_%1").arg(i), i % 2 ? Type::Long : Type::Text, 10});
  TMdbFile::Create(path(), {wide});
  TMdbFile f(path(), TMdbFile::TMode::Write);
  ASSERT_EQ(f.Columns(wide.Name).size(), 255u);
  EXPECT_EQ(f.Columns(wide.Name)[254].Name, QStringLiteral("ستون_254"));
  std::vector<TMdbRow> rows;
  for (int r = 0; r < 3000; ++r) {
    TMdbRow row;
    for (int i = 0; i < 255; ++i)
      row << (i % 2 ? QVariant(r * 1000 + i) : (i % 8 == 0 ? QVariant(QStringLiteral("ر%1").arg(r)) : QVariant()));
    rows.push_back(row);
  }
  f.AppendRows(wide.Name, rows);
  qint64 n = 0;
  f.ReadRows(wide.Name, [&](const TMdbRow& r) {
    EXPECT_EQ(r, rows[size_t(n)]);
    return ++n < 3000;
  });
  EXPECT_EQ(n, 3000);
}

}  // namespace
