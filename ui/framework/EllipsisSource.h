// Where the ellipsis button of a field was pressed: a grid column (its
// in-place editor's text while it edits), a data edit, or a plain code edit
// that has no field. The definition modules' edit-button handlers start
// from it.
//
//   TEllipsisSource s = EllipsisSourceOf(Sender);
//   if (!s.Field) return;
#pragma once

#include <QString>
#include <memory>

class IZfdCodeEditor;
class TField;
class TObject;

struct TEllipsisSource {
  TField* Field = nullptr;
  IZfdCodeEditor* CodeEdit = nullptr;
  QString Text;
  // The code editor of a plain code edit (a search dialog's value), which
  // the source holds while it is used.
  std::shared_ptr<IZfdCodeEditor> HeldCodeEdit{};
};

// Empty (no field, no code edit) for any other sender.
TEllipsisSource EllipsisSourceOf(TObject* sender);
