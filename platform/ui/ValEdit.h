// The value-list editor: a two-column string grid over a list of
// "key=value" lines (each line may carry an object), with a title row whose
// captions are a list of their own. Changing the list rebuilds the cells.
#pragma once

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Strings.h"

#include <memory>

class TValueListEditor : public TStringGrid {
  VIVUR_CLASS(TValueListEditor)
 public:
  explicit TValueListEditor(TComponent* owner);
  ~TValueListEditor() override;

  TStrings* Strings() const { return strings_.get(); }
  TStrings* TitleCaptions() const { return titles_.get(); }
  // The key and value of a data row (row 1 is the first line).
  QString Keys(int row) const;
  QString Values(const QString& key) const;
  // The object of a data row's line (null for the title row or none).
  TObject* RowObject(int row) const;
  // Fills the cells from the lines and the title captions.
  void RefreshGrid();

 protected:
  // Every cell the grid fills goes through here.
  virtual void SetCell(int col, int row, const QString& value);

 private:
  std::unique_ptr<TStrings> strings_;
  std::unique_ptr<TStrings> titles_;
};
