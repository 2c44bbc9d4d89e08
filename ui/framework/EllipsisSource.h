// Where the ellipsis button of a field was pressed: a grid column (its
// in-place editor's text while it edits), a data edit, or a plain code edit
// that has no field. The definition modules' edit-button handlers start
// from it.
//
//   TEllipsisSource s = EllipsisSourceOf(Sender);
//   if (!s.Field) return;
#pragma once

#include <QString>

class IZfdCodeEditor;
class TField;
class TObject;

struct TEllipsisSource {
  TField* Field = nullptr;
  IZfdCodeEditor* CodeEdit = nullptr;
  QString Text;
};

// Empty (no field, no code edit) for any other sender.
TEllipsisSource EllipsisSourceOf(TObject* sender);
