/*
 * Runs the export of report rows to an Access file, from the choice of method to the storing of
 * its variables. TTTMSReportExporter::Run fixes the order: load the method, ask the options, open
 * the file copy, remember the chosen rows as keys, check the lines, read the report again, then
 * locate and write each row. Keys carry the choice across the second reading, after which
 * TSalesExporter finds the rows by an index of record numbers. TDataSetSource stands between
 * dataset and exporter, and the field names it was asked for during the line check tell Run which
 * fields the second reading must bring. Stops leave Run as exceptions, so cleanup rests on
 * destructors and Finally objects.
 */
#include "fileio/ui/SalesExporter.h"

#include "fileio/WExpVar.h"

#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ExpDefRequests.h"
#include "fileio/ui/ExpDefClient.h"
#include "fileio/ui/ExpDefUi_p.h"
#include "fileio/ui/SalesExpDefsCDSFrame.h"
#include "fileio/ui/SalesExportDD_DM.h"
#include "fileio/ui/WExpDlgs.h"
#include "fileio/ui/WExportDlg.h"
#include "platform/data/Field.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/WaitForm.h"

#include <optional>

namespace {

TTTMSGoodsTreeSource& goodsTreeSource() {
  static TTTMSGoodsTreeSource source;
  return source;
}

// Anything but Yes, closing the box included, counts as No.
bool ask(const QString& question) {
  return ShowMessageDlg(question, mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes;
}

// A report field as the exporter weighs its values.
TTTMSField exportField(const TDDField& f) {
  TTTMSField out;
  out.Name = f.FieldName;
  switch (f.DataType()) {
    case dftInteger:
    case dftLargeInt: {
      out.Type = TTTMSFieldType::Integer;
      // Pick lists are taken for integers only. Without stored values a caption's position is its
      // value: captions A and B give 0 and 1. With values "1" and "x", A is kept as 1 and B is
      // dropped, as is a caption that has no value at its position. PickValues and PickCaptions
      // therefore stay the same length.
      const QStringList captions = f.PickList()->ToStringList();
      if (captions.isEmpty())
        break;
      const QStringList values = f.ValueList()->ToStringList();
      for (qsizetype i = 0; i < captions.size(); ++i) {
        bool ok = values.isEmpty();
        const int v = values.isEmpty() ? int(i) : values.value(i).trimmed().toInt(&ok);
        if (!ok)
          continue;
        out.PickValues << v;
        out.PickCaptions << captions.at(i);
      }
      break;
    }
    case dftCurrency:
    // Both decimal types hold amounts as well as quantities; the unit relation of the field tells
    // them apart.
    case dftBCD: out.Type = f.UnitRelation() == urUnitBased ? TTTMSFieldType::Quantity : TTTMSFieldType::Amount; break;
    case dftFloat: out.Type = TTTMSFieldType::Real; break;
    case dftDate: out.Type = TTTMSFieldType::Date; break;
    case dftTime: out.Type = TTTMSFieldType::Time; break;
    case dftDateTime: out.Type = TTTMSFieldType::DateTime; break;
    case dftBoolean: out.Type = TTTMSFieldType::Boolean; break;
    default: out.Type = TTTMSFieldType::Text; break;
  }
  return out;
}

}  // namespace

void SetTTMSGoodsTreeSource(TTTMSGoodsTreeSource source) { goodsTreeSource() = std::move(source); }

// The report's dataset and definition as rows of the exporter: fields by
// their definition, values of the current record.
class TTTMSReportExporter::TDataSetSource : public TTTMSRowSource {
 public:
  // Both pointers are borrowed from the report and must outlive this object.
  TDataSetSource(TDataSet* ds, TDataSetDef* dsd) : ds_(ds), dsd_(dsd) {}

  // Names the report does not define are cached too, as nullopt, so each name is searched once.
  // The pointer leads into the cache: use it before looking up another new name.
  const TTTMSField* FieldDef(const QString& name) const override {
    auto it = defs_.find(name);
    if (it == defs_.end()) {
      const TDDField* f = dsd_->FindField(name);
      it = defs_.insert(name, f ? std::optional<TTTMSField>(exportField(*f)) : std::nullopt);
    }
    return it->has_value() ? &**it : nullptr;
  }

  // An invalid QVariant stands for a null value and for a field missing from the dataset or the
  // definition. The field pointer is kept between rows, which holds only until the report is read
  // again.
  QVariant Value(const QString& name) const override {
    auto it = fields_.find(name);
    if (it == fields_.end())
      it = fields_.insert(name, ds_->FindField(name));
    const TField* f = *it;
    const TTTMSField* def = FieldDef(name);
    if (!f || !def || f->IsNull())
      return {};
    switch (def->Type) {
      case TTTMSFieldType::Integer: return QVariant(f->AsInteger());
      case TTTMSFieldType::Amount:
      case TTTMSFieldType::Quantity:
      case TTTMSFieldType::Real: return QVariant(f->AsFloat());
      case TTTMSFieldType::Date:
      case TTTMSFieldType::Time:
      // The three date types go out as one day number with the time as its fraction, so 2.25 is
      // 06:00 on day 2.
      case TTTMSFieldType::DateTime: return QVariant(double(f->AsDateTime()));
      case TTTMSFieldType::Boolean: return QVariant(f->AsBoolean());
      case TTTMSFieldType::Text: return QVariant(f->AsString());
    }
    return {};
  }

  // The dataset's fields are made anew when the report is read again.
  void Rebind() { fields_.clear(); }
  // The fields asked for so far that the report defines.
  QStringList Known() const {
    // Rebind leaves defs_ alone, so the names survive a new reading. They come in hash order,
    // which has no meaning.
    QStringList out;
    for (auto it = defs_.cbegin(); it != defs_.cend(); ++it)
      if (it->has_value())
        out << it.key();
    return out;
  }

 private:
  TDataSet* ds_;
  TDataSetDef* dsd_;
  mutable QHash<QString, std::optional<TTTMSField>> defs_;
  mutable QHash<QString, TField*> fields_;
};

// ------------------------------------------------------------------ the run

TTTMSReportExporter::TTTMSReportExporter(TReportCDSFrame* frame, bool exportAll) : Frame(frame), ExportAll(exportAll) {
  // The system settings are the starting options; without an application or settings the defaults
  // of TTTMSOptions stay.
  if (TAccCltApp* app = AccCltApp(); app && app->GetSettings()) {
    const TAccSysSettings* s = app->GetSettings()->GetSysSettings();
    Options.SumLTP = s->SEDSumLTP;
    Options.LTPValue = s->SEDLTPValue.toDouble();
    Options.SumNonFirms = s->SEDSumNonFirms;
    Options.ExportParentMats = s->SEDExportParentMats;
    Options.MatLevel = s->SEDMatLevel;
  }
}

TTTMSReportExporter::~TTTMSReportExporter() {
  // Wait is still set here when Run was left by an exception; a completed run has already freed
  // and cleared it.
  if (Wait)
    Wait->Free();
}

// Valid only after Run has created the row source.
const TTTMSRowSource& TTTMSReportExporter::Source() const { return *source_; }

void TTTMSReportExporter::MarkAlwaysUsed(const QString& fieldName) {
  TDDField* f = ReportDataSetDef()->FindField(fieldName);
  if (!f)
    throw Exception(u8(SExpFieldMissing).arg(fieldName));
  // The flag matters to the next reading of the report, so each call made during a run comes
  // before RereadReport.
  f->AlwaysUsed = true;
}

void TTTMSReportExporter::RereadReport() {
  Frame->DynCDS->MarkXMLStale();
  Frame->RefreshData(false);
  // Last, because the pointers cached so far belong to the fields from before the refresh.
  source_->Rebind();
}

void TTTMSReportExporter::waitText(const QString& text) {
  Wait->lbl_Mes1->SetCaption(text);
  // Lets the new caption be painted before the long step that follows blocks the window.
  ProcessMessages();
}

void TTTMSReportExporter::Run() {
  TDataSet* ds = ReportDataSet();
  if (!ds || !ds->Active() || ds->IsEmpty())
    return;
  // The counts are filled in only after the file is finished, so a stopped run reports 0 for both.
  appended_ = aggregated_ = 0;
  source_ = std::make_unique<TDataSetSource>(ds, ReportDataSetDef());
  // The method comes first because the dialog shows and changes its file name and variables.
  CreateExpDef();
  if (!ShowExportDlg())
    Abort();

  // What the options read comes with the report from now on.
  if (Options.ExportParentMats) {
    MarkAlwaysUsed(SourceFieldName(2));
    MarkAlwaysUsed(SourceFieldName(3));
    // A tree set earlier is kept. A registered source may also return none, hence the second test.
    if (!Goods && goodsTreeSource())
      Goods = goodsTreeSource()();
    if (!Goods)
      throw Exception(u8(SExpNoGoodsTree));
  }
  if (Options.SumLTP)
    for (int n : {4, 5, 10})
      MarkAlwaysUsed(SourceFieldName(n));

  // Def is moved into the exporter two lines below, so what the later messages need is copied out
  // now.
  const QString fileName = Def.FileName, tableName = Def.TableName;
  const int lineCount = int(Def.Lines.size());
  Exporter = std::make_unique<TTTMSExporter>(std::move(Def), Options, StateCats, Goods.get());
  const qint64 existing = Exporter->ExistingRecords();
  TTTMSExporter::TExisting how = TTTMSExporter::TExisting::Append;
  // The question is asked only for a table that has records; an empty one is simply appended to.
  if (existing > 0) {
    bool append = true;
    if (!TSalesExpTableExistsDlg::Execute(tableName, fileName, existing, append))
      Abort();
    if (!append)
      how = TTTMSExporter::TExisting::Replace;
  }
  // From here on the rows go to a copy of the file that takes its place
  // only when every row is written: a stop leaves the file as it was.
  Exporter->Open(how);

  Wait = ShowStoppableProgressForm(nullptr);
  // Must come before the second reading: the marks and the current row belong to the dataset as
  // the user sees it now.
  CollectRowKeys();
  waitText(u8(SExpReadingDef));
  waitText(u8(SExpCheckingLines).arg(lineCount));
  if (!ReadLines())
    Abort();
  // Checking the lines looked their fields up through the source, so its cache now names the
  // fields the method uses. They have to be marked before the report is read again.
  for (const QString& name : static_cast<const TDataSetSource&>(Source()).Known())
    MarkAlwaysUsed(name);

  waitText(u8(SExpStateCodes));
  LoadStateCats(StateCats);
  waitText(u8(SExpRereading));
  RereadReport();

  const int count = int(RowKeys.size());
  waitText(u8(SExpWritingRows).arg(count));
  bool rowGone = false;
  // The grid follows the rows only once the run is over.
  ds->DisableControls();
  // Runs on every exit from here on, including a stop in the middle of the rows.
  Finally enable{[ds] { ds->EnableControls(); }};
  for (int i = 0; i < count; ++i) {
    if (!LocateRow(i)) {
      // The file would miss a row the user chose: the other rows are
      // checked on request, but nothing is written.
      if (!ask(u8(SExpRowGoneQuestion)))
        Abort();
      // From now on rows are only located, not written. With five keys and the third gone, rows 1
      // and 2 went into the copy, 4 and 5 are just looked up, and the Abort after the loop
      // discards the copy.
      rowGone = true;
    } else if (!rowGone) {
      try {
        Exporter->WriteRow(Source());
      } catch (const ETTMSError& e) {
        // A yes skips the failed row and goes on with the next. Exceptions of other types end the
        // run without a question.
        if (!RowError(e.message()))
          Abort();
      }
    }
    // True for i = 1, 6, 11 and so on, showing 2, 7, 12 rows done; a stop is thus noticed within
    // five rows without handling messages at each one.
    if (i % 5 == 1) {
      ProcessMessages();
      if (Wait->Cancelled())
        Abort();
      Wait->SetProgress(count, i + 1);
    }
  }
  if (rowGone)
    Abort();

  Exporter->Finish(ReportDate());
  appended_ = Exporter->AppendedCount();
  aggregated_ = Exporter->AggregatedCount();
  Wait->Free();
  // Cleared so that the destructor does not free the form a second time.
  Wait = nullptr;
  Finish();
}

// ------------------------------------------------------------------- sales

namespace {

const QString kKey = QStringLiteral("str_Key");
const QString kTransKind = QStringLiteral("str_TransKind");

}  // namespace

TSalesExporter::TSalesExporter(TReportCDSFrame* frame, int salesExpDefKey, bool exportAll)
    : TTTMSReportExporter(frame, exportAll), key_(salesExpDefKey) {}

TSalesExporter::~TSalesExporter() = default;

void TSalesExporter::CreateExpDef() {
  Def = LoadSalesExpDef(key_);
  // Taken before the dialog gets the variables, so Finish can hand over both the starting state
  // and the final one.
  startedVars_ = WriteExpVarsText(*Def.Vars);
  // The keys locate the rows again; the goods and the voucher number name
  // a row that fails.
  for (const QString& name : {kKey, kTransKind, SourceFieldName(6), SourceFieldName(7), QStringLiteral("art_Num")})
    MarkAlwaysUsed(name);
}

TDataSet* TSalesExporter::ReportDataSet() { return Frame->DynCDS.get(); }
TZfdDBGrid* TSalesExporter::ReportGrid() { return Frame->GetMstGrid(); }
TDataSetDef* TSalesExporter::ReportDataSetDef() { return Frame->MainDSD; }

bool TSalesExporter::ShowExportDlg() {
  // The dialog works on a copy of the path, so Def keeps its file name on Cancel. The variables
  // and options are passed directly.
  QString path = Def.FileName;
  if (!TSalesExportDlg::Execute(ekSales, Def.Name, Def.Vars.get(), path, Options))
    return false;
  Def.FileName = path;
  return true;
}

bool TSalesExporter::ReadLines() {
  try {
    // The callback's answer decides whether the remaining lines are checked too.
    Exporter->ReadLines(Source(), [](const QString& message, int lineNo) {
      return ask(u8(SExpLineFailedQuestion).arg(message).arg(lineNo));
    });
  } catch (const ETTMSError&) {
    // Each failing line has been shown with its question.
    return false;
  }
  return true;
}

qint64 TSalesExporter::currentKey() const {
  TDataSet* ds = Frame->DynCDS.get();
  const qint64 key = ds->FieldByName(kKey)->AsLargeInt();
  // The sign keeps rows of both kinds apart when they share a number: key 120 gives 120 for kind 0
  // and -120 for any other kind.
  return ds->FieldByName(kTransKind)->AsInteger() != 0 ? -key : key;
}

void TSalesExporter::CollectRowKeys() {
  TDataSet* ds = ReportDataSet();
  TZfdDBGrid* grid = ReportGrid();
  RowKeys.clear();
  const TBookmark here = ds->GetBookmark();
  ds->DisableControls();
  // Puts the user back on the row they were on, even if the walk over the rows raises. The
  // bookmark is empty when there was no row to remember.
  Finally restore{[&] {
    if (!here.isEmpty())
      ds->GotoBookmark(here);
    ds->EnableControls();
  }};
  const int marks = grid ? grid->SelectedRows()->Count() : 0;
  // Exporting all overrides the marks; with neither, the current row alone is taken.
  marked_ = !ExportAll && marks > 0;
  if (ExportAll) {
    for (ds->First(); !ds->Eof(); ds->Next())
      RowKeys.push_back(currentKey());
  } else if (marked_) {
    for (int i = 0; i < marks; ++i) {
      ds->GotoBookmark(grid->SelectedRows()->Items(i));
      RowKeys.push_back(currentKey());
    }
  } else {
    RowKeys.push_back(currentKey());
  }
  if (grid)
    grid->SelectedRows()->Clear();
}

bool TSalesExporter::LocateRow(int n) {
  TDataSet* ds = ReportDataSet();
  // Built at the first call, which Run makes after RereadReport, and never rebuilt. One exporter
  // therefore serves one run, as in ExportSalesReport.
  if (!indexed_) {
    // One pass over the rows read again; each key is then found at once.
    rows_.clear();
    ds->DisableControls();
    Finally enable{[ds] { ds->EnableControls(); }};
    for (ds->First(); !ds->Eof(); ds->Next())
      rows_.insert(currentKey(), ds->RecNo());
    indexed_ = true;
  }
  // By its number: the report is not read again during the run.
  auto it = rows_.constFind(RowKeys[size_t(n)]);
  if (it == rows_.cend())
    return false;
  ds->SetRecNo(*it);
  // Every marked row that was found is remembered, whether or not writing it succeeds afterwards.
  if (marked_)
    handled_.push_back(ds->GetBookmark());
  return true;
}

bool TSalesExporter::RowError(const QString& message) { return ask(u8(SExpRowFailedQuestion).arg(message)); }

void TSalesExporter::Finish() {
  // The marks come back only after a completed run with more than one marked row.
  if (TZfdDBGrid* grid = ReportGrid(); grid && marked_ && RowKeys.size() > 1)
    for (const TBookmark& b : handled_)
      grid->SelectedRows()->Select(b, true);
  StoreExpVarsAfterRun(key_, 2, Exporter->Vars(), &startedVars_);
}

TDateTime TSalesExporter::ReportDate() {
  // A date of 0 means not set. With no closing date and FromGiven false, the other date is ignored
  // even if it holds a value, and the system's start date is used.
  if (ReportRange.ToDate != 0)
    return ReportRange.ToDate;
  if (ReportRange.FromGiven && ReportRange.FromDate != 0)
    return ReportRange.FromDate;
  TAccCltApp* app = AccCltApp();
  return app ? app->SysInf().StartDate : 0;
}

QString TSalesExporter::SourceFieldName(int n) const {
  static const char* const names[] = {"sart_FFGeoLocCode", "str_MatParentKey", "str_MatLevel", "str_SArtSTRPrice3Sum",
                                      "sart_DocKind",      "str_MatCode",      "str_MatName",  "str_MatOName",
                                      "str_MatBarCode",    "ab_IsFirm_Cust"};
  // Numbers start at 1 and the array at 0: n = 2 gives str_MatParentKey. A number outside 1 to 10
  // gives an empty name. The array's order must follow the numbering that SourceFieldName's
  // callers use.
  return n >= 1 && n <= 10 ? QString::fromLatin1(names[n - 1]) : QString();
}

bool ExportSalesReport(TReportCDSFrame* frame, bool exportAll, const TTTMSReportRange& range) {
  // Tested before the right and the method list, so an empty report asks the user nothing.
  if (!frame->DynCDS->Active() || frame->DynCDS->IsEmpty())
    return false;
  RequireSalesExpApp().RequireRight(FacSalesExport);
  int key = 0, code = 0;
  if (!SelectSalesExpDef(key, code))
    return false;
  // A local object, so a stop that leaves Run as an exception still frees the wait form through
  // the destructor.
  TSalesExporter x(frame, key, exportAll);
  x.ReportRange = range;
  x.Run();
  return true;
}

bool SumSalesReportFile() {
  RequireSalesExpApp().RequireRight(FacSalesExport);
  TOpenDialog d(nullptr);
  d.SetTitle(u8("انتخاب يک فايل Access"));
  d.SetFilter(QString::fromLatin1(SAccessFileFilter));
  d.SetDefaultExt(QStringLiteral("mdb"));
  if (!d.Execute())
    return false;
  // The dialog can return a typed name, so the file's existence is checked before the totalling
  // begins.
  if (!QFileInfo::exists(d.FileName()))
    throw Exception(u8("فايل Access يافت نشد.\r%1").arg(d.FileName()));
  return SumSalesTTMSFile(d.FileName());
}
