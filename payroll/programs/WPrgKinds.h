// The six kinds of wage programs. A program has no table of its own: it
// lives in three columns (source, byte code, symbol list) of the row that
// owns it, with the stamps of who wrote it and when. Kinds 0 and 1 share
// the rows of the calculation methods.
#pragma once

#include <QString>

struct TWPrgKindDef {
  int Kind;
  const char* TableName;
  const char* KeyColumn;
  // The row's code and name (kinds 2..5) or its month (kinds 0, 1).
  const char* CodeColumn;
  const char* NameColumn;
  const char* MonthColumn;
  const char* InserterColumn;
  const char* ModifierColumn;
  const char* CreatedColumn;
  const char* ModifiedColumn;
  const char* SourceColumn;
  const char* ZexColumn;
  const char* SymbolsColumn;
  int ViewFacility;
  int EditFacility;
  // Needed besides the edit facility for a program another user inserted.
  int EditOthersFacility;
  int EditorDDId;
  const char* Title;
  const char* Description;

  bool HasMonth() const { return MonthColumn != nullptr; }
  QString Table() const { return QString::fromLatin1(TableName); }
  QString Key() const { return QString::fromLatin1(KeyColumn); }
  QString Inserter() const { return QString::fromLatin1(InserterColumn); }
  QString Modifier() const { return QString::fromLatin1(ModifierColumn); }
  QString Created() const { return QString::fromLatin1(CreatedColumn); }
  QString Modified() const { return QString::fromLatin1(ModifiedColumn); }
  QString Source() const { return QString::fromLatin1(SourceColumn); }
  QString Zex() const { return QString::fromLatin1(ZexColumn); }
  QString Symbols() const { return QString::fromLatin1(SymbolsColumn); }
};

inline constexpr int WPrgKindCount = 6;

// The kind's columns and numbers; nullptr outside 0..5.
const TWPrgKindDef* WPrgKindDef(int kind);
// The kind whose editor definition is ddId, -1 for another number.
int WPrgKindOfEditorDDId(int ddId);

inline constexpr char SWPrgNotFound[] = "برنامه يافت نشد يا حذف شده است.";
