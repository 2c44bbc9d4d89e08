// The export of a report's rows into an Access file for the tax authority's
// seasonal-transactions software, run from the report screen: the method
// and its options asked, the table's records kept or replaced, the rows
// (all, the marked ones or the current one) located again by their keys
// once the report has been read with the fields the method needs, written,
// and the method's variables advanced on the server.
//
// TTTMSReportExporter holds the run; a report kind gives it its dataset,
// grid and definition, its method and how its rows are keyed
// (TSalesExporter for the sales transactions report).
//
//   TSalesExporter x(frame, methodKey, exportAll);
//   x.ReportRange = {toDate, fromDate, fromGiven};
//   x.Run();               // EAbort when the user stops; the file is then as it was
#pragma once

#include "fileio/TTMSExporter.h"
#include "platform/rtl/DateTime.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TDataSetDef;
class TReportCDSFrame;
class TWaitForm;
class TZfdDBGrid;

inline constexpr char SExpLineFailedQuestion[] =
    "تعريف روش صدور اطلاعات داراي خطا ميباشد.\r\rپيغام خطا: %1\rخطا در سطر شماره %2 (در فهرست سطرهاي روش صدور "
    "اطلاعات)\r\rبررسي درستي ساير سطرها ادامه يابد؟";
inline constexpr char SExpRowGoneQuestion[] =
    "در اثر فعاليت ساير کاربران، يکي از سطرهاي علامتگذاري شده از اين پس فاقد شرايط تنظيم شده در گزارش ميباشد. لطفا "
    "گزارش اصلي را بازخواني (Refresh) کنيد و مجددا اقدام به علامتگذاري سطرها و صدور اطلاعات نماييد.\r\rفايل در اين "
    "شرايط قابل تشکيل نميباشد.\rبررسي درستي ساير سطرهاي علامتگذاري شده ادامه يابد؟";
inline constexpr char SExpRowFailedQuestion[] = "%1\r\rصدور اطلاعات ساير سطرها ادامه يابد؟";
inline constexpr char SExpReadingDef[] = "خواندن تعريف روش صدور اطلاعات";
inline constexpr char SExpCheckingLines[] = "پردازش سطرهاي روش صدور اطلاعات (تعداد: %1)";
inline constexpr char SExpStateCodes[] = "محاسبه کدهاي استان و شهر (دارايي)";
inline constexpr char SExpRereading[] = "بازخواني اطلاعات از سرور";
inline constexpr char SExpWritingRows[] = "صدور اطلاعات سطرهاي گزارش (تعداد سطرها: %1)";
inline constexpr char SExpNoGoodsTree[] = "درخت کالاها و خدمات در دسترس نيست.";
inline constexpr char SExpFieldMissing[] = "Sys Error: field %1 not found - in TSalesEDLine.ReadDefFromCDS";

// The goods tree of inventory (its goods tree access fills it); without
// one, goods of one level cannot be exported.
using TTTMSGoodsTreeSource = std::function<std::unique_ptr<TTTMSGoodsTree>()>;
// A later registration replaces the earlier one; an empty one withdraws it.
void SetTTMSGoodsTreeSource(TTTMSGoodsTreeSource source);

// The dates of the report's range that give the season and year of the
// total rows: the closing date, else the other date when it was given,
// else the system's start date.
struct TTTMSReportRange {
  TDateTime ToDate = 0;
  TDateTime FromDate = 0;
  bool FromGiven = false;
};

class TTTMSReportExporter {
 public:
  TTTMSReportExporter(TReportCDSFrame* frame, bool exportAll);
  virtual ~TTTMSReportExporter();
  TTTMSReportExporter(const TTTMSReportExporter&) = delete;
  TTTMSReportExporter& operator=(const TTTMSReportExporter&) = delete;

  // The whole run; a report without rows starts nothing. Raises EAbort
  // when the user cancels or stops, with the file as it was.
  virtual void Run();

  TTTMSOptions Options;
  TTTMSReportRange ReportRange;
  // The rows written and aggregated by the last run.
  int AppendedCount() const { return appended_; }
  int AggregatedCount() const { return aggregated_; }

 protected:
  // Reads the method into Def; raises when it is gone.
  virtual void CreateExpDef() = 0;
  virtual TDataSet* ReportDataSet() = 0;
  virtual TZfdDBGrid* ReportGrid() = 0;
  virtual TDataSetDef* ReportDataSetDef() = 0;
  // Makes the report read the field whatever its form shows; raises when
  // the report has no such field.
  virtual void MarkAlwaysUsed(const QString& fieldName);
  // The export dialog; false on Cancel.
  virtual bool ShowExportDlg() = 0;
  // Checks the method's lines against the table and the report, asking on
  // each failing line whether to check the others; false stops the run.
  virtual bool ReadLines() = 0;
  // Fills RowKeys: all rows, the marked rows or the current one.
  virtual void CollectRowKeys() = 0;
  // Makes row n of RowKeys current; false when the report no longer has it.
  virtual bool LocateRow(int n) = 0;
  // Shows a row's failure; true to go on with the other rows.
  virtual bool RowError(const QString& message) = 0;
  // After the file is written (the variables stored).
  virtual void Finish() {}
  virtual TDateTime ReportDate() = 0;
  // The report fields the options read, by number: 1 location code,
  // 2 parent goods key, 3 goods level, 4 row amount, 5 document kind,
  // 6 goods code, 7 goods name, 8 goods other name, 9 bar code, 10 firm.
  virtual QString SourceFieldName(int n) const = 0;

  // The report's current row as the exporter reads it.
  const TTTMSRowSource& Source() const;
  // Reads the report again with the fields now marked (the wait form shows
  // the text meanwhile).
  void RereadReport();

  TReportCDSFrame* Frame;
  bool ExportAll;
  TTTMSExpDef Def;
  std::vector<qint64> RowKeys;
  TStateCatCache StateCats;
  std::unique_ptr<TTTMSGoodsTree> Goods;
  std::unique_ptr<TTTMSExporter> Exporter;
  TWaitForm* Wait = nullptr;

 private:
  class TDataSetSource;
  std::unique_ptr<TDataSetSource> source_;
  int appended_ = 0, aggregated_ = 0;
  void waitText(const QString& text);
};

// The sales transactions report's export: rows keyed by str_Key, negated
// for the rows whose str_TransKind is not 0.
class TSalesExporter : public TTTMSReportExporter {
 public:
  TSalesExporter(TReportCDSFrame* frame, int salesExpDefKey, bool exportAll);
  ~TSalesExporter() override;

 protected:
  void CreateExpDef() override;
  TDataSet* ReportDataSet() override;
  TZfdDBGrid* ReportGrid() override;
  TDataSetDef* ReportDataSetDef() override;
  bool ShowExportDlg() override;
  bool ReadLines() override;
  void CollectRowKeys() override;
  bool LocateRow(int n) override;
  bool RowError(const QString& message) override;
  void Finish() override;
  TDateTime ReportDate() override;
  QString SourceFieldName(int n) const override;

 private:
  // The method's variables as stored when the run began.
  QString startedVars_;
  qint64 currentKey() const;
  int key_;
  bool marked_ = false;
  // The number of each row of the report by its key, built once after the
  // report is read again.
  QHash<qint64, int> rows_;
  bool indexed_ = false;
  std::vector<QByteArray> handled_;
};

// The facility of the sales export and of the totalling of its files.
inline constexpr int FacSalesExport = 1153;

// The sales transactions report's "export to Access" commands: the export
// right, the method picked from the list of methods, then the run. False
// when the report has no rows or no method was picked; EAbort when the run
// was stopped.
bool ExportSalesReport(TReportCDSFrame* frame, bool exportAll, const TTTMSReportRange& range);

// The report's totalling command: the export right, the file chosen, then
// the totalling dialog and the file's rows grouped. False when no file was
// chosen or the dialog was cancelled.
bool SumSalesReportFile();
