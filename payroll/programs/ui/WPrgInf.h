// A stored program as the screens see it: its kind and row key turned into
// the names of the columns that hold it (WPrgKinds.h) and into its
// identity (code and name, or the calculation method's month), its title
// and description; it binds the program editor's generic definition to
// the kind's table and row, and reads the stored source and symbols.
//
//   TWPrgInf inf(5, key);           // raises when the row is gone
//   QString src, symbols;
//   inf.ReadSourceAndSymbols(src, symbols);
#pragma once

#include <QString>

class TDynamicCDS;
struct TWPrgKindDef;

class TWPrgInf {
 public:
  // Stores both and loads; a kind outside 0..5 reads nothing.
  TWPrgInf(int kind, int key);
  void Load();

  QString GetTitle() const;
  QString GetDescription() const;
  // The editor's definition on the dataset's run-time copy: the kind's
  // DDId, table, row and column names.
  void BindEditorDefinition(TDynamicCDS* ds) const;
  void ReadSourceAndSymbols(QString& source, QString& symbols) const;
  static void DescribeProgram(int kind, int key, QString& description, QString& source, QString& symbols);

  int Kind = -1;
  int Key = 0;
  int Code = 0;
  QString Caption;
  int Month = 0;
  QString KeyColumn, InserterColumn, ModifierColumn, CreatedColumn, ModifiedColumn, SourceColumn, CodeColumn,
      SymbolsColumn, TableName;

 private:
  const TWPrgKindDef* def_ = nullptr;
};

// The last month whose salaries were posted; 0 when none was.
int WLastPostedMonth();
