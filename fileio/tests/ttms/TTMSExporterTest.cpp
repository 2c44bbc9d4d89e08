// Report rows exported into the seasonal sales table of an Access file and
// read back by mdb-export: rows numbered from 1, province and city codes,
// goods replaced by their level-2 group, the aggregated row; the records
// already there appended to or replaced; the totalling by goods and buyer or
// by buyer with a typed goods name. A failure leaves the file as it was.
#include "fileio/TTMSExporter.h"

#include "core/SolarDate.h"
#include "platform/rtl/DateTime.h"
#include "platform/testkit/TestEnv.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }
using Type = TMdbType;

// The column order matters: tableRow and pick both turn a name into a position by searching this
// list, and mdb-export prints its cells in the same order. The types matter as well, since the
// test of a row that does not fit relies on StateCode being a 16-bit integer.
const TMdbTableSpec kTable{QStringLiteral("Foroush_Detail"),
                           {{"Radif", Type::Long, 0},
                            {"KalaKhadamatName", Type::Text, 255},
                            {"KalaCode", Type::Text, 20},
                            {"BargashtType", Type::Byte, 0},
                            {"HCKharidarTypeCode", Type::Integer, 0},
                            {"KharidarPostCode", Type::Text, 20},
                            {"KharidarPerCityCode", Type::Text, 20},
                            {"KharidarTell", Type::Text, 20},
                            {"KharidarAddress", Type::Text, 255},
                            {"KharidarName", Type::Text, 100},
                            {"KharidarLastNameSherkatName", Type::Text, 100},
                            {"KharidarEconomicNO", Type::Text, 20},
                            {"KharidarNationalCode", Type::Text, 20},
                            {"HCKharidarType1Code", Type::Integer, 0},
                            {"KharidarHozeh", Type::Long, 0},
                            {"StateCode", Type::Integer, 0},
                            {"CityCode", Type::Long, 0},
                            {"Sarjam", Type::Bool, 0},
                            {"Price", Type::Double, 0},
                            {"MaliatArzeshAfzoodeh", Type::Currency, 0},
                            {"AvarezArzeshAfzoodeh", Type::Currency, 0},
                            {"Tarikh", Type::Text, 30}}};

// A report of the sales list's fields, one row at a time.
class TTestReport : public TTTMSRowSource {
 public:
  // Registers the fields that lines of a method may name. FieldDef answers null for a name left
  // out here, which is how the test of missing fields gets its error.
  TTestReport() {
    const std::pair<const char*, TTTMSFieldType> fields[] = {
        {"str_Key", TTTMSFieldType::Integer},        {"str_MatCode", TTTMSFieldType::Text},
        {"str_MatName", TTTMSFieldType::Text},       {"str_MatOName", TTTMSFieldType::Text},
        {"str_MatBarCode", TTTMSFieldType::Text},    {"str_MatParentKey", TTTMSFieldType::Integer},
        {"str_MatLevel", TTTMSFieldType::Integer},   {"str_SArtSTRPrice3Sum", TTTMSFieldType::Amount},
        {"sart_DocKind", TTTMSFieldType::Integer},   {"sart_FFGeoLocCode", TTTMSFieldType::Text},
        {"ab_IsFirm_Cust", TTTMSFieldType::Boolean}, {"ab_FirmKind_Cust", TTTMSFieldType::Integer},
        {"art_Date", TTTMSFieldType::Date},          {"art_Num", TTTMSFieldType::Integer},
        {"cust_Name", TTTMSFieldType::Text}};
    for (const auto& [name, type] : fields)
      defs_.insert(QString::fromLatin1(name), TTTMSField{QString::fromLatin1(name), type, {}, {}});
  }
  // The pointer leads into defs_, which is filled in the constructor and not changed later, so it
  // stays valid as long as the report does.
  const TTTMSField* FieldDef(const QString& name) const override {
    auto it = defs_.find(name);
    return it == defs_.end() ? nullptr : &*it;
  }
  // A field that the current row does not hold comes back as an invalid QVariant, so a test may
  // fill in just the fields it needs.
  QVariant Value(const QString& name) const override { return row.value(name); }
  QVariantHash row;

 private:
  QHash<QString, TTTMSField> defs_;
};

// One line of the sales report in plain C++ types, which exportRows turns into the report's named
// values. Amount is in the report's own unit; the table receives it times 100.
struct TSale {
  const char* Code;
  const char* Name;
  int ParentKey, Level;
  double Amount;
  int DocKind;
  const char* GeoLoc;
  bool IsFirm;
  int FirmKind;
  const char* Customer;
};

class TTestGoods : public TTTMSGoodsTree {
 public:
  // Knows one ancestor only: goods key 7 at level 2. The five rows of kSales get the keys 1 to 5,
  // so a match can come only from a parent key, the 7 of the first sale.
  bool AncestorAt(int goodsKey, int level, TTTMSGoods& out) override {
    if (goodsKey != 7 || level != 2)
      return false;
    out = {QStringLiteral("A-1"), u8("گروه لوازم"), QStringLiteral("Group"), QStringLiteral("111")};
    return true;
  }
};

// Returns the table as one line per record, without a heading (-H), without quotes (-Q) and with
// cells parted by a bar. A failure comes back as text in place of the records, so the checks that
// follow fail and can show the tool's own message.
QString mdbExport(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("mdb-export"),
          {QStringLiteral("-H"), QStringLiteral("-Q"), QStringLiteral("-d"), QStringLiteral("|"), file, kTable.Name});
  if (!p.waitForFinished(60000) || p.exitCode() != 0)
    return QStringLiteral("<mdb-export failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The columns a test looks at, in this order, from mdb-export's line.
QStringList pick(const QString& line, const QStringList& names) {
  // Cells are found by position, so the texts in these tests must not hold a bar themselves.
  const QStringList cells = line.split(QLatin1Char('|'));
  QStringList out;
  // The result follows the order of names, not that of the table: Radif and KalaCode take cells 0
  // and 2. A name that is not in kTable adds nothing and makes the list shorter, while a cell
  // missing from the line gives an empty text.
  for (const QString& n : names)
    for (size_t i = 0; i < kTable.Columns.size(); ++i)
      if (kTable.Columns[i].Name == n)
        out << cells.value(qsizetype(i));
  return out;
}

// Makes a row with one cell per column of kTable and fills in the named ones. The others keep
// their default value, and a name that matches no column is passed over without an error.
TMdbRow tableRow(std::initializer_list<std::pair<const char*, QVariant>> values) {
  TMdbRow r(qsizetype(kTable.Columns.size()));
  for (const auto& [name, v] : values)
    for (size_t i = 0; i < kTable.Columns.size(); ++i)
      if (kTable.Columns[i].Name == QLatin1String(name))
        r[qsizetype(i)] = v;
  return r;
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets its own instance, and so its own temporary directory, database file and province
// cache. A test makes its exporter from method(), calls Open, then passes the sales through
// exportRows and reads the file with mdbExport.
class TTMSExporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Checked before anything is created, because the exported records are read back with this
    // program.
    VIVUR_REQUIRE(!QStandardPaths::findExecutable(QStringLiteral("mdb-export")).isEmpty(), "mdbtools (mdb-export)");
    file = dir.filePath(QStringLiteral("ttms.mdb"));
    TMdbFile::Create(file, {kTable});
    // The writer goes out of scope when SetUp returns, so a test's exporter does not share the
    // file with it.
    TMdbFile f(file, TMdbFile::TMode::Write);
    // The numbers 100 and 101 and the code OLD do not occur among the exported rows, so a test can
    // tell the old records from the new ones.
    f.AppendRows(kTable.Name,
                 {tableRow({{"Radif", 100}, {"KalaCode", "OLD"}}), tableRow({{"Radif", 101}, {"KalaCode", "OLD"}})});
    // A single branch of province, county and city, enough for the location codes in kSales:
    // 010101 gives state 2 and city 203005.
    cats.Load({{1, 2, "01"}, {2, 3, "0101"}, {3, 5, "010101"}});
  }
  // Describes how ten columns are filled. Tests change single entries through their index in
  // Lines, so a new entry belongs at the end: index 1 is KalaCode, 2 is KalaKhadamatName and 4 is
  // StateCode.
  TTTMSExpDef method() {
    TTTMSExpDef def;
    def.Code = 1;
    def.FileName = file;
    def.TableName = kTable.Name;
    // The field name stays empty for contents that the exporter works out itself, such as the row
    // number or the province.
    auto line = [](const char* dst, int content, const char* field = "") {
      TTTMSEDLine l;
      l.DstFieldName = QString::fromLatin1(dst);
      l.ContentType = content;
      l.ContentFieldName = QString::fromLatin1(field);
      return l;
    };
    def.Lines = {line("Radif", tecRowNum),
                 line("KalaCode", tecField, "str_MatCode"),
                 line("KalaKhadamatName", tecField, "str_MatName"),
                 line("KharidarLastNameSherkatName", tecField, "cust_Name"),
                 line("StateCode", tecState),
                 line("CityCode", tecCity),
                 line("BargashtType", tecReturn),
                 line("HCKharidarType1Code", tecBuyerKind),
                 line("Price", tecField, "str_SArtSTRPrice3Sum"),
                 line("Tarikh", tecField, "art_Date")};
    return def;
  }
  // Runs the calls in the order of a real export: ReadLines once to match the method with the
  // report, WriteRow for each sale, then Finish. The caller must have called Open before. Keys
  // count from 1 and document numbers from 41.
  void exportRows(TTTMSExporter& x, const std::vector<TSale>& sales) {
    TTestReport report;
    x.ReadLines(report);
    int key = 0;
    for (const TSale& s : sales) {
      report.row = {{"str_Key", ++key},
                    {"str_MatCode", QString::fromUtf8(s.Code)},
                    {"str_MatName", QString::fromUtf8(s.Name)},
                    {"str_MatParentKey", s.ParentKey},
                    {"str_MatLevel", s.Level},
                    {"str_SArtSTRPrice3Sum", s.Amount},
                    {"sart_DocKind", s.DocKind},
                    {"sart_FFGeoLocCode", QString::fromLatin1(s.GeoLoc)},
                    {"ab_IsFirm_Cust", s.IsFirm},
                    {"ab_FirmKind_Cust", s.FirmKind},
                    {"art_Date", double(EncodeDate(2024, 3, 20))},
                    {"art_Num", 40 + key},
                    {"cust_Name", QString::fromUtf8(s.Customer)}};
      x.WriteRow(report);
    }
    // Needed even after the last row: the records are read back only once the export is finished.
    x.Finish(EncodeDate(2024, 6, 20));
  }

  QTemporaryDir dir;
  QString file;
  TStateCatCache cats;
  TTestGoods goods;
};

const std::vector<TSale> kSales = {
    {"A-1-1", "کالای عمیق", 7, 3, 1500000, 0, "01010199", false, 0, "علی"},  // written with its group
    {"B", "کالای ب", 0, 1, 500, 0, "01010199", false, 0, "رضا"},             // aggregated
    {"C", "کالای ج", 3, 2, 1000, 0, "99", true, 4, "شرکت"},                  // a firm: its own record
    {"D", "کالای د", 0, 1, 800, 1, "010101", false, 0, "مینا"},              // a return: never aggregated
    {"E", "کالای ه", 0, 1, 1000, 0, "99", false, 0, "سارا"},                 // at the threshold: aggregated
};

}  // namespace

// Five sales become four records: three of their own and one that sums the sales B and E.
TEST_F(TTMSExporterTest, MarkedRowsBecomeRecordsAndTheAggregatedRow) {
  // Both switches are on, for small amounts and for buyers that are not firms. With the limit at
  // 1000, B with 500 and E with exactly 1000 are summed, while A-1-1 with 1500000 stays apart. C
  // also has 1000 but is a firm.
  TTTMSOptions o;
  o.SumLTP = true;
  o.LTPValue = 1000;
  o.SumNonFirms = true;
  // Goods below level 2 are written as their ancestor at that level. The first sale is at level 3
  // and becomes A-1; C at level 2 and the goods at level 1 keep their own codes.
  o.ExportParentMats = true;
  o.MatLevel = 2;
  TTTMSExporter x(method(), o, cats, &goods);
  // Asked before Open, while the two records from SetUp are still there.
  EXPECT_EQ(x.ExistingRecords(), 2);
  x.Open(TTTMSExporter::TExisting::Replace);
  exportRows(x, kSales);

  const QStringList lines = mdbExport(file).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4) << mdbExport(file).toStdString();
  const QStringList cols = {"Radif",         "KalaCode", "KalaKhadamatName", "KharidarLastNameSherkatName",
                            "StateCode",     "CityCode", "BargashtType",     "HCKharidarType1Code",
                            "KharidarHozeh", "Sarjam"};
  // The location 01010199 is not in the cache itself and resolves through its beginning 010101 to
  // 2 and 203005, while 99 matches nothing and gives zeros. The return D has 1 in BargashtType.
  // The firm kind 4 of C is written as 3, and buyers that are not firms get 1. The aggregated row
  // comes last and carries its own fixed place, 10 and 1001000, and the Sarjam mark.
  const QStringList expected[] = {
      {"1", "A-1", u8("گروه لوازم"), u8("علی"), "2", "203005", "0", "1", "", "0"},
      {"2", "C", u8("کالای ج"), u8("شرکت"), "0", "0", "0", "3", "", "0"},
      {"3", "D", u8("کالای د"), u8("مینا"), "2", "203005", "1", "1", "", "0"},
      {"2", "0", "", u8("سرجمع"), "10", "1001000", "0", "0", "1001000", "1"},
  };
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(pick(lines[i], cols), expected[i]) << lines[i].toStdString();
  // Amounts go in hundredths; the aggregated row sums its rows'.
  EXPECT_DOUBLE_EQ(pick(lines[0], {"Price"}).value(0).toDouble(), 150000000);
  // B and E together: 500 + 1000 = 1500, times 100 is 150000.
  EXPECT_DOUBLE_EQ(pick(lines[3], {"Price"}).value(0).toDouble(), 150000);
  // 20 March 2024 is the first day of the solar year 1403, so the year shows that the date was
  // converted.
  EXPECT_TRUE(pick(lines[0], {"Tarikh"}).value(0).contains(QStringLiteral("1403"))) << lines[0].toStdString();
}

// Both modes run one after the other on the same file, so the second pass replaces what the first
// one left.
TEST_F(TTMSExporterTest, RecordsThereAreKeptOrReplacedAsTheUserAnswered) {
  for (auto mode : {TTTMSExporter::TExisting::Append, TTTMSExporter::TExisting::Replace}) {
    // With default options nothing is summed or replaced by a group, so B gets a record of its own
    // despite its small amount, and no goods tree is needed.
    TTTMSExporter x(method(), TTTMSOptions(), cats, nullptr);
    // 2 in the first pass, and 4 in the second after two rows were appended.
    const qint64 before = x.ExistingRecords();
    x.Open(mode);
    exportRows(x, {kSales[1], kSales[2]});
    const QStringList lines = mdbExport(file).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (mode == TTTMSExporter::TExisting::Append) {
      ASSERT_EQ(lines.size(), before + 2);
      // Appending leaves the old records in front and unchanged.
      EXPECT_EQ(pick(lines[0], {"Radif", "KalaCode"}), (QStringList{"100", "OLD"}));
    } else {
      ASSERT_EQ(lines.size(), 2);
    }
    // The new rows count from 1 whatever was there.
    EXPECT_EQ(pick(lines[lines.size() - 2], {"Radif", "KalaCode"}), (QStringList{"1", "B"}));
    EXPECT_EQ(pick(lines.last(), {"Radif", "KalaCode"}), (QStringList{"2", "C"}));
  }
}

// The existing records must survive a failed export even though Replace was chosen.
TEST_F(TTMSExporterTest, ARowThatDoesNotFitStopsWithTheFileAsItWas) {
  TTTMSExpDef def = method();
  // The amount 5000 is written as 500000, far above the 32767 that a 16-bit integer can hold.
  def.Lines[4].ContentType = tecField;  // StateCode (a 16-bit integer) takes the amount
  def.Lines[4].ContentFieldName = QStringLiteral("str_SArtSTRPrice3Sum");
  // Read before the exporter exists, so that a change made by its constructor or by Open would
  // show as well.
  const QByteArray before = bytesOf(file);
  TTTMSExporter x(std::move(def), TTTMSOptions(), cats, nullptr);
  x.Open(TTTMSExporter::TExisting::Replace);
  TTestReport report;
  x.ReadLines(report);
  // Just what the message needs: it must name the goods code and name, the document number and the
  // value that did not fit.
  report.row = {{"str_MatCode", "Z9"}, {"str_MatName", "big"}, {"str_SArtSTRPrice3Sum", 5000.0}, {"art_Num", 77}};
  try {
    x.WriteRow(report);
    // Reached only when WriteRow accepts the value; without it the test would pass with no error
    // raised.
    ADD_FAILURE() << "no error";
  } catch (const ETTMSError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("(Z9) big"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("77")));
    EXPECT_TRUE(e.message().contains(QStringLiteral("500000")));
  }
  EXPECT_EQ(x.AppendedCount(), 0);
  // Compared while the exporter still exists and without a call to Finish.
  EXPECT_EQ(bytesOf(file), before);
}

// Two entries are spoiled in different ways, one in its destination and one in its source, to see
// that the first error does not hide the second.
TEST_F(TTMSExporterTest, LinesNamingMissingColumnsOrFieldsAreAllReported) {
  TTTMSExpDef def = method();
  def.Lines[1].DstFieldName = QStringLiteral("NoSuchColumn");
  def.Lines[2].ContentFieldName = QStringLiteral("no_Field");
  TTTMSExporter x(std::move(def), TTTMSOptions(), cats, nullptr);
  x.Open(TTTMSExporter::TExisting::Append);
  TTestReport report;
  QStringList seen;
  // The callback returns true for each message and ReadLines goes on to the next line, but it
  // still throws at the end, so a faulty method cannot be used.
  EXPECT_THROW(x.ReadLines(report,
                           [&](const QString& m, int line) {
                             seen << QStringLiteral("%1: %2").arg(line).arg(m);
                             return true;
                           }),
               ETTMSError);
  // Lines are numbered from 1 in the reports, so the indexes 1 and 2 appear as 2 and 3.
  EXPECT_EQ(seen,
            (QStringList{u8("2: فيلد NoSuchColumn يافت نشد."),
                         QStringLiteral("3: Sys Error: field no_Field not found - in TSalesEDLine.ReadDefFromCDS")}));
}

TEST_F(TTMSExporterTest, TotallingGroupsTheRowsInOneStep) {
  // Holds quotation marks to check that a typed name reaches the table character by character.
  const QString quoted = u8("کالای \"ویژه\"");
  // The tax is given as a whole number of ten-thousandths, the scale of Access currency: a price
  // of 100 gives 1000000.
  auto sale = [](const char* goods, const char* buyer, double price, bool total) {
    return tableRow({{"KalaKhadamatName", QString::fromUtf8(goods)},
                     {"KharidarLastNameSherkatName", QString::fromUtf8(buyer)},
                     {"Price", price},
                     {"MaliatArzeshAfzoodeh", qlonglong(price * 10000)},
                     {"Sarjam", total}});
  };
  // The same goods and buyer twice, another buyer, two rows already totalled.
  const std::vector<TMdbRow> rows = {sale("کالا ۱", "الف", 100, false), sale("کالا ۲", "الف", 50, false),
                                     sale("کالا ۱", "الف", 10, false),  sale("کالا ۱", "ب", 4, false),
                                     sale("تجمیع", "سرجمع", 7, true),   sale("تجمیع", "سرجمع", 3, true)};
  // Mode 0 groups by goods and buyer: 100 + 10 = 110, while 50 and 4 stay alone. Mode 1 groups by
  // buyer and writes the typed name: 100 + 50 + 10 = 160. In both modes the rows already totalled
  // form a group of their own, 7 + 3 = 10, and keep their goods name. Groups come out in the order
  // in which their first rows appear.
  const struct {
    int Mode;
    std::vector<QStringList> Expected;  // goods, buyer, price
  } cases[] = {
      {0,
       {{u8("کالا ۱"), u8("الف"), "110"},
        {u8("کالا ۲"), u8("الف"), "50"},
        {u8("کالا ۱"), u8("ب"), "4"},
        {u8("تجمیع"), u8("سرجمع"), "10"}}},
      {1, {{quoted, u8("الف"), "160"}, {quoted, u8("ب"), "4"}, {u8("تجمیع"), u8("سرجمع"), "10"}}},
  };
  for (const auto& c : cases) {
    // Drops the records from SetUp and the totals of the previous mode, so each case starts from
    // the same six rows.
    QFile::remove(file);
    TMdbFile::Create(file, {kTable});
    {
      // The inner block ends the writer's life before Run opens the same file.
      TMdbFile f(file, TMdbFile::TMode::Write);
      f.AppendRows(kTable.Name, rows);
    }
    TSalesSumTTMS().Run(file, c.Mode, quoted);
    std::vector<QStringList> got;
    for (const QString& l : mdbExport(file).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      QStringList p = pick(l, {"KalaKhadamatName", "KharidarLastNameSherkatName", "Price"});
      // Passing through a double evens out the way mdb-export prints numbers, so 110 compares
      // equal however many decimals it has.
      p[2] = QString::number(p[2].toDouble());
      got.push_back(p);
    }
    EXPECT_EQ(got, c.Expected) << "mode " << c.Mode;
  }
}

// The table has the right name but lacks the goods and buyer columns that the grouping needs.
TEST_F(TTMSExporterTest, TotallingAFileWithoutTheColumnsChangesNothing) {
  const QString other = dir.filePath(QStringLiteral("other.mdb"));
  TMdbFile::Create(other, {{kTable.Name, {{"Radif", Type::Long, 0}, {"Price", Type::Double, 0}}}});
  {
    TMdbFile f(other, TMdbFile::TMode::Write);
    f.AppendRows(kTable.Name, {{1, 5.0}, {2, 6.0}});
  }
  const QByteArray before = bytesOf(other);
  EXPECT_THROW(TSalesSumTTMS().Run(other, 0, {}), ETTMSError);
  EXPECT_EQ(bytesOf(other), before);
  // The failed run must not leave its working copy beside the original either.
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other.vivur-new.mdb"))));
}

TEST(TStateCatCache, CodesComeFromTheProvinceAndCityAbove) {
  TStateCatCache c;
  // Each entry holds a level, a code and the location prefix it belongs to. Codes are unique only
  // under their parent, so a city's number is built from all three levels: 2, 3 and 5 give 2 *
  // 100000 + 3 * 1000 + 5 = 203005.
  c.Load({{1, 2, "01"},
          {2, 3, "0101"},
          {3, 5, "010101"},
          {3, 6, "010102"},
          {1, 4, "02"},
          {2, 1, "0201"},
          {3, 9, "020105"}});
  // A code longer than a known prefix takes the city above it: 0201059 falls under 020105 and
  // gives 4 and 401009. An unknown province and an empty code both give zeros.
  const struct {
    const char* Code;
    int State, City;
  } cases[] = {{"01010177", 2, 203005}, {"010102", 2, 203006}, {"0201059", 4, 401009}, {"0301", 0, 0}, {"", 0, 0}};
  for (const auto& k : cases) {
    // Start at -1, so that a Find that left them unset would not pass for the expected zeros.
    int s = -1, city = -1;
    c.Find(QString::fromLatin1(k.Code), s, city);
    EXPECT_EQ(s, k.State) << k.Code;
    EXPECT_EQ(city, k.City) << k.Code;
  }
}
