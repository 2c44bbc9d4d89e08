// A grid of 100,000 rows and 10 columns (amounts, quantities, integers,
// floats, texts) exported to a workbook, against libxlsxwriter writing the
// same values bare (no formats, no colours) in the same run. The goal: the
// export within 2 times the bare write.
#include "ui/framework/bench/BenchApp.h"

#include "controls/ZfdDBGrid.h"
#include "core/DataSetDef.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Currency.h"
#include "platform/ui/DB.h"
#include "platform/ui/DesktopServices.h"
#include "platform/ui/Forms.h"
#include "ui/framework/GridToExcel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <xlsxwriter.h>

namespace {

constexpr int Rows = 100000;

struct Column {
  const char* name;
  TDDFieldDataType type;
};
// This table drives everything below: the dataset's fields, their definitions, the grid's columns
// and the cell type chosen in bareWrite. Its order is also the order of the values given to
// AppendRecord, and bareWrite's loop is fixed at ten columns, so a change here must be made in
// those places too.
const Column kColumns[] = {{"Amount", dftCurrency}, {"Qty", dftCurrency},   {"Name", dftWideString},
                           {"Cnt", dftInteger},     {"Rate", dftFloat},     {"Fee", dftCurrency},
                           {"Code", dftInteger},    {"Note", dftWideString}, {"Ratio", dftFloat},
                           {"Total", dftCurrency}};

// The values of the bare write, as the export writes them.
void bareWrite(const QString& file, TClientDataSet& ds) {
  lxw_workbook* book = workbook_new(QFile::encodeName(file).constData());
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  // The grid is bound to this same dataset, so without this pair of calls it would follow each
  // step of the walk and its work would be charged to the bare write.
  ds.DisableControls();
  ds.First();
  // The first record goes to zero-based row 2 and column 1, which is cell B3.
  for (int r = 0; !ds.Eof(); ++r, ds.Next()) {
    for (int c = 0; c < 10; ++c) {
      TField* f = ds.Fields()[c];
      switch (kColumns[c].type) {
        case dftWideString:
          worksheet_write_string(sheet, lxw_row_t(r + 2), lxw_col_t(c + 1), f->AsString().toUtf8().constData(), nullptr);
          break;
        case dftCurrency:
          // The raw value counts hundredths: 1234 becomes 12.34. The conversion to double comes
          // before the division, since dividing the integer would drop the fraction.
          worksheet_write_number(sheet, lxw_row_t(r + 2), lxw_col_t(c + 1), double(f->AsCurrency().raw()) / 100, nullptr);
          break;
        default:
          worksheet_write_number(sheet, lxw_row_t(r + 2), lxw_col_t(c + 1), f->AsFloat(), nullptr);
          break;
      }
    }
  }
  ds.EnableControls();
  // The library assembles and writes the file on closing and frees the book, so the measured time
  // includes the disk write.
  workbook_close(book);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
  // it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  QTemporaryDir dir;
  TClientDataSet ds;
  TDataSetDef* def = Create<TDataSetDef>(nullptr);
  for (const Column& c : kColumns) {
    switch (c.type) {
      case dftCurrency: ds.AddField<TCurrencyField>(QString::fromLatin1(c.name)); break;
      case dftWideString: ds.AddField<TWideStringField>(QString::fromLatin1(c.name)); break;
      case dftInteger: ds.AddField<TIntegerField>(QString::fromLatin1(c.name)); break;
      default: ds.AddField<TFloatField>(QString::fromLatin1(c.name)); break;
    }
    TDDField* f = def->Fields()->Add();
    f->FieldName = QString::fromLatin1(c.name);
    f->SetDataType(c.type);
    f->Desc = QString::fromLatin1(c.name);
  }
  def->FindField(QStringLiteral("Qty"))->SetUnitRelation(urUnitBased);
  ds.CreateDataSet();
  for (int i = 0; i < Rows; ++i) {
    // The LL factors below keep the products in 64 bits: the last Total is 99999 * 99991 =
    // 9,999,000,009, too large for a 32-bit int.
    const auto cur = [](qint64 raw) { return QVariant::fromValue(Currency::fromRaw(raw)); };
    // Names differ on every row while notes repeat after 97, so the workbook gets both unique and
    // repeated texts; row 100 has code 100 and note number 3.
    ds.AppendRecord({cur(i * 1234LL), cur(i * 7LL), QStringLiteral("كالا %1").arg(i), i, i / 7.0, cur(i * 50LL),
                     i % 1000, QStringLiteral("شرح %1").arg(i % 97), i / 3.0, cur(i * 99991LL)});
  }

  TForm* form = Create<TForm>(nullptr);
  form->SetBiDiMode(bdRightToLeft);
  TDataSource* src = Create<TDataSource>(form);
  src->SetDataSet(&ds);
  auto* grid = Create<TZfdDBGrid>(form);
  grid->SetParent(form);
  grid->SetDataSetDef(def);
  for (const Column& c : kColumns) {
    auto* col = static_cast<TZfdColumn*>(grid->Columns()->Add());
    col->SetFieldName(QString::fromLatin1(c.name));
    col->SetDefFieldDef(def->FindField(QString::fromLatin1(c.name)));
    col->Format().CommaSep = true;
    col->Format().DigitCount = 2;
  }
  grid->SetDataSource(src);
  SetExcelExportFolder(dir.path());
  SetOpenUrlHook([](const QUrl&) { return true; });

  // Each side twice, alternating; the faster run of each counts.
  double bare = 1e300, exported = 1e300;
  for (int round = 0; round < 2; ++round) {
    auto t0 = std::chrono::steady_clock::now();
    bareWrite(dir.filePath(QStringLiteral("bare.xlsx")), ds);
    bare = std::min(bare, MsSince(t0));
    t0 = std::chrono::steady_clock::now();
    {
      // The block puts the exporter's destruction inside the measured time, as closing the book is
      // inside the bare one.
      TGridToExcel x(nullptr, grid);
      x.Export();
    }
    exported = std::min(exported, MsSince(t0));
  }
  std::printf("grid export of %d rows x 10 columns: %.0f ms; bare libxlsxwriter: %.0f ms; ratio %.2f (goal 2.00)\n",
              Rows, exported, bare, exported / bare);
  // The form goes first, while the definition and the dataset that its grid and data source point
  // to still exist.
  form->Free();
  def->Free();
  return 0;
}
