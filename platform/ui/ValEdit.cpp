/*
 * Splits each line at its first '=' to feed the two columns: the text before it is the key, the
 * rest the value. The two string lists hold the data and the cells are a copy of it; a change in
 * either list calls RefreshGrid, which sizes the grid and writes the cells through SetCell. The
 * lookups read the lines, not the cells, so text put into a cell alone is not seen by Keys or
 * Values.
 */
#include "platform/ui/ValEdit.h"

VIVUR_DEFINE_CLASS(TValueListEditor, TStringGrid, CreatableFactory<TValueListEditor>(),
                   [](TClassBuilder<TValueListEditor>& b) {
                     b.Object("Strings", &TValueListEditor::Strings);
                     b.Object("TitleCaptions", &TValueListEditor::TitleCaptions);
                     // Shape follows the lines.
                     for (const char* n : {"ColCount", "FixedCols"}) b.Republish(n).NotStored();
                   })

namespace {
// Gives -1 for a line without '=', which the callers take as a key with an empty value. "a=b=c"
// splits at 1 into "a" and "b=c".
int SplitAt(const QString& line) { return line.indexOf(QLatin1Char('=')); }
}  // namespace

TValueListEditor::TValueListEditor(TComponent* owner)
    : TStringGrid(owner), strings_(std::make_unique<TStrings>()), titles_(std::make_unique<TStrings>()) {
  SetColCount(2);
  SetFixedCols(0);
  SetFixedRows(1);
  SetRowCount(2);
  titles_->SetText(QStringLiteral("Key\nValue"));
  strings_->OnChange = [this] { RefreshGrid(); };
  titles_->OnChange = [this] { RefreshGrid(); };
  // The default titles went in before the handlers were attached, so this call does the first
  // fill. A derived class's SetCell is not reached from here, as its part of the object is not
  // built yet.
  RefreshGrid();
}

TValueListEditor::~TValueListEditor() {
  // Both handlers hold this; they are dropped first so that nothing the lists do while being
  // destroyed reaches the editor.
  strings_->OnChange = nullptr;
  titles_->OnChange = nullptr;
}

QString TValueListEditor::Keys(int row) const {
  if (row < 1 || row > strings_->Count()) return QString();
  const QString line = strings_->Strings(row - 1);
  const int at = SplitAt(line);
  return at < 0 ? line : line.left(at);
}

QString TValueListEditor::Values(const QString& key) const {
  for (int i = 0; i < strings_->Count(); ++i) {
    const QString line = strings_->Strings(i);
    const int at = SplitAt(line);
    // The first matching line wins, and case is ignored. A missing key, a line without '=' and an
    // empty value give the same empty result.
    if ((at < 0 ? line : line.left(at)).compare(key, Qt::CaseInsensitive) == 0) return at < 0 ? QString() : line.mid(at + 1);
  }
  return QString();
}

TObject* TValueListEditor::RowObject(int row) const {
  return row >= 1 && row <= strings_->Count() ? strings_->Objects(row - 1) : nullptr;
}

void TValueListEditor::SetCell(int col, int row, const QString& value) { SetCells(col, row, value); }

void TValueListEditor::RefreshGrid() {
  const int lines = strings_->Count();
  // An empty list still shows one empty data row under the titles.
  SetRowCount(std::max(2, lines + 1));
  SetCell(0, 0, titles_->Count() > 0 ? titles_->Strings(0) : QString());
  SetCell(1, 0, titles_->Count() > 1 ? titles_->Strings(1) : QString());
  for (int r = 1; r < RowCount(); ++r) {
    // Rows past the last line get empty text, which clears what an earlier, longer list left in
    // row 1.
    const QString line = r <= lines ? strings_->Strings(r - 1) : QString();
    const int at = SplitAt(line);
    SetCell(0, r, at < 0 ? line : line.left(at));
    SetCell(1, r, at < 0 ? QString() : line.mid(at + 1));
  }
}
