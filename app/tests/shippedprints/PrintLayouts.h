// The layouts of the print templates and column sets the modules ship, and
// the writer of their text files. One table names, for every report kind a
// module ships a print for, the folder of the module, the file, the
// description and how its template is made; a kind of the table without
// columns of its own is laid out from its definitions: the fields of each
// dataset its bands print, in the definitions' order and captioned with
// their descriptions, a caption row above the rows and the sums of the
// amounts below them. The general template carries what every print shows
// on its pages: the company, the report's title, the date and the page.
//
// The files are written by the test of the same folder when
// VIVUR_WRITE_SHIPPED_PRINTS is set; otherwise the test checks that the
// files are what the table makes of today's definitions.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class TComponent;
class TPrnTemplate;

struct TPrintColumn {
  const char* Field;
  double Width;                   // millimetres
  const char* Caption = nullptr;  // none: the field's description
  bool Lines = false;             // a text of Latin lines, printed whole
  // A picture kept in a blob field, drawn in its cell in proportion; the
  // row is then PictureRowHeight tall.
  bool Picture = false;
};

// Millimetres of a row that prints a picture.
inline constexpr double PictureRowHeight = 60;

struct TPrintLayout {
  int Kind = 0;
  const char* Module = "";  // the module's folder, from the repository's root
  const char* File = "";
  const char* Desc = "";
  // The template the kind prints with (its compiled design, no data read).
  std::function<TPrnTemplate*()> Make;
  // Laid out by hand: the fields of the master rows (when the template
  // prints master rows) and of the rows, in columns of the given widths;
  // empty: from the definitions.
  std::vector<TPrintColumn> MasterFields{}, Fields{};
  // The report's variable printed above the rows (a period): its content
  // id, or 0.
  int Variable = 0;
  // A template with lists between the masters and the rows: their fields,
  // one on each of the rows' columns.
  std::vector<TPrintColumn> InnerFields{};
  // A kind whose column set no setting presets (a row of another table,
  // such as a receipt category, names it): the maker id of its shipped
  // set; 0: the one the settings' built-in default names.
  int OrvaId = 0;
  // A variable printed under its own title (its description in the data
  // definitions, such as a list's conditions): the title in the first
  // column and the value over the others, in a row of its own above the
  // captions; its content id, or 0.
  int TitledVariable = 0;
};

// Every kind the modules ship a print for, in kind order.
const std::vector<TPrintLayout>& PrintLayouts();

// The column set of a layout: the DFM text of its model.
QString ColumnSetText(const TPrintLayout& layout);
// The general template's text, written over the base template's design.
QString GeneralTemplateText();

// The files of one module's folder: file name (under shipped/prints/) and
// text, the index and the resource list among them. `folder` is that
// folder as it stands: its resource file names the module's resource.
struct TShippedPrintFile {
  QString Name, Text;
};
std::vector<TShippedPrintFile> ModulePrintFiles(const QString& module, const QString& folder);
// The modules of the table (the print designer's for the general template).
QStringList PrintModules();
