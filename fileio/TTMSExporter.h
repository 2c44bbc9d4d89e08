// Export of report rows into a table of an Access file for the tax
// authority's seasonal-transactions software (TTMS): each line of a sales
// export method names a column of the table and what it receives. The
// exporter works on the rows a report gives it through TTTMSRowSource; the
// screens (the sales transactions report, the cost module's purchase list)
// feed it their current row, ask the user the options and store the
// method's variables afterwards.
//
//   TTTMSExporter x(def, options, stateCats, goodsTree);
//   x.Open(TTTMSExporter::TExisting::Append);   // table checked, rows counted
//   x.ReadLines(source);                        // every line checked first
//   for (each row) x.WriteRow(source);          // moves the source row by row
//   x.Finish(reportDate);                       // totals, then the file, in one step
//
// The rows go, a few thousand at a time, into a copy of the file that Finish
// puts in its place: a failure or a stop leaves the file as it was.
#pragma once

#include "fileio/WExpVar.h"
#include "platform/access/MdbFile.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Kinds of a report field, as its definition says.
enum class TTTMSFieldType { Integer, Amount, Quantity, Real, Date, Time, DateTime, Boolean, Text };

struct TTTMSField {
  QString Name;
  TTTMSFieldType Type = TTTMSFieldType::Text;
  // An integer field with a pick list shows the caption of its value.
  QVariantList PickValues;
  QStringList PickCaptions;
};

// The report as the exporter sees it: its fields and the current row.
class TTTMSRowSource {
 public:
  virtual ~TTTMSRowSource() = default;
  // Null for a field the report does not have.
  virtual const TTTMSField* FieldDef(const QString& name) const = 0;
  virtual QVariant Value(const QString& name) const = 0;
};

// Goods at a level above a given one (inventory's goods tree).
struct TTTMSGoods {
  QString Code, Name, OName, BarCode;
};
class TTTMSGoodsTree {
 public:
  virtual ~TTTMSGoodsTree() = default;
  // The ancestor of the goods at the level; false when there is none.
  virtual bool AncestorAt(int goodsKey, int level, TTTMSGoods& out) = 0;
};

// Province and city codes of geographic locations: categories of level 3
// under their province (level 1) and city (level 2).
struct TStateCat {
  QString CodePrefix;
  int StateCode = 0;
  int CityCode = 0;
};
class TStateCatCache {
 public:
  struct TGeoLoc {
    int StateCat;
    int Num;
    QString Code;
  };
  // The locations with a category, in order of their codes.
  void Load(const std::vector<TGeoLoc>& locs);
  // The first category whose code prefixes the location's; 0 and 0 without one.
  void Find(const QString& locCode, int& stateCode, int& cityCode) const;
  int Count() const { return int(cats_.size()); }

 private:
  std::vector<TStateCat> cats_;
};

// Content types of a line.
enum : int {
  tecRowNum = 0,
  tecField = 1,
  tecReturn = 2,
  tecBuyerKind = 3,
  tecState = 4,
  tecCity = 5,
  tecSeasonNum = 6,
  tecSeasonName = 7,
  tecYear2 = 8,
  tecYear4 = 9,
  tecToday = 10,
  tecExpVar = 11,
  tecEmpty = 12
};

struct TTTMSEDLine {
  QString DstFieldName;
  int ContentType = tecRowNum;
  QString ContentFieldName;
  int ContentExpVar = -1;
  QString FixStr;
  QString DateTimeDurFormat;
};

struct TTTMSExpDef {
  int Code = 0;
  QString Name;
  QString FileName;
  QString TableName;
  bool IsTotal = false;
  TWExpVarCompPtr Vars;
  std::vector<TTTMSEDLine> Lines;
};

struct TTTMSOptions {
  bool SumLTP = false;      // aggregate rows up to a threshold
  double LTPValue = 0;      // the threshold (amount)
  bool SumNonFirms = true;  // aggregate only rows of natural persons
  bool ExportParentMats = false;
  int MatLevel = 2;
};

VIVUR_DECLARE_EXCEPTION(ETTMSError, Exception);

class TTTMSExporter {
 public:
  // The report fields the exporter reads besides the lines' own.
  static const QStringList& KnownFields();

  TTTMSExporter(TTTMSExpDef def, TTTMSOptions options, const TStateCatCache& stateCats, TTTMSGoodsTree* goods);
  ~TTTMSExporter();

  enum class TExisting { Append, Replace };
  // The table's records already there (0 for an empty table); raises with
  // "خطا حين دسترسي به فايل ..." when the file or table cannot be read.
  qint64 ExistingRecords();
  void Open(TExisting existing);

  // Checks every line; `onError` gets the message and the line's number and
  // answers whether to go on checking. Raises ETTMSError at the end when a
  // line failed (silently for the caller when onError stopped it).
  bool ReadLines(const TTTMSRowSource& source,
                 const std::function<bool(const QString& message, int lineNo)>& onError = {});

  // One row of the report; raises with the row's goods and voucher number
  // when a value does not fit its column.
  void WriteRow(const TTTMSRowSource& source);
  // The total record of a total method, the aggregated row, then the file.
  void Finish(TDateTime reportDate);

  int AppendedCount() const;
  int AggregatedCount() const;
  TWExpVarComp& Vars();

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

// Totalling an exported file: rows grouped by goods and buyer (mode 0) or by
// buyer alone, the non-total rows taking one typed goods name (mode 1); the
// grouped rows replace the file's rows in one step.
class TSumTTMS {
 public:
  virtual ~TSumTTMS() = default;
  void Run(const QString& fileName, int mode, const QString& goodsName);

 protected:
  virtual QString RowNumField() const = 0;
  virtual QString TableName() const = 0;
  // The grouping and summed columns of each mode.
  virtual QStringList GroupFields(int mode, bool totalRows) const = 0;
  virtual QStringList SumFields() const = 0;
  // The column that takes the typed name in mode 1.
  virtual QString NameField() const = 0;
  virtual void Finishing(const QString&) {}
};

class TSalesSumTTMS : public TSumTTMS {
 protected:
  QString RowNumField() const override { return QStringLiteral("Radif"); }
  QString TableName() const override { return QStringLiteral("Foroush_Detail"); }
  QStringList GroupFields(int mode, bool totalRows) const override;
  QStringList SumFields() const override;
  QString NameField() const override { return QStringLiteral("KalaKhadamatName"); }
};

// New contents of an Access file written on a copy beside it; Commit puts
// the copy in the file's place in one step, and a change never committed
// leaves the file as it was. Refuses a file another program holds.
class TMdbFileChange {
 public:
  explicit TMdbFileChange(const QString& fileName);
  ~TMdbFileChange();
  TMdbFileChange(const TMdbFileChange&) = delete;
  TMdbFileChange& operator=(const TMdbFileChange&) = delete;
  TMdbFile& File() { return *copy_; }
  void Commit();

 private:
  QString fileName_, copyName_;
  std::unique_ptr<TMdbFile> copy_;
};

void ChangeMdbFileAtOnce(const QString& fileName, const std::function<void(TMdbFile&)>& change);
