/*
 * Turns a program kind and a row key into the table and column names that hold the program, and
 * reads the row's code and name, or its month. The constructor calls Load, and the titles, the
 * editor binding and the source reader then work from the names it filled in. A kind without a
 * definition leaves def_ null, which those methods test before they use it. The statements here
 * run through the application's one request dataset, so values are copied out and the dataset is
 * closed before the next statement opens.
 */
#include "payroll/programs/ui/WPrgInf.h"

#include "client/ui/AccCltApp.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "payroll/programs/WPrgKinds.h"
#include "payroll/programs/ui/WPrgsDD_DM.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"

namespace {

// Raises when there is no application object, so callers can use the reference without a test.
TAccCltApp& app() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("No accounting application object"));
  return *a;
}

}  // namespace

// Statement texts given to OpenReqSQL start at the column list, without the word select. The month
// is copied before Close, because the dataset belongs to the application and serves the next
// request too.
int WLastPostedMonth() {
  TAccCltApp& a = app();
  a.OpenReqSQL(QStringLiteral("Max(ml_Month) from _WMainLog"));
  TOrvaCDS* ds = a.ReqCDS();
  const int month = ds->IsEmpty() ? 0 : ds->Fields()[0]->AsInteger();
  ds->Close();
  return month;
}

TWPrgInf::TWPrgInf(int kind, int key) : Kind(kind), Key(key) { Load(); }

void TWPrgInf::Load() {
  def_ = WPrgKindDef(Kind);
  if (!def_)
    return;
  KeyColumn = def_->Key();
  InserterColumn = def_->Inserter();
  ModifierColumn = def_->Modifier();
  CreatedColumn = def_->Created();
  ModifiedColumn = def_->Modified();
  SourceColumn = def_->Source();
  CodeColumn = def_->Zex();
  SymbolsColumn = def_->Symbols();
  // The names are complete from here on, even if the row turns out to be missing below.
  TableName = def_->Table();
  // The statement names the kind's own columns; the key is a number.
  const QString columns = def_->HasMonth() ? QString::fromLatin1(def_->MonthColumn)
                                           : QString::fromLatin1(def_->CodeColumn) + QStringLiteral(", ") +
                                                 QString::fromLatin1(def_->NameColumn);
  TAccCltApp& a = app();
  // The first arg call fills %1 to %3 in one pass and the second puts the number into %4. With key
  // column op_Key and Key 7 the text ends in "where op_Key = 7".
  a.OpenReqSQL(QStringLiteral("%1 from %2 where %3 = %4").arg(columns, TableName, KeyColumn).arg(Key));
  TOrvaCDS* ds = a.ReqCDS();
  // The shared dataset is closed before the raise too, so a missing row does not leave it open.
  if (ds->IsEmpty()) {
    ds->Close();
    throw Exception(QString::fromUtf8(SWPrgNotFound));
  }
  // A kind with a month column is identified by that month alone: Caption becomes the month's text
  // and Code keeps its 0.
  if (def_->HasMonth()) {
    Month = ds->GetFieldInt(QString::fromLatin1(def_->MonthColumn));
    ds->Close();
    Caption = a.GetWageMonthText(Month);
    return;
  }
  Code = ds->GetFieldInt(QString::fromLatin1(def_->CodeColumn));
  Caption = ds->GetFieldStr(QString::fromLatin1(def_->NameColumn));
  ds->Close();
  // This opens another statement on the same request dataset, so Code and Caption must already be
  // read and the dataset closed.
  Month = WLastPostedMonth();
}

// A kind with a month puts its text in place of %s, the others put the code in place of %d: code
// 12 turns "%d" into "12". Without a definition the title is empty.
QString TWPrgInf::GetTitle() const {
  if (!def_)
    return QString();
  const QString t = QString::fromUtf8(def_->Title);
  return def_->HasMonth() ? QString(t).replace(QStringLiteral("%s"), Caption)
                          : QString(t).replace(QStringLiteral("%d"), QString::number(Code));
}

QString TWPrgInf::GetDescription() const {
  if (!def_)
    return QString();
  QString t = QString::fromUtf8(def_->Description);
  if (def_->HasMonth())
    return t.replace(QStringLiteral("%s"), Caption);
  // The number goes in first and the name last, so a "%d" that happens to be part of a program's
  // name stays as it was typed.
  return t.replace(QStringLiteral("%d"), QString::number(Code)).replace(QStringLiteral("%s"), Caption);
}

// Must run after Load has filled the column names. An unknown kind sets the dataset's id to -1 and
// changes nothing else.
void TWPrgInf::BindEditorDefinition(TDynamicCDS* ds) const {
  ds->SetDDId(def_ ? def_->EditorDDId : -1);
  if (!def_)
    return;
  TDataSetDef* d = ds->GetDataSetDef(WPrgsDD().dsd_WEditor);
  if (!d)
    return;
  // Left are the generic field names of the editor's definition, right the columns of this kind
  // that replace them.
  const std::pair<const char*, QString> names[] = {{"we_Key", KeyColumn},
                                                   {"we_Inserter", InserterColumn},
                                                   {"we_Modifier", ModifierColumn},
                                                   {"we_DateTime_Data", CreatedColumn},
                                                   {"we_ModifyDateTime_Data", ModifiedColumn},
                                                   {"we_Src", SourceColumn},
                                                   {"we_Zex", CodeColumn},
                                                   {"we_Symbols", SymbolsColumn}};
  // The expressions first: they find their fields by the names of the
  // definition, which the renaming changes.
  const std::pair<const char*, QString> exprs[] = {
      {"we_DateTime", CreatedColumn}, {"we_ModifyDateTime", ModifiedColumn}, {"we_Src_Prn", SourceColumn}};
  for (const auto& [field, expr] : exprs)
    if (TDDField* f = d->FindField(QString::fromLatin1(field)))
      f->SQLExpr = expr;
  for (const auto& [field, column] : names)
    if (TDDField* f = d->FindField(QString::fromLatin1(field)))
      f->FieldName = column;
  // _Users is joined twice, as ui for the creator and um for the last modifier, so each join needs
  // its own condition.
  if (TDSDJoinTable* j = d->FindJoinTable(QStringLiteral("_Users ui")))
    j->JoinExp = QStringLiteral("ui.u_Num = %1").arg(InserterColumn);
  if (TDSDJoinTable* j = d->FindJoinTable(QStringLiteral("_Users um")))
    j->JoinExp = QStringLiteral("um.u_Num = %1").arg(ModifierColumn);
  d->TableName = TableName;
  d->WhereClause = QStringLiteral("%1 = %2").arg(KeyColumn).arg(Key);
}

// Both results are emptied first, so an unknown kind returns two empty strings. The row is read
// afresh and may have gone since Load, in which case this raises as Load does.
void TWPrgInf::ReadSourceAndSymbols(QString& source, QString& symbols) const {
  source.clear();
  symbols.clear();
  if (!def_)
    return;
  TAccCltApp& a = app();
  a.OpenReqSQL(
      QStringLiteral("%1, %2 from %3 where %4 = %5").arg(SourceColumn, SymbolsColumn, TableName, KeyColumn).arg(Key));
  TOrvaCDS* ds = a.ReqCDS();
  if (ds->IsEmpty()) {
    ds->Close();
    throw Exception(QString::fromUtf8(SWPrgNotFound));
  }
  source = ds->GetFieldStr(SourceColumn);
  symbols = ds->GetFieldStr(SymbolsColumn);
  ds->Close();
}

// The constructor raises on a missing row before any of the three results is touched. For an
// unknown kind they all come back empty.
void TWPrgInf::DescribeProgram(int kind, int key, QString& description, QString& source, QString& symbols) {
  TWPrgInf inf(kind, key);
  description = inf.GetDescription();
  inf.ReadSourceAndSymbols(source, symbols);
}
